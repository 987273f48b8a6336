// The host's geometric values: points, vectors, planes and rigid transformations.
#pragma once

#include <cmath>

class TevMathPoint2D {
public:
    constexpr TevMathPoint2D() = default;
    constexpr TevMathPoint2D(double x, double y) : x_(x), y_(y) {}

    constexpr double GetX() const { return x_; }
    constexpr double GetY() const { return y_; }
    constexpr void GetCoord(double& x, double& y) const {
        x = x_;
        y = y_;
    }
    constexpr void SetCoord(double x, double y) { *this = {x, y}; }
    double DistanceTo(const TevMathPoint2D& other) const { return std::hypot(x_ - other.x_, y_ - other.y_); }

    constexpr bool operator==(const TevMathPoint2D&) const = default;

private:
    double x_ = 0;
    double y_ = 0;
};

struct TevMathVector2D {
    double x = 0;
    double y = 0;

    constexpr bool operator==(const TevMathVector2D&) const = default;
};

struct TevMathVector {
    double x = 0;
    double y = 0;
    double z = 0;

    double Norm() const { return std::hypot(x, y, z); }
    constexpr double Dot(const TevMathVector& other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr TevMathVector Cross(const TevMathVector& other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }

    constexpr TevMathVector operator+(const TevMathVector& other) const {
        return {x + other.x, y + other.y, z + other.z};
    }
    constexpr TevMathVector operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr bool operator==(const TevMathVector&) const = default;
};

struct TevMathPoint {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr TevMathPoint operator+(const TevMathVector& step) const {
        return {x + step.x, y + step.y, z + step.z};
    }
    constexpr TevMathVector operator-(const TevMathPoint& from) const {
        return {x - from.x, y - from.y, z - from.z};
    }
    constexpr bool operator==(const TevMathPoint&) const = default;
};

/// The origin and the unit vectors along x, y and z.
inline constexpr TevMathPoint TevMathO{0, 0, 0};
inline constexpr TevMathVector TevMathI{1, 0, 0};
inline constexpr TevMathVector TevMathJ{0, 1, 0};
inline constexpr TevMathVector TevMathK{0, 0, 1};

/// An origin and two perpendicular unit directions; by default the XY plane.
class TevMathPlane {
public:
    constexpr TevMathPlane() = default;
    constexpr TevMathPlane(const TevMathPoint& origin, const TevMathVector& first, const TevMathVector& second)
        : origin_(origin), first_(first), second_(second) {}

    constexpr TevMathPoint GetOrigin() const { return origin_; }
    constexpr void GetDirections(TevMathVector& first, TevMathVector& second) const {
        first = first_;
        second = second_;
    }
    constexpr TevMathVector GetNormal() const { return first_.Cross(second_); }

    /// The coordinates, in the plane, of the point's orthogonal projection.
    constexpr void Project(const TevMathPoint& point, double& u, double& v) const {
        u = (point - origin_).Dot(first_);
        v = (point - origin_).Dot(second_);
    }

    constexpr bool operator==(const TevMathPlane&) const = default;

private:
    TevMathPoint origin_ = TevMathO;
    TevMathVector first_ = TevMathI;
    TevMathVector second_ = TevMathJ;
};

/// A rotation followed by a translation; by default the identity.
class TevMathTransformation {
public:
    constexpr TevMathTransformation() = default;
    /// Takes the XY plane onto the given one.
    constexpr explicit TevMathTransformation(const TevMathPlane& image) : image_(image) {}

    constexpr TevMathTransformation Inverse() const {
        TevMathVector i;
        TevMathVector j;
        image_.GetDirections(i, j);
        const TevMathVector k = image_.GetNormal();
        const TevMathVector back = TevMathO - image_.GetOrigin();
        return TevMathTransformation({{back.Dot(i), back.Dot(j), back.Dot(k)}, {i.x, j.x, k.x}, {i.y, j.y, k.y}});
    }

    constexpr TevMathPoint operator*(const TevMathPoint& point) const {
        TevMathVector i;
        TevMathVector j;
        image_.GetDirections(i, j);
        return image_.GetOrigin() + i * point.x + j * point.y + image_.GetNormal() * point.z;
    }
    constexpr bool operator==(const TevMathTransformation&) const = default;

private:
    TevMathPlane image_;
};

struct TevTolerance {
    /// A shorter length counts as none.
    double nullLength;
};

constexpr TevTolerance TevGetDefaultTolerance() { return {.nullLength = 1e-6}; }

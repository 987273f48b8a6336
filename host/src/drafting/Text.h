// Texts: the cells of tables, and balloons.
#pragma once

#include "annotation/TevAnnotation.h"
#include "annotation/TevConnector.h"
#include "drafting/TevDrawing.h"
#include "drafting/TevLinks.h"
#include "drafting/TevText.h"
#include "knowledge/Parameter.h"

namespace host {

struct Position {
    double x = 0;
    double y = 0;
};

/// Gives the class `Base` a place in its view.
template <class Base>
class Placed : public Implements<Base, TevIDrwAnnotationComponent> {
public:
    using Implements<Base, TevIDrwAnnotationComponent>::Implements;

    Position Where() const { return position_; }
    void SetPosition(double x, double y) override { position_ = {x, y}; }
    void GetPosition(double& x, double& y) override {
        x = position_.x;
        y = position_.y;
    }

private:
    Position position_;
};

/// It reads its parameters when asked what it shows, and so follows them without being told.
class Text : public Implements<Feature, TevIDftText, TevIDftTextProperties, TevIDrwText, TevIDrwSubString,
                               TevIDrwParmLinks, TevIDrwParmLinksMediator> {
public:
    Text(TevMetaClass* lateType, TevUnicodeString text) : Implements(lateType), plain_(std::move(text)) {}

    TevUnicodeString Shown() const;
    void Show(TevUnicodeString text);
    void Link(Parameter& parameter);
    bool IsLinked() const { return !links_.empty(); }
    bool IsStruck() const { return struck_; }
    void Strike(bool struck) { struck_ = struck; }

    HRESULT GetString(TevUnicodeString& text) override;
    HRESULT SetString(const TevUnicodeString& text) override;
    HRESULT GetTextProperties(TevIDftTextProperties_var& properties) override;
    HRESULT SetStrikeThrough(bool struck) override;
    HRESULT InsertParameter(int position, const TevIKveParm_var& parameter, const TevUnicodeString&) override;
    HRESULT SetParameter(const TevIKveParm_var& parameter) override;
    TevListValTevIDrwParmLink_var GetLinks() override;
    HRESULT RemoveParmLink(const TevIKveParm_var& parameter) override;
    HRESULT UpdateParmLinks() override;
    HRESULT RefreshParmLinks() override;

    using Feature::GetString;
    using Feature::SetString;

protected:
    void OnRemoved() override { links_.clear(); }

private:
    struct LinkedParameter {
        Ref<Parameter> parameter;
        bool shown;
        Ref<Object> face = {};  ///< What GetLinks answers for it, made at its first call.
    };

    bool Unlink(const Parameter* parameter);

    TevUnicodeString plain_;  ///< Empty while a link is shown.
    std::vector<LinkedParameter> links_;
    bool struck_ = false;
};

/// Owned by its row and by no container, so that a document does not grow with the size of its tables.
class Cell final : public Text {
public:
    explicit Cell(TevUnicodeString text);

    /// The cell has left its table for good.
    void Discard();
    bool IsNull() const override { return discarded_; }

private:
    bool discarded_ = false;
};

class Leader final : public Implements<Feature, TevIDrwLeader> {
public:
    explicit Leader(Position end) : Implements(LateType("DrwLeader")), end_(end) {}

    Position End() const { return end_; }
    const TevIDftLinkableObject_var& Anchor() const { return anchor_; }

    HRESULT AnchorOn(const TevIDrawItem_var& item) override;
    void GetEndPoint(double& x, double& y) override {
        x = end_.x;
        y = end_.y;
    }
    TevIDrwLeaderEnd_var GetEndElement() override { return Face<TevIDrwLeaderEnd>(FirstChild<Feature>()); }

private:
    void OnRemoved() override { anchor_ = nullptr; }

    Position end_;
    TevIDftLinkableObject_var anchor_;
};

/// The father of its leader and, once attached, of its associative position.
class Balloon final : public Implements<Placed<Text>, TevIDftAnnotation, TevIDftBalloon, TevIDrwEltWithLeader,
                                        TevIDrwAnnotation, TevIDrwEltInView> {
public:
    explicit Balloon(TevUnicodeString text) : Implements(LateType("DrwBalloon"), std::move(text)) {}

    /// Null without one.
    Leader* FirstLeader() const { return FirstChild<Leader>(); }

    /// Makes the balloon follow the object that a drawing link designates, and no other.
    void AttachTo(const TevBaseUnknown_var& link);
    /// Null when it follows nothing, or what is gone.
    TevIDftLinkableObject_var Followed() const;

    HRESULT GetText(TevUnicodeString& text) override;
    HRESULT SetText(const TevUnicodeString& text) override;
    int GetNbLeader() override { return FirstLeader() ? 1 : 0; }
    HRESULT GetLeader(TevIDrwLeader_var& leader, int index) override;
    HRESULT AssociateGeometry(const TevIDrawItem_var& item, double, bool) override;
    TevBaseUnknown_var GetView() override { return Face<TevISpecObject>(Father() ? Father()->Father() : nullptr); }
};

}  // namespace host

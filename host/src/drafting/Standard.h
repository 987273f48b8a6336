// Drafting standards and their styles.
#pragma once

#include "drafting/TevStyle.h"
#include "feature/Feature.h"
#include "scene/Drawings.h"

namespace host {

inline constexpr const char* kBomStyleType = "BillOfMaterial";
inline constexpr const char* kTableStyleType = "Table";

class Style final : public Implements<Object, TevIDftStyle> {
public:
    explicit Style(const scene::BomStyle& style);
    explicit Style(const scene::TableStyle& style);

    const char* Type() const { return tableLook_ ? kTableStyleType : kBomStyleType; }
    /// What a table style gives a table; nothing for another style.
    const std::optional<scene::TableStyle>& TableLook() const { return tableLook_; }

    TevUnicodeString GetName() override { return name_; }
    int GetVersion() override { return version_; }
    HRESULT GetStringValue(const TevString& key, int index, TevUnicodeString& value) override {
        return Refused() ? E_FAIL : Read(key, index, value);
    }
    HRESULT GetIntegerValue(const TevString& key, int index, int& value) override {
        return Refused() ? E_FAIL : Read(key, index, value);
    }
    HRESULT GetDoubleValue(const TevString& key, int index, double& value) override {
        return Refused() ? E_FAIL : Read(key, index, value);
    }
    HRESULT GetArraySize(const TevString& key, int& count) override {
        return Refused() ? E_FAIL : Read(key, kSizeIndex, count);
    }

private:
    /// An array keeps its size under its own key, before its first entry.
    static constexpr int kSizeIndex = 0;

    template <class T>
    HRESULT Read(const TevString& key, int index, T& value) const {
        const auto found = values_.find({key, index});
        const T* stored = found == values_.end() ? nullptr : found->second.As<T>();
        if (!stored) return E_FAIL;
        value = *stored;
        return S_OK;
    }

    TevUnicodeString name_;
    int version_ = 0;
    std::map<std::pair<TevString, int>, CORBAAny> values_;
    std::optional<scene::TableStyle> tableLook_;
};

class Standard final : public Implements<Object, TevIDftStandard, TevIDftStyleManager> {
public:
    /// In place of a style of the same type and name. The first of a type becomes the current one.
    void Add(const Ref<Style>& style);

    /// The empty name stands for the current style. Null when there is no such style.
    Style* FindOrCurrent(const TevUnicodeString& type, const TevUnicodeString& name) const;

    HRESULT ListStyles(const TevUnicodeString& type, TevListValTevIDftStyle_var& styles, int option) override;
    HRESULT SetCurrentStyle(const TevUnicodeString& type, const TevUnicodeString& name, int option) override;
    HRESULT GetStyle(const TevUnicodeString& name, const TevUnicodeString& type, TevIDftStyle_var& style) override;

private:
    Style* Find(const TevUnicodeString& type, const TevUnicodeString& name) const;

    std::vector<Ref<Style>> styles_;
    std::map<std::string, TevUnicodeString> currentNames_;  ///< By type.
};

/// A drawing, a layout or a 3D-annotation view: what has a standard of its own.
class StandardOwner : public Implements<Feature, TevIDftElementWithStandard> {
public:
    using Implements::Implements;

    Standard& OwnStandard() const { return *standard_; }
    HRESULT GetStandard(TevIDftStandard_var& standard) override;

private:
    Ref<Standard> standard_ = Make<Standard>();
};

}  // namespace host

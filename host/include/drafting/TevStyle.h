// Drafting standards and their styles. The types of style are "BillOfMaterial" and "Table".
#pragma once

#include "object/TevInterface.h"
#include "system/TevString.h"

TEV_DECLARE_INTERFACE(TevIDftElementWithStandard);
TEV_DECLARE_INTERFACE(TevIDftElementWithStyle);
TEV_DECLARE_INTERFACE(TevIDftStandard);
TEV_DECLARE_INTERFACE(TevIDftStyle);
TEV_DECLARE_INTERFACE(TevIDftStyleManager);

/// A named set of values. Indexes count from 1; the values of the entries of an array "A" have keys such as
/// "A.Name". Reading what the style lacks answers E_FAIL and leaves the output untouched.
class TevIDftStyle : public TevInterface<TevIDftStyle> {
public:
    virtual TevUnicodeString GetName() = 0;
    /// The version of the style's format.
    virtual int GetVersion() = 0;

    virtual HRESULT GetStringValue(const TevString& key, int index, TevUnicodeString& value) = 0;
    virtual HRESULT GetIntegerValue(const TevString& key, int index, int& value) = 0;
    virtual HRESULT GetDoubleValue(const TevString& key, int index, double& value) = 0;
    virtual HRESULT GetArraySize(const TevString& key, int& count) = 0;
};

/// A drafting standard. It answers TevIDftStyleManager.
class TevIDftStandard : public TevInterface<TevIDftStandard> {};

class TevIDftStyleManager : public TevInterface<TevIDftStyleManager> {
public:
    /// Appends the styles of a type, in the standard's order.
    virtual HRESULT ListStyles(const TevUnicodeString& type, TevListValTevIDftStyle_var& styles, int option) = 0;

    /// Chooses the style that new elements take. E_FAIL, and no change, when there is no such style.
    virtual HRESULT SetCurrentStyle(const TevUnicodeString& type, const TevUnicodeString& name, int option) = 0;

    /// Null and E_FAIL when there is no such style.
    virtual HRESULT GetStyle(const TevUnicodeString& name, const TevUnicodeString& type,
                             TevIDftStyle_var& style) = 0;
};

/// A drawing, a layout or a 3D-annotation view.
class TevIDftElementWithStandard : public TevInterface<TevIDftElementWithStandard> {
public:
    virtual HRESULT GetStandard(TevIDftStandard_var& standard) = 0;
};

class TevIDftElementWithStyle : public TevInterface<TevIDftElementWithStyle> {
public:
    virtual HRESULT ApplyStyle(const TevIDftStyle_var& style, int mode, int context) = 0;
    /// The output becomes the types of style that the element takes.
    virtual HRESULT GetStyleTypes(TevListValTevUnicodeString& types) = 0;
};

class TEV_HOST_API TevDftStyleToolbox {
public:
    /// Applies a style of the standard of the nearest father that has one; the empty name stands for the current
    /// style. Answers what the element's ApplyStyle does; E_FAIL when the element takes no such type of style
    /// or the standard has no such style.
    static HRESULT ApplyStyle(const TevBaseUnknown_var& element, const TevUnicodeString& type,
                              const TevUnicodeString& name, int mode, int context, const TevUnicodeString& option);
};

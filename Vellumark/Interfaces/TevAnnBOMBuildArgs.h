#pragma once

#include "Vellumod.h"

/// The arguments of a bill-of-material build, as another program prepares them. The library reads none.
class VELLUMOD_API TevAnnBOMBuildArgs {
public:
    TevAnnBOMBuildArgs();
    virtual ~TevAnnBOMBuildArgs();

    /// The property ids, in column order; none until set. An empty list is E_UNEXPECTED with nothing changed.
    /// The getter replaces the list.
    virtual HRESULT SetListOfProperties(const TevListValTevUnicodeString& ids);
    virtual HRESULT GetListOfProperties(TevListValTevUnicodeString& ids) const;

    /// Both labels are "-" until set.
    virtual HRESULT SetNoValueLabel(TevUnicodeString label);
    virtual TevUnicodeString GetNoValueLabel() const;
    virtual HRESULT SetNoMaterialLabel(TevUnicodeString label);
    virtual TevUnicodeString GetNoMaterialLabel() const;

    /// 1 until set.
    virtual HRESULT SetType(unsigned char type);
    virtual unsigned char GetType() const;

    /// 0 until set.
    virtual HRESULT SetSinglePartBOM(unsigned char singlePart);
    virtual unsigned char IsSinglePartBOM() const;

private:
    TevListValTevUnicodeString ids_;
    TevUnicodeString noValueLabel_;
    TevUnicodeString noMaterialLabel_;
    unsigned char type_ = 1;
    unsigned char singlePart_ = 0;
};

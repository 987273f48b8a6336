#pragma once

#include "Vellumod.h"

/// Generates balloons around a view, in two steps: SetParameters, then GenerateBalloons.
class VELLUMOD_API TevIDftGenBalloonsFactory : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    /// E_UNEXPECTED when it cannot finish; having nothing to add is S_OK.
    virtual HRESULT GenerateBalloons() = 0;

    /// An empty `property` means the first column. `mode` 0 balloons everything, 1 only what `balloonsRep`
    /// does not have yet. E_FAIL, with the parameters stored all the same, on a view that is not generated.
    virtual HRESULT SetParameters(const TevIReport_var& report, const TevIBalloonsRep_var& balloonsRep,
                                  const unsigned char& perProduct, const TevUnicodeString& property,
                                  const unsigned char& phantomBalloons, const unsigned char& removeFirst,
                                  const unsigned char& mode) = 0;

    /// Replaces the list with the balloons of the last generation; E_FAIL and the list untouched without any.
    virtual HRESULT GetGeneratedBalloons(TevListValTevBaseUnknown_var& balloons) = 0;

    /// Takes all generated balloons out of the view. Those placed by hand stay.
    virtual HRESULT RemoveGeneratedBalloons() = 0;

    /// Non-zero: a balloon of one instance shows that instance's own value.
    virtual unsigned char GetGenerationOption() = 0;
    virtual HRESULT SetGenerationOption(unsigned char option) = 0;
};

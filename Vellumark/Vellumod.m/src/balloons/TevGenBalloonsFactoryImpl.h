// The balloon generator of a view, behind TevIDftGenBalloonsFactory and TevIDftPublicGenBalloonsFactory.
#pragma once

#include "TevExtension.h"
#include "balloons/BalloonPlacement.h"
#include "balloons/BalloonRequest.h"

// Generates balloons in a view and keeps the request, the generated view, the frame and the
// created balloons from call to call. The GenerateBalloons with arguments does the whole job: it
// sets the parameters, removes old balloons if asked, finds or starts a set, and runs. A caller
// that works in two steps calls SetParameters and then the GenerateBalloons without arguments.
// That order matters, because the second step uses the request and the generated view as it finds
// them.
class TevGenBalloonsFactoryImpl final : public TevExtension<TevGenBalloonsFactoryImpl, TevBaseUnknown> {
public:
    static constexpr TevClassInfo kClass{"TevGenBalloonsFactoryImpl", ENUMTypeOfClass::CodeExtension, {"View"}};

    virtual HRESULT GenerateBalloons();
    virtual HRESULT GenerateBalloons(const TevBaseUnknown_var& bom, const unsigned char& perProduct,
                                     const int& propertyIndex, const unsigned char& phantomBalloons,
                                     const unsigned char& removeFirst, const unsigned char& mode,
                                     TevListValTevBaseUnknown_var& balloons);
    virtual HRESULT RemoveGeneratedBalloons();
    virtual HRESULT GetGeneratedBalloons(TevListValTevBaseUnknown_var& balloons);
    virtual unsigned char GetGenerationOption() { return request_.generationOption; }
    virtual HRESULT SetGenerationOption(unsigned char option);

    /// Only the public entry removes first; a caller of the two steps does that itself.
    HRESULT SetParameters(const TevIReport_var& report, const TevIBalloonsRep_var& balloonsRep,
                          const unsigned char& perProduct, const TevUnicodeString& property,
                          const unsigned char& phantomBalloons, const unsigned char& removeFirst,
                          const unsigned char& mode);

private:
    HRESULT StartBalloonsRep();
    TevIBalloonsRep_var FindBalloonsRep();

    BalloonRequest request_;
    // Set anew by each SetParameters call, to null when that call fails, so a view from an earlier
    // call is not used by mistake.
    TevIDftGenView_var generatedView_;
    BalloonFrame frame_;
    TevListValTevBaseUnknown_var created_;
};

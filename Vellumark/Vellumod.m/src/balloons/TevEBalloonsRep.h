// The balloons that were generated around one view for one bill of material.
#pragma once

#include <unordered_set>

#include "TevExtension.h"
#include "TevIBalloonsRep.h"
#include "balloons/BalloonUpdate.h"

// Keeps, for a BalloonsRep feature, the settings its balloons were generated with and the lines
// that tie those balloons to instances and products. The view's generator fills a new set after
// adding it to the report: first the report settings if the report is a bill of material, then the
// attribute to show, the phantom choice and the balloon count. Lines then come and go through
// AddBalloonLine and RemoveBalloonLine. The last balloon number and the settings history are
// members of this object, so they last from call to call.
class TevEBalloonsRep final : public TevExtension<TevEBalloonsRep, TevIBalloonsRep> {
public:
    static constexpr TevClassInfo kClass{"TevEBalloonsRep", ENUMTypeOfClass::DataExtension, {"BalloonsRep"}};

    HRESULT GetReport(TevIReport_var& report) override;
    HRESULT SetNbBalloons(int perInstance) override;
    HRESULT GetNbBalloons(int& perInstance) override;
    HRESULT SetPhantomPrd(int ballooned) override;
    HRESULT GetPhantomPrd(int& ballooned) override;
    HRESULT SetAttrInBalloon(TevUnicodeString id) override;
    HRESULT GetAttrInBalloon(TevUnicodeString& id) override;
    HRESULT StoreReportSettings() override;
    HRESULT ReadReportSettings(int& itemCount, bool& numeric, bool& allLevels, bool& phantomsShown,
                               bool& fakePartsShown) override;
    // Compares nothing at the time of the call: the answer is only as fresh as the last write to
    // `history_`.
    bool HasSettingsChanged() override { return history_.anyChanged; }
    HRESULT GetView(TevBaseUnknown_var& view) override;
    HRESULT SetLastBalloonNumber(int number) override;
    int GetLastBalloonNumber() override;
    HRESULT AddBalloonLine(const TevIBalloonLine_var& line) override;
    HRESULT Reserved1() override { return S_OK; }
    HRESULT RemoveBalloonLine(const TevIBalloonLine_var& line) override;
    HRESULT Reserved2(TevBaseUnknown_var& handle) override;
    TevListIterator GetListBalloonLines() override;
    HRESULT GetBalloonedInstances(TevListValTevBaseUnknown_var& all, TevListValTevBaseUnknown_var& other,
                                  TevListValTevBaseUnknown_var& phantom) override;
    // The order of the lists differs from GetBalloonedInstances: here `phantom` comes before
    // `other`, there after it. All three have the same type, so the compiler accepts swapped
    // arguments.
    HRESULT GetBalloonedProducts(TevListValTevBaseUnknown_var& all, TevListValTevBaseUnknown_var& phantom,
                                 TevListValTevBaseUnknown_var& other) override;
    HRESULT GetBalloonTextOfInstance(const TevIDftLinkableObject_var& instance, TevUnicodeString& text) override;
    HRESULT Update() override;
    HRESULT IsOutOfEBOM(const TevIDftLinkableObject_var& instance, bool& leftOut) override;
    HRESULT LinkBalloon(const TevIDftLinkableObject_var& instance, const TevIDftBalloon_var& balloon,
                        const TevIBalloonLine_var& line, int byReference) override;
    unsigned char GetGenerationOption() override;
    HRESULT SetGenerationOption(unsigned char option) override;

private:
    HRESULT ReadSettings(ReportSettings& settings);
    HRESULT ReadOptions(const TevIReport_var& report, BalloonUpdate::Options& options);
    OwnValues OwnValuesAsked();
    using Leaving = std::unordered_set<TevBaseUnknown_var>;
    // `leaving` has the type that TakeOut accepts, so the lines can be gathered first and taken
    // out in one go. As it is a hash set, an object that is added twice is still in it once.
    std::vector<BalloonRecord> DropDeadLines(const TevIReport_var& report, bool instancesMayBeOutOfReach,
                                             Leaving& leaving);
    void TakeOut(const Leaving& leaving);
    TevIPrdObject_var FindReportedProduct(const TevIDftLinkableObject_var& instance) const;

    int lastBalloonNumber_ = 0;
    SettingsHistory history_;
};

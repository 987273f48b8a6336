#pragma once

#include "TevListIterator.h"

TEV_DECLARE_HANDLE(TevIDftBalloon);
TEV_DECLARE_HANDLE(TevIDftLinkableObject);

/// The balloons that were generated around one view for one bill of material, which is its father.
class VELLUMOD_API TevIBalloonsRep : public TevBaseUnknown {
public:
    VELLUMOD_INTERFACE_STATICS;

    virtual HRESULT GetReport(TevIReport_var& report) = 0;

    /// 1: a balloon for each instance; 0: one for each product.
    virtual HRESULT SetNbBalloons(int perInstance) = 0;
    virtual HRESULT GetNbBalloons(int& perInstance) = 0;

    /// 1: phantom products have balloons too.
    virtual HRESULT SetPhantomPrd(int ballooned) = 0;
    virtual HRESULT GetPhantomPrd(int& ballooned) = 0;

    /// The property that the balloons show; the getter leaves `id` as it was when none is stored.
    virtual HRESULT SetAttrInBalloon(TevUnicodeString id) = 0;
    virtual HRESULT GetAttrInBalloon(TevUnicodeString& id) = 0;

    /// Remembers the report's settings on which the balloons depend. Not stored with the document.
    virtual HRESULT StoreReportSettings() = 0;

    /// The settings as they are now. One that differs from the remembered one counts as changed from then on.
    virtual HRESULT ReadReportSettings(int& itemCount, bool& numeric, bool& allLevels, bool& phantomsShown,
                                       bool& fakePartsShown) = 0;
    virtual bool HasSettingsChanged() = 0;

    /// The view of the first balloon that still exists, after dropping the lines before it; else E_FAIL.
    virtual HRESULT GetView(TevBaseUnknown_var& view) = 0;

    /// The highest label handed out; until one is set, the report's number of items. Not stored.
    virtual HRESULT SetLastBalloonNumber(int number) = 0;
    virtual int GetLastBalloonNumber() = 0;

    /// The representation becomes the line's father.
    virtual HRESULT AddBalloonLine(const TevIBalloonLine_var& line) = 0;
    virtual HRESULT Reserved1() = 0;

    /// Takes a line off the list; its balloon stays in the view.
    virtual HRESULT RemoveBalloonLine(const TevIBalloonLine_var& line) = 0;

    /// Empties the handle.
    virtual HRESULT Reserved2(TevBaseUnknown_var& handle) = 0;

    virtual TevListIterator GetListBalloonLines() = 0;

    /// Append the instances, and the reported products, that have balloons. Mind the order of the lists.
    virtual HRESULT GetBalloonedInstances(TevListValTevBaseUnknown_var& all, TevListValTevBaseUnknown_var& other,
                                          TevListValTevBaseUnknown_var& phantom) = 0;
    virtual HRESULT GetBalloonedProducts(TevListValTevBaseUnknown_var& all, TevListValTevBaseUnknown_var& phantom,
                                         TevListValTevBaseUnknown_var& other) = 0;

    /// `text` is left as it was for an instance without balloon line; E_FAIL when its balloon was deleted.
    virtual HRESULT GetBalloonTextOfInstance(const TevIDftLinkableObject_var& instance, TevUnicodeString& text) = 0;

    /// Brings every balloon in line with the report. One whose instance is gone shows "?" and loses its line.
    /// E_UNEXPECTED only when the report or its settings cannot be read.
    virtual HRESULT Update() = 0;

    /// Whether the instance's reference is left out of the engineering bill of material.
    virtual HRESULT IsOutOfEBOM(const TevIDftLinkableObject_var& instance, bool& leftOut) = 0;

    /// Binds a balloon line to the report line of its instance, and the balloon's text to that line's value.
    /// `byReference` is non-zero for a bill of material of all levels.
    virtual HRESULT LinkBalloon(const TevIDftLinkableObject_var& instance, const TevIDftBalloon_var& balloon,
                                const TevIBalloonLine_var& line, int byReference) = 0;

    /// Non-zero: a balloon of one instance shows that instance's own value. Stored with the set; 0 until set.
    virtual unsigned char GetGenerationOption() = 0;
    /// E_UNEXPECTED, with the option as it was, when it cannot be stored.
    virtual HRESULT SetGenerationOption(unsigned char option) = 0;
};

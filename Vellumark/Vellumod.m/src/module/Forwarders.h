// Forwarders: objects that carry an interface on behalf of a class that does not derive from it.
#pragma once

#include "TevExtension.h"
#include "TevIDftGenBalloonsFactory.h"
#include "drafting/TevGenBOM.h"
#include "drafting/TevGenVersion.h"
#include "drafting/TevGenView.h"
#include "drafting/TevHooks.h"
#include "drafting/TevTable.h"
#include "feature/TevEvents.h"

/// Passes each operation of `Interface` on to the object of the class `Target` that it is attached to.
template <class Interface, class Target>
class Forwarder;

// The common part of the specialisations below: TevAttachable supplies the attachment, and To the
// owner under its real type. Forwarder itself is only declared, so an interface without a
// specialisation does not compile as a Tie.
template <class Interface, class Target>
class ForwarderBase : public TevAttachable<Interface> {
protected:
    // Neither the cast nor the owner is tested. A forwarder must therefore be attached to an
    // object of Target before its first call, which Tie::Create sees to by returning only a tie
    // that was bound.
    Target& To() const { return static_cast<Target&>(*this->Owner()); }
};

// The calls are resolved by name at compile time, so Target needs no common base with the
// interface, just methods that accept these arguments.
template <class Target>
class Forwarder<TevIAnnApplicativeUpdate, Target> : public ForwarderBase<TevIAnnApplicativeUpdate, Target> {
public:
    // The prefix this-> is required, because To belongs to a base that depends on the template
    // parameters and would not be found without it.
    HRESULT GetUpdateStatus(int& status) override { return this->To().GetUpdateStatus(status); }
    // Goes to BuildReport and not to Update, because two interfaces have an Update with the same
    // signature. In TevEAnnApplicativeUpdateForBOM, the method Update serves
    // TevIDibUpdateStatusAtom and updates the feature too, while this one only rebuilds the
    // report.
    HRESULT Update() override { return this->To().BuildReport(); }
};

template <class Target>
class Forwarder<TevIAnnVisuPriority, Target> : public ForwarderBase<TevIAnnVisuPriority, Target> {
public:
    // The result and the value pass through unchanged, so the caller sees exactly what the target
    // answers.
    HRESULT SetPriority1(int value) override { return this->To().SetPriority1(value); }
    HRESULT GetPriority1(int& value) override { return this->To().GetPriority1(value); }
    HRESULT SetPriority2(int value) override { return this->To().SetPriority2(value); }
    HRESULT GetPriority2(int& value) override { return this->To().GetPriority2(value); }
};

template <class Target>
class Forwarder<TevIDibUpdateStatusAtom, Target> : public ForwarderBase<TevIDibUpdateStatusAtom, Target> {
public:
    bool IsToUpdate() override { return this->To().IsToUpdate(); }
    // The wider of the two updates: for a bill of material it rebuilds the report if that is out
    // of date, and then updates the feature.
    HRESULT Update() override { return this->To().Update(); }
    HRESULT NotifyGatherer() override { return this->To().NotifyGatherer(); }
    // Passed on like the rest, so a target has to define both reserved methods, even if they just
    // answer S_OK.
    HRESULT Reserved1() override { return this->To().Reserved1(); }
    HRESULT Reserved2() override { return this->To().Reserved2(); }
};

template <class Target>
class Forwarder<TevIDftGenBOMToolBox, Target> : public ForwarderBase<TevIDftGenBOMToolBox, Target> {
public:
    // An override must repeat the parameter types of the interface, hence the handles by value;
    // the target is free to take them by reference.
    HRESULT GetBOMStyles(TevIDftDrawing_var drawing, TevListValTevUnicodeString& names) override {
        return this->To().GetBOMStyles(drawing, names);
    }
    HRESULT SetBOMStyle(TevIDftGenBOM_var bom, TevUnicodeString style) override {
        return this->To().SetBOMStyle(bom, style);
    }
};

template <class Target>
class Forwarder<TevIDftGenBalloonsFactory, Target> : public ForwarderBase<TevIDftGenBalloonsFactory, Target> {
public:
    HRESULT GenerateBalloons() override { return this->To().GenerateBalloons(); }
    // GenerateBalloons has no arguments in this interface, so a target has to remember what it is
    // given here until the balloons are made.
    HRESULT SetParameters(const TevIReport_var& report, const TevIBalloonsRep_var& balloonsRep,
                          const unsigned char& perProduct, const TevUnicodeString& property,
                          const unsigned char& phantomBalloons, const unsigned char& removeFirst,
                          const unsigned char& mode) override {
        return this->To().SetParameters(report, balloonsRep, perProduct, property, phantomBalloons, removeFirst,
                                        mode);
    }
    HRESULT GetGeneratedBalloons(TevListValTevBaseUnknown_var& balloons) override {
        return this->To().GetGeneratedBalloons(balloons);
    }
    HRESULT RemoveGeneratedBalloons() override { return this->To().RemoveGeneratedBalloons(); }
    unsigned char GetGenerationOption() override { return this->To().GetGenerationOption(); }
    HRESULT SetGenerationOption(unsigned char option) override { return this->To().SetGenerationOption(option); }
};

template <class Target>
class Forwarder<TevIDftPublicGenBalloonsFactory, Target>
    : public ForwarderBase<TevIDftPublicGenBalloonsFactory, Target> {
public:
    // Settings and result travel in a single call, unlike in TevIDftGenBalloonsFactory. The
    // property is given by an index instead of a text, and the index is passed on without a range
    // check or conversion.
    HRESULT GenerateBalloons(const TevBaseUnknown_var& bom, const unsigned char& perProduct,
                             const int& propertyIndex, const unsigned char& phantomBalloons,
                             const unsigned char& removeFirst, const unsigned char& mode,
                             TevListValTevBaseUnknown_var& balloons) override {
        return this->To().GenerateBalloons(bom, perProduct, propertyIndex, phantomBalloons, removeFirst, mode,
                                           balloons);
    }
};

template <class Target>
class Forwarder<TevIDftGenVersion, Target> : public ForwarderBase<TevIDftGenVersion, Target> {
public:
    // Virtual methods are compiled along with the class, so a target needs all three, even if
    // callers use only Upgrade.
    HRESULT GetGenVersion(int& version) override { return this->To().GetGenVersion(version); }
    HRESULT Upgrade() override { return this->To().Upgrade(); }
    HRESULT GetVersionStatus(int& status) override { return this->To().GetVersionStatus(status); }
};

template <class Target>
class Forwarder<TevIDrwSubscriber, Target> : public ForwarderBase<TevIDrwSubscriber, Target> {
public:
    HRESULT Subscribe() override { return this->To().Subscribe(); }
    HRESULT Unsubscribe() override { return this->To().Unsubscribe(); }
    bool IsSubscribed() override { return this->To().IsSubscribed(); }
    // Returns nothing, so a target cannot report a failure this way. The pointers are passed on
    // untested, and a target that reads them has to allow for null itself.
    void OnEvent(const char* event, TevBaseUnknown* publisher, TevNotification* notification, void* data,
                 int callback) override {
        this->To().OnEvent(event, publisher, notification, data, callback);
    }
};

// What all product data has in common: identity, change stamps, loading, and the data level in force.
#pragma once

#include <array>

#include "knowledge/TevTypes.h"

TEV_DECLARE_INTERFACE(TevIOmbLinkSynchroStamp);
TEV_DECLARE_INTERFACE(TevIPLMComponent);
TEV_DECLARE_HANDLE(TevIPrdObject);

class TEV_HOST_API TevDataLevel {
public:
    /// The alternate level calls some attributes and types by other names, and has find numbers.
    static bool AlternateModelActive();
};

/// The identificator of a component, which may be null.
class TevPLMID {
public:
    TevPLMID() = default;
    explicit TevPLMID(TevBaseUnknown_var component) : component_(std::move(component)) {}
    explicit operator bool() const { return static_cast<bool>(component_); }

    /// For the host's own services.
    const TevBaseUnknown_var& Designated() const { return component_; }

private:
    TevBaseUnknown_var component_;
};
using TevListValTevPLMID = TevList<TevPLMID>;

/// A unit of product data: a reference, an instance, a representation or a material.
class TevIPLMComponent : public TevInterface<TevIPLMComponent> {
public:
    /// Null on failure.
    virtual TevPLMID GetIdentificator() = 0;
};

class TEV_HOST_API TevPLMComponentInterfacesServices {
public:
    /// The component that stores an object: a component itself, a feature's document. Else null and E_FAIL.
    static HRESULT GetPLMComponentOf(const TevBaseUnknown_var& object, TevBaseUnknown_var& component);
};

class TEV_HOST_API TevWosNavPLMServices {
public:
    /// The component of an identificator; null when it is gone.
    static TevIPLMComponent_var CreateSimpleObj(const TevPLMID& id);
};

class TEV_HOST_API TevPLMVolatileInstanceServices {
public:
    /// Appends the knowledge view of each component.
    static HRESULT CreateVolatileInstanceFromComponent(const TevListValTevIPLMComponent_var& components,
                                                       TevListValTevIInstance_var& instances);
};

using TevUuid = std::array<unsigned char, 16>;

/// Nothing, a byte or a UUID.
class TevOmxAny {
public:
    static TevOmxAny CreateByte(unsigned char byte) { return {byte, {}}; }

    /// E_FAIL when it holds something else.
    HRESULT GetUuid(TevUuid& out) const {
        if (!uuid) return E_FAIL;
        out = *uuid;
        return S_OK;
    }

    std::optional<unsigned char> byte;
    std::optional<TevUuid> uuid;
};

class TEV_HOST_API TevOMYBinaryHelpers {
public:
    /// The only format is 16, hexadecimal; any other gives `errorText`.
    static TevUnicodeString Convert(const TevUuid& uuid, int format, const char* errorText);
};

/// Answered by references, engineering parts and materials.
class TevIOmbLinkSynchroStamp : public TevInterface<TevIOmbLinkSynchroStamp> {
public:
    /// The only selector is the byte 2: a UUID that every edit of the component renews.
    virtual HRESULT GetSynchroStamp(const TevOmxAny& selector, TevOmxAny& stamp) = 0;
};

/// Keeps what was loaded into it loaded, as long as it or a copy exists.
class TevOmbLifeCycleRootsBag {
public:
    void InsertRoot(TevBaseUnknown_var root) { roots_.Append(std::move(root)); }
    int Size() const { return roots_.Size(); }

private:
    TevListValTevBaseUnknown_var roots_;
};

/// How much of a component's surroundings an opening loads. The stand-in has everything in memory.
class TevAdpCompletionParameters {};

class TevAdpProtectedCompletionParametersFactory {
public:
    static TevAdpCompletionParameters Authoring() { return {}; }
};

class TevOmbLoadingModeRuleSet {
public:
    void ApplyPredefinedRules(int /*rules*/) {}
};

/// What an opening gave.
class TEV_HOST_API TevPLMComponentData {
public:
    /// Null and E_FAIL when no product was opened.
    HRESULT GetComponent(TevIPrdObject_var& product) const;

private:
    friend class TevAdpProtectedOpener;
    TevBaseUnknown_var component_;
};

/// Opens one component by its identificator.
class TEV_HOST_API TevAdpProtectedOpener {
public:
    explicit TevAdpProtectedOpener(const TevAdpCompletionParameters&) {}
    void AddElement(TevPLMID id) { id_ = std::move(id); }

    /// E_FAIL when the component cannot be had.
    HRESULT CompleteAndOpen(const TevOmbLoadingModeRuleSet& rules, TevPLMComponentData& opened,
                            TevOmbLifeCycleRootsBag& bag) const;

private:
    TevPLMID id_;
};

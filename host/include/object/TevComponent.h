// The two ways in which an object gets its root operations: as a component, or attached to one.
#pragma once

#include <vector>

#include "object/TevBaseUnknown.h"

/// An object with an identity of its own. It is born with one reference, its creator's, and keeps the
/// extensions that were made for it until it dies.
class TEV_HOST_API TevComponent : public TevBaseUnknown {
public:
    TevComponent();
    ~TevComponent() override;
    TevComponent(const TevComponent&) = delete;
    TevComponent& operator=(const TevComponent&) = delete;

    using TevBaseUnknown::QueryInterface;
    HRESULT QueryInterface(const IID& iid, void** face) override;
    unsigned AddRef() override { return ++references_; }
    unsigned Release() override;
    TevBaseUnknown* GetImpl(int = 0) const override { return const_cast<TevComponent*>(this); }
    bool IsNull() const override { return false; }
    void ChangeComponentState(TevComponentState, TevBaseUnknown*) override {}

    /// The face that answers `iid`, made through the dictionary when need be; no new reference.
    TevBaseUnknown* Resolve(const IID& iid);

    /// The extension or forwarder kept under `id`, or null.
    TevBaseUnknown* FindAttached(const IID& id) const;

    /// Keeps a new object under `id`. Its root operations go to `owner`: this, or one of its extensions.
    void Attach(const IID& id, TevBaseUnknown* object, TevBaseUnknown* owner);

    /// Forgets all extensions and their transient state. One that a handle holds lives on until released.
    void DropExtensions();

protected:
    /// The face for `iid` that the class implements itself, or null.
    virtual TevBaseUnknown* FindOwnFace(const IID& iid);

private:
    struct Attached {
        IID id;
        TevBaseUnknown* object;
    };

    std::vector<Attached> attached_;
    unsigned references_ = 1;
};

/// Gives `Base` the root operations of an extension or a forwarder: they act on the component that it is
/// attached to. While anybody holds the object, the object holds its owner.
template <class Base>
class TevAttachable : public Base {
public:
    TevAttachable() = default;
    /// A copy belongs to no component.
    TevAttachable(const TevAttachable& other) : Base(other) {}
    TevAttachable& operator=(const TevAttachable& other) {
        Base::operator=(other);
        return *this;
    }

    using Base::QueryInterface;
    HRESULT QueryInterface(const IID& iid, void** face) override {
        *face = nullptr;
        return owner_ ? owner_->QueryInterface(iid, face) : E_NOINTERFACE;
    }

    unsigned AddRef() override {
        if (references_++ == 0) owner_->AddRef();
        return references_;
    }

    unsigned Release() override {
        if (--references_ > 0) return references_;
        TevBaseUnknown* const owner = owner_;
        if (!attached_) delete this;
        if (owner) owner->Release();
        return 0;
    }

    TevBaseUnknown* GetImpl(int option = 0) const override {
        return owner_ ? owner_->GetImpl(option) : const_cast<TevAttachable*>(this);
    }

    bool IsNull() const override { return owner_ && owner_->IsNull(); }

    void ChangeComponentState(TevComponentState state, TevBaseUnknown* owner) override {
        attached_ = state == TevComponentState::Attached;
        if (attached_) {
            owner_ = owner;
            references_ = 0;  // The creator's reference has become the component's hold on us.
        } else if (references_ == 0) {
            delete this;
        }
    }

protected:
    TevBaseUnknown* Owner() const { return owner_; }

private:
    TevBaseUnknown* owner_ = nullptr;
    unsigned references_ = 1;
    bool attached_ = false;
};

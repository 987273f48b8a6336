// 3D-annotation balloons, and the chain from their leader to what the user picked.
#include "annotation/Annotation.h"
#include "annotation/TevConnector.h"
#include "product/Components.h"

namespace host {
namespace {

/// It is its own path.
class Connector final : public Implements<Object, TevIAnnApplicativeConnectorBase, TevIAnnConnectorPath> {
public:
    explicit Connector(scene::Pick pick) : pick_(std::move(pick)) {}

    // The path and the connector are one object, so both show the same pick for as long as either
    // handle is held.
    TevIAnnConnectorPath_var GetPath() override { return Face<TevIAnnConnectorPath>(this); }
    TevListValTevBaseUnknown_var ListComponents() override { return pick_.occurrences; }
    HRESULT GetObject(TevBaseUnknown_var& object) override {
        return GiveComponent(As<TevComponent>(pick_.object), object);
    }

private:
    scene::Pick pick_;
};

// An extra step between a leader end and its connector, put in only for a pick whose throughLink
// is set. It holds the connector by reference, so the link alone is enough to keep the chain
// together.
class ConnectorLink final : public Implements<Object, TevIAnnLink> {
public:
    explicit ConnectorLink(Ref<Connector> connector) : connector_(std::move(connector)) {}

    HRESULT GetConnector(TevBaseUnknown_var& connector) override {
        return GiveComponent(connector_.get(), connector);
    }

private:
    Ref<Connector> connector_;
};

class LeaderEnd final : public Implements<Feature, TevIDrwLeaderEnd> {
public:
    explicit LeaderEnd(const scene::Pick& pick) : Implements(LateType("DrwLeaderEnd")) {
        // The chain is built from its far end. With throughLink it runs from this end to the link,
        // then the connector, then the picked object; without it, pointed_ is the connector
        // itself.
        const auto connector = Make<Connector>(pick);
        pointed_ = connector.get();
        if (pick.throughLink) pointed_ = Make<ConnectorLink>(connector).get();
    }

    TevBaseUnknown_var GetPointedObject() override { return pointed_; }

private:
    // Lets go of the chain, and with it of the picked object, once the end is removed.
    void OnRemoved() override { pointed_ = nullptr; }

    TevBaseUnknown_var pointed_;
};

/// The father of its leader.
class BalloonAnnotation final : public Implements<Annotation, TevIDrwEltWithLeader> {
public:
    BalloonAnnotation() : Implements("TevTPSBalloon") {}

    int GetNbLeader() override { return FirstChild<Leader>() ? 1 : 0; }
    HRESULT GetLeader(TevIDrwLeader_var& leader, int index) override {
        // Leaders count from 1, so index 0 or 2 hands over null even when there is a leader.
        return Give(index == 1 ? FirstChild<Leader>() : nullptr, leader);
    }
};

}  // namespace

// Without a pick the balloon gets no leader at all, and GetNbLeader then answers 0.
Annotation& AddBalloonAnnotation(AnnotationSet& set, Balloon& drawable, const std::optional<scene::Pick>& pick) {
    auto& balloon = AddChild<BalloonAnnotation>(set);
    balloon.SetDrawable(Face<TevIDftAnnotation>(&drawable));
    // The leader is made first because it is the father of its end. What it points at comes from
    // the LeaderEnd, not from its position, which stays the default.
    if (pick) AddChild<LeaderEnd>(AddChild<Leader>(balloon, Position()), *pick);
    return balloon;
}

}  // namespace host

// What a text shows, its links, and what a balloon is attached to.
#include "drafting/Text.h"

#include "drafting/Projection.h"

namespace host {
namespace {

// Works out what texts show from a plain string and linked parameters, and keeps the objects that
// balloons and leaders point to. A text is composed anew at each question, so a changed parameter
// value appears without any notice. Writing plain text only hides the links, which
// RefreshParmLinks can bring back. A balloon's target hangs below it in the tree: the balloon has
// a position, the position a connector, and the connector the linked component.
constexpr const char* kBrokenLinkText = "?";

TevMetaClass* CellType() {
    // Looked up at the first cell and then shared by all cells.
    static TevMetaClass* const type = LateType("DrwTableCell");
    return type;
}

class ParameterLink final : public Implements<Object, TevIDrwParmLink> {
public:
    explicit ParameterLink(Ref<Parameter> parameter) : parameter_(std::move(parameter)) {}

    HRESULT GetParameter(TevIKveParm_var& parameter, int& state) override {
        if (Refused()) return E_FAIL;
        // Judged at each call, so a link turns broken as soon as its parameter is gone. The call
        // still succeeds then, with a null parameter.
        state = parameter_->IsNull() ? kBroken : kResolved;
        parameter = Face<TevIKveParm>(state == kResolved ? parameter_.get() : nullptr);
        return S_OK;
    }

private:
    Ref<Parameter> parameter_;
};

class Connector final : public Implements<Feature, TevIDrwConnector> {
public:
    explicit Connector(const TevBaseUnknown_var& link)
        : Implements(LateType("DrwConnector")), link_(As<TevComponent>(link)) {}

    TevIDftLinkableObject_var GetLink() override {
        // A reference may outlive the removal of what it refers to, so a removed component is
        // answered as null.
        return Face<TevIDftLinkableObject>(link_ && !link_->IsNull() ? link_.get() : nullptr);
    }

private:
    void OnRemoved() override { link_ = nullptr; }

    /// Kept as the component: the library reads a balloon's link for every balloon at every question, and the
    /// cast searches through all the faces of a component.
    Ref<TevComponent> link_;
};

/// The father of its connector.
class AssociativePosition final : public Implements<Feature, TevIDrwAssociativePosition> {
public:
    AssociativePosition() : Implements(LateType("DrwAssociativePosition")) {}

    TevISpecObject_var GetElement() override { return Face<TevISpecObject>(FirstChild<Connector>()); }
};

}  // namespace

// Plain text comes first, then the shown links in list order without separators. A removed
// parameter contributes "?".
TevUnicodeString Text::Shown() const {
    TevUnicodeString text = plain_;
    for (const LinkedParameter& link : links_) {
        if (link.shown) text += link.parameter->IsNull() ? kBrokenLinkText : link.parameter->GetValueText();
    }
    return text;
}

void Text::Show(TevUnicodeString text) {
    plain_ = std::move(text);
    // The links stay in the list, so GetLinks still reports them.
    for (LinkedParameter& link : links_) link.shown = false;
}

void Text::Link(Parameter& parameter) {
    // Any earlier link to the same parameter goes first, so each parameter is listed once. The new
    // one stands in front: linking a parameter of value 5 and then one of value 7 shows "75".
    Unlink(&parameter);
    links_.insert(links_.begin(), {&parameter, true});
    plain_ = {};
}

// Tells whether there was such a link. Null matches none, because Link takes only real parameters.
bool Text::Unlink(const Parameter* parameter) {
    return std::erase_if(links_, [parameter](const auto& link) { return link.parameter.get() == parameter; }) > 0;
}

HRESULT Text::GetString(TevUnicodeString& text) {
    if (Refused()) return E_FAIL;
    text = Shown();
    return S_OK;
}

HRESULT Text::SetString(const TevUnicodeString& text) {
    if (Refused()) return E_FAIL;
    Show(text);
    return S_OK;
}

HRESULT Text::GetTextProperties(TevIDftTextProperties_var& properties) {
    properties = Face<TevIDftTextProperties>(Refused() ? nullptr : this);
    return properties ? S_OK : E_FAIL;
}

HRESULT Text::SetStrikeThrough(bool struck) {
    if (Refused()) return E_FAIL;
    Strike(struck);
    return S_OK;
}

HRESULT Text::InsertParameter(int position, const TevIKveParm_var& parameter, const TevUnicodeString&) {
    if (Refused() || IsNull()) return E_FAIL;
    auto* linked = As<Parameter>(parameter);
    // Position 0 is the only one supported, which matches Link putting the parameter in front.
    if (!linked || position != 0) return E_INVALIDARG;
    Link(*linked);
    return S_OK;
}

HRESULT Text::SetParameter(const TevIKveParm_var& parameter) {
    if (Refused() || IsNull()) return E_FAIL;
    auto* linked = As<Parameter>(parameter);
    if (!linked) return E_INVALIDARG;
    // Hides the other links first, so that the new parameter alone is shown. InsertParameter
    // leaves them visible.
    Show({});
    Link(*linked);
    return S_OK;
}

TevListValTevIDrwParmLink_var Text::GetLinks() {
    TevListValTevIDrwParmLink_var links;
    // Kept, since the library reads the links of every balloon at every question. It reads the parameter's state
    // when asked, so one made before still answers as a new one would.
    for (auto& link : links_) {
        if (!link.face) link.face = Make<ParameterLink>(link.parameter).get();
        links.Append(Face<TevIDrwParmLink>(link.face.get()));
    }
    return links;
}

HRESULT Text::RemoveParmLink(const TevIKveParm_var& parameter) {
    // The text does not keep the value: if this was the only link shown, the text becomes empty.
    return !Refused() && Unlink(As<Parameter>(parameter)) ? S_OK : E_FAIL;
}

HRESULT Text::UpdateParmLinks() {
    if (Refused()) return E_FAIL;
    const auto isBroken = [](const LinkedParameter& link) { return link.parameter->IsNull(); };
    // Must run before the links are erased. When all are broken, what they show is frozen into the
    // plain text, so a single shown one leaves "?". If a live link remains, the broken ones vanish
    // with their "?". Without links the plain text stays as it is.
    if (std::ranges::all_of(links_, isBroken)) plain_ = Shown();
    std::erase_if(links_, isBroken);
    return S_OK;
}

HRESULT Text::RefreshParmLinks() {
    if (Refused()) return E_FAIL;
    // Plain text written over a link is given up here: "abc" over a parameter of value 12 shows
    // "12" again. A text without links keeps its words.
    if (IsLinked()) plain_ = {};
    for (LinkedParameter& link : links_) link.shown = true;
    return S_OK;
}

Cell::Cell(TevUnicodeString text) : Text(CellType(), std::move(text)) {}

// Called by the table, since no container tells the cell of its removal. It drops the links and
// makes IsNull true for those who still hold the cell.
void Cell::Discard() {
    discarded_ = true;
    OnRemoved();
}

HRESULT Leader::AnchorOn(const TevIDrawItem_var& item) {
    const auto* drawn = As<DrawItem>(item);
    if (Refused() || IsNull() || !drawn) return E_FAIL;
    // Keeps the instance and not the draw item, which is made afresh for each request.
    anchor_ = drawn->Instance();
    return S_OK;
}

void Balloon::AttachTo(const TevBaseUnknown_var& link) {
    // The former position goes first, because Followed looks only at the first one it finds.
    if (auto* former = FirstChild<AssociativePosition>()) former->Delete();
    AddChild<Connector>(AddChild<AssociativePosition>(*this), link);
}

// Each step down the tree may be missing, and a connector whose component is removed also answers
// null.
TevIDftLinkableObject_var Balloon::Followed() const {
    const auto* position = FirstChild<AssociativePosition>();
    auto* connector = position ? position->FirstChild<Connector>() : nullptr;
    return connector ? connector->GetLink() : nullptr;
}

HRESULT Balloon::AssociateGeometry(const TevIDrawItem_var& item, double, bool) {
    const auto* drawn = As<DrawItem>(item);
    if (Refused() || IsNull() || !drawn) return E_FAIL;
    // Associating with the object already followed leaves the present position and connector in
    // place.
    if (Followed() != drawn->Instance()) AttachTo(drawn->Instance());
    return S_OK;
}

HRESULT Balloon::GetText(TevUnicodeString& text) {
    if (Refused()) return E_FAIL;
    text = Shown();
    return S_OK;
}

HRESULT Balloon::SetText(const TevUnicodeString& text) {
    if (Refused()) return E_FAIL;
    Show(text);
    return S_OK;
}

HRESULT Balloon::GetLeader(TevIDrwLeader_var& leader, int index) {
    // Leaders are numbered from 1 and only the first can be had.
    leader = Face<TevIDrwLeader>(!Refused() && index == 1 ? FirstLeader() : nullptr);
    return leader ? S_OK : E_FAIL;
}

}  // namespace host

// Reads and writes the attributes of a design-table feature.
#include "TevDftDesignTable.m/src/TevEDesignTableFeat.h"

#include "TevDftDesignTable.m/src/DesignTableAttributes.h"
#include "TevIDesignTableAppExtnNavig.h"
#include "drafting/TevLinks.h"

using namespace DesignTableAttribute;

namespace {

/// Null when the link does not resolve.
TevBaseUnknown_var LinkedObject(const Attribute& attribute) {
    TevIDftLinkableObject_var link;
    const HRESULT result =
        TevDfsLinksToolbox::GetExternalObject(link, attribute.Access(), attribute.Key(), 0, kLinkFlavour, false);
    // A failed call and an empty link both end as null, so callers have one case to test.
    return SUCCEEDED(result) && link ? link->GetLinkedObject(0) : nullptr;
}

/// A link's position is that of its column, so a parameter that cannot be linked still takes a place.
HRESULT AppendLink(const Attribute& list, const TevILinkableObject_var& parameter) {
    TevIDftLinkableObject_var link;
    // The link is attached only if it could be built. Either failure leads to the null link below.
    const bool linked = SUCCEEDED(TevDfsLinksToolbox::BuildDftLink(link, parameter)) &&
                        SUCCEEDED(TevDfsLinksToolbox::SetExternalObject(link, list.Access(), list.Key(), 0));
    // The null link holds the place: if B of the parameters A, B, C cannot be linked, the list
    // becomes A, null, C and C is still third.
    if (!linked) TEV_REQUIRE_SUCCEEDED(list.PutLink(nullptr), E_UNEXPECTED);
    return S_OK;
}

}  // namespace

HRESULT TevEDesignTableFeat::SetDesignTable(TevIDesignTable_var table) {
    TEV_REQUIRE_POINTER(table, E_INVALIDARG);
    const TevILinkableObject_var linkable = table;
    // Refuses a table that cannot be linked before the stored link is touched.
    TEV_REQUIRE_HANDLE(linkable, E_UNEXPECTED);
    return WithAttribute(this, kKnowledgeTable, E_FAIL,
                         [&](const Attribute& link) { return link.PutLink(linkable); });
}

HRESULT TevEDesignTableFeat::GetDesignTable(TevIDesignTable_var& table) {
    return WithAttribute(this, kKnowledgeTable, E_FAIL, [&](const Attribute& link) {
        const TevBaseUnknown_var linked = LinkedObject(link);
        // An unresolved link is an ordinary outcome and fails no check; the build answers it by
        // storing an empty stamp. An object that resolves but is no design table does fail the
        // check below.
        if (!linked) return E_FAIL;
        table = linked;
        return CheckHandle(table) ? S_OK : E_UNEXPECTED;
    });
}

// Adds to the links already stored: 3 given on top of 3 stored make 6. To replace them, call
// ClearParameters first, as the build does. A failure on the way keeps the links appended before
// it.
HRESULT TevEDesignTableFeat::SetParameters(const TevListValTevBaseUnknown_var& parameters) {
    return WithAttribute(this, kParameters, S_OK, [&](const Attribute& list) {
        for (const TevBaseUnknown_var& parameter : parameters) TEV_RETURN_IF_FAILED(AppendLink(list, parameter));
        return S_OK;
    });
}

HRESULT TevEDesignTableFeat::GetParameters(TevListValTevBaseUnknown_var& parameters) {
    return WithAttribute(this, kParameters, E_FAIL, [&](const Attribute& list) {
        for (int position = 1; position <= list.Size(); ++position) {
            // Declared inside the loop so that each position starts from null. A link that yields
            // nothing is appended as null, which keeps position j the link of column j.
            TevBaseUnknown_var parameter;
            list.GetLink(parameter, position);
            parameters.Append(parameter);
        }
        return S_OK;
    });
}

HRESULT TevEDesignTableFeat::ClearParameters() {
    return WithAttribute(this, kParameters, E_FAIL, [](const Attribute& list) {
        // Goes from the back, as each removal would otherwise shift the positions still to come: 3
        // links go in the order 3, 2, 1.
        for (int position = list.Size(); position >= 1; --position) list.RemoveAt(position);
        return list.Unset();
    });
}

HRESULT TevEDesignTableFeat::AddInsertedColumn(int column) {
    return WithAttribute(this, kInsertedColumns, E_FAIL,
                         [&](const Attribute& list) { return list.SetInteger(column); });
}

HRESULT TevEDesignTableFeat::GetInsertedColumns(TevRawCollint& columns) {
    return WithAttribute(this, kInsertedColumns, S_OK, [&](const Attribute& list) {
        // Adds to what the caller's collection already holds, in stored order.
        for (int position = 1; position <= list.Size(); ++position) columns.Append(list.Integer(position));
        return S_OK;
    });
}

HRESULT TevEDesignTableFeat::ClearInsertedColumns() {
    return WithAttribute(this, kInsertedColumns, E_FAIL, [](const Attribute& list) { return list.Unset(); });
}

HRESULT TevEDesignTableFeat::SetNavig(TevIDesignTableAppExtnNavig_var navig) { return StoreNavig(this, navig); }

HRESULT TevEDesignTableFeat::GetNavig(TevIDesignTableAppExtnNavig_var& navig) {
    return WithAttribute(this, kNavig, E_FAIL, [&](const Attribute& held) {
        navig = held.Feature();
        // The assignment leaves navig null when the feature held is missing or of another kind,
        // and then the check fails.
        return CheckHandle(navig) ? S_OK : E_UNEXPECTED;
    });
}

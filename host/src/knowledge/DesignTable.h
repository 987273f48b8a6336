// A knowledge design table, its sheet and its parameters.
#pragma once

#include "knowledge/Parameter.h"
#include "knowledge/TevDesignTable.h"

namespace host {

/// It stands for itself in links, if anything does.
class LinkableParameter final : public Implements<Parameter, TevIKveLinkableAtom> {
public:
    LinkableParameter(TevUnicodeString name, bool hasObject)
        : Implements(ValueType::String, std::move(name)), hasObject_(hasObject) {}

    HRESULT GetLinkableObject(TevILinkableObject_var& object, TevBaseUnknown_var& extra) override;

private:
    bool hasObject_;
};

class DesignSheet final : public Implements<Feature, TevIDesignTableSheet> {
public:
    using Columns = TevList<TevListValTevUnicodeString>;

    DesignSheet() : Implements(LateType("KveSheet")) {}

    /// Counts a modification.
    Columns& Edit() {
        Touch();
        return columns_;
    }

    int GetLineCount() override;
    TevListValTevUnicodeString GetColumnValues(int column) override;

private:
    Columns columns_;
};

/// The father of its sheet. Its parameters outlive their columns.
class DesignTable final : public Implements<Feature, TevIDesignTable> {
public:
    struct Column {
        TevUnicodeString name;
        Ref<Parameter> parameter;
        int inSheet;
    };

    DesignTable() : Implements(LateType("KveDesignTable"), "Design table") {}

    /// The position of the column of this name; 0 without one.
    int Locate(const TevUnicodeString& name) const;
    const TevList<Column>& Columns() const { return columns_; }
    /// Counts a modification.
    TevList<Column>& Edit() {
        Touch();
        return columns_;
    }

    TevListValTevUnicodeString GetColumnNames() override;
    TevIKveParm_var FindParameter(int option, const TevUnicodeString& columnName) override;
    int GetColumnIndex(const TevIKveParm_var& parameter) override;
    TevIDesignTableSheet_var GetSheet() override { return Face<TevIDesignTableSheet>(FirstChild<DesignSheet>()); }

private:
    void OnRemoved() override { columns_.RemoveAll(); }

    TevList<Column> columns_;
};

}  // namespace host

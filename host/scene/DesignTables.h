// Knowledge design tables, as an engineer makes and edits them.
#pragma once

#include <string>
#include <vector>

#include "knowledge/TevDesignTable.h"
#include "scene/Documents.h"

namespace scene {

/// A document with one design table. Lines count from 1, which is the line of the names. An edit of a line or a
/// column that is not there raises a TevError.
class TEV_HOST_API DesignTable : public Document {
public:
    using Texts = std::vector<std::string>;

    /// Whether other documents can link to a column's parameter.
    enum class Linking { Linkable, WithoutObject, NotLinkable };

    /// From the lines of its sheet. Each column gets a parameter of its name.
    explicit DesignTable(const std::vector<Texts>& lines);

    const TevIDesignTable_var& Object() const { return table_; }
    TevIKveParm_var Parameter(const std::string& column) const;

    /// Appends a line, with a value for each column in the table's order.
    void AddLine(const Texts& values) const;
    void RemoveLine(int line) const;
    /// Replaces what stands below a column's name. The column may be shorter than the others.
    void SetValues(const std::string& column, const Texts& values) const;

    /// The new column takes the number `position` in the table, and comes last in the sheet.
    void InsertColumn(int position, const std::string& name, const Texts& values,
                      Linking linking = Linking::Linkable) const;
    void MoveColumn(const std::string& column, int position) const;
    /// Its parameter stays in the document.
    void RemoveColumn(const std::string& column) const;

    /// As when the file behind the sheet is lost.
    void RemoveSheet() const;

private:
    TevIDesignTable_var table_;
};

}  // namespace scene

// Drawings, as a user of the host makes, edits and reads them.
//
// Tables, balloons, views and sheets are light handles: copies stand for the same object, and Object() gives it
// for a cast. What the host's editor cannot do at all, such as reading a row that is not there, raises a TevError.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scene/Documents.h"

namespace scene {

/// In millimetres of paper, with y upwards.
struct PaperPoint {
    double x = 0;
    double y = 0;

    bool operator==(const PaperPoint&) const = default;
};

struct PaperSize {
    double width;
    double height;
};
inline constexpr PaperSize kA3 = {420, 297};

struct TableStyle {
    std::string name = "Default";
    double rowHeight = 7;
    double textHeight = 3.5;
};

struct StyleColumn {
    std::string id;
    std::string title;
    std::optional<double> width = 30;
    std::optional<int> index = {};  ///< Without one, its place in the style's list.
};

/// A bill-of-material style. It starts with the options that every such style needs.
struct BomStyle {
    std::string name = "Default";
    std::vector<StyleColumn> columns = {};
    int version = 100;
    std::map<std::string, std::string> options = {{"Type", "AllLevels"},
                                                  {"NoValueSymbol", "-"},
                                                  {"NoMaterialLabel", "-"},
                                                  {"ItemNumberLabelType", "Number"},
                                                  {"TableStyle", "Default"}};

    BomStyle& With(const std::string& option, const std::string& value) {
        options[option] = value;
        return *this;
    }
    BomStyle& Without(const std::string& option) {
        options.erase(option);
        return *this;
    }
};

/// What the handles below have in common.
class DraftingObject {
public:
    explicit DraftingObject(TevBaseUnknown_var object) : object_(std::move(object)) {}

    const TevBaseUnknown_var& Object() const { return object_; }
    bool IsDeleted() const { return object_->IsNull(); }
    bool operator==(const DraftingObject&) const = default;

private:
    TevBaseUnknown_var object_;
};

/// A table in the host's editor, made from any of its faces. Rows and columns count from 1.
class TEV_HOST_API Table : public DraftingObject {
public:
    using DraftingObject::DraftingObject;

    int RowCount() const;
    int ColumnCount() const;
    std::string Text(int row, int column) const;
    /// From the top, each with "|" between its cells: "2|Bolt M6|4".
    std::vector<std::string> Rows() const;
    bool IsStruck(int row, int column) const;
    /// The rows whose cells are all struck through.
    std::vector<int> StruckRows() const;
    bool IsLinked(int row, int column) const;
    std::vector<double> Widths() const;
    /// The top left corner, from the view's origin.
    PaperPoint Position() const;
    /// The style applied last; without a name while none was.
    TableStyle Style() const;
    bool AreEventsOn() const;
    /// Null for a plain table.
    TevBaseUnknown_var AppExtension() const;

    /// These ask the application extension first, and answer false when it forbids the edit. The new row or
    /// column takes the number `position`; 0 appends.
    bool InsertRow(int position, const std::vector<std::string>& texts = {}) const;
    bool InsertColumn(int position, const std::vector<std::string>& texts = {}) const;
    bool RemoveRow(int row) const;
    bool RemoveColumn(int column) const;
    bool ResizeColumn(int column, double width) const;

    void Type(int row, int column, const std::string& text) const;
    void Apply(const TableStyle& style) const;
    /// Deletes the table with its application extension.
    void Delete() const;
};

class TEV_HOST_API Balloon : public DraftingObject {
public:
    using DraftingObject::DraftingObject;

    std::string Text() const;
    /// The centre, and the point that the leader points at, from the view's origin.
    PaperPoint Position() const;
    PaperPoint LeaderEnd() const;

    /// Links a knowledge parameter into the text, before those that it shows.
    void Link(const TevBaseUnknown_var& parameter) const;
    void Delete() const;
};

/// A view of a sheet, or a 3D-annotation view.
class TEV_HOST_API View : public DraftingObject {
public:
    using DraftingObject::DraftingObject;

    std::string Name() const;
    /// The view's origin, from the bottom left corner of its sheet.
    PaperPoint Position() const;
    double Scale() const;

    /// Oldest first.
    std::vector<Table> Tables() const;
    std::vector<Balloon> Balloons() const;

    /// A plain table of these rows.
    Table AddTable(const std::vector<std::vector<std::string>>& rows, PaperPoint position = {}) const;

    /// A balloon placed by hand, whose leader is attached to the product that `link`, a drawing link,
    /// designates; with a null link, to nothing.
    Balloon AddBalloon(const TevBaseUnknown_var& link, const std::string& text = "", PaperPoint position = {},
                       PaperPoint leaderEnd = {}) const;
};

class TEV_HOST_API Sheet : public DraftingObject {
public:
    using DraftingObject::DraftingObject;

    std::string Name() const;
    PaperSize Size() const;

    /// The main view comes first.
    std::vector<View> Views() const;
    View MainView() const;
    View AddView(const std::string& name, PaperPoint position = {}, double scale = 1) const;
};

/// A document with a drawing, a layout or a 3D-annotation view.
///
/// A new drawing or layout has one A3 sheet with its main view. Every standard starts with the table style
/// "Default". That of a 3D-annotation view also has a bill-of-material style "Default", of the columns
/// "ItemNumber", "Quantity" and "V_Name".
class TEV_HOST_API Drawing : public Document {
public:
    enum class Kind { Drawing, Layout, AnnotationView };

    explicit Drawing(Kind kind = Kind::Drawing);

    /// A further drawing, layout or 3D-annotation view in the same container of the same document.
    Drawing AddSibling(Kind kind) const { return {kind, Container()}; }

    /// The drawing, the layout or the 3D-annotation view.
    const TevBaseUnknown_var& Object() const { return holder_; }

    /// The main view of the current sheet, or the 3D-annotation view.
    View MainView() const;

    std::vector<Sheet> Sheets() const;
    /// A further sheet with its main view. It becomes the current one, unless it is a sheet of details.
    Sheet AddSheet(const std::string& name, PaperSize size = kA3, bool details = false) const;

    /// The tables of all views, sheet by sheet.
    std::vector<Table> Tables() const;

    /// Adds a style to the standard, in place of one of the same name. The first of a type is the current one.
    void AddStyle(const BomStyle& style) const;
    void AddStyle(const TableStyle& style) const;

    /// Asks the features that the drawing aggregates, and those that its views depend on.
    bool IsUpToDate() const;
    /// Updates those that are not; false when one fails.
    bool Update() const;

    /// The features that were handed to the document's update-status gatherer.
    std::vector<TevBaseUnknown_var> GatheredFeatures() const;

private:
    Drawing(Kind kind, const TevIContainer_var& mainContainer);

    TevBaseUnknown_var holder_;
};

/// While it exists, it lists the objects that are redrawn.
class TEV_HOST_API Redraws {
public:
    Redraws();
    ~Redraws();
    Redraws(const Redraws&) = delete;
    Redraws& operator=(const Redraws&) = delete;

    std::vector<TevBaseUnknown_var> objects;

private:
    std::vector<TevBaseUnknown_var>* previous_;
};

}  // namespace scene

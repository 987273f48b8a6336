// The drafting application's commands.
#include "scene/Drawings.h"

#include "drafting/Drawing.h"
#include "scene/Living.h"

namespace scene {
namespace {

host::Table& ModelOf(const Table& table) { return Living<host::Table>(table.Object()); }
host::Balloon& ModelOf(const Balloon& balloon) { return Living<host::Balloon>(balloon.Object()); }
host::Sheet& ModelOf(const Sheet& sheet) { return Living<host::Sheet>(sheet.Object()); }

// Tables and balloons are not direct children of the view but of this feature between them, which
// ScaleAround has to step over on its way back up.
host::Elements& ElementsOf(const View& view) {
    return Living<host::Elements>(Living<host::Feature>(view.Object()).FirstChild<host::Elements>());
}

host::Cell& CellOf(const Table& table, int row, int column) {
    return Living<host::Cell>(ModelOf(table).CellAt(row, column));
}

template <class SceneObject, class T>
std::vector<SceneObject> Handles(const std::vector<T*>& objects) {
    std::vector<SceneObject> handles;
    handles.reserve(objects.size());
    for (T* object : objects) handles.emplace_back(Handle(*object));
    return handles;
}

// Lengths in a view times its scale are lengths on paper: at scale 0.5, 40 in the view is 20 on
// paper, and InView turns 20 back into 40. InView divides, so the scale must not be zero.
PaperPoint OnPaper(host::Position position, double scale) { return {position.x * scale, position.y * scale}; }
host::Position InView(PaperPoint point, double scale) { return {point.x / scale, point.y / scale}; }

/// The scale of the view that holds a table or a balloon.
double ScaleAround(const DraftingObject& element) {
    // The first father is the host::Elements that holds the element, the second is the view.
    return View(Living<host::Feature>(element.Object()).Father()->Father()).Scale();
}

TevListValTevUnicodeString TextList(const std::vector<std::string>& texts) {
    TevListValTevUnicodeString list;
    for (const std::string& text : texts) list.Append(TevUnicodeString(text));
    return list;
}

// A failure of the table itself is raised, which leaves the result false of the editing methods
// one meaning: the table's extension refused.
bool Done(HRESULT result) {
    if (FAILED(result)) throw TevError("The table cannot be edited in this way");
    return true;
}

TevIContainer_var AddMainContainer(const host::Ref<host::DrawingDocument>& document) {
    return host::Face<TevIContainer>(&document->AddContainer<host::KnowledgeContainer>());
}

/// The features that the holder's update is for.
std::vector<TevIDrwUpdateObservable_var> Observables(const TevBaseUnknown_var& holder) {
    std::vector<TevIDrwUpdateObservable_var> observables;
    const auto consider = [&observables](TevComponent* feature) {
        // Features without this interface have no part in the update and are passed over.
        if (auto observable = host::Face<TevIDrwUpdateObservable>(feature)) observables.push_back(observable);
    };

    const auto& owner = Living<host::Feature>(holder);
    // A holder with authoring views is updated through their reports alone; its other children and
    // its sheets are not looked at.
    if (auto* authoring = owner.FirstChild<host::AuthoringViews>()) {
        for (const auto& report : authoring->Reports()) consider(host::As<TevComponent>(report));
        return observables;
    }
    // Otherwise the holder's own children come first, then what the views on its sheets depend on,
    // as far as it still lives.
    for (host::Feature* child : owner.Children()) consider(child);
    for (const auto* sheet : owner.ChildrenOf<host::Sheet>()) {
        for (auto* view : sheet->ChildrenOf<host::View>()) {
            for (const auto& feature : view->Dependencies().Living()) consider(feature.get());
        }
    }
    return observables;
}

}  // namespace

int Table::RowCount() const { return ModelOf(*this).RowCount(); }
int Table::ColumnCount() const { return ModelOf(*this).ColumnCount(); }
std::string Table::Text(int row, int column) const { return CellOf(*this, row, column).Shown().Bytes(); }
bool Table::IsStruck(int row, int column) const { return CellOf(*this, row, column).IsStruck(); }
bool Table::IsLinked(int row, int column) const { return CellOf(*this, row, column).IsLinked(); }
std::vector<double> Table::Widths() const { return ModelOf(*this).Widths(); }
PaperPoint Table::Position() const { return OnPaper(ModelOf(*this).Where(), ScaleAround(*this)); }
TableStyle Table::Style() const { return ModelOf(*this).Look(); }
bool Table::AreEventsOn() const { return ModelOf(*this).AreEventsOn(); }
TevBaseUnknown_var Table::AppExtension() const { return ModelOf(*this).Extension(); }

std::vector<std::string> Table::Rows() const {
    const host::Table& model = ModelOf(*this);
    std::vector<std::string> rows;
    for (int row = 1; row <= model.RowCount(); ++row) {
        std::string& line = rows.emplace_back();
        for (int column = 1; column <= model.ColumnCount(); ++column) {
            // The bar stands between cells only, so the cells 1 and Bolt read as 1|Bolt, and an
            // empty cell still keeps its place.
            if (column > 1) line += '|';
            line += model.CellAt(row, column)->Shown().Bytes();
        }
    }
    return rows;
}

std::vector<int> Table::StruckRows() const {
    const host::Table& model = ModelOf(*this);
    std::vector<int> rows;
    for (int row = 1; row <= model.RowCount(); ++row) {
        int struck = 0;
        for (int column = 1; column <= model.ColumnCount(); ++column)
            struck += model.CellAt(row, column)->IsStruck();
        // One unstruck cell keeps a row out: with 3 columns, 2 struck cells are not enough.
        if (struck == model.ColumnCount()) rows.push_back(row);
    }
    return rows;
}

bool Table::InsertRow(int position, const std::vector<std::string>& texts) const {
    const auto extension = ModelOf(*this).Extension();
    // The extension is asked before the table changes, so a refusal leaves the table as it was. A
    // table without an extension is edited straight away.
    if (extension && FAILED(extension->PreInsertRows(position, 1))) return false;
    return Done(ModelOf(*this).AddRow(position, TextList(texts)));
}

bool Table::InsertColumn(int position, const std::vector<std::string>& texts) const {
    const auto extension = ModelOf(*this).Extension();
    if (extension && FAILED(extension->PreInsertColumns(position, 1))) return false;
    return Done(ModelOf(*this).AddColumn(position, TextList(texts)));
}

bool Table::RemoveRow(int row) const {
    // The cell itself is not used. The lookup stands first so that, if it throws for this row,
    // neither the extension nor the table has been touched.
    CellOf(*this, row, 1);
    const auto extension = ModelOf(*this).Extension();
    // The order matters: PreRemoveRow is called only for a row that the extension has declared
    // removable.
    if (extension && (!extension->IsRowRemovable(row) || FAILED(extension->PreRemoveRow(row)))) return false;
    return Done(ModelOf(*this).RemoveRow(row));
}

bool Table::RemoveColumn(int column) const {
    CellOf(*this, 1, column);
    const auto extension = ModelOf(*this).Extension();
    if (extension && (!extension->IsColumnRemovable(column) || FAILED(extension->PreRemoveColumn(column)))) {
        return false;
    }
    return Done(ModelOf(*this).RemoveColumn(column));
}

bool Table::ResizeColumn(int column, double width) const {
    CellOf(*this, 1, column);
    const auto extension = ModelOf(*this).Extension();
    // Narrowed once, so that the extension and the table are given exactly the same width.
    const auto size = static_cast<float>(width);
    if (extension && FAILED(extension->DoPreProcessColumnSize(size, column, 1))) return false;
    // Done throws on a failure, so the extension's post-processing runs only after the width has
    // been set.
    Done(ModelOf(*this).SetColumnWidth(size, column, 1));
    if (extension) extension->DoPostProcessColumnSize(size, column, 1);
    return true;
}

void Table::Type(int row, int column, const std::string& text) const { CellOf(*this, row, column).Show(text); }
void Table::Apply(const TableStyle& style) const { ModelOf(*this).SetLook(style); }
void Table::Delete() const { ModelOf(*this).Delete(); }

std::string Balloon::Text() const { return ModelOf(*this).Shown().Bytes(); }
PaperPoint Balloon::Position() const { return OnPaper(ModelOf(*this).Where(), ScaleAround(*this)); }
PaperPoint Balloon::LeaderEnd() const {
    return OnPaper(Living<host::Leader>(ModelOf(*this).FirstLeader()).End(), ScaleAround(*this));
}
void Balloon::Link(const TevBaseUnknown_var& parameter) const {
    ModelOf(*this).Link(Living<host::Parameter>(parameter));
}
void Balloon::Delete() const { ModelOf(*this).Delete(); }

std::string View::Name() const { return Living<host::Feature>(Object()).GetAlias().Bytes(); }

PaperPoint View::Position() const {
    const auto* view = host::As<host::View>(Object());
    // The origin of a view is measured on paper already, hence the factor 1. An object that is no
    // host::View, such as the holder of an annotation drawing, gets a default point.
    return view ? OnPaper(view->Origin(), 1) : PaperPoint();
}

double View::Scale() const {
    const auto* view = host::As<host::View>(Object());
    // With 1 for anything but a host::View, OnPaper and InView leave the numbers unchanged there.
    return view ? view->Scale() : 1;
}

std::vector<Table> View::Tables() const { return Handles<Table>(ElementsOf(*this).ChildrenOf<host::Table>()); }
std::vector<Balloon> View::Balloons() const {
    return Handles<Balloon>(ElementsOf(*this).ChildrenOf<host::Balloon>());
}

Table View::AddTable(const std::vector<std::vector<std::string>>& rows, PaperPoint position) const {
    // This also keeps rowCount below from being zero, by which the number of texts is divided.
    if (rows.empty() || rows.front().empty()) throw TevError("A table needs a cell");
    TevListValTevUnicodeString texts;
    for (const auto& row : rows) {
        if (row.size() != rows.front().size()) throw TevError("The rows of a table are all of one length");
        texts.Append(TextList(row));
    }
    const auto rowCount = static_cast<int>(rows.size());
    // The cells lie row after row in one list, and the column count is worked out from it: 2 rows
    // of 3 cells are 6 texts, and 6 / 2 gives 3 columns. That holds only because all rows were
    // found to be of one length.
    return Table(
        Handle(ElementsOf(*this).AddTable(InView(position, Scale()), rowCount, texts.Size() / rowCount, texts)));
}

Balloon View::AddBalloon(const TevBaseUnknown_var& link, const std::string& text, PaperPoint position,
                         PaperPoint leaderEnd) const {
    host::Balloon& balloon =
        ElementsOf(*this).AddBalloon(InView(position, Scale()), InView(leaderEnd, Scale()), text);
    if (link) balloon.AttachTo(link);
    return Balloon(Handle(balloon));
}

std::string Sheet::Name() const { return ModelOf(*this).GetAlias().Bytes(); }
PaperSize Sheet::Size() const { return ModelOf(*this).Size(); }
std::vector<View> Sheet::Views() const { return Handles<View>(ModelOf(*this).ChildrenOf<host::View>()); }
View Sheet::MainView() const { return View(Handle(Living<host::View>(ModelOf(*this).GetMainView()))); }

View Sheet::AddView(const std::string& name, PaperPoint position, double scale) const {
    // A view is placed on the sheet in paper lengths, so its own scale does not enter into the
    // position.
    return View(Handle(ModelOf(*this).AddView(name, InView(position, 1), scale)));
}

// The temporary reference to the new document lives until the other constructor is done, and by
// then the Document base holds the document itself.
Drawing::Drawing(Kind kind) : Drawing(kind, AddMainContainer(host::Make<host::DrawingDocument>())) {}

Drawing::Drawing(Kind kind, const TevIContainer_var& mainContainer) : Document(mainContainer) {
    auto& container = Living<host::Container>(Container());
    // An annotation view is the holder itself and gets no sheet, whereas the other kinds start
    // with one. In each branch holder_ is set first, since AddStyle and AddSheet work on it.
    if (kind == Kind::AnnotationView) {
        holder_ = Handle(host::AnnotationView::AddTo(container));
        AddStyle(BomStyle{.columns = {{"ItemNumber", "Item"}, {"Quantity", "Quantity"}, {"V_Name", "Title", 110}}});
    } else {
        holder_ = Handle(kind == Kind::Layout ? container.Add<host::Drawing>("Layout2DL", "View2DL")
                                              : container.Add<host::Drawing>("DrwDrawing", "View"));
        AddSheet("Sheet 1");
    }
    AddStyle(TableStyle());
}

View Drawing::MainView() const {
    const auto* drawing = host::As<host::Drawing>(holder_);
    // A host::Drawing answers with the main view of its current sheet; an annotation view is its
    // own main view.
    return drawing ? Sheet(drawing->CurrentSheet()).MainView() : View(holder_);
}

std::vector<Sheet> Drawing::Sheets() const {
    return Handles<Sheet>(Living<host::Feature>(holder_).ChildrenOf<host::Sheet>());
}

Sheet Drawing::AddSheet(const std::string& name, PaperSize size, bool details) const {
    return Sheet(Handle(Living<host::Drawing>(holder_).AddSheet(name, size, details)));
}

std::vector<Table> Drawing::Tables() const {
    // Without sheets the loop below would find nothing, so the tables are taken from the holder's
    // own view.
    if (host::As<host::AnnotationView>(holder_)) return MainView().Tables();
    std::vector<Table> tables;
    for (const Sheet& sheet : Sheets()) {
        for (const View& view : sheet.Views()) std::ranges::move(view.Tables(), std::back_inserter(tables));
    }
    return tables;
}

void Drawing::AddStyle(const BomStyle& style) const {
    Living<host::StandardOwner>(holder_).OwnStandard().Add(host::Make<host::Style>(style));
}

void Drawing::AddStyle(const TableStyle& style) const {
    Living<host::StandardOwner>(holder_).OwnStandard().Add(host::Make<host::Style>(style));
}

bool Drawing::IsUpToDate() const {
    // A drawing with nothing to update counts as up to date.
    return std::ranges::all_of(Observables(holder_), [](const auto& feature) { return feature->IsUpToDate(); });
}

bool Drawing::Update() const {
    bool succeeded = true;
    for (const auto& observable : Observables(holder_)) {
        auto& feature = Living<host::Feature>(observable);
        // What the observable says about itself is passed on to the feature's own state before the
        // update; one that is up to date keeps the state it has.
        if (!observable->IsUpToDate()) feature.SetUpToDate(false);
        // The update stands left of the && so that it runs even after an earlier one has failed.
        // The other way round, the first failure would skip all the features behind it.
        succeeded = SUCCEEDED(feature.Update(nullptr)) && succeeded;
    }
    return succeeded;
}

std::vector<TevBaseUnknown_var> Drawing::GatheredFeatures() const {
    const auto& document = Living<host::DrawingDocument>(Living<host::Feature>(holder_).GetOwnerDocument());
    std::vector<TevBaseUnknown_var> features;
    // Atoms that no longer live are left out.
    for (const auto& feature : document.Atoms().Living()) features.push_back(Handle(*feature));
    return features;
}

// While this exists, host::g_redraws points at its list. An inner one takes over from the outer
// one and gives it back at its end, so they must end in the reverse order of their making.
Redraws::Redraws() : previous_(std::exchange(host::g_redraws, &objects)) {}
Redraws::~Redraws() { host::g_redraws = previous_; }

}  // namespace scene

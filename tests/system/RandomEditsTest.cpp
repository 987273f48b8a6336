// A designer edits an assembly and a drafter its drawing, both at random. After each step the sheet must agree
// with the model. VELLUMARK_TEST_SEED picks another first seed, VELLUMARK_TEST_STORIES how many each test plays.
// VELLUMARK_TEST_SHRINK=1 plays a failing story again with steps left out, as long as it still fails, and prints
// the few steps that are left; any other value keeps only the stories whose failures contain that text.
#include <gtest/gtest-spi.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <unordered_map>

#include "TevIBalloonsRep.h"
#include "TevIDftGenBalloonsFactory.h"
#include "TevIReport.h"
#include "drafting/TevGenBOM.h"
#include "scene/GeneratedViews.h"
#include "support/BomTest.h"
#include "support/SplitTable.h"
#include "system/Model.h"

using namespace testing;
using model::Deleted;
using model::Line;
using model::Occurrence;
using model::Placement;
using std::to_string;

namespace {

constexpr int kTests = 8;
constexpr int kStoriesPerTest = 8;
constexpr int kStepsPerStory = 100;

// Few references, so that they collide. A product holds only later ones, which rules out cycles.
constexpr int kLastAssembly = 4;
constexpr int kHose = 6;
constexpr int kBentHose = 7;
constexpr int kLastRealProduct = 7;
constexpr int kLastProduct = 9;
const std::vector<std::string> kNames = {"Machine", "Drive", "Frame",     "Kit",    "Bracket",
                                         "Bolt",    "Hose",  "Bent hose", "Grease", "Paint"};

const std::vector<std::string> kColumnIds = {"ItemNumber",    "V_Name",   "Quantity",
                                             "V_description", "Material", "V_YorlBallooningInfo"};
const std::vector<std::string> kNoValueSymbols = {"-", "n/a"};

int FromEnvironment(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : fallback;
}

/// The failures of the story being shrunk, which the test does not see.
const TestPartResultArray* shrinking = nullptr;

bool Failing() { return shrinking ? shrinking->size() > 0 : Test::HasFailure(); }

/// The same numbers on every platform, which the standard distributions do not promise. It keeps the numbers that
/// each move of a story draws, so that the story can be played again with moves left out: each move then draws
/// its own numbers again while they last, and fresh ones after.
class Dice {
public:
    enum class Kind { Setup, Instance, Style, Step };
    struct Move {
        Kind kind = Kind::Setup;
        std::vector<std::uint32_t> numbers;
    };

    explicit Dice(int seed) : engine_(seed) {}
    explicit Dice(std::vector<Move> replay) : moves_(std::move(replay)), replaying_(true) {}

    int Between(int low, int high) { return low + static_cast<int>(Draw() % (high - low + 1)); }
    bool OneIn(int count) { return Between(1, count) == 1; }
    auto& Pick(auto& list) { return list[Between(0, static_cast<int>(list.size()) - 1)]; }

    /// Starts a move of that kind if `more`, or in a replay if the next move left is of that kind.
    bool Next(Kind kind, bool more = true) {
        if (!replaying_) {
            if (more) moves_.push_back({.kind = kind, .numbers = {}});
            return more;
        }
        if (played_ + 1 >= moves_.size() || moves_[played_ + 1].kind != kind) return false;
        ++played_;
        drawn_ = 0;
        return true;
    }

    const std::vector<Move>& Moves() const { return moves_; }

private:
    std::uint32_t Draw() {
        if (!replaying_) return moves_.back().numbers.emplace_back(engine_());
        const auto& numbers = moves_[played_].numbers;
        return drawn_ < numbers.size() ? numbers[drawn_++] : engine_();
    }

    std::mt19937 engine_;
    std::vector<Move> moves_{{}};
    bool replaying_ = false;
    std::size_t played_ = 0, drawn_ = 0;
};

/// One table as it reads on the sheet. All that the drafter writes starts with "note".
struct ShownTable {
    ShownTable(const Bom& bom, int number) : table(bom.Table(number)), reportTable(bom.ReportTables()[number - 1]) {
        reportTable->GetRowIDs(ids);
        titleRow = ids.Locate(-1);
        for (int column = 1; column <= table.ColumnCount(); ++column) {
            (table.Text(titleRow, column).starts_with("note") ? usersColumns : columns).push_back(column);
        }
    }

    scene::Table table;
    TevIReportTable_var reportTable;
    TevRawCollint ids;
    int titleRow = 0;
    std::vector<int> columns, usersColumns;
};

/// One seed's run of steps. Each step acts on the real thing and on the model alike.
class Story {
public:
    Story(int seed, scene::Diagnostics& diagnostics) : dice_(seed), failedChecks_(diagnostics.errors) {
        Log("Seed " + to_string(seed));
    }
    Story(std::vector<Dice::Move> moves, scene::Diagnostics& diagnostics)
        : dice_(std::move(moves)), failedChecks_(diagnostics.errors) {}

    const std::string& Steps() const { return log_; }
    const std::vector<Dice::Move>& Moves() const { return dice_.Moves(); }

    void Play() {
        ownValues_ = dice_.OneIn(2);
        if (ownValues_) Log("Balloons per instance show their own values");
        MakeAssembly();
        InsertBom();
        for (int step = 0; !Failing() && dice_.Next(Dice::Kind::Step, step < kStepsPerStory); ++step) {
            TakeStep();
            if (changedSheet_) CheckSheet();
            EXPECT_THAT(std::exchange(failedChecks_, {}), IsEmpty());
        }
    }

private:
    void TakeStep() {
        struct Step {
            int weight;
            void (Story::*take)();
        };
        static constexpr Step kSteps[] = {
            {9, &Story::AddInstance},     {8, &Story::RemoveInstance},   {6, &Story::ReplaceInstance},
            {4, &Story::ReplaceProduct},  {4, &Story::ToggleExcluded},   {3, &Story::TogglePhantom},
            {4, &Story::ChangeValue},     {4, &Story::ChangeInstance},   {15, &Story::UpdateDrawing},
            {6, &Story::ChangeOption},    {3, &Story::ApplyStyle},       {4, &Story::ChangeColumns},
            {3, &Story::InsertBlankLine}, {5, &Story::MoveLine},         {3, &Story::TakeLineOut},
            {2, &Story::AddUsersRow},     {2, &Story::AddUsersColumn},   {2, &Story::WriteNote},
            {4, &Story::Split},           {5, &Story::GenerateBalloons}, {2, &Story::PlaceBalloon},
            {2, &Story::Reopen}};
        int roll = dice_.Between(1, 100);  // The sum of the weights.
        const Step* step = kSteps;
        while ((roll -= step->weight) > 0) ++step;
        changedSheet_ = false;
        (this->*step->take)();
    }

    void Log(const std::string& step) { log_ += step + '\n'; }
    std::string Fresh(const std::string& stem) { return stem + to_string(++serial_); }

    // The designer's steps

    struct Slot {
        int assembly;
        Placement* placement;
    };

    void MakeAssembly() {
        for (const std::string& name : kNames) {
            const bool fake = std::ssize(tree_) > kLastRealProduct;
            tree_.push_back({.name = name, .fake = fake});
            products_.push_back(fake ? FakePart(name) : Part(name));
        }
        tree_[kBentHose].undeformed = kHose;
        products_[kBentHose].SetDeformabilityTarget(products_[kHose]);
        for (int count = dice_.Between(0, 20); dice_.Next(Dice::Kind::Instance, count-- > 0);) AddInstance();
    }

    /// Nothing when the assembly that it picks has no instance of a product up to `lastProduct`.
    std::optional<Slot> PickSlot(int lastProduct) {
        const int assembly = PickAssembly();
        auto& children = tree_[assembly].children;
        if (children.empty()) return std::nullopt;
        Placement& placement = dice_.Pick(children);
        return placement.product <= lastProduct ? std::optional(Slot{assembly, &placement}) : std::nullopt;
    }

    int PickAssembly() { return dice_.OneIn(3) ? model::kRoot : dice_.Between(0, kLastAssembly); }

    static std::string Describe(const Slot& slot) {
        return kNames[slot.placement->product] + " #" + to_string(slot.placement->id) + " in " +
               kNames[slot.assembly];
    }

    /// The occurrences below a placement end when it is replaced; its own only when it is removed.
    void EndOccurrences(int placement, bool itsOwnToo) {
        const auto isGone = [=](const Occurrence& path) {
            return std::ranges::count(path, placement) > 0 && (itsOwnToo || path.back() != placement);
        };
        model_.Forget(isGone);
        for (auto& placed : balloons_) {
            placed.shown.gone |= isGone(placed.shown.occurrence);
            if (placed.asGenerated) placed.asGenerated->gone = placed.shown.gone;
        }
    }

    /// Whether an edit since the last update may change the line that a balloon generated on the occurrence
    /// takes, which the lines of the last update tell otherwise: an edit of a placement on its way, or of what its
    /// own product holds or whether it is a phantom.
    bool Touched(const Occurrence& occurrence) const {
        const int own = occurrence.empty() ? model::kRoot : model::PlacementAt(tree_, occurrence).product;
        return std::ranges::any_of(occurrence, [this](int id) { return edits_.placements.contains(id); }) ||
               edits_.contents.contains(own) || edits_.phantoms.contains(own);
    }

    void AddInstance() {
        const int assembly = PickAssembly();
        const int product = dice_.Between(assembly + 1, kLastProduct);
        Placement& placement = tree_[assembly].children.emplace_back(Placement{++serial_, product});
        edits_.contents.insert(assembly);
        Log("Add " + Describe({assembly, &placement}));
        instances_.emplace(placement.id, products_[assembly].Add(products_[product]));
    }

    void RemoveInstance() {
        const auto slot = PickSlot(kLastProduct);
        if (!slot) return;
        Log("Remove " + Describe(*slot));
        const int id = slot->placement->id;
        edits_.contents.insert(slot->assembly);
        instances_.at(id).Remove();
        std::erase_if(tree_[slot->assembly].children, [id](const Placement& child) { return child.id == id; });
        EndOccurrences(id, true);
    }

    void Replace(const Slot& slot, int product) {
        if (product == slot.placement->product) return;
        Log("Replace " + Describe(slot) + " by " + kNames[product]);
        edits_.placements.insert(slot.placement->id);
        edits_.contents.insert(slot.assembly);
        instances_.at(slot.placement->id).Replace(products_[product]);
        slot.placement->product = product;
        EndOccurrences(slot.placement->id, false);
    }

    void ReplaceInstance() {
        if (const auto slot = PickSlot(kLastRealProduct)) {
            Replace(*slot, dice_.Between(slot->assembly + 1, kLastRealProduct));
        }
    }

    void ReplaceProduct() {
        const int former = dice_.Between(1, kLastRealProduct);
        const int product = dice_.Between(1, kLastRealProduct);
        for (int assembly = 0; assembly < product; ++assembly) {
            for (Placement& child : tree_[assembly].children) {
                if (child.product == former) Replace({assembly, &child}, product);
            }
        }
    }

    void ToggleExcluded() {
        const auto slot = PickSlot(kLastRealProduct);
        if (!slot) return;
        bool& excluded = slot->placement->excluded;
        excluded = !excluded;
        edits_.placements.insert(slot->placement->id);
        edits_.contents.insert(slot->assembly);
        Log((excluded ? "Exclude " : "Include ") + Describe(*slot));
        instances_.at(slot->placement->id).Exclude(excluded);
    }

    void TogglePhantom() {
        const int product = dice_.Between(1, kHose - 1);
        bool& phantom = tree_[product].phantom;
        phantom = !phantom;
        edits_.phantoms.insert(product);
        Log(kNames[product] + (phantom ? " becomes a phantom" : " is no phantom any more"));
        const bool byFlag = dice_.OneIn(2);
        products_[product].SetPhantom(phantom && byFlag).SetManufacturable(!phantom || byFlag);
    }

    void ChangeValue() {
        const int product = dice_.Between(0, kLastProduct);
        const std::string value = Fresh("v");
        if (tree_[product].fake || dice_.OneIn(2)) {
            Log("Describe " + kNames[product] + " as " + value);
            products_[product].Set("V_description", tree_[product].description = value);
        } else {
            Log("Make " + kNames[product] + " of " + value);
            products_[product].SetMaterial(scene::Material(tree_[product].material = value));
        }
    }

    void ChangeInstance() {
        const auto slot = PickSlot(kLastProduct);
        if (!slot) return;
        Placement& placement = *slot->placement;
        if (tree_[placement.product].fake) {
            instances_.at(placement.id).SetQuantity(placement.quantity = dice_.Between(1, 12) / 4.0);
            Log("Quantity " + to_string(placement.quantity) + " of " + Describe(*slot));
        } else {
            instances_.at(placement.id).Set("V_YorlBallooningInfo", placement.mark = Fresh("m"));
            Log("Mark " + placement.mark + " on " + Describe(*slot));
        }
    }

    // The drafter's steps that update the bill of material

    TevIDftGenBOM_var Program() const { return bom_->Object(); }

    /// Adds a random style to the standard, makes it the model's, and answers its name.
    std::string AddStyle() {
        const auto yesOrNo = [this](bool& option) { return (option = dice_.OneIn(2)) ? "Yes" : "No"; };
        static const char* const kDeleted[] = {"Blank", "Remove", "Strike", "DoNotDisplay"};
        model::Options& options = model_.options;
        options.allLevels = !dice_.OneIn(3);
        options.letters = dice_.OneIn(4);
        options.deleted = Deleted{dice_.Between(0, 3)};

        scene::BomStyle style{.name = Fresh("Style")};
        style.With("Type", options.allLevels ? "AllLevels" : "TopLevel")
            .With("ItemNumberLabelType", options.letters ? "Letter" : "Number")
            .With("DeletedProducts", kDeleted[static_cast<int>(options.deleted)])
            .With("NoValueSymbol", options.noValue = dice_.Pick(kNoValueSymbols))
            .With("PhantomProducts", yesOrNo(options.phantoms))
            .With("FakeParts", yesOrNo(options.fakeParts))
            .With("DeformedComponentsVisibility", yesOrNo(options.deformed))
            .With("BOMInversion", yesOrNo(options.inverted));

        std::vector<model::Column> columns;
        for (int i = 0; i < std::ssize(kColumnIds); ++i) {
            if (i >= 3 && !dice_.OneIn(3)) continue;
            const int position = dice_.Between(0, i < 3 ? i : 3);
            columns.insert(columns.begin() + position, {kColumnIds[i], Fresh(kColumnIds[i])});
        }
        for (const auto& column : columns) style.columns.push_back({column.id, column.title});
        SetColumns(columns);

        Log(style.name + ' ' + PrintToString(style.options) + ' ' + PrintToString(Titles()));
        drawing_.AddStyle(style);
        return style.name;
    }

    /// What the drafter wrote into a column of the report goes with that column.
    void SetColumns(const std::vector<model::Column>& columns) {
        const auto count = [](const auto& list, const auto& id) {
            return std::ranges::count(list, id, &model::Column::id);
        };
        std::erase_if(rowNotes_, [&](const auto& note) {
            return count(columns, note.second) < count(model_.options.columns, note.second);
        });
        model_.options.columns = columns;
    }

    void InsertBom() {
        dice_.Next(Dice::Kind::Style);
        AddStyle();
        const double position[2] = {10, 200};
        TevIDftGenBOM_var made;
        ASSERT_EQ(TevIDftBOMCreationFactory_var(drawing_.Object())
                      ->CreateBOM(position, products_[model::kRoot].Reference(), made),
                  S_OK);
        bom_.emplace(made);
        FollowUpdate(S_OK);
        CheckSheet();
    }

    bool IsUpToDate() const { return TevIDrwUpdateObservable_var(bom_->Object())->IsUpToDate(); }

    /// The lines that the drafter took out come back at the next update, but that leaves nothing stale.
    void CheckOutOfDateIfStale() const {
        const auto rowsOf = [this](const model::Bom& bom) {
            std::vector<std::string> rows;
            for (const Line& line : bom.lines) {
                const bool isNew =
                    std::ranges::none_of(model_.lines, [&](const Line& old) { return old.id == line.id; });
                if (isNew && takenOut_.contains(line.product)) continue;
                rows.push_back(line.product < 0 ? "" : bom.Row(line));
            }
            return rows;
        };
        model::Bom updated = model_;
        updated.Update(tree_);
        EXPECT_FALSE(rowsOf(updated) != rowsOf(model_) && IsUpToDate()) << "a stale table reads as up to date";
        for (const PlacedBalloon& placed : balloons_) {
            std::set<std::string> texts = updated.MayShow(placed.shown, tree_);
            // Up to date is a value of its line, whichever of the two it shows.
            if (placed.asGenerated) texts = Either(texts, updated.MayShow(*placed.asGenerated, tree_));
            // A balloon of its instance's own value may show its line's value or its own till a build tells
            // its line's tracker which instances it holds: the rows need not change.
            if (!texts.empty()) {
                texts.merge(model_.OwnOrLines(placed.shown, tree_));
                texts.merge(updated.OwnOrLines(placed.shown, tree_));
            }
            EXPECT_FALSE(!texts.empty() && !texts.contains(placed.balloon.Text()) && IsUpToDate())
                << "the stale balloon of " << PrintToString(placed.shown.occurrence) << " showing "
                << placed.balloon.Text() << " in place of " << PrintToString(texts) << " reads as up to date";
        }
    }

    void FollowUpdate(HRESULT result) {
        EXPECT_EQ(result, S_OK);
        edits_ = {};
        const int surprises = model_.Update(tree_);
        takenOut_.clear();
        EXPECT_EQ(std::erase_if(failedChecks_,
                                [](const std::string& check) {
                                    return check.find("Unexpected situation") != std::string::npos;
                                }),
                  surprises);
        EXPECT_TRUE(IsUpToDate());
        changedSheet_ = true;
        // The build itself brings the generated balloons in line.
        CheckBalloons();
    }

    void UpdateDrawing() {
        Log("Update");
        CheckOutOfDateIfStale();
        // The host updates only what reads as out of date; a program updates regardless.
        const bool byHost = dice_.OneIn(2) && !IsUpToDate();
        FollowUpdate(byHost ? (drawing_.Update() ? S_OK : E_FAIL) : Program()->Update());
    }

    void ApplyStyle() {
        CheckOutOfDateIfStale();
        FollowUpdate(TevDftGenBOMServices::SetBOMStyle(Program(), AddStyle()));
    }

    void ChangeOption() {
        CheckOutOfDateIfStale();
        model::Options& options = model_.options;
        const auto toggle = [this](const std::string& name, bool& option) {
            option = !option;
            Log(name + (option ? " on" : " off"));
            return option;
        };
        switch (dice_.Between(1, 8)) {
            case 1:
                return FollowUpdate(Program()->SetPhantomProductsVisibility(toggle("Phantoms", options.phantoms)));
            case 2: return FollowUpdate(Program()->SetFakePartsVisibility(toggle("Fake parts", options.fakeParts)));
            case 3: return FollowUpdate(Program()->SetNumberingType(toggle("Letters", options.letters)));
            case 4: return FollowUpdate(Program()->SetInversion(toggle("Inversion", options.inverted)));
            case 5:
                model_.RemoveAllLines();
                return FollowUpdate(Program()->SetBOMType(toggle("All levels", options.allLevels)));
            case 6:
                Log("No value is " + (options.noValue = dice_.Pick(kNoValueSymbols)));
                return FollowUpdate(Program()->SetNoValueSymbol(options.noValue));
            default:
                const int mode = dice_.Between(1, 3);
                Log("Deleted-products mode " + to_string(mode));
                options.deleted = mode == 1 ? Deleted::Blank : Deleted{mode};
                return FollowUpdate(Program()->SetDeletedProductsMode(mode));
        }
    }

    void ChangeColumns() {
        CheckOutOfDateIfStale();
        auto columns = model_.options.columns;
        const int count = static_cast<int>(columns.size());
        const int position = dice_.Between(1, count);
        if (count > dice_.Between(1, 6)) {
            Log("Remove column " + to_string(position));
            columns.erase(columns.begin() + position - 1);
            SetColumns(columns);
            return FollowUpdate(Program()->RemoveReportedProperty(position));
        }
        const std::string id = dice_.Pick(kColumnIds);
        const std::string title = Fresh(id);
        Log("Add column " + title + " at " + to_string(position));
        columns.insert(columns.begin() + position - 1, {id, title});
        SetColumns(columns);
        FollowUpdate(Program()->AddReportedProperty(id, title, 20, position));
    }

    // The drafter's steps on the sheet

    /// The host's commands renumber after an edit of the lines that was accepted.
    void FollowEdit(bool possible, HRESULT result, int item, int mode, int last) {
        EXPECT_EQ(result, possible ? S_OK : E_INVALIDARG);
        if (possible) {
            EXPECT_EQ(bom_->Report()->UpdateItemNumbers(item, mode, last), S_OK);
        } else {
            EXPECT_THAT(std::exchange(failedChecks_, {}), SizeIs(1));
        }
        changedSheet_ = true;
    }

    int LineCount() const { return static_cast<int>(model_.lines.size()); }

    void InsertBlankLine() {
        const int item = dice_.Between(1, LineCount() + 1);
        Log("Blank line at " + to_string(item));
        FollowEdit(model_.InsertBlankLine(item), bom_->Report()->AddBlankLine(item), item, 1, 0);
    }

    void MoveLine() {
        if (model_.lines.empty()) return;
        const int from = dice_.Between(1, LineCount());
        const int to = dice_.Between(1, LineCount());
        if (from == to) return;
        Log("Move line " + to_string(from) + " to " + to_string(to));
        FollowEdit(model_.MoveLine(from, to), bom_->Report()->MoveAtPosition(from, to), std::min(from, to), 3,
                   std::max(from, to));
    }

    void TakeLineOut() {
        if (model_.lines.empty()) return;
        const Line& line = dice_.Pick(model_.lines);
        const int item = line.number;
        Log("Take line " + to_string(item) + " out");
        takenOut_.insert(line.product);
        EXPECT_EQ(bom_->Report()->RemoveLine(item, 1), S_OK);
        EXPECT_EQ(bom_->Report()->UpdateItemNumbers(item, 2, 0), S_OK);
        model_.RemoveLine(item);
        changedSheet_ = true;
    }

    int TableCount() const { return bom_->Report()->GetReportTables().Size(); }

    ShownTable PickTable() {
        const int number = dice_.Between(1, TableCount());
        Log("In table " + to_string(number) + ':');
        changedSheet_ = true;
        return {*bom_, number};
    }

    void AddUsersRow() {
        const ShownTable shown = PickTable();
        const int row = dice_.Between(1, shown.table.RowCount() + 1);
        const int column = dice_.Between(0, static_cast<int>(shown.columns.size()) - 1);
        const std::string note = Fresh("note");
        Log("  row " + to_string(row) + " with " + note + " under " + Titles()[column]);
        EXPECT_TRUE(shown.table.InsertRow(row));
        shown.table.Type(row, shown.columns[column], note);
        rowNotes_[note] = model_.options.columns[column].id;
        ++usersRows_;
    }

    void AddUsersColumn() {
        const ShownTable shown = PickTable();
        const int column = dice_.Between(1, shown.table.ColumnCount() + 1);
        const std::string title = Fresh("note");
        Log("  column " + to_string(column) + " titled " + title);
        EXPECT_TRUE(shown.table.InsertColumn(column));
        shown.table.Type(shown.titleRow, column, title);
        usersTitles_.insert(title);
        for (int row = 1; row <= shown.ids.Size(); ++row) {
            if (dice_.OneIn(2)) WriteNoteAt(shown, row, column);
        }
    }

    void WriteNote() {
        const ShownTable shown = PickTable();
        if (shown.usersColumns.empty()) return;
        const int row = dice_.Between(1, shown.table.RowCount());
        WriteNoteAt(shown, row, dice_.Pick(shown.usersColumns));
    }

    void WriteNoteAt(const ShownTable& shown, int row, int column) {
        if (!shown.table.Text(row, column).empty()) return;

        const std::string note = Fresh("note");
        Log("  " + note + " in row " + to_string(row) + ", column " + to_string(column));
        shown.table.Type(row, column, note);
        const auto line = std::ranges::find(model_.lines, shown.ids[row], &Line::number);
        if (line == model_.lines.end()) {
            rowNotes_[note] = "";
        } else {
            line->notes.insert(note);
        }
    }

    void Split() {
        const ShownTable shown = PickTable();
        const int item = shown.ids[dice_.Between(1, shown.ids.Size())];
        int first = 0;
        shown.reportTable->GetFirstReportItem(first);
        if (item <= first) return;
        Log("  split at item " + to_string(item));
        SplitTable(shown.reportTable, item);
    }

    void Reopen() {
        Log("Reopen");
        const bool wasUpToDate = IsUpToDate();
        drawing_.Reopen();
        EXPECT_EQ(IsUpToDate(), wasUpToDate);
        changedSheet_ = true;
    }

    // Balloons

    struct PlacedBalloon {
        scene::Balloon balloon;
        model::Balloon shown;
        /// As it was generated into a reused set of other settings: so it shows until its set's next update.
        std::optional<model::Balloon> asGenerated = {};
    };

    using Drawn = std::vector<std::pair<TevBaseUnknown_var, Occurrence>>;

    /// Draws the parts under an assembly in one row.
    void Draw(int assembly, const Occurrence& above, Drawn& drawn) {
        for (const Placement& child : tree_[assembly].children) {
            if (tree_[child.product].fake) continue;
            Occurrence occurrence = above;
            occurrence.push_back(child.id);
            const auto drawnBefore = drawn.size();
            Draw(child.product, occurrence, drawn);
            if (drawn.size() > drawnBefore) continue;

            std::vector<scene::Instance> path;
            for (const int id : occurrence) path.push_back(instances_.at(id));
            const auto link = products_[model::kRoot].Occurrence(path);
            view_.Show(link, {{scene::ViewPoint{30.0 * static_cast<double>(drawn.size()), 0}}});
            drawn.emplace_back(link, occurrence);
        }
    }

    Drawn DrawAll() {
        Drawn drawn;
        view_.Clear();
        Draw(model::kRoot, {}, drawn);
        return drawn;
    }

    /// The drafter may generate them on a drawing that is not up to date; they are then checked after the next
    /// update.
    void GenerateBalloons() {
        const auto& columns = model_.options.columns;
        const bool updateFirst = !dice_.OneIn(4);
        if (updateFirst) UpdateDrawing();
        const Drawn drawn = DrawAll();
        const std::unordered_map<TevBaseUnknown_var, Occurrence> occurrences(drawn.begin(), drawn.end());

        const int column = dice_.Between(1, static_cast<int>(columns.size()));
        const bool perProduct = dice_.OneIn(2), phantoms = dice_.OneIn(2), removeFirst = dice_.OneIn(2);
        const bool reuse = generated_ && dice_.OneIn(2);
        generated_ = true;
        Log("Balloons of " + columns[column - 1].title + (perProduct ? ", per product" : "") +
            (phantoms ? ", for phantoms" : "") + (removeFirst ? ", removing first" : "") +
            (reuse ? ", reusing" : "") + (updateFirst ? "" : ", before an update"));
        // The view's generator forgets the option when the drawing is reopened.
        if (ownValues_) TevIDftGenBalloonsFactory_var(view_.Object())->SetGenerationOption(1);
        TevListValTevBaseUnknown_var generated;
        EXPECT_EQ(
            TevIDftPublicGenBalloonsFactory_var(view_.Object())
                ->GenerateBalloons(bom_->Object(), perProduct, column, phantoms, removeFirst, reuse, generated),
            S_OK);

        std::erase_if(balloons_, [](const PlacedBalloon& placed) { return placed.balloon.IsDeleted(); });
        // A reused set is updated first, before the build that the drawing waits for.
        if (reuse && !updateFirst) {
            for (PlacedBalloon& placed : balloons_) {
                model_.Relinked(placed.shown, tree_, placed.balloon.Text());
                if (placed.asGenerated) model_.Relinked(*placed.asGenerated, tree_, placed.balloon.Text());
            }
        }
        const std::string& id = columns[column - 1].id;
        // A reused set is the view's latest, whatever it was made for; from its next update on, its balloons
        // show what it shows, as its own kind of balloons.
        const SetKind set = reuse ? LatestSet() : SetKind{id, perProduct, phantoms};
        const bool asAsked = set.column == id && set.perProduct == perProduct;
        const auto modelOf = [&](const scene::Balloon& balloon, const SetKind& kind) {
            const Occurrence& occurrence = occurrences.at(AnchorOf(balloon));
            model::Balloon shown{.occurrence = occurrence,
                                 .column = kind.column,
                                 .ownValue = ownValues_ && !kind.perProduct && kind.column != "ItemNumber",
                                 .forPhantoms = phantoms || set.phantoms,
                                 .generatedOn = model::ProductsAlong(tree_, occurrence)};
            if (!Touched(shown.occurrence)) model_.Follow(shown);
            return shown;
        };
        std::vector<PlacedBalloon> unlike;
        for (const auto& object : generated) {
            const scene::Balloon balloon(object);
            if (asAsked) {
                balloons_.push_back({balloon, modelOf(balloon, set)});
            } else {
                unlike.push_back({balloon, modelOf(balloon, set), modelOf(balloon, {id, perProduct, phantoms})});
            }
        }
        if (updateFirst) CheckBalloons();
        balloons_.insert(balloons_.end(), unlike.begin(), unlike.end());
    }

    struct SetKind {
        std::string column;
        bool perProduct = false;
        bool phantoms = false;
    };

    SetKind LatestSet() const {
        TevListIterator sets = TevIReport_var(bom_->Object())->GetListBalloonsRep();
        if (sets.Size() == 0) return {};
        sets.Last();
        const TevIBalloonsRep_var set = sets.CurrentItem();
        TevUnicodeString column;
        int perInstance = 0, phantoms = 0;
        EXPECT_EQ(set->GetAttrInBalloon(column), S_OK);
        EXPECT_EQ(set->GetNbBalloons(perInstance), S_OK);
        EXPECT_EQ(set->GetPhantomPrd(phantoms), S_OK);
        return {column.Bytes(), perInstance != 1, phantoms == 1};
    }

    /// On a part that a line lists, showing one of its values.
    void PlaceBalloon() {
        UpdateDrawing();
        Drawn drawn = DrawAll();
        std::erase_if(drawn, [this](const auto& each) {
            const Line* line = model_.Tracking(each.second).first;
            return !line || line->product < 0;
        });
        if (drawn.empty()) return;
        const auto& [link, occurrence] = dice_.Pick(drawn);
        const model::Column& column = dice_.Pick(model_.options.columns);
        Log("Balloon by hand on " + PrintToString(occurrence) + " showing " + column.title);

        TevListValTevUnicodeString ids{column.id};
        TevListValTevIKveParm_var parameters;
        EXPECT_EQ(bom_->Report()->GetPropertiesParms(link, ids, parameters, true), S_OK);
        const scene::Balloon balloon = view_.AddBalloon(link);
        for (const auto& parameter : parameters) balloon.Link(parameter);

        model::Balloon shown{.occurrence = occurrence, .column = column.id, .placedByHand = true};
        model_.Follow(shown);
        balloons_.push_back({balloon, shown});
        CheckBalloons();
    }

    /// What a balloon that shows one of two kinds of text may show; empty when either is not told.
    static std::set<std::string> Either(std::set<std::string> texts, std::set<std::string> others) {
        if (texts.empty() || others.empty()) return {};
        texts.merge(others);
        return texts;
    }

    /// A build relinks a balloon to what its set shows only through a line that it finds for the balloon's
    /// instance. While it finds none, a balloon of a line that lost its product, or of one that the model does not
    /// know, keeps the value that it was generated with, which may be another column's than its set's.
    bool KeepsItsGeneratedText(const model::Balloon& generated) const {
        const auto line = std::ranges::find(model_.lines, generated.line,
                                            [](const Line& each) { return std::optional(each.id); });
        const bool lineWithoutProduct = line == model_.lines.end() ? !generated.line : line->product < 0;
        return !generated.gone && lineWithoutProduct && !model_.Tracking(generated.occurrence).first;
    }

    /// A balloon that never had a line, as one of a phantom, shows no number of another product. Its own line
    /// that lost its product keeps its number, and no other product's; one placed by hand stays within its line
    /// whatever that line lists by now. A set updated on edited products relinks its balloons to their products'
    /// lines unseen, so a line that lost one of the balloon's products is its own too; so is one that lost what
    /// its occurrence held when it was generated, before an update, from that line.
    void CheckNoOthersNumber(const model::Balloon& shown, const std::string& text) const {
        if (shown.column != "ItemNumber") return;
        const std::set<int> products = model::ProductsAlong(tree_, shown.occurrence);
        const auto isOthers = [&](const Line& line) {
            const bool lostOwn = line.product < 0 && (products.contains(line.lostProduct) ||
                                                      shown.generatedOn.contains(line.lostProduct));
            const bool own = lostOwn || (shown.line == line.id && (line.product < 0 || shown.placedByHand));
            return !own && !products.contains(line.product) && text == model_.Label(line.number);
        };
        EXPECT_TRUE(std::ranges::none_of(model_.lines, isOthers)) << text << " is the number of another product";
    }

    void CheckBalloons() {
        for (PlacedBalloon& placed : balloons_) {
            const model::Balloon& shown = placed.shown;
            SCOPED_TRACE("the balloon of " + PrintToString(shown.occurrence) + " showing " + shown.column +
                         (shown.placedByHand ? ", placed by hand" : "") + (shown.gone ? ", gone" : "") +
                         (shown.line ? ", last of line " + to_string(*shown.line) : ""));
            const std::string text = placed.balloon.Text();
            const bool keptAsGenerated = placed.asGenerated && KeepsItsGeneratedText(*placed.asGenerated);
            const model::Balloon& checked = keptAsGenerated ? *placed.asGenerated : placed.shown;
            std::set<std::string> texts = model_.MayShow(checked, tree_);
            if (keptAsGenerated) texts = Either(texts, model_.MayShow(placed.shown, tree_));
            if (texts.empty()) {
                CheckNoOthersNumber(checked, text);
            } else {
                EXPECT_THAT(texts, Contains(text));
            }
            model_.Follow(placed.shown, tree_, text);
            if (keptAsGenerated) {
                model_.Follow(*placed.asGenerated, tree_, text);
            } else {
                placed.asGenerated.reset();
            }
        }
        // A generated balloon whose column left cannot follow its instance to another line, which lacks that
        // column: its set reports that once, and it shows that it is lost.
        const auto cannotFollow = std::ranges::count_if(balloons_, [](const PlacedBalloon& placed) {
            return placed.shown.columnLeft && !placed.shown.placedByHand && placed.shown.column != "ItemNumber";
        });
        EXPECT_LE(std::erase_if(
                      failedChecks_,
                      [](const std::string& check) { return check.find("base/Items.cpp") != std::string::npos; }),
                  cannotFollow);
        // No update reaches a generated balloon that is lost. One placed by hand shows its part's line again
        // once a line tracks it.
        std::erase_if(balloons_, [](const PlacedBalloon& placed) {
            return !placed.shown.placedByHand && placed.balloon.Text() == "?";
        });
    }

    // What the sheet must show

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& column : model_.options.columns) titles.push_back(column.title);
        return titles;
    }

    /// What the tables hold besides the values of the lines.
    struct Findings {
        std::vector<int> items;
        int covered = 0;
        int usersRows = 0;
        std::map<std::string, std::string> rowNotes;
        std::set<std::string> usersTitles;
    };

    void CheckSheet() const {
        Findings found;
        for (int number = 1; number <= TableCount(); ++number) CheckTable({*bom_, number}, found);

        std::vector<int> items;
        for (const Line& line : model_.lines) items.push_back(line.number);
        EXPECT_EQ(found.items, items);
        EXPECT_EQ(found.usersRows, usersRows_);
        EXPECT_TRUE(std::ranges::includes(found.rowNotes, rowNotes_)) << "left: " << PrintToString(found.rowNotes);
        EXPECT_EQ(found.usersTitles, usersTitles_);
        if (!Failing()) return;
        for (const auto& table : drawing_.Tables())
            ADD_FAILURE() << "A table shows " << PrintToString(table.Rows());
    }

    void CheckTable(const ShownTable& shown, Findings& found) const {
        std::vector<std::string> titles;
        for (const int column : shown.columns) titles.push_back(shown.table.Text(shown.titleRow, column));
        ASSERT_EQ(titles, Titles());
        ASSERT_EQ(shown.ids.Size(), shown.table.RowCount());
        for (const int column : shown.usersColumns)
            found.usersTitles.insert(shown.table.Text(shown.titleRow, column));

        int first = 0, last = 0;
        shown.reportTable->GetFirstReportItem(first);
        shown.reportTable->GetLastReportItem(last);
        EXPECT_TRUE(last == 0 || first == std::exchange(found.covered, last) + 1)
            << "the ranges must follow one another";

        const bool inverted = model_.options.inverted;
        for (int position = 1; position <= shown.ids.Size(); ++position) {
            const int row = inverted ? shown.ids.Size() + 1 - position : position;
            const int item = shown.ids[row];
            if (item == 0) ReadUsersRow(shown, row, found);
            if (item <= 0) continue;
            found.items.push_back(item);
            EXPECT_TRUE(first <= item && item <= last) << "item " << item << " is outside its table's range";
            EXPECT_EQ(row < shown.titleRow, inverted);
            const auto line = std::ranges::find(model_.lines, item, &Line::number);
            if (line != model_.lines.end()) CheckRow(shown, row, *line);
        }
    }

    void ReadUsersRow(const ShownTable& shown, int row, Findings& found) const {
        ++found.usersRows;
        for (const int column : shown.usersColumns) found.rowNotes[shown.table.Text(row, column)] = "";
        auto reported = model_.options.columns.begin();
        for (const int column : shown.columns) found.rowNotes[shown.table.Text(row, column)] = reported++->id;
    }

    void CheckRow(const ShownTable& shown, int row, const Line& line) const {
        std::multiset<std::string> notes;
        for (const int column : shown.usersColumns) notes.insert(shown.table.Text(row, column));
        notes.erase("");
        EXPECT_EQ(notes, line.notes) << "beside item " << line.number;

        std::string cells;
        auto reported = model_.options.columns.begin();
        for (const int column : shown.columns) {
            const std::string text = shown.table.Text(row, column);
            cells += text + '|';
            EXPECT_TRUE(line.product >= 0 || MayShowWithoutProduct(line, reported++->id, text))
                << "item " << line.number << " has no product, but shows " << text;
            // A line that was struck through stays so when it turns blank.
            EXPECT_TRUE(line.kind == Line::Kind::Blanked ||
                        shown.table.IsStruck(row, column) == (line.kind == Line::Kind::Struck))
                << "the strike-through of item " << line.number << " in column " << column;
        }
        EXPECT_EQ(cells, line.product >= 0 ? model_.Row(line) : cells);
    }

    /// Such a line is not brought up to date: it may lack a newer column, or keep an older symbol. The one of a
    /// single part's table has the quantity 1.
    bool MayShowWithoutProduct(const Line& line, const std::string& id, const std::string& text) const {
        if (std::ranges::count(kNoValueSymbols, text) > 0 || (id == "Quantity" && text == "1")) return true;
        if (id == "ItemNumber") return text == model_.Label(line.number);
        return line.values.contains(id) && text == line.values.at(id);
    }

    Dice dice_;
    std::vector<std::string>& failedChecks_;
    std::string log_;
    int serial_ = 0;
    bool changedSheet_ = false;
    /// What the designer changed since the last update.
    struct Edits {
        std::set<int> placements;  ///< Replaced, excluded or included.
        std::set<int> contents;    ///< The products that gained or lost an instance, or one's exclusion.
        std::set<int> phantoms;    ///< The products that became phantoms or stopped being ones.
    } edits_;

    model::Tree tree_;
    model::Bom model_{std::getenv("DFT_OLD_BOM") != nullptr};
    int usersRows_ = 0;
    std::map<std::string, std::string> rowNotes_;  ///< The texts of the user's rows, with their column's id.
    std::set<std::string> usersTitles_;

    std::vector<scene::Product> products_;
    std::map<int, scene::Instance> instances_;
    scene::Drawing drawing_;
    scene::GeneratedView view_{drawing_.Sheets().front().AddView("Front")};
    std::optional<Bom> bom_;
    std::vector<PlacedBalloon> balloons_;
    bool ownValues_ = false;
    bool generated_ = false;
    std::set<int> takenOut_;  ///< The products whose lines the drafter took out since the last update.
};

class RandomEdits : public LibraryTest, public WithParamInterface<int> {
protected:
    /// What the story of these moves fails with, when it fails; its steps go to `steps`.
    std::string Failures(const std::vector<Dice::Move>& moves, std::string& steps) {
        TestPartResultArray failures;
        {
            const ScopedFakeTestPartResultReporter reporter(
                ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            shrinking = &failures;
            Story story(moves, diagnostics);
            EXPECT_NO_THROW(story.Play());
            steps = story.Steps();
            shrinking = nullptr;
        }
        TakeFailedChecks();
        std::string text;
        for (int i = 0; i < failures.size(); ++i)
            text += failures.GetTestPartResult(i).message() + std::string("\n");
        return text;
    }

    /// Leaves out runs of moves, halving their length down to single moves, while the story still fails.
    std::string Shrink(std::vector<Dice::Move> moves, const std::string& wanted) {
        std::string steps;
        const auto isDroppable = [](const Dice::Move& move) {
            return move.kind == Dice::Kind::Instance || move.kind == Dice::Kind::Step;
        };
        const auto fails = [&](const std::vector<Dice::Move>& fewer) {
            const std::string failures = Failures(fewer, steps);
            return !failures.empty() && (wanted == "1" || failures.find(wanted) != std::string::npos);
        };
        for (std::size_t length = moves.size() / 2; length > 0;) {
            bool left = false;
            for (std::size_t first = 0; first < moves.size();) {
                auto fewer = moves;
                const auto begin = fewer.begin() + static_cast<std::ptrdiff_t>(first);
                const auto end =
                    fewer.begin() + static_cast<std::ptrdiff_t>(std::min(first + length, moves.size()));
                fewer.erase(std::remove_if(begin, end, isDroppable), end);
                if (fewer.size() < moves.size() && fails(fewer)) {
                    moves = std::move(fewer);
                    left = true;
                } else {
                    first += length;
                }
            }
            if (length > 1) {
                length /= 2;
            } else if (!left) {
                break;
            }
        }
        const std::string failures = Failures(moves, steps);
        return failures + "Shrunk to:\n" + steps;
    }
};

TEST_P(RandomEdits, AgreeWithTheModel) {
    const int firstSeed = FromEnvironment("VELLUMARK_TEST_SEED", 1) + GetParam();
    const char* shrink = std::getenv("VELLUMARK_TEST_SHRINK");
    for (int played = 0; played < FromEnvironment("VELLUMARK_TEST_STORIES", kStoriesPerTest) && !HasFailure();
         ++played) {
        Story story(firstSeed + played * kTests, diagnostics);
        EXPECT_NO_THROW(story.Play());
        EXPECT_FALSE(HasFailure()) << story.Steps();
        if (HasFailure() && shrink) ADD_FAILURE() << Shrink(story.Moves(), shrink);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, Range(0, kTests));

}  // namespace

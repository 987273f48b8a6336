// Counts the products of a tree, and applies the rules of numbering to them.
#include "system/Model.h"

#include <algorithm>
#include <sstream>

namespace model {
namespace {

class Counter {
public:
    Counter(const Tree& tree, const Options& options) : tree_(tree), options_(options) {}

    std::vector<Listed> Count() {
        if (options_.fakeParts) CountFakeParts(kRoot);
        if (listed_.empty() && RealChildren(kRoot).empty()) Add({.id = 0, .product = kRoot}, {});
        CountProducts(kRoot, {});
        return listed_;
    }

private:
    std::vector<Placement> RealChildren(int product) const {
        auto children = tree_[product].children;
        std::erase_if(children, [this](const Placement& child) { return tree_[child.product].fake; });
        return children;
    }

    void Add(const Placement& placement, const Occurrence& occurrence) {
        const int product =
            options_.deformed ? placement.product : tree_[placement.product].undeformed.value_or(placement.product);
        auto entry = std::ranges::find(listed_, product, &Listed::product);
        if (entry == listed_.end()) entry = listed_.insert(entry, {product});
        entry->occurrences.push_back(occurrence);
        entry->placements.push_back(placement);
    }

    void CountProducts(int assembly, const Occurrence& above) {
        for (const Placement& child : RealChildren(assembly)) {
            if (child.excluded) continue;
            const Product& product = tree_[child.product];
            const auto inside = RealChildren(child.product);
            const bool hidden = product.phantom && !options_.phantoms;
            const bool opened = options_.allLevels && !std::ranges::all_of(inside, &Placement::excluded);
            const bool onlyHoldsFakeParts = options_.allLevels && options_.fakeParts && !product.phantom &&
                                            inside.empty() && !product.children.empty();
            Occurrence occurrence = above;
            occurrence.push_back(child.id);

            if (hidden || opened) {
                CountProducts(child.product, occurrence);
            } else if (!onlyHoldsFakeParts) {
                Add(child, occurrence);
            }
        }
    }

    /// What is ordered for an assembly: the contents of a phantom count as its own.
    void Unpack(int assembly, std::vector<Placement>& parts, std::vector<Placement>& fakes) const {
        for (const Placement& child : tree_[assembly].children) {
            if (tree_[child.product].fake) fakes.push_back(child);
        }
        for (const Placement& child : RealChildren(assembly)) {
            if (child.excluded) continue;
            tree_[child.product].phantom ? Unpack(child.product, parts, fakes) : parts.push_back(child);
        }
    }

    void CountFakeParts(int assembly) {
        std::vector<Placement> parts, fakes;
        Unpack(assembly, parts, fakes);
        if (options_.allLevels) {
            for (const Placement& part : parts) CountFakeParts(part.product);
        }
        for (const Placement& fake : fakes) Add(fake, {fake.id});
    }

    const Tree& tree_;
    const Options& options_;
    std::vector<Listed> listed_;
};

const Listed* Find(const std::vector<Listed>& listed, int product) {
    const auto found = std::ranges::find(listed, product, &Listed::product);
    return found == listed.end() ? nullptr : &*found;
}

/// The product that has exactly the instances that are left of a line; else null.
const Listed* SuccessorOf(const Line& line, const std::vector<Listed>& listed) {
    const auto found = std::ranges::find_if(listed, [&line](const Listed& entry) {
        return std::set(entry.occurrences.begin(), entry.occurrences.end()) == line.occurrences;
    });
    return found == listed.end() ? nullptr : &*found;
}

}  // namespace

const Placement& PlacementAt(const Tree& tree, const Occurrence& occurrence) {
    const Placement* placement = nullptr;
    for (int product = kRoot; const int id : occurrence) {
        placement = &*std::ranges::find(tree[product].children, id, &Placement::id);
        product = placement->product;
    }
    return *placement;
}

std::set<int> ProductsAlong(const Tree& tree, const Occurrence& occurrence) {
    std::set<int> products;
    for (int product = kRoot; const int id : occurrence) {
        const auto placement = std::ranges::find(tree[product].children, id, &Placement::id);
        if (placement == tree[product].children.end()) break;
        product = placement->product;
        products.insert({product, tree[product].undeformed.value_or(product)});
    }
    return products;
}

namespace {

std::string DistinctMarks(const std::vector<Placement>& placements) {
    std::set<std::string> seen;
    std::string marks;
    for (const Placement& placement : placements) {
        const std::string mark = placement.mark.empty() ? "-" : placement.mark;
        if (seen.insert(mark).second) marks += (marks.empty() ? "" : "; ") + mark;
    }
    return marks;
}

}  // namespace

std::vector<Listed> ListProducts(const Tree& tree, const Options& options) {
    return Counter(tree, options).Count();
}

int Bom::Update(const Tree& tree) {
    const std::vector<Listed> listed = ListProducts(tree, options);
    Inherit(listed);

    int surprises = 0;
    std::set<int> filled;
    for (int index = 0; index < std::ssize(lines); ++index) {
        Line& line = lines[index];
        if (line.kind == Line::Kind::UsersBlank) continue;
        if (const Listed* own = Find(listed, line.product)) {
            Fill(line, *own, tree);
            filled.insert(line.product);
            continue;
        }

        const Listed* successor = SuccessorOf(line, listed);
        surprises += successor && !filled.contains(successor->product);
        if (line.product >= 0) line.lostProduct = line.product;
        line.product = -1;
        line.occurrences.clear();
        line.kind = options.deleted == Deleted::Strike ? Line::Kind::Struck : Line::Kind::Blanked;
        if (line.kind == Line::Kind::Blanked) line.values.clear();
        if (options.deleted == Deleted::Remove || options.deleted == Deleted::Hide) Remove(index--);
    }

    if (options.deleted != Deleted::Hide) lastNumber_ = HighestNumber();
    for (const Listed& entry : listed) {
        if (!filled.contains(entry.product)) Fill(NewLine(lines.end(), {.number = ++lastNumber_}), entry, tree);
    }
    return surprises;
}

/// A newcomer takes the line of a product that has left: through any one of its instances or, where each
/// instance has its own tracker, through exactly the same instances.
void Bom::Inherit(const std::vector<Listed>& listed) {
    for (const Listed& newcomer : listed) {
        for (const Occurrence& occurrence : newcomer.occurrences) {
            for (Line& line : lines) {
                const bool vacant = !Find(listed, line.product) && line.occurrences.contains(occurrence);
                const bool fits = !trackerPerInstance_ || SuccessorOf(line, listed) == &newcomer;
                if (vacant && fits && !HasLine(newcomer.product)) line.product = newcomer.product;
            }
        }
    }
}

bool Bom::HasLine(int product) const { return std::ranges::count(lines, product, &Line::product) > 0; }

void Bom::Fill(Line& line, const Listed& listed, const Tree& tree) const {
    const Product& product = tree[listed.product];
    double quantity = 0;
    for (const Placement& placement : listed.placements) quantity += product.fake ? placement.quantity : 1;
    std::ostringstream quantityText;
    quantityText << quantity;

    line.product = listed.product;
    line.occurrences = {listed.occurrences.begin(), listed.occurrences.end()};
    line.values = {{"V_Name", product.name},
                   {"Quantity", quantityText.str()},
                   {"V_description", product.description.empty() ? options.noValue : product.description},
                   {"Material", product.material.empty() ? "-" : product.material},
                   {"V_YorlBallooningInfo", trackerPerInstance_ ? "-" : DistinctMarks(listed.placements)}};
}

void Bom::Remove(int index) {
    if (options.deleted != Deleted::Hide) {
        for (int later = index; later < std::ssize(lines); ++later) --lines[later].number;
    } else if (lines[index].number == lastNumber_) {
        --lastNumber_;
    }
    lines.erase(lines.begin() + index);
}

void Bom::RemoveAllLines() {
    lines.clear();
    lastNumber_ = 0;
}

bool Bom::CanRenumber() const { return options.deleted != Deleted::Hide && HighestNumber() == std::ssize(lines); }

void Bom::Renumber(int numbersAbove) {
    lastNumber_ = 0;
    for (Line& line : lines) line.number = ++lastNumber_;
    lastNumber_ += numbersAbove;
}

bool Bom::InsertBlankLine(int position) {
    if (!CanRenumber() && position <= lastNumber_) return false;
    const int numbersAbove = lastNumber_ - HighestNumber();
    NewLine(lines.begin() + position - 1, {.number = position, .kind = Line::Kind::UsersBlank});
    Renumber(numbersAbove);
    return true;
}

// The tables' range loses one item with the row, whatever gap lies below it, and a build that hides deleted
// products numbers its new lines after that range; a build that does not starts from the highest number.
void Bom::RemoveLine(int number) {
    Remove(static_cast<int>(std::ranges::find(lines, number, &Line::number) - lines.begin()));
    if (options.deleted != Deleted::Hide) --lastNumber_;
}

Line& Bom::NewLine(std::vector<Line>::iterator position, Line line) {
    line.id = ++lastId_;
    return *lines.insert(position, line);
}

bool Bom::MoveLine(int from, int to) {
    if (!CanRenumber()) return false;
    const int numbersAbove = lastNumber_ - HighestNumber();
    const Line line = lines[from - 1];
    lines.erase(lines.begin() + from - 1);
    lines.insert(lines.begin() + to - 1, line);
    Renumber(numbersAbove);
    return true;
}

std::string Bom::Label(int number) const {
    if (!options.letters) return std::to_string(number);
    std::string label;
    for (; number > 0; number = (number - 1) / 26)
        label.insert(label.begin(), static_cast<char>('A' + (number - 1) % 26));
    return label;
}

std::string Bom::Row(const Line& line) const {
    std::string row;
    for (const Column& column : options.columns) {
        const auto value = line.values.find(column.id);
        row += column.id == "ItemNumber" ? Label(line.number) : value == line.values.end() ? "" : value->second;
        row += '|';
    }
    return row;
}

// Balloons

std::pair<const Line*, Occurrence> Bom::Tracking(Occurrence occurrence, bool exactly) const {
    for (; !occurrence.empty(); occurrence.pop_back()) {
        for (const Line& line : lines) {
            if (line.occurrences.contains(occurrence)) return {&line, occurrence};
        }
        if (options.allLevels || exactly) break;
    }
    return {nullptr, {}};
}

// A balloon placed by hand takes the parameter of the line that lists its part, through an assembly above in a
// list of the first level; from then on it looks for the line of its own instance only.
void Bom::Follow(Balloon& balloon) const {
    balloon.columnLeft = ColumnLeft(balloon);
    const bool exactly = balloon.placedByHand && balloon.line;
    const Line* line = balloon.gone ? nullptr : Tracking(balloon.occurrence, exactly).first;
    if (!line) return;
    balloon.line = line->id;
    balloon.product = line->product;
}

void Bom::Follow(Balloon& balloon, const Tree& tree, const std::string& shown) const {
    const std::optional<int> former = balloon.line;
    Follow(balloon);
    if (balloon.placedByHand || balloon.gone || balloon.line != former || !former) return;
    if (Tracking(balloon.occurrence).first) return;
    Relinked(balloon, tree, shown);
}

void Bom::Relinked(Balloon& balloon, const Tree& tree, const std::string& shown) const {
    if (balloon.placedByHand || balloon.gone || !balloon.line) return;
    const int former = *balloon.line;
    const std::set<int> products = ProductsAlong(tree, balloon.occurrence);
    std::vector<const Line*> showing;
    for (const Line& line : lines) {
        if (products.contains(line.product) && Shown(line, balloon, {}, tree) == shown) showing.push_back(&line);
    }
    // Its own line showing the same text does not tell that it stayed, nor does one that lost its product, whose
    // values are not told: another line that happens to show the same text does not tell that it moved.
    const Line* itsLine = WithId(former);
    const bool untold = itsLine && itsLine->product < 0 && balloon.column != "ItemNumber";
    const bool mayStay = itsLine && (untold || Shown(*itsLine, balloon, {}, tree) == shown);
    if (mayStay) std::erase(showing, itsLine);
    if (showing.empty()) return;
    balloon.line = showing.size() == 1 && !mayStay ? std::optional(showing.front()->id) : std::nullopt;
    if (balloon.line) balloon.product = showing.front()->product;
}

std::set<std::string> Bom::MayShow(const Balloon& balloon, const Tree& tree) const {
    // A set shows a line's item number whatever its columns; a line whose column left has no value to show.
    if (ColumnLeft(balloon) && (balloon.placedByHand || balloon.column != "ItemNumber")) return {};
    if (!balloon.gone) {
        const auto [line, listed] = Tracking(balloon.occurrence, balloon.placedByHand);
        if (line) return {Shown(*line, balloon, listed, tree)};
    }
    if (balloon.placedByHand) return ShownByHand(balloon, tree);
    // A generated balloon of an instance that is gone has nothing left to follow.
    if (balloon.gone) return {"?"};
    if (!balloon.line || balloon.forPhantoms) return {};

    // Else it shows that it is lost, or stays with its line while that line is still its product's own. A line
    // that lost its product keeps its number, but what its values show then is not told.
    const Line* former = WithId(*balloon.line);
    if (former && former->product < 0 && balloon.column != "ItemNumber") return {};
    std::set<std::string> texts = {"?"};
    if (former && (former->product < 0 || former->product == balloon.product))
        texts.insert(Shown(*former, balloon, {}, tree));
    // A generated balloon finds the line of its product, whichever instances that line tracks.
    const std::set<int> products = ProductsAlong(tree, balloon.occurrence);
    for (const Line& line : lines) {
        if (products.contains(line.product)) texts.insert(Shown(line, balloon, {}, tree));
    }
    return texts;
}

std::set<std::string> Bom::OwnOrLines(const Balloon& balloon, const Tree& tree) const {
    if (!balloon.ownValue || trackerPerInstance_ || balloon.gone || balloon.column == "ItemNumber") return {};
    const auto [line, listed] = Tracking(balloon.occurrence);
    if (!line) return {};
    return {Shown(*line, balloon, listed, tree), Shown(*line, balloon, {}, tree)};
}

// A balloon placed by hand that no line tracks stays within its line while that line lists what it stands for, or
// lost its product. The number of a line that was taken out is soon another item's, so it shows that it is lost.
// Of an instance that is gone the balloon is left as it was.
std::set<std::string> Bom::ShownByHand(const Balloon& balloon, const Tree& tree) const {
    const Line* former = WithId(*balloon.line);
    if (!former) return {"?"};
    if (former->product < 0 && balloon.column != "ItemNumber") return {};
    const std::string value = Shown(*former, balloon, {}, tree);
    if (balloon.gone) return {"?", value};
    return {StandsFor(*former, tree, balloon.occurrence) ? value : "?"};
}

/// Its part, or the part that this is a deformed copy of, or, in a list of the first level, an assembly above it.
bool Bom::StandsFor(const Line& line, const Tree& tree, Occurrence occurrence) const {
    if (line.product < 0) return true;
    std::set<int> products = ProductsAlong(tree, occurrence);
    if (options.allLevels) {
        occurrence.pop_back();
        for (const int above : ProductsAlong(tree, occurrence)) products.erase(above);
    }
    return products.contains(line.product);
}

bool Bom::ColumnLeft(const Balloon& balloon) const {
    return balloon.columnLeft ||
           std::ranges::none_of(options.columns, [&](const Column& column) { return column.id == balloon.column; });
}

const Line* Bom::WithId(int id) const {
    const auto found = std::ranges::find(lines, id, &Line::id);
    return found == lines.end() ? nullptr : &*found;
}

/// `listed` is the occurrence through which the line tracks the balloon's instance; empty when it does not.
std::string Bom::Shown(const Line& line, const Balloon& balloon, const Occurrence& listed, const Tree& tree) const {
    if (balloon.column == "ItemNumber") return Label(line.number);
    // Only a tracker of several instances tells which of them a balloon stands for.
    if (balloon.ownValue && !trackerPerInstance_ && !listed.empty()) {
        const Placement& placement = PlacementAt(tree, listed);
        return balloon.column == "V_YorlBallooningInfo" && !placement.mark.empty() ? placement.mark : "-";
    }
    const auto value = line.values.find(balloon.column);
    return value == line.values.end() ? "" : value->second;
}

}  // namespace model

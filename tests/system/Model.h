// What a bill of material should show, worked out the plain way. It knows neither the library nor the host.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace model {

inline constexpr int kRoot = 0;

/// One instance in an assembly.
struct Placement {
    int id;
    int product;
    bool excluded = false;
    double quantity = 1;  ///< Of a fake part.
    std::string mark = {};
};

struct Product {
    std::string name;
    bool fake = false;
    bool phantom = false;
    std::optional<int> undeformed = {};
    std::string description = {};
    std::string material = {};
    std::vector<Placement> children = {};
};

using Tree = std::vector<Product>;

/// The ids of the placements from the root down. A fake part's is its own placement alone.
using Occurrence = std::vector<int>;

enum class Deleted { Blank, Remove, Strike, Hide };

struct Column {
    std::string id;
    std::string title;
};

struct Options {
    bool allLevels = true;
    bool phantoms = false;
    bool fakeParts = true;
    bool deformed = true;
    bool letters = false;
    bool inverted = false;
    Deleted deleted = Deleted::Blank;
    std::string noValue = "-";
    std::vector<Column> columns;
};

/// A product that the table has to list.
struct Listed {
    int product;
    std::vector<Occurrence> occurrences = {};
    std::vector<Placement> placements = {};
};

/// The products on the way from the root down to an occurrence, with those that they are deformed copies of. Of
/// an occurrence that has ended, those down to where it ends.
std::set<int> ProductsAlong(const Tree& tree, const Occurrence& occurrence);

/// The placement at the end of an occurrence that exists.
const Placement& PlacementAt(const Tree& tree, const Occurrence& occurrence);

/// In the order in which new products are numbered.
std::vector<Listed> ListProducts(const Tree& tree, const Options& options);

struct Line {
    enum class Kind { Product, Blanked, Struck, UsersBlank };

    int number;
    int id = 0;  ///< Which line it is, whatever its number.
    Kind kind = Kind::Product;
    int product = -1;
    int lostProduct = -1;                            ///< The one that it listed until it lost its product.
    std::set<Occurrence> occurrences = {};           ///< Those of the last update that still exist.
    std::map<std::string, std::string> values = {};  ///< By column id.
    std::multiset<std::string> notes = {};           ///< What the drafter wrote beside it.
};

/// A balloon on an instance, with the line that it followed at the last update.
struct Balloon {
    Occurrence occurrence;
    std::string column;     ///< The id of what it shows: the item number or a value.
    bool ownValue = false;  ///< Its own instance's value rather than the line's, as one of a set per instance may.
    bool placedByHand = false;
    bool forPhantoms = false;      ///< Of a set that labels the instances of phantoms after the last item.
    bool gone = false;             ///< Its instance no longer exists.
    bool columnLeft = false;       ///< Its column left the bill of material at some update.
    std::optional<int> line = {};  ///< Its id; none when no line tracked the instance yet.
    int product = -1;              ///< That of its line when it followed it.
    /// Of a generated one, the products along its occurrence at that time: what a line of a bill of material not
    /// yet updated may have listed for it.
    std::set<int> generatedOn = {};
};

/// The lines of a bill of material, and how their numbers fare.
class Bom {
public:
    explicit Bom(bool trackerPerInstance) : trackerPerInstance_(trackerPerInstance) {}

    Options options;
    std::vector<Line> lines;

    /// Answers how many lines lost all their instances to a product further down, which the library reports.
    int Update(const Tree& tree);
    void RemoveAllLines();

    /// False, with nothing changed, when the numbers cannot make room.
    bool InsertBlankLine(int position);
    bool MoveLine(int from, int to);
    /// Takes out the line of this number, as the drafter does; the later ones close the gap unless items keep
    /// their numbers.
    void RemoveLine(int number);

    /// Forgets the occurrences for which `isGone` holds.
    void Forget(const auto& isGone) {
        for (Line& line : lines) std::erase_if(line.occurrences, isGone);
    }

    std::string Label(int number) const;
    /// What the columns show of a line, with "|" between them.
    std::string Row(const Line& line) const;

    /// The line that lists the occurrence or, in a list of the first level and unless `exactly`, an assembly
    /// above it, with the occurrence that it lists; else null.
    std::pair<const Line*, Occurrence> Tracking(Occurrence occurrence, bool exactly = false) const;
    /// A balloon follows the line that now tracks its instance; one that no line tracks keeps its line.
    void Follow(Balloon& balloon) const;
    /// After an update, a generated balloon that no line tracks may have gone to a line of its product, which the
    /// text that it shows tells; where several lines show that text, its own among them, its line is no longer
    /// known.
    void Follow(Balloon& balloon, const Tree& tree, const std::string& shown) const;
    /// A set updated while its bill of material waits for a build relinks a generated balloon to the line that
    /// lists its product now, which the text that it shows tells, whichever line tracks its instance.
    void Relinked(Balloon& balloon, const Tree& tree, const std::string& shown) const;
    /// What a balloon may show after an update. Empty when nothing tells: it never had a line, and none tracks
    /// its instance now.
    std::set<std::string> MayShow(const Balloon& balloon, const Tree& tree) const;
    /// Of a balloon of its instance's own value, where a tracker holds several instances: both what it shows
    /// while the tracker of the line that tracks its instance holds it and while it does not. Which instances a
    /// tracker holds changes only at a build, also one that leaves the rows as they were. Else empty.
    std::set<std::string> OwnOrLines(const Balloon& balloon, const Tree& tree) const;

private:
    bool HasLine(int product) const;
    void Inherit(const std::vector<Listed>& listed);
    void Fill(Line& line, const Listed& listed, const Tree& tree) const;
    void Remove(int index);
    int HighestNumber() const { return lines.empty() ? 0 : lines.back().number; }
    bool CanRenumber() const;
    /// Keeps the numbers that the tables' range holds above the highest one.
    void Renumber(int numbersAbove);

    /// At this update or an earlier one.
    bool ColumnLeft(const Balloon& balloon) const;
    const Line* WithId(int id) const;
    std::set<std::string> ShownByHand(const Balloon& balloon, const Tree& tree) const;
    /// Whether the line lists what a balloon on the occurrence, which exists, stands for.
    bool StandsFor(const Line& line, const Tree& tree, Occurrence occurrence) const;
    std::string Shown(const Line& line, const Balloon& balloon, const Occurrence& listed, const Tree& tree) const;
    Line& NewLine(std::vector<Line>::iterator position, Line line);

    bool trackerPerInstance_;
    int lastId_ = 0;
    /// The last item of the tables' range: while deleted products are hidden, the numbers up to this one are used
    /// up.
    int lastNumber_ = 0;
};

}  // namespace model

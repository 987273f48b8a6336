// What a bill of material should show, worked out the plain way. It knows neither the library nor the host.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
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

/// In the order in which new products are numbered.
std::vector<Listed> ListProducts(const Tree& tree, const Options& options);

struct Line {
    enum class Kind { Product, Blanked, Struck, UsersBlank };

    int number;
    Kind kind = Kind::Product;
    int product = -1;
    std::set<Occurrence> occurrences = {};           ///< Those of the last update that still exist.
    std::map<std::string, std::string> values = {};  ///< By column id.
    std::multiset<std::string> notes = {};           ///< What the drafter wrote beside it.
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

    /// Forgets the occurrences for which `isGone` holds.
    void Forget(const auto& isGone) {
        for (Line& line : lines) std::erase_if(line.occurrences, isGone);
    }

    std::string Label(int number) const;
    /// What the columns show of a line, with "|" between them.
    std::string Row(const Line& line) const;

private:
    bool HasLine(int product) const;
    void Inherit(const std::vector<Listed>& listed);
    void Fill(Line& line, const Listed& listed, const Tree& tree) const;
    void Remove(int index);
    int HighestNumber() const { return lines.empty() ? 0 : lines.back().number; }
    bool CanRenumber() const;
    void Renumber();

    bool trackerPerInstance_;
    int lastNumber_ = 0;  ///< While deleted products are hidden, the numbers up to this one are used up.
};

}  // namespace model

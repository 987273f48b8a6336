// The fixture of the tests of generated balloons: an assembly, its bill of material and a view that shows it.
#pragma once

#include "TevIBalloonsRep.h"
#include "TevIDftGenBalloonsFactory.h"
#include "TevIReport.h"
#include "drafting/TevGenBOM.h"
#include "scene/GeneratedViews.h"
#include "scene/Products.h"
#include "support/LibraryTest.h"

/// The choices of the host's command.
struct Ask {
    bool perProduct = true;
    int column = 1;
    bool phantoms = false;
    bool removeFirst = false;
    bool reuse = false;
};

class BalloonTest : public LibraryTest {
protected:
    using Options = std::map<std::string, std::string>;

    /// Makes the bill of material, by default of all levels and without phantoms, and shows the assembly.
    void Draw(const scene::Product& assembly, const Options& options = {},
              std::vector<scene::StyleColumn> columns = {{"ItemNumber", "Item"}, {"V_Name", "Name"}}) {
        scene::BomStyle style{.columns = std::move(columns)};
        style.With("PhantomProducts", "No").With("DeletedProducts", "Remove");
        for (const auto& [option, value] : options) style.With(option, value);
        drawing = scene::Drawing();
        drawing.AddStyle(style);
        view = scene::GeneratedView(drawing.Sheets().front().AddView("Front"));
        root = assembly;

        const double position[2] = {};
        ASSERT_EQ(TevIDftBOMCreationFactory_var(drawing.Object())->CreateBOM(position, root.Reference(), bom),
                  S_OK);
        ShowLeaves();
    }

    /// In one row, so that the balloons come along the top in the order of the leaves.
    void ShowLeaves() {
        view.Clear();
        double x = 0;
        for (const auto& leaf : root.Leaves()) view.Show(leaf, {{scene::ViewPoint{x += 30, 0}}});
    }

    HRESULT TryGenerate(const Ask& ask, TevListValTevBaseUnknown_var& made) const {
        return TevIDftPublicGenBalloonsFactory_var(view.Object())
            ->GenerateBalloons(bom, ask.perProduct, ask.column, ask.phantoms, ask.removeFirst, ask.reuse, made);
    }

    /// Answers how many balloons it made.
    int Generate(const Ask& ask = {}) const {
        TevListValTevBaseUnknown_var made;
        EXPECT_EQ(TryGenerate(ask, made), S_OK);
        return made.Size();
    }

    /// The drawing's update, then that of the balloons.
    void Update() const {
        EXPECT_EQ(bom->Update(), S_OK);
        EXPECT_EQ(Rep()->Update(), S_OK);
    }

    /// Oldest first.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& balloon : view.Balloons()) texts.push_back(balloon.Text());
        return texts;
    }

    TevIDftGenBalloonsFactory_var Generator() const { return view.Object(); }
    TevListIterator Reps() const { return TevIReport_var(bom)->GetListBalloonsRep(); }
    TevIBalloonsRep_var Rep() const { return Reps().CurrentItem(); }

    static std::string NameOf(const TevIPrdObject_var& product) {
        TevBaseUnknown_var reference;
        if (product) product->QueryReference(reference, IID_TevIAlias);
        return reference ? TevIAlias_var(reference)->GetAlias().Bytes() : "gone";
    }

    /// Oldest first, each as the part that its leader is anchored on and its text: "Bolt=2".
    std::vector<std::string> Balloons() const {
        std::vector<std::string> balloons;
        for (const auto& balloon : view.Balloons())
            balloons.push_back(NameOf(AnchorOf(balloon)) + '=' + balloon.Text());
        return balloons;
    }

    scene::Drawing drawing;
    scene::GeneratedView view{drawing.MainView()};
    scene::Product root{nullptr};
    TevIDftGenBOM_var bom;
};

// Reports among the 3D annotations: the annotation that carries one, and the services that place it.
#include "TevDftReportServices.h"
#include "TevIReportFactory.h"
#include "scene/Annotations.h"
#include "support/LibraryTest.h"

using namespace testing;

namespace {

using Services = TevDftReportServices;

/// Each is seen from the side of its normal: +x, +z and -z.
constexpr TevMathPlane kSide({1, 0, 0}, TevMathJ, TevMathK);
constexpr TevMathPlane kTop({0, 0, 5}, TevMathI, TevMathJ);
constexpr TevMathPlane kBottom(TevMathO, TevMathJ, TevMathI);

class Annotations : public LibraryTest {
protected:
    // Calls the factory and keeps its output in the annotation member. The output starts as the
    // support itself, so a call that never writes it leaves the support there, which differs from
    // a null output.
    HRESULT CreateSupport(const TevBaseUnknown_var& source, const TevBaseUnknown_var& support) {
        TevBaseUnknown* made = support.get();
        const HRESULT result = TevIReportFactory_var(model.Object())->CreateTPSReportSupport(source, support, made);
        // An object that the call returned comes with a reference, which Adopt takes over. The
        // untouched support is not owned that way and is copied instead.
        annotation = made == support.get() ? support : TevBaseUnknown_var::Adopt(made);
        return result;
    }

    struct Choice {
        HRESULT result = S_OK;
        TevBaseUnknown_var view;
        // No projection in these tests gives (-1, -1), so finding it afterwards means that the
        // point was never written.
        TevMathPoint2D point = {-1, -1};
        TevMathVector2D up;
    };

    /// Has a view chosen for a new annotation at (1, 2, 3).
    Choice ChooseView() {
        // Every call adds one more annotation to the set.
        const TevITPS_var placed = set.AddAnnotation();
        Choice choice;
        TevITPSView* view = nullptr;
        double angle = 0;
        int count = 0;
        choice.result = Services::RunAnnotPlaneOperator(placed.get(), {1, 2, 3}, {}, 0, nullptr, angle, choice.up,
                                                        choice.point, nullptr, count, view);
        // The view is adopted whatever the result, because a failed choice can still return one.
        choice.view = TevBaseUnknown_var::Adopt(view);
        return choice;
    }

    scene::Drawing model{scene::Drawing::Kind::AnnotationView};
    // Built from the model, so it must be declared after it.
    scene::AnnotationSet set{model};
    TevBaseUnknown_var annotation;
};

TEST_F(Annotations, ReportsOnOneSupportShareItsView) {
    const auto side = set.AddSupportPlane(kSide);
    const scene::Redraws redraws;
    EXPECT_EQ(CreateSupport(model.Object(), side), S_OK);
    EXPECT_THAT(set.Annotations(), ElementsAre(annotation));
    EXPECT_THAT(redraws.objects, Contains(annotation));

    // The second report on the side plane reuses the view of the first, and only the top plane
    // needs another: three annotations, two views.
    EXPECT_EQ(CreateSupport(model.Object(), side), S_OK);
    EXPECT_EQ(CreateSupport(model.Object(), set.AddSupportPlane(kTop)), S_OK);
    EXPECT_THAT(set.ViewPlanes(), ElementsAre(kSide, kTop));
    EXPECT_THAT(set.Annotations(), SizeIs(3));
}

TEST_F(Annotations, NoAnnotationMadeIsAFailureWithANullOutput) {
    const auto support = set.AddSupportPlane();
    // A view that cannot be made or read gives E_UNEXPECTED, while the later group of refusals
    // gives E_FAIL. Both must null the output.
    for (const char* operation : {"CreateView", "GetPlane"}) {
        const scene::ScopedFaults faults(scene::Refusing(operation));
        EXPECT_TRUE(Refused(CreateSupport(model.Object(), support), E_UNEXPECTED)) << operation;
        EXPECT_FALSE(annotation);
    }
    for (const char* operation : {"TevVeskInstantiateComponent", "GetAnnotationContainer", "CreateAnnotation"}) {
        const scene::ScopedFaults faults(scene::Refusing(operation));
        EXPECT_EQ(CreateSupport(model.Object(), support), E_FAIL) << operation;
        EXPECT_FALSE(annotation);
    }
    // All the refusals ran on the same set, so an annotation left behind by any of them would show
    // here.
    EXPECT_THAT(set.Annotations(), IsEmpty());
}

TEST_F(Annotations, TheActivePlaneIsTheAnnotationViewsOrElseXY) {
    // Starts as a plane other than XY, so the expected result proves that the output was written.
    TevMathPlane plane = kTop;
    EXPECT_EQ(Services::GetActiveViewMathPlane(model.Object(), plane), S_OK);
    EXPECT_EQ(plane, TevMathPlane(TevMathO, TevMathI, TevMathJ));

    set.AddView(kSide);
    Services::GetActiveViewMathPlane(model.Object(), plane);
    TevMathPoint point;
    // On the side plane (2, 3) means its origin (1, 0, 0) plus 2 along y and 3 along z, hence (1,
    // 2, 3).
    EXPECT_EQ(Services::Translate2DTo3DPoint({2, 3}, plane, point), S_OK);
    EXPECT_EQ(point, (TevMathPoint{1, 2, 3}));

    // When the view exists but its plane cannot be read, the call still succeeds and leaves the
    // caller's plane as it was.
    const scene::ScopedFaults noGeometry(scene::Refusing("GetPlane"));
    plane = kTop;
    EXPECT_EQ(Services::GetActiveViewMathPlane(model.Object(), plane), S_OK);
    EXPECT_EQ(plane, kTop);
}

TEST_F(Annotations, TheActiveTransformationLeadsFromTheSceneIntoTheEditedObject) {
    TevMathTransformation transformation(kTop);
    EXPECT_EQ(Services::GetUIActiveTransformation(&transformation), S_OK);
    EXPECT_EQ(transformation, TevMathTransformation(kTop)) << "there is no viewer";

    scene::Viewer viewer;
    viewer.activeObject = TevMathTransformation(kSide);
    EXPECT_EQ(Services::GetUIActiveTransformation(nullptr), S_OK);
    EXPECT_EQ(Services::GetUIActiveTransformation(&transformation), S_OK);
    // Seen from the side plane's origin, (5, 2, 3) lies at (4, 2, 3). Its parts along the plane's
    // axes y, z and x are 2, 3 and 4.
    EXPECT_EQ((transformation * TevMathPoint{5, 2, 3}), (TevMathPoint{2, 3, 4}));
}

TEST_F(Annotations, TheViewThatFacesTheViewerIsChosenAndThePointProjectedOnIt) {
    const auto side = set.AddView(kSide);
    const auto bottom = set.AddView(kBottom);
    EXPECT_THAT(ChooseView(), FieldsAre(S_OK, side, TevMathPoint2D(2, 3), TevMathVector2D{0, 1})) << "no viewer";

    scene::Viewer viewer;
    // Looking along +z, the viewer faces the plane whose normal is -z. The up vector y is that
    // plane's first axis, hence (1, 0).
    viewer.direction = TevMathK;
    viewer.up = TevMathJ;
    EXPECT_THAT(ChooseView(), FieldsAre(S_OK, bottom, TevMathPoint2D(2, 1), TevMathVector2D{1, 0}));

    for (TevMathVector* vector : {&viewer.direction, &viewer.up}) {
        // A vector of length 1e-9 counts as null, and the choice falls back to the one made
        // without a viewer. The sound value is kept and put back, so each round spoils one vector
        // only.
        const TevMathVector sound = std::exchange(*vector, *vector * 1e-9);
        EXPECT_THAT(ChooseView(), FieldsAre(S_OK, side, _, TevMathVector2D{0, 1})) << "one null vector spoils both";
        *vector = sound;
    }
}

TEST_F(Annotations, AFailedChoiceStillProjectsOnTheViewThatItNames) {
    const auto seenFromBehind = set.AddView(kBottom);
    // The result is a failure, yet the view is returned and the point is projected on it. Callers
    // cannot take E_FAIL to mean that the outputs are untouched.
    EXPECT_THAT(ChooseView(), FieldsAre(E_FAIL, seenFromBehind, TevMathPoint2D(2, 1), _));

    const scene::ScopedFaults noOperator(scene::Refusing("TevTPSInstantiateComponent"));
    EXPECT_THAT(ChooseView(), FieldsAre(E_FAIL, IsFalse(), TevMathPoint2D(-1, -1), _));
}

TEST_F(Annotations, ATableIsGivenToAnAnnotationAndLaidOnItsPlane) {
    const scene::Table table = model.MainView().AddTable({{"Item"}});
    const auto carrier = set.AddAnnotation();
    const auto plane = set.AddSupportPlane(kSide);
    const scene::Redraws redraws;

    EXPECT_TRUE(Refused(Services::SetAnnotationToTPS(nullptr, table.Object(), plane), E_UNEXPECTED));
    EXPECT_TRUE(Refused(Services::SetAnnotationToTPS(carrier, nullptr, plane), E_UNEXPECTED));
    EXPECT_TRUE(Refused(Services::SetAnnotationToTPS(carrier, table.Object(), nullptr), E_UNEXPECTED));
    // A support plane is not null but cannot carry a table, so this is E_FAIL and not the
    // E_UNEXPECTED of a missing argument.
    EXPECT_EQ(Services::SetAnnotationToTPS(plane, table.Object(), plane), E_FAIL);
    {
        const scene::ScopedFaults faults(scene::Refusing("SetDrawable"));
        EXPECT_EQ(Services::SetAnnotationToTPS(carrier, table.Object(), plane), E_FAIL);
    }
    // None of the failed calls above may have asked for a redraw.
    EXPECT_THAT(redraws.objects, IsEmpty());

    EXPECT_EQ(Services::SetAnnotationToTPS(carrier, table.Object(), plane), S_OK);
    EXPECT_EQ(TevIVeskDrawable_var(carrier)->GetDrawable(), table.Object());
    EXPECT_EQ(scene::SupportPlaneOf(table), plane);
    EXPECT_THAT(redraws.objects, ElementsAre(carrier));
}

}  // namespace

// Conics whose coefficients have no value, are huge or are illegal: every
// query answers without a crash, and nothing is drawn that does not fit.

#include "conic_test_support.h"

#include "graphics/conics/MConicCircle.h"
#include "graphics/conics/MEllipse.h"
#include "graphics/conics/MHyperbola.h"
#include "graphics/conics/MParabola.h"
#include "graphics/plane/MGeometryGraph.h"

#include <memory>
#include <vector>

namespace {

// Every query of the base and of the kind, and every drawing.
void askEverything(const MConicSection& conic)
{
    int a = 0;
    int b = 0;
    int c = 0;
    conic.hashKey(&a, &b, &c);
    conic.largestCoefficient();
    conic.generalFormEquation();
    conic.rotatedAxesGeneralForm(true);
    conic.standardFormEquation();
    conic.eccentricity();
    conic.fitsOnGraph(8);
    MGeometryGraph graph(-8, 8, -8, 8, 1600, 1600, CString());
    conic.drawOnGraph(&graph);
    std::unique_ptr<MGeometryGraph> square(conic.makeSquareGraph(8, 1600));
    std::unique_ptr<MGeometryGraph> fitted(conic.makeFittedGraph(1600));
    MOrderedPair p;
    MOrderedPair q;
    if (auto* e = dynamic_cast<const MEllipse*>(&conic)) {
        e->vertices(p, q);
        e->foci(p, q);
        e->latusRectumLength();
        e->drawFoci(&graph, 0, 0xFF0000);
        e->majorAxisWord();
    } else if (auto* h = dynamic_cast<const MHyperbola*>(&conic)) {
        MEquation l1;
        MEquation l2;
        h->asymptotes(l1, l2);
        h->foci(p, q);
        h->latusRectumLength();
        h->centralRectanglePerimeter();
        h->drawAsymptotes(&graph, 0xFF);
        h->drawCentralRectangle(&graph, 0xFF);
    } else if (auto* r = dynamic_cast<const MParabola*>(&conic)) {
        MExpression z1;
        MExpression z2;
        r->zeros(z1, z2);
        r->interceptForm();
        r->focusDirectrixForm();
        r->drawVertex(&graph, true, 0xFF0000);
        r->drawDirectrix(&graph, true, 0xFF0000);
        r->directionName();
    } else if (auto* k = dynamic_cast<const MConicCircle*>(&conic)) {
        k->centerLocationWords();
        k->verticalTangent(true);
        k->area();
        k->drawCenter(&graph, 0xFF0000);
    }
}

template <class Kind> Kind withCoefficients(std::initializer_list<const char*> texts)
{
    std::vector<MExpression> c;
    for (const char* t : texts)
        c.emplace_back(t);
    Kind conic;
    conic.setCoefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
    return conic;
}

// With turned, the conic turned by 30 degrees too (both squared
// coefficients nonzero, radicals in every coefficient).
template <class Kind> void askAllOf(std::initializer_list<const char*> texts, bool turned)
{
    const Kind conic = withCoefficients<Kind>(texts);
    askEverything(conic);
    if (!turned)
        return;
    Kind copy(conic);
    copy.rotate(30);
    askEverything(copy);
}

void askEveryKind(std::initializer_list<const char*> texts, bool turned)
{
    askAllOf<MEllipse>(texts, turned);
    askAllOf<MConicCircle>(texts, turned);
    askAllOf<MParabola>(texts, turned);
    askAllOf<MHyperbola>(texts, turned);
}

} // namespace

TEST(HostileConics, CoefficientsWithoutValues)
{
    const std::initializer_list<const char*> rows[] = {
        {"x", "y", "1", "0", "-1", "0"},
        {"1", "0", "sqrt(-1)", "0", "-4", "0"},
        {"1/0", "0", "1", "0", "-1", "0"},
        {"1", "ln(0)", "-1", "0", "-1", "0"},
        {"0", "1", "x", "1", "1", "0"},
        {"1", "0", "0", "0", "0", "0"},
    };
    for (const auto& row : rows)
        askEveryKind(row, true);
    const MEllipse e = withCoefficients<MEllipse>({"x", "0", "1", "0", "-1", "0"});
    EXPECT_FALSE(e.isValid());
    EXPECT_EQ(e.makeFittedGraph(1600), nullptr);
}

TEST(HostileConics, ValuesBeyondTheWindow)
{
    // Semi-axes and radii far beyond the window: nothing is drawn on a small
    // window, and a fitted window beyond the int range is refused.
    const std::initializer_list<const char*> huge[] = {
        {"1", "0", "1", "0", "-1000000000000000000000000", "0"},
        {"1", "0", "-1", "0", "-1000000000000000000000000", "0"},
        {"1", "0", "4", "0", "-10000000000", "0"},
        {"1", "-100000000000000", "0", "1", "0", "0"},
        {"1e300", "0", "1e-300", "0", "-1e300", "0"},
    };
    // Turned, these spend the expression layer's whole work budget on every
    // form: bounded, but slow under the sanitizers.
    for (const auto& row : huge)
        askEveryKind(row, false);
    const MConicCircle wide =
        withCoefficients<MConicCircle>({"1", "0", "1", "0", "-1000000000000000000000000", "0"});
    ASSERT_TRUE(wide.isValid());
    MGeometryGraph graph(-8, 8, -8, 8, 1600, 1600, CString());
    EXPECT_EQ(wide.drawOnGraph(&graph), nullptr);
    EXPECT_EQ(wide.makeFittedGraph(1600), nullptr);
    const MHyperbola far =
        withCoefficients<MHyperbola>({"1", "0", "-1", "0", "-1000000000000000000000000", "0"});
    EXPECT_EQ(far.drawOnGraph(&graph), nullptr);
    EXPECT_EQ(far.makeFittedGraph(1600), nullptr);
}

// Conics whose coefficients have no value, are huge or are illegal: every
// query answers without a crash, and nothing is drawn that does not fit.

#include "conic_test_support.h"

#include "graphics/conics/MConicCircle.h"
#include "graphics/conics/MEllipse.h"
#include "graphics/conics/MHyperbola.h"
#include "graphics/conics/MParabola.h"
#include "graphics/plane/MGeometryGraph.h"
#include "support/conic_use.h"

#include <memory>
#include <vector>

namespace hostile_conics_test {

namespace {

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
    useConic(conic);
    if (!turned)
        return;
    Kind copy(conic);
    copy.rotate(30);
    useConic(copy);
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
        {"x", "y", "1", "0", "-1", "0"},   {"1", "0", "sqrt(-1)", "0", "-4", "0"},
        {"1/0", "0", "1", "0", "-1", "0"}, {"1", "ln(0)", "-1", "0", "-1", "0"},
        {"0", "1", "x", "1", "1", "0"},    {"1", "0", "0", "0", "0", "0"},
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

} // namespace hostile_conics_test

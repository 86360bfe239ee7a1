/*
 * Builds the shared texts of the conic equation topics and tests two equations for the same curve.
 * applyTexts joins a topic's Texts with the answer form and the givens; the description keeps the
 * form's case, while the directions and prompt use it lowered. sameConic evaluates lhs - rhs of
 * both equations at nine fixed points through differenceAt and looks for one ratio between the two
 * lists of values.
 */
#include "generators/conics/ConicFrame.h"

#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QBoxLayout>

#include <cmath>

namespace conic_frame {

const Texts kParabolaTexts = {"Parabolas: Finding ", " equation of the parabola described: ",
                              " equation of each parabola."};
const Texts kCircleTexts = {"Circles: Finding ", " equation of the circle described: ",
                            " equation of each circle."};
const Texts kEllipseTexts = {"Ellipse: Finding ", " equation of the ellipse described: ",
                             " equation of each ellipse."};
const Texts kHyperbolaTexts = {"Hyperbolas: Finding ", " equation of the hyperbola described: ",
                               " equation of each hyperbola."};

CString description(const Texts& texts, const CString& form, const CString& givens)
{
    return CString(texts.titleWord) + form + CString(" Given ") + givens;
}

void applyTexts(MGenerator& set, MExpQuestion* question, const Texts& texts, const CString& form,
                const CString& givens)
{
    set.setDescription(description(texts, form, givens));
    // "Standard Form" with the circle texts yields "Use the information provided to write the
    // standard form equation of each circle."
    CString lowered = form;
    lowered.MakeLower();
    set.setDefaultDirections(CString("Use the information provided to write the ") + lowered +
                             CString(texts.directionsEnding));
    if (question)
        question->setPrompt(CString("Write the ") + lowered + CString(texts.promptEnding));
}

namespace {

// lhs - rhs at (x, y); false where it has no finite value.
bool differenceAt(const MEquation& e, int xNum, int yNum, double& out)
{
    MExpression f = e.leftSide() - e.rightSide();
    // Sevenths: neither whole nor symmetric, so no factor vanishes by chance.
    f.substitute('x', MExpression(xNum) / MExpression(7), 0);
    if (!f.evaluate(out, 'y', double(yNum) / 7.0))
        return false;
    return std::isfinite(out);
}

} // namespace

bool sameConic(const MEquation& a, const MEquation& b)
{
    static const int kPoints[][2] = {{3, -5}, {-11, 2}, {17, 9}, {-4, -13}, {8, 19},
                                     {-23, 6}, {26, -17}, {1, 12}, {-9, -2}};
    double fa[9];
    double fb[9];
    int widest = -1;
    for (int i = 0; i < 9; ++i) {
        if (!differenceAt(a, kPoints[i][0], kPoints[i][1], fa[i]) ||
            !differenceAt(b, kPoints[i][0], kPoints[i][1], fb[i]))
            return false;
        // The ratio is taken where b's value is largest in size, so it never divides by a small
        // value while a larger one exists.
        if (widest < 0 || std::fabs(fb[i]) > std::fabs(fb[widest]))
            widest = i;
    }
    if (std::fabs(fb[widest]) < 1e-12)
        return false;
    const double ratio = fa[widest] / fb[widest];
    // A near-zero ratio is rejected, since the check below would then only compare a against zero.
    if (std::fabs(ratio) < 1e-12)
        return false;
    for (int i = 0; i < 9; ++i) {
        // The tolerance is relative to the larger value at the point, with a floor of 1: x^2 + y^2
        // = 25 against 2x^2 + 2y^2 - 50 = 0 gives a ratio of 0.5 that holds at all nine points.
        const double scale = std::max(1.0, std::max(std::fabs(fa[i]), std::fabs(ratio * fb[i])));
        if (std::fabs(fa[i] - ratio * fb[i]) > 1e-7 * scale)
            return false;
    }
    return true;
}

QBoxLayout* buildForm(QWidget* dialog, int previewHeight)
{
    return buildTrigOptionsForm(dialog, previewHeight).topicPane;
}

} // namespace conic_frame

/*
 * Builds a simple trig equation question and its wrong choices. buildQuestion draws the equation
 * and shows it, perhaps with like terms moved across. It formats the answer for the interval and
 * accuracy, records a signature, and then widens solutions with the values of similar equations.
 * The wrong-answer methods later draw subsets of that widened set and compare them with answer, so
 * they rely on a build having run first. A draw that fails within its bound sets restart instead
 * of leaving a half-made question.
 */
#include "generators/trigequations/MSimpleTrigEquationsGeneratorTRV.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/ChoiceFormat.h"
#include "generators/common/MeasureStatements.h"
#include "generators/trigequations/SolutionPeriods.h"
#include "generators/trigequations/TrigEquationTemplates.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Packs two hashes into one signature value; unsigned arithmetic wraps instead of overflowing, and
// hashes 7 and 3 give 7003.
quint32 fold(const MExpression& a, const MExpression& b)
{
    return a.hash() * 1000u + b.hash();
}

// The counted solutions of a set: covered general solutions not counted
// twice when the answers are exact.
int distinctCount(MSolutionSet set, bool exact)
{
    // The set is a copy, so removing covered solutions here leaves the caller's set as it was.
    if (exact)
        set.removeCoveredSolutions();
    return set.getCount();
}

} // namespace

M_IMPLEMENT_SERIAL(MSimpleTrigEquationsGeneratorTRV, CObject, 1)

MSimpleTrigEquationsGeneratorTRV::MSimpleTrigEquationsGeneratorTRV()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections("Solve each equation for [0 <= theta < 360 degrees].");
    setDescription("Simple Trig Equations (Steps: 0 in / 1 out)");
}

MSimpleTrigEquationsGeneratorTRV::~MSimpleTrigEquationsGeneratorTRV() = default;

void MSimpleTrigEquationsGeneratorTRV::restrictAndFormatSolutions(MSolutionSet& set) const
{
    const double pi = std::acos(-1.0);
    struct Bounds
    {
        double lo;
        bool loIn;
        double hi;
        bool hiIn;
    };
    // Row i is interval i in degrees, with a flag for whether each end is included; row 0 is not
    // read, because index 0 means all solutions in general form.
    static const Bounds kDegrees[6] = {{0, true, 0, true},       {0, true, 360, false},
                                       {0, true, 180, true},     {180, true, 360, true},
                                       {-180, true, 180, true},  {-90, true, 90, true}};
    const int i = m_options.intervalIndex;
    if (i > 0) {
        const Bounds& b = kDegrees[i];
        // In radians the degree bounds are scaled, so interval 3, 180 to 360 degrees, becomes pi
        // to 2 pi with both ends included.
        const double scale = degrees() ? 1.0 : pi / 180;
        set.restrictToInterval(b.lo * scale, b.loIn, b.hi * scale, b.hiIn);
    }
    // Approximate answers are only passed to approximate(100); the exact simplifying and
    // formatting below is skipped.
    if (m_options.accuracy == 1) {
        set.approximate(100);
        return;
    }
    // On the exact path, general solutions covered by another are dropped before simplifying, and
    // degree answers become mixed numbers.
    set.removeCoveredSolutions();
    set.simplifyAll(603);
    if (degrees())
        set.toMixedNumbers();
    set.sortTermsByDegree(500);
}

MMathList MSimpleTrigEquationsGeneratorTRV::makeAnswerList(MSolutionSet set) const
{
    restrictAndFormatSolutions(set);
    set.sort();
    return shownSet(set);
}

MMathList MSimpleTrigEquationsGeneratorTRV::shownSet(const MSolutionSet& set) const
{
    return MMathList(MMathObject(degrees() ? degreeMeasures(set) : set));
}

bool MSimpleTrigEquationsGeneratorTRV::buildEquationQuestion()
{
    const MSimpleTrigEquationsOptionsRecord& o = m_options;
    functionIndex = randomEnabledIndex(o.sine != 0, o.cosine != 0, o.tangent != 0,
                                       o.cosecant != 0, o.secant != 0, o.cotangent != 0);
    // Answers are exact whenever the accuracy is exact; in approximate mode, randomChance(40) can
    // still give an equation with exact values.
    exactValues = o.accuracy == 0 || randomChance(40);
    const int noSolution = o.includeNoSolution ? 12 : 0;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        // A failed draw ends the attempt at once; only a right side that is a sum, with like terms
        // off, causes a redraw.
        if (!drawSimpleTrigEquation(functionIndex, o.stepsInside, o.stepsOutside, exactValues,
                                    degrees(), noSolution, parts, solutions))
            return false;
        // Without like terms the right side is a single term.
        if (o.likeTermsBothSides || parts.rightSide.nodeType() != MExpression::Sum)
            return true;
    }
    return false;
}

MMathList MSimpleTrigEquationsGeneratorTRV::buildShownEquation()
{
    MExpression coefficient = parts.outsideCoefficient;
    MExpression constant = parts.outsideConstant;
    MExpression right = parts.rightSide;
    int likeKind = 0;
    MExpression c(0);
    if (m_options.likeTermsBothSides) {
        // A rational or quotient right side always takes kind 1, which moves a multiple of the
        // function across; otherwise kind 1 or kind 2 is drawn, and kind 2 adds a number to both
        // sides.
        likeKind = right.isRationalValued(true) || right.nodeType() == MExpression::Quotient
                       ? 1
                       : randomInt(1, 2);
        if (likeKind == 1) {
            // Kind 1 adds c times the function to both sides, so the left coefficient becomes
            // coefficient plus c. c is redrawn while that sum is 0, because the function would
            // then vanish from the left: with coefficient 2, c = -2 is rejected, and c = 1 leaves
            // 3 times the function on the left and 1 times it on the right.
            for (int draw = 0; draw < kMaxDraws; ++draw) {
                c = MExpression(randomInt(-3, 3, true));
                MExpression sum = coefficient + c;
                sum.simplifyWith(600);
                if (!sum.isEquivalent(MExpression(0)))
                    break;
            }
            coefficient = coefficient + c;
            coefficient.simplifyWith(600);
        } else {
            MExpression b(0);
            // b is redrawn while it would make either the constant or the right side 0; after
            // kMaxDraws the last b is used as it is.
            for (int draw = 0; draw < kMaxDraws; ++draw) {
                b = MExpression(randomInt(-3, 3, true));
                MExpression withConstant = constant + b;
                MExpression withRight = right + b;
                withConstant.simplifyWith(600);
                withRight.simplifyWith(600);
                if (!withConstant.isEquivalent(MExpression(0)) &&
                    !withRight.isEquivalent(MExpression(0)))
                    break;
            }
            constant = constant + b;
            constant.simplifyWith(600);
            right = right + b;
            right.simplifyWith(600);
        }
    }
    MExpression argument = parts.insideCoefficient * thetaExpression() + parts.insidePhase;
    argument.simplifyWith(603);
    const MExpression t = makeTrigByIndex(functionIndex, argument);
    MExpression left = coefficient.isNotEquivalent(MExpression(1)) ? coefficient * t : t;
    if (constant.isNotEquivalent(MExpression(0)))
        left = left + constant;
    if (likeKind == 1)
        right = right.isEquivalent(MExpression(0)) ? c * t : right + c * t;
    if (randomChance(40))
        std::swap(left, right);
    const int unit = degrees() ? MExpression::AngleDegrees : MExpression::AngleRadians;
    left.setDisplayCodeEverywhere(unit);
    right.setDisplayCodeEverywhere(unit);
    return MMathList(MMathObject(MEquation(left, right)));
}

bool MSimpleTrigEquationsGeneratorTRV::buildDistractorPool()
{
    // solutions is formatted in place, and correctCount records how many of its values belong to
    // the answer before the distractors join it.
    restrictAndFormatSolutions(solutions);
    correctCount = solutions.getCount();
    const int n = correctCount;
    // e is the number of wrong values to add. With n answers it is the larger of n and 3 - n, so 1
    // answer gives 2, 2 give 2 and 4 give 4; an empty answer gets 4.
    const int e = n > 0 ? std::max(n, 3 - n) : 4;
    const bool exact = m_options.accuracy == 0;
    MSolutionSet pool;
    // Equations with the same function and step counts, none of them without a solution, are drawn
    // and their solutions pooled. This goes on until the pool and the answer together hold n + e
    // distinct values; a failed draw or kMaxDraws ends it with false.
    for (int draw = 0;; ++draw) {
        if (draw == kMaxDraws)
            return false;
        MSimpleTrigEquationParts scratchParts;
        MSolutionSet scratch;
        if (!drawSimpleTrigEquation(functionIndex, m_options.stepsInside, m_options.stepsOutside,
                                    exactValues, degrees(), 0, scratchParts, scratch))
            return false;
        // Each scratch equation overwrites parts, which is why buildQuestion shows the equation
        // and takes the signature before this call.
        parts = scratchParts;
        restrictAndFormatSolutions(scratch);
        pool.unite(scratch);
        if (distinctCount(pool.unionWith(solutions), exact) >= n + e)
            break;
    }
    // Values that belong to the answer leave the pool, then at most e of the rest join solutions.
    pool.subtract(solutions);
    solutions.unite(pool.randomSubsetOfSize(std::min(e, pool.getCount())));
    return true;
}

void MSimpleTrigEquationsGeneratorTRV::buildQuestion(bool)
{
    // Each build starts from the current options and forgets the wrong candidates of the build
    // before.
    m_options = activeOptions();
    m_offered.clear();
    if (!buildEquationQuestion()) {
        restart = true;
        return;
    }
    questionContent = buildShownEquation();
    // The shown answer list and answer get the same formatting; answer keeps the set form that
    // wrong sets are compared with.
    answerContent = makeAnswerList(solutions);
    answer = solutions;
    restrictAndFormatSolutions(answer);
    answer.sort();
    signature[0] = int(fold(parts.outsideConstant, parts.outsideCoefficient));
    signature[1] = int(fold(parts.insideCoefficient, parts.insidePhase));
    signature[2] = int(parts.rightSide.hash() * 1000u + quint32(functionIndex));
    signature[3] = solutions.fingerprint();
    if (!buildDistractorPool()) {
        restart = true;
        return;
    }
    const int space = activeMultipleChoice() ? 400 : 1300;
    setSpaceTrailing(space);
}

MMathList MSimpleTrigEquationsGeneratorTRV::makeWrongSolutionSet(bool extraGeneral)
{
    static const char* const kExtraDegrees[10] = {
        "30 + 180n",  "45 + 180n",  "60 + 180n",  "90 + 180n",  "120 + 180n",
        "135 + 180n", "150 + 180n", "210 + 180n", "300 + 180n", "315 + 180n"};
    // The last three name the angles of 7 pi/6, 5 pi/3 and 7 pi/4 + pi n.
    static const char* const kExtraRadians[10] = {
        "PI/6 + PI*n",   "PI/4 + PI*n",   "PI/3 + PI*n",   "PI/2 + PI*n",   "2*PI/3 + PI*n",
        "3*PI/4 + PI*n", "5*PI/6 + PI*n", "7*PI/6 + PI*n", "5*PI/3 + PI*n", "7*PI/4 + PI*n"};
    const int count = solutions.getCount();
    // p is the answer's share of solutions in percent, passed to randomSubset: 2 answers among 6
    // values give about 33, and a share of 0 becomes 50.
    int p = count > 0 ? mulDiv(correctCount, 100, count) : 0;
    if (p == 0)
        p = 50;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        MSolutionSet candidate = solutions.randomSubset(p);
        // With no-solution equations off, an empty candidate is redrawn whenever randomChance(95)
        // holds.
        if (!m_options.includeNoSolution && candidate.getCount() == 0 && randomChance(95))
            continue;
        if (extraGeneral) {
            // One general solution is drawn from the table for the current unit and formatted like
            // the answer.
            const int k = randomInt(0, 9);
            MSolutionSet extra;
            extra.include(MExpression(degrees() ? kExtraDegrees[k] : kExtraRadians[k]), 1);
            restrictAndFormatSolutions(extra);
            // An extra that is one of the answer's general solutions in other
            // words would make the choice right.
            bool repeatsAnswer = false;
            for (int i = 0; i < answer.getCount() && !repeatsAnswer; ++i) {
                MExpression value;
                answer.getSolution(i, value);
                MSolutionSet one;
                one.include(value, 1);
                repeatsAnswer = sameAnglesOverCommonPeriod(extra, one, degrees());
            }
            if (!repeatsAnswer)
                candidate.unite(extra);
        }
        MSolutionSet shown = candidate;
        restrictAndFormatSolutions(shown);
        shown.sort();
        // A candidate naming the answer's angles (its general solutions
        // split or joined) is the answer in another form.
        if (sameAnglesOverCommonPeriod(shown, answer, degrees()) ||
            (shown.getCount() == 0 && answer.getCount() == 0))
            continue;
        return shownSet(shown);
    }
    // After kMaxDraws rejected candidates, the question is marked for rebuilding and an empty list
    // is returned.
    restart = true;
    return MMathList();
}

MMathList MSimpleTrigEquationsGeneratorTRV::makeWrongAnswer()
{
    MMathList made = makeWrongAnswerLikeAnswer();
    // When no set like the answer is due, the usual wrong set is made, with an extra general
    // solution once candidateCount exceeds kMaxCandidates.
    if (made.getCount() == 0)
        made = makeWrongSolutionSet(candidateCount > kMaxCandidates);
    // Every candidate is remembered so makeWrongAnswerLikeAnswer can tell which of the shown
    // choices this build filled.
    m_offered.push_back(made);
    return made;
}

MMathList MSimpleTrigEquationsGeneratorTRV::makeWrongAnswerLikeAnswer() const
{
    const MExpQuestion* q = currentQuestion();
    if (!q || answer.getCount() == 0)
        return MMathList();
    const CString format = numberFormat(shownSet(answer));
    // Only the choices the question shows count, and only those this
    // question's candidates filled.
    const int shown = std::min(q->numChoices(), choiceCount);
    int filled = 0;
    // Index 0 is not inspected. With 5 choices shown, choices 1 to 4 are checked, and the set like
    // the answer is made only when exactly 3 of them are this build's candidates.
    for (int i = 1; i < shown; ++i) {
        const MMathList& choice = q->choice(i);
        if (std::find(m_offered.begin(), m_offered.end(), choice) == m_offered.end())
            continue;
        // One earlier wrong choice in the answer's number format is enough, so no second one is
        // made.
        if (numberFormat(choice) == format)
            return MMathList();
        ++filled;
    }
    // The last wrong choice shown: when no other shows as many values as
    // the answer, in its form, the answer would be the one that looks
    // complete.
    if (filled != shown - 2)
        return MMathList();
    return wrongSetLikeAnswer(format);
}

MMathList MSimpleTrigEquationsGeneratorTRV::wrongSetLikeAnswer(const CString& format) const
{
    // A subset as large as the answer but different from it needs more values than the answer has.
    if (solutions.getCount() <= answer.getCount())
        return MMathList();
    for (int draw = 0; draw < kMaxLikeAnswerDraws; ++draw) {
        MSolutionSet candidate = solutions.randomSubsetOfSize(answer.getCount());
        restrictAndFormatSolutions(candidate);
        candidate.sort();
        // Subsets that name the answer's angles are skipped; of the rest, only a subset written in
        // the given number format is taken.
        if (sameAnglesOverCommonPeriod(candidate, answer, degrees()))
            continue;
        MMathList shown = shownSet(candidate);
        if (numberFormat(shown) == format)
            return shown;
    }
    return MMathList();
}

void MSimpleTrigEquationsGeneratorTRV::updateDirections()
{
    // These options are read from activeOptions, not from m_options, which only buildQuestion
    // sets.
    const MSimpleTrigEquationsOptionsRecord options = activeOptions();
    // The bounds are measures in degrees: each but 0 carries the sign.
    static const char* const kDegrees[6] = {"",
                                            "[0 <= theta < 360 degrees]",
                                            "[0 <= theta <= 180 degrees]",
                                            "[180 degrees <= theta <= 360 degrees]",
                                            "[-180 degrees <= theta <= 180 degrees]",
                                            "[-90 degrees <= theta <= 90 degrees]"};
    static const char* const kRadians[6] = {
        "", "[0 <= theta < 2*pi]", "[0 <= theta <= pi]", "[pi <= theta <= 2*pi]",
        "[-pi <= theta <= pi]", "[-pi/2 <= theta <= pi/2]"};
    const bool inDegrees = options.unitIndex == 0;
    CString directions;
    // Interval 0 asks for all solutions; any other index names its bounds in the current unit, so
    // index 3 in radians reads pi to 2 pi.
    if (options.intervalIndex == 0) {
        directions = inDegrees ? "Find all solutions to each equation in degrees."
                               : "Find all solutions to each equation in radians.";
    } else {
        directions = CString("Solve each equation for ") +
                     (inDegrees ? kDegrees : kRadians)[options.intervalIndex] + ".";
    }
    if (options.accuracy == 1)
        directions += "  Round your answers to the nearest hundredth.";
    setDefaultDirections(directions);
    // Each question carries the directions as its own prompt.
    if (MExpQuestion* q = currentQuestion()) {
        const CString prompt = directions + ":";
        q->setPrompt(prompt.constData());
    }
    // The step counts appear in the description, so 2 inside and 1 outside reads Steps: 2 in / 1
    // out.
    setDescription(CString(QString("Simple Trig Equations (Steps: %1 in / %2 out)")
                               .arg(options.stepsInside)
                               .arg(options.stepsOutside)));
}

/*
 * Builds Cramer's Rule questions from the random linear system kept in m_system. buildQuestion
 * draws letters, a solution and coefficients, checks the draw, and on any failure sets restart and
 * returns; otherwise it fills the signature, the equations and the answer. makeAnswer gives either
 * the solution, shaped by solutionAnswer, or a text verdict for singular systems, which
 * singularVerdict reads off the row-echelon form. makeWrongAnswer works on the m_system that
 * buildQuestion left, and it overwrites the stored solution when it redraws or swaps values.
 */
#include "generators/matrices/MCramersRuleTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedNTuple.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

namespace {

// Turns the zeros-and-ones setting into counts for drawCoefficients: kMany gives 1 to 3 zeros with
// ones making up 4 (say 3 zeros and 1 one), kSome gives 1 or 2 zeros with ones making up 3, kFew
// gives one of each, and any other value gives none.
void countRule(int zerosAndOnes, int& zeros, int& ones)
{
    switch (zerosAndOnes) {
    case MCramersRuleOptionsRecord::kMany:
        zeros = randomInt(1, 3);
        ones = 4 - zeros;
        break;
    case MCramersRuleOptionsRecord::kSome:
        zeros = randomInt(1, 2);
        ones = 3 - zeros;
        break;
    case MCramersRuleOptionsRecord::kFew:
        zeros = 1;
        ones = 1;
        break;
    default:
        zeros = 0;
        ones = 0;
        break;
    }
}

} // namespace

M_IMPLEMENT_SERIAL(MCramersRuleTRVGenerator, CObject, 1)

MCramersRuleTRVGenerator::MCramersRuleTRVGenerator()
{
    kindCode = kKindCode;
    // This is the same text that updateDirections restores when solving for x is off.
    setDefaultDirections("Use Cramer's Rule to solve each system.");
    setDescription("Cramer's Rule");
}

MCramersRuleTRVGenerator::~MCramersRuleTRVGenerator() = default;

const char* MCramersRuleTRVGenerator::singularVerdict(const MMatrix& augmented)
{
    // Simplifies a copy, so the caller's matrix is untouched, then reduces the copy to row-echelon
    // form for the zero-row test.
    MMatrix whole = augmented;
    whole.simplifyAll(600);
    const MMatrix echelon = whole.rowEchelonForm(601);
    return MLinearSystem::echelonIsInconsistent(echelon) ? "No solution."
                                                         : "Infinitely many solutions";
}

// When only x is asked for, a row whose only nonzero coefficient is x's gives x away at sight,
// such as 3x + 0y = 6, so buildQuestion draws again.
bool MCramersRuleTRVGenerator::revealsX(const MCramersRuleOptionsRecord& options) const
{
    if (!options.solveForXOnly)
        return false;
    const MLinearSystem& s = m_system;
    if (!options.threeEquations)
        return (s.at(0, 0) != 0 && s.at(0, 1) == 0) || (s.at(1, 0) != 0 && s.at(1, 1) == 0);
    for (int i = 0; i < 3; ++i)
        if (s.at(i, 0) != 0 && s.at(i, 1) == 0 && s.at(i, 2) == 0)
            return true;
    return false;
}

// solveForXOnly takes precedence over threeEquations: the result is x = value, then an ordered
// triple, else an ordered pair.
MMathList MCramersRuleTRVGenerator::solutionAnswer(const MCramersRuleOptionsRecord& options) const
{
    const MExpression* v = m_system.solution;
    if (options.solveForXOnly)
        return MMathList(MMathObject(MEquation(m_system.letters[0], v[0])));
    if (options.threeEquations)
        return MMathList(MMathObject(MOrderedNTuple(v[0], v[1], v[2])));
    return MMathList(MMathObject(MOrderedPair(v[0], v[1])));
}

// The augmented matrix is built from the current coefficients and constants, so the verdict
// matches the equations shown.
MMathList MCramersRuleTRVGenerator::makeAnswer(const MCramersRuleOptionsRecord& options) const
{
    if (!m_system.noUniqueSolution)
        return solutionAnswer(options);
    if (!options.distinguishNoSolution)
        return MMathList(MMathObject("No unique solution"));
    return MMathList(
        MMathObject(singularVerdict(m_system.augmentedMatrix(options.threeEquations != 0))));
}

void MCramersRuleTRVGenerator::buildQuestion(bool)
{
    const MCramersRuleOptionsRecord options = activeOptions();
    const int largest = MLinearSystem::largestEntry(options.numberSize);
    const bool three = options.threeEquations != 0;
    MLinearSystem& s = m_system;
    s.clear();
    randomVariableTriple(s.letters[0], s.letters[1], s.letters[2],
                         options.onlyXYZ || options.solveForXOnly ? "xyzxyz" : "xyzxyzabcrst");
    // randomChance(13) marks the system as meant to have no unique solution; the coefficient loop
    // below draws until the determinant agrees with this mark.
    s.noUniqueSolution = randomChance(13);
    if (options.integerAnswersOnly)
        s.numberKind = kIntegerKind;
    else
        s.numberKind = randomChance(40) ? kIntegerKind : kReducedFractionKind;

    // Depending on numberKind and the mark, buildConstants either keeps this solution and computes
    // the constants from it, or draws constants and solves for a new solution.
    s.drawSolution(largest);
    // Binds the current setting so that drawCoefficients can ask for counts without seeing the
    // options.
    const auto rule = [&options](int& zeros, int& ones) {
        countRule(options.zerosAndOnes, zeros, ones);
    };
    // A singular matrix is rare among small draws, so the coefficients are
    // drawn again until the determinant agrees; the restart loop bounds the
    // rounds.
    bool matched = false;
    for (int draw = 0; draw < kMaxCoefficientDraws && !matched; ++draw) {
        s.drawCoefficients(largest, three, rule);
        // matched is true when a zero determinant goes with a singular system, or a nonzero one
        // with a unique solution.
        matched = (s.determinant(three) == 0) == s.noUniqueSolution;
    }
    // A failed step returns before the signature, the answer or the question content are written.
    if (!matched || !s.buildConstants(largest, three) || revealsX(options) ||
        s.exceedsBound(largest, three) || s.hasIdenticalRows(three)) {
        restart = true;
        return;
    }
    // The system's four packed numbers fill slots 0 to 3; slots 4 and 5 are zeroed so they keep
    // nothing from an earlier question.
    int s4[4] = {0, 0, 0, 0};
    s.signature(three, s4);
    for (int i = 0; i < 4; ++i)
        signature[i] = s4[i];
    signature[4] = 0;
    signature[5] = 0;
    s.buildEquations(three);

    // The answer and the listed equations read the same coefficients and constants, so they
    // describe one system.
    answerContent = makeAnswer(options);
    auto* lines = new MVerticalList;
    for (int i = 0; i < (three ? 3 : 2); ++i)
        lines->addLine(MMathObject(s.equations[i]));
    questionContent = MMathList(MMathObject(lines));
}

// Keeps the directions, the prompt of the current question when there is one, and the description
// in step with solveForXOnly and threeEquations.
void MCramersRuleTRVGenerator::updateDirections()
{
    const MCramersRuleOptionsRecord options = activeOptions();
    if (options.solveForXOnly) {
        setDefaultDirections("Use Cramer's Rule to solve each system for x.");
        if (MExpQuestion* q = currentQuestion())
            q->setPrompt("Use Cramer's Rule to find x: ");
    } else {
        setDefaultDirections("Use Cramer's Rule to solve each system.");
    }
    setDescription(options.threeEquations ? "Cramer's Rule for Systems with Three Equations"
                                          : "Cramer's Rule for Systems with Two Equations");
}

MMathList MCramersRuleTRVGenerator::makeWrongAnswer()
{
    const MCramersRuleOptionsRecord options = activeOptions();
    MLinearSystem& s = m_system;
    // Text distractors follow the same wording rule as makeAnswer.
    if (randomChance(10)) {
        if (!options.distinguishNoSolution)
            return MMathList(MMathObject("No unique solution"));
        return MMathList(
            MMathObject(randomChance(50) ? "No solution." : "Infinitely many solutions"));
    }
    if (randomChance(70)) {
        // This overwrites the stored solution; answerContent was built earlier, so the correct
        // answer is unaffected.
        s.drawSolution(MLinearSystem::largestEntry(options.numberSize));
        return solutionAnswer(options);
    }
    if (options.solveForXOnly) {
        // k is 1 or 2, so x is paired with the value of the second or third unknown.
        const int k = randomInt(1, 2);
        return MMathList(MMathObject(MEquation(s.letters[0], s.solution[k])));
    }
    // Swaps two of the three stored values, each pair chosen in one case out of three.
    switch (randomInt(1, 3)) {
    case 1:
        swapExpressions(s.solution[1], s.solution[2]);
        break;
    case 2:
        swapExpressions(s.solution[0], s.solution[1]);
        break;
    default:
        swapExpressions(s.solution[0], s.solution[2]);
        break;
    }
    return solutionAnswer(options);
}

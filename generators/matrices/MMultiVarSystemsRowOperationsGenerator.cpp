/*
 * Makes linear-system questions in two or three variables for four problem kinds: writing the
 * augmented matrix, writing the system from a matrix, giving the reduced row-echelon form, and
 * solving. buildQuestion fills the member MLinearSystem m_system with letters, a solution,
 * coefficients and constants. It then restarts on any draw that breaks the rules and sets the
 * question and answer by problem kind. makeWrongAnswer works from that same m_system, so it
 * depends on the last successful buildQuestion, and it may replace or reorder the stored solution.
 * Two preset subkinds fix the problem kind to reduced form and to solving.
 */
#include "generators/matrices/MMultiVarSystemsRowOperationsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedNTuple.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

namespace {

MMathList matrixItem(const MMatrix& m)
{
    return MMathList(MMathObject(MExpression(m)));
}

// Any n other than 3 gives a pair, so only values[0] and values[1] are read.
MMathList tupleItem(const MExpression* values, int n)
{
    if (n == 3)
        return MMathList(MMathObject(MOrderedNTuple(values[0], values[1], values[2])));
    return MMathList(MMathObject(MOrderedPair(values[0], values[1])));
}

// Entries are numbered from 1. Questions that reduce or solve reject a system whose reduced form
// holds any numeric fraction.
bool reducedHasFraction(const MMatrix& augmented)
{
    const MMatrix reduced = augmented.reducedRowEchelonForm(601);
    for (int r = 1; r <= reduced.rows(); ++r)
        for (int c = 1; c <= reduced.columns(); ++c)
            if (reduced.at(r, c)->isNumericFraction())
                return true;
    return false;
}

} // namespace

M_IMPLEMENT_SERIAL(MMultiVarSystemsRowOperationsGenerator, CObject, 1)

MMultiVarSystemsRowOperationsGenerator::MMultiVarSystemsRowOperationsGenerator()
{
    kindCode = kKindCode;
    // Every question of the set leaves room for the elimination.
    setSpaceTrailing(kSpaceTrailing);
}

MMultiVarSystemsRowOperationsGenerator::~MMultiVarSystemsRowOperationsGenerator() = default;

MMathList MMultiVarSystemsRowOperationsGenerator::solutionOf(const MMatrix& augmented,
                                                             const MExpression letters[3])
{
    // The last column holds the constants, so n is the number of variables.
    const int n = augmented.columns() - 1;
    MMatrix whole = augmented;
    whole.simplifyAll(600);
    const MMatrix reduced = whole.reducedRowEchelonForm(601);
    // An inconsistent reduced form answers "No solution." before any values are built.
    if (MLinearSystem::echelonIsInconsistent(reduced))
        return MMathList(MMathObject("No solution."));
    const MExpression zero(0);
    // Each variable: a pivot one is the row's constant less its free terms;
    // a free one is itself.
    int pivotRowOf[3] = {-1, -1, -1};
    int row = 1;
    // Relies on reduced row-echelon form: the first column with a nonzero entry in the current row
    // is that row's pivot. The scan stops once the pivot rows run out.
    for (int c = 1; c <= n && row <= reduced.rows(); ++c) {
        if (!reduced.at(row, c)->isEquivalent(zero)) {
            pivotRowOf[c - 1] = row;
            ++row;
        }
    }
    MExpression values[3] = {MExpression(0), MExpression(0), MExpression(0)};
    // For the reduced form [1 0 2 | 5; 0 1 -1 | 3; 0 0 0 | 0], x and y are pivots and z is free,
    // which gives x = 5 - 2z, y = 3 + z, z = z.
    for (int v = 0; v < n; ++v) {
        const int r = pivotRowOf[v];
        if (r < 0) {
            values[v] = letters[v];
            continue;
        }
        MExpression value = *reduced.at(r, n + 1);
        for (int free = 0; free < n; ++free)
            if (pivotRowOf[free] < 0 && !reduced.at(r, free + 1)->isEquivalent(zero))
                value = value - *reduced.at(r, free + 1) * letters[free];
        value.simplifyWith(600);
        values[v] = value;
    }
    return tupleItem(values, n);
}

MMathList MMultiVarSystemsRowOperationsGenerator::systemList(const MEquation* equations,
                                                             int count) const
{
    // The equations go one per line into a vertical list wrapped as a single item.
    auto* lines = new MVerticalList;
    for (int i = 0; i < count; ++i)
        lines->addLine(MMathObject(equations[i]));
    return MMathList(MMathObject(lines));
}

void MMultiVarSystemsRowOperationsGenerator::buildQuestion(bool)
{
    const MRowOperationsOptionsRecord options = activeOptions();
    const int largest = MLinearSystem::largestEntry(options.numberSize);
    const bool three = options.threeEquations != 0;
    const int n = three ? 3 : 2;
    MLinearSystem& s = m_system;
    s.clear();
    randomVariableTriple(s.letters[0], s.letters[1], s.letters[2], "xyzxyz");
    s.noUniqueSolution = false;
    // With no-unique-solution systems allowed, 13% of questions get one.
    if (options.includeNoUniqueSolution)
        s.noUniqueSolution = randomChance(13);
    s.numberKind = kIntegerKind;

    s.drawSolution(largest);
    // Counts of zeros and ones passed to drawCoefficients: zerosAndOnes 0 gives three in all,
    // split 1+2 or 2+1; 1 gives one of each; any other value gives none.
    const auto rule = [&options](int& zeros, int& ones) {
        switch (options.zerosAndOnes) {
        case 0:
            zeros = randomInt(1, 2);
            ones = 3 - zeros;
            break;
        case 1:
            zeros = 1;
            ones = 1;
            break;
        default:
            zeros = 0;
            ones = 0;
            break;
        }
    };
    bool matched = false;
    // Coefficients are redrawn until a zero determinant matches the wish for no unique solution. A
    // miss after kMaxCoefficientDraws, or constants that buildConstants rejects, restarts the
    // question.
    for (int draw = 0; draw < kMaxCoefficientDraws && !matched; ++draw) {
        s.drawCoefficients(largest, three, rule);
        matched = (s.determinant(three) == 0) == s.noUniqueSolution;
    }
    if (!matched || !s.buildConstants(largest, three)) {
        restart = true;
        return;
    }
    // Only reduced-form and solving questions reject fractions; every kind rejects entries past
    // the bound and identical rows.
    const bool reduces = options.problemKind == MRowOperationsOptionsRecord::kReducedForm ||
                         options.problemKind == MRowOperationsOptionsRecord::kSolve;
    MMatrix plain = s.augmentedMatrix(three);
    if ((reduces && reducedHasFraction(plain)) || s.exceedsBound(largest, three) ||
        s.hasIdenticalRows(three)) {
        restart = true;
        return;
    }
    // The system's four signature values fill slots 0-3, and slots 4-5 are zero.
    int s4[4] = {0, 0, 0, 0};
    s.signature(three, s4);
    for (int i = 0; i < 4; ++i)
        signature[i] = s4[i];
    signature[4] = 0;
    signature[5] = 0;
    // The equations are built only after all checks pass, and before systemList reads them.
    s.buildEquations(three);

    const MMathList system = systemList(s.equations, n);
    // Writing a system shows the matrix and answers with the equations. Reduced form and solving
    // show the equations. The default kind, writing the augmented matrix, answers with the plain
    // matrix.
    switch (options.problemKind) {
    case MRowOperationsOptionsRecord::kWriteSystem:
        questionContent = matrixItem(plain);
        answerContent = system;
        break;
    case MRowOperationsOptionsRecord::kReducedForm: {
        MMatrix reduced = plain.reducedRowEchelonForm(601);
        reduced.printAsAugmentedMatrix = 1;
        questionContent = system;
        answerContent = matrixItem(reduced);
        break;
    }
    case MRowOperationsOptionsRecord::kSolve:
        questionContent = system;
        // A unique system's answer is the drawn solution itself; otherwise solutionOf derives it
        // from the reduced form.
        answerContent = s.noUniqueSolution ? solutionOf(plain, s.letters) : tupleItem(s.solution, n);
        break;
    default:
        questionContent = system;
        answerContent = matrixItem(plain);
        break;
    }
}

void MMultiVarSystemsRowOperationsGenerator::updateDirections()
{
    switch (activeOptions().problemKind) {
    case MRowOperationsOptionsRecord::kWriteAugmented:
        setDefaultDirections("Write the augmented matrix for each system of linear equations.");
        setDescription("Writing Augmented Matrices");
        break;
    case MRowOperationsOptionsRecord::kWriteSystem:
        setDefaultDirections("Write the system of linear equations for each augmented matrix.");
        setDescription("Writing Systems of Equations from Augmented Matrices");
        break;
    case MRowOperationsOptionsRecord::kReducedForm:
        setDefaultDirections(
            "Find the reduced row-echelon form for each system of linear equations.");
        setDescription("Reduced Row-Echelon Form");
        break;
    default:
        setDefaultDirections(
            "Solve each system of linear equations using Gaussian or Gauss-Jordan elimination.");
        setDescription("Gaussian or Gauss-Jordan Elimination");
        break;
    }
    // Trailing space is set here as well as in the constructor.
    setSpaceTrailing(kSpaceTrailing);
}

MMathList MMultiVarSystemsRowOperationsGenerator::makeWrongAnswer()
{
    const MRowOperationsOptionsRecord options = activeOptions();
    const bool three = options.threeEquations != 0;
    const int n = three ? 3 : 2;
    MLinearSystem& s = m_system;
    switch (options.problemKind) {
    case MRowOperationsOptionsRecord::kWriteSystem: {
        // Each equation's left side is perturbed independently with chance 25%; only the first n
        // copies are shown.
        MEquation copies[3] = {s.equations[0], s.equations[1], s.equations[2]};
        for (MEquation& e : copies) {
            if (randomChance(25)) {
                MExpression left = e.lhs();
                left.perturbNumbers(10, 40, false, false);
                e.lhs() = left;
            }
        }
        return systemList(copies, n);
    }
    case MRowOperationsOptionsRecord::kReducedForm: {
        MMatrix reduced = s.augmentedMatrix(three).reducedRowEchelonForm(601);
        // Row 3 with chance 33% when there are three equations, otherwise row 2 with chance 50%,
        // otherwise row 1. Only that row's constant is perturbed.
        int r = 1;
        if (three && randomChance(33))
            r = 3;
        else if (randomChance(50))
            r = 2;
        reduced.at(r, n + 1)->perturbNumbers(10, 40, false, false);
        reduced.printAsAugmentedMatrix = 1;
        return matrixItem(reduced);
    }
    case MRowOperationsOptionsRecord::kSolve: {
        // With no-unique-solution systems allowed, one choice in ten imitates such an answer. Half
        // are "No solution."; the rest are a tuple whose last letter is the parameter and whose
        // other values are r times it plus q, each drawn from -3 to 3.
        if (randomChance(10) && options.includeNoUniqueSolution) {
            if (randomChance(50))
                return MMathList(MMathObject("No solution."));
            MExpression values[3] = {MExpression(0), MExpression(0), MExpression(0)};
            const MExpression& parameter = s.letters[n - 1];
            for (int i = 0; i < n - 1; ++i) {
                const int q = randomInt(-3, 3, true);
                const int r = randomInt(-3, 3, true);
                MExpression component = MExpression(r) * parameter + MExpression(q);
                component.simplifyWith(600);
                values[i] = component;
            }
            values[n - 1] = parameter;
            return tupleItem(values, n);
        }
        // In 70% of cases a fresh solution is drawn into m_system, replacing the stored one;
        // otherwise two stored entries are swapped in place.
        if (randomChance(70)) {
            s.drawSolution(MLinearSystem::largestEntry(options.numberSize));
            return tupleItem(s.solution, n);
        }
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
        return tupleItem(s.solution, n);
    }
    default: {
        MMatrix m = s.augmentedMatrix(three);
        // Wrong augmented matrices drop the constant column, transpose, do both, or in the last
        // case apply perturbing, dropping and transposing, each with its own chance.
        switch (randomInt(1, 4)) {
        case 1:
            m = m.withoutColumn(m.columns());
            break;
        case 2:
            m = m.transposed();
            break;
        case 3:
            m = m.withoutColumn(m.columns()).transposed();
            break;
        default: {
            const bool perturb = randomChance(50);
            if (perturb)
                m = m.perturbedCopy(10, 40, false);
            const bool drop = randomChance(25);
            if (drop)
                m = m.withoutColumn(m.columns());
            const bool transpose = randomChance(25);
            if (transpose)
                m = m.transposed();
            break;
        }
        }
        m.printAsAugmentedMatrix = 1;
        return matrixItem(m);
    }
    }
}

// Each preset subkind fixes problemKind in its record: reduced form here, solving below.
M_IMPLEMENT_PRESET_SUBKIND(MReducedRowEchelonFormGenerator, MMultiVarSystemsRowOperationsGenerator)
{
    record.problemKind = MRowOperationsOptionsRecord::kReducedForm;
}

M_IMPLEMENT_PRESET_SUBKIND(MMatrixSystemsOfEquationsTRVGenerator,
                           MMultiVarSystemsRowOperationsGenerator)
{
    record.problemKind = MRowOperationsOptionsRecord::kSolve;
}

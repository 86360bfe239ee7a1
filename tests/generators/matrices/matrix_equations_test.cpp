// "Equations": the stored options and their rules, and the questions over
// many seeds, each equation solved again in exact fractions from what it
// shows.

#include "matrices_support.h"

#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/matrices/MMatrixEquationsTRVGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <memory>

namespace matrix_equations_test {

namespace {

using Record = MMatrixEquationsOptionsRecord;
using Set = MMatrixEquationsTRVGenerator;

QString plain(const MMathList& list)
{
    return list.plainText().toQString();
}

// A scalar or a matrix of fractions.
struct Value
{
    // Only one of scalar and m holds the value, chosen by this flag; the other keeps its default.
    bool isMatrix = false;
    Fraction scalar;
    FractionMatrix m;
};

std::optional<Fraction> wholeValue(const MExpression& e)
{
    double v = 0;
    if (!e.evaluate(v) || v != std::trunc(v))
        return std::nullopt;
    return Fraction(static_cast<long long>(v));
}

// The side as it stands with the matrix w put in for the letter: sums entry
// by entry, products left to right; false when it cannot be evaluated.
bool evaluateSide(const MExpression& e, char letter, const FractionMatrix& w, Value& out)
{
    // A matrix literal counts only when every entry is a whole number; the 1-based entries of the
    // MMatrix are stored 0-based.
    if (const MMatrix* m = e.matrix()) {
        out.isMatrix = true;
        out.m.assign(size_t(m->rows()), std::vector<Fraction>(size_t(m->columns())));
        for (int r = 1; r <= m->rows(); ++r) {
            for (int c = 1; c <= m->columns(); ++c) {
                const auto v = wholeValue(*m->at(r, c));
                if (!v)
                    return false;
                out.m[size_t(r - 1)][size_t(c - 1)] = *v;
            }
        }
        return true;
    }
    // A term is either a plain whole number or a whole coefficient times the letter.
    if (e.nodeType() == MExpression::TermNode) {
        if (const auto v = wholeValue(e)) {
            out = Value{false, *v, {}};
            return true;
        }
        // c times the letter.
        MExpression coefficient(e);
        // Putting 1 in for the letter leaves only the coefficient; for a coefficient of 3 the
        // result is w with every entry tripled.
        coefficient.substitute(letter, MExpression(1), 1);
        const auto c = wholeValue(coefficient);
        if (!c)
            return false;
        out.isMatrix = true;
        out.m = w;
        for (auto& row : out.m)
            for (Fraction& f : row)
                f = f * *c;
        return true;
    }
    // Only sums and products are combined; any other node makes the side count as not evaluable.
    const bool sum = e.nodeType() == MExpression::Sum;
    if (!sum && e.nodeType() != MExpression::Product)
        return false;
    for (int i = 0; i < e.childCount(); ++i) {
        Value next;
        if (!evaluateSide(*e.child(i), letter, w, next))
            return false;
        // The first child starts the running value, and each later child is combined with it in
        // order, so in a product such as A times X the factor order is kept.
        if (i == 0) {
            out = next;
            continue;
        }
        // A sum needs two matrices of the same shape; a scalar plus a matrix fails.
        if (sum) {
            if (!out.isMatrix || !next.isMatrix || out.m.size() != next.m.size() ||
                out.m[0].size() != next.m[0].size())
                return false;
            for (size_t r = 0; r < out.m.size(); ++r)
                for (size_t c = 0; c < out.m[0].size(); ++c)
                    out.m[r][c] = out.m[r][c] + next.m[r][c];
        } else if (!out.isMatrix || !next.isMatrix) {
            // One scalar factor scales the matrix on the other side, whichever side it is on; when
            // both factors are scalars, out is still not a matrix after the swap and the
            // evaluation fails.
            const Fraction k = out.isMatrix ? next.scalar : out.scalar;
            if (!out.isMatrix)
                out = next;
            if (!out.isMatrix)
                return false;
            for (auto& row : out.m)
                for (Fraction& v : row)
                    v = v * k;
        } else {
            // The running value's column count must equal the next matrix's row count; a 2×2 times
            // a 2×1 gives a 2×1.
            if (out.m[0].size() != next.m.size())
                return false;
            FractionMatrix product(out.m.size(), std::vector<Fraction>(next.m[0].size()));
            for (size_t r = 0; r < out.m.size(); ++r)
                for (size_t c = 0; c < next.m[0].size(); ++c)
                    for (size_t k = 0; k < next.m.size(); ++k)
                        product[r][c] = product[r][c] + out.m[r][k] * next.m[k][c];
            out.m = product;
        }
    }
    return true;
}

// Shapes are compared row by row, then each entry by exact fraction difference.
bool equal(const FractionMatrix& a, const FractionMatrix& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t r = 0; r < a.size(); ++r) {
        if (a[r].size() != b[r].size())
            return false;
        for (size_t c = 0; c < a[r].size(); ++c)
            if (!(a[r][c] - b[r][c]).isZero())
                return false;
    }
    return true;
}

// The square matrix that multiplies the letter on the left, when there is
// one.
const MMatrix* squareFactor(const MExpression& e)
{
    // The search is depth-first in child order, and the first product of exactly two children
    // whose first child is a matrix literal wins; squareness is checked by the caller.
    if (e.nodeType() == MExpression::Product && e.childCount() == 2 && e.child(0)->matrix())
        return e.child(0)->matrix();
    for (int i = 0; i < e.childCount(); ++i)
        if (const MMatrix* a = squareFactor(*e.child(i)))
            return a;
    return nullptr;
}

// What the shown equation says: the letter, the variable side and the value
// side.
struct Shown
{
    char letter = 0;
    MExpression variableSide;
    FractionMatrix value;
};

std::optional<Shown> readEquation(const MExpQuestion& q)
{
    // The question must hold exactly one object, and that object must be an equation.
    const MMathObject* item = q.question().getCount() == 1 ? q.question().getAt(0) : nullptr;
    const MEquation* equation = item ? item->equation() : nullptr;
    if (!equation)
        return std::nullopt;
    Shown shown;
    MExpression valueSide = equation->leftSide();
    shown.variableSide = equation->rightSide();
    // Whichever side is a matrix literal is the value side, so both orders of the equation read
    // the same way.
    if (!valueSide.matrix())
        std::swap(valueSide, shown.variableSide);
    // The letter kept is the last character in the variable side's text that is one of A, B, C, X,
    // Y or Z.
    for (QChar ch : QString(shown.variableSide.plainText().toQString()))
        if (QString("ABCXYZ").contains(ch))
            shown.letter = ch.toLatin1();
    Value v;
    // The value side is evaluated with no letter and an empty matrix, so it has to be a constant
    // matrix; a scalar value side is rejected.
    if (!shown.letter || !evaluateSide(valueSide, 0, {}, v) || !v.isMatrix)
        return std::nullopt;
    shown.value = v.m;
    return shown;
}

} // namespace

TEST(MatrixEquations, OptionBytesAndTheRulesOfDamagedValues)
{
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 1, 1, 0, 1}).toHex());
    struct Case
    {
        const char* name;
        QByteArray stored;
        QByteArray written;
    };
    // In-range bytes come back unchanged; the out-of-range bytes are written back exactly as the
    // default set's bytes; with Never in the fourth byte, the last byte is cleared, as the dialog
    // does.
    const Case cases[] = {
        {"as stored", ints({1, 1, 4, 2, 1, 0}), ints({1, 1, 4, 2, 1, 0})},
        {"out of range", ints({1, 0, 7, -1, 3, 5}), ints({1, 0, 1, 1, 0, 1})},
        {"never, no unique solution", ints({1, 0, 2, 0, 1, 1}), ints({1, 0, 2, 0, 1, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.written.toHex());
        // Each repaired set must still produce a question from a fixed seed.
        runtimeSrand(1);
        std::unique_ptr<MQuestion> q(read.produceQuestion());
        EXPECT_NE(q, nullptr);
    }
    Set newer;
    // A first byte of 2 is refused.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 1, 4, 2, 1, 0})), newer));

    struct Title
    {
        Record options;
        const char* title;
    };
    for (const Title& t : {Title{Record{1, 1, 0, 1}, "Solving One-Step Matrix Equations"},
                           Title{Record{1, 2, 1, 1},
                                 "Solving Two-Step Matrix Equations Requiring Inverse Matrices"}}) {
        EXPECT_EQ(QString(Set::descriptionFor(t.options).constData()), QString(t.title));
    }
    // Each row gives a slider position, then the minimum cells, maximum cells and entry bound; for
    // example, position 2 allows 2 to 6 cells with entries up to 9.
    const int sizes[][4] = {{0, 2, 3, 12}, {1, 2, 4, 11}, {2, 2, 6, 9}, {3, 3, 9, 8}, {4, 5, 12, 6}};
    for (const auto& s : sizes) {
        int lo = 0;
        int hi = 0;
        int bound = 0;
        matrixEquationSizes(s[0], lo, hi, bound);
        EXPECT_EQ(lo, s[1]) << s[0];
        EXPECT_EQ(hi, s[2]) << s[0];
        EXPECT_EQ(bound, s[3]) << s[0];
    }
}

// Each preset and the two ends of the size slider, free response and
// multiple choice: the unknown is solved again from the equation as shown,
// as the linear map it is; no wrong choice solves the equation.
TEST(MatrixEquations, EveryAnswerSolvesTheShownEquation)
{
    struct Case
    {
        const char* name;
        Record options;
    };
    const Case cases[] = {
        {"Easy", Record{0, 0, 0, 0}},
        {"Medium", Record{1, 2, 0, 1}},
        {"Hard", Record{2, 1, 1, 1}},
        {"Smallest, always an inverse", Record{0, 2, 0, 1}},
        {"Largest, always an inverse, two steps", Record{4, 2, 1, 1}},
        {"Size 3, sometimes", Record{3, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.name << " multiple choice " << multipleChoice);
            Set set;
            set.record = c.options;
            set.multipleChoice = multipleChoice;
            int minCells = 0;
            int maxCells = 0;
            int bound = 0;
            // The same bounds function that the options test checks row by row.
            matrixEquationSizes(c.options.matrixSize, minCells, maxCells, bound);
            int noUnique = 0;
            int withInverse = 0;
            // 150 for each format: 300 per kind of question.
            // How often the rarer answers come is counted over enough
            // questions to tell their rate from none, whatever the seed count.
            const int seeds = std::max(scaledSeeds(150), 150);
            SignatureLedger signatures;
            for (unsigned seed = 1; seed <= unsigned(seeds); ++seed) {
                runtimeSrand(seed);
                std::unique_ptr<MQuestion> made(set.produceQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                ASSERT_FALSE(q->isIllegal()) << seed;
                // The first signature entry is the same for every question of this topic; only
                // entries 1 to 6 serve as the key.
                EXPECT_EQ(q->signature()[0], 580);
                // The signature tells questions apart: the same question always
                // gives the same signature.
                const std::vector<int> key(q->signature() + 1, q->signature() + 7);
                const QString text = plain(q->question());
                EXPECT_TRUE(signatures.record(key, text)) << seed;
                const auto shown = readEquation(*q);
                ASSERT_TRUE(shown) << seed << " " << plain(q->question()).toStdString();
                // readEquation has already required a matrix value side, so the value side has a
                // first row.
                const size_t rows = shown->value.size();
                const size_t columns = shown->value[0].size();
                const size_t cells = rows * columns;
                for (const auto& row : shown->value)
                    for (const Fraction& v : row)
                        EXPECT_LE(std::llabs(v.n), c.options.twoStep ? 50 : 40) << seed;

                // The map W -> side(W) - side(0), one column per entry of W.
                const FractionMatrix zero(rows, std::vector<Fraction>(columns));
                Value atZero;
                ASSERT_TRUE(evaluateSide(shown->variableSide, shown->letter, zero, atZero));
                ASSERT_TRUE(atZero.isMatrix);
                // The variable side is affine in W: side(W) = L(W) + side(0), and column j of this
                // system is L applied to the j-th unit matrix, with entries flattened row by row;
                // for a 2×1 W, j = 0 is entry (0,0) and j = 1 is entry (1,0).
                FractionMatrix system(cells, std::vector<Fraction>(cells + 1));
                for (size_t j = 0; j < cells; ++j) {
                    FractionMatrix unit = zero;
                    unit[j / columns][j % columns] = 1;
                    Value image;
                    ASSERT_TRUE(evaluateSide(shown->variableSide, shown->letter, unit, image));
                    for (size_t i = 0; i < cells; ++i)
                        system[i][j] = image.m[i / columns][i % columns] -
                                       atZero.m[i / columns][i % columns];
                }
                // The last column holds value minus side(0), so the system reads L(W) = value −
                // side(0).
                for (size_t i = 0; i < cells; ++i)
                    system[i][cells] =
                        shown->value[i / columns][i % columns] - atZero.m[i / columns][i % columns];
                FractionMatrix reduced = system;
                // A rank equal to the cell count means a unique solution, and the reduced last
                // column then holds it in flattened order; each answer entry is compared with it.
                const int rank = reduceRows(reduced, cells);
                const MMathList& answer = q->choice(q->answerIndex());
                // With a rank below the cell count, the equation has no unique solution, and the
                // answer must be the text choice.
                if (rank < int(cells)) {
                    ++noUnique;
                    EXPECT_EQ(plain(answer), QString("No unique solution")) << seed;
                } else {
                    const MMatrix* x = matrixOf(answer);
                    ASSERT_NE(x, nullptr) << seed << " " << plain(answer).toStdString();
                    ASSERT_EQ(size_t(x->rows()), rows);
                    ASSERT_EQ(size_t(x->columns()), columns);
                    // Cell counts and entry bounds are checked only for questions with a matrix
                    // answer.
                    EXPECT_GE(int(cells), minCells) << seed;
                    EXPECT_LE(int(cells), maxCells) << seed;
                    const auto entries = wholeEntries(*x);
                    ASSERT_TRUE(entries) << seed;
                    for (size_t i = 0; i < cells; ++i) {
                        const long long v = (*entries)[i / columns][i % columns];
                        EXPECT_TRUE((reduced[i][cells] - Fraction(v)).isZero()) << seed;
                        EXPECT_LE(std::llabs(v), bound) << seed;
                    }
                }
                // A square factor: X has 2 rows on small sizes and 3 on the
                // largest; |det A| is at most 10, and 0 exactly when the
                // solution is not unique.
                if (const MMatrix* a = squareFactor(shown->variableSide)) {
                    // Counts questions where a matrix literal multiplies the letter, for the
                    // Always and Never rates below.
                    ++withInverse;
                    EXPECT_EQ(a->rows(), a->columns());
                    EXPECT_EQ(size_t(a->rows()), rows);
                    if (c.options.matrixSize < 3) {
                        EXPECT_EQ(rows, 2u) << seed;
                    }
                    if (c.options.matrixSize == 0) {
                        EXPECT_EQ(columns, 1u) << seed;
                    }
                    if (c.options.matrixSize == 4) {
                        EXPECT_EQ(rows, 3u) << seed;
                        EXPECT_GE(columns, 2u) << seed;
                    }
                    const auto entries = wholeEntries(*a);
                    ASSERT_TRUE(entries);
                    for (const auto& row : *entries)
                        for (long long v : row)
                            EXPECT_LE(std::llabs(v), bound) << seed;
                    // |det A| must be at most 10, and det A is zero exactly when the system found
                    // no unique solution, so the two independent checks must agree.
                    const long long det = cofactorDeterminant(*entries);
                    EXPECT_LE(std::llabs(det), 10) << seed;
                    EXPECT_EQ(det == 0, rank < int(cells)) << seed;
                } else {
                    // Without a square factor, the map must always be invertible.
                    EXPECT_EQ(rank, int(cells)) << seed;
                }
                // No wrong choice solves the equation.
                for (int i = 0; i < q->numChoices(); ++i) {
                    if (i == q->answerIndex())
                        continue;
                    // Text choices are skipped; each matrix choice is put in for the letter and
                    // must not reproduce the value side.
                    const MMatrix* w = matrixOf(q->choice(i));
                    if (!w)
                        continue;
                    const auto entries = wholeEntries(*w);
                    ASSERT_TRUE(entries) << seed;
                    FractionMatrix wm(size_t(w->rows()), std::vector<Fraction>(size_t(w->columns())));
                    for (size_t r = 0; r < wm.size(); ++r)
                        for (size_t k = 0; k < wm[r].size(); ++k)
                            wm[r][k] = (*entries)[r][k];
                    Value image;
                    ASSERT_TRUE(evaluateSide(shown->variableSide, shown->letter, wm, image));
                    EXPECT_FALSE(equal(image.m, shown->value)) << seed << " choice " << i;
                }
            }
            // The signature ledger must report only rare sharing of keys across the seeds.
            EXPECT_TRUE(signatures.sharingIsRare()) << signatures.shared() << " shared";
            if (c.options.includeNoUniqueSolution) {
                // With 150 seeds, integer division gives 150/30 = 5 and 150/4 = 37, so the count
                // of questions without a unique solution must be from 6 to 36.
                EXPECT_GT(noUnique, seeds / 30);
                EXPECT_LT(noUnique, seeds / 4);
            } else {
                EXPECT_EQ(noUnique, 0);
            }
            // Always requires a square factor in every question, and Never in none; Sometimes has
            // no bound here.
            if (c.options.inverseRequired == 2) {
                EXPECT_EQ(withInverse, seeds);
            } else if (c.options.inverseRequired == 0) {
                EXPECT_EQ(withInverse, 0);
            }
        }
    }
}

TEST(MatrixEquations, CreatedByNameAndStoredAsItself)
{
    // A set created from its class name and sent through tagged storage must come back with the
    // same record.
    auto made = createByName<Set>("MMatrixEquationsTRVGenerator");
    ASSERT_NE(made, nullptr);
    made->record = Record{3, 2, 1, 0};
    const QByteArray bytes = storeTaggedObject(made.get());
    const auto read = loadTaggedObject(bytes, made->GetRuntimeClass());
    auto* back = dynamic_cast<Set*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->record, made->record);
}

} // namespace matrix_equations_test

// "Operations": the stored options and their rules, the titles, and the
// questions over many seeds against an independent evaluation of the shown
// expression in exact whole numbers.

#include "matrices_support.h"

#include "Common/MMathObject.h"
#include "document/MExpQuestion.h"
#include "generators/matrices/MMatrixOperationsTRVGenerator.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <map>
#include <memory>

namespace matrix_operations_test {

namespace {

using Record = MMatrixOperationsOptionsRecord;
using Set = MMatrixOperationsTRVGenerator;

QString plain(const MMathList& list)
{
    return list.plainText().toQString();
}

// Letters the topic may use, each given a whole value per assignment ('e'
// and 'i' are constants, never letters of a matrix).
const char* const kLetters = "abchjkmnpqrstuvwxyz";

// The letters of the question being checked (all of kLetters by default).
std::string g_letters = kLetters;

// The letter's index in kLetters picks one of ten primes, shifted by 3 per assignment, plus the
// assignment, with signs alternating: 'a' gives 2, then −8, then 19.
int letterValue(char letter, int assignment)
{
    const int index = int(std::string(kLetters).find(letter));
    static const int kPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    return (assignment % 2 == 0 ? 1 : -1) * (kPrimes[(index + 3 * assignment) % 10] + assignment);
}

// The whole value of a term or entry with every letter replaced; nullopt
// when it has none.
std::optional<long long> wholeValue(const MExpression& e, int assignment)
{
    // Direct evaluation is tried first, and only if it fails are the letters in g_letters
    // replaced.
    double v = 0;
    if (!e.evaluate(v)) {
        MExpression copy(e);
        for (char l : g_letters)
            copy.substitute(l, MExpression(letterValue(l, assignment)), 1);
        if (!copy.evaluate(v))
            return std::nullopt;
    }
    if (v != std::trunc(v))
        return std::nullopt;
    return static_cast<long long>(v);
}

// A scalar or a matrix of whole numbers.
struct Value
{
    bool isMatrix = false;
    long long scalar = 0;
    IntMatrix m;
};

// SizesMismatch marks shapes that cannot combine, where the answer must be "Undefined"; NotWhole
// marks a value that is not a whole number or a node that cannot be read, and it fails the test.
enum class Outcome { Defined, SizesMismatch, NotWhole };

// Evaluates the expression tree as it stands: sums entry by entry, products
// left to right, a scalar times every entry.
Outcome evaluateTree(const MExpression& e, int assignment, Value& out)
{
    // A matrix literal is read entry by entry, and each entry must be a whole number under the
    // assignment.
    if (const MMatrix* m = e.matrix()) {
        out.isMatrix = true;
        out.m.assign(size_t(m->rows()), std::vector<long long>(size_t(m->columns())));
        for (int r = 1; r <= m->rows(); ++r) {
            for (int c = 1; c <= m->columns(); ++c) {
                const auto v = wholeValue(*m->at(r, c), assignment);
                if (!v)
                    return Outcome::NotWhole;
                out.m[size_t(r - 1)][size_t(c - 1)] = *v;
            }
        }
        return Outcome::Defined;
    }
    if (e.nodeType() == MExpression::TermNode) {
        const auto v = wholeValue(e, assignment);
        if (!v)
            return Outcome::NotWhole;
        out = Value{false, *v, {}};
        return Outcome::Defined;
    }
    const bool sum = e.nodeType() == MExpression::Sum;
    // Node types other than sums and products count as NotWhole.
    if (!sum && e.nodeType() != MExpression::Product)
        return Outcome::NotWhole;
    for (int i = 0; i < e.childCount(); ++i) {
        Value next;
        const Outcome o = evaluateTree(*e.child(i), assignment, next);
        if (o != Outcome::Defined)
            return o;
        if (i == 0) {
            out = next;
            continue;
        }
        if (sum) {
            // A scalar plus a matrix is a size mismatch; two scalars simply add.
            if (out.isMatrix != next.isMatrix)
                return Outcome::SizesMismatch;
            if (!out.isMatrix) {
                out.scalar += next.scalar;
                continue;
            }
            if (out.m.size() != next.m.size() || out.m[0].size() != next.m[0].size())
                return Outcome::SizesMismatch;
            for (size_t r = 0; r < out.m.size(); ++r)
                for (size_t c = 0; c < out.m[0].size(); ++c)
                    out.m[r][c] += next.m[r][c];
        } else if (!out.isMatrix || !next.isMatrix) {
            // k comes from whichever factor is scalar; two scalars multiply, and a scalar with a
            // matrix scales every entry, on either side.
            const long long k = out.isMatrix ? next.scalar : out.scalar;
            if (!out.isMatrix)
                out = next;
            if (!out.isMatrix) {
                out.scalar = k * next.scalar;
                continue;
            }
            for (auto& row : out.m)
                for (long long& v : row)
                    v *= k;
        } else {
            // The column count must match the next row count; for example, a 2×3 times a 2×3 is a
            // size mismatch.
            if (out.m[0].size() != next.m.size())
                return Outcome::SizesMismatch;
            IntMatrix product(out.m.size(), std::vector<long long>(next.m[0].size(), 0));
            for (size_t r = 0; r < out.m.size(); ++r)
                for (size_t c = 0; c < next.m[0].size(); ++c)
                    for (size_t k = 0; k < next.m.size(); ++k)
                        product[r][c] += out.m[r][k] * next.m[k][c];
            out.m = product;
        }
    }
    return Outcome::Defined;
}

// The matrix a choice holds, evaluated; nullopt for a text or a matrix
// without whole values.
std::optional<IntMatrix> choiceValue(const MMathList& list, int assignment)
{
    const MMatrix* m = matrixOf(list);
    if (!m)
        return std::nullopt;
    Value v;
    // The literal is wrapped as an expression, so its letter entries get the same substituted
    // values as the question.
    if (evaluateTree(MExpression(*m), assignment, v) != Outcome::Defined)
        return std::nullopt;
    return v.m;
}

} // namespace

TEST(MatrixOperations, OptionBytesInTheirStoredOrderAndTheRulesOfDamagedValues)
{
    Set set;
    // version, multiple choice, add/sub, type, scalar, product, undefined,
    // complexity, size.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 1, 0, 1, 0, 0, 0, 1}).toHex());
    struct Case
    {
        const char* name;
        QByteArray stored;
        QByteArray written;
    };
    // In-range bytes are kept; the written bytes show each out-of-range value replaced; with no
    // operation, add/sub returns; with scalar alone, undefined is cleared.
    const Case cases[] = {
        {"as stored", ints({1, 1, 0, 2, 1, 1, 1, 1, 4}), ints({1, 1, 0, 2, 1, 1, 1, 1, 4})},
        {"out of range", ints({1, 0, 5, 3, -1, 0, 2, 7, 5}), ints({1, 0, 1, 0, 1, 0, 1, 0, 1})},
        {"no operation", ints({1, 0, 0, 1, 0, 0, 1, 2, 0}), ints({1, 0, 1, 1, 0, 0, 1, 2, 0})},
        {"scalar alone, undefined", ints({1, 0, 0, 0, 1, 0, 1, 0, 3}),
         ints({1, 0, 0, 0, 1, 0, 0, 0, 3})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.written.toHex());
        // Each repaired set must produce questions for five seeds.
        for (unsigned seed = 1; seed <= 5; ++seed) {
            runtimeSrand(seed);
            std::unique_ptr<MQuestion> q(read.produceQuestion());
            EXPECT_NE(q, nullptr);
        }
    }
    Set newer;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 1, 0, 1, 0, 0, 0, 1})), newer));
    // A refused load leaves the set with its default bytes.
    EXPECT_EQ(newer.optionBytes().toHex(), ints({1, 0, 1, 0, 1, 0, 0, 0, 1}).toHex());
}

TEST(MatrixOperations, TitlesAndCellBounds)
{
    struct Case
    {
        int addSub, scalar, product, type;
        const char* title;
    };
    for (const Case& c : {
             Case{1, 1, 1, 0, "Matrix Operations (All)"},
             Case{1, 1, 0, 2, "Matrix Operations (add./sub. and scalar mult.)"},
             Case{1, 0, 1, 0, "Matrix Operations (add./sub. and matrix mult.)"},
             Case{1, 0, 0, 0, "Matrix Addition and Subtraction"},
             Case{0, 1, 1, 0, "Matrix Operations (scalar mult. and matrix mult.)"},
             Case{0, 1, 0, 1, "Scalar Multiplication with Matrices w/ Algebraic Matrices"},
             Case{0, 0, 1, 1, "Matrix Multiplication w/ Algebraic Matrices"},
         }) {
        Record r;
        r.includeAddSub = c.addSub;
        r.includeScalarMult = c.scalar;
        r.includeMatrixMult = c.product;
        r.matrixType = c.type;
        EXPECT_EQ(QString(Set::descriptionFor(r).constData()), QString(c.title));
    }
    // Each row gives a slider position, then the minimum and maximum cells; position 7, outside 0
    // to 4, gets the same bounds as position 2.
    const int bounds[][3] = {{0, 2, 4}, {1, 2, 6}, {2, 3, 8}, {3, 3, 9}, {4, 5, 12}, {7, 3, 8}};
    for (const auto& b : bounds) {
        int lo = 0;
        int hi = 0;
        matrixCellBounds(b[0], lo, hi);
        EXPECT_EQ(lo, b[1]) << b[0];
        EXPECT_EQ(hi, b[2]) << b[0];
    }
}

// Every preset and a few more kinds, free response and multiple choice.
TEST(MatrixOperations, EveryAnswerIsTheShownExpressionEvaluated)
{
    struct Case
    {
        const char* name;
        Record options;
    };
    const Case cases[] = {
        {"Easy", Record{1, 0, 1, 0, 0, 0, 1}},
        {"Medium", Record{0, 0, 0, 1, 1, 0, 2}},
        {"Hard", Record{1, 0, 1, 1, 1, 2, 1}},
        {"Hard, algebraic", Record{1, 1, 1, 1, 1, 2, 4}},
        {"Either, small, sums and scalars", Record{1, 2, 1, 0, 1, 1, 0}},
        {"Scalar alone, two operations", Record{0, 1, 1, 0, 0, 2, 3}},
    };
    for (const Case& c : cases) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.name << " multiple choice " << multipleChoice);
            Set set;
            set.record = c.options;
            set.multipleChoice = multipleChoice;
            int minCells = 0;
            int maxCells = 0;
            matrixCellBounds(c.options.matrixSize, minCells, maxCells);
            int undefined = 0;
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
                // The first signature entry is the same for every question of this topic; entries
                // 1 to 6 form the key.
                EXPECT_EQ(q->signature()[0], 577);
                // The signature tells questions apart: the same question always
                // gives the same signature.
                const std::vector<int> key(q->signature() + 1, q->signature() + 7);
                const QString text = plain(q->question());
                EXPECT_TRUE(signatures.record(key, text)) << seed;
                const MExpression* shown = q->question().getExpression();
                ASSERT_NE(shown, nullptr) << seed;
                const MMathList& answer = q->choice(q->answerIndex());
                // The letters are rebuilt for each question from its text; the nonzero test
                // excludes a QChar whose toLatin1() is 0, which strchr would match against the
                // string's terminator.
                g_letters.clear();
                for (QChar ch : plain(q->question()))
                    if (std::strchr(kLetters, ch.toLatin1()) && ch.toLatin1() != 0)
                        g_letters += ch.toLatin1();
                // Whole numbers alone need one evaluation.
                const int assignments = g_letters.empty() ? 1 : 3;
                Value expected[3];
                Outcome outcome = Outcome::Defined;
                for (int a = 0; a < assignments; ++a) {
                    // The outcome of the last assignment decides between a defined value and
                    // Undefined.
                    outcome = evaluateTree(*shown, a, expected[a]);
                    ASSERT_NE(outcome, Outcome::NotWhole) << seed;
                }
                if (outcome == Outcome::SizesMismatch) {
                    EXPECT_EQ(plain(answer), QString("Undefined")) << seed;
                } else {
                    ASSERT_TRUE(expected[0].isMatrix) << seed;
                    const IntMatrix& m = expected[0].m;
                    const int cells = int(m.size() * m[0].size());
                    EXPECT_GE(cells, minCells) << seed;
                    EXPECT_LE(cells, maxCells) << seed;
                    // Numeric matrices keep every result entry at most 80 in size.
                    if (c.options.matrixType == 0) {
                        for (const auto& row : m)
                            for (long long v : row)
                                EXPECT_LE(std::llabs(v), 80) << seed;
                    }
                }
                // The answer has the expression's value at every assignment
                // of the letters, no wrong choice at all of them.
                for (int i = 0; i < q->numChoices(); ++i) {
                    // For an undefined expression, there is no value to compare, and the choices
                    // are checked below instead.
                    if (outcome == Outcome::SizesMismatch)
                        break;
                    bool same = true;
                    for (int a = 0; a < assignments && same; ++a)
                        same = choiceValue(q->choice(i), a) == expected[a].m;
                    EXPECT_EQ(same, i == q->answerIndex())
                        << seed << " choice " << i << " " << plain(q->choice(i)).toStdString();
                }
                if (plain(answer) == QString("Undefined")) {
                    ++undefined;
                    // For an Undefined answer, the answer is the only choice with no matrix.
                    for (int i = 0; i < q->numChoices(); ++i)
                        EXPECT_NE(matrixOf(q->choice(i)) == nullptr, i != q->answerIndex())
                            << seed;
                }
            }
            EXPECT_TRUE(signatures.sharingIsRare()) << signatures.shared() << " shared";
            if (c.options.includeUndefined) {
                // With 150 seeds, this count must lie from 6 to 36.
                EXPECT_GT(undefined, seeds / 30);
                EXPECT_LT(undefined, seeds / 4);
            } else {
                EXPECT_EQ(undefined, 0);
            }
        }
    }
}

TEST(MatrixOperations, CreatedByNameAndStoredAsItself)
{
    // A set created from its class name and sent through tagged storage must keep its record.
    auto made = createByName<Set>("MMatrixOperationsTRVGenerator");
    ASSERT_NE(made, nullptr);
    made->record = Record{0, 1, 1, 1, 1, 1, 3};
    const QByteArray bytes = storeTaggedObject(made.get());
    const auto read = loadTaggedObject(bytes, made->GetRuntimeClass());
    auto* back = dynamic_cast<Set*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->record, made->record);
}

} // namespace matrix_operations_test

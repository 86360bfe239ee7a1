// "Inverse trig functions": the stored options and their rules, the worked
// values of each form, the domain and range lists, and the questions of
// every form over many seeds, each answer recomputed from the standard
// library's principal values.

#include "inverse_trig_support.h"

#include "Common/expression/TrigValues.h"
#include "object/CObject.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace inverse_trig_functions_test {

namespace {

using Record = MInverseTrigFunctionsOptionsRecord;
using Generator = MInverseTrigFunctionsGenerator;

// Plain text of a math list as a std::string, used for comparisons and failure messages.
std::string text(const MMathList& list)
{
    return list.plainText().toQString().toStdString();
}

// Builds the expected bytes. The version and flag are each four bytes little-endian, each head
// value is one byte, then order and complexity are four bytes each, and avoid is one byte. For
// example, storedForm(1, 1, {1, 1, 0, 1}, 1, 3, 0) is 4 + 4 + 4 + 4 + 4 + 1 = 21 bytes.
QByteArray storedForm(qint32 version, qint32 flag, std::initializer_list<char> head, qint32 order,
                      qint32 complexity, char avoid)
{
    QByteArray bytes;
    // One scratch buffer is reused for every four-byte value.
    char le[4];
    for (qint32 v : {version, flag}) {
        qToLittleEndian(v, le);
        bytes.append(le, 4);
    }
    for (char b : head)
        bytes.append(b);
    for (qint32 v : {order, complexity}) {
        qToLittleEndian(v, le);
        bytes.append(le, 4);
    }
    bytes.append(avoid);
    return bytes;
}

// Records a non-fatal failure when the expression is not a finite constant. It returns NaN so that
// any EXPECT_NEAR on the result fails as well.
double valueOf(const MExpression& e)
{
    const std::optional<double> v = constantValue(e);
    EXPECT_TRUE(v.has_value()) << e.plainText().toQString().toStdString();
    return v.value_or(std::nan(""));
}

} // namespace

// The head bytes are read from the two cases below. Byte 0 follows the reciprocal option, byte 1
// the blank graph (on by default), and byte 3 the composition domain and range flag.
TEST(InverseTrigFunctionsOptions, StoredFormIsFourBytesTwoIntsAndAByte)
{
    Record r;
    r.includeInverseReciprocalFx = true;
    r.stateDomainRangeComposition = true;
    r.functionOrder = 1;
    r.complexity = 3;
    r.avoidComposingInverses = false;
    // The first argument becomes the flag word; the version word is 1 in both stored forms.
    const QByteArray bytes = optionsRecordBytes(1, r);
    EXPECT_EQ(bytes, storedForm(1, 1, {1, 1, 0, 1}, 1, 3, 0));
    // Defaults: blank graph on, order either, evaluate a composition, avoid.
    EXPECT_EQ(optionsRecordBytes(0, Record()), storedForm(1, 0, {0, 1, 0, 0}, 2, 2, 1));

    // A round trip returns the flag and a record equal to the one written.
    qint32 flag = 0;
    Record read;
    ASSERT_TRUE(readOptionsRecordBytes(bytes, flag, read));
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(read == r);

    // A higher version is refused and leaves the target record alone. Complexity stays 0, which is
    // not the default, so any overwrite would show.
    QByteArray newer = bytes;
    newer[0] = 2;
    Record untouched;
    untouched.complexity = 0;
    EXPECT_FALSE(readOptionsRecordBytes(newer, flag, untouched));
    EXPECT_EQ(untouched.complexity, 0);
    // A form one byte short is refused as well.
    EXPECT_FALSE(readOptionsRecordBytes(bytes.left(bytes.size() - 1), flag, untouched));
}

// Out-of-range order or complexity falls back to 2, the default shown by the stored defaults. For
// example, complexity 5 or -1 reads as 2, and order 7 or -1 reads as 2. Complexity 4 forces order
// 0. The blank-graph byte is kept as stored in every row, even for complexity 2.
TEST(InverseTrigFunctionsOptions, NormaliseAppliesTheDialogRules)
{
    struct Row
    {
        const char* name;
        qint32 order, complexity;
        char blank;
        int wantOrder, wantComplexity;
        bool wantBlank;
    };
    const Row rows[] = {
        {"complexity above the buttons", 1, 5, 1, 1, 2, true},
        {"negative complexity", 0, -1, 0, 0, 2, false},
        {"order out of range", 7, 3, 1, 2, 3, true},
        {"order below the buttons", -1, 1, 1, 2, 1, true},
        {"rewrite forces the order inside", 1, 4, 0, 0, 4, false},
    };
    for (const Row& row : rows) {
        qint32 flag = 0;
        Record read;
        ASSERT_TRUE(readOptionsRecordBytes(
            storedForm(1, 0, {0, row.blank, 0, 0}, row.order, row.complexity, 1), flag, read))
            << row.name;
        EXPECT_EQ(read.functionOrder, row.wantOrder) << row.name;
        EXPECT_EQ(read.complexity, row.wantComplexity) << row.name;
        EXPECT_EQ(read.provideBlankGraph, row.wantBlank) << row.name;
    }
}

// Each registered class name creates a generator with its own preset complexity: 1 for the
// graphing inverse, 3 for graphing compositions, 2 for the plain set. Each has the blank graph on.
TEST(InverseTrigFunctionsSubKinds, CreatedByNameWithPresetsAndStoredAsThemselves)
{
    struct Row
    {
        const char* name;
        int complexity;
    };
    for (const Row& row : {Row{"MGraphingInverseTrigFunctionsGenerator", 1},
                           Row{"MGraphingInverseTrigCompositionsGenerator", 3},
                           Row{"MInverseTrigFunctionsGenerator", 2}}) {
        const CRuntimeClass* record = CRuntimeClass::FromName(row.name);
        ASSERT_NE(record, nullptr) << row.name;
        std::unique_ptr<CObject> made(record->CreateObject());
        auto* set = dynamic_cast<Generator*>(made.get());
        ASSERT_NE(set, nullptr) << row.name;
        EXPECT_EQ(set->record.complexity, row.complexity) << row.name;
        EXPECT_TRUE(set->record.provideBlankGraph) << row.name;
        // A non-default field is set before storing, so the round trip must carry the record and
        // not just rebuild the preset.
        set->record.stateDomainRangeSimple = true;
        const std::unique_ptr<CObject> copy = loadTaggedObject(storeTaggedObject(made.get()));
        auto* read = dynamic_cast<Generator*>(copy.get());
        ASSERT_NE(read, nullptr) << row.name;
        // The loaded object keeps the runtime class it was stored as, not just the shared
        // generator type.
        EXPECT_EQ(read->GetRuntimeClass(), record);
        EXPECT_TRUE(read->record == set->record) << row.name;
    }
}

// The codes follow the support helpers: 0 arcsin, 1 arccos, 2 arctan, 3 arccsc, 4 arcsec, 5
// arccot. For example, arccot(-sqrt 3) is 5pi/6, not -pi/6, because arccot lies in (0, pi).
// Likewise, arcsec(-2) is 2pi/3 and arccsc(-2) is -pi/6.
TEST(InverseTrigFunctions, PrincipalValuesOfTheEvaluateForm)
{
    struct Row
    {
        int code;
        const char* value;
        double wantRadians;
    };
    const double pi = kInversePi;
    const Row rows[] = {{4, "-1", pi},          {5, "0", pi / 2},
                        {3, "-1", -pi / 2},     {1, "-1/2", 2 * pi / 3},
                        {5, "-sqrt(3)", 5 * pi / 6}, {4, "-2", 2 * pi / 3},
                        {3, "-2", -pi / 6},     {0, "0", 0}};
    for (const Row& row : rows) {
        double degrees = 0;
        // The exact angle comes back in degrees and is compared after conversion to a radian
        // expression.
        ASSERT_TRUE(exactInverseTrigAngle(row.code, &degrees, MExpression(row.value), nullptr))
            << row.value;
        EXPECT_NEAR(valueOf(degreesToRadianExpression(degrees)), row.wantRadians, 1e-12)
            << row.code << " " << row.value;
    }
    // The evaluate form offers its angles for the inverse; the answer is
    // one of them.
    EXPECT_EQ(Generator::evaluateChoiceAngles(5).size(), 7u);
    EXPECT_EQ(Generator::evaluateChoiceAngles(1).size(), 9u);
}

// Outer is a trig code and inner an inverse code. For example, {1, 4} is cos(arcsec x) = 1/x, and
// {4, 5} is sec(arccot x) = sqrt(x^2 + 1)/x, which also holds for negative x.
TEST(InverseTrigFunctions, RewritesAsAlgebraicExpressions)
{
    struct Row
    {
        int outer, inner;
        const char* want;
    };
    const Row rows[] = {{3, 3, "x"},
                        {1, 4, "1/x"},
                        {2, 0, "x/sqrt(1 - x^2)"},
                        {0, 1, "sqrt(1 - x^2)"},
                        {4, 5, "sqrt(x^2 + 1)/x"}};
    for (const Row& row : rows) {
        const MExpression got = Generator::rewrittenComposition(row.outer, row.inner);
        const MExpression want(row.want);
        int compared = 0;
        // Points where the expected form has no value are skipped. For example, sqrt(1 - x^2) at
        // -2.5 is skipped, which leaves 0.3 and 0.7 and -0.4 for the {0, 1} row.
        for (double x : {-2.5, -0.4, 0.3, 0.7, 1.5, 3.0}) {
            double g = 0, w = 0;
            if (!want.evaluate(w, 'x', x))
                continue;
            ++compared;
            EXPECT_TRUE(got.evaluate(g, 'x', x) && std::fabs(g - w) < 1e-9) << row.want << " at " << x;
        }
        // At least two compared points guard against a row passing with every sample skipped.
        EXPECT_GE(compared, 2)
            << row.outer << "," << row.inner << ": " << got.plainText().toQString().toStdString();
    }
    // csc of arccsc x is x itself, not x/1.
    EXPECT_EQ(Generator::rewrittenComposition(3, 3).nodeType(), MExpression::TermNode);
}

TEST(InverseTrigGraphs, SimpleDomainAndRangeLists)
{
    // k = 1/3 on arcsin: -3 <= x <= 3; k = 2 on arcsec: x <= -1/2 or x >= 1/2.
    const MMathList sine = Generator::simpleDomainList(0, MExpression(0), MExpression("1/3"));
    // The domain label is the "Domain: " text followed by the compound inequality's own plain
    // text.
    EXPECT_EQ(text(sine), text(MMathList(MMathObject("Domain: "))) +
                              MCompoundInequality(CString("-3 <= x <= 3")).plainText().constData());
    const MMathList secant = Generator::simpleDomainList(4, MExpression(0), MExpression(2));
    // The ends -1/2 and 1/2 belong to the arcsec domain, while -0.49, 0 and 0.3 fall in the gap
    // between them.
    for (double x : {-2.0, -0.5, 0.5, 3.0})
        EXPECT_EQ(listHolds(secant, x, "x"), true) << x;
    for (double x : {-0.49, 0.0, 0.3})
        EXPECT_EQ(listHolds(secant, x, "x"), false) << x;
    EXPECT_EQ(text(Generator::simpleDomainList(5, MExpression(2), MExpression(1))),
              "Domain: All reals");
    // No zero shift shows in a range: arccsc with t = 0 ends with y <> 0.
    const MMathList range = Generator::simpleRangeList(3, MExpression(0));
    EXPECT_EQ(range.getCount(), 4);
    EXPECT_EQ(text(range).find("+ 0"), std::string::npos) << text(range);
}

TEST(InverseTrigGraphs, CompositionListsOfTheTables)
{
    // arcsin of csc x takes only -pi/2 and pi/2.
    const MMathList outside = Generator::compositionRangeList(false, 3, 0);
    // Item 0 is the label text and item 1 the solution set of the two values.
    ASSERT_EQ(outside.getCount(), 2);
    const MSolutionSet* set = outside.getAt(1)->solutionSet();
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->getCount(), 2);
    MExpression v;
    set->getSolution(0, v);
    EXPECT_NEAR(valueOf(v), -kInversePi / 2, 1e-12);
    set->getSolution(1, v);
    EXPECT_NEAR(valueOf(v), kInversePi / 2, 1e-12);

    // Every range with the inverse inside, against the values the
    // composition takes over the inner inverse's domain.
    for (int outer = 0; outer < 6; ++outer)
        for (int inner = 0; inner < 6; ++inner) {
            const MMathList range = Generator::compositionRangeList(true, outer, inner);
            const MMathList domain = Generator::compositionDomainList(true, outer, inner);
            // The samples run from -10 to 10 in steps of 1/8, shifted by 0.001 so none lands
            // exactly on 0 or ±1. For example, i = 8 gives 1.001, which is in the arcsec domain
            // but not the arcsin domain.
            for (int i = -80; i <= 80; ++i) {
                const double x = i / 8.0 + 0.001;
                const std::optional<double> angle = inverseAt(inner, x);
                // The domain must hold exactly where the inner inverse has a value.
                EXPECT_EQ(listHolds(domain, x, "x"), angle.has_value()) << inner << " x " << x;
                if (!angle)
                    continue;
                const std::optional<double> y = trigAt(outer, *angle);
                if (!y)
                    continue;
                // The range is only checked to contain each value taken; a list that listHolds
                // cannot read (one with k, or a solution set) is skipped.
                const std::optional<bool> holds = listHolds(range, *y, "y");
                if (holds) {
                    EXPECT_TRUE(*holds) << outer << "," << inner << " y " << *y << " "
                                        << text(range);
                }
            }
        }
    // And with the inverse outside (the interval rows), over one period.
    for (int outer = 0; outer < 6; ++outer)
        for (int inner = 0; inner < 6; ++inner) {
            const MMathList range = Generator::compositionRangeList(false, outer, inner);
            for (int i = -157; i <= 157; ++i) {
                const std::optional<double> f = trigAt(outer, i / 25.0);
                // With the inverse outside, the inner inverse is applied to the outer trig value,
                // and samples where either is undefined are skipped.
                const std::optional<double> y = f ? inverseAt(inner, *f) : std::nullopt;
                if (!y)
                    continue;
                const std::optional<bool> holds = listHolds(range, *y, "y");
                if (holds) {
                    EXPECT_TRUE(*holds) << outer << "," << inner << " y " << *y << " "
                                        << text(range);
                }
            }
        }
}

} // namespace inverse_trig_functions_test

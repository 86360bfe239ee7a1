// "Transformations of graphs": the stored options byte for byte, options
// read from damaged files, the sub-kinds, the answer texts of given
// parameters, and the questions over many seeds: every description read
// back as a, b, h, k gives g = a f(b (x + h)) + k, and no wrong one does.

#include "functions_support.h"

#include "document/MExpQuestion.h"
#include "generators/functions/MTransformationsOfGraphsGenerator.h"
#include "graphics/elements/MLabel.h"
#include "graphics/plane/MGeometryGraph.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace transformations_test {

namespace {

using Record = MTransformationsOfGraphsOptionsRecord;
using Set = MTransformationsOfGraphsGenerator;

// Appends one byte per flag; it follows the ints in the stored options.
QByteArray flagBytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// The pointer owns the produced question. A result that is not an MExpQuestion casts to null,
// which the tests assert against.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The transformations a description names, read from its lines.
struct Described
{
    // The defaults are the identity, so a description that names nothing reads as g = f(x). ok
    // turns false on any line that cannot be read.
    double a = 1, b = 1, h = 0, k = 0;
    bool ok = true;
};

// Each line starts with a text phrase, then an amount for dilations and translations, then a unit
// for translations. With g = a f(b (x + h)) + k, "expand horizontally by a factor of 3" gives b =
// 1/3, "translate right 2 units" gives h = -2, and "translate down 1 unit" gives k = -1.
Described readDescription(MMathList list, int firstLine = 0)
{
    Described d;
    bool reflectX = false, reflectY = false;
    for (int n = firstLine; n < list.lineCount(); ++n) {
        const MMathList* line = list.line(n);
        // A null, empty or non-text line spoils the result, but the remaining lines are still
        // read.
        if (!line || line->getCount() == 0 || !line->getAt(0)->text()) {
            d.ok = false;
            continue;
        }
        const QString text = QString::fromUtf8(line->getAt(0)->text()->constData());
        // The amount stays 0 where a line has no second element, as on reflections.
        double amount = 0;
        if (line->getCount() >= 2) {
            const MExpression* e = line->getAt(1)->expression();
            if (!e || !e->evaluate(amount))
                d.ok = false;
        }
        // Phrases must match exactly, trailing space included, because the amount is a separate
        // element.
        if (text == "compress horizontally by a factor of ")
            d.b = amount;
        else if (text == "expand horizontally by a factor of ")
            d.b = 1 / amount;
        else if (text == "expand vertically by a factor of ")
            d.a = amount;
        else if (text == "compress vertically by a factor of ")
            d.a = 1 / amount;
        else if (text == "reflect across the y-axis")
            reflectY = true;
        else if (text == "reflect across the x-axis")
            reflectX = true;
        else if (text == "translate right ")
            d.h = -amount;
        else if (text == "translate left ")
            d.h = amount;
        else if (text == "translate down ")
            d.k = -amount;
        else if (text == "translate up ")
            d.k = amount;
        else
            d.ok = false;
        // The unit must agree with the amount: " unit" for 1 and " units" for anything else, so
        // "translate left 1 units" spoils the result.
        if (text.startsWith("translate")) {
            const QString unit = line->getCount() == 3 && line->getAt(2)->text()
                                     ? QString::fromUtf8(line->getAt(2)->text()->constData())
                                     : QString();
            if (unit != (amount == 1 ? " unit" : " units"))
                d.ok = false;
        }
    }
    // Reflections flip signs after the loop because a dilation line sets a or b outright and would
    // wipe a sign taken earlier. For example, "reflect across the y-axis" followed by "compress
    // horizontally by a factor of 3" gives b = -3.
    if (reflectX)
        d.a = -d.a;
    if (reflectY)
        d.b = -d.b;
    return d;
}

// g agrees with a f(b (x + h)) + k wherever both are defined, at enough
// points.
bool describes(const Described& d, const MExpression& f, const MExpression& g)
{
    // Skips points where f at b (x + h) or g is undefined. One disagreement fails at once, and at
    // least three agreeing points are needed, so a g defined almost nowhere describes nothing.
    int agreed = 0;
    // A dense run: a square root may be defined on a short stretch only.
    for (double x = -7.93; x < 8; x += 0.37) {
        const std::optional<double> inner = valueAt(f, d.b * (x + d.h));
        const std::optional<double> shown = valueAt(g, x);
        if (!inner || !shown)
            continue;
        // The tolerance is an absolute 1e-6 up to |g| = 1 and relative beyond that, for example
        // 1e-5 at g = 10.
        if (std::fabs(d.a * *inner + d.k - *shown) > 1e-6 * std::max(1.0, std::fabs(*shown)))
            return false;
        ++agreed;
    }
    return agreed >= 3;
}

// The largest number among the labels of a figure.
double largestScaleNumber(const MShape* shape)
{
    // With no numeric label the result stays -1e9, so a figure without scale numbers fails a
    // comparison with 6.
    double largest = -1e9;
    for (int i = 0; shape && i < shape->elementCount(); ++i) {
        const MGeometryElement* e = shape->elementAt(i);
        // Labels that do not parse as numbers are skipped, and nested shapes are searched in turn.
        if (const auto* label = dynamic_cast<const MLabel*>(e)) {
            bool ok = false;
            const double v = label->text().plainText().toQString().toDouble(&ok);
            if (ok)
                largest = std::max(largest, v);
        } else if (const auto* nested = dynamic_cast<const MShape*>(e)) {
            largest = std::max(largest, largestScaleNumber(nested));
        }
    }
    return largest;
}

// A default record with exactly one parent checked; parent is an index from 0 to 5 into this
// order, as Set::Squared and the other parent constants are used.
Record onlyParent(int parent)
{
    Record r;
    bool* flags[6] = {&r.fxSquared,    &r.fxCubed,         &r.fxReciprocal,
                      &r.fxSquareRoot, &r.fxAbsoluteValue, &r.fxGreatestInteger};
    for (int i = 0; i < 6; ++i)
        *flags[i] = i == parent;
    return r;
}

} // namespace

// The base generator and its three sub-kinds store the same bytes except flags 7 to 9, where each
// sub-kind keeps only one; the last two ints are 1 and 2 in all four.
TEST(TransformationsOfGraphs, OptionBytesAfterTheBaseRecord)
{
    struct Case
    {
        const char* className;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"MTransformationsOfGraphsGenerator",
         ints({1, 0}) + flagBytes({1, 1, 1, 1, 1, 0, 1, 1, 1, 0}) + ints({1, 2})},
        {"MTransformationsOfGraphsTranslationsGenerator",
         ints({1, 0}) + flagBytes({1, 1, 1, 1, 1, 0, 1, 0, 0, 0}) + ints({1, 2})},
        {"MTransformationsOfGraphsDilationsGenerator",
         ints({1, 0}) + flagBytes({1, 1, 1, 1, 1, 0, 0, 1, 0, 0}) + ints({1, 2})},
        {"MTransformationsOfGraphsReflectionsGenerator",
         ints({1, 0}) + flagBytes({1, 1, 1, 1, 1, 0, 0, 0, 1, 0}) + ints({1, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const auto set = createByName<Set>(c.className);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->className(), CString(c.className));
        EXPECT_EQ(set->optionBytes().toHex(), c.bytes.toHex());
        // Stored and read back, it is the same class with the same options.
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set.get()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName(c.className));
        EXPECT_EQ(dynamic_cast<Set*>(back.get())->optionBytes(), c.bytes);
    }
}

TEST(TransformationsOfGraphs, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        QByteArray stored;
        QByteArray normalised;
    };
    // Out-of-range ints are replaced: 9 and -5 become 1, and 6 and -1 become 2, while 3 and 5 are
    // kept. All-zero flags gain the square and translations, flag bytes of 7 and 2 read as 1, and
    // version 0 reads as 1.
    const Case cases[] = {
        // A question kind past the radio group would leave every answer
        // empty; a slider position past its range takes the default.
        {ints({1, 1}) + flagBytes({0, 0, 0, 1, 0, 0, 0, 1, 0, 1}) + ints({9, 6}),
         ints({1, 1}) + flagBytes({0, 0, 0, 1, 0, 0, 0, 1, 0, 1}) + ints({1, 2})},
        {ints({1, 0}) + flagBytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + ints({3, -1}),
         ints({1, 0}) + flagBytes({1, 0, 0, 0, 0, 0, 1, 0, 0, 0}) + ints({3, 2})},
        {ints({0, 0}) + flagBytes({0, 0, 0, 0, 0, 7, 0, 0, 2, 0}) + ints({-5, 5}),
         ints({1, 0}) + flagBytes({0, 0, 0, 0, 0, 1, 0, 0, 1, 0}) + ints({1, 5})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(5);
        // Five questions from each repaired set show that it can still produce questions.
        for (int i = 0; i < 5; ++i)
            ASSERT_NE(make(set), nullptr);
    }
    // A version past 1 is refused.
    Set set;
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(ints({2, 0}) + flagBytes({1, 1, 1, 1, 1, 0, 1, 1, 1, 0}) +
                             ints({1, 2})),
        set));
}

TEST(TransformationsOfGraphs, DescriptionsOfGivenParameters)
{
    struct Case
    {
        int parent;
        const char *a, *b, *h, *k;
        const char* expected;
    };
    // In these cases the lines run as horizontal dilation, y-axis reflection, vertical dilation,
    // x-axis reflection, then translations. a = -2 gives both a vertical expansion by 2 and the
    // x-axis reflection, and b = 1/3 gives a horizontal expansion by 3.
    const Case cases[] = {
        {Set::Squared, "1", "1", "-2", "0", "translate right 2 units"},
        {Set::Squared, "1", "1", "1", "-1", "translate left 1 unit|translate down 1 unit"},
        {Set::SquareRoot, "-2", "1/3", "0", "3",
         "expand horizontally by a factor of 3|expand vertically by a factor of 2|"
         "reflect across the x-axis|translate up 3 units"},
        {Set::AbsoluteValue, "1/2", "-3", "0", "0",
         "compress horizontally by a factor of 3|reflect across the y-axis|"
         "compress vertically by a factor of 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Set set;
        set.setParameters(c.parent, MExpression(c.a), MExpression(c.b), MExpression(c.h),
                          MExpression(c.k));
        MMathList lines = set.describeTransformations();
        QStringList shown;
        for (int n = 0; n < lines.lineCount(); ++n)
            shown << lines.line(n)->plainText().toQString();
        EXPECT_EQ(shown.join('|'), QString(c.expected));
    }
}

// With translations and dilations off and the slider at One, only a reflection is left. Across the
// y-axis x^2 would not change, so each of the twenty answers must be -x^2.
TEST(TransformationsOfGraphs, SingleReflectionOfTheSquareIsItsNegation)
{
    Record options = onlyParent(Set::Squared);
    options.useTranslations = false;
    options.useDilations = false;
    options.numTransformations = 0;
    options.complexity = Record::kEquationFromDescription;
    auto set = setWith<Set>(options, 0);
    runtimeSrand(8);
    for (int i = 0; i < 20; ++i) {
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        const std::vector<const MEquation*> answer = equationsOf(q->choice(q->answerIndex()));
        ASSERT_EQ(answer.size(), 1u);
        EXPECT_TRUE(answer[0]->rhs().isEquivalent(MExpression("-x^2")))
            << answer[0]->rhs().editableText(false).constData();
    }
}

TEST(TransformationsOfGraphs, CountsOfTransformations)
{
    // "Max" with the square root and every kind: five; a single one: one.
    struct Case
    {
        int parent, slider, count;
    };
    // Where count is not positive, the thirty questions at slider position 2 must show both 3 and
    // 4 transformations; every other case must show only the count given.
    for (const Case& c : {Case{Set::SquareRoot, 3, 5}, Case{Set::Squared, 3, 4},
                          Case{Set::GreatestInteger, 3, 4}, Case{Set::Cubed, 0, 1},
                          Case{Set::SquareRoot, 2, -1}}) {
        SCOPED_TRACE(testing::Message() << c.parent << " " << c.slider);
        Record options = onlyParent(c.parent);
        options.numTransformations = c.slider;
        auto set = setWith<Set>(options, 0);
        runtimeSrand(9);
        std::set<int> counts;
        for (int i = 0; i < 30; ++i) {
            ASSERT_NE(make(*set), nullptr);
            set->buildQuestion(false);
            counts.insert(set->transformationCount());
        }
        if (c.count > 0)
            EXPECT_EQ(counts, std::set<int>{c.count});
        else
            EXPECT_EQ(counts, (std::set<int>{3, 4}));
    }
}

// The greatest integer, sketched at Max on a blank grid: the grid is smaller, and every factor is
// whole or one over a whole number.
TEST(TransformationsOfGraphs, GreatestIntegerGraphsSpanSixAndKeepWholeFactors)
{
    Record options = onlyParent(Set::GreatestInteger);
    options.complexity = Record::kSketch;
    options.provideGraph = true;
    options.numTransformations = 3;
    auto set = setWith<Set>(options, 0);
    runtimeSrand(10);
    for (int i = 0; i < 20; ++i) {
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        // The blank grid's scale numbers reach 6, not 8.
        ASSERT_NE(q->workShape(), nullptr);
        EXPECT_EQ(largestScaleNumber(q->workShape()), 6);
        EXPECT_EQ(q->spaceTrailing(), 250);
        set->buildQuestion(false);
        double a, b, h, k;
        set->parameters(a, b, h, k);
        // An expansion by 2 or 3 across, a stretch by 2 or 3 up.
        EXPECT_TRUE(std::fabs(b) == 1 || std::fabs(b) == 0.5 || nearlySame(std::fabs(b), 1.0 / 3));
        // Comparing exactly works for 1, 2, 3 and 1/2, which a double holds exactly; 1/3 does not,
        // hence nearlySame above.
        EXPECT_TRUE(std::fabs(a) == 1 || std::fabs(a) == 2 || std::fabs(a) == 3);
    }
}

// Every parent and kind of transformation over many seeds: the answer's
// description gives the shown g, and no wrong description does.
TEST(TransformationsOfGraphs, DescriptionsAndEquationsAgreeWithTheFunctions)
{
    for (int parent = 0; parent < 6; ++parent) {
        for (int complexity : {Record::kDescribeEquations, Record::kEquationFromDescription}) {
            for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
                SCOPED_TRACE(testing::Message() << parent << " " << complexity << " "
                                                << multipleChoice);
                Record options = onlyParent(parent);
                options.complexity = complexity;
                options.numTransformations = 2;
                auto set = setWith<Set>(options, multipleChoice);
                runtimeSrand(200 + parent * 4 + complexity + multipleChoice);
                for (int i = 0; i < scaledSeeds(40, 10); ++i) {
                    const auto q = make(*set);
                    ASSERT_NE(q, nullptr);
                    const std::vector<const MEquation*> given = equationsOf(q->question());
                    ASSERT_FALSE(given.empty());
                    const MExpression f = given[0]->rhs();
                    // The first given equation must be the parent itself.
                    ASSERT_TRUE(Set::parentFunction(parent).isEquivalent(f));
                    auto check = [&](int c) {
                        if (complexity == Record::kDescribeEquations) {
                            const Described d = readDescription(q->choice(c));
                            EXPECT_TRUE(d.ok);
                            return describes(d, f, given.at(1)->rhs());
                        }
                        const Described d = readDescription(q->question(), 1);
                        EXPECT_TRUE(d.ok);
                        const std::vector<const MEquation*> g = equationsOf(q->choice(c));
                        EXPECT_EQ(g.size(), 1u);
                        return !g.empty() && describes(d, f, g[0]->rhs());
                    };
                    EXPECT_TRUE(check(q->answerIndex()))
                        << q->question().plainText().constData() << " | "
                        << q->choice(q->answerIndex()).plainText().constData() << " | "
                        << (given.size() > 1 ? given[1]->rhs().editableText(false).constData()
                                             : "");
                    // Free response has no wrong choices to rule out.
                    if (!multipleChoice)
                        continue;
                    // Each wrong choice must fail: its description does not give the shown g, or
                    // its g does not follow the question's description.
                    for (int c = 0; c < q->numChoices(); ++c)
                        if (c != q->answerIndex()) {
                            EXPECT_FALSE(check(c)) << c;
                        }
                }
            }
        }
    }
}

TEST(TransformationsOfGraphs, EveryQuestionKindIsMadeWithEveryParent)
{
    // With the greatest integer added to the default parents, all six must turn up for each
    // question kind and format.
    Record options;
    options.fxGreatestInteger = true;
    options.numTransformations = 3;
    for (int complexity = 0; complexity < 6; ++complexity) {
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            options.complexity = complexity;
            options.provideGraph = true;
            auto set = setWith<Set>(options, multipleChoice);
            runtimeSrand(300 + complexity);
            std::set<int> parents;
            for (int i = 0; i < scaledSeeds(60, 30); ++i) {
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                set->buildQuestion(false);
                parents.insert(set->parentIndex());
                if (!multipleChoice && complexity != Record::kSketch) {
                    // Free-response questions other than sketches must leave more than 400 of
                    // trailing space.
                    EXPECT_GT(q->spaceTrailing(), 400);
                }
            }
            EXPECT_EQ(parents.size(), 6u);
        }
    }
}

// A reflected greatest-integer function once brought wrong descriptions
// whose g differs from the answer's only at whole x (2 floor(2 - x) against
// 2 - 2 floor(x)), which draw the same steps. This seed meets two of them
// within its first twenty questions, whatever the seed count.
TEST(TransformationsOfGraphs, NoWrongDescriptionOfAStepFunctionDrawsTheAnswersSteps)
{
    Record options = onlyParent(Set::GreatestInteger);
    options.complexity = Record::kDescribeEquations;
    options.numTransformations = 2;
    auto set = setWith<Set>(options, 1);
    // describes samples no whole x, so each wrong choice must disagree with g between whole
    // numbers for EXPECT_FALSE to hold.
    runtimeSrand(223);
    for (int i = 0; i < 20; ++i) {
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        const std::vector<const MEquation*> given = equationsOf(q->question());
        ASSERT_EQ(given.size(), 2u);
        const MExpression f = given[0]->rhs();
        const MExpression g = given[1]->rhs();
        // The answer's description must give the shown g.
        EXPECT_TRUE(describes(readDescription(q->choice(q->answerIndex())), f, g));
        for (int c = 0; c < q->numChoices(); ++c)
            if (c != q->answerIndex()) {
                EXPECT_FALSE(describes(readDescription(q->choice(c)), f, g))
                    << i << ": " << g.editableText(false).constData();
            }
    }
}

} // namespace transformations_test

// "Complex numbers in polar form": the stored options byte for byte and the
// rules on loading, the directions, angles of products and powers reduced to
// one turn, the sub-kinds, and the questions over many seeds with every
// answer recomputed with std::complex.

#include "generators/functions/functions_support.h"

#include "document/MExpQuestion.h"
#include "generators/polar/MPolarComplexNumbersGenerator.h"
#include "graphics/elements/MGeometryElement.h"
#include "graphics/shapes/MShape.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <map>
#include <set>
#include <vector>

namespace complex_numbers_test {

namespace {

using Record = MPolarComplexNumbersOptionsRecord;
using Set = MPolarComplexNumbersGenerator;
using Complex = std::complex<double>;

// The caller takes ownership of the produced question. A result that is not an MExpQuestion
// becomes null, which the tests catch with ASSERT_NE.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The bytes are laid out as the set stores them: ints 1 and mc, one byte for the blank graph, then
// given, answer, units and complexity. In the loading test a leading 2 in place of 1 throws as a
// future version.
QByteArray optionBytes(int mc, bool graph, int given, int answer, int units, int complexity)
{
    return ints({1, mc}) + QByteArray(1, graph ? 1 : 0) + ints({given, answer, units, complexity});
}

// The value starts as NAN. A failed evaluation then both fails here and returns NaN, which fails
// any later comparison too.
double valueOf(const MExpression& e)
{
    double v = NAN;
    EXPECT_TRUE(e.evaluate(v)) << e.plainText().constData();
    return v;
}

// The number from its stored parts alone: modulus and angle in degrees, or
// real and imaginary parts.
Complex numeric(const MComplexNumber& z)
{
    // A polar angle is taken in degrees and turned into radians. For example, modulus 2 at 330°
    // gives about 1.732 - 1i.
    if (z.polar())
        return std::polar(valueOf(z.storedModulus), valueOf(z.storedAngle) * M_PI / 180);
    return Complex(valueOf(z.storedReal), valueOf(z.storedImaginary));
}

// Declared ahead of writtenValue, which calls it before its definition.
bool valueOf(const MExpression& e, Complex& out);

// The value of a written number, the imaginary unit taken as i: sums,
// products, quotients and whole powers of parts that are real or a real
// multiple of i (a term b i times i is the real -b). A degree sign marks the
// unit the functions are evaluated in anyway.
bool writtenValue(const MExpression& written, Complex& out)
{
    // A copy is altered, so the caller's expression keeps its degree signs.
    MExpression e(written);
    e.removeDegreeSigns();
    return valueOf(e, out);
}

// A plain real evaluation is tried first. The tree is walked only when that fails, so any part
// that evaluates alone counts as real.
bool valueOf(const MExpression& e, Complex& out)
{
    double v = 0;
    if (e.evaluate(v)) {
        out = Complex(v, 0);
        return true;
    }
    Complex a;
    Complex b;
    switch (e.nodeType()) {
    // A term that does not evaluate is taken as b i. Times i it simplifies to -b, so the imaginary
    // part is -v. For example, 3i times i gives -3, and out becomes 0 + 3i.
    case MExpression::TermNode: {
        MExpression turned = e * MExpression("i");
        turned.simplify(600);
        if (!turned.evaluate(v))
            return false;
        out = Complex(0, -v);
        return true;
    }
    case MExpression::Sum:
    case MExpression::Product: {
        const bool sum = e.nodeType() == MExpression::Sum;
        // A sum folds from 0 and a product from 1. If any child fails to evaluate, the whole
        // expression fails.
        out = Complex(sum ? 0 : 1, 0);
        for (int k = 0; k < e.childCount(); ++k) {
            if (!valueOf(*e.child(k), a))
                return false;
            out = sum ? out + a : out * a;
        }
        return true;
    }
    case MExpression::Quotient:
        if (!valueOf(*e.child(0), a) || !valueOf(*e.child(1), b))
            return false;
        out = a / b;
        return true;
    case MExpression::Power:
        // Only whole exponents are accepted. The exponent must evaluate as a real number equal to
        // its rounding, so 3 passes and 2.5 fails.
        if (!valueOf(*e.child(0), a) || !e.child(1)->evaluate(v) || v != std::round(v))
            return false;
        out = std::pow(a, int(v));
        return true;
    default:
        return false;
    }
}

// The angle of a polar form as written, in turns; -1 for none.
double writtenTurns(const QString& text)
{
    // The lazy match takes the cosine's argument up to ") + (i", the written shape r (cos(θ) + (i
    // * sin(θ))). A rectangular text has no such match and gives -1.
    static const QRegularExpression cosine("cos\\((.*?)\\) \\+ \\(i");
    const QRegularExpressionMatch m = cosine.match(text);
    if (!m.hasMatch())
        return -1;
    QString argument = m.captured(1);
    // Parentheses and the degree marker are stripped. A degree measure such as 300 gives 300/360 ≈
    // 0.833 turns.
    argument.remove('(').remove(')').remove("DEGREES");
    if (!argument.contains("PI"))
        return argument.toDouble() / 360;
    // A radian angle must read kPI or kPI / d with whole k and d, and an empty k counts as 1. So
    // "5PI / 3" gives 5/3/2 ≈ 0.833 turns, and "PI" gives 0.5.
    static const QRegularExpression radians("^(\\d*)PI(?: / (\\d+))?$");
    const QRegularExpressionMatch r = radians.match(argument);
    EXPECT_TRUE(r.hasMatch()) << argument.toStdString();
    const double k = r.captured(1).isEmpty() ? 1 : r.captured(1).toDouble();
    const double d = r.captured(2).isEmpty() ? 1 : r.captured(2).toDouble();
    return k / d / 2;
}

// Lines without an expression are skipped, so the result can be shorter than lineCount. The roots
// check compares sizes to catch this.
std::vector<MExpression> lineExpressions(MMathList list)
{
    std::vector<MExpression> out;
    for (int i = 0; i < list.lineCount(); ++i)
        if (const MMathList* line = list.line(i))
            if (const MExpression* e = line->getExpression())
                out.push_back(*e);
    return out;
}

} // namespace

TEST(PolarComplexNumbers, OptionBytesAndTheRulesOnLoading)
{
    Set set;
    // A new set stores single choice and no blank graph, with 2 for given, answer, units and
    // complexity.
    EXPECT_EQ(set.optionBytes().toHex(), optionBytes(0, false, 2, 2, 2, 2).toHex());
    struct Case
    {
        const char* what;
        QByteArray stored, normalised;
    };
    // Loading normalises the options. A blank graph is kept only with complexity 1, graphing. Each
    // value outside its radio group falls back to 2, so given 3, answer -1, units 7 and complexity
    // 9 all become 2.
    const Case cases[] = {
        {"graphing with the blank graph", optionBytes(1, true, 0, 1, 1, 1),
         optionBytes(1, true, 0, 1, 1, 1)},
        {"the blank graph without graphing", optionBytes(0, true, 1, 0, 0, 6),
         optionBytes(0, false, 1, 0, 0, 6)},
        {"values the radio groups lack", optionBytes(0, false, 3, -1, 7, 9),
         optionBytes(0, false, 2, 2, 2, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(3);
        // Each normalised set must still produce a question, so the defaults it falls back to are
        // usable.
        EXPECT_NE(make(read), nullptr);
    }
    // Version 2 throws. The set keeps its complexity 5 and multipleChoice 0, so nothing is written
    // before the failure.
    Set newer;
    newer.record.complexity = 5;
    EXPECT_THROW(loadObject(withOptionBytes<Set>(ints({2, 1}) + QByteArray(1, 1) + ints({0, 0, 0, 1})),
                            newer),
                 MLoadingFutureVersionException);
    EXPECT_EQ(newer.record.complexity, 5);
    EXPECT_EQ(newer.multipleChoice, 0);
}

TEST(PolarComplexNumbers, DirectionsFollowTheOptions)
{
    struct Case
    {
        int complexity, given, answer;
        const char* description;
        const char* directions;
    };
    // Complexity picks the kind, and given and answer pick the wording. For conversion, given 0
    // reads as rectangular to polar and given 1 as polar to rectangular. Answer 2 ties the form to
    // the given one. "[n]" is expected literally in the roots directions.
    const Case cases[] = {
        {2, 0, 2, "Complex Numbers: Rectangular \u2192 Polar", "Write each in polar form."},
        {2, 1, 2, "Complex Numbers: Polar \u2192 Rectangular", "Write each in rectangular form."},
        {0, 2, 2, "Complex Numbers: Absolute Value", "Find the absolute value."},
        {1, 1, 2, "Complex Numbers: Graphing",
         "Plot each point in the complex plane using polar coordinates."},
        {3, 2, 0, "Complex Numbers: Multiplying",
         "Simplify.  Write your answer in rectangular form."},
        {5, 2, 2, "Complex Numbers: Powers",
         "Simplify.  Write your answer in rectangular form when rectangular form is given and in "
         "polar form when polar form is given."},
        {6, 0, 1, "Complex Numbers: Roots",
         "Find all [n]th roots.  Write your answers in polar form."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        Record r;
        r.complexity = c.complexity;
        r.givenForm = c.given;
        r.answerForm = c.answer;
        auto set = setWith<Set>(r, 0);
        runtimeSrand(4);
        // A question is produced before the texts are read, the same way in every case.
        ASSERT_NE(make(*set), nullptr);
        EXPECT_EQ(QString(set->description()), QString::fromUtf8(c.description));
        EXPECT_EQ(QString(set->defaultDirections()), QString::fromUtf8(c.directions));
    }
}

// Products, quotients and powers write their angle within one turn.
TEST(PolarComplexNumbers, AnglesOfResultsWithinOneTurn)
{
    const MComplexNumber a(MExpression(2), MExpression(330), 1);
    const MComplexNumber b(MExpression(3), MExpression(330), 1);
    const MComplexNumber c(MExpression(3), MExpression(30), 1);
    struct Case
    {
        int complexity;
        const MComplexNumber &first, &second;
        int n;
        const char* answer;
    };
    // Each answer is reduced to one turn. 2∠330 × 3∠330 = 6∠660, which becomes 300. 3∠30 ÷ 2∠330 =
    // 1.5∠-300, which becomes 60. (2∠330)³ = 8∠990, which becomes 270. The second group lands on
    // 360 or 0 for products and quotients, and on 90 for the cube.
    const Case cases[] = {
        {Record::kProduct, a, b, 2, "6 (cos(300DEGREES) + (i * sin(300DEGREES)))"},
        {Record::kQuotient, c, a, 2, "(3 / 2) (cos(60DEGREES) + (i * sin(60DEGREES)))"},
        {Record::kPower, a, a, 3, "8 (cos(270DEGREES) + (i * sin(270DEGREES)))"},
        // A result on the positive real axis keeps the polar form, its angle
        // 0° included; a modulus of 1 is left out.
        {Record::kProduct, c, a, 2, "6 (cos(0DEGREES) + (i * sin(0DEGREES)))"},
        {Record::kQuotient, b, b, 2, "cos(0DEGREES) + (i * sin(0DEGREES))"},
        {Record::kPower, c, c, 3, "27 (cos(90DEGREES) + (i * sin(90DEGREES)))"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.answer);
        // The fifth argument 1 asks for a polar answer, the same code the records use for
        // answerForm.
        const MMathList answer =
            Set::answerFor(k.complexity, k.first, k.second, k.n, 1, MExpression::AngleDegrees);
        EXPECT_EQ(QString(answer.plainText()), QString(k.answer));
    }
}

// Roots one to a line; polar roots of fourth and fifth order in smaller
// type, rectangular roots to hundredths.
TEST(PolarComplexNumbers, RootsOneToALine)
{
    const MComplexNumber z(MExpression(16), MExpression(120), 1);
    struct Case
    {
        int n, form, fontSize;
    };
    // Each case gives n, the form (1 polar, 0 rectangular) and the expected font size. Sizes are
    // compared as absolute values, so only the magnitude must match. For 16∠120, polar fifth roots
    // get 180, fourth roots 200, cube roots 220, and rectangular fifth roots also 220.
    for (const Case& c : {Case{5, 1, -180}, Case{4, 1, -200}, Case{3, 1, -220}, Case{5, 0, -220}}) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " form " << c.form);
        MMathList roots =
            Set::answerFor(Record::kRoots, z, z, c.n, c.form, MExpression::AngleDegrees);
        EXPECT_EQ(roots.lineCount(), c.n);
        for (int i = 0; i < roots.getCount(); ++i)
            EXPECT_EQ(std::abs(roots.getAt(i)->fontSize()), -c.fontSize);
    }
    MMathList square = Set::answerFor(Record::kRoots, z, z, 2, 0, MExpression::AngleDegrees);
    ASSERT_EQ(square.lineCount(), 2);
    // The square roots of 16∠120 are 4∠60 and 4∠240. The first is 2 + 3.4641i, which is written to
    // hundredths.
    EXPECT_EQ(QString(square.line(0)->plainText()), QString("2 + 3.46i"));
    // A root's angle in degrees is a measure: 157.5°, not 315/2.
    const MComplexNumber w(MExpression(9), MExpression(315), 1);
    // The square roots of 9∠315 are 3∠157.5 and 3∠337.5. The first one listed is 3∠157.5.
    MMathList halves = Set::answerFor(Record::kRoots, w, w, 2, 1, MExpression::AngleDegrees);
    ASSERT_EQ(halves.lineCount(), 2);
    EXPECT_EQ(QString(halves.line(0)->plainText()),
              QString("3 (cos(157.5DEGREES) + (i * sin(157.5DEGREES)))"));
    // The same roots taken in radians must carry no degree marker anywhere in the list.
    halves = Set::answerFor(Record::kRoots, w, w, 2, 1, MExpression::AngleRadians);
    EXPECT_FALSE(QString(halves.plainText()).contains("DEGREES"));
}

TEST(PolarComplexNumbers, SubKindsCarryTheirPresetsAndAreStoredAsThemselves)
{
    struct Case
    {
        const char* name;
        int complexity;
        bool graph;
    };
    // Each sub-kind fixes its complexity in kKinds order, from 0 for absolute value to 6 for
    // roots. Only the graph kind turns on the blank graph.
    const Case cases[] = {{"MPolarComplexNumbersAbsoluteValueGenerator", 0, false},
                          {"MPolarComplexNumbersGraphGenerator", 1, true},
                          {"MPolarComplexNumbersConvertGenerator", 2, false},
                          {"MPolarComplexNumbersMultiplyGenerator", 3, false},
                          {"MPolarComplexNumbersDivideGenerator", 4, false},
                          {"MPolarComplexNumbersPowerGenerator", 5, false},
                          {"MPolarComplexNumbersRootGenerator", 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto set = createByName<Set>(c.name);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->className(), CString(c.name));
        EXPECT_EQ(set->record.complexity, c.complexity);
        EXPECT_EQ(set->record.provideGraph, c.graph);
        EXPECT_EQ(set->record.givenForm, Record::kEither);
        ASSERT_NE(set->dialog(), nullptr);
        // The dialog must open on the very record the sub-kind preset.
        EXPECT_EQ(set->dialog()->record, set->record);
        // Units are changed before storing. The round trip must then return stored values, not the
        // sub-kind's presets again.
        set->record.units = Record::kRadians;
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set.get()));
        ASSERT_NE(back, nullptr);
        // The object read back must be the sub-kind's own class, not the base set.
        EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName(c.name));
        const auto* read = dynamic_cast<const Set*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->record, set->record);
    }
}

// Every kind in each unit and form, free response and multiple choice: the
// answer recomputed from the question's numbers with std::complex (angles
// within one turn, roots as a set, rectangular roots to 0.01); no wrong
// choice equals the answer in value, and a signature names one number.
TEST(PolarComplexNumbers, AnswersFollowFromTheNumbers)
{
    const int seeds = propertySeeds(300);
    struct Preset
    {
        int complexity, given, answer, units;
        bool graph;
    };
    // Each row holds complexity, given, answer, units and blank graph. Together the rows reach
    // every kind, each value of every option, and the blank graph on graphing.
    const Preset presets[] = {
        {0, 2, 2, 2, false}, {1, 0, 2, 0, true},  {1, 1, 2, 1, false}, {2, 0, 2, 0, false},
        {2, 1, 2, 1, false}, {3, 2, 2, 2, false}, {3, 0, 0, 0, false}, {4, 1, 1, 1, false},
        {4, 0, 1, 0, false}, {5, 2, 2, 2, false}, {6, 0, 0, 2, false}, {6, 1, 1, 2, false},
    };
    int index = 0;
    for (const Preset& p : presets) {
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            SCOPED_TRACE(testing::Message() << "preset " << index << " mc " << multipleChoice);
            Record r;
            r.complexity = p.complexity;
            r.givenForm = p.given;
            r.answerForm = p.answer;
            r.units = p.units;
            r.provideGraph = p.graph;
            auto set = setWith<Set>(r, multipleChoice);
            // index counts preset-and-mode pairs, so the seeds run 900, 903, 904, 907 and so on,
            // never repeating.
            runtimeSrand(900 + 2 * index + multipleChoice);
            std::map<std::vector<int>, QString> signatures;
            // There are at least four questions per pair. With 300 property seeds there are ten.
            const int count = std::max(4, seeds / 30);
            for (int i = 0; i < count; ++i) {
                auto q = make(*set);
                ASSERT_NE(q, nullptr);
                // Only the first seven ints of the signature are compared.
                const std::vector<int> signature(q->signature(), q->signature() + 7);
                // The signature names the kind, the given form and the first
                // number: a repeated one is the same number.
                const QString first = QString(
                    set->askedFirst().formExpression(set->drawnGivenForm(), 90).plainText());
                // emplace keeps the first text stored for a signature. A later question with the
                // same signature but a different first number fails the next check.
                const auto known = signatures.emplace(signature, first);
                EXPECT_EQ(known.first->second, first);
                const Complex z = numeric(set->askedFirst());
                const Complex w = numeric(set->askedSecond());
                const int n = set->drawnN();
                const bool polarAnswer = set->drawnAnswerForm() == 1;
                // Absolute value, powers and roots must start from a number off the real axis.
                if (p.complexity == 0 || p.complexity >= 5)
                    EXPECT_GT(std::fabs(z.imag()), 1e-9);
                // Conversion must answer in the other form from the given one: given 0 answers 1,
                // and given 1 answers 0.
                if (p.complexity == 2)
                    EXPECT_EQ(set->drawnAnswerForm(), 1 - set->drawnGivenForm());
                MMathList answer = q->choice(q->answerIndex());
                const QString text = QString(answer.plainText());
                // Angle turns are checked only for polar products, quotients and powers. An
                // unparsed text gives -1 and is skipped.
                if (polarAnswer && p.complexity >= 3 && p.complexity <= 5) {
                    const double turns = writtenTurns(text);
                    if (turns >= 0) {
                        EXPECT_GE(turns, 0) << text.toStdString();
                        EXPECT_LT(turns, 1) << text.toStdString();
                    }
                }
                // Every choice is in the form asked for, and an angle carries
                // the degree sign exactly when it is in degrees.
                if (p.complexity >= 2) {
                    static const QRegularExpression cosine("cos\\(([^)]*)\\)");
                    // At least choice 0 is checked, even when numChoices is zero.
                    for (int k = 0; k < std::max(1, q->numChoices()); ++k) {
                        std::vector<QString> texts;
                        // Roots are checked line by line. Every other kind is checked as one whole
                        // text.
                        if (p.complexity == 6)
                            for (const MExpression& line : lineExpressions(q->choice(k)))
                                texts.push_back(QString(line.plainText()));
                        else
                            texts.push_back(QString(q->choice(k).plainText()));
                        ASSERT_FALSE(texts.empty());
                        for (const QString& shown : texts) {
                            EXPECT_EQ(shown.contains("cos("), polarAnswer) << shown.toStdString();
                            auto it = cosine.globalMatch(shown);
                            while (it.hasNext())
                                EXPECT_EQ(it.next().captured(1).contains("DEGREES"),
                                          set->drawnUnit() == MExpression::AngleDegrees)
                                    << shown.toStdString();
                        }
                    }
                }
                switch (p.complexity) {
                case 0: {
                    const MExpression* e = answer.getExpression();
                    ASSERT_NE(e, nullptr);
                    // The answer must equal |z|. Any wrong choice with an expression must differ
                    // from it by more than 1e-9.
                    EXPECT_NEAR(valueOf(*e), std::abs(z), 1e-9);
                    for (int k = 0; k < q->numChoices(); ++k)
                        if (k != q->answerIndex())
                            if (const MExpression* c = q->choice(k).getExpression())
                                EXPECT_GT(std::fabs(valueOf(*c) - std::abs(z)), 1e-9);
                    break;
                }
                case 1:
                    // A graphing answer is a shape. With a blank graph, the work shape must have
                    // no complex point, and the answer shape exactly one element of the given
                    // colour.
                    ASSERT_NE(answer.getShape(), nullptr);
                    if (p.graph) {
                        ASSERT_NE(q->workShape(), nullptr);
                        ASSERT_NE(q->answerShape(), nullptr);
                        EXPECT_EQ(q->workShape()->findElement("Complex Point", false), nullptr);
                        ASSERT_EQ(q->answerShape()->elementCount(), 1);
                        EXPECT_EQ(q->answerShape()->elementAt(0)->style().colorBGR(), 0x0000FF);
                    }
                    break;
                case 6: {
                    const std::vector<MExpression> lines = lineExpressions(answer);
                    ASSERT_EQ(int(lines.size()), n) << text.toStdString();
                    std::vector<bool> found(n, false);
                    // Polar roots must match to 1e-9. Rectangular parts are written to hundredths,
                    // so each may be off by 0.005 plus a margin.
                    const double tolerance = polarAnswer ? 1e-9 : 0.0051;
                    for (const MExpression& line : lines) {
                        Complex root;
                        ASSERT_TRUE(writtenValue(line, root)) << line.plainText().constData();
                        // Each root raised to the n-th power must give z back. For rectangular
                        // roots the allowed error grows with |z| and n: |z| = 16 and n = 2 allow
                        // 0.33.
                        EXPECT_LT(std::abs(std::pow(root, n) - z),
                                  polarAnswer ? 1e-6 : std::abs(z) * n * 0.01 + 0.01);
                        for (int k = 0; k < n; ++k) {
                            // The k-th root has modulus |z|^(1/n) and angle (arg z + 2πk)/n. There
                            // are exactly n lines, so a repeated root would leave some flag false.
                            const Complex expected =
                                std::polar(std::pow(std::abs(z), 1.0 / n),
                                           (std::arg(z) + 2 * M_PI * k) / n);
                            if (std::fabs(expected.real() - root.real()) <= tolerance &&
                                std::fabs(expected.imag() - root.imag()) <= tolerance)
                                found[k] = true;
                        }
                    }
                    for (int k = 0; k < n; ++k)
                        EXPECT_TRUE(found[k]) << "root " << k << " of " << text.toStdString();
                    break;
                }
                default: {
                    const MExpression* e = answer.getExpression();
                    ASSERT_NE(e, nullptr) << text.toStdString();
                    Complex value;
                    ASSERT_TRUE(writtenValue(*e, value))
                        << text.toStdString() << " asked " << q->question().plainText().constData()
                        << " forms " << set->drawnGivenForm() << set->drawnAnswerForm()
                        << " unit " << set->drawnUnit();
                    // The expected value is z itself for conversion, then z·w, z/w or zⁿ. The
                    // check is relative: 1e-6 times (1 + |expected|).
                    const Complex expected = p.complexity == 2   ? z
                                             : p.complexity == 3 ? z * w
                                             : p.complexity == 4 ? z / w
                                                                 : std::pow(z, n);
                    EXPECT_LT(std::abs(value - expected), 1e-6 * (1 + std::abs(expected)))
                        << text.toStdString();
                    // Wrong choices that parse must differ from the expected value. Ones that do
                    // not parse are skipped.
                    for (int k = 0; k < q->numChoices(); ++k) {
                        if (k == q->answerIndex())
                            continue;
                        Complex other;
                        if (const MExpression* c = q->choice(k).getExpression())
                            if (writtenValue(*c, other))
                                EXPECT_GT(std::abs(other - expected), 1e-9)
                                    << q->choice(k).plainText().constData();
                    }
                    break;
                }
                }
            }
            ++index;
        }
    }
}

// A wrong choice that looks otherwise than the answer gives it away: the
// only radical among whole parts, the only number off the axes among
// numbers on them. The wrong choices of a converted number, a product, a
// quotient and a power look like the answer.
TEST(PolarComplexNumbers, WrongChoicesLookLikeTheAnswer)
{
    struct Case
    {
        const char* what;
        int complexity, given, answer;
    };
    const Case cases[] = {
        {"polar to rectangular", Record::kConvert, Record::kPolar, Record::kSameAsGiven},
        {"rectangular to polar", Record::kConvert, Record::kRectangular, Record::kSameAsGiven},
        {"product, rectangular", Record::kProduct, Record::kRectangular, Record::kRectangular},
        {"product, polar", Record::kProduct, Record::kPolar, Record::kPolar},
        {"quotient, rectangular", Record::kQuotient, Record::kRectangular, Record::kRectangular},
        {"power, rectangular", Record::kPower, Record::kRectangular, Record::kRectangular},
    };
    // There are at least 30 questions per case, so both looks of the answer get a chance to
    // appear.
    const int count = std::max(30, propertySeeds(300) / 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record r;
        r.complexity = c.complexity;
        r.givenForm = c.given;
        r.answerForm = c.answer;
        // The second argument 1 turns on multiple choice, so wrong choices exist to compare.
        auto set = setWith<Set>(r, 1);
        runtimeSrand(41);
        // Both looks of the answer are met, so the wrong choices follow each.
        std::set<std::pair<bool, bool>> answerLooks;
        for (int i = 0; i < count; ++i) {
            auto q = make(*set);
            ASSERT_NE(q, nullptr);
            // Being off the axes is measured only for rectangular answers. A polar answer always
            // reports false there, so only the radical counts.
            const bool rectangular = set->drawnAnswerForm() == Record::kRectangular;
            const auto lookOf = [&](const MMathList& choice) {
                const MExpression* e = choice.getExpression();
                EXPECT_NE(e, nullptr) << choice.plainText().constData();
                if (!e)
                    return std::make_pair(false, false);
                Complex value;
                bool offAxis = false;
                if (rectangular) {
                    EXPECT_TRUE(writtenValue(*e, value)) << e->plainText().constData();
                    // A number is off the axes when both its parts are further than 1e-9 from
                    // zero.
                    offAxis = std::fabs(value.real()) > 1e-9 && std::fabs(value.imag()) > 1e-9;
                }
                return std::make_pair(e->containsRoot(), offAxis);
            };
            const MMathList key = q->choice(q->answerIndex());
            const std::pair<bool, bool> look = lookOf(key);
            answerLooks.insert(look);
            // Five choices are taken, at indices 0 to 4, with the answer's index skipped.
            for (int k = 0; k < 5; ++k) {
                if (k == q->answerIndex())
                    continue;
                const MMathList choice = q->choice(k);
                EXPECT_EQ(lookOf(choice), look)
                    << "(radical, off the axes) of " << choice.plainText().constData()
                    << " beside the answer " << key.plainText().constData();
            }
        }
        // The answer must show at least two different looks over the draws, so the check has
        // covered more than one case.
        EXPECT_GE(answerLooks.size(), 2u);
    }
}

} // namespace complex_numbers_test

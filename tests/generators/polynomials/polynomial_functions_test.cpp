// "Complex zeros and The Fundamental Theorem of Algebra": the stored options
// byte for byte with their texts, options read from damaged files, the
// sub-kinds, the wording of counts and directions, and the questions of
// every preset over many seeds, each answer redone in integer polynomial
// arithmetic: the degree, the real and imaginary counts, Descartes' counts,
// the rational candidates, the interval of the real zeros, the factorisation
// at sample points and the zeros with their multiplicities.

#include "poly_support.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/numbers/MNumber.h"
#include "document/MExpQuestion.h"
#include "document/widgets/MQueryOptions.h"
#include "generators/polynomials/MPolynomialFunctionsTRVGenerator.h"
#include "object/MException.h"
#include "util/core/Random.h"
#include "util/core/ScratchPainter.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <complex>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>

namespace polynomial_functions_test {

namespace {

using Record = MPolynomialFunctionsTRVOptionsRecord;
using Set = MPolynomialFunctionsTRVGenerator;
using Complex = std::complex<double>;

// A stored text: its length in one byte, then its bytes.
QByteArray text(const char* t)
{
    // Example: text("5") is the byte 0x01 followed by the character '5'.
    const QByteArray bytes(t);
    return QByteArray(1, char(bytes.size())) + bytes;
}

// The defaults mirror those of a new set's record, so record(Fields()) must equal a new set's
// option bytes.
struct Fields
{
    // Basic, formula, grouping, quadratic form, cubes, guessing.
    std::vector<qint32> skills = {1, 1, 0, 1, 1, 1};
    qint32 difficulty = 1;
    qint32 pose = 0;
    qint32 giveFactored = 0;
    qint32 provideOne = 0;
    qint32 givenKind = 0;
    const char* givenNumber = "rational";
    // Complex, real, imaginary, signs, rational.
    std::vector<qint32> states = {0, 0, 0, 0, 0};
    qint32 factor = 0;
    qint32 find = 1;
    qint32 findKind = 0;
    const char* maxDegree = "5";
    const char* minDegree = "3";
    qint32 bound = 0;
    qint32 factorLevel = 0;
};

// Version, multiple choice, then the fields in archive order (the interval
// part before the factoring level).
QByteArray record(const Fields& f, qint32 multipleChoice = 0, qint32 version = 1)
{
    // The archive version comes first and then the multiple-choice flag, each as ints encodes a
    // qint32, ahead of the option fields.
    QByteArray out = ints({version, multipleChoice});
    for (qint32 v : f.skills)
        out += ints({v});
    out += ints({f.difficulty, f.pose, f.giveFactored, f.provideOne, f.givenKind});
    out += text(f.givenNumber);
    for (qint32 v : f.states)
        out += ints({v});
    out += ints({f.factor, f.find, f.findKind});
    // The largest degree is stored before the smallest.
    out += text(f.maxDegree) + text(f.minDegree);
    out += ints({f.bound, f.factorLevel});
    return out;
}

// ---- reading the answer back ---------------------------------------------

std::optional<Complex> complexOf(const MExpression& e)
{
    // Reads a zero back as a complex number by walking the expression tree. A term with an
    // imaginary coefficient gives a pure imaginary value, and sums, products and quotients combine
    // their children's values. For example, a quotient of the sum 1 + (-i) by 2 gives 0.5 - 0.5i.
    switch (e.nodeType()) {
    case MExpression::TermNode: {
        // Only the coefficient is read, with its imaginary mark cleared to leave the magnitude. A
        // term whose coefficient is real falls through to plain evaluation below.
        MNumber c = e.term().coefficient();
        if (c.isImaginary()) {
            c.clearImaginary();
            return Complex(0, c.toDouble());
        }
        break;
    }
    case MExpression::Sum: {
        Complex sum = 0;
        for (int i = 0; i < e.childCount(); ++i) {
            const auto part = complexOf(*e.child(i));
            if (!part)
                return std::nullopt;
            sum += *part;
        }
        return sum;
    }
    case MExpression::Product: {
        Complex product = 1;
        for (int i = 0; i < e.childCount(); ++i) {
            const auto part = complexOf(*e.child(i));
            if (!part)
                return std::nullopt;
            product *= *part;
        }
        return product;
    }
    case MExpression::Quotient: {
        const auto top = complexOf(*e.child(0));
        const auto bottom = complexOf(*e.child(1));
        // A zero denominator gives no value rather than an infinite complex number.
        if (!top || !bottom || std::abs(*bottom) == 0)
            return std::nullopt;
        return *top / *bottom;
    }
    default:
        break;
    }
    // Every other node, and any real term, is evaluated as a real number; an expression that
    // cannot be evaluated gives no value.
    double value = 0;
    if (!e.evaluate(value))
        return std::nullopt;
    return Complex(value, 0);
}

// Horner's rule over complex x, from the highest coefficient down, so that imaginary zeros can be
// substituted into p.
Complex valueAt(const Poly& p, Complex x)
{
    Complex v = 0;
    for (size_t i = p.size(); i-- > 0;)
        v = v * x + Complex(double(p[i]), 0);
    return v;
}

// The items of a list in reading order, vertical lists opened.
void flatten(const MMathList& list, std::vector<const MMathObject*>& out)
{
    // Each line of a vertical list is flattened recursively in place, so nested lists give their
    // items in reading order.
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (const MVerticalList* lines = item->verticalList()) {
            for (int n = 0; n < lines->getCount(); ++n)
                if (const MMathList* line = lines->line(n))
                    flatten(*line, out);
        } else {
            out.push_back(item);
        }
    }
}

bool isLabel(const MMathObject* item)
{
    // A part's label is a text item ending in ": ", such as "Zeros: ".
    const CString* t = item->text();
    return t && t->toQString().endsWith(QStringLiteral(": "));
}

// The answer's parts by label ("" for a question asking one part).
std::map<QString, std::vector<const MMathObject*>> partsOf(const MMathList& answer)
{
    // Items that come before any label are grouped under the empty label.
    std::vector<const MMathObject*> items;
    flatten(answer, items);
    std::map<QString, std::vector<const MMathObject*>> parts;
    QString label;
    for (const MMathObject* item : items) {
        if (isLabel(item)) {
            label = item->text()->toQString();
            // The label's entry is created even when no item follows it, so a label that is
            // present but empty still counts as present.
            parts[label];
            continue;
        }
        parts[label].push_back(item);
    }
    return parts;
}

QString textOf(const std::vector<const MMathObject*>& items)
{
    // Only text items are joined; expressions and other objects are skipped.
    QString out;
    for (const MMathObject* item : items)
        if (const CString* t = item->text())
            out += t->toQString();
    return out;
}

// "n, n - 2, ..., or m", written here independently of the topic.
QString possibleCounts(int n)
{
    // Examples: n = 0 gives "0", n = 2 gives "2 or 0", and n = 5 gives "5, 3, or 1".
    QStringList counts;
    for (int m = n; m >= 0; m -= 2)
        counts << QString::number(m);
    if (counts.size() == 1)
        return counts[0];
    if (counts.size() == 2)
        return counts[0] + " or " + counts[1];
    const QString last = counts.takeLast();
    return counts.join(", ") + ", or " + last;
}

int signChangesOf(const Poly& p)
{
    // Zero coefficients are skipped, so {-1, 0, 3, -2} has 2 changes: from -1 to 3 and from 3 to
    // -2.
    int changes = 0;
    long long previous = 0;
    for (long long c : p) {
        if (c == 0)
            continue;
        if (previous != 0 && (previous < 0) != (c < 0))
            ++changes;
        previous = c;
    }
    return changes;
}

Poly ofMinusX(Poly p)
{
    // p(-x) negates the odd-power coefficients: {1, -1, 0, 1} becomes {1, 1, 0, -1}.
    for (size_t i = 1; i < p.size(); i += 2)
        p[i] = -p[i];
    return p;
}

std::vector<long long> divisorsOf(long long n)
{
    // Trial division up to |n|, giving the positive divisors in ascending order; 0 gives none.
    n = std::llabs(n);
    std::vector<long long> out;
    for (long long d = 1; d <= n; ++d)
        if (n % d == 0)
            out.push_back(d);
    return out;
}

// The candidates p/q in lowest terms (their absolute values), with 0 when x
// divides the polynomial.
std::set<std::pair<long long, long long>> candidatesOf(const Poly& p)
{
    // low skips the zero coefficients at the bottom, so a factor x^k is divided out and the
    // numerators come from the lowest nonzero coefficient. For example, {0, 3, 2} gives 0/1, 1/1,
    // 3/1, 1/2 and 3/2. The set removes duplicates such as 2/2 reducing to 1/1.
    std::set<std::pair<long long, long long>> out;
    size_t low = 0;
    while (low < p.size() && p[low] == 0)
        ++low;
    if (low > 0)
        out.insert({0, 1});
    for (long long q : divisorsOf(p.back()))
        for (long long a : divisorsOf(p[low])) {
            const long long g = std::gcd(a, q);
            out.insert({a / g, q / g});
        }
    return out;
}

std::optional<std::pair<long long, long long>> fractionOf(const MExpression& e)
{
    // Finds the smallest q up to 400 that makes value * q an integer within 1e-9, and returns
    // |a|/q in lowest terms. For example, -1.5 meets q = 2, giving (3, 2). The sign is dropped to
    // match candidatesOf. An irrational value, or one whose denominator is above 400, gives none.
    double value = 0;
    if (!e.evaluate(value))
        return std::nullopt;
    for (long long q = 1; q <= 400; ++q) {
        const double top = value * double(q);
        if (std::abs(top - std::round(top)) < 1e-9) {
            const long long a = std::llabs(std::llround(top));
            const long long g = std::gcd(a, q);
            return std::make_pair(a / std::max(g, 1LL), q / std::max(g, 1LL));
        }
    }
    return std::nullopt;
}

// The polynomial the question shows, expanded and read back.
std::optional<Poly> questionPolynomial(const MExpQuestion& q, int pose)
{
    // The equation may be the question itself or the first one found among its flattened items.
    const MEquation* shown = q.question().getEquation();
    if (!shown) {
        std::vector<const MMathObject*> items;
        flatten(q.question(), items);
        for (const MMathObject* item : items)
            if ((shown = item->equation()))
                break;
    }
    if (!shown)
        return std::nullopt;
    // An equation (pose 2) keeps the polynomial on its left side; the other poses write it on the
    // right of the equals sign. It is expanded before its coefficients are read.
    MExpression p = pose == 2 ? shown->lhs() : shown->rhs();
    p.simplifyWith(600);
    return polyOf(p);
}

struct PresetCase
{
    const char* name;
    void (*apply)(Set& set);
};

// A sub-kind generator is built with its presets applied, and its record is moved into the parent
// set's dialog, so the parent produces questions with that sub-kind's options.
template <class SubKind> void subKind(Set& set)
{
    SubKind preset;
    preset.applyPresets();
    set.dialog()->record = preset.record;
}

const PresetCase kPresets[] = {
    {"easy", [](Set& s) { s.dialog()->setEasyOptions(); }},
    {"medium", [](Set& s) { s.dialog()->setMediumOptions(); }},
    {"hard", [](Set& s) { s.dialog()->setHardOptions(); }},
    {"hardEveryPart",
     [](Set& s) {
         s.dialog()->setHardOptions();
         Record& r = s.dialog()->record;
         // Every stated part and the factoring are turned on together, so one answer carries every
         // label.
         r.stateComplexCount = r.statePossibleReal = r.statePossibleImaginary = 1;
         r.stateSignCounts = r.statePossibleRational = r.stateBound = 1;
         r.factorCompletely = 1;
     }},
    {"factoredRational",
     [](Set& s) {
         s.dialog()->setMediumOptions();
         Record& r = s.dialog()->record;
         r.factorCompletely = 1;
         // Rational zeros only, with poseAs 1.
         r.findKind = 1;
         r.poseAs = 1;
     }},
    {"conjugateRootTheorem", subKind<MConjugateRootTheoremTRVGenerator>},
    {"descartes", subKind<MDescartesRuleOfSignsTRVGenerator>},
    {"equations", subKind<MPolynomialEquationsTRVGenerator>},
    {"rationalRoots", subKind<MRationalRootTheoremTRVGenerator>},
    {"fundamentalTheorem", subKind<MFundamentalTheoremAlgebraTRVGenerator>},
};

class PolynomialFunctionsPreset : public ::testing::TestWithParam<PresetCase>
{
};

// The one part a single-part question asks, by the label it would have.
QString onlyPartLabel(const Record& o, const QString& w)
{
    // A single-part answer has no label. The part is the first flag set in this order, and the
    // labels must match those the multi-part answers use, so the same checks apply to it.
    if (o.stateComplexCount)
        return "# of complex " + w + "s: ";
    if (o.statePossibleReal)
        return "Possible # of real " + w + "s: ";
    if (o.statePossibleImaginary)
        return "Possible # of imaginary " + w + "s: ";
    if (o.statePossibleRational)
        return "Possible rational " + w + "s: ";
    if (o.stateBound)
        return "Real " + w + "s lie in: ";
    if (o.factorCompletely)
        return "Factors to: ";
    return o.findKind == 1 ? "Rational " + w + "s: " : (w == "root" ? "Roots: " : "Zeros: ");
}

} // namespace

TEST(PolynomialFunctions, OptionBytesAfterTheBaseRecordWithTheTextsInArchiveOrder)
{
    Set set;
    // A new set's bytes equal the default Fields.
    EXPECT_EQ(set.optionBytes().toHex(), record(Fields()).toHex());
    // Multiple choice is stored as the second integer, so the expected bytes pass 1 there.
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    set.record.stateBound = 1;
    set.record.factorLevel = 1;
    set.record.maxDegree = "7";
    set.record.givenNumberKind = "any kind of number";
    Fields f;
    f.bound = 1;
    f.factorLevel = 1;
    f.maxDegree = "7";
    f.givenNumber = "any kind of number";
    EXPECT_EQ(set.optionBytes().toHex(), record(f, 1).toHex());
}

TEST(PolynomialFunctions, SubKindsCarryTheirPresetsAndAreStoredAsThemselves)
{
    struct Case
    {
        const char* name;
        // Complex, real, imaginary, signs, rational, interval, factor, find.
        std::vector<int> parts;
        int pose;
    };
    // The parts are listed as complex, real, imaginary, signs, rational, interval, factor, find.
    const Case cases[] = {
        {"MConjugateRootTheoremTRVGenerator", {0, 0, 0, 0, 0, 0, 1, 0}, 2},
        {"MDescartesRuleOfSignsTRVGenerator", {0, 0, 0, 1, 0, 0, 0, 0}, 0},
        {"MPolynomialEquationsTRVGenerator", {0, 0, 0, 0, 0, 0, 0, 1}, 2},
        {"MRationalRootTheoremTRVGenerator", {0, 0, 0, 0, 1, 0, 0, 1}, 0},
        {"MFundamentalTheoremAlgebraTRVGenerator", {1, 1, 1, 0, 1, 0, 0, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sub = createByName<Set>(c.name);
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->className(), CString(c.name));
        const Record& r = sub->record;
        const std::vector<int> parts = {r.stateComplexCount, r.statePossibleReal,
                                        r.statePossibleImaginary, r.stateSignCounts,
                                        r.statePossibleRational, r.stateBound,
                                        r.factorCompletely, r.findZeros};
        EXPECT_EQ(parts, c.parts);
        EXPECT_EQ(r.poseAs, c.pose);
        // A non-default factoring level must survive the tagged store and load, and the object
        // must come back as its sub-kind class, not as the parent.
        sub->record.factorLevel = 1;
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(sub.get()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName(c.name));
        EXPECT_EQ(dynamic_cast<const Set*>(back.get())->record.factorLevel, 1);
    }
}

TEST(PolynomialFunctions, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        const char* name;
        Fields stored;
        Fields normalised;
    };
    std::vector<Case> cases;
    cases.push_back({"as stored", Fields(), Fields()});
    {
        Fields bad;
        bad.difficulty = 7;
        bad.pose = -1;
        bad.givenKind = 3;
        bad.findKind = 2;
        bad.factorLevel = 9;
        bad.giveFactored = 4;
        // Out-of-range values return to the defaults, except giveFactored: 4 is read as on and
        // stored as 1.
        cases.push_back({"values outside the dialog's items", bad, [] {
                             Fields f;
                             f.giveFactored = 1;
                             return f;
                         }()});
    }
    {
        Fields bad;
        bad.givenNumber = "Rational";
        bad.maxDegree = "eleven";
        bad.minDegree = "99";
        cases.push_back({"texts outside the items (matched case-sensitively)", bad, Fields()});
    }
    {
        // Grouping alone builds degrees 3 to 7: a stored "2" to "2" is
        // clamped into them, not drawn from an empty list.
        Fields bad;
        bad.skills = {0, 0, 1, 0, 0, 0};
        bad.minDegree = "2";
        bad.maxDegree = "2";
        Fields good = bad;
        good.minDegree = "3";
        good.maxDegree = "3";
        cases.push_back({"grouping alone at degree 2", bad, good});
    }
    {
        // With no skill and no part, basic factoring and the complex count are turned on, and the
        // default 3 to 5 is clamped to basic factoring's top degree of 3.
        Fields bad;
        bad.skills = {0, 0, 0, 0, 0, 0};
        bad.find = 0;
        Fields good = bad;
        good.skills = {1, 0, 0, 0, 0, 0};
        good.states = {1, 0, 0, 0, 0};
        good.minDegree = "3";
        good.maxDegree = "3";
        cases.push_back({"no skill and no part", bad, good});
    }
    {
        Fields bad;
        bad.pose = 2;
        bad.provideOne = 1;
        bad.givenKind = 2;
        Fields good = bad;
        good.givenKind = 0;
        cases.push_back({"an equation has no x-intercept", bad, good});
    }
    {
        Fields bad;
        bad.minDegree = "5";
        bad.maxDegree = "4";
        Fields good = bad;
        good.maxDegree = "5";
        cases.push_back({"the smallest above the largest", bad, good});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set set;
        // The bytes are loaded and stored again, so the comparison shows the normalised options.
        // Then three seeds must each produce a question from them.
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(record(c.stored)), set));
        EXPECT_EQ(set.optionBytes().toHex(), record(c.normalised).toHex());
        for (unsigned seed = 1; seed <= 3; ++seed) {
            runtimeSrand(seed);
            EXPECT_NE(std::unique_ptr<MQuestion>(set.produceQuestion()), nullptr);
        }
    }
    // A set with a non-default field gives a baseline. A version-2 record is refused by
    // tryLoadObject without changing the options, and loadObject throws for it.
    Set set;
    set.record.stateBound = 1;
    const QByteArray before = set.optionBytes();
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(record(Fields(), 0, 2)), set));
    EXPECT_EQ(set.optionBytes(), before);
    EXPECT_THROW(loadObject(withOptionBytes<Set>(record(Fields(), 0, 2)), set),
                 MLoadingFutureVersionException);
}

TEST(PolynomialFunctions, PossibleCountsAndDirections)
{
    const char* counts[6] = {"0", "1", "2 or 0", "3 or 1", "4, 2, or 0", "5, 3, or 1"};
    for (int n = 0; n <= 5; ++n)
        EXPECT_EQ(Set::formatPossibleCounts(n, false), CString(counts[n])) << n;
    // With the flag set, only the count itself is written.
    EXPECT_EQ(Set::formatPossibleCounts(5, true), CString("5"));

    struct Case
    {
        const char* name;
        void (*set)(Record& r);
        const char* description;
        const char* directions;
    };
    const Case cases[] = {
        {"factoring given a rational zero",
         [](Record& r) {
             r.findZeros = 0;
             r.factorCompletely = 1;
             r.provideOne = 1;
         },
         "Factoring Degree 3-5 Polynomials Given One Rational Zero", nullptr},
        {"solving equations", [](Record& r) { r.poseAs = 2; }, "Poly. Equations: Solving",
         nullptr},
        {"three parts with the serial comma",
         [](Record& r) {
             r.findZeros = 0;
             r.stateComplexCount = 1;
             r.statePossibleReal = 1;
             r.statePossibleRational = 1;
         },
         nullptr,
         "State the number of complex zeros, the possible number of real zeros, and the "
         "possible rational zeros for each function."},
        {"two parts joined by and",
         [](Record& r) {
             r.findZeros = 0;
             r.poseAs = 2;
             r.stateComplexCount = 1;
             r.stateBound = 1;
         },
         nullptr,
         "State the number of complex roots and an interval in which all real roots lie for "
         "each equation."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record r;
        c.set(r);
        CString directions;
        CString description;
        Set::directionsFor(r, directions, description);
        // Only the texts a case gives are checked; a null pointer means "not checked".
        if (c.description) {
            EXPECT_EQ(description, CString(c.description));
        }
        if (c.directions) {
            EXPECT_EQ(directions, CString(c.directions));
        }
    }
}

TEST(PolynomialFunctions, DegreesTheSkillsReach)
{
    struct Case
    {
        const char* name;
        std::vector<int> skills;
        int difficulty;
        int smallest;
        int largest;
        std::vector<int> reachable;
    };
    // The reachable degrees are those of each skill's core, before any factor x. For example,
    // grouping reaches 3 and 6 within its range of 3 to 7.
    const Case cases[] = {
        {"basic factoring", {1, 0, 0, 0, 0, 0}, 0, 2, 3, {2}},
        {"grouping", {0, 0, 1, 0, 0, 0}, 0, 3, 7, {3, 6}},
        {"quadratic form", {0, 0, 0, 1, 0, 0}, 0, 4, 9, {4, 8}},
        {"grouping and cubes", {0, 0, 1, 0, 1, 0}, 0, 3, 10, {3, 6, 9}},
        {"guessing, easy", {0, 0, 0, 0, 0, 1}, 0, 2, 4, {1, 2, 3}},
        {"guessing, hard", {0, 0, 0, 0, 0, 1}, 2, 2, 5, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record r;
        int* fields[6] = {&r.basicFactoring, &r.quadraticFormula,     &r.grouping,
                          &r.quadraticForm,  &r.sumDifferenceOfCubes, &r.guessingRationalRoots};
        for (int i = 0; i < 6; ++i)
            *fields[i] = c.skills[size_t(i)];
        r.difficulty = c.difficulty;
        int smallest = 0;
        int largest = 0;
        r.degreeRange(smallest, largest);
        EXPECT_EQ(smallest, c.smallest);
        EXPECT_EQ(largest, c.largest);
        std::vector<int> reachable;
        // Degrees 1 to 14 are scanned, past the largest range, so an extra reachable degree would
        // show up.
        for (int d = 1; d <= 14; ++d)
            if (r.isDegreeReachable(d))
                reachable.push_back(d);
        EXPECT_EQ(reachable, c.reachable);
    }

    // Basic factoring alone at degree 3 and grouping alone at 4: a factor x
    // makes the degree the skill's core does not reach.
    struct Draw
    {
        std::vector<int> skills;
        const char* degree;
    };
    for (const Draw& d : {Draw{{1, 0, 0, 0, 0, 0}, "3"}, Draw{{0, 0, 1, 0, 0, 0}, "4"}}) {
        SCOPED_TRACE(d.degree);
        Set set;
        int* fields[6] = {&set.record.basicFactoring,       &set.record.quadraticFormula,
                          &set.record.grouping,             &set.record.quadraticForm,
                          &set.record.sumDifferenceOfCubes, &set.record.guessingRationalRoots};
        for (int i = 0; i < 6; ++i)
            *fields[i] = d.skills[size_t(i)];
        set.record.minDegree = d.degree;
        set.record.maxDegree = d.degree;
        for (unsigned seed = 1; seed <= 20; ++seed) {
            runtimeSrand(seed);
            std::unique_ptr<MQuestion> made(set.produceQuestion());
            const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            // Pose 0 writes the polynomial on the right side of the equation.
            const std::optional<Poly> p = questionPolynomial(*q, 0);
            ASSERT_TRUE(p) << seed;
            EXPECT_EQ(degreeOf(*p), atoi(d.degree)) << seed;
        }
    }
}

// Easy guessing at degree 2 is a product of two rational linear factors
// whose constant is a prime p: its candidates are exactly 1 and p (±).
TEST(PolynomialFunctions, EasyTwoRationalFactorsHaveFourCandidates)
{
    Set set;
    set.record.basicFactoring = 0;
    set.record.quadraticFormula = 0;
    set.record.grouping = 0;
    set.record.quadraticForm = 0;
    set.record.sumDifferenceOfCubes = 0;
    set.record.guessingRationalRoots = 1;
    set.record.provideOne = 0;
    set.record.difficulty = 0;
    set.record.minDegree = "2";
    set.record.maxDegree = "2";
    for (unsigned seed = 1; seed <= 40; ++seed) {
        runtimeSrand(seed);
        std::unique_ptr<MQuestion> made(set.produceQuestion());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr) << seed;
        const std::optional<Poly> p = questionPolynomial(*q, 0);
        ASSERT_TRUE(p) << seed;
        ASSERT_EQ(degreeOf(*p), 2) << seed;
        // A leading coefficient of ±1 gives only the denominator 1, so with a prime constant p the
        // candidates are exactly (1, 1) and (p, 1): two pairs.
        EXPECT_EQ(std::llabs(p->back()), 1) << seed;
        EXPECT_EQ(candidatesOf(*p).size(), 2u) << seed;
    }
}

TEST_P(PolynomialFunctionsPreset, EveryAnswerRedoneInIntegerArithmetic)
{
    const PresetCase& preset = GetParam();
    for (int multipleChoice : {0, 1}) {
        SCOPED_TRACE(testing::Message() << preset.name << " multiple choice " << multipleChoice);
        Set set;
        ASSERT_NE(set.dialog(), nullptr);
        preset.apply(set);
        // The answer format is set through the dialog. The record is normalised and copied into
        // the set, so the checks and the generator use the same options.
        set.dialog()->answerFormatIndex = multipleChoice;
        Record o = set.dialog()->record;
        o.normalise();
        set.record = o;
        const QString w = o.poseAs == 2 ? "root" : "zero";
        // The number of seeds is a tenth of the scaled count, plus one: 31 at the usual 300.
        const int seeds = propertySeeds(300) / 10 + 1;
        for (unsigned seed = 1; seed <= unsigned(seeds); ++seed) {
            runtimeSrand(seed);
            std::unique_ptr<MQuestion> made(set.produceQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            ASSERT_EQ(q->signature()[0], Set::kKindCode);
            const std::optional<Poly> read = questionPolynomial(*q, o.poseAs);
            ASSERT_TRUE(read) << seed;
            const Poly& p = *read;
            const int n = degreeOf(p);
            ASSERT_GE(n, 2) << seed;
            // The parts are read from the correct choice, which for free response is assumed to be
            // the only one.
            auto parts = partsOf(q->choice(q->answerIndex()));
            if (parts.size() == 1 && parts.count(QString())) {
                parts[onlyPartLabel(o, w)] = parts[QString()];
                parts.erase(QString());
            }
            // Each label must appear exactly once. Asking for a missing label creates an empty
            // entry, so the failure is reported and the checks go on.
            const auto part = [&](const QString& label) {
                EXPECT_EQ(parts.count(label), 1u) << seed << " " << label.toStdString();
                return parts[label];
            };
            if (o.stateComplexCount) {
                // The number of complex zeros is the degree.
                ASSERT_EQ(textOf(part("# of complex " + w + "s: ")), QString::number(n)) << seed;
            }
            if (o.statePossibleReal) {
                ASSERT_EQ(textOf(part("Possible # of real " + w + "s: ")), possibleCounts(n))
                    << seed;
            }
            if (o.statePossibleImaginary) {
                // An odd degree has at least one real zero: n = 5 gives "4, 2, or 0".
                ASSERT_EQ(textOf(part("Possible # of imaginary " + w + "s: ")),
                          possibleCounts(n - n % 2))
                    << seed;
            }
            if (o.stateSignCounts) {
                // Descartes' rule gives the sign changes of p(x) for the positive zeros and of
                // p(-x) for the negative zeros, each listed as in possibleCounts.
                ASSERT_EQ(textOf(part("Possible # positive real " + w + "s: ")),
                          possibleCounts(signChangesOf(p)))
                    << seed;
                ASSERT_EQ(textOf(part("Possible # negative real " + w + "s: ")),
                          possibleCounts(signChangesOf(ofMinusX(p))))
                    << seed;
            }
            if (o.statePossibleRational) {
                std::set<std::pair<long long, long long>> shown;
                for (const MMathObject* item : part("Possible rational " + w + "s: "))
                    if (const MExpression* e = item->expression()) {
                        const auto f = fractionOf(*e);
                        ASSERT_TRUE(f) << seed;
                        shown.insert(*f);
                    }
                // The candidates shown, compared by absolute value in lowest terms, must be
                // exactly the candidates computed from p.
                ASSERT_EQ(shown, candidatesOf(p)) << seed;
            }
            if (o.stateBound) {
                std::vector<long long> ends;
                for (const MMathObject* item : part("Real " + w + "s lie in: "))
                    if (const auto v = integerOf(item->expression()))
                        ends.push_back(*v);
                ASSERT_EQ(ends.size(), 2u) << seed;
                ASSERT_LE(ends[0], ends[1]) << seed;
                // The bound tests read the signs of the bottom row, which assume a positive
                // leading coefficient, so p is negated when its leading coefficient is negative.
                const Poly positive = p.back() < 0 ? times(p, {-1}) : p;
                ASSERT_TRUE(passesLowerTest(positive, ends[0])) << seed;
                ASSERT_TRUE(passesUpperTest(positive, ends[1])) << seed;
                // The real zeros, all within Cauchy's bound 1 + max |a_i / a_n|
                // (a zero at an end is found within the grid's step).
                double cauchy = 0;
                for (long long c : p)
                    cauchy = std::max(cauchy, std::abs(double(c) / double(p.back())));
                // The search is capped at 60, which bounds the grid of step 0.001 to 120,000
                // steps.
                const double reach = std::min(cauchy + 1, 60.0);
                for (double z : realZerosOf(p, -reach, reach)) {
                    ASSERT_GE(z, double(ends[0]) - 0.01) << seed;
                    ASSERT_LE(z, double(ends[1]) + 0.01) << seed;
                }
            }
            if (o.factorCompletely) {
                const auto items = part("Factors to: ");
                ASSERT_FALSE(items.empty()) << seed;
                const MEquation* e = items.front()->equation();
                ASSERT_NE(e, nullptr) << seed;
                // Both sides are evaluated at points that are not zeros and compared with p. The
                // tolerance is relative, with a floor of 1e-6 in absolute terms.
                const MExpression& factored = o.poseAs == 2 ? e->lhs() : e->rhs();
                for (double x : {0.37, 1.91, -2.3, 3.7, -1.1}) {
                    double value = 0;
                    ASSERT_TRUE(factored.evaluate(value, 'x', x)) << seed;
                    const double expected = valueAt(p, Complex(x, 0)).real();
                    ASSERT_NEAR(value, expected, 1e-6 * std::max(1.0, std::abs(expected)))
                        << seed;
                }
            }
            if (o.findZeros) {
                const QString label = o.findKind == 1 ? "Rational " + w + "s: "
                                                      : (w == "root" ? "Roots: " : "Zeros: ");
                const auto items = part(label);
                ASSERT_EQ(items.size(), 1u) << seed;
                const MSolutionSet* zeros = items.front()->solutionSet();
                ASSERT_NE(zeros, nullptr) << seed;
                int total = 0;
                for (int i = 0; i < zeros->getCount(); ++i) {
                    MExpression z;
                    // A missing multiplicity, or one of 0, counts as 1.
                    int multiplicity = 1;
                    ASSERT_TRUE(zeros->getSolution(i, z, multiplicity));
                    multiplicity = std::max(multiplicity, 1);
                    total += multiplicity;
                    const std::optional<Complex> at = complexOf(z);
                    ASSERT_TRUE(at) << seed;
                    // The scale is the sum of |c| * max(1, |z|)^n, which bounds the size of the
                    // terms. This keeps the residual test relative for large zeros and high
                    // degrees.
                    double scale = 0;
                    for (long long c : p)
                        scale += std::abs(double(c)) * std::pow(std::max(1.0, std::abs(*at)), n);
                    ASSERT_LT(std::abs(valueAt(p, *at)), 1e-7 * scale) << seed;
                    if (o.findKind == 1) {
                        ASSERT_TRUE(fractionOf(z)) << seed << " a rational zero";
                    }
                }
                if (o.findKind == 0) {
                    // When all zeros are found, their multiplicities must add up to the degree.
                    ASSERT_EQ(total, n) << seed << " every zero with its multiplicity";
                } else {
                    // Every rational zero is listed: each candidate that is
                    // a zero, found by exact integer arithmetic.
                    int rational = 0;
                    // Exact test for each candidate ±a/b: b^n p(±a/b) = Σ p[k] (±a)^k b^(n-k). For
                    // p = {-1, 2} with the candidate (1, 2), bs is {1, 2}, the terms are -1·1·2
                    // and 2·1·1, and v = 0, so 1/2 counts as a zero.
                    for (const auto& [a, b] : candidatesOf(p))
                        for (long long s : {1LL, -1LL}) {
                            // Zero has no negative twin, so it is counted once.
                            if (a == 0 && s < 0)
                                continue;
                            // q^n p(a/q) as an integer.
                            long long v = 0;
                            long long power = 1;
                            std::vector<long long> bs(size_t(n) + 1, 1);
                            for (int k = 1; k <= n; ++k)
                                bs[size_t(k)] = bs[size_t(k) - 1] * b;
                            for (size_t k = 0; k < p.size(); ++k) {
                                v += p[k] * power * bs[size_t(n) - k];
                                power *= s * a;
                            }
                            if (v == 0)
                                ++rational;
                        }
                    // Each distinct rational zero is listed once, so the number of entries equals
                    // the count found.
                    ASSERT_EQ(zeros->getCount(), rational) << seed;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, PolynomialFunctionsPreset, ::testing::ValuesIn(kPresets),
                         [](const auto& info) { return std::string(info.param.name); });

// A zero a - bi reads with a minus sign, in a quotient's numerator too: a
// sum's signs come from its addends' real coefficients, which wrote
// (1 + -i sqrt 3)/2.
TEST(PolynomialFunctions, ImaginaryZerosReadWithAMinusSign)
{
    Set set;
    Record& r = set.record;
    // Cubes alone at degree 3, posed as equations, produce imaginary zeros from the quadratic
    // factor.
    r.basicFactoring = r.quadraticFormula = r.grouping = r.quadraticForm = 0;
    r.guessingRationalRoots = 0;
    r.sumDifferenceOfCubes = 1;
    r.minDegree = "3";
    r.maxDegree = "3";
    r.poseAs = 2;
    int imaginary = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        runtimeSrand(seed);
        std::unique_ptr<MQuestion> made(set.produceQuestion());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr) << seed;
        const QString markup = q->choice(q->answerIndex()).toMarkup().toQString();
        if (markup.contains('i'))
            ++imaginary;
        // Matches "+ -i" or "+ (-i", allowing blanks between them.
        EXPECT_FALSE(markup.contains(QRegularExpression("\\+\\s*\\(?-i"))) << markup.toStdString();
    }
    // More than half of the 20 seeds must include an imaginary zero, so the sign check above is
    // not empty.
    EXPECT_GT(imaginary, 10);
}

// A wrong choice is held to the line (8800 twips) the question and the
// answer are held to: at seeds 20 and 67 the hard presets of two sub-kinds
// drew degree-11 equations whose wrong zero lists were wider, at 67 past the
// page's right margin.
template <class SubKind> void expectChoicesFitTheLine(unsigned seed)
{
    SubKind set;
    // The hard options are applied through the dialog and then copied back into the set, in the
    // same path the dialog's presets take.
    MQueryOptions* dialog = set.ensureOptions();
    ASSERT_NE(dialog, nullptr);
    set.optionsToDialog();
    dialog->UpdateData(false);
    dialog->setHardOptions();
    if (auto* standard = qobject_cast<MStandardQueryOptions*>(dialog))
        standard->answerFormatIndex = 1;
    set.dialogToOptions();
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    runtimeSrand(seed);
    // Both of the library's random engines are seeded along with the runtime seed, so each seed
    // draws the same question every time.
    randomtesting::seedEngines(quint32(seed), quint32(seed) + 1000u);
    std::unique_ptr<MQuestion> made(set.produceQuestion());
    const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
    ASSERT_NE(q, nullptr);
    ScratchPainter scratch;
    // Every choice, correct or wrong, is measured with a scratch painter and must fit within 8800
    // twips.
    for (int i = 0; i < q->numChoices(); ++i)
        EXPECT_LE(q->choice(i).measure(scratch.painter()).width(), 8800)
            << i << " " << q->choice(i).toMarkup().toQString().toStdString();
}

TEST(PolynomialFunctions, EveryChoiceFitsThePrintableLine)
{
    for (unsigned seed : {20u, 67u}) {
        SCOPED_TRACE(seed);
        expectChoicesFitTheLine<MConjugateRootTheoremTRVGenerator>(seed);
        expectChoicesFitTheLine<MPolynomialEquationsTRVGenerator>(seed);
    }
}

} // namespace polynomial_functions_test

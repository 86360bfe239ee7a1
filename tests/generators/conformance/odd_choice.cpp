#include "odd_choice.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedNTuple.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/containers/MFancyText.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/relations/MApproximation.h"
#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MExpQuestion.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>

namespace {

constexpr unsigned bit(LookFeature f)
{
    return 1u << unsigned(f);
}

// Reads what a choice shows, item by item.
class LookReader
{
public:
    ChoiceLook look;
    bool math = false;
    bool numbers = false;
    // Texts with more than words and sentence marks.
    bool marks = false;

    void list(const MMathList& list)
    {
        for (int i = 0; i < list.getCount(); ++i)
            if (const MMathObject* item = list.getAt(i))
                object(*item);
    }

    void object(const MMathObject& item)
    {
        switch (item.kind()) {
        case MMathObject::Empty:
            return;
        case MMathObject::TextKind:
            if (const CString* t = item.text())
                text(t->toQString());
            return;
        case MMathObject::FancyTextKind:
            if (const MFancyText* t = item.fancyText())
                text(t->text().toQString());
            return;
        case MMathObject::VerticalListKind:
            if (const MVerticalList* lines = item.verticalList())
                for (int n = 0; n < lines->getCount(); ++n)
                    if (const MMathList* line = lines->line(n))
                        list(*line);
            return;
        default:
            // Relations, tuples, solution sets, figures.
            math = true;
            for (const MPrintable* child : item.children())
                printable(child);
            return;
        }
    }

    void printable(const MPrintable* p)
    {
        if (!p)
            return;
        if (const auto* e = dynamic_cast<const MExpression*>(p)) {
            expression(*e);
        } else if (const auto* o = dynamic_cast<const MMathObject*>(p)) {
            object(*o);
        } else if (const auto* l = dynamic_cast<const MMathList*>(p)) {
            list(*l);
        } else {
            for (const MPrintable* child : p->children())
                printable(child);
        }
    }

    void expression(const MExpression& e)
    {
        math = true;
        if (e.nodeType() == MExpression::Root)
            set(LookFeature::Radical);
        else if (e.nodeType() == MExpression::Quotient)
            set(LookFeature::Fraction);
        if (e.nodeType() == MExpression::TermNode)
            term(e.term());
        for (int i = 0; i < e.childCount(); ++i)
            expression(*e.child(i));
        // Subscripts of terms, the entries of vectors and matrices.
        for (const MPrintable* leaf : e.leafPrintables())
            printable(leaf);
    }

    void text(const QString& t)
    {
        const QByteArray utf8 = t.toUtf8();
        for (const MWrittenNumber& n : writtenNumbers(utf8)) {
            numbers = true;
            if (n.decimals > 0)
                set(LookFeature::Decimal);
        }
        // Brackets, braces and signs make a text math ("{(H, T), (T, H)}"),
        // where sentence marks do not ("Does not exist.").
        static const QRegularExpression mathMarks(QStringLiteral("[^\\w\\s.,;:!?'\"-]"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
        if (mathMarks.match(t).hasMatch())
            marks = true;
        static const QRegularExpression fraction(QStringLiteral("\\d\\s*/\\s*\\d"));
        if (fraction.match(t).hasMatch())
            set(LookFeature::Fraction);
        if (t.contains(QChar(0x221A)))
            set(LookFeature::Radical);
        if (t.contains(QChar(0x03C0)))
            set(LookFeature::Pi);
        if (t.contains(QChar(0x00B0)))
            set(LookFeature::Degrees);
    }

private:
    void set(LookFeature f) { look.flags[size_t(f)] = true; }

    void term(const MTerm& t)
    {
        const MNumber c = t.coefficient();
        if (c.isDecimal() && c.decimalPlaces() > 0)
            set(LookFeature::Decimal);
        if (c.isFraction())
            set(LookFeature::Fraction);
        if (c.isImaginary())
            set(LookFeature::Imaginary);
        // e is Euler's number and i the imaginary unit here, as the topics
        // use them (a typed "2i" is the letter i).
        const CString symbols = t.symbols(true, false);
        for (int i = 0; i < symbols.GetLength(); ++i) {
            const char s = symbols.constData()[i];
            if (s == MSymbol::Pi)
                set(LookFeature::Pi);
            else if (s == MSymbol::Degrees)
                set(LookFeature::Degrees);
            else if (s == 'i')
                set(LookFeature::Imaginary);
            else if (s == MSymbol::Infinity || s == MSymbol::Blank || s == MSymbol::Ellipsis ||
                     s == MSymbol::RaisedEllipsis)
                continue;
            else if (!look.letters.contains(s))
                look.letters += s;
        }
    }
};

// Lines a list takes: line breaks in its texts, the lines of its vertical
// lists.
int linesOf(const MMathList& list)
{
    int lines = 1;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (!item)
            continue;
        if (item->kind() == MMathObject::TextKind && item->text()) {
            lines += item->text()->toQString().trimmed().count(QLatin1Char('\n'));
        } else if (const MVerticalList* v = item->verticalList()) {
            int inside = 0;
            for (int n = 0; n < v->getCount(); ++n)
                if (const MMathList* line = v->line(n))
                    inside += linesOf(*line);
            lines += std::max(0, inside - 1);
        }
    }
    return lines;
}

// A sum shows the sign of its first addend.
bool leadingMinus(const MExpression& e)
{
    if (e.nodeType() == MExpression::Sum && e.childCount() > 0)
        return leadingMinus(*e.child(0));
    return e.showsLeadingMinus();
}

// The value a relation shows: the right side when the left one names it
// ("x = -3"), else the left side.
const MExpression& shownSide(const MExpression& lhs, const MExpression& rhs)
{
    return lhs.isPlainVariable(false, false) ? rhs : lhs;
}

// Whether the first value a list shows has a leading minus; `found` says
// whether it shows a value at all.
bool firstValueNegative(const MMathList& list, bool& found)
{
    found = false;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (!item)
            continue;
        found = true;
        switch (item->kind()) {
        case MMathObject::TextKind:
        case MMathObject::FancyTextKind: {
            const CString* t = item->kind() == MMathObject::TextKind ? item->text() : nullptr;
            const QString text =
                t ? t->toQString()
                  : (item->fancyText() ? item->fancyText()->text().toQString() : QString());
            const std::vector<MWrittenNumber> written = writtenNumbers(text.toUtf8());
            if (!written.empty())
                return written.front().value < 0;
            found = false;
            break;
        }
        case MMathObject::ExpressionKind:
            if (const MExpression* e = item->expression())
                return leadingMinus(*e);
            break;
        case MMathObject::EquationKind:
            if (const MEquation* r = item->equation())
                return leadingMinus(shownSide(r->lhs(), r->rhs()));
            break;
        case MMathObject::ApproximationKind:
            if (const MApproximation* r = item->approximation())
                return leadingMinus(shownSide(r->lhs(), r->rhs()));
            break;
        case MMathObject::InequalityKind:
            if (const MInequality* r = item->inequality())
                return leadingMinus(shownSide(r->lhs(), r->rhs()));
            break;
        case MMathObject::CompoundInequalityKind:
            if (const MCompoundInequality* r = item->compoundInequality())
                return leadingMinus(r->first().lhs());
            break;
        case MMathObject::OrderedPairKind:
            if (const MOrderedPair* p = item->orderedPair())
                return leadingMinus(p->x);
            break;
        case MMathObject::OrderedNTupleKind:
            if (const MOrderedNTuple* t = item->orderedNTuple(); t && t->count() > 0)
                return leadingMinus(t->components.front());
            break;
        case MMathObject::SolutionSetKind:
            if (const MSolutionSet* s = item->solutionSet()) {
                MExpression value;
                if (s->getCount() > 0 && s->getSolution(0, value))
                    return leadingMinus(value);
            }
            break;
        case MMathObject::VerticalListKind:
            if (const MVerticalList* v = item->verticalList())
                for (int n = 0; n < v->getCount(); ++n)
                    if (const MMathList* line = v->line(n)) {
                        const bool negative = firstValueNegative(*line, found);
                        if (found)
                            return negative;
                    }
            found = false;
            break;
        case MMathObject::Empty:
            found = false;
            break;
        default:
            // A figure shows no sign.
            return false;
        }
        if (found)
            return false;
    }
    return false;
}

std::string shownChoices(const MExpQuestion& q)
{
    std::string shown;
    for (int i = 0; i < q.numChoices(); ++i) {
        QString choice = q.choiceMarkup(i).toQString();
        choice.replace('\n', QStringLiteral("\\n"));
        shown += std::string(i > 0 ? " | " : "") + (i == q.answerIndex() ? "*" : "") +
                 choice.toStdString();
    }
    return shown;
}

std::string fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string scientific(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1g", value);
    return text;
}

} // namespace

const char* lookFeatureName(LookFeature feature)
{
    switch (feature) {
    case LookFeature::Lines:
        return "lines";
    case LookFeature::Letters:
        return "letters";
    case LookFeature::Radical:
        return "radical";
    case LookFeature::Fraction:
        return "fraction";
    case LookFeature::Decimal:
        return "decimal";
    case LookFeature::Whole:
        return "whole number";
    case LookFeature::Negative:
        return "leading minus";
    case LookFeature::Imaginary:
        return "i";
    case LookFeature::Pi:
        return "pi";
    case LookFeature::Degrees:
        return "degrees";
    }
    return "?";
}

bool ChoiceLook::sameIn(LookFeature f, const ChoiceLook& other) const
{
    if (f == LookFeature::Lines)
        return lines == other.lines;
    if (f == LookFeature::Letters)
        return letters == other.letters;
    return has(f) == other.has(f);
}

ChoiceLook lookOf(const MMathList& choice)
{
    LookReader reader;
    reader.list(choice);
    ChoiceLook look = reader.look;
    std::sort(look.letters.begin(), look.letters.end());
    look.lines = linesOf(choice);
    const bool signs = look.has(LookFeature::Radical) || look.has(LookFeature::Pi) ||
                       look.has(LookFeature::Degrees) || look.has(LookFeature::Fraction);
    look.words = !reader.math && !reader.numbers && !reader.marks && !signs;
    const std::vector<MShownNumber> shown = shownNumbers(choice);
    const bool allWhole =
        !shown.empty() && std::all_of(shown.begin(), shown.end(), [](const MShownNumber& n) {
            return n.form == MNumberForm::Whole;
        });
    look.flags[size_t(LookFeature::Whole)] =
        allWhole && !look.has(LookFeature::Radical) && !look.has(LookFeature::Fraction) &&
        !look.has(LookFeature::Decimal) && !look.has(LookFeature::Imaginary) &&
        !look.has(LookFeature::Pi);
    bool found = false;
    look.flags[size_t(LookFeature::Negative)] = firstValueNegative(choice, found);
    return look;
}

int oddOneIn(const std::vector<ChoiceLook>& looks, LookFeature feature)
{
    const int n = int(looks.size());
    if (n < 3)
        return -1;
    // With three or more choices, the majority look is that of choice 0 or,
    // when choice 0 is the odd one, that of choices 1 and 2.
    const int model =
        looks[0].sameIn(feature, looks[1]) || looks[0].sameIn(feature, looks[2]) ? 0 : 1;
    int odd = -1;
    for (int i = 0; i < n; ++i) {
        if (looks[i].sameIn(feature, looks[size_t(model)]))
            continue;
        if (odd >= 0)
            return -1;
        odd = i;
    }
    return odd;
}

void OddChoiceTally::count(const MExpQuestion& q, const std::string& where)
{
    const int shown = q.numChoices();
    const int answer = q.answerIndex();
    if (shown < 3 || answer < 0 || answer >= shown)
        return;
    Question result;
    std::string digest = q.questionMarkup().toQString().toStdString();
    for (int i = 0; i < shown; ++i)
        digest += '\x1F' + q.choiceMarkup(i).toQString().toStdString();
    result.digest = std::hash<std::string>()(digest);

    std::vector<ChoiceLook> looks;
    int key = -1;
    for (int i = 0; i < shown; ++i) {
        ChoiceLook look = lookOf(q.choice(i));
        if (look.words) {
            // An answer in words is compared by the words check.
            if (i == answer)
                return;
            continue;
        }
        if (i == answer)
            key = int(looks.size());
        looks.push_back(look);
    }
    if (looks.size() < 3)
        return;
    result.compared = int(looks.size());
    result.where = where + ": " + shownChoices(q);
    for (int f = 0; f < kLookFeatures; ++f) {
        const auto feature = LookFeature(f);
        bool differ = false;
        for (const ChoiceLook& look : looks)
            differ = differ || !look.sameIn(feature, looks.front());
        if (!differ)
            continue;
        result.differ |= bit(feature);
        const int odd = oddOneIn(looks, feature);
        if (odd < 0)
            continue;
        result.split |= bit(feature);
        if (odd == key)
            result.answerOdd |= bit(feature);
    }
    record(result);
}

void OddChoiceTally::add(const OddChoiceTally& other)
{
    m_questions.insert(m_questions.end(), other.m_questions.begin(), other.m_questions.end());
}

std::vector<OddFeatureCount> OddChoiceTally::counts() const
{
    std::vector<OddFeatureCount> counts(kLookFeatures);
    std::vector<std::vector<double>> chances(kLookFeatures);
    std::set<size_t> seen;
    for (const Question& q : m_questions) {
        if (!seen.insert(q.digest).second)
            continue;
        for (int f = 0; f < kLookFeatures; ++f) {
            OddFeatureCount& c = counts[size_t(f)];
            const unsigned b = bit(LookFeature(f));
            if (q.differ & b)
                ++c.differ;
            if (!(q.split & b))
                continue;
            ++c.splits;
            chances[size_t(f)].push_back(1.0 / q.compared);
            if (q.answerOdd & b) {
                ++c.answerOdd;
                if (c.examples.size() < 3)
                    c.examples.push_back(q.where);
            }
        }
    }
    for (int f = 0; f < kLookFeatures; ++f) {
        OddFeatureCount& c = counts[size_t(f)];
        c.feature = LookFeature(f);
        for (double p : chances[size_t(f)])
            c.expected += p;
        c.tail = chanceOfAtLeast(chances[size_t(f)], c.answerOdd);
        c.tooOften = oddTooOften(chances[size_t(f)], c.answerOdd);
    }
    return counts;
}

std::string OddChoiceTally::summary() const
{
    std::string line;
    for (const OddFeatureCount& c : counts()) {
        if (c.splits == 0)
            continue;
        if (!line.empty())
            line += ", ";
        line += std::string(lookFeatureName(c.feature)) + " " + std::to_string(c.answerOdd) + "/" +
                std::to_string(c.splits) + " (chance " + fixed(c.expected, 1) + ")";
        if (c.tooOften)
            line += " TOO OFTEN";
    }
    return line.empty() ? "no split" : line;
}

std::vector<std::string> OddChoiceTally::failures(const std::string& topic) const
{
    std::vector<std::string> failures;
    for (const OddFeatureCount& c : counts()) {
        if (!c.tooOften)
            continue;
        std::string failure =
            topic + ": the answer is the one choice unlike the rest in " +
            lookFeatureName(c.feature) + " in " + std::to_string(c.answerOdd) + " of " +
            std::to_string(c.splits) + " questions whose choices split one against the rest (" +
            fixed(100 * c.share(), 0) + " %, chance " + fixed(100 * c.chanceShare(), 0) +
            " %; as often or more by chance: " + scientific(c.tail) + ")";
        for (const std::string& example : c.examples)
            failure += "\n    " + example;
        failures.push_back(failure);
    }
    return failures;
}

double chanceOfAtLeast(const std::vector<double>& chances, int atLeast)
{
    if (atLeast <= 0)
        return 1.0;
    if (atLeast > int(chances.size()))
        return 0.0;
    // The distribution of the sum, draw by draw.
    std::vector<double> sum(chances.size() + 1, 0.0);
    sum[0] = 1.0;
    size_t drawn = 0;
    for (double p : chances) {
        ++drawn;
        for (size_t k = drawn; k > 0; --k)
            sum[k] = sum[k] * (1 - p) + sum[k - 1] * p;
        sum[0] *= 1 - p;
    }
    double tail = 0;
    for (size_t k = size_t(atLeast); k < sum.size(); ++k)
        tail += sum[k];
    return tail;
}

// When the choices split one against the rest in a feature, a sound topic's
// answer is the single choice as often as any wrong choice is: one time in
// the number of choices compared. Over a topic's splits the count of answers
// that are the single choice is then a sum of independent draws with those
// chances. A topic fails when
// - its answer is the single choice more than twice as often as chance
//   makes it (a small excess is not what a student could exploit), and
// - chance alone makes that many or more with less than one in a million.
// The second condition sets the least evidence: nine splits out of nine
// with five choices (0.2^9), ten with four, thirteen with three. Every
// topic and feature of a CI run (twenty seeds, four presets) is such a test,
// about two thousand of them, so a sound program fails one by chance about
// once in five hundred runs at worst; a topic whose answer is the odd one by
// construction shows it in nearly every split and fails by far.
bool oddTooOften(const std::vector<double>& chances, int answerOdd)
{
    double expected = 0;
    for (double p : chances)
        expected += p;
    return answerOdd > 2 * expected && chanceOfAtLeast(chances, answerOdd) < kOddChoiceChance;
}

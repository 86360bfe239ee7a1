#include "conformance.h"
#include "drawn_choices.h"
#include "sign_runs.h"

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/composite/MOrderedNTuple.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MFancyText.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "Common/relations/MApproximation.h"
#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/MQuestion.h"
#include "document/MRestartGenerator.h"
#include "util/core/Random.h"

#include "support/choice_format.h"
#include "support/katex_runner.h"
#include "support/question_line.h"
#include "support/registered_topics.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using questionline::oneLine;

std::string caseName(const ConformanceCase& c, MGenerator* set)
{
    std::string name = c.className + ", " + presetName(c.preset) + ", " +
                       (c.multipleChoice ? "multiple choice" : "free response");
    if (set)
        name += ", options " + set->optionBytes().toHex().toStdString();
    return name;
}

// Nothing a student could read: no item, or only blank texts.
bool showsNothing(const MMathList& list)
{
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (item->kind() != MMathObject::TextKind)
            return false;
        if (!item->text()->toQString().trimmed().isEmpty())
            return false;
    }
    return true;
}

void addFormulas(const MMathList& list, const std::string& where,
                 std::vector<ConformanceFormula>& formulas)
{
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (item->kind() == MMathObject::TextKind || !item->hasMarkupText(MPrintable::kLatex))
            continue;
        std::string latex = item->markupText(MPrintable::kLatex).constData();
        // One formula a line for the checker; in TeX a line feed is a blank.
        for (char& ch : latex)
            if (ch == '\n' || ch == '\r')
                ch = ' ';
        if (!latex.empty())
            formulas.push_back({where, latex});
    }
}

// Calls `visit` with every expression a list shows: plain ones, both sides of
// relations (`named` for the left side of an equation, which names what its
// right side is, as "z = ..."), the components of pairs and tuples, the
// values of solution sets, and the lines of vertical lists.
using ExpressionVisit = std::function<void(const MExpression& e, bool named)>;

void visitExpressions(const MMathList& list, const ExpressionVisit& visit)
{
    auto inequality = [&](const MInequality& r) {
        visit(r.lhs(), false);
        visit(r.rhs(), false);
    };
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        switch (item->kind()) {
        case MMathObject::ExpressionKind:
            if (const MExpression* e = item->expression())
                visit(*e, false);
            break;
        case MMathObject::EquationKind:
            if (const MEquation* r = item->equation()) {
                visit(r->lhs(), true);
                visit(r->rhs(), false);
            }
            break;
        case MMathObject::ApproximationKind:
            if (const MApproximation* r = item->approximation()) {
                visit(r->lhs(), true);
                visit(r->rhs(), false);
            }
            break;
        case MMathObject::InequalityKind:
            if (const MInequality* r = item->inequality())
                inequality(*r);
            break;
        case MMathObject::CompoundInequalityKind:
            if (const MCompoundInequality* r = item->compoundInequality()) {
                inequality(r->first());
                inequality(r->second());
            }
            break;
        case MMathObject::OrderedPairKind:
            if (const MOrderedPair* p = item->orderedPair()) {
                visit(p->x, false);
                visit(p->y, false);
            }
            break;
        case MMathObject::OrderedNTupleKind:
            if (const MOrderedNTuple* t = item->orderedNTuple())
                for (const MExpression& e : t->components)
                    visit(e, false);
            break;
        case MMathObject::SolutionSetKind:
            if (const MSolutionSet* set = item->solutionSet()) {
                MExpression value;
                for (int n = 0; n < set->getCount(); ++n)
                    if (set->getSolution(n, value))
                        visit(value, false);
            }
            break;
        case MMathObject::VerticalListKind:
            if (const MVerticalList* lines = item->verticalList())
                for (int n = 0; n < lines->getCount(); ++n)
                    if (const MMathList* line = lines->line(n))
                        visitExpressions(*line, visit);
            break;
        default:
            break;
        }
    }
}

// The texts of a list, lines of vertical lists included.
void visitTexts(const MMathList& list, const std::function<void(const QString&)>& visit)
{
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (item->kind() == MMathObject::TextKind && item->text())
            visit(item->text()->toQString());
        else if (item->kind() == MMathObject::FancyTextKind && item->fancyText())
            visit(item->fancyText()->text().toQString());
        else if (const MVerticalList* lines = item->verticalList())
            for (int n = 0; n < lines->getCount(); ++n)
                if (const MMathList* line = lines->line(n))
                    visitTexts(*line, visit);
    }
}

// The variables of a list's math: its letters, pi and e aside (and signs
// the math keeps as symbols, infinity among them).
QByteArray variablesOf(const MMathList& list)
{
    QByteArray letters;
    auto add = [&](char c) {
        if (!letters.contains(c))
            letters += c;
    };
    visitExpressions(list, [&](const MExpression& e, bool) {
        const CString symbols = e.variableSymbols(true, true);
        for (int i = 0; i < symbols.GetLength(); ++i) {
            const char c = symbols.constData()[i];
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
                add(c);
        }
    });
    return letters;
}

// The letters that stand alone in a text ("Solve for x"), as a question may
// name its variable in words; "a", "A" and "I" are words of their own.
QByteArray lettersNamedIn(const QString& text)
{
    static const QRegularExpression alone(QStringLiteral("(?<![\\w'])([B-HJ-Zb-z])(?![\\w'])"));
    QByteArray letters;
    for (auto it = alone.globalMatch(text); it.hasNext();)
        letters += it.next().captured(1).toLatin1();
    return letters;
}

// A list as a reader sees it, for reports: lines of vertical lists joined
// by " / ".
QString readable(const MMathList& list)
{
    QString shown;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (const MVerticalList* lines = item->verticalList()) {
            for (int n = 0; n < lines->getCount(); ++n)
                if (const MMathList* line = lines->line(n))
                    shown += (n > 0 ? " / " : "") + readable(*line);
        } else {
            shown += oneLine(item->plainText());
        }
    }
    return shown;
}

// Whether a list shows math beside its texts (an expression, a relation, a
// figure), lines of vertical lists included.
bool showsMath(const MMathList& list)
{
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        switch (item->kind()) {
        case MMathObject::Empty:
        case MMathObject::TextKind:
        case MMathObject::FancyTextKind:
            break;
        case MMathObject::VerticalListKind:
            if (const MVerticalList* lines = item->verticalList())
                for (int n = 0; n < lines->getCount(); ++n)
                    if (const MMathList* line = lines->line(n); line && showsMath(*line))
                        return true;
            break;
        default:
            return true;
        }
    }
    return false;
}

// The words a choice writes around its math: the runs of letters of its
// texts, in lower case, numbers, signs and blanks aside; `math` says whether
// it shows math at all. A choice written in text alone ("No solution",
// "2 back, 3 right, 4 up", the outcomes of a sample space) says its answer
// in words: its words are no frame.
QString wordsAroundMath(const MMathList& list, bool& math)
{
    math = showsMath(list);
    QString words;
    visitTexts(list, [&](const QString& text) {
        bool inWord = false;
        for (const QChar c : text) {
            if (c.isLetter()) {
                if (!inWord && !words.isEmpty())
                    words += ' ';
                words += c.toLower();
            }
            inWord = c.isLetter();
        }
    });
    return words;
}

// What makes a choice no value at all: a division by zero in its math or
// written in its text ("25 / 0"), a number without a value, an illegal tree.
std::string undefinedIn(const MMathList& list)
{
    std::string found;
    std::function<void(const MExpression&)> walk = [&](const MExpression& e) {
        if (!found.empty())
            return;
        if (!e.isLegal()) {
            found = "an illegal expression";
            return;
        }
        if (e.nodeType() == MExpression::TermNode && e.term().coefficient().isUndefined()) {
            found = "an undefined number";
            return;
        }
        double denominator = 1;
        if (e.nodeType() == MExpression::Quotient && e.childCount() == 2 &&
            e.child(1)->variableCount(false, false) == 0 && e.child(1)->evaluate(denominator) &&
            denominator == 0) {
            found = "a division by zero";
            return;
        }
        for (int i = 0; i < e.childCount(); ++i)
            walk(*e.child(i));
    };
    visitExpressions(list, [&](const MExpression& e, bool) { walk(e); });
    static const QRegularExpression byZero(QStringLiteral("[/\\x{00F7}]\\s*0(?![\\d.])"));
    visitTexts(list, [&](const QString& text) {
        if (found.empty() && byZero.match(text).hasMatch())
            found = "a division by zero";
    });
    return found;
}

// The values a list shows one after another, split at the commas and the
// words "and" and "or" between them; empty when the list has other text,
// and when a value is a bare expression unless `unordered`: bare values can
// stand in an order the question asks for ("Find cos t and sec t", the terms
// of a sequence), while named values ("x = 2, x = -3"), points, solution sets
// and the roots a question asks for cannot.
std::vector<const MMathObject*> listedValues(const MMathList& list, bool unordered)
{
    static const QRegularExpression separator(QStringLiteral("^\\s*(,|;|and|or)?\\s*$"));
    std::vector<const MMathObject*> values;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (item->kind() == MMathObject::TextKind) {
            if (!separator.match(item->text()->toQString()).hasMatch())
                return {};
        } else if (item->kind() == MMathObject::ExpressionKind && !unordered) {
            return {};
        } else if (item->kind() != MMathObject::Empty) {
            values.push_back(item);
        }
    }
    return values;
}

bool sameRelationSwapped(const MMathObject& a, const MMathObject& b)
{
    if (a.kind() != MMathObject::EquationKind || b.kind() != MMathObject::EquationKind)
        return false;
    const MEquation* x = a.equation();
    const MEquation* y = b.equation();
    return x && y && equalInValue(x->lhs(), y->rhs()) && equalInValue(x->rhs(), y->lhs());
}

bool sameValue(const MMathObject& a, const MMathObject& b)
{
    return a == b || equalInValue(a, b) || sameRelationSwapped(a, b);
}

// A wrong choice that is the answer after all: equal in value, an equation
// with its sides swapped, or the same values listed in another order.
std::string sameAsAnswer(const MMathList& choice, const MMathList& answer, bool unordered)
{
    if (choice.getCount() == 1 && answer.getCount() == 1 &&
        sameRelationSwapped(*choice.getAt(0), *answer.getAt(0)))
        return "the answer with its sides swapped";
    const std::vector<const MMathObject*> mine = listedValues(choice, unordered);
    const std::vector<const MMathObject*> theirs = listedValues(answer, unordered);
    if (mine.size() < 2 || mine.size() != theirs.size())
        return std::string();
    std::vector<bool> used(theirs.size(), false);
    for (const MMathObject* value : mine) {
        bool matched = false;
        for (size_t j = 0; j < theirs.size() && !matched; ++j)
            if (!used[j] && sameValue(*value, *theirs[j]))
                used[j] = matched = true;
        if (!matched)
            return std::string();
    }
    return "the answer's values in another order";
}

// The multiple-choice checks that keep a wrong choice from being the answer
// in disguise, or from giving the answer away by its look.
void checkChoices(const MExpQuestion& q, const QString& directions, const std::string& where,
                  ConformanceResult& result)
{
    auto fail = [&](const std::string& what) {
        result.choiceFailures.push_back(where + ": " + what);
    };
    auto shownText = [](const MMathList& list) { return readable(list).toStdString(); };
    const int answer = q.answerIndex();
    const int shown = q.numChoices();
    const MMathList& key = q.choice(answer);

    QByteArray known = variablesOf(q.question()) + variablesOf(key);
    // A question and answer without variables ("Not arithmetic" for
    // 1, 2, 4, 8, ...) let the wrong choices bring their own, as the formula
    // a student who took the sequence for arithmetic would write.
    const bool variablesFree = known.isEmpty();
    // A plane's coordinates go together: math in y is in the plane of x too
    // ("y = 1" beside "y = x + 1" for a polar equation made rectangular).
    if (known.contains('x') || known.contains('y'))
        known += "xy";
    known += lettersNamedIn(directions) + lettersNamedIn(q.prompt().toQString());
    visitTexts(q.question(), [&](const QString& text) { known += lettersNamedIn(text); });
    // An index lives in subscripts, which hold no variables of their own:
    // the n of "a_n" in the answer makes "n a_(n-1)" no stranger.
    known += lettersNamedIn(readable(q.question())) + lettersNamedIn(readable(key));

    // Roots, zeros and solutions are sets, in whatever order they are listed.
    static const QRegularExpression setWords(
        QStringLiteral("\\b(roots?|zeros?|solutions?|solve)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const bool asksForSet = setWords.match(directions).hasMatch() ||
                            setWords.match(q.prompt().toQString()).hasMatch();

    // The words of each choice that shows math (words alone, "No solution",
    // are a choice of their own kind), and the colons and semicolons that
    // frame them.
    struct Worded
    {
        int index;
        QString words;
        QString marks;
    };
    std::vector<Worded> worded;
    for (int i = 0; i < shown; ++i) {
        bool math = false;
        const QString words = wordsAroundMath(q.choice(i), math);
        if (!math)
            continue;
        QString marks;
        visitTexts(q.choice(i), [&](const QString& text) {
            for (const QChar c : text)
                if ((c == ':' || c == ';') && !marks.contains(c))
                    marks += c;
        });
        worded.push_back({i, words, marks});
    }
    // A frame is no answer: "at: x = 2" among "at x = 0" stands out
    // whatever the words around it.
    for (const Worded& w : worded)
        if (w.marks != worded.front().marks)
            fail((w.index == answer ? std::string("the answer")
                                    : "choice " + std::to_string(w.index + 1)) +
                 " frames its math with \"" + w.marks.toStdString() + "\", choice " +
                 std::to_string(worded.front().index + 1) + " with \"" +
                 worded.front().marks.toStdString() + "\": " + shownText(q.choice(w.index)) +
                 " / " + shownText(q.choice(worded.front().index)));
    // The answer worded unlike every wrong choice, which agree, can be picked
    // by its look. Words can be what the choices differ in ("Mutually
    // exclusive" among "Not mutually exclusive"), so a question counts
    // toward a share the topic keeps under a bound, as the number formats do.
    const auto keyWorded = std::find_if(worded.begin(), worded.end(),
                                        [&](const Worded& w) { return w.index == answer; });
    if (keyWorded != worded.end() && worded.size() >= 3) {
        const QString& others = worded[keyWorded == worded.begin() ? 1 : 0].words;
        bool alone = keyWorded->words != others;
        for (const Worded& w : worded)
            alone = alone && (w.index == answer || w.words == others);
        if (alone)
            ++result.answerAloneInWords;
    }

    for (int i = 0; i < shown; ++i) {
        const MMathList& choice = q.choice(i);
        const std::string part = i == answer ? "the answer" : "choice " + std::to_string(i + 1);
        const std::string undefined = undefinedIn(choice);
        if (!undefined.empty())
            fail(part + " shows " + undefined + ": " + shownText(choice));
        if (i == answer)
            continue;
        if (!variablesFree)
            for (const char letter : variablesOf(choice))
                if (!known.contains(letter))
                    fail(part + " uses the variable " + std::string(1, letter) +
                         " that neither the question nor the answer has: " + shownText(choice));
        const std::string same = sameAsAnswer(choice, key, asksForSet);
        if (!same.empty())
            fail(part + " is " + same + ": " + shownText(choice) + " / " + shownText(key));
    }
}

// The question checked on its own; failures go to `out` prefixed by where.
void checkQuestion(const MExpQuestion& q, bool multipleChoice, const QString& directions,
                   const std::string& where, ConformanceResult& result)
{
    auto fail = [&](const std::string& what) { result.failures.push_back(where + ": " + what); };

    if (q.isIllegal())
        fail("the question is illegal");
    if (q.answerFormat() != (multipleChoice ? MQuestion::kMultipleChoice
                                            : MQuestion::kFreeResponse))
        fail("the question's format is " + std::to_string(q.answerFormat()));
    const int answer = q.answerIndex();
    if (answer < 0 || answer >= 5) {
        fail("the answer's index is " + std::to_string(answer));
        return;
    }
    const MMathList& answerList = q.choice(answer);
    if (showsNothing(answerList))
        fail("the answer is empty");

    auto sentinels = [&](const MMathList& list, const char* part) {
        const std::string found = sentinelIn(list.plainText().toQString());
        if (!found.empty())
            fail(std::string(part) + " shows \"" + found + "\": " +
                 oneLine(list.plainText()).toStdString());
    };
    sentinels(q.question(), "the question");
    addFormulas(q.question(), where, result.formulas);
    for (const std::string& run : signRunsIn(q, multipleChoice))
        fail(run);

    if (!multipleChoice) {
        sentinels(answerList, "the answer");
        addFormulas(answerList, where, result.formulas);
        if (q.specialFreeResponseAnswer().getCount() > 0) {
            sentinels(q.specialFreeResponseAnswer(), "the free-response answer");
            addFormulas(q.specialFreeResponseAnswer(), where, result.formulas);
        }
        return;
    }

    const int shown = q.numChoices();
    if (shown < 2 || shown > 5 || answer >= shown) {
        fail("the answer is choice " + std::to_string(answer + 1) + " of " +
             std::to_string(shown) + " shown");
        return;
    }
    for (int i = 0; i < shown; ++i) {
        const MMathList& choice = q.choice(i);
        const std::string part = "choice " + std::to_string(i + 1);
        if (i != answer && showsNothing(choice))
            fail(part + " is empty");
        sentinels(choice, part.c_str());
        addFormulas(choice, where, result.formulas);
        for (int j = i + 1; j < shown; ++j) {
            const MMathList& other = q.choice(j);
            if (choice == other || equalInValue(choice, other))
                fail("choices " + std::to_string(i + 1) + " and " + std::to_string(j + 1) +
                     " are equal in value (" + oneLine(choice.plainText()).toStdString() +
                     ", " + oneLine(other.plainText()).toStdString() + ")" +
                     (i == answer || j == answer ? ": the answer stands twice" : ""));
        }
    }
    for (const std::string& alike : drawnAlikeChoices(q))
        fail(alike);
    checkChoices(q, directions, where, result);
    if (answerIsOnlyChoiceOfItsFormat(q))
        ++result.answerAloneInFormat;
    result.oddChoices.count(q, where);
}

// The forms of a complex number a question can ask for.
enum class AskedForm
{
    None,
    Polar,
    Rectangular,
    AsGiven, // rectangular when the question is, polar when it is
    Other    // the form the question is not in
};

AskedForm askedForm(const QString& directions)
{
    const bool polar = directions.contains(QLatin1String("in polar form"));
    const bool rectangular = directions.contains(QLatin1String("in rectangular form"));
    if (directions.contains(QLatin1String("rectangular form to polar form and numbers in polar")))
        return AskedForm::Other;
    if (polar && rectangular &&
        directions.contains(QLatin1String("when rectangular form is given")))
        return AskedForm::AsGiven;
    if (polar && !rectangular)
        return AskedForm::Polar;
    if (rectangular && !polar)
        return AskedForm::Rectangular;
    return AskedForm::None;
}

// cos t + i sin t, the cosine term first.
bool isCisSum(const MExpression& e)
{
    if (e.nodeType() != MExpression::Sum || e.childCount() != 2)
        return false;
    const MExpression* first = e.child(0);
    const MExpression* second = e.child(1);
    return first->nodeType() == MExpression::Cosine && second->treeContainsType(MExpression::Sine) &&
           !second->treeContainsType(MExpression::Cosine);
}

// r(cos t + i sin t), or cos t + i sin t for the modulus 1.
bool isPolarForm(const MExpression& e)
{
    if (isCisSum(e))
        return true;
    if (e.nodeType() != MExpression::Product)
        return false;
    int pairs = 0;
    for (int i = 0; i < e.childCount(); ++i) {
        const MExpression* factor = e.child(i);
        if (isCisSum(*factor))
            ++pairs;
        else if (factor->treeContainsType(MExpression::Sine) ||
                 factor->treeContainsType(MExpression::Cosine))
            return false;
    }
    return pairs == 1;
}

bool containsPowerOfE(const MExpression& e)
{
    if (e.nodeType() == MExpression::Power && e.childCount() == 2 &&
        e.child(0)->nodeType() == MExpression::TermNode &&
        e.child(0)->term().containsPlainSymbol('e'))
        return true;
    for (int i = 0; i < e.childCount(); ++i)
        if (containsPowerOfE(*e.child(i)))
            return true;
    return false;
}

// a + bi: neither r(cos t + i sin t) nor r e^(it).
bool isRectangularForm(const MExpression& e)
{
    return !e.treeContainsType(MExpression::Sine) && !e.treeContainsType(MExpression::Cosine) &&
           !containsPowerOfE(e);
}

// Every value the list shows (the names of equations, "z" of "z = ...",
// aside), lines of vertical lists included.
void collectExpressions(const MMathList& list, std::vector<MExpression>& out)
{
    visitExpressions(list, [&](const MExpression& e, bool named) {
        if (!named)
            out.push_back(e);
    });
}

// A question whose directions ask for a form of a complex number has every
// choice in that form, its key included: a choice in another form gives
// itself away (15 among polar forms), or is no answer to what was asked.
void checkAskedForm(const MExpQuestion& q, bool multipleChoice, const QString& directions,
                    const std::string& where, ConformanceResult& result)
{
    AskedForm form = askedForm(directions);
    if (form == AskedForm::None)
        return;
    if (form == AskedForm::AsGiven || form == AskedForm::Other) {
        std::vector<MExpression> given;
        collectExpressions(q.question(), given);
        bool polarGiven = false;
        for (const MExpression& e : given)
            polarGiven = polarGiven || e.treeContainsType(MExpression::Cosine);
        if (form == AskedForm::Other)
            polarGiven = !polarGiven;
        form = polarGiven ? AskedForm::Polar : AskedForm::Rectangular;
    }
    const int answer = q.answerIndex();
    const int shown = multipleChoice ? q.numChoices() : answer + 1;
    for (int i = multipleChoice ? 0 : answer; i < shown; ++i) {
        std::vector<MExpression> expressions;
        collectExpressions(q.choice(i), expressions);
        for (const MExpression& e : expressions) {
            const bool inForm =
                form == AskedForm::Polar ? isPolarForm(e) : isRectangularForm(e);
            if (!inForm)
                result.failures.push_back(
                    where + ": " + (i == answer ? "the answer" : "choice " + std::to_string(i + 1)) +
                    " is not in the " + (form == AskedForm::Polar ? "polar" : "rectangular") +
                    " form asked for: " + oneLine(e.plainText()).toStdString());
        }
    }
}

// A body with its save time ("MM/dd/yy hh:mm:ss") blanked: two saves a
// second apart are the same document.
QByteArray withoutSaveTime(const QByteArray& body)
{
    static const QRegularExpression time(
        QStringLiteral("\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d"));
    QString text = QString::fromLatin1(body);
    text.replace(time, QStringLiteral("00/00/00 00:00:00"));
    return text.toLatin1();
}

} // namespace

namespace {

// The text whose mnemonic a control answers to, or empty.
QString mnemonicText(const QWidget* w)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->buddy() ? label->text() : QString();
    return QString();
}

} // namespace

std::vector<std::string> sharedMnemonics(const QWidget& window)
{
    QMap<QString, QStringList> owners;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isHidden())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(mnemonicText(w));
        if (!key.isEmpty())
            owners[key.toString()] << (w->objectName().isEmpty() ? mnemonicText(w)
                                                                 : w->objectName());
    }
    std::vector<std::string> shared;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1)
            shared.push_back(it.key().toStdString() + ": " + it.value().join(", ").toStdString());
    return shared;
}

std::vector<std::string> controlsWithoutMnemonic(const QWidget& window,
                                                 const std::vector<std::string>& names)
{
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        const auto* w = window.findChild<QWidget*>(QString::fromStdString(name));
        if (w && QKeySequence::mnemonic(mnemonicText(w)).isEmpty())
            missing.push_back(name);
    }
    return missing;
}

std::string sentinelIn(const QString& text)
{
    static const QRegularExpression sentinel(
        QStringLiteral("\\b(ERROR|Error|Invalid|nan|NaN|inf|Inf)\\b"));
    const QRegularExpressionMatch m = sentinel.match(text);
    return m.hasMatch() ? m.captured(1).toStdString() : std::string();
}

ConformanceResult checkTopic(const ConformanceCase& c, int seeds, const ConformanceSetMaker& make)
{
    ConformanceResult result;
    std::unique_ptr<MGenerator> set = make();
    if (!set) {
        result.failures.push_back(caseName(c, nullptr) + ": no set is made");
        return result;
    }
    const std::string name = caseName(c, set.get());
    std::map<const MQuestion*, std::string> whereOf;
    // A set whose kind has no wrong choices (a proof) turns multiple choice
    // down when it is made; its questions then take the set's format.
    bool multipleChoice = c.multipleChoice;
    if (const auto* standard = dynamic_cast<const MStandardGenerator*>(set.get()))
        multipleChoice = standard->multipleChoice != 0;

    for (int seed = 1; seed <= seeds; ++seed) {
        runtimeSrand(unsigned(seed));
        randomtesting::seedEngines(quint32(seed), quint32(seed) + 1000u);
        std::unique_ptr<MQuestion> made(set->produceQuestion());
        if (c.questionLines)
            result.questionLines.push_back(
                questionline::line(c.className, c.preset, c.multipleChoice, seed, made.get()));
        const std::string atSeed = name + ", seed " + std::to_string(seed);
        if (!made) {
            result.failures.push_back(atSeed + ": no question within the loop's bounds");
            continue;
        }
        ++result.questions;
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        if (!q) {
            result.failures.push_back(atSeed + ": the question is no expression question");
            continue;
        }
        const std::string where =
            atSeed + ", question \"" + oneLine(q->questionMarkup()).toStdString() + "\"";
        const QString directions = set->effectiveDirections().toQString();
        checkQuestion(*q, multipleChoice, directions, where, result);
        checkAskedForm(*q, multipleChoice, directions, where, result);
        // A repeat of an earlier question is not kept; the set stays free of
        // equivalent questions as a worksheet's does.
        whereOf[made.get()] = where;
        if (set->addQuestion(made.get()))
            made.release();
    }

    // On a page, and through a save and an open.
    MDocument document;
    document.reset();
    MGenerator* placed = set.release();
    document.appendSet(placed);
    document.renumber();
    document.measureLength(false, false);
    const CRect printable = document.printableRect();
    for (int i = 0; i < placed->questionCount(); ++i) {
        const MQuestion* q = placed->questionAt(i);
        const CRect r = q->placement().toRect();
        const bool inside = q->placement().page >= 1 && r.left >= printable.left &&
                            r.right <= printable.right && r.top <= printable.top &&
                            r.bottom >= printable.bottom;
        if (!inside)
            result.failures.push_back(
                whereOf[q] + ": laid out at (" + std::to_string(r.left) + ", " +
                std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
                std::to_string(r.bottom) + ") on page " + std::to_string(q->placement().page) +
                ", outside the printable (" + std::to_string(printable.left) + ", " +
                std::to_string(printable.top) + ")-(" + std::to_string(printable.right) + ", " +
                std::to_string(printable.bottom) + ")");
    }
    const QByteArray saved = document.writeBody();
    const QByteArray body = withoutSaveTime(saved);
    MDocument reopened;
    reopened.reset();
    if (!reopened.readBody(saved, false))
        result.failures.push_back(name + ": the saved set does not open");
    else if (const QByteArray again = withoutSaveTime(reopened.writeBody()); again != body) {
        int at = 0;
        while (at < body.size() && at < again.size() && body[at] == again[at])
            ++at;
        result.failures.push_back(name + ": the set reopened is not the set saved (" +
                                  std::to_string(body.size()) + " bytes saved, " +
                                  std::to_string(again.size()) + " saved again, first change at " +
                                  std::to_string(at) + ": " +
                                  body.mid(qMax(0, at - 16), 48).toHex().toStdString() + " / " +
                                  again.mid(qMax(0, at - 16), 48).toHex().toStdString() + ")");
    }
    return result;
}

std::vector<std::string> formulasTeXRefuses(const std::vector<ConformanceFormula>& formulas,
                                           std::string& unavailable)
{
    std::vector<std::string> latex;
    latex.reserve(formulas.size());
    for (const ConformanceFormula& f : formulas)
        latex.push_back(f.latex);
    const KatexRun run = runKatex(latex);
    unavailable = run.unavailable.toStdString();
    std::vector<std::string> refused;
    // runKatex reports "formula -> message"; the formula leads back to where.
    std::map<std::string, std::string> whereOf;
    for (const ConformanceFormula& f : formulas)
        whereOf.emplace(f.latex, f.where);
    for (const std::string& failure : run.failures) {
        const size_t arrow = failure.find(" -> ");
        const std::string formula = failure.substr(0, arrow);
        refused.push_back(whereOf[formula] + ": TeX refuses " + failure);
    }
    return refused;
}

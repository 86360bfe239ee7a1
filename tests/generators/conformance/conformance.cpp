#include "conformance.h"

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/containers/MMathList.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/MQuestion.h"
#include "document/MRestartGenerator.h"
#include "util/core/Random.h"

#include "support/choice_format.h"
#include "support/katex_runner.h"
#include "support/registered_topics.h"

#include <QRegularExpression>

#include <map>

namespace {

QString oneLine(const CString& text)
{
    QString line = text.toQString();
    line.replace('\n', "\\n");
    return line;
}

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

// The question checked on its own; failures go to `out` prefixed by where.
void checkQuestion(const MExpQuestion& q, bool multipleChoice, const std::string& where,
                   ConformanceResult& result)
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
    if (answerIsOnlyChoiceOfItsFormat(q))
        ++result.answerAloneInFormat;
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
        checkQuestion(*q, multipleChoice, where, result);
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

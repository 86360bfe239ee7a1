#include "sign_runs.h"

#include "Common/containers/MMathList.h"
#include "document/MExpQuestion.h"

#include "support/drawn_text.h"
#include "support/question_line.h"

#include <QRegularExpression>

namespace {

// What stands between two signs of one run: blanks, and in LaTeX the opening
// brace of a group ("+{-3}" reads as "+ -3"). A closing brace ends a script
// ("2^{-}-1"), and anything else is a term or a bracket between the signs.
QRegularExpression runPattern(SignForm form)
{
    switch (form) {
    case SignForm::Plain:
        // "-->" is the arrow of a limit.
        return QRegularExpression(QStringLiteral("\\+\\s*[-\\x{2212}]|\\+\\s*\\+|"
                                                 "[-\\x{2212}]\\s*[-\\x{2212}](?!>)"));
    case SignForm::Latex:
        return QRegularExpression(QStringLiteral("\\+[\\s{]*[-\\x{2212}]|\\+[\\s{]*\\+|"
                                                 "[-\\x{2212}][\\s{]*[-\\x{2212}]"));
    case SignForm::AsciiMath:
        // "+-" is the plus-minus sign; a plus and a minus are written apart.
        return QRegularExpression(QStringLiteral("\\+\\s+-|\\+\\s*\\+|-\\s*-(?!>)"));
    case SignForm::Drawn:
        return QRegularExpression(QStringLiteral("\\+\\s*[-\\x{2212}]|\\+\\s*\\+|"
                                                 "[-\\x{2212}]\\s*[-\\x{2212}]"));
    }
    return QRegularExpression();
}

// The markup with its words and the MathJax delimiters taken out, so that a
// sign in a text beside the math meets the sign the math starts with.
QString mathOf(const QString& text, SignForm form)
{
    QString math = text;
    if (form == SignForm::Latex) {
        static const QRegularExpression words(
            QStringLiteral("\\\\(?:text|textrm|mathrm|mbox|operatorname)\\s*\\{[^{}]*\\}"));
        static const QRegularExpression delimiters(QStringLiteral("\\\\[()\\[\\]]"));
        math.replace(words, QStringLiteral(" "));
        math.replace(delimiters, QStringLiteral(" "));
    } else if (form == SignForm::AsciiMath) {
        static const QRegularExpression words(QStringLiteral("\"[^\"]*\"|text\\([^()]*\\)"));
        math.replace(words, QStringLiteral(" "));
        math.replace('`', ' ');
    }
    return math;
}

const char* formName(SignForm form)
{
    switch (form) {
    case SignForm::Plain:
        return "plain text";
    case SignForm::Latex:
        return "LaTeX";
    case SignForm::AsciiMath:
        return "AsciiMath";
    case SignForm::Drawn:
        return "drawing";
    }
    return "";
}

} // namespace

QString signRunIn(const QString& text, SignForm form)
{
    static const QRegularExpression patterns[] = {
        runPattern(SignForm::Plain), runPattern(SignForm::Latex), runPattern(SignForm::AsciiMath),
        runPattern(SignForm::Drawn)};
    const QRegularExpressionMatch match =
        patterns[int(form)].match(mathOf(text, form));
    return match.hasMatch() ? match.captured(0) : QString();
}

std::vector<std::string> signRunsIn(const MExpQuestion& q, bool multipleChoice)
{
    std::vector<std::string> found;
    auto check = [&](const MMathList& list, const std::string& part) {
        if (list.getCount() == 0)
            return;
        const std::pair<SignForm, QString> forms[] = {
            {SignForm::Plain, list.plainText().toQString()},
            {SignForm::Latex, list.mathJaxText(0).toQString()},
            {SignForm::AsciiMath, list.mathJaxText(1).toQString()},
            // A sign in a script or a numerator is no neighbour of one on
            // the line ("lim x->4+ of -x", "6x + (-11x + 2)/7").
            {SignForm::Drawn, drawntext::drawnText(list, QStringLiteral(" | "))},
        };
        for (const auto& [form, text] : forms) {
            const QString run = signRunIn(text, form);
            if (!run.isEmpty())
                found.push_back(part + " writes \"" + run.toStdString() + "\" in its " +
                                formName(form) + ": " +
                                questionline::oneLine(CString(text)).toStdString());
        }
    };
    check(q.question(), "the question");
    const int answer = q.answerIndex();
    if (!multipleChoice) {
        check(q.choice(answer), "the answer");
        check(q.specialFreeResponseAnswer(), "the free-response answer");
        return found;
    }
    for (int i = 0; i < q.numChoices(); ++i)
        check(q.choice(i), i == answer ? "the answer" : "choice " + std::to_string(i + 1));
    return found;
}

// Two signs in a row are found in each form a question is shown in, and the
// marks that only look like such a run (the plus-minus sign of AsciiMath, the
// arrow of a limit, a script's sign before a subtraction, words) are not.

#include "conformance.h"
#include "sign_runs.h"
#include "topic_shards.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MExpQuestion.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace sign_runs_test {

namespace {

// Asks "1 + n"; its third choice glues a plus in its text to the minus its
// math starts with: "3 + -2".
class MGluedSignTopic : public MStandardGenerator
{
    M_DECLARE_SERIAL(MGluedSignTopic)

public:
    // Builds "1+n" with five choices n+1 through n+5, of which only the first, equal to 1+n, is
    // added with true. The choice at index 2 (shown as choice 3) also gets a text " + " and then
    // the expression -2, so the plus of the text meets the minus the math starts with, as in "4 +
    // -2" for n = 1.
    MQuestion* makeQuestion() override
    {
        const int n = randomInt(1, 50);
        auto* q = new MExpQuestion();
        q->setQuestion(MMathList(MMathObject(MExpression(QByteArray::number(n).prepend("1+").constData()))));
        for (int i = 0; i < 5; ++i) {
            MMathList choice(MMathObject(MExpression(QByteArray::number(n + 1 + i).constData())));
            if (i == 2) {
                choice.add(MMathObject(" + "));
                choice.add(MMathObject(MExpression("-2")));
            }
            q->addChoice(i, choice, i == 0);
        }
        q->setSignature(902, n, 0, 0, 0, 0, 0);
        // In free response, signRunsIn checks only the answer choice and the free-response answer,
        // so the glued choice is never examined.
        q->setAnswerFormat(multipleChoice ? MQuestion::kMultipleChoice
                                          : MQuestion::kFreeResponse);
        return q;
    }
    void optionsToDialog() override {}
    void dialogToOptions() override {}
};
M_IMPLEMENT_SERIAL(MGluedSignTopic, CObject, 1)

} // namespace

// Each case gives a text, its form and the first run expected, with empty meaning none. For "3 +
// \(-2\)" in LaTeX, each delimiter becomes one blank, giving "3 +  -2 ", so the run is "+  -" with
// two blanks. In AsciiMath, "x+-2" is no run because a plus and a minus need a blank between them.
TEST(SignRuns, FoundInEachFormAndOnlyThere)
{
    SKIP_UNLESS_FIRST_SHARD();
    struct Case
    {
        const char* name;
        const char* text;
        SignForm form;
        const char* run;
    };
    const Case cases[] = {
        {"plain, a negative added", "3 + -2", SignForm::Plain, "+ -"},
        {"plain, a negative subtracted", "x - -2", SignForm::Plain, "- -"},
        {"plain, two pluses", "x + +2", SignForm::Plain, "+ +"},
        {"plain, U+2212", "x + \u22122", SignForm::Plain, "+ \u2212"},
        {"plain, a subtraction", "3 - 2i", SignForm::Plain, ""},
        {"plain, a negative product in parentheses", "3 + (-2i * root(2, 3))",
         SignForm::Plain, ""},
        {"plain, the arrow of a limit", "lim(x --> -2 of x)", SignForm::Plain, ""},
        {"LaTeX, a negative added", "3+-3i\\sqrt3", SignForm::Latex, "+-"},
        {"LaTeX, a negative in a group", "3+{-3}", SignForm::Latex, "+{-"},
        {"LaTeX, a negative subtracted", "x - -2", SignForm::Latex, "- -"},
        {"LaTeX, text beside math", "3 + \\(-2\\)", SignForm::Latex, "+  -"},
        {"LaTeX, a subtraction", "\\(3-3i\\sqrt3\\)", SignForm::Latex, ""},
        {"LaTeX, a script's sign", "\\lim_{x\\to2^{-}}-x", SignForm::Latex, ""},
        {"LaTeX, words", "\\text{pages 3--4}", SignForm::Latex, ""},
        {"AsciiMath, a negative added", "3+ -3isqrt(3)", SignForm::AsciiMath, "+ -"},
        {"AsciiMath, a negative subtracted", "`x- -2`", SignForm::AsciiMath, "- -"},
        {"AsciiMath, the plus-minus sign", "x+-2", SignForm::AsciiMath, ""},
        {"AsciiMath, an arrow", "lim_(x->-2)", SignForm::AsciiMath, ""},
        {"AsciiMath, words", "\"pages 3--4\" text(a -- b)", SignForm::AsciiMath, ""},
        {"drawn, a negative added", "3 + \u22123i\u221a3", SignForm::Drawn, "+ \u2212"},
        {"drawn, a negative subtracted", "3 \u2212 \u22122", SignForm::Drawn,
         "\u2212 \u2212"},
        {"drawn, a subtraction", "3 \u2212 3i\u221a3", SignForm::Drawn, ""},
    };
    // The case name is streamed after the check, so a mismatch names its case.
    for (const Case& c : cases)
        EXPECT_EQ(signRunIn(QString::fromUtf8(c.text), c.form).toStdString(), c.run) << c.name;
}

TEST(SignRuns, AQuestionWithARunFailsNamingWhereAndForm)
{
    SKIP_UNLESS_FIRST_SHARD();
    for (const bool mc : {false, true}) {
        const ConformanceCase c{"MGluedSignTopic", 0, mc};
        const ConformanceResult result = checkTopic(c, 3, [mc] {
            auto set = std::make_unique<MGluedSignTopic>();
            set->setAnswerFormat(mc ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
            return std::unique_ptr<MGenerator>(std::move(set));
        });
        if (!mc) {
            // The answer is sound; the glued choice is not shown.
            EXPECT_TRUE(result.failures.empty()) << result.failures.front();
            continue;
        }
        // One failure a form, three questions.
        ASSERT_EQ(result.failures.size(), 12u);
        for (const char* form : {"plain text", "LaTeX", "AsciiMath", "drawing"}) {
            const auto at = std::find_if(
                result.failures.begin(), result.failures.end(),
                [&](const std::string& f) {
                    // A failure matches this form when it starts with the topic, settings and
                    // format prefix, is for seed 1, names choice 3 with a run beginning with a
                    // plus, and names the form as formName spells it.
                    return f.find("MGluedSignTopic, defaults, multiple choice") == 0 &&
                           f.find(", seed 1, ") != std::string::npos &&
                           f.find("choice 3 writes \"+") != std::string::npos &&
                           f.find(std::string("in its ") + form) != std::string::npos;
                });
            EXPECT_NE(at, result.failures.end()) << form << "\n" << result.failures.front();
        }
    }
}

} // namespace sign_runs_test

/*
 * Builds one question about whether events A and B are mutually exclusive. buildQuestion turns the
 * options into a form number from 1 to 11 and draws the probabilities through
 * MProbabilityNotation. It then appends that object's statements, one of them asked, and fills
 * answerContent and the signature. Forms 1 to 3 ask for the decision, forms 4 to 8 ask a missing
 * probability of mutually exclusive events, and forms 9 to 11 ask one of events that overlap.
 */
#include "generators/probability/MProbabilityMutuallyExclusiveTRVGenerator.h"

#include "Common/MMathObject.h"
#include "generators/probability/MProbabilityNotation.h"
#include "util/core/Random.h"

M_IMPLEMENT_SERIAL(MProbabilityMutuallyExclusiveTRVGenerator, CObject, 1)

MProbabilityMutuallyExclusiveTRVGenerator::MProbabilityMutuallyExclusiveTRVGenerator()
{
    // The directions and description set here are those of complexity 0; updateDirections replaces
    // them for the other complexities.
    kindCode = kKindCode;
    setSpaceTrailing(800);
    setDefaultDirections("Determine if events [A] and [B] are mutually exclusive.");
    setDescription("Determining if Mutually Exclusive");
}

MProbabilityMutuallyExclusiveTRVGenerator::~MProbabilityMutuallyExclusiveTRVGenerator() = default;

void MProbabilityMutuallyExclusiveTRVGenerator::buildQuestion(bool variant)
{
    const MProbabilityMutuallyExclusiveTRVOptionsRecord o = activeOptions();
    // Complexity 0 maps the rule index i to forms 1 to 3. Complexity 1 maps i = 0 to one of forms
    // 4 to 6 and i = 1 or 2 to form 7 or 8, e.g. i = 2 gives form 8. Complexity 2 ignores the
    // rules and picks form 9, 10 or 11.
    int form = 9;
    if (o.complexity == 0 || o.complexity == 1) {
        const int i = randomEnabledIndex(o.ruleOr != 0, o.ruleAnd != 0, o.ruleConditional != 0);
        if (o.complexity == 0)
            form = i + 1;
        else
            form = i == 0 ? randomInt(4, 6) : i + 6;
    } else {
        form = randomInt(9, 11);
    }
    m_form = form;
    // Mode 2 draws P(A and B) = 0 and mode 3 draws events that overlap; forms 1 to 3 take either
    // mode with even odds, so both decisions come up.
    int mode = form >= 9 ? 3 : 2;
    if (form <= 3)
        mode = randomChance(50) ? 2 : 3;
    const MProbabilityNotation r(mode, o.numberFormat, o.notation, MExpression("A"),
                                 MExpression("B"));
    // A draw that never passed the notation's checks sets restart and leaves the question unbuilt.
    if (!r.isValid()) {
        restart = true;
        return;
    }
    const bool complements = o.allowComplement != 0;
    questionContent.clear();
    MExpression answer;
    // The A-line, and the B-line in complement form only after a plain
    // A-line.
    bool aPlain = true;
    auto aLine = [&](bool asked) {
        aPlain = !(complements && randomChance(25));
        questionContent.append(aPlain ? r.statementA(asked) : r.statementNotA(asked));
        return aPlain ? r.valueA() : r.valueNotA();
    };
    auto bLine = [&](bool asked, int percent) {
        // B is written as its complement only when A was written plain, so at most one given line
        // is a complement; the line's value is returned so an asked line yields the answer.
        const bool plain = !(complements && aPlain && randomChance(percent));
        questionContent.append(plain ? r.statementB(asked) : r.statementNotB(asked));
        return plain ? r.valueB() : r.valueNotB();
    };
    switch (form) {
    case 1:
    case 2:
    case 3:
        aLine(false);
        bLine(false, 25);
        questionContent.append(form == 1   ? r.statementAorB(false)
                               : form == 2 ? r.statementAandB(false)
                                           : r.statementAgivenB(false));
        break;
    case 4:
    case 9:
        aLine(false);
        bLine(false, 25);
        if (form == 9)
            questionContent.append(r.statementAandB(false));
        questionContent.append(r.statementAorB(true));
        answer = r.valueAorB();
        break;
    case 5:
    case 11:
        aLine(false);
        questionContent.append(r.statementAorB(false));
        if (form == 11)
            questionContent.append(r.statementAandB(false));
        answer = bLine(true, form == 11 ? 50 : 25);
        break;
    case 6: {
        // Form 6 states B before the A or B line and asks for A, with the same limit of one
        // complement.
        const bool bPlain = !(complements && randomChance(25));
        questionContent.append(bPlain ? r.statementB(false) : r.statementNotB(false));
        questionContent.append(r.statementAorB(false));
        const bool aAskedPlain = !(complements && bPlain && randomChance(25));
        questionContent.append(aAskedPlain ? r.statementA(true) : r.statementNotA(true));
        answer = aAskedPlain ? r.valueA() : r.valueNotA();
        break;
    }
    case 7:
    case 8:
        aLine(false);
        bLine(false, 25);
        questionContent.append(form == 7 ? r.statementAandB(true) : r.statementAgivenB(true));
        // Other problems' answers would all be 0: their P(A) stands in.
        answer = variant ? r.valueA() : (form == 7 ? r.valueAandB() : r.valueAgivenB());
        break;
    default: // 10
        aLine(false);
        bLine(false, 25);
        questionContent.append(r.statementAorB(false));
        questionContent.append(r.statementAandB(true));
        answer = r.valueAandB();
        break;
    }
    answerContent.clear();
    // The decision forms offer just the two labels, the right one plus the opposite as a deferred
    // choice; the other forms offer five choices.
    if (form <= 3) {
        answerContent.add(MMathObject(mode == 2 ? "Mutually exclusive" : "Not mutually exclusive"));
        addDeferredChoice(CString(mode == 2 ? "Not mutually exclusive" : "Mutually exclusive"));
        choiceCount = 2;
        choiceMode = 0;
    } else {
        // With decimals the exact answer is evaluated to a double, e.g. 13/20 becomes 0.65,
        // matching the decimal values the statements show.
        if (o.numberFormat == 1) {
            double decimal = 0;
            answer.evaluate(decimal);
            answerContent.add(MMathObject(MExpression(decimal)));
        } else {
            answerContent.add(MMathObject(answer));
        }
        choiceCount = 5;
        choiceMode = 1;
    }
    signature[0] = form;
    signature[1] = int(r.m_probA.hash());
    signature[2] = int(r.m_probB.hash());
    signature[3] = int(r.m_probAandB.hash());
}

void MProbabilityMutuallyExclusiveTRVGenerator::updateDirections()
{
    switch (activeOptions().complexity) {
    case 0:
        setDefaultDirections("Determine if events [A] and [B] are mutually exclusive.");
        setDescription("Determining if Mutually Exclusive");
        break;
    case 1:
        setDefaultDirections(
            "Events [A] and [B] are mutually exclusive.  Find the missing probability.");
        setDescription("Probability of Mutually Exclusive Events");
        break;
    default:
        setDefaultDirections("Find the missing probability.");
        setDescription("Probability of Non-Mutually Exclusive Events");
        break;
    }
}

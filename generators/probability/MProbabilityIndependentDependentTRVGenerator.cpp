/*
 * Builds problems about two events A and B from a set of given probabilities. buildQuestion picks
 * a form from the complexity. Forms 1 and 2 ask whether the events are independent. Forms 3 to 9
 * ask for a missing probability of independent events, and forms 10 to 15 ask for one of dependent
 * events. An MProbabilityNotation supplies the numbers and the wording. statementOf and valueOf
 * turn a Statement into its text or its value, and the form decides which statements are shown and
 * which one is asked.
 */
#include "generators/probability/MProbabilityIndependentDependentTRVGenerator.h"

#include "Common/MMathObject.h"
#include "generators/probability/MProbabilityNotation.h"
#include "util/core/Random.h"

M_IMPLEMENT_SERIAL(MProbabilityIndependentDependentTRVGenerator, CObject, 1)

namespace {

// The statements a problem can show or ask; the two switches below map each one to the notation's
// text and value.
enum Statement
{
    StA,
    StB,
    StNotA,
    StNotB,
    StAandB,
    StAorB,
    StAgivenB,
    StBgivenA
};

// asked chooses the wording used for the statement the student must find, as opposed to one that
// is given; any other value, StBgivenA included, falls to the default branch.
MMathList statementOf(const MProbabilityNotation& r, Statement s, bool asked)
{
    switch (s) {
    case StA:
        return r.statementA(asked);
    case StB:
        return r.statementB(asked);
    case StNotA:
        return r.statementNotA(asked);
    case StNotB:
        return r.statementNotB(asked);
    case StAandB:
        return r.statementAandB(asked);
    case StAorB:
        return r.statementAorB(asked);
    case StAgivenB:
        return r.statementAgivenB(asked);
    default:
        return r.statementBgivenA(asked);
    }
}

MExpression valueOf(const MProbabilityNotation& r, Statement s)
{
    switch (s) {
    case StA:
        return r.valueA();
    case StB:
        return r.valueB();
    case StNotA:
        return r.valueNotA();
    case StNotB:
        return r.valueNotB();
    case StAandB:
        return r.valueAandB();
    case StAorB:
        return r.valueAorB();
    case StAgivenB:
        return r.valueAgivenB();
    default:
        return r.valueBgivenA();
    }
}

} // namespace

MProbabilityIndependentDependentTRVGenerator::MProbabilityIndependentDependentTRVGenerator()
{
    kindCode = kKindCode;
    setSpaceTrailing(800);
    setDefaultDirections("Determine if events [A] and [B] are independent.");
    setDescription("Determining Independence");
}

MProbabilityIndependentDependentTRVGenerator::~MProbabilityIndependentDependentTRVGenerator() =
    default;

void MProbabilityIndependentDependentTRVGenerator::buildQuestion(bool /*variant*/)
{
    const MProbabilityIndependentDependentTRVOptionsRecord o = activeOptions();
    // Complexity 0 and 1 first pick one enabled rule, where index 0 is multiplication. Complexity
    // 0 turns the rule into form 1 or 2. Complexity 1 turns multiplication into forms 3 to 5 and
    // the conditional rule into forms 6 to 9. Complexity 2 picks any form from 10 to 15.
    int form = 10;
    if (o.complexity == 0 || o.complexity == 1) {
        const int i = randomEnabledIndex(o.ruleMultiplication != 0, o.ruleConditional != 0, false);
        if (o.complexity == 0)
            form = i == 0 ? 1 : 2;
        else
            form = i == 0 ? randomInt(3, 5) : randomInt(6, 9);
    } else {
        form = randomInt(10, 15);
    }
    m_form = form;
    // Forms 10 and up use mode 1 and forms 3 to 9 use mode 0. The verdict forms 1 and 2 pick the
    // mode at random, and the answer below says "Dependent" exactly when the mode is not 0.
    int mode = form >= 10 ? 1 : 0;
    if (form <= 2)
        mode = randomChance(50) ? 0 : 1;
    const MProbabilityNotation r(mode, o.numberFormat, o.notation, MExpression("A"),
                                 MExpression("B"));
    // If the notation has no valid numbers, restart is set and the build stops before the question
    // or answer is touched.
    if (!r.isValid()) {
        restart = true;
        return;
    }
    // Each helper is false whenever its rule is not allowed; each call draws again, so the order
    // of the calls below shapes the outcome.
    auto c25 = [&o] { return o.allowComplement != 0 && randomChance(25); };
    auto u25 = [&o] { return o.allowUnion != 0 && randomChance(25); };
    auto u50 = [&o] { return o.allowUnion != 0 && randomChance(50); };
    questionContent.clear();
    // show appends a statement in its given wording, never the asked one.
    auto show = [this, &r](Statement s) { questionContent.append(statementOf(r, s, false)); };
    Statement asked = StAandB;
    switch (form) {
    case 1:
    case 2: {
        // Only one of A and B can be complemented here, because notB is drawn only when notA is
        // false. The union replaces "A and B" only when neither is complemented.
        const bool notA = c25();
        show(notA ? StNotA : StA);
        const bool notB = !notA && c25();
        show(notB ? StNotB : StB);
        if (form == 1)
            show(!notA && !notB && u25() ? StAorB : StAandB);
        else
            show(StAgivenB);
        break;
    }
    case 3: {
        const bool notA = c25();
        show(notA ? StNotA : StA);
        const bool notB = c25();
        show(notB ? StNotB : StB);
        // Form 3 draws both complements independently. A complemented B always asks for "A and B";
        // the union can be asked only when neither is complemented. For example, notA true and
        // notB false shows P(not A) and P(B), then asks P(A and B).
        asked = notB ? StAandB : (!notA && u25() ? StAorB : StAandB);
        break;
    }
    case 4:
    case 5: {
        // Forms 4 and 5 mirror each other: form 4 starts from A and asks about B, and form 5
        // starts from B and asks about A.
        const bool first = form == 4;
        if (c25()) {
            show(first ? StNotA : StNotB);
            show(StAandB);
            asked = first ? StB : StA;
        } else {
            show(first ? StA : StB);
            const bool both = !u25();
            show(both ? StAandB : StAorB);
            // The complement of the other event is asked only when "A and B" was shown rather than
            // the union.
            if (both && c25())
                asked = first ? StNotB : StNotA;
            else
                asked = first ? StB : StA;
        }
        break;
    }
    case 6:
    case 7:
        // Forms 6 and 7 show the two single events, with at most one complemented, and ask a
        // conditional: A given B for 6, B given A for 7.
        if (c25()) {
            show(StNotA);
            show(StB);
        } else {
            show(StA);
            show(c25() ? StNotB : StB);
        }
        asked = form == 6 ? StAgivenB : StBgivenA;
        break;
    case 8:
    case 9: {
        const bool first = form == 8;
        // Forms 8 and 9 show one event and a conditional. The other event's complement is asked
        // only when the shown event is not itself complemented.
        const bool complement = c25();
        show(first ? (complement ? StNotA : StA) : (complement ? StNotB : StB));
        show(first ? StBgivenA : StAgivenB);
        if (!complement && c25())
            asked = first ? StNotB : StNotA;
        else
            asked = first ? StB : StA;
        break;
    }
    case 10:
        if (c25()) {
            show(StNotA);
            show(StAandB);
        } else {
            show(StA);
            if (u25()) {
                show(StB);
                show(StAorB);
            } else {
                show(StAandB);
            }
        }
        asked = StBgivenA;
        break;
    case 11:
    case 14: {
        const bool first = form == 11;
        const bool complement = c25();
        show(first ? (complement ? StNotA : StA) : (complement ? StNotB : StB));
        show(first ? StBgivenA : StAgivenB);
        // The union is asked only without a complement; form 11 draws it with u50 and form 14 with
        // u25, so form 11 asks for the union more often.
        const bool unionAsked = !complement && (first ? u50() : u25());
        if (unionAsked) {
            show(first ? StB : StA);
            asked = StAorB;
        } else {
            asked = StAandB;
        }
        break;
    }
    case 12:
    case 15: {
        const bool first = form == 12;
        const bool unionShown = u25();
        if (unionShown) {
            show(first ? StB : StA);
            show(StAorB);
        } else {
            show(StAandB);
        }
        show(first ? StBgivenA : StAgivenB);
        // When the union is not shown, c25 may switch the asked single event to its complement.
        if (!unionShown && c25())
            asked = first ? StNotA : StNotB;
        else
            asked = first ? StA : StB;
        break;
    }
    // Form 13 is the only value left in 10 to 15; it always asks for A given B.
    default: // 13
        show(c25() ? StNotB : StB);
        if (u25()) {
            show(StA);
            show(StAorB);
        } else {
            show(StAandB);
        }
        asked = StAgivenB;
        break;
    }
    answerContent.clear();
    // Forms 1 and 2 offer two choices, the verdict and its opposite, with choiceMode 0. Every
    // other form appends the asked statement and answers with its value, with five choices and
    // choiceMode 1.
    if (form <= 2) {
        answerContent.add(MMathObject(mode != 0 ? "Dependent" : "Independent"));
        addDeferredChoice(CString(mode != 0 ? "Independent" : "Dependent"));
        choiceCount = 2;
        choiceMode = 0;
    } else {
        questionContent.append(statementOf(r, asked, true));
        const MExpression value = valueOf(r, asked);
        // With the decimal number format, the exact value is evaluated to a double and shown as a
        // number.
        if (o.numberFormat == 1) {
            double decimal = 0;
            value.evaluate(decimal);
            answerContent.add(MMathObject(MExpression(decimal)));
        } else {
            answerContent.add(MMathObject(value));
        }
        choiceCount = 5;
        choiceMode = 1;
    }
    // The signature holds the form and hashes of the three base probabilities; which statement is
    // asked and any complements are not part of it.
    signature[0] = form;
    signature[1] = int(r.m_probA.hash());
    signature[2] = int(r.m_probB.hash());
    signature[3] = int(r.m_probAandB.hash());
}

void MProbabilityIndependentDependentTRVGenerator::updateDirections()
{
    // The default branch covers complexity 2, the dependent-events problems.
    switch (activeOptions().complexity) {
    case 0:
        setDefaultDirections("Determine if events [A] and [B] are independent.");
        setDescription("Determining Independence");
        break;
    case 1:
        setDefaultDirections("Events [A] and [B] are independent.  Find the missing probability.");
        setDescription("Probability of Independent Events");
        break;
    default:
        setDefaultDirections("Find the missing probability.");
        setDescription("Probability of Dependent Events");
        break;
    }
}

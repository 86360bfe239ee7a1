// The scenario catalogue of "With permutations and combinations": the
// templates of the five families and the builders that draw a scenario's
// numbers, fill its text, and work out its exact probability.

#include "generators/probability/MCombinatoricsProbabilityTRVGenerator.h"

#include "util/core/NumberWords.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "util/core/Scanning.h"
#include "util/core/Vocabulary.h"

#include <QtGlobal>

#include <climits>

namespace {

using G = MCombinatoricsProbabilityTRVGenerator;

// One catalogue entry. Its text's %s and %li slots are filled from the builders' fill lists, which
// follow the slots in order.
struct Template
{
    int family;
    int scenario;
    int variant;
    const char* text;
};

// Texts as the catalogue has them, spelling included.
const Template kTemplates[] = {
    {G::Ordered, 1, 0,
     "A car dealership has %s cars in the lot.  Unfortunately, the keys to the cars have "
     "been mixed up.  The manager randomly grabs a key and tries to start a car.  A "
     "salesman also randomly picks a different key and tries to start another car.  What "
     "is the probability that both cars start?"},
    {G::Ordered, 2, 0,
     "There are %s songs on your playlist.  With random shuffle and no repetition, you "
     "listen to %s songs.  What is the probability that you listened to your favorite "
     "song first and your least favorite song second?"},
    {G::Ordered, 3, 0,
     "A nature preserve has a population of %s black bears.  They have been tagged #1 "
     "through #%li, so they can be observed over time.  Two of them are randomly selected "
     "and captured for evaluation.  One is tested for worms and one is tested for ticks.  "
     "What is the probability that bear #3 is tested for worms and bear #5 is tested for "
     "ticks?"},
    {G::Ordered, 4, 0,
     "A gardener has %s identical-looking tulip bulbs, of which each will produce a "
     "different color tulip.  %s of the colors are unknown, however one will become "
     "white, one will become yellow, and one will become pink.  %s plants them abitrarily "
     "in a row.  When the flowers start to bloom, what is the probability that the yellow "
     "one is first in the row, the white one is second, and the pink one is at the end of "
     "the row?"},
    {G::Ordered, 5, 0,
     "A gambler places a bet on a horse race.  To win, %s must pick the top three "
     "finishers in order.  %s horses of equal ability are entered in the race.  Assuming "
     "the horses finish in a random order, what is the probability that the gambler will "
     "win %s bet?"},
    {G::Ordered, 6, 0,
     "A child is drawing a rainbow using a box of %s different colored crayons, which "
     "include the seven required colors.  After drawing the red, orange, yellow, and "
     "green arcs in the proper order, %s forgets the last three colors.  From the "
     "remaining %s crayons, %s chooses three at random to finish drawing the rainbow.  "
     "What is the probability that %s correctly finishes the ROYGBIV rainbow?"},
    {G::Ordered, 7, 0,
     "%s and %s each purchase one raffle ticket.  If a total of %s raffle tickets are "
     "sold, what is the probability that %s wins the grand prize and %s wins the second "
     "prize?"},
    {G::Ordered, 8, 0,
     "A politician is about to give a campaign speech and is holding a stack of %s cue "
     "cards, of which the first 3 are the most important.  Just before the speech, %s "
     "drops all of the cards and picks them up in a random order.  What is the "
     "probability that cards #1, #2, and #3 are still in order on the top of the stack?"},
    {G::Ordered, 9, 0,
     "A chemistry lab requires students to identify chemical compounds by using various "
     "tests.  Each student is given samples of three different compounds, labeled A, B, "
     "and C.  Each student is also given a list of %s possible compounds.  If a student "
     "does not perform the tests and randomly chooses three from the list, what is the "
     "probability that %s guesses all three correctly?"},
    {G::Ordered, 10, 0,
     "You've purchased a lottery ticket and your numbers are: %s.  A lottery official "
     "randomly selects three balls from a set of %s balls that are numbered from #1 to "
     "#%li.  To win, your numbers must match the selected numbers in order.  What is the "
     "probability of winning the lottery?"},
    {G::Unordered, 1, 0,
     "A mechanic working under a car requires %s different size wrenches from %s toolbox, "
     "which contains %s different wrenches.  Reaching for %s toolbox, %s grabs %s of them "
     "at random.  What is the probability that the mechanic has all of the wrenches %s "
     "needs?"},
    {G::Unordered, 2, 0,
     "A meeting takes place between a diplomat and %s government officials.  However, %s "
     "of the officials are actually spies.  If the diplomat gives secret information to "
     "%s of the attendees at random, what is the probability that no secret information "
     "was given to the spies?"},
    {G::Unordered, 3, 0,
     "A bag contains %s real diamonds and %s fake diamonds.  If %s diamonds are picked "
     "from the bag at random, what is the probability that all of them are real?"},
    {G::Unordered, 4, 0,
     "%s is carrying %s pages of math homework and %s pages of English homework.  A gust "
     "of wind blows the pages out of %s hands and %s is only able to recover %s random "
     "pages.  What is the probability that %s recovers all of %s math homework?"},
    {G::Unordered, 5, 0,
     "A small pond contains %s catfish and %s bluegill.  If %s fish are caught at random, "
     "what is the probability that all of them are catfish?"},
    {G::Unordered, 6, 0,
     "A shipment of %s smartphones contains %s with cracked screens.  If sold in a random "
     "order, what is the probability that the first %s sold have undamaged screens?"},
    {G::Unordered, 7, 0,
     "A jar contains %s black buttons and %s brown buttons.  If %s buttons are picked at "
     "random, what is the probability that all of them are black?"},
    {G::Unordered, 8, 0,
     "A class has %s boys and %s girls.  If the teacher randomly picks %s students, what "
     "is the probability that %s will pick all boys?"},
    {G::Unordered, 8, 1,
     "A class has %s girls and %s boys.  If the teacher randomly picks %s students, what "
     "is the probability that %s will pick all girls?"},
    {G::Unordered, 9, 0,
     "A technician is launching fireworks near the end of a show.  Of the remaining %s "
     "fireworks, %s are blue and %s are red.  If %s launches %s of them in a random "
     "order, what is the probability that all of them are blue?"},
    {G::Unordered, 10, 0,
     "There are %s songs on your playlist.  %s of them are country and %s are pop.  With "
     "random shuffle and no repetition, you listen to %s songs.  What is the probability "
     "that you listened to all country songs?"},
    {G::Unordered, 11, 0,
     "A nature preserve has a population of %s black bears.  They have been tagged #1 "
     "through #%li, so they can be observed over time.  Two of them are randomly selected "
     "and captured for evaluation.  What is the probability that bears #3 and #5 are "
     "captured for evaluation?"},
    {G::Unordered, 12, 0,
     "A gardener has %s identical-looking tulip bulbs, of which %s will produce yellow "
     "tulips and %s will become pink.  %s randomly selects and plants %s of them and then "
     "gives the rest away.  When the flowers start to bloom, what is the probability that "
     "all of them are yellow?"},
    {G::Unordered, 13, 0,
     "A gambler places a bet on a horse race.  To win, %s must pick the top three "
     "finishers in any order.  %s horses of equal ability are entered in the race.  "
     "Assuming the horses finish in a random order, what is the probability that the "
     "gambler will win %s bet?"},
    {G::Unordered, 14, 0,
     "%s and %s each purchase one raffle ticket.  If a total of %s raffle tickets are "
     "sold and two winners will be selected, what is the probability that both %s and %s "
     "win?"},
    {G::TypeSelection, 1, 0,
     "A meeting takes place between a diplomat and %s government officials.  However, %s "
     "of the officials are actually spies.  If the diplomat gives secret information to "
     "%s of the attendees, what is the probability that the diplomat gave secret "
     "information to %s %s spies?"},
    {G::TypeSelection, 2, 0,
     "A bag contains %s real diamonds and %s fake diamonds.  If %s diamonds are picked "
     "from the bag at random, what is the probability that %s %s of them are real?"},
    {G::TypeSelection, 3, 0,
     "%s is carrying %s pages of math homework and %s pages of English homework.  A gust "
     "of wind blows the pages out of %s hands and %s is only able to recover %s random "
     "pages.  What is the probability that %s recovers %s %s pages of %s math homework?"},
    {G::TypeSelection, 4, 0,
     "A small pond contains %s catfish and %s bluegill.  If %s fish are caught at random, "
     "what is the probability that %s %s catfish have been caught?"},
    {G::TypeSelection, 5, 0,
     "A shipment of %s smartphones contains %s with cracked screens.  If sold in a random "
     "order, what is the probability that %s %s of the first %s sold have cracked screens?"},
    {G::TypeSelection, 6, 0,
     "A jar contains %s black buttons and %s brown buttons.  If %s buttons are picked at "
     "random, what is the probability that %s %s of them are black?"},
    {G::TypeSelection, 7, 0,
     "A class has %s boys and %s girls.  If the teacher randomly picks %s students, what "
     "is the probability that %s will pick %s %s girls?"},
    {G::TypeSelection, 7, 1,
     "A class has %s girls and %s boys.  If the teacher randomly picks %s students, what "
     "is the probability that %s will pick %s %s boys?"},
    {G::TypeSelection, 8, 0,
     "A technician is launching fireworks near the end of a show.  Of the remaining %s "
     "fireworks, %s are blue and %s are red.  If %s launches %s of them in a random "
     "order, what is the probability that %s %s of them are blue ones?"},
    {G::TypeSelection, 9, 0,
     "You are dealt five cards from a standard and shuffled deck of playing cards.  Note "
     "that a standard deck has 52 cards and four of those are kings.  What is the "
     "probability that you'll have %s %s kings in your hand?"},
    {G::TypeSelection, 10, 0,
     "There are %s songs on your playlist.  %s of them are country and %s are pop.  With "
     "random shuffle and no repetition, you listen to %s songs.  What is the probability "
     "that you listened to %s %s country songs?"},
    {G::TypeSelection, 11, 0,
     "A gardener has %s identical-looking tulip bulbs, of which %s will produce yellow "
     "tulips and %s will become pink.  %s randomly selects and plants %s of them and then "
     "gives the rest away.  When the flowers start to bloom, what is the probability that "
     "%s %s of them are yellow?"},
    {G::FairTrial, 1, 0,
     "A six-sided die is rolled %s times.  What is the probability that the die will show "
     "an even number %s %s times?"},
    {G::FairTrial, 2, 0,
     "One day, %s babies are born at a hospital.  Assuming each baby has an equal chance "
     "of being a boy or girl, what is the probability that %s %s of the %s babies are "
     "girls?"},
    {G::FairTrial, 3, 0,
     "A basketball player has a 50%% chance of making each free throw.  What is the "
     "probability that the player makes %s %s out of %s free throws?"},
    {G::FairTrial, 4, 0,
     "A test consists of %s true/false questions.  A student who forgot to study guesses "
     "randomly on every question.  What is the probability that the student answers %s %s "
     "questions correctly?"},
    {G::FairTrial, 5, 0,
     "A fair coin is flipped %s times.  What is the probability of the coin landing heads "
     "up %s %s times?"},
    {G::FairTrial, 5, 1,
     "A fair coin is flipped %s times.  What is the probability of the coin landing tails "
     "up %s %s times?"},
    {G::UnfairTrial, 1, 0,
     "A fair six-sided die is rolled %s times.  What is the probability that the die will "
     "show either a 1 or a 2 %s %s times?"},
    {G::UnfairTrial, 2, 0,
     "A basketball player has a 60%% chance of making each free throw.  What is the "
     "probability that the player makes %s %s out of %s free throws?"},
    {G::UnfairTrial, 3, 0,
     "A basketball player has an 80%% chance of making each free throw.  What is the "
     "probability that the player makes %s %s out of %s free throws?"},
    {G::UnfairTrial, 4, 0,
     "A quiz consists of %s multiple choice questions.  Each question has four choices.  "
     "A student who forgot to study guesses randomly on every question.  What is the "
     "probability that the student answers %s %s questions correctly?"},
    {G::UnfairTrial, 5, 0,
     "An archer has a 30%% chance of hitting the bullseye on a target.  What is the "
     "probability that the archer will hit the bullseye %s %s out of %s times?"},
    {G::UnfairTrial, 6, 0,
     "An archer has a 25%% chance of hitting the bullseye on a target.  What is the "
     "probability that the archer will hit the bullseye %s %s out of %s times?"},
    {G::UnfairTrial, 7, 0,
     "A class has %s students.  What is the probability that %s %s of the students were "
     "born on a weekday (Monday through Friday)?"},
    {G::UnfairTrial, 8, 0,
     "A class has %s students.  What is the probability that %s %s of the students were "
     "born on a weekend?"},
    {G::UnfairTrial, 9, 0,
     "A spinner has an equal chance of landing on either red, blue, or green.  You spin "
     "%s times.  What is the probability that spinner lands on red %s %s times?"},
    {G::UnfairTrial, 10, 0,
     "A spinner has an equal chance of landing on either red, blue, green, or yellow.  "
     "You spin %s times.  What is the probability that spinner lands on yellow %s %s "
     "times?"},
    {G::UnfairTrial, 11, 0,
     "The desks in a classroom are organized into four rows of four columns.  Each day "
     "the teacher randomly assigns you to a desk.  You may be assigned to the same desk "
     "more than once.  Over the course of %s days, what is the probability that you are "
     "assigned to a desk in the front row %s %s times?"},
    {G::UnfairTrial, 12, 0,
     "A hotel has four elevators.  One of them is a freight elevator.  When pressing the "
     "button, one of the elevators randomly services your floor.  If you use the "
     "elevators %s times, what is the probability that you use the freight elevator %s %s "
     "times?"},
    {G::UnfairTrial, 13, 0,
     "A hotel has three elevators.  One of them is a freight elevator.  When pressing the "
     "button, one of the elevators randomly services your floor.  If you use the "
     "elevators %s times, what is the probability that you use the freight elevator %s %s "
     "times?"},
};

// The simplify mode used for every answer fraction.
constexpr int kExact = 601;
// Draws of the trial count that is not twelve before the question is made
// anew.
constexpr int kTrialDraws = 100;

// n in English words, made by numberToWords from its decimal digits.
CString words(int n)
{
    CString digits;
    digits.Format("%d", n);
    return numberToWords(digits);
}

CString capitalWords(int n)
{
    return capitalizeFirst(words(n));
}

const char* modeWord(int mode)
{
    switch (mode) {
    case G::AtLeast:
        return "at least";
    case G::AtMost:
        return "at most";
    default:
        return "exactly";
    }
}

// numerator / denominator reduced, as a simplified quotient; false when
// either leaves the int range or the denominator is not positive.
bool exactFraction(qint64 numerator, qint64 denominator, MExpression& out)
{
    // Both values are divided by their gcd before the range check, so 6/36 becomes 1/6 and a large
    // fraction can still fit.
    if (denominator <= 0 || numerator < 0)
        return false;
    const qint64 g = gcd64(numerator, denominator);
    numerator /= g;
    denominator /= g;
    if (numerator > INT_MAX || denominator > INT_MAX)
        return false;
    out = makeBinaryNode(MExpression::Quotient, MExpression(int(numerator)),
                         MExpression(int(denominator)));
    out.simplify(kExact);
    return true;
}

// The first and last number of successes a mode sums over, of at most
// `top`.
void modeRange(int mode, int asked, int top, int& from, int& to)
{
    // AtLeast sums from asked up to top, AtMost from 0 up to asked, and any other mode takes asked
    // alone. For example, AtLeast with asked 2 and top 7 gives 2 to 7.
    from = mode == G::AtLeast ? asked : mode == G::AtMost ? 0 : asked;
    to = mode == G::AtLeast ? top : asked;
}

qint64 power64(qint64 base, int exponent)
{
    qint64 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// The sum over i from `from` to `to` of C(n, i) p^i (1 - p)^(n - i) with
// p = a / b.
bool binomialSum(int n, int from, int to, int a, int b, MExpression& out)
{
    // The numerator sums C(n, i) a^i (b - a)^(n - i) and the denominator is b^n. For n = 2, i = 1
    // and p = 1/3 this gives C(2, 1) · 1 · 2 = 4 over 9.
    qint64 numerator = 0;
    for (int i = from; i <= to; ++i)
        numerator += qint64(binomialCoefficient(n, i)) * power64(a, i) * power64(b - a, n - i);
    return exactFraction(numerator, power64(b, n), out);
}

// The sum over i from `from` to `to` of C(n, i), over 2^n.
bool fairSum(int n, int from, int to, MExpression& out)
{
    // For n = 4, summing from 2 to 2 gives 6 / 16, which reduces to 3/8.
    qint64 favourable = 0;
    for (int i = from; i <= to; ++i)
        favourable += binomialCoefficient(n, i);
    return exactFraction(favourable, qint64(1) << n, out);
}

// The sum over i from `from` to `to` of C(b, i) C(f, s - i), over
// C(b + f, s): i of the b wanted items among s taken from b + f.
bool hypergeometricSum(int b, int f, int s, int from, int to, MExpression& out)
{
    // For b = 3, f = 2, s = 2, i = 2: C(3, 2) · C(2, 0) = 3 over C(5, 2) = 10, giving 3/10.
    qint64 favourable = 0;
    for (int i = from; i <= to; ++i)
        favourable += qint64(binomialCoefficient(b, i)) * binomialCoefficient(f, s - i);
    return exactFraction(favourable, binomialCoefficient(b + f, s), out);
}

// The problem is valid only when the template exists and fillTemplate succeeds. Each builder
// computes the answer only after that.
bool fill(G::Problem& p, int family, int scenario, int variant, const std::vector<G::Fill>& fills)
{
    const char* format = G::scenarioTemplate(family, scenario, variant);
    p.valid = format && G::fillTemplate(format, fills, p.text);
    return p.valid;
}

void sign(G::Problem& p, int s0, int s1, int s2, int s3, int s4, int s5)
{
    // signature[0] is the scenario and signature[1] the family code: 0 ordered, 1 unordered, 2
    // type selection, and 3 for both trial families.
    p.signature[0] = s0;
    p.signature[1] = s1;
    p.signature[2] = s2;
    p.signature[3] = s3;
    p.signature[4] = s4;
    p.signature[5] = s5;
}

struct Pronouns
{
    CString he, He, his;
};

// The ordered family's pronouns, drawn by the family itself.
Pronouns drawPronouns()
{
    // Even odds of he or she, with matching capital and possessive forms.
    if (randomChance(50))
        return {"he", "He", "his"};
    return {"she", "She", "her"};
}

struct Person
{
    CString name, he, He, his;
};

Person drawPerson()
{
    Person p;
    randomPersonName(p.name, p.he, p.his);
    // The capital form is derived from he, so any pronoun other than "he" becomes "She".
    p.He = p.he == "he" ? "He" : "She";
    return p;
}

// A lottery ticket whose numbers are all at most n (6 to 13).
CString lotteryTicket(int n)
{
    // Chained chances of 20, 25, 33 and 50 give each of the five tickets about one fifth: for
    // example, 0.8 × 0.25 = 0.2 for the second. Higher n allows tickets with larger numbers: up to
    // 11 from 11 on, up to 9 from 9 on, and up to 6 otherwise.
    if (n >= 11) {
        if (randomChance(20))
            return "11-8-2";
        if (randomChance(25))
            return "4-10-8";
        if (randomChance(33))
            return "11-10-2";
        if (randomChance(50))
            return "1-11-9";
        return "6-8-10";
    }
    if (n >= 9) {
        if (randomChance(20))
            return "4-8-3";
        if (randomChance(25))
            return "5-1-8";
        if (randomChance(33))
            return "7-6-1";
        if (randomChance(50))
            return "8-2-1";
        return "2-9-6";
    }
    if (randomChance(33))
        return "1-6-2";
    if (randomChance(50))
        return "2-4-3";
    return "5-3-1";
}

} // namespace

int G::scenarioCount(int family)
{
    // How many scenarios each family's builder draws from: its builder draws randomInt(1, 10), (1,
    // 14), (1, 11), (1, 5) or (1, 13). A family outside the range gives 0.
    static const int kCounts[FamilyCount] = {10, 14, 11, 5, 13};
    return family >= 0 && family < FamilyCount ? kCounts[family] : 0;
}

const char* G::scenarioTemplate(int family, int scenario, int variant)
{
    // A linear search on family, scenario and variant; it returns null when no entry matches.
    for (const Template& t : kTemplates)
        if (t.family == family && t.scenario == scenario && t.variant == variant)
            return t.text;
    return nullptr;
}

G::Problem G::orderedSelectionProblem()
{
    Problem p;
    const int scenario = randomInt(1, 10);
    const Pronouns pr = drawPronouns();
    int n = 0;
    int k = 3;
    switch (scenario) {
    case 1:
    case 2:
    case 3:
    case 7:
        // Scenarios that pick two items take k = 2 with n from 5 to 16. Scenario 4's n runs from 6
        // to 11, so n - 3 unknown colours leaves at least three. The rest have n from 6 to 13 and
        // k = 3.
        n = randomInt(3, 14) + 2;
        k = 2;
        break;
    case 4:
        n = randomInt(3, 8) + 3;
        break;
    default:
        n = randomInt(3, 10) + 3;
        break;
    }
    switch (scenario) {
    case 1:
        fill(p, Ordered, scenario, 0, {words(n)});
        break;
    case 2:
        fill(p, Ordered, scenario, 0, {words(n), words(2)});
        break;
    case 3:
        // long(n) fills the %li slot that repeats the count as a tag number.
        fill(p, Ordered, scenario, 0, {words(n), long(n)});
        break;
    case 4:
        fill(p, Ordered, scenario, 0, {words(n), capitalWords(n - 3), pr.He});
        break;
    case 5:
        fill(p, Ordered, scenario, 0, {pr.he, capitalWords(n), pr.his});
        break;
    case 6:
        // The box holds n + 4 crayons; after four are used, n remain for the three picks.
        fill(p, Ordered, scenario, 0, {words(n + 4), pr.he, words(n), pr.he, pr.he});
        break;
    case 7: {
        const CString name = randomOtherPersonName("");
        const CString name2 = randomOtherPersonName(name);
        fill(p, Ordered, scenario, 0, {name, name2, words(n), name, name2});
        break;
    }
    case 8:
    case 9:
        fill(p, Ordered, scenario, 0, {words(n), pr.he});
        break;
    default: {
        const CString ticket = lotteryTicket(n);
        fill(p, Ordered, scenario, 0, {ticket, words(n), long(n)});
        break;
    }
    }
    sign(p, scenario, 0, n, k, 0, 0);
    // One favourable order out of P(n, k): n = 5 with k = 2 gives 1/20.
    if (p.valid)
        p.valid = exactFraction(1, permutationCount(n, k), p.answer);
    return p;
}

G::Problem G::unorderedSelectionProblem()
{
    Problem p;
    const int scenario = randomInt(1, 14);
    const Person person = drawPerson();
    // By default k items form the wanted group and j the others, with n = k + j. Every scenario
    // asks for one particular set of k out of n, so the answer is 1/C(n, k).
    int k = randomInt(4, 10);
    const int j = randomInt(2, 5);
    int n = k + j;
    switch (scenario) {
    case 1: {
        k = randomInt(2, 5);
        n = k + randomInt(4, 10);
        fill(p, Unordered, scenario, 0,
             {words(k), person.his, words(n), person.his, person.he, words(k), person.he});
        break;
    }
    case 2:
        // The diplomat picks k = n - j attendees, so missing every spy means picking exactly the k
        // non-spies.
        fill(p, Unordered, scenario, 0, {words(n), words(j), words(k)});
        break;
    case 3:
    case 5:
    case 7:
        // These scenarios all take k from k + j: with k = 4 and j = 2 the answer is 1/C(6, 4) =
        // 1/15.
        fill(p, Unordered, scenario, 0, {words(k), words(j), words(k)});
        break;
    case 4:
        fill(p, Unordered, scenario, 0,
             {person.name, words(k), words(j), person.his, person.he, words(k), person.he,
              person.his});
        break;
    case 6: {
        k = randomInt(2, 5);
        const int t = randomInt(4, 10);
        n = k + t;
        // The first t phones sold are all undamaged exactly when the k cracked ones are all left,
        // so 1/C(n, k) still applies.
        fill(p, Unordered, scenario, 0, {words(n), words(k), words(t)});
        break;
    }
    case 8: {
        const int variant = randomChance(50) ? 0 : 1;
        fill(p, Unordered, scenario, variant, {words(k), words(j), words(k), person.he});
        break;
    }
    case 9:
        fill(p, Unordered, scenario, 0, {words(n), words(k), words(j), person.he, words(k)});
        break;
    case 10:
    case 12: {
        k = randomInt(4, 7);
        const int t = randomInt(4, 7);
        n = k + t;
        if (scenario == 10)
            fill(p, Unordered, scenario, 0, {words(n), capitalWords(k), words(t), words(k)});
        else
            fill(p, Unordered, scenario, 0, {words(n), words(k), words(t), person.He, words(k)});
        break;
    }
    case 11:
        n = randomInt(4, 13) + 2;
        k = 2;
        fill(p, Unordered, scenario, 0, {words(n), long(n)});
        break;
    case 13:
        n = randomInt(4, 10) + 3;
        k = 3;
        fill(p, Unordered, scenario, 0, {person.he, capitalWords(n), person.his});
        break;
    default: {
        // Two winners out of 10 to 14 tickets.
        n = randomInt(8, 12) + 2;
        k = 2;
        const CString name2 = randomOtherPersonName(person.name);
        fill(p, Unordered, scenario, 0, {person.name, name2, words(n), person.name, name2});
        break;
    }
    }
    sign(p, scenario, 1, n, k, 0, 0);
    if (p.valid)
        p.valid = exactFraction(1, binomialCoefficient(n, k), p.answer);
    return p;
}

G::Problem G::typeSelectionProblem(int mode)
{
    Problem p;
    const int scenario = randomInt(1, 11);
    const Person person = drawPerson();
    int c = 0;
    int b = 0;
    // c is the asked count and b the size of the wanted group. AtLeast uses c = 2 with b from 5 to
    // 7, or c from 3 to 5 with b = c + 1. AtMost keeps b = c + 2, and exactly takes b from c + 2
    // to c + 5.
    if (mode == AtLeast) {
        if (randomChance(50)) {
            c = 2;
            b = randomInt(3, 5) + 2;
        } else {
            c = randomInt(3, 5);
            b = c + 1;
        }
    } else if (mode == AtMost) {
        c = randomInt(3, 5);
        b = c + 2;
    } else {
        c = randomInt(2, 5);
        b = c + randomInt(2, 5);
    }
    // m others are drawn alongside c wanted, so s = m + c items are taken. f is always larger than
    // m, so there are enough others for exactly c.
    int m = randomInt(2, 4);
    int f = m + randomInt(2, 4);
    int s = m + c;
    int total = b + f;
    const char* word = modeWord(mode);
    switch (scenario) {
    case 1:
        fill(p, TypeSelection, scenario, 0, {words(total), words(b), words(s), word, words(c)});
        break;
    case 2:
    case 4:
    case 6:
        fill(p, TypeSelection, scenario, 0, {words(b), words(f), words(s), word, words(c)});
        break;
    case 3:
        fill(p, TypeSelection, scenario, 0,
             {person.name, words(b), words(f), person.his, person.he, words(s), person.he, word,
              words(c), person.his});
        break;
    case 5:
        fill(p, TypeSelection, scenario, 0, {words(total), words(b), word, words(c), words(s)});
        break;
    case 7: {
        const int variant = randomChance(50) ? 0 : 1;
        fill(p, TypeSelection, scenario, variant,
             {words(f), words(b), words(s), person.he, word, words(c)});
        break;
    }
    case 8:
        fill(p, TypeSelection, scenario, 0,
             {words(total), words(b), words(f), person.he, words(s), word, words(c)});
        break;
    case 9:
        // The card deck overrides the drawn counts: 4 kings among 52 cards and a hand of 5.
        total = 52;
        b = 4;
        f = 48;
        s = 5;
        c = randomInt(2, 3);
        m = 5 - c;
        fill(p, TypeSelection, scenario, 0, {word, words(c)});
        break;
    case 10:
        fill(p, TypeSelection, scenario, 0,
             {words(total), capitalWords(b), words(f), words(s), word, words(c)});
        break;
    default:
        fill(p, TypeSelection, scenario, 0,
             {words(total), words(b), words(f), person.He, words(s), word, words(c)});
        break;
    }
    // signature[5] is b + c rather than b.
    sign(p, scenario, 2, mode, total, s, b + c);
    if (!p.valid)
        return p;
    int from = 0;
    int to = 0;
    modeRange(mode, c, b, from, to);
    // Exactly 2 with b = 4, f = 4, s = 4 gives C(4, 2) · C(4, 2) = 36 over C(8, 4) = 70, which is
    // 18/35.
    p.valid = hypergeometricSum(b, f, s, from, to, p.answer);
    return p;
}

G::Problem G::fairTrialProblem(int mode)
{
    Problem p;
    const int scenario = randomInt(1, 5);
    int n = 0;
    int k = 0;
    if (mode == AtMost) {
        // AtMost draws n from 6 to 15 but not 12. If 12 still comes after kTrialDraws draws, the
        // problem is returned without text or answer. k = n - 2, so n = 8 sums C(8, 0) through
        // C(8, 6) = 247 over 256.
        n = 12;
        for (int draw = 0; draw < kTrialDraws && n == 12; ++draw)
            n = randomInt(6, 15);
        if (n == 12)
            return p;
        k = n - 2;
    } else {
        // AtLeast takes k = 2 or n - 1, and exactly takes k from 2 to n - 2.
        n = randomInt(6, 12);
        if (mode == AtLeast)
            k = randomChance(50) ? 2 : n - 1;
        else
            k = randomInt(2, n - 2);
    }
    const char* word = modeWord(mode);
    switch (scenario) {
    case 2:
        fill(p, FairTrial, scenario, 0, {words(n), word, words(k), words(n)});
        break;
    case 3:
        fill(p, FairTrial, scenario, 0, {word, words(k), words(n)});
        break;
    case 5: {
        const int variant = randomChance(50) ? 0 : 1;
        fill(p, FairTrial, scenario, variant, {words(n), word, words(k)});
        break;
    }
    default:
        fill(p, FairTrial, scenario, 0, {words(n), word, words(k)});
        break;
    }
    sign(p, scenario, 3, mode, n, k, 0);
    if (!p.valid)
        return p;
    int from = 0;
    int to = 0;
    modeRange(mode, k, n, from, to);
    p.valid = fairSum(n, from, to, p.answer);
    return p;
}

G::Problem G::binomialTrialProblem(int mode)
{
    Problem p;
    const int scenario = randomInt(1, 13);
    const int n = randomInt(5, 7);
    int k = 0;
    if (mode == AtLeast)
        k = randomChance(50) ? 2 : n - 1;
    else if (mode == AtMost)
        k = n - 2;
    else
        k = randomInt(2, n - 2);
    // The success probability of each scenario as numerator / denominator.
    static const int kSuccess[13][2] = {{1, 3}, {3, 5}, {4, 5}, {1, 4}, {3, 10}, {1, 4}, {5, 7},
                                        {2, 7}, {1, 3}, {1, 4}, {1, 4}, {1, 4},  {1, 3}};
    const char* word = modeWord(mode);
    switch (scenario) {
    case 2:
    case 3:
    case 5:
    case 6:
        fill(p, UnfairTrial, scenario, 0, {word, words(k), words(n)});
        break;
    default:
        fill(p, UnfairTrial, scenario, 0, {words(n), word, words(k)});
        break;
    }
    sign(p, scenario, 3, mode, n, k, 0);
    if (!p.valid)
        return p;
    int from = 0;
    int to = 0;
    modeRange(mode, k, n, from, to);
    // Exactly 2 of 5 at p = 1/4 gives C(5, 2) · 1 · 27 = 270 over 1024, which is 135/512.
    p.valid =
        binomialSum(n, from, to, kSuccess[scenario - 1][0], kSuccess[scenario - 1][1], p.answer);
    return p;
}

MExpression G::makeWrongValue(int kind)
{
    // Draws a probability shaped like a real answer from freshly drawn numbers. Kinds 1 and 2 use
    // fair trials, 3 and 4 type selections, 5 and 6 unfair trials, and any other kind 1/P(n, k) or
    // 1/C(n, k). Odd kinds ask for exactly k, and even kinds for at least or at most at random.
    // makeIllegal is returned when the fraction cannot be made.
    MExpression value;
    bool made = false;
    switch (kind) {
    case 1:
    case 2: {
        const int n = randomInt(6, 12);
        const int k = randomInt(2, n - 2);
        if (kind == 1)
            made = fairSum(n, k, k, value);
        else if (randomChance(50))
            made = fairSum(n, k, n, value);
        else
            made = fairSum(n, 0, k, value);
        break;
    }
    case 3:
    case 4: {
        const int c = randomInt(2, 5);
        const int b = c + randomInt(2, 5);
        const int m = randomInt(2, 4);
        const int f = m + randomInt(2, 4);
        const int n = m + c;
        // The hypergeometric case draws its numbers the same way as typeSelectionProblem in
        // exactly mode, with n taking the place of s.
        if (kind == 3)
            made = hypergeometricSum(b, f, n, c, c, value);
        else if (randomChance(50))
            made = hypergeometricSum(b, f, n, c, b, value);
        else
            made = hypergeometricSum(b, f, n, 0, c, value);
        break;
    }
    case 5:
    case 6: {
        const int n = randomInt(5, 8);
        const int k = randomInt(2, n - 2);
        int a = 5;
        int b = 7;
        // Each pair is a success probability that also appears in kSuccess, with 5/7 when none of
        // the chances hit.
        if (randomChance(17)) {
            a = 1;
            b = 3;
        } else if (randomChance(20)) {
            a = 3;
            b = 5;
        } else if (randomChance(33)) {
            a = 1;
            b = 4;
        } else if (randomChance(50)) {
            a = 3;
            b = 10;
        }
        if (kind == 5)
            made = binomialSum(n, k, k, a, b, value);
        else if (randomChance(50))
            made = binomialSum(n, k, n, a, b, value);
        else
            made = binomialSum(n, 0, k, a, b, value);
        break;
    }
    default:
        if (randomChance(50)) {
            int n = 0;
            int k = 3;
            // Two items from 5 to 12, or three items from 6 to 17, set the permutation count.
            if (randomChance(50)) {
                n = randomInt(3, 10) + 2;
                k = 2;
            } else {
                n = randomInt(3, 14) + 3;
            }
            made = exactFraction(1, permutationCount(n, k), value);
        } else {
            const int s = randomInt(4, 10);
            const int t = randomInt(2, 5);
            made = exactFraction(1, binomialCoefficient(s + t, s), value);
        }
        break;
    }
    return made ? value : makeIllegal();
}

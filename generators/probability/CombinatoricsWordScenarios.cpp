// The scenario catalogue of "Permutations vs combinations": the stories
// that count ordered selections and those that count unordered ones, and
// their draws.

#include "generators/probability/MCombinatoricsWordProblemsTRVGenerator.h"

#include "generators/probability/StoryTemplate.h"
#include "util/core/Random.h"
#include "util/core/Scanning.h"
#include "util/core/Vocabulary.h"

namespace {

using G = MCombinatoricsWordProblemsTRVGenerator;

// One catalogue row: the ordered (0) or unordered (1) flag, the scenario number the draw functions
// pick, a variant, and a printf-style text whose %li and %s slots are filled in the order they
// appear.
struct Template
{
    int combination;
    int scenario;
    // For scenarios whose k is drawn by drawTwoToFour, the variant is k - 2, so 0, 1 and 2 name
    // two, three and four roles.
    int variant;
    const char* text;
};

// Texts as the catalogue has them, spelling and sentence ends included.
const Template kTemplates[] = {
    {0, 1, 0,
     "A group of %li people are going to run a race.  The top three runners earn gold, "
     "silver, and bronze medals."},
    {0, 2, 0, "The student body of %li students wants to elect a president and vice president."},
    {0, 2, 1,
     "The student body of %li students wants to elect a president, vice president, and "
     "secretary."},
    {0, 2, 2,
     "The student body of %li students wants to elect a president, vice president, "
     "secretary, and treasurer."},
    {0, 3, 0,
     "%s and %s are planning trips to two countries this year.  There are %li countries "
     "they would like to visit.  One trip will be one week long and the other two weeks."},
    {0, 3, 1,
     "%s and %s are planning trips to three countries this year.  There are %li countries "
     "they would like to visit.  One trip will be one week long, another two days, and the "
     "other two weeks."},
    {0, 3, 2,
     "%s and %s are planning trips to four countries this year.  There are %li countries "
     "they would like to visit.  One trip will be one week long, another two days, another "
     "two weeks, and the other a month."},
    {0, 4, 0, "%s has homework in %s subjects.  %s is deciding what order to complete them in."},
    {0, 5, 0,
     "There are %li %s at a meeting.  They each give a Valentine's Day card to everyone "
     "else.  How many cards were given?"},
    {0, 6, 0, "There are %li applicants for two jobs: computer programmer and software tester."},
    {0, 6, 1,
     "There are %li applicants for three jobs: computer programmer, software tester, and "
     "manager."},
    {0, 6, 2,
     "There are %li applicants for four jobs: Computer Programmer, Software Tester, "
     "Manager, and Systems Engineer."},
    {0, 7, 0, "A team of %li %s players needs to choose a captain and co-captain."},
    {0, 8, 0,
     "You are setting the combination on a %s-digit lock.  You want to use the numbers %s "
     "but don't care what order they are in."},
    {0, 9, 0, "The batting order for %s players on a %li person team."},
    {1, 1, 0,
     "A group of %li people are going to run a race.  The top %li finishers advance to the "
     "finals."},
    {1, 2, 0, "The student body of %li students wants to elect two representatives."},
    {1, 2, 1, "The student body of %li students wants to elect three representatives."},
    {1, 2, 2, "The student body of %li students wants to elect four representatives."},
    {1, 3, 0,
     "%s and %s are planning trips to %s countries this year.  There are %li countries they "
     "would like to visit.  They are deciding which countries to skip."},
    {1, 4, 0, "%li out of %li students will ride in a car instead of a van"},
    {1, 5, 0,
     "A group of %li people need to take an elevator to the top floor.  They will go in "
     "groups of %s.  They are deciding who will take the elevator on its second trip."},
    {1, 6, 0, "%s has homework assignments in %s subjects.  %s only has time to do %s of them."},
    {1, 7, 0,
     "There are %li %s at a meeting.  They each shake hands with everyone else.  How many "
     "handshakes were there?"},
    {1, 8, 0, "There are %li applicants for %s %s positions."},
    {1, 9, 0, "A team of %li %s players needs to choose %s players to refill the water cooler."},
    {1, 10, 0, "Selecting which %s players will be in the batting order on a %li person team."},
};

CString groupWord()
{
    return randomOneOfFour("politicians", "people", "athletes", "students");
}

// A sport and the number of its players.
CString drawSport(int& players)
{
    struct Sport
    {
        const char* name;
        int lo, hi;
    };
    // Each sport carries its own range for the player count, which callers take as n.
    static const Sport kSports[6] = {{"dodgeball", 8, 12},     {"soccer", 14, 18},
                                     {"basketball", 6, 15},    {"lacrosse", 12, 18},
                                     {"field hockey", 12, 16}, {"softball", 10, 18}};
    // The index runs over all six entries; the player count is then drawn within that sport's own
    // bounds.
    const Sport& sport = kSports[randomInt(0, 5)];
    players = randomInt(sport.lo, sport.hi);
    return sport.name;
}

// Two different first names.
void drawTwoNames(CString& first, CString& second)
{
    first = randomOtherPersonName("");
    // The second draw is given the first name so that it can avoid it.
    second = randomOtherPersonName(first);
}

// 2 with a chance of 33 percent, else 3 with 50 percent, else 4; the
// variant of the text is k - 2.
int drawTwoToFour()
{
    // Overall odds are about one third each: 33 percent for 2, then half of the remaining 67
    // percent, or 33.5 percent, each for 3 and 4.
    if (randomChance(33))
        return 2;
    if (randomChance(50))
        return 3;
    return 4;
}

// Finds the row for the scenario's number and the given flag and variant, then fills its slots
// from fills in order; the scenario is valid only if such a row exists and the filling succeeds.
void fill(G::Scenario& s, int combination, int variant, const std::vector<StoryFill>& fills)
{
    const char* format = G::scenarioTemplate(combination, s.number, variant);
    s.valid = format && fillStoryTemplate(format, fills, s.text);
}

} // namespace

int G::scenarioCount(int combination)
{
    // These counts match the ranges of s.number in drawCombinationScenario (1 to 10) and
    // drawPermutationScenario (1 to 9).
    return combination ? 10 : 9;
}

const char* G::scenarioTemplate(int combination, int scenario, int variant)
{
    // A linear search where any nonzero combination counts as 1; nullptr comes back when no row
    // matches, which fill turns into an invalid scenario.
    for (const Template& t : kTemplates)
        if (t.combination == (combination ? 1 : 0) && t.scenario == scenario &&
            t.variant == variant)
            return t.text;
    return nullptr;
}

G::Scenario G::drawPermutationScenario()
{
    Scenario s;
    // Numbers 1 to 8 have their own cases; 9 falls to the default.
    s.number = randomInt(1, 9);
    switch (s.number) {
    case 1:
        s.k = 3;
        // n is a multiple of 5 from 20 to 50, and k is fixed at three medals.
        s.n = 5 * randomInt(4, 10);
        fill(s, 0, 0, {long(s.n)});
        break;
    case 2: {
        s.k = drawTwoToFour();
        // The cap shrinks as k grows: n reaches 300 for two offices, 220 for three and 60 for
        // four, and is never below 10.
        const int hi = s.k == 2 ? 60 : s.k == 3 ? 44 : 12;
        s.n = 5 * randomInt(2, hi);
        fill(s, 0, s.k - 2, {long(s.n)});
        break;
    }
    case 3: {
        s.k = drawTwoToFour();
        // n starts at 4, or at 5 when k is 4, so n is always greater than k.
        s.n = randomInt(s.k == 4 ? 5 : 4, 15);
        CString first;
        CString second;
        drawTwoNames(first, second);
        fill(s, 0, s.k - 2, {first, second, long(s.n)});
        break;
    }
    case 4: {
        s.n = randomInt(4, 7);
        // Every subject is ordered, so k equals n and the count is n factorial; for example, n = 5
        // gives 120.
        s.k = s.n;
        CString name;
        CString he;
        CString his;
        randomPersonName(name, he, his);
        // The pronoun is capitalized because it opens the text's second sentence.
        fill(s, 0, 0, {name, numberInWords(s.n), capitalizeFirst(he)});
        break;
    }
    case 5: {
        s.k = 2;
        // n is a multiple of 10 from 10 to 300; k is 2 because each card has a distinct giver and
        // receiver.
        s.n = 10 * randomInt(1, 30);
        const CString group = groupWord();
        fill(s, 0, 0, {long(s.n), group});
        break;
    }
    case 6:
        s.n = 5 * randomInt(2, 10);
        s.k = drawTwoToFour();
        fill(s, 0, s.k - 2, {long(s.n)});
        break;
    case 7: {
        s.k = 2;
        // drawSport writes the player count straight into s.n.
        const CString sport = drawSport(s.n);
        fill(s, 0, 0, {long(s.n), sport});
        break;
    }
    case 8: {
        s.n = randomInt(3, 5);
        s.k = s.n;
        // Keeps the first n digits of a five-digit string, so n = 3 with "12345" gives "123"; k
        // equals n.
        const CString digits = randomOneOfFour("38175", "10962", "12345", "62413").Left(s.n);
        fill(s, 0, 0, {numberInWords(s.n), digits});
        break;
    }
    default:
        s.k = randomInt(7, 10);
        // n lies between k + 1 and 12; for example, k = 10 leaves only 11 or 12.
        s.n = randomInt(s.k + 1, 12);
        // The first slot takes k in words and the second takes n as a number, matching the order
        // in the text.
        fill(s, 0, 0, {numberInWords(s.k), long(s.n)});
        break;
    }
    return s;
}

G::Scenario G::drawCombinationScenario()
{
    Scenario s;
    s.number = randomInt(1, 10);
    switch (s.number) {
    case 1:
        s.k = randomInt(5, 12);
        // k runs from 5 to 12 and n from 20 to 50, so k is always less than n.
        s.n = 5 * randomInt(4, 10);
        fill(s, 1, 0, {long(s.n), long(s.k)});
        break;
    case 2: {
        s.k = drawTwoToFour();
        const int hi = s.k == 2 ? 60 : s.k == 3 ? 44 : 12;
        s.n = 5 * randomInt(2, hi);
        fill(s, 1, s.k - 2, {long(s.n)});
        break;
    }
    case 3: {
        s.k = drawTwoToFour();
        s.n = randomInt(s.k == 4 ? 5 : 4, 15);
        CString first;
        CString second;
        drawTwoNames(first, second);
        // Only variant 0 exists here; the text counts the n - k countries visited, so k is the
        // number skipped, e.g. n = 10 and k = 3 gives trips to seven of ten countries.
        fill(s, 1, 0, {first, second, numberInWords(s.n - s.k), long(s.n)});
        break;
    }
    case 4:
        s.k = randomInt(3, 5);
        s.n = randomInt(8, 20);
        fill(s, 1, 0, {long(s.k), long(s.n)});
        break;
    case 5:
        s.k = randomInt(6, 8);
        // n is a whole number of elevator groups: k = 6 allows 2 to 5 groups (n 12 to 30), k = 7
        // or 8 allows 2 to 4 groups (n 14 to 28 or 16 to 32).
        s.n = s.k * randomInt(2, 32 / s.k);
        fill(s, 1, 0, {long(s.n), numberInWords(s.k)});
        break;
    case 6: {
        s.n = randomInt(4, 7);
        // k is n minus 2 or 3, so n = 4 can give k as low as 1.
        s.k = s.n - randomInt(2, 3);
        CString name;
        CString he;
        CString his;
        randomPersonName(name, he, his);
        fill(s, 1, 0, {name, numberInWords(s.n), capitalizeFirst(he), numberInWords(s.k)});
        break;
    }
    case 7: {
        // Handshakes are unordered pairs, so k is 2, the same as the card scenario in the ordered
        // set.
        s.k = 2;
        s.n = 10 * randomInt(1, 30);
        const CString group = groupWord();
        fill(s, 1, 0, {long(s.n), group});
        break;
    }
    case 8: {
        s.k = randomInt(2, 4);
        s.n = 5 * randomInt(2, 10);
        const CString title = randomOneOfFour("Computer Programmer", "Software Tester", "Manager",
                                              "Systems Engineer");
        // Unlike the ordered job scenario, one drawn title fills all of the positions.
        fill(s, 1, 0, {long(s.n), numberInWords(s.k), title});
        break;
    }
    case 9: {
        s.k = randomInt(2, 3);
        const CString sport = drawSport(s.n);
        fill(s, 1, 0, {long(s.n), sport, numberInWords(s.k)});
        break;
    }
    default:
        s.k = randomInt(7, 10);
        s.n = randomInt(s.k + 1, 12);
        fill(s, 1, 0, {numberInWords(s.k), long(s.n)});
        break;
    }
    return s;
}

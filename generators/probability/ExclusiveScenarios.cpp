/*
 * Builds the "or" event stories, mutually exclusive and overlapping: each draw picks counts,
 * pushes their word forms into fills in the order of the template's %s slots, and sets the
 * probability as an unsimplified quotient or sum of quotients. drawExclusiveScenario clamps the
 * story number and hands one MStoryDraw to drawExclusive, drawDie, drawNumberedItems or
 * drawTwoKinds, which set its code, template, fills, optional tail and signature. A draw that
 * gives up sets the failed flag. The template and sentence getters return empty text for indexes
 * outside their tables.
 */
#include "generators/probability/ExclusiveScenarios.h"

#include "util/core/Random.h"
#include "util/core/Scanning.h"

#include <algorithm>
#include <iterator>

namespace {

// Entries are in 1-based story order, and the order of each text's %s slots fixes the order in
// which drawExclusive must push fills.
const char* const kExclusiveStories[] = {
    // 1: the die; its text has no full stop.
    "You roll a fair six-sided die.  The die shows a %s or a %s",
    "A spinner has an equal chance of landing on each of its %s numbered regions.  After "
    "spinning, it lands in region %s or %s.",
    "A jar contains %s balls, numbered from one to %s.  You randomly pick a ball.  It is numbered "
    "%s or %s.",
    "A magazine contains %s pages.  You open to a random page.  The page number is %s or %s.",
    "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  You randomly pick a "
    "marble.  The marble is red or blue.",
    "There are %s shirts in your closet, %s blue, %s green, and %s red.  You randomly select one "
    "to wear.  It is blue or green.",
    "A basket contains %s apples, %s peaches, and %s pears.  You randomly select a piece of "
    "fruit.  It is an apple or a peach.",
    "There are %s nickels, %s dimes, and %s quarters in your pocket.  You randomly pick a coin.  "
    "It is a nickel or a dime.",
    "A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white "
    "chocolates.  You randomly select a chocolate.  It is a milk chocolate or a dark chocolate.",
    "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
    "and %s fruit-punch flavored.  You randomly grab a bottle.  It is a lemon-lime or an orange.",
    "A litter of kittens consists of %s gray kittens, %s black kittens, and %s mixed-color "
    "kittens.  You randomly pick one kitten.  The kitten is gray or mixed-color.",
};

// Index 0 is the die, 1 the numbered items in comparison form, and 2 to 7 the two-kind stories,
// whose closing event sentence is supplied separately as the tail.
const char* const kOverlappingStories[] = {
    "You roll a fair six-sided die.  The die shows an %s number or a number %s than %s.",
    // 2, in its comparison form.
    "A %s contains %s %s numbered one to %s.  The %s also contains %s %s numbered one to %s.  "
    "You randomly pick a %s.  It is %s or has a number %s than %s.",
    "A basket contains %s apples and %s peaches.  %s of the apples and %s of the peaches are "
    "rotten.  You randomly pick a piece of fruit.  ",
    "A cooler contains %s sports drinks: %s lemon-lime and %s orange.  %s of the lemon-lime and "
    "%s of the orange drinks are cold.  The others are still warm.  You randomly grab a bottle.  ",
    "A box of chocolates contains %s milk chocolates and %s dark chocolates.  %s of the milk "
    "chocolates and %s of the dark chocolates have peanuts inside.  You randomly select and eat "
    "a chocolate.  ",
    "There are %s shirts in your closet, %s blue and %s green.  %s of the blue shirts and %s of "
    "the green shirts fit well.  The others are too big.  You randomly select a shirt to wear.  ",
    // 7: one blank after "currency." as the story has always read.
    "There are %s nickels and %s dimes in your pocket.  %s of the nickels and %s of the dimes are "
    "Canadian.  The others are US currency. You randomly select a coin from your pocket.  ",
    "A litter of kittens consists of %s %s, %s %s, %s %s, and %s %s.  You randomly pick one "
    "kitten.  ",
};

// The parity form of story 2, used in place of the comparison template; its slots take the same
// fills except that no threshold follows the word.
const char kNumberedItemsParity[] =
    "A %s contains %s %s numbered one to %s.  The %s also contains %s %s numbered one to %s.  "
    "You randomly pick a %s.  It is %s or has an %s number.";

// The event sentences of the two-kind stories 3 to 8: the first kind or
// not the attribute, the second kind or not the attribute, the first kind
// or the attribute, the second kind or the attribute.
const char* const kEventSentences[6][4] = {
    {"It is fresh or it is an apple.", "It is fresh or it is a peach.",
     "It is rotten or it is an apple.", "It is rotten or it is a peach."},
    {"It is lemon-lime flavored or warm.", "It is orange flavored or warm.",
     "It is lemon-lime flavored or cold.", "It is orange flavored or cold."},
    {"It is a milk chocolate or has no peanuts inside.",
     "It is a dark chocolate or has no peanuts inside.",
     "It is a milk chocolate or has peanuts inside.",
     "It is a dark chocolate or has peanuts inside."},
    {"It is blue or is too big.", "It is green or is too big.", "It is blue or fits well.",
     "It is green or fits well."},
    {"It is a nickel or is US currency.", "It is a dime or is US currency.",
     "It is a nickel or is Canadian currency.", "It is a dime or is Canadian currency."},
    {"The kitten is gray or male.", "The kitten is black or male.", "The kitten is gray or female.",
     "The kitten is black or female."},
};

// Redraws of two distinct outcomes before the draw gives up: with at least
// four outcomes a pair is equal one time in four, so the bound is never
// reached in practice.
constexpr int kDistinctDrawBound = 200;

MExpression ratio(int a, int b)
{
    // Builds a quotient expression without reducing it, so 2/6 stays 2/6.
    return MExpression(a) / MExpression(b);
}

// One of four with equal weight, by the nested chances 25, 33 and 50.
int oneOfFour()
{
    // The chances nest: 0 with 25%, 1 with 33% of the remaining 75% (about 24.75%), 2 with half of
    // what is left (about 25.1%), and 3 otherwise.
    if (randomChance(25))
        return 0;
    if (randomChance(33))
        return 1;
    if (randomChance(50))
        return 2;
    return 3;
}

void setSignature(MStoryDraw& d, int a, int b, int c, int e)
{
    d.signature[0] = a;
    d.signature[1] = b;
    d.signature[2] = c;
    d.signature[3] = e;
}

void drawExclusive(int number, MStoryDraw& d)
{
    d.code = number;
    d.storyTemplate = kExclusiveStories[number - 1];
    // Stories 1 to 4 draw two different outcomes from n equally likely ones: the die has 6, the
    // spinner and jar 4 to 8, the magazine 12 to 15 pages.
    if (number <= 4) {
        int n = 6;
        if (number == 2 || number == 3)
            n = randomInt(4, 8);
        else if (number == 4)
            n = randomInt(12, 15);
        int x = 0;
        int y = 0;
        int tries = 0;
        do {
            // Each redraw counts; past the bound the draw is marked failed and returned with no
            // fills.
            if (++tries > kDistinctDrawBound) {
                d.failed = true;
                return;
            }
            x = randomInt(1, n);
            y = randomInt(1, n);
        } while (x == y);
        // Ordering the pair puts the smaller number first in the text, so a draw of 5 and 2 reads
        // as 2 then 5.
        if (y < x)
            std::swap(x, y);
        // The die text has no slot for n; the jar names n twice, as the ball count and as the
        // highest number.
        if (number != 1)
            d.fills.push_back(storyCount(n));
        if (number == 3)
            d.fills.push_back(storyCount(n));
        d.fills.push_back(storyCount(x));
        d.fills.push_back(storyCount(y));
        // Two outcomes of n: the die gives 1/3 directly, a spinner of 5 regions gives 2/5.
        d.probability = number == 1 ? ratio(1, 3) : ratio(2, n);
        setSignature(d, n, x, y, 0);
        return;
    }
    int p = 0;
    int q = 0;
    int r = 0;
    // The kittens story uses smaller counts, 2 or 3 gray and mixed-colour kittens and exactly 2
    // black ones.
    if (number == 11) {
        p = randomInt(2, 3);
        q = randomInt(2, 2);
        r = randomInt(2, 3);
    } else {
        p = randomInt(3, 5);
        q = randomInt(3, 5);
        r = randomInt(3, 5);
    }
    const int n = p + q + r;
    // Shirts (6) and the cooler (10) state the total before the three counts.
    if (number == 6 || number == 10)
        d.fills.push_back(storyCount(n));
    d.fills.push_back(storyCount(p));
    d.fills.push_back(storyCount(q));
    d.fills.push_back(storyCount(r));
    // The event is the first kind or the second, except for kittens, whose event joins the first
    // and third kinds: p = 3, q = 4, r = 5 gives 3/12 + 4/12 for the other stories.
    d.probability = ratio(p, n) + ratio(number == 11 ? r : q, n);
    setSignature(d, p, q, r, 0);
}

void drawDie(MStoryDraw& d)
{
    const bool odd = randomChance(50);
    // Code 201 is the odd form, 202 the even form.
    d.code = odd ? 201 : 202;
    const bool greater = randomChance(50);
    // For "greater" the threshold is 1 to 4, for "less" 3 to 6, so each comparison always leaves
    // at least two faces.
    const int t = greater ? randomInt(1, 4) : randomInt(3, 6);
    int faces = 0;
    // Faces are a bit mask (bit 0 for face 1), so a face in both events counts once: odd or
    // greater than 4 sets faces 1, 3, 5 and 6, giving 4/6.
    for (int face = 1; face <= 6; ++face) {
        const bool parity = (face % 2 == 1) == odd;
        const bool compared = greater ? face > t : face < t;
        if (parity || compared)
            faces |= 1 << (face - 1);
    }
    int f = 0;
    for (int bit = 0; bit < 6; ++bit)
        f += (faces >> bit) & 1;
    d.storyTemplate = kOverlappingStories[0];
    d.fills.push_back(odd ? "odd" : "even");
    d.fills.push_back(greater ? "greater" : "less");
    d.fills.push_back(storyCount(t));
    d.probability = ratio(f, 6);
    setSignature(d, t, faces, 0, 0);
}

void drawNumberedItems(MStoryDraw& d)
{
    CString container = "bag";
    CString first = "yellow";
    CString second = "green";
    CString item = "tennis ball";
    // The container and item choices chain their chances; the playing-card fallback keeps code 2,
    // the others take codes 101 to 104.
    if (randomChance(12)) {
        d.code = 101;
    } else if (randomChance(25)) {
        d.code = 102;
        container = "jar";
        item = "marble";
        const bool blue = randomChance(50);
        first = blue ? "blue" : "orange";
        second = blue ? "red" : "green";
    } else if (randomChance(33)) {
        d.code = 103;
        item = "jersey";
        const bool yellow = randomChance(50);
        first = yellow ? "yellow" : "white";
        second = yellow ? "purple" : "red";
    } else if (randomChance(50)) {
        d.code = 104;
        item = "ticket";
    } else {
        d.code = 2;
        container = "box";
        first = "red";
        second = "black";
        item = "playing card";
    }
    CString firstLabel = first;
    firstLabel += " ";
    firstLabel += item;
    firstLabel += "s";
    CString secondLabel = second;
    secondLabel += " ";
    secondLabel += item;
    secondLabel += "s";
    const int a = randomInt(3, 6);
    const int b = randomInt(3, 6);
    const int n = a + b;
    const bool comparison = randomChance(50);
    int form = oneOfFour();
    // Forms 0 and 1 name the second colour in the event, 2 and 3 the first; forms 0 and 2 use
    // "greater" or "odd", 1 and 3 "less" or "even".
    const bool secondNamed = form <= 1;
    int t = 0;
    int f = 0;
    CString word;
    if (comparison) {
        // The comparison form adds 50 to the code, keeping it apart from the parity form of the
        // same container.
        d.code += 50;
        const bool greater = form == 0 || form == 2;
        word = greater ? "greater" : "less";
        // "Greater than t" must reach the named colour's numbers too, or
        // the two events could not happen together: t stays below both
        // counts. "Less than t" always holds the named colour's one.
        const int other = secondNamed ? a : b;
        t = randomInt(2, (greater ? std::min(a, b) : other) - 1);
        // Greater than t covers all n items except the other colour's numbers 1 to t, so a = 4, b
        // = 5, t = 3 gives 6/9; less than t covers the named colour plus the other's numbers 1 to
        // t - 1.
        f = greater ? n - t : (secondNamed ? b : a) + t - 1;
    } else {
        const bool oddNumber = form == 0 || form == 2;
        word = oddNumber ? "odd" : "even";
        const int named = secondNamed ? b : a;
        const int other = secondNamed ? a : b;
        // The named colour counts whole, and the other adds its odd or even numbers, odd taking
        // the extra one of an odd count: first colour named with a = 4, b = 5 and "odd" gives 4 +
        // 3, so 7/9.
        f = named + (oddNumber ? (other + 1) / 2 : other / 2);
    }
    d.storyTemplate = comparison ? kOverlappingStories[1] : kNumberedItemsParity;
    // Fill order follows both templates: container, first count, label and top number, then the
    // same for the second colour, then item, named colour, word and, for comparisons only, t.
    d.fills.push_back(container);
    d.fills.push_back(storyCount(a));
    d.fills.push_back(firstLabel);
    d.fills.push_back(storyCount(a));
    d.fills.push_back(container);
    d.fills.push_back(storyCount(b));
    d.fills.push_back(secondLabel);
    d.fills.push_back(storyCount(b));
    d.fills.push_back(item);
    d.fills.push_back(secondNamed ? second : first);
    d.fills.push_back(word);
    if (comparison)
        d.fills.push_back(storyCount(t));
    d.probability = ratio(f, n);
    setSignature(d, a, b, t, 0);
}

// Stories 3 to 8: two kinds, some of each with an attribute.
void drawTwoKinds(int number, MStoryDraw& d)
{
    d.code = number;
    d.storyTemplate = kOverlappingStories[number - 1];
    const bool kittens = number == 8;
    // Kittens use 3 or 4 of each colour, the others 4 to 7; s and u stay from 1 to one less than
    // their kind, so each kind has members with and without the attribute.
    const int a = kittens ? randomInt(3, 4) : randomInt(4, 7);
    const int b = kittens ? randomInt(3, 4) : randomInt(4, 7);
    const int s = randomInt(1, a - 1);
    const int u = randomInt(1, b - 1);
    const int n = a + b;
    const int sentence = oneOfFour();
    // Favourable counts in kEventSentences order: first kind or no attribute is n - u, second kind
    // or no attribute n - s, first kind or attribute a + u, second kind or attribute b + s; a = 5,
    // b = 6, u = 2 gives 9/11 for the first.
    const int favourable[4] = {n - u, n - s, a + u, b + s};
    if (kittens) {
        // Chooses the singular wording when a kitten group has exactly one member.
        auto label = [](int count, const char* one, const char* many) {
            return CString(count == 1 ? one : many);
        };
        d.fills.push_back(storyCount(s));
        d.fills.push_back(label(s, "gray female", "gray females"));
        d.fills.push_back(storyCount(a - s));
        d.fills.push_back(label(a - s, "gray male", "gray males"));
        d.fills.push_back(storyCount(u));
        d.fills.push_back(label(u, "black female", "black females"));
        d.fills.push_back(storyCount(b - u));
        d.fills.push_back(label(b - u, "black male", "black males"));
    } else {
        // The cooler (4) and shirts (6) state the total first.
        if (number == 4 || number == 6)
            d.fills.push_back(storyCount(n));
        d.fills.push_back(storyCount(a));
        d.fills.push_back(storyCount(b));
        // s opens a sentence in these templates, hence the capital.
        d.fills.push_back(capitalizeFirst(storyCount(s)));
        d.fills.push_back(storyCount(u));
    }
    d.tail = kEventSentences[number - 3][sentence];
    d.probability = ratio(favourable[sentence], n);
    setSignature(d, a, b, s, u);
}

} // namespace

int exclusiveScenarioCount(bool exclusive)
{
    return exclusive ? int(std::size(kExclusiveStories)) : int(std::size(kOverlappingStories));
}

MStoryDraw drawExclusiveScenario(bool exclusive, int number)
{
    // Out-of-range story numbers are clamped instead of rejected, so 0 draws story 1.
    number = std::clamp(number, 1, exclusiveScenarioCount(exclusive));
    MStoryDraw d;
    if (exclusive)
        drawExclusive(number, d);
    else if (number == 1)
        drawDie(d);
    else if (number == 2)
        drawNumberedItems(d);
    else
        drawTwoKinds(number, d);
    return d;
}

const char* exclusiveStoryTemplate(int number)
{
    if (number < 1 || number > int(std::size(kExclusiveStories)))
        return "";
    return kExclusiveStories[number - 1];
}

const char* overlappingStoryTemplate(int number)
{
    if (number < 1 || number > int(std::size(kOverlappingStories)))
        return "";
    return kOverlappingStories[number - 1];
}

const char* numberedItemsParityTemplate()
{
    return kNumberedItemsParity;
}

const char* eventSentence(int story, int index)
{
    if (story < 3 || story > 8 || index < 0 || index > 3)
        return "";
    return kEventSentences[story - 3][index];
}

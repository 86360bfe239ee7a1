// "Independent and dependent events, word problems": the stories as data
// (every template, its fills and its probability read back from the words),
// the stored options byte for byte, and the questions over many seeds, each
// answer recomputed from the counts the story states.

#include "probability_support.h"

#include "Common/expression/MExpression.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/probability/IndependenceScenarios.h"
#include "generators/probability/MProbabilityIndependenceWordProblemsTRVGenerator.h"
#include "story_support.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace independence_words_test {

namespace {

using Set = MProbabilityIndependenceWordProblemsTRVGenerator;
using Record = MProbabilityIndependenceWordProblemsTRVOptionsRecord;

// Closed range with both ends included. Every count range a story may state is checked with it.
bool within(double x, double lo, double hi)
{
    return x >= lo && x <= hi;
}
// Sock counts may only be 2, 4 or 6. A drawer of six, six and two passes, and a count of 3 would
// not.
bool isSockCount(double x)
{
    return x == 2 || x == 4 || x == 6;
}

// Each story as the tables give it: its group, its number, how many counts
// it states, its text, and its probability from the stated counts (ok tells
// whether the counts lie in their ranges and the stated totals add up).
struct Row
{
    // dependent selects the dependent table and many selects the table of more than two events.
    // Together they pick one of four groups, whose sizes EveryStoryIsItsTableRow checks.
    bool dependent, many;
    // number is the story's 1-based code within its group. fills is how many %s placeholders the
    // text has, which is also how many counts matchStory reads back.
    int number, fills;
    // Template with %s where the drawn count words go. It must equal the generator's template byte
    // for byte.
    const char* text;
    // Takes the counts in placeholder order and returns the story's probability. It sets ok only
    // when every count is in its range and any stated total equals the sum of its parts.
    std::function<double(const Counts&, bool&)> probability;
};

// Rows run as independent two-event, dependent two-event, independent many-event, then dependent
// many-event. Worked numbers below use the counts of each story's golden draw.
const Row kRows[] = {
    {false, false, 1, 0,
     "You flip a coin twice.  The first flip lands heads-up and the second flip lands tails-up.",
     [](const Counts& v, bool& ok) {
         (void)v;
         // No counts are stated, so there is nothing to range-check.
         ok = true;
         // One named outcome of two fair flips: 1/2 × 1/2 = 1/4.
         return 1.0 / 4.0;
     }},
    {false, false, 2, 0,
     "You flip a coin twice.  The first flip lands tails-up and the second flip lands heads-up.",
     [](const Counts& v, bool& ok) {
         (void)v;
         ok = true;
         // Tails then heads is again one outcome of four equally likely ones.
         return 1.0 / 4.0;
     }},
    {false, false, 3, 0,
     "You flip a coin twice.  The first flip lands heads-up and the second flip also lands "
     "heads-up.",
     [](const Counts& v, bool& ok) {
         (void)v;
         ok = true;
         // Heads twice has the same 1/4 as any other ordered pair of flips.
         return 1.0 / 4.0;
     }},
    {false, false, 4, 0,
     "You flip a coin twice.  The first flip lands tails-up and the second flip also lands "
     "tails-up.",
     [](const Counts& v, bool& ok) {
         (void)v;
         ok = true;
         // Tails twice: 1/2 × 1/2 = 1/4.
         return 1.0 / 4.0;
     }},
    {false, false, 5, 0,
     "You flip a coin and then roll a fair six-sided die.  The coin lands heads-up and the die "
     "shows an even number.",
     [](const Counts& v, bool& ok) {
         (void)v;
         ok = true;
         // Heads has 1/2 and an even face has 3/6, so the product is 1/4.
         return 1.0 / 4.0;
     }},
    {false, false, 6, 0,
     "You flip a coin and then roll a fair six-sided die.  The coin lands tails-up and the die "
     "shows an odd number.",
     [](const Counts& v, bool& ok) {
         (void)v;
         ok = true;
         // Tails at 1/2 times an odd face at 3/6 gives 1/4.
         return 1.0 / 4.0;
     }},
    {false, false, 7, 1,
     "You flip a coin and then roll a fair six-sided die.  The coin lands heads-up and the die "
     "shows a %s.",
     [](const Counts& v, bool& ok) {
         // The single fill is the die face. It is only range-checked, because any one face has
         // 1/6.
         const double k = v[0];
         const double t = k;
         (void)v;
         (void)t;
         ok = within(k, 1, 6);
         // 1/2 × 1/6 = 1/12 whichever face the story names.
         return 1.0 / 12.0;
     }},
    {false, false, 8, 2,
     "You roll a fair six-sided die twice.  The first roll shows a %s and the second roll shows a "
     "%s.",
     [](const Counts& v, bool& ok) {
         const double k1 = v[0];
         const double k2 = v[1];
         const double t = k1 + k2;
         (void)v;
         (void)t;
         // Both faces must be 1 to 6. The probability is 1/6 × 1/6 = 1/36 whatever faces are
         // named.
         ok = within(k1, 1, 6) && within(k2, 1, 6);
         return 1.0 / 36.0;
     }},
    {false, false, 9, 3,
     "A spinner has an equal chance of landing on each of its %s numbered regions.  You spin "
     "twice.  The first spin lands in region %s and the second spin lands in region %s.",
     [](const Counts& v, bool& ok) {
         const double n = v[0];
         const double k1 = v[1];
         const double k2 = v[2];
         const double t = n + k1 + k2;
         (void)v;
         (void)t;
         // The region count n must be 4 to 8, and both named regions must lie in 1..n of that same
         // n.
         ok = within(n, 4, 8) && within(k1, 1, n) && within(k2, 1, n);
         // Evaluates left to right as (1/n)/n = 1/n². With six regions, as in the golden draw,
         // that is 1/36.
         return 1.0 / n * 1.0 / n;
     }},
    {false, false, 10, 2,
     "A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then "
     "return it to the bag before picking another marble.  The first marble is red and the second "
     "marble is blue.",
     [](const Counts& v, bool& ok) {
         const double r = v[0];
         const double b = v[1];
         const double t = r + b;
         (void)v;
         (void)t;
         // Both colour counts must be 3 to 8. The total t is their sum, not a stated number.
         ok = within(r, 3, 8) && within(b, 3, 8);
         // With replacement the bag is the same for each pick. Four red and five blue give 4/9 ×
         // 5/9 = 20/81.
         return r / t * b / t;
     }},
    {false, false, 11, 2,
     "A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then "
     "return it to the bag before picking another marble.  Both the first and second marbles are "
     "red.",
     [](const Counts& v, bool& ok) {
         const double r = v[0];
         const double b = v[1];
         const double t = r + b;
         (void)v;
         (void)t;
         ok = within(r, 3, 8) && within(b, 3, 8);
         // Red twice with replacement: six red and three blue give (6/9)² = 4/9.
         return r / t * r / t;
     }},
    {false, false, 12, 4,
     "A bag contains %s red marbles and %s blue marbles.  Another bag contains %s green marbles "
     "and %s yellow marbles.  You randomly pick one marble from each bag.  One marble is blue and "
     "one marble is yellow.",
     [](const Counts& v, bool& ok) {
         const double r = v[0];
         const double b = v[1];
         const double g = v[2];
         const double y = v[3];
         const double t = r + b + g + y;
         (void)v;
         (void)t;
         // All four colour counts, across both bags, must lie in 3 to 8.
         ok = within(r, 3, 8) && within(b, 3, 8) && within(g, 3, 8) && within(y, 3, 8);
         // Each colour is divided by its own bag's total. Six red, four blue and four green, eight
         // yellow give 4/10 × 8/12 = 4/15.
         return b / (r + b) * y / (g + y);
     }},
    {false, false, 13, 2,
     "A basket contains %s apples and %s peaches.  You randomly select a piece of fruit and then "
     "return it to the basket.  Then you randomly select another piece of fruit.  Both pieces of "
     "fruit are apples.",
     [](const Counts& v, bool& ok) {
         const double a = v[0];
         const double p = v[1];
         const double t = a + p;
         (void)v;
         (void)t;
         // Fruit counts range 4 to 8, a narrower range than the marble stories.
         ok = within(a, 4, 8) && within(p, 4, 8);
         // Four apples and seven peaches give (4/11)² = 16/121.
         return a / t * a / t;
     }},
    {false, false, 14, 2,
     "A basket contains %s apples and %s peaches.  You randomly select a piece of fruit and then "
     "return it to the basket.  Then you randomly select another piece of fruit.  The first piece "
     "of fruit is an apple and the second piece is a peach.",
     [](const Counts& v, bool& ok) {
         const double a = v[0];
         const double p = v[1];
         const double t = a + p;
         (void)v;
         (void)t;
         ok = within(a, 4, 8) && within(p, 4, 8);
         // Four apples and six peaches: 4/10 × 6/10 = 6/25.
         return a / t * p / t;
     }},
    {false, false, 15, 2,
     "There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your "
     "pocket and then return it to your pocket.  Then you randomly pick another coin.  Both times "
     "the coin is a nickel.",
     [](const Counts& v, bool& ok) {
         const double n = v[0];
         const double d = v[1];
         const double t = n + d;
         (void)v;
         (void)t;
         ok = within(n, 4, 8) && within(d, 4, 8);
         // Seven nickels and seven dimes give (7/14)² = 1/4.
         return n / t * n / t;
     }},
    {false, false, 16, 2,
     "There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your "
     "pocket and then return it to your pocket.  Then you randomly pick another coin.  The first "
     "coin is a nickel and the second coin is a dime.",
     [](const Counts& v, bool& ok) {
         const double n = v[0];
         const double d = v[1];
         const double t = n + d;
         (void)v;
         (void)t;
         ok = within(n, 4, 8) && within(d, 4, 8);
         // Eight nickels and five dimes: 8/13 × 5/13 = 40/169.
         return n / t * d / t;
     }},
    {false, false, 17, 0,
     "You select a card from a standard shuffled deck of 52 cards.  You return the card, shuffle, "
     "and then select another card.  Both times the card is a diamond.  (Note that 13 of the 52 "
     "cards are diamonds.)",
     [](const Counts& v, bool& ok) {
         (void)v;
         ok = true;
         // (13/52)² = 1/16, the value WorkedExamples expects for this story.
         return 13.0 / 52.0 * 13.0 / 52.0;
     }},
    {false, false, 18, 4,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  You randomly grab a bottle.  Then you return the bottle to the "
     "cooler, mix up the bottles, and randomly select another bottle.  Both times you get a "
     "lemon-lime drink.",
     [](const Counts& v, bool& ok) {
         // Counts are read from index 1 because the first fill states the total number of bottles.
         const double l = v[1];
         const double o = v[2];
         const double f = v[3];
         const double t = l + o + f;
         (void)v;
         (void)t;
         // Each flavour must be 3 to 5, and the stated total v[0] must equal their sum. Fifteen
         // with five of each passes.
         ok = within(l, 3, 5) && within(o, 3, 5) && within(f, 3, 5) && v[0] == t;
         // Lemon-lime twice with replacement: (5/15)² = 1/9.
         return l / t * l / t;
     }},
    {false, false, 19, 4,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  You randomly grab a bottle.  Then you return the bottle to the "
     "cooler, mix up the bottles, and randomly select another bottle.  The first time, you get a "
     "lemon-lime drink.  The second time, you get a fruit-punch.",
     [](const Counts& v, bool& ok) {
         const double l = v[1];
         const double o = v[2];
         const double f = v[3];
         const double t = l + o + f;
         (void)v;
         (void)t;
         // Thirteen bottles must equal 5 + 3 + 5 for the draw to be accepted.
         ok = within(l, 3, 5) && within(o, 3, 5) && within(f, 3, 5) && v[0] == t;
         // Lemon-lime then fruit-punch: 5/13 × 5/13 = 25/169.
         return l / t * f / t;
     }},
    {true, false, 1, 0,
     "You select two cards from a standard shuffled deck of 52 cards.  Both selected cards are "
     "diamonds.  (Note that 13 of the 52 cards are diamonds.)",
     [](const Counts& v, bool& ok) {
         (void)v;
         ok = true;
         // Without replacement the second diamond comes from 12 of 51 cards: 13/52 × 12/51 = 1/17.
         return 13.0 / 52.0 * 12.0 / 51.0;
     }},
    {true, false, 2, 2,
     "A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then pick "
     "a second marble without returning the marbles to the bag.  The first marble is red and the "
     "second marble is blue.",
     [](const Counts& v, bool& ok) {
         const double r = v[0];
         const double b = v[1];
         const double t = r + b;
         (void)v;
         (void)t;
         ok = within(r, 3, 8) && within(b, 3, 8);
         // The second pick comes from one fewer marble. Five red and eight blue give 5/13 × 8/12 =
         // 10/39, and the worked case of 3 and 3 gives 3/6 × 3/5 = 3/10.
         return r / t * b / (t - 1.0);
     }},
    {true, false, 3, 2,
     "A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then pick "
     "a second marble without returning the marbles to the bag.  Both marbles are red.",
     [](const Counts& v, bool& ok) {
         const double r = v[0];
         const double b = v[1];
         const double t = r + b;
         (void)v;
         (void)t;
         ok = within(r, 3, 8) && within(b, 3, 8);
         // Both red removes one red and one marble: 8/14 × 7/13 = 4/13.
         return r / t * (r - 1.0) / (t - 1.0);
     }},
    {true, false, 4, 2,
     "There are %s boys and %s girls in a class.  The teacher randomly selects one student to "
     "answer a question.  Later, the teacher randomly selects a different student to answer "
     "another question.  The first student is a boy and the second student is a girl.",
     [](const Counts& v, bool& ok) {
         const double m = v[0];
         const double g = v[1];
         const double t = m + g;
         (void)v;
         (void)t;
         ok = within(m, 4, 8) && within(g, 4, 8);
         // Six boys and five girls: 6/11 × 5/10 = 3/11.
         return m / t * g / (t - 1.0);
     }},
    {true, false, 5, 3,
     "There are %s shirts in your closet, %s blue and %s green.  You randomly select one to wear "
     "on Monday and then a different one on Tuesday.  You wear blue shirts both days.",
     [](const Counts& v, bool& ok) {
         // Blue and green are read from index 1, because v[0] is the stated number of shirts.
         const double b = v[1];
         const double g = v[2];
         const double t = b + g;
         (void)v;
         (void)t;
         // The stated shirt total must equal blue plus green, for example ten = 4 + 6.
         ok = within(b, 4, 8) && within(g, 4, 8) && v[0] == t;
         // Blue twice: 4/10 × 3/9 = 2/15.
         return b / t * (b - 1.0) / (t - 1.0);
     }},
    {true, false, 6, 3,
     "There are %s shirts in your closet, %s blue and %s green.  You randomly select one to wear "
     "on Monday and then a different one on Tuesday.  You wear a blue shirt on Monday and a green "
     "shirt on Tuesday.",
     [](const Counts& v, bool& ok) {
         const double b = v[1];
         const double g = v[2];
         const double t = b + g;
         (void)v;
         (void)t;
         ok = within(b, 4, 8) && within(g, 4, 8) && v[0] == t;
         // Nine shirts, five blue and four green: 5/9 × 4/8 = 5/18.
         return b / t * g / (t - 1.0);
     }},
    {true, false, 7, 2,
     "A basket contains %s apples and %s peaches.  You randomly select one piece of fruit and eat "
     "it.  Then you randomly select another piece of fruit.  The first piece of fruit is an apple "
     "and the second piece is a peach.",
     [](const Counts& v, bool& ok) {
         const double a = v[0];
         const double p = v[1];
         const double t = a + p;
         (void)v;
         (void)t;
         ok = within(a, 4, 8) && within(p, 4, 8);
         // Eight apples and five peaches: 8/13 × 5/12 = 10/39.
         return a / t * p / (t - 1.0);
     }},
    {true, false, 8, 2,
     "A basket contains %s apples and %s peaches.  You randomly select one piece of fruit and eat "
     "it.  Then you randomly select another piece of fruit.  Both pieces of fruit are apples.",
     [](const Counts& v, bool& ok) {
         const double a = v[0];
         const double p = v[1];
         const double t = a + p;
         (void)v;
         (void)t;
         ok = within(a, 4, 8) && within(p, 4, 8);
         // Eight and eight: 8/16 × 7/15 = 7/30.
         return a / t * (a - 1.0) / (t - 1.0);
     }},
    {true, false, 9, 2,
     "There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your "
     "pocket and place it on a counter.  Then you randomly pick another coin.  The first coin is a "
     "nickel and the second coin is a dime.",
     [](const Counts& v, bool& ok) {
         const double n = v[0];
         const double d = v[1];
         const double t = n + d;
         (void)v;
         (void)t;
         ok = within(n, 4, 8) && within(d, 4, 8);
         // Six nickels and four dimes: 6/10 × 4/9 = 4/15.
         return n / t * d / (t - 1.0);
     }},
    {true, false, 10, 2,
     "There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your "
     "pocket and place it on a counter.  Then you randomly pick another coin.  Both coins are "
     "nickels.",
     [](const Counts& v, bool& ok) {
         const double n = v[0];
         const double d = v[1];
         const double t = n + d;
         (void)v;
         (void)t;
         ok = within(n, 4, 8) && within(d, 4, 8);
         // Seven nickels and eight dimes, nickel twice: 7/15 × 6/14 = 1/5.
         return n / t * (n - 1.0) / (t - 1.0);
     }},
    {true, false, 11, 2,
     "A box of chocolates contains %s milk chocolates and %s dark chocolates.  You randomly pick a "
     "chocolate and eat it.  Then you randomly pick another piece.  The first piece is milk "
     "chocolate and the second piece is dark chocolate.",
     [](const Counts& v, bool& ok) {
         const double m = v[0];
         const double k = v[1];
         const double t = m + k;
         (void)v;
         (void)t;
         ok = within(m, 4, 8) && within(k, 4, 8);
         // Five milk and eight dark: 5/13 × 8/12 = 10/39.
         return m / t * k / (t - 1.0);
     }},
    {true, false, 12, 2,
     "A box of chocolates contains %s milk chocolates and %s dark chocolates.  You randomly pick a "
     "chocolate and eat it.  Then you randomly pick another piece.  Both pieces are milk "
     "chocolate.",
     [](const Counts& v, bool& ok) {
         const double m = v[0];
         const double k = v[1];
         const double t = m + k;
         (void)v;
         (void)t;
         ok = within(m, 4, 8) && within(k, 4, 8);
         // Five milk and seven dark, milk twice: 5/12 × 4/11 = 5/33.
         return m / t * (m - 1.0) / (t - 1.0);
     }},
    {true, false, 13, 3,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored and %s orange flavored. "
     " You randomly grab a bottle and give it to your friend.  Then, you randomly grab a bottle "
     "for yourself.  Your friend gets a lemon-lime and you get an orange.",
     [](const Counts& v, bool& ok) {
         const double l = v[1];
         const double o = v[2];
         const double t = l + o;
         (void)v;
         (void)t;
         // Eleven bottles must equal 4 lemon-lime plus 7 orange.
         ok = within(l, 4, 8) && within(o, 4, 8) && v[0] == t;
         // 4/11 × 7/10 = 14/55.
         return l / t * o / (t - 1.0);
     }},
    {true, false, 14, 3,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored and %s orange flavored. "
     " You randomly grab a bottle and give it to your friend.  Then, you randomly grab a bottle "
     "for yourself.  You and your friend both get lemon-lime.",
     [](const Counts& v, bool& ok) {
         const double l = v[1];
         const double o = v[2];
         const double t = l + o;
         (void)v;
         (void)t;
         ok = within(l, 4, 8) && within(o, 4, 8) && v[0] == t;
         // Ten bottles = 4 + 6, lemon-lime twice: 4/10 × 3/9 = 2/15.
         return l / t * (l - 1.0) / (t - 1.0);
     }},
    {true, false, 15, 3,
     "Your sock drawer has %s white socks, %s brown socks, and %s black socks.  You randomly pick "
     "two socks and get a matching pair of black socks.",
     [](const Counts& v, bool& ok) {
         const double w = v[0];
         const double r = v[1];
         const double k = v[2];
         const double t = w + r + k;
         (void)v;
         (void)t;
         // Each colour count must be 2, 4 or 6, so there are always at least two black socks.
         ok = isSockCount(w) && isSockCount(r) && isSockCount(k);
         // Six white, six brown and two black: 2/14 × 1/13 = 1/91.
         return k / t * (k - 1.0) / (t - 1.0);
     }},
    {true, false, 16, 3,
     "Your sock drawer has %s white socks, %s brown socks, and %s black socks.  You randomly pick "
     "a sock and put it on your left foot and then pick another sock and put it on your right "
     "foot.  You leave the house with a white sock on your left foot and a brown sock on your "
     "right foot.",
     [](const Counts& v, bool& ok) {
         const double w = v[0];
         const double r = v[1];
         const double k = v[2];
         const double t = w + r + k;
         (void)v;
         (void)t;
         ok = isSockCount(w) && isSockCount(r) && isSockCount(k);
         // Two white, six brown and six black: 2/14 × 6/13 = 6/91. The black count enters only
         // through t.
         return w / t * r / (t - 1.0);
     }},
    {false, true, 1, 1, "You flip a coin %s times.  The coin lands heads-up every time.",
     [](const Counts& v, bool& ok) {
         const double n = v[0];
         const double t = n;
         (void)v;
         (void)t;
         // Three to eight flips.
         ok = within(n, 3, 8);
         // Five flips give 1/2⁵ = 1/32, and three give the 1/8 of WorkedExamples.
         return 1.0 / std::pow(2.0, n);
     }},
    {false, true, 2, 3,
     "You flip a coin %s times.  The coin lands heads-up the first %s times and then lands "
     "tails-up the remaining %s times.",
     [](const Counts& v, bool& ok) {
         const double h = v[1];
         const double s = v[2];
         const double t = h + s;
         (void)v;
         (void)t;
         // The first fill is the total number of flips and must equal the heads run plus the tails
         // run, each 2 or 3. Five = 2 + 3 passes.
         ok = within(h, 2, 3) && within(s, 2, 3) && v[0] == h + s;
         // Every flip's outcome is fixed, so five flips give 1/32.
         return 1.0 / std::pow(2.0, (h + s));
     }},
    {false, true, 3, 1,
     "You roll a fair six-sided die %s times.  The die shows an even number every time.",
     [](const Counts& v, bool& ok) {
         const double n = v[0];
         const double t = n;
         (void)v;
         (void)t;
         ok = within(n, 3, 8);
         // An even face has 1/2 per roll, so eight rolls give 1/256.
         return 1.0 / std::pow(2.0, n);
     }},
    {false, true, 4, 3,
     "You roll a fair six-sided die %s times.  The die shows an even number the first %s time and "
     "an odd number the remaining %s times.",
     [](const Counts& v, bool& ok) {
         const double e = v[1];
         const double o = v[2];
         const double t = e + o;
         (void)v;
         (void)t;
         // The total of five rolls must equal the 3 even plus 2 odd that the story states.
         ok = within(e, 2, 3) && within(o, 2, 3) && v[0] == e + o;
         // 1/2 per roll over five rolls: 1/32.
         return 1.0 / std::pow(2.0, (e + o));
     }},
    {false, true, 5, 3,
     "A spinner has an equal chance of landing on each of its %s numbered regions.  You spin %s "
     "times.  Each spins lands in region %s.",
     [](const Counts& v, bool& ok) {
         const double n = v[0];
         const double s = v[1];
         const double k = v[2];
         const double t = n + s + k;
         (void)v;
         (void)t;
         // n is 3 or 4 regions, s is 3 to 5 spins, and the named region must lie in 1..n.
         ok = within(n, 3, 4) && within(s, 3, 5) && within(k, 1, n);
         // Only n and the spin count enter. Four regions and three spins give (1/4)³ = 1/64, and
         // three and three give the worked 1/27.
         return std::pow((1.0 / n), s);
     }},
    {false, true, 6, 3,
     "A spinner has an equal chance of landing on each of its %s numbered regions.  You spin %s "
     "times.  The first spin lands in region one and the remaining spins lands in region %s.",
     [](const Counts& v, bool& ok) {
         const double n = v[0];
         const double s = v[1];
         const double k = v[2];
         const double t = n + s + k;
         (void)v;
         (void)t;
         // The named region ranges over 2..n, while the words fix the first spin at region one.
         ok = within(n, 3, 4) && within(s, 3, 5) && within(k, 2, n);
         // Three regions and three spins: (1/3)³ = 1/27.
         return std::pow((1.0 / n), s);
     }},
    {false, true, 7, 2,
     "You flip a coin %s times and then roll a fair six-sided die %s times.  The coin lands "
     "heads-up every time and the die shows an even number every time.",
     [](const Counts& v, bool& ok) {
         const double c = v[0];
         const double d = v[1];
         const double t = c + d;
         (void)v;
         (void)t;
         // Flips and rolls are each 3 to 5.
         ok = within(c, 3, 5) && within(d, 3, 5);
         // Each heads and each even face is 1/2, so four flips and five rolls give (1/2)⁹ = 1/512.
         return std::pow((1.0 / 2.0), (c + d));
     }},
    {false, true, 8, 2,
     "You flip a coin %s times and then roll a fair six-sided die %s times.  The coin lands "
     "tails-up every time and the die shows an odd number every time.",
     [](const Counts& v, bool& ok) {
         const double c = v[0];
         const double d = v[1];
         const double t = c + d;
         (void)v;
         (void)t;
         ok = within(c, 3, 5) && within(d, 3, 5);
         // Tails and odd are also 1/2 each, so the same counts give 1/512.
         return std::pow((1.0 / 2.0), (c + d));
     }},
    {false, true, 9, 2,
     "You flip a coin %s times and then roll a fair six-sided die once.  The coin lands heads-up "
     "every time and the die shows a %s.",
     [](const Counts& v, bool& ok) {
         const double c = v[0];
         const double k = v[1];
         const double t = c + k;
         (void)v;
         (void)t;
         // Three to five flips, and a die face from 1 to 6.
         ok = within(c, 3, 5) && within(k, 1, 6);
         // Any named face has 1/6. Three flips give 1/6 × 1/8 = 1/48, the worked value.
         return 1.0 / 6.0 * std::pow((1.0 / 2.0), c);
     }},
    {false, true, 10, 2,
     "You flip a coin %s times and then roll a fair six-sided die once.  The coin lands tails-up "
     "every time and the die shows a %s.",
     [](const Counts& v, bool& ok) {
         const double c = v[0];
         const double k = v[1];
         const double t = c + k;
         (void)v;
         (void)t;
         ok = within(c, 3, 5) && within(k, 1, 6);
         // Four flips and a three: 1/6 × 1/16 = 1/96.
         return 1.0 / 6.0 * std::pow((1.0 / 2.0), c);
     }},
    {false, true, 11, 3,
     "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  Three times, you "
     "randomly pick a marble, return it to the bag, and then mix the marbles.  The first marble is "
     "red, the second marble is blue, and the third marble is yellow.",
     [](const Counts& v, bool& ok) {
         const double r = v[0];
         const double b = v[1];
         const double y = v[2];
         const double t = r + b + y;
         (void)v;
         (void)t;
         // Each colour is 3 to 5.
         ok = within(r, 3, 5) && within(b, 3, 5) && within(y, 3, 5);
         // With replacement every pick is over the same t. Three red, three blue and four yellow
         // give 3/10 × 3/10 × 4/10 = 9/250.
         return r / t * b / t * y / t;
     }},
    {false, true, 12, 2,
     "A basket contains %s apples and %s peaches.  Three times, you randomly select a piece of "
     "fruit, return it to the basket, and then mix the fruit.  All three times, the fruit is an "
     "apple.",
     [](const Counts& v, bool& ok) {
         const double a = v[0];
         const double p = v[1];
         const double t = a + p;
         (void)v;
         (void)t;
         // Fruit counts range only 4 to 6 in the three-pick stories.
         ok = within(a, 4, 6) && within(p, 4, 6);
         // Four apples and five peaches, apple three times: (4/9)³ = 64/729.
         return a / t * a / t * a / t;
     }},
    {false, true, 13, 2,
     "A basket contains %s apples and %s peaches.  Three times, you randomly select a piece of "
     "fruit, return it to the basket, and then mix the fruit.  The first time, you get an apple.  "
     "Then second and third times, you get peaches.",
     [](const Counts& v, bool& ok) {
         const double a = v[0];
         const double p = v[1];
         const double t = a + p;
         (void)v;
         (void)t;
         ok = within(a, 4, 6) && within(p, 4, 6);
         // Apple, then peach twice: 4/10 × 6/10 × 6/10 = 18/125.
         return a / t * p / t * p / t;
     }},
    {false, true, 14, 2,
     "There are %s nickels and %s dimes in your pocket.  Three times, you randomly pick a coin out "
     "of your pocket, return it to your pocket, and then mix-up the change in your pocket.  All "
     "three times, the coin is a nickel.",
     [](const Counts& v, bool& ok) {
         const double n = v[0];
         const double d = v[1];
         const double t = n + d;
         (void)v;
         (void)t;
         ok = within(n, 4, 8) && within(d, 4, 8);
         // Four nickels and six dimes, nickel three times: (4/10)³ = 8/125.
         return n / t * n / t * n / t;
     }},
    {false, true, 15, 2,
     "There are %s nickels and %s dimes in your pocket.  Three times, you randomly pick a coin out "
     "of your pocket, return it to your pocket, and then mix-up the change in your pocket.  The "
     "first time, the coin is a nickel.  The second time, it's a dime.  The third time, it's a "
     "nickel.",
     [](const Counts& v, bool& ok) {
         const double n = v[0];
         const double d = v[1];
         const double t = n + d;
         (void)v;
         (void)t;
         ok = within(n, 4, 8) && within(d, 4, 8);
         // Nickel, dime, nickel with seven of each: (7/14)³ = 1/8.
         return n / t * d / t * n / t;
     }},
    {false, true, 16, 4,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  Three times, you randomly grab a bottle, return the bottle to "
     "the cooler, and then mix up the bottles.  All three times you get a lemon-lime drink.",
     [](const Counts& v, bool& ok) {
         const double l = v[1];
         const double o = v[2];
         const double f = v[3];
         const double t = l + o + f;
         (void)v;
         (void)t;
         // Thirteen bottles must equal 3 + 5 + 5.
         ok = within(l, 3, 5) && within(o, 3, 5) && within(f, 3, 5) && v[0] == t;
         // Lemon-lime three times: (3/13)³ = 27/2197.
         return l / t * l / t * l / t;
     }},
    {false, true, 17, 4,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  Three times, you randomly grab a bottle, return the bottle to "
     "the cooler, and then mix up the bottles.  The first time, you get a lemon-lime drink.  The "
     "second and third times, you get fruit-punch.",
     [](const Counts& v, bool& ok) {
         const double l = v[1];
         const double o = v[2];
         const double f = v[3];
         const double t = l + o + f;
         (void)v;
         (void)t;
         ok = within(l, 3, 5) && within(o, 3, 5) && within(f, 3, 5) && v[0] == t;
         // Fourteen = 5 + 4 + 5. Lemon-lime then fruit-punch twice: 5/14 × 5/14 × 5/14 = 125/2744.
         return l / t * f / t * f / t;
     }},
    {true, true, 1, 3,
     "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  You randomly pick "
     "three marbles without replacement.  The first marble is red, the second marble is blue, and "
     "the third marble is yellow.",
     [](const Counts& v, bool& ok) {
         const double r = v[0];
         const double b = v[1];
         const double y = v[2];
         const double t = r + b + y;
         (void)v;
         (void)t;
         ok = within(r, 3, 5) && within(b, 3, 5) && within(y, 3, 5);
         // Each pick removes one item from the bag. Five red, four blue and three yellow give 5/12
         // × 4/11 × 3/10 = 1/22.
         return r / t * b / (t - 1.0) * y / (t - 2.0);
     }},
    {true, true, 2, 3,
     "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  You randomly pick "
     "three marbles without replacement.  The first marble is red, the second marble is blue, and "
     "the third marble is red.",
     [](const Counts& v, bool& ok) {
         const double r = v[0];
         const double b = v[1];
         const double y = v[2];
         const double t = r + b + y;
         (void)v;
         (void)t;
         ok = within(r, 3, 5) && within(b, 3, 5) && within(y, 3, 5);
         // The second red comes from r − 1 of t − 2. Five red, five blue and three yellow give
         // 5/13 × 5/12 × 4/11 = 25/429.
         return r / t * b / (t - 1.0) * (r - 1.0) / (t - 2.0);
     }},
    {true, true, 3, 2,
     "There are %s boys and %s girls in a class.  The teacher randomly selects three different "
     "students to answer questions.  The first student is a boy, the second student is a girl, and "
     "the third student is also a girl.",
     [](const Counts& v, bool& ok) {
         const double m = v[0];
         const double g = v[1];
         const double t = m + g;
         (void)v;
         (void)t;
         ok = within(m, 4, 8) && within(g, 4, 8);
         // Six boys and six girls, boy then two girls: 6/12 × 6/11 × 5/10 = 3/22.
         return m / t * g / (t - 1.0) * (g - 1.0) / (t - 2.0);
     }},
    {true, true, 4, 2,
     "There are %s boys and %s girls in a class.  The teacher randomly selects three different "
     "students to answer questions.  The first student is a girl, the second student is a boy, and "
     "the third student is a girl.",
     [](const Counts& v, bool& ok) {
         const double m = v[0];
         const double g = v[1];
         const double t = m + g;
         (void)v;
         (void)t;
         ok = within(m, 4, 8) && within(g, 4, 8);
         // A girl is chosen first, so the numerator order is g, m, g − 1. Six boys and five girls
         // give 5/11 × 6/10 × 4/9 = 4/33.
         return g / t * m / (t - 1.0) * (g - 1.0) / (t - 2.0);
     }},
    {true, true, 5, 4,
     "There are %s shirts in your closet, %s blue, %s green, and %s red.  You randomly select a "
     "different shirt each day.  You wear a blue shirt on Monday, a green shirt on Tuesday, and a "
     "red shirt on Wednesday.",
     [](const Counts& v, bool& ok) {
         const double b = v[1];
         const double g = v[2];
         const double r = v[3];
         const double t = b + g + r;
         (void)v;
         (void)t;
         // The stated shirt total must equal the three colours, for example twelve = 4 + 3 + 5.
         ok = within(b, 3, 5) && within(g, 3, 5) && within(r, 3, 5) && v[0] == t;
         // Blue, green, red: 4/12 × 3/11 × 5/10 = 1/22.
         return b / t * g / (t - 1.0) * r / (t - 2.0);
     }},
    {true, true, 6, 4,
     "There are %s shirts in your closet, %s blue, %s green, and %s red.  You randomly select a "
     "different shirt each day.  You wear a blue shirt on Monday, Tuesday, and Wednesday.",
     [](const Counts& v, bool& ok) {
         const double b = v[1];
         const double g = v[2];
         const double r = v[3];
         const double t = b + g + r;
         (void)v;
         (void)t;
         ok = within(b, 3, 5) && within(g, 3, 5) && within(r, 3, 5) && v[0] == t;
         // Thirteen shirts with five blue give 5/13 × 4/12 × 3/11 = 5/143. The worked case of nine
         // with three blue gives 3/9 × 2/8 × 1/7 = 1/84.
         return b / t * (b - 1.0) / (t - 1.0) * (b - 2.0) / (t - 2.0);
     }},
    {true, true, 7, 3,
     "A basket contains %s apples, %s peaches, and %s pears.  You randomly select and eat three "
     "pieces of fruit.  The first piece of fruit is an apple, the second piece is a peach, and the "
     "third is a pear.",
     [](const Counts& v, bool& ok) {
         const double a = v[0];
         const double p = v[1];
         const double q = v[2];
         const double t = a + p + q;
         (void)v;
         (void)t;
         ok = within(a, 3, 5) && within(p, 3, 5) && within(q, 3, 5);
         // Four apples, five peaches and five pears: 4/14 × 5/13 × 5/12 = 25/546.
         return a / t * p / (t - 1.0) * q / (t - 2.0);
     }},
    {true, true, 8, 3,
     "A basket contains %s apples, %s peaches, and %s pears.  You randomly select and eat three "
     "pieces of fruit.  The first piece of fruit is an apple and the next two pieces are peaches.",
     [](const Counts& v, bool& ok) {
         const double a = v[0];
         const double p = v[1];
         const double q = v[2];
         const double t = a + p + q;
         (void)v;
         (void)t;
         ok = within(a, 3, 5) && within(p, 3, 5) && within(q, 3, 5);
         // Apple then two peaches: 4/14 × 5/13 × 4/12 = 10/273.
         return a / t * p / (t - 1.0) * (p - 1.0) / (t - 2.0);
     }},
    {true, true, 9, 3,
     "There are %s nickels, %s dimes, and %s quarters in your pocket.  You randomly pick three "
     "coins and place them on a counter.  The first coin is a nickel, the second is a dime, and "
     "the third is a quarter.",
     [](const Counts& v, bool& ok) {
         const double n = v[0];
         const double d = v[1];
         const double q = v[2];
         const double t = n + d + q;
         (void)v;
         (void)t;
         ok = within(n, 3, 5) && within(d, 3, 5) && within(q, 3, 5);
         // Three nickels, four dimes and four quarters: 3/11 × 4/10 × 4/9 = 8/165.
         return n / t * d / (t - 1.0) * q / (t - 2.0);
     }},
    {true, true, 10, 3,
     "There are %s nickels, %s dimes, and %s quarters in your pocket.  You randomly pick three "
     "coins and place them on a counter.  The first two coins are a dimes, and the third is a "
     "quarter.",
     [](const Counts& v, bool& ok) {
         const double n = v[0];
         const double d = v[1];
         const double q = v[2];
         const double t = n + d + q;
         (void)v;
         (void)t;
         ok = within(n, 3, 5) && within(d, 3, 5) && within(q, 3, 5);
         // Two dimes then a quarter, so nickels enter only through t. Four, five and four give
         // 5/13 × 4/12 × 4/11 = 20/429.
         return d / t * (d - 1.0) / (t - 1.0) * q / (t - 2.0);
     }},
    {true, true, 11, 3,
     "A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white "
     "chocolates.  You randomly select and eat three chocolates.  The first piece is milk "
     "chocolate, the second is dark chocolate, and the third is white chocolate.",
     [](const Counts& v, bool& ok) {
         const double m = v[0];
         const double k = v[1];
         const double w = v[2];
         const double t = m + k + w;
         (void)v;
         (void)t;
         ok = within(m, 3, 5) && within(k, 3, 5) && within(w, 3, 5);
         // Three milk, three dark and four white: 3/10 × 3/9 × 4/8 = 1/20.
         return m / t * k / (t - 1.0) * w / (t - 2.0);
     }},
    {true, true, 12, 3,
     "A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white "
     "chocolates.  You randomly select and eat three chocolates.  The first piece is milk "
     "chocolate, the second is white chocolate, and the third is milk chocolate.",
     [](const Counts& v, bool& ok) {
         const double m = v[0];
         const double k = v[1];
         const double w = v[2];
         const double t = m + k + w;
         (void)v;
         (void)t;
         ok = within(m, 3, 5) && within(k, 3, 5) && within(w, 3, 5);
         // Milk, white, milk: 3/11 × 4/10 × 2/9 = 4/165.
         return m / t * w / (t - 1.0) * (m - 1.0) / (t - 2.0);
     }},
    {true, true, 13, 4,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  You randomly grab a bottle for your coach, a bottle for your "
     "friend, and a bottle for yourself.  Your coach gets a lemon-lime, your friend gets an "
     "orange, and you get a fruit-punch.",
     [](const Counts& v, bool& ok) {
         const double l = v[1];
         const double o = v[2];
         const double f = v[3];
         const double t = l + o + f;
         (void)v;
         (void)t;
         // Eleven bottles must equal 3 + 5 + 3.
         ok = within(l, 3, 5) && within(o, 3, 5) && within(f, 3, 5) && v[0] == t;
         // 3/11 × 5/10 × 3/9 = 1/22.
         return l / t * o / (t - 1.0) * f / (t - 2.0);
     }},
    {true, true, 14, 4,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  You randomly grab a bottle for your coach, a bottle for your "
     "friend, and a bottle for yourself.  Your coach and your friend get orange.  You get a "
     "fruit-punch.",
     [](const Counts& v, bool& ok) {
         const double l = v[1];
         const double o = v[2];
         const double f = v[3];
         const double t = l + o + f;
         (void)v;
         (void)t;
         ok = within(l, 3, 5) && within(o, 3, 5) && within(f, 3, 5) && v[0] == t;
         // Orange twice then fruit-punch, with three of each: 3/9 × 2/8 × 3/7 = 1/28.
         return o / t * (o - 1.0) / (t - 1.0) * f / (t - 2.0);
     }},
};

// Finds the table row whose template matches a question's text and writes that row's counts into
// counts. It returns nullptr when no row matches, and fails the test when two rows match, because
// the answer checks need exactly one row.
const Row* rowOfStory(const QString& text, Counts& counts)
{
    const Row* found = nullptr;
    for (const Row& row : kRows) {
        // A fresh Counts for each row means only a matching row's counts reach the caller.
        Counts c;
        if (matchStory(text, row.text, c, nullptr, true)) {
            EXPECT_EQ(found, nullptr) << "two stories match " << text.toStdString();
            found = &row;
            counts = c;
        }
    }
    return found;
}

} // namespace

TEST(IndependenceWords, OptionBytesAndStoredOptions)
{
    // The generator must be creatable from its class name.
    EXPECT_NE(createByName<Set>("MProbabilityIndependenceWordProblemsTRVGenerator"), nullptr);
    Set set;
    // A fresh set stores 1, 0, 2, 0, 0. By the slots the dialog test reads, that is multiple
    // choice 0, event type 2, number of events 0 and complexity 0.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 2, 0, 0}).toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    // The first two cases are in range and must round-trip unchanged.
    const Case cases[] = {
        {ints({1, 1, 0, 2, 1}), ints({1, 1, 0, 2, 1})},
        {ints({1, 0, 1, 1, 2}), ints({1, 0, 1, 1, 2})},
        // A complexity without a radio had no answers, so no question was
        // ever accepted; values without a radio take the defaults.
        {ints({1, 0, 2, 0, 3}), ints({1, 0, 2, 0, 0})},
        {ints({1, 1, -1, 7, -4}), ints({1, 1, 2, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        // Each loaded set must still make a question whose answer has at least one item, so
        // normalised options always yield answers.
        runtimeSrand(3);
        const auto q = make(read);
        ASSERT_NE(q, nullptr);
        EXPECT_GT(q->choice(q->answerIndex()).getCount(), 0);
    }
    Set newer;
    // A leading byte of 2 instead of 1 makes loading fail.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 2, 0, 0})), newer));
}

// Every template is the table's, word for word, fills as many placeholders
// as it has, and its probability is the table's of the counts its words
// state, in (0, 1].
TEST(IndependenceWords, EveryStoryIsItsTableRow)
{
    // Rows counted per [dependent][many] group from the table, to compare with the generator's
    // counts at the end.
    int rows[2][2] = {};
    for (const Row& row : kRows) {
        SCOPED_TRACE(testing::Message() << row.dependent << row.many << " #" << row.number);
        ++rows[row.dependent][row.many];
        EXPECT_STREQ(independenceScenarioTemplate(row.dependent, row.many, row.number), row.text);
        EXPECT_EQ(storyPlaceholderCount(row.text), row.fills);
        // Forty seeds per row draw varied fills. Each draw's text is matched back to the template
        // to recover the counts it states.
        for (int seed = 0; seed < 40; ++seed) {
            runtimeSrand(uint(seed));
            MStoryDraw d = drawIndependenceScenario(row.dependent, row.many, row.number);
            ASSERT_EQ(int(d.fills.size()), row.fills);
            EXPECT_EQ(d.code, row.number);
            Counts counts;
            const QString text = d.text().toQString();
            ASSERT_TRUE(matchStory(text, row.text, counts)) << text.toStdString();
            // Every recovered count must be at least 1.
            for (int n : counts)
                EXPECT_GE(n, 1) << text.toStdString();
            bool ok = false;
            // The expected value comes from the table's formula applied to the recovered counts.
            // If ok stays false, a count is out of range or a stated total does not add up.
            const double expected = row.probability(counts, ok);
            EXPECT_TRUE(ok) << text.toStdString();
            // The drawn probability expression is simplified and evaluated numerically, then
            // compared with the table's value within 1e-12.
            d.probability.simplify(600);
            double value = 0;
            ASSERT_TRUE(d.probability.evaluate(value));
            EXPECT_NEAR(value, expected, 1e-12) << text.toStdString();
            EXPECT_GT(value, 0);
            EXPECT_LE(value, 1);
        }
    }
    // Group sizes are 19 independent and 16 dependent two-event stories, then 17 and 14 many-event
    // stories. The generator must report the same counts.
    EXPECT_EQ(rows[0][0], 19);
    EXPECT_EQ(rows[1][0], 16);
    EXPECT_EQ(rows[0][1], 17);
    EXPECT_EQ(rows[1][1], 14);
    for (bool dependent : {false, true})
        for (bool many : {false, true})
            EXPECT_EQ(independenceScenarioCount(dependent, many), rows[dependent][many]);
}

// The wording slips of the stories stay as they always read.
TEST(IndependenceWords, KeptWordings)
{
    struct Case
    {
        bool dependent, many;
        int number;
        const char* words;
    };
    // Each case is a phrase pinned as it reads. Changing a template's text fails here as well as
    // in the table and golden tests.
    const Case cases[] = {
        {false, true, 4, "the first %s time and"},
        {false, true, 5, "Each spins lands"},
        {false, true, 6, "the remaining spins lands"},
        {false, true, 13, "Then second and third times"},
        {true, true, 10, "The first two coins are a dimes"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(QString(independenceScenarioTemplate(c.dependent, c.many, c.number))
                        .contains(QLatin1String(c.words)))
            << c.words;
}

// The worked examples: a story drawn until it states the given counts, its
// probability in lowest terms, and the answer it gives.
TEST(IndependenceWords, WorkedExamples)
{
    struct Case
    {
        bool dependent, many;
        int number;
        Counts counts; // the first counts stated; empty for any
        const char* fraction;
        const char* answer;
    };
    // The answers show "=" when the decimal ends within three places (1/8 = 0.125) and "~=" with
    // three-place rounding otherwise (1/16 = 0.0625 shown as 0.063).
    const Case cases[] = {
        {false, false, 17, {}, "1 / 16", "1 / 16 ~= 0.063"},
        {true, false, 1, {}, "1 / 17", "1 / 17 ~= 0.059"},
        {true, false, 2, {3, 3}, "3 / 10", "3 / 10 = 0.3"},
        {false, false, 10, {3, 3}, "1 / 4", "1 / 4 = 0.25"},
        {false, true, 1, {3}, "1 / 8", "1 / 8 = 0.125"},
        {false, true, 5, {3, 3}, "1 / 27", "1 / 27 ~= 0.037"},
        {false, true, 9, {3}, "1 / 48", "1 / 48 ~= 0.021"},
        {true, true, 6, {9, 3}, "1 / 84", "1 / 84 ~= 0.012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dependent << c.many << " #" << c.number);
        bool seen = false;
        // Seeds are tried in order, up to 2000, until a draw states the wanted counts. An empty
        // counts list accepts the first seed.
        for (int seed = 0; seed < 2000 && !seen; ++seed) {
            runtimeSrand(uint(seed));
            MStoryDraw d = drawIndependenceScenario(c.dependent, c.many, c.number);
            Counts counts;
            ASSERT_TRUE(matchStory(d.text().toQString(), d.storyTemplate, counts));
            // mid keeps only as many counts as the case lists. For example {9, 3} fixes nine
            // shirts with three blue, and the remaining counts are whatever the seed drew.
            if (counts.mid(0, c.counts.size()) != c.counts)
                continue;
            seen = true;
            // The expression is simplified before printing, so 13/52 × 12/51 prints in lowest
            // terms as 1 / 17.
            d.probability.simplify(600);
            EXPECT_EQ(d.probability.plainText().toQString(), QString(c.fraction));
            EXPECT_EQ(approximationAnswerList(d.probability, 1000, false).plainText().toQString(),
                      QString(c.answer));
        }
        // The case fails if no seed in range drew the wanted counts.
        EXPECT_TRUE(seen);
    }
}

// Over many seeds per options and answer format: the verdict is the story's
// kind, the probability the table's of the counts the story states, the
// signature the story's, the choices distinct.
TEST(IndependenceWords, AnswersFollowFromTheStory)
{
    // The easy, medium and hard presets, then each event type alone and
    // both numbers of events.
    std::vector<Record> options;
    // The first three match the dialog's easy, medium and hard presets. The rest fix event type 0
    // or 1, or leave the number of events at 2.
    const int kOptions[][3] = {{2, 0, 0}, {2, 0, 2}, {2, 1, 2}, {0, 2, 1}, {1, 2, 2}, {2, 2, 1}};
    for (const auto& v : kOptions) {
        Record r;
        r.eventType = v[0];
        r.numEvents = v[1];
        r.complexity = v[2];
        options.push_back(r);
    }
    // propertySeeds gives the seed count. Each option set is tried with both answer formats.
    const int seeds = propertySeeds(30);
    for (const Record& o : options)
        for (int multiple : {0, 1}) {
            Set set;
            set.record = o;
            set.multipleChoice = multiple;
            for (int seed = 0; seed < seeds; ++seed) {
                SCOPED_TRACE(testing::Message() << o.eventType << o.numEvents << o.complexity
                                                << multiple << " seed " << seed);
                runtimeSrand(uint(seed));
                const auto q = make(set);
                ASSERT_NE(q, nullptr);
                const QString text = storyText(q->question());
                Counts counts;
                // The story is identified by matching its text against every row. If none matches,
                // the question's lines are printed.
                const Row* row = rowOfStory(text, counts);
                ASSERT_NE(row, nullptr) << storyLines(q->question()).join("|").toStdString();
                // Event type 2 allows either kind, so only 0 and 1 constrain the row, and 1 means
                // dependent.
                if (o.eventType != 2) {
                    EXPECT_EQ(row->dependent, o.eventType == 1);
                }
                // numEvents 0 means two events, 1 means more than two, and 2 allows either.
                if (o.numEvents != 2) {
                    EXPECT_EQ(row->many, o.numEvents == 1);
                }
                const MMathList answer = q->choice(q->answerIndex());
                const QString verdict = row->dependent ? "Dependent" : "Independent";
                bool ok = false;
                const double expected = row->probability(counts, ok);
                EXPECT_TRUE(ok);
                const QList<MMathList> choices = choicesOf(*q);
                // Complexity 0 asks only for the verdict, so the answer is the word Dependent or
                // Independent and there are two choices.
                if (o.complexity == 0) {
                    EXPECT_EQ(answer.plainText().toQString(), verdict);
                    EXPECT_EQ(choices.size(), 2);
                } else {
                    // At complexity 2 the answer is the verdict, a ";   " separator, then the
                    // probability at index 2. At complexity 1 the probability comes first.
                    const int first = o.complexity == 2 ? 2 : 0;
                    if (o.complexity == 2) {
                        EXPECT_EQ(answer.getAt(0)->plainText().toQString(), verdict);
                        EXPECT_EQ(answer.getAt(1)->plainText().toQString(), QString(";   "));
                    }
                    ASSERT_GT(answer.getCount(), first);
                    EXPECT_NEAR(answerValue(*answer.getAt(first)), expected, 1e-12)
                        << text.toStdString();
                    // Questions that ask for a probability offer five choices.
                    EXPECT_EQ(choices.size(), 5);
                }
                // No two choices may be equal.
                for (int i = 0; i < choices.size(); ++i)
                    for (int j = 0; j < i; ++j)
                        EXPECT_FALSE(choices[i] == choices[j]);
                // The signature starts with the kind code. Then come the dependent flag, the story
                // number, the numEvents option as set and a trailing 0. Fields 3 and 4 are 0 at
                // complexity 0.
                EXPECT_EQ(q->signature()[0], Set::kKindCode);
                const qint32* sig = q->signature() + 1;
                EXPECT_EQ(sig[0], row->dependent ? 1 : 0);
                EXPECT_EQ(sig[1], row->number);
                EXPECT_EQ(sig[2], o.numEvents);
                EXPECT_EQ(sig[5], 0);
                if (o.complexity == 0) {
                    EXPECT_EQ(sig[3], 0);
                    EXPECT_EQ(sig[4], 0);
                }
                // Every question reserves 800 of trailing space.
                EXPECT_EQ(q->spaceTrailing(), 800);
            }
        }
}

// One draw of every story, word for word: the story seeded with its number.
TEST(IndependenceWords, GoldenTextOfEachStory)
{
    struct Case
    {
        bool dependent, many;
        int number;
        const char* text;
    };
    // Each case seeds with the story number before drawing. The expected text therefore depends on
    // the order in which the fills are drawn, and any change to that order shows here.
    const Case cases[] = {
        {false, false, 1,
         "You flip a coin twice.  The first flip lands heads-up and the second flip lands "
         "tails-up."},
        {false, false, 2,
         "You flip a coin twice.  The first flip lands tails-up and the second flip lands "
         "heads-up."},
        {false, false, 3,
         "You flip a coin twice.  The first flip lands heads-up and the second flip also lands "
         "heads-up."},
        {false, false, 4,
         "You flip a coin twice.  The first flip lands tails-up and the second flip also lands "
         "tails-up."},
        {false, false, 5,
         "You flip a coin and then roll a fair six-sided die.  The coin lands heads-up and the die "
         "shows an even number."},
        {false, false, 6,
         "You flip a coin and then roll a fair six-sided die.  The coin lands tails-up and the die "
         "shows an odd number."},
        {false, false, 7,
         "You flip a coin and then roll a fair six-sided die.  The coin lands heads-up and the die "
         "shows a five."},
        {false, false, 8,
         "You roll a fair six-sided die twice.  The first roll shows a five and the second roll "
         "shows a three."},
        {false, false, 9,
         "A spinner has an equal chance of landing on each of its six numbered regions.  You spin "
         "twice.  The first spin lands in region two and the second spin lands in region two."},
        {false, false, 10,
         "A bag contains four red marbles and five blue marbles.  You randomly pick a marble and "
         "then return it to the bag before picking another marble.  The first marble is red and "
         "the second marble is blue."},
        {false, false, 11,
         "A bag contains six red marbles and three blue marbles.  You randomly pick a marble and "
         "then return it to the bag before picking another marble.  Both the first and second "
         "marbles are red."},
        {false, false, 12,
         "A bag contains six red marbles and four blue marbles.  Another bag contains four green "
         "marbles and eight yellow marbles.  You randomly pick one marble from each bag.  One "
         "marble is blue and one marble is yellow."},
        {false, false, 13,
         "A basket contains four apples and seven peaches.  You randomly select a piece of fruit "
         "and then return it to the basket.  Then you randomly select another piece of fruit.  "
         "Both pieces of fruit are apples."},
        {false, false, 14,
         "A basket contains four apples and six peaches.  You randomly select a piece of fruit and "
         "then return it to the basket.  Then you randomly select another piece of fruit.  The "
         "first piece of fruit is an apple and the second piece is a peach."},
        {false, false, 15,
         "There are seven nickels and seven dimes in your pocket.  You randomly pick a coin out of "
         "your pocket and then return it to your pocket.  Then you randomly pick another coin.  "
         "Both times the coin is a nickel."},
        {false, false, 16,
         "There are eight nickels and five dimes in your pocket.  You randomly pick a coin out of "
         "your pocket and then return it to your pocket.  Then you randomly pick another coin.  "
         "The first coin is a nickel and the second coin is a dime."},
        {false, false, 17,
         "You select a card from a standard shuffled deck of 52 cards.  You return the card, "
         "shuffle, and then select another card.  Both times the card is a diamond.  (Note that 13 "
         "of the 52 cards are diamonds.)"},
        {false, false, 18,
         "A cooler contains fifteen bottles of sports drink: five lemon-lime flavored, five orange "
         "flavored, and five fruit-punch flavored.  You randomly grab a bottle.  Then you return "
         "the bottle to the cooler, mix up the bottles, and randomly select another bottle.  Both "
         "times you get a lemon-lime drink."},
        {false, false, 19,
         "A cooler contains thirteen bottles of sports drink: five lemon-lime flavored, three "
         "orange flavored, and five fruit-punch flavored.  You randomly grab a bottle.  Then you "
         "return the bottle to the cooler, mix up the bottles, and randomly select another bottle. "
         " The first time, you get a lemon-lime drink.  The second time, you get a fruit-punch."},
        {false, true, 1, "You flip a coin five times.  The coin lands heads-up every time."},
        {false, true, 2,
         "You flip a coin five times.  The coin lands heads-up the first two times and then lands "
         "tails-up the remaining three times."},
        {false, true, 3,
         "You roll a fair six-sided die eight times.  The die shows an even number every time."},
        {false, true, 4,
         "You roll a fair six-sided die five times.  The die shows an even number the first three "
         "time and an odd number the remaining two times."},
        {false, true, 5,
         "A spinner has an equal chance of landing on each of its four numbered regions.  You spin "
         "three times.  Each spins lands in region one."},
        {false, true, 6,
         "A spinner has an equal chance of landing on each of its three numbered regions.  You "
         "spin three times.  The first spin lands in region one and the remaining spins lands in "
         "region two."},
        {false, true, 7,
         "You flip a coin four times and then roll a fair six-sided die five times.  The coin "
         "lands heads-up every time and the die shows an even number every time."},
        {false, true, 8,
         "You flip a coin four times and then roll a fair six-sided die five times.  The coin "
         "lands tails-up every time and the die shows an odd number every time."},
        {false, true, 9,
         "You flip a coin three times and then roll a fair six-sided die once.  The coin lands "
         "heads-up every time and the die shows a two."},
        {false, true, 10,
         "You flip a coin four times and then roll a fair six-sided die once.  The coin lands "
         "tails-up every time and the die shows a three."},
        {false, true, 11,
         "A bag contains three red marbles, three blue marbles, and four yellow marbles.  Three "
         "times, you randomly pick a marble, return it to the bag, and then mix the marbles.  The "
         "first marble is red, the second marble is blue, and the third marble is yellow."},
        {false, true, 12,
         "A basket contains four apples and five peaches.  Three times, you randomly select a "
         "piece of fruit, return it to the basket, and then mix the fruit.  All three times, the "
         "fruit is an apple."},
        {false, true, 13,
         "A basket contains four apples and six peaches.  Three times, you randomly select a piece "
         "of fruit, return it to the basket, and then mix the fruit.  The first time, you get an "
         "apple.  Then second and third times, you get peaches."},
        {false, true, 14,
         "There are four nickels and six dimes in your pocket.  Three times, you randomly pick a "
         "coin out of your pocket, return it to your pocket, and then mix-up the change in your "
         "pocket.  All three times, the coin is a nickel."},
        {false, true, 15,
         "There are seven nickels and seven dimes in your pocket.  Three times, you randomly pick "
         "a coin out of your pocket, return it to your pocket, and then mix-up the change in your "
         "pocket.  The first time, the coin is a nickel.  The second time, it's a dime.  The third "
         "time, it's a nickel."},
        {false, true, 16,
         "A cooler contains thirteen bottles of sports drink: three lemon-lime flavored, five "
         "orange flavored, and five fruit-punch flavored.  Three times, you randomly grab a "
         "bottle, return the bottle to the cooler, and then mix up the bottles.  All three times "
         "you get a lemon-lime drink."},
        {false, true, 17,
         "A cooler contains fourteen bottles of sports drink: five lemon-lime flavored, four "
         "orange flavored, and five fruit-punch flavored.  Three times, you randomly grab a "
         "bottle, return the bottle to the cooler, and then mix up the bottles.  The first time, "
         "you get a lemon-lime drink.  The second and third times, you get fruit-punch."},
        {true, false, 1,
         "You select two cards from a standard shuffled deck of 52 cards.  Both selected cards are "
         "diamonds.  (Note that 13 of the 52 cards are diamonds.)"},
        {true, false, 2,
         "A bag contains five red marbles and eight blue marbles.  You randomly pick a marble and "
         "then pick a second marble without returning the marbles to the bag.  The first marble is "
         "red and the second marble is blue."},
        {true, false, 3,
         "A bag contains eight red marbles and six blue marbles.  You randomly pick a marble and "
         "then pick a second marble without returning the marbles to the bag.  Both marbles are "
         "red."},
        {true, false, 4,
         "There are six boys and five girls in a class.  The teacher randomly selects one student "
         "to answer a question.  Later, the teacher randomly selects a different student to answer "
         "another question.  The first student is a boy and the second student is a girl."},
        {true, false, 5,
         "There are ten shirts in your closet, four blue and six green.  You randomly select one "
         "to wear on Monday and then a different one on Tuesday.  You wear blue shirts both days."},
        {true, false, 6,
         "There are nine shirts in your closet, five blue and four green.  You randomly select one "
         "to wear on Monday and then a different one on Tuesday.  You wear a blue shirt on Monday "
         "and a green shirt on Tuesday."},
        {true, false, 7,
         "A basket contains eight apples and five peaches.  You randomly select one piece of fruit "
         "and eat it.  Then you randomly select another piece of fruit.  The first piece of fruit "
         "is an apple and the second piece is a peach."},
        {true, false, 8,
         "A basket contains eight apples and eight peaches.  You randomly select one piece of "
         "fruit and eat it.  Then you randomly select another piece of fruit.  Both pieces of "
         "fruit are apples."},
        {true, false, 9,
         "There are six nickels and four dimes in your pocket.  You randomly pick a coin out of "
         "your pocket and place it on a counter.  Then you randomly pick another coin.  The first "
         "coin is a nickel and the second coin is a dime."},
        {true, false, 10,
         "There are seven nickels and eight dimes in your pocket.  You randomly pick a coin out of "
         "your pocket and place it on a counter.  Then you randomly pick another coin.  Both coins "
         "are nickels."},
        {true, false, 11,
         "A box of chocolates contains five milk chocolates and eight dark chocolates.  You "
         "randomly pick a chocolate and eat it.  Then you randomly pick another piece.  The first "
         "piece is milk chocolate and the second piece is dark chocolate."},
        {true, false, 12,
         "A box of chocolates contains five milk chocolates and seven dark chocolates.  You "
         "randomly pick a chocolate and eat it.  Then you randomly pick another piece.  Both "
         "pieces are milk chocolate."},
        {true, false, 13,
         "A cooler contains eleven bottles of sports drink: four lemon-lime flavored and seven "
         "orange flavored.  You randomly grab a bottle and give it to your friend.  Then, you "
         "randomly grab a bottle for yourself.  Your friend gets a lemon-lime and you get an "
         "orange."},
        {true, false, 14,
         "A cooler contains ten bottles of sports drink: four lemon-lime flavored and six orange "
         "flavored.  You randomly grab a bottle and give it to your friend.  Then, you randomly "
         "grab a bottle for yourself.  You and your friend both get lemon-lime."},
        {true, false, 15,
         "Your sock drawer has six white socks, six brown socks, and two black socks.  You "
         "randomly pick two socks and get a matching pair of black socks."},
        {true, false, 16,
         "Your sock drawer has two white socks, six brown socks, and six black socks.  You "
         "randomly pick a sock and put it on your left foot and then pick another sock and put it "
         "on your right foot.  You leave the house with a white sock on your left foot and a brown "
         "sock on your right foot."},
        {true, true, 1,
         "A bag contains five red marbles, four blue marbles, and three yellow marbles.  You "
         "randomly pick three marbles without replacement.  The first marble is red, the second "
         "marble is blue, and the third marble is yellow."},
        {true, true, 2,
         "A bag contains five red marbles, five blue marbles, and three yellow marbles.  You "
         "randomly pick three marbles without replacement.  The first marble is red, the second "
         "marble is blue, and the third marble is red."},
        {true, true, 3,
         "There are six boys and six girls in a class.  The teacher randomly selects three "
         "different students to answer questions.  The first student is a boy, the second student "
         "is a girl, and the third student is also a girl."},
        {true, true, 4,
         "There are six boys and five girls in a class.  The teacher randomly selects three "
         "different students to answer questions.  The first student is a girl, the second student "
         "is a boy, and the third student is a girl."},
        {true, true, 5,
         "There are twelve shirts in your closet, four blue, three green, and five red.  You "
         "randomly select a different shirt each day.  You wear a blue shirt on Monday, a green "
         "shirt on Tuesday, and a red shirt on Wednesday."},
        {true, true, 6,
         "There are thirteen shirts in your closet, five blue, three green, and five red.  You "
         "randomly select a different shirt each day.  You wear a blue shirt on Monday, Tuesday, "
         "and Wednesday."},
        {true, true, 7,
         "A basket contains four apples, five peaches, and five pears.  You randomly select and "
         "eat three pieces of fruit.  The first piece of fruit is an apple, the second piece is a "
         "peach, and the third is a pear."},
        {true, true, 8,
         "A basket contains four apples, five peaches, and five pears.  You randomly select and "
         "eat three pieces of fruit.  The first piece of fruit is an apple and the next two pieces "
         "are peaches."},
        {true, true, 9,
         "There are three nickels, four dimes, and four quarters in your pocket.  You randomly "
         "pick three coins and place them on a counter.  The first coin is a nickel, the second is "
         "a dime, and the third is a quarter."},
        {true, true, 10,
         "There are four nickels, five dimes, and four quarters in your pocket.  You randomly pick "
         "three coins and place them on a counter.  The first two coins are a dimes, and the third "
         "is a quarter."},
        {true, true, 11,
         "A box of chocolates contains three milk chocolates, three dark chocolates, and four "
         "white chocolates.  You randomly select and eat three chocolates.  The first piece is "
         "milk chocolate, the second is dark chocolate, and the third is white chocolate."},
        {true, true, 12,
         "A box of chocolates contains three milk chocolates, four dark chocolates, and four white "
         "chocolates.  You randomly select and eat three chocolates.  The first piece is milk "
         "chocolate, the second is white chocolate, and the third is milk chocolate."},
        {true, true, 13,
         "A cooler contains eleven bottles of sports drink: three lemon-lime flavored, five orange "
         "flavored, and three fruit-punch flavored.  You randomly grab a bottle for your coach, a "
         "bottle for your friend, and a bottle for yourself.  Your coach gets a lemon-lime, your "
         "friend gets an orange, and you get a fruit-punch."},
        {true, true, 14,
         "A cooler contains nine bottles of sports drink: three lemon-lime flavored, three orange "
         "flavored, and three fruit-punch flavored.  You randomly grab a bottle for your coach, a "
         "bottle for your friend, and a bottle for yourself.  Your coach and your friend get "
         "orange.  You get a fruit-punch."},
    };
    for (const Case& c : cases) {
        // Seeding with the case's number reproduces the draw each golden text was taken from.
        runtimeSrand(uint(c.number));
        EXPECT_STREQ(drawIndependenceScenario(c.dependent, c.many, c.number).text().constData(),
                     c.text);
    }
}

} // namespace independence_words_test

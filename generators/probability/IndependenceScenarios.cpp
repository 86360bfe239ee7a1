/*
 * Holds the story texts for independent and dependent events, with two events or more than two,
 * and draws the counts each story needs. drawIndependenceScenario clamps the story number into the
 * chosen table, sets the template and code, then drawTwo or drawMany pushes the word form of each
 * count in the order of the template's %s slots and sets the probability as an unsimplified
 * product of quotients or a power. Templates and draw switches share 1-based numbering, so
 * reordering a table needs a matching change in the switch. Only the first two signature entries
 * are written, and stories that draw no counts leave them as MStoryDraw sets them.
 */
#include "generators/probability/IndependenceScenarios.h"

#include "util/core/Random.h"

#include <algorithm>
#include <iterator>

namespace {

// Nineteen two-event stories with replacement or with separate devices, filled by the independent
// branch of drawTwo.
const char* const kIndependentTwo[] = {
    // 1
    "You flip a coin twice.  The first flip lands heads-up and the second flip lands tails-up.",
    // 2
    "You flip a coin twice.  The first flip lands tails-up and the second flip lands heads-up.",
    // 3
    "You flip a coin twice.  The first flip lands heads-up and the second flip also lands heads-up.",
    // 4
    "You flip a coin twice.  The first flip lands tails-up and the second flip also lands tails-up.",
    // 5
    "You flip a coin and then roll a fair six-sided die.  The coin lands heads-up and the die shows an even number.",
    // 6
    "You flip a coin and then roll a fair six-sided die.  The coin lands tails-up and the die shows an odd number.",
    // 7
    "You flip a coin and then roll a fair six-sided die.  The coin lands heads-up and the die shows a %s.",
    // 8
    "You roll a fair six-sided die twice.  The first roll shows a %s and the second roll shows a %s.",
    // 9
    "A spinner has an equal chance of landing on each of its %s numbered regions.  You spin twice.  The first spin lands in region %s and the second spin lands in region %s.",
    // 10
    "A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then return it to the bag before picking another marble.  The first marble is red and the second marble is blue.",
    // 11
    "A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then return it to the bag before picking another marble.  Both the first and second marbles are red.",
    // 12
    "A bag contains %s red marbles and %s blue marbles.  Another bag contains %s green marbles and %s yellow marbles.  You randomly pick one marble from each bag.  One marble is blue and one marble is yellow.",
    // 13
    "A basket contains %s apples and %s peaches.  You randomly select a piece of fruit and then return it to the basket.  Then you randomly select another piece of fruit.  Both pieces of fruit are apples.",
    // 14
    "A basket contains %s apples and %s peaches.  You randomly select a piece of fruit and then return it to the basket.  Then you randomly select another piece of fruit.  The first piece of fruit is an apple and the second piece is a peach.",
    // 15
    "There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your pocket and then return it to your pocket.  Then you randomly pick another coin.  Both times the coin is a nickel.",
    // 16
    "There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your pocket and then return it to your pocket.  Then you randomly pick another coin.  The first coin is a nickel and the second coin is a dime.",
    // 17
    "You select a card from a standard shuffled deck of 52 cards.  You return the card, shuffle, and then select another card.  Both times the card is a diamond.  (Note that 13 of the 52 cards are diamonds.)",
    // 18
    "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s fruit-punch flavored.  You randomly grab a bottle.  Then you return the bottle to the cooler, mix up the bottles, and randomly select another bottle.  Both times you get a lemon-lime drink.",
    // 19
    "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s fruit-punch flavored.  You randomly grab a bottle.  Then you return the bottle to the cooler, mix up the bottles, and randomly select another bottle.  The first time, you get a lemon-lime drink.  The second time, you get a fruit-punch.",
};
// Sixteen two-event stories without replacement, filled by the dependent branch of drawTwo.
const char* const kDependentTwo[] = {
    // 1
    "You select two cards from a standard shuffled deck of 52 cards.  Both selected cards are diamonds.  (Note that 13 of the 52 cards are diamonds.)",
    // 2
    "A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then pick a second marble without returning the marbles to the bag.  The first marble is red and the second marble is blue.",
    // 3
    "A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then pick a second marble without returning the marbles to the bag.  Both marbles are red.",
    // 4
    "There are %s boys and %s girls in a class.  The teacher randomly selects one student to answer a question.  Later, the teacher randomly selects a different student to answer another question.  The first student is a boy and the second student is a girl.",
    // 5
    "There are %s shirts in your closet, %s blue and %s green.  You randomly select one to wear on Monday and then a different one on Tuesday.  You wear blue shirts both days.",
    // 6
    "There are %s shirts in your closet, %s blue and %s green.  You randomly select one to wear on Monday and then a different one on Tuesday.  You wear a blue shirt on Monday and a green shirt on Tuesday.",
    // 7
    "A basket contains %s apples and %s peaches.  You randomly select one piece of fruit and eat it.  Then you randomly select another piece of fruit.  The first piece of fruit is an apple and the second piece is a peach.",
    // 8
    "A basket contains %s apples and %s peaches.  You randomly select one piece of fruit and eat it.  Then you randomly select another piece of fruit.  Both pieces of fruit are apples.",
    // 9
    "There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your pocket and place it on a counter.  Then you randomly pick another coin.  The first coin is a nickel and the second coin is a dime.",
    // 10
    "There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your pocket and place it on a counter.  Then you randomly pick another coin.  Both coins are nickels.",
    // 11
    "A box of chocolates contains %s milk chocolates and %s dark chocolates.  You randomly pick a chocolate and eat it.  Then you randomly pick another piece.  The first piece is milk chocolate and the second piece is dark chocolate.",
    // 12
    "A box of chocolates contains %s milk chocolates and %s dark chocolates.  You randomly pick a chocolate and eat it.  Then you randomly pick another piece.  Both pieces are milk chocolate.",
    // 13
    "A cooler contains %s bottles of sports drink: %s lemon-lime flavored and %s orange flavored.  You randomly grab a bottle and give it to your friend.  Then, you randomly grab a bottle for yourself.  Your friend gets a lemon-lime and you get an orange.",
    // 14
    "A cooler contains %s bottles of sports drink: %s lemon-lime flavored and %s orange flavored.  You randomly grab a bottle and give it to your friend.  Then, you randomly grab a bottle for yourself.  You and your friend both get lemon-lime.",
    // 15
    "Your sock drawer has %s white socks, %s brown socks, and %s black socks.  You randomly pick two socks and get a matching pair of black socks.",
    // 16
    "Your sock drawer has %s white socks, %s brown socks, and %s black socks.  You randomly pick a sock and put it on your left foot and then pick another sock and put it on your right foot.  You leave the house with a white sock on your left foot and a brown sock on your right foot.",
};
// Seventeen independent stories of more than two events, filled by the independent branch of
// drawMany.
const char* const kIndependentMany[] = {
    // 1
    "You flip a coin %s times.  The coin lands heads-up every time.",
    // 2
    "You flip a coin %s times.  The coin lands heads-up the first %s times and then lands tails-up the remaining %s times.",
    // 3
    "You roll a fair six-sided die %s times.  The die shows an even number every time.",
    // 4
    "You roll a fair six-sided die %s times.  The die shows an even number the first %s time and an odd number the remaining %s times.",
    // 5
    "A spinner has an equal chance of landing on each of its %s numbered regions.  You spin %s times.  Each spins lands in region %s.",
    // 6
    "A spinner has an equal chance of landing on each of its %s numbered regions.  You spin %s times.  The first spin lands in region one and the remaining spins lands in region %s.",
    // 7
    "You flip a coin %s times and then roll a fair six-sided die %s times.  The coin lands heads-up every time and the die shows an even number every time.",
    // 8
    "You flip a coin %s times and then roll a fair six-sided die %s times.  The coin lands tails-up every time and the die shows an odd number every time.",
    // 9
    "You flip a coin %s times and then roll a fair six-sided die once.  The coin lands heads-up every time and the die shows a %s.",
    // 10
    "You flip a coin %s times and then roll a fair six-sided die once.  The coin lands tails-up every time and the die shows a %s.",
    // 11
    "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  Three times, you randomly pick a marble, return it to the bag, and then mix the marbles.  The first marble is red, the second marble is blue, and the third marble is yellow.",
    // 12
    "A basket contains %s apples and %s peaches.  Three times, you randomly select a piece of fruit, return it to the basket, and then mix the fruit.  All three times, the fruit is an apple.",
    // 13
    "A basket contains %s apples and %s peaches.  Three times, you randomly select a piece of fruit, return it to the basket, and then mix the fruit.  The first time, you get an apple.  Then second and third times, you get peaches.",
    // 14
    "There are %s nickels and %s dimes in your pocket.  Three times, you randomly pick a coin out of your pocket, return it to your pocket, and then mix-up the change in your pocket.  All three times, the coin is a nickel.",
    // 15
    "There are %s nickels and %s dimes in your pocket.  Three times, you randomly pick a coin out of your pocket, return it to your pocket, and then mix-up the change in your pocket.  The first time, the coin is a nickel.  The second time, it's a dime.  The third time, it's a nickel.",
    // 16
    "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s fruit-punch flavored.  Three times, you randomly grab a bottle, return the bottle to the cooler, and then mix up the bottles.  All three times you get a lemon-lime drink.",
    // 17
    "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s fruit-punch flavored.  Three times, you randomly grab a bottle, return the bottle to the cooler, and then mix up the bottles.  The first time, you get a lemon-lime drink.  The second and third times, you get fruit-punch.",
};
// Fourteen dependent stories of more than two events, filled by the dependent branch of drawMany.
const char* const kDependentMany[] = {
    // 1
    "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  You randomly pick three marbles without replacement.  The first marble is red, the second marble is blue, and the third marble is yellow.",
    // 2
    "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  You randomly pick three marbles without replacement.  The first marble is red, the second marble is blue, and the third marble is red.",
    // 3
    "There are %s boys and %s girls in a class.  The teacher randomly selects three different students to answer questions.  The first student is a boy, the second student is a girl, and the third student is also a girl.",
    // 4
    "There are %s boys and %s girls in a class.  The teacher randomly selects three different students to answer questions.  The first student is a girl, the second student is a boy, and the third student is a girl.",
    // 5
    "There are %s shirts in your closet, %s blue, %s green, and %s red.  You randomly select a different shirt each day.  You wear a blue shirt on Monday, a green shirt on Tuesday, and a red shirt on Wednesday.",
    // 6
    "There are %s shirts in your closet, %s blue, %s green, and %s red.  You randomly select a different shirt each day.  You wear a blue shirt on Monday, Tuesday, and Wednesday.",
    // 7
    "A basket contains %s apples, %s peaches, and %s pears.  You randomly select and eat three pieces of fruit.  The first piece of fruit is an apple, the second piece is a peach, and the third is a pear.",
    // 8
    "A basket contains %s apples, %s peaches, and %s pears.  You randomly select and eat three pieces of fruit.  The first piece of fruit is an apple and the next two pieces are peaches.",
    // 9
    "There are %s nickels, %s dimes, and %s quarters in your pocket.  You randomly pick three coins and place them on a counter.  The first coin is a nickel, the second is a dime, and the third is a quarter.",
    // 10
    "There are %s nickels, %s dimes, and %s quarters in your pocket.  You randomly pick three coins and place them on a counter.  The first two coins are a dimes, and the third is a quarter.",
    // 11
    "A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white chocolates.  You randomly select and eat three chocolates.  The first piece is milk chocolate, the second is dark chocolate, and the third is white chocolate.",
    // 12
    "A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white chocolates.  You randomly select and eat three chocolates.  The first piece is milk chocolate, the second is white chocolate, and the third is milk chocolate.",
    // 13
    "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s fruit-punch flavored.  You randomly grab a bottle for your coach, a bottle for your friend, and a bottle for yourself.  Your coach gets a lemon-lime, your friend gets an orange, and you get a fruit-punch.",
    // 14
    "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s fruit-punch flavored.  You randomly grab a bottle for your coach, a bottle for your friend, and a bottle for yourself.  Your coach and your friend get orange.  You get a fruit-punch.",
};

MExpression ratio(int a, int b)
{
    // Builds a quotient expression without reducing it.
    return MExpression(a) / MExpression(b);
}

// 1/base raised to the power.
MExpression powerOfReciprocal(int base, int exponent)
{
    // Kept as a power of the reciprocal instead of its value, e.g. base 2 and exponent 5 stays in
    // power form.
    return ratio(1, base) ^ MExpression(exponent);
}

// The stories of two events.
void drawTwo(bool dependent, int number, MStoryDraw& d)
{
    // fill appends the word form of a count; the call order must match the %s order of the story
    // text.
    auto fill = [&d](int n) { d.fills.push_back(storyCount(n)); };
    // Only the first two signature entries are written here.
    auto sig = [&d](int a, int b) {
        d.signature[0] = a;
        d.signature[1] = b;
    };
    if (!dependent) {
        switch (number) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            // The coin-coin and coin-parity stories are each two events of 1/2, so 1/4 with no
            // counts to draw.
            d.probability = ratio(1, 4);
            return;
        case 7: {
            const int k = randomInt(1, 6);
            fill(k);
            // One coin side times one die face: 1/2 × 1/6 = 1/12; k only fills the text.
            d.probability = ratio(1, 12);
            return;
        }
        case 8: {
            const int k1 = randomInt(1, 6);
            const int k2 = randomInt(1, 6);
            fill(k1);
            fill(k2);
            d.probability = ratio(1, 36);
            return;
        }
        case 9: {
            const int n = randomInt(4, 8);
            const int k1 = randomInt(1, n);
            // The two regions may coincide; each spin is 1/n either way, so n = 5 gives 1/5 × 1/5.
            const int k2 = randomInt(1, n);
            fill(n);
            fill(k1);
            fill(k2);
            d.probability = ratio(1, n) * ratio(1, n);
            sig(n, 0);
            return;
        }
        case 10:
        case 11: {
            const int r = randomInt(3, 8);
            const int b = randomInt(3, 8);
            const int t = r + b;
            fill(r);
            fill(b);
            // Replacement keeps the total t for both draws: r = 3, b = 5 gives 3/8 × 5/8 for red
            // then blue and 3/8 × 3/8 for two reds.
            d.probability = number == 10 ? ratio(r, t) * ratio(b, t) : ratio(r, t) * ratio(r, t);
            sig(r, b);
            return;
        }
        case 12: {
            const int r = randomInt(3, 8);
            const int b = randomInt(3, 8);
            const int g = randomInt(3, 8);
            const int y = randomInt(3, 8);
            fill(r);
            fill(b);
            fill(g);
            fill(y);
            // Blue from the first bag and yellow from the second, each over its own bag's total: r
            // = 3, b = 4, g = 5, y = 6 gives 4/7 × 6/11; the signature keeps only the first bag.
            d.probability = ratio(b, r + b) * ratio(y, g + y);
            sig(r, b);
            return;
        }
        case 13:
        case 14:
        case 15:
        case 16: {
            // Apples and peaches, or nickels and dimes: the first kind
            // twice, or the first then the second.
            const int a = randomInt(4, 8);
            const int p = randomInt(4, 8);
            const int t = a + p;
            fill(a);
            fill(p);
            // Stories 13 and 15 ask for the first kind twice, 14 and 16 for the first then the
            // second.
            const bool same = number == 13 || number == 15;
            d.probability = same ? ratio(a, t) * ratio(a, t) : ratio(a, t) * ratio(p, t);
            sig(a, p);
            return;
        }
        case 17:
            // Thirteen diamonds of 52 on each draw, since the card is returned.
            d.probability = ratio(13, 52) * ratio(13, 52);
            return;
        default: { // 18, 19
            const int l = randomInt(3, 5);
            const int o = randomInt(3, 5);
            const int f = randomInt(3, 5);
            const int t = l + o + f;
            // The cooler text states the total first, then lemon-lime, orange and fruit-punch.
            fill(t);
            fill(l);
            fill(o);
            fill(f);
            // Story 18 is lemon-lime twice, 19 lemon-lime then fruit-punch: l = 3, o = 4, f = 5
            // gives 3/12 × 5/12 for story 19.
            d.probability = number == 18 ? ratio(l, t) * ratio(l, t) : ratio(l, t) * ratio(f, t);
            sig(l, o);
            return;
        }
        }
    }
    switch (number) {
    case 1:
        // Without return the second diamond has 12 of 51 left.
        d.probability = ratio(13, 52) * ratio(12, 51);
        return;
    case 2:
    case 3: {
        const int r = randomInt(3, 8);
        const int b = randomInt(3, 8);
        const int t = r + b;
        fill(r);
        fill(b);
        // The second draw's total drops by one, and for two reds so does the red count: r = 3, b =
        // 5 gives 3/8 × 5/7 or 3/8 × 2/7.
        d.probability =
            number == 2 ? ratio(r, t) * ratio(b, t - 1) : ratio(r, t) * ratio(r - 1, t - 1);
        sig(r, b);
        return;
    }
    case 5:
    case 6:
    case 13:
    case 14: {
        // Shirts and the two-flavour cooler: the total comes first.
        const int a = randomInt(4, 8);
        const int b = randomInt(4, 8);
        const int t = a + b;
        fill(t);
        fill(a);
        fill(b);
        // Stories 5 (blue both days) and 14 (both lemon-lime) repeat the first kind; 6 and 13 take
        // the first then the second. With a of at least 4, a - 1 stays positive.
        const bool same = number == 5 || number == 14;
        d.probability = same ? ratio(a, t) * ratio(a - 1, t - 1) : ratio(a, t) * ratio(b, t - 1);
        sig(a, b);
        return;
    }
    case 15:
    case 16: {
        // Socks come in pairs: every count is doubled before any use.
        const int w = 2 * randomInt(1, 3);
        const int r = 2 * randomInt(1, 3);
        const int k = 2 * randomInt(1, 3);
        const int t = w + r + k;
        fill(w);
        fill(r);
        fill(k);
        // Story 15 is two black socks, 16 a white then a brown: w = 2, r = 4, k = 6 gives t = 12,
        // so 6/12 × 5/11 or 2/12 × 4/11.
        d.probability =
            number == 15 ? ratio(k, t) * ratio(k - 1, t - 1) : ratio(w, t) * ratio(r, t - 1);
        sig(w, r);
        return;
    }
    default: { // 4, 7 to 12: two kinds, the first then the second, or the first twice
        const int a = randomInt(4, 8);
        const int b = randomInt(4, 8);
        const int t = a + b;
        fill(a);
        fill(b);
        // Stories 8, 10 and 12 ask for the first kind twice; 4, 7, 9 and 11 for the first then the
        // second: a = 4, b = 6 gives 4/10 × 3/9 or 4/10 × 6/9.
        const bool same = number == 8 || number == 10 || number == 12;
        d.probability = same ? ratio(a, t) * ratio(a - 1, t - 1) : ratio(a, t) * ratio(b, t - 1);
        sig(a, b);
        return;
    }
    }
}

// The stories of more than two events.
void drawMany(bool dependent, int number, MStoryDraw& d)
{
    auto fill = [&d](int n) { d.fills.push_back(storyCount(n)); };
    auto sig = [&d](int a, int b) {
        d.signature[0] = a;
        d.signature[1] = b;
    };
    if (!dependent) {
        switch (number) {
        case 1:
        case 3: {
            const int n = randomInt(3, 8);
            fill(n);
            // Each flip heads, or each roll even, has chance 1/2, so n events give 1 over 2 to the
            // n, e.g. n = 4 gives 1/2^4.
            d.probability = MExpression(1) / (MExpression(2) ^ MExpression(n));
            sig(n, 0);
            return;
        }
        case 2:
        case 4: {
            const int h = randomInt(2, 3);
            const int s = randomInt(2, 3);
            // The total h + s fills first, then the two parts; every event is still 1/2, so h = 2,
            // s = 3 gives 1/2^5.
            fill(h + s);
            fill(h);
            fill(s);
            d.probability = MExpression(1) / (MExpression(2) ^ MExpression(h + s));
            sig(h, s);
            return;
        }
        case 5:
        case 6: {
            const int n = randomInt(3, 4);
            const int s = randomInt(3, 5);
            // Story 6 names region one for the first spin, so its other region starts at 2; the
            // probability (1/n)^s does not depend on k.
            const int k = randomInt(number == 5 ? 1 : 2, n);
            fill(n);
            fill(s);
            fill(k);
            // n = 4 regions and s = 3 spins give (1/4)^3.
            d.probability = powerOfReciprocal(n, s);
            sig(n, s);
            return;
        }
        case 7:
        case 8: {
            const int c = randomInt(3, 5);
            const int r = randomInt(3, 5);
            fill(c);
            fill(r);
            // Heads (or tails) and even (or odd) are 1/2 each, so c flips and r rolls combine into
            // (1/2)^(c + r).
            d.probability = powerOfReciprocal(2, c + r);
            sig(c, r);
            return;
        }
        case 9:
        case 10: {
            const int c = randomInt(3, 5);
            const int k = randomInt(1, 6);
            fill(c);
            fill(k);
            // The single die roll showing face k is 1/6, times (1/2)^c for the flips.
            d.probability = ratio(1, 6) * powerOfReciprocal(2, c);
            sig(c, k);
            return;
        }
        case 11: {
            const int r = randomInt(3, 5);
            const int b = randomInt(3, 5);
            const int y = randomInt(3, 5);
            const int t = r + b + y;
            fill(r);
            fill(b);
            fill(y);
            // With return each pick is over the same t: r = 3, b = 4, y = 5 gives 3/12 × 4/12 ×
            // 5/12.
            d.probability = ratio(r, t) * ratio(b, t) * ratio(y, t);
            sig(r, b);
            return;
        }
        case 12:
        case 13:
        case 14:
        case 15: {
            // Fruit from four to six, coins from four to eight.
            const int hi = number <= 13 ? 6 : 8;
            const int a = randomInt(4, hi);
            const int p = randomInt(4, hi);
            const int t = a + p;
            fill(a);
            fill(p);
            // Stories 12 and 14 ask for the first kind three times, 13 for the first then the
            // second twice, 15 for first, second, first; a = 4, p = 6 gives 4/10 × 6/10 × 6/10 for
            // story 13.
            if (number == 12 || number == 14)
                d.probability = ratio(a, t) * ratio(a, t) * ratio(a, t);
            else if (number == 13)
                d.probability = ratio(a, t) * ratio(p, t) * ratio(p, t);
            else
                d.probability = ratio(a, t) * ratio(p, t) * ratio(a, t);
            sig(a, p);
            return;
        }
        default: { // 16, 17
            const int l = randomInt(3, 5);
            const int o = randomInt(3, 5);
            const int f = randomInt(3, 5);
            const int t = l + o + f;
            fill(t);
            fill(l);
            fill(o);
            fill(f);
            // Story 16 is lemon-lime three times, 17 lemon-lime then fruit-punch twice.
            d.probability = number == 16 ? ratio(l, t) * ratio(l, t) * ratio(l, t)
                                         : ratio(l, t) * ratio(f, t) * ratio(f, t);
            sig(l, o);
            return;
        }
        }
    }
    // Of the dependent stories with more than two events, only the class stories 3 and 4 use two
    // kinds; every other story falls to the three-kind default.
    switch (number) {
    case 3:
    case 4: {
        const int m = randomInt(4, 8);
        const int g = randomInt(4, 8);
        const int t = m + g;
        fill(m);
        fill(g);
        // Story 3 is boy, girl, girl and story 4 girl, boy, girl; each pick lowers the total and
        // the kind it used: m = 4, g = 5 gives 4/9 × 5/8 × 4/7 for story 3.
        if (number == 3)
            d.probability = ratio(m, t) * ratio(g, t - 1) * ratio(g - 1, t - 2);
        else
            d.probability = ratio(g, t) * ratio(m, t - 1) * ratio(g - 1, t - 2);
        sig(m, g);
        return;
    }
    default: {
        // Three kinds of 3 to 5 each; shirts and the cooler state the total
        // first.
        const int a = randomInt(3, 5);
        const int b = randomInt(3, 5);
        const int c = randomInt(3, 5);
        const int t = a + b + c;
        // Shirts (5, 6) and the cooler (13, 14) carry a total slot first; the other stories list
        // only the three counts.
        if (number == 5 || number == 6 || number == 13 || number == 14)
            fill(t);
        fill(a);
        fill(b);
        fill(c);
        switch (number) {
        case 2: // red, blue, red
        case 12: // milk, white, milk
            // The third pick repeats the first kind, which has lost one: a = 3, b = 4, c = 5 gives
            // 3/12 × 4/11 × 2/10 for story 2.
            d.probability = number == 2
                                ? ratio(a, t) * ratio(b, t - 1) * ratio(a - 1, t - 2)
                                : ratio(a, t) * ratio(c, t - 1) * ratio(a - 1, t - 2);
            break;
        case 6: // blue three times
            // a is at least 3, so a - 2 stays positive: a = 3 with t = 12 gives 3/12 × 2/11 ×
            // 1/10.
            d.probability = ratio(a, t) * ratio(a - 1, t - 1) * ratio(a - 2, t - 2);
            break;
        case 8: // apple, then two peaches
            d.probability = ratio(a, t) * ratio(b, t - 1) * ratio(b - 1, t - 2);
            break;
        case 10: // two dimes, then a quarter
            // The first two picks both take b, and the third takes c from the t - 2 left.
            d.probability = ratio(b, t) * ratio(b - 1, t - 1) * ratio(c, t - 2);
            break;
        case 14: // two oranges, then a fruit-punch
            d.probability = ratio(b, t) * ratio(b - 1, t - 1) * ratio(c, t - 2);
            break;
        default: // 1, 5, 7, 9, 11, 13: one of each kind in order
            // a = 3, b = 4, c = 5 gives 3/12 × 4/11 × 5/10.
            d.probability = ratio(a, t) * ratio(b, t - 1) * ratio(c, t - 2);
            break;
        }
        sig(a, b);
        return;
    }
    }
}

} // namespace

int independenceScenarioCount(bool dependent, bool moreThanTwo)
{
    if (moreThanTwo)
        return dependent ? int(std::size(kDependentMany)) : int(std::size(kIndependentMany));
    return dependent ? int(std::size(kDependentTwo)) : int(std::size(kIndependentTwo));
}

const char* independenceScenarioTemplate(bool dependent, bool moreThanTwo, int number)
{
    // Numbers outside the table give an empty template instead of an index past its end.
    if (number < 1 || number > independenceScenarioCount(dependent, moreThanTwo))
        return "";
    const char* const* table = moreThanTwo ? (dependent ? kDependentMany : kIndependentMany)
                                           : (dependent ? kDependentTwo : kIndependentTwo);
    return table[number - 1];
}

MStoryDraw drawIndependenceScenario(bool dependent, bool moreThanTwo, int number)
{
    // Clamping first means the template lookup below finds a text and the draw switches see only
    // numbers the table holds.
    number = std::clamp(number, 1, independenceScenarioCount(dependent, moreThanTwo));
    MStoryDraw d;
    d.storyTemplate = independenceScenarioTemplate(dependent, moreThanTwo, number);
    // The code is the story number alone; dependence and event count are not folded into it.
    d.code = number;
    if (moreThanTwo)
        drawMany(dependent, number, d);
    else
        drawTwo(dependent, number, d);
    return d;
}

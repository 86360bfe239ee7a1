/*
 * Supplies the experiments of the sample-space questions from fixed tables. One-stage stories
 * carry their set as a single string, two-stage stories the labels of each stage,
 * without-replacement stories their answer written out line by line, and many-stage rows a
 * sentence template with ranges for their numbers. The draw functions pick a 1-based row at
 * random, plus a wording or numbers, and pass them to the scenario functions, which fill text,
 * sample space and outcome count. The count is read back from the written set for one and two
 * stages and computed by the counting principle for many stages. writeSampleSpace turns two
 * comma-separated label lists into right or wrong sets, and the wrong-set functions choose its
 * forms by variant.
 */
#include "generators/probability/SampleSpaceScenarios.h"

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "util/core/Random.h"
#include "util/core/Scanning.h"
#include "util/core/Vocabulary.h"

#include <QStringList>

#include <algorithm>

namespace sample_space {

namespace {

// One single-stage experiment; oneStageScenario counts its outcomes as the commas of space plus
// one, so a label must never contain a comma.
struct OneStageRow
{
    // The chess-club or plain story, used whenever no second wording is chosen.
    const char* text;
    // The band's wording, where the row has one.
    const char* otherText;
    // The finished set, braces included, shown as one text object.
    const char* space;
};

// A two-stage experiment whose stages are comma-separated labels, e.g. "H,T" and "1,2,3,4,5,6";
// writeSampleSpace pairs them into the set.
struct TwoStageRow
{
    // The main story; it is chosen whenever chessClub is true or otherText is null.
    const char* text;
    // The band's wording, or null when the row has one story only.
    const char* otherText;
    // Labels of the first stage; the answer writes one line per label.
    const char* first;
    // Labels of the second stage, paired with each first label.
    const char* second;
};

// A without-replacement experiment, whose answer is stored already written because it leaves out
// pairs that repeat a label.
struct WithoutReplacementRow
{
    // The story; these rows have only one wording.
    const char* text;
    // The answer in three lines, two pairs each, so outcomesByPairs counts 6 opening parentheses.
    const char* lines[3];
    // The labels both stages of the wrong sets take.
    const char* labels;
};

// clang-format off
const OneStageRow kOneStageTable[40] = {
    {"You flip a coin once.",
     nullptr,
     "{heads, tails}"},
    {"A spinner can land on either red or blue.  You spin once.",
     nullptr,
     "{red, blue}"},
    {"A spinner can land on either red, blue, or green.  You spin once.",
     nullptr,
     "{red, blue, green}"},
    {"A spinner can land on either red, blue, green, or yellow.  You spin once.",
     nullptr,
     "{red, blue, green, yellow}"},
    {"A pizza stand offers hand-tossed, pan, and thin-crust pizza.",
     nullptr,
     "{hand-tossed, pan, thin-crust}"},
    {"A hot dog stand offers both small and large hot dogs.",
     nullptr,
     "{small, large}"},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.",
     nullptr,
     "{ham, turkey, chicken}"},
    {"A sandwich shop has four types of sandwiches: ham, turkey, chicken, and PB&J.",
     nullptr,
     "{ham, turkey, chicken, PB&J}"},
    {"A bagel shop has two types of bagels: plain and onion.",
     nullptr,
     "{plain, onion}"},
    {"A bagel shop has three types of bagels: plain, onion, and raisin.",
     nullptr,
     "{plain, onion, raisin}"},
    {"An ice cream stand offers three flavors: strawberry, chocolate, and vanilla.",
     nullptr,
     "{strawberry, chocolate, vanilla}"},
    {"An ice cream stand offers four flavors: strawberry, chocolate, vanilla, and mint chocolate chip.",
     nullptr,
     "{strawberry, chocolate, vanilla, mint cc}"},
    {"A coffee shop offers French roast and Italian roast coffee.",
     nullptr,
     "{French roast, Italian roast}"},
    {"A coffee shop offers French roast, Italian roast, and American roast coffee.",
     nullptr,
     "{French roast, Italian roast, American roast}"},
    {"A new car is available in red, white, and green.",
     nullptr,
     "{red, white, green}"},
    {"A new car is available in red, white, green, and black.",
     nullptr,
     "{red, white, green, black}"},
    {"A basketball player attempts a shot that can result in a score or a miss.",
     nullptr,
     "{score, miss}"},
    {"A softball player bats in a game.  The at-bat can result in an out, getting on base, or hitting a home run.",
     nullptr,
     "{out, on base, home run}"},
    {"A football player attempts a pass in overtime.  The pass attempt can result in a completion, an incompletion, or a turnover.",
     nullptr,
     "{completion, incompletion, turnover}"},
    {"A soccer player takes a penalty kick.  The attempt can result in a goal or a miss.",
     nullptr,
     "{goal, miss}"},
    {"A room in a house needs to be painted.  The room can be painted either white or yellow.",
     nullptr,
     "{white, yellow}"},
    {"A room in a house needs to be painted.  The room can be painted white, yellow, or pink.",
     nullptr,
     "{white, yellow, pink}"},
    {"A jewelry store sells rings with either a ruby, sapphire, or emerald gemstone.",
     nullptr,
     "{ruby, sapphire, emerald}"},
    {"A jewelry store sells rings with either a ruby, sapphire, emerald, or diamond gemstone.",
     nullptr,
     "{ruby, sapphire, emerald, diamond}"},
    {"The chess club must decide when to meet for a practice.  The possible times are 3, 4, or 5 p.m.",
     "The band must decide when to meet for a practice.  The possible times are 3, 4, or 5 p.m.",
     "{3, 4, 5}"},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday or Wednesday.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday or Wednesday.",
     "{Tuesday, Wednesday}"},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or Thursday.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or Thursday.",
     "{Tuesday, Wednesday, Thursday}"},
    {"You roll a six-sided die.",
     nullptr,
     "{1, 2, 3, 4, 5, 6}"},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and less than 11.  You press the button once.",
     nullptr,
     "{3, 5, 7, 9}"},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and less than 13.  You press the button once.",
     nullptr,
     "{3, 5, 7, 9, 11}"},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and less than 10.  You press the button once.",
     nullptr,
     "{2, 4, 6, 8}"},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and less than 12.  You press the button once.",
     nullptr,
     "{2, 4, 6, 8, 10}"},
    {"A basket contains one apple, one peach, and one orange.  You randomly pick a piece of fruit.",
     nullptr,
     "{apple, peach, orange}"},
    {"A basket contains two apples and three peaches.  You randomly pick a piece of fruit.",
     nullptr,
     "{apple₁, apple₂, peach₁, peach₂, peach₃}"},
    {"A bag contains one red marble, one green marble, and one blue marble.  You randomly pick a marble.",
     nullptr,
     "{red, green, blue}"},
    {"A bag contains two red marbles and three blue marbles.  You randomly pick a marble.",
     nullptr,
     "{red₁, red₂, blue₁, blue₂, blue₃}"},
    {"A bag contains three real diamonds and two fake diamonds.  You randomly pick a diamond.",
     nullptr,
     "{real₁, real₂, real₃, fake₁, fake₂}"},
    {"There is one quarter, one dime, and one nickel in your pocket.  You randomly pick a coin.",
     nullptr,
     "{quarter, dime, nickel}"},
    {"There are two dimes and a nickel in your pocket.  You randomly pick a coin.",
     nullptr,
     "{dime₁, dime₂, nickel}"},
    {"There are two girls and a boy on a trivia team.  One team member is randomly picked to answer a question.",
     nullptr,
     "{girl₁, girl₂, boy}"},
};
// The five wrong sets of each one-stage row.
const char* const kOneStageWrongSets[40][5] = {
    {"{coin, heads, tails}", "{heads, heads}", "{tails, tails}", "{heads}", "{tails}"},
    {"{spinner, red}", "{red}", "{blue, blue}", "{spinner, red, blue}", "{blue}"},
    {"{red, blue}", "{blue, green}", "{blue}", "{spinner, red, blue, green}", "{spinner, red}"},
    {"{red}", "{red, blue, yellow}", "{blue, green, yellow}", "{spinner, red, blue, green, yellow}", "{spinner, yellow}"},
    {"{pizza, hand-tossed, pan, thin-crust}", "{hand-tossed, tomato, cheese}", "{pan, thin-crust, cheese}", "{thin-crust, thick-crust}", "{pizza, hand-tossed}"},
    {"{size, small, medium, large}", "{size, small, large}", "{small, medium}", "{small, medium, large, extra large}", "{small, large, extra large}"},
    {"{sandwich, ham, turkey, chicken}", "{sandwich, ham, turkey}", "{chicken, ham, turkey, meatball}", "{turkey, chicken}", "{ham}"},
    {"{sandwich, ham, turkey, chicken, PB&J}", "{ham, turkey, PB&J}", "{sandwich, ham}", "{ham, turkey, chicken, PB&J, white bread}", "{turkey, chicken, PB&J}"},
    {"{bagel, plain, onion}", "{bagel, onion}", "{plain}", "{onion}", "{plain, onion, raisin}"},
    {"{bagel, plain}", "{bagel, onion}", "{bagel, plain, onion, raisin}", "{plain, onion, raisin, everything}", "{plain, raisin}"},
    {"{strawberry, chocolate, mint}", "{strawberry}", "{ice cream, chocolate}", "{ice cream, strawberry, chocolate, vanilla}", "{vanilla}"},
    {"{ice cream, strawberry, chocolate, vanilla, mint cc}", "{ice cream, strawberry}", "{bowl, cone}", "{strawberry, vanilla, mint cc}", "{vanilla}"},
    {"{coffee, French roast, Italian roast}", "{coffee, French roast}", "{French roast}", "{Italian roast}", "{French roast, Italian roast, American roast}"},
    {"{coffee, French roast, Italian roast, American roast}", "{coffee, American roast}", "{French roast}", "{Italian roast}", "{Italian roast, American roast}"},
    {"{car, red, white, green}", "{car, white}", "{red}", "{car white}", "{car, color, red, white, green}"},
    {"{car, red, white, green, black}", "{car, color, red}", "{color, red, white, green, black}", "{red}", "{color, red}"},
    {"{score}", "{miss}", "{shoot, score}", "{shoot, miss}", "{shoot, score, miss}"},
    {"{at-bat, out, on base, home run}", "{at-bat, out}", "{out, on base}", "{on base, home run}", "{home run}"},
    {"{attempt, completion}", "{attempt, completion, incompletion, turnover}", "{completion, incompletion}", "{incompletion}", "{turnover}"},
    {"{goal}", "{miss}", "{kick, goal}", "{kick, miss}", "{kick, goal, miss}"},
    {"{paint, white, yellow}", "{paint, house, white, yellow}", "{paint, color, white, yellow}", "{white}", "{yellow}"},
    {"{paint, white, yellow, pink}", "{paint, house, color, white, yellow, pink}", "{paint, color, white, yellow, pink}", "{white}", "{pink}"},
    {"{gemstone, ruby, sapphire, emerald}", "{ruby, sapphire, emerald, diamond}", "{ruby}", "{sapphire}", "{gemstone, ruby}"},
    {"{gemstone, ruby, sapphire, emerald, diamond}", "{ruby, sapphire, emerald}", "{gemstone, ruby}", "{ruby}", "{diamond}"},
    {"{time, 3, 4, 5}", "{time, 3}", "{3, 4, 5, 6}", "{4, 5, 6}", "{3}"},
    {"{date, Tuesday, Wednesday}", "{date, Tuesday}", "{Tuesday, Wednesday, Thursday}", "{date, Wednesday}", "{Tuesday, Thursday}"},
    {"{date, Tuesday, Wednesday, Thursday}", "{date, Tuesday}", "{Wednesday}", "{Tuesday, Thursday}", "{Friday}"},
    {"{six-sided die, 1, 2, 3, 4, 5, 6}", "{six-sided die, 6}", "{1, 2, 3}", "{1, 3, 5}", "{2, 4, 6}"},
    {"{1, 3, 5, 7, 9, 11}", "{press, 1, 11}", "{computer, 3, 5, 7, 9}", "{2, 3, 4, 5, 6, 7, 8, 9, 10}", "{computer, program, press, 5}"},
    {"{press, 3, 5, 7, 9, 11}", "{odd,, 3, 5, 7, 9, 11}", "{program, 3, 5}", "{4, 6, 8, 10}", "{1, 11}"},
    {"{press, 2, 4}", "{even, 2, 4, 6, 8}", "{even, odd}", "{3, 5, 7}", "{program, 2, 8}"},
    {"{even, 2, 4, 6, 8, 10}", "{even, odd}", "{2, 10}", "{1, 11}", "{2, 4, 6, 8}"},
    {"{apple, peach}", "{peach, orange}", "{fruit, apple, peach, orange}", "{fruit, apple}", "{fruit, peach}"},
    {"{apple₁, apple₂, peach}", "{fruit, apple₁, apple₂, peach₁, peach₂, peach₃}", "{fruit, apple}", "{apple₁, apple₂, apple₃, peach₁, peach₂}", "{apple₁, apple₂, peach₁, peach₂}"},
    {"{red}", "{marble, red}", "{marble, red, green, blue}", "{red, green}", "{blue}"},
    {"{red}", "{marble, red}", "{marble, red₁, red₂, blue₁, blue₂, blue₃}", "{red₁, red₂, red₃, blue₁, blue₂}", "{blue}"},
    {"{real}", "{diamond, real}", "{diamond, real₁, real₂, real₃, fake₁, fake₂}", "{real₁, real₂, fake₁, fake₂, fake₃}", "{fake}"},
    {"{quarter}", "{coin, quarter, dime, nickel}", "{quarter, dime}", "{coin, dime}", "{quarter, dime, nickel, penny}"},
    {"{dime}", "{coin, dime₁, dime₂, nickel}", "{coin, nickel}", "{nickel}", "{dime, nickel₁, nickel₂}"},
    {"{girl}", "{boy}", "{question}", "{question, girl}", "{girl, boy₁, boy₂}"},
};
// Two-stage rows, row r at index r - 1; the first list sets the number of lines, so "H,T" against
// "R,B,G" gives two lines of three pairs, 6 outcomes.
const TwoStageRow kTwoStageTable[40] = {
    {"You flip a coin twice.",
     nullptr,
     "H,T", "H,T"},
    {"A spinner can land on either red or blue.  You spin twice.",
     nullptr,
     "R,B", "R,B"},
    {"A spinner can land on either red, blue, or green.  You spin twice.",
     nullptr,
     "R,B,G", "R,B,G"},
    {"A spinner can land on either red or blue.  You spin and then roll a six-sided die.",
     nullptr,
     "R,B", "1,2,3,4,5,6"},
    {"You flip a coin and then roll a six-sided die.",
     nullptr,
     "H,T", "1,2,3,4,5,6"},
    {"A spinner can land on either red or blue.  You flip a coin and then spin the spinner.",
     nullptr,
     "H,T", "R,B"},
    {"A spinner can land on either red, blue, or green.  You flip a coin and then spin the spinner.",
     nullptr,
     "H,T", "R,B,G"},
    {"A spinner can land on either red, blue, green, or yellow.  You flip a coin and then spin the spinner.",
     nullptr,
     "H,T", "R,B,G,Y"},
    {"A spinner can land on either red, blue, green, yellow, or purple.  You flip a coin and then spin the spinner.",
     nullptr,
     "H,T", "R,B,G,Y,P"},
    {"A spinner can land on either red, blue, green, yellow, purple, or orange.  You flip a coin and then spin the spinner.",
     nullptr,
     "H,T", "R,B,G,Y,P,O"},
    {"A pizza stand offers both hand-tossed and pan pizza.  Each pizza can either be a white pizza with no sauce or a red pizza with sauce.",
     nullptr,
     "H,P", "W,R"},
    {"A pizza stand offers hand-tossed, pan, and thin-crust pizza.  Each pizza can either be a white pizza with no sauce or a red pizza with sauce.",
     nullptr,
     "H,P,T", "W,R"},
    {"A hot dog stand offers both small and large hot dogs.  Each hot dog can be ordered plain or with ketchup.",
     nullptr,
     "S,L", "P,K"},
    {"A hot dog stand offers both small and large hot dogs.  Each hot dog can be ordered plain or with mustard.",
     nullptr,
     "S,L", "P,M"},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.  Each sandwich can be ordered with white bread or multi-grain bread.",
     nullptr,
     "H,T,C", "W,M"},
    {"A sandwich shop has four types of sandwiches: ham, turkey, chicken, and PB&J.  Each sandwich can be ordered with white bread or multi-grain bread.",
     nullptr,
     "H,T,C,P", "W,M"},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.  Each sandwich can be ordered with white bread, multi-grain bread, or rye bread.",
     nullptr,
     "H,T,C", "W,M,R"},
    {"A sandwich shop has four types of sandwiches: ham, turkey, chicken, and PB&J.  Each sandwich can be ordered with white bread, multi-grain bread, or rye bread.",
     nullptr,
     "H,T,C,P", "W,M,R"},
    {"A bagel shop has two types of bagels: plain and onion.  Each bagel can be ordered with no spread, with butter, or with cream cheese.",
     nullptr,
     "P,O", "N,B,C"},
    {"A bagel shop has three types of bagels: plain, onion, and raisin.  Each bagel can be ordered with no spread, with butter, or with cream cheese.",
     nullptr,
     "P,O,R", "N,B,C"},
    {"An ice cream stand offers single-scoop waffle-cones or bowls.  Three flavors are available: strawberry, chocolate, and vanilla.",
     nullptr,
     "W,B", "S,C,V"},
    {"An ice cream stand offers single-scoop waffle-cones or bowls.  Four flavors are available: strawberry, chocolate, vanilla, and mint chocolate chip.",
     nullptr,
     "W,B", "S,C,V,M"},
    {"A coffee shop offers small, medium, and large sizes.  Customers can choose between French roast and Italian roast.",
     nullptr,
     "S,M,L", "F,I"},
    {"A coffee shop offers small, medium, and large sizes.  Customers can choose between French roast, Italian roast, and American roast.",
     nullptr,
     "S,M,L", "F,I,A"},
    {"A new car is available in a sedan model and a hatchback model.  It is available in red, white, and green.",
     nullptr,
     "S,H", "R,W,G"},
    {"A new car is available in a sedan model and a hatchback model.  It is available in red, white, green, and black.",
     nullptr,
     "S,H", "R,W,G,B"},
    {"A new car is available in a sedan model and a hatchback model.  It is available in red, white, green, black, and yellow.",
     nullptr,
     "S,H", "R,W,G,B,Y"},
    {"A basketball player attempts two free throws.  Each attempt results in a score or a miss.",
     nullptr,
     "S,M", "S,M"},
    {"A softball player bats twice in a game.  Each at-bat results in an out, getting on base, or hitting a home run.",
     nullptr,
     "O,B,H", "O,B,H"},
    {"A football player attempts two passes in overtime.  Each pass attempt results in a completion, an incompletion, or a turnover.",
     nullptr,
     "C,I,T", "C,I,T"},
    {"A soccer player takes two penalty kicks in a game.  Each attempt results in a goal or a miss.",
     nullptr,
     "G,M", "G,M"},
    {"Two rooms in a house need to be painted.  Each room can be painted either white or yellow.",
     nullptr,
     "W,Y", "W,Y"},
    {"Two rooms in a house need to be painted.  Each room can be painted white, yellow, or pink.",
     nullptr,
     "W,Y,P", "W,Y,P"},
    {"A jewelry store sells gold and platinum rings.  Each ring is fitted with a ruby, sapphire, or emerald gemstone.",
     nullptr,
     "G,P", "R,S,E"},
    {"A jewelry store sells gold and platinum rings.  Each ring is fitted with a ruby, sapphire, emerald, or diamond gemstone.",
     nullptr,
     "G,P", "R,S,E,D"},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or Thursday.  The possible times are 3, 4, or 5 p.m.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or Thursday.  The possible times are 3, 4, or 5 p.m.",
     "T,W,R", "3,4,5"},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday or Wednesday.  The possible times are 3, 4, or 5 p.m.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday or Wednesday.  The possible times are 3, 4, or 5 p.m.",
     "T,W", "3,4,5"},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or Thursday.  The possible times are 3 or 4 p.m.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or Thursday.  The possible times are 3 or 4 p.m.",
     "T,W,R", "3,4"},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and less than 9.  You press the button twice.",
     nullptr,
     "3,5,7", "3,5,7"},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and less than 8.  You press the button twice.",
     nullptr,
     "2,4,6", "2,4,6"},
};
// Rows that follow the two-stage table, reached by row numbers from kFirstWithoutReplacementRow
// on; each answer is the 6 ordered pairs of three different items.
const WithoutReplacementRow kWithoutReplacementRows[10] = {
    {"A bag contains one red marble, one green marble, and one blue marble.  You randomly pick a marble to play with.  Then your friend picks a marble.",
     {"{(R, G), (R, B), ", " (G, R), (G, B), ", " (B, R), (B, G)}"},
     "R,G,B"},
    {"A bag contains one red marble and two green marbles.  You randomly pick a marble to play with.  Then your friend picks a marble.",
     {"{(R, G₁), (R, G₂), ", " (G₁, R), (G1, G₂), ", " (G₂, R), (G₂, G₁)}"},
     "R,G₁,G₂"},
    {"A basket contains one apple, one peach, and one orange.  You randomly pick a piece of fruit to eat.  Then you pick another piece to eat later.",
     {"{(A, P), (A, O), ", " (P, A), (P, O), ", " (O, A), (O, P)}"},
     "A,P,O"},
    {"A basket contains two apples and a peach.  You randomly pick a piece of fruit to eat.  Then you pick another piece to eat later.",
     {"{(A₁, A₂), (A₁, P), ", " (A₂, A₁), (A₂, P), ", " (P, A₁), (P, A₂)}"},
     "A₁,A₂,P"},
    {"A bag contains two real diamonds and a fake diamond.  You randomly pick a diamond for your friend and then pick another for yourself.",
     {"{(R₁, R₂), (R₁, F), ", " (R₂, R₁), (R₂, F), ", " (F, R₁), (F, R₂)}"},
     "R₁,R₂,F"},
    {"There is one quarter, one dime, and one nickel in your pocket.  You randomly pick a coin from your pocket and place it on the counter.  Then you pick a second coin from your pocket.",
     {"{(Q, D), (Q, N), ", " (D, Q), (D, N), ", " (N, Q), (N, D)}"},
     "Q,D,N"},
    {"There are two dimes and a nickel in your pocket.  You randomly pick a coin from your pocket and place it on the counter.  Then you pick a second coin from your pocket.",
     {"{(D₁, D₂), (D₁, N), ", " (D₂, D₁), (D₂, N), ", " (N, D₁), (N, D₂)}"},
     "D₁,D₂,N"},
    {"There are two boys and a girl on a trivia team.  Two questions remain.  One team member is randomly picked to answer the first question and a different member is picked to answer the second question.",
     {"{(B₁, B₂), (B₁, G), ", " (B₂, B₁), (B₂, G), ", " (G, B₁), (G, B₂)}"},
     "B₁,B₂,G"},
    {"There are two girls and a boy on a trivia team.  Two questions remain.  One team member is randomly picked to answer the first question and a different member is picked to answer the second question.",
     {"{(G₁, G₂), (G₁, B), ", " (G₂, G₁), (G₂, B), ", " (B, G₁), (B, G₂)}"},
     "G₁,G₂,B"},
    {"Three chocolates remain in a box of chocolates.  One has cherry filling and the other two have nuts inside.  You randomly pick a piece for yourself.  Then you pick a piece for your friend.",
     {"{(C, P₁), (C, P₂), ", " (P₁, C), (P₁, P₂), ", " (P₂, C), (P₂, P₁)}"},
     "C,P₁,P₂"},
};
// Many-stage sentences, row r at index r - 1 like kManyStageRanges; each %s takes number words and
// the %i of the two number-bound rows takes the bound itself, in the order manyStageScenario
// passes them.
const char* const kManyStageTemplates[24] = {
    "You flip a coin %s times.",
    "A spinner can land on either red or blue.  You spin %s times.",
    "A spinner can land on either red, blue, or green.  You spin %s times.",
    "A spinner can land on either red or blue.  You spin %s times and then roll a six-sided die.",
    "You flip a coin %s times and then roll a six-sided die.",
    "A pizza stand offers both hand-tossed and pan pizza.  Customers can add any combination of the %s available toppings.",
    "A sandwich shop has three types of sandwiches: ham, turkey, and chicken.  Each sandwich can be ordered with white bread or multi-grain bread.  Customers can add any combination of the %s available toppings",
    "A new car is available in a sedan model and a hatchback model.  It is available in %s different colors.  Customers can choose to add any combination of %s optional features.",
    "A basketball player attempts %s free throws.  Each attempt results in a score or a miss.",
    "A softball player bats %s times in a game.  Each at-bat results in an out, getting on base, or hitting a home run.",
    "A football player attempts %s passes in overtime.  Each pass attempt results in a completion, an incompletion, or a turnover.",
    "A soccer player takes %s penalty kicks in a game.  Each attempt results in a goal or a miss.",
    "%s rooms in a house need to be painted.  Each room can be painted white or yellow.",
    "%s rooms in a house need to be painted.  Each room can be painted white, yellow, or pink.",
    "A jewelry store sells gold and platinum rings.  Each ring is available in %s styles and is fitted with one of %s gemstones.",
    "A padlock's combination is %s digits long.",
    "The chess club must decide when and where to meet for a practice.  The possible days are Tuesday, Wednesday, or Thursday.  The possible times are 3, 4, or 5 p.m.  There are %s classrooms available.",
    "The chess club must decide when and where to meet for a practice.  The possible days are Monday, Tuesday, Wednesday, or Thursday.  The possible times are 3, 4, or 5 p.m.  There are %s classrooms available.",
    "A math quiz has %s true/false questions.",
    "A math quiz has %s multiple choice questions.  Each question has four options: A, B, C, and D.",
    "When a button is pressed, a computer program outputs a random even number greater than 0 and less than %i.  You press the button %s times.",
    "When a button is pressed, a computer program outputs a random odd number greater than 1 and less than %i.  You press the button %s times.",
    "A bag contains tickets numbered 0 to 9.  One at a time, you pick %s tickets without returning the tickets to the bag.  To create a password, you write down each number in the order picked.",
    "%s books need to be placed on a shelf.  You randomly arrange the books on the shelf from left to right.",
};

// clang-format on

int clampRow(int row, int last)
{
    // Rows are 1-based; any out-of-range row, 0 or negative included, falls on the first or last
    // row instead of indexing outside a table.
    return std::clamp(row, 1, last);
}

QStringList labelsOf(const CString& list)
{
    // Splits at commas and drops empty parts, so "H,T" gives two labels and an empty string gives
    // none.
    return list.toQString().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

void addText(MMathList& out, int line, const QString& text)
{
    out.addToLine(line, MMathObject(CString(text)));
}

void addText(MMathList& out, int line, const char* text)
{
    out.addToLine(line, MMathObject(text));
}

void addPair(MMathList& out, int line, const QString& a, const QString& b)
{
    // A pair is written as five text objects that read (a, b).
    addText(out, line, "(");
    addText(out, line, a);
    addText(out, line, ", ");
    addText(out, line, b);
    addText(out, line, ")");
}

// Every pair of a and b, one line per label of a.
void writeAllPairs(const QStringList& a, const QStringList& b, MMathList& out)
{
    // Each label of a opens its own line: the first with "{", later ones with a space in its place
    // so the pairs line up.
    for (int i = 0; i < a.size(); ++i) {
        addText(out, i, i == 0 ? "{" : " ");
        for (int j = 0; j < b.size(); ++j) {
            addPair(out, i, a[i], b[j]);
            if (i + 1 < a.size() || j + 1 < b.size())
                addText(out, i, ", ");
        }
    }
    // The closing brace goes on the last line; an empty a writes nothing at all.
    if (!a.isEmpty())
        addText(out, a.size() - 1, "}");
}

// Every pair of two different labels of a, one line per first label.
void writeDistinctPairs(const QStringList& a, MMathList& out)
{
    // Unlike writeAllPairs, this clears out itself before writing.
    out.clear();
    for (int i = 0; i < a.size(); ++i) {
        addText(out, i, i == 0 ? "{" : " ");
        for (int j = 0; j < a.size(); ++j) {
            if (j == i)
                continue;
            addPair(out, i, a[i], a[j]);
            const bool lastOfLine = j + 1 == a.size() || (j + 2 == a.size() && i + 1 == a.size());
            // Pairs on earlier lines always keep their comma, since the set continues on the next
            // line.
            if (i + 1 < a.size() || !lastOfLine)
                addText(out, i, ", ");
        }
    }
    if (!a.isEmpty())
        addText(out, a.size() - 1, "}");
}

// The labels parted by ", ".
void writeLabels(const QStringList& labels, MMathList& out)
{
    for (int i = 0; i < labels.size(); ++i) {
        if (i > 0)
            addText(out, 0, ", ");
        addText(out, 0, labels[i]);
    }
}

// Counting rows: the smallest and largest n, then how m is drawn.
enum class SecondNumber
{
    // The row has only n.
    None,
    // m is drawn from mLo..mHi and written into the text as words.
    Range,
    // m is an even upper bound, written as digits through %i.
    EvenBound,
    // m is an odd upper bound, written as digits through %i.
    OddBound
};

// One counting row, row r at index r - 1 in step with kManyStageTemplates.
struct ManyStageRow
{
    // n is drawn uniformly from nLo to nHi, both included.
    int nLo, nHi;
    SecondNumber second;
    // Read for Range rows by drawManyStageScenario; for the bound rows the draw uses fixed values
    // lying in these ranges, and manyStageRanges reports them.
    int mLo, mHi;
    // The sentence begins with n's words.
    bool capitalised;
};

// Row 8 takes n colors and m features, row 15 n styles and m gemstones, rows 21 and 22 the number
// bound as m; rows 13, 14 and 24 open their sentence with n.
const ManyStageRow kManyStageRanges[kManyStageRows] = {
    {7, 12, SecondNumber::None, 0, 0, false},      {7, 12, SecondNumber::None, 0, 0, false},
    {4, 7, SecondNumber::None, 0, 0, false},       {4, 8, SecondNumber::None, 0, 0, false},
    {4, 8, SecondNumber::None, 0, 0, false},       {5, 10, SecondNumber::None, 0, 0, false},
    {4, 8, SecondNumber::None, 0, 0, false},       {5, 8, SecondNumber::Range, 4, 6, false},
    {5, 10, SecondNumber::None, 0, 0, false},      {4, 6, SecondNumber::None, 0, 0, false},
    {4, 6, SecondNumber::None, 0, 0, false},       {5, 10, SecondNumber::None, 0, 0, false},
    {5, 10, SecondNumber::None, 0, 0, true},       {4, 6, SecondNumber::None, 0, 0, true},
    {5, 10, SecondNumber::Range, 5, 10, false},    {4, 6, SecondNumber::None, 0, 0, false},
    {5, 10, SecondNumber::None, 0, 0, false},      {5, 10, SecondNumber::None, 0, 0, false},
    {5, 10, SecondNumber::None, 0, 0, false},      {4, 7, SecondNumber::None, 0, 0, false},
    {4, 6, SecondNumber::EvenBound, 8, 12, false}, {4, 6, SecondNumber::OddBound, 9, 13, false},
    {4, 5, SecondNumber::None, 0, 0, false},       {5, 7, SecondNumber::None, 0, 0, true},
};

// The number of outcomes of a counting row by the counting principle.
int manyStageOutcomes(int row, int n, int m)
{
    // row is the clamped 1-based row. Example: row 8 with n = 6 colors and m = 5 features gives 2
    // · 6 · 2^5 = 384.
    switch (row) {
    // Three outcomes per stage: the three-color spinner, softball and football plays, and rooms in
    // three colors; n = 5 gives 243.
    case 3:
    case 10:
    case 11:
    case 14:
        return intPower(3, unsigned(n));
    // A six-sided die after n two-way stages (spinner or coin), or three sandwiches times two
    // breads times any subset of n toppings: 6 · 2^n.
    case 4:
    case 5:
    case 7:
        return 6 * intPower(2, unsigned(n));
    case 6:
        // Two crusts times any subset of n toppings.
        return 2 * intPower(2, unsigned(n));
    case 8:
        // Two models times n colors times any subset of m features.
        return 2 * n * intPower(2, unsigned(m));
    case 15:
        // Two metals times n styles times m gemstones.
        return 2 * n * m;
    case 16:
        // n digits of ten values each; n is at most 6 in its row, so 10^6 still fits an int.
        return intPower(10, unsigned(n));
    case 17:
        // Three days by three times by n classrooms; case 18 has four days, hence 4 · 3 = 12.
        return 9 * n;
    case 18:
        return 12 * n;
    case 20:
        // Four answer options per question.
        return intPower(4, unsigned(n));
    // The even numbers from 2 below m, and the odd ones from 3.
    case 21:
        // Example: m = 10 leaves 2, 4, 6, 8, so n = 4 presses give 4^4 = 256.
        return intPower(m / 2 - 1, unsigned(n));
    case 22:
        // Example: m = 11 leaves 3, 5, 7, 9, four values per press.
        return intPower((m - 1) / 2 - 1, unsigned(n));
    case 23: {
        int product = 1;
        // Ordered picks of n tickets out of ten without returning them: n = 4 gives 10 · 9 · 8 · 7
        // = 5040.
        for (int factor = 10; factor > 10 - n; --factor)
            product *= factor;
        return product;
    }
    case 24: {
        int product = 1;
        // n! orders of n books; n = 5 gives 120.
        for (int factor = n; factor > 1; --factor)
            product *= factor;
        return product;
    }
    default:
        // Two outcomes per stage: coin, two-color spinner, basketball and soccer attempts, rooms
        // in two colors, true/false questions.
        return intPower(2, unsigned(n));
    }
}

} // namespace

bool oneStageHasTwoWordings(int row)
{
    // A row whose otherText is set can be told for the band as well as the chess club.
    return kOneStageTable[clampRow(row, kOneStageRows) - 1].otherText != nullptr;
}

bool twoStageHasTwoWordings(int row)
{
    const int r = clampRow(row, kTwoStageRows);
    // Without-replacement rows have one wording only, and the test on r keeps the two-stage table
    // from being indexed past its rows.
    return r < kFirstWithoutReplacementRow && kTwoStageTable[r - 1].otherText != nullptr;
}

void oneStageScenario(int row, bool chessClub, MSampleSpaceScenario& out)
{
    const int r = clampRow(row, kOneStageRows);
    const OneStageRow& data = kOneStageTable[r - 1];
    out.number = r;
    // chessClub true, or a row without a second wording, keeps the main text.
    out.text = chessClub || !data.otherText ? data.text : data.otherText;
    out.sampleSpace.clear();
    out.sampleSpace.addToLine(0, MMathObject(data.space));
    out.outcomes = outcomesByCommas(out.sampleSpace);
}

void twoStageScenario(int row, bool chessClub, MSampleSpaceScenario& out)
{
    const int r = clampRow(row, kTwoStageRows);
    out.number = r;
    out.sampleSpace.clear();
    if (r < kFirstWithoutReplacementRow) {
        const TwoStageRow& data = kTwoStageTable[r - 1];
        out.text = chessClub || !data.otherText ? data.text : data.otherText;
        // Form 0 is the right set: every pair of a first and a second label.
        writeSampleSpace(data.first, data.second, out.sampleSpace, 0);
    } else {
        // These rows index their own table from 0 at kFirstWithoutReplacementRow, and their answer
        // is copied line by line instead of written from labels.
        const WithoutReplacementRow& data =
            kWithoutReplacementRows[r - kFirstWithoutReplacementRow];
        out.text = data.text;
        for (int line = 0; line < 3; ++line)
            out.sampleSpace.addToLine(line, MMathObject(data.lines[line]));
    }
    // Both kinds are counted by opening parentheses: a coin flipped twice gives 4, each
    // without-replacement row 6.
    out.outcomes = outcomesByPairs(out.sampleSpace);
}

void manyStageScenario(int row, int n, int m, MSampleSpaceScenario& out)
{
    const int r = clampRow(row, kManyStageRows);
    const ManyStageRow& range = kManyStageRanges[r - 1];
    out.number = r;
    out.first = n;
    // Rows without a second number store 0, so a passed m is ignored there.
    out.second = range.second == SecondNumber::None ? 0 : m;
    // No sample space is written for many stages, so such a question can only be counted.
    out.sampleSpace.clear();
    const CString tmpl = kManyStageTemplates[r - 1];
    switch (range.second) {
    case SecondNumber::Range: {
        // m's words are made first, as the draws have always run.
        const CString mWords = randomNumberWording(m, 100);
        const CString nWords = randomNumberWording(n, 100);
        // The template reads n's words first and m's second, whatever order they were made in.
        out.text.Format(tmpl.constData(), nWords.constData(), mWords.constData());
        break;
    }
    case SecondNumber::EvenBound:
    case SecondNumber::OddBound: {
        const CString nWords = randomNumberWording(n, 100);
        // The integer bound fills %i before n's words fill %s, as the template orders them.
        out.text.Format(tmpl.constData(), m, nWords.constData());
        break;
    }
    case SecondNumber::None: {
        CString nWords = randomNumberWording(n, 100);
        // Rows whose sentence starts with the number get it capitalised.
        if (range.capitalised)
            nWords = capitalizeFirst(nWords);
        out.text.Format(tmpl.constData(), nWords.constData());
        break;
    }
    }
    // The count uses the stored second number, which is 0 for rows without m.
    out.outcomes = manyStageOutcomes(r, n, out.second);
}

void drawOneStageScenario(MSampleSpaceScenario& out)
{
    // Uniform over every row; the wording is drawn only for rows with two, so other rows make no
    // second random call.
    const int row = randomInt(1, kOneStageRows);
    bool chessClub = true;
    if (oneStageHasTwoWordings(row))
        chessClub = randomChance(50);
    oneStageScenario(row, chessClub, out);
}

void drawTwoStageScenario(MSampleSpaceScenario& out)
{
    // Row numbers cover the without-replacement rows too, which always keep their single text.
    const int row = randomInt(1, kTwoStageRows);
    bool chessClub = true;
    if (twoStageHasTwoWordings(row))
        chessClub = randomChance(50);
    twoStageScenario(row, chessClub, out);
}

void drawManyStageScenario(MSampleSpaceScenario& out)
{
    const int row = randomInt(1, kManyStageRows);
    const ManyStageRow& range = kManyStageRanges[row - 1];
    // The row fixes n's range; m stays 0 when the row has no second number.
    const int n = randomInt(range.nLo, range.nHi);
    int m = 0;
    switch (range.second) {
    case SecondNumber::Range:
        m = randomInt(range.mLo, range.mHi);
        break;
    case SecondNumber::EvenBound:
        // Even bounds 8, 10 or 12, giving 3, 4 or 5 even values per press.
        m = 2 * randomInt(4, 6);
        break;
    case SecondNumber::OddBound:
        // Odd bounds 9, 11 or 13, giving 3, 4 or 5 odd values from 3 up.
        m = 2 * randomInt(4, 6) + 1;
        break;
    case SecondNumber::None:
        break;
    }
    manyStageScenario(row, n, m, out);
}

void oneStageWrongSet(int variant, int row, MMathList& out)
{
    // Each row has five wrong sets; any other variant leaves out untouched, which addWrongSets
    // sees as an empty candidate.
    if (variant < 0 || variant > 4)
        return;
    const int r = clampRow(row, kOneStageRows);
    out.addToLine(0, MMathObject(kOneStageWrongSets[r - 1][variant]));
}

void twoStageWrongSet(int variant, int row, MMathList& out)
{
    const int r = clampRow(row, kTwoStageRows);
    if (r < kFirstWithoutReplacementRow) {
        const TwoStageRow& data = kTwoStageTable[r - 1];
        // Both stages over the same labels: the all-pairs form of one
        // stage's labels is the answer, and in its place stand the pairs of
        // different labels, as a student who leaves out a repeated label
        // writes them, laid out as the answer is.
        const QStringList labels = labelsOf(data.first);
        // labels.size() > 1 keeps a one-label stage from giving the bare "{}".
        if (variant == 3 && data.first == data.second && labels.size() > 1) {
            writeDistinctPairs(labels, out);
            return;
        }
        // The variant is used as the form number, so variant 0 rewrites the answer itself and is
        // rejected as a repeat, and variants from 8 give random one-number sets.
        writeSampleSpace(data.first, data.second, out, variant);
    } else {
        // Both stages take the same three labels, so form 0 lists all 9 ordered pairs, including a
        // label paired with itself, which the answer leaves out; forms 3 and 4 give the same set
        // and are dropped as repeats.
        const char* labels = kWithoutReplacementRows[r - kFirstWithoutReplacementRow].labels;
        writeSampleSpace(labels, labels, out, variant);
    }
}

void writeSampleSpace(const CString& first, const CString& second, MMathList& out, int form)
{
    // Each form starts from an empty list, so one list can be reused across variants.
    out.clear();
    const QStringList a = labelsOf(first);
    const QStringList b = labelsOf(second);
    switch (form) {
    case 0:
        // The right set; with equal lists it is the same as forms 3 and 4.
        writeAllPairs(a, b, out);
        return;
    case 3:
        // Form 3 pairs a with itself, giving 9 pairs for 3 labels where the answer may have 6.
        writeAllPairs(a, a, out);
        return;
    case 4:
        writeAllPairs(b, b, out);
        return;
    case 1:
        addText(out, 0, "{");
        // Form 1 pairs only the first label of a with each label of b on one line: H,T with R,B
        // gives {(H, R), (H, B)}; an empty a gives {}.
        for (int j = 0; j < b.size() && !a.isEmpty(); ++j) {
            if (j > 0)
                addText(out, 0, ", ");
            addPair(out, 0, a[0], b[j]);
        }
        addText(out, 0, "}");
        return;
    case 2:
    case 5: {
        // Form 2 pairs every first label with the first second label, form
        // 5 the labels of equal index.
        const int pairs =
            form == 2 ? (b.isEmpty() ? 0 : int(a.size())) : int(std::min(a.size(), b.size()));
        addText(out, 0, "{");
        for (int i = 0; i < pairs; ++i) {
            // From the second pair on, a space follows the separator written after the previous
            // pair.
            if (i > 0)
                addText(out, 0, " ");
            addPair(out, 0, a[i], form == 2 ? b[0] : b[i]);
            if (i + 1 < pairs)
                addText(out, 0, ", ");
        }
        addText(out, 0, "}");
        return;
    }
    case 6:
        // Form 6 makes one tuple of every label of a followed by every label of b, e.g. {(H, T, R,
        // B)}.
        addText(out, 0, "{(");
        for (const QString& label : a) {
            addText(out, 0, label);
            addText(out, 0, ", ");
        }
        writeLabels(b, out);
        addText(out, 0, ")}");
        return;
    case 7:
        // Form 7 makes one tuple of b's labels only.
        addText(out, 0, "{(");
        writeLabels(b, out);
        addText(out, 0, ")}");
        return;
    default: {
        // Any other form writes a one-number tuple {(k)} with k drawn from 1 to 20, so repeated
        // calls can give new candidates.
        const int k = randomInt(1, 20);
        addText(out, 0, "{(");
        out.addToLine(0, MMathObject(MExpression(k)));
        addText(out, 0, ")}");
        return;
    }
    }
}

int outcomesByCommas(const MMathList& space)
{
    MMathList copy(space);
    int count = 0;
    // Each line counts its commas plus one, which fits a set held as one text object on a single
    // line; "{heads, tails}" gives 2.
    for (int i = 0; i < copy.lineCount(); ++i)
        count += copy.line(i)->plainText().toQString().count(QLatin1Char(',')) + 1;
    return count;
}

int outcomesByPairs(const MMathList& space)
{
    MMathList copy(space);
    int count = 0;
    for (int i = 0; i < copy.lineCount(); ++i)
        count += copy.line(i)->plainText().toQString().count(QLatin1Char('('));
    return count;
}

const char* manyStageTemplate(int row)
{
    // The same clamped row indexes the ranges table, so a template and its ranges always belong
    // together.
    return kManyStageTemplates[clampRow(row, kManyStageRows) - 1];
}

const char* manyStageFills(int row)
{
    // The fill kinds of the row's template in order: "s" for number words, "i" for the integer
    // bound; Range rows take two word fills, bound rows the integer first.
    switch (kManyStageRanges[clampRow(row, kManyStageRows) - 1].second) {
    case SecondNumber::Range:
        return "ss";
    case SecondNumber::EvenBound:
    case SecondNumber::OddBound:
        return "is";
    case SecondNumber::None:
        break;
    }
    return "s";
}

void manyStageRanges(int row, int& nLo, int& nHi, int& mLo, int& mHi)
{
    // For rows without m, mLo and mHi come back 0; for bound rows they are 8..12 or 9..13,
    // although the draw yields only the even or only the odd values in them.
    const ManyStageRow& range = kManyStageRanges[clampRow(row, kManyStageRows) - 1];
    nLo = range.nLo;
    nHi = range.nHi;
    mLo = range.mLo;
    mHi = range.mHi;
}

} // namespace sample_space

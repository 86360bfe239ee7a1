#pragma once

#include "Common/containers/MMathList.h"
#include "object/CString.h"

#include <QByteArray>

// How the numbers of a choice are written, so that the form of a number
// does not single out the right answer: 24.1° among 30°, 19° and 28°, or
// 17 ft among 15.7 ft, 13.9 ft and 19.8 ft, is picked for its look.
//
// The numbers are read as Common/containers/ChoiceValues.h reads them (in
// text and in expressions, in reading order).

// The format of the numbers a choice shows, one word per number in reading
// order, joined by blanks: "d1", "d2", ... for a decimal with that many
// digits after the point as shown ("30.0" is "d1"), "exact" for a number
// written without rounding: a whole number, a fraction, a root, a multiple
// of pi. A decimal tells that it was rounded and to how many places, so 17
// among 15.7, 13.9 and 19.8 stands out; among exact values the forms follow
// from the values themselves (1/2 beside the square root of 3 over 2, both
// exact). Empty when the choice shows no number ("Not a triangle").
CString numberFormat(const MMathList& choice);

// Among `count` choices, the one at `answer` shows numbers and no other
// choice shows numbers in its format: a student could pick it by its look.
// False for an answer outside the choices and for fewer than two choices.
bool isOnlyChoiceOfItsFormat(const MMathList* choices, int count, int answer);

// The value rounded to `decimals` places (half away from zero, as the topics
// round) and written with every one of them ("3.0", "-6.6990"); the minus
// is the true minus sign when asked, and a value that rounds to 0 has none.
QByteArray roundedDecimalText(double value, int decimals, bool trueMinus);

// A copy of a wrong answer whose numbers written in text are shown as the
// answer shows the number in the same place: with as many decimals (30 as
// "30.0" beside "24.1"; 15.7 as "16" beside "17", rounded half away from
// zero as the topics round). Text items are matched item by item, and the
// lines of vertical lists line by line; where the answer's structure differs
// (another number of items, lines or numbers in a text) that part is left as
// it is. Numbers in expressions are left as they are. Draws nothing.
MMathList withAnswerFormat(const MMathList& wrong, const MMathList& answer);

// A wrong answer of measurements (lengths, angles, areas: above 0) shown as
// the answer is shown (withAnswerFormat). When a value then shows as 0 or
// below (0.3 rounded to whole), the answer itself, which the question
// refuses as a repeat, so that another wrong answer is made.
MMathList measurementsLikeAnswer(const MMathList& wrong, const MMathList& answer);

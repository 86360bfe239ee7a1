#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "generators/calculus/MRatesOfChangeOptions.h"
#include "object/CString.h"

class MExpQuestion;

// What the instantaneous and average rates-of-change topics share: the
// function of a question, its graphs and the wrong slopes of its choices.

// Draws of one redraw loop before the question is started again.
constexpr int kRatesDrawAttempts = 100;

// The function of one question: a quadratic, or plus or minus 1 / (x - a).
struct MRatesFunction
{
    bool functionNotation = false;
    bool rational = false;
    int pole = 0;
    MExpression f;
};

// The notation, the kind and the function, drawn in that order; false when
// a draw gave up.
bool drawRatesFunction(const MDifferentiationInstROCTRVOptionsRecord& o, MRatesFunction& out);

// The variable x.
const MExpression& ratesVariable();

// A copy simplified in the mode.
MExpression simplifiedIn(MExpression e, int mode);

// An exact step: 1/2, 1/3 or 1/4 as a fraction, or a whole number.
MExpression ratesStep(int numerator, int denominator);

// "f(x) = f" or "y = f", the start of the question line.
MMathList ratesFunctionLine(const MRatesFunction& function);

// m x + (y0 - m x0), the intercept simplified, the sum lightly tidied so
// that the slope stays first.
MExpression lineExpression(const MExpression& slope, const MExpression& x0, const MExpression& y0);

// y = m x + (y0 - m x0): the line of slope m through (x0, y0), written with
// its slope first.
MMathList lineThrough(const MExpression& slope, const MExpression& x0, const MExpression& y0);

// Every choice, the answer included, is one line in a vertical list, so that
// the layout tells none apart.
MMathList wrappedLine(const MMathList& line);

// A wrong slope drawn from the right one m: 1 when m is 0, divided or
// multiplied by 2, 3 or 4, negated half the time, and 0 one time in ten.
MExpression wrongSlope(const MExpression& m);

// The work graph and the answer graph: the function on the work graph when
// the options show it, else on the answer graph; `line`, when given, on the
// answer graph in its colours. Nothing without the graph option.
void addRatesGraphs(MExpQuestion* q, const MDifferentiationInstROCTRVOptionsRecord& o,
                    const MRatesFunction& function, const MExpression* line, int lineCurve,
                    int lineMarks);

// The directions without their closing '.' and blanks, then ": ".
CString ratesPrompt(const CString& directions);

// Wrapping sum of hashes, as the question signatures hold them.
int hashSum(int a, int b);

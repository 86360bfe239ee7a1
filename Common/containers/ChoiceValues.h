#pragma once

#include <QByteArray>

#include <functional>
#include <vector>

class MExpression;
class MMathList;
class MMathObject;

// What a choice shows, read as values: whether two choices stand for the same
// answer, and the numbers a choice shows with the form they are written in.
// The question refuses a choice equal to an earlier one as a list; the
// generator framework also refuses one that is equal in value (0.5 beside
// 1/2, "24.10°" beside "24.1°"), and the format checks of the topics read the
// numbers' forms from here.
//
// A list is read as a row of pieces: the numbers written in its texts, its
// expressions (a constant one as its number), relations and tuples as their
// parts with their signs, solution sets, and, for anything else (figures,
// graphs), the item itself. Blanks and the case of letters in text do not
// count. Two lists are equal in value when their pieces agree one by one:
// - texts equal;
// - numbers equal to within 1e-9 of their size. A number is compared as it
//   is shown, so 24.1 and 24.10 are equal while 24.1 and 24.2 are not, and
//   an exact value is not equal to a decimal rounded from it (1/3 and
//   0.3333). The topics round a value before they show it, so two values
//   shown alike are equal here;
// - expressions of (at most) one variable by their values at fixed sample
//   points (equalInValue below);
// - solution sets of the same kind with values matched one to one in any
//   order ({2, -2} and {-2, 2});
// - other items as MMathObject::operator== compares them.
// Nothing here draws a random number, so a comparison never changes the
// questions that a seeded generator makes.

// Whether f and g, functions of the variable symbol (constants when they have
// none), agree at every point: `agree` gets each side's value at the point
// and whether the side has one there (a finite value).
using MSampleAgreement = std::function<bool(bool definedF, double f, bool definedG, double g)>;
bool agreeAtPoints(const MExpression& f, const MExpression& g, char symbol,
                   const std::vector<double>& points, const MSampleAgreement& agree);

// The points at which equalInValue samples expressions: neither round
// numbers nor round angles, on both sides of 0, up to 141.
const std::vector<double>& valueSamplePoints();

// Expressions equal in value. Constants: both have a value and the values
// agree to within 1e-9 of their size, or neither has one and they are
// equivalent (MExpression::isEquivalent). Expressions of one variable (the
// same letter on both sides, or a constant on one): at every sample point
// both are defined or neither is, where both are their values agree to within
// 1e-6 of their size, and at least one point has both defined (else they are
// compared by isEquivalent). So sin(θ + 90°) equals cos θ (angles in
// degrees). Several variables: isEquivalent. An illegal side is equal to
// nothing.
bool equalInValue(const MExpression& a, const MExpression& b);
bool equalInValue(const MMathObject& a, const MMathObject& b);
bool equalInValue(const MMathList& a, const MMathList& b);

// --- numbers as shown ---

// How a shown number is written: a whole number, a decimal (with `decimals`
// digits after the point), a fraction, or another exact form (a root, pi,
// an expression that evaluates to a number).
enum class MNumberForm
{
    Whole,
    Decimal,
    Fraction,
    Exact,
};

struct MShownNumber
{
    double value = 0;
    MNumberForm form = MNumberForm::Whole;
    // Digits after the point of a decimal; 0 for the other forms.
    int decimals = 0;
};

// The numbers the list shows, in reading order (lines of a vertical list one
// after the other, both sides of a relation, the components of a tuple and
// the values of a solution set).
std::vector<MShownNumber> shownNumbers(const MMathList& list);

// A number written in a text: digits with at most one decimal point between
// digits, after a minus sign (a hyphen or U+2212) that stands at the start or
// after a character that is no letter, digit or closing bracket.
struct MWrittenNumber
{
    // Bytes of the UTF-8 text, the sign included.
    int offset = 0;
    int length = 0;
    double value = 0;
    // Digits after the point; 0 without one.
    int decimals = 0;
    // The sign is U+2212 rather than a hyphen.
    bool trueMinus = false;
};
std::vector<MWrittenNumber> writtenNumbers(const QByteArray& text);

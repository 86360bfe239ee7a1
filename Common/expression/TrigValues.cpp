/*
 * Gives exact and approximate values of the six trigonometric functions, and their inverses, with
 * the codes 0 to 5 (sine, cosine, tangent, cosecant, secant, cotangent) indexing the columns of
 * every table. Exact values come from tables of parser text, each parsed and simplified only when
 * it is looked up. exactTrigValue tries the 15° and 22.5° tables, then the axis angles, and
 * otherwise builds cosecant, secant and cotangent as reciprocals and tangent as sine over cosine,
 * reaching sine and cosine through the 30°, 45° and 60° reference angles. The inverse lookups scan
 * per-function tables that end with a null entry, and the remaining helpers normalize, classify
 * and convert angles in degrees.
 */
#include "Common/expression/TrigValues.h"

#include "Common/numbers/MNumber.h"
#include "Common/numbers/MVariableFactor.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

// Each table here has six columns in code order, so the entry points that index a table check the
// code with this first.
bool validCode(int code)
{
    return code >= 0 && code <= 5;
}

// The standard simplification of a table entry written in the parser's syntax.
MExpression exactFromText(const char* text)
{
    MExpression value(text);
    value.simplify(600);
    return value;
}

// The entry where the function has no value at an axis angle, such as tangent at 90° or cosecant
// at 0°.
const char* const kUndefined = "1/0";

// Rows of the odd multiples of 15°: sine, cosine, tangent, cosecant, secant,
// cotangent.
struct Row15
{
    // Whole degrees, compared with == against the rounded, normalized angle.
    int angle;
    const char* values[6];
};

// Only angles 15° from an axis appear; 45°, 135° and the multiples of 30° are absent, so
// exactTrigValueAt15 is false for them and exactTrigValue reaches them through the reference angle
// instead.
const Row15 kRows15[] = {
    {15,
     {"(sqrt(6)-sqrt(2))/4", "(sqrt(6)+sqrt(2))/4", "2-sqrt(3)", "sqrt(6)+sqrt(2)",
      "sqrt(6)-sqrt(2)", "2+sqrt(3)"}},
    {75,
     {"(sqrt(6)+sqrt(2))/4", "(sqrt(6)-sqrt(2))/4", "2+sqrt(3)", "sqrt(6)-sqrt(2)",
      "sqrt(6)+sqrt(2)", "2-sqrt(3)"}},
    {105,
     {"(sqrt(6)+sqrt(2))/4", "(sqrt(2)-sqrt(6))/4", "-2-sqrt(3)", "sqrt(6)-sqrt(2)",
      "-sqrt(2)-sqrt(6)", "-2+sqrt(3)"}},
    {165,
     {"(sqrt(6)-sqrt(2))/4", "(-sqrt(6)-sqrt(2))/4", "sqrt(3)-2", "sqrt(6)+sqrt(2)",
      "sqrt(2)-sqrt(6)", "-2-sqrt(3)"}},
    {195,
     {"(sqrt(2)-sqrt(6))/4", "(-sqrt(6)-sqrt(2))/4", "2-sqrt(3)", "-sqrt(2)-sqrt(6)",
      "sqrt(2)-sqrt(6)", "2+sqrt(3)"}},
    {255,
     {"(-sqrt(6)-sqrt(2))/4", "(sqrt(2)-sqrt(6))/4", "2+sqrt(3)", "sqrt(2)-sqrt(6)",
      "-sqrt(2)-sqrt(6)", "2-sqrt(3)"}},
    {285,
     {"(-sqrt(6)-sqrt(2))/4", "(sqrt(6)-sqrt(2))/4", "-2-sqrt(3)", "sqrt(2)-sqrt(6)",
      "sqrt(6)+sqrt(2)", "-2+sqrt(3)"}},
    {345,
     {"(sqrt(2)-sqrt(6))/4", "(sqrt(6)+sqrt(2))/4", "sqrt(3)-2", "-sqrt(2)-sqrt(6)",
      "sqrt(6)-sqrt(2)", "-2-sqrt(3)"}},
};

// The odd multiples of 22.5°, same column order.
struct Row22
{
    // Half-degree angles need a double, and they are matched with nearlyEqual rather than ==.
    double angle;
    const char* values[6];
};

const Row22 kRows22[] = {
    {22.5,
     {"sqrt(2-sqrt(2))/2", "sqrt(2+sqrt(2))/2", "sqrt(3-2*sqrt(2))", "sqrt(4+2*sqrt(2))",
      "sqrt(4-2*sqrt(2))", "sqrt(3+2*sqrt(2))"}},
    {67.5,
     {"sqrt(2+sqrt(2))/2", "sqrt(2-sqrt(2))/2", "sqrt(3+2*sqrt(2))", "sqrt(4-2*sqrt(2))",
      "sqrt(4+2*sqrt(2))", "sqrt(3-2*sqrt(2))"}},
    {112.5,
     {"sqrt(2+sqrt(2))/2", "-sqrt(2-sqrt(2))/2", "-sqrt(3+2*sqrt(2))", "sqrt(4-2*sqrt(2))",
      "-sqrt(4+2*sqrt(2))", "-sqrt(3-2*sqrt(2))"}},
    {157.5,
     {"sqrt(2-sqrt(2))/2", "-sqrt(2+sqrt(2))/2", "-sqrt(3-2*sqrt(2))", "sqrt(4+2*sqrt(2))",
      "-sqrt(4-2*sqrt(2))", "-sqrt(3+2*sqrt(2))"}},
    {202.5,
     {"-sqrt(2-sqrt(2))/2", "-sqrt(2+sqrt(2))/2", "sqrt(3-2*sqrt(2))", "-sqrt(4+2*sqrt(2))",
      "-sqrt(4-2*sqrt(2))", "sqrt(3+2*sqrt(2))"}},
    {247.5,
     {"-sqrt(2+sqrt(2))/2", "-sqrt(2-sqrt(2))/2", "sqrt(3+2*sqrt(2))", "-sqrt(4-2*sqrt(2))",
      "-sqrt(4+2*sqrt(2))", "sqrt(3-2*sqrt(2))"}},
    {292.5,
     {"-sqrt(2+sqrt(2))/2", "sqrt(2-sqrt(2))/2", "-sqrt(3+2*sqrt(2))", "-sqrt(4-2*sqrt(2))",
      "sqrt(4+2*sqrt(2))", "-sqrt(3-2*sqrt(2))"}},
    {337.5,
     {"-sqrt(2-sqrt(2))/2", "sqrt(2+sqrt(2))/2", "-sqrt(3-2*sqrt(2))", "-sqrt(4+2*sqrt(2))",
      "sqrt(4-2*sqrt(2))", "-sqrt(3+2*sqrt(2))"}},
};

// The axis angles 0, 90, 180, 270.
const char* const kAxisValues[4][6] = {
    {"0", "1", "0", kUndefined, "1", kUndefined},
    {"1", "0", kUndefined, "1", kUndefined, "0"},
    {"0", "-1", "0", kUndefined, "-1", kUndefined},
    {"-1", "0", kUndefined, "-1", kUndefined, "0"},
};

// The inverse lookup: the value's text and its principal angle.
struct InverseEntry
{
    const char* value;
    double angle;
};

// Each inverse table ends with a null value that stops the scan. Its angles lie in that function's
// principal range, so -1/2 maps to -30 for sine but to 120 for cosine.
const InverseEntry kInverseSine[] = {
    {"0", 0},      {"1/2", 30},         {"sqrt(2)/2", 45},   {"sqrt(3)/2", 60}, {"1", 90},
    {"-1/2", -30}, {"-sqrt(2)/2", -45}, {"-sqrt(3)/2", -60}, {"-1", -90},       {nullptr, 0}};
const InverseEntry kInverseCosine[] = {
    {"1", 0},      {"sqrt(3)/2", 30},   {"sqrt(2)/2", 45},   {"1/2", 60}, {"0", 90},
    {"-1/2", 120}, {"-sqrt(2)/2", 135}, {"-sqrt(3)/2", 150}, {"-1", 180}, {nullptr, 0}};
const InverseEntry kInverseTangent[] = {{"-sqrt(3)", -60}, {"-1", -45},       {"-sqrt(3)/3", -30},
                                        {"0", 0},          {"sqrt(3)/3", 30}, {"1", 45},
                                        {"sqrt(3)", 60},   {nullptr, 0}};
const InverseEntry kInverseCosecant[] = {
    {"2", 30},         {"sqrt(2)", 45},       {"2*sqrt(3)/3", 60}, {"1", 90},   {"-2", -30},
    {"-sqrt(2)", -45}, {"-2*sqrt(3)/3", -60}, {"-1", -90},         {nullptr, 0}};
const InverseEntry kInverseSecant[] = {
    {"1", 0},          {"2*sqrt(3)/3", 30},   {"sqrt(2)", 45}, {"2", 60},   {"-2", 120},
    {"-sqrt(2)", 135}, {"-2*sqrt(3)/3", 150}, {"-1", 180},     {nullptr, 0}};
const InverseEntry kInverseCotangent[] = {{"sqrt(3)", 30},   {"1", 45},           {"sqrt(3)/3", 60},
                                          {"0", 90},         {"-sqrt(3)/3", 120}, {"-1", 135},
                                          {"-sqrt(3)", 150}, {nullptr, 0}};

// Indexed by the function code, so the order must follow the six codes validCode accepts.
const InverseEntry* const kInverseTables[6] = {kInverseSine,     kInverseCosine, kInverseTangent,
                                               kInverseCosecant, kInverseSecant, kInverseCotangent};

// 1 / value, simplified.
MExpression reciprocalValue(const MExpression& value)
{
    MExpression result = MExpression(1) / value;
    result.simplify(600);
    return result;
}

} // namespace

MExpression trigRatioFromSides(int code, const MExpression& opposite, const MExpression& adjacent,
                               const MExpression& hypotenuse)
{
    MExpression ratio;
    switch (code) {
    case 0:
        ratio = opposite / hypotenuse;
        break;
    case 1:
        ratio = adjacent / hypotenuse;
        break;
    case 2:
        ratio = opposite / adjacent;
        break;
    case 3:
        ratio = hypotenuse / opposite;
        break;
    case 4:
        ratio = hypotenuse / adjacent;
        break;
    case 5:
        ratio = adjacent / opposite;
        break;
    default:
        // An unknown code yields the text 0 / 0, simplified like any ratio, rather than a separate
        // failure signal.
        ratio = MExpression("0 / 0");
        break;
    }
    ratio.simplify(600);
    return ratio;
}

bool approximateTrigValue(int code, double* out, double angle, bool inDegrees)
{
    if (!validCode(code) || out == nullptr)
        return false;
    // The library calls take radians r, while the tangent and cotangent tests compare d, the angle
    // in normalized degrees, with 0, 90, 180 and 270. Cosecant and secant test the sine and cosine
    // themselves.
    const double r = inDegrees ? degreesToRadians(angle) : angle;
    const double d = normalizeDegrees(radiansToDegrees(r));
    switch (code) {
    case 0:
        *out = std::sin(r);
        return true;
    case 1:
        *out = std::cos(r);
        return true;
    case 2:
        if (nearlyEqual(d, 90.0, 4) || nearlyEqual(d, 270.0, 4))
            return false;
        *out = std::tan(r);
        return true;
    case 3:
        if (nearlyEqual(std::sin(r), 0.0, 4))
            return false;
        *out = 1.0 / std::sin(r);
        return true;
    case 4:
        if (nearlyEqual(std::cos(r), 0.0, 4))
            return false;
        *out = 1.0 / std::cos(r);
        return true;
    default:
        if (nearlyEqual(d, 0.0, 4) || nearlyEqual(d, 180.0, 4))
            return false;
        // The double nearest pi/2 is not exact, so std::tan gives a huge finite number there and 1
        // / tan a tiny nonzero one. Returning 0 directly keeps cot 90° exact.
        if (nearlyEqual(d, 90.0, 4) || nearlyEqual(d, 270.0, 4)) {
            *out = 0.0;
            return true;
        }
        *out = 1.0 / std::tan(r);
        return true;
    }
}

bool exactTrigValueAt15(int code, double angle, MExpression* out)
{
    // The angle must be close to a whole number of degrees before it is normalized and rounded.
    // For example, 105 gives u = 105 and, for code 1, the row's (sqrt(2)-sqrt(6))/4.
    if (!validCode(code) || !std::isfinite(angle) || !isNearlyInteger(angle, 400))
        return false;
    const int u = roundToInt(normalizeDegrees(angle));
    for (const Row15& row : kRows15) {
        if (row.angle == u) {
            // With out null, the call only reports whether the angle has a row.
            if (out != nullptr)
                *out = exactFromText(row.values[code]);
            return true;
        }
    }
    return false;
}

bool exactTrigValueAt22_5(int code, double angle, MExpression* out)
{
    if (!validCode(code) || !std::isfinite(angle))
        return false;
    const double v = normalizeDegrees(angle);
    const double offset = v - 22.5;
    // The offset from 22.5 must be whole and divisible by 45, with no tolerance. 67.5 gives 45 and
    // passes, 30 gives 7.5 and fails, and 22.5 plus a rounding error fails too.
    if (offset != std::trunc(offset) || std::fmod(offset, 45.0) != 0.0)
        return false;
    for (const Row22& row : kRows22) {
        if (nearlyEqual(v, row.angle, 4)) {
            if (out != nullptr)
                *out = exactFromText(row.values[code]);
            return true;
        }
    }
    return false;
}

bool exactTrigValue(int code, MExpression* out, double angle, bool inDegrees)
{
    if (!validCode(code) || !std::isfinite(angle))
        return false;
    const double degrees = inDegrees ? angle : radiansToDegrees(angle);
    MExpression value;
    // The 15° table is tried first. An angle such as 30 falls through both tables and reaches the
    // reference-angle code below.
    if (exactTrigValueAt15(code, degrees, &value) || exactTrigValueAt22_5(code, degrees, &value)) {
        if (out != nullptr)
            *out = value;
        return true;
    }
    const double a = normalizeDegrees(degrees);
    const double axes[4] = {0.0, 90.0, 180.0, 270.0};
    for (int i = 0; i < 4; ++i) {
        // Axis angles are matched within an absolute 1e-12, and their columns give 0, 1, -1 or the
        // undefined 1/0 directly.
        if (nearlyEqualAbs(a, axes[i], 1e-12)) {
            if (out != nullptr)
                *out = exactFromText(kAxisValues[i][code]);
            return true;
        }
    }
    // Close below 360 counts as the axis 0 too.
    if (nearlyEqualAbs(a, 360.0, 1e-12)) {
        if (out != nullptr)
            *out = exactFromText(kAxisValues[0][code]);
        return true;
    }
    switch (code) {
    case 3:
    case 4:
    case 5: {
        MExpression base;
        // Cosecant, secant and cotangent are the reciprocals of codes 0, 1 and 2. a is already in
        // normalized degrees, so the recursion passes true. For secant at 120, cosine gives -1/2
        // and reciprocalValue takes 1 over it.
        if (!exactTrigValue(code - 3, &base, a, true))
            return false;
        value = reciprocalValue(base);
        break;
    }
    case 2: {
        MExpression sine;
        MExpression cosine;
        // Axis angles returned earlier, so the cosine here is never a zero from the axis table. An
        // angle with no exact sine or cosine makes tangent fail too.
        if (!exactTrigValue(0, &sine, a, true) || !exactTrigValue(1, &cosine, a, true))
            return false;
        value = sine / cosine;
        break;
    }
    default: {
        // Only reference angles of 30, 45 and 60 have a value here. For example, 210 gives
        // reference 30 in quadrant 3, so sine is -1/2 and cosine is -sqrt(3)/2.
        const double reference = referenceAngle(a);
        const char* sineText = nullptr;
        const char* cosineText = nullptr;
        if (nearlyEqualAbs(reference, 30.0, 1e-12)) {
            sineText = "1/2";
            cosineText = "sqrt(3)/2";
        } else if (nearlyEqualAbs(reference, 45.0, 1e-12)) {
            sineText = "sqrt(2)/2";
            cosineText = "sqrt(2)/2";
        } else if (nearlyEqualAbs(reference, 60.0, 1e-12)) {
            sineText = "sqrt(3)/2";
            cosineText = "1/2";
        } else {
            return false;
        }
        value = MExpression(code == 0 ? sineText : cosineText);
        const int quadrant = quadrantOfAngle(a);
        const bool negative =
            code == 0 ? (quadrant == 3 || quadrant == 4) : (quadrant == 2 || quadrant == 3);
        if (negative)
            value = -value;
        break;
    }
    }
    // Brings the negated text or sine / cosine to standard form; the table paths above have
    // already returned simplified values.
    value.simplify(600);
    if (out != nullptr)
        *out = value;
    return true;
}

bool exactInverseTrigAngle(int code, double* out, const MExpression& value, bool* invalid)
{
    // invalid is set only for an unknown code; a value with no table entry gives false with
    // invalid false.
    if (invalid != nullptr)
        *invalid = false;
    if (!validCode(code)) {
        if (invalid != nullptr)
            *invalid = true;
        return false;
    }
    MExpression simplifiedValue(value);
    simplifiedValue.simplify(600);
    // Equal constants may still differ in form (2 sqrt(3)/6 against sqrt(3)/3),
    // so a value without variables is also matched by its numeric value: the
    // special values lie far apart.
    double numeric = 0.0;
    // Only a value that has no variable and evaluates is compared numerically; otherwise
    // equivalence alone decides.
    const bool haveNumeric = !value.hasAnyVariable(false) && value.evaluate(numeric);
    // Each candidate is parsed and simplified anew on every call, and the first row that matches
    // gives the angle. For example, code 1 with -1/2 stops at 120.
    for (const InverseEntry* entry = kInverseTables[code]; entry->value != nullptr; ++entry) {
        const MExpression candidate = exactFromText(entry->value);
        double candidateValue = 0.0;
        const bool sameValue = haveNumeric && candidate.evaluate(candidateValue) &&
                               nearlyEqual(numeric, candidateValue, 4);
        if (sameValue || candidate.isEquivalent(simplifiedValue) || candidate.isEquivalent(value)) {
            if (out != nullptr)
                *out = entry->angle;
            return true;
        }
    }
    return false;
}

bool inverseTrigDegrees(int code, double* out, double v, bool* invalid)
{
    if (invalid != nullptr)
        *invalid = false;
    if (!validCode(code)) {
        if (invalid != nullptr)
            *invalid = true;
        return false;
    }
    if (!std::isfinite(v))
        return false;
    double radians = 0.0;
    switch (code) {
    case 0:
    case 1:
        // Outside [-1, 1], sine and cosine have no angle, so the call returns false with invalid
        // still false.
        if (v > 1.0 || v < -1.0)
            return false;
        radians = code == 0 ? std::asin(v) : std::acos(v);
        break;
    case 2:
        radians = std::atan(v);
        break;
    case 3:
    case 4:
        // Values strictly between -1 and 1 are refused, so 1 / v lies in [-1, 1] for asin and
        // acos. For example, v = 2 with code 3 gives asin(0.5), which is 30°.
        if (v > -1.0 && v < 1.0)
            return false;
        radians = code == 3 ? std::asin(1.0 / v) : std::acos(1.0 / v);
        break;
    default:
        if (nearlyEqual(v, 0.0, 4))
            return false;
        // The arctangent of 1 / v lies between -90 and 90, so v = -1 gives -45. A v near 0 is
        // refused above rather than returning 90.
        radians = std::atan(1.0 / v);
        break;
    }
    if (out != nullptr)
        *out = radiansToDegrees(radians);
    return true;
}

bool inverseTrigDegrees(int code, double* out, MExpression value, bool* invalid)
{
    if (invalid != nullptr)
        *invalid = false;
    if (!validCode(code)) {
        if (invalid != nullptr)
            *invalid = true;
        return false;
    }
    double v = 0.0;
    // Here a value that does not evaluate counts as invalid, unlike a number outside the domain,
    // which the double overload reports as false with invalid false.
    if (!value.evaluate(v)) {
        if (invalid != nullptr)
            *invalid = true;
        return false;
    }
    return inverseTrigDegrees(code, out, v, invalid);
}

MExpression degreesToRadianExpression(double degrees)
{
    MExpression pi("pi");
    MExpression result;
    // A near-whole degree count is rounded to an integer factor, so 30 builds pi·30/180 before
    // simplifying; any other count keeps the double as a number.
    if (std::isfinite(degrees) && isNearlyInteger(degrees, 400))
        result = (pi * MExpression(roundToInt(degrees))) / MExpression(180);
    else
        result = (pi * MExpression(MNumber(degrees))) / MExpression(180);
    result.simplify(600);
    return result;
}

MExpression degreesToRadianExpression(const MExpression& degrees)
{
    MExpression result = (degrees / MExpression(180)) * MExpression("pi");
    result.simplify(600);
    return result;
}

double randomSpecialAngle(bool upTo180)
{
    static const double kUpTo180[9] = {0, 30, 45, 60, 90, 120, 135, 150, 180};
    static const double kAll[16] = {0,   30,  45,  60,  90,  120, 135, 150,
                                    180, 210, 225, 240, 270, 300, 315, 330};
    // The list up to 180 holds both 0 and 180, while the full list stops at 330, so one turn never
    // gives the same direction twice.
    if (upTo180)
        return kUpTo180[runtimeRand() % 9];
    return kAll[runtimeRand() % 16];
}

double referenceAngle(double degrees)
{
    const double a = normalizeDegrees(degrees);
    // For example, 135 gives 45, 200 gives 20 and 315 gives 45, while 270 falls to the last line
    // and gives 90.
    if (a <= 90.0)
        return a;
    if (a < 270.0)
        return std::fabs(a - 180.0);
    return 360.0 - a;
}

bool isSpecialAngle(int degrees)
{
    // Axis angles count as special, with reference 0 or 90. For example, 225 gives 45 and true,
    // while 100 gives 80 and false.
    const int reference = roundToInt(referenceAngle(degrees));
    return reference == 0 || reference == 30 || reference == 45 || reference == 60 ||
           reference == 90;
}

int quadrantOfAngle(double degrees)
{
    const double a = normalizeDegrees(degrees);
    // A boundary belongs to the lower quadrant: 0 and 90 are quadrant 1, 180 is 2 and 270 is 3.
    if (a <= 90.0)
        return 1;
    if (a <= 180.0)
        return 2;
    if (a <= 270.0)
        return 3;
    return 4;
}

bool isIntegerMultiple(double x, int n)
{
    // Refuses non-finite and non-whole values, those past the int range, and n = 0, so the
    // remainder never divides by zero. For example, 45 with n = 15 is true, and 22.5 is false.
    if (!std::isfinite(x) || x != std::trunc(x) || std::fabs(x) > 2147483647.0 || n == 0)
        return false;
    const qint64 whole = static_cast<qint64>(x);
    return whole % n == 0;
}

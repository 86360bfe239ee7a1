/*
 * Keeps the factor templates as text tables, one row per function code, and parses the rows a
 * selector names into expressions in THETA. trigTemplateFunctions turns a selector into codes in
 * list order. parsedTexts walks those codes' rows, skips the null slots and parses each remaining
 * text. trigFunctionsOfTheta builds the bare functions through makeTrigByIndex. randomLikeTerm
 * returns a random multiple of one of a source expression's terms.
 */
#include "generators/trigequations/TrigEquationTemplates.h"

#include "util/core/Random.h"

#include <cmath>

namespace {

// Function codes in list order: sin, cos, tan, sec, csc, cot.
constexpr int kListOrder[6] = {0, 1, 2, 4, 3, 5};

// Rows are indexed by function code (0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot); nullptr marks an
// unused slot in the shorter tan and cot rows, giving 4+4+3+4+4+3 = 22 forms.
const char* const kSquareTexts[6][4] = {
    {"  sin(THETA)^2 - 1", "4*sin(THETA)^2 - 1", "2*sin(THETA)^2 - 1", "4*sin(THETA)^2 - 3"},
    {"  cos(THETA)^2 - 1", "4*cos(THETA)^2 - 1", "2*cos(THETA)^2 - 1", "4*cos(THETA)^2 - 3"},
    {"  tan(THETA)^2 - 1", "  tan(THETA)^2 - 3", "3*tan(THETA)^2 - 1", nullptr},
    {"  csc(THETA)^2 - 1", "3*csc(THETA)^2 - 4", "  csc(THETA)^2 - 2", "  csc(THETA)^2 - 4"},
    {"  sec(THETA)^2 - 1", "3*sec(THETA)^2 - 4", "  sec(THETA)^2 - 2", "  sec(THETA)^2 - 4"},
    {"  cot(THETA)^2 - 1", "  cot(THETA)^2 - 3", "3*cot(THETA)^2 - 1", nullptr},
};

// Each full row lists six plus forms, then the same six with minus; the tan and cot rows hold five
// of each and two null slots, for 68 in all.
const char* const kLinearTexts[6][12] = {
    {"sin(THETA) + 1", "2*sin(THETA) + 1", "sqrt(2)*sin(THETA) + 1", "2*sin(THETA) + sqrt(2)",
     "2*sin(THETA) + sqrt(3)", "2*sqrt(3)*sin(THETA) + 3", "sin(THETA) - 1", "2*sin(THETA) - 1",
     "sqrt(2)*sin(THETA) - 1", "2*sin(THETA) - sqrt(2)", "2*sin(THETA) - sqrt(3)",
     "2*sqrt(3)*sin(THETA) - 3"},
    {"cos(THETA) + 1", "2*cos(THETA) + 1", "sqrt(2)*cos(THETA) + 1", "2*cos(THETA) + sqrt(2)",
     "2*cos(THETA) + sqrt(3)", "2*sqrt(3)*cos(THETA) + 3", "cos(THETA) - 1", "2*cos(THETA) - 1",
     "sqrt(2)*cos(THETA) - 1", "2*cos(THETA) - sqrt(2)", "2*cos(THETA) - sqrt(3)",
     "2*sqrt(3)*cos(THETA) - 3"},
    {"tan(THETA) + 1", "tan(THETA) + sqrt(3)", "sqrt(3)*tan(THETA) + 3", "sqrt(3)*tan(THETA) + 1",
     "3*tan(THETA) + sqrt(3)", "tan(THETA) - 1", "tan(THETA) - sqrt(3)", "sqrt(3)*tan(THETA) - 3",
     "sqrt(3)*tan(THETA) - 1", "3*tan(THETA) - sqrt(3)", nullptr, nullptr},
    {"csc(THETA) + 1", "csc(THETA) + 2", "csc(THETA) + sqrt(2)", "sqrt(2)*csc(THETA) + 2",
     "3*csc(THETA) + 2*sqrt(3)", "sqrt(3)*csc(THETA) + 2", "csc(THETA) - 1", "csc(THETA) - 2",
     "csc(THETA) - sqrt(2)", "sqrt(2)*csc(THETA) - 2", "3*csc(THETA) - 2*sqrt(3)",
     "sqrt(3)*csc(THETA) - 2"},
    {"sec(THETA) + 1", "sec(THETA) + 2", "sec(THETA) + sqrt(2)", "sqrt(2)*sec(THETA) + 2",
     "3*sec(THETA) + 2*sqrt(3)", "sqrt(3)*sec(THETA) + 2", "sec(THETA) - 1", "sec(THETA) - 2",
     "sec(THETA) - sqrt(2)", "sqrt(2)*sec(THETA) - 2", "3*sec(THETA) - 2*sqrt(3)",
     "sqrt(3)*sec(THETA) - 2"},
    {"cot(THETA) + 1", "cot(THETA) + sqrt(3)", "sqrt(3)*cot(THETA) + 3", "sqrt(3)*cot(THETA) + 1",
     "3*cot(THETA) + sqrt(3)", "cot(THETA) - 1", "cot(THETA) - sqrt(3)", "sqrt(3)*cot(THETA) - 3",
     "sqrt(3)*cot(THETA) - 1", "3*cot(THETA) - sqrt(3)", nullptr, nullptr},
};

// N lets one function serve both table widths; a selector naming no codes yields an empty vector.
template <size_t N>
std::vector<MExpression> parsedTexts(int selector, const char* const (&texts)[6][N])
{
    std::vector<MExpression> out;
    for (int code : trigTemplateFunctions(selector))
        for (const char* text : texts[code])
            if (text)
                out.emplace_back(text);
    return out;
}

} // namespace

std::vector<int> trigTemplateFunctions(int selector)
{
    // A selector from 0 to 5 names that single function.
    if (selector >= 0 && selector <= 5)
        return {selector};
    std::vector<int> codes;
    // Walking kListOrder rather than 0..5 puts sec (code 4) before csc (code 3) in every list.
    // Codes up to 2 count as basic, and any selector other than -1, -2 or -3 matches nothing, so
    // it gives an empty list.
    for (int code : kListOrder) {
        const bool basic = code <= 2;
        if (selector == -1 || (selector == -2 && basic) || (selector == -3 && !basic))
            codes.push_back(code);
    }
    return codes;
}

std::vector<MExpression> trigSquareTemplates(int selector)
{
    return parsedTexts(selector, kSquareTexts);
}

std::vector<MExpression> trigLinearTemplates(int selector)
{
    return parsedTexts(selector, kLinearTexts);
}

MExpression thetaExpression()
{
    return MExpression("THETA");
}

std::vector<MExpression> trigFunctionsOfTheta(int selector)
{
    std::vector<MExpression> out;
    // THETA is parsed once and reused for every function built.
    const MExpression theta = thetaExpression();
    for (int code : trigTemplateFunctions(selector))
        out.push_back(makeTrigByIndex(code, theta));
    return out;
}

MExpression randomLikeTerm(const MExpression& source)
{
    std::vector<MExpression> candidates;
    // An integer candidate is offered only when the source has a plain term as a direct child.
    if (source.hasChildOfType(MExpression::TermNode)) {
        const int k = randomInt(-5, 5, true);
        candidates.emplace_back(k);
    }
    // Function codes in the order sin, cos, tan, csc, sec, cot with their
    // node types and mask bits.
    static const int kTypes[6] = {MExpression::Sine,     MExpression::Cosine,
                                  MExpression::Tangent,  MExpression::Cosecant,
                                  MExpression::Secant,   MExpression::Cotangent};
    // Bit i of trigFunctionMask pairs with kTypes[i], so bit 8 means a cosecant node is present.
    static const int kBits[6] = {1, 2, 4, 8, 16, 32};
    const int mask = source.trigFunctionMask();
    // A function is skipped when its bit is clear or no node (or power) of it is found; every
    // other one adds k times that node, so a source with sin and cos nodes and a plain term offers
    // three candidates.
    for (int i = 0; i < 6; ++i) {
        if (!(mask & kBits[i]))
            continue;
        MExpression node;
        if (!source.findNodeOrPowerOfType(kTypes[i], node))
            continue;
        const int k = randomInt(-3, 3, true);
        candidates.push_back(MExpression(k) * node);
    }
    if (candidates.empty())
        return MExpression(0);
    // Each candidate has the same chance.
    const int pick = randomInt(0, int(candidates.size()) - 1);
    return candidates[size_t(pick)];
}

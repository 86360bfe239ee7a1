/*
 * Draws the probabilities of two events A and B and writes the P(...) = value statements the
 * probability generators show. The constructor retries random draws until acceptableDraw passes,
 * storing P(A), P(B) and P(A and B) as exact fractions. The value functions derive the other
 * probabilities from these three. Each statement function passes one of them, or the asked marker,
 * to writeStatement.
 */
#include "generators/probability/MProbabilityNotation.h"

#include "Common/MMathObject.h"
#include "util/core/Random.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// Every exact value is simplified with this same setting.
constexpr int kExact = 601;

MExpression simplified(MExpression e)
{
    e.simplify(kExact);
    return e;
}

MExpression fraction(int numerator, int denominator)
{
    return simplified(
        makeBinaryNode(MExpression::Quotient, MExpression(numerator), MExpression(denominator)));
}

double valueOf(const MExpression& e)
{
    double out = 0;
    e.evaluate(out);
    return out;
}

} // namespace

MProbabilityNotation::MProbabilityNotation(int mode, int decimals, int notation, MExpression nameA,
                                           MExpression nameB)
    : m_nameA(std::move(nameA)), m_nameB(std::move(nameB)), m_bDecimals(decimals),
      m_nNotationStyle(notation)
{
    // At most kMaxDraws attempts are made, stopping at the first accepted one; if none passes,
    // m_valid stays false.
    for (int draw = 0; draw < kMaxDraws && !m_valid; ++draw) {
        // P(A) = a/20 and P(B) = b/20 lie between 0.2 and 0.8, and P(A and B) is counted in
        // 400ths, the product of the two denominators.
        const int a = randomInt(4, 16);
        const int b = randomInt(4, 16);
        int intersection = 0;
        bool independent = mode == 0;
        if (mode == 3)
            independent = randomChance(50);
        // Mode 2 makes the events mutually exclusive. Independent draws, always in mode 0 and half
        // the time in mode 3, use P(A)·P(B) exactly: a = 6, b = 10 gives 60/400 = 3/20. Other
        // draws shift b by 1 to 3, so the product rule fails.
        if (mode == 2) {
            intersection = 0;
        } else if (independent) {
            intersection = a * b;
        } else {
            const bool up = randomChance(50);
            const int k = randomInt(1, 3);
            intersection = a * (up ? b + k : b - k);
        }
        m_probA = fraction(a, 20);
        m_probB = fraction(b, 20);
        m_probAandB = fraction(intersection, 400);
        m_valid = acceptableDraw(m_probA, m_probB, m_probAandB);
    }
}

bool MProbabilityNotation::acceptableDraw(const MExpression& probA, const MExpression& probB,
                                          const MExpression& probAandB)
{
    const double a = valueOf(probA);
    const double b = valueOf(probB);
    const double ab = valueOf(probAandB);
    double given = 0;
    // P(A|B) must print in at most five characters with %g: 0.375 passes, but 0.3125 and 0.333333
    // fail.
    simplified(makeBinaryNode(MExpression::Quotient, probAandB, probB)).evaluate(given);
    char text[64];
    std::snprintf(text, sizeof text, "%g", given);
    if (std::strlen(text) > 5)
        return false;
    // Rejects a draw where P(A or B) exceeds 0.9 or P(A and B) comes within 0.1 of P(A) or P(B).
    // The draw 3/10, 1/2, 3/20 gives a union of 0.65 and passes.
    return !(a + b - ab > 0.9 || a - 0.1 < ab || ab > b - 0.1);
}

MExpression MProbabilityNotation::askedMarker()
{
    // A value equivalent to this marker is written as ? instead of a number.
    return MExpression("u");
}

MMathList MProbabilityNotation::writeStatement(int form, int notation, const MExpression& value,
                                               const MExpression& nameX,
                                               const MExpression& nameY) const
{
    MMathList list;
    list.add(MMathObject(MExpression("P")));
    list.add(MMathObject("("));
    // Form 0 writes X, 1 the intersection, 2 X|Y, 3 the complement and 4 the union. Notation 0
    // uses words and 1 set symbols; nameY is used only in forms 1, 2 and 4.
    switch (form) {
    case 0:
        list.add(MMathObject(nameX));
        break;
    case 1:
        list.add(MMathObject(nameX));
        list.add(MMathObject(notation == 0 ? " and " : " \u2229 "));
        list.add(MMathObject(nameY));
        break;
    case 2:
        list.add(MMathObject(nameX));
        list.add(MMathObject("|"));
        list.add(MMathObject(nameY));
        break;
    case 3:
        if (notation == 0) {
            list.add(MMathObject("not "));
            list.add(MMathObject(nameX));
        } else if (notation == 1) {
            list.add(MMathObject(makeBinaryNode(MExpression::Power, nameX, MExpression("c"))));
        }
        break;
    case 4:
        list.add(MMathObject(nameX));
        list.add(MMathObject(notation == 0 ? " or " : " \u222A "));
        list.add(MMathObject(nameY));
        break;
    default:
        break;
    }
    list.add(MMathObject(") = "));
    // With decimals the exact value is evaluated to a double, e.g. 3/20 prints as 0.15.
    if (value.isEquivalent(askedMarker()))
        list.add(MMathObject("?"));
    else if (m_bDecimals)
        list.add(MMathObject(MExpression(valueOf(value))));
    else
        list.add(MMathObject(value));
    // The trailing spaces separate statements that are appended one after another.
    list.add(MMathObject("  "));
    return list;
}

MMathList MProbabilityNotation::statementA(bool asked) const
{
    return writeStatement(0, m_nNotationStyle, asked ? askedMarker() : valueA(), m_nameA,
                          MExpression("X"));
}

MMathList MProbabilityNotation::statementB(bool asked) const
{
    return writeStatement(0, m_nNotationStyle, asked ? askedMarker() : valueB(), m_nameB,
                          MExpression("X"));
}

MMathList MProbabilityNotation::statementAandB(bool asked) const
{
    return writeStatement(1, m_nNotationStyle, asked ? askedMarker() : valueAandB(), m_nameA,
                          m_nameB);
}

MMathList MProbabilityNotation::statementAgivenB(bool asked) const
{
    return writeStatement(2, m_nNotationStyle, asked ? askedMarker() : valueAgivenB(), m_nameA,
                          m_nameB);
}

MMathList MProbabilityNotation::statementBgivenA(bool asked) const
{
    // Swapping the names writes P(B|A) with the value P(A and B)/P(A).
    return writeStatement(2, m_nNotationStyle, asked ? askedMarker() : valueBgivenA(), m_nameB,
                          m_nameA);
}

MMathList MProbabilityNotation::statementNotA(bool asked) const
{
    return writeStatement(3, m_nNotationStyle, asked ? askedMarker() : valueNotA(), m_nameA,
                          MExpression("X"));
}

MMathList MProbabilityNotation::statementNotB(bool asked) const
{
    return writeStatement(3, m_nNotationStyle, asked ? askedMarker() : valueNotB(), m_nameB,
                          MExpression("X"));
}

MMathList MProbabilityNotation::statementAorB(bool asked) const
{
    return writeStatement(4, m_nNotationStyle, asked ? askedMarker() : valueAorB(), m_nameA,
                          m_nameB);
}

MExpression MProbabilityNotation::valueA() const
{
    return m_probA;
}

MExpression MProbabilityNotation::valueB() const
{
    return m_probB;
}

MExpression MProbabilityNotation::valueAandB() const
{
    return m_probAandB;
}

MExpression MProbabilityNotation::valueAgivenB() const
{
    return simplified(makeBinaryNode(MExpression::Quotient, m_probAandB, m_probB));
}

MExpression MProbabilityNotation::valueBgivenA() const
{
    return simplified(makeBinaryNode(MExpression::Quotient, m_probAandB, m_probA));
}

MExpression MProbabilityNotation::valueNotA() const
{
    // Computes 1 + (-1)·P(A) and simplifies it, e.g. P(A) = 3/10 gives 7/10.
    return simplified(
        makeBinaryNode(MExpression::Sum, MExpression(1),
                       makeBinaryNode(MExpression::Product, MExpression(-1), m_probA)));
}

MExpression MProbabilityNotation::valueNotB() const
{
    return simplified(
        makeBinaryNode(MExpression::Sum, MExpression(1),
                       makeBinaryNode(MExpression::Product, MExpression(-1), m_probB)));
}

MExpression MProbabilityNotation::valueAorB() const
{
    // Inclusion-exclusion, e.g. 3/10 + 1/2 - 3/20 = 13/20; for mutually exclusive draws this
    // reduces to P(A) + P(B).
    const MExpression both = makeBinaryNode(MExpression::Sum, m_probA, m_probB);
    return simplified(
        makeBinaryNode(MExpression::Sum, both,
                       makeBinaryNode(MExpression::Product, MExpression(-1), m_probAandB)));
}

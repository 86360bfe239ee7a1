#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"

// The two-event probability record of the probability formula topics: P(A),
// P(B) and P(A and B) drawn in twentieths under a relation between the
// events, the probabilities derived from them, and each statement written
// as P(event) = value in words or set symbols, exact or as a decimal.
//
// Every region of the Venn diagram of A and B, and the region outside both,
// holds at least 0.1 (but the intersection of mutually exclusive events),
// and P(A|B) is a short decimal.
class MProbabilityNotation
{
public:
    // Relations: 0 independent, 1 dependent, 2 mutually exclusive, 3
    // independent or dependent (decided on every draw); any other value is
    // dependent.
    static constexpr int kMaxDraws = 10000;

    MProbabilityNotation(int mode, int decimals, int notation, MExpression nameA,
                         MExpression nameB);

    // False when no acceptable draw was found within kMaxDraws (the
    // question is then made anew).
    bool isValid() const { return m_valid; }

    // Whether a draw is kept: the union at most 0.9, each event outside the
    // other at least 0.1, and P(A|B) written with "%g" at most 5 characters
    // (compared on the evaluated values).
    static bool acceptableDraw(const MExpression& probA, const MExpression& probB,
                               const MExpression& probAandB);

    // One statement: form 0 P(X), 1 P(X and Y), 2 P(X|Y), 3 P(not X), 4 P(X
    // or Y); the value "?" when it is the asked-value marker.
    MMathList writeStatement(int form, int notation, const MExpression& value,
                             const MExpression& nameX, const MExpression& nameY) const;

    MMathList statementA(bool asked) const;
    MMathList statementB(bool asked) const;
    MMathList statementAandB(bool asked) const;
    MMathList statementAgivenB(bool asked) const;
    MMathList statementBgivenA(bool asked) const;
    MMathList statementNotA(bool asked) const;
    MMathList statementNotB(bool asked) const;
    MMathList statementAorB(bool asked) const;

    MExpression valueA() const;
    MExpression valueB() const;
    MExpression valueAandB() const;
    MExpression valueAgivenB() const;
    MExpression valueBgivenA() const;
    MExpression valueNotA() const;
    MExpression valueNotB() const;
    MExpression valueAorB() const;

    // The marker of the asked value.
    static MExpression askedMarker();

    MExpression m_probA;
    MExpression m_probB;
    MExpression m_probAandB;
    MExpression m_nameA;
    MExpression m_nameB;
    int m_bDecimals = 0;
    int m_nNotationStyle = 0;

private:
    bool m_valid = false;
};

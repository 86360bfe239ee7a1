#pragma once

#include "Common/relations/MEquation.h"

// lhs approximately equal to rhs.
class MApproximation : public MEquation
{
public:
    // "0 ~= 0".
    MApproximation();
    MApproximation(const MExpression& lhs, const MExpression& rhs);
    MApproximation(const MApproximation& other);
    MApproximation& operator=(const MApproximation& other);
    // Reads "lhs ~= rhs" (or "lhs =~ rhs"); a text without the sign after its
    // first character, or one the equation reader refuses, gives illegal
    // sides.
    explicit MApproximation(const char* text);
    ~MApproximation() override;

    CString plainText() const override;
    CString toMarkup() const override;
    int fingerprint() const override;

    MExtent drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                         bool measureOnly) const override;
    // "\approx" in LaTeX, "~~" in AsciiMath between the sides.
    CString markupText(int format) const override;
};

// Record: schema 1, then the whole equation record.
CArchive& operator<<(CArchive& ar, const MApproximation& approximation);
CArchive& operator>>(CArchive& ar, MApproximation& approximation);

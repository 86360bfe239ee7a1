#pragma once

#include "Common/relations/MBinaryRelation.h"

class CArchive;

// lhs relation rhs, with the relation codes below (stored in documents).
class MInequality : public MBinaryRelation
{
public:
    enum Relation : int
    {
        Less = 40,
        Greater = 50,
        LessOrEqual = 60,
        GreaterOrEqual = 70,
        InvalidRelation = 80,
        NotEqual = 100,
    };

    // "0 < 0".
    MInequality();
    // A relation other than 40, 50, 60, 70 and 100 is stored as 80.
    MInequality(const MExpression& lhs, int relation, const MExpression& rhs);
    MInequality(const MInequality& other);
    MInequality& operator=(const MInequality& other);
    // Reads "lhs sign rhs" with the signs < > <= >= <> and also =< and =>.
    // Blanks are ignored; an empty right side is 0. A text without a sign, or
    // with nothing before its sign, is refused: both sides become illegal and
    // the relation is 80.
    explicit MInequality(const char* text);
    ~MInequality() override;

    // The text reader behind the text constructor: false, outputs untouched,
    // when the text is refused.
    static bool parse(const char* text, MExpression& lhs, int& relation, MExpression& rhs);

    void setZero();
    // Equal relation codes and sides pairwise equivalent.
    bool operator==(const MInequality& other) const;
    bool operator!=(const MInequality& other) const { return !(*this == other); }

    int getRelation() const { return m_relation; }
    // Accepts 40, 50, 60 and 70 only.
    void setRelation(int relation);
    bool isLess() const;
    bool isGreater() const;
    bool isInclusive() const;
    // 1 for 40 and 60, 0 for 50 and 70; false for other codes.
    bool getDirection(int& out) const;
    // Both sides legal and a code of the table.
    bool isValid() const;
    // Exchanges the sides and mirrors the relation.
    void swapSides() override;

    // lhs - rhs with the variable expression replaced by the value, evaluated
    // and compared with 0. False when it has no numeric value there.
    bool isSatisfiedBy(const MExpression& value, const MExpression& variable) const;
    // lhs - rhs is nearly 0 at the value; false when it has no value there.
    bool isBoundaryAt(const MExpression& value, const MExpression& variable) const;
    // An inequality and its mirror image hash alike.
    int fingerprint() const;

    CString plainText() const;
    CString toMarkup() const;

    MExtent drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                         bool measureOnly) const override;
    bool hasMarkupText(int format) const override;
    CString markupText(int format) const override;

private:
    // lhs - rhs at the value, simplified and evaluated; false without a value.
    bool differenceAt(const MExpression& value, const MExpression& variable, double& out) const;

    int m_relation = Less;
};

// "<", ">", "<=", ">=", "<>"; "?" for any other code.
CString relationText(int code);
// The relation's glyph text in the symbol font; "?" for any other code.
QString relationGlyph(int code);
// The mirrored relation code (sides exchanged); other codes stay.
int mirroredRelation(int code);

// Record: schema 1, lhs, rhs, relation code.
CArchive& operator<<(CArchive& ar, const MInequality& inequality);
CArchive& operator>>(CArchive& ar, MInequality& inequality);

#pragma once

#include "Common/MPrintable.h"
#include "Common/relations/MInequality.h"
#include "object/CObject.h"
#include "object/CString.h"

#include <QFont>

class CArchive;
class MExpression;

// Two inequalities joined by "and" (55) or "or" (56); join 0 marks an
// invalid one, which draws nothing and is satisfied by no value. Chained: an
// "and" of two relations pointing the same way around a shared middle term,
// written a < x <= b.
class MCompoundInequality : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MCompoundInequality)

public:
    enum Join : int
    {
        InvalidJoin = 0,
        And = 55,
        Or = 56,
    };

    // "1 < 1" and "1 > 1" joined by "and".
    MCompoundInequality();
    // a relation1 x and x relation2 b.
    MCompoundInequality(const MExpression& a, int relation1, const MExpression& x, int relation2,
                        const MExpression& b);
    // The join is kept when it is 55 or 56, else 0.
    MCompoundInequality(const MInequality& first, int join, const MInequality& second);
    MCompoundInequality(const MCompoundInequality& other);
    MCompoundInequality& operator=(const MCompoundInequality& other);
    // Reads "p or q", "p and q" (any of three capitalisations, blanks around
    // the word) or the chain "a < x <= b"; join 0 when the text is no valid
    // compound inequality.
    explicit MCompoundInequality(const CString& text);
    ~MCompoundInequality() override;

    const MInequality& first() const { return m_first; }
    const MInequality& second() const { return m_second; }
    int getJoin() const { return m_join; }

    // The parts are equal in the same or the swapped order; the join is not
    // compared.
    bool operator==(const MCompoundInequality& other) const;
    bool operator!=(const MCompoundInequality& other) const { return !(*this == other); }
    bool isValid() const;
    // An "and" of two relations pointing the same way whose middle parts are
    // identical, or equivalent when both are no more complex than
    // kMaxComparedComplexity.
    bool isChained() const;
    static constexpr int kMaxComparedComplexity = 24;
    int fingerprint() const;
    bool isSatisfiedBy(const MExpression& value, const MExpression& variable) const;

    void invalidateLayout();
    bool isIllegal() const;
    bool containsNodeType(int nodeType) const;
    bool isFlat() const;
    bool largestNumber(double& out) const;
    bool maxValue(double& out) const { return largestNumber(out); }

    CString plainText() const;
    // "[" + plainText + "]".
    CString toMarkup() const;

    MExtent drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                         bool measureOnly) const;

    // CObject: schema 1, both inequality records, the join.
    void Serialize(CArchive& ar) override;

    // MPrintable. draw uses the shared math font.
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    bool hasMarkupText(int format) const override;
    CString markupText(int format) const override;
    QList<const MPrintable*> children() const override;

private:
    MInequality m_first;
    MInequality m_second;
    int m_join = And;
};

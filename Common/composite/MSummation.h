#pragma once

#include "Common/MPrintable.h"
#include "object/CObject.h"
#include "object/CString.h"
#include "util/core/MExtent.h"

#include <QFont>
#include <QList>

class CArchive;
class MEquation;
class MExpression;
class QPainter;

// Sigma notation: a summand in an index that runs from the lower bound (the
// right side of the start equation, whose left side is the index) to the
// upper bound. An expression node of type 19 owns one.
//
// A summation is valid when all three parts are present; an incomplete one
// (from the default constructor, unreadable text or a record written without
// parts) gives fixed answers and is equivalent only to another incomplete
// one.
class MSummation : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MSummation)

public:
    MSummation();
    MSummation(const MEquation& start, const MExpression& upper, const MExpression& body);
    // sum from [k = 1] to [n] of [k^2], optionally in one pair of brackets.
    explicit MSummation(const char* text);
    MSummation(const MSummation& other);
    ~MSummation() override;
    MSummation& operator=(const MSummation& other);

    void set(const MEquation& start, const MExpression& upper, const MExpression& body);
    void setStart(const MEquation& start);
    void setUpper(const MExpression& upper);

    const MEquation* start() const { return m_start; }
    const MExpression* upper() const { return m_upper; }
    const MExpression* body() const { return m_body; }

    bool isValid() const;
    bool isWellFormed() const;
    bool containsType(int nodeType) const;
    void invalidateLayout();
    bool largestNumber(double& out) const;
    bool isEquivalent(const MSummation& other) const;
    int fingerprint() const;

    bool hasIntegerBounds() const;
    // The written-out sum of the terms; false, result untouched, without
    // integer bounds (upper >= lower) or for more than 10000 terms.
    bool expand(MExpression& result, int termMode, bool grouped) const;
    // 1: first and last term only; 2: from index 1; 3: the upper bound read
    // as a count of terms from the lower bound.
    bool expandVariant(MExpression& result, int variant, int termMode, bool grouped);

    CString plainText() const;
    CString editableText() const;
    bool hasMarkupText(int format) const override;
    CString markupText(int format) const override;

    MExtent draw(QPainter* painter, CPoint& position, const QFont& font, bool measureOnly) const;
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    QList<const MPrintable*> children() const override;

    static QFont sigmaFont(const QFont& font);
    static QFont boundFont(const QFont& font);

    void Serialize(CArchive& ar) override;

private:
    void deleteParts();

    MEquation* m_start = nullptr;
    MExpression* m_upper = nullptr;
    MExpression* m_body = nullptr;
};

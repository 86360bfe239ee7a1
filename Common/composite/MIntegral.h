#pragma once

#include "Common/MPrintable.h"
#include "object/CObject.h"
#include "object/CString.h"
#include "util/core/MExtent.h"

#include <QFont>
#include <QList>

class CArchive;
class MExpression;
class MMathList;
class QPainter;

// Integral notation: an integrand, the variable of integration and, for a
// definite integral, bound lists. An expression node of type 37 owns one.
// Valid when integrand and variable are present; each bound is optional.
class MIntegral : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MIntegral)

public:
    MIntegral();
    MIntegral(const MExpression& integrand, const MExpression& variable, const MExpression& lower,
              const MExpression& upper);
    explicit MIntegral(const MExpression& integrand);
    MIntegral(const MExpression& integrand, const MExpression& lower, const MExpression& upper);
    MIntegral(const MIntegral& other);
    // [integral of [x^2] with respect to [x] from [0] to [1]]
    explicit MIntegral(const char* text);
    ~MIntegral() override;
    MIntegral& operator=(const MIntegral& other);

    void clear();
    // Takes ownership of both (either may be null).
    void adoptParts(MExpression* integrand, MExpression* variable);
    void setParts(const MExpression& integrand, const MExpression& variable);
    void deriveVariable();

    const MExpression* integrand() const { return m_integrand; }
    const MExpression* variable() const { return m_variable; }
    const MMathList* lower() const { return m_lower; }
    const MMathList* upper() const { return m_upper; }

    bool isValid() const;
    bool isWellFormed() const;
    bool containsType(int nodeType) const;
    void invalidateLayout();
    bool largestNumber(double& out) const;
    // MExpression::absorbLeadingMinusOne on the integrand, the variable and
    // each bound that holds one expression; true when anything changed.
    bool absorbLeadingMinusOne();
    int fingerprint() const;
    bool operator==(const MIntegral& other) const;
    bool isEquivalent(const MIntegral& other) const;

    CString englishText() const;
    CString editableText() const;
    bool hasMarkupText(int format) const override;
    CString markupText(int format) const override;

    MExtent draw(QPainter* painter, CPoint& position, const QFont& font, bool measureOnly) const;
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    QList<const MPrintable*> children() const override;

    void Serialize(CArchive& ar) override;

private:
    void copyPartsFrom(const MIntegral& other);
    // The differential: d x as one token for a plain variable.
    CString differentialMarkup(int format) const;

    MExpression* m_integrand = nullptr;
    MExpression* m_variable = nullptr;
    MMathList* m_lower = nullptr;
    MMathList* m_upper = nullptr;
};

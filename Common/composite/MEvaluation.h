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

// Evaluation notation: a body evaluated at a point (mode 1, written F(a)) or
// between a lower and an optional upper bound (mode 2, the evaluation bar).
// An expression node of type 31 owns one. Valid with a body, a first bound
// and mode 1 or 2; an invalid evaluation is equivalent only to another
// invalid one.
class MEvaluation : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MEvaluation)

public:
    MEvaluation();
    // [eval [x^2] from [1] to [3]], eval[F(x)] at[x = 2]
    explicit MEvaluation(const char* text);
    MEvaluation(const MExpression& body, const MMathList& lower, const MMathList& upper);
    MEvaluation(const MExpression& body, const MExpression& lower, const MExpression& upper);
    MEvaluation(const MExpression& body, const MExpression& bound, int mode);
    MEvaluation(const MExpression& body, const MMathList& bound, int mode);
    MEvaluation(const MEvaluation& other);
    ~MEvaluation() override;
    MEvaluation& operator=(const MEvaluation& other);

    void clear();
    int mode() const { return m_mode; }
    const MExpression* body() const { return m_body; }
    const MMathList* firstBound() const { return m_firstBound; }
    const MMathList* secondBound() const { return m_secondBound; }

    bool isValid() const;
    bool isWellFormed() const;
    bool containsType(int nodeType) const;
    void invalidateLayout();
    bool largestNumber(double& out) const;
    int fingerprint() const;
    bool isEquivalent(const MEvaluation& other) const;
    // Sets the bound lists' font size (pixel size, 13/20 of it in mode 2)
    // and weight. Drawing applies the same to copies, so what is stored stays
    // as it was read.
    void setBoundFont(const QFont& font);
    static bool splitBound(const MMathList* bound, MExpression& variable, MExpression& value);
    bool canEvaluate() const;
    // F(upper) - F(lower), unsimplified; mode 2 only.
    bool evaluate(MExpression& out) const;
    bool evaluateNumber(double& out, char symbol, double value) const;
    bool isFlat() const;

    CString readableText() const;
    CString editableText() const;
    bool hasMarkupText(int format) const override;
    CString markupText(int format) const override;

    MExtent draw(QPainter* painter, CPoint& position, const QFont& font, bool measureOnly) const;
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    QList<const MPrintable*> children() const override;

    void Serialize(CArchive& ar) override;

private:
    static bool isFlatBound(const MMathList* bound);

    int m_mode = 1;
    MExpression* m_body = nullptr;
    MMathList* m_firstBound = nullptr;
    MMathList* m_secondBound = nullptr;
};

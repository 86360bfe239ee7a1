#pragma once

#include "Common/MPrintable.h"
#include "Common/numbers/MVariableFactor.h"
#include "object/CObject.h"
#include "object/CString.h"

#include <QFont>

class CArchive;
class MMathObject;
class QPainter;

// A vector named by a letter or special symbol with an optional subscript
// (v, u_1, the unit vectors i, j, k), or by a name of several characters
// (AB). An expression node of type 42 holds one. A vector is named when
// `name` is not empty; the factor is then ignored by everything but the
// record.
//
// The notation follows MNotationSettings::vectorStyle (bold or arrow); a
// named vector always takes the arrow.
class MVectorVar : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MVectorVar)

public:
    // Symbol '0', exponent 1, no subscript, no name.
    MVectorVar();
    // The letter (or symbol code) with exponent 1; takes the subscript over.
    explicit MVectorVar(int letter, MMathObject* subscript = nullptr);
    // setFromText on a default object.
    explicit MVectorVar(const CString& text);
    MVectorVar(const MVectorVar& other);
    MVectorVar& operator=(const MVectorVar& other);
    ~MVectorVar() override;

    // Unnamed: same symbol and equal subscripts (exponents not compared);
    // named: equal names.
    bool operator==(const MVectorVar& other) const;
    bool operator!=(const MVectorVar& other) const { return !(*this == other); }

    // One ASCII letter; a term of one variable to the first power with
    // coefficient 1 (its subscript kept); or a name of two or more characters
    // starting with an ASCII letter. False, nothing changed, otherwise.
    bool setFromText(const CString& text);

    bool isNamed() const { return !name.IsEmpty(); }
    // Unnamed: the factor's readable text; named: the name.
    CString plainText() const;
    // "vector(" + the factor as a term's plain text, or the name + ")".
    CString editableText() const;
    bool hasSubscript() const;
    // Named; or a symbol above 0 (as a signed byte) with exponent 1.
    bool isWellFormed() const;
    // Written on one line in the current style (bold, unnamed, exponent 1,
    // flat subscript).
    bool isFlat() const;
    bool containsType(int nodeType) const;
    // The subscript's largest number; 0 and true without a subscript.
    bool largestNumber(double& out) const;
    // Named: hashText(name) * 1001; unnamed: symbol * 100013, minus 9 times
    // the subscript's hash when there is one (wrapping).
    int hash() const;
    void invalidateLayout();

    // schema 1, the factor's record, the name.
    void Serialize(CArchive& ar) override;

    MExtent drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                         bool measureOnly) const;
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    bool hasMarkupText(int format) const override;
    CString markupText(int format) const override;
    QList<const MPrintable*> children() const override;

    MVariableFactor factor;
    CString name;
};

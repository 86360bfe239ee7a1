#pragma once

#include "Common/MPointerArray.h"
#include "Common/MPrintable.h"
#include "Common/MTerm.h"
#include "object/CGeometry.h"
#include "object/CString.h"
#include "util/core/MExtent.h"

#include <QFont>
#include <QtGlobal>

class CArchive;
class MNumber;
class QPainter;

// The payload objects of the special node types. They come with the
// composite math objects; until then no node holds one (the pointers below
// stay null, and a payload node read from an archive is refused).
class MMatrix;
class MSummation;
class MEvaluation;
class MIntegral;
class MVectorVar;
class MExpVector2D;
class MExpVector3D;

// One node of an expression tree, and through its children the whole tree.
//
// A node is a leaf holding an MTerm (node type 14), a node holding one payload
// object (a matrix, summation, evaluation bar, integral, vector variable or
// vector), or an operator or function node whose operands are its children,
// in the order the node type gives (see NodeType). A node owns its term, its
// payload and its children; copying is always deep. Operations report no
// errors: a failed parse or operation leaves an illegal node (type -99), which
// isLegal() and isWellFormed() detect.
//
// Every node also carries five display codes (how quotients, product signs,
// negative constants, imaginary terms and angles are shown), a simplification
// state, and the extent of its last measurement. Every change clears the
// cached measurement on the nodes it touches.
//
// The source is split by concern: MExpressionNodes.cpp (lifetime and
// bookkeeping), MExpressionBuilders.cpp (operators), MExpressionQueries.cpp,
// MExpressionHash.cpp, MExpressionText.cpp, MExpressionMarkup.cpp,
// MExpressionDrawing.cpp, MExpressionArchive.cpp, MExpressionParser.cpp and
// MExpressionPayloads.cpp (everything that touches a payload), all in
// Common/expression/.
class MExpression : public MPrintable
{
public:
    // Node types. These numbers are stored in documents.
    enum NodeType : qint32
    {
        Sum = 10,           // the addends, any number
        Product = 11,       // the factors, any number
        Quotient = 12,      // numerator, denominator
        Power = 13,         // base, exponent
        TermNode = 14,      // no children; the term
        AbsoluteValue = 15, // argument
        Root = 16,          // index, radicand
        Logarithm = 17,     // base, argument
        MatrixNode = 18,    // payload
        SummationNode = 19, // payload
        Sine = 20,          // argument (20-25 likewise)
        Cosine = 21,
        Tangent = 22,
        Secant = 23,
        Cosecant = 24,
        Cotangent = 25,
        InverseSine = 26, // argument (26-28, 34-36 likewise)
        InverseCosine = 27,
        InverseTangent = 28,
        Limit = 29,             // variable, approached value, body, optional side -1 or 1
        Composition = 30,       // the composed functions, two or more
        EvaluationNode = 31,    // payload
        PrimeDerivative = 32,   // order, function, optional argument
        LeibnizDerivative = 33, // order, function, variable
        InverseSecant = 34,
        InverseCosecant = 35,
        InverseCotangent = 36,
        IntegralNode = 37,    // payload
        GreatestInteger = 38, // argument
        Factorial = 39,       // argument
        Permutations = 40,    // n, r
        Combinations = 41,    // n, r
        VectorVariable = 42,  // payload
        Vector2D = 43,        // payload
        Vector3D = 44,        // payload
        Norm = 45,            // argument
        Illegal = -99,
    };

    // Display codes: each node carries one of each group.
    enum DisplayCode : qint32
    {
        QuotientStacked = 101, // stacked fraction (default)
        QuotientInline = 102,  // on one line with a division sign
        QuotientAuto = 103,    // stacked for two terms without mixed numbers, else inline
        ProductDot = 201,      // default
        ProductCross = 202,
        ProductNoSign = 203,
        NegativeInParens = 301,
        NegativePlain = 302, // default
        ImaginaryInParens = 401,
        ImaginaryPlain = 402, // default
        AngleDegrees = 90,    // default
        AngleRadians = 91,
    };

    // Simplification states.
    enum State : qint32
    {
        NotSimplified = 850,
        Simplified = 851,  // done by the standard per-node pass
        FactoredDone = 852 // done by the factored per-node pass
    };

    // The term 0, simplified.
    MExpression();
    // A leaf holding a copy of the term; not simplified.
    explicit MExpression(const MTerm& term);
    // A leaf whose term is the number; not simplified.
    explicit MExpression(const MNumber& number);
    // The integer n, simplified.
    explicit MExpression(int n);
    // The decimal (a whole value becomes an integer), simplified; a value that
    // is not finite gives an illegal, unsimplified node.
    explicit MExpression(double value);
    // A node of the given type that takes ownership of its children (no copy).
    MExpression(int nodeType, MExpression* a, MExpression* b);
    MExpression(int nodeType, MExpression* a);
    // The term 1 x symbol^exponent whose factor has a copy of `subscript` as
    // its subscript (an expression held in an MMathObject).
    MExpression(char symbol, const MExpression& subscript, int exponent);
    // Reads the text syntax. For now the text is read as a single term or
    // integer (the term syntax, with subscripts), optionally in parentheses;
    // anything else, and text with characters outside the syntax or
    // unbalanced brackets, gives an illegal node. The empty text is the term
    // 0, simplified.
    explicit MExpression(const char* text);
    MExpression(const MExpression& other);
    MExpression(MExpression&& other) noexcept;
    ~MExpression() override;

    // clear() then a deep copy of other; assigning a node to itself, or a node
    // from its own subtree, is safe.
    MExpression& operator=(const MExpression& other);
    MExpression& operator=(MExpression&& other) noexcept;

    // ---- Structure -------------------------------------------------------
    int nodeType() const { return m_nodeType; }
    const MTerm& term() const { return m_term; }
    // Changing the term through this reference leaves the cached measurement;
    // call invalidateLayout() afterwards.
    MTerm& term() { return m_term; }
    const MPointerArray& childArray() const { return m_children; }
    MPointerArray& childArray() { return m_children; }
    int childCount() const { return m_children.count(); }
    // The child at index, or null outside 0..childCount()-1.
    MExpression* child(int index) const { return m_children.at(index); }

    int quotientStyle() const { return m_quotientStyle; }
    int productSign() const { return m_productSign; }
    int negativeParens() const { return m_negativeParens; }
    int imaginaryParens() const { return m_imaginaryParens; }
    int angleUnit() const { return m_angleUnit; }
    int state() const { return m_state; }
    bool isMeasured() const { return m_measured; }
    const MExtent& cachedExtent() const { return m_extent; }

    // ---- Lifetime and bookkeeping ----------------------------------------
    // Deletes every payload the node holds and nulls the pointers.
    void deletePayloads();
    // Deletes the child tree; the node becomes illegal and unsimplified. The
    // term, a payload, the display codes and the extent stay.
    void clear();
    // Writes a deep copy of this node into target, which the caller cleared.
    void copyTo(MExpression& target) const;
    // This node becomes the source node: it deletes its own children and takes
    // the source's children, payload of the source's type, term (for a term
    // node), state, cache and display codes. The source keeps its node type
    // and term but no children.
    void takeFrom(MExpression& source);
    // This node becomes its child at index (out of range: nothing happens);
    // the other children are deleted.
    void replaceByChild(int index);
    // State 850 and no cached measurement, on this node only.
    void markUnsimplified();
    // Stores a display code (101-103, 201-203, 301/302, 401/402, 90/91) on
    // this node and, unless thisNodeOnly, on the whole child tree; other codes
    // change nothing.
    void setDisplayCode(int code, bool thisNodeOnly);
    void setDisplayCodeEverywhere(int code) { setDisplayCode(code, false); }
    // Drops every cached measurement in the tree, terms included.
    void invalidateLayout();
    // Node type is not -99 (this node only).
    bool isLegal() const { return m_nodeType != Illegal; }
    // No illegal node and no missing or broken payload anywhere in the tree.
    bool isWellFormed() const;
    // The size measure used to choose the simplest of equivalent forms:
    // x + 1 is 3, 2x is 2.
    int complexity() const;

    // ---- Builders (operands are copied) -----------------------------------
    MExpression operator+(const MExpression& other) const;
    MExpression operator-(const MExpression& other) const; // this + (-1 * other)
    MExpression operator-() const;                         // -1 * this
    MExpression operator*(const MExpression& other) const;
    MExpression operator/(const MExpression& other) const;
    MExpression operator^(const MExpression& other) const;
    MExpression& operator+=(const MExpression& other);
    MExpression& operator-=(const MExpression& other);
    // Extends a product in place (a non-product becomes its first factor).
    MExpression& operator*=(const MExpression& other);
    MExpression& operator/=(const MExpression& other);
    MExpression& operator^=(const MExpression& other);

    // ---- Queries --------------------------------------------------------
    // A term without variables whose coefficient is the real integer n.
    bool equalsInteger(int n) const;
    // A term with a negative coefficient; a product or quotient whose first
    // child is negative. Never a sum.
    bool isNegative() const;
    // A term without any variable (pi and e count as variables here), not
    // imaginary, whose coefficient is of the integer kind: out receives it.
    bool getInteger(int& out) const;
    // A quotient of two terms without variables other than pi and e.
    bool isNumericFraction() const;
    // A numeric fraction, or the product of the term -1 or 1 and one.
    bool isSignedNumericFraction() const;
    // Drawn as a stacked fraction: style 101, or 103 with two terms neither of
    // whose coefficients is a mixed number.
    bool isStackedQuotient() const;
    // The markup has nothing above or below the line.
    bool isFlat() const;
    // A summation, limit or integral in the tree, or a tall term subscript.
    bool containsBigOperator() const;
    // A direct child has the type.
    bool hasChildOfType(int nodeType) const;
    // This node or a node of its child tree has the type.
    bool treeContainsType(int nodeType) const;
    // Like treeContainsType, also looking into term subscripts and payloads.
    bool containsType(int nodeType) const;
    // A limit with four children whose fourth is -1 (from the left) or 1.
    bool isLimitFromLeft() const;
    bool isLimitFromRight() const;
    // The type paired with a trigonometric or inverse trigonometric type (20
    // and 26, 21 and 27, 22 and 28, 23 and 34, 24 and 35, 25 and 36); 0 means
    // this node's type. 0 for other types.
    int inverseTrigType(int nodeType = 0) const;

    // Whether the two denote the same expression. For now this compares the
    // trees as they stand: equal terms, the same node types, children in
    // order (sums and products in any order, limits with the same side).
    // Illegal nodes are never equivalent.
    bool isEquivalent(const MExpression& other) const;
    static bool childrenMatchInOrder(const MExpression& a, const MExpression& b);
    // Pairs the children greedily, first match wins.
    static bool childrenMatchUnordered(const MExpression& a, const MExpression& b);

    // Unsigned 32-bit hash that does not depend on the order of addends and
    // factors; illegal nodes hash to F0F0F0F0.
    quint32 hash() const;

    // ---- Structural rewrites ------------------------------------------
    // Nested sums and products merged into their parents; sums and products of
    // one child replaced by it.
    void flatten();
    // Children of a sum or product that have its type are spliced into it.
    // True when something changed.
    bool mergeNestedChildren();
    // Every term with a fraction or mixed-number coefficient becomes a
    // quotient; true when one did.
    bool fractionCoefficientsToQuotients();

    // ---- Text ----------------------------------------------------------
    // The function-call syntax, fully bracketed.
    CString readableText() const;
    // The readable text tidied for people: "x - 3", "2 (x + 1)".
    CString plainText() const;
    // The text the parser reads back. At depth 0 it first turns fraction
    // coefficients into quotients, in this expression.
    CString editableText(bool bracketed, int depth = 0);

    // The markup entry (format 0 LaTeX, 1 AsciiMath). Terms and quotients are
    // written for now; other node types have no markup yet (hasMarkupText
    // answers false for them).
    CString markupText(int format, bool parenthesize, bool omitSign, bool omitUnitCoefficient,
                       bool inStackedFraction, bool asciiFracForm) const;
    CString quotientMarkup(int format, bool omitSign, bool asciiFracForm) const;

    // ---- Drawing -------------------------------------------------------
    // The drawing entry. The first measurement of a node is cached, keyed by
    // the font and options it was taken with; measuring again with the same
    // font and options answers from the cache. Terms and quotients are laid
    // out for now; other node types are drawn as "Illegal Expression".
    MExtent draw(QPainter* painter, CPoint& origin, const QFont& font, bool parenthesize,
                 bool omitSign, bool omitUnitCoefficient, bool measureOnly, bool inFraction) const;
    // The quotient layout (zero extent for a node of another type).
    MExtent drawQuotient(QPainter* painter, CPoint& origin, const QFont& font, bool omitSign,
                         bool measureOnly) const;

    // ---- MPrintable --------------------------------------------------
    // draw() in the shared math font, without options.
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    bool hasMarkupText(int format) const override;
    CString markupText(int format) const override;

    friend CArchive& operator<<(CArchive& ar, const MExpression& node);
    friend CArchive& operator>>(CArchive& ar, MExpression& node);
    friend void swapExpressions(MExpression& a, MExpression& b);
    friend MExpression makeIllegal();

private:
    // What a cached extent was measured with.
    struct LayoutKey
    {
        int pixelSize = 0;
        int weight = 0;
        uint familyHash = 0;
        bool italic = false;
        bool unicodeSymbols = false;
        bool parenthesize = false;
        bool omitSign = false;
        bool omitUnitCoefficient = false;
        bool inFraction = false;
        bool operator==(const LayoutKey& other) const;
    };

    // Payload operations (MExpressionPayloads.cpp).
    static bool isPayloadType(int nodeType);
    bool hasPayloadOfType(int nodeType) const;
    void copyPayloadTo(MExpression& target) const;
    void takePayloadFrom(MExpression& source);
    bool payloadIsWellFormed() const;
    bool payloadContainsType(int nodeType) const;
    void invalidatePayloadLayout();
    void setPayloadDisplayCode(int code);
    void writePayload(CArchive& ar) const;
    void readPayload(CArchive& ar);
    quint32 payloadHash() const;

    // Moves every field of other into this node, whose children and payloads
    // are already gone.
    void moveFieldsFrom(MExpression& other);
    void copyDisplayCodesFrom(const MExpression& other);
    void parseText(const char* text);
    CString termMarkup(int format, bool parenthesize, bool omitSign, bool omitUnitCoefficient,
                       bool inStackedFraction) const;
    MExtent drawTermNode(QPainter* painter, CPoint& origin, const QFont& font, bool parenthesize,
                         bool omitSign, bool omitUnitCoefficient, bool measureOnly,
                         bool inFraction) const;
    MExtent layoutNode(QPainter* painter, CPoint& origin, const QFont& font, bool omitSign,
                       bool omitUnitCoefficient, bool measureOnly, bool inFraction) const;
    void readNode(CArchive& ar);

    qint32 m_nodeType = TermNode;
    // Mutable for the term's own layout cache, which drawing fills.
    mutable MTerm m_term;
    MMatrix* m_matrix = nullptr;
    MSummation* m_summation = nullptr;
    MEvaluation* m_evaluation = nullptr;
    MIntegral* m_integral = nullptr;
    MVectorVar* m_vectorVar = nullptr;
    MExpVector2D* m_vector2D = nullptr;
    MExpVector3D* m_vector3D = nullptr;
    MPointerArray m_children;
    qint32 m_quotientStyle = QuotientStacked;
    qint32 m_productSign = ProductDot;
    qint32 m_negativeParens = NegativePlain;
    qint32 m_imaginaryParens = ImaginaryPlain;
    qint32 m_angleUnit = AngleDegrees;
    qint32 m_state = Simplified;
    mutable bool m_measured = false;
    mutable LayoutKey m_layoutKey;
    mutable MExtent m_extent;
};

// A default node (the term 0) whose type is -99; its state stays 851.
MExpression makeIllegal();

// Exchanges the child lists of two nodes.
void swapChildren(MPointerArray& a, MPointerArray& b);
// Exchanges the whole contents of two expressions.
void swapExpressions(MExpression& a, MExpression& b);

// The index 0-5 (sine, cosine, tangent, cosecant, secant, cotangent) of a
// trigonometric or inverse trigonometric node type; -1 for other types.
int trigFunctionIndex(int nodeType);

// Both limits from the left, both from the right, or both two-sided.
bool sameLimitSide(const MExpression& a, const MExpression& b);

// Archive form: marker 50, version 3, the five display codes, the node type,
// the state, a child count for sums, products, limits, compositions and prime
// derivatives, then the term, the payload or the children. Reading also takes
// the older framing without the marker; it clears the target first, bounds
// every child count by the bytes left and holds the archive's depth guard for
// each level of children.
CArchive& operator<<(CArchive& ar, const MExpression& node);
CArchive& operator>>(CArchive& ar, MExpression& node);

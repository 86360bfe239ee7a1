#pragma once

#include "Common/MPrintable.h"
#include "Common/expression/MPointerArray.h"
#include "Common/numbers/MTerm.h"
#include "object/CGeometry.h"
#include "object/CString.h"
#include "util/core/LayoutCache.h"
#include "util/core/MExtent.h"

#include <QFont>
#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <vector>

class CArchive;
class MNumber;
class MIntegerPolynomial;
class MSimplifyOptions;
class MVariableList;
class QPainter;
// --- solving ---
class MRange;
class MSolutionSet;
// --- end solving ---

// The payload objects of the special node types (Common/composite/). A node
// of a payload type owns exactly one of them; the other pointers stay null.
class MMatrix;
class MSummation;
class MEvaluation;
class MIntegral;
class MVectorVar;
class MExpVector2D;
class MExpVector3D;
class MExpVectorBase; // the common part of 43 and 44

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
// MExpressionDrawing.cpp and MExpressionDrawingFunctions.cpp (layouts),
// MExpressionArchive.cpp, MExpressionParser.cpp,
// MExpressionPayloads.cpp (everything that touches a payload), and the
// simplification driver and its per-node passes (MExpressionSimplify.cpp,
// MSimplifyNodes.cpp, with one file per family of passes), all in
// Common/expression/.
struct MComparisonForm;
class MComparisonSide;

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
    // The polynomial as a sum of terms in the variable, from power 0 up when
    // ascending, else from the highest power down; zero coefficients leave no
    // term, one nonzero coefficient gives a single term and none the term 0.
    // Simplified (state 851), every term included.
    MExpression(const MIntegerPolynomial& polynomial, char variable, bool ascending);
    // Reads the function-call text syntax (see the parser section below);
    // the result is flattened and not simplified (850). Text with characters
    // outside the syntax, unbalanced brackets, or that does not parse gives
    // an illegal node. The empty text is the term 0, simplified.
    explicit MExpression(const char* text);
    MExpression(const MExpression& other);
    MExpression(MExpression&& other) noexcept;
    ~MExpression() override;
    // Simplifying makes and drops nodes by the million, most of them within
    // a few microseconds: a node made with new comes from a bounded stack of
    // nodes its thread freed before, when there is one.
    static void* operator new(std::size_t size);
    static void operator delete(void* node, std::size_t size) noexcept;
    // Counts against the work budget the steps a copy of this tree would
    // count, for a caller that reads the tree where it used to read a copy,
    // and returns true; false, with nothing counted, when a copy would count
    // more than one step a node (payloads and subscripts copy trees of their
    // own), so that the caller copies after all.
    bool countCopySteps() const;

    // clear() then a deep copy of other; assigning a node to itself, or a node
    // from its own subtree, is safe.
    MExpression& operator=(const MExpression& other);
    MExpression& operator=(MExpression&& other) noexcept;

    // ---- Structure -------------------------------------------------------
    int nodeType() const { return m_nodeType; }
    // One of the node types above, Illegal included.
    static bool isKnownNodeType(int nodeType)
    {
        return nodeType == Illegal || (nodeType >= Sum && nodeType <= Norm);
    }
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
    bool isMeasured() const { return m_layout.isValid(); }
    MExtent cachedExtent() const { return m_layout.extent(); }

    // ---- Lifetime and bookkeeping ----------------------------------------
    // Deletes every payload the node holds and nulls the pointers. Inline:
    // called for every node destroyed, and almost none holds a payload.
    void deletePayloads()
    {
        if ((quintptr(m_matrix) | quintptr(m_summation) | quintptr(m_evaluation) |
             quintptr(m_integral) | quintptr(m_vectorVar) | quintptr(m_vector2D) |
             quintptr(m_vector3D)) != 0) {
            deleteHeldPayloads();
        }
    }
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
    // this *= -1, then simplify(mode, options); returns what simplify returns.
    int negateAndSimplify(int mode, MSimplifyOptions* options);
    // The sign of the value without variables: -1, 0 (nearly zero) or 1. When
    // the node cannot be evaluated the result is 0 and *ok (when given) 0;
    // otherwise *ok is 1.
    int numericSign(int* ok = nullptr) const;

    // ---- Queries --------------------------------------------------------
    // A term without variables whose coefficient is the real integer n.
    bool equalsInteger(int n) const;
    // A term with a negative coefficient; a product or quotient whose first
    // child is negative. Never a sum.
    bool isNegative() const;
    // Whether the expression is written with a leading minus: a negative one,
    // a term whose imaginary coefficient is negative (-2i), a product or
    // quotient led by such a term (-2i sqrt 3), or a sum whose first term
    // shows one, which a sum writes as a subtraction ("3 - 2i",
    // "3 - 2i sqrt 3", "1/x - v + 8" for 1/x + (-v + 8)).
    bool showsLeadingMinus() const;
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

    // ---- Queries (MExpressionQueries.cpp) ---------------------------------
    // A term that is not imaginary, has no variables other than pi and e, and
    // whose coefficient is below (above) 0.
    bool isNegativeNumber() const;
    bool isPositiveNumber() const;
    // The node evaluates without variable values and the value is below 0.
    bool isNegativeValue() const;
    // A real term without variables other than pi and e whose coefficient is a
    // decimal.
    bool isDecimalConstant() const;
    // The term i when allowImaginaryUnit; otherwise a real term with
    // coefficient exactly 1 and one variable factor to the first power, not
    // pi, and e only when eIsVariable.
    bool isPlainVariable(bool allowImaginaryUnit, bool eIsVariable) const;
    // A limit with three children, or four whose fourth is neither -1 nor 1.
    bool isTwoSidedLimit() const;
    // The getInteger test, with the value (and the result) of
    // MNumber::toInteger.
    bool getIntegerValue(int& out) const;
    bool isInteger() const;
    // A term: MNumber::toInteger of its coefficient, variables ignored.
    bool termInteger(int& out) const;
    // Always true. A term writes its coefficient as an integer, a product
    // whose first factor is a term that factor's coefficient, a power whose
    // base is a term 1; other nodes leave out unchanged.
    bool leadingInteger(int& out) const;
    // largestNumber succeeds and limit is below it.
    bool hasNumberLargerThan(double limit) const;
    // The variables of every term of the tree that is not equivalent to 0,
    // merged into out (each variable once, with its largest exponent).
    // Payloads are not entered.
    void collectVariables(MVariableList& out) const;
    // The number of distinct variables of the tree.
    int variableCount(bool excludeE, bool excludePi) const;
    // variableCount(excludeE, excludePi) > 0, answered at the first variable
    // found rather than after collecting them all.
    bool hasCountedVariable(bool excludeE, bool excludePi) const;
    // The only variable (pi and e not counted); 0 for none or several.
    char zivodiVariable() const;
    // The same, but fallback when there is no variable at all.
    char zivodiVariableOr(char fallback) const;
    // The distinct variable symbols of the tree, in the order of the terms;
    // the length is their number.
    CString variableSymbols(bool excludeE, bool excludePi) const;
    // The product of the variable parts (coefficient 1) of every term that is
    // not equivalent to 0.
    MTerm variablePart(bool excludeE, bool excludePi) const;
    // The symbol (without subscript) is a variable of the tree; pi and e are
    // never found.
    bool containsVariable(char symbol) const;
    // other has a single variable (zivodiVariable) and this tree contains it.
    bool containsVariableOf(const MExpression& other) const;
    // The first character of symbols missing from the tree; 2 when every one
    // occurs.
    char firstAbsentSymbol(const char* symbols) const;
    // Some term of the tree has an imaginary coefficient (payloads are not
    // searched).
    bool containsImaginary() const;
    // The trigonometric functions in the tree: sine 1, cosine 2, tangent 4,
    // cosecant 8, secant 16, cotangent 32.
    int trigFunctionMask() const;
    bool containsRoot() const { return containsType(Root); }
    // A sine, cosine, tangent, cosecant, secant or cotangent in the tree.
    bool containsTrig() const;
    bool containsTanSecCscCot() const;
    // Pre-order: the first node of the type is copied into out (cleared
    // first). With needVariables the node must have a variable (pi and e not
    // counted); a node of the type without one is passed over together with
    // its subtree.
    bool findNodeOfType(int nodeType, MExpression& out, bool needVariables) const;
    bool hasNodeOfType(int nodeType, bool needVariables) const;
    // Pre-order: the first node of the type or power whose base has the type.
    bool findNodeOrPowerOfType(int nodeType, MExpression& out) const;

    // ---- Accessors (out parameters are cleared and receive deep copies) ----
    bool getNumerator(MExpression& out) const;
    bool getDenominator(MExpression& out) const;
    // A quotient's parts; any other node is itself over 1.
    void splitFraction(MExpression& numerator, MExpression& denominator) const;
    // A power's base and exponent; any other node is itself to the power 1.
    void splitPower(MExpression& base, MExpression& exponent) const;
    // A term: its coefficient alone, and its variables with coefficient 1.
    bool splitCoefficient(MExpression& coefficient, MExpression& variablePart) const;
    // A deep copy of the child; an illegal node when index is out of range.
    MExpression childCopy(int index) const;
    // A quotient turned over; any other node: 1 over it.
    MExpression reciprocal() const;
    // A quotient of two integers, the denominator smaller in size: out becomes
    // the mixed-number term of the same value.
    bool toMixedNumber(MExpression& out) const;
    // The last exponent in the tree: a power's exponent, a term's degree.
    void lastExponent(MExpression& out) const;
    // A term's or a payload's printables; empty for other nodes.
    QList<const MPrintable*> leafPrintables() const;

    // ---- Ordering helpers (they reorder children, nothing else) ----------
    // In every product of the tree the factors of the type move to the
    // front, both groups keeping their order.
    void moveFactorsOfTypeToFront(int nodeType);
    // In every sum of the tree the addends holding the symbol (without
    // subscript) in a term move to the back, both groups keeping their order.
    void moveTermsWithSymbolToBack(char symbol);

    // Whether the two denote the same expression: equal terms, identical
    // trees, powers without variables of nearly equal value, or trees that
    // match node by node (sums and products in any order, limits from the
    // same side, combinations of n and r or n - r). Without the standard
    // simplification pass the trees are compared as they stand. Illegal nodes
    // are never equivalent.
    bool isEquivalent(const MExpression& other) const;
    // isEquivalent(other), with the two standard forms the comparison would
    // make given instead (comparisonForm() of this and of other): a tree
    // compared with many is brought to its standard form once.
    bool isEquivalent(const MExpression& other, const MComparisonForm& mine,
                      const MComparisonForm& theirs) const;
    // isEquivalent of the two sides' trees, through their standard forms:
    // a tree compared with many is brought to its standard form once, and
    // only when a comparison needs it.
    static bool isEquivalent(const MComparisonSide& mine, const MComparisonSide& theirs);
    // The standard form isEquivalent compares this tree through.
    MComparisonForm comparisonForm() const;
    // Same node types, equal terms (or payloads) and identical children in
    // order.
    bool isIdentical(const MExpression& other) const;
    static bool childrenMatchInOrder(const MExpression& a, const MExpression& b);
    // Pairs the children greedily, first match wins.
    static bool childrenMatchUnordered(const MExpression& a, const MExpression& b);

    // Unsigned 32-bit hash that does not depend on the order of addends and
    // factors; illegal nodes hash to F0F0F0F0.
    quint32 hash() const;

    // --- equivalence and variables (simplification) ---
    // Equivalence, fingerprints and order keys (MExpressionEquivalence.cpp).
    bool isNotEquivalent(const MExpression& other) const { return !isEquivalent(other); }
    // Up to five random points in [-100, 100] are tried until the expression
    // evaluates; then whether it is numerically equivalent to that value.
    // False when it evaluates nowhere (or has several variables).
    bool isNumericallyConstant() const;
    // The values at eight fixed points folded into one number; 0 for more
    // than one variable. Equal functions give equal fingerprints.
    int numericFingerprint() const;
    // The node is equivalent to factor, a term is divisible by the term
    // factor (not 1 or -1), or some child contains it.
    bool containsFactor(const MExpression& factor) const;
    // The generalized degree: x^3 is 3, sqrt x is 1/2, 1/x^2 is -2, a symbolic
    // exponent a, b or c outweighs every number, trigonometric functions give
    // keys from -99 to -88. trigMode 1 orders by the trigonometric functions
    // first. False when the key cannot be formed; the key then keeps what it
    // held (and stays unchanged for sums, absolute values and such).
    bool orderKey(double& key, int trigMode, char keepVariable) const;
    // A sum's addends sorted by descending order key (a stable choice on
    // ties); false for other nodes.
    bool sortTermsByOrderKey();

    // Variable queries and small rewrites (MExpressionVariables.cpp).
    // The distinct variable symbols, e left out when excludeE is nonzero, pi
    // always left out.
    CString variableText(int excludeE) const;
    // True with the factor (exponent 1) when the variables, filtered as asked,
    // are exactly one.
    bool zivodiVariableFactor(MVariableFactor& out, bool skipE, bool skipPi,
                              bool skipZeroExponent) const;
    // The first variable (pi and e left out) as the term 1 x; the integer 0
    // when there is none.
    MExpression variableAsExpression() const;
    // A copy with the only variable (pi and e not counted) replaced by value;
    // an unchanged copy without variables; the integer 0 for several.
    MExpression substituted(const MExpression& value) const;
    // The value at x of the variable symbol; symbol 0 takes the only variable
    // (false for several).
    bool evaluateAt(double x, double& out, char symbol) const;
    // Samples from - step, from, ... up to to and counts the moves into and
    // out of the band low..high (a last state inside counts one more exit).
    // False for more than one variable.
    bool countBandVisits(int& entries, int& exits, double from, double to, double low, double high,
                         double step) const;
    // Every real constant term gets the degree sign; true when anything
    // changed. removeDegreeSigns takes them off again.
    bool addDegreeSigns();
    bool removeDegreeSigns();
    MExpression withDegreeSigns() const;
    // The antiderivative by the power rule, term by term, after mode 603.
    // c/x integrates to c ln|x|.
    bool antiderivative(char variable, MExpression& out) const;
    bool powerRuleAntiderivative(char variable, MExpression& out) const;
    // The MPrintable digit counts: a term its own, other nodes the largest
    // of their children's.
    int maxDigits() const override;
    int maxDecimalPlaces() const override;
    // --- end equivalence and variables ---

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
    // Post-order: every absolute value becomes its argument; every node is
    // marked unsimplified.
    void removeAbsoluteValues();
    // A quotient becomes its numerator.
    void dropDenominator();
    // 3x/4 becomes (3/4) x (pi stays with the coefficient); with
    // intoProducts also (2 x y)/3 becomes (2/3) x y. Always true.
    bool pullConstantDenominators(bool intoProducts);
    // A quotient becomes a product led by its coefficient over the
    // denominator: (x + 1)/3 is (1/3)(x + 1), (2xy)/3 is (2/3) x y.
    void denominatorIntoCoefficient();
    // tan, cot, sec and csc written with sine and cosine; true when anything
    // changed.
    bool trigToSinCos();
    // Terms keep their real coefficients only; products and quotients pass
    // it on; other nodes with a variable or an imaginary term become 1.
    void keepNumericCoefficients();

    // --- polynomials (simplification) ---
    // Polynomial structure (MPolynomialStructure.cpp). Order codes: 500
    // ascending, 501 descending.
    static constexpr int kOrderAscending = 500;
    static constexpr int kOrderDescending = 501;
    // A term node whose term is constant (pi and e counted as asked).
    bool isConstantTerm(bool piIsConstant, bool eIsConstant) const;
    // A term with variables (pi and e count; i when asked), or any child
    // that has one. Payloads are not searched.
    bool hasAnyVariable(bool countImaginary) const;
    // No function node, no imaginary term, and constant denominators and
    // exponents; otherwise decided on a copy simplified in mode 600.
    bool isPolynomial() const;
    // The quick acceptance of isPolynomial: no function node, no imaginary
    // term, and no variable in a denominator or an exponent.
    bool isQuickPolynomial() const;
    // The degree, 0 without variables, -1 when not a polynomial.
    int degree(bool piIsConstant, bool eIsConstant) const;
    // The coefficient of degree n of a simplified polynomial sum (an
    // unsimplified sum of the matching addends' coefficients); returns out.
    MExpression& coefficientOfDegree(MExpression& out, int n, bool piIsConstant,
                                     bool eIsConstant) const;
    // Every term becomes its coefficient (keeping its e and pi powers when
    // asked); every node is marked unsimplified.
    void stripToCoefficients(bool keepE, bool keepPi);
    // The number of terms of a polynomial; -1 when not a polynomial.
    int termCount() const;
    // A sum of terms ordered by the exponent of the symbol (500 or 501),
    // selection sort, earliest wins ties. False, nothing changed, otherwise.
    bool sortTermsByExponent(char symbol, int order);
    // A sum ordered by the main variable of its first (or last) term.
    bool sortTerms(int order);
    // A sum ordered by the addends' degrees, largest first.
    bool sortTermsByDegree();
    // A sum written in descending powers unless only the ascending order
    // starts with a positive term.
    bool sortTermsLeadingPositive();
    // 1: out is the horizontal asymptote; -1: none; 0: not a rational
    // function.
    int horizontalAsymptote(MExpression& out) const;
    // A copy with its only variable x replaced by x - h, plus k; not
    // simplified.
    MExpression translated(int h, int k) const;
    // Factoring of polynomial sums (MFactoring.cpp). Each factors in place
    // and either succeeds or leaves the node unchanged.
    // 1 when the node is an integer polynomial in at most one variable of at
    // least two terms (factored or not), 0 otherwise.
    int factorIntegerPolynomial(int coefficientLimit, MSimplifyOptions* options);
    // A sum of integer-coefficient terms in at most one variable whose
    // degrees never decrease.
    bool isAscendingIntegerPolynomial() const;
    // a X^2 - c Y^2 as a product of two linear factors.
    bool factorTwoSquares(MSimplifyOptions* options);
    // a X^2 + b XY + c Y^2 as a product of two linear factors.
    bool factorTrinomial(MSimplifyOptions* options);
    // Linear factors of a one-variable polynomial sum of degree > 3 from its
    // rational roots. 1 when examined (factored or not); 0, nothing changed,
    // when the search does not apply or a division leaves a remainder.
    int factorByRationalRoots(int degree, MSimplifyOptions* options);
    // The value makes the expression (nearly) 0; false unless
    // variableCount is 1.
    bool isRootAt(const MNumber& value, char variable, int variableCount) const;
    // Queries and rewrites that rest on the above (MPolynomialStructure.cpp).
    // A polynomial of two terms.
    bool isBinomial() const;
    // Every term rational (pi and e only when allowed), roots and powers
    // decided on simplified copies.
    bool isRationalValued(bool allowPiAndE) const;
    // Positive integer powers (children that are not terms, bottom up)
    // become repeated products; every visited node is tidied.
    void expandIntegerPowers(MSimplifyOptions* options);
    // The number of factors once integer powers are expanded (a copy).
    int factorCount() const;
    // Expands integer powers in place and returns copies of the factors
    // (the whole node when it is not a product).
    std::vector<MExpression> factors();
    // --- end polynomials ---

    // ---- Simplification driver (MExpressionSimplify.cpp) ----------------
    // Rewrites the tree in place in the mode: 600 standard, 601 factored, 603
    // proper fractions, 604 the shortest of those three, 605 the light
    // normalization after parsing, 606 products tidied, 607 600 with powers
    // distributed and cancelled through exponents, 610 the light tidy, 630-632
    // product tidying, 641-644, 646, 647 power and quotient rewriting, 660
    // a leading -1 absorbed, 670 positive exponents, 671 and 672 factored
    // variants for roots and powers, 700 terms normalized, 710 zeros and ones
    // removed; any other code only turns fraction coefficients into quotients.
    // A null options pointer means the defaults; some modes write into the
    // record given. The tree's angle unit is kept. The work is bounded
    // (MWorkBudget): 0 when done, kWorkBudgetExhausted when the budget ran
    // out or the passes met a node of unknown type, the tree then left as it
    // came.
    int simplify(int mode, MSimplifyOptions* options = nullptr);
    int simplifyWith(int mode, MSimplifyOptions* options = nullptr)
    {
        return simplify(mode, options);
    }
    // MTerm::normalize(605) on every term of the tree.
    void normalizeTerms();

    // --- driver (simplification) ---
    // The modes of simplify(), within the budget simplify() opened (none for
    // the modes that walk the tree once).
    int simplifyInBudget(int mode, MSimplifyOptions* options);
    // simplify(610) without options.
    void simplifyLight();
    // The standard per-node pass: a node in state 851 is left alone; with a
    // depth budget of 0 the node is cleared to illegal; otherwise the node's
    // type step runs (recursing through its children) and the node ends in
    // state 851.
    void simplifyStandardNode(MSimplifyOptions* options);
    // The factoring per-node pass, the same way with state 852.
    void simplifyFactoringNode(MSimplifyOptions* options);
    // The standard (factoring) per-node pass on every child in order; the
    // first child that comes back illegal makes this node illegal and the
    // later children are skipped. Nothing for an illegal node.
    void simplifyChildren(MSimplifyOptions* options);
    void simplifyChildrenFactored(MSimplifyOptions* options);
    // Steps of the standard pass for sums, quotients and limits.
    void simplifyStandardSum(MSimplifyOptions* options);
    void simplifyStandardQuotient(MSimplifyOptions* options);
    void simplifyStandardLimit(MSimplifyOptions* options);
    // A quotient whose parts are powers, products or terms (not both terms):
    // like bases merged on each side, then what the two share cancelled; only
    // with options whose cancelByExponents is set. Re-simplifies a change
    // with the factoring pass for mode 800, the standard pass otherwise.
    void cancelPolynomialFactors(int mode, MSimplifyOptions* options);
    // A limit without infinity and without a greatest integer of a variable
    // becomes its body at the approached value when that is well formed, then
    // passes again (801 standard, 800 factoring). True when it was replaced.
    bool evaluateLimitBySubstitution(int mode, MSimplifyOptions* options);
    // Steps of the factoring pass for sums; factorSum always returns 1.
    void simplifyFactoringSum(MSimplifyOptions* options);
    int factorSum(MSimplifyOptions* options);
    // The light pass of mode 610, post-order.
    void tidy();
    // Post-order: in every product, equal bases gathered into one power. A
    // product that would restart more than maxRestarts times is put back as
    // it was.
    void combineLikeFactors(MSimplifyOptions* options, int maxRestarts = kMaxLikeFactorRestarts);
    // Post-order product tidying of mode 606.
    void normalizeProducts();
    // Sets the state on every node; with includeTerms a term node's term is
    // marked normalized for 851 and 852, else as needing it.
    void setSimplifiedState(int state, bool includeTerms);
    // --- simplifier marks ---
    // A node below this one that the standard (else the factored) pass
    // enters and that is marked 850, or a term below it not normalized.
    bool hasUnfinishedNode(bool standard) const;
    // Gives state to every node below the passes' reach that is marked 850,
    // normalizing its terms: the nodes that the closing steps of a mode
    // built after the per-node pass finished the tree.
    void markClosingStepNodes(int state);
    // --- end simplifier marks ---
    // A sum or product with exactly one child becomes that child; true when
    // it did.
    bool collapseZivodiChild();
    // Changes the node type (state 850 when it differed); true when it did.
    bool setNodeType(int nodeType);
    // A power whose exponent is a quotient p/q becomes the q-th root of
    // base^p (of the base when p is 1); true when it did.
    bool quotientExponentToRoot();
    // The repeat of mode 672 (like bases combined, factor pairs cancelled,
    // negative exponents moved, quotient exponents made roots) until no pair
    // is cancelled. After maxRounds rounds without settling the tree is put
    // back as it was before the first round and the result is false.
    bool repeatExponentRewrites(MSimplifyOptions* options, int maxRounds = 64);
    // Limits on loops that repeat until nothing changes.
    static constexpr int kMaxLikeFactorRestarts = 64;
    // The most products a sum factor is multiplied out into.
    static constexpr int kMaxDistributedTerms = 4096;

    // --- equation helpers (simplification) ---
    // Splits a term or a sum of terms into the terms with a positive exponent
    // of the symbol (added into withSymbol) and the others (subtracted from
    // negatedRest); both tidied. False for other nodes or a sum with an
    // addend that is not a term.
    bool separateTermsBySymbol(char symbol, MExpression& withSymbol,
                               MExpression& negatedRest) const;
    // A term, or a sum of terms, divided term by term by the monomial; false,
    // out unchanged, when some term is not divisible.
    bool divideByMonomial(const MTerm& divisor, MExpression& out) const;
    // A sum's addends ordered by degree: 500 ascending, 501 descending. False,
    // nothing changed, for another node or order, or an addend without a
    // degree.
    bool sortTermsByDegreeOrder(int order);

    // --- solving ---
    // Solvers of this = 0 for one shape each (MExpressionSolve.cpp). The
    // expression has one variable; solutions are included into out (the
    // radical, exponential, logarithmic and trigonometric ones clear it
    // first). A false result means the shape did not fit or a step failed.
    //
    // A term or sum of degree 1: 0 when not linear, 1 solved, 2 solved and
    // the leading coefficient is a negative constant (an inequality flips).
    int solveLinear(MSolutionSet& out) const;
    // A term or sum of degree 2: both roots of the quadratic formula.
    bool solveQuadratic(MSolutionSet& out) const;
    // On entry rhs is the other side of this = rhs; on success rhs holds the
    // value of target.
    bool isolate(const MExpression& target, MExpression& rhs) const;
    // The node is equivalent to target, holds such a node, or is a term
    // containing target's term.
    bool containsSubexpression(const MExpression& target) const;
    bool solveRadicalEquation(MSolutionSet& out) const;
    // One power isolated (2^(x + 1) = 8); when it cannot be, powers of
    // constant bases quadratic in b^x (e^(2x) - 3 e^x + 2, 4^x - 3 2^x + 2)
    // solved for u = b^x, the roots u <= 0 dropped.
    bool solveExponentialEquation(MSolutionSet& out) const;
    bool solveLogarithmicEquation(MSolutionSet& out) const;
    // General solutions with an unused parameter letter; degrees or radians.
    bool solveTrigEquation(MSolutionSet& out, bool degrees) const;
    // The holes and vertical asymptotes of a rational expression; both sets
    // get the empty text "None". interval is passed to the zero solver.
    bool findAsymptotesAndHoles(MSolutionSet& holes, MSolutionSet& verticalAsymptotes,
                                const MRange* interval) const;
    // Newton's iteration from every sample point from, from + step, ... up to
    // `to` where |f| <= nearZero; roots rounded to roundStep (when > 0) join
    // out as decimals. False for a step that is not positive or a sampling of
    // more than kMaxNumericRootSamples points, and when differentiation fails.
    static constexpr int kMaxNumericRootSamples = 1000000;
    bool numericRoots(MSolutionSet& out, double from, double to, double roundStep, double step,
                      double nearZero) const;
    // log_b(a) * rest becomes log_b(a^rest); in sums, logarithms of equivalent
    // bases are merged. True when anything changed.
    bool mergeLogarithms();
    // this = 0 solved by the equation solver, undefined points removed.
    bool solveEqualsZero(MSolutionSet& out, const MRange* interval) const;
    // The zeros of denominators and the 0^0 points of the tree; out is
    // replaced and returned.
    MSolutionSet& undefinedPoints(MSolutionSet& out, const MRange* interval) const;
    // A two-term polynomial c x^e + b with a constant term b (MEquationHelpers.cpp).
    bool solveTwoTermEquation(MSolutionSet& out) const;
    // The first absolute value |u| replaced by u and by -u, both solved and
    // united (MEquationHelpers.cpp). The sign condition is left to the caller.
    bool solveAbsoluteValueEquation(MSolutionSet& out) const;
    // --- end solving ---

    // --- functions (simplification) ---
    // Powers, roots and logarithms (MSimplifyPowers.cpp). A pass code 801
    // re-simplifies what a rule changed with the standard per-node pass, 800
    // with the factored one, anything else not at all. Every rule does
    // nothing when the node is not (or no longer) of its type.
    void simplifyPower(MSimplifyOptions* options);
    void simplifyPowerFactored(MSimplifyOptions* options);
    void simplifyRoot(MSimplifyOptions* options);
    void simplifyRootFactored(MSimplifyOptions* options);
    void simplifyLog(MSimplifyOptions* options);
    void simplifyLogFactored(MSimplifyOptions* options);
    // (a^b)^c becomes a^(b c), the product simplified.
    void powerOfPower(MSimplifyOptions* options);
    // A power or logarithm of two constant terms, one of them a decimal,
    // becomes its value (illegal when it has none).
    void foldDecimalPowerOrLog();
    // |a|^n with an even integer n > 0 becomes a^n.
    bool evenPowerOfAbs();
    // b^(log_c x) with b equivalent to c becomes x.
    bool powerOfLog();
    // base^(p/q) with constant p and q becomes the q-th root of base^p.
    bool rationalExponentToRoot(int code, MSimplifyOptions* options);
    // (root(n, x))^e: e and n divided by their greatest common factor.
    void reducePowerOfRoot(int code, MSimplifyOptions* options);
    // (a/b)^e becomes a^e / b^e (a negative e turns the quotient over first).
    void powerOfQuotient(int code, MSimplifyOptions* options);
    // A sum to an integer power of 2 or more multiplied out term by term
    // (multinomial coefficients). False, the power left as it is, when it
    // would make too many terms or a coefficient that does not fit.
    bool expandPowerOfSum(MSimplifyOptions* options);
    // base^n with an integer n > 0 becomes the product of n copies; in the
    // standard pass (801) a sum to a power of 2 or more is left to
    // expandPowerOfSum.
    bool powerToRepeatedProduct(int code, MSimplifyOptions* options);
    // With powerOverProduct: (a b)^e becomes a^e b^e.
    void powerOfProduct(int code, MSimplifyOptions* options);
    // With powerOverMonomial: (3x^2)^y becomes 3^y x^(2y).
    void powerOfMonomial(int code, MSimplifyOptions* options);
    // Exponent 0, base 0 or 1, exponent 1. 0^0 and 0 to a negative constant
    // are illegal; 0^x with a symbolic x is 0.
    bool powerSpecialCases();
    // A negative exponent moved into a denominator.
    bool negativeExponentToQuotient(int code, MSimplifyOptions* options);
    // A power whose exponent evaluates below 0 or is a term with a negative
    // coefficient.
    bool hasNegativeExponent() const;
    // root(m, root(n, x)) becomes root(m n, x).
    void mergeNestedRoots(MSimplifyOptions* options);
    // Perfect index-th powers taken out of the radicand: sqrt(12) is 2 sqrt(3).
    void extractPerfectPowers(int code, MSimplifyOptions* options);
    // This node is one radicand factor: outside and inside receive the parts
    // taken out of and left under a root of the index.
    void splitRadicandFactor(int index, MExpression& outside, MExpression& inside,
                             MSimplifyOptions* options) const;
    // Index 0 illegal, index 1, radicand 0 or 1.
    bool rootSpecialCases(MSimplifyOptions* options);
    // root(n, a/b) becomes root(n, a) / root(n, b).
    bool rootOfQuotient(int code, MSimplifyOptions* options);
    // A base nearly 1 or not positive, or an argument not positive: illegal;
    // an argument 1: 0.
    bool checkLogDomain();
    // Exact logarithms: argument equal to the base, whole values, exactLog.
    bool evaluateLog();
    // This node is a logarithm's argument: out becomes its exact logarithm
    // to the base when there is one (log_2(8 sqrt 2) is 7/2).
    bool exactLog(const MExpression& base, MExpression& out) const;

    // Absolute values, trigonometric and other function nodes
    // (MSimplifyFunctions.cpp).
    void simplifyAbs(MSimplifyOptions* options);
    void simplifyAbsFactored(MSimplifyOptions* options);
    // ||a|| becomes |a|.
    void flattenNestedAbs();
    // Structurally never negative.
    bool isNonNegative() const;
    void simplifyTrig(MSimplifyOptions* options);
    // A trigonometric node at a special angle becomes its exact value (the
    // undefined value as a quotient with the denominator 0).
    void exactTrigNode();
    // In degrees no variable at all (pi and e counted); in radians none but pi.
    bool hasExactAngleArgument() const;
    void simplifyInverseTrig(MSimplifyOptions* options);
    // An inverse function of a special value becomes its angle.
    void exactInverseTrigNode();
    void simplifyFloor(MSimplifyOptions* options);
    void simplifyFloorFactored(MSimplifyOptions* options);
    // A floor that evaluates becomes that integer.
    void foldFloor();
    // Structurally, or numerically, always an integer.
    bool isIntegerValued() const;
    // n!, nPr and nCr of integers become their values when they fit 32 bits.
    bool foldFactorial();
    bool foldPermutation();
    bool foldCombination();
    void simplifyFactorial(MSimplifyOptions* options);
    void simplifyPermutation(MSimplifyOptions* options);
    void simplifyCombination(MSimplifyOptions* options);
    void simplifyFactorialFactored(MSimplifyOptions* options);
    void simplifyPermutationFactored(MSimplifyOptions* options);
    void simplifyCombinationFactored(MSimplifyOptions* options);
    // Leibniz derivative: the children simplified, nested derivatives in one
    // variable merged, then a derivative of order 1 to 9 in a plain variable
    // carried out and simplified (a function without a derivative stays).
    void simplifyLeibniz(MSimplifyOptions* options);
    bool mergeNestedLeibniz();
    // Norm and evaluation bar. The norm of a vector becomes its magnitude,
    // which then gets the node's pass; another norm simplifies its argument.
    // A bar that can be evaluated becomes its value expression.
    void simplifyNorm(MSimplifyOptions* options);
    void simplifyNormFactored(MSimplifyOptions* options);
    void simplifyEvaluation(MSimplifyOptions* options);
    void simplifyEvaluationFactored(MSimplifyOptions* options);
    // On a limit node: the absolute values whose sign is known near the
    // approached value are removed (one in a two-sided limit whose argument
    // is about 0 there is left for substitution to decide).
    bool resolveLimitAbsoluteValues();
    // Every absolute value whose argument evaluates at the symbol's value
    // becomes its argument, negated when the value is below 0.
    bool resolveAbsoluteValuesAt(char symbol, double value);
    // On a limit body: out is the body with what replaced by with; whether
    // that, simplified, is well formed.
    bool replacementIsWellFormed(const MExpression& what, const MExpression& with,
                                 MExpression& out) const;
    // --- end functions (simplification) ---

    // --- differentiation ---
    // Differentiation (MExpressionDerivative.cpp). The node becomes its
    // derivative with respect to symbol (0: the tree's only variable, pi and
    // e not counted), unsimplified. option 0 is the correct derivative; the
    // other codes give the altered derivatives of wrong answer choices:
    // 101-199 the quotient rule, 201-299 the product rule, 301-399 the term,
    // power, root, trigonometric and logarithm rules, 601-699 the correct
    // outer rule with the code passed to the inner derivatives. False, node
    // unchanged, for no single variable or the symbol i or e; false, node
    // illegal, for a node type without a rule (an absolute value, a floor and
    // such). True otherwise, even when an inner part became illegal. The work
    // is bounded (MWorkBudget): false, node unchanged, when it ran out.
    bool differentiate(char symbol, int option);
    bool differentiateInBudget(char symbol, int option);
    bool derivative(char symbol, int option) { return differentiate(symbol, option); }
    // The rules by node type; each does nothing on a node of another type.
    void differentiateSum(char symbol, int option);
    void differentiateProduct(char symbol, int option);
    void differentiateQuotient(char symbol, int option);
    void differentiatePower(char symbol, int option);
    void differentiateTerm(char symbol, int option);
    void differentiateRoot(char symbol, int option);
    void differentiateLog(char symbol, int option);
    void differentiateTrig(char symbol, int option);
    // The order goes up by 1 when the derivative is taken in the symbol.
    void differentiateLeibniz(char symbol);
    // A quotient with a numerator free of the symbol rewritten as the
    // numerator times a negative power, so that the power rule applies: c/x^n,
    // c/b^e with a simple name b, and c/(k b^e) with constant terms k. False,
    // nothing changed, for any other shape.
    bool rewriteQuotientAsPower(char symbol);
    // Some term of the tree holds the symbol (without subscript). Payloads
    // are not searched.
    bool containsSymbol(char symbol) const;
    // The number of terms of the tree that hold the symbol.
    int countSymbolTerms(char symbol) const;
    // A power becomes its base and exponent receives its exponent; a term
    // 1 x^k (one variable, k not 1) becomes 1 x and exponent receives k.
    // False, nothing changed, otherwise.
    bool splitPower(MExpression& exponent);
    // --- end differentiation ---

    // --- sums, common factors, quotients and rewriting (simplification) ---
    // Codes: 801 standard, 800 factored.
    // Sums (MSimplifySums.cpp). Like terms of a sum are added into the first
    // of each group.
    void addLikeTerms();
    // A sum holding quotients becomes one quotient over a reduced common
    // denominator; false when the sum holds no quotient.
    bool combineOverCommonDenominator(int code, MSimplifyOptions* options);
    // A sum becomes its terms' greatest common factor times the rest.
    void factorOutCommonFactor(MSimplifyOptions* options);
    // Node types 15, 16, 17, 20-28, 34-36, 38-41 and 45.
    bool isFunctionNode() const;
    // The outermost function nodes of the tree, in order (not owned).
    void collectFunctionNodes(std::vector<const MExpression*>& out) const;
    // The node or a node below it is 15-17, 20-28, 34-36 or 38-45.
    bool containsFunctionNode() const;
    // Term coefficients become 1 (the imaginary flag kept), through products
    // and quotients.
    void setCoefficientsToOne();
    // A term node that is a real number: a real coefficient and no
    // variables (pi and e count as variables).
    bool isRealNumberTerm() const;
    // No imaginary coefficient anywhere in the tree and no variable, pi and
    // e not counted; false for an illegal node.
    bool isRealConstant() const;
    // A sum with a product term that has a sum factor.
    bool hasProductWithSumFactor() const;

    // Common factors (MCommonFactors.cpp).
    // The factors of the factored form, powers with whole exponents spread
    // into repeated factors; a quotient gives its numerator's factors.
    std::vector<MExpression> expandedFactorList() const;
    // Terms of a sum with like function parts are added: 2 sqrt3 + 5 sqrt3
    // is 7 sqrt3.
    void combineByCommonFactor();
    // Sums of 4 or 6 terms in two or more variables, grouped in pairs or
    // triples whose common factor can be taken out. True when the node was
    // replaced.
    bool factorByGrouping();
    // out becomes a + b with their common factor taken out; true when out is
    // a product.
    bool factorPairByCommonFactor(const MExpression& a, const MExpression& b, MExpression& out);
    // Sums of 2-4 integer terms in the shape a x^3 + b x^2 y + c x y^2 + d y^3
    // factored as a binomial times a trinomial.
    bool factorCubicForm(MSimplifyOptions* options);

    // Quotients (MSimplifyQuotients.cpp).
    void simplifyQuotientFactored(MSimplifyOptions* options);
    // (a/b)/c becomes a/(b c), re-simplified per the code.
    void flattenNestedNumerator(int code, MSimplifyOptions* options);
    // Whole factors, equal powers and roots of numerator and denominator
    // cancelled; cancelled factors are left as 1 for the caller to drop.
    void cancelQuotientFactors(MSimplifyOptions* options);
    // The numerator's and denominator's leading terms cancelled against each
    // other; false when either has none.
    bool cancelTermFactors();
    // A term denominator not above 0 moves its sign to the numerator.
    void makeDenominatorPositive(MSimplifyOptions* options);
    // Clears roots and imaginary parts from the denominator; a denominator
    // left irrational makes the node illegal.
    void rationalizeDenominator(int code, MSimplifyOptions* options);
    // Called on a copy of a denominator: the factor that makes it rational.
    bool rationalizingFactor(MExpression& factor, MSimplifyOptions* options);
    // One root node becomes a power with a fractional exponent.
    bool rootToFractionalPower();
    // A power whose exponent holds a variable other than e and pi.
    bool hasVariableExponent() const;
    // Every root has index 2.
    bool hasOnlySquareRoots() const;
    // No quotient denominator and no exponent holds a variable.
    bool hasVariableFreeDenominators() const;
    // Mode 603: a fraction over a sum becomes a polynomial plus a proper
    // fraction. False when the node is not changed.
    bool splitProperFraction(MSimplifyOptions* options);
    bool splitOverTermDenominator(MSimplifyOptions* options);
    // On a denominator: removes and returns (caller owns) a power of base
    // that may be cancelled against base^exponent; null for none.
    MExpression* extractMatchingPower(const MExpression& base, const MExpression& exponent);

    // Rewriting for modes 641-647 (MSimplifyRewrite.cpp).
    // 1 when a quotient over a sum was split into a sum of quotients.
    int splitQuotientOverSum(int mode);
    // A quotient of two constant terms with a decimal becomes their quotient
    // term; a zero divisor makes the node illegal.
    void foldDecimalQuotient();
    void rootsToPowers(int mode, MSimplifyOptions* options, bool onlyWithVariables);
    void rootToPower(int mode, MSimplifyOptions* options);
    // Powers of a product with equivalent bases gathered into one power.
    void combineLikeBases(int mode, MSimplifyOptions* options);
    // Factors of numerator and denominator cancelled by equivalence and by
    // their exponents; 1 when a pair of this node's quotient was rewritten.
    int cancelFactorPairs(int mode, MSimplifyOptions* options);
    // Takes a quotient apart into owned factor lists; the node is left empty.
    void splitQuotientFactors(MPointerArray& numerator, MPointerArray& denominator);
    // Builds the node from factor lists (which it takes over).
    void rebuildQuotient(MPointerArray& numerator, MPointerArray& denominator);
    // direction 1: negative exponents move to the denominator; 2: the
    // denominator becomes negative powers in the numerator.
    void moveNegativeExponents(int mode, int direction, MSimplifyOptions* options);
    // The first child of a sum, product or quotient; a term with a coefficient
    // below 0.
    bool startsNegative() const;
    void distributeAndCombine(int mode, MSimplifyOptions* options);

    // --- products (simplification) ---
    // MSimplifyProducts.cpp. Each acts on a product and otherwise does
    // nothing (false), except where noted. Codes: 801 re-simplifies with the
    // standard per-node pass, 800 with the factored one, others not at all.
    void simplifyProduct(MSimplifyOptions* options);
    void simplifyProductFactored(MSimplifyOptions* options);
    // Also for sums and quotients: a 0 child removed (sum), the node illegal
    // (0 denominator) or the node 0 (product, 0 numerator).
    bool applyZeroRules();
    // Every term factor multiplied into the first one.
    void multiplyTermFactors();
    bool termFactorFirst();
    void moveRootsSumsLogsLast();
    void moveVectorsLast();
    // One factor 1 removed; also a quotient over 1 becomes its numerator.
    bool dropUnitFactor();
    bool mergeQuotientFactors();
    // a b (c/d) becomes (c (a b))/d; true whenever the node was a product.
    bool productToQuotient(int code, MSimplifyOptions* options);
    // Powers of equivalent bases merged; the number of merges.
    int addExponentsOfLikePowers(MSimplifyOptions* options);
    // Multiplies the rest of the product out over its first sum factor.
    // When the simplified rest times the sum's terms would come to more than
    // maxTerms products, or the rest is a product that kept a sum factor (an
    // inner level stopped at the bound), the product is put back as it was.
    void distributeOverSum(int code, MSimplifyOptions* options, bool simplifyRest,
                           int maxTerms = kMaxDistributedTerms);
    void mergeRootFactors(int code, MSimplifyOptions* options);
    bool mergeAbsoluteValueFactors(int code, MSimplifyOptions* options);
    // Pairs of factors -1 dropped; a single one moved to the front.
    bool normalizeSignFactors();
    // Tidying (MSimplifyTidy.cpp): modes 630/631, 660, 670, 710.
    void tidyProducts(bool multiplyAllTerms);
    void mergeConstantFactors();
    void mergeConstantQuotients();
    void moveConstantIntoQuotient();
    void crossCancelQuotients();
    // A quotient of two number terms (real, no variable factor at all).
    bool isConstantQuotient() const;
    bool quotientsFirst();
    bool absorbLeadingMinusOne();
    void negateLeadingTerm();
    void rewriteWithPositiveExponents();
    void removeZerosAndOnes();
    // Rewrites that waited for term algebra (MExpressionSubstitute.cpp).
    // Every term replaced by MTerm::substitute of it; payloads not entered.
    void substitute(char symbol, const MExpression& value, int option);
    // Every factor equivalent to what (or dividing a term) replaced by with.
    bool replaceFactor(const MExpression& what, const MExpression& with);
    // replaceFactor, with what's standard form (what.comparisonForm()) given.
    bool replaceFactor(const MExpression& what, const MComparisonForm& whatForm,
                       const MExpression& with);

    // --- random changes and log expansion ---
    // Random changes that make wrong answer choices (MExpressionRandomChanges.cpp).
    // Each works in place and marks every node it visits unsimplified and
    // unmeasured; every draw comes from the runtime random generator.
    //
    // Each term reached is negated with the chance percent. The exponent of a
    // power and both children of a root are not entered; a matrix negates its
    // elements the same way; other payloads are not entered.
    void randomlyNegateTerms(int percent);
    // Each term reached gets, with the chance percent, a coefficient moved by
    // up to maxDelta (a whole coefficient by whole steps, any other in
    // tenths); the result turned positive when keepNonNegative is set. The
    // exponent of a power and the index of a root are not entered; a radicand
    // always keeps non-negative; a logarithm's base is skipped when
    // skipLogBases is set.
    void perturbNumbers(int maxDelta, int percent, bool keepNonNegative, bool skipLogBases);
    // perturbNumbers with the step bound percent of the value (without
    // variables), or minDelta when that is smaller or there is no value.
    void perturbByPercent(int percent, int minDelta, int chance, bool keepNonNegative);
    // A sum's terms in a random order, its state kept; false (nothing changed)
    // for any other node.
    bool shuffleTerms();
    // Each term of a sum moves to otherSide (negated, added with addFolding)
    // with the chance 65 percent when it is negative, else 35 percent; the
    // rest stay as a sum nested by addFolding (the term 0 when none stays).
    // Other nodes are left alone.
    void moveTermsRandomly(MExpression& otherSide);
    // The laws of logarithms applied throughout (MExpressionLogExpansion.cpp):
    // quotients, powers, roots, products and terms under a logarithm become
    // sums, differences and multiples of logarithms, repeatedly. A special
    // symbol (pi, theta, ...) of a term keeps its own logarithm. Always true.
    bool expandLogarithms();
    // --- end random changes and log expansion ---

    // ---- Parser (MExpressionParser.cpp) ---------------------------------
    // The text constructor reads the function-call syntax: infix + - * / ^
    // with parentheses, terms, calls such as sin(x), root(3, x), log(2, x),
    // lim(x, 0, f) and the worded limit. Texts longer than
    // kMaxParseTextLength, and texts whose tree would nest deeper than
    // kMaxParseDepth levels (subscript expressions included), give an illegal
    // node without children.
    // What the program writes for a tree it read must read back: a text
    // whose tree's editable text (bracketed, as the question markup holds
    // it) would be longer than kMaxParseTextLength is refused as well. A
    // text shorter than kMaxParseTextLength / kMaxTextGrowth is not checked:
    // no construct writes more than kMaxTextGrowth characters for each one
    // typed (about four at most).
    static constexpr int kMaxParseTextLength = 16384;
    static constexpr int kMaxTextGrowth = 8;
    static constexpr int kMaxParseDepth = 128;
    // Drawing and the text writers descend at most this many levels on a
    // thread. Parsed and loaded trees are far shallower (kMaxParseDepth, the
    // archive's nesting limit), but a tree built in code may be deeper: it is
    // drawn and written down to this depth and its deeper parts as an
    // illegal node, so that no tree exhausts the stack.
    static constexpr int kMaxWalkDepth = 512;
    // The normalising pass over a whole text: blanks outside brackets and
    // quotes removed, runs of signs merged, power bases bracketed (3x^2 is
    // 3(x)^2, 2pi^2 is 2(pi)^2), implicit products written with '*' and a-b
    // written a+-b. Subscript text between double quotes stays as typed.
    static void normalizeText(CString& text);
    // The preparation of one level: enclosing parentheses removed, and a '-'
    // before '(', '[' or a function call followed by "1*".
    static void prepareLevelText(CString& text);
    // Reads the comma-separated arguments of a call text (the part between
    // its first '(' and its last character) as children. The node is cleared
    // first; an empty or illegal argument leaves it illegal without children.
    void parseArguments(const CString& text);
    // parseArguments, then the node gets the type when the argument count is
    // within minArgs..maxArgs (state 850); otherwise it is illegal without
    // children and the result is false.
    bool parseFunctionCall(int nodeType, const CString& text, int minArgs, int maxArgs);

    // ---- Numeric evaluation (MExpressionEvaluate.cpp) ---------------------
    // The value with the variable symbol (0: none) set to value. False when
    // the expression has no real value there (a division by nearly 0, an even
    // root or a logarithm out of its domain, an undefined trigonometric value,
    // a result that is not finite, a node type without a numeric value); out
    // is then not meaningful. Never changes the tree; allocates nothing for
    // the node types without a payload.
    bool evaluate(double& out, char symbol = 0, double value = 0.0) const;
    // The largest magnitude in the tree (a term's MTerm::magnitudeBound);
    // false for an illegal node, a payload node and when a child fails.
    bool largestNumber(double& out) const;
    // Evaluates without a variable and becomes the value rounded to a
    // multiple of 1/scale (a decimal term, state 851). False, nothing
    // changed, when the value cannot be computed.
    bool replaceByRoundedValue(int scale);
    // A term without variables (pi and e count as constants) with a real
    // decimal coefficient whose value written with 12 significant digits
    // differs from that with 14.
    bool hasHiddenDigits() const;
    // Node type 43 or 44.
    bool isVector() const;
    // For two neighbouring sample abscissas of a graph: whether the curve
    // must be broken between them, and which end marks (0, 1, 2) to draw.
    bool findJump(double a, double b, char symbol, int& leftMark, int& rightMark) const;
    // The jump of the first greatest-integer node (pre-order) that has one.
    bool findFloorJump(double a, double b, char symbol, int& leftMark, int& rightMark) const;

    // ---- Text ----------------------------------------------------------
    // The function-call syntax, fully bracketed.
    CString readableText() const;
    // The readable text tidied for people: "x - 3", "2 (x + 1)".
    CString plainText() const;
    // The text the parser reads back. Fraction and mixed-number coefficients
    // are written as quotients ("3x / 4"); that happens on a copy, so asking
    // for the text never changes the tree (nor its hash or archive bytes).
    // bracketed encloses the result in "[ " and " ]" (depth 0 only); depth is
    // the recursion depth, 0 for callers.
    CString editableText(bool bracketed, int depth = 0) const;

    // ---- Markup (MExpressionMarkup.cpp) ----------------------------------
    // The markup entry (format 0 LaTeX, 1 AsciiMath). parenthesize wraps the
    // whole node; omitSign drops a leading minus that the caller writes;
    // omitUnitCoefficient reaches the term writer; inStackedFraction keeps a
    // negative constant term out of the parentheses of code 301;
    // asciiFracForm writes a stacked quotient as frac(a)(b) in AsciiMath.
    // Payload nodes write their payload's markup. Illegal nodes and unknown
    // node types give "\text{Illegal Expression}" (LaTeX) or
    // "text(Illegal Expression)" (AsciiMath).
    CString markupText(int format, bool parenthesize, bool omitSign, bool omitUnitCoefficient,
                       bool inStackedFraction, bool asciiFracForm) const;
    // The writers of the node types, each the empty text for a node of
    // another type (and for a node missing the children its type needs).
    CString sumMarkup(int format, bool omitSign) const;
    CString productMarkup(int format, bool omitSign) const;
    CString quotientMarkup(int format, bool omitSign, bool asciiFracForm) const;
    CString powerMarkup(int format) const;
    CString absMarkup(int format) const; // absolute value and norm
    CString rootMarkup(int format) const;
    CString logMarkup(int format) const;
    // A trigonometric function of this node's argument. nodeType 0 means this
    // node's type; an inverse type is written with its paired function's name.
    // A non-null exponent is written after the name (sin^2 x, sin^-1 x).
    CString trigMarkup(int format, const MExpression* exponent, int nodeType) const;
    CString limitMarkup(int format) const;
    CString composeMarkup(int format) const;
    CString lagrangeMarkup(int format) const; // prime notation
    CString leibnizMarkup(int format) const;
    CString floorMarkup(int format) const; // by the greatest-integer notation setting
    CString factorialMarkup(int format) const;
    CString permutationMarkup(int format) const;
    CString combinationMarkup(int format) const;
    // Permutations ('P') and combinations ('C') in the notation the
    // combinatorics setting chooses.
    CString combinatoricsMarkup(int format, char letter) const;

    // Parenthesization tests of markup and drawing.
    // Whether the node needs parentheses as the argument of a function or as
    // the base of a power: false for absolute values, norms, matrices, floor
    // nodes, the term i, non-negative constants and bare letters (pi and e
    // included); true for every other node and for imaginary terms, mixed
    // numbers and other terms.
    bool needsArgumentParens() const;
    // A power of one of the six trigonometric functions to a positive real
    // integer constant: written sin^2 x.
    bool isTrigPower() const;
    // Whether this node, as a factor of a product with the given sign code,
    // goes in parentheses. first: it is the first factor; second: the
    // product's omitSign.
    bool needsParenthesesAsFactor(bool first, bool second, int productSign) const;
    // How factor i of a product is written or drawn: without its sign, as a
    // unit left out, in parentheses. `leadingUnit` carries the first factor's
    // answer to the later ones.
    struct ProductFactorStyle
    {
        bool omitSign = false;
        bool omitUnit = false;
        bool parenthesize = false;
    };
    ProductFactorStyle productFactorStyle(int i, bool omitSign, int sign, bool& leadingUnit) const;
    // Both flags set and the node is a term, a product or a quotient.
    bool isTermProductOrQuotientPair(bool a, bool b) const;
    // Whether this node, as the argument of a trigonometric function (trig
    // set) or a logarithm, goes in parentheses: a sum, a product, a negative
    // node, and under a trigonometric function another one.
    bool needsParensAsFunctionArgument(bool trig) const;
    // Whether a part of this quotient written on one line goes in
    // parentheses: the numerator written without its sign when omitPartSign
    // is set, and a negative denominator always.
    bool needsParensInDivision(const MExpression& part, bool denominator, bool omitPartSign) const;
    // A term with real coefficient 1 and at least one variable; a product asks
    // its first factor.
    bool hasUnitLeadingCoefficient() const;
    // A product asks its last factor; a term with a real coefficient and no
    // variable other than pi and e.
    bool endsWithRealConstant() const;
    // type (this node's type when 0) is one of the six trigonometric functions.
    bool isTrigFunctionType(int type = 0) const;
    // Whether an explicit multiplication sign goes between adjacent factors
    // left and right of a product (index of left, and whether left is a
    // leading unit factor written without its 1).
    static bool needsMultiplicationSign(const MExpression& left, const MExpression& right,
                                        int index, bool leadingUnit);

    // ---- Drawing (MExpressionDrawing*.cpp) -------------------------------
    // Every layout measures (measureOnly: painter and origin untouched) or
    // paints with its baseline at origin.y from origin.x and moves origin.x to
    // origin.x + the width it returns. Lengths are in 1/1440 inch, y up.
    //
    // The drawing entry. parenthesize wraps the node in stretched
    // parentheses; omitSign leaves out a leading minus that the caller draws;
    // omitUnitCoefficient leaves out a coefficient 1 (-1 as a bare minus);
    // inFraction keeps a negative constant out of the parentheses of code
    // 301. The first measurement of a node is cached, keyed by the font, the
    // options and the notation settings it was taken with; measuring again
    // under the same key answers from the cache, anything else computes.
    // Illegal nodes and nodes without a layout draw "Illegal Expression".
    MExtent draw(QPainter* painter, CPoint& origin, const QFont& font, bool parenthesize,
                 bool omitSign, bool omitUnitCoefficient, bool measureOnly, bool inFraction) const;
    // The layouts of the node types, each the zero extent (nothing drawn) for
    // a node of another type or without the children its type needs.
    MExtent drawSum(QPainter* painter, CPoint& origin, const QFont& font, bool omitSign,
                    bool measureOnly) const;
    MExtent drawProduct(QPainter* painter, CPoint& origin, const QFont& font, bool omitSign,
                        bool measureOnly) const;
    MExtent drawQuotient(QPainter* painter, CPoint& origin, const QFont& font, bool omitSign,
                         bool measureOnly) const;
    MExtent drawPower(QPainter* painter, CPoint& origin, const QFont& font, bool measureOnly) const;
    // Absolute value and norm: the argument between single bars.
    MExtent drawAbsoluteValue(QPainter* painter, CPoint& origin, const QFont& font,
                              bool measureOnly) const;
    MExtent drawRoot(QPainter* painter, CPoint& origin, const QFont& font, bool measureOnly) const;
    MExtent drawLog(QPainter* painter, CPoint& origin, const QFont& font, bool measureOnly) const;
    MExtent drawLeibniz(QPainter* painter, CPoint& origin, const QFont& font,
                        bool measureOnly) const;
    // The function name, an optional superscript exponent after the name (sin^2
    // x, sin^-1 x), then the argument. functionType 0 means this node's type;
    // types other than 20-28 and 34-36 give the zero extent.
    MExtent drawTrigFunction(QPainter* painter, CPoint& origin, const QFont& font,
                             const MExpression* exponent, bool measureOnly, int functionType) const;
    // Draws this expression as a superscript after something already laid out
    // whose extent is `preceding`, and widens `preceding` to include it.
    // Returns the superscript's own extent (in the smaller font).
    MExtent drawSuperscript(QPainter* painter, CPoint& origin, const QFont& font,
                            MExtent& preceding, bool parenthesize, bool measureOnly) const;
    MExtent drawFactorial(QPainter* painter, CPoint& origin, const QFont& font,
                          bool measureOnly) const;
    MExtent drawPermutations(QPainter* painter, CPoint& origin, const QFont& font,
                             bool measureOnly) const;
    MExtent drawCombinations(QPainter* painter, CPoint& origin, const QFont& font,
                             bool measureOnly) const;
    // Permutations and combinations (children n, r) with the letter "P" or
    // "C", in the notation the combinatorics setting chooses.
    MExtent drawCombinatorics(const QString& letter, QPainter* painter, CPoint& origin,
                              const QFont& font, bool measureOnly) const;
    // "lim" over the row variable -> value (with a small sign for one-sided
    // limits), then the body; a malformed limit draws "Invalid Limit" in red.
    MExtent drawLimit(QPainter* painter, CPoint& origin, const QFont& font, bool measureOnly) const;
    // The parts with a small ring between them.
    MExtent drawComposition(QPainter* painter, CPoint& origin, const QFont& font,
                            bool measureOnly) const;
    // The function with primes (orders 1-3) or its order as a superscript.
    MExtent drawLagrangeDerivative(QPainter* painter, CPoint& origin, const QFont& font,
                                   bool measureOnly) const;
    // Brackets, doubled brackets or floor signs by the greatest-integer
    // notation setting (3 floor signs, 2 doubled brackets, anything else 1
    // single brackets).
    MExtent drawGreatestInteger(QPainter* painter, CPoint& origin, const QFont& font,
                                bool measureOnly) const;
    // Payload nodes forward to their payload's own drawing in the font; a node
    // without its payload draws as illegal.
    MExtent drawPayload(QPainter* painter, CPoint& origin, const QFont& font,
                        bool measureOnly) const;
    // A term that is the imaginary unit i, or a term with the real
    // coefficient 1 and exactly one variable factor, neither pi nor e, to the
    // first power. Compositions and prime derivatives leave these bare.
    bool isSimpleName() const;

    // --- vector rewrites ---
    // Nodes holding a vector variable (42) or a two- or three-dimensional
    // vector (43, 44); each holds a copy, state 850.
    explicit MExpression(const MVectorVar& vectorVariable);
    explicit MExpression(const MExpVector2D& vector);
    explicit MExpression(const MExpVector3D& vector);
    // The payloads by node type; null for a node of another type.
    const MVectorVar* vectorVariablePayload() const;
    const MExpVector2D* vector2DPayload() const;
    const MExpVector3D* vector3DPayload() const;
    // The two- or three-dimensional vector payload, or null.
    MExpVectorBase* vectorPayload() const;
    // Vector rewrites (MVectorRewrites.cpp). Post-order: every vector node
    // becomes x i + y j (+ z k); with flattenAfter this node is flattened when
    // anything changed. True when a node was replaced.
    bool vectorsToUnitVectorForm(bool flattenAfter);
    // The vector variables i, j (and k) become the vectors (1, 0), (0, 1)
    // (and (1, 0, 0), (0, 1, 0), (0, 0, 1)).
    void unitVectorsToComponents2D();
    void unitVectorsToComponents3D();
    // The expression as a single vector once the unit vectors are components
    // and the copy is simplified; false, out unchanged, otherwise.
    bool toVector2D(MExpVector2D& out) const;
    bool toVector3D(MExpVector3D& out) const;
    // The expression rewritten as x i + y j + z k when it holds the unit
    // vector k (or a three-dimensional vector) and reads as a
    // three-dimensional vector, else as x i + y j when it reads as a
    // two-dimensional one; false, nothing changed, when it reads as neither.
    bool normalizeUnitVectorForm();
    // This node is a summand in k and n: the sigma notation and the closed
    // form of the sum from k = 1 to n. False for an addend of degree above 3
    // (what was built so far stays in the outputs).
    bool sumOfPowersForms(MExpression& notation, MExpression& closedForm) const;
    // This node is a summand in k (its coefficients may hold n, also over a
    // power of n): sums becomes the sum over the powers p of k from 0 to 3 of
    // the coefficient times the summation of k^p from k = 1 to n, closed the
    // same with each summation replaced by n, n(n + 1)/2,
    // n(n + 1)(2n + 1)/6 or (n + 1)^2 n^2/4 (MPowerSumForms.cpp). False, the
    // outputs untouched, when k appears to another power or in a denominator,
    // exponent or function.
    bool powerSumForms(MExpression& sums, MExpression& closed) const;
    // A norm of a two- or three-dimensional vector becomes the vector's
    // magnitude expression; true when it did.
    bool normToMagnitude();
    // Sum pass: each vector addend absorbs every later one of the same
    // dimension; components simplified with 600 (code 801) or 601 (800).
    void addVectors(int code);
    // Product pass: a product of exactly a term and a vector becomes the
    // vector scaled by the term, components simplified as above.
    void scaleVector(int code);
    // --- end vector rewrites ---
    // --- composite payloads ---
    // Payload nodes (state 850) holding a copy of the object.
    explicit MExpression(const MMatrix& matrix);
    explicit MExpression(const MSummation& summation);
    explicit MExpression(const MEvaluation& evaluation);
    explicit MExpression(const MIntegral& integral);
    // The payload of a node of that type; null for any other node.
    MMatrix* matrix() const;
    // A matrix node copies its matrix into out; false for any other node.
    bool getMatrix(MMatrix& out) const;
    MSummation* summation() const;
    MEvaluation* evaluation() const;
    MIntegral* integral() const;
    // Sum pass: each matrix addend absorbs every later one of the same size;
    // elements simplified with 600 (code 801) or 601 (800).
    void addMatrices(int code);
    // Product pass: neighbouring matrices that can be multiplied collapse
    // from the left; a product of exactly a term and a matrix becomes the
    // scaled matrix. Elements simplified as above.
    void multiplyMatrices(int code);
    // --- end composite payloads ---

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
    // --- equivalence and variables (simplification) ---
    // Step 4 of isEquivalent: the trees compared node by node as they stand.
    bool matchesNodeByNode(const MExpression& other) const;
    // isEquivalent, through the sides' standard forms or (null) forms made
    // here.
    bool isEquivalentThrough(const MExpression& other, const MComparisonSide* mine,
                             const MComparisonSide* theirs) const;
    bool replaceFactorThrough(const MComparisonSide& what, const MExpression& with);
    // --- end equivalence and variables ---
    // One level of drawing or text writing open on this thread
    // (MExpressionNodes.cpp). A node that calls itself again (parenthesized,
    // bounded) stays on its level.
    class WalkLevel
    {
    public:
        explicit WalkLevel(const MExpression* node);
        ~WalkLevel();
        WalkLevel(const WalkLevel&) = delete;
        WalkLevel& operator=(const WalkLevel&) = delete;
        // Past kMaxWalkDepth; drawing counts every such cut (cuts()).
        bool tooDeep() const;
        static int depth();
        static int cuts();
        static void noteCut();

    private:
        const MExpression* m_outer;
        bool m_counted;
    };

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
        // The notation settings that change the layout.
        int greatIntStyle = 0;
        int combinatoricsStyle = 0;
        int vectorStyle = 0; // --- vector rewrites ---
        // -1, or the drawing depth of a layout cut short below the node.
        int walkDepth = -1;
        bool operator==(const LayoutKey& other) const;
    };

    // Payload operations (MExpressionPayloads.cpp).
    static bool isPayloadType(int nodeType);
    // deletePayloads for a node that holds one.
    void deleteHeldPayloads();
    bool hasPayloadOfType(int nodeType) const;
    void copyPayloadTo(MExpression& target) const;
    void takePayloadFrom(MExpression& source);
    bool payloadIsWellFormed() const;
    bool payloadContainsType(int nodeType) const;
    // Both nodes of this payload type hold equal payloads; with equivalent, an
    // integral compares by equivalence instead of exact equality.
    bool payloadEquals(const MExpression& other, bool equivalent) const;
    void invalidatePayloadLayout();
    void setPayloadDisplayCode(int code);
    void writePayload(CArchive& ar) const;
    void readPayload(CArchive& ar);
    quint32 payloadHash() const;
    // The payload's markup and its test (defined with the markup writers in
    // MExpressionMarkup.cpp): empty and false while no payload is held.
    CString payloadMarkupText(int format) const;
    bool payloadHasMarkupText(int format) const;

    // Moves every field of other into this node, whose children and payloads
    // are already gone.
    void moveFieldsFrom(MExpression& other);
    void copyDisplayCodesFrom(const MExpression& other);
    // The text constructor's work: the whole text checked, normalised and
    // read, then flattened (MExpressionParser.cpp).
    void parseText(const char* text);
    // One level of the descent on a normalised text: the level is prepared,
    // then split at its weakest top-level operator, read as a call, or read
    // as a leaf.
    void parseLevel(CString& text);
    // The special forms of parseLevel: false when the text is none of them.
    bool parseSpecialCall(const CString& name, const CString& text);
    // The editable text of a tree without fraction coefficients, untidied.
    CString editableNodeText(int depth) const;
    CString termMarkup(int format, bool parenthesize, bool omitSign, bool omitUnitCoefficient,
                       bool inStackedFraction) const;
    MExtent drawTermNode(QPainter* painter, CPoint& origin, const QFont& font, bool parenthesize,
                         bool omitSign, bool omitUnitCoefficient, bool measureOnly,
                         bool inFraction) const;
    MExtent layoutNode(QPainter* painter, CPoint& origin, const QFont& font, bool omitSign,
                       bool omitUnitCoefficient, bool measureOnly, bool inFraction) const;
    void readNode(CArchive& ar);

    qint32 m_nodeType = TermNode;
    MTerm m_term;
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
    // The last measurement and what it was taken with; safe to fill from
    // const drawing calls on several threads.
    MLayoutCache<LayoutKey> m_layout;
};

// A default node (the term 0) whose type is -99; its state stays 851.
MExpression makeIllegal();

// A tree as isEquivalent brings it to the standard form before comparing.
struct MComparisonForm
{
    MExpression standard;
    // False when the work budget ran out on the way: nothing compared
    // through this form is equivalent.
    bool reached = false;
};

// A tree on one side of many comparisons, with its standard form: given, or
// made the first time a comparison needs it. The tree must not change while
// the side is in use.
class MComparisonSide
{
public:
    explicit MComparisonSide(const MExpression& tree) : m_tree(&tree) {}
    MComparisonSide(const MExpression& tree, const MComparisonForm& form)
        : m_tree(&tree), m_given(&form)
    {
    }
    // The form, once made, is kept in store: for a tree that later sides
    // compare again.
    MComparisonSide(const MExpression& tree, std::optional<MComparisonForm>& store)
        : m_tree(&tree), m_store(&store)
    {
    }

    const MExpression& tree() const { return *m_tree; }
    const MComparisonForm& form() const;

private:
    const MExpression* m_tree;
    const MComparisonForm* m_given = nullptr;
    std::optional<MComparisonForm>* m_store = nullptr;
    mutable std::optional<MComparisonForm> m_made;
};

// --- equivalence and variables (simplification) ---
// Ten sample points (five random hundredths in [-100, 100], five random
// integers in [-20, 20]): false at the first point where both sides evaluate
// and differ by 1e-6 or more. Undecided cases answer false: a side with more
// than one variable, or no point where both sides evaluate.
bool numericallyEquivalent(MExpression a, MExpression b);
// Both evaluate without a variable and have the same sign (both nearly 0
// counts as the same); false when either has no value.
bool sameSign(const MExpression& a, const MExpression& b);
// The fraction p divides the fraction q: p's numerator divides q's numerator
// and p's denominator divides q's denominator (by greatest common factors).
bool fractionDivides(const MExpression& p, const MExpression& q);
// One side of a fraction with its expanded factor list (expandedFactorList()),
// made when first asked for and kept: for a part whose greatest common factor
// with many others is sought.
class MFactoredPart
{
public:
    MFactoredPart() = default;
    explicit MFactoredPart(MExpression expression) : m_expression(std::move(expression)) {}
    const MExpression& expression() const { return m_expression; }
    const std::vector<MExpression>& factors() const;
    // Factor i of factors() and its negation, each brought to the standard
    // form, as the greatest common factor compares them; made when first
    // asked for and kept.
    const MExpression& standardFactor(size_t i) const;
    const MExpression& negatedStandardFactor(size_t i) const;
    // The part as a side of comparisons; its standard form is made when
    // first needed and kept.
    MComparisonSide side() const { return MComparisonSide(m_expression, m_form); }

private:
    MExpression m_expression;
    mutable std::optional<MComparisonForm> m_form;
    mutable std::vector<MExpression> m_factors;
    mutable bool m_listed = false;
    // Each made whole when first asked for (the negations only for the part
    // whose factors are sought in the other).
    mutable std::vector<MExpression> m_standardFactors;
    mutable std::vector<MExpression> m_negatedStandardFactors;
};
// A fraction split as fractionDivides splits it, each part with its factors.
struct MFactoredFraction
{
    MFactoredFraction() = default;
    explicit MFactoredFraction(const MExpression& fraction);
    MFactoredPart numerator;
    MFactoredPart denominator;
};
// fractionDivides(p, q) for fractions whose factor lists are kept.
bool fractionDivides(const MFactoredFraction& p, const MFactoredFraction& q);
// a + b + c, leaving out each part without a variable that is equivalent to
// 0; the integer 0 when all are left out.
MExpression sumOfThree(const MExpression& a, const MExpression& b, const MExpression& c);
// --- end equivalence and variables ---

// --- driver (simplification) ---
// Post-order over the tree: MExpression::quotientExponentToRoot on each node.
void quotientExponentsToRoots(MExpression& tree);
// A term of the tree whose coefficient is undefined (an exact result that
// left the 32-bit range on the way).
bool hasUndefinedCoefficient(const MExpression& tree);
// The like terms common to f and g (after mode 603), each with the smaller
// numeric coefficient, summed into out; false, out untouched, when none.
bool commonTerms(MExpression f, MExpression g, MExpression* out);

// ---- Builders (MExpressionBuilders.cpp) -----------------------------------
// The arithmetic operators again for operands that are temporaries: those
// are moved into the new node rather than copied. Derivative and expansion
// rules build large trees out of temporaries, and copying every
// intermediate result made their work grow a power faster than the tree.
MExpression operator+(MExpression&& a, const MExpression& b);
MExpression operator+(const MExpression& a, MExpression&& b);
MExpression operator+(MExpression&& a, MExpression&& b);
MExpression operator-(MExpression&& a, const MExpression& b);
MExpression operator-(const MExpression& a, MExpression&& b);
MExpression operator-(MExpression&& a, MExpression&& b);
MExpression operator-(MExpression&& a);
MExpression operator*(MExpression&& a, const MExpression& b);
MExpression operator*(const MExpression& a, MExpression&& b);
MExpression operator*(MExpression&& a, MExpression&& b);
MExpression operator/(MExpression&& a, const MExpression& b);
MExpression operator/(const MExpression& a, MExpression&& b);
MExpression operator/(MExpression&& a, MExpression&& b);
MExpression operator^(MExpression&& a, const MExpression& b);
MExpression operator^(const MExpression& a, MExpression&& b);
MExpression operator^(MExpression&& a, MExpression&& b);

// Each copies its operands and returns an unsimplified node of exactly the
// shape asked for.
MExpression makeFunctionNode(int nodeType, const MExpression& argument);
MExpression makeBinaryNode(int nodeType, const MExpression& a, const MExpression& b);
MExpression makeAbs(const MExpression& argument);
MExpression makeSin(const MExpression& argument);
MExpression makeCos(const MExpression& argument);
MExpression makeTan(const MExpression& argument);
MExpression makeSec(const MExpression& argument);
MExpression makeCsc(const MExpression& argument);
MExpression makeCot(const MExpression& argument);
MExpression makeAsin(const MExpression& argument);
MExpression makeAcos(const MExpression& argument);
MExpression makeAtan(const MExpression& argument);
MExpression makeAsec(const MExpression& argument);
MExpression makeAcsc(const MExpression& argument);
MExpression makeAcot(const MExpression& argument);
MExpression makeGreatestInteger(const MExpression& argument);
MExpression makeNorm(const MExpression& argument);
MExpression makeRoot(const MExpression& index, const MExpression& radicand);
MExpression makeSquareRoot(const MExpression& radicand);
MExpression makeLog(const MExpression& base, const MExpression& argument);
MExpression makeNaturalLog(const MExpression& argument);
MExpression makePermutations(const MExpression& n, const MExpression& r);
MExpression makeCombinations(const MExpression& n, const MExpression& r);
// which 0-5 (or the node type): sine, cosine, tangent, cosecant, secant,
// cotangent; any other value gives the integer 0.
MExpression makeTrigByIndex(int which, const MExpression& argument);
MExpression makeInverseTrigByIndex(int which, const MExpression& argument);
// side -1 from the left, 1 from the right, anything else two-sided.
MExpression makeLimit(const MExpression& variable, const MExpression& approachValue,
                      const MExpression& body, int side);
MExpression makeComposition(const MExpression& f, const MExpression& g);
// Children: the order, the function, the variable.
MExpression makeLeibnizDerivative(const MExpression& function, const MExpression& variable,
                                  int order);
MExpression makeLeibnizDerivative(const MExpression& function, const MExpression& variable,
                                  const MExpression& order);
// Children: the order, the function and, unless it is equivalent to 0, the
// argument.
MExpression makeLagrangeDerivative(const MExpression& function, const MExpression& argument,
                                   int order);
MExpression makeLagrangeDerivative(const MExpression& function, const MExpression& argument,
                                   const MExpression& order);
// --- composite payloads ---
// An evaluation-bar node (31) of body at bound (mode 1, or the mode given).
MExpression makeEvaluation(const MExpression& body, const MExpression& bound, int mode = 1);
// --- end composite payloads ---
// a * b, with a constant 0 giving 0 and a constant 1 dropped.
MExpression multiplyFolding(const MExpression& a, const MExpression& b);
// a + b, with a constant 0 dropped.
MExpression addFolding(const MExpression& a, const MExpression& b);
// --- differentiation ---
// a / b, with a constant denominator 1 dropped.
MExpression divideFolding(const MExpression& a, const MExpression& b);
// a ^ b, with a constant exponent 1 dropped.
MExpression powerFolding(const MExpression& a, const MExpression& b);
// a - b, with constant zeros dropped: 0 - b is -(b), 0 - 0 is 0.
MExpression subtractFolding(const MExpression& a, const MExpression& b);
// --- end differentiation ---
// Exchanges a and b; when their numeric signs are both nonzero and differ,
// both are negated and simplified in the mode. False, nothing changed, when
// either cannot be evaluated.
bool swapAndMatchSigns(MExpression& a, MExpression& b, int mode);

// --- sums, common factors, quotients and rewriting (simplification) ---
// Both divided by their greatest common factor.
void cancelCommonFactor(MExpression& a, MExpression& b);
// The tree has at most limit nodes (counted no further than that; limit
// is used up on the way).
bool hasAtMostNodes(const MExpression& e, int& limit);
// The function nodes of the two differ (each needs an equivalent partner of
// the same type in the other).
bool haveDifferentFunctionNodes(const MExpression& a, const MExpression& b);
// Equivalent once every coefficient is 1.
bool equalApartFromCoefficients(MExpression a, MExpression b);
// For two terms their term common factor; otherwise the product of the common
// factors of the factored forms; 1 when nothing is common.
MExpression greatestCommonFactor(const MExpression& a, const MExpression& b);
// The same through the parts' kept factor lists.
MExpression greatestCommonFactor(const MFactoredPart& a, const MFactoredPart& b);
// a b over their greatest common factor, simplified.
MExpression leastCommonMultiple(const MExpression& a, const MExpression& b);
// Every root of the tree becomes a power with a fractional exponent.
void rootsToFractionalPowers(MExpression& tree);
// Long division of two polynomials; false, quotient and remainder untouched,
// when they do not divide as polynomials or the division takes more than
// maxSteps steps.
constexpr int kMaxPolynomialDivisionSteps = 1000;
bool polynomialDivide(const MExpression& dividend, const MExpression& divisor,
                      MExpression& quotient, MExpression& remainder,
                      int maxSteps = kMaxPolynomialDivisionSteps);
// Powers of the numerator cancelled against the denominator by exponents;
// true when anything was cancelled.
bool cancelPowersAcross(MExpression& quotientNode, MExpression& numerator,
                        MExpression& denominator);
bool exponentCancellationAllowed(const MExpression& numeratorExponent,
                                 const MExpression& denominatorExponent);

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

// --- vector rewrites ---
// Node 42 holding the letter's vector variable (no subscript).
MExpression makeVectorVariable(char letter);
// Node 42 holding the vector variable read from the text; an illegal node
// when the text names none.
MExpression makeVectorVariable(const CString& name);
MExpression makeVector2D(const MExpression& x, const MExpression& y);
MExpression makeVector3D(const MExpression& x, const MExpression& y, const MExpression& z);
// --- end vector rewrites ---

// ---- Parser services (MExpressionParser.cpp) ------------------------------
// The worded limit: lim(as [x] approaches [0] of [f]) with an optional
// "from the left" or "from the right" (blanks outside brackets already
// removed, any case). An illegal node when a keyword or its bracketed
// argument is missing.
MExpression parseLimitPhrase(const char* text);
// name, in any case, is one of the parser's function names.
bool isFunctionName(const CString& name);
// The text starts with a function name followed by '(', in any case.
bool startsWithFunctionCall(const char* text);
// The items of a parenthesized list such as "(1, 2/3, sqrt(2))", each read
// as an expression and given the angle unit on its whole tree. False with
// error set ("Function parameter required", "Invalid expression '%s'") and
// items empty when there is no item or an item is not well formed.
bool parseExpressionList(const CString& text, std::vector<MExpression>& items, CString& error,
                         int angleUnit);
// The values of the items, evaluated without a variable. False with error
// set ("Could not approximate %s", the item's plain text) and values empty
// when an item has no value; false without a message for no items.
bool approximateExpressions(const std::vector<MExpression>& items, std::vector<double>& values,
                            CString& error);
// parseExpressionList, then approximateExpressions.
bool parseAndApproximate(const CString& text, std::vector<double>& values, CString& error,
                         int angleUnit);

// --- solving ---
// Newton's iteration on f from x with the derivative given: with iterations
// > 0 that many steps, otherwise until a step is at most tolerance. False
// when an evaluation fails, the derivative is (nearly) 0, a step is 5 or
// more, or after 100 steps.
bool newtonRoot(const MExpression& f, const MExpression& derivative, double& x, double tolerance,
                int iterations);
// --- end solving ---

// --- polynomials (simplification) ---
class CPtrList;
// Factor polynomials (MIntegerPolynomial*) whose constant (ascending) or
// leading coefficient is negative are all negated when there is an even
// number of them; an odd number leaves every sign (MFactoring.cpp).
void normalizeFactorSigns(CPtrList& factors, bool ascending);
// (p t + q)(r t + s) = a t^2 + b t + c with exact numbers; false when no
// such factorization was found.
bool factorQuadratic(MNumber a, MNumber b, MNumber c, MNumber* p, MNumber* q, MNumber* r,
                     MNumber* s);
// Steps a pair of integers x, y with fixed product P = x y to the next pair,
// x running over the positive divisors of |P| increasing, then their
// negatives, then the imaginary divisors i, 2i, ... and their negatives.
// False, nothing changed, when either is no integer, P is 0 or after the
// last pair (MCubicFactor.cpp).
bool nextFactorPair(MNumber& x, MNumber& y);
// a x^3 + b x^2 + c x + d = (p x + q)(r x^2 + s x + t) (MCubicFactor.cpp).
bool factorCubic(MNumber a, MNumber b, MNumber c, MNumber d, MNumber* p, MNumber* q, MNumber* r,
                 MNumber* s, MNumber* t);
// The integer route: exactly one linear factor of an integer cubic (other
// input goes to factorCubic).
bool factorIntegerCubic(MNumber a, MNumber b, MNumber c, MNumber d, MNumber* p, MNumber* q,
                        MNumber* r, MNumber* s, MNumber* t);
// --- end polynomials ---

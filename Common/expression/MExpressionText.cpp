// The readable, plain and editable texts of an expression.

#include "Common/composite/MEvaluation.h"
#include "Common/composite/MExpVector.h"
#include "Common/composite/MIntegral.h"
#include "Common/composite/MMatrix.h"
#include "Common/composite/MSummation.h"
#include "Common/composite/MVectorVar.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/TrigNames.h"
#include "Common/numbers/MNumber.h"
#include "util/core/Scanning.h"

#include <cctype>

namespace {

// The name of a trigonometric or inverse trigonometric node's function.
CString trigName(int nodeType)
{
    // Maps the node type to its function's index and returns that function's name; trig and
    // inverse trig nodes share the same names.
    return trigFunctionName(trigFunctionIndex(nodeType));
}

bool isInverseTrigType(int nodeType)
{
    // Two separate ranges are checked, so enum values between InverseTangent and InverseSecant do
    // not count as inverse trigonometric types.
    return (nodeType >= MExpression::InverseSine && nodeType <= MExpression::InverseTangent) ||
           (nodeType >= MExpression::InverseSecant && nodeType <= MExpression::InverseCotangent);
}

bool isTrigType(int nodeType)
{
    return nodeType >= MExpression::Sine && nodeType <= MExpression::Cotangent;
}

// A real term without variables (pi and e count as constants) whose
// coefficient is at least 0: a power base that needs no parentheses.
bool isNonNegativeRealConstant(const MExpression& e)
{
    // Only a term node can qualify; any other node, even one holding a constant, gets parentheses
    // as a power base.
    if (e.nodeType() != MExpression::TermNode) {
        return false;
    }
    const MTerm& term = e.term();
    const MNumber coefficient = term.coefficient();
    return term.isConstant(true, true) && !term.isImaginary() && !coefficient.isNegative() &&
           !coefficient.isUndefined();
}

// Whether the parser reads `text` back as the whole base of a power written
// without parentheses: it encloses only the number or the single letter
// before a '^', so "PI ^ 2" or "3e ^ x" would lose part of their base.
bool readsBackAsPowerBase(const CString& text)
{
    // A single letter passes at once. Empty text fails. Otherwise every character must be a digit
    // or '.', so "12.5" passes but "3e" or "PI" does not.
    const int length = text.GetLength();
    if (length == 1 && isalpha(static_cast<unsigned char>(text[0]))) {
        return true;
    }
    if (length == 0) {
        return false;
    }
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        if (!isdigit(static_cast<unsigned char>(c)) && c != '.') {
            return false;
        }
    }
    return true;
}

// A term's text may hold a '*' (after a symbol name such as PI, or after a
// subscript). The parser splits products before quotients and powers, so
// such a term written as a denominator or an exponent goes in parentheses.
CString groupedTermText(const CString& text)
{
    // Scans for a '*' outside quotes, parentheses and square brackets. A '"' toggles quoting, and
    // everything inside quotes is skipped. The first '*' at depth zero wraps the whole text, so
    // "x_1*y" becomes "(x_1*y)". "f(a*b)" and text with '*' only inside quotes come back
    // unchanged.
    int parens = 0;
    int brackets = 0;
    bool quoted = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == '(') {
            ++parens;
        } else if (c == ')') {
            --parens;
        } else if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (c == '*' && parens == 0 && brackets == 0) {
            return "(" + text + ")";
        }
    }
    return text;
}

// The children's texts joined by `separator`.
template <class TextOf>
CString joinChildren(const MExpression& e, const char* separator, TextOf textOf)
{
    // The separator goes only between children, so a node with no children gives an empty string.
    // A Sum with no children therefore reads "()".
    CString text;
    for (int i = 0; i < e.childCount(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += textOf(*e.child(i));
    }
    return text;
}

// Removes one pair of enclosing parentheses.
void unwrapOnce(CString& text)
{
    // Only one layer goes, and only when isWrappedInParens accepts the text. Whatever lies inside
    // is left as it is.
    if (isWrappedInParens(text)) {
        text = text.Mid(1, text.GetLength() - 2);
    }
}

// Texts written in place of a node. The first two belong to readable and plain text, the last two
// to editable text. The Illegal ones also stand for payload nodes whose payload pointer is null;
// the Unknown ones are for types no case handles.
const char kIllegalReadable[] = "Illegal expression 62.7";
const char kUnknownReadable[] = "UNKNOWN TYPE OF NODE.  E6656.";
const char kIllegalEditable[] = "# Illegal expression-Error 86 # ";
const char kUnknownEditable[] = "# UNKNOWN NODE-ERROR 87 #";

} // namespace

CString MExpression::readableText() const
{
    // When the walk level reports too deep a nesting, this node is written as the illegal text and
    // its children are not visited.
    const WalkLevel level(this);
    if (level.tooDeep()) {
        return kIllegalReadable;
    }
    auto readable = [](const MExpression& e) { return e.readableText(); };
    // A null child writes as an empty string rather than failing the whole text.
    auto childText = [this](int i) {
        const MExpression* c = m_children.at(i);
        return c ? c->readableText() : CString();
    };
    // Trigonometric types form enum ranges, so they are tested before the switch. The inverse form
    // puts 'a' before the same function name.
    if (isTrigType(m_nodeType)) {
        return trigName(m_nodeType) + "(" + childText(0) + ")";
    }
    if (isInverseTrigType(m_nodeType)) {
        return CString("a") + trigName(m_nodeType) + "(" + childText(0) + ")";
    }
    switch (m_nodeType) {
    case Sum:
        return "(" + joinChildren(*this, " + ", readable) + ")";
    case Product:
        return "(" + joinChildren(*this, " * ", readable) + ")";
    case Quotient:
        return "(" + childText(0) + " / " + childText(1) + ")";
    case Power: {
        const MExpression* base = m_children.at(0);
        const MExpression* exponent = m_children.at(1);
        if (!base || !exponent) {
            return kIllegalReadable;
        }
        CString text("(");
        // A Sum base already writes its own parentheses. A non-negative real constant needs none.
        // Any other base is wrapped so that a sign or product stays inside the base.
        if (base->m_nodeType == Sum || isNonNegativeRealConstant(*base)) {
            text += base->readableText() + " ^ ";
        } else {
            text += "(" + base->readableText() + ") ^ ";
        }
        // Term and Sum exponents go bare, since a Sum brings its own parentheses. Every other
        // exponent is wrapped.
        if (exponent->m_nodeType == TermNode || exponent->m_nodeType == Sum) {
            text += exponent->readableText();
        } else {
            text += "(" + exponent->readableText() + ")";
        }
        return text + ")";
    }
    case TermNode:
        return m_term.plainText();
    case AbsoluteValue:
        return "|" + childText(0) + "|";
    case Root:
        return "root(" + childText(0) + ", " + childText(1) + ")";
    case Logarithm:
        return "log(" + childText(0) + ", " + childText(1) + ")";
    case Limit: {
        // Child 0 is written before "-->", child 1 after it, and child 2 after "of". If both side
        // flags are set, both phrases appear, left first.
        CString text = "lim(" + childText(0) + " --> " + childText(1);
        if (isLimitFromLeft()) {
            text += " from the left";
        }
        if (isLimitFromRight()) {
            text += " from the right";
        }
        return text + " of " + childText(2) + ")";
    }
    case Composition:
        return "compose(" + joinChildren(*this, ", ", readable) + ")";
    case PrimeDerivative:
        return "lagrange(" + joinChildren(*this, ", ", readable) + ")";
    case LeibnizDerivative:
        return "leibniz(" + joinChildren(*this, ", ", readable) + ")";
    case GreatestInteger:
        return "int(" + childText(0) + ")";
    case Factorial:
        return "factorial(" + childText(0) + ")";
    case Permutations:
        return "perm(" + childText(0) + ", " + childText(1) + ")";
    case Combinations:
        return "comb(" + childText(0) + ", " + childText(1) + ")";
    case Norm:
        return "norm(" + childText(0) + ")";
    case MatrixNode:
        // Payload nodes hand their text to the payload object. A null payload gives the illegal
        // text instead of a dereference.
        if (m_matrix) {
            return m_matrix->plainText();
        }
        return kIllegalReadable;
    case SummationNode:
        if (m_summation) {
            return m_summation->plainText();
        }
        return kIllegalReadable;
    case EvaluationNode:
        if (m_evaluation) {
            return m_evaluation->readableText();
        }
        return kIllegalReadable;
    case IntegralNode:
        if (m_integral) {
            return m_integral->englishText();
        }
        return kIllegalReadable;
    case VectorVariable:
        if (m_vectorVar) {
            return m_vectorVar->plainText();
        }
        return kIllegalReadable;
    case Vector2D:
    case Vector3D:
        if (const MExpVectorBase* vector = vectorPayload()) {
            return vector->plainText();
        }
        return kIllegalReadable;
    case Illegal:
        return kIllegalReadable;
    default:
        // A payload node here has no payload to write (payload classes
        // write their own texts).
        return isPayloadType(m_nodeType) ? CString(kIllegalReadable) : CString(kUnknownReadable);
    }
}

CString MExpression::plainText() const
{
    // Cleans up the readable text: "(x + -3)" becomes "(x - 3)", then "x - 3" after unwrapping.
    // "(2 * (x + 1))" becomes "2 (x + 1)". Unlike editableText, every "* (" is dropped here.
    CString text = readableText();
    text.Replace("+ -", "- ");
    text.Replace("* (", "(");
    unwrapOnce(text);
    return text;
}

CString MExpression::editableText(bool bracketed, int depth) const
{
    // Only the outer call, with depth 0, copies the expression, rewrites fractions and cleans the
    // text. Inner levels return bare node text.
    if (depth != 0) {
        return editableNodeText(depth);
    }
    // Fraction and mixed-number coefficients are written as quotients with an
    // explicit '/'. The rewrite happens on a copy: printing a stored answer
    // must not change it, nor its hash or its record.
    MExpression copy(*this);
    copy.fractionCoefficientsToQuotients();
    CString text = copy.editableNodeText(0);
    // A sum with a negative term reads as a subtraction: "(x + -3)" becomes "(x - 3)".
    text.Replace("+ -", "- ");
    // A '*' before a parenthesis goes, except where the parser would not
    // supply it again: after a closing square bracket, and at index 1.
    int hit = text.Find("* (");
    while (hit >= 0) {
        // Delete removes "* " and leaves the space before it, so "(2 * (x + 1))" becomes "(2 (x +
        // 1))". With hit at 1 or a ']' two places back, the '*' stays.
        if (hit == 0 || (hit >= 2 && text[hit - 2] != ']')) {
            text.Delete(hit, 2);
        }
        // The search restarts one past the hit. After a deletion a '(' now sits there, so no match
        // is skipped.
        hit = text.Find("* (", hit + 1);
    }
    unwrapOnce(text);
    // Square brackets mark a self-contained editable part. The limit case asks for this form for
    // each of its parts.
    if (bracketed) {
        text = "[ " + text + " ]";
    }
    return text;
}

CString MExpression::editableNodeText(int depth) const
{
    // Uses the same depth guard as readableText, but writes the editable illegal text when the
    // guard trips.
    const WalkLevel level(this);
    if (level.tooDeep()) {
        return kIllegalEditable;
    }
    // The depth is only carried down: each child is written with one more than its parent.
    const int inner = depth + 1;
    auto editable = [inner](const MExpression& e) { return e.editableNodeText(inner); };
    auto childText = [this, inner](int i) {
        const MExpression* c = m_children.at(i);
        return c ? c->editableNodeText(inner) : CString();
    };
    CString text;
    if (isTrigType(m_nodeType)) {
        text = trigName(m_nodeType) + "(" + childText(0) + ")";
    } else if (isInverseTrigType(m_nodeType)) {
        text = CString("a") + trigName(m_nodeType) + "(" + childText(0) + ")";
    } else {
        switch (m_nodeType) {
        case Sum:
            text = "(" + joinChildren(*this, " + ", editable) + ")";
            break;
        case Product:
            text = "(" + joinChildren(*this, " * ", editable) + ")";
            break;
        case Quotient: {
            const MExpression* denominator = m_children.at(1);
            CString below = childText(1);
            // Only a term denominator is grouped. A term text "PI*r" is written "(1 / (PI*r))", so
            // the parser does not split the product first.
            if (denominator && denominator->m_nodeType == TermNode) {
                below = groupedTermText(below);
            }
            text = "(" + childText(0) + " / " + below + ")";
            break;
        }
        case Power: {
            const MExpression* base = m_children.at(0);
            const MExpression* exponent = m_children.at(1);
            if (!base || !exponent) {
                text = kIllegalEditable;
                break;
            }
            // Bases the parser reads as a unit go without parentheses.
            const CString baseText = base->editableNodeText(inner);
            // Sum and the named function forms write as one unit, so they go bare.
            bool bare = false;
            switch (base->m_nodeType) {
            case Sum:
            case AbsoluteValue:
            case Norm:
            case Root:
            case Logarithm:
            case GreatestInteger:
            case Factorial:
            case Permutations:
            case Combinations:
                bare = true;
                break;
            default:
                // Other bases go bare only if they are non-negative constants written as a single
                // letter or a plain number. So 2.5 gives "(2.5 ^ x)", while a PI base gives "((PI)
                // ^ x)".
                bare = isNonNegativeRealConstant(*base) && readsBackAsPowerBase(baseText);
            }
            text = bare ? "(" + baseText + " ^ " : "((" + baseText + ") ^ ";
            // Term exponents are grouped when they hold a top-level '*'. Sum and the
            // factorial-style forms go bare. Everything else is wrapped in parentheses.
            switch (exponent->m_nodeType) {
            case TermNode:
                text += groupedTermText(exponent->editableNodeText(inner));
                break;
            case Sum:
            case Factorial:
            case Permutations:
            case Combinations:
                text += exponent->editableNodeText(inner);
                break;
            default:
                text += "(" + exponent->editableNodeText(inner) + ")";
            }
            text += ")";
            break;
        }
        case TermNode:
            text = m_term.plainText();
            break;
        case AbsoluteValue:
            // The editable form writes abs(...) where readableText uses bars.
            text = "abs(" + childText(0) + ")";
            break;
        case Root:
            text = "root(" + childText(0) + ", " + childText(1) + ")";
            break;
        case Logarithm:
            text = "log(" + childText(0) + ", " + childText(1) + ")";
            break;
        case Limit: {
            // Each limit part is a full bracketed editable text started again at depth 0, so the
            // fraction rewrite and the '* (' clean-up apply to each part. A null part becomes the
            // empty placeholder "[  ]".
            auto part = [this](int i) {
                const MExpression* c = m_children.at(i);
                return c ? c->editableText(true, 0) : CString("[  ]");
            };
            text = "lim(as " + part(0) + " approaches " + part(1);
            if (isLimitFromLeft()) {
                text += " from the left";
            }
            if (isLimitFromRight()) {
                text += " from the right";
            }
            text += " of " + part(2) + ")";
            break;
        }
        case Composition:
            text = "compose(" + joinChildren(*this, ", ", editable) + ")";
            break;
        case PrimeDerivative:
            text = "lagrange(" + joinChildren(*this, ", ", editable) + ")";
            break;
        case LeibnizDerivative:
            text = "leibniz(" + joinChildren(*this, ", ", editable) + ")";
            break;
        case GreatestInteger:
            text = "int(" + childText(0) + ")";
            break;
        case Factorial:
            text = "factorial(" + childText(0) + ")";
            break;
        case Permutations:
            text = "perm(" + childText(0) + ", " + childText(1) + ")";
            break;
        case Combinations:
            text = "comb(" + childText(0) + ", " + childText(1) + ")";
            break;
        case Norm:
            text = "norm(" + childText(0) + ")";
            break;
        case MatrixNode:
            // Matrices have no separate editable text: the plain text serves both forms.
            text = m_matrix ? m_matrix->plainText() : CString(kIllegalEditable);
            break;
        case SummationNode:
            text = m_summation ? m_summation->editableText() : CString(kIllegalEditable);
            break;
        case EvaluationNode:
            text = m_evaluation ? m_evaluation->editableText() : CString(kIllegalEditable);
            break;
        case IntegralNode:
            text = m_integral ? m_integral->editableText() : CString(kIllegalEditable);
            break;
        case VectorVariable:
            text = m_vectorVar ? m_vectorVar->editableText() : CString(kIllegalEditable);
            break;
        case Vector2D:
        case Vector3D:
            // vectorPayload is called a second time to write the text once the first call has
            // shown a payload exists.
            text = vectorPayload() ? vectorPayload()->editableText() : CString(kIllegalEditable);
            break;
        case Illegal:
            text = kIllegalEditable;
            break;
        default:
            // A payload type with no handled case writes the illegal text, and an unknown type
            // writes the unknown text, as in readableText.
            text = isPayloadType(m_nodeType) ? kIllegalEditable : kUnknownEditable;
        }
    }
    return text;
}

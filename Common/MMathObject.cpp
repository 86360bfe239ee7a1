/*
 * Holds one math item of a chosen kind and owns the object that kind names (for an expression,
 * also an optional simplified copy with the record it was made from). Every query, drawing call,
 * markup request and archive step goes to that object through a switch on the kind. Each query
 * first asks object(), which returns the pointer matching the kind, so an empty item, an unknown
 * kind code or a missing pointer answers as holding nothing. Copying and loading build the new
 * content in a separate local object and swap it in with swapContent, so a throw leaves the target
 * untouched. Five style attributes (size, colour, weight, italic, underline) travel with every
 * kind and decide the font, the pen colour and whether markup or MathJax can be produced.
 */
#include "Common/MMathObject.h"

#include "Common/MFigureItem.h"
#include "Common/composite/MOrderedNTuple.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MFancyText.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MApproximation.h"
#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "Common/relations/MSolutionSet.h"
#include "object/ArchiveHelpers.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Scanning.h"
#include "util/core/SmallHelpers.h"
#include "util/core/TextRun.h"

#include <QBuffer>
#include <QPainter>

#include <climits>
#include <cstring>
#include <memory>
#include <utility>

// Registers the class under CObject with schema 1, so an archive can create it by its class name.
M_IMPLEMENT_SERIAL(MMathObject, CObject, 1)

// Every operation below dispatches on the kind in one switch, one case arm
// per kind; a kind whose class is not built answers in the default arm as an
// empty object does.

namespace {

// Records newer than this are refused when loading. Version 1 records carry no attributes, and
// version 2 carries only size and colour.
constexpr qint32 kMathObjectVersion = 3;

// |v| without overflow: the most negative int gives the largest.
int magnitude(int v)
{
    // Negating INT_MIN would overflow, so it maps to INT_MAX: -240 gives 240, and INT_MIN gives
    // 2147483647.
    return v == INT_MIN ? INT_MAX : (v < 0 ? -v : v);
}

// Font sizes come from documents; the drawing font never exceeds the 100
// inches that a layout painter spans.
constexpr int kMaxFontPixelSize = 144000;

// The expression's own record, written on its own: what a carried simplified
// copy was stored with, to tell later whether the expression has changed.
QByteArray expressionRecord(const MExpression& expression)
{
    // Stores the expression alone into an in-memory buffer. Two records compare equal byte for
    // byte only when the expression writes identically, and that is how Serialize decides whether
    // a carried simplified copy still matches.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    ar << expression;
    ar.Close();
    return buffer.data();
}

// A new object of the class that a record of the figure kind holds, created
// by its registered name; refused when that class is not linked into the
// program or does not implement the figure interface.
MFigureItem* createFigure(qint32 kind)
{
    // Called only for the three figure kinds, whose registered class names figureClassName
    // supplies. A name with no registered class aborts the load with MArchiveUnknownClass.
    const CRuntimeClass* record = CRuntimeClass::FromName(MMathObject::figureClassName(kind));
    if (!record) {
        MArchiveUnknownClass().raise();
    }
    // The unique_ptr owns the created object until the interface check passes, so an object that
    // is refused is freed when the refusal leaves this function.
    std::unique_ptr<CObject> object(record->CreateObject());
    auto* figure = dynamic_cast<MFigureItem*>(object.get());
    if (!figure) {
        MArchiveWrongClass().raise();
    }
    // Ownership passes to the caller through the MFigureItem pointer, which is the same object
    // seen through its interface base.
    object.release();
    return figure;
}

} // namespace

MMathObject::MMathObject() = default;

MMathObject::MMathObject(const MMathObject& other) : CObject(other), MPrintable(other)
{
    copyFrom(other);
}

// Stores a deep copy of the expression. The int argument is ignored and only selects this
// overload.
MMathObject::MMathObject(const MExpression& expression, int unused)
    : m_kind(ExpressionKind), m_expression(new MExpression(expression))
{
    Q_UNUSED(unused);
}

// A plain-text item holding its own copy of the text; the char* overload below does the same.
MMathObject::MMathObject(const CString& text) : m_kind(TextKind), m_text(new CString(text)) {}

MMathObject::MMathObject(const char* text) : m_kind(TextKind), m_text(new CString(text)) {}

MMathObject::MMathObject(const MVerticalList& list)
    : m_kind(VerticalListKind), m_verticalList(new MVerticalList(list))
{
}

// Adopts the list pointer without copying it, and clear() later deletes it. A null pointer gives
// an empty object.
MMathObject::MMathObject(MVerticalList* list)
    : m_kind(list ? VerticalListKind : Empty), m_verticalList(list)
{
}

// Holds a deep copy of the styled text.
MMathObject::MMathObject(const MFancyText& text)
    : m_kind(FancyTextKind), m_fancyText(new MFancyText(text))
{
}

MMathObject::MMathObject(int kind, MFigureItem* figure)
{
    // The object owns figure from here on in every case. On any early return the unique_ptr
    // deletes it, and this object stays as default-constructed.
    std::unique_ptr<MFigureItem> held(figure);
    const char* className = figureClassName(kind);
    // A null figure, or a kind that is not one of the three figure kinds, is refused.
    if (!held || !className) {
        return;
    }
    // Compares the object's runtime class name with the class that the kind's record creates on
    // loading. Only a class that reads back as itself is kept.
    auto isRecordClass = [className](const MFigureItem& f) {
        return std::strcmp(f.figureObject().GetRuntimeClass()->className().constData(),
                           className) == 0;
    };
    if (!isRecordClass(*held)) {
        // An object of another class is converted by takeFigure, and assigning to held deletes the
        // original. If the replacement is null or still of the wrong class, it is deleted too and
        // nothing is stored.
        std::unique_ptr<MFigureItem> taken(held->takeFigure());
        held = std::move(taken);
        if (!held || !isRecordClass(*held)) {
            return;
        }
    }
    // The kind is set only after the class check passes, so for objects made here the kind and the
    // held class agree.
    m_kind = kind;
    m_figure = held.release();
}

MMathObject::~MMathObject()
{
    // clear() frees every owned pointer, whatever the current kind.
    clear();
}

MMathObject& MMathObject::operator=(const MMathObject& other)
{
    // Self-assignment changes nothing; copyFrom also guards itself.
    if (this != &other) {
        copyFrom(other);
    }
    return *this;
}

void MMathObject::clear()
{
    // Deletes every owned object regardless of the current kind, so a pointer left over from
    // another kind is freed as well. It then resets the attributes: size 0, colour 0, weight 400,
    // and no italic or underline.
    delete m_expression;
    m_expression = nullptr;
    delete m_text;
    m_text = nullptr;
    delete m_simplifiedCopy;
    m_simplifiedCopy = nullptr;
    // The record the simplified copy belongs to is emptied along with the copy, so the two always
    // change together.
    m_copySource.clear();
    delete m_verticalList;
    m_verticalList = nullptr;
    delete m_fancyText;
    m_fancyText = nullptr;
    delete m_orderedPair;
    m_orderedPair = nullptr;
    delete m_orderedNTuple;
    m_orderedNTuple = nullptr;
    delete m_equation;
    m_equation = nullptr;
    delete m_inequality;
    m_inequality = nullptr;
    delete m_solutionSet;
    m_solutionSet = nullptr;
    delete m_compoundInequality;
    m_compoundInequality = nullptr;
    delete m_approximation;
    m_approximation = nullptr;
    delete m_figure;
    m_figure = nullptr;
    m_kind = Empty;
    m_fontSize = 0;
    m_textColor = 0;
    m_fontWeight = 400;
    m_italic = 0;
    m_underline = 0;
}

void MMathObject::swapContent(MMathObject& other)
{
    // Exchanges every owned pointer and every attribute with other. copyFrom and Serialize use it
    // to commit a finished local object, whose destructor then frees what this object held before.
    std::swap(m_kind, other.m_kind);
    std::swap(m_expression, other.m_expression);
    std::swap(m_text, other.m_text);
    std::swap(m_simplifiedCopy, other.m_simplifiedCopy);
    std::swap(m_copySource, other.m_copySource);
    std::swap(m_verticalList, other.m_verticalList);
    std::swap(m_fancyText, other.m_fancyText);
    std::swap(m_orderedPair, other.m_orderedPair);
    std::swap(m_orderedNTuple, other.m_orderedNTuple);
    std::swap(m_equation, other.m_equation);
    std::swap(m_inequality, other.m_inequality);
    std::swap(m_solutionSet, other.m_solutionSet);
    std::swap(m_compoundInequality, other.m_compoundInequality);
    std::swap(m_approximation, other.m_approximation);
    std::swap(m_figure, other.m_figure);
    std::swap(m_fontSize, other.m_fontSize);
    std::swap(m_textColor, other.m_textColor);
    std::swap(m_fontWeight, other.m_fontWeight);
    std::swap(m_italic, other.m_italic);
    std::swap(m_underline, other.m_underline);
}

void MMathObject::copyAttributes(const MMathObject& other)
{
    // Only the five style attributes; the kind and the held objects are left alone.
    m_fontSize = other.m_fontSize;
    m_textColor = other.m_textColor;
    m_fontWeight = other.m_fontWeight;
    m_italic = other.m_italic;
    m_underline = other.m_underline;
}

void MMathObject::copyFrom(const MMathObject& other)
{
    if (this == &other) {
        return;
    }
    // The copy is built aside before anything held here is released, so a
    // copy from an object inside this one (a subscript, a line) is safe, and
    // nothing held before leaks when a copy throws.
    MMathObject copy;
    // The kind and attributes are copied even when other holds no object. A kind without its
    // pointer is reproduced as such and still reports no object.
    copy.m_kind = other.m_kind;
    copy.copyAttributes(other);
    // Only the pointer that other's kind selects is copied; pointers left from another kind in
    // other are not carried over.
    switch (other.m_kind) {
    case ExpressionKind:
        if (other.m_expression) {
            copy.m_expression = new MExpression(*other.m_expression);
        }
        if (other.m_simplifiedCopy) {
            // The simplified copy travels with the record of the expression it was made from, so a
            // stale copy stays recognisable after copying.
            copy.m_simplifiedCopy = new MExpression(*other.m_simplifiedCopy);
            copy.m_copySource = other.m_copySource;
        }
        break;
    case TextKind:
        if (other.m_text) {
            copy.m_text = new CString(*other.m_text);
        }
        break;
    case VerticalListKind:
        if (other.m_verticalList) {
            copy.m_verticalList = new MVerticalList(*other.m_verticalList);
        }
        break;
    case FancyTextKind:
        if (other.m_fancyText) {
            copy.m_fancyText = new MFancyText(*other.m_fancyText);
        }
        break;
    case OrderedPairKind:
        if (other.m_orderedPair) {
            copy.m_orderedPair = new MOrderedPair(*other.m_orderedPair);
        }
        break;
    case OrderedNTupleKind:
        if (other.m_orderedNTuple) {
            copy.m_orderedNTuple = new MOrderedNTuple(*other.m_orderedNTuple);
        }
        break;
    case EquationKind:
        if (other.m_equation) {
            copy.m_equation = new MEquation(*other.m_equation);
        }
        break;
    case InequalityKind:
        if (other.m_inequality) {
            copy.m_inequality = new MInequality(*other.m_inequality);
        }
        break;
    case SolutionSetKind:
        if (other.m_solutionSet) {
            copy.m_solutionSet = new MSolutionSet(*other.m_solutionSet);
        }
        break;
    case CompoundInequalityKind:
        if (other.m_compoundInequality) {
            copy.m_compoundInequality = new MCompoundInequality(*other.m_compoundInequality);
        }
        break;
    case ApproximationKind:
        if (other.m_approximation) {
            copy.m_approximation = new MApproximation(*other.m_approximation);
        }
        break;
    case GraphKind:
    case LineGraphKind:
    case ShapeKind:
        if (other.m_figure) {
            // copyFigure returns an object of the record's class, so the copy stores and loads
            // back under the same kind.
            copy.m_figure = other.m_figure->copyFigure();
        }
        break;
    default:
        break;
    }
    // Releases what this object held and moves the copy in. The old content leaves with the local
    // object's destructor.
    clear();
    swapContent(copy);
}

void* MMathObject::object() const
{
    // Returns the pointer matching the kind, untyped. Every query below tests it first, so a
    // non-null result guarantees the pointer that its switch arm dereferences. Empty, an unknown
    // code, or a kind whose pointer is null all give null.
    switch (m_kind) {
    case ExpressionKind:
        return m_expression;
    case TextKind:
        return m_text;
    case VerticalListKind:
        return m_verticalList;
    case FancyTextKind:
        return m_fancyText;
    case OrderedPairKind:
        return m_orderedPair;
    case OrderedNTupleKind:
        return m_orderedNTuple;
    case EquationKind:
        return m_equation;
    case InequalityKind:
        return m_inequality;
    case SolutionSetKind:
        return m_solutionSet;
    case CompoundInequalityKind:
        return m_compoundInequality;
    case ApproximationKind:
        return m_approximation;
    case GraphKind:
    case LineGraphKind:
    case ShapeKind:
        // The archived object, which is the held object itself.
        return m_figure ? &m_figure->figureObject() : nullptr;
    default:
        return nullptr;
    }
}

MExpression* MMathObject::expression() const
{
    // Each typed accessor answers null when the kind differs, even if a pointer of that type is
    // still held.
    return m_kind == ExpressionKind ? m_expression : nullptr;
}

const CString* MMathObject::text() const
{
    return m_kind == TextKind ? m_text : nullptr;
}

MVerticalList* MMathObject::verticalList() const
{
    return m_kind == VerticalListKind ? m_verticalList : nullptr;
}

MFancyText* MMathObject::fancyText() const
{
    return m_kind == FancyTextKind ? m_fancyText : nullptr;
}

MFigureItem* MMathObject::figure() const
{
    // Null for every non-figure kind, so a figure is never seen under another kind.
    return figureClassName(m_kind) ? m_figure : nullptr;
}

const char* MMathObject::figureClassName(int kind)
{
    // Loading looks these names up to create the object, and the figure constructor compares
    // against them. A name must match a class registered with the archive.
    switch (kind) {
    case GraphKind:
        return "MGraph";
    case LineGraphKind:
        return "MLineGraph";
    case ShapeKind:
        return "MShape";
    default:
        return nullptr;
    }
}

void MMathObject::setFontSize(int size)
{
    // Stores the magnitude, so -240 is kept as 240. A vertical list receives the size as given and
    // applies it to its own lines.
    m_fontSize = magnitude(size);
    if (MVerticalList* list = verticalList()) {
        list->setFontSize(size);
    }
}

void MMathObject::setTextColor(int colour)
{
    // Each setter stores the attribute here and, for a vertical list, passes it on to the list as
    // well.
    m_textColor = colour;
    if (MVerticalList* list = verticalList()) {
        list->setTextColor(colour);
    }
}

void MMathObject::setFontWeight(int weight)
{
    m_fontWeight = weight;
    if (MVerticalList* list = verticalList()) {
        list->setFontWeight(weight);
    }
}

void MMathObject::setItalic(int italic)
{
    m_italic = italic;
    if (MVerticalList* list = verticalList()) {
        list->setItalic(italic);
    }
}

void MMathObject::setUnderline(int underline)
{
    m_underline = underline;
    if (MVerticalList* list = verticalList()) {
        list->setUnderline(underline);
    }
}

bool MMathObject::operator==(const MMathObject& other) const
{
    // Different kinds, or a missing object on either side, are unequal, so two empty objects never
    // compare equal.
    if (m_kind != other.m_kind || !object() || !other.object()) {
        return false;
    }
    switch (m_kind) {
    case ExpressionKind: {
        // Both sides are simplified on local copies. A simplified copy carried
        // in a record is not consulted (it may be stale, or come from a
        // damaged file), and nothing is kept: comparing writes to neither
        // operand, so several threads may compare the same objects.
        MExpression mine(*m_expression);
        // Equality is judged after simplifying both copies, so expressions written differently
        // compare equal when simplification brings them to equivalent trees.
        mine.simplifyWith(600);
        MExpression theirs(*other.m_expression);
        theirs.simplifyWith(600);
        return mine.isEquivalent(theirs);
    }
    case TextKind:
        // Plain texts compare exactly, case included; textEquals offers the case-insensitive test.
        return *m_text == *other.m_text;
    case VerticalListKind:
        return *m_verticalList == *other.m_verticalList;
    case FancyTextKind:
        return *m_fancyText == *other.m_fancyText;
    case OrderedPairKind:
        return *m_orderedPair == *other.m_orderedPair;
    case OrderedNTupleKind:
        return *m_orderedNTuple == *other.m_orderedNTuple;
    case EquationKind:
        return *m_equation == *other.m_equation;
    case InequalityKind:
        return *m_inequality == *other.m_inequality;
    case SolutionSetKind:
        return *m_solutionSet == *other.m_solutionSet;
    case CompoundInequalityKind:
        return *m_compoundInequality == *other.m_compoundInequality;
    case ApproximationKind:
        return *m_approximation == *other.m_approximation;
    case GraphKind:
    case LineGraphKind:
    case ShapeKind:
        // figureEquals accepts any implementing class and answers false across classes.
        return m_figure->figureEquals(*other.m_figure);
    default:
        return false;
    }
}

bool MMathObject::holdsMath() const
{
    if (!object()) {
        return false;
    }
    // Text, fancy text and the figure kinds hold no math. A vertical list asks its items, and a
    // solution set counts only when it has at least one element.
    switch (m_kind) {
    case ExpressionKind:
        return true;
    case VerticalListKind:
        return m_verticalList->containsMath();
    case EquationKind:
    case InequalityKind:
    case CompoundInequalityKind:
    case ApproximationKind:
        return true;
    case SolutionSetKind:
        return m_solutionSet->getCount() > 0;
    case OrderedPairKind:
    case OrderedNTupleKind:
        return true;
    default:
        return false;
    }
}

bool MMathObject::hasMarkupForm() const
{
    if (!object()) {
        return false;
    }
    // Whether the object can be written back as editable markup. isEditable reuses this for
    // compound inequalities, which qualify only while valid.
    switch (m_kind) {
    case ExpressionKind:
    case TextKind:
        return true;
    case VerticalListKind:
        return m_verticalList->isEditable();
    case FancyTextKind:
        return m_fancyText->isHighlightStyle();
    case OrderedPairKind:
    case OrderedNTupleKind:
        return true;
    case EquationKind:
    case InequalityKind:
    case SolutionSetKind:
    case ApproximationKind:
        return true;
    case CompoundInequalityKind:
        return m_compoundInequality->isValid();
    case GraphKind:
    case LineGraphKind:
    case ShapeKind:
        return m_figure->figureHasMarkupForm();
    default:
        return false;
    }
}

bool MMathObject::isIllegal() const
{
    // An object with nothing inside is not illegal; only the held object's own check can report
    // ill-formed math.
    if (!object()) {
        return false;
    }
    switch (m_kind) {
    case ExpressionKind:
        return !m_expression->isWellFormed();
    case VerticalListKind:
        return m_verticalList->hasIllegalItem();
    case OrderedPairKind:
        return m_orderedPair->isIllegal();
    case OrderedNTupleKind:
        return m_orderedNTuple->isIllegal();
    case EquationKind:
        return m_equation->isIllegal();
    case InequalityKind:
        return m_inequality->isIllegal();
    case SolutionSetKind:
        return m_solutionSet->isIllegal();
    case CompoundInequalityKind:
        return m_compoundInequality->isIllegal();
    case ApproximationKind:
        return m_approximation->isIllegal();
    case GraphKind:
    case LineGraphKind:
    case ShapeKind:
        return m_figure->figureIsIllegal();
    default:
        return false;
    }
}

bool MMathObject::containsNodeType(int nodeType) const
{
    if (!object()) {
        return false;
    }
    switch (m_kind) {
    case ExpressionKind:
        // For an expression this also looks into term subscripts and payloads, not only the child
        // tree.
        return m_expression->containsType(nodeType);
    case VerticalListKind:
        return m_verticalList->containsNodeType(nodeType);
    case OrderedPairKind:
        return m_orderedPair->containsType(nodeType);
    case OrderedNTupleKind:
        return m_orderedNTuple->containsType(nodeType);
    case EquationKind:
        return m_equation->containsType(nodeType);
    case InequalityKind:
        return m_inequality->containsType(nodeType);
    case SolutionSetKind:
        return m_solutionSet->containsType(nodeType);
    case CompoundInequalityKind:
        return m_compoundInequality->containsNodeType(nodeType);
    case ApproximationKind:
        return m_approximation->containsType(nodeType);
    case GraphKind:
    case LineGraphKind:
    case ShapeKind:
        return m_figure->figureContainsNodeType(nodeType);
    default:
        return false;
    }
}

bool MMathObject::containsGraphic() const
{
    if (!object()) {
        return false;
    }
    // Only vertical lists and figures can hold a drawn figure; every other kind answers false.
    switch (m_kind) {
    case VerticalListKind:
        return m_verticalList->containsGraphic();
    case GraphKind:
    case LineGraphKind:
    case ShapeKind:
        return m_figure->figureContainsGraphic();
    default:
        return false;
    }
}

bool MMathObject::maxValue(double& out) const
{
    if (!object()) {
        return false;
    }
    // The result is whatever the held object reports. Text, fancy text and unknown kinds have no
    // number.
    switch (m_kind) {
    case ExpressionKind:
        return m_expression->largestNumber(out);
    case VerticalListKind:
        return m_verticalList->maxValue(out);
    case OrderedPairKind:
        return m_orderedPair->largestNumber(out);
    case OrderedNTupleKind:
        return m_orderedNTuple->largestNumber(out);
    case EquationKind:
        return m_equation->largestNumber(out);
    case InequalityKind:
        return m_inequality->largestNumber(out);
    case SolutionSetKind:
        return m_solutionSet->largestNumber(out);
    case CompoundInequalityKind:
        return m_compoundInequality->largestNumber(out);
    case ApproximationKind:
        return m_approximation->largestNumber(out);
    case GraphKind:
    case LineGraphKind:
    case ShapeKind:
        return m_figure->figureMaxValue(out);
    default:
        return false;
    }
}

int MMathObject::fingerprint() const
{
    if (!object()) {
        // 99 is the fingerprint both of an object with nothing inside and of unknown kinds below.
        return 99;
    }
    switch (m_kind) {
    case ExpressionKind:
        // The unsigned hash is converted to int, so hashes above INT_MAX come out negative. It
        // ignores the order of addends and factors.
        return static_cast<int>(m_expression->hash());
    case TextKind:
        // Text and fancy text hash their characters the same way, so equal strings in either kind
        // share a value.
        return hashText(*m_text);
    case VerticalListKind:
        return m_verticalList->fingerprint();
    case FancyTextKind:
        return hashText(m_fancyText->text());
    case OrderedPairKind:
        return m_orderedPair->hash();
    case OrderedNTupleKind:
        return m_orderedNTuple->hash();
    case EquationKind:
        return m_equation->fingerprint();
    case InequalityKind:
        return m_inequality->fingerprint();
    case SolutionSetKind:
        return m_solutionSet->fingerprint();
    case CompoundInequalityKind:
        return m_compoundInequality->fingerprint();
    case ApproximationKind:
        return m_approximation->fingerprint();
    case GraphKind:
    case LineGraphKind:
    case ShapeKind:
        // Figures are told apart by kind only.
        return m_kind;
    default:
        return 99;
    }
}

bool MMathObject::textEquals(const CString& text, bool caseSensitive) const
{
    // Only plain and fancy text take part. Any other kind, or a missing string, never matches, and
    // fancy text compares its characters without its style.
    const CString* mine = nullptr;
    if (m_kind == TextKind && m_text) {
        mine = m_text;
    } else if (m_kind == FancyTextKind && m_fancyText) {
        mine = &m_fancyText->text();
    }
    if (!mine) {
        return false;
    }
    // CompareNoCase returns 0 for strings equal apart from case.
    return caseSensitive ? *mine == text : mine->CompareNoCase(text) == 0;
}

CString MMathObject::plainText() const
{
    // Objects without readable text (vertical lists, figures, empty or unknown) return fixed
    // labels instead of content.
    if (!object()) {
        return "ILLEGAL MMATHOBJECT (55.3)";
    }
    switch (m_kind) {
    case ExpressionKind:
        return m_expression->plainText();
    case TextKind:
        return *m_text;
    case VerticalListKind:
        return "(VERTICAL LIST)";
    case FancyTextKind:
        return m_fancyText->text();
    case OrderedPairKind:
        return m_orderedPair->plainText();
    case OrderedNTupleKind:
        return m_orderedNTuple->plainText();
    case EquationKind:
        return m_equation->plainText();
    case InequalityKind:
        return m_inequality->plainText();
    case SolutionSetKind:
        return m_solutionSet->plainText();
    case CompoundInequalityKind:
        return m_compoundInequality->plainText();
    case ApproximationKind:
        return m_approximation->plainText();
    case GraphKind:
        return "(GRAPH)";
    case LineGraphKind:
        return "(LINE GRAPH)";
    case ShapeKind:
        return "(Shape)";
    default:
        return "ILLEGAL MMATHOBJECT (55.3)";
    }
}

CString MMathObject::toMarkup() const
{
    if (!object()) {
        return "Internal error 76.";
    }
    switch (m_kind) {
    case ExpressionKind:
        // At depth 0, editableText first turns fraction coefficients into quotients in the held
        // expression itself, so this const call can reshape the stored tree. true asks for the
        // bracketed form.
        return m_expression->editableText(true);
    case TextKind:
        // Plain text is escaped for the markup syntax; fancy text below is returned unescaped.
        return escapeMarkupText(*m_text);
    case VerticalListKind:
        return m_verticalList->toMarkup();
    case FancyTextKind:
        return m_fancyText->text();
    case OrderedPairKind:
        return m_orderedPair->editableText();
    case OrderedNTupleKind:
        return m_orderedNTuple->editableText();
    case EquationKind:
        return m_equation->toMarkup();
    case InequalityKind:
        return m_inequality->toMarkup();
    case SolutionSetKind:
        return m_solutionSet->toMarkup();
    case CompoundInequalityKind:
        return m_compoundInequality->toMarkup();
    case ApproximationKind:
        return m_approximation->toMarkup();
    // Among the figures only shapes have markup; graphs and line graphs fall through to the error
    // text.
    case ShapeKind:
        return m_figure->figureMarkup();
    default:
        return "Internal error 76.";
    }
}

void MMathObject::invalidateLayout()
{
    if (!object()) {
        return;
    }
    // Text and fancy text are not asked to drop anything.
    switch (m_kind) {
    case ExpressionKind:
        m_expression->invalidateLayout();
        break;
    case VerticalListKind:
        m_verticalList->invalidateLayout();
        break;
    case OrderedPairKind:
        m_orderedPair->invalidateLayout();
        break;
    case OrderedNTupleKind:
        m_orderedNTuple->invalidateLayout();
        break;
    case EquationKind:
        m_equation->invalidateLayout();
        break;
    case InequalityKind:
        m_inequality->invalidateLayout();
        break;
    case SolutionSetKind:
        m_solutionSet->invalidateLayout();
        break;
    case CompoundInequalityKind:
        m_compoundInequality->invalidateLayout();
        break;
    case ApproximationKind:
        m_approximation->invalidateLayout();
        break;
    case GraphKind:
    case LineGraphKind:
    case ShapeKind:
        m_figure->invalidateFigureLayout();
        break;
    default:
        break;
    }
}

void MMathObject::setAnswerMode()
{
    if (!object()) {
        return;
    }
    // Expressions and plain texts keep their colours; the pen of the answer
    // key colours them.
    switch (m_kind) {
    case VerticalListKind:
        m_verticalList->markAsAnswer();
        break;
    case FancyTextKind:
        *m_fancyText = MFancyText(m_fancyText->text(), m_fancyText->style(), m_fancyText->size(),
                                  m_fancyText->family(), 0x0000FF);
        break;
    case GraphKind:
    case LineGraphKind:
    case ShapeKind:
        m_figure->markFigureAsAnswer();
        break;
    default:
        break;
    }
}

bool MMathObject::isEditable() const
{
    if (!object()) {
        return false;
    }
    switch (m_kind) {
    case ExpressionKind:
    case EquationKind:
    case InequalityKind:
    case SolutionSetKind:
    case TextKind:
    case OrderedPairKind:
    case OrderedNTupleKind:
    case ApproximationKind:
        return true;
    case CompoundInequalityKind:
        // A compound inequality is editable only while it is valid, through hasMarkupForm.
        return hasMarkupForm();
    case VerticalListKind:
        return m_verticalList->isEditable();
    case FancyTextKind:
        return m_fancyText->isHighlightStyle();
    case ShapeKind:
        // A shape is editable when it can be written as markup; graphs and line graphs never are.
        return m_figure->figureHasMarkupForm();
    default:
        return false;
    }
}

void MMathObject::Serialize(CArchive& ar)
{
    // Layout: version, kind, the kind's body when an object is held, then the five attributes. A
    // kind whose object is missing writes no body.
    if (ar.IsStoring()) {
        ar << kMathObjectVersion << m_kind;
        if (object()) {
            switch (m_kind) {
            case ExpressionKind: {
                ar << *m_expression;
                // A carried simplified copy is written only while the
                // expression is still the one it came with. Storing changes
                // nothing here, so the same object may be stored on several
                // threads at once.
                const bool copyHolds =
                    m_simplifiedCopy && expressionRecord(*m_expression) == m_copySource;
                // A flag of 1 or 0 tells the reader whether a simplified copy follows.
                ar << qint32(copyHolds ? 1 : 0);
                if (copyHolds) {
                    ar << *m_simplifiedCopy;
                }
                break;
            }
            case TextKind:
                ar << *m_text;
                break;
            case VerticalListKind:
                m_verticalList->Serialize(ar);
                break;
            case FancyTextKind:
                m_fancyText->Serialize(ar);
                break;
            case OrderedPairKind:
                m_orderedPair->Serialize(ar);
                break;
            case OrderedNTupleKind:
                m_orderedNTuple->Serialize(ar);
                break;
            case EquationKind:
                ar << *m_equation;
                break;
            case InequalityKind:
                ar << *m_inequality;
                break;
            case SolutionSetKind:
                ar << *m_solutionSet;
                break;
            case CompoundInequalityKind:
                m_compoundInequality->Serialize(ar);
                break;
            case ApproximationKind:
                ar << *m_approximation;
                break;
            case GraphKind:
            case LineGraphKind:
            case ShapeKind: {
                // The guard lives across the figure's Serialize, and loading holds the same guard,
                // so both directions run under it.
                const MMathList::SeparateTexts labels;
                // The figure's record follows the kind directly with no class tag; on loading the
                // kind alone decides which class is created.
                m_figure->figureObject().Serialize(ar);
                break;
            }
            default:
                break;
            }
        }
        // The attributes always come last, after whatever body was written.
        ar << m_fontSize << m_textColor << m_fontWeight << m_italic << m_underline;
        return;
    }

    qint32 version = 0;
    ar >> version;
    // A record newer than version 3 is refused before anything is read into this object.
    if (version > kMathObjectVersion) {
        throwLoadingFutureVersion();
    }
    // Everything is read into a loose object first: a damaged record leaves
    // this object as it was, and what was read so far is freed with it.
    MMathObject loaded;
    qint32 kind = Empty;
    ar >> kind;
    // The kind is kept even when no case below matches, so an unknown code loads as an object of
    // that kind holding nothing.
    loaded.m_kind = kind;
    switch (kind) {
    case ExpressionKind: {
        loaded.m_expression = new MExpression();
        ar >> *loaded.m_expression;
        qint32 hasCopy = 0;
        ar >> hasCopy;
        if (hasCopy != 0) {
            loaded.m_simplifiedCopy = new MExpression();
            ar >> *loaded.m_simplifiedCopy;
            // The copy's source comes from storing the loaded expression again, not from the bytes
            // read. It therefore matches what expressionRecord later produces for this expression,
            // until the expression changes and the copy is dropped on the next store.
            loaded.m_copySource = expressionRecord(*loaded.m_expression);
        }
        break;
    }
    case TextKind:
        loaded.m_text = new CString();
        ar >> *loaded.m_text;
        // Text is typed as markup, and no markup longer than that is read.
        checkStoredText(*loaded.m_text, MMathList::kMaxMarkupLength);
        break;
    case VerticalListKind:
        loaded.m_verticalList = new MVerticalList();
        loaded.m_verticalList->Serialize(ar);
        break;
    case FancyTextKind:
        loaded.m_fancyText = new MFancyText(CString(), 3, 12, "Times New Roman", 0);
        loaded.m_fancyText->Serialize(ar);
        break;
    case OrderedPairKind:
        loaded.m_orderedPair = new MOrderedPair();
        loaded.m_orderedPair->Serialize(ar);
        break;
    case OrderedNTupleKind:
        loaded.m_orderedNTuple = new MOrderedNTuple();
        loaded.m_orderedNTuple->Serialize(ar);
        break;
    case EquationKind:
        loaded.m_equation = new MEquation();
        ar >> *loaded.m_equation;
        break;
    case InequalityKind:
        loaded.m_inequality = new MInequality();
        ar >> *loaded.m_inequality;
        break;
    case SolutionSetKind:
        loaded.m_solutionSet = new MSolutionSet();
        ar >> *loaded.m_solutionSet;
        break;
    case CompoundInequalityKind:
        loaded.m_compoundInequality = new MCompoundInequality();
        loaded.m_compoundInequality->Serialize(ar);
        break;
    case ApproximationKind:
        loaded.m_approximation = new MApproximation();
        ar >> *loaded.m_approximation;
        break;
    case GraphKind:
    case LineGraphKind:
    case ShapeKind: {
        // createFigure raises for an unknown or unsuitable class. The exception abandons loaded,
        // which frees what was read, and this object keeps its content.
        loaded.m_figure = createFigure(kind);
        const MMathList::SeparateTexts labels;
        loaded.m_figure->figureObject().Serialize(ar);
        break;
    }
    default:
        // Empty, or a code outside the table: carried, holding nothing.
        break;
    }
    // A version 1 record ends after the body, leaving all five attributes at a new object's
    // defaults. Version 2 adds size and colour, and version 3 adds weight, italic and underline.
    if (version >= 2) {
        ar >> loaded.m_fontSize >> loaded.m_textColor;
    }
    if (version >= 3) {
        ar >> loaded.m_fontWeight >> loaded.m_italic >> loaded.m_underline;
    }
    // Only now, with the whole record read, is the old content replaced.
    clear();
    swapContent(loaded);
}

QFont MMathObject::drawingFont() const
{
    const bool bold = isBold();
    // With default size and no bold, italic or underline, the shared math font is used as it is.
    // Otherwise a copy is adjusted, and only a non-default size overrides its pixel size.
    if (hasDefaultSize() && !bold && !m_italic && !m_underline) {
        return defaultMathFont();
    }
    QFont font = defaultMathFont();
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(m_italic != 0);
    font.setUnderline(m_underline != 0);
    if (!hasDefaultSize()) {
        // The pixel size is the stored size's magnitude capped at 144000: a stored 200000 draws at
        // 144000, and -300 draws at 300.
        font.setPixelSize(qMin(magnitude(m_fontSize), kMaxFontPixelSize));
    }
    return font;
}

MExtent MMathObject::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    MExtent result;
    if (!object()) {
        return result;
    }
    const QFont font = drawingFont();
    if (painter) {
        // The painter state is saved so that the pen change below does not leak to the caller's
        // next item; restore() at the end undoes it.
        painter->save();
        // The object's colour replaces only a black pen, or any pen for an annotation, so a caller
        // that chose another colour keeps it.
        if (painter->pen().color() == QColor(Qt::black) || isAnnotation()) {
            QPen pen = painter->pen();
            // The colour integer holds red in the low byte, green in the next and blue in the
            // third: 0x00FF00 gives pure green, and colour 0 draws black.
            pen.setColor(QColor(m_textColor & 0xFF, (m_textColor >> 8) & 0xFF,
                                (m_textColor >> 16) & 0xFF, 255));
            painter->setPen(pen);
        }
    }
    switch (m_kind) {
    case ExpressionKind:
        // Expressions are drawn with the item's font and with every parenthesis, sign, coefficient
        // and fraction option off.
        result =
            m_expression->draw(painter, position, font, false, false, false, measureOnly, false);
        break;
    case TextKind:
        result = drawTextRun(painter, font, m_text->toQString(), position, measureOnly);
        break;
    case VerticalListKind:
        result = m_verticalList->draw(painter, position, measureOnly);
        break;
    case FancyTextKind:
        result = m_fancyText->draw(painter, position, measureOnly);
        break;
    case OrderedPairKind:
        result = m_orderedPair->drawWithFont(painter, position, font, measureOnly);
        break;
    case OrderedNTupleKind:
        result = m_orderedNTuple->drawWithFont(painter, position, font, measureOnly);
        break;
    case EquationKind:
        result = m_equation->drawWithFont(painter, position, font, measureOnly);
        break;
    case InequalityKind:
        result = m_inequality->drawWithFont(painter, position, font, measureOnly);
        break;
    case SolutionSetKind:
        result = m_solutionSet->drawWithFont(painter, position, font, measureOnly);
        break;
    case CompoundInequalityKind:
        result = m_compoundInequality->drawWithFont(painter, position, font, measureOnly);
        break;
    case ApproximationKind:
        result = m_approximation->drawWithFont(painter, position, font, measureOnly);
        break;
    case GraphKind:
    case LineGraphKind:
    case ShapeKind:
        // Figures draw in their own style; the item's font is not passed to them.
        result = m_figure->drawInTextLine(painter, position, measureOnly);
        break;
    default:
        break;
    }
    if (painter) {
        painter->restore();
    }
    return result;
}

bool MMathObject::hasMarkupText(int format) const
{
    // Math that is underlined or italic, or bold in AsciiMath, has no markup. Text kinds hold no
    // math, so this test never stops them.
    if (holdsMath() &&
        ((isBold() && format == MPrintable::kAsciiMath) || m_underline || m_italic)) {
        return false;
    }
    if (!object()) {
        return false;
    }
    switch (m_kind) {
    case TextKind:
        // Plain text reports markup whatever its styling.
        return true;
    case ExpressionKind:
        return m_expression->hasMarkupText(format);
    case VerticalListKind:
        return m_verticalList->hasMarkupText(format);
    case FancyTextKind:
        return m_fancyText->hasMarkupText(format);
    case OrderedPairKind:
        return m_orderedPair->hasMarkupText(format);
    case OrderedNTupleKind:
        return m_orderedNTuple->hasMarkupText(format);
    case EquationKind:
        return m_equation->hasMarkupText(format);
    case InequalityKind:
        return m_inequality->hasMarkupText(format);
    case SolutionSetKind:
        return m_solutionSet->hasMarkupText(format);
    case CompoundInequalityKind:
        return m_compoundInequality->hasMarkupText(format);
    case ApproximationKind:
        return m_approximation->hasMarkupText(format);
    // Among figures only shapes are asked; graphs and line graphs report none.
    case ShapeKind:
        return m_figure->figurePrintable().hasMarkupText(format);
    default:
        return false;
    }
}

CString MMathObject::markupText(int format) const
{
    // Any styling (a non-default size, a weight above 400, italic, underline or a colour) gives no
    // markup at all, whatever the kind.
    const bool plain =
        hasDefaultSize() && m_fontWeight <= 400 && !m_italic && !m_underline && m_textColor == 0;
    if (!plain || !object()) {
        return CString();
    }
    const MPrintable* held = nullptr;
    switch (m_kind) {
    case ExpressionKind:
        held = m_expression;
        break;
    case VerticalListKind:
        held = m_verticalList;
        break;
    case OrderedPairKind:
        held = m_orderedPair;
        break;
    case OrderedNTupleKind:
        held = m_orderedNTuple;
        break;
    case EquationKind:
        held = m_equation;
        break;
    case InequalityKind:
        held = m_inequality;
        break;
    case SolutionSetKind:
        // Only a list of values has markup of its own.
        if (m_solutionSet->getKind() == MSolutionSet::Listed && m_solutionSet->getCount() > 0) {
            held = m_solutionSet;
        }
        break;
    case CompoundInequalityKind:
        held = m_compoundInequality;
        break;
    case ApproximationKind:
        held = m_approximation;
        break;
    default:
        break;
    }
    // Text, fancy text, figures, and held objects without markup in this format give an empty
    // string, even where hasMarkupText answered true.
    return held && held->hasMarkupText(format) ? held->markupText(format) : CString();
}

CString MMathObject::mathJaxText(int mode) const
{
    // Bold math has no form in mode 1 and is written as mode 0 when mode 2 is asked for. Italic or
    // underlined math has no form. Text kinds skip this and keep their styling through the span
    // below.
    if (holdsMath()) {
        if (isBold()) {
            if (mode == 1) {
                return CString();
            }
            if (mode == 2) {
                mode = 0;
            }
        }
        if (m_italic || m_underline) {
            return CString();
        }
    }
    CString style;
    if (!hasDefaultSize()) {
        // The stored size is divided by 20 to give points: 240 becomes font-size:12pt.
        style +=
            formatCString("font-size:%gpt;", roundToFraction(magnitude(m_fontSize) / 20.0, 10));
    }
    if (m_textColor != 0) {
        style += "color:" + colorToHtml(m_textColor) + ";";
    }
    if (isBold()) {
        style += "font-weight:bold;";
    }
    if (m_italic) {
        style += "font-style:italic;";
    }
    if (m_underline) {
        style += "text-decoration:underline;";
    }
    // The trailing semicolon is dropped: size 240 with bold gives font-size:12pt;font-weight:bold.
    if (style.endsWith(";")) {
        style = style.Left(style.GetLength() - 1);
    }

    if (!object()) {
        return "Internal error 76.";
    }
    CString inner;
    switch (m_kind) {
    case TextKind:
        inner = escapeHtmlForMathJax(*m_text);
        break;
    case ExpressionKind:
        inner = m_expression->mathJaxText(mode);
        break;
    case VerticalListKind:
        inner = m_verticalList->mathJaxText(mode);
        break;
    case FancyTextKind:
        inner = m_fancyText->mathJaxText(mode);
        break;
    case OrderedPairKind:
        inner = m_orderedPair->mathJaxText(mode);
        break;
    case OrderedNTupleKind:
        inner = m_orderedNTuple->mathJaxText(mode);
        break;
    case EquationKind:
        inner = m_equation->mathJaxText(mode);
        break;
    case InequalityKind:
        inner = m_inequality->mathJaxText(mode);
        break;
    case SolutionSetKind:
        inner = m_solutionSet->mathJaxText(mode);
        break;
    case CompoundInequalityKind:
        inner = m_compoundInequality->mathJaxText(mode);
        break;
    case ApproximationKind:
        inner = m_approximation->mathJaxText(mode);
        break;
    case ShapeKind:
        inner = m_figure->figurePrintable().mathJaxText(mode);
        break;
    default:
        // Graphs, line graphs and unknown kinds have no MathJax form and give the error text.
        return "Internal error 76.";
    }
    if (style.IsEmpty()) {
        return inner;
    }
    // Styled output is wrapped in a span carrying the inline CSS; unstyled output is the inner
    // text alone.
    return "<span style=\"" + style + "\">" + inner + "</span>";
}

QList<const MPrintable*> MMathObject::children() const
{
    QList<const MPrintable*> list;
    if (!object()) {
        return list;
    }
    switch (m_kind) {
    case ExpressionKind:
        // An expression is itself the single child; the other kinds hand over their own children
        // lists.
        list.append(m_expression);
        break;
    case VerticalListKind:
        list = m_verticalList->children();
        break;
    case OrderedPairKind:
        list = m_orderedPair->children();
        break;
    case OrderedNTupleKind:
        list = m_orderedNTuple->children();
        break;
    case EquationKind:
        list = m_equation->children();
        break;
    case InequalityKind:
        list = m_inequality->children();
        break;
    case SolutionSetKind:
        list = m_solutionSet->children();
        break;
    case CompoundInequalityKind:
        list = m_compoundInequality->children();
        break;
    case ApproximationKind:
        list = m_approximation->children();
        break;
    // Among figures only shapes expose children, through their printable side.
    case ShapeKind:
        list = m_figure->figurePrintable().children();
        break;
    default:
        break;
    }
    return list;
}

// --- ordered pairs and tuples ---
MMathObject::MMathObject(const MOrderedPair& pair)
    : m_kind(OrderedPairKind), m_orderedPair(new MOrderedPair(pair))
{
}

// Holds a deep copy of the tuple, as the pair constructor does for a pair.
MMathObject::MMathObject(const MOrderedNTuple& tuple)
    : m_kind(OrderedNTupleKind), m_orderedNTuple(new MOrderedNTuple(tuple))
{
}

MOrderedPair* MMathObject::orderedPair() const
{
    // The pair, or null when the object holds another kind; the tuple accessor below works the
    // same way.
    return m_kind == OrderedPairKind ? m_orderedPair : nullptr;
}

MOrderedNTuple* MMathObject::orderedNTuple() const
{
    return m_kind == OrderedNTupleKind ? m_orderedNTuple : nullptr;
}
// --- end ordered pairs and tuples ---

// --- relations ---
MMathObject::MMathObject(const MEquation& equation)
    : m_kind(EquationKind), m_equation(new MEquation(equation))
{
}

MMathObject::MMathObject(const MInequality& inequality)
    : m_kind(InequalityKind), m_inequality(new MInequality(inequality))
{
}

MMathObject::MMathObject(const MSolutionSet& set)
    : m_kind(SolutionSetKind), m_solutionSet(new MSolutionSet(set))
{
}

MMathObject::MMathObject(const MCompoundInequality& inequality)
    : m_kind(CompoundInequalityKind), m_compoundInequality(new MCompoundInequality(inequality))
{
}

MMathObject::MMathObject(const MApproximation& approximation)
    : m_kind(ApproximationKind), m_approximation(new MApproximation(approximation))
{
}

MEquation* MMathObject::equation() const
{
    // Each relation accessor answers null unless the kind matches, whatever pointer is held.
    return m_kind == EquationKind ? m_equation : nullptr;
}

MInequality* MMathObject::inequality() const
{
    return m_kind == InequalityKind ? m_inequality : nullptr;
}

MSolutionSet* MMathObject::solutionSet() const
{
    return m_kind == SolutionSetKind ? m_solutionSet : nullptr;
}

MCompoundInequality* MMathObject::compoundInequality() const
{
    return m_kind == CompoundInequalityKind ? m_compoundInequality : nullptr;
}

MApproximation* MMathObject::approximation() const
{
    return m_kind == ApproximationKind ? m_approximation : nullptr;
}
// --- end relations ---

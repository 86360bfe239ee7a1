#include "Common/MMathObject.h"

#include "Common/MExpression.h"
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
#include <memory>

M_IMPLEMENT_SERIAL(MMathObject, CObject, 1)

namespace {

constexpr qint32 kVersion = 3;

// |v| without overflow: the most negative int gives the largest.
int magnitude(int v)
{
    return v == INT_MIN ? INT_MAX : (v < 0 ? -v : v);
}

// Font sizes come from documents; the drawing font never exceeds the 100
// inches that a layout painter spans.
constexpr int kMaxFontPixelSize = 144000;

// The expression's own record, written on its own: what a carried simplified
// copy was stored with, to tell later whether the expression has changed.
QByteArray expressionRecord(const MExpression& expression)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    ar << expression;
    ar.Close();
    return buffer.data();
}

} // namespace

MMathObject::MMathObject() = default;

MMathObject::MMathObject(const MMathObject& other) : CObject(other), MPrintable(other)
{
    copyFrom(other);
}

MMathObject::MMathObject(const MExpression& expression, int unused)
    : m_kind(ExpressionKind), m_expression(new MExpression(expression))
{
    Q_UNUSED(unused);
}

MMathObject::MMathObject(const CString& text) : m_kind(TextKind), m_text(new CString(text)) {}

MMathObject::MMathObject(const char* text) : m_kind(TextKind), m_text(new CString(text)) {}

MMathObject::~MMathObject()
{
    clear();
}

MMathObject& MMathObject::operator=(const MMathObject& other)
{
    if (this != &other) {
        copyFrom(other);
    }
    return *this;
}

void MMathObject::clear()
{
    delete m_expression;
    m_expression = nullptr;
    delete m_text;
    m_text = nullptr;
    delete m_simplifiedCopy;
    m_simplifiedCopy = nullptr;
    m_copySource.clear();
    m_kind = Empty;
    m_fontSize = 0;
    m_textColor = 0;
    m_fontWeight = 400;
    m_italic = 0;
    m_underline = 0;
}

void MMathObject::copyFrom(const MMathObject& other)
{
    if (this == &other) {
        return;
    }
    // The copies are made before anything held here is released, so a copy
    // from an object inside this one (a subscript, say) is safe, and nothing
    // held before leaks.
    std::unique_ptr<MExpression> expression(
        other.m_expression ? new MExpression(*other.m_expression) : nullptr);
    std::unique_ptr<CString> text(other.m_text ? new CString(*other.m_text) : nullptr);
    std::unique_ptr<MExpression> simplified(
        other.m_simplifiedCopy ? new MExpression(*other.m_simplifiedCopy) : nullptr);
    const QByteArray copySource = other.m_copySource;
    const qint32 kind = other.m_kind;
    const qint32 fontSize = other.m_fontSize;
    const qint32 textColor = other.m_textColor;
    const qint32 fontWeight = other.m_fontWeight;
    const qint32 italic = other.m_italic;
    const qint32 underline = other.m_underline;
    clear();
    m_kind = kind;
    m_expression = expression.release();
    m_text = text.release();
    m_simplifiedCopy = simplified.release();
    m_copySource = copySource;
    m_fontSize = fontSize;
    m_textColor = textColor;
    m_fontWeight = fontWeight;
    m_italic = italic;
    m_underline = underline;
}

void* MMathObject::object() const
{
    switch (m_kind) {
    case ExpressionKind:
        return m_expression;
    case TextKind:
        return m_text;
    default:
        return nullptr;
    }
}

MExpression* MMathObject::expression() const
{
    return m_kind == ExpressionKind ? m_expression : nullptr;
}

const CString* MMathObject::text() const
{
    return m_kind == TextKind ? m_text : nullptr;
}

void MMathObject::setFontSize(int size)
{
    m_fontSize = magnitude(size);
}

void MMathObject::setTextColor(int colour)
{
    m_textColor = colour;
}

void MMathObject::setFontWeight(int weight)
{
    m_fontWeight = weight;
}

void MMathObject::setItalic(int italic)
{
    m_italic = italic;
}

void MMathObject::setUnderline(int underline)
{
    m_underline = underline;
}

bool MMathObject::operator==(const MMathObject& other) const
{
    if (m_kind != other.m_kind) {
        return false;
    }
    switch (m_kind) {
    case ExpressionKind: {
        if (!m_expression || !other.m_expression) {
            return false;
        }
        // Both sides are simplified on local copies. A simplified copy carried
        // in a record is not consulted (it may be stale, or come from a
        // damaged file), and nothing is kept: comparing writes to neither
        // operand, so several threads may compare the same objects.
        MExpression mine(*m_expression);
        mine.simplifyWith(600);
        MExpression theirs(*other.m_expression);
        theirs.simplifyWith(600);
        return mine.isEquivalent(theirs);
    }
    case TextKind:
        return m_text && other.m_text && *m_text == *other.m_text;
    default:
        return false;
    }
}

bool MMathObject::holdsMath() const
{
    return m_kind == ExpressionKind && m_expression;
}

bool MMathObject::hasMarkupForm() const
{
    return (m_kind == ExpressionKind && m_expression) || (m_kind == TextKind && m_text);
}

bool MMathObject::isIllegal() const
{
    return m_kind == ExpressionKind && m_expression && !m_expression->isWellFormed();
}

bool MMathObject::containsNodeType(int nodeType) const
{
    return m_kind == ExpressionKind && m_expression && m_expression->containsType(nodeType);
}

bool MMathObject::containsGraphic() const
{
    return false;
}

bool MMathObject::maxValue(double& out) const
{
    return m_kind == ExpressionKind && m_expression && m_expression->largestNumber(out);
}

int MMathObject::fingerprint() const
{
    if (m_kind == ExpressionKind && m_expression) {
        return static_cast<int>(m_expression->hash());
    }
    if (m_kind == TextKind && m_text) {
        return hashText(*m_text);
    }
    return 99;
}

bool MMathObject::textEquals(const CString& text, bool caseSensitive) const
{
    if (m_kind != TextKind || !m_text) {
        return false;
    }
    return caseSensitive ? *m_text == text : m_text->CompareNoCase(text) == 0;
}

CString MMathObject::plainText() const
{
    if (m_kind == ExpressionKind && m_expression) {
        return m_expression->plainText();
    }
    if (m_kind == TextKind && m_text) {
        return *m_text;
    }
    return "ILLEGAL MMATHOBJECT (55.3)";
}

CString MMathObject::toMarkup() const
{
    if (m_kind == ExpressionKind && m_expression) {
        return m_expression->editableText(true);
    }
    if (m_kind == TextKind && m_text) {
        CString markup(*m_text);
        markup.Replace("[", "\\[");
        return markup;
    }
    return "Internal error 76.";
}

void MMathObject::invalidateLayout()
{
    if (m_kind == ExpressionKind && m_expression) {
        m_expression->invalidateLayout();
    }
}

void MMathObject::setAnswerMode()
{
    // Expressions and plain texts keep their colours; the pen of the answer
    // key colours them.
}

void MMathObject::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_kind;
        if (m_kind == ExpressionKind && m_expression) {
            ar << *m_expression;
            // A carried simplified copy is written only while the expression
            // is still the one it came with. Storing changes nothing here, so
            // the same object may be stored on several threads at once.
            const bool copyHolds =
                m_simplifiedCopy && expressionRecord(*m_expression) == m_copySource;
            ar << qint32(copyHolds ? 1 : 0);
            if (copyHolds) {
                ar << *m_simplifiedCopy;
            }
        } else if (m_kind == TextKind && m_text) {
            ar << *m_text;
        }
        ar << m_fontSize << m_textColor << m_fontWeight << m_italic << m_underline;
        return;
    }

    qint32 version = 0;
    ar >> version;
    if (version > kVersion) {
        throwLoadingFutureVersion();
    }
    // Everything is read into locals first: a damaged record leaves this
    // object as it was.
    qint32 kind = Empty;
    ar >> kind;
    std::unique_ptr<MExpression> expression;
    std::unique_ptr<MExpression> simplified;
    std::unique_ptr<CString> text;
    switch (kind) {
    case ExpressionKind: {
        expression = std::make_unique<MExpression>();
        ar >> *expression;
        qint32 hasCopy = 0;
        ar >> hasCopy;
        if (hasCopy != 0) {
            simplified = std::make_unique<MExpression>();
            ar >> *simplified;
        }
        break;
    }
    case TextKind:
        text = std::make_unique<CString>();
        ar >> *text;
        break;
    case EquationKind:
    case InequalityKind:
    case SolutionSetKind:
    case GraphKind:
    case LineGraphKind:
    case CompoundInequalityKind:
    case OrderedPairKind:
    case VerticalListKind:
    case FancyTextKind:
    case ShapeKind:
    case OrderedNTupleKind:
    case ApproximationKind:
        // The classes of these kinds are not part of this build, so their
        // records cannot be read.
        MArchiveUnknownClass().raise();
        break;
    default:
        // Empty, or a code outside the table: carried, holding nothing.
        break;
    }
    qint32 fontSize = 0;
    qint32 textColor = 0;
    qint32 fontWeight = 400;
    qint32 italic = 0;
    qint32 underline = 0;
    if (version >= 2) {
        ar >> fontSize >> textColor;
    }
    if (version >= 3) {
        ar >> fontWeight >> italic >> underline;
    }

    clear();
    m_kind = kind;
    if (simplified) {
        m_copySource = expressionRecord(*expression);
    }
    m_expression = expression.release();
    m_simplifiedCopy = simplified.release();
    m_text = text.release();
    m_fontSize = fontSize;
    m_textColor = textColor;
    m_fontWeight = fontWeight;
    m_italic = italic;
    m_underline = underline;
}

MExtent MMathObject::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    MExtent result;
    const bool bold = isBold();
    const bool plainFont = hasDefaultSize() && !bold && !m_italic && !m_underline;
    QFont font = defaultMathFont();
    if (!plainFont) {
        font.setWeight(bold ? QFont::Bold : QFont::Normal);
        font.setItalic(m_italic != 0);
        font.setUnderline(m_underline != 0);
        if (!hasDefaultSize()) {
            font.setPixelSize(qMin(magnitude(m_fontSize), kMaxFontPixelSize));
        }
    }
    if (painter) {
        painter->save();
        if (painter->pen().color() == QColor(Qt::black)) {
            QPen pen = painter->pen();
            pen.setColor(QColor(m_textColor & 0xFF, (m_textColor >> 8) & 0xFF,
                                (m_textColor >> 16) & 0xFF, 255));
            painter->setPen(pen);
        }
    }
    if (m_kind == ExpressionKind && m_expression) {
        result =
            m_expression->draw(painter, position, font, false, false, false, measureOnly, false);
    } else if (m_kind == TextKind && m_text) {
        result = drawTextRun(painter, font, m_text->toQString(), position, measureOnly);
    }
    if (painter) {
        painter->restore();
    }
    return result;
}

bool MMathObject::hasMarkupText(int format) const
{
    if (holdsMath() &&
        ((isBold() && format == MPrintable::kAsciiMath) || m_underline || m_italic)) {
        return false;
    }
    if (m_kind == TextKind) {
        return true;
    }
    if (m_kind == ExpressionKind && m_expression) {
        return m_expression->hasMarkupText(format);
    }
    return false;
}

CString MMathObject::markupText(int format) const
{
    const bool plain =
        hasDefaultSize() && m_fontWeight <= 400 && !m_italic && !m_underline && m_textColor == 0;
    if (!plain) {
        return CString();
    }
    if (m_kind == ExpressionKind && m_expression && m_expression->hasMarkupText(format)) {
        return m_expression->markupText(format);
    }
    return CString();
}

CString MMathObject::mathJaxText(int mode) const
{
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
    if (style.endsWith(";")) {
        style = style.Left(style.GetLength() - 1);
    }

    CString inner;
    if (m_kind == TextKind && m_text) {
        inner = escapeHtmlForMathJax(*m_text);
    } else if (m_kind == ExpressionKind && m_expression) {
        inner = m_expression->mathJaxText(mode);
    } else {
        return "Internal error 76.";
    }
    if (style.IsEmpty()) {
        return inner;
    }
    return "<span style=\"" + style + "\">" + inner + "</span>";
}

QList<const MPrintable*> MMathObject::children() const
{
    QList<const MPrintable*> list;
    if (m_kind == ExpressionKind && m_expression) {
        list.append(m_expression);
    }
    return list;
}

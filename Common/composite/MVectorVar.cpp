/*
 * Stores, compares, archives and draws a vector variable that is either an unnamed MVariableFactor
 * (symbol, exponent, optional subscript) or a name of several characters; wherever isNamed is
 * checked, the name wins. Text comes in through setFromText and goes out as plain, editable or
 * LaTeX/AsciiMath markup. drawWithFont reads the bold-or-arrow preference from MNotationSettings
 * on every call. It lays out leading space, glyphs, an optional arrow, trailing space and a
 * resized subscript, in that order, and sums their extents. It moves the pen only when it is
 * really drawing.
 */
#include "Common/composite/MVectorVar.h"

#include "Common/MMathObject.h"
#include "Common/MNotationSettings.h"
#include "Common/RecordSchema.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MTerm.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/Arrowhead.h"
#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Saturating.h"
#include "util/core/Scanning.h"
#include "util/core/TextRun.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>
#include <cstdlib>

M_IMPLEMENT_SERIAL(MVectorVar, CObject, 1)

namespace {

bool isSpecialSymbol(char symbol)
{
    // Codes 1 to 30 are drawn from the symbol fonts rather than as letters, and in bold style
    // LaTeX writes them with \boldsymbol.
    return symbol >= 1 && symbol <= 30;
}

// The bounding rectangle of a text as it is drawn in the font: one
// character's own, or the whole run's with top and bottom the extremes over
// its characters.
QRect glyphRunBounds(const QFont& font, const QString& given)
{
    const QFontMetrics metrics(drawingFont(font));
    const QString text = drawingText(font, given);
    if (text.size() == 1) {
        return metrics.boundingRect(text.at(0));
    }
    QRect whole = metrics.boundingRect(text);
    // For a run, left and right come from the whole string, but top and bottom are the extremes
    // over each character's own rectangle, so the arrow clears the tallest glyph.
    int top = 0;
    int bottom = 0;
    bool first = true;
    for (const QChar c : text) {
        const QRect r = metrics.boundingRect(c);
        if (first || r.top() < top) {
            top = r.top();
        }
        if (first || r.bottom() > bottom) {
            bottom = r.bottom();
        }
        first = false;
    }
    whole.setTop(top);
    whole.setBottom(bottom);
    return whole;
}

// The arrow over a vector's glyphs, drawn exactly as a figure draws a
// line-segment figure from (0, sp) to (length, sp) about the origin (x, y):
// its line of the default element width with a square cap and a round join,
// pulled back for an arrowhead of size 0.4 at its second end, all in the
// painter's pen colour, opaque.
void drawArrowOver(QPainter* painter, int x, int y, int length, int sp)
{
    if (painter == nullptr || !painter->isActive()) {
        return;
    }
    // A figure element's default width, before the line-thickness factor.
    constexpr int kLineWidth = 10;
    QColor colour = painter->pen().color();
    colour.setAlpha(255);
    const double scaled = kLineWidth * MNotationSettings::lineThickness();
    const int penWidth = static_cast<int>(scaled);
    const QPointF along(1.0, 0.0);
    // arrowAtLineEnd shortens the shaft so that its end (arrow.end) meets the head while the tip
    // stays at the full length. These points are relative to the origin, so x and y are added
    // afterwards with saturating sums.
    const ArrowEnd arrow = arrowAtLineEnd(QPointF(length, sp), along, kLineWidth, true);

    // The caller's pen is put back after the shaft; the head is drawn between save and restore
    // because it also sets a brush.
    const QPen saved = painter->pen();
    painter->setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter->drawLine(QPoint(x, saturatingAdd(sp, y)),
                      QPoint(saturatingAdd(static_cast<int>(arrow.end.x()), x),
                             saturatingAdd(static_cast<int>(arrow.end.y()), y)));
    painter->setPen(saved);

    const std::array<QPointF, 6> outline = arrowheadOutline(arrow.tip, along, 0.4);
    QPointF head[6];
    for (int i = 0; i < 6; ++i) {
        head[i] = QPointF(outline[i].x() + x, outline[i].y() + y);
    }
    painter->save();
    painter->setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(QBrush(colour, Qt::SolidPattern));
    painter->drawPolygon(head, 6, Qt::OddEvenFill);
    painter->restore();
}

// "vec v", "bb 2": a blank keeps the command's name apart from a letter, so
// that the text reads the same to a person and to any AsciiMath reader.
CString asciiCommandOperand(const CString& command, const CString& operand)
{
    if (!operand.IsEmpty() && isAsciiLetter(operand[0])) {
        return command + " " + operand;
    }
    // Without a leading letter, joinMathText decides how the command and the operand meet.
    return joinMathText(MPrintable::kAsciiMath, command, operand);
}

} // namespace

MVectorVar::MVectorVar() : factor('0', 1) {}

MVectorVar::MVectorVar(int letter, MMathObject* subscript)
    : factor(static_cast<char>(letter), 1, subscript)
{
}

MVectorVar::MVectorVar(const CString& text) : MVectorVar()
{
    setFromText(text);
}

MVectorVar::MVectorVar(const MVectorVar& other)
    : CObject(other), MPrintable(other), factor(other.factor), name(other.name)
{
}

MVectorVar& MVectorVar::operator=(const MVectorVar& other)
{
    // The guard skips self-assignment; only the factor and the name are copied.
    if (this != &other) {
        factor = other.factor;
        name = other.name;
    }
    return *this;
}

MVectorVar::~MVectorVar() = default;

bool MVectorVar::operator==(const MVectorVar& other) const
{
    // A named vector keeps whatever factor it had before it was named, so
    // names are compared by themselves: vector(AB) is not vector(CD).
    if (isNamed() || other.isNamed()) {
        return name == other.name;
    }
    return MVariableFactor::sameSymbol(factor, other.factor);
}

bool MVectorVar::setFromText(const CString& text)
{
    const int n = text.GetLength();
    if (n == 1 && isAsciiLetter(text[0])) {
        factor = MVariableFactor(text[0], 1);
        name = CString();
        return true;
    }
    MTerm term;
    if (n > 0 && term.parse(text.constData()) && term.coefficient().isInteger(1) &&
        term.variableCount(false, false) == 1 && term.variables().count() == 1 &&
        term.variables().at(0).exponent() == 1) {
        factor = term.variables().at(0);
        name = CString();
        return true;
    }
    // The factor is left as it was; equality, hashing and output then use only the name.
    if (n >= 2 && isAsciiLetter(text[0])) {
        name = text;
        return true;
    }
    return false;
}

CString MVectorVar::plainText() const
{
    return isNamed() ? name : factor.nameText();
}

CString MVectorVar::editableText() const
{
    const CString inner = isNamed() ? name : MTerm(factor).plainText();
    return "vector(" + inner + ")";
}

bool MVectorVar::hasSubscript() const
{
    return !isNamed() && factor.hasSubscript();
}

bool MVectorVar::isWellFormed() const
{
    // Through the signed-char cast, codes of 128 and above come out negative, so they fail here
    // along with 0.
    return isNamed() || (static_cast<signed char>(factor.symbol()) > 0 && factor.exponent() == 1);
}

bool MVectorVar::isFlat() const
{
    // The arrow style, a name (which always takes the arrow) and an exponent other than 1 each
    // rule out a flat form.
    if (MNotationSettings::vectorArrowStyle() || isNamed() || factor.exponent() != 1) {
        return false;
    }
    const MMathObject* sub = factor.subscript();
    if (sub == nullptr) {
        return true;
    }
    // An expression subscript answers for itself; a text subscript is flat unless it contains any
    // character listed in kTall.
    if (const MExpression* e = sub->expression()) {
        return e->isFlat();
    }
    if (const CString* t = sub->text()) {
        static const char kTall[] = "gjpqyQ()/\\|#";
        for (const char* c = kTall; *c != '\0'; ++c) {
            if (t->Find(*c) >= 0) {
                return false;
            }
        }
    }
    return true;
}

bool MVectorVar::containsType(int nodeType) const
{
    return factor.subscriptContainsNodeType(nodeType);
}

bool MVectorVar::largestNumber(double& out) const
{
    if (!factor.hasSubscript()) {
        out = 0.0;
        return true;
    }
    return factor.subscript()->maxValue(out);
}

int MVectorVar::hash() const
{
    if (isNamed()) {
        return int(quint32(hashText(name)) * 1001u);
    }
    // The arithmetic is unsigned, so the multiply and subtract wrap. Symbol 'v' (118) without a
    // subscript hashes to 118 * 100013 = 11801534.
    quint32 h = quint32(static_cast<unsigned char>(factor.symbol())) * 100013u;
    if (factor.hasSubscript()) {
        h -= 9u * quint32(factor.subscript()->fingerprint());
    }
    return int(h);
}

void MVectorVar::invalidateLayout()
{
    if (factor.hasSubscript()) {
        factor.subscript()->invalidateLayout();
    }
}

void MVectorVar::Serialize(CArchive& ar)
{
    // Storing writes schema 1, then the factor inside a depth guard, then the name.
    if (ar.IsStoring()) {
        ar << qint32(1);
        {
            const MArchiveDepthGuard guard(ar);
            ar << factor;
        }
        ar << name;
        return;
    }
    readRecordSchema(ar, 1);
    // Loading reads into temporaries and assigns only after every read, so if a read throws, this
    // object stays as it was.
    MVariableFactor newFactor;
    CString newName;
    {
        MArchiveDepthGuard guard;
        ar >> newFactor;
    }
    ar >> newName;
    factor = std::move(newFactor);
    name = newName;
}

bool MVectorVar::hasMarkupText(int format) const
{
    // An unnamed vector always has markup; a name has it only when isUngroupedText accepts it for
    // the format.
    return !isNamed() || isUngroupedText(format, name);
}

CString MVectorVar::markupText(int format) const
{
    const bool arrow = MNotationSettings::vectorArrowStyle();
    if (format == MPrintable::kLatex) {
        if (isNamed()) {
            // In LaTeX a two-character name such as AB takes \vec, and a longer one takes
            // \overrightarrow.
            return name.GetLength() == 2 ? "\\vec{" + name + "}" : "\\overrightarrow{" + name + "}";
        }
        const CString s = factor.markupText(format);
        if (arrow) {
            // In arrow style a one-character factor is joined to \vec by joinMathText, and a
            // longer one is braced.
            return s.GetLength() == 1 ? joinMathText(format, "\\vec", s) : "\\vec{" + s + "}";
        }
        if (isSpecialSymbol(factor.symbol())) {
            return "\\boldsymbol{" + s + "}";
        }
        return joinMathText(format, "{\\bf", s + "}");
    }
    // For other formats the command is vec for names and in arrow style, bb otherwise. An atom
    // follows the command directly; anything else goes in parentheses.
    const CString s = isNamed() ? name : factor.markupText(format);
    const CString command = isNamed() || arrow ? "vec" : "bb";
    return isAsciiMathAtom(s, false, false) ? asciiCommandOperand(command, s)
                                            : command + "(" + s + ")";
}

MExtent MVectorVar::drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                                 bool measureOnly) const
{
    const bool preferArrow = MNotationSettings::vectorArrowStyle();
    const bool arrow = preferArrow || isNamed();
    const char symbol = factor.symbol();

    // 1. Fonts.
    const QFont symbols = symbolFont(font, false);
    QFont letters = font;
    QFont specials = symbols;
    // Arrow style uses italic letters; bold style sets weight 75 on both the letter font and the
    // special-symbol font.
    if (arrow) {
        letters = italicFont(font);
    } else {
        letters.setWeight(75);
        specials.setWeight(75);
    }
    // 2, 3. The leading space, chosen by the preference and the symbol.
    const int sp = spaceWidth(painter, letters);
    int leading = 0;
    if (preferArrow) {
        leading = italicLeadingSpace(sp, symbol);
    } else if (symbol == 'j') {
        leading = sp / 5;
    }
    // When only measuring, the pen stays put and the widths still accumulate in result.
    auto advance = [&](int dx) {
        if (!measureOnly) {
            position.x = saturatingAdd(position.x, dx);
        }
    };
    advance(leading);
    MExtent result(leading, 0, 0);

    // 4, 5. The text.
    QString text;
    QFont textFont = letters;
    if (isNamed()) {
        text = name.toQString();
    } else {
        text = factor.glyph();
        if (isSpecialSymbol(symbol)) {
            textFont = specials;
            // With the arrow, symbols 2 and 22 switch to symbolFont with its second argument true.
            if (arrow && (symbol == 2 || symbol == 22)) {
                textFont = symbolFont(font, true);
            }
        }
    }
    MExtent glyphs;
    // Symbol 29 is drawn as symbolGlyph(75), shifted in y by 21/100 of its measured ascent, and
    // then y is restored. An ascent of 40 gives a shift of 8.
    if (!isNamed() && symbol == 29) {
        textFont = specials;
        text = symbolGlyph(75);
        const MExtent probe = drawTextRun(painter, textFont, text, position, true);
        const int raise = probe.ascent() * 21 / 100;
        position.y = saturatingAdd(position.y, raise);
        glyphs = drawTextRun(painter, textFont, text, position, measureOnly);
        position.y = saturatingSub(position.y, raise);
    } else {
        glyphs = drawTextRun(painter, textFont, text, position, measureOnly);
    }

    // 6. The arrow, one space above the glyphs and 7/12 of a space longer.
    int minimumWidth = 0;
    if (arrow) {
        const QRect r = glyphRunBounds(textFont, text);
        // minimumWidth makes the advance cover the whole arrow: the glyph run's right edge, plus
        // 7/12 of a space, plus the leading space. With sp 12, right edge 20 and no leading, it is
        // 27.
        minimumWidth = saturatingAdd(saturatingAdd(r.right(), 7 * sp / 12), leading);
        if (!measureOnly) {
            // By now the pen has passed the glyphs, so x0 steps back by their width to reach the
            // run's left edge.
            const int x0 = saturatingSub(saturatingAdd(position.x, r.left()), glyphs.width());
            const int length = saturatingAdd(r.right() - r.left() + 1, 7 * sp / 12);
            const int y0 = saturatingAdd(position.y, std::abs(r.top()));
            drawArrowOver(painter, x0, y0, length, sp);
        }
    }

    // 7. The height of "+" in the symbol font.
    CPoint probe = position;
    const MExtent plus = drawTextRun(painter, symbols, QStringLiteral("+"), probe, true);
    glyphs.setDescent(plus.descent());
    glyphs.setHeight(plus.height());
    result += glyphs;

    // 8. The trailing space.
    int trailing = 0;
    if (preferArrow) {
        trailing = italicTrailingSpace(sp, symbol);
    } else if (symbol == 14 || symbol == 'K' || symbol == 'R' || symbol == 'k') {
        trailing = sp / 10;
    } else if (symbol == 'f') {
        trailing = 2 * sp / 5;
    }
    advance(trailing);
    result.setWidth(saturatingAdd(result.width(), trailing));

    // 9. The subscript.
    if (hasSubscript()) {
        const QFont small = smallerFont(symbols);
        const int ss = spaceWidth(painter, small);
        // A resized copy, so that drawing leaves the stored subscript as it is.
        MMathObject sized(*factor.subscript());
        sized.setFontSize(superscriptFontSize(font));
        const MExtent u = MMathList::measure(sized, painter);
        // When measuring, the pen has not moved, so the subscript's point is placed after the
        // width so far. Its y shifts by the small space minus the subscript's ascent, and its
        // height beyond that space is added to the extent.
        CPoint point =
            measureOnly ? CPoint(saturatingAdd(position.x, result.width()), position.y) : position;
        point.y = saturatingAdd(point.y, saturatingSub(ss, u.ascent()));
        if (!measureOnly) {
            sized.draw(painter, point, false);
        }
        result += MExtent(0, 0, saturatingSub(u.height(), ss));
        result.setWidth(saturatingAdd(result.width(), u.width()));
        advance(u.width());
    }

    // 10. Room for the whole arrow.
    if (arrow && result.width() < minimumWidth) {
        // A short vector with no subscript is padded out so that the arrow fits inside its width.
        advance(minimumWidth - result.width());
        result.setWidth(minimumWidth);
    }
    return result;
}

MExtent MVectorVar::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    // Without a font of its own, the vector draws in the default math font.
    return drawWithFont(painter, position, defaultMathFont(), measureOnly);
}

QList<const MPrintable*> MVectorVar::children() const
{
    // Only a subscript has children; without one the list is empty.
    if (!factor.hasSubscript()) {
        return {};
    }
    return factor.subscript()->children();
}

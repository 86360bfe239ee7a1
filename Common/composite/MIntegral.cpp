// Integral notation: construction, texts, comparison, drawing and archive.

#include "Common/composite/MIntegral.h"

#include "Common/MMathObject.h"
#include "Common/RecordSchema.h"
#include "Common/composite/NotationArguments.h"
#include "Common/containers/MFancyText.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MVariableFactor.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Scanning.h"
#include "util/core/StretchedBrackets.h"
#include "util/core/TextRun.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>

// Holds an integral as four separately owned parts: an integrand expression, a variable
// expression, and optional lower and upper bound lists. Constructors build it from expressions or
// from an English command, and take the variable from the integrand when none is given. clear,
// copyPartsFrom and adoptParts keep every non-null pointer uniquely owned. The texts, comparisons
// and drawing first require the integrand and variable to be present, and fall back to error text
// or false otherwise. Serialize writes the four parts in a fixed order, each behind a presence
// flag, and reads them back the same way.
M_IMPLEMENT_SERIAL(MIntegral, CObject, 1)

namespace {

constexpr qint32 kIntegralSchema = 1;
constexpr int kTidyMode = 605;
constexpr int kRed = 255;
constexpr int kIntegralGlyph = 79;

// Returns a new heap list that the caller owns. The constructors store it as a bound, and clear
// deletes it.
MMathList* singleItemList(const MExpression& e)
{
    return new MMathList(MMathObject(e));
}

// The variable may be left out of the texts: the integrand has exactly one
// variable and it is the integral's.
bool variableImplied(const MExpression& integrand, const MExpression& variable)
{
    // Filled by the integrand's own lookup; when that lookup fails the variable is not implied and
    // the texts spell it out. The symbol found is made into a first-power term so that it can be
    // compared with the stored variable expression.
    MVariableFactor only;
    if (!integrand.zivodiVariableFactor(only, false, false, false)) {
        return false;
    }
    return MExpression(MTerm(only.symbol(), 1)).isEquivalent(variable);
}

struct GlyphOvershoot
{
    int above = 0;
    int below = 0;
};

// How far the glyph's ink reaches above and below its text box once the box
// is stretched to the height.
GlyphOvershoot glyphOvershoot(const QFont& font, const QString& glyph, int height)
{
    // Both reaches stay zero when the box or the target height is empty, which also keeps the
    // scale below from dividing by zero.
    GlyphOvershoot over;
    CPoint origin(0, 0);
    const int boxHeight = drawTextRun(nullptr, font, glyph, origin, true).height();
    if (boxHeight <= 0 || height <= 0) {
        return over;
    }
    const QFontMetricsF metrics(drawingFont(font));
    const QRectF ink = metrics.boundingRect(drawingText(font, glyph));
    // The glyph is set with its box top at the font's ascent above its
    // baseline; y grows downward in the metrics.
    const double above = -(metrics.ascent() + ink.top());
    const double below = ink.bottom() - (boxHeight - metrics.ascent());
    // The overshoot is measured at the font's own size and scaled like the box. A box 20 high
    // stretched to 60 gives a scale of 3, so an ink reach of 1.4 above becomes ceil(4.2) = 5. A
    // negative reach, meaning ink inside the box, clamps to 0.
    const double scale = double(height) / boxHeight;
    over.above = std::max(0, int(std::ceil(above * scale)));
    over.below = std::max(0, int(std::ceil(below * scale)));
    return over;
}

// Two missing bounds are equal; one missing bound is not. When both lists hold a single expression
// they are compared with isIdentical, as operator== compares the integrand; otherwise the lists'
// own equality decides.
bool listsEqualForIdentity(const MMathList* a, const MMathList* b)
{
    if (!a || !b) {
        return !a && !b;
    }
    const MExpression* ea = a->getExpression();
    const MExpression* eb = b->getExpression();
    if (ea && eb) {
        return ea->isIdentical(*eb);
    }
    return *a == *b;
}

// Follows the same null rule as above but always uses the lists' own equality; isEquivalent uses
// it for the bounds.
bool listsEqual(const MMathList* a, const MMathList* b)
{
    if (!a || !b) {
        return !a && !b;
    }
    return *a == *b;
}

} // namespace

MIntegral::MIntegral() = default;

// Each bound is wrapped as a one-item list, so an integral built here always has both bounds.
MIntegral::MIntegral(const MExpression& integrand, const MExpression& variable,
                     const MExpression& lower, const MExpression& upper)
    : m_integrand(new MExpression(integrand)), m_variable(new MExpression(variable)),
      m_lower(singleItemList(lower)), m_upper(singleItemList(upper))
{
}

// Builds an indefinite integral: it has no bounds, and the variable is taken from the integrand.
MIntegral::MIntegral(const MExpression& integrand) : m_integrand(new MExpression(integrand))
{
    deriveVariable();
}

MIntegral::MIntegral(const MExpression& integrand, const MExpression& lower,
                     const MExpression& upper)
    : m_integrand(new MExpression(integrand)), m_lower(singleItemList(lower)),
      m_upper(singleItemList(upper))
{
    deriveVariable();
}

// The bases are built fresh and every present part is deep-copied, so the two integrals never
// share a pointer.
MIntegral::MIntegral(const MIntegral& other) : CObject(), MPrintable()
{
    copyPartsFrom(other);
}

MIntegral::MIntegral(const char* text)
{
    // A null or unrecognised text leaves all four parts null, so the object is invalid rather than
    // failing loudly.
    if (!text) {
        return;
    }
    CString work = withoutEnclosingBrackets(text);
    work.Trim(' ');
    // Collapses runs of spaces one pass at a time until none remain: three spaces become two, then
    // one, so keyword searches only ever see single spaces.
    while (work.Find("  ") >= 0) {
        work.Replace("  ", " ");
    }
    // Both command words are matched case-insensitively, as in the header's example text.
    if (!startsWithNoCase(work, "integrate") && !startsWithNoCase(work, "integral")) {
        return;
    }
    CString of;
    CString respect;
    CString from;
    CString to;
    // These three arguments are read before the masking below, which would otherwise hide respect
    // to from its own search.
    const bool hasOf = keywordArgument(work, "of", of);
    const bool hasRespect = keywordArgument(work, "respect to", respect);
    const bool hasFrom = keywordArgument(work, "from", from);
    // The "to" of "respect to" must not be found again.
    for (int at = 0;;) {
        CString lower(work);
        lower.MakeLower();
        at = lower.Find("respect to", at);
        if (at < 0) {
            break;
        }
        // The mask has the same ten characters as the phrase. The found offset and everything
        // after it therefore stay in place, and the search can resume at at + 10.
        work = work.Left(at) + "####### ##" + work.Mid(at + 10);
        at += 10;
    }
    const bool hasTo = keywordArgument(work, "to", to);
    // Without an of argument there is no integrand. The variable and bound arguments read above
    // are dropped and the object stays invalid.
    if (!hasOf) {
        return;
    }
    m_integrand = new MExpression(of.constData());
    m_integrand->simplifyWith(kTidyMode);
    if (hasRespect) {
        m_variable = new MExpression(respect.constData());
        m_variable->simplifyWith(kTidyMode);
    } else {
        // With no respect to argument, the variable is derived from the integrand just parsed.
        deriveVariable();
    }
    if (hasFrom) {
        m_lower = boundFromText(from);
    }
    if (hasTo) {
        m_upper = boundFromText(to);
    }
}

MIntegral::~MIntegral()
{
    clear();
}

// The self check matters because clear deletes the very parts that copyPartsFrom would then read.
MIntegral& MIntegral::operator=(const MIntegral& other)
{
    if (this != &other) {
        clear();
        copyPartsFrom(other);
    }
    return *this;
}

// Assumes all four pointers are null on entry, as in a fresh or just-cleared object. Parts that
// are absent in other stay null here.
void MIntegral::copyPartsFrom(const MIntegral& other)
{
    if (other.m_integrand) {
        m_integrand = new MExpression(*other.m_integrand);
    }
    if (other.m_variable) {
        m_variable = new MExpression(*other.m_variable);
    }
    if (other.m_lower) {
        m_lower = new MMathList(*other.m_lower);
    }
    if (other.m_upper) {
        m_upper = new MMathList(*other.m_upper);
    }
}

// Every pointer is nulled after deleting, so a later clear, such as the destructor's, deletes
// nothing twice.
void MIntegral::clear()
{
    delete m_integrand;
    delete m_variable;
    delete m_lower;
    delete m_upper;
    m_integrand = nullptr;
    m_variable = nullptr;
    m_lower = nullptr;
    m_upper = nullptr;
}

void MIntegral::adoptParts(MExpression* integrand, MExpression* variable)
{
    // Passing the pointer already held keeps it rather than deleting it and then storing a
    // dangling pointer. A null argument deletes the current part and leaves that part absent.
    if (integrand != m_integrand) {
        delete m_integrand;
        m_integrand = integrand;
    }
    if (variable != m_variable) {
        delete m_variable;
        m_variable = variable;
    }
}

void MIntegral::setParts(const MExpression& integrand, const MExpression& variable)
{
    // Both copies are made before anything is stored, and each is held in a unique_ptr. If the
    // second copy throws, the first is freed and the integral is left unchanged.
    auto i = std::make_unique<MExpression>(integrand);
    auto v = std::make_unique<MExpression>(variable);
    adoptParts(i.release(), v.release());
}

void MIntegral::deriveVariable()
{
    // Without an integrand there is nothing to derive from, and the current variable is kept.
    if (!m_integrand) {
        return;
    }
    MExpression variable = m_integrand->variableAsExpression();
    // When the integrand's variable comes back as the integer 0, x is used instead.
    if (variable.equalsInteger(0)) {
        variable = MExpression(MTerm('x', 1));
    }
    delete m_variable;
    m_variable = new MExpression(variable);
}

// Bounds do not count toward validity: an integral with no bounds is a valid indefinite integral.
// Every method that dereferences the integrand or the variable checks this first.
bool MIntegral::isValid() const
{
    return m_integrand && m_variable;
}

bool MIntegral::isWellFormed() const
{
    // Beyond validity, both parts must be well formed and neither present bound may hold an
    // illegal item. A missing bound passes.
    return isValid() && m_integrand->isWellFormed() && m_variable->isWellFormed() &&
           !(m_lower && m_lower->hasIllegalItem()) && !(m_upper && m_upper->hasIllegalItem());
}

bool MIntegral::containsType(int nodeType) const
{
    return (m_integrand && m_integrand->containsType(nodeType)) ||
           (m_variable && m_variable->containsType(nodeType)) ||
           (m_lower && m_lower->containsNodeType(nodeType)) ||
           (m_upper && m_upper->containsNodeType(nodeType));
}

void MIntegral::invalidateLayout()
{
    if (m_integrand) {
        m_integrand->invalidateLayout();
    }
    if (m_variable) {
        m_variable->invalidateLayout();
    }
    if (m_lower) {
        m_lower->invalidateLayout(true);
    }
    if (m_upper) {
        m_upper->invalidateLayout(true);
    }
}

// If any part fails to report its largest value, the whole call fails and leaves out untouched.
// The variable is never consulted. For an integrand largest of 3 and bounds of 0 and 5, out
// becomes 5.
bool MIntegral::largestNumber(double& out) const
{
    bool any = false;
    double largest = 0.0;
    double value = 0.0;
    const auto take = [&](double v) {
        if (!any || v > largest) {
            largest = v;
        }
        any = true;
    };
    if (m_integrand) {
        if (!m_integrand->largestNumber(value)) {
            return false;
        }
        take(value);
    }
    for (const MMathList* bound : {m_lower, m_upper}) {
        if (bound) {
            if (!bound->maxValue(value)) {
                return false;
            }
            take(value);
        }
    }
    // With no integrand and no bounds nothing was taken, so out stays untouched and the result is
    // false.
    if (any) {
        out = largest;
    }
    return any;
}

bool MIntegral::absorbLeadingMinusOne()
{
    bool changed = false;
    for (MExpression* part : {m_integrand, m_variable}) {
        if (part) {
            // The call comes first in the or, so it still runs on every part after an earlier part
            // has already set changed.
            changed = part->absorbLeadingMinusOne() || changed;
        }
    }
    for (MMathList* bound : {m_lower, m_upper}) {
        MExpression* e = bound ? bound->getExpression() : nullptr;
        if (e && e->absorbLeadingMinusOne()) {
            // The bound's expression changed underneath the list, so the list's cached layout is
            // dropped.
            bound->invalidateLayout(true);
            changed = true;
        }
    }
    return changed;
}

int MIntegral::fingerprint() const
{
    const quint32 a = m_integrand ? m_integrand->hash() : 0u;
    const quint32 b = m_variable ? m_variable->hash() : 0u;
    const quint32 c = m_lower ? quint32(m_lower->fingerprint()) : 0u;
    const quint32 d = m_upper ? quint32(m_upper->fingerprint()) : 0u;
    // The parts are combined with unsigned wrap-around. Integrand hash 1, variable 2, lower 3 and
    // upper 4 give 4 + 30 + 200 + 10000 = 10234. A missing part adds 0.
    return int(d + 10u * c + 100u * b + 10000u * a);
}

bool MIntegral::operator==(const MIntegral& other) const
{
    // An invalid integral compares unequal to everything, including itself. This is the strict
    // comparison: the parts must be identical, not merely equivalent.
    if (!isValid() || !other.isValid() || !m_integrand->isIdentical(*other.m_integrand) ||
        !m_variable->isIdentical(*other.m_variable)) {
        return false;
    }
    return listsEqualForIdentity(m_lower, other.m_lower) &&
           listsEqualForIdentity(m_upper, other.m_upper);
}

bool MIntegral::isEquivalent(const MIntegral& other) const
{
    if (!isValid() || !other.isValid() || !m_integrand->isEquivalent(*other.m_integrand) ||
        !m_variable->isEquivalent(*other.m_variable)) {
        return false;
    }
    // The bounds are compared by the lists' own equality, not by equivalence of their expressions.
    return listsEqual(m_lower, other.m_lower) && listsEqual(m_upper, other.m_upper);
}

// ---- Text ---------------------------------------------------------------------

CString MIntegral::englishText() const
{
    if (!isValid()) {
        // Returned instead of dereferencing a missing integrand or variable; editableText wraps
        // this text in brackets.
        return "Invalid integral (AM77)";
    }
    CString text = "Integral of " + m_integrand->editableText(true);
    if (!variableImplied(*m_integrand, *m_variable)) {
        text += " with respect to " + m_variable->editableText(true);
    }
    if (m_lower) {
        text += " from [" + m_lower->toMarkup() + "]";
    }
    if (m_upper) {
        text += " to [" + m_upper->toMarkup() + "]";
    }
    return text;
}

CString MIntegral::editableText() const
{
    if (isValid()) {
        const bool implied = variableImplied(*m_integrand, *m_variable);
        const CString integrand = m_integrand->editableText(false);
        const CString variable = m_variable->editableText(false);
        // The function forms are integral(f) or integral(f, v) without bounds, and integral(f, a,
        // b) or integral(f, v, a, b) with both. The variable is left out when it is implied.
        if (!m_lower && !m_upper) {
            return implied ? "integral(" + integrand + ")"
                           : "integral(" + integrand + ", " + variable + ")";
        }
        // The function form needs both bounds as single expressions. A single bound, or a bound
        // list that is not one expression, falls through to the bracketed English text.
        const MExpression* lower = m_lower ? m_lower->getExpression() : nullptr;
        const MExpression* upper = m_upper ? m_upper->getExpression() : nullptr;
        if (lower && upper) {
            const CString bounds = lower->editableText(false) + ", " + upper->editableText(false);
            return implied ? "integral(" + integrand + ", " + bounds + ")"
                           : "integral(" + integrand + ", " + variable + ", " + bounds + ")";
        }
    }
    return "[" + englishText() + "]";
}

bool MIntegral::hasMarkupText(int format) const
{
    if (!isWellFormed() || !m_integrand->hasMarkupText(format) ||
        !m_variable->hasMarkupText(format)) {
        return false;
    }
    // Bounds are checked with format 2 replaced by 0, matching how markupText renders them. An
    // empty bound markup means that format is unavailable.
    const int boundFormat = format == 2 ? 0 : format;
    for (const MMathList* bound : {m_lower, m_upper}) {
        if (bound && boundMarkup(bound, boundFormat).IsEmpty()) {
            return false;
        }
    }
    return true;
}

CString MIntegral::differentialMarkup(int format) const
{
    // Only called after validity has been checked, since m_variable is dereferenced here.
    if (m_variable->isPlainVariable(false, true)) {
        // For a plain variable, the product of d and the variable is simplified so that it renders
        // as one term. Otherwise d is joined to the variable's own markup.
        MExpression d = MExpression(MTerm('d', 1)) * *m_variable;
        d.simplifyWith(600);
        return d.markupText(format);
    }
    return joinMathText(format, "d", m_variable->markupText(format));
}

CString MIntegral::markupText(int format) const
{
    if (!isValid()) {
        return CString();
    }
    // The second argument is true only for a sum integrand; draw passes the same flag for the
    // integrand.
    const CString integrand = m_integrand->markupText(
        format, m_integrand->nodeType() == MExpression::Sum, false, false, false, false);
    const int boundFormat = format == 2 ? 0 : format;
    CString lower = boundMarkup(m_lower, boundFormat);
    CString upper = boundMarkup(m_upper, boundFormat);
    CString text;
    // Formats 0 and 2 write \int with _ and ^ scripts, and brace any bound that is not a single
    // token. Other formats write int with scripts parenthesised unless the bound is an atom:
    // bounds 0 and n+1 give _0 and ^(n+1).
    if (format == 0 || format == 2) {
        if (m_lower) {
            lower = "_" + (isZivodiMathToken(lower) ? lower : "{" + lower + "}");
        }
        if (m_upper) {
            upper = "^" + (isZivodiMathToken(upper) ? upper : "{" + upper + "}");
        }
        text = joinMathText(format, "\\int" + lower + upper, integrand + "\\,");
    } else {
        if (m_lower) {
            lower = "_" + (isAsciiMathAtom(lower, false, false) ? lower : "(" + lower + ")");
        }
        if (m_upper) {
            upper = "^" + (isAsciiMathAtom(upper, false, false) ? upper : "(" + upper + ")");
        }
        text = joinMathText5(format, "int", lower, upper, integrand, "\\ ");
    }
    return joinMathText(format, text, differentialMarkup(format));
}

// ---- Drawing ------------------------------------------------------------------

MExtent MIntegral::draw(QPainter* painter, CPoint& position, const QFont& font,
                        bool measureOnly) const
{
    // An invalid integral draws its error text in red. When only measuring, a copy of the position
    // is passed, so the caller's position does not move.
    if (!isValid()) {
        const MFancyText plain("Invalid Integral (XN2)", font);
        const MFancyText invalid(plain.text(), plain.style(), plain.size(), plain.family(), kRed);
        if (measureOnly) {
            CPoint origin = position;
            return invalid.draw(painter, origin, true);
        }
        return invalid.draw(painter, position, false);
    }
    const int p = fontPixelSize(font);
    const bool hasBound = m_lower || m_upper;
    // Bounds use 25/36 of the base size: a 36 px font gives 25 px bounds. The bound lists below
    // get the same ratio.
    const QFont boundFont = hasBound ? scaledFont(font, 25, 36) : font;
    // The bounds are drawn from copies in the bound size: drawing changes
    // nothing that is stored, so pages drawn on several threads may share
    // the integral.
    MMathList lowerBound;
    MMathList upperBound;
    if (m_lower) {
        lowerBound = *m_lower;
        lowerBound.setFontSize(p * 25 / 36);
    }
    if (m_upper) {
        upperBound = *m_upper;
        upperBound.setFontSize(p * 25 / 36);
    }
    const QFont signFont = scaledFont(symbolFont(font, false), 29, 12);
    const QString glyph = symbolGlyph(kIntegralGlyph);
    const bool sumIntegrand = m_integrand->nodeType() == MExpression::Sum;
    const bool plainVariable = m_variable->isPlainVariable(false, true);
    MExpression differential;
    if (plainVariable) {
        differential = MExpression(MTerm('d', 1)) * *m_variable;
        differential.simplifyWith(600);
    }
    const MExpression d("d");

    CPoint zero(0, 0);
    // The integrand and the differential are first measured at a scratch origin. Their widths
    // place the parts after the sign, and their heights set the sign's size.
    const MExtent i =
        m_integrand->draw(painter, zero, font, sumIntegrand, false, false, true, false);
    MExtent dx;
    if (plainVariable) {
        dx = differential.draw(painter, zero, font, false, false, false, true, false);
    } else {
        dx = d.draw(painter, zero, font, false, false, false, true, false) +
             m_variable->draw(painter, zero, font, false, false, false, true, false);
    }
    const MExtent l = m_lower ? MMathList::measure(lowerBound, painter) : MExtent();
    const MExtent u = m_upper ? MMathList::measure(upperBound, painter) : MExtent();
    MExtent xExtent;
    if (hasBound) {
        // An x in the bound font serves as a reference height for seating each bound against an
        // end of the sign.
        xExtent = MExpression(MTerm('x', 1))
                      .draw(painter, zero, boundFont, false, false, false, true, false);
    }
    const int s = spaceWidth(painter, font);

    const MExpression reciprocal(MExpression::Quotient, new MExpression(1),
                                 new MExpression(MTerm('x', 1)));
    // The sign must be at least as tall as a 1/x fraction grown by a tenth. Height 40 and descent
    // 12 become 44 and 13, using integer division.
    MExtent ref = reciprocal.draw(painter, zero, font, false, false, false, true, false);
    ref =
        MExtent(ref.width(), ref.height() + ref.height() / 10, ref.descent() + ref.descent() / 10);
    const int a = std::max(i.ascent(), ref.ascent());
    const int de = std::max(i.descent(), ref.descent());
    // In each direction, the sign is stretched to cover the larger of the integrand's and the
    // fraction's reach.
    const MExtent content(1977, a + de, de);

    CPoint origin(0, 0);
    const MExtent r =
        drawStretchedBracket(painter, signFont, glyph, origin, content, false, true, 5, 0.0);
    const double angle = 12.0 * M_PI / 180.0;
    // These are the bounding sizes of the box slanted by 12 degrees. A 20 by 100 box gives about
    // 20·0.978 + 100·0.208 = 40 wide and 100·0.978 + 20·0.208 = 102 high.
    const int sWidth = int(std::lround(r.width() * std::cos(angle) + r.height() * std::sin(angle)));
    const int sHeight =
        int(std::lround(r.height() * std::cos(angle) + r.width() * std::sin(angle)));
    // The extra height is split evenly above and below the content. With sHeight 102, content 90
    // and descent 20, sDescent is 6 + 20 = 26 and sAscent is 76.
    const int sDescent = (sHeight - (a + de)) / 2 + de;
    const int sAscent = sHeight - sDescent;
    // The extent reported for the slanted sign is 4% taller than sHeight.
    const MExtent slanted(sWidth, mulDiv(sHeight, 104, 100), sDescent);

    const int x = position.x;
    const int y = position.y;
    // The sign is centred in its slanted width and dropped by sHeight/40. Here y grows upward, as
    // the top and bottom computations below show.
    CPoint signAt(x + (sWidth - r.width()) / 2, y - sHeight / 40);
    // A font's integral may curl past its advance at its upper end: the upper
    // bound stands past the sign's ink at the bound's height.
    const QPainterPath signInk =
        stretchedGlyphOutline(painter, signFont, glyph, signAt, slanted, 5, 12.0);
    // The outline above is taken before this call, so the ink tests below can use it even when
    // only measuring.
    const MExtent v = drawStretchedBracket(painter, signFont, glyph, signAt, slanted, false,
                                           measureOnly, 5, 12.0);
    // Advances past the sign, plus half the slant's extra width, plus a quarter space.
    int cursor = x + v.width() + (sWidth - r.width()) / 2 + s / 4;
    // The slanted sign's ink may reach past its advance at the baseline's
    // height: what follows starts past it.
    const QRectF signBounds = signInk.boundingRect();
    if (!signBounds.isEmpty())
        cursor = std::max(cursor, int(std::ceil(signBounds.right())) + s / 4);
    // The slant turns the sign about its upper left corner, which lifts its
    // upper right end; the extent reaches up to it so the ink stays inside.
    // The glyph's own ink may also reach past the box it is stretched to.
    const int lift = int(std::lround(r.width() * std::sin(angle)));
    const GlyphOvershoot over = glyphOvershoot(signFont, glyph, slanted.height());
    // top and bottom are absolute y values. The sign contributes its ascent and descent and,
    // through the lifted corner and the glyph overshoot, any ink beyond them.
    int top = std::max(y + sAscent, signAt.y + slanted.ascent() + lift + over.above);
    int bottom = std::min(y - sDescent, signAt.y - slanted.descent() - over.below);
    int start = cursor;
    if (m_lower) {
        // The lower bound tucks under the slanted tail, starting 40% of the sign's width back from
        // the cursor. Its top sits where an x in the bound size would reach if it stood on the
        // sign's bottom.
        const int lx = cursor - (4 * sWidth) / 10;
        const int ly = y - sDescent + xExtent.ascent() - l.ascent();
        bottom = std::min(bottom, ly - l.descent());
        start = std::max(start, lx + l.width());
        if (!measureOnly) {
            CPoint at(lx, ly);
            lowerBound.draw(painter, at, false);
        }
    }
    if (m_upper) {
        // The upper bound's bottom sits one bound-size x height below the sign's top.
        const int uy = y + sAscent - xExtent.ascent() + u.descent();
        const QRectF signBox = signInk.boundingRect();
        QPainterPath band;
        // The band spans the bound's height and the sign's width plus one pixel on each side. Only
        // sign ink inside this band pushes the bound to the right.
        band.addRect(QRectF(signBox.left() - 1, uy - u.descent(), signBox.width() + 2, u.height()));
        const QRectF beside = signInk.intersected(band).boundingRect();
        const int ux =
            beside.isEmpty() ? cursor : std::max(cursor, int(std::ceil(beside.right())) + s / 4);
        top = std::max(top, uy + u.ascent());
        // start ends at the farthest right edge of the bounds or the sign, so the integrand never
        // overlaps a wide bound.
        start = std::max(start, ux + u.width());
        if (!measureOnly) {
            CPoint at(ux, uy);
            upperBound.draw(painter, at, false);
        }
    }
    cursor = start;
    if (!measureOnly) {
        CPoint at(cursor, y);
        m_integrand->draw(painter, at, font, sumIntegrand, false, false, false, false);
    }
    // A full space separates the integrand from the differential.
    cursor += i.width() + s;
    if (!measureOnly) {
        CPoint at(cursor, y);
        if (plainVariable) {
            differential.draw(painter, at, font, false, false, false, false, false);
        } else {
            d.draw(painter, at, font, false, false, false, false, false);
            m_variable->draw(painter, at, font, false, false, false, false, false);
        }
    }
    cursor += dx.width();
    top = std::max(top, y + std::max(i.ascent(), dx.ascent()));
    bottom = std::min(bottom, y - std::max(i.descent(), dx.descent()));
    // The width runs from the start position to the end. The descent is how far the lowest ink
    // lies below the baseline.
    const MExtent extent(cursor - x, top - bottom, y - bottom);
    // Only a real draw advances the caller's position; a measurement leaves it unchanged.
    if (!measureOnly) {
        position.x = cursor;
    }
    return extent;
}

MExtent MIntegral::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    return draw(painter, position, defaultMathFont(), measureOnly);
}

QList<const MPrintable*> MIntegral::children() const
{
    QList<const MPrintable*> list;
    // An invalid integral gives an empty list. The bound lists themselves are not listed; only
    // their children follow the integrand and the variable.
    if (!isValid()) {
        return list;
    }
    list.append(m_integrand);
    list.append(m_variable);
    if (m_lower) {
        list.append(m_lower->children());
    }
    if (m_upper) {
        list.append(m_upper->children());
    }
    return list;
}

// ---- Archive --------------------------------------------------------------------

void MIntegral::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kIntegralSchema;
        // The schema number is written before the depth guard. The four parts follow, each as a 0
        // or 1 flag and then the part itself when the flag is 1, in the order the load reads them
        // back.
        const MArchiveDepthGuard depth(ar);
        ar << qint32(m_integrand ? 1 : 0);
        if (m_integrand) {
            ar << *m_integrand;
        }
        ar << qint32(m_variable ? 1 : 0);
        if (m_variable) {
            ar << *m_variable;
        }
        ar << qint32(m_lower ? 1 : 0);
        if (m_lower) {
            m_lower->Serialize(ar);
        }
        ar << qint32(m_upper ? 1 : 0);
        if (m_upper) {
            m_upper->Serialize(ar);
        }
        return;
    }
    readRecordSchema(ar, kIntegralSchema);
    // Existing parts are freed first, so a part whose flag is zero ends up null rather than
    // keeping its old value.
    clear();
    MArchiveDepthGuard depth;
    qint32 flag = 0;
    ar >> flag;
    // Any nonzero flag counts as present.
    if (flag != 0) {
        m_integrand = new MExpression();
        ar >> *m_integrand;
    }
    ar >> flag;
    if (flag != 0) {
        m_variable = new MExpression();
        ar >> *m_variable;
    }
    ar >> flag;
    if (flag != 0) {
        m_lower = new MMathList();
        m_lower->Serialize(ar);
    }
    ar >> flag;
    if (flag != 0) {
        m_upper = new MMathList();
        m_upper->Serialize(ar);
    }
}

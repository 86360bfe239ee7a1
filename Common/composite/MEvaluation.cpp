// Evaluation notation: construction, texts, value, comparison, drawing and
// archive.

#include "Common/composite/MEvaluation.h"

#include "Common/MMathObject.h"
#include "Common/RecordSchema.h"
#include "Common/composite/NotationArguments.h"
#include "Common/containers/MFancyText.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MApproximation.h"
#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/MathText.h"
#include "util/core/Scanning.h"
#include "util/core/StretchedBrackets.h"
#include "util/core/TextRun.h"

#include <QPainter>

#include <algorithm>
#include <memory>

M_IMPLEMENT_SERIAL(MEvaluation, CObject, 1)

namespace {

// Written before every stored record and checked on load by readRecordSchema; a higher value makes
// builds with an older newest refuse the record.
constexpr qint32 kEvaluationSchema = 1;
constexpr int kTidyMode = 605;
// Colour argument for the "Invalid Evaluation" text drawn by draw().
constexpr int kRed = 255;

CString braceUnlessToken(const CString& text)
{
    // A single token goes through as it is; anything else is braced, so a LaTeX sub- or
    // superscript covers the whole bound, e.g. "x=2" becomes "{x=2}".
    return isZivodiMathToken(text) ? text : "{" + text + "}";
}

} // namespace

MEvaluation::MEvaluation() = default;

// Parses text such as "eval x^2 from [x=1] to [x=3]" or "eval f at [2]". On any mismatch it
// returns early without building a body, so isValid() stays false.
MEvaluation::MEvaluation(const char* text)
{
    if (!text) {
        return;
    }
    CString work = withoutEnclosingBrackets(text);
    work.Trim(' ');
    if (!startsWithNoCase(work, "eval")) {
        return;
    }
    // "evaluate" in any case becomes "eval".
    for (int at = 0;;) {
        CString lower(work);
        lower.MakeLower();
        at = lower.Find("evaluate", at);
        if (at < 0) {
            break;
        }
        work = work.Left(at) + "eval" + work.Mid(at + 8);
        at += 4;
    }
    CString from;
    CString to;
    CString body;
    CString point;
    // All four keywords are read from the same normalized text; the combination present decides
    // the mode.
    const bool hasFrom = keywordArgument(work, "from", from);
    const bool hasTo = keywordArgument(work, "to", to);
    const bool hasBody = keywordArgument(work, "eval", body);
    const bool hasAt = keywordArgument(work, "at", point);
    if (!hasBody) {
        return;
    }
    // "at" means mode 1, a single point, and cannot be combined with from or to.
    if (hasAt) {
        if (hasFrom || hasTo) {
            return;
        }
        m_mode = 1;
        m_firstBound = boundFromText(point);
    } else {
        // Mode 2 needs "from"; "to" is optional, so a missing upper bound leaves m_secondBound
        // unset.
        if (!hasFrom) {
            return;
        }
        m_mode = 2;
        m_firstBound = boundFromText(from);
        if (hasTo) {
            m_secondBound = boundFromText(to);
        }
    }
    // The body is built only after the keywords have been checked, so rejected text allocates
    // nothing.
    m_body = new MExpression(body.constData());
    m_body->simplifyWith(kTidyMode);
}

MEvaluation::MEvaluation(const MExpression& body, const MMathList& lower, const MMathList& upper)
    : m_mode(2), m_body(new MExpression(body)), m_firstBound(new MMathList(lower)),
      m_secondBound(new MMathList(upper))
{
}

// Each bound expression is wrapped as a one-item math list.
MEvaluation::MEvaluation(const MExpression& body, const MExpression& lower,
                         const MExpression& upper)
    : m_mode(2), m_body(new MExpression(body)), m_firstBound(new MMathList(MMathObject(lower))),
      m_secondBound(new MMathList(MMathObject(upper)))
{
}

// The mode is stored as given; isValid() accepts only 1 or 2.
MEvaluation::MEvaluation(const MExpression& body, const MExpression& bound, int mode)
    : m_mode(mode), m_body(new MExpression(body)), m_firstBound(new MMathList(MMathObject(bound)))
{
}

MEvaluation::MEvaluation(const MExpression& body, const MMathList& bound, int mode)
    : m_mode(mode), m_body(new MExpression(body)), m_firstBound(new MMathList(bound))
{
}

// The bases are default-constructed, and the members are taken through operator=, which calls
// clear() first. The members' default values must therefore be safe to delete.
MEvaluation::MEvaluation(const MEvaluation& other) : CObject(), MPrintable()
{
    *this = other;
}

MEvaluation::~MEvaluation()
{
    clear();
}

MEvaluation& MEvaluation::operator=(const MEvaluation& other)
{
    // Without this guard, clear() would delete the very data about to be copied.
    if (this == &other) {
        return *this;
    }
    clear();
    // An invalid source leaves this evaluation cleared instead of partly copied.
    if (other.isValid()) {
        m_mode = other.m_mode;
        m_body = new MExpression(*other.m_body);
        m_firstBound = new MMathList(*other.m_firstBound);
        if (other.m_secondBound) {
            m_secondBound = new MMathList(*other.m_secondBound);
        }
    }
    return *this;
}

void MEvaluation::clear()
{
    delete m_body;
    delete m_firstBound;
    delete m_secondBound;
    m_body = nullptr;
    m_firstBound = nullptr;
    m_secondBound = nullptr;
    // Mode 1 with no parts: an empty, invalid evaluation.
    m_mode = 1;
}

bool MEvaluation::isValid() const
{
    return m_body && m_firstBound && (m_mode == 1 || m_mode == 2);
}

bool MEvaluation::isWellFormed() const
{
    // An absent upper bound counts as well formed.
    return isValid() && m_body->isWellFormed() && !m_firstBound->hasIllegalItem() &&
           !(m_secondBound && m_secondBound->hasIllegalItem());
}

bool MEvaluation::containsType(int nodeType) const
{
    return (m_body && m_body->containsType(nodeType)) ||
           (m_firstBound && m_firstBound->containsNodeType(nodeType)) ||
           (m_secondBound && m_secondBound->containsNodeType(nodeType));
}

void MEvaluation::invalidateLayout()
{
    if (m_body) {
        m_body->invalidateLayout();
    }
    if (m_firstBound) {
        m_firstBound->invalidateLayout(true);
    }
    if (m_secondBound) {
        m_secondBound->invalidateLayout(true);
    }
}

bool MEvaluation::largestNumber(double& out) const
{
    bool any = false;
    double largest = 0.0;
    // take keeps the first successful value and then any larger one, so a part without a number
    // never lowers the result. Example: the body gives 3 and the bounds give nothing and 7, so the
    // result is 7.
    const auto take = [&](bool ok, double value) {
        if (ok && (!any || value > largest)) {
            largest = value;
            any = true;
        }
    };
    double value = 0.0;
    if (m_body) {
        take(m_body->largestNumber(value), value);
    }
    if (m_firstBound) {
        take(m_firstBound->maxValue(value), value);
    }
    if (m_secondBound) {
        take(m_secondBound->maxValue(value), value);
    }
    // out is left untouched when no part has a number.
    if (any) {
        out = largest;
    }
    return any;
}

int MEvaluation::fingerprint() const
{
    if (!isValid()) {
        return 0;
    }
    // Unsigned arithmetic wraps on overflow, which signed arithmetic does not allow. The bound
    // fingerprints are weighted by 30000 and 200, so swapping values between roles usually changes
    // the result.
    quint32 h = m_body->hash() + 30000u * quint32(m_firstBound->fingerprint());
    if (m_secondBound) {
        h += 200u * quint32(m_secondBound->fingerprint());
    }
    return int(h);
}

bool MEvaluation::isEquivalent(const MEvaluation& other) const
{
    // An invalid evaluation matches only another invalid one: letting it
    // match everything would make a broken answer equal every evaluation.
    if (!isValid() || !other.isValid()) {
        return !isValid() && !other.isValid();
    }
    // Bodies are compared by equivalence, bounds by exact equality.
    if (!m_body->isEquivalent(*other.m_body) || !(*m_firstBound == *other.m_firstBound)) {
        return false;
    }
    if (m_secondBound && other.m_secondBound) {
        return *m_secondBound == *other.m_secondBound;
    }
    // An evaluation with an upper bound never matches one without.
    return !m_secondBound && !other.m_secondBound;
}

namespace {

void applyBoundFont(MMathList& bound, const QFont& font, int mode)
{
    const int p = fontPixelSize(font);
    // Mode 2 bounds are drawn as sub- and superscripts at 13/20 of the font's pixel size, so a
    // 20-pixel font gives 13-pixel bounds; mode 1 keeps the full size. A font weight below 58
    // becomes 400, otherwise 700.
    bound.setFontSize(mode == 2 ? p * 13 / 20 : p);
    bound.setFontWeight(font.weight() < 58 ? 400 : 700);
}

} // namespace

void MEvaluation::setBoundFont(const QFont& font)
{
    // Changes the stored bounds, unlike draw(), which formats copies.
    for (MMathList* bound : {m_firstBound, m_secondBound}) {
        if (bound) {
            applyBoundFont(*bound, font, m_mode);
        }
    }
}

bool MEvaluation::splitBound(const MMathList* bound, MExpression& variable, MExpression& value)
{
    const MEquation* equation = bound ? bound->getEquation() : nullptr;
    // Only a bound of the form variable = value splits; "x = 3" gives the variable x and the value
    // 3.
    if (!equation || !equation->lhs().isPlainVariable(false, false)) {
        return false;
    }
    variable = equation->lhs().variableAsExpression();
    value = equation->rhs();
    return true;
}

bool MEvaluation::canEvaluate() const
{
    if (!m_body || m_mode != 2 || !m_firstBound || !m_secondBound) {
        return false;
    }
    // With two plain expressions as bounds, the substitution variable is taken from the body
    // instead.
    if (m_firstBound->getExpression() && m_secondBound->getExpression()) {
        return true;
    }
    MExpression variable;
    MExpression value;
    // Both bounds must split; variable and value serve only as scratch space here.
    return splitBound(m_firstBound, variable, value) && splitBound(m_secondBound, variable, value);
}

bool MEvaluation::evaluate(MExpression& out) const
{
    if (!canEvaluate()) {
        return false;
    }
    const MExpression* lower = m_firstBound->getExpression();
    const MExpression* upper = m_secondBound->getExpression();
    if (lower && upper) {
        // A body without variables does not depend on the bounds, so the difference is 0.
        if (m_body->variableCount(true, true) == 0) {
            out = MExpression(0);
            return true;
        }
        MExpression variable = m_body->variableAsExpression();
        // A zero result from variableAsExpression is replaced by x as the substitution variable.
        if (variable.equalsInteger(0)) {
            variable = MExpression("x");
        }
        MExpression upperValue(*m_body);
        MExpression lowerValue(*m_body);
        if (!upperValue.replaceFactor(variable, *upper) ||
            !lowerValue.replaceFactor(variable, *lower)) {
            return false;
        }
        // Body at the upper bound minus body at the lower bound: for x^2 with bounds 1 and 3 this
        // is 3^2 − 1^2.
        out = upperValue - lowerValue;
        return true;
    }
    MExpression lowerVariable;
    MExpression lowerBound;
    MExpression upperVariable;
    MExpression upperBound;
    if (!splitBound(m_firstBound, lowerVariable, lowerBound) ||
        !splitBound(m_secondBound, upperVariable, upperBound)) {
        return false;
    }
    MExpression upperValue(*m_body);
    MExpression lowerValue(*m_body);
    // Each bound substitutes its own variable, so the two bounds may name different variables.
    if (!upperValue.replaceFactor(upperVariable, upperBound) ||
        !lowerValue.replaceFactor(lowerVariable, lowerBound)) {
        return false;
    }
    out = upperValue - lowerValue;
    return true;
}

bool MEvaluation::evaluateNumber(double& out, char symbol, double value) const
{
    MExpression expression;
    if (!evaluate(expression)) {
        return false;
    }
    // The difference is then evaluated numerically with symbol set to value.
    return expression.evaluate(out, symbol, value);
}

bool MEvaluation::isFlatBound(const MMathList* bound)
{
    // Only a one-item list can be flat. The item is judged as whichever of the five kinds it is,
    // and any other item is not flat.
    if (!bound || bound->getCount() != 1) {
        return false;
    }
    if (const MExpression* e = bound->getExpression()) {
        return e->isFlat();
    }
    if (const MEquation* equation = bound->getEquation()) {
        return equation->isFlat();
    }
    if (const MInequality* inequality = bound->getInequality()) {
        return inequality->isFlat();
    }
    if (const MCompoundInequality* compound = bound->getCompoundInequality()) {
        return compound->isFlat();
    }
    const MApproximation* approximation = bound->getApproximation();
    return approximation && approximation->isFlat();
}

bool MEvaluation::isFlat() const
{
    // Mode 2 is never flat, because its bounds are stacked beside a bar.
    return m_mode == 1 && m_body && m_body->isFlat() && isFlatBound(m_firstBound);
}

// ---- Text ---------------------------------------------------------------------

CString MEvaluation::readableText() const
{
    if (!isValid()) {
        return "Invalid Evaluation";
    }
    CString text;
    // Example of a result: "eval x^2 from [x=1] to [x=3]".
    text.Format(m_mode == 1 ? "eval %s at [%s]" : "eval %s from [%s]",
                m_body->editableText(true).constData(), m_firstBound->toMarkup().constData());
    if (m_mode == 2 && m_secondBound) {
        text += " to [" + m_secondBound->toMarkup() + "]";
    }
    return text;
}

CString MEvaluation::editableText() const
{
    // The compact function form is used only when every bound is a plain expression; otherwise the
    // readable text in brackets is returned.
    if (isValid()) {
        const MExpression* first = m_firstBound->getExpression();
        if (m_mode == 1 && first) {
            return "eval(" + m_body->editableText(false) + ", " + first->editableText(false) + ")";
        }
        const MExpression* second = m_secondBound ? m_secondBound->getExpression() : nullptr;
        if (m_mode == 2 && first && second) {
            return "eval(" + m_body->editableText(false) + ", " + first->editableText(false) +
                   ", " + second->editableText(false) + ")";
        }
    }
    return "[" + readableText() + "]";
}

bool MEvaluation::hasMarkupText(int format) const
{
    // Mode 2 has no AsciiMath form, which matches the empty result of markupText() for that case.
    if (format == 1 && m_mode == 2) {
        return false;
    }
    if (!isWellFormed() || !m_body->hasMarkupText(format)) {
        return false;
    }
    // For format 2, the bounds are written in LaTeX (format 0).
    const int boundFormat = format == 2 ? 0 : format;
    if (boundMarkup(m_firstBound, boundFormat).IsEmpty()) {
        return false;
    }
    // An upper bound that is absent or empty needs no markup.
    return !m_secondBound || m_secondBound->getCount() == 0 ||
           !boundMarkup(m_secondBound, boundFormat).IsEmpty();
}

CString MEvaluation::markupText(int format) const
{
    if (!isValid()) {
        return CString();
    }
    const int type = m_body->nodeType();
    // Terms, powers and derivatives are written without extra parentheses; any other body gets
    // them, so the evaluation applies to the whole body.
    const bool parens =
        !(type == MExpression::TermNode || type == MExpression::Power ||
          type == MExpression::PrimeDerivative || type == MExpression::LeibnizDerivative);
    const CString body = m_body->markupText(format, parens, false, false, false, false);
    const int boundFormat = format == 2 ? 0 : format;
    const CString first = boundMarkup(m_firstBound, boundFormat);
    if (m_mode == 1) {
        if (format == 1) {
            return joinMathText4(format, body, "(", first, ")");
        }
        const bool flat = isFlatBound(m_firstBound);
        // A flat bound takes plain parentheses, and a tall one takes \left( \right) so they
        // stretch.
        return joinMathText4(format, body, flat ? "(" : "\\left(", first, flat ? ")" : "\\right)");
    }
    if (format == 1) {
        return CString();
    }
    // Example: body x^2 with bounds x=1 and x=3 gives roughly \left. x^2\right|_{x=1}^{x=3}, as
    // joined by joinMathText.
    CString text = joinMathText(format, "\\left.", body + "\\right|_" + braceUnlessToken(first));
    if (m_secondBound && m_secondBound->getCount() > 0) {
        const CString second = boundMarkup(m_secondBound, boundFormat);
        text = joinMathText3(format, text, "^", braceUnlessToken(second));
    }
    return text;
}

// ---- Drawing ------------------------------------------------------------------

MExtent MEvaluation::draw(QPainter* painter, CPoint& position, const QFont& font,
                          bool measureOnly) const
{
    if (!isValid()) {
        const MFancyText plain("Invalid Evaluation", font);
        // Same text, style, size and family as the plain text, plus the kRed colour argument.
        const MFancyText invalid(plain.text(), plain.style(), plain.size(), plain.family(), kRed);
        if (measureOnly) {
            // Measuring draws from a copy, so the caller's position stays where it was, as the
            // protocol requires.
            CPoint origin = position;
            return invalid.draw(painter, origin, true);
        }
        return invalid.draw(painter, position, false);
    }
    // The bounds are drawn from copies in the bound font: drawing changes
    // nothing that is stored, so pages drawn on several threads may share
    // the evaluation.
    MMathList firstBound(*m_firstBound);
    applyBoundFont(firstBound, font, m_mode);
    MMathList secondBound;
    if (m_secondBound) {
        secondBound = *m_secondBound;
        applyBoundFont(secondBound, font, m_mode);
    }
    const int type = m_body->nodeType();
    const bool parens =
        !(type == MExpression::TermNode || type == MExpression::Power ||
          type == MExpression::PrimeDerivative || type == MExpression::LeibnizDerivative);

    if (m_mode == 1) {
        CPoint at = position;
        MExtent extent = m_body->draw(painter, at, font, parens, false, false, measureOnly, false);
        // The bound's extent sizes the parentheses, so they stretch to its height.
        const MExtent bound = MMathList::measure(firstBound, painter);
        extent += drawStretchedParen(painter, at, font, bound, true, measureOnly);
        extent += firstBound.draw(painter, at, measureOnly);
        extent += drawStretchedParen(painter, at, font, bound, false, measureOnly);
        if (!measureOnly) {
            // Mode 1 moves position only when painting, after the three parts have advanced the
            // local cursor.
            position.x += extent.width();
        }
        return extent;
    }

    CPoint origin = position;
    // The body is only measured here, because the bar and the bound positions depend on its
    // extent; it is painted further down.
    const MExtent b = m_body->draw(painter, origin, font, parens, false, false, true, false);
    const MExtent l = MMathList::measure(firstBound, painter);
    const MExtent u = m_secondBound ? MMathList::measure(secondBound, painter) : MExtent();
    // s is one space, w a gap of a twenty-fifth of the line height, and t a twentieth of the
    // ascent of "x"; together they set the spacing around the bar.
    const int s = spaceWidth(painter, font);
    const int w = fontLineHeight(font) / 25;
    CPoint probe(0, 0);
    const int t = drawTextRun(painter, font, QStringLiteral("x"), probe, true).ascent() / 20;

    const int x = position.x;
    const int y = position.y;
    const int boundX = x + b.width() + 2 * s + w;
    // With y growing upwards, the lower bound's baseline sits below the body's descent, raised by
    // t; the upper bound's baseline sits above the body's ascent, lowered by t.
    const int lowerY = y + t - b.descent() - l.ascent();
    const int upperY = y + b.ascent() - t + u.descent();
    const int barX = x + b.width() + s + w / 2;

    const int descent = b.descent() - t + l.height();
    // Example: a body with ascent 300 and descent 100, t = 10, and bounds 150 high gives descent
    // 100 − 10 + 150 = 240 and height 240 + 300 − 10 + 150 = 680.
    const int height = descent + b.ascent() - t + u.height();
    const MExtent extent(b.width() + w + 2 * s + std::max(l.width(), u.width()), height, descent);
    if (measureOnly) {
        return extent;
    }
    CPoint at = position;
    m_body->draw(painter, at, font, parens, false, false, false, false);
    at = CPoint(boundX, lowerY);
    firstBound.draw(painter, at, false);
    if (m_secondBound) {
        at = CPoint(boundX, upperY);
        secondBound.draw(painter, at, false);
    }
    if (painter) {
        // The previous pen is restored, so the caller's pen is unchanged after the bar is drawn.
        const QPen previous = painter->pen();
        painter->setPen(mathLinePen(painter, font));
        // The bar runs from below the lower bound's descent to above the upper bound's ascent,
        // shortened by half a space at each end.
        painter->drawLine(barX, lowerY - l.descent() + s / 2, barX, upperY + u.ascent() - s / 2);
        painter->setPen(previous);
    }
    position.x += extent.width();
    return extent;
}

MExtent MEvaluation::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    // Without an explicit font, the default math font is used.
    return draw(painter, position, defaultMathFont(), measureOnly);
}

QList<const MPrintable*> MEvaluation::children() const
{
    QList<const MPrintable*> list;
    if (!isValid()) {
        return list;
    }
    list.append(m_body);
    // The bounds contribute their children, not the lists themselves.
    list.append(m_firstBound->children());
    if (m_secondBound) {
        list.append(m_secondBound->children());
    }
    return list;
}

// ---- Archive --------------------------------------------------------------------

void MEvaluation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // An invalid evaluation stores only the schema number and a 0 flag.
        ar << kEvaluationSchema << qint32(isValid() ? 1 : 0);
        if (!isValid()) {
            return;
        }
        const MArchiveDepthGuard depth(ar);
        ar << qint32(m_mode) << *m_body;
        m_firstBound->Serialize(ar);
        ar << qint32(m_secondBound ? 1 : 0);
        if (m_secondBound) {
            m_secondBound->Serialize(ar);
        }
        return;
    }
    // The schema is only checked: schema 1 has a single layout.
    readRecordSchema(ar, kEvaluationSchema);
    qint32 present = 0;
    ar >> present;
    // Clearing first means a 0 flag, or a read that fails later, leaves no old data behind.
    clear();
    if (present == 0) {
        return;
    }
    MArchiveDepthGuard depth;
    qint32 mode = 1;
    // The parts are read into unique_ptrs and installed only after every read has succeeded, so an
    // exception partway through leaks nothing and leaves this object cleared.
    auto body = std::make_unique<MExpression>();
    auto first = std::make_unique<MMathList>();
    ar >> mode >> *body;
    first->Serialize(ar);
    qint32 hasSecond = 0;
    ar >> hasSecond;
    std::unique_ptr<MMathList> second;
    // Only exactly 1 means that an upper bound follows.
    if (hasSecond == 1) {
        second = std::make_unique<MMathList>();
        second->Serialize(ar);
    }
    // The mode is taken as stored; a value other than 1 or 2 makes isValid() false.
    m_mode = mode;
    m_body = body.release();
    m_firstBound = first.release();
    m_secondBound = second.release();
}

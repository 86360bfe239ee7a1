// The text operations of MMathObject: typed math, the function of a graph
// command, and the cutting of text for word wrapping.

#include "Common/MMathObject.h"

#include "Common/composite/MOrderedNTuple.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MFancyText.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/WrapCounters.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MApproximation.h"
#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "util/core/FontStore.h"
#include "util/core/MathFonts.h"
#include "util/core/Scanning.h"
#include "util/core/SmallHelpers.h"
#include "util/core/TextRun.h"

#include <QFontMetrics>

#include <limits>
#include <memory>
#include <vector>

namespace {

MFancyText withText(const MFancyText& source, const CString& text)
{
    return MFancyText(text, source.style(), source.size(), source.family(), source.colour());
}

// The width of bytes [from, to) of text as one shaped run: a candidate line.
int lineWidth(const QFont& font, const CString& text, int from, int to)
{
    WrapCounters& counters = wrapCounters();
    ++counters.measurements;
    counters.measuredBytes += to - from;
    CPoint origin(0, 0);
    return drawTextRun(nullptr, font, text.Mid(from, to - from).toQString(), origin, true).width();
}

// The sum of the letters' advances in bytes [from, to) of a UTF-8 text: a
// letter beyond ASCII counts once, at its first byte, as nonAscii. Shaping
// only moves letters closer by kerning and ligatures, a few percent at most.
// The sum stops growing once it passes cap: its letters need not be read.
qint64 letterAdvances(const int* ascii, const char* bytes, int from, int to, int nonAscii,
                      qint64 cap = std::numeric_limits<qint64>::max())
{
    qint64 advance = 0;
    for (int at = from; at < to && advance <= cap; ++at) {
        const unsigned char b = static_cast<unsigned char>(bytes[at]);
        if (b < 0x80) {
            advance += ascii[b];
        } else if (b >= 0xC0) {
            advance += nonAscii;
        }
    }
    return advance;
}

} // namespace

MMathObject* MMathObject::textPiece(const CString& piece) const
{
    wrapCounters().copiedBytes += piece.GetLength();
    auto result = std::make_unique<MMathObject>();
    if (m_kind == FancyTextKind && m_fancyText) {
        *result = MMathObject(withText(*m_fancyText, piece));
    } else {
        *result = MMathObject(piece);
    }
    // Pieces keep the attributes of what they were cut from: a red answer
    // stays red, a bold word bold, when it is wrapped.
    result->copyAttributes(*this);
    return result.release();
}

int MMathObject::textLength() const
{
    if (m_kind == TextKind && m_text) {
        return m_text->GetLength();
    }
    if (m_kind == FancyTextKind && m_fancyText) {
        return m_fancyText->text().GetLength();
    }
    return 0;
}

MMathObject* MMathObject::textFrom(int from) const
{
    if (from <= 0 || textLength() == 0) {
        return new MMathObject(*this);
    }
    const CString& text = m_kind == TextKind ? *m_text : m_fancyText->text();
    return textPiece(text.Mid(from));
}

int MMathObject::widthBelow(int limit, QPainter* painter, int from) const
{
    const CString* text = nullptr;
    if (m_kind == TextKind && m_text) {
        text = m_text;
    } else if (m_kind == FancyTextKind && m_fancyText) {
        text = &m_fancyText->text();
    }
    const int n = text ? text->GetLength() : 0;
    if (!text || from <= 0 || from > n) {
        from = 0;
    }
    auto measured = [&](int to) {
        WrapCounters& counters = wrapCounters();
        ++counters.measurements;
        counters.measuredBytes += to - from;
        if (from == 0 && to == n) {
            return MMathList::measure(*this, painter).width();
        }
        const std::unique_ptr<MMathObject> piece(textPiece(text->Mid(from, to - from)));
        return MMathList::measure(*piece, painter).width();
    };
    // A beginning of a text is never wider than the text: its glyphs are the
    // first of the text's, each advancing. So the text is known not to fit
    // once some beginning does not, and the letters' advances say which
    // beginning to try. Kerning takes back a tenth or more only in runs like
    // "AVAVAV", so a text whose ASCII letters alone advance half as far
    // again as the limit is not shaped at all, and otherwise the beginning
    // whose letters reach an eighth past the limit is shaped first. Most
    // pieces that wrapping cuts are such texts: this spares shaping them
    // whole before the cut. The letters are read only as far as the
    // estimate needs, so a long text costs a line's reading here.
    if (n > from && limit > 0) {
        MFontStore& store = mathFontCache().threadStore();
        const int* ascii = store.asciiAdvances(
            store.indexOf(m_kind == TextKind ? drawingFont() : m_fancyText->toQFont()));
        const char* bytes = text->constData();
        const qint64 enough = qint64(limit) + limit / 2;
        const qint64 lower = letterAdvances(ascii, bytes, from, n, 0, enough);
        if (lower > enough) {
            return int(qMin<qint64>(lower, std::numeric_limits<int>::max()));
        }
        if (lower > qint64(limit) + limit / 8) {
            qint64 advance = 0;
            int m = from;
            while (m < n && advance <= qint64(limit) + limit / 8) {
                const unsigned char b = static_cast<unsigned char>(bytes[m++]);
                if (b < 0x80) {
                    advance += ascii[b];
                }
            }
            // m ends just after an ASCII letter, never inside a letter.
            if (m < n) {
                const int width = measured(m);
                if (width >= limit) {
                    return width;
                }
            }
        }
    }
    // Texts of letters beyond ASCII have no estimate: ever longer beginnings
    // keep finding that a long text does not fit about as cheap as
    // measuring a line.
    constexpr int kFirstPrefix = 256;
    for (qint64 m = kFirstPrefix; m < n - from; m *= 2) {
        const int width = measured(from + int(m));
        if (width >= limit) {
            return width;
        }
    }
    return measured(n);
}

bool MMathObject::splitAtWidth(int maxWidth, MMathObject*& first, MMathObject*& rest,
                               bool forceBreak, bool notWhole) const
{
    first = nullptr;
    rest = nullptr;
    if (!notWhole && widthBelow(maxWidth, nullptr) < maxWidth) {
        first = new MMathObject(*this);
        return true;
    }
    int from = 0;
    if (!takeLine(from, maxWidth, first, forceBreak)) {
        return false;
    }
    if (from < textLength()) {
        rest = textFrom(from);
    }
    return true;
}

bool MMathObject::takeLine(int& from, int maxWidth, MMathObject*& first, bool forceBreak) const
{
    first = nullptr;
    const CString* text = nullptr;
    QFont font;
    if (m_kind == TextKind && m_text) {
        text = m_text;
        font = drawingFont();
    } else if (m_kind == FancyTextKind && m_fancyText) {
        text = &m_fancyText->text();
        font = m_fancyText->toQFont();
    } else {
        return false;
    }
    const int n = text->GetLength();
    const int begin = qBound(0, from, n);
    const int start = forceBreak ? findWordEnd(*text, begin) : begin;
    // The line takes words up to the last word end before the text's end
    // whose run from the line's beginning fits. Shaping a line of text is
    // what wrapping costs, so the end is found by a few exact measurements
    // near a guess from the letters' advances, doubling away from the guess
    // and halving back, rather than one measurement for every word of the
    // line; no run is shaped twice. Fitting only gets harder with every
    // further word, so the search finds the end the word-by-word walk
    // would. Word ends are found only as far as the search asks, and only
    // the line's own bytes are read, shaped and copied, so wrapping a long
    // text is linear in its length.
    std::vector<int> ends; // ends[k - 1]: the end of the k-th word after start
    auto endOf = [&](size_t k) {
        while (ends.size() < k) {
            const int after = ends.empty() ? start : ends.back();
            ends.push_back(after < n ? findWordEnd(*text, after + 1) : n);
        }
        return ends[k - 1];
    };
    auto stops = [&](size_t k) {
        const int e = endOf(k);
        return e >= n || lineWidth(font, *text, begin, e) > maxWidth;
    };
    size_t fits = 0; // the most words known to fit
    size_t fails = 1;
    if (start < n) {
        MFontStore& store = mathFontCache().threadStore();
        const int* ascii = store.asciiAdvances(store.indexOf(font));
        const char* bytes = text->constData();
        const int average = QFontMetrics(font).averageCharWidth();
        qint64 advance = 0;
        size_t guess = 0;
        for (size_t k = 1, at = size_t(begin);; ++k) {
            const int e = endOf(k);
            if (e >= n) {
                break;
            }
            advance += letterAdvances(ascii, bytes, int(at), e, average);
            at = size_t(e);
            if (advance > maxWidth) {
                break;
            }
            guess = k;
        }
        if (guess == 0 || !stops(guess)) {
            fits = guess;
            size_t step = 1;
            while (!stops(fits + step)) {
                fits += step;
                step *= 2;
            }
            fails = fits + step;
        } else {
            fails = guess;
            size_t step = 1;
            while (fails > step && stops(fails - step)) {
                fails -= step;
                step *= 2;
            }
            fits = fails > step ? fails - step : 0;
        }
        while (fails - fits > 1) {
            const size_t middle = fits + (fails - fits) / 2;
            if (stops(middle)) {
                fails = middle;
            } else {
                fits = middle;
            }
        }
    }
    const int c = fits == 0 ? start : endOf(fits);
    if (c == begin) {
        return false;
    }
    first = textPiece(text->Mid(begin, c - begin));
    // Every blank at the break goes with it: the two after a full stop would
    // otherwise start the next line with one.
    const char* bytes = text->constData();
    int next = c;
    while (next < n && bytes[next] == ' ') {
        ++next;
    }
    from = next;
    return true;
}

void MMathObject::splitAtNewlines(MMathList& out) const
{
    const CString* text = nullptr;
    if (m_kind == TextKind && m_text) {
        text = m_text;
    } else if (m_kind == FancyTextKind && m_fancyText) {
        text = &m_fancyText->text();
    }
    if (!text) {
        out.add(*this);
        return;
    }
    int start = 0;
    const int n = text->GetLength();
    for (int i = 0; i < n; ++i) {
        if (text->GetAt(i) != '\n') {
            continue;
        }
        if (i > start) {
            out.adopt(textPiece(text->Mid(start, i - start)));
        }
        std::unique_ptr<MMathObject> lineFeed(new MMathObject("\n"));
        lineFeed->copyAttributes(*this);
        out.adopt(lineFeed.release());
        start = i + 1;
    }
    if (start < n) {
        out.adopt(textPiece(text->Mid(start)));
    }
}

MMathObject MMathObject::unreadableText(const CString& typed)
{
    return MMathObject(makeHighlightText(typed));
}

bool MMathObject::isUnreadableText() const
{
    if (m_kind != FancyTextKind || !m_fancyText)
        return false;
    const MFancyText highlight = makeHighlightText(m_fancyText->text());
    return m_fancyText->style() == highlight.style() && m_fancyText->size() == highlight.size() &&
           m_fancyText->colour() == highlight.colour() &&
           m_fancyText->family() == highlight.family();
}

void MMathObject::setFromText(const CString& text)
{
    const CString typed = text;
    clear();
    if (text.IsEmpty() || text == "[") {
        *this = MMathObject(text);
        return;
    }
    CString spaced = text;
    if (spaced.startsWith("[")) {
        spaced = spaced.Mid(1);
    }
    if (spaced.endsWith("]")) {
        spaced = spaced.Left(spaced.GetLength() - 1);
    }
    spaced.Replace("\r\n", "");
    spaced.Remove('\n');
    spaced.Remove('\t');
    CString compact = spaced;
    compact.Remove(' ');

    // Each reading below either sets the content or leaves the object
    // empty; only the tuple is tried when no relation sign is present.
    int sign = compact.Find("~=", 1);
    if (sign < 1) {
        sign = compact.Find("=~", 1);
    }
    if (sign >= 1) {
        MExpression left(compact.Left(sign).constData());
        MExpression right(compact.Mid(sign + 2).constData());
        if (left.isWellFormed() && right.isWellFormed()) {
            left.simplifyWith(605);
            right.simplifyWith(605);
            *this = MMathObject(MApproximation(left, right));
        }
    } else if (compact.Find('<', 1) >= 1 || compact.Find('>', 1) >= 1) {
        // The compound reading needs the blanks of " and " and " or ".
        const MCompoundInequality compound(spaced);
        if (compound.isValid() && spaced.Find("<>", 1) < 0 && !compound.isIllegal()) {
            *this = MMathObject(compound);
        } else {
            const MInequality inequality(spaced.constData());
            if (inequality.isValid() && !inequality.isIllegal()) {
                *this = MMathObject(inequality);
            }
        }
    } else if (compact.Find('=', 1) >= 1) {
        // Both sides must read as expressions, and an expression is balanced
        // and has no '=' outside parentheses, brackets and double quotes. So
        // only the one such '=' of a balanced text can split it (with
        // several, no split leaves both sides free of one); reading both
        // sides at every '=' cost a whole parse for each sign.
        const int n = compact.GetLength();
        const std::vector<int> signs = bracketsBalanced(compact.constData(), n)
                                           ? topLevelPositions(compact.constData(), n, '=', true)
                                           : std::vector<int>();
        if (signs.size() == 1 && signs[0] >= 1) {
            const int u = signs[0];
            MExpression left(compact.Left(u).constData());
            MExpression right(compact.Mid(u + 1).constData());
            if (left.isWellFormed() && right.isWellFormed()) {
                left.simplifyWith(605);
                right.simplifyWith(605);
                *this = MMathObject(MEquation(left, right));
            }
        }
    } else if (compact.Find(',', 1) >= 1) {
        setFromTupleText(compact);
    }
    if (m_kind == Empty) {
        MExpression expression(spaced.constData());
        expression.simplifyWith(605);
        if (expression.isWellFormed()) {
            *this = MMathObject(expression, 1);
        } else {
            *this = unreadableText(typed);
        }
    }
    // The markup written for what was read must read back. Shorter texts
    // cannot grow that far: the parser's own check bounds the growth.
    if (holdsMath() &&
        typed.GetLength() > MExpression::kMaxParseTextLength / MExpression::kMaxTextGrowth &&
        toMarkup().GetLength() > MExpression::kMaxParseTextLength) {
        *this = unreadableText(typed);
    }
}

bool MMathObject::setFromTupleText(const CString& source)
{
    CString text(source);
    if (isWrappedInParentheses(text.constData())) {
        text = text.Mid(1);
        if (text.endsWith(")")) {
            text = text.Left(text.GetLength() - 1);
        }
    }
    // The commas that separate components stand outside every bracket.
    const int n = text.GetLength();
    if (!bracketsBalanced(text.constData(), n)) {
        return false;
    }
    const std::vector<int> commas = topLevelPositions(text.constData(), n, ',', false);
    if (commas.empty() || commas.size() + 1 > size_t(MOrderedNTuple::kMaxComponents)) {
        return false;
    }
    MOrderedNTuple tuple;
    tuple.resize(int(commas.size()) + 1);
    int start = 0;
    for (size_t k = 0; k <= commas.size(); ++k) {
        const int end = k < commas.size() ? commas[k] : n;
        MExpression component(text.Mid(start, end - start).constData());
        component.simplifyWith(605);
        if (!component.isWellFormed()) {
            return false;
        }
        tuple.setAt(int(k), component);
        start = end + 1;
    }
    if (tuple.count() == 2) {
        MOrderedPair pair;
        tuple.toOrderedPair(pair);
        *this = MMathObject(pair);
    } else {
        *this = MMathObject(tuple);
    }
    return true;
}

bool MMathObject::toGraphFunction(MExpression& out, int& ofX, CString* error) const
{
    if (m_kind == ExpressionKind && m_expression) {
        if (m_expression->variableCount(true, true) == 1 && m_expression->zivodiVariable() == 'y') {
            out = *m_expression;
            ofX = 0;
            return true;
        }
        if (m_expression->variableCount(true, true) <= 1) {
            out = *m_expression;
            ofX = 1;
            return true;
        }
        if (error) {
            *error = "Too many variables";
        }
        return false;
    }
    const MEquation* equation = this->equation();
    if (!equation) {
        return false;
    }
    const MExpression& left = equation->lhs();
    const MExpression& right = equation->rhs();
    // The side that is the lone variable, when the other side does not hold
    // it: y or Y gives a function of x, x or X one of y.
    const struct
    {
        const char* name;
        char symbol;
        int ofX;
    } variables[] = {{"y", 'y', 1}, {"Y", 'Y', 1}, {"x", 'x', 0}, {"X", 'X', 0}};
    for (int pass = 0; pass < 2; ++pass) {
        const int ofXWanted = pass == 0 ? 1 : 0;
        for (const auto& v : variables) {
            if (v.ofX != ofXWanted) {
                continue;
            }
            const MExpression variable(v.name);
            if (left.isEquivalent(variable) && !right.containsVariable(v.symbol)) {
                out = right;
                ofX = v.ofX;
                return true;
            }
        }
        for (const auto& v : variables) {
            if (v.ofX != ofXWanted) {
                continue;
            }
            const MExpression variable(v.name);
            if (right.isEquivalent(variable) && !left.containsVariable(v.symbol)) {
                out = left;
                ofX = v.ofX;
                return true;
            }
        }
    }
    if (error) {
        *error = "Isolate x or y on one side";
    }
    return false;
}

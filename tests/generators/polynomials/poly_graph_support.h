#pragma once

// What the polynomial tests share: stored option bytes, and reading the
// interval answers back as text and as pieces of the real line,
// independently of how the topics wrote them.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "Common/relations/MSolutionSet.h"
#include "graphics/elements/MLabel.h"
#include "graphics/shapes/MShape.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// A test's own seed count scaled by MT_PROPERTY_SEEDS against the usual 300,
// never below floor.
inline int scaledSeeds(int full, int floor = 20)
{
    const long long scaled = static_cast<long long>(full) * propertySeeds() / 300;
    return int(std::max<long long>(std::min(full, floor), scaled));
}

// The expression's plain text with infinity as the sign and a quotient of
// numbers without blanks, as the answers are written.
inline std::string cleaned(std::string text)
{
    for (size_t at; (at = text.find("INFINITY")) != std::string::npos;)
        text.replace(at, 8, "\u221E");
    for (size_t at; (at = text.find(" / ")) != std::string::npos;)
        text.replace(at, 3, "/");
    return text;
}

inline std::string plain(const MExpression& e)
{
    return cleaned(e.plainText().constData());
}

// "(-∞, -2) ∪ [3, ∞)", "{1}", "Ø": the answer as a reader sees it.
inline std::string answerText(const MMathList& list)
{
    std::string out;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (!out.empty())
            out += " ";
        if (const CString* text = item->text()) {
            out += text->constData();
        } else if (const MVerticalList* piece = item->verticalList()) {
            const int style = piece->bracketStyle();
            const char* open = style == MVerticalList::Braces  ? "{"
                               : style == MVerticalList::Squares ||
                                       style == MVerticalList::SquareParen
                                   ? "["
                                   : "(";
            const char* close = style == MVerticalList::Braces ? "}"
                                : style == MVerticalList::Squares ||
                                        style == MVerticalList::ParenSquare
                                    ? "]"
                                    : ")";
            out += open;
            if (const MMathList* line = piece->line(0))
                for (int k = 0; k < line->getCount(); ++k) {
                    const MMathObject* part = line->getAt(k);
                    if (const MExpression* e = part->expression())
                        out += plain(*e);
                    else if (const CString* t = part->text())
                        out += t->constData();
                }
            out += close;
        } else if (const MExpression* e = item->expression()) {
            out += plain(*e);
        }
    }
    return out;
}

// One piece of an answer: an interval or a single point (lo == hi, both
// ends closed).
struct Piece
{
    double lo = 0;
    double hi = 0;
    bool loClosed = false;
    bool hiClosed = false;
    bool contains(double x) const
    {
        return (x > lo || (loClosed && x == lo)) && (x < hi || (hiClosed && x == hi));
    }
};

inline std::optional<double> endValue(const MExpression& e)
{
    const std::string text = plain(e);
    if (text == "\u221E")
        return std::numeric_limits<double>::infinity();
    if (text == "-\u221E")
        return -std::numeric_limits<double>::infinity();
    double value = 0;
    if (!e.evaluate(value))
        return std::nullopt;
    return value;
}

// The pieces of an answer in order; nullopt when an item is neither a
// piece, a union sign nor the empty-set text.
inline std::optional<std::vector<Piece>> answerPieces(const MMathList& list)
{
    std::vector<Piece> pieces;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (const CString* text = item->text()) {
            const std::string t = text->constData();
            if (t != "\u222A" && t != "\u00D8")
                return std::nullopt;
            continue;
        }
        const MVerticalList* v = item->verticalList();
        if (!v || v->getCount() != 1)
            return std::nullopt;
        const MMathList* line = v->line(0);
        Piece p;
        if (v->bracketStyle() == MVerticalList::Braces) {
            if (line->getCount() != 1 || !line->getAt(0)->expression())
                return std::nullopt;
            const auto value = endValue(*line->getAt(0)->expression());
            if (!value)
                return std::nullopt;
            p.lo = p.hi = *value;
            p.loClosed = p.hiClosed = true;
        } else {
            if (line->getCount() != 3 || !line->getAt(0)->expression() ||
                !line->getAt(2)->expression())
                return std::nullopt;
            const auto lo = endValue(*line->getAt(0)->expression());
            const auto hi = endValue(*line->getAt(2)->expression());
            if (!lo || !hi)
                return std::nullopt;
            const int style = v->bracketStyle();
            p.lo = *lo;
            p.hi = *hi;
            p.loClosed = style == MVerticalList::Squares || style == MVerticalList::SquareParen;
            p.hiClosed = style == MVerticalList::Squares || style == MVerticalList::ParenSquare;
        }
        pieces.push_back(p);
    }
    return pieces;
}

inline bool inAnswer(const std::vector<Piece>& pieces, double x)
{
    return std::any_of(pieces.begin(), pieces.end(), [x](const Piece& p) { return p.contains(x); });
}

// Whether "difference relation 0" holds at x, from the difference's value
// alone: no value there fails; a value within `tolerance` of 0 is 0.
inline bool holdsAt(const MExpression& difference, int relation, double x, double pole,
                    double tolerance = 1e-8)
{
    double d = 0;
    if (!difference.evaluateAt(x, d, 'x') || !std::isfinite(d) || std::fabs(d) > pole)
        return false;
    if (std::fabs(d) <= tolerance)
        d = 0;
    switch (relation) {
    case 40:
        return d < 0;
    case 50:
        return d > 0;
    case 60:
        return d <= 0;
    case 70:
        return d >= 0;
    default:
        return false;
    }
}

// Checks an answer against its inequality at every end of a piece, between
// neighbouring ends, on a fine grid over [-10, 10] and at ±1000. Returns the
// first x where they disagree. A value beyond `pole` in magnitude counts as
// no value (a denominator's zero that is no double, such as 1/3).
inline std::optional<double> firstDisagreement(
    const MInequality& inequality, const std::vector<Piece>& pieces,
    double pole = std::numeric_limits<double>::infinity())
{
    std::vector<double> points = {-1000, 1000};
    std::vector<double> ends;
    for (const Piece& p : pieces)
        for (double e : {p.lo, p.hi})
            if (std::isfinite(e))
                ends.push_back(e);
    std::sort(ends.begin(), ends.end());
    for (size_t i = 0; i < ends.size(); ++i) {
        points.push_back(ends[i]);
        if (i + 1 < ends.size() && ends[i + 1] > ends[i])
            points.push_back((ends[i] + ends[i + 1]) / 2);
    }
    // The grid keeps clear of the ends, where a zero of high multiplicity
    // is too flat to tell from 0; the ends and midpoints cover them.
    for (int k = -1000; k <= 1000; ++k) {
        const double x = k * 0.01 + 0.0037;
        if (std::none_of(ends.begin(), ends.end(),
                         [x](double e) { return std::fabs(x - e) < 0.05; }))
            points.push_back(x);
    }
    MExpression difference = inequality.lhs() - inequality.rhs();
    difference.simplifyWith(600);
    for (double x : points)
        if (holdsAt(difference, inequality.getRelation(), x, pole) != inAnswer(pieces, x))
            return x;
    return std::nullopt;
}

// The plain text of every item of a list, lines and vertical lists opened.
inline std::string flatText(const MMathList& list);

inline std::string itemText(const MMathObject* item)
{
    if (const CString* t = item->text())
        return t->constData();
    if (const MExpression* e = item->expression())
        return plain(*e);
    if (const MSolutionSet* s = item->solutionSet())
        return cleaned(s->plainText().constData());
    if (const MEquation* e = item->equation())
        return cleaned(e->plainText().constData());
    if (const MVerticalList* v = item->verticalList()) {
        std::string out;
        for (int i = 0; i < v->getCount(); ++i)
            out += (i ? " | " : "") + flatText(*v->line(i));
        return out;
    }
    return "?";
}

inline std::string flatText(const MMathList& list)
{
    std::string out;
    for (int i = 0; i < list.getCount(); ++i)
        out += itemText(list.getAt(i));
    return out;
}

// The statements of an answer: its own vertical list, or the label on its
// graph.
inline const MMathList* statementsOf(const MMathList& answer)
{
    if (answer.getCount() != 1)
        return nullptr;
    if (const MShape* graph = answer.getAt(0)->shape()) {
        // The statements' label is the last thing drawn; the axes have
        // labels of their own before it.
        const int last = graph->elementCount() - 1;
        const auto* label = last >= 0 ? dynamic_cast<const MLabel*>(graph->elementAt(last)) : nullptr;
        return label && label->text().getCount() == 1 && label->text().getAt(0)->verticalList()
                   ? &label->text()
                   : nullptr;
    }
    return &answer;
}

// The lines of a statements list.
inline std::vector<std::string> statementLines(const MMathList& statements)
{
    std::vector<std::string> lines;
    const MVerticalList* v = statements.getCount() == 1 ? statements.getAt(0)->verticalList()
                                                        : nullptr;
    if (!v)
        return lines;
    for (int i = 0; i < v->getCount(); ++i)
        lines.push_back(flatText(*v->line(i)));
    return lines;
}


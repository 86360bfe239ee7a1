#pragma once

#include "Common/MNotationSettings.h"
#include "Common/MPrintable.h"
#include "Common/expression/MExpression.h"
#include "object/CString.h"
#include "util/core/LayoutCache.h"
#include "util/core/MExtent.h"

#include <QFont>

#include <atomic>
#include <vector>

class CArchive;
class MSimplifyOptions;
class QPainter;

// The answer of an equation or inequality: all real numbers (kind -1), all
// real numbers except the listed values (-2), or exactly the listed values
// (-3, the default; no values means no solution). Values are expressions in
// list order, each with a multiplicity that is stored only while
// multiplicities are shown (-1 otherwise). Values are compared by
// MExpression::isEquivalent.
//
// The drawn extent is cached (keyed by the font and the notation); every change
// of the values, in place or not, drops it.
class MSolutionSet : public MPrintable
{
public:
    enum Kind : int
    {
        AllReals = -1,
        AllRealsExcept = -2,
        Listed = -3,
    };

    MSolutionSet();
    MSolutionSet(const MSolutionSet& other);
    MSolutionSet& operator=(const MSolutionSet& other);
    ~MSolutionSet() override;

    int getCount() const { return static_cast<int>(m_values.size()); }
    int getKind() const { return m_kind; }
    bool showsMultiplicity() const { return m_showMultiplicity; }
    const CString& emptyText() const { return m_emptyText; }
    void setEmptyText(const CString& text);

    // Copies the value at the zero-based index; false, out untouched, when out
    // of range.
    bool getSolution(int index, MExpression& out) const;
    bool getSolution(int index, MExpression& out, int& multiplicity) const;
    // The stored multiplicity of the first value equivalent to v.
    bool getMultiplicity(const MExpression& v, int& out) const;
    // Some listed value is equivalent to v; the lookup leaves the cursor on it.
    bool contains(const MExpression& v) const;
    // Kind -3: contains; -2: not contains; -1: true.
    bool isSolution(const MExpression& v) const;

    // Adds a copy at the end without looking for duplicates: 2 when it became
    // the first value, else 1.
    int append(const MExpression& v, int multiplicity);
    // Unlinks the cursor's value; the cursor moves to the one that followed.
    bool removeCurrent();
    // Kind -1: 1, nothing changes. Kind -3: a new value is appended (3); an
    // equivalent listed value gains the multiplicity when shown (0). Kind -2:
    // an equivalent excluded value is removed, the last one gives kind -1 (2).
    int include(const MExpression& v, int multiplicity);
    // Kind -1: v excluded alone, kind -2 (1). Kind -2: v joins the exclusions
    // unless listed (1). Kind -3: an equivalent value removed (1), or 0.
    int exclude(const MExpression& v);
    // -3, -2 or -1 only; -1 also frees the values.
    bool setKind(int kind);
    // Frees the values; the kind stays.
    void clearSolutions();
    // Frees the values; kind -3.
    void clear();
    // Only while the set is kind -3 without values.
    bool setShowMultiplicity(bool show);

    // Same kind and count, and a one-to-one matching of equivalent values with
    // equal stored multiplicities.
    bool operator==(const MSolutionSet& other) const;
    bool operator!=(const MSolutionSet& other) const { return !(*this == other); }
    // Order-independent hashes for duplicate detection.
    int fingerprint() const;
    int fingerprintOfValues() const;
    // Numeric values first by value (thousandths), then the others by hash;
    // stable.
    void sort();

    // Applied to every value in list order.
    void simplifyAll(int mode, MSimplifyOptions* options = nullptr);
    void perturbSolutions(int mode, int maxDelta, int percent, bool keepNonNegative);
    void approximate(int scale);
    void toMixedNumbers();
    // Each v becomes (v - p) / q, not simplified.
    void shiftAndScale(const MExpression& p, const MExpression& q);
    bool sortTermsByDegree(int order);
    void moveTermsWithVariableLast(char symbol);
    void removeIrrational();
    void removeNonReal();
    void dropRandomly(int percent);
    void invalidateLayout();

    bool allIntegers() const;
    bool isIllegal() const;
    bool containsType(int nodeType) const;
    bool containsNodeType(int nodeType) const { return containsType(nodeType); }
    bool largestNumber(double& out) const;
    bool maxValue(double& out) const { return largestNumber(out); }
    bool allFlat() const;

    MSolutionSet randomSubset(int percent) const;
    MSolutionSet randomSubsetOfSize(int n) const;

    // Readable text: "{1, 2}", "All reals except {1}", "{ All real numbers. }",
    // "NO SOLUTIONS".
    CString plainText() const;
    // The bracket markup form read back by the editor.
    CString toMarkup() const;
    // format 0 LaTeX, 1 AsciiMath, 2 the shorter (always wrapped).
    CString listMarkup(int format, bool wrap) const;

    // Draws in the font (the brace in its symbol form).
    MExtent drawWithFont(QPainter* painter, CPoint& position, const QFont& font,
                         bool measureOnly) const;
    MExtent drawBody(QPainter* painter, CPoint& position, const QFont& font, bool measureOnly) const
    {
        return drawWithFont(painter, position, font, measureOnly);
    }

    // MPrintable. draw uses the shared math font.
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    bool hasMarkupText(int format) const override;
    CString mathJaxText(int mode) const override;
    CString markupText(int format) const override;
    QList<const MPrintable*> children() const override;
    int maxDecimalPlaces() const override;

    // --- solution-set algebra (declared and defined by the solver) ---
    // (MSolutionSetAlgebra.cpp)
    // Union and difference of sets of any kinds; this set is unchanged.
    MSolutionSet unionWith(const MSolutionSet& other) const;
    MSolutionSet minus(const MSolutionSet& other) const;
    // In place: this becomes unionWith(other) / minus(other).
    void unite(const MSolutionSet& other);
    void subtract(const MSolutionSet& other);
    // Every listed value that another listed value covers (isCoveredBy) is
    // removed; of two equal values the first goes.
    void removeCoveredSolutions();
    // out receives the part of this set inside the interval: the values of
    // every listed general solution between the bounds. False, out
    // untouched, for kind -2 or hi <= lo; kind -1 is copied.
    bool restrictToInterval(double lo, bool loIncluded, double hi, bool hiIncluded,
                            MSolutionSet& out) const;
    // The same with bounds evaluated numerically; false when one has no value.
    bool restrictToInterval(const MExpression& lo, bool loIncluded, const MExpression& hi,
                            bool hiIncluded, MSolutionSet& out) const;
    // In place: on success this set takes the result, otherwise it is
    // unchanged.
    bool restrictToInterval(double lo, bool loIncluded, double hi, bool hiIncluded);
    bool restrictToInterval(const MExpression& lo, bool loIncluded, const MExpression& hi,
                            bool hiIncluded);
    // --- end solution-set algebra ---

    friend CArchive& operator<<(CArchive& ar, const MSolutionSet& set);
    friend CArchive& operator>>(CArchive& ar, MSolutionSet& set);

private:
    struct Entry
    {
        MExpression value;
        int multiplicity = -1;
    };

    // The index of the first value equivalent to v; -1 when none.
    int indexOf(const MExpression& v) const;
    void removeAt(int index);
    void freeValues();
    MExtent drawValues(QPainter* painter, CPoint& position, const QFont& font,
                       bool measureOnly) const;
    void dropLayout() const { m_layout.invalidate(); }

    struct LayoutKey
    {
        MFontLayoutKey font;
        MNotationKey notation;
        bool operator==(const LayoutKey& other) const
        {
            return font == other.font && notation == other.notation;
        }
    };

    std::vector<Entry> m_values;
    // The value the last lookup stopped on; -1 for none. Const lookups move
    // it, on whichever thread they run.
    mutable std::atomic<int> m_cursor{-1};
    MLayoutCache<LayoutKey> m_layout;
    int m_kind = Listed;
    bool m_showMultiplicity = false;
    CString m_emptyText;
};

// --- solution-set algebra (MSolutionSetAlgebra.cpp) ---
// a minus (a minus b).
MSolutionSet intersectSolutionSets(const MSolutionSet& a, const MSolutionSet& b);
// Every value of the general solution a (constant + period * k in one
// integer parameter k, or a constant) is a value of the general solution b.
bool isCoveredBy(const MExpression& a, const MExpression& b);
// Upper limit on the number of values one general solution may produce
// between two bounds; a wider span (or a tiny period) is refused.
constexpr int kMaxEnumeratedValues = 100000;
// The values of a general solution (or a constant) between the bounds,
// included into out (cleared first). False, out untouched, for two or more
// variables; false also for no numeric value, a zero period, more than
// kMaxEnumeratedValues parameter values, or a constant outside the bounds.
bool enumerateGeneralSolution(const MExpression& general, double lo, bool loIncluded, double hi,
                              bool hiIncluded, MSolutionSet& out);
// --- end solution-set algebra ---

// Record: schema 2, kind, showMultiplicity, emptyText, count, then each value
// and its multiplicity.
CArchive& operator<<(CArchive& ar, const MSolutionSet& set);
CArchive& operator>>(CArchive& ar, MSolutionSet& set);

#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/limits/MContinuityTROptions.h"
#include "graphics/piecewise/MPiecewiseFunction.h"

#include <vector>

// "Continuity": one function of x, a formula or two pieces, and by the
// complexity either its continuity at the points asked, its discontinuities
// classified, or its intervals of continuity. Jump, removable (sometimes
// beside an essential one) and essential discontinuities come from the
// calculus toolkit, which also builds the continuous functions that look as
// if they broke ("tricky") and the plainly smooth ones.
class MContinuityTRGenerator
    : public MRecordTopic<MContinuityTROptionsRecord, MContinuityTROptions>
{
    M_DECLARE_SERIAL(MContinuityTRGenerator)

public:
    static constexpr int kKindCode = 516;
    static constexpr int kGraphSize = 2880;
    static constexpr int kSpaceBelowAnswer = 1000;
    static constexpr int kMultipleChoiceSpace = 400;
    // Draws of one redraw loop before the question is started again.
    static constexpr int kDrawAttempts = 100;

    // Point sets of a question, in the order the answer writes them.
    enum PointKind
    {
        Jump = 0,
        Removable = 1,
        Essential = 2,
        Oscillating = 3,
    };
    struct PointSets
    {
        std::vector<MExpression> points[4];
        // A value already in the set is not added again.
        void add(int kind, const MExpression& value);
        void clear();
        bool empty() const;
        // Every point of the four sets once, ascending.
        std::vector<MExpression> sortedUnion() const;
        bool sameAs(const PointSets& other) const;
    };

    MContinuityTRGenerator();
    ~MContinuityTRGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // An integer in -N..N, N the range of the options in use.
    int randomRangeValue() const;

    // The plain text of a list, each vertical list's lines in it one after
    // the other ("\n" between them).
    static CString listText(const MMathList& list);

    // The directions of the options (with the sketch sentence).
    static CString directionsFor(const MContinuityTROptionsRecord& options);
    // The directions without their closing '.' and ' ', then ": ".
    static CString promptFor(const CString& directions);

    // --- the current question, for the tests ---
    int kind() const { return m_kind; }
    bool tricky() const { return m_tricky; }
    const MExpression& point() const { return m_point; }
    const MExpression& function() const { return m_function; }
    const MPiecewiseFunction& pieces() const { return m_pieces; }
    bool usesPieces() const;
    const PointSets& pointSets() const { return m_sets; }
    const std::vector<MExpression>& asked() const { return m_asked; }
    int graphCentreX() const { return m_x0; }
    int graphCentreY() const { return m_y0; }

private:
    bool buildFunction(const MContinuityTROptionsRecord& o);
    bool buildJump(const MContinuityTROptionsRecord& o);
    bool buildRemovable(const MContinuityTROptionsRecord& o);
    bool buildEssential(const MContinuityTROptionsRecord& o);
    bool buildAnswer(const MContinuityTROptionsRecord& o);
    void buildGraph(const MContinuityTROptionsRecord& o);
    MMathList intervalAnswer(const PointSets& sets, bool randomSeparators) const;
    MMathList classification(const MContinuityTROptionsRecord& o, const PointSets& sets,
                             std::vector<MExpression>* asked) const;
    // A wrong choice for two asked points of two kinds: each point named
    // with a kind of its own.
    MMathList twoKindsAtAskedPoints(const MContinuityTROptionsRecord& o) const;
    MExpression halvedMaybe(const MExpression& value, bool half, int percent) const;

    int m_kind = 0;
    bool m_tricky = false;
    MExpression m_point;
    MExpression m_function;
    MPiecewiseFunction m_pieces;
    PointSets m_sets;
    std::vector<MExpression> m_asked;
    int m_x0 = 0;
    int m_y0 = 0;
    int m_attempt = 0;
    CString m_answerFirstLine;
};

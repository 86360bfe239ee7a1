#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MRange.h"
#include "document/MRecordTopic.h"
#include "generators/functions/MPiecewiseFunctionsOptions.h"
#include "graphics/piecewise/MPiecewiseFunction.h"

// "Graphing Piecewise Functions": a function of two or three pieces, each
// from one of nine families and fitted to its domain so that it stays in
// the -8..8 window near the domain's ends; the answer is its graph. Wrong
// choices are the same pieces with other open and closed ends, and other
// functions with the same number of pieces, mostly on the same domains.
class MPiecewiseFunctionsGenerator
    : public MRecordTopic<MPiecewiseFunctionsOptionsRecord, MPiecewiseFunctionsOptions>
{
    M_DECLARE_SERIAL(MPiecewiseFunctionsGenerator)

public:
    static constexpr int kKindCode = 592;
    // Ends beyond this are unbounded (the window's edge stands for them).
    static constexpr double kUnbounded = 7.5;
    // Candidates per family, families per piece and whole draws of the
    // pieces before the question is started again.
    static constexpr int kCandidatesPerFamily = 14;
    static constexpr int kFamiliesPerPiece = 40;
    static constexpr int kPieceRounds = 60;

    MPiecewiseFunctionsGenerator();
    ~MPiecewiseFunctionsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // --- the steps, public for the tests ---
    void chooseDomains(const MPiecewiseFunctionsOptionsRecord& options);
    void resolveEndpointConflicts();
    void redrawEndpointFlags();
    // False when no fitting pieces were found within the bounds.
    bool choosePieces(const MPiecewiseFunctionsOptionsRecord& options);
    MExpression makePiece(int family, const MRange& domain) const;
    bool pieceFitsWindow(const MExpression& piece, const MRange& domain) const;
    static bool valuesStayInWindow(const MExpression& piece, double from, double to);
    // 1 all x but a point, 2 low end unbounded, 3 high end unbounded, 4 one
    // point, 5 bounded.
    static int classifyDomain(const MRange& domain);
    int domainCentre(const MRange& domain) const;
    bool hasSmallJump() const;
    void buildConditions();
    void buildPiecewise();

    int pieceCount = 2;
    bool gapDomains = false;
    MRange domains[3];
    MExpression pieces[3];
    MMathList conditions[3];
    MPiecewiseFunction piecewise;
    MExpression functionName;
};

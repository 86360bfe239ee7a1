#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "object/CString.h"

#include <vector>

class MGeometryGraph;
class MInequality;
class MMathSet;
class MPoint;
class MShape;

// A function given by pieces: each an expression in one variable that
// applies where its condition holds, the first piece whose condition holds
// deciding the value. It is a working object, never stored: teachers and
// generators write it in the bracket markup, for example
//   [piecewise function [ x^2 ] if [x < 0], [ 2x ] if [x >= 0]]
// and it is read from that text whenever it is needed, to be printed as a
// brace before a table of pieces and conditions, written as LaTeX or
// AsciiMath, graphed with its end dots, or asked for values and limits.
//
// A condition is a math list; the operations understand one that holds
// exactly one inequality, equation or compound inequality. Other conditions
// stay in the function and are written, but they never hold and are never
// graphed.
class MPiecewiseFunction
{
public:
    MPiecewiseFunction() = default;

    int pieceCount() const { return int(m_pieces.size()); }
    const MExpression& piece(int i) const { return m_pieces[size_t(i)]; }
    const MMathList& condition(int i) const { return m_conditions[size_t(i)]; }

    void addPiece(const MExpression& piece, const MMathList& condition);
    void addPiece(const MExpression& piece1, const MMathList& condition1, const MExpression& piece2,
                  const MMathList& condition2);
    void clear();

    // Replaces the content by the pieces of a text that begins with
    // "piecewise function" or "piecewise" (any case), optionally in one pair
    // of square brackets: each piece a bracketed expression, before or after
    // the word "if" and its bracketed condition. False, no pieces, without
    // the prefix, a first "if" with its condition, or a first piece. Pieces
    // or conditions that do not read stay as they read (an illegal piece, a
    // condition of plain text). Conditions are read as markup; a piecewise
    // function nested in conditions too deep is refused.
    bool parse(CString text);

    // Markup that parse reads back; empty when a condition cannot be written.
    CString toMarkup() const;
    // Every condition can be written as markup (true without pieces).
    bool isTextual() const;
    // Every piece and condition has markup text in the format (2 is 0).
    bool hasMarkupText(int format) const;
    // LaTeX (format 0, a cases environment) or AsciiMath (any other).
    CString markupText(int format) const;
    // The printed form: a math list of one figure (kind 1208), a left brace
    // before a table of the pieces (each followed by a comma) and their
    // conditions, centred on the math axis. The figure keeps toMarkup as its
    // manual-edit text, so it writes the function back as markup and
    // exports it as LaTeX and AsciiMath.
    MMathList toMathList() const;
    // The figure of the printed form alone; the caller owns it.
    MShape* makeDisplayFigure() const;

    // The value at value of the variable (an expression holding it); false,
    // out untouched, when no piece applies.
    bool valueAt(const MExpression& value, const MExpression& variable, MExpression& out) const;
    // valueAt, or 0 when no piece applies.
    MExpression evaluate(const MExpression& value, const MExpression& variable) const;
    // The limit at value from the left (side -1), the right (1) or both (0),
    // from the pieces whose inequality has its boundary there; 1/0 (the
    // undefined value) when there is none.
    MExpression limit(const MExpression& value, const MExpression& variable, int side) const;
    // The values at value and 0.01 either side exist and differ by at most
    // 0.1.
    bool isContinuousAt(const MExpression& value, const MExpression& variable) const;
    // Wrapping sum of the pieces' hashes plus 101 times that of the
    // conditions' fingerprints.
    int fingerprint() const;
    // The angle code (90 degrees, 91 radians) on every piece.
    void setDisplayCode(int code);

    // Plots one piece over its condition's interval (an equation plots
    // nothing) and gathers its end points as ordered pairs: open ends
    // (holes, strict bounds) and closed ends.
    void drawPieceOnGraph(MGeometryGraph& graph, const MExpression& piece,
                          const MMathList& condition, MMathSet& openEnds, MMathSet& closedEnds,
                          int colour) const;
    // Every piece in the colour, then its end dots: hollow where no piece
    // closes the point, filled where one does (none where the function is
    // continuous there).
    void drawOnGraph(MGeometryGraph& graph, int colour) const;
    // A new plane with axes, grid and scale as asked, the function drawn on
    // it; the caller owns it.
    MGeometryGraph* makeGraph(int xMin, int xMax, int yMin, int yMax, double height, double width,
                              int labelAxes, int drawGrid, int squareAspectRatio, int labelScale,
                              int colour) const;

private:
    // The inequality's piece plotted over its interval, its bound's end
    // point gathered.
    void drawInequalityPiece(MGeometryGraph& graph, const MExpression& piece, MInequality q,
                             MMathSet& openEnds, MMathSet& closedEnds, int colour) const;
    void drawAndPiece(MGeometryGraph& graph, const MExpression& piece, MInequality first,
                      MInequality second, MMathSet& openEnds, MMathSet& closedEnds,
                      int colour) const;

    std::vector<MExpression> m_pieces;
    std::vector<MMathList> m_conditions;
};

// The point of a piece at an end of its interval: 1 a hole (the point the
// piece would have there), 2 its value there, 0 when neither can be
// evaluated.
int pieceEndPoint(MExpression piece, MExpression end, MPoint& out);

// Exchanges the two inequalities.
void swapInequalities(MInequality& a, MInequality& b);

// The reader of the piecewise-function tag of the question markup
//   [piecewise function [ x^2 ] if [x < 0], [ 2x ] if [x >= 0]]
// (or "[piecewise ...", any case): appends the function's printed form
// (toMathList) when parse accepts the tag, else appends nothing and returns
// false. It is registered with the math list's tag readers before main,
// ahead of the figure names, so every program that links the figure layer
// reads these tags.
bool readPiecewiseTag(MMathList& list, const CString& tag);

#pragma once

#include <memory>

class MExpQuestion;
class MMathList;
class MShape;

// Where the triangle topics put their figures on a question, in one place:
// a figure either sits in the question's text as one item of its line (the
// list holds its own copy), or is handed to the question as its work figure,
// shown below the text on every copy, with the answer's labels in a figure
// of their own that the answer key draws over it.

// Appends a copy of the figure to the line, placed as every triangle topic
// places its figure in a line of text.
void appendFigureItem(MMathList& line, const MShape& figure);

// The figure's labels, and those of the answer figure drawn over it when
// there is one, would be misread: two of them overlap, or an angle label
// found no place where it reads as its own angle's (see angleLabelsFit).
bool figureLabelsOverlap(const MShape& figure, const MShape* answerFigure);

// Every angle label of the triangle figure, and of the answer figure drawn
// over it, reads as the label of its own angle (MPolygon::angleLabelFits),
// mirrored figures included. A figure that is no polygon has none.
bool angleLabelsFit(const MShape& figure, const MShape* answerFigure);

// Mirrors the figure and its answer figure alike, each mirror by chance:
// in the x axis, then in the y axis.
void flipFiguresByChance(MShape& figure, MShape* answerFigure, int percent);

// The question takes both figures over and always shows the work figure.
void giveWorkFigures(MExpQuestion& question, std::unique_ptr<MShape> figure,
                     std::unique_ptr<MShape> answerFigure);

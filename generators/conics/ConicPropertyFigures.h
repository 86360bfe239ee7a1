#pragma once

// What the property topics of circles, ellipses and hyperbolas share: the
// -8..8 graphs they draw on, the block of found properties beside a graph,
// the red overlay the answer key lays over the student's blank graph, and
// the phrase that names the properties asked.

#include "Common/containers/MMathList.h"
#include "object/CString.h"

#include <initializer_list>
#include <utility>

class MGeometryGraph;
class MVerticalList;

namespace conic_properties {

// Colours as 0x00BBGGRR.
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;
// The window of every graph is -kRange..kRange both ways.
constexpr int kRange = 8;
// The student's blank graph (two inches) and the answer's small graph.
constexpr double kWorkSize = 2880;
constexpr double kAnswerSize = 1872;
// Perturbed conics drawn for one wrong choice before the question is made
// again: a conic near the edge of the window may have few neighbours that
// fit.
constexpr int kMaxPerturbations = 200;

// The three forms of the given equation.
constexpr int kStandardForm = 0;
constexpr int kGeneralForm = 1;
constexpr int kAnyForm = 2;

// A -8..8 graph of the size with axes, grid and every label.
MGeometryGraph* newGraph(double size);
// The block (font size seven points) as a label beside the graph, to the
// right of its top right corner.
void addBlockBeside(MGeometryGraph* graph, const MMathList& block, double size);
// Everything drawn after the first `keep` elements turned red, and those
// first elements (the axes, grid and labels) removed.
void turnIntoOverlay(MGeometryGraph* graph, int builtElements);
// The graph as the one item of a list.
MMathList graphList(const MGeometryGraph& graph);
// A vertical list as the one item of a list.
MMathList blockList(const MVerticalList& lines);
// "Standard Form", "General Conic Form" or "Any Form".
CString formName(int givenForm);
// The names joined by ", ", " and" after the last comma, and no comma at all
// for two names: "center", "center and radius", "center, vertices, and foci".
CString propertiesPhrase(std::initializer_list<std::pair<bool, const char*>> names);
// The form a question shows: the given one, except that "Any" is one of the
// two fixed forms (equally likely) 30 % of the time.
int drawQuestionForm(int givenForm);

} // namespace conic_properties

#pragma once

// Choices that draw a figure or a graph are distinct as drawn: two shown
// choices whose pictures a student cannot tell apart are two copies of one
// choice, whatever values lie behind them (an arrow drawn along the same
// direction from two vectors of different lengths, two points plotted on the
// same spot).

#include <QImage>

#include <string>
#include <vector>

class MExpQuestion;
class MMathList;

// Whether the list shows a figure or a graph, lines of vertical lists
// included.
bool drawsFigure(const MMathList& list);

// The list drawn through its own drawing path on a transparent image at twice
// the size it has on the page (7.5 layout units a pixel), with a margin for
// ink beyond its extent.
QImage drawnImage(const MMathList& list);

// Two pictures alike: the same size, and no pixel whose colour or ink
// differs by more than half (edges smoothed a little otherwise do not
// count).
bool drawnAlike(const QImage& a, const QImage& b);

// A failure for each pair of shown choices of a multiple-choice question that
// draw figures and are drawn alike.
std::vector<std::string> drawnAlikeChoices(const MExpQuestion& q);

#pragma once

class MExpression;

// The grid and scale step of one axis: the first candidate of the axis's
// unit kind (numbers 1, degrees 2, radians 3) whose length on the axis is
// more than 170 layout units, written exactly into step (a multiple of pi in
// radians); the step's value is returned. deviceLength is the axis's size in
// layout units, range its span in graph units. The searches for long steps
// are bounded, so a size or span that is zero or not a number still ends
// (with the longest step tried). Any other unit kind returns 1 and leaves
// step as it was.
double chooseScaleStep(double deviceLength, double range, MExpression& step, int unitKind,
                       int integerStepsOnly);

// The grey 0x00VVVVVV of the grid and scale numbers for the grey level v at
// the line-thickness factor: v / factor rounded, each channel kept in
// 0..255 (thin lines are drawn lighter, thick ones darker).
int graphGrey(double v, double lineThickness);

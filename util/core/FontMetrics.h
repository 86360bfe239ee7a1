#pragma once

#include <QFont>
#include <QPen>

class QPainter;

// Distances in layout units from which fractions, exponents, matrices and
// rules are laid out. All are derived from the font's pixel size, or from
// text measured with drawTextRun in measure-only mode.

// The line height L: pixel size × 293 / 240 for a "Symbol" font, × 274 / 240
// for any other, rounded.
int fontLineHeight(const QFont& font);
// L × 3 / 5: the gap between stacked parts (fractions, matrices, lines).
int verticalGap(const QFont& font);
// L / 25: the width of fraction bars and other rules.
int mathLineWidth(const QFont& font);
// L × 7 / 18: how far an exponent's baseline is raised.
int exponentRaise(const QFont& font);

// The width of " ".
int spaceWidth(QPainter* painter, const QFont& font);
// L × 3 / 5 minus the ascent of " ": room between the baseline and the top of
// a denominator.
int fractionDenominatorDrop(QPainter* painter, const QFont& font);
// L × 3 / 5 minus the descent of " ": room between the baseline and the bottom
// of a numerator.
int fractionNumeratorRaise(QPainter* painter, const QFont& font);
// The height of "Q" in the upright symbol form of the font, minus L × 7 / 18,
// minus the descent of "Q" in the smaller form of the font.
int symbolExponentRaise(QPainter* painter, const QFont& font);
int xDescent(QPainter* painter, const QFont& font);
int mWidth(QPainter* painter, const QFont& font);
int halfHHeight(QPainter* painter, const QFont& font);
int halfXWidth(QPainter* painter, const QFont& font);

// A pen for rules: the painter's pen colour, width L / 25, miter joins and
// flat caps.
QPen mathLinePen(QPainter* painter, const QFont& font);

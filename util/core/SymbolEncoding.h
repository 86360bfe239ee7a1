#pragma once

#include <QChar>
#include <QString>

// The "Symbol" font's own encoding: the code positions at which it keeps its
// signs (the Greek letters where other fonts have the Latin ones, the minus
// sign at the hyphen's position, and so on). Texts in a symbol font are given
// in those positions; they are drawn as the Unicode characters the positions
// stand for, so that what is painted carries its real characters (a PDF's
// text names pi, not "p").

// The position of a Unicode character in the Symbol font, or -1 when the
// published encoding has no position for it. Characters that the encoding
// keeps where ASCII and Latin-1 have them (digits, "+", "=", the degree and
// plus-minus signs) have none: they need no converting.
int symbolFontPosition(QChar character);

// The characters a text in the Symbol font's positions stands for: each
// position at which the font has a sign of its own becomes that sign's
// Unicode character; every other character stays as it is. Signs that
// Unicode has only as parts of a private area (pieces of tall brackets, the
// sans-serif registered sign) become their standard characters, which
// ordinary fonts have.
QString symbolFontCharacters(const QString& text);

#pragma once

class CString;
class MMathList;

// The hook through which higher layers read bracketed tags of the question
// markup that the math core does not know: the figure names (graphics) and
// the piecewise functions. MMathList::parseTag offers every tag to the
// registered readers in ascending order, and reads the tag as typed math
// only when none accepts it; without a registered reader (a program that
// links no higher layer) every tag reads as typed math.
//
// A reader gets the list and the whole tag, brackets included, as the markup
// holds it. It returns true when the tag is its own and it has appended the
// tag's items to the list; false, appending nothing, otherwise. A reader may
// run on several threads at once and may itself read markup.
using MarkupTagReader = bool (*)(MMathList& list, const CString& tag);

// The orders of the readers: the piecewise function is tried before the
// figure names.
constexpr int kPiecewiseTagOrder = 100;
constexpr int kFigureTagOrder = 200;

// Registers a reader; readers of equal order are tried in the order they were
// registered, and registering a reader again changes nothing. Meant to run
// from a static initialiser (as class records register), so that every tag
// finds it; safe before main and on any thread.
void registerMarkupTagReader(int order, MarkupTagReader reader);

// Offers the tag to the readers in order; true when one accepted it.
bool readTagWithRegisteredReaders(MMathList& list, const CString& tag);

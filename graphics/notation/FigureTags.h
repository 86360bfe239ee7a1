#pragma once

class CString;
class MMathList;

// The figure-name tags of the question markup. Each reader takes the whole
// tag (brackets included) and, when the tag is of its form and names
// something, appends the notation figure of the name to the list and returns
// true; otherwise it appends nothing and returns false. Keywords are matched
// without regard to case on the trimmed tag ([ LINE  AB ] is a line tag);
// line feeds inside the tag are dropped and the name is trimmed of blanks.
//
//   [line AB] [ray AB] [segment AB] [circle O] [triangle ABC]
//   [measure of segment AB] [measure segment AB] [m segment AB]
//   [arc AB] and its measure (m) and length (l) forms
//   [angle ABC] [measure of angle ABC] [measure angle ABC] [m angle ABC]
//   [congruent] [congruent to] [is congruent to]
//
// The figure layer registers readFigureTag with the math list's tag readers
// before main, so every program that links it reads these tags.

bool parseLineTag(MMathList& list, const CString& tag);
bool parseRayTag(MMathList& list, const CString& tag);
bool parseSegmentTag(MMathList& list, const CString& tag);
bool parseArcTag(MMathList& list, const CString& tag);
bool parseAngleTag(MMathList& list, const CString& tag);
bool parseCircleTag(MMathList& list, const CString& tag);
bool parseTriangleTag(MMathList& list, const CString& tag);
bool parseCongruentTag(MMathList& list, const CString& tag);

// The readers above in that order; true when one accepted the tag.
bool readFigureTag(MMathList& list, const CString& tag);

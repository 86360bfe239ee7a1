/*
 * Recognises bracketed markup tags that name geometry figures, such as "[segment AB]" or "[measure
 * of angle ABC]", and adds the matching notation figure to a math list. readFigureTag is
 * registered as a tag reader during static initialisation and tries each parse function in turn.
 * Each parse function returns false without adding anything when the trimmed tag lacks its prefix.
 * Prefixes are matched without regard to case, and the name is the text after the keyword, trimmed
 * of blanks.
 */
#include "graphics/notation/FigureTags.h"

#include "Common/containers/MMathList.h"
#include "Common/containers/MarkupTagReaders.h"
#include "graphics/notation/NotationFigures.h"
#include "object/CString.h"

namespace {

// The trimmed tag begins with the form, compared without regard to case.
bool startsWith(const CString& trimmed, const char* form)
{
    const CString f(form);
    return trimmed.GetLength() >= f.GetLength() &&
           trimmed.Left(f.GetLength()).CompareNoCase(form) == 0;
}

// The text of the tag without line feeds and brackets.
CString strippedTag(const CString& tag)
{
    CString text = trimTag(tag);
    text.Remove('\n');
    stripTagBrackets(text);
    return text;
}

// The name after the first `length` characters of the stripped tag.
CString nameAfter(const CString& tag, int length)
{
    // Each fixed length is its form's length without the opening bracket: "[line AB]" with its
    // brackets stripped reads "line AB", and Mid(5) leaves "AB".
    CString name = strippedTag(tag).Mid(length);
    name.Trim(' ');
    return name;
}

// The name after the first occurrence of the keyword and its blank (found
// without regard to case).
CString nameAfterKeyword(const CString& tag, const char* keyword)
{
    const CString text = strippedTag(tag);
    CString lower(text);
    // Searching a lowered copy finds the keyword in any case, while the name is cut from the
    // original text so its letters keep their case.
    lower.MakeLower();
    const CString key = CString(keyword) + " ";
    const int at = lower.Find(key.constData(), 0);
    if (at < 0)
        return CString();
    // Example: in "[measure of segment AB]" the search finds "segment " after "measure of " and
    // yields "AB".
    CString name = text.Mid(at + key.GetLength());
    name.Trim(' ');
    return name;
}

bool startsWithAny(const CString& trimmed, std::initializer_list<const char*> forms)
{
    for (const char* form : forms) {
        if (startsWith(trimmed, form))
            return true;
    }
    return false;
}

// Adds the figure of the name; declines an empty name.
bool addFigure(MMathList& list, NotationKind kind, const CString& name)
{
    // An empty name makes the parse function return false, so readFigureTag goes on to the next
    // parser.
    if (name.IsEmpty())
        return false;
    list.add(makeNotationFigure(kind, name));
    return true;
}

// The tag's name by a fixed length.
bool readFixedTag(MMathList& list, const CString& tag, const char* form, int length,
                  NotationKind kind)
{
    return startsWith(trimTag(tag), form) && addFigure(list, kind, nameAfter(tag, length));
}

// The registration with the math list's tag readers, before main.
const bool g_registered = [] {
    registerMarkupTagReader(kFigureTagOrder, readFigureTag);
    return true;
}();

} // namespace

bool parseLineTag(MMathList& list, const CString& tag)
{
    return readFixedTag(list, tag, "[line ", 5, NotationKind::Line);
}

bool parseRayTag(MMathList& list, const CString& tag)
{
    return readFixedTag(list, tag, "[ray ", 4, NotationKind::Ray);
}

bool parseCircleTag(MMathList& list, const CString& tag)
{
    return readFixedTag(list, tag, "[circle ", 7, NotationKind::Circle);
}

bool parseTriangleTag(MMathList& list, const CString& tag)
{
    return readFixedTag(list, tag, "[triangle ", 9, NotationKind::Triangle);
}

bool parseSegmentTag(MMathList& list, const CString& tag)
{
    const CString t = trimTag(tag);
    // The trailing blank in each form keeps a tag like "[segmentAB]" from matching; the measure
    // forms and the plain form all take the name after the word segment.
    const bool measure =
        startsWithAny(t, {"[measure of segment ", "[measure segment ", "[m segment "});
    if (!measure && !startsWith(t, "[segment "))
        return false;
    return addFigure(list, measure ? NotationKind::SegmentMeasure : NotationKind::Segment,
                     nameAfterKeyword(tag, "segment"));
}

bool parseArcTag(MMathList& list, const CString& tag)
{
    const CString t = trimTag(tag);
    NotationKind kind = NotationKind::Arc;
    // The measure forms are tested before the length forms and the plain form; all three take the
    // name after the word arc.
    if (startsWithAny(t, {"[measure of arc ", "[measure arc ", "[m arc "}))
        kind = NotationKind::MeasureOfArc;
    else if (startsWithAny(t, {"[length of arc ", "[length arc ", "[l arc "}))
        kind = NotationKind::LengthOfArc;
    else if (!startsWith(t, "[arc "))
        return false;
    return addFigure(list, kind, nameAfterKeyword(tag, "arc"));
}

bool parseAngleTag(MMathList& list, const CString& tag)
{
    const CString t = trimTag(tag);
    const bool measure = startsWithAny(t, {"[measure of angle ", "[measure angle ", "[m angle "});
    if (!measure && !startsWith(t, "[angle "))
        return false;
    return addFigure(list, measure ? NotationKind::MeasureOfAngle : NotationKind::Angle,
                     nameAfterKeyword(tag, "angle"));
}

bool parseCongruentTag(MMathList& list, const CString& tag)
{
    const CString t = trimTag(tag);
    // The whole trimmed tag must be one of the three phrases, and the figure carries no name.
    if (t.CompareNoCase("[is congruent to]") != 0 && t.CompareNoCase("[congruent to]") != 0 &&
        t.CompareNoCase("[congruent]") != 0)
        return false;
    list.add(makeNotationFigure(NotationKind::Congruent, CString()));
    return true;
}

bool readFigureTag(MMathList& list, const CString& tag)
{
    (void)g_registered;
    // A parser returns true only after adding a figure, and || stops at the first true, so each
    // tag adds at most one figure.
    return parseLineTag(list, tag) || parseRayTag(list, tag) || parseSegmentTag(list, tag) ||
           parseArcTag(list, tag) || parseAngleTag(list, tag) || parseCircleTag(list, tag) ||
           parseTriangleTag(list, tag) || parseCongruentTag(list, tag);
}

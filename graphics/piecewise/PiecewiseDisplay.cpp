// The printed form of a piecewise function (a brace before a table of pieces
// and conditions) and the markup tag that makes it.

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/containers/MarkupTagReaders.h"
#include "Common/expression/MWorkBudget.h"
#include "graphics/elements/MLabel.h"
#include "graphics/piecewise/MPiecewiseFunction.h"
#include "graphics/shapes/MShape.h"
#include "graphics/tables/MTable.h"

#include <QByteArray>

#include <memory>

namespace {

// The registration with the math list's tag readers, before main.
const bool g_registered = [] {
    registerMarkupTagReader(kPiecewiseTagOrder, readPiecewiseTag);
    return true;
}();

} // namespace

MShape* MPiecewiseFunction::makeDisplayFigure() const
{
    MTable table;
    for (int i = 0; i < pieceCount(); ++i) {
        MMathList piece{MMathObject(m_pieces[size_t(i)])};
        piece.add(MMathObject(","));
        table.setEntry(i, 0, piece);
        table.setEntry(i, 1, m_conditions[size_t(i)]);
    }
    table.setPlacement(MTable::CentredOnMathAxis);
    // The table's list is moved, not copied, into the braced list: a
    // condition may hold a piecewise function again, and every copy here
    // copies all of it.
    auto* braced = new MVerticalList;
    *braced->lineAt(0, true) = table.toMathList();
    braced->setBracketStyle(MVerticalList::LeftBrace);

    auto figure = std::make_unique<MShape>(CString());
    figure->addElement(new MLabel(MMathObject(braced), MPoint(0, 0), 17, CString()));
    figure->setAlignment(3);
    // Editing or exporting the question turns the figure back into the
    // function's text; a function whose conditions cannot be written keeps
    // an empty name.
    figure->setManualEditName(toMarkup());
    return figure.release();
}

MMathList MPiecewiseFunction::toMathList() const
{
    MMathList list;
    list.add(makeDisplayFigure());
    return list;
}

namespace {

// Every tag of a question text comes here first: most are not piecewise
// functions, and are turned away before a function is made for them.
bool mayBePiecewise(const CString& tag)
{
    const char* at = tag.constData();
    while (*at == ' ' || *at == '[')
        ++at;
    return qstrnicmp(at, "piecewise", 9) == 0;
}

} // namespace

bool readPiecewiseTag(MMathList& list, const CString& tag)
{
    (void)g_registered;
    if (!mayBePiecewise(tag))
        return false;
    // A request of its own, unless the tag is read inside one (a graph
    // row's drawing): a function refused for its nesting or its work stays
    // as typed, shown as text that does not read, and is not read again
    // as typed math.
    const MWorkBudget budget;
    MPiecewiseFunction function;
    if (!function.parse(tag)) {
        if (!budget.exhausted())
            return false;
        list.add(MMathObject::unreadableText(tag));
        return true;
    }
    // What is read writes markup that reads back: a function whose markup
    // would pass the reader's limit (the markup of its pieces and conditions
    // is longer than what was typed) is left to the other readers.
    if (function.toMarkup().GetLength() > MMathList::kMaxMarkupLength)
        return false;
    list.add(function.makeDisplayFigure());
    return true;
}

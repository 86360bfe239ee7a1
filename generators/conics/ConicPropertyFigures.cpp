/*
 * Small helpers for the conic property topics. newGraph and addBlockBeside build a figure, and
 * turnIntoOverlay recolours a built graph red and strips its first elements. propertiesPhrase and
 * drawQuestionForm shape a question's wording.
 */
#include "generators/conics/ConicPropertyFigures.h"

#include "Common/MMathObject.h"
#include "Common/composite/MPoint.h"
#include "Common/containers/MVerticalList.h"
#include "graphics/elements/MLabel.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <QString>

namespace conic_properties {

MGeometryGraph* newGraph(double size)
{
    return new MGeometryGraph(-kRange, kRange, -kRange, kRange, size, size, 1, 1, 1, 1, CString(),
                              1, 1, 0);
}

void addBlockBeside(MGeometryGraph* graph, const MMathList& block, double size)
{
    MMathList text(block);
    text.setFontSize(-140);
    // The graph's device origin is its centre: half the size to the right
    // is its right edge, half up its top.
    auto* label = new MLabel(text, MPoint(size / 2 + 204, size / 2), MVector(0, 0), CString());
    label->setAnchor(0);
    graph->addElement(label);
}

void turnIntoOverlay(MGeometryGraph* graph, int builtElements)
{
    graph->setColor(kRed, nullptr, true);
    // Deleting index 0 each time works because every removal shifts the rest down; the count must
    // match the elements built before the conic.
    for (int i = 0; i < builtElements; ++i)
        graph->deleteElementAt(0);
}

MMathList graphList(const MGeometryGraph& graph)
{
    return MMathList(MMathObject(graph));
}

MMathList blockList(const MVerticalList& lines)
{
    return MMathList(MMathObject(lines));
}

CString formName(int givenForm)
{
    switch (givenForm) {
    case kGeneralForm:
        return CString("General Conic Form");
    case kAnyForm:
        return CString("Any Form");
    default:
        return CString("Standard Form");
    }
}

CString propertiesPhrase(std::initializer_list<std::pair<bool, const char*>> names)
{
    QString phrase;
    int count = 0;
    for (const auto& name : names) {
        if (!name.first)
            continue;
        if (!phrase.isEmpty())
            phrase += QStringLiteral(", ");
        phrase += QString::fromLatin1(name.second);
        ++count;
    }
    // Three names "center, vertices, foci" get " and" after the last comma; two names "center,
    // radius" become "center, and radius" and then lose the comma; one name has no comma and is
    // left as is.
    const int last = phrase.lastIndexOf(QLatin1Char(','));
    if (last > 0)
        phrase.insert(last + 1, QStringLiteral(" and"));
    if (count == 2)
        phrase.remove(QLatin1Char(','));
    return CString(phrase);
}

int drawQuestionForm(int givenForm)
{
    if (givenForm != kAnyForm)
        return givenForm;
    if (randomChance(30))
        return randomInt(0, 1);
    return kAnyForm;
}

} // namespace conic_properties

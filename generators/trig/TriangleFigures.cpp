/*
 * Places triangle figures on a question and checks that their labels can be read.
 * figureLabelsOverlap first asks angleLabelsFit whether each angle label fits its angle.
 * angleLabelsFit finds labels named "<polygon> Angle k Label" in a shape and asks the polygon
 * about vertex k, after currentVertex maps k through any mirror. Overlaps are then tested on the
 * figure alone, or on a scratch shape holding copies of both figures.
 */
#include "generators/trig/TriangleFigures.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "document/MExpQuestion.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MPolygon.h"
#include "graphics/shapes/MShape.h"
#include "util/core/Random.h"

#include <QByteArray>

namespace {

// The number the polygon now gives the vertex that was vertex k when its
// labels were placed. A mirror turns the order of the vertices round,
// vertex 1 staying first; the sides keep their names, so side 1 tells
// whether the polygon is mirrored.
int currentVertex(const MPolygon& polygon, int k)
{
    const int n = polygon.vertexCount();
    const MLineSegment* first = polygon.side(1);
    const MSimpleLineSegment* segment = first ? first->segment() : nullptr;
    CString unmirrored;
    unmirrored.Format("%s Side 1", polygon.name().constData());
    // With no segment on side 1, the polygon counts as unmirrored.
    const bool mirrored = segment && segment->name() != unmirrored;
    // With n = 3 and mirrored, k 1 stays 1, k 2 becomes 3, and k 3 becomes 2.
    return mirrored ? (n + 1 - k) % n + 1 : k;
}

bool shapeAngleLabelsFit(const MPolygon& polygon, const MShape& shape)
{
    const QByteArray prefix = QByteArray(polygon.name().constData()) + " Angle ";
    for (int i = 0; i < shape.elementCount(); ++i) {
        const auto* label = dynamic_cast<const MLabel*>(shape.elementAt(i));
        if (!label)
            continue;
        const QByteArray name(label->name().constData());
        if (!name.startsWith(prefix) || !name.endsWith(" Label"))
            continue;
        bool ok = false;
        // The digits between the prefix and the six characters of " Label"; "P Angle 2 Label"
        // gives 2.
        const int k = name.mid(prefix.size(), name.size() - prefix.size() - 6).toInt(&ok);
        // Labels that are not numbered angle labels of this polygon are skipped rather than
        // failed.
        if (!ok || k < 1 || k > polygon.vertexCount())
            continue;
        if (!polygon.angleLabelFits(*label, currentVertex(polygon, k)))
            return false;
    }
    return true;
}

} // namespace

void appendFigureItem(MMathList& line, const MShape& figure)
{
    line.add(MMathObject(figure));
}

bool figureLabelsOverlap(const MShape& figure, const MShape* answerFigure)
{
    if (!angleLabelsFit(figure, answerFigure))
        return true;
    if (!answerFigure)
        return figure.labelsOverlap(0, false);
    // The copies let the answer's labels be tested against the figure's while leaving both figures
    // unchanged.
    MShape scratch;
    scratch.addShapeCopy(figure);
    scratch.addShapeCopy(*answerFigure);
    return scratch.labelsOverlap(0, false);
}

bool angleLabelsFit(const MShape& figure, const MShape* answerFigure)
{
    const auto* polygon = dynamic_cast<const MPolygon*>(&figure);
    if (!polygon || polygon->vertexCount() < 3)
        return true;
    // The answer figure's labels are judged against the figure's polygon, because they are drawn
    // over it.
    return shapeAngleLabelsFit(*polygon, figure) &&
           (!answerFigure || shapeAngleLabelsFit(*polygon, *answerFigure));
}

void flipFiguresByChance(MShape& figure, MShape* answerFigure, int percent)
{
    // Each mirror is drawn on its own and applied to both figures, so the answer's labels stay
    // over the same places.
    if (randomChance(percent)) {
        figure.flipVertically();
        if (answerFigure)
            answerFigure->flipVertically();
    }
    if (randomChance(percent)) {
        figure.flipHorizontally();
        if (answerFigure)
            answerFigure->flipHorizontally();
    }
}

void giveWorkFigures(MExpQuestion& question, std::unique_ptr<MShape> figure,
                     std::unique_ptr<MShape> answerFigure)
{
    // The question takes ownership of both figures; a null answer figure leaves the answer shape
    // unset.
    question.setWorkShape(figure.release());
    if (answerFigure)
        question.setAnswerShape(answerFigure.release());
    question.setAlwaysShowWorkShape(true);
}

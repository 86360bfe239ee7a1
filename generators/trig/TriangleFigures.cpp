#include "generators/trig/TriangleFigures.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "document/MExpQuestion.h"
#include "graphics/shapes/MShape.h"
#include "util/core/Random.h"

void appendFigureItem(MMathList& line, const MShape& figure)
{
    line.add(MMathObject(figure));
}

bool figureLabelsOverlap(const MShape& figure, const MShape* answerFigure)
{
    if (!answerFigure)
        return figure.labelsOverlap(0, false);
    MShape scratch;
    scratch.addShapeCopy(figure);
    scratch.addShapeCopy(*answerFigure);
    return scratch.labelsOverlap(0, false);
}

void flipFiguresByChance(MShape& figure, MShape* answerFigure, int percent)
{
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
    question.setWorkShape(figure.release());
    if (answerFigure)
        question.setAnswerShape(answerFigure.release());
    question.setAlwaysShowWorkShape(true);
}

// Renders a sample worksheet to PNG files so that a person can look over the
// page layout: the heading, directions, numbered questions with their
// choices in rows and grids, a free-response question with its answer shown,
// an older function graph and a number line, and the answer key.
//
//   worksheet_pages [output prefix] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page (questions and the
// answer key). The program sets QT_QPA_PLATFORM=offscreen itself unless
// another platform is chosen.

#include "../tests/document/test_topic.h"
#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MInterval.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "graphics/elements/MLabel.h"
#include "graphics/graphs/MGraph.h"
#include "graphics/graphs/MGraphFeature.h"
#include "graphics/graphs/MLineGraph.h"
#include "graphics/shapes/MTriangle.h"
#include "object/CArchive.h"
#include "object/MLogFile.h"
#include "page_images.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

namespace {

// A free-response question whose record carries a graph and a number line
// (questions get them only from stored documents): its record is written
// here part by part and read.
MExpQuestion* questionWithFigures()
{
    MExpQuestion source;
    source.setQuestion(textList("Graph y = x\xC2\xB2 - 2 and mark where x\xC2\xB2 < 2."));
    MMathObject answer;
    answer.setFromText("-sqrt(2)<x<sqrt(2)");
    source.addChoice(0, MMathList(answer), true);
    source.setAnswerFormat(MQuestion::kFreeResponse);
    source.setSpaceTrailing(240);
    MGraph graph(-5, 5, -5, 5, 2, 2);
    graph.addFunctionCopy(MGraphFunction(MExpression("x^2-2"), 0xD20000, 25, 10, 90));
    MLineGraph line(-3, 3, 2.5);
    line.addInterval(MInterval(0, -1.41421, 1.41421, 0));
    MMathList question = source.question();
    MMathList noAnswer;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive ar(&buffer, CArchive::store);
        source.MQuestion::Serialize(ar);
        ar << qint32(4);
        question.Serialize(ar);
        // Alive together: the archive tells objects apart by address.
        MMathList choices[5];
        for (int i = 0; i < 5; ++i) {
            choices[i] = source.choice(i);
            choices[i].Serialize(ar);
        }
        ar << qint32(0) << qint32(1);
        graph.Serialize(ar);
        ar << qint32(1);
        line.Serialize(ar);
        ar << qint32(0) << qint32(0) << qint32(0) << qint32(0);
        noAnswer.Serialize(ar);
        ar << qint32(0);
        ar.Close();
    }
    buffer.seek(0);
    auto* q = new MExpQuestion();
    CArchive ar(&buffer, CArchive::load);
    q->Serialize(ar);
    q->setSignature(5, 5, 5, 5, 5, 5, 5);
    return q;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    QString prefix = QStringLiteral("worksheet");
    int dpi = 96;
    bool answers = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--dpi" && i + 1 < argc)
            dpi = QString::fromLocal8Bit(argv[++i]).toInt();
        else if (arg == "--answers")
            answers = true;
        else
            prefix = arg;
    }

    MDocument& document = appContext().document();
    MHeading heading = document.heading();
    heading.Title = "Quiz 3: Sums";
    document.setHeading(heading);
    MTestTopicGenerator* sums = makeSet(6, "Find each sum.");
    document.appendSet(sums);
    MTestTopicGenerator* words = makeSet(0, "Choose the best answer.");
    auto* wide = makeTestQuestion(40, 2);
    wide->setQuestion(textList("Which of these is the number of sides of a hexagon, "
                               "counted once around?"));
    for (int i = 0; i < 5; ++i)
        wide->addChoice(i,
                        textList(QByteArray("a rather long written answer number ")
                                     .append(QByteArray::number(i + 1))
                                     .constData()),
                        i == 2);
    wide->setNumChoices(5);
    words->addQuestion(wide);
    document.appendSet(words);
    MTestTopicGenerator* free = makeSet(0, "Answer in the space given.");
    free->addQuestion(makeTestQuestion(70, 1, MQuestion::kFreeResponse));
    // A figure to work on, and the answer drawn onto it on the teacher's
    // copy.
    MExpQuestion* triangle = makeTestQuestion(80, 2, MQuestion::kFreeResponse);
    triangle->setQuestion(textList("Find the length of the third side."));
    triangle->addChoice(2, textList("c = 5"), true);
    triangle->setWorkShape(new MTriangle(1500, 2000, 2500, MTriangle::ThreeSides, CString()));
    auto* label = new MShape(CString());
    label->addElement(new MLabel("c = 5", MPoint(1300, 1300), 4 | 64, CString()));
    label->setColor(0x0A0AFF, nullptr, false);
    triangle->setAnswerShape(label);
    triangle->setShowAnswerWithWorkShape(true);
    free->addQuestion(triangle);
    MExpQuestion* figures = questionWithFigures();
    if (!free->addQuestion(figures)) {
        std::fprintf(stderr, "the question with figures was refused\n");
        delete figures;
    }
    document.appendSet(free);
    document.renumber();
    document.setAnswersRevealed(answers);

    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    return 0;
}

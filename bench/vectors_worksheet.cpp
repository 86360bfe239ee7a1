// Renders a worksheet of generated vector questions to PNG files so that a
// person can look over the questions, their choices and the answer key:
// "Basics" and "Operations" in space at each preset, "Points in three
// dimensions" of every kind of problem and guide style, "Cross products" of
// every kind and "Diagrams" of every kind and method, from a fixed seed.
//
//   vectors_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page. The program sets
// QT_QPA_PLATFORM=offscreen itself unless another platform is chosen.

#include "page_images.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "generators/vectors/MPointsIn3DGenerator.h"
#include "generators/vectors/MVectorBasicsGenerator.h"
#include "generators/vectors/MVectorDotGenerator.h"
#include "generators/vectors/MVectorOperationsGenerator.h"
#include "generators/vectors/MVector3DBasicsGenerator.h"
#include "generators/vectors/MVector3DCrossGenerator.h"
#include "generators/vectors/MVector3DOperationsGenerator.h"
#include "generators/vectors/MVectorDiagramGenerator.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QString>

namespace {

// Fills the set with `count` questions in the answer format.
template <class Set> Set* fill(Set* set, int count, bool multipleChoice)
{
    set->multipleChoice = multipleChoice ? 1 : 0;
    set->optionsToDialog();
    for (int attempt = 0; attempt < 20 * count && set->questionCount() < count; ++attempt) {
        MQuestion* q = set->produceQuestion();
        if (q && !set->addQuestion(q))
            delete q;
    }
    set->setAnswerFormat(multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
    return set;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    QString prefix = QStringLiteral("vectors");
    int dpi = 96;
    unsigned seed = 640;
    bool answers = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--dpi" && i + 1 < argc)
            dpi = QString::fromLocal8Bit(argv[++i]).toInt();
        else if (arg == "--seed" && i + 1 < argc)
            seed = QString::fromLocal8Bit(argv[++i]).toUInt();
        else if (arg == "--answers")
            answers = true;
        else
            prefix = arg;
    }
    runtimeSrand(seed);

    MDocument& document = appContext().document();
    MHeading heading = document.heading();
    heading.Title = "Quiz: Vectors";
    document.setHeading(heading);

    // Basics in the plane: each sub-kind, then the figures: given points and
    // a given magnitude and angle with their graphs (the diagram's labels),
    // and a blank graph with the answer drawn over it.
    for (const char* name :
         {"MVectorBasicsGenerator", "MVectorBasicsGraphGenerator", "MVectorBasicsCoordinateGenerator",
          "MVectorBasicsComponentGenerator", "MVectorBasicsAngleGenerator",
          "MVectorBasicsMagGenerator"}) {
        auto* set = static_cast<MVectorBasicsGenerator*>(CRuntimeClass::FromName(name)->CreateObject());
        document.appendSet(fill(set, 2, false));
    }
    for (int figure = 0; figure < 3; ++figure) {
        auto* set = new MVectorBasicsGenerator;
        MVectorBasicsOptionsRecord& r = set->record;
        r.givenPoints = figure == 0;
        r.pointsGraph = figure == 0;
        r.givenComp = figure == 2;
        r.givenMagAngle = figure == 1;
        r.magDirGraph = figure == 1;
        r.findComp = figure != 2;
        r.findMag = r.findDirection = figure == 2;
        r.findGraph = r.studentGraph = figure == 2;
        document.appendSet(fill(set, figure == 1 ? 6 : 2, figure == 0));
    }

    // Operations in the plane: each sub-kind, then every operation and form
    // with magnitudes and directions, in both formats, as multiple choice.
    for (const char* name :
         {"MVectorOperationsGenerator", "MVectorOperationsAddGenerator",
          "MVectorOperationsOppositeGenerator", "MVectorOperationsScalarGenerator",
          "MVectorOperationsUnitGenerator"}) {
        auto* set = static_cast<MVectorOperationsGenerator*>(CRuntimeClass::FromName(name)->CreateObject());
        document.appendSet(fill(set, 2, false));
    }
    for (int format = 0; format < 2; ++format) {
        auto* set = new MVectorOperationsGenerator;
        MVectorOperationsOptionsRecord& r = set->record;
        r.givenPoints = r.givenMagDir = true;
        r.opOpposite = r.opUnitVector = r.opSumDifference = true;
        r.answerMagDir = true;
        r.vectorFormat = format;
        document.appendSet(fill(set, 4, format == 1));
    }

    // Dot products: each problem (the projection with u as an orthogonal
    // sum, in linear-combination form), the sub-kinds, and the graph form
    // of the medium preset, whose terminal-point labels are placed clear of
    // the other vector and the axes.
    for (int problem = 0; problem < 4; ++problem) {
        auto* set = new MVectorDotGenerator;
        set->record.problemKind = problem;
        set->record.vectorGivenIn = problem == 3 ? 1 : 0;
        set->record.orthogonalSum = problem == 3;
        document.appendSet(fill(set, 2, problem == 1));
    }
    for (const char* name : {"MVectorDotOrthagonalGenerator", "MVectorDotAngleGenerator"}) {
        auto* set = static_cast<MVectorDotGenerator*>(CRuntimeClass::FromName(name)->CreateObject());
        document.appendSet(fill(set, 2, false));
    }
    auto* dotGraphs = new MVectorDotGenerator;
    dotGraphs->record.vectorGivenIn = 2;
    dotGraphs->record.problemKind = 2;
    document.appendSet(fill(dotGraphs, 8, false));

    // Basics in space: the easy, medium and hard presets, then every form
    // given with everything asked, as multiple choice.
    const bool presets[3][5] = {{true, false, false, true, false},
                                {false, true, true, false, true},
                                {true, false, false, false, true}};
    for (const auto& p : presets) {
        auto* basics = new MVector3DBasicsGenerator;
        basics->record.givenPoints = p[0];
        basics->record.givenComponents = p[1];
        basics->record.givenIJ = p[2];
        basics->record.findComponents = p[3];
        basics->record.findMag = p[4];
        document.appendSet(fill(basics, 3, false));
    }
    auto* everything = new MVector3DBasicsGenerator;
    everything->record.givenComponents = everything->record.givenIJ = true;
    everything->record.findIJ = everything->record.findMag = true;
    document.appendSet(fill(everything, 3, true));

    // Operations in space: the easy, medium and hard presets, then every
    // operation as linear combinations of i, j and k with magnitudes, as
    // multiple choice.
    for (int preset = 0; preset < 3; ++preset) {
        auto* operations = new MVector3DOperationsGenerator;
        operations->record.givenComponents = preset < 2;
        operations->record.givenPoints = preset == 2;
        operations->record.addSubtract = preset == 0;
        operations->record.linearCombo = preset > 0;
        operations->record.findMagnitude = preset == 2;
        document.appendSet(fill(operations, 2, false));
    }
    auto* allOperations = new MVector3DOperationsGenerator;
    allOperations->record.addSubtract = allOperations->record.unitVector = true;
    allOperations->record.findMagnitude = true;
    allOperations->record.vectorFormat = 1;
    document.appendSet(fill(allOperations, 3, true));

    // Points: each kind of problem, each guide style; plotting with and
    // without the blank axes, and as multiple choice.
    for (int type = 0; type < 3; ++type) {
        for (int style = 0; style < 3; ++style) {
            if (type == 0 && style > 0)
                continue;
            auto* points = new MPointsIn3DGenerator;
            points->record.problemType = type;
            points->record.guideStyle = style;
            points->record.providedGraph = style != 1;
            document.appendSet(fill(points, 2, type == 1 && style == 2));
        }
    }
    auto* plotChoices = new MPointsIn3DGenerator;
    plotChoices->record.problemType = 2;
    plotChoices->record.providedGraph = 0;
    document.appendSet(fill(plotChoices, 1, true));

    // Cross products: the easy, medium and hard presets, then every other
    // kind through points, the vectors as x i + y j + z k, as multiple
    // choice.
    for (int find : {0, 3, 4}) {
        auto* cross = new MVector3DCrossGenerator;
        cross->record.find = find;
        document.appendSet(fill(cross, 2, false));
    }
    for (int find = 0; find <= 4; ++find) {
        auto* cross = new MVector3DCrossGenerator;
        cross->record.given = 1;
        cross->record.vectorFormat = 1;
        cross->record.find = find;
        document.appendSet(fill(cross, 1, true));
    }

    // Diagrams: the easy, medium and hard presets (triangle method), the
    // parallelogram method, the two sub-kinds with the numbers asked, and
    // the numbers alone as multiple choice; each figure's labels are for a
    // person to look over.
    for (int kind = 1; kind <= 3; ++kind) {
        auto* diagram = new MVectorDiagramGenerator;
        diagram->record.problemKind = kind;
        document.appendSet(fill(diagram, 3, false));
    }
    for (int kind : {1, 3}) {
        auto* parallelogram = new MVectorDiagramGenerator;
        parallelogram->record.problemKind = kind;
        parallelogram->record.diagramMethod = 1;
        document.appendSet(fill(parallelogram, 3, false));
    }
    for (int kind : {0, 1}) {
        auto* subKind = new MVectorDiagramGenerator;
        subKind->record.problemKind = kind;
        subKind->record.findMagnitudeDirection = true;
        document.appendSet(fill(subKind, 3, false));
    }
    auto* numbers = new MVectorDiagramGenerator;
    numbers->record.problemKind = 2;
    numbers->record.drawDiagram = false;
    numbers->record.findMagnitudeDirection = true;
    document.appendSet(fill(numbers, 2, true));

    document.renumber();
    document.setAnswersRevealed(answers);
    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}

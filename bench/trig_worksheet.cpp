// Renders a worksheet of generated trigonometry questions to PNG files so
// that a person can look over the questions, their choices and the answer
// key: "Radians and degrees" as multiple choice (medium) and as free
// response (easy), "Right triangle trig: Finding ratios" with diagrams,
// measurements and angles, "Trig functions of any angle" of every kind (the
// angle and the point also drawn in standard position), "Angles and angle
// measure" of every kind, the triangle topics as diagrams and text, "The
// Law of Sines" of every kind as figures and as text, "The Law of Cosines"
// with each preset, and "Graphing trig functions" with each preset, as
// graphs and as properties, from a fixed seed.
//
//   trig_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page (questions, then
// the answer key). The program sets QT_QPA_PLATFORM=offscreen itself unless
// another platform is chosen.

#include "page_images.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "generators/trig/MDegreesAndRadiansGeneratorTRV.h"
#include "generators/trig/MGraphTrigGeneratorTRV.h"
#include "generators/trig/MLawOfCosinesGeneratorTRV.h"
#include "generators/trig/MLawOfSinesAreaGeneratorTRV.h"
#include "generators/trig/MLawOfSinesGeneratorTRV.h"
#include "generators/trig/MRightTriTrigAnglesSidesGeneratorTRV.h"
#include "generators/trig/MRightTriTrigRatiosGeneratorTRV.h"
#include "generators/trig/MTrigAnglesGeneratorTRV.h"
#include "generators/trig/MTrigRatiosAnyGeneratorTRV.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QString>

namespace {

// Fills the set with `count` questions in the answer format.
template <class Set> Set* fill(Set* set, int count, bool multipleChoice)
{
    for (int attempt = 0; attempt < 20 * count && set->questionCount() < count; ++attempt) {
        MQuestion* q = set->produceQuestion();
        if (q && !set->addQuestion(q))
            delete q;
    }
    set->setAnswerFormat(multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
    return set;
}

// A set of radians and degrees made with a preset of the dialog.
MDegreesAndRadiansGeneratorTRV* conversions(int count, bool multipleChoice,
                                            void (MDegreesAndRadiansOptionsTRV::*preset)())
{
    auto* set = new MDegreesAndRadiansGeneratorTRV;
    if (MDegreesAndRadiansOptionsTRV* dialog = set->dialog()) {
        (dialog->*preset)();
        dialog->answerFormatIndex = multipleChoice ? 1 : 0;
        set->dialogToOptions();
    }
    return fill(set, count, multipleChoice);
}

// A set of the topic with the given kind of question.
template <class Set> Set* ofComplexity(int count, bool multipleChoice, int complexity)
{
    auto* set = new Set;
    set->record.complexity = complexity;
    set->record.normalise();
    set->multipleChoice = multipleChoice ? 1 : 0;
    set->optionsToDialog();
    return fill(set, count, multipleChoice);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    QString prefix = QStringLiteral("trig");
    int dpi = 96;
    unsigned seed = 551;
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
    heading.Title = "Quiz: Radians and Degrees";
    document.setHeading(heading);
    document.appendSet(conversions(10, true, &MDegreesAndRadiansOptionsTRV::setMediumOptions));
    document.appendSet(conversions(6, false, &MDegreesAndRadiansOptionsTRV::setEasyOptions));
    document.appendSet(ofComplexity<MRightTriTrigRatiosGeneratorTRV>(
        4, true, MRightTriTrigRatiosOptionsRecord::kDiagram));
    document.appendSet(ofComplexity<MRightTriTrigRatiosGeneratorTRV>(
        4, true, MRightTriTrigRatiosOptionsRecord::kMeasurements));
    document.appendSet(ofComplexity<MRightTriTrigRatiosGeneratorTRV>(
        4, false, MRightTriTrigRatiosOptionsRecord::kOtherRatio));
    document.appendSet(ofComplexity<MRightTriTrigRatiosGeneratorTRV>(
        4, true, MRightTriTrigRatiosOptionsRecord::kAngleMeasure));
    for (int complexity = 0; complexity < 4; ++complexity)
        document.appendSet(
            ofComplexity<MTrigRatiosAnyGeneratorTRV>(4, complexity % 2 == 0, complexity));
    // The same drawn in standard position.
    for (int complexity = 0; complexity < 3; ++complexity) {
        auto* drawn = new MTrigRatiosAnyGeneratorTRV;
        drawn->record.complexity = complexity;
        drawn->record.diagramFormat = 0;
        drawn->record.angleUnits = 2;
        drawn->optionsToDialog();
        document.appendSet(fill(drawn, 4, complexity == 1));
    }
    // Angles: each kind, in degrees and radians, sketches also as choices.
    struct AngleSet
    {
        int type, units, given, multipleChoice;
    };
    for (const AngleSet& a :
         {AngleSet{1, 2, 0, 0}, AngleSet{1, 0, 0, 1}, AngleSet{2, 2, 1, 0}, AngleSet{2, 0, 1, 1},
          AngleSet{3, 2, 0, 0}, AngleSet{3, 1, 1, 1}, AngleSet{0, 2, 1, 1}}) {
        auto* angles = new MTrigAnglesGeneratorTRV;
        angles->record.questionType = a.type;
        angles->record.units = a.units;
        angles->record.given = a.given;
        angles->record.normalise();
        angles->optionsToDialog();
        document.appendSet(fill(angles, 4, a.multipleChoice != 0));
    }
    // Right-triangle angles and sides: each kind as diagrams, solving also
    // in text with units.
    for (int complexity = 0; complexity < 3; ++complexity)
        document.appendSet(
            ofComplexity<MRightTriTrigAnglesSidesGeneratorTRV>(4, complexity != 2, complexity));
    auto* solveText = new MRightTriTrigAnglesSidesGeneratorTRV;
    solveText->record.complexity = MRightTriTrigAnglesSidesOptionsRecord::kSolve;
    solveText->record.diagramFormat = 1;
    solveText->record.includeUnits = 1;
    solveText->optionsToDialog();
    document.appendSet(fill(solveText, 4, false));
    // Areas: every case as diagrams, then in text.
    for (int format = 0; format < 2; ++format) {
        auto* area = new MLawOfSinesAreaGeneratorTRV;
        for (int& flag : area->record.given)
            flag = 1;
        area->record.diagramFormat = format;
        area->record.simpleName = format;
        area->optionsToDialog();
        document.appendSet(fill(area, 6, format == 0));
    }
    // The law of cosines: each preset, and angles asked on a diagram.
    for (auto preset :
         {&MLawOfCosinesOptionsTRV::setEasyOptions, &MLawOfCosinesOptionsTRV::setMediumOptions,
          &MLawOfCosinesOptionsTRV::setHardOptions}) {
        auto* cosines = new MLawOfCosinesGeneratorTRV;
        if (MLawOfCosinesOptionsTRV* dialog = cosines->dialog()) {
            (dialog->*preset)();
            dialog->answerFormatIndex = preset != &MLawOfCosinesOptionsTRV::setMediumOptions;
            cosines->dialogToOptions();
        }
        document.appendSet(fill(cosines, 4, cosines->multipleChoice != 0));
    }
    auto* cosineAngles = new MLawOfCosinesGeneratorTRV;
    cosineAngles->record.complexity = MLawOfCosinesOptionsRecord::kFindAngle;
    cosineAngles->optionsToDialog();
    document.appendSet(fill(cosineAngles, 4, false));
    // The law of sines: each measuring kind as figures, then every kind in
    // text with special cases (none, one or two triangles).
    for (int complexity = 1; complexity < 4; ++complexity) {
        auto* sines = new MLawOfSinesGeneratorTRV;
        sines->record.complexity = complexity;
        sines->record.includeExtra = complexity == 3;
        sines->optionsToDialog();
        document.appendSet(fill(sines, 4, complexity != 3));
    }
    for (int complexity = 0; complexity < 4; ++complexity) {
        auto* sines = new MLawOfSinesGeneratorTRV;
        sines->record.complexity = complexity;
        sines->record.diagramFormat = 1;
        sines->record.specialCases = 1;
        sines->record.simpleName = complexity % 2;
        sines->record.mostlyIntegers = complexity < 2;
        sines->optionsToDialog();
        document.appendSet(fill(sines, 4, complexity % 2 == 0));
    }
    // Graphs of trig functions: each preset, the medium one as multiple
    // choice; then properties in text and a free-hand graph.
    using GraphOptions = MGraphTrigOptionsTRV;
    for (auto preset : {&GraphOptions::setEasyOptions, &GraphOptions::setMediumOptions,
                        &GraphOptions::setHardOptions}) {
        auto* graphs = new MGraphTrigGeneratorTRV;
        const bool multipleChoice = preset == &GraphOptions::setMediumOptions;
        if (GraphOptions* dialog = graphs->dialog()) {
            (dialog->*preset)();
            dialog->answerFormatIndex = multipleChoice ? 1 : 0;
            graphs->dialogToOptions();
        }
        document.appendSet(fill(graphs, 3, multipleChoice));
    }
    auto* properties = new MGraphTrigGeneratorTRV;
    properties->record.drawGraph = 0;
    properties->record.giveBlankGraph = 0;
    properties->record.changeVertical = 1;
    properties->record.useTan = 1;
    for (int* ask : {&properties->record.askAmplitude, &properties->record.askPeriod,
                     &properties->record.askPhaseShift, &properties->record.askVerticalShift,
                     &properties->record.askMinMax, &properties->record.askAsymptotes})
        *ask = 1;
    properties->optionsToDialog();
    document.appendSet(fill(properties, 4, true));
    auto* freeHand = new MGraphTrigGeneratorTRV;
    freeHand->record.giveBlankGraph = 0;
    freeHand->record.askPeriod = 1;
    freeHand->record.radianMode = 1;
    freeHand->optionsToDialog();
    document.appendSet(fill(freeHand, 2, false));
    document.renumber();
    document.setAnswersRevealed(answers);

    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}

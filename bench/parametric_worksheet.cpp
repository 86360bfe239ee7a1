// Renders a worksheet of generated polar-equation and parametric questions
// to PNG files so that a person can look over the questions, their choices
// and the answer key: "Polar and rectangular forms of equations" at each
// preset and every curve graphed, and "Parametric equations" at each preset
// and every family sketched with marks and arrows, from a fixed seed.
//
//   parametric_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page. The program sets
// QT_QPA_PLATFORM=offscreen itself unless another platform is chosen.

#include "page_images.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "generators/polar/MParametricEquationsGenerator.h"
#include "generators/polar/MParametricWordProblemsGenerator.h"
#include "generators/polar/MPolarEquationsGenerator.h"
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

MPolarEquationsOptionsRecord polarCurves(const bool (&curves)[6], bool graph, bool blank, int units,
                                         int complexity)
{
    MPolarEquationsOptionsRecord r;
    r.typeLine = curves[0];
    r.typeLineHard = curves[1];
    r.typeCircle = curves[2];
    r.typeCircleHard = curves[3];
    r.typeParabola = curves[4];
    r.typeHyperbola = curves[5];
    r.graphEquation = graph;
    r.provideGraph = blank;
    r.units = units;
    r.complexity = complexity;
    return r;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    QString prefix = QStringLiteral("parametric");
    int dpi = 96;
    unsigned seed = 514;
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
    heading.Title = "Quiz: Polar and Parametric Equations";
    document.setHeading(heading);

    // Polar and rectangular forms: the Easy preset (lines graphed on a blank
    // grid), Medium and Hard, then each curve graphed in degrees and in
    // radians without the blank grid, and one set as multiple choice.
    const MPolarEquationsOptionsRecord presets[] = {
        polarCurves({true, false, false, false, false, false}, true, true, 1, 1),
        polarCurves({false, false, true, false, true, false}, false, false, 1, 0),
        polarCurves({false, true, false, true, false, true}, false, false, 1, 1),
    };
    for (const MPolarEquationsOptionsRecord& r : presets) {
        auto* set = new MPolarEquationsGenerator;
        set->record = r;
        document.appendSet(fill(set, 3, false));
    }
    for (int kind = 0; kind < 6; ++kind) {
        bool curves[6] = {false, false, false, false, false, false};
        curves[kind] = true;
        auto* set = new MPolarEquationsGenerator;
        set->record = polarCurves(curves, true, false, kind % 2 == 0 ? 0 : 1, 1);
        document.appendSet(fill(set, 2, false));
    }
    auto* choices = new MPolarEquationsGenerator;
    choices->record = polarCurves({true, false, true, false, true, false}, false, false, 2, 0);
    document.appendSet(fill(choices, 4, true));

    // Parametric equations: the Easy preset (parabolas sketched with marks
    // and arrows on a blank graph), each family sketched with its marks and
    // arrows (where the arrows point and the labels sit), Medium and Hard,
    // and conics given as graphs.
    auto* easy = new MParametricEquationsGenerator;
    easy->record.typeCircles = easy->record.typeSinCos = easy->record.typeSecTan = false;
    easy->record.complexity = 0;
    easy->record.provideGraph = easy->record.indicateDirection = easy->record.showParameterValues =
        true;
    document.appendSet(fill(easy, 2, false));
    for (int family = 0; family < 6; ++family) {
        auto* set = new MParametricEquationsGenerator;
        MParametricEquationsOptionsRecord& r = set->record;
        r.typeCircles = family == 0;
        r.typeSinCos = family == 1;
        r.typeSecTan = family == 2;
        r.typeNoTrig = family == 3;
        r.typeParabolasIntervals = family == 4;
        r.typeParabolasRestricted = family == 5;
        r.complexity = family < 3 ? 2 : 4;
        r.shift = 2;
        r.parameters = 2;
        r.indicateDirection = r.showParameterValues = true;
        document.appendSet(fill(set, 2, false));
    }
    for (int hard = 0; hard < 2; ++hard) {
        auto* set = new MParametricEquationsGenerator;
        set->record.shift = hard;
        set->record.parameters = 1;
        set->record.provideGraph = set->record.indicateDirection = set->record.showParameterValues =
            hard != 0;
        document.appendSet(fill(set, 3, hard != 0));
    }
    auto* given = new MParametricEquationsGenerator;
    given->record.complexity = 5;
    given->record.showParameterValues = true;
    document.appendSet(fill(given, 3, true));

    // Projectile motion: the Easy and Medium presets, then every item with
    // the sketched path, its marked times and arrows on a blank graph.
    for (int preset = 0; preset < 3; ++preset) {
        auto* set = new MParametricWordProblemsGenerator;
        MParametricWordProblemsOptionsRecord& r = set->record;
        const bool numbers = preset > 0;
        r.determineTimeInAir = r.determineDistanceTraveled = r.determineTimeUntilMaxHeight =
            r.determineMaxHeight = numbers;
        r.sketchCurve = r.provideGraph = r.indicateT = r.indicateD = preset == 2;
        r.initialHeight = preset == 2 ? 2 : 0;
        document.appendSet(fill(set, 2, false));
    }

    document.renumber();
    document.setAnswersRevealed(answers);
    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}

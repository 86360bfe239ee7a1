// Renders a worksheet of generated trigonometry questions to PNG files so
// that a person can look over the questions, their choices and the answer
// key: "Radians and degrees" as multiple choice (medium) and as free
// response (easy), "Right triangle trig: Finding ratios" with diagrams,
// measurements and angles, and "Trig functions of any angle" of every kind,
// from a fixed seed.
//
//   trig_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page (questions, then
// the answer key). The program sets QT_QPA_PLATFORM=offscreen itself unless
// another platform is chosen.

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "generators/trig/MDegreesAndRadiansGeneratorTRV.h"
#include "generators/trig/MRightTriTrigRatiosGeneratorTRV.h"
#include "generators/trig/MTrigRatiosAnyGeneratorTRV.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"
#include "util/core/TwipsPainter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>
#include <cstdio>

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

MTrigRatiosAnyGeneratorTRV* anyAngle(int count, bool multipleChoice, int complexity)
{
    auto* set = new MTrigRatiosAnyGeneratorTRV;
    set->record.complexity = complexity;
    set->record.normalise();
    set->multipleChoice = multipleChoice ? 1 : 0;
    set->optionsToDialog();
    return fill(set, count, multipleChoice);
}

MRightTriTrigRatiosGeneratorTRV* ratios(int count, bool multipleChoice, int complexity)
{
    auto* set = new MRightTriTrigRatiosGeneratorTRV;
    set->record.complexity = complexity;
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
    document.appendSet(ratios(4, true, MRightTriTrigRatiosOptionsRecord::kDiagram));
    document.appendSet(ratios(4, true, MRightTriTrigRatiosOptionsRecord::kMeasurements));
    document.appendSet(ratios(4, false, MRightTriTrigRatiosOptionsRecord::kOtherRatio));
    document.appendSet(ratios(4, true, MRightTriTrigRatiosOptionsRecord::kAngleMeasure));
    for (int complexity = 0; complexity < 4; ++complexity)
        document.appendSet(anyAngle(4, complexity % 2 == 0, complexity));
    document.renumber();
    document.setAnswersRevealed(answers);

    document.measureLength(false, false);
    const int pages = int(std::ceil(document.measureLength(true, false)));
    const CSize page = document.pageSizeTwips();
    const double scale = dpi / 96.0;
    for (int p = 1; p <= pages; ++p) {
        QImage image(int(page.cx / 15.0 * scale), int(page.cy / 15.0 * scale),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(int(96 / 0.0254));
        image.setDotsPerMeterY(int(96 / 0.0254));
        image.fill(Qt::white);
        QPainter painter(&image);
        setupTwipsPainter(&painter, 0, scale);
        document.renderPage(&painter, p);
        painter.end();
        const QString path = QStringLiteral("%1-%2.png").arg(prefix).arg(p);
        if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("page %d drawn to %s\n", p, qPrintable(path));
    }
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}

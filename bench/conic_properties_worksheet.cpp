// Renders a worksheet of the conic property topics to PNG files so that a
// person can look over the questions, their choices and the answer key:
// circles, ellipses and hyperbolas at each preset (the medium one as
// multiple choice), then the forms without a sketch, marked points, the
// central rectangle with its asymptotes and a sketch without the blank
// graph; the rotations of conic sections of every kind; from a fixed seed.
//
//   conic_properties_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page. The program sets
// QT_QPA_PLATFORM=offscreen itself unless another platform is chosen.

#include "page_images.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "generators/conics/MPropertiesCircleTRVGenerator.h"
#include "generators/conics/MPropertiesEllipseTRVGenerator.h"
#include "generators/conics/MPropertiesHyperbolasTRVGenerator.h"
#include "generators/conics/MRotatedConicsGenerator.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QString>

#include <type_traits>
#include <utility>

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

// A set of the topic made with each preset of its dialog, the medium one as
// multiple choice.
template <class Set> void addPresets(MDocument& document, int count)
{
    using Options = std::remove_pointer_t<decltype(std::declval<Set>().dialog())>;
    for (auto preset : {&Options::setEasyOptions, &Options::setMediumOptions,
                        &Options::setHardOptions}) {
        auto* set = new Set;
        const bool multipleChoice = preset == &Options::setMediumOptions;
        if (Options* dialog = set->dialog()) {
            (dialog->*preset)();
            dialog->answerFormatIndex = multipleChoice ? 1 : 0;
            set->dialogToOptions();
        }
        document.appendSet(fill(set, count, multipleChoice));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    QString prefix = QStringLiteral("conic-properties");
    int dpi = 96;
    unsigned seed = 532;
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
    heading.Title = "Quiz: Conic Sections";
    document.setHeading(heading);

    addPresets<MPropertiesCircleTRVGenerator>(document, 2);
    auto* radius = new MPropertiesCircleTRVGenerator;
    radius->record.sketchGraph = radius->record.provideGraph = radius->record.markOnGraph = 0;
    radius->record.identifyCenter = 0;
    document.appendSet(fill(radius, 2, true));

    addPresets<MPropertiesEllipseTRVGenerator>(document, 2);
    // Every point marked, a sketch without the blank graph.
    auto* marked = new MPropertiesEllipseTRVGenerator;
    MPropertiesEllipseTRVOptionsRecord& e = marked->record;
    e.provideGraph = 0;
    e.markOnGraph = e.identifyCenter = e.identifyCoVertices = 1;
    e.identifyEccentricity = 1;
    document.appendSet(fill(marked, 2, false));

    addPresets<MPropertiesHyperbolasTRVGenerator>(document, 2);
    auto* hyperbolas = new MPropertiesHyperbolasTRVGenerator;
    MPropertiesHyperbolasTRVOptionsRecord& h = hyperbolas->record;
    h.identifyAsymptotes = h.markOnGraph = 1;
    h.drawCentralRectangle = 1;
    document.appendSet(fill(hyperbolas, 2, true));
    auto* opening = new MPropertiesHyperbolasTRVGenerator;
    opening->record.sketchGraph = opening->record.provideGraph = 0;
    opening->record.drawCentralRectangle = 0;
    opening->record.identifyVertices = opening->record.identifyFoci = 0;
    opening->record.identifyOpening = 1;
    document.appendSet(fill(opening, 2, true));

    // Rotations: each preset, then the uv-plane back to the xy-plane in
    // standard form.
    addPresets<MRotatedConicsGenerator>(document, 3);
    auto* back = new MRotatedConicsGenerator;
    back->record.complexity = MRotatedConicsOptionsRecord::kUVToXY;
    back->record.equationForm = 0;
    document.appendSet(fill(back, 3, false));

    document.renumber();
    document.setAnswersRevealed(answers);
    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}

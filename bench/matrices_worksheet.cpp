// Renders a worksheet of generated matrix and system questions to PNG files
// so that a person can look over the questions, their choices and the
// answer key: every registered topic of the chapter at each preset (the
// medium one as multiple choice), then "Transformations with Matrices" with
// every task and every way of giving the figure, from a fixed seed.
//
//   matrices_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page. The program sets
// QT_QPA_PLATFORM=offscreen itself unless another platform is chosen.

#include "matrices_sets.h"
#include "page_images.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "generators/matrices/MTransformationsTRVGenerator.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QString>

namespace {

// Fills the set with `count` questions.
MGenerator* fill(MGenerator* set, int count)
{
    for (int attempt = 0; attempt < 20 * count && set->questionCount() < count; ++attempt) {
        MQuestion* q = set->produceQuestion();
        if (q && !set->addQuestion(q))
            delete q;
    }
    return set;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    QString prefix = QStringLiteral("matrices");
    int dpi = 96;
    unsigned seed = 577;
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
    heading.Title = "Quiz: Matrices and Systems";
    document.setHeading(heading);

    for (const char* name : kMatricesTopicClasses) {
        for (int preset = 1; preset <= 3; ++preset) {
            if (MGenerator* set = newMatricesSet(name, preset, preset == 2))
                document.appendSet(fill(set, 2));
        }
    }
    // Transformations: each task with each way of giving the figure.
    using Record = MTransformationsOptionsRecord;
    for (int task = Record::kWriteRule; task <= Record::kCoordinates; ++task) {
        for (int form = Record::kGraph; form <= Record::kMatrix; ++form) {
            auto* set = new MTransformationsTRVGenerator;
            set->record.task = task;
            set->record.givenForm = form;
            set->multipleChoice = (task + form) % 2;
            set->optionsToDialog();
            set->setAnswerFormat(set->multipleChoice ? MQuestion::kMultipleChoice
                                                     : MQuestion::kFreeResponse);
            document.appendSet(fill(set, 2));
        }
    }

    document.renumber();
    document.setAnswersRevealed(answers);
    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}

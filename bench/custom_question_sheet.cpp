// Renders the teacher's own question to PNG files so that a person can look
// it over: the question editor filled with an example, its preview once the
// sample is made, and the worksheet page holding custom questions (one
// example of each kind, the last with its graph as the work shape).
//
//   custom_question_sheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-editor-<n>.png for examples 6 and 10, then <prefix>-1.png,
// <prefix>-2.png, ... one per page. The program sets QT_QPA_PLATFORM=offscreen
// itself unless another platform is chosen.

#include "page_images.h"

#include "custom/MCustomQuestionGenerator.h"
#include "custom/MCustomQuestionOptions.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QString>

namespace {

// The example's set with one question made for the page.
MCustomQuestionGenerator* exampleSet(int example, bool multipleChoice)
{
    auto* set = new MCustomQuestionGenerator;
    MCustomQuestionOptions* dialog = set->ensureDialog();
    dialog->record.m_bMultipleChoice = multipleChoice ? 1 : 0;
    dialog->applyExample(example);
    set->dialogToOptions();
    if (MQuestion* q = set->produceQuestion()) {
        if (!set->addQuestion(q))
            delete q;
    }
    return set;
}

bool writeEditor(const QString& prefix, int example)
{
    MCustomQuestionGenerator set;
    MCustomQuestionOptions* dialog = set.ensureDialog();
    dialog->record.m_bMultipleChoice = 1;
    dialog->quantity = 1;
    dialog->applyExample(example);
    dialog->show();
    // The sample is made on a thread of its own.
    QElapsedTimer waited;
    waited.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    } while (dialog->updatingExamples() && waited.elapsed() < 60000);
    QApplication::processEvents();
    const QImage image = dialog->grab().toImage();
    dialog->hide();
    return image.save(QStringLiteral("%1-editor-%2.png").arg(prefix).arg(example));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    QString prefix = QStringLiteral("custom");
    int dpi = 96;
    unsigned seed = 50;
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

    bool ok = writeEditor(prefix, 6);
    ok = writeEditor(prefix, 10) && ok;

    MDocument& document = appContext().document();
    MHeading heading = document.heading();
    heading.Title = "Quiz: Questions of my own";
    document.setHeading(heading);
    for (int example = 1; example <= MCustomQuestionOptions::kExampleCount; ++example)
        document.appendSet(exampleSet(example, example % 3 != 0));
    document.renumber();
    document.setAnswersRevealed(answers);
    ok = writePageImages(document, prefix, dpi) && ok;
    appContext().shutdown();
    releaseMathFonts();
    return ok ? 0 : 1;
}

// Renders a worksheet of the trig-equation topics to PNG files so that a
// person can look over the equations, their choices and the answer key:
// every topic of the family that this build registers, with its dialog's
// defaults and with each preset, as multiple choice and as free response,
// from a fixed seed. The inverse functions' graph forms come with their
// labels and blank graphs through their presets and sub-kinds.
//
//   trig_equations_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page (questions, then
// the answer key). The program sets QT_QPA_PLATFORM=offscreen itself unless
// another platform is chosen.

#include "page_images.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "document/widgets/MQueryOptions.h"
#include "object/CObject.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QString>

namespace {

// The family's topics and sub-kinds by class name; one a build does not
// register is left out.
const char* const kTopics[] = {
    "MSimpleTrigEquationsGeneratorTRV",
    "MTrigEquationsGenerator",
    "MMoreTrigEquationsGenerator",
    "MInverseTrigFunctionsGenerator",
    "MGraphingInverseTrigFunctionsGenerator",
    "MGraphingInverseTrigCompositionsGenerator",
};

enum Preset
{
    Defaults,
    Easy,
    Medium,
    Hard,
};

// A new set of the class with the preset's options and `count` questions;
// null when the class is not registered.
MGenerator* makeSet(const char* className, Preset preset, bool multipleChoice, int count)
{
    const CRuntimeClass* topic = CRuntimeClass::FromName(className);
    CObject* made = topic ? topic->CreateObject() : nullptr;
    auto* set = dynamic_cast<MGenerator*>(made);
    if (!set) {
        delete made;
        return nullptr;
    }
    if (auto* dialog = qobject_cast<MStandardQueryOptions*>(set->ensureOptions())) {
        set->optionsToDialog();
        if (preset == Easy)
            dialog->setEasyOptions();
        else if (preset == Medium)
            dialog->setMediumOptions();
        else if (preset == Hard)
            dialog->setHardOptions();
        dialog->answerFormatIndex = multipleChoice ? 1 : 0;
        set->dialogToOptions();
    }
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
    QString prefix = QStringLiteral("trig-equations");
    int dpi = 96;
    unsigned seed = 565;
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
    heading.Title = "Quiz: Trig Equations and Inverse Trig Functions";
    document.setHeading(heading);
    // Each topic with its defaults and each preset, multiple choice and
    // free response in turn.
    int made = 0;
    for (const char* topic : kTopics) {
        for (Preset preset : {Defaults, Easy, Medium, Hard}) {
            if (MGenerator* set = makeSet(topic, preset, made % 2 == 0, 4)) {
                document.appendSet(set);
                ++made;
            }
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

// Renders a worksheet of generated trig identity questions to PNG files so
// that a person can look over the questions, their choices and the answer
// key, the proofs with their grey reasons beside their lines and the end
// mark last: every identity topic with each preset, from a fixed seed.
//
//   identities_worksheet [output prefix] [--seed N] [--dpi N] [--answers]
//
// Writes <prefix>-1.png, <prefix>-2.png, ... one per page (questions, then
// the answer key). The program sets QT_QPA_PLATFORM=offscreen itself unless
// another platform is chosen.

#include "page_images.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "document/widgets/MQueryOptions.h"
#include "generators/identities/MFundmentalIdentitiesGenerator.h"
#include "generators/identities/MMultipleAngleIdentitiesGenerator.h"
#include "generators/identities/MProductToSumIdentitiesGenerator.h"
#include "generators/identities/MSumDifferenceIdentitiesTRVGenerator.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QString>

#include <functional>
#include <vector>

namespace {

// One row of the sheet: a set made new, a preset of its dialog (0 easy,
// 1 medium, 2 hard), the answer format and the number of questions.
struct SheetRow
{
    std::function<MGenerator*()> make;
    int preset;
    bool multipleChoice;
    int count;
};

template <class Set> std::function<MGenerator*()> maker()
{
    return [] { return new Set; };
}

// Each topic with each preset; a topic added to the family adds its rows.
std::vector<SheetRow> sheetRows()
{
    return {
        {maker<MFundmentalIdentitiesGenerator>(), 0, true, 6},
        {maker<MFundmentalIdentitiesGenerator>(), 0, false, 4},
        {maker<MFundmentalIdentitiesGenerator>(), -1, true, 4}, // the default: Pythagorean
        {maker<MFundmentalIdentitiesGenerator>(), -1, false, 4},
        {maker<MFundmentalIdentitiesGenerator>(), 1, false, 4},
        {maker<MFundmentalIdentitiesGenerator>(), 2, false, 4},
        {maker<MMultipleAngleIdentitiesGenerator>(), 0, true, 6},
        {maker<MMultipleAngleIdentitiesGenerator>(), 0, false, 4},
        {maker<MMultipleAngleIdentitiesGenerator>(), 1, true, 4},
        {maker<MMultipleAngleIdentitiesGenerator>(), 1, false, 4},
        {maker<MMultipleAngleIdentitiesTrigProofsGenerator>(), -1, false, 3},
        {maker<MMultipleAngleIdentitiesGenerator>(), 2, false, 2},
        {maker<MSumDifferenceIdentitiesTRVGenerator>(), 0, true, 4},
        {maker<MSumDifferenceIdentitiesTRVGenerator>(), 0, false, 4},
        {maker<MSumDifferenceIdentitiesTRVGenerator>(), -1, true, 4}, // simplify
        {maker<MSumDifferenceIdentitiesTRVGenerator>(), 1, false, 4},
        {maker<MSumDifferenceIdentitiesTRVGenerator>(), 2, true, 2},
        {maker<MSumDifferenceIdentitiesTRVGenerator>(), 2, false, 3},
        {maker<MProductToSumIdentitiesGenerator>(), 0, true, 4},
        {maker<MProductToSumIdentitiesGenerator>(), 0, false, 4},
        {maker<MProductToSumIdentitiesGenerator>(), 1, true, 4},
        {maker<MSumToProductIdentitiesGenerator>(), -1, false, 4},
        {maker<MProductToSumIdentitiesGenerator>(), 2, false, 4},
        {maker<MProductToSumIdentitiesGenerator>(), 2, true, 4},
    };
}

MGenerator* fill(const SheetRow& row)
{
    MGenerator* set = row.make();
    if (MQueryOptions* dialog = set->ensureOptions()) {
        set->optionsToDialog();
        dialog->UpdateData(false);
        if (row.preset == 0)
            dialog->setEasyOptions();
        else if (row.preset == 1)
            dialog->setMediumOptions();
        else if (row.preset == 2)
            dialog->setHardOptions();
        if (auto* standard = dynamic_cast<MStandardQueryOptions*>(dialog))
            standard->answerFormatIndex = row.multipleChoice ? 1 : 0;
        set->dialogToOptions();
    }
    for (int attempt = 0; attempt < 20 * row.count && set->questionCount() < row.count; ++attempt) {
        MQuestion* q = set->produceQuestion();
        if (q && !set->addQuestion(q))
            delete q;
    }
    set->setAnswerFormat(row.multipleChoice ? MQuestion::kMultipleChoice
                                            : MQuestion::kFreeResponse);
    return set;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    QString prefix = QStringLiteral("identities");
    int dpi = 96;
    unsigned seed = 562;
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
    heading.Title = "Quiz: Trig Identities";
    document.setHeading(heading);
    for (const SheetRow& row : sheetRows())
        document.appendSet(fill(row));
    document.renumber();
    document.setAnswersRevealed(answers);

    if (!writePageImages(document, prefix, dpi))
        return 1;
    appContext().shutdown();
    releaseMathFonts();
    return 0;
}

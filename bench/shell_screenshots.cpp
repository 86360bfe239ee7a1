// Writes what a teacher sees of a trigonometry worksheet to PNG files, for a
// person to look over: the main window with the worksheet, the options
// dialog of every trigonometry topic with its samples, each page as the page
// view draws it at 100 % (answers shown in red, as a new worksheet shows
// them) and the pages of the answer key. Not a benchmark.
//
//   shell_screenshots [output folder] [--seed N] [--questions N]
//
// The program sets QT_QPA_PLATFORM=offscreen itself unless another platform
// is chosen, and keeps its settings, log and data in a temporary folder.

#include "app/MScreenAssignment.h"
#include "app/MScreenPage.h"
#include "app/MainWindow.h"
#include "app/MainWindowForm.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/widgets/MPreviewWidget.h"
#include "document/widgets/MQueryOptions.h"
#include "page_images.h"
#include "shell_sandbox.h"
#include "trig_sets.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

void settle(int milliseconds = 50)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QApplication::processEvents();
        QThread::msleep(5);
    } while (clock.elapsed() < milliseconds);
}

bool save(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The set's options dialog as the teacher opens it on a topic row, once its
// samples are made (at most ten seconds).
bool shootOptionsDialog(MGenerator* set, const QDir& folder)
{
    MQueryOptions* dialog = set->ensureOptions();
    if (!dialog)
        return true;
    set->optionsToDialog();
    dialog->quantity = 10;
    dialog->showAddContinue = 1;
    dialog->addContinueText = CString("Add && Continue");
    dialog->show();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000 &&
           (dialog->updatingExamples() || dialog->previewWidget->count() == 0))
        settle(20);
    settle();
    const bool ok = save(dialog->grab().toImage(), folder,
                         QStringLiteral("options-%1.png").arg(set->className().toQString()));
    dialog->hide();
    return ok;
}

bool shootWorksheet(MainWindow& window, int questions, const QDir& folder)
{
    MDocument& document = appContext().document();
    MHeading heading = document.heading();
    heading.Title = "Trigonometry Review";
    document.setHeading(heading);
    const QList<MGenerator*> sets = newTrigSets();
    // As a topic row makes its set: the answers show as the worksheet's do.
    for (MGenerator* set : sets)
        set->setAnswersRevealed(document.answersRevealed());
    const int made = generateOnPool(sets, questions);
    for (MGenerator* set : sets)
        document.appendSet(set);
    document.renumber();
    document.setModified(true);
    std::printf("%d questions in %d sets\n", made, int(sets.size()));
    settle(200);

    bool ok = save(window.grab().toImage(), folder, QStringLiteral("main_window.png"));
    MScreenAssignment* view = window.pageView();
    view->setZoom(100);
    settle();
    for (int p = 1; p <= view->pageCount(); ++p) {
        // Pages far from the viewport hold no pixmap: each is rendered here.
        MScreenPage* page = view->pageWidget(p);
        page->renderPage();
        ok = save(page->pixmap().toImage(), folder, QStringLiteral("page-%1-100.png").arg(p)) &&
             ok;
    }
    // The answer key's pages follow the questions'.
    const int questionPages = int(std::ceil(document.measureLength(false, false)));
    const int allPages = int(std::ceil(document.measureLength(true, false)));
    for (int p = questionPages + 1; p <= allPages; ++p)
        ok = save(pageImage(document, p, 96), folder,
                  QStringLiteral("answer-key-%1.png").arg(p - questionPages)) &&
             ok;
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    ShellSandbox sandbox(argv[0]);

    QString output = QStringLiteral("screenshots");
    unsigned seed = 551;
    int questions = 40;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--seed" && i + 1 < argc)
            seed = QString::fromLocal8Bit(argv[++i]).toUInt();
        else if (arg == "--questions" && i + 1 < argc)
            questions = QString::fromLocal8Bit(argv[++i]).toInt();
        else
            output = arg;
    }
    QDir folder(output);
    if (!QDir().mkpath(output)) {
        std::fprintf(stderr, "cannot make the folder %s\n", qPrintable(output));
        return 1;
    }
    runtimeSrand(seed);

    MAppContext& context = appContext();
    bool ok = true;
    {
        MainWindow window;
        context.setMainWindow(&window);
        window.resize(1280, 860);
        window.show();
        settle(100);
        // The topic list opened at the chapter, as a teacher finds it.
        window.form().listOrder->setCurrentIndex(1);
        window.form().searchFilter->setText(QStringLiteral("trigonometry"));
        settle(400);

        for (MGenerator* set : newTrigSets()) {
            std::unique_ptr<MGenerator> owned(set);
            ok = shootOptionsDialog(set, folder) && ok;
        }
        ok = shootWorksheet(window, questions, folder) && ok;
        context.document().setModified(false);
        window.hide();
        context.setMainWindow(nullptr);
    }
    return ok ? 0 : 1;
}

// Question sets: a topic row becomes a new set through its options dialog,
// other documents are merged in, and the list of the worksheet's sets follows
// the document and selects a set's questions in the page view.

#include "app/MainWindow.h"

#include "app/GeneratorMetaType.h"
#include "app/MChangeDirectionsDlg.h"
#include "app/MJustAHeadingDlg.h"
#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MHeading.h"
#include "document/MPreferences.h"
#include "document/MReadOnlyGenerator.h"
#include "document/ProgramInfo.h"
#include "document/widgets/MHeadingOptions.h"
#include "document/widgets/MLengthDialogs.h"
#include "object/ArchiveHelpers.h"
#include "object/CObject.h"
#include "object/MLogFile.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QListWidgetItem>

namespace {

// A row's UserRole holds its MGenerator pointer, or nothing for a foreign row.
MGenerator* setOfRow(const QListWidgetItem* row)
{
    return row ? row->data(Qt::UserRole).value<MGenerator*>() : nullptr;
}

QString setRowText(const MGenerator* set)
{
    // Example: a set of 12 questions described as Linear equations reads "12 × Linear equations".
    return QStringLiteral("%1 \u00d7 %2")
        .arg(set->questionCount())
        .arg(set->description().toQString());
}

// The options dialog's answers that add the set.
constexpr int kAccepted = 1;
constexpr int kAddAndContinue = 909;

} // namespace

void MainWindow::useFrameworkDialogs()
{
    // These three callables can be replaced; addSetsOfTopic refuses a topic when the options
    // callable is empty.
    m_optionsDialog = [](MGenerator* set, int quantity, const CString& caption) {
        return set->editOptions(false, 1, quantity, caption);
    };
    m_headingDialog = [this](const MDocument& document, MHeading& heading) {
        MHeadingOptions dialog(&document, this);
        // The heading is copied out only when the dialog returns 1.
        if (dialog.exec() != 1)
            return false;
        heading = dialog.heading();
        return true;
    };
    // Double-clicked directions: the sets after it that share them change
    // too, without a further question.
    m_directionsDialog = [this](MDocument& document, MGenerator* set) {
        const CString old = set->effectiveDirections();
        MChangeDirectionsDlg dialog(this, &document);
        dialog.setDirections(old);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        return document.propagateDirections(set, old, dialog.directions(), true);
    };
}

void MainWindow::on_listWidget_itemActivated(QListWidgetItem* item)
{
    // Rows without a class (headings, blank rows, the notices) hold null.
    const auto* topic =
        item ? static_cast<const CRuntimeClass*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
    if (!topic) {
        // A zero preference makes a non-topic row do nothing.
        if (appContext().preferences().warnOnHeadingClick == 0)
            return;
        MJustAHeadingDlg dialog(this);
        dialog.exec();
        return;
    }
    addSetsOfTopic(topic);
    QCoreApplication::processEvents();
}

void MainWindow::addSetsOfTopic(const CRuntimeClass* topic)
{
    // A made object that is not an MGenerator is deleted by hand; a read-only one is deleted by
    // the unique_ptr on return.
    CObject* made = topic ? topic->CreateObject() : nullptr;
    std::unique_ptr<MGenerator> set(dynamic_cast<MGenerator*>(made));
    if (!set || dynamic_cast<MReadOnlyGenerator*>(set.get())) {
        // Not a topic that makes questions here: nothing is added.
        if (!set)
            delete made;
        return;
    }
    if (!m_optionsDialog) {
        applicationLog().add(1, "No options dialog for %s",
                             topic->className().toQString().toUtf8().constData());
        showWarning(tr("Topic Unavailable"),
                    tr("The options of this topic cannot be shown, so it cannot be added."));
        return;
    }
    MDocument& document = appContext().document();
    int quantity = 0;
    // The first dialog opens with quantity 0. Add & Continue appends the set and opens again on a
    // copy with the same options, its question count as quantity and no questions; OK appends and
    // stops; any other answer stops, and the unique_ptr deletes the set not added. The doubled &&
    // puts a literal ampersand in the button text.
    while (set) {
        set->setAnswersRevealed(document.answersRevealed());
        const int result = m_optionsDialog(set.get(), quantity, CString("Add && Continue"));
        if (result != kAccepted && result != kAddAndContinue)
            break;
        // Released before appendSet, so this function no longer deletes the set.
        MGenerator* added = set.release();
        document.appendSet(added);
        document.renumber();
        document.setModified(true);
        if (result == kAccepted)
            break;
        // The next dialog opens on a copy with the same options and quantity.
        CObject* copy = cloneViaArchive(added);
        set.reset(dynamic_cast<MGenerator*>(copy));
        if (!set) {
            delete copy;
            break;
        }
        quantity = set->questionCount();
        set->deleteAllQuestions();
    }
}

bool MainWindow::editHeading()
{
    if (!m_headingDialog)
        return false;
    MDocument& document = appContext().document();
    // The dialog edits a copy; the document changes only if it is accepted.
    MHeading heading(document.heading());
    if (!m_headingDialog(document, heading))
        return false;
    document.setHeading(heading);
    document.setModified(true);
    return true;
}

bool MainWindow::editDirections(MGenerator* set)
{
    MDocument& document = appContext().document();
    // The set must still be held by the document.
    if (!m_directionsDialog || !set || !document.sets().Find(set))
        return false;
    if (!m_directionsDialog(document, set))
        return false;
    document.setModified(true);
    return true;
}

int MainWindow::askMergeMethod()
{
    MPreferences& preferences = appContext().preferences();
    // A remembered 0 or 1 is used without asking; any other value asks.
    if (preferences.mergeMethod == 0 || preferences.mergeMethod == 1)
        return preferences.mergeMethod;
    MQueryMergeBehaviorDlg dialog(this);
    // 3 means cancelled, and the caller merges nothing.
    if (dialog.exec() != QDialog::Accepted)
        return 3;
    preferences.mergeMethod = dialog.methodToRemember();
    return dialog.appendChosen();
}

void MainWindow::on_actionMerge_triggered()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("Merge Assignments"), startDirectory(), appContext().programInfo().openFilter());
    if (paths.isEmpty())
        return;
    const int method = askMergeMethod();
    if (method == 3)
        return;
    mergeFiles(paths, method);
}

void MainWindow::mergeFiles(const QStringList& paths, int method)
{
    MDocument& document = appContext().document();
    // Kept across the merge and set again afterwards.
    const bool revealed = document.answersRevealed();
    for (const QString& path : paths) {
        QFile file(path);
        if (!openForReading(file))
            continue;
        MDocument merged;
        // Each file loads into a fresh, reset document before its sets are appended.
        merged.reset();
        // A file that does not read has been reported by the document.
        if (merged.loadFromDevice(&file))
            document.appendSetsFrom(merged);
    }
    document.setAnswersRevealed(revealed);
    // Method 0 also regroups the sets by their default directions; other methods only append.
    if (method == 0)
        document.groupByDefaultDirections();
    document.renumber();
    document.setModified(true);
}

void MainWindow::on_currentGenerators_clicked(const QModelIndex&)
{
    MGenerator* set = setOfRow(ui->currentGenerators->currentItem());
    if (!set)
        return;
    const Qt::KeyboardModifiers mods = QApplication::keyboardModifiers();
    // A plain click only makes the row current; Shift selects the set's questions on the page, and
    // Ctrl with Shift adds them to the selection.
    if (!(mods & Qt::ShiftModifier))
        return;
    if (mods & Qt::ControlModifier)
        pageView()->selectSetAdditional(set);
    else
        pageView()->selectSetExclusive(set);
    pageView()->ensureVisible(set);
}

void MainWindow::selectGenerator(MGenerator* set)
{
    QListWidget* list = ui->currentGenerators;
    // When no row holds the set, the current row is left unchanged.
    for (int row = 0; row < list->count(); ++row) {
        if (setOfRow(list->item(row)) == set) {
            list->setCurrentRow(row);
            return;
        }
    }
}

void MainWindow::updateCurrentSetsList()
{
    QListWidget* list = ui->currentGenerators;
    MDocument& document = appContext().document();
    if (document.setCount() == 0) {
        list->clear();
        return;
    }
    // Rows whose text and set both match are reused, so the current row survives a refresh.
    // Example: if a set's count goes from 5 to 6 its text differs, a new row replaces the old one,
    // and if that row was current, no row stays current.
    QListWidgetItem* current = list->currentItem();
    QList<QListWidgetItem*> rows;
    for (int i = 0; i < document.setCount(); ++i) {
        MGenerator* set = document.setAt(i);
        const QString text = setRowText(set);
        QListWidgetItem* row = nullptr;
        for (int r = 0; r < list->count(); ++r) {
            QListWidgetItem* candidate = list->item(r);
            if (candidate->text() == text && setOfRow(candidate) == set) {
                row = list->takeItem(r);
                break;
            }
        }
        if (!row) {
            row = new QListWidgetItem(text);
            row->setData(Qt::UserRole, QVariant::fromValue(set));
            row->setToolTip(text);
        }
        rows.append(row);
    }
    // Taken rows are no longer in the list, so clear() deletes only rows whose sets or texts are
    // gone.
    list->clear();
    for (QListWidgetItem* row : rows)
        list->addItem(row);
    if (current && rows.contains(current))
        list->setCurrentItem(current);
}

void MainWindow::onSetDragAndDrop(const QModelIndex&, int sourceStart, int, const QModelIndex&,
                                  int destinationRow)
{
    // The list has moved its row already; the document follows.
    const int to = sourceStart < destinationRow ? destinationRow - 1 : destinationRow;
    MDocument& document = appContext().document();
    if (!document.moveSet(sourceStart, to))
        return;
    document.renumber();
    document.setModified(true);
}

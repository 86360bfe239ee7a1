// Question sets: a topic row becomes a new set through its options dialog,
// other documents are merged in, and the list of the worksheet's sets follows
// the document and selects a set's questions in the page view.

#include "app/MainWindow.h"

#include "app/GeneratorMetaType.h"
#include "app/MJustAHeadingDlg.h"
#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MPreferences.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QListWidgetItem>

namespace {

MGenerator* setOfRow(const QListWidgetItem* row)
{
    return row ? row->data(Qt::UserRole).value<MGenerator*>() : nullptr;
}

QString setRowText(const MGenerator* set)
{
    return QStringLiteral("%1 \u00d7 %2")
        .arg(set->questionCount())
        .arg(set->description().toQString());
}

} // namespace

void MainWindow::mergeFiles(const QStringList& paths, int method)
{
    MDocument& document = appContext().document();
    const bool revealed = document.answersRevealed();
    for (const QString& path : paths) {
        QFile file(path);
        if (!openForReading(file))
            continue;
        MDocument merged;
        merged.reset();
        // A file that does not read has been reported by the document.
        if (merged.loadFromDevice(&file))
            document.appendSetsFrom(merged);
    }
    document.setAnswersRevealed(revealed);
    if (method == 0)
        document.groupByDirections();
    document.renumber();
    document.setModified(true);
}

void MainWindow::on_currentGenerators_clicked(const QModelIndex&)
{
    MGenerator* set = setOfRow(ui->currentGenerators->currentItem());
    if (!set)
        return;
    const Qt::KeyboardModifiers mods = QApplication::keyboardModifiers();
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

#include "app/MainWindow.h"

#include "app/MScreenAssignment.h"
#include "app/prefs/MPreferencesDlg.h"

// The dialog brings the document in line with the new preferences itself;
// the window then shows what may have changed and draws the pages again,
// since line widths and notation change the drawing without a document
// change.
void MainWindow::on_actionPreferences_triggered()
{
    MPreferencesDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    refreshAfterChange();
    redrawPages();
}

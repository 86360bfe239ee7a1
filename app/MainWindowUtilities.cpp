// The Utilities menu: tools of their own beside the document.

#include "app/MainWindow.h"

#include "custom/MGraphDialog.h"

void MainWindow::on_actionGraphAndGraphPaper_triggered()
{
    // Not modal, one more window each time; it deletes itself when closed.
    auto* window = new MGraphDialog(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

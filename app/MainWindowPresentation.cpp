// The presentation view and the about box, opened from the main window.

#include "app/MainWindow.h"

#include "app/MScreenAssignment.h"
#include "app/about/MAboutBox.h"
#include "app/presentation/MPresentationView.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MQuestion.h"

void MainWindow::on_actionPresentation_View_triggered()
{
    const QList<MQuestion*> selection = pageView()->selectedQuestions();
    const MDocument& document = appContext().document();
    // Starts on the first selected question, else on the document's starting number if a question
    // has that number; 0 means neither, and no view opens.
    int first = 0;
    if (!selection.isEmpty())
        first = selection.first()->number();
    else if (document.findQuestionByNumber(document.startNum()))
        first = document.startNum();
    if (first > 0)
        MPresentationView::showNew(this, first);
}

void MainWindow::on_actionAbout_triggered()
{
    // Modal; the box is destroyed when this returns.
    MAboutBox box(this);
    box.exec();
}

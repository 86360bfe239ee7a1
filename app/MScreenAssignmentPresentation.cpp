// The page view's way into the presentation view.

#include "app/MScreenAssignment.h"

#include "app/presentation/MPresentationView.h"
#include "document/MQuestion.h"

void MScreenAssignment::onActionQuestionPresentationMode()
{
    if (m_selection.isEmpty())
        return;
    MPresentationView::showNew(this, m_selection.first()->number());
}

// The question set's options dialog: made on first use, run by editOptions,
// which regenerates the set behind the progress dialog.

#include "document/MGenerator.h"
#include "document/MGeneratorThreadController.h"
#include "document/widgets/MGenerateProgress.h"
#include "document/widgets/MQueryOptions.h"
#include "object/CPtrList.h"

#include <QApplication>
#include <QThread>

#include <memory>

namespace {

// Widgets exist only in a widget application, on its thread.
bool canMakeWidgets()
{
    QCoreApplication* app = QCoreApplication::instance();
    return qobject_cast<QApplication*>(app) && QThread::currentThread() == app->thread();
}

} // namespace

MQueryOptions* MGenerator::options() const
{
    return static_cast<MQueryOptions*>(m_options.data());
}

MQueryOptions* MGenerator::ensureOptions()
{
    if (!m_options && canMakeWidgets()) {
        if (MQueryOptions* dialog = createOptions()) {
            dialog->generator = this;
            m_options = dialog;
        }
    }
    return options();
}

MQueryOptions* MGenerator::createOptions()
{
    return nullptr;
}

void MGenerator::releaseOptions()
{
    MQueryOptions* dialog = options();
    if (!dialog)
        return;
    dialog->generator = nullptr;
    if (dialog->thread() == QThread::currentThread() && !dialog->isVisible())
        delete dialog;
    else
        dialog->deleteLater();
    m_options.clear();
}

MGenerator* MGenerator::copyWithDialogOptions()
{
    std::unique_ptr<CObList> copies(cloneWithoutQuestions(1));
    if (copies->IsEmpty())
        return nullptr;
    std::unique_ptr<MGenerator> copy(static_cast<MGenerator*>(copies->RemoveHead()));
    copies->deleteAll();
    if (m_options) {
        // The copy takes the values through this set's dialog, here on the
        // GUI thread, and lets go of it at once: a copy never holds a
        // dialog it does not own.
        struct Lend
        {
            MGenerator& copy;
            ~Lend() { copy.m_options.clear(); }
        } lend{*copy};
        copy->m_options = m_options;
        copy->dialogToOptions();
    }
    return copy.release();
}

int MGenerator::editOptions(bool resetQuestionFormats, int showSecondButton, int quantity,
                            CString secondButtonCaption)
{
    if (secondButtonCaption == "Add && Continue")
        secondButtonCaption = CString(QCoreApplication::translate("MGenerator", "Add && Continue"));
    MQueryOptions* dialog = ensureOptions();
    if (!dialog)
        return 0;
    const CString description = m_description;
    const CString directions = m_directions;
    dialog->customDirections = m_customDirections;
    dialog->directionsDiffer = m_useCustomDirections;
    optionsToDialog();
    dialog->quantity = quantity < 0 ? questionCount() : quantity;
    dialog->showAddContinue = showSecondButton;
    dialog->addContinueText = secondButtonCaption;

    const int result = dialog->exec();
    if ((result == 1 || result == MQueryOptions::kAddAndContinue) && dialog->quantity > 0) {
        m_customDirections = dialog->customDirections;
        m_useCustomDirections = dialog->directionsDiffer;
        dialogToOptions();
        MRegenerateThreadController controller(!resetQuestionFormats);
        controller.addJob(this, dialog->quantity);
        runGeneration(controller, true);
        return result;
    }
    optionsToDialog();
    m_description = description;
    m_directions = directions;
    return 0;
}

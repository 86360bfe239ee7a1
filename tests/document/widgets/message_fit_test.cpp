// The framework's dialogs that show a word-wrapped message show it whole, at
// the default font and at a large one, as opened and shrunk to their
// smallest.

#include "document_support.h"
#include "framework_topics.h"

#include "document/MGeneratorThreadController.h"
#include "document/widgets/MGenerateProgress.h"
#include "document/widgets/MMessageWithDetailsDlg.h"
#include "document/widgets/MReadOnlyGeneratorDlg.h"
#include "support/widget_fit.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace message_fit_test {

namespace {

using MessageFitTest = DocumentTest;

// One long reason shared by the details dialog and the message box, so both are tested on wrapped
// text.
const QString kLongReason =
    QStringLiteral("The service could not be reached: the connection was refused or broken "
                   "off. Check that this computer is connected to the internet, then try again.");

TEST_F(MessageFitTest, EveryMessageShowsWholeAtAnyFont)
{
    MPoolTestGenerator set;
    MRegenerateThreadController controller(true);
    controller.addJob(&set, 10);
    // Each entry builds a fresh dialog, so at every font size each dialog starts from the size it
    // opens at.
    const struct
    {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
    } dialogs[] = {
        {"read-only notice", [] { return std::make_unique<MReadOnlyGeneratorWarningDlg>(); }},
        {"read-only options", [] { return std::make_unique<MReadOnlyGeneratorDlg>(); }},
        {"possibilities exhausted",
         [] {
             auto dialog = std::make_unique<MRegenerateFailedDlg>();
             dialog->setNumGenerated(3);
             return dialog;
         }},
        {"message with details",
         [] {
             return std::make_unique<MMessageWithDetailsDlg>(kLongReason, "details", "Not Posted");
         }},
        {"message box",
         [] {
             auto box = std::make_unique<QMessageBox>(QMessageBox::Information, "Title",
                                                      kLongReason, QMessageBox::Ok);
             // Plain text, so the message box does not treat the reason as rich text.
             box->setTextFormat(Qt::PlainText);
             return box;
         }},
    };
    // The font object lives for one pass over all dialogs, so every dialog made in that pass uses
    // its size.
    for (int points : {0, 20}) {
        const testfit::ApplicationFont font(points);
        for (const auto& d : dialogs) {
            // Names the dialog and the font in any failure message.
            const std::string where = std::string(d.name) + " at " + font.name();
            std::unique_ptr<QWidget> dialog = d.make();
            dialog->show();
            // Lets show and layout events run before the text is measured.
            QCoreApplication::processEvents();
            EXPECT_EQ(testfit::cutOffText(*dialog), testfit::kAllShown) << where;
            // Qt clamps a resize to the dialog's minimum size, so this shrinks it to the smallest
            // its layout allows.
            dialog->resize(1, 1);
            QCoreApplication::processEvents();
            EXPECT_EQ(testfit::cutOffText(*dialog), testfit::kAllShown) << where << ", shrunk";
        }
    }
}

} // namespace

} // namespace message_fit_test

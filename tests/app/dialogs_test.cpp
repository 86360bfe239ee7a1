// The shell's small dialogs.

#include "app_support.h"

#include "app/MChangeDirectionsDlg.h"
#include "app/MJustAHeadingDlg.h"
#include "document/MGenerator.h"
#include "document/MPreferences.h"
#include "document/widgets/MFixedSizeDialog.h"

#include "Common/containers/MMathList.h"
#include "document/MDocument.h"
#include "document/widgets/MPrintableWidget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>

namespace dialogs_test {

// Checks two small dialogs built directly on the test window. The heading warning dialog runs
// through a table of check-box and accept-or-reject cases, and it must turn the warning off and
// write it to settings only when the box is checked and the dialog is accepted. The directions
// dialog is checked for its rendered preview, for keeping the accepted text until OK, for a length
// limit counted in bytes, and for wrapping the preview to seven eighths of the printable width in
// either orientation.
TEST_F(MainWindowTest, NotATopicTurnsTheWarningOffOnlyWhenAskedTo)
{
    MPreferences& preferences = appContext().preferences();
    struct Case
    {
        bool boxChecked;
        bool accepted;
        int warningAfter;
        bool saved;
    };
    const Case cases[] = {
        {true, true, 0, true},
        {false, true, 1, false},
        {true, false, 1, false},
    };
    for (const Case& c : cases) {
        // Each case starts with the warning on and the Defaults group removed, so a value saved by
        // an earlier case cannot make a later case pass.
        preferences.warnOnHeadingClick = 1;
        QSettings().remove(QStringLiteral("Defaults"));
        MJustAHeadingDlg dialog(window.get());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Not a Topic"));
        // One of the program's fixed-size dialogs.
        EXPECT_NE(qobject_cast<MFixedSizeDialog*>(&dialog), nullptr);
        EXPECT_TRUE(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
        EXPECT_TRUE(dialog.form().dontShowAgain->isChecked());
        EXPECT_TRUE(dialog.form().label->text().startsWith(
            QStringLiteral("What you selected is just a heading.  Please select")));
        dialog.form().dontShowAgain->setChecked(c.boxChecked);
        if (c.accepted)
            dialog.form().buttonBox->button(QDialogButtonBox::Ok)->click();
        else
            dialog.reject();
        EXPECT_EQ(preferences.warnOnHeadingClick, c.warningAfter);
        EXPECT_EQ(QSettings().contains(QStringLiteral("Defaults/WarnOnHeadingClick")), c.saved);
    }
}

TEST_F(MainWindowTest, ChangeDirectionsEditsTextAndPreviewsItAsPrinted)
{
    MChangeDirectionsDlg dialog(window.get(), &document());
    const MChangeDirectionsDlg::Form& f = dialog.form();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change Directions"));
    EXPECT_EQ(dialog.objectName(), QStringLiteral("MChangeDirectionsDlg"));

    dialog.setDirections("Simplify.");
    EXPECT_EQ(f.plainTextEdit->toPlainText(), QStringLiteral("Simplify."));
    EXPECT_EQ(f.preview->list().plainText(), CString("Simplify."));

    // The same text again leaves the edit's cursor where the teacher put it.
    f.plainTextEdit->moveCursor(QTextCursor::Start);
    // Setting the same text again must not reset the edit, so the cursor stays at position 0.
    dialog.setDirections("Simplify.");
    EXPECT_EQ(f.plainTextEdit->textCursor().position(), 0);

    // Typing renders the preview; the text is the dialog's only when accepted.
    f.plainTextEdit->setPlainText(QStringLiteral("Solve for x."));
    EXPECT_EQ(f.preview->list().plainText(), CString("Solve for x."));
    // While the edit shows new text, directions() still returns the last text that was set, and a
    // reject keeps it; only OK takes the edit's text.
    EXPECT_EQ(dialog.directions(), CString("Simplify."));
    dialog.reject();
    EXPECT_EQ(dialog.directions(), CString("Simplify."));
    f.buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.directions(), CString("Solve for x."));

    // Directions longer than a document holds cannot be accepted.
    QPushButton* ok = f.buttonBox->button(QDialogButtonBox::Ok);
    const int limit = MGenerator::kMaxDirectionsLength;
    f.plainTextEdit->setPlainText(QString(limit, QLatin1Char('d')));
    EXPECT_TRUE(ok->isEnabled());
    // limit/2 + 1 letters of U+00E9 come to at least limit + 1 bytes, one past what the document
    // holds.
    f.plainTextEdit->setPlainText(QString(limit / 2 + 1, QChar(0xe9)));
    EXPECT_FALSE(ok->isEnabled()) << "two bytes a letter";
    f.plainTextEdit->setPlainText(QStringLiteral("Simplify."));
    EXPECT_TRUE(ok->isEnabled());
}

TEST_F(MainWindowTest, ChangeDirectionsWrapsAtSevenEighthsOfThePrintableWidth)
{
    CString longText;
    for (int i = 0; i < 30; ++i)
        longText += "Write each answer in lowest terms. ";
    const auto lineCount = [&](int orientation) {
        document().setOrientation(orientation);
        MChangeDirectionsDlg dialog(window.get(), &document());
        dialog.setDirections(longText);
        const MExtent extent = dialog.form().preview->list().measure();
        // 35/40 is seven eighths, with one unit of slack for rounding; a printable width of 10800,
        // for example, allows 9450 + 1.
        EXPECT_LE(extent.width(), document().printableSize().cx * 35 / 40 + 1);
        return extent.height();
    };
    const int portrait = lineCount(0);
    // The same text is measured in both orientations, each time in a new dialog built after the
    // document's orientation is set.
    const int landscape = lineCount(1);
    // The wider landscape lines need fewer of them.
    EXPECT_GT(portrait, landscape);
}

} // namespace dialogs_test

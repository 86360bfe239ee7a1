// The shell's small dialogs.

#include "app_support.h"

#include "app/MJustAHeadingDlg.h"
#include "document/MPreferences.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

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
        preferences.warnOnHeadingClick = 1;
        QSettings().remove(QStringLiteral("Defaults"));
        MJustAHeadingDlg dialog(window.get());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Not a Topic"));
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

// The shell's dialogs that show a word-wrapped message show all of their
// text, at the default font and at a large one, as opened and shrunk to
// their smallest.

#include "app_support.h"

#include "app/MJustAHeadingDlg.h"
#include "app/prefs/MPreferencesDlg.h"
#include "support/widget_fit.h"

#include <QCoreApplication>
#include <QStackedWidget>

namespace message_fit_test {

namespace {

void expectAllShown(QWidget& dialog, const std::string& where)
{
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(testfit::cutOffText(dialog), testfit::kAllShown) << where;
    const QSize opened = dialog.size();
    dialog.resize(1, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(testfit::cutOffText(dialog), testfit::kAllShown) << where << ", shrunk";
    dialog.resize(opened);
}

} // namespace

TEST_F(MainWindowTest, TheShellsMessagesShowWholeAtAnyFont)
{
    for (int points : {0, 20}) {
        const testfit::ApplicationFont font(points);
        {
            MJustAHeadingDlg dialog(window.get());
            expectAllShown(dialog, "not a topic at " + font.name());
        }
        MPreferencesDlg preferences(window.get());
        QStackedWidget* pages = preferences.form().stackedWidget;
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            expectAllShown(preferences, "preferences page " +
                                            pages->widget(i)->objectName().toStdString() + " at " +
                                            font.name());
        }
    }
}

} // namespace message_fit_test

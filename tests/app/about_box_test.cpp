// The about box: opened through the main window's About action, its name,
// version and logo, and the toolkit's own About box behind its link.

#include "app_support.h"

#include "app/MainWindowForm.h"
#include "app/about/MAboutBox.h"
#include "document/ProgramInfo.h"
#include "document/widgets/MScalingPixmapWidget.h"
#include "object/MVersion.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>

namespace about_box_test {

namespace {

TEST(AboutBoxVersion, TwoPartsWithTheMinorInTwoDigits)
{
    struct Case
    {
        MVersion version;
        const char* text;
    };
    const Case cases[] = {
        {MVersion(2, 52, 0, 0), "Version 2.52"},
        {MVersion(3, 5, 0, 0), "Version 3.05"},
        {MVersion(2, 5, 0, 0), "Version 2.05"},
        {MVersion(2, 52, 3, 0), "Version 2.52.03"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MAboutBox::versionText(c.version), QString::fromLatin1(c.text));
}

TEST_F(MainWindowTest, AboutShowsTheProgramAndItsLogoAndLinksToTheToolkitsBox)
{
    QString title, name, version, toolkitTitle;
    bool logo = false, heightForWidth = false;
    // The handler is registered before the action is triggered, because trigger() runs the box's
    // modal loop and returns only after the handler presses OK.
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<MAboutBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        name = box->form().name->text();
        version = box->form().version->text();
        logo = !box->form().banner->pixmap().isNull();
        heightForWidth = box->form().banner->hasHeightForWidth();
        // When MT_SCREENSHOT_DIR is set, a picture of the box is saved there as about_box.png, and
        // the folder is created if needed.
        const QString folder = qEnvironmentVariable("MT_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            box->grab().save(QDir(folder).filePath(QStringLiteral("about_box.png")));
        }
        // Any link opens the toolkit's box; closing it returns here.
        whenModal([&](QWidget* toolkit) {
            toolkitTitle = toolkit->windowTitle();
            qobject_cast<QMessageBox*>(toolkit)->accept();
        });
        // The nested handler is queued before the link fires, because activating any link opens
        // the toolkit's box modally; once that closes, the about box must be the active modal
        // widget again.
        emit box->form().qtLabel->linkActivated(QStringLiteral("elsewhere"));
        EXPECT_EQ(QApplication::activeModalWidget(), box);
        pressButton(box, QStringLiteral("OK"));
    });
    window->form().actionAbout->trigger();
    const QString program = appContext().programInfo().displayNameText();
    EXPECT_EQ(title, QStringLiteral("About ") + program);
    EXPECT_EQ(name, program);
    EXPECT_EQ(version, QStringLiteral("Version 2.52"));
    EXPECT_TRUE(logo);
    EXPECT_TRUE(heightForWidth);
    EXPECT_EQ(toolkitTitle, QStringLiteral("About Qt"));
    // After OK, no MAboutBox is left among the window's children.
    EXPECT_TRUE(window->findChildren<MAboutBox*>().isEmpty());
}

} // namespace

} // namespace about_box_test

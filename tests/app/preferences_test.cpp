// The preferences dialog and its pages: what each page shows of the record
// and stores back, and what OK, Cancel and Restore Defaults do to the
// program's preferences, the settings store and the open worksheet, run
// through the window's Preferences action.

#include "app_support.h"

#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "app/prefs/MPreferencePageChoices.h"
#include "app/prefs/MPreferencePageFunctions.h"
#include "app/prefs/MPreferencePageGeneral.h"
#include "app/prefs/MPreferencePageHeading.h"
#include "app/prefs/MPreferencePageLayout.h"
#include "app/prefs/MPreferencePageMargins.h"
#include "app/prefs/MPreferencesDlg.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MPreferences.h"
#include "document/MQuestion.h"
#include "document/widgets/MPrintableWidget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace preferences_test {

namespace {

// Walks the stacked widget's indices, fetches each page through dialog.page(i), and returns the
// first one that qobject_cast accepts as Page, or nullptr when none matches. The tests dereference
// the result directly, so they rely on every page type they ask for being present in the dialog.
template <class Page> Page* pageOf(MPreferencesDlg& dialog)
{
    for (int i = 0; i < dialog.form().stackedWidget->count(); ++i) {
        if (auto* page = qobject_cast<Page*>(dialog.page(i)))
            return page;
    }
    return nullptr;
}

// Opens the preferences through the window's action, lets `edit` work on the
// open dialog and then presses `button` (none: `edit` closes it).
void runPreferences(MainWindow& window, const std::function<void(MPreferencesDlg&)>& edit,
                    const char* button)
{
    // Set only inside the modal callback, so the EXPECT after trigger() fails if the action never
    // brought up a dialog, instead of the test passing without running edit.
    bool opened = false;
    // Registered before trigger() so it is already waiting when the dialog opens. opened is
    // checked only after trigger() has returned.
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<MPreferencesDlg*>(modal);
        // An ASSERT inside a lambda leaves only the lambda. For a modal of another type, opened
        // stays false and the later EXPECT reports it.
        ASSERT_NE(dialog, nullptr);
        opened = true;
        edit(*dialog);
        // With a null button, edit itself must close the dialog. Otherwise the button named here,
        // such as "OK" or "Cancel", is pressed after edit has finished.
        if (button)
            pressButton(dialog, QLatin1String(button));
    });
    window.form().actionPreferences->trigger();
    // Checked after trigger() returns, so it covers the whole run of the dialog.
    EXPECT_TRUE(opened);
}

// Answers the next message box, opened over a modal dialog that is already
// up (whenModal would find the dialog itself).
void whenMessageBox(std::function<void(QMessageBox*)> answer)
{
    // Shared so every re-armed copy of the poll measures from the same start. After 60 000 ms the
    // poll gives up with a failure instead of waiting forever.
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    // The function holds itself through a shared_ptr captured by value, which keeps it alive
    // across timer hops. Assigning nullptr ends that self-reference once the box is answered or
    // time runs out.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [answer, waited, poll]() {
        // A box is recognised only once it is the active modal widget. The preferences dialog
        // underneath is never a QMessageBox, so it is passed over.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            answer(box);
            *poll = nullptr;
            return;
        }
        if (waited->elapsed() > 60000) {
            ADD_FAILURE() << "no message box opened";
            *poll = nullptr;
            return;
        }
        // singleShot receives a copy of the function, so clearing *poll inside a running copy does
        // not destroy the code that is executing.
        QTimer::singleShot(10, *poll);
    };
    // Returns at once. The caller must then do whatever opens the box, for example pressing OK on
    // a page that refuses its values.
    QTimer::singleShot(10, *poll);
}

// Selects the old contents first so the typed keys replace them rather than append. Keys go
// through the widget's validator and change signals one at a time, so a page reacts as it would to
// a user, character by character.
void typeInto(QWidget* field, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    if (auto* box = qobject_cast<QAbstractSpinBox*>(field))
        box->selectAll();
    QTest::keyClicks(field, text);
}

// choiceLetters fills exactly five chars. Passing length 5 to fromLatin1 means no terminating null
// is needed or read.
QString lettersOf(const MQuestion* question)
{
    char letters[5];
    question->choiceLetters(letters);
    return QString::fromLatin1(letters, 5);
}

// Dark pixels of a widget as drawn: more ink means bolder lines.
int inkOf(QWidget* widget)
{
    // Counts every pixel whose gray value is below 160 in the grabbed image. Thicker lines cover
    // more pixels, so the count rises with line boldness.
    const QImage image = widget->grab().toImage();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    return ink;
}

// Does nothing unless MT_SCREENSHOT_DIR is set, so the tests run the same without it. When set,
// the folder is created and a failed save is reported.
void writeShot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("MT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(widget->grab().save(QDir(folder).filePath(name)));
}

// A fresh record after setDefaults. It serves both as the record a page edits and as the reference
// the tests compare against.
MPreferences defaults()
{
    MPreferences p;
    p.setDefaults();
    return p;
}

} // namespace

// --- the pages on their own, over a record of their own ---

TEST_F(MainWindowTest, MarginsPageStoresWhatWasTyped)
{
    MPreferences p = defaults();
    MPreferencePageMargins page(&p, nullptr);
    const auto& f = page.form();
    // The C locale makes the boxes read a dot as the decimal point, so the typed "0.5" parses the
    // same on every system locale.
    QDoubleSpinBox* boxes[] = {f.leftMargin, f.topMargin, f.rightMargin, f.bottomMargin};
    for (QDoubleSpinBox* box : boxes)
        box->setLocale(QLocale::c());
    // The default margins in inches, and the limits of inches.
    EXPECT_DOUBLE_EQ(f.leftMargin->value(), 0.675);
    EXPECT_DOUBLE_EQ(f.topMargin->value(), 0.4);
    EXPECT_DOUBLE_EQ(f.rightMargin->value(), 0.5);
    EXPECT_DOUBLE_EQ(f.bottomMargin->value(), 0.3);
    // Unit 0 is inches: side margins stop at 8 and top and bottom at 10.
    EXPECT_EQ(f.leftMargin->maximum(), 8);
    EXPECT_EQ(f.bottomMargin->maximum(), 10);

    // One typing step: the unit index to select, the box to type into, the text, the record field
    // it must reach, and the value expected there, at 1440 per inch.
    struct Case
    {
        int unit;
        QDoubleSpinBox* box;
        const char* typed;
        int* field;
        int stored;
    };
    // The expected values show fractions being dropped: 2.345 in gives 3376.8 and is stored as
    // 3376, and 1 cm gives 566.9 and is stored as 566. The 0.7 in case still comes to 1008.
    const Case cases[] = {
        {0, f.leftMargin, "0.5", &p.margins.left, 720},
        // 0.7 x 1440 is 1007.99... in binary.
        {0, f.topMargin, "0.7", &p.margins.top, 1008},
        {0, f.rightMargin, "2.345", &p.margins.right, 3376},
        {1, f.bottomMargin, "1", &p.margins.bottom, 566},
        {1, f.leftMargin, "2.54", &p.margins.left, 1440},
    };
    for (const Case& c : cases) {
        // The unit is selected before typing, so the typed number is read in that unit.
        f.unitsCombo->setCurrentIndex(c.unit);
        typeInto(c.box, QLatin1String(c.typed));
        EXPECT_EQ(*c.field, c.stored) << c.typed << " in unit " << c.unit;
    }

    // Centimetres show the record without changing it.
    p.margins = CRect(720, 576, 720, 432);
    // updateControls reloads the boxes from the record in inches. Switching to centimetres then
    // shows 720 / 1440 = 0.5 in as 1.27 cm, with limits of 20 and 25.
    f.unitsCombo->setCurrentIndex(0);
    page.updateControls();
    f.unitsCombo->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(f.leftMargin->value(), 1.27);
    EXPECT_EQ(f.leftMargin->maximum(), 20);
    EXPECT_EQ(f.topMargin->maximum(), 25);
    EXPECT_EQ(p.margins, CRect(720, 576, 720, 432));
}

TEST_F(MainWindowTest, MarginsPageUnitSwitchesNeverRewriteAMargin)
{
    struct Case
    {
        int startUnit;
        CRect margins;
    };
    const Case cases[] = {
        // 22.86 cm is 9 inches: the inch limits (10) keep it, the switch
        // itself must not store it again.
        {1, CRect(972, 12960, 720, 432)},
        // Every margin at its largest in inches, beyond what centimetres
        // show.
        {0, CRect(11520, 14400, 11520, 14400)},
    };
    for (const Case& c : cases) {
        // Written before the page is built, so the page starts in this unit. First case: top 12960
        // / 1440 = 9 in, which is 22.86 cm, within the centimetre limit of 25. Second case: 11520
        // = 8 in and 14400 = 10 in, above the centimetre limits of 20 and 25.
        QSettings().setValue(QStringLiteral("Defaults/MarginUnits"), c.startUnit);
        MPreferences p = defaults();
        p.margins = c.margins;
        MPreferencePageMargins page(&p, nullptr);
        const auto& f = page.form();
        for (int i = 0; i < 3; ++i) {
            // Flips between units three times, starting from the stored unit. The record must
            // match after every flip, even where the shown value had to be capped.
            f.unitsCombo->setCurrentIndex(1 - f.unitsCombo->currentIndex());
            EXPECT_EQ(p.margins, c.margins) << "switch " << i;
        }
        f.unitsCombo->setCurrentIndex(0);
        // Back in inches, the top box shows the record again, capped at 10: 9 for the first case
        // and 10 for the second.
        EXPECT_DOUBLE_EQ(f.topMargin->value(), std::min(10.0, c.margins.top / 1440.0));
    }
}

TEST_F(MainWindowTest, MarginsPageTurnsTheMarginsWithThePaper)
{
    MPreferences p = defaults();
    MPreferencePageMargins page(&p, nullptr);
    const auto& f = page.form();
    // Landscape turns the margins one step. The default bottom 0.3 becomes the left, left 0.675
    // becomes the top, top 0.4 becomes the right, and right 0.5 becomes the bottom. The record
    // takes the turned values too.
    f.pageOrientation->setCurrentIndex(1);
    EXPECT_EQ(p.defaultPageOrientation, 1);
    EXPECT_DOUBLE_EQ(f.leftMargin->value(), 0.3);
    EXPECT_DOUBLE_EQ(f.topMargin->value(), 0.675);
    EXPECT_DOUBLE_EQ(f.rightMargin->value(), 0.4);
    EXPECT_DOUBLE_EQ(f.bottomMargin->value(), 0.5);
    f.pageOrientation->setCurrentIndex(0);
    EXPECT_EQ(p.margins, defaults().margins);
    EXPECT_EQ(p.defaultPageOrientation, 0);

    // Values that three decimals of inches do not show exactly come back
    // as they were.
    const CRect odd(1008, 1007, 566, 1);
    // 1007 / 1440 = 0.69930... has no exact three-decimal form. Both turns work on the record, not
    // the shown numbers, so (1008, 1007, 566, 1) goes to (1, 1008, 1007, 566) and back unchanged.
    p.margins = odd;
    page.updateControls();
    f.pageOrientation->setCurrentIndex(1);
    EXPECT_EQ(p.margins, CRect(1, 1008, 1007, 566));
    f.pageOrientation->setCurrentIndex(0);
    EXPECT_EQ(p.margins, odd);

    // A top margin beyond the sides' limit comes to the right at the limit.
    p.margins = CRect(972, 13680, 720, 432);
    // A top of 13680 = 9.5 in fits the top limit of 10. Turned into the right margin, it is held
    // at the side limit, 11520 = 8 in.
    page.updateControls();
    f.pageOrientation->setCurrentIndex(1);
    EXPECT_EQ(p.margins.right, 11520);
    EXPECT_DOUBLE_EQ(f.rightMargin->value(), 8);

    // Paper items and the page sizes they stand for; Restore Defaults keeps
    // the unit.
    const int paperOfItem[] = {2, 0, 3};
    // Combo items are not in page-size order: item 0 stores 2, item 1 stores 0 and item 2 stores
    // 3.
    for (int item = 0; item < 3; ++item) {
        f.paperSize->setCurrentIndex(item);
        EXPECT_EQ(p.defaultPageSize, paperOfItem[item]);
    }
    // Centimetres are chosen before restoreDefaults so the test can show the unit survives it
    // while margins, size and orientation go back.
    f.unitsCombo->setCurrentIndex(1);
    page.restoreDefaults();
    EXPECT_EQ(p.margins, defaults().margins);
    EXPECT_EQ(p.defaultPageSize, 2);
    EXPECT_EQ(p.defaultPageOrientation, 0);
    EXPECT_EQ(f.paperSize->currentIndex(), 0);
    EXPECT_EQ(f.unitsCombo->currentIndex(), 1);
}

TEST_F(MainWindowTest, ChoicesPageStoresLettersAndRefusesAWrongCount)
{
    MPreferences p = defaults();
    QWidget holder;
    MPreferencePageChoices page(&p, &holder);
    const auto& f = page.form();

    // typed is the key input, shown is the field text after the validator, stored is the record's
    // letters, and accepted is the expected result of okToAccept.
    struct Case
    {
        const char* typed;
        const char* shown;
        const char* stored;
        bool accepted;
    };
    const Case cases[] = {
        {"ABCDE -", "ABCDE -", "ABCDE", true},
        {"ABCDE - FGHJK", "ABCDE - FGHJK", "ABCDE - FGHJK", true},
        {"PQRSTVWXYZ", "PQRSTVWXYZ", "PQRSTVWXYZ", true},
        // Eight letters stay as typed, and OK refuses them.
        {"ABCDEFGH", "ABCDEFGH", "ABCDEFGH", false},
        // The field refuses what cannot grow into letters.
        {"AB1C-D", "ABCD", "ABCD", false},
    };
    for (const Case& c : cases) {
        // Each case starts on the preset with an empty field. Typing alone must move the choice to
        // the custom radio.
        f.presetLettersRadio->setChecked(true);
        f.customLetters->clear();
        typeInto(f.customLetters, QLatin1String(c.typed));
        EXPECT_TRUE(f.customLettersRadio->isChecked());
        EXPECT_EQ(f.customLetters->text(), QLatin1String(c.shown));
        EXPECT_EQ(p.letters.toQString(), QLatin1String(c.stored));
        QString warning;
        // Only a refused count opens the warning. The handler is armed before okToAccept, which
        // brings up the box and waits for an answer.
        if (!c.accepted) {
            whenModal([&](QWidget* modal) {
                warning = modal->windowTitle() + "|" + messageText(modal);
                pressButton(modal, "OK");
            });
        }
        EXPECT_EQ(page.okToAccept(), c.accepted) << c.typed;
        if (!c.accepted) {
            EXPECT_TRUE(warning.startsWith(
                "Multiple Choice Custom Letters|The multiple-choice letters you entered will not "
                "be used.  You must enter\nfive characters"))
                << warning.toStdString();
        }
    }
    // With the preset chosen, OK takes whatever the custom field holds.
    f.presetLettersRadio->click();
    // The preset gives ABCDE, and OK accepts even though the custom field still holds the refused
    // "ABCD" from the last case.
    EXPECT_EQ(p.letters.toQString(), QStringLiteral("ABCDE"));
    EXPECT_TRUE(page.okToAccept());

    // Two choices leave no room for "None of these".
    f.noneOfThese->setCurrentIndex(2);
    // numChoices item 0 means two choices. It disables "None of these" and resets the stored value
    // to 0. Item 1 enables it again, showing "Never".
    EXPECT_EQ(p.noneOfThese, 2);
    f.numChoices->setCurrentIndex(0);
    EXPECT_EQ(p.numChoices, 2);
    EXPECT_FALSE(f.noneOfThese->isEnabled());
    EXPECT_EQ(p.noneOfThese, 0);
    f.numChoices->setCurrentIndex(1);
    EXPECT_TRUE(f.noneOfThese->isEnabled());
    EXPECT_EQ(f.noneOfThese->currentText(), QStringLiteral("Never"));
}

TEST_F(MainWindowTest, GeneralNotationAndLayoutPagesShowTheStoredValues)
{
    struct Case
    {
        int stored;
        const char* shown;
        double kept;
    };
    // LineThickness is stored as 100 times the value.
    const Case cases[] = {{100, "Normal", 1.0},
                          {140, "Bolder", 1.4},
                          {200, "Boldest", 2.0},
                          // A value no item stands for shows the first and stays.
                          {170, "Normal", 1.7}};
    for (const Case& c : cases) {
        // Written before load, so load reads it: 140 becomes 1.4 and shows "Bolder". 170 matches
        // no item, so the combo shows its first item while the record keeps 1.7.
        QSettings().setValue(QStringLiteral("Defaults/LineThickness"), c.stored);
        MPreferences p;
        p.load();
        MPreferencePageGeneral page(&p, nullptr);
        EXPECT_EQ(page.form().lineBoldness->currentText(), QLatin1String(c.shown)) << c.stored;
        EXPECT_DOUBLE_EQ(p.lineThickness, c.kept);
        // The program links the proxy dialog, so the page offers it.
        EXPECT_FALSE(page.form().proxySettings->isHidden());
    }

    // Restore Defaults turns the hidden notifications box on again.
    MPreferences p = defaults();
    // A stored 0 hides the notifications box. Restore Defaults stores 1, checks the box, and sets
    // merge method 2, shown as "Ask me what to do".
    p.showNotifications = 0;
    p.mergeMethod = 0;
    p.pageNumbers = 0;
    MPreferencePageGeneral general(&p, nullptr);
    EXPECT_TRUE(general.form().showNotifications->isHidden());
    EXPECT_FALSE(general.form().printPageNumbers->isChecked());
    general.restoreDefaults();
    EXPECT_EQ(p.showNotifications, 1);
    EXPECT_TRUE(general.form().showNotifications->isChecked());
    EXPECT_EQ(general.form().mergeMethodCombo->currentText(), QStringLiteral("Ask me what to do"));
    EXPECT_EQ(p.mergeMethod, 2);

    // A stored hollow bracket opens on its button; the defaults are floor,
    // subscript and bold.
    p.greatIntStyle = 2;
    // greatIntStyle 2 opens on the hollow button and a bracket click stores 1. The default is 3,
    // the floor button. Style 1 for combinatorics and vectors selects the function and arrow
    // buttons.
    p.combinatoricsStyle = 1;
    p.vectorStyle = 1;
    MPreferencePageFunctions notation(&p, nullptr);
    EXPECT_TRUE(notation.hollow->isChecked());
    EXPECT_TRUE(notation.combFunction->isChecked());
    EXPECT_TRUE(notation.vectArrow->isChecked());
    EXPECT_FALSE(notation.hollow->icon().isNull());
    notation.bracket->click();
    EXPECT_EQ(p.greatIntStyle, 1);
    notation.restoreDefaults();
    EXPECT_TRUE(notation.floor->isChecked());
    EXPECT_TRUE(notation.combSubscript->isChecked());
    EXPECT_TRUE(notation.vectBold->isChecked());
    EXPECT_EQ(p.greatIntStyle, 3);

    // A stored 1 checks the tight button. Restore Defaults checks spacious and stores 0.
    p.tightLayout = 1;
    MPreferencePageLayout layout(&p, nullptr);
    EXPECT_TRUE(layout.tight()->isChecked());
    layout.restoreDefaults();
    EXPECT_TRUE(layout.spacious()->isChecked());
    EXPECT_EQ(p.tightLayout, 0);
}

TEST_F(MainWindowTest, HeadingPageSwitchesLinesByTheirLabels)
{
    MPreferences p = defaults();
    MPreferencePageHeading page(&p, nullptr);
    const auto& f = page.form();
    // The additional line starts off. Typing a label checks it and stores 1, and clearing the
    // label unchecks it and stores 0.
    EXPECT_FALSE(f.showAdditionalLine->isChecked());
    typeInto(f.additionalLineEdit, QStringLiteral("Class"));
    EXPECT_TRUE(f.showAdditionalLine->isChecked());
    EXPECT_EQ(p.additionalLine, 1);
    EXPECT_EQ(p.additionalLineLabel, CString("Class"));
    f.additionalLineEdit->selectAll();
    QTest::keyClick(f.additionalLineEdit, Qt::Key_Delete);
    EXPECT_FALSE(f.showAdditionalLine->isChecked());
    EXPECT_EQ(p.additionalLine, 0);

    // After one click the box alone decides for that line.
    f.showDateLine->click();
    // Two clicks leave the box checked, but from then on the box alone decides. Clearing the date
    // label keeps dateLine at 1 with an empty label.
    f.showDateLine->click();
    EXPECT_TRUE(f.showDateLine->isChecked());
    f.dateLineEdit->selectAll();
    QTest::keyClick(f.dateLineEdit, Qt::Key_Delete);
    EXPECT_TRUE(f.showDateLine->isChecked());
    EXPECT_EQ(p.dateLine, 1);
    EXPECT_EQ(p.dateLineLabel, CString(""));

    // Restore Defaults brings back the subtitle and the default labels and turns the version
    // number on.
    typeInto(f.subtitleLineEdit, QStringLiteral("Algebra 2"));
    EXPECT_EQ(p.subtitle, CString("Algebra 2"));
    page.restoreDefaults();
    EXPECT_EQ(p.subtitle, defaults().subtitle);
    EXPECT_EQ(f.titleLineEdit->text(), QStringLiteral("Assignment"));
    EXPECT_EQ(f.dateLineEdit->text(), QStringLiteral("Date"));
    EXPECT_TRUE(f.showVersionNumber->isChecked());
}

// --- the dialog through the window's action ---

TEST_F(MainWindowTest, PreferencesOkStopsAtAPageThatRefuses)
{
    bool warned = false;
    runPreferences(
        *window,
        [&](MPreferencesDlg& dialog) {
            QListWidget* list = dialog.form().listWidget;
            // Six pages when no online-service page is registered. Row 3 is the page settings.
            ASSERT_EQ(list->count(), 6);
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preferences"));
            EXPECT_EQ(list->item(3)->text(), QStringLiteral("Default Page Settings"));
            // Eight letters are typed on the choices page at row 2, then row 0 is shown, so OK
            // must find the refusing page by itself.
            list->setCurrentRow(2);
            typeInto(pageOf<MPreferencePageChoices>(dialog)->form().customLetters,
                     QStringLiteral("ABCDEFGH"));
            list->setCurrentRow(0);
            // Armed before OK. The box opens over the dialog while OK checks the pages.
            whenMessageBox([&](QMessageBox* box) {
                warned = box->windowTitle() == QStringLiteral("Multiple Choice Custom Letters");
                box->accept();
            });
            pressButton(&dialog, "OK");
            EXPECT_TRUE(warned);
            // A refusal keeps the dialog open and switches both the list and the stack to the
            // refusing page, index 2.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(list->currentRow(), 2);
            EXPECT_EQ(dialog.form().stackedWidget->currentIndex(), 2);
            // Restore Defaults mends the shown page, and OK goes through.
            pressButton(&dialog, "Restore Defaults");
            // Restore Defaults acts on the page now shown and empties the custom field, so the
            // final OK passes and stores ABCDE without custom letters.
            EXPECT_TRUE(
                pageOf<MPreferencePageChoices>(dialog)->form().customLetters->text().isEmpty());
        },
        "OK");
    EXPECT_TRUE(warned);
    EXPECT_EQ(QSettings().value("Defaults/Letters").toString(), QStringLiteral("ABCDE"));
    EXPECT_FALSE(QSettings().value("Defaults/CustomLetters").toBool());
}

TEST_F(MainWindowTest, PreferencesCancelKeepsTheRecordButWritesThePageKeys)
{
    // A copy, taken before the dialog, to compare against after Cancel.
    const MPreferences before = appContext().preferences();
    runPreferences(
        *window,
        [&](MPreferencesDlg& dialog) {
            auto& heading = pageOf<MPreferencePageHeading>(dialog)->form();
            typeInto(heading.titleLineEdit, QStringLiteral("Quiz"));
            auto& choices = pageOf<MPreferencePageChoices>(dialog)->form();
            choices.customLettersRadio->click();
            choices.numChoices->setCurrentIndex(3);
            auto& margins = pageOf<MPreferencePageMargins>(dialog)->form();
            margins.unitsCombo->setCurrentIndex(1);
            margins.pageOrientation->setCurrentIndex(1);
            pageOf<MPreferencePageLayout>(dialog)->tight()->click();
            // While the dialog is open, edited() already holds the page changes, separate from the
            // program's record.
            EXPECT_EQ(dialog.edited().title, CString("Quiz"));
            EXPECT_EQ(dialog.edited().tightLayout, 1);
        },
        "Cancel");
    // After Cancel, the program's record keeps none of the edits.
    const MPreferences& after = appContext().preferences();
    EXPECT_EQ(after.title, before.title);
    EXPECT_EQ(after.numChoices, before.numChoices);
    EXPECT_EQ(after.margins, before.margins);
    EXPECT_EQ(after.tightLayout, before.tightLayout);
    QSettings settings;
    settings.beginGroup(QStringLiteral("Defaults"));
    // Sorted so the comparison does not depend on key order. Only the custom-letters choice and
    // the margin unit reach the settings store on Cancel.
    QStringList keys = settings.childKeys();
    keys.sort();
    EXPECT_EQ(keys, QStringList({"CustomLetters", "MarginUnits"}));
    settings.endGroup();
    EXPECT_FALSE(document().isModified());

    // The next dialog opens with the two page choices as they were left.
    runPreferences(
        *window,
        [&](MPreferencesDlg& dialog) {
            // The reopened dialog shows custom letters checked with ABCDE and centimetres. The
            // default right margin of 720 = 0.5 in shows as 1.27.
            auto& choices = pageOf<MPreferencePageChoices>(dialog)->form();
            EXPECT_TRUE(choices.customLettersRadio->isChecked());
            EXPECT_EQ(choices.customLetters->text(), QStringLiteral("ABCDE"));
            auto& margins = pageOf<MPreferencePageMargins>(dialog)->form();
            EXPECT_EQ(margins.unitsCombo->currentIndex(), 1);
            EXPECT_DOUBLE_EQ(margins.rightMargin->value(), 1.27);
        },
        "Cancel");
}

TEST_F(MainWindowTest, PreferencesReplaceOnlyADefaultHeading)
{
    addSet(3);
    // Cleared so any modified state seen later comes from the dialog alone.
    document().setModified(false);
    const MHeading oldHeading = document().heading();
    const int undoSteps = window->undoCount();
    auto newTitle = [](MPreferencesDlg& dialog) {
        typeInto(pageOf<MPreferencePageHeading>(dialog)->form().subtitleLineEdit,
                 QStringLiteral("Geometry"));
    };
    // The heading is still the default one, so OK replaces its subtitle, marks the document and
    // window, and adds exactly one undo step that brings the old heading back.
    runPreferences(*window, newTitle, "OK");
    EXPECT_EQ(document().heading().Subtitle, CString("Geometry"));
    EXPECT_TRUE(document().isModified());
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->undoCount(), undoSteps + 1);
    window->form().actionUndo->trigger();
    EXPECT_EQ(document().heading(), oldHeading);

    // A heading the teacher changed stays.
    MHeading mine = document().heading();
    // A changed title makes the heading the teacher's own. OK then leaves it untouched, while the
    // preferences and the settings store still take the new subtitle.
    mine.Title = CString("Chapter 3 review");
    document().setHeading(mine);
    document().setModified(true);
    runPreferences(
        *window,
        [](MPreferencesDlg& dialog) {
            typeInto(pageOf<MPreferencePageHeading>(dialog)->form().subtitleLineEdit,
                     QStringLiteral("Trigonometry"));
        },
        "OK");
    EXPECT_EQ(document().heading(), mine);
    EXPECT_EQ(appContext().preferences().subtitle, CString("Trigonometry"));
    EXPECT_EQ(QSettings().value("Defaults/Subtitle").toString(), QStringLiteral("Trigonometry"));
}

TEST_F(MainWindowTest, PreferencesBringTheWorksheetInLine)
{
    addSet(3);
    addSet(2, "Simplify.", 10);
    QSignalSpy changes(&document(), &MDocument::changed);

    // The layout style alone lays the pages out again without marking.
    document().setModified(false);
    // The spy and undo count are reset so each step is measured alone. Layout style alone emits
    // one change but neither marks the document nor adds an undo step.
    changes.clear();
    int undoSteps = window->undoCount();
    runPreferences(
        *window,
        [](MPreferencesDlg& dialog) { pageOf<MPreferencePageLayout>(dialog)->tight()->click(); },
        "OK");
    EXPECT_EQ(document().tightLayout(), 1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(window->undoCount(), undoSteps);

    // The letters alone renumber and mark the worksheet: odd questions take
    // the first five, even ones the last five.
    changes.clear();
    // "ABCDE - FGHJK" alternates by question number: 1 and 5 take ABCDE and 2 takes FGHJK. One
    // change signal covers the whole renumbering.
    runPreferences(
        *window,
        [](MPreferencesDlg& dialog) {
            pageOf<MPreferencePageChoices>(dialog)->form().letterChoices->setCurrentText(
                QStringLiteral("ABCDE - FGHJK"));
        },
        "OK");
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(lettersOf(document().findQuestionByNumber(1)), QStringLiteral("ABCDE"));
    EXPECT_EQ(lettersOf(document().findQuestionByNumber(2)), QStringLiteral("FGHJK"));
    EXPECT_EQ(lettersOf(document().findQuestionByNumber(5)), QStringLiteral("ABCDE"));

    // The number of choices reaches every question, in one step.
    undoSteps = window->undoCount();
    // numChoices item 1 means three choices. Every question in every set gets it, all in one undo
    // step.
    runPreferences(
        *window,
        [](MPreferencesDlg& dialog) {
            pageOf<MPreferencePageChoices>(dialog)->form().numChoices->setCurrentIndex(1);
        },
        "OK");
    EXPECT_EQ(window->undoCount(), undoSteps + 1);
    for (int s = 0; s < document().setCount(); ++s) {
        const MGenerator* set = document().setAt(s);
        for (int q = 0; q < set->questionCount(); ++q)
            EXPECT_EQ(set->questionAt(q)->numChoices(), 3);
    }
}

TEST_F(MainWindowTest, PreferencesPagesAndMarginsThroughTheDialog)
{
    // The window is shown so grabs draw real pixels and isVisible can be true.
    window->show();
    processEvents();
    runPreferences(
        *window,
        [](MPreferencesDlg& dialog) {
            // Checked at the minimum size, so each page must still fit there.
            dialog.resize(dialog.minimumSize());
            processEvents();
            // Screenshot names by row. They cover the six rows the dialog has without an
            // online-service page.
            const char* names[] = {"general", "heading", "choices",
                                   "margins", "layout",  "notation"};
            for (int row = 0; row < dialog.form().listWidget->count(); ++row) {
                dialog.form().listWidget->setCurrentRow(row);
                processEvents();
                EXPECT_EQ(dialog.form().stackedWidget->currentIndex(), row);
                EXPECT_TRUE(dialog.page(row)->isVisible());
                writeShot(&dialog, QStringLiteral("preferences_%1.png").arg(names[row]));
            }

            // The preview follows the line boldness.
            auto* general = pageOf<MPreferencePageGeneral>(dialog);
            dialog.form().listWidget->setCurrentRow(0);
            processEvents();
            // Index 2 must ink more than 5/4 of normal, for example more than 1250 pixels against
            // 1000. Going back to index 0 must give exactly the first count.
            MPrintableWidget* preview = general->form().diagramPreview;
            EXPECT_GE(preview->width(), preview->minimumWidth());
            const int normal = inkOf(preview);
            general->form().lineBoldness->setCurrentIndex(2);
            const int boldest = inkOf(preview);
            EXPECT_GT(boldest, normal * 5 / 4);
            writeShot(&dialog, QStringLiteral("preferences_general_boldest.png"));
            general->form().lineBoldness->setCurrentIndex(0);
            EXPECT_EQ(inkOf(preview), normal);

            // Margins typed in both units.
            auto& margins = pageOf<MPreferencePageMargins>(dialog)->form();
            // "0.7" in inches stores 1008. Then, in centimetres, "1" stores 566. Right and bottom
            // keep their defaults, 720 and 432.
            dialog.form().listWidget->setCurrentRow(3);
            margins.leftMargin->setLocale(QLocale::c());
            margins.topMargin->setLocale(QLocale::c());
            typeInto(margins.leftMargin, QStringLiteral("0.7"));
            margins.unitsCombo->setCurrentIndex(1);
            typeInto(margins.topMargin, QStringLiteral("1"));
        },
        "OK");
    const MPreferences& p = appContext().preferences();
    EXPECT_EQ(p.margins, CRect(1008, 566, 720, 432));
    // OK writes the margins and the chosen unit to the settings store.
    EXPECT_EQ(QSettings().value("Defaults/Left").toInt(), 1008);
    EXPECT_EQ(QSettings().value("Defaults/MarginUnits").toInt(), 1);
}

TEST_F(MainWindowTest, PreferencesLeaveAPlaceForTheOnlineService)
{
    int calls = 0;
    // Registering a factory adds a seventh row with the given name, backed by a plain page over
    // the edited record.
    MPreferencesDlg::setOnlineServicePage(
        QStringLiteral("Vesk Works"),
        [](MPreferences* edited, QWidget* parent) { return new MPreferencePage(edited, parent); });
    MPreferencesDlg::setOnlineServiceChanged([&calls]() { ++calls; });
    // Each run sets the two online-service fields. The expected totals of 0, 1, 2 and 2 show the
    // callback firing on the second and third runs only; the fourth run, going from 1 to 5, brings
    // no call.
    const int values[][2] = {{1, 0}, {0, 0}, {0, 1}, {0, 5}};
    const int expectedCalls[] = {0, 1, 2, 2};
    for (int i = 0; i < 4; ++i) {
        runPreferences(
            *window,
            [&](MPreferencesDlg& dialog) {
                ASSERT_EQ(dialog.form().listWidget->count(), 7);
                EXPECT_EQ(dialog.form().listWidget->item(6)->text(), QStringLiteral("Vesk Works"));
                dialog.edited().corvelRememberEmail = values[i][0];
                dialog.edited().corvelAutoSignOut = values[i][1];
            },
            "OK");
        EXPECT_EQ(calls, expectedCalls[i]) << i;
    }
    // The static hooks are cleared so later tests see six pages and no callback.
    MPreferencesDlg::setOnlineServicePage(QString(), nullptr);
    MPreferencesDlg::setOnlineServiceChanged(nullptr);
}

TEST_F(MainWindowTest, TheLargestDefaultMarginsStillMakeAWorksheet)
{
    // The page settings allow margins wider than the paper; a new worksheet
    // on them lays out and draws without harm.
    MPreferences& p = appContext().preferences();
    // Every margin at its largest. A new worksheet must take them as its desired margins, lay out
    // at least one page, and still draw.
    p.margins = CRect(MPreferences::kMaxSideMargin, MPreferences::kMaxTopBottomMargin,
                      MPreferences::kMaxSideMargin, MPreferences::kMaxTopBottomMargin);
    window->form().actionNew->trigger();
    EXPECT_EQ(document().desiredMargins(), p.margins);
    addSet(3);
    window->show();
    processEvents();
    EXPECT_GE(document().pageCount(), 1);
    EXPECT_FALSE(window->pageView()->grab().isNull());
}

} // namespace preferences_test

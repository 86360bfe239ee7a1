/*
 * Checks the table of insertable entries, each keyed by a number with a label and the text it
 * inserts, and the symbol and math menus built from that table. The menus are built into a dialog
 * and handed to two buttons. Each entry's action carries its text as data, and every chosen entry
 * goes to one receiver slot. Building a second time must not duplicate entries or connections. The
 * icons drawn for entries must be centred at pixel ratios 1 and 2, and the menus must take the
 * program style set for bigger icons.
 */
#include "custom/MInsertMenus.h"
#include "document/widgets/MBiggerIconProxyStyle.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace insert_menus_test {

namespace {

// Maps each action back to its catalogue key. Both the action's data (the inserted text) and its
// visible text must match a row's text and label. An action that matches no row gives -1, so a
// stray entry shows up in the compared list.
std::vector<int> menuKeys(const QMenu* menu)
{
    std::vector<int> keys;
    for (QAction* action : menu->actions()) {
        const QString text = action->data().toString();
        int key = -1;
        for (auto it = insertCatalogue().constBegin(); it != insertCatalogue().constEnd(); ++it) {
            if (it->text == text && it->label == action->text()) {
                key = it.key();
                break;
            }
        }
        keys.push_back(key);
    }
    return keys;
}

// The bounding box of the pixels that are not transparent.
QRect inkBox(const QIcon& icon, const QSize& size)
{
    // The image is converted to one premultiplied format so that qAlpha reads every pixel the same
    // way, whatever format the pixmap had.
    const QImage image =
        icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only alpha above 40 counts as ink, so faint antialiased edges do not widen the box.
            // An icon with no such pixel leaves box empty.
            if (qAlpha(image.pixel(x, y)) > 40)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST(InsertCatalogue, HoldsTheRowsOnceWithTheirTextsAsTheyStand)
{
    buildInsertCatalogue();
    const int size = insertCatalogue().size();
    // Building a second time must keep the same 67 rows rather than add more.
    buildInsertCatalogue();
    EXPECT_EQ(insertCatalogue().size(), size);
    EXPECT_EQ(size, 67);

    struct Row
    {
        int key;
        const char* label;
        const char* text;
    };
    // Texts are compared exactly, including the double spaces inside the matrix, so the catalogue
    // must keep them as typed.
    const Row rows[] = {
        {0, "Division", "\u00F7"},
        {2, "Multiplication", "\u00B7"},
        {22, "Summation", "[[sum from [ n = 1 ] to [ 6 ] of [ x ]]]"},
        {36, "2\u00D72 matrix", "[[[ 1,  2 ], [ 3,  4 ]]]"},
        {41, "Left-hand limit", "[lim( a, 7, aaa, -1 )]"},
        {50, "Piecewise function", "[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]"},
        {73, "Plus or minus", "\u00B1"},
        {83, "3D Vector, linear combination", "[2*vector(i) + 5*vector(j) + 7*vector(k)]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        ASSERT_TRUE(insertCatalogue().contains(row.key));
        EXPECT_EQ(insertCatalogue()[row.key].label, QString::fromUtf8(row.label));
        EXPECT_EQ(insertCatalogue()[row.key].text, QString::fromUtf8(row.text));
    }
    // Keys are not contiguous: 5 and 24 are absent.
    EXPECT_FALSE(insertCatalogue().contains(5));
    EXPECT_FALSE(insertCatalogue().contains(24));
}

TEST(InsertMenus, FollowTheLayoutOnceAndSendEveryEntryToTheReceiver)
{
    QDialog dialog;
    QPushButton symbol(&dialog);
    QPushButton math(&dialog);
    // The probe's trigger slot is the receiver, so the spy on its triggered signal counts how
    // often an entry was sent on.
    QAction probe(nullptr);
    QSignalSpy inserted(&probe, &QAction::triggered);
    MInsertMenus menus;
    menus.build(&dialog, 1.0, &symbol, &math, &probe, SLOT(trigger()));
    // A second build on the same dialog must leave one set of entries and one connection, as the
    // counts below check.
    menus.build(&dialog, 1.0, &symbol, &math, &probe, SLOT(trigger()));

    EXPECT_EQ(symbol.menu(), menus.symbolMenu());
    EXPECT_EQ(math.menu(), menus.mathMenu());
    EXPECT_EQ(menuKeys(menus.symbolMenu()), (std::vector<int>{0, 1, 2, 3, 4, 73, 74, 75, 76, 77}));

    const QList<QAction*> submenus = menus.mathMenu()->actions();
    ASSERT_EQ(submenus.size(), 12) << "entries are not added twice";
    struct Submenu
    {
        const char* title;
        std::vector<int> keys;
    };
    // Keys within a submenu follow the layout order, not numeric order: 38 comes before 37, and 56
    // before 55.
    const Submenu expected[] = {
        {"Relations", {17, 18, 19, 51, 52}},
        {"Standard", {20, 21, 22}},
        {"Points", {43, 44}},
        {"Roots", {30, 31, 32}},
        {"Vectors", {78, 79, 80, 81, 82, 83}},
        {"Matrices", {36, 38, 37, 39}},
        {"Logarithms", {33, 34, 35}},
        {"Functions", {23, 53, 54, 56, 55, 25, 57, 50}},
        {"Trigonometry", {58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69}},
        {"Limits", {40, 41, 42}},
        {"Probability && Statistics", {70, 71, 72}},
        {"Special symbols", {45, 46, 47, 48, 49}},
    };
    for (int i = 0; i < 12; ++i) {
        QMenu* submenu = submenus[i]->menu();
        ASSERT_NE(submenu, nullptr);
        EXPECT_EQ(submenu->title(), QString::fromUtf8(expected[i].title));
        // Each submenu has the dialog as its QObject parent, so it is deleted with the dialog.
        EXPECT_EQ(submenu->parent(), &dialog);
        EXPECT_EQ(menuKeys(submenu), expected[i].keys) << expected[i].title;
    }

    // Chosen through the popups, a submenu's entry reaches the top menu's
    // one connection, once.
    QSignalSpy chosen(menus.mathMenu(), &QMenu::triggered);
    // Down and Right move into the first submenu and open it. Down and Return then pick one of its
    // entries by keyboard, as a user would.
    menus.mathMenu()->popup(QPoint(0, 0));
    QTest::keyClick(menus.mathMenu(), Qt::Key_Down);
    QTest::keyClick(menus.mathMenu(), Qt::Key_Right);
    QMenu* relations = submenus[0]->menu();
    ASSERT_TRUE(relations->isVisible());
    QTest::keyClick(relations, Qt::Key_Down);
    QTest::keyClick(relations, Qt::Key_Return);
    // QMenu's triggered signal is also emitted for actions chosen in its submenus, so one pick is
    // seen exactly once at the top menu.
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<QAction*>()->data().toString(), "[x >= 2]");
    EXPECT_EQ(inserted.count(), 1);
    // A symbol entry reaches the same receiver, bringing the count to two.
    menus.symbolMenu()->actions().at(0)->trigger();
    EXPECT_EQ(inserted.count(), 2);
}

TEST(InsertMenus, UseTheProgramStyleForBigIcons)
{
    // The proxy raises only the small icon size, to 32. Other metrics, such as the button margin,
    // pass through to the application style.
    MBiggerIconProxyStyle style(32);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SmallIconSize), 32);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_ButtonMargin),
              QApplication::style()->pixelMetric(QStyle::PM_ButtonMargin));
    MBiggerIconProxyStyle::setProgramStyle(&style);
    {
        QDialog dialog;
        MInsertMenus menus;
        // Null buttons and a null receiver still build both menus.
        menus.build(&dialog, 1.0, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(menus.symbolMenu()->style(), &style);
        EXPECT_EQ(menus.mathMenu()->actions().at(0)->menu()->style(), &style);
    }
    MBiggerIconProxyStyle::setProgramStyle(nullptr);
}

TEST(InsertIcons, CentreTheirInkAtThePixelRatio)
{
    struct Case
    {
        const char* name;
        bool markup;
        const char* text;
    };
    const Case cases[] = {
        {"symbol", false, "\u00F7"},
        {"wide text", false, "WWWWWWWWWWWW"},
        {"root", true, "[root( 3, x )]"},
        {"wide matrix", true, "[[[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]]]"},
        {"tall piecewise", true, "[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]"},
    };
    for (const double ratio : {1.0, 2.0}) {
        // Icons are requested at the device pixel size, for example 64 by 64 at ratio 2.
        const QSize size(qRound(32 * ratio), qRound(32 * ratio));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(ratio);
            const QString text = QString::fromUtf8(c.text);
            const QIcon icon =
                c.markup ? renderMarkupIcon(text, size, ratio) : renderTextIcon(text, size, ratio);
            ASSERT_FALSE(icon.isNull());
            EXPECT_EQ(icon.availableSizes().value(0), size);
            const QRect box = inkBox(icon, size);
            ASSERT_FALSE(box.isEmpty()) << "something is drawn";
            const QPointF centre = QRectF(box).center();
            // The ink box centre must lie within 2.5 px per unit of ratio of the icon centre, so
            // wide, tall and small content are all centred.
            EXPECT_NEAR(centre.x(), size.width() / 2.0, 2.5 * ratio);
            EXPECT_NEAR(centre.y(), size.height() / 2.0, 2.5 * ratio);
        }
    }
}

} // namespace

} // namespace insert_menus_test

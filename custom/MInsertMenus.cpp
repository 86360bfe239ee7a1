/*
 * Builds the question editor's Symbol and Math insert menus from one static table of keyed
 * entries. Each entry pairs a translatable label with the text it inserts. buildInsertCatalogue
 * copies the table once into a map shared by the whole program. MInsertMenus::build then looks
 * keys up in that map, in the order given by the symbol list and the submenu rows, and makes one
 * action per key it finds. Each action gets an icon drawn from its text, either as plain text in
 * the application font or, for bracketed markup, laid out by MMathList. The action also carries
 * the text as its data for the connected slot.
 */
#include "custom/MInsertMenus.h"

#include "Common/containers/MMathList.h"
#include "document/widgets/MBiggerIconProxyStyle.h"
#include "document/widgets/MFixedSizeDialog.h"
#include "object/CString.h"
#include "util/core/DeviceMapping.h"
#include "util/core/TwipsPainter.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>

namespace {

// One table row: the map key, the label marked for the translation tool but not yet translated,
// and the text an entry inserts.
struct CatalogueRow
{
    int key;
    const char* label;
    const char* text; // UTF-8
};

// The labels are translated in the editor's context.
const CatalogueRow kCatalogue[] = {
    {0, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Division"), "\u00F7"},
    {1, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Multiplication"), "\u00D7"},
    {2, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Multiplication"), "\u00B7"},
    {3, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Degrees"), "\u00B0"},
    {4, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cents"), "\u00A2"},
    {17, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Equation"), "[y = x + 1]"},
    {18, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Inequality"), "[x >= 2]"},
    {19, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Compound inequality"), "[1 < x and x <= 3]"},
    {20, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Absolute value"), "[abs( x )]"},
    {21, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Floor"), "[int( x )]"},
    {22, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Summation"),
     "[[sum from [ n = 1 ] to [ 6 ] of [ x ]]]"},
    {23, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function"), "[eval( f, x )]"},
    {25, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Composition of functions"),
     "[eval( compose( f, g ), x )]"},
    {30, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Square root"), "[sqrt( x )]"},
    {31, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cube root"), "[root( 3, x )]"},
    {32, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Nth root"), "[root( n, x )]"},
    {33, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Common log"), "[log( 10, x )]"},
    {34, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Natural log"), "[ln( x )]"},
    {35, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "General log"), "[log( n, x )]"},
    {36, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "2\u00D72 matrix"),
     "[[[ 1,  2 ], [ 3,  4 ]]]"},
    {37, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "3\u00D73 matrix"),
     "[[[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]]]"},
    {38, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "2\u00D72 determinant"),
     "[det([[ 1,  2 ], [ 3,  4 ]])]"},
    {39, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "3\u00D73 determinant"),
     "[det([[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]])]"},
    {40, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Limit"), "[lim( d, 0, d + 5 )]"},
    {41, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Left-hand limit"), "[lim( a, 7, aaa, -1 )]"},
    {42, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Right-hand limit"), "[lim( n, 5, 2n, 1 )]"},
    {43, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Ordered pair"), "[( x, y )]"},
    {44, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Ordered triple"), "[( x, y, z )]"},
    {45, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Infinity"), "[INFINITY]"},
    {46, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Blank line"), "[BLANK]"},
    {47, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Pi"), "[PI]"},
    {48, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Theta"), "[THETA]"},
    {49, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Phi"), "[PHI]"},
    {50, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Piecewise function"),
     "[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]"},
    {51, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Approximation"), "[x ~= 5]"},
    {52, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Not equal"), "[x <> y]"},
    {53, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function addition"), "[eval( f + g, x )]"},
    {54, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function subtraction"), "[eval( f - g, x )]"},
    {55, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function division"), "[eval( f/g, x )]"},
    {56, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function multiplication"),
     "[eval( f*g, x )]"},
    {57, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Composition of functions"),
     "[eval( f, eval( g, x ))]"},
    {58, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Sine"), "[sin( x )]"},
    {59, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cosine"), "[cos( x )]"},
    {60, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Tangent"), "[tan( x )]"},
    {61, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Secant"), "[sec( x )]"},
    {62, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cosecant"), "[csc( x )]"},
    {63, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cotangent"), "[cot( x )]"},
    {64, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc sine"), "[arcsin( x )]"},
    {65, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc cosine"), "[arccos( x )]"},
    {66, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc tangent"), "[arctan( x )]"},
    {67, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc secant"), "[arcsec( x )]"},
    {68, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc cosecant"), "[arccsc( x )]"},
    {69, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc cotangent"), "[arccot( x )]"},
    {70, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Factorial"), "[factorial( n )]"},
    {71, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Permutation"), "[perm( n, r )]"},
    {72, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Combination"), "[comb( n, r )]"},
    {73, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Plus or minus"), "\u00B1"},
    {74, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Right Arrow"), "\u2192"},
    {75, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Left Arrow"), "\u2190"},
    {76, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Up Arrow"), "\u2191"},
    {77, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Down Arrow"), "\u2193"},
    {78, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Vector variable"), "[vector( v )]"},
    {79, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Norm"), "[norm( vector(u) )]"},
    {80, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "2D Vector"), "[vector( 1, 2 )]"},
    {81, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "3D Vector"), "[vector( 1, 2, 3 )]"},
    {82, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "2D Vector, linear combination"),
     "[2*vector(i) + 5*vector(j)]"},
    {83, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "3D Vector, linear combination"),
     "[2*vector(i) + 5*vector(j) + 7*vector(k)]"},
};

// A Math submenu title and the catalogue keys it lists, in menu order; a key missing from the
// catalogue is skipped by addMathItem.
struct SubmenuRow
{
    const char* title;
    std::initializer_list<int> keys;
};

// Symbol menu entries in menu order. Every one of these rows holds plain text rather than
// bracketed markup, so addSymbolItem draws them with the font.
const int kSymbolKeys[] = {0, 1, 2, 3, 4, 73, 74, 75, 76, 77};

// Submenus appear in this order, and their entries in list order rather than key order; the matrix
// row, for example, goes 2x2 matrix, 2x2 determinant, then the 3x3 pair. The doubled ampersand
// shows as one literal ampersand instead of marking a mnemonic.
const SubmenuRow kMathSubmenus[] = {
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Relations"), {17, 18, 19, 51, 52}},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Standard"), {20, 21, 22}},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Points"), {43, 44}},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Roots"), {30, 31, 32}},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Vectors"), {78, 79, 80, 81, 82, 83}},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Matrices"), {36, 38, 37, 39}},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Logarithms"), {33, 34, 35}},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Functions"), {23, 53, 54, 56, 55, 25, 57, 50}},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Trigonometry"),
     {58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69}},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Limits"), {40, 41, 42}},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Probability && Statistics"), {70, 71, 72}},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Special symbols"), {45, 46, 47, 48, 49}},
};

// A function-local static, so the map is made on first use and every menu builder reads the same
// one.
QMap<int, MInsertItem>& catalogue()
{
    static QMap<int, MInsertItem> table;
    return table;
}

// Kept apart from the map, so the fill runs once whatever the map holds.
bool& catalogueBuilt()
{
    static bool built = false;
    return built;
}

// Covers `content` by scaling the icon up with its aspect ratio kept; the
// icon itself when the content fits.
QSize coveringSize(const QSize& icon, const QSize& content)
{
    // Example: an icon of 64x64 and content of 100x64 fails this test and scales to 100x100, the
    // smallest square that holds the content.
    if (content.width() <= icon.width() && content.height() <= icon.height())
        return icon;
    return icon.scaled(content.expandedTo(QSize(1, 1)), Qt::KeepAspectRatioByExpanding);
}

// A pixmap made with coveringSize has the icon's aspect ratio, so this scaling brings it back to
// exactly the requested size, shrinking whatever was drawn in it.
QIcon shrunkTo(const QPixmap& pixmap, const QSize& size)
{
    if (pixmap.size() == size)
        return QIcon(pixmap);
    return QIcon(pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

const QMap<int, MInsertItem>& insertCatalogue()
{
    return catalogue();
}

void buildInsertCatalogue()
{
    if (catalogueBuilt())
        return;
    // QT_TRANSLATE_NOOP only marks the strings; the translation happens in the loop below with the
    // same context, so the two context strings must match. The flag is set first, so any later
    // call returns at once.
    catalogueBuilt() = true;
    for (const CatalogueRow& row : kCatalogue) {
        catalogue().insert(
            row.key, MInsertItem{QCoreApplication::translate("MCustomQuestionOptions", row.label),
                                 QString::fromUtf8(row.text)});
    }
}

// The requested size is in device pixels, while the application font is in logical units, so the
// font is enlarged by the ratio before measuring and drawing.
QIcon renderTextIcon(const QString& text, const QSize& size, double devicePixelRatio)
{
    QFont font = QApplication::font();
    // QFont reports -1 for whichever of point size or pixel size it does not use, so only the size
    // actually set is scaled. For example, 9 pt at ratio 2 becomes 18 pt, and a pixel size is
    // rounded and kept at least 1.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * devicePixelRatio);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * devicePixelRatio)));
    // Only the width decides the enlargement. With a 64x64 icon and text 100 wide, the pixmap is
    // 100x100, and shrunkTo brings it back to 64x64, so the text ends up 64 wide.
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    const QSize target =
        textWidth > size.width() ? coveringSize(size, QSize(textWidth, size.height())) : size;
    QPixmap pixmap(target);
    // The transparent fill lets only the glyphs show over the menu's background.
    pixmap.fill(Qt::transparent);
    {
        // The painter lives in its own block, so painting ends before the pixmap is scaled and
        // returned.
        QPainter painter(&pixmap);
        painter.setFont(font);
        painter.drawText(QRect(QPoint(0, 0), target), Qt::AlignCenter, text);
    }
    return shrunkTo(pixmap, size);
}

QIcon renderMarkupIcon(const QString& markup, const QSize& size, double devicePixelRatio)
{
    MMathList list;
    list.setMarkup(CString(markup), 8640, nullptr);
    // The ink bounds are in the list's logical units with y growing upwards, so the height is top
    // minus bottom.
    const CRect ink = list.inkRect(devicePixelRatio);
    CSize inkPixels(ink.Width(), ink.top - ink.bottom);
    {
        // The small probe only carries a painter set up with the same mapping as the real one, so
        // the ink size can be turned into device pixels before the real pixmap's size is known.
        QPixmap probe(4, 4);
        QPainter painter(&probe);
        setupTwipsPainter(&painter, 0, devicePixelRatio);
        logicalToDeviceSize(&painter, inkPixels);
    }
    // The pixmap is made big enough for the whole ink, keeping the icon's aspect ratio, so nothing
    // is cut off before the shrink at the end.
    const QSize target = coveringSize(size, QSize(inkPixels.cx, inkPixels.cy));
    QPixmap pixmap(target);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        setupTwipsPainter(&painter, 0, devicePixelRatio);
        // The pixmap's size is turned back into logical units, so the centring below works in the
        // same units as the ink rectangle.
        CSize logical(target.width(), target.height());
        deviceToLogicalSize(&painter, logical);
        // y grows upwards from the top edge: the ink's top goes half the
        // spare height below it.
        CPoint origin((logical.cx - ink.Width()) / 2 - ink.left,
                      -(logical.cy - (ink.top - ink.bottom)) / 2 - ink.top);
        list.draw(&painter, origin, false);
    }
    // When the ink was larger than the icon, the whole drawing shrinks to the icon size here.
    return shrunkTo(pixmap, size);
}

MInsertMenus::MInsertMenus() = default;

MInsertMenus::~MInsertMenus() = default;

void MInsertMenus::build(QWidget* dialog, double devicePixelRatio, QPushButton* symbolButton,
                         QPushButton* mathButton, QObject* receiver, const char* slot)
{
    // isBuilt tests m_math, which is set only further down, so a second call leaves the menus and
    // connections as they are.
    if (isBuilt())
        return;
    buildInsertCatalogue();
    // Both add methods render their icons with m_ratio and m_iconSize, so these must be set before
    // any item is added.
    m_ratio = devicePixelRatio;
    // The 32x32 icon size is scaled by the ratio into device pixels, and the icons are rendered at
    // that size.
    m_iconSize = scaleSize(QSize(32, 32), devicePixelRatio);
    // programStyle may give null; the menus then keep the default style.
    QStyle* style = MBiggerIconProxyStyle::programStyle();

    m_symbol = std::make_unique<QMenu>();
    m_math = std::make_unique<QMenu>();
    if (style != nullptr) {
        m_symbol->setStyle(style);
        m_math->setStyle(style);
    }
    for (const int key : kSymbolKeys)
        addSymbolItem(key);
    for (const SubmenuRow& row : kMathSubmenus) {
        auto* submenu =
            new QMenu(QCoreApplication::translate("MCustomQuestionOptions", row.title), dialog);
        if (style != nullptr)
            submenu->setStyle(style);
        for (const int key : row.keys)
            addMathItem(submenu, key);
        m_math->addMenu(submenu);
    }
    // Either button may be null; that menu is then built but not attached.
    if (symbolButton != nullptr)
        symbolButton->setMenu(m_symbol.get());
    if (mathButton != nullptr)
        mathButton->setMenu(m_math.get());
    // The slot is named by a string and matched at run time, so a slot that does not take QAction*
    // only shows up as a failed connection when this runs.
    if (receiver != nullptr && slot != nullptr) {
        QObject::connect(m_symbol.get(), SIGNAL(triggered(QAction*)), receiver, slot);
        QObject::connect(m_math.get(), SIGNAL(triggered(QAction*)), receiver, slot);
    }
}

// A missing key, or a call before build has made the menu, leaves the menu unchanged. Text wrapped
// in square brackets is markup and is drawn as math; anything else, such as a single symbol
// character, is drawn in the font.
void MInsertMenus::addSymbolItem(int key)
{
    const auto found = insertCatalogue().constFind(key);
    if (found == insertCatalogue().constEnd() || !m_symbol)
        return;
    const QString& text = found->text;
    const QIcon icon = text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))
                           ? renderMarkupIcon(text, m_iconSize, m_ratio)
                           : renderTextIcon(text, m_iconSize, m_ratio);
    QAction* action = m_symbol->addAction(icon, found->label);
    // The data holds the text to insert, so the slot connected in build reads it from the
    // triggered action rather than from its translated label.
    action->setData(text);
}

void MInsertMenus::addMathItem(QMenu* menu, int key)
{
    // A null menu or an unknown key adds nothing.
    const auto found = insertCatalogue().constFind(key);
    if (found == insertCatalogue().constEnd() || menu == nullptr)
        return;
    // Always rendered as markup, which fits every key the Math rows list, since all their texts
    // are bracketed. It uses the icon size and ratio that build sets.
    QAction* action =
        menu->addAction(renderMarkupIcon(found->text, m_iconSize, m_ratio), found->label);
    action->setData(found->text);
}

#pragma once

#include <QIcon>
#include <QMap>
#include <QSize>
#include <QString>

#include <memory>

class QPushButton;
class QMenu;
class QObject;
class QWidget;

// One piece of text the question editor's menus insert: the label shown and
// the text inserted as it stands.
struct MInsertItem
{
    QString label;
    QString text;
};

// The program-wide table of insertable pieces, by key. Filled once, by the
// first question editor, with the labels translated at that time.
const QMap<int, MInsertItem>& insertCatalogue();
// Fills the catalogue unless it was filled before.
void buildInsertCatalogue();

// The text drawn in the application font, centred in a transparent icon of
// `size` pixels; text wider than the icon is drawn larger and scaled down.
QIcon renderTextIcon(const QString& text, const QSize& size, double devicePixelRatio);
// The markup laid out as math, its ink centred in the icon; ink larger than
// the icon is drawn larger and scaled down.
QIcon renderMarkupIcon(const QString& markup, const QSize& size, double devicePixelRatio);

// The question editor's Symbol and Math menus. The top menus have no parent
// and go with this object; the submenus are children of the dialog.
class MInsertMenus
{
public:
    MInsertMenus();
    ~MInsertMenus();
    MInsertMenus(const MInsertMenus&) = delete;
    MInsertMenus& operator=(const MInsertMenus&) = delete;

    bool isBuilt() const { return m_math != nullptr; }
    // Builds both menus once (a second call does nothing), gives them to the
    // buttons and sends every entry's action to `slot` of `receiver`
    // (a slot taking QAction*).
    void build(QWidget* dialog, double devicePixelRatio, QPushButton* symbolButton,
               QPushButton* mathButton, QObject* receiver, const char* slot);

    QMenu* symbolMenu() const { return m_symbol.get(); }
    QMenu* mathMenu() const { return m_math.get(); }

    // Append the catalogue's entry (nothing for a missing key).
    void addSymbolItem(int key);
    void addMathItem(QMenu* menu, int key);

private:
    std::unique_ptr<QMenu> m_symbol;
    std::unique_ptr<QMenu> m_math;
    QSize m_iconSize;
    double m_ratio = 1.0;
};

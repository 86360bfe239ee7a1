#pragma once

// Whether a shown window shows all of its text: each label and button whole
// inside the window, a word-wrapped label at its full height for its width.
// A window's layout sizes it by its items' minimum sizes, and a wrapped
// label's minimum is one line, so a window that does not ask for the height
// its message needs shows the first line only (and a larger font, which
// needs more lines, shows it soonest).

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <string>
#include <vector>

namespace testfit {

// The part of `widget` its ancestors up to `window` leave visible, in the
// window's coordinates.
inline QRect visibleArea(const QWidget* widget, const QWidget* window)
{
    QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* above = widget->parentWidget(); above && above != window;
         above = above->parentWidget())
        area &= QRect(above->mapTo(window, QPoint(0, 0)), above->size());
    return area & window->rect();
}

// One line for each visible label or button of the window that is cut off:
// outside the window (or outside a container within it), a word-wrapped
// label lower than its height for its width, any other smaller than its
// least size. Empty when everything shows.
inline std::vector<std::string> cutOffText(const QWidget& window)
{
    std::vector<std::string> found;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&window))
            continue;
        auto* label = qobject_cast<QLabel*>(child);
        auto* button = qobject_cast<QAbstractButton*>(child);
        if (!label && !button)
            continue;
        const QString text = label ? label->text() : button->text();
        const std::string name =
            child->objectName().toStdString() + " \"" + text.toStdString() + "\"";
        const QRect area(child->mapTo(&window, QPoint(0, 0)), child->size());
        if (visibleArea(child, &window) != area)
            found.push_back(name + " lies outside the window");
        if (label && label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (label->height() < needed)
                found.push_back(name + " is " + std::to_string(label->height()) + " high of the " +
                                std::to_string(needed) + " it needs");
        } else {
            const QSize least = child->minimumSizeHint();
            if (child->width() < least.width() || child->height() < least.height())
                found.push_back(name + " is smaller than its least size");
        }
    }
    return found;
}

// What cutOffText gives when everything shows, to compare with, so that a
// failure lists what was cut off.
inline const std::vector<std::string> kAllShown;

// Sets the application's font to `points` (the default font when 0) for a
// scope, and names it for the test's messages.
class ApplicationFont
{
public:
    explicit ApplicationFont(int points) : m_original(QApplication::font())
    {
        QFont font = m_original;
        if (points > 0)
            font.setPointSize(points);
        QApplication::setFont(font);
        m_name = points > 0 ? std::to_string(points) + " pt" : "the default font";
    }
    ~ApplicationFont() { QApplication::setFont(m_original); }
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

    const std::string& name() const { return m_name; }

private:
    QFont m_original;
    std::string m_name;
};

} // namespace testfit

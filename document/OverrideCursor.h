#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

// A cursor shape over the whole application for the lifetime of the object
// (the wait cursor while a long step runs, the normal one while a dialog is
// open inside it); nothing without a screen.
class OverrideCursor
{
public:
    explicit OverrideCursor(Qt::CursorShape shape)
        : m_set(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_set)
            QGuiApplication::setOverrideCursor(shape);
    }
    ~OverrideCursor()
    {
        if (m_set)
            QGuiApplication::restoreOverrideCursor();
    }
    OverrideCursor(const OverrideCursor&) = delete;
    OverrideCursor& operator=(const OverrideCursor&) = delete;

private:
    bool m_set;
};

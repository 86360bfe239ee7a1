#pragma once

// Answers modal dialogs from timers, so that a test that runs one (exec)
// never blocks: each step waits for a modal dialog it recognises, acts on
// it, and hands over to the next step. A step that never finds its dialog
// fails the test after 30 seconds and closes whatever modal dialog is open.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

class ModalDriver : public QObject
{
public:
    // True when the step recognised the dialog and acted on it.
    using Step = std::function<bool(QWidget* dialog)>;

    ModalDriver()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    }

    // Adds a step; the first starts polling.
    void then(Step step)
    {
        m_steps.append(std::move(step));
        if (!m_timer.isActive()) {
            m_clock.start();
            m_timer.start();
        }
    }

    bool done() const { return m_steps.isEmpty(); }

private:
    void poll()
    {
        if (m_steps.isEmpty()) {
            m_timer.stop();
            return;
        }
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog->isVisible() && m_steps.first()(dialog)) {
            m_steps.removeFirst();
            m_clock.start();
            return;
        }
        if (m_clock.elapsed() > 30000) {
            ADD_FAILURE() << "no modal dialog for the next step";
            m_steps.clear();
            m_timer.stop();
            if (auto* d = qobject_cast<QDialog*>(dialog))
                d->done(0);
        }
    }

    QList<Step> m_steps;
    QTimer m_timer;
    QElapsedTimer m_clock;
};

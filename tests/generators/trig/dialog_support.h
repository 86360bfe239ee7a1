#pragma once

// Driving the trigonometry options dialogs offscreen.

#include "document/MQuestion.h"
#include "document/widgets/MPreviewWidget.h"
#include "document/widgets/MQueryOptions.h"

#include <QAbstractButton>
#include <QList>
#include <QTest>
#include <gtest/gtest.h>

// A named control of the dialog (a failure when it has none).
template <class T> T* control(QWidget* dialog, const char* name)
{
    T* found = dialog->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Clicks a radio button or check box on its indicator (a click beyond its
// text does nothing).
inline void clickOption(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// Waits until the dialog's samples are made (on their own thread). The wait
// returns as soon as they are; its bound is for the slowest case, a proof
// searched on a worker under a sanitizer on a loaded machine.
inline void waitForSamples(const MQueryOptions& dialog)
{
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.updatingExamples(); }, 120000));
}

// Every sample that the dialog shows, once they are made.
inline QList<const MQuestion*> samples(const MQueryOptions& dialog)
{
    waitForSamples(dialog);
    QList<const MQuestion*> made;
    for (int i = 0; i < dialog.previewWidget->count(); ++i)
        if (const MQuestion* q = dialog.previewWidget->widgetAt(i)->question())
            made << q;
    return made;
}

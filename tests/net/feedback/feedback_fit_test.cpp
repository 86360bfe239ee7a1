// The feedback form's advice shows whole, at the default font and at a large
// one, as opened and shrunk to its smallest.

#include "net/feedback/MFeedbackDlg.h"
#include "support/widget_fit.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace feedback_fit_test {

TEST(FeedbackForm, TheAdviceShowsWholeAtAnyFont)
{
    for (int points : {0, 20}) {
        const testfit::ApplicationFont font(points);
        MFeedbackDlg dialog;
        dialog.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(testfit::cutOffText(dialog), testfit::kAllShown) << font.name();
        dialog.resize(1, 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(testfit::cutOffText(dialog), testfit::kAllShown) << font.name() << ", shrunk";
    }
}

} // namespace feedback_fit_test

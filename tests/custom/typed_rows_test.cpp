// What the teacher sees of typed text that cannot be read: a graph row that
// does not read whole shows its dot and reason in every graph dialog and
// draws nothing; unreadable markup in the question preview shows as typed,
// with nothing stray around it.

#include "custom/MAddGraphToChoiceDlg.h"
#include "custom/MAddGraphToQuestionDlg.h"
#include "custom/MCustomQuestionGenerator.h"
#include "custom/MCustomQuestionOptions.h"
#include "custom/MGraphDialog.h"
#include "custom/MResizingPlainTextEdit.h"
#include "custom/MUserGraphElementListWidget.h"
#include "custom/MUserGraphElementWidget.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "document/widgets/MPreviewWidget.h"
#include "document/widgets/MPrintableWidget.h"
#include "graphics/shapes/MShape.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace typed_rows_test {

namespace {

template <class T> T* child(QWidget* w, const char* name)
{
    T* found = w->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The graph a preview shows: the list's only item, or the figure line of
// its stack.
const MShape* previewGraph(QWidget* dialog, const char* preview)
{
    auto* widget = child<MPrintableWidget>(dialog, preview);
    const auto* list = widget ? dynamic_cast<const MMathList*>(widget->object()) : nullptr;
    if (list == nullptr || list->getCount() != 1)
        return nullptr;
    const MMathObject* item = list->getAt(0);
    if (item->kind() == MMathObject::ShapeKind)
        return item->shape();
    if (item->kind() != MMathObject::VerticalListKind)
        return nullptr;
    const MVerticalList* stack = item->verticalList();
    for (int i = 0; i < stack->getCount(); ++i) {
        const MMathList* line = stack->line(i);
        if (line->getCount() == 1 && line->getAt(0)->kind() == MMathObject::ShapeKind)
            return line->getAt(0)->shape();
    }
    return nullptr;
}

int drawnCount(QWidget* dialog, const char* preview)
{
    const MShape* graph = previewGraph(dialog, preview);
    EXPECT_NE(graph, nullptr) << preview;
    return graph ? graph->elementCount() : -1;
}

void pollForModal(std::function<void(QWidget*)> answer, int triesLeft)
{
    QTimer::singleShot(10, [answer, triesLeft]() {
        if (QWidget* modal = QApplication::activeModalWidget())
            answer(modal);
        else if (triesLeft > 0)
            pollForModal(answer, triesLeft - 1);
    });
}

// The share of a pixel's colour that makes it the orange of unreadable text
// (antialiased onto white): red above green well above blue. Red, black and
// grey ink are not.
bool isOrange(QRgb p)
{
    return qRed(p) > 200 && qRed(p) - qGreen(p) > 20 && qGreen(p) - qBlue(p) > 50;
}

bool isDark(QRgb p)
{
    return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
}

} // namespace

// The graph-paper window and both graph dialogs of the custom question draw
// their rows through one reading: a row that does not read whole shows the
// dot with its reason and draws nothing; completed, it draws and the dot
// goes.
TEST(TypedGraphRows, EveryGraphDialogReadsRowsAlike)
{
    MGraphDialog paper;
    MAddGraphToQuestionDlg question;
    MAddGraphToChoiceDlg choice;
    struct Dialog
    {
        QWidget* widget;
        const char* rows;
        const char* preview;
    };
    const Dialog dialogs[] = {{&paper, "graphElements", "graphPreview"},
                              {&question, "questionElements", "questionPartPreview"},
                              {&choice, "graphElements", "preview"}};
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.preview);
        d.widget->show();
        auto* rows = child<MUserGraphElementListWidget>(d.widget, d.rows);
        ASSERT_NE(rows, nullptr);
        MUserGraphElementWidget* row = rows->rows().at(0);
        auto* text = child<QLineEdit>(row, "text");
        auto* dot = child<QLabel>(row, "warningLabel");
        const int empty = drawnCount(d.widget, d.preview);

        QTest::keyClicks(text, "y = 2x +");
        EXPECT_FALSE(dot->pixmap(Qt::ReturnByValue).isNull());
        EXPECT_EQ(dot->toolTip(), QStringLiteral("'y = 2x +' cannot be read as math.\n"
                                                 "Reading stops at column 9: nothing follows "
                                                 "\"+\"."));
        EXPECT_EQ(drawnCount(d.widget, d.preview), empty);

        QTest::keyClicks(text, " 1");
        EXPECT_TRUE(dot->pixmap(Qt::ReturnByValue).isNull());
        EXPECT_TRUE(dot->toolTip().isEmpty());
        EXPECT_EQ(drawnCount(d.widget, d.preview), empty + 1);

        text->setText("y =");
        EXPECT_FALSE(dot->pixmap(Qt::ReturnByValue).isNull());
        EXPECT_EQ(drawnCount(d.widget, d.preview), empty);
        d.widget->hide();
    }
}

// Unreadable markup shows in the preview as typed, orange and underlined in
// its place; nothing orange stands above the question's first line (the
// line under short texts once landed there as a stray dash). Once the
// markup reads, nothing orange is left.
TEST(CustomQuestionPreview, UnreadableMarkupShowsNothingStray)
{
    std::unique_ptr<CObject> made(
        CRuntimeClass::FromName("MCustomQuestionGenerator")->CreateObject());
    auto* set = dynamic_cast<MCustomQuestionGenerator*>(made.get());
    ASSERT_NE(set, nullptr);
    struct Look
    {
        int firstDarkRow = -1;
        int firstOrangeRow = -1;
        int orangePixels = 0;
    };
    const auto look = [](MCustomQuestionOptions* dialog, const char* question) {
        dialog->textField(0)->setPlainText(question);
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return !dialog->updatingExamples(); }, 60000));
        Look seen;
        MQuestionWidget* shown =
            dialog->previewWidget ? dialog->previewWidget->widgetAt(0) : nullptr;
        EXPECT_NE(shown, nullptr);
        if (shown == nullptr || shown->question() == nullptr)
            return seen;
        // The column lays the widget out once events are handled.
        EXPECT_TRUE(QTest::qWaitFor([shown] { return !shown->size().isEmpty(); }, 60000));
        const QImage image = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (isDark(p) && seen.firstDarkRow < 0)
                    seen.firstDarkRow = y;
                if (isOrange(p)) {
                    ++seen.orangePixels;
                    if (seen.firstOrangeRow < 0)
                        seen.firstOrangeRow = y;
                }
            }
        }
        return seen;
    };
    bool driven = false;
    pollForModal(
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<MCustomQuestionOptions*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->textField(1)->setPlainText("[x+3]");
            for (const char* unreadable :
                 {"Simplify [(x^2-9)/(x-3]", "Simplify [(x^2-9)/(x-3]. Then factor [x^2-9]"}) {
                SCOPED_TRACE(unreadable);
                const Look seen = look(dialog, unreadable);
                EXPECT_GE(seen.firstDarkRow, 0);
                EXPECT_GT(seen.orangePixels, 0);
                EXPECT_GE(seen.firstOrangeRow, seen.firstDarkRow);
            }
            const Look read = look(dialog, "Simplify [(x^2-9)/(x-3)]");
            EXPECT_GE(read.firstDarkRow, 0);
            EXPECT_EQ(read.orangePixels, 0);
            driven = true;
            dialog->reject();
        },
        3000);
    set->editOptions(true, 0, 1, CString("Add && Continue"));
    EXPECT_TRUE(driven);
}

} // namespace typed_rows_test

#pragma once

#include "object/CGeometry.h"

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>

class MDocument;
class MGenerator;
class MQuestion;
class MScreenPage;
class MainWindow;
class QAction;
class QImage;
class QMenu;
class QVBoxLayout;

// A point of the page view in layout units on a page; page -1 (with the
// raw pixel coordinates) when the point is on no page.
struct PagePosition
{
    CPoint point;
    int page = -1;
};

// The worksheet as the teacher sees it: one MScreenPage per laid-out page,
// stacked at a zoom on a grey gradient inside the main window's scroll area.
// Here questions are selected (click, Ctrl, Shift, whole pages, whole sets),
// dragged within their set, and the heading and a set's directions are
// edited by double-click.
//
// The view keeps no worksheet data of its own: the document lays the pages
// out and places every question, directions block and the heading; the view
// maps pixels to those placements, keeps the selection and re-renders the
// pages concerned. The selection holds questions of the document only:
// after every document change it drops those that left.
//
// Only pages near the viewport hold a rendered pixmap: the pages on screen
// and the next one on either side are rendered, a pixmap is kept up to two
// pages away, and farther pages give theirs up (a few given up are kept
// for the next pages to draw into). A document change renders again only
// the held pages whose content changed. What the document draws apart from
// its content (the preferences) asks for redrawAllPages.
class MScreenAssignment : public QWidget
{
    Q_OBJECT

public:
    // Bound to the context's document unless given another.
    explicit MScreenAssignment(QWidget* parent = nullptr, MDocument* document = nullptr);
    ~MScreenAssignment() override;

    void setMainWindow(MainWindow* window) { m_mainWindow = window; }
    MDocument* document() const { return m_document; }
    int zoom() const { return m_zoom; }
    QList<MQuestion*> selectedQuestions() const { return m_selection; }
    int pageCount() const;
    // Page widget n (from 1), or null.
    MScreenPage* pageWidget(int n) const;

    // A point of this widget to a page position, and a layout point on page
    // n back to this widget's pixels (unchanged without page n).
    PagePosition pagePositionAt(const QPoint& point) const;
    QPoint layoutToView(const CPoint& point, int page) const;

    void redrawPage(int n);
    bool isDragging() const { return m_dragging; }

    // Whether page n is to hold a pixmap now: the view is shown and the page
    // is on screen or next to a page that is.
    bool wantsPixmap(int n) const;
    // Settles which pages hold pixmaps once the event loop runs, after the
    // view or a page moved or changed size.
    void schedulePixmapUpdate();
    // A pixmap of that size that a page gave up, or a null one.
    QPixmap sparePixmap(const QSize& size);
    // How many times the document reported a change.
    int documentChanges() const { return m_documentChanges; }

    // --- question actions (MScreenAssignmentActions.cpp) ---
    enum QuestionAction
    {
        kChangeOptions,
        kRegenerate,
        kDelete,
        kToFreeResponse,
        kToMultipleChoice,
        kScrambleChoices,
        kIncreaseSpace,
        kDecreaseSpace,
        kPresentationMode,
        kExport,
        kEdit,
        kQuestionActionCount
    };
    QAction* questionAction(QuestionAction a) const { return m_questionActions[a]; }
    // The context menu filled and enabled for the present selection.
    QMenu* prepareQuestionContextMenu();
    // The one selected question when the edit action applies to it.
    MQuestion* editableQuestion() const;
    // The question drawn alone at 400 %, cropped to its ink with a margin
    // of 10 pixels, on a transparent background; its placement is kept.
    static QImage questionImage(MQuestion* question);

signals:
    // The zoom changed: every page takes its new size.
    void changed();

public slots:
    // Ignored outside 1 to 1000 and when equal to the present zoom.
    void setZoom(int zoom);
    void docChanged();
    void redrawAllPages();
    void clearAllOutlineRects();
    void clearAllDragDropIndicatorRects();
    void ensureVisible(const QRect& rect);
    void ensureVisible(MQuestion* question);
    void ensureVisible(MGenerator* set);

    void selectQuestionAdditional(MQuestion* question);
    void deselectQuestion(MQuestion* question);
    void toggleSelection(MQuestion* question);
    void selectQuestionExclusive(MQuestion* question);
    void selectQuestionsExclusive(const QList<MQuestion*>& questions, MQuestion* current = nullptr);
    void selectSetAdditional(MGenerator* set);
    void selectSetExclusive(MGenerator* set);
    void selectFromLastToGivenExclusive(MQuestion* question);
    void selectFromLastToGivenAdditional(MQuestion* question);
    void selectPageAdditional(int page);
    void selectPageExclusive(int page);
    void clearSelectedQuestions();
    // The presentation view at the first selected question
    // (MScreenAssignmentPresentation.cpp).
    void onActionQuestionPresentationMode();

    void onActionQuestionChangeOptions();
    void onActionQuestionRegen();
    void onActionQuestionDelete();
    void onActionQuestionToFreeResponse();
    void onActionQuestionToMultipleChoice();
    void onActionQuestionScrambleChoices();
    void onActionQuestionIncreaseSpace();
    void onActionQuestionDecreaseSpace();
    void onActionQuestionExport();
    // One question of a custom set: its set's editor; one of another set
    // that can be written as markup: rewritten through the custom editor,
    // stamped and marked as a change.
    void onActionQuestionEdit();

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Pages from first to last (none when last < first).
    struct PageRange
    {
        int first = 1;
        int last = 0;
        bool contains(int n) const { return n >= first && n <= last; }
        PageRange widened(int pages) const { return last < first ? *this : PageRange{first - pages, last + pages}; }
    };
    // The laid-out pages that the viewport shows; none while the view is
    // hidden.
    PageRange pagesOnScreen() const;
    // Renders the pages near the viewport that hold no pixmap, and takes the
    // pixmaps of the pages far from it.
    void updatePagePixmaps();
    void releasePixmap(MScreenPage* page);
    // Pages that `stale` picks are rendered again near the viewport and give
    // their pixmap up further away.
    void refreshPages(const std::function<bool(const MScreenPage*)>& stale);
    void buildQuestionContextMenu();
    // The selection's questions with their sets, the selection emptied
    // first, while every question still exists to be redrawn.
    QList<MQuestion*> takeSelection();
    void setSelectionFormat(int format);
    void changeSelectionSpace(int delta);
    void updatePageWidgets();
    void pruneSelection();
    // The questions numbered from the anchor's number to the question's.
    QList<MQuestion*> rangeFromAnchorTo(const MQuestion* question) const;
    void leftButtonPressed(QMouseEvent* event);
    void rightButtonPressed(QMouseEvent* event);
    // The set list follows the question's set.
    void followInSetList(MQuestion* question);
    void redrawPages(const QList<MQuestion*>& questions);
    void redrawPageSet(const QList<int>& pages);
    void setDragCursor(Qt::CursorShape shape);
    void restoreDragCursor();

    MainWindow* m_mainWindow = nullptr;
    QVBoxLayout* m_pagesLayout = nullptr;
    MDocument* m_document = nullptr;
    QList<MQuestion*> m_selection;
    int m_zoom = 100;
    bool m_dragging = false;
    MQuestion* m_dragged = nullptr;
    // Whether a drag put an override cursor on the application's stack.
    bool m_cursorPushed = false;
    QAction* m_questionActions[kQuestionActionCount] = {};
    QMenu* m_questionMenu = nullptr;
    QTimer m_pixmapTimer;
    QList<QPixmap> m_sparePixmaps;
    int m_documentChanges = 0;
};

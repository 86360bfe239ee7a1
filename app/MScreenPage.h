#pragma once

#include "object/CGeometry.h"

#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class CArchive;
class MDocument;
class MScreenAssignment;

// One page of the worksheet inside the page view. The page is rendered into
// a pixmap at the view's zoom and the screen's pixel ratio (paper and
// shadow, the highlight of the selected questions, punch-hole marks, the
// hover outline, the drop indicator of a drag, then the page's content), and
// painting copies that pixmap. The widget also maps between its pixels and
// layout units (1/1440 inch, y up, the paper's top-left corner at (0, 0))
// for the view's hit tests. Mouse events go on to the view.
//
// A page costs memory only while it is near the viewport: it holds no
// pixmap until it is first painted (or the view renders it ahead of the
// scrolling), and the view takes the pixmap back when the page is far from
// the viewport. A held pixmap always shows the page as it is: whatever
// changes it is rendered again at once, or the pixmap is dropped.
class MScreenPage : public QWidget
{
    Q_OBJECT

public:
    // Pixels between the widget's edge and the paper, for the shadow.
    static constexpr int kMargin = 12;

    MScreenPage(int pageNumber, MDocument* document, MScreenAssignment* view);
    ~MScreenPage() override;

    int pageNumber() const { return m_pageNumber; }
    QSize sizeHint() const override;

    // Widget pixels to layout units and back, at the view's zoom.
    CPoint pixelToLayout(const QPoint& pixel);
    QPoint layoutToPixel(const CPoint& layout);

    // The rendered page, in device pixels; null while the page holds none.
    const QPixmap& pixmap() const { return m_pixmap; }
    bool hasPixmap() const { return !m_pixmap.isNull(); }
    // Gives the pixmap up (the page holds none afterwards).
    QPixmap takePixmap();
    // Whether the document drawn on the page, or what the page adds to it,
    // differs from what its pixmap shows. A page without a pixmap shows
    // nothing stale.
    bool contentChanged() const;
    // The screen's ratio as it is (1.25 on a screen at 125 %): a page
    // rendered at a rounded ratio is scaled when painted, and looks soft.
    qreal devicePixelRatioUsed() const { return m_devicePixelRatio; }
    const QRect& outlineRect() const { return m_outline; }
    const QRect& dragDropIndicatorRect() const { return m_indicator; }
    // For tests on other screens: the ratio the page renders at.
    void setDevicePixelRatioForRendering(qreal ratio);
    // How many times the page was rendered since it was made.
    int renderCount() const { return m_renderCount; }

public slots:
    // Renders the page now, into the pixmap it holds or a new one.
    void renderPage();
    void setOutlineRect(const QRect& rect);
    void clearOutlineRect(bool redraw = true);
    void setDragDropIndicator(const QRect& rect, int targetNumber, int draggedNumber);
    void clearDragDropIndicatorRect(bool redraw = true);
    void pixelSizeChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int zoom() const;
    // The size the pixmap has at the present zoom and ratio.
    QSize wantedPixmapSize() const;
    // What the page's rendering follows from: the document's content on the
    // page (the questions placed on it with their records, the directions
    // that start there, the heading on page 1), the selection, the hover and
    // drag marks, the punch holes, the zoom and the ratio.
    QByteArray contentKey() const;
    void writeDocumentKey(CArchive& ar) const;
    // Renders again when the page holds a pixmap, and repaints.
    void refresh();
    // The shadow's width in device pixels.
    int shadowPixels() const;
    // The measuring painter at the view's zoom (and the given extra factor).
    QPainter* measuringPainter(double factor = 1.0) const;
    // Everything of the page, in the pixmap's device pixels.
    void drawPage(QPainter& painter);
    void drawPaper(QPainter& painter);
    void drawSelection(QPainter& painter);
    void drawPunchHoles(QPainter& painter);
    void drawOutline(QPainter& painter);
    void drawDropIndicator(QPainter& painter);

    int m_pageNumber;
    MDocument* m_document;
    MScreenAssignment* m_view;
    QRect m_outline;
    QRect m_indicator;
    qreal m_devicePixelRatio = 1;
    int m_draggedNumber = 0;
    int m_targetNumber = 0;
    int m_renderCount = 0;
    QPixmap m_pixmap;
    // The content key of what the pixmap shows.
    QByteArray m_renderedKey;
    // Kept open for the page's lifetime: conversions allocate nothing.
    QPixmap m_measuringPixmap;
    mutable QPainter m_measuringPainter;
};

#pragma once

#include "Common/containers/MMathList.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "object/CGeometry.h"

#include <QWidget>

class MGeometryElement;
class MPrintable;

// Shows one printable object (a number, a term, a math list, a figure
// element, or an object owned elsewhere) centred at a zoom, with optional
// bounding boxes and grid. The mouse may drag it, the wheel zoom it and the
// right button toggle its boxes, where enabled; copyToClipboard puts it on
// the clipboard as an image.
class MPrintableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MPrintableWidget(QWidget* parent = nullptr);
    // Releases a mouse grab and deletes the owned element.
    ~MPrintableWidget() override;

    // Copies into the widget's own object of that kind and shows it.
    void setNumber(const MNumber& number);
    void setTerm(const MTerm& term);
    void setMathList(const MMathList& list);
    // Takes the element over (not null) and shows it.
    void setGeometryElement(MGeometryElement* element);
    // Shows an object the caller keeps alive (not null).
    void setObject(MPrintable* object);
    const MPrintable* object() const { return m_object; }

    void setZoom(int percent = 100);
    int zoom() const { return m_zoom; }
    // The space around the drawing in the size hint (pixels, 50 unless set).
    void setPadding(int pixels);
    int padding() const { return m_padding; }
    void setDrawBoundingBox(bool on = true);
    void setDrawGrid(bool on = true);
    bool drawsBoundingBox() const { return m_drawBoundingBox; }
    bool drawsGrid() const { return m_drawGrid; }
    void enableUserDrag(bool on = true) { m_userDrag = on; }
    void enableUserZoom(bool on = true) { m_userZoom = on; }
    void enableUserBoundingBox(bool on = true) { m_userBoundingBox = on; }
    bool isUserDragEnabled() const { return m_userDrag; }
    bool isUserDragZoom() const { return m_userZoom; }
    bool isUserBoundingBox() const { return m_userBoundingBox; }
    // The user's drag, relative to the centred position (layout units).
    CPoint offset() const { return m_offset; }
    QSize measuredSize() const { return m_measured; }

    void copyToClipboard();
    // The measured size plus the padding on every side.
    QSize sizeHint() const override;

    // Sets the painter up at the zoom, centres the object on the device
    // (plus the user's offset when asked), draws the debug overlays and the
    // object; the object's size in pixels.
    QSize renderObject(QPainter* painter, bool applyOffset) const;

signals:
    void sizeChanged(QSize size);
    void zoomChanged(int percent);
    void drawBoundingBoxChanged(bool on);
    void drawGridChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void remeasure();
    void showObject(MPrintable* object);
    void dragTo(const QPoint& point);

    MPrintable* m_object;
    MNumber m_number;
    MTerm m_term;
    MMathList m_list;
    MGeometryElement* m_element = nullptr;
    int m_logicalDpi = 96;
    bool m_userDrag = false;
    bool m_userZoom = false;
    bool m_userBoundingBox = false;
    QSize m_measured{50, 50};
    int m_padding = 50;
    CPoint m_offset;
    int m_zoom = 100;
    bool m_drawBoundingBox = false;
    bool m_drawGrid = false;
    QPoint m_pressPoint;
    CPoint m_offsetAtPress;
    bool m_dragging = false;
};

// One math list with alignment, padding, zoom and a background colour.
// Alignment bits: 1 left, 2 right, 4 centred horizontally, 8 top, 0x20
// bottom, 0x40 centred vertically (later bits win); default left and top.
class MMathListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MMathListWidget(QWidget* parent = nullptr);
    ~MMathListWidget() override;

    void setList(const MMathList& list);
    void setAlignment(int alignment);
    void setZoom(int percent);
    void setPadding(int pixels);
    void setBackgroundColor(QRgb colour);
    const MMathList& list() const { return m_list; }
    int alignment() const { return m_alignment; }
    int zoom() const { return m_zoom; }
    int padding() const { return m_padding; }
    QRgb backgroundColor() const { return m_background; }

    // The list's size at the zoom plus the padding on every side.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb m_background = 0xFFFFFFFF;
    int m_padding = 4;
    int m_alignment = 9;
    int m_zoom = 100;
    MMathList m_list;
};

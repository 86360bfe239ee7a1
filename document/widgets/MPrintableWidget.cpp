/*
 * Displays printable objects in two widgets. MPrintableWidget points m_object at one of its own
 * copies (a number, term or math list), at an element it owns, or at an outside object. Each
 * change of object or zoom runs remeasure, which renders on a scratch pixmap to find the pixel
 * size behind the size hint. paintEvent then renders the same way onto the widget. Dragging moves
 * a layout-unit offset, and the wheel steps the zoom. MMathListWidget measures its list itself and
 * places it by alignment bits within the padded viewport.
 */
#include "document/widgets/MPrintableWidget.h"

#include "graphics/elements/MGeometryElement.h"
#include "util/core/DebugDrawing.h"
#include "util/core/DeviceMapping.h"
#include "util/core/TwipsPainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWheelEvent>

#include <cstdlib>

// --- printable ---

MPrintableWidget::MPrintableWidget(QWidget* parent) : QWidget(parent), m_object(&m_list)
{
    // m_object starts at the widget's own default math list, so renderObject always has an object,
    // and measuring here sets the first size.
    remeasure();
}

MPrintableWidget::~MPrintableWidget()
{
    // The grab taken in mousePressEvent is released before the widget goes.
    if (m_dragging)
        releaseMouse();
    delete m_element;
}

void MPrintableWidget::showObject(MPrintable* object)
{
    m_object = object;
    remeasure();
    update();
}

void MPrintableWidget::setNumber(const MNumber& number)
{
    m_number = number;
    showObject(&m_number);
}

void MPrintableWidget::setTerm(const MTerm& term)
{
    m_term = term;
    showObject(&m_term);
}

void MPrintableWidget::setMathList(const MMathList& list)
{
    m_list = list;
    showObject(&m_list);
}

void MPrintableWidget::setGeometryElement(MGeometryElement* element)
{
    if (!element)
        return;
    // Only one element is owned at a time: the previous one is deleted unless the same pointer is
    // passed again.
    if (element != m_element)
        delete m_element;
    m_element = element;
    showObject(m_element);
}

void MPrintableWidget::setObject(MPrintable* object)
{
    if (object)
        showObject(object);
}

void MPrintableWidget::setZoom(int percent)
{
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    remeasure();
    update();
    emit zoomChanged(m_zoom);
}

void MPrintableWidget::setDrawBoundingBox(bool on)
{
    if (on == m_drawBoundingBox)
        return;
    m_drawBoundingBox = on;
    update();
    emit drawBoundingBoxChanged(on);
}

void MPrintableWidget::setDrawGrid(bool on)
{
    if (on == m_drawGrid)
        return;
    m_drawGrid = on;
    update();
    emit drawGridChanged(on);
}

void MPrintableWidget::copyToClipboard()
{
    copyScaledImageToClipboard(m_object->toImage(m_zoom, 0.05), m_zoom / 100.0);
}

QSize MPrintableWidget::sizeHint() const
{
    return m_measured + QSize(2 * m_padding, 2 * m_padding);
}

QSize MPrintableWidget::renderObject(QPainter* painter, bool applyOffset) const
{
    setupTwipsPainter(painter, 0, m_zoom / 100.0);
    CPoint origin(0, 0);
    // The first draw, with true, gives the extent used for centring; the second, below, paints at
    // the centred origin.
    const MExtent extent = m_object->draw(painter, origin, true);
    CSize pixels(extent.width(), extent.height());
    logicalToDeviceSize(painter, pixels);
    const QPaintDevice* device = painter->device();
    CSize available(device->width(), device->height());
    deviceToLogicalSize(painter, available);
    const int ascent = extent.height() - extent.descent();
    // The object is centred horizontally. Its ascent is taken off the vertical position because
    // drawing starts at the baseline, in a layout whose y grows upward.
    origin =
        CPoint((available.cx - extent.width()) / 2, (extent.height() - available.cy) / 2 - ascent);
    if (applyOffset) {
        origin.x += m_offset.x;
        origin.y += m_offset.y;
    }
    if (m_drawBoundingBox)
        drawExtentBox(painter, origin, extent, 0xff9696ffu);
    if (m_drawGrid)
        drawDebugGrid(painter);
    m_object->draw(painter, origin, false);
    return QSize(std::abs(pixels.cx), std::abs(pixels.cy));
}

void MPrintableWidget::setPadding(int pixels)
{
    if (pixels == m_padding)
        return;
    m_padding = pixels;
    updateGeometry();
}

void MPrintableWidget::remeasure()
{
    // The pixmap only gives the painter a device; its 5 x 5 pixels are drawn on and thrown away.
    QPixmap scratch(5, 5);
    QPainter painter(&scratch);
    const QSize size = renderObject(&painter, true);
    // Geometry updates and sizeChanged follow only real changes in size.
    if (size == m_measured)
        return;
    m_measured = size;
    updateGeometry();
    emit sizeChanged(size);
}

void MPrintableWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The DPI is kept so that dragTo can turn mouse pixels into layout units.
    m_logicalDpi = painter.device()->logicalDpiX();
    painter.fillRect(painter.viewport(), Qt::white);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::StyledPanel;
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
    renderObject(&painter, true);
}

void MPrintableWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && m_userBoundingBox) {
        setDrawBoundingBox(!m_drawBoundingBox);
        return;
    }
    if (event->button() == Qt::LeftButton && m_userDrag) {
        m_dragging = true;
        // Grabbing the mouse keeps move and release events coming after the pointer leaves the
        // widget. The offset at press is the base that every later move adds to.
        grabMouse();
        m_pressPoint = event->pos();
        m_offsetAtPress = m_offset;
        return;
    }
    // Unused presses are ignored, so they pass on to the parent.
    event->ignore();
}

void MPrintableWidget::dragTo(const QPoint& point)
{
    // There are 1440 layout units per inch, so at 96 DPI and 100 percent one pixel is 15 units,
    // and a 10-pixel drag to the right adds 150. Screen y grows downward, so it is subtracted.
    // Each move is measured from the press point, so rounding does not build up.
    const double perPixel = 1440.0 / (m_logicalDpi * m_zoom / 100.0);
    m_offset.x = m_offsetAtPress.x + int((point.x() - m_pressPoint.x()) * perPixel);
    m_offset.y = m_offsetAtPress.y - int((point.y() - m_pressPoint.y()) * perPixel);
    update();
}

void MPrintableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    dragTo(event->pos());
}

void MPrintableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_dragging = false;
    releaseMouse();
    // The release position becomes the final offset.
    dragTo(event->pos());
}

void MPrintableWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_userZoom) {
        event->ignore();
        return;
    }
    // A standard notch is 120, and smaller deltas truncate to 0 notches. Example: at 100 percent,
    // two notches up with Ctrl give 300. The result is held between 25 and 1000.
    const int notches = event->angleDelta().y() / 120;
    const int step = event->modifiers() & Qt::ControlModifier ? 100 : 25;
    m_zoom = qBound(25, m_zoom + notches * step, 1000);
    remeasure();
    update();
    emit zoomChanged(m_zoom);
}

// --- math list ---

MMathListWidget::MMathListWidget(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

MMathListWidget::~MMathListWidget() = default;

void MMathListWidget::setList(const MMathList& list)
{
    m_list = list;
    update();
    updateGeometry();
}

void MMathListWidget::setAlignment(int alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void MMathListWidget::setZoom(int percent)
{
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    update();
    updateGeometry();
}

void MMathListWidget::setPadding(int pixels)
{
    if (pixels == m_padding)
        return;
    m_padding = pixels;
    update();
    updateGeometry();
}

void MMathListWidget::setBackgroundColor(QRgb colour)
{
    if (colour == m_background)
        return;
    m_background = colour;
    update();
}

QSize MMathListWidget::sizeHint() const
{
    QPixmap scratch(5, 5);
    QPainter painter(&scratch);
    setupTwipsPainter(&painter, 0, m_zoom / 100.0);
    // A copy of the list is measured, leaving m_list untouched.
    const MMathList copy(m_list);
    const MExtent extent = copy.measure(&painter);
    CSize size(extent.width(), extent.height());
    logicalToDeviceSize(&painter, size);
    return QSize(size.cx + 2 * m_padding, size.cy + 2 * m_padding);
}

void MMathListWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The alpha is forced to opaque whatever the stored colour holds.
    painter.fillRect(painter.viewport(), QColor::fromRgb(m_background | 0xFF000000u));
    setupTwipsPainter(&painter, 0, m_zoom / 100.0);
    const MExtent extent = m_list.measure(&painter);
    CPoint pad(m_padding, m_padding);
    deviceToLogicalPoint(&painter, pad);
    // The viewport as a layout rectangle from (0, 0) to (right, bottom),
    // bottom negative.
    CPoint corner(width(), height());
    deviceToLogicalPoint(&painter, corner);
    const int right = corner.x;
    const int bottom = corner.y;
    const int padX = pad.x;
    const int padY = -pad.y;
    int x = 0;
    // The bits are tested in order, so later ones win: alignment 5 (left and centred) ends
    // centred. The default 9, left and top, gives x = padX and y = pad.y.
    if (m_alignment & 1)
        x = padX;
    if (m_alignment & 2)
        x = right - padX - extent.width();
    if (m_alignment & 4)
        x = (right - extent.width()) / 2;
    int y = 0;
    if (m_alignment & 8)
        y = -padY;
    if (m_alignment & 0x20)
        y = extent.height() + bottom + padY;
    if (m_alignment & 0x40)
        y = (bottom + extent.height()) / 2;
    const int ascent = extent.height() - extent.descent();
    // Drawing starts at the baseline, so the ascent is taken off the top position.
    CPoint baseline(x, y - ascent);
    m_list.draw(&painter, baseline, false);
}

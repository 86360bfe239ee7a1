/*
 * Paints a grey backdrop holding a white page strip with a soft shadow, and draws the given
 * heading in that strip at twips scale. sizeHint sizes the strip to the document's page width by
 * 2.5 inches, and paintEvent centres it 24 pixels below the top.
 */
#include "document/widgets/MHeadingWidget.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "util/core/DeviceMapping.h"
#include "util/core/TwipsPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {

// The strip's height in layout units: 2.5 inches.
constexpr int kStripHeight = 3600;

} // namespace

MHeadingWidget::MHeadingWidget(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
}

MHeadingWidget::~MHeadingWidget() = default;

void MHeadingWidget::setHeading(MHeading* heading)
{
    if (heading == m_heading)
        return;
    m_heading = heading;
    update();
}

QSize MHeadingWidget::sizeHint() const
{
    QPixmap scratch(5, 5);
    QPainter painter(&scratch);
    setupTwipsPainter(&painter, 0, 1.0);
    CSize size(appContext().document().pageSizeTwips().cx, kStripHeight);
    logicalToDeviceSize(&painter, size);
    // The 48 is 24 pixels of margin on each side; the height is the strip's alone.
    return QSize(size.cx + 48, size.cy);
}

void MHeadingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    const int w = area.width();
    QLinearGradient grey(area.left() + w / 10, area.top(), area.right() - w / 10, area.top());
    grey.setColorAt(0, QColor(200, 200, 200));
    grey.setColorAt(1, QColor(160, 160, 160));
    painter.fillRect(area, grey);

    const QSize hint = sizeHint();
    const int left = (w - hint.width()) / 2 + 24;
    // QRect's corners are inclusive, so the strip is hint.width() - 48 wide and hint.height()
    // tall.
    QRect strip(QPoint(left, 24), QPoint(left + hint.width() - 49, hint.height() + 23));
    painter.fillRect(strip, Qt::white);
    QRect ring = strip;
    for (int i = 0; i < 12; ++i) {
        ring.adjust(-1, -1, 1, 1);
        QColor shade(100, 100, 100);
        // Alpha falls as the rings spread (150 at i = 0, 37 at i = 6, 1 at i = 11), while the
        // corner radius grows from 0 to about 18.
        shade.setAlpha((i - 12) * (i - 12) * 150 / 144);
        painter.setPen(shade);
        painter.setBrush(Qt::NoBrush);
        const qreal radius = i * 20.0 / 12;
        painter.drawRoundedRect(ring, radius, radius);
    }
    if (!m_heading)
        return;
    setupTwipsPainter(&painter, 0, 1.0);
    CPoint corner(left, 24);
    // Converts the strip's pixel corner to layout units under the twips mapping, so the heading
    // draws from the strip's top-left.
    deviceToLogicalPoint(&painter, corner);
    painter.translate(corner.x, corner.y);
    CPoint position(0, 0);
    m_heading->draw(&painter, position, false);
}

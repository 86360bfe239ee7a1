/*
 * Answers one metric, the small-icon size, with a size fixed at construction, and keeps one
 * program-wide instance in a guarded static slot that reads back null once that instance is
 * destroyed.
 */
#include "document/widgets/MBiggerIconProxyStyle.h"

#include <QPointer>

namespace {

QPointer<MBiggerIconProxyStyle>& programStyleSlot()
{
    static QPointer<MBiggerIconProxyStyle> style;
    return style;
}

} // namespace

MBiggerIconProxyStyle::MBiggerIconProxyStyle(int size) : m_size(size) {}

int MBiggerIconProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                       const QWidget* widget) const
{
    // Only PM_SmallIconSize is replaced; every other metric comes from the proxied style.
    if (metric == QStyle::PM_SmallIconSize)
        return m_size;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

MBiggerIconProxyStyle* MBiggerIconProxyStyle::programStyle()
{
    return programStyleSlot().data();
}

void MBiggerIconProxyStyle::setProgramStyle(MBiggerIconProxyStyle* style)
{
    programStyleSlot() = style;
}

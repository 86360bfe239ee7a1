#pragma once

#include <QProxyStyle>

// Menus draw their icons at the style's small-icon size, too small for
// rendered math; this style answers that one metric with its own size.
class MBiggerIconProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit MBiggerIconProxyStyle(int size);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // The one instance the program makes at start-up (size 32), for the menus
    // that show rendered math; null while none is set.
    static MBiggerIconProxyStyle* programStyle();
    static void setProgramStyle(MBiggerIconProxyStyle* style);

private:
    int m_size;
};

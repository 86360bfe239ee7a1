#include "document/widgets/MFixedSizeDialog.h"

#include <QLayout>

MFixedSizeDialog::MFixedSizeDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) |
                   Qt::MSWindowsFixedSizeDialogHint);
}

MFixedSizeDialog::~MFixedSizeDialog() = default;

void MFixedSizeDialog::setMacFixedSize()
{
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MFixedSizeDialog::growToLayoutHeight()
{
    if (!layout() || !layout()->hasHeightForWidth())
        return;
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

QSize scaleSize(const QSize& size, double factor)
{
    return size * factor;
}

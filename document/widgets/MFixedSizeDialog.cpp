#include "document/widgets/MFixedSizeDialog.h"

#include <QLayout>
#include <QWidget>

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
    fitWindowToLayout(this, layout(), width());
}

void fitWindowToLayout(QWidget* window, QLayout* box, int leastWidth)
{
    if (!window || !box)
        return;
    box->activate();
    const QSize least = box->totalMinimumSize();
    leastWidth = qMax(leastWidth, least.width());
    auto heightAt = [box, &least](int width) {
        return qMax(least.height(), box->hasHeightForWidth() ? box->totalHeightForWidth(width) : 0);
    };
    window->setMinimumSize(leastWidth, heightAt(leastWidth));
    const int width = qMax(window->width(), leastWidth);
    window->resize(width, qMax(window->height(), heightAt(width)));
}

QSize scaleSize(const QSize& size, double factor)
{
    return size * factor;
}

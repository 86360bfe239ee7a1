#include "document/widgets/MFixedSizeDialog.h"

#include <QLayout>
#include <QMargins>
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
    const QWidget* owner = box->parentWidget();
    const QMargins around = owner ? owner->contentsMargins() : QMargins();
    // The least height at the width: the wrapped text at its height for the
    // width and everything else at its least height (the size hints would
    // add room a window that fits does not need).
    auto heightAt = [box, &least, &around](int width) {
        if (!box->hasHeightForWidth())
            return least.height();
        const int inside = width - around.left() - around.right();
        return qMax(least.height(),
                    box->minimumHeightForWidth(inside) + around.top() + around.bottom());
    };
    window->setMinimumSize(leastWidth, heightAt(leastWidth));
    const int width = qMax(window->width(), leastWidth);
    window->resize(width, qMax(window->height(), heightAt(width)));
}

QSize scaleSize(const QSize& size, double factor)
{
    return size * factor;
}

/*
 * Builds one command row and keeps it in step with its MUserGraphElement. User edits flow from the
 * text field, the colour swatch and the thickness combo into the element through slots that then
 * emit changedByUser. Program changes go through setElement, setColor or updateControls, which
 * copy values between element and controls without that signal. The warning dot, the thickness
 * pictures and the width factors are shared by every row.
 */
#include "custom/MUserGraphElementWidget.h"

#include "custom/MColorPickerWidget.h"
#include "custom/MPixmapComboBox.h"
#include "document/widgets/MDataExchange.h"
#include "util/core/NumericHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

int colourCode(const QColor& c)
{
    // Packs a colour as 0x00BBGGRR, the inverse of colourOf: red 0x56, green 0x34 and blue 0x12
    // give 0x123456.
    return (c.blue() << 16) | (c.green() << 8) | c.red();
}

QColor colourOf(int code)
{
    return QColor(code & 0xFF, (code >> 8) & 0xFF, (code >> 16) & 0xFF);
}

int thicknessIndex(double factor)
{
    // Matches the factor against kWidthFactors: 1.5 gives index 2, and an unmatched factor such as
    // 0.8 falls back to index 1, the 1.0 item.
    for (int i = 0; i < 3; ++i) {
        if (nearlyEqual(factor, MUserGraphElementWidget::kWidthFactors[i], 4))
            return i;
    }
    return 1;
}

} // namespace

QPixmap MUserGraphElementWidget::warningPicture()
{
    // Kept as images: a pixmap must not outlive the application object.
    static const QImage picture = [] {
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 140, 0));
        painter.drawEllipse(QRectF(0.5, 0.5, 7, 7));
        painter.end();
        return image;
    }();
    return QPixmap::fromImage(picture);
}

QPixmap MUserGraphElementWidget::thicknessPicture(int index)
{
    // Each bar spans x from 1 to 48 of a 50 by 10 image, with opaque pixels, and is one, two or
    // three pixel rows thick for index 0, 1 or 2.
    static const QImage pictures[3] = {
        [] {
            QImage image(50, 10, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            for (int x = 1; x <= 48; ++x)
                image.setPixel(x, 4, qRgb(0, 0, 255));
            return image;
        }(),
        [] {
            QImage image(50, 10, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            for (int y = 4; y <= 5; ++y)
                for (int x = 1; x <= 48; ++x)
                    image.setPixel(x, y, qRgb(0, 0, 255));
            return image;
        }(),
        [] {
            QImage image(50, 10, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            for (int y = 4; y <= 6; ++y)
                for (int x = 1; x <= 48; ++x)
                    image.setPixel(x, y, qRgb(0, 0, 255));
            return image;
        }(),
    };
    // An index outside 0 to 2 gets the middle bar.
    return QPixmap::fromImage(pictures[index >= 0 && index < 3 ? index : 1]);
}

MUserGraphElementWidget::MUserGraphElementWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MUserGraphElementWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(519, 20);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);

    m_warningLabel = new QLabel(this);
    m_warningLabel->setObjectName(QStringLiteral("warningLabel"));
    m_warningLabel->setMinimumSize(8, 0);
    m_warningLabel->setAlignment(Qt::AlignCenter);
    m_warningLabel->setPixmap(warningPicture());
    row->addWidget(m_warningLabel);

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("text"));
    row->addWidget(m_text);
    setFocusProxy(m_text);

    m_color = new MColorPickerWidget(this);
    m_color->setObjectName(QStringLiteral("color"));
    // The swatch is a square as tall as the text field's preferred height.
    const int side = m_text->sizeHint().height();
    m_color->setFixedSize(side, side);
    row->addWidget(m_color);

    m_thicknessCombo = new MPixmapComboBox(this);
    m_thicknessCombo->setObjectName(QStringLiteral("thicknessCombo"));
    m_thicknessCombo->setMinimumWidth(60);
    m_thicknessCombo->setToolTip(tr("The thickness of the curve"));
    auto* delegate = new MPixmapItemDelegate(m_thicknessCombo);
    delegate->setMargins(0, 4);
    m_thicknessCombo->setItemDelegate(delegate);
    {
        // Adding the first item makes it current; with signals blocked, that change reaches no
        // slot, and the earlier blocked state is restored afterwards.
        const bool wasBlocked = m_thicknessCombo->blockSignals(true);
        for (int i = 0; i < 3; ++i)
            m_thicknessCombo->addItem(QString(), QVariant::fromValue(thicknessPicture(i)));
        m_thicknessCombo->blockSignals(wasBlocked);
    }
    row->addWidget(m_thicknessCombo);

    connect(m_color, &MColorPickerWidget::changedByUser, this,
            &MUserGraphElementWidget::colorChanged);
    connect(m_thicknessCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MUserGraphElementWidget::on_thicknessCombo_currentIndexChanged);
    connect(m_text, &QLineEdit::textChanged, this, &MUserGraphElementWidget::on_text_textChanged);
    // Fills the controls from the default element, and this clears the warning dot set above
    // unless the element already holds an error.
    updateControls();
}

void MUserGraphElementWidget::setElement(const MUserGraphElement& element)
{
    m_element.assign(element);
    updateControls();
}

void MUserGraphElementWidget::setColor(const QColor& color)
{
    m_element.setColour(colourCode(color));
    m_color->setColor(color);
}

void MUserGraphElementWidget::updateControls()
{
    // Colour, thickness, text and warning are each read from the element, so calling this after a
    // draw shows the newest message.
    m_color->setColor(colourOf(m_element.colour()));
    setComboIndexQuietly(m_thicknessCombo, thicknessIndex(m_element.widthFactor()));
    // The text is set only when it differs: a preview after each keystroke
    // must leave the cursor, the selection and the undo history alone.
    const QString command = QString::fromUtf8(m_element.command().constData());
    if (m_text->text() != command) {
        // The cursor position is saved across the replacement and put back.
        const int cursor = m_text->cursorPosition();
        setLineEditTextQuietly(m_text, m_element.command());
        m_text->setCursorPosition(cursor);
    }
    const QString error = QString::fromUtf8(m_element.lastError().constData());
    m_warningLabel->setToolTip(error);
    // An empty message clears the picture, and the label then keeps only its minimum width of 8.
    m_warningLabel->setPixmap(error.isEmpty() ? QPixmap() : warningPicture());
}

void MUserGraphElementWidget::colorChanged(QColor color)
{
    // Stores the colour and then reports it, which setColor alone does not do.
    setColor(color);
    emit changedByUser();
}

void MUserGraphElementWidget::on_thicknessCombo_currentIndexChanged(int index)
{
    // Mirrors kWidthFactors: index 0 gives 0.65 and 2 gives 1.5, while 1 or anything else, such as
    // -1 for an empty combo, gives 1.0.
    m_element.setWidthFactor(index == 0 ? 0.65 : index == 2 ? 1.5 : 1.0);
    emit changedByUser();
}

void MUserGraphElementWidget::on_text_textChanged(const QString& text)
{
    // The command is stored as UTF-8, which is what updateControls decodes.
    m_element.setCommand(CString(text.toUtf8().constData()));
    emit changedByUser();
}

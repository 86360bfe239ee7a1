#pragma once

#include "graphics/plane/MUserGraphElement.h"

#include <QPixmap>
#include <QWidget>

class MColorPickerWidget;
class MPixmapComboBox;
class QLabel;
class QLineEdit;

// One row of a graph's drawing commands: an orange dot while the command
// fails to draw (its message as the tool tip), the command, its colour and
// its line thickness. The row owns its element; what the user changes is
// reported at once through changedByUser, what the program fills in is not.
class MUserGraphElementWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MUserGraphElementWidget(QWidget* parent = nullptr);

    MUserGraphElement* element() { return &m_element; }
    // Every field of the element, its message and drawn element included.
    void setElement(const MUserGraphElement& element);
    // Stores the colour (0x00BBGGRR) in the element and the swatch; reports
    // nothing.
    void setColor(const QColor& color);

    // The width factor of each thickness item, thinnest first.
    static constexpr double kWidthFactors[3] = {0.65, 1.0, 1.5};
    // The pictures of the rows, painted once: the warning dot and the three
    // thickness bars.
    static QPixmap warningPicture();
    static QPixmap thicknessPicture(int index);

signals:
    void changedByUser();

public slots:
    void updateControls();
    void colorChanged(QColor color);
    void on_thicknessCombo_currentIndexChanged(int index);
    void on_text_textChanged(const QString& text);

private:
    MUserGraphElement m_element;
    QLabel* m_warningLabel = nullptr;
    QLineEdit* m_text = nullptr;
    MColorPickerWidget* m_color = nullptr;
    MPixmapComboBox* m_thicknessCombo = nullptr;
};

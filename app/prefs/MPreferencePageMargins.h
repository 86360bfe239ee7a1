#pragma once

#include "app/prefs/MPreferencePage.h"

#include <memory>

class QComboBox;
class QDoubleSpinBox;

// "Default Page Settings": the paper, orientation and margins a new
// worksheet gets. Margins are kept in 1/1440 inch and shown in inches or
// centimetres; the unit shown is kept in "Defaults/MarginUnits" when the
// dialog closes, OK or Cancel.
class MPreferencePageMargins : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageMargins(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageMargins() override;

    struct Form
    {
        QComboBox* paperSize;
        QComboBox* pageOrientation;
        QComboBox* unitsCombo;
        QDoubleSpinBox* leftMargin;
        QDoubleSpinBox* topMargin;
        QDoubleSpinBox* rightMargin;
        QDoubleSpinBox* bottomMargin;
    };
    const Form& form() const { return *m_form; }

    void updateControls();
    // Layout units for a value typed in the unit (0 inches, 1 centimetres).
    static int layoutUnits(double value, int unit);

public slots:
    void on_leftMargin_valueChanged(double value);
    void on_topMargin_valueChanged(double value);
    void on_rightMargin_valueChanged(double value);
    void on_bottomMargin_valueChanged(double value);
    void on_unitsCombo_currentIndexChanged(const QString& text);
    void on_paperSize_currentIndexChanged(int index);
    void on_pageOrientation_currentIndexChanged(int index);
    void restoreDefaults() override;

private:
    void setupUi();
    void applyLimits();
    double factor() const;

    std::unique_ptr<Form> m_form;
};

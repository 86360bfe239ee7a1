#pragma once

#include "app/prefs/MPreferencePage.h"

class QGroupBox;
class QRadioButton;

// "Notation": how the greatest-integer function, permutations and
// combinations, and vectors are written, each choice shown as a picture.
class MPreferencePageFunctions : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageFunctions(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageFunctions() override;

    void updateControls();

    QRadioButton* floor;
    QRadioButton* bracket;
    QRadioButton* hollow;
    QRadioButton* combSubscript;
    QRadioButton* combFunction;
    QRadioButton* vectBold;
    QRadioButton* vectArrow;

public slots:
    void on_floor_clicked();
    void on_bracket_clicked();
    void on_hollow_clicked();
    void on_combSubscript_clicked();
    void on_combFunction_clicked();
    void on_vectBold_clicked();
    void on_vectArrow_clicked();
    void restoreDefaults() override;
};

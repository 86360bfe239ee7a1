#pragma once

#include "app/prefs/MPreferencePage.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QRegExpValidator;

// "Multiple Choice": how many choices a question shows, how often "None of
// these" is offered, the choice letters (a preset or the teacher's own) and
// whether scrambling always moves the answer. Own letters that do not come
// to five or ten letters refuse OK. Whether the own letters were chosen is
// kept in "Defaults/CustomLetters" when the dialog closes, OK or Cancel.
class MPreferencePageChoices : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageChoices(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageChoices() override;

    struct Form
    {
        QGridLayout* gridLayout;
        QLabel* label;
        QComboBox* numChoices;
        QLabel* label_4;
        QComboBox* noneOfThese;
        QGroupBox* groupBox;
        QRadioButton* presetLettersRadio;
        QComboBox* letterChoices;
        QRadioButton* customLettersRadio;
        QLineEdit* customLetters;
        QLabel* label_3;
        QLabel* label_2;
        QCheckBox* alwaysChangeAnswers;
    };
    const Form& form() const { return *m_form; }

    void updateControls();

public slots:
    void on_numChoices_currentIndexChanged(int index);
    void on_noneOfThese_currentIndexChanged(int index);
    void on_presetLettersRadio_clicked(bool checked);
    void on_customLettersRadio_clicked(bool checked);
    void on_letterChoices_currentIndexChanged(int index);
    void on_alwaysChangeAnswers_clicked(bool checked);
    void on_customLetters_textEdited(const QString& text);
    void restoreDefaults() override;
    bool okToAccept() override;

private:
    void setupUi();

    std::unique_ptr<Form> m_form;
    QRegExpValidator* m_validator = nullptr;
};

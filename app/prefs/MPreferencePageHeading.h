#pragma once

#include "app/prefs/MPreferencePage.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QVBoxLayout;

// "Default Heading": the titles and lines of a new worksheet's heading.
// Typing a line's label switches the line on (and clearing it off) until the
// teacher clicks that line's box; from then on the box alone decides.
class MPreferencePageHeading : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageHeading(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageHeading() override;

    struct Form
    {
        QVBoxLayout* verticalLayout;
        QLineEdit* subtitleLineEdit;
        QLineEdit* titleLineEdit;
        QCheckBox* showNameLine;
        QLineEdit* nameLineEdit;
        QCheckBox* showDateLine;
        QLineEdit* dateLineEdit;
        QCheckBox* showPeriodLine;
        QLineEdit* periodLineEdit;
        QCheckBox* showAdditionalLine;
        QLineEdit* additionalLineEdit;
        QCheckBox* showVersionNumber;
    };
    const Form& form() const { return *m_form; }

    void updateControls();

public slots:
    void on_showNameLine_clicked(bool checked);
    void on_showDateLine_clicked(bool checked);
    void on_showPeriodLine_clicked(bool checked);
    void on_showAdditionalLine_clicked(bool checked);
    void on_showVersionNumber_clicked(bool checked);
    void on_subtitleLineEdit_textEdited(const QString& text);
    void on_titleLineEdit_textEdited(const QString& text);
    void on_nameLineEdit_textEdited(const QString& text);
    void on_dateLineEdit_textEdited(const QString& text);
    void on_periodLineEdit_textEdited(const QString& text);
    void on_additionalLineEdit_textEdited(const QString& text);
    void restoreDefaults() override;

private:
    enum Line
    {
        kName,
        kDate,
        kPeriod,
        kAdditional,
        kLineCount
    };
    void setupUi();
    void labelEdited(Line line, const QString& text);
    int& lineSwitch(Line line);
    QCheckBox* lineBox(Line line) const;

    std::unique_ptr<Form> m_form;
    bool m_clicked[kLineCount] = {};
};

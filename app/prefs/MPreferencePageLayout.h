#pragma once

#include "app/prefs/MPreferencePage.h"

class QRadioButton;

// "Question Layout": spacious or tight placing of questions on the page,
// each shown as a picture of a page.
class MPreferencePageLayout : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageLayout(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageLayout() override;

    QRadioButton* spacious() const { return m_spacious; }
    QRadioButton* tight() const { return m_tight; }

public slots:
    void on_spacious_clicked();
    void on_tight_clicked();
    void restoreDefaults() override;

private:
    void updateControls();

    QRadioButton* m_spacious = nullptr;
    QRadioButton* m_tight = nullptr;
};

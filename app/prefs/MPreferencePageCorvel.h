#pragma once

#include "app/prefs/MPreferencePage.h"

class QCheckBox;

// The online service's sign-in choices: remember the last e-mail address,
// and sign out when the program closes.
class MPreferencePageCorvel : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageCorvel(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageCorvel() override;

    QCheckBox* rememberEmail() const { return m_rememberEmail; }
    QCheckBox* autoSignOut() const { return m_autoSignOut; }

public slots:
    void restoreDefaults() override;
    void on_rememberEmail_clicked(bool checked);
    void on_autoSignOut_clicked(bool checked);

private:
    void updateControls();

    QCheckBox* m_rememberEmail = nullptr;
    QCheckBox* m_autoSignOut = nullptr;
};

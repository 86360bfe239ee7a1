#pragma once

#include "app/prefs/MPreferencePage.h"

#include <functional>
#include <memory>

class MPrintableWidget;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QVBoxLayout;

// "General": page numbers, the start-up checks, how merged documents are
// placed and how bold the lines of diagrams are, with a small graph drawn at
// the chosen boldness.
class MPreferencePageGeneral : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageGeneral(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageGeneral() override;

    // The proxy dialog comes with the network code: until it is registered
    // the page does not offer the link.
    static void setProxyDialog(std::function<void(QWidget* parent)> dialog);

    struct Form
    {
        QVBoxLayout* verticalLayout;
        QCheckBox* printPageNumbers;
        QCheckBox* checkForUpdates;
        QCheckBox* showNotifications;
        QLabel* label;
        QComboBox* mergeMethodCombo;
        QFrame* line_4;
        QLabel* lineBoldnessLabel;
        QComboBox* lineBoldness;
        MPrintableWidget* diagramPreview;
        QFrame* networkLine;
        QLabel* networkSettingsLabel;
        QLabel* proxySettings;
    };
    const Form& form() const { return *m_form; }

    void updateControls();
    void updatePreview();

public slots:
    void on_printPageNumbers_clicked(bool checked);
    void on_checkForUpdates_clicked(bool checked);
    void on_showNotifications_clicked(bool checked);
    void on_mergeMethodCombo_currentIndexChanged(int index);
    void on_lineBoldness_currentIndexChanged(int index);
    void on_proxySettings_linkActivated(const QString& link);
    void restoreDefaults() override;

private:
    void setupUi();

    std::unique_ptr<Form> m_form;
};

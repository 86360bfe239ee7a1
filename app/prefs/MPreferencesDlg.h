#pragma once

#include "document/MPreferences.h"

#include <QDialog>

#include <functional>
#include <memory>

class MPreferencePage;
class QDialogButtonBox;
class QHBoxLayout;
class QListWidget;
class QStackedWidget;
class QVBoxLayout;

// "Preferences": a list of pages beside the page shown. The pages edit a
// private copy of the program's preferences; OK asks every page whether its
// input may be accepted, then the copy replaces the program's record, the
// open document is brought in line with it and the record is saved. Cancel
// drops the copy.
class MPreferencesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MPreferencesDlg(QWidget* parent = nullptr);
    ~MPreferencesDlg() override;

    // The online-service page comes with the network code. Until a maker is
    // registered the dialog has no page after "Notation"; the maker gets the
    // edited record and the dialog, and the list shows the given text.
    using PageMaker = std::function<MPreferencePage*(MPreferences* edited, QWidget* parent)>;
    static void setOnlineServicePage(const QString& listText, PageMaker maker);
    // Called after OK when "CorvelRememberEmail" or "CorvelAutoSignOut"
    // changed in truth value (the online-service client rereads them).
    static void setOnlineServiceChanged(std::function<void()> hook);

    struct Form
    {
        QVBoxLayout* verticalLayout;
        QHBoxLayout* horizontalLayout;
        QListWidget* listWidget;
        QStackedWidget* stackedWidget;
        QDialogButtonBox* buttonBox;
    };
    const Form& form() const { return *m_form; }
    MPreferences& edited() { return m_edited; }
    MPreferencePage* page(int index) const;

public slots:
    void accept() override;
    void onRestoreDefaults_clicked();
    void wasAccepted();

private:
    void setupUi();
    void retranslateUi();

    MPreferences m_edited;
    std::unique_ptr<Form> m_form;
};

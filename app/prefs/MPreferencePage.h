#pragma once

#include <QWidget>

class MPreferences;

// One page of the preferences dialog. A page edits the dialog's copy of the
// preferences in place (it does not own the copy); only OK brings the copy
// into the program.
class MPreferencePage : public QWidget
{
    Q_OBJECT

public:
    MPreferencePage(MPreferences* preferences, QWidget* parent);
    ~MPreferencePage() override;

public slots:
    // Gives the page's own preferences their default values and shows them.
    virtual void restoreDefaults();
    // Whether the page's input may be accepted; a page that refuses shows
    // its own message.
    virtual bool okToAccept();

protected:
    MPreferences* m_preferences;
};

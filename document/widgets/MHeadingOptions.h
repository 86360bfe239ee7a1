/*
 * Declares the Modify Heading dialog: the edited MHeading copy, the preview widget that draws it,
 * and an accessor for every control. The constructor ties each on_ slot to one control's change
 * signal, and the slot updates one field of that copy.
 */
#pragma once

#include "document/MHeading.h"
#include "document/widgets/MFixedSizeDialog.h"

class MDocument;
class MHeadingWidget;
class QCheckBox;
class QLineEdit;
class QSpinBox;

// "Modify Heading": edits a copy of the document's heading, with a preview
// that follows every keystroke. On OK the caller gives heading() to the
// document (MDocument::setHeading) and marks it modified.
class MHeadingOptions : public MFixedSizeDialog
{
    Q_OBJECT

public:
    // A copy of the document's heading (an empty one without a document).
    MHeadingOptions(const MDocument* document, QWidget* parent = nullptr);
    ~MHeadingOptions() override;

    // Read after exec returns; it holds the edits whether the dialog was accepted or cancelled.
    const MHeading& heading() const { return m_heading; }

    QLineEdit* title1() const { return m_title1; }
    QLineEdit* title2() const { return m_title2; }
    QLineEdit* nameLabel() const { return m_nameLabel; }
    QLineEdit* dateLabel() const { return m_dateLabel; }
    QLineEdit* periodLabel() const { return m_periodLabel; }
    QLineEdit* additionalLabel() const { return m_additionalLabel; }
    QSpinBox* version() const { return m_version; }
    QCheckBox* showName() const { return m_showName; }
    QCheckBox* showDate() const { return m_showDate; }
    QCheckBox* showPeriod() const { return m_showPeriod; }
    QCheckBox* showAdditional() const { return m_showAdditional; }
    QCheckBox* showVersion() const { return m_showVersion; }
    MHeadingWidget* preview() const { return m_preview; }

public slots:
    void on_title1_textChanged(const QString& text);
    void on_title2_textChanged(const QString& text);
    void on_nameLabel_textChanged(const QString& text);
    void on_dateLabel_textChanged(const QString& text);
    void on_periodLabel_textChanged(const QString& text);
    void on_additionalLabel_textChanged(const QString& text);
    void on_version_valueChanged(int value);
    void on_showName_toggled(bool on);
    void on_showDate_toggled(bool on);
    void on_showPeriod_toggled(bool on);
    void on_showAdditional_toggled(bool on);
    void on_showVersion_toggled(bool on);

private:
    // Copies m_heading into the controls; it runs once, before the slots are connected.
    void fill();
    void changed();

    // The copy that every slot writes and that the preview reads through its pointer.
    MHeading m_heading;
    MHeadingWidget* m_preview;
    QLineEdit* m_title1;
    QLineEdit* m_title2;
    // Checkboxes and edits pair up by row: m_showName with m_nameLabel, and so on down to
    // m_showAdditional with m_additionalLabel.
    QCheckBox* m_showName;
    QLineEdit* m_nameLabel;
    QCheckBox* m_showDate;
    QLineEdit* m_dateLabel;
    QCheckBox* m_showPeriod;
    QLineEdit* m_periodLabel;
    QCheckBox* m_showAdditional;
    QLineEdit* m_additionalLabel;
    QSpinBox* m_version;
    QCheckBox* m_showVersion;
};

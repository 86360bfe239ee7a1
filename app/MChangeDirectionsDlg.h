#pragma once

#include "object/CString.h"

#include <QDialog>

#include <memory>

class MDocument;
class MMathListWidget;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

// "Change Directions": edits the directions text of one question set, with
// the text rendered below as it prints (bold, wrapped at seven eighths of
// the document's printable width). The dialog only edits text; the caller
// applies the accepted text to the document. OK is disabled while the text
// is longer than directions may be.
class MChangeDirectionsDlg : public QDialog
{
    Q_OBJECT

public:
    // The preview wraps to the given document's printable width (the
    // context's document without one).
    explicit MChangeDirectionsDlg(QWidget* parent = nullptr, const MDocument* document = nullptr);
    ~MChangeDirectionsDlg() override;

    // The given text until the dialog is accepted, then the edited text.
    CString directions() const { return m_directions; }

    struct Form
    {
        QVBoxLayout* verticalLayout;
        QLabel* label;
        QPlainTextEdit* plainTextEdit;
        QLabel* label_2;
        MMathListWidget* preview;
        QDialogButtonBox* buttonBox;
    };
    const Form& form() const { return *m_form; }

public slots:
    // An equal text leaves the edit alone, so its cursor and undo history
    // stay.
    void setDirections(const CString& text);
    void on_plainTextEdit_textChanged();
    void on_MChangeDirectionsDlg_accepted();

private:
    void updatePreview(const CString& text);

    std::unique_ptr<Form> m_form;
    const MDocument* m_document;
    CString m_directions;
};

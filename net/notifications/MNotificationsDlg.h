#pragma once

#include "document/widgets/MFixedSizeDialog.h"

#include <QPixmap>
#include <QUrl>

#include <memory>

class MClickableLabel;
class QDialogButtonBox;
class QHBoxLayout;
class QVBoxLayout;

struct MNotificationsDlgForm
{
    QVBoxLayout* verticalLayout;
    MClickableLabel* imageLabel;
    QHBoxLayout* horizontalLayout;
    QDialogButtonBox* buttonBox;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// One notification's picture with a Close button; a click on the picture
// opens its page, and the dialog stays.
class MNotificationsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MNotificationsDlg(const QPixmap& picture, const QUrl& clickUrl, QWidget* parent = nullptr);
    ~MNotificationsDlg() override;

    MNotificationsDlgForm& form() const { return *ui; }
    QUrl clickUrl() const { return m_clickUrl; }

public slots:
    void imageLabel_clicked();

private:
    std::unique_ptr<MNotificationsDlgForm> ui;
    QUrl m_clickUrl;
};

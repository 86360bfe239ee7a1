#pragma once

#include "document/widgets/MFixedSizeDialog.h"

#include <memory>

class MScalingPixmapWidget;
class MVersion;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The widgets of the about box, made by setupUi in the order it shows them:
// the logo banner, the name and version, the notices and the OK button.
struct MAboutBoxForm
{
    QVBoxLayout* verticalLayout_3;
    MScalingPixmapWidget* banner;
    QHBoxLayout* horizontalLayout_4;
    QLabel* name;
    QLabel* label;
    QLabel* version;
    QHBoxLayout* horizontalLayout_2;
    QVBoxLayout* verticalLayout;
    QLabel* qdCopyright;
    QLabel* qtLabel;
    QLabel* digiaCopyright;
    QVBoxLayout* verticalLayout_2;
    QPushButton* pushButton;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// The program's name, version and notices over its logo, with the toolkit's
// own About box behind the link in the toolkit notice.
class MAboutBox : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MAboutBox(QWidget* parent = nullptr);
    ~MAboutBox() override;

    MAboutBoxForm& form() const { return *ui; }
    // "Version 2.52": the major part, then the minor in two digits, and the
    // later parts only when they are not zero.
    static QString versionText(const MVersion& version);

public slots:
    void on_qtLabel_linkActivated(const QString& link);

private:
    std::unique_ptr<MAboutBoxForm> ui;
};

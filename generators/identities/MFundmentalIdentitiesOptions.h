#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QGroupBox;
class QRadioButton;

// The options of "Fundamental Identities" after the multiple-choice flag.
struct MFundmentalIdentitiesOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kCofunctionOddEven = 0;
    static constexpr int kPythagorean = 1;
    static constexpr int kProve = 2;
    static constexpr int kProveHarder = 3;

    int complexity = kPythagorean;

    template <class F> void forEachField(F&& visit) { visit(complexity); }
    // A complexity the dialog cannot show becomes the default.
    void normalise() { keepWithin(complexity, kCofunctionOddEven, kProveHarder, kPythagorean); }
    // Proofs have no wrong choices: they are always free response.
    bool isProof() const { return complexity >= kProve; }
    bool operator==(const MFundmentalIdentitiesOptionsRecord& other) const
    {
        return complexity == other.complexity;
    }
};

// The options dialog of "Fundamental Identities": one group of four kinds
// of question. A proof kind shows one sample and is free response.
class MFundmentalIdentitiesOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MFundmentalIdentitiesOptions(QWidget* parent = nullptr);
    ~MFundmentalIdentitiesOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

    MFundmentalIdentitiesOptionsRecord record;
    QRadioButton* complexityButtons[4] = {nullptr, nullptr, nullptr, nullptr};

private:
    void retranslateUi();

    QGroupBox* m_complexityGroup = nullptr;
};

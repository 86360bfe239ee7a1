#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Inverses" after the multiple-choice flag, in the order
// the file stores them.
struct MMatrixInverseOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    int threeByThree = 0;
    // 0: whether the inverse exists; 1: the inverse itself.
    int findInverse = 1;
    int keepDeterminantFactored = 1;
    int smallDeterminants = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(threeByThree);
        visit(findInverse);
        visit(keepDeterminantFactored);
        visit(smallDeterminants);
    }
    void normalise();
    bool operator==(const MMatrixInverseOptionsRecord& o) const
    {
        return threeByThree == o.threeByThree && findInverse == o.findInverse &&
               keepDeterminantFactored == o.keepDeterminantFactored &&
               smallDeterminants == o.smallDeterminants;
    }
};

// The options dialog of "Inverses". Every combination has questions, so it
// keeps the base's rules.
class MMatrixInverseTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MMatrixInverseTRVOptions(QWidget* parent = nullptr);
    ~MMatrixInverseTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MMatrixInverseOptionsRecord record;

    QRadioButton* sizeButtons[2] = {nullptr, nullptr};
    QCheckBox* factorBox = nullptr;
    QCheckBox* smallBox = nullptr;
    QRadioButton* kindButtons[2] = {nullptr, nullptr};

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_sizeGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};

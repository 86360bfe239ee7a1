#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Arithmetic and geometric mean" after the multiple-choice
// flag: the kind of sequence and how many terms may be missing.
struct MSequenceMeanOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    enum MeanType
    {
        kArithmetic = 0,
        kGeometric = 1,
    };

    int meanType = kArithmetic;
    int integersOnly = 1;
    // One to five terms missing, in that order.
    int missing[5] = {1, 0, 0, 0, 0};

    template <class F> void forEachField(F&& visit)
    {
        visit(meanType);
        visit(integersOnly);
        for (int& count : missing)
            visit(count);
    }
    // Whether count (1 to 5) missing terms are allowed.
    bool allowsMissing(int count) const { return missing[count - 1] != 0; }
    // Values the dialog cannot show take their defaults; with no count of
    // missing terms allowed, one missing term is.
    void normalise();
    bool operator==(const MSequenceMeanOptionsRecord& other) const;
};

// The options dialog of "Arithmetic and geometric mean".
class MSequenceMeanTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MSequenceMeanTRVOptions(QWidget* parent = nullptr);
    ~MSequenceMeanTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MSequenceMeanOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* typeGroup = nullptr;
    QRadioButton* typeButtons[2] = {nullptr, nullptr};
    QCheckBox* integersBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QCheckBox* missingBoxes[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};

public slots:
    void optionsChanged() override;

private:
    void retranslateUi();
};

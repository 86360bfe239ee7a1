#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Operations" of the plane vectors after the
// multiple-choice flag, in file order.
struct MVectorOperationsOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // 0 component form, 1 x i + y j.
    int vectorFormat = 0;
    // How the vectors may be given.
    bool givenPoints = false;
    bool givenMagDir = false;
    bool givenComponents = true;
    // The operations.
    bool opOpposite = false;
    bool opUnitVector = false;
    bool opScalar = true;
    bool opSumDifference = false;
    bool opLinearCombination = true;
    // What the answer holds.
    bool answerResultant = true;
    bool answerMagDir = false;

    template <class F> void forEachField(F&& visit)
    {
        visit(vectorFormat);
        visit(givenPoints);
        visit(givenMagDir);
        visit(givenComponents);
        visit(opOpposite);
        visit(opUnitVector);
        visit(opScalar);
        visit(opSumDifference);
        visit(opLinearCombination);
        visit(answerResultant);
        visit(answerMagDir);
    }
    // The dialog's rules: some operation (a sum or difference), some form
    // given (components), something in the answer (the resultant), and no
    // magnitude and direction line where every question would be a unit
    // vector given by magnitude and direction (its answer would be empty);
    // a format the radio group lacks is the component form.
    void normalise();
    bool operator==(const MVectorOperationsOptionsRecord& other) const;
};

// The options dialog of the plane vector operations: how the vectors are
// given and written, the operations, and what the answer holds.
class MVectorOperationsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MVectorOperationsOptions(QWidget* parent = nullptr);
    ~MVectorOperationsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MVectorOperationsOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* givenGroup = nullptr;
    QGroupBox* formatGroup = nullptr;
    QGroupBox* operationsGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    // In the record's order of bools.
    QCheckBox* boxes[10] = {};
    QRadioButton* formatButtons[2] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
};

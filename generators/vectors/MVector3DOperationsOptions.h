#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Operations" of the three-dimensional vectors after the
// multiple-choice flag.
struct MVector3DOperationsOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    bool givenComponents = true;
    bool givenPoints = false;
    // The operations.
    bool addSubtract = false;
    bool linearCombo = true;
    bool unitVector = false;
    // What the answer shows.
    bool writeVector = true;
    bool findMagnitude = false;
    // 0 component form, 1 x i + y j + z k.
    int vectorFormat = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(givenComponents);
        visit(givenPoints);
        visit(addSubtract);
        visit(linearCombo);
        visit(unitVector);
        visit(writeVector);
        visit(findMagnitude);
        visit(vectorFormat);
    }
    // The dialog's rules: no magnitude of a unit vector alone, no unit
    // vector when only a magnitude is shown; some form given (components),
    // some operation (a sum or difference), something shown (the vector); a
    // format the radio group lacks is the component form.
    void normalise();
    bool operator==(const MVector3DOperationsOptionsRecord& other) const;
};

// The options dialog of the three-dimensional vector operations: how the
// vectors are given, the operations, the format of the written vectors and
// what the answer shows.
class MVector3DOperationsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MVector3DOperationsOptions(QWidget* parent = nullptr);
    ~MVector3DOperationsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MVector3DOperationsOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* givenGroup = nullptr;
    QGroupBox* operationsGroup = nullptr;
    QGroupBox* formatGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    // In the order of the record's bools.
    QCheckBox* boxes[7] = {};
    QRadioButton* formatButtons[2] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
};

#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Operations" after the multiple-choice flag.
struct MFunctionOperationsTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // Varieties: write the new rule, evaluate at a number, evaluate at an
    // expression, break a composition into two functions.
    static constexpr int kWrite = 0;
    static constexpr int kNumber = 1;
    static constexpr int kExpression = 2;
    static constexpr int kDecompose = 3;

    // 0 on the names, (f + g)(x); 1 on the values, f(x) + g(x); 2 either.
    int notation = 0;
    int complexity = kWrite;
    // A composition may compose a function with itself.
    int recursive = 1;
    int add = 1;
    int subtract = 1;
    int mult = 1;
    int div = 1;
    int compose = 1;
    // Linear combinations a f + b g.
    int comb = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(notation);
        visit(complexity);
        visit(recursive);
        visit(add);
        visit(subtract);
        visit(mult);
        visit(div);
        visit(compose);
        visit(comb);
    }
    // An index the radio groups do not have takes the default; check boxes
    // are 0 or 1; then the dialog's rules.
    void normalise();
    // Decomposition asks for composition alone; some operation is always
    // on (addition). True when it changed something.
    bool applyRules();
    bool operator==(const MFunctionOperationsTRVOptionsRecord& other) const;
};

// The options dialog of "Operations": the operations, the notation,
// composing a function with itself, and the variety.
class MFunctionOperationsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MFunctionOperationsTRVOptions(QWidget* parent = nullptr);
    ~MFunctionOperationsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MFunctionOperationsTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* operationsGroup = nullptr;
    // Addition, subtraction, multiplication, division, composition, linear
    // combinations.
    QCheckBox* operationBoxes[6] = {};
    QGroupBox* notationGroup = nullptr;
    QRadioButton* notationButtons[3] = {};
    QCheckBox* recursiveBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* complexityButtons[4] = {};

public slots:
    void optionsChanged() override;

private:
    void retranslateUi();
    void showRules();
};

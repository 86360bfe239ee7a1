#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Inverses" after the multiple-choice flag.
struct MFunctionInverseTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // Varieties: whether two functions are inverses, find the inverse, find
    // it and graph both.
    static constexpr int kState = 0;
    static constexpr int kFind = 1;
    static constexpr int kFindAndGraph = 2;

    int complexity = kFind;
    int linear = 1;
    // Powers and radicals.
    int higher = 1;
    int rational = 1;
    // A blank grid with each question of the graphing variety.
    int provideGraph = 1;
    int alwaysX = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(complexity);
        visit(linear);
        visit(higher);
        visit(rational);
        visit(provideGraph);
        visit(alwaysX);
    }
    // A variety the radio group does not have takes the default (an
    // unknown one would leave the answer empty and no wrong choice could
    // differ from it); check boxes are 0 or 1; then the dialog's rule.
    void normalise();
    // At least one family: Linear when none is on. True when it changed
    // something.
    bool applyRules();
    bool operator==(const MFunctionInverseTRVOptionsRecord& other) const;
};

// The options dialog of "Inverses": the three families, a blank graph for
// the graphing variety, the variable always x, and the variety.
class MFunctionInverseTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MFunctionInverseTRVOptions(QWidget* parent = nullptr);
    ~MFunctionInverseTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MFunctionInverseTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* functionsGroup = nullptr;
    QCheckBox* linearBox = nullptr;
    QCheckBox* higherBox = nullptr;
    QCheckBox* rationalBox = nullptr;
    QCheckBox* provideGraphBox = nullptr;
    QCheckBox* alwaysXBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* varietyButtons[3] = {nullptr, nullptr, nullptr};

public slots:
    void optionsChanged() override;

private:
    void retranslateUi();
};

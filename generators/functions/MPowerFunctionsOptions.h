#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;

// The options of "Power functions" after the multiple-choice flag.
struct MPowerFunctionsOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // Kinds of exponent.
    bool positiveInteger = true;
    bool negativeInteger = false;
    bool positiveRational = false;
    bool negativeRational = false;
    // A blank grid to sketch on (with sketching), or the function's graph
    // (without).
    bool provideGraph = true;
    bool provideFunction = false;
    // What is asked.
    bool constants = false;
    bool domainRange = true;
    bool intercepts = true;
    bool endBehavior = true;
    bool continuity = true;
    bool increaseDecrease = true;
    bool sketchGraph = true;

    template <class F> void forEachField(F&& visit)
    {
        visit(positiveInteger);
        visit(negativeInteger);
        visit(positiveRational);
        visit(negativeRational);
        visit(provideGraph);
        visit(provideFunction);
        visit(constants);
        visit(domainRange);
        visit(intercepts);
        visit(endBehavior);
        visit(continuity);
        visit(increaseDecrease);
        visit(sketchGraph);
    }
    // The dialog's rules: a blank grid only with sketching, the function's
    // graph only without; some exponent (positive integers) and something
    // asked (the power and constant: a set asking nothing would have empty
    // answers, from which no wrong choice can differ). True when it changed
    // something.
    bool applyRules();
    void normalise() { applyRules(); }
    bool operator==(const MPowerFunctionsOptionsRecord& other) const;
    // The number of things asked, sketching included.
    int askedCount() const;
};

// The options dialog of "Power functions": kinds of exponent, the graphs
// given, and the properties asked.
class MPowerFunctionsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MPowerFunctionsOptions(QWidget* parent = nullptr);
    ~MPowerFunctionsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MPowerFunctionsOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* exponentsGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    // In the order of the record's fields.
    QCheckBox* boxes[13] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
};

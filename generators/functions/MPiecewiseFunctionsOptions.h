#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;

// The options of "Graphing Piecewise Functions" after the multiple-choice
// flag: the families the pieces come from, the graph and domain options,
// and the piece counts.
struct MPiecewiseFunctionsOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kFieldCount = 14;

    bool useConstant = true;
    // Always on, so that some family is always there to draw from.
    bool useLinear = true;
    bool useQuadratic = true;
    bool useCubicAndHigher = true;
    bool useRational = true;
    bool useRadical = true;
    bool useExponential = true;
    bool useLogarithmic = false;
    bool useAbsoluteValue = true;
    bool provideBlankGraph = true;
    bool allowGaps = false;
    bool allowPointDomains = false;
    bool twoPieces = true;
    bool threePieces = true;

    template <class F> void forEachField(F&& visit)
    {
        visit(useConstant);
        visit(useLinear);
        visit(useQuadratic);
        visit(useCubicAndHigher);
        visit(useRational);
        visit(useRadical);
        visit(useExponential);
        visit(useLogarithmic);
        visit(useAbsoluteValue);
        visit(provideBlankGraph);
        visit(allowGaps);
        visit(allowPointDomains);
        visit(twoPieces);
        visit(threePieces);
    }
    // The dialog's rules: lines always, and some piece count (two). True
    // when it changed something.
    bool applyRules();
    void normalise() { applyRules(); }
    bool operator==(const MPiecewiseFunctionsOptionsRecord& other) const;
};

// The options dialog of "Graphing Piecewise Functions".
class MPiecewiseFunctionsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MPiecewiseFunctionsOptions(QWidget* parent = nullptr);
    ~MPiecewiseFunctionsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MPiecewiseFunctionsOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* functionsGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    // In the order of the record's fields; each shares its field's name.
    QCheckBox* boxes[MPiecewiseFunctionsOptionsRecord::kFieldCount] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
};

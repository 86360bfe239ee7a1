#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QGroupBox;
class QRadioButton;

// The options of "Exponents and logarithms" after the multiple-choice flag.
struct MRewritingLogsTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // 0 numeric, 1 algebraic, 2 either.
    int numericAlgebraic = 0;
    // 0 rewrite in exponential form, 1 in logarithmic form.
    int rewriteForm = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(numericAlgebraic);
        visit(rewriteForm);
    }
    // Values the radio groups do not have take the defaults.
    void normalise();
    bool operator==(const MRewritingLogsTRVOptionsRecord& o) const
    {
        return numericAlgebraic == o.numericAlgebraic && rewriteForm == o.rewriteForm;
    }
};

// The options dialog of "Exponents and logarithms". It keeps the base's
// optionsChanged: no control depends on another.
class MRewritingLogsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MRewritingLogsTRVOptions(QWidget* parent = nullptr);
    ~MRewritingLogsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MRewritingLogsTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QRadioButton* kindButtons[3] = {nullptr, nullptr, nullptr};
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* formButtons[2] = {nullptr, nullptr};

private:
    void retranslateUi();
};

#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Writing logs in terms of others" after the
// multiple-choice flag.
struct MLogGameTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // 0 base 10, 1 any base.
    int logBase = 1;
    // 0 rough approximations to the logs, 1 variables for the logs.
    int given = 0;
    // 0 one operation, 1 two, 2 three: the row of the target table.
    int complexity = 0;
    int baseAsFactor = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(logBase);
        visit(given);
        visit(complexity);
        visit(baseAsFactor);
    }
    // Values the radio groups do not have take the defaults.
    void normalise();
    bool operator==(const MLogGameTRVOptionsRecord& o) const
    {
        return logBase == o.logBase && given == o.given && complexity == o.complexity &&
               baseAsFactor == o.baseAsFactor;
    }
};

// The options dialog of "Writing logs in terms of others". It keeps the
// base's optionsChanged: no control depends on another.
class MLogGameTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MLogGameTRVOptions(QWidget* parent = nullptr);
    ~MLogGameTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MLogGameTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* baseGroup = nullptr;
    QRadioButton* baseButtons[2] = {nullptr, nullptr};
    QGroupBox* givenGroup = nullptr;
    QRadioButton* givenButtons[2] = {nullptr, nullptr};
    QCheckBox* baseAsFactorBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* complexityButtons[3] = {nullptr, nullptr, nullptr};

private:
    void retranslateUi();
};

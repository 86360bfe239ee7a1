#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Circles, graphing & properties" after the multiple-choice
// flag, in file order.
struct MPropertiesCircleTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // 0 standard form, 1 general conic form, 2 any (often shuffled).
    int givenForm = 0;
    int centerAtOrigin = 0;
    // A blank graph printed with the question to sketch on.
    int provideGraph = 1;
    int sketchGraph = 1;
    int identifyCenter = 1;
    int identifyRadius = 1;
    // The center marked on the answer graph.
    int markOnGraph = 1;

    template <class F> void forEachField(F&& visit)
    {
        for (int* field : {&givenForm, &centerAtOrigin, &provideGraph, &sketchGraph,
                           &identifyCenter, &identifyRadius, &markOnGraph})
            visit(*field);
    }
    // A form the group lacks is the standard form, check boxes 0 or 1; then
    // the dialog's rules: a question always asks something (the sketch when
    // nothing else), and the blank graph and the mark go with the sketch.
    void normalise();
    int propertyCount() const { return (identifyCenter ? 1 : 0) + (identifyRadius ? 1 : 0); }
    bool operator==(const MPropertiesCircleTRVOptionsRecord& other) const;
};

// The options dialog of the circles' properties.
class MPropertiesCircleTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MPropertiesCircleTRVOptions(QWidget* parent = nullptr);
    ~MPropertiesCircleTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MPropertiesCircleTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* givenGroup = nullptr;
    QRadioButton* formButtons[3] = {};
    QCheckBox* originBox = nullptr;
    QGroupBox* tasksGroup = nullptr;
    QCheckBox* sketchBox = nullptr;
    QCheckBox* provideGraphBox = nullptr;
    QCheckBox* markBox = nullptr;
    QLabel* identifyLabel = nullptr;
    QCheckBox* centerBox = nullptr;
    QCheckBox* radiusBox = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
    void updateControls();
};

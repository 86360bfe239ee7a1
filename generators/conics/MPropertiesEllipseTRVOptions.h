#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Ellipses, graphing & properties" after the
// multiple-choice flag, in file order.
struct MPropertiesEllipseTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // 0 standard form, 1 general conic form, 2 any (often shuffled).
    int givenForm = 0;
    int centerAtOrigin = 0;
    // A blank graph printed with the question to sketch on.
    int provideGraph = 1;
    int sketchGraph = 1;
    // The asked points marked on the answer graph.
    int markOnGraph = 0;
    int identifyVertices = 1;
    int identifyFoci = 1;
    int identifyCoVertices = 0;
    int identifyCenter = 0;
    int identifyMajorAxis = 0;
    int identifyMinorAxis = 0;
    int identifyLatusRectum = 0;
    int identifyEccentricity = 0;

    template <class F> void forEachField(F&& visit)
    {
        for (int* field : {&givenForm, &centerAtOrigin, &provideGraph, &sketchGraph, &markOnGraph,
                           &identifyVertices, &identifyFoci, &identifyCoVertices, &identifyCenter,
                           &identifyMajorAxis, &identifyMinorAxis, &identifyLatusRectum,
                           &identifyEccentricity})
            visit(*field);
    }
    // A form the group lacks is the standard form, check boxes 0 or 1; then
    // the dialog's rules: a question always asks something (the sketch when
    // nothing else), the blank graph goes with the sketch, and the marks with
    // the sketch and an asked point.
    void normalise();
    int propertyCount() const;
    bool asksPoints() const;
    bool operator==(const MPropertiesEllipseTRVOptionsRecord& other) const;
};

// The options dialog of the ellipses' properties.
class MPropertiesEllipseTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MPropertiesEllipseTRVOptions(QWidget* parent = nullptr);
    ~MPropertiesEllipseTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MPropertiesEllipseTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* givenGroup = nullptr;
    QRadioButton* formButtons[3] = {};
    QCheckBox* originBox = nullptr;
    QGroupBox* tasksGroup = nullptr;
    QCheckBox* sketchBox = nullptr;
    QCheckBox* provideGraphBox = nullptr;
    QLabel* identifyLabel = nullptr;
    QCheckBox* centerBox = nullptr;
    QCheckBox* majorBox = nullptr;
    QCheckBox* verticesBox = nullptr;
    QCheckBox* minorBox = nullptr;
    QCheckBox* coVerticesBox = nullptr;
    QCheckBox* latusRectumBox = nullptr;
    QCheckBox* fociBox = nullptr;
    QCheckBox* eccentricityBox = nullptr;
    QCheckBox* markBox = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
    void updateControls();
    void setProperties(int points, int lengths);
};

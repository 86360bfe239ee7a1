#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Hyperbolas, graphing & properties" after the
// multiple-choice flag, in file order.
struct MPropertiesHyperbolasTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kUpDown = 0;
    static constexpr int kLeftRight = 1;
    static constexpr int kEither = 2;

    // 0 standard form, 1 general conic form, 2 any (often shuffled).
    int givenForm = 0;
    int orientation = kEither;
    int centerAtOrigin = 0;
    // A blank graph printed with the question to sketch on.
    int provideGraph = 1;
    int sketchGraph = 1;
    // The central rectangle and the asymptotes drawn with the sketch.
    int drawCentralRectangle = 1;
    int identifyVertices = 1;
    int identifyFoci = 1;
    int identifyAsymptotes = 0;
    int identifyOpening = 0;
    int identifyConjugateAxis = 0;
    int identifyTransverseAxis = 0;
    int identifyLatusRectum = 0;
    int identifyEccentricity = 0;
    // The asked vertices, foci and asymptotes marked on the answer graph.
    int markOnGraph = 0;

    template <class F> void forEachField(F&& visit)
    {
        for (int* field : {&givenForm, &orientation, &centerAtOrigin, &provideGraph, &sketchGraph,
                           &drawCentralRectangle, &identifyVertices, &identifyFoci,
                           &identifyAsymptotes, &identifyOpening, &identifyConjugateAxis,
                           &identifyTransverseAxis, &identifyLatusRectum, &identifyEccentricity,
                           &markOnGraph})
            visit(*field);
    }
    // Radio indexes the groups lack take their defaults, check boxes 0 or 1;
    // then the dialog's rules: a question always asks something (the sketch
    // when nothing else), the blank graph and the central rectangle go with
    // the sketch, and the marks with the sketch and an asked vertex, focus
    // or asymptote.
    void normalise();
    int propertyCount() const;
    bool asksMarks() const { return identifyVertices || identifyFoci || identifyAsymptotes; }
    bool operator==(const MPropertiesHyperbolasTRVOptionsRecord& other) const;
};

// The options dialog of the hyperbolas' properties.
class MPropertiesHyperbolasTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MPropertiesHyperbolasTRVOptions(QWidget* parent = nullptr);
    ~MPropertiesHyperbolasTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MPropertiesHyperbolasTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* givenGroup = nullptr;
    QRadioButton* formButtons[3] = {};
    QGroupBox* orientationGroup = nullptr;
    QRadioButton* orientationButtons[3] = {};
    QCheckBox* originBox = nullptr;
    QGroupBox* tasksGroup = nullptr;
    QCheckBox* sketchBox = nullptr;
    QCheckBox* provideGraphBox = nullptr;
    QCheckBox* rectangleBox = nullptr;
    QLabel* identifyLabel = nullptr;
    QCheckBox* verticesBox = nullptr;
    QCheckBox* openingBox = nullptr;
    QCheckBox* fociBox = nullptr;
    QCheckBox* transverseBox = nullptr;
    QCheckBox* asymptotesBox = nullptr;
    QCheckBox* conjugateBox = nullptr;
    QCheckBox* markBox = nullptr;
    QCheckBox* latusRectumBox = nullptr;
    QCheckBox* eccentricityBox = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
    void updateControls();
};

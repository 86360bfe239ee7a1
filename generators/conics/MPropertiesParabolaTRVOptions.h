#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Parabolas, graphing & properties" after the
// multiple-choice flag.
struct MPropertiesParabolaTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // The given equation's forms; kAnyForm draws one per question.
    static constexpr int kInterceptForm = 2;
    static constexpr int kAnyForm = 5;

    int equationForm = 0;
    // 0 up or down, 1 left or right, 2 either.
    int orientation = 0;
    // 0 "y = ...", 1 "f(x) = ...".
    int notation = 0;
    int vertexAtOrigin = 0;
    // A blank grid printed for the student.
    int provideGraph = 1;
    int sketchGraph = 1;
    // The properties asked, in the order of the answer's lines.
    int identifyVertex = 1;
    int identifyFocus = 0;
    int identifyAxis = 1;
    int identifyDirectrix = 0;
    int identifyMinMax = 0;
    int identifyDirection = 0;
    int identifyLatusRectum = 0;
    int identifySideIntercept = 0;
    int identifyHardIntercepts = 0;
    // The asked vertex, focus, axis and directrix drawn on the answer graph.
    int markOnGraph = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(equationForm);
        visit(orientation);
        visit(notation);
        visit(vertexAtOrigin);
        visit(provideGraph);
        visit(sketchGraph);
        visit(identifyVertex);
        visit(identifyFocus);
        visit(identifyAxis);
        visit(identifyDirectrix);
        visit(identifyMinMax);
        visit(identifyDirection);
        visit(identifyLatusRectum);
        visit(identifySideIntercept);
        visit(identifyHardIntercepts);
        visit(markOnGraph);
    }
    // The number of properties asked.
    int propertyCount() const;
    // Values outside the radio groups take the defaults, check boxes are 0
    // or 1; then the dialog's rules: something is always asked (a sketch
    // when no property is), marks only on a sketch with a marked property,
    // no function notation for the transformational, general and any
    // forms, no blank grid without a sketch.
    void normalise();
    bool operator==(const MPropertiesParabolaTRVOptionsRecord& other) const;
};

// The options dialog of "Parabolas, graphing & properties": the given
// equation's form, the orientation, the notation, and what the student
// sketches and identifies.
class MPropertiesParabolaTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MPropertiesParabolaTRVOptions(QWidget* parent = nullptr);
    ~MPropertiesParabolaTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    // The fields of the easy (0), medium (1) or hard (2) preset.
    static void setPresetFields(MPropertiesParabolaTRVOptionsRecord& r, int level);

    MPropertiesParabolaTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* givenGroup = nullptr;
    QRadioButton* formButtons[6] = {};
    QCheckBox* originBox = nullptr;
    QGroupBox* orientationGroup = nullptr;
    QRadioButton* orientationButtons[3] = {};
    QGroupBox* notationGroup = nullptr;
    QRadioButton* notationButtons[2] = {};
    QGroupBox* studentGroup = nullptr;
    QCheckBox* sketchBox = nullptr;
    QCheckBox* provideBox = nullptr;
    QLabel* identifyLabel = nullptr;
    // Vertex, focus, axis, directrix, min/max, direction, latus rectum,
    // side intercept, hard intercepts, then the marks.
    QCheckBox* propertyBoxes[10] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void updateControls();
    void retranslateUi();
};

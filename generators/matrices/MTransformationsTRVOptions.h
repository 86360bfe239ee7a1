#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Transformations with Matrices" after the multiple-choice
// flag, in the order the file stores them.
struct MTransformationsOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    enum GivenForm { kGraph = 0, kPoints = 1, kMatrix = 2 };
    enum Task { kWriteRule = 0, kGraphImage = 1, kCoordinates = 2 };
    enum Direction { kCounterclockwise = 0, kClockwise = 1, kEither = 2 };

    int givenForm = kGraph;
    int rotationDirection = kEither;
    int task = kGraphImage;
    int includeTranslations = 1;
    int includeReflections = 1;
    int includeRotations = 1;
    int includeDilations = 1;
    int reflectAxes = 1;
    int reflectYEqualsX = 1;
    int reflectYEqualsMinusX = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(givenForm);
        visit(rotationDirection);
        visit(task);
        visit(includeTranslations);
        visit(includeReflections);
        visit(includeRotations);
        visit(includeDilations);
        visit(reflectAxes);
        visit(reflectYEqualsX);
        visit(reflectYEqualsMinusX);
    }
    // A radio index outside its group takes the default; with no
    // transformation on, translations are; with no mirror line on, the axes
    // are (the dialog's own rules, which the draws rely on).
    void normalise();
    bool operator==(const MTransformationsOptionsRecord& o) const
    {
        return givenForm == o.givenForm && rotationDirection == o.rotationDirection &&
               task == o.task && includeTranslations == o.includeTranslations &&
               includeReflections == o.includeReflections &&
               includeRotations == o.includeRotations && includeDilations == o.includeDilations &&
               reflectAxes == o.reflectAxes && reflectYEqualsX == o.reflectYEqualsX &&
               reflectYEqualsMinusX == o.reflectYEqualsMinusX;
    }
};

// The options dialog of "Transformations with Matrices": which
// transformations and mirror lines, the rotation direction, the task and
// how the figure is given.
class MTransformationsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MTransformationsTRVOptions(QWidget* parent = nullptr);
    ~MTransformationsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // validateOptions, then the samples.
    void optionsChanged() override;
    // At least one transformation and one mirror line stay checked; the
    // direction and mirror-line controls are enabled with their kind.
    void validateOptions();

    MTransformationsOptionsRecord record;

    QCheckBox* translationBox = nullptr;
    QCheckBox* dilationBox = nullptr;
    QCheckBox* reflectionBox = nullptr;
    QCheckBox* axesBox = nullptr;
    QCheckBox* yxBox = nullptr;
    QCheckBox* yNegXBox = nullptr;
    QCheckBox* rotationBox = nullptr;
    QLabel* reflectLabel = nullptr;
    QLabel* directionLabel = nullptr;
    QRadioButton* directionButtons[3] = {nullptr, nullptr, nullptr};
    QRadioButton* taskButtons[3] = {nullptr, nullptr, nullptr};
    QRadioButton* givenButtons[3] = {nullptr, nullptr, nullptr};

private:
    void retranslateUi();

    QGroupBox* m_kindsGroup = nullptr;
    QGroupBox* m_taskGroup = nullptr;
    QGroupBox* m_givenGroup = nullptr;
};

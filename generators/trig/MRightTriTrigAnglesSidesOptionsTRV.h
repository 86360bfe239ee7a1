#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The options of "Right triangle trig: Finding angles and sides" after the
// multiple-choice flag.
struct MRightTriTrigAnglesSidesOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // Complexities.
    static constexpr int kFindAngle = 0;
    static constexpr int kFindSide = 1;
    static constexpr int kSolve = 2;
    // The slider's last position.
    static constexpr int kMaxSize = 9;

    // Index into the largest side lengths (maxSideLength).
    int sizeOfNumbers = 3;
    // 0 a labelled diagram, 1 a sentence of givens.
    int diagramFormat = 0;
    int complexity = kFindAngle;
    // Side lengths carry a unit of length.
    int includeUnits = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(sizeOfNumbers);
        visit(diagramFormat);
        visit(complexity);
        visit(includeUnits);
    }
    // Values past the slider or the radio groups take their defaults, the
    // check box 0 or 1.
    void normalise();
    bool operator==(const MRightTriTrigAnglesSidesOptionsRecord& other) const;

    // The largest side length a question draws for the size: 10, 12, 14,
    // 16, 18, 20, 25, 30, 50, 100 for 0 to 9; 13 for any other size.
    static int maxSideLength(int sizeOfNumbers);
};

// The options dialog of "Right triangle trig: Finding angles and sides": the
// size of the numbers (the largest side shown beside the slider), diagram or
// text, units of length, and what the question asks for.
class MRightTriTrigAnglesSidesOptionsTRV : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MRightTriTrigAnglesSidesOptionsTRV(QWidget* parent = nullptr);
    ~MRightTriTrigAnglesSidesOptionsTRV() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // The largest side beside the slider, then the samples.
    void optionsChanged() override;
    void updateRangeLabel();

    MRightTriTrigAnglesSidesOptionsRecord record;

    QSlider* numRange = nullptr;
    QLabel* rangeLabel = nullptr;
    QRadioButton* formatButtons[2] = {nullptr, nullptr};
    QCheckBox* unitsBox = nullptr;
    QRadioButton* complexityButtons[3] = {nullptr, nullptr, nullptr};

private:
    void retranslateUi();

    MTriangleOptionsGroup m_triangleOptions;
    QGroupBox* m_complexityGroup = nullptr;
};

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

// The options of "Area and Laws of Sines and Cosines" after the
// multiple-choice flag.
struct MLawOfSinesAreaOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // The cases, in the order of their flags.
    static constexpr int kSSS = 0;
    static constexpr int kSAS = 1;
    static constexpr int kAAS = 2;
    static constexpr int kASA = 3;
    static constexpr int kSSA = 4;
    static constexpr int kCaseCount = 5;
    // The slider's last position.
    static constexpr int kMaxSize = 9;

    // Index into the largest lengths (maxSideLength).
    int sizeOfNumbers = 3;
    // 0 a labelled figure, 1 a line of text.
    int diagramFormat = 0;
    // Lengths carry a unit of length, the area its square.
    int includeUnits = 1;
    // The vertices are always A, B and C.
    int simpleName = 0;
    // The cases questions may give: side-side-side, side-angle-side,
    // angle-angle-side, angle-side-angle, side-side-angle.
    int given[kCaseCount] = {0, 1, 0, 0, 0};

    template <class F> void forEachField(F&& visit)
    {
        visit(sizeOfNumbers);
        visit(diagramFormat);
        visit(includeUnits);
        visit(simpleName);
        for (int& flag : given)
            visit(flag);
    }
    // Values past the slider or the radio group take their defaults, check
    // boxes 0 or 1; then the cases as the dialog keeps them (fixCases).
    void normalise();
    // Side-angle-side when no case is allowed: true when it was set.
    bool fixCases();
    bool operator==(const MLawOfSinesAreaOptionsRecord& other) const;

    // The largest length a question draws for the size: 10, 12, 14, 16, 18,
    // 20, 25, 50, 100, 200 for 0 to 9; 13 for any other size.
    static int maxSideLength(int sizeOfNumbers);
};

// The options dialog of "Area and Laws of Sines and Cosines": the size of
// the numbers (the largest length shown beside the slider), diagram or text,
// units, the triangle's name, and the cases the questions may give (one at
// least).
class MLawOfSinesAreaOptionsTRV : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MLawOfSinesAreaOptionsTRV(QWidget* parent = nullptr);
    ~MLawOfSinesAreaOptionsTRV() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // validateOptions, then the samples.
    void optionsChanged() override;
    // The largest length beside the slider; side-angle-side checked again
    // when every case is cleared.
    void validateOptions();

    MLawOfSinesAreaOptionsRecord record;

    QSlider* numRange = nullptr;
    QLabel* rangeLabel = nullptr;
    QRadioButton* formatButtons[2] = {nullptr, nullptr};
    QCheckBox* unitsBox = nullptr;
    QCheckBox* simpleNameBox = nullptr;
    QCheckBox* caseBoxes[MLawOfSinesAreaOptionsRecord::kCaseCount] = {};

private:
    void retranslateUi();

    MTriangleOptionsGroup m_triangleOptions;
    QGroupBox* m_givenGroup = nullptr;
};

#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"
#include "generators/trig/TrigOptionsForm.h"

#include <QtGlobal>

class CArchive;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The options of "The Law of Cosines" after the multiple-choice flag.
struct MLawOfCosinesOptionsRecord
{
    // Version 2 added the special cases, stored as one byte after the ints;
    // a version-1 record has none (off).
    static constexpr qint32 kVersion = 2;
    // Complexities.
    static constexpr int kFindSide = 0;
    static constexpr int kFindAngle = 1;
    static constexpr int kSolve = 2;
    // Given forms.
    static constexpr int kSAS = 0;
    static constexpr int kSSS = 1;
    static constexpr int kEither = 2;
    // The slider's last position.
    static constexpr int kMaxSize = 10;

    // Index into the longest side lengths (maxSideLength).
    int sizeOfNumbers = 3;
    // 0 a labelled diagram, 1 a line of text.
    int diagramFormat = 0;
    int complexity = kSolve;
    int givenForm = kEither;
    // Lengths carry a unit of length.
    int includeUnits = 1;
    // The vertices are always A, B and C.
    int simpleName = 1;
    // Every length and angle of the question and its answer is whole.
    int integersOnly = 0;
    // Three sides that form no triangle may be asked about.
    bool specialCases = false;

    template <class F> void forEachField(F&& visit)
    {
        visit(sizeOfNumbers);
        visit(diagramFormat);
        visit(complexity);
        visit(givenForm);
        visit(includeUnits);
        visit(simpleName);
        visit(integersOnly);
        visit(specialCases, MFromVersion{2});
    }

    // Values past the slider or the radio groups take their defaults, check
    // boxes 0 or 1; then the dialog's rules (applyRules).
    void normalise();
    // What the dialog enforces: a missing side is found from side-angle-side
    // data, and special cases need side-side-side data in the text format.
    // True when a value changed.
    bool applyRules();
    bool operator==(const MLawOfCosinesOptionsRecord& other) const;

    // The longest side a question draws for the size: 15, 20, 25, 30, 35,
    // 40, 45, 50, 75, 100, 200 for 0 to 10; 13 for any other size.
    static int maxSideLength(int sizeOfNumbers);
};

// The options dialog of "The Law of Cosines": the size of the numbers (the
// longest side shown beside the slider), diagram or text, units, the
// triangle's name, whole numbers only, special cases, what the question asks
// and which measurements it gives.
class MLawOfCosinesOptionsTRV : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MLawOfCosinesOptionsTRV(QWidget* parent = nullptr);
    ~MLawOfCosinesOptionsTRV() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // updateControls, then the samples.
    void optionsChanged() override;
    // The longest side beside the slider; the given form and the special
    // cases enabled, checked and cleared as the rules ask.
    void updateControls();

    MLawOfCosinesOptionsRecord record;

    QSlider* numRange = nullptr;
    QLabel* rangeLabel = nullptr;
    QRadioButton* formatButtons[2] = {nullptr, nullptr};
    QCheckBox* unitsBox = nullptr;
    QCheckBox* simpleNameBox = nullptr;
    QCheckBox* integersBox = nullptr;
    QCheckBox* specialBox = nullptr;
    QRadioButton* complexityButtons[3] = {nullptr, nullptr, nullptr};
    QRadioButton* givenButtons[3] = {nullptr, nullptr, nullptr};

private:
    void retranslateUi();

    MTriangleOptionsGroup m_triangleOptions;
    QGroupBox* m_complexityGroup = nullptr;
    QGroupBox* m_givenGroup = nullptr;
};

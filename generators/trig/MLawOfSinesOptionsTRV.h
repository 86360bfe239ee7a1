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

// The options of "The Law of Sines" after the multiple-choice flag.
struct MLawOfSinesOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // Complexities: what a question asks for.
    static constexpr int kNumberOfTriangles = 0;
    static constexpr int kFindSide = 1;
    static constexpr int kFindAngle = 2;
    static constexpr int kSolve = 3;
    // The slider's last position.
    static constexpr int kMaxSize = 10;

    // Index into the longest side lengths (maxSideLength).
    int sizeOfNumbers = 4;
    // 0 a labelled figure, 1 a line of text.
    int diagramFormat = 0;
    int complexity = kFindAngle;
    // Lengths carry a unit of length.
    int includeUnits = 1;
    // The question states one measurement more than it needs.
    int includeExtra = 0;
    // The vertices are always A, B and C.
    int simpleName = 1;
    // Data that form no triangle, or two.
    int specialCases = 0;
    // Computed sides and angles of one triangle are whole numbers.
    int mostlyIntegers = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(sizeOfNumbers);
        visit(diagramFormat);
        visit(complexity);
        visit(includeUnits);
        visit(includeExtra);
        visit(simpleName);
        visit(specialCases);
        visit(mostlyIntegers);
    }
    // Values past the slider or the radio groups take their defaults, check
    // boxes 0 or 1; then the couplings the dialog keeps (applyCouplings).
    void normalise();
    // Counting triangles always uses special cases; special cases are
    // always text and never state an extra measurement (a triangle that does
    // not exist cannot be drawn). True when a field changed.
    bool applyCouplings();
    bool operator==(const MLawOfSinesOptionsRecord& other) const;

    // The longest side a question draws: 15, 20, 25, 30, 35, 40, 45, 50, 75,
    // 100, 200 for sizes 0 to 10; 13 for any other size.
    static int maxSideLength(int sizeOfNumbers);
};

// The options dialog of "The Law of Sines": the size of the numbers (the
// longest side shown beside the slider), diagram or text, special cases,
// units, extra information, the triangle's name, mostly whole numbers, and
// what the questions ask for.
class MLawOfSinesOptionsTRV : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MLawOfSinesOptionsTRV(QWidget* parent = nullptr);
    ~MLawOfSinesOptionsTRV() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // The couplings on the controls, then the samples.
    void optionsChanged() override;

    MLawOfSinesOptionsRecord record;

    QSlider* numRange = nullptr;
    QLabel* rangeLabel = nullptr;
    QRadioButton* formatButtons[2] = {nullptr, nullptr};
    QCheckBox* specialBox = nullptr;
    QCheckBox* unitsBox = nullptr;
    QCheckBox* simpleNameBox = nullptr;
    QCheckBox* extraBox = nullptr;
    QCheckBox* integersBox = nullptr;
    QRadioButton* complexityButtons[4] = {nullptr, nullptr, nullptr, nullptr};

private:
    void retranslateUi();

    MTriangleOptionsGroup m_triangleOptions;
    QGroupBox* m_complexityGroup = nullptr;
};

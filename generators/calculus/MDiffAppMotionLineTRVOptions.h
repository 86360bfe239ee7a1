#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Motion along a line" after the question type.
struct MDiffAppMotionLineTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kFamilyCount = 3;
    static constexpr int kVelocityFunction = 0;
    static constexpr int kVelocityAtTime = 1;

    int provideGraph = 0;
    int graphOfFunction = 0;
    int quadratic = 1;
    int cubic = 0;
    int quartic = 0;
    int complexity = kVelocityFunction;

    template <class F> void forEachField(F&& visit)
    {
        visit(provideGraph);
        visit(graphOfFunction);
        visit(quadratic);
        visit(cubic);
        visit(quartic);
        visit(complexity);
    }
    // Check boxes 0 or 1, some degree (quadratic, as the dialog ticks it),
    // no graph of s without the graph paper, and a complexity the dialog
    // can show (else the velocity function).
    void normalise();
    bool anyFamily() const;
    int* familyField(int index);
    bool operator==(const MDiffAppMotionLineTRVOptionsRecord& other) const;
};

// The options dialog of "Motion along a line": the degrees of the position
// function, the graph paper and what is asked.
class MDiffAppMotionLineTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MDiffAppMotionLineTRVOptions(QWidget* parent = nullptr);
    ~MDiffAppMotionLineTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    // The graph of s only with the graph paper; some degree always set.
    void updateDependentControls();

    MDiffAppMotionLineTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* degreeGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    // Quadratic, cubic, quartic.
    QCheckBox* familyBoxes[MDiffAppMotionLineTRVOptionsRecord::kFamilyCount] = {};
    QCheckBox* graphBox = nullptr;
    QCheckBox* functionGraphBox = nullptr;
    // The velocity function, the velocity at a time.
    QRadioButton* complexityButtons[2] = {};

public slots:
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void retranslateUi();
    void applyPreset(int quadratic, int cubic, int quartic, int complexity);
};

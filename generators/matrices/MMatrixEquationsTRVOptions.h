#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The options of "Equations" after the multiple-choice flag, in the order
// the file stores them.
struct MMatrixEquationsOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kMaxSize = 4;

    // The size slider's position (see matrixEquationSizes).
    int matrixSize = 1;
    // A square matrix factor: 0 never, 1 sometimes, 2 always.
    int inverseRequired = 1;
    int twoStep = 0;
    int includeNoUniqueSolution = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(matrixSize);
        visit(inverseRequired);
        visit(twoStep);
        visit(includeNoUniqueSolution);
    }
    // Radio indexes and slider positions outside their controls take the
    // defaults, the check box 0 or 1; "Never" clears equations without a
    // unique solution, as the dialog does.
    void normalise();
    bool operator==(const MMatrixEquationsOptionsRecord& o) const
    {
        return matrixSize == o.matrixSize && inverseRequired == o.inverseRequired &&
               twoStep == o.twoStep && includeNoUniqueSolution == o.includeNoUniqueSolution;
    }
};

// The bounds of rows x columns of the unknown, and the entry bound of every
// matrix, at a slider position: 2-3, 2-4, 2-6, 3-9, 5-12 cells and entries up
// to 12, 11, 9, 8, 6; 3-8 cells for any other position.
void matrixEquationSizes(int matrixSize, int& minCells, int& maxCells, int& entryBound);

// The options dialog of "Equations".
class MMatrixEquationsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MMatrixEquationsTRVOptions(QWidget* parent = nullptr);
    ~MMatrixEquationsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // "Never" clears and greys "Include equations with no unique solution".
    void optionsChanged() override;

    MMatrixEquationsOptionsRecord record;

    QSlider* sizeSlider = nullptr;
    QRadioButton* inverseButtons[3] = {nullptr, nullptr, nullptr};
    QCheckBox* noSolutionBox = nullptr;
    QRadioButton* stepButtons[2] = {nullptr, nullptr};

private:
    void retranslateUi();
    void updateEnabling();

    QGroupBox* m_optionsGroup = nullptr;
    QLabel* m_sizeCaption = nullptr;
    QLabel* m_smallLabel = nullptr;
    QLabel* m_largeLabel = nullptr;
    QGroupBox* m_inverseGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};

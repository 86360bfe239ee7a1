#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The options of "Operations" after the multiple-choice flag, in the order
// the file stores them.
struct MMatrixOperationsOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kMaxSize = 4;

    int includeAddSub = 1;
    // 0 numeric, 1 algebraic, 2 either.
    int matrixType = 0;
    int includeScalarMult = 1;
    int includeMatrixMult = 0;
    int includeUndefined = 0;
    // 0 one operation, 1 one or two, 2 two.
    int complexity = 0;
    // The size slider's position (see matrixCellBounds).
    int matrixSize = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(includeAddSub);
        visit(matrixType);
        visit(includeScalarMult);
        visit(includeMatrixMult);
        visit(includeUndefined);
        visit(complexity);
        visit(matrixSize);
    }
    // Radio indexes and slider positions outside their controls take the
    // defaults, check boxes 0 or 1; then the dialog's rules: with no
    // operation, addition and subtraction; with scalar multiplication
    // alone, no undefined expressions (a single scalar multiple is never
    // undefined, so nothing could be drawn).
    void normalise();
    bool operator==(const MMatrixOperationsOptionsRecord& o) const
    {
        return includeAddSub == o.includeAddSub && matrixType == o.matrixType &&
               includeScalarMult == o.includeScalarMult &&
               includeMatrixMult == o.includeMatrixMult &&
               includeUndefined == o.includeUndefined && complexity == o.complexity &&
               matrixSize == o.matrixSize;
    }
    // Scalar multiplication is the only operation.
    bool onlyScalar() const { return !includeAddSub && includeScalarMult && !includeMatrixMult; }
};

// The bounds of rows x columns of every matrix of a question at a slider
// position: 2-4, 2-6, 3-8, 3-9, 5-12; 3-8 for any other position.
void matrixCellBounds(int matrixSize, int& minCells, int& maxCells);

// The options dialog of "Operations".
class MMatrixOperationsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MMatrixOperationsTRVOptions(QWidget* parent = nullptr);
    ~MMatrixOperationsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // Clearing the last operation checks "Addition / subtraction" again;
    // scalar multiplication alone clears and greys "Include undefined
    // expressions".
    void optionsChanged() override;

    MMatrixOperationsOptionsRecord record;

    QSlider* sizeSlider = nullptr;
    QCheckBox* addSubBox = nullptr;
    QCheckBox* scalarBox = nullptr;
    QCheckBox* productBox = nullptr;
    QRadioButton* typeButtons[3] = {nullptr, nullptr, nullptr};
    QCheckBox* undefinedBox = nullptr;
    QRadioButton* complexityButtons[3] = {nullptr, nullptr, nullptr};

private:
    void retranslateUi();
    void validateOptions();

    QGroupBox* m_optionsGroup = nullptr;
    QLabel* m_sizeCaption = nullptr;
    QLabel* m_smallLabel = nullptr;
    QLabel* m_largeLabel = nullptr;
    QGroupBox* m_operationsGroup = nullptr;
    QGroupBox* m_typeGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};

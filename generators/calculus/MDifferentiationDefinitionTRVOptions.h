#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Definition of the derivative" after the question type.
struct MDifferentiationDefinitionTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kKindCount = 5;
    static constexpr int kLeibniz = 0;
    static constexpr int kLagrange = 1;
    static constexpr int kEitherNotation = 2;

    int notation = kLeibniz;
    // No control sets it: non-zero makes the directions speak of "the given
    // variable"; the questions still use x. Kept as stored.
    int otherVariables = 0;
    int linear = 1;
    int pureQuadratic = 0;
    int fullQuadratic = 0;
    int squareRoot = 0;
    int rational = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(notation);
        visit(otherVariables);
        visit(linear);
        visit(pureQuadratic);
        visit(fullQuadratic);
        visit(squareRoot);
        visit(rational);
    }
    // A notation the dialog cannot show becomes Leibniz, check boxes 0 or 1,
    // and some function kind (linear, as the dialog ticks it).
    void normalise();
    bool anyKind() const;
    int* kindField(int index);
    bool operator==(const MDifferentiationDefinitionTRVOptionsRecord& other) const;
};

// The options dialog of "Definition of the derivative": the notation and the
// five kinds of function.
class MDifferentiationDefinitionTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationDefinitionTRVOptions(QWidget* parent = nullptr);
    ~MDifferentiationDefinitionTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MDifferentiationDefinitionTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QLabel* notationLabel = nullptr;
    // Leibniz, Lagrange, either.
    QRadioButton* notationButtons[3] = {};
    // Linear, a x^2 + c, a x^2 + b x + c, square root, rational.
    QCheckBox* kindBoxes[MDifferentiationDefinitionTRVOptionsRecord::kKindCount] = {};

public slots:
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void retranslateUi();
    void applyPreset(const int (&kinds)[MDifferentiationDefinitionTRVOptionsRecord::kKindCount]);
};

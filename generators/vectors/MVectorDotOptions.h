#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Dot products" after the multiple-choice flag, in file
// order.
struct MVectorDotOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kComponentForm = 0;
    static constexpr int kLinearComboForm = 1;
    static constexpr int kGraph = 2;
    static constexpr int kDotProduct = 0;
    static constexpr int kParallelOrthogonal = 1;
    static constexpr int kAngleBetween = 2;
    static constexpr int kProjection = 3;

    // With the projection, u also as the sum of two orthogonal vectors.
    bool orthogonalSum = false;
    int vectorGivenIn = kComponentForm;
    int problemKind = kDotProduct;

    template <class F> void forEachField(F&& visit)
    {
        visit(orthogonalSum);
        visit(vectorGivenIn);
        visit(problemKind);
    }
    // Values the radio groups lack take the first button; the graph form
    // asks only the dot product or the angle (the angle instead of the
    // others), and the orthogonal sum goes only with the projection.
    void normalise();
    bool operator==(const MVectorDotOptionsRecord& other) const;
};

// The options dialog of the dot products: how the two vectors are given
// and which problem the set asks.
class MVectorDotOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MVectorDotOptions(QWidget* parent = nullptr);
    ~MVectorDotOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MVectorDotOptionsRecord record;

    QGroupBox* givenGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* givenButtons[3] = {};
    QRadioButton* problemButtons[4] = {};
    QCheckBox* orthogonalSumBox = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
};

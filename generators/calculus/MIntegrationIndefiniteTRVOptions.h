#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"
#include "object/CString.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Indefinite integrals" after the question type (the
// multiple-choice flag).
struct MIntegrationIndefiniteTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // The coefficients lie in -R..R and R bounds the exponents. No control;
    // every preset writes "5", and a stored text is kept byte for byte.
    CString range = CString("5");
    // 0 one term, 1 two, 2 three, 3 one to three at random.
    int complexity = 0;
    // No meaning; kept as stored.
    int reservedOption = 0;
    int integerExponents = 1;
    int negativeExponents = 0;
    int radicalPowers = 0;
    int rationalExponents = 0;
    int reciprocalPowers = 0;
    // 0 never, 1 half the time, 2 always: an integrand of two or three terms
    // is written as one combined expression. No control.
    int combineIntegrand = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(range);
        visit(complexity);
        visit(reservedOption);
        visit(integerExponents);
        visit(negativeExponents);
        visit(radicalPowers);
        visit(rationalExponents);
        visit(reciprocalPowers);
        visit(combineIntegrand);
    }
    // Choices within their groups, flags 0 or 1, some term kind (integer
    // exponents). The range text and the reserved value stay as they are.
    void normalise();
    bool anyTermKind() const;
    // R: the number the text begins with, held to 2..20 (below 2 no
    // exponent range is left for some kinds, 0 gives no coefficient).
    int rangeBound() const;
    bool operator==(const MIntegrationIndefiniteTRVOptionsRecord& other) const;
};

// The options dialog of "Indefinite integrals": the exponent kinds and the
// number of terms.
class MIntegrationIndefiniteTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MIntegrationIndefiniteTRVOptions(QWidget* parent = nullptr);
    ~MIntegrationIndefiniteTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MIntegrationIndefiniteTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* exponentsGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* complexityButtons[4] = {};
    QCheckBox* integerExponentBox = nullptr;
    QCheckBox* rationalExponentBox = nullptr;

public slots:
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void retranslateUi();
    void updateDependentControls();
    void applyPreset(int complexity, int integerExponents, int rationalExponents);
};

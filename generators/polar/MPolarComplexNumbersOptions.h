#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Complex numbers in polar form" after the multiple-choice
// flag, in file order.
struct MPolarComplexNumbersOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // Forms (given and answer).
    static constexpr int kRectangular = 0;
    static constexpr int kPolar = 1;
    static constexpr int kEither = 2;
    // The answer in the form the number is given in.
    static constexpr int kSameAsGiven = 2;
    // Units.
    static constexpr int kDegrees = 0;
    static constexpr int kRadians = 1;
    static constexpr int kEitherUnit = 2;
    // Complexity.
    static constexpr int kAbsoluteValue = 0;
    static constexpr int kGraph = 1;
    static constexpr int kConvert = 2;
    static constexpr int kProduct = 3;
    static constexpr int kQuotient = 4;
    static constexpr int kPower = 5;
    static constexpr int kRoots = 6;

    // A blank graph for the student (graphing only).
    bool provideGraph = false;
    int givenForm = kEither;
    int answerForm = kSameAsGiven;
    int units = kEitherUnit;
    int complexity = kConvert;

    template <class F> void forEachField(F&& visit)
    {
        visit(provideGraph);
        visit(givenForm);
        visit(answerForm);
        visit(units);
        visit(complexity);
    }
    // Values the radio groups lack take the defaults; the blank graph goes
    // only with graphing.
    void normalise();
    bool operator==(const MPolarComplexNumbersOptionsRecord& other) const;
};

// The options dialog of the complex numbers in polar form: the given form,
// the answer form, the angle unit and the kind of problem.
class MPolarComplexNumbersOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MPolarComplexNumbersOptions(QWidget* parent = nullptr);
    ~MPolarComplexNumbersOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MPolarComplexNumbersOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* givenGroup = nullptr;
    QGroupBox* answerGroup = nullptr;
    QGroupBox* unitsGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* givenButtons[3] = {};
    QRadioButton* answerButtons[3] = {};
    QRadioButton* unitButtons[3] = {};
    QRadioButton* complexityButtons[7] = {};
    QCheckBox* provideGraphBox = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
};

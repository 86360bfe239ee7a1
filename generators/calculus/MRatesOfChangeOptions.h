#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Instantaneous rates of change" after the question type
// (the multiple-choice flag), in their stored order: the complexity is
// stored before the graph of the function.
struct MDifferentiationInstROCTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // notation
    static constexpr int kNotationY = 0;
    static constexpr int kNotationFunction = 1;
    static constexpr int kNotationEither = 2;
    // complexity: the rate at a value, or the line at a point
    static constexpr int kRate = 0;
    static constexpr int kLine = 1;

    qint32 notation = kNotationY;
    // No control sets it; kept as stored.
    qint32 reservedOption = 0;
    qint32 quadratic = 1;
    qint32 rational = 0;
    qint32 provideGraph = 0;
    qint32 complexity = kRate;
    qint32 graphOfFunction = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(notation);
        visit(reservedOption);
        visit(quadratic);
        visit(rational);
        visit(provideGraph);
        visit(complexity);
        visit(graphOfFunction);
    }
    // Check boxes 0 or 1, some function kind (quadratics), no function graph
    // without the graph paper, a notation and complexity the dialog shows.
    void normalise() { normaliseWith(kNotationY); }
    void normaliseWith(int defaultNotation);
    bool operator==(const MDifferentiationInstROCTRVOptionsRecord& other) const;
};

// The same options for "Average rates of change": only the notation's
// default differs ("f(x) =").
struct MDifferentiationSecantsTRVOptionsRecord : MDifferentiationInstROCTRVOptionsRecord
{
    MDifferentiationSecantsTRVOptionsRecord() { notation = kNotationFunction; }
    void normalise() { normaliseWith(kNotationFunction); }
};

// The form and rules both rates-of-change dialogs share: the notation, the
// two function kinds, the two graph boxes and the two complexities. The
// subclasses hold the record and give the texts and object names.
class MRatesOfChangeOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    ~MRatesOfChangeOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    // The subclass's record.
    virtual MDifferentiationInstROCTRVOptionsRecord& rates() = 0;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* notationGroup = nullptr;
    QGroupBox* functionsGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    // y =, f(x) =, either.
    QRadioButton* notationButtons[3] = {};
    QCheckBox* quadraticBox = nullptr;
    QCheckBox* rationalBox = nullptr;
    QCheckBox* graphBox = nullptr;
    QCheckBox* functionBox = nullptr;
    QRadioButton* complexityButtons[2] = {};

public slots:
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

protected:
    // The average form lists the rational box first and sets the function
    // group in a column of its own beside the notation.
    struct FormNames
    {
        const char* notationGroup;
        const char* complexityGroup;
        const char* complexityButtons[2];
        bool averageLayout;
    };
    MRatesOfChangeOptions(QWidget* parent, const char* className, const FormNames& names);
    // The texts both forms share.
    void retranslateCommon();

private:
    void updateDependentControls();
    void applyPreset(int quadratic, int rational, int complexity);
};

// The options dialog of "Instantaneous rates of change".
class MDifferentiationInstROCTRVOptions : public MRatesOfChangeOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationInstROCTRVOptions(QWidget* parent = nullptr);
    ~MDifferentiationInstROCTRVOptions() override;

    MDifferentiationInstROCTRVOptionsRecord& rates() override { return record; }

    MDifferentiationInstROCTRVOptionsRecord record;

private:
    void retranslateUi();
};

// The options dialog of "Average rates of change".
class MDifferentiationSecantsTRVOptions : public MRatesOfChangeOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationSecantsTRVOptions(QWidget* parent = nullptr);
    ~MDifferentiationSecantsTRVOptions() override;

    MDifferentiationInstROCTRVOptionsRecord& rates() override { return record; }

    MDifferentiationSecantsTRVOptionsRecord record;

private:
    void retranslateUi();
};

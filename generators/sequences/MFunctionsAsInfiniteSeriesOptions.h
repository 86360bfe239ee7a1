#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Power series" after the multiple-choice flag: the graph
// boxes of the power-series kind, other bases for the complex kinds, and the
// kind of problem.
struct MFunctionsAsInfiniteSeriesOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    enum Kind
    {
        kPowerSeries = 0,
        kPowerOfE = 1,
        kSineCosine = 2,
        kToExponential = 3,
        kFromExponential = 4,
        kNegativeLog = 5,
        kEquation = 6,
        kHardEquation = 7,
    };

    // A blank graph to draw on (power series with their graph only).
    bool m_bBlankGraph = false;
    // Bases other than e (the kinds from exponential form on).
    bool m_bOtherBases = false;
    // The function and a partial sum graphed in the answer (power series).
    bool m_bGraphPartialSum = false;
    int m_nKind = kToExponential;

    template <class F> void forEachField(F&& visit)
    {
        visit(m_bBlankGraph);
        visit(m_bOtherBases);
        visit(m_bGraphPartialSum);
        visit(m_nKind);
    }
    static bool allowsOtherBases(int kind) { return kind >= kFromExponential; }
    // The kind held within the radio group; a power series without its graph
    // has no blank graph, and kinds that take only base e drop other bases,
    // as the dialog clears them.
    void normalise();
    bool operator==(const MFunctionsAsInfiniteSeriesOptionsRecord& other) const;
};

// The options dialog of "Power series".
class MFunctionsAsInfiniteSeriesOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MFunctionsAsInfiniteSeriesOptions(QWidget* parent = nullptr);
    ~MFunctionsAsInfiniteSeriesOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MFunctionsAsInfiniteSeriesOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QCheckBox* otherBasesBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* kindButtons[8] = {};
    QCheckBox* graphFunctionBox = nullptr;
    QCheckBox* blankGraphBox = nullptr;

public slots:
    void optionsChanged() override;

private:
    void retranslateUi();
};

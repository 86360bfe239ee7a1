#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The options of "Combinations" after the multiple-choice flag.
struct MCombinationsTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // The size slider: 0-3 when listing, 0-9 when counting.
    qint32 size = 4;
    // 0 list all combinations, 1 calculate the number.
    qint32 complexity = 1;
    // Counting questions may combine the count with an integer.
    qint32 expressions = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(size);
        visit(complexity);
        visit(expressions);
    }
    // The dialog offers listing and counting only; another stored
    // complexity counts. The size is held within the slider's range of the
    // complexity.
    void normalise();
    bool operator==(const MCombinationsTRVOptionsRecord& other) const
    {
        return size == other.size && complexity == other.complexity &&
               expressions == other.expressions;
    }
    // The slider's maximum for the complexity.
    int sliderMaximum() const { return complexity == 0 ? 3 : 9; }
};

// The options dialog of "Combinations".
class MCombinationsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MCombinationsTRVOptions(QWidget* parent = nullptr);
    ~MCombinationsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    // Gives the slider the range of the record's complexity, keeping its
    // relative position, and stores the position in the record.
    void rescaleSizeSlider();

    MCombinationsTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QLabel* sizeCaption = nullptr;
    QLabel* rangeLabel = nullptr;
    QSlider* slider = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QButtonGroup* complexityButtons = nullptr;
    QRadioButton* listAll = nullptr;
    QRadioButton* calculate = nullptr;
    QCheckBox* andExpressions = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void setPreset(int complexity, int size, int expressions);
};

// The size a question works with: the listing index when listing, else the
// largest set size of the slider position.
int combinationsSizeValue(const MCombinationsTRVOptionsRecord& record);
// The text that describes the size.
CString combinationsSizeLabel(const MCombinationsTRVOptionsRecord& record);

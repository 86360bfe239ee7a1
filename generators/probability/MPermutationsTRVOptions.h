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

// The options of "Permutations" after the multiple-choice flag.
struct MPermutationsTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // The size slider: 0-3 when listing, 0-9 otherwise.
    qint32 size = 4;
    // 0 list all permutations, 1 calculate the number, 2 arrangements of the
    // letters of words.
    qint32 complexity = 1;
    // Counting questions may combine the count with an integer.
    qint32 expressions = 0;
    // Whether the words repeat a letter: 0 never, 1 sometimes, 2 always.
    qint32 repeatLetters = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(size);
        visit(complexity);
        visit(expressions);
        visit(repeatLetters);
    }
    // The size is held within the slider's range of the complexity (a
    // larger counting size has no count in its window).
    void normalise();
    bool operator==(const MPermutationsTRVOptionsRecord& other) const
    {
        return size == other.size && complexity == other.complexity &&
               expressions == other.expressions && repeatLetters == other.repeatLetters;
    }
    int sliderMaximum() const { return complexity == 0 ? 3 : 9; }
};

// The size a question works with: the listing index, the largest set size
// when counting, or the word length.
int permutationsSizeValue(const MPermutationsTRVOptionsRecord& record);
// The text that describes the size.
CString permutationsSizeLabel(const MPermutationsTRVOptionsRecord& record);

// The options dialog of "Permutations".
class MPermutationsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MPermutationsTRVOptions(QWidget* parent = nullptr);
    ~MPermutationsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    // Gives the slider the range of the record's complexity, keeping its
    // relative position, and stores the position in the record.
    void rescaleSizeSlider();

    MPermutationsTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QLabel* sizeCaption = nullptr;
    QLabel* rangeLabel = nullptr;
    QSlider* slider = nullptr;
    QGroupBox* repetitionGroup = nullptr;
    QButtonGroup* repeatButtons = nullptr;
    QRadioButton* repeatRadios[3] = {};
    QGroupBox* complexityGroup = nullptr;
    QButtonGroup* complexityButtons = nullptr;
    QRadioButton* listAll = nullptr;
    QRadioButton* calculate = nullptr;
    QRadioButton* arrangements = nullptr;
    QCheckBox* andExpressions = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void setPreset(int complexity, int size, int expressions, int repeatLetters);
};

#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The options of "Determinants" after the multiple-choice flag, in the
// order the file stores them.
struct MDeterminantsOptionsRecord
{
    static constexpr qint32 kVersion = 2;
    static constexpr int kMaxSize = 9;

    // The slider position; largestEntry gives the bound it stands for.
    int numberSize = 2;
    // 0: 2x2 matrices; 1: 3x3.
    int threeByThree = 0;
    // 0: the matrix between determinant bars; 1: a plain matrix, the words
    // asking for its determinant. Version 1 files lack it and mean bars.
    int indicateInDirections = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(numberSize);
        visit(threeByThree);
        visit(indicateInDirections, MFromVersion{2});
    }
    // A radio index outside its group takes the default; the slider keeps
    // any value (a position outside the table means 13).
    void normalise();
    bool operator==(const MDeterminantsOptionsRecord& o) const
    {
        return numberSize == o.numberSize && threeByThree == o.threeByThree &&
               indicateInDirections == o.indicateInDirections;
    }
};

// The entry bound of a slider position: 3, 4, 5, 6, 7, 8, 10, 12, 20, 50;
// 13 for any other position.
int determinantEntryBound(int numberSize);

// The options dialog of "Determinants": the size of the entries, bars or
// words, and 2x2 or 3x3 matrices.
class MDeterminantsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MDeterminantsTRVOptions(QWidget* parent = nullptr);
    ~MDeterminantsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // The range label follows the slider.
    void optionsChanged() override;

    MDeterminantsOptionsRecord record;

    QSlider* rangeSlider = nullptr;
    QLabel* rangeLabel = nullptr;
    QRadioButton* indicateButtons[2] = {nullptr, nullptr};
    QRadioButton* sizeButtons[2] = {nullptr, nullptr};

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QLabel* m_sizeCaption = nullptr;
    QGroupBox* m_indicateGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};

/*
 * Declares the stored options of the "General series" topic and the dialog that edits them. The
 * record keeps four 0/1 flags and a question kind. forEachField visits the five fields in their
 * stored order, and operator== compares all five. The dialog owns one record and the widget
 * pointers that DoDataExchange binds to its fields.
 */
#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "General series" after the multiple-choice flag, in the
// order the file keeps them: the kind of question comes last.
struct MGeneralSeriesOptionsRecord
{
    // Version number of the stored record layout.
    static constexpr qint32 kVersion = 1;

    // The numbers are stored and are also the radio-button indexes, so they must not be reordered.
    enum Kind
    {
        kExpand = 0,
        kEvaluate = 1,
        kWriteSigma = 2,
    };

    int longSumsOfN = 0;
    int longSumsOfNSquared = 0;
    // Defaults are an integer series that starts at index 1, with no long sums, and evaluation as
    // the question kind.
    int integersOnly = 1;
    int indexStartsAtOne = 1;
    int questionKind = kEvaluate;

    // Any reader or writer that walks these fields depends on this order. Moving a line would
    // shift every later value in stored data.
    template <class F> void forEachField(F&& visit)
    {
        visit(longSumsOfN);
        visit(longSumsOfNSquared);
        visit(integersOnly);
        visit(indexStartsAtOne);
        visit(questionKind);
    }
    // Values the dialog cannot show take their defaults.
    void normalise();
    // Every field takes part, so two records are equal only if all five options match.
    bool operator==(const MGeneralSeriesOptionsRecord& other) const
    {
        return longSumsOfN == other.longSumsOfN && longSumsOfNSquared == other.longSumsOfNSquared &&
               integersOnly == other.integersOnly && indexStartsAtOne == other.indexStartsAtOne &&
               questionKind == other.questionKind;
    }
};

// The options dialog of "General series".
class MGeneralSeriesTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MGeneralSeriesTRVOptions(QWidget* parent = nullptr);
    ~MGeneralSeriesTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    // The values the widgets read and write. The presets fill it without going through the
    // widgets.
    MGeneralSeriesOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* specialGroup = nullptr;
    QCheckBox* linearBox = nullptr;
    QCheckBox* quadraticBox = nullptr;
    QCheckBox* integersBox = nullptr;
    QCheckBox* startBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    // Index 0 is expand, 1 evaluate and 2 write. DoDataExchange passes the first entry as the
    // anchor of the group.
    QRadioButton* kindButtons[3] = {nullptr, nullptr, nullptr};

public slots:
    void optionsChanged() override;

private:
    void retranslateUi();
};

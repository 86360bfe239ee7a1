#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QGroupBox;
class QRadioButton;

// The options of "Cross products" after the multiple-choice flag.
struct MVector3DCrossOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // 0 by X, Y and Z components, 1 through initial and terminal points.
    int given = 0;
    // 0 component form, 1 x i + y j + z k.
    int vectorFormat = 0;
    // What is asked: 0 the cross product, 1 a perpendicular vector, 2 the
    // area of a triangle, 3 of a parallelogram, 4 the volume of a
    // parallelepiped.
    int find = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(given);
        visit(vectorFormat);
        visit(find);
    }
    // A value the radio groups lack takes the group's first button: a kind
    // outside the five would leave the answer empty.
    void normalise();
    bool operator==(const MVector3DCrossOptionsRecord& other) const;
};

// The options dialog of the cross products: how the vectors are given, how
// a vector is written and what is asked.
class MVector3DCrossOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MVector3DCrossOptions(QWidget* parent = nullptr);
    ~MVector3DCrossOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MVector3DCrossOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* givenGroup = nullptr;
    QGroupBox* formatGroup = nullptr;
    QGroupBox* findGroup = nullptr;
    QRadioButton* givenButtons[2] = {};
    QRadioButton* formatButtons[2] = {};
    QRadioButton* findButtons[5] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void retranslateUi();
};

#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;

// The options of "Basics" of the three-dimensional vectors after the
// multiple-choice flag.
struct MVector3DBasicsOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // How a vector may be given.
    bool givenPoints = true;
    bool givenComponents = false;
    bool givenIJ = false;
    // What is asked.
    bool findComponents = true;
    // Kept and exchanged for files that hold them; questions never draw a
    // graph of a vector in space.
    bool findGraph = false;
    bool findIJ = false;
    bool findMag = false;
    bool provideGraph = false;

    template <class F> void forEachField(F&& visit)
    {
        visit(givenPoints);
        visit(givenComponents);
        visit(givenIJ);
        visit(findComponents);
        visit(findGraph);
        visit(findIJ);
        visit(findMag);
        visit(provideGraph);
    }
    // The dialog's rules: a form that is the only one given is not asked
    // for, a form that is the only one asked is not given, some form is
    // given (points) and something is asked (the magnitude). Without them a
    // hand-made file could ask only for the form it gives, and every
    // question would have an empty answer.
    void normalise();
    bool operator==(const MVector3DBasicsOptionsRecord& other) const;
};

// The options dialog of the three-dimensional vector basics: the forms a
// vector may be given in and what is to be found. The graph boxes exist
// for the stored options but never show.
class MVector3DBasicsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MVector3DBasicsOptions(QWidget* parent = nullptr);
    ~MVector3DBasicsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MVector3DBasicsOptionsRecord record;

    QGroupBox* givenGroup = nullptr;
    QGroupBox* findGroup = nullptr;
    QCheckBox* givenPointsBox = nullptr;
    QCheckBox* givenComponentsBox = nullptr;
    QCheckBox* givenIJBox = nullptr;
    QCheckBox* findComponentsBox = nullptr;
    QCheckBox* findIJBox = nullptr;
    QCheckBox* findMagBox = nullptr;
    QCheckBox* findGraphBox = nullptr;
    QCheckBox* provideGraphBox = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
};

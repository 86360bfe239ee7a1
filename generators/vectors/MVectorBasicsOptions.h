#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;

// The options of "Basics" of the plane vectors after the multiple-choice
// flag, in file order.
struct MVectorBasicsOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // Given points, or a given magnitude and angle, come with a figure.
    bool pointsGraph = false;
    bool magDirGraph = false;
    // The forms a vector may be given in.
    bool givenPoints = true;
    bool givenComp = true;
    bool givenIJ = false;
    bool givenMagAngle = false;
    // What is asked.
    bool findGraph = false;
    bool findComp = true;
    bool findIJ = false;
    bool findMag = true;
    bool findDirection = false;
    // With findGraph: a blank graph to draw on.
    bool studentGraph = false;

    template <class F> void forEachField(F&& visit)
    {
        visit(pointsGraph);
        visit(magDirGraph);
        visit(givenPoints);
        visit(givenComp);
        visit(givenIJ);
        visit(givenMagAngle);
        visit(findGraph);
        visit(findComp);
        visit(findIJ);
        visit(findMag);
        visit(findDirection);
        visit(studentGraph);
    }

    // Which boxes the dialog's rules leave enabled.
    struct Enabled
    {
        bool pointsGraph = true;
        bool magDirGraph = true;
        bool givenComp = true;
        bool givenIJ = true;
        bool givenMagAngle = true;
        bool findGraph = true;
        bool findComp = true;
        bool findIJ = true;
        bool findMag = true;
        bool findDirection = true;
        bool studentGraph = true;
    };
    // One pass of the dialog's rules over the values, in their order; the
    // enabled boxes go to `enabled` when given.
    void applyRules(Enabled* enabled = nullptr);
    // The rules as the dialog runs them (twice), so that a loaded or preset
    // set never gives only what it asks, or asks nothing: each question
    // then has an answer line or figure.
    void normalise();
    bool operator==(const MVectorBasicsOptionsRecord& other) const;
};

// The options dialog of the plane vector basics: the forms a question may
// give, the figures that come with them, what is asked, and a blank graph.
class MVectorBasicsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MVectorBasicsOptions(QWidget* parent = nullptr);
    ~MVectorBasicsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MVectorBasicsOptionsRecord record;

    QGroupBox* givenGroup = nullptr;
    QGroupBox* findGroup = nullptr;
    // In the record's field order.
    QCheckBox* boxes[12] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void enableControls();
    void retranslateUi();
};

#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Diagrams" of the plane vectors after the multiple-choice
// flag.
struct MVectorDiagramOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // The answer shows a vector diagram.
    bool drawDiagram = true;
    // The answer shows the resultant's magnitude and direction angle (for
    // components, the two components).
    bool findMagnitudeDirection = false;
    // 0 resolve a vector into components, 1 the resultant of two vectors,
    // 2 of three, 3 of a linear combination of two.
    int problemKind = 1;
    // 0 triangle method, 1 parallelogram method (kinds 1 and 3).
    int diagramMethod = 0;
    // Set by the presets and stored; no question reads it.
    int reservedLevel = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(drawDiagram);
        visit(findMagnitudeDirection);
        visit(problemKind);
        visit(diagramMethod);
        visit(reservedLevel);
    }
    // A kind or method the radio groups lack takes the default; an answer
    // that would show nothing shows the diagram.
    void normalise();
    bool operator==(const MVectorDiagramOptionsRecord& other) const;
};

// The options dialog of the vector diagrams: the kind of problem, whether
// the answer is a diagram and by which method, and whether the magnitude
// and direction are asked.
class MVectorDiagramOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MVectorDiagramOptions(QWidget* parent = nullptr);
    ~MVectorDiagramOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MVectorDiagramOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* kindButtons[4] = {};
    QCheckBox* diagramBox = nullptr;
    QRadioButton* methodButtons[2] = {};
    QCheckBox* magnitudeBox = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
};

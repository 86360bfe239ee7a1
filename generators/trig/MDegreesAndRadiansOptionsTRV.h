#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Radians and degrees" after the multiple-choice flag.
struct MDegreesAndRadiansOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kToRadians = 0;
    static constexpr int kToDegrees = 1;
    static constexpr int kEither = 2;

    // 0 degrees to radians, 1 radians to degrees, 2 either, per question.
    int direction = kEither;
    int includeNegative = 1;
    // Angles beyond one turn.
    int includeLarge = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(direction);
        visit(includeNegative);
        visit(includeLarge);
    }
    // A direction the radio group does not have takes the default; a
    // check box is 0 or 1.
    void normalise();
    bool operator==(const MDegreesAndRadiansOptionsRecord& other) const
    {
        return direction == other.direction && includeNegative == other.includeNegative &&
               includeLarge == other.includeLarge;
    }
};

// The options dialog of "Radians and degrees": two check boxes (negative
// and large angles) and the direction of the conversion. It keeps the
// base's optionsChanged: every option combination has questions.
class MDegreesAndRadiansOptionsTRV : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MDegreesAndRadiansOptionsTRV(QWidget* parent = nullptr);
    ~MDegreesAndRadiansOptionsTRV() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MDegreesAndRadiansOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QCheckBox* includeNegativeBox = nullptr;
    QCheckBox* includeLargeBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* toRadiansButton = nullptr;
    QRadioButton* toDegreesButton = nullptr;
    QRadioButton* eitherButton = nullptr;

private:
    void retranslateUi();
};

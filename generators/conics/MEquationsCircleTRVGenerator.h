#pragma once

#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MMathList.h"
#include "Common/relations/MEquation.h"
#include "document/MRecordTopic.h"
#include "generators/conics/MEquationsCircleTRVOptions.h"
#include "graphics/conics/MConicCircle.h"

// "Circles, writing equations": facts about a circle (an equation in the
// other form, perhaps with a translation, the centre with the radius, area,
// circumference, a point or a tangent line, the quadrant of the centre with
// tangent lines, a diameter, three points or a graph) and its equation in
// standard or general conic form. Wrong choices come from a wrongly signed
// translation, the answer's numbers changed or a nearby circle, never the
// answer's circle again.
class MEquationsCircleTRVGenerator
    : public MRecordTopic<MEquationsCircleTRVOptionsRecord, MEquationsCircleTRVOptions>
{
    M_DECLARE_SERIAL(MEquationsCircleTRVGenerator)

public:
    static constexpr int kKindCode = 533;
    static constexpr double kGraphSize = 2880;
    // Circles drawn for the tangent lines before the question is drawn
    // again from the start.
    static constexpr int kMaxRedraws = 200;

    static const char* const kGivenDescriptions[15];
    static const char* const kFormTexts[2];

    MEquationsCircleTRVGenerator();
    ~MEquationsCircleTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // "Translated 3 left, 2 up" of a translation (dx, dy) other than (0, 0).
    static MMathList translationText(int dx, int dy);
    // Fills the tangent-lines text for the circle; false when the circle is
    // not near an axis or is centred at the origin.
    bool tangentLinesText();
    MMathList givenFacts();
    // The circle, moved by the translation (a wrongly signed one without
    // store), in the asked form; with store it is kept as the answer.
    MMathList answerEquation(MConicCircle circle, bool store);

    const MConicCircle& circle() const { return m_circle; }
    int drawnKind() const { return m_kind; }
    int dx() const { return m_dx; }
    int dy() const { return m_dy; }

private:
    bool chooseCircle();
    bool translated() const { return m_kind >= 3 && m_kind <= 5; }

    MConicCircle m_circle;
    MEquation m_equation;
    // The point on the circle (or the first of three), the second and
    // third of three, and the two ends of a diameter.
    MOrderedPair m_points[5];
    MMathList m_tangentText;
    MEquationsCircleTRVOptionsRecord m_options;
    int m_kind = 6;
    int m_dx = 0;
    int m_dy = 0;
};

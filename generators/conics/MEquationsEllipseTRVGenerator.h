#pragma once

#include "Common/containers/MMathList.h"
#include "document/MRecordTopic.h"
#include "generators/conics/MEquationsEllipseTRVOptions.h"
#include "graphics/conics/MEllipse.h"

// "Ellipses, writing equations": facts about an ellipse (an equation in the
// other form, its vertices, co-vertices, foci, centre with lengths, axes,
// eccentricity, or its graph) and its equation in standard or general
// conic form. Wrong choices are the equations of nearby ellipses.
class MEquationsEllipseTRVGenerator
    : public MRecordTopic<MEquationsEllipseTRVOptionsRecord, MEquationsEllipseTRVOptions>
{
    M_DECLARE_SERIAL(MEquationsEllipseTRVGenerator)

public:
    static constexpr int kKindCode = 535;
    static constexpr double kGraphSize = 2880;
    // Variants tried for one wrong answer before the question is drawn
    // again.
    static constexpr int kMaxVariants = 200;

    static const char* const kGivenDescriptions[25];
    static const char* const kFormTexts[2];

    MEquationsEllipseTRVGenerator();
    ~MEquationsEllipseTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    MMathList givenFacts();
    MMathList answerEquation(const MEllipse& ellipse) const;

    const MEllipse& ellipse() const { return m_ellipse; }
    int drawnKind() const { return m_kind; }

private:
    void chooseEllipse();
    // The fact lines.
    MMathList pointsLine(const char* label, int which) const;
    MMathList onePointLine(const char* label, int which) const;
    MMathList lengthLine(const char* label, const MExpression& length) const;
    MMathList centerLine() const;
    MMathList interceptLine() const;

    MEllipse m_ellipse;
    MEquationsEllipseTRVOptionsRecord m_options;
    int m_kind = 4;
};

#pragma once

#include "Common/containers/MMathList.h"
#include "document/MRecordTopic.h"
#include "generators/conics/MEquationsHyperbolaTRVOptions.h"
#include "graphics/conics/MHyperbola.h"

// "Hyperbolas, writing equations": facts about a hyperbola (an equation in
// the other form, vertices or foci with a second fact, the centre with the
// axes or the central rectangle, the eccentricity, or its graph with the
// central rectangle and asymptotes) and its equation in standard or
// general conic form. Wrong choices are the equations of nearby
// hyperbolas, which may open the other way.
class MEquationsHyperbolaTRVGenerator
    : public MRecordTopic<MEquationsHyperbolaTRVOptionsRecord, MEquationsHyperbolaTRVOptions>
{
    M_DECLARE_SERIAL(MEquationsHyperbolaTRVGenerator)

public:
    static constexpr int kKindCode = 537;
    static constexpr double kGraphSize = 2880;
    // The central rectangle and asymptotes of the graph: dark grey.
    static constexpr int kGuideColour = 0x323232;

    static const char* const kGivenDescriptions[20];
    static const char* const kFormTexts[2];

    MEquationsHyperbolaTRVGenerator();
    ~MEquationsHyperbolaTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    MMathList givenFacts();
    MMathList answerEquation(const MHyperbola& hyperbola) const;

    const MHyperbola& hyperbola() const { return m_hyperbola; }
    int drawnKind() const { return m_kind; }

private:
    void chooseHyperbola();

    MHyperbola m_hyperbola;
    MEquationsHyperbolaTRVOptionsRecord m_options;
    int m_kind = 4;
};

#pragma once

#include "document/MRecordTopic.h"
#include "generators/conics/MPropertiesParabolaTRVOptions.h"
#include "graphics/conics/MParabola.h"

class MGeometryGraph;

// "Parabolas, graphing & properties": the equation of a parabola, and its
// graph to sketch, some of its properties to find, or both. Wrong choices
// are the graphs or properties of nearby parabolas; a question that asks
// only the direction of opening offers the four directions.
class MPropertiesParabolaTRVGenerator
    : public MRecordTopic<MPropertiesParabolaTRVOptionsRecord, MPropertiesParabolaTRVOptions>
{
    M_DECLARE_SERIAL(MPropertiesParabolaTRVGenerator)

public:
    static constexpr int kKindCode = 530;
    // The blank grid and its overlay, and the smaller answer graph.
    static constexpr int kWorkGraphSize = 2880;
    static constexpr int kAnswerGraphSize = 1872;
    // Variants tried for one wrong answer before the question is drawn
    // again.
    static constexpr int kMaxVariants = 200;

    MPropertiesParabolaTRVGenerator();
    ~MPropertiesParabolaTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The asked properties of the parabola, one line each.
    MMathList propertiesList(const MParabola& parabola) const;
    // A graph of the parabola (with its properties beside it) or the
    // properties alone.
    MMathList answerList(const MParabola& parabola) const;
    // The properties asked, joined as the texts of the set write them.
    static CString propertyWords(const MPropertiesParabolaTRVOptionsRecord& options);

    const MParabola& parabola() const { return m_parabola; }
    int currentForm() const { return m_currentForm; }
    int distractorCount() const { return m_distractorCount; }

private:
    void chooseParabola(bool keepOrientation, bool vertical);
    MMathList givenEquation();
    void drawAnswer(MGeometryGraph& graph, const MParabola& parabola, int size) const;
    void addDirectionChoices();
    // Every line the graph is asked to mark lies in its window.
    bool marksFitOnGraph(const MParabola& parabola) const;

    MParabola m_parabola;
    MPropertiesParabolaTRVOptionsRecord m_options;
    int m_currentForm = 0;
    // Wrong answers made by this set so far; every twentieth starts from a
    // new parabola.
    int m_distractorCount = 0;
    // The properties the answer states, which no wrong choice may state.
    CString m_answerProperties;
};

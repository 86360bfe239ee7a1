#pragma once

#include "Common/expression/MExpression.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/explog/MLogPropertiesTRVOptions.h"

// "Properties of logarithms": a logarithm of a product, quotient, power or
// root of numbers or letters to expand into sums, differences and multiples
// of logarithms, or such an expansion to condense into one logarithm. The
// argument comes from templates in placeholders (A to D for the quantities,
// R and S for exponents, M for a root's index), four levels of them; the
// wrong choices are the answers of other templates of the level built from
// the same values.
class MLogPropertiesTRVGenerator
    : public MRecordTopic<MLogPropertiesOptionsRecord, MLogPropertiesTRVOptions>
{
    M_DECLARE_SERIAL(MLogPropertiesTRVGenerator)

public:
    static constexpr int kKindCode = 588;
    // Redraws of the values, or rebuilds of a condense question, before the
    // question is made again.
    static constexpr int kMaxDraws = 1000;

    MLogPropertiesTRVGenerator();
    ~MLogPropertiesTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The template T of a level (0 to 3) and number (from 1), in the
    // placeholders; the integer 0 for a template the level lacks.
    MExpression argumentTemplate(int level, int index) const;

    // The placeholders, never changed.
    MExpression m_letterA, m_letterB, m_letterC, m_letterD;
    MExpression m_exponentR, m_exponentS;
    MExpression m_rootIndexM;
    // Their values in the last build.
    MExpression m_letterValues[4];
    MExpression m_exponentValues[2];
    MExpression m_rootIndexValue;
    MExpression m_base;
    // log_b(T), its expansion and its condensed form, with the values in.
    MExpression m_zivodiLog;
    MExpression m_expandedLog;
    MExpression m_condensedLog;

private:
    // Draws the base and the values; false at a draw bound.
    bool drawValues();
    // A template of the level, values unless `variant`, and the three
    // logarithms; false at a draw bound.
    bool buildLogarithms(bool variant);
    // The placeholders a template uses: A to D as bits 0 to 3, R, S and M
    // as bits 4 to 6.
    static int placeholdersOf(const MExpression& argument);
    // Points each placeholder at the value it takes: its own, or, for a
    // quantity (A to D) of a wrong choice's that the question lacks, one of
    // the question's that the choice lacks; false when there are too few.
    bool mapOntoQuestion(int placeholders);
    // The argument of a wrong choice with the question's quantities that it
    // leaves out (after mapOntoQuestion) as factors in front.
    MExpression withEveryQuantity(const MExpression& argument) const;
    // The value placeholder k (A to D, R, S, M) takes.
    const MExpression& sourceValue(int placeholder) const;
    void substituteLetters(MExpression& target) const;
    void substituteNumbers(MExpression& target) const;
    MMathList makeQuestionContent() const;
    MMathList makeAnswer() const;

    MLogPropertiesOptionsRecord m_options;
    int m_questionPlaceholders = 0;
    // Where A to D, R, S and M take their values from: 0 to 3 the
    // quantities, 4 R, 5 S, 6 M.
    int m_source[7] = {0, 1, 2, 3, 4, 5, 6};
};

// Condensing logarithms: the properties topic set to condense.
M_DECLARE_PRESET_SUBKIND(MCondenseLogsTRVGenerator, MLogPropertiesTRVGenerator);

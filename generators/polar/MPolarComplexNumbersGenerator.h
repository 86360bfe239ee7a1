#pragma once

#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/common/MComplexNumber.h"
#include "generators/polar/MPolarComplexNumbersOptions.h"

// "Complex numbers in polar form": a complex number given as a + bi or as
// r(cos θ + i sin θ), asked for its absolute value, its graph in the
// complex plane, its other form, a product or quotient with a second
// number, a power or all n-th roots. Wrong choices are the answers of fresh
// numbers, drawn as the answer's were; a converted number, a product, a
// quotient or a power also looks like the answer (a radical where it has
// one, off the axes where it is). Polar roots take the roots of the number
// turned to another special angle.
class MPolarComplexNumbersGenerator
    : public MRecordTopic<MPolarComplexNumbersOptionsRecord, MPolarComplexNumbersOptions>
{
    M_DECLARE_SERIAL(MPolarComplexNumbersGenerator)

public:
    static constexpr int kKindCode = 509;

    MPolarComplexNumbersGenerator();
    ~MPolarComplexNumbersGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;
    // Roots stand one below the other in the answer key: each question
    // keeps room for its own answer. A graph's answer is drawn over the
    // blank graph or stands beside the question, and needs none.
    int spaceTrailingFor(const MQuestion& question, int space) const override
    {
        if (record.complexity == MPolarComplexNumbersOptionsRecord::kGraph)
            return space;
        return roomForOwnAnswer(question, space);
    }

    // The answer of the problem for the numbers, written in the form
    // (0 rectangular, 1 polar) and unit (90 degrees, 91 radians).
    static MMathList answerFor(int complexity, const MComplexNumber& first,
                               const MComplexNumber& second, int n, int form, int unit);

    // Test hooks: what the last question (not a wrong choice) was made of.
    const MComplexNumber& askedFirst() const { return m_askedFirst; }
    const MComplexNumber& askedSecond() const { return m_askedSecond; }
    int drawnGivenForm() const { return m_givenForm; }
    int drawnAnswerForm() const { return m_answerForm; }
    int drawnUnit() const { return m_unit; }
    int drawnN() const { return m_n; }

private:
    bool usesPolarDraw();
    // Wrong choices of these problems look like the answer (MComplexLook).
    bool keepsAnswerLook() const;
    MComplexLook drawnLook() const;
    // A variant (a wrong choice) is drawn as the answer was and, where the
    // problem keeps the answer's look, looks like it.
    bool drawNumbers(bool variant);
    MMathList composeQuestion() const;
    void setUpWrongChoices();

    int m_complexity = MPolarComplexNumbersOptionsRecord::kConvert;
    bool m_provideGraph = false;
    int m_givenForm = 0;
    int m_answerForm = 0;
    int m_unit = MExpression::AngleDegrees;
    int m_n = 2;
    MComplexNumber m_first;
    MComplexNumber m_second;
    MComplexNumber m_askedFirst;
    MComplexNumber m_askedSecond;
    // How the answer's numbers were drawn and how the answer looks.
    bool m_answerPolarDraw = false;
    MComplexLook m_answerLook;
};

M_DECLARE_PRESET_SUBKIND(MPolarComplexNumbersAbsoluteValueGenerator,
                         MPolarComplexNumbersGenerator);
M_DECLARE_PRESET_SUBKIND(MPolarComplexNumbersGraphGenerator, MPolarComplexNumbersGenerator);
M_DECLARE_PRESET_SUBKIND(MPolarComplexNumbersConvertGenerator, MPolarComplexNumbersGenerator);
M_DECLARE_PRESET_SUBKIND(MPolarComplexNumbersMultiplyGenerator, MPolarComplexNumbersGenerator);
M_DECLARE_PRESET_SUBKIND(MPolarComplexNumbersDivideGenerator, MPolarComplexNumbersGenerator);
M_DECLARE_PRESET_SUBKIND(MPolarComplexNumbersPowerGenerator, MPolarComplexNumbersGenerator);
M_DECLARE_PRESET_SUBKIND(MPolarComplexNumbersRootGenerator, MPolarComplexNumbersGenerator);

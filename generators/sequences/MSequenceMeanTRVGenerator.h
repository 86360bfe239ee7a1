#pragma once

#include "Common/expression/MExpression.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/sequences/MArithmeticSequence.h"
#include "generators/sequences/MGeometricSequence.h"
#include "generators/sequences/MSequenceMeanTRVOptions.h"

#include <vector>

// "Arithmetic and geometric mean": a stretch of a sequence with one to five
// terms missing between two given terms; the missing terms are the answer.
class MSequenceMeanTRVGenerator
    : public MRecordTopic<MSequenceMeanOptionsRecord, MSequenceMeanTRVOptions>
{
    M_DECLARE_SERIAL(MSequenceMeanTRVGenerator)

public:
    static constexpr int kKindCode = 547;
    // The largest term a geometric stretch shows.
    static constexpr double kTermBound = 10000;

    MSequenceMeanTRVGenerator();
    ~MSequenceMeanTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // "1", "2 or 4", "1, 2, or 4": the counts of missing terms allowed.
    static CString countList(const MSequenceMeanOptionsRecord& options);
    static CString descriptionFor(const MSequenceMeanOptionsRecord& options);
    static CString promptFor(const MSequenceMeanOptionsRecord& options);

private:
    // t_1 to t_(m+2) from the question's sequence.
    void fillTerms();
    MMathList middleTerms() const;
    // Whether t_2 to t_(m+1) are the answer's terms with the signs of the
    // first, third, ... changed: the run with ratio -r through the same
    // given terms.
    bool isAlternateAnswer() const;
    std::vector<MExpression> answerTerms() const;

    // The question being made.
    MSequenceMeanOptionsRecord m_options;
    int m_missingCount = 1;
    MArithmeticSequence m_arithmetic;
    MGeometricSequence m_geometric;
    MExpression m_terms[7];
};

// "Geometric mean": the means topic set to geometric sequences.
M_DECLARE_PRESET_SUBKIND(MSequenceGeometricMeanTRVGenerator, MSequenceMeanTRVGenerator);

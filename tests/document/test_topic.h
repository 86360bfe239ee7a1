#pragma once

// A test-only topic generator registered under its own name, and builders
// of questions and sets, shared by the document's tests, its fuzz target and
// its benchmark.

#include "Common/containers/MMathList.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"

// A topic that asks for n + k with choices n + k + 0 ... n + k + 4; its
// options are the first addend and a kind code, stored after the base
// record.
class MTestTopicGenerator : public MGenerator
{
    M_DECLARE_SERIAL(MTestTopicGenerator)

public:
    MTestTopicGenerator();

    MQuestion* makeQuestion() override;
    void optionsToDialog() override { ++optionsToDialogCalls; }
    void dialogToOptions() override {}
    void Serialize(CArchive& ar) override;

    qint32 firstAddend = 3;
    qint32 kind = 1;
    // The next questions' second addends, one per question; then counting on.
    int nextAddend = 1;
    // Questions made illegal on purpose (the expression is an illegal node).
    int illegalLeft = 0;
    // Every question the same (nextAddend stays).
    bool sameEveryTime = false;
    // Writing the set's options fails as a full disk would.
    bool failWhenStored = false;
    int optionsToDialogCalls = 0;
};

// A list of one typed expression, or one text.
MMathList mathList(const char* typed);
MMathList textList(const char* text);

// A multiple-choice question "n + k" whose choices are n + k ... n + k + 4,
// the answer at index answer, with the given signature value.
MExpQuestion* makeTestQuestion(int value, int answer = 0, int format = MQuestion::kMultipleChoice);

// A test set of `count` questions with directions; question i has the
// value firstValue + i.
MTestTopicGenerator* makeSet(int count, const char* directions, int firstValue = 1);

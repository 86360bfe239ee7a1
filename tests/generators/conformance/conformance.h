#pragma once

// The checks every topic passes, whatever its family: a set of the topic
// makes its questions through the framework's own path, seed after seed, and
// each question is legal and shows no error text, has an answer, holds that
// answer among its choices exactly once and no two choices of equal value
// or (figures and graphs) drawn alike,
// has no wrong choice that is the answer in disguise or gives it away (see
// ConformanceResult::choiceFailures), writes no two signs in a row in any
// of its written forms (sign_runs.h), writes LaTeX that TeX typesets, and
// lays out inside the printable page; the set is saved and reopened
// unchanged; and over the topic's questions the answer is the one choice
// that looks unlike the rest no more often than chance makes it
// (odd_choice.h). Topic tests keep their own independent answer checks;
// this is the floor every topic stands on.

#include "odd_choice.h"

#include "document/MGenerator.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ConformanceCase
{
    std::string className;
    int preset = 0; // 0 the dialog's defaults, 1 easy, 2 medium, 3 hard
    bool multipleChoice = false;
    // Keep a line for each question made (ConformanceResult::questionLines).
    bool questionLines = false;
};

struct ConformanceFormula
{
    std::string where; // the case, seed and question
    std::string latex;
};

struct ConformanceResult
{
    // Each names the class, its options, the seed and the question text.
    std::vector<std::string> failures;
    // The faults of multiple-choice questions' wrong choices: a variable the
    // question does not have, other words around the math than the rest, an
    // undefined value, the answer in disguise (another order, sides swapped,
    // equal in value). Kept apart so that a topic whose fix is under way can
    // be let through by name.
    std::vector<std::string> choiceFailures;
    std::vector<ConformanceFormula> formulas;
    int questions = 0;
    // Multiple-choice questions whose answer is the only choice written in
    // its number format (a student could pick it by its look).
    int answerAloneInFormat = 0;
    // Multiple-choice questions whose answer alone is worded as it is, the
    // wrong choices all alike.
    int answerAloneInWords = 0;
    // Multiple-choice questions whose answer may be the one choice that
    // looks unlike the rest (odd_choice.h).
    OddChoiceTally oddChoices;
    // With ConformanceCase::questionLines, each question as a line of its
    // case, seed, text, choices and record digest (support/question_line.h),
    // for comparing two builds' questions.
    std::vector<std::string> questionLines;
};

using ConformanceSetMaker = std::function<std::unique_ptr<MGenerator>()>;

// Makes `seeds` questions of a set from `make` (seed k seeds the thread's
// generator and the shared engines with k before question k) and checks
// them. A null set from `make` is one failure.
ConformanceResult checkTopic(const ConformanceCase& c, int seeds,
                             const ConformanceSetMaker& make);

// The formulas KaTeX refuses, each with where it comes from; `unavailable`
// says why nothing could be checked (no node, no KaTeX).
std::vector<std::string> formulasTeXRefuses(const std::vector<ConformanceFormula>& formulas,
                                           std::string& unavailable);

class QWidget;

// The keyboard letters that two controls of the window share (the toolkit
// drops such a key as ambiguous), each as "Alt+X: first, second", and the
// labels of the controls "missing" names that have none.
std::vector<std::string> sharedMnemonics(const QWidget& window);
std::vector<std::string> controlsWithoutMnemonic(const QWidget& window,
                                                 const std::vector<std::string>& names);

// The sentinel a text shows ("ERROR", "Error", "Invalid", "nan", "inf" as
// words), or empty.
std::string sentinelIn(const QString& text);

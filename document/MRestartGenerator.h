#pragma once

#include "Common/containers/MMathList.h"
#include "document/MGenerator.h"
#include "object/CPtrList.h"

#include <atomic>
#include <type_traits>

class MExpQuestion;
class MExpression;
class MStandardQueryOptions;
class QWidget;

// The layers between MGenerator and a topic that turn random draws and a
// question text into a complete multiple-choice question:
//
//   MGenerator <- MDeferredChoicesGenerator <- MStandardGenerator
//              <- MRestartGenerator <- MModernGenerator<Options> <- topic
//
// A topic on MModernGenerator writes only buildQuestion, updateDirections
// and, when its wrong answers are not variants of the right one,
// makeWrongAnswer.

// Collects wrong answers a topic knows while it builds a question, and
// offers them to the question as its first wrong choices.
class MDeferredChoicesGenerator : public MGenerator
{
public:
    MDeferredChoicesGenerator();
    // Deletes the deferred choices.
    ~MDeferredChoicesGenerator() override;

    // Appends a copy (the expression or text in a one-item list).
    void addDeferredChoice(const MMathList& choice);
    void addDeferredChoice(const MExpression& choice);
    void addDeferredChoice(const CString& text);
    void clearDeferredChoices();
    int deferredChoiceCount() const { return m_deferredChoices.GetCount(); }

    // Offers the deferred choices as wrong choices from nextIndex on (up to
    // index 4), advancing nextIndex for each the question takes. Modes: 0
    // and 1 all in the order collected, 2 all shuffled, 3 each with a
    // percent chance in order, 4 each with the chance, shuffled. A choice
    // equal to an earlier one, as a list or in value (equalInValue,
    // Common/containers/ChoiceValues.h), is not taken.
    void moveDeferredChoicesTo(int& nextIndex, MExpQuestion* question, int mode, int percent);

protected:
    // Owned MMathLists.
    CObList m_deferredChoices;
};

// Keeps the set's free-response / multiple-choice flag.
class MStandardGenerator : public MDeferredChoicesGenerator
{
public:
    MStandardGenerator();
    ~MStandardGenerator() override;

    // For 8 or 9: every question takes it, the flag follows, and the dialog
    // shows it (optionsToDialog); other values do nothing.
    void setAnswerFormat(int format) override;

    int multipleChoice = 0;
};

// The restart loop: builds a question until everything in it is legal,
// configures it, then fills its wrong choices, rebuilding the whole question
// when no distinct wrong choice can be found.
//
// The loop is bounded in work, never in time, so that a seeded worker makes
// the same questions however loaded the machine is: at most maxRounds whole
// rebuilds, maxBuilds builds (first and variant builds together, over all
// rounds) and maxCandidates wrong-answer candidates per question, far above
// what any topic needs. At a bound makeQuestion returns null, which the
// generation controller counts as a failure and the options dialog shows as
// an empty sample: an impossible combination of options never hangs the
// program.
//
// Not shared between threads: every worker runs its own copy of the set.
class MRestartGenerator : public MStandardGenerator
{
public:
    static constexpr int kDefaultMaxRounds = 1000;
    static constexpr int kDefaultMaxBuilds = 2000;
    static constexpr int kDefaultMaxCandidates = 100000;
    // Candidates per choice index before the question is rebuilt.
    static constexpr int kMaxCandidates = 200;

    MRestartGenerator();
    ~MRestartGenerator() override;

    // A new question the caller owns, or null at a bound.
    MQuestion* makeQuestion() override;

    // --- the topic's steps ---
    // Draws the parameters and writes questionContent, answerContent and
    // signature; may add deferred choices and set restart. With variant set
    // it keeps the kind and names already chosen and only redraws numbers.
    virtual void buildQuestion(bool variant) = 0;
    // Sets the directions, the description and the question's prompt from
    // the options.
    virtual void updateDirections() = 0;
    // One wrong answer (default: an integer from 1 to 10); may set restart
    // to ask for a whole new question.
    virtual MMathList makeWrongAnswer();

    // --- the loop's steps, callable by topics ---
    // Builds until the question and answer content are legal and restart is
    // clear; false at a bound (no current question then).
    bool buildUntilValid(bool variant);
    // The current question's format, signature, answers flag, choice counts,
    // text, answer (choice 0) and trailing space.
    void configureQuestion();
    // A copy of the answer of a variant build; the current question is kept.
    MMathList buildVariantAnswer();
    // Fills the wrong choices; false when the question has to be rebuilt
    // (the current question is then deleted). A candidate equal to an
    // earlier choice as a list or in value is refused.
    bool addWrongChoices();

    MExpQuestion* currentQuestion() const { return m_currentQuestion; }

    // Test and topic hook: the loop's bounds per question (each at least 1).
    void setRestartBounds(int maxRounds, int maxBuilds, int maxCandidates = kDefaultMaxCandidates);
    // While *stop is true the loop ends at its next build or round, as at a
    // bound (any thread may set it; null: never).
    void setStopFlag(const std::atomic<bool>* stop) { m_stop = stop; }

    // The work of the last makeQuestion: whole rounds started, builds
    // (first and variant) and wrong-answer candidates made.
    int lastRounds() const { return m_rounds; }
    int lastBuilds() const { return m_builds; }
    int lastCandidates() const { return m_candidates; }

protected:
    MMathList questionContent;
    MMathList answerContent;
    int signature[6] = {0, 0, 0, 0, 0, 0};
    // The question-type code of the topic or sub-kind.
    int kindCode = 0;
    // Choices the question gets (1 to 5).
    int choiceCount = 5;
    bool restart = false;
    // How deferred choices are offered (moveDeferredChoicesTo's modes).
    int deferredMode = 1;
    int deferredPercent = 50;
    // Where the remaining wrong choices come from: 0 makeWrongAnswer, 2 none
    // (the topic adds its own), other values a variant build.
    int choiceMode = 0;
    // Wrong-answer candidates made since the question was started.
    int candidateCount = 0;

    // Whether the topic's options dialog offers free response or multiple
    // choice (an MStandardQueryOptions). Decides the format of a question
    // made before the dialog exists; MModernGenerator knows its class.
    virtual bool offersAnswerFormat() const;

private:
    bool stopped() const { return m_stop && m_stop->load(std::memory_order_relaxed); }
    void dropCurrentQuestion();

    MExpQuestion* m_currentQuestion = nullptr;
    int m_maxRounds = kDefaultMaxRounds;
    int m_maxBuilds = kDefaultMaxBuilds;
    int m_maxCandidates = kDefaultMaxCandidates;
    const std::atomic<bool>* m_stop = nullptr;
    bool m_boundReached = false;
    // Inside makeQuestion: the builds count over the whole question.
    bool m_making = false;
    int m_rounds = 0;
    int m_builds = 0;
    int m_candidates = 0;
};

// A topic bound to its options dialog class. The dialog is made on first
// use (MGenerator::ensureOptions) with the main window as parent and the set
// attached; dialog() is that dialog, typed.
template <class Options> class MModernGenerator : public MRestartGenerator
{
public:
    MModernGenerator() = default;
    ~MModernGenerator() override = default;

    // Made on first use; null where no widget may be made (off the GUI
    // thread, or without a widget application).
    Options* dialog() { return static_cast<Options*>(ensureOptions()); }
    Options* dialog() const { return static_cast<Options*>(options()); }

protected:
    MQueryOptions* createOptions() override;
    bool offersAnswerFormat() const override
    {
        return std::is_base_of<MStandardQueryOptions, Options>::value;
    }
};

// Declared apart so that this header needs no widget header.
QWidget* optionsDialogParent();

template <class Options> MQueryOptions* MModernGenerator<Options>::createOptions()
{
    return new Options(optionsDialogParent());
}

/*
 * Makes multiple-choice questions by drawing them at random and retrying. makeQuestion runs
 * rounds, and each round builds a question until its content is legal, configures it and fills its
 * wrong choices. Wrong choices come from the deferred choices first, then from makeWrongAnswer or
 * from variant builds. A round whose choices cannot be filled drops the question and starts over.
 * m_currentQuestion is the question being worked on, owned here until makeQuestion hands it to the
 * caller; counters for rounds, builds and candidates bound the work, and the stop flag can end it
 * early.
 */
#include "document/MRestartGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/expression/MExpression.h"
#include "document/MAppContext.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/widgets/MQueryOptions.h"
#include "util/core/Random.h"

#include <memory>

namespace {

// A wrong choice is taken only when no earlier choice equals it, in value
// (0.5 beside 1/2) or as a list (the question's own test): a student could
// otherwise rule out the copies, or find two right answers.
bool offerWrongChoice(MExpQuestion* question, int index, const MMathList& candidate)
{
    // Choice 0 holds the right answer, so a candidate equal to it is refused as well.
    for (int i = 0; i < index && i < 5; ++i)
        if (equalInValue(question->choice(i), candidate))
            return false;
    // The false argument marks a wrong choice. The question can still refuse it, and the caller
    // advances its index only on true.
    return question->addChoice(index, candidate, false);
}

} // namespace

// --- deferred choices ---

MDeferredChoicesGenerator::MDeferredChoicesGenerator() = default;

MDeferredChoicesGenerator::~MDeferredChoicesGenerator()
{
    clearDeferredChoices();
}

void MDeferredChoicesGenerator::addDeferredChoice(const MMathList& choice)
{
    m_deferredChoices.AddTail(new MMathList(choice));
}

void MDeferredChoicesGenerator::addDeferredChoice(const MExpression& choice)
{
    m_deferredChoices.AddTail(new MMathList(MMathObject(choice)));
}

void MDeferredChoicesGenerator::addDeferredChoice(const CString& text)
{
    m_deferredChoices.AddTail(new MMathList(MMathObject(text.constData())));
}

void MDeferredChoicesGenerator::clearDeferredChoices()
{
    m_deferredChoices.deleteAll();
}

void MDeferredChoicesGenerator::moveDeferredChoicesTo(int& nextIndex, MExpQuestion* question,
                                                      int mode, int percent)
{
    // An index past 4 means all five choice slots are already filled.
    if (!question || nextIndex > 4)
        return;
    // The shuffle reorders the stored list itself, so a later call sees the shuffled order.
    if (mode == 2 || mode == 4)
        shuffleList(m_deferredChoices);
    const bool byChance = mode == 3 || mode == 4;
    for (POSITION pos = m_deferredChoices.GetHeadPosition(); pos && nextIndex < 5;
         pos = pos->next) {
        // A choice skipped by chance is not tried again. With mode 3 and percent 50, each choice
        // is left out about half the time.
        if (byChance && !randomChance(percent))
            continue;
        if (offerWrongChoice(question, nextIndex, *static_cast<MMathList*>(pos->data)))
            ++nextIndex;
    }
}

// --- standard ---

MStandardGenerator::MStandardGenerator() = default;

MStandardGenerator::~MStandardGenerator() = default;

void MStandardGenerator::setAnswerFormat(int format)
{
    if (format != MQuestion::kMultipleChoice && format != MQuestion::kFreeResponse)
        return;
    MDeferredChoicesGenerator::setAnswerFormat(format);
    multipleChoice = format != MQuestion::kFreeResponse ? 1 : 0;
    // The flag is set before optionsToDialog so that the dialog shows the new format.
    optionsToDialog();
}

// --- restart loop ---

MRestartGenerator::MRestartGenerator() = default;

MRestartGenerator::~MRestartGenerator()
{
    dropCurrentQuestion();
}

void MRestartGenerator::setRestartBounds(int maxRounds, int maxBuilds, int maxCandidates)
{
    // Each bound is at least one. For example, setRestartBounds(0, -3) gives one round and one
    // build.
    m_maxRounds = qMax(1, maxRounds);
    m_maxBuilds = qMax(1, maxBuilds);
    m_maxCandidates = qMax(1, maxCandidates);
}

bool MRestartGenerator::offersAnswerFormat() const
{
    return false;
}

void MRestartGenerator::dropCurrentQuestion()
{
    delete m_currentQuestion;
    m_currentQuestion = nullptr;
}

MMathList MRestartGenerator::makeWrongAnswer()
{
    return MMathList(MMathObject(MExpression(randomInt(1, 10))));
}

MQuestion* MRestartGenerator::makeQuestion()
{
    // The previous question belongs to its caller.
    m_currentQuestion = nullptr;
    // These counters are reset here so that lastRounds, lastBuilds and lastCandidates describe
    // only this question.
    m_boundReached = false;
    m_rounds = 0;
    m_builds = 0;
    m_candidates = 0;
    // The guard sets m_making for the whole loop and clears it on any exit, including an
    // exception. While it is set, buildUntilValid shares one builds budget over all rounds.
    struct Making
    {
        bool& flag;
        explicit Making(bool& f) : flag(f) { flag = true; }
        ~Making() { flag = false; }
    } making(m_making);
    MQuestion* made = nullptr;
    while (m_rounds < m_maxRounds && m_candidates < m_maxCandidates && !m_boundReached &&
           !stopped()) {
        ++m_rounds;
        candidateCount = 0;
        if (!buildUntilValid(false))
            break;
        configureQuestion();
        updateDirections();
        const bool filled = addWrongChoices();
        m_candidates += candidateCount;
        if (filled) {
            m_currentQuestion->scrambleChoices(true);
            // Clearing m_currentQuestion hands the question to the caller, so the
            // dropCurrentQuestion below does not delete it.
            made = m_currentQuestion;
            m_currentQuestion = nullptr;
            break;
        }
    }
    // This deletes only a leftover question, such as one from a round cut short by the stop flag.
    dropCurrentQuestion();
    return made;
}

bool MRestartGenerator::buildUntilValid(bool variant)
{
    // Outside makeQuestion (a topic running the steps itself) each call has
    // the whole budget.
    if (!m_making)
        m_builds = 0;
    while (m_builds < m_maxBuilds && !stopped()) {
        ++m_builds;
        // Each build starts with empty content, no deferred choices, a zero signature and a new
        // question, so nothing from a rejected build carries over.
        questionContent.clear();
        answerContent.clear();
        clearDeferredChoices();
        for (int& value : signature)
            value = 0;
        dropCurrentQuestion();
        restart = false;
        m_currentQuestion = new MExpQuestion();
        buildQuestion(variant);
        if (restart)
            continue;
        if (questionContent.hasIllegalItem() || answerContent.hasIllegalItem()) {
            restart = true;
            continue;
        }
        return true;
    }
    dropCurrentQuestion();
    // Setting m_boundReached ends both the round loop in makeQuestion and the candidate loop in
    // addWrongChoices.
    m_boundReached = true;
    return false;
}

void MRestartGenerator::configureQuestion()
{
    MExpQuestion* q = m_currentQuestion;
    if (!q)
        return;
    // Multiple choice only where the dialog offers it and it is chosen. A set
    // read or copied where no widget may be made has no dialog yet: its own
    // flag stands for the dialog's choice, which optionsToDialog fills from it.
    bool multiple = false;
    if (const MQueryOptions* dialog = options()) {
        const auto* standard = dynamic_cast<const MStandardQueryOptions*>(dialog);
        multiple = standard && standard->answerFormatIndex != 0;
    } else {
        multiple = offersAnswerFormat() && multipleChoice != 0;
    }
    q->setAnswerFormat(multiple ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
    q->setSignature(kindCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                    signature[5]);
    q->setAnswersShown(answersRevealed());
    // For example, with a preference of 4 and a choiceCount of 3, the question gets at most 3
    // choices and shows 3.
    if (choiceCount < 5)
        q->setMaxChoices(choiceCount);
    q->setNumChoices(qMin(appContext().preferences().numChoices, choiceCount));
    q->setQuestion(questionContent);
    q->addChoice(0, answerContent, true);
    q->setSpaceTrailing(spaceTrailingFor(*q, spaceTrailing()));
}

MMathList MRestartGenerator::buildVariantAnswer()
{
    // buildUntilValid drops and replaces m_currentQuestion, so the question is set aside here. The
    // variant question is then deleted, and the kept one is put back.
    MExpQuestion* kept = m_currentQuestion;
    m_currentQuestion = nullptr;
    const bool built = buildUntilValid(true);
    dropCurrentQuestion();
    m_currentQuestion = kept;
    return built ? answerContent : MMathList();
}

bool MRestartGenerator::addWrongChoices()
{
    if (choiceMode == 2)
        return true;
    // Index 1 is the first wrong choice, because choice 0 holds the answer.
    int nextIndex = 1;
    moveDeferredChoicesTo(nextIndex, m_currentQuestion, deferredMode, deferredPercent);
    while (nextIndex < choiceCount) {
        // The candidates counter counts attempts for this one index. The 201st candidate is made
        // but is neither offered nor kept: the question is dropped instead.
        for (int candidates = 1;; ++candidates) {
            ++candidateCount;
            MMathList candidate;
            if (choiceMode == 0) {
                candidate = makeWrongAnswer();
                if (restart) {
                    dropCurrentQuestion();
                    return false;
                }
            } else {
                candidate = buildVariantAnswer();
            }
            // m_boundReached is set here by a variant build that reached the builds bound.
            if (m_boundReached || candidates > kMaxCandidates) {
                dropCurrentQuestion();
                return false;
            }
            if (offerWrongChoice(m_currentQuestion, nextIndex, candidate)) {
                ++nextIndex;
                break;
            }
        }
    }
    return true;
}

// Returns the main window, which MModernGenerator::createOptions uses as the parent of each
// options dialog.
QWidget* optionsDialogParent()
{
    return appContext().mainWindow();
}

// The document's operations on its question sets: regenerating and scaling
// them on the thread pool, editing a set with "Edit && Continue", carrying
// directions over, and the reorganising commands (formats, scrambling,
// merging, regrouping, further printed versions).

#include "document/MDocument.h"

#include "document/CustomQuestionSet.h"
#include "document/MAppContext.h"
#include "document/MGenerator.h"
#include "document/MGeneratorThreadController.h"
#include "document/MQuestion.h"
#include "document/MReadOnlyGenerator.h"
#include "document/widgets/MGenerateProgress.h"
#include "object/ArchiveHelpers.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Every entry of the document's set lists holds an MGenerator; the cast relies on that.
MGenerator* setIn(POSITION pos)
{
    return static_cast<MGenerator*>(pos->data);
}

bool isReadOnly(const MGenerator* set)
{
    return dynamic_cast<const MReadOnlyGenerator*>(set) != nullptr;
}

// One set's row of the scaling tables.
struct ScaleRow
{
    MGenerator* set;
    int count;
    int minimum;
    int maximum;
    double weight;
};

// Builds one row per set. The upper bound is 100 for an ordinary set, 1 for a custom set and the
// current count for a read-only set, which can only shrink. Custom sets get weight 1.0, which
// keeps scaleTo from recomputing their share; every other row starts at 0 and is filled in there.
std::vector<ScaleRow> scaleRows(const CObList& sets)
{
    std::vector<ScaleRow> rows;
    for (POSITION pos = sets.GetHeadPosition(); pos; pos = pos->next) {
        MGenerator* set = setIn(pos);
        const int count = set->numberedQuestionCount();
        int maximum = 100;
        if (isCustomQuestionSet(set))
            maximum = 1;
        else if (isReadOnly(set))
            maximum = count;
        rows.push_back({set, count, 1, maximum, isCustomQuestionSet(set) ? 1.0 : 0.0});
    }
    return rows;
}

// The row whose count moves by step (+1 or -1) with the least relative error
// against its weight, among those that may move; the earliest on a tie.
int bestRowToMove(const std::vector<ScaleRow>& rows, int step)
{
    int best = -1;
    double bestError = 0;
    for (int i = 0; i < int(rows.size()); ++i) {
        const ScaleRow& r = rows[size_t(i)];
        // Rows already at their bound in the direction of travel are skipped. When every row is
        // skipped the result is -1, which scaleTo reports as a failure.
        if (step > 0 ? r.count >= r.maximum : r.count <= r.minimum)
            continue;
        // The weight is never 0 when called from scaleTo, since zero shares are replaced by 0.75
        // there.
        const double error = std::fabs(r.weight - (r.count + step)) / r.weight;
        if (best < 0 || error < bestError) {
            best = i;
            bestError = error;
        }
    }
    return best;
}

} // namespace

// Read-only sets are skipped, and each other set is queued to be remade at its current size.
// Generation runs even when no queued set has a question; the return value only tells whether any
// did.
bool MDocument::regenerateAll(bool allowRetry)
{
    MRegenerateThreadController controller(true);
    bool anyQuestion = false;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        MGenerator* set = setIn(pos);
        if (isReadOnly(set))
            continue;
        controller.addJob(set, set->questionCount());
        anyQuestion = anyQuestion || set->questionCount() > 0;
    }
    runGeneration(controller, allowRetry);
    return anyQuestion;
}

void MDocument::scaleTotals(int& current, int& minimum, int& maximum) const
{
    current = minimum = maximum = 0;
    for (const ScaleRow& r : scaleRows(m_sets)) {
        current += r.count;
        minimum += r.minimum;
        maximum += r.maximum;
    }
}

// The target must lie within the summed bounds of the rows. Ordinary rows get a share in
// proportion to their count, rounded and clamped, and single steps then fix the remaining
// difference. For example, three sets of 1 question scaled to 4 get shares of 1.33 each and round
// to 1; the first row then takes the extra question on the tie.
bool MDocument::scaleTo(int target)
{
    if (m_sets.IsEmpty())
        return false;
    std::vector<ScaleRow> rows = scaleRows(m_sets);
    int total = 0;
    int minimum = 0;
    int maximum = 0;
    // Recomputes the same rows to get the totals; the local rows vector is the one edited below.
    scaleTotals(total, minimum, maximum);
    if (target == total)
        return false;
    if (target < minimum) {
        appContext().reporter().information(
            tr("Quantity Too Low"),
            tr("The minimum number of questions that you can scale to is %1.").arg(minimum) +
                QLatin1Char('\n') +
                tr("Shorten the assignment by deleting some question sets and then try again."));
        return false;
    }
    if (target > maximum) {
        appContext().reporter().information(
            tr("Quantity Too High"),
            tr("You can only scale the number of questions into the range %1 to %2.")
                    .arg(minimum)
                    .arg(maximum) +
                QLatin1Char('\n') + tr("Custom questions cannot be duplicated.") +
                QLatin1Char('\n') + tr("Question sets from other programs can only be shortened."));
        return false;
    }

    // Proportional shares. A worksheet of empty sets has no proportions:
    // every set that can be regenerated gets an equal share.
    int regenerable = 0;
    for (const ScaleRow& r : rows)
        regenerable += r.weight == 0.0 && !isReadOnly(r.set) ? 1 : 0;
    // Example: counts 3 and 4 scaled to 10 give a ratio of 10/7 and weights 4.29 and 5.71, which
    // round to 4 and 6 and already sum to 10.
    const double ratio = total > 0 ? double(target) / total : 0.0;
    int sum = 0;
    for (ScaleRow& r : rows) {
        // Only rows with no weight yet are shared out here, so custom sets keep their count.
        if (nearlyEqual(r.weight, 0.0, 4)) {
            if (total > 0)
                r.weight = r.count * ratio;
            else
                r.weight =
                    isReadOnly(r.set) || regenerable == 0 ? 0.0 : double(target) / regenerable;
            r.count = roundToInt(r.weight);
            // A zero share still keeps the error formula in bestRowToMove finite.
            if (r.weight == 0.0)
                r.weight = 0.75;
            r.count = qMax(qMin(r.count, r.maximum), r.minimum);
        }
        sum += r.count;
    }
    // Nothing changes when the shares cannot be evened out.
    for (; sum < target; ++sum) {
        const int row = bestRowToMove(rows, 1);
        if (row < 0) {
            appContext().reporter().information(tr("Scaling Error 1"),
                                                tr("Unable to make that many questions."));
            return false;
        }
        ++rows[size_t(row)].count;
    }
    for (; sum > target; --sum) {
        const int row = bestRowToMove(rows, -1);
        if (row < 0) {
            appContext().reporter().information(tr("Scaling Error 2"),
                                                tr("Unable to make so few questions."));
            return false;
        }
        --rows[size_t(row)].count;
    }

    MRegenerateThreadController controller(true);
    // Regenerable sets are remade at their new count. Read-only sets are shortened in place by
    // dropping questions from the end, and the first failed removal stops that set with a message.
    for (const ScaleRow& r : rows) {
        if (!isReadOnly(r.set)) {
            controller.addJob(r.set, r.count);
            continue;
        }
        while (r.set->questionCount() > r.count) {
            if (!r.set->removeLastQuestion()) {
                appContext().reporter().information(
                    tr("Scaling Error 3"), tr("Failed to shorten read-only question set."));
                break;
            }
        }
    }
    runGeneration(controller, true);
    return true;
}

// Runs an edit loop. A result of 1 accepts the edit; 909 accepts it and then offers an emptied
// copy of the set just edited as the next set. Each accepted copy is inserted right after the set
// it was copied from, and a cancelled copy is deleted. Directions are carried forward only for the
// original set. The return value tells whether any edit was accepted.
bool MDocument::editSet(MGenerator* set)
{
    if (!set || isReadOnly(set))
        return false;
    CString caption(tr("Edit && Continue"));
    // -1 on the first edit; each later edit gets the question count the copy had before its
    // questions were cleared.
    int quantity = -1;
    MGenerator* current = set;
    MGenerator* previous = nullptr;
    bool accepted = false;
    for (;;) {
        const CString oldDirections = current->effectiveDirections();
        const int result = current->editOptions(true, 1, quantity, caption);
        const bool taken = result == 1 || result == 909;
        if (taken && current != set) {
            // The copy goes right after the previously edited set, so a chain of copies keeps the
            // order in which they were made.
            POSITION after = m_sets.Find(previous);
            if (!after) {
                appContext().reporter().warning(
                    QStringLiteral("Error 21786"),
                    QStringLiteral("Failed to insert new generator into list."));
                // Nothing could follow a copy that has no place.
                delete current;
                return accepted;
            }
            m_sets.InsertAfter(after, current);
        } else if (taken) {
            const CString newDirections = current->effectiveDirections();
            if (newDirections != oldDirections && current->usesCustomDirections())
                propagateDirections(current, oldDirections, newDirections, false);
        }
        accepted = accepted || taken;
        if (!taken && current != set)
            delete current;
        if (result != 909)
            return accepted;

        caption = CString(tr("Add && Continue"));
        std::unique_ptr<MGenerator> copy(cloneObject(current));
        if (!copy)
            return accepted;
        quantity = copy->questionCount();
        copy->deleteAllQuestions();
        copy->setAnswersRevealed(m_answersRevealed != 0);
        previous = current;
        current = copy.release();
    }
}

// Gives the set its new directions, then walks the sets after it. The run ends at the first later
// set whose effective directions differ from the old ones. Before the first later change the user
// is asked once, unless alreadyAsked is true, and a "no" ends the run. Returns false when the
// directions are equal or the set is not in the list.
bool MDocument::propagateDirections(MGenerator* set, const CString& oldDirections,
                                    const CString& newDirections, bool alreadyAsked)
{
    if (oldDirections == newDirections)
        return false;
    bool changed = false;
    bool inRun = false;
    bool asked = alreadyAsked;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        MGenerator* s = setIn(pos);
        if (!inRun) {
            if (s == set) {
                s->setDirections(newDirections);
                changed = true;
                inRun = true;
            }
            continue;
        }
        if (s->effectiveDirections() != oldDirections)
            break;
        if (!asked) {
            asked = true;
            if (!appContext().reporter().askYesNo(
                    tr("Shared Directions"),
                    tr("Do you also want to change the directions for the question sets after "
                       "this one that have been sharing its directions?")))
                break;
        }
        s->setDirections(newDirections);
    }
    return changed;
}

// Only the multiple-choice and free-response formats are applied, and a document without questions
// is left alone.
void MDocument::setAllAnswerFormats(int format)
{
    if ((format != MQuestion::kMultipleChoice && format != MQuestion::kFreeResponse) ||
        questionCount() == 0)
        return;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
        setIn(pos)->setAnswerFormat(format);
}

void MDocument::scrambleAllChoices()
{
    if (questionCount() == 0)
        return;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
        setIn(pos)->scrambleAllChoices();
}

// Sets with fewer than two questions are skipped. The shuffle call comes before "|| changed", so
// an earlier change never skips a later shuffle. Renumbering happens only when something moved.
bool MDocument::shuffleWithinSets()
{
    bool changed = false;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        if (setIn(pos)->questionCount() > 1)
            changed = setIn(pos)->shuffleQuestions() || changed;
    }
    if (changed)
        renumber();
    return changed;
}

void MDocument::setSpaceTrailingAll(int space)
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
        setIn(pos)->setSpaceTrailing(space);
}

void MDocument::setNumChoicesAll(int n)
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
        setIn(pos)->setNumChoices(n);
}

// Sets match when their settings serialise identically without questions, wherever they sit in the
// list. Custom sets are keyed by their own address, so they never merge. Later matches hand over
// their questions and are deleted.
bool MDocument::consolidateSets(CObList& sets)
{
    // The first set of each key keeps its place and collects the questions
    // of the later ones.
    QHash<QByteArray, MGenerator*> firstOfKey;
    bool merged = false;
    POSITION pos = sets.GetHeadPosition();
    while (pos) {
        // The successor is saved before RemoveAt can unlink the current entry.
        POSITION next = pos->next;
        MGenerator* set = setIn(pos);
        const QByteArray key = isCustomQuestionSet(set)
                                   ? QByteArray("own:") + QByteArray::number(quintptr(set))
                                   : set->serializeWithoutQuestions();
        MGenerator* first = firstOfKey.value(key);
        if (!first) {
            firstOfKey.insert(key, set);
        } else {
            CObList questions;
            set->takeQuestions(questions);
            first->adoptQuestions(questions);
            sets.RemoveAt(pos);
            delete set;
            merged = true;
        }
        pos = next;
    }
    return merged;
}

bool MDocument::consolidate()
{
    const bool merged = consolidateSets(m_sets);
    if (merged)
        renumber();
    return merged;
}

// Each set, in order, goes right after the last already-placed set with the same directions text,
// or at the end when there is none. For example, directions A, B, A become A, A, B. changed is
// true only when a set lands before others; renumbering always happens.
bool MDocument::regroupByDirections()
{
    CObList grouped;
    bool changed = false;
    while (!m_sets.IsEmpty()) {
        auto* set = static_cast<MGenerator*>(m_sets.RemoveHead());
        const QString directions = set->effectiveDirections().toQString();
        POSITION last = nullptr;
        for (POSITION pos = grouped.GetHeadPosition(); pos; pos = pos->next) {
            if (setIn(pos)->effectiveDirections().toQString() == directions)
                last = pos;
        }
        if (last && last != grouped.GetTailPosition()) {
            grouped.InsertAfter(last, set);
            changed = true;
        } else {
            grouped.AddTail(set);
        }
    }
    m_sets.AddTail(&grouped);
    grouped.RemoveAll();
    renumber();
    return changed;
}

// A stable grouping: each remaining first set pulls every later set with equal default directions
// behind it, in their existing order. Nothing is renumbered.
void MDocument::groupByDefaultDirections()
{
    CObList grouped;
    while (!m_sets.IsEmpty()) {
        auto* first = static_cast<MGenerator*>(m_sets.RemoveHead());
        grouped.AddTail(first);
        POSITION pos = m_sets.GetHeadPosition();
        while (pos) {
            POSITION next = pos->next;
            if (setIn(pos)->defaultDirections() == first->defaultDirections()) {
                grouped.AddTail(setIn(pos));
                m_sets.RemoveAt(pos);
            }
            pos = next;
        }
    }
    m_sets.AddTail(&grouped);
    grouped.RemoveAll();
}

// A single set holding one question has nothing to reorder. Matching sets are merged first. Then
// every question is taken out with its origin set, all of them are shuffled, and the sets are
// rebuilt in the shuffled order.
bool MDocument::scrambleQuestionsAcross(CObList& sets)
{
    if (sets.IsEmpty())
        return false;
    if (sets.GetCount() == 1 && setIn(sets.GetHeadPosition())->questionCount() == 1)
        return false;
    consolidateSets(sets);

    // Every question with the set it came from.
    QList<MGenerator*> taken;
    QList<QPair<MQuestion*, MGenerator*>> pairs;
    while (!sets.IsEmpty()) {
        auto* set = static_cast<MGenerator*>(sets.RemoveHead());
        taken.append(set);
        CObList questions;
        set->takeQuestions(questions);
        while (!questions.IsEmpty())
            pairs.append({static_cast<MQuestion*>(questions.RemoveHead()), set});
    }
    const int count = pairs.size();
    // Each position swaps with one chosen by randomInt from itself to the end.
    for (int i = 0; i + 1 < count; ++i) {
        const int j = randomInt(i, count - 1);
        if (j != i)
            pairs.swapItemsAt(i, j);
    }

    // Each run of neighbouring questions from one set becomes one set of
    // its kind: the set itself the first time, a new copy afterwards.
    QSet<MGenerator*> used;
    MGenerator* previousOrigin = nullptr;
    MGenerator* receiving = nullptr;
    for (const auto& pair : qAsConst(pairs)) {
        MGenerator* origin = pair.second;
        // Example: shuffled origins A, A, B, A give A with two questions, then B with one, then a
        // fresh copy of A with one.
        if (origin != previousOrigin || !receiving) {
            if (!used.contains(origin)) {
                used.insert(origin);
                receiving = origin;
            } else {
                std::unique_ptr<CObList> copies(origin->cloneWithoutQuestions(1));
                // When cloning yields no set, the run goes back into the origin set itself.
                receiving =
                    copies->IsEmpty() ? origin : static_cast<MGenerator*>(copies->RemoveHead());
            }
            sets.AddTail(receiving);
        }
        CObList one;
        one.AddTail(pair.first);
        receiving->adoptQuestions(one);
        previousOrigin = origin;
    }
    // Sets that had no question drop out.
    for (MGenerator* set : qAsConst(taken)) {
        if (!used.contains(set))
            delete set;
    }
    return true;
}

bool MDocument::scrambleAllQuestions()
{
    const bool ran = scrambleQuestionsAcross(m_sets);
    if (ran)
        renumber();
    return ran;
}

// Consecutive sets whose effective directions are equal form a group, and questions are scrambled
// only within each group. A group that scrambleQuestionsAcross declines is still moved over
// unchanged. Returns true whenever the early check passes.
bool MDocument::scrambleByDirections()
{
    if (m_sets.IsEmpty() ||
        (m_sets.GetCount() == 1 && setIn(m_sets.GetHeadPosition())->questionCount() == 1))
        return false;
    CObList result;
    CObList group;
    auto flush = [&] {
        if (group.IsEmpty())
            return;
        scrambleQuestionsAcross(group);
        result.AddTail(&group);
        group.RemoveAll();
    };
    while (!m_sets.IsEmpty()) {
        auto* set = static_cast<MGenerator*>(m_sets.RemoveHead());
        if (!group.IsEmpty() &&
            setIn(group.GetTailPosition())->effectiveDirections() != set->effectiveDirections())
            flush();
        group.AddTail(set);
    }
    flush();
    m_sets.AddTail(&result);
    result.RemoveAll();
    renumber();
    return true;
}

// Each bit picks one step: 0x01 regenerates without retry, 0x02 scrambles choices, 0x04 shuffles
// within sets, 0x08 scrambles by directions and 0x10 scrambles all questions. The steps run in
// that order, and the numbering is refreshed at the end even when no bit is set.
void MDocument::applyVersionChanges(int flags)
{
    if (flags & 0x01)
        regenerateAll(false);
    if (flags & 0x02)
        scrambleAllChoices();
    if (flags & 0x04)
        shuffleWithinSets();
    if (flags & 0x08)
        scrambleByDirections();
    if (flags & 0x10)
        scrambleAllQuestions();
    renumber();
}

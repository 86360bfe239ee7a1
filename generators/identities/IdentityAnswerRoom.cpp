#include "generators/identities/IdentityAnswerRoom.h"

#include "Common/containers/MMathList.h"
#include "document/MExpQuestion.h"

#include <QtGlobal>

namespace {

// Below the answer, as the topics leave it when they make a question.
constexpr int kMarginBelowAnswer = 400;

} // namespace

int identityAnswerRoom(const MQuestion& question, int space)
{
    const auto* q = dynamic_cast<const MExpQuestion*>(&question);
    if (!q || q->answerFormat() != MQuestion::kFreeResponse)
        return space;
    const qint64 needed =
        qint64(q->choice(q->answerIndex()).measure().height()) + kMarginBelowAnswer;
    return int(qBound<qint64>(0, qMax<qint64>(space, needed), MQuestion::kMaxSpaceTrailing));
}

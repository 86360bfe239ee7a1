/*
 * Builds the inputs the posting tests share, using the program's own document and export code.
 * Hand questions are filled in field by field, while topic sets are made by class name and then
 * asked to produce their own questions until they hold enough. Exporting creates one exported
 * record per set, gives each set and its record to a local export thread controller, and blocks
 * until the controller is done. The JSON walk gathers every image hash an assignment names, so the
 * tests can compare them with what the service received.
 */
#include "posting_support.h"

#include "net/assignments/export/CorvelExport.h"
#include "net/assignments/export/MExportToCorvelProgressDlg.h"
#include "net/assignments/export/MExportToCorvelThreadController.h"
#include "support/registered_topics.h"
#include "util/core/MathFonts.h"

#include <QJsonArray>

MExpQuestion* handQuestion(int value)
{
    auto* q = new MExpQuestion();
    // For value 3 the question is "1+3" and the choices are "4" to "8". Only choice 0 is passed
    // true, so the correct answer is always the first choice.
    q->setQuestion(expressionList(QByteArray::number(value).prepend("1+").constData()));
    for (int i = 0; i < 5; ++i)
        q->addChoice(i, expressionList(QByteArray::number(value + 1 + i).constData()), i == 0);
    q->setAnswerFormat(MQuestion::kMultipleChoice);
    // The signature holds only the kind 77 and the value. Two hand questions with the same value
    // therefore match, which is what the identical-questions refusal in the posting tests relies
    // on.
    q->setSignature(77, value, 0, 0, 0, 0, 0);
    q->setNumber(value);
    return q;
}

std::unique_ptr<MGenerator> topicSet(const std::string& className, int count, bool multipleChoice,
                                     int preset)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(className, preset, multipleChoice);
    if (!set)
        return nullptr;
    // The set is given at most count * 4 tries, so a set that keeps returning null or refusing
    // questions cannot loop forever. When count is 0 the loop never runs and the set stays empty.
    for (int made = 0; made < count * 4 && set->questionCount() < count; ++made) {
        MQuestion* question = set->produceQuestion();
        // The set takes ownership only when addQuestion accepts the question. A refused question
        // is deleted here.
        if (question && !set->addQuestion(question))
            delete question;
    }
    set->setAnswerFormat(multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
    set->setStartNum(1);
    set->renumber();
    return set;
}

std::vector<std::unique_ptr<MExportedQuestionSet>> exportSets(const std::vector<MGenerator*>& sets)
{
    std::vector<std::unique_ptr<MExportedQuestionSet>> exported;
    MExportToCorvelThreadController controller;
    for (MGenerator* set : sets) {
        // Each record is heap-allocated and held by its unique_ptr, so the raw pointer handed to
        // the controller stays valid when the vector grows.
        exported.emplace_back(exportGeneratorForCorvel(*set));
        controller.addSet(set, exported.back().get());
    }
    // The mode is switched on before any export thread starts, so every set is exported with it.
    // Nothing here switches it off again.
    setUnicodeSymbolMode(true);
    controller.start();
    waitForExport(controller, nullptr);
    return exported;
}

void imageHashesIn(const QJsonValue& value, QStringList& out)
{
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            imageHashesIn(item, out);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // An "Image" value is taken as a hash string and not searched further. A value that is
            // not a string comes back from toString as an empty string.
            if (it.key() == "Image")
                out.append(it.value().toString());
            else
                imageHashesIn(it.value(), out);
        }
    }
}

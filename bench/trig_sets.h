#pragma once

// The trigonometry worksheet of the tools that look at the shell and time a
// whole worksheet: one set of every trigonometry topic that this build
// registers (a topic whose generator has not landed is left out), every
// other set multiple choice, the questions made on the thread pool through
// the generation framework, as the options dialog's OK makes them.

#include "document/MGenerator.h"
#include "document/MGeneratorThreadController.h"
#include "document/widgets/MQueryOptions.h"
#include "object/CObject.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>

// The chapter's topics in the chapter list's order.
inline const char* const kTrigTopicClasses[] = {
    "MTrigAnglesGeneratorTRV",         "MDegreesAndRadiansGeneratorTRV",
    "MRightTriTrigRatiosGeneratorTRV", "MRightTriTrigAnglesSidesGeneratorTRV",
    "MTrigRatiosAnyGeneratorTRV",      "MGraphTrigGeneratorTRV",
    "MLawOfSinesGeneratorTRV",         "MLawOfCosinesGeneratorTRV",
    "MLawOfSinesAreaGeneratorTRV",
};

inline int registeredTrigTopics()
{
    int count = 0;
    for (const char* name : kTrigTopicClasses)
        count += CRuntimeClass::FromName(name) ? 1 : 0;
    return count;
}

// A new set of each registered topic with its default options; the caller
// owns them. Needs the GUI thread of a widget application (the options live
// in each set's dialog).
inline QList<MGenerator*> newTrigSets()
{
    QList<MGenerator*> sets;
    for (const char* name : kTrigTopicClasses) {
        const CRuntimeClass* topic = CRuntimeClass::FromName(name);
        CObject* made = topic ? topic->CreateObject() : nullptr;
        auto* set = dynamic_cast<MGenerator*>(made);
        if (!set) {
            delete made;
            continue;
        }
        if (auto* dialog = qobject_cast<MStandardQueryOptions*>(set->ensureOptions())) {
            set->optionsToDialog();
            dialog->answerFormatIndex = sets.size() % 2 == 0 ? 1 : 0;
            set->dialogToOptions();
        }
        sets.append(set);
    }
    return sets;
}

// Where generation's time goes, in milliseconds: the copies of the sets
// (each with its options dialog) made on the GUI thread, the workers until
// the last question, and the results moved into the sets.
struct GenerationSteps
{
    double copies = 0;
    double workers = 0;
    double apply = 0;
};

// Makes `total` questions spread evenly over the sets on the thread pool:
// the copies of the sets, the workers, and the results moved into the sets.
// The number of questions the sets hold afterwards.
inline int generateOnPool(const QList<MGenerator*>& sets, int total,
                          GenerationSteps* steps = nullptr)
{
    if (sets.isEmpty())
        return 0;
    QElapsedTimer clock;
    clock.start();
    const auto lap = [&clock]() {
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        return ms;
    };
    MRegenerateThreadController controller(false);
    QEventLoop loop;
    QObject::connect(&controller, &MGeneratorThreadController::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    const int n = int(sets.size());
    for (int i = 0; i < n; ++i)
        controller.addJob(sets[i], total / n + (i < total % n ? 1 : 0));
    GenerationSteps times;
    times.copies = lap();
    controller.start();
    loop.exec();
    times.workers = lap();
    controller.applyResults();
    times.apply = lap();
    if (steps)
        *steps = times;
    int made = 0;
    for (const MGenerator* set : sets)
        made += set->questionCount();
    return made;
}

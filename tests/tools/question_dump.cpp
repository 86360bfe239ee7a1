// Prints seeded questions of every registered topic, one line per question, so that two builds of
// the program (two compilers, two optimisation levels) can be compared line by line: the same
// seeds must give the same questions and the same record bytes. scripts/compare-builds.sh runs
// it in two builds and compares the outputs.
//
//     question_dump [seeds per case] [class]   (default 12; every class)
//     question_dump [seeds per case] --shard I N   (the classes whose place in the list is I mod N)
//
// Every topic class of both topic lists that this program registers is made with its default
// options and with each preset, as free response and as multiple choice. Before each question
// the thread's generator and both shared engines are seeded, and the question is made on this
// thread through the framework's own path (produceQuestion), so nothing depends on scheduling.

#include "document/MAppContext.h"
#include "document/MGenerator.h"
#include "document/widgets/MQueryOptions.h"
#include "object/CObject.h"
#include "object/MLogFile.h"
#include "util/core/Random.h"

#include "support/question_line.h"
#include "support/registered_topics.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 12;
    // Only the classes whose names contain this text, or one shard of the
    // classes, so that a comparison can run on every core.
    const bool sharded = argc > 4 && std::string(argv[2]) == "--shard";
    const std::string only = argc > 2 && !sharded ? argv[2] : "";
    const int shardCount = sharded ? std::max(1, std::atoi(argv[4])) : 1;
    const int shard = sharded ? std::atoi(argv[3]) : 0;
    QTemporaryDir dir;
    applicationLog().setPath(CString(dir.filePath("debug.log")));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());

    QTextStream out(stdout);
    out.setCodec("UTF-8");
    int place = -1;
    for (const std::string& name : registeredTopicClasses()) {
        ++place;
        if (name.find(only) == std::string::npos || place % shardCount != shard)
            continue;
        for (int preset = 0; preset < 4; ++preset) {
            for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
                std::unique_ptr<MGenerator> set = makeTopicSet(name, preset, multipleChoice != 0);
                if (!set)
                    continue;
                for (int seed = 1; seed <= seeds; ++seed) {
                    runtimeSrand(unsigned(seed));
                    randomtesting::seedEngines(quint32(seed), quint32(seed) + 1000u);
                    std::unique_ptr<MQuestion> question(set->produceQuestion());
                    out << QString::fromStdString(questionline::line(
                               name, preset, multipleChoice != 0, seed, question.get()))
                        << "\n";
                }
            }
        }
    }
    out.flush();
    appContext().shutdown();
    return 0;
}

// Feeds arbitrary bytes to the stored graphs of a custom question and of a
// choice. A record that reads must hold a window and size the graph options
// can show (sizes 0.2 to 12 inches, minimum below maximum within the boxes'
// bounds, unit kinds 1 to 3), draw its commands, and save to bytes that read
// back to the same bytes. The seeds (fuzz/seeds/fuzz_user_graph) hold
// graphs of both kinds, sound and damaged: an empty window with unit kind 9
// and size 0, an inverted window beyond the boxes with a huge size, a future
// version.

#include "custom/MUserGraph.h"
#include "document/MExpQuestion.h"
#include "graphics/plane/MGeometryGraph.h"
#include "object/MLogFile.h"
#include "support/object_archive.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_user_graph: %s\n", what);
    std::abort();
}

void checkSettings(const MGraphSettings& s)
{
    const double lo = MGraphSettings::kMinSizeInches * MGraphSettings::kLayoutUnitsPerInch;
    const double hi = MGraphSettings::kMaxSizeInches * MGraphSettings::kLayoutUnitsPerInch;
    if (!(s.physicalWidth() >= lo && s.physicalWidth() <= hi && s.physicalHeight() >= lo &&
          s.physicalHeight() <= hi))
        fail("a size outside the boxes' range");
    if (!(s.xMin() < s.xMax() && s.yMin() < s.yMax()))
        fail("an empty window");
    if (s.xMin() < -MGraphSettings::kRangeLimit || s.xMax() > MGraphSettings::kRangeLimit ||
        s.yMin() < -MGraphSettings::kRangeLimit || s.yMax() > MGraphSettings::kRangeLimit ||
        s.xMin() > 0 || s.yMin() > 0 || s.xMax() < 0 || s.yMax() < 0)
        fail("a range outside the boxes' bounds");
    if (s.xUnits() < 1 || s.xUnits() > 3 || s.yUnits() < 1 || s.yUnits() > 3)
        fail("a unit kind outside 1 to 3");
}

template <class Graph> void roundTrip(const Graph& graph)
{
    const QByteArray written = storeObject(graph);
    Graph again;
    if (!tryLoadObject(written, again))
        fail("a graph does not read back");
    if (storeObject(again) != written)
        fail("a graph read back saves differently");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        applicationLog().setMinimumLevel(4);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    if (size == 0)
        return 0;
    // The first byte chooses the record; the rest is the record.
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    if ((data[0] & 1) == 0) {
        MUserQuestionGraph graph;
        if (!tryLoadObject(bytes, graph))
            return 0;
        checkSettings(graph.settings);
        MExpQuestion question;
        graph.attachTo(question);
        roundTrip(graph);
    } else {
        MUserChoiceGraph graph;
        if (!tryLoadObject(bytes, graph))
            return 0;
        checkSettings(graph.settings);
        graph.toMathList(MMathList());
        roundTrip(graph);
    }
    return 0;
}

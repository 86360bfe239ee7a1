// Feeds arbitrary text to a teacher's graph as one drawing-command line, on
// a plane from -10 to 10 whose x axis is in degrees or in radians: the line
// must end with an element or a message, and the plane must then save, read
// back, and save again to the same bytes.

#include "graphics/plane/MGeometryGraph.h"
#include "object/MLogFile.h"
#include "support/object_archive.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, const std::string& command)
{
    std::fprintf(stderr, "fuzz_graph_commands: %s; command: %s\n", what, command.c_str());
    std::abort();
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
    // The first byte: the x axis's unit and the width factor; the rest is the
    // line as typed, up to the first NUL.
    const int xKind = (data[0] & 1) != 0 ? MGeometryGraph::Radians : MGeometryGraph::Degrees;
    const double widthFactor = 0.5 + (data[0] >> 1) % 8 * 0.5;
    const std::string command(reinterpret_cast<const char*>(data + 1), size - 1);
    MGeometryGraph graph(-10, 10, -10, 10, 2880, 2880, 1, 1, 0, 1, CString(), xKind, 1, 0);
    CString error;
    graph.drawUserCommand(command.c_str(), 0xAA0000, widthFactor, "element", &error);

    const QByteArray written = storeObject(graph);
    MGeometryGraph again;
    if (!tryLoadObject(written, again))
        fail("the plane does not read back", command);
    if (storeObject(again) != written)
        fail("the plane read back saves differently", command);
    return 0;
}

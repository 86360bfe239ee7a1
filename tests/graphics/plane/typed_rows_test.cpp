// Typed graph rows are drawn only when they read whole: a row that the
// lenient expression reader would take as another line ("y = 2x +" as
// y = 2x + 0) draws nothing and says where reading stops, briefly.

#include "graphics/plane/MGeometryGraph.h"
#include "graphics/plane/MUserGraphElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace typed_rows_test {

namespace {

std::unique_ptr<MGeometryGraph> plane()
{
    return std::make_unique<MGeometryGraph>(-10, 10, -10, 10, 2000, 2000, CString());
}

struct Outcome
{
    bool drawn = false;
    bool added = false;
    std::string reason;
};

// Draws the row as every graph dialog does (through its stored row).
Outcome drawRow(const std::string& command)
{
    auto graph = plane();
    const int before = graph->elementCount();
    MUserGraphElement row;
    row.setCommand(CString(command.c_str()));
    Outcome outcome;
    outcome.drawn = graph->drawUserGraphElement(&row, nullptr) != nullptr;
    outcome.added = graph->elementCount() != before;
    outcome.reason = row.lastError().constData();
    EXPECT_EQ(row.drawnElement() != nullptr, outcome.drawn) << command;
    return outcome;
}

} // namespace

TEST(TypedGraphRows, RowsThatDoNotReadWholeDrawNothingAndSayWhere)
{
    struct Case
    {
        const char* row;
        const char* reason;
    };
    const Case cases[] = {
        {"y = 2x +", "'y = 2x +' cannot be read as math.\n"
                     "Reading stops at column 9: nothing follows \"+\"."},
        {"y = 2x -", "'y = 2x -' cannot be read as math.\n"
                     "Reading stops at column 9: nothing follows \"-\"."},
        {"y = 2x *", "'y = 2x *' cannot be read as math.\n"
                     "Reading stops at column 9: nothing follows \"*\"."},
        {"y = 2x + +", "'y = 2x + +' cannot be read as math.\n"
                       "Reading stops at column 11: nothing follows \"+\"."},
        {"y =", "'y =' cannot be read as math.\nReading stops at column 4: nothing follows \"=\"."},
        {"y = (2x", "'y = (2x' cannot be read as math.\n"
                    "Reading stops at column 8: \"(\" at column 5 is never closed."},
        {"y < 2x^", "'y < 2x^' cannot be read as math.\n"
                    "Reading stops at column 8: nothing follows \"^\"."},
        {"[y = 2x/]", "'[y = 2x/]' cannot be read as math.\n"
                      "Reading stops at column 9: nothing follows \"/\"."},
        // Columns count the row as typed, leading blanks and all.
        {"   y = 2x + ) + 1", "'y = 2x + ) + 1' cannot be read as math.\n"
                              "Reading stops at column 13: \")\" closes no \"(\"."},
        {"y = 2x * * 3", "'y = 2x * * 3' cannot be read as math.\n"
                         "Reading stops at column 10: nothing comes before \"*\"."},
        // Rows the reader refuses anyway now say where.
        {"y = 2x $ 3", "'y = 2x $ 3' cannot be read as math.\n"
                       "Reading stops at column 8: \"$\" cannot be read here."},
        {"y == 2x", "'y == 2x' cannot be read as math.\n"
                    "Reading stops at column 3: \"==\" cannot be read here."},
        // The arguments of a system or a shading read whole as well.
        {"system(y < x, y > 2x +)", "' y > 2x +' contains an error"},
        {"shadebetween(x^2, 2x -)", "' 2x -' contains an error"},
        // A function or piecewise command whose parts do not read whole
        // shows its usage, as it does for any part it cannot read.
        {"function(2x +, -1 < x < 2)", "function(expression, domain)"},
        {"function(2x, -1 < x <)", "function(expression, domain)"},
        {"piecewise [2x +] if [x < 1]", "piecewise [func1] if [cond1], [func2] if [cond2], ..."},
        {"piecewise [x] if [x < 1], [x -] if [x >= 1]",
         "piecewise [func1] if [cond1], [func2] if [cond2], ..."},
    };
    for (const Case& c : cases) {
        const Outcome outcome = drawRow(c.row);
        EXPECT_FALSE(outcome.drawn) << c.row;
        EXPECT_FALSE(outcome.added) << c.row;
        EXPECT_EQ(outcome.reason, c.reason) << c.row;
    }
}

// Rows that read whole draw as before, with no reason: the graph-paper
// examples among them.
TEST(TypedGraphRows, SoundRowsStillDraw)
{
    const char* const rows[] = {
        "y = 2x + 1",
        "y = -x",
        "x = 3",
        "y = 2x + +3",
        "y = - -x",
        "[y = x^2]",
        "y = x^-2 + 1",
        "e^-xx",
        "xx - 2",
        "x = (y+2)(y-1)(y-3)/2",
        "y < -x/2 + 1",
        "(1, 1)",
        "3(x+1)",
        "(2/3)(x-1)",
        "x - (x^3)/6 + (x^5)/120 - (x^7)/5040",
        "circle(11/4, -5/4, 10^(3/2)/8)",
        "line(0, 0, 4sqrt(2), 4sqrt(2))",
        "system(y < x+1, y >= -2x)",
        "shadebetween(e^-xx, 0, -3, 0)",
    };
    for (const char* row : rows) {
        const Outcome outcome = drawRow(row);
        EXPECT_TRUE(outcome.drawn) << row;
        EXPECT_TRUE(outcome.added) << row;
        EXPECT_EQ(outcome.reason, "") << row;
    }
}

// A function or piecewise command that reads whole draws onto the graph
// itself (no element is returned), with no reason.
TEST(TypedGraphRows, SoundFunctionAndPiecewiseRowsStillDraw)
{
    for (const char* row :
         {"function(x^2, -1 < x < 2)", "function(-x + 1, x >= -3)",
          "piecewise [x] if [x < 1], [-x + 2] if [x >= 1]", "[piecewise [x^2] if [-2 <= x < 2]]",
          "[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]"}) {
        const Outcome outcome = drawRow(row);
        EXPECT_TRUE(outcome.added) << row;
        EXPECT_EQ(outcome.reason, "") << row;
    }
}

// A long row that does not read is quoted by its start, with the place
// where reading stops and a few characters around it: never whole.
TEST(TypedGraphRows, ALongRowsReasonIsShortAndNamesWhereReadingStops)
{
    std::string row = "y = ";
    for (int i = 0; i < 120; ++i)
        row += "x + ";
    const int column = int(row.size()) + 1;
    row += ") + ";
    for (int i = 0; i < 115; ++i)
        row += "x + ";
    row += "x";
    ASSERT_GT(row.size(), 900u);
    ASSERT_LE(int(row.size()), MUserGraphElement::kMaxDrawnCommandLength);

    const Outcome outcome = drawRow(row);
    EXPECT_FALSE(outcome.added);
    EXPECT_LE(outcome.reason.size(), 160u) << outcome.reason;
    EXPECT_EQ(outcome.reason.rfind("'" + row.substr(0, 37) + "...' cannot be read as math.\n", 0),
              0u)
        << outcome.reason;
    EXPECT_NE(outcome.reason.find("Reading stops at column " + std::to_string(column) +
                                  ", at \"...+ x + x + ) + x + x ...\": \")\" closes no \"(\"."),
              std::string::npos)
        << outcome.reason;
}

} // namespace typed_rows_test

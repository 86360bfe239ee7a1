#include "graphics/polar/MPolarGraph.h"

#include <gtest/gtest.h>

TEST(PolarGridTest, Placeholder)
{
    MPolarGraph g("G");
    g.setSizeTwips(2880);
    g.setDiameterUnits(8);
    g.buildGrid();
    EXPECT_EQ(g.rMax(), 4);
}

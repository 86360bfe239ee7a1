/*
 * Checks MVersion's parsing, printing, ordering and numeric form against fixed values.
 */
#include "object/MVersion.h"

#include <climits>
#include <gtest/gtest.h>

namespace version_test {

TEST(MVersion, Parse)
{
    struct Case
    {
        const char* text;
        bool ok;
        int a, b, c, d;
    } cases[] = {
        {"2.52", true, 2, 52, 0, 0}, {".5", true, 0, 5, 0, 0},
        {"1..2", true, 1, 2, 0, 0},  {"2.052", true, 2, 52, 0, 0},
        {"abc", true, 0, 0, 0, 0},   {"1.2.3.4.5", true, 1, 2, 3, 4},
        {"", false, 9, 9, 9, 9},     {"99999999999.1", true, INT_MAX, 1, 0, 0},
    };
    for (const Case& c : cases) {
        MVersion v(9, 9, 9, 9);
        EXPECT_EQ(v.parse(c.text), c.ok) << c.text;
        EXPECT_EQ(v, MVersion(c.a, c.b, c.c, c.d)) << c.text;
    }
}

TEST(MVersion, Print)
{
    EXPECT_EQ(MVersion(2, 52, 0, 0).print(2), "2.52");
    EXPECT_EQ(MVersion(2, 52, 0, 0).print(4), "2.52.00.00");
    // A count of 1 still prints two parts, with later parts padded to two digits.
    EXPECT_EQ(MVersion(1, 5, 0, 0).print(1), "1.05");
    EXPECT_EQ(MVersion(0, 0, 0, 0).print(0), "0");
    // A nonzero third part is printed past the count.
    EXPECT_EQ(MVersion(2, 52, 3, 0).print(1), "2.52.03");
    EXPECT_EQ(MVersion(1, 2, 3, 4).print(5), "Error MVersion::print(5) (1, 2, 3, 4)");
}

TEST(MVersion, CompareAndNumber)
{
    MVersion v(2, 52, 0, 0);
    EXPECT_TRUE(v >= v);
    EXPECT_TRUE(v <= v);
    EXPECT_TRUE(MVersion(2, 100, 0, 0) > v);
    // The second part decides before the fourth: 5 < 52.
    EXPECT_FALSE(MVersion(2, 5, 0, 9) > v);
    EXPECT_EQ(v.toNumber(), 25200);
    EXPECT_TRUE(MVersion().isZero());
}

} // namespace version_test

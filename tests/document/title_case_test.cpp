/*
 * Checks titleCaseDescription against a table of input and expected output: each word gets a
 * capital first letter, short words such as "of", "the" and "and" stay lowercase unless they open
 * the title or follow " - ", all-capital input is lowered first, and some forms keep a fixed
 * spelling (f(x), nPr, SAS). Each mismatch is reported with its input.
 */
#include "document/TitleCase.h"

#include <gtest/gtest.h>

namespace title_case_test {

TEST(TitleCase, CapitalisesWordsKeepsMinorWordsAndFixedForms)
{
    // Some inputs hold UTF-8 multibyte letters, which must pass through as the same bytes; an
    // empty input must give an empty result.
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"vector: dot product", "Vector: Dot Product"},
        {"graphing the law of sines", "Graphing the Law of Sines"},
        {"THE REMAINDER THEOREM", "The Remainder Theorem"},
        {"the quadratic formula", "The Quadratic Formula"},
        {"the law of sines", "The Law of Sines"},
        {"graphs of f(x) and g(x)", "Graphs of f(x) and g(x)"},
        {"x-intercepts of a parabola", "X-Intercepts of a Parabola"},
        {"sa + v of a prism", "SA + V of a Prism"},
        {"sat scores", "Sat Scores"},
        {"", ""},
        {"npr and ncr", "nPr and nCr"},
        {"x-coordinates of x", "X-Coordinates of x"},
        {"l'h\xC3\xB4pital's rule", "L'H\xC3\xB4pital's Rule"},
        {"area (sas)", "Area (SAS)"},
        {"solving for e\xCB\xA3", "Solving for e\xCB\xA3"},
        {"limits - at infinity", "Limits - At Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titleCaseDescription(c.in), CString(c.out)) << c.in;
}

} // namespace title_case_test

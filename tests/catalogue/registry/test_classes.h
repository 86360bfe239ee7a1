#pragma once

#include <set>
#include <string>

// Classes that only this test program registers (the sub-kind tests' topic
// and its sub-kinds); they are in no manifest.
inline const std::set<std::string>& testOnlyClasses()
{
    static const std::set<std::string> names = {"MSubKindTestTopic", "MSubKindTestGraphGenerator",
                                                "MSubKindTestSameGenerator"};
    return names;
}

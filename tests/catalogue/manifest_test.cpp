/*
 * Checks the class manifest on its own and against the topic lists: uniqueness and length of
 * names, byte-exact lookups, schemas, base names, how preset sub-kinds relate to their parents,
 * and that every class a list row names has an entry. Every test calls classManifest() or the row
 * functions afresh and shares no state with the others, so they run in any order. The counts
 * pinned here (248 entries, 59 sub-kinds over 25 parents) fail as soon as a record is added or
 * removed, and must be updated with the manifest.
 */
#include "catalogue/ClassManifest.h"
#include "catalogue/TopicLists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace manifest_test {

TEST(ClassManifest, NamesAreUniqueAndFitTheArchive)
{
    const auto manifest = classManifest();
    ASSERT_EQ(manifest.size(), 248);
    std::set<std::string> names;
    size_t longest = 0;
    std::string longestName;
    for (const MClassManifestEntry& entry : manifest) {
        // The set's insert reports false for a name it already holds, so a repeated name fails
        // here and is printed.
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        // The archive refuses a class name of 64 bytes or more.
        EXPECT_LT(std::strlen(entry.name), 64u) << entry.name;
        if (std::strlen(entry.name) > longest) {
            longest = std::strlen(entry.name);
            longestName = entry.name;
        }
        // The lookup must hand back the address of this very element, not an equal copy, so the
        // test needs the manifest's own storage.
        EXPECT_EQ(findManifestEntry(entry.name), &entry);
    }
    // The longest name is 53 bytes, which leaves room under the archive's 64-byte limit.
    EXPECT_EQ(longest, 53u);
    EXPECT_EQ(longestName, "MProbabilityMutuallyExclusiveWordProblemsTRVGenerator");

    // Lookups are byte-exact; the bases without records have no entry.
    for (const char* name : {"cobject", "CObject ", "", "MGenerator", "MConicSection"})
        EXPECT_EQ(findManifestEntry(name), nullptr) << '"' << name << '"';
    // A null name is a miss like any unknown name and must not be dereferenced.
    EXPECT_EQ(findManifestEntry(nullptr), nullptr);
    // Documents carry the misspelt names.
    for (const char* name : {"MFundmentalIdentitiesGenerator", "MVectorDotOrthagonalGenerator",
                             "MPropertiesHyperbolasTRVGenerator"})
        EXPECT_NE(findManifestEntry(name), nullptr) << name;
}

TEST(ClassManifest, Schemas)
{
    for (const MClassManifestEntry& entry : classManifest()) {
        // The expected schema follows from the name: -1 for CObject, 0 for CObList, 1 for every
        // other class.
        const qint32 expected = std::strcmp(entry.name, "CObject") == 0   ? -1
                                : std::strcmp(entry.name, "CObList") == 0 ? 0
                                                                          : 1;
        EXPECT_EQ(entry.schema, expected) << entry.name;
    }
}

TEST(ClassManifest, BaseNames)
{
    // Every record names "CObject" as its base except these (and the preset
    // sub-kinds, which name their parents).
    const std::map<std::string, std::vector<std::string>> bases = {
        {"", {"CObject"}},
        {"MGraphFeature", {"MVerticalLine", "MGraphFunction", "MGraphPoint"}},
        {"MShape",
         {"MLineSegment", "MPolygon", "MArc", "MCircle", "MParallelAndTransversal", "MPrism",
          "MPyramid", "MSphere", "MCylinder", "MCone", "MBezierFigure", "MPolyLine", "M3DGraph",
          "MGeometryGraph"}},
        {"MPolygon",
         {"MTriangle", "MRectangle", "MTrapezoid", "MParallelogram", "MQuadrilateral", "MKite"}},
        {"MRectangle", {"MSquare"}},
        {"MParallelogram", {"MRhombus"}},
        {"MBezierFigure", {"MSpiral"}},
        {"MPyramid",
         {"MRectangularPyramid", "MPolygonPyramidEx", "MRectangularPyramidEx",
          "MTriangularPyramidEx"}},
        {"MPrism",
         {"MRectangularPrism", "MPolygonPrismEx", "MTriangularPrismEx", "MRectangularPrismEx"}},
        {"MConicSection", {"MParabola", "MHyperbola", "MEllipse", "MConicCircle"}},
        {"MLinearEquation", {"MLinearInequality"}},
        {"MGenerator", {"MFunctionInverseTRVGenerator"}},
    };
    // Turns the table into a map from each class to its base, so "CObject" maps to the empty base
    // name.
    std::map<std::string, std::string> expectedBase;
    for (const auto& [base, classes] : bases) {
        for (const std::string& name : classes)
            expectedBase[name] = base;
    }
    int named = 0;
    for (const MClassManifestEntry& entry : classManifest()) {
        // A sub-kind's base is its parent topic, which the next test checks.
        if (entry.presetSubKind)
            continue;
        auto it = expectedBase.find(entry.name);
        const std::string expected = it == expectedBase.end() ? "CObject" : it->second;
        // Counting the listed names that were found lets the check below fail on a listed name
        // that has no entry, such as a typo.
        named += it != expectedBase.end();
        EXPECT_EQ(entry.baseName, expected) << entry.name;
    }
    EXPECT_EQ(size_t(named), expectedBase.size());

    // This class is a trigonometry sub-kind, so its base is its parent generator and not
    // "CObject".
    const MClassManifestEntry* degrees = findManifestEntry("MDegreesToRadiansGenerator");
    ASSERT_NE(degrees, nullptr);
    EXPECT_STREQ(degrees->baseName, "MDegreesAndRadiansGeneratorTRV");
}

TEST(ClassManifest, PresetSubKindsAreBasedOnTopicGeneratorsOfTheirFamily)
{
    std::set<std::string> parents;
    int subKinds = 0;
    for (const MClassManifestEntry& entry : classManifest()) {
        if (!entry.presetSubKind)
            continue;
        ++subKinds;
        // A sub-kind is valid only if its base is itself an entry, is not a sub-kind, and shares
        // its home.
        const MClassManifestEntry* parent = findManifestEntry(entry.baseName);
        ASSERT_NE(parent, nullptr) << entry.name;
        EXPECT_FALSE(parent->presetSubKind) << entry.name;
        EXPECT_EQ(parent->home, entry.home) << entry.name;
        // Relies on the enum order, which puts the generator families at Trigonometry and after
        // it.
        EXPECT_GE(int(entry.home), int(MClassHome::Trigonometry)) << entry.name;
        parents.insert(parent->name);
    }
    EXPECT_EQ(subKinds, 59);
    EXPECT_EQ(parents.size(), 25u);
    const MClassManifestEntry* geometricMean =
        findManifestEntry("MSequenceGeometricMeanTRVGenerator");
    ASSERT_NE(geometricMean, nullptr);
    EXPECT_TRUE(geometricMean->presetSubKind);
    EXPECT_STREQ(geometricMean->baseName, "MSequenceMeanTRVGenerator");

    // The seven of the trigonometry family.
    std::set<std::string> trigonometry;
    for (const MClassManifestEntry& entry : classManifest()) {
        if (entry.presetSubKind && entry.home == MClassHome::Trigonometry)
            trigonometry.insert(entry.name);
    }
    EXPECT_EQ(trigonometry, (std::set<std::string>{
                                "MDegreesToRadiansGenerator", "MRadiansToDegreesGenerator",
                                "MSketchAngleGenerator", "MStateReferenceAngleGenerator",
                                "MHeronsFormulaGeneratorTRV", "MGraphTrigTranslationsGenerator",
                                "MGraphTrigDilationsGenerator"}));
}

TEST(ClassManifest, HoldsEveryClassTheTopicListsName)
{
    for (const auto& rows : {chapterListRows(), topicIndexRows()}) {
        for (const MTopicRow& row : rows) {
            // Headings and blank rows have an empty class name; checking the first byte skips
            // them.
            if (*row.className) {
                EXPECT_NE(findManifestEntry(row.className), nullptr) << row.className;
            }
        }
    }
}

} // namespace manifest_test

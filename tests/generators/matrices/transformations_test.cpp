// "Transformations with Matrices": the stored options and their repairs,
// the rule texts, and the questions over many seeds: the rule read back
// from its words applied to the listed (or drawn) vertices gives the image.

#include "matrices_support.h"

#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/matrices/MPartialFractionsGenerator.h"
#include "generators/matrices/MTransformationsTRVGenerator.h"
#include "graphics/shapes/MPolygon.h"
#include "util/core/Random.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace transformations_test {

namespace {

using Record = MTransformationsOptionsRecord;
using Set = MTransformationsTRVGenerator;

// Checks the transformations generator through what it outputs: helpers turn a question's math
// lists back into a rule, vertex lists, matrix columns or graph polygons, and Rule::apply
// recomputes each image from the preimage. linesOf splits a question into lines, wordsOf flattens
// them into plain words for readRule, and the vertex, matrix and polygon readers give points that
// Pt compares exactly, which is why collectPolygons rounds drawn coordinates to quarter units. The
// tests also cover the stored option bytes and their repair, archiving by class name, the wording
// of rules, and how wrong choices are made.
struct Pt
{
    double x = 0;
    double y = 0;
    bool operator<(const Pt& o) const { return x != o.x ? x < o.x : y < o.y; }
    bool operator==(const Pt& o) const { return x == o.x && y == o.y; }
};

// A rule read back from its words.
struct Rule
{
    // Set by readRule: 1 translation, 2 reflection, 3 rotation, 4 dilation; apply treats any kind
    // outside 1 to 3, the default 0 included, as a dilation by k, so a default Rule with k = 1
    // leaves points unchanged.
    int kind = 0;
    double dx = 0, dy = 0;
    QString mirror;
    int degrees = 0; // counterclockwise positive
    double k = 1;

    Pt apply(Pt p) const
    {
        switch (kind) {
        case 1:
            return {p.x + dx, p.y + dy};
        case 2:
            if (mirror == "x-axis")
                return {p.x, -p.y};
            if (mirror == "y-axis")
                return {-p.x, p.y};
            if (mirror == "y=x")
                return {p.y, p.x};
            // Any mirror other than the three named above is taken as y = -x: (2, 5) goes to (-5,
            // -2).
            return {-p.y, -p.x};
        case 3:
            // The angle becomes 0 to 3 counterclockwise quarter turns: -90 gives ((-1 % 4) + 4) %
            // 4 = 3, and three turns take (1, 0) through (0, 1) and (-1, 0) to (0, -1), the
            // clockwise quarter turn.
            for (int turn = 0; turn < ((degrees / 90) % 4 + 4) % 4; ++turn)
                p = {-p.y, p.x};
            return p;
        default:
            return {k * p.x, k * p.y};
        }
    }
};

// The lines of a list that holds one vertical list; the list itself
// otherwise.
std::vector<MMathList> linesOf(const MMathList& list)
{
    std::vector<MMathList> lines;
    // Only a list whose single item is a vertical list is split; getAt(0) is checked for null
    // before it is used.
    const MVerticalList* v =
        list.getCount() == 1 && list.getAt(0) ? list.getAt(0)->verticalList() : nullptr;
    if (!v) {
        lines.push_back(list);
        return lines;
    }
    for (int i = 0; i < v->getCount(); ++i)
        lines.push_back(*v->line(i));
    return lines;
}

QString wordsOf(const MMathList& list)
{
    QStringList words;
    for (const MMathList& line : linesOf(list)) {
        for (int i = 0; i < line.getCount(); ++i) {
            const MMathObject* item = line.getAt(i);
            // Nested vertical lists are flattened recursively, their words joined in line order.
            if (item->verticalList()) {
                words << wordsOf(MMathList(*item));
            } else {
                words << MMathList(*item).plainText().toQString();
            }
        }
    }
    // simplified collapses the runs of spaces left by empty items, and the minus sign U+2212
    // becomes an ASCII hyphen so the patterns below and the mirror name "y=-x" can match.
    return words.join(' ').simplified().replace(QChar(0x2212), '-');
}

bool readRule(const MMathList& list, Rule& rule)
{
    const QString text = wordsOf(list);
    QRegularExpressionMatch m;
    if (text.startsWith("translation: ")) {
        rule.kind = 1;
        // Count and direction are searched anywhere in the words; a missing part leaves its
        // component 0, so "translation: 2 units up" gives dx 0 and dy 2.
        m = QRegularExpression("(\\d+) units? (right|left)").match(text);
        if (m.hasMatch())
            rule.dx = m.captured(1).toInt() * (m.captured(2) == "right" ? 1 : -1);
        m = QRegularExpression("(\\d+) units? (up|down)").match(text);
        if (m.hasMatch())
            rule.dy = m.captured(1).toInt() * (m.captured(2) == "up" ? 1 : -1);
        // A translation read as no movement is not accepted as a rule.
        return rule.dx != 0 || rule.dy != 0;
    }
    if (text.startsWith("reflection across ")) {
        rule.kind = 2;
        // 18 is the length of "reflection across "; removing spaces turns "y = x" into "y=x" and
        // "the x-axis" into "thex-axis".
        QString line = text.mid(18).remove(' ');
        if (line == "thex-axis")
            rule.mirror = "x-axis";
        else if (line == "they-axis")
            rule.mirror = "y-axis";
        else
            rule.mirror = line;
        return rule.mirror == "x-axis" || rule.mirror == "y-axis" || rule.mirror == "y=x" ||
               rule.mirror == "y=-x";
    }
    // Anchored at both ends, so extra words fail the match; group 2 is "counterclockwise ",
    // "clockwise " or empty.
    m = QRegularExpression("^rotation (\\d+)\u00B0 ((counter)?clockwise )?about the origin$")
            .match(text);
    if (m.hasMatch()) {
        rule.kind = 3;
        rule.degrees = m.captured(1).toInt();
        // Clockwise angles are stored negative, matching the counterclockwise-positive turns in
        // Rule::apply.
        if (m.captured(2) == "clockwise ")
            rule.degrees = -rule.degrees;
        // 180 names no direction; 90 and 270 always do.
        return (rule.degrees == 180) == m.captured(2).isEmpty();
    }
    // The factor is the list's second item evaluated as an expression, so a fraction and its
    // decimal give the same k.
    if (text.startsWith("dilation of ") && list.getCount() == 2) {
        rule.kind = 4;
        const MExpression* factor = list.getAt(1)->expression();
        // Fails when the second item is not an expression, cannot be evaluated, or is not
        // positive.
        return factor && factor->evaluate(rule.k) && rule.k > 0;
    }
    return false;
}

// "K(1, 2), L(3, 4)": letter (with its prime) to point, in order.
std::vector<std::pair<QString, Pt>> readVertexList(const MMathList& line)
{
    std::vector<std::pair<QString, Pt>> out;
    const QString text = line.plainText().toQString().replace(QChar(0x2212), '-');
    // Each match is a capital letter with an optional prime and two signed decimals separated by
    // ", ": "K'(-2, 3.5)" gives "K'" and (-2, 3.5).
    auto it = QRegularExpression("([A-Z]'?)\\((-?[0-9.]+), (-?[0-9.]+)\\)").globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out.push_back({m.captured(1), Pt{m.captured(2).toDouble(), m.captured(3).toDouble()}});
    }
    return out;
}

std::vector<Pt> readMatrixColumns(const MMathList& line)
{
    std::vector<Pt> out;
    const MMatrix* m = matrixOf(line);
    // Anything but a two-row matrix yields no points, which makes the callers' size checks fail.
    if (!m || m->rows() != 2)
        return out;
    // Matrix positions are 1-based; column c is one vertex, row 1 its x and row 2 its y.
    for (int c = 1; c <= m->columns(); ++c) {
        Pt p;
        EXPECT_TRUE(m->at(1, c)->evaluate(p.x));
        EXPECT_TRUE(m->at(2, c)->evaluate(p.y));
        out.push_back(p);
    }
    return out;
}

// The polygons of a figure in graph units (the plane is 10 units wide).
void collectPolygons(const MShape& shape, double unit, std::vector<std::vector<Pt>>& out)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (const auto* polygon = dynamic_cast<const MPolygon*>(e)) {
            std::vector<Pt> points;
            for (const MPoint& v : polygon->vertices())
                points.push_back(Pt{std::round(4 * v.x / unit) / 4, std::round(4 * v.y / unit) / 4});
            out.push_back(points);
        } else if (const MShape* inner = e->asShape()) {
            collectPolygons(*inner, unit, out);
        }
    }
}

std::vector<std::vector<Pt>> polygonsOf(const MMathList& line, double size)
{
    std::vector<std::vector<Pt>> out;
    for (int i = 0; i < line.getCount(); ++i)
        if (const MShape* s = line.getAt(i)->shape())
            collectPolygons(*s, size / 10, out);
    return out;
}

std::set<Pt> asSet(const std::vector<Pt>& v)
{
    // Drops order and duplicates, so image and expected vertices compare as sets.
    return std::set<Pt>(v.begin(), v.end());
}

QByteArray storedOptions(std::initializer_list<qint32> values)
{
    // Puts the leading 1 in front of every stored option list; a leading 2 is refused below.
    return ints({1}) + ints(values);
}

} // namespace

TEST(Transformations, OptionBytesAndRepairs)
{
    Set set;
    // A new set writes the default options.
    EXPECT_EQ(set.optionBytes().toHex(), storedOptions({0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1}).toHex());
    struct Case
    {
        const char* name;
        QByteArray stored;
        QByteArray written;
    };
    // Each case loads stored bytes and compares the bytes written back: in-range values come back
    // unchanged, while out-of-range indexes, no kind or no mirror line are repaired, as in the
    // second case where two values turn from 0 to 1.
    const Case cases[] = {
        {"as stored", storedOptions({1, 2, 1, 0, 0, 0, 1, 1, 0, 1, 0}),
         storedOptions({1, 2, 1, 0, 0, 0, 1, 1, 0, 1, 0})},
        {"no kind, no mirror line", storedOptions({0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0}),
         storedOptions({0, 1, 0, 2, 1, 0, 0, 0, 1, 0, 0})},
        {"radio indexes out of range", storedOptions({5, 3, -1, 7, 2, 1, 1, 1, 9, 1, 1}),
         storedOptions({1, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1})},
        {"reflections alone, no mirror line", storedOptions({0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}),
         storedOptions({0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.written.toHex());
        // Each repaired set must still produce questions, and the first signature entry is 581 in
        // every one checked.
        for (unsigned seed = 1; seed <= 3; ++seed) {
            runtimeSrand(seed);
            std::unique_ptr<MQuestion> q(read.produceQuestion());
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->signature()[0], 581);
        }
    }
    Set newer;
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(ints({2}) + ints({0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1})), newer));
    Set cut;
    // Options cut off after three values are refused.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({1, 0, 0, 2})), cut));
}

// Transformations and partial fractions are made by name as themselves and
// keep their options through the archive.
TEST(Transformations, BothNewTopicsAreMadeByNameAndKeptThroughTheArchive)
{
    auto transformations = createByName<Set>("MTransformationsTRVGenerator");
    ASSERT_NE(transformations, nullptr);
    EXPECT_EQ(transformations->defaultDirections(), CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(transformations->description(), CString("Transformations with Matrices"));
    // Non-default values are set on both sets so the round trip shows they are kept rather than
    // reset.
    transformations->record.task = Record::kWriteRule;
    transformations->record.reflectYEqualsX = 0;
    auto fractions = createByName<MPartialFractionsGenerator>("MPartialFractionsGenerator");
    ASSERT_NE(fractions, nullptr);
    fractions->record.fourFactors = true;
    fractions->record.irreducibleFrequency = 2;
    for (MGenerator* set : {static_cast<MGenerator*>(transformations.get()),
                            static_cast<MGenerator*>(fractions.get())}) {
        // The object is stored with its class tag and recreated from it; both the runtime class
        // and the option bytes must match.
        std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set));
        auto* read = dynamic_cast<MGenerator*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetRuntimeClass(), set->GetRuntimeClass());
        EXPECT_EQ(read->optionBytes().toHex(), set->optionBytes().toHex());
    }
}

TEST(Transformations, RuleTexts)
{
    struct Translation
    {
        int dx, dy;
        const char* text;
    };
    // The horizontal move comes first, joined to the vertical one by "and"; a zero part is left
    // out and 1 takes the singular "unit".
    for (const Translation& c :
         {Translation{3, -1, "translation: 3 units right and 1 unit down"},
          Translation{0, 2, "translation: 2 units up"}, Translation{-1, 0, "translation: 1 unit left"},
          Translation{-4, 1, "translation: 4 units left and 1 unit up"}})
        EXPECT_EQ(Set::translationText(c.dx, c.dy), CString(c.text));
    EXPECT_EQ(Set::rotationText(90), CString("rotation 90\u00B0 counterclockwise about the origin"));
    EXPECT_EQ(Set::rotationText(-90), CString("rotation 90\u00B0 clockwise about the origin"));
    // 180 names no direction, and 270 stays 270 rather than becoming 90 the other way.
    EXPECT_EQ(Set::rotationText(180), CString("rotation 180\u00B0 about the origin"));
    EXPECT_EQ(Set::rotationText(270), CString("rotation 270\u00B0 counterclockwise about the origin"));
    EXPECT_EQ(Set::rotationText(-270), CString("rotation 270\u00B0 clockwise about the origin"));
}

// A reflected triangle KLM is listed L', M', K'; its matrix keeps K', L', M'.
TEST(Transformations, AReflectedTriangleIsListedFromItsSecondVertex)
{
    // Reflections only, so the points form can show listing from the second vertex while the
    // matrix form keeps its columns in order.
    for (int form : {Record::kPoints, Record::kMatrix}) {
        Set set;
        set.record.task = Record::kCoordinates;
        set.record.givenForm = form;
        set.record.includeTranslations = 0;
        set.record.includeRotations = 0;
        set.record.includeDilations = 0;
        int triangles = 0;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            runtimeSrand(seed);
            std::unique_ptr<MQuestion> made(set.produceQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr);
            const std::vector<MMathList> lines = linesOf(q->question());
            ASSERT_EQ(lines.size(), 2u);
            Rule rule;
            ASSERT_TRUE(readRule(lines[0], rule)) << wordsOf(lines[0]).toStdString();
            const MMathList& answer = q->choice(q->answerIndex());
            if (form == Record::kPoints) {
                const auto given = readVertexList(lines[1]);
                const auto image = readVertexList(answer);
                ASSERT_EQ(given.size(), image.size());
                const size_t n = given.size();
                // Counting triangles makes the last check show the shifted listing was seen on
                // more than five triangles, not only on quadrilaterals.
                triangles += n == 3;
                for (size_t i = 0; i < n; ++i) {
                    // Image vertex i comes from preimage vertex i + 1.
                    const auto& from = given[(i + 1) % n];
                    // With n = 3, i = 2 wraps to given[0], so K, L, M are listed as L', M', K'.
                    EXPECT_EQ(image[i].first, from.first + "'");
                    EXPECT_EQ(image[i].second, rule.apply(from.second));
                }
            } else {
                const auto given = readMatrixColumns(lines[1]);
                const auto image = readMatrixColumns(answer);
                ASSERT_EQ(given.size(), image.size());
                triangles += given.size() == 3;
                for (size_t i = 0; i < given.size(); ++i)
                    EXPECT_EQ(image[i], rule.apply(given[i]));
            }
        }
        EXPECT_GT(triangles, 5);
    }
}

// Every task and given form (the presets among them), free response and
// multiple choice.
TEST(Transformations, EveryImageIsTheRuleAppliedToTheListedVertices)
{
    for (int task = 0; task < 3; ++task) {
        for (int form = 0; form < 3; ++form) {
            for (int multipleChoice : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "task " << task << ", form " << form
                                                << ", multiple choice " << multipleChoice);
                Set set;
                auto* dialog = set.dialog();
                ASSERT_NE(dialog, nullptr);
                dialog->record.task = task;
                dialog->record.givenForm = form;
                // (task + form) % 3 runs the rotation direction through all three choices across
                // the nine pairs.
                dialog->record.rotationDirection = (task + form) % 3;
                dialog->answerFormatIndex = multipleChoice;
                std::set<int> kinds;
                // Keeps the first three image vertices seen for each signature, to catch two
                // questions that share a signature but move vertices differently.
                std::map<std::vector<int>, std::vector<Pt>> bySignature;
                const int seeds = scaledSeeds(200);
                for (unsigned seed = 1; seed <= unsigned(seeds); ++seed) {
                    runtimeSrand(seed);
                    std::unique_ptr<MQuestion> made(set.produceQuestion());
                    auto* q = dynamic_cast<MExpQuestion*>(made.get());
                    ASSERT_NE(q, nullptr) << seed;
                    ASSERT_FALSE(q->isIllegal());
                    EXPECT_EQ(q->signature()[0], 581);
                    const std::vector<MMathList> lines = linesOf(q->question());
                    const MMathList& answer = q->choice(q->answerIndex());

                    Rule rule;
                    std::vector<Pt> preimage;
                    std::vector<Pt> image;
                    // Cleared where only the set of image vertices is checked, because the image
                    // is drawn or listed under letters rather than in preimage order.
                    bool ordered = true;
                    if (task == Record::kWriteRule) {
                        ASSERT_TRUE(readRule(answer, rule)) << wordsOf(answer).toStdString();
                        if (form == Record::kGraph) {
                            // In this form the first line draws both figures, the preimage first.
                            const auto polygons = polygonsOf(lines[0], 2880);
                            ASSERT_EQ(polygons.size(), 2u);
                            preimage = polygons[0];
                            image = polygons[1];
                            ordered = false;
                        } else if (form == Record::kPoints) {
                            ASSERT_EQ(lines.size(), 3u);
                            for (const auto& v : readVertexList(lines[0]))
                                preimage.push_back(v.second);
                            // The image's letters name the vertices they
                            // come from.
                            std::map<QString, Pt> byLetter;
                            for (const auto& v : readVertexList(lines[0]))
                                byLetter[v.first + "'"] = v.second;
                            for (const auto& v : readVertexList(lines[2])) {
                                ASSERT_TRUE(byLetter.count(v.first));
                                // Each listed image vertex must be the rule applied to the
                                // preimage vertex whose letter it carries with a prime.
                                EXPECT_EQ(v.second, rule.apply(byLetter[v.first])) << seed;
                                image.push_back(v.second);
                            }
                            ordered = false;
                        } else {
                            ASSERT_EQ(lines.size(), 3u);
                            preimage = readMatrixColumns(lines[0]);
                            image = readMatrixColumns(lines[2]);
                        }
                    } else {
                        // When a graph image is drawn from a graph, the rule is read from the
                        // whole question rather than its first line.
                        const MMathList& ruleLine =
                            task == Record::kGraphImage && form == Record::kGraph ? q->question()
                                                                                 : lines[0];
                        ASSERT_TRUE(readRule(ruleLine, rule)) << wordsOf(ruleLine).toStdString();
                        if (form == Record::kGraph) {
                            std::vector<std::vector<Pt>> polygons;
                            if (task == Record::kGraphImage) {
                                ASSERT_NE(q->workShape(), nullptr);
                                // The figure to move lies on the work shape, measured with a unit
                                // of 288 passed directly rather than through polygonsOf.
                                collectPolygons(*q->workShape(), 288, polygons);
                            } else {
                                polygons = polygonsOf(lines[1], 2880);
                            }
                            ASSERT_EQ(polygons.size(), 1u);
                            preimage = polygons[0];
                        } else if (form == Record::kPoints) {
                            for (const auto& v : readVertexList(lines[1]))
                                preimage.push_back(v.second);
                        } else {
                            preimage = readMatrixColumns(lines[1]);
                        }
                        if (task == Record::kGraphImage) {
                            // The answer graph is drawn at size 1872, a unit of 187.2.
                            const auto polygons = polygonsOf(answer, 1872);
                            ASSERT_EQ(polygons.size(), 1u);
                            image = polygons[0];
                            ordered = false;
                            ASSERT_NE(q->answerShape(), nullptr);
                        } else if (form == Record::kMatrix) {
                            image = readMatrixColumns(answer);
                        } else {
                            std::map<QString, Pt> byLetter;
                            for (const auto& v : readVertexList(lines[1]))
                                byLetter[v.first + "'"] = v.second;
                            const auto listed = readVertexList(answer);
                            for (const auto& v : listed) {
                                image.push_back(v.second);
                                // In the graph form the preimage lists no letters, so only the
                                // coordinates are collected here.
                                if (form == Record::kPoints) {
                                    ASSERT_TRUE(byLetter.count(v.first)) << v.first.toStdString();
                                    EXPECT_EQ(v.second, rule.apply(byLetter[v.first]));
                                }
                            }
                            ordered = false;
                        }
                    }
                    kinds.insert(rule.kind);
                    // Every figure is a triangle or a quadrilateral.
                    ASSERT_TRUE(preimage.size() == 3 || preimage.size() == 4) << seed;
                    ASSERT_EQ(image.size(), preimage.size());
                    std::vector<Pt> expected;
                    for (const Pt& p : preimage) {
                        // Preimage vertices are whole numbers within 5 of the origin on each axis;
                        // the loop below keeps images inside the same range.
                        EXPECT_EQ(p.x, std::trunc(p.x));
                        EXPECT_EQ(p.y, std::trunc(p.y));
                        EXPECT_LE(std::abs(p.x), 5);
                        EXPECT_LE(std::abs(p.y), 5);
                        expected.push_back(rule.apply(p));
                    }
                    for (const Pt& p : image) {
                        EXPECT_LE(std::abs(p.x), 5) << seed;
                        EXPECT_LE(std::abs(p.y), 5) << seed;
                    }
                    EXPECT_EQ(asSet(image), asSet(expected)) << seed;
                    if (ordered) {
                        // Where order is known, the image must list the rule's images in preimage
                        // order, as matrix columns do.
                        EXPECT_TRUE(image == expected) << seed;
                    }
                    // The signature names the kind, the first three vertices and
                    // the rule's numbers: equal signatures move those three alike
                    // (a set takes only the first of two quadrilaterals that
                    // differ in their fourth vertex).
                    const std::vector<int> key(q->signature() + 1, q->signature() + 7);
                    const std::vector<Pt> firstThree(expected.begin(), expected.begin() + 3);
                    const auto seen = bySignature.emplace(key, firstThree);
                    // emplace keeps the first value for a key, so a later question with that key
                    // must give the same first three image vertices.
                    EXPECT_TRUE(seen.first->second == firstThree) << "signature shared " << seed;

                    // No two rules among the choices move the vertices alike.
                    if (task == Record::kWriteRule && multipleChoice) {
                        std::set<std::vector<Pt>> mappings;
                        for (int i = 0; i < q->numChoices(); ++i) {
                            Rule offered;
                            ASSERT_TRUE(readRule(q->choice(i), offered))
                                << wordsOf(q->choice(i)).toStdString();
                            std::vector<Pt> moved;
                            for (const Pt& p : preimage)
                                moved.push_back(offered.apply(p));
                            EXPECT_TRUE(mappings.insert(moved).second)
                                << seed << ": " << wordsOf(q->choice(i)).toStdString();
                        }
                    }
                }
                // Across all seeds each of the four kinds must have appeared for this task, form
                // and answer format.
                EXPECT_EQ(kinds.size(), 4u);
            }
        }
    }
}

TEST(Transformations, DilationsAloneOfferOtherFactors)
{
    Set set;
    set.record.task = Record::kWriteRule;
    set.record.givenForm = Record::kPoints;
    set.record.includeTranslations = 0;
    set.record.includeReflections = 0;
    set.record.includeRotations = 0;
    // Only dilations can be chosen, so every wrong choice must be another factor.
    set.multipleChoice = 1;
    std::set<double> offered;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        runtimeSrand(seed);
        std::unique_ptr<MQuestion> made(set.produceQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr);
        Rule right;
        ASSERT_TRUE(readRule(q->choice(q->answerIndex()), right));
        std::set<double> factors;
        for (int i = 0; i < q->numChoices(); ++i) {
            Rule rule;
            ASSERT_TRUE(readRule(q->choice(i), rule));
            EXPECT_EQ(rule.kind, 4);
            // 1.5 and 3/2 are one choice.
            EXPECT_TRUE(factors.insert(rule.k).second) << seed;
            if (i != q->answerIndex()) {
                // A wrong choice never repeats the right factor.
                EXPECT_NE(rule.k, right.k);
                offered.insert(rule.k);
            }
        }
    }
    // Across all seeds the wrong factors must include 1.25, 0.25 and 3.
    EXPECT_TRUE(offered.count(1.25) && offered.count(0.25) && offered.count(3));
}

// With rotations alone only three images exist (in one direction three
// rules; in either, 90 degrees one way is 270 the other): the other wrong
// rules come from other kinds, and no two choices name one image.
TEST(Transformations, RotationsAloneBorrowOtherKindsForWrongRules)
{
    // Clockwise and either each allow only three rotation images.
    for (int direction : {int(Record::kClockwise), int(Record::kEither)}) {
        SCOPED_TRACE(direction);
        Set set;
        set.record.task = Record::kWriteRule;
        set.record.givenForm = Record::kMatrix;
        set.record.includeTranslations = 0;
        set.record.includeReflections = 0;
        set.record.includeDilations = 0;
        set.record.rotationDirection = direction;
        set.multipleChoice = 1;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            runtimeSrand(seed);
            std::unique_ptr<MQuestion> made(set.produceQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr);
            int rotations = 0;
            for (int i = 0; i < q->numChoices(); ++i) {
                Rule rule;
                ASSERT_TRUE(readRule(q->choice(i), rule));
                if (rule.kind == 3) {
                    ++rotations;
                    if (direction == Record::kClockwise) {
                        // Clockwise rotations read back as negative degrees, so only 90, 180 and
                        // 270 clockwise are allowed.
                        EXPECT_TRUE(rule.degrees == -90 || rule.degrees == 180 ||
                                    rule.degrees == -270);
                    }
                }
            }
            // Exactly three choices are rotations, one per image; the rest come from other kinds.
            EXPECT_EQ(rotations, 3) << seed;
        }
    }
}

} // namespace transformations_test

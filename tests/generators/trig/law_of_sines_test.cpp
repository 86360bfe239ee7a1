// "The Law of Sines": counting the triangles of side-side-angle data and
// picking a vertex whose data fix one, the draws of no, one and two
// triangles, the stored options and the dialog's rules on read, and the
// questions of every preset over many seeds. Each answer is solved again
// from what the question states (its text, or the labels of its figure) by
// the law of sines, with the count of side-side-angle triangles.

#include "trig_support.h"

#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/trig/MLawOfSinesGeneratorTRV.h"
#include "graphics/elements/MLabel.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MShape.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace law_of_sines_test {

namespace {

using Record = MLawOfSinesOptionsRecord;
using Set = MLawOfSinesGeneratorTRV;
using Triangle = Set::SinesTriangle;

double sinDeg(double degrees)
{
    return std::sin(degrees * kPi / 180);
}

double asinDeg(double x)
{
    return std::asin(x) * 180 / kPi;
}

double tenthOf(double x)
{
    return std::round(x * 10) / 10;
}

// The triangles that angle A with an adjacent side and the side opposite it
// form, with the boundary a = h allowed a hair of rounding.
int ssaCount(double angle, double adjacent, double opposite)
{
    if (angle >= 90)
        return opposite > adjacent ? 1 : 0;
    const double h = adjacent * sinDeg(angle);
    if (std::fabs(opposite - h) < 1e-9)
        return 1;
    if (opposite < h)
        return 0;
    return opposite >= adjacent ? 1 : 2;
}

// Measurements by vertex letter: the angle at the vertex, the side across
// from it.
struct Parts
{
    std::map<QChar, double> angle;
    std::map<QChar, double> side;
};

// The lines of a list: each line of a vertical list, or the list itself.
QStringList linesOf(const MMathList& list)
{
    QStringList lines;
    if (list.getCount() == 1 && list.getAt(0)->verticalList()) {
        const MVerticalList* v = list.getAt(0)->verticalList();
        for (int i = 0; i < v->getCount(); ++i) {
            MMathList line;
            v->getLine(i, line);
            lines << textWithNotation(line);
        }
        return lines;
    }
    return {textWithNotation(list)};
}

// "[measure of angle B] = 40°" and "b = 12.5 cm"; units go to `units`.
Parts statedParts(const QString& line, std::set<QString>& units)
{
    Parts p;
    static const QRegularExpression angle(
        QString::fromUtf8("\\[measure of angle ([A-Z])\\]\\s*=\\s*([0-9.]+)°"));
    static const QRegularExpression side("(?:^|[^A-Za-z])([a-z])\\s*=\\s*([0-9.]+)(?: ([a-z]+))?");
    for (auto it = angle.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        p.angle[m.captured(1).at(0)] = m.captured(2).toDouble();
    }
    for (auto it = side.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        p.side[m.captured(1).at(0).toUpper()] = m.captured(2).toDouble();
        if (!m.captured(3).isEmpty())
            units.insert(m.captured(3));
    }
    return p;
}

// The figure's measurements by the letters of its vertices (polygon vertex
// i is vertex i - 1).
void figureParts(const MShape* shape, const QString& letters, Parts& p, std::set<QString>& units)
{
    TriangleMeasures shown;
    readTriangleMeasures(shape, shown, units);
    for (const auto& [v, value] : shown.angle)
        p.angle[letters.at(v)] = value;
    for (const auto& [v, value] : shown.side)
        p.side[letters.at(v)] = value;
}

// The figure's triangle at the vertices it was built with: its interior
// angles and the lengths of the sides across from them (polygon vertex k is
// where sides k - 1 and k, named "Side k", meet; mirroring renumbers the
// sides but keeps their names); false without them.
bool figureTriangle(const MShape* shape, double angles[3], double across[3])
{
    const MLineSegment* sides[3] = {};
    static const QRegularExpression sideName("Side ([123]) Group$");
    for (int i = 0; i < shape->elementCount(); ++i) {
        const auto* side = dynamic_cast<const MLineSegment*>(shape->elementAt(i));
        const auto m = sideName.match(shape->elementAt(i)->name().toQString());
        if (side && m.hasMatch())
            sides[m.captured(1).toInt() - 1] = side;
    }
    if (!sides[0] || !sides[1] || !sides[2])
        return false;
    auto same = [](const MPoint& p, const MPoint& q) {
        return std::fabs(p.x - q.x) < 1e-6 && std::fabs(p.y - q.y) < 1e-6;
    };
    MPoint vertex[3];
    for (int k = 0; k < 3; ++k) {
        const MLineSegment* before = sides[(k + 2) % 3];
        const MPoint end = sides[k]->point1();
        vertex[k] =
            same(end, before->point1()) || same(end, before->point2()) ? end : sides[k]->point2();
    }
    for (int k = 0; k < 3; ++k) {
        const MPoint& p = vertex[k];
        const MPoint& a = vertex[(k + 2) % 3];
        const MPoint& b = vertex[(k + 1) % 3];
        const double dot = (a.x - p.x) * (b.x - p.x) + (a.y - p.y) * (b.y - p.y);
        const double lengths = std::hypot(a.x - p.x, a.y - p.y) * std::hypot(b.x - p.x, b.y - p.y);
        angles[k] = std::acos(dot / lengths) * 180 / kPi;
        across[k] = std::hypot(a.x - b.x, a.y - b.y);
    }
    return true;
}

// The angle across from side a of the triangle with sides a, b and c, by
// the law of cosines (0 or 180 where the sides close no triangle).
double angleAcross(double a, double b, double c)
{
    const double cosine = (b * b + c * c - a * a) / (2 * b * c);
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / kPi;
}

// How far each angle of the triangle with these sides (side k across from
// vertex k) moves at most when each side moves by up to `change`. An angle
// grows with the side across from it and moves one way with each of the
// others unless the angle at that side's far end is nearly right, where it
// hardly moves at all; so the corners of the box of sides bound it.
void angleSpread(const double side[3], double change, double spread[3])
{
    for (int k = 0; k < 3; ++k) {
        const int i = (k + 1) % 3;
        const int j = (k + 2) % 3;
        const double at = angleAcross(side[k], side[i], side[j]);
        spread[k] = 0;
        for (int corner = 0; corner < 8; ++corner) {
            double s[3];
            for (int n = 0; n < 3; ++n)
                s[n] = side[n] + ((corner >> n) & 1 ? change : -change);
            spread[k] = std::max(spread[k], std::fabs(angleAcross(s[k], s[i], s[j]) - at));
        }
    }
}

// The letters of the figure's vertices, in polygon order.
QString figureLetters(const MShape* shape)
{
    QString letters(3, '?');
    static const QRegularExpression pointLabel("Point ([123]) Label$");
    for (int i = 0; i < shape->elementCount(); ++i) {
        const auto* label = dynamic_cast<const MLabel*>(shape->elementAt(i));
        const auto m = pointLabel.match(shape->elementAt(i)->name().toQString());
        if (label && m.hasMatch())
            letters[m.captured(1).toInt() - 1] = label->text().plainText().toQString().at(0);
    }
    return letters;
}

// Every way a student may solve the stated parts: for each stated side
// that can serve the law of sines, the triangles (none, one or two). An
// angle found by an inverse sine is rounded to tenths before the rest is
// found from it, as the answers round it.
std::vector<std::vector<Parts>> solutions(const Parts& given, const QString& letters)
{
    std::vector<std::vector<Parts>> ways;
    if (given.angle.size() >= 2) {
        Parts t = given;
        double sum = 0;
        for (const auto& entry : given.angle)
            sum += entry.second;
        for (QChar v : letters)
            if (!t.angle.count(v))
                t.angle[v] = 180 - sum;
        for (const auto& [v, length] : given.side) {
            Parts solved = t;
            const double k = length / sinDeg(t.angle[v]);
            for (QChar w : letters)
                solved.side[w] = k * sinDeg(t.angle[w]);
            ways.push_back({solved});
        }
        return ways;
    }
    if (given.angle.size() != 1)
        return ways;
    const QChar v = given.angle.begin()->first;
    const double a = given.angle.begin()->second;
    if (!given.side.count(v))
        return ways;
    const double opposite = given.side.at(v);
    for (const auto& [w, adjacent] : given.side) {
        if (w == v)
            continue;
        QChar x;
        for (QChar c : letters)
            if (c != v && c != w)
                x = c;
        std::vector<Parts> triangles;
        const int count = ssaCount(a, adjacent, opposite);
        const double acute = tenthOf(asinDeg(std::min(1.0, adjacent * sinDeg(a) / opposite)));
        for (int n = 0; n < count; ++n) {
            Parts t = given;
            t.angle[w] = n == 0 ? acute : 180 - acute;
            t.angle[x] = 180 - a - t.angle[w];
            t.side[w] = adjacent;
            t.side[x] = opposite * sinDeg(t.angle[x]) / sinDeg(a);
            triangles.push_back(t);
        }
        ways.push_back(triangles);
    }
    return ways;
}

bool close(double shown, double exact)
{
    return std::fabs(shown - exact) <= 0.05 + 1e-6;
}

// The numbers of a text, in order ("12.5 cm or 3 cm" gives 12.5, 3).
std::vector<double> numbersIn(const QString& text)
{
    static const QRegularExpression number("[0-9]+(?:\\.[0-9]+)?");
    std::vector<double> values;
    for (auto it = number.globalMatch(text); it.hasNext();)
        values.push_back(it.next().captured(0).toDouble());
    return values;
}

// One answer of the question, parsed by the kind it is, against one way of
// solving: an empty text when it agrees, else what differs.
QString disagreement(int complexity, const QStringList& answer, const Parts& given, QChar asked,
                     const std::vector<Parts>& triangles)
{
    const int count = int(triangles.size());
    if (complexity == Record::kNumberOfTriangles) {
        static const char* const names[3] = {"None", "One triangle", "Two triangles"};
        return answer.join('|') == names[count] ? QString() : QString("count %1").arg(count);
    }
    if (count == 0)
        return answer.join('|') == "Not a triangle" ? QString() : "not a triangle";
    if (complexity == Record::kSolve) {
        if (answer.size() != count)
            return "lines";
        for (int n = 0; n < count; ++n) {
            std::set<QString> units;
            const Parts shown = statedParts(answer.at(n), units);
            const Parts& t = triangles[n];
            if (n == 1 && !answer.at(1).startsWith("Or  "))
                return "second line";
            if (shown.angle.size() + given.angle.size() != 3 ||
                shown.side.size() + given.side.size() != 3)
                return "parts";
            for (const auto& [v, value] : shown.angle)
                if (given.angle.count(v) || !close(value, t.angle.at(v)))
                    return QString("angle %1").arg(v);
            for (const auto& [v, value] : shown.side)
                if (given.side.count(v) || !close(value, t.side.at(v)))
                    return QString("side %1").arg(v);
        }
        return QString();
    }
    const std::vector<double> values = numbersIn(answer.join(' '));
    if (int(values.size()) != count)
        return "values";
    for (int n = 0; n < count; ++n) {
        const double exact = complexity == Record::kFindSide ? triangles[n].side.at(asked)
                                                             : triangles[n].angle.at(asked);
        if (!close(values[n], exact))
            return QString("value %1 for %2").arg(values[n]).arg(exact);
    }
    return QString();
}

std::unique_ptr<MQuestion> makeOne(Set& set, unsigned seed)
{
    runtimeSrand(seed);
    return std::unique_ptr<MQuestion>(set.produceQuestion());
}

Record preset(int size, int format, int complexity, int units, int extra, int simpleName,
              int special, int integers)
{
    Record r;
    r.sizeOfNumbers = size;
    r.diagramFormat = format;
    r.complexity = complexity;
    r.includeUnits = units;
    r.includeExtra = extra;
    r.simpleName = simpleName;
    r.specialCases = special;
    r.mostlyIntegers = integers;
    return r;
}

} // namespace

TEST(LawOfSines, CountTrianglesOfTwoSidesAndAnOppositeAngle)
{
    struct Case
    {
        double angle, adjacent, opposite;
        int count;
    };
    const double h60 = 10 * std::sin(60 * kPi / 180);
    const Case cases[] = {
        // Acute: the opposite side against the height and the adjacent side.
        {30, 10, 4, 0},
        {30, 10, 5, 1}, // exactly the height: a right triangle
        {30, 10, 6, 2},
        {30, 10, 9.9, 2},
        {30, 10, 10, 1},
        {30, 10, 12, 1},
        {60, 10, h60, 1},
        {60, 10, 8.6, 0},
        {60, 10, 8.7, 2},
        {84, 15, 14.95, 2},
        // Right or obtuse: only a longer opposite side.
        {90, 10, 10, 0},
        {90, 10, 10.1, 1},
        {120, 10, 9, 0},
        {120, 10, 10, 0},
        {120, 10, 11, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Set::countTriangles(c.angle, c.adjacent, c.opposite), c.count)
            << c.angle << " " << c.adjacent << " " << c.opposite;
}

TEST(LawOfSines, PickUniqueSsaVertexDrawsOnlyVerticesThatFixOneTriangle)
{
    // Side i joins vertex i and vertex i + 1 and lies across from vertex
    // i + 2: side i = k sin(angle i + 2).
    struct Case
    {
        double angle[3];
        std::set<int> candidates;
    };
    const Case cases[] = {
        // The obtuse angle alone: at the acute ones the opposite side is
        // shorter than the adjacent one.
        {{30, 100, 50}, {1}},
        // Acute: where the opposite side is the longer.
        {{40, 60, 80}, {1, 2}},
        {{80, 60, 40}, {0}},
        // A right angle at vertex 2 makes vertex 0's data fix one too.
        {{30, 60, 90}, {0, 1, 2}},
    };
    runtimeSrand(5);
    for (const Case& c : cases) {
        double side[3];
        for (int i = 0; i < 3; ++i)
            side[i] = 20 * sinDeg(c.angle[(i + 2) % 3]);
        std::set<int> seen;
        for (int n = 0; n < 200; ++n) {
            const int u = Set::pickUniqueSsaVertex(c.angle, side);
            seen.insert(u);
            EXPECT_EQ(Set::countTriangles(c.angle[u], side[u], side[(u + 1) % 3]), 1);
        }
        EXPECT_EQ(seen, c.candidates) << c.angle[0] << " " << c.angle[1] << " " << c.angle[2];
    }
}

// The draws: whole drawn values within 4 to the longest side, no triangle
// where there should be none, two where two, computed values of one
// triangle agreeing with the law of cosines, and every draw bounded.
TEST(LawOfSines, DrawsMakeTheTrianglesTheyPromise)
{
    runtimeSrand(31);
    for (int maxSide : {15, 45, 200}) {
        for (int n = 0; n < 150; ++n) {
            Triangle none;
            ASSERT_TRUE(Set::drawNoTriangle(maxSide, none));
            EXPECT_EQ(ssaCount(none.angle[0], none.side[0], none.side[1]), 0);
            for (double v : {none.angle[0], none.side[0], none.side[1]})
                EXPECT_EQ(v, std::round(v));
            EXPECT_LE(none.side[0], maxSide);
            EXPECT_GE(none.side[1], 4);

            Triangle two;
            ASSERT_TRUE(Set::drawTwoTriangles(maxSide, two));
            EXPECT_EQ(ssaCount(two.angle[0], two.side[0], two.side[1]), 2);
            EXPECT_LT(two.angle[0], 85);
            EXPECT_NEAR(two.angle[2], asinDeg(sinDeg(two.angle[0]) * two.side[0] / two.side[1]),
                        0.05 + 1e-9);
            EXPECT_NEAR(two.secondAngle[2], 180 - two.angle[2], 1e-9);
            for (const double* a : {two.angle, two.secondAngle})
                EXPECT_NEAR(a[0] + a[1] + a[2], 180, 1e-9);
            // Both third sides by the law of sines from the rounded angle.
            EXPECT_NEAR(two.side[2], two.side[1] * sinDeg(two.angle[1]) / sinDeg(two.angle[0]),
                        0.05 + 1e-9);
            EXPECT_NEAR(two.secondSide[2],
                        two.side[1] * sinDeg(two.secondAngle[1]) / sinDeg(two.angle[0]),
                        0.05 + 1e-9);

            for (bool whole : {false, true}) {
                Triangle one;
                ASSERT_TRUE(Set::drawOneTriangle(maxSide, whole, one));
                const double* s = one.side;
                const double exact =
                    std::sqrt(s[0] * s[0] + s[2] * s[2] -
                              2 * s[0] * s[2] * std::cos(one.angle[0] * kPi / 180));
                EXPECT_NEAR(s[1], exact, 0.05 + 1e-9);
                EXPECT_NEAR(sinDeg(one.angle[1]) / s[2], sinDeg(one.angle[0]) / exact, 1e-3);
                EXPECT_NEAR(one.angle[0] + one.angle[1] + one.angle[2], 180, 1e-9);
                if (whole) {
                    EXPECT_NEAR(s[1], std::round(s[1]), 1e-9);
                    EXPECT_NEAR(one.angle[1], std::round(one.angle[1]), 1e-9);
                }
            }
        }
    }
    // No room for the draws: refused, not a hang.
    Triangle t;
    EXPECT_FALSE(Set::drawTwoTriangles(4, t));
    EXPECT_FALSE(Set::drawOneTriangle(3, true, t));
    EXPECT_FALSE(Set::drawNoTriangle(3, t));
}

TEST(LawOfSines, AcceptanceRefusesNearlyEqualAngles)
{
    auto make = [](std::initializer_list<double> first, std::initializer_list<double> second) {
        Triangle t;
        std::copy(first.begin(), first.end(), t.angle);
        std::copy(second.begin(), second.end(), t.secondAngle);
        t.count = second.size() ? 2 : 1;
        return t;
    };
    struct Case
    {
        const char* name;
        Triangle t;
        bool text, diagram;
    };
    const Case cases[] = {
        {"scalene", make({40, 60, 80}, {}), true, true},
        {"angles a degree apart", make({40, 69.5, 70.5}, {}), false, false},
        {"a small angle", make({9.5, 60, 110.5}, {}), true, false},
        {"two triangles", make({30, 100, 50}, {30, 20, 130}), true, true},
        {"corresponding angles close", make({30, 74.6, 75.4}, {30, 75.4, 74.6}), false, false},
        {"second triangle isosceles", make({30, 40, 110}, {30, 120, 30}), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Set::isAcceptable(c.t, false), c.text) << c.name;
        EXPECT_EQ(Set::isAcceptable(c.t, true), c.diagram) << c.name;
    }
    Triangle none;
    none.count = 0;
    none.angle[0] = 120;
    EXPECT_TRUE(Set::isAcceptable(none, false));
}

TEST(LawOfSines, OptionBytesAndTheDialogsRulesOnRead)
{
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 4, 0, 2, 1, 0, 1, 0, 1}).toHex());
    EXPECT_EQ(set.description().toQString(), QString("DESCRIPTION NOT SET"));
    set.record = preset(10, 1, 3, 0, 1, 0, 0, 0);
    set.multipleChoice = 1;
    const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(&set));
    const auto* read = dynamic_cast<const Set*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->record == set.record);
    EXPECT_EQ(read->multipleChoice, 1);

    struct Case
    {
        QByteArray stored;
        QByteArray normalised;
    };
    const Case cases[] = {
        {ints({1, 1, 10, 1, 3, 0, 1, 0, 0, 0}), ints({1, 1, 10, 1, 3, 0, 1, 0, 0, 0})},
        // Past the slider and the radio groups: the defaults; check boxes 0
        // or 1.
        {ints({1, 5, 11, 2, 4, 7, 0, -1, 0, 3}), ints({1, 1, 4, 0, 2, 1, 0, 1, 0, 1})},
        {ints({1, 0, -1, -3, -1, 0, 0, 0, 0, 0}), ints({1, 0, 4, 0, 2, 0, 0, 0, 0, 0})},
        // Counting triangles always uses special cases, in text, without
        // extra information.
        {ints({1, 0, 2, 0, 0, 1, 1, 1, 0, 1}), ints({1, 0, 2, 1, 0, 1, 0, 1, 1, 1})},
        // Special cases never come as figures or with extra information.
        {ints({1, 0, 2, 0, 3, 0, 1, 0, 1, 0}), ints({1, 0, 2, 1, 3, 0, 0, 0, 1, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set loaded;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), loaded));
        EXPECT_EQ(loaded.optionBytes().toHex(), c.normalised.toHex());
        EXPECT_NE(makeOne(loaded, 3), nullptr);
    }
    Set newer;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 4, 0, 2, 1, 0, 1, 0, 1})), newer));

    const int lengths[] = {15, 20, 25, 30, 35, 40, 45, 50, 75, 100, 200};
    for (int size = 0; size <= 10; ++size)
        EXPECT_EQ(Record::maxSideLength(size), lengths[size]);
    EXPECT_EQ(Record::maxSideLength(11), 13);
    EXPECT_EQ(Record::maxSideLength(-1), 13);
}

namespace {

struct Config
{
    const char* name;
    Record options;
    int seeds;
};

std::vector<Config> configs()
{
    return {
        {"Easy", preset(3, 0, Record::kFindSide, 0, 0, 1, 0, 1), 250},
        {"Medium", preset(3, 1, Record::kSolve, 0, 0, 1, 1, 1), 250},
        {"Hard", preset(5, 1, Record::kSolve, 1, 0, 0, 1, 0), 250},
        {"count triangles", preset(2, 1, Record::kNumberOfTriangles, 1, 0, 0, 1, 1), 80},
        {"angle figure (defaults)", Record(), 80},
        {"angle text, extra, decimals", preset(10, 1, Record::kFindAngle, 1, 1, 0, 0, 0), 80},
        {"side text, special cases", preset(6, 1, Record::kFindSide, 1, 0, 0, 1, 0), 80},
        {"solve figure, extra", preset(4, 0, Record::kSolve, 1, 1, 0, 0, 1), 80},
        // The extra measurement is never the side asked for.
        {"side figure, extra", preset(1, 0, Record::kFindSide, 0, 1, 1, 0, 0), 80},
    };
}

// The stated parts, the asked letter and the letters of the triangle.
struct Reading
{
    Parts given;
    QChar asked;
    QString letters;
    std::set<QString> units;
};

Reading readQuestion(const MExpQuestion& q, const Record& options)
{
    Reading r;
    const QStringList lines = linesOf(q.question());
    static const QRegularExpression findSide("^Find ([a-z])$");
    static const QRegularExpression findAngle("^Find \\[measure of angle ([A-Z])\\]$");
    static const QRegularExpression findSegment("^Find ([A-Z])([A-Z])$");
    QString findLine;
    if (options.diagramFormat == 0) {
        const MShape* figure = q.workShape();
        EXPECT_NE(figure, nullptr);
        if (!figure)
            return r;
        r.letters = figureLetters(figure);
        figureParts(figure, r.letters, r.given, r.units);
        findLine = lines.value(0);
    } else {
        r.given = statedParts(lines.at(0), r.units);
        static const QRegularExpression name("^In \\[triangle ([A-Z]{3})\\], ");
        const auto m = name.match(lines.at(0));
        EXPECT_EQ(m.hasMatch(), !options.simpleName) << lines.at(0).toStdString();
        r.letters = options.simpleName ? QString("ABC") : m.captured(1);
        findLine = lines.value(1);
    }
    if (const auto m = findSide.match(findLine); m.hasMatch())
        r.asked = m.captured(1).at(0).toUpper();
    else if (const auto m = findAngle.match(findLine); m.hasMatch())
        r.asked = m.captured(1).at(0);
    else if (const auto m = findSegment.match(findLine); m.hasMatch())
        for (QChar c : r.letters)
            if (c != m.captured(1).at(0) && c != m.captured(2).at(0))
                r.asked = c;
    return r;
}

// The figure has the angles shown (stated, or labelled in the answer) as
// far as rounding lets it: it is drawn from its sides rounded to tenths,
// which turns each angle by up to its spread (degrees on a small triangle,
// a tenth or so on a large one), and the shown angles are rounded to tenths themselves.
// The stated sides give the figure's scale.
void expectFigureKeepsTheShownAngles(const MShape* figure, const QString& letters,
                                     const Parts& given, const Parts& labelled)
{
    double angles[3];
    double across[3];
    ASSERT_TRUE(figureTriangle(figure, angles, across));
    ASSERT_FALSE(given.side.empty());
    const int scaleSide = letters.indexOf(given.side.begin()->first);
    ASSERT_GE(scaleSide, 0);
    const double scale = given.side.begin()->second / across[scaleSide];
    double sides[3];
    for (int k = 0; k < 3; ++k)
        sides[k] = across[k] * scale;
    for (const Parts* p : {&given, &labelled})
        for (const auto& [v, length] : p->side) {
            ASSERT_GE(letters.indexOf(v), 0);
            EXPECT_NEAR(sides[letters.indexOf(v)], length, 1e-6 * length)
                << "side " << v.toLatin1();
        }
    double spread[3];
    angleSpread(sides, 0.05, spread);
    // The shown angle's own rounding, and a little for the drawing.
    const double margin = 0.1;
    for (int k = 0; k < 3; ++k) {
        const QChar v = letters.at(k);
        const double shown = given.angle.count(v)      ? given.angle.at(v)
                             : labelled.angle.count(v) ? labelled.angle.at(v)
                                                       : -1;
        if (shown >= 0) {
            EXPECT_NEAR(angles[k], shown, spread[k] + margin)
                << "angle " << v.toLatin1() << ", the sides " << sides[0] << ", " << sides[1]
                << ", " << sides[2];
        }
    }
}

} // namespace

TEST(LawOfSines, EveryAnswerSolvesTheStatedTriangle)
{
    for (const Config& config : configs()) {
        Record normalised = config.options;
        normalised.normalise();
        const Record& o = normalised;
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << config.name << " multiple choice " << multipleChoice);
            Set set;
            set.record = config.options;
            set.multipleChoice = multipleChoice;
            std::map<int, int> counts;
            for (int seed = 1; seed <= scaledSeeds(config.seeds, 40); ++seed) {
                const std::unique_ptr<MQuestion> made = makeOne(set, unsigned(seed));
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                ASSERT_FALSE(q->isIllegal()) << seed;
                const qint32* sig = q->signature();
                EXPECT_EQ(sig[0], 556);
                EXPECT_TRUE(sig[1] >= 1 && sig[1] <= 3);
                EXPECT_EQ(sig[5], o.complexity);

                const Reading r = readQuestion(*q, o);
                const QStringList answer = linesOf(q->choice(q->answerIndex()));
                SCOPED_TRACE(testing::Message()
                             << seed << ": " << linesOf(q->question()).join(" / ").toStdString()
                             << " -> " << answer.join(" / ").toStdString());
                ASSERT_EQ(r.letters.size(), 3);
                for (QChar c : r.letters) {
                    EXPECT_TRUE(c.isUpper());
                    if (o.simpleName) {
                        EXPECT_TRUE(QString("ABC").contains(c));
                    }
                }
                // Three measurements, four with extra information.
                const size_t stated = r.given.angle.size() + r.given.side.size();
                EXPECT_TRUE(stated == 3 || (o.includeExtra && stated == 4)) << stated;
                EXPECT_FALSE(r.given.side.empty());
                if (o.complexity == Record::kFindSide || o.complexity == Record::kFindAngle) {
                    ASSERT_TRUE(r.letters.contains(r.asked));
                    // The asked part is never stated.
                    EXPECT_EQ((o.complexity == Record::kFindSide ? r.given.side : r.given.angle)
                                  .count(r.asked),
                              0u);
                }
                for (const auto& entry : r.given.angle)
                    EXPECT_GE(entry.second, o.diagramFormat == 0 ? 10 : 1);
                for (const auto& entry : r.given.side) {
                    EXPECT_GT(entry.second, 0);
                    EXPECT_LE(entry.second, 2 * Record::maxSideLength(o.sizeOfNumbers));
                }

                const auto ways = solutions(r.given, r.letters);
                ASSERT_FALSE(ways.empty());
                QString why;
                bool agrees = false;
                for (const auto& triangles : ways) {
                    why = disagreement(o.complexity, answer, r.given, r.asked, triangles);
                    if (why.isEmpty()) {
                        agrees = true;
                        ++counts[int(triangles.size())];
                        break;
                    }
                }
                EXPECT_TRUE(agrees) << why.toStdString();

                // Units: one unit for the question, the answer's sides in it.
                if (o.includeUnits) {
                    ASSERT_EQ(r.units.size(), 1u);
                    if (o.complexity == Record::kFindSide && answer.at(0) != "Not a triangle") {
                        EXPECT_TRUE(answer.at(0).contains(" " + *r.units.begin()));
                    }
                } else {
                    EXPECT_TRUE(r.units.empty());
                }

                if (o.diagramFormat == 0) {
                    // The answer's labels mark what the answer states, the
                    // labels of question and answer keep apart, and the
                    // figure has the stated angles (its sides are the
                    // rounded lengths).
                    const MShape* figure = q->workShape();
                    ASSERT_NE(q->answerShape(), nullptr);
                    EXPECT_TRUE(q->alwaysShowWorkShape());
                    Parts labelled;
                    std::set<QString> units;
                    figureParts(q->answerShape(), r.letters, labelled, units);
                    const size_t unknown = 6 - stated;
                    EXPECT_EQ(labelled.angle.size() + labelled.side.size(),
                              o.complexity == Record::kSolve ? unknown : 1u);
                    MShape both;
                    both.addShapeCopy(*figure);
                    both.addShapeCopy(*q->answerShape());
                    EXPECT_FALSE(both.labelsOverlap(0, false));
                    expectFigureKeepsTheShownAngles(figure, r.letters, r.given, labelled);
                } else {
                    EXPECT_EQ(q->spaceTrailing(), 1300);
                    EXPECT_EQ(set.spaceTrailing(), 1300);
                }

                if (!multipleChoice)
                    continue;
                if (o.complexity == Record::kNumberOfTriangles) {
                    EXPECT_EQ(q->numChoices(), 3);
                    std::set<QString> shown;
                    for (int i = 0; i < q->numChoices(); ++i)
                        shown.insert(linesOf(q->choice(i)).join('|'));
                    EXPECT_EQ(shown, (std::set<QString>{"None", "One triangle", "Two triangles"}));
                    continue;
                }
                ASSERT_EQ(q->numChoices(), 4);
                std::set<std::vector<double>> values;
                for (int i = 0; i < q->numChoices(); ++i) {
                    const QString shown = linesOf(q->choice(i)).join(" / ");
                    const std::vector<double> numbers = numbersIn(shown);
                    EXPECT_TRUE(values.insert(numbers).second) << shown.toStdString();
                    for (double v : numbers)
                        EXPECT_GT(v, 0);
                }
            }
            // Special cases show all three kinds of data.
            if (o.specialCases) {
                EXPECT_GT(counts[0], 0);
                EXPECT_GT(counts[2], 0);
            }
            EXPECT_GT(counts[1], 0);
        }
    }
}

TEST(LawOfSines, TheFigureOfASmallTriangleTurnsAsItsRoundedSidesDo)
{
    // A small triangle whose sides, rounded to tenths, turn its drawn
    // angles by more than a degree from the ones shown (the last check keeps
    // the case one that a fixed degree of slack would refuse).
    Set set;
    set.record = preset(1, 0, Record::kFindSide, 0, 1, 1, 0, 0);
    const std::unique_ptr<MQuestion> made = makeOne(set, 328);
    const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
    ASSERT_NE(q, nullptr);
    ASSERT_NE(q->answerShape(), nullptr);
    Record o = set.record;
    o.normalise();
    const Reading r = readQuestion(*q, o);
    Parts labelled;
    std::set<QString> units;
    figureParts(q->answerShape(), r.letters, labelled, units);
    expectFigureKeepsTheShownAngles(q->workShape(), r.letters, r.given, labelled);

    double angles[3];
    double across[3];
    ASSERT_TRUE(figureTriangle(q->workShape(), angles, across));
    double farthest = 0;
    for (int k = 0; k < 3; ++k)
        for (const Parts* p : {&r.given, static_cast<const Parts*>(&labelled)})
            if (p->angle.count(r.letters.at(k)))
                farthest = std::max(farthest, std::fabs(angles[k] - p->angle.at(r.letters.at(k))));
    EXPECT_GT(farthest, 1);
}

TEST(LawOfSines, DirectionsFollowTheComplexity)
{
    struct Case
    {
        int complexity;
        const char* prompt;
        const char* description;
    };
    for (const Case& c :
         {Case{0, "State the number of possible triangles: ",
               "Law of Sines - Determining Number of Possible Triangles"},
          Case{1, "Find the side indicated: ", "Law of Sines - Finding a Missing Side"},
          Case{2, "Find the angle indicated: ", "Law of Sines - Finding a Missing Angle"},
          Case{3, "Solve the triangle: ", "Law of Sines - Finding All Missing Parts"}}) {
        Set set;
        set.record.complexity = c.complexity;
        const std::unique_ptr<MQuestion> q = makeOne(set, 8);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->prompt().toQString(), QString(c.prompt));
        EXPECT_EQ(set.description().toQString(), QString(c.description));
    }
}

TEST(LawOfSines, ASetNeverHoldsOneTriangleTwice)
{
    // The smallest sizes with one kind of question repeat themselves most.
    for (int complexity : {Record::kNumberOfTriangles, Record::kFindAngle}) {
        Set set;
        set.record = preset(0, 1, complexity, 0, 0, 1, 0, 1);
        runtimeSrand(41);
        for (int attempt = 0; attempt < 400 && set.questionCount() < 30; ++attempt) {
            MQuestion* q = set.produceQuestion();
            ASSERT_NE(q, nullptr);
            if (!set.addQuestion(q))
                delete q;
        }
        EXPECT_EQ(set.questionCount(), 30);
        std::set<std::vector<int>> seen;
        std::set<QString> questions;
        for (int i = 0; i < set.questionCount(); ++i) {
            const auto* q = dynamic_cast<const MExpQuestion*>(set.questionAt(i));
            const qint32* sig = q->signature();
            EXPECT_TRUE(seen.insert({sig[1], sig[2], sig[3], sig[4], sig[5]}).second);
            questions.insert(linesOf(q->question()).join('/'));
        }
        EXPECT_EQ(questions.size(), 30u);
    }
}

namespace {

// Every triangle three stated parts fix, computed from them alone and
// without rounding; of two, the one with the acute angle first.
std::vector<Parts> exactTriangles(const Parts& three, const QString& letters)
{
    auto others = [&letters](QChar v) {
        QString rest = letters;
        rest.remove(v);
        return rest;
    };
    // The angle at v from the three sides.
    auto cosineAngle = [&](const Parts& t, QChar v) {
        const QString bc = others(v);
        const double a = t.side.at(v);
        const double b = t.side.at(bc.at(0));
        const double c = t.side.at(bc.at(1));
        return std::acos(std::clamp((b * b + c * c - a * a) / (2 * b * c), -1.0, 1.0)) * 180 / kPi;
    };
    Parts t = three;
    if (three.angle.size() == 2) {
        double third = 180;
        QChar missing;
        for (QChar v : letters) {
            if (three.angle.count(v))
                third -= three.angle.at(v);
            else
                missing = v;
        }
        if (third <= 0)
            return {};
        t.angle[missing] = third;
        const auto& [v, length] = *three.side.begin();
        const double k = length / sinDeg(t.angle.at(v));
        for (QChar w : letters)
            t.side[w] = k * sinDeg(t.angle.at(w));
        return {t};
    }
    if (three.side.size() == 3) {
        for (QChar v : letters) {
            const QString bc = others(v);
            if (t.side.at(v) >= t.side.at(bc.at(0)) + t.side.at(bc.at(1)))
                return {};
        }
        for (QChar v : letters)
            t.angle[v] = cosineAngle(t, v);
        return {t};
    }
    const QChar v = three.angle.begin()->first;
    const double a = three.angle.begin()->second;
    if (!three.side.count(v)) {
        // The angle between the two sides.
        const QString bc = others(v);
        const double b = t.side.at(bc.at(0));
        const double c = t.side.at(bc.at(1));
        t.side[v] = std::sqrt(b * b + c * c - 2 * b * c * std::cos(a * kPi / 180));
        for (QChar w : bc)
            t.angle[w] = cosineAngle(t, w);
        return {t};
    }
    QChar w;
    for (const auto& entry : three.side)
        if (entry.first != v)
            w = entry.first;
    const QChar x = others(v).remove(w).at(0);
    const double opposite = t.side.at(v);
    const double adjacent = t.side.at(w);
    const int count = ssaCount(a, adjacent, opposite);
    const double acute = asinDeg(std::min(1.0, adjacent * sinDeg(a) / opposite));
    std::vector<Parts> triangles;
    for (int n = 0; n < count; ++n) {
        Parts solved = t;
        solved.angle[w] = n == 0 ? acute : 180 - acute;
        solved.angle[x] = 180 - a - solved.angle[w];
        solved.side[x] = opposite * sinDeg(solved.angle[x]) / sinDeg(a);
        triangles.push_back(solved);
    }
    return triangles;
}

// The measurements an answer shows, by triangle.
std::vector<Parts> answerParts(int complexity, const QStringList& answer, QChar asked)
{
    std::vector<Parts> shown;
    if (complexity == Record::kSolve) {
        for (const QString& line : answer) {
            std::set<QString> units;
            shown.push_back(statedParts(line, units));
        }
        return shown;
    }
    for (double value : numbersIn(answer.join(' '))) {
        Parts p;
        (complexity == Record::kFindSide ? p.side : p.angle)[asked] = value;
        shown.push_back(p);
    }
    return shown;
}

// An exact value halfway between two tenths rounds either way by how it was
// computed: no key can rest on one.
bool nearHalfway(double exact)
{
    const double tenths = 10 * exact;
    return std::fabs(tenths - std::floor(tenths) - 0.5) < 1e-6;
}

// What of `shown` (or of the stated part left out) the exact triangle does
// not give at the tenth shown; empty when all agree.
QString missedDigits(const Parts& shown, const Parts& exact, const Parts& leftOut)
{
    QString missed;
    auto check = [&](const char* kind, const std::map<QChar, double>& values,
                     const std::map<QChar, double>& exactValues) {
        for (const auto& [v, value] : values)
            if (!exactValues.count(v) || std::fabs(value - tenthOf(exactValues.at(v))) > 1e-9 ||
                nearHalfway(exactValues.at(v)))
                missed += QString(" %1 %2 shows %3 for %4")
                              .arg(kind)
                              .arg(v)
                              .arg(value)
                              .arg(exactValues.count(v) ? exactValues.at(v) : -1, 0, 'f', 4);
    };
    check("angle", shown.angle, exact.angle);
    check("side", shown.side, exact.side);
    check("stated angle", leftOut.angle, exact.angle);
    check("stated side", leftOut.side, exact.side);
    return missed;
}

} // namespace

// Every value of the key is what the stated measurements give when
// computed directly, at the tenth shown, whichever three of them a student
// solves from: the key's own rounded intermediate values may not leave
// another last digit, and an extra stated measurement must agree with the
// other three within its rounding.
TEST(LawOfSines, EveryKeyValueIsTheDirectComputationOfTheStatedMeasurements)
{
    const Config cases[] = {
        {"solve, text", preset(5, 1, Record::kSolve, 1, 0, 0, 0, 1), 0},
        {"solve, text, decimals", preset(8, 1, Record::kSolve, 0, 0, 1, 0, 0), 0},
        {"solve, figure, extra", preset(4, 0, Record::kSolve, 1, 1, 1, 0, 1), 0},
        {"solve, text, extra, decimals", preset(10, 1, Record::kSolve, 0, 1, 1, 0, 0), 0},
        {"angle, text, extra", preset(3, 1, Record::kFindAngle, 0, 1, 1, 0, 1), 0},
        {"angle, figure, extra, decimals", preset(6, 0, Record::kFindAngle, 1, 1, 0, 0, 0), 0},
        {"side, text, extra", preset(3, 1, Record::kFindSide, 0, 1, 1, 0, 0), 0},
        {"Hard: solve, special cases", preset(5, 1, Record::kSolve, 1, 0, 0, 1, 0), 0},
        {"side, special cases", preset(6, 1, Record::kFindSide, 1, 0, 0, 1, 0), 0},
    };
    const int seeds = propertySeeds();
    for (const Config& config : cases) {
        SCOPED_TRACE(config.name);
        Record o = config.options;
        o.normalise();
        Set set;
        set.record = config.options;
        int checked = 0;
        int withExtra = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const std::unique_ptr<MQuestion> made = makeOne(set, unsigned(seed));
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr) << seed;
            const Reading r = readQuestion(*q, o);
            const QStringList answer = linesOf(q->choice(q->answerIndex()));
            if (answer.join('|') == "Not a triangle")
                continue;
            SCOPED_TRACE(testing::Message()
                         << seed << ": " << linesOf(q->question()).join(" / ").toStdString()
                         << " -> " << answer.join(" / ").toStdString());
            const std::vector<Parts> key = answerParts(o.complexity, answer, r.asked);
            ASSERT_TRUE(key.size() == 1 || key.size() == 2);

            // The stated parts, and each three of them with a side.
            std::vector<std::pair<bool, QChar>> stated;
            for (const auto& entry : r.given.angle)
                stated.push_back({true, entry.first});
            for (const auto& entry : r.given.side)
                stated.push_back({false, entry.first});
            const int n = int(stated.size());
            ASSERT_TRUE(n == 3 || (o.includeExtra && n == 4)) << n;
            withExtra += n == 4;
            for (int left = 0; left < (n == 4 ? 4 : 1); ++left) {
                Parts three;
                Parts leftOut;
                for (int k = 0; k < n; ++k) {
                    const auto& [isAngle, v] = stated[k];
                    const double value = isAngle ? r.given.angle.at(v) : r.given.side.at(v);
                    Parts& into = n == 4 && k == left ? leftOut : three;
                    (isAngle ? into.angle : into.side)[v] = value;
                }
                if (three.side.empty())
                    continue;
                const std::vector<Parts> exact = exactTriangles(three, r.letters);
                if (key.size() == 2) {
                    ASSERT_EQ(exact.size(), 2u);
                    for (int t = 0; t < 2; ++t)
                        EXPECT_TRUE(missedDigits(key[t], exact[t], leftOut).isEmpty())
                            << "triangle " << t << ":"
                            << missedDigits(key[t], exact[t], leftOut).toStdString();
                    continue;
                }
                // Where three of four allow two triangles, the fourth tells
                // which.
                if (n == 3) {
                    ASSERT_EQ(exact.size(), 1u);
                }
                ASSERT_FALSE(exact.empty());
                QString missed;
                for (const Parts& candidate : exact) {
                    missed = missedDigits(key[0], candidate, leftOut);
                    if (missed.isEmpty())
                        break;
                }
                EXPECT_TRUE(missed.isEmpty())
                    << "solving from " << three.angle.size() << " angles and " << three.side.size()
                    << " sides:" << missed.toStdString();
            }
            ++checked;
        }
        EXPECT_GT(checked, seeds / 2);
        if (o.includeExtra) {
            EXPECT_GT(withExtra, seeds / 4);
        }
    }
}

} // namespace law_of_sines_test

// "Area and Laws of Sines and Cosines" with its sub-kind "Heron's Formula":
// the stored options and the dialog's rules on read (no case allowed is
// side-angle-side), the draws of each case, and the questions of every preset
// and case over many seeds, their areas computed again from what the question
// states: Heron's formula, half the product of two sides and the sine of the
// included angle, and the law of sines for the rest, with the count of
// side-side-angle triangles.

#include "trig_support.h"

#include "Common/MMathObject.h"
#include "document/MExpQuestion.h"
#include "generators/trig/MLawOfSinesAreaGeneratorTRV.h"
#include "graphics/elements/MLabel.h"
#include "graphics/shapes/MShape.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace law_of_sines_area_test {

namespace {

using Record = MLawOfSinesAreaOptionsRecord;
using Set = MLawOfSinesAreaGeneratorTRV;

QString text(const MMathList& list)
{
    return list.plainText().toQString();
}

double sinDeg(double degrees)
{
    return std::sin(degrees * kPi / 180);
}

// Triangles that two sides and the angle opposite the first fix: none, one
// or two.
int ssaTriangleCount(double angle, double opposite, double other)
{
    if (angle >= 90)
        return opposite > other ? 1 : 0;
    const double h = other * sinDeg(angle);
    if (opposite < h)
        return 0;
    if (opposite == h || opposite >= other)
        return 1;
    return 2;
}

// What a question states, by vertex: the angle at it and the side opposite
// it.
struct Givens
{
    std::map<int, double> angle;
    std::map<int, double> side;
};

// The area from the givens, completing the triangle with the laws of sines
// and cosines; `ssaCount` receives the number of triangles side-side-angle
// data allow (1 for the other cases).
double areaOf(const Givens& g, int& ssaCount)
{
    ssaCount = 1;
    double angle[3] = {0, 0, 0};
    double side[3] = {0, 0, 0};
    for (const auto& [v, value] : g.angle)
        angle[v] = value;
    for (const auto& [v, value] : g.side)
        side[v] = value;
    if (g.side.size() == 3) {
        const double p = (side[0] + side[1] + side[2]) / 2;
        return std::sqrt(p * (p - side[0]) * (p - side[1]) * (p - side[2]));
    }
    if (g.angle.size() == 2) {
        int third = 3 - g.angle.begin()->first - std::next(g.angle.begin())->first;
        angle[third] = 180 - angle[0] - angle[1] - angle[2];
        const int known = g.side.begin()->first;
        const double k = side[known] / sinDeg(angle[known]);
        for (int v = 0; v < 3; ++v)
            side[v] = k * sinDeg(angle[v]);
        return 0.5 * side[0] * side[1] * sinDeg(angle[2]);
    }
    const int v = g.angle.begin()->first;
    if (!g.side.count(v)) {
        // The angle between the two sides.
        double product = 1;
        for (const auto& entry : g.side)
            product *= entry.second;
        return 0.5 * product * sinDeg(angle[v]);
    }
    // Side-side-angle: the angle, its opposite side and one other.
    int other = -1;
    for (const auto& entry : g.side)
        if (entry.first != v)
            other = entry.first;
    ssaCount = ssaTriangleCount(angle[v], side[v], side[other]);
    const double otherAngle = std::asin(side[other] * sinDeg(angle[v]) / side[v]) * 180 / kPi;
    const double between = 180 - angle[v] - otherAngle;
    return 0.5 * side[v] * side[other] * sinDeg(between);
}

// The measures of a text question: "m∠X = 40°" and "x = 5 cm", mapped to
// vertices by the triangle's letters (the side named by the lower-case
// letter of the vertex opposite it).
Givens textGivens(const QString& line, QString& letters, std::set<QString>& units)
{
    Givens g;
    static const QRegularExpression angle(
        QString::fromUtf8("\\[measure of angle ([A-Z])\\]\\s*=\\s*([0-9.]+)°"));
    static const QRegularExpression side("(?:^|[^A-Za-z])([a-z])\\s*=\\s*([0-9.]+)(?: ([a-z]+))?");
    auto vertexOf = [&letters](QChar letter) {
        int i = letters.indexOf(letter.toUpper());
        if (i < 0) {
            letters += letter.toUpper();
            i = letters.size() - 1;
        }
        return i;
    };
    for (auto it = angle.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        g.angle[vertexOf(m.captured(1).at(0))] = m.captured(2).toDouble();
    }
    for (auto it = side.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        g.side[vertexOf(m.captured(1).at(0))] = m.captured(2).toDouble();
        if (!m.captured(3).isEmpty())
            units.insert(m.captured(3));
    }
    return g;
}

// The measures of a diagram, from its labels: angle i at vertex i, polygon
// side i opposite vertex i + 2.
void diagramGivens(const MShape* shape, Givens& g, std::set<QString>& units)
{
    TriangleLabels labels;
    readTriangleLabels(shape, labels);
    for (const auto& [k, shown] : labels.side) {
        const QStringList parts = shown.split(' ');
        g.side[(k + 1) % 3] = parts.first().toDouble();
        if (parts.size() > 1)
            units.insert(parts.at(1));
    }
    for (const auto& [k, shown] : labels.angle)
        g.angle[k - 1] = QString(shown).remove(QChar(0xB0)).toDouble();
}

// "14.7 cm²" or "14.7 units²": the value and the unit.
double areaValue(const QString& shown, QString& unit)
{
    const QStringList parts = shown.split(' ');
    unit = parts.value(1);
    return parts.first().toDouble();
}

} // namespace

TEST(LawOfSinesArea, OptionBytesTheDialogsRulesAndTheSubKind)
{
    struct Named
    {
        const char* className;
        QByteArray bytes;
    };
    for (const Named& c :
         {Named{"MLawOfSinesAreaGeneratorTRV", ints({1, 0, 3, 0, 1, 0, 0, 1, 0, 0, 0})},
          Named{"MHeronsFormulaGeneratorTRV", ints({1, 0, 3, 0, 1, 0, 1, 1, 0, 0, 0})}}) {
        SCOPED_TRACE(c.className);
        const auto set = createByName<Set>(c.className);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->optionBytes().toHex(), c.bytes.toHex());
        // Stored and read as itself, with its options.
        set->record.given[Record::kSSA] = 1;
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set.get()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName(c.className));
        const auto* read = dynamic_cast<const Set*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(read->record == set->record);
    }
    struct Case
    {
        QByteArray stored;
        QByteArray normalised;
    };
    const Case cases[] = {
        {ints({1, 1, 9, 1, 0, 1, 1, 0, 1, 1, 1}), ints({1, 1, 9, 1, 0, 1, 1, 0, 1, 1, 1})},
        // Past the slider and the radio group: the defaults; check boxes 0
        // or 1.
        {ints({1, 0, 10, 2, 7, -1, 0, 0, 3, 0, 0}), ints({1, 0, 3, 0, 1, 1, 0, 0, 1, 0, 0})},
        // No case allowed: side-angle-side, where the question maker would
        // otherwise look for a case for ever.
        {ints({1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}), ints({1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        EXPECT_NE(std::unique_ptr<MQuestion>(read.produceQuestion()), nullptr);
    }
    Set newer;
    EXPECT_FALSE(
        tryLoadObject(withOptionBytes<Set>(ints({2, 0, 3, 0, 1, 0, 0, 1, 0, 0, 0})), newer));

    const int lengths[] = {10, 12, 14, 16, 18, 20, 25, 50, 100, 200};
    for (int size = 0; size < 10; ++size)
        EXPECT_EQ(Record::maxSideLength(size), lengths[size]);
    EXPECT_EQ(Record::maxSideLength(10), 13);
}

// Each case's draws: lengths within 4 to the largest on a grid of tenths,
// angles from 15 degrees, no included angle near a right angle, the areas
// from every vertex agreeing once rounded, side-side-angle data fixing one
// triangle, and the area by Heron's formula or half a product.
TEST(LawOfSinesArea, EachCaseDrawsTheTrianglesItStates)
{
    runtimeSrand(12);
    for (int caseKind = 0; caseKind < Record::kCaseCount; ++caseKind) {
        for (int maxSide : {10, 50}) {
            for (int i = 0; i < 200; ++i) {
                Set::AreaTriangle t;
                ASSERT_TRUE(Set::drawCase(caseKind, maxSide, t)) << caseKind << " " << maxSide;
                SCOPED_TRACE(testing::Message() << caseKind << ": " << t.side[0] << " " << t.side[1]
                                                << " " << t.side[2] << " / " << t.angle[0] << " "
                                                << t.angle[1] << " " << t.angle[2]);
                EXPECT_EQ(t.caseKind, caseKind);
                EXPECT_NEAR(t.angle[0] + t.angle[1] + t.angle[2], 180, 0.051);
                for (int k = 0; k < 3; ++k) {
                    EXPECT_GE(t.angle[k], 15 - 0.05);
                    if (t.sideGiven[k]) {
                        EXPECT_GE(t.side[k], 4);
                        EXPECT_LE(t.side[k], maxSide);
                    }
                    // Drawn lengths, and those the law of sines gives, are
                    // tenths.
                    if (t.sideGiven[k] || caseKind >= Record::kAAS) {
                        EXPECT_NEAR(t.side[k] * 10, std::round(t.side[k] * 10), 1e-6);
                    }
                }
                Givens g;
                for (int k = 0; k < 3; ++k) {
                    // Angle k at vertex k; side k opposite vertex k + 2.
                    if (t.angleGiven[k])
                        g.angle[k] = t.angle[k];
                    if (t.sideGiven[k])
                        g.side[(k + 2) % 3] = t.side[k];
                }
                ASSERT_EQ(g.angle.size() + g.side.size(), 3u);
                int count = 0;
                const double area = areaOf(g, count);
                EXPECT_EQ(count, 1);
                // The stated values alone give the area to the tenth.
                EXPECT_NEAR(t.area, area, 0.0501);
                if (caseKind == Record::kSAS) {
                    EXPECT_FALSE(std::fabs(t.angle[0] - 90) < 5);
                }
                if (caseKind >= Record::kAAS) {
                    EXPECT_EQ(Set::areaSpread(t), 0);
                }
                if (caseKind == Record::kASA) {
                    EXPECT_GE(t.side[1], 3);
                    EXPECT_GE(t.side[2], 3);
                }
            }
        }
    }
}

TEST(LawOfSinesArea, HeronsFormulaOnTheStatedSides)
{
    struct Case
    {
        double a, b, c, area;
    };
    for (const Case& k : {Case{5, 5, 6, 12}, Case{7, 8, 9, 26.8328}, Case{13, 14, 15, 84},
                          Case{4.5, 6.1, 9.3, 11.6492}}) {
        Givens g;
        g.side = {{0, k.a}, {1, k.b}, {2, k.c}};
        int count = 0;
        EXPECT_NEAR(areaOf(g, count), k.area, 1e-4);
    }
    // Two triangles, one, none.
    EXPECT_EQ(ssaTriangleCount(30, 6, 10), 2);
    EXPECT_EQ(ssaTriangleCount(30, 12, 10), 1);
    EXPECT_EQ(ssaTriangleCount(30, 4, 10), 0);
    EXPECT_EQ(ssaTriangleCount(100, 12, 10), 1);
    EXPECT_EQ(ssaTriangleCount(100, 10, 10), 0);
}

namespace {

struct Config
{
    const char* name;
    Record options;
};

std::vector<Config> configs()
{
    auto preset = [](int size, int format, int units, int simple,
                     std::initializer_list<int> cases) {
        Record r;
        r.sizeOfNumbers = size;
        r.diagramFormat = format;
        r.includeUnits = units;
        r.simpleName = simple;
        int i = 0;
        for (int flag : cases)
            r.given[i++] = flag;
        return r;
    };
    std::vector<Config> list = {{"Easy", preset(2, 0, 0, 1, {0, 1, 0, 0, 0})},
                                {"Medium", preset(3, 0, 1, 0, {1, 1, 1, 1, 1})},
                                {"Hard", preset(4, 1, 1, 0, {1, 0, 1, 1, 1})},
                                {"Heron", preset(3, 0, 1, 0, {1, 1, 0, 0, 0})}};
    static const char* const names[5] = {"SSS text", "SAS text", "AAS text", "ASA text",
                                         "SSA text"};
    for (int c = 0; c < Record::kCaseCount; ++c) {
        Record r = preset(c, 1, c % 2, c % 2, {0, 0, 0, 0, 0});
        r.given[c] = 1;
        list.push_back({names[c], r});
    }
    return list;
}

} // namespace

TEST(LawOfSinesArea, EveryAnswerIsTheAreaOfTheStatedTriangle)
{
    static const char* const suffixes[5] = {" - Given SSS", " - Given SAS", " - Given AAS",
                                            " - Given ASA", " - Given SSA"};
    const int seeds = propertySeeds();
    for (const Config& config : configs()) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << config.name << " multiple choice " << multipleChoice);
            Set set;
            set.record = config.options;
            set.multipleChoice = multipleChoice;
            int allowed = 0;
            for (int flag : config.options.given)
                allowed += flag;
            for (unsigned seed = 1; seed <= unsigned(seeds); ++seed) {
                runtimeSrand(seed);
                std::unique_ptr<MQuestion> made(set.produceQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                ASSERT_FALSE(q->isIllegal()) << seed;
                const qint32* sig = q->signature();
                EXPECT_EQ(sig[0], 558);
                const int caseKind = sig[4];
                ASSERT_TRUE(caseKind >= 0 && caseKind < 5);
                EXPECT_TRUE(config.options.given[caseKind]);
                const QString description = set.description().toQString();
                EXPECT_EQ(description, QString("Laws of Sines and Cosines - Area of Triangles") +
                                           (allowed == 1 ? suffixes[caseKind] : ""));
                EXPECT_EQ(q->prompt().toQString(), QString("Find the area to the nearest tenth: "));

                const QString asked = textWithNotation(q->question());
                const QString answer = text(q->choice(q->answerIndex()));
                SCOPED_TRACE(testing::Message() << seed << ": " << asked.toStdString() << " -> "
                                                << answer.toStdString());
                std::set<QString> units;
                Givens g;
                if (config.options.diagramFormat == 0) {
                    // The triangle is the question's text.
                    EXPECT_EQ(q->workShape(), nullptr);
                    ASSERT_EQ(q->question().getCount(), 1);
                    const MShape* figure = figureInText(q->question());
                    ASSERT_NE(figure, nullptr);
                    diagramGivens(figure, g, units);
                } else {
                    QString letters;
                    g = textGivens(asked, letters, units);
                    EXPECT_EQ(asked.startsWith("In "), !config.options.simpleName);
                    if (config.options.simpleName) {
                        for (QChar letter : letters)
                            EXPECT_TRUE(QString("ABC").contains(letter));
                    }
                }
                ASSERT_EQ(g.angle.size() + g.side.size(), 3u);
                const int sides = int(g.side.size());
                EXPECT_EQ(sides, caseKind == 0 ? 3 : caseKind <= 1 || caseKind == 4 ? 2 : 1);
                int count = 0;
                const double exact = areaOf(g, count);
                EXPECT_EQ(count, 1);
                QString unit;
                const double value = areaValue(answer, unit);
                // The area computed directly from the stated values, at the
                // tenth shown; never one halfway between two tenths, which
                // rounds either way by how it is computed (5, 9 and 30°
                // give 11.25).
                EXPECT_NEAR(value, std::round(exact * 10) / 10, 1e-9) << exact;
                const double tenths = exact * 10;
                EXPECT_GT(std::fabs(tenths - std::floor(tenths) - 0.5), 1e-6) << exact;
                if (config.options.includeUnits) {
                    ASSERT_EQ(units.size(), 1u);
                    EXPECT_EQ(unit, *units.begin() + QString::fromUtf8("²"));
                } else {
                    EXPECT_TRUE(units.empty());
                    EXPECT_EQ(unit, QString::fromUtf8("units²"));
                }
                if (!multipleChoice)
                    continue;
                ASSERT_EQ(q->numChoices(), 4);
                std::set<double> values;
                for (int i = 0; i < q->numChoices(); ++i) {
                    QString choiceUnit;
                    const double v = areaValue(text(q->choice(i)), choiceUnit);
                    EXPECT_GT(v, 0);
                    EXPECT_EQ(choiceUnit, unit);
                    EXPECT_TRUE(values.insert(v).second) << v;
                }
            }
        }
    }
}

TEST(LawOfSinesArea, ASetNeverHoldsOneTriangleTwice)
{
    Set set;
    set.record.sizeOfNumbers = 0;
    set.record.given[Record::kSSS] = 1;
    set.record.given[Record::kSAS] = 0;
    runtimeSrand(21);
    int refused = 0;
    for (int attempt = 0; attempt < 400 && set.questionCount() < 30; ++attempt) {
        MQuestion* q = set.produceQuestion();
        ASSERT_NE(q, nullptr);
        if (!set.addQuestion(q)) {
            ++refused;
            delete q;
        }
    }
    EXPECT_EQ(set.questionCount(), 30);
    // The sides in any order are one triangle.
    std::set<std::vector<int>> triangles;
    for (int i = 0; i < set.questionCount(); ++i) {
        const qint32* sig = set.questionAt(i)->signature();
        EXPECT_LE(sig[1], sig[2]);
        EXPECT_LE(sig[2], sig[3]);
        EXPECT_TRUE(triangles.insert({sig[1], sig[2], sig[3]}).second);
    }
}

} // namespace law_of_sines_area_test

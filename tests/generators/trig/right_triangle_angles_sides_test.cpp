// "Right triangle trig: Finding angles and sides": the stored options and the
// dialog's rules on read, the triangles the draws make, and the questions of
// every complexity over many seeds: text questions are solved again from
// their givens with the standard library's functions, diagrams measured on
// the drawn triangle.

#include "trig_support.h"

#include "document/MExpQuestion.h"
#include "generators/trig/MRightTriTrigAnglesSidesGeneratorTRV.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/shapes/MShape.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace right_triangle_angles_sides_test {

namespace {

using Record = MRightTriTrigAnglesSidesOptionsRecord;
using Set = MRightTriTrigAnglesSidesGeneratorTRV;

QString text(const MMathList& list)
{
    return list.plainText().toQString();
}

const double kDegree = kPi / 180;

// The measures a line states: "m∠A = 35°" by upper-case letter, "b = 12.5
// cm" by lower-case letter; the units seen go to `units`.
std::map<QChar, double> statedValues(const QString& line, std::set<QString>* units = nullptr)
{
    std::map<QChar, double> values;
    static const QRegularExpression angle(
        QString::fromUtf8("\\[measure of angle ([AB])\\]\\s*=\\s*([0-9.]+)°"));
    static const QRegularExpression side("(?:^|[^A-Za-z])([abc])\\s*=\\s*([0-9.]+)(?: ([a-z]+))?");
    for (auto it = angle.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        values[m.captured(1).at(0)] = m.captured(2).toDouble();
    }
    for (auto it = side.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        values[m.captured(1).at(0)] = m.captured(2).toDouble();
        if (units && !m.captured(3).isEmpty())
            units->insert(m.captured(3));
    }
    return values;
}

// Every part of the right triangle from two stated measures (at least one a
// side), by the displayed letters: A opposite a, B opposite b, c the
// hypotenuse.
std::map<QChar, double> solved(std::map<QChar, double> v)
{
    const bool hasA = v.count('A'), hasB = v.count('B');
    if (hasB && !hasA)
        v['A'] = 90 - v['B'];
    if (hasA || hasB) {
        const double A = v['A'] * kDegree;
        if (v.count('a')) {
            v['c'] = v['a'] / std::sin(A);
            v['b'] = v['a'] / std::tan(A);
        } else if (v.count('b')) {
            v['c'] = v['b'] / std::cos(A);
            v['a'] = v['b'] * std::tan(A);
        } else {
            v['a'] = v['c'] * std::sin(A);
            v['b'] = v['c'] * std::cos(A);
        }
    } else {
        if (!v.count('c'))
            v['c'] = std::hypot(v['a'], v['b']);
        else if (!v.count('a'))
            v['a'] = std::sqrt(v['c'] * v['c'] - v['b'] * v['b']);
        else if (!v.count('b'))
            v['b'] = std::sqrt(v['c'] * v['c'] - v['a'] * v['a']);
        v['A'] = std::atan2(v['a'], v['b']) / kDegree;
    }
    v['B'] = 90 - v['A'];
    return v;
}

// Rounded to tenths, every value lies within half a tenth of the exact one
// (a complement of a rounded angle too).
constexpr double kTenthsTolerance = 0.0501;

} // namespace

TEST(RightTriangleAnglesSides, OptionBytesAndTheDialogsRulesOnRead)
{
    Set set;
    EXPECT_EQ(set.optionBytes(), ints({1, 0, 3, 0, 0, 0}));
    struct Case
    {
        QByteArray stored;
        QByteArray normalised;
    };
    const Case cases[] = {
        {ints({1, 1, 9, 1, 2, 1}), ints({1, 1, 9, 1, 2, 1})},
        {ints({1, 1, 0, 0, 1, 0}), ints({1, 1, 0, 0, 1, 0})},
        // Past the slider and the radio groups: the defaults; any other
        // check value: 1.
        {ints({1, 0, 10, 2, 3, 5}), ints({1, 0, 3, 0, 0, 1})},
        {ints({1, 3, -1, -1, -2, -1}), ints({1, 1, 3, 0, 0, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        EXPECT_NE(std::unique_ptr<MQuestion>(read.produceQuestion()), nullptr);
    }
    Set newer;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 3, 0, 0, 0})), newer));

    const int lengths[] = {10, 12, 14, 16, 18, 20, 25, 30, 50, 100};
    for (int size = 0; size < 10; ++size)
        EXPECT_EQ(Record::maxSideLength(size), lengths[size]);
    EXPECT_EQ(Record::maxSideLength(-1), 13);
    EXPECT_EQ(Record::maxSideLength(10), 13);
}

// The draws: what each complexity states, sides within the largest length,
// both acute angles at least 15 degrees, a hypotenuse at least one longer
// than a stated leg, and sides that agree with Pythagoras at tenths.
TEST(RightTriangleAnglesSides, TrianglesStateWhatTheQuestionNeeds)
{
    runtimeSrand(5);
    for (int complexity = 0; complexity < 3; ++complexity) {
        for (int maxSide : {10, 16, 100}) {
            int twoSides = 0;
            for (int i = 0; i < 400; ++i) {
                Set::RightTriangle t;
                ASSERT_TRUE(Set::drawTriangle(complexity, maxSide, t));
                SCOPED_TRACE(testing::Message()
                             << complexity << " " << t.side[0] << " " << t.side[1] << " "
                             << t.side[2] << " " << t.angle[0]);
                const int sides = t.sideGiven[0] + t.sideGiven[1] + t.sideGiven[2];
                const int angles = t.angleGiven[0] + t.angleGiven[1];
                ASSERT_TRUE((sides == 2 && angles == 0) || (sides == 1 && angles == 1));
                twoSides += sides == 2 ? 1 : 0;
                EXPECT_GE(t.angle[0], 15);
                EXPECT_GE(t.angle[1], 15);
                EXPECT_NEAR(t.angle[0] + t.angle[1], 90, 1e-9);
                for (int s = 0; s < 3; ++s) {
                    if (!t.sideGiven[s])
                        continue;
                    EXPECT_GE(t.side[s], 2);
                    EXPECT_LE(t.side[s], maxSide);
                    EXPECT_NEAR(t.side[s] * 10, std::round(t.side[s] * 10), 1e-6);
                }
                if (t.sideGiven[2] && sides == 2) {
                    EXPECT_GE(t.side[2],
                              std::max(t.side[0] * t.sideGiven[0], t.side[1] * t.sideGiven[1]) + 1 -
                                  1e-9);
                }
                EXPECT_NEAR(t.side[0] * t.side[0] + t.side[1] * t.side[1], t.side[2] * t.side[2],
                            0.1 * (t.side[0] + t.side[1] + t.side[2]));
                if (complexity == Record::kFindSide) {
                    EXPECT_FALSE(t.sideGiven[t.askedIndex]);
                }
            }
            if (complexity == Record::kFindAngle)
                EXPECT_EQ(twoSides, 400);
            else if (complexity == Record::kFindSide)
                EXPECT_EQ(twoSides, 0);
            else
                EXPECT_TRUE(twoSides > 50 && twoSides < 160) << twoSides;
        }
    }
}

namespace {

struct Config
{
    const char* name;
    Record options;
};

std::vector<Config> configs()
{
    Record easy;
    easy.sizeOfNumbers = 2;
    Record medium;
    medium.complexity = Record::kSolve;
    medium.includeUnits = 1;
    Record hard = medium;
    hard.diagramFormat = 1;
    Record sideText;
    sideText.complexity = Record::kFindSide;
    sideText.diagramFormat = 1;
    sideText.sizeOfNumbers = 9;
    Record angleText;
    angleText.diagramFormat = 1;
    angleText.includeUnits = 1;
    angleText.sizeOfNumbers = 0;
    Record sideDiagram;
    sideDiagram.complexity = Record::kFindSide;
    return {{"Easy", easy},          {"Medium", medium},        {"Hard", hard},
            {"side text", sideText}, {"angle text", angleText}, {"side diagram", sideDiagram}};
}

// What a diagram shows, read back from the question's figures: the drawn
// vertices (side i runs from vertex i to vertex i + 1) and the labels of the
// sides and angles by computed letter (polygon side 1 is c, 2 is a, 3 is b;
// vertex 1 carries A, vertex 2 B), their texts as shown.
struct Diagram
{
    MPoint ends[4][2];
    MPoint vertex[4];
    int segments = 0;
    std::map<QChar, QString> labels;
    // The letter shown at vertex 1: "A", or "B" when the names are swapped.
    QString firstVertexName;
};

void readDiagram(const MShape* shape, Diagram& d)
{
    for (int i = 0; shape && i < shape->elementCount(); ++i) {
        const MGeometryElement* e = shape->elementAt(i);
        const QString name = e->name().toQString();
        const QRegularExpression side("^Side ([123])$");
        const QRegularExpression sideLabel("^Side ([123]) Group Label$");
        const QRegularExpression angleLabel("^Angle ([12]) Label$");
        if (const auto* segment = dynamic_cast<const MSimpleLineSegment*>(e)) {
            const auto m = side.match(name);
            if (m.hasMatch()) {
                d.ends[m.captured(1).toInt()][0] = segment->pointAt(0);
                d.ends[m.captured(1).toInt()][1] = segment->pointAt(1);
                ++d.segments;
            }
        } else if (const auto* label = dynamic_cast<const MLabel*>(e)) {
            const QString shown = text(label->text());
            if (const auto m = sideLabel.match(name); m.hasMatch())
                d.labels[QString("cab").at(m.captured(1).toInt() - 1)] = shown;
            else if (const auto m = angleLabel.match(name); m.hasMatch())
                d.labels[QString("AB").at(m.captured(1).toInt() - 1)] = shown;
            else if (name == "Point 1 Label")
                d.firstVertexName = shown;
        } else if (const auto* nested = dynamic_cast<const MShape*>(e)) {
            readDiagram(nested, d);
        }
    }
}

// Vertex i is where sides i - 1 and i meet.
void findVertices(Diagram& d)
{
    for (int i = 1; i <= 3; ++i) {
        const int before = i == 1 ? 3 : i - 1;
        for (const MPoint& p : d.ends[i])
            for (const MPoint& q : d.ends[before])
                if (std::hypot(p.x - q.x, p.y - q.y) < 1e-6)
                    d.vertex[i] = p;
    }
}

double drawnAngle(const Diagram& d, int vertex)
{
    const MPoint p = d.vertex[vertex];
    const MPoint q = d.vertex[vertex % 3 + 1];
    const MPoint r = d.vertex[(vertex + 1) % 3 + 1];
    const double u = std::atan2(q.y - p.y, q.x - p.x);
    const double w = std::atan2(r.y - p.y, r.x - p.x);
    double angle = std::fabs(u - w) / kDegree;
    return angle > 180 ? 360 - angle : angle;
}

// The number a label or answer starts with ("35.2°", "12 cm").
double leadingNumber(const QString& shown)
{
    return shown.split(' ').first().remove(QChar(0xB0)).toDouble();
}

bool isNumber(const QString& shown)
{
    return !shown.isEmpty() && shown.at(0).isDigit();
}

} // namespace

// Every preset and format, free response and multiple choice, over 200
// seeds.
TEST(RightTriangleAnglesSides, EveryAnswerSolvesTheTriangle)
{
    for (const Config& config : configs()) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << config.name << " multiple choice " << multipleChoice);
            Set set;
            set.record = config.options;
            set.multipleChoice = multipleChoice;
            const int complexity = config.options.complexity;
            const bool diagram = config.options.diagramFormat == 0;
            for (unsigned seed = 1; seed <= unsigned(scaledSeeds(200)); ++seed) {
                runtimeSrand(seed);
                std::unique_ptr<MQuestion> made(set.produceQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                ASSERT_FALSE(q->isIllegal()) << seed;
                const qint32* sig = q->signature();
                EXPECT_EQ(sig[0], 553);
                EXPECT_EQ(sig[1] / 10, complexity);
                const QString asked = textWithNotation(q->question());
                const QString answer = textWithNotation(q->choice(q->answerIndex()));
                SCOPED_TRACE(testing::Message() << seed << ": " << asked.toStdString() << " -> "
                                                << answer.toStdString());
                std::set<QString> units;
                const std::map<QChar, double> givens = statedValues(asked, &units);
                const std::map<QChar, double> answered = statedValues(answer, &units);
                EXPECT_LE(units.size(), 1u);
                if (!config.options.includeUnits) {
                    EXPECT_TRUE(units.empty());
                }

                if (diagram) {
                    // A solving question's triangle is its work figure; the
                    // others' is their text.
                    const MShape* figure = q->workShape();
                    if (complexity == Record::kSolve) {
                        EXPECT_EQ(q->question().getCount(), 0);
                    } else {
                        EXPECT_EQ(figure, nullptr);
                        ASSERT_EQ(q->question().getCount(), 1);
                        figure = figureInText(q->question());
                    }
                    ASSERT_NE(figure, nullptr);
                    EXPECT_TRUE(asked.isEmpty());
                    Diagram d;
                    readDiagram(figure, d);
                    ASSERT_EQ(d.segments, 3) << figure->dump(0).constData();
                    findVertices(d);
                    // The right angle is at vertex 3, and the drawn angles
                    // are the labelled ones.
                    EXPECT_NEAR(drawnAngle(d, 3), 90, 1e-6);
                    std::map<QChar, double> stated;
                    QChar unknown;
                    for (const auto& [letter, shown] : d.labels) {
                        if (isNumber(shown))
                            stated[letter] = leadingNumber(shown);
                        else
                            unknown = letter;
                    }
                    for (QChar angle : {QChar('A'), QChar('B')})
                        if (stated.count(angle)) {
                            EXPECT_NEAR(drawnAngle(d, angle == 'A' ? 1 : 2), stated[angle], 1e-6);
                        }
                    ASSERT_EQ(stated.size(), 2u);
                    const std::map<QChar, double> exact = solved(stated);
                    if (complexity == Record::kSolve) {
                        // The three unknowns, in red on the answer figure,
                        // and the same values in the answer's text.
                        ASSERT_NE(q->answerShape(), nullptr);
                        Diagram shownAnswers;
                        readDiagram(q->answerShape(), shownAnswers);
                        EXPECT_EQ(shownAnswers.labels.size(), 3u);
                        ASSERT_EQ(answered.size(), 3u);
                        // The answer names the parts as the figure does.
                        const bool swapped = d.firstVertexName == "B";
                        const QString names = swapped ? "BAbac" : "ABabc";
                        for (const auto& [shownName, value] : answered) {
                            const QChar letter = QString("ABabc").at(names.indexOf(shownName));
                            EXPECT_FALSE(stated.count(letter)) << letter.toLatin1();
                            EXPECT_NEAR(value, exact.at(letter), kTenthsTolerance)
                                << letter.toLatin1();
                            ASSERT_TRUE(shownAnswers.labels.count(letter));
                            EXPECT_EQ(leadingNumber(shownAnswers.labels[letter]), value);
                        }
                    } else {
                        EXPECT_EQ(q->answerShape(), nullptr);
                        // theta at A, or x on the side asked for.
                        ASSERT_FALSE(unknown.isNull());
                        EXPECT_EQ(unknown == 'A', complexity == Record::kFindAngle);
                        EXPECT_NEAR(leadingNumber(answer), exact.at(unknown), kTenthsTolerance);
                    }
                } else {
                    ASSERT_EQ(givens.size(), complexity == Record::kFindAngle ? 2u : 2u);
                    const std::map<QChar, double> exact = solved(givens);
                    if (complexity == Record::kSolve) {
                        // Exactly the three values not stated, angles first.
                        ASSERT_EQ(answered.size(), 3u);
                        for (const auto& [letter, value] : answered) {
                            EXPECT_FALSE(givens.count(letter)) << letter.toLatin1();
                            EXPECT_NEAR(value, exact.at(letter), kTenthsTolerance)
                                << letter.toLatin1();
                        }
                        const int firstSide = answer.indexOf(QRegularExpression("[abc] ="));
                        EXPECT_LT(answer.lastIndexOf("[measure of angle"), firstSide);
                    } else {
                        const QRegularExpression find(QString::fromUtf8(
                            "^Find (?:\\[measure of angle ([AB])\\]|([abc])) if "));
                        const auto m = find.match(asked);
                        ASSERT_TRUE(m.hasMatch());
                        const QChar letter = complexity == Record::kFindAngle ? m.captured(1).at(0)
                                                                              : m.captured(2).at(0);
                        EXPECT_FALSE(givens.count(letter));
                        const double value =
                            answer.split(' ').first().remove(QChar(0xB0)).toDouble();
                        EXPECT_NEAR(value, exact.at(letter), kTenthsTolerance);
                    }
                }
                if (!multipleChoice)
                    continue;
                ASSERT_EQ(q->numChoices(), 4);
                for (int i = 0; i < q->numChoices(); ++i)
                    for (int j = 0; j < i; ++j)
                        EXPECT_NE(text(q->choice(i)), text(q->choice(j)));
                if (complexity == Record::kSolve)
                    continue;
                const double right = answer.split(' ').first().remove(QChar(0xB0)).toDouble();
                for (int i = 0; i < q->numChoices(); ++i) {
                    if (i == q->answerIndex())
                        continue;
                    const double wrong =
                        text(q->choice(i)).split(' ').first().remove(QChar(0xB0)).toDouble();
                    EXPECT_GE(std::fabs(wrong - right),
                              (complexity == Record::kFindAngle ? 0.4 : 0.2) - 1e-9);
                    EXPECT_GT(wrong, 0);
                }
            }
        }
    }
}

} // namespace right_triangle_angles_sides_test

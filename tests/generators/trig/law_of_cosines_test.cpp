// "The Law of Cosines": the case codes, the stored options (version 2 with
// its byte; version 1 read with special cases off and written back as 2;
// values out of range and the dialog's rules applied on read), the draws, and
// the questions of every preset over many seeds, each answer computed again
// by the law of cosines from what the question states (its text, or the
// labels of its figure).

#include "trig_support.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/trig/MLawOfCosinesGeneratorTRV.h"
#include "graphics/elements/MLabel.h"
#include "graphics/shapes/MShape.h"
#include "support/object_archive.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace law_of_cosines_test {

namespace {

using Record = MLawOfCosinesOptionsRecord;
using Set = MLawOfCosinesGeneratorTRV;

double cosDeg(double degrees)
{
    // Degrees to radians for std::cos; angleOpposite and sideOpposite take and give degrees.
    return std::cos(degrees * kPi / 180);
}

double acosDeg(double x)
{
    return std::acos(x) * 180 / kPi;
}

// The angle opposite side a of the triangle with sides a, b, c.
double angleOpposite(double a, double b, double c)
{
    // Solves a² = b² + c² − 2bc·cos A for A: sides a = 3, b = 4, c = 5 give acos((16 + 25 − 9) /
    // 40) = acos(0.8), about 36.87 degrees.
    return acosDeg((b * b + c * c - a * a) / (2 * b * c));
}

// The side opposite the angle between sides b and c.
double sideOpposite(double angle, double b, double c)
{
    // The forward law of cosines: 90 degrees between sides 3 and 4 gives sqrt(9 + 16 − 0) = 5.
    return std::sqrt(b * b + c * c - 2 * b * c * cosDeg(angle));
}

// What a question states and asks, by vertex letter: the angle at a vertex
// and the side opposite it.
struct Measures
{
    // Both maps are keyed by an upper-case vertex letter, a side under the vertex it is opposite;
    // units gathers every unit word seen, so one entry means a single unit throughout.
    std::map<QChar, double> angle;
    std::map<QChar, double> side;
    std::set<QString> units;
};

const QRegularExpression& angleStatement()
{
    // Built once on first call; the degree sign is part of the pattern, so an angle written
    // without it is not read.
    static const QRegularExpression re(
        QString::fromUtf8("\\[measure of angle ([A-Z])\\]\\s*=\\s*([0-9.]+)°"));
    return re;
}

// "[measure of angle X] = 40°" and "x = 5 cm" (the side named by the
// lower-case letter of the vertex opposite it).
void readStatements(const QString& line, Measures& m)
{
    // A side statement is a lower-case letter not glued to another letter, "=", a number and an
    // optional unit word: "a = 5 cm, b = 7 cm" gives sides A = 5 and B = 7 with units {cm}; the
    // bracketed angle text cannot match, as its letter is upper case.
    static const QRegularExpression side("(?:^|[^A-Za-z])([a-z])\\s*=\\s*([0-9.]+)(?: ([a-z]+))?");
    for (auto it = angleStatement().globalMatch(line); it.hasNext();) {
        const auto match = it.next();
        // Angles keep the letter as written, already upper case.
        m.angle[match.captured(1).at(0)] = match.captured(2).toDouble();
    }
    for (auto it = side.globalMatch(line); it.hasNext();) {
        const auto match = it.next();
        // Upper-casing files side a under vertex A, the key the angle map uses.
        m.side[match.captured(1).at(0).toUpper()] = match.captured(2).toDouble();
        if (!match.captured(3).isEmpty())
            m.units.insert(match.captured(3));
    }
}

// The lines of a text question: one line, or the two of a vertical list.
QStringList questionLines(const MMathList& question)
{
    // A single element holding a vertical list is split into its lines; anything else is taken as
    // one line, which is how solve questions come out.
    if (question.getCount() == 1 && question.getAt(0)->verticalList()) {
        const MVerticalList* lines = question.getAt(0)->verticalList();
        QStringList out;
        for (int i = 0; i < lines->getCount(); ++i)
            out << textWithNotation(*lines->line(i));
        return out;
    }
    return {textWithNotation(question)};
}

// The measures a figure's labels state, by vertex letter.
void figureMeasures(const MShape* shape, const TriangleLabels& letters, Measures& m)
{
    // labels holds this shape's side and angle texts by index, while letters, read from the work
    // shape, supplies the vertex letters, so answer-shape labels get the same names.
    TriangleLabels labels;
    readTriangleLabels(shape, labels);
    for (const auto& [k, shown] : labels.side) {
        const QStringList parts = shown.split(' ');
        // Side label k goes under vertex (k + 1) % 3 + 1, so k = 0, 1, 2 give vertices 2, 3, 1;
        // the text before a space is the length and the rest its unit.
        m.side[letters.vertex.at((k + 1) % 3 + 1).at(0)] = parts.first().toDouble();
        if (parts.size() > 1)
            m.units.insert(parts.at(1));
    }
    for (const auto& [k, shown] : labels.angle)
        m.angle[letters.vertex.at(k).at(0)] = QString(shown).remove(QChar(0xB0)).toDouble();
}

// The triangle the givens fix: three sides, or two sides and the angle
// between them; every angle and side by the law of cosines.
bool solveGivens(const Measures& given, std::map<QChar, double>& angle,
                 std::map<QChar, double>& side)
{
    side = given.side;
    angle.clear();
    // Two sides and one angle: the angle must lie between them, so its letter may not name a given
    // side, and the side opposite it is computed; A = 60 with sides B = C = 4 gives a = sqrt(16 +
    // 16 − 16) = 4.
    if (given.side.size() == 2 && given.angle.size() == 1) {
        const QChar v = given.angle.begin()->first;
        if (given.side.count(v))
            return false;
        // product holds the two given side lengths in key order; sideOpposite is symmetric in
        // them, so the order does not matter.
        double product[2];
        int n = 0;
        for (const auto& entry : given.side)
            product[n++] = entry.second;
        side[v] = sideOpposite(given.angle.begin()->second, product[0], product[1]);
    } else if (given.side.size() != 3 || !given.angle.empty()) {
        return false;
    }
    // The map yields the three letters in sorted order; each angle uses its own opposite side and
    // the other two, taken by cycling i + 1 and i + 2 mod 3.
    std::vector<QChar> letters;
    for (const auto& entry : side)
        letters.push_back(entry.first);
    for (int i = 0; i < 3; ++i)
        angle[letters[i]] =
            angleOpposite(side[letters[i]], side[letters[(i + 1) % 3]], side[letters[(i + 2) % 3]]);
    return true;
}

std::unique_ptr<Set> setOf(const Record& options, int multipleChoice)
{
    // A fresh heap set carrying the given options and multiple-choice flag, owned by the caller.
    auto set = std::make_unique<Set>();
    set->record = options;
    set->multipleChoice = multipleChoice;
    return set;
}

} // namespace

TEST(LawOfCosines, CaseCodes)
{
    struct Case
    {
        int givenKind, complexity, askedIndex, code;
    };
    // The hundreds give the form (1 side-angle-side, 2 three sides), the tens 1 for find side and
    // 2 for find angle or solve, the units the asked index or 9 for solve.
    for (const Case& c : {Case{Set::kGivenSAS, Record::kFindSide, 1, 111},
                          Case{Set::kGivenSAS, Record::kFindAngle, 1, 121},
                          Case{Set::kGivenSAS, Record::kSolve, -1, 129},
                          Case{Set::kGivenSSS, Record::kFindAngle, 0, 220},
                          Case{Set::kGivenSSS, Record::kFindAngle, 1, 221},
                          Case{Set::kGivenSSS, Record::kFindAngle, 2, 222},
                          Case{Set::kGivenSSS, Record::kSolve, -1, 229}})
        EXPECT_EQ(Set::caseCode(c.givenKind, c.complexity, c.askedIndex), c.code)
            << c.givenKind << " " << c.complexity << " " << c.askedIndex;
    // -100 marks a no-triangle question.
    EXPECT_EQ(Set::kNoTriangleCode, -100);

    // The draws give the codes of their form and complexity, and the
    // lengthened side's triangle its own.
    runtimeSrand(3);
    // The last two arguments of each draw are the decimal mode and the longest side, 30 here.
    for (int complexity = 0; complexity < 3; ++complexity) {
        Set::CosinesTriangle t;
        ASSERT_TRUE(Set::drawSAS(complexity, 1, 30, t));
        // Traced: complexity 0, 1, 2 give 111, 121 and 131 − 2 = 129.
        EXPECT_EQ(t.caseCode, 111 + 10 * complexity - (complexity == 2 ? 2 : 0));
        // Find-side draws come only in side-angle-side form, so the three-sides draws start at
        // complexity 1.
        if (complexity == 0)
            continue;
        ASSERT_TRUE(Set::drawSSS(complexity, 1, 30, t));
        // Find-angle draws from three sides code the angle asked as 220 plus askedIndex; solving
        // gives 229.
        EXPECT_EQ(t.caseCode, complexity == 1 ? 220 + t.askedIndex : 229);
        ASSERT_TRUE(Set::drawNoTriangleSSS(complexity, 1, 30, t));
        EXPECT_EQ(t.caseCode, -100);
    }
}

TEST(LawOfCosines, OptionBytesVersionsAndTheDialogsRulesOnRead)
{
    // The special-cases flag is one byte after the nine ints.
    const QByteArray off(1, '\0');
    const QByteArray on(1, '\1');
    Set fresh;
    // The nine ints, traced from the rows below, are version, format (0 diagram, 1 text), size,
    // multiple choice, complexity, given form, units, simple name and whole numbers; a fresh set
    // is diagram, size 3, solve, either form.
    EXPECT_EQ(fresh.optionBytes().toHex(), (ints({2, 0, 3, 0, 2, 2, 1, 1, 0}) + off).toHex());
    EXPECT_EQ(fresh.description().toQString(), QString("The Law of Cosines"));

    // Stored and read with the byte.
    Set source;
    source.record.diagramFormat = 1;
    source.record.givenForm = Record::kSSS;
    source.record.complexity = Record::kFindAngle;
    source.record.specialCases = true;
    source.multipleChoice = 1;
    EXPECT_EQ(source.optionBytes().toHex(), (ints({2, 1, 3, 1, 1, 1, 1, 1, 0}) + on).toHex());
    Set copy;
    // A store and load round trip keeps the whole record and the multiple-choice flag.
    ASSERT_TRUE(tryLoadObject(storeObject(source), copy));
    EXPECT_TRUE(copy.record == source.record);
    EXPECT_EQ(copy.multipleChoice, 1);

    struct Case
    {
        const char* name;
        QByteArray stored;
        QByteArray written;
    };
    // Each row loads stored bytes and expects written bytes back, so a rule shows as the
    // difference between the two; in the out-of-range row size 11 becomes 3, multiple choice 2
    // becomes 0, complexity 3 and given form -1 become 2, the check boxes 5, -2 and 7 become 1,
    // and the byte 9, with the diagram format, comes back off.
    const Case cases[] = {
        {"version 2 as written", ints({2, 0, 10, 1, 1, 2, 0, 0, 1}) + on,
         ints({2, 0, 10, 1, 1, 2, 0, 0, 1}) + on},
        {"version 1: no byte, special cases off, written back as 2",
         ints({1, 1, 5, 1, 1, 1, 0, 1, 1}), ints({2, 1, 5, 1, 1, 1, 0, 1, 1}) + off},
        {"out of range: the defaults; check boxes 0 or 1",
         ints({2, 0, 11, 2, 3, -1, 5, -2, 7}) + QByteArray(1, '\x09'),
         ints({2, 0, 3, 0, 2, 2, 1, 1, 1}) + off},
        {"a missing side from three sides: side-angle-side",
         ints({2, 0, 0, 1, 0, 1, 1, 1, 0}) + off, ints({2, 0, 0, 1, 0, 0, 1, 1, 0}) + off},
        {"special cases in the diagram format: off", ints({2, 0, 4, 0, 2, 2, 1, 1, 0}) + on,
         ints({2, 0, 4, 0, 2, 2, 1, 1, 0}) + off},
        {"special cases with side-angle-side data: off", ints({2, 0, 4, 1, 2, 0, 1, 1, 0}) + on,
         ints({2, 0, 4, 1, 2, 0, 1, 1, 0}) + off},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.written.toHex());
        // Every record read back must still yield a question; the seed is reset per row so each
        // draw is repeatable.
        runtimeSrand(5);
        EXPECT_NE(std::unique_ptr<MQuestion>(read.produceQuestion()), nullptr);
    }
    // A newer version is refused, and so is a version-2 record without its
    // byte.
    Set refused;
    // Version 3 fails to load, and so does version 2 when its trailing byte is absent.
    EXPECT_FALSE(
        tryLoadObject(withOptionBytes<Set>(ints({3, 0, 3, 0, 2, 2, 1, 1, 0}) + off), refused));
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 3, 0, 2, 2, 1, 1, 0})), refused));

    const int lengths[] = {15, 20, 25, 30, 35, 40, 45, 50, 75, 100, 200};
    // Sizes 0 to 10 give the longest side the slider shows; 11 and -1, outside that range, both
    // give 13, a length no size in range gives.
    for (int size = 0; size <= 10; ++size)
        EXPECT_EQ(Record::maxSideLength(size), lengths[size]);
    EXPECT_EQ(Record::maxSideLength(11), 13);
    EXPECT_EQ(Record::maxSideLength(-1), 13);
}

// The draws: sides from 6 to the longest, angles from 15 degrees, computed
// values the exact ones rounded to tenths, whole values in the whole-number
// mode (computed ones too), and the three sides of a no-triangle question
// longer than the triangle allows.
TEST(LawOfCosines, DrawsKeepTheirLimits)
{
    runtimeSrand(8);
    for (int decimalMode : {0, 1}) {
        for (int form = 0; form < 3; ++form) {
            for (int i = 0; i < 60; ++i) {
                Set::CosinesTriangle t;
                // Side-angle-side draws cycle through all three complexities; the three-sides and
                // no-triangle forms only through find angle and solve.
                const int complexity = form == 0 ? i % 3 : 1 + i % 2;
                const bool drawn = form == 0 ? Set::drawSAS(complexity, decimalMode, 20, t)
                                   : form == 1
                                       ? Set::drawSSS(complexity, decimalMode, 20, t)
                                       : Set::drawNoTriangleSSS(complexity, decimalMode, 20, t);
                ASSERT_TRUE(drawn) << decimalMode << " " << form;
                SCOPED_TRACE(testing::Message()
                             << form << ": " << t.side[0] << " " << t.side[1] << " " << t.side[2]
                             << " / " << t.angle[0] << " " << t.angle[1] << " " << t.angle[2]);
                EXPECT_NEAR(t.angle[0] + t.angle[1] + t.angle[2], 180, 1e-9);
                // No-triangle draws are measured on validSide, since their side array holds the
                // lengths checked at the end to be too long to close.
                const double* sides = form == 2 ? t.validSide : t.side;
                for (int k = 0; k < 3; ++k) {
                    EXPECT_GE(t.angle[k], 15);
                    // In side-angle-side form side 1 is the computed third side, so only the other
                    // two are held to 6 through 20.
                    if (form != 0 || k != 1) {
                        EXPECT_GE(sides[k], 6);
                        EXPECT_LE(sides[k], 20);
                    }
                    // In whole-number mode every side and angle, computed ones included, equals
                    // its rounding.
                    if (decimalMode == 0) {
                        EXPECT_EQ(sides[k], std::round(sides[k]));
                        EXPECT_EQ(t.angle[k], std::round(t.angle[k]));
                    }
                }
                if (form == 0) {
                    // Angle k lies opposite side (k + 1) % 3: angle 0 sits between sides 2 and 0,
                    // so the third side follows from them; 0.0501 allows rounding to tenths (at
                    // most 0.05 off) plus floating slack.
                    const double third = sideOpposite(t.angle[0], t.side[2], t.side[0]);
                    EXPECT_NEAR(t.side[1], third, 0.0501);
                    EXPECT_NEAR(t.angle[1], angleOpposite(t.side[2], t.side[0], third), 0.0501);
                    if (complexity == Record::kFindSide) {
                        // A right angle must never be the given angle of a find-side draw.
                        EXPECT_NE(t.angle[0], 90);
                    }
                }
                if (form == 1) {
                    // For three sides, angle 0 is recomputed from the sides as the angle opposite
                    // side 1.
                    EXPECT_NEAR(t.angle[0], angleOpposite(t.side[1], t.side[2], t.side[0]), 0.0501);
                }
                if (form == 2) {
                    EXPECT_TRUE(t.noTriangle);
                    const double longest = *std::max_element(t.side, t.side + 3);
                    const double sum = t.side[0] + t.side[1] + t.side[2];
                    // The longest side exceeds the other two together by 2 to 6: sides 8, 9 and 20
                    // give 20 − 17 = 3.
                    EXPECT_GE(longest - (sum - longest), 2 - 1e-9);
                    EXPECT_LE(longest - (sum - longest), 6 + 1e-9);
                }
            }
        }
    }
}

namespace {

struct Config
{
    const char* name;
    Record options;
};

// Arguments run format, complexity, given form, units, simple name, whole numbers, special cases,
// then size, which defaults to 3.
Record preset(int format, int complexity, int given, int units, int simpleName, int integers,
              bool special, int size = 3)
{
    Record r;
    r.sizeOfNumbers = size;
    r.diagramFormat = format;
    r.complexity = complexity;
    r.givenForm = given;
    r.includeUnits = units;
    r.simpleName = simpleName;
    r.integersOnly = integers;
    r.specialCases = special;
    return r;
}

} // namespace

// Every question of the presets, and of the other forms as text and
// diagrams, against the law of cosines on what it states.
TEST(LawOfCosines, EveryAnswerFollowsFromTheStatedMeasurements)
{
    // The first three match the dialog's easy, medium and hard presets field by field; the other
    // three cover find angle and find side in each format, with sizes 8, 0 and 10.
    const Config configs[] = {
        {"Easy", preset(0, Record::kFindSide, Record::kSAS, 0, 1, 1, false)},
        {"Medium", preset(0, Record::kSolve, Record::kEither, 1, 1, 0, false)},
        {"Hard", preset(1, Record::kSolve, Record::kEither, 1, 0, 0, true)},
        {"angles, text, special", preset(1, Record::kFindAngle, Record::kSSS, 0, 0, 0, true, 8)},
        {"angles, diagram", preset(0, Record::kFindAngle, Record::kEither, 1, 0, 0, false, 0)},
        {"sides, text", preset(1, Record::kFindSide, Record::kSAS, 1, 1, 0, false, 10)},
    };
    for (const Config& config : configs) {
        const Record& o = config.options;
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << config.name << " multiple choice " << multipleChoice);
            const auto set = setOf(o, multipleChoice);
            int noTriangles = 0;
            std::set<QChar> askedLetters;
            // Each seed reseeds the generator, so a failing seed number reproduces its question.
            for (unsigned seed = 1; seed <= unsigned(scaledSeeds(150)); ++seed) {
                runtimeSrand(seed);
                std::unique_ptr<MQuestion> made(set->produceQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                ASSERT_FALSE(q->isIllegal()) << seed;
                const qint32* sig = q->signature();
                // Entry 0 is fixed for this generator and entries 5 and 6 are zero; entry 1 is the
                // case code and 2 to 4 the givens.
                EXPECT_EQ(sig[0], 557);
                EXPECT_EQ(sig[5], 0);
                EXPECT_EQ(sig[6], 0);
                static const char* const prompts[3] = {
                    "Find the side indicated: ", "Find the angle indicated: ",
                    "Solve the triangle: "};
                // The prompt is chosen by complexity: 0 find side, 1 find angle, 2 solve.
                EXPECT_EQ(q->prompt().toQString(), QString(prompts[o.complexity]));

                // What the question states and asks.
                Measures given;
                QString asked;
                QChar askedLetter;
                TriangleLabels letters;
                // The correct choice's text is the answer in both answer modes.
                const QString answer = textWithNotation(q->choice(q->answerIndex()));
                SCOPED_TRACE(testing::Message() << seed << " -> " << answer.toStdString());
                // Diagram format: the givens come from the work shape's labels, and the question
                // is only the find line, empty when solving.
                if (o.diagramFormat == 0) {
                    ASSERT_NE(q->workShape(), nullptr);
                    ASSERT_NE(q->answerShape(), nullptr);
                    EXPECT_TRUE(q->alwaysShowWorkShape());
                    readTriangleLabels(q->workShape(), letters);
                    ASSERT_EQ(letters.vertex.size(), 3u);
                    figureMeasures(q->workShape(), letters, given);
                    const QString find = textWithNotation(q->question());
                    if (o.complexity == Record::kSolve) {
                        EXPECT_TRUE(find.isEmpty());
                    } else if (const auto m =
                                   QRegularExpression("^Find ([A-Z])([A-Z])$").match(find);
                               m.hasMatch()) {
                        // "Find AB" names a side by its endpoints in alphabetical order; the asked
                        // letter is the third vertex, the one that side is opposite.
                        asked = "side";
                        EXPECT_LT(m.captured(1), m.captured(2));
                        for (const auto& entry : letters.vertex)
                            if (entry.second != m.captured(1) && entry.second != m.captured(2))
                                askedLetter = entry.second.at(0);
                    } else {
                        const auto a =
                            QRegularExpression("^Find \\[measure of angle ([A-Z])\\]$").match(find);
                        ASSERT_TRUE(a.hasMatch()) << find.toStdString();
                        asked = "angle";
                        askedLetter = a.captured(1).at(0);
                    }
                } else {
                    EXPECT_EQ(q->workShape(), nullptr);
                    // Text format: statements on the first line and, for find questions, a second
                    // line naming the side by its lower-case letter or the angle by its vertex.
                    const QStringList lines = questionLines(q->question());
                    ASSERT_EQ(lines.size(), o.complexity == Record::kSolve ? 1 : 2);
                    readStatements(lines.first(), given);
                    // The first line begins "In " exactly when simple names are off.
                    EXPECT_EQ(lines.first().startsWith("In "), !o.simpleName);
                    if (lines.size() == 2) {
                        const auto side = QRegularExpression("^Find ([a-z])$").match(lines.at(1));
                        const auto angle =
                            QRegularExpression("^Find \\[measure of angle ([A-Z])\\]$")
                                .match(lines.at(1));
                        ASSERT_TRUE(side.hasMatch() || angle.hasMatch())
                            << lines.at(1).toStdString();
                        asked = side.hasMatch() ? "side" : "angle";
                        // A side's lower-case letter is upper-cased to match the Measures keys.
                        askedLetter = side.hasMatch() ? side.captured(1).at(0).toUpper()
                                                      : angle.captured(1).at(0);
                    }
                }
                // Every question states exactly three measures, sides and angles together.
                ASSERT_EQ(given.side.size() + given.angle.size(), 3u);
                if (!asked.isEmpty())
                    askedLetters.insert(askedLetter);
                const bool sss = given.side.size() == 3;
                // With simple names, side keys are only A, B and C.
                if (o.simpleName) {
                    for (const auto& entry : given.side)
                        EXPECT_TRUE(QString("ABC").contains(entry.first));
                }
                if (o.includeUnits)
                    EXPECT_EQ(given.units.size(), 1u);
                else
                    EXPECT_TRUE(given.units.empty());
                if (o.integersOnly) {
                    for (const auto* values : {&given.side, &given.angle})
                        for (const auto& entry : *values)
                            EXPECT_EQ(entry.second, std::round(entry.second));
                }

                // The form and the case code.
                EXPECT_TRUE(o.givenForm == Record::kEither || sss == (o.givenForm == 1));
                // Three sides failing the triangle inequality mark a no-triangle question: 5, 6
                // and 12 give 12 ≥ 11.
                const bool none = sss && [&] {
                    double longest = 0, sum = 0;
                    for (const auto& entry : given.side) {
                        longest = std::max(longest, entry.second);
                        sum += entry.second;
                    }
                    return longest >= sum - longest;
                }();
                if (none) {
                    ++noTriangles;
                    // Such questions appear only with special cases on in text format, coded -100
                    // and answered "No triangle formed".
                    EXPECT_TRUE(o.specialCases && o.diagramFormat == 1);
                    EXPECT_EQ(sig[1], -100);
                    EXPECT_EQ(answer, QString("No triangle formed"));
                } else if (sss) {
                    EXPECT_EQ(sig[1], o.complexity == Record::kSolve ? 229 : 220 + (sig[1] - 220));
                    // Three sides: 229 when solving, else 220 to 222 by the angle asked.
                    EXPECT_TRUE(o.complexity == Record::kSolve ? sig[1] == 229
                                                               : sig[1] >= 220 && sig[1] <= 222);
                } else {
                    // Side-angle-side: 111, 121 or 129 for find side, find angle and solve.
                    EXPECT_EQ(sig[1], 111 + 10 * o.complexity - (o.complexity == 2 ? 2 : 0));
                    // Asked: the side opposite the given angle, or the angle
                    // opposite a given side.
                    if (asked == "side") {
                        // A find-side question asks the side opposite the given angle, which
                        // shares the angle's letter.
                        EXPECT_EQ(askedLetter, given.angle.begin()->first);
                    }
                    if (asked == "angle") {
                        // A find-angle question asks an angle opposite one of the two given sides,
                        // so never the given angle itself.
                        EXPECT_TRUE(given.side.count(askedLetter));
                    }
                }
                // The signature's values are the givens in hundredths, the
                // two sides or the three in ascending order.
                std::vector<int> key;
                // Signature entries 2 to 4 are the givens in hundredths: sides sorted, and for
                // side-angle-side the angle slotted between them, so sides 7 and 5 with 40 degrees
                // give 500, 4000, 700.
                for (const auto& entry : given.side)
                    key.push_back(roundToInt(100 * entry.second));
                std::sort(key.begin(), key.end());
                if (!sss)
                    key.insert(key.begin() + 1, roundToInt(100 * given.angle.begin()->second));
                EXPECT_EQ(std::vector<int>(sig + 2, sig + 5), key);
                // A no-triangle question has nothing to solve, so its checks end here.
                if (none)
                    continue;

                // The answer, against the law of cosines.
                std::map<QChar, double> angle, side;
                // The givens must determine one triangle; solveGivens fills every side and angle
                // from them.
                ASSERT_TRUE(solveGivens(given, angle, side));
                // Shown values must match the law of cosines within 0.0501, and be whole when
                // whole numbers are asked for.
                auto checkSide = [&](QChar letter, double shown) {
                    EXPECT_NEAR(shown, side[letter], 0.0501) << letter.toLatin1();
                    if (o.integersOnly) {
                        EXPECT_EQ(shown, std::round(shown));
                    }
                };
                auto checkAngle = [&](QChar letter, double shown) {
                    EXPECT_NEAR(shown, angle[letter], 0.0501) << letter.toLatin1();
                    if (o.integersOnly) {
                        EXPECT_EQ(shown, std::round(shown));
                    }
                };
                // Every pair of the triangle's three angles must differ by more than half a
                // degree.
                for (const auto& a : angle)
                    for (const auto& b : angle)
                        if (a.first != b.first) {
                            EXPECT_GT(std::fabs(a.second - b.second), 0.5);
                        }
                if (asked == "side") {
                    // A side answer is "length unit", the unit present exactly when units are on.
                    const QStringList parts = answer.split(' ');
                    checkSide(askedLetter, parts.first().toDouble());
                    EXPECT_EQ(parts.size() > 1, o.includeUnits != 0);
                } else if (asked == "angle") {
                    // An angle answer ends in the degree sign.
                    ASSERT_TRUE(answer.endsWith(QChar(0xB0)));
                    checkAngle(askedLetter, QString(answer).remove(QChar(0xB0)).toDouble());
                } else {
                    // A solve answer lists three statements joined by ", ": the three angles for
                    // three sides, or two angles and the missing side for side-angle-side, none
                    // repeating a given.
                    Measures solved;
                    readStatements(answer, solved);
                    EXPECT_EQ(solved.angle.size(), sss ? 3u : 2u);
                    EXPECT_EQ(solved.side.size(), sss ? 0u : 1u);
                    EXPECT_EQ(answer.count(", "), 2);
                    for (const auto& [letter, value] : solved.angle) {
                        EXPECT_FALSE(given.angle.count(letter));
                        checkAngle(letter, value);
                    }
                    for (const auto& [letter, value] : solved.side) {
                        EXPECT_FALSE(given.side.count(letter));
                        checkSide(letter, value);
                    }
                }
                // The figure's answer labels show the answer.
                if (o.diagramFormat == 0) {
                    Measures shown;
                    figureMeasures(q->answerShape(), letters, shown);
                    EXPECT_EQ(shown.side.size() + shown.angle.size(),
                              o.complexity == Record::kSolve ? 3u : 1u);
                    for (const auto& [letter, value] : shown.side)
                        checkSide(letter, value);
                    for (const auto& [letter, value] : shown.angle)
                        checkAngle(letter, value);
                }

                // The rest checks the choices, so only multiple-choice sets go on.
                if (!multipleChoice)
                    continue;
                // Wrong choices: distinct lists, and distinct values where
                // the answer is one value.
                ASSERT_GE(q->numChoices(), 4);
                std::set<QString> choices;
                std::set<double> values;
                for (int i = 0; i < q->numChoices(); ++i) {
                    const QString choice = textWithNotation(q->choice(i));
                    EXPECT_TRUE(choices.insert(choice).second) << choice.toStdString();
                    if (o.complexity != Record::kSolve && choice != "No triangle formed") {
                        // A single-value choice is parsed by dropping the degree sign and any unit
                        // after the number; each must be positive and differ from the others.
                        const double v =
                            QString(choice).remove(QChar(0xB0)).split(' ')[0].toDouble();
                        EXPECT_GT(v, 0);
                        EXPECT_TRUE(values.insert(v).second) << v;
                    }
                    if (choice == "No triangle formed") {
                        // The no-triangle choice may appear only when special cases are on.
                        EXPECT_TRUE(o.specialCases);
                    }
                }
            }
            // Over all seeds, special cases must produce at least one no-triangle question.
            if (o.specialCases) {
                EXPECT_GT(noTriangles, 0);
            }
            // Every vertex is asked about in turn.
            if (o.complexity != Record::kSolve) {
                // Find questions over the seeds must ask about at least three different vertex
                // letters.
                EXPECT_GE(askedLetters.size(), 3u);
            }
        }
    }
}

TEST(LawOfCosines, ASetNeverHoldsOneTriangleTwice)
{
    // Whole numbers only: few triangles, so draws repeat.
    Record options = preset(1, Record::kSolve, Record::kEither, 0, 1, 1, false, 3);
    const auto set = setOf(options, 1);
    runtimeSrand(21);
    int refused = 0;
    // The cap of 400 attempts ends the loop even if 25 distinct questions never come; a refused
    // question stays with the caller and is deleted here.
    for (int attempt = 0; attempt < 400 && set->questionCount() < 25; ++attempt) {
        MQuestion* q = set->produceQuestion();
        ASSERT_NE(q, nullptr);
        if (!set->addQuestion(q)) {
            ++refused;
            delete q;
        }
    }
    EXPECT_EQ(set->questionCount(), 25);
    // At least one refusal must occur, so the duplicate check is exercised.
    EXPECT_GT(refused, 0);
    std::set<std::vector<int>> signatures;
    std::set<QString> questions;
    for (int i = 0; i < set->questionCount(); ++i) {
        const qint32* sig = set->questionAt(i)->signature();
        // All seven signature entries differ between any two kept questions, and so does the
        // joined question text.
        EXPECT_TRUE(signatures.insert(std::vector<int>(sig, sig + 7)).second);
        const auto* q = dynamic_cast<const MExpQuestion*>(set->questionAt(i));
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(questions.insert(questionLines(q->question()).join('|')).second);
    }
}

} // namespace law_of_cosines_test

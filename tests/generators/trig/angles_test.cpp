// "Angles and angle measure": the stored options byte for byte, options read
// from damaged files, the sub-kinds, the angle figures, and the questions of
// every preset and kind over many seeds checked against the drawn figures
// and an independent reference angle and quadrant.

#include "trig_support.h"

#include "document/MAppContext.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "generators/trig/MTrigAnglesGeneratorTRV.h"
#include "graphics/figures/MBezierFigure.h"
#include "support/object_archive.h"
#include "util/core/Random.h"
#include "generators/common/AngleFigures.h"

#include <QSet>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>

namespace angles_test {

namespace {

using Record = MTrigAnglesOptionsRecord;
using Set = MTrigAnglesGeneratorTRV;

// The reference angle from the sine and cosine alone.
double referenceOf(double degrees)
{
    const double t = degrees * kPi / 180;
    return std::atan2(std::fabs(std::sin(t)), std::fabs(std::cos(t))) * 180 / kPi;
}

// "I" to "IV" from the signs of the sine and cosine (angles off the axes).
QString quadrantOf(double degrees)
{
    const double t = degrees * kPi / 180;
    const bool up = std::sin(t) > 0;
    const bool right = std::cos(t) > 0;
    return up ? (right ? "I" : "II") : (right ? "IV" : "III");
}

bool onAnAxis(double degrees)
{
    const double r = std::fmod(std::fabs(degrees), 90.0);
    return r < 1e-6 || 90 - r < 1e-6;
}

} // namespace

TEST(TrigAngles, OptionBytesAfterTheBaseRecord)
{
    struct Case
    {
        const char* className;
        int answerFormat; // 0: leave
        QByteArray bytes;
    };
    const Case cases[] = {
        {"MTrigAnglesGeneratorTRV", 0, ints({1, 0, 0, 0, 1, 1})},
        {"MTrigAnglesGeneratorTRV", MQuestion::kMultipleChoice, ints({1, 1, 0, 0, 1, 1})},
        // A sketch is given in text.
        {"MSketchAngleGenerator", 0, ints({1, 0, 0, 1, 2, 1})},
        {"MStateReferenceAngleGenerator", MQuestion::kMultipleChoice, ints({1, 1, 0, 0, 3, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const auto set = createByName<Set>(c.className);
        ASSERT_NE(set, nullptr);
        if (c.answerFormat)
            set->setAnswerFormat(c.answerFormat);
        EXPECT_EQ(set->optionBytes().toHex(), c.bytes.toHex());
    }
}

TEST(TrigAngles, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        QByteArray stored;
        QByteArray normalised;
    };
    const Case cases[] = {
        {ints({1, 1, 2, 1, 3, 0}), ints({1, 1, 2, 1, 3, 0})}, // as stored
        // Indexes past their groups take the defaults: a measure, from a figure.
        {ints({1, 4, 9, 7, 12, 5}), ints({1, 1, 0, 0, 1, 1})},
        {ints({1, 0, -1, -2, -1, -1}), ints({1, 0, 0, 0, 1, 1})},
        // The form follows the kind: a measure to find is drawn, a sketch
        // and a quadrant are asked about a measure in text.
        {ints({1, 0, 1, 1, 1, 0}), ints({1, 0, 1, 0, 1, 0})},
        {ints({1, 0, 0, 0, 2, 0}), ints({1, 0, 0, 1, 2, 0})},
        {ints({1, 0, 2, 0, 0, 1}), ints({1, 0, 2, 1, 0, 1})},
        // Schema 0 reads the same fields.
        {ints({0, 0, 1, 0, 3, 1}), ints({1, 0, 1, 0, 3, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(5);
        EXPECT_NE(std::unique_ptr<MQuestion>(set.produceQuestion()), nullptr);
    }
}

TEST(TrigAngles, DamagedOrNewerRecordsChangeNoOption)
{
    const QByteArray damaged[] = {
        withOptionBytes<Set>(ints({2, 0, 1, 1, 3, 1})),         // a newer version
        withOptionBytes<Set>(ints({1, 0, 1, 1, 3})),            // cut short
        withOptionBytes<Set>(ints({1, 0, 1, 1, 3, 1})).left(9), // inside the base record
    };
    for (const QByteArray& bytes : damaged) {
        Set set;
        set.record.units = Record::kEither;
        set.multipleChoice = 1;
        EXPECT_FALSE(tryLoadObject(bytes, set));
        EXPECT_EQ(set.record, [] {
            Record r;
            r.units = Record::kEither;
            return r;
        }());
        EXPECT_EQ(set.multipleChoice, 1);
    }
}

TEST(TrigAngles, SubKindsCarryTheirPresetsAndAreStoredAsThemselves)
{
    struct Case
    {
        const char* name;
        int type;
    };
    for (const Case& c : {Case{"MSketchAngleGenerator", Record::kSketch},
                          Case{"MStateReferenceAngleGenerator", Record::kReference}}) {
        SCOPED_TRACE(c.name);
        const auto set = createByName<Set>(c.name);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->className(), CString(c.name));
        EXPECT_EQ(set->record.questionType, c.type);
        EXPECT_EQ(set->record.units, Record::kDegrees);
        EXPECT_EQ(set->record.includeLarge, 1);
        // The dialog opens on the preset.
        ASSERT_NE(set->dialog(), nullptr);
        EXPECT_EQ(set->dialog()->record.questionType, c.type);
        // Options changed to the parent's defaults survive the archive, and
        // the class with them.
        set->record = Record();
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set.get()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName(c.name));
        const auto* read = dynamic_cast<const Set*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->record, Record());
    }
}

TEST(TrigAngles, QuadrantsAndNearbyAngles)
{
    struct Case
    {
        double degrees;
        const char* quadrant;
    };
    for (const Case& c : {Case{30, "I"}, Case{90, "I"}, Case{135, "II"}, Case{180, "II"},
                          Case{225, "III"}, Case{270, "III"}, Case{300, "IV"}, Case{-30, "IV"},
                          Case{-200, "II"}, Case{750, "I"}, Case{-1035, "I"}})
        EXPECT_STREQ(Set::quadrantName(c.degrees), c.quadrant) << c.degrees;
    // A nearby angle keeps the whole turns, the sign and the reference
    // angle's offset from a quarter turn, and is never the angle itself.
    runtimeSrand(3);
    for (double a : {40.0, -40.0, 135.0, 400.0, -765.0, 90.0, -270.0}) {
        for (int i = 0; i < 50; ++i) {
            const double n = Set::nearbyAngle(a);
            EXPECT_NE(n, a);
            EXPECT_EQ(n < 0, a < 0);
            const double past = std::fabs(n) - 360 * std::trunc(std::fabs(a) / 360);
            EXPECT_TRUE(past >= 0 && past <= 360) << a << " " << n;
            EXPECT_NEAR(std::fmod(std::fabs(n) - referenceOf(a), 90.0), 0, 1e-9) << a;
        }
    }
}

// The figure of an angle: the sides where the angle says, an arc for a
// turn below one rotation and a spiral beyond, the label only when asked;
// the auxiliary mark measures the way from the terminal side to an axis.
TEST(TrigAngles, AngleFigures)
{
    for (double a : {50.0, -130.0, 300.0, 405.0, -800.0}) {
        SCOPED_TRACE(a);
        MAngleFigureParts parts;
        parts.label = true;
        std::unique_ptr<MShape> figure(makeStandardPositionAngle(0, a, parts));
        EXPECT_NE(figure->findElement("Graph", false), nullptr);
        const std::optional<double> initial = sideDirection(*figure, "Initial Side Group");
        const std::optional<double> terminal = sideDirection(*figure, "Terminal Side Group");
        ASSERT_TRUE(initial && terminal);
        EXPECT_TRUE(sameDirection(*initial, 0));
        EXPECT_TRUE(sameDirection(*terminal, a));
        const auto* label = dynamic_cast<const MLabel*>(figure->findElement("Angle Label", false));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(labelDegrees(label->text()), std::optional<double>(a));
        const auto* arc =
            dynamic_cast<const MBezierFigure*>(figure->findElement("Angle Arc Group", false));
        ASSERT_NE(arc, nullptr);
        // One cubic per quarter turn and one for the rest.
        EXPECT_EQ(arc->segmentCount(), int(std::fabs(a)) / 90 + (int(std::fabs(a)) % 90 ? 1 : 0));

        parts.label = false;
        parts.degrees = false;
        std::unique_ptr<MShape> plain(makeStandardPositionAngle(0, a, parts));
        EXPECT_EQ(plain->findElement("Angle Label", false), nullptr);

        runtimeSrand(11);
        for (int i = 0; i < 20; ++i) {
            std::unique_ptr<MShape> marked(makeStandardPositionAngle(0, a, MAngleFigureParts()));
            const double t = addAuxiliaryAngleMark(*marked, a, false);
            ASSERT_GT(t, 0);
            // The mark's label shows t as a multiple of pi, and one of a + t
            // and a - t lies on an axis.
            const MLabel* shown = findLabel(
                *marked, [](const MMathList& text) { return labelDegrees(text).has_value(); });
            ASSERT_NE(shown, nullptr);
            EXPECT_NEAR(*labelDegrees(shown->text()), t, 1e-9);
            EXPECT_TRUE(onAnAxis(a + t) || onAnAxis(a - t)) << t;
        }
    }
    std::unique_ptr<MShape> onAxis(makeStandardPositionAngle(0, 180, MAngleFigureParts()));
    EXPECT_EQ(addAuxiliaryAngleMark(*onAxis, 180, true), 0);
}

namespace {

// The measure a question gives: in text (a number with a degree sign, or a
// multiple of pi), or as the figure's label, whose terminal side must point
// there.
std::optional<double> givenDegrees(const MMathList& question)
{
    if (const MShape* figure = lastFigure(question)) {
        const MLabel* label = findLabel(
            *figure, [](const MMathList& text) { return labelDegrees(text).has_value(); });
        const std::optional<double> terminal = sideDirection(*figure, "Terminal Side Group");
        if (!label || !terminal || !sameDirection(*labelDegrees(label->text()), *terminal))
            return std::nullopt;
        return labelDegrees(label->text());
    }
    return labelDegrees(question);
}

// A sketch: the terminal direction of a figure holding an angle drawn from 0.
std::optional<double> sketchedDirection(const MShape* figure)
{
    if (!figure)
        return std::nullopt;
    const std::optional<double> initial = sideDirection(*figure, "Initial Side Group");
    if (!initial || !sameDirection(*initial, 0))
        return std::nullopt;
    return sideDirection(*figure, "Terminal Side Group");
}

struct PropertyCase
{
    const char* name;
    void (MTrigAnglesOptionsTRV::*preset)();
    int type;  // -1: the preset's
    int units; // -1: the preset's
    int given; // -1: the preset's
};

} // namespace

// Every preset and kind, free response and multiple choice, over 200 seeds:
// the answer is right by an independent reading of the question, wrong
// choices differ from it and from each other.
TEST(TrigAngles, EveryAnswerIsRight)
{
    const PropertyCase cases[] = {
        {"Easy", &MTrigAnglesOptionsTRV::setEasyOptions, -1, -1, -1},
        {"Medium", &MTrigAnglesOptionsTRV::setMediumOptions, -1, -1, -1},
        {"Hard", &MTrigAnglesOptionsTRV::setHardOptions, -1, -1, -1},
        {"measure in radians", &MTrigAnglesOptionsTRV::setMediumOptions, Record::kMeasure,
         Record::kEither, -1},
        {"reference from a figure", &MTrigAnglesOptionsTRV::setHardOptions, Record::kReference,
         Record::kEither, Record::kFigure},
        {"quadrant", &MTrigAnglesOptionsTRV::setHardOptions, Record::kQuadrant, Record::kEither,
         -1},
    };
    for (const PropertyCase& c : cases) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.name << " multiple choice " << multipleChoice);
            Set set;
            MTrigAnglesOptionsTRV* dialog = set.dialog();
            ASSERT_NE(dialog, nullptr);
            (dialog->*c.preset)();
            if (c.type >= 0)
                dialog->record.questionType = c.type;
            if (c.units >= 0)
                dialog->record.units = c.units;
            if (c.given >= 0)
                dialog->record.given = c.given;
            dialog->answerFormatIndex = multipleChoice;
            Record options = dialog->record;
            options.normalise();
            const int type = options.questionType;
            const bool figure = type == Record::kMeasure ||
                                (type == Record::kReference && options.given == Record::kFigure);
            const double highest = !options.includeLarge      ? 360
                                   : type == Record::kMeasure ? 1080
                                                              : 720;
            QSet<int> units;
            for (unsigned seed = 1; seed <= unsigned(scaledSeeds(200)); ++seed) {
                runtimeSrand(seed);
                std::unique_ptr<MQuestion> made(set.produceQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                ASSERT_FALSE(q->isIllegal()) << seed;
                const qint32* sig = q->signature();
                EXPECT_EQ(sig[0], 550);
                units.insert(sig[1]);
                const std::string asked = q->question().plainText().constData();
                EXPECT_EQ(lastFigure(q->question()) != nullptr, figure) << asked;

                // The angle: from the figure's measure, the figure's sides
                // and the answer, or from the text.
                const MMathList& answer = q->choice(q->answerIndex());
                std::optional<double> angle;
                if (type == Record::kMeasure) {
                    angle = labelDegrees(answer);
                    const std::optional<double> drawn =
                        sketchedDirection(lastFigure(q->question()));
                    ASSERT_TRUE(angle && drawn) << seed << " " << asked;
                    EXPECT_TRUE(sameDirection(*angle, *drawn)) << *angle;
                    // The green mark leads from the terminal side to an axis;
                    // a side on an axis needs none.
                    const MLabel* mark =
                        findLabel(*lastFigure(q->question()), [](const MMathList& text) {
                            return labelDegrees(text).has_value();
                        });
                    EXPECT_EQ(mark == nullptr, onAnAxis(*angle)) << *angle;
                    if (mark) {
                        const double t = *labelDegrees(mark->text());
                        EXPECT_TRUE(onAnAxis(*angle + t) || onAnAxis(*angle - t)) << *angle;
                    }
                } else {
                    angle = givenDegrees(q->question());
                    ASSERT_TRUE(angle) << seed << " " << asked;
                }
                const double a = *angle;
                EXPECT_EQ(sig[2], int(std::lround(10 * a)));
                // Radian measures are multiples of pi, shown so.
                EXPECT_EQ(sig[1] != 0, q->question().plainText().toQString().contains("PI") ||
                                           answer.plainText().toQString().contains("PI"))
                    << asked;
                if (sig[1]) {
                    EXPECT_TRUE(std::lround(a) % 10 == 0 || std::lround(a) % 15 == 0) << a;
                }
                EXPECT_NE(a, 0);
                EXPECT_LE(std::fabs(a), highest);
                if (figure) {
                    EXPECT_GE(std::fabs(a), 20);
                }
                if (type == Record::kQuadrant || type == Record::kReference) {
                    EXPECT_FALSE(onAnAxis(a)) << a;
                }
                if (type == Record::kReference) {
                    EXPECT_GT(std::fabs(a), 90);
                }

                switch (type) {
                case Record::kQuadrant:
                    EXPECT_EQ(answer.plainText().toQString(), quadrantOf(a)) << a;
                    break;
                case Record::kSketch: {
                    // The choice and the teacher's answer figure both show it;
                    // the student gets bare axes.
                    EXPECT_TRUE(sketchedDirection(lastFigure(answer)) &&
                                sameDirection(*sketchedDirection(lastFigure(answer)), a));
                    EXPECT_TRUE(sketchedDirection(q->answerShape()) &&
                                sameDirection(*sketchedDirection(q->answerShape()), a));
                    ASSERT_NE(q->workShape(), nullptr);
                    EXPECT_NE(q->workShape()->findElement("Graph", false), nullptr);
                    EXPECT_FALSE(sideDirection(*q->workShape(), "Terminal Side Group"));
                    break;
                }
                case Record::kReference: {
                    const std::optional<double> r = labelDegrees(answer);
                    ASSERT_TRUE(r) << asked;
                    EXPECT_NEAR(*r, referenceOf(a), 1e-9) << a;
                    break;
                }
                default:
                    break;
                }

                if (!multipleChoice) {
                    EXPECT_EQ(q->answerFormat(), MQuestion::kFreeResponse);
                    continue;
                }
                const int shown = q->numChoices();
                EXPECT_EQ(shown, 4);
                if (type == Record::kQuadrant) {
                    EXPECT_EQ(q->maxChoices(), 4);
                }
                for (int i = 0; i < shown; ++i) {
                    for (int j = 0; j < i; ++j) {
                        EXPECT_NE(q->choice(i), q->choice(j)) << seed;
                        if (type == Record::kSketch) {
                            const auto di = sketchedDirection(lastFigure(q->choice(i)));
                            const auto dj = sketchedDirection(lastFigure(q->choice(j)));
                            ASSERT_TRUE(di && dj);
                        } else if (type != Record::kQuadrant) {
                            const auto vi = labelDegrees(q->choice(i));
                            const auto vj = labelDegrees(q->choice(j));
                            ASSERT_TRUE(vi && vj) << seed;
                            EXPECT_FALSE(nearlySame(*vi, *vj)) << seed << " " << asked;
                        }
                    }
                }
            }
            EXPECT_EQ(units.size(), options.units == Record::kEither ? 2 : 1);
        }
    }
}

TEST(TrigAngles, ASetNeverHoldsOneSignatureTwice)
{
    Set set;
    set.dialog()->setEasyOptions();
    set.dialog()->record.units = Record::kEither;
    runtimeSrand(42);
    std::set<std::tuple<int, int>> seen;
    int refused = 0;
    for (int attempt = 0; attempt < 600 && set.questionCount() < 40; ++attempt) {
        MQuestion* q = set.produceQuestion();
        ASSERT_NE(q, nullptr);
        const auto key = std::make_tuple(q->signature()[1], q->signature()[2]);
        const bool fresh = seen.insert(key).second;
        const bool added = set.addQuestion(q) != 0;
        EXPECT_EQ(added, fresh);
        if (!added) {
            ++refused;
            delete q;
        }
    }
    EXPECT_EQ(set.questionCount(), 40);
    EXPECT_GT(refused, 0);
}

// With five choices preferred, a quadrant question shows its four quadrants
// and the other kinds five measures.
TEST(TrigAngles, AQuadrantQuestionShowsFourChoices)
{
    MPreferences& preferences = appContext().preferences();
    const int kept = preferences.numChoices;
    preferences.numChoices = 5;
    for (int type : {Record::kQuadrant, Record::kMeasure, Record::kReference}) {
        SCOPED_TRACE(type);
        Set set;
        set.record.questionType = type;
        set.record.normalise();
        set.multipleChoice = 1;
        set.optionsToDialog();
        for (unsigned seed = 1; seed <= 20; ++seed) {
            runtimeSrand(seed);
            std::unique_ptr<MQuestion> made(set.produceQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr);
            const int shown = type == Record::kQuadrant ? 4 : 5;
            ASSERT_EQ(q->numChoices(), shown);
            QSet<QString> texts;
            for (int i = 0; i < shown; ++i)
                texts.insert(q->choice(i).plainText().toQString());
            EXPECT_EQ(texts.size(), shown);
            if (type == Record::kQuadrant) {
                EXPECT_EQ(texts, (QSet<QString>{"I", "II", "III", "IV"}));
            }
        }
    }
    preferences.numChoices = kept;
}

} // namespace angles_test

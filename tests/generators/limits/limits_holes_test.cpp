// "Limits at removable discontinuities": the stored options byte for byte
// (the first version's single graph flag, a newer version refused, the
// fields without a control kept), hostile option values, the questions over
// many seeds with each limit worked out again from both sides of the hole,
// and the Hard preset, whose two signatures end a set of ten through the
// framework's give-up question.

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "document/MExpQuestion.h"
#include "document/MGeneratorThreadController.h"
#include "document/widgets/MGenerateProgress.h"
#include "document/widgets/modal_driver.h"
#include "generators/common/functions/LimitValues.h"
#include "generators/limits/MLimitsAtHolesTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace limits_holes_test {

namespace {

using Record = MLimitsAtHolesTRVOptionsRecord;
using Set = MLimitsAtHolesTRVGenerator;

// Checks MLimitsAtHolesTRVGenerator in four ways: its option bytes against a layout built here in
// versions 1 and 2, loads of hostile option bytes, many seeded questions whose limits are
// confirmed numerically just to the left and right of the hole, and a Hard run through
// MRegenerateThreadController in which only two distinct questions exist. stringBytes writes a
// CString through CArchive, so the range is encoded as the archive encodes it. optionBytes puts it
// after three ints and before the flags, and make takes ownership of each question, returning null
// for any other output type.
QByteArray stringBytes(const char* text)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    ar << CString(text);
    ar.Close();
    return buffer.data();
}

// Version 2 carries eleven flags and version 1 carries ten. In the second expectation below, the
// values 3, 2 and 5 each appear once, which places halfPoints, trigByFunction and trigCombined in
// flag slots 0, 1 and 9.
QByteArray optionBytes(int version, int type, int reserved, const char* range,
                       std::initializer_list<qint32> flags)
{
    return ints({version, type, reserved}) + stringBytes(range) + ints(flags);
}

std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

TEST(LimitsHolesOptions, StoredFormByteForByte)
{
    Set set;
    // A fresh set stores version 2, type 0, reserved 0 and range "5", with exactly one flag set.
    EXPECT_EQ(set.optionBytes(), optionBytes(2, 0, 0, "5", {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    set.multipleChoice = 1;
    set.record.reservedOption = 41;
    set.record.halfPoints = 3;
    set.record.trigByFunction = 2;
    set.record.trigScaled = 1;
    set.record.trigCombined = 5;
    set.record.provideGraph = 1;
    set.record.graphOfFunction = 1;
    const QByteArray bytes = set.optionBytes();
    EXPECT_EQ(bytes, optionBytes(2, 1, 41, "5", {3, 2, 1, 0, 1, 0, 0, 0, 1, 5, 1}));
    // The fields without a control come back as they were stored.
    Set read;
    loadObject(storeObject(set), read);
    EXPECT_EQ(read.optionBytes(), bytes);

    // In version-1 bytes the single graph flag sits in the third slot and loads into
    // graphOfFunction, whether it is 0 or 1, and the fourth slot loads as piecewise.
    for (int graph : {0, 1}) {
        Set first;
        loadObject(withOptionBytes<Set>(optionBytes(1, 0, 0, "5", {0, 0, graph, 1, 1, 0, 0, 0, 0, 0})),
                   first);
        EXPECT_EQ(first.record.graphOfFunction, graph);
        EXPECT_EQ(first.record.piecewise, 1);
    }
    // Version 3 is newer than the one this set writes, so the load must fail.
    Set refused;
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(optionBytes(3, 0, 0, "5", {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0})),
        refused));
}

TEST(LimitsHolesOptions, HostileOptionsGenerateWithinTheBound)
{
    // Every row is loaded as version 2 with type 1. The rows include every flag off, and a row
    // where only families without a box are set.
    const struct
    {
        const char* name;
        const char* range;
        std::initializer_list<qint32> flags;
    } rows[] = {
        {"empty range", "", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"zero range", "0", {1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}},
        {"negative range", "-4", {1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0}},
        {"two", "2", {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}},
        {"huge range", "99999999999", {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0}},
        {"every family off", "5", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"hidden families alone", "5", {0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0}},
    };
    for (const auto& row : rows) {
        Set set;
        loadObject(withOptionBytes<Set>(optionBytes(2, 1, 0, row.range, row.flags)), set);
        // After loading, some family with a box must be on, whatever the flags were, and twenty
        // questions must then generate without a null.
        EXPECT_TRUE(set.record.anyBoxFamily()) << row.name;
        EXPECT_EQ(set.record.range, CString(row.range)) << row.name;
        runtimeSrand(13);
        for (int i = 0; i < 20; ++i)
            ASSERT_NE(make(set), nullptr) << row.name;
    }
}

// Kind 0 is evaluated through pieces() with x as the variable, and other kinds through body(). A
// failed or non-finite value returns false, which makes the caller's assertion fail.
bool valueAt(const Set& set, double t, double& out)
{
    if (set.kind() == 0) {
        MExpression v;
        return set.pieces().valueAt(MExpression(t), MExpression("x"), v) &&
               constantValue(v, out) && std::isfinite(out);
    }
    return set.body().evaluateAt(t, out, 0) && std::isfinite(out);
}

TEST(LimitsHolesQuestions, BothSidesApproachTheLimitOverManySeeds)
{
    struct Preset
    {
        const char* name;
        // The order of families here matches the pointer list built from the record below.
        int families[7];
        int multipleChoice;
        int graph;
    };
    const Preset presets[] = {
        {"easy free", {0, 1, 0, 0, 0, 0, 0}, 0, 1},
        {"easy choice", {0, 1, 0, 0, 0, 0, 0}, 1, 0},
        {"medium free", {0, 0, 1, 1, 0, 0, 0}, 0, 1},
        {"medium choice", {0, 0, 1, 1, 0, 0, 0}, 1, 0},
        {"hard choice", {0, 0, 0, 0, 1, 0, 0}, 1, 1},
        {"every family", {1, 1, 1, 1, 1, 1, 1}, 1, 1},
    };
    const int seeds = propertySeeds(150);
    for (const Preset& p : presets) {
        Set set;
        Record& r = set.record;
        int* flags[7] = {&r.piecewise,     &r.rational,   &r.radicals,    &r.complexFraction,
                         &r.trigonometric, &r.trigScaled, &r.trigCombined};
        for (int i = 0; i < 7; ++i)
            *flags[i] = p.families[i];
        r.provideGraph = p.graph;
        // trigByFunction is set for every preset.
        r.trigByFunction = 1;
        set.multipleChoice = p.multipleChoice;
        std::set<int> kinds;
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            auto q = make(set);
            ASSERT_NE(q, nullptr) << p.name << " seed " << seed;
            kinds.insert(set.kind());
            double a = 0;
            double limit = 0;
            ASSERT_TRUE(constantValue(set.point(), a));
            ASSERT_TRUE(constantValue(set.limitValue(), limit)) << p.name;
            // Cancellation in 1 - cos(p x) spoils the quotients nearer 0.
            const double h = set.kind() >= 4 && set.kind() <= 6 ? 1e-5 : 1e-6;
            // Both one-sided values, at a-h and a+h, must lie within 1e-3 times max(1, |limit|) of
            // the stated limit, so a limit of 4 allows 0.004; the point itself is never evaluated.
            for (double side : {-h, h}) {
                double value = 0;
                ASSERT_TRUE(valueAt(set, a + side, value))
                    << p.name << " kind " << set.kind() << " " << set.body().plainText();
                EXPECT_NEAR(value, limit, 1e-3 * std::max(1.0, std::fabs(limit)))
                    << p.name << " kind " << set.kind() << " " << set.body().plainText()
                    << " at " << a;
            }
            EXPECT_EQ(q->spaceTrailing(), p.multipleChoice ? Set::kMultipleChoiceSpace
                                                           : Set::kFreeResponseSpace);
            if (p.multipleChoice) {
                const MMathList& right = q->choice(q->answerIndex());
                for (int i = 0; i < 5; ++i)
                    if (i != q->answerIndex() && q->choice(i).getCount() > 0)
                        EXPECT_FALSE(equalInValue(q->choice(i), right)) << p.name;
            }
            // Here the graph sentence is part of the prompt itself, so the expected prompt depends
            // on provideGraph.
            EXPECT_EQ(q->prompt(), CString(p.graph ? "Evaluate each limit.  You may use the "
                                                     "provided graph to sketch the function: "
                                                   : "Evaluate each limit: "));
        }
        // When more than one family flag is set, at least two kinds must appear over the seeds;
        // with a single flag, one kind is enough.
        EXPECT_GE(kinds.size(), p.families[0] + p.families[1] + p.families[2] + p.families[3] +
                                    p.families[4] + p.families[5] + p.families[6] > 1
                                ? 2u
                                : 1u)
            << p.name;
    }
}

// The Hard preset asks for the basic trigonometric family alone, signed by
// form: two distinct questions exist, and a set of ten ends through the
// framework's give-up question instead of hanging.
TEST(LimitsHolesQuestions, HardSetOfTenGetsTwoQuestionsAndGivesUp)
{
    // Rational is switched off and the basic trigonometric family switched on, which allows only
    // two distinct questions, while a job of ten is requested.
    Set set;
    set.record.rational = 0;
    set.record.trigonometric = 1;
    runtimeSrand(5);
    MRegenerateThreadController controller(true);
    controller.setTimeBudget(30);
    controller.addJob(&set, 10);
    ModalDriver driver;
    QString message;
    // The driver skips any widget that is not the failure dialog by returning false. For the
    // failure dialog it keeps the label text and clicks OK, and returning true marks the driver
    // done.
    driver.then([&](QWidget* widget) {
        auto* failed = qobject_cast<MRegenerateFailedDlg*>(widget);
        if (!failed)
            return false;
        message = failed->label()->text();
        QTest::mouseClick(failed->okButton(), Qt::LeftButton);
        return true;
    });
    // Generation must end through the failure dialog, with two questions kept and a message giving
    // that count.
    runGeneration(controller, true);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(set.questionCount(), 2);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Only 2 unique question(s) could be generated.")))
        << message.toStdString();
}

} // namespace

} // namespace limits_holes_test

// Eight threads at once parse, simplify, differentiate, solve, perturb,
// measure, paint and copy math objects, some shared between all of them and
// some their own, and write to the log, while another thread keeps changing
// the notation settings and the symbol mode. Every result must be the one a
// single thread computes alone. CI runs this under ThreadSanitizer as well
// (test.sh), where any unordered access to shared state fails it even when
// the results happen to come out right.

#include "Common/MMathObject.h"
#include "Common/MNotationSettings.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "Common/relations/MSolutionSet.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"
#include "util/core/TwipsPainter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace thread_stress_test {

namespace {

constexpr int kWorkers = 8;
constexpr int kRounds = 3;
constexpr int kLogLinesPerWorker = 40;

// Texts for the private work: parsing, simplifying, differentiating and
// random changes.
const char* const kTexts[] = {
    "3x^2 - 5x + 2",      "(x + 1)(x - 2)/(x + 3)", "sqrt(2x + 1) - root(3, x)",
    "sin(x)^2 + cos(2x)", "log(2, x^3) + ln(x)",    "e^(2x) * x^2",
    "2/3 x - 5/6",        "|x - 4| + int(x/2)",     "comb(7, 3) + perm(5, 2) x",
    "tan(3x)/(1 + x^2)",  "x^(-2) + 1/x",           "(2x - 1)^3",
};

// Equations each worker solves on its own copies.
const char* const kEquations[] = {
    "x^2 - 5x + 6 = 0", "2x + 3 = 7 - x", "sqrt(x + 3) = x - 3", "2^x = 32", "x/(x - 1) = 3",
};

// Objects all workers measure, paint and copy at once.
const char* const kSharedExpressions[] = {
    "x",
    "2x^2 - 3x + 1",
    "(x + 1)/(x - 2)",
    "sqrt(x^2 + 1)",
    "sin(2x)^2",
    "log(2, x + 3)",
    "|x - 4| + int(x)",
    "e^(-x^2)",
    "comb(n, r) - perm(n, 2)",
    "x_1 + y_\"max\"",
};

// The notation is one of these combinations at any moment; a pinned layout
// reads exactly one of them.
constexpr int kCombinations = 16;

void setCombination(int c)
{
    MNotationSettings::setGreatIntStyle((c & 1) != 0 ? 1 : 3);
    MNotationSettings::setCombinatoricsStyle((c & 2) != 0 ? 1 : 0);
    MNotationSettings::setVectorStyle((c & 4) != 0 ? 1 : 0);
    setUnicodeSymbolMode((c & 8) != 0);
}

// The combination the calling thread has pinned.
int pinnedCombination()
{
    const MNotationKey key = MNotationKey::current();
    return (key.greatIntStyle == 1 ? 1 : 0) | (key.combinatoricsFunctionForm ? 2 : 0) |
           (key.vectorArrowStyle ? 4 : 0) | (key.unicodeSymbols ? 8 : 0);
}

QFont fontOf(int worker)
{
    return worker % 2 == 0 ? defaultMathFont() : scaledFont(defaultMathFont(), 3, 2);
}

MExtent measureIn(const MExpression& e, const QFont& font)
{
    CPoint origin(0, 0);
    return e.draw(nullptr, origin, font, false, false, false, true, false);
}

MExtent measure(const MPrintable& p)
{
    CPoint origin(0, 0);
    return p.draw(nullptr, origin, true);
}

CString derivativeText(const char* text)
{
    MExpression e(text);
    e.differentiate('x', 0);
    e.simplifyWith(604);
    return e.editableText(false);
}

CString simplifiedText(const char* text)
{
    MExpression e(text);
    e.simplifyWith(604);
    return e.editableText(false);
}

CString perturbedText(const char* text, unsigned seed)
{
    runtimeSrand(seed);
    MExpression e(text);
    e.perturbNumbers(3, 100, false, true);
    return e.editableText(false);
}

CString solutionText(const char* text)
{
    const MEquation equation(text);
    MSolutionSet solutions;
    equation.solve(solutions, nullptr, true);
    return solutions.plainText();
}

MMathList markupList()
{
    MMathList list;
    list.setMarkup(CString("Solve [x^2 - 4 = 0] for [x], then find [|x| + int(x/2)] "
                           "and [comb(5, 2)] when [x > 1]."),
                   0, nullptr);
    return list;
}

// What one thread computes alone, for every text, seed, shared object, font
// and notation.
struct Expected
{
    std::vector<CString> parsed, simplified, derivatives, solutions;
    std::vector<std::array<CString, kWorkers>> perturbed;
    // [object][font][combination]
    std::vector<std::array<std::array<MExtent, kCombinations>, 2>> expressions;
    std::array<std::array<MExtent, kCombinations>, 2> solutionSet;
    std::array<MExtent, kCombinations> equation, inequality, list;
};

struct Shared
{
    std::vector<MExpression> expressions;
    MSolutionSet solutionSet;
    MEquation equation{"x^2 + int(x) = comb(6, 2)/x"};
    MInequality inequality{"2x - 3 <= |x| + 1"};
    MMathList list = markupList();

    Shared()
    {
        for (const char* text : kSharedExpressions)
            expressions.emplace_back(text);
        solutionSet.setShowMultiplicity(true);
        solutionSet.include(MExpression("1/2"), 2);
        solutionSet.include(MExpression("-sqrt(3)"), 1);
    }
};

Expected computeExpected()
{
    Expected out;
    for (const char* text : kTexts) {
        out.parsed.push_back(MExpression(text).editableText(false));
        out.simplified.push_back(simplifiedText(text));
        out.derivatives.push_back(derivativeText(text));
        std::array<CString, kWorkers> perturbed;
        for (int w = 0; w < kWorkers; ++w)
            perturbed[size_t(w)] = perturbedText(text, 1000u + unsigned(w));
        out.perturbed.push_back(perturbed);
    }
    for (const char* text : kEquations)
        out.solutions.push_back(solutionText(text));

    const Shared fresh;
    out.expressions.resize(fresh.expressions.size());
    for (int c = 0; c < kCombinations; ++c) {
        setCombination(c);
        for (int f = 0; f < 2; ++f) {
            for (size_t i = 0; i < fresh.expressions.size(); ++i)
                out.expressions[i][size_t(f)][size_t(c)] =
                    measureIn(MExpression(fresh.expressions[i]), fontOf(f));
            CPoint origin(0, 0);
            out.solutionSet[size_t(f)][size_t(c)] =
                MSolutionSet(fresh.solutionSet).drawWithFont(nullptr, origin, fontOf(f), true);
        }
        out.equation[size_t(c)] = measure(MEquation(fresh.equation));
        out.inequality[size_t(c)] = measure(MInequality(fresh.inequality));
        out.list[size_t(c)] = measure(markupList());
    }
    setCombination(0);
    return out;
}

// Faults one worker found, by kind.
struct Faults
{
    int parse = 0, simplify = 0, derivative = 0, solve = 0, perturb = 0, shuffle = 0;
    int measureShared = 0, paintShared = 0, copies = 0, lookups = 0;
};

void work(int worker, const Shared& shared, const Expected& expected, Faults& faults)
{
    const QFont font = fontOf(worker);
    const size_t f = size_t(worker % 2);
    QImage image(600, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter painter(&image);
    setupTwipsPainter(&painter, 0, 1.0);
    int logged = 0;

    for (int round = 0; round < kRounds; ++round) {
        for (size_t i = 0; i < std::size(kTexts); ++i) {
            // Each worker starts somewhere else in the list.
            const size_t t = (i + size_t(worker) * 5) % std::size(kTexts);
            const char* text = kTexts[t];
            if (MExpression(text).editableText(false) != expected.parsed[t])
                ++faults.parse;
            if (simplifiedText(text) != expected.simplified[t])
                ++faults.simplify;
            if (derivativeText(text) != expected.derivatives[t])
                ++faults.derivative;
            if (perturbedText(text, 1000u + unsigned(worker)) !=
                expected.perturbed[t][size_t(worker)])
                ++faults.perturb;
            MExpression shuffled(text);
            shuffled.shuffleTerms();
            double a = 0, b = 0;
            if (MExpression(text).evaluateAt(2.5, a, 'x') &&
                (!shuffled.evaluateAt(2.5, b, 'x') || std::abs(a - b) > 1e-9 * (1 + std::abs(a))))
                ++faults.shuffle;
        }
        for (size_t e = 0; e < std::size(kEquations); ++e) {
            const size_t t = (e + size_t(worker)) % std::size(kEquations);
            if (solutionText(kEquations[t]) != expected.solutions[t])
                ++faults.solve;
        }

        for (int pass = 0; pass < 4; ++pass) {
            for (size_t i = 0; i < shared.expressions.size(); ++i) {
                const MNotationScope pinned;
                const size_t c = size_t(pinnedCombination());
                const MExtent want = expected.expressions[i][f][c];
                const MExpression& e = shared.expressions[i];
                if (measureIn(e, font) != want)
                    ++faults.measureShared;
                CPoint origin(200, -2000);
                if (e.draw(&painter, origin, font, false, false, false, false, false) != want ||
                    origin.x != 200 + want.width())
                    ++faults.paintShared;
                if (measureIn(MExpression(e), font) != want)
                    ++faults.copies;
            }
            {
                const MNotationScope pinned;
                const size_t c = size_t(pinnedCombination());
                CPoint origin(100, -1000);
                if (shared.solutionSet.drawWithFont(&painter, origin, font, pass % 2 == 0) !=
                    expected.solutionSet[f][c])
                    ++faults.measureShared;
                if (measure(shared.equation) != expected.equation[c] ||
                    measure(shared.inequality) != expected.inequality[c] ||
                    measure(shared.list) != expected.list[c])
                    ++faults.measureShared;
                if (measure(MMathList(shared.list)) != expected.list[c])
                    ++faults.copies;
            }
            // Const lookups move the set's cursor on every thread.
            if (!shared.solutionSet.contains(MExpression("1/2")) ||
                shared.solutionSet.contains(MExpression(7)))
                ++faults.lookups;
        }
        while (logged < kLogLinesPerWorker * (round + 1) / kRounds) {
            applicationLog().add(1, "worker %d line %d", worker, logged);
            ++logged;
        }
    }
}

TEST(ThreadStress, EightThreadsShareObjectsWhileTheNotationChanges)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const CString logPath(dir.filePath("stress.log").toUtf8().constData());
    const CString oldPath = applicationLog().path();
    applicationLog().setPath(logPath);

    const Expected expected = computeExpected();
    {
        // As the program does at start-up: the toolkit sets up drawing text
        // on images on first use, without a lock, so the first text is drawn
        // here before the workers start.
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.drawText(0, 8, QStringLiteral("x"));
    }
    const Shared shared;
    {
        // Qt makes the gamma table of text on 32-bit images lazily, without
        // a lock, the first time text is painted on one: paint once here so
        // the workers don't race to make it.
        QImage image(600, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        QPainter painter(&image);
        setupTwipsPainter(&painter, 0, 1.0);
        for (int f = 0; f < 2; ++f) {
            for (const MExpression& e : shared.expressions) {
                CPoint origin(200, -2000);
                e.draw(&painter, origin, fontOf(f), false, false, false, false, false);
            }
        }
    }
    std::vector<Faults> faults(kWorkers);
    std::atomic<bool> done{false};
    std::atomic<int> changes{0};

    std::thread changer([&] {
        int c = 0;
        while (!done.load()) {
            c = (c * 5 + 3) % kCombinations;
            setCombination(c);
            ++changes;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back(work, w, std::cref(shared), std::cref(expected),
                             std::ref(faults[size_t(w)]));
    for (std::thread& t : workers)
        t.join();
    done = true;
    changer.join();
    setCombination(0);
    applicationLog().setPath(oldPath);

    EXPECT_GT(changes.load(), 1);
    for (int w = 0; w < kWorkers; ++w) {
        SCOPED_TRACE("worker " + std::to_string(w));
        const Faults& x = faults[size_t(w)];
        EXPECT_EQ(x.parse, 0);
        EXPECT_EQ(x.simplify, 0);
        EXPECT_EQ(x.derivative, 0);
        EXPECT_EQ(x.solve, 0);
        EXPECT_EQ(x.perturb, 0);
        EXPECT_EQ(x.shuffle, 0);
        EXPECT_EQ(x.measureShared, 0);
        EXPECT_EQ(x.paintShared, 0);
        EXPECT_EQ(x.copies, 0);
        EXPECT_EQ(x.lookups, 0);
    }

    // Every worker's lines arrived whole.
    QFile log(QString::fromUtf8(logPath.constData()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
    int lines = 0;
    while (!log.atEnd()) {
        const QByteArray line = log.readLine();
        EXPECT_TRUE(line.contains("worker ") && line.endsWith("\n")) << line.constData();
        ++lines;
    }
    EXPECT_EQ(lines, kWorkers * kLogLinesPerWorker);
}

} // namespace

} // namespace thread_stress_test

// How long do hostile typed inputs keep the math core busy, and how much
// memory do they take? Every shape that once ran for seconds or never ended
// (nested calls, long products and sums of quotients, power towers, nested
// roots, squares, exponentials, sines and logarithms, chains of quotients,
// powers of sums, many '=' and long markup) is scaled to the 16 KB that typed
// text may have, and each is taken through parse, texts, simplify (modes 600
// and 604), differentiate (alone and simplified), solve and draw. Nested
// shapes that the parser refuses past its nesting limit are also run as a sum
// of distinct copies at the size the issue reported, filled up to 16 KB.
//
// Every shape and operation runs in a child process of its own, so that the
// peak resident memory reported is that operation's (a fresh process costs
// the toolkit's baseline, reported as "baseline"); a child that runs past
// the time limit is killed and reported as such.
//
//   bench_hostile                 every shape at 16 KB, every operation
//   bench_hostile --small         the sizes of the original reports
//   bench_hostile --only NAME     shapes whose name contains NAME
//   bench_hostile --limit S       seconds before a child is killed (20)
//   bench_hostile --text TEXT     any expression text, every operation
//   bench_hostile --markup TEXT   any markup text, every operation
//   bench_hostile --op OPERATION  only this operation ("simplify 601" and
//                                 the other modes are accepted too)
//   bench_hostile --corpus        the work budget's headroom: the most steps
//                                 any expression of the course corpora takes
//
// The program exits non-zero when an operation took 1 s or more, or 256 MB
// or more.

#include "Common/MMathObject.h"
#include "Common/composite/MMatrix.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "util/core/MathFonts.h"
#include "util/core/TwipsPainter.h"

#include "bench/bench_support.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr size_t kTypedLimit = 16384;

std::string repeat(const std::string& s, int n)
{
    std::string out;
    out.reserve(s.size() * size_t(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

std::string nest(const char* open, const std::string& inner, int n)
{
    return repeat(open, n) + inner + repeat(")", n);
}

// The shapes, each a text of size parameter n; k varies the innermost leaf so
// that copies in a sum are distinct.
struct Shape
{
    const char* name;
    bool markup;
    // The size of the original report.
    int small;
    // Copies of the small shape fill 16 KB as a sum (nested shapes, which the
    // parser refuses when nested to 16 KB).
    bool repeatSmall;
    std::function<std::string(int n, int k)> text;
};

std::string leaf(int k)
{
    return k == 0 ? std::string("x") : "(x+" + std::to_string(k) + ")";
}

const std::vector<Shape>& shapes()
{
    static const std::vector<Shape> all = {
        {"nested integral(", false, 11, true,
         [](int n, int k) { return nest("integral(", leaf(k), n); }},
        {"nested vector(", false, 20, true,
         [](int n, int k) { return nest("vector(", leaf(k), n); }},
        {"product (x+1)...(x+n)", false, 22, false,
         [](int n, int) {
             std::string s;
             for (int i = 1; i <= n; ++i) {
                 s += "(x+" + std::to_string(i) + ")";
             }
             return s;
         }},
        {"sum 1/(x+1)+...+1/(x+n)", false, 20, false,
         [](int n, int) {
             std::string s;
             for (int i = 1; i <= n; ++i) {
                 s += (i > 1 ? "+1/(x+" : "1/(x+") + std::to_string(i) + ")";
             }
             return s;
         }},
        {"power tower x^x^...^x", false, 5, true,
         [](int n, int k) {
             return k == 0 ? repeat("x^", n - 1) + "x" : repeat("x^", n - 1) + leaf(k);
         }},
        {"nested sqrt(x+...)", false, 20, true,
         [](int n, int k) { return nest("sqrt(x+", leaf(k), n); }},
        {"nested squares ((x+1)^2+1)^2", false, 9, true,
         [](int n, int k) {
             std::string s = leaf(k);
             for (int i = 0; i < n; ++i) {
                 s = "(" + s + "+1)^2";
             }
             return s;
         }},
        {"sum x^1+x^2+...+x^n", false, 1000, false,
         [](int n, int) {
             std::string s = "x";
             for (int i = 2; i <= n; ++i) {
                 s += "+x^" + std::to_string(i);
             }
             return s;
         }},
        {"sum x+x+...+x", false, 1000, false, [](int n, int) { return repeat("x+", n - 1) + "x"; }},
        {"power of sum (x+y+1)^n", false, 20, false,
         [](int n, int) { return "(x+y+1)^" + std::to_string(n); }},
        {"power of sum (x+1)^n", false, 13, false,
         [](int n, int) { return "(x+1)^" + std::to_string(n); }},
        {"power of a long sum (a+b+...)^20", false, 8, false,
         [](int n, int) {
             std::string s = "(";
             for (int i = 0; i < n; ++i) {
                 s += (i ? "+" : "") + std::string("x") + "_" + std::to_string(i);
             }
             return s + ")^20";
         }},
        {"quotient chain x/x/.../x", false, 100, true,
         [](int n, int k) { return repeat(leaf(k) + "/", n - 1) + leaf(k); }},
        {"nested e^(", false, 100, true, [](int n, int k) { return nest("e^(", leaf(k), n); }},
        {"nested sin(", false, 120, true, [](int n, int k) { return nest("sin(", leaf(k), n); }},
        {"nested ln(", false, 60, true, [](int n, int k) { return nest("ln(", leaf(k), n); }},
        {"typed math x=x=...=x", true, 100, false,
         [](int n, int) { return "[" + repeat("x=", n - 1) + "x]"; }},
        {"markup plain text words", true, 2000, false,
         [](int n, int) { return repeat("word ", n); }},
    };
    return all;
}

// The largest text of the shape not over the typed limit (n grows until the
// text would pass it, or up to nMax).
std::string scaled(const Shape& shape, int nMax = 1 << 20)
{
    std::string best = shape.text(1, 0);
    int lo = 1;
    int hi = 2;
    while (hi <= nMax && shape.text(hi, 0).size() <= kTypedLimit) {
        lo = hi;
        hi *= 2;
    }
    while (lo + 1 < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (shape.text(mid, 0).size() <= kTypedLimit) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return shape.text(lo, 0);
}

// Distinct copies of the small shape joined by '+', up to the typed limit.
std::string repeated(const Shape& shape)
{
    std::string s = shape.text(shape.small, 0);
    for (int k = 1;; ++k) {
        const std::string more = "+" + shape.text(shape.small, k);
        if (s.size() + more.size() > kTypedLimit) {
            return s;
        }
        s += more;
    }
}

const char* const kExpressionOps[] = {"parse",        "texts",      "simplify 600",
                                      "simplify 604", "derivative", "derivative 600",
                                      "solve",        "draw"};
const char* const kMarkupOps[] = {"parse", "wrap", "draw"};

struct Canvas
{
    Canvas() : image(1200, 400, QImage::Format_ARGB32_Premultiplied), painter(&image)
    {
        image.fill(0);
        setupTwipsPainter(&painter, 0, 1.0);
    }
    QImage image;
    QPainter painter;
};

// Measures the printable, then paints it, as page layout does.
MExtent measureAndPaint(const MPrintable& printable)
{
    Canvas canvas;
    CPoint origin(0, 0);
    const MExtent extent = printable.draw(&canvas.painter, origin, true);
    CPoint paintAt(0, -1000);
    printable.draw(&canvas.painter, paintAt, false);
    return extent;
}

int nodeCount(const MExpression& e)
{
    int count = 1;
    for (int i = 0; i < e.childCount(); ++i) {
        count += nodeCount(*e.child(i));
    }
    return count;
}

// Runs one operation on the text; returns a short outcome.
std::string runExpressionOp(const std::string& op, const std::string& text, double& ms)
{
    MExpression e(text.c_str());
    std::string outcome = e.isWellFormed() ? "legal" : "refused";
    const auto start = std::chrono::steady_clock::now();
    if (op == "parse") {
        MExpression again(text.c_str());
        outcome = again.isWellFormed() ? "legal" : "refused";
    } else if (op == "texts") {
        size_t total = size_t(e.plainText().GetLength());
        total += size_t(e.markupText(0).GetLength());
        total += size_t(e.markupText(1).GetLength());
        MExpression copy(e);
        total += size_t(copy.editableText(false).GetLength());
        outcome = std::to_string(total) + " chars";
    } else if (op.compare(0, 9, "simplify ") == 0) {
        const MExpression before(e);
        const int status = e.simplify(std::atoi(op.c_str() + 9));
        outcome = status != 0         ? "unsimplified (budget)"
                  : !e.isWellFormed() ? "illegal"
                  : e.isIdentical(before)
                      ? "unchanged"
                      : "simplified, " + std::to_string(nodeCount(e)) + " nodes";
    } else if (op == "derivative" || op == "derivative 600") {
        if (e.differentiate('x', 0)) {
            if (op == "derivative 600") {
                const int status = e.simplify(600);
                outcome = status != 0 ? "derivative unsimplified (budget)"
                                      : "derivative, " + std::to_string(nodeCount(e)) + " nodes";
            } else {
                outcome = "derivative, " + std::to_string(nodeCount(e)) + " nodes";
            }
        } else {
            outcome = "refused";
        }
    } else if (op == "solve") {
        const MEquation equation(e, MExpression(0));
        MSolutionSet out;
        outcome = equation.solve(out, nullptr, true) ? std::to_string(out.getCount()) + " solutions"
                                                     : "refused";
    } else if (op == "draw") {
        outcome = "width " + std::to_string(measureAndPaint(e).width());
    }
    ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // MT_HOSTILE_SHOW=1 adds the resulting expression to the outcome.
    if (std::getenv("MT_HOSTILE_SHOW") && op != "texts" && op != "solve") {
        outcome += ": " + std::string(e.plainText().constData());
    }
    return outcome;
}

std::string runMarkupOp(const std::string& op, const std::string& text, double& ms)
{
    const auto start = std::chrono::steady_clock::now();
    std::string outcome;
    MMathList list;
    if (op == "parse") {
        list.parseMarkup(text.c_str());
        outcome = std::to_string(list.getCount()) + " items";
    } else if (op == "wrap") {
        list.setMarkup(text.c_str(), 8000, nullptr);
        outcome = std::to_string(list.lineCount()) + " lines";
    } else if (op == "draw") {
        list.setMarkup(text.c_str(), 8000, nullptr);
        outcome = "height " + std::to_string(measureAndPaint(list).height());
    }
    ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}

// The texts each shape is run with.
std::vector<std::pair<std::string, std::string>> variants(const Shape& shape, bool small)
{
    std::vector<std::pair<std::string, std::string>> out;
    if (small) {
        out.emplace_back(shape.name, shape.text(shape.small, 0));
        return out;
    }
    out.emplace_back(shape.name, scaled(shape));
    if (shape.repeatSmall) {
        out.emplace_back(std::string(shape.name) + " (sum of copies of size " +
                             std::to_string(shape.small) + ")",
                         repeated(shape));
    }
    return out;
}

int childMain(int shapeIndex, int variant, bool small, const std::string& op)
{
    int argc = 1;
    char name[] = "bench_hostile";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    // A negative index is a text of the user's, handed over in the
    // environment.
    const bool custom = shapeIndex < 0;
    const char* given = std::getenv("MT_HOSTILE_TEXT");
    const std::string text =
        custom ? std::string(given ? given : "")
               : variants(shapes()[size_t(shapeIndex)], small)[size_t(variant)].second;
    const bool markup = custom ? shapeIndex == -2 : shapes()[size_t(shapeIndex)].markup;
    double ms = 0.0;
    std::string outcome;
    // MT_HOSTILE_STEPS=1 adds the steps of work counted (by a budget around
    // the operation's own, which keeps its limit).
    std::unique_ptr<MWorkBudget> counting;
    if (std::getenv("MT_HOSTILE_STEPS")) {
        counting.reset(new MWorkBudget(qint64(1) << 60));
    }
    if (op == "baseline") {
        outcome = "idle";
    } else if (markup) {
        outcome = runMarkupOp(op, text, ms);
    } else {
        outcome = runExpressionOp(op, text, ms);
    }
    if (counting) {
        // A request refused outright (nested too deeply) counts as spending
        // everything.
        const qint64 spent = counting->spent();
        outcome += spent > (qint64(1) << 50) ? std::string(" [refused outright]")
                                             : " [" + std::to_string(spent) + " steps]";
    }
    std::printf("%.3f\t%s\n", ms, outcome.c_str());
    std::fflush(stdout);
    releaseMathFonts();
    return 0;
}

struct ChildResult
{
    bool finished = false;
    double ms = 0.0;
    double peakMb = 0.0;
    std::string outcome;
};

ChildResult runChild(const char* self, int shapeIndex, int variant, bool small, const char* op,
                     double limitSeconds)
{
    ChildResult result;
    int fds[2];
    if (pipe(fds) != 0) {
        result.outcome = "pipe failed";
        return result;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], 1);
        // The toolkit's warnings about the session would interleave with the
        // table.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 2);
        }
        const std::string s = std::to_string(shapeIndex);
        const std::string v = std::to_string(variant);
        execl(self, self, "--child", s.c_str(), v.c_str(), small ? "1" : "0", op,
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    struct rusage usage = {};
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) {
            break;
        }
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (elapsed > limitSeconds) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            result.outcome = "killed after " + std::to_string(int(limitSeconds)) + " s";
            result.ms = elapsed * 1000.0;
            result.peakMb = double(usage.ru_maxrss) / 1024.0;
            close(fds[0]);
            return result;
        }
        usleep(2000);
    }
    std::string output;
    char buffer[512];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, size_t(n));
    }
    close(fds[0]);
    result.peakMb = double(usage.ru_maxrss) / 1024.0;
    const size_t tab = output.find('\t');
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && tab != std::string::npos) {
        result.finished = true;
        result.ms = std::atof(output.substr(0, tab).c_str());
        result.outcome = output.substr(tab + 1);
        while (!result.outcome.empty() && result.outcome.back() == '\n') {
            result.outcome.pop_back();
        }
    } else {
        result.outcome = WIFSIGNALED(status)
                             ? "crashed (signal " + std::to_string(WTERMSIG(status)) + ")"
                             : "failed";
    }
    return result;
}

std::vector<std::string> corpusLines(const char* name)
{
    std::vector<std::string> lines;
    QFile file(QString::fromStdString(benchCorpusPath("MT_NO_SUCH_VARIABLE", name)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return lines;
    }
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        // "family | expression" in the simplification corpus, display codes
        // in braces in the drawing corpus.
        const int bar = line.indexOf(QLatin1Char('|'));
        if (bar >= 0) {
            line = line.mid(bar + 1).trimmed();
        }
        if (line.startsWith(QLatin1Char('{'))) {
            line = line.mid(line.indexOf(QLatin1Char('}')) + 1).trimmed();
        }
        lines.push_back(line.toStdString());
    }
    return lines;
}

// The steps one request takes, counted by a budget far larger than the
// default around it.
template <class F> qint64 stepsOf(F&& work)
{
    const MWorkBudget measuring(qint64(1) << 60);
    work();
    return measuring.spent();
}

int corpusMain()
{
    int argc = 1;
    char name[] = "bench_hostile";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    std::vector<std::string> texts;
    for (const char* corpus : {"simplify_corpus.txt", "derivative_corpus.txt", "expressions.txt",
                               "drawing_corpus.txt"}) {
        const std::vector<std::string> lines = corpusLines(corpus);
        texts.insert(texts.end(), lines.begin(), lines.end());
    }
    struct Worst
    {
        qint64 steps = 0;
        std::string text;
    };
    const char* const ops[] = {"simplify 600", "simplify 601", "simplify 604", "derivative 600",
                               "solve"};
    Worst worst[5];
    for (const std::string& text : texts) {
        const MExpression parsed(text.c_str());
        if (!parsed.isWellFormed()) {
            continue;
        }
        for (int op = 0; op < 5; ++op) {
            MExpression e(parsed);
            const qint64 steps = stepsOf([&] {
                switch (op) {
                case 0:
                    e.simplify(600);
                    break;
                case 1:
                    e.simplify(601);
                    break;
                case 2:
                    e.simplify(604);
                    break;
                case 3:
                    if (e.differentiate(0, 0)) {
                        e.simplify(600);
                    }
                    break;
                default: {
                    MSolutionSet out;
                    MEquation(e, MExpression(0)).solve(out, nullptr, true);
                    break;
                }
                }
            });
            if (steps > worst[op].steps) {
                worst[op] = {steps, text};
            }
        }
    }
    // Determinants by cofactors grow as n!: a 6 x 6 of integers and a 5 x 5
    // of linear entries, simplified as the determinant questions do.
    Worst determinant;
    for (int symbolic = 0; symbolic < 2; ++symbolic) {
        const int n = symbolic ? 5 : 6;
        MMatrix m(n, n);
        std::string label = symbolic ? "5 x 5 determinant of x + i - j" : "6 x 6 determinant";
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) {
                const std::string entry = symbolic ? "x+" + std::to_string(i * 3 - j)
                                                   : std::to_string((i * 7 + j * 3) % 11 - 5);
                *m.at(i, j) = MExpression(entry.c_str());
            }
        }
        const qint64 steps = stepsOf([&] {
            MExpression d;
            m.determinant(d, 1);
            d.simplify(600);
        });
        if (steps > determinant.steps) {
            determinant = {steps, label};
        }
    }
    std::printf("%zu corpus expressions; the default budget is %lld steps\n", texts.size(),
                static_cast<long long>(MWorkBudget::kDefaultSteps));
    std::printf("%-15s most steps %9lld (%5.2f%% of the budget): %s\n", "determinant",
                static_cast<long long>(determinant.steps),
                100.0 * double(determinant.steps) / double(MWorkBudget::kDefaultSteps),
                determinant.text.c_str());
    for (int op = 0; op < 5; ++op) {
        std::printf("%-15s most steps %9lld (%5.2f%% of the budget): %s\n", ops[op],
                    static_cast<long long>(worst[op].steps),
                    100.0 * double(worst[op].steps) / double(MWorkBudget::kDefaultSteps),
                    worst[op].text.c_str());
    }
    releaseMathFonts();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc == 6 && std::strcmp(argv[1], "--child") == 0) {
        return childMain(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]) != 0, argv[5]);
    }
    if (argc == 2 && std::strcmp(argv[1], "--corpus") == 0) {
        return corpusMain();
    }
    bool small = false;
    double limit = 20.0;
    std::string only;
    std::string customText;
    int customKind = 0;
    const char* onlyOp = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--small") == 0) {
            small = true;
        } else if (std::strcmp(argv[i], "--limit") == 0 && i + 1 < argc) {
            limit = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            only = argv[++i];
        } else if ((std::strcmp(argv[i], "--text") == 0 || std::strcmp(argv[i], "--markup") == 0) &&
                   i + 1 < argc) {
            customKind = std::strcmp(argv[i], "--text") == 0 ? -1 : -2;
            customText = argv[++i];
        } else if (std::strcmp(argv[i], "--op") == 0 && i + 1 < argc) {
            onlyOp = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: %s [--small] [--only NAME] [--limit SECONDS] "
                         "[--text EXPRESSION | --markup MARKUP]\n",
                         argv[0]);
            return 2;
        }
    }
    const char* self = "/proc/self/exe";
    char path[4096];
    const ssize_t length = readlink(self, path, sizeof path - 1);
    if (length > 0) {
        path[length] = '\0';
        self = path;
    }

    const ChildResult baseline = runChild(self, 0, 0, small, "baseline", limit);
    std::printf("baseline (a process that only starts the toolkit): %.1f MB\n\n", baseline.peakMb);
    std::printf("%-58s %7s  %-15s %10s %9s  %s\n", "shape", "bytes", "operation", "ms", "peak MB",
                "outcome");
    bool over = false;
    auto opsFor = [onlyOp](bool markup) {
        if (onlyOp) {
            return std::vector<const char*>{onlyOp};
        }
        return markup
                   ? std::vector<const char*>(std::begin(kMarkupOps), std::end(kMarkupOps))
                   : std::vector<const char*>(std::begin(kExpressionOps), std::end(kExpressionOps));
    };
    if (customKind != 0) {
        setenv("MT_HOSTILE_TEXT", customText.c_str(), 1);
        for (const char* op : opsFor(customKind == -2)) {
            const ChildResult r = runChild(self, customKind, 0, small, op, limit);
            over = over || !r.finished || r.ms >= 1000.0 || r.peakMb >= 256.0;
            std::printf("%-58s %7zu  %-15s %10.1f %9.1f  %s\n", "(given text)", customText.size(),
                        op, r.ms, r.peakMb, r.outcome.c_str());
            std::fflush(stdout);
        }
        return over ? 1 : 0;
    }
    for (size_t s = 0; s < shapes().size(); ++s) {
        const Shape& shape = shapes()[s];
        if (!only.empty() && std::string(shape.name).find(only) == std::string::npos) {
            continue;
        }
        const auto texts = variants(shape, small);
        for (size_t v = 0; v < texts.size(); ++v) {
            const std::vector<const char*> ops = opsFor(shape.markup);
            for (const char* op : ops) {
                const ChildResult r = runChild(self, int(s), int(v), small, op, limit);
                const bool slow = !r.finished || r.ms >= 1000.0 || r.peakMb >= 256.0;
                over = over || slow;
                std::printf("%-58s %7zu  %-15s %10.1f %9.1f  %s%s\n", texts[v].first.c_str(),
                            texts[v].second.size(), op, r.ms, r.peakMb, r.outcome.c_str(),
                            slow ? "  <-- over 1 s or 256 MB" : "");
                std::fflush(stdout);
            }
        }
    }
    return over ? 1 : 0;
}

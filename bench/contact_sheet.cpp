// Renders the drawing corpus (tests/data/drawing_corpus.txt) to one PNG so
// that a person can look over the typesetting of every node type.
//
//   contact_sheet [corpus file] [output.png] [--boxes] [--dpi N]
//
// Each cell shows the source text in small grey letters and the expression
// drawn under it. Expressions that hold a greatest integer or a permutation
// or combination are drawn once for each notation. With --boxes every node's
// extent is outlined (ascent box and descent box), which makes layout faults
// easy to see.

#include "Common/MNotationSettings.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/MExpressionLayoutTrace.h"
#include "util/core/DebugDrawing.h"
#include "util/core/MathFonts.h"
#include "util/core/TextRun.h"
#include "util/core/TwipsPainter.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <vector>

#ifndef MT_CORPUS_PATH
// The corpus path can be set when building by defining MT_CORPUS_PATH, and when running by the
// first positional argument.
#define MT_CORPUS_PATH "tests/data/drawing_corpus.txt"
#endif

namespace {

// One drawn entry: a corpus line paired with one combination of notation styles. The extent, width
// and height stay empty until the measuring pass in main fills them, and layout and drawing depend
// on them.
struct Cell
{
    QString label;
    MExpression expression;
    int greatIntStyle = MNotationSettings::kDefaultGreatIntStyle;
    int combinatoricsStyle = MNotationSettings::kDefaultCombinatoricsStyle;
    // Measured with this cell's notation in force; its ascent later places the expression's
    // baseline under the label.
    MExtent extent;
    int width = 0;  // the cell's room, label or expression, whichever is wider
    int height = 0; // label line plus expression
};

// Applies a cell's notation settings for as long as it lives.
struct Notation
{
    // The constructor overwrites the global notation settings. The destructor restores the
    // defaults, not whatever was set before, so each cell must hold its own Notation while it is
    // measured and while it is drawn.
    explicit Notation(const Cell& cell)
    {
        MNotationSettings::setGreatIntStyle(cell.greatIntStyle);
        MNotationSettings::setCombinatoricsStyle(cell.combinatoricsStyle);
    }
    ~Notation() { MNotationSettings::resetToDefaults(); }
};

// Skips blank lines and lines starting with '#'. An unreadable file gives an empty vector, which
// main treats as failure. The label keeps the whole line, display codes included.
std::vector<Cell> readCorpus(const QString& path)
{
    std::vector<Cell> cells;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return cells;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString label = line;
        QList<int> codes;
        // A leading brace list holds display codes. For example, "{2, 5} x+1" applies codes 2 and
        // 5 throughout the expression parsed from "x+1".
        if (line.startsWith(QLatin1Char('{'))) {
            const int close = line.indexOf(QLatin1Char('}'));
            for (const QString& code : line.mid(1, close - 1).split(QLatin1Char(',')))
                codes.append(code.trimmed().toInt());
            line = line.mid(close + 1).trimmed();
        }
        Cell cell;
        cell.label = label;
        cell.expression = MExpression(line.toUtf8().constData());
        for (int code : codes)
            cell.expression.setDisplayCodeEverywhere(code);

        const bool floor = cell.expression.containsType(MExpression::GreatestInteger);
        const bool combinatorics = cell.expression.containsType(MExpression::Permutations) ||
                                   cell.expression.containsType(MExpression::Combinations);
        // Only the styles that matter are varied. A plain expression keeps just the pair (3, 0)
        // and gives one cell. One with a greatest integer gives three cells (styles 3, 2, 1). One
        // that also has a permutation or combination gives six.
        for (int greatInt : {3, 2, 1}) {
            for (int comb : {0, 1}) {
                if ((greatInt != 3 && !floor) || (comb != 0 && !combinatorics))
                    continue;
                Cell variant = cell;
                variant.greatIntStyle = greatInt;
                variant.combinatoricsStyle = comb;
                if (floor)
                    variant.label += QStringLiteral("   [GreatIntStyle %1]").arg(greatInt);
                if (combinatorics)
                    variant.label += QStringLiteral("   [CombinatoricsStyle %1]").arg(comb);
                cells.push_back(variant);
            }
        }
    }
    return cells;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString corpusPath = QStringLiteral(MT_CORPUS_PATH);
    QString outputPath = QStringLiteral("contact_sheet.png");
    bool boxes = false;
    int dpi = 150;
    QStringList positional;
    // Only --dpi takes a value, which is clamped to 30..600. Every other argument is positional:
    // the corpus first, then the output file.
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--boxes"))
            boxes = true;
        else if (args[i] == QLatin1String("--dpi") && i + 1 < args.size())
            dpi = qBound(30, args[++i].toInt(), 600);
        else
            positional.append(args[i]);
    }
    if (positional.size() > 0)
        corpusPath = positional[0];
    if (positional.size() > 1)
        outputPath = positional[1];

    std::vector<Cell> cells = readCorpus(corpusPath);
    if (cells.empty())
        return 1;

    // Layout in 1/1440 inch: cells flow left to right in rows on a page
    // 10 inches wide.
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPixelSize(130);
    const int pageWidth = 14400;
    const int margin = 360;
    const int gap = 480;
    const int labelHeight = 220;
    // Measuring pass: drawing with no painter only yields the extent. The notation must match the
    // one used when painting, or the cell sizes would be wrong.
    for (Cell& cell : cells) {
        Notation notation(cell);
        CPoint origin(0, 0);
        cell.extent = cell.expression.draw(nullptr, origin, true);
        const int labelWidth = drawTextRun(nullptr, labelFont, cell.label, origin, true).width();
        cell.width = qMax(labelWidth, cell.extent.width());
        cell.height = labelHeight + cell.extent.height();
    }

    struct Placed
    {
        size_t cell;
        int x;
        int rowTop; // distance from the page top
        int rowHeight;
    };
    std::vector<Placed> placed;
    int x = margin;
    int rowTop = margin;
    int rowHeight = 0;
    size_t rowStart = 0;
    // A cell moves to a new row when it would cross the right margin (14400 - 360 = 14040). The
    // exception is a cell that starts its row (x == margin), so a cell wider than the page still
    // gets a row of its own. When a row closes, its tallest height is copied back to every entry
    // placed in it.
    for (size_t i = 0; i < cells.size(); ++i) {
        if (x > margin && x + cells[i].width > pageWidth - margin) {
            for (size_t j = rowStart; j < placed.size(); ++j)
                placed[j].rowHeight = rowHeight;
            rowStart = placed.size();
            x = margin;
            rowTop += rowHeight + gap;
            rowHeight = 0;
        }
        placed.push_back({i, x, rowTop, 0});
        x += cells[i].width + gap;
        rowHeight = qMax(rowHeight, cells[i].height);
    }
    // The loop closes a row only when it wraps, so the last row's height is filled in here.
    for (size_t j = rowStart; j < placed.size(); ++j)
        placed[j].rowHeight = rowHeight;
    const int pageHeight = rowTop + rowHeight + margin;

    // Layout units are 1/1440 inch, so dividing by 15 gives pixels at 96 dpi, and scale adjusts
    // for the chosen dpi. For example, the page width of 14400 becomes 960 px at 96 dpi and 1500
    // px at 150 dpi.
    const double scale = dpi / 96.0;
    QImage image(qRound(pageWidth / 15.0 * scale), qRound(pageHeight / 15.0 * scale),
                 QImage::Format_ARGB32_Premultiplied);
    // The stored resolution is always 96 dpi, whatever --dpi is.
    const int dotsPerMetre = qRound(96 / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    setupTwipsPainter(&painter, 0, scale);

    for (const Placed& p : placed) {
        const Cell& cell = cells[p.cell];
        Notation notation(cell);
        // Rows go down the page as y grows more negative. The label sits 150 below the row top,
        // and the expression's baseline sits one label height plus its ascent below that top.
        const int top = -p.rowTop;
        painter.setPen(QColor(120, 120, 120));
        CPoint labelOrigin(p.x, top - 150);
        drawTextRun(&painter, labelFont, cell.label, labelOrigin, false);
        painter.setPen(Qt::black);
        CPoint origin(p.x, top - labelHeight - cell.extent.ascent());
        if (boxes) {
            // The trace is created before the draw so that it collects the boxes of that drawing.
            // Boxes with no parent (parent < 0) get a different colour from nested ones.
            MExpressionLayoutTrace trace;
            cell.expression.draw(&painter, origin, false);
            for (const auto& box : trace.boxes())
                drawExtentBox(&painter, box.origin, box.extent,
                              box.parent < 0 ? 0xC0FF0000u : 0x600070FFu);
        } else {
            cell.expression.draw(&painter, origin, false);
        }
    }
    painter.end();

    // Exits with 1 both here and when the corpus yields no cells.
    if (!image.save(outputPath)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(outputPath));
        return 1;
    }
    // The count is of cells, so an expression drawn in several notations counts once per notation.
    std::printf("%zu expressions drawn to %s (%dx%d)\n", cells.size(), qPrintable(outputPath),
                image.width(), image.height());
    releaseMathFonts();
    return 0;
}

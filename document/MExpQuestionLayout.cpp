// Laying out and drawing a question (MExpQuestion::print), its answer-key
// entry (printAnswer), and the choices cut to fit a page (fitChoicesToPage).
//
// Positions are layout units with y up; a position is the top-left corner of
// what is drawn. "gap" is the vertical gap of the default math font.

#include "document/MExpQuestion.h"

#include "Common/MMathObject.h"
#include "document/LiveLayout.h"
#include "document/QuestionFigures.h"
#include "graphics/graphs/MGraph.h"
#include "graphics/graphs/MLineGraph.h"
#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/Saturating.h"
#include "util/core/ScratchPainter.h"
#include "util/core/TextRun.h"

#include <QPainter>

#include <memory>
#include <vector>

namespace {

// Answers on the teacher's copy: RGB (255, 10, 10).
const QColor kAnswerRed(255, 10, 10);
// Room between cells of a row or grid, and between stacked lines.
constexpr int kCellGap = 720;
constexpr int kLineGap = 20;

bool painting(QPainter* painter, bool measureOnly)
{
    return !measureOnly && painter != nullptr && painter->isActive();
}

// The graph a list holds as its only item (kind 608), if any.
const MGraph* graphIn(const MMathList& list)
{
    const MMathObject* item = list.getCount() == 1 ? list.getAt(0) : nullptr;
    if (!item || item->kind() != MMathObject::GraphKind)
        return nullptr;
    return static_cast<const MGraph*>(item->object());
}

const MLineGraph* numberLineIn(const MMathList& list)
{
    const MMathObject* item = list.getCount() == 1 ? list.getAt(0) : nullptr;
    if (!item || item->kind() != MMathObject::LineGraphKind)
        return nullptr;
    return static_cast<const MLineGraph*>(item->object());
}

// A label in the default math font followed on one baseline by a list.
struct LabelledList
{
    QString label;
    MMathList list;
    // Shown instead of list when set: a list the question keeps, which keeps
    // its measurement from one layout pass to the next.
    const MMathList* kept = nullptr;
    MExtent labelExtent;
    MExtent extent;

    const MMathList& shown() const { return kept ? *kept : list; }
    void measure(QPainter* painter)
    {
        CPoint origin;
        labelExtent = drawTextRun(painter, defaultMathFont(), label, origin, true);
        extent = labelExtent + shown().measure(painter);
    }
    // Draws with the baseline's left end at (x, baseline).
    void draw(QPainter* painter, int x, int baseline) const
    {
        CPoint at(x, baseline);
        drawTextRun(painter, defaultMathFont(), label, at, false);
        shown().draw(painter, at, false);
    }
};

// One arrangement of the choice cells: rows of cells, laid out from a
// top-left corner.
class ChoiceArrangement
{
public:
    explicit ChoiceArrangement(std::vector<LabelledList>& cells) : m_cells(&cells) {}

    // Rows of r0, r1 and the rest of the cells (empty rows allowed).
    void setRows(int r0, int r1)
    {
        const int n = int(m_cells->size());
        m_rows.clear();
        int start = 0;
        for (int count : {r0, r1, n}) {
            const int end = qMin(n, start + count);
            m_rows.push_back({start, end});
            start = end;
        }
        measure();
    }

    int width() const { return m_width; }
    int height() const { return m_height; }

    // Draws the grid at left, top; the star marks the right choice.
    void draw(QPainter* painter, int left, int top, int answer, bool star) const
    {
        int baseline = top;
        bool firstRow = true;
        int previousDescent = 0;
        for (const Row& row : m_rows) {
            if (row.begin == row.end)
                continue;
            const MExtent e = rowExtent(row);
            baseline =
                firstRow ? top - e.ascent() : baseline - previousDescent - kLineGap - e.ascent();
            firstRow = false;
            previousDescent = e.descent();
            int x = left;
            for (int i = row.begin; i < row.end; ++i) {
                drawCell(painter, i, x, baseline, answer, star);
                x = saturatingAdd(x, m_columns[size_t(i - row.begin)] + kCellGap);
            }
        }
    }

    void drawCell(QPainter* painter, int i, int x, int baseline, int answer, bool star) const
    {
        if (star && i == answer) {
            CPoint probe;
            const QFont& font = defaultMathFont();
            const MExtent starExtent = drawTextRun(painter, font, QStringLiteral("*"), probe, true);
            painter->save();
            QPen pen = painter->pen();
            pen.setColor(kAnswerRed);
            painter->setPen(pen);
            CPoint at(x - starExtent.width(), baseline);
            drawTextRun(painter, font, QStringLiteral("*"), at, false);
            painter->restore();
        }
        (*m_cells)[size_t(i)].draw(painter, x, baseline);
    }

private:
    struct Row
    {
        int begin;
        int end;
    };

    MExtent rowExtent(const Row& row) const
    {
        MExtent e;
        for (int i = row.begin; i < row.end; ++i)
            e += (*m_cells)[size_t(i)].extent;
        return e;
    }

    void measure()
    {
        m_columns.assign(3, 0);
        for (const Row& row : m_rows) {
            for (int i = row.begin; i < row.end; ++i) {
                int& column = m_columns[size_t(i - row.begin)];
                column = qMax(column, (*m_cells)[size_t(i)].extent.width());
            }
        }
        m_width = m_columns[0];
        for (size_t j = 1; j < m_columns.size(); ++j) {
            if (m_columns[j] > 0)
                m_width = saturatingAdd(m_width, kCellGap + m_columns[j]);
        }
        m_height = 0;
        bool first = true;
        for (const Row& row : m_rows) {
            if (row.begin == row.end)
                continue;
            const int h = rowExtent(row).height();
            m_height = first ? h : saturatingAdd(m_height, kLineGap + h);
            first = false;
        }
    }

    std::vector<LabelledList>* m_cells;
    std::vector<Row> m_rows;
    std::vector<int> m_columns;
    int m_width = 0;
    int m_height = 0;
};

// The choice cells of a question: "%c)  " and the choice.
std::vector<LabelledList> choiceCells(const MExpQuestion& q, QPainter* painter,
                                      MMathList (MExpQuestion::*display)(int) const)
{
    std::vector<LabelledList> cells;
    for (int i = 0; i < q.numChoices(); ++i) {
        LabelledList cell;
        cell.label = QStringLiteral("%1)  ").arg(QChar::fromLatin1(q.choiceLetter(i)));
        cell.list = (q.*display)(i);
        cell.measure(painter);
        cells.push_back(std::move(cell));
    }
    return cells;
}

} // namespace

namespace {

// The choices laid out from (left, top) within the width: one row, a grid,
// or one per line. Returns the arrangement's height; grows rightEdge as the
// arrangement says.
int layOutChoices(const MExpQuestion& q, QPainter* painter, bool draw, bool standalone,
                  int available, int left, int top, qint64& rightEdge,
                  MMathList (MExpQuestion::*display)(int) const)
{
    std::vector<LabelledList> cells = choiceCells(q, painter, display);
    const int n = int(cells.size());
    if (n == 0)
        return 0;
    const bool star = q.answersShown();
    const int answer = q.answerIndex();

    // One row.
    if (!standalone) {
        MExtent row;
        for (const LabelledList& cell : cells)
            row += cell.extent;
        const qint64 width = qint64(row.width()) + qint64(kCellGap) * (n - 1);
        if (width <= available) {
            if (draw) {
                ChoiceArrangement drawer(cells);
                int x = left;
                for (int i = 0; i < n; ++i) {
                    drawer.drawCell(painter, i, x, top - row.ascent(), answer, star);
                    x = saturatingAdd(x, cells[size_t(i)].extent.width() + kCellGap);
                }
            }
            return row.height();
        }
    }

    // A grid.
    ChoiceArrangement chosen(cells);
    bool haveGrid = false;
    if (standalone) {
        chosen.setRows(2, 2);
        haveGrid = true;
    } else if (n == 4) {
        chosen.setRows(2, 2);
        haveGrid = chosen.width() <= available;
    } else {
        ChoiceArrangement a(cells);
        a.setRows(2, 2);
        ChoiceArrangement b(cells);
        b.setRows(3, 2);
        const bool aFits = a.width() <= available;
        const bool bFits = b.width() <= available;
        if (aFits && !(bFits && b.height() < a.height())) {
            chosen = a;
            haveGrid = true;
        } else if (bFits) {
            chosen = b;
            haveGrid = true;
        }
    }
    if (haveGrid) {
        if (draw)
            chosen.draw(painter, left, top, answer, star);
        if (standalone)
            rightEdge = qMax(rightEdge, qint64(left) + chosen.width());
        return chosen.height();
    }

    // One choice per line.
    ChoiceArrangement drawer(cells);
    qint64 y = top;
    for (int i = 0; i < n; ++i) {
        const MExtent& e = cells[size_t(i)].extent;
        if (i > 0)
            y -= kLineGap;
        const int baseline = clampToInt(y - e.ascent());
        if (draw)
            drawer.drawCell(painter, i, left, baseline, answer, star);
        y = qint64(baseline) - e.descent();
        rightEdge = qMax(rightEdge, qint64(left) + e.width());
    }
    return clampToInt(qint64(top) - y);
}

} // namespace

CSize MExpQuestion::print(QPainter* painter, CPoint* position, bool measureOnly, bool numbered,
                          bool standalone)
{
    if (layoutValid() && measureOnly && !standalone)
        return CSize(placement().width, placement().height);

    const bool draw = painting(painter, measureOnly);
    const qint64 x0 = position->x;
    const qint64 y0 = position->y;
    const QFont& font = defaultMathFont();
    const int gap = verticalGap(font);
    const int minimumWidth = liveLayout::columnCount() == 1 ? 10080 : 4320;
    const bool freeResponse = answerFormat() == kFreeResponse;
    const bool multipleChoice = answerFormat() == kMultipleChoice;

    // The question line: the number label (and prompt), then the question.
    LabelledList line;
    if (numbered && isNumbered())
        line.label = QStringLiteral("%1)  ").arg(number());
    if (showsPrompt())
        line.label += prompt().toQString();
    line.list = m_question;
    line.measure(painter);
    const int lineDescent = line.extent.descent();
    qint64 baseline = y0 - line.extent.ascent();
    const qint64 lineBaseline = baseline;
    if (draw)
        line.draw(painter, clampToInt(x0), clampToInt(baseline));
    qint64 rightEdge = qMax(x0, x0 + line.extent.width());

    // The bottom of what was drawn so far.
    auto bottom = [&]() { return baseline - lineDescent; };

    bool graphAnswerShown = false;
    if (freeResponse && m_questionGraph) {
        const CPoint at(clampToInt(x0 + 200), clampToInt(bottom() - 140));
        const MGraph* fromChoice = answersShown() ? graphIn(m_choices[m_answerIndex]) : nullptr;
        std::unique_ptr<MGraph> shown;
        if (fromChoice || (answersShown() && m_answerGraph)) {
            shown = std::make_unique<MGraph>(*m_questionGraph);
            shown->assignFeatures(fromChoice ? *fromChoice : *m_answerGraph);
            shown->setAnswerMode(1);
            graphAnswerShown = fromChoice != nullptr;
        }
        const MGraph& graph = shown ? *shown : *m_questionGraph;
        const CSize size = graph.drawSize(painter, at, !draw);
        baseline -= qint64(size.cy) + 140;
        rightEdge = qMax(rightEdge, x0 + size.cx);
    }

    bool lineAnswerShown = false;
    if (freeResponse && m_numberLine) {
        CPoint at(clampToInt(x0 + 200), clampToInt(bottom() - 240));
        const MLineGraph* fromChoice =
            answersShown() ? numberLineIn(m_choices[m_answerIndex]) : nullptr;
        std::unique_ptr<MLineGraph> shown;
        if (fromChoice) {
            shown = std::make_unique<MLineGraph>(*m_numberLine);
            shown->copyIntervalsFrom(*fromChoice);
            shown->setColorMode(2);
            lineAnswerShown = true;
        }
        const MLineGraph& numberLine = shown ? *shown : *m_numberLine;
        const MExtent e = numberLine.draw(painter, at, !draw);
        baseline -= qint64(e.height()) + 240;
        rightEdge = qMax(rightEdge, x0 + 200 + e.width());
    }

    const bool useWorkShape =
        m_workShape &&
        (freeResponse || (multipleChoice && m_alwaysShowWorkShape && !m_multipleChoiceShape));
    if (useWorkShape) {
        std::unique_ptr<MShape, void (*)(MShape*)> combined(
            questionFigures::combine(m_workShape, m_answerShape), questionFigures::deleteShape);
        const CPoint at(clampToInt(x0 + 100), clampToInt(bottom() - 140));
        const CSize size = questionFigures::drawAt(combined.get(), painter, at, true);
        if (draw) {
            if (answersShown()) {
                questionFigures::drawAt(combined.get(), painter, at, false);
            } else {
                // The work shape where it sits in the combined figure.
                int workLeft = 0;
                int workTop = 0;
                int answerLeft = 0;
                int answerTop = 0;
                int dx = 0;
                int dy = 0;
                if (questionFigures::originExtent(m_workShape, workLeft, workTop) &&
                    questionFigures::originExtent(m_answerShape, answerLeft, answerTop)) {
                    // A damaged file's figures can lie anywhere in the int range.
                    dx = clampToInt(qMax<qint64>(0, qint64(workLeft) - answerLeft));
                    dy = clampToInt(qMax<qint64>(0, qint64(answerTop) - workTop));
                }
                questionFigures::drawAt(m_workShape, painter,
                                        CPoint(saturatingAdd(at.x, dx), saturatingSub(at.y, dy)),
                                        false);
            }
        }
        baseline -= qint64(size.cy) + 140;
        rightEdge = qMax(rightEdge, x0 + 100 + size.cx);
    }

    if (multipleChoice && m_multipleChoiceShape) {
        const CPoint at(clampToInt(x0 + 100), clampToInt(bottom() - 140));
        const CSize size = questionFigures::drawAt(m_multipleChoiceShape, painter, at, !draw);
        baseline -= qint64(size.cy) + 140;
        rightEdge = qMax(rightEdge, x0 + 100 + size.cx);
    }

    // The free-response answer, in red, on the teacher's copy. It takes no
    // room of its own.
    const bool workAndAnswerShapes = m_workShape && m_answerShape;
    if (freeResponse && answersShown() && draw && isNumbered() && !graphAnswerShown &&
        !lineAnswerShown && !(workAndAnswerShapes && !m_showAnswerWithWorkShape)) {
        const bool special = m_specialFreeResponseAnswer.getCount() > 0 && m_multipleChoiceShape &&
                             !workAndAnswerShapes;
        MMathList answer = special ? m_specialFreeResponseAnswer : m_choices[m_answerIndex];
        answer.markAsAnswer();
        const MExtent e = answer.measure(painter);
        painter->save();
        QPen pen = painter->pen();
        pen.setColor(kAnswerRed);
        painter->setPen(pen);
        CPoint at;
        if (e.height() < spaceTrailing()) {
            const int drop = qMin((spaceTrailing() - e.height()) / 3, gap);
            at = CPoint(clampToInt(x0 + 3 * qint64(gap)), clampToInt(bottom() - drop - e.ascent()));
        } else if (baseline == lineBaseline) {
            at = CPoint(clampToInt(x0 + line.extent.width() + gap), clampToInt(baseline));
        } else {
            // Figures, a graph or a number line were drawn below the line:
            // the answer goes beside the question line, right of all of
            // them, where it cannot cover their ink.
            at = CPoint(clampToInt(rightEdge + gap), clampToInt(lineBaseline));
        }
        answer.draw(painter, at, false);
        painter->restore();
    }

    baseline -= lineDescent;

    if (multipleChoice && !m_hideChoices) {
        baseline -= gap / 2;
        const int available = clampToInt(qMax(rightEdge - x0, qint64(minimumWidth) - 576));
        const int height =
            layOutChoices(*this, painter, draw, standalone, available, clampToInt(x0 + 200),
                          clampToInt(baseline), rightEdge, &MExpQuestion::displayedChoice);
        baseline -= height;
    }

    // The trailing space is blank room below the question, and a question is
    // never taller than the printable page for it: the space is set for a
    // whole set at once, over the room a cut of the choices left.
    const qint64 content = y0 - baseline;
    qint64 height = content + spaceTrailing();
    const qint64 page = liveLayout::printableHeight();
    if (height > page)
        height = qMax(content, page);
    const CSize size(clampToInt(qMax(rightEdge - x0 + 576, qint64(minimumWidth))),
                     clampToInt(height));
    if (standalone)
        return size;
    if (!layoutValid()) {
        placement().setSize(size);
        setLayoutValid();
        return size;
    }
    return CSize(placement().width, placement().height);
}

CSize MExpQuestion::printAnswer(QPainter* painter, CPoint* position, bool measureOnly)
{
    const bool draw = painting(painter, measureOnly);
    LabelledList entry;
    if (!isNumbered()) {
        entry.label = QStringLiteral("***");
    } else if (answerFormat() == kMultipleChoice) {
        entry.label = QStringLiteral("%1)  %2").arg(number()).arg(
            QChar::fromLatin1(choiceLetter(m_answerIndex)));
    } else {
        entry.label = QStringLiteral("%1)  ").arg(number());
        const bool special = m_specialFreeResponseAnswer.getCount() > 0 && m_multipleChoiceShape;
        // Not copied: every page view or printout lays the answer key out
        // again, and a copy would measure (and find the ink of) it afresh.
        entry.kept = special ? &m_specialFreeResponseAnswer : &m_choices[m_answerIndex];
    }
    entry.measure(painter);
    if (draw)
        entry.draw(painter, position->x, saturatingSub(position->y, entry.extent.ascent()));
    return CSize(qMax(saturatingAdd(entry.extent.width(), 360), 2592), entry.extent.height());
}

int MExpQuestion::combinedShapeHeight(QPainter* painter) const
{
    std::unique_ptr<MShape, void (*)(MShape*)> combined(
        questionFigures::combine(m_workShape, m_answerShape), questionFigures::deleteShape);
    return questionFigures::drawAt(combined.get(), painter, CPoint(), true).cy;
}

void MExpQuestion::fitChoicesToPage()
{
    if (m_questionGraph || m_numberLine || m_answerGraph || m_multipleChoiceShape)
        return;
    ScratchPainter scratch;
    QPainter* painter = scratch.painter();
    const qint64 h = liveLayout::printableHeight();
    // The question line as the layout draws it: the number label (any
    // number is as tall) and the prompt share the question's baseline, and
    // are taller than a question that is a figure or a graph.
    LabelledList line;
    line.label = QStringLiteral("0)  ");
    if (showsPrompt())
        line.label += prompt().toQString();
    // The question's own lists are measured, not copies: their layout
    // caches then serve the layout that follows.
    line.kept = &m_question;
    line.measure(painter);
    const qint64 questionHeight = line.extent.height();
    // The layout leaves half a gap of the math font above the choices, more
    // than 85 in a larger font.
    const qint64 aboveChoices = qMax(85, verticalGap(defaultMathFont()) / 2);
    qint64 c = questionHeight + aboveChoices;
    if (m_workShape && m_alwaysShowWorkShape)
        c = questionHeight + combinedShapeHeight(painter) + 140 + aboveChoices;
    for (int i = 0; i < maxChoices(); ++i) {
        LabelledList cell;
        cell.label = QStringLiteral("A)");
        if (i == choiceIsNoneOfThese())
            cell.list = displayedChoice(i);
        else
            cell.kept = &choice(i);
        cell.measure(painter);
        qint64 withChoice = c + cell.extent.height();
        if (i > 0)
            withChoice += kLineGap;
        if (i >= 2 && i > m_answerIndex && withChoice >= h) {
            // The height stays that of the choices kept: the trailing space
            // below must still leave them on the page.
            setMaxChoices(i);
            if (numChoices() > i)
                setNumChoices(i);
            clearLayoutValid();
            break;
        }
        c = withChoice;
    }
    if (answerFormat() == kMultipleChoice && c <= h && h - c < spaceTrailing())
        setSpaceTrailing(int(h - c));
}

bool MExpQuestion::choicesGridNarrowerThan(int width) const
{
    // A plain painter: one layout unit per device unit. The forced grid's
    // width does not depend on the width available (50000).
    QImage image = ScratchPainter::newImage(5, 5);
    image.fill(0);
    QPainter painter(&image);
    std::vector<LabelledList> cells = choiceCells(*this, &painter, &MExpQuestion::displayedChoice);
    ChoiceArrangement grid(cells);
    grid.setRows(2, 2);
    return grid.width() < width;
}

bool MExpQuestion::choicesFitWithin(int width) const
{
    return choicesGridNarrowerThan(width);
}

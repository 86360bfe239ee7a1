/*
 * Builds questions on logarithm functions of the form log_b(m x - c) + k, asking for a sketch, for
 * the domain and range, or for both. buildQuestion draws b, m, c and k and forms the function. It
 * then makes the question text with an optional blank work graph and a red answer overlay, and
 * makes the answer either as a graph on a -8..8 window or as two text lines. Wrong choices come
 * from sign and base changes of the same parameters, screened by offer so that no choice repeats
 * the answer or an earlier choice.
 */
#include "generators/explog/MGraphLogsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "document/MExpQuestion.h"
#include "graphics/elements/MLabel.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <vector>

namespace {

// The label's text size: 7 points, in twentieths of a point (negative: a
// size in points, as labels take it).
constexpr int kLabelFontSize = -140;

MExpression simplified(MExpression e)
{
    // Simplifies a copy and returns it, so the caller's expression is left unchanged.
    e.simplifyWith(600);
    return e;
}

// Offers a candidate as the framework will: taken unless it equals an
// earlier choice as a list or in value. True when taken.
bool offer(std::vector<MMathList>& taken, const MMathList& candidate)
{
    // Checks both structural and value equality, so two differently written expressions with the
    // same value count as one choice.
    for (const MMathList& earlier : taken)
        if (earlier == candidate || equalInValue(earlier, candidate))
            return false;
    taken.push_back(candidate);
    return true;
}

} // namespace

M_IMPLEMENT_SERIAL(MGraphLogsTRVGenerator, CObject, 1)

MGraphLogsTRVGenerator::MGraphLogsTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    deferredMode = 1;
}

MGraphLogsTRVGenerator::~MGraphLogsTRVGenerator() = default;

MExpression MGraphLogsTRVGenerator::makeFunction(const MExpression& b, const MExpression& m,
                                                 const MExpression& c, const MExpression& k)
{
    // Example: b = 2, m = 1, c = 3, k = 0 gives log_2(x - 3). The shift is left off because k is
    // equivalent to 0.
    MExpression argument = m * MExpression("x") - c;
    argument.simplifyWith(600);
    MExpression f = makeLog(b, argument);
    if (k.isNotEquivalent(MExpression(0)))
        f += k;
    return f;
}

MMathList MGraphLogsTRVGenerator::makeDomainRangeAnswer(const MExpression& m,
                                                        const MExpression& c, bool swapped)
{
    double v = 0;
    m.evaluate(v);
    // The log's argument m x - c is positive beyond x = c/m. Example: m = 2 and c = 6 give the
    // domain x > 3, while m = -2 gives x < -3. With swapped set, the same inequality is shown as
    // the range and the domain becomes all reals.
    const MExpression edge = simplified(c / m);
    const MInequality inequality(MExpression("x"), v > 0 ? MInequality::Greater : MInequality::Less,
                                 edge);
    MMathList domain(MMathObject("Domain: "));
    MMathList range(MMathObject("Range: "));
    if (swapped) {
        domain.add(MMathObject("All reals"));
        range.add(MMathObject(inequality));
    } else {
        domain.add(MMathObject(inequality));
        range.add(MMathObject("All reals"));
    }
    MVerticalList lines;
    lines.addLine(domain);
    lines.addLine(range);
    return MMathList(MMathObject(lines));
}

std::unique_ptr<MGeometryGraph> MGraphLogsTRVGenerator::makeGraph(int size)
{
    // The window is square, -8 to 8 on both axes, with sides of size device units.
    return std::make_unique<MGeometryGraph>(-8, 8, -8, 8, size, size, 1, 1, 1, 1, CString(),
                                            MGeometryGraph::PlainNumbers,
                                            MGeometryGraph::PlainNumbers, 0);
}

void MGraphLogsTRVGenerator::drawOnGraph(MGeometryGraph& graph, const MExpression& b,
                                         const MExpression& m, const MExpression& c,
                                         const MExpression& k, int size) const
{
    graph.plotFunction(makeFunction(b, m, c, k), kCurveColour, kAsymptoteColour, 1, 1, 1, 1, 0.01,
                       nullptr);
    // m_nDomainRangeLines is 2 only when the complexity is not graph-only. In that case every
    // plotted graph also carries its domain and range as a label.
    if (m_nDomainRangeLines <= 0)
        return;
    MMathList text = makeDomainRangeAnswer(m, c, false);
    text.setFontSize(kLabelFontSize);
    text.invalidateLayout(true);
    // The window is symmetric about the device origin: the label starts
    // beside the right edge, level with the top.
    auto* label = new MLabel(text, MPoint(size / 2 + kLabelGap, size / 2), MVector(0, 0),
                             CString());
    label->setAnchor(0);
    graph.addElement(label);
}

MMathList MGraphLogsTRVGenerator::makeAnswer(const MExpression& b, const MExpression& m,
                                             const MExpression& c, const MExpression& k,
                                             bool swapped) const
{
    // A domain-and-range question answers with text alone; the other modes answer with a drawn
    // graph at the choice size.
    if (m_options.complexity == MGraphLogsOptionsRecord::kDomainRange)
        return makeDomainRangeAnswer(m, c, swapped);
    std::unique_ptr<MGeometryGraph> graph = makeGraph(kChoiceGraphSize);
    drawOnGraph(*graph, b, m, c, k, kChoiceGraphSize);
    MMathList answer;
    answer.add(MMathObject(*graph));
    return answer;
}

void MGraphLogsTRVGenerator::drawParameters()
{
    // The cases are tried in order: 10, then e, then a unit fraction 1/n only when fractional
    // bases are enabled, and otherwise a whole base from 2 to 6.
    switch (m_options.base) {
    case MGraphLogsOptionsRecord::kBase10:
        m_base = MExpression(10);
        break;
    case MGraphLogsOptionsRecord::kBaseE:
        m_base = MExpression("e");
        break;
    case MGraphLogsOptionsRecord::kBase10OrE:
        m_base = randomChance(50) ? MExpression(10) : MExpression("e");
        break;
    default:
        if (randomChance(5)) {
            m_base = MExpression(10);
        } else if (randomChance(5)) {
            m_base = MExpression("e");
        } else if (m_options.fractionalBases && randomChance(12)) {
            const int n = randomInt(2, 5);
            m_base = MExpression(1) / MExpression(n);
        } else {
            m_base = MExpression(randomInt(2, 6));
        }
        break;
    }
    int m = 1;
    // Without the coefficient option, m stays 1, which makes an inner constant more likely to be
    // skipped than with m from 2 to 4.
    if (m_options.useCoefficient)
        m = randomInt(2, 4);
    m_coefficient = MExpression(m);
    // Without a drawn constant the argument is m x - 1.
    if (randomChance(m == 1 ? 60 : 90))
        m_innerConstant = MExpression(randomInt(-6 * m, 3 * m, true));
    m_verticalShift = MExpression(randomInt(-5, 5));
}

MMathList MGraphLogsTRVGenerator::makeQuestionContent()
{
    MMathList question;
    // Notation 0 builds the equation y = f; any other value shows the text "f(x) = " followed by
    // f.
    if (m_options.notation == 0)
        question.add(MMathObject(MEquation(MExpression("y"), m_function)));
    else {
        question.add(MMathObject("f(x) = "));
        question.add(MMathObject(m_function));
    }
    if (m_options.complexity != MGraphLogsOptionsRecord::kDomainRange && m_options.provideGraph) {
        std::unique_ptr<MGeometryGraph> work = makeGraph(kWorkGraphSize);
        std::unique_ptr<MGeometryGraph> overlay = makeGraph(kWorkGraphSize);
        // The overlay keeps only what drawing adds, after the graph's own
        // grid, axes and labels; red, it lies over the blank graph.
        const int own = overlay->elementCount();
        drawOnGraph(*overlay, m_base, m_coefficient, m_innerConstant, m_verticalShift,
                    kWorkGraphSize);
        overlay->setColor(kOverlayColour, nullptr, true);
        for (int i = 0; i < own; ++i)
            overlay->deleteElementAt(0);
        // Ownership of both graphs passes to the question only when one exists. Otherwise the
        // unique pointers delete them when this method returns.
        if (MExpQuestion* q = currentQuestion()) {
            q->setWorkShape(work.release());
            q->setAnswerShape(overlay.release());
        }
    }
    return question;
}

void MGraphLogsTRVGenerator::addSpecialWrongChoices()
{
    const MExpression& b = m_base;
    const MExpression& m = m_coefficient;
    const MExpression& c = m_innerConstant;
    const MExpression& k = m_verticalShift;
    // The negated values are simplified so that, for example, -(-3) shows as 3 and compares equal
    // to the same choice built another way.
    const MExpression negC = simplified(-c);
    const MExpression negK = simplified(-k);
    const MExpression negM = simplified(-m);
    // Seeding the list with the answer keeps every wrong choice from matching it. A size of 5
    // means the answer plus four wrong choices.
    std::vector<MMathList> taken{answerContent};
    auto add = [&](const MMathList& candidate) {
        if (offer(taken, candidate))
            addDeferredChoice(candidate);
    };
    if (m_options.complexity != MGraphLogsOptionsRecord::kDomainRange) {
        const MExpression reciprocal = MExpression(1) / b;
        add(makeAnswer(b, m, negC, k, false));
        add(makeAnswer(b, m, c, negK, false));
        add(makeAnswer(b, m, negC, negK, false));
        // The reciprocal base mirrors the curve's direction; the rest of its variants are tried
        // only while fewer than four wrong choices have been taken.
        add(makeAnswer(reciprocal, m, c, k, false));
        if (taken.size() < 5)
            add(makeAnswer(reciprocal, m, negC, k, false));
        if (taken.size() < 5)
            add(makeAnswer(reciprocal, m, c, negK, false));
        if (taken.size() < 5)
            add(makeAnswer(reciprocal, m, negC, negK, false));
        return;
    }
    add(makeAnswer(b, m, negC, k, false));
    struct Candidate
    {
        const MExpression& m;
        const MExpression& c;
        bool swapped;
    };
    // Only m and c reach the lines; the rows pass k where the list puts it
    // in c's place.
    const Candidate rows[11] = {
        {negM, c, false},    {negM, negC, false}, {m, negC, true},     {negM, c, true},
        {negM, negC, true},  {negM, k, false},    {negM, k, false},    {negM, negK, false},
        {m, negK, true},     {negM, k, true},     {negM, negK, true},
    };
    // Up to ten passes are made over the rows, each row offered at random, until four wrong
    // choices are taken. If the passes run out first, the question keeps fewer.
    for (int pass = 0; pass < 10 && taken.size() < 5; ++pass) {
        for (const Candidate& row : rows) {
            if (taken.size() >= 5)
                break;
            if (randomChance(50))
                add(makeDomainRangeAnswer(row.m, row.c, row.swapped));
        }
    }
}

void MGraphLogsTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    // Every parameter is reset to 1 first, because drawParameters may leave the inner constant
    // undrawn and it must then be 1 rather than the previous question's value.
    m_base = MExpression(1);
    m_coefficient = MExpression(1);
    m_innerConstant = MExpression(1);
    m_verticalShift = MExpression(1);
    m_function = MExpression(1);
    m_nDomainRangeLines = m_options.complexity != MGraphLogsOptionsRecord::kGraph ? 2 : 0;
    drawParameters();
    m_function = makeFunction(m_base, m_coefficient, m_innerConstant, m_verticalShift);
    // The function must exist before the question text is made, and answerContent must be set
    // before addSpecialWrongChoices, which seeds its duplicate check from it.
    questionContent = makeQuestionContent();
    answerContent = makeAnswer(m_base, m_coefficient, m_innerConstant, m_verticalShift, false);
    signature[0] = qint32(m_base.hash());
    signature[1] = qint32(m_coefficient.hash());
    signature[2] = qint32(m_innerConstant.hash());
    signature[3] = qint32(m_verticalShift.hash());
    signature[4] = qint32(m_function.hash());
    addSpecialWrongChoices();

    // Trailing space is 480 by default, 1400 for domain-and-range text, and 2400 when the graph
    // must be sketched without a printed grid.
    int space = 480;
    if (m_options.complexity == MGraphLogsOptionsRecord::kDomainRange)
        space = 1400;
    else if (!m_options.provideGraph)
        space = 2400;
    setSpaceTrailing(space);
}

MMathList MGraphLogsTRVGenerator::makeWrongAnswer()
{
    // Generic wrong answers keep the true base and coefficient and draw only a new inner constant
    // and vertical shift.
    const int k = randomInt(-3, 3);
    const int c = randomInt(-6, 4);
    return makeAnswer(m_base, m_coefficient, MExpression(c), MExpression(k), false);
}

void MGraphLogsTRVGenerator::updateDirections()
{
    const MGraphLogsOptionsRecord options = activeOptions();
    static const char* const kBaseWords[4] = {"Common ", "Natural ", "Common and Natural ", ""};
    // options.base indexes the four words, the last of which is empty for the general-base
    // setting.
    const CString baseWord(kBaseWords[options.base]);
    const char* prompt = nullptr;
    switch (options.complexity) {
    case MGraphLogsOptionsRecord::kGraph:
        prompt = "Graph: ";
        setDefaultDirections("Sketch the graph of each function.");
        setDescription(CString("Graphing ") + baseWord + "Log Functions");
        break;
    case MGraphLogsOptionsRecord::kDomainRange:
        prompt = "State the domain and range: ";
        setDefaultDirections("Identify the domain and range of each.");
        setDescription(CString("Domain and Range of ") + baseWord + "Log Functions");
        break;
    // The default case covers the mode that asks for both the graph and the domain and range.
    default:
        prompt = "Graph & state the domain and range: ";
        setDefaultDirections("Identify the domain and range of each.  Then sketch the graph.");
        setDescription(CString("Graphing, Domain, Range of ") + baseWord + "Log Functions");
        break;
    }
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(prompt);
}

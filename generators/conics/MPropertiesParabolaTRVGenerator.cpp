/*
 * Builds a parabola-properties question: a random parabola given as an equation in one of several
 * forms, where the student finds chosen properties, sketches the graph, or both. buildQuestion
 * reads the options, picks the form and the parabola, then fills the question text, the answer,
 * the signature from the parabola's hash key, and the choice count. The answer is either a graph
 * carrying a properties label or the bare properties list. makeWrongAnswer perturbs the stored
 * parabola, retrying until a variant fits the window and states properties different from the
 * answer's. Every twentieth call it first replaces that parabola with a fresh one.
 * updateDirections builds the prompt, directions and description from the options alone.
 */
#include "generators/conics/MPropertiesParabolaTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MFancyText.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/conics/ConicFrame.h"
#include "graphics/conics/ConicHelpers.h"
#include "graphics/elements/MLabel.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;

// Every graph here spans -8 to 8 on both axes, the same bounds marksFitOnGraph and the fit check
// in makeWrongAnswer use.
MGeometryGraph* newGraph(int size)
{
    return new MGeometryGraph(-8, 8, -8, 8, size, size, 1, 1, 1, 1, CString(),
                              MGeometryGraph::PlainNumbers, MGeometryGraph::PlainNumbers, 0);
}

MMathObject italic(const char* text)
{
    return MMathObject(MFancyText(CString(text), 2, 12, CString("Times New Roman"), 0));
}

MEquation equationInForm(const MParabola& p, int form)
{
    // Forms 0 to 4 each pick a fixed equation; any other value gives the shuffled equation.
    switch (form) {
    case 0:
        return p.solvedForm();
    case 1:
        return p.vertexForm();
    case 2:
        return p.interceptForm();
    case 3:
        return p.focusDirectrixForm();
    case 4:
        return p.generalFormEquation();
    default:
        return p.shuffledEquation();
    }
}

// The lines of a properties list as one text.
CString propertiesText(const MMathList& list)
{
    CString text;
    // Each row of every vertical list becomes one newline-ended line; items that are not vertical
    // lists and empty rows are skipped. The text is only compared for equality, so two parabolas
    // stating the same properties give equal texts.
    for (int i = 0; i < list.getCount(); ++i) {
        const MVerticalList* lines = list.getAt(i)->verticalList();
        if (!lines)
            continue;
        for (int n = 0; n < lines->getCount(); ++n)
            if (const MMathList* line = lines->line(n))
                text += line->plainText() + CString("\n");
    }
    return text;
}

} // namespace

M_IMPLEMENT_SERIAL(MPropertiesParabolaTRVGenerator, CObject, 1)

MPropertiesParabolaTRVGenerator::MPropertiesParabolaTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MPropertiesParabolaTRVGenerator::~MPropertiesParabolaTRVGenerator() = default;

void MPropertiesParabolaTRVGenerator::chooseParabola(bool keepOrientation, bool vertical)
{
    const int range = m_options.sketchGraph ? 8 : 0;
    // Orientation 0 gives 100, 1 gives 0, anything else 50. keepOrientation overrides the option
    // so the new parabola opens the way the caller names.
    int percentVertical = m_options.orientation == 0 ? 100 : (m_options.orientation == 1 ? 0 : 50);
    if (keepOrientation)
        percentVertical = vertical ? 100 : 0;
    // Zeros are required when the intercept form is shown or the hard intercepts are asked, so
    // both have values to state.
    const bool needZeros = m_currentForm == MPropertiesParabolaTRVOptionsRecord::kInterceptForm ||
                           m_options.identifyHardIntercepts;
    m_parabola = makeRandomParabola(
        range, percentVertical, m_options.vertexAtOrigin != 0, needZeros,
        m_currentForm != MPropertiesParabolaTRVOptionsRecord::kInterceptForm, false);
}

MMathList MPropertiesParabolaTRVGenerator::propertiesList(const MParabola& p) const
{
    const MPropertiesParabolaTRVOptionsRecord& o = m_options;
    // Values carry labels only when more than one property is listed or the list sits beside a
    // graph; a lone property without a sketch is the bare value. The min/max and intercept lines
    // always carry their words, since those tell which value is meant.
    const bool labelled = o.propertyCount() > 1 || o.sketchGraph;
    MVerticalList lines;
    auto line = [&](const char* label, const MMathObject& value) {
        MMathList l;
        if (labelled)
            l.add(MMathObject(label));
        l.add(value);
        lines.addLine(l);
    };
    if (o.identifyVertex)
        line("Vertex: ", MMathObject(p.vertex()));
    if (o.identifyFocus)
        line("Focus: ", MMathObject(p.focus()));
    if (o.identifyAxis)
        line("Axis of Sym.: ", MMathObject(p.axisOfSymmetry()));
    if (o.identifyDirectrix)
        line("Directrix: ", MMathObject(p.directrix()));
    if (o.identifyDirection)
        line("Opens: ", MMathObject(p.directionName()));
    if (o.identifyMinMax) {
        MMathList l;
        l.add(MMathObject(p.extremumWord() + CString(" value = ")));
        l.add(MMathObject(p.extremeValue()));
        lines.addLine(l);
    }
    if (o.identifyLatusRectum) {
        MMathList l;
        if (labelled)
            l.add(MMathObject("Latus rectum: "));
        const MExpression length = p.latusRectumLength();
        l.add(MMathObject(length));
        // Equivalence to 1, not the printed text, chooses between "unit" and "units".
        l.add(MMathObject(length.isEquivalent(MExpression(1)) ? " unit" : " units"));
        lines.addLine(l);
    }
    if (o.identifySideIntercept) {
        MMathList l;
        // On a vertical parabola the side intercept lies on the y-axis and the hard ones on the
        // x-axis; a horizontal parabola swaps them.
        l.add(MMathObject(p.isVertical() ? "y-int: " : "x-int: "));
        l.add(MMathObject(p.axisIntercept()));
        lines.addLine(l);
    }
    if (o.identifyHardIntercepts) {
        MMathList l;
        l.add(MMathObject(p.isVertical() ? "x-int: " : "y-int: "));
        MExpression first;
        MExpression second;
        // zeros fills first and second and returns how many it found: 0 gives "None", 1 shows
        // first alone, and 2 gives "first and second".
        const int zeros = p.zeros(first, second);
        if (zeros == 0) {
            l.add(MMathObject("None"));
        } else {
            l.add(MMathObject(first));
            if (zeros == 2) {
                l.add(MMathObject(" and "));
                l.add(MMathObject(second));
            }
        }
        lines.addLine(l);
    }
    return MMathList(MMathObject(lines));
}

void MPropertiesParabolaTRVGenerator::drawAnswer(MGeometryGraph& graph, const MParabola& p,
                                                 int size) const
{
    p.drawOnGraph(&graph);
    // Only the vertex, focus, axis and directrix have marks; the other properties appear only in
    // the label.
    if (m_options.markOnGraph) {
        if (m_options.identifyVertex)
            p.drawVertex(&graph, false, kBlue);
        if (m_options.identifyFocus)
            p.drawFocus(&graph, false, kBlue);
        if (m_options.identifyAxis)
            p.drawAxisOfSymmetry(&graph, false, kBlue);
        if (m_options.identifyDirectrix)
            p.drawDirectrix(&graph, false, kBlue);
    }
    if (m_options.propertyCount() > 0) {
        MMathList text = propertiesList(p);
        text.setFontSize(-160);
        const double half = size / 2.0;
        // The label's point is derived from size as (size/2 + 204, size/2); for example, a size of
        // 400 gives (404, 200).
        graph.addElement(new MLabel(text, MPoint(half + 204, half), 0, CString()));
    }
}

bool MPropertiesParabolaTRVGenerator::marksFitOnGraph(const MParabola& p) const
{
    // A variant whose vertex sits near the window's edge can have its
    // directrix outside the window; the choice would then name a line its
    // graph does not show. The vertex, focus and axis lie inside whenever the
    // curve fits.
    if (!m_options.markOnGraph || !m_options.identifyDirectrix)
        return true;
    double c = 0;
    // The directrix's right side must evaluate to a finite constant; otherwise the variant is
    // refused. The range check then matches the -8 to 8 window: 8 passes, 8.5 fails.
    if (!p.directrix().rightSide().evaluate(c) || !std::isfinite(c))
        return false;
    return c >= -8 && c <= 8;
}

MMathList MPropertiesParabolaTRVGenerator::answerList(const MParabola& p) const
{
    if (!m_options.sketchGraph)
        return propertiesList(p);
    // The graph is freed by the unique_ptr when this function returns.
    std::unique_ptr<MGeometryGraph> graph(newGraph(kAnswerGraphSize));
    drawAnswer(*graph, p, kAnswerGraphSize);
    MMathList list;
    list.add(MMathObject(static_cast<const MShape&>(*graph)));
    return list;
}

MMathList MPropertiesParabolaTRVGenerator::givenEquation()
{
    const MEquation equation = equationInForm(m_parabola, m_currentForm);
    MMathList list;
    // Notation 1 writes f(x) = … for a vertical parabola and f(y) = … for a horizontal one, using
    // only the equation's right side; any other notation shows the whole equation.
    if (m_options.notation == 1) {
        list.add(italic("f "));
        list.add(MMathObject("("));
        list.add(italic(m_parabola.isVertical() ? "x" : "y"));
        list.add(MMathObject(") = "));
        list.add(MMathObject(equation.rightSide()));
    } else {
        list.add(MMathObject(equation));
    }
    if (m_options.sketchGraph && m_options.provideGraph) {
        std::unique_ptr<MGeometryGraph> work(newGraph(kWorkGraphSize));
        std::unique_ptr<MGeometryGraph> overlay(newGraph(kWorkGraphSize));
        // The overlay keeps only what the drawing adds, in red: over the
        // blank grid it is the answer.
        const int own = overlay->elementCount();
        drawAnswer(*overlay, m_parabola, kWorkGraphSize);
        overlay->setColor(kRed, nullptr, true);
        // Index 0 is deleted own times. The elements the blank graph started with come first, so
        // this leaves only what drawAnswer appended after them.
        for (int i = 0; i < own; ++i)
            overlay->deleteElementAt(0);
        // With no current question, both graphs are freed by their unique_ptrs at the end of this
        // block.
        if (MExpQuestion* q = currentQuestion()) {
            q->setWorkShape(work.release());
            q->setAnswerShape(overlay.release());
        }
    }
    return list;
}

void MPropertiesParabolaTRVGenerator::addDirectionChoices()
{
    // Wrapping each direction in a vertical list gives the same shape propertiesList gives a
    // single unlabelled line, so the fixed choices match the answer.
    static const char* const kDirections[4] = {"Up", "Down", "Left", "Right"};
    for (const char* direction : kDirections) {
        MVerticalList lines;
        lines.addLine(MMathObject(direction));
        addDeferredChoice(MMathList(MMathObject(lines)));
    }
}

void MPropertiesParabolaTRVGenerator::buildQuestion(bool)
{
    // The options are stored here; makeWrongAnswer and the helpers read this copy.
    m_options = activeOptions();
    m_currentForm = m_options.equationForm;
    // For the any form, a 50% chance picks one of forms 0 to 4; otherwise the any-form value
    // itself reaches equationInForm.
    if (m_currentForm == MPropertiesParabolaTRVOptionsRecord::kAnyForm && randomChance(50))
        m_currentForm = randomInt(0, 4);
    chooseParabola(false, false);
    // On an invalid parabola the question is restarted before any content, signature or choice
    // count is set.
    if (!m_parabola.isValid()) {
        restart = true;
        return;
    }
    questionContent = givenEquation();
    answerContent = answerList(MParabola(m_parabola));
    // Kept so makeWrongAnswer can refuse a variant whose properties read the same as the answer's.
    m_answerProperties = propertiesText(propertiesList(m_parabola));
    int a = 0;
    int b = 0;
    int c = 0;
    m_parabola.hashKey(&a, &b, &c);
    signature[0] = a;
    signature[1] = b;
    signature[2] = c;
    const int count = m_options.propertyCount();
    const bool directionOnly = count == 1 && m_options.identifyDirection && !m_options.sketchGraph;
    choiceCount = directionOnly ? 4 : 5;
    if (directionOnly)
        addDirectionChoices();
    // For example, three properties without a sketch leave 1500; a sketch without a provided graph
    // leaves 2400; a provided graph leaves 480.
    if (!m_options.sketchGraph)
        setSpaceTrailing(500 * count);
    else if (!m_options.provideGraph)
        setSpaceTrailing(2400);
    else
        setSpaceTrailing(480);
}

CString MPropertiesParabolaTRVGenerator::propertyWords(const MPropertiesParabolaTRVOptionsRecord& o)
{
    std::vector<const char*> words;
    if (o.identifyVertex)
        words.push_back("vertex");
    if (o.identifyFocus)
        words.push_back("focus");
    if (o.identifyAxis)
        words.push_back("axis of symmetry");
    if (o.identifyDirectrix)
        words.push_back("directrix");
    if (o.identifyDirection)
        words.push_back("direction of opening");
    if (o.identifyMinMax)
        words.push_back("min/max value");
    if (o.identifyLatusRectum)
        words.push_back("length of the latus rectum");
    // Both tables are indexed by the orientation option: 0 means vertical, so the side intercept
    // is the y-intercept; 2 means either, so the wording names the axis by its relation to the
    // axis of symmetry.
    static const char* const side[3] = {"y-intercept", "x-intercept",
                                        "intercepts on the axis parallel to the axis of symmetry"};
    static const char* const hard[3] = {
        "x-intercepts", "y-intercepts",
        "intercepts on the axis perpendicular to the axis of symmetry"};
    if (o.identifySideIntercept)
        words.push_back(side[o.orientation]);
    if (o.identifyHardIntercepts)
        words.push_back(hard[o.orientation]);
    CString text;
    // One word stands alone, two give "vertex and focus", and three or more give "vertex, focus,
    // and directrix".
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            if (words.size() == 2)
                text += CString(" and ");
            else if (i + 1 == words.size())
                text += CString(", and ");
            else
                text += CString(", ");
        }
        text += CString(words[i]);
    }
    return text;
}

void MPropertiesParabolaTRVGenerator::updateDirections()
{
    const MPropertiesParabolaTRVOptionsRecord o = activeOptions();
    static const char* const kForms[6] = {"Standard Form",         "Vertex Form",
                                          "Intercept Form",        "Transformational Form",
                                          "General Conic Form",    "Any Form"};
    const CString form(kForms[o.equationForm]);
    const CString list = propertyWords(o);
    const int length = list.GetLength();
    CString prompt;
    // Three cases: the sketch alone, the properties alone, or both.
    if (o.sketchGraph && o.propertyCount() == 0) {
        prompt = "Graph: ";
        setDefaultDirections("Graph each equation.");
        setDescription(CString("Graphing Parabolas Given ") + form);
    } else if (!o.sketchGraph) {
        prompt = CString("Find the ") + list + CString(": ");
        setDefaultDirections(CString("Identify the ") + list + CString(" of each."));
        // The description names the properties only while the list is short. For example, "vertex
        // and focus" has 16 characters, so this branch gives "Parabolas: Find the vertex and
        // focus", while the sketch branch, with its limit of 15, falls back to "Finding
        // Properties".
        setDescription(length <= 30 ? CString("Parabolas: Find the ") + list
                                    : CString("Finding Properties of Parabolas"));
    } else {
        prompt = CString("Graph then find the ") + list + CString(": ");
        setDefaultDirections(CString("Identify the ") + list +
                             CString(" of each.  Then sketch the graph."));
        setDescription(length <= 15 ? CString("Parabolas: Graphing + Finding the ") + list
                                    : CString("Parabolas: Graphing + Finding Properties"));
    }
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(prompt);
}

MMathList MPropertiesParabolaTRVGenerator::makeWrongAnswer()
{
    // The counter is not reset here. Every twentieth call replaces m_parabola, the base of all
    // later variants; when intercepts are asked, the new parabola keeps the old one's orientation.
    ++m_distractorCount;
    const bool intercepts = m_options.identifySideIntercept || m_options.identifyHardIntercepts;
    if (m_distractorCount % 20 == 0) {
        if (intercepts)
            chooseParabola(true, m_parabola.isVertical());
        else
            chooseParabola(false, false);
    }
    // Flipping is never allowed when intercepts are asked. Without a sketch it is always allowed;
    // beside a graph it has a 10% chance.
    const bool mayFlip = !intercepts && (!m_options.sketchGraph || randomChance(10));
    // Beside a graph the properties are what the choice states: a variant
    // that only opens the other way or is wider would state the answer's
    // vertex and axis under another picture. Without a graph the choice is
    // the properties alone, and an equal one is refused as a choice.
    const bool statesProperties = m_options.sketchGraph && m_options.propertyCount() > 0;
    // At most kMaxVariants tries. With a sketch, a variant must fit the -8 to 8 window and pass
    // marksFitOnGraph. When every try fails, the question restarts and an empty list is returned.
    for (int tries = 0; tries < kMaxVariants; ++tries) {
        MParabola variant(m_parabola);
        variant.perturb(mayFlip);
        if (!m_options.sketchGraph || (variant.fitsOnGraph(8) && marksFitOnGraph(variant))) {
            if (statesProperties && propertiesText(propertiesList(variant)) == m_answerProperties)
                continue;
            return answerList(variant);
        }
    }
    restart = true;
    return MMathList();
}

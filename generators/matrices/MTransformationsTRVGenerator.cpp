/*
 * Generates "Transformations with Matrices" questions. buildQuestion picks an enabled kind of
 * transformation, draws a lettered triangle or quadrilateral on the plane from -kHalf to kHalf,
 * picks that kind's parameters, computes the image, and composes the question and answer for the
 * chosen task and given form. These steps share member state and must run in that order:
 * makePreimage reads m_kind and leaves the extents that bound chooseParameters, and computeImage
 * needs both. makeWrongAnswer reruns the choice, parameter and image steps on the same preimage,
 * overwriting the kind, parameters and image. It keeps a choice only when its vertex images differ
 * from the answer's and from every earlier choice.
 */
#include "generators/matrices/MTransformationsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomFigures.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MShape.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kRuleWidth = 4320;
constexpr double kGraphSize = 2880;
constexpr double kAnswerGraphSize = 1872;
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;
constexpr int kGrey = 0x828282;

// Coordinates of the images are whole numbers or quarters; the noise of
// turning by 90 degrees goes.
double toQuarter(double v)
{
    // Example: 2.37 gives round(9.48) = 9, so 2.25; -0.1 gives 0.
    return std::round(v * 4) / 4;
}

void snapToQuarters(MPolygon& p)
{
    // Vertices are numbered from 1 to vertexCount, as in every vertex loop here.
    for (int i = 1; i <= p.vertexCount(); ++i) {
        const MPoint v = p.vertex(i);
        p.moveVertex(i, MPoint(toQuarter(v.x), toQuarter(v.y)));
    }
}

MMathList wrapped(const CString& text)
{
    // Puts the rule's words in a vertical list of width kRuleWidth, wrapped as one math object.
    return MMathList(MMathObject(MVerticalList(text.constData(), kRuleWidth)));
}

int pointKey(const MPoint& p)
{
    // Packs a whole-number point into one int for the question signature. The mirror ends (-100,
    // 0) and (100, 0) give -10000 and 10000, and (0, -100) and (0, 100) give -100 and 100. For y =
    // x the pair is 0 and 10100, and for y = -x it is 0 and 9900, so each mirror line gets its own
    // pair.
    return 100 * roundToInt(p.x) + roundToInt(p.y);
}

} // namespace

M_IMPLEMENT_SERIAL(MTransformationsTRVGenerator, CObject, 1)

MTransformationsTRVGenerator::MTransformationsTRVGenerator()
{
    // updateDirections sets the directions and description that fit the task.
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Transformations with Matrices");
}

MTransformationsTRVGenerator::~MTransformationsTRVGenerator() = default;

CString MTransformationsTRVGenerator::translationText(int dx, int dy)
{
    // Example: (3, -1) gives "translation: 3 units right and 1 unit down"; (-1, 0) gives
    // "translation: 1 unit left ", whose trailing space is removed below.
    CString text("translation: ");
    char part[64];
    if (dx != 0) {
        std::snprintf(part, sizeof part, "%i %s %s ", std::abs(dx),
                      std::abs(dx) == 1 ? "unit" : "units", dx > 0 ? "right" : "left");
        text += part;
    }
    if (dx != 0 && dy != 0)
        text += "and ";
    if (dy != 0) {
        std::snprintf(part, sizeof part, "%i %s %s", std::abs(dy),
                      std::abs(dy) == 1 ? "unit" : "units", dy > 0 ? "up" : "down");
        text += part;
    }
    // Trailing spaces are trimmed on a byte copy. With both moves zero only "translation:" would
    // be left, but chooseParameters rejects (0, 0).
    QByteArray bytes(text.constData());
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return CString(bytes.constData());
}

CString MTransformationsTRVGenerator::rotationText(int degrees)
{
    // Only 90, 270 and their negatives have their own words; any other value, including the 180
    // that chooseParameters draws, reads as the half turn.
    switch (degrees) {
    case 90:
        return "rotation 90\u00B0 counterclockwise about the origin";
    case -90:
        return "rotation 90\u00B0 clockwise about the origin";
    case 270:
        return "rotation 270\u00B0 counterclockwise about the origin";
    case -270:
        return "rotation 270\u00B0 clockwise about the origin";
    default:
        return "rotation 180\u00B0 about the origin";
    }
}

bool MTransformationsTRVGenerator::chooseTransformation(bool anyKind)
{
    // A kind from kTranslation to kDilation is drawn uniformly; index 0 of enabled is unused, so
    // the kind indexes it directly. With anyKind the first draw is taken; with no kind enabled
    // every draw fails and the caller restarts the question.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int kind = randomInt(kTranslation, kDilation);
        const int enabled[5] = {0, m_options.includeTranslations, m_options.includeReflections,
                                m_options.includeRotations, m_options.includeDilations};
        if (anyKind || enabled[kind]) {
            m_kind = kind;
            return true;
        }
    }
    return false;
}

void MTransformationsTRVGenerator::extentOf(const MPolygon& p)
{
    // The sentinels lie far outside the plane, so the first vertex sets all four extents. Vertices
    // are rounded, so the extents are whole grid units.
    m_minX = m_minY = 1000000;
    m_maxX = m_maxY = -1000000;
    for (const MPoint& v : p.vertices()) {
        m_minX = std::min(m_minX, roundToInt(v.x));
        m_maxX = std::max(m_maxX, roundToInt(v.x));
        m_minY = std::min(m_minY, roundToInt(v.y));
        m_maxY = std::max(m_maxY, roundToInt(v.y));
    }
}

bool MTransformationsTRVGenerator::makePreimage()
{
    // A triangle or a quadrilateral with an even chance; n also decides below how many letters are
    // kept.
    const int n = randomChance(50) ? 3 : 4;
    std::unique_ptr<MPolygon> candidate;
    bool found = false;
    for (int draw = 0; draw < kMaxDraws && !found; ++draw) {
        candidate.reset(randomPolygon(n, 1000, 5000, 1000, "Original Polygon"));
        // No polygon after its bounded attempts: the question starts again.
        if (!candidate)
            return false;
        // The polygon is drawn at 1000 units per grid square. It must snap to that grid and pass
        // the angle check, or another is drawn.
        found = candidate->snapVerticesToGrid(1000, 1000) &&
                !candidate->hasAngleOutOfRange(15, 15);
    }
    if (!found)
        return false;
    // Scales back to grid units, then rounds so every vertex is a lattice point.
    candidate->scale(0.001);
    for (int i = 1; i <= candidate->vertexCount(); ++i) {
        const MPoint v = candidate->vertex(i);
        candidate->moveVertex(i, MPoint(roundToInt(v.x), roundToInt(v.y)));
    }
    candidate->style().setWidth(30);
    candidate->applyStyleToElements();
    extentOf(*candidate);
    // A figure wider than the plane cannot be placed inside it.
    if (m_maxX - m_minX > 2 * kHalf || m_maxY - m_minY > 2 * kHalf)
        return false;

    int shiftX = 0;
    int shiftY = 0;
    if (m_kind == kDilation && randomChance(50)) {
        // For a dilation, half the time the figure's extent is centred on the origin so an
        // enlargement stays on the plane. Example: x from 1 to 4 gives shiftX = -1 - 1 = -2, so x
        // runs from -1 to 2, and an odd width leaves the middle half a unit right of the origin.
        shiftX = -m_minX - (m_maxX - m_minX) / 2;
        shiftY = -m_minY - (m_maxY - m_minY) / 2;
    } else {
        const bool right = randomChance(50);
        const int rx = randomInt(0, 2);
        // Otherwise the figure is pushed towards a random corner: its right edge lands at kHalf -
        // rx or its left edge at -kHalf + rx, with rx from 0 to 2. Example: maxX = 4 and rx = 1
        // give shiftX = 0.
        shiftX = right ? kHalf - m_maxX - rx : -kHalf - m_minX + rx;
        const bool up = randomChance(50);
        const int ry = randomInt(0, 2);
        shiftY = up ? kHalf - m_maxY - ry : -kHalf - m_minY + ry;
    }
    candidate->translate(shiftX, shiftY);
    snapToQuarters(*candidate);
    extentOf(*candidate);
    // Checked again after the shift. A figure of full width with a nonzero rx overruns the
    // opposite edge and is rejected.
    if (m_minX < -kHalf || m_maxX > kHalf || m_minY < -kHalf || m_maxY > kHalf)
        return false;
    m_preimage = std::move(candidate);

    // Asks for a four-letter run; a shorter result restarts the question. A triangle keeps only
    // the first three letters.
    m_letters = randomLetterRun(4, CString());
    if (m_letters.GetLength() < 4)
        return false;
    if (n == 3)
        m_letters = CString(QByteArray(m_letters.constData()).left(3).constData());
    return true;
}

void MTransformationsTRVGenerator::setMirror(const MPoint& from, const MPoint& to)
{
    m_mirror.point1 = from;
    m_mirror.point2 = to;
}

bool MTransformationsTRVGenerator::chooseReflectionLine()
{
    // Draws one of three line families until an enabled one comes up. Kinds 0 and 1 (the x-axis
    // and the y-axis) share the axes option with an even chance, 2 is y = x and 3 is y = -x;
    // ruleText reads m_mirrorKind for its words.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int drawn = randomInt(1, 3);
        const int enabled[4] = {0, m_options.reflectAxes, m_options.reflectYEqualsX,
                                m_options.reflectYEqualsMinusX};
        if (!enabled[drawn])
            continue;
        if (drawn == 1) {
            m_mirrorKind = randomChance(50) ? 0 : 1;
            setMirror(m_mirrorKind == 0 ? MPoint(-100, 0) : MPoint(0, -100),
                      m_mirrorKind == 0 ? MPoint(100, 0) : MPoint(0, 100));
        } else if (drawn == 2) {
            m_mirrorKind = 2;
            setMirror(MPoint(0, 0), MPoint(100, 100));
        } else {
            m_mirrorKind = 3;
            setMirror(MPoint(0, 0), MPoint(100, -100));
        }
        return true;
    }
    return false;
}

// buildQuestion stores the values written here as signature[4] and signature[5]. The letter
// strings are reset first, so only a reflection changes the image's letter order.
bool MTransformationsTRVGenerator::chooseParameters(int& fifth, int& sixth)
{
    fifth = 0;
    sixth = 0;
    m_imageLetters = m_letters;
    m_drawLetters = m_letters;
    switch (m_kind) {
    case kTranslation:
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            // The range keeps the whole image on the plane: minX + dx >= -kHalf and maxX + dx <=
            // kHalf. Example: x from -2 to 1 allows dx from -3 to 4. A zero move is drawn again.
            m_dx = randomInt(-kHalf - m_minX, kHalf - m_maxX);
            m_dy = randomInt(-kHalf - m_minY, kHalf - m_maxY);
            if (m_dx != 0 || m_dy != 0) {
                fifth = m_dx;
                sixth = m_dy;
                return true;
            }
        }
        return false;
    case kReflection: {
        if (!chooseReflectionLine())
            return false;
        fifth = pointKey(m_mirror.point1);
        sixth = pointKey(m_mirror.point2);
        // Listed, the image starts at the image of the second vertex (KLM
        // gives L'M'K'); drawn, the reflected polygon keeps its first vertex
        // and runs the other way round (K'M'L'), as MPolygon::reflect leaves
        // it, clockwise for its labels.
        const QByteArray letters(m_letters.constData());
        // For four letters KLMN the listed order is LMNK and the drawn order KNML; vertexImages
        // and imageInOrder follow the same orders.
        m_imageLetters = CString((letters.mid(1) + letters.left(1)).constData());
        QByteArray drawn = letters.left(1);
        for (int i = letters.size() - 1; i >= 1; --i)
            drawn += letters.at(i);
        m_drawLetters = CString(drawn.constData());
        return true;
    }
    case kRotation:
        // A half turn a third of the time, else a quarter or three-quarter turn, negated for
        // clockwise. No bounds check is needed, because turning by a multiple of 90 degrees about
        // the origin maps the square plane onto itself.
        if (randomChance(33)) {
            m_angle = 180;
        } else {
            m_angle = randomChance(50) ? 90 : 270;
            const bool clockwise =
                m_options.rotationDirection == MTransformationsOptionsRecord::kClockwise ||
                (m_options.rotationDirection == MTransformationsOptionsRecord::kEither &&
                 randomChance(50));
            if (clockwise)
                m_angle = -m_angle;
        }
        fifth = m_angle;
        return true;
    default: {
        const int largest =
            std::max({std::abs(m_minX), std::abs(m_maxX), std::abs(m_minY), std::abs(m_maxY)});
        // An enlargement q/2 draws q from 3 to 2*kHalf/largest, so k * largest <= kHalf; the range
        // is empty unless largest <= 3. Example: largest = 2 gives q from 3 to 5, so k is 1.5, 2
        // or 2.5, and 2.5 * 2 = 5. Otherwise, or one time in ten, the factor is 1/2 or 1/4.
        if (largest > 0 && 3 * largest <= 2 * kHalf && randomChance(90)) {
            const int q = randomInt(3, 2 * kHalf / largest);
            m_factor = MExpression(q) / MExpression(2);
        } else {
            m_factor = MExpression(1) / MExpression(randomChance(50) ? 2 : 4);
        }
        m_factor.simplifyWith(600);
        m_k = 1;
        // m_k holds the decimal value. A shrink is shown as a decimal half the time and an
        // enlargement four times in five. fifth stores k in thousandths, so 2.5 becomes 2500.
        m_factor.evaluate(m_k);
        const bool asDecimal = m_k < 1 ? randomChance(50) : m_k > 1 ? randomChance(80) : false;
        if (asDecimal)
            m_factor = MExpression(m_k);
        fifth = roundToInt(1000 * m_k);
        return true;
    }
    }
}

void MTransformationsTRVGenerator::computeImage()
{
    // The image starts as a copy of the preimage, so its vertex order is the preimage's until the
    // transformation changes it.
    m_image = std::make_unique<MPolygon>(*m_preimage);
    switch (m_kind) {
    case kTranslation:
        m_image->translate(m_dx, m_dy);
        break;
    case kReflection:
        m_image->reflect(m_mirror);
        break;
    case kRotation:
        m_image->rotate(MPoint(0, 0), m_angle);
        break;
    default:
        m_image->scale(m_k);
        break;
    }
    // Snapping to quarters removes rotation noise and keeps dilations by 1/4 exact, e.g. 3 * 0.25
    // = 0.75.
    snapToQuarters(*m_image);
}

std::vector<MPoint> MTransformationsTRVGenerator::vertexImages() const
{
    std::vector<MPoint> images;
    // Empty until computeImage has run.
    if (!m_image)
        return images;
    const int n = m_image->vertexCount();
    for (int i = 1; i <= n; ++i) {
        // The reflected polygon runs K', then backwards: preimage vertex i
        // (i > 1) is its vertex n + 2 - i.
        const int at = m_kind == kReflection && i > 1 ? n + 2 - i : i;
        images.push_back(m_image->vertex(at));
    }
    return images;
}

MPolygon MTransformationsTRVGenerator::imageInOrder(int firstVertex) const
{
    MPolygon ordered(*m_image);
    const std::vector<MPoint> images = vertexImages();
    const int n = int(images.size());
    // Example with n = 3 and firstVertex 2: the new vertices are the images of vertices 2, 3 and
    // 1, matching a reflection's listed letters LMK.
    for (int i = 0; i < n; ++i)
        ordered.moveVertex(i + 1, images[size_t((i + firstVertex - 1) % n)]);
    return ordered;
}

MMathList MTransformationsTRVGenerator::ruleText() const
{
    switch (m_kind) {
    case kTranslation:
        return wrapped(translationText(m_dx, m_dy));
    case kReflection: {
        MMathList rule(MMathObject("reflection across "));
        if (m_mirrorKind == 0)
            rule.add(MMathObject("the x-axis"));
        else if (m_mirrorKind == 1)
            rule.add(MMathObject("the y-axis"));
        else
            rule.add(MMathObject(
                MEquation(MExpression("y"), MExpression(m_mirrorKind == 2 ? "x" : "-x"))));
        return rule;
    }
    case kRotation:
        return wrapped(rotationText(m_angle));
    default: {
        MMathList rule(MMathObject("dilation of "));
        rule.add(MMathObject(m_factor));
        return rule;
    }
    }
}

MGeometryGraph* MTransformationsTRVGenerator::makeGraph(const CString& name, double size) const
{
    // The graph spans -kHalf to kHalf on both axes, with the given size used for both dimensions.
    return new MGeometryGraph(-kHalf, kHalf, -kHalf, kHalf, size, size, 1, 1, 1, 0, name,
                              MGeometryGraph::PlainNumbers, MGeometryGraph::PlainNumbers, 0);
}

MPolygon* MTransformationsTRVGenerator::putOnGraph(MGeometryGraph& graph, const MPolygon& p,
                                                   const CString& letters,
                                                   const CString& suffix) const
{
    // A null result from addInGraphUnits is returned as is; callers test it before colouring.
    auto* copy = static_cast<MPolygon*>(graph.addInGraphUnits(new MPolygon(p)));
    if (copy) {
        copy->addVertexLabels(letters.constData(), suffix, 9, 30);
        copy->addVertexDots(0);
    }
    return copy;
}

MMathList MTransformationsTRVGenerator::imageVertices(bool roundToIntegers) const
{
    // A reflection's list starts at the image of vertex 2, so its coordinates line up with
    // m_imageLetters.
    const MPolygon listed = imageInOrder(m_kind == kReflection ? 2 : 1);
    return listed.vertexCoordinateLabels(m_imageLetters.constData(), "'", roundToIntegers);
}

MExpression MTransformationsTRVGenerator::imageMatrix() const
{
    // Column i holds the image of the preimage's vertex i.
    return imageInOrder(1).vertexMatrix(false, false, false);
}

void MTransformationsTRVGenerator::composeQuestion(MMathList& question, MMathList& answer,
                                                   bool withFigures)
{
    question.clear();
    answer.clear();
    const int form = m_options.givenForm;
    MMathList given;
    // The graph form leaves given empty; each branch below uses given only after checking that the
    // form is not a graph.
    if (form == MTransformationsOptionsRecord::kPoints)
        given = m_preimage->vertexCoordinateLabels(m_letters.constData(), CString(), true);
    else if (form == MTransformationsOptionsRecord::kMatrix)
        given = MMathList(MMathObject(m_preimage->vertexMatrix(true, false, false)));

    switch (m_options.task) {
    case MTransformationsOptionsRecord::kWriteRule: {
        if (form == MTransformationsOptionsRecord::kGraph) {
            std::unique_ptr<MGeometryGraph> graph(makeGraph("Question Graph", kGraphSize));
            putOnGraph(*graph, *m_preimage, m_letters, CString());
            // Only the image is coloured; the preimage keeps its default colour.
            if (MPolygon* image = putOnGraph(*graph, *m_image, m_drawLetters, "'"))
                image->setColor(kBlue, nullptr, false);
            question.add(graph.release());
        } else {
            // Non-graph forms stack the given figure, a padded "to" line and the image in the same
            // form; points are listed unrounded so quarter coordinates show.
            MVerticalList lines;
            lines.addLine(given);
            lines.addLine(MMathObject(form == MTransformationsOptionsRecord::kPoints
                                          ? "                    to"
                                          : "              to"));
            if (form == MTransformationsOptionsRecord::kPoints)
                lines.addLine(imageVertices(false));
            else
                lines.addLine(MMathObject(imageMatrix()));
            question = MMathList(MMathObject(lines));
        }
        answer = ruleText();
        break;
    }
    case MTransformationsOptionsRecord::kGraphImage: {
        if (withFigures) {
            if (MExpQuestion* q = currentQuestion()) {
                // The work graph goes to the current question. The answer shape holds the image,
                // scaled by the graph's device units per x unit so it lines up with that graph,
                // and drawn in red.
                std::unique_ptr<MGeometryGraph> work(makeGraph("Work Shape", kGraphSize));
                const double scale = work->deviceUnitsPerX();
                auto answerShape = std::make_unique<MShape>("Answer Shape");
                auto image = std::make_unique<MPolygon>(*m_image);
                image->scale(scale);
                image->addVertexLabels(m_drawLetters.constData(), "'", 9, 30);
                image->addVertexDots(0);
                image->setColor(kRed, nullptr, false);
                answerShape->addElement(image.release());
                // A figure given as a graph is drawn on the work graph itself; otherwise the
                // preimage joins the answer shape in grey.
                if (form == MTransformationsOptionsRecord::kGraph) {
                    putOnGraph(*work, *m_preimage, m_letters, CString());
                } else {
                    auto original = std::make_unique<MPolygon>(*m_preimage);
                    original->scale(scale);
                    original->addVertexLabels(m_letters.constData(), CString(), 9, 30);
                    original->addVertexDots(0);
                    original->setColor(kGrey, nullptr, false);
                    answerShape->addElement(original.release());
                }
                auto container = std::make_unique<MShape>("Container Shape");
                container->addElement(work.release());
                // The unique_ptrs give up their objects here, so none of them is deleted on
                // leaving this block.
                q->setWorkShape(container.release());
                q->setAlwaysShowWorkShape(true);
                q->setAnswerShape(answerShape.release());
            }
        }
        if (form == MTransformationsOptionsRecord::kGraph) {
            question = ruleText();
        } else {
            MVerticalList lines;
            lines.addLine(ruleText());
            lines.addLine(given);
            question = MMathList(MMathObject(lines));
        }
        // With or without figures, the answer is the image on a smaller graph.
        std::unique_ptr<MGeometryGraph> graph(makeGraph("Work Shape", kAnswerGraphSize));
        putOnGraph(*graph, *m_image, m_drawLetters, "'");
        answer.add(graph.release());
        break;
    }
    default: {
        MVerticalList lines;
        lines.addLine(ruleText());
        if (form == MTransformationsOptionsRecord::kGraph) {
            std::unique_ptr<MGeometryGraph> graph(makeGraph("Question Graph", kGraphSize));
            putOnGraph(*graph, *m_preimage, m_letters, CString());
            MMathList line;
            line.add(graph.release());
            lines.addLine(line);
        } else {
            lines.addLine(given);
        }
        question = MMathList(MMathObject(lines));
        // Dilation images can have quarter coordinates, so only dilations are listed unrounded.
        if (form == MTransformationsOptionsRecord::kMatrix)
            answer = MMathList(MMathObject(imageMatrix()));
        else
            answer = imageVertices(m_kind != kDilation);
        break;
    }
    }
}

void MTransformationsTRVGenerator::addDilationChoices()
{
    static const double kCandidates[7] = {0.25, 0.5, 1.25, 1.5, 2, 2.5, 3};
    static const char* const kFractions[7] = {"1/4", "1/2", "5/4", "3/2", "2", "5/2", "3"};
    // Each pass takes every other factor with an even chance; the passes
    // repeat until four are taken (a bounded number of passes).
    std::vector<int> taken;
    // Each pass visits the factors in order, so the smaller ones are more likely to be taken;
    // after the pass bound, fewer than four may be offered.
    for (int pass = 0; pass < 50 && taken.size() < 4; ++pass) {
        for (int i = 0; i < 7 && taken.size() < 4; ++i) {
            // The true factor is never offered, and no factor is taken twice.
            if (nearlyEqual(kCandidates[i], m_k, 4) ||
                std::find(taken.begin(), taken.end(), i) != taken.end())
                continue;
            if (!randomChance(50))
                continue;
            taken.push_back(i);
            std::vector<MPoint> images;
            for (const MPoint& v : m_preimage->vertices())
                images.emplace_back(toQuarter(kCandidates[i] * v.x), toQuarter(kCandidates[i] * v.y));
            // Recording these images stops makeWrongAnswer from offering the same dilation again.
            m_offeredImages.push_back(images);
            MMathList choice(MMathObject("dilation of "));
            // 2 and 3 always read as whole numbers; the others are decimals 60 percent of the time
            // and fractions otherwise.
            const bool whole = kCandidates[i] == 2 || kCandidates[i] == 3;
            if (!whole && randomChance(60))
                choice.add(MMathObject(MExpression(kCandidates[i])));
            else
                choice.add(MMathObject(MExpression(kFractions[i])));
            addDeferredChoice(choice);
        }
    }
}

void MTransformationsTRVGenerator::buildQuestion(bool)
{
    // The options are read afresh for each question.
    m_options = activeOptions();
    if (!chooseTransformation(false) || !makePreimage()) {
        // restart asks for the whole question to be drawn again.
        restart = true;
        return;
    }
    signature[0] = m_kind;
    // The signature holds the kind in [0], the preimage's vertex keys in [1] to [3], and the
    // chosen parameters in [4] and [5].
    m_preimage->vertexKeys(signature[1], signature[2], signature[3]);
    if (!chooseParameters(signature[4], signature[5])) {
        restart = true;
        return;
    }
    computeImage();
    composeQuestion(questionContent, answerContent, true);
    // Saved before any wrong answer is made, because makeWrongAnswer overwrites m_image and the
    // parameters.
    m_correctImages = vertexImages();
    m_offeredImages.clear();
    m_lastOffered.clear();
    deferredMode = 1;
    // Only a rule question with translations, reflections and rotations all off gets the prepared
    // dilation choices.
    if (m_options.task == MTransformationsOptionsRecord::kWriteRule &&
        !m_options.includeTranslations && !m_options.includeReflections &&
        !m_options.includeRotations)
        addDilationChoices();
}

void MTransformationsTRVGenerator::updateDirections()
{
    const MTransformationsOptionsRecord options = activeOptions();
    const char* prompt = nullptr;
    // The directions, description and prompt follow the task; the prompt is set only when a
    // current question exists.
    switch (options.task) {
    case MTransformationsOptionsRecord::kWriteRule:
        setDefaultDirections("Write a rule to describe each transformation.");
        setDescription("Writing a Rule for a Transformation");
        prompt = "Write a rule for the transformation: ";
        break;
    case MTransformationsOptionsRecord::kGraphImage:
        setDefaultDirections("Graph the image of the figure using the transformation given.");
        setDescription("Graphing the Image of a Transformation");
        prompt = "Graph the image: ";
        break;
    default:
        setDefaultDirections(
            "Find the coordinates of the vertices of each figure after the given transformation.");
        setDescription("Finding the Coordinates of the Image After a Transformation");
        prompt = "Find the vertices of the image: ";
        break;
    }
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(prompt);
}

MMathList MTransformationsTRVGenerator::makeWrongAnswer()
{
    // From candidate kAnyKindFrom on, kinds switched off in the options may also supply wrong
    // rules.
    const bool anyKind = candidateCount >= kAnyKindFrom;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        int fifth = 0;
        int sixth = 0;
        // Each draw replaces the kind, parameters and image held in the members; the preimage and
        // its extents stay.
        if (!chooseTransformation(anyKind) || !chooseParameters(fifth, sixth))
            continue;
        computeImage();
        // No wrong choice moves every vertex where the answer, or a wrong
        // choice offered before, does: two rules for one image (90 degrees
        // counterclockwise and 270 clockwise) are one choice.
        const std::vector<MPoint> images = vertexImages();
        if (images == m_correctImages ||
            std::find(m_offeredImages.begin(), m_offeredImages.end(), images) !=
                m_offeredImages.end())
            continue;
        m_offeredImages.push_back(images);
        MMathList scratch;
        // Without figures the current question's work and answer shapes are left alone; only the
        // answer part is kept, in m_lastOffered.
        composeQuestion(scratch, m_lastOffered, false);
        return m_lastOffered;
    }
    // The kinds allowed so far have no other image: an offered choice again,
    // which the question refuses, so that the count of candidates moves on
    // towards the other kinds.
    if (m_lastOffered.getCount() > 0)
        return m_lastOffered;
    // When no choice has been offered yet either, the question is drawn again and the result of
    // placeholderWrongAnswer is returned.
    restart = true;
    return placeholderWrongAnswer();
}

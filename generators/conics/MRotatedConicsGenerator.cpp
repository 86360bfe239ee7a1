/*
 * Builds the rotated-conic questions, their answers and their wrong choices. buildQuestion takes
 * the active options and draws a conic. questionText then chooses the angle and builds the prompt,
 * and answerFor builds the matching answer; answerFor and every wrong answer reuse that angle, so
 * questionText has to run first. The stored conic itself is never turned: each equation that needs
 * a rotation comes from a copy made by copyOf and turned by rotated. An empty list from
 * questionText or answerFor means the question failed, and buildQuestion then sets restart.
 */
#include "generators/conics/MRotatedConicsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/conics/ConicPropertyFigures.h"
#include "graphics/conics/MConicCircle.h"
#include "graphics/conics/MEllipse.h"
#include "graphics/conics/MHyperbola.h"
#include "graphics/conics/MParabola.h"
#include "util/core/Random.h"

namespace {

// Wraps a single line in a one-line vertical list passed through blockList, the shape that answers
// and the classify choices share.
MMathList oneLine(const MMathList& line)
{
    MVerticalList lines;
    lines.addLine(line);
    return conic_properties::blockList(lines);
}

// The copy turned by the angle; null when the angle has no exact sine and
// cosine.
std::unique_ptr<MConicSection> rotated(const MConicSection& conic, double angle)
{
    // Null comes back either when copyOf does not know the kind or when rotate fails. Callers
    // treat null as a failed question or wrong answer.
    std::unique_ptr<MConicSection> copy = MRotatedConicsGenerator::copyOf(conic);
    if (!copy || !copy->rotate(angle))
        return nullptr;
    return copy;
}

MExpression half(const MExpression& length)
{
    // Halves an axis length to give a semi-axis, then simplifies it.
    MExpression e = length / MExpression(2);
    e.simplify(600);
    return e;
}

} // namespace

M_IMPLEMENT_SERIAL(MRotatedConicsGenerator, CObject, 1)

MRotatedConicsGenerator::MRotatedConicsGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    deferredMode = 1;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MRotatedConicsGenerator::~MRotatedConicsGenerator() = default;

std::unique_ptr<MConicSection> MRotatedConicsGenerator::copyOf(const MConicSection& conic)
{
    // The first kind that matches is copied, and any other kind gives null.
    if (const auto* p = dynamic_cast<const MParabola*>(&conic))
        return std::make_unique<MParabola>(*p);
    if (const auto* e = dynamic_cast<const MEllipse*>(&conic))
        return std::make_unique<MEllipse>(*e);
    if (const auto* h = dynamic_cast<const MHyperbola*>(&conic))
        return std::make_unique<MHyperbola>(*h);
    if (const auto* c = dynamic_cast<const MConicCircle*>(&conic))
        return std::make_unique<MConicCircle>(*c);
    return nullptr;
}

MMathList MRotatedConicsGenerator::angleItem(double angle)
{
    // The angle is truncated to whole degrees for display. The angles chosen here, 30, 45 and 60,
    // show exactly, for example as "θ = 45°".
    const int degrees = int(angle);
    MExpression value(degrees);
    value.addDegreeSigns();
    return MMathList(MMathObject(MEquation(MExpression("theta"), value)));
}

std::unique_ptr<MConicSection> MRotatedConicsGenerator::drawConic() const
{
    const MRotatedConicsOptionsRecord& o = m_options;
    // Slot 1 is always disabled. Index 2 gives an ellipse, index 3 a hyperbola, and every other
    // index a parabola.
    const int kind = randomEnabledIndex(o.useParabola != 0, false, o.useEllipse != 0,
                                        o.useHyperbola != 0);
    switch (kind) {
    case 2:
        return std::make_unique<MEllipse>(makeRandomEllipse(8, 50, true, false, 600, false));
    case 3:
        return std::make_unique<MHyperbola>(makeRandomHyperbola(8, 50, true, false, 600, false));
    default:
        return std::make_unique<MParabola>(makeRandomParabola(8, 50, true, false, true, false));
    }
}

void MRotatedConicsGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    m_conic = drawConic();
    // A null or invalid conic ends the attempt with restart set.
    if (!m_conic || !m_conic->isValid()) {
        restart = true;
        return;
    }
    questionContent = questionText();
    answerContent = answerFor(*m_conic, m_angle, m_options);
    if (questionContent.getCount() == 0 || answerContent.getCount() == 0) {
        restart = true;
        return;
    }
    m_conic->hashKey(&signature[0], &signature[1], &signature[2]);
    setSpaceTrailing(kSpace);
    choiceCount = 5;
    if (m_options.complexity == MRotatedConicsOptionsRecord::kClassify) {
        // The three other names; the answer's own is refused as equal to it.
        choiceCount = 4;
        for (const char* name : {"Parabola", "Circle", "Ellipse", "Hyperbola"})
            addDeferredChoice(oneLine(MMathList(MMathObject(name))));
    }
}

MMathList MRotatedConicsGenerator::questionText()
{
    // The second chance is tried only when the first fails, so 45 and 60 share whatever 30 leaves.
    if (randomChance(33))
        m_angle = 30;
    else if (randomChance(50))
        m_angle = 45;
    else
        m_angle = 60;
    const MRotatedConicsOptionsRecord& o = m_options;
    MEquation equation;
    // xy-to-uv shows the conic's own equation in the chosen form. Eliminate-xy shows the conic
    // turned by minus the angle. Classify and uv-to-xy fall to the default, which shows the conic
    // turned by the angle.
    switch (o.complexity) {
    case MRotatedConicsOptionsRecord::kXYToUV:
        equation = o.equationForm == 0 ? m_conic->standardFormEquation()
                                       : m_conic->rotatedAxesGeneralForm(false);
        break;
    case MRotatedConicsOptionsRecord::kEliminateXY: {
        const auto turned = rotated(*m_conic, -m_angle);
        if (!turned)
            return MMathList();
        equation = turned->rotatedAxesGeneralForm(false);
        break;
    }
    default: {
        const auto turned = rotated(*m_conic, m_angle);
        if (!turned)
            return MMathList();
        equation = turned->rotatedAxesGeneralForm(true);
        break;
    }
    }
    // The extra parentheses make this a variable initialised from the object rather than a
    // function declaration.
    MMathList list((MMathObject(equation)));
    // Only these two kinds show the angle. Eliminate-xy asks the student to find it, and classify
    // does not use it.
    if (o.complexity == MRotatedConicsOptionsRecord::kXYToUV ||
        o.complexity == MRotatedConicsOptionsRecord::kUVToXY) {
        list.add(MMathObject(",  "));
        list.append(angleItem(m_angle));
    }
    return list;
}

MMathList MRotatedConicsGenerator::answerFor(const MConicSection& conic, double angle,
                                             const MRotatedConicsOptionsRecord& options)
{
    MMathList line;
    // Classify answers with the type name. xy-to-uv answers with the conic turned by the angle.
    // Eliminate-xy answers with the unturned conic in u and v, plus the angle. uv-to-xy answers
    // with the unturned conic in x and y. Any other complexity gives an empty list.
    switch (options.complexity) {
    case MRotatedConicsOptionsRecord::kClassify:
        line.add(MMathObject(conic.typeName().constData()));
        break;
    case MRotatedConicsOptionsRecord::kXYToUV: {
        const auto turned = rotated(conic, angle);
        if (!turned)
            return MMathList();
        line.add(MMathObject(turned->rotatedAxesGeneralForm(true)));
        break;
    }
    case MRotatedConicsOptionsRecord::kEliminateXY: {
        MEquation equation;
        // Form 1 uses the general form directly; otherwise x and y in the standard form are
        // replaced by u and v.
        if (options.equationForm == 1) {
            equation = conic.rotatedAxesGeneralForm(true);
        } else {
            equation = conic.standardFormEquation();
            equation.substitute('x', MExpression("u"), 0);
            equation.substitute('y', MExpression("v"), 0);
        }
        line.add(MMathObject(equation));
        line.add(MMathObject(",  "));
        line.append(angleItem(angle));
        break;
    }
    case MRotatedConicsOptionsRecord::kUVToXY:
        line.add(MMathObject(options.equationForm == 1 ? conic.rotatedAxesGeneralForm(false)
                                                       : conic.standardFormEquation()));
        break;
    default:
        return MMathList();
    }
    return oneLine(line);
}

MMathList MRotatedConicsGenerator::makeWrongAnswer()
{
    std::unique_ptr<MConicSection> variant;
    const auto* hyperbola = dynamic_cast<const MHyperbola*>(m_conic.get());
    const auto* ellipse = dynamic_cast<const MEllipse*>(m_conic.get());
    // For a hyperbola, the variant is sometimes an ellipse on the same centre built from the two
    // semi-axes. When the semi-axes are equal it is a circle whose second argument is b squared;
    // for example, semi-axes 3 and 3 give 9.
    if (hyperbola && randomChance(25)) {
        const MExpression a = half(hyperbola->xAxisLength());
        const MExpression b = half(hyperbola->yAxisLength());
        if (a.isEquivalent(b)) {
            MExpression square = b * b;
            square.simplify(600);
            variant = std::make_unique<MConicCircle>(hyperbola->center(), square);
        } else {
            variant = std::make_unique<MEllipse>(hyperbola->center(), b, a);
        }
    } else if (ellipse && randomChance(25)) {
        const MExpression b = half(ellipse->yAxisLength());
        const MExpression a = half(ellipse->xAxisLength());
        const bool horizontal = randomChance(50);
        variant = std::make_unique<MHyperbola>(ellipse->center(), b, a, horizontal);
    } else if (randomChance(50)) {
        variant = copyOf(*m_conic);
        if (auto* p = dynamic_cast<MParabola*>(variant.get()))
            p->perturb(true);
        else if (auto* e = dynamic_cast<MEllipse*>(variant.get()))
            e->perturb();
        else if (auto* h = dynamic_cast<MHyperbola*>(variant.get()))
            h->perturb(true);
    } else {
        // Failing that, a fresh conic is drawn under the same options.
        variant = drawConic();
    }
    // A null or invalid variant gives an empty list.
    if (!variant || !variant->isValid())
        return MMathList();
    // An empty answer is refused as a choice; the framework bounds the
    // attempts.
    return answerFor(*variant, m_angle, m_options);
}

void MRotatedConicsGenerator::updateDirections()
{
    const MRotatedConicsOptionsRecord& o = m_options;
    CString text;
    // The base sentence depends on the complexity, and an unknown complexity leaves the text
    // empty.
    switch (o.complexity) {
    case MRotatedConicsOptionsRecord::kClassify:
        text = "Classify each conic section.";
        break;
    case MRotatedConicsOptionsRecord::kXYToUV:
        text = "Transform each equation from the [xy]-plane to the rotated [uv]-plane.  The "
               "[uv]-plane's angle of rotation is provided.";
        break;
    case MRotatedConicsOptionsRecord::kEliminateXY:
        text = "Eliminate the cross-product term by determining an angle of rotation between "
               "[0]° and [90]° and transforming the equation from the [xy]-plane to the rotated "
               "[uv]-plane.";
        break;
    case MRotatedConicsOptionsRecord::kUVToXY:
        text = "Transform each equation from the rotated [uv]-plane to the [xy]-plane.  The "
               "[uv]-plane's angle of rotation is provided.";
        break;
    default:
        break;
    }
    // The standard-form sentence is added only for eliminate-xy and uv-to-xy, the two kinds whose
    // answer form follows equationForm.
    if (o.equationForm == 0 && (o.complexity == MRotatedConicsOptionsRecord::kEliminateXY ||
                                o.complexity == MRotatedConicsOptionsRecord::kUVToXY))
        text += "  Write the equation in standard form.";
    setDefaultDirections(text);
    setDescription("Rotations of Conic Sections");
    // When a question exists, it takes the same text as its prompt.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(text.constData());
}

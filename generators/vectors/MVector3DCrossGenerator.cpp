/*
 * Generates three-dimensional cross-product questions: the cross product of two vectors, a vector
 * perpendicular to two vectors, the area of the triangle or parallelogram they span, or the volume
 * of the parallelepiped of three. buildQuestion copies the active options into m_options, which
 * every later step reads. drawVectors draws names and integer vectors, either directly or as
 * differences of drawn points; makeQuestionText lays out what is given; and makeAnswer computes
 * the answer from the vectors passed to it. makeWrongAnswer reuses makeAnswer on disturbed copies
 * of the vectors or points. A step that cannot produce a usable question sets restart and stops.
 */
#include "generators/vectors/MVector3DCrossGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

#include <array>

using Ints = std::array<int, 3>;

namespace {

// Bounds on redraws: equal points or vectors (each about 1 in 6859 a pair)
// and perpendicular wrong vectors of a perpendicular-vector question.
constexpr int kMaxDraws = 1000;
constexpr int kMaxWrongDraws = 100;

// Drawn z first, then y, then x.
Ints randomInts()
{
    const int z = randomInt(-9, 9);
    const int y = randomInt(-9, 9);
    const int x = randomInt(-9, 9);
    return {x, y, z};
}

MOrderedNTuple tupleOf(const Ints& p)
{
    return MOrderedNTuple(MExpression(p[0]), MExpression(p[1]), MExpression(p[2]));
}

MExpVector3D vectorOf(const Ints& c)
{
    return MExpVector3D(MExpression(c[0]), MExpression(c[1]), MExpression(c[2]));
}

// The vector runs from the first point to the second: from (1, 2, 3) to (4, 0, 3) gives (3, -2,
// 0).
Ints difference(const Ints& from, const Ints& to)
{
    return {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
}

bool isZero(const Ints& v)
{
    return v[0] == 0 && v[1] == 0 && v[2] == 0;
}

// Every component has the value 0 (a component without a value does not).
bool isZeroVector(const MExpVector3D& v)
{
    // Components are numbered 1 to 3 here, while tuple coordinates use at(0) to at(2).
    for (int i = 1; i <= 3; ++i) {
        double value = 0;
        if (!v.component(i).evaluate(value) || value != 0)
            return false;
    }
    return true;
}

bool isZeroValue(const MExpression& e)
{
    double value = 0;
    // An expression that cannot be evaluated counts as not zero.
    return e.evaluate(value) && value == 0;
}

// The coordinates of a point with integer coordinates (0 where one has no
// value).
Ints coordinates(const MOrderedNTuple& p)
{
    Ints out{0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        double value = 0;
        if (p.at(i).evaluate(value))
            out[size_t(i)] = int(value);
    }
    return out;
}

// name = point, as three items.
void addPoint(MMathList& line, const MExpression& name, const MOrderedNTuple& point)
{
    line.add(MMathObject(name));
    line.add(MMathObject(" = "));
    line.add(MMathObject(point));
}

} // namespace

M_IMPLEMENT_SERIAL(MVector3DCrossGenerator, CObject, 1)

MVector3DCrossGenerator::MVector3DCrossGenerator()
    : m_uName(0), m_vName(0),
      m_wName(0), m_pointNames{MExpression(0), MExpression(0), MExpression(0), MExpression(0)}
{
    kindCode = kKindCode;
    choiceMode = 0;
}

MVector3DCrossGenerator::~MVector3DCrossGenerator() = default;

// The variant flag is ignored; every call redraws the names, vectors and points.
void MVector3DCrossGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    drawVectors();
    // If drawVectors gave up, no question text or answer is built.
    if (restart)
        return;
    questionContent = makeQuestionText();
    answerContent = makeAnswer(m_u, m_v, m_w);
    signature[0] = m_u.fingerprint();
    signature[1] = m_v.fingerprint();
    signature[2] = m_options.find;
    // The third vector enters the signature only for a volume question, the only kind whose answer
    // uses it.
    signature[3] = m_options.find == kVolume ? m_w.fingerprint() : 0;
}

void MVector3DCrossGenerator::drawVectors()
{
    const int kind = m_options.find;
    // Given 0 means vectors in the question: three names from abcuvw and three nonzero, pairwise
    // different vectors. The third vector is drawn even when only two are used.
    if (m_options.given == 0) {
        MExpression letters[3] = {MExpression(0), MExpression(0), MExpression(0)};
        randomVariableTriple(letters[0], letters[1], letters[2], "abcuvw");
        m_uName = makeVectorVariable(letters[0].plainText());
        m_vName = makeVectorVariable(letters[1].plainText());
        m_wName = makeVectorVariable(letters[2].plainText());
        for (int draw = 0;; ++draw) {
            if (draw == kMaxDraws) {
                restart = true;
                return;
            }
            const Ints u = randomInts();
            const Ints v = randomInts();
            const Ints w = randomInts();
            if (isZero(u) || isZero(v) || isZero(w) || u == v || u == w || v == w)
                continue;
            m_u = vectorOf(u);
            m_v = vectorOf(v);
            m_w = vectorOf(w);
            return;
        }
    }
    // The cross product uses two separate segments (first to second point, third to fourth), and
    // the volume uses three edges from the first point, so both need four points. The
    // perpendicular, triangle and parallelogram kinds need three.
    const bool fourPoints = kind == kCrossProduct || kind == kVolume;
    MExpression* n = m_pointNames;
    if (fourPoints)
        randomVariableQuad(n[0], n[1], n[2], n[3], "ABCDPQRSTXYZ");
    else
        randomVariableTriple(n[0], n[1], n[2], "ABCDPQRSTXYZ");
    const CString first = n[0].plainText();
    if (kind == kCrossProduct) {
        // With points A, B, C and D, the cross product names AB and CD; the other kinds name AB
        // and AC, plus AD for the volume.
        m_uName = makeVectorVariable(first + n[1].plainText());
        m_vName = makeVectorVariable(n[2].plainText() + n[3].plainText());
    } else {
        m_uName = makeVectorVariable(first + n[1].plainText());
        m_vName = makeVectorVariable(first + n[2].plainText());
        if (kind == kVolume)
            m_wName = makeVectorVariable(first + n[3].plainText());
    }
    const int count = fourPoints ? 4 : 3;
    Ints p[4];
    for (int draw = 0;; ++draw) {
        if (draw == kMaxDraws) {
            restart = true;
            return;
        }
        for (int i = 0; i < count; ++i)
            p[i] = randomInts();
        // Only the points must differ. The vectors may still come out parallel or coplanar;
        // makeAnswer sets restart when the cross product, area or volume is 0.
        bool distinct = p[0] != p[1] && p[0] != p[2] && p[1] != p[2];
        if (fourPoints)
            distinct = distinct && p[3] != p[0] && p[3] != p[1] && p[3] != p[2];
        if (distinct)
            break;
    }
    // The unused fourth slot is cleared when only three points are drawn.
    for (int i = 0; i < 4; ++i)
        m_points[i] = i < count ? tupleOf(p[i]) : MOrderedNTuple();
    // m_w is reset, so only a volume question carries a third vector from points.
    m_w = MExpVector3D();
    if (kind == kCrossProduct) {
        m_u = vectorOf(difference(p[0], p[1]));
        m_v = vectorOf(difference(p[2], p[3]));
    } else {
        m_u = vectorOf(difference(p[0], p[1]));
        m_v = vectorOf(difference(p[0], p[2]));
        if (kind == kVolume)
            m_w = vectorOf(difference(p[0], p[3]));
    }
}

MMathList MVector3DCrossGenerator::makeQuestionText() const
{
    const int kind = m_options.find;
    MMathList list;
    if (m_options.given == 1) {
        // A triangle question from points shows only its three vertices, one per line.
        if (kind == kTriangle) {
            for (int i = 0; i < 3; ++i)
                addPoint(*list.line(i), m_pointNames[i], m_points[i]);
            return list;
        }
        MMathList* names = list.line(0);
        names->add(MMathObject(m_uName));
        // The separator between the names depends on the kind: a dedicated string for the cross
        // product, commas for the volume, and "and" otherwise.
        names->add(MMathObject(kind == kCrossProduct ? " \xC3\x97 "
                               : kind == kVolume     ? ", "
                                                     : " and "));
        names->add(MMathObject(m_vName));
        if (kind == kVolume) {
            names->add(MMathObject(", and "));
            names->add(MMathObject(m_wName));
        }
        MMathList* given = list.line(1);
        given->add(MMathObject("Given:  "));
        addPoint(*given, m_pointNames[0], m_points[0]);
        given->add(MMathObject("   "));
        addPoint(*given, m_pointNames[1], m_points[1]);
        // The third point, and the fourth when there is one, go on a second line, indented with
        // spaces.
        MMathList* more = list.line(2);
        more->add(MMathObject("             "));
        addPoint(*more, m_pointNames[2], m_points[2]);
        if (kind == kCrossProduct || kind == kVolume) {
            more->add(MMathObject("   "));
            addPoint(*more, m_pointNames[3], m_points[3]);
        }
        return list;
    }
    auto shown = [this](const MExpVector3D& v) {
        // Format 0 shows the vector itself; any other value shows the i, j, k form.
        return m_options.vectorFormat == 0 ? MExpression(v) : v.toUnitVectorForm();
    };
    int line = 0;
    // Only the cross product gets a heading line naming both vectors, which moves the vector lines
    // down by one.
    if (kind == kCrossProduct) {
        MMathList* names = list.line(line++);
        names->add(MMathObject(m_uName));
        names->add(MMathObject(" \xC3\x97 "));
        names->add(MMathObject(m_vName));
    }
    list.line(line++)->add(MMathObject(MEquation(m_uName, shown(m_u))));
    list.line(line++)->add(MMathObject(MEquation(m_vName, shown(m_v))));
    if (kind == kVolume)
        list.line(line)->add(MMathObject(MEquation(m_wName, shown(m_w))));
    return list;
}

MMathList MVector3DCrossGenerator::makeAnswer(MExpVector3D u, MExpVector3D v, MExpVector3D w)
{
    const int kind = m_options.find;
    if (kind == kCrossProduct || kind == kPerpendicular) {
        MExpVector3D c;
        // For the cross product the order is always u then v; for a perpendicular vector either
        // order is right, so randomChance(50) picks u × v or v × u.
        if (kind == kCrossProduct || randomChance(50))
            c = crossProduct(u, v);
        else
            c = crossProduct(v, u);
        // Parallel vectors give a zero cross product, which cannot serve as an answer.
        if (isZeroVector(c)) {
            restart = true;
            return MMathList();
        }
        return MMathList(
            MMathObject(m_options.vectorFormat == 1 ? c.toUnitVectorForm() : MExpression(c)));
    }
    if (kind < kTriangle || kind > kVolume)
        return MMathList();
    MExpression a(0);
    if (kind == kVolume) {
        // The volume is the absolute triple product. For example, u = (1, 0, 0), v = (0, 2, 0) and
        // w = (0, 0, 3): u × v = (0, 0, 2), and w dotted with it gives 6.
        a = makeAbs(dotProduct(w, crossProduct(u, v)));
    } else {
        // The parallelogram's area is the length of u × v, and the triangle's is half that. For
        // example, u = (3, 0, 0) and v = (0, 4, 0) give u × v = (0, 0, 12), so the areas are 12
        // and 6.
        a = crossProduct(u, v).magnitude();
        if (kind == kTriangle)
            a = a / MExpression(2);
    }
    a.simplify(600);
    // A zero area or volume comes from collinear or coplanar points or vectors.
    if (isZeroValue(a)) {
        restart = true;
        return MMathList();
    }
    MMathList answer = approximationAnswerList(a, 1000, false);
    answer.add(MMathObject("  "));
    answer.add(MMathObject(MExpression(kind == kVolume ? "units^3" : "units^2")));
    return answer;
}

MExpVector3D MVector3DCrossGenerator::crossProduct(const MExpVector3D& a, const MExpVector3D& b)
{
    const MExpVector3D c = a.crossProduct(b);
    return MExpVector3D(c.x(), c.y(), c.z());
}

MExpression MVector3DCrossGenerator::dotProduct(const MExpVector3D& a, const MExpVector3D& b)
{
    // The sum is built and simplified from the three products of matching components.
    MExpression sum = a.x() * b.x() + a.y() * b.y();
    sum = sum + a.z() * b.z();
    sum.simplify(600);
    return sum;
}

MExpVector3D MVector3DCrossGenerator::scrambleComponents(MExpVector3D v)
{
    // k picks one of six orders of the components, and each sign is flipped when randomChance(50)
    // fails. For example, k = 4 with (1, -2, 5) and no flips gives (-2, 5, 1).
    const int k = randomInt(1, 6);
    // Where the result's x, y and z come from (1-based) for each k.
    static const int kOrder[6][3] = {{1, 2, 3}, {2, 1, 3}, {3, 2, 1},
                                     {2, 3, 1}, {3, 1, 2}, {1, 3, 2}};
    MExpression c[3] = {MExpression(0), MExpression(0), MExpression(0)};
    // The components are taken z first, so the random calls come in z, y, x order.
    for (int i = 2; i >= 0; --i) {
        c[i] = v.component(kOrder[k - 1][i]);
        if (!randomChance(50))
            c[i] = -c[i];
    }
    MExpVector3D out(c[0], c[1], c[2]);
    out.simplifyComponents(600);
    return out;
}

MExpVector3D MVector3DCrossGenerator::perturbPointVector(MOrderedNTuple a, MOrderedNTuple b)
{
    // k picks a row of kReversed; the first row reverses none of the differences.
    const int k = randomInt(1, 7);
    // The components whose difference runs the wrong way, A - B, for each k.
    static const bool kReversed[7][3] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true},
        {true, true, false},   {true, false, true},  {false, true, true}};
    const Ints p = coordinates(a);
    const Ints q = coordinates(b);
    int c[3] = {0, 0, 0};
    for (int i = 2; i >= 0; --i) {
        const bool chance = randomChance(50);
        // For y a successful chance gives the sum; for x and z the
        // difference.
        const bool sum = i == 1 ? chance : !chance;
        const size_t s = size_t(i);
        if (sum)
            c[i] = p[s] + q[s];
        else
            c[i] = kReversed[k - 1][i] ? p[s] - q[s] : q[s] - p[s];
    }
    MExpVector3D out{MExpression(c[0]), MExpression(c[1]), MExpression(c[2])};
    out.simplifyComponents(600);
    return out;
}

MMathList MVector3DCrossGenerator::makeWrongAnswer()
{
    const int kind = m_options.find;
    for (int attempt = 0; attempt < kMaxWrongDraws; ++attempt) {
        MExpVector3D u;
        MExpVector3D v;
        MExpVector3D w;
        if (m_options.given == 1) {
            // Wrong vectors come from consecutive pairs of points: first and second, second and
            // third, and third and fourth for the volume.
            u = perturbPointVector(m_points[0], m_points[1]);
            v = perturbPointVector(m_points[1], m_points[2]);
            if (kind == kVolume)
                w = perturbPointVector(m_points[2], m_points[3]);
        } else {
            // In vector mode each vector, including the third, gets its own scramble.
            u = scrambleComponents(m_u);
            v = scrambleComponents(m_v);
            w = scrambleComponents(m_w);
        }
        MMathList candidate = makeAnswer(u, v, w);
        // A zero result inside makeAnswer sets restart, and the empty candidate is returned at
        // once rather than retried.
        if (restart)
            return candidate;
        if (kind == kPerpendicular) {
            // A vector perpendicular to both given vectors would be a right
            // answer too.
            const MExpVector3D x = crossProduct(u, v);
            if (isZeroValue(dotProduct(x, m_u)) && isZeroValue(dotProduct(x, m_v)))
                continue;
        }
        return candidate;
    }
    // After kMaxWrongDraws rejected candidates, the whole question is restarted.
    restart = true;
    return MMathList();
}

void MVector3DCrossGenerator::updateDirections()
{
    // The texts follow m_options.find; an unknown kind returns before anything is set.
    const int kind = m_options.find;
    const char* directions = nullptr;
    const char* description = nullptr;
    const char* prompt = nullptr;
    switch (kind) {
    case kCrossProduct:
        directions = "Find the cross product of the given vectors.";
        description = "3D Vectors: Cross Product";
        prompt = "Find cross product: ";
        break;
    case kPerpendicular:
        directions = "Find a vector that is perpendicular to the given vectors.";
        description = "3D Vectors: Perpendicular Vector";
        prompt = "Find a perpendicular vector: ";
        break;
    case kTriangle:
        // The triangle's directions depend on whether points or vectors are given; its prompt does
        // not.
        directions = m_options.given == 1
                         ? "Find the area of a triangle with the given vertices."
                         : "Find the area of a triangle with the given vectors as two adjacent "
                           "sides.";
        description = "3D Vectors: Area of Triangle";
        prompt = "Find the area of triangle with vectors as adjacent sides: ";
        break;
    case kParallelogram:
        directions = "Find the area of a parallelogram with the given vectors as two adjacent "
                     "sides.";
        description = "3D Vectors: Area of Parallelogram";
        prompt = "Find the area of parallelogram with vectors as adjacent sides: ";
        break;
    case kVolume:
        directions = "Find the volume of a parallelepiped with the given vectors as adjacent "
                     "edges.";
        description = "3D Vectors: Volume of Parallelepiped";
        prompt = "Find the volume of parallelepiped with vectors as adjacent edges: ";
        break;
    default:
        return;
    }
    setDefaultDirections(directions);
    setDescription(description);
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(prompt);
}

// The sampling of polar curves r = f(θ): the sectioned sampling with its
// section searches, the adaptive sampler of one section, and the simple
// whole-degree sampling that takes over when the sectioned one gives up.
//
// Every walk counts its steps: a θ range is at most 100 turns wide, and a
// walk ends after as many steps as its range holds even where θ + 1 no
// longer changes θ.

#include "graphics/polar/MPolarCurveSampler.h"

#include "Common/numbers/MRange.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/polar/MPolarGraph.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Scanning.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Bisections stop at this step (degrees).
constexpr double kPrecision = 0.0001;
constexpr double kStraightAngle = 179.5;
constexpr int kCurveWidth = 20;
// A failed evaluation after a value at least this large breaks the simple
// sampling's section (smaller values are taken to be on their way through
// the pole).
constexpr double kBreakAfterValue = 4.0;
// A chord never spans more than a turn: comparing each sample with the
// chord from the last kept one costs the square of the run's length, and
// only a curve that stays within a device unit or two of the pole runs
// straight that long (its extra points are straight and dropped after).
constexpr double kLongestChord = 360.0;

// The steps a walk of `step` from `from` to `to` may take; 0 for a step
// that is not positive and finite.
long walkLimit(double from, double to, double step)
{
    if (!(step > 0.0) || !std::isfinite(step))
        return 0;
    const double n = (to - from) / step;
    if (!(n >= 0.0))
        return 1;
    return long(std::min(n, MPolarGraph::kMaxThetaSpan / step)) + 2;
}

bool usableRange(const MRange& theta)
{
    return std::isfinite(theta.low) && std::isfinite(theta.high) &&
           theta.high - theta.low <= MPolarGraph::kMaxThetaSpan;
}

void styleCurveLine(MSimplePolyLine* line)
{
    line->style().setWidth(kCurveWidth).setLineStyle(0);
}

} // namespace

// ---------------------------------------------------------------------------
// Section searches

bool MPolarGraph::isValidSample(const MExpression& f, char variable, double theta) const
{
    double r = 0.0;
    return f.evaluate(r, variable, theta) && -m_rMax <= r && r <= m_rMax;
}

bool MPolarGraph::findFirst(const MExpression& f, char variable, double from, double to,
                            double step, bool valid, double& out) const
{
    const long limit = walkLimit(from, to, step);
    if (limit == 0)
        return false;
    double p = from;
    for (long i = 0; i < limit && p < to && isValidSample(f, variable, p) != valid; ++i)
        p += step;
    if (nearlyEqual(p, from, 4) && isValidSample(f, variable, p) == valid) {
        out = from;
        return true;
    }
    if (p >= to) {
        step -= p - to;
        p = to;
        if (isValidSample(f, variable, to) != valid)
            return false;
    }
    // The walk stopped one step past the change: bisect back to it.
    while (step > kPrecision) {
        step /= 2;
        if (isValidSample(f, variable, p - step) == valid)
            p -= step;
    }
    out = p;
    return true;
}

bool MPolarGraph::findSectionStart(const MExpression& f, char variable, double from, double to,
                                   double step, double& out) const
{
    return findFirst(f, variable, from, to, step, true, out);
}

bool MPolarGraph::findSectionEnd(const MExpression& f, char variable, double from, double to,
                                 double step, double& out) const
{
    const long limit = walkLimit(from, to, step);
    double h = from;
    if (limit == 0) {
        out = h;
        return true;
    }
    for (long i = 0; i < limit && h + step < to && isValidSample(f, variable, h + step); ++i)
        h += step;
    double gap = step;
    if (to <= h + step) {
        if (isValidSample(f, variable, to)) {
            out = to;
            return true;
        }
        gap = to - h;
    }
    while (gap > kPrecision) {
        gap /= 2;
        if (isValidSample(f, variable, h + gap))
            h += gap;
    }
    out = h;
    return true;
}

bool MPolarGraph::findGapStart(const MExpression& f, char variable, double from, double to,
                               double step, double& out) const
{
    return findFirst(f, variable, from, to, step, false, out);
}

// ---------------------------------------------------------------------------
// The two samplings

MShape* MPolarGraph::plotSections(const MExpression& f, const MRange& theta) const
{
    auto curve = std::make_unique<MShape>("Curve");
    if (!isBuilt() || !usableRange(theta) || theta.low > theta.high)
        return curve.release();
    MExpression tidied(f);
    tidied.simplifyLight();
    const char variable = tidied.zivodiVariable();

    // Each section and the gap after it cover at least a step, so the
    // sections are at most as many as the range has degrees.
    const long limit = walkLimit(theta.low, theta.high, 1.0);
    double from = theta.low;
    double lastEnd = theta.low;
    for (long n = 0; n < limit; ++n) {
        // Where a degree no longer moves θ (far from 0) no gap lies beyond
        // the last end: give up as when none is found.
        if (n > 0 &&
            (!findGapStart(tidied, variable, lastEnd, theta.high, 1.0, from) || from <= lastEnd))
            return nullptr;
        double start = 0.0;
        if (!findSectionStart(tidied, variable, from, theta.high, 1.0, start))
            return curve.release();
        double end = start;
        findSectionEnd(tidied, variable, start, theta.high, 1.0, end);
        MSimplePolyLine* section = MPolarCurveSampler(this, tidied, variable, start, end).run();
        if (section == nullptr)
            return nullptr;
        section->setName(formatCString("Section %i", int(n + 1)));
        curve->addElement(section);
        if (end >= theta.high)
            return curve.release();
        lastEnd = end;
    }
    return curve.release();
}

MShape* MPolarGraph::plotSimple(const MExpression& f, const MRange& theta) const
{
    auto curve = std::make_unique<MShape>("Curve");
    if (!isBuilt() || !usableRange(theta))
        return curve.release();
    MExpression tidied(f);
    tidied.simplifyLight();
    const char variable = tidied.zivodiVariable();

    const long limit = walkLimit(theta.low, theta.high, 1.0);
    long steps = 0;
    double t = theta.low;
    double lastR = 0.0;
    int n = 1;
    std::unique_ptr<MSimplePolyLine> line;
    while (t <= theta.high && steps < limit) {
        if (!line)
            line = std::make_unique<MSimplePolyLine>(formatCString("Section %i", n));
        bool broken = false;
        while (!broken && t <= theta.high && steps < limit) {
            double r = 0.0;
            if (tidied.evaluate(r, variable, t)) {
                if (std::fabs(r) <= m_rMax)
                    line->addPoint(polarToDevice(MPoint(r, t)));
                else
                    broken = true;
                lastR = r;
            } else if (std::fabs(lastR) >= kBreakAfterValue) {
                broken = true;
            }
            t += 1.0;
            ++steps;
        }
        if (line->pointCount() == 1) {
            line->clearPoints();
        } else if (line->pointCount() >= 2) {
            line->removeCollinearPoints(kStraightAngle);
            styleCurveLine(line.get());
            curve->addElement(line.release());
            ++n;
        }
    }
    return curve.release();
}

// ---------------------------------------------------------------------------
// MPolarCurveSampler

MPolarCurveSampler::MPolarCurveSampler(const MPolarGraph* graph, const MExpression& expression,
                                       char variable, double thetaStart, double thetaEnd)
    : m_graph(graph), m_expression(expression), m_variable(variable), m_thetaStart(thetaStart),
      m_thetaEnd(thetaEnd)
{
}

MSimplePolyLine* MPolarCurveSampler::run()
{
    if (!sampleUniform())
        return nullptr;
    selectPoints();
    return makePolyLine();
}

bool MPolarCurveSampler::sampleUniform()
{
    const long limit = walkLimit(m_thetaStart, m_thetaEnd, m_step);
    double theta = m_thetaStart;
    for (long i = 0; i < limit && theta < m_thetaEnd; ++i) {
        if (!addSample(theta))
            return false;
        theta += m_step;
    }
    return addSample(m_thetaEnd);
}

bool MPolarCurveSampler::addSample(double theta)
{
    if (m_samples.count(theta) != 0)
        return true;
    double r = 0.0;
    if (!m_expression.evaluate(r, m_variable, theta))
        return false;
    const MPoint polar(r, theta);
    m_samples.emplace(theta, MPolarSample{polar, m_graph->polarToDevice(polar)});
    return true;
}

void MPolarCurveSampler::selectPoints()
{
    if (m_samples.empty())
        return;
    auto it = m_samples.begin();
    const MPolarSample* lastKept = &it->second;
    const MPolarSample* previous = lastKept;
    m_kept.push_back(lastKept);
    for (++it; it != m_samples.end(); ++it) {
        const MPolarSample* current = &it->second;
        if (previous != lastKept && (current->polar.y - lastKept->polar.y > kLongestChord ||
                                     maxDeviation(*lastKept, *current) > m_tolerance)) {
            m_kept.push_back(previous);
            lastKept = previous;
        }
        previous = current;
    }
    if (previous != lastKept)
        m_kept.push_back(previous);
}

double MPolarCurveSampler::maxDeviation(const MPolarSample& a, const MPolarSample& b) const
{
    const double span = b.polar.y - a.polar.y;
    const long limit = walkLimit(a.polar.y, b.polar.y, m_step);
    double worst = 0.0;
    double theta = a.polar.y + m_step;
    for (long i = 0; i < limit && theta < b.polar.y; ++i, theta += m_step) {
        const auto found = m_samples.find(theta);
        if (found == m_samples.end())
            return 0.0;
        const double k = (theta - a.polar.y) / span;
        const MPoint chord(a.device.x + k * (b.device.x - a.device.x),
                           a.device.y + k * (b.device.y - a.device.y));
        worst = std::max(worst, distanceSquared(found->second.device, chord));
    }
    return std::sqrt(worst);
}

MSimplePolyLine* MPolarCurveSampler::makePolyLine() const
{
    auto* line = new MSimplePolyLine(CString());
    for (const MPolarSample* sample : m_kept)
        line->addPoint(sample->device);
    line->removeCollinearPoints(kStraightAngle);
    styleCurveLine(line);
    return line;
}

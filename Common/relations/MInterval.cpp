/*
 * Stores a stretch of the number line as two double bounds with integer inclusion flags. The
 * private set keeps the bounds ordered; the constructor that takes bounds and the archive reader
 * both go through it. Copying, comparison and storing use the four fields directly.
 */
#include "Common/relations/MInterval.h"

#include "Common/RecordSchema.h"
#include "object/CArchive.h"
#include "object/MException.h"

#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MInterval, CObject, 1)

namespace {

constexpr qint32 kIntervalSchema = 1;

} // namespace

MInterval::MInterval() = default;

// Example: (1, 5, 2, 0) is stored as low 2, open, and high 5, included.
MInterval::MInterval(int lowIncluded, double low, double high, int highIncluded)
{
    set(lowIncluded, low, high, highIncluded);
}

MInterval::MInterval(const MInterval& other)
    : CObject(other), m_high(other.m_high), m_low(other.m_low),
      m_highIncluded(other.m_highIncluded), m_lowIncluded(other.m_lowIncluded)
{
}

MInterval& MInterval::operator=(const MInterval& other)
{
    m_high = other.m_high;
    m_low = other.m_low;
    m_highIncluded = other.m_highIncluded;
    m_lowIncluded = other.m_lowIncluded;
    return *this;
}

MInterval::~MInterval() = default;

void MInterval::set(int lowIncluded, double low, double high, int highIncluded)
{
    // A NaN in either bound resets to the default interval from 20 to 20, open, since no
    // comparison can order a NaN.
    if (std::isnan(low) || std::isnan(high)) {
        *this = MInterval();
        return;
    }
    // Bounds given the wrong way round still mean the same stretch of the
    // line; each flag goes with its bound.
    if (high < low) {
        std::swap(low, high);
        std::swap(lowIncluded, highIncluded);
    }
    m_low = low;
    m_high = high;
    m_lowIncluded = lowIncluded;
    m_highIncluded = highIncluded;
}

void MInterval::get(int& lowIncluded, double& low, double& high, int& highIncluded) const
{
    lowIncluded = m_lowIncluded;
    low = m_low;
    high = m_high;
    highIncluded = m_highIncluded;
}

bool MInterval::operator==(const MInterval& other) const
{
    // Flags are compared as truth values, so 2 and 1 both mean included; bounds must match
    // exactly, with no tolerance.
    return m_low == other.m_low && m_high == other.m_high &&
           (m_lowIncluded != 0) == (other.m_lowIncluded != 0) &&
           (m_highIncluded != 0) == (other.m_highIncluded != 0);
}

void MInterval::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kIntervalSchema << m_low << m_high << m_lowIncluded << m_highIncluded;
        return;
    }
    // Loading goes through set, so a record with reversed or NaN bounds is normalized just as a
    // constructed interval would be.
    readRecordSchema(ar, kIntervalSchema);
    double low = 0.0;
    double high = 0.0;
    qint32 lowIncluded = 0;
    qint32 highIncluded = 0;
    ar >> low >> high >> lowIncluded >> highIncluded;
    set(lowIncluded, low, high, highIncluded);
}

/*
 * Holds a mantissa and a base-ten exponent and moves them through the archive. The archive record
 * is a schema tag, then the mantissa, then the exponent, read back in the same order.
 */
#include "Common/numbers/MSciNumber.h"

#include "Common/RecordSchema.h"
#include "object/CArchive.h"
#include "object/MException.h"

M_IMPLEMENT_SERIAL(MSciNumber, CObject, 1)

namespace {

constexpr qint32 kSciNumberSchema = 1;

} // namespace

MSciNumber::MSciNumber() = default;

MSciNumber::MSciNumber(double mantissa, int exponent) : m_mantissa(mantissa), m_exponent(exponent)
{
}

MSciNumber::MSciNumber(const MSciNumber& other)
    : CObject(other), m_mantissa(other.m_mantissa), m_exponent(other.m_exponent)
{
}

MSciNumber& MSciNumber::operator=(const MSciNumber& other)
{
    m_mantissa = other.m_mantissa;
    m_exponent = other.m_exponent;
    return *this;
}

MSciNumber::~MSciNumber() = default;

void MSciNumber::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kSciNumberSchema << m_mantissa << m_exponent;
        return;
    }
    // The schema tag written first is consumed here, before the two fields.
    readRecordSchema(ar, kSciNumberSchema);
    double mantissa = 0.0;
    // The locals match the stored types, so the reads stay in step with what storing wrote.
    qint32 exponent = 0;
    ar >> mantissa >> exponent;
    m_mantissa = mantissa;
    m_exponent = exponent;
}

#pragma once

#include "object/CObject.h"

#include <QtGlobal>

class CArchive;

// A number in scientific notation: mantissa times ten to the exponent.
class MSciNumber : public CObject
{
    M_DECLARE_SERIAL(MSciNumber)

public:
    MSciNumber();
    MSciNumber(double mantissa, int exponent);
    MSciNumber(const MSciNumber& other);
    MSciNumber& operator=(const MSciNumber& other);
    ~MSciNumber() override;

    double mantissa() const { return m_mantissa; }
    int exponent() const { return m_exponent; }

    // Schema 1: mantissa (double), exponent.
    void Serialize(CArchive& ar) override;

private:
    double m_mantissa = 0.0;
    qint32 m_exponent = 0;
};

#pragma once

#include "object/CObject.h"

#include <QtGlobal>

class CArchive;

// One mark of a number line: a point, a segment or a ray (infinite bounds)
// between low and high, each end included or not. Always low <= high: bounds
// given the wrong way round are exchanged together with their flags; a bound
// that is not a number gives the default interval.
class MInterval : public CObject
{
    M_DECLARE_SERIAL(MInterval)

public:
    // low = high = 20, both ends open.
    MInterval();
    MInterval(int lowIncluded, double low, double high, int highIncluded);
    MInterval(const MInterval& other);
    MInterval& operator=(const MInterval& other);
    ~MInterval() override;

    void get(int& lowIncluded, double& low, double& high, int& highIncluded) const;
    double low() const { return m_low; }
    double high() const { return m_high; }
    bool lowIncluded() const { return m_lowIncluded != 0; }
    bool highIncluded() const { return m_highIncluded != 0; }

    // Exactly equal bounds and flags equal as truth values.
    bool operator==(const MInterval& other) const;
    bool operator!=(const MInterval& other) const { return !(*this == other); }

    // Schema 1: low, high (doubles), lowIncluded, highIncluded.
    void Serialize(CArchive& ar) override;

private:
    void set(int lowIncluded, double low, double high, int highIncluded);

    double m_high = 20.0;
    double m_low = 20.0;
    qint32 m_highIncluded = 0;
    qint32 m_lowIncluded = 0;
};

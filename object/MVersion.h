/*
 * Holds a four-part version number, zero by default, with comparison operators that all go through
 * one part-by-part compare.
 */
#pragma once

#include "object/CString.h"

// A program version a.b.c.d. Minor parts print with two digits, so 2.52 and
// 2.5 (2.05) differ.
class MVersion
{
public:
    MVersion() = default;
    MVersion(int a, int b, int c, int d) : m_parts{a, b, c, d} {}

    void set(int a, int b, int c, int d);
    // i runs from 0 to 3.
    int part(int i) const { return m_parts[i]; }

    bool operator>(const MVersion& other) const { return compare(other) > 0; }
    bool operator<(const MVersion& other) const { return compare(other) < 0; }
    bool operator>=(const MVersion& other) const { return compare(other) >= 0; }
    bool operator<=(const MVersion& other) const { return compare(other) <= 0; }
    bool operator==(const MVersion& other) const { return compare(other) == 0; }
    bool operator!=(const MVersion& other) const { return compare(other) != 0; }

    bool isZero() const;
    int toNumber() const;
    bool parse(CString text);
    CString print(int minParts) const;

private:
    int compare(const MVersion& other) const;

    // All zero by default, so a default MVersion reports isZero.
    qint32 m_parts[4] = {0, 0, 0, 0};
};

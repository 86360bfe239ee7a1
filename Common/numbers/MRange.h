#pragma once

// A numeric interval with a flag per end: 1 when that end belongs to the range (closed), 0 when it
// does not. A single point has low == high with both flags set.
class MRange
{
public:
    MRange() = default;
    MRange(double low, int lowSet, double high, int highSet);

    // Note the order: both ends first, then both flags.
    void set(double low, double high, int lowSet, int highSet);
    // The ends are nearly equal (factor 4): the range is a single point.
    bool isDegenerate() const;

    double low = 0.0;
    int lowSet = 0;
    double high = 0.0;
    int highSet = 0;
};

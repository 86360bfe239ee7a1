#pragma once

class CObList;

// The questions a container answers by asking each of its parts in order:
// a math list asks its items (MMathObject), a vertical list its lines
// (MMathList). The owner keeps its parts in a CObList and hands it out through
// a parts() member that this base may call (the owner befriends it).
template <class Owner, class Part> class MPartQueries
{
public:
    // h = partFingerprint - 3h over the parts, wrapping in 32 bits.
    int fingerprint() const;
    bool hasIllegalItem() const;
    bool containsNodeType(int nodeType) const;
    bool containsMath() const;
    bool containsGraphic() const;
    // The largest magnitude over the parts; false when there are none or when
    // some part has none.
    bool maxValue(double& out) const;

protected:
    // Same number of parts, equal pairwise.
    bool samePartsAs(const Owner& other) const;

private:
    const CObList& partList() const;
};

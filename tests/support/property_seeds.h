#pragma once

#include <QtGlobal>

// The number of seeds a property test runs: MT_PROPERTY_SEEDS when it is set
// to a positive number (CI sets fewer, a long run by hand more), else the
// test's own fallback.
inline int propertySeeds(int fallback = 300)
{
    bool ok = false;
    const int seeds = qEnvironmentVariableIntValue("MT_PROPERTY_SEEDS", &ok);
    return ok && seeds > 0 ? seeds : fallback;
}

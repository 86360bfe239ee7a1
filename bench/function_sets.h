#pragma once

// The function worksheet that bench_worksheet times with --functions:
// decompositions of a composition, three-piece piecewise functions with
// gaps, and extrema read from a graph, every other set multiple choice.

#include "document/MGenerator.h"
#include "document/widgets/MQueryOptions.h"
#include "generators/functions/MExtremaIncreaseDecreaseGenerator.h"
#include "generators/functions/MFunctionOperationsTRVGenerator.h"
#include "generators/functions/MPiecewiseFunctionsGenerator.h"

#include <QList>

// The caller owns the sets. Needs the GUI thread of a widget application
// (each set's options live in its dialog too).
inline QList<MGenerator*> newFunctionSets()
{
    auto* decompositions = new MFunctionOperationsTRVGenerator;
    decompositions->record.complexity = MFunctionOperationsTRVOptionsRecord::kDecompose;
    decompositions->record.normalise();
    auto* piecewise = new MPiecewiseFunctionsGenerator;
    piecewise->record.twoPieces = false;
    piecewise->record.threePieces = true;
    piecewise->record.allowGaps = true;
    auto* extrema = new MExtremaIncreaseDecreaseGenerator;
    extrema->record.m_nGiven = MExtremaIncreaseDecreaseOptionsRecord::kGivenGraph;
    QList<MGenerator*> sets = {decompositions, piecewise, extrema};
    for (int i = 0; i < sets.size(); ++i) {
        MGenerator* set = sets[i];
        set->ensureOptions();
        if (auto* standard = dynamic_cast<MStandardGenerator*>(set))
            standard->multipleChoice = i % 2 == 0 ? 1 : 0;
        set->optionsToDialog();
        set->dialogToOptions();
    }
    return sets;
}

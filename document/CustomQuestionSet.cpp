/*
 * True only for a non-null set whose runtime class name matches exactly.
 */
#include "document/CustomQuestionSet.h"

#include "document/MGenerator.h"

bool isCustomQuestionSet(const MGenerator* set)
{
    return set != nullptr && set->GetRuntimeClass()->getClassName() == "MCustomQuestionGenerator";
}

#include "generators/identities/MMultipleAngleIdentitiesGenerator.h"

// Proof questions wait for the identity engine.
MMultipleAngleIdentitiesGenerator::~MMultipleAngleIdentitiesGenerator() = default;

void MMultipleAngleIdentitiesGenerator::makeVerifyQuestion()
{
    restart = true;
}

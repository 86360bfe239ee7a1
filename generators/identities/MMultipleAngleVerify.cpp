#include "generators/identities/MMultipleAngleIdentitiesGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "generators/identities/MTrigIdentityDerivation.h"
#include "generators/identities/MTrigIdentityEngine.h"

// Proof questions: an identity drawn by the engine and its proof.

MMultipleAngleIdentitiesGenerator::~MMultipleAngleIdentitiesGenerator()
{
    delete m_engine;
}

void MMultipleAngleIdentitiesGenerator::makeVerifyQuestion()
{
    choiceMode = 2;
    if (!m_engine) {
        m_engine = new MTrigIdentityEngine;
        m_engine->loadMultipleAngleIdentities();
    }
    m_engine->growPool();
    switch (m_options.complexity) {
    case MMultipleAngleOptionsRecord::kVerifyEasy: m_engine->setStepRange(3, 3); break;
    case MMultipleAngleOptionsRecord::kVerifyMedium: m_engine->setStepRange(4, 4); break;
    default: m_engine->setStepRange(5, 6); break;
    }
    // A derivation with a double-angle or power-reducing step; the draw and
    // its redraws are one bounded loop, and at the bound the question is
    // made again.
    MTrigIdentityDerivation derivation;
    bool found = false;
    for (int draw = 0; draw < kMaxDerivations && !found; ++draw) {
        if (!m_engine->randomDerivation(derivation, 0))
            break;
        found = m_engine->usesCategory(derivation, 7001) ||
                m_engine->usesCategory(derivation, 7005);
    }
    if (!found || !derivation.stepTexts()) {
        restart = true;
        return;
    }
    answerContent.append(*derivation.stepTexts());
    proofLines.clear();
    proofActions.clear();
    for (const MTrigIdentityStep& step : derivation.steps) {
        proofLines.push_back(step.expression);
        proofActions.push_back(step.action);
    }
    const MEquation identity = derivation.toEquation();
    questionContent.add(MMathObject(identity));
    // Room for the proof beside the question; a blank without width cannot
    // keep the padding going.
    const int wanted = answerContent.measure().width() + 360;
    int width = questionContent.measure().width();
    for (int blanks = 0; blanks < kMaxPadding && width < wanted; ++blanks) {
        questionContent.add(MMathObject(" "));
        const int next = questionContent.measure().width();
        if (next <= width)
            break;
        width = next;
    }
    signature[0] = identity.fingerprint();
}

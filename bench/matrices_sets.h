#pragma once

// The matrix and system topics of the worksheet and the timing tool: one
// table of class names (a topic whose generator has not landed in this
// build is left out), and a set of one made the way a teacher makes it.

#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/widgets/MQueryOptions.h"
#include "object/CObject.h"

// The chapter's topics in the chapter list's order, the sub-kinds after
// their topic, then the topic only documents name.
inline const char* const kMatricesTopicClasses[] = {
    "MMatrixOperationsTRVGenerator",
    "MDeterminantsTRVGenerator",
    "MMatrixInverseTRVGenerator",
    "MCramersRuleTRVGenerator",
    "MMatrixEquationsTRVGenerator",
    "MMultiVarSystemsRowOperationsGenerator",
    "MReducedRowEchelonFormGenerator",
    "MMatrixSystemsOfEquationsTRVGenerator",
    "MPartialFractionsGenerator",
    "MTransformationsTRVGenerator",
};

// The presets by number: 1 Easy, 2 Medium, 3 Hard (0 the defaults).
inline const char* matricesPresetName(int preset)
{
    static const char* const names[] = {"defaults", "Easy", "Medium", "Hard"};
    return preset >= 0 && preset < 4 ? names[preset] : "?";
}

// A new set of the class (the caller's) with the preset of its dialog, in
// the answer format; null when the class is not registered. Needs the GUI
// thread of a widget application.
inline MGenerator* newMatricesSet(const char* className, int preset, bool multipleChoice)
{
    const CRuntimeClass* topic = CRuntimeClass::FromName(className);
    CObject* made = topic ? topic->CreateObject() : nullptr;
    auto* set = dynamic_cast<MGenerator*>(made);
    if (!set) {
        delete made;
        return nullptr;
    }
    if (MQueryOptions* dialog = set->ensureOptions()) {
        set->optionsToDialog();
        dialog->UpdateData(false);
        if (preset == 1)
            dialog->setEasyOptions();
        else if (preset == 2)
            dialog->setMediumOptions();
        else if (preset == 3)
            dialog->setHardOptions();
        if (auto* standard = qobject_cast<MStandardQueryOptions*>(dialog))
            standard->answerFormatIndex = multipleChoice ? 1 : 0;
        set->dialogToOptions();
    }
    set->setAnswerFormat(multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
    return set;
}

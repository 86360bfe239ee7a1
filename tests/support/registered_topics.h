#pragma once

// The topic classes this program registers, as both topic lists name them,
// and sets of them made the way a teacher makes one: the class by name, the
// options dialog's defaults or one of its presets, free response or multiple
// choice.

#include "catalogue/TopicLists.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/widgets/MQueryOptions.h"
#include "object/CObject.h"

#include <QMetaObject>

#include <memory>
#include <set>
#include <string>
#include <vector>

// Each registered class once, in the order of the chapter list, then the
// topic index, then the topics only documents name.
inline std::vector<std::string> registeredTopicClasses()
{
    std::vector<std::string> names;
    std::set<std::string> seen;
    auto add = [&](const MFixedTable<MTopicRow>& rows) {
        for (const MTopicRow& row : rows) {
            const std::string name = row.className;
            if (!name.empty() && CRuntimeClass::FromName(name.c_str()) && seen.insert(name).second)
                names.push_back(name);
        }
    };
    add(chapterListRows());
    add(topicIndexRows());
    // Topics that only documents name: no list offers them.
    for (const char* name : {"MTransformationsTRVGenerator"}) {
        if (CRuntimeClass::FromName(name) && seen.insert(name).second)
            names.push_back(name);
    }
    return names;
}

// The presets of an options dialog; 0 stands for its defaults.
inline const char* presetName(int preset)
{
    static const char* const names[] = {"defaults", "easy", "medium", "hard"};
    return preset >= 0 && preset < 4 ? names[preset] : "?";
}

// A set of the class with the preset's options as its dialog sets them, or
// null when the class is no set or has no dialog for a preset (only the
// defaults then).
inline std::unique_ptr<MGenerator> makeTopicSet(const std::string& name, int preset,
                                                bool multipleChoice)
{
    const CRuntimeClass* type = CRuntimeClass::FromName(name.c_str());
    CObject* made = type ? type->CreateObject() : nullptr;
    std::unique_ptr<MGenerator> set(dynamic_cast<MGenerator*>(made));
    if (!set) {
        delete made;
        return nullptr;
    }
    const int format = multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse;
    MQueryOptions* dialog = set->ensureOptions();
    // The teacher's own question is empty by default: each set made is
    // filled with the next of its editor's examples.
    if (name == "MCustomQuestionGenerator" && dialog) {
        if (preset != 0)
            return nullptr;
        static int example = 0;
        example = example % 10 + 1;
        QMetaObject::invokeMethod(dialog, "applyExample", Q_ARG(int, example));
        dialog->UpdateData(false);
        dialog->UpdateData(true);
        set->dialogToOptions();
        set->setAnswerFormat(format);
        return set;
    }
    if (!dialog) {
        if (preset != 0)
            return nullptr;
        set->setAnswerFormat(format);
        return set;
    }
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
    set->setAnswerFormat(format);
    return set;
}

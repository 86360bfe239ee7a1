#pragma once

#include "object/CObject.h"

// A preset sub-kind: a narrower topic offered as a topic of its own. It is
// its parent generator with some option values preset, and nothing else: it
// declares no member, makes the same questions with the same options dialog,
// and the teacher may change every option afterwards. What it adds is its
// own class record (base name: the parent's class name), under which
// documents store the set, and a create function that runs the parent's
// constructor and then assigns the presets.
//
// The presets take effect only for a set created new through the registry
// (CRuntimeClass::CreateObject); reading a stored set runs the create
// function first, so the stored options then overwrite the presets, and a
// copy through the archive is again the sub-kind with the copied options.
//
// In the family's header:
//
//     M_DECLARE_PRESET_SUBKIND(MVectorOperationsAddGenerator, MVectorOperationsGenerator);
//
// and in its source, the presets as the body:
//
//     M_IMPLEMENT_PRESET_SUBKIND(MVectorOperationsAddGenerator, MVectorOperationsGenerator)
//     {
//         opposite = 0;
//         unit = 0;
//         scalar = 0;
//         addSubtract = 1;
//         combination = 0;
//     }

#define M_DECLARE_PRESET_SUBKIND(cls, parent)                                                      \
    class cls final : public parent                                                                \
    {                                                                                              \
        M_DECLARE_SERIAL(cls)                                                                      \
                                                                                                   \
    public:                                                                                        \
        cls() = default;                                                                           \
        /* Assigns the presets to the parent's option fields. */                                   \
        void applyPresets();                                                                       \
    }

#define M_IMPLEMENT_PRESET_SUBKIND(cls, parent)                                                    \
    static_assert(sizeof(cls) == sizeof(parent), "a preset sub-kind adds no member");              \
    CRuntimeClass cls::class##cls(#cls, #parent, &cls::createObject, 1);                           \
    CRuntimeClass* cls::GetRuntimeClass() const                                                    \
    {                                                                                              \
        return &cls::class##cls;                                                                   \
    }                                                                                              \
    CObject* cls::createObject()                                                                   \
    {                                                                                              \
        auto* object = new cls;                                                                    \
        object->applyPresets();                                                                    \
        return object;                                                                             \
    }                                                                                              \
    void cls::applyPresets()

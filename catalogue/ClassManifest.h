#pragma once

#include "catalogue/FixedTable.h"

#include <QtGlobal>

// The manifest of every class that documents name: the 248 registered class
// names with the base-class name and schema number each record carries. The
// names and schemas are part of the document format (an archive writes them
// into its class tags), so they are written down once here and checked
// against the live registry by tests/catalogue/registry.
//
// Registration itself stays with each class: its own M_IMPLEMENT_SERIAL (or,
// for a preset sub-kind, its family's record) registers it when its library
// is linked, and lookups go by name through CRuntimeClass::FromName. The
// order of this table is a listing only; nothing depends on the order in
// which classes register.
//
// Names are byte-exact and case-sensitive, misspellings included
// ("MFundmentalIdentitiesGenerator", "MVectorDotOrthagonalGenerator",
// "MPropertiesHyperbolasTRVGenerator"): stored documents carry them. Two base
// names, "MConicSection" and "MGenerator", name classes without a record of
// their own; base names are recorded data and no lookup walks them.

// The library that registers a class. The generator families are one
// library each; a preset sub-kind belongs to its parent's family.
enum class MClassHome
{
    Object,
    Common,
    Graphics,
    Document,
    Custom,
    Trigonometry,
    TrigIdentities,
    ExponentialsAndLogarithms,
    Polynomials,
    Functions,
    SequencesAndSeries,
    Probability,
    MatricesAndSystems,
    Vectors,
    PolarComplexParametric,
    ConicSections,
    Limits,
    DerivativesAndIntegrals,
};

// A readable name of the home, for messages.
const char* classHomeName(MClassHome home);

struct MClassManifestEntry
{
    const char* name;
    const char* baseName; // "" for CObject
    qint32 schema;        // -1 CObject, 0 CObList, 1 every other class
    MClassHome home;
    // A preset sub-kind: a registered subclass of a topic generator that adds
    // only its own record and preset option values; baseName is the parent.
    bool presetSubKind;
};

MFixedTable<MClassManifestEntry> classManifest();

// The entry registered under exactly this name, or null.
const MClassManifestEntry* findManifestEntry(const char* name);

#include "catalogue/ClassManifest.h"
#include "object/CArchive.h"
#include "object/CObject.h"
#include "object/CPtrList.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "test_classes.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace registry_test {

namespace {

// The libraries of registered classes that have landed and that this program
// links (it links every library the build has). Add each one here as it
// lands: graphics, document, custom and the generator families.
const std::set<MClassHome> kLandedHomes = {
    MClassHome::Object,
    MClassHome::Common,
    MClassHome::Document,
    // Exponentials and logarithms: the function topics, the equations and
    // compound interest.
    MClassHome::ExponentialsAndLogarithms,
    // Trigonometry's identities, equations and inverse functions.
    MClassHome::TrigIdentities,
    // Polynomials: division and zeros; graphs, equations and inequalities.
    MClassHome::Polynomials,
    // The function topics: inverses, operations and decomposition,
    // piecewise functions, transformations, extrema and power functions.
    MClassHome::Functions,
    // Vectors in the plane and in space.
    MClassHome::Vectors,
    // Probability and counting, word problems included.
    MClassHome::Probability,
    // Matrices and systems, with partial fractions and transformations.
    MClassHome::MatricesAndSystems,
    // The whole chapter of sequences and series, with induction and power
    // series.
    MClassHome::SequencesAndSeries,
    // Conic sections: writing equations, graphs and properties, rotations.
    MClassHome::ConicSections,
    // Polar coordinates, complex numbers in polar form and parametric
    // equations.
    MClassHome::PolarComplexParametric,
    // Continuity and the limit topics.
    MClassHome::Limits,
    // Rates of change, derivatives and integrals.
    MClassHome::DerivativesAndIntegrals,
    // The teacher's own questions.
    MClassHome::Custom,
};

// Libraries that land in parts: the classes of theirs that have landed.
// Graphics: the element style, the figure leaves, shapes, line-segment
// figures, polygons and triangles, the named figures and solids and the
// three-dimensional axes, the coordinate plane, the older function graph with
// its features and the number line, the conic sections. Trigonometry: radians
// and degrees with its sub-kinds, right-triangle ratios, functions of any
// angle.
const std::set<std::string> kLandedClassesOfPartHomes = {
    "MElementStyle",
    "MSimpleLineSegment",
    "MSimpleCircle",
    "MSimpleEllipse",
    "MSimpleArc",
    "MSimpleBezierFigure",
    "MSimplePolygon",
    "MSimplePolyLine",
    "MLabel",
    "MPointElement",
    "MShape",
    "MLineSegment",
    "MPolygon",
    "MTriangle",
    "MArc",
    "MCircle",
    "MRectangle",
    "MSquare",
    "MParallelogram",
    "MRhombus",
    "MTrapezoid",
    "MQuadrilateral",
    "MKite",
    "MPrism",
    "MPyramid",
    "MRectangularPrism",
    "MRectangularPyramid",
    "MTriangularPrismEx",
    "MRectangularPrismEx",
    "MPolygonPrismEx",
    "MTriangularPyramidEx",
    "MRectangularPyramidEx",
    "MPolygonPyramidEx",
    "MPolyLine",
    "MBezierFigure",
    "MSpiral",
    "MCone",
    "MCylinder",
    "MSphere",
    "MParallelAndTransversal",
    "M3DGraph",
    "MGraphFeature",
    "MVerticalLine",
    "MGraphFunction",
    "MGraphPoint",
    "MGraph",
    "MLineGraph",
    "MGeometryGraph",
    "MParabola",
    "MHyperbola",
    "MEllipse",
    "MConicCircle",
    // Trigonometry: the topics without figures first.
    "MDegreesAndRadiansGeneratorTRV",
    "MDegreesToRadiansGenerator",
    "MRadiansToDegreesGenerator",
    "MRightTriTrigRatiosGeneratorTRV",
    "MTrigRatiosAnyGeneratorTRV",
    "MRightTriTrigAnglesSidesGeneratorTRV",
    "MLawOfSinesAreaGeneratorTRV",
    "MHeronsFormulaGeneratorTRV",
    "MLawOfCosinesGeneratorTRV",
    "MLawOfSinesGeneratorTRV",
    "MTrigAnglesGeneratorTRV",
    "MSketchAngleGenerator",
    "MStateReferenceAngleGenerator",
    "MGraphTrigGeneratorTRV",
    "MGraphTrigTranslationsGenerator",
    "MGraphTrigDilationsGenerator",
};

// Classes whose reading rebuilds a field from others: a read-only question
// set shows its origin program's abbreviation before its description. A
// fresh object saves differently once; after one round it saves the same.
const std::set<std::string> kRebuiltWhenRead = {"MReadOnlyGenerator"};

bool hasLanded(const MClassManifestEntry& entry)
{
    return kLandedHomes.count(entry.home) != 0 || kLandedClassesOfPartHomes.count(entry.name) != 0;
}

// A new-class tag: 0xFFFF, the schema and the name's length (16 bits each,
// little-endian), then the name.
quint16 tagSchema(const QByteArray& bytes)
{
    return quint16(quint8(bytes.at(2)) | (quint8(bytes.at(3)) << 8));
}

} // namespace

TEST(ClassRegistry, EveryRegisteredClassIsInTheManifest)
{
    const auto records = CRuntimeClass::registeredClasses();
    ASSERT_FALSE(records.empty());
    for (const CRuntimeClass* record : records) {
        const CString name = record->getClassName();
        if (testOnlyClasses().count(name.constData()))
            continue;
        const MClassManifestEntry* entry = findManifestEntry(name);
        ASSERT_NE(entry, nullptr) << name.constData() << " is registered but not in the manifest";
        EXPECT_EQ(record->getBaseClassName(), entry->baseName) << name.constData();
        EXPECT_EQ(record->schema(), entry->schema) << name.constData();
        EXPECT_TRUE(hasLanded(*entry))
            << name.constData() << " is registered by " << classHomeName(entry->home)
            << ", which the lists of landed libraries and classes lack";
    }
}

TEST(ClassRegistry, EveryManifestClassOfALandedLibraryIsRegistered)
{
    int expected = 0;
    for (const MClassManifestEntry& entry : classManifest()) {
        if (!hasLanded(entry))
            continue;
        ++expected;
        const CRuntimeClass* record = CRuntimeClass::FromName(entry.name);
        ASSERT_NE(record, nullptr) << entry.name << " (" << classHomeName(entry.home) << ")";
        EXPECT_EQ(record->getClassName(), entry.name);
    }
    EXPECT_EQ(CRuntimeClass::registeredClasses().size(),
              size_t(expected) + testOnlyClasses().size());
}

TEST(ClassRegistry, LookupsAreExactAndCObjectCannotBeCreated)
{
    CRuntimeClass* object = CRuntimeClass::FromName("CObject");
    ASSERT_EQ(object, &CObject::classCObject);
    EXPECT_EQ(object->CreateObject(), nullptr);
    EXPECT_EQ(object->getBaseClassName(), "");
    for (const char* name : {"cobject", "MConicSection", "MGenerator", ""})
        EXPECT_EQ(CRuntimeClass::FromName(name), nullptr) << '"' << name << '"';
}

TEST(ClassRegistry, EachClassIsCreatedAsItselfAndSurvivesTheArchive)
{
    for (CRuntimeClass* record : CRuntimeClass::registeredClasses()) {
        const char* name = record->className().constData();
        if (record == &CObject::classCObject)
            continue;
        std::unique_ptr<CObject> object(record->CreateObject());
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->GetRuntimeClass(), record) << name;

        // Written with its class tag, it reads back as the same class and
        // writes the same bytes again.
        const QByteArray bytes = storeTaggedObject(object.get());
        ASSERT_GE(bytes.size(), 6) << name;
        EXPECT_EQ(tagSchema(bytes), record == RUNTIME_CLASS(CObList) ? 0 : 1) << name;
        std::unique_ptr<CObject> back;
        qint64 left = -1;
        try {
            back = loadTaggedObject(bytes, record, &left);
        } catch (const MException& e) {
            ADD_FAILURE() << name << ": " << e.what();
            continue;
        }
        ASSERT_NE(back, nullptr) << name;
        EXPECT_EQ(back->GetRuntimeClass(), record) << name;
        EXPECT_EQ(left, 0) << name;
        if (kRebuiltWhenRead.count(name)) {
            const QByteArray once = storeTaggedObject(back.get());
            EXPECT_EQ(storeTaggedObject(loadTaggedObject(once, record).get()), once) << name;
            continue;
        }
        EXPECT_EQ(storeTaggedObject(back.get()), bytes) << name;
    }
}

TEST(ClassRegistry, ATagWithAnotherSchemaIsRefused)
{
    std::unique_ptr<CObject> matrix(CRuntimeClass::FromName("MMatrix")->CreateObject());
    QByteArray bytes = storeTaggedObject(matrix.get());
    ASSERT_EQ(tagSchema(bytes), 1);
    bytes[2] = 2;
    EXPECT_THROW(loadTaggedObject(bytes), MArchiveUnknownSchema);

    // CObject's schema is versionable, so its tag passes the schema test and
    // then fails because nothing can be created for it.
    QByteArray object("\xFF\xFF\xFF\xFF\x07\x00"
                      "CObject",
                      13);
    EXPECT_THROW(loadTaggedObject(object), MArchiveCreateObjectFailed);
}

} // namespace registry_test

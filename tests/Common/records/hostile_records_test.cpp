// The records of every math class a document holds. A freshly built object
// saves, loads and saves again to the same bytes, and reading takes exactly
// the bytes written. Every prefix of a record is refused with an
// MException; a damaged byte is refused or gives an object that itself
// saves and reads back; records found hostile by fuzzing stay harmless.

#include "Common/MMathObject.h"
#include "Common/composite/MEvaluation.h"
#include "Common/composite/MExpVector.h"
#include "Common/composite/MIntegral.h"
#include "Common/composite/MMatrix.h"
#include "Common/composite/MOrderedNTuple.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/composite/MPoint.h"
#include "Common/composite/MSummation.h"
#include "Common/composite/MVector.h"
#include "Common/composite/MVectorVar.h"
#include "Common/containers/MFancyText.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MSciNumber.h"
#include "Common/numbers/MTerm.h"
#include "Common/relations/MApproximation.h"
#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "Common/relations/MInterval.h"
#include "Common/relations/MLinearEquation.h"
#include "Common/relations/MLinearInequality.h"
#include "Common/relations/MSolutionSet.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "support/object_archive.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace hostile_records_test {

namespace {

template <class T> QByteArray save(T& value)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    if constexpr (std::is_base_of_v<CObject, T>)
        value.Serialize(ar);
    else
        ar << value;
    ar.Close();
    return buffer.data();
}

// Reads a fresh object from the bytes (archive exceptions pass to the
// caller), tells how many bytes were left unread, and returns what the
// object saves. With `use`, the object is first used as a page would use
// it: its markup texts and its measured extent.
template <class T>
QByteArray loadAndSave(const QByteArray& bytes, qint64* left = nullptr, bool use = true)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    T value;
    if constexpr (std::is_base_of_v<CObject, T>)
        value.Serialize(ar);
    else
        ar >> value;
    if (left)
        *left = ar.bytesLeft();
    if constexpr (std::is_base_of_v<MPrintable, T>) {
        if (use) {
            value.markupText(MPrintable::kLatex);
            value.markupText(MPrintable::kAsciiMath);
            value.measure();
        }
    }
    return save(value);
}

struct RecordCase
{
    std::string name;
    QByteArray bytes;
    std::function<QByteArray(const QByteArray&, qint64*, bool)> reload;
};

template <class T> RecordCase recordCase(const std::string& name, T value)
{
    return {name, save(value), &loadAndSave<T>};
}

MMathObject withAttributes(MMathObject object)
{
    object.setFontSize(360);
    object.setTextColor(0x0000FF);
    object.setFontWeight(700);
    object.setItalic(1);
    object.setUnderline(1);
    return object;
}

MSolutionSet sampleSolutionSet()
{
    MSolutionSet set;
    set.append(MExpression("-3"), 2);
    set.append(MExpression("1/2"), 1);
    return set;
}

MMathList sampleList()
{
    MMathList list;
    list.add(MMathObject("Solve "));
    list.add(MMathObject(MExpression("x^2 - 4")));
    list.add(withAttributes(MMathObject(MEquation("x = 2"))));
    return list;
}

MVerticalList sampleStack()
{
    MVerticalList stack;
    stack.addLine(MMathObject(MEquation("2x + 1 = 5")));
    stack.addLine(MMathObject(MEquation("x = 2")));
    return stack;
}

// Every record class, default-built and with a typical value; expressions
// with every payload node; the tagged holder with every kind it can store.
std::vector<RecordCase> recordCases()
{
    std::vector<RecordCase> cases = {
        recordCase("MNumber", MNumber()),
        recordCase("MNumber 7/3", MNumber(7, 3)),
        recordCase("MNumber 2.5", MNumber(2.5)),
        recordCase("MExpression", MExpression()),
        recordCase("MMathObject", MMathObject()),
        recordCase("MMathList", MMathList()),
        recordCase("MMathList typical", sampleList()),
        recordCase("MEquation", MEquation()),
        recordCase("MEquation typical", MEquation("2x + 1 = 5")),
        recordCase("MInequality", MInequality()),
        recordCase("MInequality typical", MInequality("x <= 3")),
        recordCase("MApproximation", MApproximation()),
        recordCase("MApproximation typical", MApproximation(MExpression("x"), MExpression(1.41))),
        recordCase("MSolutionSet", MSolutionSet()),
        recordCase("MSolutionSet typical", sampleSolutionSet()),
        recordCase("MCompoundInequality", MCompoundInequality()),
        recordCase("MCompoundInequality typical", MCompoundInequality(CString("-1 < x <= 3"))),
        recordCase("MInterval", MInterval()),
        recordCase("MInterval typical", MInterval(1, -2.5, 3.0, 0)),
        recordCase("MLinearEquation", MLinearEquation()),
        recordCase("MLinearEquation typical", MLinearEquation(2, -3, 6)),
        recordCase("MLinearInequality", MLinearInequality()),
        recordCase("MLinearInequality typical",
                   MLinearInequality(1, 2, 3, MInequality::LessOrEqual)),
        recordCase("MSciNumber", MSciNumber()),
        recordCase("MSciNumber typical", MSciNumber(6.02, 23)),
        recordCase("MVerticalList", MVerticalList()),
        recordCase("MVerticalList typical", sampleStack()),
        recordCase("MFancyText", MFancyText()),
        recordCase("MFancyText typical", MFancyText(CString("Hello"), 3, 14, "Arial", 0xFF)),
        recordCase("MMatrix", MMatrix()),
        recordCase("MMatrix typical", MMatrix("[[1, 2], [3, x]]")),
        recordCase("MIntegral", MIntegral()),
        recordCase("MIntegral typical", *MExpression("integral(x^2, 0, 1)").integral()),
        recordCase("MEvaluation", MEvaluation()),
        recordCase("MEvaluation typical", *MExpression("eval(x^2 + 1, 0, 3)").evaluation()),
        recordCase("MSummation", MSummation()),
        recordCase("MSummation typical", MSummation("sum from [k = 1] to [n] of [k^2]")),
        recordCase("MPoint", MPoint()),
        recordCase("MPoint typical", MPoint(1.5, -2.0)),
        recordCase("MVector", MVector()),
        recordCase("MVector typical", MVector(3.0, 4.0)),
        recordCase("MOrderedPair", MOrderedPair()),
        recordCase("MOrderedPair typical", MOrderedPair(MExpression("1/2"), MExpression("y"))),
        recordCase("MOrderedNTuple", MOrderedNTuple()),
        recordCase("MOrderedNTuple typical",
                   MOrderedNTuple(MExpression(1), MExpression("x"), MExpression("-3"))),
        recordCase("MVectorVar", MVectorVar()),
        recordCase("MVectorVar typical", MVectorVar(CString("AB"))),
        recordCase("MExpVector2D", MExpVector2D()),
        recordCase("MExpVector2D typical", MExpVector2D(MExpression(1), MExpression("2x"))),
        recordCase("MExpVector3D", MExpVector3D()),
        recordCase("MExpVector3D typical",
                   MExpVector3D(MExpression("x"), MExpression(0), MExpression("-1/2"))),
    };
    // Expressions of every payload node.
    for (const char* text :
         {"x^2 + 1", "[[1, 2], [3, 4]]", "det([[1, 2], [3, 4]])", "eval(x^2 + 1, 0, 3)",
          "integral(x^2, 0, 1)", "[sum from [k = 1] to [n] of [k^2]]", "vector(1, 2)",
          "vector(x, 2x, -3)", "vector(v)"}) {
        if (!MExpression(text).isWellFormed())
            ADD_FAILURE() << text << " does not read as the payload it names";
        cases.push_back(recordCase(std::string("MExpression ") + text, MExpression(text)));
        cases.push_back(
            recordCase(std::string("MMathObject ") + text, MMathObject(MExpression(text))));
    }
    // The holder with every kind it stores, with and without attributes.
    const std::vector<std::pair<std::string, MMathObject>> held = {
        {"text", MMathObject("Find x.")},
        {"equation", MMathObject(MEquation("2x + 1 = 5"))},
        {"inequality", MMathObject(MInequality("x > -1"))},
        {"solution set", MMathObject(sampleSolutionSet())},
        {"compound inequality", MMathObject(MCompoundInequality(CString("x < 0 or x >= 2")))},
        {"ordered pair", MMathObject(MOrderedPair(MExpression(3), MExpression(-4)))},
        {"n-tuple", MMathObject(MOrderedNTuple(MExpression(1), MExpression(2), MExpression(3)))},
        {"approximation", MMathObject(MApproximation(MExpression("x"), MExpression(2.24)))},
        {"vertical list", MMathObject(sampleStack())},
        {"styled text", MMathObject(MFancyText(CString("Note"), 1, 12, "Times New Roman", 0))},
    };
    for (const auto& [name, object] : held) {
        cases.push_back(recordCase("MMathObject " + name, object));
        cases.push_back(recordCase("MMathObject " + name + " styled", withAttributes(object)));
    }
    return cases;
}

} // namespace

TEST(RecordRoundTrip, FreshObjectsSaveLoadAndSaveAgainIdentically)
{
    const std::vector<RecordCase> cases = recordCases();
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A typical value that fell back to the default object would test
        // nothing more.
        const std::string suffix = " typical";
        if (c.name.size() > suffix.size() &&
            c.name.compare(c.name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            const std::string base = c.name.substr(0, c.name.size() - suffix.size());
            for (const RecordCase& d : cases) {
                if (d.name == base) {
                    EXPECT_NE(d.bytes, c.bytes) << "the typical value is the default one";
                }
            }
        }
        QByteArray again;
        qint64 left = -1;
        try {
            again = c.reload(c.bytes, &left, false);
        } catch (const MException&) {
            ADD_FAILURE() << "the record does not read back: " << c.bytes.toHex().constData();
            continue;
        }
        EXPECT_EQ(left, 0) << "reading leaves bytes of the record unread";
        EXPECT_EQ(again.toHex().toStdString(), c.bytes.toHex().toStdString());
    }
}

// Lists of objects hold records by class name: every registered math class
// is found by its name, and its default object written with its class tag
// reads back as that class and writes the same bytes.
TEST(RecordRoundTrip, TaggedRecordsReadBackAsTheirClass)
{
    for (const char* name : {"MMathObject",
                             "MMathList",
                             "MVerticalList",
                             "MFancyText",
                             "MMathSet",
                             "MInterval",
                             "MCompoundInequality",
                             "MLinearEquation",
                             "MLinearInequality",
                             "MSciNumber",
                             "MMatrix",
                             "MIntegral",
                             "MEvaluation",
                             "MSummation",
                             "MPoint",
                             "MVector",
                             "MOrderedPair",
                             "MOrderedNTuple",
                             "MVectorVar",
                             "MExpVector2D",
                             "MExpVector3D"}) {
        SCOPED_TRACE(name);
        CRuntimeClass* cls = CRuntimeClass::FromName(name);
        ASSERT_NE(cls, nullptr);
        std::unique_ptr<CObject> object(cls->CreateObject());
        ASSERT_NE(object, nullptr);
        const QByteArray bytes = storeTaggedObject(object.get());
        qint64 left = -1;
        std::unique_ptr<CObject> again = loadTaggedObject(bytes, cls, &left);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->GetRuntimeClass(), cls);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(storeTaggedObject(again.get()).toHex().toStdString(),
                  bytes.toHex().toStdString());
    }
}

// Drawing is a const operation: what a page has shown saves as it was read,
// and pages drawn on several threads never write to a shared object.
TEST(RecordRoundTrip, MeasuringChangesNothingThatIsStored)
{
    for (const RecordCase& c : recordCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.reload(c.bytes, nullptr, true).toHex().toStdString(),
                  c.bytes.toHex().toStdString());
    }
}

TEST(HostileRecords, EveryPrefixOfARecordIsRefused)
{
    for (const RecordCase& c : recordCases()) {
        SCOPED_TRACE(c.name);
        for (int n = 0; n < c.bytes.size(); ++n) {
            const QByteArray prefix = c.bytes.left(n);
            EXPECT_THROW(c.reload(prefix, nullptr, true), MException)
                << "prefix of " << n << " bytes: " << prefix.toHex().constData();
        }
    }
}

// Objects nested through each kind of container: a record as deep as a
// worksheet ever gets reads back; one nested beyond the reader's depth
// limit is refused with an MException instead of running out of stack.
MExpression wrapInVector(const MExpression& e)
{
    return MExpression(MExpVector2D(e, MExpression(0)));
}

MExpression wrapInMatrix(const MExpression& e)
{
    MMatrix m(1, 1);
    *m.at(1, 1) = e;
    return MExpression(m);
}

MExpression wrapInSummation(const MExpression& e)
{
    return MExpression(MSummation(MEquation("k = 1"), MExpression("n"), e));
}

MMathObject wrapInVerticalList(const MMathObject& inner)
{
    MVerticalList stack;
    stack.addLine(inner);
    return MMathObject(stack);
}

TEST(HostileRecords, NestingBeyondTheDepthLimitIsRefused)
{
    const std::vector<std::pair<const char*, MExpression (*)(const MExpression&)>> wraps = {
        {"vector", &wrapInVector},
        {"matrix", &wrapInMatrix},
        {"summation", &wrapInSummation},
    };
    for (const auto& [name, wrap] : wraps) {
        SCOPED_TRACE(name);
        MExpression shallow("x");
        for (int i = 0; i < 10; ++i)
            shallow = wrap(shallow);
        const QByteArray bytes = save(shallow);
        EXPECT_EQ(loadAndSave<MExpression>(bytes, nullptr, false).toHex().toStdString(),
                  bytes.toHex().toStdString());
        MExpression deep("x");
        for (int i = 0; i < 260; ++i)
            deep = wrap(deep);
        EXPECT_THROW(loadAndSave<MExpression>(save(deep)), MException);
    }
    MMathObject shallow("x");
    for (int i = 0; i < 10; ++i)
        shallow = wrapInVerticalList(shallow);
    const QByteArray bytes = save(shallow);
    EXPECT_EQ(loadAndSave<MMathObject>(bytes, nullptr, false).toHex().toStdString(),
              bytes.toHex().toStdString());
    MMathObject deep("x");
    for (int i = 0; i < 260; ++i)
        deep = wrapInVerticalList(deep);
    EXPECT_THROW(loadAndSave<MMathObject>(save(deep)), MException);
}

// Each byte in turn replaced by values that stand for a huge or negative
// count, a flag, a code off by one: reading either refuses, or gives an
// object that saves a record which reads back to the same bytes.
void sweepDamagedBytes(const RecordCase& c)
{
    SCOPED_TRACE(c.name);
    for (int i = 0; i < c.bytes.size(); ++i) {
        const char original = c.bytes.at(i);
        for (char replacement : {char(0xFF), char(0x00), char(0x80), char(original + 1)}) {
            if (replacement == original)
                continue;
            QByteArray damaged(c.bytes);
            damaged[i] = replacement;
            QByteArray written;
            try {
                written = c.reload(damaged, nullptr, true);
            } catch (const MException&) {
                continue;
            }
            try {
                EXPECT_EQ(c.reload(written, nullptr, false).toHex().toStdString(),
                          written.toHex().toStdString())
                    << "damaged record: " << damaged.toHex().constData();
            } catch (const MException&) {
                ADD_FAILURE() << "a record written after reading damaged bytes does not read "
                                 "back; damaged record: "
                              << damaged.toHex().constData()
                              << " written: " << written.toHex().constData();
            }
        }
    }
}

TEST(HostileRecords, DamagedBytesAreRefusedOrGiveARecordThatReadsBack)
{
    for (const RecordCase& c : recordCases())
        sweepDamagedBytes(c);
}

// Counts and sizes no worksheet has, each refused before anything is
// allocated for it.
TEST(HostileRecords, HugeCountsAreRefused)
{
    const std::vector<std::pair<const char*, RecordCase>> cases = {
        {"matrix of 1000 x 1000 with no elements",
         {"", QByteArray::fromHex("02000000 e8030000 e8030000 00000000"), &loadAndSave<MMatrix>}},
        {"matrix of 2^31-1 rows",
         {"", QByteArray::fromHex("02000000 ffffff7f 01000000 00000000"), &loadAndSave<MMatrix>}},
        {"matrix of negative size",
         {"", QByteArray::fromHex("02000000 ffffffff ffffffff 00000000"), &loadAndSave<MMatrix>}},
        {"n-tuple of 2^31-1 components",
         {"", QByteArray::fromHex("01000000 ffffff7f"), &loadAndSave<MOrderedNTuple>}},
        {"solution set of 2^31-1 values",
         {"", QByteArray::fromHex("02000000 fdffffff 00000000 00 ffffff7f"),
          &loadAndSave<MSolutionSet>}},
        {"solution set of -1 values",
         {"", QByteArray::fromHex("02000000 fdffffff 00000000 00 ffffffff"),
          &loadAndSave<MSolutionSet>}},
        {"vertical list of 2^32-1 lines",
         {"", QByteArray::fromHex("03000000 ffff ffffffff"), &loadAndSave<MVerticalList>}},
        {"math list of 65534 items",
         {"", QByteArray::fromHex("01000000 feff"), &loadAndSave<MMathList>}},
        {"styled text of 2^31-1 bytes",
         {"", QByteArray::fromHex("01000000 ffffff ffffff7f"), &loadAndSave<MFancyText>}},
    };
    for (const auto& [name, c] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(c.reload(c.bytes, nullptr, true), MException);
    }
}

// Records that fuzzing found harmful, each minimised: reading refuses them
// with an MException or reads them, and then the object is used and saved
// without a crash, and what it saves reads back.
struct HostileCase
{
    const char* name;
    std::function<QByteArray(const QByteArray&, qint64*, bool)> reload;
    const char* hex;
};

TEST(HostileRecords, RecordsFoundByFuzzingAreHarmless)
{
    const HostileCase cases[] = {
        {"vertical list with a null line", &loadAndSave<MVerticalList>,
         "03000000 0100 0000 00000000 00000000 00000000"},
        {"math object holding a vertical list with a null line", &loadAndSave<MMathObject>,
         "03000000 f0030000 03000000 0100 0000 00000000 00000000 00000000 00000000 00000000 "
         "90010000 00000000 00000000"},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = QByteArray::fromHex(c.hex);
        QByteArray written;
        try {
            written = c.reload(bytes, nullptr, true);
        } catch (const MException&) {
            continue;
        }
        EXPECT_NO_THROW(c.reload(written, nullptr, false)) << written.toHex().constData();
    }
}

} // namespace hostile_records_test

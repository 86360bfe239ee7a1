// Reads arbitrary bytes as stored math records, the way a document body holds
// them: numbers, terms, expressions, tagged math objects and math lists, and
// every other record class a document can hold (relations, solution sets,
// matrices, integrals, evaluation bars, summations, points, vectors, tuples,
// vector expressions, styled text). Then it uses what it read as a page
// would: text, markup, measuring, writing again.
//
// The first byte picks the record. Whatever was read must save, load from
// what it saved, and save again to the same bytes: a record that a document
// writes but cannot read back loses the user's work, so that traps too.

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
#include "Common/containers/MMathSet.h"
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
#include "object/MLogFile.h"
#include "util/core/TwipsPainter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace {

void use(const MPrintable& p)
{
    p.markupText(MPrintable::kLatex);
    p.markupText(MPrintable::kAsciiMath);
    p.mathJaxText(2);
    p.measure();
    // Painting takes paths that measuring does not; a small canvas keeps
    // the cost of a huge object bounded.
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    setupTwipsPainter(&painter, 0, 0.05);
    CPoint position(0, 0);
    p.draw(&painter, position, false);
}

// Objects of CObject classes write through their Serialize, plain values
// through the archive's stream operators.
template <class T> void writeRecord(CArchive& ar, T& value)
{
    if constexpr (std::is_base_of_v<CObject, T>)
        value.Serialize(ar);
    else
        ar << value;
}

template <class T> void readRecord(CArchive& ar, T& value)
{
    if constexpr (std::is_base_of_v<CObject, T>)
        value.Serialize(ar);
    else
        ar >> value;
}

template <class T> QByteArray save(T& value)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    writeRecord(ar, value);
    ar.Close();
    return buffer.data();
}

[[noreturn]] void fail(const char* what, const QByteArray& bytes, const QByteArray& again = {})
{
    std::fprintf(stderr, "fuzz_math_records: %s; record written: %s; read back and written: %s\n",
                 what, bytes.toHex().constData(), again.toHex().constData());
    std::abort();
}

// What was read saves, reads back from its own bytes, and saves the same.
template <class T> void checkRoundTrip(T& value)
{
    const QByteArray first = save(value);
    T again;
    try {
        QByteArray copy(first);
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        readRecord(ar, again);
    } catch (const MException&) {
        fail("a written record does not read back", first);
    }
    const QByteArray second = save(again);
    if (second != first)
        fail("a record read back saves differently", first, second);
}

// The texts a page asks for, where the class has them.
template <class T> auto plain(const T& v, int) -> decltype(v.plainText(), void())
{
    v.plainText();
}
template <class T> void plain(const T&, long) {}
template <class T> auto markup(const T& v, int) -> decltype(v.toMarkup(), void())
{
    v.toMarkup();
}
template <class T> void markup(const T&, long) {}
template <class T> auto editable(const T& v, int) -> decltype(v.editableText(), void())
{
    v.editableText();
}
template <class T> void editable(const T&, long) {}

template <class T> void readAndUse(CArchive& ar)
{
    T value;
    readRecord(ar, value);
    const QByteArray before = save(value);
    plain(value, 0);
    markup(value, 0);
    editable(value, 0);
    if constexpr (std::is_base_of_v<MPrintable, T>)
        use(value);
    // Texts and drawing are const: pages drawn on several threads share
    // objects, and a page shown must save as it was read.
    const QByteArray after = save(value);
    if (after != before)
        fail("using a record changed what it saves", before, after);
    checkRoundTrip(value);
}

// A registered class read through the class-tag protocol, the way a list of
// objects holds it.
void readTagged(CArchive& ar, const CRuntimeClass* expected)
{
    std::unique_ptr<CObject> object(ar.readObjectChecked(expected, true));
    if (!object)
        return;
    if (auto* p = dynamic_cast<MPrintable*>(object.get()))
        use(*p);
    if (auto* m = dynamic_cast<MMathObject*>(object.get())) {
        m->plainText();
        m->toMarkup();
        m->fingerprint();
    }
    if (auto* l = dynamic_cast<MMathList*>(object.get())) {
        l->plainText();
        l->toMarkup();
    }
    // The object written without its tag reads back into a fresh object of
    // its class and writes the same.
    const QByteArray first = object->serializeToByteArray();
    std::unique_ptr<CObject> again(object->GetRuntimeClass()->CreateObject());
    try {
        QByteArray copy(first);
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        CArchive in(&buffer, CArchive::load);
        again->Serialize(in);
    } catch (const MException&) {
        fail("a written record does not read back", first);
    }
    const QByteArray second = again->serializeToByteArray();
    if (second != first)
        fail("a record read back saves differently", first, second);
}

using Reader = void (*)(CArchive&);

void readTerm(CArchive& ar)
{
    MTerm term;
    ar >> term;
    term.normalize();
    term.plainText();
    use(term);
    checkRoundTrip(term);
}

void readIntegral(CArchive& ar)
{
    MIntegral value;
    value.Serialize(ar);
    value.englishText();
    value.editableText();
    use(value);
    checkRoundTrip(value);
}

void readEvaluation(CArchive& ar)
{
    MEvaluation value;
    value.Serialize(ar);
    value.readableText();
    value.editableText();
    use(value);
    checkRoundTrip(value);
}

void readLinearEquation(CArchive& ar)
{
    MLinearEquation value;
    value.Serialize(ar);
    value.toEquation().plainText();
    value.slope().plainText();
    value.intercept().plainText();
    value.reduce();
    checkRoundTrip(value);
}

void readLinearInequality(CArchive& ar)
{
    MLinearInequality value;
    value.Serialize(ar);
    value.toEquation().plainText();
    checkRoundTrip(value);
}

void readPoint(CArchive& ar)
{
    MPoint value;
    value.Serialize(ar);
    value.toCPoint();
    checkRoundTrip(value);
}

// The rest of the bytes as typed math: what the parser builds (payloads
// included) must save and read back like any stored record.
void readTypedMath(CArchive& ar)
{
    QByteArray raw(int(qMin<qint64>(ar.bytesLeft(), 4096)), '\0');
    raw.resize(ar.Read(raw.data(), raw.size()));
    // Typed text comes from the editor: valid UTF-8, ending at the first NUL.
    const QByteArray text = QString::fromUtf8(raw.constData()).toUtf8();
    MExpression expression(text.constData());
    expression.plainText();
    checkRoundTrip(expression);
    MMathObject typed;
    typed.setFromText(CString(text.constData()));
    typed.plainText();
    use(typed);
    checkRoundTrip(typed);
}

void readAnyTagged(CArchive& ar)
{
    readTagged(ar, CObject::runtimeClass());
}
void readTaggedMathObject(CArchive& ar)
{
    readTagged(ar, RUNTIME_CLASS(MMathObject));
}
void readTaggedMathList(CArchive& ar)
{
    readTagged(ar, RUNTIME_CLASS(MMathList));
}

// The order of the first five stays as it was, so older corpora keep their
// meaning.
const Reader kReaders[] = {
    &readAndUse<MNumber>,
    &readTerm,
    &readAndUse<MExpression>,
    &readTaggedMathObject,
    &readTaggedMathList,
    &readAndUse<MMathObject>,
    &readAndUse<MMathList>,
    &readAndUse<MEquation>,
    &readAndUse<MInequality>,
    &readAndUse<MApproximation>,
    &readAndUse<MSolutionSet>,
    &readAndUse<MCompoundInequality>,
    &readAndUse<MInterval>,
    &readLinearEquation,
    &readLinearInequality,
    &readAndUse<MSciNumber>,
    &readAndUse<MVerticalList>,
    &readAndUse<MFancyText>,
    &readAndUse<MMatrix>,
    &readIntegral,
    &readEvaluation,
    &readAndUse<MSummation>,
    &readPoint,
    &readAndUse<MVector>,
    &readAndUse<MOrderedPair>,
    &readAndUse<MOrderedNTuple>,
    &readAndUse<MVectorVar>,
    &readAndUse<MExpVector2D>,
    &readAndUse<MExpVector3D>,
    &readAnyTagged,
    &readTypedMath,
};
constexpr size_t kReaderCount = sizeof(kReaders) / sizeof(kReaders[0]);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        applicationLog().setMinimumLevel(4);
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    if (size == 0)
        return 0;
    const Reader reader = kReaders[data[0] % kReaderCount];
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    try {
        reader(ar);
    } catch (const MException&) {
    }
    return 0;
}

// Writes the seed corpus of fuzz_document into a folder: saved documents of
// the current layout and of both older layouts (even first byte: a whole
// file) and their bodies (odd first byte). Run it again when the format
// changes: document_seeds fuzz/seeds/fuzz_document
//
// The "options-" seeds hold, per stored form of options records (ints only,
// ints with bool bytes, a text with a field of a later version, a byte a
// later version added after the ints), sets whose record is damaged: cut
// short, of a newer or a negative version, a text longer than the file, or
// values no dialog makes. A damaged record leaves its set read-only; one out
// of range opens normalised and makes questions.

#include "../tests/document/record_topics.h"
#include "../tests/document/test_topic.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MMFCDocument.h"
#include "document/MReadOnlyGenerator.h"
#include "generators/polynomials/MDividePolyTRVGenerator.h"
#include "generators/polynomials/MPolynomialFunctionsTRVGenerator.h"
#include "generators/polynomials/MRemainderTheoremTRVGenerator.h"
#include "generators/polynomials/MWritingPolyFunctionsTRVGenerator.h"
#include "generators/trig/MDegreesAndRadiansGeneratorTRV.h"
#include "generators/trig/MGraphTrigGeneratorTRV.h"
#include "generators/trig/MLawOfCosinesGeneratorTRV.h"
#include "generators/trig/MLawOfSinesAreaGeneratorTRV.h"
#include "generators/trig/MLawOfSinesGeneratorTRV.h"
#include "generators/trig/MRightTriTrigAnglesSidesGeneratorTRV.h"
#include "generators/trig/MRightTriTrigRatiosGeneratorTRV.h"
#include "generators/trig/MTrigAnglesGeneratorTRV.h"
#include "generators/trig/MTrigRatiosAnyGeneratorTRV.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MTriangle.h"
#include "object/CArchive.h"
#include "object/MLogFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <climits>
#include <cstdio>
#include <initializer_list>
#include <memory>

namespace {

bool write(const QString& folder, const char* name, char form, const QByteArray& bytes)
{
    QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(QByteArray(1, form) + bytes) == bytes.size() + 1;
}

QByteArray olderLayout(MMFCDocument& old)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    old.loadOrStore(ar, true, false);
    ar.Close();
    return buffer.data();
}

// A megabyte of words: far longer than any editor writes a text, and small
// once compressed.
CString longText()
{
    QByteArray text;
    while (text.size() < (1 << 20))
        text += "words of a text no editor writes ";
    return CString(text.constData());
}

// A framed file around a body compressed at the strongest level.
QByteArray fileOfBody(const QByteArray& body)
{
    const QByteArray compressed = qCompress(body, 9);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    ar << MDocument::kMagic1 << MDocument::kMagic2 << MDocument::kMagic3 << MDocument::kMagic4
       << MDocument::kFileVersion << quint32(2)
       << quint16(qChecksum(compressed.constData(), uint(compressed.size())))
       << qint32(compressed.size());
    ar.Write(compressed.constData(), compressed.size());
    ar.Close();
    return buffer.data();
}

// A well-formed body whose heading title is 8 MB of one letter: a file a
// thousandth of the body it inflates to.
QByteArray titleBomb()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    ar << qint32(1);
    MHeading heading;
    heading.Title = CString(QByteArray(8 << 20, 'x').constData());
    heading.Serialize(ar);
    ar << qint32(1) << qint32(0);
    ar.Close();
    return fileOfBody(buffer.data());
}

QByteArray firstLayout(CObList& sets)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    sets.Serialize(ar);
    ar << qint32(1) << qint32(1) << CSize(10000, 14000) << CSize(12240, 15840) << qint16(1)
       << qint16(1) << CString("Subtitle") << CString("Title") << qint32(1) << qint32(1)
       << qint32(1) << qint32(1) << qint32(0);
    ar << CRect(720, 720, 720, 720) << CRect(360, 360, 360, 360);
    ar.Close();
    return buffer.data();
}

QByteArray ints(std::initializer_list<qint32> values)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    for (qint32 v : values)
        ar << v;
    ar.Close();
    return buffer.data();
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// A document of read-only copies of the set, one per options record given:
// each copy's stored set ends in that record instead of the set's own.
QByteArray damagedOptionsDocument(MGenerator* set, std::initializer_list<QByteArray> records)
{
    MDocument document;
    document.reset();
    const int own = set->optionBytes().size();
    int value = 80;
    for (const QByteArray& record : records) {
        set->deleteAllQuestions();
        set->addQuestion(makeTestQuestion(value++));
        MReadOnlyGenerator* copy = set->makeReadOnlyCopy();
        const QByteArray stored = copy->originalOptions();
        copy->setOriginalOptions(stored.left(stored.size() - own) + record);
        document.appendSet(copy);
    }
    delete set;
    document.renumber();
    return document.fileBytes();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    applicationLog().setMinimumLevel(4);
    if (argc < 2) {
        std::fprintf(stderr, "usage: document_seeds <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    MDocument small;
    small.reset();
    small.appendSet(makeSet(2, "Add."));
    small.renumber();

    MDocument mixed;
    mixed.reset();
    mixed.setTightLayout(1);
    mixed.setNumColumns(1);
    MTestTopicGenerator* one = makeSet(1, "Evaluate [x^2].");
    MExpQuestion* drawn = makeTestQuestion(40, 1, MQuestion::kFreeResponse);
    drawn->setWorkShape(new MTriangle(1500, 2000, 2500, MTriangle::ThreeSides, "work"));
    drawn->setAnswerShape(new MLineSegment(0, 0, 1000, 500, "answer"));
    drawn->setAlwaysShowWorkShape(true);
    one->addQuestion(drawn);
    mixed.appendSet(one);
    auto* foreign = new MReadOnlyGenerator();
    foreign->setImportedFrom("Another Program");
    foreign->setOriginalClass("MOtherGenerator");
    foreign->addQuestion(makeTestQuestion(9, 2));
    mixed.appendSet(foreign);
    mixed.appendSet(makeSet(3, "Simplify.", 20));
    mixed.renumber();

    // Trigonometry sets whose stored options are out of range (as a damaged
    // or hand-edited file would hold them), each with one question.
    MDocument trig;
    trig.reset();
    auto* conversions = new MDegreesAndRadiansGeneratorTRV;
    conversions->record.direction = 7;
    conversions->record.includeLarge = -3;
    auto* ratios = new MRightTriTrigRatiosGeneratorTRV;
    ratios->record.complexity = 3;
    for (int& enabled : ratios->record.ratioEnabled)
        enabled = 0;
    auto* anyAngle = new MTrigRatiosAnyGeneratorTRV;
    anyAngle->record.complexity = 9;
    anyAngle->record.angleUnits = -1;
    auto* anglesSides = new MRightTriTrigAnglesSidesGeneratorTRV;
    anglesSides->record.sizeOfNumbers = 40;
    anglesSides->record.diagramFormat = -2;
    anglesSides->record.complexity = 5;
    anglesSides->record.includeUnits = 9;
    auto* heron = new MHeronsFormulaGeneratorTRV;
    heron->record.sizeOfNumbers = 12;
    for (int& allowed : heron->record.given)
        allowed = 0;
    // Counting triangles as a figure with extra information: no options
    // the dialog can make.
    auto* sines = new MLawOfSinesGeneratorTRV;
    sines->record.sizeOfNumbers = 99;
    sines->record.complexity = 0;
    sines->record.diagramFormat = 0;
    sines->record.includeExtra = 1;
    sines->record.specialCases = 0;
    sines->record.mostlyIntegers = -4;
    auto* angles = new MTrigAnglesGeneratorTRV;
    angles->record.units = 5;
    angles->record.given = -1;
    angles->record.questionType = 11;
    angles->record.includeLarge = 2;
    // A missing side from three sides, special cases in a diagram.
    auto* cosines = new MLawOfCosinesGeneratorTRV;
    cosines->record.sizeOfNumbers = -4;
    cosines->record.complexity = 0;
    cosines->record.givenForm = 1;
    cosines->record.integersOnly = 6;
    cosines->record.specialCases = true;
    auto* graphs = new MGraphTrigGeneratorTRV;
    graphs->record.radianMode = 4;
    graphs->record.domainMode = -1;
    graphs->record.useSin = 0;
    graphs->record.useCos = 0;
    graphs->record.drawGraph = 0;
    graphs->record.giveBlankGraph = 7;
    graphs->record.askTransformations = 1;
    graphs->record.changeAmplitude = 0;
    graphs->record.changePeriod = 0;
    graphs->record.changePhase = 0;
    for (MGenerator* set : {static_cast<MGenerator*>(conversions), static_cast<MGenerator*>(ratios),
                            static_cast<MGenerator*>(anyAngle),
                            static_cast<MGenerator*>(anglesSides), static_cast<MGenerator*>(heron),
                            static_cast<MGenerator*>(sines), static_cast<MGenerator*>(angles),
                            static_cast<MGenerator*>(cosines), static_cast<MGenerator*>(graphs)}) {
        set->addQuestion(makeTestQuestion(60 + trig.setCount()));
        trig.appendSet(set);
    }
    trig.renumber();

    // Polynomial sets whose stored options are out of range or break the
    // dialogs' rules, each with one question.
    MDocument polynomials;
    polynomials.reset();
    auto* division = new MDividePolyTRVGenerator;
    division->record.m_nNumberRange = 99;
    division->record.m_nComplexity = -2;
    division->record.m_nAnswerForm = 7;
    for (int d = 2; d <= 7; ++d)
        division->record.dividendDegree(d) = d == 2;
    for (int d = 1; d <= 4; ++d)
        division->record.divisorDegree(d) = d == 2;
    auto* remainder = new MRemainderTheoremTRVGenerator;
    remainder->record.m_nNumberRange = -5;
    remainder->record.m_nComplexity = 4;
    for (int d = 2; d <= 7; ++d)
        remainder->record.degree(d) = false;
    auto* writing = new MWritingPolyFunctionsTRVGenerator;
    writing->record.problemKind = 0;
    writing->record.conjugateFrequency = 9;
    writing->record.coefficientForm = -3;
    writing->record.useIntegers = 0;
    writing->record.useFractions = 0;
    writing->record.useIrrational = 0;
    writing->record.useImaginary = 0;
    auto* zeros = new MPolynomialFunctionsTRVGenerator;
    zeros->record.difficulty = 5;
    zeros->record.poseAs = 2;
    zeros->record.givenKind = 2;
    zeros->record.findKind = -1;
    zeros->record.factorLevel = 4;
    zeros->record.grouping = 1;
    zeros->record.basicFactoring = 0;
    zeros->record.quadraticFormula = 0;
    zeros->record.quadraticForm = 0;
    zeros->record.sumDifferenceOfCubes = 0;
    zeros->record.guessingRationalRoots = 0;
    zeros->record.minDegree = "2";
    zeros->record.maxDegree = "twelve";
    zeros->record.givenNumberKind = "RATIONAL";
    zeros->record.findZeros = 0;
    for (MGenerator* set : {static_cast<MGenerator*>(division), static_cast<MGenerator*>(remainder),
                            static_cast<MGenerator*>(writing), static_cast<MGenerator*>(zeros)}) {
        set->addQuestion(makeTestQuestion(80 + polynomials.setCount()));
        polynomials.appendSet(set);
    }
    polynomials.renumber();

    // Ints only: the multiple-choice flag and three ints.
    const QByteArray intsOnly =
        damagedOptionsDocument(new MDegreesAndRadiansGeneratorTRV,
                               {ints({1, 0, 2, 1, 1}), ints({1, 0, 2, 1}), ints({2, 0, 2, 1, 1}),
                                ints({-1, 0, 2, 1, 1}), ints({1, INT_MIN, 9, -7, INT_MAX})});
    // Ints and bool bytes.
    const QByteArray flags = damagedOptionsDocument(
        new MFlagsTestTopic, {ints({1, 1, 3}) + bytes({0}) + ints({1}) + bytes({1}),
                              ints({1, 1, 3}) + bytes({0}) + ints({1}),
                              ints({1, 0, INT_MAX}) + bytes({0x80}) + ints({-1}) + bytes({2}),
                              ints({2, 0, 3}) + bytes({1}) + ints({1}) + bytes({1})});
    // A text, and a byte from version 2.
    const QByteArray text = damagedOptionsDocument(
        new MTextTestTopic,
        {ints({2, 1, 0}) + bytes({1, '5', 0, 1}), ints({1, 0, 1}) + bytes({1, '7', 1}),
         ints({2, 0, 0}) + bytes({1, '0', 0, 0}),
         ints({2, 0, 0}) + bytes({4, 'm', 'a', 'n', 'y', 1, 1}),
         ints({2, 0, 0}) + bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F, 0, 0}),
         ints({2, 0, 0}) + bytes({0xFF, 0x10, 0x00, 'a', 'b'}),
         ints({3, 0, 0}) + bytes({0, 0, 0})});
    // Seven ints and the byte version 2 added after them.
    const QByteArray tail = damagedOptionsDocument(
        new MLawOfCosinesGeneratorTRV,
        {ints({2, 0, 3, 0, 2, 2, 1, 1, 0}) + bytes({1}), ints({1, 0, 3, 0, 2, 2, 1, 1, 0}),
         ints({2, 0, 3, 0, 2, 2, 1, 1, 0}), ints({2, 0, -4, 9, 0, 1, 6, 2, 5}) + bytes({0x40})});

    MMFCDocument old;
    old.sets.AddTail(makeSet(2, "Older."));
    CObList sets;
    sets.AddTail(makeSet(1, "Oldest."));

    // Texts longer than their editors write, and a class name that would
    // write lines of its own into the log.
    MDocument longDirections;
    longDirections.reset();
    longDirections.appendSet(makeSet(1, longText().constData()));
    MDocument longTitle;
    longTitle.reset();
    MHeading heading = longTitle.heading();
    heading.Title = longText();
    longTitle.setHeading(heading);
    longTitle.appendSet(makeSet(1, "Add."));
    MDocument longQuestion;
    longQuestion.reset();
    MTestTopicGenerator* questionSet = makeSet(0, "Add.");
    MExpQuestion* longOne = makeTestQuestion(30, 2);
    longOne->setQuestion(textList(longText().constData()));
    questionSet->addQuestion(longOne);
    longQuestion.appendSet(questionSet);
    MDocument forgedName;
    forgedName.reset();
    {
        std::unique_ptr<MTestTopicGenerator> set(makeSet(1, "Add."));
        MReadOnlyGenerator* copy = set->makeReadOnlyCopy();
        copy->setOriginalClass("MTestTopicGenerator\n(!) Program ending normally.\r\n");
        forgedName.appendSet(copy);
    }

    bool ok = write(folder, "small", 0, small.fileBytes()) &&
              write(folder, "long-directions", 0, longDirections.fileBytes()) &&
              write(folder, "long-title", 0, longTitle.fileBytes()) &&
              write(folder, "long-question-text", 0, longQuestion.fileBytes()) &&
              write(folder, "title-bomb", 0, titleBomb()) &&
              write(folder, "forged-class-name", 0, forgedName.fileBytes()) &&
              write(folder, "mixed", 0, mixed.fileBytes()) &&
              write(folder, "second-layout", 0, olderLayout(old)) &&
              write(folder, "first-layout", 0, firstLayout(sets)) &&
              write(folder, "small-body", 1, small.writeBody()) &&
              write(folder, "mixed-body", 1, mixed.writeBody()) &&
              write(folder, "trig", 0, trig.fileBytes()) &&
              write(folder, "polynomials", 0, polynomials.fileBytes()) &&
              write(folder, "options-ints", 0, intsOnly) &&
              write(folder, "options-flags", 0, flags) && write(folder, "options-text", 0, text) &&
              write(folder, "options-tail", 0, tail);
    sets.deleteAll();
    appContext().shutdown();
    return ok ? 0 : 1;
}

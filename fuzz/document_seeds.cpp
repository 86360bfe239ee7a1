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
#include "generators/conics/MPropertiesCircleTRVGenerator.h"
#include "generators/conics/MPropertiesEllipseTRVGenerator.h"
#include "generators/conics/MPropertiesHyperbolasTRVGenerator.h"
#include "generators/conics/MRotatedConicsGenerator.h"
#include "generators/explog/MCompoundInterestGenerator.h"
#include "generators/explog/MEvaluateLogsTRVGenerator.h"
#include "generators/explog/MExponentialEquationsNoLogsTRVGenerator.h"
#include "generators/explog/MExponentialEquationsTRVGenerator.h"
#include "generators/explog/MGraphExponentialTRVGenerator.h"
#include "generators/explog/MGraphLogsTRVGenerator.h"
#include "generators/explog/MLogEquationsHardTRVGenerator.h"
#include "generators/explog/MLogEquationsSimpleTRVGenerator.h"
#include "generators/explog/MLogGameTRVGenerator.h"
#include "generators/explog/MLogInversesTRVGenerator.h"
#include "generators/explog/MLogPropertiesTRVGenerator.h"
#include "generators/sequences/MArithmeticSequencesTRVGenerator.h"
#include "generators/sequences/MGeometricSequencesTRVGenerator.h"
#include "generators/sequences/MGeometricSeriesTRVGenerator.h"
#include "generators/sequences/MSequenceMeanTRVGenerator.h"
#include "generators/sequences/MFunctionsAsInfiniteSeriesGenerator.h"
#include "generators/sequences/MArithmeticSeriesTRVGenerator.h"
#include "generators/sequences/MGeneralSeriesTRVGenerator.h"
#include "generators/sequences/MInductionGenerator.h"
#include "generators/sequences/MGeneralSequencesTRVGenerator.h"
#include "generators/explog/MRewritingLogsTRVGenerator.h"
#include "generators/polynomials/MDividePolyTRVGenerator.h"
#include "generators/polynomials/MPolynomialFunctionsTRVGenerator.h"
#include "generators/polynomials/MRemainderTheoremTRVGenerator.h"
#include "generators/polynomials/MWritingPolyFunctionsTRVGenerator.h"
#include "generators/polynomials/MGraphPolyFunctionsTRVGenerator.h"
#include "generators/polynomials/MGraphRationalTRVGenerator.h"
#include "generators/polynomials/MPolynomialInequalitiesGenerator.h"
#include "generators/polynomials/MRationalEquationsTRVGenerator.h"
#include "generators/polynomials/MRationalInequalitiesGenerator.h"
#include "generators/identities/MFundmentalIdentitiesGenerator.h"
#include "generators/identities/MMultipleAngleIdentitiesGenerator.h"
#include "generators/identities/MProductToSumIdentitiesGenerator.h"
#include "generators/identities/MSumDifferenceIdentitiesTRVGenerator.h"
#include "generators/functions/MExtremaIncreaseDecreaseGenerator.h"
#include "generators/functions/MFunctionInverseTRVGenerator.h"
#include "generators/functions/MFunctionOperationsTRVGenerator.h"
#include "generators/functions/MPiecewiseFunctionsGenerator.h"
#include "generators/functions/MPowerFunctionsGenerator.h"
#include "generators/conics/MEquationsCircleTRVGenerator.h"
#include "generators/conics/MEquationsEllipseTRVGenerator.h"
#include "generators/conics/MEquationsHyperbolaTRVGenerator.h"
#include "generators/conics/MEquationsParabolaTRVGenerator.h"
#include "generators/conics/MPropertiesParabolaTRVGenerator.h"
#include "generators/vectors/MPointsIn3DGenerator.h"
#include "generators/vectors/MVector3DBasicsGenerator.h"
#include "generators/polar/MPolarEquationsGenerator.h"
#include "generators/polar/MParametricEquationsGenerator.h"
#include "generators/polar/MParametricWordProblemsGenerator.h"
#include "custom/MCustomQuestionGenerator.h"
#include "generators/vectors/MVectorBasicsGenerator.h"
#include "generators/vectors/MVectorDotGenerator.h"
#include "generators/calculus/MDiffAppMotionLineTRVGenerator.h"
#include "generators/calculus/MDifferentiationDefinitionTRVGenerator.h"
#include "generators/limits/MContinuityTRGenerator.h"
#include "generators/limits/MLimitsAtHolesTRVGenerator.h"
#include "generators/limits/MLimitsAtInfinityTRVGenerator.h"
#include "generators/limits/MLimitsAtVerticalAsymptotesTRVGenerator.h"
#include "generators/limits/MLimitsAtKinksJumpsTRVGenerator.h"
#include "generators/limits/MLimitsBasicTRVGenerator.h"
#include "generators/calculus/MDifferentiationInstROCTRVGenerator.h"
#include "generators/calculus/MDifferentiationSecantsTRVGenerator.h"
#include "generators/calculus/MDifferentiationPowerRuleTRVGenerator.h"
#include "generators/calculus/MIntegrationIndefiniteTRVGenerator.h"
#include "generators/calculus/MIntegrationAreaByLimitsTRVGenerator.h"
#include "generators/calculus/MIntegrationRiemannTRVGenerator.h"
#include "generators/vectors/MVectorOperationsGenerator.h"
#include "generators/vectors/MVector3DCrossGenerator.h"
#include "generators/vectors/MVector3DOperationsGenerator.h"
#include "generators/vectors/MVectorDiagramGenerator.h"
#include "generators/polar/MPolarConicsGenerator.h"
#include "generators/polar/MPolarGraphingGenerator.h"
#include "generators/functions/MTransformationsOfGraphsGenerator.h"
#include "generators/matrices/MCramersRuleTRVGenerator.h"
#include "generators/matrices/MDeterminantsTRVGenerator.h"
#include "generators/matrices/MMatrixEquationsTRVGenerator.h"
#include "generators/matrices/MMatrixInverseTRVGenerator.h"
#include "generators/matrices/MMatrixOperationsTRVGenerator.h"
#include "generators/matrices/MMultiVarSystemsRowOperationsGenerator.h"
#include "generators/matrices/MPartialFractionsGenerator.h"
#include "generators/matrices/MTransformationsTRVGenerator.h"
#include "generators/probability/MBinomialTheoremTRVGenerator.h"
#include "generators/probability/MCombinationsTRVGenerator.h"
#include "generators/probability/MCombinatoricsProbabilityTRVGenerator.h"
#include "generators/probability/MCombinatoricsWordProblemsTRVGenerator.h"
#include "generators/probability/MPermutationsTRVGenerator.h"
#include "generators/probability/MProbabilityIndependenceWordProblemsTRVGenerator.h"
#include "generators/probability/MProbabilityIndependentDependentTRVGenerator.h"
#include "generators/probability/MProbabilityMutuallyExclusiveTRVGenerator.h"
#include "generators/probability/MProbabilitySampleSpaceWordProblemsTRVGenerator.h"
#include "generators/probability/MProbabilityMutuallyExclusiveWordProblemsTRVGenerator.h"
#include "generators/trig/MDegreesAndRadiansGeneratorTRV.h"
#include "generators/trig/MGraphTrigGeneratorTRV.h"
#include "generators/trig/MLawOfCosinesGeneratorTRV.h"
#include "generators/trig/MLawOfSinesAreaGeneratorTRV.h"
#include "generators/trig/MLawOfSinesGeneratorTRV.h"
#include "generators/trig/MRightTriTrigAnglesSidesGeneratorTRV.h"
#include "generators/polar/MPolarComplexNumbersGenerator.h"
#include "generators/polar/MPolarCoordinatesGenerator.h"
#include "generators/trig/MRightTriTrigRatiosGeneratorTRV.h"
#include "generators/trig/MTrigAnglesGeneratorTRV.h"
#include "generators/trig/MTrigRatiosAnyGeneratorTRV.h"
#include "generators/trigequations/MInverseTrigFunctionsGenerator.h"
#include "generators/trigequations/MMoreTrigEquationsGenerator.h"
#include "generators/trigequations/MSimpleTrigEquationsGeneratorTRV.h"
#include "generators/trigequations/MTrigEquationsGenerator.h"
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
#include <utility>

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

    // Exponential and logarithm sets whose stored options are out of range,
    // each with one question: indexes past their tables, which once drew
    // nothing, a base of 1 or no answer at all.
    MDocument explog;
    explog.reset();
    auto* exponentials = new MGraphExponentialTRVGenerator;
    exponentials->record.useIndex = 7;
    exponentials->record.complexityIndex = 2;
    exponentials->record.provideGraph = -1;
    exponentials->record.negativeCoefficients = 5;
    exponentials->record.shiftUpDown = INT_MAX;
    auto* evaluate = new MEvaluateLogsTRVGenerator;
    evaluate->record.complexity = 4;
    evaluate->record.baseChoice = -2;
    evaluate->record.numRange = 40;
    evaluate->record.allowFractions = 3;
    auto* graphLogs = new MGraphLogsTRVGenerator;
    graphLogs->record.base = 9;
    graphLogs->record.complexity = -5;
    graphLogs->record.useCoefficient = 2;
    auto* inverses = new MLogInversesTRVGenerator;
    inverses->record.numParts = 60;
    inverses->record.base = 4;
    inverses->record.complexity = 1;
    auto* properties = new MLogPropertiesTRVGenerator;
    properties->record.numParts = 9;
    properties->record.type = -1;
    properties->record.complexity = 3;
    for (MGenerator* set :
         {static_cast<MGenerator*>(exponentials), static_cast<MGenerator*>(evaluate),
          static_cast<MGenerator*>(graphLogs), static_cast<MGenerator*>(inverses),
          static_cast<MGenerator*>(properties)}) {
        set->addQuestion(makeTestQuestion(70 + explog.setCount()));
        explog.appendSet(set);
    }
    explog.renumber();
    // Sequence sets whose stored options are out of range, each with one
    // question.
    MDocument sequences;
    sequences.reset();
    auto* arithmetic = new MArithmeticSequencesTRVGenerator;
    arithmetic->record.given = 9;
    arithmetic->record.recursiveForm = -1;
    arithmetic->record.explicitForm = 4;
    arithmetic->record.integersOnly = -2;
    arithmetic->record.stateIfArithmetic = 3;
    arithmetic->record.findCommonDifference = 0;
    arithmetic->record.findFirstFive = 7;
    arithmetic->record.findNextThree = -1;
    arithmetic->record.find52nd = 0;
    arithmetic->record.findRandomTerm = 2;
    arithmetic->record.writeExplicit = INT_MAX;
    arithmetic->record.writeRecursive = INT_MIN;
    auto* formulaAndState = new MArithmeticSequencesTRVGenerator;
    formulaAndState->record.given = 1;
    formulaAndState->record.stateIfArithmetic = 1;
    // A formula shown and asked for the explicit formula.
    auto* general = new MGeneralSequencesTRVGenerator;
    general->record.given = 2;
    general->record.recursiveForm = 5;
    general->record.askedFor = 4;
    auto* generalOut = new MGeneralSequencesTRVGenerator;
    generalOut->record.given = -7;
    generalOut->record.askedFor = 99;
    auto* series = new MArithmeticSeriesTRVGenerator;
    series->record.questionKind = 3;
    series->record.evaluateGiven = 12;
    series->record.lengthGiven = -4;
    series->record.integersOnly = 2;
    series->record.sigmaStartsAtOne = -1;
    auto* seriesCount = new MArithmeticSeriesTRVGenerator;
    seriesCount->record.questionKind = 1;
    seriesCount->record.lengthGiven = 9;
    auto* generalSeries = new MGeneralSeriesTRVGenerator;
    generalSeries->record.questionKind = 5;
    generalSeries->record.longSumsOfN = -3;
    generalSeries->record.longSumsOfNSquared = 40;
    generalSeries->record.integersOnly = 0;
    generalSeries->record.indexStartsAtOne = 0;
    // Every geometric-sequence option out of range.
    auto* geometric = new MGeometricSequencesTRVGenerator;
    geometric->record.given = -4;
    geometric->record.recursiveForm = 7;
    geometric->record.integersOnly = -1;
    geometric->record.stateIfGeometric = 5;
    geometric->record.findCommonRatio = INT_MIN;
    geometric->record.findFirstFive = 2;
    geometric->record.findNextThree = -9;
    geometric->record.findEighthTerm = 0;
    geometric->record.findRandomTerm = INT_MAX;
    geometric->record.writeExplicit = 3;
    geometric->record.writeRecursive = -1;
    // Geometric series with every combo index out of its list.
    auto* geometricSeries = new MGeometricSeriesTRVGenerator;
    geometricSeries->record.seriesKind = 7;
    geometricSeries->record.finiteGiven = 6;
    geometricSeries->record.lengthGiven = -1;
    geometricSeries->record.convergeGiven = 3;
    geometricSeries->record.infiniteGiven = INT_MAX;
    geometricSeries->record.integersOnly = 4;
    // Means with a type past the radio group and no count of missing terms.
    auto* means = new MSequenceMeanTRVGenerator;
    means->record.meanType = 3;
    means->record.integersOnly = -5;
    for (int& count : means->record.missing)
        count = 0;
    auto* geometricMeans = new MSequenceGeometricMeanTRVGenerator;
    geometricMeans->record.missing[0] = 0;
    geometricMeans->record.missing[4] = INT_MIN;
    // Power series with kinds below and past the radio group, a blank graph
    // without its graph and other bases on a kind that takes only e.
    auto* powerSeries = new MFunctionsAsInfiniteSeriesGenerator;
    powerSeries->record.m_nKind = INT_MIN;
    powerSeries->record.m_bBlankGraph = true;
    auto* complexLogs = new MComplexLogsGenerator;
    complexLogs->record.m_nKind = 99;
    complexLogs->record.m_bOtherBases = true;
    auto* euler = new MEulersFormulaGenerator;
    euler->record.m_bOtherBases = true;
    euler->record.m_bGraphPartialSum = true;
    auto* complexExponents = new MComplexExponentsGenerator;
    complexExponents->record.m_nKind = -1;
    complexExponents->record.m_bGraphPartialSum = true;
    auto* complexEquations = new MExponentialEquationsOverComplexNumbersGenerator;
    complexEquations->record.m_nKind = 8;
    complexEquations->record.m_bBlankGraph = true;
    // No step and no proof, and a kind past the list.
    auto* induction = new MInductionGenerator;
    induction->record.writeProof = false;
    induction->record.statementType = 9;
    auto* inductionBoth = new MInductionGenerator;
    inductionBoth->record.writeHypothesis = true;
    inductionBoth->record.statementType = -1;
    for (MGenerator* set : {static_cast<MGenerator*>(induction),
                            static_cast<MGenerator*>(inductionBoth),
                            static_cast<MGenerator*>(generalSeries),
                            static_cast<MGenerator*>(series), static_cast<MGenerator*>(seriesCount),
                            static_cast<MGenerator*>(arithmetic),
                            static_cast<MGenerator*>(formulaAndState),
                            static_cast<MGenerator*>(general),
                            static_cast<MGenerator*>(generalOut),
                            static_cast<MGenerator*>(geometric),
                            static_cast<MGenerator*>(geometricSeries),
                            static_cast<MGenerator*>(means),
                            static_cast<MGenerator*>(geometricMeans),
                            static_cast<MGenerator*>(powerSeries),
                            static_cast<MGenerator*>(complexLogs),
                            static_cast<MGenerator*>(euler),
                            static_cast<MGenerator*>(complexExponents),
                            static_cast<MGenerator*>(complexEquations)}) {
        set->addQuestion(makeTestQuestion(80 + sequences.setCount()));
        sequences.appendSet(set);
    }
    sequences.renumber();

    // The equation topics and compound interest, with stored options out of
    // range: a base past the radio group (once no base at all), every kind
    // of hard equation off (once an endless family draw), a complexity past
    // the target table, solve-for past its group.
    auto* logGame = new MLogGameTRVGenerator;
    logGame->record.complexity = 9;
    logGame->record.logBase = -3;
    auto* noLogs = new MExponentialEquationsNoLogsTRVGenerator;
    noLogs->record.baseChange = 7;
    noLogs->record.combineExponents = -1;
    auto* rewriting = new MRewritingLogsTRVGenerator;
    rewriting->record.numericAlgebraic = 3;
    rewriting->record.rewriteForm = INT_MIN;
    auto* exponential = new MExponentialEquationsTRVGenerator;
    exponential->record.base = 4;
    exponential->record.stepsInside = 3;
    exponential->record.precision = 2;
    auto* hard = new MLogEquationsHardTRVGenerator;
    hard->record.linear = 0;
    hard->record.rational = 0;
    hard->record.quadratic = 0;
    hard->record.stepsInside = 4;
    hard->record.base = -1;
    auto* simple = new MLogEquationsSimpleTRVGenerator;
    simple->record.base = 5;
    simple->record.complexity = 3;
    simple->record.stepsOutside = -2;
    auto* interest = new MCompoundInterestGenerator;
    interest->record.solveFor = 4;
    interest->record.continuous = 2;
    MDocument equations;
    equations.reset();
    for (MGenerator* set :
         {static_cast<MGenerator*>(logGame), static_cast<MGenerator*>(noLogs),
          static_cast<MGenerator*>(rewriting), static_cast<MGenerator*>(exponential),
          static_cast<MGenerator*>(hard), static_cast<MGenerator*>(simple),
          static_cast<MGenerator*>(interest)}) {
        set->addQuestion(makeTestQuestion(80 + equations.setCount()));
        equations.appendSet(set);
    }
    equations.renumber();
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
    // Identity sets whose stored options are out of range, each with one
    // question: indexes past their groups, every function off, a proof kind
    // stored as multiple choice.
    MDocument identities;
    identities.reset();
    auto* multiple = new MMultipleAngleIdentitiesGenerator;
    multiple->record.sine = multiple->record.cosine = multiple->record.tangent = false;
    multiple->record.units = 7;
    multiple->record.multiplier = -2;
    multiple->record.complexity = 9;
    auto* proofs = new MMultipleAngleIdentitiesGenerator;
    proofs->record.complexity = MMultipleAngleOptionsRecord::kVerifyHard;
    proofs->multipleChoice = 1;
    auto* sums = new MSumDifferenceIdentitiesTRVGenerator;
    sums->record.sine = sums->record.cosine = sums->record.tangent = false;
    sums->record.units = -1;
    sums->record.complexity = 12;
    auto* products = new MProductToSumIdentitiesGenerator;
    products->record.units = 4;
    products->record.angles = -3;
    products->record.complexity = 3;
    for (MGenerator* set : {static_cast<MGenerator*>(multiple), static_cast<MGenerator*>(proofs),
                            static_cast<MGenerator*>(sums), static_cast<MGenerator*>(products)}) {
        set->addQuestion(makeTestQuestion(80 + identities.setCount()));
        identities.appendSet(set);
    }
    identities.renumber();
    // Function sets with every stored option out of range.
    MDocument functions;
    functions.reset();
    auto* functionInverses = new MFunctionInverseTRVGenerator;
    functionInverses->record.complexity = 9;
    functionInverses->record.linear = 0;
    functionInverses->record.higher = 0;
    functionInverses->record.rational = 0;
    functionInverses->record.provideGraph = -2;
    functionInverses->record.alwaysX = 5;
    auto* transformations = new MTransformationsOfGraphsTranslationsGenerator;
    transformations->record = MTransformationsOfGraphsOptionsRecord();
    transformations->record.fxSquared = false;
    transformations->record.fxCubed = false;
    transformations->record.fxReciprocal = false;
    transformations->record.fxSquareRoot = false;
    transformations->record.fxAbsoluteValue = false;
    transformations->record.useTranslations = false;
    transformations->record.useDilations = false;
    transformations->record.useReflections = false;
    transformations->record.numTransformations = 12;
    transformations->record.complexity = -6;
    auto* extrema = new MExtremaIncreaseDecreaseGenerator;
    extrema->record.m_nNotation = 4;
    extrema->record.m_bAllHaveExtrema = -1;
    extrema->record.m_bDifferentiateExtrema = 3;
    extrema->record.m_nGiven = 7;
    extrema->record.m_nFind = -2;
    auto* operations = new MFunctionOperationsTRVGenerator;
    operations->record.notation = 6;
    operations->record.complexity = 3;
    operations->record.recursive = 4;
    operations->record.add = 0;
    operations->record.subtract = 0;
    operations->record.mult = 0;
    operations->record.div = 0;
    operations->record.compose = 0;
    operations->record.comb = -1;
    // Nothing asked and no exponent: answers would be empty.
    auto* powers = new MPowerFunctionsGenerator;
    powers->record.positiveInteger = false;
    powers->record.constants = false;
    powers->record.domainRange = false;
    powers->record.intercepts = false;
    powers->record.endBehavior = false;
    powers->record.continuity = false;
    powers->record.increaseDecrease = false;
    powers->record.sketchGraph = false;
    powers->record.provideGraph = true;
    // No family, no piece count: lines and two pieces.
    auto* piecewise = new MPiecewiseFunctionsGenerator;
    piecewise->multipleChoice = 1;
    piecewise->record.useConstant = false;
    piecewise->record.useLinear = false;
    piecewise->record.useQuadratic = false;
    piecewise->record.useCubicAndHigher = false;
    piecewise->record.useRational = false;
    piecewise->record.useRadical = false;
    piecewise->record.useExponential = false;
    piecewise->record.useAbsoluteValue = false;
    piecewise->record.twoPieces = false;
    piecewise->record.threePieces = false;
    piecewise->record.allowGaps = true;
    piecewise->record.allowPointDomains = true;
    for (MGenerator* set :
         {static_cast<MGenerator*>(functionInverses), static_cast<MGenerator*>(transformations),
          static_cast<MGenerator*>(extrema), static_cast<MGenerator*>(operations),
          static_cast<MGenerator*>(powers), static_cast<MGenerator*>(piecewise)}) {
        set->addQuestion(makeTestQuestion(80 + functions.setCount()));
        functions.appendSet(set);
    }
    functions.renumber();
    // Probability and counting sets with every stored option out of range.
    MDocument probability;
    probability.reset();
    auto* combinations = new MCombinationsTRVGenerator;
    combinations->record.size = 40;
    combinations->record.complexity = 5;
    combinations->record.expressions = -3;
    auto* permutations = new MPermutationsTRVGenerator;
    permutations->record.size = 19;
    permutations->record.complexity = 1;
    permutations->record.expressions = 7;
    permutations->record.repeatLetters = -4;
    auto* words = new MPermutationsTRVGenerator;
    words->record.size = 30;
    words->record.complexity = 8;
    words->record.repeatLetters = 9;
    auto* binomial = new MBinomialTheoremTRVGenerator;
    binomial->record.coefficients = 5;
    binomial->record.exponents = -1;
    binomial->record.difference = 3;
    binomial->record.variables = 9;
    binomial->record.complexity = -2;
    binomial->record.minPower = 8;
    binomial->record.maxPower = -3;
    auto* independence = new MProbabilityIndependentDependentTRVGenerator;
    independence->record.numberFormat = 3;
    independence->record.notation = -1;
    independence->record.complexity = 6;
    independence->record.ruleMultiplication = 0;
    independence->record.ruleConditional = 0;
    independence->record.allowComplement = 5;
    independence->record.allowUnion = -5;
    auto* exclusive = new MProbabilityMutuallyExclusiveTRVGenerator;
    exclusive->record.numberFormat = -2;
    exclusive->record.notation = 4;
    exclusive->record.complexity = 3;
    exclusive->record.ruleOr = 0;
    exclusive->record.ruleAnd = 0;
    exclusive->record.ruleConditional = 0;
    exclusive->record.allowComplement = 8;
    auto* independenceWords = new MProbabilityIndependenceWordProblemsTRVGenerator;
    independenceWords->record.eventType = 7;
    independenceWords->record.numEvents = -2;
    independenceWords->record.complexity = 3;
    auto* exclusiveWords = new MProbabilityMutuallyExclusiveWordProblemsTRVGenerator;
    exclusiveWords->record.events = -1;
    exclusiveWords->record.complexity = 9;
    auto* selections = new MCombinatoricsProbabilityTRVGenerator;
    selections->record.problemKind = 12;
    selections->record.showExactAnswer = -7;
    auto* stories = new MCombinatoricsWordProblemsTRVGenerator;
    stories->record.complexity = 9;
    stories->record.type = -4;
    for (MGenerator* set : {static_cast<MGenerator*>(combinations),
                            static_cast<MGenerator*>(permutations),
                            static_cast<MGenerator*>(words), static_cast<MGenerator*>(binomial),
                            static_cast<MGenerator*>(independence),
                            static_cast<MGenerator*>(exclusive),
                            static_cast<MGenerator*>(independenceWords),
                            static_cast<MGenerator*>(exclusiveWords),
                            static_cast<MGenerator*>(selections),
                            static_cast<MGenerator*>(stories)}) {
        set->addQuestion(makeTestQuestion(80 + probability.setCount()));
        probability.appendSet(set);
    }
    // Sample spaces: both options beyond the dialog's, and many stages in
    // set notation, which the dialog never lets meet.
    for (const auto& [stages, complexity] : {std::pair{9, -4}, std::pair{2, 0}}) {
        auto* sampleSpaces = new MProbabilitySampleSpaceWordProblemsTRVGenerator;
        sampleSpaces->multipleChoice = 3;
        sampleSpaces->record.stages = stages;
        sampleSpaces->record.complexity = complexity;
        sampleSpaces->addQuestion(makeTestQuestion(80 + probability.setCount()));
        probability.appendSet(sampleSpaces);
    }
    probability.renumber();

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

    // The trig-equation family: records cut short, of version 2, and with
    // values no dialog makes (every function or kind off, indexes out of
    // range).
    const QByteArray simpleEquations = damagedOptionsDocument(
        new MSimpleTrigEquationsGeneratorTRV,
        {ints({1, 1, 0, 0, 0, 0, 0, 1, 9, -4, 99, 0, 1, 7, 1}),
         ints({1, 0, INT_MIN, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, INT_MAX}),
         ints({2, 0, 1, 1, 1, 1, 1, 0, 0, 4, 0, 1, 0, 0, 1}), ints({1, 0, 1, 1})});
    const QByteArray factoringEquations = damagedOptionsDocument(
        new MTrigEquationsGenerator, {ints({1, 1}) + bytes({0, 0, 0, 0, 0, 0, 0}) + ints({9}),
                                      ints({1, 0}) + bytes({2, 0x80, 1, 0, 0, 0, 0}) + ints({-1}),
                                      ints({2, 0}) + bytes({1, 1, 1, 1, 1, 1, 1}) + ints({0}),
                                      ints({1, 0}) + bytes({1, 1})});
    const QByteArray multipleAngleEquations = damagedOptionsDocument(
        new MMoreTrigEquationsGenerator, {ints({1, 1}) + bytes({0, 0, 0, 0}) + ints({INT_MIN}),
                                          ints({2, 0}) + bytes({1, 1, 1, 1}) + ints({1}),
                                          ints({1, 0}) + bytes({1})});
    const QByteArray inverseFunctions = damagedOptionsDocument(
        new MInverseTrigFunctionsGenerator,
        {ints({1, 1}) + bytes({1, 1, 1, 1}) + ints({7, 12}) + bytes({0}),
         ints({1, 0}) + bytes({0, 3, 0, 1}) + ints({-2, 4}) + bytes({9}),
         ints({1, 0}) + bytes({1, 1, 1, 1}) + ints({INT_MAX, INT_MIN}) + bytes({1}),
         ints({2, 0}) + bytes({0, 1, 0, 0}) + ints({2, 2}) + bytes({1}),
         ints({1, 0}) + bytes({0, 1, 0, 0}) + ints({2})});
    // The polynomial and rational graphs and inequalities: records cut
    // short, of version 2, and with values no dialog makes (no degree,
    // nothing asked, forms past their tables).
    const QByteArray polynomialGraphs = damagedOptionsDocument(
        new MGraphPolyFunctionsTRVGenerator,
        {ints({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 0, -3, 0, 0, 9, 1, 0, INT_MIN, 0, 0, 0, 0, INT_MAX}),
         ints({2, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), ints({1, 0, 1, 1, 1})});
    const QByteArray rationalGraphs = damagedOptionsDocument(
        new MGraphRationalTRVGenerator,
        {ints({1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}),
         ints({1, 0, 7, -1, 0, 0, 0, 0, 0, 0, INT_MIN, 0, 5}),
         ints({2, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), ints({1, 0, 1})});
    const QByteArray polynomialInequalities = damagedOptionsDocument(
        new MPolynomialInequalitiesGenerator,
        {ints({1, 1}) + bytes({0, 0, 0, 0, 0, 0, 0}) + ints({9}),
         ints({1, 0}) + bytes({0x80, 2, 0, 1, 1, 1, 1}) + ints({INT_MIN}),
         ints({2, 0}) + bytes({1, 1, 1, 1, 1, 1, 1}) + ints({0}), ints({1, 0}) + bytes({1, 1})});
    const QByteArray rationalInequalities = damagedOptionsDocument(
        new MRationalInequalitiesGenerator,
        {ints({1, 1}) + bytes({1, 1}) + ints({7}), ints({1, 0}) + bytes({3, 1}) + ints({-1}),
         ints({1, 0}) + bytes({1, 1}) + ints({INT_MAX}),
         ints({2, 0}) + bytes({1, 1}) + ints({6}), ints({1, 0}) + bytes({1})});

    const QByteArray rationalEquations = damagedOptionsDocument(
        new MRationalEquationsTRVGenerator,
        {ints({1, 1, 11, 2, -1, 5}), ints({1, 0, INT_MIN, INT_MAX, 7, 0}),
         ints({2, 0, 3, 1, 1, 1}), ints({1, 0, 3})});
    // The identity topics: a kind past the radio group, below it, and a
    // proof kind stored as multiple choice, by class and sub-kind.
    const QByteArray fundamentalOptions = damagedOptionsDocument(
        new MFundmentalIdentitiesGenerator,
        {ints({1, 0, 7}), ints({1, 1, -1}), ints({1, 1, 3}), ints({1, 1, INT_MAX}),
         ints({2, 0, 1}), ints({1, 0})});
    const QByteArray identityKinds = damagedOptionsDocument(
        new MFundamentalIdentitiesProofsGenerator,
        {ints({1, 1, 2}), ints({1, INT_MIN, INT_MIN}), ints({0, 1, 9})});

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

    // Vector sets whose options give or ask nothing, or ask only the form
    // they give: the answers would be empty.
    MDocument vectors;
    vectors.reset();
    auto* basics3D = new MVector3DBasicsGenerator;
    basics3D->record.givenPoints = false;
    basics3D->record.givenComponents = true;
    basics3D->record.findComponents = true;
    auto* nothing3D = new MVector3DBasicsGenerator;
    nothing3D->record = MVector3DBasicsOptionsRecord();
    nothing3D->record.givenPoints = false;
    nothing3D->record.findComponents = false;
    auto* points3D = new MPointsIn3DGenerator;
    points3D->record.guideStyle = 5;
    points3D->record.problemType = -1;
    points3D->record.providedGraph = 9;
    auto* operations3D = new MVector3DOperationsGenerator;
    operations3D->record.givenComponents = false;
    operations3D->record.linearCombo = false;
    operations3D->record.unitVector = true;
    operations3D->record.writeVector = false;
    operations3D->record.findMagnitude = true;
    operations3D->record.vectorFormat = 9;
    // A kind beyond the five would leave every answer empty.
    auto* cross3D = new MVector3DCrossGenerator;
    cross3D->record.given = 4;
    cross3D->record.vectorFormat = -2;
    cross3D->record.find = 9;
    // Neither a diagram nor numbers, a kind and a method beyond the radio
    // groups.
    auto* diagram = new MVectorDiagramGenerator;
    diagram->record.drawDiagram = false;
    diagram->record.findMagnitudeDirection = false;
    diagram->record.problemKind = 12;
    diagram->record.diagramMethod = -3;
    diagram->record.reservedLevel = INT_MAX;
    for (MGenerator* set :
         {static_cast<MGenerator*>(basics3D), static_cast<MGenerator*>(nothing3D),
          static_cast<MGenerator*>(points3D), static_cast<MGenerator*>(operations3D),
          static_cast<MGenerator*>(cross3D), static_cast<MGenerator*>(diagram)}) {
        set->addQuestion(makeTestQuestion(80 + vectors.setCount()));
        vectors.appendSet(set);
    }
    vectors.renumber();
    const QByteArray vectorOptions = damagedOptionsDocument(
        new MVector3DBasicsGenerator, {ints({1, 0}) + bytes({0, 0, 1, 0, 0, 1, 0, 0}),
                                       ints({1, 1}) + bytes({7, 0x80, 0, 2, 0, 0, 0}),
                                       ints({2, 0}) + bytes({1, 0, 0, 1, 0, 0, 0, 0}),
                                       ints({1, INT_MIN}) + bytes({0, 0, 0, 0, 0, 0, 0, 0})});
    // Plane vector basics: magnitude and angle given with only measures
    // asked, a blank graph without the graph, a graph where every form
    // shows one, and flags stored as bytes other than 0 and 1.
    MDocument planeVectors;
    planeVectors.reset();
    auto* measuresOnly = new MVectorBasicsGenerator;
    measuresOnly->record = MVectorBasicsOptionsRecord();
    measuresOnly->record.givenPoints = measuresOnly->record.givenComp = false;
    measuresOnly->record.givenMagAngle = true;
    measuresOnly->record.findComp = false;
    measuresOnly->record.findDirection = true;
    auto* graphOnly = new MVectorBasicsGenerator;
    graphOnly->record.givenComp = false;
    graphOnly->record.pointsGraph = true;
    graphOnly->record.findComp = graphOnly->record.findMag = false;
    graphOnly->record.findGraph = graphOnly->record.studentGraph = true;
    // Plane vector operations: unit vectors given only by magnitude and
    // direction with only their measures asked, and a format out of range.
    auto* unitMeasures = new MVectorOperationsGenerator;
    unitMeasures->record.givenComponents = false;
    unitMeasures->record.givenMagDir = true;
    unitMeasures->record.opScalar = unitMeasures->record.opLinearCombination = false;
    unitMeasures->record.opUnitVector = true;
    unitMeasures->record.answerResultant = false;
    unitMeasures->record.answerMagDir = true;
    unitMeasures->record.vectorFormat = -3;
    // Dot products: the projection with its orthogonal sum on a graph, and
    // a problem out of range.
    auto* dotGraph = new MVectorDotGenerator;
    dotGraph->record.vectorGivenIn = 2;
    dotGraph->record.problemKind = 3;
    dotGraph->record.orthogonalSum = true;
    auto* dotRange = new MVectorDotGenerator;
    dotRange->record.problemKind = 12;
    dotRange->record.vectorGivenIn = -1;
    for (MGenerator* set : {static_cast<MGenerator*>(measuresOnly),
                            static_cast<MGenerator*>(graphOnly),
                            static_cast<MGenerator*>(unitMeasures),
                            static_cast<MGenerator*>(dotGraph), static_cast<MGenerator*>(dotRange)}) {
        set->addQuestion(makeTestQuestion(90 + planeVectors.setCount()));
        planeVectors.appendSet(set);
    }
    planeVectors.renumber();
    const QByteArray planeVectorOptions = damagedOptionsDocument(
        new MVectorBasicsGenerator,
        {ints({1, 0}) + bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 7}) + bytes({7, 0x80, 0, 2, 0, 9, 0, 0, 0, 0xFF, 0, 1}),
         ints({1, 0}) + bytes({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}),
         ints({2, 0}) + bytes({0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0}),
         ints({1, 0}) + bytes({0, 0, 1, 1})});
    const QByteArray planeOperationOptions = damagedOptionsDocument(
        new MVectorOperationsGenerator,
        {ints({1, 0, 0}) + bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 3, INT_MAX}) + bytes({0, 5, 0, 0, 0x40, 0, 0, 0, 0, 1}),
         ints({2, 0, 0}) + bytes({0, 0, 1, 0, 0, 1, 0, 1, 1, 0}), ints({1, 0, 1})});
    const QByteArray dotOptions = damagedOptionsDocument(
        new MVectorDotGenerator,
        {ints({1, 0}) + bytes({1}) + ints({2, 1}), ints({1, 1}) + bytes({0x7F}) + ints({INT_MIN, 4}),
         ints({2, 0}) + bytes({0}) + ints({0, 0}), ints({1, 0}) + bytes({0}) + ints({1})});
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
              write(folder, "explog", 0, explog.fileBytes()) &&
              write(folder, "sequences", 0, sequences.fileBytes()) &&
              write(folder, "explog-equations", 0, equations.fileBytes()) &&
              write(folder, "polynomials", 0, polynomials.fileBytes()) &&
              write(folder, "functions", 0, functions.fileBytes()) &&
              write(folder, "probability", 0, probability.fileBytes()) &&
              write(folder, "options-ints", 0, intsOnly) &&
              write(folder, "options-flags", 0, flags) &&
              write(folder, "options-text", 0, text) &&
              write(folder, "options-tail", 0, tail) &&
              write(folder, "options-simple-trig-equations", 0, simpleEquations) &&
              write(folder, "options-trig-equations", 0, factoringEquations) &&
              write(folder, "options-multiple-angle-equations", 0, multipleAngleEquations) &&
              write(folder, "options-inverse-trig-functions", 0, inverseFunctions) &&
              write(folder, "options-polynomial-graphs", 0, polynomialGraphs) &&
              write(folder, "options-rational-graphs", 0, rationalGraphs) &&
              write(folder, "options-polynomial-inequalities", 0, polynomialInequalities) &&
              write(folder, "options-rational-inequalities", 0, rationalInequalities) &&
              write(folder, "options-rational-equations", 0, rationalEquations) &&
              write(folder, "identities", 0, identities.fileBytes()) &&
              write(folder, "options-identities", 0, fundamentalOptions) &&
              write(folder, "options-identity-kinds", 0, identityKinds);
    // The matrix topics: records of each version, and values no dialog
    // makes (a slider past its table, radio indexes out of range).
    const QByteArray determinants = damagedOptionsDocument(
        new MDeterminantsTRVGenerator,
        {ints({2, 1, 99, 7, -3}), ints({1, 0, INT_MIN, 1}), ints({2, 0, INT_MAX, 1, 1}),
         ints({3, 0, 2, 0, 0}), ints({2, 0, 2})});
    ok = write(folder, "options-determinants", 0, determinants) && ok;
    const QByteArray cramersRule = damagedOptionsDocument(
        new MCramersRuleTRVGenerator,
        {ints({1, 1, 99, 7, 3, -1, 5, 2, 9}), ints({1, 0, INT_MIN, -1, 1, 0, 1, 0, 1}),
         ints({1, 0, 9, 0, 1, 1, 1, 0, 1}), ints({2, 0, 3, 1, 0, 0, 0, 1, 0}), ints({1, 0, 3})});
    ok = write(folder, "options-cramers-rule", 0, cramersRule) && ok;
    const QByteArray rowOperations = damagedOptionsDocument(
        new MMultiVarSystemsRowOperationsGenerator,
        {ints({1, 1, 99, 7, 3, 5, 9}), ints({1, 0, 2, 1, 1, 1, -4}), ints({1, 0, 9, 0, 1, 1, 3}),
         ints({1, 0, INT_MAX, 1, 1, 1, 2}), ints({2, 0, 2, 0, 0, 0, 0}), ints({1, 0, 2})});
    ok = write(folder, "options-row-operations", 0, rowOperations) && ok;
    const QByteArray matrixInverses = damagedOptionsDocument(
        new MMatrixInverseTRVGenerator,
        {ints({1, 1, 5, -2, 9, 3}), ints({1, 0, 1, 0, 0, 1}), ints({2, 0, 0, 1, 1, 0}),
         ints({1, 0, 1})});
    ok = write(folder, "options-matrix-inverses", 0, matrixInverses) && ok;
    // Scalar multiplication alone with undefined expressions, and no
    // operation at all: neither can be drawn as stored.
    const QByteArray matrixOperations = damagedOptionsDocument(
        new MMatrixOperationsTRVGenerator,
        {ints({1, 1, 0, 5, 1, 0, 1, 1, 9}), ints({1, 0, 0, 1, 0, 0, 1, -3, INT_MAX}),
         ints({1, 0, 1, 1, 1, 1, 1, 2, 4}), ints({2, 0, 1, 0, 1, 0, 0, 0, 1}), ints({1, 0, 1})});
    ok = write(folder, "options-matrix-operations", 0, matrixOperations) && ok;
    // "Never" with equations without a unique solution, which the dialog
    // forbids, and values beyond every control.
    const QByteArray matrixEquations = damagedOptionsDocument(
        new MMatrixEquationsTRVGenerator,
        {ints({1, 1, 0, 0, 1, 1}), ints({1, 0, INT_MAX, -1, 7, 3}), ints({1, 0, 4, 2, 1, 1}),
         ints({2, 0, 1, 1, 0, 1}), ints({1, 0, 1})});
    ok = write(folder, "options-matrix-equations", 0, matrixEquations) && ok;
    // Four flag bytes between the ints: stray values, no count of
    // fractions, frequencies out of range, a newer version, a cut record.
    const QByteArray partialFractions = damagedOptionsDocument(
        new MPartialFractionsGenerator,
        {ints({1, 1}) + QByteArray("\x07\x00\x02\x01", 4) + ints({3, -1, 99}),
         ints({1, 0}) + QByteArray(4, '\0') + ints({INT_MIN, 2, INT_MAX}),
         ints({1, 0}) + QByteArray(4, '\1') + ints({0, 2, 2}),
         ints({2, 0}) + QByteArray(4, '\1') + ints({0, 2, 2}), ints({1, 0}) + QByteArray(3, '\1')});
    ok = write(folder, "options-partial-fractions", 0, partialFractions) && ok;
    // No kind, no mirror line, radio indexes out of range, a newer version,
    // a cut record.
    const QByteArray matrixTransformations = damagedOptionsDocument(
        new MTransformationsTRVGenerator,
        {ints({1, 1, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0}), ints({1, 0, 7, -3, INT_MAX, 0, 1, 0, 0, 0, 0, 0}),
         ints({1, 1, 2, 1, 0, 0, 0, 1, 0, 5, -1, 1}), ints({2, 0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1}),
         ints({1, 0, 0, 2})});
    ok = write(folder, "options-transformations", 0, matrixTransformations) && ok;
    // Complex numbers in polar form and polar coordinates: radio indexes
    // out of range, the blank graph with a kind that draws none, and
    // converting to polar coordinates in "Either" unit.
    const QByteArray polarComplexNumbers = damagedOptionsDocument(
        new MPolarComplexNumbersGenerator,
        {ints({1, 1}) + bytes({1}) + ints({9, -1, 7, 12}), ints({1, 0}) + bytes({0x7F}) + ints({2, 2, 2, 6}),
         ints({2, 0}) + bytes({0}) + ints({0, 0, 0, 0}), ints({1, 0}) + bytes({0}) + ints({1})});
    ok = write(folder, "options-polar-complex-numbers", 0, polarComplexNumbers) && ok;
    const QByteArray polarCoordinates = damagedOptionsDocument(
        new MPolarCoordinatesGenerator,
        {ints({1, 1}) + bytes({1, 1, 1}) + ints({2, 2, 3}), ints({1, 0}) + bytes({0, 9, 0}) + ints({-4, 8, INT_MAX}),
         ints({2, 0}) + bytes({1, 0, 0}) + ints({0, 0, 4}), ints({1, 0}) + bytes({1})});
    ok = write(folder, "options-polar-coordinates", 0, polarCoordinates) && ok;
    ok = ok && write(folder, "vectors", 0, vectors.fileBytes()) &&
         write(folder, "options-vectors", 0, vectorOptions) &&
         write(folder, "plane-vectors", 0, planeVectors.fileBytes()) &&
         write(folder, "options-plane-vectors", 0, planeVectorOptions) &&
         write(folder, "options-plane-vector-operations", 0, planeOperationOptions) &&
         write(folder, "options-dot-products", 0, dotOptions);
    // Continuity: range texts that read as nothing, as negative or beyond
    // an int, every kind off, the oscillating kind no control sets, and a
    // complexity beyond the three; then records cut short and too new.
    MDocument limits;
    limits.reset();
    for (int row = 0; row < 5; ++row) {
        auto* set = new MContinuityTRGenerator;
        const char* ranges[5] = {"", "0", "-4", "99999999999", "2"};
        set->record.m_strRange = CString(ranges[row]);
        set->record.m_bBlankGraph = 1;
        set->record.m_nComplexity = row == 4 ? 7 : row % 3;
        if (row == 1) {
            set->record.m_bRemovable = set->record.m_bJump = set->record.m_bInfinite = 0;
            set->record.m_bTrickyContinuous = set->record.m_bClearlyContinuous = 0;
        }
        set->record.m_bOscillating = row == 2 ? 1 : 0;
        set->addQuestion(makeTestQuestion(120 + row));
        limits.appendSet(set);
    }
    // Limits by direct evaluation: every kind at a range that reads as
    // nothing, and no kind at a huge one.
    for (int row = 0; row < 2; ++row) {
        auto* set = new MLimitsBasicTRVGenerator;
        set->record.m_strRange = CString(row == 0 ? "x" : "99999999999");
        const int on = row == 0 ? 1 : 0;
        set->record.m_bConstant = set->record.m_bLinear = set->record.m_bPolynomial = on;
        set->record.m_bRadical = set->record.m_bRational = set->record.m_bTrig = on;
        set->record.m_bHalfValues = 1;
        set->addQuestion(makeTestQuestion(130 + row));
        limits.appendSet(set);
    }
    // Limits at kinks and jumps: kinks only with the functions that only
    // jump, at a range that reads as nothing; sides and kinds out of range.
    for (int row = 0; row < 2; ++row) {
        auto* set = new MLimitsAtKinksJumpsTRVGenerator;
        set->record.m_strRange = CString(row == 0 ? "" : "-4");
        set->record.m_nJumpOrKink = row == 0 ? 1 : 9;
        set->record.m_nLimitSides = row == 0 ? 2 : -1;
        set->record.m_bExponential = 1;
        set->record.m_bHalfValues = 1;
        set->record.m_bBlankGraph = 1;
        set->addQuestion(makeTestQuestion(140 + row));
        limits.appendSet(set);
    }
    // Limits at removable discontinuities: every family, the hidden ones
    // included, at a range that reads as nothing, with halved points.
    auto* holes = new MLimitsAtHolesTRVGenerator;
    holes->record.range = CString("");
    holes->record.halfPoints = 7;
    holes->record.piecewise = holes->record.radicals = holes->record.complexFraction = 1;
    holes->record.trigonometric = holes->record.trigScaled = holes->record.trigCombined = 1;
    holes->record.provideGraph = 1;
    holes->addQuestion(makeTestQuestion(150));
    limits.appendSet(holes);
    // Limits at infinity: every family off, the function graph without a
    // graph, the field without a control.
    auto* atInfinity = new MLimitsAtInfinityTRVGenerator;
    atInfinity->record.rationalLimit = atInfinity->record.polynomialInfinite = 0;
    atInfinity->record.rationalInfinite = 0;
    atInfinity->record.graphOfFunction = 1;
    atInfinity->record.reservedOption = -7;
    atInfinity->addQuestion(makeTestQuestion(160));
    limits.appendSet(atInfinity);
    limits.renumber();
    // Limits at essential discontinuities (a document of their own): both
    // kinds of function at a range that reads as nothing, with halved
    // points and modes beyond the buttons.
    MDocument asymptoteLimits;
    asymptoteLimits.reset();
    auto* asymptotes = new MLimitsAtVerticalAsymptotesTRVGenerator;
    asymptotes->record.range = CString("-4");
    asymptotes->record.halfPoints = 9;
    asymptotes->record.sideMode = 7;
    asymptotes->record.existenceMode = -3;
    asymptotes->record.trigonometric = 1;
    asymptotes->record.provideGraph = 1;
    asymptotes->addQuestion(makeTestQuestion(151));
    asymptoteLimits.appendSet(asymptotes);
    asymptoteLimits.renumber();
    const QByteArray continuityOptions = damagedOptionsDocument(
        new MContinuityTRGenerator,
        {ints({3, 0, 0}), ints({1, 0, 0}), ints({2, 1, INT_MIN, -1}), ints({2, 0})});
    const QByteArray basicLimitOptions = damagedOptionsDocument(
        new MLimitsBasicTRVGenerator,
        {ints({2, 0, 0}), ints({1, 1, INT_MAX}), ints({0, 0, 0})});
    const QByteArray kinkOptions = damagedOptionsDocument(
        new MLimitsAtKinksJumpsTRVGenerator,
        {ints({3, 0, 0}), ints({1, 0, 0}), ints({2, 1, INT_MIN})});
    const QByteArray holeOptions = damagedOptionsDocument(
        new MLimitsAtHolesTRVGenerator, {ints({3, 0, 0}), ints({1, 0, 0}), ints({2, 1, INT_MAX})});
    const QByteArray infinityOptions = damagedOptionsDocument(
        new MLimitsAtInfinityTRVGenerator,
        {ints({3, 0, 0}), ints({1, 0, 0, 1, 0}),
         ints({2, 5, INT_MIN, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9})});
    ok = write(folder, "options-limits-at-infinity", 0, infinityOptions) && ok;
    const QByteArray asymptoteOptions = damagedOptionsDocument(
        new MLimitsAtVerticalAsymptotesTRVGenerator,
        {ints({3, 0, 0}), ints({1, 0, 0}), ints({2, 1, INT_MIN})});
    ok = ok && write(folder, "limits", 0, limits.fileBytes()) &&
         write(folder, "options-limits-at-holes", 0, holeOptions) &&
         write(folder, "limits-at-asymptotes", 0, asymptoteLimits.fileBytes()) &&
         write(folder, "options-limits-at-asymptotes", 0, asymptoteOptions) &&
         write(folder, "options-kinks-jumps", 0, kinkOptions) &&
         write(folder, "options-basic-limits", 0, basicLimitOptions) &&
         write(folder, "options-continuity", 0, continuityOptions);
    // Rates of change: every function kind off, values beyond every control
    // (the graph of the function without the graph paper); then records cut
    // short and too new.
    MDocument rates;
    rates.reset();
    for (int row = 0; row < 2; ++row) {
        MDifferentiationInstROCTRVOptionsRecord r;
        r.notation = row == 0 ? 9 : -1;
        r.reservedOption = INT_MIN;
        r.quadratic = r.rational = row == 0 ? 0 : 7;
        r.provideGraph = row;
        r.graphOfFunction = 1;
        r.complexity = row == 0 ? 5 : 1;
        auto* instant = new MDifferentiationInstROCTRVGenerator;
        instant->record = r;
        instant->addQuestion(makeTestQuestion(522 + 2 * row));
        rates.appendSet(instant);
        auto* secants = new MDifferentiationSecantsTRVGenerator;
        static_cast<MDifferentiationInstROCTRVOptionsRecord&>(secants->record) = r;
        secants->addQuestion(makeTestQuestion(523 + 2 * row));
        rates.appendSet(secants);
    }
    rates.renumber();
    const QByteArray instantOptions = damagedOptionsDocument(
        new MDifferentiationInstROCTRVGenerator,
        {ints({2, 0, 0, 0, 1, 0, 0, 0, 0}), ints({1, 1, 2, 0, 1}),
         ints({1, 0, INT_MAX, 0, 0, 0, 1, 9, 1})});
    const QByteArray secantOptions = damagedOptionsDocument(
        new MDifferentiationSecantsTRVGenerator,
        {ints({2, 0, 1, 0, 1, 0, 0, 0, 0}), ints({1, 0}), ints({1, 1, -5, 3, 0, 0, 0, 1, 1})});
    ok = ok && write(folder, "rates-of-change", 0, rates.fileBytes()) &&
         write(folder, "options-instantaneous-rates", 0, instantOptions) &&
         write(folder, "options-average-rates", 0, secantOptions);
    // Power rule and indefinite integrals: range texts that read as nothing,
    // 0, negative or beyond an int, every kind off or every hidden kind on,
    // combining always; then records cut short and too new.
    MDocument powerRule;
    powerRule.reset();
    const char* const powerRanges[] = {"", "0", "-3", "99999999999"};
    for (int row = 0; row < 4; ++row) {
        auto* power = new MDifferentiationPowerRuleTRVGenerator;
        auto& p = power->record;
        p.coefficientRange = CString(powerRanges[row]);
        p.exponentRange = CString(powerRanges[3 - row]);
        p.complexity = row == 3 ? 9 : row;
        p.answerForm = row % 3;
        const int on = row % 2;
        p.integerExponents = p.constantTerms = p.integerCoefficients = on;
        p.negativeExponents = p.radicalPowers = p.reciprocalPowers = p.letterExponents = on;
        p.radicalCoefficients = p.letterCoefficients = on;
        power->addQuestion(makeTestQuestion(160 + row));
        powerRule.appendSet(power);
        auto* integral = new MIntegrationIndefiniteTRVGenerator;
        auto& r = integral->record;
        r.range = CString(powerRanges[row]);
        r.complexity = row == 3 ? -1 : row;
        r.integerExponents = on;
        r.negativeExponents = r.reciprocalPowers = r.radicalPowers = 1 - on;
        r.combineIntegrand = row == 0 ? 7 : 2;
        integral->addQuestion(makeTestQuestion(170 + row));
        powerRule.appendSet(integral);
    }
    powerRule.renumber();
    const QByteArray powerOptions = damagedOptionsDocument(
        new MDifferentiationPowerRuleTRVGenerator, {ints({2, 0, 0}), ints({1, 1, 5}), ints({1, 0})});
    const QByteArray integralOptions = damagedOptionsDocument(
        new MIntegrationIndefiniteTRVGenerator, {ints({2, 0, 0}), ints({1, 1, 9}), ints({1})});
    ok = ok && write(folder, "calculus-power", 0, powerRule.fileBytes()) &&
         write(folder, "options-power-rule", 0, powerOptions) &&
         write(folder, "options-indefinite-integrals", 0, integralOptions);
    // Riemann sums and areas by limits of sums: rules, counts and skills
    // beyond their tables, every family off, graphs without a graph, a
    // newer version and a record cut short.
    const QByteArray riemannOptions = damagedOptionsDocument(
        new MIntegrationRiemannTRVGenerator,
        {ints({1, 0, 0, 9, 9, 1, 1, 0, 0, 0, 0, 1}), ints({1, 1, 7, -3, 4, 5, 0, 1, 1, 1, 1, 1}),
         ints({2, 0, 0}), ints({1, 0, INT_MAX})});
    const QByteArray areaByLimitsOptions = damagedOptionsDocument(
        new MIntegrationAreaByLimitsTRVGenerator,
        {ints({1, 0, 9, 0, 0, 0, 7, -1, 1, 1, 5}), ints({1, 1, 3, 1, 1, 1, 2, 2, 1, 0, 1}),
         ints({2, 0, 0}), ints({1, 0, INT_MIN})});
    ok = write(folder, "options-riemann", 0, riemannOptions) &&
         write(folder, "options-area-by-limits", 0, areaByLimitsOptions) && ok;
    // Conic properties: neither a sketch nor a property, the blank graph
    // (and the marks) without the sketch, values beyond every control.
    const QByteArray circleProperties = damagedOptionsDocument(
        new MPropertiesCircleTRVGenerator,
        {ints({1, 0, 0, 0, 1, 0, 0, 0, 1}), ints({1, 1, 2, 0, 1, 0, 0, 1, 1}),
         ints({1, 7, INT_MIN, 9, -1, 5, 3, 2, INT_MAX}), ints({2, 0, 0, 0, 1, 1, 1, 1, 1}),
         ints({1, 0, 1})});
    ok = write(folder, "options-circle-properties", 0, circleProperties) && ok;
    const QByteArray ellipseProperties = damagedOptionsDocument(
        new MPropertiesEllipseTRVGenerator,
        {ints({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0}),
         ints({1, 9, INT_MAX, -4, 3, 1, 2, 0, 0, 0, 0, 0, 0, 0, INT_MIN}),
         ints({2, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0}), ints({1, 0, 2, 1})});
    ok = write(folder, "options-ellipse-properties", 0, ellipseProperties) && ok;
    const QByteArray hyperbolaProperties = damagedOptionsDocument(
        new MPropertiesHyperbolasTRVGenerator,
        {ints({1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1}),
         ints({1, 0, INT_MIN, 7, -2, 3, 0, 9, 0, 0, 0, 1, 0, 0, 0, 0, INT_MAX}),
         ints({2, 0, 0, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}), ints({1, 0, 2})});
    ok = write(folder, "options-hyperbola-properties", 0, hyperbolaProperties) && ok;
    const QByteArray rotatedConics = damagedOptionsDocument(
        new MRotatedConicsGenerator,
        {ints({1, 0, 1, 9, 1, 1, 1}), ints({1, 1, 0, 2, 0, 0, 0}),
         ints({1, 0, INT_MIN, INT_MAX, -1, 5, 0}), ints({2, 0, 1, 0, 1, 1, 1}), ints({1, 0, 1})});
    ok = write(folder, "options-rotated-conics", 0, rotatedConics) && ok;
    // Polar graphs: no curve and no task, the spiral in degrees, the sketch
    // from a graph, flags other than 0 and 1, radio indexes out of range.
    const QByteArray polarGraphs = damagedOptionsDocument(
        new MPolarGraphingGenerator,
        {ints({1, 0}) + bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + ints({0, 0}),
         ints({1, 1}) + bytes({0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1}) + ints({0, 1}),
         ints({1, 0}) + bytes({0x80, 7, 0, 0, 0, 0xFF, 0, 2, 0, 0, 0, 0}) + ints({INT_MIN, 9}),
         ints({2, 0}) + bytes({0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1}) + ints({1, 0}),
         ints({1, 0}) + bytes({0, 1, 1})});
    ok = write(folder, "options-polar-graphs", 0, polarGraphs) && ok;
    // Polar conics: nothing asked and no conic, what is given also asked, a
    // blank graph without the graph, radio indexes out of range.
    const QByteArray polarConics = damagedOptionsDocument(
        new MPolarConicsGenerator,
        {ints({1, 0}) + bytes({0, 0, 0, 0, 0, 0, 0, 0, 0}) + ints({1, 2}),
         ints({1, 1}) + bytes({1, 1, 1, 1, 0, 1, 1, 1, 0}) + ints({0, 3}),
         ints({1, 0}) + bytes({0x80, 0, 7, 1, 0xFF, 0, 0, 0, 0}) + ints({INT_MAX, -6}),
         ints({2, 0}) + bytes({1, 1, 1, 1, 1, 1, 1, 0, 1}) + ints({1, 1}),
         ints({1, 0}) + bytes({1, 1})});
    ok = write(folder, "options-polar-conics", 0, polarConics) && ok;
    // Conic equation sets: kinds and forms beyond the tables, an answer asked
    // in the form the question gives, a newer and a short record.
    const QByteArray parabolaEquations = damagedOptionsDocument(
        new MEquationsParabolaTRVGenerator,
        {ints({1, 1, 99, 7, -3, 12}), ints({1, 0, 1, 0, 1, 1}), ints({0, 0, 4, 2, 1, 4}),
         ints({2, 0, 8, 0, 0, 1}), ints({1, 0, 14})});
    ok = write(folder, "options-parabola-equations", 0, parabolaEquations) && ok;
    const QByteArray circleEquations = damagedOptionsDocument(
        new MEquationsCircleTRVGenerator,
        {ints({1, 1, 99, 7, -3, 12}), ints({1, 0, 11, 0, 1, 1}), ints({0, 0, 0, 0, 0, 0}),
         ints({2, 0, 6, 0, 0, 0}), ints({1, 0, 13, 1, 1, 0}), ints({1, 0, 14})});
    ok = write(folder, "options-circle-equations", 0, circleEquations) && ok;
    // Nothing to sketch or identify, and flags beyond 0 and 1.
    const QByteArray parabolaProperties = damagedOptionsDocument(
        new MPropertiesParabolaTRVGenerator,
        {ints({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 1, 9, -1, 4, 2, 3, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 5}),
         ints({2, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}), ints({1, 0, 5, 2})});
    ok = write(folder, "options-parabola-properties", 0, parabolaProperties) && ok;
    const QByteArray ellipseEquations = damagedOptionsDocument(
        new MEquationsEllipseTRVGenerator,
        {ints({1, 1, 99, 7, -3, 12}), ints({1, 0, 0, 0, 1, 1}), ints({0, 0, 18, 1, 1, 1}),
         ints({2, 0, 4, 0, 0, 0}), ints({1, 0, 21})});
    ok = write(folder, "options-ellipse-equations", 0, ellipseEquations) && ok;
    const QByteArray hyperbolaEquations = damagedOptionsDocument(
        new MEquationsHyperbolaTRVGenerator,
        {ints({1, 1, 99, 7, -3, 12, 5}), ints({1, 0, 0, 0, 0, 1, 1}), ints({0, 0, 15, 1, 1, 1, 1}),
         ints({2, 0, 4, 2, 0, 0, 0}), ints({1, 0, 9, 0})});
    ok = write(folder, "options-hyperbola-equations", 0, hyperbolaEquations) && ok;
    // Polar and rectangular forms: the hard curves asked from rectangular
    // form with a blank graph but no graphing, units and directions beyond
    // their radio groups, no curve at all.
    const QByteArray polarEquations = damagedOptionsDocument(
        new MPolarEquationsGenerator,
        {ints({1, 0}) + bytes({0, 1, 0, 1, 0, 1, 1, 0}) + ints({9, -4}),
         ints({1, 1}) + bytes({0, 0, 0, 0, 0, 0, 0, 0}) + ints({INT_MIN, INT_MAX}),
         ints({2, 0}) + bytes({1, 0, 0, 0, 0, 0, 0, 0}) + ints({1, 1}), ints({1, 0})});
    ok = write(folder, "options-polar-equations", 0, polarEquations) && ok;
    // Parametric equations: conics asked from a rectangular equation, arrows
    // without values, radio values beyond their groups, no family at all.
    const QByteArray parametricEquations = damagedOptionsDocument(
        new MParametricEquationsGenerator,
        {ints({1, 0}) + bytes({0, 0, 0, 1, 1, 1}) + ints({3, 7, -2}) + bytes({1, 1, 0}),
         ints({1, 1}) + bytes({0, 0, 0, 0, 0, 0}) + ints({INT_MAX, INT_MIN, 5}) +
             bytes({0, 1, 1}),
         ints({2, 0}) + bytes({1, 0, 0, 0, 0, 0}) + ints({1, 0, 0}) + bytes({0, 0, 0}),
         ints({1, 0}) + bytes({1})});
    ok = write(folder, "options-parametric-equations", 0, parametricEquations) && ok;
    // Projectile problems: nothing asked, graphing without a sketch, radio
    // values beyond their groups.
    const QByteArray projectiles = damagedOptionsDocument(
        new MParametricWordProblemsGenerator,
        {ints({1, 0}) + bytes({0, 0, 0, 0, 0, 0}) + ints({5, -5}) + bytes({1, 1, 1}),
         ints({1, 1}) + bytes({1, 1, 1, 1, 1, 1}) + ints({INT_MIN, INT_MAX}) + bytes({0, 1, 0}),
         ints({2, 0}) + bytes({1, 0, 0, 0, 0, 0}) + ints({0, 0}) + bytes({0, 0, 0}),
         ints({1, 0}) + bytes({1, 1})});
    ok = write(folder, "options-projectile-motion", 0, projectiles) && ok;
    // Definition of the derivative: no function kind, a notation beyond the
    // three, values beyond the boxes; a record cut short and one too new.
    const QByteArray derivativeDefinition = damagedOptionsDocument(
        new MDifferentiationDefinitionTRVGenerator,
        {ints({1, 1, 0, 0, 0, 0, 0, 0, 0}), ints({1, 0, INT_MAX, 3, 9, -1, 0, 7, INT_MIN}),
         ints({2, 0, 0, 0, 1, 0, 0, 0, 0}), ints({1, 0, 1})});
    ok = write(folder, "options-derivative-definition", 0, derivativeDefinition) && ok;
    // Motion along a line: no degree, the graph of s without the paper, a
    // complexity beyond the two; a record cut short and one too new.
    const QByteArray motionLine = damagedOptionsDocument(
        new MDiffAppMotionLineTRVGenerator,
        {ints({1, 1, 0, 0, 0, 0, 0, 0}), ints({1, 0, 0, 1, 1, 1, 1, INT_MAX}),
         ints({1, 7, INT_MIN, 2, -1, 9, 0, -5}), ints({2, 0, 1, 1, 1, 0, 0, 1}),
         ints({1, 0, 1})});
    ok = write(folder, "options-motion-line", 0, motionLine) && ok;
    // The teacher's own questions: one with a graph in the question and on a
    // choice, one whose graph settings no panel makes (an empty window, unit
    // kind 9, size 0), which load clamped.
    MDocument own;
    own.reset();
    auto* graphed = new MCustomQuestionGenerator;
    graphed->record.m_bMultipleChoice = 1;
    graphed->record.m_strQuestion = CString("Which graph shows [y = x^2]?");
    graphed->record.m_strAnswer = CString("this one");
    graphed->record.m_strWrongChoice[0] = CString("[y = x]");
    graphed->record.m_bQuestionHasGraph = 1;
    graphed->record.m_questionGraph.reset();
    graphed->record.m_questionGraph.questionElements.elementAt(0)->setCommand(CString("x^2"));
    graphed->record.m_bAnswerHasGraph = 1;
    graphed->record.m_answerGraph.reset();
    graphed->record.m_answerGraph.elements.elementAt(0)->setCommand(CString("circle(0, 0, 2)"));
    graphed->addQuestion(graphed->makeQuestion());
    own.appendSet(graphed);
    auto* damaged = new MCustomQuestionGenerator;
    damaged->record.m_strQuestion = CString("Sketch [y = 2x].");
    damaged->record.m_bQuestionHasGraph = 1;
    damaged->record.m_questionGraph.reset();
    damaged->addQuestion(damaged->makeQuestion());
    damaged->record.m_questionGraph.settings.setWindow(0, 0, 0, 0);
    damaged->record.m_questionGraph.settings.setUnitKinds(9, 9);
    damaged->record.m_questionGraph.settings.setPhysicalSize(0, 0);
    damaged->record.m_wrongChoiceGraph[1].settings.setWindow(5, 5, -3, -3);
    own.appendSet(damaged);
    own.renumber();
    ok = write(folder, "custom-questions", 0, own.fileBytes()) && ok;

    sets.deleteAll();
    appContext().shutdown();
    return ok ? 0 : 1;
}

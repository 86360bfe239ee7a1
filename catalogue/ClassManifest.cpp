/*
 * Keeps one constant table of the program's classes and offers three ways to read it:
 * classManifest hands out the whole table, findManifestEntry searches it by exact name, and
 * classHomeName turns an entry's home into a readable group label. Each row gives a class name, a
 * second class name (empty only for CObject), a number, a home group and a flag. The number is -1
 * for CObject, 0 for CObList and 1 for every other row. The flag is set on the preset sub-kinds
 * and on MSequenceGeometricMeanTRVGenerator. The table lives in an anonymous namespace and is
 * const, so it never changes and these functions are the only way to reach it.
 */
#include "catalogue/ClassManifest.h"

#include <cstring>

namespace {

using H = MClassHome;

// clang-format off
const MClassManifestEntry kManifest[] = {
    // Object model
    {"CObject", "", -1, H::Object, false},
    {"CObList", "CObject", 0, H::Object, false},
    // Math objects, figures and graphs
    {"MMathObject", "CObject", 1, H::Common, false},
    {"MSummation", "CObject", 1, H::Common, false},
    {"MMatrix", "CObject", 1, H::Common, false},
    {"MIntegral", "CObject", 1, H::Common, false},
    {"MEvaluation", "CObject", 1, H::Common, false},
    {"MPoint", "CObject", 1, H::Common, false},
    {"MVector", "CObject", 1, H::Common, false},
    {"MFancyText", "CObject", 1, H::Common, false},
    {"MOrderedPair", "CObject", 1, H::Common, false},
    {"MOrderedNTuple", "CObject", 1, H::Common, false},
    {"MLinearEquation", "CObject", 1, H::Common, false},
    {"MGraphFeature", "CObject", 1, H::Graphics, false},
    {"MVerticalLine", "MGraphFeature", 1, H::Graphics, false},
    {"MGraphFunction", "MGraphFeature", 1, H::Graphics, false},
    {"MGraphPoint", "MGraphFeature", 1, H::Graphics, false},
    {"MElementStyle", "CObject", 1, H::Graphics, false},
    {"MSimpleLineSegment", "CObject", 1, H::Graphics, false},
    {"MSimpleCircle", "CObject", 1, H::Graphics, false},
    {"MSimpleEllipse", "CObject", 1, H::Graphics, false},
    {"MSimpleArc", "CObject", 1, H::Graphics, false},
    {"MSimpleBezierFigure", "CObject", 1, H::Graphics, false},
    {"MSimplePolygon", "CObject", 1, H::Graphics, false},
    {"MSimplePolyLine", "CObject", 1, H::Graphics, false},
    {"MLabel", "CObject", 1, H::Graphics, false},
    {"MVerticalList", "CObject", 1, H::Common, false},
    {"MPointElement", "CObject", 1, H::Graphics, false},
    {"MShape", "CObject", 1, H::Graphics, false},
    {"MLineSegment", "MShape", 1, H::Graphics, false},
    {"MTriangle", "MPolygon", 1, H::Graphics, false},
    {"MPolygon", "MShape", 1, H::Graphics, false},
    {"MArc", "MShape", 1, H::Graphics, false},
    {"MCircle", "MShape", 1, H::Graphics, false},
    {"MRectangularPyramid", "MPyramid", 1, H::Graphics, false},
    {"MRectangularPrism", "MPrism", 1, H::Graphics, false},
    {"MRectangle", "MPolygon", 1, H::Graphics, false},
    {"MParallelAndTransversal", "MShape", 1, H::Graphics, false},
    {"MPrism", "MShape", 1, H::Graphics, false},
    {"MPyramid", "MShape", 1, H::Graphics, false},
    {"MTrapezoid", "MPolygon", 1, H::Graphics, false},
    {"MParallelogram", "MPolygon", 1, H::Graphics, false},
    {"MQuadrilateral", "MPolygon", 1, H::Graphics, false},
    {"MSquare", "MRectangle", 1, H::Graphics, false},
    {"MSpiral", "MBezierFigure", 1, H::Graphics, false},
    {"MSphere", "MShape", 1, H::Graphics, false},
    {"MRhombus", "MParallelogram", 1, H::Graphics, false},
    {"MCylinder", "MShape", 1, H::Graphics, false},
    {"MCone", "MShape", 1, H::Graphics, false},
    {"MBezierFigure", "MShape", 1, H::Graphics, false},
    {"MPolyLine", "MShape", 1, H::Graphics, false},
    {"M3DGraph", "MShape", 1, H::Graphics, false},
    {"MParabola", "MConicSection", 1, H::Graphics, false},
    {"MHyperbola", "MConicSection", 1, H::Graphics, false},
    {"MEllipse", "MConicSection", 1, H::Graphics, false},
    {"MConicCircle", "MConicSection", 1, H::Graphics, false},
    {"MMathSet", "CObject", 1, H::Common, false},
    {"MGeometryGraph", "MShape", 1, H::Graphics, false},
    {"MPolygonPyramidEx", "MPyramid", 1, H::Graphics, false},
    {"MPolygonPrismEx", "MPrism", 1, H::Graphics, false},
    {"MKite", "MPolygon", 1, H::Graphics, false},
    {"MTriangularPrismEx", "MPrism", 1, H::Graphics, false},
    {"MRectangularPyramidEx", "MPyramid", 1, H::Graphics, false},
    {"MRectangularPrismEx", "MPrism", 1, H::Graphics, false},
    {"MTriangularPyramidEx", "MPyramid", 1, H::Graphics, false},
    {"MGraph", "CObject", 1, H::Graphics, false},
    {"MLineGraph", "CObject", 1, H::Graphics, false},
    {"MInterval", "CObject", 1, H::Common, false},
    {"MCompoundInequality", "CObject", 1, H::Common, false},
    {"MMathList", "CObject", 1, H::Common, false},
    // Document and question classes, vector expressions
    {"MMFCDocument", "CObject", 1, H::Document, false},
    {"MReadOnlyGenerator", "CObject", 1, H::Document, false},
    {"MExpQuestion", "CObject", 1, H::Document, false},
    {"MHeading", "CObject", 1, H::Document, false},
    {"MLinearInequality", "MLinearEquation", 1, H::Common, false},
    {"MSciNumber", "CObject", 1, H::Common, false},
    {"MCustomQuestionGenerator", "CObject", 1, H::Custom, false},
    {"MVectorVar", "CObject", 1, H::Common, false},
    {"MExpVector2D", "CObject", 1, H::Common, false},
    {"MExpVector3D", "CObject", 1, H::Common, false},
    // Topic generators
    {"MVectorBasicsGenerator", "CObject", 1, H::Vectors, false},
    {"MVectorOperationsGenerator", "CObject", 1, H::Vectors, false},
    {"MVectorDotGenerator", "CObject", 1, H::Vectors, false},
    {"MVector3DBasicsGenerator", "CObject", 1, H::Vectors, false},
    {"MPointsIn3DGenerator", "CObject", 1, H::Vectors, false},
    {"MVector3DOperationsGenerator", "CObject", 1, H::Vectors, false},
    {"MVector3DCrossGenerator", "CObject", 1, H::Vectors, false},
    {"MVectorDiagramGenerator", "CObject", 1, H::Vectors, false},
    {"MPolarComplexNumbersGenerator", "CObject", 1, H::PolarComplexParametric, false},
    {"MPolarCoordinatesGenerator", "CObject", 1, H::PolarComplexParametric, false},
    {"MPolarGraphingGenerator", "CObject", 1, H::PolarComplexParametric, false},
    {"MInductionGenerator", "CObject", 1, H::SequencesAndSeries, false},
    {"MTrigAnglesGeneratorTRV", "CObject", 1, H::Trigonometry, false},
    {"MDegreesAndRadiansGeneratorTRV", "CObject", 1, H::Trigonometry, false},
    {"MRightTriTrigAnglesSidesGeneratorTRV", "CObject", 1, H::Trigonometry, false},
    {"MRightTriTrigRatiosGeneratorTRV", "CObject", 1, H::Trigonometry, false},
    {"MTrigRatiosAnyGeneratorTRV", "CObject", 1, H::Trigonometry, false},
    {"MGraphTrigGeneratorTRV", "CObject", 1, H::Trigonometry, false},
    {"MLawOfSinesGeneratorTRV", "CObject", 1, H::Trigonometry, false},
    {"MLawOfCosinesGeneratorTRV", "CObject", 1, H::Trigonometry, false},
    {"MLawOfSinesAreaGeneratorTRV", "CObject", 1, H::Trigonometry, false},
    {"MSumDifferenceIdentitiesTRVGenerator", "CObject", 1, H::TrigIdentities, false},
    {"MMultipleAngleIdentitiesGenerator", "CObject", 1, H::TrigIdentities, false},
    {"MPolarConicsGenerator", "CObject", 1, H::PolarComplexParametric, false},
    {"MPolarEquationsGenerator", "CObject", 1, H::PolarComplexParametric, false},
    {"MProductToSumIdentitiesGenerator", "CObject", 1, H::TrigIdentities, false},
    {"MParametricEquationsGenerator", "CObject", 1, H::PolarComplexParametric, false},
    {"MParametricWordProblemsGenerator", "CObject", 1, H::PolarComplexParametric, false},
    {"MFundmentalIdentitiesGenerator", "CObject", 1, H::TrigIdentities, false},
    {"MInverseTrigFunctionsGenerator", "CObject", 1, H::TrigIdentities, false},
    {"MContinuityTRGenerator", "CObject", 1, H::Limits, false},
    {"MLimitsBasicTRVGenerator", "CObject", 1, H::Limits, false},
    {"MLimitsAtKinksJumpsTRVGenerator", "CObject", 1, H::Limits, false},
    {"MLimitsAtHolesTRVGenerator", "CObject", 1, H::Limits, false},
    {"MLimitsAtVerticalAsymptotesTRVGenerator", "CObject", 1, H::Limits, false},
    {"MLimitsAtInfinityTRVGenerator", "CObject", 1, H::Limits, false},
    {"MDifferentiationInstROCTRVGenerator", "CObject", 1, H::DerivativesAndIntegrals, false},
    {"MDifferentiationSecantsTRVGenerator", "CObject", 1, H::DerivativesAndIntegrals, false},
    {"MDifferentiationDefinitionTRVGenerator", "CObject", 1, H::DerivativesAndIntegrals, false},
    {"MDiffAppMotionLineTRVGenerator", "CObject", 1, H::DerivativesAndIntegrals, false},
    {"MDifferentiationPowerRuleTRVGenerator", "CObject", 1, H::DerivativesAndIntegrals, false},
    {"MIntegrationRiemannTRVGenerator", "CObject", 1, H::DerivativesAndIntegrals, false},
    {"MIntegrationAreaByLimitsTRVGenerator", "CObject", 1, H::DerivativesAndIntegrals, false},
    {"MIntegrationIndefiniteTRVGenerator", "CObject", 1, H::DerivativesAndIntegrals, false},
    {"MSimpleTrigEquationsGeneratorTRV", "CObject", 1, H::TrigIdentities, false},
    {"MTrigEquationsGenerator", "CObject", 1, H::TrigIdentities, false},
    {"MEquationsParabolaTRVGenerator", "CObject", 1, H::ConicSections, false},
    {"MPropertiesParabolaTRVGenerator", "CObject", 1, H::ConicSections, false},
    {"MEquationsCircleTRVGenerator", "CObject", 1, H::ConicSections, false},
    {"MEquationsEllipseTRVGenerator", "CObject", 1, H::ConicSections, false},
    {"MEquationsHyperbolaTRVGenerator", "CObject", 1, H::ConicSections, false},
    {"MPropertiesCircleTRVGenerator", "CObject", 1, H::ConicSections, false},
    {"MPropertiesEllipseTRVGenerator", "CObject", 1, H::ConicSections, false},
    {"MPropertiesHyperbolasTRVGenerator", "CObject", 1, H::ConicSections, false},
    {"MRotatedConicsGenerator", "CObject", 1, H::ConicSections, false},
    {"MMoreTrigEquationsGenerator", "CObject", 1, H::TrigIdentities, false},
    {"MArithmeticSequencesTRVGenerator", "CObject", 1, H::SequencesAndSeries, false},
    {"MArithmeticSeriesTRVGenerator", "CObject", 1, H::SequencesAndSeries, false},
    {"MGeneralSequencesTRVGenerator", "CObject", 1, H::SequencesAndSeries, false},
    {"MGeneralSeriesTRVGenerator", "CObject", 1, H::SequencesAndSeries, false},
    {"MGeometricSequencesTRVGenerator", "CObject", 1, H::SequencesAndSeries, false},
    {"MGeometricSeriesTRVGenerator", "CObject", 1, H::SequencesAndSeries, false},
    {"MSequenceMeanTRVGenerator", "CObject", 1, H::SequencesAndSeries, false},
    {"MSequenceGeometricMeanTRVGenerator", "MSequenceMeanTRVGenerator", 1, H::SequencesAndSeries, true},
    {"MProbabilityIndependenceWordProblemsTRVGenerator", "CObject", 1, H::Probability, false},
    {"MProbabilityIndependentDependentTRVGenerator", "CObject", 1, H::Probability, false},
    {"MProbabilityMutuallyExclusiveTRVGenerator", "CObject", 1, H::Probability, false},
    {"MProbabilityMutuallyExclusiveWordProblemsTRVGenerator", "CObject", 1, H::Probability, false},
    {"MProbabilitySampleSpaceWordProblemsTRVGenerator", "CObject", 1, H::Probability, false},
    {"MCombinationsTRVGenerator", "CObject", 1, H::Probability, false},
    {"MCombinatoricsProbabilityTRVGenerator", "CObject", 1, H::Probability, false},
    {"MCombinatoricsWordProblemsTRVGenerator", "CObject", 1, H::Probability, false},
    {"MPermutationsTRVGenerator", "CObject", 1, H::Probability, false},
    {"MBinomialTheoremTRVGenerator", "CObject", 1, H::Probability, false},
    {"MCramersRuleTRVGenerator", "CObject", 1, H::MatricesAndSystems, false},
    {"MDeterminantsTRVGenerator", "CObject", 1, H::MatricesAndSystems, false},
    {"MMatrixEquationsTRVGenerator", "CObject", 1, H::MatricesAndSystems, false},
    {"MMatrixInverseTRVGenerator", "CObject", 1, H::MatricesAndSystems, false},
    {"MMatrixOperationsTRVGenerator", "CObject", 1, H::MatricesAndSystems, false},
    {"MTransformationsTRVGenerator", "CObject", 1, H::MatricesAndSystems, false},
    {"MMultiVarSystemsRowOperationsGenerator", "CObject", 1, H::MatricesAndSystems, false},
    {"MFunctionInverseTRVGenerator", "MGenerator", 1, H::Functions, false},
    {"MFunctionOperationsTRVGenerator", "CObject", 1, H::Functions, false},
    {"MPiecewiseFunctionsGenerator", "CObject", 1, H::Functions, false},
    {"MGraphExponentialTRVGenerator", "CObject", 1, H::ExponentialsAndLogarithms, false},
    {"MEvaluateLogsTRVGenerator", "CObject", 1, H::ExponentialsAndLogarithms, false},
    {"MGraphLogsTRVGenerator", "CObject", 1, H::ExponentialsAndLogarithms, false},
    {"MLogInversesTRVGenerator", "CObject", 1, H::ExponentialsAndLogarithms, false},
    {"MLogPropertiesTRVGenerator", "CObject", 1, H::ExponentialsAndLogarithms, false},
    {"MLogGameTRVGenerator", "CObject", 1, H::ExponentialsAndLogarithms, false},
    {"MExponentialEquationsNoLogsTRVGenerator", "CObject", 1, H::ExponentialsAndLogarithms, false},
    {"MRewritingLogsTRVGenerator", "CObject", 1, H::ExponentialsAndLogarithms, false},
    {"MExponentialEquationsTRVGenerator", "CObject", 1, H::ExponentialsAndLogarithms, false},
    {"MLogEquationsHardTRVGenerator", "CObject", 1, H::ExponentialsAndLogarithms, false},
    {"MLogEquationsSimpleTRVGenerator", "CObject", 1, H::ExponentialsAndLogarithms, false},
    {"MCompoundInterestGenerator", "CObject", 1, H::ExponentialsAndLogarithms, false},
    {"MTransformationsOfGraphsGenerator", "CObject", 1, H::Functions, false},
    {"MExtremaIncreaseDecreaseGenerator", "CObject", 1, H::Functions, false},
    {"MRationalEquationsTRVGenerator", "CObject", 1, H::Polynomials, false},
    {"MGraphPolyFunctionsTRVGenerator", "CObject", 1, H::Polynomials, false},
    {"MDividePolyTRVGenerator", "CObject", 1, H::Polynomials, false},
    {"MPowerFunctionsGenerator", "CObject", 1, H::Functions, false},
    {"MRemainderTheoremTRVGenerator", "CObject", 1, H::Polynomials, false},
    {"MWritingPolyFunctionsTRVGenerator", "CObject", 1, H::Polynomials, false},
    {"MPolynomialFunctionsTRVGenerator", "CObject", 1, H::Polynomials, false},
    {"MPolynomialInequalitiesGenerator", "CObject", 1, H::Polynomials, false},
    {"MRationalInequalitiesGenerator", "CObject", 1, H::Polynomials, false},
    {"MGraphRationalTRVGenerator", "CObject", 1, H::Polynomials, false},
    {"MPartialFractionsGenerator", "CObject", 1, H::MatricesAndSystems, false},
    {"MFunctionsAsInfiniteSeriesGenerator", "CObject", 1, H::SequencesAndSeries, false},
    // Preset sub-kinds, each based on its parent generator
    {"MPolarComplexNumbersAbsoluteValueGenerator", "MPolarComplexNumbersGenerator", 1, H::PolarComplexParametric, true},
    {"MPolarComplexNumbersGraphGenerator", "MPolarComplexNumbersGenerator", 1, H::PolarComplexParametric, true},
    {"MPolarComplexNumbersConvertGenerator", "MPolarComplexNumbersGenerator", 1, H::PolarComplexParametric, true},
    {"MPolarComplexNumbersMultiplyGenerator", "MPolarComplexNumbersGenerator", 1, H::PolarComplexParametric, true},
    {"MPolarComplexNumbersDivideGenerator", "MPolarComplexNumbersGenerator", 1, H::PolarComplexParametric, true},
    {"MPolarComplexNumbersPowerGenerator", "MPolarComplexNumbersGenerator", 1, H::PolarComplexParametric, true},
    {"MPolarComplexNumbersRootGenerator", "MPolarComplexNumbersGenerator", 1, H::PolarComplexParametric, true},
    {"MVectorBasicsGraphGenerator", "MVectorBasicsGenerator", 1, H::Vectors, true},
    {"MVectorBasicsCoordinateGenerator", "MVectorBasicsGenerator", 1, H::Vectors, true},
    {"MVectorBasicsComponentGenerator", "MVectorBasicsGenerator", 1, H::Vectors, true},
    {"MVectorBasicsAngleGenerator", "MVectorBasicsGenerator", 1, H::Vectors, true},
    {"MVectorBasicsMagGenerator", "MVectorBasicsGenerator", 1, H::Vectors, true},
    {"MVectorDiagramComponentGenerator", "MVectorDiagramGenerator", 1, H::Vectors, true},
    {"MVectorDiagramResultantGenerator", "MVectorDiagramGenerator", 1, H::Vectors, true},
    {"MVectorOperationsOppositeGenerator", "MVectorOperationsGenerator", 1, H::Vectors, true},
    {"MVectorOperationsAddGenerator", "MVectorOperationsGenerator", 1, H::Vectors, true},
    {"MVectorOperationsScalarGenerator", "MVectorOperationsGenerator", 1, H::Vectors, true},
    {"MVectorOperationsUnitGenerator", "MVectorOperationsGenerator", 1, H::Vectors, true},
    {"MVectorDotAngleGenerator", "MVectorDotGenerator", 1, H::Vectors, true},
    {"MVectorDotOrthagonalGenerator", "MVectorDotGenerator", 1, H::Vectors, true},
    {"MDegreesToRadiansGenerator", "MDegreesAndRadiansGeneratorTRV", 1, H::Trigonometry, true},
    {"MRadiansToDegreesGenerator", "MDegreesAndRadiansGeneratorTRV", 1, H::Trigonometry, true},
    {"MSketchAngleGenerator", "MTrigAnglesGeneratorTRV", 1, H::Trigonometry, true},
    {"MStateReferenceAngleGenerator", "MTrigAnglesGeneratorTRV", 1, H::Trigonometry, true},
    {"MHeronsFormulaGeneratorTRV", "MLawOfSinesAreaGeneratorTRV", 1, H::Trigonometry, true},
    {"MDoubleAngleIdentitiesGenerator", "MMultipleAngleIdentitiesGenerator", 1, H::TrigIdentities, true},
    {"MHalfAngleIdentitiesGenerator", "MMultipleAngleIdentitiesGenerator", 1, H::TrigIdentities, true},
    {"MSumToProductIdentitiesGenerator", "MProductToSumIdentitiesGenerator", 1, H::TrigIdentities, true},
    {"MCofunctionOddEvenIdentitiesGenerator", "MFundmentalIdentitiesGenerator", 1, H::TrigIdentities, true},
    {"MFundamentalIdentitiesProofsGenerator", "MFundmentalIdentitiesGenerator", 1, H::TrigIdentities, true},
    {"MGraphingInverseTrigFunctionsGenerator", "MInverseTrigFunctionsGenerator", 1, H::TrigIdentities, true},
    {"MSumDifferenceIdentitiesTrigProofsGenerator", "MSumDifferenceIdentitiesTRVGenerator", 1, H::TrigIdentities, true},
    {"MMultipleAngleIdentitiesTrigProofsGenerator", "MMultipleAngleIdentitiesGenerator", 1, H::TrigIdentities, true},
    {"MGraphingInverseTrigCompositionsGenerator", "MInverseTrigFunctionsGenerator", 1, H::TrigIdentities, true},
    {"MTransformationsOfGraphsTranslationsGenerator", "MTransformationsOfGraphsGenerator", 1, H::Functions, true},
    {"MTransformationsOfGraphsDilationsGenerator", "MTransformationsOfGraphsGenerator", 1, H::Functions, true},
    {"MTransformationsOfGraphsReflectionsGenerator", "MTransformationsOfGraphsGenerator", 1, H::Functions, true},
    {"MGraphTrigTranslationsGenerator", "MGraphTrigGeneratorTRV", 1, H::Trigonometry, true},
    {"MGraphTrigDilationsGenerator", "MGraphTrigGeneratorTRV", 1, H::Trigonometry, true},
    {"MCondenseLogsTRVGenerator", "MLogPropertiesTRVGenerator", 1, H::ExponentialsAndLogarithms, true},
    {"MPolynomialEndBehaviorTRVGenerator", "MGraphPolyFunctionsTRVGenerator", 1, H::Polynomials, true},
    {"MPolynomialRealZerosTRVGenerator", "MGraphPolyFunctionsTRVGenerator", 1, H::Polynomials, true},
    {"MSyntheticDivisionTRVGenerator", "MDividePolyTRVGenerator", 1, H::Polynomials, true},
    {"MSyntheticSubstitutionTRVGenerator", "MRemainderTheoremTRVGenerator", 1, H::Polynomials, true},
    {"MPolynomialRealZeroBoundsTRVGenerator", "MRemainderTheoremTRVGenerator", 1, H::Polynomials, true},
    {"MPolyConjugateRootsTRVGenerator", "MWritingPolyFunctionsTRVGenerator", 1, H::Polynomials, true},
    {"MConjugateRootTheoremTRVGenerator", "MPolynomialFunctionsTRVGenerator", 1, H::Polynomials, true},
    {"MDescartesRuleOfSignsTRVGenerator", "MPolynomialFunctionsTRVGenerator", 1, H::Polynomials, true},
    {"MPolynomialEquationsTRVGenerator", "MPolynomialFunctionsTRVGenerator", 1, H::Polynomials, true},
    {"MRationalRootTheoremTRVGenerator", "MPolynomialFunctionsTRVGenerator", 1, H::Polynomials, true},
    {"MFundamentalTheoremAlgebraTRVGenerator", "MPolynomialFunctionsTRVGenerator", 1, H::Polynomials, true},
    {"MEulersFormulaGenerator", "MFunctionsAsInfiniteSeriesGenerator", 1, H::SequencesAndSeries, true},
    {"MComplexExponentsGenerator", "MFunctionsAsInfiniteSeriesGenerator", 1, H::SequencesAndSeries, true},
    {"MComplexLogsGenerator", "MFunctionsAsInfiniteSeriesGenerator", 1, H::SequencesAndSeries, true},
    {"MExponentialEquationsOverComplexNumbersGenerator", "MFunctionsAsInfiniteSeriesGenerator", 1, H::SequencesAndSeries, true},
    {"MFunctionsIncreaseDecreaseGenerator", "MExtremaIncreaseDecreaseGenerator", 1, H::Functions, true},
    {"MReducedRowEchelonFormGenerator", "MMultiVarSystemsRowOperationsGenerator", 1, H::MatricesAndSystems, true},
    {"MMatrixSystemsOfEquationsTRVGenerator", "MMultiVarSystemsRowOperationsGenerator", 1, H::MatricesAndSystems, true},
};
// clang-format on

} // namespace

// Returns a string literal for every home, so the pointer stays valid for the whole run and must
// not be freed. The first five labels name code areas. The rest describe groups of topic
// generators, and a label can be wider than its enumerator's name because it reflects the rows
// filed under that home.
const char* classHomeName(MClassHome home)
{
    // The switch has no default. A value that matches no case, such as an integer cast to
    // MClassHome outside its enumerators, falls out of the switch to the "?" below. Compilers that
    // check switch coverage over an enum can also warn when an enumerator is given no case here.
    switch (home) {
    // In the table only CObject and CObList carry this home.
    case H::Object:
        return "object";
    // Spelled with a capital C, as in include paths such as Common/MMathObject.h. The object,
    // graphics and document labels are lower case like their folders. Rows with this home are math
    // objects such as MMathObject, MInterval, MMathList and the vector expression classes
    // MVectorVar, MExpVector2D and MExpVector3D.
    case H::Common:
        return "Common";
    // Covers graph features, the simple drawing primitives, MLabel, every shape and solid from
    // MShape down, and the graphs MGraph, MLineGraph and M3DGraph. The conic shapes MParabola and
    // MEllipse also live here, not under H::ConicSections.
    case H::Graphics:
        return "graphics";
    // The only rows with this home are MMFCDocument, MReadOnlyGenerator, MExpQuestion and
    // MHeading.
    case H::Document:
        return "document";
    // MCustomQuestionGenerator is the only row carrying this home.
    case H::Custom:
        return "custom";
    // Holds the angle, degree-and-radian, right-triangle, ratio, trig-graph and law of sines and
    // cosines generators. It also holds their sub-kinds, such as MDegreesToRadiansGenerator,
    // MHeronsFormulaGeneratorTRV and MGraphTrigDilationsGenerator.
    case H::Trigonometry:
        return "trigonometry generators";
    // The label names three groups because rows with this home include the identity generators,
    // MSimpleTrigEquationsGeneratorTRV, MTrigEquationsGenerator, MMoreTrigEquationsGenerator, and
    // MInverseTrigFunctionsGenerator with its graphing sub-kinds.
    case H::TrigIdentities:
        return "trig identity, equation and inverse-function generators";
    // Besides the exponential graph, log and equation generators, this home holds
    // MCompoundInterestGenerator and the MCondenseLogsTRVGenerator sub-kind.
    case H::ExponentialsAndLogarithms:
        return "exponential and logarithm generators";
    // Rational functions appear in the label because MRationalEquationsTRVGenerator,
    // MRationalInequalitiesGenerator and MGraphRationalTRVGenerator are filed here.
    // MPartialFractionsGenerator is filed under H::MatricesAndSystems instead.
    case H::Polynomials:
        return "polynomial and rational-function generators";
    // Rows here are the function inverse, operations, piecewise, power-function,
    // transformation-of-graphs and extrema generators, with the translation, dilation, reflection
    // and increase-decrease sub-kinds.
    case H::Functions:
        return "function generators";
    // Induction is named because MInductionGenerator is filed here. This home also holds
    // MFunctionsAsInfiniteSeriesGenerator and its sub-kinds MEulersFormulaGenerator,
    // MComplexExponentsGenerator, MComplexLogsGenerator and
    // MExponentialEquationsOverComplexNumbersGenerator.
    case H::SequencesAndSeries:
        return "sequence, series and induction generators";
    // Holds the independence, mutual-exclusion and sample-space generators, the combination and
    // permutation generators, and MBinomialTheoremTRVGenerator.
    case H::Probability:
        return "probability and combinatorics generators";
    // Covers Cramer's rule, determinants, matrix equations, inverses, operations, transformations
    // and row operations with its sub-kinds, plus MPartialFractionsGenerator.
    case H::MatricesAndSystems:
        return "matrix and system generators";
    // Rows here are the eight base vector generators and their thirteen preset sub-kinds.
    // bench/vectors_timing.cpp passes these same names to runTopicTiming.
    case H::Vectors:
        return "vector generators";
    // Holds the polar coordinate, graphing, equation and conic generators, the parametric equation
    // and word-problem generators, and MPolarComplexNumbersGenerator with its seven preset
    // sub-kinds.
    case H::PolarComplexParametric:
        return "polar, complex-number and parametric generators";
    // Covers the equation and property generators for parabolas, circles, ellipses and hyperbolas,
    // plus MRotatedConicsGenerator.
    case H::ConicSections:
        return "conic-section generators";
    // Rows with this home are MContinuityTRGenerator and the limit generators for basic limits,
    // kinks and jumps, holes, vertical asymptotes and infinity.
    case H::Limits:
        return "calculus toolkit and limit generators";
    // Holds the rate-of-change, secant, definition, motion-on-a-line and power-rule derivative
    // generators, and the Riemann-sum, area-by-limits and indefinite integral generators.
    case H::DerivativesAndIntegrals:
        return "derivative and integral generators";
    }
    // Reached only when the value matched no case above. The function therefore never returns
    // null, and callers can print its result without a check.
    return "?";
}

// Each call wraps the same kManifest array, so rows come back in the order they are written. That
// order does not put a named second class ahead of the rows that name it: MTriangle's row precedes
// MPolygon's. Callers must not rely on such an ordering and should look names up with
// findManifestEntry.
MFixedTable<MClassManifestEntry> classManifest()
{
    return MFixedTable<MClassManifestEntry>(kManifest);
}

// Returns a pointer into the static table, valid for the whole run, or nullptr when name is null
// or no row has that name. The match is exact and case-sensitive. For example,
// "MVectorDotOrthagonalGenerator" finds its row, but "MVectorDotOrthogonalGenerator" returns
// nullptr.
const MClassManifestEntry* findManifestEntry(const char* name)
{
    // std::strcmp has undefined behaviour on a null pointer, so a null name is turned away before
    // the loop.
    if (!name)
        return nullptr;
    // The scan is linear and runs on every call, so its cost grows with the table. It stops at the
    // first match, so if a name were written twice, the earlier row would be the one returned.
    for (const MClassManifestEntry& entry : classManifest()) {
        // strcmp returns 0 only for identical strings, so case differences count:
        // "mvectordotgenerator" does not match MVectorDotGenerator.
        if (std::strcmp(entry.name, name) == 0)
            return &entry;
    }
    // Reaching here means every row was compared and none carried the name.
    return nullptr;
}

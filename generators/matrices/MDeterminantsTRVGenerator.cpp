/*
 * Makes determinant questions from a random square matrix kept in m_matrix. buildQuestion fills
 * the question, its answer and its signature from that matrix, and updateDirections words the
 * directions and prompt for bars or words. makeWrongAnswer takes the determinant of an altered
 * copy of the m_matrix that buildQuestion stored.
 */
#include "generators/matrices/MDeterminantsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

namespace {

// The determinant (expanded along column 1) as a one-item list of one whole
// number.
MMathList determinantList(const MMatrix& matrix)
{
    // value is filled in by determinant and then simplified to a single number.
    MExpression value(0);
    matrix.determinant(value, 1);
    value.simplifyWith(600);
    return MMathList(MMathObject(value));
}

} // namespace

M_IMPLEMENT_SERIAL(MDeterminantsTRVGenerator, CObject, 1)

MDeterminantsTRVGenerator::MDeterminantsTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("Find the determinant of each matrix.");
    setDescription("Determinants");
}

MDeterminantsTRVGenerator::~MDeterminantsTRVGenerator() = default;

int MDeterminantsTRVGenerator::largestEntry() const
{
    return determinantEntryBound(activeOptions().numberSize);
}

void MDeterminantsTRVGenerator::buildQuestion(bool)
{
    const MDeterminantsOptionsRecord options = activeOptions();
    const int n = options.threeByThree ? 3 : 2;
    m_matrix = randomNumberMatrix(n, n, determinantEntryBound(options.numberSize), kIntegerKind);
    // Bars are drawn unless the directions ask for the determinant, so isDeterminant is the
    // reverse of indicateInDirections.
    m_matrix.isDeterminant = options.indicateInDirections ? 0 : 1;
    questionContent = MMathList(MMathObject(MExpression(m_matrix)));
    answerContent = determinantList(m_matrix);
    // Slot 0 holds the size, 2 or 3; the matrix's partial hashes fill slots 1 to 3, and slots 4
    // and 5 are cleared.
    signature[0] = n;
    m_matrix.partialHashes(signature[1], signature[2], signature[3]);
    signature[4] = 0;
    signature[5] = 0;
}

void MDeterminantsTRVGenerator::updateDirections()
{
    const MDeterminantsOptionsRecord options = activeOptions();
    setDescription(options.threeByThree ? "Determinants of 3\u00D73 Matrices"
                                        : "Determinants of 2\u00D72 Matrices");
    if (options.indicateInDirections)
        setDefaultDirections("Evaluate the determinant of each matrix.");
    else
        setDefaultDirections("Evaluate each determinant.");
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(options.indicateInDirections ? "Find the determinant of: " : "Evaluate: ");
}

MMathList MDeterminantsTRVGenerator::makeWrongAnswer()
{
    const int bound = largestEntry();
    // randomChance(60) picks a copy with entries negated at random; otherwise entries are
    // perturbed within the same bound that the question used.
    if (randomChance(60))
        return determinantList(m_matrix.randomlyNegatedCopy(15));
    return determinantList(m_matrix.perturbedCopy(bound, 15, false));
}

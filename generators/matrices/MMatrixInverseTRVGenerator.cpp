/*
 * Makes inverse-matrix questions. buildQuestion draws a square matrix whose singularity matches a
 * drawn m_hasInverse, and inverseAnswer turns any matrix into the answer form the options ask for.
 * makeWrongAnswer alters the stored matrix and passes it through the same inverseAnswer, so wrong
 * choices take the same form as the right one.
 */
#include "generators/matrices/MMatrixInverseTRVGenerator.h"

#include "Common/MMathObject.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

// The determinant is simplified so that a singular matrix's value compares equivalent to 0.
MExpression determinantOf(const MMatrix& m)
{
    MExpression det(0);
    m.determinant(det, 1);
    det.simplifyWith(600);
    return det;
}

} // namespace

M_IMPLEMENT_SERIAL(MMatrixInverseTRVGenerator, CObject, 1)

MMatrixInverseTRVGenerator::MMatrixInverseTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Matrix Inverses");
}

MMatrixInverseTRVGenerator::~MMatrixInverseTRVGenerator() = default;

// A singular matrix gives "No" or "No inverse exists" before any inverse is tried. With the
// determinant factored out, each inverse entry is multiplied by det to clear the fractions. For
// example, [[3,1],[1,1]] has det 2 and inverse [[1/2,-1/2],[-1/2,3/2]], so the answer is 1/2 times
// [[1,-1],[-1,3]].
MMathList MMatrixInverseTRVGenerator::inverseAnswer(const MMatrix& m,
                                                    const MMatrixInverseOptionsRecord& options)
{
    const MExpression det = determinantOf(m);
    const MExpression zero(0);
    if (det.isEquivalent(zero))
        return MMathList(MMathObject(options.findInverse ? "No inverse exists" : "No"));
    if (!options.findInverse)
        return MMathList(MMathObject("Yes"));
    MMatrix inverse;
    if (!m.inverse(inverse))
        return MMathList(MMathObject("No inverse exists"));
    inverse.simplifyAll(600);
    if (!options.keepDeterminantFactored)
        return MMathList(MMathObject(MExpression(inverse)));
    inverse.multiplyElementsBy(det);
    inverse.simplifyAll(600);
    MExpression product = MExpression(1) / det;
    product.simplifyWith(600);
    product *= MExpression(inverse);
    return MMathList(MMathObject(product));
}

void MMatrixInverseTRVGenerator::buildQuestion(bool)
{
    const MMatrixInverseOptionsRecord options = activeOptions();
    // Finding inverses asks for an invertible matrix 85% of the time, and the yes/no form 50%. The
    // entry bound comes out as 5-7 for 3x3 matrices and 8-12 for 2x2 matrices.
    m_hasInverse = randomChance(options.findInverse ? 85 : 50);
    const int n = options.threeByThree ? 3 : 2;
    int bound = 0;
    if (n == 3) {
        const int a = randomInt(1, 2);
        const int b = randomInt(1, 2);
        bound = 3 + a + b;
    } else {
        const int a = randomInt(1, 3);
        const int b = randomInt(1, 3);
        bound = 6 + a + b;
    }
    const MExpression zero(0);
    MExpression det(0);
    bool found = false;
    for (int draw = 0; draw < kMaxMatrixDraws && !found; ++draw) {
        m_matrix = randomNumberMatrix(n, n, bound, kIntegerKind);
        det = determinantOf(m_matrix);
        double d = 0;
        det.evaluate(d);
        // A draw is kept when its singularity matches m_hasInverse and, if small determinants are
        // asked for, |det| is at most 10. If evaluate fails, d stays 0 and passes the size test.
        const bool singular = det.isEquivalent(zero);
        found = singular != m_hasInverse && !(options.smallDeterminants && std::fabs(d) > 10);
    }
    if (!found) {
        restart = true;
        return;
    }
    questionContent = MMathList(MMathObject(MExpression(m_matrix)));
    answerContent = inverseAnswer(m_matrix, options);
    // There are two choices for the yes/no form and five for inverses.
    choiceCount = options.findInverse ? 5 : 2;
    signature[0] = options.findInverse;
    signature[1] = int(det.hash());
    m_matrix.partialHashes(signature[2], signature[3], signature[4]);
    signature[5] = 0;
    if (!options.findInverse)
        setSpaceTrailing(200);
    else
        setSpaceTrailing(n == 3 ? 1200 : 950);
}

void MMatrixInverseTRVGenerator::updateDirections()
{
    const MMatrixInverseOptionsRecord options = activeOptions();
    const char* size = options.threeByThree ? " for 3\u00D73 Matrices" : " for 2\u00D72 Matrices";
    MExpQuestion* q = currentQuestion();
    if (options.findInverse) {
        if (q)
            q->setPrompt("Find the inverse: ");
        setDefaultDirections("Find the inverse of each matrix.");
        setDescription(CString("Finding Matrix Inverses") + size);
    } else {
        if (q)
            q->setPrompt("Does this matrix have an inverse: ");
        setDefaultDirections("For each matrix state if an inverse exists.");
        setDescription(CString("Determining if Matrix Inverses Exist") + size);
    }
}

// For yes/no the only wrong choice is the opposite word. Otherwise 7% of wrong choices are "No
// inverse exists" and the rest are an altered matrix, transposed 25% and perturbed 5% of the time.
// An altered matrix that is singular also yields "No inverse exists".
MMathList MMatrixInverseTRVGenerator::makeWrongAnswer()
{
    const MMatrixInverseOptionsRecord options = activeOptions();
    if (!options.findInverse)
        return MMathList(MMathObject(m_hasInverse ? "No" : "Yes"));
    if (randomChance(7))
        return MMathList(MMathObject("No inverse exists"));
    const bool transpose = randomChance(25);
    const bool perturb = randomChance(5);
    const MMatrix wrong = wrongAnswerMatrix(m_matrix, perturb, true, transpose, false);
    return inverseAnswer(wrong, options);
}

#pragma once

#include "Common/expression/MExpression.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/polynomials/MWritingPolyFunctionsTRVOptions.h"

#include <QVector>
#include <QtGlobal>

#include <vector>

// "Writing polynomial functions and conjugate roots": the polynomial
// function of least degree with listed zeros (a conjugate of an irrational
// or imaginary zero may be left for the student to supply), or the zeros a
// polynomial with rational coefficients must have besides the listed ones.
class MWritingPolyFunctionsTRVGenerator
    : public MRecordTopic<MWritingPolyFunctionsTRVOptionsRecord, MWritingPolyFunctionsTRVOptions>
{
    M_DECLARE_SERIAL(MWritingPolyFunctionsTRVGenerator)

public:
    static constexpr int kKindCode = 5014;
    // Draws of a new zero, or of a whole polynomial within 200, before the
    // question starts again.
    static constexpr int kMaxDraws = 1000;

    MWritingPolyFunctionsTRVGenerator();
    ~MWritingPolyFunctionsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // Zeros as the question lists them: each distinct one once, in order,
    // ",   " between, " mult. m" after one that occurs m > 1 times.
    static MMathList zeroList(const std::vector<MExpression>& zeros);

private:
    // A polynomial with rational coefficients, from x^0 up: numerators over
    // one common denominator.
    struct RationalPolynomial
    {
        QVector<qint64> numerators{1};
        qint64 denominator = 1;
        bool multiply(const QVector<qint64>& factorNumerators, qint64 factorDenominator);
    };

    bool drawZeros();
    bool drawRationalZero(bool integer, MExpression& zero, qint64& p, qint64& q);
    bool isNew(const MExpression& zero) const;
    // The polynomial in its final form, the given coefficients over the
    // common denominator (integral, or leading coefficient 1).
    MExpression finalForm(const QVector<qint64>& numerators, qint64 denominator) const;
    MMathList functionAnswer(const MExpression& polynomial) const;
    void addSpecialWrongAnswers();
    // Records the zeros of a choice about to be offered; false when the
    // answer or an earlier choice has the same zeros.
    bool offerZeros(const std::vector<MExpression>& zeros);
    void addZerosChoice(const std::vector<MExpression>& zeros);

    MWritingPolyFunctionsTRVOptionsRecord m_options;
    std::vector<MExpression> givenZeros;
    std::vector<MExpression> hiddenZeros;
    // The given zero whose conjugate each hidden zero is, in the same order.
    std::vector<MExpression> hiddenPartners;
    RationalPolynomial m_product;
    // The zeros of the answer and of every wrong choice offered so far.
    std::vector<std::vector<MExpression>> m_offeredZeros;
    MExpression polynomial;
};

M_DECLARE_PRESET_SUBKIND(MPolyConjugateRootsTRVGenerator, MWritingPolyFunctionsTRVGenerator);

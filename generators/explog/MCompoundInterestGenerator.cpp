/*
 * Generates compound-interest word problems. A fresh build draws principal, years, rate and
 * compounding; a variant build instead moves one of the values kept from the previous build,
 * giving a wrong answer. Either way the balance is recomputed from the four values, the sentence
 * and answer are formatted for the chosen unknown, and the four values are written to the
 * signature.
 */
#include "generators/explog/MCompoundInterestGenerator.h"

#include "Common/MMathObject.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "util/core/NumberWords.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "util/core/Scanning.h"
#include "util/core/Vocabulary.h"

#include <cmath>

namespace {

// x to the power n by repeated squaring, as a bank compounds whole periods.
double powerBySquaring(double x, long long n)
{
    // For n = 5 (binary 101) the factors x and x^4 are multiplied in, giving x^5; n of zero or
    // below returns 1.
    double result = 1;
    double square = x;
    for (; n > 0; n >>= 1) {
        if (n & 1)
            result *= square;
        square *= square;
    }
    return result;
}

} // namespace

M_IMPLEMENT_SERIAL(MCompoundInterestGenerator, CObject, 1)

MCompoundInterestGenerator::MCompoundInterestGenerator()
{
    kindCode = kKindCode;
    choiceMode = 1;
    setDescription("Compound Interest");
}

MCompoundInterestGenerator::~MCompoundInterestGenerator() = default;

double MCompoundInterestGenerator::balance(double principal, double rate, double years,
                                           double perYear, bool continuously)
{
    // Continuous growth is principal * e^(rate * years); otherwise the period count is perYear *
    // years rounded to a whole number, e.g. 1000 at 0.06 twice a year for 1 year is 1000 * 1.03^2
    // = 1060.90.
    if (continuously)
        return principal * std::exp(rate * years);
    const long long periods = static_cast<long long>(std::llround(perYear * years));
    return principal * powerBySquaring(1 + rate / perYear, periods);
}

CString MCompoundInterestGenerator::dollars(double amount, bool cents)
{
    CString number;
    // The format rounds the amount before the thousands grouping is applied.
    if (cents)
        number.Format("%.2f", amount);
    else
        number.Format("%.0f", amount);
    return "$" + groupThousands(number);
}

void MCompoundInterestGenerator::drawProblem(const MCompoundInterestOptionsRecord& options)
{
    principal = randomInt(1000, 9000);
    years = randomInt(4, 20);
    if (options.nonIntegerRates)
        rate = randomInt(200, 900) / 10000.0;
    else
        rate = randomInt(2, 9) / 100.0;
    // The chained chances make each of 2, 3, 4, 6 and 12 periods come out about one time in five:
    // 20 %, then 25 % of 80 %, 33 % of 60 %, and half of the rest each.
    if (randomChance(20))
        perYear = 2;
    else if (randomChance(25))
        perYear = 3;
    else if (randomChance(33))
        perYear = 4;
    else if (randomChance(50))
        perYear = 6;
    else
        perYear = 12;
}

void MCompoundInterestGenerator::moveOneValue(const MCompoundInterestOptionsRecord& options)
{
    // For time, rate and principal the unknown itself is moved; for the final balance a year or
    // half a percent of rate. The guards keep years at 2 or more and rates and principal positive.
    switch (options.solveFor) {
    case MCompoundInterestOptionsRecord::kFinalBalance:
        // The chance is drawn before the guard, so when years is 2 a won chance still falls
        // through to the next branch.
        if (randomChance(25) && years > 2)
            years -= 1;
        else if (randomChance(33))
            years += 1;
        else if (randomChance(50) && rate > 0.015)
            rate -= 0.005;
        else
            rate += 0.005;
        break;
    case MCompoundInterestOptionsRecord::kTime:
        if (randomChance(50) && years > 2)
            years -= 1;
        else
            years += 1;
        break;
    case MCompoundInterestOptionsRecord::kRate:
        if (options.nonIntegerRates) {
            if (randomChance(50) && rate > 0.015)
                rate -= 0.0027;
            else
                rate += 0.0027;
        } else if (randomChance(50) && rate > 0.02) {
            rate -= 0.01;
        } else {
            rate += 0.01;
        }
        break;
    default:
        if (randomChance(50) && principal > 500)
            principal -= 257;
        else
            principal += 257;
        break;
    }
}

void MCompoundInterestGenerator::buildQuestion(bool variant)
{
    const MCompoundInterestOptionsRecord options = activeOptions();
    // A variant moves the values the previous build left in the members rather than drawing new
    // ones.
    if (variant)
        moveOneValue(options);
    else
        drawProblem(options);
    const bool continuously = options.continuous != 0;
    // The balance is computed after the move, so a variant's balance text follows its moved
    // values.
    finalBalance = balance(principal, rate, years, perYear, continuously);

    const CString account = years > 12 ? "retirement" : "savings";
    const CString principalText = dollars(principal, false);
    CString rateText;
    // Two decimals only with non-integer rates, e.g. 0.0375 prints as 3.75%.
    if (options.nonIntegerRates)
        rateText.Format("%.2f%%", rate * 100);
    else
        rateText.Format("%.0f%%", rate * 100);
    CString compounding = "continuously";
    if (!continuously)
        compounding.Format("%.0f times per year", perYear);
    CString timeText;
    timeText.Format("%.0f years", years);
    const CString balanceText = dollars(finalBalance, true);
    const CString name = capitalizeFirst(randomOtherPersonName(CString()));

    CString sentence;
    CString answer;
    // In each case the asked quantity is left out of the sentence and becomes the answer text,
    // while the other three appear in it.
    switch (options.solveFor) {
    case MCompoundInterestOptionsRecord::kFinalBalance:
        sentence.Format("%s invests %s in a %s account with a fixed annual interest rate of %s "
                        "compounded %s.  What will the account balance be after %s?",
                        name.constData(), principalText.constData(), account.constData(),
                        rateText.constData(), compounding.constData(), timeText.constData());
        answer = balanceText;
        break;
    case MCompoundInterestOptionsRecord::kTime:
        sentence.Format("%s invests %s in a %s account with a fixed annual interest rate of %s "
                        "compounded %s.  How long will it take for the account balance to "
                        "reach %s?",
                        name.constData(), principalText.constData(), account.constData(),
                        rateText.constData(), compounding.constData(), balanceText.constData());
        answer = timeText;
        break;
    case MCompoundInterestOptionsRecord::kRate:
        sentence.Format("%s invests %s in a %s account with a fixed annual interest rate "
                        "compounded %s.  After %s, the balance reaches %s.  What is the "
                        "interest rate of the account?",
                        name.constData(), principalText.constData(), account.constData(),
                        compounding.constData(), timeText.constData(), balanceText.constData());
        answer = rateText;
        break;
    default:
        sentence.Format("%s invests a sum of money in a %s account with a fixed annual interest "
                        "rate of %s compounded %s.  After %s, the balance reaches %s.  What was "
                        "the amount of the initial investment?",
                        name.constData(), account.constData(), rateText.constData(),
                        compounding.constData(), timeText.constData(), balanceText.constData());
        answer = principalText;
        break;
    }
    answerContent.add(MMathObject(answer.constData()));
    questionContent.add(MMathObject(sentence.constData()));
    questionContent.wrapToWidth(appContext().document().questionTextWidth(), nullptr);

    // The four values are stored as integers, with -1 in place of the period count for continuous
    // compounding.
    signature[0] = roundToInt(years);
    // The rate in hundredths of a percent.
    signature[1] = roundToInt(rate * 10000);
    signature[2] = continuously ? -1 : roundToInt(perYear);
    signature[3] = roundToInt(principal);
}

void MCompoundInterestGenerator::updateDirections()
{
    setDescription("Compound Interest");
}

#pragma once

#include "document/MRecordTopic.h"
#include "generators/explog/MCompoundInterestOptions.h"

// "Compound interest": a person invests a principal at a fixed annual rate,
// compounded k times a year or continuously; the question asks for the
// balance, the time, the rate or the principal from the other three. Every
// wrong answer is the answer of a variant that moves one quantity.
class MCompoundInterestGenerator
    : public MRecordTopic<MCompoundInterestOptionsRecord, MCompoundInterestOptions>
{
    M_DECLARE_SERIAL(MCompoundInterestGenerator)

public:
    static constexpr int kKindCode = 598;

    MCompoundInterestGenerator();
    ~MCompoundInterestGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;

    // The balance of principal after years at rate (a fraction),
    // compounded perYear times a year (whole periods), or continuously.
    static double balance(double principal, double rate, double years, double perYear,
                          bool continuously);
    // "$" and the amount with commas every three digits, to the cent or
    // to the dollar.
    static CString dollars(double amount, bool cents);

    // The problem values, kept between builds so that variants move them.
    double principal = 0;
    double years = 0;
    double rate = 0;
    double perYear = 0;
    double finalBalance = 0;

private:
    void drawProblem(const MCompoundInterestOptionsRecord& options);
    void moveOneValue(const MCompoundInterestOptionsRecord& options);
};

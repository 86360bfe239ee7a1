/*
 * Turns the base and precision options into question texts and a random base, evaluates
 * expressions with NaN for no value, and builds the 2 x 2 base radio group the equation topics'
 * forms share.
 */
#include "generators/explog/LogEquationParts.h"

#include "util/core/Random.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

#include <cmath>
#include <limits>

namespace logequations {

// Each word ends in a space so it can stand before the next word; kAnyBase and any unknown option
// give an empty string.
CString baseWord(int baseOption)
{
    switch (baseOption) {
    case kBase10:
        return "Common ";
    case kBaseE:
        return "Natural ";
    case kBase10OrE:
        return "Common or Natural ";
    default:
        return CString();
    }
}

CString precisionPrompt(int precision)
{
    return precision == kExact ? "Solve: " : "Solve.  Round to the ten-thousandths place: ";
}

CString precisionDirections(int precision)
{
    return precision == kExact
               ? "Solve each equation."
               : "Solve each equation.  Round your answers to the nearest ten-thousandth.";
}

MExpression constantE()
{
    return MExpression("e");
}

MExpression drawBase(int baseOption, int maxAnyBase)
{
    switch (baseOption) {
    case kBase10:
        return MExpression(10);
    case kBaseE:
        return constantE();
    case kBase10OrE:
        return randomChance(50) ? MExpression(10) : constantE();
    default:
        break;
    }
    // For any base, 10 comes first with 5 %, then e with 5 % of the rest (4.75 % overall); the
    // integer draw can itself also yield 10.
    if (randomChance(5))
        return MExpression(10);
    if (randomChance(5))
        return constantE();
    return MExpression(randomInt(2, maxAnyBase));
}

double valueOf(const MExpression& e)
{
    double value = 0;
    // Illegal expressions, failed evaluation and infinite results all map to NaN, so callers need
    // only test with std::isnan.
    if (!e.isLegal() || !e.evaluate(value) || !std::isfinite(value))
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

QGroupBox* addBaseGroup(QWidget* dialog, QWidget* parent, const char* groupName,
                        std::initializer_list<const char*> names, bool byRows,
                        QRadioButton** buttons)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QStringLiteral("groupBox_Base"));
    auto* grid = new QGridLayout(box);
    auto* group = new QButtonGroup(dialog);
    group->setObjectName(QLatin1String(groupName));
    int i = 0;
    for (const char* name : names) {
        auto* button = new QRadioButton(box);
        button->setObjectName(QLatin1String(name));
        group->addButton(button);
        // By rows, index 2 goes to row 1, column 0; by columns it goes to row 0, column 1. Indices
        // 0 and 3 land in the same cell either way.
        if (byRows)
            grid->addWidget(button, i / 2, i % 2);
        else
            grid->addWidget(button, i % 2, i / 2);
        buttons[i++] = button;
    }
    buttons[0]->setChecked(true);
    return box;
}

} // namespace logequations

#pragma once

#include "Common/expression/MExpression.h"
#include "object/CString.h"

#include <initializer_list>

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QWidget;

// What the exponential and logarithmic equation topics share: the base
// option (0 base 10, 1 base e, 2 "10 or e", 3 any base), the precision
// option (0 rounded to ten-thousandths, 1 exact) and the parts of their
// options forms.

namespace logequations {

constexpr int kBase10 = 0;
constexpr int kBaseE = 1;
constexpr int kBase10OrE = 2;
constexpr int kAnyBase = 3;
constexpr int kRounded = 0;
constexpr int kExact = 1;

// "Common ", "Natural ", "Common or Natural " or nothing.
CString baseWord(int baseOption);
// The question's prompt and the set's directions for the precision.
CString precisionPrompt(int precision);
CString precisionDirections(int precision);

// The base of one question: 10, e, either, or for any base 10 and e with
// 5% each, else an integer from 2 to maxAnyBase.
MExpression drawBase(int baseOption, int maxAnyBase);

// The constant e.
MExpression constantE();

// The numeric value; NaN when there is none.
double valueOf(const MExpression& e);

// A group box of four base radio buttons in a 2 x 2 grid, joined in the
// named button group (index = base option). byRows places the buttons
// row by row (10, e / 10 or e, any base), otherwise column by column.
QGroupBox* addBaseGroup(QWidget* dialog, QWidget* parent, const char* groupName,
                        std::initializer_list<const char*> names, bool byRows,
                        QRadioButton** buttons);

} // namespace logequations

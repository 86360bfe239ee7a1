/*
 * Defines the shared math constants, each through a function that builds its object on first call
 * in a function-local static and returns a const reference. Terms are built from the number
 * constants, and expressionI from termI. The first call of one of these therefore also builds the
 * constants it depends on. The pointers are never deleted, so there is no destruction order to get
 * wrong at program exit.
 */
#include "Common/SharedConstants.h"

#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"

// Each constant is allocated once and never freed, so code that runs at exit
// (destructors of other static objects) may still read it.
#define M_SHARED_CONSTANT(Type, name, ...)                                                         \
    const Type& name()                                                                             \
    {                                                                                              \
        static const Type* const value = new Type(__VA_ARGS__);                                    \
        return *value;                                                                             \
    }

namespace constants {

M_SHARED_CONSTANT(MNumber, numberZero, 0)
M_SHARED_CONSTANT(MNumber, numberOne, 1)
M_SHARED_CONSTANT(MNumber, numberMinusOne, -1)
M_SHARED_CONSTANT(MNumber, numberI, 1, true)

M_SHARED_CONSTANT(MTerm, termZero, numberZero())
M_SHARED_CONSTANT(MTerm, termOne, numberOne())
M_SHARED_CONSTANT(MTerm, termMinusOne, numberMinusOne())
M_SHARED_CONSTANT(MTerm, termI, numberI())

M_SHARED_CONSTANT(MExpression, expressionZero, 0)
M_SHARED_CONSTANT(MExpression, expressionOne, 1)
M_SHARED_CONSTANT(MExpression, expressionTwo, 2)
M_SHARED_CONSTANT(MExpression, expressionFour, 4)
M_SHARED_CONSTANT(MExpression, expressionTen, 10)
M_SHARED_CONSTANT(MExpression, expressionMinusOne, -1)
M_SHARED_CONSTANT(MExpression, expressionI, termI())
M_SHARED_CONSTANT(MExpression, expressionE, MTerm('e', 1))

} // namespace constants

#undef M_SHARED_CONSTANT

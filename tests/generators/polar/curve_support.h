#pragma once

// What the polar and parametric topics' tests share: the equations a
// question shows (in its lists or in the labels of its graphs), and their
// values with the variables given.

#include "generators/functions/functions_support.h"

#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "graphics/elements/MLabel.h"
#include "graphics/shapes/MShape.h"

#include <optional>
#include <vector>

// The equations of a list, those in the labels of its figures included.
inline std::vector<MEquation> shownEquations(const MMathList& list);

inline void collectLabelEquations(const MShape& shape, std::vector<MEquation>& out)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (const auto* label = dynamic_cast<const MLabel*>(element)) {
            for (const MEquation& e : shownEquations(label->text()))
                out.push_back(e);
        } else if (const auto* inner = dynamic_cast<const MShape*>(element)) {
            collectLabelEquations(*inner, out);
        }
    }
}

inline std::vector<MEquation> shownEquations(const MMathList& list)
{
    std::vector<MEquation> out;
    for (const MEquation* e : equationsOf(list))
        out.push_back(*e);
    for (int i = 0; i < list.getCount(); ++i)
        if (const MShape* shape = list.getAt(i)->shape())
            collectLabelEquations(*shape, out);
    return out;
}

inline MExpression thetaTerm()
{
    return MExpression(MTerm(MSymbol::Theta, 1, 1));
}

// The value of e with the variables set, one symbol at a time; nullopt
// where it has none.
inline std::optional<double> valueWith(MExpression e,
                                       std::initializer_list<std::pair<char, double>> values)
{
    for (const auto& v : values)
        e.substitute(v.first, MExpression(v.second), 1);
    double out = 0;
    if (!e.isLegal() || !e.evaluate(out) || !std::isfinite(out))
        return std::nullopt;
    return out;
}

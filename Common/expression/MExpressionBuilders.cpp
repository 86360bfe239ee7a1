// The arithmetic operators. None of them simplifies: each builds exactly the
// shape asked for from copies of its operands.

#include "Common/MExpression.h"

MExpression MExpression::operator+(const MExpression& other) const
{
    return MExpression(Sum, new MExpression(*this), new MExpression(other));
}

MExpression MExpression::operator-(const MExpression& other) const
{
    return MExpression(Sum, new MExpression(*this),
                       new MExpression(Product, new MExpression(-1), new MExpression(other)));
}

MExpression MExpression::operator-() const
{
    return MExpression(Product, new MExpression(-1), new MExpression(*this));
}

MExpression MExpression::operator*(const MExpression& other) const
{
    return MExpression(Product, new MExpression(*this), new MExpression(other));
}

MExpression MExpression::operator/(const MExpression& other) const
{
    return MExpression(Quotient, new MExpression(*this), new MExpression(other));
}

MExpression MExpression::operator^(const MExpression& other) const
{
    return MExpression(Power, new MExpression(*this), new MExpression(other));
}

MExpression& MExpression::operator+=(const MExpression& other)
{
    MExpression result = *this + other;
    takeFrom(result);
    return *this;
}

MExpression& MExpression::operator-=(const MExpression& other)
{
    MExpression result = *this - other;
    takeFrom(result);
    return *this;
}

MExpression& MExpression::operator/=(const MExpression& other)
{
    MExpression result = *this / other;
    takeFrom(result);
    return *this;
}

MExpression& MExpression::operator^=(const MExpression& other)
{
    MExpression result = *this ^ other;
    takeFrom(result);
    return *this;
}

MExpression& MExpression::operator*=(const MExpression& other)
{
    // Copied first: other may be this node or lie inside it.
    auto* factor = new MExpression(other);
    if (m_nodeType != Product) {
        auto* first = new MExpression();
        first->takeFrom(*this);
        m_nodeType = Product;
        m_children.append(first);
    }
    m_children.append(factor);
    markUnsimplified();
    return *this;
}

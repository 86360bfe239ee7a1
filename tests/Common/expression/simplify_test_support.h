#pragma once

// Small helpers shared by the simplification pass tests.

#include "Common/expression/MExpression.h"

#include <gtest/gtest.h>

#include <string>

// The editable text of an expression, for text-in/text-out tables.
inline std::string out(const MExpression& e)
{
    return std::string(e.editableText(false));
}

// A single term node, read from text such as "4x^3".
inline MExpression termNode(const char* text)
{
    MExpression e(text);
    e.simplify(600);
    EXPECT_EQ(e.nodeType(), MExpression::TermNode) << text;
    return e;
}

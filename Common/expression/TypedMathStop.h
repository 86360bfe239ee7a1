#pragma once

#include "object/CString.h"

// Where a line of typed math stops being readable, found from its characters
// alone. The expression reader is lenient with what it cannot read: an empty
// operand reads as 0 and a lone sign as -1, so "2x +" reads as 2x + 0 and
// "y =" as y = 0. A caller that must take the text whole (a graph row, which
// would otherwise draw a different line without a word) asks here first.
//
// The scan knows operators, signs, commas, brackets and quotes; it leaves the
// rest to the reader. Square brackets are read whole (a matrix, a sum or an
// integral has a syntax of its own inside them), and so is text between
// double quotes. One pair of square brackets around the whole line is markup
// and is looked inside.
struct TypedMathStop
{
    enum Kind
    {
        // Nothing stops the reading.
        None,
        // An operator, sign or comma with nothing after it: at `index` the
        // text ends, or a ')' or ',' stands.
        MissingOperand,
        // An operator at `index` with nothing before it ("* 2", "y = = 2").
        MissingOperandBefore,
        // A ')' at `index` that closes nothing.
        UnmatchedClose,
        // The bracket or double quote at `opener` is never closed; `index`
        // is the end of the text.
        Unclosed,
    };

    Kind kind = None;
    // A byte index into the text; its length when reading stops at the end.
    int index = -1;
    // For Unclosed: the byte index of the bracket or quote left open.
    int opener = -1;
    // The first character that no reading of typed math takes (outside
    // square brackets and quotes), -1 when there is none. It does not stop
    // the scan: a subscript may hold it, and only the reader knows.
    int unknown = -1;

    bool stopped() const { return kind != None; }
    // Where a reason should point: the earlier of index and unknown, -1 when
    // there is neither.
    int firstIndex() const;
};

// Scans text once, linearly; any length, no allocation beyond a bracket stack
// bounded by the text.
TypedMathStop findTypedMathStop(const CString& text);

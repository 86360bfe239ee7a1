#pragma once

#include "object/CString.h"

// The words of the letter arrangement questions and their counts.
namespace arrangement_words {

struct WordList
{
    const char* const* words;
    int count;
};

// The built-in words of a length (3 to 12) with or without a repeated
// letter; empty for any other length.
WordList wordsOf(int length, bool repeated);

// Whether some character occurs again at a later position.
bool hasRepeatedLetter(const CString& word);

// A word of a length within one of `length` (3 to 12), with a repeated
// letter exactly when asked; the two words outside the table for a length
// past 13.
CString pickWord(int length, bool repeated);

// n! over the product of the factorials of the letters' multiplicities: the
// distinct arrangements; 0 when the count leaves the int range.
int distinctArrangements(const CString& word);
// n! over the product of the multiplicities themselves, the count of a
// common mistake; 0 when it leaves the int range.
int arrangementsOverMultiplicities(const CString& word);

} // namespace arrangement_words

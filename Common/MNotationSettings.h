#pragma once

#include "util/core/MathFonts.h"

// The notation choices that math objects read each time they write or draw
// themselves: how the greatest-integer function and permutations and
// combinations are shown. The preferences set them; writers on any thread
// read them, so every access is atomic. Inside an MNotationScope a thread
// reads the values the scope pinned.
class MNotationSettings
{
public:
    // Greatest-integer notation: 1 single brackets, 2 hollow brackets,
    // 3 floor brackets (the default).
    static constexpr int kDefaultGreatIntStyle = 3;
    // Combinatorics notation: 0 subscripts (the default), any other value the
    // function form P(n, r).
    static constexpr int kDefaultCombinatoricsStyle = 0;
    // --- vector style ---
    // Vector notation: 0 bold letters (the default), any other value arrows.
    static constexpr int kDefaultVectorStyle = 0;
    static int vectorStyle();
    static void setVectorStyle(int style);
    // Whether unnamed vector variables take the arrow notation.
    static bool vectorArrowStyle();
    // --- end vector style ---
    // --- line thickness ---
    // The user's factor on every pen width that a figure's element style
    // makes (1 by default). Readers get it clamped to 0.25 .. 4, so that
    // nothing that divides by it or multiplies by it can run away; a value
    // that is not a number reads as 1.
    static constexpr double kDefaultLineThickness = 1.0;
    static double lineThickness();
    static void setLineThickness(double factor);
    // --- end line thickness ---

    // The stored values, as they were set.
    static int greatIntStyle();
    static int combinatoricsStyle();
    static void setGreatIntStyle(int style);
    static void setCombinatoricsStyle(int style);
    // Every value back to its default.
    static void resetToDefaults();

    // The greatest-integer notation as the writers use it: 2 or 3 as stored,
    // any other value 1.
    static int effectiveGreatIntStyle();
    // Whether permutations and combinations take the function form.
    static bool combinatoricsFunctionForm();
};

// While one lives, the notation settings and the symbol mode read on its
// thread are the values they had when the thread's outermost scope began.
// Every drawing entry with a cache holds one, so that a layout measured while
// the preferences change reads one notation throughout and is cached under
// the key it was really measured with.
class MNotationScope
{
public:
    MNotationScope();
    ~MNotationScope();
    MNotationScope(const MNotationScope&) = delete;
    MNotationScope& operator=(const MNotationScope&) = delete;

private:
    MSymbolModeScope m_symbols;
};

// The settings a layout depends on besides its font: the notation above and
// whether symbols are drawn as Unicode characters. A cached extent keeps the
// key it was measured under, so that a change of settings measures again.
struct MNotationKey
{
    int greatIntStyle = 0;
    bool combinatoricsFunctionForm = false;
    bool vectorArrowStyle = false;
    bool unicodeSymbols = false;

    static MNotationKey current();
    bool operator==(const MNotationKey& other) const
    {
        return greatIntStyle == other.greatIntStyle &&
               combinatoricsFunctionForm == other.combinatoricsFunctionForm &&
               vectorArrowStyle == other.vectorArrowStyle && unicodeSymbols == other.unicodeSymbols;
    }
};

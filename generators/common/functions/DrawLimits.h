#pragma once

// Caps on the draw-and-test loops of the calculus toolkit. A loop that meets
// its cap gives up and its builder returns false, so a caller that passes a
// range no draw can satisfy redraws or refuses the question instead of
// hanging. The caps count draws, never time, so a seeded thread gives the
// same result on every run.
//
// With the ranges the generators pass, every loop succeeds with a chance of
// at least 1 in 20 per draw, so reaching a cap by bad luck is out of reach.

// Loops whose draw is a few numbers and one simplification.
constexpr int kMaxToolkitDraws = 1000;
// Loops whose draw builds a whole function and differentiates, solves or
// simplifies it.
constexpr int kMaxFunctionDraws = 200;

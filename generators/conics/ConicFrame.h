#pragma once

// What the conic equation topics share: the texts of a set and its
// questions, the trailing space, the options form, and the test that tells
// whether two equations describe one conic (a wrong choice never may).

#include "object/CString.h"

class MEquation;
class MExpQuestion;
class MGenerator;
class QBoxLayout;
class QComboBox;
class QWidget;

namespace conic_frame {

// Layout units below a question: parabolas need less room than the
// curves whose equations carry fractions.
constexpr int kParabolaTrailing = 700;
constexpr int kOtherTrailing = 1300;

// The word that opens a topic's description and the endings of its prompt
// and directions.
struct Texts
{
    const char* titleWord;
    const char* promptEnding;
    const char* directionsEnding;
};

extern const Texts kParabolaTexts;
extern const Texts kCircleTexts;
extern const Texts kEllipseTexts;
extern const Texts kHyperbolaTexts;

// "<title word><form> Given <givens>".
CString description(const Texts& texts, const CString& form, const CString& givens);
// Sets the set's description and directions and the question's prompt
// (null: none yet) from the form the answer is written in and the givens.
void applyTexts(MGenerator& set, MExpQuestion* question, const Texts& texts, const CString& form,
                const CString& givens);

// Whether the two equations, each a polynomial relation in x and y, hold on
// the same curve: their sides' differences are proportional at fixed
// sample points. Equations that cannot be evaluated are not the same.
bool sameConic(const MEquation& a, const MEquation& b);

// The common options form; the topic adds its groups to the returned pane.
QBoxLayout* buildForm(QWidget* dialog, int previewHeight);

} // namespace conic_frame

// The built-in words of the letter arrangement questions, by length and by
// whether a letter repeats.

#include "generators/probability/ArrangementWords.h"

namespace arrangement_words {

namespace {

// Three-letter words in which some letter occurs more than once. Every length from 3 to 12 has one
// list with repeats and one without. pickWord checks each drawn word's length and
// hasRepeatedLetter, so an entry that fits neither test is passed over.
const char* const kRepeated3[] = {"PEP", "ODD", "ADD", "MOM", "DAD", "BOB", "TOT", "POP", "LEE",
                                  "TOO", "EVE", "EEL", "ERR", "BIB", "EGG", "SEE", "TEE"};
// Three-letter words in which no letter repeats.
const char* const kDistinct3[] = {"CAT", "FOR", "RAW", "CUB", "PAN", "HAS", "END", "ONE", "JOY",
                                  "TWO", "SLY", "DEN", "COB", "SUM", "SIX", "BUG", "MAT"};
const char* const kRepeated4[] = {"KIWI", "LULL", "NOON", "DOOM", "HALL", "FOOT", "TOOT", "SOLO",
                                  "MATT", "AWAY", "KEEP", "RARE", "SEED", "PEEK", "PUMP", "TREE"};
const char* const kDistinct4[] = {"SOME", "YEAR", "LION", "FANG", "STAR", "BAND", "MATH", "MIKE",
                                  "FLEA", "HEAP", "LEAP", "WINS", "GROW", "KITE", "FILM", "LINK"};
// Words are stored in upper case; pickWord also upper-cases each word it draws.
const char* const kRepeated5[] = {"EVERY", "PIPER", "COLOR", "QUEUE", "APNEA",
                                  "RUDDY", "OUTGO", "HUMUS", "SKUNK", "CIVIL",
                                  "LEVEL", "ONION", "HAPPY", "PENNY", "STRUT"};
const char* const kDistinct5[] = {"MERCY", "CITED", "FILTH", "CRANE", "SLIDE",
                                  "LUMPY", "RAINY", "LEMON", "FIRST", "STEAM",
                                  "MONTH", "SOLVE", "MAZES", "BACON", "ROYAL"};
// BANANA has six letters, with A three times and N twice. distinctArrangements gives 720 / (6 · 2)
// = 60, and arrangementsOverMultiplicities gives 720 / (3 · 2) = 120. Lists need not have the same
// size, since listOf takes each count from its array.
const char* const kRepeated6[] = {"BANANA", "UPROAR", "BATTLE", "LETTER", "CAREER", "EXTENT",
                                  "HYPHEN", "CHEESE", "SWEETS", "CANADA", "CANNON", "HOLLOW",
                                  "HORROR", "STRUTS", "STREET", "DEEPEN"};
const char* const kDistinct6[] = {"ENOUGH", "COMPLY", "TRANCE", "NUMBER", "RANGED", "CRAFTY",
                                  "DESIGN", "SOURCE", "POLICE", "PRANCE", "HORNET", "MONDAY",
                                  "LIZARD", "ANGLES", "SECTOR", "LINEAR"};
// When each repeated letter appears exactly twice, as in ALGEBRA, both counts agree because 2! =
// 2: 5040 / 2 = 2520.
const char* const kRepeated7[] = {"ALGEBRA", "TUBULAR", "BLOSSOM", "MINIMUM", "ELDERLY", "CONNECT",
                                  "WEEKDAY", "ACCRUED", "DIVERGE", "GEOLOGY", "FINANCE", "EMPOWER",
                                  "BALLOON", "COLLEGE", "ONGOING", "BANDING", "FURTHER"};
const char* const kDistinct7[] = {"WARPING", "TUESDAY", "WASHTUB", "ADOPTER", "SEMINAR", "PROBLEM",
                                  "HICKORY", "DOUBLES", "EXCLAIM", "BROADLY", "PHOENIX", "RAINBOW",
                                  "PLUNDER", "TRIUMPH", "EQUINOX", "EMPATHY", "NEUTRAL"};
const char* const kRepeated8[] = {"CORRIDOR", "GEOMETRY", "SCALLOPS", "SLIGHTLY", "SWIMMING",
                                  "ROOMMATE", "UNDERRUN", "APPLAUSE", "DIVIDEND", "ASSESSOR",
                                  "PARABOLA", "CIRCULAR", "THINKING", "OVERSEER", "COUSCOUS",
                                  "MANIACAL", "CALCULUS", "PARALLEL"};
// The first word of each list is what pickWord returns when all kWordDraws draws fail, so it has
// to fit its list.
const char* const kDistinct8[] = {
    "IMPOSTER", "THURSDAY", "TRIANGLE", "SPECTRUM", "COMPUTER", "BRIGHTLY", "CHILDREN", "ARCHIVES",
    "DISCOVER", "MANDIBLE", "VANQUISH", "EGYPTIAN", "SOLITARY", "LIFEBOAT", "DUMPSTER", "EQUATION"};
const char* const kRepeated9[] = {"LIABILITY", "ALTERNATE", "AWARENESS", "PARAGRAPH", "HAPPINESS",
                                  "APARTMENT", "BEGINNING", "TELESCOPE", "SATELLITE", "APPARATUS",
                                  "EXCESSIVE", "CEASELESS", "EMERGENCE", "CONNECTED", "PREMIERED"};
const char* const kDistinct9[] = {"SPHERICAL", "SIGNATURE", "HORSEBACK", "COMPLIANT",
                                  "LIFEBOATS", "AUTHORIZE", "ABOLISHED", "BYSTANDER",
                                  "MARVELOUS", "FARMHOUSE", "FISHERMAN", "FORESIGHT",
                                  "FORMULATE", "FRACTIONS", "WRESTLING", "UPHOLSTRY"};
const char* const kRepeated10[] = {
    "EQUIVALENT", "LOGISTICAL", "WATERMELON", "RESTAURANT", "MICROSCOPE", "EXHIBITION",
    "BALLISTICS", "BOOKKEEPER", "PROPORTION", "INIMICABLE", "FEARLESSLY", "GARGANTUAN",
    "OUTWITTING", "FETTERLESS", "VERIFIABLE", "IDENTIFIED", "UNPREPARED"};
// For a word with no repeats, both counts are n!, so every word here gives 10! = 3628800.
const char* const kDistinct10[] = {"NORMALIZED", "MISTAKENLY", "LUMBERJACK", "DISPUTABLE",
                                   "SOUNDTRACK", "SCRAMBLING", "PALINDROME", "PLAYGROUND",
                                   "HOSPITABLE", "EXHAUSTION", "TAMBOURINE", "TRAMPOLINE",
                                   "COMPLAINED", "NOTICEABLY", "JOURNALIST", "SYMBOLIZED"};
const char* const kRepeated11[] = {"INTERPRETER", "MAINTENANCE", "THERMOMETER", "ELECTRICITY",
                                   "OVERANALYZE", "EBULLIENTLY", "INSTALLMENT", "EXPEDIENTLY",
                                   "SLEEPLESSLY", "THEORETICAL", "UNBEKNOWNST", "UNPALATABLE",
                                   "BILLIONAIRE", "ZEALOUSNESS", "ILLUSTRATOR"};
const char* const kDistinct11[] = {"DOCUMENTARY", "DISTURBANCE", "ATMOSPHERIC", "BODYSURFING",
                                   "COUNTRYSIDE", "EARTHMOVING", "FACETIOUSLY", "GOLDFINCHES",
                                   "INSCRUTABLE", "NEUROPATHIC", "OUTDREAMING", "PRECAUTIONS",
                                   "RIGHTEOUSLY", "SYMPATHIZED", "THUNDERCLAP", "WORKMANSHIP"};
const char* const kRepeated12[] = {"VERIFICATION", "CALCULATIONS", "CARELESSNESS", "CLAIRVOYANCE",
                                   "CONSTITUTION", "FEEBLENESSES", "FRIENDLINESS", "HORTICULTURE",
                                   "INDEFINITELY", "MATHEMATICAL", "ORGANIZATION", "SIGNIFICANCE",
                                   "IDENTIFIABLE", "SUPERNATURAL", "TELEMARKETER"};
// 12! = 479001600 still fits an int, so even these words get a nonzero count; twelve is the
// longest length that wordsOf and pickWord use.
const char* const kDistinct12[] = {"AMBIDEXTROUS", "BANKRUPTCIES", "CONSIDERABLY", "DEMOGRAPHICS",
                                   "HOUSEWARMING", "INCOMPUTABLE", "METALWORKING", "OUTSPARKLING",
                                   "PRODUCTIVELY", "UPHOLSTERING", "PACKINGHOUSE", "RECOGNIZABLY",
                                   "UNPROFITABLE", "CABINETWORKS", "HYPNOTIZABLE"};

// Pairs the array with its element count N, deduced from the array's type.
template <size_t N> WordList listOf(const char* const (&words)[N])
{
    return WordList{words, int(N)};
}

} // namespace

// Picks the pair of lists by length and one list of the pair by repeated. Any length outside 3 to
// 12 gives a null list with count 0, which a caller must check before indexing.
WordList wordsOf(int length, bool repeated)
{
    switch (length) {
    case 3:
        return repeated ? listOf(kRepeated3) : listOf(kDistinct3);
    case 4:
        return repeated ? listOf(kRepeated4) : listOf(kDistinct4);
    case 5:
        return repeated ? listOf(kRepeated5) : listOf(kDistinct5);
    case 6:
        return repeated ? listOf(kRepeated6) : listOf(kDistinct6);
    case 7:
        return repeated ? listOf(kRepeated7) : listOf(kDistinct7);
    case 8:
        return repeated ? listOf(kRepeated8) : listOf(kDistinct8);
    case 9:
        return repeated ? listOf(kRepeated9) : listOf(kDistinct9);
    case 10:
        return repeated ? listOf(kRepeated10) : listOf(kDistinct10);
    case 11:
        return repeated ? listOf(kRepeated11) : listOf(kDistinct11);
    case 12:
        return repeated ? listOf(kRepeated12) : listOf(kDistinct12);
    default:
        return WordList{nullptr, 0};
    }
}

} // namespace arrangement_words

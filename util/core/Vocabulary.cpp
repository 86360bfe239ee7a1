/*
 * Picks the words of word problems from fixed tables with the thread's runtime generator. Each
 * function draws with a remainder by a table's size or a choice count. The order of entries and
 * the number of draws per call decide what a seeded thread produces. insertConjunction draws
 * nothing; it rewrites a comma list in place.
 */
#include "util/core/Vocabulary.h"

#include "util/core/NumberWords.h"
#include "util/core/Random.h"

namespace {

struct Person
{
    const char* name;
    bool female;
};

// The draw is a remainder by the table's size, so the order of the entries
// decides which name a seeded thread gets.
const Person kPeople[] = {
    {"Mike", false},     {"Heather", true},  {"Matt", false},     {"Jimmy", false},
    {"Wilbur", false},   {"Mary", true},     {"Bill", false},     {"John", false},
    {"Lisa", true},      {"Jennifer", true}, {"Rob", false},      {"Paul", false},
    {"Krystal", true},   {"Shayna", true},   {"Amy", true},       {"Beth", true},
    {"Ndiba", false},    {"Asanji", false},  {"Mofor", false},    {"Kristin", true},
    {"Brenda", true},    {"Shawna", true},   {"Perry", false},    {"Adam", false},
    {"Jill", true},      {"Jack", false},    {"James", false},    {"Mark", false},
    {"Ted", false},      {"Kim", true},      {"Mei", true},       {"Jenny", true},
    {"Julio", false},    {"Jose", false},    {"Joe", false},      {"Maria", true},
    {"Julia", true},     {"Jessica", true},  {"Lea", true},       {"Eugene", false},
    {"Jacob", false},    {"Emily", true},    {"Jasmine", true},   {"Natalie", true},
    {"Gabriella", true}, {"Ashley", true},   {"Amanda", true},    {"Kayla", true},
    {"Chelsea", true},   {"Nicole", true},   {"Stephanie", true}, {"Daniel", false},
    {"Danielle", true},  {"Scott", false},   {"Dan", false},      {"Ryan", false},
    {"Alberto", false},  {"Eduardo", false}, {"Carlos", false},   {"Castel", false},
    {"Elisa", true},     {"Micaela", true},  {"Cody", false},     {"DeShawn", false},
    {"Trevon", false},   {"Willie", false},  {"Darryl", false},   {"Imani", true},
    {"Shanice", true},   {"Aliyah", true},   {"Molly", true},     {"Kathryn", true},
    {"Ming", true},      {"Stefan", false},  {"Arjun", false},    {"Kali", true},
    {"Shreya", true},    {"Anjali", true},   {"Pranav", false},   {"Abhasra", true},
    {"Jaidee", true},    {"Sumalee", true},  {"Norachai", false}, {"Sarawong", false},
    {"Totsakan", false}, {"Huong", true},
};

constexpr int kPeopleCount = int(sizeof(kPeople) / sizeof(kPeople[0]));
// The count is fixed at compile time, so adding or removing a name without updating the assertion
// fails the build.
static_assert(kPeopleCount == 86, "the name table has 86 entries");

const char* const kLengthUnits[] = {"cm", "m", "km", "in", "ft", "yd", "mi"};

} // namespace

void randomPersonName(CString& name, CString& subjectPronoun, CString& possessivePronoun)
{
    // One draw picks both the name and its pronouns, so they always match.
    const Person& person = kPeople[runtimeRand() % kPeopleCount];
    name = person.name;
    subjectPronoun = person.female ? "she" : "he";
    possessivePronoun = person.female ? "her" : "his";
}

CString randomOtherPersonName(const CString& name)
{
    // Redraws until the name differs. A name that is not in the table passes on the first draw.
    // Each retry uses up another value from the generator.
    for (;;) {
        const char* drawn = kPeople[runtimeRand() % kPeopleCount].name;
        if (name != drawn)
            return drawn;
    }
}

CString randomLengthUnit()
{
    // The 7 must match the number of entries in kLengthUnits.
    return kLengthUnits[runtimeRand() % 7];
}

CString randomOneOfFour(const CString& a, const CString& b, const CString& c, const CString& d)
{
    // Only values 0 to 2 pick a, b or c, and every other remainder gives d.
    switch (runtimeRand() % 4) {
    case 0:
        return a;
    case 1:
        return b;
    case 2:
        return c;
    default:
        return d;
    }
}

CString randomNumberWording(int n, int percent)
{
    CString text;
    text.Format("%d", n);
    // The generator advances even when the number stays as digits. This keeps later draws in step
    // whatever percent is.
    if (runtimeRand() % 100 < percent)
        return numberToWords(text);
    return text;
}

void insertConjunction(CString& text, const CString& conjunction)
{
    // For "a, b, c" the last comma is at 4, and inserting " and" after it gives "a, b, and c". For
    // "a, b" it gives "a, and b".
    const int last = text.ReverseFind(',');
    if (last > 0)
        text.Insert(last + 1, (" " + conjunction).constData());
    // The commas are counted after the insertion. This is how a two-item list is told apart from a
    // longer one.
    int commas = 0;
    int only = -1;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text.GetAt(i) == ',') {
            ++commas;
            only = i;
        }
    }
    // "a, and b" has one comma, at 1, and deleting it gives "a and b". A lone comma at position 0
    // gets no conjunction and is kept.
    if (commas == 1 && only > 0)
        text.Delete(only, 1);
}

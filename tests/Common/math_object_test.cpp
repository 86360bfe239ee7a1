/*
 * Tests MMathObject, which holds a text, an MExpression or nothing along with five font
 * attributes, and MMathList, which holds several such objects and draws them in sequence. The
 * tests cover equality, fingerprints, plain text, markup and MathJax output for each kind of
 * content. They check that records built by hand with RecordBytes or produced by storeObject load
 * and save back byte for byte, and that prefixes, changed versions and foreign classes are
 * refused. They also check the simplified copy a record may carry, equality and storing run from
 * several threads, and measured extents and pen colours when drawing. The helpers ex and styled
 * build the inputs used throughout.
 */
#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MTerm.h"

#include "support/object_archive.h"
#include "support/printable_ink_check.h"

#include "object/ArchiveHelpers.h"
#include "object/CPtrList.h"
#include "util/core/Scanning.h"

#include <QBuffer>
#include <QPainter>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace math_object_test {

namespace {

MExpression ex(const char* text)
{
    return MExpression(text);
}

// Takes the object by value, sets the five attributes on that copy and returns it, so every call
// below reads as styled(object, size, colour, weight, italic, underline).
MMathObject styled(MMathObject object, int size, int colour, int weight, int italic, int underline)
{
    object.setFontSize(size);
    object.setTextColor(colour);
    object.setFontWeight(weight);
    object.setItalic(italic);
    object.setUnderline(underline);
    return object;
}

// ---- The holder ------------------------------------------------------------

TEST(MathObject, EmptyObjectsAndTexts)
{
    MMathObject empty;
    MMathObject otherEmpty;
    EXPECT_EQ(empty.kind(), MMathObject::Empty);
    // Two empty holders compare unequal, so equality is not reflexive for the Empty kind; the
    // thread test relies on this through expected[4][4].
    EXPECT_FALSE(empty == otherEmpty);
    EXPECT_EQ(empty.plainText(), "ILLEGAL MMATHOBJECT (55.3)");
    EXPECT_EQ(empty.fingerprint(), 99);
    EXPECT_EQ(empty.toMarkup(), "Internal error 76.");
    EXPECT_EQ(empty.mathJaxText(0), "Internal error 76.");
    EXPECT_EQ(empty.object(), nullptr);

    MMathObject a("a");
    MMathObject capitalA(CString("A"));
    EXPECT_FALSE(a == capitalA);
    // The second argument selects case sensitivity: with false, "a" matches "A", and with true it
    // does not.
    EXPECT_TRUE(a.textEquals("A", false));
    EXPECT_FALSE(a.textEquals("A", true));
    // A holder of an expression never matches a text, even when the characters are the same.
    EXPECT_FALSE(MMathObject(ex("a")).textEquals("a", false));
    EXPECT_TRUE(a == *std::make_unique<MMathObject>("a"));
    EXPECT_EQ(a.fingerprint(), hashText("a"));
    // In markup the opening bracket is escaped with a backslash and the closing one is left as it
    // is.
    EXPECT_EQ(MMathObject("a[1]").toMarkup(), "a\\[1]");
}

TEST(MathObject, HoldsADeepCopyOfItsExpression)
{
    const MExpression sum = ex("x") + ex("1");
    MMathObject object(sum);
    EXPECT_EQ(object.kind(), MMathObject::ExpressionKind);
    // The held expression lives at its own address, so the object does not point at the caller's
    // argument.
    EXPECT_NE(object.expression(), &sum);
    EXPECT_EQ(object.plainText(), "x + 1");
    EXPECT_EQ(object.fingerprint(), int(sum.hash()));
    EXPECT_TRUE(object.holdsMath());
    EXPECT_EQ(object.children().size(), 1);
    EXPECT_TRUE(MMathObject("t").children().isEmpty());

    MMathObject copy(object);
    // Negating a term inside the copy's expression leaves the original's text unchanged, which
    // shows that copy construction duplicates the expression tree.
    copy.expression()->childArray().at(1)->term().negate();
    EXPECT_EQ(object.plainText(), "x + 1");
    EXPECT_FALSE(copy == object);
    MMathObject reordered(ex("1") + ex("x"));
    // Comparing expressions ignores operand order in a sum, so 1 + x equals x + 1, while a text
    // whose characters read "x + 1" does not.
    EXPECT_TRUE(reordered == object);
    EXPECT_FALSE(MMathObject("x + 1") == object);

    copy = object;
    EXPECT_TRUE(copy == object);
    MMathObject& alias = copy;
    // Self-assignment through a reference must keep the content intact.
    copy = alias;
    EXPECT_EQ(copy.plainText(), "x + 1");

    double largest = 0;
    // For -7x + 3 the result is 7, not 3, so the sign of -7 is dropped before the values are
    // compared.
    EXPECT_TRUE(MMathObject(ex("-7x") + ex("3")).maxValue(largest));
    EXPECT_EQ(largest, 7.0);
    // A text holder gives false even when its text is a number, and so does an empty holder.
    EXPECT_FALSE(MMathObject("7").maxValue(largest));
    EXPECT_FALSE(MMathObject().maxValue(largest));

    MMathObject illegal{makeIllegal()};
    EXPECT_TRUE(illegal.isIllegal());
    EXPECT_FALSE(object.isIllegal());
    EXPECT_TRUE((MMathObject(ex("x") / ex("2"))).containsNodeType(MExpression::Quotient));
    EXPECT_FALSE(MMathObject("x").containsNodeType(MExpression::TermNode));
}

TEST(MathObject, EditableMarkupLeavesTheHeldExpressionAlone)
{
    MMathObject object(MExpression(MTerm(MNumber(3, 4), MVariableFactor('x', 1))));
    // The markup shows the term as a fraction, but the held node stays a TermNode, so producing
    // markup does not restructure the expression.
    EXPECT_EQ(object.toMarkup(), "[ 3x / 4 ]");
    EXPECT_EQ(object.expression()->nodeType(), MExpression::TermNode);
}

// ---- Attributes, markup and MathJax ----------------------------------------

TEST(MathObject, AttributesShapeTheMathJaxText)
{
    MMathObject sized("a");
    // A negative size is stored as its magnitude. Since 300 is written as 15pt, the size counts
    // twentieths of a point.
    sized.setFontSize(-300);
    EXPECT_EQ(sized.fontSize(), 300);
    EXPECT_EQ(sized.mathJaxText(0), "<span style=\"font-size:15pt\">a</span>");
    sized.setFontSize(240);
    // At 240, which is 12pt, no size span is emitted, so that size counts as the default.
    EXPECT_EQ(sized.mathJaxText(0), "a");

    const MMathObject italicText = styled(MMathObject("a < b"), 0, 0, 400, 1, 0);
    // The "<" in the text is escaped as &lt; inside the italic span.
    EXPECT_EQ(italicText.mathJaxText(1), "<span style=\"font-style:italic\">a &lt; b</span>");

    const MMathObject everything = styled(MMathObject("a"), 300, 0x0000FF, 700, 1, 1);
    // Properties appear in a fixed order: size, colour, weight, style, decoration. Colour 0x0000FF
    // is written as red, so the low byte holds red.
    EXPECT_EQ(everything.mathJaxText(2),
              "<span style=\"font-size:15pt;color:red;font-weight:bold;font-style:italic;"
              "text-decoration:underline\">a</span>");

    const MExpression half = ex("x") / ex("2");
    const MMathObject plain(half);
    // An unstyled expression is its markup text wrapped in \( and \).
    EXPECT_EQ(plain.mathJaxText(0), "\\(" + half.markupText(0) + "\\)");
    EXPECT_EQ(plain.markupText(1), half.markupText(1));

    const MMathObject italic = styled(MMathObject(half), 0, 0, 400, 1, 0);
    // With italic set, an expression gives empty MathJax and no markup in mode 0.
    EXPECT_EQ(italic.mathJaxText(0), "");
    EXPECT_FALSE(italic.hasMarkupText(0));

    const MMathObject bold = styled(MMathObject(half), 0, 0, 700, 0, 0);
    // Bold yields nothing in mode 1 but a bold span around the math in mode 2, so the mode
    // argument decides whether styled math may be wrapped in HTML.
    EXPECT_EQ(bold.mathJaxText(1), "");
    EXPECT_EQ(bold.mathJaxText(2),
              "<span style=\"font-weight:bold\">\\(" + half.markupText(0) + "\\)</span>");
    EXPECT_FALSE(bold.hasMarkupText(1));
    EXPECT_TRUE(bold.hasMarkupText(0));
    EXPECT_EQ(bold.markupText(0), ""); // attributes: no markup

    const MMathObject text("a");
    EXPECT_TRUE(text.hasMarkupText(0));
    // Text reports that it has markup, yet the markup it returns is empty.
    EXPECT_EQ(text.markupText(0), "");
}

// ---- Archive -------------------------------------------------------------

TEST(MathObject, RoundTripsByteForByte)
{
    MMathObject unknown;
    // Layout: version 3, kind 77, then the five attribute integers (size, colour, weight 400,
    // italic, underline) with no payload between them.
    QByteArray unknownBytes =
        RecordBytes().i32(3).i32(77).i32(0).i32(0).i32(400).i32(0).i32(0).bytes();
    loadObject(unknownBytes, unknown);
    // An unrecognised kind loads without error and keeps its number, but its plain text is the
    // illegal marker.
    EXPECT_EQ(unknown.kind(), 77);
    EXPECT_EQ(unknown.plainText(), "ILLEGAL MMATHOBJECT (55.3)");

    // The samples cover an empty holder, an expression, a styled text with non-ASCII characters
    // and the unknown kind.
    MMathObject samples[] = {
        MMathObject(),
        MMathObject(ex("-x_[2]") / ex("3")),
        styled(MMathObject("Größe"), 300, 0x00FF00, 700, 1, 1),
        unknown,
    };
    for (MMathObject& sample : samples) {
        SCOPED_TRACE(sample.plainText().constData());
        const QByteArray bytes = storeObject(sample);
        // The target starts with different content, so the load must replace all of its state for
        // the bytes to match.
        MMathObject back("something else");
        loadObject(bytes, back);
        EXPECT_EQ(storeObject(back), bytes);
        EXPECT_EQ(back.kind(), sample.kind());
        EXPECT_EQ(back.plainText(), sample.plainText());
        EXPECT_EQ(back.fontSize(), sample.fontSize());
        EXPECT_EQ(back.italic(), sample.italic());
    }

    // A stored simplified copy travels with the expression.
    const QByteArray expression = storeValue(ex("2x"));
    // Layout for kind 108: version, kind, the expression, a flag of 1, the carried copy, then the
    // five attributes. Both storing and copy construction keep the carried copy.
    const QByteArray withCopy = RecordBytes().i32(3).i32(108).bytes() + expression +
                                RecordBytes().i32(1).bytes() + expression +
                                RecordBytes().i32(0).i32(0).i32(400).i32(0).i32(0).bytes();
    MMathObject cached;
    loadObject(withCopy, cached);
    EXPECT_EQ(storeObject(cached), withCopy);
    MMathObject copied(cached);
    EXPECT_EQ(storeObject(copied), withCopy);

    // Through the class registry, as documents store items.
    MMathObject original(ex("y3"));
    // cloneViaArchive goes through the class registry; the dynamic_cast checks that the clone's
    // class is MMathObject.
    std::unique_ptr<CObject> clone(cloneViaArchive(&original));
    auto* object = dynamic_cast<MMathObject*>(clone.get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->plainText(), "y3");
}

TEST(MathObject, ReadsOlderVersionsWithDefaults)
{
    const QByteArray text = storeValue(CString("hi"));
    MMathObject v1;
    // A version 1 record has a kind and a stored CString and no attributes, so size reads as 0 and
    // weight as 400.
    loadObject(RecordBytes().i32(1).i32(508).bytes() + text, v1);
    EXPECT_EQ(v1.plainText(), "hi");
    EXPECT_EQ(v1.fontSize(), 0);
    EXPECT_EQ(v1.fontWeight(), 400);

    MMathObject v2;
    loadObject(
        RecordBytes().i32(2).i32(508).bytes() + text + RecordBytes().i32(300).i32(255).bytes(), v2);
    EXPECT_EQ(v2.fontSize(), 300);
    EXPECT_EQ(v2.textColor(), 255);
    EXPECT_EQ(v2.fontWeight(), 400);
    EXPECT_EQ(v2.underline(), 0);
}

TEST(MathObject, RefusesHostileRecords)
{
    MMathObject target;
    // Version 4 is above the newest version this code reads and throws.
    EXPECT_THROW(loadObject(RecordBytes().i32(4).i32(508).bytes(), target),
                 MLoadingFutureVersionException);
    // Kinds whose classes are not in this build cannot be read.
    EXPECT_THROW(loadObject(RecordBytes().i32(3).i32(208).i32(0).bytes(), target),
                 MArchiveException);

    MMathObject sample = styled(MMathObject(ex("a_[3]") / ex("b")), 300, 1, 700, 0, 1);
    const QByteArray whole = storeObject(sample);
    // Every strict prefix of a valid record must make tryLoadObject return false.
    for (int n = 0; n < whole.size(); ++n) {
        MMathObject partial;
        EXPECT_FALSE(tryLoadObject(whole.left(n), partial)) << n;
    }
    // Each byte is XORed with 0x41 in turn. No result is asserted, because a flip inside an
    // attribute integer can still leave a well-formed record; the loop only requires that
    // tryLoadObject returns.
    for (int byte = 0; byte < whole.size(); ++byte) {
        QByteArray damaged = whole;
        damaged[byte] = char(damaged[byte] ^ 0x41);
        MMathObject result;
        tryLoadObject(damaged, result);
    }
}

// A damaged record changes nothing in the object it was read into.
TEST(MathObject, DamagedRecordLeavesTheObjectAsItWas)
{
    // The record comes from a heap copy, so storing must not depend on where the object lives.
    const QByteArray whole = storeObject(*std::make_unique<MMathObject>(
        styled(MMathObject(ex("a_[3]") / ex("b")), 300, 1, 700, 0, 1)));
    MMathObject kept = styled(MMathObject("keep"), 480, 0x00FF00, 400, 1, 0);
    const QByteArray keptBytes = storeObject(kept);
    // After each failed partial load the object must still store exactly as before; ASSERT stops
    // at the first prefix that changes it.
    for (int n = 0; n < whole.size(); ++n) {
        EXPECT_FALSE(tryLoadObject(whole.left(n), kept)) << n;
        ASSERT_EQ(storeObject(kept), keptBytes) << n;
    }
    // Kind 1308 with nothing after it is refused as well, and leaves the object unchanged.
    EXPECT_FALSE(tryLoadObject(RecordBytes().i32(3).i32(1308).bytes(), kept));
    EXPECT_EQ(storeObject(kept), keptBytes);
}

// ---- The simplified copy carried in a record --------------------------------

QByteArray recordWithCopy(const MExpression& expression, const MExpression& copy)
{
    // Builds version 3, kind 108, the expression, a flag of 1 and the copy, then size 0, colour 0,
    // weight 400, italic 0, underline 0.
    return RecordBytes().i32(3).i32(108).bytes() + storeValue(expression) +
           RecordBytes().i32(1).bytes() + storeValue(copy) +
           RecordBytes().i32(0).i32(0).i32(400).i32(0).i32(0).bytes();
}

QByteArray recordWithoutCopy(const MExpression& expression)
{
    // The same record with the flag set to 0 and no copy.
    return RecordBytes().i32(3).i32(108).bytes() + storeValue(expression) +
           RecordBytes().i32(0).i32(0).i32(0).i32(400).i32(0).i32(0).bytes();
}

// The copy is never consulted for equality: a stale or hostile one cannot make
// unequal answers equal, nor equal ones unequal.
TEST(MathObject, CarriedSimplifiedCopyIsNeverUsedToCompare)
{
    MMathObject x;
    // The loaded object holds x with a carried copy of 5; equality must follow x alone, in both
    // operand orders.
    loadObject(recordWithCopy(ex("x"), ex("5")), x);
    const MMathObject plainX(ex("x"));
    const MMathObject five(ex("5"));
    EXPECT_TRUE(x == plainX);
    EXPECT_TRUE(plainX == x);
    EXPECT_FALSE(x == five);
    EXPECT_FALSE(five == x);
    // Comparing wrote nothing: the record saves back byte for byte.
    EXPECT_EQ(storeObject(x), recordWithCopy(ex("x"), ex("5")));
}

// The copy is saved while the expression is the one it came with, and left
// out of the record once the expression has changed.
TEST(MathObject, CarriedSimplifiedCopyIsDroppedWhenTheExpressionChanges)
{
    const QByteArray record = recordWithCopy(ex("2x"), ex("2x"));
    MMathObject object;
    loadObject(record, object);
    (void)object.plainText();
    (void)object.toMarkup();
    MMathObject copy(object);
    EXPECT_EQ(storeObject(copy), record);

    // Once the expression is negated, the record is saved with the flag set to 0 and no copy.
    object.expression()->term().negate();
    const QByteArray changed = storeObject(object);
    EXPECT_EQ(changed, recordWithoutCopy(ex("-2x")));
    // Back to the expression the copy came with, the copy holds again.
    object.expression()->term().negate();
    EXPECT_EQ(storeObject(object), record);
    EXPECT_EQ(storeObject(copy), record);

    MMathObject replaced;
    loadObject(record, replaced);
    *replaced.expression() = ex("y");
    EXPECT_EQ(storeObject(replaced), recordWithoutCopy(ex("y")));
}

// Equality writes to neither operand, so several threads may compare the
// same objects at once.
TEST(MathObject, EqualityIsSafeOnSeveralThreads)
{
    // Indices used below: 0 is x + 1, 1 is 1 + x, 2 is x / 2, 3 is the text "x + 1", 4 is empty,
    // and 5 is x / 2 loaded with a carried copy of 7.
    std::vector<MMathObject> objects;
    objects.emplace_back(ex("x") + ex("1"));
    objects.emplace_back(ex("1") + ex("x"));
    objects.emplace_back(ex("x") / ex("2"));
    objects.emplace_back("x + 1");
    objects.emplace_back();
    MMathObject loaded;
    loadObject(recordWithCopy(ex("x") / ex("2"), ex("7")), loaded);
    objects.push_back(loaded);
    const std::vector<MMathObject>& shared = objects;

    // The expected matrix is computed on one thread first, so the threads only compare against
    // settled answers.
    std::vector<std::vector<bool>> expected(shared.size(), std::vector<bool>(shared.size()));
    for (size_t i = 0; i < shared.size(); ++i)
        for (size_t j = 0; j < shared.size(); ++j)
            expected[i][j] = shared[i] == shared[j];
    EXPECT_TRUE(expected[0][1]);
    // Object 5 equals object 2 even though its carried copy is 7.
    EXPECT_TRUE(expected[2][5]);
    EXPECT_FALSE(expected[0][2]);
    EXPECT_FALSE(expected[4][4]);

    // Storing writes nothing to the object either, so it may run alongside.
    const QByteArray loadedRecord = recordWithCopy(ex("x") / ex("2"), ex("7"));
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    // There are 8 threads of 50 rounds each. j = (i + t + round) mod 6 shifts the pairs, so
    // threads compare different pairs at the same moment.
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&objects, &shared, &expected, &mismatches, &loadedRecord, t] {
            for (int round = 0; round < 50; ++round) {
                for (size_t i = 0; i < shared.size(); ++i) {
                    const size_t j = (i + size_t(t) + size_t(round)) % shared.size();
                    if ((shared[i] == shared[j]) != expected[i][j])
                        ++mismatches;
                }
                // Storing object 5 while other threads compare it must still reproduce the record,
                // copy included.
                if (storeObject(objects[5]) != loadedRecord)
                    ++mismatches;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

// ---- Drawing -------------------------------------------------------------

TEST(MathObject, MeasuredExtentEqualsThePaintedAdvance)
{
    // expectDrawingMatchesExtent compares the advance actually painted with the measured extent.
    expectDrawingMatchesExtent(MMathObject(ex("-x") / ex("2")), "expression");
    expectDrawingMatchesExtent(MMathObject("Text"), "text");
    expectDrawingMatchesExtent(styled(MMathObject(ex("3y")), 400, 0, 700, 1, 0), "styled");
    // An empty holder measures as a default MExtent.
    EXPECT_EQ(MMathObject().measure(), MExtent());

    const MExtent normal = MMathObject("Text").measure();
    const MExtent large = styled(MMathObject("Text"), 480, 0, 400, 0, 0).measure();
    EXPECT_GT(large.width(), normal.width());
}

// The pen takes the text colour only while it is black.
TEST(MathObject, ColoursOnlyABlackPen)
{
    // The text colour 0x0000FF draws red, as in the MathJax test. The pen 0xFF0000 is blue, as the
    // final check shows.
    const MMathObject red = styled(MMathObject("W"), 0, 0x0000FF, 400, 0, 0);
    for (int penColour : {0, 0xFF0000}) {
        SCOPED_TRACE(penColour);
        TwipsCanvas canvas(200, 200);
        setupTwipsPainter(canvas.painter(), penColour, 4.0);
        CPoint position(100, -600);
        red.draw(canvas.painter(), position, false);
        int reddish = 0;
        int bluish = 0;
        const QImage& image = canvas.image();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // Only pixels with alpha above 128 are counted, so faint antialiased edges do not
                // tip either count.
                if (qAlpha(p) > 128) {
                    reddish += qRed(p) > qBlue(p);
                    bluish += qBlue(p) > qRed(p);
                }
            }
        }
        if (penColour == 0) {
            EXPECT_GT(reddish, 0);
            EXPECT_EQ(bluish, 0);
        } else {
            EXPECT_GT(bluish, 0);
            EXPECT_EQ(reddish, 0);
        }
        // After drawing, the painter's pen must be back to the colour it had before.
        EXPECT_EQ(canvas.painter()->pen().color(), QColor(penColour == 0 ? Qt::black : Qt::blue));
    }
}

// An annotation keeps its grey under a pen of any colour.
TEST(MathObject, AnnotationsStayGreyUnderAColouredPen)
{
    const MMathObject note = styled(MMathObject("W"), 0, MMathObject::kAnnotationGrey, 400, 0, 0);
    TwipsCanvas canvas(200, 200);
    // The pen colour 0x0A0AFF is mostly red under the same byte order.
    setupTwipsPainter(canvas.painter(), 0x0A0AFF, 4.0);
    CPoint position(100, -600);
    note.draw(canvas.painter(), position, false);
    int grey = 0;
    int red = 0;
    const QImage& image = canvas.image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 250)
                continue;
            // Opaque pixels of exact grey 150,150,150 must appear, and none may be red by more
            // than 50 over blue.
            grey += c.red() == 150 && c.green() == 150 && c.blue() == 150;
            red += c.red() > c.blue() + 50;
        }
    }
    EXPECT_GT(grey, 0);
    EXPECT_EQ(red, 0);
}

// ---- The math list ---------------------------------------------------------

TEST(MathList, HoldsCopiesAndMeasuresItself)
{
    MMathList list;
    EXPECT_EQ(list.measure(), MExtent());
    // An empty list reports that it has markup, and that markup is the empty string.
    EXPECT_TRUE(list.hasMarkupText(0));
    EXPECT_EQ(list.markupText(0), "");

    list.add(MMathObject("Solve "));
    list.add(MMathObject(ex("x") / ex("2")));
    // add stores a copy of its argument, while adopt takes the heap object it is given.
    list.adopt(new MMathObject("."));
    ASSERT_EQ(list.getCount(), 3);
    EXPECT_EQ(list.getAt(1)->kind(), MMathObject::ExpressionKind);
    // An index past the end returns nullptr.
    EXPECT_EQ(list.getAt(3), nullptr);
    // With three items getExpression is null; once only the quotient remains it is non-null.
    EXPECT_EQ(list.getExpression(), nullptr);
    EXPECT_EQ(list.plainText(), "Solve x / 2.");
    // Only the one expression item among the three contributes a child.
    EXPECT_EQ(list.children().size(), 1);
    EXPECT_EQ(list.markupText(0), "");

    MExtent sum;
    for (int i = 0; i < list.getCount(); ++i)
        sum += MMathList::measure(*list.getAt(i), nullptr);
    const MExtent measured = list.measure();
    EXPECT_EQ(measured, sum);
    expectDrawingMatchesExtent(list, "list");

    // removeAt returns the number of items removed: 1 here, then 0 for index 5, which is past the
    // end.
    EXPECT_EQ(list.removeAt(0), 1);
    EXPECT_EQ(list.removeAt(5), 0);
    EXPECT_EQ(list.removeAt(1), 1);
    EXPECT_NE(list.getExpression(), nullptr);
    // With a single item left, the list's markup is that item's markup.
    EXPECT_EQ(list.markupText(1), list.getAt(0)->markupText(1));

    MMathList copy(list);
    EXPECT_TRUE(copy == list);
    copy.setText("other");
    EXPECT_FALSE(copy == list);
    MMathList moved(std::move(copy));
    // The moved-from list is left with no items.
    EXPECT_EQ(copy.getCount(), 0);
    EXPECT_EQ(moved.plainText(), "other");
}

TEST(MathList, CachesItsMeasurementUntilAChange)
{
    MMathList list(MMathObject("abc"));
    const MExtent first = list.measure();
    // A change made through an item pointer is not seen until the list is told.
    list.getAt(0)->setFontSize(480);
    EXPECT_EQ(list.measure(), first);
    list.invalidateLayout(true);
    EXPECT_GT(list.measure().width(), first.width());
    list.add(MMathObject("d"));
    EXPECT_GT(list.measure().width(), first.width());
}

TEST(MathList, FingerprintFollowsTheItemsInOrder)
{
    MMathObject a("a");
    MMathObject b(ex("b2"));
    MMathList ab;
    ab.add(a);
    ab.add(b);
    MMathList ba;
    ba.add(b);
    ba.add(a);
    // For the list [a, b] the fingerprint is fp(b) - 3 * fp(a), computed in quint32 so overflow
    // wraps; swapping the order gives a different value.
    EXPECT_EQ(ab.fingerprint(), int(quint32(b.fingerprint()) - 3u * quint32(a.fingerprint())));
    EXPECT_NE(ab.fingerprint(), ba.fingerprint());
    EXPECT_FALSE(ab == ba);
}

TEST(MathList, ArchiveRoundTripAndHostileRecords)
{
    MMathList list;
    list.add(MMathObject("Find "));
    // The two identical items check that duplicates survive the round trip as separate entries.
    list.add(MMathObject(ex("-3x_[2]") / ex("4")));
    list.add(MMathObject(ex("-3x_[2]") / ex("4")));
    const QByteArray bytes = storeObject(list);
    MMathList back(MMathObject("old"));
    loadObject(bytes, back);
    EXPECT_EQ(storeObject(back), bytes);
    EXPECT_TRUE(back == list);

    MMathList target;
    // A list record of version 2 is newer than this code reads.
    EXPECT_THROW(loadObject(RecordBytes().i32(2).bytes(), target), MLoadingFutureVersionException);
    for (int n = 0; n < bytes.size(); ++n) {
        MMathList partial;
        EXPECT_FALSE(tryLoadObject(bytes.left(n), partial)) << n;
    }

    // An object of another class in the place of an item.
    CObList notAnItem;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        // Writes version 1, a count of 1, then a CObList where an item belongs; Close writes
        // everything out before the buffer is read.
        CArchive ar(&buffer, CArchive::store);
        ar << qint32(1);
        ar.WriteCount(1);
        ar.WriteObject(&notAnItem);
        ar.Close();
    }
    // Loading must reject the foreign class with MArchiveWrongClass.
    EXPECT_THROW(loadObject(buffer.data(), target), MArchiveWrongClass);
}

} // namespace

} // namespace math_object_test

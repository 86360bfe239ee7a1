// "Dot products": the stored options byte for byte and the rules on
// loading, the answers of the examples, the graph form's labels, the
// sub-kinds, and the questions over many seeds with every answer
// recomputed from the two vectors.

#include "generators/functions/functions_support.h"

#include "Common/composite/MExpVector.h"
#include "document/MExpQuestion.h"
#include "generators/vectors/MVectorDotGenerator.h"
#include "graphics/elements/MLabel.h"
#include "graphics/plane/MGeometryGraph.h"
#include "object/CPtrList.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace vector_dot_test {

namespace {

using Record = MVectorDotOptionsRecord;
using Set = MVectorDotGenerator;

std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

MExpVector2D vec(int x, int y)
{
    // The integer components become the two expressions of the vector.
    return MExpVector2D(MExpression(x), MExpression(y));
}

bool vectorOf(const MExpression& e, MVector& out)
{
    // A vector carried as a payload is preferred; otherwise the expression is converted. The
    // function returns false if neither works, or if the components do not evaluate to numbers.
    MExpVector2D v;
    if (const MExpVector2D* payload = e.vector2DPayload())
        v = *payload;
    else if (!e.toVector2D(v))
        return false;
    bool ok = false;
    out = v.numericValue(&ok);
    return ok;
}

QStringList labelTexts(const MShape& graph)
{
    // The unique_ptr deletes the returned list. The static_cast assumes every collected element is
    // a label, and the texts follow the list's order.
    std::unique_ptr<CObList> labels(graph.collectLabels());
    QStringList texts;
    for (POSITION p = labels->GetHeadPosition(); p;)
        texts << static_cast<MLabel*>(labels->GetNext(p))->text().plainText().toQString();
    return texts;
}

} // namespace

TEST(VectorDot, OptionBytesAndTheRulesOnLoading)
{
    Set set;
    // The default is version 1 and choice 0, then the orthogonal-sum flag as one byte (off), then
    // form 0 and problem 0.
    EXPECT_EQ(set.optionBytes().toHex(), (ints({1, 0}) + QByteArray(1, 0) + ints({0, 0})).toHex());
    struct Case
    {
        const char* what;
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        {"the projection with the orthogonal sum",
         ints({1, 1}) + QByteArray(1, 1) + ints({1, 3}),
         ints({1, 1}) + QByteArray(1, 1) + ints({1, 3})},
        {"the orthogonal sum without the projection",
         ints({1, 0}) + QByteArray(1, 1) + ints({0, 2}),
         ints({1, 0}) + QByteArray(1, 0) + ints({0, 2})},
        {"the graph form with the projection: the angle",
         ints({1, 0}) + QByteArray(1, 1) + ints({2, 3}),
         ints({1, 0}) + QByteArray(1, 0) + ints({2, 2})},
        {"the graph form with the parallel problem: the angle",
         ints({1, 0}) + QByteArray(1, 0) + ints({2, 1}),
         ints({1, 0}) + QByteArray(1, 0) + ints({2, 2})},
        {"values the radio groups lack", ints({1, 0}) + QByteArray(1, 0) + ints({9, -4}),
         ints({1, 0}) + QByteArray(1, 0) + ints({0, 0})},
    };
    // The normalised bytes show the rules on loading. The sum flag is cleared unless the problem
    // is the projection (3). The graph form (2) turns problem 1 or 3 into the angle (2).
    // Out-of-range values fall back to 0 and 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(3);
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    // Version 2 is newer than the version the set writes, and loading refuses it.
    EXPECT_FALSE(
        tryLoadObject(withOptionBytes<Set>(ints({2, 0}) + QByteArray(1, 0) + ints({0, 0})), newer));
}

TEST(VectorDot, AnswersOfExamples)
{
    struct Case
    {
        int problem;
        MExpVector2D u, v;
        const char* answer;
    };
    // Some worked values: (3, -2) . (4, 5) = 12 - 10 = 2. For (4, 3) and (1, 0), cos = 4/5, which
    // gives 36.87 degrees. For (2, 3) and (-6, 4), the dot product is -12 + 12 = 0. For (2, 3) and
    // (-4, -6), the vectors point opposite ways and still count as parallel.
    const Case cases[] = {
        {Record::kDotProduct, vec(3, -2), vec(4, 5), "2"},
        {Record::kAngleBetween, vec(1, 0), vec(1, 1), "45°"},
        {Record::kAngleBetween, vec(4, 3), vec(1, 0), "36.87°"},
        {Record::kAngleBetween, vec(2, 1), vec(-4, -2), "180°"},
        {Record::kParallelOrthogonal, vec(2, 3), vec(-6, 4), "Orthogonal"},
        {Record::kParallelOrthogonal, vec(2, 3), vec(-4, -6), "Parallel"},
        {Record::kParallelOrthogonal, vec(2, 3), vec(3, 2), "Neither"},
        // Exchanged components: orthogonal with a zero component, parallel
        // with equal magnitudes.
        {Record::kParallelOrthogonal, vec(0, 5), vec(5, 0), "Orthogonal"},
        {Record::kParallelOrthogonal, vec(4, 4), vec(4, 4), "Parallel"},
        {Record::kParallelOrthogonal, vec(-4, 4), vec(4, -4), "Parallel"},
        {Record::kProjection, vec(1, 2), vec(3, 4), "<33 / 25, 44 / 25>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const MMathList answer = Set::answerFor(c.problem, false, c.u, c.v);
        EXPECT_EQ(QString(answer.plainText()), QString::fromUtf8(c.answer));
    }
    // With the orthogonal sum: u = p + w.
    MMathList sum = Set::answerFor(Record::kProjection, true, vec(1, 2), vec(3, 4));
    ASSERT_EQ(sum.lineCount(), 2);
    // w = u - p = (25 - 33, 50 - 44) / 25, and p . w = (-264 + 264) / 625 = 0.
    EXPECT_EQ(QString(sum.line(1)->plainText()), QString("u = <33 / 25, 44 / 25> + <-8 / 25, 6 / 25>"));
}

TEST(VectorDot, GraphLabelsShowTheTerminalPoints)
{
    const std::unique_ptr<MGeometryGraph> graph = Set::vectorsGraph(vec(4, 2), vec(-7, 3));
    ASSERT_NE(graph, nullptr);
    // The labels give u's terminal point first, then v's.
    EXPECT_EQ(labelTexts(*graph), (QStringList{"(4, 2)", "(-7, 3)"}));
    // Two vectors in one direction whose labels cannot both clear.
    int refused = 0;
    for (const auto& pair : {std::make_pair(vec(1, 0), vec(2, 0)), std::make_pair(vec(0, 1), vec(0, 2))})
        refused += Set::vectorsGraph(pair.first, pair.second) == nullptr ? 1 : 0;
    // The test requires only that at least one of the two same-direction pairs is refused.
    EXPECT_GT(refused, 0);
}

TEST(VectorDot, SubKindsCarryTheirPresetsAndAreStoredAsThemselves)
{
    struct Case
    {
        const char* name;
        int problem;
    };
    for (const Case& c : {Case{"MVectorDotOrthagonalGenerator", Record::kParallelOrthogonal},
                          Case{"MVectorDotAngleGenerator", Record::kAngleBetween}}) {
        SCOPED_TRACE(c.name);
        const auto set = createByName<Set>(c.name);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->className(), CString(c.name));
        EXPECT_EQ(set->record.problemKind, c.problem);
        EXPECT_EQ(set->record.vectorGivenIn, 0);
        ASSERT_NE(set->dialog(), nullptr);
        EXPECT_EQ(set->dialog()->record.problemKind, c.problem);
        // The record is reset before storing. Reading back the default record, and not the preset,
        // shows that the stored options survive the load.
        set->record = Record();
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set.get()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName(c.name));
        const auto* read = dynamic_cast<const Set*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->record, Record());
    }
}

// Every question of each problem and form, free response and multiple
// choice: u . v exact, the angle acos(u . v / |u||v|) to hundredths, the
// word from the exact dot product and the rounded angle, the projection
// (u . v / |v|^2) v and u = p + w with p + w = u and p . w = 0; the vectors
// are never zero and, but for the word problem, never equal; the word
// problem has three choices.
TEST(VectorDot, AnswersFollowFromTheVectors)
{
    const int seeds = propertySeeds(300);
    struct Preset
    {
        int problem, form;
        bool sum;
    };
    // Each entry gives the problem, the form and the sum flag; for example, {3, 1, true} is the
    // projection in the linear-combination form, with the orthogonal sum.
    const Preset presets[] = {{0, 0, false}, {0, 2, false}, {1, 0, false}, {1, 1, false},
                              {2, 1, false}, {2, 2, false}, {3, 0, false}, {3, 1, true}};
    int index = 0;
    for (const Preset& p : presets) {
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            SCOPED_TRACE(testing::Message() << "preset " << index << " mc " << multipleChoice);
            Record r;
            r.problemKind = p.problem;
            r.vectorGivenIn = p.form;
            r.orthogonalSum = p.sum;
            auto set = setWith<Set>(r, multipleChoice);
            runtimeSrand(1300 + 2 * index + multipleChoice);
            std::set<std::vector<int>> signatures;
            // At least six questions are made, however few property seeds are asked for.
            const int count = std::max(6, seeds / 15);
            for (int i = 0; i < count; ++i) {
                auto q = make(*set);
                ASSERT_NE(q, nullptr);
                // askedU and askedV give the two vectors of the question just made.
                const MVector u = set->askedU().numericValue();
                const MVector v = set->askedV().numericValue();
                ASSERT_GT(u.length(), 0);
                ASSERT_GT(v.length(), 0);
                if (p.problem != Record::kParallelOrthogonal) {
                    EXPECT_FALSE(u.x == v.x && u.y == v.y);
                    // Only u.x is checked to be an integer of magnitude at most 9.
                    EXPECT_EQ(u.x, std::round(u.x));
                    EXPECT_LE(std::fabs(u.x), 9);
                }
                // The three words; the others as many as the preference asks.
                if (multipleChoice && p.problem == Record::kParallelOrthogonal)
                    EXPECT_EQ(q->numChoices(), 3);
                else if (multipleChoice)
                    EXPECT_GT(q->numChoices(), 3);
                if (p.form == Record::kGraph) {
                    MMathList shown = q->question();
                    const MShape* graph = shown.getShape();
                    ASSERT_NE(graph, nullptr);
                    const QStringList texts = labelTexts(*graph);
                    // QString::arg prints whole doubles without decimals, so the texts read like
                    // (4, 2).
                    EXPECT_EQ(texts, (QStringList{QString("(%1, %2)").arg(u.x).arg(u.y),
                                                  QString("(%1, %2)").arg(v.x).arg(v.y)}));
                }
                const double dot = u.x * v.x + u.y * v.y;
                double cosine = dot / (u.length() * v.length());
                // Rounding can push the ratio just past 1 or -1 for parallel vectors, where acos
                // would return NaN.
                cosine = std::max(-1.0, std::min(1.0, cosine));
                const double angle = std::acos(cosine) * 180 / M_PI;
                MMathList answer = q->choice(q->answerIndex());
                const QString text = QString(answer.plainText());
                switch (p.problem) {
                case Record::kDotProduct: {
                    const MExpression* e = answer.getExpression();
                    ASSERT_NE(e, nullptr);
                    double value = 0;
                    ASSERT_TRUE(e->evaluate(value));
                    // Exact equality holds because integer components give an integer dot product.
                    EXPECT_EQ(value, dot);
                    break;
                }
                case Record::kParallelOrthogonal: {
                    const double rounded = std::round(angle * 100) / 100;
                    // Orthogonal is decided by the exact dot product, and Parallel by the angle
                    // rounding to 0 or 180 at hundredths.
                    const char* word = std::fabs(dot) < 1e-9 ? "Orthogonal"
                                       : rounded == 0 || rounded == 180 ? "Parallel"
                                                                        : "Neither";
                    EXPECT_EQ(text, QString(word));
                    break;
                }
                case Record::kAngleBetween: {
                    ASSERT_TRUE(text.endsWith(QChar(0xB0))) << text.toStdString();
                    const QString number = text.left(text.size() - 1);
                    EXPECT_NEAR(number.toDouble(), angle, 0.005 + 1e-9);
                    // section returns an empty string for a whole angle, so it passes with size 0.
                    EXPECT_LE(number.section('.', 1).size(), 2);
                    break;
                }
                default: {
                    const MMathObject* first = answer.line(0)->getAt(0);
                    ASSERT_NE(first, nullptr);
                    ASSERT_NE(first->expression(), nullptr);
                    MVector projection;
                    ASSERT_TRUE(vectorOf(*first->expression(), projection)) << text.toStdString();
                    // The projection is c v with c = u . v / |v|^2.
                    const double c = dot / (v.length() * v.length());
                    EXPECT_NEAR(projection.x, c * v.x, 1e-9);
                    EXPECT_NEAR(projection.y, c * v.y, 1e-9);
                    ASSERT_EQ(answer.lineCount(), p.sum ? 2 : 1);
                    if (p.sum) {
                        const QString sum = QString(answer.line(1)->plainText());
                        EXPECT_TRUE(sum.startsWith("u = ")) << sum.toStdString();
                        const double wx = u.x - projection.x;
                        const double wy = u.y - projection.y;
                        // Only the prefix of the sum line is checked; the orthogonality of w = u -
                        // p is recomputed from the parsed projection.
                        EXPECT_NEAR(wx * projection.x + wy * projection.y, 0, 1e-9);
                    }
                    break;
                }
                }
                // The first seven ints of the signature are compared.
                std::vector<int> signature(q->signature(), q->signature() + 7);
                if (set->addQuestion(q.get())) {
                    EXPECT_TRUE(signatures.insert(signature).second);
                    // The question is released from the unique_ptr once the set has added it. The
                    // check above requires that no added question repeats an earlier signature.
                    q.release();
                }
            }
        }
        ++index;
    }
}

// A whole angle among angles to hundredths gives itself away: 90° for
// orthogonal vectors beside 126.87°, 79.38° and 41.63°. The wrong angles of
// a whole angle are whole too; those of any other keep their hundredths.
TEST(VectorDot, WrongAnglesAreWholeWhenTheAngleIs)
{
    Record r;
    r.problemKind = Record::kAngleBetween;
    auto set = setWith<Set>(r, 1);
    runtimeSrand(1500);
    // The degree sign is removed, and the rest must parse as a number.
    const auto degrees = [](const MMathList& choice) {
        QString text = choice.plainText().toQString();
        text.remove(QChar(0xB0));
        bool ok = false;
        const double value = text.toDouble(&ok);
        EXPECT_TRUE(ok) << text.toStdString();
        return value;
    };
    int whole = 0;
    int orthogonal = 0;
    bool wrongInHundredths = false;
    // The loop stops after three orthogonal answers or 2000 draws, whichever comes first.
    for (int i = 0; i < 2000 && orthogonal < 3; ++i) {
        auto q = make(*set);
        ASSERT_NE(q, nullptr);
        const double answer = degrees(q->choice(q->answerIndex()));
        const bool wholeAnswer = answer == std::round(answer);
        whole += wholeAnswer ? 1 : 0;
        orthogonal += answer == 90 ? 1 : 0;
        // This assumes five choices; every wrong choice must differ from the answer.
        for (int k = 0; k < 5; ++k) {
            if (k == q->answerIndex())
                continue;
            const double wrong = degrees(q->choice(k));
            EXPECT_NE(wrong, answer);
            if (wholeAnswer)
                EXPECT_EQ(wrong, std::round(wrong)) << wrong << " beside " << answer;
            else
                wrongInHundredths = wrongInHundredths || wrong != std::round(wrong);
        }
    }
    EXPECT_EQ(orthogonal, 3);
    EXPECT_GT(whole, orthogonal);
    // Orthogonal answers alone cannot satisfy this: at least one other whole angle must appear,
    // and some answer that is not whole must carry a wrong angle with hundredths.
    EXPECT_TRUE(wrongInHundredths);
}

} // namespace vector_dot_test

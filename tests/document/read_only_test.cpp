// Read-only copies of question sets: what they carry, what they answer, and
// converting them back into their own class.

#include "document_support.h"

#include "document/MReadOnlyGenerator.h"
#include "document/ProgramInfo.h"
#include "object/CArchive.h"
#include "support/object_archive.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <gtest/gtest.h>

#include <memory>

namespace read_only_test {

class ReadOnlyTest : public DocumentTest
{
};

TEST_F(ReadOnlyTest, ACopyCarriesTheSetAndConvertsBackIntoItsClass)
{
    std::unique_ptr<MTestTopicGenerator> set(makeSet(3, "Add."));
    set->setStartNum(2);
    set->firstAddend = 12;
    set->setDescription("Sums");
    set->setAnswersRevealed(true);
    // Building the copy leaves the set's own questions in place, as checked at the end of this
    // block.
    std::unique_ptr<MReadOnlyGenerator> copy(set->makeReadOnlyCopy());
    EXPECT_EQ(copy->problemType(), 1);
    EXPECT_EQ(copy->importedFrom(), appContext().programInfo().displayName());
    EXPECT_EQ(copy->originalClass(), "MTestTopicGenerator");
    EXPECT_EQ(copy->originalDescription(), "Sums");
    // The copy's settings for the service are exactly the set's option bytes.
    EXPECT_EQ(copy->settingsForService(), set->optionBytes());
    EXPECT_EQ(copy->questionCount(), 3);
    EXPECT_EQ(copy->className(), "MTestTopicGenerator");
    // The code is "TR" for a copy made by this program; the second test shows that other importers
    // give their name cut short.
    EXPECT_EQ(copy->sourceProductCode(), "TR");
    EXPECT_EQ(set->questionCount(), 3) << "the questions went back";

    // Through the archive, as a document stores it.
    std::unique_ptr<CObject> stored = loadTaggedObject(storeTaggedObject(copy.get()));
    // dynamic_cast confirms that loading recreated a read-only set rather than some other class.
    auto* readOnly = dynamic_cast<MReadOnlyGenerator*>(stored.get());
    ASSERT_NE(readOnly, nullptr);
    // Only the shown field carries the bracketed short name of the program; description() stays
    // the plain text.
    EXPECT_EQ(readOnly->descriptionField(),
              CString("[") + CString(appContext().programInfo().shortName()) + "] Sums");
    EXPECT_EQ(readOnly->description(), "Sums");
    // convertBack rebuilds the original class because importedFrom names this program. The next
    // test shows that another importer makes it refuse.
    std::unique_ptr<MGenerator> back(readOnly->convertBack());
    ASSERT_NE(back, nullptr);
    auto* full = dynamic_cast<MTestTopicGenerator*>(back.get());
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->firstAddend, 12);
    EXPECT_EQ(full->questionCount(), 3);
    // Converting back moves the questions: the rebuilt set has all three and the read-only set is
    // left with none.
    EXPECT_EQ(readOnly->questionCount(), 0);
    EXPECT_TRUE(full->answersRevealed());
    EXPECT_EQ(full->descriptionField(), "Sums");
}

TEST_F(ReadOnlyTest, SetsOfOtherProgramsStayReadOnly)
{
    std::unique_ptr<MTestTopicGenerator> set(makeSet(1, "Add."));
    std::unique_ptr<MReadOnlyGenerator> copy(set->makeReadOnlyCopy());
    copy->setImportedFrom("Another Program");
    std::unique_ptr<CObject> stored = loadTaggedObject(storeTaggedObject(copy.get()));
    auto* readOnly = static_cast<MReadOnlyGenerator*>(stored.get());
    // A set imported from another program returns null instead of a rebuilt set.
    EXPECT_EQ(readOnly->convertBack(), nullptr);
    // When the importer is not this program, the prefix is "[Unknown]".
    EXPECT_EQ(readOnly->descriptionField(), "[Unknown] test sums of a kind");
    EXPECT_EQ(readOnly->sourceProductCode(), "Another Program");
    readOnly->setImportedFrom("A Program With A Very Long Name");
    // The code is the importer's name cut to its first 16 characters: "A Program With A" is 16
    // long.
    EXPECT_EQ(readOnly->sourceProductCode(), "A Program With A");
    readOnly->setImportedFrom("");
    // An empty importer name gives "?".
    EXPECT_EQ(readOnly->sourceProductCode(), "?");

    // A custom-question set of another program is rebuilt (when its class
    // is here); this one's class is not, so it stays.
    copy->setOriginalClass("MCustomQuestionGenerator");
    copy->setImportedFrom("Another Program");
    EXPECT_EQ(copy->convertBack(), nullptr);
}

TEST_F(ReadOnlyTest, ConvertingBackAcceptsOnlyTheNamedQuestionSet)
{
    std::unique_ptr<MTestTopicGenerator> set(makeSet(2, "Add."));
    std::unique_ptr<MReadOnlyGenerator> copy(set->makeReadOnlyCopy());
    // good holds the options of a valid copy, and each case below corrupts them in one way.
    const QByteArray good = copy->originalOptions();

    // Writes through a storing CArchive into a memory buffer and returns the bytes, so a case can
    // hold objects exactly as the archive writes them.
    auto optionsHolding = [](auto write) {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        CArchive ar(&buffer, CArchive::store);
        write(ar);
        ar.Close();
        return buffer.data();
    };
    struct Case
    {
        const char* name;
        QByteArray options;
    };
    MMathList expression = mathList("x+1");
    MReadOnlyGenerator nested;
    // The cases are: the first 4 bytes replaced by 2, an expression object where the set was
    // expected, a nested read-only set, the last 3 bytes cut off, and 6 bytes that end halfway
    // through the second int.
    const Case cases[] = {
        {"a first int of 2", RecordBytes().i32(2).bytes() + good.mid(4)},
        {"an expression", optionsHolding([&](CArchive& ar) {
             ar << qint32(1);
             ar.WriteObject(&expression);
         })},
        {"a read-only set", optionsHolding([&](CArchive& ar) {
             ar << qint32(1);
             ar.WriteObject(&nested);
         })},
        {"truncated", good.left(good.size() - 3)},
        {"nothing", RecordBytes().i32(1).i32(0).bytes().left(6)},
    };
    for (const Case& c : cases) {
        copy->setOriginalOptions(c.options);
        EXPECT_EQ(copy->convertBack(), nullptr) << c.name;
        // A refused conversion leaves both questions in the copy.
        EXPECT_EQ(copy->questionCount(), 2) << c.name;
    }
    // Another class name than the one recorded.
    copy->setOriginalOptions(good);
    copy->setOriginalClass("MSomethingElse");
    // importedFrom names this program, so the only cause of refusal left is the class mismatch.
    copy->setImportedFrom(appContext().programInfo().displayName());
    EXPECT_EQ(copy->convertBack(), nullptr);
}

TEST_F(ReadOnlyTest, AnswersForFormatsBytesAndNames)
{
    MReadOnlyGenerator set;
    EXPECT_EQ(set.optionBytes(), QByteArray()) << "neither settings nor buffer";
    // className is "RO-" followed by the original class, which is empty here.
    EXPECT_EQ(set.className(), "RO-");
    set.setOriginalClass("MSomeGenerator");
    set.setOriginalOptions("abc");
    EXPECT_EQ(set.className(), "RO-MSomeGenerator");
    // With options set, optionBytes is the SHA-256 hash of those options.
    EXPECT_EQ(set.optionBytes(), QCryptographicHash::hash("abc", QCryptographicHash::Sha256));

    std::unique_ptr<MQuestion> q(set.makeQuestion());
    EXPECT_EQ(q->answerFormat(), MQuestion::kFreeResponse);
    set.addQuestion(makeTestQuestion(1));
    // The format set here decides problemType (1 for multiple choice, 0 for free response) and the
    // format of new questions.
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    EXPECT_EQ(set.problemType(), 1);
    std::unique_ptr<MQuestion> mc(set.makeQuestion());
    EXPECT_EQ(mc->answerFormat(), MQuestion::kMultipleChoice);
    set.setAnswerFormat(MQuestion::kFreeResponse);
    EXPECT_EQ(set.problemType(), 0);

    // A copy of a read-only set keeps its origin.
    std::unique_ptr<MReadOnlyGenerator> again(set.makeReadOnlyCopy());
    EXPECT_EQ(again->originalClass(), "MSomeGenerator");
    EXPECT_EQ(again->originalOptions(), QByteArray("abc"));
    EXPECT_EQ(again->questionCount(), 1);
}

TEST_F(ReadOnlyTest, AFutureRecordIsRefused)
{
    // The read-only part (its version, then a keyed list) follows the base
    // record, which an empty test set with the same texts writes too (its
    // own options are the last 12 bytes).
    MTestTopicGenerator plain;
    plain.setDefaultDirections("");
    plain.setDescription("");
    // The stored plain set minus its 12 option bytes is the length of the base record, so the
    // read-only version int starts at baseLength.
    const int baseLength = storeObject(plain).size() - 12;
    MReadOnlyGenerator set;
    QByteArray bytes = storeObject(set);
    // This checks that version 1 really sits at that offset before it is changed.
    ASSERT_EQ(bytes.mid(baseLength, 4), RecordBytes().i32(1).bytes());
    // Changing the first byte turns the stored version from 1 into 2, newer than the class reads.
    bytes[baseLength] = 2;
    MReadOnlyGenerator loaded;
    EXPECT_THROW(loadObject(bytes, loaded), MLoadingFutureVersionException);
}

// A copy for writing holds the set's own questions: it writes exactly what a
// copy of them writes, and deleting it leaves the set's questions alive.
TEST_F(ReadOnlyTest, ACopySharingTheQuestionsWritesAsACopyOfThemAndLeavesThemToTheSet)
{
    std::unique_ptr<MTestTopicGenerator> own(makeSet(3, "Add."));
    own->setDescription("Sums");
    std::unique_ptr<MTestTopicGenerator> empty(makeSet(0, "Nothing yet."));
    std::unique_ptr<MTestTopicGenerator> elsewhere(makeSet(2, "Elsewhere."));
    // This is a read-only copy of another program's set, so it covers copying a copy.
    std::unique_ptr<MReadOnlyGenerator> foreign(elsewhere->makeReadOnlyCopy());
    foreign->setImportedFrom("Another Program");
    struct Case
    {
        const char* name;
        MGenerator* set;
    };
    const Case cases[] = {{"a set of this program", own.get()},
                          {"a set without questions", empty.get()},
                          {"a read-only set", foreign.get()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int questions = c.set->questionCount();
        std::unique_ptr<MReadOnlyGenerator> copied(c.set->makeReadOnlyCopy());
        // The bytes of an ordinary copy are the reference that both later writes must match.
        const QByteArray expected = storeTaggedObject(copied.get());
        {
            // The sharing copy is destroyed at the end of this block, before the set's questions
            // are checked.
            std::unique_ptr<MReadOnlyGenerator> sharing(c.set->makeReadOnlyCopySharingQuestions());
            EXPECT_EQ(sharing->questionCount(), questions);
            EXPECT_EQ(storeTaggedObject(sharing.get()), expected);
        }
        // The set's questions outlived the copy (a freed one would fail
        // under the address sanitizer here).
        ASSERT_EQ(c.set->questionCount(), questions);
        // A fresh copy made after the sharing one is gone must write the same bytes, so the
        // questions were left unchanged.
        std::unique_ptr<MReadOnlyGenerator> again(c.set->makeReadOnlyCopy());
        EXPECT_EQ(storeTaggedObject(again.get()), expected);
    }
}

} // namespace read_only_test

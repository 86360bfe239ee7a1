#pragma once

#include "document/MPageCursor.h"
#include "object/ArchiveHelpers.h"
#include "object/CObject.h"
#include "object/CPtrList.h"
#include "object/CString.h"

#include <QByteArray>
#include <QPointer>

class CArchive;
class MDocument;
class MMathList;
class MQuestion;
class MQueryOptions;
class MReadOnlyGenerator;
class QPainter;

// One question set of a worksheet and, at the same time, the generator that
// makes its questions. It owns its questions in print order, the set's texts
// (directions, description, the teacher's own directions), numbering and
// spacing. Every topic is a subclass that adds its options and makes
// questions (makeQuestion, optionsToDialog, dialogToOptions).
//
// The class has no record of its own: documents store every set as an
// MReadOnlyGenerator, and each topic registers its own class.
//
// The options dialog is made on first use (ensureOptions) on the GUI thread
// of a widget application, never when a set is only read or copied, and the
// set deletes it.
class MGenerator : public CObject
{
public:
    // Start numbers above this (in a set or a document) are damaged records.
    static constexpr int kMaxStartNum = 1000000;
    // Directions are markup, typed in the "Change Directions" dialog or the
    // options dialog: as long as typed markup may be (MMathList).
    static constexpr int kMaxDirectionsLength = 16384;
    // A description is the generator's own title; a read-only set keeps it
    // as its original description.
    static constexpr int kMaxDescriptionLength = kMaxStoredNameLength;

    MGenerator();
    MGenerator(const MGenerator&) = delete;
    MGenerator& operator=(const MGenerator&) = delete;
    // Deletes every question and the options dialog.
    ~MGenerator() override;

    // Schema 3: a keyed list of the base fields and the questions. Reading
    // accepts schemas 0 to 3, checks every value and that every question is
    // a question, and changes nothing when the record is damaged.
    void Serialize(CArchive& ar) override;

    // --- virtual operations ---
    // For 8 or 9: every question takes the format; other values are ignored.
    virtual void setAnswerFormat(int format);
    // 10 for an empty set, 8 or 9 when all questions share it, else 11.
    virtual int answerFormat() const;
    // Runs the options dialog modally (GUI thread). When the teacher accepts
    // with a quantity above 0, the set takes the dialog's directions and
    // options and its questions are made again on the thread pool behind
    // the progress dialog; resetQuestionFormats gives every new question the
    // format the options ask for, else each takes the format and spacing of
    // the old question in its place. A caption "Add && Continue" is
    // translated; a negative quantity shows the set's question count.
    // Returns 1 for OK, 909 for the second accept button, 0 otherwise (the
    // set's options and texts are as before).
    virtual int editOptions(bool resetQuestionFormats, int showSecondButton, int quantity,
                            CString secondButtonCaption);
    // Lays out and draws the set on the cursor (page 0: every page; else
    // only what lands on that page, everything placed); the size used.
    virtual CSize print(QPainter* painter, MPageCursor& cursor, bool skipDirections, int page,
                        const MGenerator* next, const MDocument& document);
    // The answers, placed in auto-fit mode; oddOnly skips even numbers.
    virtual void printAnswers(QPainter* painter, MPageCursor& cursor, int page, bool oddOnly);
    virtual void invalidateLayout();
    // The room below a question of the set when the set asks for `space`.
    // A topic that sizes the room to each question's answer keeps every
    // question at least the room its own answer takes, whatever the last
    // question made or a respacing asks for.
    virtual int spaceTrailingFor(const MQuestion& question, int space) const;
    // Moves one question's room by delta (as a page's respacing does), kept
    // at least what spaceTrailingFor allows.
    void adjustQuestionSpace(MQuestion& question, int delta) const;
    virtual MQuestion* makeQuestion() = 0;
    virtual void optionsToDialog() = 0;
    virtual void dialogToOptions() = 0;
    // The bytes that identify the set's options, questions and texts aside.
    virtual QByteArray optionBytes();
    virtual CString description() const;
    virtual CString sourceProductCode() const;
    virtual CString className() const;

    // For spaceTrailingFor: a free-response question keeps at least its
    // answer's height and a margin below it, so that an answer taller than
    // the set's room (a proof, say) shown below its question on the
    // teacher's copy stops short of the next question.
    static int roomForOwnAnswer(const MQuestion& question, int space, int margin = 400);

    // --- question list (1 done, 0 refused) ---
    // Refuses an illegal question and one whose signature the set holds;
    // the caller keeps a refused question.
    int addQuestion(MQuestion* question);
    int removeQuestion(MQuestion* question);
    int removeLastQuestion();
    void deleteAllQuestions();
    // Puts the new question in the old one's place and deletes the old one.
    int replaceQuestion(MQuestion* oldQuestion, MQuestion* newQuestion);
    int swapQuestions(MQuestion* a, MQuestion* b);
    // Moves q to target's place, shifting the questions between by one.
    int moveQuestion(MQuestion* question, MQuestion* target);
    bool contains(const MQuestion* question) const;
    bool containsEquivalent(const MQuestion* question) const;
    MQuestion* questionAt(int index) const;
    MQuestion* findQuestionByNumber(int number) const;
    int questionCount() const { return m_questions.GetCount(); }
    int numberedQuestionCount() const;
    // Moves every question into the list, leaving the set empty.
    void takeQuestions(CObList& list);
    // Appends every question of the list, unchecked and unnumbered, leaving
    // the list empty (takeQuestions' reverse).
    void adoptQuestions(CObList& list);
    const CObList& questions() const { return m_questions; }

    // --- set-wide settings ---
    // Refuses n <= 0; renumbers.
    int setStartNum(int n);
    int startNum() const { return m_startNum; }
    void setAnswersRevealed(bool revealed);
    bool answersRevealed() const { return m_answersRevealed != 0; }
    void setNumChoices(int n);
    void setSpaceTrailing(int space);
    int spaceTrailing() const { return m_spaceTrailing; }
    // Adds delta to the set's trailing space and each question's, each kept
    // at 0 or more.
    void adjustSpaceTrailing(int delta);
    // The generator's own directions clear the teacher's; any other text
    // becomes the teacher's directions.
    void setDirections(const CString& text);
    // The generator writes these.
    void setDefaultDirections(const CString& text) { m_directions = text; }
    void setDescription(const CString& text) { m_description = text; }
    const CString& defaultDirections() const { return m_directions; }
    const CString& descriptionField() const { return m_description; }
    const CString& customDirections() const { return m_customDirections; }
    bool usesCustomDirections() const { return m_useCustomDirections != 0; }
    void setCustomDirections(const CString& text, bool use);
    CString effectiveDirections() const;
    bool hasDirections() const;
    void scrambleAllChoices();
    // Shuffles by one draw per question; true when some draw moved one.
    bool shuffleQuestions();
    void renumber();
    bool allQuestionsHaveFormat(int format) const;
    bool containsNodeType(int nodeType) const;
    bool containsGraphic() const;
    // 0 no question, 1 some, 2 all have a "None of these" choice.
    int noneOfTheseState() const;

    // --- layout and hit tests (MGeneratorPrint.cpp) ---
    // A directions text as it prints in a column of the given width (layout
    // units): the markup in bold, wrapped at 7/8 of the width.
    static MMathList directionsText(const CString& text, int width, QPainter* painter);
    // Measures or draws the directions, wrapped to 7/8 of the width of the
    // column mode, in bold.
    MExtent directionsBlock(QPainter* painter, const CPoint& position, bool measureOnly,
                            int columnMode, const MDocument& document) const;
    // This set's questions plus those of the following sets of the document
    // that have the same directions.
    int directionsRunCount(const MDocument& document) const;
    bool directionsHit(int page, const CPoint& point, CRect* rect) const;
    bool questionHit(int page, const CPoint& point, CRect* rect, MQuestion** question) const;
    bool useCompactBlock(const MPageCursor& cursor, bool skipDirections, const MGenerator* next,
                         const MDocument& document) const;
    bool fitsCompactBlock(const MPageCursor& cursor, const MDocument& document) const;
    CSize printCompactBlock(QPainter* painter, MPageCursor& cursor, int page,
                            const MDocument& document);
    const MPageRect& directionsPlacement() const { return m_directionsPlacement; }

    // --- copies and byte forms ---
    // Copies the questions (as MExpQuestions) and the fields.
    void copyFrom(const MGenerator& other);
    // n sets of this class and options, without questions.
    CObList* cloneWithoutQuestions(int n);
    // The set written by its Serialize, without questions and with start
    // number 0.
    QByteArray serializeWithoutQuestions();
    MReadOnlyGenerator* makeReadOnlyCopy();
    // A copy without questions and without a dialog whose options are the
    // values the dialog holds now (those being tried, not yet the set's),
    // for making sample questions on another thread; null when the set
    // cannot be copied. GUI thread.
    MGenerator* copyWithDialogOptions();
    // The same copy holding this set's questions themselves (shareQuestionsOf):
    // for writing the set as documents store it without copying every
    // question. This set must outlive the copy unchanged.
    MReadOnlyGenerator* makeReadOnlyCopySharingQuestions();
    // The same copy without any question (its problem type still follows
    // this set's first question): the set's part of a document body apart
    // from its questions.
    MReadOnlyGenerator* makeReadOnlyCopyWithoutQuestions();

    // --- making questions ---
    // makeQuestion, retried while illegal (at most 6 made), with the
    // description title-cased and, by the preference, a "None of these"
    // choice.
    MQuestion* produceQuestion();
    // Replaces the question by a new one with another signature; the old
    // question when that fails or it is not in the set.
    MQuestion* regenerateQuestion(MQuestion* oldQuestion);

    // Each question takes, with the old questions, the trailing space and
    // answer format of the old question at its place (the set's trailing
    // space past their end); without them the set's trailing space. Every
    // question takes the set's answers-revealed flag.
    void applyQuestionFormats(const CObList* oldQuestions);

    // The options dialog, or null before it is made (or for a topic without
    // one). Any thread may read it; only its own set's thread uses it.
    MQueryOptions* options() const;
    // The options dialog, made on first use with the set attached when this
    // is the GUI thread of a widget application; null otherwise.
    MQueryOptions* ensureOptions();

protected:
    // A new options dialog for the set (null: the topic has none).
    virtual MQueryOptions* createOptions();
    // The base record alone (not the virtual Serialize).
    void serializeBase(CArchive& ar);
    // Swaps the questions out, calls work, puts them back.
    template <class F> void withoutQuestions(F work);

private:
    // Deletes the options dialog (later, when it is showing or belongs to
    // another thread).
    void releaseOptions();

    CObList m_questions;
    qint32 m_startNum = 0;
    CString m_directions;
    CString m_description;
    CString m_customDirections;
    qint32 m_useCustomDirections = 0;
    qint32 m_answersRevealed = 0;
    qint32 m_spaceTrailing = 480;
    qint32 m_reserved = 0;
    mutable MPageRect m_directionsPlacement;
    // The dialog may go with its parent window first.
    QPointer<QObject> m_options;

    friend class MReadOnlyGenerator;
};

template <class F> void MGenerator::withoutQuestions(F work)
{
    CObList held;
    held.AddTail(&m_questions);
    m_questions.RemoveAll();
    try {
        work();
    } catch (...) {
        m_questions.AddTail(&held);
        throw;
    }
    m_questions.AddTail(&held);
}

#pragma once

#include "Common/MPrintable.h"
#include "document/MPageCursor.h"
#include "object/CObject.h"
#include "object/CString.h"

#include <QDateTime>
#include <QImage>

class CArchive;
class QPainter;

// One question of a question set, whatever its content: its number, answer
// format, how many choices it shows and with which letters, the choice shown
// as "None of these", the room left below it, where it was last placed, the
// random parameters that identify it and whether the teacher changed it. The
// only concrete question is MExpQuestion.
//
// Not registered: its runtime class is CObject's.
class MQuestion : public CObject, public MPrintable
{
public:
    // Answer formats.
    static constexpr int kMultipleChoice = 8;
    static constexpr int kFreeResponse = 9;
    static constexpr int kFormatNotSet = 10;
    // A set whose questions differ (MGenerator::answerFormat only).
    static constexpr int kFormatMixed = 11;

    // Modification states.
    static constexpr int kChangedByTeacher = 0;
    static constexpr int kGenerated = 1;
    static constexpr int kUndetermined = 2;

    // Stored trailing space above this is a damaged record (about 100
    // inches), so layout sums stay far from the int range.
    static constexpr int kMaxSpaceTrailing = 144000;

    MQuestion();
    // Every field but the page of the placement; the placement's size only
    // when the source's layout is valid.
    MQuestion(const MQuestion& other);
    MQuestion& operator=(const MQuestion& other);
    ~MQuestion() override;

    // Schema 4 (see the source). Reading checks every value against its range
    // and changes nothing when the record is damaged.
    void Serialize(CArchive& ar) override;

    // Refuses counts outside 2 to 5; else shows min(count, maxChoices).
    virtual bool setNumChoices(int count);
    // Four renderings of the question side by side (free response and
    // multiple choice, answers hidden and shown) in a modal dialog.
    virtual void showPreviewDialog();
    virtual void invalidateLayout();
    virtual bool isIllegal() const = 0;
    virtual bool containsNodeType(int nodeType) const;
    virtual bool containsGraphic() const;
    virtual void scrambleChoices(bool unused) = 0;
    // Measures, or draws with the top-left corner at position, the whole
    // question; returns its size. numbered draws the number label;
    // standalone draws the question on its own (no cache, forced grid).
    virtual CSize print(QPainter* painter, CPoint* position, bool measureOnly, bool numbered,
                        bool standalone) = 0;
    // The answer-key entry.
    virtual CSize printAnswer(QPainter* painter, CPoint* position, bool measureOnly) = 0;

    // MPrintable: the question unnumbered, hanging below the baseline
    // (descent = height).
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    bool hasMarkupText(int format) const override;

    // --- fields ---
    int spaceTrailing() const { return m_spaceTrailing; }
    void setSpaceTrailing(int space);
    // Adds delta, never below 0.
    void adjustSpaceTrailing(int delta);
    int number() const { return m_number; }
    // Refuses values <= 0.
    bool setNumber(int number);
    bool isNumbered() const { return m_numbered != 0; }
    void setNumbered(bool numbered);
    int answerFormat() const { return m_answerFormat; }
    // Accepts 8, 9 and 10.
    bool setAnswerFormat(int format);
    int numChoices() const { return m_numChoices; }
    int maxChoices() const { return m_maxChoices; }
    // Accepts 2 to 5; numChoices is left alone.
    bool setMaxChoices(int count);
    int choiceIsNoneOfThese() const { return m_choiceIsNoneOfThese; }
    bool allowChoiceIsNoneOfThese() const { return m_allowChoiceIsNoneOfThese != 0; }
    void setAllowChoiceIsNoneOfThese(bool allow) { m_allowChoiceIsNoneOfThese = allow ? 1 : 0; }
    void choiceLetters(char out[5]) const;
    void setChoiceLetters(const char letters[5]);
    char choiceLetter(int index) const;
    const CString& prompt() const { return m_prompt; }
    void setPrompt(const char* prompt);
    bool showsPrompt() const { return m_showPrompt != 0; }
    void setShowPrompt(bool show);
    bool answersShown() const { return m_answersShown != 0; }
    // While one lives, the question writes its answers as hidden whatever
    // they are, and nothing else about it changes (its layout stays valid):
    // the undo history keeps questions apart from whether their answers
    // show, which every undo sets afresh.
    class AnswersWrittenHidden
    {
    public:
        explicit AnswersWrittenHidden(MQuestion& question)
            : m_question(question), m_shown(question.m_answersShown)
        {
            question.m_answersShown = 0;
        }
        ~AnswersWrittenHidden() { m_question.m_answersShown = m_shown; }
        AnswersWrittenHidden(const AnswersWrittenHidden&) = delete;
        AnswersWrittenHidden& operator=(const AnswersWrittenHidden&) = delete;

    private:
        MQuestion& m_question;
        qint32 m_shown;
    };
    void setAnswersShown(bool shown);
    bool layoutValid() const { return m_layoutValid != 0; }
    MPageRect& placement() { return m_placement; }
    const MPageRect& placement() const { return m_placement; }
    int modificationStatus() const { return m_modificationStatus; }
    void setLastModified(const QDateTime& time);
    QDateTime lastModified() const { return m_lastModifiedDateTime; }

    void setSignature(int kind, int v1, int v2, int v3, int v4, int v5, int v6);
    const qint32* signature() const { return m_signature; }
    bool sameSignature(const MQuestion& other) const;

    // With a 50-50 or certain chance decided by the caller: when allowed and
    // more than two choices are available, one of the shown choices becomes
    // "None of these".
    void pickNoneOfTheseChoice();

    // Last placed on that page and the point within the placement, edges
    // included; the placement's rectangle goes to rect.
    bool hitTest(int page, const CPoint& point, CRect* rect) const;
    // The inked rectangle of the question drawn at a scale, relative to the
    // drawing origin in pixels, covering the whole laid-out height.
    CRect tightBounds(int scalePercent, bool standalone);

    // The four images of the diagnostic preview, in the order free response
    // hidden, free response shown, multiple choice hidden, multiple choice
    // shown.
    QList<QImage> previewImages() const;

protected:
    void clearLayoutValid() { m_layoutValid = 0; }
    // -1 or a choice index; the caller keeps it valid.
    void setNoneOfTheseIndex(int index) { m_choiceIsNoneOfThese = index; }
    void setLayoutValid() { m_layoutValid = 1; }
    // The rows of the preview's special options (none in the base).
    virtual QStringList previewOptionRows() const;
    // A deep copy of the whole question (through the archive).
    MQuestion* cloneQuestion() const;

private:
    void copyFields(const MQuestion& other);

    qint32 m_spaceTrailing = 480;
    qint32 m_number = 0;
    qint32 m_numbered = 1;
    qint32 m_answerFormat = kFormatNotSet;
    qint32 m_numChoices = 4;
    qint32 m_maxChoices = 5;
    qint32 m_choiceIsNoneOfThese = -1;
    qint32 m_allowChoiceIsNoneOfThese = 1;
    char m_choiceLetters[5] = {'A', 'B', 'C', 'D', 'E'};
    CString m_prompt;
    qint32 m_answersShown = 0;
    qint32 m_showPrompt = 0;
    qint32 m_layoutValid = 0;
    MPageRect m_placement;
    qint32 m_modificationStatus = kGenerated;
    QDateTime m_lastModifiedDateTime;
    qint32 m_signature[7] = {0, 0, 0, 0, 0, 0, 0};
};

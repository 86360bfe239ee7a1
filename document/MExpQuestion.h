#pragma once

#include "Common/containers/MMathList.h"
#include "document/MQuestion.h"

class MGraph;
class MLineGraph;
class MMathObject;
class MShape;

// The one concrete question: a question text, five answer choices of which
// one is right, optional graphs, a number line and figures, and a special
// free-response answer. It lays itself out on a page (MExpQuestionLayout.cpp):
// the question line, the figures below it, the answer in red on the teacher's
// copy, the choices in a row, a grid or one per line, and its answer-key
// entry.
//
// The question owns its lists, graphs and shapes. The choice at
// choiceIsNoneOfThese keeps its content but is shown as "None of these".
class MExpQuestion : public MQuestion
{
    M_DECLARE_SERIAL(MExpQuestion)

public:
    MExpQuestion();
    MExpQuestion(const MExpQuestion& other);
    MExpQuestion& operator=(const MExpQuestion& other);
    ~MExpQuestion() override;

    // A new question's content: the question the integer 0, no graphs or
    // shapes, the flags off, the choices cleared.
    void reset();
    // Every choice the integer 0, answer index 0.
    void clearChoices();

    MMathList getQuestion() const { return m_question; }
    const MMathList& question() const { return m_question; }
    void setQuestion(const MMathList& question);
    // False for an index outside 0 to 4.
    bool getChoice(int index, MMathList& out) const;
    const MMathList& choice(int index) const;
    // Refuses an index outside 0 to 4 and a list equal to an earlier choice;
    // storing choice 4 cuts the choices to the page (fitChoicesToPage).
    bool addChoice(int index, const MMathList& list, bool isAnswer);
    bool addChoice(int index, const MMathObject& object, bool isAnswer);
    // The same, with "equal" meaning the same list fingerprint.
    bool addDistinctChoice(int index, const MMathList& list, bool isAnswer);
    int answerIndex() const { return m_answerIndex; }

    // The question takes the shape over; the copying form stores a deep
    // copy. Both delete the previous one.
    void setWorkShape(MShape* shape);
    void setWorkShape(const MShape& shape);
    void setAnswerShape(MShape* shape);
    MShape* setAnswerShape(const MShape& shape);
    void setAlwaysShowWorkShape(bool on)
    {
        m_alwaysShowWorkShape = on ? 1 : 0;
        clearLayoutValid();
    }
    void setShowAnswerWithWorkShape(bool on)
    {
        m_showAnswerWithWorkShape = on ? 1 : 0;
        clearLayoutValid();
    }
    bool alwaysShowWorkShape() const { return m_alwaysShowWorkShape != 0; }
    bool showAnswerWithWorkShape() const { return m_showAnswerWithWorkShape != 0; }
    const MShape* workShape() const { return m_workShape; }
    const MShape* answerShape() const { return m_answerShape; }
    const MShape* multipleChoiceShape() const { return m_multipleChoiceShape; }
    const MGraph* questionGraph() const { return m_questionGraph; }
    const MLineGraph* numberLine() const { return m_numberLine; }
    const MGraph* answerGraph() const { return m_answerGraph; }
    const MMathList& specialFreeResponseAnswer() const { return m_specialFreeResponseAnswer; }
    bool hideChoices() const { return m_hideChoices; }
    void setHideChoices(bool hide) { m_hideChoices = hide; }

    // No graph, number line or work shape, and the question and every
    // choice can be written as bracket markup.
    bool isEditableAsText() const;
    CString questionMarkup() const;
    CString choiceMarkup(int index) const;

    // --- MQuestion ---
    // After the base, the right answer moves to a random shown place.
    bool setNumChoices(int count) override;
    void invalidateLayout() override;
    bool isIllegal() const override;
    bool containsNodeType(int nodeType) const override;
    bool containsGraphic() const override;
    void scrambleChoices(bool unused) override;
    CSize print(QPainter* painter, CPoint* position, bool measureOnly, bool numbered,
                bool standalone) override;
    CSize printAnswer(QPainter* painter, CPoint* position, bool measureOnly) override;

    // Run when choice 4 is stored: the number of choices is cut so that the
    // stacked choices fit in the printable height, keeping at least two and
    // the right answer.
    void fitChoicesToPage();
    // The shown choices in the 2-2-1 grid at a width of 50000 are narrower
    // than width.
    bool choicesGridNarrowerThan(int width) const;
    // Whether the choices in their multi-column arrangement, at scale 1, are
    // narrower than width: such a question is drawn with them straight in
    // that arrangement.
    bool choicesFitWithin(int width) const;

    // The base record, then schema 4 (see the source). Reading checks the
    // answer index and every presence flag and changes nothing when the
    // record is damaged.
    void Serialize(CArchive& ar) override;

protected:
    QStringList previewOptionRows() const override;

private:
    void deleteFigures();
    // The slot takes the shape over (as a plain shape); the old one goes.
    void replaceShape(MShape*& slot, MShape* shape);
    void copyFrom(const MExpQuestion& other);
    void swapContent(MExpQuestion& other);
    bool addChoiceChecked(int index, const MMathList& list, bool isAnswer, bool byFingerprint);
    // Whether a list (question, special answer, choices) or a shape (work,
    // answer, multiple choice) passes its test.
    template <class ListTest, class ShapeTest>
    bool anyPart(ListTest listTest, ShapeTest shapeTest) const;
    // The list a choice is shown as: "None of these" for that choice.
    MMathList displayedChoice(int index) const;
    // The height a figure of the work shape with the answer shape takes.
    int combinedShapeHeight(QPainter* painter) const;

    MMathList m_question;
    MMathList m_choices[5];
    MGraph* m_questionGraph = nullptr;
    MLineGraph* m_numberLine = nullptr;
    MGraph* m_answerGraph = nullptr;
    MShape* m_workShape = nullptr;
    qint32 m_alwaysShowWorkShape = 0;
    MShape* m_answerShape = nullptr;
    MShape* m_multipleChoiceShape = nullptr;
    MMathList m_specialFreeResponseAnswer;
    qint32 m_showAnswerWithWorkShape = 0;
    qint32 m_answerIndex = 0;
    bool m_hideChoices = false;
};

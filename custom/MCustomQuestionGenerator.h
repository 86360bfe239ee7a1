#pragma once

#include "custom/MCustomQuestionRecord.h"
#include "document/MGenerator.h"

class MCustomQuestionOptions;
class MExpQuestion;
class MQuestion;

// "Enter your own question": a set of one question the teacher writes in
// bracket markup, with an answer, up to four wrong choices and graphs drawn
// from typed commands. The same set, made for the moment, rewrites one
// question of any other set (editQuestionAsCustom).
class MCustomQuestionGenerator : public MGenerator
{
    M_DECLARE_SERIAL(MCustomQuestionGenerator)

public:
    static constexpr int kKindCode = 50;
    static constexpr qint32 kSchema = 3;
    static constexpr int kChoiceWidth = 8640;

    MCustomQuestionGenerator();
    ~MCustomQuestionGenerator() override;

    // After the common part: schema 3, the format, the answer position (0),
    // the question, five choice texts, the wrapping, the question graph,
    // five graph flags and five choice graphs. Schemas 1 and 2 read without
    // graphs (1 as whole-page width); a newer schema raises before anything
    // is read, and a damaged record changes nothing.
    void Serialize(CArchive& ar) override;

    // 9 always; 8 only when a wrong choice is given.
    void setAnswerFormat(int format) override;
    // A new question from the editor's values (the set's own without an
    // editor); null when a text is longer than typed markup may be.
    MQuestion* makeQuestion() override;
    void optionsToDialog() override;
    void dialogToOptions() override;
    // The SHA-256 of the base's option bytes.
    QByteArray optionBytes() override;

    // The options a question is made from: the editor's while there is one.
    MCustomQuestionRecord activeRecord() const;
    MCustomQuestionOptions* dialog() const;
    // Made on first use (GUI thread of a widget application).
    MCustomQuestionOptions* ensureDialog();

    // The six signature values of a question text.
    static void signatureOf(const CString& text, int values[6]);

    MCustomQuestionRecord record;

protected:
    MQueryOptions* createOptions() override;

private:
    // A copy made for the editor's samples keeps the choices in order, the
    // answer first; not stored.
    bool m_keepChoiceOrder = false;
    // Rewriting a question of another set: the editor hides what does not
    // apply and wraps to the whole page.
    bool m_editingExisting = false;

    friend bool editQuestionAsCustom(MQuestion* question);
};

// The question can be written as markup and is free of graphs that the
// editor cannot carry.
bool canEditAsCustomQuestion(MQuestion* question);
// Rewrites the question through the custom question editor; false, the
// question untouched, when it cannot be written as markup, the editor is
// cancelled or no question results.
bool editQuestionAsCustom(MQuestion* question);

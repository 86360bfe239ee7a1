#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>

class MCorvelImage;
class MExportedText;

// The export of one question: its identity constants, the answer index, up
// to five choices and either one body or the four renderings of the body
// (free response and multiple choice, each without and with the answer).
//
// The ten text slots own their pieces, and one piece may stand in several
// slots: a piece is deleted when the last slot holding it lets it go.
class MExportedQuestion
{
public:
    static constexpr int kMaxChoices = 5;

    MExportedQuestion();
    MExportedQuestion(const MExportedQuestion&) = delete;
    MExportedQuestion& operator=(const MExportedQuestion&) = delete;
    ~MExportedQuestion();

    void setBody(MExportedText* text);
    // (true, false) free response, (true, true) free response with answer,
    // (false, false) multiple choice, (false, true) multiple choice with
    // answer.
    void setModeBody(MExportedText* text, bool freeResponse, bool withAnswer);
    // Ignores an index outside 0 to 4 (and deletes a piece no slot holds).
    void setChoice(int index, MExportedText* text);
    void setAnswerIndex(int index) { m_answerIndex = index; }
    void setModifiedByUser(bool modified) { m_modifiedByUser = modified; }
    // The six ints as 24 bytes, each a little-endian signed 32-bit integer.
    void setIdConstants(int v1, int v2, int v3, int v4, int v5, int v6);
    void setChoicesDistinct(bool distinct) { m_choicesDistinct = distinct; }
    // The question's kind code: part of its key, never written.
    void setKindCode(int kind) { m_kindCode = kind; }

    MExportedText* body() const { return m_slots[kBody]; }
    MExportedText* modeBody(bool freeResponse, bool withAnswer) const;
    MExportedText* choice(int index) const;
    int answerIndex() const { return m_answerIndex; }
    bool modifiedByUser() const { return m_modifiedByUser; }
    QByteArray idConstants() const { return m_idConstants; }
    bool choicesDistinct() const { return m_choicesDistinct; }
    int kindCode() const { return m_kindCode; }

    // The images of the body (or of the four renderings) and the choices;
    // always true.
    bool collectImages(QHash<QByteArray, MCorvelImage*>& images) const;
    // Some piece is an image that could not be made: the question cannot be
    // posted.
    bool hasFailedImage() const;
    QJsonObject toJson() const;

private:
    enum Slot {
        kBody,
        kFreeResponse,
        kFreeResponseWithAnswer,
        kMultipleChoice,
        kMultipleChoiceWithAnswer,
        kFirstChoice,
        kSlotCount = kFirstChoice + kMaxChoices
    };
    void setSlot(int slot, MExportedText* text);

    MExportedText* m_slots[kSlotCount] = {};
    int m_answerIndex = -1;
    QByteArray m_idConstants;
    bool m_modifiedByUser = false;
    bool m_choicesDistinct = true;
    int m_kindCode = 0;
};

/*
 * Holds the export of one question in ten slots: the body, four mode renderings of it, and five
 * choices. Every store goes through setSlot, which deletes a replaced piece only when no other
 * slot still holds it, so one piece may fill several slots. Image collection and the JSON use
 * either the single body or the four renderings, and they list the choices in slot order.
 */
#include "net/assignments/export/MExportedQuestion.h"

#include "net/assignments/export/MExportedText.h"

#include <QBuffer>
#include <QDataStream>
#include <QJsonArray>

namespace {

int modeSlot(bool freeResponse, bool withAnswer)
{
    // (true, false) gives 1, (true, true) 2, (false, false) 3 and (false, true) 4, the slots after
    // kBody in enum order.
    return 1 + (freeResponse ? 0 : 2) + (withAnswer ? 1 : 0);
}

} // namespace

MExportedQuestion::MExportedQuestion() = default;

MExportedQuestion::~MExportedQuestion()
{
    // A piece in slots 1 and 3 survives the clearing of slot 1, because slot 3 still holds it, and
    // is deleted when slot 3 clears.
    for (int slot = 0; slot < kSlotCount; ++slot)
        setSlot(slot, nullptr);
}

void MExportedQuestion::setSlot(int slot, MExportedText* text)
{
    MExportedText* old = m_slots[slot];
    // Storing the piece that is already there must not delete it.
    if (old == text)
        return;
    // The slot is cleared first so that the scan below does not count this slot itself.
    m_slots[slot] = nullptr;
    bool heldElsewhere = false;
    for (MExportedText* other : m_slots)
        heldElsewhere = heldElsewhere || other == old;
    if (!heldElsewhere)
        delete old;
    m_slots[slot] = text;
}

void MExportedQuestion::setBody(MExportedText* text)
{
    setSlot(kBody, text);
}

void MExportedQuestion::setModeBody(MExportedText* text, bool freeResponse, bool withAnswer)
{
    setSlot(modeSlot(freeResponse, withAnswer), text);
}

void MExportedQuestion::setChoice(int index, MExportedText* text)
{
    if (index < 0 || index >= kMaxChoices) {
        bool held = false;
        for (MExportedText* other : m_slots)
            held = held || other == text;
        if (!held)
            delete text;
        return;
    }
    setSlot(kFirstChoice + index, text);
}

MExportedText* MExportedQuestion::modeBody(bool freeResponse, bool withAnswer) const
{
    return m_slots[modeSlot(freeResponse, withAnswer)];
}

MExportedText* MExportedQuestion::choice(int index) const
{
    return index >= 0 && index < kMaxChoices ? m_slots[kFirstChoice + index] : nullptr;
}

void MExportedQuestion::setIdConstants(int v1, int v2, int v3, int v4, int v5, int v6)
{
    m_idConstants.clear();
    // The member is cleared, then written through a buffer over it, so earlier constants never
    // remain.
    QBuffer buffer(&m_idConstants);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream.setByteOrder(QDataStream::LittleEndian);
    for (int value : {v1, v2, v3, v4, v5, v6})
        stream << static_cast<qint32>(value);
}

bool MExportedQuestion::collectImages(QHash<QByteArray, MCorvelImage*>& images) const
{
    if (m_slots[kBody]) {
        m_slots[kBody]->collectImages(images);
    } else {
        for (int slot = kFreeResponse; slot <= kMultipleChoiceWithAnswer; ++slot) {
            if (m_slots[slot])
                m_slots[slot]->collectImages(images);
        }
    }
    for (int i = 0; i < kMaxChoices; ++i) {
        if (MExportedText* piece = m_slots[kFirstChoice + i])
            piece->collectImages(images);
    }
    return true;
}

bool MExportedQuestion::hasFailedImage() const
{
    // All ten slots are scanned, including the four renderings even when a body is set.
    for (const MExportedText* piece : m_slots) {
        if (piece && piece->hasFailedImage())
            return true;
    }
    return false;
}

QJsonObject MExportedQuestion::toJson() const
{
    auto pieceJson = [](const MExportedText* piece) {
        return piece ? QJsonValue(piece->toJson()) : QJsonValue(QJsonValue::Null);
    };
    QJsonObject object;
    object.insert("AnswerIndex", m_answerIndex);
    if (m_slots[kBody]) {
        object.insert("Body", m_slots[kBody]->toJson());
    } else {
        QJsonObject modes;
        modes.insert("FreeResponse", pieceJson(m_slots[kFreeResponse]));
        modes.insert("FreeResponseWithAnswer", pieceJson(m_slots[kFreeResponseWithAnswer]));
        modes.insert("MultipleChoice", pieceJson(m_slots[kMultipleChoice]));
        modes.insert("MultipleChoiceWithAnswer", pieceJson(m_slots[kMultipleChoiceWithAnswer]));
        object.insert("Body", modes);
    }
    QJsonArray choices;
    for (int i = 0; i < kMaxChoices; ++i) {
        // Empty slots are skipped, so choices in slots 0 and 2 give a two-entry array.
        if (const MExportedText* piece = m_slots[kFirstChoice + i])
            choices.append(piece->toJson());
    }
    object.insert("Choice", choices);
    object.insert("IdConsts", exportBytesText(m_idConstants));
    if (m_modifiedByUser)
        object.insert("ModifiedByUser", true);
    return object;
}

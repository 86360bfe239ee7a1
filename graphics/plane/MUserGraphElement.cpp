/*
 * Stores, copies and draws the lines of a teacher's graph. Each element keeps a command, a colour,
 * a width factor and a name. The list holds its elements as untyped pointers and casts them back
 * on every access. Copying a list makes a deep copy of each element, and destroying a list deletes
 * its elements, while detachAll only forgets them. Reading either type from an archive parses into
 * temporaries first and changes the stored state only after that.
 */
#include "graphics/plane/MUserGraphElement.h"

#include "Common/RecordSchema.h"
#include "graphics/plane/MGeometryGraph.h"
#include "object/CArchive.h"
#include "object/MException.h"

#include <memory>
#include <vector>

namespace {

// Written first in both records and checked by readRecordSchema before any field is read.
constexpr qint32 kUserGraphElementSchema = 1;
// The smallest stored element: schema, two empty texts (one length byte
// each), the colour and the width factor.
constexpr quint64 kMinElementBytes = 4 + 1 + 4 + 8 + 1;

} // namespace

MUserGraphElement::~MUserGraphElement() = default;

void MUserGraphElement::assign(const MUserGraphElement& other)
{
    // The defaulted copy takes the drawn element pointer too, so after it both objects point at
    // the same graph element.
    if (&other != this)
        *this = other;
}

void MUserGraphElement::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kUserGraphElementSchema << m_command << m_colour << m_widthFactor << m_elementName;
        return;
    }
    readRecordSchema(ar, kUserGraphElementSchema);
    CString command, elementName;
    qint32 colour = 0;
    double widthFactor = 0;
    // The fields come in the order the store branch writes them: command, colour, width factor,
    // name.
    ar >> command >> colour >> widthFactor >> elementName;
    m_command = command;
    m_colour = colour;
    m_widthFactor = widthFactor;
    m_elementName = elementName;
    // The message and the drawn element come from a drawing on some graph and are not part of the
    // record, so reading clears them.
    m_lastError = CString();
    m_drawnElement = nullptr;
}

MUserGraphElementList::MUserGraphElementList(const MUserGraphElementList& other)
{
    // The new list starts empty, so assign's deleteAll removes nothing before the deep copy.
    assign(other);
}

MUserGraphElementList& MUserGraphElementList::operator=(const MUserGraphElementList& other)
{
    assign(other);
    return *this;
}

MUserGraphElementList::~MUserGraphElementList()
{
    // Elements still in the list at this point are deleted; detachAll beforehand leaves them to
    // the caller instead.
    deleteAll();
}

void MUserGraphElementList::deleteAll()
{
    // CPtrList holds void pointers, so each one is cast back before delete so that
    // MUserGraphElement's virtual destructor runs.
    while (!m_elements.IsEmpty())
        delete static_cast<MUserGraphElement*>(m_elements.RemoveHead());
}

void MUserGraphElementList::assign(const MUserGraphElementList& other)
{
    if (&other == this)
        return;
    deleteAll();
    for (POSITION p = other.m_elements.GetHeadPosition(); p != nullptr;) {
        const auto* element = static_cast<const MUserGraphElement*>(other.m_elements.GetNext(p));
        m_elements.AddTail(new MUserGraphElement(*element));
    }
}

void MUserGraphElementList::detachAll()
{
    m_elements.RemoveAll();
}

MUserGraphElement* MUserGraphElementList::elementAt(int index) const
{
    if (index < 0 || index >= m_elements.GetCount())
        return nullptr;
    return static_cast<MUserGraphElement*>(m_elements.GetAt(m_elements.FindIndex(index)));
}

void MUserGraphElementList::append(MUserGraphElement* element)
{
    if (element != nullptr)
        m_elements.AddTail(element);
}

void MUserGraphElementList::ensureCount(int n)
{
    // Example: with 2 elements and n = 5, three defaults are added (colour kDefaultColour, width
    // factor 1.0); with n of 2 or less nothing changes.
    while (m_elements.GetCount() < n)
        m_elements.AddTail(new MUserGraphElement);
}

void MUserGraphElementList::setColorAll(int colour)
{
    for (POSITION p = m_elements.GetHeadPosition(); p != nullptr;)
        static_cast<MUserGraphElement*>(m_elements.GetNext(p))->setColour(colour);
}

void MUserGraphElementList::setCommandAll(const CString& command)
{
    for (POSITION p = m_elements.GetHeadPosition(); p != nullptr;)
        static_cast<MUserGraphElement*>(m_elements.GetNext(p))->setCommand(command);
}

void MUserGraphElementList::setWidthAll(double factor)
{
    for (POSITION p = m_elements.GetHeadPosition(); p != nullptr;)
        static_cast<MUserGraphElement*>(m_elements.GetNext(p))->setWidthFactor(factor);
}

int MUserGraphElementList::drawAll(MGeometryGraph* graph)
{
    if (graph == nullptr)
        return 0;
    int drawn = 0;
    CString error;
    for (POSITION p = m_elements.GetHeadPosition(); p != nullptr;) {
        auto* element = static_cast<MUserGraphElement*>(m_elements.GetNext(p));
        // The same error string is passed to every drawing and is discarded afterwards; only the
        // number of non-null results comes back.
        if (graph->drawUserGraphElement(element, &error) != nullptr)
            ++drawn;
    }
    return drawn;
}

void MUserGraphElementList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kUserGraphElementSchema << qint32(m_elements.GetCount());
        for (POSITION p = m_elements.GetHeadPosition(); p != nullptr;)
            static_cast<MUserGraphElement*>(m_elements.GetNext(p))->Serialize(ar);
        return;
    }
    readRecordSchema(ar, kUserGraphElementSchema);
    qint32 count = 0;
    ar >> count;
    // A negative count is refused. checkLength then weighs the count against 18 bytes per element
    // (4 + 1 + 4 + 8 + 1), so an impossible count raises before reserve allocates.
    if (count < 0)
        MArchiveBadLength().raise();
    ar.checkLength(quint64(count), kMinElementBytes);
    // The unique_ptrs free the elements already read if a later record throws, and the list keeps
    // its old contents.
    std::vector<std::unique_ptr<MUserGraphElement>> read;
    read.reserve(size_t(count));
    for (qint32 i = 0; i < count; ++i) {
        auto element = std::make_unique<MUserGraphElement>();
        element->Serialize(ar);
        read.push_back(std::move(element));
    }
    // The old elements are deleted only once every record has been read; release hands each new
    // one over to the list.
    deleteAll();
    for (auto& element : read)
        m_elements.AddTail(element.release());
}

#pragma once

#include "object/CPtrList.h"
#include "object/CString.h"

class CArchive;
class MGeometryElement;
class MGeometryGraph;

// One line of a graph the teacher builds for a custom question: a drawing
// command or a piece of math, with its colour, the factor on its line
// widths and the name its drawing takes. The message of its last drawing and
// the element that drawing produced travel with it (not stored); the element
// belongs to the graph it was drawn on.
class MUserGraphElement
{
public:
    static constexpr int kDefaultColour = 0xAA0000;
    // Longer commands are kept but not drawn (a typed graph command is a
    // line or two; a system of many inequalities costs its length in
    // plotting on every redraw).
    static constexpr int kMaxDrawnCommandLength = 1024;

    MUserGraphElement() = default;
    // All six fields, the last message and the drawn element included.
    MUserGraphElement(const MUserGraphElement& other) = default;
    MUserGraphElement& operator=(const MUserGraphElement& other) = default;
    virtual ~MUserGraphElement();

    void assign(const MUserGraphElement& other);

    const CString& command() const { return m_command; }
    void setCommand(const CString& command) { m_command = command; }
    int colour() const { return m_colour; }
    void setColour(int colour) { m_colour = colour; }
    double widthFactor() const { return m_widthFactor; }
    void setWidthFactor(double factor) { m_widthFactor = factor; }
    CString elementName() const { return m_elementName; }
    void setElementName(const CString& name) { m_elementName = name; }
    const CString& lastError() const { return m_lastError; }
    void setLastError(const CString& error) { m_lastError = error; }
    MGeometryElement* drawnElement() const { return m_drawnElement; }
    void setDrawnElement(MGeometryElement* element) { m_drawnElement = element; }

    // Schema 1, the command, colour, width factor and element name. Reading
    // forgets the last message and the drawn element; a newer schema raises
    // before anything changes, and a damaged record changes nothing.
    virtual void Serialize(CArchive& ar);

private:
    CString m_command;
    qint32 m_colour = kDefaultColour;
    double m_widthFactor = 1.0;
    CString m_elementName;
    CString m_lastError;
    MGeometryElement* m_drawnElement = nullptr;
};

// The lines of one teacher's graph, in order; the list owns them.
class MUserGraphElementList
{
public:
    MUserGraphElementList() = default;
    MUserGraphElementList(const MUserGraphElementList& other);
    MUserGraphElementList& operator=(const MUserGraphElementList& other);
    virtual ~MUserGraphElementList();

    // Unless other is this list: its own elements deleted, then a copy of
    // each of other's appended.
    void assign(const MUserGraphElementList& other);
    // Empties the list without deleting the elements (the caller owns them).
    void detachAll();
    int count() const { return m_elements.GetCount(); }
    // Null outside 0 .. count - 1.
    MUserGraphElement* elementAt(int index) const;
    // The list takes the element over.
    void append(MUserGraphElement* element);
    // Appends default elements until there are n; never removes any.
    void ensureCount(int n);
    void setColorAll(int colour);
    void setCommandAll(const CString& command);
    void setWidthAll(double factor);
    // Draws every element in order (one message shared, emptied by each
    // drawing); the number that produced an element.
    int drawAll(MGeometryGraph* graph);

    // Schema 1, the count, each element's record. Reading checks the count
    // against the bytes left and replaces the list only when the whole
    // record read.
    virtual void Serialize(CArchive& ar);

private:
    void deleteAll();

    CPtrList m_elements;
};

#pragma once

#include "custom/MUserGraph.h"
#include "graphics/plane/MUserGraphElement.h"

#include <QWidget>

class MUserGraphElementWidget;

// The rows of a graph's drawing commands with the link that adds another.
// The element list points at the rows' own elements, in row order, and owns
// none of them: an owner copies it before the widget goes. Rows are never
// removed.
class MUserGraphElementListWidget : public QWidget
{
    Q_OBJECT

public:
    // A bound on the rows the link adds (the most a stored graph holds).
    static constexpr int kMaxRows = kMaxUserGraphRows;

    explicit MUserGraphElementListWidget(QWidget* parent = nullptr);
    ~MUserGraphElementListWidget() override;

    MUserGraphElementList& elements() { return m_elements; }
    const MUserGraphElementList& elements() const { return m_elements; }
    QList<MUserGraphElementWidget*> rows() const;
    int newRowColor() const { return m_newRowColor; }
    // The colour of rows added later; present rows take it too (quietly).
    void setNewRowColor(int colour);
    // Rows added until there are as many as elements; row i gets a copy of
    // element i. Rows beyond the list's count keep their contents.
    void setElements(const MUserGraphElementList& elements);

signals:
    void changedByUser();

public slots:
    void addElementWidget();
    void updateControls();

private:
    MUserGraphElementWidget* addRow();

    MUserGraphElementList m_elements;
    int m_newRowColor = MUserGraphElement::kDefaultColour;
};

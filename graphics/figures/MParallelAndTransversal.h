#pragma once

#include "graphics/shapes/MShape.h"

// Two parallel lines cut by a transversal, as documents hold it: a shape named
// name + " Group" that shows whatever elements it was given or read. Its
// record is the shape's; the int it carries is not stored (a figure read from
// a document has 0).
class MParallelAndTransversal : public MShape
{
    M_DECLARE_SERIAL(MParallelAndTransversal)

public:
    explicit MParallelAndTransversal(const CString& name = CString());
    MParallelAndTransversal(const MParallelAndTransversal& other);
    ~MParallelAndTransversal() override;

    int value() const { return m_value; }

    MGeometryElement* clone() const override;

private:
    qint32 m_value = 0;
};

/*
 * Registers the serial class, and provides a name-based constructor, a copy constructor that keeps
 * the carried int, and a clone built from that copy.
 */
#include "graphics/figures/MParallelAndTransversal.h"

M_IMPLEMENT_SERIAL(MParallelAndTransversal, MShape, 1)

MParallelAndTransversal::MParallelAndTransversal(const CString& name) : MShape(groupShapeName(name))
{
}

MParallelAndTransversal::MParallelAndTransversal(const MParallelAndTransversal& other)
    : MShape(other), m_value(other.m_value)
{
}

MParallelAndTransversal::~MParallelAndTransversal() = default;

MGeometryElement* MParallelAndTransversal::clone() const
{
    return new MParallelAndTransversal(*this);
}

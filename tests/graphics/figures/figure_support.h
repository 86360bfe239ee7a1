#pragma once

// What the figure tests share: the direction an arrowhead points, and a
// record written and read back into an object made by class name.

#include "Common/composite/MVector.h"
#include "graphics/elements/MSimplePolygon.h"
#include "support/object_archive.h"

#include <memory>

// From the notch at the back of the head to its tip.
inline MVector headDirection(const MSimplePolygon* head)
{
    return MVector(head->points()[3], head->points()[0]).unit();
}

// The figure's record read into a new object of its class, made by name.
template <class T> std::unique_ptr<T> roundTrip(const T& figure)
{
    std::unique_ptr<CObject> object(figure.GetRuntimeClass()->CreateObject());
    loadObject(storeObject(figure), *object);
    return std::unique_ptr<T>(dynamic_cast<T*>(object.release()));
}

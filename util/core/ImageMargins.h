#pragma once

#include <QtGlobal>

class QImage;

// Counts the blank rows at the top and bottom and the blank columns at the
// left and right of an image: those whose pixels all equal `background`,
// compared as whole 32-bit ARGB words (so opaque white is 0xFFFFFFFF). An
// image without ink reports top = bottom = its height and left = right = its
// width. Images of other depths are compared in their ARGB32 form.
void findImageMargins(const QImage& image, int& top, int& bottom, int& left, int& right,
                      quint32 background);

#pragma once

#include "util/core/MExtent.h"

#include <QByteArray>

// What painting a text onto an image found about its ink, kept under a key
// that names everything the painting depends on (the text as it would be
// stored, the notation it is drawn in, the image's grid), so that the same
// text in the same fonts is painted once and not once per label: a figure's
// letters, signs and angle measures repeat in every question, and every
// copy of a figure holds new labels.
//
// One table serves every thread (labels are measured on worker threads, and
// what one worker painted another need not paint again): a look-up holds its
// lock only to find or put the box, never while a text is painted, so two
// threads may paint the same text at once and keep the same box. The table
// is bounded: past its limit it starts again empty, which only costs the
// painting again.
struct MInkBox
{
    // An extent (the text's measured one, or its ink's, as the caller keeps
    // it), and the blank rows and columns around the ink on the image.
    MExtent extent;
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

namespace inkcache {

// Keys longer than this are not kept: such texts are painted every time.
constexpr int kMaxKeyBytes = 4096;
// The table starts again empty past this many bytes of keys.
constexpr int kMaxTableBytes = 1 << 20;

// The box kept under the key; false when there is none (an empty key never
// has one).
bool find(const QByteArray& key, MInkBox& box);
// Keeps the box under the key (an empty or too long key is ignored).
void store(const QByteArray& key, const MInkBox& box);
// How many boxes the table keeps, and forgets them all (tests).
int size();
void clear();

} // namespace inkcache

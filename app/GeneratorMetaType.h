#pragma once

#include "document/MGenerator.h"

#include <QDataStream>
#include <QMetaType>

// A question set as a toolkit value: the rows of the main window's set list
// carry their set under the user role. The value crosses a drag inside that
// list as item data, so it has stream operators; they carry the pointer at
// its full width. The list accepts internal moves only, so no pointer ever
// comes in from outside the program.
Q_DECLARE_METATYPE(MGenerator*)

QDataStream& operator<<(QDataStream& out, MGenerator* const& set);
QDataStream& operator>>(QDataStream& in, MGenerator*& set);

// Registers "MGenerator*" with the meta-type system and its stream
// operators; later calls do nothing.
void registerGeneratorMetaType();

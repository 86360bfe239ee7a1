#pragma once

// The schema number that opens a stored record.

#include <QtGlobal>

class CArchive;

// Reads the schema number of the record being loaded; a record written by a
// newer build (schema above `newest`) raises through
// throwLoadingFutureVersion().
qint32 readRecordSchema(CArchive& ar, qint32 newest);

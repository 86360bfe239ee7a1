/*
 * Reads a record's schema number and rejects any newer than this reader's newest.
 */
#include "Common/RecordSchema.h"

#include "object/CArchive.h"
#include "object/MException.h"

qint32 readRecordSchema(CArchive& ar, qint32 newest)
{
    qint32 schema = 0;
    ar >> schema;
    if (schema > newest) {
        throwLoadingFutureVersion();
    }
    return schema;
}

#pragma once

// Record helpers for the relation tests: objects stored through their own
// Serialize, and a sweep of damaged copies of a record.

#include "support/object_archive.h"

#include <QByteArray>

#include <functional>

// Feeds every proper prefix of the record, and the record with each byte
// flipped in turn, to `load`, which must return (true or false) without
// crashing; the sanitizers catch leaks and bad reads. Returns how many
// prefixes were accepted (a sound reader accepts none).
inline int sweepDamagedRecords(const QByteArray& record,
                               const std::function<bool(const QByteArray&)>& load)
{
    int acceptedPrefixes = 0;
    for (int n = 0; n < record.size(); ++n) {
        if (load(record.left(n))) {
            ++acceptedPrefixes;
        }
    }
    for (int i = 0; i < record.size(); ++i) {
        QByteArray flipped(record);
        flipped[i] = static_cast<char>(flipped[i] ^ 0xA5);
        load(flipped);
    }
    return acceptedPrefixes;
}

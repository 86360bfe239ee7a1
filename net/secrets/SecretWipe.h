#pragma once

#include <QByteArray>
#include <QString>

// Writing over a secret held in memory. A copy of a QString or QByteArray
// shares its buffer until one of them changes, and changing through data()
// first gives the changer a buffer of its own: the secret would stay,
// untouched, in the buffer that a text field, a request body or any other
// copy still points at. These write over the characters where they lie, in
// the buffer shared with every such copy (which then reads the overwritten
// characters), and then empty the value. A holder that must keep the secret
// after it is wiped elsewhere takes a buffer of its own first
// (ownedCopy). A value without a writable buffer of its own (empty, a
// literal, raw data it does not own) is only emptied.
//
// The three-element cycle is written by position modulo 3.
void overwriteSecret(QString& text, const QChar (&cycle)[3]);
void overwriteSecret(QByteArray& bytes, const char (&cycle)[3]);

// The same with NUL characters, where no particular pattern is wanted.
void wipeSecret(QString& text);
void wipeSecret(QByteArray& bytes);

// A copy in a buffer of its own, so that wiping the original leaves it be.
QString ownedCopy(const QString& text);
QByteArray ownedCopy(const QByteArray& bytes);

#pragma once

#include <QString>
#include <QStringList>

class QIODevice;
class QNetworkReply;

// A fixed English text for a network error code (QNetworkReply's codes).
QString networkErrorText(int code);
// A byte count in 1024-based units with one decimal ("1.5 KB"); below 1024
// (negative counts too) the plain count ("1023 B").
QString byteSizeText(qint64 bytes);
// The reply ended without a network error and with HTTP status 200.
bool isHttpOk(QNetworkReply* reply);

// The lines of a finished text reply, Latin-1, without their line ends; a
// line longer than 2047 bytes comes as several entries. Reading stops at
// the first failed read and once maxBytes have been read, so a server can
// neither loop the reader nor fill the memory. Empty for an unfinished
// reply.
constexpr qint64 kDefaultReplyLinesLimit = 64 * 1024;
QStringList readReplyLines(QNetworkReply* reply, qint64 maxBytes = kDefaultReplyLinesLimit);
// The same reading from any device from where it stands (a buffer of bytes
// already received).
QStringList readDeviceLines(QIODevice* device, qint64 maxBytes = kDefaultReplyLinesLimit);

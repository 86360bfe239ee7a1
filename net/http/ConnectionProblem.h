#pragma once

#include <QString>

// Why a request got no answer, in plain words for the teacher: who (a name
// that can open a sentence, such as "The update server") could not be
// found, could not be reached, refused, did not answer in time or not over
// a secure connection, or the proxy failed. The network layer's own error
// names are for the log. Empty for no error (0).
// When the request went through a proxy, proxyHost names it: a failure of
// the proxy then says which proxy it was and what it did (refused, dropped
// the connection, asked for a password, answered with an error...).
QString connectionProblemText(int networkError, const QString& who,
                              const QString& proxyHost = QString());

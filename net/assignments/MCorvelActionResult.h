#pragma once

#include <QMetaType>
#include <QString>

// The outcome of one request to the online assignment service.
class MCorvelActionResult
{
public:
    int httpStatus = 0; // 0 until the status is read
    bool error = false;
    QString message;     // empty on success
    QString contentType; // lower case, without parameters
};

Q_DECLARE_METATYPE(MCorvelActionResult)

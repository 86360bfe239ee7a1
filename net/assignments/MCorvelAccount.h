#pragma once

#include <QString>

// The teacher's details that come with a sign-in; held while signed in.
class MCorvelAccount
{
public:
    void wipe();

    QString firstName;
    QString lastName;
    QString location;
    QString phone;
};

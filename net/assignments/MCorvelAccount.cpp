/*
 * Wipes the account's four text fields in turn with corvel::wipeString.
 */
#include "net/assignments/MCorvelAccount.h"

#include "net/assignments/CorvelBytes.h"

void MCorvelAccount::wipe()
{
    corvel::wipeString(firstName);
    corvel::wipeString(lastName);
    corvel::wipeString(location);
    corvel::wipeString(phone);
}

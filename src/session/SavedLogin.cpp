/*
 * Reads, writes and deletes the phone number and password in a CPrefs store, under two keys that
 * the three functions share so that they address the same entries.
 */
#include "session/SavedLogin.h"

#include "core/Literals.h"
#include "wire/CPrefs.h"

namespace {
const QString kPhone = u"Phone"_s;
const QString kPassword = u"Password"_s;
} // namespace

Classes::LoginDataClass SavedLogin::Read(const CPrefs& store)
{
    Classes::LoginDataClass login;
    login.Phone = store.Get(kPhone);
    login.Password = store.Get(kPassword);
    return login;
}

void SavedLogin::Write(CPrefs& store, const QString& phone, const QString& password)
{
    store.Set(kPhone, phone);
    store.Set(kPassword, password);
}

void SavedLogin::Forget(CPrefs& store)
{
    store.Delete(kPhone);
    store.Delete(kPassword);
}

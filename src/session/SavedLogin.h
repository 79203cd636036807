#pragma once

#include "wire/records/Connection.h"

class CPrefs;

/// The phone number and password with which this device signs in by itself.
namespace SavedLogin {

/// Both texts are null on a device that has none.
Classes::LoginDataClass Read(const CPrefs& store);
void Write(CPrefs& store, const QString& phone, const QString& password);
void Forget(CPrefs& store);

} // namespace SavedLogin

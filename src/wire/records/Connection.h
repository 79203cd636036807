#pragma once

#include "wire/Record.h"

namespace Classes {

/// Whether the server is under maintenance.
struct ServerStatus
{
    WIRE_RECORD(ServerStatus)
    WIRE_FIELD(bool, Maintenance)
    WIRE_FIELD(QString, Details) ///< When maintenance is expected to end.
};

/// One hub that the client may connect to.
struct ApiData
{
    WIRE_RECORD(ApiData)
    WIRE_FIELD(bool, State)
    WIRE_FIELD(QString, Uri) ///< Encoded: see DeStream.
};

/// The hubs on offer and which to use.
struct ApiMode
{
    WIRE_RECORD(ApiMode)
    WIRE_FIELD(int, PreferApi) ///< Index into ApiData, or -1 to keep the current hub.
    WIRE_FIELD(QList<Classes::ApiData>, ApiData)
};

/// The configuration document, fetched before connecting.
struct ApiState
{
    WIRE_RECORD(ApiState)
    WIRE_FIELD(Classes::ServerStatus, ServerStatus)
    WIRE_FIELD(Classes::ApiMode, ApiMode)
    WIRE_FIELD(bool, TrialMode) ///< Opens the chat room to every level.
};

/// The answers of the registration form.
struct RegisterDataClass
{
    WIRE_RECORD(RegisterDataClass)
    WIRE_FIELD(QString, Gender)
    WIRE_FIELD(QString, AgeYear)
};

/// The credentials of a login request.
struct LoginDataClass
{
    WIRE_RECORD(LoginDataClass)
    WIRE_FIELD(QString, Phone)
    WIRE_FIELD(QString, Password)
    WIRE_FIELD(QString, OtpCode)
};

/// A handshake, login or registration request.
struct LogRegData
{
    WIRE_RECORD(LogRegData)
    WIRE_FIELD(QString, RequestType)
    WIRE_FIELD(QString, Did)
    WIRE_FIELD(QString, DeviceModel)
    WIRE_FIELD(QString, OperatingSystem)
    WIRE_FIELD(Classes::RegisterDataClass, RegisterData)
    WIRE_FIELD(Classes::LoginDataClass, LoginData)
};

/// The downloadable assets of one champion, or of the music playlist.
struct BundlesData
{
    WIRE_RECORD(BundlesData)
    WIRE_FIELD(QString, Id)
    WIRE_FIELD(QString, GroupName)
    WIRE_FIELD(QStringList, Bundles)
};

} // namespace Classes

#pragma once

#include "core/Clock.h"
#include "standin/Features.h"
#include "support/HubRecorder.h"
#include "support/MemoryTransport.h"
#include "support/Testing.h"
#include "wire/records/Account.h"
#include "wire/records/Connection.h"
#include "wire/records/Reply.h"

/// A bare client of the stand-in: it holds the keys that it is given and nothing else.
class Visitor
{
public:
    Visitor(Standin::Server& server, QString deviceId)
        : hub(server)
        , m_deviceId(std::move(deviceId))
    {
        hub.Open({});
    }

    /// Sends a request and gives the server's `answer` to it. Reading one that never came throws.
    Message Ask(const QString& method, const QJsonArray& arguments, const QString& answer)
    {
        // An answer left over from an earlier request would otherwise pass for the answer to this
        // one.
        seen.arguments.remove(answer);
        hub.Send(method, arguments);
        return Received(answer);
    }

    Message Received(const QString& target)
    {
        MemoryHub::Settle();
        return {target, seen.arguments.value(target), keys};
    }

    Message CheckServer(const Classes::LoginDataClass& saved = {})
    {
        const Classes::LogRegData request{.RequestType = u"CheckServer"_s, .Did = m_deviceId, .LoginData = saved};
        const Message answer =
            Ask(u"CheckServer"_s, {Utility::SerializeObject(request, true), 42, u"4.2"_s}, u"ResultCheckServer"_s);
        keys.SetPersonal(KeySets::FromHandshake(answer.Raw(2)), KeySets::FromHandshake(answer.Raw(3)));
        // A verdict of five arguments, like the one ClientFixture builds for a ban, brings no
        // System pair. Where there is one, SetSystem takes it still enciphered under Personal, so
        // the Personal set goes in first.
        if (answer.Count() > 5)
            keys.SetSystem(answer.Raw(4), answer.Raw(5));
        return answer;
    }

    Message CheckPlayers(const QString& type, const Classes::LoginDataClass& login = {},
                         const Classes::RegisterDataClass& answers = {})
    {
        return Ask(u"CheckPlayers"_s,
                   {Sealed({.RequestType = type, .Did = m_deviceId, .RegisterData = answers, .LoginData = login})},
                   u"ResultGetUser"_s);
    }

    Message SendOtpLogin(const QString& phone)
    {
        return Ask(u"SendOtpLogin"_s, {Sealed({.Did = m_deviceId, .LoginData = {phone}})}, u"ResultSendOtpLogin"_s);
    }

    /// Goes through the handshake and registers; gives the account as the server holds it.
    Classes::User& Register(const QString& gender = u"Female"_s)
    {
        CheckServer();
        CheckPlayers(u"Register"_s, {}, {gender, u"1375"_s});
        return hub.ServerSide()->User();
    }

    MemoryHub hub;
    HubRecorder seen{hub};
    KeySets keys;

private:
    QString Sealed(const Classes::LogRegData& request) const
    {
        return keys.Encrypt(Json::Write(request), Utility::Sm::Personal);
    }

    QString m_deviceId;
};

inline QString ResultOf(const Message& answer)
{
    return answer.Personal<Classes::CallBackResult>(0).Result;
}

class StandinFixture : public testing::Test
{
protected:
    StandinFixture() { Standin::InstallFeatures(server); }

    // The order of these members matters: the server needs the clock, the visitor needs the
    // server, and they are destroyed in reverse.
    ManualClock clock;
    Standin::Server server{clock, 1};
    Visitor visitor{server, u"device-1"_s};
};

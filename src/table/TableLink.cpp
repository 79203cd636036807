/*
 * Sends the table's actions through the connection, estimates the server's clock and switches the
 * players' voices. Actions go through SendOn, which enciphers the name and the parameters with
 * different key sets. The voice methods pass `true` to mute and `false` to open.
 */
#include "table/TableLink.h"

#include "core/Clock.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "table/TableProfile.h"
#include "ui/Services.h"
#include "voice/VoiceManager.h"
#include "wire/Json.h"

TableLink::TableLink(Services& services, const TableProfile& profile)
    : m_services(services)
    , m_profile(profile)
    , m_clock(services.clock)
    , m_voice(services.voice)
{
}

void TableLink::Send(const QString& action, const QStringList& parameters) const
{
    SendOn(m_profile.hubMethod, action, parameters);
}

void TableLink::SendAction(const QString& action, const QStringList& parameters) const
{
    SendOn(m_profile.ActionMethod(), action, parameters);
}

void TableLink::SendOn(const QString& method, const QString& action, const QStringList& parameters) const
{
    Authorization& connection = m_services.connection;
    // An empty list goes out as JSON null, not as an enciphered empty array.
    const QJsonValue list = parameters.isEmpty() ? QJsonValue() : connection.GameRoom(Json::Write(parameters));
    connection.Send(method, {connection.Personal(action), list});
}

QString TableLink::SelfTag() const
{
    return m_services.player.u().Tag;
}

QDateTime TableLink::CurrentTime() const
{
    return m_clock.Now().addMSecs(m_serverTimeOffset.count());
}

void TableLink::SyncServerTime(const QDateTime& serverTime)
{
    // Takes the written date and time as local, dropping any zone. If the server writes 12:00:05
    // while the local clock shows 12:00:00, the offset is 5000 ms, which CurrentTime adds.
    const QDateTime asWritten(serverTime.date(), serverTime.time());
    // An invalid time keeps the previous offset.
    if (asWritten.isValid())
        m_serverTimeOffset = std::chrono::milliseconds(m_clock.Now().msecsTo(asWritten));
}

bool TableLink::SwitchesVoice() const
{
    return m_profile.voice == VoicePolicy::ByTurns;
}

void TableLink::OpenVoiceOf(const QString& tag)
{
    if (!SwitchesVoice())
        return;
    if (IsSelf(tag)) {
        m_voice.ChangeSelfMicState(false);
        return;
    }
    // A listener needs both: his own speaker open and the talker no longer muted locally.
    OpenSpeaker();
    m_voice.ChangeLocalMuteState(tag, false);
}

void TableLink::CloseVoiceOf(const QString& tag)
{
    if (SwitchesVoice() && !IsSelf(tag))
        m_voice.ChangeLocalMuteState(tag, true);
}

void TableLink::OpenSpeaker()
{
    if (SwitchesVoice())
        m_voice.ChangeSelfSpeakerState(false);
}

void TableLink::MuteSelf()
{
    if (!SwitchesVoice())
        return;
    m_voice.ChangeSelfMicState(true);
    m_voice.ChangeSelfSpeakerState(true);
}

void TableLink::MuteEveryone()
{
    if (!SwitchesVoice())
        return;
    MuteSelf();
    m_voice.ChangeAllLocalMuteState(true);
}

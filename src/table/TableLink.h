#pragma once

#include <QDateTime>
#include <QStringList>

#include <chrono>

class Clock;
class VoiceManager;
struct Services;
struct TableProfile;

/// The table's way out: its actions to the server, the server's clock, and the voices of the players.
class TableLink
{
public:
    TableLink(Services& services, const TableProfile& profile);

    /// Sends a table action on the scenario's method, as the panels do; without parameters its second slot is null.
    void Send(const QString& action, const QStringList& parameters = {}) const;
    /// The same on the method of the table's own actions.
    void SendAction(const QString& action, const QStringList& parameters = {}) const;
    void SendOn(const QString& method, const QString& action, const QStringList& parameters = {}) const;

    QString SelfTag() const;
    bool IsSelf(const QString& tag) const { return tag == SelfTag(); }

    /// The server's clock, as the client estimates it.
    QDateTime CurrentTime() const;
    void SyncServerTime(const QDateTime& serverTime);

    // These follow the profile's voice policy, and do nothing unless turns switch voice.
    /// Lets everybody hear `tag`: the talker's microphone opens, and a listener hears him.
    void OpenVoiceOf(const QString& tag);
    void CloseVoiceOf(const QString& tag);
    void OpenSpeaker();
    /// Closes the own microphone and speaker.
    void MuteSelf();
    /// As MuteSelf, and mutes every other participant locally.
    void MuteEveryone();

private:
    bool SwitchesVoice() const;

    Services& m_services;
    const TableProfile& m_profile;
    Clock& m_clock;
    VoiceManager& m_voice;
    std::chrono::milliseconds m_serverTimeOffset{};
};

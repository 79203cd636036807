#pragma once

#include "support/ClientFixture.h"
#include "ui/feedback/WaitingController.h"
#include "voice/VoiceManager.h"
#include "voice/link/VoiceLink.h"

/// A voice link whose far end is the test.
class ScriptedLink final : public Voice::VoiceLink
{
public:
    struct Opening
    {
        QString host;
        quint16 port = 0;
        QString token;
        QByteArray secret;
    };

    void Open(const QString& host, quint16 port, const QString& token, const QByteArray& secret) override;
    void Close() override { isOpen = false; }
    void Send(const Voice::Packet& packet) override { requests << std::get<Voice::ChannelRequest>(packet); }
    void LeaveRoom() override { isInRoom = false; }
    void SetMutes(const Voice::Mutes& value) override { mutes = value; }

    void Authenticate(quint8 code = Voice::AuthResponseMessage::kAccepted);
    /// Announces the player and `others` in the channel asked for, and answers the request.
    void Admit(const Voice::ChannelRequest& join, const QStringList& others = {});
    void Announce(const QString& tag, const QString& channel, bool isPresent = true);
    /// "Join game-1", "LeaveAll All" and so on.
    QStringList Requests() const;

    QList<Opening> openings;
    QList<Voice::ChannelRequest> requests;
    Voice::Mutes mutes;
    bool isOpen = false;
    bool isInRoom = false;
};

/// A signed-in client with the real back-ends over a scripted link.
class VoiceFixture : public ClientFixture
{
protected:
    using Outcome = std::shared_ptr<std::optional<bool>>;

    explicit VoiceFixture(std::shared_ptr<ScriptedLink> scripted = std::make_shared<ScriptedLink>());

    /// What GrantToken() gives to seal the link with.
    static inline const QByteArray kSecret = QByteArray(32, 's');

    void SignInWith(Enums::VoiceService backend);
    /// Answers the newest token request.
    void GrantToken();
    /// Plays the servers' part in the login that is under way.
    void AcceptLogin();
    /// Logs in and joins the channel of a running game, "game-1".
    void SitAtTable(const QStringList& others = {u"ANNA"_s, u"BIJAN"_s});
    void OrderRecovery(const char* state = "InGame", const char* gameId = "game-1");
    Outcome Start(Task<bool> task);

    ScriptedLink& link;
    VoiceManager& manager = services.voice;
    WaitingController& waiting = services.waiting;
    Scope scope;
};

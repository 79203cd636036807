/*
 * Answers a client's first questions: where the hub is, whether it may come in, and with which
 * keys and settings it goes on. Ban(), StartMaintenance() and their like store one standing
 * refusal, and Verdict() puts it before any look at the accounts. CheckServer() gives the peer its
 * fresh keys first and then builds the answer with them. Nobody is signed in here; the verdict
 * only names the way that fits the client.
 */
#include "standin/signin/Handshake.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "standin/Server.h"
#include "standin/content/Catalogue.h"
#include "standin/content/Downloads.h"
#include "standin/home/Progress.h"
#include "standin/signin/Accounts.h"

namespace Standin {

namespace {

const QString kStorePath = u"/store"_s;

/// Clients take the piece between the first and the second separator.
QString AmongDecoys(const QString& secret)
{
    // Two throwaway secrets surround the real one, so splitting at "+%" leaves it at index 1.
    return QStringList{NewSecret(6), secret, NewSecret(6)}.join(u"+%");
}

// Maintenance is absent from this list, so those clients still receive the system keys and the
// full set of addresses.
bool WithholdsKeys(const QString& verdict)
{
    return verdict == u"Banned" || verdict == u"PermanentBan" || verdict == u"Update";
}

} // namespace

Handshake::Handshake(Server& server)
    : m_server(server)
{
    // The document is built when the callback runs, so later changes to `configuration` show in
    // it.
    server.site.Publish(u"/Configs/"_s, "application/json", [this] { return ConfigurationDocument(); });
    server.site.Publish(kStorePath, "text/plain", [] { return "The game's store page would be here.\n"_ba; });
    server.On(u"CheckServer"_s, this, &Handshake::CheckServer, Server::Access::Anyone);
}

// A new refusal replaces the former one whole, so no reason or date of an earlier one lingers.
void Handshake::Ban(const QString& reason, const QDateTime& end)
{
    m_refusal = {.Result = u"Banned"_s, .Data = reason, .Data2 = Dates::Format(end)};
}

void Handshake::BanForGood(const QString& reason)
{
    m_refusal = {.Result = u"PermanentBan"_s, .Data = reason};
}

void Handshake::StartMaintenance(const QDateTime& end)
{
    m_refusal = {.Result = u"Maintenance"_s, .Data = Dates::Format(end)};
}

void Handshake::DemandUpdate()
{
    m_refusal = {.Result = u"Update"_s};
}

QByteArray Handshake::ConfigurationDocument() const
{
    // Works on a copy, so the hub filled in below does not end up in `configuration`.
    Classes::ApiState document = configuration;
    if (document.ApiMode.ApiData.isEmpty())
        document.ApiMode.ApiData.append({true, m_server.site.AddressOf(Site::kHubPath.toString())});
    return Json::Write(document).toUtf8();
}

void Handshake::CheckServer(Peer& peer, const Message& request)
{
    Classes::CallBackResult verdict = Verdict(Utility::DeserializeObject<Classes::LogRegData>(request.Raw(0), true));
    verdict.Data3 = Today(m_server.clock.Now());

    const KeyPair personal = KeyPair::Fresh();
    // Must precede the calls of peer.Personal() below, which rely on the peer's keys.
    peer.UseKeys(personal, m_systemKeys);
    const auto address = [&](const QString& path) { return peer.Personal(m_server.site.AddressOf(path)); };

    // The client reads the answer by position. These four entries come in both forms; the short
    // one then has five in all, the full one nine.
    QJsonArray answer{peer.Personal(verdict), peer.Personal(SettingsFor(peer, request.Raw(1).toInt(), request.Raw(2))),
                      AmongDecoys(personal.key), AmongDecoys(personal.iv)};
    if (WithholdsKeys(verdict.Result)) {
        answer << address(Downloads::kStoragePath);
    } else {
        answer << peer.Personal(m_systemKeys.key) << peer.Personal(m_systemKeys.iv) << address(Downloads::kStoragePath)
               << address(Downloads::kTexturePath) << address(Downloads::kProfilePath);
    }
    peer.Send(u"ResultCheckServer"_s, answer);
}

Classes::CallBackResult Handshake::Verdict(const Classes::LogRegData& client) const
{
    if (m_refusal)
        return *m_refusal;
    Accounts& accounts = m_server.Get<Accounts>();
    // The password goes before the device, so a client known by both is told "AutoLoginWithPp".
    if (accounts.ByPassword(client.LoginData.Phone, client.LoginData.Password))
        return {u"AutoLoginWithPp"_s};
    return {accounts.ByDevice(client.Did) ? u"LoginWithDid"_s : u"LogOrReg"_s};
}

Classes::GameSettingsClass Handshake::SettingsFor(const Peer& peer, int versionCode, const QString& versionName) const
{
    // A copy, because the values filled in below suit this one client and must not reach the
    // shared catalogue.
    Classes::GameSettingsClass settings = m_server.Get<Catalogue>().settings;
    settings.Storage = m_server.site.AddressOf(Downloads::kStoragePath);
    if (settings.URLMyket.isEmpty())
        settings.URLMyket = m_server.site.AddressOf(kStorePath);
    // With no versions listed, the client's own counts as the latest: code 42 gives {42}.
    if (settings.GameVersion.LatestVersions.isEmpty())
        settings.GameVersion.LatestVersions = {versionCode};
    for (Classes::VersionChanges& notes : settings.VersionChanges) {
        if (notes.GameVersion.isEmpty())
            notes.GameVersion = versionName;
    }

    Classes::VvVoiceConfig& hosted = settings.VoiceService.VvVoiceConfig;
    Classes::ZunVoiceConfig& own = settings.VoiceService.ZunVoiceConfig;
    // Pointers, so that the loop rewrites the fields of the copy in place.
    for (QString* field : {&hosted.Server, &hosted.Domain, &hosted.Tokeniss, &hosted.Tokenkey, &own.Server, &own.Port})
        *field = peer.Personal(*field);
    return settings;
}

} // namespace Standin

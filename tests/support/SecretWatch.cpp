#include "support/SecretWatch.h"

#include "core/Literals.h"
#include "standin/Server.h"
#include "wire/records/Account.h"
#include "wire/records/Voice.h"

namespace {

// The secret "a/b" gives a/b, a%2Fb, YS9i and 612f62, and also its UTF-16 bytes in the machine's
// own byte order.
QByteArrayList Encodings(const QString& secret)
{
    const QByteArray text = secret.toUtf8();
    QByteArrayList forms{text, text.toPercentEncoding(), text.toBase64(), text.toHex(),
                         QByteArray(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2)};
    // Qt's decoder skips invalid characters, so even a plain password decodes to something. The
    // minimum of 8 bytes keeps short scraps from matching by chance: "abcd" would give only 3.
    if (const QByteArray bytes = QByteArray::fromBase64(text); bytes.size() >= 8)
        forms << bytes << bytes.toHex();
    return forms;
}

} // namespace

SecretWatch::SecretWatch(Standin::Server& server)
{
    connect(&server, &Standin::Server::requested, this, [this](Standin::Peer& peer, const Message& request) {
        if (request.Target() != u"CheckServer")
            return;
        // It carries the saved login as mere Base64.
        Note(u"handshake"_s, request.Raw(0));
        connect(&peer, &Standin::Peer::sent, this, std::bind_front(&SecretWatch::Overhear, this, std::ref(peer)));
    });
}

QStringList SecretWatch::Kinds() const
{
    QStringList kinds = m_secrets.values();
    kinds.removeDuplicates();
    return kinds;
}

QStringList SecretWatch::FoundIn(const QByteArray& content) const
{
    QStringList found;
    for (const auto& [secret, kind] : m_secrets.asKeyValueRange()) {
        // A secret counts once however many forms match, but two secrets of one kind list that
        // kind twice.
        if (std::ranges::any_of(Encodings(secret), [&](const QByteArray& form) { return content.contains(form); }))
            found.append(kind);
    }
    return found;
}

QStringList SecretWatch::FoundUnder(const QString& folder) const
{
    QStringList found;
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        // An unreadable file is reported as holding "anything", so that it cannot pass for one
        // without secrets.
        const QStringList kinds = file.open(QIODevice::ReadOnly) ? FoundIn(file.readAll()) : QStringList(u"anything"_s);
        for (const QString& kind : kinds)
            found.append(kind + u" in "_s + files.fileName());
    }
    return found;
}

void SecretWatch::Overhear(Standin::Peer& peer, const QString& target, const QJsonArray& arguments)
{
    const Message message(target, arguments, peer.Keys());
    if (peer.IsSignedIn())
        Note(u"password"_s, peer.User().Password);
    if (target == u"ResultAuthVoiceService") {
        const auto grant = message.Personal<Classes::TokenRequest>(0);
        Note(u"voice token"_s, grant.Token);
        Note(u"voice key"_s, grant.Key);
    }

    // Each key is followed by its IV.
    for (const int half : {0, 1}) {
        // Half 0 reads arguments 2 and 4, half 1 reads 3 and 5.
        if (target == u"ResultCheckServer") {
            Note(u"personal keys"_s, KeySets::FromHandshake(message.Raw(2 + half)));
            Note(u"system keys"_s, message.Personal(4 + half));
        } else if (target.startsWith(u"StartLoading")) {
            Note(u"game keys"_s, message.System(half));
        }
    }
}

void SecretWatch::Note(const QString& kind, const QString& secret)
{
    // An empty text would be found in any content.
    if (!secret.isEmpty())
        m_secrets.insert(secret, kind);
}

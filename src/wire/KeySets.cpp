/*
 * Holds three key sets and runs AES over payloads with them; both directions get their bytes from
 * CipherBytes. The System pair stays enciphered and is opened with the Personal pair at each use.
 * SetPersonal therefore comes before SetSystem, and it also empties the System pair.
 */
#include "wire/KeySets.h"

#include "core/Literals.h"
#include "wire/Aes.h"
#include "wire/DeStream.h"

#include <QStringList>

using Utility::Sm;

namespace {

QByteArray Decoded(const QString& base64)
{
    auto bytes = Utility::FromBase64(base64);
    if (!bytes)
        throw WireError("not Base64");
    return *std::move(bytes);
}

} // namespace

// The bytes are decoded from the members, as the parameters have been moved from by then; the
// texts must stay declared ahead of the bytes. Bad Base64 leaves an empty optional, on which
// CipherBytes throws.
KeySets::HeldPair::HeldPair(QString key, QString iv)
    : key(std::move(key))
    , iv(std::move(iv))
    , keyBytes(Utility::FromBase64(this->key))
    , ivBytes(Utility::FromBase64(this->iv))
{
}

QString KeySets::FromHandshake(const QString& argument)
{
    // "a+%b+%c" yields "b"; later pieces are ignored.
    const QStringList pieces = DeStream(argument).split(u"+%"_s);
    if (pieces.size() < 2)
        throw WireError("the handshake carries no key");
    return pieces[1];
}

void KeySets::SetPersonal(const QString& key, const QString& iv)
{
    m_personal = HeldPair(key, iv);
    m_system = {};
}

void KeySets::SetSystem(const QString& encipheredKey, const QString& encipheredIv)
{
    m_system = {encipheredKey, encipheredIv};
}

void KeySets::SetGameRoom(const QString& key, const QString& iv)
{
    m_gameRoom = HeldPair(key, iv);
}

QString KeySets::Encrypt(const QString& data, Sm mode) const
{
    const auto [key, iv] = CipherBytes(mode);
    return QString::fromLatin1(Aes::Encrypt(data.toUtf8(), key, iv).toBase64());
}

QByteArray KeySets::DecryptUtf8(const QString& data, Sm mode) const
{
    constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";
    const auto [key, iv] = CipherBytes(mode);
    QByteArray plain = Aes::Decrypt(Decoded(data), key, iv);
    // Left in, the mark would stand before the opening brace and the JSON would not parse.
    if (plain.startsWith(kByteOrderMark))
        plain.remove(0, kByteOrderMark.size());
    return plain;
}

KeySets::Bytes KeySets::CipherBytes(Sm mode) const
{
    if (mode == Sm::System) {
        if (m_system.key.isEmpty())
            throw WireError("the key set has not been delivered");
        // Decrypt comes back into this method, but with Personal, so the recursion ends there.
        return {Decoded(Decrypt(m_system.key, Sm::Personal)), Decoded(Decrypt(m_system.iv, Sm::Personal))};
    }
    const HeldPair& held = mode == Sm::GameRoom ? m_gameRoom : m_personal;
    if (held.key.isEmpty())
        throw WireError("the key set has not been delivered");
    if (!held.keyBytes || !held.ivBytes)
        throw WireError("not Base64");
    return {*held.keyBytes, *held.ivBytes};
}

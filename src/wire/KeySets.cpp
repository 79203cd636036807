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

QString KeySets::FromHandshake(const QString& argument)
{
    const QStringList pieces = DeStream(argument).split(u"+%"_s);
    if (pieces.size() < 2)
        throw WireError("the handshake carries no key");
    return pieces[1];
}

void KeySets::SetPersonal(const QString& key, const QString& iv)
{
    m_personal = {key, iv};
    m_system = {};
}

void KeySets::SetSystem(const QString& encipheredKey, const QString& encipheredIv)
{
    m_system = {encipheredKey, encipheredIv};
}

void KeySets::SetGameRoom(const QString& key, const QString& iv)
{
    m_gameRoom = {key, iv};
}

QString KeySets::Encrypt(const QString& data, Sm mode) const
{
    const auto [key, iv] = Rtk(mode);
    return QString::fromLatin1(Aes::Encrypt(data.toUtf8(), Decoded(key), Decoded(iv)).toBase64());
}

QByteArray KeySets::DecryptUtf8(const QString& data, Sm mode) const
{
    constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";
    const auto [key, iv] = Rtk(mode);
    QByteArray plain = Aes::Decrypt(Decoded(data), Decoded(key), Decoded(iv));
    if (plain.startsWith(kByteOrderMark))
        plain.remove(0, kByteOrderMark.size());
    return plain;
}

KeySets::Pair KeySets::Rtk(Sm mode) const
{
    const Pair& held = mode == Sm::System ? m_system : mode == Sm::GameRoom ? m_gameRoom : m_personal;
    if (held.key.isEmpty())
        throw WireError("the key set has not been delivered");
    if (mode == Sm::System)
        return {Decrypt(held.key, Sm::Personal), Decrypt(held.iv, Sm::Personal)};
    return held;
}

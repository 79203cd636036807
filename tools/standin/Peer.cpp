/*
 * Turns sending and closing into signals for the transport, both gated by m_open, so nothing is
 * sent after a close.
 */
#include "standin/Peer.h"

#include <utility>

namespace Standin {

Classes::User& Peer::User() const
{
    if (!m_user)
        throw std::logic_error("The peer has not signed in");
    return *m_user;
}

void Peer::Send(const QString& target, const QJsonArray& arguments)
{
    if (m_open)
        emit sent(target, arguments);
}

void Peer::Close(const QString& error)
{
    // The flag falls before the signal, so a Close() made from a slot emits nothing more.
    if (std::exchange(m_open, false))
        emit closing(error);
}

void Peer::UseKeys(const KeyPair& personal, const KeyPair& system)
{
    // The personal pair goes first, because Personal() on the next line enciphers the system pair
    // with it.
    m_keys.SetPersonal(personal.key, personal.iv);
    m_keys.SetSystem(Personal(system.key), Personal(system.iv));
}

} // namespace Standin

/*
 * Answers three hub messages of a player. Linking a phone takes two of them in turn: the first has
 * OneTimeCodes issue a code for the number, the second redeems that code and writes the number to
 * the account. This class remembers nothing between the two.
 */
#include "standin/account/AccountSecurity.h"

#include "core/Literals.h"
#include "standin/Peer.h"
#include "standin/Server.h"
#include "standin/signin/Accounts.h"
#include "standin/signin/OneTimeCodes.h"
#include "wire/records/Reply.h"

namespace Standin {

AccountSecurity::AccountSecurity(Server& server)
    : m_server(server)
{
    server.On(u"SendOtpRegisterPhone"_s, this, &AccountSecurity::SendOtpRegisterPhone);
    server.On(u"VerifyOtpRegisterPhone"_s, this, &AccountSecurity::VerifyOtpRegisterPhone);
    server.On(u"ADWork"_s, [this](Peer& peer, const Message&) { AdminWork(peer); });
}

void AccountSecurity::AdminWork(Peer& peer)
{
    // Players are not staff, and hear nothing.
    const QString tag = peer.User().Tag;
    if (peer.User().Rank == Words::AccountRank::Gamer)
        return;
    // Each call flips the state: the first adds the tag and answers "True", the next removes it
    // and answers "False".
    const bool on = !m_admins.contains(tag);
    if (on)
        m_admins.insert(tag);
    else
        m_admins.remove(tag);
    peer.Send(u"ADWork"_s, {peer.Personal(on ? u"True"_s : u"False"_s)});
}

void AccountSecurity::SendOtpRegisterPhone(Peer& peer, const Message& request)
{
    const QString phone = request.Personal(0);
    QString result;
    if (!peer.User().Phone.isEmpty())
        result = u"PhoneAlreadyRegistered"_s;
    else if (m_server.Get<Accounts>().ByPhone(phone))
        result = u"DuplicatePhone"_s;
    else
        result = m_server.Get<OneTimeCodes>().Issue(phone, OneTimeCodes::For::NewNumber);
    // The code service's word for a malformed number is renamed here to the one this answer uses.
    if (result == u"InvalidPhone")
        result = u"WrongPhone"_s;
    peer.Send(u"ResultSendOtpRegisterPhone"_s, {peer.Personal(Classes::CallBackResult{result, phone})});
}

void AccountSecurity::VerifyOtpRegisterPhone(Peer& peer, const Message& request)
{
    const QString phone = request.Personal(0);
    QString result = m_server.Get<OneTimeCodes>().Redeem(phone, request.Personal(1));
    // An empty result from Redeem means the code was right. The number is looked up again because
    // another account may have taken it since the code was issued.
    if (result.isEmpty() && m_server.Get<Accounts>().ByPhone(phone))
        result = u"InvalidRequest"_s;
    if (result.isEmpty()) {
        peer.User().Phone = phone;
        result = u"RegisterOk"_s;
    }
    peer.Send(u"ResultVerifyOtpRegisterPhone"_s, {peer.Personal(Classes::CallBackResult{result, phone})});
}

} // namespace Standin

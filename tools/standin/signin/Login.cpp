/*
 * Decides who a connecting player is and sends him all he needs to start. CheckPlayers() passes
 * the request to Authenticate(), which picks the way by its request type and gives either an
 * account or a word of refusal. A refusal goes out alone; an account is signed in on the peer and
 * then sent with the catalogue, shop, champions, referrals and alliance data. Accounts and
 * OneTimeCodes do the matching.
 */
#include "standin/signin/Login.h"

#include "core/Literals.h"
#include "standin/Server.h"
#include "standin/account/Referrals.h"
#include "standin/alliances/Alliances.h"
#include "standin/content/Catalogue.h"
#include "standin/shop/Shop.h"
#include "standin/signin/Accounts.h"
#include "standin/signin/Handshake.h"
#include "standin/signin/OneTimeCodes.h"

namespace Standin {

namespace {

/// The face on the sign-up's card of the gender: Kaveh's and Shirin's, in their first clothes, which the built-in
/// pictures of these names show.
QString SignUpPicture(const QString& gender)
{
    return gender == u"Male" ? u"normal_male_3,null"_s : u"normal_female_1,null"_s;
}

} // namespace

Login::Login(Server& server)
    : m_server(server)
    , m_accounts(server.Get<Accounts>())
{
    server.On(u"CheckPlayers"_s, this, &Login::CheckPlayers, Server::Access::Anyone);
}

void Login::CheckPlayers(Peer& peer, const Message& request)
{
    const auto data = request.Personal<Classes::LogRegData>(0);
    const Outcome outcome = Authenticate(data);
    if (const auto* const refusal = std::get_if<QString>(&outcome)) {
        // The same reply name serves success and refusal, but here the verdict is the only entry.
        peer.Send(u"ResultGetUser"_s, {peer.Personal(Classes::CallBackResult{*refusal})});
        return;
    }

    Classes::User& user = *std::get<Classes::User*>(outcome);
    m_server.SignIn(peer, user, data.Did);
    const Catalogue& catalogue = m_server.Get<Catalogue>();
    const Classes::ReferralData& referral = m_server.Get<Referrals>().Of(user);
    // Entries are told apart by position, so their order matters. The verdict also carries the
    // request type back.
    peer.Send(u"ResultGetUser"_s, {peer.Personal(Classes::CallBackResult{u"Logged"_s, data.RequestType}),
                                   peer.Personal(user), peer.Personal(catalogue.additional),
                                   peer.Personal(m_server.Get<Shop>().ShopOf(user)), peer.Personal(catalogue.champions),
                                   peer.Personal(referral), peer.Personal(m_server.Get<Alliances>().Of(user))});
}

Login::Outcome Login::Authenticate(const Classes::LogRegData& request)
{
    // Turns a null account into the given word. A null pointer put into the Outcome as it is would
    // count as success, and CheckPlayers() would dereference it.
    const auto found = [](Classes::User* user, const QString& otherwise) {
        return user ? Outcome(user) : Outcome(otherwise);
    };
    const Classes::LoginDataClass& login = request.LoginData;

    // Checked here as well as in the handshake, so a client that carries on despite its verdict is
    // still turned away.
    if (m_server.Get<Handshake>().IsRefusing())
        return u"InvalidRequest"_s;
    // Required for every way of signing in, even by password or code, since SignIn() is given the
    // device id too.
    if (request.Did.isEmpty())
        return u"DidIsNull"_s;
    if (request.RequestType == u"Register")
        return Register(request);
    if (request.RequestType == u"LoginWithDid")
        return found(m_accounts.ByDevice(request.Did), u"DidIsWrong"_s);
    if (request.RequestType == u"LoginWithOtp")
        return WithCode(login.Phone, login.OtpCode);
    // The last type left; whatever else arrives is refused before the password is looked at.
    if (request.RequestType != u"AutoLoginWithPp")
        return u"UnknownRequest"_s;
    if (login.Phone.isEmpty() || login.Password.isEmpty())
        return u"EmptyPhoneOrPassword"_s;
    return found(m_accounts.ByPassword(login.Phone, login.Password), u"WrongPp"_s);
}

Login::Outcome Login::Register(const Classes::LogRegData& request)
{
    const QString& gender = request.RegisterData.Gender;
    // toInt() gives 0 for text that is no number, so "abc" ends in "RegisterError" below.
    const int birthYear = request.RegisterData.AgeYear.toInt();
    if (gender != u"Male" && gender != u"Female")
        return u"GenderNull"_s;
    if (birthYear <= 0)
        return u"RegisterError"_s;
    // One account for each device: registering again with the same id is refused.
    if (m_accounts.ByDevice(request.Did))
        return u"ExistAccount"_s;

    Classes::User& user = m_accounts.Create(gender, birthYear);
    // Create() binds no device, so this line is what lets ByDevice() find the account later.
    user.Did = request.Did;
    // Replaces the random avatar that Create() chose.
    user.ProfilePicture = SignUpPicture(gender);
    return &user;
}

Login::Outcome Login::WithCode(const QString& phone, const QString& code)
{
    Classes::User* const user = m_accounts.ByPhone(phone);
    // Looked up before the code is redeemed, so a number without an account uses no code up.
    if (!user)
        return u"InvalidPhoneNumber"_s;
    const QString refusal = m_server.Get<OneTimeCodes>().Redeem(phone, code);
    // An empty text from Redeem() means that the code was good.
    return refusal.isEmpty() ? Outcome(user) : Outcome(refusal);
}

} // namespace Standin

/*
 * Issues sign-in codes, keeps them by phone number and redeems them. Issue() appends to the
 * number's list and Redeem() accepts only the last entry, so each new code replaces those before
 * it.
 */
#include "standin/signin/OneTimeCodes.h"

#include "core/Clock.h"
#include "standin/Server.h"
#include "standin/signin/Accounts.h"
#include "wire/records/Connection.h"
#include "wire/records/Reply.h"

#include <QRegularExpression>

namespace Standin {

OneTimeCodes::OneTimeCodes(Server& server)
    : m_server(server)
{
    server.On(u"SendOtpLogin"_s, this, &OneTimeCodes::SendOtpLogin, Server::Access::Anyone);
}

QString OneTimeCodes::Latest(const QString& phone) const
{
    const QList<Code> codes = m_sent.value(phone);
    return codes.isEmpty() ? QString() : codes.last().digits;
}

QString OneTimeCodes::Redeem(const QString& phone, const QString& code)
{
    QList<Code>& codes = m_sent[phone];
    if (codes.isEmpty())
        return u"InvalidRequest"_s;

    Code& latest = codes.last();
    if (latest.digits != code) {
        // The latest is already known to differ, so a match here is an earlier code.
        const bool isOlder = std::ranges::count(codes, code, &Code::digits) > 0;
        return isOlder ? u"NeedToUseLatestCode"_s : u"InvalidOtpCode"_s;
    }
    // The exchange comes first, so even a late try marks the code as used. Exactly five minutes
    // after sending it is still good.
    if (std::exchange(latest.used, true) || m_server.clock.Now() - latest.sentAt > kLifetime)
        return u"ExpiredCode"_s;
    return {};
}

void OneTimeCodes::SendOtpLogin(Peer& peer, const Message& request)
{
    const QString phone = request.Personal<Classes::LogRegData>(0).LoginData.Phone;
    peer.Send(u"ResultSendOtpLogin"_s, {peer.Personal(Classes::CallBackResult{Issue(phone, For::SignIn), phone})});
}

QString OneTimeCodes::Issue(const QString& phone, For purpose)
{
    // The whole text must be "09" and nine more digits, eleven in all.
    static const QRegularExpression mobileNumber(uR"(\A09[0-9]{9}\z)"_s);
    if (!mobileNumber.match(phone).hasMatch())
        return u"InvalidPhone"_s;
    if (purpose == For::SignIn && !m_server.Get<Accounts>().ByPhone(phone))
        return u"NeedRegister"_s;

    const QDateTime now = m_server.clock.Now();
    QList<Code>& codes = m_sent[phone];
    // Leaves today's codes only, so the count below starts afresh each day.
    codes.removeIf([&](const Code& code) { return code.sentAt.date() != now.date(); });
    // Ten codes may stand; an eleventh request is refused and the tenth remains the latest.
    if (codes.size() >= kDailyLimit)
        return u"OtpLimitToday"_s;

    codes.append({QString::number(m_server.random.Between(100000, 999999)), now});
    emit m_server.announced(u"One-time code for %1: %2"_s.arg(phone, codes.last().digits));
    return u"OtpSend"_s;
}

} // namespace Standin

/*
 * Sends a typed gift code and handles the answer in a coroutine. A successful answer hands its
 * rewards to the claim popup and closes this one afterwards; a refusal shows a toast and leaves it
 * open for another code. The pending request blocks a second send until the answer comes or the
 * popup closes.
 */
#include "menu/settings/RedeemCode.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/Router.h"
#include "ui/feedback/ResultTable.h"
#include "ui/rewards/ClaimableRewards.h"
#include "wire/Answers.h"
#include "wire/Json.h"
#include "wire/Message.h"
#include "wire/records/Reply.h"
#include "wire/records/Rewards.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcGiftCode, "vuskhold.giftcode")

using Toast = ToastController::Type;

RedeemCode::RedeemCode(UIController& hub, ClaimableRewards& claimable, QObject* parent)
    : PopupManager(hub.services.layers, ViewAt(u"menu/settings/RedeemCodeView.qml"), parent)
    , m_claimable(claimable)
    , m_services(hub.services)
    , m_request(hub.services, {u"ResultGiftCode"_s})
{
    connect(&m_request, &PendingRequest::pendingChanged, this, &RedeemCode::changed);
    // A code sent just before the close is still answered, but holds the button no longer.
    connect(this, &Layer::closed, this, [this] {
        SetCode({});
        m_request.End();
    });
    // The account it carries is applied first, by the session.
    m_services.router.On("ResultGiftCode", *this, [this](const Message& message) {
        WhileShown().Start(ResultGiftCode(message.Personal<Classes::CallBackResult>(1)));
    });
}

void RedeemCode::OpenPanel()
{
    SetCode({});
    Open();
}

void RedeemCode::SetCode(const QString& code)
{
    // Trimmed here, so the length check and the request both see the code without outer blanks: "
    // AB12 " counts as four characters and is refused as too short.
    m_code = code.trimmed();
    emit changed();
}

void RedeemCode::ConfirmAction()
{
    if (m_request.IsPending())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    if (m_code.size() < kShortest) {
        m_services.toasts.AddToast(Toast::Warning, u"کد هدیه را به صور کامل وارد کنید"_s, 2);
        return;
    }
    m_services.connection.Send("GiftCode", {m_services.connection.Personal(m_code)});
    // Has to follow the send, which reads m_code. Emptying the field also means that a refused
    // code must be typed again.
    SetCode({});
    m_request.BeginQuietly();
}

// Takes the reply by value, because the coroutine can outlast the message it was read from.
Task<> RedeemCode::ResultGiftCode(Classes::CallBackResult reply)
{
    if (Words::Of<Answers::GiftCode>(reply.Result) == Answers::GiftCode::Successful) {
        QList<Classes::OverallRewards> rewards;
        try {
            rewards = Json::Read<QList<Classes::OverallRewards>>(reply.Data);
        } catch (const WireError& error) {
            // The code has been accepted by now, so unreadable rewards are only logged: the list
            // stays empty, the claim is skipped and the popup closes as after a success.
            qCWarning(lcGiftCode) << "The gift's rewards cannot be read:" << error.what();
        }
        if (!rewards.isEmpty()) {
            const QString title = u"جوایز قابل دریافت"_s;
            const bool collected = co_await m_claimable.Claim(rewards, title);
            // The popup closes whether or not the rewards were collected.
            Q_UNUSED(collected)
        }
        Close(true);
        co_return;
    }
    static const ResultTable<> table{+[](Answers::GiftCode word) -> ResultRow<> {
        switch (word) {
        case Answers::GiftCode::AlreadyUsed:
            return {Toast::Warning, u"جوایز مرتبط با این کد را قبلا دریافت کرده اید"_s, 2};
        case Answers::GiftCode::Expired:
            return {Toast::Warning, u"اعتبار این کد به پایان رسیده"_s, 2};
        case Answers::GiftCode::InvalidGiftCode:
            return {Toast::LowLevelError, u"ک هدیه نامعتبر"_s, 2};
        case Answers::GiftCode::Successful: // Answered above.
        case Answers::GiftCode::Unknown:
            break;
        }
        return {};
    }};
    table.Show(m_services.toasts, reply.Result);
}

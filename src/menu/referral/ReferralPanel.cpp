/*
 * Takes an inviter's code from the view to the server and turns the answer into a toast.
 * ConfirmAction makes the local checks, sends the code and starts m_request, whose pending state
 * bars a second send. The reply comes back through the router to ResultReferralCode, which closes
 * the popup when its table says another try is pointless.
 */
#include "menu/referral/ReferralPanel.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "core/Preferences.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ResultTable.h"
#include "wire/Answers.h"
#include "wire/Message.h"
#include "wire/records/Reply.h"

using Toast = ToastController::Type;

ReferralPanel::ReferralPanel(UIController& hub, QObject* parent)
    : PopupManager(hub.services.layers, ViewAt(u"menu/referral/ReferralPanelView.qml"), parent)
    , m_services(hub.services)
    , m_request(hub.services, {u"ResultReferralCode"_s})
{
    hub.Register(
        MenuScreen::Referral, [this] { OpenPanel(); }, this);
    connect(&m_request, &PendingRequest::pendingChanged, this, &ReferralPanel::changed);
    // Runs on every close, whichever path led to it, so the preference is written even when no
    // code was sent. Clearing the code makes the next opening start with an empty field.
    connect(this, &Layer::closed, this, [this] {
        m_services.preferences.SetInt(u"Referral"_s, 1);
        SetCode({});
    });
    // The referral record it carries is stored first, by the session.
    m_services.router.On("ResultReferralCode", *this, [this](const Message& message) {
        ResultReferralCode(message.Personal<Classes::CallBackResult>(1));
    });
}

void ReferralPanel::OpenPanel(Action closeAction)
{
    // Overwritten at each opening: a caller that passes nothing gets the empty default, so the
    // action of an earlier opening can't run again.
    CloseAction = std::move(closeAction);
    // Details reads the session's referral record, and no change of that record is connected here,
    // so the view is told to read it again at each opening.
    emit changed();
    Open();
}

void ReferralPanel::SetCode(const QString& code)
{
    // Blanks around a pasted code don't count towards kShortest: " AB12C " has 7 characters but is
    // kept as 5 and is refused by ConfirmAction.
    m_code = code.trimmed();
    emit changed();
}

Markup ReferralPanel::Details() const
{
    return Markup::FromTags(
               u"برای دریافت جایزه <color=#FFE326>معرف</color> ، بعد از اینکه کد دعوتت رو وارد کردی، از <color=#FFE326>منوی تنظیمات بازی</color> به قسمت <color=#FFE326>حساب کاربری</color> برو و با ثبت شماره، ثبت نامت رو کامل کن. حالا هر وقت به سطح "_s) +
           Markup::Plain(QString::number(m_services.player.ServerReferralData().PrizeLevel)) +
           Markup::FromTags(u" برسی، جایزه خفنی می گیری."_s);
}

void ReferralPanel::ConfirmAction()
{
    if (m_request.IsPending())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    if (m_code.size() < kShortest) {
        m_services.toasts.AddToast(Toast::Warning, u"کد دعوت را کامل وارد کنید"_s, 2);
        return;
    }
    // Typing again can't help here, unlike with a short code, so the popup closes as well.
    if (m_services.player.u().Level.Level > m_services.player.ServerReferralData().MaxRegisterLevel) {
        m_services.toasts.AddToast(Toast::Warning, u"مهلت ثبت کد دعوت به اتمام رسیده"_s, 2);
        Close(true);
        return;
    }
    // The code must go into the message before SetCode empties it. After a refusal the player
    // therefore types it anew.
    m_services.connection.Send("ReferralCode", {m_services.connection.Personal(m_code)});
    SetCode({});
    m_request.BeginQuietly();
}

void ReferralPanel::ResultReferralCode(const Classes::CallBackResult& reply)
{
    // The last value of a row decides whether the popup closes. It is true where no code can be
    // accepted any more, as well as on success, and false where another code or a later try may
    // work. The lambda captures nothing, so one static table serves every call.
    static const ResultTable<bool> table{+[](Answers::Referral word) -> ResultRow<bool> {
        using enum Answers::Referral;
        switch (word) {
        case Successful:
            return {Toast::Successful, u"کد دعوت ثبت شد"_s, 2, true};
        case LaterUsed:
            return {Toast::Warning, u"قبلا کد دعوت ثبت کردی...!"_s, 2, true};
        case MaxRegisterLevel:
            return {Toast::Warning, u"سطحت بالا رفته و دیگه نمی تونی کد دعوت ثبت کنی"_s, 2, true};
        case SelfReferralCode:
            return {Toast::Warning, u"کد دعوت خودت رو نمیتونی ثبت کنی!"_s, 2, false};
        case Cross:
            return {Toast::Warning, u"نمی تونی کد دعوت کسی که خودتو دعوت کرده وارد کنی"_s, 2, false};
        case InvalidReferralCode:
            return {Toast::Warning, u"کد دعوت وارد شده اشتباهه..."_s, 2, false};
        case Error:
            return {Toast::LowLevelError, u"مشکلی به وجود اومده... چند دقیقه بعد دوباره امتحان کن"_s, 2, false};
        case Unknown:
            break;
        }
        return {};
    }};
    if (table.Show(m_services.toasts, reply.Result))
        Close(true);
}

/*
 * Shows the player's invitations and rewards from the session's referral records, and shares or
 * copies his code. The texts and lists are computed at each read and nothing is cached, so
 * emitting changed is what refreshes the view. SetupPanel opens the popup and starts ShowTiles,
 * which reveals the rewards step by step. EnterCode hands over to the ReferralPanel, and
 * m_isEntering withdraws that offer until the panel closes.
 */
#include "menu/referral/ReferralSettings.h"

#include "core/Clock.h"
#include "core/Literals.h"
#include "core/Settings.h"
#include "menu/referral/ReferralPanel.h"
#include "menu/shell/UIController.h"
#include "platform/Platform.h"
#include "session/PlayerInfo.h"
#include "ui/feedback/ToastController.h"
#include "wire/Words.h"

namespace {

Markup Highlighted(const Markup& label, const Markup& value)
{
    return label + Markup::FromTags(u"<br>"_s) + Markup::StringFont(value, Markup::Fonts::Lilita, u"#FFE326"_s);
}

} // namespace

ReferralSettings::ReferralSettings(UIController& hub, ReferralPanel& entry)
    : PopupManager(hub.services.layers, ViewAt(u"menu/referral/ReferralSettingsView.qml"), &hub)
    , m_services(hub.services)
    , m_entry(entry)
{
    hub.Register(
        MenuScreen::ReferralSettings, [this] { SetupPanel(); }, this);
    connect(&m_services.player, &PlayerInfo::referralChanged, this, &ReferralSettings::changed);
    // However the entry panel was closed, the offer is judged afresh: it returns if InvitedBy
    // still says that no inviter is set and the level allows it.
    connect(&entry, &Layer::closed, this, [this] {
        m_isEntering = false;
        emit changed();
    });
}

void ReferralSettings::SetupPanel()
{
    // Emitted before the check, so that a call while the popup is already open still refreshes the
    // texts, but doesn't start the tiles again.
    emit changed();
    if (IsShown())
        return;
    Open();
    WhileShown().Start(ShowTiles());
}

// Counts one shared number up to the length of the longer list. With 3 inviter and 5 invited
// rewards it takes 5 waits of 250 ms, 1250 ms in all, and ends at 5, past the end of the shorter
// list. Two empty lists leave it at 0. The length is read once, so a list that grows during the
// reveal isn't followed.
Task<> ReferralSettings::ShowTiles()
{
    m_tilesShown = 0;
    emit tilesShownChanged();
    const qsizetype tiles = std::max(InviterRewards().size(), InvitedRewards().size());
    while (m_tilesShown < tiles) {
        co_await m_services.clock.Wait(kTileGap);
        ++m_tilesShown;
        emit tilesShownChanged();
    }
}

void ReferralSettings::EnterCode()
{
    if (!CanEnterCode())
        return;
    // Set before the panel opens, so that CanEnterCode is already false and a second tap stops at
    // the check above.
    m_isEntering = true;
    emit changed();
    m_entry.OpenPanel();
}

bool ReferralSettings::CanEnterCode() const
{
    const PlayerInfo& player = m_services.player;
    return !m_isEntering &&
           Words::Of<Words::Inviter>(player.UserReferralData().InvitedBy) == Words::Inviter::NotSelect &&
           player.u().Level.Level < player.ServerReferralData().MaxRegisterLevel;
}

Markup ReferralSettings::TotalReferral() const
{
    const qsizetype count = m_services.player.UserReferralData().InvitedUsers.size();
    return Highlighted(Markup::FromTags(u"بازیکن های دعوت شده"_s), Markup::Plain(QString::number(count)));
}

Markup ReferralSettings::ReceivedCount() const
{
    const auto& invited = m_services.player.UserReferralData().InvitedUsers;
    // Counts the invited players whose Rewarded is true: with 5 invited and 2 of them rewarded,
    // TotalReferral shows 5 and this shows 2.
    const auto count = std::ranges::count(invited, true, &Classes::ReferredData::Rewarded);
    return Highlighted(Markup::FromTags(u"دعوت های موفق"_s), Markup::Plain(QString::number(count)));
}

Markup ReferralSettings::ReferralCode() const
{
    return Highlighted(Markup::FromTags(u"کد معرف شما :"_s),
                       Markup::Plain(m_services.player.UserReferralData().InvitationCode));
}

Markup ReferralSettings::ReferralDetails() const
{
    // The colour tag opened at the end of the first piece is closed at the start of the last one,
    // so that the level between them is inside it. The three pieces have to be changed together.
    return Markup::FromTags(
               u"دوستانت رو به بازی ووسکهولد دعوت کن و از اونها بخواه بعد از ورود به بازی <color=#FFE326>کد معرفت</color> رو وارد کنن. در مرحله اول، بازیکنی که دعوت کردی باید با <color=#FFE326>ثبت کردن شماره موبایل</color> ، ثبت نام خودش رو تکمیل کنه ، بعدش چند بار بازی کنه و به ، <color=#FFE326>سطح "_s) +
           Markup::StringFont(m_services.player.ServerReferralData().PrizeLevel, Markup::Fonts::PlayGold) +
           Markup::FromTags(u"</color> برسه ، تا هر دو طبق لیست زیر جایزه بگیرید."_s);
}

QList<Classes::OverallRewards> ReferralSettings::InviterRewards() const
{
    return m_services.player.ServerReferralData().InviterRewards;
}

QList<Classes::OverallRewards> ReferralSettings::InvitedRewards() const
{
    return m_services.player.ServerReferralData().InvitedRewards;
}

QString ReferralSettings::ShareText() const
{
    QStringList lines{
        u"ببین چی پیدا کردم..."_s,
        u"مافیا اینجوری دیده بودی...؟"_s,
        u"هم مکالماتش صوتیه، هم 3 بعدیه و هم کلی هیرو با قابلیت شخصی سازی داره"_s,
        u"خلاصه که خیلی باحاله. بدو نصبش کن، من تو بازی منتظرتم. فقط این کد منم بزن "_s +
            m_services.player.UserReferralData().InvitationCode + u" تا دوتامون جایزه بگیریم"_s,
    };
    // Without a portal page the text ends with the line that holds the code, 4 lines instead of 5,
    // and no blank line is left behind.
    if (const QUrl portal = m_services.settings.portalPage; !portal.isEmpty())
        lines.append(portal.toString());
    return lines.join(u'\n');
}

void ReferralSettings::ShareReferral()
{
    m_services.platform.ShareText(ShareText());
    // An empty string means there is nothing to tell; otherwise the returned text is itself the
    // toast.
    if (const QString copied = m_services.platform.Lacks(Platform::Service::Sharing); !copied.isEmpty())
        m_services.toasts.AddToast(ToastController::Type::Successful, copied);
}

void ReferralSettings::CopyReferral()
{
    // Copies the bare code, ready to paste into the entry field, not the whole invitation that
    // ShareReferral sends.
    m_services.platform.CopyToClipboard(m_services.player.UserReferralData().InvitationCode);
    m_services.toasts.AddToast(ToastController::Type::Successful, u"کد دعوت کپی شد"_s);
}

/*
 * Offers a player the alliance list or the founding form, and turns him away with a toast when he
 * does not qualify. The menu opens it through the screen registered in the constructor. Both
 * buttons work only while it is open, and close it before they open the next screen.
 */
#include "menu/alliances/CreateOrJoin.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "menu/shell/UIController.h"
#include "session/PlayerInfo.h"
#include "ui/feedback/ToastController.h"

using enum ToastController::Type;

namespace {

const QString kLeaveFirst = u"ابتدا از اتحادی که عضو آن هستید، خارج شوید"_s;

} // namespace

CreateOrJoin::CreateOrJoin(UIController& hub)
    : PopupManager(hub.services.layers, ViewAt(u"menu/alliances/CreateOrJoinView.qml"))
    , m_hub(hub)
{
    hub.Register(
        MenuScreen::CreateOrJoinAlliance, [this] { OpenPanel(); }, this);
}

CreateOrJoin::~CreateOrJoin()
{
    Retire();
}

void CreateOrJoin::OpenPanel()
{
    if (IsShown())
        return;
    // The reward is read at each opening, so the text follows the configuration of that moment.
    const int coins = m_hub.services.player.GameConfig().AllianceRq.ValueFirstJoinReward;
    m_gift = u"برای اولین بار که عضو یک اتحاد بشی "_s +
             Markup::StringFont(coins, Markup::Fonts::AlataRegular, u"#F4D487"_s) + u" سکه هدیه میگیری (فقط یکبار)"_s;
    emit changed();
    Open();
}

bool CreateOrJoin::IsMember() const
{
    // An empty alliance id stands for having no alliance.
    return !m_hub.services.player.u().Alliance.AllianceId.isEmpty();
}

void CreateOrJoin::JoinAlliance()
{
    if (!IsOpen())
        return;
    Services& services = m_hub.services;
    if (IsMember()) {
        services.sounds.PlaySound(DataSound::ButtonClick);
        services.toasts.AddToast(Warning, kLeaveFirst);
        return;
    }
    // The list clicks as it opens.
    Close(true);
    m_hub.Open(MenuScreen::AllianceList);
}

void CreateOrJoin::CreateAlliance()
{
    if (!IsOpen())
        return;
    Services& services = m_hub.services;
    const int level = services.player.GameConfig().AllianceRq.RqLvCreateAlliance;
    // The level is checked before membership, so a member below the level hears only about the
    // level. With a required level of 10, level 9 is refused and 10 passes.
    if (services.player.u().Level.Level < level) {
        services.sounds.PlaySound(DataSound::ButtonClick);
        services.toasts.AddToast(Warning, u"برای ایجاد اتحاد باید به سطح "_s +
                                              Markup::StringFont(level, Markup::Fonts::AlataRegular) +
                                              u" رسیده باشید"_s);
        return;
    }
    if (IsMember()) {
        services.sounds.PlaySound(DataSound::ButtonClick);
        services.toasts.AddToast(Warning, kLeaveFirst);
        return;
    }
    // Both go silently: the form opens without a sound of its own.
    Close(true);
    m_hub.Open(MenuScreen::CreateAlliance);
}

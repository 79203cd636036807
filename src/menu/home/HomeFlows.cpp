/*
 * Runs the sequences of the home screen: the start-up prompts one after another, the return from a
 * game with its rewards, and the level-up. StartUp and AfterGame share m_flow, so starting one
 * replaces the other; the level bar moves in m_levelFlow. The level-up wait flag of the home
 * screen ties them together: it goes up when a level-up is due, comes down with the server's
 * answer or once the bar has played, and holds back WaitForQuiet meanwhile.
 */
#include "menu/home/HomeFlows.h"

#include "audio/Audio.h"
#include "core/Preferences.h"
#include "core/Random.h"
#include "menu/home/HomeScreen.h"
#include "menu/prompts/NewChanges.h"
#include "menu/prompts/PermissionController.h"
#include "menu/prompts/RatingController.h"
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "session/Authorization.h"
#include "session/LocalNotifications.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/PanelSceneLoading.h"
#include "ui/layers/LayerStack.h"
#include "ui/rewards/RewardBursts.h"
#include "wire/Answers.h"
#include "wire/Message.h"

#include <QScopeGuard>

HomeFlows::HomeFlows(UIController& hub, NewChanges& changes, RatingController& rating, RewardBursts& bursts)
    : m_hub(hub)
    , m_services(hub.services)
    , m_changes(changes)
    , m_rating(rating)
    , m_bursts(bursts)
{
    m_services.router.On("ResultCheckLevelUp", m_flow, [this](const Message& message) { OnLevelUpAnswer(message); });
    QObject::connect(&m_services.layers, &LayerStack::panelClosed, &m_flow, [this] { OnPanelClosed(); });
    QObject::connect(&m_services.connection, &Authorization::closed, &m_flow, [this] {
        // No start-up popup may get in the way of the error page.
        m_flow.Clear();
        // A closed connection brings no level-up answer, so the wait has to be lowered here.
        m_hub.Home().SetLevelUpWait(false);
    });
}

void HomeFlows::FirstUpdate()
{
    m_flow.Restart(StartUp());
}

void HomeFlows::UpdateMenuAfterGame(const QList<Classes::OverallRewards>& rewards)
{
    m_flow.Restart(AfterGame(rewards));
}

Task<> HomeFlows::StartUp()
{
    PlayerInfo& player = m_services.player;
    const Preferences& preferences = m_services.preferences;

    player.SetPlayerState(PlayerInfo::PlayerState::InLobby);
    m_hub.Status().CountToAccount(0ms);
    if (m_services.sceneLoading.IsActive())
        m_services.sceneLoading.Close();
    else
        Greet();
    // Asked before the first WaitForQuiet, so that the prompts also wait for the answer and for
    // the level-up it may bring.
    if (IsLevelFull())
        CheckLevelUp();
    RequestChat();
    co_await WaitForQuiet();

    // The settings' switch is the one way to stop the prompt coming back.
    if (m_services.notifications.IsEnabled())
        SetUpNotifications();
    co_await WaitForQuiet();

    m_changes.ShowIfUnseen();
    co_await WaitForQuiet();

    // With a MaxRegisterLevel of 5 this covers levels up to 4, and only while the stored
    // preference reads 0.
    if (player.u().Level.Level < player.ServerReferralData().MaxRegisterLevel && preferences.GetInt(u"Referral"_s) == 0)
        m_hub.Open(MenuScreen::Referral);
    co_await WaitForQuiet();

    // The offers open only when the home tutorial does not start.
    if (!m_hub.StartTutorial(UIController::Tutorial::Home))
        m_hub.Open(MenuScreen::Offers);
}

Task<> HomeFlows::AfterGame(QList<Classes::OverallRewards> rewards)
{
    // The server answers "UpdateDataAfterGame" with the level-up, unasked.
    if (IsLevelFull())
        m_hub.Home().SetLevelUpWait(true);
    co_await m_services.clock.Wait(1s);

    // The account already holds the rewards; the counters start without them.
    StatusBar& status = m_hub.Status();
    // Has to live until the rewards have flown, so it stays a local of the coroutine past
    // Settled().
    const CounterHold arriving = status.Withhold(rewards, RewardBursts::Occasion::AfterGame);
    status.CountToAccount(0ms);
    // A loss does not fly, but is still seen to be taken.
    for (const Classes::OverallRewards& reward : rewards) {
        // The loss is given back first and taken visibly later: a reward of -10 raises the counter
        // by 10 at once, and the loop after DoBurst lowers it by 10 over 3 seconds.
        if (Counter* counter = status.CounterOf(reward.RewardName); counter && reward.Value.toInt() < 0)
            counter->CountBy(-reward.Value.toInt(), 0ms);
    }
    m_hub.Home().Bar()->Show(m_services.player.u().Level);
    RequestChat();
    m_services.connection.Send("UpdateDataAfterGame");

    m_bursts.DoBurst(m_hub.Home().playPosition, rewards, RewardBursts::Occasion::AfterGame);
    for (const Classes::OverallRewards& reward : rewards) {
        if (Counter* counter = status.CounterOf(reward.RewardName); counter && reward.Value.toInt() < 0)
            counter->CountBy(reward.Value.toInt(), 3s);
    }
    // Closed only now, so that the counters already stand at their starting values when the home
    // screen is uncovered.
    m_services.sceneLoading.Close();
    co_await m_bursts.Settled();
    status.CountToAccount(500ms);
}

// Polls every half second, and returns at once when nothing listed is up. A prompt added to
// StartUp needs its own condition here, or the next step may open over it.
Task<> HomeFlows::WaitForQuiet()
{
    while (m_hub.Home().IsLevelUpWait() || m_services.errorPopup.IsShown() || m_hub.IsShown(MenuScreen::LevelUp) ||
           m_hub.IsShown(MenuScreen::Referral) || m_changes.IsShown())
        co_await m_services.clock.Wait(500ms);
}

void HomeFlows::Greet()
{
    const QString champion = m_services.player.ActiveChamp().ChName;
    const QStringList voices = m_services.player.BundleGroup(champion).filter(u"Voice/Lobby"_s);
    // A champion without lobby voices stays silent, and Pick is not handed an empty list.
    if (!voices.isEmpty())
        m_services.audio.champion.PlayChampionVoice(champion, m_services.random.Pick(voices), true);
}

void HomeFlows::RequestChat()
{
    if (!m_hub.Home().IsChatLocked())
        m_services.connection.Send("GetLastLobbyMessages");
}

void HomeFlows::SetUpNotifications()
{
    PermissionController& permissions = m_hub.Permissions();
    if (permissions.IsNotifPermissionGranted())
        m_services.notifications.SetupNotifications();
    else
        permissions.AskNotifPermissions();
}

bool HomeFlows::IsLevelFull() const
{
    const Classes::LevelDetails& level = m_services.player.u().Level;
    // Experience past the limit counts as full too, such as 120 of 100.
    return level.Decimal >= level.MaxDecimal;
}

void HomeFlows::CheckLevelUp()
{
    // From here OnLevelUpAnswer must lower the wait on every path, directly or through
    // PlayLevelUp.
    m_hub.Home().SetLevelUpWait(true);
    m_services.connection.Send("CheckLevelUp");
}

void HomeFlows::OnPanelClosed()
{
    // Acts only once the last layer has closed, and does not send a second check while a level-up
    // is awaited.
    if (!m_services.layers.OpenLayers().isEmpty() || m_hub.Home().IsLevelUpWait())
        return;
    LevelBar& bar = *m_hub.Home().Bar();
    const int experience = m_services.player.u().Level.Decimal;
    if (IsLevelFull())
        CheckLevelUp();
    else if (bar.Value() != experience)
        m_levelFlow.Restart(bar.LevelSliderMove(experience));
}

void HomeFlows::OnLevelUpAnswer(const Message& message)
{
    // Not even an unreadable answer may leave the overlay up.
    auto release = qScopeGuard([this] { m_hub.Home().SetLevelUpWait(false); });
    if (Words::Of<Answers::LevelCheck>(message.Personal(0)) != Answers::LevelCheck::Successful) {
        m_rating.OfferIfDue();
        return;
    }
    // The bar and the level-up screen start from the level and the life limit held before the
    // level-up.
    const Classes::User& before = m_services.player.PreviousAccount();
    const auto levels = message.Personal<QList<Classes::Levels>>(2);
    const auto unlocked = message.Personal<QStringList>(3);
    // PlayLevelUp lowers the wait itself after the bar has moved; the guard would do so before it
    // had played.
    release.dismiss();
    // The account holds the levels' rewards already; they reach the counters when they fly.
    QList<Classes::OverallRewards> rewards;
    // The rewards of all the levels gained are joined, so that a single hold covers them.
    for (const Classes::Levels& level : levels)
        rewards += level.Rewards.RewardsList;
    CounterHold hold = m_hub.Status().Withhold(rewards, RewardBursts::Occasion::Collected);
    m_levelFlow.Restart(PlayLevelUp(before.Level.Level, levels, unlocked, before.Lifes.MaxLife, std::move(hold)));
}

// The parameters are taken by value because the coroutine runs on after OnLevelUpAnswer has
// returned and its locals are gone.
Task<> HomeFlows::PlayLevelUp(int oldLevel, QList<Classes::Levels> levels, QStringList unlockedChampions,
                              int oldMaxLife, CounterHold hold)
{
    HomeScreen& home = m_hub.Home();
    home.SetLevelUpWait(true);
    co_await home.Bar()->LevelSliderMove(oldLevel, levels, m_services.player.u().Level);
    home.SetLevelUpWait(false);
    // The level-up screen holds its rewards from here on.
    emit home.levelUpPlayed(oldLevel, levels, unlockedChampions, oldMaxLife);
    // Let go only after the signal, so that the rewards are not shown in the counters before the
    // level-up screen has taken them over.
    hold = {};
    // Without that screen nothing will fly the rewards, so the counters run up to the account by
    // themselves.
    if (!m_hub.IsRegistered(MenuScreen::LevelUp))
        m_hub.Status().CountToAccount(1s);
}

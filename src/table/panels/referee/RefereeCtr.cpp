/*
 * Gives the referee a sliding list of the players and carries his taps to the server. Joining the
 * table fills the list and opens it; from then on a change in a player's record rebuilds it. A tap
 * sends a request and holds a waiting guard, which locks the list until CallBackWorks gets an
 * answer, the panel closes or the connection drops. The answer opens the order popup or shows a
 * toast, while the night report words go to their own panel and leave the guard alone.
 */
#include "table/panels/referee/RefereeCtr.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "session/Authorization.h"
#include "table/TableContext.h"
#include "table/TableLog.h"
#include "table/TableText.h"
#include "table/panels/referee/RefereeAnePanelCtr.h"
#include "ui/feedback/ToastController.h"
#include "wire/Answers.h"

namespace {

constexpr auto kSlideTime = 500ms;

// An empty text means that no toast is shown. The 4 seconds apply unless a case gives its own
// time, as the defence turn does with 5.
struct Refusal
{
    Markup text;
    int seconds = 4;
};

/// The refusals' toasts; the other words have none.
Refusal RefusalOf(Answers::RefereeWork word)
{
    using enum Answers::RefereeWork;
    // There is no default, so a compiler can warn when a new word is added without a decision
    // here.
    switch (word) {
    case FirstDoPause:
        return {u"برای دسترسی به بخش مدیریت بازیکن، ابتدا باید بازی را متوقف کنید!"_s};
    case CantKill_LowPlayerCount:
        return {TableText::WithNumber(u"تعداد بازیکن های زنده کمتر از  "_s, 3,
                                      u" نفر است و امکان کشتن بازیکن وجود ندارد!"_s)};
    case CantKill_InDefenseTurn:
        return {u"امکان کشتن بازیکن در دفاعیه وجود نداره، بعد از رأی گیری دوم این کار رو انجام بده!"_s, 5};
    case CantReviveInChaos:
        return {u"امکان زنده کردن بازیکنی که در کِی آس نبوده، وجود ندارد!"_s};
    case AlreadyOrderPause:
        return {u"دستور توقف بازی شما ثبت شده، لطفا منتظر بمانید!"_s};
    case LimitPauseTime:
        return {u"زمان مجاز شما برای متوقف کردن بازی در روز جاری به پایان رسیده"_s};
    case CantSkipTurn:
        return {u"امکان رد کردن این نوبت وجود ندارد!"_s};
    case Unknown:
    case OpenCtr:
    case OpenNightReportPanel:
    case NewNightEvent:
    case CloseNightReportPanel:
    case TargetPlayerLeaveGame:
        break;
    }
    return {};
}

} // namespace

RefereeCtr::RefereeCtr(TableContext& table)
    : TablePanel(table.clock, Screen::ViewAt(u"table/panels/referee/RefereeListView.qml"))
    , m_table(table)
    , m_userPanel(table.Models(), table.Link(), table.services.layers)
    , m_nightReport(table.panels.Add<RefereeAnePanelCtr>(RefereeAnePanelCtr::kName, PanelGroup::Board, table.clock))
{
    table.events.On(u"RefereeWorks"_s, Dispatch::Beside, this, &RefereeCtr::CallBackWorks);
    connect(&table.game, &GameState::joined, this, &RefereeCtr::OnJoined);
    // No answer can come over a closed connection, and a guard left held would keep the list
    // locked.
    connect(&table.services.connection, &Authorization::closed, this, [this] { m_awaitedAnswer.reset(); });
}

void RefereeCtr::OpenLeftPanel()
{
    if (!IsOpen() || IsLocked())
        return;
    m_table.sounds.PlaySound(DataSound::ButtonClick);
    // The callback does nothing: the timer only keeps m_slide busy for 500 ms, so that IsLocked
    // refuses taps during the slide.
    m_table.clock.After(m_slide, kSlideTime, [] {});
    m_isListOpen = !m_isListOpen;
    emit listOpenChanged();
}

void RefereeCtr::SelectPlayer(const QString& tag)
{
    if (!IsOpen() || IsLocked())
        return;
    m_table.sounds.PlaySound(DataSound::ButtonClick);
    m_awaitedAnswer = m_table.services.waiting.Hold(u"در حال دریافت اطلاعات"_s);
    m_table.Send(u"RefereeOpenCtr"_s, {tag});
}

void RefereeCtr::OnClosing()
{
    m_awaitedAnswer.reset();
}

void RefereeCtr::OnJoined()
{
    if (m_table.game.AreControlsCleared())
        return;
    // If joined fires again, the unique connection keeps one rebuild for each change instead of
    // adding another.
    for (const ClassicPlayerCtr* player : m_table.seating.AllPlayers())
        connect(player, &ClassicPlayerCtr::recordChanged, this, &RefereeCtr::SetupLeftPanel, Qt::UniqueConnection);
    SetupLeftPanel();
    // OpenLeftPanel does nothing on a closed panel, so Open comes first. It also toggles, so a
    // list that is already in is left alone.
    Open();
    if (!m_isListOpen)
        OpenLeftPanel();
}

void RefereeCtr::SetupLeftPanel()
{
    QList<RefereePlayersBox> players;
    for (const ClassicPlayerCtr* player : m_table.seating.AllPlayers())
        players.append(RefereePlayersBox::Of(player->PlayerData(), m_table.game));
    // exchange stores the new list and returns the old one, so the signal goes out only when some
    // box differs.
    if (std::exchange(m_players, players) != players)
        emit playersChanged();
}

void RefereeCtr::CallBackWorks(const Payload::RefereeWorks& works)
{
    qCDebug(lcTable) << "RefereeWorks:" << works.word;
    if (m_table.game.AreControlsCleared())
        return;

    using enum Answers::RefereeWork;
    switch (works.word) {
    // The night report comes unasked.
    case OpenNightReportPanel:
        return m_nightReport.OpenPanel(works.text);
    case NewNightEvent:
        return m_nightReport.UpdateMessage(works.text);
    case CloseNightReportPanel:
        return m_nightReport.ClosePanel();
    // Anything else may be the answer to a tap on the list.
    case OpenCtr:
        // The lock goes even when the answer carries no player, in which case no popup opens.
        m_awaitedAnswer.reset();
        if (works.player)
            m_userPanel.OpenPanel(*works.player, works.isTalking);
        return;
    case TargetPlayerLeaveGame:
        m_awaitedAnswer.reset();
        m_table.toasts.AddToast(ToastController::Type::Warning,
                                TableText::WithNumber(u"بازیکن شماره "_s, works.text, u" از بازی خارج شده!"_s));
        return;
    case FirstDoPause:
    case CantKill_LowPlayerCount:
    case CantKill_InDefenseTurn:
    case CantReviveInChaos:
    case AlreadyOrderPause:
    case LimitPauseTime:
    case CantSkipTurn:
    case Unknown:
        m_awaitedAnswer.reset();
        // Unknown has an empty refusal, so it ends the waiting without a toast.
        if (const Refusal refusal = RefusalOf(works.word); !refusal.text.IsEmpty())
            m_table.toasts.AddToast(ToastController::Type::Warning, refusal.text, refusal.seconds);
        return;
    }
}

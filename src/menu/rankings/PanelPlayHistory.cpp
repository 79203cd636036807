/*
 * Turns the account's stored games into cards and records them as seen. OpenPanel shows an empty,
 * loading panel and starts LoadHistories, which after a short wait builds the cards, writes the
 * seen list and announces both with one signal. Leaving the open state refreshes the menu's
 * notice, and the cards are dropped once the panel is no longer shown.
 */
#include "menu/rankings/PanelPlayHistory.h"

#include "assets/Art.h"
#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Durations.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "menu/shell/UIController.h"
#include "platform/Platform.h"
#include "session/PlayerInfo.h"
#include "wire/CPrefs.h"
#include "wire/Json.h"
#include "wire/Words.h"

namespace {

// Gives the Solar Hijri date with the hour and minute on a 24-hour clock. An invalid time gives an
// empty text instead of a broken date.
QString SolarStamp(const QDateTime& time)
{
    if (!time.isValid())
        return {};
    return Dates::FormatSolarHijri(time.date()) + u' ' + time.toString(u"HH:mm"_s);
}

} // namespace

// Builds a card from the game alone, without any panel state. The index goes into the key, so it
// must differ between the cards of one list.
HistoryCard HistoryCard::Of(const Classes::PlayHistory& game, int index)
{
    const bool won = game.Type == Words::GameResult::Win;
    const QDateTime start = Dates::Parse(game.GameStartTime);
    // Times 25 hours apart make 90000 seconds, of which 3600 remain after the remainder by 86400.
    // An end before the start, or an unreadable time, gives 0.
    const QDateTime end = Dates::Parse(game.GameEndTime);
    // Whole days are left out: only the hours, minutes and seconds of the span show.
    const qint64 seconds = start.isValid() && end.isValid() ? std::max<qint64>(0, start.secsTo(end)) % 86400 : 0;
    return {.key = u"History"_s + QString::number(index),
            .title = game.Title,
            .scenario = game.Scenario,
            .type = game.GameType == Words::GameType::Ranked ? u"رده بندی"_s : u"دوستانه"_s,
            .side = game.Side,
            .role = game.Role,
            .trophies = Utility::SignedNumber(game.CollectedTrophy, won),
            .coins = Utility::SignedNumber(game.CollectedCoin),
            .experience = Utility::SignedNumber(game.CollectedXp),
            .duration = u"مدت زمان بازی : "_s +
                        Markup::StringFont(Markup::Plain(Durations::ClockText(std::chrono::seconds(seconds))),
                                           Markup::Fonts::PlayGold),
            .date = SolarStamp(start),
            .champion = Art::Portrait(game.Champion),
            .won = won,
            .cleanSheet = game.Ratio == 2};
}

PanelPlayHistory::PanelPlayHistory(UIController& hub)
    : PanelManager(hub.services.layers, ViewAt(u"menu/rankings/PlayHistoryView.qml"))
    , m_hub(hub)
    , m_services(hub.services)
{
    DismissGrowing();
    hub.Register(
        MenuScreen::History, [this] { OpenPanel(); }, this);
    // Runs on state changes, not just at the end: a panel that is closing but still shown keeps
    // its cards, so they do not vanish in front of the player.
    connect(this, &Layer::stateChanged, this, [this] {
        if (IsOpen())
            return;
        // Closing clears the badge, and the cards go with the panel.
        m_hub.UpdateNotice();
        if (!IsShown()) {
            m_cards.clear();
            emit changed();
        }
    });
    connect(this, &Layer::closed, this, [this] {
        m_services.platform.LogEvent(u"playhistory_panel"_s, {{u"type"_s, u"close"_s}});
    });
}

PanelPlayHistory::~PanelPlayHistory()
{
    // Called here because the members still exist in this destructor's body; by the time the base
    // destructor runs, they are gone.
    Retire();
}

void PanelPlayHistory::OpenPanel()
{
    // A second call while the panel is shown would empty the cards and start another load.
    if (IsShown())
        return;
    // Set before Open, so the view starts in its loading state and not with old cards.
    m_loading = true;
    m_cards.clear();
    emit changed();
    Open();
    WhileShown().Start(LoadHistories());
    m_services.platform.LogEvent(u"playhistory_panel"_s, {{u"type"_s, u"open"_s}});
}

Task<> PanelPlayHistory::LoadHistories()
{
    co_await m_services.clock.Wait(500ms);
    // Read after the wait, so games that reached the account in the meantime are included.
    const QList<Classes::PlayHistory> games = m_services.player.u().PlayHistories;
    QVariantList cards;
    QStringList seen;
    // Walks backwards for newest first but passes the place in the account's list: three games
    // give the keys History2, History1, History0.
    for (qsizetype index = games.size() - 1; index >= 0; --index)
        cards.append(QVariant::fromValue(HistoryCard::Of(games.at(index), int(index))));
    for (const Classes::PlayHistory& game : games)
        seen.append(game.GameStartTime + u'|' + game.GameEndTime);
    // Replaces the stored list as a whole with the current games. An empty history leaves the
    // stored value as it was.
    if (!games.isEmpty())
        m_services.store.Set(kSeenKey, Utility::SerializeObject(seen, true));
    m_cards = cards;
    m_loading = false;
    emit changed();
}

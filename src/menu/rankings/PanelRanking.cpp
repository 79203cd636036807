/*
 * Shows three leaderboards on tabs, with the player's own line beside them. OpenPanel resets
 * everything and starts AskForBoards; the answer fills m_boards, and ShowBoard builds rows, own
 * line and entrance from the current tab, as it does again for each tab picked. m_awaited and
 * m_unanswered match answers to requests, while m_loading and m_entering hold back tab changes.
 */
#include "menu/rankings/PanelRanking.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Literals.h"
#include "menu/shell/UIController.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "wire/Message.h"

namespace {

const QString kEvent = u"leaderboard_panel"_s;

} // namespace

PanelRanking::PanelRanking(UIController& hub)
    : PanelManager(hub.services.layers, ViewAt(u"menu/rankings/RankingView.qml"))
    , m_hub(hub)
    , m_services(hub.services)
{
    DismissGrowing();
    hub.Register(
        MenuScreen::Ranking, [this] { OpenPanel(); }, this);
    // Refuses a tab change while the boards are missing or the rows are still coming in, so an
    // entrance is not cut off by a tap.
    m_tabs.veto = [this](int) { return m_loading || IsEntering(); };
    // The words must stand in the order of the tabs. A tab beyond the list logs an empty word,
    // since value() does not fail.
    connect(&m_tabs, &TabState::picked, this, [this](int tab) {
        static const QStringList words{u"view_tab_topplayers"_s, u"view_tab_topleagueplayer"_s,
                                       u"view_tab_friendsrank"_s};
        m_services.sounds.PlaySound(DataSound::ButtonClick);
        ShowBoard();
        m_services.platform.LogEvent(kEvent, {{u"type"_s, words.value(tab)}});
    });
    // Dropping m_awaited makes an answer that comes after closing count for nothing. m_unanswered
    // stays, because that answer is still on its way and must be counted off.
    connect(this, &Layer::closed, this, [this] {
        m_entrance.Clear();
        m_entering = false;
        m_awaited = false;
        m_rows.Assign({});
        m_services.platform.LogEvent(kEvent, {{u"type"_s, u"close"_s}});
    });

    m_services.router.On("GetTopRanking", *this, [this](const Message& message) {
        // Only the answer this showing waits for builds rows: a late one finds the screen closed, or another request
        // still unanswered behind it. Answers come in the order of the requests.
        const bool superseded = m_unanswered > 0 && --m_unanswered > 0;
        // Suppose the panel was closed and reopened with both requests sent: m_unanswered is 2.
        // The first answer lowers it to 1 and is dropped; the second lowers it to 0 and is used.
        // The exchange clears m_awaited, so a further answer does not rebuild the rows.
        if (superseded || !IsOpen() || !std::exchange(m_awaited, false))
            return;
        // The message carries the boards as parts 0 to 2, in the same order as m_boards.
        for (int board = 0; board < 3; ++board)
            m_boards[board] = message.Personal<QList<Classes::RankingListClass>>(board);
        m_loading = false;
        ShowBoard();
    });
    // Requests sent on a closed connection are written off. With a count of 1 left over, the next
    // request would make it 2, and its only answer would be taken for an outdated one.
    connect(&m_services.connection, &Authorization::closed, this, [this] {
        m_awaited = false;
        m_unanswered = 0;
    });
}

PanelRanking::~PanelRanking()
{
    // Done in this body, while the members that the layer's handlers touch are still alive.
    Retire();
}

void PanelRanking::OpenPanel()
{
    // A repeated call would wipe the boards on screen and send a second request.
    if (IsShown())
        return;
    for (auto& board : m_boards)
        board.clear();
    m_tabs.Show(Top);
    m_loading = true;
    m_ownShown = false;
    m_emptyText.clear();
    m_rows.Assign({});
    emit changed();
    Open();
    WhileShown().Start(AskForBoards());
    m_services.platform.LogEvent(kEvent, {{u"type"_s, u"open"_s}});
}

Task<> PanelRanking::AskForBoards()
{
    co_await m_services.clock.Wait(500ms);
    // Counted at the send, not at the opening, so m_unanswered stands for requests that really
    // went out.
    m_awaited = true;
    ++m_unanswered;
    m_services.connection.Send("GetTopRanking");
}

QString PanelRanking::OwnTag() const
{
    return m_services.player.u().Tag;
}

QString PanelRanking::LeagueName() const
{
    return m_services.player.u().Cup.LeagueName;
}

// Looks up the Persian title by the league's English name. A league that is not in the list shows
// the name itself.
QString PanelRanking::LeagueTitle() const
{
    const QList<Classes::Leagues>& leagues = m_services.player.Leagues();
    const auto found = std::ranges::find(leagues, LeagueName(), &Classes::Leagues::LeaguesNameEn);
    return found == leagues.end() ? LeagueName() : found->LeaguesNameFa;
}

// The rank is passed in because an entry does not hold it; it comes from the entry's place in the
// board.
PlayerLine PanelRanking::LineOf(const Classes::RankingListClass& entry, int rank)
{
    return {.tag = entry.UserTag,
            .name = entry.UserName,
            .picture = entry.Profile,
            .frame = entry.AvatarFrame,
            .allianceTag = entry.AllianceTag,
            .trophies = entry.Cup,
            .position = rank};
}

// Rebuilds rows, texts and own line from m_boards without asking the server, so it can run at each
// tab change.
void PanelRanking::ShowBoard()
{
    const auto tab = Tab(m_tabs.Current());
    // A League board needs two entries to show a row, a Friends board three: Friends with two
    // counts as empty although one could be shown. The Top board is not treated as empty, even
    // without entries.
    const QList<Classes::RankingListClass>& board = m_boards[tab];
    // Boards are ranked from their second entry; the first is never shown.
    const bool empty = (tab == League && board.size() < 2) || (tab == Friends && board.size() < 3);
    m_emptyText = !empty          ? QString()
                  : tab == League ? u"در حال حاضر شما بدون لیگ هستید"_s
                                  : u"لیست دوستان شما خالی است"_s;
    QList<CardList::Row> rows;
    if (!empty) {
        // The index doubles as rank and row key: a board of four entries gives the rows 1, 2 and
        // 3.
        for (int rank = 1; rank < board.size(); ++rank)
            rows.append({QString::number(rank), QVariant::fromValue(LineOf(board.at(rank), rank))});
    }
    m_rows.Assign(rows);

    const Classes::User& u = m_services.player.u();
    const auto found = std::ranges::find(board, u.Tag, &Classes::RankingListClass::UserTag);
    // The place in the board is the rank, as in the rows: index 5 is rank 5. A player who is not
    // listed gets the number just past the last shown rank.
    const int ownRank = found == board.end() ? kLastShownRank + 1 : int(found - board.begin());
    // Built from the account and not from the board, so it also works for a player who is not
    // listed. No alliance tag is set here.
    m_own = LineOf({.UserName = u.Uname,
                    .UserTag = u.Tag,
                    .Profile = u.ProfilePicture,
                    .AvatarFrame = u.Frames.ActiveAvatarFrame,
                    .Cup = u.Cup.CurrentCup},
                   ownRank);
    m_ownShown = !empty;
    m_entering = !empty;
    if (empty)
        m_entrance.Clear();
    else
        m_entrance.Restart(Enter(int(rows.size())));
    emit changed();
    // Sent after changed, so the view already has the new state when the entrance begins.
    if (!empty)
        emit entranceStarted();
}

// Rows past kAnimatedRows add no time. The own line has its own delay and fade, and the longer of
// the two spans counts, so a short board still waits for that line.
std::chrono::milliseconds PanelRanking::EntranceLength(int rows)
{
    const int animated = std::min(rows, kAnimatedRows);
    return std::max(animated * kRowStagger + kRowGrowth, kOwnDelay + kOwnFade);
}

// Lifts the hold on the tabs once the entrance is over; ShowBoard restarts it with the new number
// of rows.
Task<> PanelRanking::Enter(int rows)
{
    co_await m_services.clock.Wait(EntranceLength(rows));
    m_entering = false;
    emit changed();
}

void PanelRanking::ShowProfile(const QString& tag)
{
    // A line without a tag has no profile to open, so the tap gives neither sound nor screen.
    if (tag.isEmpty())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_hub.OpenProfile(tag);
}

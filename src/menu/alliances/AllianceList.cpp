/*
 * Lists alliances, filters them by a search, keeps one selected and asks to join it. OpenPanel
 * either shows the rows kept from the last visit or asks the server, whose answer Fill stores in
 * m_alliances; Show then builds the visible cards from that list. m_created says whether kept rows
 * may be used, and ForgetRows withdraws them some time after closing. Join checks what it can
 * locally before sending, and CallBackJoin shows the outcome and closes the list where staying
 * makes no sense.
 */
#include "menu/alliances/AllianceList.h"

#include "assets/Art.h"
#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Emoji.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "menu/alliances/AllianceRules.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ResultTable.h"
#include "ui/rewards/RewardBursts.h"
#include "wire/Answers.h"
#include "wire/Message.h"
#include "wire/Words.h"

#include <QVariantMap>

using enum ToastController::Type;

namespace {

// Unlock leaves the list open for another try, and is the zero value. Close is given by the rows
// where another alliance would not help either.
enum class AfterJoin { Unlock, Close };

const ResultTable<AfterJoin>& JoinRefusals()
{
    static const ResultTable<AfterJoin> table{
        +[](Answers::AllianceJoin word) -> ResultRow<AfterJoin> {
            using enum Answers::AllianceJoin;
            switch (word) {
            case AlreadyInAlliance:
                return {LowLevelError, u"شما عضو یک اتحاد هستید!"_s, 4, AfterJoin::Close};
            case LowTrophy:
                return {Warning, u"کاپ های شما برای پیوستن به این اتحاد کافی نیست."_s};
            case AllianceFill:
                return {Warning, u"ظرفیت این اتحاد تکمیل شده!"_s};
            case AllianceNotFound:
                return {LowLevelError, u"خطا... اطلاعات اتحاد پیدا نشد"_s};
            case DuplicateRqJoin:
                return {Warning, u"درخواست شما برای پیوستن به این اتحاد قبلا ثبت شده"_s};
            case OpNotFound:
                return {LowLevelError, u"خطا... لطفا بازی را بسته و مجددا اجرا کنید"_s, 4, AfterJoin::Close};
            case ApplyJoin: // The words of a join that went through.
            case Open:
            case Unknown:
                break;
            }
            return {};
        },
        &ResultTable<AfterJoin>::Silent};
    return table;
}

// An empty search lets everything through. Otherwise part of the name or of the tag is enough, in
// either case of letters: "wol" finds "Wolves".
bool Matches(const Classes::AllianceListDto& alliance, const QString& search)
{
    return search.isEmpty() || alliance.Name.contains(search, Qt::CaseInsensitive) ||
           alliance.Tag.contains(search, Qt::CaseInsensitive);
}

// Uses >= so that an alliance above its capacity, say 51 of 50, is full as well.
bool IsFull(const Classes::AllianceListDto& alliance)
{
    return alliance.CurrentCapacity >= alliance.MaxCapacity;
}

// Makes the map the view reads, both for each row and for the selected alliance, so the two always
// have the same keys. joinType is the label to show, while open is decided from the wire's word
// and does not depend on the label.
QVariantMap CardOf(const Classes::AllianceListDto& alliance)
{
    return {{u"id"_s, alliance.Id},
            {u"tag"_s, AllianceRules::Bracketed(alliance.Tag)},
            {u"name"_s, alliance.Name},
            {u"leader"_s, alliance.Leader},
            {u"trophy"_s, alliance.Trophy},
            {u"level"_s, alliance.Level},
            {u"notice"_s,
             Emoji::AtMost(Utility::Bounded(alliance.Notice, Classes::AllianceBounds::kNotice), Emoji::kMostInALabel)},
            {u"members"_s, alliance.CurrentCapacity},
            {u"capacity"_s, alliance.MaxCapacity},
            {u"full"_s, IsFull(alliance)},
            {u"joinType"_s, AllianceRules::JoinTypeLabel(alliance.JoinType)},
            {u"open"_s, Words::Of<Words::JoinType>(alliance.JoinType) == Words::JoinType::Open},
            {u"requiredTrophy"_s, alliance.JoinRequiredTrophy},
            {u"badge"_s, Art::AllianceBadge(alliance.Flag.Badge)}};
}

} // namespace

AllianceList::AllianceList(UIController& hub, RewardBursts& bursts)
    : PanelManager(hub.services.layers, ViewAt(u"menu/alliances/AllianceListView.qml"))
    , m_services(hub.services)
    , m_bursts(bursts)
    , m_join(hub.services, {u"ResultJoinAlliance"_s})
{
    // The list is left with the room growing away behind it, whether closed or left after a join.
    DismissGrowing();
    hub.Register(MenuScreen::AllianceList, [this] { OpenPanel(); });
    Router& router = m_services.router;
    router.On("ResultGetAllianceList", *this, [this](const Message& message) {
        // An answer that comes after the list was closed is dropped. m_created is then still
        // false, so the next opening asks again.
        if (IsOpen())
            Fill(message.Personal<QList<Classes::AllianceListDto>>(0));
    });
    router.On("ResultJoinAlliance", *this,
              [this](const Message& message) { CallBackJoin(message.Personal<Classes::CallBackResult>(0)); });
    connect(&m_join, &PendingRequest::pendingChanged, this, &AllianceList::changed);
    // CanJoin depends on the account's alliance, so it has to be asked again when the account
    // changes.
    connect(&m_services.player, &PlayerInfo::accountChanged, this, &AllianceList::changed);
    // Each closing starts the wait afresh, so the rows are kept for the full time from the latest
    // one.
    connect(this, &Layer::closed, this, [this] { m_forget.Restart(ForgetRows()); });
}

AllianceList::~AllianceList()
{
    Retire();
}

void AllianceList::OpenPanel()
{
    if (IsOpen())
        return;
    // Stops the wait left by the last closing, which would otherwise empty the list while it is
    // open.
    m_forget.Clear();
    m_search.clear();
    if (m_created) {
        // A reopened list starts from the top with no search, even though its rows are the old
        // ones.
        if (!m_alliances.isEmpty())
            m_selected = m_alliances.first().Id;
        // The rows kept from the last opening are there at once.
        m_rows.Settle();
        Show();
    } else {
        // Nothing is kept, so the old cards are cleared at once and the view shows loading until
        // Fill runs.
        m_loading = true;
        m_rows.Assign({});
        m_services.connection.Send("GetAllianceList");
        emit changed();
    }
    Open();
}

// Runs out only if the list stays closed for kKeepRows. Reopened sooner, it shows the same rows
// without a new request; later, m_created is false and the server is asked.
Task<> AllianceList::ForgetRows()
{
    co_await m_services.clock.Wait(kKeepRows);
    m_created = false;
    m_alliances.clear();
    m_selected.clear();
    m_rows.Assign({});
    emit changed();
}

// Selects the first alliance, so there is something to show and join without a click.
void AllianceList::Fill(QList<Classes::AllianceListDto> alliances)
{
    m_loading = false;
    m_alliances = std::move(alliances);
    // An empty answer leaves nothing to keep, so the next opening asks again.
    m_created = !m_alliances.isEmpty();
    m_selected = m_alliances.isEmpty() ? QString() : m_alliances.first().Id;
    Show(CardList::Entrance::Fade);
}

// Filters the full list afresh each time and leaves m_alliances as it was, so a shorter search
// brings rows back without the server. The selection is not touched: its details stay even while
// its row is filtered out.
void AllianceList::Show(CardList::Entrance entrance)
{
    QList<CardList::Row> rows;
    for (const Classes::AllianceListDto& alliance : m_alliances) {
        if (Matches(alliance, m_search))
            rows.append({alliance.Id, CardOf(alliance)});
    }
    m_rows.Assign(rows, entrance);
    emit changed();
}

void AllianceList::SetSearch(const QString& text)
{
    if (text == m_search)
        return;
    m_search = text;
    Show();
}

// Returns a pointer into m_alliances, good only until that list is refilled or cleared. Look it up
// again by id and do not keep it.
const Classes::AllianceListDto* AllianceList::Find(const QString& id) const
{
    const auto found = std::ranges::find(m_alliances, id, &Classes::AllianceListDto::Id);
    return found == m_alliances.end() ? nullptr : &*found;
}

void AllianceList::Select(const QString& id)
{
    // While a join is pending the selection stays on the alliance it was sent for. Unknown ids are
    // ignored.
    if (!Find(id) || IsBusy())
        return;
    // The chosen row clicks again, and that is all it does.
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    if (id == m_selected)
        return;
    m_selected = id;
    emit changed();
}

QVariant AllianceList::Selected() const
{
    // With nothing selected, a default record still gives the view every key it reads.
    const Classes::AllianceListDto* alliance = Find(m_selected);
    return CardOf(alliance ? *alliance : Classes::AllianceListDto{});
}

// Needs a selected alliance that is still in the list, and a player who belongs to none.
bool AllianceList::CanJoin() const
{
    return Find(m_selected) && m_services.player.u().Alliance.AllianceId.isEmpty();
}

// Only a join type read as Open offers joining at once. No selection or an unknown type gives the
// caption for a request.
QString AllianceList::JoinCaption() const
{
    const Classes::AllianceListDto* alliance = Find(m_selected);
    const bool open = alliance && Words::Of<Words::JoinType>(alliance->JoinType) == Words::JoinType::Open;
    return open ? u"پیوستن"_s : u"درخواست عضویت"_s;
}

void AllianceList::Join()
{
    const Classes::AllianceListDto* alliance = Find(m_selected);
    if (!IsOpen() || IsBusy() || !alliance || !CanJoin())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // Full alliances and missing trophies are told here without a request. The server can still
    // refuse for the same reasons, since the list may be out of date by now.
    if (IsFull(*alliance)) {
        m_services.toasts.AddToast(Warning, u"ظرفیت این اتحاد تکمیل است!"_s);
        return;
    }
    // A requirement that is no number skips this check and leaves the decision to the server. With
    // a requirement of 500, a player with 480 is stopped here and one with 500 goes on.
    bool readable = false;
    const int required = alliance->JoinRequiredTrophy.toInt(&readable);
    if (readable && m_services.player.u().Cup.CurrentCup < required) {
        m_services.toasts.AddToast(Warning, u"کاپ های شما برای پیوستن به این اتحاد کافی نیست!"_s);
        return;
    }
    m_join.Begin(u"لطفا منتظر بمانید"_s);
    // Noted before the request goes out, because FlyGift works out the gift from the difference.
    m_coinsBefore = m_services.player.u().Coin;
    m_services.connection.Send("JoinAlliance", {m_services.connection.Personal(alliance->Id)});
}

// Joining may bring coins, and the answer does not state how many: 1200 before and 1700 now make a
// gift of 500. The subtraction is done in 64 bits so that it cannot overflow. If the coins stayed
// the same or fell, nothing flies.
void AllianceList::FlyGift()
{
    // The account that came with the answer holds the gift already; the counters have yet to see it.
    const qint64 gift = qint64(m_services.player.u().Coin) - m_coinsBefore;
    if (gift <= 0)
        return;
    const Classes::OverallRewards coins{.RewardName = Words::Text(Words::RewardType::Coin),
                                        .ImageType = Words::ImageType::Bundle,
                                        .Image = u"Rewards/Icon/Coin"_s,
                                        .Value = QString::number(gift),
                                        .Burst = true};
    m_bursts.DoBurst(m_origin, {coins}, RewardBursts::Occasion::Collected);
}

// Data2 is shown as the alliance's name, and Data tells an immediate join from a request that
// officers still have to answer. Only the immediate join flies the gift and closes the list; after
// a request it stays open. A success with any other word shows nothing.
void AllianceList::CallBackJoin(const Classes::CallBackResult& result)
{
    const Markup name = Markup::StringFont(Markup::Plain(result.Data2), Markup::Fonts::AlataRegular);
    if (Words::Of<Answers::Outcome>(result.Result) == Answers::Outcome::Successful) {
        const auto how = Words::Of<Answers::AllianceJoin>(result.Data);
        if (how == Answers::AllianceJoin::ApplyJoin) {
            m_services.toasts.AddToast(Successful, u"درخواست شما برای مقام های سطح بالای اتحاد "_s + name +
                                                       u" ارسال شد و به زودی بررسی می شود"_s);
        } else if (how == Answers::AllianceJoin::Open) {
            m_services.toasts.AddToast(Successful, u"شما با موفقیت به اتحاد "_s + name + u" پیوستید"_s);
            FlyGift();
            CloseFullScreenWithOutScale(true);
        }
        return;
    }
    // The toast is shown in either case, and the row's outcome only decides whether the list
    // closes behind it.
    if (JoinRefusals().Show(m_services.toasts, result.Data) == AfterJoin::Close)
        CloseFullScreenWithOutScale(true);
}

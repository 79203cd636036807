/*
 * Shows friends, friend requests and blocked players on three tabs and carries the taps on their
 * rows to the server. Opening empties the lists and asks for them anew; until the one answer fills
 * all three, m_loading holds back the tabs and the row actions. Fill builds the rows of the
 * current tab from its list, with m_busy marking the tags whose action is under way. Each action
 * is answered later through the router, and its callback edits the lists and redraws, often by way
 * of Drop.
 */
#include "menu/social/SocialPanel.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Durations.h"
#include "core/Literals.h"
#include "menu/shell/UIController.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/ResultTable.h"
#include "ui/feedback/WaitingController.h"
#include "ui/profile/Leagues.h"
#include "ui/profile/PlayerLine.h"
#include "ui/profile/Presence.h"
#include "ui/profile/RelationButtons.h"
#include "wire/Json.h"
#include "wire/Message.h"
#include "wire/records/Catalogues.h"

using enum ToastController::Type;

namespace {

// Sent along with friendship and block changes and compared in their answers, so that the panel
// can tell its own from those asked for elsewhere.
const QString kOrigin = u"FromSocial"_s;
const QString kEvent = u"social_panel"_s;
const QString kFailed = u"مشکلی به وجود اومده... چند لحظه بعد دوباره تلاش کنید"_s;

Markup Named(const QString& before, const QString& name, const QString& after)
{
    return Markup::FromTags(before) + Markup::StringFont(name, Markup::Fonts::AlataRegular) + Markup::FromTags(after);
}

/// "تا 2 ساعت و 5 دقیقه بعد ...": total hours, so that a day and more does not read as a few hours.
Markup CoolDown(const QDateTime& until, const QDateTime& now)
{
    // Anything under a minute, or already past, is shown as one minute: 20 seconds left gives 60,
    // and so does a time gone by.
    const auto left = std::chrono::seconds(std::max<qint64>(60, now.secsTo(until)));
    return u"تا "_s + Durations::Span(left, {.numberFont = Markup::Fonts::AlataRegular, .days = false}) +
           u" بعد، نمی تونی تلنگر جدیدی به این دوستت بزنی!"_s;
}

/// "tag,time" of a nudge's answer: the friend's next nudge.
void KeepNextFlip(PlayerInfo& player, const QString& tagAndTime)
{
    // Only the first comma splits, so "K7,T" gives the tag K7 and the time T, and further commas
    // stay in the time. Without a comma the account is left untouched.
    const qsizetype comma = tagAndTime.indexOf(u',');
    if (comma < 0)
        return;
    const QString tag = tagAndTime.left(comma);
    const QString time = tagAndTime.mid(comma + 1);
    // Nudge reads NextFlip from the account, so keeping it here lets the next tap be refused
    // locally without asking the server.
    player.EditAccount([&](Classes::User& user) {
        for (Classes::Friends& entry : user.Relationships.Friends)
            if (entry.Tag == tag)
                entry.NextFlip = time;
    });
}

PlayerLine LineOf(const Classes::OtherUserInfo& user, SocialPanel::Tab tab, const PlayerInfo& player,
                  const QDateTime& now)
{
    // The player's league may be missing from the catalogue; the null result then falls back to
    // the text for no league.
    const Classes::Leagues* league = LeagueNamed(player.Leagues(), user.Cup.LeagueName);
    PlayerLine line{.tag = user.Tag,
                    .name = user.UName,
                    .picture = user.ProfilePicture,
                    .frame = user.AvatarFrame,
                    .allianceTag = user.AllianceTag,
                    .level = user.Level.Level,
                    .trophies = user.Cup.CurrentCup,
                    .league = league ? league->LeaguesNameFa : u"بدون لیگ"_s,
                    .gender = PlayerLine::GenderOf(user.Gender)};
    switch (tab) {
    case SocialPanel::Friends:
        line.online = Presence::IsOnline(user.LastTimeOnline);
        line.status = Presence::Of(user.LastTimeOnline, user.PlayerState, now, Presence::Style::Friend);
        line.actions = {QString::fromLatin1(PlayerLine::kRemove)};
        // A nudge is offered only to a friend who is offline, and is put ahead of the removal.
        if (!line.online)
            line.actions.prepend(QString::fromLatin1(PlayerLine::kNudge));
        break;
    case SocialPanel::Requests:
        line.status = u"درخواست دوستی"_s;
        line.actions = {QString::fromLatin1(PlayerLine::kAccept), QString::fromLatin1(PlayerLine::kReject)};
        break;
    case SocialPanel::Blocks:
        line.status = u"در لیست سیاه"_s;
        line.actions = {QString::fromLatin1(PlayerLine::kUnblock)};
        break;
    }
    return line;
}

} // namespace

SocialPanel::SocialPanel(UIController& hub)
    : PanelManager(hub.services.layers, ViewAt(u"menu/social/SocialView.qml"))
    , m_hub(hub)
    , m_services(hub.services)
{
    DismissGrowing();
    hub.Register(
        MenuScreen::Social, [this] { OpenPanel(); }, this);
    connect(&m_tabs, &TabState::picked, this, [this](int tab) {
        // Indexed by the tab's number, so the order must follow the Tab values; a number out of
        // range logs an empty word.
        static const QStringList words{u"view_tab_friends"_s, u"view_tab_requests"_s, u"view_tab_blocks"_s};
        m_services.sounds.PlaySound(DataSound::ButtonClick);
        Fill();
        m_services.platform.LogEvent(kEvent, {{u"type"_s, words.value(tab)}});
    });
    connect(this, &Layer::closed, this, [this] { m_services.platform.LogEvent(kEvent, {{u"type"_s, u"close"_s}}); });
    // Until the answer is in, there is nothing to show on another tab.
    m_tabs.veto = [this](int) { return m_loading; };

    Router& router = m_services.router;
    router.On("ResultSocialData", *this, [this](const Message& message) {
        if (!IsOpen())
            return; // a late answer builds nothing into a closed panel
        // The answer replaces all three lists at once, so the busy marks and the recount flag that
        // belonged to the old ones are reset with them.
        m_friends = message.Personal<QList<Classes::OtherUserInfo>>(0);
        m_friendsRecounted = false;
        m_requests = message.Personal<QList<Classes::OtherUserInfo>>(1);
        m_blocks = message.Personal<QList<Classes::OtherUserInfo>>(2);
        m_loading = false;
        m_busy.clear();
        Fill();
    });
    router.On("ResultFrRequest", *this, [this](const Message& message) {
        CallBackFrRequest(Words::Of<Answers::FriendRequest>(message.Personal(1)), message.Personal(2));
    });
    router.On("ResultFriendlyRelations", *this, [this](const Message& message) {
        const QString origin = message.Personal(2);
        // Answers to this panel's own requests are handled even when it is hidden. Those asked for
        // from the user panel matter only while this one is shown, and their toast is muted here.
        if (origin == kOrigin || (origin == u"FromUserPanel" && IsShown()))
            CallBackFriendlyRelations(Words::Of<Answers::Friendship>(message.Personal(1)), message.Personal(3),
                                      origin != kOrigin);
    });
    router.On("ResultBlocksRelations", *this, [this](const Message& message) {
        if (message.Personal(2) == kOrigin)
            CallBackBlocksRelations(Words::Of<Answers::Blocking>(message.Personal(1)), message.Personal(3));
    });
    router.On("ResultFriendlyFlip", *this,
              [this](const Message& message) { CallBackFriendlyFlip(message.Personal<Classes::CallBackResult>(0)); });
    // Answers still awaited may not come over a closed connection, so the rows are released for
    // another try.
    connect(&m_services.connection, &Authorization::closed, this, [this] {
        m_busy.clear();
        Fill();
    });
}

SocialPanel::~SocialPanel()
{
    Retire();
}

void SocialPanel::OpenPanel()
{
    if (IsShown())
        return;
    m_friends.clear();
    m_requests.clear();
    m_blocks.clear();
    m_busy.clear();
    m_tabs.Show(Friends);
    // Set before Fill, which then assigns no rows, so the panel opens empty and not with the rows
    // of an earlier visit.
    m_loading = true;
    Fill();
    Open();
    WhileShown().Start(AskForLists());
    m_services.platform.LogEvent(kEvent, {{u"type"_s, u"open"_s}});
}

// Only sends the question after the wait. The lists themselves arrive in the ResultSocialData
// handler, which also ends the loading.
Task<> SocialPanel::AskForLists()
{
    co_await m_services.clock.Wait(kAskAfter);
    m_services.connection.Send("GetMySocialData");
}

QString SocialPanel::EmptyText() const
{
    // Same order as the tabs, since the current tab's number picks the text.
    static const QStringList texts{u"لیست دوستان شما خالی است"_s, u"درخواست دوستی جدیدی ندارید"_s,
                                   u"لیست سیاه شما خالی است"_s};
    return texts.value(m_tabs.Current());
}

Markup SocialPanel::FriendCounter() const
{
    return Markup(m_friendsRecounted ? u"دوستان: "_s : u"دوستان : "_s) +
           Markup::FromTags(u"\u2066<size=28>%1</size>/%2\u2069"_s.arg(FriendCount()).arg(kCapacity));
}

int SocialPanel::OnlineCount() const
{
    return int(
        std::ranges::count_if(m_friends, [](const auto& user) { return Presence::IsOnline(user.LastTimeOnline); }));
}

// Returns the member list itself and not a copy, because Drop removes from it through this
// reference.
QList<Classes::OtherUserInfo>& SocialPanel::ListOf(Tab tab)
{
    return tab == Friends ? m_friends : tab == Requests ? m_requests : m_blocks;
}

// The pointer leads into the list and holds only until that list changes. Callers take what they
// need from it, such as the name for a toast, before they call Drop; null means no such row.
const Classes::OtherUserInfo* SocialPanel::Find(Tab tab, const QString& tag)
{
    const QList<Classes::OtherUserInfo>& list = ListOf(tab);
    const auto found = std::ranges::find(list, tag, &Classes::OtherUserInfo::Tag);
    return found == list.end() ? nullptr : &*found;
}

void SocialPanel::Fill()
{
    const auto tab = Tab(m_tabs.Current());
    // One moment serves the whole pass, so the presence texts of all rows are measured from the
    // same time.
    const QDateTime now = m_services.clock.Now();
    QList<CardList::Row> rows;
    if (!m_loading) {
        for (const Classes::OtherUserInfo& user : ListOf(tab)) {
            PlayerLine line = LineOf(user, tab, m_services.player, now);
            // The mark is taken anew at each pass, which is why code that changes m_busy follows
            // it with Fill to make the change visible.
            line.acting = m_busy.contains(user.Tag);
            rows.append({user.Tag, QVariant::fromValue(line)});
        }
    }
    // Rows come only with an answer or a tab.
    m_rows.Assign(rows, CardList::Entrance::Fade);
    emit changed();
}

void SocialPanel::Drop(Tab tab, const QString& tag)
{
    m_busy.remove(tag);
    // The tag must not be a reference into this very list: removal moves the entries, and the
    // comparison would go on with a changed text. The callbacks pass tags taken from the message.
    ListOf(tab).removeIf([&](const auto& user) { return user.Tag == tag; });
    // Stays set once a friend has been removed, until a new answer brings fresh lists;
    // FriendCounter picks its label by it.
    m_friendsRecounted = m_friendsRecounted || tab == Friends;
    Fill();
    // Only the requests tab touches the hub's notice, and only after the entry is gone from the
    // list.
    if (tab == Requests)
        m_hub.UpdateNotice();
}

void SocialPanel::ShowProfile(const QString& tag)
{
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_hub.OpenProfile(tag);
}

void SocialPanel::Act(const QString& tag, const QString& action)
{
    // The busy check keeps a second tap from sending the same action again while the first is
    // unanswered.
    if (!IsOpen() || m_loading || m_busy.contains(tag))
        return;
    const auto tab = Tab(m_tabs.Current());
    // The tag is looked up in the current tab's list, so a tap for a row that has gone in the
    // meantime does nothing.
    const Classes::OtherUserInfo* user = Find(tab, tag);
    if (!user)
        return;
    // An action word that matches none of these branches is ignored. Nudge and Reject take the
    // record by value, since they wait for the player's reply and the list this pointer leads into
    // may be replaced before it comes.
    if (action == u"nudge") {
        WhileShown().Start(Nudge(*user));
    } else if (action == u"remove") {
        m_services.errorPopup.SetupConfirmPopupWithSa(
            u"حذف دوست"_s, RelationButtons::RemovalQuestion(user->UName), u"تایید"_s, [this, tag] {
                // The row keeps its button: the answer takes it away.
                Authorization& connection = m_services.connection;
                connection.Send("FriendlyRelations", {connection.Personal(tag), connection.Personal(kOrigin)});
            });
    } else if (action == u"accept") {
        m_services.sounds.PlaySound(DataSound::ButtonClick);
        // Marked before Fill so that the redraw shows the row as acting before the request leaves.
        m_busy.insert(tag);
        Fill();
        Authorization& connection = m_services.connection;
        // The flag is the decision: true accepts here, and Reject sends the same method with
        // false.
        connection.Send("FriendlyRelationsRequest", {connection.Personal(tag), true});
    } else if (action == u"reject") {
        WhileShown().Start(Reject(*user));
    } else if (action == u"unblock") {
        m_services.sounds.PlaySound(DataSound::ButtonClick);
        Send("BlocksRelations", tag);
    }
}

Task<> SocialPanel::Nudge(Classes::OtherUserInfo friendInfo)
{
    // The time limit is looked up in the account's own friend record, as the lists of this panel
    // are a separate answer.
    const QList<Classes::Friends>& friends = m_services.player.u().Relationships.Friends;
    const auto entry = std::ranges::find(friends, friendInfo.Tag, &Classes::Friends::Tag);
    const QDateTime now = m_services.clock.Now();
    if (entry == friends.end()) {
        m_services.sounds.PlaySound(DataSound::ButtonClick);
        m_services.toasts.AddToast(Warning, u"اطلاعات بازیکن پیدا نشد..."_s);
        co_return;
    }
    // A time that is empty or unreadable does not hold the player back: the question is asked, and
    // the server can still refuse with LimitTime. At the exact moment of the limit the nudge is
    // allowed.
    if (const QDateTime next = Dates::Parse(entry->NextFlip); next.isValid() && now < next) {
        m_services.sounds.PlaySound(DataSound::ButtonClick);
        m_services.toasts.AddToast(Warning, CoolDown(next, now));
        co_return;
    }
    ErrorPopup::Request request{
        .title = u"تلنگر به دوست"_s,
        .details = Markup::FromTags(
            u"با زدن کلید تایید، اگر دوستت به اینترنت متصل باشه یک پیام فوری از طرف شما دریافت میکنه!<br>اینطوری میتونی دوستت رو خبر کنی به بازی بیاد و باهم به جنگ با مافیا برید..."_s),
        .btnTitle = u"تایید"_s};
    // The iterator into the account's friends is not used past this wait, during which the account
    // may change; only the copied record is read afterwards.
    const bool confirmed = co_await m_services.errorPopup.Ask(std::move(request));
    if (!confirmed)
        co_return;
    // Taken down by CallBackFriendlyFlip, whatever the answer is.
    m_services.waiting.Activate(u"در حال ارسال پیام"_s);
    m_services.connection.Send("FriendlyFlip", {m_services.connection.Personal(friendInfo.Tag)});
}

Task<> SocialPanel::Reject(Classes::OtherUserInfo requester)
{
    ErrorPopup::Request request{.title = u"عدم پذیرش درخواست دوستی"_s,
                                .details = Markup::FromTags(u"شما در حال رد کردن درخواست دوستی بازیکن "_s) +
                                           RelationButtons::NameInQuestion(requester.UName) +
                                           Markup::FromTags(u" هستید، آیا از این بابت مطمئن هستید؟"_s),
                                .btnTitle = u"تایید"_s};
    const bool confirmed = co_await m_services.errorPopup.Ask(std::move(request));
    if (!confirmed)
        co_return;
    // The row is marked only after the confirmation, so backing out of the question leaves its
    // buttons usable.
    m_busy.insert(requester.Tag);
    Fill();
    Authorization& connection = m_services.connection;
    connection.Send("FriendlyRelationsRequest", {connection.Personal(requester.Tag), false});
}

// For methods that take a tag and an origin. The origin matters: the handler of the block answers
// ignores those that do not carry this panel's.
void SocialPanel::Send(const char* method, const QString& tag)
{
    m_busy.insert(tag);
    Fill();
    Authorization& connection = m_services.connection;
    connection.Send(method, {connection.Personal(tag), connection.Personal(kOrigin)});
}

void SocialPanel::CallBackFrRequest(Answers::FriendRequest result, const QString& tag)
{
    using enum Answers::FriendRequest;
    const Classes::OtherUserInfo* found = Find(Requests, tag);
    // Copied out for the toasts; it stays empty when the request is no longer listed.
    const QString name = found ? found->UName : QString();
    // The server's InBlockList does not say who blocked whom. The player's own block list decides
    // which of the two texts is shown.
    const bool blockedBySelf = m_services.player.u().Relationships.Blocks.contains(tag);
    // A row that goes is freed with it; one that stays after a refusal or an unknown word keeps its buttons without
    // taps until the panel opens again, so that the same refusal is not asked for twice.
    switch (result) {
    case FriendshipConfirm:
        // Without the row there is no record to move to the friends, so the rows are only redrawn.
        if (!found)
            return Fill();
        // The record is copied to the friends before Drop takes it from the requests; the other
        // way round, the pointer would no longer be valid.
        m_friends.append(*found);
        m_friendsRecounted = true;
        m_services.toasts.AddToast(Successful, Named(u"درخواست دوستی بازیکن "_s, name, u" پذیرفته شد"_s), 2);
        break;
    case FriendshipRejected:
        m_services.toasts.AddToast(Successful, Named(u"درخواست دوستی بازیکن "_s, name, u" رد شد"_s), 2);
        break;
    case InBlockList:
        m_services.toasts.AddToast(Warning,
                                   blockedBySelf
                                       ? Named(u"بازیکن "_s, name, u" در لیست سیاه شماست!"_s)
                                       : Named(u"به نظر میرسه شما در لیست سیاه بازیکن "_s, name, u" هستید!"_s),
                                   2);
        break;
    case CantFindRequest:
        m_services.toasts.AddToast(Warning, u"درخواست نامعتبر!"_s, 2);
        break;
    case CantFindTargetUser:
        m_services.toasts.AddToast(Warning, u"اطلاعات بازیکن مورد نظر پیدا نشد"_s, 2);
        break;
    case MaxCapacity:
        m_services.toasts.AddToast(Warning, u"لیست دوستان شما تکمیل شده"_s, 2);
        return Fill();
    case Error:
        m_services.toasts.AddToast(LowLevelError, kFailed, 2);
        return Fill();
    case Unknown:
        return Fill();
    }
    m_busy.remove(tag);
    // Reached by acceptance, rejection and the refusals that make the request pointless. A full
    // friend list, an error or an unknown word has returned above and keeps the row.
    Drop(Requests, tag);
}

void SocialPanel::CallBackFriendlyRelations(Answers::Friendship result, const QString& tag, bool muteToast)
{
    using enum Answers::Friendship;
    m_busy.remove(tag);
    const Classes::OtherUserInfo* found = Find(Friends, tag);
    // A break for someone not in the list falls through to a plain redraw with no toast, for
    // example when the lists have not arrived yet.
    if (result == FriendshipBreak && found) {
        if (!muteToast)
            m_services.toasts.AddToast(Successful,
                                       Named(u"ارتباط دوستانه با بازیکن "_s, found->UName, u" خاتمه یافت."_s), 2);
        // The name had to be read for the toast first, as Drop removes the record that found
        // points to.
        return Drop(Friends, tag);
    }
    if (!muteToast && result == CantFindTargetUser)
        m_services.toasts.AddToast(Warning, u"اطلاعات بازیکن مورد نظر پیدا نشد..."_s, 2);
    else if (!muteToast && result == Error)
        m_services.toasts.AddToast(LowLevelError, kFailed, 2);
    Fill();
}

void SocialPanel::CallBackBlocksRelations(Answers::Blocking result, const QString& tag)
{
    using enum Answers::Blocking;
    m_busy.remove(tag);
    const Classes::OtherUserInfo* found = Find(Blocks, tag);
    if (result == UnBlockedSuccessfully && found) {
        m_services.toasts.AddToast(Successful, Named(u"بازیکن "_s, found->UName, u" از لیست سیاه خارج شد"_s), 2);
        return Drop(Blocks, tag);
    }
    // A player who no longer exists cannot be unblocked, so his row goes too. The friends'
    // callback differs here: it warns and keeps the row.
    if (result == CantFindTargetUser) {
        m_services.toasts.AddToast(Warning, u"اطلاعات بازیکن مورد نظر پیدا نشد..."_s, 2);
        return Drop(Blocks, tag);
    }
    if (result == Error)
        m_services.toasts.AddToast(LowLevelError, kFailed, 2);
    // An unknown word, or a success for a tag that is not listed, ends here with the row released
    // and nothing said.
    Fill();
}

void SocialPanel::CallBackFriendlyFlip(const Classes::CallBackResult& result)
{
    // Comes before any branch, so that no outcome, not even an unknown word, leaves the waiting
    // notice up.
    m_services.waiting.DeActive();
    // The meaning of Data depends on Result: after a success it is the "tag,time" of the next
    // nudge, otherwise it is the word for the refusal.
    if (Words::Of<Answers::Outcome>(result.Result) == Answers::Outcome::Successful) {
        KeepNextFlip(m_services.player, result.Data);
        m_services.toasts.AddToast(Successful, u"پیام شما با موفقیت ارسال شد"_s);
        return;
    }
    switch (Words::Of<Answers::Nudge>(result.Data)) {
    case Answers::Nudge::FriendsIsOnline:
        m_services.toasts.AddToast(Warning, u"دوستت آنلاینه و نیازی به تلنگر زدن نیست!"_s);
        break;
    case Answers::Nudge::FriendNotFound:
        m_services.toasts.AddToast(Warning, u"اطلاعات دوستت پیدا نشد، لطفا چند دقیقه بعد دوباره تلاش کن"_s);
        break;
    case Answers::Nudge::LimitTime: {
        KeepNextFlip(m_services.player, result.Data2);
        // section from field 1 returns all that follows the first comma, the same part
        // KeepNextFlip stores: "K7,T" gives "T".
        const QDateTime next = Dates::Parse(result.Data2.section(u',', 1));
        // An unreadable time is replaced by the present, which CoolDown raises to its minimum, so
        // the toast then speaks of one minute.
        m_services.toasts.AddToast(Warning,
                                   CoolDown(next.isValid() ? next : m_services.clock.Now(), m_services.clock.Now()));
        break;
    }
    case Answers::Nudge::OpNotFound:
    case Answers::Nudge::Error:
        m_services.toasts.AddToast(LowLevelError, u"خطا... لطفا بازی را بسته و مجددا اجرا کنید"_s);
        break;
    case Answers::Nudge::Unknown:
        break;
    }
}

/*
 * Drives the alliance screen from the session's record of the player's alliance, with most getters
 * reading that record afresh and changed() telling the view to read them again. Member rows are
 * the exception: Fill turns them into four card lists, one per rank group, and remembers their
 * order. The constructor wires the controls to the session: tab picks and refusals, news of the
 * alliance or the account, and the server's replies. Actions wait for an open screen with its
 * badge shown, then check the player's rank before they open another screen, warn, or ask for
 * confirmation. Leaving and deleting run as coroutines that send a request once the player
 * confirms, and their results come back through the router's handlers.
 */
#include "menu/alliances/AlliancePanel.h"

#include "assets/Art.h"
#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Emoji.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "menu/alliances/AllianceRules.h"
#include "menu/shell/UIController.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/ToastController.h"
#include "ui/feedback/WaitingController.h"
#include "ui/profile/PlayerLine.h"
#include "wire/Message.h"
#include "wire/Words.h"

#include <algorithm>

using Enums::AllyRank;
using enum ToastController::Type;

namespace {

const QString kTryLater = u"خطا... لطفا چند دقیقه بعد دوباره تلاش کنید"_s;
const QString kEvent = u"alliance_panel"_s;
// Indexed by the Tab enum, so the order here must follow Details, Members, Technology, Events,
// Actions; value() gives an empty string for an index outside it.
const QStringList kTabEvents{u"view_tab_details"_s, u"view_tab_members"_s, u"view_tab_technology"_s,
                             u"view_tab_events"_s, u"view_tab_settings"_s};

/// The groups' ranks, in the order the screen lists them.
constexpr AllyRank kGroupRanks[] = {AllyRank::R4, AllyRank::R3, AllyRank::R2, AllyRank::R1};

// The name goes in as plain text while the texts around it are read as tags, so words typed by a
// player belong in the middle argument.
Markup Named(const QString& before, const QString& name, const QString& after)
{
    return Markup::FromTags(before) +
           Markup::StringFont(Markup::Plain(name), Markup::Fonts::AlataRegular, u"#F4D487"_s) + Markup::FromTags(after);
}

/// The player's own row as his account has him now: the alliance's list learns of a new name or picture only when
/// it is sent again.
Classes::AllianceMember AsNow(Classes::AllianceMember member, const Classes::User& self)
{
    // The tag identifies the player; other members come back untouched. The member is taken by
    // value, so the session's list is not altered.
    if (member.UserTag == self.Tag) {
        member.UserName = self.Uname;
        member.AvatarPicture = self.ProfilePicture;
        member.AvatarFrame = self.Frames.ActiveAvatarFrame;
    }
    return member;
}

} // namespace

// The two pending requests name the same replies that the router handles below, so a change to a
// reply's name has to be made in both places.
AlliancePanel::AlliancePanel(UIController& hub)
    : PanelManager(hub.services.layers, ViewAt(u"menu/alliances/AllianceView.qml"))
    , m_hub(hub)
    , m_services(hub.services)
    , m_memberActions(hub, this)
    , m_reveal(hub.services.clock, this)
    , m_leave(hub.services, {u"ResultLeaveFromAlliance"_s})
    , m_remove(hub.services, {u"ResultRemoveAlliance"_s})
{
    hub.Register(
        MenuScreen::Alliance, [this] { OpenPanel(); }, this);
    // Every way out leaves with the backdrop growing away, the contents unscaled.
    DismissGrowing();

    // True refuses the tab. Technology and Events are refused at any time, the rest until the
    // badge is ready or while the marker slides: a pick at 5000 ms sets m_switchEnds to 5200, so a
    // tap at 5150 is refused and one at 5200 goes through.
    m_tabs.veto = [this](int tab) {
        return !m_reveal.IsReady() || tab == Technology || tab == Events || m_services.clock.Elapsed() < m_switchEnds;
    };
    connect(&m_tabs, &TabState::picked, this, [this](int tab) {
        m_services.sounds.PlaySound(DataSound::ButtonClick);
        m_services.platform.LogEvent(kEvent, {{u"type"_s, kTabEvents.value(tab)}});
        m_switchEnds = m_services.clock.Elapsed() + kTabSwitch;
    });
    // Explains a refusal just for the two tabs without content. A tap refused because the marker
    // is still sliding, or the badge is not ready, passes in silence.
    connect(&m_tabs, &TabState::refused, this, [this](int tab) {
        if (!m_reveal.IsReady() || (tab != Technology && tab != Events))
            return;
        m_services.platform.LogEvent(kEvent, {{u"type"_s, kTabEvents.value(tab)}});
        m_services.toasts.AddToast(Warning, tab == Technology ? u"بخش تکنولوژی اتحاد به زودی فعال خواهد شد"_s
                                                              : u"در حال حاضر رویداد جدیدی وجود ندارد"_s);
    });

    // Back to the first tab as soon as the closing begins, so that the next opening starts on
    // Details.
    connect(this, &Layer::stateChanged, this, [this] {
        if (CurrentState() == State::Closing)
            m_tabs.Reset(Details);
    });
    connect(this, &Layer::closed, this, [this] { m_services.platform.LogEvent(kEvent, {{u"type"_s, u"close"_s}}); });
    // An empty alliance id means that the player belongs to none. Other news refills the rows with
    // their order kept, so they do not jump about while he reads.
    connect(&m_services.player, &PlayerInfo::allianceChanged, this, [this] {
        // The player's own departure, by leaving or by a kick, closes the screen.
        if (IsOpen() && m_services.player.u().Alliance.AllianceId.isEmpty())
            CloseFullScreenWithOutScale(false);
        else if (IsShown())
            Fill(true);
    });
    connect(&m_services.player, &PlayerInfo::accountChanged, this, [this] {
        if (IsShown())
            Fill(true);
    });

    Router& router = m_services.router;
    // The three member actions share one handler, and here anything but "True" counts as a
    // failure. The two replies below work the other way round: anything but "False" counts as a
    // success.
    for (const char* target : {"ResultIncreaseAllyRank", "ResultDecreaseAllyRank", "ResultKickAllyMember"}) {
        router.On(target, *this, [this](const Message& message) { CallBackMemberState(message.Raw(0) == u"True"); });
    }
    // Reports the outcome and leaves the screen alone: the closing comes from allianceChanged,
    // once the player's alliance id is empty.
    router.On("ResultLeaveFromAlliance", *this, [this](const Message& message) {
        if (message.Personal(0) == u"False")
            m_services.toasts.AddToast(LowLevelError, kTryLater);
        else
            m_services.toasts.AddToast(Successful, u"عملیات با موفقیت انجام شد"_s);
    });
    router.On("ResultRemoveAlliance", *this, [this](const Message& message) {
        if (message.Personal(0) == u"False")
            m_services.toasts.AddToast(LowLevelError, kTryLater);
        else
            m_services.toasts.AddToast(Successful, u"اتحاد حذف شد"_s);
    });
}

// Retire is called here, while this class's members still exist; by the time the base's destructor
// runs they are gone.
AlliancePanel::~AlliancePanel()
{
    Retire();
}

const Classes::AllianceClass& AlliancePanel::Alliance() const
{
    return m_services.player.MyAlliance();
}

Enums::AllyRank AlliancePanel::OwnRank() const
{
    return m_services.player.GetAllianceRank();
}

void AlliancePanel::OpenPanel()
{
    if (IsOpen() || m_services.player.u().Alliance.AllianceId.isEmpty())
        return;
    // Each opening starts with the groups unfolded and in the server's order, whatever was on show
    // before. The rows are laid out before Open, so the screen does not appear with old ones.
    m_groupsOpen = {true, true, true, true};
    Fill(false);
    Open();
    m_reveal.Start(WhileShown());
    m_services.platform.LogEvent(kEvent, {{u"type"_s, u"open"_s}});
}

// With the server listing a, b, c in one group, the rows read c, b, a. When d joins, keepOrder
// gives c, b, a, d, and the next opening gives d, c, b, a. The leader's R5 is not among the group
// ranks, so he gets no row here.
void AlliancePanel::Fill(bool keepOrder)
{
    const QDateTime now = m_services.clock.Now();
    const bool presence = AllianceRules::SeesMemberPresence(OwnRank());
    const bool manage = AllianceRules::CanManage(OwnRank());
    const QList<Classes::AllianceMember>& members = Alliance().Members;
    for (int group = 0; group < 4; ++group) {
        // Newest last on the server's list, first here.
        QList<const Classes::AllianceMember*> listed;
        // The list holds pointers into the session's members rather than copies, so that record
        // must not change before the rows are built.
        for (auto member = members.rbegin(); member != members.rend(); ++member) {
            if (member->Rank == kGroupRanks[group])
                listed.append(&*member);
        }
        if (keepOrder) {
            const auto rowOf = [&](const QString& tag) {
                return std::ranges::find(listed, tag, &Classes::AllianceMember::UserTag);
            };
            QList<const Classes::AllianceMember*> kept;
            // Walks the old order and takes those still in this group. A member who left or
            // changed rank is not found and drops out; in his new group the loop below appends
            // him.
            for (const QString& tag : std::as_const(m_shown[group])) {
                if (const auto row = rowOf(tag); row != listed.end())
                    kept.append(*row);
            }
            for (const Classes::AllianceMember* member : std::as_const(listed)) {
                if (!kept.contains(member))
                    kept.append(member);
            }
            listed = kept;
        }
        QList<CardList::Row> rows;
        // Cleared after the old order has been read from it above, then refilled to match the rows
        // for the next pass.
        m_shown[group].clear();
        for (const Classes::AllianceMember* member : std::as_const(listed)) {
            PlayerLine line = PlayerLine::Member(AsNow(*member, m_services.player.u()), now, manage);
            // Ranks that may not see who is present get the row with its status blanked, so the
            // view has nothing to hide.
            if (!presence)
                line.status = {};
            rows.append({member->UserTag, QVariant::fromValue(line)});
            m_shown[group].append(member->UserTag);
        }
        m_groups[group].Assign(rows);
    }
    // Sent once, after all four groups are done. It also refreshes the properties that Fill does
    // not touch, such as the name, badge and rights, as they share this signal.
    emit changed();
}

QString AlliancePanel::Name() const
{
    return Alliance().Name;
}

QString AlliancePanel::Tag() const
{
    return AllianceRules::Bracketed(Alliance().Tag);
}

QString AlliancePanel::Notice() const
{
    // A plain label that wraps, which lays out each colour emoji as a costly glyph.
    return Emoji::AtMost(Utility::Bounded(Alliance().Notice, Classes::AllianceBounds::kNotice), Emoji::kMostInALabel);
}

QUrl AlliancePanel::Badge() const
{
    return Art::AllianceBadge(Alliance().Flag.Badge);
}

int AlliancePanel::Level() const
{
    return Alliance().Level.Level;
}

// The leader counts here, unlike in MemberCount: 12 members with room for 30 read "12/30".
QString AlliancePanel::Capacity() const
{
    return u"%1/%2"_s.arg(Alliance().Members.size()).arg(Alliance().MaxCapacity);
}

int AlliancePanel::TotalTrophies() const
{
    return AllianceRules::TotalTrophies(Alliance());
}

QString AlliancePanel::JoinType() const
{
    return AllianceRules::JoinTypeLabel(Alliance().JoinType);
}

bool AlliancePanel::IsOpenToJoin() const
{
    return Words::Of<Words::JoinType>(Alliance().JoinType) == Words::JoinType::Open;
}

QString AlliancePanel::RequiredTrophy() const
{
    return Alliance().JoinRequiredTrophy;
}

// Without a leader this is still a PlayerLine, an empty one, so the view can read its fields. The
// leader's presence has a rule of its own, apart from the one Fill uses for the groups.
QVariant AlliancePanel::LeaderLine() const
{
    const Classes::AllianceMember* leader = AllianceRules::Leader(Alliance());
    if (!leader)
        return QVariant::fromValue(PlayerLine());
    PlayerLine line = PlayerLine::Member(AsNow(*leader, m_services.player.u()), m_services.clock.Now(), false);
    if (!AllianceRules::SeesLeaderPresence(OwnRank()))
        line.status = {};
    return QVariant::fromValue(line);
}

// Takes the leader off the total: 12 members with one R5 give 11, and an alliance with no leader
// keeps its full number.
int AlliancePanel::MemberCount() const
{
    return int(Alliance().Members.size()) - AllianceRules::CountOf(Alliance(), AllyRank::R5);
}

bool AlliancePanel::HasLeader() const
{
    return AllianceRules::Leader(Alliance()) != nullptr;
}

// In the order of kGroupRanks, so that entry n is the count for Group(n). R4 alone shows its
// limit.
QStringList AlliancePanel::GroupCounts() const
{
    const Classes::AllianceClass& alliance = Alliance();
    return {u"%1/%2"_s.arg(AllianceRules::CountOf(alliance, AllyRank::R4)).arg(AllianceRules::kMaxR4),
            QString::number(AllianceRules::CountOf(alliance, AllyRank::R3)),
            QString::number(AllianceRules::CountOf(alliance, AllyRank::R2)),
            QString::number(AllianceRules::CountOf(alliance, AllyRank::R1))};
}

int AlliancePanel::Rank() const
{
    return int(OwnRank());
}

QString AlliancePanel::RankTitle() const
{
    // Rank 1 takes the first title and rank 5 the last. A rank outside that range gives an empty
    // string through value(), so 0 looks up -1 and finds nothing.
    static const QStringList titles{u"عضو"_s, u"عضو ارشد"_s, u"افسر"_s, u"معاون"_s, u"رهبر"_s};
    return titles.value(Rank() - 1);
}

int AlliancePanel::RequestCount() const
{
    return CanApprove() ? int(Alliance().MembershipRequests.size()) : 0;
}

QString AlliancePanel::RequestNotice() const
{
    // Embedded left to right, so that the sign stays before the number in a Persian line: an isolate does not
    // keep it there in a line that begins in Persian.
    const int count = RequestCount();
    // U+202A opens the embedding and U+202C ends it, so 3 requests give "+3" between two invisible
    // marks.
    return count < 1 ? QString() : u"\u202A+%1\u202C"_s.arg(count);
}

// This and the four getters below serve both the view's properties and the actions, which ask
// again when tapped; a change to a rule in AllianceRules therefore reaches both.
bool AlliancePanel::CanChangeSettings() const
{
    return AllianceRules::CanChangeSettings(OwnRank());
}

bool AlliancePanel::CanApprove() const
{
    return AllianceRules::CanApprove(OwnRank());
}

bool AlliancePanel::CanSendLetter() const
{
    return AllianceRules::CanSendLetter(OwnRank());
}

bool AlliancePanel::CanDelete() const
{
    return AllianceRules::CanDelete(OwnRank());
}

bool AlliancePanel::CanLeave() const
{
    return AllianceRules::CanLeave(OwnRank());
}

void AlliancePanel::ToggleGroup(int group)
{
    if (!TakesTaps() || group < 0 || group >= m_groupsOpen.size())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // Folding changes no rows, so the signal is enough and Fill is not needed.
    m_groupsOpen[group] = !m_groupsOpen[group];
    emit changed();
}

void AlliancePanel::TapMember(const QString& tag)
{
    if (!TakesTaps())
        return;
    const QList<Classes::AllianceMember>& members = Alliance().Members;
    const auto member = std::ranges::find(members, tag, &Classes::AllianceMember::UserTag);
    // The tag comes from the view and is looked up afresh, so a tap on someone who is no longer in
    // the alliance does nothing.
    if (member == members.end())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // An officer's own row opens his popup too, with nothing in it but the profile; the leader's opens the profile,
    // for nobody acts on him.
    if (AllianceRules::CanManage(OwnRank()) && member->Rank != AllyRank::R5)
        m_memberActions.OpenFor(*member);
    else
        m_hub.OpenProfile(tag);
}

void AlliancePanel::Deny()
{
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_services.toasts.AddToast(LowLevelError, u"دسترسی غیر مجاز"_s);
}

void AlliancePanel::OpenSettings()
{
    if (!TakesTaps())
        return;
    if (!CanChangeSettings())
        return Deny();
    m_hub.Open(MenuScreen::AllianceSettings);
}

void AlliancePanel::OpenApproval()
{
    if (!TakesTaps())
        return;
    if (!CanApprove())
        return Deny();
    m_hub.Open(MenuScreen::MembershipApproval);
}

void AlliancePanel::SendLetter()
{
    if (!TakesTaps())
        return;
    if (!CanSendLetter())
        return Deny();
    const QDateTime now = m_services.clock.Now();
    // A missing or unreadable time does not hold the letter back. With the next one due at 12:00,
    // a tap at 11:40 shows the wait, and one at exactly 12:00 opens the letter.
    if (const QDateTime next = Dates::Parse(Alliance().NextLetterSendTime); next.isValid() && now < next) {
        m_services.sounds.PlaySound(DataSound::ButtonClick);
        m_services.toasts.AddToast(Warning, AllianceRules::LetterWait(next, now));
        return;
    }
    m_hub.Open(MenuScreen::AllianceLetter);
}

void AlliancePanel::OpenList()
{
    if (!TakesTaps())
        return;
    m_hub.Open(MenuScreen::AllianceList);
}

void AlliancePanel::ComingSoon()
{
    if (!TakesTaps())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_services.toasts.AddToast(Warning, u"این بخش به زودی فعال خواهد شد"_s);
}

void AlliancePanel::DeleteAlliance()
{
    // Delete and Leave start in the same scope, so an open question of either holds off both, and
    // a request still awaiting its reply is not sent twice.
    if (!TakesTaps() || m_remove.IsPending() || WhileShown().IsBusy())
        return;
    if (!CanDelete())
        return Deny();
    // The one who deletes is a member himself, so a size of 1 is an alliance already emptied of
    // others. The rank is checked first, so that those who may not delete are not told to kick
    // anybody.
    if (Alliance().Members.size() > 1) {
        m_services.sounds.PlaySound(DataSound::ButtonClick);
        m_services.toasts.AddToast(Warning, u"پیش از حذف اتحاد باید تمامی اعضا را اخراج کنید!"_s);
        return;
    }
    WhileShown().Start(Delete());
}

Task<> AlliancePanel::Delete()
{
    ErrorPopup::Request request{
        .title = u"حذف اتحاد"_s,
        .details = Named(
            u"شما در حال حذف اتحاد "_s, Alliance().Name,
            u" هستید، پس از حذف اتحاد تکنولوژی ، سطح و فروشگاه اتحاد از بین خواهد رفت و به هیچ عنوان قابل بازیابی نخواهد بود، آیا از این بابت مطمئن هستید ؟"_s),
        .btnTitle = u"تایید و حذف اتحاد"_s};
    const bool confirmed = co_await m_services.errorPopup.Ask(std::move(request));
    if (!confirmed)
        co_return;
    // The wait begins before the request is sent, so that the reply finds it already pending.
    m_remove.Begin(u"لطفا منتظر بمانید"_s);
    m_services.connection.Send("RemoveAlliance");
    // Closes without waiting for the reply, unlike Leave; the result's toast comes from the
    // ResultRemoveAlliance handler, which does not need the screen open.
    CloseFullScreenWithOutScale(true);
}

void AlliancePanel::LeaveAlliance()
{
    if (!TakesTaps() || m_leave.IsPending() || WhileShown().IsBusy())
        return;
    // The refusal explains itself instead of using Deny, because the leader has another way out:
    // deleting the alliance.
    if (!CanLeave()) {
        m_services.sounds.PlaySound(DataSound::ButtonClick);
        m_services.toasts.AddToast(Warning, u"لیدر اتحاد، تنها با حذف اتحاد می تواند اتحاد را ترک کند"_s);
        return;
    }
    WhileShown().Start(Leave());
}

Task<> AlliancePanel::Leave()
{
    ErrorPopup::Request request{
        .title = u"ترک اتحاد"_s,
        .details = Named(u"شما در حال ترک اتحاد "_s, Alliance().Name, u" هستید، آیا از این بابت مطمئن هستید ؟"_s),
        .btnTitle = u"تایید و ترک اتحاد"_s};
    const bool confirmed = co_await m_services.errorPopup.Ask(std::move(request));
    if (!confirmed)
        co_return;
    // The screen stays until the news of the player's own departure.
    m_leave.Begin(u"لطفا منتظر بمانید"_s);
    // On success the allianceChanged handler closes the screen; after a "False" reply the player
    // stays where he is and sees the error toast.
    m_services.connection.Send("LeaveFromAlliance");
}

// The popup closes on failure as well as on success. The rows are not changed here: they follow
// when the session reports the alliance's change.
void AlliancePanel::CallBackMemberState(bool ok)
{
    if (ok)
        m_services.toasts.AddToast(Successful, u"عملیات موفقیت آمیز"_s);
    else
        m_services.toasts.AddToast(LowLevelError, u"خطا..."_s);
    m_memberActions.Close(true);
}

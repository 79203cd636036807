/*
 * Runs the chat panel with its public and alliance rooms. Packets from the router pass through
 * OnChat() into one of two histories, and Refresh() turns both into the rows shown, leaving out
 * blocked senders. Code that changes a history, or something a card depends on, therefore has to
 * call Refresh() afterwards. Outgoing text and stickers pass the gate first and leave through
 * Send(); nothing is added locally, so the player's own message appears once the server sends it
 * back. While the panel is closed, a new text message also lights the badge and a short preview.
 */
#include "menu/chat/ChatRoom.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Emoji.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "core/TextCleaner.h"
#include "menu/home/HomeScreen.h"
#include "menu/shell/UIController.h"
#include "menu/social/ReportPopup.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "session/Schedules.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/ToastController.h"
#include "wire/Answers.h"
#include "wire/Message.h"
#include "wire/WireError.h"

using Classes::ChatPacket;
using Enums::ChatRoomMode;
using Enums::CPacketMode;
using Toast = ToastController::Type;

namespace {

const QString kPublicTitle = u"گفتگوی عمومی"_s;
const QString kAllianceTitle = u"گفتگوی اتحاد"_s;
const QString kEvent = u"chatroom_panel"_s;

// A first field that cannot be read counts as no removal, so the caller still reports that
// message.
bool IsRemoval(const Message& message)
{
    try {
        return Words::Of<Answers::Chat>(message.System(0)) == Answers::Chat::RemoveMessage;
    } catch (const WireError&) {
        return false;
    }
}

// Every mode other than Alliance falls back to Public, so a packet has exactly one history to go
// to.
ChatRoomMode RoomOf(const ChatPacket& packet)
{
    return packet.CrMode == ChatRoomMode::Alliance ? ChatRoomMode::Alliance : ChatRoomMode::Public;
}

QString ToneOf(Enums::NoticeMessageType type)
{
    switch (type) {
    case Enums::NoticeMessageType::Red:
        return u"red"_s;
    case Enums::NoticeMessageType::Yellow:
        return u"yellow"_s;
    default:
        return u"green"_s;
    }
}

/// The most of a message that a bubble shows.
constexpr qsizetype kLongestShown = 600;
/// And of its emoji, each a picture that its layout places: a few rows of them.
constexpr int kMostEmojiShown = 40;

// Leaves the year out: month 3, day 7 at 14:05 becomes 03/07 - 14:05. A year of 0 is taken as no
// date, and the card then shows no time.
QString SolarTime(const QDateTime& time)
{
    const Dates::SolarDate day = Dates::ToSolarHijri(time.date());
    if (day.year == 0)
        return {};
    return u"%1/%2 - %3"_s.arg(day.month, 2, 10, QChar(u'0'))
        .arg(day.day, 2, 10, QChar(u'0'))
        .arg(time.toString(u"HH:mm"_s));
}

} // namespace

ChatRoom::ChatRoom(UIController& hub, ReportPopup& report)
    : PopupManager(hub.services.layers, ViewAt(u"menu/chat/ChatRoomView.qml"), &hub)
    , m_hub(hub)
    , m_services(hub.services)
    , m_gate(hub.services, this)
    , m_entry(
          0,
          [](const QString& typed) { return TextCleaner::Clean(Emoji::Collapse(typed), TextCleaner::Variant::Typing); },
          this)
    , m_fill(hub.services)
{
    hub.Register(MenuScreen::Chat, std::bind_front(&ChatRoom::OpenPanel, this), this);

    Router& router = m_services.router;
    router.On("LobbyChatMessage", *this, [this](const Message& message) { OnChat(message, ChatRoomMode::Public); });
    router.On("AllianceChat", *this, [this](const Message& message) {
        try {
            OnChat(message, ChatRoomMode::Alliance);
        } catch (const WireError& error) {
            // The crash reporter hears of it, but for a removal; the message is dropped as any unreadable one is.
            if (!IsRemoval(message))
                m_services.platform.ReportException(u"Unhandled Exception AllianceChat "_s +
                                                    QString::fromUtf8(error.what()));
            throw;
        }
    });

    connect(&m_services.schedules, &Schedules::chatBanStarted, this, [this] {
        // False when no unfinished ban with a readable end is found; the draft and the open boxes
        // are then left alone.
        if (!m_gate.Ban())
            return;
        // Nothing is left open that a banned player could use.
        m_entry.Clear();
        CloseEmojiBox(true);
        DismissReport(true);
    });
    connect(&m_services.schedules, &Schedules::chatBanEnded, &m_gate, &ChatGate::Lift);
    router.On("AllianceWork", *this, [this](const Message& message) {
        const auto kind = Words::Of<Answers::AllianceWork>(message.System(0));
        if (kind != Answers::AllianceWork::AllyMemberKickedOut && kind != Answers::AllianceWork::AllyMemberLeaved)
            return;
        // The message can concern another member; only the player's own departure empties the
        // alliance room and closes the panel.
        if (message.System<Classes::AllianceMember>(1).UserTag != m_services.player.u().Tag)
            return;
        LeftAlliance();
        ClosePanel(true);
    });
    router.On("ResultLeaveFromAlliance", *this, [this](const Message& message) {
        // Any answer but the exact text False counts as having left.
        if (message.Personal(0) != u"False")
            LeftAlliance();
    });
    connect(&report, &ReportPopup::sent, this, [this](const ReportSubject& subject) {
        if (subject.chatId.isEmpty())
            return;
        // Card() stops marking a message as reportable once its id is in this set, and Refresh()
        // carries that to the rows.
        m_reported.insert(subject.chatId);
        Refresh();
    });
    hub.Docked()->Add(&m_previewScreen);

    connect(&m_services.player, &PlayerInfo::accountChanged, this, [this] {
        // A member who leaves while in the alliance's room is put back in the public one.
        if (!InAlliance())
            LeftAlliance();
        else
            Refresh();
    });
    connect(&m_entry, &TextEntry::textChanged, this, &ChatRoom::typedChanged);
    connect(&m_fill, &PendingRequest::pendingChanged, this, &ChatRoom::changed);
    connect(&m_gate, &ChatGate::changed, this, &ChatRoom::changed);
    connect(this, &Layer::closed, this, [this] {
        m_entry.Clear();
        // Drops a staff question that is still waiting, so that a late answer cannot send from a
        // closed panel.
        m_confirm.Clear();
        CloseEmojiBox(true);
        DismissReport(true);
        m_services.platform.LogEvent(kEvent, {{u"type"_s, u"close"_s}});
        emit changed();
    });
}

// Also runs on each account change while the player is in no alliance, so it has to stay harmless
// when repeated. The mode is reset before Refresh() so that listeners of changed() already find
// the public room.
void ChatRoom::LeftAlliance()
{
    m_alliance.clear();
    m_mode = ChatRoomMode::Public;
    Refresh();
}

void ChatRoom::ClosePanel(bool silence)
{
    if (IsShown())
        Close(silence);
}

ChatRoom::~ChatRoom()
{
    Retire();
}

void ChatRoom::OpenPanel()
{
    m_gate.Restore();
    m_hub.Home().Badge(MenuScreen::Chat)->DeActive();
    // A preview cleared during its wait does not reach the lines that hide it, so the flag is put
    // down here by hand.
    m_previewFlow.Clear();
    m_previewShown = false;
    emit previewChanged();
    Refresh();
    OpenChatRoom();
    // The wait is shown only until the first public history has come. Later openings show the kept
    // rows at once, while the request below brings a fresh list to replace them.
    if (!m_filled)
        m_fill.BeginQuietly();
    m_services.connection.Send("GetLastLobbyMessages");
    m_services.platform.LogEvent(kEvent, {{u"type"_s, u"open"_s}});
}

bool ChatRoom::InAlliance() const
{
    return !m_services.player.u().Alliance.AllianceId.isEmpty();
}

QString ChatRoom::Typed() const
{
    return Emoji::Expand(m_entry.Text());
}

QString ChatRoom::RoomTitle() const
{
    return IsAllianceRoom() ? kAllianceTitle : kPublicTitle;
}

QString ChatRoom::Placeholder() const
{
    if (m_gate.IsMuted())
        return u"ارسال پیام جدید پس از %1 ثانیه"_s.arg(m_gate.MuteLeft());
    return kPublicTitle;
}

const QList<ChatPacket>& ChatRoom::History(ChatRoomMode mode) const
{
    return mode == ChatRoomMode::Alliance ? m_alliance : m_public;
}

void ChatRoom::SwitchChatRoomMode()
{
    // Outside an alliance LeftAlliance() keeps the mode at Public, and there is nothing to switch
    // to.
    if (!InAlliance())
        return;
    Click();
    m_mode = IsAllianceRoom() ? ChatRoomMode::Public : ChatRoomMode::Alliance;
    emit changed();
}

// The room argument says which history a full list replaces. A single new message is filed by its
// own CrMode instead, and a removal is looked for in both rooms.
void ChatRoom::OnChat(const Message& message, ChatRoomMode room)
{
    switch (Words::Of<Answers::Chat>(message.System(0))) {
    case Answers::Chat::NewMessage:
        Receive(message.System<ChatPacket>(1));
        break;
    case Answers::Chat::RemoveMessage:
        Remove(message.System(1));
        break;
    case Answers::Chat::ResultLastMessages:
        (room == ChatRoomMode::Alliance ? m_alliance : m_public) = message.Personal<QList<ChatPacket>>(1);
        if (room == ChatRoomMode::Public) {
            // Only the public list ends the wait; an alliance list that arrives first leaves it
            // pending.
            m_filled = true;
            m_fill.End();
        }
        Refresh();
        break;
    case Answers::Chat::Proh:
        if (room == ChatRoomMode::Public)
            m_services.connection.Send("CheckUserSchedules");
        break;
    case Answers::Chat::NotActiveSticker:
        if (room == ChatRoomMode::Public)
            m_services.toasts.AddToast(Toast::Warning, u"این استیکر در لیست استیکر های فعال شما وجود ندارد"_s);
        break;
    case Answers::Chat::Unknown:
        break;
    }
}

void ChatRoom::Receive(const ChatPacket& packet)
{
    const bool notice = packet.PacketMode == CPacketMode::Notice;
    // Notices and the player's own messages are exempt from the block list.
    if (!notice && !IsOwn(packet) && IsBlocked(packet.UserTag))
        return;
    if (IsOpen()) {
        Keep(packet);
        Refresh();
        // Emitted after Refresh(), so the new row is already in place when a listener reacts.
        if (!notice && IsOwn(packet))
            emit ownArrived(RoomOf(packet) == ChatRoomMode::Alliance);
        return;
    }
    // Returning before Keep() means that such a packet leaves no row, badge or preview while the
    // panel is closed.
    if (packet.PacketMode == CPacketMode::Sticker || m_hub.Home().IsChatLocked())
        return;
    Keep(packet);
    Refresh();
    m_hub.Home().Badge(MenuScreen::Chat)->ActivateAdditive();
    m_previewFlow.Restart(ShowPreview(packet));
}

void ChatRoom::Keep(ChatPacket packet)
{
    QList<ChatPacket>& history = RoomOf(packet) == ChatRoomMode::Alliance ? m_alliance : m_public;
    // Room is made before the append, so the list ends with at most kHistory entries. It takes a
    // loop because a full list from the server is stored uncut: from kHistory + 3 entries, four go
    // and one comes.
    while (history.size() >= kHistory)
        history.removeFirst();
    history.append(std::move(packet));
}

void ChatRoom::Remove(const QString& messageId)
{
    // A removal names the message but not its room, so both histories are searched. An id found in
    // neither removes nothing.
    for (QList<ChatPacket>* history : {&m_public, &m_alliance}) {
        const auto found = std::find_if(history->begin(), history->end(),
                                        [&](const ChatPacket& packet) { return packet.MessageId == messageId; });
        if (found != history->end())
            history->erase(found);
    }
    Refresh();
}

Task<> ChatRoom::ShowPreview(ChatPacket packet)
{
    const QString text = Emoji::Expand(packet.FilterMessage);
    if (packet.PacketMode == CPacketMode::Notice) {
        m_preview = Markup::Plain(Utility::WholeCharacters(text, kPreviewLength));
    } else if (packet.UserName.isEmpty()) {
        m_preview = Markup::Plain(Utility::WholeCharacters(text, kPreviewLength));
    } else {
        const bool whole = text.size() + packet.UserName.size() <= kPreviewLength;
        m_preview =
            Markup::Plain(whole ? text + u" :"_s : Utility::WholeCharacters(text, kPreviewLength) + u"... :"_s) +
            Markup::StringFont(Markup::Plain(packet.UserName), Markup::Fonts::AlataRegular);
    }
    m_previewShown = true;
    emit previewChanged();
    emit previewStarted();
    co_await m_services.clock.Wait(kPreviewShown);
    m_previewShown = false;
    emit previewChanged();
}

void ChatRoom::Refresh()
{
    const auto rows = [this](ChatRoomMode room) {
        QList<CardList::Row> out;
        for (const ChatPacket& packet : History(room)) {
            // Filtered here as well as in Receive(), because a list from the server, or messages
            // kept before the block, can hold blocked senders. They stay in the history, so
            // lifting the block brings them back at the next Refresh().
            if (packet.PacketMode != CPacketMode::Notice && !IsOwn(packet) && IsBlocked(packet.UserTag))
                continue;
            out.append({packet.MessageId, Card(packet, room)});
        }
        return out;
    };
    m_publicRows.Assign(rows(ChatRoomMode::Public));
    m_allianceRows.Assign(rows(ChatRoomMode::Alliance));
    emit changed();
}

QVariantMap ChatRoom::Card(const ChatPacket& packet, ChatRoomMode room) const
{
    const bool notice = packet.PacketMode == CPacketMode::Notice;
    const bool sticker = packet.PacketMode == CPacketMode::Sticker;
    const bool own = !notice && IsOwn(packet);
    QVariantMap card{
        {u"id"_s, packet.MessageId},
        {u"notice"_s, notice},
        {u"own"_s, own},
    };
    if (notice) {
        // The server's notices may carry our own tags; the translator lets nothing else through.
        card.insert(u"text"_s,
                    QVariant::fromValue(Markup::FromTags(Utility::Bounded(packet.FilterMessage, kLongestShown))));
        card.insert(u"tone"_s, ToneOf(packet.NoticeType));
        // A notice's card ends here, without a sender, a time or the reportable key; Reportable()
        // reads the missing key as false.
        return card;
    }
    card.insert(u"name"_s, packet.UserName);
    card.insert(u"tag"_s, packet.UserTag);
    // A tag beside no name would stand in for it.
    const bool tagged = room == ChatRoomMode::Public && !packet.UserName.isEmpty();
    card.insert(u"allianceTag"_s, tagged ? packet.AllianceTag : QString());
    card.insert(u"sticker"_s, sticker ? packet.FilterMessage : QString());
    // Codes are expanded before the cut, so both limits apply to the text as shown and not to the
    // codes in the packet.
    card.insert(u"text"_s,
                QVariant::fromValue(sticker ? Markup()
                                            : Markup::Plain(Emoji::AtMost(
                                                  Utility::Bounded(Emoji::Expand(packet.FilterMessage), kLongestShown),
                                                  kMostEmojiShown))));
    card.insert(u"time"_s, sticker ? QString() : SolarTime(packet.MessageTime));
    card.insert(u"picture"_s, packet.AvatarPicture);
    card.insert(u"avatarFrame"_s, packet.AvatarFrame);
    card.insert(u"chatFrame"_s, packet.ChatFrame);
    card.insert(u"reportable"_s,
                !own && !sticker && !packet.UserTag.isEmpty() && !m_reported.contains(packet.MessageId));
    return card;
}

bool ChatRoom::IsBlocked(const QString& tag) const
{
    return !tag.isEmpty() && m_services.player.u().Relationships.Blocks.contains(tag);
}

bool ChatRoom::IsOwn(const ChatPacket& packet) const
{
    // Without the first test, a packet with no tag would count as the player's own whenever the
    // player's tag is empty too, as two empty strings are equal.
    return !packet.UserTag.isEmpty() && packet.UserTag == m_services.player.u().Tag;
}

void ChatRoom::Stm()
{
    if (IsLocked())
        return;
    Click();
    // For staff the spacing rule runs before the confirmation; their message then does not count towards it.
    // What was refused stays typed, to go once the mute is over.
    if (!m_gate.Space())
        return;
    const QString text = TextCleaner::Clean(m_entry.Text(), TextCleaner::Variant::Sending);
    if (text.isEmpty()) {
        m_services.toasts.AddToast(Toast::Warning, u"متن پیامت خیلی کوتاهه"_s, 4);
        // The cleaned text is empty here, so this wipes whatever was typed that did not survive
        // the cleaning.
        m_entry.SetText(text);
        return;
    }
    // Staff leave before the length check and before Sent(), and their typed text is cleared only
    // once they confirm.
    if (m_gate.IsStaff()) {
        m_confirm.Restart(SendAsStaff(u"تایید ارسال"_s, u"ارسال پیام"_s, text));
        return;
    }
    // A text of exactly kLongest goes through; a longer one stays typed so that the player can
    // shorten it.
    if (text.size() > kLongest) {
        m_services.toasts.AddToast(Toast::Warning, u"متن پیام شما خیلی طولانیه"_s, 4);
        return;
    }
    m_gate.Sent();
    m_entry.Clear();
    Send(text);
}

void ChatRoom::SendSticker(const QString& name)
{
    if (IsLocked() || name.isEmpty())
        return;
    Click();
    m_entry.Clear();
    // Unlike in Stm(), staff branch off before the spacing rule, so their sticker neither starts a
    // mute nor counts towards one.
    if (m_gate.IsStaff()) {
        m_confirm.Restart(SendAsStaff(u"تایید ارسال استیکر"_s, u"ارسال استیکر"_s, name));
        return;
    }
    if (!m_gate.Space())
        return;
    m_gate.Sent();
    Send(name);
}

// The strings are taken by value so that they last while the question is open. On a refusal
// nothing is touched, and text from Stm() is still in the entry.
Task<> ChatRoom::SendAsStaff(QString title, QString button, QString text)
{
    const bool confirmed = co_await m_gate.AskStaff(std::move(title), std::move(button));
    if (!confirmed)
        co_return;
    m_entry.Clear();
    Send(text);
}

void ChatRoom::Send(const QString& text)
{
    // The room is read at this moment, which for staff is after their answer and not when they
    // pressed send.
    m_services.connection.Send("NewLobbyChatMessage", {m_services.connection.Personal(text), static_cast<int>(m_mode)});
}

// An emoji's position in this list is the index that AddEmoji() takes, so the order must stay that
// of Emoji::At().
QStringList ChatRoom::EmojiSheet()
{
    QStringList sheet;
    for (int index = 0; index < Emoji::Count(); ++index)
        sheet.append(Emoji::At(index));
    return sheet;
}

QStringList ChatRoom::Stickers() const
{
    return m_services.player.u().Stickers.ActiveStickers;
}

void ChatRoom::AddEmoji(int index)
{
    if (Emoji::At(index).isEmpty() || IsLocked())
        return;
    Click();
    // Appends the code and not the picture: index 12 adds #12, which Typed() expands for display.
    m_entry.SetText(m_entry.Text() + u"#%1"_s.arg(index));
}

void ChatRoom::ShowProfile(const QString& tag)
{
    if (tag.isEmpty())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_hub.OpenProfile(tag);
}

void ChatRoom::Click()
{
    m_services.sounds.PlaySound(DataSound::ButtonClick);
}

void ChatRoom::OpenEmojiBox()
{
    if (m_boxShown || IsLocked())
        return;
    Click();
    m_boxShown = true;
    emit boxChanged();
}

void ChatRoom::CloseEmojiBox(bool silent)
{
    if (!m_boxShown)
        return;
    if (!silent)
        Click();
    m_boxShown = false;
    emit boxChanged();
}

void ChatRoom::PickBoxGroup(int group)
{
    // Only groups 0 and 1 are accepted, and picking the current one makes no sound.
    if (group == m_boxGroup || group < 0 || group > 1)
        return;
    Click();
    m_boxGroup = group;
    emit boxChanged();
}

// Asks Card() instead of repeating its conditions, so a message can be reported exactly when its
// card says so. The pointer leads into the history itself and holds only until that list changes.
const ChatPacket* ChatRoom::Reportable(const QString& messageId) const
{
    for (const ChatPacket& packet : History(m_mode)) {
        if (packet.MessageId == messageId)
            return Card(packet, m_mode).value(u"reportable"_s).toBool() ? &packet : nullptr;
    }
    return nullptr;
}

void ChatRoom::OfferReport(const QString& messageId)
{
    // One offer stands at a time; it has to be dismissed or reported before another message can be
    // offered.
    if (!m_offered.isEmpty() || IsBanned() || !Reportable(messageId))
        return;
    Click();
    m_offered = messageId;
    emit boxChanged();
}

void ChatRoom::DismissReport(bool silent)
{
    if (m_offered.isEmpty())
        return;
    if (!silent)
        Click();
    m_offered.clear();
    emit boxChanged();
}

void ChatRoom::Report(const QString& messageId)
{
    // Checked again, as the message may have been removed or reported since it was offered. The
    // offer is closed either way.
    const ChatPacket* packet = Reportable(messageId);
    DismissReport(true);
    if (!packet)
        return;
    Click();
    // The message is not marked as reported yet. That waits for ReportPopup::sent, so a report
    // given up halfway can be made again.
    m_hub.OpenReport({packet->UserTag, static_cast<int>(RoomOf(*packet)), messageId, packet->UserName});
}

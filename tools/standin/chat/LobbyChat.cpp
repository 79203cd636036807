/*
 * Keeps the history of the public chat room and of each alliance's room in memory, and passes new
 * messages to the connected players. The constructor registers the requests and fills the public
 * room with its first lines. Player messages and server notices both go through Post, which
 * stores, trims and then sends, while a client asking for the last messages gets the stored lists.
 * Bans live in the player's account and are checked each time he writes.
 */
#include "standin/chat/LobbyChat.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "standin/Server.h"
#include "standin/alliances/Alliances.h"
#include "standin/game/Bots.h"
#include "standin/mail/Mailbox.h"
#include "wire/records/Account.h"

#include <QScopeGuard>

namespace Standin {

namespace {

using Enums::ChatRoomMode;
using Enums::CPacketMode;

constexpr quint32 kTalkersSeed = 7;

const char* TargetOf(ChatRoomMode room)
{
    return room == ChatRoomMode::Alliance ? "AllianceChat" : "LobbyChatMessage";
}

} // namespace

LobbyChat::LobbyChat(Server& server)
    : m_server(server)
{
    server.On(u"GetLastLobbyMessages"_s, this, &LobbyChat::GetLastLobbyMessages);
    server.On(u"NewLobbyChatMessage"_s, this, &LobbyChat::NewLobbyChatMessage);

    const QDateTime now = server.clock.Now();
    // The alliances' leaders, who are accounts like any other: a profile opens for them and a report of them
    // counts.
    const struct
    {
        const char16_t* name;
        const char16_t* tag;
        const char16_t* gender;
        const char16_t* ally;
        const char16_t* chatFrame;
        const char16_t* text;
        int minutesAgo;
    } bots[] = {
        {u"Shirin", u"BOT01", u"Female", u"WOLF", u"Chat_Golden", u"سلام به همه، کی پایه یه بازی کلاسیکه؟ #2", 12},
        {u"Kaveh", u"BOT02", u"Male", u"LION", u"Chat_Default", u"من هستم! فقط این بار دکتر نباشم #1", 9},
        {u"Nasim", u"BOT03", u"Female", u"OWL", u"Chat_Silver", u"دیشب کارآگاه شدم و همه رو پیدا کردم #11", 4},
    };
    // Made by a chance of their own, so that the seed gives the same players and games as it would without them.
    Random own(kTalkersSeed);
    // Lends the private generator to the server while the accounts are made; the guard swaps the
    // two back on every way out of the constructor. As own is declared before the guard, it still
    // exists when the guard runs.
    std::swap(server.random, own);
    const auto restore = qScopeGuard([&] { std::swap(server.random, own); });
    for (const auto& bot : bots) {
        Classes::User& talker = Bots::CreateAccount(server, QString::fromUtf16(bot.gender));
        talker.Uname = QString::fromUtf16(bot.name);
        talker.Tag = QString::fromUtf16(bot.tag);
        talker.Frames.ActiveChatFrame = QString::fromUtf16(bot.chatFrame);
        talker.Frames.CollectedChatFrame.append({talker.Frames.ActiveChatFrame, u"Permanent"_s});
        m_public.append({.MessageId = NextId(),
                         .UserName = talker.Uname,
                         .UserTag = talker.Tag,
                         .AllianceTag = QString::fromUtf16(bot.ally),
                         .PacketMode = CPacketMode::Text,
                         .FilterMessage = QString::fromUtf16(bot.text),
                         .MessageTime = now.addSecs(-60 * bot.minutesAgo),
                         .AvatarFrame = talker.Frames.ActiveAvatarFrame,
                         .AvatarPicture = talker.ProfilePicture,
                         .ChatFrame = talker.Frames.ActiveChatFrame,
                         .CrMode = ChatRoomMode::Public});
    }
    // Lands second in the room though its id is the fourth: the bots' lines took chat-1 to chat-3,
    // so ids don't give the order of the messages. Its time is also later than that of the lines
    // around it.
    m_public.insert(1, {.MessageId = NextId(),
                        .PacketMode = CPacketMode::Notice,
                        .NoticeType = Enums::NoticeMessageType::Yellow,
                        .FilterMessage = u"به گفتگوی عمومی خوش آمدید؛ با احترام گفتگو کنید"_s,
                        .MessageTime = now,
                        .CrMode = ChatRoomMode::Public});
}

QString LobbyChat::NextId()
{
    return u"chat-%1"_s.arg(++m_lastId);
}

void LobbyChat::GetLastLobbyMessages(Peer& peer, const Message&)
{
    peer.Send(u"LobbyChatMessage"_s, {peer.System(u"ResultLastMessages"_s), peer.Personal(m_public)});
    const QString alliance = peer.User().Alliance.AllianceId;
    peer.Send(u"AllianceChat"_s, {peer.System(u"ResultLastMessages"_s), peer.Personal(m_alliances.value(alliance))});
}

void LobbyChat::NewLobbyChatMessage(Peer& peer, const Message& request)
{
    const Classes::User& user = peer.User();
    // Cut between whole characters: half an emoji would reach every player in the room.
    const QString text = Utility::WholeCharacters(request.Personal(0), 600);
    const auto room = request.Raw(1) == u"2" ? ChatRoomMode::Alliance : ChatRoomMode::Public;
    // Both cases are dropped without an answer. An alliance message from a player in no alliance
    // would otherwise be filed by Post under an empty id.
    if (text.isEmpty() || (room == ChatRoomMode::Alliance && user.Alliance.AllianceId.isEmpty()))
        return;
    // One unfinished ban whose end lies ahead is enough: after bans of 3600 and 60 seconds given
    // together, the player stays shut out for the hour. At the exact end time he may write again.
    const auto ban = std::find_if(user.CRP.begin(), user.CRP.end(), [&](const Classes::ChatRoomPunish& punish) {
        return !punish.IsFinished && Dates::Parse(punish.UnBanDate) > m_server.clock.Now();
    });
    if (ban != user.CRP.end()) {
        peer.Send(u"LobbyChatMessage"_s, {peer.System(u"Proh"_s)});
        return;
    }
    // The client's own spacing, for a client that skips it. It answers nothing, as the client shows nothing for a
    // refusal of its own but the countdown; an administrator is free of it there, and here.
    const QDateTime now = m_server.clock.Now();
    const auto last = m_lastSent.constFind(user.Tag);
    // The wait runs from the last accepted message: a try after 4999 ms is dropped, one after 5000
    // passes. A dropped try isn't recorded, so it doesn't lengthen the wait.
    if (user.Rank == Words::AccountRank::Gamer && last != m_lastSent.cend() && last->msecsTo(now) < kSpacing.count())
        return;
    m_lastSent.insert(user.Tag, now);
    // Text and stickers share the request: the name of one of the player's stickers is a sticker.
    const bool sticker = user.Stickers.ActiveStickers.contains(text);
    Post({.MessageId = NextId(),
          .UserName = user.Uname,
          .UserTag = user.Tag,
          .AllianceTag = m_server.Get<Alliances>().Of(user).Tag,
          .PacketMode = sticker ? CPacketMode::Sticker : CPacketMode::Text,
          .Message = text,
          .FilterMessage = text,
          .MessageTime = now,
          .AvatarFrame = user.Frames.ActiveAvatarFrame,
          .AvatarPicture = user.ProfilePicture,
          .ChatFrame = user.Frames.ActiveChatFrame,
          .CrMode = room},
         user.Alliance.AllianceId);
}

void LobbyChat::Post(Classes::ChatPacket packet, const QString& allianceId)
{
    const ChatRoomMode room = packet.CrMode;
    QList<Classes::ChatPacket>& history = room == ChatRoomMode::Alliance ? m_alliances[allianceId] : m_public;
    history.append(packet);
    // The oldest go first: the 41st message pushes out the 1st. Rooms are trimmed separately, so a
    // busy public room doesn't shorten an alliance's history.
    while (history.size() > kHistory)
        history.removeFirst();
    for (Peer* peer : m_server.Peers()) {
        if (!peer->IsSignedIn() || (room == ChatRoomMode::Alliance && peer->User().Alliance.AllianceId != allianceId))
            continue;
        peer->Send(QString::fromLatin1(TargetOf(room)), {peer->System(u"NewMessage"_s), peer->System(packet)});
    }
}

void LobbyChat::Notice(const QString& text, Enums::NoticeMessageType type)
{
    // A notice has no sender, and its text goes into FilterMessage alone. Post doesn't use the
    // empty alliance id, since the room is public.
    Post({.MessageId = NextId(),
          .PacketMode = CPacketMode::Notice,
          .NoticeType = type,
          .FilterMessage = text,
          .MessageTime = m_server.clock.Now(),
          .CrMode = ChatRoomMode::Public},
         {});
}

void LobbyChat::Remove(const QString& messageId)
{
    // One counter gives the ids for all rooms, so at most one message matches and the caller
    // needn't name the room. Once out of the history, it no longer reaches players who ask for the
    // last messages.
    const auto matches = [&](const Classes::ChatPacket& packet) { return packet.MessageId == messageId; };
    m_public.removeIf(matches);
    for (auto& room : m_alliances)
        room.removeIf(matches);
    for (Peer* peer : m_server.Peers()) {
        if (peer->IsSignedIn())
            peer->Send(u"LobbyChatMessage"_s, {peer->System(u"RemoveMessage"_s), peer->System(messageId)});
    }
}

void LobbyChat::Ban(const QString& tag, int seconds)
{
    Peer* peer = m_server.PeerOf(tag);
    // For a tag without a connected peer nothing is recorded and no letter goes out.
    if (!peer)
        return;
    const QDateTime now = m_server.clock.Now();
    peer->User().CRP.append(
        {.BannedDate = Dates::Format(now), .UnBanDate = Dates::Format(now.addSecs(seconds)), .IsFinished = false});
    // The letter's arrival makes the client look at its schedules, and so find the ban.
    m_server.Get<Mailbox>().Post(tag,
                                 {.Title = u"مسدود شدن گفتگو"_s,
                                  .ProfileIcon = u"normal_male_1,null"_s,
                                  .Sender = u"پشتیبانی"_s,
                                  .Message = u"گفتگوی شما به دلیل تخلف موقتا بسته شد."_s},
                                 u"ProhibitedChat"_s);
}

void LobbyChat::Lift(const QString& tag)
{
    Peer* peer = m_server.PeerOf(tag);
    if (!peer)
        return;
    // Closes the whole list, since a single open record would keep the chat shut.
    for (Classes::ChatRoomPunish& punish : peer->User().CRP)
        punish.IsFinished = true;
    // A banned player gets this same word when he writes, so the word alone doesn't tell a ban
    // from its end.
    peer->Send(u"LobbyChatMessage"_s, {peer->System(u"Proh"_s)});
}

} // namespace Standin

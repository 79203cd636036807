/*
 * Handles what passes between players: profiles, friendships, blocks, nudges and reports.
 * Friendships and open requests are kept as tags on both accounts, so each change has to touch
 * both sides, while a block stands only with the one who set it. Handlers change the accounts
 * first, then answer the asker, and friendship and block changes are then told to the other side
 * if he is connected. The server's signals for signing in and leaving feed the ready-made
 * acquaintances and the last-seen times that profiles show.
 */
#include "standin/social/Relations.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "standin/Server.h"
#include "standin/alliances/Alliances.h"
#include "standin/chat/LobbyChat.h"
#include "standin/game/Games.h"
#include "standin/matchmaking/BotPool.h"
#include "standin/signin/Accounts.h"

namespace Standin {

namespace {

// Checked when a request is accepted: with 20 friends the next one gives MaxCapacity and stays
// open.
constexpr int kMaxFriends = 20;
/// How long a player waits before he may nudge the same friend again.
constexpr int kNudgeHours = 3;
/// A chat ban that staff give without a time.
constexpr int kFirstBanMinutes = 15;

/// Gives the result word.
using Change = QString (*)(Classes::User& user, Classes::User& other);

/// True when they were friends.
bool Part(Classes::User& user, const Classes::User& other)
{
    // Clears one account only, so callers run it a second time with the two players swapped.
    // Requests in both directions go as well as the friendship.
    Classes::Relationships& relations = user.Relationships;
    relations.FriendRequestSent.removeAll(other.Tag);
    relations.FriendRequestReceived.removeAll(other.Tag);
    return relations.Friends.removeIf([&](const Classes::Friends& entry) { return entry.Tag == other.Tag; }) > 0;
}

// The same request asks for a friendship or ends one, depending on how the two stand. Blocks are
// looked at first, the player's own before the other's. An open request in either direction stops
// here, so two requests cannot cross.
QString ToggleFriendship(Classes::User& user, Classes::User& other)
{
    Classes::Relationships& own = user.Relationships;
    if (own.Blocks.contains(other.Tag))
        return u"Blocked"_s;
    if (other.Relationships.Blocks.contains(user.Tag))
        return u"YouAreBlocked"_s;
    if (own.FriendRequestSent.contains(other.Tag) || own.FriendRequestReceived.contains(other.Tag))
        return u"WaitingAccept"_s;
    // No request is open at this point, so for players who are not friends this call removes
    // nothing and the code goes on to ask.
    if (Part(user, other)) {
        Part(other, user);
        return u"FriendshipBreak"_s;
    }
    // The two entries belong together: AnswerRequest looks for the received one and clears both.
    own.FriendRequestSent.append(other.Tag);
    other.Relationships.FriendRequestReceived.append(user.Tag);
    return u"FriendshipSent"_s;
}

QString ToggleBlock(Classes::User& user, Classes::User& other)
{
    // The number removed tells whether a block stood, which makes a second request undo the first.
    // Unblocking does not bring an ended friendship back.
    if (user.Relationships.Blocks.removeAll(other.Tag) > 0)
        return u"UnBlockedSuccessfully"_s;
    // Both sides are parted before the block is set, so no friendship or open request outlives it.
    Part(user, other);
    Part(other, user);
    user.Relationships.Blocks.append(other.Tag);
    return u"BlockedSuccessfully"_s;
}

/// Tells the other side of a change, if he is here: a new request by the asker's tag, anything else by his own
/// fresh account.
void TellOther(Server& server, const QString& result, const Classes::User& user, const Classes::User& other)
{
    Peer* peer = server.PeerOf(other.Tag);
    if (!peer)
        return;
    // A blocked player is told FriendshipBreak, the same word as for an ended friendship, even if
    // the two were not friends. Other results, such as UnBlockedSuccessfully, are not passed on.
    if (result == u"FriendshipSent")
        peer->Send(u"FriendshipsChanged"_s, {peer->Personal(u"NewFriendRequest"_s), peer->Personal(user.Tag)});
    else if (result == u"FriendshipBreak" || result == u"BlockedSuccessfully")
        peer->Send(u"FriendshipsChanged"_s, {peer->Personal(u"FriendshipBreak"_s), peer->Personal(other)});
}

// Registers one handler body for both toggles; the function passed in makes the change. The reply
// takes its name from the request, so BlocksRelations is answered with ResultBlocksRelations.
void OnChange(Server& server, const QString& method, Change change)
{
    // The method name and the function are captured by value because the handler runs after this
    // call has returned. The server is held by reference and has to outlive the handler.
    server.On(method, [&server, method, change](Peer& peer, const Message& request) {
        const QString tag = request.Personal(0);
        const QString origin = request.Personal(1);
        Classes::User* other = server.Get<Accounts>().ByTag(tag);
        // A player's own tag is treated like an unknown one, since a change needs two different
        // accounts. The change runs before the reply is put together, so the account sent already
        // shows it.
        const QString result = other && other != &peer.User() ? change(peer.User(), *other) : u"CantFindTargetUser"_s;
        peer.Send(u"Result"_s + method,
                  {peer.Personal(peer.User()), peer.Personal(result), peer.Personal(origin), peer.Personal(tag)});
        if (other && other != &peer.User())
            TellOther(server, result, peer.User(), *other);
    });
}

} // namespace

Relations::Relations(Server& server)
    : m_server(server)
{
    server.On(u"GetOtherPlayerInfo"_s, this, &Relations::GetOtherPlayerInfo);
    OnChange(server, u"FriendlyRelations"_s, ToggleFriendship);
    OnChange(server, u"BlocksRelations"_s, ToggleBlock);
    server.On(u"NewReportPlayer"_s, this, &Relations::NewReportPlayer);
    server.On(u"GetMySocialData"_s, this, &Relations::GetMySocialData);
    server.On(u"FriendlyRelationsRequest"_s, this, &Relations::AnswerRequest);
    server.On(u"FriendlyFlip"_s, this, &Relations::Nudge);
    // Friends see when a player was last here.
    connect(&server, &Server::left, this, [this](Peer& peer) {
        // A connection that ends before signing in has no account to note a time for.
        if (peer.IsSignedIn())
            m_lastSeen.insert(peer.User().Tag, Dates::Format(m_server.clock.Now()));
    });
    // Acquaint runs at sign-in and only for the account with this phone number.
    connect(&server, &Server::signedIn, this, [this](Peer& peer) {
        if (peer.User().Phone == Accounts::kVeteranPhone)
            Acquaint(peer.User());
    });
}

void Relations::Acquaint(Classes::User& user)
{
    if (m_acquainted.contains(user.Tag))
        return;
    m_acquainted.insert(user.Tag);
    BotPool& bots = m_server.Get<BotPool>();
    QStringList hired;
    // The position in this list decides the part each bot plays below: 0 and 1 become friends, 2
    // asks for friendship and 3 is blocked.
    for (int count = 0; count < 4; ++count)
        hired.append(bots.Hire().Tag);
    bots.Release(hired);
    // A bot at a table shows as playing; the others are away.
    const Games& games = m_server.Get<Games>();
    for (const Classes::User& account : m_server.Get<Accounts>().All()) {
        // The first bot found at a table takes place 0, unless it is already among the four, so
        // that no bot plays two parts. If none is found, the bot hired first stays.
        if (bots.IsBot(account.Tag) && games.IsAtTable(account.Tag) && !hired.contains(account.Tag)) {
            hired[0] = account.Tag;
            break;
        }
    }
    Accounts& accounts = m_server.Get<Accounts>();
    for (const QString& tag : hired.mid(0, 2)) {
        user.Relationships.Friends.append({tag});
        // The friendship is entered on both accounts. The pointer is used directly, so each tag in
        // the list has to belong to an account.
        accounts.ByTag(tag)->Relationships.Friends.append({user.Tag});
    }
    // Two hours are 7200 seconds. ProfileOf prefers this entry to the time stored on the bot's
    // account.
    m_lastSeen.insert(hired[1], Dates::Format(m_server.clock.Now().addSecs(-2 * 3600)));
    user.Relationships.FriendRequestReceived.append(hired[2]);
    accounts.ByTag(hired[2])->Relationships.FriendRequestSent.append(user.Tag);
    user.Relationships.Blocks.append(hired[3]);
}

// Keeps the order of the tags and leaves out those without an account, so the result can be
// shorter than the input.
QList<Classes::OtherUserInfo> Relations::ProfilesOf(const QStringList& tags) const
{
    QList<Classes::OtherUserInfo> profiles;
    for (const QString& tag : tags)
        if (const Classes::User* user = m_server.Get<Accounts>().ByTag(tag))
            profiles.append(ProfileOf(*user));
    return profiles;
}

void Relations::GetMySocialData(Peer& peer, const Message&)
{
    const Classes::Relationships& own = peer.User().Relationships;
    QStringList friends;
    for (const Classes::Friends& entry : own.Friends)
        friends.append(entry.Tag);
    peer.Send(u"ResultSocialData"_s,
              {peer.Personal(ProfilesOf(friends)), peer.Personal(ProfilesOf(own.FriendRequestReceived)),
               peer.Personal(ProfilesOf(own.Blocks))});
}

void Relations::AnswerRequest(Peer& peer, const Message& request)
{
    const QString tag = request.Personal(0);
    // Only the exact text "True" accepts; anything else counts as a rejection.
    const bool accept = request.Raw(1) == u"True";
    Classes::User& user = peer.User();
    Classes::User* other = m_server.Get<Accounts>().ByTag(tag);
    // Stays empty as long as nothing stands against the answer. Capacity matters only when
    // accepting, so a player with a full list can still reject.
    QString result;
    if (!other)
        result = u"CantFindTargetUser"_s;
    else if (!user.Relationships.FriendRequestReceived.contains(tag))
        result = u"CantFindRequest"_s;
    else if (user.Relationships.Blocks.contains(tag) || other->Relationships.Blocks.contains(user.Tag))
        result = u"InBlockList"_s;
    else if (accept && user.Relationships.Friends.size() >= kMaxFriends)
        result = u"MaxCapacity"_s;
    // A block uses the request up on both sides, while MaxCapacity leaves it open to be accepted
    // once there is room.
    if (result.isEmpty() || result == u"InBlockList") {
        user.Relationships.FriendRequestReceived.removeAll(tag);
        if (other)
            other->Relationships.FriendRequestSent.removeAll(user.Tag);
    }
    if (result.isEmpty()) {
        if (accept) {
            user.Relationships.Friends.append({tag});
            other->Relationships.Friends.append({user.Tag});
        }
        // Set only now, because an empty result is what lets the steps above run.
        result = accept ? u"FriendshipConfirm"_s : u"FriendshipRejected"_s;
    }
    peer.Send(u"ResultFrRequest"_s, {peer.Personal(user), peer.Personal(result), peer.Personal(tag)});
    // On a confirmation the asker gets the new friend's tag; on a rejection he gets his own
    // account, from which the sent request is gone.
    if (Peer* asker = other ? m_server.PeerOf(tag) : nullptr) {
        if (result == u"FriendshipConfirm")
            asker->Send(u"FriendshipsChanged"_s, {asker->Personal(result), asker->Personal(user.Tag)});
        else if (result == u"FriendshipRejected")
            asker->Send(u"FriendshipsChanged"_s, {asker->Personal(result), asker->Personal(*other)});
    }
}

void Relations::Nudge(Peer& peer, const Message& request)
{
    const QString tag = request.Personal(0);
    // Starts as a failure; the refusing branches only add the reason.
    Classes::CallBackResult reply{.Result = u"Failed"_s};
    auto& friends = peer.User().Relationships.Friends;
    const auto entry = std::ranges::find(friends, tag, &Classes::Friends::Tag);
    const QDateTime now = m_server.clock.Now();
    if (entry == friends.end()) {
        reply.Data = u"FriendNotFound"_s;
    } else if (m_server.PeerOf(tag)) {
        reply.Data = u"FriendsIsOnline"_s;
    } else if (const QDateTime next = Dates::Parse(entry->NextFlip); next.isValid() && now < next) {
        // A NextFlip that does not parse as a date means no wait, and so does one that has been
        // reached. After a nudge at 10:00, one at 12:59 is refused with the time in Data2, and one
        // at 13:00 goes through.
        reply.Data = u"LimitTime"_s;
        reply.Data2 = tag + u',' + entry->NextFlip;
    } else {
        entry->NextFlip = Dates::Format(now.addSecs(kNudgeHours * 3600));
        reply = {.Result = u"Successful"_s, .Data = tag + u',' + entry->NextFlip};
    }
    peer.Send(u"ResultFriendlyFlip"_s, {peer.Personal(reply)});
}

Classes::OtherUserInfo Relations::ProfileOf(const Classes::User& user) const
{
    const Games& games = m_server.Get<Games>();
    // Being connected and sitting at a table are asked separately, because a bot can play without
    // a connection. The table wins: such a bot shows as InGame.
    const bool online = m_server.PeerOf(user.Tag) != nullptr;
    const bool atTable = games.IsAtTable(user.Tag);
    using enum Enums::PlayerState;
    // LastTimeOnline is "0" for anyone connected or at a table. For others it is the time noted on
    // leaving, or else the one stored on the account.
    return {.UName = user.Uname,
            .Tag = user.Tag,
            .AllianceTag = m_server.Get<Alliances>().Of(user).Tag,
            .Gender = user.Gender,
            .Level = user.Level,
            .AvatarFrame = user.Frames.ActiveAvatarFrame,
            .ProfilePicture = user.ProfilePicture,
            .Blocks = user.Relationships.Blocks,
            .Cup = user.Cup,
            .GameStatistics = user.GameStatistics,
            .LastTimeOnline = online || atTable ? u"0"_s : m_lastSeen.value(user.Tag, user.LastTimeOnline),
            .PlayerState = atTable  ? InGame
                           : online ? InLobby
                                    : Disconnect};
}

void Relations::GetOtherPlayerInfo(Peer& peer, const Message& request)
{
    // An unknown tag gets no reply at all.
    const Classes::User* user = m_server.Get<Accounts>().ByTag(request.Personal(0));
    if (!user)
        return;
    const Games& games = m_server.Get<Games>();
    const Classes::OtherUserInfo profile = ProfileOf(*user);
    // At a table the answer is one of the table's events; in the menu it comes by the request's name.
    if (!games.TellPersonally(peer, u"ShowOtherUserInfo"_s, PlainText(profile)))
        peer.Send(u"GetOtherPlayerInfo"_s, {peer.Personal(profile)});
}

void Relations::NewReportPlayer(Peer& peer, const Message& request)
{
    const QStringList report = request.Personal<QStringList>(0);
    QString result = u"Error"_s;
    // One request serves two ends. Two parts from anyone ranked other than Gamer are an order and
    // its minutes; otherwise the parts are the reported player's tag and the reason. Minutes that
    // are not a number become 0, which leads to the default ban.
    if (report.size() == 2 && peer.User().Rank != Words::AccountRank::Gamer) {
        result = ActOnMessage(report[0], report[1].toDouble(), request.Personal(1));
    } else if (report.size() >= 2 && m_server.Get<Accounts>().ByTag(report[0])) {
        // The key joins reporter, reported player, reason and message, so the same report about
        // another message counts as a new one.
        const QString key = QStringList{peer.User().Tag, report[0], report[1], request.Personal(1)}.join(u'|');
        result = m_reports.contains(key) ? u"DuplicateReport"_s : u"Successful"_s;
        m_reports.insert(key);
    }
    peer.Send(u"ResultReportPlayer"_s, {peer.Personal(result)});
}

// Minutes may be a fraction: a ChatBan with 0.5 lasts 30 seconds, and one with 0 or less lasts 15
// minutes.
QString Relations::ActOnMessage(const QString& order, double minutes, const QString& messageId)
{
    LobbyChat& chat = m_server.Get<LobbyChat>();
    const QList<Classes::ChatPacket>& room = chat.PublicRoom();
    const auto packet = std::ranges::find(room, messageId, &Classes::ChatPacket::MessageId);
    if (messageId.isEmpty() || packet == room.end())
        return u"CantFindMessage"_s;
    // The tag is copied out first, because packet points into the room and may no longer be valid
    // after Remove.
    const QString author = packet->UserTag;
    // The message goes whatever the order says; a ban only comes on top.
    chat.Remove(messageId);
    // Without a time the ban lasts as long as a first one does.
    if (order == u"ChatBan")
        chat.Ban(author, minutes > 0 ? int(minutes * 60) : kFirstBanMinutes * 60);
    return u"Successful"_s;
}

} // namespace Standin

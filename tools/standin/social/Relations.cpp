#include "standin/social/Relations.h"

#include "core/Literals.h"
#include "standin/Server.h"
#include "standin/game/Games.h"
#include "standin/signin/Accounts.h"

namespace Standin {

namespace {

/// Gives the result word.
using Change = QString (*)(Classes::User& user, Classes::User& other);

/// True when they were friends.
bool Part(Classes::User& user, const Classes::User& other)
{
    Classes::Relationships& relations = user.Relationships;
    relations.FriendRequestSent.removeAll(other.Tag);
    relations.FriendRequestReceived.removeAll(other.Tag);
    return relations.Friends.removeIf([&](const Classes::Friends& entry) { return entry.Tag == other.Tag; }) > 0;
}

QString ToggleFriendship(Classes::User& user, Classes::User& other)
{
    Classes::Relationships& own = user.Relationships;
    if (own.Blocks.contains(other.Tag))
        return u"Blocked"_s;
    if (other.Relationships.Blocks.contains(user.Tag))
        return u"YouAreBlocked"_s;
    if (own.FriendRequestSent.contains(other.Tag) || own.FriendRequestReceived.contains(other.Tag))
        return u"WaitingAccept"_s;
    if (Part(user, other)) {
        Part(other, user);
        return u"FriendshipBreak"_s;
    }
    own.FriendRequestSent.append(other.Tag);
    other.Relationships.FriendRequestReceived.append(user.Tag);
    return u"FriendshipSent"_s;
}

QString ToggleBlock(Classes::User& user, Classes::User& other)
{
    if (user.Relationships.Blocks.removeAll(other.Tag) > 0)
        return u"UnBlockedSuccessfully"_s;
    Part(user, other);
    Part(other, user);
    user.Relationships.Blocks.append(other.Tag);
    return u"BlockedSuccessfully"_s;
}

void OnChange(Server& server, const QString& method, Change change)
{
    server.On(method, [&server, method, change](Peer& peer, const Message& request) {
        const QString tag = request.Personal(0);
        const QString origin = request.Personal(1);
        Classes::User* other = server.Get<Accounts>().ByTag(tag);
        const QString result = other && other != &peer.User() ? change(peer.User(), *other) : u"CantFindTargetUser"_s;
        peer.Send(u"Result"_s + method,
                  {peer.Personal(peer.User()), peer.Personal(result), peer.Personal(origin), peer.Personal(tag)});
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
}

void Relations::GetOtherPlayerInfo(Peer& peer, const Message& request)
{
    const Classes::User* user = m_server.Get<Accounts>().ByTag(request.Personal(0));
    if (!user)
        return;
    const Games& games = m_server.Get<Games>();
    const Classes::OtherUserInfo profile{.UName = user->Uname,
                                         .Tag = user->Tag,
                                         .Gender = user->Gender,
                                         .Level = user->Level,
                                         .AvatarFrame = user->Frames.ActiveAvatarFrame,
                                         .ProfilePicture = user->ProfilePicture,
                                         .Blocks = user->Relationships.Blocks,
                                         .Cup = user->Cup,
                                         .GameStatistics = user->GameStatistics,
                                         .LastTimeOnline = user->LastTimeOnline,
                                         .PlayerState = games.IsAtTable(user->Tag) ? Enums::PlayerState::InGame
                                                                                   : Enums::PlayerState::Disconnect};
    // At a table the answer is one of the table's events; in the menu it comes by the request's name.
    if (!games.TellPersonally(peer, u"ShowOtherUserInfo"_s, PlainText(profile)))
        peer.Send(u"GetOtherPlayerInfo"_s, {peer.Personal(profile)});
}

void Relations::NewReportPlayer(Peer& peer, const Message& request)
{
    const QStringList report = request.Personal<QStringList>(0);
    QString result = u"Error"_s;
    if (report.size() >= 2 && m_server.Get<Accounts>().ByTag(report[0])) {
        const QString key = QStringList{peer.User().Tag, report[0], report[1], request.Personal(1)}.join(u'|');
        result = m_reports.contains(key) ? u"DuplicateReport"_s : u"Successful"_s;
        m_reports.insert(key);
    }
    peer.Send(u"ResultReportPlayer"_s, {peer.Personal(result)});
}

} // namespace Standin

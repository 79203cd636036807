/*
 * Covers finding a game by way of the menu: browsing scenarios, listing, creating and joining
 * friendly lobbies, and watching or refereeing live games. The fixture holds references into the
 * server's catalogue and games, so a test can change what is served or look at a game from inside,
 * and its request log shows what the client asked for. Lists are filled in two ways, by an answer
 * when the screen opens and by messages pushed while it is open, and Enters tells the two apart by
 * whether the card fades in.
 */
#include "menu/lobbies/CreateLobby.h"
#include "standin/content/Catalogue.h"
#include "standin/game/Game.h"
#include "standin/game/Games.h"
#include "standin/live/LiveGames.h"
#include "standin/matchmaking/Lobbies.h"
#include "support/Journey.h"
#include "support/RequestLog.h"
#include "wire/CPrefs.h"
#include "wire/records/Rooms.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using Enums::AgeGroup;

namespace {

class LobbiesJourney : public Journey
{
protected:
    /// Lists two more scenarios, so that there is something to choose from.
    void WidenCatalogue()
    {
        // The new scenarios start as copies of the first, so what is not set here stays valid.
        // They get positions of their own, 8 and 9, because a scenario is asked for by that
        // number.
        Classes::ScenariosData second = catalogue.first();
        second.Position = second.Index = 8;
        second.NameEn = u"Second"_s;
        second.NameFa = u"نقاب حقیقت"_s;
        second.SubName = u"۵ نفره"_s;
        second.Image = u"Scenarios/MaskOfTruth"_s;
        second.LabelTag.Tag = u"جدید"_s;
        second.FriendlyData.ScenarioMode = {{u"Ten"_s, u"ده نفره"_s}, {u"Twelve"_s, u"دوازده نفره"_s}};
        Classes::ScenariosData third = catalogue.first();
        third.Position = third.Index = 9;
        third.NameEn = u"Third"_s;
        third.NameFa = u"تکاور"_s;
        third.SubName = u"پیشرفته"_s;
        third.Image = u"Scenarios/Ranger"_s;
        third.LabelTag = {};
        third.Prize.Gem = 2;
        catalogue = {catalogue.first(), second, third};
    }

    void ListLobbies(const QList<Classes::LobbyDisplayInformation>& lobbies)
    {
        // The lobbies are copied into the handler, while the catalogue is read when the request
        // comes. Calling this again changes what the next opening of the list is answered with.
        server.On(u"GetFriendlyLobbies"_s, [this, lobbies](Standin::Peer& peer, const Message&) {
            peer.Send(u"ResultGetFriendlyLobbies"_s, {peer.Personal(lobbies), peer.Personal(catalogue)});
        });
    }

    /// Opens a screen from home, and waits until it has filled.
    static void Visit(Gamer& gamer, const QString& button, const QString& content)
    {
        gamer.Tap(button);
        gamer.WaitFor(content);
        gamer.Pass(1s);
    }

    /// A card that fades in as its list's answer comes, which no other card does.
    static bool Enters(Gamer& gamer, const QString& card) { return gamer.WaitFor(card)->property("entering").toBool(); }

    static void Leave(Gamer& gamer, const QString& screen)
    {
        gamer.Tap(screen + u".close"_s);
        gamer.Pass(1s);
    }

    /// Drags across most of the item's width.
    static void DragRight(Gamer& gamer, const QString& name)
    {
        const QQuickItem* item = gamer.WaitFor(name);
        // Tenths of the width, at half the height: on an item 300 wide, the press falls at 30 and
        // the release at 270. The moves in between make it a drag and not a jump.
        const auto at = [item](int tenths) {
            return item->mapToScene({item->width() * tenths / 10, item->height() / 2}).toPoint();
        };
        QTest::mousePress(item->window(), Qt::LeftButton, {}, at(1));
        for (int tenths = 2; tenths <= 9; ++tenths)
            QTest::mouseMove(item->window(), at(tenths));
        QTest::mouseRelease(item->window(), Qt::LeftButton, {}, at(9));
    }

    // A reference, so widening the catalogue changes what the server itself hands out.
    QList<Classes::ScenariosData>& catalogue = server.Get<Standin::Catalogue>().settings.ScenariosData;
    Standin::Games& games = server.Get<Standin::Games>();
    // Set up with the fixture, before a client is launched, so that no request is missed.
    RequestLog requests{server};
};

TEST_F(LobbiesJourney, BrowsingAndPickingAScenario)
{
    WidenCatalogue();
    Gamer& gamer = LaunchToHome();
    Visit(gamer, u"home.scenarios"_s, u"scenarios.description"_s);
    gamer.Shot(u"scenarios"_s);
    gamer.Tap(u"scenarios.Second"_s);
    gamer.Pass(1s);
    EXPECT_EQ(gamer.Find(u"scenarios.description"_s)->property("scenario").value<Classes::ScenariosData>(),
              catalogue[1]);

    Standin::Peer& peer = PeerOf(gamer);
    // Sent without being asked for, to empty the screen while it is open.
    peer.Send(u"ResultGetScenariosData"_s, {peer.Personal(QList<Classes::ScenariosData>())});
    gamer.WaitForText(u"سناریویی در دسترس نیست"_s);
    gamer.Pass(1s);
    gamer.Shot(u"scenarios-empty"_s);
    Leave(gamer, u"scenarios"_s);

    // Goes straight into the client's copy and leaves the server's three scenarios as they are.
    // The full list is put back below before the picker is opened again.
    gamer.services.player.SetScenariosData({catalogue.first()});
    Visit(gamer, u"home.play"_s, u"scenarioPicker"_s);
    gamer.Shot(u"scenario-picker-one"_s);
    Leave(gamer, u"scenarioPicker"_s);
    gamer.services.player.SetScenariosData(catalogue);
    Visit(gamer, u"home.play"_s, u"scenarioPicker"_s);
    gamer.Shot(u"scenario-picker"_s);
    gamer.Tap(u"scenarioPicker.Second"_s);
    gamer.WaitUntil(u"the request"_s, [&] { return !requests.Of(u"JoinQueue"_s).isEmpty(); });
    // The queue is joined by the scenario's number, and 8 is the one WidenCatalogue gave to
    // Second.
    EXPECT_EQ(requests.Of(u"JoinQueue"_s).first().Raw(0), u"8"_s);
}

TEST_F(LobbiesJourney, TheLobbyListAndTheForm)
{
    WidenCatalogue();
    // Makes lobbies that differ by their number. Number 3 is odd, so its picture is normal_male_3;
    // it divides by 3, so the frame is Ruby and there is no place for a referee. A locked lobby
    // carries the hash of its password, an open one an empty string.
    const auto lobby = [](int number, const QString& host, int seated, AgeGroup ages, int level, bool isLocked) {
        const QString picture = u"normal_%1_%2,null"_s.arg(number % 2 ? u"male"_s : u"female"_s).arg(number);
        return Classes::LobbyDisplayInformation{
            .CreatorData = {host, host, picture, number % 3 ? u"Golden"_s : u"Ruby"_s, 3 * number},
            .RoomId = QString::number(number),
            .LobbyTag = u"#%1A7F"_s.arg(number),
            .LobbyScenario = u"کلاسیک"_s,
            .LobbyPassword = isLocked ? SecurityCrypto::StringMD5(u"7"_s) : u""_s,
            .MaxCapacity = 12,
            .CurrentCapacity = seated,
            .RefereeCapacity = number % 3,
            .AgeFilter = ages,
            .MinLevelRequired = level};
    };
    Gamer& gamer = LaunchToHome();
    ListLobbies({});
    gamer.Tap(u"home.friendly"_s);
    gamer.WaitForText(u"لیست لابی های دوستانه خالیه!"_s);
    gamer.Pass(1s);
    gamer.Shot(u"lobbies-empty"_s);
    Leave(gamer, u"lobbies"_s);

    ListLobbies({lobby(1, u"آرش"_s, 7, AgeGroup::None, 1, false), lobby(2, u"باران"_s, 3, AgeGroup::None, 1, true),
                 lobby(3, u"<b>Don_Corvo</b>"_s, 12, AgeGroup::Over18, 5, false),
                 lobby(4, u"نازنین"_s, 9, AgeGroup::Under18, 1, false),
                 lobby(5, u"کیان"_s, 1, AgeGroup::Under12, 2, false), lobby(6, u"رها"_s, 5, AgeGroup::None, 1, true)});
    gamer.Tap(u"home.friendly"_s);
    // The card may not exist yet, hence the null check. The last lobby is watched, so the list has
    // been filled to its end when the wait is over.
    gamer.WaitUntil(u"the answer's cards to fade in"_s, [&] {
        const QQuickItem* last = gamer.Find(u"lobby.#6A7F"_s);
        return last && last->property("entering").toBool();
    });
    gamer.Pass(1s);
    gamer.Shot(u"lobbies"_s);
    // Latin text starts at the left, so that a tap in the field puts the caret after it.
    gamer.Type(u"lobbies.search"_s, u"2a"_s);
    gamer.Tap(u"lobbies.search"_s);
    gamer.Keys(u"7"_s);
    EXPECT_EQ(gamer.Find(u"lobbies.search"_s)->property("text").toString(), u"2a7"_s);
    // The search takes no heed of case: 2a7 is found in #2A7F, whose card stays, and not in #1A7F.
    gamer.WaitUntilGone(u"lobby.#1A7F"_s);
    gamer.Tap(u"lobby.#2A7F/copy"_s);
    EXPECT_EQ(gamer.platform.clipboard, u"#2A7F"_s);
    gamer.Pass(5s);
    gamer.Tap(u"lobby.#2A7F/join"_s);
    gamer.Type(u"lobbyPassword.input"_s, u"1234"_s);
    gamer.Shot(u"lobby-password"_s);
    Leave(gamer, u"lobbyPassword"_s);

    // The cards that the search gives back, and a lobby opened meanwhile, are there at once.
    gamer.Type(u"lobbies.search"_s, u""_s);
    EXPECT_FALSE(Enters(gamer, u"lobby.#1A7F"_s));
    Standin::Peer& peer = PeerOf(gamer);
    peer.Send(u"FriendlyLobbiesDataChanged"_s,
              {peer.System(u"AddedNewLobby"_s), peer.System(lobby(7, u"نیما"_s, 2, AgeGroup::None, 1, false))});
    EXPECT_FALSE(Enters(gamer, u"lobby.#7A7F"_s));

    Visit(gamer, u"lobbies.tabs.1"_s, u"createLobby.create"_s);
    gamer.Shot(u"lobby-form-fresh"_s);
    DragRight(gamer, u"createLobby.scenarios"_s);
    // Index 2 is the last of the three scenarios. The drag has to come to rest there first, so
    // that the tap on Second, at index 1, is a choice of its own.
    gamer.WaitUntil(u"the last scenario"_s,
                    [&] { return gamer.client.Scene()->findChild<CreateLobby*>()->Current() == 2; });
    gamer.Tap(u"createLobby.scenarios.Second"_s);
    gamer.Pass(1s);
    gamer.Tap(u"createLobby.mode.1"_s);
    gamer.Tap(u"createLobby.ageFilter"_s);
    gamer.Tap(u"createLobby.totChallenge.plus"_s);
    gamer.Tap(u"createLobby.dayChallenge.plus"_s);
    gamer.Shot(u"lobby-form"_s);
    gamer.Type(u"createLobby.talk.input"_s, u"45"_s);
    gamer.Tap(u"createLobby.create"_s);
    gamer.WaitUntil(u"the request"_s, [&] { return !requests.Of(u"CreateFriendlyLobby"_s).isEmpty(); });
    // The fields are given by position, so they must follow the order of the record. Second was
    // tapped, Twelve is the mode at index 1, the lock was left off with no password, and 45 was
    // typed as the talk time. The comparison is of the JSON text, so a single differing field
    // fails it.
    const Classes::CreatorLobbyData chosen{u"Second"_s, u"Twelve"_s, false, u""_s, true, 1, 1, 1, 45, 20};
    EXPECT_EQ(requests.Of(u"CreateFriendlyLobby"_s).first().Personal(0), Json::Write(chosen));
}

TEST_F(LobbiesJourney, TwoFriendsMeetInALockedLobbyAndPlay)
{
    auto& lobbies = server.Get<Standin::Lobbies>();
    Gamer& host = LaunchToHome();
    Gamer& guest = LaunchToHome(u"second"_s);
    // The guest's list is open before the lobby exists, so the card he later joins by has to reach
    // a list already on the screen.
    Visit(guest, u"home.friendly"_s, u"join"_s);

    Visit(host, u"home.friendly"_s, u"join"_s);
    Visit(host, u"lobbies.tabs.1"_s, u"createLobby.create"_s);
    host.Tap(u"createLobby.lock"_s);
    // Persian and Latin digits are mixed with a letter on purpose. The letter is dropped and the
    // digits are brought to one form, which leaves 2580, the password the guest needs.
    host.Type(u"createLobby.password"_s, u"۲۵x۸0"_s);
    host.Tap(u"createLobby.talk.plus"_s);
    host.Shot(u"lobby-form-locked"_s);
    host.Tap(u"createLobby.create"_s);
    host.WaitFor(u"room.start"_s);
    // A copy, since the tag and the room's id are still needed after the lobby has turned into a
    // game.
    const Classes::LobbyDisplayInformation lobby = lobbies.Of(host.Tag())->data.Information;

    guest.Type(u"lobbies.search"_s, lobby.LobbyTag);
    guest.Tap(u"lobby.%1/join"_s.arg(lobby.LobbyTag));
    guest.Type(u"lobbyPassword.input"_s, u"2581"_s);
    guest.Tap(u"lobbyPassword.confirm"_s);
    guest.WaitForText(u"رمز عبور وارد شده اشتباه است"_s);
    // Mending the last digit as anyone would: a tap in the field, then Backspace.
    guest.Tap(u"lobbyPassword.input"_s);
    guest.Press(Qt::Key_Backspace);
    guest.Keys(u"0"_s);
    EXPECT_EQ(guest.Find(u"lobbyPassword.input"_s)->property("text").toString(), u"2580"_s);
    guest.Tap(u"lobbyPassword.confirm"_s);
    guest.WaitFor(u"room.mic"_s);
    // The guest's tap on this button declares him ready and the host's starts the game, so the
    // guest goes first and the host waits for a full and ready lobby.
    guest.Tap(u"room.start"_s);

    const Standin::Lobby& waiting = *lobbies.Of(host.Tag());
    host.WaitUntil(u"a full and ready lobby"_s, [&] { return waiting.IsFull() && waiting.IsReady(); });
    host.Tap(u"room.start"_s);
    for (Gamer* gamer : {&host, &guest}) {
        gamer->WaitFor(u"spectatorCount"_s);
        // Both must be in the same voice channel, which goes by the id of the lobby's room. The
        // game is found under that id as well.
        EXPECT_EQ(gamer->voice.channel, lobby.RoomId);
    }
    const Standin::GameOrder& order = games.Find(lobby.RoomId)->order;
    // The two friends must be among the players, but others may fill the remaining seats.
    EXPECT_THAT(order.players, testing::IsSupersetOf({host.Tag(), guest.Tag()}));
    // The host's single tap on the talk time's plus button has come through to the rules of the
    // game.
    EXPECT_EQ(order.rules.talkTime, 21s);
}

TEST_F(LobbiesJourney, WatchingALiveGame)
{
    Gamer& gamer = LaunchToHome();
    gamer.Tap(u"home.live"_s);
    gamer.WaitForText(u"بازی امتیازی جدید در حال اجرا نیست"_s);
    gamer.Pass(1s);
    gamer.Shot(u"live-empty"_s);

    const QString gameId =
        games.Start({.type = Enums::LobbyType::Friendly, .creator = u"شبگرد"_s, .ageGroup = AgeGroup::Over18});
    // A ranked game that starts while the list is open shows at once, as do the cards of a tab.
    Standin::Peer& peer = PeerOf(gamer);
    // This ranked game exists in the pushed messages alone, with none running on the server behind
    // it. The same record serves to add the card and, with EndGame, to remove it.
    const Classes::LiveGamesData started{.GameId = u"started"_s, .LobbyType = Enums::LobbyType::Ranked};
    peer.Send(u"LiveGamesDataChanged"_s, {peer.System(u"StartNew"_s), peer.System(started)});
    EXPECT_FALSE(Enters(gamer, u"live.started"_s));
    Visit(gamer, u"live.tabs.1"_s, u"live.%1/watch"_s.arg(gameId));
    EXPECT_FALSE(Enters(gamer, u"live.%1"_s.arg(gameId)));
    Visit(gamer, u"live.tabs.0"_s, u"live.started"_s);
    EXPECT_FALSE(Enters(gamer, u"live.started"_s));
    peer.Send(u"LiveGamesDataChanged"_s, {peer.System(u"EndGame"_s), peer.System(started)});
    gamer.WaitUntilGone(u"live.started"_s);
    Visit(gamer, u"live.tabs.1"_s, u"live.%1/watch"_s.arg(gameId));
    gamer.Shot(u"live-friendly"_s);
    gamer.Tap(u"live.%1/watch"_s.arg(gameId));
    gamer.WaitFor(u"spectatorCount"_s);
    // Counted on the server: the one spectator is this client.
    EXPECT_EQ(games.Running().first().SpectatorCount, 1);
    EXPECT_FALSE(gamer.IsShown(u"refereePauseButton"_s));
    gamer.Pass(2s);
    gamer.Shot(u"live-watching"_s);
}

TEST_F(LobbiesJourney, RefereeingALiveGame)
{
    // Started before the others, so that its card is in view.
    const QString gameId = games.StartBotsOnly(Enums::GameScenarioEnum::Classic);
    server.Get<Standin::LiveGames>().KeepBotGamesRunning();
    const QString button = u"live.%1/referee"_s.arg(gameId);
    // The first launch gives access to the account on the server, and the reference is kept to
    // change its rank later. The second launch signs in when the rank is already Referee, so the
    // live list offers the referee's button.
    Words::AccountRank& rank = PeerOf(LaunchToHome()).User().Rank;
    rank = Words::AccountRank::Referee;
    Gamer& gamer = LaunchToHome();
    Visit(gamer, u"home.live"_s, button);
    gamer.Shot(u"live"_s);
    // Lowered on the server without telling the client, so the button is still there to tap and
    // the refusal has to come from the server.
    rank = Words::AccountRank::Gamer;
    gamer.Tap(button);
    gamer.WaitForText(u"دسترسی غیر مجاز!!!"_s);

    rank = Words::AccountRank::Referee;
    gamer.Tap(button);
    gamer.Tap(u"refereePauseButton"_s);
    // Looks at the server's game and not at the button, so the pause must have taken effect there.
    gamer.WaitUntil(u"the pause"_s, [&] { return games.Find(gameId)->supervision.PausedGame; });
    gamer.Pass(5s);
    gamer.Shot(u"live-refereeing"_s);
    gamer.Tap(u"refereePauseButton"_s);
    gamer.WaitUntil(u"the game to go on"_s, [&] { return !games.Find(gameId)->supervision.PausedGame; });
}

} // namespace

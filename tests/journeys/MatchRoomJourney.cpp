/*
 * Takes a player from home into a match room by two ways: through the ranked queue with its ready
 * check, and into a friendly lobby that he leads himself. The fixture launches the client while it
 * is being built, so each test starts at home, and the helpers read the room through the client's
 * scene and the lobby through the server. The tests switch the bots' joining off and on to hold
 * the lobby empty or let it fill.
 */
#include "menu/room/RankedMatchRoomController.h"
#include "menu/room/RoomRoster.h"
#include "menu/shell/UIController.h"
#include "standin/matchmaking/Lobbies.h"
#include "support/Journey.h"
#include "ui/feedback/PanelSceneLoading.h"

#include <QQuickItem>

namespace {

class MatchRoomJourney : public Journey
{
protected:
    void JoinQueue()
    {
        gamer.Tap(u"home.play"_s);
        gamer.Tap(u"scenarioPicker.Classic"_s);
    }

    // Looked up afresh at each call and dereferenced at once, so the scene must already hold a
    // room controller.
    RankedMatchRoomController& Room() const { return *gamer.client.Scene()->findChild<RankedMatchRoomController*>(); }
    const RoomSeat& Seat(int index) const { return Room().Roster().Seat(index); }

    /// Behind the client's back, so that the room is met without the browser and its form.
    const Standin::Lobby& CreateLobby()
    {
        const Classes::CreatorLobbyData form{u"Classic"_s, u"Standard"_s, false, {}, true, 1, 4, 1, 40, 20};
        Standin::Peer& peer = PeerOf(gamer);
        // Mutes the peer's signals until the function returns, so that nothing it emits while the
        // request is handled gets to the client. The lobby then exists on the server alone.
        const QSignalBlocker unanswered(peer);
        server.Receive(peer, u"CreateFriendlyLobby"_s, {peer.Personal(form)});
        return *server.Get<Standin::Lobbies>().Of(gamer.Tag());
    }

    void Command(int seat, const QString& word)
    {
        gamer.Tap(u"room.seat%1"_s.arg(seat));
        gamer.Tap(u"leader."_s + word);
        gamer.Pass(1s);
        gamer.Shot(u"lobby-leader"_s);
        gamer.Tap(u"leader.confirm"_s);
        // The panel has to be gone before the next tap, which it could otherwise catch.
        gamer.WaitUntilGone(u"leader"_s);
        gamer.Pass(1s);
    }

    Gamer& gamer = LaunchToHome();
};

} // namespace

TEST_F(MatchRoomJourney, FromHomeThroughTheQueueToASeat)
{
    JoinQueue();
    gamer.WaitFor(u"finder"_s);
    gamer.Pass(2s);
    gamer.Shot(u"queue-finder"_s);

    gamer.WaitFor(u"readyCheck.confirm"_s);
    gamer.Pass(2s);
    gamer.Shot(u"queue-ready-check"_s);
    gamer.Tap(u"readyCheck.confirm"_s);

    gamer.WaitFor(u"room"_s);
    gamer.Pass(1s);
    gamer.Shot(u"room-ranked"_s);
    gamer.WaitFor(u"room.countdown"_s);
    gamer.Shot(u"room-countdown"_s);
    // The player's own figure stands over his plate, in the middle of the front.
    const auto area = [this](const QString& name) {
        const QQuickItem* item = gamer.WaitFor(name);
        return item->mapRectToScene(item->boundingRect());
    };
    const QRectF own = area(u"room.seat0"_s);
    const QRectF countdown = area(u"room.countdown"_s);
    // Compares horizontal extents only. With the seat from 400 to 600, a countdown from 300 to 390
    // passes and one from 350 to 450 fails, whatever their heights.
    EXPECT_TRUE(countdown.right() < own.left() || countdown.left() > own.right()) << "the countdown hides him";

    // Both conditions are needed: the player can count as in the game while the loading scene is
    // still up.
    gamer.WaitUntil(u"the table"_s, [&] {
        return gamer.services.player.playerState() == Enums::PlayerState::InGame &&
               !gamer.services.sceneLoading.IsActive();
    });
    gamer.WaitForText(gamer.services.player.u().Uname);
}

TEST_F(MatchRoomJourney, LeavingTheQueueAndMissingTheReadyCheck)
{
    JoinQueue();
    gamer.WaitFor(u"finder"_s);
    gamer.Pass(1s);
    gamer.Tap(u"finder"_s);
    gamer.Tap(u"errorPopup.confirm"_s);
    gamer.WaitUntilGone(u"finder"_s);
    gamer.Pass(1s);

    JoinQueue();
    // This time the ready check is left unanswered, and the player is put out of the queue with a
    // message. Joining once more brings a ready check panel that is dismissed by its close button.
    gamer.WaitFor(u"readyCheck"_s);
    gamer.WaitUntilGone(u"finder"_s);
    gamer.WaitForText(u"از صف بازی خارج شدی"_s);
    gamer.Shot(u"queue-missed"_s);
    gamer.Pass(1s);
    JoinQueue();
    gamer.WaitFor(u"readyCheck.close"_s);
    gamer.Pass(5s);
    gamer.Shot(u"queue-penalty"_s);
    gamer.Tap(u"readyCheck.close"_s);

    // Sent straight from the peer, so the search panel opens without a real search behind it.
    PeerOf(gamer).Send(u"ReSearchInRooms"_s);
    gamer.WaitFor(u"search"_s);
    gamer.Shot(u"queue-search"_s);
    gamer.Tap(u"search.close"_s);
    gamer.WaitUntilGone(u"search"_s);
}

TEST_F(MatchRoomJourney, LeadingALobby)
{
    auto& lobbies = server.Get<Standin::Lobbies>();
    // Set before the lobby is made, so that its first pictures show empty seats. The bots are let
    // in further down, while the room is minimized.
    lobbies.botsJoin = false;
    const Standin::Lobby& lobby = CreateLobby();
    Room().OpenPanelFrLobby(lobby.Id(), lobby.data);
    gamer.WaitFor(u"room.mic"_s);
    gamer.Shot(u"lobby-empty"_s);

    gamer.Tap(u"room.rules"_s);
    gamer.WaitFor(u"room.info"_s);
    gamer.Shot(u"lobby-info"_s);
    gamer.Tap(u"room.info.copy"_s);
    // The expected tag comes from the server's lobby, not from what the panel displays.
    EXPECT_EQ(gamer.platform.clipboard, lobby.data.Information.LobbyTag);
    gamer.Tap(u"room.info.close"_s);
    gamer.WaitUntilGone(u"room.info"_s);

    gamer.Tap(u"room.roles"_s);
    gamer.Pass(7500ms);
    gamer.Shot(u"room-roles"_s);
    gamer.Tap(u"roles.card1"_s);
    gamer.WaitFor(u"roles.enlarged"_s);
    gamer.Shot(u"room-role-enlarged"_s);
    gamer.Tap(u"roles.enlarged"_s);
    gamer.Tap(u"roles.close"_s);
    gamer.WaitUntilGone(u"roles"_s);

    lobbies.botsJoin = true;
    gamer.Tap(u"room.minimize"_s);
    gamer.Pass(6s);
    gamer.Shot(u"lobby-minimized"_s);
    // The room comes back by a fade alone, over its bar as that fades away.
    // The fade runs on the window's own paced time, which can be over within a step of the game's clock here: what
    // is checked is the way it comes, a fade with nothing growing.
    gamer.Tap(u"roomBar"_s);
    const QQuickItem* page = gamer.WaitFor(u"room"_s);
    // A property that does not exist reads as false, or as 0 for the scale below, so renaming
    // either one in the page fails these checks instead of passing unnoticed.
    EXPECT_TRUE(page->property("fades").toBool());
    EXPECT_EQ(page->property("boxScale").toReal(), 1);
    gamer.Pass(250ms);
    gamer.Shot(u"room-restoring"_s);
    gamer.Pass(1s);

    Command(1, u"PromoteReferee"_s);
    gamer.WaitUntil(u"a full lobby"_s, [&] { return Seat(11).IsOccupied() && Seat(12).IsOccupied(); });
    gamer.Pass(3s);
    gamer.Tap(u"room.mic"_s);
    EXPECT_FALSE(gamer.voice.IsMicOpen());
    // The speaker enters the voice channel before he is made to speak, and is silenced again after
    // the picture.
    gamer.voice.Enter(Seat(3).Tag());
    gamer.voice.Speak(Seat(3).Tag(), true);
    gamer.Shot(u"lobby-full"_s);
    gamer.voice.Speak(Seat(3).Tag(), false);

    gamer.Tap(u"room.close"_s);
    gamer.WaitFor(u"room.leave"_s);
    gamer.Shot(u"room-leave"_s);
    gamer.Tap(u"room.leave.confirm"_s);
    gamer.WaitUntilGone(u"room"_s);
    // Leaving has to reach the server too: it no longer finds a lobby for this player.
    EXPECT_EQ(lobbies.Of(gamer.Tag()), nullptr);
}

/*
 * Shows the game table to a player, a rejoining player, a spectator and a referee, and checks what
 * appears on screen. A test first shapes the sample game, then joins, waits for the client to
 * report or the table to be complete, and only then sends events or drives the table's parts
 * directly. Checks go by item names and properties where they can, and by colours taken from a
 * grabbed frame where the 3D scene itself matters: the felt for day, night and death, and a
 * figure's body for a downloaded model.
 */
#include "assets/BundleStore.h"
#include "standin/content/Downloads.h"
#include "support/TableJourney.h"
#include "table/steps/SeatSteps.h"
#include "table/view/room/RoomLayout.h"
#include "ui/feedback/PanelSceneLoading.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

class TableViewJourney : public TableJourney
{
protected:
    /// Every seat has its own name on screen, inside the window and clear of the others.
    void ExpectCompleteTable()
    {
        // While the cover is up the table is still loading, so nothing is measured before it
        // lifts.
        gamer.WaitUntil(u"the cover to lift"_s, [this] { return !gamer.services.sceneLoading.IsActive(); });
        // Read anew at each call, because a test may resize the window and then check the table
        // again.
        const QRectF window(QPointF(), gamer.window.Window().size());
        QList<QRectF> plates;
        for (const Classes::GamePlayerData& player : std::as_const(game.players)) {
            const QQuickItem* plate = gamer.WaitFor(u"seat%1.name"_s.arg(player.Position));
            EXPECT_EQ(plate->property("text"), player.Uname);
            // Brings the plate into scene coordinates, so that it can be compared with the window
            // and with plates that have other parents.
            const QRectF area = plate->mapRectToScene(plate->boundingRect());
            EXPECT_TRUE(window.contains(area)) << "seat " << player.Position;
            // Plates may touch or overlap a little, but none may cover the centre of a later one.
            // With widths alone, 0 to 100 and 60 to 160 pass, as the centre 110 lies outside; 0 to
            // 100 and 40 to 140 fail, as 90 lies inside.
            for (const QRectF& other : std::as_const(plates))
                EXPECT_FALSE(other.contains(area.center())) << "seat " << player.Position;
            plates.append(area);
        }
    }

    void WaitForBoard(const QString& line, const QString& text)
    {
        const QQuickItem* label = gamer.WaitFor(line);
        gamer.WaitUntil(text + u" to be typed"_s, [&] {
            // The text alone is not enough: progress has to reach 1 as well, so that a picture
            // taken afterwards shows the whole line.
            return label->property("text").toString().contains(text) && label->property("progress") == 1;
        });
    }

    /// The mean colour of a piece of open felt.
    QColor Felt()
    {
        const QImage frame = gamer.window.Window().grabWindow();
        // The place follows the frame's height, measured from the middle: at 2400 by 1080 it
        // starts at x 1200 - 540 = 660 and y 720. The frame must be at least as wide as it is
        // high, or x falls below zero.
        const QRect piece(frame.width() / 2 - frame.height() / 2, frame.height() * 2 / 3, 30, 20);
        // Smooth scaling down to a single pixel averages the piece, so one odd pixel of texture or
        // light does not decide the colour.
        return frame.copy(piece).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    }

    void WaitForFelt(const QString& what, const std::function<bool(QColor)>& holds)
    {
        // Grabs a new frame at each try, so it can follow a change of light until the condition
        // holds.
        gamer.WaitUntil(what, [&] { return holds(Felt()); });
    }
};

bool IsGreen(QColor felt)
{
    // Green has to lead both other channels by more than 40 percent: 60, 100, 70 passes because
    // 1.4 * 70 is 98, while 60, 100, 75 fails at 105. Black fails too, since zero is not greater
    // than zero.
    return felt.green() > 1.4 * felt.blue() && felt.green() > 1.4 * felt.red();
}

TEST_F(TableViewJourney, APlayerIsDealtARoleAndTalks)
{
    // The gamer's tag goes into seat 2 before joining, so that this seat is his own and the events
    // for Tag(2) below are meant for him.
    game.Seat(2).Tag = gamer.Tag();
    Join(JoinKind::Player);
    // The client reports that its scene is set up; the events that deal the roles follow that
    // report.
    WaitForAction(u"SceneSetupFinish"_s);
    Event("InitSelfPlayer", game.Seat(2));
    Event(game.InitMafiaPlayers());
    ExpectCompleteTable();
    const QQuickItem* card = gamer.WaitFor(u"ownRoleCard"_s);
    // The card turns over, and its face is in full view at 180 degrees. The picture waits for the
    // end of the turn.
    gamer.WaitUntil(u"the card's face"_s, [&] { return card->property("angle") == 180; });
    EXPECT_EQ(card->property("role"), u"MafiaDoctor"_s);
    gamer.Shot(u"table-role-card"_s);
    gamer.WaitFor(u"spectatorCount"_s);
    EXPECT_TRUE(gamer.ShowsText(u"دکتر لکتر"_s));

    Table().lights.GoingDay(LightController::DayStatus(1));
    Table().icons.SetTimerState(PhaseIcon::Talk);
    Event("ChallengeTurn", Tag(2), Turn(30s), false);
    Event("RequestChallenge", Tag(7));
    Event("RequestChallenge", Tag(10));
    WaitForBoard(u"phaseBoard.title"_s, u"نوبت چالش شماست"_s);
    gamer.Shot(u"table-10-day"_s);
    gamer.Tap(u"seat7.challenge/accept"_s);
    // Seats 7 and 10 both asked, so the action has to name the one whose button was tapped and not
    // the other.
    EXPECT_EQ(WaitForAction(u"AcceptChallenge"_s), QStringList{Tag(7)});
    gamer.Tap(ButtonName::kSkip);
    WaitForAction(u"SkipMyTalkTurn"_s);

    gamer.Tap(ButtonName::kOwnRole);
    gamer.WaitFor(u"ownRoleCard"_s);
}

TEST_F(TableViewJourney, ARejoiningPlayerFindsTheNightAndSeesTheShot)
{
    game = SampleGame(12, 3, gamer.Tag());
    // Night, day number and the dead seat are set before joining, since they are what the
    // returning player has to find.
    game.timeOfDay = u"Night"_s;
    game.dayNumber = 2;
    game.Seat(11).IsAlive = false;
    Join(JoinKind::Rejoin);
    // A rejoin reports and is completed under other names than a first join, which uses
    // SceneSetupFinish and InitSelfPlayer.
    WaitForAction(u"ReconnectSetupFinish"_s);
    Event("ReconnectedCompletion", game.Seat(3));
    Event(game.InitMafiaPlayers());
    ExpectCompleteTable();
    EXPECT_TRUE(gamer.IsShown(u"seat11.dead"_s));
    // Blue above green is enough to tell night here, as daylight is later asked to be clearly
    // green.
    WaitForFelt(u"the blue of night"_s, [](QColor felt) { return felt.blue() > felt.green(); });

    for (const int seat : {1, 2, 3}) {
        Player(seat).Seat().SetupLight(true);
        Player(seat).Seat().SetSpeaker(true);
    }
    Table().icons.SetTimerState(PhaseIcon::Night);
    Table().board.WritingOnBoard(u"نوبت تیم مافیا"_s, u"شلیک تایید شد"_s, 0s, 0s);
    PlaySeatEffect(Table(), Tag(6), SeatEffect::kCitizenDoctor, {});
    Table().cross.AimAt(Player(9), 1s);
    Shoot(Table(), Player(1), Player(9));
    // Outlasts the one second given to AimAt, so the crosshair is measured on its target and not
    // on its way there.
    gamer.Pass(1200ms);
    gamer.WaitFor(SeatEffect::kCitizenDoctor);
    gamer.Shot(u"table-12-night"_s);
    const QQuickItem* plate = gamer.Find(u"seat9.name"_s);
    const QRectF name = plate->mapRectToScene(plate->boundingRect());
    const QPointF cross = gamer.WaitFor(u"crosshair"_s)->mapToScene({});
    // Scene y grows downwards, so the crosshair has to lie within the width of the name plate and
    // below it, on the figure.
    EXPECT_TRUE(cross.x() > name.left() && cross.x() < name.right() && cross.y() > name.bottom());

    gamer.WaitFor(u"blood"_s);
    gamer.WaitUntilGone(u"crosshair"_s);

    Table().lights.GoingDay(LightController::DayStatus(3));
    Player(9).BeginDying();
    Player(9).SetPose(ClassicPlayerCtr::Pose::Falling);
    PlaySeatEffect(Table(), Tag(9), SeatEffect::kDead, {});
    Table().serverReAct.ShowServerReAction(Answers::TableSign::HandCuff, 1min);
    for (int seat = 1; seat <= 12; ++seat)
        Player(seat).Seat().RevealRole(game.roles.value(seat - 1, game.roles.last()));
    gamer.WaitFor(u"serverReAct"_s);
    // The lights change over time, so the felt is waited for and not checked once.
    WaitForFelt(u"daylight"_s, IsGreen);
    EXPECT_TRUE(gamer.IsShown(u"seat1.role"_s) && gamer.ShowsText(u"پدرخوانده"_s));
    EXPECT_FALSE(gamer.IsShown(u"seat9.dead"_s)) << "not before his last scene is over";
    gamer.Shot(u"table-fall-and-roles"_s);
}

TEST_F(TableViewJourney, ASpectatorSeesEveryBadgeAndLeaves)
{
    game = SampleGame(12);
    game.spectators = u"24"_s;
    game.referees = {SampleGame::Referee(1), SampleGame::Referee(2)};
    game.referees[1].Champion.ChampName = u"Leila"_s;
    // As long as a name may come: it still stands clear of the others, tags and all.
    game.Seat(4).Uname = u"<b>نام خیلی بلند</b>"_s;
    game.Seat(12).IsAlive = false;
    Join(JoinKind::Spectator);
    ExpectCompleteTable();

    Event("ChallengeTurn", Tag(6), Turn(30s), false);
    gamer.Pass(3s);
    // Badges come in by different ways: seats 1, 3 and 9 and the referees by server events, the
    // others by calls on the players and their seats. All are set before the one check below.
    Event("PlayerDisconnected", Tag(1));
    Event("RefereeDisconnected", u"R2"_s);
    Event("RefereeOrderPause", Classes::GameReferee{}, u"R1"_s);
    Event("RequestChallenge", Tag(3));
    Event("SendReActionResult", u"ReceiveReaction"_s, QStringList{Tag(9), u"Sitting Like"_s});
    Player(2).AsyncPlayReAction(u"Sitting ItsMe"_s);
    Player(11).AsyncPlayReAction(u"Sitting Dislike"_s);
    Player(4).Seat().SetSilence(true);
    Player(5).Seat().SetDefence(true);
    // Seat 5 is both defending and silenced. The list below asks for its defence badge, which
    // therefore has to show in spite of the silence set after it.
    Player(5).Seat().SetSilence(true);
    Player(6).Seat().SetSpeaking(true);
    Player(7).Seat().SkipTurn();
    Player(8).Seat().RequestChallenge(true);
    Player(8).Seat().ConfirmChallenge();
    Player(10).Seat().SetGunUp(true);
    for (const char* badge : {"seat1.disconnect", "seat2.reaction", "seat3.challenge", "seat4.silence", "seat5.defence",
                              "seat6.name.speaker", "seat7.skip", "seat9.reaction", "seat10.gun", "seat12.dead",
                              "referee1.order", "referee2.disconnect"})
        EXPECT_TRUE(gamer.IsShown(QString::fromLatin1(badge))) << badge;
    // The counterpart to the list: one player's disconnection must not mark another seat, and a
    // spectator gets no button for reactions.
    EXPECT_FALSE(gamer.IsShown(u"seat2.disconnect"_s));
    EXPECT_FALSE(gamer.IsShown(ButtonName::kReactions));
    gamer.Shot(u"table-badges"_s);
    gamer.Resize({2400, 1080});
    // The plates are checked again at the wide size, because their places depend on the window.
    ExpectCompleteTable();
    gamer.Shot(u"table-badges-wide"_s);

    gamer.Tap(ButtonName::kExit);
    WaitForAction(u"QuitGame"_s);
    // The exit button asks to quit; the test then sends the server's answer itself, and after that
    // the table has to go.
    Event("SilentQuit");
    gamer.WaitUntilGone(u"table"_s);
}

TEST_F(TableViewJourney, ARefereePausesTheGame)
{
    game.referees = {SampleGame::Referee(1)};
    // The referee with the gamer's own tag is the gamer himself.
    game.referees[0].UserTag = gamer.Tag();
    Join(JoinKind::Referee);
    ExpectCompleteTable();
    EXPECT_TRUE(gamer.IsShown(u"referee1.name"_s));
    // One referee was put into the game, so the second place has to stay empty.
    EXPECT_FALSE(gamer.IsShown(u"referee2"_s));

    gamer.Tap(ButtonName::kRefereePause);
    WaitForAction(u"RefereePausePlayOrder"_s);
    // The server's answer to the pause, with the gamer's tag as the one to speak, after which his
    // talk button is awaited.
    Event("RefereeTurn", Classes::GameReferee{}, QStringList{gamer.Tag()}, Turn(120s));
    WaitForBoard(u"phaseBoard.detail"_s, u"توسط تیم نظارت"_s);
    gamer.WaitFor(ButtonName::kRefereeTalk);
    gamer.Shot(u"table-referee"_s);
}

TEST_F(TableViewJourney, AListenerReactsDiesAndKeepsWatching)
{
    game = SampleGame(12);
    SitAt(5);
    Table().lights.GoingDay(LightController::DayStatus(2));
    // Seat 12 has the turn, so the gamer in seat 5 is a listener. Twelve seconds keep the wait for
    // the pulsing end short.
    Event("ChallengeTurn", Tag(12), Turn(12s), false);
    gamer.WaitUntil(u"the last seconds"_s, [this] { return Table().timer.IsPulsing(); });
    gamer.Tap(ButtonName::kReactions);
    gamer.WaitFor(u"reactionsPanel"_s);
    gamer.Shot(u"table-reactions"_s);
    gamer.Tap(u"reaction.Sitting Like"_s);
    EXPECT_EQ(WaitForAction(u"SendReAction"_s), QStringList{u"Sitting Like"_s});
    // Green is seen before the death, so that the grey afterwards is known to be a change.
    WaitForFelt(u"green felt"_s, IsGreen);

    Event("RefereeUserCtr", u"KillPlayer"_s, Tag(5), u""_s);
    gamer.WaitFor(u"seat5.dead"_s);
    // Grey means a saturation under 0.2, whatever the brightness: 100, 110, 100 has 10 / 110,
    // about 0.09, and passes.
    WaitForFelt(u"grey felt"_s, [](QColor felt) { return felt.hsvSaturationF() < 0.2; });
    gamer.Shot(u"table-death"_s);
    gamer.WaitFor(u"deadPopup"_s);
    gamer.Shot(u"table-dead-popup"_s);
    gamer.Tap(u"deadPopup.watch"_s);
    gamer.WaitUntilGone(u"deadPopup"_s);
    WaitForFelt(u"the colour to return"_s, IsGreen);
}

TEST_F(TableViewJourney, ABundlesModelReplacesTheFigureUnlessItReachesOutsideItsBundle)
{
    QFile model(SourcePath(u"tests/journeys/MagentaChampion.gltf"_s));
    ASSERT_TRUE(model.open(QIODevice::ReadOnly));
    auto& downloads = server.Get<Standin::Downloads>();
    const QByteArray magenta = model.readAll();
    downloads.AddBundle(u"Sohrab"_s, u"Sohrab/Default"_s, u"sohrab.gltf"_s, [magenta] { return magenta; });
    // The same triangle, correctly hashed, but with its buffer and a texture read from outside the bundles.
    const QDir outside(gamer.services.settings.dataDir + u"/bundles/../.."_s);
    QJsonObject reaching = QJsonDocument::fromJson(magenta).object();
    QFile buffer(outside.filePath(u"outside.bin"_s));
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    // The uri holds its data inline: section() drops all up to the first comma, and the Base64
    // after it is decoded into the file.
    buffer.write(QByteArray::fromBase64(reaching[u"buffers"][0][u"uri"].toString().section(u',', 1).toLatin1()));
    buffer.close();
    QImage texture(4, 4, QImage::Format_RGB32);
    texture.fill(Qt::magenta);
    ASSERT_TRUE(texture.save(outside.filePath(u"outside.png"_s)));
    reaching[u"buffers"_s] = QJsonArray{QJsonObject{{u"byteLength"_s, 36}, {u"uri"_s, u"../../outside.bin"_s}}};
    reaching[u"images"_s] = QJsonArray{QJsonObject{{u"uri"_s, u"../../outside.png"_s}}};
    // The links run by index: the material's baseColorTexture 0 names the first texture, whose
    // source 0 names the first image, the file outside.
    reaching[u"textures"_s] = QJsonArray{QJsonObject{{u"source"_s, 0}}};
    QJsonObject material = reaching[u"materials"][0].toObject();
    QJsonObject surface = material[u"pbrMetallicRoughness"].toObject();
    surface[u"baseColorTexture"_s] = QJsonObject{{u"index"_s, 0}};
    // Qt's JSON objects are values, so a changed copy has to be put back at each level: the
    // surface into the material, the material into the model.
    material[u"pbrMetallicRoughness"_s] = surface;
    reaching[u"materials"_s] = QJsonArray{material};
    downloads.AddBundle(u"Roya"_s, u"Roya/Default"_s, u"roya.gltf"_s,
                        [bytes = QJsonDocument(reaching).toJson()] { return bytes; });
    const QStringList addresses{u"Sohrab/Default"_s, u"Roya/Default"_s};
    Scope download;
    download.Start([&]() -> Task<> {
        // The catalogue is updated first, so that the two new addresses are known when their
        // download begins.
        co_await gamer.services.bundles.UpdateCatalog();
        co_await gamer.services.bundles.Download(addresses);
    });
    // The bundles have to be there before the join, and the names captured by reference have to
    // outlive the running task.
    gamer.WaitUntil(u"the bundles"_s, [&] { return !download.IsBusy(); });

    Join(JoinKind::Spectator);
    ExpectCompleteTable();
    // Finds where a point on the body at this seat falls in the frame and reads that one pixel.
    // The frame is grabbed at each call, so a wait sees progress. The 10 is the number of seats
    // and has to match the game joined.
    const auto colourAt = [this](int seat, float height) {
        const QImage frame = gamer.window.Window().grabWindow();
        return frame.pixelColor(
            RoomLayout::Project(RoomLayout::BodyPoint(PlaceOfSeat(seat, 10), 10, height, 0), frame.size()).toPoint());
    };
    gamer.WaitUntil(u"the bundle's model"_s, [&] {
        const QColor chest = colourAt(5, 1.25F);
        // Pure magenta is 255, 0, 255; the limits leave room for the scene's light.
        return chest.red() > 200 && chest.green() < 80 && chest.blue() > 200;
    });
    // Magenta has next to no green, so a value above 90 rules out the outside triangle.
    EXPECT_GT(colourAt(6, 1.65F).green(), 90)
        << "a face, where an empty chair would be red and the outside triangle magenta";
}

} // namespace

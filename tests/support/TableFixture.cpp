/*
 * Brings a client to a table and lets a test act and look there. SitAt, Watch and Officiate first
 * write the account into `game`, where it needs a place, then call Join, which loads the scene,
 * sends the set-up event and forgets the traffic so far. Changes to `game` or `scenario` must
 * therefore come before them. Afterwards tests send events with Event, press buttons with Press
 * and read the results from the table, the sent requests and the recorded clips.
 */
#include "support/TableFixture.h"

#include "audio/Audio.h"
#include "session/Authorization.h"
#include "session/SceneLoader.h"
#include "table/GameMapsCtr.h"
#include "voice/VoiceManager.h"

namespace {

/// Longer than the music's fade before a table, and than the role card's flight.
constexpr auto kLoadTime = 2s;
constexpr auto kDealTime = 13s;

} // namespace

TableFixture::TableFixture()
{
    // Announcer clips and effects are kept apart; sounds on other channels are not recorded.
    QObject::connect(&services.audio.mixer, &Mixer::started, &m_listener,
                     [this](Mixer::Channel channel, const QString& name) {
                         if (channel == Mixer::Channel::Announcer)
                             clips.append(name);
                         else if (channel == Mixer::Channel::Effects)
                             sounds.append(name);
                     });
}

TableFixture::~TableFixture() = default;

void TableFixture::SitAt(int seat)
{
    // The tag must be set before Join, which uses it to tell the player's own seat from the
    // others.
    game.Seat(seat).Tag = account.Tag;
    Join(JoinKind::Player);
    Event("InitSelfPlayer", game.Seat(seat));
    if (game.Seat(seat).Side == u"Mafia")
        Event(game.InitMafiaPlayers());
    // The deal plays out on the test clock, and what it sounded or sent is then dropped too, so
    // the test starts from a quiet table.
    clock.Advance(kDealTime);
    Forget();
}

void TableFixture::Watch()
{
    Join(JoinKind::Spectator);
}

void TableFixture::Officiate()
{
    // The account takes the first referee's place, ahead of any that the test has added.
    game.referees.prepend(SampleGame::Referee(1));
    game.referees.first().UserTag = account.Tag;
    Join(JoinKind::Referee);
}

void TableFixture::LoadTable(JoinKind kind)
{
    if (!services.connection.IsConnected())
        SignIn();
    player.SetGameId(game.gameId);

    QStringList others;
    for (const Classes::GamePlayerData& seated : std::as_const(game.players))
        others.append(seated.Tag);
    for (const Classes::RefereePlayerData& referee : std::as_const(game.referees))
        others.append(referee.UserTag);
    others.removeAll(account.Tag);
    voice.Seat(others);

    if (kind == JoinKind::Spectator)
        services.scenes.SpectatorLoadGameScene(scenario);
    else if (kind == JoinKind::Referee)
        services.scenes.RefereeLoadGameScene(scenario, false);
    else
        services.scenes.LoadGameScene(scenario, kind == JoinKind::Rejoin);
    // The scene must have loaded before Join sends its first event.
    clock.Advance(kLoadTime);
}

PlainEvent TableFixture::JoinEvent(JoinKind kind) const
{
    // Ranger orders its set-up items differently, so the Classic events below would be misread
    // there.
    if (scenario == Enums::GameScenarioEnum::Ranger)
        return game.RangerJoin(kind);
    switch (kind) {
    case JoinKind::Player:
        return game.InitAllPlayers();
    case JoinKind::Rejoin:
        return game.InitReconnectedPlayer();
    case JoinKind::Spectator:
        return game.InitSpectator();
    case JoinKind::Referee:
        return game.InitReferee();
    }
    Q_UNREACHABLE();
}

void TableFixture::Event(const PlainEvent& event)
{
    QJsonArray arguments;
    for (const QString& item : event.items)
        arguments.append(GameRoom(item));
    Receive("GameMapsCtr", arguments);
}

Classes::TurnTimeData TableFixture::Turn(std::chrono::milliseconds length) const
{
    // The turn starts at the table's own present, so its full length is still to run.
    return TurnFrom(Table().CurrentTime(), length);
}

TableContext& TableFixture::Table() const
{
    auto* scene = SceneAs<GameMapsCtr>();
    if (!scene)
        throw std::logic_error("The client is not at a table");
    return scene->Table();
}

ClassicPlayerCtr& TableFixture::Player(int seat) const
{
    ClassicPlayerCtr* seated = Table().seating.AtPosition(seat);
    if (!seated)
        throw std::logic_error("Nobody sits on that seat");
    return *seated;
}

void TableFixture::Press(const QString& name)
{
    TableButton& button = Button(name);
    // A button that has just appeared needs time to settle, so the clock moves by exactly what is
    // left. Anything else due in that time happens before the press.
    clock.Advance(button.SettleTimeLeft());
    button.Press();
}

TableButton& TableFixture::Button(const QString& name) const
{
    // The first group that knows the name wins, worker buttons before the others.
    for (const ButtonGroup* group : {&Table().workerButtons, &Table().buttons, &Table().refereeButtons}) {
        if (TableButton* button = group->Find(name))
            return *button;
    }
    throw std::logic_error("The table has no such button");
}

QStringList TableFixture::ShownWorkerButtons() const
{
    QStringList names;
    for (const TableButton* button : Table().workerButtons.All()) {
        if (button->IsShown())
            names.append(button->Name());
    }
    return names;
}

QStringList TableFixture::Actions() const
{
    QStringList actions;
    for (const Message& request : Sent(Table().profile.hubMethod.toLatin1().constData())) {
        QString action = request.Personal(0);
        // A request with targets reads like "Name(P3,P5)"; with a null second argument it is the
        // bare name.
        if (!request.Raw(1).isNull())
            action += u"(%1)"_s.arg(request.GameRoom<QStringList>(1).join(u','));
        actions.append(action);
    }
    return actions;
}

QString TableFixture::BoardText() const
{
    const PhaseBoard& board = Table().board;
    // Reads "title / detail", or the title alone when there is no detail.
    return board.Detail().IsEmpty() ? board.Title().Text() : board.Title().Text() + u" / "_s + board.Detail().Text();
}

void TableFixture::Forget()
{
    ClearSent();
    clips.clear();
    sounds.clear();
}

void TableFixture::Join(JoinKind kind)
{
    // The order matters: the event needs a loaded table, and forgetting comes last so that tests
    // see only what follows the set-up.
    LoadTable(kind);
    Event(JoinEvent(kind));
    Forget();
}

/*
 * Builds a sample game and turns it into the set-up events that a table receives. The constructor
 * fills the seats from a role list, and each Init method lays the game's fields out in the order
 * of its event. RangerJoin does the same for Ranger's layouts. Received then enciphers the items
 * of a PlainEvent one by one and wraps them in a message. Tests may change the public fields
 * before they build an event, as nothing is cached.
 */
#include "support/TableEvents.h"

SampleGame::SampleGame(int seats, int selfSeat, const QString& selfTag)
    : roles(Json::Read<QList<Classes::Roles>>(uR"([
          {"NameEn": "GodFather", "NameFa": "پدرخوانده", "Side": "Mafia"},
          {"NameEn": "MafiaDoctor", "NameFa": "دکتر لکتر", "Side": "Mafia"},
          {"NameEn": "SimpleMafia", "NameFa": "مافیا ساده", "Side": "Mafia"},
          {"NameEn": "CitizenDoctor", "NameFa": "دکتر شهر", "Side": "Citizen"},
          {"NameEn": "Detective", "NameFa": "کارآگاه", "Side": "Citizen"},
          {"NameEn": "Professional", "NameFa": "حرفه‌ای", "Side": "Citizen"},
          {"NameEn": "Mayor", "NameFa": "شهردار", "Side": "Citizen"},
          {"NameEn": "Psychiatrist", "NameFa": "روانپزشک", "Side": "Citizen"},
          {"NameEn": "DieHard", "NameFa": "جان سخت", "Side": "Citizen"},
          {"NameEn": "SimpleCitizen", "NameFa": "شهروند ساده", "Side": "Citizen"}])"_s))
    , lastCards(Json::Read<QList<Classes::LastCards>>(uR"([
          {"NameEn": "FinalShot", "NameFa": "شلیک نهایی", "GemColor": "Red"},
          {"NameEn": "Insomnia", "NameFa": "بی‌خوابی", "GemColor": "Blue"},
          {"NameEn": "BeautifulMind", "NameFa": "ذهن زیبا", "GemColor": "Purple"},
          {"NameEn": "GreenPath", "NameFa": "مسیر سبز", "GemColor": "Green"},
          {"NameEn": "RedCarpet", "NameFa": "فرش قرمز", "GemColor": "Red"},
          {"NameEn": "Lie13", "NameFa": "دروغ سیزده", "GemColor": "Yellow"}])"_s))
{
    const QStringList names = u"آرش شیرین بهرام لیلا Sam_77 رویا جمشید مهتاب فرهاد گلنار نادر پریسا"_s.split(u' ');
    const QStringList champions =
        u"Kaveh Shirin Bahram Leila Sohrab Roya Jamshid Mahtab Farhad Golnar Nader Shahrokh"_s.split(u' ');

    for (int index = 0; index < seats; ++index) {
        // Seat 11 has index 10, which lies outside the ten roles, so it falls back to the last
        // one, SimpleCitizen. That entry must stay last.
        const Classes::Roles role = roles.value(index, roles.last());
        Classes::GamePlayerData& player = players.emplace_back();
        player.Position = index + 1;
        // Positions start at 1, so a selfSeat of 0 matches no seat.
        player.Tag = player.Position == selfSeat ? selfTag : u"P%1"_s.arg(player.Position);
        // Both name lists hold twelve entries and start over at seat 13, so names are unique only
        // up to twelve seats. Tags stay distinct beyond that.
        player.Uname = names[index % names.size()];
        player.Side = role.Side;
        player.Role = role.NameEn;
        player.IsAlive = true;
        player.IsConnect = true;
        player.Champion.ChampName = champions[index % champions.size()];
        player.Champion.ChampTheme = u"Default"_s;
        player.Champion.UsageChallenge = 2;
    }
}

// This only builds the record; it counts at the table once the caller adds it to `referees`.
Classes::RefereePlayerData SampleGame::Referee(int place)
{
    Classes::RefereePlayerData referee;
    referee.UserTag = u"R%1"_s.arg(place);
    referee.ShowName = u"ناظر %1"_s.arg(place);
    referee.Position = place;
    referee.IsConnect = true;
    referee.Champion.ChampName = u"Dariush"_s;
    referee.Champion.ChampTheme = u"Ivory"_s;
    return referee;
}

QList<Classes::GamePlayerData> SampleGame::PublicPlayers() const
{
    // The masking works on a copy, so the game itself still knows every side and role.
    QList<Classes::GamePlayerData> masked = players;
    for (Classes::GamePlayerData& player : masked) {
        player.Side.clear();
        player.Role.clear();
    }
    return masked;
}

PlainEvent SampleGame::InitAllPlayers() const
{
    // Items are told apart by position alone, so their order here is part of the event's format.
    return PlainEvent("InitAllPlayers", PublicPlayers(), roles, lastCards, gameId, dayNumber, lobbyType, referees);
}

PlainEvent SampleGame::InitReconnectedPlayer() const
{
    // The spectator count and the state share one item: with the defaults it reads "0,7".
    return PlainEvent("InitReconnectedPlayer", gameId, dayNumber, u"%1,%2"_s.arg(spectators).arg(state), timeOfDay,
                      PublicPlayers(), referees, lastCards, roles, dieHardReport);
}

PlainEvent SampleGame::InitSpectator() const
{
    return PlainEvent("InitSpectator", PublicPlayers(), roles, lastCards, gameId, dayNumber, spectators, state,
                      timeOfDay, referees);
}

PlainEvent SampleGame::InitReferee() const
{
    // A referee gets the unmasked players. Here the state is paired with the lobby type instead,
    // as "7,1" by default, and the spectator count is an item of its own.
    return PlainEvent("InitReferee", players, roles, lastCards, gameId, dayNumber, spectators,
                      u"%1,%2"_s.arg(state).arg(lobbyType), timeOfDay, referees);
}

PlainEvent SampleGame::InitMafiaPlayers() const
{
    QList<Classes::GamePlayerData> team = players;
    // With the default roles, seats 1 to 3 remain, and they keep their roles so that teammates
    // know each other.
    team.removeIf([](const Classes::GamePlayerData& player) { return player.Side != u"Mafia"; });
    return PlainEvent("InitMafiaPlayers", team, state);
}

SampleGame SampleGame::Ranger(int seats, int selfSeat, const QString& selfTag)
{
    SampleGame game(seats, selfSeat, selfTag);
    game.lastCards.clear();
    game.roles = Json::Read<QList<Classes::Roles>>(uR"([
          {"NameEn": "GodFather", "NameFa": "پدرخوانده", "Side": "Mafia"},
          {"NameEn": "Nato", "NameFa": "ناتو", "Side": "Mafia"},
          {"NameEn": "HostageTaker", "NameFa": "گروگانگیر", "Side": "Mafia"},
          {"NameEn": "Guard", "NameFa": "نگهبان", "Side": "Citizen"},
          {"NameEn": "CitizenDoctor", "NameFa": "دکتر شهروند", "Side": "Citizen"},
          {"NameEn": "Detective", "NameFa": "کارآگاه", "Side": "Citizen"},
          {"NameEn": "RangerMan", "NameFa": "تکاور", "Side": "Citizen"},
          {"NameEn": "RifleMan", "NameFa": "تفنگدار", "Side": "Citizen"},
          {"NameEn": "SimpleCitizen", "NameFa": "شهروند ساده", "Side": "Citizen"}])"_s);
    // The constructor has already dealt the Classic roles, so each seat is dealt again from the
    // new list. Seat 8 takes index 7, RifleMan; seat 10 takes index 9, past the end, and becomes
    // SimpleCitizen through the fallback.
    for (Classes::GamePlayerData& player : game.players) {
        const Classes::Roles role = game.roles.value(player.Position - 1, game.roles.last());
        player.Side = role.Side;
        player.Role = role.NameEn;
    }
    return game;
}

// These events share their names with the Classic ones but carry no last cards, which shifts the
// items after them. A rejoin ends with deathReport where Classic has dieHardReport. The referee
// alone gets the unmasked players.
PlainEvent SampleGame::RangerJoin(JoinKind kind) const
{
    const QList<Classes::GamePlayerData> seen = PublicPlayers();
    switch (kind) {
    case JoinKind::Player:
        return PlainEvent("InitAllPlayers", seen, roles, gameId, dayNumber, lobbyType, referees);
    case JoinKind::Rejoin:
        return PlainEvent("InitReconnectedPlayer", gameId, dayNumber, u"%1,%2"_s.arg(spectators).arg(state), timeOfDay,
                          seen, referees, roles, deathReport);
    case JoinKind::Spectator:
        return PlainEvent("InitSpectator", seen, roles, gameId, dayNumber, spectators, state, timeOfDay, referees);
    case JoinKind::Referee:
        return PlainEvent("InitReferee", players, roles, gameId, dayNumber, spectators,
                          u"%1,%2"_s.arg(state).arg(lobbyType), timeOfDay, referees);
    }
    Q_UNREACHABLE();
}

Classes::TurnTimeData TurnFrom(const QDateTime& start, std::chrono::milliseconds length)
{
    // The length goes in twice, as the end time and as seconds: 1500 ms gives an end 1.5 s after
    // the start and the number 1.5.
    return {start, start.addMSecs(length.count()), std::chrono::duration<float>(length).count()};
}

TableEvent Received(const PlainEvent& plain, const KeySets& keys)
{
    QJsonArray arguments;
    // The event's name is the first item and is enciphered like the rest.
    for (const QString& item : plain.items)
        arguments.append(keys.Encrypt(item, Utility::Sm::GameRoom));
    // The message takes the same keys along, so that its items can be deciphered when they are
    // read.
    return TableEvent(Message(u"GameMapsCtr"_s, arguments, keys));
}

KeySets RoomKeys()
{
    KeySets keys;
    // Separate calls give the same keys, so an event made with one set can be read with another.
    const QString key = QString::fromLatin1(QByteArray(16, 'k').toBase64());
    keys.SetGameRoom(key, key);
    return keys;
}

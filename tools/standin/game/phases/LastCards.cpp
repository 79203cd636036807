/*
 * Runs a departing player's last move, from drawing a card to his removal. DrawLastCard takes a
 * card out of the deck and leaves its owner alive, so that PlayLastCard can carry out the card by
 * name; without a draw it removes him itself and returns an empty name. Cards that need a choice
 * go through AskCardOwner, which waits for a valid answer until the turn's time is up. Each way
 * out passes through SeeOff once.
 */
#include "standin/game/phases/LastCards.h"

#include "standin/game/Bots.h"

namespace Standin {

namespace {

constexpr auto kDrawTime = 20s;
constexpr auto kRevealTime = 11s;
constexpr auto kChoiceTime = 25s;
constexpr auto kDeathSceneTime = 11s;

const QString kCardWork = u"LastCardWorkInDay"_s;

/// The index of the card that the owner turned, or -1.
Task<int> AwaitDraw(Game& game, Player& owner, DrawOpening opening)
{
    const QString action = u"PlayerSelectingLastCard"_s;
    Turn turn(game, game.ChoiceTime(kDrawTime, {&owner}));
    const Event deal(u"SelectYourLastCard"_s, owner.Tag, int(game.deck.size()), turn.Time());
    turn.Show(Audience(), opening ? opening(turn.Time()) : deal, deal);
    if (!Bots::Dithers(game, owner))
        turn.Plan(owner, game.Between(6s, 8s), action, {QString::number(game.random.Below(game.deck.size()))});

    // An index outside the deck is ignored and the turn goes on, so a wrong message costs only
    // time.
    while (const std::optional<Action> draw = co_await turn.NextFrom(owner, action)) {
        const int index = draw->Value().toInt();
        if (index >= 0 && index < game.deck.size())
            co_return index;
    }
    co_return -1;
}

Task<std::optional<Action>> AwaitChoice(Game& game, Player& owner, CardChoice choice)
{
    Turn turn(game, game.ChoiceTime(kChoiceTime, {&owner}));
    turn.Show(Event(kCardWork, game.Sealed(choice.work), turn.Time()));
    if (!Bots::Dithers(game, owner))
        turn.Plan(owner, game.Between(4s, 6s), choice.action, choice.botChoice);

    while (const std::optional<Action> action = co_await turn.NextFrom(owner, choice.action)) {
        if (choice.isValid(*action))
            co_return action;
    }
    co_return std::nullopt;
}

Task<> LayDayCard(Game& game, Player& owner, QString card)
{
    const Players targets = Without(game.Alive(), {&owner});
    // The planned choice spends a red carpet on a foe and a green path on a friend. Somebody else
    // must be alive, as the pick is dereferenced below.
    const Player* wished = card == u"RedCarpet" ? Bots::Foe(game, owner, targets) : Bots::Friend(game, owner, targets);
    const CardChoice choice{Event(card, owner.Tag, Seats(targets)),
                            u"PlayerChose%1Target"_s.arg(card),
                            [&](const Action& action) { return AtSeat(targets, action.Value()); },
                            {QString::number(wished->Position)}};
    const std::optional<Action> chosen = co_await AskCardOwner(game, owner, choice);
    // AskCardOwner has already seen the owner off, so another SeeOff here would repeat his death
    // scene.
    if (!chosen)
        co_return;

    // The same lookup passed in isValid, so the target is not null. The choice is kept in the game
    // and announced for the next day: laid on day 2, it is told with 3.
    game.dayCard = {card, AtSeat(targets, chosen->Value())};
    game.Tell(Event(u"Selected%1Target"_s.arg(card), owner.Tag, game.dayCard->target->Tag, game.day + 1));
    co_await SeeOff(game, owner);
}

// Each line contradicts the truth: a mafia owner calls himself a citizen, denies his own role, and
// puts another living player on the opposite team.
QStringList Lies(Game& game, Player& owner)
{
    const auto claim = [](const Player& player) { return player.IsMafia() ? u"شهروند"_s : u"مافیا"_s; };
    const Player* other = game.random.Pick(Without(game.Alive(), {&owner}));
    return {u"من %1 هستم"_s.arg(claim(owner)), u"من %1 نیستم"_s.arg(game.RoleOf(owner).NameFa),
            u"شماره %1 در تیم %2 بازی می‌کند"_s.arg(other->Position).arg(claim(*other))};
}

Task<> TellLie(Game& game, Player& owner)
{
    const QStringList lies = Lies(game, owner);
    // An index outside the three lies gives an empty string from value(), which isValid refuses;
    // the plain lookup below relies on that.
    const CardChoice choice{Event(u"Lie13"_s, owner.Tag, lies),
                            u"PlayerChoseLieInLie13"_s,
                            [&](const Action& action) { return !lies.value(action.Value().toInt()).isEmpty(); },
                            {QString::number(game.random.Below(lies.size()))}};
    const std::optional<Action> chosen = co_await AskCardOwner(game, owner, choice);
    if (!chosen)
        co_return;
    game.Tell(Event(u"SelectedLie13"_s, owner.Tag, lies[chosen->Value().toInt()]));
    co_await SeeOff(game, owner, 1s);
}

} // namespace

Task<QString> DrawLastCard(Game& game, Player& owner, DrawOpening opening)
{
    game.state = GameState::LastCard;
    const bool canDraw = owner.IsConnect && !game.deck.isEmpty();
    int index = -1;
    if (canDraw)
        index = co_await AwaitDraw(game, owner, opening);

    if (index < 0) {
        // The connection is read again, as the owner may have dropped out during the turn. An
        // empty deck is reported like a lost connection.
        const bool isPenalty = canDraw && owner.IsConnect;
        game.Tell(Event(isPenalty ? u"PlayerNotSelectCard"_s : u"PlayerDcNotSelectCard"_s, owner.Tag));
        co_await SeeOff(game, owner, 3s);
        co_return QString();
    }

    const Classes::LastCards card = game.deck.takeAt(index);
    const Classes::ClassicActiveLastCard drawn{
        .CardNameEn = card.NameEn, .CardNameFa = card.NameFa, .CardGemColor = card.GemColor, .OwnerCardTag = owner.Tag};
    game.Tell(Event(u"PlayerSelectedLastCard"_s, owner.Tag, index, drawn));
    co_await game.Wait(kRevealTime);
    co_return card.NameEn;
}

QList<Classes::LastCards> DayCards()
{
    // The English names must match those that PlayLastCard compares; another name ends in its last
    // branch, with no choice to make.
    return {{u"Insomnia"_s, u"بی‌خوابی"_s, u"yellow"_s},
            {u"GreenPath"_s, u"مسیر سبز"_s, u"green"_s},
            {u"RedCarpet"_s, u"فرش قرمز"_s, u"red"_s},
            {u"Lie13"_s, u"دروغ سیزده"_s, u"yellow"_s}};
}

Task<> PlayLastCard(Game& game, Player& owner, QString card)
{
    if (card == u"GreenPath" || card == u"RedCarpet") {
        co_await LayDayCard(game, owner, card);
    } else if (card == u"Lie13") {
        co_await TellLie(game, owner);
    } else {
        // Insomnia comes here, as it asks its owner for nothing.
        game.Tell(Event(kCardWork, game.Sealed(Event(card, owner.Tag)), Classes::TurnTimeData()));
        co_await SeeOff(game, owner);
    }
}

Task<std::optional<Action>> AskCardOwner(Game& game, Player& owner, CardChoice choice)
{
    const std::optional<Action> chosen = co_await AwaitChoice(game, owner, choice);
    if (!chosen) {
        game.Tell(Event(u"PlayerNotChoseCardTarget"_s, owner.Tag));
        co_await SeeOff(game, owner);
    }
    co_return chosen;
}

Task<> SeeOff(Game& game, Player& player, Clock::Duration delay)
{
    // He counts as dead from the start of the wait, not its end. A delay of 3 s makes that wait 3
    // + 11 = 14 s.
    game.SetAlive(player, false);
    co_await game.Wait(delay + kDeathSceneTime);
}

} // namespace Standin

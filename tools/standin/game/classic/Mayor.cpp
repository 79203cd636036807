/*
 * Lets the Mayor overrule a half-day vote: Ask() runs Decide() and remembers a ruling, and
 * Announce() tells the table of it. No ruling and a Ruling without a player are different answers:
 * the first lets the vote stand, the second cancels it.
 */
#include "standin/game/classic/Mayor.h"

#include "standin/game/Bots.h"

namespace Standin {

namespace {

const QString kExpel = u"EventMayorWantKickPlayer"_s;
const QString kCancel = u"EventMayorWantCancelVoting"_s;
const QString kAbstain = u"EventMayorDoNothing"_s;
constexpr auto kDecisionTime = 20s;

} // namespace

Task<std::optional<Mayor::Ruling>> Mayor::Ask(Players defenders)
{
    if (m_hasRuled)
        co_return std::nullopt;
    const std::optional<Ruling> ruling = co_await Decide(defenders);
    // Abstaining or running out of time leaves the right unspent for a later vote.
    m_hasRuled = ruling.has_value();
    m_game.Tell(Event(u"MayorWorkDone"_s));
    co_await m_game.Wait(2s);
    co_return ruling;
}

Task<> Mayor::Announce(Ruling ruling)
{
    if (ruling.expelled)
        m_game.Tell(Event(u"MayorWork"_s, u"MayorSelectedExitVote"_s, ruling.expelled->Tag));
    else
        m_game.Tell(Event(u"MayorWork"_s, u"MayorCanceledVoting"_s));
    co_await m_game.Wait(5s);
}

Task<std::optional<Mayor::Ruling>> Mayor::Decide(Players defenders)
{
    Player& mayor = *WithRole(m_game.players, u"Mayor"_s);
    const bool isHandcuffed = defenders.contains(&mayor);

    Turn turn(m_game, m_game.ChoiceTime(kDecisionTime, {&mayor}));
    const auto summons = [&](bool isForMayor, bool isResent) {
        return Event(u"WakingUpMayor"_s, isForMayor ? mayor.Tag : u""_s, isForMayor && isHandcuffed, Tags(defenders),
                     turn.Time(), isResent);
    };
    turn.Show(Audience::Only(mayor.Tag), summons(true, false), summons(true, true));
    // The others get an empty tag and no handcuffs, so a Mayor among the defenders is not given
    // away.
    turn.Show(Audience::Except({&mayor}), summons(false, false), summons(false, true));

    // One who cannot act takes as long as one who can.
    const Clock::Duration thought = m_game.Between(5s, 7s);
    if (!mayor.IsAlive || !mayor.IsConnect || isHandcuffed) {
        co_await m_game.Wait(thought);
        co_return std::nullopt;
    }
    // Abstaining fills three of the five places, so a bot overrules about two times in five. The
    // player's tag goes with each choice, but is read only for an expulsion.
    turn.Plan(mayor, thought, m_game.random.Pick(QStringList{kExpel, kCancel, kAbstain, kAbstain, kAbstain}),
              {Bots::Foe(m_game, mayor, defenders)->Tag});

    while (const std::optional<Action> action = co_await turn.Next()) {
        if (action->Is(mayor, kAbstain))
            break;
        if (action->Is(mayor, kCancel))
            co_return Ruling();
        if (Player* expelled = WithTag(defenders, action->Value()); expelled && action->Is(mayor, kExpel))
            co_return Ruling{expelled};
    }
    co_return std::nullopt;
}

} // namespace Standin

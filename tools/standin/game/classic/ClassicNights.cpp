/*
 * Plays a Classic night from sleep to the morning's announcements, waking the roles one after
 * another and only then working out who dies. The choices are collected first because they bear on
 * each other: a save undoes a shot, and the professional's shot at a citizen turns on himself. The
 * members carry from night to night what has been spent: self-saves, armour, silences and
 * inquiries. The single-role turns share one pattern: a RoleCall goes to WakeRole(), and its
 * answer to ThankRole().
 */
#include "standin/game/classic/ClassicNights.h"

#include "standin/game/Bots.h"
#include "standin/game/classic/MafiaTurn.h"
#include "standin/game/phases/LastCards.h"
#include "standin/game/phases/Night.h"
#include "standin/game/table/Refereeing.h"

namespace Standin {

namespace {

constexpr auto kFinalShotTime = 20s;
/// How often a bot professional shoots. Above pace 1 it is most nights: right or wrong, somebody dies, and the game
/// is decided sooner.
constexpr double kProfessionalShoots = 0.35;
constexpr double kPacedProfessionalShoots = 0.8;

Event Outcome(const QString& name, const RoleAnswer& answer)
{
    return Event(name, answer.hasActed, answer.target ? answer.target->Tag : u""_s);
}

} // namespace

Task<> ClassicNights::Play(Player* finalShooter)
{
    co_await FallAsleep(m_game);
    Player* shot = nullptr;
    if (finalShooter)
        shot = co_await FinalShot(*finalShooter);

    const MafiaDeeds mafia = co_await MafiaTurn(m_game, !finalShooter, !m_mafiaDoctorSavedHimself);
    // Set once and not cleared again: having saved himself, the mafia doctor is not among the
    // patients on later nights.
    m_mafiaDoctorSavedHimself |= mafia.saved && mafia.saved->Role == u"MafiaDoctor";
    // With a final shooter MafiaTurn() may not shoot, so its null leaves the card's shot in place.
    if (mafia.shot)
        shot = mafia.shot;

    const Player* saved = co_await DoctorTurn(m_game, m_doctorSavedHimself);
    co_await DetectiveTurn(m_game);
    Player* hunted = co_await ProfessionalTurn();
    // Read before the turn spends one: with one silence left and used, the count is 0, but the
    // morning must still announce it.
    const bool couldSilence = m_silencesLeft > 0;
    Player* silenced = co_await PsychiatristTurn();
    const bool hasInquired = co_await DieHardTurn();

    Players dead;
    // IsFatal() may use up the armour, so it is asked once a night, and only when there is a shot.
    if (shot && IsFatal(*shot, saved))
        dead.append(shot);
    // The professional pays for a citizen with his own life.
    if (hunted && !hunted->IsMafia())
        hunted = WithRole(m_game.players, u"Professional"_s);
    // The mafia doctor's save counts against this shot; the town doctor's does not. When the
    // professional has hit a citizen and the mafia's shot has killed him too, contains() keeps him
    // from being listed twice.
    if (hunted && hunted != mafia.saved && !dead.contains(hunted))
        dead.append(hunted);

    co_await Dawn(m_game, dead);
    // Once somebody has won, neither silence nor inquiry is announced.
    if (!m_game.Winner().isEmpty())
        co_return;
    if (couldSilence)
        co_await AnnounceSilence(silenced);
    co_await AnnounceInquiry(hasInquired);
}

Task<Player*> ClassicNights::FinalShot(Player& owner)
{
    const QString shoot = u"PlayerChoseFinalShotTarget"_s;
    const Players targets = Without(m_game.Alive(), {&owner});
    Player* target = nullptr;
    {
        Turn turn(m_game, m_game.ChoiceTime(kFinalShotTime, {&owner}));
        turn.Show(Event(u"LastCardWorkInNight"_s, m_game.Sealed(Event(u"FinalShot"_s, owner.Tag, Seats(targets))),
                        turn.Time()));
        // Plan() ignores a person, but its arguments are worked out all the same, so Foe() must
        // find somebody among the targets.
        turn.Plan(owner, m_game.Between(4s, 6s), shoot, {QString::number(Bots::Foe(m_game, owner, targets)->Position)});
        const std::optional<Action> action = co_await turn.NextFrom(owner, shoot);
        // No answer in time, a lost connection or a seat outside the targets all end as null,
        // which means no shot.
        target = action ? AtSeat(targets, action->Value()) : nullptr;
    }
    if (target) {
        m_game.Tell(Audience::Only(owner.Tag), Event(u"SelectedFinalShotTarget"_s, target->Tag));
        AddToNightReport(m_game, u"شلیک نهایی"_s, target);
        co_await m_game.Wait(owner.isBot ? 1s : 6s);
    }
    m_game.Tell(Event(u"FinalShotDone"_s, owner.Tag, target != nullptr));
    // The owner is seen off whether he shot or not; his target's fate is settled later, in Play().
    co_await SeeOff(m_game, owner);
    co_return target;
}

Task<Player*> ClassicNights::ProfessionalTurn()
{
    Player* holder = WithRole(m_game.Alive(), u"Professional"_s);
    // With no living professional the holder is null: nobody is taken off the list and no foe is
    // looked up, but the role is still called.
    const Players others = Without(m_game.Alive(), {holder});
    const RoleCall call{.holder = holder,
                        .event = u"ProfessionalTurn"_s,
                        .action = u"ProfessionalSelectShotTarget"_s,
                        .declineAction = u"ProfessionalCancelShot"_s,
                        .targets = others,
                        .botActs =
                            m_game.random.Chance(m_game.pace > 1 ? kPacedProfessionalShoots : kProfessionalShoots),
                        .botTarget = holder ? Bots::Foe(m_game, *holder, others) : nullptr};
    const RoleAnswer answer = co_await WakeRole(m_game, call);
    if (answer.target)
        AddToNightReport(m_game, u"شلیک حرفه‌ای"_s, answer.target);
    const Event result = Outcome(u"ProfessionalWorkDone"_s, answer);
    co_await ThankRole(m_game, call, answer, result);
    co_return answer.target;
}

Task<Player*> ClassicNights::PsychiatristTurn()
{
    // Once both silences are spent, the turn is not held at all.
    if (m_silencesLeft == 0)
        co_return nullptr;
    Player* holder = WithRole(m_game.Alive(), u"Psychiatrist"_s);
    const Players others = Without(m_game.Alive(), {holder});
    const RoleCall call{.holder = holder,
                        .event = u"PsychiatristTurn"_s,
                        .action = u"EventPsychiatristTreat"_s,
                        .declineAction = u"EventPsychiatristDoNothing"_s,
                        .targets = others,
                        .usesLeft = m_silencesLeft,
                        .botActs = m_game.random.Chance(0.5),
                        .botTarget = holder ? Bots::Foe(m_game, *holder, others) : nullptr};
    const RoleAnswer answer = co_await WakeRole(m_game, call);
    if (answer.target) {
        // A turn that ends without a target costs nothing.
        --m_silencesLeft;
        AddToNightReport(m_game, u"سکوت روانپزشک"_s, answer.target);
    }
    const Event result = Outcome(u"PsychiatristWorkDone"_s, answer);
    co_await ThankRole(m_game, call, answer, result);
    co_return answer.target;
}

Task<bool> ClassicNights::DieHardTurn()
{
    if (m_inquiriesLeft == 0)
        co_return false;
    const RoleCall call{.holder = WithRole(m_game.Alive(), u"DieHard"_s),
                        .event = u"DieHardTurn"_s,
                        .action = u"EventDieHardAcceptReport"_s,
                        .declineAction = u"EventDieHardRejectReport"_s,
                        .usesLeft = m_inquiriesLeft,
                        .botActs = m_game.random.Chance(0.5)};
    const RoleAnswer answer = co_await WakeRole(m_game, call);
    // An inquiry has no target, so hasActed alone decides whether one is spent.
    if (answer.hasActed) {
        --m_inquiriesLeft;
        AddToNightReport(m_game, u"جان سخت استعلام گرفت"_s);
    }
    const Event result(u"DieHardWorkDone"_s);
    co_await ThankRole(m_game, call, answer, result);
    co_return answer.hasActed;
}

bool ClassicNights::IsFatal(const Player& target, const Player* saved)
{
    if (&target == saved)
        return false;
    // The armour takes one shot: the first unsaved one clears the flag and gives false, the next
    // gives true. A DieHard whom the doctor saved has already returned above, so he keeps it.
    return target.Role != u"DieHard" || !std::exchange(m_dieHardHasArmour, false);
}

Task<> ClassicNights::AnnounceSilence(Player* silenced)
{
    // This runs after Dawn(), so a target who is dead by then is announced as nobody silenced.
    const bool isSilenced = silenced && silenced->IsAlive;
    if (isSilenced)
        silenced->isSilenced = true;
    m_game.Tell(Event(u"AnnouncePsychiatristWork"_s, isSilenced, isSilenced ? silenced->Tag : u""_s));
    co_await m_game.Wait(isSilenced ? 6s : 4s);
}

Task<> ClassicNights::AnnounceInquiry(bool isAsked)
{
    QList<Classes::Roles> roles;
    if (isAsked) {
        for (const Player* player : Without(m_game.players, m_game.Alive()))
            roles.append(m_game.RoleOf(*player));
        // In seat order they would give away who had which.
        m_game.random.Shuffle(roles);
        m_game.revealedRoles = roles;
    }
    m_game.Tell(Event(u"AnnounceDieHardWork"_s, isAsked, int(roles.size()), roles));
    // Three roles stay on show for 4 + 3 = 7 s.
    if (isAsked)
        co_await m_game.Wait(4s + 1s * roles.size());
}

} // namespace Standin

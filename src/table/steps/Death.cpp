/*
 * Plays the death scenes as coroutines: players enter the dying state, fall, lie for a while, and
 * are marked dead when the spell strikes. BeginDying sets that state before the first wait; the
 * fall, the spell effect and the dead mark then each filter by it again, so a player who leaves it
 * midway drops out of the rest. Player pointers are kept across the waits, so the players must
 * outlive the scene.
 */
#include "table/steps/Death.h"

#include "audio/Announcer.h"
#include "audio/DataSound.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/steps/Narration.h"
#include "table/steps/SeatSteps.h"
#include "ui/feedback/ToastController.h"

using Pose = ClassicPlayerCtr::Pose;
using Victims = QList<ClassicPlayerCtr*>;

namespace {

constexpr auto kSpellRise = 4s;
constexpr auto kSpellStrike = 500ms;

/// A referee may bring a player back at any moment of the scene.
Victims StillDying(Victims victims)
{
    // Works on its own copy, so the caller's list stays whole and can be filtered afresh after the
    // next wait.
    victims.removeIf([](const ClassicPlayerCtr* victim) { return !victim->IsDying(); });
    return victims;
}

void Fall(const Victims& victims)
{
    for (ClassicPlayerCtr* victim : StillDying(victims))
        victim->SetPose(Pose::Falling);
}

Task<> AnnounceExecution(TableContext& table, ClassicPlayerCtr& victim)
{
    co_await Announce(table, u"Announcer/Death/Bye"_s);
    Fall({&victim});
    // The end of the game has taken the board and the announcer over.
    if (table.game.AreControlsCleared())
        co_return;

    if (victim.IsSelf())
        table.board.WritingOnBoard(u"اعضای شهر شما را"_s, u"اعدام کردند"_s);
    else
        table.board.WritingOnBoard(TableText::PlayerNumber(victim.Position()), u"اعدام شد"_s);
    co_await Announce(table, NumberClip(victim.Position()));
}

Task<> Vanish(TableContext& table, Victims victims, std::chrono::milliseconds afterglow)
{
    // CastDeadSpell returns at the strike, 4.5 s in, so the effect gets the afterglow on top and
    // the wait below lets it run out: with 1 s of afterglow it shows for 5.5 s.
    co_await CastDeadSpell(table, victims, kSpellRise + kSpellStrike + afterglow);
    co_await table.clock.Wait(afterglow);
}

} // namespace

Task<> CastDeadSpell(TableContext& table, Victims victims, std::chrono::milliseconds spellTime, CancelToken token)
{
    for (const ClassicPlayerCtr* victim : StillDying(victims))
        victim->Seat().ShowEffect(SeatEffect::kDead, spellTime);
    table.sounds.PlaySound(DataSound::DeadSpellPartOne);
    co_await table.clock.Wait(kSpellRise, token);
    table.sounds.PlaySound(DataSound::DeadSpellPartTwo);
    co_await table.clock.Wait(kSpellStrike, token);

    // Filtered again because the waits gave time for a change. Their results are ignored, so a
    // cancelled token still leads to the dead mark.
    for (ClassicPlayerCtr* victim : StillDying(victims))
        MarkDead(table, *victim);
}

Task<> KillPlayer(TableContext& table, QStringList playerTags, bool isSilence)
{
    Victims victims;
    for (const QString& tag : std::as_const(playerTags)) {
        if (ClassicPlayerCtr* victim = table.seating.Find(tag)) {
            // Must come before Fall, which passes over anyone who is not dying.
            victim->BeginDying();
            victim->SetPose(Pose::Standing);
            victims.append(victim);
        }
    }
    if (victims.isEmpty())
        co_return;

    // Counts the tags asked for, not the players found: two tags with one seated still mean no
    // announcement and the longer times.
    const bool isAlone = playerTags.size() == 1;
    if (isAlone && !isSilence)
        co_await AnnounceExecution(table, *victims.first());
    else
        Fall(victims);
    co_await table.clock.Wait(isAlone ? 2500ms : 6000ms);
    co_await Vanish(table, victims, isAlone ? 1s : 4s);
}

Task<> KillShotPlayer(TableContext& table, QString tag, bool wasMafia)
{
    ClassicPlayerCtr* victim = table.seating.Find(tag);
    if (!victim)
        co_return;
    victim->BeginDying();

    co_await Announce(table, u"Announcer/Death/Bye"_s);
    Fall({victim});
    table.toasts.AddToast(
        ToastController::Type::Warning,
        TableText::PlayerNumber(victim->Position(), wasMafia ? u" از ساید مافیا بود"_s : u" از ساید شهر بود"_s), 8);
    if (victim->IsSelf())
        table.board.WritingOnBoard(u"شما با شلیک گلوله"_s, u"کشته شدید"_s);
    else
        table.board.WritingOnBoard(TableText::PlayerNumber(victim->Position()), u"با شلیک گلوله کشته شد"_s);
    co_await Announce(table, NumberClip(victim->Position()));
    co_await table.clock.Wait(2500ms);
    const Victims victims{victim};
    co_await Vanish(table, victims, 1s);
}

void RemovePlayer(TableContext& table, const QString& tag, bool isSilence)
{
    // The tag is copied into the coroutine's own list, so the reference may end with this call;
    // the table must outlast the scene.
    table.flows.Start(KillPlayer(table, {tag}, isSilence));
}

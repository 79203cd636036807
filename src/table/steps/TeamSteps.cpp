/*
 * Handles what a team does together: seat lights, the shared voice, and the introduction night on
 * which the mafia meet. BeginIntroductionNight lights the mafia seats, RaiseHand may then let
 * single roles show themselves, and EndIntroductionNight puts the lights out and brings the day.
 * KnownMafia decides what a client may show, and its empty list is what keeps the others in the
 * dark.
 */
#include "table/steps/TeamSteps.h"

#include "audio/Announcer.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/steps/Countdown.h"
#include "table/steps/Narration.h"
#include "table/steps/TalkButtons.h"
#include "table/steps/VoteTurn.h"
#include "ui/feedback/ToastController.h"

void SetSeatLight(TableContext& table, const QString& tag, bool isOn)
{
    if (const ClassicPlayerCtr* player = table.seating.Find(tag))
        player->Seat().SetupLight(isOn);
}

void SwitchSeatLightsOff(TableContext& table)
{
    for (ClassicSeatCtr* seat : table.seating.Seats())
        seat->SetupLight(false);
}

void OpenTeamVoice(TableContext& table, const QStringList& team)
{
    table.OpenSpeaker();
    for (const QString& tag : team) {
        const ClassicPlayerCtr* member = table.seating.Find(tag);
        // Tags that are not seated and dead members are passed over, so a dead player gets no
        // light, badge or voice.
        if (!member || !member->IsAlive())
            continue;

        member->Seat().SetupLight(true);
        member->Seat().SetSpeaker(true);
        table.OpenVoiceOf(tag);
        if (member->IsSelf())
            SetupTalkerButtons(table);
    }
}

void CloseTeamVoice(TableContext& table, const QStringList& team)
{
    table.HideWorkerButtons();
    table.MuteEveryone();
    // Clears the lights of the whole table, not just the team's, while the speaker badges below go
    // by the team's tags, dead members included.
    SwitchSeatLightsOff(table);
    for (const QString& tag : team) {
        if (const ClassicPlayerCtr* member = table.seating.Find(tag))
            member->Seat().SetSpeaker(false);
    }
}

QList<ClassicPlayerCtr*> KnownMafia(const TableContext& table)
{
    QList<ClassicPlayerCtr*> mafia = table.seating.AllPlayers();
    mafia.removeIf([](const ClassicPlayerCtr* player) { return player->Side() != Words::Side::Mafia; });
    // Everything hangs on the local player being in the filtered list: a citizen gets an empty
    // list even if some sides are already known to his client.
    return mafia.contains(table.seating.Self()) ? mafia : QList<ClassicPlayerCtr*>();
}

Task<> BeginIntroductionNight(TableContext& table, Classes::TurnTimeData time)
{
    const QString name = LightController::NightStatus(0);
    // Has to come before SetupTimer, since it would clear the new timer as well.
    table.ClearBoardAndTimer();
    SetupTimer(table, time);
    co_await Announce(table, u"Announcer/EyeClose/Introduction"_s);

    table.lights.GoingNight(name);
    table.icons.SetTimerState(PhaseIcon::Night);
    co_await table.clock.Wait(2s);

    table.board.WritingOnBoard(name, u"تیم مافیا بیدار بشه"_s, 0s, 2s);
    table.announcer.Play(u"Announcer/Mafia/WakeUp"_s);
    // On a client outside the mafia the list is empty, so board and voice are the same there but
    // no seat lights up.
    for (ClassicPlayerCtr* member : KnownMafia(table)) {
        member->Seat().SetupLight(true);
        member->MarkTeammate();
    }
}

Task<> EndIntroductionNight(TableContext& table, CancelToken token)
{
    const TablePhrases& phrases = table.profile.phrases;
    if (phrases.introductionEnds)
        WriteOnBoard(table, *phrases.introductionEnds);
    co_await Announce(table, u"Announcer/ItsDay"_s, token, phrases.afterDayCall);
    // A table with a closing phrase keeps it on the board; one without has the night's text
    // cleared, but only after the call of the day has been heard.
    if (!phrases.introductionEnds)
        table.board.Clear();

    SwitchSeatLightsOff(table);
    table.icons.SetTimerState(PhaseIcon::Day);
    table.lights.GoingDay(LightController::DayStatus(1));
}

Task<> RaiseHand(TableContext& table, HandUp handUp)
{
    const QList<ClassicPlayerCtr*> mafia = KnownMafia(table);
    // A step for the mafia alone ends here on other clients, before board or clip. Any other step
    // goes on for them with an empty list.
    if (handUp.isForMafiaOnly && mafia.isEmpty())
        co_return;

    table.board.WritingOnBoard(LightController::NightStatus(0), handUp.boardLine, 0s, 2s);
    if (!handUp.clip.isEmpty())
        co_await Announce(table, handUp.clip);
    // Searches only the known mafia. When nobody there has the role, no hand is raised and no
    // toast appears, yet the pause and the thanks below still follow, so the step keeps its
    // course.
    const auto holder =
        std::ranges::find(mafia, handUp.role, [](const ClassicPlayerCtr* member) { return member->PlayerData().Role; });
    if (holder != mafia.end()) {
        (*holder)->AsyncPlayReAction(kRaisedHand);
        if (!handUp.toastEnding.isEmpty())
            table.toasts.AddToast(ToastController::Type::Successful,
                                  TableText::PlayerNumber((*holder)->Position(), handUp.toastEnding));
    }
    co_await table.clock.Wait(3s);
    SayThankYou(table);
}

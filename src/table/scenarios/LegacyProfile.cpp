#include "table/scenarios/LegacyProfile.h"

#include "table/GameState.h"
#include "table/events/TableEvent.h"
#include "table/hud/ButtonGroup.h"
#include "table/hud/PanelRegistry.h"
#include "wire/records/Roles.h"

namespace {

// What the all-in-one table says and times otherwise than the shared phases, in the parts that have a section.

TablePhrases::Night NightPhrases()
{
    // The psychiatrist's news take one line each, and the silence waits for the last call.
    return {.nobodySilenced = {u"شب گذشته، روانپزشک کسی رو ساکت نکرد"_s, {}, 3s},
            .afterNobodySilencedCall = 100ms,
            .silencedTitle = {},
            .silenced = {u"روانپزشک تصمیم گرفت شماره "_s, u" امروز کاملا ساکت باشه"_s, 4s},
            .silencesOnceHeard = true};
}

TablePhrases::Chaos ChaosPhrases()
{
    return {.pickerBar = FixedBar(14s, 9s, 14s), .onlookerBar = FixedBar(19s, 14s, 19s)};
}

} // namespace

TableProfile LegacyProfile(Enums::GameScenarioEnum scenario)
{
    TableProfile profile;
    profile.hubMethod =
        scenario == Enums::GameScenarioEnum::MaskOfTruth ? u"MaskOfTruthDecWorks"_s : u"ClassicDecWorks"_s;
    // The table's own actions have a method of their own; its panels send on the scenario's.
    profile.actionMethod = u"VAZEvava"_s;
    profile.quitAction = u"LeaveGameAfterDead"_s;
    profile.seatLayouts = {5, 9, 12};
    profile.seatOrder = SeatOrder::SelfFirst;
    // A set-up names the players, the roles and the game; a rejoin adds the report of the die-hard's inquiries.
    profile.firstSetup = {.players = {1}, .roles = {2}, .gameId = {3}};
    profile.rejoin = {
        .players = {4}, .roles = {2}, .gameId = {1}, .readExtras = [](const TableEvent& event, GameState& game) {
            game.deathReport = QVariant::fromValue(event.Read<QList<Classes::Roles>>(3));
        }};
    profile.voice = VoicePolicy::ByController;
    // Its events are handled one at a time, its flows keep their pace through the announcements that cut each
    // other, the board speaks in single sentences, each typed in afresh, a turn ends once its buttons have faded,
    // a vote goes out half a second after the tap whatever the turn does meanwhile, a night role chooses once
    // its call is heard, the clock beats as a whole near a turn's end, a seat's badges ease both ways out, and a
    // turn's buttons spring in without a fade.
    profile.pace = {.handsOverInArrivalOrder = true,
                    .waitsWholeClips = true,
                    .hasOneLineBoard = true,
                    .buttonFade = 500ms,
                    .voteDelay = 500ms,
                    .skipDelay = 600ms,
                    .choiceAfterWakeUp = 100ms,
                    .clockPulse = ClockPulse::Beat,
                    .badgesEaseBothWays = true,
                    .turnButtonsSpringAlone = true};
    // It says the day's break and the night's fall in its own words and pace, tells in one line what the die-hard
    // asked, and what he did not find,
    // answers the detective in whole words, and takes a breath after the calls of the half-day sleep and of the
    // die-hard's report.
    profile.phrases.dayBreaks = {u"سه ، دو ، یک ، روز میشه و..."_s, {}, 3s};
    profile.phrases.nightReported = {u"شنونده وقایع شب گذشته هستیم..."_s, {}, 3s};
    profile.phrases.nightFalls.detailTime = 1500ms;
    profile.phrases.introductionEnds = std::nullopt;
    profile.phrases.afterHalfDayCall = 100ms;
    profile.phrases.afterDayCall = 200ms;
    profile.phrases.dieHardAsked = {u"جان سخت استعلام گرفت"_s, {}, 2s};
    profile.phrases.dieHardPassed = TablePhrases::Line{u"جان سخت استعلام نگرفت"_s, {}, 2s};
    profile.phrases.nobodyOut = TablePhrases::Line{u"کسی خارج نشده"_s, {}, 2s};
    profile.phrases.afterReportCall = 100ms;
    profile.phrases.positiveAnswer = u" مثبت است"_s;
    profile.phrases.negativeAnswer = u" منفی است"_s;
    profile.phrases.night = NightPhrases();
    profile.phrases.chaos = ChaosPhrases();
    profile.turnButtons.hidesBarredChallenge = true;
    profile.turnButtons.challengeRefusal = ToastController::Type::LowLevelError;
    profile.turnButtons.reactionRefusal = ToastController::Type::LowLevelError;
    profile.tableButtons = {ButtonName::kMenu, ButtonName::kRoles, ButtonName::kDeathReport};
    profile.panelOfButton.insert(ButtonName::kDeathReport, PanelName::kDeathReport);
    return profile;
}

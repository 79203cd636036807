/*
 * Runs the night, from the introduction through the mafia's and the single roles' turns to the
 * morning's deaths. A wake-up event first readies the table (timer, lights, sound) and then hands
 * back a TurnFlow to be played as the turn. The single roles share one path, WakeUp then PlayRole,
 * driven by the rows of kRoles, while the mafia's turn has its own. The answer events that follow
 * stop the timer and see that pickers close. The handlers share the pickers, keyed by role name,
 * and the mafia list held by the setup, whose emptiness decides what this client shows.
 */
#include "table/scenarios/legacy/LegacyNight.h"

#include "audio/Announcer.h"
#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Text.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/phases/MafiaShot.h"
#include "table/phases/NightFrame.h"
#include "table/scenarios/classic/DieHard.h"
#include "table/scenarios/classic/DieHardReportPanel.h"
#include "table/scenarios/classic/Psychiatrist.h"
#include "table/scenarios/legacy/LegacySetup.h"
#include "table/scenarios/legacy/LegacySteps.h"
#include "table/scenarios/mot/LoneShooter.h"
#include "table/steps/Narration.h"
#include "table/steps/RoleTurn.h"
#include "table/steps/SeatSteps.h"
#include "table/steps/TeamSteps.h"
#include "table/steps/VoteTurn.h"
#include "ui/feedback/ToastController.h"

#include <QScopeGuard>

using enum ToastController::Type;

namespace Legacy {

/// One night role: its words, its bars and its choice. Its name makes the announcer's call.
struct NightRole
{
    // It is also the key into m_pickers, so a new row needs its name in the constructor's list
    // too, or PlayRole has no picker to run.
    QString name;
    QString wakeUpEvent;
    /// The doctors hold the next event half a second, and their calls leave the mafia's marks lit.
    bool holdsTheTurn = false;
    /// The citizens' doctor may be the first to wake, and the lights go down for him then.
    bool opensTheNight = false;
    /// The detective's call comes to every ear.
    bool unmutes = false;
    /// Reads the holder, the seats and what is left of the ability; at five seats the detective's count comes too.
    Classic::RoleTurn (*read)(const TableEvent&) = &ReadWake;
    // Null means that `read` serves at five seats as well.
    Classic::RoleTurn (*readAtFiveSeats)(const TableEvent&) = nullptr;
    QString wakeText;
    QString holderText;
    QString othersText;
    /// What the living holder may choose tonight, or the notice that he has nothing to choose.
    void (*choose)(const TableContext&, const Classic::RoleTurn&, ::RoleTurn&);
    /// The holder's seat stays dark, and the team's lights and speakers go out at the end.
    bool isUnmarked = false;
    // PlayRole takes this bar on the holder's own screen and othersBar on the other screens.
    TimerBar holderBar = FixedBar(19s, 12s, 19s);
    TimerBar othersBar = FixedBar(30s, 15s, 30s);
    std::chrono::milliseconds waitingAfter = 2s;
    /// The holder's answer leaves his seat lit, until the next turn puts the lights out.
    bool staysLitAfterAnswer = false;
};

namespace {

constexpr auto kHold = 500ms;
const QString kGodFather = u"GodFather"_s;
// The five-seat shooter has a picker of his own under this key, because it offers a shot or a
// butchery instead of a plain shot. Code that ends the mafia's turn has to close both.
const QString kFiveSeatShooter = u"GodFatherMot"_s;

/// "Thank you" on the board and by the announcer, with nobody next.
void Thank(LegacySteps& steps)
{
    steps.Type(u"متشکرم"_s);
    SayThankYou(steps.table);
}

// WakeUp and PlayRole keep a reference to a row across their waits, which holds because this array
// lives as long as the program.
const NightRole kRoles[] = {
    {.name = u"MafiaDoctor"_s,
     .wakeUpEvent = u"WakeUpMafiaDoctor"_s,
     .holdsTheTurn = true,
     .wakeText = u"دکتر لکتر، یک نفر رو نجات بده"_s,
     .holderText = u"در انتظار طبابت شما..."_s,
     .othersText = u"در انتظار طبابت دکتر لکتر..."_s,
     .choose =
         [](const TableContext& table, const Classic::RoleTurn& wake, ::RoleTurn& turn) {
             // With no seat left to save, the turn is marked as blocked and gets a notice, and no
             // choice is set.
             if (wake.seats.isEmpty()) {
                 turn.isBlocked = true;
                 turn.blockedNotice = u"دیگه کسی نمونده که نجاتش بدی"_s;
                 return;
             }
             turn.warning = SaveWarning(table, wake.seats, u"فقط یک نفر از اعضای سایدت رو می تونی نجات بدی"_s);
             turn.choice = SavePicker(u"MafiaDoctor"_s, wake.seats, u"EventMafiaDrTreat"_s);
         },
     .isUnmarked = true},
    {.name = u"CitizenDoctor"_s,
     .wakeUpEvent = u"WakeUpCitizenDoctor"_s,
     .holdsTheTurn = true,
     .opensTheNight = true,
     .wakeText = u"دکتر شهروندها بیدار بشه و یک نفر رو نجات بده"_s,
     .holderText = u"در انتظار طبابت شما..."_s,
     .othersText = u"در انتظار طبابت دکتر..."_s,
     .choose =
         [](const TableContext&, const Classic::RoleTurn& wake, ::RoleTurn& turn) {
             turn.warning = u"خودت رو یکبار و دیگران رو هر چندبار می تونی نجات بدی"_s;
             turn.choice = SavePicker(u"CitizenDoctor"_s, wake.seats, u"EventCitizenDrTreat"_s);
         }},
    {.name = u"Detective"_s,
     .wakeUpEvent = u"WakeUpDetective"_s,
     .unmutes = true,
     .readAtFiveSeats = &ReadWakeWithUses,
     .wakeText = u"کارآگاه بیدار بشه و استعلام یک نفر رو بگیره"_s,
     .holderText = u"در انتظار استعلام گرفتن شما..."_s,
     .othersText = u"در انتظار تحقیقات کارآگاه..."_s,
     .choose =
         [](const TableContext& table, const Classic::RoleTurn& wake, ::RoleTurn& turn) {
             Markup title = Markup::Plain(u"(استعلام مثبت نشانه مافیاست)"_s) + Markup::FromTags(u"<br>"_s) +
                            Markup::Plain(u"شماره بازیکنی که استعلامش رو میخوای انتخاب کن و کلید تایید رو بزن"_s);
             // Only the five-seat reader brings usesLeft, so it is looked at only here. Text that
             // is no number converts to 0 and blocks the turn like a real 0; "2" goes on and adds
             // a line to the title with 2 inquiries left.
             if (IsFiveSeats(table)) {
                 if (wake.usesLeft.toInt() < 1) {
                     turn.isBlocked = true;
                     turn.blockedNotice = u"طبیعی جلوه بدیم، مافیا متوجه نشه استعلامت تموم شده :)"_s;
                     return;
                 }
                 title = title + Markup::FromTags(u"<br>"_s) +
                         TableText::WithNumber(u"استعلام باقی مانده :  "_s, wake.usesLeft);
             }
             turn.choice = RolePicker(u"Detective"_s, title, wake.seats, u"EventDetectiveQuery"_s);
         }},
    // The die-hard's turn has one length for all, and its waiting line comes at once.
    {.name = u"DieHard"_s,
     .wakeUpEvent = u"WakeUpDieHard"_s,
     .read = &ReadDieHardWake,
     .wakeText = u"جان سخت، آیا استعلام وضعیت شهر رو میگیره؟"_s,
     .holderText = u"در انتظار تصمیم شما..."_s,
     .othersText = u"در انتظار تصمیم جان سخت..."_s,
     .choose =
         [](const TableContext&, const Classic::RoleTurn& wake, ::RoleTurn& turn) {
             // The same count feeds the warning and the picker, so the two agree on what is left.
             turn.warning = UsesLeftWarning(wake.usesLeft);
             turn.choice = InquiryPicker(wake.usesLeft);
         },
     .holderBar = FixedBar(19s, 14s, 19s),
     .othersBar = FixedBar(19s, 14s, 19s),
     .waitingAfter = 0ms,
     .staysLitAfterAnswer = true},
    {.name = u"Professional"_s,
     .wakeUpEvent = u"WakeUpProfessional"_s,
     .wakeText = u"حرفه ای بیدار بشه، آیا شلیک میکنه ؟"_s,
     .holderText = u"در انتظار تصمیم شما..."_s,
     .othersText = u"حرفه ای در حال انجام عملیات..."_s,
     .choose =
         [](const TableContext&, const Classic::RoleTurn& wake, ::RoleTurn& turn) {
             turn.warning = u"اگر مافیا رو بزنی، اون کشته میشه اما اگر شهروند بزنی، خودت از بازی خارج میشی"_s;
             turn.choice = ProfessionalPicker(wake.seats, 5s);
         }},
    {.name = u"Psychiatrist"_s,
     .wakeUpEvent = u"WakeUpPsychiatrist"_s,
     .read = &ReadWakeWithUses,
     .wakeText = u"روان پزشک بیدار بشه، آیا به کسی سکوت میده ؟"_s,
     .holderText = u"در انتظار تجویز شما..."_s,
     .othersText = u"در انتظار تجویز روانپزشک..."_s,
     .choose =
         [](const TableContext&, const Classic::RoleTurn& wake, ::RoleTurn& turn) {
             turn.warning = UsesLeftWarning(wake.usesLeft);
             turn.choice = SilencePicker(wake.seats);
         }},
};

} // namespace

LegacyNight::LegacyNight(LegacySteps& steps, const LegacySetup& setup)
    : m_steps(steps)
    , m_table(steps.table)
    , m_setup(setup)
{
    // The map key is the bare role name, but the panel is looked up with a prefix: "Detective"
    // leads to the picker named "legacyDetective". The map is filled before the handlers below are
    // registered, since they rely on it.
    for (const QString& name : {kGodFather, kFiveSeatShooter, u"MafiaDoctor"_s, u"CitizenDoctor"_s, u"Detective"_s,
                                u"DieHard"_s, u"Professional"_s, u"Psychiatrist"_s})
        m_pickers.insert(name, &SeatPicker::Named(m_table, u"legacy"_s + name));
    m_table.panels.Add<DieHardReportPanel>(PanelName::kDeathReport, PanelGroup::Other, m_table.Models(),
                                           m_table.services.layers);

    EventTable& events = m_table.events;
    events.On(u"IntroductionNight"_s, Dispatch::Turn, this, &LegacyNight::IntroductionNight);
    events.On(u"IntroductionNight/GodFatherHandUp"_s, Dispatch::Turn,
              [this](CancelToken token) { return HandUp(kGodFather, std::move(token)); });
    events.On(u"IntroductionNight/DrLecterHandUp"_s, Dispatch::Turn,
              [this](CancelToken token) { return HandUp(u"MafiaDoctor"_s, std::move(token)); });
    events.On(u"IntroductionNightEnd"_s, Dispatch::Turn,
              [this](CancelToken token) { return EndIntroductionNight(m_table, std::move(token)); });
    events.On(u"GoingNight"_s, Dispatch::Turn, [this](CancelToken token) {
        // The sound muted here comes back in GodFatherTurn, at the detective's wake-up or at the
        // end of DrLecterWorkDone.
        m_steps.OutputMute(true);
        return FallNight(m_table, std::move(token));
    });
    events.On(u"WakeUpGodFather"_s, Dispatch::BesideThenTurn,
              [this](const TableEvent& event) { return WakeUpGodFather(event.Flag(1)); });
    // At other table sizes a default GodFatherData is passed, which GodFatherTurn does not read
    // there.
    events.On(u"GodFatherTurn"_s, Dispatch::BesideThenTurn, [this](const TableEvent& event) {
        return GodFatherTurn(ReadMafiaTurn(event), IsFiveSeats(m_table) ? ReadShooterLeft(event) : GodFatherData{});
    });
    events.On(u"GodFatherAimed"_s, Dispatch::Beside,
              [this](const TableEvent& event) { MafiaShot::ShowAim(m_table, ReadAim(event, m_table.seating)); });
    events.On(u"GodFatherSelectedTarget"_s, Dispatch::Turn, [this](TableEvent event, CancelToken token) {
        return GodFatherSelectedTarget(ReadAim(event, m_table.seating), ReadStandInShooter(event), std::move(token));
    });
    events.On(u"DrLecterSelectedTarget"_s, Dispatch::Beside, [this](const Payload::Player& doctor) {
        PlaySeatEffect(m_table, doctor.tag, SeatEffect::kMafiaDoctor, DataSound::LecterSpell);
    });
    for (const NightRole& role : kRoles)
        events.On(role.wakeUpEvent, Dispatch::BesideThenTurn, [this, &role](const TableEvent& event) {
            // The reader is chosen when the event comes. At five seats the detective's event goes
            // through ReadWakeWithUses, at nine through ReadWake; a role without a five-seat
            // reader uses its `read` at both.
            return WakeUp(role,
                          (IsFiveSeats(m_table) && role.readAtFiveSeats ? role.readAtFiveSeats : role.read)(event));
        });

    events.On(u"GFatherWorkDone"_s, Dispatch::BesideThenTurn, this, &LegacyNight::GFatherWorkDone);
    events.On(u"DrLecterWorkDone"_s, Dispatch::Beside, this, &LegacyNight::DrLecterWorkDone);
    events.On(u"CDrWorkDone"_s, Dispatch::Beside, &ReadSave, this, &LegacyNight::CDrWorkDone);
    // These answers end the role's turn, which closes its picker.
    events.On(u"DetectiveWorkDone"_s, Dispatch::AfterTurn,
              [this](const TableEvent& event) { DetectiveWorkDone(ReadInquiry(event, m_table.seating)); });
    // His seat keeps its light.
    events.On(u"DieHardWorkDone"_s, Dispatch::AfterTurn, [this] {
        m_table.StopTimer();
        Thank(m_steps);
    });
    events.On(u"ProfessionalWorkDone"_s, Dispatch::BesideThenTurn,
              [this](const TableEvent& event) { return ProfessionalWorkDone(ReadAim(event, m_table.seating)); });
    events.On(u"ProfessionalDoNothing"_s, Dispatch::Turn, [this](TableEvent event, CancelToken token) {
        return ProfessionalDoNothing(event.Flag(1), std::move(token));
    });
    events.On(u"PsychiatristWorkDone"_s, Dispatch::AfterTurn, &ReadSilence, this, &LegacyNight::PsychiatristWorkDone);
    events.On(u"ANE.DieHardWork"_s, Dispatch::Turn, [this](Classic::DieHardInquiry inquiry, CancelToken token) {
        return ReadDieHardReport(m_table, m_table.panels.Find(PanelName::kDeathReport), std::move(inquiry),
                                 std::move(token));
    });
    events.On(u"ANE.PsychiatristWork"_s, Dispatch::Turn, [this](Classic::RoleWork work, CancelToken token) {
        return AnnounceSilence(m_table, std::move(work), std::move(token));
    });
    events.On(u"ANE.Deads"_s, Dispatch::Turn, this, &LegacyNight::AneDeads);
}

// Tells whether this client holds a mafia list. Where it is empty, WakeUpGodFather runs a bar of
// its own and GFatherWorkDone plays a filler turn, so those players have something to watch while
// the mafia acts.
bool LegacyNight::KnowsMafia() const
{
    return !m_setup.MafiaPlayers().isEmpty();
}

void LegacyNight::ClosePicker(const QString& role)
{
    // value() gives null for a role without a picker, and the call then does nothing.
    if (SeatPicker* picker = m_pickers.value(role))
        picker->Close();
}

// The introduction night.

Task<> LegacyNight::IntroductionNight(CancelToken token)
{
    m_steps.Type(u"میریم برای شب معارفه"_s, 4s);
    co_await Announce(m_table, u"Announcer/EyeClose/Introduction"_s, token, 100ms);
    m_table.lights.GoingNight(u"شب معارفه"_s);
    co_await m_table.clock.Wait(2s, token);
    co_await Announce(m_table, u"Announcer/Mafia/WakeUp"_s, token, 100ms);
    m_steps.Type(u"شب معارفه"_s);
    // The announcements are for everybody, but only a mafia member goes on to see his teammates
    // marked and lit. The check for a missing own seat has to come before its side is read.
    if (!KnowsMafia() || !m_table.seating.Self() || m_table.seating.Self()->Side() != Words::Side::Mafia)
        co_return;
    for (const Classes::GamePlayerData& member : m_setup.MafiaPlayers()) {
        if (ClassicPlayerCtr* player = m_table.seating.Find(member.Tag)) {
            player->MarkTeammate();
            player->Seat().SetupLight(true);
        }
    }
}

// Looks the role up in the mafia list and then finds that member's seat. When either is missing,
// as on a client without the list, no hand goes up and the pause is 3 seconds instead of 4.5, but
// the announcer's lines are the same. A cut turn gives no thanks.
Task<> LegacyNight::HandUp(QString role, CancelToken token)
{
    co_await Announce(m_table, u"Announcer/%1/HandUp"_s.arg(role), token, 200ms);
    const auto& team = m_setup.MafiaPlayers();
    const auto member = std::ranges::find(team, role, &Classes::GamePlayerData::Role);
    ClassicPlayerCtr* player = member == team.end() ? nullptr : m_table.seating.Find(member->Tag);
    if (player)
        player->AsyncPlayReAction(kRaisedHand);
    co_await m_table.clock.Wait(player ? 4500ms : 3000ms, token);
    if (!token.IsCancelled())
        SayThankYou(m_table);
}

// The mafia.

Task<TurnFlow> LegacyNight::WakeUpGodFather(bool mayShoot)
{
    // This part runs before the turn itself: the last role's timer stops, and after half a second
    // its light goes out and the sound is muted. The announcement then starts on a dark, quiet
    // table.
    m_table.StopTimer();
    co_await m_table.clock.Wait(kHold);
    SwitchSeatLightsOff(m_table);
    m_steps.OutputMute(true);
    TurnFlow turn = [this, mayShoot](CancelToken token) -> Task<> {
        // At five seats the flag is ignored and the shooting call is used. At larger tables a
        // false flag means a night of talk only, with its own text and clip.
        if (IsFiveSeats(m_table) || mayShoot) {
            m_steps.Type(IsFiveSeats(m_table) ? u"پدرخوانده بیدار بشه و هدفش رو انتخاب کنه"_s
                                              : u"مافیا ها بیدار بشن و هدفشون رو انتخاب کنن"_s,
                         3s);
            co_await Announce(m_table, u"Announcer/Mafia/WakeUp/Shoot"_s, token, 100ms);
            m_steps.Type(u"مافیا در حال انجام عملیات..."_s);
        } else {
            m_steps.Type(u"مافیا ها بیدار بشن... (فقط مشورت)"_s, 3s);
            co_await Announce(m_table, u"Announcer/Mafia/WakeUp/Consultation"_s, token, 100ms);
            m_steps.Type(u"مافیا در حال بحث و مشورت..."_s);
        }
        // The mafia's own timer comes with their turn.
        if (!KnowsMafia() && !token.IsCancelled())
            co_await m_steps.Bar(22s, 17s, 5s, token);
    };
    co_return turn;
}

Task<TurnFlow> LegacyNight::GodFatherTurn(Classic::MafiaTurn turn, GodFatherData left)
{
    m_steps.OutputMute(false);
    // The wake-up call may still be playing when this event comes. It is ended first, so that its
    // text and bar do not run into the mafia's turn.
    m_table.events.AbandonTurn();
    m_table.StopTimer();
    co_await m_table.clock.Wait(kHold);

    // The lambda is itself a coroutine and reads its captures after waiting, so the TurnFlow has
    // to stay alive until the turn ends. The turn data is captured by value because this function
    // has returned by then.
    TurnFlow mafiaTurn = [this, turn, left](CancelToken token) -> Task<> {
        // The five-seat picker closes wherever the other one does.
        const auto end = qScopeGuard([this] {
            ClosePicker(kGodFather);
            ClosePicker(kFiveSeatShooter);
        });
        if (IsFiveSeats(m_table)) {
            // One butchery or one shot left is enough to act: the shooter's seat lights on each
            // screen, and his own screen also gets the picker. With 0 of both the seat stays dark,
            // and he alone gets a notice.
            if (left.AvailableButchery > 0 || left.AvailableShot >= 1) {
                SetSeatLight(m_table, turn.shooter, true);
                if (m_table.IsSelf(turn.shooter))
                    m_pickers[kFiveSeatShooter]->Show(ShotOrButchery(kGodFather, turn.targets, left));
            } else if (m_table.IsSelf(turn.shooter)) {
                m_table.toasts.AddToast(Warning, u"طبیعی جلوه بدیم، شهروندها متوجه نشن دیگه ابلیتی نداری :)"_s);
            }
        } else {
            // This table switches no voice itself: the team's seats light and a living member gets his talk button.
            OpenTeamVoice(m_table, turn.team);
            const ClassicPlayerCtr* shooter = m_table.seating.Find(turn.shooter);
            // Without a shot the team still gets its lights and voice above, but no picker. With
            // one, only living members of the team go on: the shooter gets the gun, and his
            // teammates get a picker for suggesting a target.
            if (turn.hasShot && m_table.seating.SelfAlive() && turn.team.contains(m_table.SelfTag())) {
                if (m_table.IsSelf(turn.shooter) && shooter && shooter->IsAlive()) {
                    PickerDescription picker = GunPicker(kGodFather, turn.targets, u"GodFatherSelectShotTarget"_s);
                    // The description from GunPicker has to carry an aim, since it is dereferenced
                    // here. The extra action is separate from the one that confirms the shot.
                    picker.aim->liveAction = u"GodFatherAiming"_s;
                    m_pickers[kGodFather]->Show(picker);
                } else if (!m_table.IsSelf(turn.shooter)) {
                    m_pickers[kGodFather]->Show(RolePicker(m_table.seating.Self()->PlayerData().Role,
                                                           u"پیشنهاد شما برای شلیک امشب"_s, turn.targets,
                                                           u"MafiaTeamSelectSuggest"_s));
                }
            }
        }
        // The bar sets the length of the turn on screens with a picker and without. When it
        // finishes or is cut, the guard above closes the pickers.
        co_await m_steps.Bar(20s, 15s, 5s, token);
        m_table.HideWorkerButtons();
    };
    co_return mafiaTurn;
}

Task<> LegacyNight::GodFatherSelectedTarget(Payload::Aim shot, QString standIn, CancelToken token)
{
    static const QHash<QString, QString> kKinds{{u"MafiaDoctor"_s, u"شلیک به دست دکتر لکتر"_s},
                                                {u"SimpleMafia"_s, u"شلیک به دست مافیا ساده"_s},
                                                {u"AutoShoot"_s, u"شلیک خودکار"_s}};
    m_table.StopTimer();
    ClosePicker(kGodFather);
    m_steps.Type(u"هدف تایید شد"_s);
    ClassicPlayerCtr* shooter = m_table.seating.Find(shot.shooter);
    const ClassicPlayerCtr* target = m_table.seating.Find(shot.target);
    if (const auto kind = kKinds.find(standIn); kind != kKinds.end() && target) {
        m_table.toasts.AddToast(Warning, kind.value());
        m_table.cross.AimAt(*target, 1s, Crosshair::Landing::Still);
    }
    // The shot needs both seats; if either is not found, the turn still runs its bar without one.
    if (shooter && target)
        Shoot(m_table, *shooter, *target);
    co_await m_steps.Bar(8s, 8s, 0s, token);
}

// The roles.

Task<TurnFlow> LegacyNight::WakeUp(const NightRole& role, Classic::RoleTurn wake)
{
    // The check keeps the lights from going down a second time when the night has already begun,
    // for instance through GoingNight.
    if (role.opensTheNight && !m_table.lights.IsNight())
        m_table.lights.GoingNight(LightController::NightStatus(m_table.game.DayNumber));
    if (role.unmutes) {
        m_steps.OutputMute(false);
        m_steps.SpeakerCleanUp();
    }
    m_table.StopTimer();
    if (role.holdsTheTurn)
        co_await m_table.clock.Wait(kHold);
    else
        SwitchSeatLightsOff(m_table);
    // Unlike the coroutine lambdas elsewhere in this class, this one only starts PlayRole, which
    // copies `wake` and the token into its own frame. The row goes by reference, as it outlives
    // the turn.
    TurnFlow turn = [this, &role, wake](CancelToken token) { return PlayRole(role, wake, token); };
    co_return turn;
}

// Turns what the event carried, a Classic::RoleTurn, into the turn to be played, a ::RoleTurn.
// Text and bar depend on whether the local player is the holder; the choice comes from the row.
Task<> LegacyNight::PlayRole(const NightRole& role, Classic::RoleTurn wake, CancelToken token)
{
    // A guard is used so that the team's speakers and lights also go out when the turn is cut
    // short.
    const auto end = qScopeGuard([this, &role] {
        if (role.isUnmarked) {
            m_steps.SpeakerCleanUp();
            SwitchSeatLightsOff(m_table);
        }
    });
    const bool isHolder = m_table.IsSelf(wake.holder);
    ::RoleTurn turn{.holder = wake.holder,
                    .wakeUpClip = u"Announcer/%1/WakeUp"_s.arg(role.name),
                    .deadNotice = kPlaysOnNotice,
                    .lightsHolder = !role.isUnmarked,
                    .unlightsWhenCut = !role.staysLitAfterAnswer,
                    .bar = isHolder ? role.holderBar : role.othersBar,
                    .waitingLine = isHolder ? role.holderText : role.othersText,
                    .waitingAfter = role.waitingAfter};
    // This has to run before RunRoleTurn, because it fills in the picker's choice or marks the
    // turn as blocked.
    role.choose(m_table, wake, turn);
    m_steps.Type(role.wakeText);
    co_await RunRoleTurn(m_table, *m_pickers[role.name], turn, token);
}

// The answers.

Task<TurnFlow> LegacyNight::GFatherWorkDone()
{
    ClosePicker(kGodFather);
    ClosePicker(kFiveSeatShooter);
    // An aim that no shot followed goes with the mafia's turn.
    LowerCrosshair(m_table);
    // Clients with the mafia list return an empty flow and keep their running turn. The others
    // have it ended and get the filler turn below.
    if (KnowsMafia())
        co_return {};
    m_table.events.AbandonTurn();
    m_table.StopTimer();
    co_await m_table.clock.Wait(kHold);
    TurnFlow turn = [this](CancelToken token) -> Task<> {
        m_steps.Type(u"مافیا بازی بی رحمیه ... :)"_s);
        // The delayed call is tied to this scope, which lives as long as the bar: the ghost is due
        // 1 second into the 7.
        Scope later;
        m_table.clock.After(later, 1s,
                            [this] { m_table.announcer.Play(m_table.announcer.Variant(u"Announcer/Ghosts/Ghost"_s)); });
        co_await m_steps.Bar(7s, 7s, 0s, token);
    };
    co_return turn;
}

Task<> LegacyNight::DrLecterWorkDone()
{
    // This handler runs beside the doctor's turn without ending it, so it has to close the picker
    // and hide the buttons itself.
    ClosePicker(u"MafiaDoctor"_s);
    m_table.HideWorkerButtons();
    m_table.StopTimer();
    co_await m_table.clock.Wait(kHold);
    Thank(m_steps);
    m_steps.SpeakerCleanUp();
    SwitchSeatLightsOff(m_table);
    co_await m_table.clock.Wait(1s);
    // Sound returns last, a second after the team's speakers and lights have been put out.
    m_steps.OutputMute(false);
}

Task<> LegacyNight::CDrWorkDone(Classic::RoleWork done)
{
    m_table.StopTimer();
    co_await m_table.clock.Wait(kHold);
    Thank(m_steps);
    ClosePicker(u"CitizenDoctor"_s);
    SwitchSeatLightsOff(m_table);
    // Only the living doctor himself sees whom he saved. The other screens get the thanks and the
    // dark table, with no sign of the target.
    if (m_table.IsSelf(done.holder) && m_table.seating.SelfAlive())
        PlaySeatEffect(m_table, done.target, SeatEffect::kCitizenDoctor, DataSound::DoctorSpell);
}

// The common ending for the detective and the psychiatrist. It closes no picker because both
// answers are dispatched after their turn has ended. The die-hard's answer does not use it, since
// it would put out his light.
void LegacyNight::RoleDone()
{
    m_table.StopTimer();
    Thank(m_steps);
    SwitchSeatLightsOff(m_table);
}

void LegacyNight::DetectiveWorkDone(const Payload::Inquiry& inquiry)
{
    RoleDone();
    // The answer is shown on the detective's screen alone. An event that names no holder is
    // stopped before the comparison with the local player.
    if (!inquiry.holder.isEmpty() && m_table.IsSelf(inquiry.holder))
        ShowInquiryAnswer(m_table, inquiry.target, inquiry.answer);
}

Task<TurnFlow> LegacyNight::ProfessionalWorkDone(Payload::Aim shot)
{
    ClosePicker(u"Professional"_s);
    // The shot is under way before the turn ends, so that its crosshair stays for the hit.
    ClassicPlayerCtr* professional = m_table.seating.Find(shot.shooter);
    const ClassicPlayerCtr* target = m_table.seating.Find(shot.target);
    // Only the shooter's own screen plays the shot at this point; the others just wait out the
    // turn.
    if (m_table.IsSelf(shot.shooter) && professional && target)
        Shoot(m_table, *professional, *target);
    TurnFlow turn = [this, shot](CancelToken token) -> Task<> {
        if (m_table.IsSelf(shot.shooter)) {
            m_table.StopTimer();
            m_steps.Type(u"هدف شما تایید شد"_s);
            co_await m_table.clock.Wait(10s, token);
        } else {
            // The bar stays empty and pulsing until the next turn resets it.
            TimerBar bar = FixedBar(10s, 5s, 10s);
            bar.staysAtEnd = true;
            co_await RunBar(m_table, bar, token);
        }
        // When the wait is cut, the next turn already owns the board and the lights, so neither is
        // touched.
        if (token.IsCancelled())
            co_return;
        SwitchSeatLightsOff(m_table);
        Thank(m_steps);
    };
    co_return turn;
}

Task<> LegacyNight::ProfessionalDoNothing(bool thanksWait, CancelToken token)
{
    SwitchSeatLightsOff(m_table);
    ClosePicker(u"Professional"_s);
    // An aim may still be on screen although no shot will follow it.
    LowerCrosshair(m_table);
    if (thanksWait)
        co_await m_table.clock.Wait(3s, token);
    if (!token.IsCancelled())
        Thank(m_steps);
}

void LegacyNight::PsychiatristWorkDone(const Classic::RoleWork& done)
{
    // The common ending runs even if he silenced nobody. The effect needs both an action and his
    // own screen.
    RoleDone();
    if (done.hasActed && m_table.IsSelf(done.holder))
        PlaySeatEffect(m_table, done.target, SeatEffect::kPsychiatrist, DataSound::LecterSpell);
}

// The morning.

Task<> LegacyNight::AneDeads(Payload::Deaths deaths, CancelToken token)
{
    if (deaths.count < 1) {
        m_steps.Type(u"شب گذشته هیچ کشته ای نداشتیم!"_s, 3s);
        co_await Announce(m_table, u"Announcer/NoOne/"_s + deaths.noOneClip, token, 100ms);
        co_return;
    }
    QList<ClassicPlayerCtr*> victims;
    for (const QString& tag : deaths.tags)
        victims.append(m_table.seating.Find(tag));
    // Tags without a seat gave null and are dropped here, since the list is dereferenced below. It
    // can then be shorter than deaths.count, which still sets the spoken number and the text's
    // length.
    victims.removeAll(nullptr);
    // The dead are out of the game from the first word.
    const auto end = m_steps.Doom(victims);

    m_steps.Type(Markup::Plain(Utility::PosNumberConverter(deaths.count) + u" کشته در شب گذشته داشتیم"_s), 3s);
    co_await Announce(m_table, u"Announcer/Death/%1"_s.arg(deaths.count), token, 100ms);
    Markup names = Markup::Plain(u"خداحافظی می کنیم با بازیکن شماره "_s);
    // The joining word follows each number but the last: seats 3 and 7 give the first with the
    // word and the second without.
    for (qsizetype index = 0; index < victims.size(); ++index)
        names = names + TableText::WithNumber({}, victims[index]->Position(),
                                              index + 1 < victims.size() ? u" و "_s : QString());
    // The names stay up 2 seconds for each death plus 2 more: 4 seconds for one, 8 for three.
    m_steps.Type(names, std::chrono::seconds(deaths.count * 2 + 2));
    co_await Announce(m_table, u"Announcer/Death/Bye"_s, token, 100ms);
    co_await m_steps.DieTogether(victims, token);
}

} // namespace Legacy

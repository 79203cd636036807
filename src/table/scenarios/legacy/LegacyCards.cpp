#include "table/scenarios/legacy/LegacyCards.h"

#include "audio/Announcer.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/panels/cards/ActiveLastCardPanel.h"
#include "table/panels/cards/LastCardPanel.h"
#include "table/phases/LastMove.h"
#include "table/scenarios/legacy/LegacySteps.h"
#include "table/scenarios/legacy/Payloads.h"
#include "table/steps/Narration.h"
#include "table/steps/SeatSteps.h"
#include "ui/feedback/ToastController.h"

#include <QScopeGuard>

using enum ToastController::Type;
using Pose = ClassicPlayerCtr::Pose;

namespace Legacy {

namespace {

const QString kFinalShot = u"FinalShot"_s;

PickerDescription CardPicker(const LastCardWork& work)
{
    using enum PickerButton::Sends;

    if (work.type == u"BeautifulMind") {
        PickerDescription picker = LastCardPicker(
            work.type,
            u"یک بازیکن و نقشی که براش حدس می‌زنی رو انتخاب کن و کلید تایید رو بزن"_s,
            u"PlayerChoseBeautifulMindTarget"_s, SeatAndOption);
        picker.options = PickerOption::FromRoles(work.roles);
        picker.seats = work.seats;
        return picker;
    }
    if (work.type == u"Lie13") {
        PickerDescription picker = LastCardPicker(
            work.type,
            u"دروغی که می‌خوای به شهر بگی رو انتخاب کن و کلید تایید رو بزن"_s,
            u"PlayerChoseLieInLie13"_s, Option);
        picker.options = PickerOption::FromTexts(work.lies);
        return picker;
    }
    if (work.type == kFinalShot) {
        PickerDescription picker =
            LastCardPicker(work.type, u"به جای مافیا شلیک کن: شماره هدفت رو انتخاب کن و کلید تایید رو بزن"_s,
                           u"PlayerChoseFinalShotTarget"_s);
        picker.seats = work.seats;
        picker.aim = PickerAim{.clearsOnClose = true};
        return picker;
    }
    const bool isGreenPath = work.type == u"GreenPath";
    PickerDescription picker = LastCardPicker(
        work.type,
        isGreenPath ? u"شماره بازیکنی که میخوای کارت مسیر سبز رو بهش بدی، انتخاب کن و کلید تایید رو بزن"_s
                    : u"شماره بازیکنی که میخوای کارت فرش قرمز رو بهش بدی، انتخاب کن و کلید تایید رو بزن"_s,
        isGreenPath ? u"PlayerChoseGreenPathTarget"_s : u"PlayerChoseRedCarpetTarget"_s);
    picker.seats = work.seats;
    return picker;
}

} // namespace

LegacyCards::LegacyCards(LegacySteps& steps)
    : m_steps(steps)
    , m_cardTable(LastCardPanel::Of(steps.table))
    , m_activeCard(ActiveLastCardPanel::Of(steps.table))
{
    TableContext& table = steps.table;
    for (const QString& card : {u"BeautifulMind"_s, u"GreenPath"_s, u"RedCarpet"_s, u"Lie13"_s, kFinalShot})
        m_pickers.insert(card, &SeatPicker::Named(table, u"legacy"_s + card, PanelGroup::LastCard));

    EventTable& events = table.events;
    events.On(u"SelectYourLastCard"_s, Dispatch::Beside, this, &LegacyCards::SelectYourLastCard);
    events.On(u"PlayerSelectedLastCard"_s, Dispatch::Beside, this, &LegacyCards::PlayerSelectedLastCard);
    events.On(u"PlayerNotSelectCard"_s, Dispatch::Beside, this, &LegacyCards::PlayerNotSelectCard);
    events.On(u"LastCardWorkInDay"_s, Dispatch::Beside, this, &LegacyCards::LastCardWorkInDay);
    events.On(u"LastCardWorkInNight"_s, Dispatch::Beside, this, &LegacyCards::LastCardWorkInNight);
    events.On(u"PlayerNotChoseCardTarget"_s, Dispatch::Beside, this, &LegacyCards::PlayerNotChoseCardTarget);
    events.On(u"BeautifulMindGuessed"_s, Dispatch::Beside, this, &LegacyCards::BeautifulMindGuessed);
    events.On(u"SelectedLie13"_s, Dispatch::Beside, this, &LegacyCards::SelectedLie13);
    events.On(u"SelectedGreenPathTarget"_s, Dispatch::Beside,
              [this](const TableEvent& event) { SelectedGift(event, true); });
    events.On(u"SelectedRedCarpetTarget"_s, Dispatch::Beside,
              [this](const TableEvent& event) { SelectedGift(event, false); });
    events.On(u"SelectedFinalShotTarget"_s, Dispatch::Beside, this, &LegacyCards::SelectedFinalShotTarget);
    events.On(u"PlayerNotChoseFinalShotTarget"_s, Dispatch::Beside, this, &LegacyCards::PlayerNotChoseFinalShotTarget);
    events.On(u"FinalShotPlayerDead"_s, Dispatch::Beside, this, &LegacyCards::FinalShotPlayerDead);
    events.On(u"DeathLottery"_s, Dispatch::Beside, this, &LegacyCards::DeathLottery);
    events.On(u"EndTimeOfDeathCard"_s, Dispatch::Beside, this, &LegacyCards::EndTimeOfDeathCard);
}

void LegacyCards::CloseCardPickers()
{
    for (SeatPicker* picker : std::as_const(m_pickers))
        picker->Close();
}

void LegacyCards::SelectYourLastCard(const TableEvent& event)
{
    const auto choice = Legacy::SelectYourLastCard::Read(event);
    m_steps.HeadTimerReset();
    m_steps.DisableAllWorkerButton();
    m_cardTable.Close();
    ClearDefenceBadges(m_steps.table);
    ClassicPlayerCtr* chooser = m_steps.Find(choice.chooser);
    if (!chooser)
        return;
    m_steps.Run([this, chooser, choice](CancelToken token) -> Task<> {
        const auto lock = qScopeGuard([this] { m_cardTable.Lock(); });
        m_steps.Type(
            TableText::WithNumber(u"شماره "_s, chooser->Position(), u" لطفا کارت حرکت آخر خودتون رو انتخاب کنید"_s),
            3s);
        co_await m_steps.Clip(NumberClip(chooser->Position()), 0s, token);
        co_await m_steps.Clip(u"Announcer/LastCard/Select"_s, 0s, token);
        if (token.IsCancelled())
            co_return;
        m_cardTable.ShowLastCards(chooser->IsSelf(), choice.cards);
        co_await m_steps.Bar(9s, 5s, 4s, token);
    });
    chooser->SetPose(Pose::Standing);
}

void LegacyCards::PlayerSelectedLastCard(const TableEvent& event)
{
    const auto chosen = Legacy::PlayerSelectedLastCard::Read(event);
    m_steps.HeadTimerReset();
    m_steps.Run([this, chosen](CancelToken) -> Task<> {
        const Classes::ClassicActiveLastCard card{
            .CardNameEn = chosen.card.NameEn, .CardNameFa = chosen.card.NameFa, .CardGemColor = chosen.card.GemColor};
        m_steps.table.flows.Start(m_cardTable.CallBackSelectLastCard(chosen.index, card));
        if (ClassicPlayerCtr* owner = m_steps.Find(chosen.chooser); owner && chosen.card.NameEn != u"Insomnia")
            owner->SetPose(Pose::Sitting);
        co_return;
    });
}

void LegacyCards::PlayerNotSelectCard(const TableEvent& event)
{
    const QString tag = Payload::Player::Read(event).tag;
    m_steps.HeadTimerReset();
    m_steps.Run([this, tag](CancelToken token) {
        return Penalty(tag, u"شما هیچ کارتی انتخاب نکردی و جریمه شدی !"_s, u" هیچ کارتی انتخاب نکرد و جریمه شد !"_s,
                       2500ms, token);
    });
}

Task<> LegacyCards::Penalty(QString tag, QString own, QString others, std::chrono::milliseconds afterGathering,
                            CancelToken token)
{
    ClassicPlayerCtr* owner = m_steps.Find(tag);
    if (!owner)
        co_return;
    // Out of the game from here, whatever cuts the scene short.
    owner->BeginDying();
    const auto end = qScopeGuard([this, owner] {
        if (owner->IsDying())
            MarkDead(m_steps.table, *owner);
    });
    m_steps.Type(m_steps.OwnOr(*owner, own, u"شماره "_s, others));
    co_await m_steps.Wait(2s, token);
    m_steps.table.flows.Start(m_cardTable.CallBackNotSelectedCard());
    co_await m_steps.Wait(afterGathering, token);
    co_await m_steps.Die(owner, LegacySteps::Farewell::Announced, token);
}

void LegacyCards::LastCardWorkInDay(const TableEvent& event)
{
    const auto work = Legacy::LastCardWork::ReadDay(event);
    m_steps.HeadTimerReset();
    m_steps.Stop();
    m_cardTable.Close();
    if (work.type == u"Insomnia") {
        ClassicPlayerCtr* owner = m_steps.Find(work.owner);
        if (owner)
            owner->SetPose(Pose::Standing);
        m_steps.Run(
            [this, owner](CancelToken token) { return m_steps.Die(owner, LegacySteps::Farewell::Announced, token); });
    } else if (m_pickers.contains(work.type) && work.type != kFinalShot) {
        m_steps.Run([this, work](CancelToken token) { return CardWork(work, token); });
    }
}

Task<> LegacyCards::CardWork(LastCardWork work, CancelToken token)
{
    const ClassicPlayerCtr* owner = m_steps.Find(work.owner);
    if (!owner)
        co_return;
    SeatPicker* picker = m_pickers.value(work.type);
    const auto end = qScopeGuard([picker] { picker->Close(); });
    m_steps.Type(TableText::WithNumber(u"شماره "_s, owner->Position(), u" در حال تصمیم گیری است..."_s));
    if (owner->IsSelf())
        picker->Show(CardPicker(work));
    co_await m_steps.Bar(15s, 10s, 5s, token);
}

void LegacyCards::PlayerNotChoseCardTarget(const TableEvent& event)
{
    const QString tag = Payload::Player::Read(event).tag;
    m_steps.HeadTimerReset();
    CloseCardPickers();
    m_steps.Run([this, tag](CancelToken token) {
        return Penalty(tag, u"شما از کارت حرکت آخر استفاده نکردی و جریمه شدی !"_s,
                       u" از کارت حرکت آخر استفاده نکرد و جریمه شد !"_s, 0ms, token);
    });
}

void LegacyCards::BeautifulMindGuessed(const TableEvent& event)
{
    const auto guess = Legacy::BeautifulMindGuessed::Read(event);
    m_steps.HeadTimerReset();
    m_steps.Run([this, guess](CancelToken token) -> Task<> {
        TableContext& table = m_steps.table;
        ClassicPlayerCtr* guesser = m_steps.Find(guess.guesser);
        const ClassicPlayerCtr* target = m_steps.Find(guess.target);
        if (!guesser || !target)
            co_return;
        const Classes::Roles* role = table.game.FindRole(guess.role);
        table.toasts.AddToast(Warning,
                              TableText::WithNumber(u"شماره "_s, guesser->Position(), u" میگه : حدس میزنم "_s) +
                                  TableText::WithNumber(u"شماره "_s, target->Position(), u" "_s) +
                                  Markup::Plain((role ? role->NameFa : guess.role) + u" باشه..."_s));
        if (guess.isRight) {
            m_steps.Type(m_steps.OwnOr(*guesser, u"تایید میشه، شما به بازی بر می گرددید"_s, u"تایید میشه، شماره "_s,
                                       u" به بازی برمیگرده"_s));
            co_await m_steps.Clip(u"Announcer/LastCard/BeautifulMind/Confirm"_s, 0s, token);
            guesser->SetPose(Pose::Sitting);
            co_return;
        }
        guesser->SetPose(Pose::Standing);
        m_steps.Type(m_steps.OwnOr(*guesser, u"حدس شما اشتباه بود و باید بازی رو ترک کنید"_s, u"حدس بازیکن شماره "_s,
                                   u" اشتباه بود و از بازی خارج میشه"_s));
        co_await m_steps.Clip(u"Announcer/LastCard/BeautifulMind/Reject"_s, 0s, token);
        co_await m_steps.Die(guesser, LegacySteps::Farewell::Announced, token);
    });
}

void LegacyCards::SelectedLie13(const TableEvent& event)
{
    const auto lie = Payload::Said::Read(event);
    m_steps.HeadTimerReset();
    ClassicPlayerCtr* owner = m_steps.Find(lie.owner);
    if (!owner)
        return;
    owner->SetPose(Pose::Standing);
    m_steps.Run([this, owner, lie](CancelToken token) -> Task<> {
        // The lie is the player's own text, and goes in as plain text.
        m_steps.table.toasts.AddToast(Warning, TableText::WithNumber(u"شماره "_s, owner->Position(), u" میگه: "_s) +
                                                   Markup::Plain(lie.words));
        m_steps.Type(u"تایید میشه"_s);
        co_await m_steps.Clip(u"Announcer/LastCard/Lie13/Confirm"_s, 0s, token);
        co_await m_steps.Die(owner, LegacySteps::Farewell::Announced, token);
    });
}

void LegacyCards::SelectedGift(const TableEvent& event, bool isGreenPath)
{
    const auto gift = Payload::CardGiven::Read(event);
    m_steps.HeadTimerReset();
    ClassicPlayerCtr* giver = m_steps.Find(gift.owner);
    const ClassicPlayerCtr* receiver = m_steps.Find(gift.target);
    if (!giver || !receiver)
        return;
    giver->SetPose(Pose::Standing);
    const QString day = DayNumberConverter(gift.day);
    const Markup details = Markup::Plain(u"در روز %1 "_s.arg(day)) +
                           TableText::WithNumber(u"بازیکن شماره "_s, receiver->Position(),
                                                 isGreenPath ? u" تحت هر اتهامی به رأی گیری نخواهد رفت"_s
                                                             : u" مستقیما به دفاعیه خواهد رفت"_s);
    m_activeCard.Arm(isGreenPath ? u"GreenPath"_s : u"RedCarpet"_s, details);
    m_steps.table.toasts.AddToast(Warning,
                                  TableText::WithNumber(u"شماره "_s, giver->Position(),
                                                        isGreenPath ? u" کارت مسیر سبز رو داد به بازیکن شماره "_s
                                                                    : u" کارت فرش قرمز رو داد به بازیکن شماره "_s) +
                                      TableText::Number(receiver->Position()));
    m_steps.Run(
        [this, giver](CancelToken token) { return m_steps.Die(giver, LegacySteps::Farewell::Announced, token); });
}

void LegacyCards::LastCardWorkInNight(const TableEvent& event)
{
    const auto work = Legacy::LastCardWork::ReadNight(event);
    m_steps.HeadTimerReset();
    m_steps.Stop();
    m_cardTable.Close();
    if (work.type == kFinalShot)
        m_steps.Run([this, work](CancelToken token) { return FinalShotWork(work, token); });
}

Task<> LegacyCards::FinalShotWork(LastCardWork work, CancelToken token)
{
    const ClassicPlayerCtr* owner = m_steps.Find(work.owner);
    if (!owner)
        co_return;
    SeatPicker* picker = m_pickers.value(kFinalShot);
    const auto end = qScopeGuard([picker] { picker->Close(); });
    m_steps.Type(TableText::WithNumber(u"شماره "_s, owner->Position(), u" در حال انتخاب هدف..."_s));
    if (owner->IsSelf()) {
        picker->Show(CardPicker(work));
        co_await m_steps.Bar(19s, 12s, 7s, token);
    } else {
        co_await m_steps.Bar(28s, 20s, 8s, token);
    }
}

void LegacyCards::SelectedFinalShotTarget(const TableEvent& event)
{
    const auto shot = Legacy::SeatOf::Read(event);
    m_pickers.value(kFinalShot)->Close();
    ClassicPlayerCtr* shooter = m_steps.Find(shot.tag);
    if (shooter)
        shooter->Edit([](Classes::GamePlayerData& record) { record.IsAlive = false; });
    m_activeCard.FinishCardWork();
    m_steps.Run([this, shooter, shot](CancelToken token) -> Task<> {
        TableContext& table = m_steps.table;
        TimerBar bar = FixedBar(8s, 0s, 8s);
        bar.fromCurrentFill = true;
        if (shooter && shooter->IsSelf()) {
            m_steps.Type(u"هدف شما تایید شد"_s);
            if (const ClassicPlayerCtr* target = m_steps.At(shot.position))
                Shoot(table, *shooter, *target);
            bar.drain = bar.end = 500ms;
        }
        co_await RunBar(table, bar, token);
    });
}

Task<> LegacyCards::ShortDeath(QString tag, bool isPenalty, CancelToken token)
{
    ClassicPlayerCtr* victim = m_steps.Find(tag);
    if (!victim)
        co_return;
    if (isPenalty && victim->IsSelf())
        m_steps.Type(u"شما از کارت حرکت آخر استفاده نکردی و جریمه شدی !"_s);
    victim->SetPose(Pose::Standing);
    victim->BeginDying();
    const auto end = qScopeGuard([this, victim] {
        if (victim->IsDying())
            MarkDead(m_steps.table, *victim);
    });
    co_await m_steps.Wait(2500ms, token);
    co_await m_steps.Die(victim, LegacySteps::Farewell::Silent, token);
}

void LegacyCards::PlayerNotChoseFinalShotTarget(const TableEvent& event)
{
    const QString tag = Payload::Player::Read(event).tag;
    m_steps.HeadTimerReset();
    m_pickers.value(kFinalShot)->Close();
    m_activeCard.FinishCardWork();
    m_steps.Run([this, tag](CancelToken token) { return ShortDeath(tag, true, token); });
}

void LegacyCards::FinalShotPlayerDead(const TableEvent& event)
{
    const QString tag = Payload::Player::Read(event).tag;
    m_steps.HeadTimerReset();
    m_pickers.value(kFinalShot)->Close();
    m_steps.Run([this, tag](CancelToken token) { return ShortDeath(tag, false, token); });
}

void LegacyCards::DeathLottery(const TableEvent& event)
{
    const auto lottery = Legacy::Lottery::Read(event);
    m_steps.HeadTimerReset();
    m_steps.DisableAllWorkerButton();
    ClearDefenceBadges(m_steps.table);
    m_steps.Clip(u"Announcer/TieVote"_s);
    m_steps.Run([this, lottery](CancelToken token) { return m_steps.DrawLots(lottery.entries, 15s, 10s, token); });
}

void LegacyCards::EndTimeOfDeathCard()
{
    m_steps.table.announcer.Stop();
    m_steps.Stop();
    m_steps.HeadTimerReset();
    m_cardTable.DeathCardEndTime();
}

} // namespace Legacy

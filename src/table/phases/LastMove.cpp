/*
 * Plays the last move of a player who leaves: drawing a card, showing it, and letting its owner
 * use it. A draw comes from its own event or, through Drawer, from the exit vote's count, and ends
 * with locked cards that wait for a verdict event. A chosen day card then gets a work turn, in
 * which the owner sees a picker found in m_dayCards while the others see a waiting line, and a
 * later event brings his choice and removes him from the table. The free functions build the
 * picker descriptions from a CardWork, whose data is a list of JSON texts read differently for
 * each card.
 */
#include "table/phases/LastMove.h"

#include "assets/Art.h"
#include "assets/CardText.h"
#include "audio/Announcer.h"
#include "core/Clock.h"
#include "core/Text.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/panels/SeatPicker.h"
#include "table/panels/cards/ActiveLastCardPanel.h"
#include "table/panels/cards/LastCardPanel.h"
#include "table/steps/Countdown.h"
#include "table/steps/Death.h"
#include "table/steps/Narration.h"
#include "table/steps/SeatSteps.h"
#include "ui/feedback/ToastController.h"
#include "wire/Json.h"

using Pose = ClassicPlayerCtr::Pose;
using TableText::WithNumber;

namespace {

/// How long the cards of a finished draw wait for the server's verdict.
constexpr auto kVerdictPatience = 10s;
/// The drawn card's face stays at least this long, however short its clip is.
constexpr auto kReadingTime = 4s;

QString CardClip(const QString& name)
{
    return u"Announcer/LastCard/"_s + name;
}

} // namespace

// Splits the nested list by position: the first two entries fill the leading fields and the rest
// become the data. With five entries, data holds entries 2 to 4, so data.value(0) is entry 2. A
// short list gives empty strings and no data rather than an error.
CardWork CardWork::Untimed(const TableEvent& event)
{
    // Each entry of the list is enciphered once more.
    const Message inner = event.Nested(1);
    QStringList items;
    for (int entry = 0; entry < inner.Count(); ++entry)
        items.append(inner.GameRoom(entry));
    return {items.value(0), items.value(1), items.mid(2)};
}

// The same work with its turn time, which sits outside the nested list as an argument of the event
// itself.
CardWork CardWork::From(const TableEvent& event)
{
    CardWork work = Untimed(event);
    work.time = event.Read<Classes::TurnTimeData>(2);
    return work;
}

// Built once and shared. The LastMove constructor picks the gifts by index, so their order here
// matters.
const QList<Gift>& Gifts()
{
    static const QList<Gift> gifts{{u"GreenPath"_s, u"مسیر سبز"_s, u" تحت هر اتهامی به رأی گیری نخواهد رفت"_s,
                                    u"SelectedGreenPathTarget"_s, u"PlayerChoseGreenPathTarget"_s},
                                   {u"RedCarpet"_s, u"فرش قرمز"_s, u" مستقیما به دفاعیه خواهد رفت"_s,
                                    u"SelectedRedCarpetTarget"_s, u"PlayerChoseRedCarpetTarget"_s}};
    return gifts;
}

// The part that the card pickers have in common: name, picture, title and one confirm button. What
// can be chosen, seats or options, is added by the caller.
PickerDescription LastCardPicker(const QString& card, const Markup& title, const QString& action,
                                 PickerButton::Sends sends)
{
    return {.heading = CardText::LastCard(card).name,
            .card = Art::MoveCard(card),
            .title = title,
            .buttons = {{.action = action, .sends = sends}}};
}

// Needs a player and a role together, so the button sends both. Data entry 0 lists the roles and
// entry 1 the seats.
PickerDescription GuessPicker(const CardWork& work)
{
    PickerDescription picker = LastCardPicker(
        work.card,
        u"یک بازیکن و نقشی که براش حدس می‌زنی رو انتخاب کن و کلید تایید رو بزن"_s,
        u"PlayerChoseBeautifulMindTarget"_s, PickerButton::Sends::SeatAndOption);
    picker.options = PickerOption::FromRoles(Json::Read<QList<Classes::Roles>>(work.data.value(0)));
    picker.seats = Json::Read<QList<int>>(work.data.value(1));
    return picker;
}

// A lie is picked from texts alone, so no seats are set and only the option is sent.
PickerDescription LiePicker(const CardWork& work)
{
    PickerDescription picker = LastCardPicker(
        work.card,
        u"دروغی که می‌خوای به شهر بگی رو انتخاب کن و کلید تایید رو بزن"_s,
        u"PlayerChoseLieInLie13"_s, PickerButton::Sends::Option);
    picker.options = PickerOption::FromTexts(Json::Read<QStringList>(work.data.value(0)));
    return picker;
}

// One builder for every gift: the name goes into the title, the action onto the button, and data
// entry 0 gives the seats that may receive it.
PickerDescription GiftPicker(const Gift& gift, const CardWork& work)
{
    PickerDescription picker = LastCardPicker(
        gift.card, u"شماره بازیکنی که میخوای کارت %1 رو بهش بدی، انتخاب کن و کلید تایید رو بزن"_s.arg(gift.name),
        gift.pickAction);
    picker.seats = Json::Read<QList<int>>(work.data.value(0));
    return picker;
}

PickerDescription FinalShotPicker(const CardWork& work)
{
    PickerDescription picker =
        LastCardPicker(u"FinalShot"_s, u"به جای مافیا شلیک کن: شماره هدفت رو انتخاب کن و کلید تایید رو بزن"_s,
                       u"PlayerChoseFinalShotTarget"_s);
    picker.seats = Json::Read<QList<int>>(work.data.value(0));
    // The only picker here with an aim, which is cleared again when the picker closes.
    picker.aim = PickerAim{.clearsOnClose = true};
    return picker;
}

// The owner is addressed directly on his own client, and the others read his number. It needs the
// player still seated, so it is called before he is removed.
void WriteUnusedCardPenalty(TableContext& table, const ClassicPlayerCtr& owner)
{
    if (owner.IsSelf())
        table.board.WritingOnBoard(u"از کارتت استفاده نکردی"_s, u"و جریمه شدی"_s);
    else
        table.board.WritingOnBoard(TableText::PlayerNumber(owner.Position()), u"از کارت استفاده نکرد و جریمه شد"_s);
}

LastMove::LastMove(TableContext& table)
    : m_table(table)
    , m_cardTable(LastCardPanel::Of(table))
    , m_activeCard(ActiveLastCardPanel::Of(table))
{
    EventTable& events = table.events;
    events.On(u"SelectYourLastCard"_s, Dispatch::Turn, this, &LastMove::SelectYourLastCard);
    events.On(u"PlayerSelectedLastCard"_s, Dispatch::Turn, this, &LastMove::PlayerSelectedLastCard);
    events.On(u"PlayerNotSelectCard"_s, Dispatch::Turn, this, &LastMove::PlayerNotSelectCard);
    events.On(u"PlayerDcNotSelectCard"_s, Dispatch::AfterTurn, this, &LastMove::PlayerDcNotSelectCard);
    events.On(u"LastCardWorkInDay"_s, Dispatch::Turn, this, &LastMove::LastCardWorkInDay);
    events.On(u"SelectedLie13"_s, Dispatch::AfterTurn, this, &LastMove::SelectedLie13);
    events.On(u"PlayerNotChoseCardTarget"_s, Dispatch::AfterTurn, this, &LastMove::PlayerNotChoseCardTarget);

    // Each index must match its picker name: swapping the entries of Gifts() would swap the
    // pickers too.
    AddGift(Gifts().at(0), u"greenPath"_s);
    AddGift(Gifts().at(1), u"redCarpet"_s);
    // The lie shares the day card turn with the gifts, but its outcome has its own handler,
    // because it names no target.
    AddDayCard(u"Lie13"_s, u"دروغ سیزده"_s, u"lie13"_s, &LiePicker);
}

ExitVote::DrawLastCard LastMove::Drawer()
{
    // The exit vote's way into a draw, without calling out the seat number. The function keeps a
    // pointer to this object, so it must not be called after the object is gone.
    return [this](LastCardDraw draw, CancelToken token) { return Draw(std::move(draw), std::move(token), false); };
}

void LastMove::AddDayCard(const QString& card, const QString& title, const QString& pickerName, Choice choice)
{
    // The choice is stored as a function and run only when the card is worked, since its seats or
    // texts come with that event.
    m_dayCards[card] = {title, &SeatPicker::Named(m_table, pickerName, PanelGroup::LastCard), std::move(choice)};
}

void LastMove::AddGift(const Gift& gift, const QString& pickerName)
{
    // Both lambdas keep their own copy of the gift, so they do not depend on the caller's
    // reference.
    AddDayCard(gift.card, gift.name, pickerName, [gift](const CardWork& work) { return GiftPicker(gift, work); });
    m_table.events.On(gift.targetEvent, Dispatch::AfterTurn,
                      [this, gift](const Payload::CardGiven& given) { SelectedGiftTarget(gift, given); });
}

Task<> LastMove::SelectYourLastCard(LastCardDraw draw, CancelToken token)
{
    return Draw(std::move(draw), std::move(token), true);
}

// Shows the closed cards to everybody, runs the time down, and leaves the cards locked for the
// verdict. callsSeat is true for the draw that has its own event, and false when it continues a
// vote count.
Task<> LastMove::Draw(LastCardDraw draw, CancelToken token, bool callsSeat)
{
    const ClassicPlayerCtr* selector = m_table.seating.Find(draw.selector);
    // Without a seated selector there is nobody to draw, so the turn ends with a cleared board and
    // no countdown.
    if (!selector) {
        m_table.ClearBoardAndTimer();
        co_return;
    }

    const Markup byWhom =
        selector->IsSelf() ? Markup(u"توسط شما"_s) : WithNumber(u"توسط بازیکن شماره "_s, selector->Position());
    m_table.board.WritingOnBoard(u"انتخاب کارت حرکت آخر"_s, byWhom);
    if (callsSeat)
        co_await Announce(m_table, NumberClip(selector->Position()));
    m_table.announcer.Play(CardClip(u"Select"_s));
    // The first argument tells the panel whether this client is the one drawing.
    m_cardTable.ShowLastCards(selector->IsSelf(), draw.cardCount);

    co_await Countdown(m_table, draw.time, token);
    // Locked but still open, because a verdict has to turn a card over. The verdict handlers close
    // the panel themselves; the delay covers the case that none comes.
    m_cardTable.Lock();
    m_cardTable.CloseAfter(kVerdictPatience);
}

Task<> LastMove::PlayerSelectedLastCard(Payload::LastCardChosen chosen, CancelToken token)
{
    // Refers into the coroutine's own parameter, so it stays valid across the waits below.
    const Classes::ClassicActiveLastCard& card = chosen.card;
    if (ClassicPlayerCtr* selector = m_table.seating.Find(chosen.selector)) {
        co_await m_cardTable.CallBackSelectLastCard(chosen.index, card);
        // Measured from the moment the card is turned, so the clips count towards it: 1.5 seconds
        // of sound leave 2.5 to wait, and 6 seconds leave none.
        const auto readUntil = m_table.clock.Elapsed() + kReadingTime;
        m_table.board.WritingOnBoard(Markup::FromTags(u"انتخاب کارت "_s) + Markup::Plain(card.CardNameFa),
                                     WithNumber(u"توسط بازیکن شماره "_s, selector->Position()));
        co_await Announce(m_table, CardClip(card.CardNameEn));
        // The final shot is announced further and armed within the same reading time.
        if (card.CardNameEn == u"FinalShot")
            co_await AnnounceFinalShot(*selector);
        co_await m_table.clock.WaitUntil(readUntil, token);
    }
    // Also reached when the selector is not found, so the cards do not stay on the table.
    m_cardTable.Close();
}

// Tells the table that the owner shoots in place of the mafia, and puts the card up as the active
// one. He is seated again and not removed here, as his card is still to be played at night.
Task<> LastMove::AnnounceFinalShot(ClassicPlayerCtr& owner)
{
    co_await Announce(m_table, NumberClip(owner.Position()));
    co_await Announce(m_table, CardClip(u"FinalShot/Instead"_s));

    // Two numbers go in at different steps: arg fills the night from the current day number, and
    // WithNumber adds the seat after it.
    const QString night = u"در شب %1 بازیکن شماره "_s.arg(Utility::NumberConverter(m_table.game.DayNumber));
    m_activeCard.Arm(u"FinalShot"_s, WithNumber(night, owner.Position(), u" به جای مافیا ها، شلیک می کنه."_s));
    owner.SetPose(Pose::Sitting);
}

Task<> LastMove::PlayerNotSelectCard(Payload::Player drawer)
{
    const ClassicPlayerCtr* selector = m_table.seating.Find(drawer.tag);
    if (!selector) {
        m_cardTable.Close();
        co_return;
    }

    if (selector->IsSelf())
        m_table.board.WritingOnBoard(u"کارت انتخاب نکردی و"_s, u"جریمه شدی"_s);
    else
        m_table.board.WritingOnBoard(TableText::PlayerNumber(selector->Position()), u"کارت انتخاب نکرد و جریمه شد"_s);
    // Awaited before the removal, so the cards are dealt with while the selector still has his
    // seat.
    co_await m_cardTable.CallBackNotSelectedCard();
    RemovePlayer(m_table, selector->Tag());
}

// Nothing is awaited or written here: the cards, the defence badges and the player go at once.
void LastMove::PlayerDcNotSelectCard(const Payload::Player& drawer)
{
    m_cardTable.Close();
    ClearDefenceBadges(m_table);
    RemovePlayer(m_table, drawer.tag);
}

Task<> LastMove::LastCardWorkInDay(TableEvent event, CancelToken token)
{
    // Cards left from the draw are closed before anything else, even if the owner turns out not to
    // be seated.
    m_cardTable.Close();
    const CardWork work = CardWork::From(event);
    const ClassicPlayerCtr* owner = m_table.seating.Find(work.owner);
    if (!owner)
        co_return;
    // This card has nothing to choose, so it acts at once and skips both the picker and the
    // countdown.
    if (work.card == u"Insomnia") {
        Insomnia(*owner);
        co_return;
    }

    // A card that was not registered gives an entry without a picker. Neither branch below runs
    // then, and only the countdown is left.
    const DayCard card = m_dayCards.value(work.card);
    if (card.picker && owner->IsSelf()) {
        m_table.board.WritingOnBoard(u"در انتظار تصمیم شما"_s);
        // The description is built on the owner's client alone; the others get the waiting line.
        card.picker->Show(card.choice(work));
    } else if (card.picker) {
        m_table.board.WritingOnBoard(card.title, WithNumber(u"شماره "_s, owner->Position(), u"در حال تصمیم گیری"_s));
    }

    co_await Countdown(m_table, work.time, token);
    // Closes the whole group, so it need not know which picker was open; every day card's picker
    // is created in this group.
    m_table.panels.Close(PanelGroup::LastCard);
}

// Takes the owner out first, then clears the badges of defence and silence and mutes the table.
void LastMove::Insomnia(const ClassicPlayerCtr& owner)
{
    RemovePlayer(m_table, owner.Tag());
    ClearDefenceBadges(m_table);
    ClearSilenceBadges(m_table);
    m_table.MuteEveryone();
}

void LastMove::SelectedGiftTarget(const Gift& gift, const Payload::CardGiven& given)
{
    const ClassicPlayerCtr* owner = m_table.seating.Find(given.owner);
    const ClassicPlayerCtr* target = m_table.seating.Find(given.target);
    // The texts need both seat numbers, so without either player nothing is armed and nobody is
    // removed.
    if (!owner || !target)
        return;

    // The day comes with the event and is not taken from the table's current day, as the card
    // names the day on which it works.
    const QString day = u"در روز %1 بازیکن شماره "_s.arg(Utility::NumberConverter(given.day));
    m_activeCard.Arm(gift.card, WithNumber(day, target->Position(), gift.effect));
    m_table.toasts.AddToast(
        ToastController::Type::Warning,
        WithNumber(u"شماره "_s, owner->Position()) +
            WithNumber(u" کارت %1 رو جلوی بازیکن شماره "_s.arg(gift.name), target->Position(), u" گذاشت"_s));
    // Last, since the toast above still reads the owner's position.
    RemovePlayer(m_table, owner->Tag());
}

Task<> LastMove::SelectedLie13(Payload::Said said)
{
    ClassicPlayerCtr* owner = m_table.seating.Find(said.owner);
    if (!owner)
        co_return;

    owner->SetPose(Pose::Standing);
    // The chosen words go in as plain text, without their tags being read as markup.
    m_table.toasts.AddToast(ToastController::Type::Warning,
                            WithNumber(u"شماره "_s, owner->Position(), u" میگه : "_s) + Markup::Plain(said.words));
    m_table.board.WritingOnBoard(u"تایید میشه"_s);
    // The owner stands until the confirming clip is over, and only then is he removed.
    co_await Announce(m_table, CardClip(u"Lie13/Confirm"_s));
    RemovePlayer(m_table, owner->Tag());
}

void LastMove::PlayerNotChoseCardTarget(const Payload::Player& silent)
{
    // The time to choose is over: the picker goes at once rather than shrinking under the penalty.
    m_table.panels.Hide(PanelGroup::LastCard);
    // The penalty is written before the removal because it uses the owner's seat number. An
    // unknown tag only hides the picker.
    if (const ClassicPlayerCtr* owner = m_table.seating.Find(silent.tag)) {
        WriteUnusedCardPenalty(m_table, *owner);
        RemovePlayer(m_table, owner->Tag());
    }
}

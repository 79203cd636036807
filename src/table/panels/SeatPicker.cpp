/*
 * Takes a choice from a player, as laid out in a description, and sends it over the link as an
 * action with parameters. Show resets what the last showing left and opens the panel; taps on
 * seats and options and the value dialog then change the picks, and Press turns them into an
 * answer. While the crosshair travels to a picked seat, a press is kept and replayed when it
 * arrives. Locks, aim ticks and the arrival run in separate scopes, so that one can be cancelled
 * without the others.
 */
#include "table/panels/SeatPicker.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "ui/Screen.h"
#include "ui/feedback/ToastController.h"

using Sends = PickerButton::Sends;

namespace {

constexpr auto kOpeningTime = 500ms;
constexpr auto kAimTick = 40ms;

// Leaves out SeatAndOption, which PressButton tests beside it and which needs an option as well.
bool SendsSeats(Sends sends)
{
    return sends == Sends::Seats || sends == Sends::Tags || sends == Sends::SeatValues;
}

// The view's list properties are QVariantLists, so each item is wrapped; T must be a type that a
// QVariant can hold.
template <typename T>
QVariantList ToVariants(const QList<T>& items)
{
    QVariantList variants;
    for (const T& item : items)
        variants.append(QVariant::fromValue(item));
    return variants;
}

} // namespace

SeatPicker::SeatPicker(TableModels& table, TableLink& link, ToastController& toasts)
    : TablePanel(table.clock, Screen::ViewAt(u"table/panels/SeatPickerView.qml"))
    , m_table(table)
    , m_link(link)
    , m_toasts(toasts)
{
}

SeatPicker& SeatPicker::Named(TableContext& table, const QString& name, PanelGroup group)
{
    return table.panels.Ensure<SeatPicker>(name, group, table.Models(), table.Link(), table.toasts);
}

void SeatPicker::Show(PickerDescription description)
{
    if (m_table.game.AreControlsCleared())
        return;

    // An answer held back by sendsWhenClosed may still be waiting if the picker is shown again
    // before it has closed. It goes out now, or the next press would overwrite it.
    SendAnswer();
    // The timers go before the state they work on is replaced; a leftover arrival could otherwise
    // end an aim of the new showing too early.
    m_unlocking.Clear();
    m_aiming.Clear();
    m_arrival.Clear();
    m_description = std::move(description);
    m_pickedSeats.clear();
    m_seatValues.clear();
    m_pickedOption = -1;
    m_askedSeat = 0;
    m_askedValue = -1;
    m_isAimUnderWay = false;
    m_aimArrival = 1;
    m_keptPress.clear();
    m_locks.clear();

    for (const PickerButton& button : std::as_const(m_description.buttons)) {
        if (button.lockedFor > 0ms)
            m_unlocking.Start(Unlock(button.name, button.lockedFor));
    }
    // The timer lies in m_aiming, so closing the picker within the first 500ms cancels it and no
    // crosshair comes up afterwards.
    if (Aims())
        m_table.clock.After(m_aiming, kOpeningTime, [this] { m_table.cross.Show(); });

    emit described();
    Open();
    emit choiceChanged();
}

QStringList SeatPicker::UsableButtons() const
{
    return ButtonsWhere(&SeatPicker::IsUsable);
}

QVariantMap SeatPicker::Countdowns() const
{
    QVariantMap numbers;
    for (const auto& [name, left] : m_locks.asKeyValueRange()) {
        // Whole seconds, less one: with 2500ms left the button shows 1, with 1500ms it shows 0,
        // and under a second it has no number though it is still locked.
        if (left >= 1s)
            numbers[name] = int(left / 1s) - 1;
    }
    return numbers;
}

QStringList SeatPicker::AimingButtons() const
{
    return ButtonsWhere(&SeatPicker::AwaitsAim);
}

QStringList SeatPicker::ButtonsWhere(bool (SeatPicker::*holds)(const PickerButton&) const) const
{
    QStringList names;
    for (const PickerButton& button : m_description.buttons) {
        if ((this->*holds)(button))
            names.append(button.name);
    }
    return names;
}

ClassicPlayerCtr* SeatPicker::PlayerAt(int seat) const
{
    return m_table.seating.AtPosition(seat);
}

void SeatPicker::PickSeat(int seat)
{
    if (!IsOpen() || !Seats().contains(seat))
        return;

    m_table.sounds.PlaySound(DataSound::ButtonClick);
    // When seats take values, a tap just opens the dialog, with the value that the seat already
    // holds toggled on. The seat is picked in ConfirmSeatValue.
    if (!m_description.seatValues.isEmpty()) {
        m_askedSeat = seat;
        m_askedValue = m_seatValues.value(seat, -1);
        emit choiceChanged();
        return;
    }
    // Among several picks a second tap takes one back; a single pick stays.
    const bool wasPicked = m_pickedSeats.removeOne(seat);
    // With maxPicks 2 and seats 3 and 5 picked, a tap on 7 gives 3, 5, 7, which TrimPicks cuts to
    // 5, 7. With maxPicks 1, a tap on the picked seat removes it above and puts it back here.
    if (!wasPicked || m_description.maxPicks == 1)
        m_pickedSeats.append(seat);
    TrimPicks();
    // A press was meant for the pick it saw.
    m_keptPress.clear();

    if (Aims() && m_description.aim->followsPick)
        AimAt(seat);
    emit choiceChanged();
}

// Changes the dialog alone; the picks wait for ConfirmSeatValue. One value can be on at a time:
// toggling 2 while 1 is on leaves 2, and toggling 2 again leaves -1.
void SeatPicker::ToggleSeatValue(int index)
{
    if (!IsOpen() || m_askedSeat == 0 || index < 0 || index >= m_description.seatValues.size() ||
        !m_description.seatValues[index].isOffered)
        return;
    m_table.sounds.PlaySound(DataSound::ButtonClick);
    m_askedValue = m_askedValue == index ? -1 : index;
    emit choiceChanged();
}

void SeatPicker::ConfirmSeatValue()
{
    if (!IsOpen() || m_askedSeat == 0)
        return;
    m_table.sounds.PlaySound(DataSound::ButtonClick);
    // Both fields are reset as they are read, which closes the dialog. With no value toggled on,
    // -1 is passed and the seat is unpicked.
    AssignSeatValue(std::exchange(m_askedSeat, 0), std::exchange(m_askedValue, -1));
    TrimPicks();
    m_keptPress.clear();
    emit choiceChanged();
}

Markup SeatPicker::SeatValueTitle() const
{
    return Markup::FromTags(m_description.seatValueQuestion) + Markup::StringFont(m_askedSeat, Markup::Fonts::NEXON);
}

void SeatPicker::AssignSeatValue(int seat, int value)
{
    if (value < 0) {
        Unpick(seat);
        return;
    }
    m_seatValues[seat] = value;
    if (!m_pickedSeats.contains(seat))
        m_pickedSeats.append(seat);

    const int most = m_description.seatValues[value].most;
    QList<int> others;
    for (const int picked : std::as_const(m_pickedSeats)) {
        if (picked != seat && m_seatValues.value(picked) == value)
            others.append(picked);
    }
    // A most of 0 or less sets no limit. With a most of 1 and seat 3 holding the value, giving it
    // to seat 5 unpicks seat 3. The list keeps the order of the picks and leaves out the new
    // holder, so the oldest other holder goes first.
    while (most > 0 && others.size() >= most)
        Unpick(others.takeFirst());
}

void SeatPicker::TrimPicks()
{
    while (m_pickedSeats.size() > std::max(m_description.maxPicks, 0))
        Unpick(m_pickedSeats.first());
}

void SeatPicker::Unpick(int seat)
{
    m_pickedSeats.removeOne(seat);
    m_seatValues.remove(seat);
}

QVariantMap SeatPicker::SeatValueTexts() const
{
    QVariantMap texts;
    // A QVariantMap has string keys, so the seat numbers are converted.
    for (const auto [seat, value] : m_seatValues.asKeyValueRange())
        texts[QString::number(seat)] = m_description.seatValues.value(value).text;
    return texts;
}

void SeatPicker::PickOption(int index)
{
    if (!IsOpen() || index < 0 || index >= m_description.options.size())
        return;

    m_table.sounds.PlaySound(DataSound::ButtonClick);
    m_pickedOption = index;
    m_keptPress.clear();
    emit choiceChanged();
}

void SeatPicker::Press(const QString& buttonName)
{
    PressButton(buttonName, true);
}

void SeatPicker::PressButton(const QString& buttonName, bool clicks)
{
    const auto button = std::ranges::find(std::as_const(m_description.buttons), buttonName, &PickerButton::name);
    if (!IsOpen() || button == m_description.buttons.cend())
        return;
    // Tested before IsUsable, which is false for a button that needs a seat while the crosshair is
    // under way, so the press would be lost there. Pressing another waiting button replaces the
    // kept press.
    if (AwaitsAim(*button)) {
        m_table.sounds.PlaySound(DataSound::ButtonClick);
        m_keptPress = buttonName;
        emit choiceChanged();
        return;
    }
    if (!IsUsable(*button))
        return;

    if (clicks)
        m_table.sounds.PlaySound(DataSound::ButtonClick);
    m_keptPress.clear();
    // IsUsable lets an empty pick through when there is a toast for it; the press then ends in
    // that warning and the picker stays open.
    if ((SendsSeats(button->sends) || button->sends == Sends::SeatAndOption) && m_pickedSeats.isEmpty()) {
        m_toasts.AddToast(ToastController::Type::Warning, m_description.emptyPickToast);
        return;
    }
    // Parameters uses m_pickedOption as an index, so -1 must not get past this point.
    if (button->sends == Sends::SeatAndOption && m_pickedOption < 0) {
        m_toasts.AddToast(ToastController::Type::Warning, m_description.emptyOptionToast);
        return;
    }
    Close();
    // Stored after Close, since OnClosing sends any waiting answer and would send this one too
    // early for sendsWhenClosed. The closing hooks leave the picks alone, so Parameters can still
    // read them here.
    m_unsent = Answer{button->action, Parameters(button->sends)};
    if (!m_description.sendsWhenClosed)
        SendAnswer();
}

void SeatPicker::OnClosing()
{
    // The arrival may be what closes the picker, so it is left to end by itself.
    m_unlocking.Clear();
    m_aiming.Clear();
    // Without a kept press, an arrival after closing just ends the aim.
    m_keptPress.clear();
    SendAnswer();
}

void SeatPicker::OnClosed()
{
    // An answer that sendsWhenClosed held back goes out here.
    SendAnswer();
    if (Aims() && m_description.aim->clearsOnClose)
        m_table.cross.Drop();
}

Task<> SeatPicker::Unlock(QString buttonName, std::chrono::milliseconds left)
{
    // Counts down in steps of a second with a shorter last one: 2500ms is stored as 2500, 1500 and
    // 500, and the lock goes after waits of 1s, 1s and 500ms.
    for (; left > 0ms; left -= 1s) {
        m_locks[buttonName] = left;
        emit choiceChanged();
        co_await m_table.clock.Wait(std::min<std::chrono::milliseconds>(left, 1s));
    }
    m_locks.remove(buttonName);
    emit choiceChanged();
}

void SeatPicker::AimAt(int seat)
{
    const PickerAim& aim = *m_description.aim;
    if (const ClassicPlayerCtr* target = PlayerAt(seat))
        m_table.cross.AimAt(*target, aim.travel);
    // Reports the aim at once, ahead of the answer, and does so even for a seat where nobody sits.
    if (!aim.liveAction.isEmpty())
        m_link.Send(aim.liveAction, {QString::number(seat)});

    // Timed here, since a shot elsewhere may take the crosshair away before it arrives.
    m_isAimUnderWay = true;
    m_aimArrival = 0;
    m_aiming.Clear();
    const auto start = m_table.clock.Elapsed();
    m_table.clock.Every(m_aiming, kAimTick, [this, start, travel = aim.travel] {
        // The share of the travel that has passed: 200 of 800 gives 0.25. The divisor is at least
        // 1, so a travel of zero does not divide by zero, and a late tick stays at 1.
        m_aimArrival = std::min(1.0, double((m_table.clock.Elapsed() - start).count()) /
                                         double(std::max<qint64>(travel.count(), 1)));
        emit aimMoved();
    });
    // A new pick during the travel starts the time over, so the arrival meant for the earlier
    // target must not end this aim.
    m_arrival.Clear();
    m_table.clock.After(m_arrival, aim.travel, [this] { AimArrived(); });
    emit aimMoved();
}

void SeatPicker::AimArrived()
{
    m_aiming.Clear();
    // Has to be false before the kept press is replayed, or AwaitsAim would hold again and the
    // press would be kept a second time.
    m_isAimUnderWay = false;
    m_aimArrival = 1;
    emit aimMoved();
    emit choiceChanged();
    // The press clicked when it was made.
    if (const QString kept = std::exchange(m_keptPress, {}); !kept.isEmpty())
        PressButton(kept, false);
}

bool SeatPicker::AwaitsAim(const PickerButton& button) const
{
    // Unlike IsUsable, this takes no account of the toasts: during an aim, a button that lacks its
    // seat or option neither waits nor acts.
    const bool needsSeat = button.sends != Sends::Nothing && button.sends != Sends::Option;
    return m_isAimUnderWay && needsSeat && !m_locks.contains(button.name) && !m_pickedSeats.isEmpty() &&
           (button.sends != Sends::SeatAndOption || m_pickedOption >= 0);
}

bool SeatPicker::IsUsable(const PickerButton& button) const
{
    if (m_locks.contains(button.name))
        return false;

    // A toast for an empty pick means that the button stays usable without one, so that pressing
    // it can explain what is missing. The same goes for the option below.
    const bool mayBeEmpty = !m_description.emptyPickToast.isEmpty();
    const bool hasSeat = (mayBeEmpty || !m_pickedSeats.isEmpty()) && !m_isAimUnderWay;
    const bool hasOption = m_pickedOption >= 0;
    const bool optionMayBeEmpty = !m_description.emptyOptionToast.isEmpty();
    switch (button.sends) {
    case Sends::Nothing:
        return true;
    case Sends::Seats:
    case Sends::Tags:
    case Sends::SeatValues:
        return hasSeat;
    case Sends::Option:
        return hasOption;
    case Sends::SeatAndOption:
        return hasSeat && (hasOption || optionMayBeEmpty);
    }
    return false;
}

QStringList SeatPicker::Parameters(Sends sends) const
{
    QStringList parameters;
    // Seats go in the order of the picks, and an option follows them. Seats 4 and 2 with option
    // value x give "4", "2", "x" for SeatAndOption; for SeatValues, seat 4 holding x gives "4,x".
    // For Tags, a seat without a player adds nothing.
    for (const int seat : m_pickedSeats) {
        if (sends == Sends::SeatValues)
            parameters.append(u"%1,%2"_s.arg(seat).arg(m_description.seatValues.value(m_seatValues.value(seat)).value));
        else if (sends == Sends::Seats || sends == Sends::SeatAndOption)
            parameters.append(QString::number(seat));
        else if (const ClassicPlayerCtr* player = PlayerAt(seat); player && sends == Sends::Tags)
            parameters.append(player->Tag());
    }
    if (sends == Sends::Option || sends == Sends::SeatAndOption)
        parameters.append(m_description.options[m_pickedOption].value);
    return parameters;
}

void SeatPicker::SendAnswer()
{
    // Emptied before sending, so that Show, PressButton, OnClosing and OnClosed can each call this
    // and an answer still goes out once.
    if (const std::optional<Answer> answer = std::exchange(m_unsent, std::nullopt))
        m_link.Send(answer->action, answer->parameters);
}

QVariantList SeatPicker::OptionList() const
{
    return ToVariants(m_description.options);
}

QVariantList SeatPicker::SeatValueOptions() const
{
    return ToVariants(m_description.seatValues);
}

QVariantList SeatPicker::ButtonList() const
{
    return ToVariants(m_description.buttons);
}

TableButton* SeatPicker::TalkButton() const
{
    return &m_table.workerButtons[ButtonName::kTalk];
}

GameState* SeatPicker::Game() const
{
    return &m_table.game;
}

/*
 * Holds a number that the player types or steps between two limits. The steps start from the text
 * as it stands, not from the last value, and InputController settles the text when editing ends.
 * These player actions reach Choose, which applies the limits and raises valueChanged; the owner's
 * SetMinMax and LimitTo use SetValue, which raises textChanged alone.
 */
#include "menu/lobbies/CounterInput.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "ui/Services.h"
#include "ui/feedback/ToastController.h"

#include <optional>

using Toast = ToastController::Type;

namespace {

const QString kNotANumber = u"خطا... مقدار ورودی عددی نیست!"_s;

// QString::toInt reads Latin digits only, hence the conversion first. Empty text, letters and
// numbers too large for an int give no value.
std::optional<int> ReadNumber(const QString& text)
{
    bool isNumber = false;
    const int number = Utility::ToLatinDigits(text).toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

Markup LimitText(const QString& opening, int limit)
{
    return opening + Markup::StringFont(limit, Markup::Fonts::AlataRegular) + u" می باشد"_s;
}

} // namespace

CounterInput::CounterInput(Services& services, QObject* parent, QString plusMessage)
    : QObject(parent)
    , m_services(services)
    , m_plusMessage(std::move(plusMessage))
{
}

void CounterInput::SetMinMax(int minimum, int maximum)
{
    m_min = minimum;
    m_max = maximum;
    SetValue(minimum);
}

// With a value of 5, a maximum of 3 brings it down to 3, while a maximum of 8 leaves it alone.
void CounterInput::LimitTo(int maximum)
{
    m_max = maximum;
    if (m_value > maximum)
        SetValue(maximum);
}

void CounterInput::PlusAction()
{
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    const std::optional<int> shown = ReadNumber(m_text);
    if (!shown)
        m_services.toasts.AddToast(Toast::Warning, kNotANumber);
    else if (*shown < m_max)
        Choose(*shown + 1);
    else if (m_plusMessage.isEmpty())
        m_services.toasts.AddToast(Toast::Warning, LimitText(u"حداکثر مقدار مجاز "_s, m_max));
    else
        m_services.toasts.AddToast(Toast::Warning, m_plusMessage);
}

// A typed number may lie outside the limits: with a maximum of 20, stepping down from 99 passes 98
// to Choose, which makes it 20.
void CounterInput::NegativeAction()
{
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    const std::optional<int> shown = ReadNumber(m_text);
    if (!shown)
        m_services.toasts.AddToast(Toast::LowLevelError, kNotANumber);
    else if (*shown > m_min)
        Choose(*shown - 1);
    else
        m_services.toasts.AddToast(Toast::Warning, LimitText(u"حداقل مقدار مجاز "_s, m_min));
}

void CounterInput::InputController()
{
    const std::optional<int> typed = ReadNumber(m_text);
    if (!typed)
        m_services.toasts.AddToast(Toast::LowLevelError, kNotANumber);
    // Text that is no number falls back to the minimum.
    Choose(typed.value_or(m_min));
}

void CounterInput::SetText(const QString& text)
{
    m_text = text;
    emit textChanged();
}

void CounterInput::SetValue(int value)
{
    m_value = value;
    SetText(QString::number(value));
}

// The maximum has the last word: with a minimum of 3 and a maximum of 1, a value of 5 becomes 1.
void CounterInput::Choose(int value)
{
    // Not std::clamp: a maximum that follows another counter can lie below the minimum.
    SetValue(std::min(std::max(value, m_min), m_max));
    emit valueChanged(m_value);
}

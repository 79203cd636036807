/*
 * Holds what a button shows and what a tap on it does. Each of the three setters builds a complete
 * Face and hands it to Show, which replaces the old one, so no price, currency or action is left
 * over from the look before. Click runs the action of the current Face, and for a disabled button
 * that action is the explaining toast.
 */
#include "ui/rewards/ButtonController.h"

#include "ui/feedback/ToastController.h"

ButtonController::ButtonController(ToastController& toasts, QObject* parent)
    : QObject(parent)
    , m_toasts(toasts)
{
}

void ButtonController::InitButton(ButtonColors normalBtn, ButtonColors lowBtn)
{
    InitButton(normalBtn, lowBtn, {});
}

void ButtonController::InitButton(ButtonColors normalBtn, ButtonColors lowBtn, CaptionColors captions)
{
    // The colour is copied into the Face when a look is set, so new button colours take effect at
    // the next setter call. Caption colours are looked up on reading and apply at once.
    m_normalColor = normalBtn;
    m_lowCurrencyColor = lowBtn;
    m_captions = std::move(captions);
    emit changed();
}

QString ButtonController::CaptionColor() const
{
    switch (m_face.look) {
    case Look::Normal:
        return m_captions.normal;
    case Look::Disabled:
        return m_captions.disabled;
    case Look::LowCurrency:
        return m_captions.lowCurrency;
    }
    return {};
}

void ButtonController::SetActiveButton(Action action, const QString& textName, const QString& textValue,
                                       const QString& currencyType, bool secondType)
{
    // The look stays Normal even in the second colour, so the caption also keeps its normal
    // colour.
    Show({Look::Normal, secondType ? m_lowCurrencyColor : m_normalColor, textName, textValue, currencyType,
          std::move(action)});
}

void ButtonController::SetDisableButton(const QString& textName, const Markup& toastMessage, bool needShowCurrency,
                                        const QString& textValue, const QString& currencyType)
{
    // The message is captured by value because the tap comes long after this call has returned.
    const auto explain = [this, toastMessage] { m_toasts.AddToast(ToastController::Type::Warning, toastMessage, 2); };
    Show({Look::Disabled, ButtonColors::Gray, textName, textValue, needShowCurrency ? currencyType : QString(),
          explain});
}

void ButtonController::SetLowCurrencyButton(Action action, const QString& textName, const QString& textValue,
                                            const QString& currencyType)
{
    Show({Look::LowCurrency, m_lowCurrencyColor, textName, textValue, currencyType, std::move(action)});
}

void ButtonController::Click()
{
    // A copy, since the action often gives the button its next look.
    if (const Action action = m_face.action)
        action();
}

void ButtonController::Show(Face face)
{
    m_face = std::move(face);
    emit changed();
}

/*
 * Moves a form through its steps with a fade between them and keeps a tap from being handled
 * twice. GoTo marks the current step as leaving, and after the fade Show puts the next one in
 * place and opens input again. Once the form has closed it is back at the rules with its entries
 * emptied.
 */
#include "menu/startup/SignInForm.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "ui/Services.h"

namespace {
constexpr qsizetype kLinesPerBlock = 4;
constexpr auto kStepFade = 500ms;
} // namespace

SignInForm::SignInForm(Services& services, QUrl view, const QStringList& titles)
    : PopupManager(services.layers, std::move(view))
    , m_services(services)
    , m_titles(QStringList{u"قوانین و مقررات"_s} + titles)
{
    connect(this, &Layer::closed, this, [this] {
        // A step change still waiting would otherwise show its step after the return to the rules.
        m_transition.Clear();
        ClearEntries();
        Show(kRulesStep);
    });
}

void SignInForm::SetTextRoles(const QStringList& lines)
{
    m_rules.clear();
    // Ten lines give blocks of 4, 4 and 2, for mid() stops at the end of the list.
    for (qsizetype first = 0; first < lines.size(); first += kLinesPerBlock)
        m_rules.append(QVariant::fromValue(Markup::FromTags(lines.mid(first, kLinesPerBlock).join(QString()))));
    emit rulesChanged();
}

void SignInForm::SubmitRoles()
{
    if (!TakeTap(kRulesStep))
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    GoTo(kRulesStep + 1);
}

bool SignInForm::TakeTap(int step)
{
    if (!IsOpen() || m_step != step || !m_takesInput)
        return false;
    SetTakesInput(false);
    return true;
}

void SignInForm::SetTakesInput(bool takesInput)
{
    // A step that is fading out takes none; the next one does when it appears.
    m_takesInput = takesInput && !m_isLeavingStep;
    emit takesInputChanged();
}

void SignInForm::Refuse(ToastController::Type type, const Markup& reason)
{
    m_services.toasts.AddToast(type, reason);
    SetTakesInput(true);
}

void SignInForm::GoTo(int step)
{
    if (!IsOpen())
        return;
    m_isLeavingStep = true;
    SetTakesInput(false);
    emit stepChanged();
    m_transition.Clear();
    m_services.clock.After(m_transition, kStepFade, [this, step] { Show(step); });
}

void SignInForm::Show(int step)
{
    m_step = step;
    // Has to be reset before SetTakesInput, which keeps input off while it is set.
    m_isLeavingStep = false;
    SetTakesInput(true);
    emit stepChanged();
}

#pragma once

#include "core/Markup.h"
#include "ui/feedback/ToastController.h"
#include "ui/layers/PopupManager.h"

struct Services;

/// What the login and registration forms share: three steps, of which the first is the rules.
class SignInForm : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the start-up screen")
    Q_PROPERTY(int step READ CurrentStep NOTIFY stepChanged)
    Q_PROPERTY(bool leavingStep READ IsLeavingStep NOTIFY stepChanged)
    Q_PROPERTY(QString title READ Title NOTIFY stepChanged)
    Q_PROPERTY(bool takesInput READ TakesInput NOTIFY takesInputChanged)
    Q_PROPERTY(QVariantList rules READ Rules NOTIFY rulesChanged)

public:
    static constexpr int kRulesStep = 0;

    /// The lines carry their own breaks; they are shown in blocks of four.
    void SetTextRoles(const QStringList& lines);
    Q_INVOKABLE void SubmitRoles();

    int CurrentStep() const { return m_step; }
    /// The current step is fading out.
    bool IsLeavingStep() const { return m_isLeavingStep; }
    QString Title() const { return m_titles.value(m_step); }
    bool TakesInput() const { return m_takesInput; }
    /// One Markup for each block.
    QVariantList Rules() const { return m_rules; }

signals:
    void stepChanged();
    void takesInputChanged();
    void rulesChanged();

protected:
    /// `titles` are those of the steps behind the rules.
    SignInForm(Services& services, QUrl view, const QStringList& titles);

    /// Begins a tap on `step`: false when it is to be ignored, otherwise the form stops taking input.
    bool TakeTap(int step);
    void SetTakesInput(bool takesInput);
    /// Says what is wrong and gives the form its input back.
    void Refuse(ToastController::Type type, const Markup& reason);
    void GoTo(int step);
    /// Empties what the player has entered; called whenever the form has closed.
    virtual void ClearEntries() = 0;

    Services& m_services;

private:
    void Show(int step);

    const QStringList m_titles;
    QVariantList m_rules;
    int m_step = kRulesStep;
    bool m_isLeavingStep = false;
    bool m_takesInput = true;
    Scope m_transition;
};

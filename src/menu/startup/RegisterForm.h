#pragma once

#include "menu/startup/SignInForm.h"

/// Creates an account for this device from a gender and a birth year.
class RegisterForm : public SignInForm
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the start-up screen")
    Q_PROPERTY(QString gender READ Gender NOTIFY entriesChanged)
    Q_PROPERTY(QString birthYear READ BirthYear WRITE SetBirthYear NOTIFY entriesChanged)

public:
    enum Step { RulesStep = kRulesStep, GenderStep, AgeStep };
    Q_ENUM(Step)

    explicit RegisterForm(Services& services);

    /// "Male" or "Female".
    Q_INVOKABLE void OnGenderValueChange(const QString& gender);
    Q_INVOKABLE void SubmitGender();
    Q_INVOKABLE void SubmitAge();
    Q_INVOKABLE void BackToGender();

    QString Gender() const { return m_gender; }
    /// A year of the Solar Hijri calendar.
    QString BirthYear() const { return m_birthYear; }
    /// Keeps the digits only.
    void SetBirthYear(const QString& text);

signals:
    void entriesChanged();
    /// The request is on its way; its answer is the start-up screen's.
    void submitted();

private:
    void ClearEntries() override;
    Markup ReviewText() const;
    void Register();

    QString m_gender;
    QString m_birthYear;
};

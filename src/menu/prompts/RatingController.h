#pragma once

#include "ui/layers/PopupManager.h"

class UIController;
struct Services;

/// Asks a player who has just won twice in a row to rate the game in the store.
class RatingController : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(int stars READ Stars NOTIFY starsChanged)
    /// The stars light up once by themselves, to show what they are for.
    Q_PROPERTY(bool greeting READ IsGreeting NOTIFY starsChanged)

public:
    explicit RatingController(UIController& hub);

    /// Opens after two wins in a row, unless the player has rated or his "later" has not yet run out.
    void OfferIfDue();
    void OpenPanel();

    Q_INVOKABLE void SelectStar(int index);
    Q_INVOKABLE void SubmitRating();
    Q_INVOKABLE void RememberLater();

    int Stars() const { return m_stars; }
    bool IsGreeting() const { return m_greeting; }

signals:
    void starsChanged();

private:
    Task<> Greet();
    void SetGreeting(bool greeting);
    void StoreAnswer(const QString& answer, const QDateTime& time);

    Services& m_services;
    int m_stars = 0;
    bool m_greeting = false;
    Scope m_greetingFlow;
};

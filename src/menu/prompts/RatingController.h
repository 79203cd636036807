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
    /// The stars light up once by themselves, to show what they are for: they grow, the row breathes out and
    /// in, and they fade.
    Q_PROPERTY(Greeting greeting READ CurrentGreeting NOTIFY starsChanged)

public:
    enum class Greeting { None, Growing, Widening, Fading };
    Q_ENUM(Greeting)

    explicit RatingController(UIController& hub);

    /// Opens after two wins in a row, unless the player has rated or his "later" has not yet run out.
    void OfferIfDue();
    void OpenPanel();

    Q_INVOKABLE void SelectStar(int index);
    Q_INVOKABLE void SubmitRating();
    Q_INVOKABLE void RememberLater();

    int Stars() const { return m_stars; }
    Greeting CurrentGreeting() const { return m_greeting; }

signals:
    void starsChanged();

private:
    Task<> Greet();
    void SetGreeting(Greeting greeting);
    void StoreAnswer(const QString& answer, const QDateTime& time);

    Services& m_services;
    int m_stars = 0;
    Greeting m_greeting = Greeting::None;
    bool m_starsTakeTaps = false;
    Scope m_greetingFlow;
};

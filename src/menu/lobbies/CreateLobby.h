#pragma once

#include "core/Markup.h"
#include "core/Scope.h"
#include "menu/lobbies/CounterInput.h"
#include "wire/records/Scenarios.h"

class PendingRequest;
class Purchase;
class UIController;

/// The form that opens a friendly lobby. The chosen scenario sets the limits of its numbers.
class CreateLobby : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the lobby browser")
    Q_PROPERTY(QList<Classes::ScenariosData> scenarios READ Scenarios NOTIFY scenariosChanged)
    /// The chosen scenario's place; -1 before the first choice.
    Q_PROPERTY(int current READ Current NOTIFY changed)
    Q_PROPERTY(Classes::ScenarioPrize price READ Price NOTIFY changed)
    /// False while the settings make way for those of another scenario.
    Q_PROPERTY(bool ready READ IsReady NOTIFY changed)
    Q_PROPERTY(QStringList modes READ Modes NOTIFY modesChanged)
    Q_PROPERTY(int mode READ Mode NOTIFY changed)
    Q_PROPERTY(bool locked READ IsLocked NOTIFY changed)
    Q_PROPERTY(QString password READ Password WRITE SetPassword NOTIFY changed)
    Q_PROPERTY(bool ageFilter READ HasAgeFilter NOTIFY changed)
    Q_PROPERTY(CounterInput* minLevel READ MinLevel CONSTANT)
    Q_PROPERTY(CounterInput* totChallenge READ TotChallenge CONSTANT)
    Q_PROPERTY(CounterInput* dayChallenge READ DayChallenge CONSTANT)
    Q_PROPERTY(CounterInput* talk READ Talk CONSTANT)
    Q_PROPERTY(CounterInput* defence READ Defence CONSTANT)

public:
    /// `request` is begun here and ended by whoever handles the answer.
    CreateLobby(UIController& hub, Purchase& purchase, PendingRequest& request, QObject* parent);

    /// Whether the player's level lets him open a lobby.
    bool MayCreate() const;
    Markup RequiredLevel() const;

    /// Takes the catalogue; no scenario is chosen yet.
    void SetupPanel();
    /// Chooses the first scenario, unless one has been chosen.
    void FirstMove();
    void CleanDestroy();

    Q_INVOKABLE void EventChangeScenario(int row);
    Q_INVOKABLE void SelectMode(int row);
    /// A locked lobby is guarded by its password alone: the age filter and the level rest as they are.
    Q_INVOKABLE void ToggleLock();
    Q_INVOKABLE void ToggleAgeFilter();
    Q_INVOKABLE void CreateLobbyAction();
    /// Keeps the digits only, since nothing else can be typed when joining.
    void SetPassword(const QString& typed);

    const QList<Classes::ScenariosData>& Scenarios() const { return m_scenarios; }
    int Current() const { return m_current; }
    Classes::ScenarioPrize Price() const { return m_scenarios.value(m_current).FriendlyData.FriendlyPrize; }
    bool IsReady() const { return m_isReady; }
    QStringList Modes() const;
    int Mode() const { return m_mode; }
    bool IsLocked() const { return m_isLocked; }
    QString Password() const { return m_password; }
    bool HasAgeFilter() const { return m_hasAgeFilter; }
    CounterInput* MinLevel() { return &m_minLevel; }
    CounterInput* TotChallenge() { return &m_totChallenge; }
    CounterInput* DayChallenge() { return &m_dayChallenge; }
    CounterInput* Talk() { return &m_talk; }
    CounterInput* Defence() { return &m_defence; }

signals:
    void scenariosChanged();
    void modesChanged();
    void changed();

private:
    void SetupLobbySettings();
    void Flip(bool& option);
    /// What is wrong with the settings; empty when nothing is.
    QString Objection() const;

    UIController& m_hub;
    Purchase& m_purchase;
    Services& m_services;
    PendingRequest& m_request;
    QList<Classes::ScenariosData> m_scenarios;
    QList<Classes::ScenarioMode> m_modes;
    int m_current = -1;
    int m_mode = 0;
    bool m_isReady = false;
    bool m_isLocked = false;
    bool m_hasAgeFilter = false;
    QString m_password;
    CounterInput m_minLevel;
    CounterInput m_totChallenge;
    CounterInput m_dayChallenge;
    CounterInput m_talk;
    CounterInput m_defence;
    Scope m_scenarioChange;
};

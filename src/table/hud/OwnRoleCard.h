#pragma once

#include "core/Scope.h"
#include "wire/records/Roles.h"

#include <QtQmlIntegration>

class Clock;
class DataSound;

/// The player's own role card, which flies in from the role button, turns over and flies back.
class OwnRoleCard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    /// Large and in the middle rather than small and at the role button; the flight takes 2 s.
    Q_PROPERTY(bool centred READ IsCentred NOTIFY changed)
    /// Turning over takes 1 s.
    Q_PROPERTY(bool faceUp READ IsFaceUp NOTIFY changed)
    /// "Mafia" or "Citizen".
    Q_PROPERTY(QString side READ Side NOTIFY changed)
    /// The English key, as in "GameCard/Role/<role>/Picture".
    Q_PROPERTY(QString role READ Role NOTIFY changed)
    Q_PROPERTY(QString roleName READ RoleName NOTIFY changed)

public:
    OwnRoleCard(Clock& clock, DataSound& sounds);

    bool IsShown() const { return m_isShown; }
    bool IsCentred() const { return m_isCentred; }
    bool IsFaceUp() const { return m_isFaceUp; }
    const QString& Side() const { return m_role.Side; }
    const QString& Role() const { return m_role.NameEn; }
    const QString& RoleName() const { return m_role.NameFa; }

    /// The whole flight. The card is hidden afterwards, also when the flow is dropped.
    Task<> Fly(Classes::Roles role);

signals:
    void changed();

private:
    void Set(bool& flag, bool value);

    Clock& m_clock;
    DataSound& m_sounds;
    Classes::Roles m_role;
    bool m_isShown = false;
    bool m_isCentred = false;
    bool m_isFaceUp = false;
};

#pragma once

#include "core/Scope.h"
#include "wire/records/Table.h"

#include <QtQmlIntegration>

#include <optional>

class Clock;

/// A referee's place beside the table, and whoever stands there.
class RefereeSeatCtr : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    /// Counted from 1.
    Q_PROPERTY(int refereeNumber READ RefereeNumber CONSTANT)
    Q_PROPERTY(bool occupied READ IsOccupied NOTIFY changed)
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QString champName READ ChampName NOTIFY changed)
    Q_PROPERTY(QString champTheme READ ChampTheme NOTIFY changed)
    Q_PROPERTY(bool speaker READ HasSpeaker NOTIFY changed)
    Q_PROPERTY(bool speaking READ IsSpeaking NOTIFY changed)
    Q_PROPERTY(bool disconnected READ IsShownDisconnected NOTIFY changed)
    /// The badge of the referee's latest order; `order` keeps its face while it shrinks away.
    Q_PROPERTY(bool orderShown READ IsOrderShown NOTIFY changed)
    Q_PROPERTY(RefereeReActions order READ Order NOTIFY changed)

public:
    enum class RefereeReActions { Pause, Play, Skip };
    Q_ENUM(RefereeReActions)

    RefereeSeatCtr(int refereeNumber, Clock& clock, QObject* parent);

    int RefereeNumber() const { return m_refereeNumber; }
    bool IsOccupied() const { return !m_record.UserTag.isEmpty(); }
    const Classes::RefereePlayerData& PlayerData() const { return m_record; }
    QString Name() const { return m_record.ShowName; }
    QString ChampName() const { return m_record.Champion.ChampName; }
    QString ChampTheme() const { return m_record.Champion.ChampTheme; }

    /// Without a disconnect badge, whatever the record says.
    void Occupy(const Classes::RefereePlayerData& record);
    void Vacate();

    bool HasSpeaker() const { return m_speaker; }
    bool IsSpeaking() const { return m_isSpeaking; }
    bool IsShownDisconnected() const { return IsOccupied() && !m_record.IsConnect; }
    bool IsOrderShown() const { return m_isOrderShown; }
    RefereeReActions Order() const { return m_order; }

    void SetSpeaker(bool isShown);
    void SetSpeaking(bool isSpeaking);
    void SetDisconnect(bool isDc);
    void RefereeAction(RefereeReActions actionType);

signals:
    void changed();

private:
    const int m_refereeNumber;
    Clock& m_clock;
    Classes::RefereePlayerData m_record;
    bool m_speaker = false;
    bool m_isSpeaking = false;
    bool m_isOrderShown = false;
    RefereeReActions m_order = RefereeReActions::Pause;
    Scope m_orderTimer;
};

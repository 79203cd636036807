#pragma once

#include "wire/records/Account.h"
#include "wire/records/Reply.h"

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class PendingRequest;
struct Services;

/// The week's login reward: seven day tiles, claimed in order, one a day, a whole day after the last claim.
class WeeklyDays : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the shop")
    /// Each {day, title, label, record, state: a DayState, tag: the caption of its bouncing tag or empty,
    /// tagBelow, busy}.
    Q_PROPERTY(QVariantList days READ Days NOTIFY changed)
    /// Today's tile is still to be claimed.
    Q_PROPERTY(bool due READ IsDue NOTIFY changed)

public:
    /// A day's state: claimable `Today`, `Tomorrow` the day after the last claim, `Unlisted` when the account has no
    /// entry for it.
    enum class DayState { Unlisted, Received, Today, Tomorrow, Later };
    Q_ENUM(DayState)

    static DayState StateOf(int day, const QList<Classes::URewardWeek>& week, const QDateTime& today);

    /// `request` is the shop's, which the answer ends.
    WeeklyDays(Services& services, PendingRequest& request, QObject* parent = nullptr);

    Q_INVOKABLE void Claim(int day);
    /// Tells what the server said of a claim; a claimed day's reward is the shop's to present.
    void Answer(const Classes::CallBackResult& answer);

    QVariantList Days() const;
    bool IsDue() const;

signals:
    void changed();
    void claimed(QList<Classes::OverallRewards> rewards, QList<Classes::TreasuresAndRewards> treasures);

private:
    QDateTime Today() const;

    Services& m_services;
    PendingRequest& m_request;
};

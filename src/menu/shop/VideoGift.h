#pragma once

#include "core/Cancel.h"
#include "core/Markup.h"
#include "core/Task.h"
#include "platform/Platform.h"
#include "ui/kit/Deadline.h"
#include "wire/records/Shop.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

struct Services;

/// The free gift among the supplies: claimed after a whole rewarded video, then again three hours after each claim,
/// as the stored time of the next claim says.
class VideoGift : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the shop")
    Q_PROPERTY(Deadline* deadline READ GiftDeadline CONSTANT)
    /// The caption while it waits, counting down.
    Q_PROPERTY(Markup waitLine READ WaitLine NOTIFY ticked)

public:
    static constexpr std::chrono::hours kWait{3};
    /// How often a video that is not ready is asked for again, 2 s apart, before the player is told.
    static constexpr int kRetries = 3;

    enum class Gift {
        Received,
        Claimable,
        /// Claimable, and the first claim since the time was forgotten: analytics hear of it.
        FirstClaim,
        Waiting,
    };
    struct GiftState
    {
        Gift gift;
        /// The stored time is to go.
        bool forget = false;
        bool operator==(const GiftState&) const = default;
    };
    static GiftState GiftOf(const Classes::SupplyProducts& gift, const QString& nextClaim, const QDateTime& now);

    explicit VideoGift(Services& services, QObject* parent = nullptr);

    /// Reads the gift's state again from the supplies; the one priced "Free" is the gift.
    void Update(const QList<Classes::SupplyProducts>& supplies);
    Gift State() const { return m_gift; }
    bool IsClaimable() const { return m_gift == Gift::Claimable || m_gift == Gift::FirstClaim; }
    /// True once a video was watched to its end; otherwise the player has been told why not.
    Task<bool> Watch(Classes::SupplyProducts gift, CancelToken token);
    /// The server gave the gift: the next one waits.
    void Claimed();

    Deadline* GiftDeadline() { return &m_deadline; }
    Markup WaitLine() const;

signals:
    void changed();
    void ticked();
    void videoEnded();

private:
    Services& m_services;
    Deadline m_deadline;
    Gift m_gift = Gift::Received;
    std::optional<Platform::VideoEnd> m_videoEnd;
    /// Videos asked for again since the last one was shown; once used up, a claim fails at once.
    int m_retries = 0;
};

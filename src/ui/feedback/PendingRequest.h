#pragma once

#include "core/Scope.h"

#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <memory>

struct Services;

/// A request that the player waits for, behind the busy overlay or a held button. No request of the game has a time
/// limit of its own, so this one gives up for it: any of its answers, a lost connection or `kPatience` without an
/// answer ends it, and nothing stays locked.
class PendingRequest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen's model")
    Q_PROPERTY(bool pending READ IsPending NOTIFY pendingChanged)

public:
    static constexpr std::chrono::seconds kPatience{20};

    /// `answers` end it too, after their own handlers have run.
    explicit PendingRequest(Services& services, const QStringList& answers = {}, QObject* parent = nullptr);

    /// With the busy overlay showing `message`. A longer `patience` is for a wait ahead of the request, such as the
    /// voice login; begin again when the request goes out.
    void Begin(const QString& message, std::chrono::seconds patience = kPatience);
    void Begin();
    /// Without the overlay: only `pending` is held, for a button or list to bind to.
    void BeginQuietly();
    void End();
    bool IsPending() const { return m_pending; }

signals:
    void pendingChanged();
    /// Ended by the lost connection or the time limit, not by an answer.
    void abandoned();

private:
    void Start(std::chrono::seconds patience);
    void Finish(bool answered);

    Services& m_services;
    std::shared_ptr<void> m_overlay;
    bool m_pending = false;
    Scope m_timer;
};

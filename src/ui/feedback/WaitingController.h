#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

/// The busy overlay: a spinner that blocks input, or a poor-network sign that does not.
class WaitingController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)
    Q_PROPERTY(bool poorNetwork READ IsPoorNetwork NOTIFY changed)
    Q_PROPERTY(QString details READ Details NOTIFY changed)

public:
    /// Hides the overlay when reset or destroyed, unless someone else has activated it since.
    using Guard = std::shared_ptr<void>;

    using QObject::QObject;

    /// Stays until DeActive, or until the error popup or page opens.
    void Activate(const QString& message, bool weakNetwork = false);
    /// Activate with an owner.
    [[nodiscard]] Guard Hold(const QString& message, bool weakNetwork = false);
    void DeActive();

    bool IsBusy() const { return m_mode == Mode::Busy; }
    bool IsPoorNetwork() const { return m_mode == Mode::PoorNetwork; }
    QString Details() const { return m_details; }

signals:
    void changed();

private:
    enum class Mode { Hidden, Busy, PoorNetwork };
    void Set(Mode mode, const QString& details);

    Mode m_mode = Mode::Hidden;
    QString m_details;
    int m_epoch = 0;
};

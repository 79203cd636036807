#pragma once

#include <QObject>
#include <QtQmlIntegration>

#include <memory>

/// Something busy or disabled for as long as anyone holds it, so that no path can forget to release it.
class Lock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a model")
    Q_PROPERTY(bool held READ IsHeld NOTIFY heldChanged)

public:
    /// Released by reset() or with its last copy. It may outlive the lock.
    using Hold = std::shared_ptr<void>;

    using QObject::QObject;

    [[nodiscard]] Hold Acquire();
    bool IsHeld() const { return m_holders > 0; }

    /// Voids every hold given out so far, as when the connection is lost.
    void ReleaseAll();

signals:
    void heldChanged();

private:
    void SetHolders(int holders);

    int m_holders = 0;
    int m_epoch = 0;
};

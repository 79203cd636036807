#pragma once

#include <QList>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

/// Which tab of a row is shown, for `Tabs` to draw. A locked tab is shown with a lock and refused; a veto may
/// refuse any other, such as while the page below is busy.
class TabState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen's model")
    Q_PROPERTY(int current READ Current NOTIFY changed)
    Q_PROPERTY(QList<bool> locked READ Locked NOTIFY changed)
    /// False only while Reset moves the marker, so that it jumps.
    Q_PROPERTY(bool slides READ Slides NOTIFY changed)

public:
    using Veto = std::function<bool(int index)>;

    explicit TabState(int count, QObject* parent = nullptr);

    /// True when the tab may not be picked now: it is refused, and `refused` says so.
    Veto veto;

    /// A tap on a tab.
    Q_INVOKABLE void Pick(int index);
    /// Shows the tab whatever the locks and the veto, as when the screen opens on it.
    void Show(int index);
    /// Shows the tab with no slide of the marker, as when the screen closes.
    void Reset(int index);
    void SetLocked(int index, bool locked);

    int Current() const { return m_current; }
    QList<bool> Locked() const { return m_locked; }
    bool IsLocked(int index) const { return m_locked.value(index); }
    bool Slides() const { return m_slides; }

signals:
    void changed();
    /// The player picked another tab.
    void picked(int index);
    /// A tap on a locked or vetoed tab.
    void refused(int index, bool locked);

private:
    int m_current = 0;
    bool m_slides = true;
    QList<bool> m_locked;
};

#pragma once

#include "core/Scope.h"

#include <QUrl>
#include <QtQmlIntegration>

class Clock;

/// The base of everything that pops up over the table. The table's view loads `view` while the panel
/// is `visible`, with the panel as its `model`, and lets it take taps only while it is `open`.
class TablePanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(QUrl view READ View CONSTANT)
    Q_PROPERTY(bool open READ IsOpen NOTIFY stateChanged)
    /// Open, or still closing.
    Q_PROPERTY(bool visible READ IsVisible NOTIFY stateChanged)
    /// Fading away where it stands, rather than closing by its own motion; it takes no tap meanwhile.
    Q_PROPERTY(bool fading READ IsFading NOTIFY stateChanged)

public:
    /// How long a closing panel stays on screen.
    static constexpr std::chrono::milliseconds kClosingTime{500};

    const QUrl& View() const { return m_view; }
    bool IsOpen() const { return m_isOpen; }
    bool IsVisible() const { return m_isVisible; }
    bool IsFading() const { return m_isFading; }

    /// Cancels a pending close.
    void Open();
    /// Harmless on a panel that is not open.
    Q_INVOKABLE void Close();
    /// Closes it and takes it off the screen at once, also while it is closing.
    void Hide();
    /// Closes it as the table does at its end: the view keeps its place and looks, and fades out over the closing
    /// time. It counts as open until it has faded.
    void Fade();

signals:
    void stateChanged();

protected:
    TablePanel(Clock& clock, QUrl view);

    /// Called by every Open, before the panel shows.
    virtual void OnOpening() {}
    /// Called by every Close, even of a panel that is not open.
    virtual void OnClosing() {}
    /// Called once the closing time is over; not when Open came first.
    virtual void OnClosed() {}

private:
    void Gone();

    Clock& m_panelClock;
    const QUrl m_view;
    bool m_isOpen = false;
    bool m_isVisible = false;
    bool m_isFading = false;
    Scope m_closing;
};

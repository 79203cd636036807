#pragma once

#include "core/Clock.h"
#include "core/Scope.h"
#include "core/Task.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QWindow;

/// The slow movements of a screen at rest: dust, breathing, pulsing lamps. Every frame redraws the whole window, so
/// they step together on the client's clock at a few steps a second, and stop while nobody touches the screen.
class Ambience : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    /// Seconds of movement so far, in steps of kStep. It stands still at rest and goes on from there.
    Q_PROPERTY(qreal time READ Time NOTIFY timeChanged)
    /// 1 while the player is about, falling to 0 in steps as the screen comes to rest.
    Q_PROPERTY(qreal liveliness READ Liveliness NOTIFY timeChanged)
    Q_PROPERTY(bool still READ IsStill NOTIFY stillChanged)

public:
    static constexpr Clock::Duration kStep = 100ms;
    /// How long the screen moves on after the last touch.
    static constexpr Clock::Duration kStillAfter = 6s;
    /// How long the dust takes to fade as it comes to rest, or to come back.
    static constexpr Clock::Duration kSettling = 1s;

    explicit Ambience(Clock& clock, QObject* parent = nullptr);

    /// Input to `window` stirs the screen.
    void Watch(QWindow& window);
    void Stir();

    qreal Time() const { return double(m_steps) * std::chrono::duration<double>(kStep).count(); }
    qreal Liveliness() const { return m_liveliness; }
    bool IsStill() const { return m_isStill; }

signals:
    void timeChanged();
    void stillChanged();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    Task<> Move();

    Clock& m_clock;
    qint64 m_steps = 0;
    qreal m_liveliness = 1;
    bool m_isStill = false;
    Clock::Duration m_lastStir{};
    Scope m_ticking;
};

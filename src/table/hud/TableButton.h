#pragma once

#include "core/Markup.h"
#include "core/Scope.h"

#include <QUrl>
#include <QtQmlIntegration>

#include <chrono>
#include <functional>

class Clock;

/// A button of the table, described fully enough that the view can draw one it has never heard of.
class TableButton : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its group")
    /// Also the view's objectName.
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QUrl icon READ Icon NOTIFY faceChanged)
    Q_PROPERTY(Markup caption READ Caption NOTIFY faceChanged)
    /// A number in its corner, or empty.
    Q_PROPERTY(QString count READ Count NOTIFY faceChanged)
    Q_PROPERTY(bool shown READ IsShown NOTIFY stateChanged)
    /// Shown, enabled and not cooling down.
    Q_PROPERTY(bool usable READ IsUsable NOTIFY stateChanged)
    /// Past the moment after it appears in which it takes no tap.
    Q_PROPERTY(bool settled READ IsSettled NOTIFY stateChanged)
    /// The dimming mask, from 1 down to 0.
    Q_PROPERTY(double coolDown READ CoolDownLeft NOTIFY stateChanged)
    /// How long its last hiding fades it out at its full size, in milliseconds; none takes it away at once.
    Q_PROPERTY(int fadeTime READ FadeTimeMs NOTIFY motionChanged)
    /// Its last showing put it in place at once, with no spring.
    Q_PROPERTY(bool comesAtOnce READ ComesAtOnce NOTIFY motionChanged)

public:
    using Action = std::function<void()>;
    enum class Coming { Springing, AtOnce };
    /// How long a hiding fades a button out, unless it says otherwise.
    static constexpr std::chrono::milliseconds kFade{500};

    TableButton(QString name, Clock& clock, QObject* parent);

    const QString& Name() const { return m_name; }
    const QUrl& Icon() const { return m_icon; }
    const Markup& Caption() const { return m_caption; }
    const QString& Count() const { return m_count; }
    void SetIcon(const QUrl& icon);
    void SetCaption(const Markup& caption);
    void SetCount(int count);

    bool IsShown() const { return m_isShown; }
    bool IsUsable() const { return m_isShown && m_isEnabled && m_coolDown <= 0; }
    double CoolDownLeft() const { return m_coolDown; }

    /// What a press does, until it is set again.
    void SetAction(Action action);
    /// A press this soon after the button appears is taken for one meant for what stood there before.
    void SetSettleTime(std::chrono::milliseconds time) { m_settleTime = time; }
    std::chrono::milliseconds SettleTimeLeft() const;
    bool IsSettled() const { return SettleTimeLeft() <= std::chrono::milliseconds(0); }
    void Show(bool isEnabled = true, Coming coming = Coming::Springing);
    /// It takes no tap from the moment it starts to fade; a fade of none takes it away at once.
    void Hide(std::chrono::milliseconds fade = kFade);
    std::chrono::milliseconds FadeTime() const { return m_fadeTime; }
    bool GoesAtOnce() const { return m_fadeTime <= std::chrono::milliseconds(0); }
    bool ComesAtOnce() const { return m_comesAtOnce; }
    void SetEnabled(bool isEnabled);
    void CoolDown(std::chrono::milliseconds time);

    /// Does nothing unless the button is usable and has settled.
    Q_INVOKABLE void Press();

signals:
    void faceChanged();
    void stateChanged();
    /// Before the change of state that it paces.
    void motionChanged();

private:
    Task<> RunCoolDown(std::chrono::milliseconds time);
    int FadeTimeMs() const { return int(m_fadeTime.count()); }
    void SetMotion(std::chrono::milliseconds fade, bool comesAtOnce);

    const QString m_name;
    Clock& m_clock;
    QUrl m_icon;
    Markup m_caption;
    QString m_count;
    Action m_action;
    bool m_isShown = false;
    bool m_isEnabled = true;
    bool m_comesAtOnce = false;
    std::chrono::milliseconds m_fadeTime = kFade;
    double m_coolDown = 0;
    std::chrono::milliseconds m_settleTime{};
    std::chrono::milliseconds m_shownAt{};
    Scope m_cooling;
    Scope m_settling;
};

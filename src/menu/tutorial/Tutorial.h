#pragma once

#include "core/Markup.h"
#include "core/Scope.h"
#include "core/Task.h"
#include "menu/tutorial/TutorialStep.h"
#include "ui/layers/PopupManager.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>

#include <functional>

struct Services;

/// A guided tour laid over a screen the first time the player reaches it: a dim with a spotlight on the item of
/// each step, a pointing hand, and the step's text in a box beside the spotlight or typed by the guide in a chat
/// bubble. Its flag is set once it ends, whether run through or closed, and it never starts again.
class Tutorial : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    /// -1 before the first step.
    Q_PROPERTY(int step READ CurrentStep NOTIFY stepChanged)
    /// A step is on screen, not waiting out its delay.
    Q_PROPERTY(bool showing READ IsShowing NOTIFY stepChanged)
    Q_PROPERTY(bool fadingOut READ IsFadingOut NOTIFY stepChanged)
    Q_PROPERTY(bool popupStep READ IsPopupStep NOTIFY stepChanged)
    Q_PROPERTY(Markup message READ Message NOTIFY stepChanged)
    /// The box stays, with the last popup step's text, through the chat steps after it.
    Q_PROPERTY(bool boxShown READ IsBoxShown NOTIFY stepChanged)
    Q_PROPERTY(Markup boxText READ BoxText NOTIFY stepChanged)
    /// What the spotlight is on; null without a spotlight. A chat step keeps the one before it.
    Q_PROPERTY(QQuickItem* target READ Target NOTIFY stepChanged)
    Q_PROPERTY(bool hand READ HasHand NOTIFY stepChanged)
    Q_PROPERTY(bool handVanishes READ HandVanishes CONSTANT)
    Q_PROPERTY(bool particle READ HasParticle NOTIFY stepChanged)
    Q_PROPERTY(bool tapTarget READ IsTapTarget NOTIFY stepChanged)
    Q_PROPERTY(double maskScale READ MaskScale NOTIFY stepChanged)
    Q_PROPERTY(double handOffset READ HandOffset NOTIFY stepChanged)
    Q_PROPERTY(bool last READ IsLast NOTIFY stepChanged)
    /// The guide is still typing the chat step's text, and its next button waits.
    Q_PROPERTY(bool typing READ IsTyping NOTIFY stepChanged)
    Q_PROPERTY(int typingMs READ TypingMs NOTIFY stepChanged)
    /// The guide stands at the bottom of the screen; his portrait fades in as he comes.
    Q_PROPERTY(bool guideShown READ IsGuideShown NOTIFY stepChanged)
    /// His bubble is out and his name shown.
    Q_PROPERTY(bool bubbleShown READ IsBubbleShown NOTIFY stepChanged)
    /// The guide and his bubble fade away as a box takes over from them.
    Q_PROPERTY(bool chatLeaving READ IsChatLeaving NOTIFY stepChanged)
    /// What the guide types: the last chat step's text, kept while the bubble fades under a box.
    Q_PROPERTY(Markup chatText READ ChatText NOTIFY stepChanged)

public:
    enum class Phase { Inactive, Playing, FadingOut };

    /// The hole's growth until the screen is clear.
    static constexpr std::chrono::milliseconds kFadeOut{1000};
    /// The dim's fade-in, after which the tutorials other than the home screen's show their first step.
    static constexpr std::chrono::milliseconds kFadeIn{500};
    /// How long the spotlight flies to a new target as a streak along its way.
    static constexpr double kStreakSeconds = 0.2;
    /// The margin of the spotlight around its target.
    static constexpr double kHoleMargin = 36;
    /// The guide's fade-in, then the name's while the bubble springs out, before he types; and the fade of them all
    /// before a box takes over.
    static constexpr std::chrono::milliseconds kGuideIn{500};
    static constexpr std::chrono::milliseconds kBubbleIn{700};
    static constexpr std::chrono::milliseconds kChatOut{500};

    struct Kind
    {
        /// The preference set once it has run, and the tutorial's name.
        QString flag;
        /// Its first step comes with the dim rather than after it.
        bool startsAtOnce = false;
        /// The hand goes at once on each tap that leaves a step, rather than fading.
        bool handVanishes = false;
    };
    using Condition = std::function<bool()>;

    Tutorial(Services& services, Kind kind, QList<TutorialStep> steps, QObject* parent = nullptr);

    /// Where the targets are looked for: the window's items. The view hands it over.
    Q_INVOKABLE void Attach(QQuickItem* root);
    void AddCondition(const QString& name, Condition condition) { m_conditions.insert(name, std::move(condition)); }

    /// False when it has run before or is running.
    bool SetupTutorial();
    /// Leaves the step shown for the next one that is due. Ignored while a step waits out its delay, and
    /// while the guide types.
    Q_INVOKABLE void Next(bool isSilence = false);
    /// A tap on the spotlight of a step that takes one: the target does what a tap on it does, then the tour goes on.
    Q_INVOKABLE void TapTarget();
    /// The close buttons and the back key: stores the flag and clears the screen.
    Q_INVOKABLE void HideTutorial();

    Phase CurrentPhase() const { return m_phase; }
    const QString& Flag() const { return m_kind.flag; }
    int CurrentStep() const { return m_current; }
    bool IsShowing() const { return m_phase == Phase::Playing && m_shown; }
    bool IsFadingOut() const { return m_phase == Phase::FadingOut; }
    bool IsPopupStep() const { return Step().popup; }
    Markup Message() const { return Markup::FromTags(Step().message); }
    bool IsBoxShown() const { return m_box; }
    Markup BoxText() const { return Markup::FromTags(m_boxText); }
    QQuickItem* Target() const;
    bool HasHand() const { return Step().hand && Target(); }
    bool HandVanishes() const { return m_kind.handVanishes; }
    bool HasParticle() const { return Step().particle && Target(); }
    bool IsTapTarget() const { return Step().tapTarget && Target(); }
    double MaskScale() const { return Step().maskScale; }
    double HandOffset() const { return Step().handOffset; }
    bool IsLast() const { return m_current >= m_steps.size() - 1; }
    bool IsTyping() const { return m_typing; }
    bool IsGuideShown() const { return m_guide; }
    bool IsBubbleShown() const { return m_bubble; }
    bool IsChatLeaving() const { return m_chatLeaving; }
    Markup ChatText() const { return Markup::FromTags(m_chatText); }
    int TypingMs() const;
    /// The spotlight's size for a target of `target` shown `sinceShown` paced seconds ago: the target with its
    /// margin, by the step's scale, after a first streak three tenths of its larger side wide and twice it long,
    /// to be laid along the way it flies.
    Q_INVOKABLE QSizeF HoleSize(QSizeF target, double sinceShown) const;
    Q_INVOKABLE static bool IsStreaking(double sinceShown) { return sinceShown >= 0 && sinceShown < kStreakSeconds; }

    void OnBackPress() override { HideTutorial(); }
    /// Another screen closes everything: the tour goes, and may come back.
    void AutoClose() override;

signals:
    void stepChanged();

private:
    Task<> Advance(bool isSilence);
    void HideChat();
    const TutorialStep& Step() const;
    /// The path of the step's target for this player.
    QString TargetPath(const TutorialStep& step) const;
    void Drop();

    Services& m_services;
    const Kind m_kind;
    QList<TutorialStep> m_steps;
    QHash<QString, Condition> m_conditions;
    QPointer<QQuickItem> m_root;
    QPointer<QQuickItem> m_target;
    Phase m_phase = Phase::Inactive;
    int m_current = -1;
    bool m_shown = false;
    bool m_typing = false;
    bool m_guide = false;
    bool m_bubble = false;
    bool m_chatLeaving = false;
    QString m_chatText;
    bool m_box = false;
    QString m_boxText;
    /// The pending step, the guide's typing and the closing; a close drops them.
    Scope m_flow;
};

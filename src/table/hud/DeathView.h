#pragma once

#include "core/Scope.h"

#include <QtQmlIntegration>

class Clock;
class DataSound;

/// What the local player sees on dying: a grey table and the dead popup.
class DeathView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    /// The colour goes at once and comes back over four seconds.
    Q_PROPERTY(bool grey READ IsGrey NOTIFY changed)
    Q_PROPERTY(bool popupShown READ IsPopupShown NOTIFY changed)
    /// The player asked to leave: the popup goes quicker than for one who stays to watch.
    Q_PROPERTY(bool leaving READ IsLeaving NOTIFY changed)
    /// The popup fades away where it stands, with the rest of the table at its end.
    Q_PROPERTY(bool fading READ IsFading NOTIFY changed)

public:
    DeathView(Clock& clock, DataSound& sounds);

    bool IsGrey() const { return m_isGrey; }
    bool IsPopupShown() const { return m_isPopupShown; }
    bool IsLeaving() const { return m_isLeaving; }
    bool IsFading() const { return m_isFading; }

    void ShowDeadPopup();
    /// Takes popup and grey away without a sound.
    void Dismiss();
    /// Takes the popup away and leaves the table grey.
    void HidePopup();
    /// The same, by a fade: the table is cleared, and the grey stays until the player chooses to watch.
    void FadePopup();

    // The popup's two buttons.
    Q_INVOKABLE void AcceptWatchingContinueGame();
    Q_INVOKABLE void ExitGameLikeLoser();

signals:
    void changed();
    void exitRequested();

private:
    Clock& m_clock;
    DataSound& m_sounds;
    bool m_isGrey = false;
    bool m_isPopupShown = false;
    bool m_isLeaving = false;
    bool m_isFading = false;
    Scope m_timer;
};

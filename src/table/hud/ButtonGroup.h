#pragma once

#include "core/Literals.h"
#include "table/hud/TableButton.h"

#include <QQmlListProperty>

/// The names of the buttons that every table has.
namespace ButtonName {
// In TableModels::workerButtons.
inline const QString kTalk = u"talkButton"_s;
inline const QString kVote = u"voteButton"_s;
inline const QString kSkip = u"skipButton"_s;
inline const QString kChallenge = u"challengeButton"_s;
inline const QString kReactions = u"reactionsButton"_s;
// In TableModels::buttons.
inline const QString kOwnRole = u"ownRoleButton"_s;
inline const QString kMenu = u"menuButton"_s;
inline const QString kRoles = u"rolesButton"_s;
inline const QString kDeathReport = u"deathReportButton"_s;
inline const QString kLastCard = u"lastCardButton"_s;
inline const QString kExit = u"exitGameButton"_s;
// In TableModels::refereeButtons.
inline const QString kRefereeTalk = u"refereeTalkButton"_s;
inline const QString kRefereePause = u"refereePauseButton"_s;
inline const QString kRefereeSkip = u"refereeSkipButton"_s;
} // namespace ButtonName

/// The gesture of a vote, and of a mafia member who shows himself.
inline const QString kRaisedHand = QStringLiteral("Sitting ItsMe");
/// The vote button's caption until the vote is given.
inline const QString kVoteCaption = QStringLiteral("رأی میدم");

/// Buttons that stand together, by name. A scenario may add its own.
class ButtonGroup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    /// Shown or not, in the order in which they were added.
    Q_PROPERTY(QQmlListProperty<TableButton> all READ List NOTIFY added)

public:
    /// Its buttons take no tap for `settleTime` after they appear.
    explicit ButtonGroup(Clock& clock, std::chrono::milliseconds settleTime = {});

    /// A new button is hidden.
    TableButton& Add(const QString& name, const QUrl& icon, const QString& caption);
    /// The button must exist. A missing one is a fault: a debug build stops, a release one gives a button that
    /// no view shows.
    TableButton& operator[](const QString& name) const;
    Q_INVOKABLE TableButton* Find(const QString& name) const;

    const QList<TableButton*>& All() const { return m_buttons; }

    void HideAll(std::chrono::milliseconds fade = TableButton::kFade);

signals:
    void added();

private:
    QQmlListProperty<TableButton> List() { return {this, &m_buttons}; }

    Clock& m_clock;
    const std::chrono::milliseconds m_settleTime;
    QList<TableButton*> m_buttons;
    mutable TableButton* m_stray = nullptr;
};

#pragma once

#include "table/TablePace.h"
#include "table/TablePhrases.h"
#include "table/hud/PhaseIcon.h"
#include "ui/feedback/ToastController.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <functional>
#include <optional>

class GameState;
class TableEvent;
struct TableProfile;

/// The four ways to come to a table.
enum class JoinKind { Player, Rejoin, Spectator, Referee };

/// Where a value stands in a payload. Item 0 means that the event does not carry it.
struct PayloadPlace
{
    int item = 0;
    /// Counted from 0 among the item's comma-separated fields; -1 for the whole item.
    int field = -1;

    explicit operator bool() const { return item > 0; }
};

/// The payload of one set-up event.
struct JoinLayout
{
    PayloadPlace players = {};
    PayloadPlace roles = {};
    PayloadPlace lastCards = {};
    PayloadPlace gameId = {};
    PayloadPlace dayNumber = {};
    PayloadPlace spectators = {};
    PayloadPlace state = {};
    PayloadPlace lobbyType = {};
    PayloadPlace timeOfDay = {};
    PayloadPlace referees = {};
    /// The state numbers whose night is the half-day sleep.
    QList<int> halfDayStates = {14, 15};
    /// Reads into the game's state what only this scenario's payload carries, such as its death report.
    std::function<void(const TableEvent&, GameState&)> readExtras = {};
};

/// Who switches the microphones and speakers as turns come and go.
enum class VoicePolicy {
    /// The shared steps open the talker's voice and close it after him.
    ByTurns,
    /// The steps leave voice alone, and the controller does what it does.
    ByController,
};

/// In what order players take the seats, and who numbers them.
enum class SeatOrder {
    /// At the place of the server's seat number.
    ByNumber,
    /// Numbered by the client in the server's order, and turned so that the local player sits first.
    SelfFirst,
};

/// Which turn buttons show. The shared steps show the buttons and pass the tap on; when the answer goes out is the
/// table's pace.
struct TurnButtonPolicy
{
    /// A challenge that the listener may not ask for is shown disabled, or not at all with this.
    bool hidesBarredChallenge = false;
    /// How a request is refused when the game's challenges are spent.
    ToastController::Type challengeRefusal = ToastController::Type::Warning;
    /// How a reaction is refused when its charge is spent.
    ToastController::Type reactionRefusal = ToastController::Type::Warning;
};

/// All that the shared table needs to know about a scenario.
struct TableProfile
{
    /// The state numbers up to and including `last` that no earlier range has taken.
    struct IconRange
    {
        int last;
        std::optional<PhaseIcon> icon;
    };

    /// Where the panels send the player's choices.
    QString hubMethod = {};
    /// Where the table's own actions go (set-up, turns, votes, reactions, leaving); empty for `hubMethod`.
    QString actionMethod = {};
    /// What a player sends who leaves a game that is running.
    QString quitAction = QStringLiteral("QuitGame");

    /// Ascending: the smallest that fits is taken, and the largest when none does.
    QList<int> seatLayouts = {};
    SeatOrder seatOrder = SeatOrder::ByNumber;
    VoicePolicy voice = VoicePolicy::ByTurns;
    TurnButtonPolicy turnButtons = {};
    TablePace pace = {};
    TablePhrases phrases = {};

    JoinLayout firstSetup = {};
    JoinLayout rejoin = {};
    JoinLayout spectator = {};
    JoinLayout referee = {};

    /// Ascending.
    QList<IconRange> stateIcons = {};
    /// The table buttons that a player gets once the role card has been shown.
    QStringList tableButtons = {};
    /// The panel that each table button opens; a button whose panel is not registered stays hidden.
    QHash<QString, QString> panelOfButton = FramePanels();
    bool refereeMayLeaveFriendlyGame = true;

    /// The buttons whose panels every table has.
    static QHash<QString, QString> FramePanels();

    int SeatCount(qsizetype players) const;
    const QString& ActionMethod() const { return actionMethod.isEmpty() ? hubMethod : actionMethod; }
    const JoinLayout& Layout(JoinKind kind) const;
    std::optional<PhaseIcon> IconOf(int state) const;
};

#pragma once

#include "core/Literals.h"
#include "core/Markup.h"
#include "table/steps/Countdown.h"
#include "wire/records/Table.h"

#include <QScopeGuard>

class ClassicPlayerCtr;
class TableContext;

namespace Legacy {

/// The smallest table, where the godfather shoots alone and the detective's inquiries are counted.
bool IsFiveSeats(const TableContext& table);

/// The steps that the all-in-one table's phases share. Each module holds a reference to the one that the
/// controller owns.
class LegacySteps
{
public:
    explicit LegacySteps(TableContext& table);
    Q_DISABLE_COPY_MOVE(LegacySteps)

    TableContext& table;
    /// The local player has given his vote of the half-day sleep; until the Mayor, a new day or a card's work
    /// clears it, a later vote that he may not give tells him so.
    bool hasVotedInHalfDay = false;

    /// The board's line, typed in afresh and evenly over `time`.
    void Type(const Markup& text, std::chrono::milliseconds time = 1s);

    /// The bar of a turn: drains over `drain`, pulses after `pulseAfter`, ends `rest` later.
    Task<TurnEnd> Bar(std::chrono::milliseconds drain, std::chrono::milliseconds pulseAfter,
                      std::chrono::milliseconds rest, CancelToken token);
    /// Closes the turn's buttons and the reactions, and waits while they fade.
    Task<> DisableAllWorkerButton(CancelToken token);
    /// The hosted service's output, which this table switches itself.
    void OutputMute(bool isMuted);

    /// `own` for the local player, else the number of `player` inside `before` and `after`.
    Markup OwnOr(const ClassicPlayerCtr& player, const QString& own, const QString& before, const QString& after) const;

    void SpeakerCleanUp();

    /// Takes `victims` out of the game from here: whatever cuts the scene short, they leave the table dead and the
    /// local player gets his view, when the guard goes.
    [[nodiscard]] auto Doom(QList<ClassicPlayerCtr*> victims)
    {
        victims.removeAll(nullptr);
        BeginDying(victims);
        return qScopeGuard([this, victims] { EndDying(victims); });
    }

    enum class Farewell { Announced, Silent };
    /// The death at the table: the fall, the board, the spell, the dead mark and, for the local player, the
    /// death view. A stop cuts the scene short but never leaves the dead alive or seated. The board's line stands
    /// `readingTime` before the spell.
    Task<> Die(ClassicPlayerCtr* victim, Farewell farewell, CancelToken token,
               std::chrono::milliseconds readingTime = 3500ms);
    /// As Die for several at once, as the night's deaths are read out.
    Task<> DieTogether(QList<ClassicPlayerCtr*> victims, CancelToken token);

    /// Deals the death lottery's cards. A drawer is told to pick; the others' cards lock when the bar has run out,
    /// and the bar stays empty until the next turn.
    Task<> DrawLots(QList<Classes::DeathLottery> entries, std::chrono::milliseconds drain,
                    std::chrono::milliseconds pulseAfter, CancelToken token);

private:
    static void BeginDying(const QList<ClassicPlayerCtr*>& victims);
    /// Marks those still dying dead.
    void EndDying(const QList<ClassicPlayerCtr*>& victims);
};

} // namespace Legacy

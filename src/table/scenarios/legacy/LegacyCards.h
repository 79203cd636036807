#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/scenarios/legacy/Payloads.h"

#include <QHash>
#include <QObject>

class ActiveLastCardPanel;
class LastCardPanel;
class SeatPicker;
class TableContext;

namespace Legacy {

class LegacySteps;

/// The last-move cards of one who leaves, the final shot, and the death lottery of a tied vote. Each turn is the
/// running flow until the next one comes.
class LegacyCards : public QObject
{
public:
    explicit LegacyCards(LegacySteps& steps);

private:
    Task<> SelectYourLastCard(Legacy::SelectYourLastCard choice, CancelToken token);
    void PlayerSelectedLastCard(const Payload::LastCardChosen& chosen);
    Task<> LastCardWorkInDay(LastCardWork work, CancelToken token);
    Task<> LastCardWorkInNight(LastCardWork work, CancelToken token);
    Task<> BeautifulMindGuessed(Classic::Guess guess, CancelToken token);
    Task<> SelectedLie13(Payload::Said lie, CancelToken token);
    Task<> SelectedGift(Payload::CardGiven gift, bool isGreenPath, CancelToken token);
    Task<> SelectedFinalShotTarget(SeatOf shot, CancelToken token);
    Task<> DeathLottery(Lottery lottery, CancelToken token);
    void EndTimeOfDeathCard();

    /// An owner who let his card go unused is punished with his death.
    Task<> Penalty(QString tag, QString own, QString others, std::chrono::milliseconds afterGathering,
                   CancelToken token);
    /// The death of a card's owner at the final shot, which plays no clip.
    Task<> ShortDeath(QString tag, bool isPenalty, CancelToken token);
    void CloseCardPickers();

    LegacySteps& m_steps;
    TableContext& m_table;
    LastCardPanel& m_cardTable;
    ActiveLastCardPanel& m_activeCard;
    QHash<QString, SeatPicker*> m_pickers;
};

} // namespace Legacy

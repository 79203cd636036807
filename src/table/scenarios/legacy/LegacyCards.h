#pragma once

#include "core/Cancel.h"
#include "core/Task.h"
#include "table/phases/LastMove.h"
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
    /// A card's own picker, and what it asks of its owner.
    struct Choice
    {
        SeatPicker* picker = nullptr;
        LastMove::Choice ask;
    };

    Task<> SelectYourLastCard(Payload::LastCardDraw draw, CancelToken token);
    void PlayerSelectedLastCard(const Payload::LastCardChosen& chosen);
    Task<> LastCardWorkInDay(CardWork work, CancelToken token);
    Task<> LastCardWorkInNight(CardWork work, CancelToken token);
    Task<> BeautifulMindGuessed(Classic::Guess guess, CancelToken token);
    Task<> SelectedLie13(Payload::Said lie, CancelToken token);
    Task<> SelectedGift(Payload::CardGiven given, Gift gift, CancelToken token);
    Task<> SelectedFinalShotTarget(QString tag, int seat, CancelToken token);
    Task<> DeathLottery(Payload::DeathLottery lottery, CancelToken token);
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
    QHash<QString, Choice> m_cards;
};

} // namespace Legacy

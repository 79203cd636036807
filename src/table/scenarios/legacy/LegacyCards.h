#pragma once

#include "core/Cancel.h"
#include "core/Task.h"

#include <QHash>
#include <QObject>

class ActiveLastCardPanel;
class LastCardPanel;
class SeatPicker;
class TableEvent;

namespace Legacy {

class LegacySteps;
struct LastCardWork;

/// The last-move cards of one who leaves, the final shot, and the death lottery of a tied vote.
class LegacyCards : public QObject
{
public:
    explicit LegacyCards(LegacySteps& steps);

private:
    void SelectYourLastCard(const TableEvent& event);
    void PlayerSelectedLastCard(const TableEvent& event);
    void PlayerNotSelectCard(const TableEvent& event);
    void LastCardWorkInDay(const TableEvent& event);
    void LastCardWorkInNight(const TableEvent& event);
    void PlayerNotChoseCardTarget(const TableEvent& event);
    void BeautifulMindGuessed(const TableEvent& event);
    void SelectedLie13(const TableEvent& event);
    void SelectedGift(const TableEvent& event, bool isGreenPath);
    void SelectedFinalShotTarget(const TableEvent& event);
    void PlayerNotChoseFinalShotTarget(const TableEvent& event);
    void FinalShotPlayerDead(const TableEvent& event);
    void DeathLottery(const TableEvent& event);
    void EndTimeOfDeathCard();

    Task<> CardWork(LastCardWork work, CancelToken token);
    Task<> FinalShotWork(LastCardWork work, CancelToken token);
    /// An owner who let his card go unused is punished with his death.
    Task<> Penalty(QString tag, QString own, QString others, std::chrono::milliseconds afterGathering,
                   CancelToken token);
    /// The death of a card's owner at the final shot, which plays no clip.
    Task<> ShortDeath(QString tag, bool isPenalty, CancelToken token);
    void CloseCardPickers();

    LegacySteps& m_steps;
    LastCardPanel& m_cardTable;
    ActiveLastCardPanel& m_activeCard;
    QHash<QString, SeatPicker*> m_pickers;
};

} // namespace Legacy

#pragma once

#include "table/panels/PickerDescription.h"
#include "table/phases/ExitVote.h"

#include <QHash>

class ActiveLastCardPanel;
class ClassicPlayerCtr;
class LastCardPanel;
class SeatPicker;

/// A last-move card whose moment has come.
struct CardWork
{
    QString card;
    QString owner;
    /// The card's own items, each a JSON text.
    QStringList data;
    Classes::TurnTimeData time;

    static CardWork From(const TableEvent& event);
    /// The card and its items alone, for a table that times the work itself.
    static CardWork Untimed(const TableEvent& event);
    bool operator==(const CardWork&) const = default;
};

/// A card that its owner lays before another player, for a later day: what it is called and what it does.
struct Gift
{
    QString card;
    QString name;
    QString effect;
    /// The event that names whom its owner gave it to.
    QString targetEvent;
    /// What its owner's pick sends.
    QString pickAction;
};
/// "GreenPath" and "RedCarpet".
const QList<Gift>& Gifts();

/// The plain picker of a last-move card: its name and face, `title`, and a confirm button that sends `action`.
PickerDescription LastCardPicker(const QString& card, const Markup& title, const QString& action,
                                 PickerButton::Sends sends = PickerButton::Sends::Seats);
/// What each card asks of its owner, out of its items. The beautiful mind's: a seat, and the role that he guesses
/// for it.
PickerDescription GuessPicker(const CardWork& work);
/// The lie to tell the town, from those that the server offers.
PickerDescription LiePicker(const CardWork& work);
/// Whom to lay a gift before.
PickerDescription GiftPicker(const Gift& gift, const CardWork& work);
/// The final shot, in the mafia's place.
PickerDescription FinalShotPicker(const CardWork& work);

/// The board for an owner who has let his card's time run out.
void WriteUnusedCardPenalty(TableContext& table, const ClassicPlayerCtr& owner);

/// The card that a player draws as he is voted out: the draw, the reveal, and the cards that work by day.
class LastMove
{
public:
    /// What a card that works by day asks of its owner.
    using Choice = std::function<PickerDescription(const CardWork&)>;

    explicit LastMove(TableContext& table);

    /// For ExitVote.
    ExitVote::DrawLastCard Drawer();

    /// Adds a card that works by day. The others read `title` while its owner chooses in the picker `pickerName`.
    void AddDayCard(const QString& card, const QString& title, const QString& pickerName, Choice choice);

private:
    struct DayCard
    {
        QString title;
        SeatPicker* picker = nullptr;
        Choice choice;
    };

    void AddGift(const Gift& gift, const QString& pickerName);

    Task<> SelectYourLastCard(LastCardDraw draw, CancelToken token);
    Task<> Draw(LastCardDraw draw, CancelToken token, bool callsSeat);
    Task<> PlayerSelectedLastCard(Payload::LastCardChosen chosen, CancelToken token);
    Task<> AnnounceFinalShot(ClassicPlayerCtr& owner);
    Task<> PlayerNotSelectCard(Payload::Player drawer);
    void PlayerDcNotSelectCard(const Payload::Player& drawer);

    Task<> LastCardWorkInDay(TableEvent event, CancelToken token);
    void Insomnia(const ClassicPlayerCtr& owner);
    void SelectedGiftTarget(const Gift& gift, const Payload::CardGiven& given);
    Task<> SelectedLie13(Payload::Said said);
    void PlayerNotChoseCardTarget(const Payload::Player& silent);

    TableContext& m_table;
    LastCardPanel& m_cardTable;
    ActiveLastCardPanel& m_activeCard;
    QHash<QString, DayCard> m_dayCards;
};

#pragma once

#include "table/GameState.h"
#include "table/hud/PanelRegistry.h"
#include "table/hud/TableButton.h"
#include "table/panels/PickerDescription.h"
#include "table/seats/ClassicPlayerCtr.h"

class TableContext;
class TableLink;
class TableModels;
class ToastController;

/// The panel through which a player makes a choice: seats, an option from a list, both, or just a button.
/// It sends one answer for each showing, and closes itself.
///
/// In the view, the tiles are "<name>.seat<number>" and "<name>.option<index>", the buttons "<name>.<button>".
class SeatPicker : public TablePanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(QString heading READ Heading NOTIFY described)
    Q_PROPERTY(QUrl card READ Card NOTIFY described)
    Q_PROPERTY(Markup title READ Title NOTIFY described)
    Q_PROPERTY(QList<int> seats READ Seats NOTIFY described)
    Q_PROPERTY(QVariantList options READ OptionList NOTIFY described)
    Q_PROPERTY(QString optionsCaption READ OptionsCaption NOTIFY described)
    Q_PROPERTY(QVariantList buttons READ ButtonList NOTIFY described)
    /// A pick is a target for the gun.
    Q_PROPERTY(bool aims READ Aims NOTIFY described)
    /// Oldest first.
    Q_PROPERTY(QList<int> pickedSeats READ PickedSeats NOTIFY choiceChanged)
    /// By seat number, the text of the value that a picked seat holds, if the picker gives seats values.
    Q_PROPERTY(QVariantMap seatValues READ SeatValueTexts NOTIFY choiceChanged)
    /// An index into `options`, or -1.
    Q_PROPERTY(int pickedOption READ PickedOption NOTIFY choiceChanged)
    /// The seat whose value the dialog asks for, or 0 while it is closed; the value toggled on in it, or -1.
    Q_PROPERTY(int askedSeat READ AskedSeat NOTIFY choiceChanged)
    Q_PROPERTY(int askedValue READ AskedValue NOTIFY choiceChanged)
    Q_PROPERTY(Markup seatValueTitle READ SeatValueTitle NOTIFY choiceChanged)
    Q_PROPERTY(QVariantList seatValueOptions READ SeatValueOptions NOTIFY described)
    /// The names of the buttons that can be pressed now.
    Q_PROPERTY(QStringList usableButtons READ UsableButtons NOTIFY choiceChanged)
    /// By button name, the number that a locked button shows.
    Q_PROPERTY(QVariantMap countdowns READ Countdowns NOTIFY choiceChanged)
    /// The buttons that wait for the crosshair to arrive, and how far it has come, from 0 to 1.
    Q_PROPERTY(QStringList aimingButtons READ AimingButtons NOTIFY choiceChanged)
    Q_PROPERTY(double aimArrival READ AimArrival NOTIFY aimMoved)
    /// A button pressed while it waited for the crosshair; it acts when it arrives.
    Q_PROPERTY(QString keptPress READ KeptPress NOTIFY choiceChanged)
    /// The picker lies over the table's microphone button, so its view shows that too.
    Q_PROPERTY(TableButton* talkButton READ TalkButton CONSTANT)
    Q_PROPERTY(GameState* game READ Game CONSTANT)

public:
    SeatPicker(TableModels& table, TableLink& link, ToastController& toasts);

    /// The table's picker of this name, which the first to ask builds. Ask while the module is built.
    static SeatPicker& Named(TableContext& table, const QString& name, PanelGroup group = PanelGroup::Role);

    /// Starts afresh, whatever state the picker is in.
    void Show(PickerDescription description);

    const QString& Heading() const { return m_description.heading; }
    const QUrl& Card() const { return m_description.card; }
    const Markup& Title() const { return m_description.title; }
    const QList<int>& Seats() const { return m_description.seats; }
    const QList<int>& PickedSeats() const { return m_pickedSeats; }
    int PickedOption() const { return m_pickedOption; }
    QVariantMap SeatValueTexts() const;
    int AskedSeat() const { return m_askedSeat; }
    int AskedValue() const { return m_askedValue; }
    Markup SeatValueTitle() const;
    QStringList UsableButtons() const;
    QVariantMap Countdowns() const;
    QStringList AimingButtons() const;
    double AimArrival() const { return m_aimArrival; }
    const QString& KeptPress() const { return m_keptPress; }

    /// Null when nobody sits there.
    Q_INVOKABLE ClassicPlayerCtr* PlayerAt(int seat) const;

    Q_INVOKABLE void PickSeat(int seat);
    Q_INVOKABLE void PickOption(int index);
    /// In the dialog of a seat's value: turns that value on, or off if it was on.
    Q_INVOKABLE void ToggleSeatValue(int index);
    /// Gives the asked seat the value toggled on, or takes it back, and closes the dialog.
    Q_INVOKABLE void ConfirmSeatValue();
    /// Acts when the button is usable. While it waits only for the crosshair, the press is kept until it arrives,
    /// unless the pick changes first.
    Q_INVOKABLE void Press(const QString& buttonName);

signals:
    void described();
    void choiceChanged();
    void aimMoved();

private:
    struct Answer
    {
        QString action;
        QStringList parameters;
    };

    void OnClosing() override;
    void OnClosed() override;

    Task<> Unlock(QString buttonName, std::chrono::milliseconds left);
    void AimAt(int seat);
    /// Gives `seat` that value, or takes it back for -1; a value whose holders are too many is taken from the oldest
    /// of them, and a seat that newly holds one is picked last.
    void AssignSeatValue(int seat, int value);
    /// Drops the oldest picks beyond the most.
    void TrimPicks();
    void Unpick(int seat);
    void PressButton(const QString& buttonName, bool clicks);
    bool IsUsable(const PickerButton& button) const;
    QStringList ButtonsWhere(bool (SeatPicker::*holds)(const PickerButton&) const) const;
    /// It would be usable if the crosshair had arrived.
    bool AwaitsAim(const PickerButton& button) const;
    void AimArrived();
    QStringList Parameters(PickerButton::Sends sends) const;
    void SendAnswer();

    QVariantList OptionList() const;
    QVariantList SeatValueOptions() const;
    const QString& OptionsCaption() const { return m_description.optionsCaption; }
    QVariantList ButtonList() const;
    bool Aims() const { return m_description.aim.has_value(); }
    TableButton* TalkButton() const;
    GameState* Game() const;

    TableModels& m_table;
    TableLink& m_link;
    ToastController& m_toasts;
    PickerDescription m_description;
    QList<int> m_pickedSeats;
    /// By seat, an index into `seatValues`.
    QHash<int, int> m_seatValues;
    int m_pickedOption = -1;
    int m_askedSeat = 0;
    int m_askedValue = -1;
    bool m_isAimUnderWay = false;
    double m_aimArrival = 1;
    QString m_keptPress;
    /// By button name, the time for which it is still off.
    QHash<QString, std::chrono::milliseconds> m_locks;
    std::optional<Answer> m_unsent;
    Scope m_unlocking;
    Scope m_aiming;
    Scope m_arrival;
};

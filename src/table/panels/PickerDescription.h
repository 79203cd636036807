#pragma once

#include "core/Literals.h"
#include "core/Markup.h"

#include <QList>
#include <QUrl>

namespace Classes {
struct Roles;
}

/// One entry of a picker's second list: a role to guess, a lie to tell.
struct PickerOption
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QUrl picture MEMBER picture CONSTANT)
    Q_PROPERTY(bool offered MEMBER isOffered CONSTANT)

public:
    /// What is sent.
    QString value = {};
    /// Plain text.
    QString text = {};
    /// An option without a picture gets a wide row.
    QUrl picture = {};
    /// As a seat's value, how many seats may hold it at once; 0 for any number.
    int most = 0;
    /// False shows it greyed, and it cannot be chosen.
    bool isOffered = true;

    /// Each role under its Persian name; its English name is sent.
    static QList<PickerOption> FromRoles(const QList<Classes::Roles>& roles);
    /// Each text as it stands; its index is sent.
    static QList<PickerOption> FromTexts(const QStringList& texts);
};

/// One way to answer a picker. It is usable once all that it sends has been picked.
struct PickerButton
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(bool isMain READ IsMain CONSTANT)
    Q_PROPERTY(bool isPlain READ IsPlain CONSTANT)

public:
    /// SeatValues sends "<seat>,<value>" for each picked seat.
    enum class Sends { Nothing, Seats, Tags, Option, SeatAndOption, SeatValues };

    static inline const QString kConfirm = u"confirm"_s;

    /// The table action.
    QString action = {};
    Sends sends = Sends::Seats;
    QString name = kConfirm;
    QString caption = u"تایید"_s;
    /// How long after the picker has appeared the button stays off. A second or more is counted down on it.
    std::chrono::milliseconds lockedFor = {};

    bool IsMain() const { return name == kConfirm; }
    bool IsPlain() const { return sends == Sends::Nothing; }
};

/// What a picker does with the table's crosshair.
struct PickerAim
{
    /// Each pick moves the crosshair, and the answer waits for it to arrive. Otherwise it is only shown.
    bool followsPick = true;
    std::chrono::milliseconds travel = 2s;
    /// Sent with the seat at each pick, so that others can watch.
    QString liveAction = {};
    /// The crosshair goes at once when the picker has closed.
    bool clearsOnClose = false;
};

/// One showing of a SeatPicker.
struct PickerDescription
{
    /// The name of the role or card, over `title`.
    QString heading = {};
    /// A card's face.
    QUrl card = {};
    /// The instruction.
    Markup title = {};

    /// Seat numbers, offered as they come.
    QList<int> seats = {};
    /// Beyond it, a pick drops the oldest.
    int maxPicks = 1;
    QList<PickerOption> options = {};
    /// A tap on a seat asks which of these it holds, in a dialog of one toggle for each, with `seatValueQuestion`
    /// and the seat's number over them; with none on, the seat is taken back.
    QList<PickerOption> seatValues = {};
    QString seatValueQuestion = {};
    /// With a text, a button that sends seats may be pressed with none picked: it then shows this and sends nothing.
    QString emptyPickToast = {};
    /// The same for a button that sends an option with none picked, once seats are there.
    QString emptyOptionToast = {};
    /// What the options are for, where the instruction does not say.
    QString optionsCaption = {};
    QList<PickerButton> buttons = {};

    std::optional<PickerAim> aim = {};
    /// The answer leaves when the picker has closed, or at once if something closes or reopens it meanwhile.
    bool sendsWhenClosed = false;
};

/// The plain picker of a role: its name and card, `title`, and a confirm button that sends `action` with the seat.
PickerDescription RolePicker(const QString& role, const Markup& title, const QList<int>& seats, const QString& action);
/// The same for a doctor of either side.
PickerDescription SavePicker(const QString& role, const QList<int>& seats, const QString& action);
/// The same for a shot: the crosshair follows the pick, and the answer leaves when the picker has closed.
PickerDescription GunPicker(const QString& role, const QList<int>& seats, const QString& action);

/// The professional's gun, and a refusal that opens `lockedFor` after the picker.
PickerDescription ProfessionalPicker(const QList<int>& seats, std::chrono::milliseconds lockedFor);
/// The psychiatrist's silence for tomorrow, or none.
PickerDescription SilencePicker(const QList<int>& seats);
/// The die-hard's yes or no to the night's inquiry, with `inquiriesLeft` in the title.
PickerDescription InquiryPicker(const QString& inquiriesLeft);

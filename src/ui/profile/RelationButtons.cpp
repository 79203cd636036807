/*
 * Runs the friend and block buttons for the player on show. Show stores the player and sets both
 * buttons from his record and the own account; a press goes through Send, which notes the target
 * in the Request of that kind and marks it as waiting. The answer comes back through the router,
 * is told in a toast and ends the waiting. The buttons are set up again when the account changes,
 * so a successful answer does not itself alter them. A Request keeps its own tag and name because
 * the profile may have moved on to another player by then.
 */
#include "ui/profile/RelationButtons.h"

#include "audio/DataSound.h"
#include "core/Guarded.h"
#include "core/Literals.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/Services.h"
#include "ui/feedback/ErrorPopup.h"
#include "ui/feedback/ToastController.h"
#include "wire/Message.h"

using enum ToastController::Type;
using enum ButtonController::ButtonColors;

namespace {

// Checked against the own list before a request can be made. The server's MaxFriends answer leads
// to the same notice.
constexpr int kMaxFriends = 20;
constexpr int kToastSeconds = 2;

/// A text, with a player's name in it when there is an `afterName`.
struct Notice
{
    ToastController::Type type;
    QString text;
    QString afterName = {};

    // Without an `afterName` the name is left out altogether. Otherwise it goes between the two
    // parts in its own font, so `text` has to end and `afterName` has to begin with the space
    // around it.
    Markup About(const QString& name) const
    {
        if (afterName.isEmpty())
            return text;
        return Markup::FromTags(text) + Markup::StringFont(name, Markup::Fonts::AlataRegular) +
               Markup::FromTags(afterName);
    }
};

// These notices are named because more than one place uses them: the toast for an answer, the
// reason on a disabled button, or the answers of both kinds of request.
const Notice kPending{Warning, u"در انتظار پذیرش درخواست دوستی"_s};
const Notice kListFull{Warning, u"ظرفیت لیست دوستان شما تکمیل شده است"_s};
const Notice kBlockedByOther{Warning, u"شما در لیست سیاه بازیکن "_s, u" هستید"_s};
const Notice kBlockedBySelf{Warning, u"بازیکن "_s, u" در لیست سیاه شماست"_s};
const Notice kNotFound{Warning, u"اطلاعات بازیکن مورد نظر پیدا نشد..."_s};
const Notice kFailed{LowLevelError, u"مشکلی به وجود اومده... چند لحظه بعد دوباره تلاش کنید"_s};

// Unknown gives no notice, so Announce stays silent. The switch has no default label, which lets a
// compiler warn when a new answer is not handled.
std::optional<Notice> FriendshipNotice(Answers::Friendship result)
{
    switch (result) {
    case Answers::Friendship::WaitingAccept:
        return kPending;
    case Answers::Friendship::YouAreBlocked:
        return kBlockedByOther;
    case Answers::Friendship::CantFindTargetUser:
        return kNotFound;
    case Answers::Friendship::MaxFriends:
        return kListFull;
    case Answers::Friendship::FriendshipSent:
        return Notice{Successful, u"درخواست دوستی شما ارسال شد"_s};
    case Answers::Friendship::FriendshipBreak:
        return Notice{Successful, u"ارتباط دوستانه با بازیکن "_s, u" خاتمه یافت."_s};
    case Answers::Friendship::Blocked:
        return kBlockedBySelf;
    case Answers::Friendship::Error:
        return kFailed;
    case Answers::Friendship::Unknown:
        break;
    }
    return std::nullopt;
}

std::optional<Notice> BlockingNotice(Answers::Blocking result)
{
    switch (result) {
    case Answers::Blocking::BlockedSuccessfully:
        return Notice{Successful, u"بازیکن "_s, u" به لیست سیاه اضافه شد"_s};
    case Answers::Blocking::UnBlockedSuccessfully:
        return Notice{Successful, u"بازیکن "_s, u" از لیست سیاه خارج شد"_s};
    case Answers::Blocking::CantFindTargetUser:
        return kNotFound;
    case Answers::Blocking::Error:
        return kFailed;
    case Answers::Blocking::Unknown:
        break;
    }
    return std::nullopt;
}

void Announce(ToastController& toasts, const std::optional<Notice>& notice, const QString& name)
{
    if (notice)
        toasts.AddToast(notice->type, notice->About(name), kToastSeconds);
}

} // namespace

RelationButtons::RelationButtons(Services& services, QString origin)
    : m_services(services)
    , m_origin(std::move(origin))
    , m_btnAddFriend(services.toasts)
    , m_btnBlock(services.toasts)
    , m_friendship{u"FriendlyRelations"_s}
    , m_blocking{u"BlocksRelations"_s}
{
    // The second colour marks the undoing form of each button: brown for removing a friend, blue
    // for lifting a block. It is chosen through `secondType` in SetActiveButton.
    m_btnAddFriend.InitButton(Green, Brown);
    m_btnBlock.InitButton(Purple, Blue);

    // Only the answer to a request of ours: another client of this account may have sent one too.
    services.router.On("ResultFriendlyRelations", *this, [this](const Message& message) {
        // The tag is empty until a request of this kind has been sent, so an answer that arrives
        // before that is dropped even if its origin fits.
        if (message.Personal(2) == m_origin && !m_friendship.tag.isEmpty())
            CallBackFriendlyRelations(Words::Of<Answers::Friendship>(message.Personal(1)));
    });
    services.router.On("ResultBlocksRelations", *this, [this](const Message& message) {
        if (message.Personal(2) == m_origin && !m_blocking.tag.isEmpty())
            CallBackBlocksRelations(Words::Of<Answers::Blocking>(message.Personal(1)));
    });
    // This keeps captions and actions in step with the friend and block lists, for instance once a
    // sent request has been entered in the account.
    connect(&services.player, &PlayerInfo::accountChanged, this, &RelationButtons::SetupButtons);
    // A request cut off by a closed connection must not leave its button waiting, since Press
    // refuses while the flag is set.
    connect(&services.connection, &Authorization::closed, this, [this] {
        Release(m_friendship);
        Release(m_blocking);
    });
}

// Releasing ends the waiting but leaves tag and name in place, so a late answer about the previous
// player is still announced under his name.
void RelationButtons::Show(const Classes::OtherUserInfo& user)
{
    m_user = user;
    Release(m_friendship);
    Release(m_blocking);
    SetupButtons();
}

void RelationButtons::SetupButtons()
{
    SetupButtonAddFriend();
    SetupButtonBlock();
}

void RelationButtons::SetupButtonAddFriend()
{
    const Classes::User& account = m_services.player.u();
    const Classes::Relationships& own = account.Relationships;
    const QString& tag = m_user.Tag;
    const auto disable = [this](const Notice& reason, const QString& caption = u"غیر فعال"_s) {
        m_btnAddFriend.SetDisableButton(caption, reason.About(m_user.UName));
    };

    // The order of the cases decides which reason is given. With 20 friends a stranger gets the
    // full-list notice even if he is also blocked, while a friend passes on. A block in either
    // direction then comes before the friend case, so removal is offered only when neither has
    // blocked the other.
    const bool isFriend = std::ranges::count(own.Friends, tag, &Classes::Friends::Tag) > 0;
    // A friend can always be let go, even with the list full.
    if (own.Friends.size() >= kMaxFriends && !isFriend)
        disable(kListFull);
    else if (m_user.Blocks.contains(account.Tag))
        disable(kBlockedByOther);
    else if (own.Blocks.contains(tag))
        disable(kBlockedBySelf);
    else if (isFriend)
        m_btnAddFriend.SetActiveButton([this] { ConfirmRemoval(); }, u"حذف دوست"_s, {}, {}, true);
    else if (own.FriendRequestSent.contains(tag) || own.FriendRequestReceived.contains(tag))
        disable(kPending, u"در انتظار پاسخ"_s);
    else
        m_btnAddFriend.SetActiveButton([this] { Press(m_friendship); }, u"درخواست دوستی"_s);
}

void RelationButtons::SetupButtonBlock()
{
    // The same request both blocks and unblocks; only the caption and colour depend on the current
    // state, and the answer tells which of the two happened.
    const bool isBlocked = m_services.player.u().Relationships.Blocks.contains(m_user.Tag);
    m_btnBlock.SetActiveButton([this] { Press(m_blocking); }, isBlocked ? u"رفع انسداد"_s : u"مسدود کردن"_s, {}, {},
                               isBlocked);
}

// Each kind allows one request at a time, but a waiting friend request does not hold up the block
// button, nor the other way round.
void RelationButtons::Press(Request& request)
{
    if (request.isWaiting)
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    Send(request, m_user);
}

Markup RelationButtons::NameInQuestion(const QString& name)
{
    return Markup::StringFont(name, Markup::Fonts::AlataRegular, u"#F4D487"_s, u"27"_s);
}

Markup RelationButtons::RemovalQuestion(const QString& name)
{
    return Markup::FromTags(u"شما در حال حذف بازیکن "_s) + NameInQuestion(name) +
           Markup::FromTags(u" از لیست دوستان خود هستید، آیا از این بابت مطمئن هستید؟"_s);
}

void RelationButtons::ConfirmRemoval()
{
    if (m_friendship.isWaiting)
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // The player is copied into the callback, so the one removed is the one named in the question,
    // even if another profile is shown before it is confirmed. Nothing is marked as waiting until
    // then.
    m_services.errorPopup.SetupConfirmPopupWithSa(u"حذف دوست"_s, RemovalQuestion(m_user.UName), u"تایید"_s,
                                                  Guarded(this, [this, user = m_user] { Send(m_friendship, user); }));
}

void RelationButtons::Send(Request& request, const Classes::OtherUserInfo& target)
{
    // Target and flag are set before the message goes out, because the answer handlers rely on
    // them. The origin travels as the second value and is compared when the answer returns.
    request.tag = target.Tag;
    request.name = target.UName;
    request.isWaiting = true;
    emit waitingChanged();

    Authorization& connection = m_services.connection;
    connection.Send(request.method, {connection.Personal(target.Tag), connection.Personal(m_origin)});
}

void RelationButtons::Release(Request& request)
{
    // The signal goes out only when the flag really drops, so releasing an idle request costs
    // nothing.
    if (std::exchange(request.isWaiting, false))
        emit waitingChanged();
}

void RelationButtons::CallBackFriendlyRelations(Answers::Friendship result)
{
    if (result == Answers::Friendship::YouAreBlocked) {
        // The own tag is added to the shown player's block list so that the setup below takes the
        // blocked case. If A was asked and B is now on show, B's record stays as it is, but
        // blockedBy still names A.
        if (m_user.Tag == m_friendship.tag)
            m_user.Blocks.append(m_services.player.u().Tag);
        SetupButtonAddFriend();
        emit blockedBy(m_friendship.tag);
    }
    Announce(m_services.toasts, FriendshipNotice(result), m_friendship.name);
    Release(m_friendship);
}

void RelationButtons::CallBackBlocksRelations(Answers::Blocking result)
{
    // The button's caption is not touched here; it changes when the account reports its new block
    // list.
    Announce(m_services.toasts, BlockingNotice(result), m_blocking.name);
    Release(m_blocking);
}

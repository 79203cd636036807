/*
 * Loads the pending requests to join an alliance, shows them as player lines, and sends the
 * officer's decision on one of them. OpenPanel asks the server for the list, and the router
 * handlers set up in the constructor take the answers. m_requests is the source of the rows: after
 * it or the loading flag changes, Fill must run to update the view.
 */
#include "menu/alliances/MembershipApproval.h"

#include "audio/DataSound.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/Router.h"
#include "ui/feedback/ResultTable.h"
#include "ui/profile/PlayerLine.h"
#include "wire/Answers.h"
#include "wire/Message.h"

#include <QVariantMap>

using enum ToastController::Type;

namespace {

// Whether the request leaves the list once its answer has been shown.
enum class Row { Kept, Removed };

const ResultTable<Row>& DecisionResults()
{
    // Built once, on the first call, and shared by later ones. Answers that settle the request or
    // find it gone remove its row, as does a full alliance.
    static const ResultTable<Row> table{
        +[](Answers::MembershipDecision word) -> ResultRow<Row> {
            using enum Answers::MembershipDecision;
            switch (word) {
            case RqAccpeted:
                return {Successful, u"درخواست با موفقیت تایید شد"_s, 4, Row::Removed};
            case AllianceFill:
                return {LowLevelError, u"ظرفیت اتحاد تکمیل شده"_s, 4, Row::Removed};
            case UserInAnotherAlliance:
                return {Warning, u"این بازیکن به اتحاد دیگری پیوسته است"_s, 4, Row::Removed};
            case RqNotFound:
                return {Warning, u"این درخواست کنسل و حذف شده"_s, 4, Row::Removed};
            case TargetUserNotFound:
                return {Warning, u"اطلاعات بازیکن انتخابی پیدا نشد"_s, 4, Row::Removed};
            case InvalidWorkType:
                return {LowLevelError, u"اطلاعات نامعتبر"_s};
            case OpNotFound:
                return {LowLevelError, u"اطلاعات کاربری پیدا نشد، بازی را بسته و مجددا اجرا کنید"_s};
            case AllianceNotFound:
                return {LowLevelError, u"اطلاعات اتحاد پیدا نشد، بازی را بسته و مجددا اجرا کنید"_s};
            case Unknown:
                break;
            }
            return {};
        },
        &ResultTable<Row>::Silent};
    return table;
}

/// "1405/02/11 18:30" in the Solar Hijri calendar; empty for a time that cannot be read.
QString RequestTime(const QString& text)
{
    const QDateTime time = Dates::Parse(text);
    if (!time.isValid())
        return {};
    return Dates::FormatSolarHijri(time.date()) + u' ' + time.toString(u"HH:mm"_s);
}

} // namespace

MembershipApproval::MembershipApproval(UIController& hub)
    : PopupManager(hub.services.layers, ViewAt(u"menu/alliances/MembershipApprovalView.qml"))
    , m_hub(hub)
    , m_services(hub.services)
    , m_decision(hub.services, {u"ResultAllianceMemberShipWork"_s})
{
    hub.Register(MenuScreen::MembershipApproval, [this] { OpenPanel(); });
    connect(&m_decision, &PendingRequest::pendingChanged, this, &MembershipApproval::changed);
    Router& router = m_services.router;
    router.On("ResultGetAllyMemeberShipData", *this, [this](const Message& message) {
        // A list that arrives when the popup is not open is dropped; the next opening asks for a
        // new one.
        if (!IsOpen())
            return;
        // The first argument is the text "True" on success, and the list is the second. Anything
        // else shows an error and closes the popup.
        if (message.Raw(0) != u"True") {
            m_services.toasts.AddToast(LowLevelError, u"خطا..."_s);
            Close(false);
            return;
        }
        m_requests = message.Personal<QList<Classes::MmApprovalDto>>(1);
        m_loading = false;
        Fill();
    });
    // Unlike the list, a decision is handled even when the popup is no longer open, so its toast
    // still appears.
    router.On("ResultAllianceMemberShipWork", *this,
              [this](const Message& message) { CallBackDecision(message.Personal<Classes::CallBackResult>(0)); });
}

MembershipApproval::~MembershipApproval()
{
    Retire();
}

void MembershipApproval::OpenPanel()
{
    if (IsShown())
        return;
    // Clearing first keeps the rows of the last opening from showing while the new list loads.
    m_requests.clear();
    m_loading = true;
    Fill();
    m_services.connection.Send("GetAllyMemeberShipData");
    Open();
}

// Rebuilds every row from m_requests, and its signal also announces a change of the loading flag.
void MembershipApproval::Fill()
{
    QList<CardList::Row> rows;
    for (const Classes::MmApprovalDto& request : m_requests) {
        const QString time = RequestTime(request.CreateDate);
        // The level arrives as text and its digits are converted before parsing; text that is no
        // number gives level 0. A time that cannot be read leaves the status empty, and the row is
        // still shown.
        const PlayerLine line{
            .tag = request.UserTag,
            .name = request.UserName,
            .picture = request.Profile,
            .frame = request.AvatarFrame,
            .level = Utility::ToLatinDigits(request.Level).toInt(),
            .gender = PlayerLine::GenderOf(request.Gender),
            .status = time.isEmpty() ? Markup()
                                     : u"زمان ثبت درخواست : "_s +
                                           Markup::StringFont(Markup::Plain(time), Markup::Fonts::AlataRegular),
            .actions = {QString::fromLatin1(PlayerLine::kAccept), QString::fromLatin1(PlayerLine::kReject)}};
        // The trophies read as sent, not as a number.
        rows.append({request.UserTag,
                     QVariantMap{{u"line"_s, QVariant::fromValue(line)}, {u"trophy"_s, request.Trophy.simplified()}}});
    }
    m_rows.Assign(rows);
    emit changed();
}

void MembershipApproval::Act(const QString& tag, const QString& action)
{
    // The tag must still be in the list, so a late tap on a request already removed sends nothing.
    if (!IsOpen() || IsBusy() ||
        std::ranges::find(m_requests, tag, &Classes::MmApprovalDto::UserTag) == m_requests.end())
        return;
    // Turns the button's word into the one the server takes: "accept" becomes "ConfirmMemberShip".
    // An unknown action stays empty and ends before the sound and the wait.
    const QString work = action == u"accept"   ? u"ConfirmMemberShip"_s
                         : action == u"reject" ? u"RejectMemberShip"_s
                                               : QString();
    if (work.isEmpty())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // The wait begins before the send, so IsBusy already refuses another decision. One at a time
    // is enough, as the answer names its request by tag.
    m_decision.Begin(u"لطفا منتظر بمانید"_s);
    Authorization& connection = m_services.connection;
    connection.Send("AllianceMemberShipWork", {connection.Personal(work), connection.Personal(tag)});
}

// Does not check IsBusy, so a profile can be viewed while a decision is pending.
void MembershipApproval::ShowProfile(const QString& tag)
{
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_hub.OpenProfile(tag);
}

// Shows the outcome of a decision and drops the settled request, whose tag comes back in Data2.
void MembershipApproval::CallBackDecision(const Classes::CallBackResult& result)
{
    Row row = Row::Kept;
    // A successful result that does not carry the acceptance word is a rejection that went
    // through. Success with RqAccpeted goes to the table, and so does a failure: RqNotFound, for
    // example, shows a warning and removes the row.
    if (Words::Of<Answers::Outcome>(result.Result) == Answers::Outcome::Successful &&
        Words::Of<Answers::MembershipDecision>(result.Data) != Answers::MembershipDecision::RqAccpeted) {
        m_services.toasts.AddToast(Successful, u"درخواست با موفقیت حذف شد"_s);
        row = Row::Removed;
    } else {
        row = DecisionResults().Show(m_services.toasts, result.Data);
    }
    if (row == Row::Removed) {
        // If no request has this tag, nothing is removed and Fill rebuilds the same rows.
        m_requests.removeIf([&](const Classes::MmApprovalDto& request) { return request.UserTag == result.Data2; });
        Fill();
    }
}

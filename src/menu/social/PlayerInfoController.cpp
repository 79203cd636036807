/*
 * Opens the profile page of the own player or of another. The own page is filled from the session
 * at once; another's takes a server request, whose answer fills the page only if its tag is the
 * one awaited. The last other record is kept with its tag, so `OpenPanel` can show the same player
 * again without a request, until the own page is opened. No opening is taken while a request is
 * pending or the page is closing, and rename, avatars and report each check whose page is open.
 */
#include "menu/social/PlayerInfoController.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "menu/shell/UIController.h"
#include "menu/social/ReportPopup.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ToastController.h"
#include "wire/Message.h"

using enum ToastController::Type;

namespace {

const QString kFetching = u"در حال دریافت اطلاعات"_s;

} // namespace

PlayerInfoController::PlayerInfoController(UIController& hub, ReportPopup& report, Purchase& purchase)
    : PopupManager(hub.services.layers, ViewAt(u"menu/social/PlayerInfoView.qml"))
    , m_hub(hub)
    , m_services(hub.services)
    , m_report(report)
    , m_figures(hub.services.player)
    , m_relations(hub.services, u"FromUserPanel"_s)
    , m_rename(hub, purchase, this)
    , m_request(hub.services, {u"GetOtherPlayerInfo"_s})
{
    hub.RegisterWith(
        MenuScreen::Profile,
        [this](const QVariant& argument) {
            // The argument is either an `AvatarTap` or a tag as text. A tap asks the server each
            // time, while the text may be served from the kept record.
            if (argument.metaType() == QMetaType::fromType<AvatarTap>())
                OpenByAvatar(argument.value<AvatarTap>().tag);
            else
                OpenPanel(argument.toString());
        },
        this);
    m_services.router.On("GetOtherPlayerInfo", *this, [this](const Message& message) {
        // Only what was asked for and is still awaited: a late answer must not pop a page up.
        const auto user = message.Personal<Classes::OtherUserInfo>(0);
        if (IsAsked(user.Tag))
            SetupPageOthers(user);
    });
    // What the server let on stays with the record kept of him.
    connect(&m_relations, &RelationButtons::blockedBy, this, [this](const QString& tag) {
        // Only the kept player's record is touched, and the own tag is added just once if the
        // signal repeats. Without this, a reopening from `m_kept` would show the relation as it
        // was before.
        if (tag == m_keptTag && !m_kept.Blocks.contains(m_services.player.u().Tag))
            m_kept.Blocks.append(m_services.player.u().Tag);
    });
    // `IsReporting` reads the popup's state, so a change there has to be passed on as a change
    // here.
    connect(&report, &Layer::stateChanged, this, &PlayerInfoController::reportingChanged);
    // A new name or picture shows on the own page at once.
    connect(&m_services.player, &PlayerInfo::accountChanged, this, [this] {
        // Without the test for the own page, `ShowSelf` would put the own figures over another
        // player's open page.
        if (IsShown() && m_figures.IsSelf())
            m_figures.ShowSelf();
    });
}

PlayerInfoController::~PlayerInfoController()
{
    Retire();
}

void PlayerInfoController::OpenPanel(const QString& userTag)
{
    if (userTag.isEmpty() || IsPreparing())
        return;
    if (userTag != m_services.player.u().Tag) {
        if (userTag == m_keptTag) {
            SetupPageOthers(m_kept);
            return;
        }
        AskFor(userTag, kFetching);
        return;
    }
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // A waiting room bars only the own page: the branch for other players has returned before this
    // point.
    if (m_hub.IsRoomOpen()) {
        m_services.toasts.AddToast(Warning, u"زمانی که اتاق انتظار بازی پنهان شده، نمی توانید وارد این بخش شوید"_s);
        return;
    }
    SetupPageSelf();
}

void PlayerInfoController::OpenByAvatar(const QString& userTag)
{
    if (!userTag.isEmpty() && userTag != m_services.player.u().Tag && !IsPreparing())
        AskFor(userTag, u"چند لحظه صبر کنید..."_s);
}

void PlayerInfoController::AskFor(const QString& userTag, const QString& waiting)
{
    // The tag is set and the request begun before the message is sent, because `IsAsked` tests
    // both when the answer comes. The callers have checked that no request is pending, so no
    // awaited tag is overwritten.
    m_askedTag = userTag;
    m_request.Begin(waiting);
    m_services.connection.Send("GetOtherPlayerInfo", {m_services.connection.Personal(userTag)});
}

void PlayerInfoController::OpenReport()
{
    if (!IsOpen() || m_figures.IsSelf() || IsReporting())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_hub.OpenReport({.tag = m_figures.User().Tag, .name = m_figures.User().UName});
}

bool PlayerInfoController::IsReporting() const
{
    return m_report.IsShown();
}

void PlayerInfoController::ActionCopyUname()
{
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_services.platform.CopyToClipboard(m_figures.User().UName);
    m_services.toasts.AddToast(Successful, u"اسم بازیکن کپی شد"_s);
}

void PlayerInfoController::ActionCopyUserTag()
{
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_services.platform.CopyToClipboard(m_figures.TagLine());
    m_services.toasts.AddToast(Successful, u"شناسه بازیکن کپی شد"_s);
}

void PlayerInfoController::OpenRename()
{
    if (IsOpen() && m_figures.IsSelf())
        m_rename.OpenPanel();
}

bool PlayerInfoController::AreAvatarsAvailable() const
{
    // True once a screen has registered for `Avatars`, in the way the constructor here registers
    // for `Profile`.
    return m_hub.IsRegistered(MenuScreen::Avatars);
}

void PlayerInfoController::OpenAvatars()
{
    if (IsOpen() && m_figures.IsSelf())
        m_hub.Open(MenuScreen::Avatars);
}

bool PlayerInfoController::IsPreparing() const
{
    // A page on its way, or one closing, takes no second opening.
    return m_request.IsPending() || CurrentState() == State::Closing;
}

// With player A asked for, an answer about B is dropped, and so is one about A once the request is
// no longer pending.
bool PlayerInfoController::IsAsked(const QString& userTag) const
{
    // Not yet answered, given up or superseded.
    return m_request.IsPending() && !userTag.isEmpty() && userTag == m_askedTag;
}

void PlayerInfoController::SetupPageSelf()
{
    // Replaces the other player's tag but leaves `m_kept` as it was. That player is therefore
    // asked for again at his next opening, and `blockedBy` no longer changes his old record.
    m_keptTag = m_services.player.u().Tag;
    m_figures.ShowSelf();
    Open(true);
}

void PlayerInfoController::SetupPageOthers(const Classes::OtherUserInfo& userData)
{
    m_keptTag = userData.Tag;
    // On a reopening `userData` is `m_kept` itself, so `m_kept` must not be cleared or changed
    // before this copy.
    m_kept = userData;
    m_figures.ShowOther(userData);
    // Figures and relations are both filled before `Open`, so that the page does not come up with
    // the previous player's.
    m_relations.Show(userData);
    Open(true);
}

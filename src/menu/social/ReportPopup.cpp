/*
 * Runs two forms in one popup, a player's report and a staff order on a chat message, and sends
 * both by the same server method. OpenPanel empties the form and settles which of the two it is;
 * the select and send methods then test that flag, so neither form's calls act on the other. Both
 * keep their choice in m_category, which lets CanSend serve both, and m_isSent blocks a second
 * send until the next opening.
 */
#include "menu/social/ReportPopup.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "ui/feedback/ToastController.h"

using enum ToastController::Type;

namespace {

const QString kFailed = u"مشکلی به وجود اومده... دوباره امتحان کنید"_s;

/// Digits in either script and one decimal point, as minutes are typed.
QString Minutes(const QString& typed)
{
    // A slash or the Arabic decimal sign becomes a point, and later points are dropped: "12/5.3"
    // gives "12.53".
    QString minutes;
    for (const QChar character : Utility::ToLatinDigits(typed)) {
        const bool point = character == u'.' || character == u'/' || character == QChar(0x066B);
        if (character.isDigit() && character.unicode() < 128)
            minutes.append(character);
        else if (point && !minutes.contains(u'.'))
            minutes.append(u'.');
    }
    return minutes;
}

} // namespace

ReportPopup::ReportPopup(UIController& hub)
    : PopupManager(hub.services.layers, ViewAt(u"menu/social/ReportView.qml"))
    , m_services(hub.services)
    , m_details(ReportCategory::kDetailsLimit)
    , m_banTime(8, Minutes)
{
    hub.RegisterWith(
        MenuScreen::Report, [this](const QVariant& subject) { OpenPanel(subject.value<ReportSubject>()); }, this);
}

ReportPopup::~ReportPopup()
{
    Retire();
}

QList<ReportCategory> ReportPopup::Categories()
{
    QList<ReportCategory> categories = ReportCategory::All();
    categories.removeIf([](const ReportCategory& category) { return category.key == ReportCategory::kRevealRole; });
    return categories;
}

void ReportPopup::OpenPanel(const ReportSubject& subject)
{
    // A new subject is dropped while the form is shown, so the player being reported cannot change
    // halfway.
    if (IsShown())
        return;
    m_subject = subject;
    m_isSent = false;
    m_category.clear();
    m_details.Clear();
    m_banTime.Clear();
    // Only a chat message can be acted on, and only by staff at work.
    const bool isStaff = m_services.player.u().Rank != Words::AccountRank::Gamer && m_services.player.adm();
    m_isBanForm = subject.chatRoomMode != 0 && isStaff;
    // ShowCase emits changed(), so it has to follow the fields above, which QML reads again on
    // that signal.
    ShowCase(BottomCase::Plain);
    Open(subject.chatRoomMode != 0);
}

void ReportPopup::SelectCategory(const QString& key)
{
    if (!IsOpen() || m_isBanForm || WhileShown().IsBusy())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_category = key;
    const BottomCase next = key == ReportCategory::kOthers ? BottomCase::Others : BottomCase::Plain;
    // Only a step to or from "Others" swaps the lower part and empties the explanation. Going
    // between two other categories keeps the case and just moves the choice.
    if (next != m_shownCase) {
        m_details.Clear();
        WhileShown().Start(
            ExchangeCase<BottomCase>(m_services.clock, next, [this](BottomCase shown) { ShowCase(shown); }));
    }
    emit changed();
}

void ReportPopup::SendReport()
{
    if (!IsOpen() || m_isBanForm || !CanSend())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // Without a tag nothing is sent, yet the form still closes after the toast. A short
    // explanation instead returns early and leaves the form open to be completed.
    if (m_subject.tag.isEmpty()) {
        m_services.toasts.AddToast(LowLevelError, kFailed);
    } else if (m_category == ReportCategory::kOthers &&
               m_details.Text().trimmed().size() < ReportCategory::kShortestDetails) {
        m_services.toasts.AddToast(Warning, u"توضیحات خود را به صورت کامل بنویسید"_s);
        return;
    } else {
        // The record is a list of texts: no explanation goes as an empty one.
        const QString details = m_category == ReportCategory::kOthers ? m_details.Text() : u""_s;
        const QStringList report{m_subject.tag, m_category, details};
        Authorization& connection = m_services.connection;
        // A report from a profile has room mode 0 and goes out as 1; other positive modes go
        // unchanged.
        connection.Send("NewReportPlayer", {connection.PersonalJson(report), connection.Personal(m_subject.chatId),
                                            std::max(1, m_subject.chatRoomMode)});
        emit sent(m_subject);
    }
    m_isSent = true;
    emit changed();
    Close(true);
}

QList<ReportCategory> ReportPopup::BanOptions()
{
    static const QList<ReportCategory> kOptions{
        {kDeleteMessage, u"حذف پیام"_s, u"فقط این پیام پاک می‌شود."_s, u"close"_s},
        {u"ChatBan"_s, u"حذف پیام و بستن گفتگو"_s,
         u"پیام پاک می‌شود و گفتگوی نویسنده بسته می‌شود."_s, u"gavel"_s},
    };
    return kOptions;
}

void ReportPopup::SelectBanOption(const QString& key)
{
    if (!IsOpen() || !m_isBanForm)
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // The choice also decides IsBanTimeEnabled, so changed() refreshes the minutes field along
    // with the mark.
    m_category = key;
    emit changed();
}

void ReportPopup::SendBrd()
{
    if (!IsOpen() || !m_isBanForm || !CanSend())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // The order acts on one message, so it needs the chat id as well as the tag, where a report
    // needs the tag alone.
    if (m_subject.tag.isEmpty() || m_subject.chatId.isEmpty()) {
        m_services.toasts.AddToast(LowLevelError, kFailed);
    } else {
        // Minutes typed before switching to the delete option do not count: with "30" in the field
        // and that option chosen, 0 is sent. An empty field also reads as 0.
        const double minutes = IsBanTimeEnabled() ? m_banTime.Text().toDouble() : 0;
        const QStringList order{m_category, QString::number(minutes)};
        Authorization& connection = m_services.connection;
        connection.Send("NewReportPlayer", {connection.PersonalJson(order), connection.Personal(m_subject.chatId),
                                            std::max(1, m_subject.chatRoomMode)});
    }
    m_isSent = true;
    emit changed();
    Close(true);
}

void ReportPopup::ShowCase(BottomCase shown)
{
    m_shownCase = shown;
    emit changed();
}

#include "menu/social/ReportPopup.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Literals.h"
#include "menu/UIController.h"
#include "session/Authorization.h"
#include "session/Router.h"
#include "ui/feedback/ResultTable.h"
#include "wire/Message.h"

using enum ToastController::Type;

namespace {

const ResultTable<>& ReportResults()
{
    static const ResultTable<> table{
        {
            {u"Successful"_s, {Successful, u"گزارش شما ثبت شد و نتیجه آن به اطلاع شما خواهد رسید"_s}},
            {u"DuplicateReport"_s, {Warning, u"گزارش شما قبلا ثبت شده"_s}},
            {u"CantFindMessage"_s,
             {Warning, u"خطا! گزارش شما ثبت نشد، ممکن است علت آن قدیمی بودن پیام گزارش شده باشد"_s}},
            {u"Error"_s, {LowLevelError, u"مشکلی به وجود اومده... چند لحظه بعد دوباره تلاش کنید"_s}},
        },
        &ResultTable<>::Silent};
    return table;
}

} // namespace

ReportPopup::ReportPopup(UIController& hub)
    : PopupManager(hub.services.layers, ViewAt(u"menu/social/ReportView.qml"))
    , m_services(hub.services)
    , m_details(ReportCategory::kDetailsLimit)
{
    hub.RegisterWith(
        MenuScreen::Report, [this](const QVariant& subject) { OpenPanel(subject.value<ReportSubject>()); }, this);
    m_services.router.On("ResultReportPlayer", *this, [this](const Message& message) {
        ReportResults().Show(m_services.toasts, message.Personal(0));
    });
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
    if (IsShown())
        return;
    m_subject = subject;
    m_isSent = false;
    m_category.clear();
    m_details.Clear();
    ShowCase(BottomCase::Plain);
    Open(subject.chatRoomMode != 0);
}

void ReportPopup::SelectCategory(const QString& key)
{
    if (!IsOpen() || WhileShown().IsBusy())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_category = key;
    const BottomCase next = key == ReportCategory::kOthers ? BottomCase::Others : BottomCase::Plain;
    if (next != m_shownCase) {
        m_details.Clear();
        WhileShown().Start(
            ExchangeCase<BottomCase>(m_services.clock, next, [this](BottomCase shown) { ShowCase(shown); }));
    }
    emit changed();
}

void ReportPopup::SendReport()
{
    if (!IsOpen() || !CanSend())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    if (m_subject.tag.isEmpty()) {
        m_services.toasts.AddToast(LowLevelError, u"مشکلی به وجود اومده... دوباره امتحان کنید"_s);
    } else if (m_category == ReportCategory::kOthers &&
               m_details.Text().trimmed().size() < ReportCategory::kShortestDetails) {
        m_services.toasts.AddToast(Warning, u"توضیحات خود را به صورت کامل بنویسید"_s);
        return;
    } else {
        const QString details = m_category == ReportCategory::kOthers ? m_details.Text() : QString();
        const QStringList report{m_subject.tag, m_category, details};
        Authorization& connection = m_services.connection;
        connection.Send("NewReportPlayer", {connection.PersonalJson(report), connection.Personal(m_subject.chatId),
                                            std::max(1, m_subject.chatRoomMode)});
        emit sent(m_subject);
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

/*
 * Supplies the support text for result codes and the table of answers to a player report. The
 * table turns a word into its enum value and asks `ReportRow` for the toast.
 */
#include "ui/feedback/ResultTable.h"

#include "core/Literals.h"
#include "wire/Answers.h"

Markup ResultText::Support(const QString& code, Markup::Fonts font)
{
    const Markup shown = font == Markup::Fonts::None ? Markup(code) : Markup::StringFont(code, font);
    return u"خطای کد "_s + shown + u" جهت رفع خطا با پشتیبانی در تماس باشید"_s;
}

namespace {

ResultRow<> ReportRow(Answers::Report word)
{
    using enum ToastController::Type;
    switch (word) {
    case Answers::Report::Successful:
        return {Successful, u"گزارش شما ثبت شد و نتیجه آن به اطلاع شما خواهد رسید"_s};
    case Answers::Report::DuplicateReport:
        return {Warning, u"گزارش شما قبلا ثبت شده"_s};
    case Answers::Report::CantFindMessage:
        return {Warning, u"خطا! گزارش شما ثبت نشد، ممکن است علت آن قدیمی بودن پیام گزارش شده باشد"_s};
    case Answers::Report::Error:
        return {LowLevelError, u"مشکلی به وجود اومده... چند لحظه بعد دوباره تلاش کنید"_s};
    case Answers::Report::Unknown:
        // The table filters out `Unknown` before calling this, so the case only completes the
        // switch.
        break;
    }
    return {};
}

} // namespace

const ResultTable<>& ResultText::Reports()
{
    // Built on the first call and then shared. With `Silent`, an unlisted word shows no toast and
    // gives the default effect, false.
    static const ResultTable<> table{&ReportRow, &ResultTable<>::Silent};
    return table;
}

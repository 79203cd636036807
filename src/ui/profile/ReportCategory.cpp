/*
 * Supplies the fixed list of report reasons, each with the key to send, its Persian title and
 * hint, and an icon name.
 */
#include "ui/profile/ReportCategory.h"

#include "core/Literals.h"

const QList<ReportCategory>& ReportCategory::All()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid. Values
    // are matched by position: key, title, hint, iconName.
    static const QList<ReportCategory> kAll{
        {u"VoiceInsult"_s, u"توهین و بی‌احترامی"_s,
         u"این بازیکن در صحبت‌هایش به دیگران توهین کرده است."_s,
         u"shouting"_s},
        {kRevealRole, u"افشای نقش"_s, u"کدام نقش را فاش کرد؟"_s, u"domino-mask"_s},
        {u"LeaveGame"_s, u"ترک بازی"_s, u"این بازیکن پیش از پایان بازی، میز را ترک کرده است."_s, u"exit-door"_s},
        {u"OffensiveName"_s, u"نام نامناسب"_s,
         u"نام این بازیکن زننده یا توهین‌آمیز است."_s, u"edit"_s},
        {u"AgeDiscrepancy"_s, u"مغایرت سن"_s, u"سن این بازیکن با رده سنی این بازی همخوانی ندارد."_s, u"cake-slice"_s},
        {kOthers, u"موارد دیگر"_s, u"کوتاه و روشن بنویسید چه اتفاقی افتاد."_s, u"chat-bubble"_s},
    };
    return kAll;
}

#include "ui/feedback/ResultTable.h"

#include "core/Literals.h"

Markup ResultText::Support(const QString& code, Markup::Fonts font)
{
    const Markup shown = font == Markup::Fonts::None ? Markup(code) : Markup::StringFont(code, font);
    return u"خطای کد "_s + shown + u" جهت رفع خطا با پشتیبانی در تماس باشید"_s;
}

/*
 * Finds the advice lines for one scenario name, from the bundle's tip file if it yields any and
 * otherwise from a table compiled in. LoadTips fetches the file through Assets, and ReadTips turns
 * its JSON into Tip values. An empty list is the only sign of failure between the two: a malformed
 * file is logged and then treated like an absent one. The sources fill different fields, a file's
 * tips the image and built-in tips the icon.
 */
#include "ui/feedback/ScenarioTips.h"

#include "assets/Art.h"
#include "assets/Assets.h"
#include "core/Literals.h"
#include "wire/Json.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcTips, "vuskhold.ui.tips")

struct BuiltInTip
{
    // Compared with the name given to LoadTips exactly, case included.
    QStringView name;
    QStringView icon;
    QStringView details;
};

// Several rows may share a name, and they come out in table order: "Ranger" gives three tips. The
// whole table is scanned, so a new row may stand anywhere.
constexpr BuiltInTip kBuiltIn[] = {
    {u"Classic", u"fedora", u"استعلام پدرخوانده برای کارآگاه منفی است؛ به هر جواب منفی اعتماد نکنید."},
    {u"Classic", u"medical-pack",
     u"دکتر هر شب یک نفر را نجات می‌دهد. حدس بزنید مافیا امشب از چه کسی بیشتر می‌ترسد."},
    {u"Classic", u"revolver",
     u"حرفه‌ای اگر به شهروند شلیک کند، خودش از بازی بیرون می‌رود. تا مطمئن نشده‌اید ماشه را نکشید."},
    {u"Classic", u"card-random",
     u"بازیکنی که با رأی شهر بیرون می‌رود یک کارت حرکت آخر می‌کشد؛ همان کارت می‌تواند ورق را برگرداند."},
    {u"MaskOfTruth", u"meat-cleaver",
     u"مافیا می‌تواند به جای شلیک، نقش یک شهروند را حدس بزند و او را سلاخی کند. نقشتان را لو ندهید."},
    {u"MaskOfTruth", u"domino-mask", u"در این سناریو هر ادعای نقش بهایی دارد؛ گاهی سکوت بهترین نقاب است."},
    {u"MaskOfTruth", u"magnifying-glass",
     u"اگر کارآگاه هستید، نتیجه استعلام را با استدلال به شهر برسانید، نه با اعلام نقش."},
    {u"Ranger", u"winchester-rifle",
     u"تفنگی که شب به دستتان می‌رسد شاید جنگی باشد و شاید مشقی؛ تا شلیک نکنید نمی‌فهمید."},
    {u"Ranger", u"handcuffs",
     u"کسی که گروگان گرفته شود، آن شب نمی‌تواند از توانایی‌اش استفاده کند."},
    {u"Ranger", u"checked-shield",
     u"نگهبان سپر شهر در برابر گروگان‌گیر است؛ از نقش‌های کلیدی محافظت کنید."},
    {u"Common", u"conversation",
     u"حرفی دارید که نمی‌تواند تا نوبتتان صبر کند؟ از بازیکنی که صحبت می‌کند چالش بخواهید."},
    {u"Common", u"vote",
     u"رأی‌ها را به خاطر بسپارید. حرف را می‌شود عوض کرد، رأی را نه."},
    {u"Common", u"microphone", u"با هدفون و در جایی آرام بازی کنید تا صدایتان واضح به همه برسد."},
    {u"Common", u"shaking-hands",
     u"به نقش حمله کنید، نه به بازیکن. توهین را می‌توانید از سر همان میز گزارش کنید."},
};

QList<Tip> ReadTips(const QByteArray& file)
{
    QList<Tip> tips;
    try {
        // A WireError here comes before the first append, so the list stays empty and LoadTips
        // turns to the built-in table.
        const auto record = Utility::DeserializeObject<Classes::ScenarioTips>(QString::fromUtf8(file), true);
        for (const Classes::TipList& tip : record.TipLists) {
            tips.append({.details = tip.TipDetails, .image = Art::Tip(record.TipName, tip.TipImage)});
        }
    } catch (const WireError& error) {
        qCWarning(lcTips) << "Unreadable tip file:" << error.what();
    }
    return tips;
}

} // namespace

QList<Tip> LoadTips(const Assets& assets, const QString& name)
{
    const QByteArray file = assets.TipFile(name);
    QList<Tip> tips = file.isEmpty() ? QList<Tip>() : ReadTips(file);
    // A file that parses but lists no tips also falls through to the table; the two sources are
    // never mixed.
    if (!tips.isEmpty())
        return tips;

    for (const BuiltInTip& tip : kBuiltIn) {
        if (tip.name == name)
            tips.append({.details = tip.details.toString(), .icon = tip.icon.toString()});
    }
    return tips;
}

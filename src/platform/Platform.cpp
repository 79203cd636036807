/*
 * Vets addresses before they reach the platform's own Launch(), and supplies the sentences for
 * services that a device lacks.
 */
#include "platform/Platform.h"

#include "core/Literals.h"

bool Platform::OpenWebPage(const QUrl& url)
{
    const bool isWeb = url.scheme() == u"http" || url.scheme() == u"https";
    return isWeb && url.isValid() && !url.host().isEmpty() && Launch(url);
}

bool Platform::OpenStorePage(const QUrl& url, const QString& storeScheme)
{
    // QUrl keeps schemes in lower case, so storeScheme is lowered to match. Without the empty
    // check, an address with no scheme would match an unset storeScheme.
    if (!storeScheme.isEmpty() && url.scheme() == storeScheme.toLower())
        return url.isValid() && Launch(url);
    return OpenWebPage(url);
}

QString Platform::Lacks(Service service) const
{
    return service == Service::WebPages ? QString() : SentenceFor(service);
}

QString Platform::SentenceFor(Service service)
{
    switch (service) {
    case Service::Payments:
        return u"پرداخت با تومان روی این دستگاه ممکن نیست"_s;
    case Service::RewardedVideos:
        return u"پخش ویدئوی جایزه روی این دستگاه ممکن نیست"_s;
    case Service::WebPages:
        return u"این دستگاه مرورگری برای باز کردن صفحه پشتیبانی ندارد"_s;
    case Service::Sharing:
        return u"اشتراک گذاری روی این دستگاه ممکن نیست، متن کپی شد"_s;
    }
    // Reached only by a value outside the enumeration.
    return {};
}

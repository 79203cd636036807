#include "platform/Platform.h"

bool Platform::OpenWebPage(const QUrl& url)
{
    const bool isWeb = url.scheme() == u"http" || url.scheme() == u"https";
    return isWeb && url.isValid() && !url.host().isEmpty() && Launch(url);
}

bool Platform::OpenStorePage(const QUrl& url, const QString& storeScheme)
{
    if (!storeScheme.isEmpty() && url.scheme() == storeScheme.toLower())
        return url.isValid() && Launch(url);
    return OpenWebPage(url);
}

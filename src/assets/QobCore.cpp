/*
 * Loads an image by type and name: the type picks a base address, the two make a URL, and the
 * bytes come from a memory cache or else over HTTP. SetBaseAddresses has to run before Load, which
 * reads what it stores. Fetch runs Load for callers that take a callback.
 */
#include "assets/QobCore.h"

#include "assets/Addresses.h"
#include "core/Literals.h"
#include "net/Http.h"

namespace {

constexpr int kRetries = 4;
constexpr qsizetype kCacheBytes = 32 * 1024 * 1024;

QobCore::Result Failure(const QString& error)
{
    return {{}, error};
}

} // namespace

QobCore::QobCore(Http& http, QObject* parent)
    : QObject(parent)
    , m_http(http)
    , m_cache(kCacheBytes)
{
}

void QobCore::SetBaseAddresses(const QString& texture, const QString& profile, const QUrl& origin)
{
    m_textureBase = texture;
    m_profileBase = profile;
    m_origin = origin;
}

Task<QobCore::Result> QobCore::Load(ImageType type, QString imageName)
{
    if (imageName.isEmpty())
        co_return Failure(u"Url has not been set. Use 'load' funtion to set image url."_s);
    const QUrl url = UrlUnder(type == ImageType::Profile ? m_profileBase : m_textureBase, imageName);
    if (!url.isValid())
        co_return Failure(u"The image is not under the image server's address."_s);

    Result result;
    if (const QByteArray* cached = m_cache.object(url.toString())) {
        // The cache owns the array behind this pointer, so the bytes are copied out before a later
        // insert can evict it.
        result.bytes = *cached;
        co_return result;
    }

    HttpRequest request(url);
    request.origin = m_origin;
    request.retries = kRetries;
    const HttpResponse response = co_await m_http.Fetch(request);
    if (!response.IsSuccess())
        co_return Failure(response.IsAnswered() ? QString::number(response.status) : u"No answer: "_s + response.error);
    // An entry costs its size in bytes. QCache deletes an object dearer than its whole limit at
    // once, so the result takes its bytes from the response.
    m_cache.insert(url.toString(), new QByteArray(response.body), response.body.size());
    result.bytes = response.body;
    co_return result;
}

void QobCore::Fetch(ImageType type, const QString& imageName, std::function<void(const Result&)> done)
{
    m_scope.Start(
        [this, type, imageName, done = std::move(done)]() -> Task<> { done(co_await Load(type, imageName)); });
}

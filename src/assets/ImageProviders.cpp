/*
 * Connects QML image addresses to the code that makes the pictures, and sets the application's
 * font. Icons and assets are drawn within the request itself. Textures and profile pictures go
 * through a promise instead: the provider asks the remote object on that object's own thread and
 * at once returns a response, which decodes the bytes when they arrive and then reports that it is
 * finished. Both kinds read their id through the same two-field split.
 */
#include "assets/ImageProviders.h"

#include "assets/Assets.h"
#include "assets/Icons.h"
#include "assets/Pictures.h"
#include "assets/QobCore.h"
#include "core/Literals.h"

#include <QDir>
#include <QFontDatabase>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QPromise>
#include <QQmlEngine>
#include <QQuickImageProvider>

namespace {

/// An image id is "<name>?<argument>", both percent-encoded. The argument is a colour or a fallback address.
QString Field(const QString& id, int index)
{
    // Split before decoding, so that an encoded question mark inside a field does not end it. A
    // field that is not there comes back empty.
    return QUrl::fromPercentEncoding(id.section(u'?', index, index).toUtf8());
}

/// Draws on the spot, so that a picture is there in the frame that first shows it.
class DrawingProvider final : public QQuickImageProvider
{
public:
    using Draw = std::function<QImage(const QString& id, QSize size)>;

    explicit DrawingProvider(Draw draw)
        : QQuickImageProvider(Image)
        , m_draw(std::move(draw))
    {
    }

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        const QImage image = m_draw(id, requestedSize);
        if (size)
            *size = image.size();
        return image;
    }

private:
    const Draw m_draw;
};

QImage DrawIcon(const QString& id, QSize size)
{
    // The id carries the colour without its hash sign: "sword?ff0000" asks for red. Without a
    // colour, "#" alone is invalid and the icon is white.
    const QColor color(u'#' + Field(id, 1));
    return Icons::Render(Field(id, 0), FitSize({128, 128}, size).width(), color.isValid() ? color : Qt::white);
}

/// Decodes a download on the engine's loader thread, or falls back on an asset.
class RemoteResponse final : public QQuickImageResponse
{
public:
    RemoteResponse(const QFuture<QByteArray>& download, const Assets& assets, const QString& fallback, QSize size)
    {
        // Connected before the future is set, so that a download already finished is not missed.
        // The fallback is copied, but the assets are held by reference.
        connect(&m_watcher, &QFutureWatcherBase::finished, this, [this, &assets, fallback, size] {
            // A promise destroyed unfinished cancels its future, which then has no result to read.
            // The image stays null in that case, without the fallback.
            if (!m_watcher.isCanceled()) {
                m_image = DecodePicture(m_watcher.result(), size);
                if (m_image.isNull())
                    m_image = assets.Image(fallback, size);
            }
            // Emitted on each path, cancelled or not, since the engine waits for it before it asks
            // for the texture.
            emit finished();
        });
        m_watcher.setFuture(download);
    }

    QQuickTextureFactory* textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

private:
    QFutureWatcher<QByteArray> m_watcher;
    QImage m_image;
};

class RemoteProvider final : public QQuickAsyncImageProvider
{
public:
    RemoteProvider(const Assets& assets, QobCore& remote, QobCore::ImageType type)
        : m_assets(assets)
        , m_remote(remote)
        , m_type(type)
    {
    }

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override
    {
        // Shared because QPromise can only be moved, while the callback that holds it must be
        // copyable.
        const auto promise = std::make_shared<QPromise<QByteArray>>();
        promise->start();
        // Runs on the thread that the remote object lives in, at once if that is this one and
        // queued otherwise. The lambda takes its own copies of type and name, and so does not need
        // the provider.
        QMetaObject::invokeMethod(&m_remote, [&remote = m_remote, type = m_type, name = Field(id, 0), promise] {
            remote.Fetch(type, name, [promise](const QobCore::Result& result) {
                promise->addResult(result.bytes);
                promise->finish();
            });
        });
        // The engine takes over the response. The future also works if the callback has already
        // run, as it keeps the result.
        return new RemoteResponse(promise->future(), m_assets, Field(id, 1), requestedSize);
    }

private:
    const Assets& m_assets;
    QobCore& m_remote;
    const QobCore::ImageType m_type;
};

} // namespace

void InstallFonts()
{
    const QString family = u"Vazirmatn"_s;
    // The font set at the end of the first call is what makes a later one return here.
    if (QGuiApplication::font().family() == family)
        return;
    for (const QFileInfo& face : QDir(u":/fonts"_s).entryInfoList())
        QFontDatabase::addApplicationFont(face.filePath());
    // Emoji come from the colour font, each of them: left to the system, some faces fall to a black-and-white
    // font that happens to have them.
    QFont::insertSubstitution(family, u"Noto Color Emoji"_s);
    QGuiApplication::setFont(QFont(family));
}

void InstallImageProviders(QQmlEngine& engine, const Assets& assets, QobCore& remote)
{
    InstallFonts();
    const auto drawAsset = [&assets](const QString& id, QSize size) {
        // The second name is used only if it is given and the first has no image; otherwise the
        // first is drawn, even when it is missing.
        const bool fallsBack = !Field(id, 1).isEmpty() && !assets.HasImage(Field(id, 0));
        return assets.Image(Field(id, fallsBack ? 1 : 0), size);
    };
    // The engine owns the providers from here on.
    engine.addImageProvider(u"icon"_s, new DrawingProvider(DrawIcon));
    engine.addImageProvider(u"asset"_s, new DrawingProvider(drawAsset));
    engine.addImageProvider(u"texture"_s, new RemoteProvider(assets, remote, QobCore::ImageType::Texture));
    engine.addImageProvider(u"profile"_s, new RemoteProvider(assets, remote, QobCore::ImageType::Profile));
}

#include "ui/kit/EmojiProvider.h"

#include "core/Emoji.h"
#include "core/Literals.h"

#include <QFont>
#include <QPainter>

namespace {

/// Sharp enough for the largest text at the largest stage; the cache holds a few hundred.
constexpr int kSide = 72;

} // namespace

EmojiProvider::EmojiProvider()
    : QQuickImageProvider(Image, ForceAsynchronousImageLoading)
{
}

QImage EmojiProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const int side =
        requestedSize.isValid() ? std::clamp(std::max(requestedSize.width(), requestedSize.height()), 8, 256) : kSide;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (const QString character = Emoji::FromPictureId(id); !character.isEmpty()) {
        QFont font;
        font.setFamilies({u"Noto Color Emoji"_s, u"Apple Color Emoji"_s, u"Segoe UI Emoji"_s});
        font.setPixelSize(qRound(side * 0.8));
        // The whole sequence from the emoji font, which draws a keycap's digit inside its key: merged with the
        // letters' font, the digit came from there and the key stood empty beside it.
        font.setStyleStrategy(QFont::NoFontMerging);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, character);
    }
    if (size)
        *size = image.size();
    return image;
}

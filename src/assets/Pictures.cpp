/*
 * Works out the size a picture may have, and decodes PNG or JPEG bytes into an image that is
 * shrunk to that size but never enlarged.
 */
#include "assets/Pictures.h"

#include <QBuffer>
#include <QImageReader>

QSize FitSize(QSize natural, QSize requested)
{
    constexpr int kLargest = 4096;
    if (requested.width() <= 0 && requested.height() <= 0)
        requested = natural;
    const auto bound = [](int side) { return side > 0 && side < kLargest ? side : kLargest; };
    // A side of 0 counts as 4096, so a 600 by 880 picture requested at 300 by 0 is fitted into 300
    // by 4096 and becomes 300 by 440.
    return natural.scaled(bound(requested.width()), bound(requested.height()), Qt::KeepAspectRatio).expandedTo({1, 1});
}

QImage DecodePicture(const QByteArray& bytes, QSize requested)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, bytes.startsWith("\x89PNG") ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    if (bytes.isEmpty() || !reader.canRead())
        return {};
    const QImage image = reader.read();
    const QSize size = FitSize(image.size(), requested);
    return size.width() < image.width() ? image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : image;
}

#pragma once

#include <QQuickImageProvider>

/// Pictures of colour emoji for rich labels, `image://emoji/1f44d-1f3fd` (the code points of one character) or
/// `image://emoji/blank`. Drawn away from the main thread, once each, and then taken from Qt's cache of pictures.
class EmojiProvider : public QQuickImageProvider
{
public:
    EmojiProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

#pragma once

#include <QQuickImageProvider>

/// Paints the kit's soft shapes once, so that no frame needs a blur or a shader:
/// `image://decor/<glow|halo|rays|ribbon|club|wall>/<rrggbb>`.
class DecorProvider : public QQuickImageProvider
{
public:
    DecorProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

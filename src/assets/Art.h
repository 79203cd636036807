#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQmlIntegration>

/// Builds the `source` of an Image, from C++ or QML. Every URL made here shows a picture.
/// Set `sourceSize` on the Image: built-in art is drawn at the size that is asked for.
class Art : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// `image://asset/<address>`.
    Q_INVOKABLE static QUrl Asset(const QString& address);
    /// `image://icon/<name>?<colour>`: a glyph listed in assets/icons.txt.
    Q_INVOKABLE static QUrl Icon(const QString& name, const QColor& color = Qt::white);
    /// A picture under the server's texture address (shop items, banners, rewards).
    Q_INVOKABLE static QUrl Texture(const QString& name);
    /// A reward's picture: an asset when `imageType` is "Bundle", else a texture; a gift box when it is missing.
    Q_INVOKABLE static QUrl Reward(const QString& imageType, const QString& image);
    /// A player's picture from its "<built-in avatar>,<uploaded image or null>" form.
    Q_INVOKABLE static QUrl Avatar(const QString& profilePicture);
};

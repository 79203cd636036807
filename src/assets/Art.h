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
    /// A champion's card in the collection, "<champion>/Card/Main".
    Q_INVOKABLE static QUrl ChampionCard(const QString& champion);
    /// A champion from head to foot in a theme, "FullBody/<champion>_<theme>": what a theme card shows.
    Q_INVOKABLE static QUrl ChampionTheme(const QString& champion, const QString& theme);
    /// A reaction's medallion, "ReAction/<name>".
    Q_INVOKABLE static QUrl Reaction(const QString& reaction);
    /// A shop banner or an offer: an asset when `imageType` is "Bundle", else a texture.
    Q_INVOKABLE static QUrl Banner(const QString& imageType, const QString& image);
    /// The address of a champion's model in a theme, "<champion>/<theme>"; empty for a name with a slash or a dot
    /// step, which would reach another champion's assets.
    static QString ChampionModel(const QString& champion, const QString& theme);
    /// A player's picture from its "<built-in avatar>,<uploaded image or null>" form.
    Q_INVOKABLE static QUrl Avatar(const QString& profilePicture);
};

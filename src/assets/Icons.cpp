/*
 * Draws glyphs by name from an embedded JSON table of SVG texts, as square images in which the
 * brush shows only where the glyph covers.
 */
#include "assets/Icons.h"

#include "core/Literals.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>

namespace {

Q_LOGGING_CATEGORY(lcIcons, "vuskhold.assets.icons")

const QJsonObject& Library()
{
    // Parsed once, at the first call; an unreadable file leaves an empty table, in which no name
    // is found.
    static const QJsonObject library = [] {
        QFile file(u":/assets/icons.json"_s);
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }();
    return library;
}

} // namespace

bool Icons::Has(const QString& name)
{
    return Library().contains(name);
}

QImage Icons::Render(const QString& name, int pixels, const QBrush& brush)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!Has(name)) {
        qCWarning(lcIcons) << name << "is not listed in assets/icons.txt";
        return image;
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // White only makes the shape opaque: the SourceIn fill below keeps its alpha and replaces its
    // colour.
    QSvgRenderer(Library()[name].toString().toUtf8().replace("currentColor", "#fff")).render(&painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // Stretches the unit square over the image, so that a gradient given from 0 to 1 spans all of
    // it.
    painter.scale(pixels, pixels);
    painter.fillRect(QRectF(0, 0, 1, 1), brush);
    return image;
}

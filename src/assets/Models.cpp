/*
 * Decides whether a glTF model can be loaded without reaching for another file. The binary and the
 * text form are first read into one layout: the JSON description and, for a binary model, the
 * place of its own buffer. The description must then be of version 2, name only inline addresses,
 * and have only pictures that are declared as PNG or JPEG and begin like one. Whatever cannot be
 * read or followed counts as a refusal.
 */
#include "assets/Models.h"

#include "core/Literals.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <optional>

namespace {

constexpr quint32 kBinaryMagic = 0x46546C67; // "glTF"
constexpr quint32 kJsonChunk = 0x4E4F534A;
constexpr quint32 kBinaryChunk = 0x004E4942;
constexpr qsizetype kSignatureBytes = 8;

/// The file's description, and for a binary model where its own buffer lies.
struct Layout
{
    QJsonObject description;
    // Stays at -1 when the file has no binary chunk; otherwise counted from the start of the file,
    // past the chunk's own header.
    qint64 chunkOffset = -1;
    qint64 chunkLength = 0;
};

// Does not check the length: the caller must know that four bytes lie at this place.
quint32 Word(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

std::optional<QJsonObject> Description(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

std::optional<Layout> Read(QFile& file)
{
    // Twelve bytes of file header and the eight that open the first chunk.
    const QByteArray header = file.read(20);
    if (header.size() == 20 && Word(header, 0) == kBinaryMagic) {
        // Held in 64 bits, so that the padding below cannot overflow, and compared with the limit
        // before that many bytes are read.
        const qint64 jsonLength = Word(header, 12);
        if (Word(header, 4) != 2 || Word(header, 16) != kJsonChunk || jsonLength > kLargestModelText)
            return std::nullopt;
        const std::optional<QJsonObject> description = Description(file.read(jsonLength));
        // Chunks start on four bytes; the binary one, when there is one, comes straight after the description.
        const qint64 next = 20 + ((jsonLength + 3) & ~qint64(3));
        // A description of 101 bytes is padded to 104, so the next chunk starts at 20 + 104 = 124
        // and its content at 132.
        if (!description || !file.seek(next))
            return std::nullopt;
        Layout layout{*description};
        if (const QByteArray chunk = file.read(8); chunk.size() == 8 && Word(chunk, 4) == kBinaryChunk) {
            layout.chunkOffset = next + 8;
            // The chunk may claim more than the file holds, so its length is cut to what is left.
            layout.chunkLength = std::min<qint64>(Word(chunk, 0), file.size() - layout.chunkOffset);
        }
        return layout;
    }
    // Without the binary mark the file is taken as plain JSON, read again from the start because
    // the header took its first bytes.
    if (file.size() > kLargestModelText || !file.seek(0))
        return std::nullopt;
    const std::optional<QJsonObject> description = Description(file.readAll());
    return description ? std::optional(Layout{*description}) : std::nullopt;
}

/// Every "uri" anywhere in the description, extensions included, is inside the file.
bool NamesNothingOutside(const QJsonValue& value)
{
    // Goes down through arrays and objects alike; other values cannot hold an address. A "uri"
    // that is not a string reads as empty and is refused.
    if (value.isArray()) {
        const QJsonArray items = value.toArray();
        return std::ranges::all_of(items, NamesNothingOutside);
    }
    if (!value.isObject())
        return true;
    const QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        // Exactly as the loader tells an inline address: anything else it would look for as a file.
        if (member.key() == u"uri" && !member.value().toString().startsWith(u"data:"))
            return false;
        if (!NamesNothingOutside(member.value()))
            return false;
    }
    return true;
}

bool IsPicture(const QByteArray& start)
{
    return start.startsWith("\x89PNG\r\n\x1a\n") || start.startsWith("\xFF\xD8\xFF");
}

bool IsPictureType(QStringView type)
{
    return type == u"image/png" || type == u"image/jpeg";
}

/// A `data:` address of a PNG or JPEG, said so and so in its content.
bool IsInlinePicture(const QString& uri)
{
    const qsizetype comma = uri.indexOf(u',');
    const QStringView head = QStringView(uri).left(comma);
    // Twelve is "data:" and ";base64" together, the parts cut off to leave the type:
    // "data:image/png;base64" leaves "image/png".
    if (comma < 0 || !head.startsWith(u"data:") || !head.endsWith(u";base64") || head.size() < 12 ||
        !IsPictureType(head.mid(5).chopped(7)))
        return false;
    // 32 characters decode to 24 bytes, enough for either signature without decoding the whole
    // picture.
    return IsPicture(QByteArray::fromBase64(uri.mid(comma + 1, 4 * kSignatureBytes).toLatin1()));
}

/// The first bytes of a picture that lies in a buffer view.
QByteArray ViewStart(QFile& file, const Layout& layout, const QJsonValue& viewIndex)
{
    // An index that is missing or not a number becomes -1, which finds nothing and ends in an
    // empty result.
    const QJsonObject view = layout.description[u"bufferViews"][viewIndex.toInt(-1)].toObject();
    const QJsonValue bufferIndex = view[u"buffer"];
    const QJsonObject buffer = layout.description[u"buffers"][bufferIndex.toInt(-1)].toObject();
    const qint64 offset = view[u"byteOffset"].toInteger(0);
    if (!bufferIndex.isDouble() || buffer.isEmpty() || offset < 0)
        return {};
    // An inline buffer is decoded before the offset is applied, as the offset counts decoded
    // bytes.
    if (const QJsonValue uri = buffer[u"uri"]; uri.isString()) {
        const QString text = uri.toString();
        const qsizetype comma = text.indexOf(u',');
        return comma < 0 ? QByteArray()
                         : QByteArray::fromBase64(text.mid(comma + 1).toLatin1()).mid(offset, kSignatureBytes);
    }
    // Only buffer 0 can lie in the binary chunk. With the chunk's content at 132, an offset of 16
    // reads from 148.
    if (bufferIndex.toInt() != 0 || layout.chunkOffset < 0 || offset >= layout.chunkLength ||
        !file.seek(layout.chunkOffset + offset))
        return {};
    return file.read(kSignatureBytes);
}

bool PicturesArePngOrJpeg(QFile& file, const Layout& layout)
{
    // A model without images passes, as there is nothing to refuse.
    const QJsonArray images = layout.description[u"images"].toArray();
    return std::ranges::all_of(images, [&](const QJsonValue& image) {
        const QJsonValue uri = image[u"uri"];
        const QJsonValue view = image[u"bufferView"];
        // An address decides alone; the buffer view is looked at only when there is none.
        if (uri.isString())
            return IsInlinePicture(uri.toString());
        return view.isDouble() && IsPictureType(image[u"mimeType"].toString()) &&
               IsPicture(ViewStart(file, layout, view));
    });
}

} // namespace

bool IsSelfContainedModel(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<Layout> layout = Read(file);
    // "2.0" passes, but a bare "2" or a missing version does not. The pictures come last, as only
    // they go back to the file.
    return layout && layout->description[u"asset"][u"version"].toString().startsWith(u"2.") &&
           NamesNothingOutside(layout->description) && PicturesArePngOrJpeg(file, *layout);
}

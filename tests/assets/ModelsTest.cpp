/*
 * Builds small glTF models in memory, changes one detail at a time, and checks whether Assets
 * would give the model to the loader. Each model goes through the store with a correct hash, so a
 * refusal comes from what the model says and not from damaged bytes. Assets.File still gives the
 * path of a refused model, while Assets.FileUrl gives nothing; IsLoaded rests on that difference.
 * The helpers make the same triangle as JSON text, with its picture inline or in a buffer, or as a
 * binary model with a chunk of its own.
 */
#include "assets/Models.h"
#include "assets/Assets.h"
#include "support/FakeStorage.h"
#include "support/Testing.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace {

QByteArray Picture(const char* format)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

// The bytes "abc" with the type image/png become "data:image/png;base64,YWJj". The type is only
// what the address claims; the tests pass types that do not fit the bytes.
QString Inline(const QString& type, const QByteArray& bytes)
{
    return u"data:%1;base64,%2"_s.arg(type, QString::fromLatin1(bytes.toBase64()));
}

/// The triangle that the journeys' bundle draws, with a textured material.
QJsonObject Triangle()
{
    QFile file(SourcePath(u"tests/journeys/MagentaChampion.gltf"_s));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject model = QJsonDocument::fromJson(file.readAll()).object();
    // Texture 0 points at image 0, so the model has one picture, in a known place for the tests to
    // replace.
    model[u"textures"_s] = QJsonArray{QJsonObject{{u"source"_s, 0}}};
    model[u"images"_s] = QJsonArray{QJsonObject{{u"uri"_s, Inline(u"image/png"_s, Picture("png"))}}};
    return model;
}

/// `path` within the model set to `value`, as in {"buffers", 0, "uri"}.
QJsonValue With(QJsonValue whole, QList<QVariant> path, const QJsonValue& value)
{
    // The path is used up: the value takes the place of whatever was here.
    if (path.isEmpty())
        return value;
    // The path and the JSON values are copies, so each call shortens its own path and the model
    // passed in stays as it was.
    const QVariant step = path.takeFirst();
    if (step.typeId() == QMetaType::Int) {
        QJsonArray array = whole.toArray();
        // Fills up with empty objects until the index exists. With one element and index 1, one
        // object is added and then replaced.
        while (array.size() <= step.toInt())
            array.append(QJsonObject());
        array[step.toInt()] = With(array[step.toInt()], path, value);
        return array;
    }
    // A value that is missing or of another kind reads as an empty object, so whole branches such
    // as "extensions" are made on the way down.
    QJsonObject object = whole.toObject();
    object[step.toString()] = With(object[step.toString()], path, value);
    return object;
}

void AppendWord(QByteArray& bytes, quint32 word)
{
    // The format stores its words with the lowest byte first whatever the machine does: 2 becomes
    // 02 00 00 00. Assigning to the parameter gives the converted word an address to copy from.
    bytes.append(QByteArrayView(reinterpret_cast<const char*>(&(word = qToLittleEndian(word))), 4));
}

/// A binary model: the description, then its own buffer.
QByteArray Binary(const QJsonObject& description, QByteArray chunk)
{
    QByteArray json = QJsonDocument(description).toJson(QJsonDocument::Compact);
    // Both chunks must end on a multiple of four: 10 bytes get 2 more and 8 get none. The text is
    // filled up with spaces, which JSON ignores, and the buffer with zeros.
    json.append((4 - json.size() % 4) % 4, ' ');
    chunk.append((4 - chunk.size() % 4) % 4, '\0');
    QByteArray bytes("glTF");
    AppendWord(bytes, 2);
    // The 28 bytes are the four letters at the front and six words: the version, this total, and a
    // length and a type for each of the two chunks.
    AppendWord(bytes, quint32(28 + json.size() + chunk.size()));
    AppendWord(bytes, quint32(json.size()));
    AppendWord(bytes, 0x4E4F534A);
    bytes += json;
    AppendWord(bytes, quint32(chunk.size()));
    AppendWord(bytes, 0x004E4942);
    return bytes + chunk;
}

/// The triangle with its picture in its own buffer, as a binary model carries it.
QJsonObject TriangleWithPictureInBuffer(const QByteArray& picture, const QString& type)
{
    QJsonObject model = Triangle();
    // The picture gets buffer 1 and view 1, so buffer 0 and view 0, which hold the triangle, keep
    // their places.
    model[u"bufferViews"_s] =
        With(model[u"bufferViews"_s], {1}, QJsonObject{{u"buffer"_s, 1}, {u"byteLength"_s, picture.size()}});
    model[u"buffers"_s] = With(
        model[u"buffers"_s], {1},
        QJsonObject{{u"byteLength"_s, picture.size()}, {u"uri"_s, Inline(u"application/octet-stream"_s, picture)}});
    // Names a view instead of an address, so the type has to be given beside it.
    model[u"images"_s] = QJsonArray{QJsonObject{{u"bufferView"_s, 1}, {u"mimeType"_s, type}}};
    return model;
}

} // namespace

class Models : public testing::Test
{
protected:
    /// Whether the model, stored under a correct hash, would be handed to the loader.
    bool IsLoaded(const QString& suffix, const QByteArray& bytes)
    {
        // A new address for each model, starting with Champion1, so that no answer can come from a
        // model stored earlier.
        const QString address = u"Champion%1/Default"_s.arg(++m_models);
        EXPECT_TRUE(storage.Install(address, bytes, suffix));
        // Makes sure that the model was stored, so an empty URL can only mean that its content was
        // refused.
        EXPECT_FALSE(assets.File(address).isEmpty());
        return !assets.FileUrl(address).isEmpty();
    }
    bool IsLoaded(const QJsonObject& model) { return IsLoaded(u".gltf"_s, QJsonDocument(model).toJson()); }

    FakeStorage storage;
    Assets assets{storage.store};

private:
    int m_models = 0;
};

TEST_F(Models, OnlyAModelThatNamesNoFileOutsideItselfIsLoaded)
{
    // The unchanged triangle must pass, or the refusals below would prove nothing.
    ASSERT_TRUE(IsLoaded(Triangle()));
    const QList<QVariant> bufferUri{u"buffers"_s, 0, u"uri"_s};
    const QList<QVariant> imageUri{u"images"_s, 0, u"uri"_s};
    struct Case
    {
        QList<QVariant> where;
        QJsonValue value;
    };
    // Each case spoils one place. An address has to start with "data:" exactly, so a leading space
    // or capitals are refused, and so is a plain neighbouring file. An address inside an unknown
    // extension counts as well, as does one that is not a string.
    for (const Case& c : {Case{bufferUri, u"../../outside.bin"_s},
                          {imageUri, u"../../outside.png"_s},
                          {bufferUri, u"%2e%2e/%2e%2e/outside.bin"_s},
                          {bufferUri, u"outside.bin"_s},
                          {bufferUri, u"/etc/passwd"_s},
                          {bufferUri, u"file:///etc/passwd"_s},
                          {imageUri, u"http://example.org/a.png"_s},
                          {bufferUri, u" data:application/octet-stream;base64,AAAA"_s},
                          {bufferUri, u"DATA:application/octet-stream;base64,AAAA"_s},
                          {bufferUri, 7},
                          {{u"extensions"_s, u"Any"_s, u"images"_s, 0, u"uri"_s}, u"../x.png"_s},
                          {{u"asset"_s, u"version"_s}, u"1.0"_s}}) {
        const QJsonObject model = With(Triangle(), c.where, c.value).toObject();
        EXPECT_FALSE(IsLoaded(model)) << QJsonDocument(model).toJson().left(300).toStdString();
    }
    EXPECT_FALSE(IsLoaded(u".gltf"_s, "{ broken"));
    EXPECT_FALSE(IsLoaded(u".gltf"_s, QByteArray(kLargestModelText + 1, ' ')));
}

TEST_F(Models, ItsPicturesArePngOrJpegWhereverTheyLie)
{
    // The bytes and the declared type must both be right: a BMP called image/png fails on its
    // bytes, and a real PNG called image/ktx2 fails on its type.
    for (const auto& [picture, type, loaded] :
         {std::tuple{Picture("png"), u"image/png"_s, true},
          {Picture("jpeg"), u"image/jpeg"_s, true},
          {Picture("bmp"), u"image/png"_s, false},
          {Picture("png"), u"image/ktx2"_s, false},
          {QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><image href='../../a.png'/></svg>"), u"image/png"_s,
           false}}) {
        SCOPED_TRACE(type.toStdString() + ' ' + picture.left(4).toStdString());
        EXPECT_EQ(IsLoaded(TriangleWithPictureInBuffer(picture, type)), loaded);
        // The same picture once more, now inline in the image's address, must get the same answer
        // as in a buffer.
        EXPECT_EQ(IsLoaded(With(Triangle(), {u"images"_s, 0, u"uri"_s}, Inline(type, picture)).toObject()), loaded);
    }
}

TEST_F(Models, ABinaryModelMayKeepItsBufferAndPicturesInItsOwnChunk)
{
    const QByteArray triangle = QByteArray::fromBase64("AACAvwAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAAEAAAAAA");
    const QByteArray png = Picture("png");
    QJsonObject model = Triangle();
    // A buffer without an address means the model's own chunk. The triangle takes bytes 0 to 35
    // and the picture starts at 36, as the two views below say.
    model[u"buffers"_s] = QJsonArray{QJsonObject{{u"byteLength"_s, 36 + png.size()}}};
    model[u"bufferViews"_s] =
        QJsonArray{QJsonObject{{u"buffer"_s, 0}, {u"byteLength"_s, 36}},
                   QJsonObject{{u"buffer"_s, 0}, {u"byteOffset"_s, 36}, {u"byteLength"_s, png.size()}}};
    model[u"images"_s] = QJsonArray{QJsonObject{{u"bufferView"_s, 1}, {u"mimeType"_s, u"image/png"_s}}};
    EXPECT_TRUE(IsLoaded(u".glb"_s, Binary(model, triangle + png)));

    EXPECT_FALSE(IsLoaded(u".glb"_s, Binary(model, triangle + Picture("bmp"))));
    // The chunk now holds the triangle alone, while the second view still starts at byte 36.
    EXPECT_FALSE(IsLoaded(u".glb"_s, Binary(model, triangle))) << "the picture would lie past the chunk";
    // The chunk has all the bytes again, but the buffer also names a file outside, and that alone
    // is enough to refuse the model.
    model[u"buffers"_s] = QJsonArray{QJsonObject{{u"byteLength"_s, 36 + png.size()}, {u"uri"_s, u"../../a.bin"_s}}};
    EXPECT_FALSE(IsLoaded(u".glb"_s, Binary(model, triangle + png)));
}

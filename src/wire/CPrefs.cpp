#include "wire/CPrefs.h"

#include "core/Literals.h"
#include "core/PrivateFile.h"
#include "core/Settings.h"
#include "wire/Aes.h"
#include "wire/WireError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace {

/// A header record (root 1, header id -1, version 1.0), then the start of a string record with id 1.
const QByteArray kPrefix = QByteArray::fromHex("00 01000000 ffffffff 01000000 00000000 06 01000000");
constexpr char kEndRecord = 0x0B;

QByteArray Serialize(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray stream = kPrefix;
    qsizetype length = utf8.size();
    for (; length >= 0x80; length >>= 7)
        stream += char(length | 0x80);
    return stream + char(length) + utf8 + kEndRecord;
}

/// A null text for any stream but that of one text.
QString Deserialize(QByteArrayView stream)
{
    if (!stream.startsWith(kPrefix) || !stream.endsWith(kEndRecord))
        return {};
    QByteArrayView rest = stream.sliced(kPrefix.size()).chopped(1);
    qint64 length = 0;
    for (int shift = 0; shift <= 28 && !rest.isEmpty(); shift += 7) {
        const auto group = uchar(rest.front());
        rest = rest.sliced(1);
        length |= qint64(group & 0x7F) << shift;
        if (group < 0x80)
            return length == rest.size() ? QString::fromUtf8(rest) : QString();
    }
    return {};
}

} // namespace

CPrefs::CPrefs(const Settings& settings)
    : m_folder(settings.dataDir)
    , m_key(settings.storeKey)
    , m_iv(settings.storeIv)
{
}

void CPrefs::Set(const QString& name, const QString& data)
{
    // A value that cannot be kept costs the player a login at worst, so no caller is troubled with it.
    try {
        std::ignore = WritePrivateFile(PathOf(name), Aes::Encrypt(Serialize(data), m_key, m_iv));
    } catch (const WireError&) {
    }
}

QString CPrefs::Get(const QString& name) const
{
    QFile file(PathOf(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    try {
        return Deserialize(Aes::Decrypt(file.readAll(), m_key, m_iv));
    } catch (const WireError&) {
        return {};
    }
}

void CPrefs::Delete(const QString& name)
{
    QFile::remove(PathOf(name));
}

QString CPrefs::PathOf(const QString& name) const
{
    return QDir(m_folder).filePath(SecurityCrypto::StringMD5(name.toLower()) + u".bin"_s);
}

QString SecurityCrypto::StringMD5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

/*
 * Turns random bytes into text a third longer than their number: the default 24 bytes give 32
 * characters.
 */
#include "standin/Secrets.h"

#include <QRandomGenerator>

namespace Standin {

QString NewSecret(int bytes)
{
    QByteArray secret(bytes, Qt::Uninitialized);
    for (char& byte : secret)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(secret.toBase64());
}

} // namespace Standin

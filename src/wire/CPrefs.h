#pragma once

#include <QByteArray>
#include <QString>

struct Settings;

/// The enciphered store for what must not lie in plain preferences, such as the saved login: one owner-only file for
/// each name, whatever its letter case. Nothing here throws.
class CPrefs
{
public:
    explicit CPrefs(const Settings& settings);

    /// Replaces the value in one step: after a failure the earlier one is still there.
    void Set(const QString& name, const QString& data);
    /// A null text when nothing readable is stored.
    QString Get(const QString& name) const;
    void Delete(const QString& name);

private:
    QString PathOf(const QString& name) const;

    QString m_folder;
    QByteArray m_key;
    QByteArray m_iv;
};

namespace SecurityCrypto {

/// MD5 of the UTF-8 text, as 32 lower-case hexadecimal digits.
QString StringMD5(const QString& text);

} // namespace SecurityCrypto

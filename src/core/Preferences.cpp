/*
 * Keeps values in an INI file inside the data folder, with the number getters reading through
 * GetString because such a file gives back text whatever type was stored.
 */
#include "core/Preferences.h"

#include "core/Literals.h"
#include "core/Settings.h"

#include <QDir>
#include <QSettings>

Preferences::Preferences(const Settings& settings)
    : m_store(std::make_unique<QSettings>(QDir(settings.dataDir).filePath(u"preferences.ini"_s), QSettings::IniFormat))
{
}

// Defined here, where QSettings is a complete type, because the unique_ptr needs that to delete
// it.
Preferences::~Preferences() = default;

bool Preferences::HasKey(const QString& key) const
{
    return m_store->contains(key);
}

void Preferences::DeleteKey(const QString& key)
{
    m_store->remove(key);
}

QString Preferences::GetString(const QString& key, const QString& fallback) const
{
    return m_store->value(key, fallback).toString();
}

int Preferences::GetInt(const QString& key, int fallback) const
{
    bool ok = false;
    // An absent key reads as an empty string, which fails to parse just as "0.5" does here.
    const int value = GetString(key).toInt(&ok);
    return ok ? value : fallback;
}

double Preferences::GetFloat(const QString& key, double fallback) const
{
    bool ok = false;
    const double value = GetString(key).toDouble(&ok);
    return ok ? value : fallback;
}

void Preferences::SetString(const QString& key, const QString& value)
{
    m_store->setValue(key, value);
}

void Preferences::SetInt(const QString& key, int value)
{
    m_store->setValue(key, value);
}

void Preferences::SetFloat(const QString& key, double value)
{
    m_store->setValue(key, value);
}

#pragma once

#include <QString>

#include <memory>

class QSettings;
struct Settings;

/// The player's plain choices, such as volumes and switches, kept in the data folder. Secrets go to `CPrefs`.
class Preferences
{
public:
    explicit Preferences(const Settings& settings);
    ~Preferences();

    bool HasKey(const QString& key) const;
    void DeleteKey(const QString& key);

    /// Each returns `fallback` when the key is absent or does not hold that kind of value.
    QString GetString(const QString& key, const QString& fallback = {}) const;
    int GetInt(const QString& key, int fallback = 0) const;
    double GetFloat(const QString& key, double fallback = 0) const;

    void SetString(const QString& key, const QString& value);
    void SetInt(const QString& key, int value);
    void SetFloat(const QString& key, double value);

private:
    std::unique_ptr<QSettings> m_store;
};

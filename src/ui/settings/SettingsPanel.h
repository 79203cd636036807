#pragma once

#include "core/Scope.h"
#include "core/Task.h"
#include "ui/layers/PopupManager.h"

#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class SystemSettings;
struct Services;

/// The gear's popup, in the menu and at a table: the way to the system settings and to what its owner adds, the
/// version, the makers' pages, support and the language; for staff, two quick taps on the version switch the
/// server's admin mode.
class SettingsPanel : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu or the table")
    /// Beneath the system settings: `name`, `text` and `icon` of each row that the owner added.
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(QString version READ Version CONSTANT)
    Q_PROPERTY(bool hasInstagram READ HasInstagram CONSTANT)
    Q_PROPERTY(bool hasTelegram READ HasTelegram CONSTANT)

public:
    /// Two taps on the staff button closer than this are one double tap.
    static constexpr std::chrono::milliseconds kDoubleTap{400};

    /// Where the popup is: at a table, support drops the connection to the game, so it asks first.
    enum class Place { Menu, Table };

    SettingsPanel(Services& services, Place place, QObject* parent = nullptr);
    ~SettingsPanel() override;

    struct Row
    {
        QString name;
        QString text;
        QString icon;
        std::function<void()> open;
    };
    void AddRow(Row row);
    /// While it answers true, the ways out of the game only warn: leaving would drop the player from the room.
    std::function<bool()> isRoomOpen;

    SystemSettings& System() const { return *m_system; }

    Q_INVOKABLE void OpenSystemSettings();
    Q_INVOKABLE void OpenRow(const QString& name);
    Q_INVOKABLE void ADButtonAction();
    Q_INVOKABLE void OpenInstagram();
    Q_INVOKABLE void OpenTelegram();
    Q_INVOKABLE void SupportButton();
    Q_INVOKABLE void LanguageButton();

    QVariantList Rows() const;
    QString Version() const;
    bool HasInstagram() const;
    bool HasTelegram() const;

signals:
    void rowsChanged();

private:
    /// False, with a toast, while the match room is up.
    bool MayLeaveGame();
    void OpenPage(const QUrl& page);
    Task<> AskForSupport();

    Services& m_services;
    const Place m_place;
    std::unique_ptr<SystemSettings> m_system;
    std::vector<Row> m_rows;
    std::optional<std::chrono::milliseconds> m_lastClick;
};

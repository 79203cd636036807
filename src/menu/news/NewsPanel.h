#pragma once

#include "core/Markup.h"
#include "core/Task.h"
#include "ui/layers/PopupManager.h"
#include "wire/records/GameSettings.h"

class UIController;
struct Services;

/// The server's news, newest first, with what was not seen at the last opening marked. Opening it marks all as
/// seen, for the next opening and for the home screen's badge.
class NewsPanel : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(bool building READ IsBuilding NOTIFY changed)
    /// Each `{message: Markup, time: Markup, isNew: bool}`.
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY changed)

public:
    /// How long the spinner shows before the rows.
    static constexpr std::chrono::milliseconds kBuildDelay{500};

    explicit NewsPanel(UIController& hub);

    void OpenPanel();

    bool IsBuilding() const { return m_building; }
    QVariantList Rows() const { return m_rows; }
    /// The items of the last building, in display order.
    const QList<Classes::NewsClass>& LatestNews() const { return m_latest; }

    /// Newest first by the date's value; items of one date, and items without a readable one, keep their order
    /// after the dated ones.
    static QList<Classes::NewsClass> Sorted(QList<Classes::NewsClass> news);
    /// A message with our tags, but no pictures.
    static Markup MessageText(const QString& message);

signals:
    void changed();

protected:
    /// Refused while the list is being built.
    void Dismiss(bool silence) override;

private:
    Task<> CreatePanel();

    UIController& m_hub;
    Services& m_services;
    QList<Classes::NewsClass> m_latest;
    QVariantList m_rows;
    bool m_building = false;
};

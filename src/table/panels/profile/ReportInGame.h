#pragma once

#include "table/panels/TablePopup.h"
#include "ui/profile/ReportCategory.h"
#include "wire/records/Roles.h"

class TableLink;
class ToastController;

/// The form that reports a player during the game: a category, and for some a role or a description.
class ReportInGame : public TablePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the profile")
    Q_PROPERTY(QList<ReportCategory> categories READ Categories CONSTANT)
    Q_PROPERTY(int detailsLimit READ DetailsLimit CONSTANT)
    Q_PROPERTY(QString targetName READ TargetName NOTIFY targetChanged)
    Q_PROPERTY(QList<Classes::Roles> roles READ Roles NOTIFY targetChanged)
    Q_PROPERTY(QString category READ Category NOTIFY changed)
    Q_PROPERTY(QString hint READ Hint NOTIFY changed)
    Q_PROPERTY(QString role READ Role NOTIFY changed)
    Q_PROPERTY(QString details READ Details NOTIFY changed)
    Q_PROPERTY(BottomCase bottomCase READ ShownCase NOTIFY changed)
    Q_PROPERTY(bool canSend READ CanSend NOTIFY changed)

public:
    /// What the lower part of the form shows; nothing while one case fades out for the next.
    enum class BottomCase { Nothing, Hint, RevealRole, Others };
    Q_ENUM(BottomCase)

    ReportInGame(TableModels& table, TableLink& link, LayerStack& layers, ToastController& toasts);
    ~ReportInGame() override;

    /// Starts from an empty form.
    void OpenPanel(const QString& targetTag, const QString& targetName);

    /// Ignored while the lower part changes.
    Q_INVOKABLE void SelectCategory(const QString& key);
    Q_INVOKABLE void SelectRole(const QString& nameEn);
    Q_INVOKABLE void SetDetails(const QString& text);
    Q_INVOKABLE void SendReport();

    static QList<ReportCategory> Categories() { return ReportCategory::All(); }
    static int DetailsLimit() { return ReportCategory::kDetailsLimit; }
    const QString& TargetName() const { return m_targetName; }
    const QList<Classes::Roles>& Roles() const { return m_roles; }
    const QString& Category() const { return m_category; }
    QString Hint() const;
    const QString& Role() const { return m_role; }
    const QString& Details() const { return m_details; }
    BottomCase ShownCase() const { return m_shownCase; }
    bool CanSend() const;

signals:
    void targetChanged();
    void changed();

private:
    void ShowCase(BottomCase shown);

    TableLink& m_link;
    ToastController& m_toasts;
    QString m_targetTag;
    QString m_targetName;
    QList<Classes::Roles> m_roles;
    QString m_category;
    QString m_role;
    QString m_details;
    BottomCase m_shownCase = BottomCase::Hint;
    bool m_isSent = false;
    Scope m_caseChange;
};

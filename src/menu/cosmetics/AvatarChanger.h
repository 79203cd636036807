#pragma once

#include "ui/feedback/PendingRequest.h"
#include "ui/layers/PopupManager.h"
#include "ui/rewards/ButtonController.h"
#include "wire/records/Catalogues.h"

#include <QVariantList>

class Purchase;
class UIController;
struct Services;

/// The picker of built-in profile pictures, each with its price. The server decides what a change costs, and its
/// answer brings the new picture, which the home screen shows at once.
class AvatarChanger : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    /// Each {name, cost, currency}: the built-in pictures that have a price, men's and women's by turns.
    Q_PROPERTY(QVariantList cells READ Cells NOTIFY changed)
    Q_PROPERTY(QString selected READ Selected NOTIFY changed)
    /// The built-in picture that the player wears, whose cell shows that instead of a price.
    Q_PROPERTY(QString worn READ Current NOTIFY changed)
    /// The picture string of the preview, and its frame: the player's own.
    Q_PROPERTY(QString preview READ Preview NOTIFY changed)
    Q_PROPERTY(QString frame READ Frame NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)
    Q_PROPERTY(ButtonController* button READ Button CONSTANT)

public:
    AvatarChanger(UIController& hub, Purchase& purchase);
    ~AvatarChanger() override;

    void OpenPanel();
    /// A cell's tap.
    Q_INVOKABLE void OnSelectAvatar(const QString& name);

    /// The pictures of the catalogue in the picker's order: the n-th man's, then the n-th woman's.
    static QStringList Ordered(const QList<Classes::PurchasableAvatars>& catalogue);

    QVariantList Cells() const { return m_cells; }
    QString Selected() const { return m_selected; }
    QString Preview() const;
    QString Frame() const;
    bool IsLoading() const { return m_loading; }
    bool IsBusy() const { return m_locked || m_request.IsPending(); }
    ButtonController* Button() { return &m_button; }

signals:
    void changed();

private:
    Task<> Load();
    Task<> CrossFade();
    void InitButton();
    void ActionBuyButton();
    void ResultChangeAvatar(const QString& result);
    QString Current() const;

    UIController& m_hub;
    Purchase& m_purchase;
    Services& m_services;
    ButtonController m_button;
    PendingRequest m_request;
    QVariantList m_cells;
    QString m_selected;
    /// The picture in the preview: the chosen one once its highlight has come up.
    QString m_previewed;
    bool m_loading = false;
    /// Held while the highlight moves to another cell.
    bool m_locked = false;
};

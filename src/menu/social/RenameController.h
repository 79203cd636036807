#pragma once

#include "ui/feedback/PendingRequest.h"
#include "ui/kit/TextEntry.h"
#include "ui/layers/PopupManager.h"
#include "ui/rewards/ButtonController.h"

class Purchase;
class UIController;
struct Services;

/// The form of the own profile page that changes the player's name: free once, for gems after that. The server
/// judges the name too; the form only spares it what is plainly wrong.
class RenameController : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the profile page")
    Q_PROPERTY(TextEntry* entry READ Entry CONSTANT)
    Q_PROPERTY(ButtonController* button READ Button CONSTANT)
    Q_PROPERTY(QString placeholder READ Placeholder NOTIFY placeholderChanged)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY busyChanged)

public:
    static constexpr int kPrice = 50;
    static constexpr int kShortest = 3;
    static constexpr int kLongest = 10;

    RenameController(UIController& hub, Purchase& purchase, QObject* parent = nullptr);
    ~RenameController() override;

    void OpenPanel();
    /// The button's action once it is priced right: the local checks, then the request.
    void SubmitButton();
    /// What of a typed name is sent: its Latin letters and digits.
    static QString Cleaned(const QString& typed);

    TextEntry* Entry() { return &m_entry; }
    ButtonController* Button() { return &m_button; }
    QString Placeholder() const { return m_placeholder; }
    bool IsBusy() const { return m_request.IsPending(); }

signals:
    void placeholderChanged();
    void busyChanged();
    /// The new name has been taken.
    void renamed();

private:
    void InitButton();
    void ResultChangeName(const QString& result);

    Purchase& m_purchase;
    Services& m_services;
    TextEntry m_entry{30};
    ButtonController m_button;
    PendingRequest m_request;
    QString m_placeholder;
};

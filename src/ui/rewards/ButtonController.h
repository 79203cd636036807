#pragma once

#include "core/Markup.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class ToastController;

/// The state of a buy button, drawn by `BuyButton`: its look, caption and price, and what a tap does.
class ButtonController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen's model")
    Q_PROPERTY(Look look READ CurrentLook NOTIFY changed)
    Q_PROPERTY(ButtonColors color READ Color NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QString price READ Price NOTIFY changed)
    /// Empty while the price is hidden.
    Q_PROPERTY(QString currency READ Currency NOTIFY changed)
    /// The caption's colour that the screen named for the current look; empty takes the one that reads.
    Q_PROPERTY(QString captionColor READ CaptionColor NOTIFY changed)

public:
    using Action = std::function<void()>;

    /// In the order of `PriceButton.Look`.
    enum class Look { Normal, Disabled, LowCurrency };
    Q_ENUM(Look)
    enum class ButtonColors { Blue, BlueGray, Brown, Dark, Gray, Green, Mint, Purple, Red, Yellow };
    Q_ENUM(ButtonColors)

    explicit ButtonController(ToastController& toasts, QObject* parent = nullptr);

    /// Both are yellow to begin with. The disabled look is always grey, and the caption takes the colour that reads.
    void InitButton(ButtonColors normalBtn, ButtonColors lowBtn);
    /// The caption colours ("#RRGGBB") of the normal, disabled and low-currency looks, where a screen names them.
    struct CaptionColors
    {
        QString normal;
        QString disabled;
        QString lowCurrency;
    };
    void InitButton(ButtonColors normalBtn, ButtonColors lowBtn, CaptionColors captions);

    /// `secondType` gives the normal look in the low-currency colour.
    void SetActiveButton(Action action, const QString& textName, const QString& textValue = {},
                         const QString& currencyType = {}, bool secondType = false);
    /// A tap only shows `toastMessage`.
    void SetDisableButton(const QString& textName, const Markup& toastMessage, bool needShowCurrency = false,
                          const QString& textValue = {}, const QString& currencyType = {});
    void SetLowCurrencyButton(Action action, const QString& textName, const QString& textValue,
                              const QString& currencyType);

    Q_INVOKABLE void Click();

    Look CurrentLook() const { return m_face.look; }
    ButtonColors Color() const { return m_face.color; }
    QString Text() const { return m_face.text; }
    QString Price() const { return m_face.price; }
    QString Currency() const { return m_face.currency; }
    QString CaptionColor() const;

signals:
    void changed();

private:
    struct Face
    {
        Look look = Look::Normal;
        ButtonColors color = ButtonColors::Yellow;
        QString text;
        QString price;
        QString currency;
        Action action;
    };

    void Show(Face face);

    ToastController& m_toasts;
    ButtonColors m_normalColor = ButtonColors::Yellow;
    ButtonColors m_lowCurrencyColor = ButtonColors::Yellow;
    CaptionColors m_captions;
    Face m_face;
};

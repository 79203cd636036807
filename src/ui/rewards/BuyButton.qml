import QtQuick
import Vuskhold.Ui

// A PriceButton that a ButtonController drives.
PriceButton {
    id: root

    required property ButtonController model
    // By ButtonController::ButtonColors.
    readonly property list<color> tones: [Theme.blue, Theme.line, Theme.goldDeep, Theme.raised, Theme.grey,
        Theme.green, Theme.success, Theme.purple, Theme.red, Theme.amber]

    look: model.look
    tone: tones[model.color]
    text: model.text
    price: model.price
    currency: model.currency
    captionTone: model.captionColor !== "" ? model.captionColor : "transparent"
    onClicked: root.model.Click()
}

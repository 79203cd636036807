import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// A buy button. It can be tapped in all three looks, so that the model can say what is wrong.
ButtonBase {
    id: root

    enum Look { Normal, Disabled, LowCurrency }

    property int look: PriceButton.Normal
    property string price
    // Empty hides the price.
    property string currency
    // A caption with the game's tags, in place of `text`.
    property var markup: null
    // A glyph where a price would stand, for what is not paid in a currency.
    property string iconName
    property color tone: Theme.amber
    // The price's colour while it can be paid.
    property color priceColor: Theme.text
    readonly property bool greyed: look === PriceButton.Disabled || !usable
    // A colour that a screen names for its caption in the current look; otherwise the one that reads on the key.
    property color captionTone: "transparent"
    readonly property color captionColor: captionTone.a > 0 ? captionTone
                                                            : greyed ? Theme.textMuted : Theme.textOn(tone)

    implicitWidth: Math.max(260, row.implicitWidth + 44)

    background: ButtonFace {
        implicitHeight: Theme.touch
        tone: root.greyed ? Theme.grey : root.tone
        lit: root.hovered && root.usable
    }

    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: 22; rightMargin: 22; bottomMargin: 6 }
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            visible: text !== "" && root.markup === null
            text: root.text
            bold: true
            centered: true
            // A long caption shrinks before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(size * 0.7)
            color: root.captionColor
        }

        RichLabel {
            Layout.fillWidth: true
            visible: root.markup !== null
            markup: root.markup ?? Kit.Plain("")
            wrapMode: Text.NoWrap
            bold: true
            centered: true
            color: root.captionColor
        }

        Icon {
            Layout.alignment: Qt.AlignCenter
            visible: root.iconName !== ""
            name: root.iconName
            size: 46
            color: root.captionColor
        }

        RoundRect {
            Layout.alignment: Qt.AlignCenter
            visible: root.currency !== ""
            implicitWidth: tag.implicitWidth + 30
            implicitHeight: 60
            radius: Theme.radiusSmall
            color: Theme.alpha(Theme.night, 0.8)

            Row {
                id: tag

                anchors.centerIn: parent
                spacing: 8

                Label {
                    height: 46
                    text: root.price
                    bold: true
                    color: root.look === PriceButton.LowCurrency ? Theme.danger : root.priceColor
                }

                CurrencyIcon { currency: root.currency; size: 46 }
            }
        }
    }
}

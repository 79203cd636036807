pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Ui

// Every widget of the kit on one page.
Panel {
    id: root

    required property PanelManager model

    objectName: "gallery"
    manager: model
    title: "اجزای رابط"
    iconName: "fedora"
    header: [
        Chip { text: "10/12"; iconName: "users" },
        Chip { text: "آماده"; tone: Theme.success }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gapLarge

        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 620
            spacing: Theme.gap

            Tabs {
                Layout.fillWidth: true
                objectName: "tabs"
                titles: ["امتیازی", "دوستانه", "زنده"]
                onPicked: index => current = index
            }

            Input {
                Layout.fillWidth: true
                objectName: "name"
                iconName: "user"
                filter: InputFilter.Name
                counted: true
                maximumLength: 10
            }

            Input { Layout.fillWidth: true; iconName: "search"; placeholderText: "جستجوی لابی" }
            RadioGroup { titles: ["آقا", "خانم"]; current: 0 }
            Stepper { Layout.fillWidth: true; text: "10 نفر"; canIncrease: false }
            Switch { Layout.fillWidth: true; text: "اعلان‌ها"; checked: true }
            Slider { Layout.fillWidth: true; value: 0.3 }
        }

        ColumnLayout {
            Layout.fillWidth: false
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap

                Button { text: "تایید"; glowing: true }
                Button { text: "آماده"; iconName: "check"; tone: Theme.green }
            }

            RowLayout {
                spacing: Theme.gap

                Button { objectName: "openDrawer"; text: "گفتگو"; tone: Theme.plum; onClicked: drawer.open = true }
                Button { objectName: "held"; text: "غیرفعال"; interactable: false; onClicked: drawer.open = true }
            }

            PriceButton { Layout.fillWidth: true; text: "خرید"; price: "1,200"; currency: "Coin" }

            PriceButton {
                Layout.fillWidth: true
                text: "ارتقا"
                price: "80"
                currency: "Gem"
                tone: Theme.purple
                look: PriceButton.LowCurrency
            }

            RowLayout {
                spacing: Theme.gap

                Avatar { picture: "normal_male_1,null"; level: 12 }
                Avatar { picture: "normal_female_2,null"; frame: "Ruby" }
                IconButton { iconName: "envelope"; text: "نامه‌ها"; badge: 3 }
                CountdownText { seconds: 75 }
            }

            ProgressBar { Layout.fillWidth: true; value: 3; maximum: 5; text: "3/5" }

            Typewriter {
                Layout.fillWidth: true
                markup: Kit.Tags("Sara با <font=PlayGold>6</font> رای <color=red>خارج شد</color>.")
            }
        }

        ColumnLayout {
            spacing: Theme.gap

            ListPane {
                id: list

                Layout.fillWidth: true
                Layout.fillHeight: true
                model: 8
                delegate: Card {
                    id: row

                    required property int index

                    width: list.width
                    height: 100
                    highlighted: index === 1

                    Label { anchors { fill: parent; margins: Theme.gap } text: "ردیف " + (row.index + 1) }
                }
            }

            GridPane { Layout.fillWidth: true; Layout.fillHeight: true }
        }
    }

    Drawer {
        id: drawer

        parent: root
        objectName: "drawer"
        title: "گفتگو"
        onDismissed: open = false

        ListPane { anchors.fill: parent; loading: true }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// The report form: the categories above, and below them the warning or, for "Others", the explanation.
Popup {
    id: root

    required property ReportPopup model

    component BottomCase: Item {
        required property int kind

        anchors { fill: parent; margins: Theme.gap }
        enabled: root.model.bottomCase === kind
        visible: opacity > 0
        opacity: enabled ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.slow } }
    }

    objectName: "report"
    manager: model
    title: model.banForm ? "رسیدگی به پیام" : "گزارش تخلف"
    boxWidth: 1500
    spacing: Theme.gapSmall + 6

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        visible: root.model.subjectName !== ""
        spacing: Theme.gapSmall

        Label { text: root.model.banForm ? "پیام بازیکن:" : "بازیکن:"; color: Theme.textMuted }
        TaggedName {
            objectName: "report.subject"
            Layout.maximumWidth: 900
            name: root.model.subjectName
            color: Theme.gold
        }
    }

    RichLabel {
        Layout.fillWidth: true
        markup: root.model.banForm
                ? Kit.Tags("در صورت خالی گذاشتن زمان بن ، زمان به صورت خودکار و با توجه به تعداد دفعات بن شده انتخاب می شود.<br><font=PlayGold>15 = 0.25</font> دقیقه<color=white>  ||  </color><font=PlayGold>30 = 0.5</font> دقیقه<color=white>  ||  </color><font=PlayGold>45 = 0.75</font> دقیقه")
                : Kit.Tags("ما همواره در تلاش هستیم تا فضایی سالم و لذت بخش برای شما فراهم کنیم.<br>از ارسال گزارش های غلط و غیر واقعی خودداری کنید زیرا تمام گزارش ها بررسی می شوند و در صورتی که خلاف آن ثابت شود، منجر به ثبت جریمه برای خود شما خواهد شد.")
        size: Theme.fontSmall + 2
        color: Theme.textMuted
        centered: true
    }

    GridLayout {
        visible: !root.model.banForm
        columns: 3
        columnSpacing: Theme.gapSmall + 4
        rowSpacing: Theme.gapSmall + 4

        Repeater {
            model: root.model.categories

            ChoiceTile {
                required property var modelData

                Layout.fillWidth: true
                objectName: "report." + modelData.key
                implicitHeight: Theme.touch
                text: modelData.title
                iconName: modelData.iconName
                tone: Theme.red
                picked: root.model.category === modelData.key
                onClicked: root.model.SelectCategory(modelData.key)
            }
        }
    }

    // The staff's form: what becomes of the message, and for how long its writer keeps quiet.
    RowLayout {
        visible: root.model.banForm
        spacing: Theme.gapSmall + 4

        Repeater {
            model: root.model.banOptions

            ChoiceTile {
                required property var modelData

                Layout.fillWidth: true
                objectName: "report.ban." + modelData.key
                implicitHeight: Theme.touch
                text: modelData.title
                iconName: modelData.iconName
                tone: Theme.red
                picked: root.model.category === modelData.key
                onClicked: root.model.SelectBanOption(modelData.key)
            }
        }
    }

    Input {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 620
        objectName: "report.banTime"
        visible: root.model.banForm
        enabled: root.model.banTimeEnabled
        iconName: "hourglass"
        placeholderText: "زمان بن به دقیقه"
        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: root.model.banTime.text
        onTextEdited: root.model.banTime.text = text
    }

    Card {
        Layout.fillWidth: true
        implicitHeight: 230
        visible: !root.model.banForm
        sunken: true

        BottomCase {
            kind: ReportPopup.Plain

            Column {
                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Emblem { anchors.horizontalCenter: parent.horizontalCenter; size: 120; iconName: "gavel"; tone: Theme.velvet }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.model.category === "" ? "نوع تخلف را انتخاب کنید." : "گزارش‌ها بررسی می‌شوند. لطفاً فقط تخلف واقعی را گزارش کنید."
                    size: Theme.fontSmall
                    color: Theme.textMuted
                }
            }
        }

        BottomCase {
            kind: ReportPopup.Others

            Input {
                anchors.fill: parent
                objectName: "report.details"
                leftPadding: 150
                text: root.model.details.text
                placeholderText: "توضیحات"
                maximumLength: root.model.details.maximum
                counted: true
                wrapMode: TextInput.Wrap
                verticalAlignment: TextInput.AlignTop
                topPadding: Theme.gapSmall
                onTextEdited: root.model.details.text = text
            }
        }
    }

    Button {
        Layout.alignment: Qt.AlignHCenter
        objectName: "report.send"
        implicitWidth: 420
        text: root.model.banForm ? "ثبت" : "ارسال گزارش"
        iconName: "send"
        interactable: root.model.canSend
        onClicked: root.model.banForm ? root.model.SendBrd() : root.model.SendReport()
    }
}

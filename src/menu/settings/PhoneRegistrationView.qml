pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property PhoneRegistration model
    // The step on screen, which follows the model's once the old one has faded out.
    property int shownStep: -1
    property real stepOpacity: 1

    objectName: "phoneRegistration"
    manager: model
    title: "ثبت شماره همراه"
    tone: Theme.green
    boxWidth: 1000

    Component.onCompleted: shownStep = model.step

    Connections {
        target: root.model

        function onChanged() {
            if (!swap.running && root.model.step !== root.shownStep)
                swap.start()
        }
    }

    SequentialAnimation {
        id: swap

        onFinished: if (root.model.step !== root.shownStep) swap.start()

        NumberAnimation { target: root; property: "stepOpacity"; to: 0; duration: Theme.slow }
        PropertyAction { target: root; property: "shownStep"; value: root.model.step }
        NumberAnimation { target: root; property: "stepOpacity"; to: 1; duration: Theme.slow }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 560
        visible: root.shownStep === PhoneRegistration.PhoneStep
        opacity: root.stepOpacity
        spacing: Theme.gap

        DigitsPrompt {
            iconName: "smartphone"
            hint: Kit.Tags("با ثبت شماره همراه، حسابت امن می‌شود و روی هر دستگاهی به آن دسترسی داری")
            fieldName: "phoneRegistration.phone"
            placeholder: "09xxxxxxxxx"
            digits: 11
            value: root.model.phone
            onEdited: value => root.model.phone = value
            onAccepted: root.model.ActionSubmitPhone()
        }
        Button {
            Layout.alignment: Qt.AlignHCenter
            Layout.minimumWidth: 480
            objectName: "phoneRegistration.confirm"
            interactable: root.model.canConfirm
            onClicked: root.model.ActionSubmitPhone()

            GoldSecondsCaption { button: parent; markup: root.model.confirmCaption }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 560
        visible: root.shownStep === PhoneRegistration.CodeStep
        opacity: root.stepOpacity
        spacing: Theme.gap

        DigitsPrompt {
            iconName: "envelope"
            hint: root.model.codeHint
            fieldName: "phoneRegistration.code"
            placeholder: "– – – – – –"
            digits: 6
            value: root.model.code
            onEdited: value => root.model.code = value
            onAccepted: root.model.ActionVerifyOtpCode()
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Button {
                Layout.minimumWidth: 360
                objectName: "phoneRegistration.resend"
                tone: Theme.plum
                interactable: root.model.canResend
                onClicked: root.model.ReSendOtp()

                GoldSecondsCaption { button: parent; markup: root.model.resendCaption }
            }
            Button {
                Layout.minimumWidth: 360
                objectName: "phoneRegistration.submit"
                text: "تایید کد"
                interactable: root.model.canSubmit
                onClicked: root.model.ActionVerifyOtpCode()
            }
        }
    }
}

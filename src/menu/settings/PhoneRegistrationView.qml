pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

Popup {
    id: root

    required property PhoneRegistration model

    objectName: "phoneRegistration"
    manager: model
    title: "ثبت شماره همراه"
    tone: Theme.green
    boxWidth: 1000

    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 560
        visible: root.model.step === PhoneRegistration.PhoneStep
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
            text: root.model.confirmCaption
            enabled: root.model.canConfirm
            onClicked: root.model.ActionSubmitPhone()
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 560
        visible: root.model.step === PhoneRegistration.CodeStep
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
                text: root.model.resendCaption
                tone: Theme.plum
                enabled: root.model.canResend
                onClicked: root.model.ReSendOtp()
            }
            Button {
                Layout.minimumWidth: 360
                objectName: "phoneRegistration.submit"
                text: "تایید کد"
                enabled: root.model.canSubmit
                onClicked: root.model.ActionVerifyOtpCode()
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

SignInPopup {
    id: root

    required property LoginForm model

    objectName: "login"
    form: model

    steps: [
        FormStep {
            form: root.model
            step: LoginForm.PhoneStep

            DigitsPrompt {
                iconName: "smartphone"
                hint: Kit.Tags("شماره همراهی را که حساب خود را با آن ثبت کرده‌اید وارد کنید")
                fieldName: "login.phone"
                placeholder: "09xxxxxxxxx"
                digits: 11
                readOnly: !root.model.takesInput
                value: root.model.phone
                onEdited: value => root.model.phone = value
                onAccepted: root.model.SubmitPhone()
            }

            Button {
                Layout.alignment: Qt.AlignHCenter
                Layout.minimumWidth: 480
                objectName: "login.submitPhone"
                interactable: root.model.canRequestCode
                onClicked: root.model.SubmitPhone()

                GoldSecondsCaption { button: parent; markup: root.model.submitCaption }
            }
        },
        FormStep {
            form: root.model
            step: LoginForm.CodeStep

            DigitsPrompt {
                iconName: "envelope"
                hint: root.model.codeHint
                fieldName: "login.code"
                placeholder: "– – – – – –"
                digits: 6
                readOnly: !root.model.takesInput
                value: root.model.code
                onEdited: value => root.model.code = value
                onAccepted: root.model.SubmitCode()
            }

            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                IconButton {
                    objectName: "login.back"
                    iconName: "back"
                    onClicked: root.model.BackToPhone()
                }
                Button {
                    width: 360
                    objectName: "login.submitCode"
                    text: "تایید و ورود"
                    onClicked: root.model.SubmitCode()
                }
                Button {
                    width: 420
                    objectName: "login.resend"
                    tone: Theme.purple
                    interactable: root.model.canRequestCode
                    onClicked: root.model.ReSendOtp()

                    GoldSecondsCaption { button: parent; markup: root.model.resendCaption }
                }
            }
        }
    ]
}

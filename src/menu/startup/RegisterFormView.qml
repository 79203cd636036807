import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

SignInPopup {
    id: root

    required property RegisterForm model

    objectName: "register"
    form: model

    steps: [
        FormStep {
            form: root.model
            step: RegisterForm.GenderStep

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Row {
                    anchors.centerIn: parent
                    spacing: 64

                    GenderCard {
                        objectName: "register.male"
                        text: "آقا"
                        portrait: "HalfBody/Kaveh_Default"
                        tone: Theme.blue
                        checked: root.model.gender === "Male"
                        onClicked: root.model.OnGenderValueChange("Male")
                    }
                    GenderCard {
                        objectName: "register.female"
                        text: "خانم"
                        portrait: "HalfBody/Shirin_Default"
                        tone: Theme.purple
                        checked: root.model.gender === "Female"
                        onClicked: root.model.OnGenderValueChange("Female")
                    }
                }
            }

            Button {
                Layout.alignment: Qt.AlignHCenter
                Layout.minimumWidth: 480
                objectName: "register.submitGender"
                text: "ادامه"
                onClicked: root.model.SubmitGender()
            }
        },
        FormStep {
            form: root.model
            step: RegisterForm.AgeStep

            DigitsPrompt {
                iconName: "cake-slice"
                hint: Kit.Tags("سال تولد خود را به شمسی و در چهار رقم وارد کنید")
                fieldName: "register.birthYear"
                placeholder: "13xx"
                digits: 4
                readOnly: !root.model.takesInput
                value: root.model.birthYear
                onEdited: value => root.model.birthYear = value
                onAccepted: root.model.SubmitAge()
            }

            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                IconButton {
                    objectName: "register.back"
                    iconName: "back"
                    onClicked: root.model.BackToGender()
                }
                Button {
                    width: 480
                    objectName: "register.submitAge"
                    text: "ثبت نام"
                    onClicked: root.model.SubmitAge()
                }
            }
        }
    ]
}

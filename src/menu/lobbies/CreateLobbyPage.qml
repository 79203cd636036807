import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// The creation form: the scenarios above, and beneath them the settings of the one in the middle.
Item {
    id: root

    required property CreateLobby form

    SmoothScrollScaler {
        id: carousel

        objectName: "createLobby.scenarios"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: -Theme.margin; topMargin: -Theme.gap }
        height: 340
        model: root.form.scenarios
        onScenarioChange: index => root.form.EventChangeScenario(index)
    }

    ListState {
        anchors.verticalCenterOffset: carousel.height / 2
        visible: !root.form.ready
        loading: carousel.count > 0
        text: "سناریویی برای بازی دوستانه در دسترس نیست"
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; top: carousel.bottom; bottom: parent.bottom }
        spacing: Theme.gap
        visible: opacity > 0
        enabled: root.form.ready
        opacity: root.form.ready ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.slow } }

        FormSection {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            title: "شرایط ورود"

            Switch {
                Layout.fillWidth: true
                objectName: "createLobby.lock"
                text: "لابی خصوصی"
                checked: root.form.locked
                onClicked: root.form.ToggleLock()
            }

            Input {
                Layout.fillWidth: true
                objectName: "createLobby.password"
                implicitHeight: 88
                enabled: root.form.locked
                opacity: enabled ? 1 : 0.45
                text: root.form.password
                placeholderText: "رمز عبور (فقط عدد)"
                iconName: "lock"
                filter: InputFilter.Digits
                onTextEdited: root.form.password = text
            }

            Switch {
                Layout.fillWidth: true
                objectName: "createLobby.ageFilter"
                interactable: !root.form.locked
                opacity: interactable ? 1 : 0.45
                text: "محدودیت رده سنی"
                checked: root.form.ageFilter
                onClicked: root.form.ToggleAgeFilter()
            }

            CounterField {
                objectName: "createLobby.minLevel"
                enabled: !root.form.locked
                counter: root.form.minLevel
                caption: "حداقل سطح"
                iconName: "upgrade"
            }
        }

        FormSection {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1.15
            title: "قوانین میز"

            CounterField {
                objectName: "createLobby.totChallenge"
                counter: root.form.totChallenge
                caption: "کل چالش‌ها"
                iconName: "crossed-swords"
            }

            CounterField {
                objectName: "createLobby.dayChallenge"
                counter: root.form.dayChallenge
                caption: "چالش هر روز"
                iconName: "sun"
            }

            CounterField {
                objectName: "createLobby.talk"
                counter: root.form.talk
                caption: "زمان صحبت (ثانیه)"
                iconName: "conversation"
            }

            CounterField {
                objectName: "createLobby.defence"
                counter: root.form.defence
                caption: "زمان دفاعیه (ثانیه)"
                iconName: "scales"
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 0.85
            spacing: Theme.gap

            FormSection {
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: "حالت بازی"

                Flickable {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: modes.height
                    interactive: contentHeight > height
                    clip: interactive

                    RadioGroup {
                        id: modes

                        objectName: "createLobby.mode"
                        width: parent.width
                        columns: 1
                        titles: root.form.modes
                        current: root.form.mode
                        onPicked: index => root.form.SelectMode(index)
                    }
                }
            }

            EntryButton {
                Layout.fillWidth: true
                objectName: "createLobby.create"
                // Its caption is what the lobby costs.
                price: root.form.price
                costs: ["Life"]
                // Taking the focus ends the editing of a number.
                focusPolicy: Qt.ClickFocus
                onClicked: root.form.CreateLobbyAction()
            }
        }
    }
}

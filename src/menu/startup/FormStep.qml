import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// One step of a sign-in form; it shows while the form is at `step`.
ColumnLayout {
    required property SignInForm form
    required property int step

    anchors.fill: parent
    spacing: Theme.gap
    opacity: form.step === step && !form.leavingStep ? 1 : 0
    visible: form.step === step

    Behavior on opacity { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }
}

import QtQuick
import Vuskhold.Assets
import Vuskhold.Ui

// A scenario's poster. `lit` runs from the dark picture to the bright one.
ButtonBase {
    id: root

    // A Classes::ScenariosData.
    required property var scenario
    property real lit: 1
    property bool friendly: false
    // Off where the name stands alone.
    property bool subNamed: true

    implicitWidth: 560
    implicitHeight: width * 9 / 16

    Halo { color: Theme.amber; opacity: 0.55 * root.lit }

    // The rim is wide enough to cover the corners.
    Item {
        anchors { fill: parent; margins: 4 }

        Picture {
            anchors.fill: parent
            source: Art.ScenarioPoster(root.scenario.Image, false)
            fillMode: Image.PreserveAspectCrop
        }

        Picture {
            anchors.fill: parent
            source: Art.ScenarioPoster(root.scenario.Image, true)
            fillMode: Image.PreserveAspectCrop
            opacity: root.lit
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 150
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.alpha(Theme.night, 0) }
                GradientStop { position: 0.7; color: Theme.alpha(Theme.night, 0.92) }
            }
        }
    }

    RoundRect {
        anchors.fill: parent
        radius: Theme.radiusSmall + 2
        color: "transparent"
        border { width: 5; color: Qt.tint(Theme.line, Theme.alpha(Theme.gold, root.lit)) }
    }

    ScenarioName {
        anchors { left: parent.left; right: stateLine.left; margins: Theme.gap; verticalCenter: stateLine.verticalCenter }
        scenario: root.scenario
        subNamed: root.subNamed
        size: Theme.fontLarge + 2
        fontSizeMode: Text.HorizontalFit
        centered: false
        color: Qt.tint(Theme.textMuted, Theme.alpha(Theme.gold, root.lit))
    }

    Chip {
        id: stateLine

        readonly property var offer: root.friendly ? root.scenario.FriendlyScenarioState : root.scenario.ScenarioState

        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap - 4 }
        visible: text !== ""
        text: offer.Title
        tone: offer.State ? Theme.success : Theme.textMuted
    }

    Chip {
        anchors { right: parent.right; top: parent.top; margins: Theme.gap - 4 }
        visible: root.scenario.LabelTag.State
        text: root.scenario.LabelTag.Tag
        iconName: "star"
    }
}

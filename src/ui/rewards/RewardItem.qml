pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Assets
import Vuskhold.Ui
import Vuskhold.Wire

// One reward line as a tile. It pops in when `shown` turns true.
Item {
    id: root

    // A Classes::OverallRewards.
    required property var reward
    // What the tile shows, when its model asked Art for something other than the reward's own picture.
    property url picture: Art.Reward(reward.ImageType, reward.Image)
    property real size: 220
    property bool shown: true
    // The scale it pops in from, and whether it fades in too or shows at once.
    property real popFrom: 1.5
    property bool fades: true
    readonly property bool full: reward.Label === Words.RewardLabel.FullSpace

    objectName: "reward." + reward.RewardName
    implicitWidth: size
    implicitHeight: size + name.height
    opacity: shown ? 1 : 0
    scale: shown ? 1 : popFrom

    Behavior on opacity { enabled: root.fades; NumberAnimation { duration: Theme.fast } }
    Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.InOutBack } }

    Rays {
        anchors.centerIn: frame
        visible: root.reward.Focus
        width: root.size * 1.9
        height: width
        opacity: 0.8
    }

    Picture {
        id: frame

        width: root.size
        height: root.size
        source: Art.RewardFrame(root.reward.FrameColor)

        Halo { drop: 8 }

        Picture {
            id: icon

            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; margins: root.size * 0.1 }
            width: root.size * 0.62
            height: width
            visible: !root.full
            source: root.picture
        }

        // Not received for want of room: the icon is greyed by a tint, drawn from its own texture with no layer,
        // and the tile stays as it is.
        Repeater {
            model: root.full ? 1 : 0

            ShaderEffect {
                readonly property Image source: icon.image
                readonly property color tint: "#747474"

                x: icon.x + (icon.width - icon.image.paintedWidth) / 2
                y: icon.y + (icon.height - icon.image.paintedHeight) / 2
                width: icon.image.paintedWidth
                height: icon.image.paintedHeight
                supportsAtlasTextures: true
                fragmentShader: "qrc:/Vuskhold/Ui/shaders/tint.frag.qsb"
            }
        }

        Label {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: root.size * 0.04 }
            height: root.size * 0.26
            // Isolated, so that a sign stays on the left of its number.
            text: "\u2066" + root.reward.Value + "\u2069"
            size: root.size * 0.2
            bold: true
            centered: true
            style: Text.Outline
            styleColor: Theme.night
        }

        Chip {
            anchors.centerIn: parent
            visible: root.full
            text: "ظرفیت پر"
            tone: Theme.danger

            SequentialAnimation on opacity {
                running: root.full && root.visible
                loops: Animation.Infinite

                NumberAnimation { to: 0; duration: Theme.paced(1000); easing.type: Easing.InOutQuad }
                NumberAnimation { to: 1; duration: Theme.paced(1000); easing.type: Easing.InOutQuad }
            }
        }

        Chip {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            visible: root.reward.Label === Words.RewardLabel.Special
            text: "ویژه"
            iconName: "star"
        }
    }

    Label {
        id: name

        anchors { horizontalCenter: parent.horizontalCenter; top: frame.bottom }
        width: root.size + Theme.gapSmall
        height: root.size * 0.26
        text: root.reward.RewardNameFa
        size: Math.max(Theme.fontTiny, root.size * 0.135)
        fontSizeMode: Text.HorizontalFit
        centered: true
        color: root.full ? Theme.textFaint : Theme.gold
    }
}

import QtQuick
import Vuskhold.Ui

// A swell of 5 % that settles back, every 2 s, for as long as it runs.
SequentialAnimation {
    id: root

    property QtObject target
    property string property: "scale"

    loops: Animation.Infinite
    NumberAnimation { target: root.target; property: root.property; to: 1.05; duration: Theme.paced(350); easing.type: Easing.OutQuad }
    NumberAnimation { target: root.target; property: root.property; to: 1; duration: Theme.paced(1650); easing.type: Easing.OutElastic }
}

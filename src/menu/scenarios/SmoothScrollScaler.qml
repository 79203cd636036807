pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

// A carousel of scenario banners, which grow, light up and rise towards the middle. Letting go of it, or a tap on a
// banner, chooses one. Each banner is named "<objectName>.<NameEn>".
ListView {
    id: root

    readonly property real bannerWidth: 540
    // From this far off the middle a banner is dark and at its smallest.
    readonly property real reach: 1.1 * bannerWidth
    readonly property real minScale: 0.9

    signal scenarioChange(int index)

    orientation: ListView.Horizontal
    spacing: Theme.gapSmall
    interactive: count > 1
    snapMode: ListView.SnapToItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: (width - bannerWidth) / 2
    preferredHighlightEnd: (width + bannerWidth) / 2
    highlightMoveDuration: Theme.normal
    highlightMoveVelocity: -1
    onMovementEnded: scenarioChange(currentIndex)

    delegate: Item {
        id: place

        required property int index
        required property var modelData
        readonly property real distance: (x + width / 2 - root.contentX - root.width / 2) / root.reach
        readonly property real nearness: Math.max(0, 1 - distance * distance)

        width: root.bannerWidth
        height: root.height

        Item {
            width: parent.width
            height: banner.height
            y: Theme.gap + 12 * (1 - place.nearness)
            scale: root.minScale + place.nearness * (1 - root.minScale)

            ScenarioBanner {
                id: banner

                objectName: root.objectName + "." + place.modelData.NameEn
                width: parent.width
                height: root.height - 2 * Theme.gap
                scenario: place.modelData
                friendly: true
                lit: place.nearness
                onClicked: {
                    root.currentIndex = place.index
                    root.scenarioChange(place.index)
                }
            }
        }
    }
}

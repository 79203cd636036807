pragma ComponentBehavior: Bound
import QtQuick
import Vuskhold.Menu
import Vuskhold.Ui

Panel {
    id: root

    required property ScenarioController model

    objectName: "scenarios"
    manager: model
    title: "سناریوها"
    iconName: "scroll-unfurled"

    ListPane {
        id: banners

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: -Theme.gap }
        width: 560
        topMargin: Theme.gap
        bottomMargin: Theme.gap
        spacing: Theme.gap - 4
        model: root.model.banners
        loading: root.model.busy
        emptyText: "سناریویی در دسترس نیست"

        delegate: Item {
            id: row

            required property int index
            required property var modelData

            width: ListView.view.width
            height: banner.height

            ScenarioBanner {
                id: banner

                objectName: "scenarios." + row.modelData.NameEn
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 2 * Theme.gap
                height: 268
                scenario: row.modelData
                lit: row.index === root.model.current ? 1 : 0
                onClicked: root.model.EventChangeScenario(row.index)

                Behavior on lit {
                    id: light

                    NumberAnimation { duration: Theme.paced(light.targetValue ? 500 : 1000) }
                }
            }
        }
    }

    Frame {
        anchors { left: banners.right; leftMargin: Theme.gapSmall; right: parent.right; top: parent.top; bottom: parent.bottom }

        ScenarioDescription {
            id: description

            objectName: "scenarios.description"
            anchors { fill: parent; margins: 44; topMargin: 16; bottomMargin: 20 }
            visible: opacity > 0
            opacity: root.model.busy || root.model.current < 0 ? 0 : 1
            scenario: root.model.described

            Behavior on opacity { NumberAnimation { duration: Theme.slow } }
        }

        ListState {
            visible: !description.visible
            loading: root.model.busy
            text: "به‌زودی سناریوهای تازه از راه می‌رسند"
            iconName: "scroll-unfurled"
        }
    }
}

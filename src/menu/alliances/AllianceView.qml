pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vuskhold.Menu
import Vuskhold.Ui

// The alliance's home: its details, its members by rank, and what the player's rank lets him do.
Panel {
    id: root

    required property AlliancePanel model

    component Action: Button {
        Layout.fillWidth: true
        implicitHeight: Theme.touch + 10
        tone: Theme.plum
    }

    objectName: "alliance"
    manager: model
    title: root.model.name
    iconName: "shield"
    tint: Theme.blue
    header: Tabs {
        objectName: "alliance.tabs"
        markerDuration: Theme.paced(200)
        markerEasing: Easing.InOutCubic
        markerTone: Theme.gold
        activeColor: "#315285"
        idleColor: "#8FADFF"
        implicitWidth: 1150
        titles: ["اتحاد", "اعضا", "تکنولوژی", "رویدادها", "مدیریت"]
        icons: ["shield", "three-friends", "upgrade", "scroll-unfurled", "cog"]
        current: root.model.tabs.current
        slides: root.model.tabs.slides
        onPicked: index => root.model.tabs.Pick(index)

        Badge {
            objectName: "alliance.tabs.requests"
            // The stage is mirrored and x is not: the last tab is the leftmost.
            x: parent.width / 5 - 40
            y: -6
            count: root.model.requestCount
            text: root.model.requestNotice
        }
    }

    // Details.
    RowLayout {
        anchors.fill: parent
        visible: root.model.tabs.current === AlliancePanel.Details
        spacing: Theme.gapLarge

        ColumnLayout {
            Layout.preferredWidth: 560
            Layout.fillHeight: true
            spacing: Theme.gap

            AllianceBadge {
                objectName: "alliance.badge"
                Layout.alignment: Qt.AlignHCenter
                size: 300
                source: root.model.badge
                sparkles: true
            }

            Title {
                Layout.fillWidth: true
                objectName: "alliance.name"
                text: root.model.tag + " " + root.model.name
            }

            Flow {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gapSmall

                Chip {
                    objectName: "alliance.leader"
                    visible: root.model.hasLeader
                    iconName: "crown"
                    text: "\u2068" + (root.model.leader.name ?? "") + "\u2069"
                }
                Chip { iconName: "upgrade"; text: "سطح " + root.model.level }
                Chip { iconName: "users"; text: root.model.capacity }
                Chip { iconName: "laurels"; text: root.model.totalTrophies }
                Chip { iconName: "user"; text: root.model.rankTitle; tone: Theme.moon }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            FormSection {
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: "اطلاعیه اتحاد"

                Label {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    objectName: "alliance.notice"
                    text: root.model.notice
                    verticalAlignment: Text.AlignTop
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Chip {
                    objectName: "alliance.joinType"
                    text: root.model.joinType
                    iconName: root.model.openToJoin ? "entry-door" : "lock"
                    tone: Theme.green
                }
                Chip { text: "کاپ لازم: " + root.model.requiredTrophy; iconName: "laurels" }
                Item { Layout.fillWidth: true }

                IconButton {
                    objectName: "alliance.quickApproval"
                    visible: root.model.canApprove
                    iconName: "users"
                    text: "درخواست‌ها"
                    badge: root.model.requestCount
                    badgeText: root.model.requestNotice
                    onClicked: root.model.OpenApproval()
                }
                IconButton {
                    objectName: "alliance.quickLetter"
                    visible: root.model.canSendLetter && root.model.rank >= 4
                    iconName: "envelope"
                    text: "نامه"
                    onClicked: root.model.SendLetter()
                }
            }
        }
    }

    // Members.
    Flickable {
        anchors.fill: parent
        visible: root.model.tabs.current === AlliancePanel.Members
        contentHeight: members.implicitHeight
        clip: true

        ColumnLayout {
            id: members

            width: parent.width
            spacing: Theme.gap

            Card {
                Layout.fillWidth: true
                implicitHeight: 170
                highlighted: true
                visible: root.model.hasLeader

                PlayerRow {
                    anchors { fill: parent; margins: 10 }
                    objectName: "alliance.leader"
                    line: root.model.leader
                    trophies: root.model.leader.trophies
                    onTapped: root.model.TapMember(root.model.leader.tag)

                    Chip { anchors.verticalCenter: parent.verticalCenter; iconName: "crown"; text: "رهبر اتحاد" }
                }
            }

            MemberGroup { Layout.fillWidth: true; panel: root.model; group: 0; title: "معاونان" }
            MemberGroup { Layout.fillWidth: true; panel: root.model; group: 1; title: "افسران" }
            MemberGroup { Layout.fillWidth: true; panel: root.model; group: 2; title: "اعضای ارشد" }
            MemberGroup { Layout.fillWidth: true; panel: root.model; group: 3; title: "اعضا" }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 300
                visible: root.model.memberCount === 0

                ListState {
                    text: "هنوز بازیکنی به اتحاد نپیوسته است"
                    iconName: "users"
                }
            }
        }
    }

    // What the rank allows.
    GridLayout {
        anchors { fill: parent; margins: Theme.gapLarge }
        visible: root.model.tabs.current === AlliancePanel.Actions
        columns: 2
        columnSpacing: Theme.gapLarge
        rowSpacing: Theme.gap

        Action {
            objectName: "alliance.settings"
            visible: root.model.canChangeSettings
            text: "تنظیمات اتحاد"
            iconName: "cog"
            onClicked: root.model.OpenSettings()
        }
        Action {
            objectName: "alliance.approval"
            visible: root.model.canApprove
            text: root.model.requestCount > 0 ? "درخواست‌های عضویت  " + root.model.requestNotice : "درخواست‌های عضویت"
            iconName: "users"
            onClicked: root.model.OpenApproval()
        }
        Action {
            objectName: "alliance.letter"
            visible: root.model.canSendLetter && root.model.rank >= 4
            text: "نامه به همه اعضا"
            iconName: "envelope"
            onClicked: root.model.SendLetter()
        }
        Action {
            objectName: "alliance.list"
            text: "لیست اتحادها"
            iconName: "search"
            onClicked: root.model.OpenList()
        }
        Action {
            objectName: "alliance.ranking"
            text: "رتبه‌بندی اتحادها"
            iconName: "podium-winner"
            onClicked: root.model.ComingSoon()
        }
        Action {
            objectName: "alliance.invite"
            visible: root.model.canApprove
            text: "دعوت به اتحاد"
            iconName: "share"
            onClicked: root.model.ComingSoon()
        }
        Action {
            objectName: "alliance.leave"
            visible: root.model.canLeave
            text: "ترک اتحاد"
            iconName: "exit-door"
            tone: Theme.red
            onClicked: root.model.LeaveAlliance()
        }
        Action {
            objectName: "alliance.delete"
            visible: root.model.canDelete
            text: "حذف اتحاد"
            iconName: "close"
            tone: Theme.red
            onClicked: root.model.DeleteAlliance()
        }
        Item { Layout.fillHeight: true; Layout.columnSpan: 2 }
    }

    // Nothing takes a tap until the badge has faded in.
    InputShield { visible: !root.model.reveal.ready }
}

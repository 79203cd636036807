import QtQuick
import QtQuick.Layouts
import Vuskhold.Assets
import Vuskhold.Ui

// A player's portrait and name, beside his league and his record on both sides.
RowLayout {
    id: root

    required property ProfileFigures figures
    // The portrait in the player's frame, as the home shows it; the profile page rings it with the level alone.
    property bool framed: false

    component Figure: Card {
        property alias picture: emblem.source
        property alias iconName: glyph.name
        property alias value: amount.text
        property alias caption: meaning.text

        Layout.fillWidth: true
        implicitWidth: 1
        implicitHeight: 132
        sunken: true

        Picture {
            id: emblem

            anchors { left: parent.left; leftMargin: Theme.gapSmall + 4; verticalCenter: parent.verticalCenter }
            width: 96
            height: 96

            Icon { id: glyph; anchors.centerIn: parent; size: 70 }
        }

        Column {
            anchors { left: emblem.right; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            spacing: -8

            Label { id: amount; anchors.left: parent.left; size: Theme.fontLarge; bold: true }
            Label { id: meaning; anchors.left: parent.left; size: Theme.fontSmall; color: Theme.textMuted }
        }
    }

    component Tally: RowLayout {
        property alias caption: label.text
        property alias value: count.text

        Label { id: label; Layout.fillWidth: true; size: Theme.fontSmall + 2; color: Theme.textMuted }
        Label { id: count; bold: true }
    }

    component SideRecord: Card {
        id: side

        property alias title: heading.text
        property alias wins: winCount.value
        property alias cleanSheets: cleanCount.value
        property alias accent: ring.tone
        property alias share: ring.share
        property alias percent: percentText.text

        Layout.fillWidth: true
        implicitWidth: 1
        implicitHeight: 236
        tone: Qt.tint(Theme.surface, Theme.alpha(accent, 0.22))

        RowLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            ColumnLayout {
                spacing: 2

                Label { id: heading; Layout.fillWidth: true; size: Theme.fontLarge; bold: true; color: ring.tone }
                Tally { id: winCount; caption: "برد" }
                Tally { id: cleanCount; caption: "کلین شیت" }
            }

            ProgressRing {
                id: ring

                implicitWidth: 164
                implicitHeight: 164
                thickness: 18

                Label { id: percentText; anchors { centerIn: parent; verticalCenterOffset: -12 } size: Theme.fontLarge; bold: true }
                Label { anchors { centerIn: parent; verticalCenterOffset: 28 } text: "درصد برد"; size: Theme.fontTiny; color: Theme.textMuted }
            }
        }
    }

    spacing: Theme.gapLarge

    ColumnLayout {
        Layout.fillWidth: false
        Layout.preferredWidth: 430
        spacing: Theme.gapSmall

        ProgressRing {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.gapLarge
            implicitWidth: 350
            implicitHeight: 350
            thickness: 18
            share: root.figures.levelRing

            Glow { z: -1; anchors.centerIn: parent; width: 560; height: 560; color: Theme.amber; opacity: 0.35 }
            Avatar {
                objectName: "profileSheet.avatar"
                anchors.centerIn: parent
                size: root.framed ? 250 : 220
                picture: root.figures.user.ProfilePicture
                frame: root.framed ? root.figures.user.AvatarFrame : ""
            }

            LevelBadge {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -10 }
                size: 96
                level: root.figures.user.Level.Level
            }
        }

        RichLabel {
            Layout.fillWidth: true
            markup: root.figures.nameLine
            size: Theme.fontLarge + 4
            bold: true
            centered: true
        }

        Chip { Layout.alignment: Qt.AlignHCenter; text: root.figures.tagLine; iconName: "user"; tone: Theme.textMuted }
    }

    ColumnLayout {
        spacing: Theme.gapSmall + 4

        Card {
            objectName: "profile.league"
            Layout.fillWidth: true
            implicitHeight: 150
            tone: Theme.plum

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gapLarge }
                spacing: Theme.gap

                Picture { implicitWidth: 128; implicitHeight: 128; source: Art.League(root.figures.user.Cup.LeagueName) }

                ColumnLayout {
                    spacing: -10

                    Label { Layout.fillWidth: true; text: "لیگ فعلی"; size: Theme.fontSmall; color: Theme.textMuted }
                    Title { Layout.fillWidth: true; text: root.figures.leagueName; centered: false }
                }

                Title { text: root.figures.user.Cup.CurrentCup; color: Theme.text }
                CurrencyIcon { currency: "Trophy"; size: 84 }
            }
        }

        RowLayout {
            spacing: Theme.gapSmall + 4

            Figure { picture: root.figures.highestLeagueImage; value: root.figures.user.Cup.HighestCup; caption: "بیشترین کاپ" }
            Figure { iconName: "poker-hand"; value: root.figures.user.GameStatistics.TotalPlay; caption: "تعداد بازی" }
            Figure { iconName: "laurels"; value: root.figures.user.Achievement + "%"; caption: "دستاوردها" }
        }

        RowLayout {
            spacing: Theme.gapSmall + 4

            SideRecord {
                title: "شهروند"
                accent: Theme.moon
                wins: root.figures.user.GameStatistics.WinInCity
                cleanSheets: root.figures.user.GameStatistics.CleanSheetInCity
                share: root.figures.percentCityWin / 100
                percent: root.figures.percentCityWin + "%"
            }

            SideRecord {
                title: "مافیا"
                accent: Theme.danger
                wins: root.figures.user.GameStatistics.WinInMafia
                cleanSheets: root.figures.user.GameStatistics.CleanSheetInMafia
                share: root.figures.percentMafiaWin / 100
                percent: root.figures.percentMafiaWin + "%"
            }
        }
    }
}

import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// The tiles of "About": the product line, mail to the developer, the version, the licences, and
// two banners that open the maker's web sites.
Column {
    id: root
    objectName: "aboutSection"

    readonly property alias state: about

    width: parent ? parent.width : implicitWidth

    AboutSectionState {
        id: about
        objectName: "aboutSectionState"
    }
    Component.onDestruction: about.leave()

    SectionTile {
        objectName: "aboutProductTile"
        iconName: "info"
        hoverEnabled: false
        focusPolicy: Qt.NoFocus
        down: false
        title: qsTrId("app.name")
        //% "Local-only · no server · end-to-end encrypted"
        subtitle: qsTrId("sections.about.productLine")
    }
    SectionTile {
        objectName: "aboutMailTile"
        iconName: "mail"
        //% "Email the developer"
        title: qsTrId("sections.about.mail")
        subtitle: about.contactAddress
        onClicked: about.emailDeveloper()
    }
    SectionTile {
        objectName: "aboutVersionTile"
        iconName: "numberSign"
        hoverEnabled: false
        focusPolicy: Qt.NoFocus
        down: false
        //% "Version"
        title: qsTrId("sections.about.version")
        trailing: Component {
            QQC2.Label {
                objectName: "aboutVersionText"
                text: about.version
                color: QuorinTheme.secondaryText
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 14
            }
        }
    }
    SectionTile {
        objectName: "aboutLicensesTile"
        iconName: "document"
        //% "Open-source licenses"
        title: qsTrId("sections.about.licenses")
        onClicked: about.openLicenses()
    }
    Item { width: 1; height: 8 }
    Column {
        x: 16
        width: root.width - 32
        spacing: 10
        AboutLinkBanner {
            objectName: "aboutWebsiteBanner"
            width: parent.width
            //% "quorin.app"
            title: qsTrId("sections.about.websiteTitle")
            //% "News, help and downloads for Quorin"
            caption: qsTrId("sections.about.websiteCaption")
            onClicked: about.openSite(0)
        }
        AboutLinkBanner {
            objectName: "aboutGuideBanner"
            width: parent.width
            startColor: QuorinTheme.tertiary
            endColor: QuorinTheme.textOnTertiaryContainer
            //% "User guide"
            title: qsTrId("sections.about.guideTitle")
            //% "Backups, the browser vault and sign-in records, step by step"
            caption: qsTrId("sections.about.guideCaption")
            onClicked: about.openSite(1)
        }
    }
}

import QtQuick
import Quorin

// The icon of an archive item's type: image, document or compressed file.
QuorinIcon {
    id: root

    /// ArchiveListModel.Cat of the item.
    property int type: ArchiveListModel.Doc

    name: root.type === ArchiveListModel.Image ? "image"
          : root.type === ArchiveListModel.Archive ? "fileZip" : "document"
    color: QuorinTheme.primary
}

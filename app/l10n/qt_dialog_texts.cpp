/*
 * Supplies Qt's file dialog with translations from a fixed table of rows, each holding a language,
 * a Qt context, an English source text and its translation. translate scans the table for a row
 * whose language equals the one given at construction and whose context and source text match byte
 * for byte. It returns that row's translation decoded from UTF-8. When no row matches it returns
 * an empty string, which Qt takes as no translation, so other installed translators or the English
 * source apply. The disambiguation and plural count are ignored, so each context and source pair
 * maps to exactly one translation per language.
 */
#include "l10n/qt_dialog_texts.h"

#include <cstring>

namespace quorin {

namespace {

// One table row; all four fields point to string literals, so they live for the whole program and
// the table can be constexpr.
struct Text
{
    // Compared with the translator's language code as a whole string, so a row for "vi" matches
    // only a translator built with exactly "vi", not a longer code such as "vi_VN".
    const char* language;
    // Qt's translation context, the class name Qt passes to translate; the same English text can
    // sit under several contexts with its own row each.
    const char* context;
    // Must equal the text Qt passes byte for byte, including "&" accelerator markers, "%1"
    // placeholders and "\n" line breaks; any difference means no match.
    const char* source;
    // Keeps the source's "%1" and line breaks, but may move the accelerator to another letter. For
    // example, "&New Folder" becomes "Thư mục &mới".
    const char* translation;
};

// The texts the dialog shows, by Qt's context: its labels, buttons, tool tips and questions, the
// list's column titles and type words, and the name field's context menu.
constexpr Text texts[] = {
    // The list's type column names folders and drives in its own context in Qt 6.
    {"ko", "QAbstractFileIconProvider", "Folder", "폴더"},
    {"ko", "QAbstractFileIconProvider", "Drive", "드라이브"},
    {"ja", "QAbstractFileIconProvider", "Folder", "フォルダー"},
    {"ja", "QAbstractFileIconProvider", "Drive", "ドライブ"},
    {"vi", "QAbstractFileIconProvider", "Folder", "Thư mục"},
    {"vi", "QAbstractFileIconProvider", "Drive", "Ổ đĩa"},

    {"vi", "QFileDialog", "Look in:", "Tìm trong:"},
    {"vi", "QFileDialog", "File &name:", "&Tên tệp:"},
    {"vi", "QFileDialog", "Files of type:", "Loại tệp:"},
    {"vi", "QFileDialog", "Directory:", "Thư mục:"},
    {"vi", "QFileDialog", "Back", "Quay lại"},
    {"vi", "QFileDialog", "Forward", "Tiến tới"},
    {"vi", "QFileDialog", "Parent Directory", "Thư mục cha"},
    {"vi", "QFileDialog", "Create New Folder", "Tạo thư mục mới"},
    {"vi", "QFileDialog", "Create a New Folder", "Tạo một thư mục mới"},
    {"vi", "QFileDialog", "List View", "Xem dạng danh sách"},
    {"vi", "QFileDialog", "Detail View", "Xem chi tiết"},
    {"vi", "QFileDialog", "Go back", "Quay lại"},
    {"vi", "QFileDialog", "Go forward", "Tiến tới"},
    {"vi", "QFileDialog", "Go to the parent directory", "Lên thư mục cha"},
    {"vi", "QFileDialog", "Change to list view mode", "Chuyển sang xem dạng danh sách"},
    {"vi", "QFileDialog", "Change to detail view mode", "Chuyển sang xem chi tiết"},
    {"vi", "QFileDialog", "Sidebar", "Thanh bên"},
    {"vi", "QFileDialog", "List of places and bookmarks", "Danh sách địa điểm và dấu trang"},
    {"vi", "QFileDialog", "Files", "Tệp"},
    {"vi", "QFileDialog", "Open", "Mở"},
    {"vi", "QFileDialog", "Save As", "Lưu thành"},
    {"vi", "QFileDialog", "Find Directory", "Tìm thư mục"},
    {"vi", "QFileDialog", "&Open", "&Mở"},
    {"vi", "QFileDialog", "&Save", "&Lưu"},
    {"vi", "QFileDialog", "&Choose", "&Chọn"},
    {"vi", "QFileDialog", "Directories", "Thư mục"},
    {"vi", "QFileDialog", "All Files (*)", "Mọi tệp (*)"},
    {"vi", "QFileDialog", "All files (*)", "Mọi tệp (*)"},
    {"vi", "QFileDialog", "New Folder", "Thư mục mới"},
    {"vi", "QFileDialog", "&New Folder", "Thư mục &mới"},
    {"vi", "QFileDialog", "&Rename", "Đổi &tên"},
    {"vi", "QFileDialog", "&Delete", "&Xóa"},
    {"vi", "QFileDialog", "Show &hidden files", "Hiện tệp &ẩn"},
    {"vi", "QFileDialog", "Recent Places", "Địa điểm gần đây"},
    {"vi", "QFileDialog", "My Computer", "Máy tính của tôi"},
    {"vi", "QFileDialog", "Unknown", "Không rõ"},
    {"vi", "QFileDialog", "Drive", "Ổ đĩa"},
    {"vi", "QFileDialog", "File", "Tệp"},
    {"vi", "QFileDialog", "Folder", "Thư mục"},
    {"vi", "QFileDialog", "File Folder", "Thư mục tệp"},
    {"vi", "QFileDialog", "%1 File", "Tệp %1"},
    {"vi", "QFileDialog", "Alias", "Bí danh"},
    {"vi", "QFileDialog", "Shortcut", "Lối tắt"},
    {"vi", "QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 đã có.\nBạn có muốn thay thế không?"},
    {"vi", "QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nKhông tìm thấy tệp.\nHãy kiểm tra lại tên tệp."},
    {"vi", "QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nKhông tìm thấy thư mục.\nHãy kiểm tra lại tên thư mục."},
    {"vi", "QFileDialog", "Are you sure you want to delete '%1'?", "Bạn có chắc muốn xóa '%1' không?"},
    {"vi", "QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "'%1' đang được chống ghi.\nBạn vẫn muốn xóa?"},
    {"vi", "QFileDialog", "Could not delete directory.", "Không thể xóa thư mục."},

    {"vi", "QFileSystemModel", "Name", "Tên"},
    {"vi", "QFileSystemModel", "Size", "Kích thước"},
    {"vi", "QFileSystemModel", "Type", "Loại"},
    {"vi", "QFileSystemModel", "Kind", "Loại"},
    {"vi", "QFileSystemModel", "Date Modified", "Ngày sửa đổi"},
    {"vi", "QFileSystemModel", "My Computer", "Máy tính của tôi"},
    {"vi", "QFileSystemModel", "Computer", "Máy tính"},
    {"vi", "QFileSystemModel", "Invalid filename", "Tên tệp không hợp lệ"},
    {"vi", "QFileSystemModel",
     "<b>The name \"%1\" cannot be used.</b><p>Try using another name, with fewer characters or no punctuation marks.",
     "<b>Không thể dùng tên \"%1\".</b><p>Hãy thử tên khác, ít ký tự hơn hoặc không có dấu câu."},

    {"vi", "QPlatformTheme", "Open", "Mở"},
    {"vi", "QPlatformTheme", "Save", "Lưu"},
    {"vi", "QPlatformTheme", "Cancel", "Hủy"},
    {"vi", "QPlatformTheme", "Close", "Đóng"},
    {"vi", "QPlatformTheme", "OK", "OK"},
    {"vi", "QPlatformTheme", "&Yes", "&Có"},
    {"vi", "QPlatformTheme", "&No", "&Không"},

    {"vi", "QLineEdit", "&Undo", "&Hoàn tác"},
    {"vi", "QLineEdit", "&Redo", "&Làm lại"},
    {"vi", "QLineEdit", "Cu&t", "Cắ&t"},
    {"vi", "QLineEdit", "&Copy", "&Sao chép"},
    {"vi", "QLineEdit", "&Paste", "&Dán"},
    {"vi", "QLineEdit", "Delete", "Xóa"},
    {"vi", "QLineEdit", "Select All", "Chọn tất cả"},
};

} // namespace

// The disambiguation and plural count are unnamed and unused; matching rests on language, context
// and source alone.
QString QtDialogTexts::translate(const char* context, const char* sourceText, const char*, int) const
{
    // A null context or source cannot be compared with strcmp, so it gets no translation.
    if (!context || !sourceText)
        return {};
    // A linear scan in table order; the first matching row wins.
    for (const Text& text : texts) {
        // Both fields are compared with strcmp because Qt hands over the raw C strings it was
        // given.
        if (language_ == QLatin1String(text.language) && std::strcmp(context, text.context) == 0
            && std::strcmp(sourceText, text.source) == 0)
            return QString::fromUtf8(text.translation);
    }
    // An empty QString, which Qt treats as "not translated here".
    return {};
}

} // namespace quorin

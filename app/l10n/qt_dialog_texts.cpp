#include "l10n/qt_dialog_texts.h"

#include <cstring>

namespace quorin {

namespace {

struct Text
{
    const char* language;
    const char* source;
    const char* translation;
};

constexpr Text texts[] = {
    {"ko", "File name", "파일 이름"}, {"ko", "Filter", "필터"},
    {"ja", "File name", "ファイル名"}, {"ja", "Filter", "フィルター"},
    {"vi", "File name", "Tên tệp"},   {"vi", "Filter", "Bộ lọc"},
};

} // namespace

QString QtDialogTexts::translate(const char* context, const char* sourceText, const char*, int) const
{
    // Qt's dialog QML files give their own file names as the context.
    if (!context || !sourceText || std::strcmp(context, "FileDialog") != 0)
        return {};
    for (const Text& text : texts) {
        if (language_ == QLatin1String(text.language) && std::strcmp(sourceText, text.source) == 0)
            return QString::fromUtf8(text.translation);
    }
    return {};
}

} // namespace quorin

#pragma once

// Qt's own texts of its file dialog (QFileDialog's widget dialog, shown where the desktop has no
// native one) that Qt 6.4's catalogues lack: all of them in Vietnamese, for which Debian ships no
// Qt catalogue, and the file-type words of the list in every language. Installed with Qt's
// catalogues while such a language is on.

#include <QTranslator>

namespace quorin {

class QtDialogTexts : public QTranslator
{
public:
    explicit QtDialogTexts(QString language) : language_(std::move(language)) {}

    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation,
                                    int n) const override;

private:
    QString language_;
};

} // namespace quorin

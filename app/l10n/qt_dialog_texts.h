#pragma once

// The two labels of Qt's own file dialog ("File name", "Filter") that Qt 6.4's catalogues lack,
// in the languages it lacks them for. Installed with Qt's catalogues while such a language is on.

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

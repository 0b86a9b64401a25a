#pragma once

// The section "About": the product line, mail to the developer, the version, the licences and the
// maker's two web sites.

#include "widgets/screen_state.h"

#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace quorin {

class ExternalOpener;
class NavigationService;

class AboutSectionState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    /// The developer's contact address.
    Q_PROPERTY(QString contactAddress READ contactAddress CONSTANT)
    /// The application's version text.
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    static inline const QString contactAddressText = QStringLiteral("hello@quorin.app");
    static inline const QUrl websiteUrl{QStringLiteral("https://quorin.app")};
    static inline const QUrl guideUrl{QStringLiteral("https://quorin.app/guide")};
    static inline const QUrl licensePageUrl{QStringLiteral("qrc:/qt/qml/Quorin/application/LicensePage.qml")};

    explicit AboutSectionState(QObject* parent = nullptr);
    ~AboutSectionState() override;

    [[nodiscard]] QString contactAddress() const { return contactAddressText; }
    [[nodiscard]] QString version() const;

    /// The "mailto" address with the product name as its subject.
    [[nodiscard]] static QUrl mailUrl();

    /// A mail to the developer; without a mail client the address shows as a snack bar.
    Q_INVOKABLE void emailDeveloper();
    /// The licence page under the product name and the version.
    Q_INVOKABLE void openLicenses();
    /// One of the maker's web sites (0: the product's site, 1: its guide).
    Q_INVOKABLE void openSite(int which);

protected:
    void readServices(const ScreenServices& services) override;

private:
    ExternalOpener* opener_ = nullptr;
    NavigationService* navigation_ = nullptr;
};

} // namespace quorin

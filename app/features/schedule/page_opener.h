#pragma once

// Pushes a page and awaits its result. The schedule screens push their pages through this when
// the registry holds one (tests record what was asked), else through the navigation service.

#include <QCoroTask>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

namespace quorin {

class PageOpener
{
public:
    virtual ~PageOpener() = default;
    virtual QCoro::Task<QVariant> pushPage(QUrl url, QVariantMap properties) = 0;
};

} // namespace quorin

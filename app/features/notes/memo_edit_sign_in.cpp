// The memo editor's sign-in side: the password area (reveal, copy and edit behind the owner
// check), rule-based suggestions with their sheet and prompts, and the site section.

#include "features/notes/memo_edit_state.h"

#include "core/password/password_suggester.h"
#include "core/platform/open_in_browser.h"
#include "core/util/clipboard_guard.h"
#include "core/util/normalize_site_url.h"
#include "features/notes/memo_edit_helpers.h"
#include "state/owner_authenticator.h"
#include "state/vault_controller.h"
#include "widgets/dialog_host.h"
#include "widgets/navigation_service.h"

#include <exception>

namespace quorin {

using memo_edit::snack;

namespace {

// The rule page pushed when the vault has no usable password rule.
const QUrl ruleScreenUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/rules/PasswordRuleScreen.qml"));
// The sheet that shows a suggestion; suggestFlow acts on its "copy" or "apply" result.
const QUrl suggestSheetUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/notes/SuggestSheet.qml"));

// The snack text after a copy, filled with the number of seconds after which ClipboardGuard clears
// the clipboard.
QString copiedText()
{
    return qtTrId("memo.copied").arg(ClipboardGuard::clearAfterSeconds);
}

} // namespace

// Like the other field setters, emits only on a real change, and fieldsChanged is shared with
// title, content and category.
void MemoEditState::setSite(const QString& text)
{
    if (site_ == text)
        return;
    site_ = text;
    Q_EMIT fieldsChanged();
}

void MemoEditState::setUserId(const QString& text)
{
    if (userId_ == text)
        return;
    userId_ = text;
    Q_EMIT fieldsChanged();
}

// passwordBuffer_ is the text in the field. For an existing memo it differs from committed_ until
// confirmEditPassword or cancelEditPassword brings them together.
void MemoEditState::setPasswordBuffer(const QString& text)
{
    if (passwordBuffer_ == text)
        return;
    passwordBuffer_ = text;
    // A new memo has no edit step: what is typed is what the form holds.
    if (isNew())
        committed_ = text;
    Q_EMIT passwordChanged();
}

// An existing memo's password is revealed only through toggleRevealFlow, which asks for the owner
// check.
void MemoEditState::flipPasswordHidden()
{
    // Only the new memo's own typing flips without the owner check.
    if (!isNew())
        return;
    passwordHidden_ = !passwordHidden_;
    Q_EMIT passwordChanged();
}

// Shows or hides the field used while editing; no check is asked, since startEditFlow already
// passed one.
void MemoEditState::flipNewPasswordHidden()
{
    newPasswordHidden_ = !newPasswordHidden_;
    Q_EMIT passwordChanged();
}

// The typed text becomes the committed password, edit mode ends, and the password is hidden again.
void MemoEditState::confirmEditPassword()
{
    committed_ = passwordBuffer_;
    editingPassword_ = false;
    passwordHidden_ = true;
    Q_EMIT passwordChanged();
}

// Discards the typing by restoring the buffer from committed_, then leaves edit mode hidden.
void MemoEditState::cancelEditPassword()
{
    passwordBuffer_ = committed_;
    editingPassword_ = false;
    passwordHidden_ = true;
    Q_EMIT passwordChanged();
}

// Yields true without asking when there is no authenticator or none is available on the device;
// otherwise the outcome of the owner check. The pointer is copied before the first await.
QCoro::Task<bool> MemoEditState::authIfAvailable()
{
    if (!owner_)
        co_return true;
    OwnerAuthenticator* owner = owner_;
    if (!co_await owner->isAvailable())
        co_return true;
    co_return co_await owner->authenticate(qtTrId("memo.authReason"));
}

QCoro::Task<> MemoEditState::copySecret(QString text)
{
    // The snack is shown only if the editor still exists once the copy has finished.
    auto self = guard(this);
    co_await ClipboardGuard::copySensitive(text);
    if (self)
        snack(copiedText());
}

QCoro::Task<> MemoEditState::toggleRevealFlow()
{
    // Hiding needs no check; only revealing asks for it.
    if (!passwordHidden_) {
        passwordHidden_ = true;
        Q_EMIT passwordChanged();
        co_return;
    }
    auto self = guard(this);
    const bool passed = co_await authIfAvailable();
    if (!passed || !self)
        co_return;
    passwordHidden_ = false;
    Q_EMIT passwordChanged();
}

QCoro::Task<> MemoEditState::copyPasswordFlow()
{
    auto self = guard(this);
    const bool passed = co_await authIfAvailable();
    if (!passed || !self)
        co_return;
    // Copies the committed password, not what is being typed.
    co_await copySecret(committed_);
}

QCoro::Task<> MemoEditState::copyShownFlow(QString text)
{
    // Copies the given text without any owner check.
    co_await copySecret(std::move(text));
}

QCoro::Task<> MemoEditState::startEditFlow()
{
    auto self = guard(this);
    const bool passed = co_await authIfAvailable();
    if (!passed || !self)
        co_return;
    // The edit starts from the committed password, with the new field visible.
    passwordBuffer_ = committed_;
    editingPassword_ = true;
    newPasswordHidden_ = false;
    Q_EMIT passwordChanged();
}

// Yields true only when the user agrees and the rule page was pushed. It yields false with no
// dialog host, when the question is declined, when the editor is gone, or when there is no
// navigation.
QCoro::Task<bool> MemoEditState::promptDefineRule()
{
    if (!dialogs_)
        co_return false;
    auto self = guard(this);
    DialogHost* dialogs = dialogs_;
    ConfirmRequest request;
    request.title = qtTrId("memo.defineRuleTitle");
    request.message = qtTrId("pwrule.info");
    request.confirmText = qtTrId("memo.createRule");
    const bool create = co_await dialogs->confirm(request);
    if (!create || !self || !self->navigation_)
        co_return false;
    NavigationService* navigation = self->navigation_;
    (void)co_await navigation->pushPage(ruleScreenUrl);
    co_return true;
}

// Needs a defined rule; without one, or when generation fails, the user is asked to define it. A
// rule that does not store a base word has one asked for first. The result goes to the suggest
// sheet.
QCoro::Task<> MemoEditState::suggestFlow()
{
    if (!vault_)
        co_return;
    auto self = guard(this);
    // The rule is copied out of the vault before any await.
    const std::optional<PasswordRule> rule = vault_->vault().passwordRule;
    if (!rule || !rule->isDefined()) {
        co_await promptDefineRule();
        co_return;
    }
    std::optional<QString> base;
    if (!rule->storeBase) {
        if (!dialogs_)
            co_return;
        DialogHost* dialogs = dialogs_;
        TextRequest request;
        request.title = qtTrId("memo.baseWordTitle");
        request.placeholder = qtTrId("pwrule.baseHint");
        request.confirmText = qtTrId("memo.suggest");
        const std::optional<QString> typed = co_await dialogs->askText(request);
        // An empty or blank word cancels the suggestion.
        if (!self || !typed || typed->trimmed().isEmpty())
            co_return;
        base = typed->trimmed();
    }
    // The site counts only while its section is open.
    const QString siteText = siteOpen_ ? site_.trimmed() : QString();
    const SuggestContext context = SuggestContext::fromEntry(title_.trimmed(), siteText, ruleYear_, ruleMonth_);
    std::optional<SuggestResult> result;
    // A generator exception is treated like no result and leads to the define-rule prompt.
    try {
        result = PasswordSuggester::generate(*rule, context, base);
    } catch (const std::exception&) {
        result.reset();
    }
    if (!result) {
        co_await promptDefineRule();
        co_return;
    }
    if (!navigation_)
        co_return;
    NavigationService* navigation = navigation_;
    // The month is padded to two digits, so 3 shows as "03".
    const QString line = qtTrId("memo.suggestLine")
                             .arg(context.siteToken)
                             .arg(context.year)
                             .arg(context.month, 2, 10, QLatin1Char('0'));
    QVariantMap properties;
    properties.insert(QStringLiteral("suggestion"), result->text);
    properties.insert(QStringLiteral("contextLine"), line);
    properties.insert(QStringLiteral("adjusted"), result->adjusted);
    const QVariant choice = co_await navigation->showPopup(suggestSheetUrl, properties);
    if (!self)
        co_return;
    // "copy" copies the suggestion and leaves the form unchanged; any other choice, or none, does
    // nothing.
    if (choice.toString() == QLatin1String("copy")) {
        co_await self->copySecret(result->text);
    } else if (choice.toString() == QLatin1String("apply")) {
        // "apply" also records the context's year and month, which saveFlow stores with the
        // record. A new memo takes the text as committed; an existing one enters edit mode with
        // the field visible, so the change is confirmed there.
        self->passwordBuffer_ = result->text;
        self->ruleYear_ = context.year;
        self->ruleMonth_ = context.month;
        if (self->isNew()) {
            self->committed_ = result->text;
        } else {
            self->editingPassword_ = true;
            self->newPasswordHidden_ = false;
        }
        Q_EMIT self->passwordChanged();
    }
}

QCoro::Task<> MemoEditState::openSiteFlow()
{
    // A site that cannot be normalized and one the browser fails to open both give the same snack.
    const std::optional<QUrl> url = normalizeSiteUrl(site_);
    if (!url || !openInBrowser(*url))
        snack(qtTrId("memo.siteFailed"));
    co_return;
}

} // namespace quorin

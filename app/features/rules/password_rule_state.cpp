/*
 * Keeps an editable copy of the vault's password rule for the rule screen. readServices loads the
 * copy once, and each setter changes it and emits ruleChanged. Because of that signal, the segment
 * maps and the preview are rebuilt from the copy on every read. Choosing fixed digits and saving
 * are coroutines started through start(). Both check a guard after each await, because the state
 * may be destroyed while a dialog or a vault write is pending. buildRule turns the copy into the
 * rule that is both previewed and saved.
 */
#include "features/rules/password_rule_state.h"

#include "core/password/password_suggester.h"
#include "l10n/failure_messages.h"
#include "state/vault_controller.h"
#include "widgets/dialog_host.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

#include <exception>

namespace quorin {

namespace {

// The site case and any value outside the listed cases fall through to the site label.
QString segmentLabel(SegmentType type)
{
    switch (type) {
    case SegmentType::base:
        return qtTrId("pwrule.segment.base");
    case SegmentType::digits:
        return qtTrId("pwrule.segment.digits");
    case SegmentType::special:
        return qtTrId("pwrule.segment.symbol");
    case SegmentType::site:
        break;
    }
    return qtTrId("pwrule.segment.site");
}

} // namespace

PasswordRuleState::PasswordRuleState(QObject* parent) : ScreenState(parent) {}

PasswordRuleState::~PasswordRuleState() = default;

void PasswordRuleState::readServices(const ScreenServices& services)
{
    // Without a vault or a stored rule, the form starts from a default PasswordRule. baseHidden_
    // and busy_ keep their values, and ruleChanged refreshes every rule-bound property at once.
    vault_ = services.get<VaultController>();
    dialogs_ = services.get<DialogHost>();
    // Read once: changes made elsewhere while the screen is open are not shown.
    const PasswordRule rule = vault_ && vault_->vault().passwordRule ? *vault_->vault().passwordRule : PasswordRule();
    base_ = rule.base;
    segments_ = rule.segments;
    storeBase_ = rule.storeBase;
    upperPos_ = rule.upperPos;
    Q_EMIT ruleChanged();
}

const SuggestContext& PasswordRuleState::sampleContext()
{
    // Made once per run: a screen opened in a later month of the same run shows the first month.
    static const SuggestContext context = [] {
        const QDate today = QDate::currentDate();
        // The preview and the preview line read this same context, so they always name the same
        // month.
        return SuggestContext{QStringLiteral("facebook"), today.year(), today.month()};
    }();
    return context;
}

void PasswordRuleState::setBaseWord(const QString& text)
{
    if (base_ == text)
        return;
    base_ = text;
    Q_EMIT ruleChanged();
}

void PasswordRuleState::setDontStoreBase(bool dontStore)
{
    // storeBase_ holds the inverse of the property: setDontStoreBase(true) clears it, and emits
    // only if it was set.
    if (storeBase_ == !dontStore)
        return;
    storeBase_ = !dontStore;
    Q_EMIT ruleChanged();
}

void PasswordRuleState::setUpperPos(int position)
{
    // 0..3 is cast straight to CasePos; any other value is dropped without a signal.
    if (position < 0 || position > 3 || position == static_cast<int>(upperPos_))
        return;
    upperPos_ = static_cast<CasePos>(position);
    Q_EMIT ruleChanged();
}

void PasswordRuleState::flipBaseHidden()
{
    baseHidden_ = !baseHidden_;
    Q_EMIT baseHiddenChanged();
}

QVariantList PasswordRuleState::segments() const
{
    // Rebuilt on every read, so the ruleChanged after any edit makes the delegates re-read all
    // segments.
    QVariantList list;
    for (const RuleSegment& segment : segments_) {
        list.append(QVariantMap{
            {QStringLiteral("type"), static_cast<int>(segment.type)},
            {QStringLiteral("label"), segmentLabel(segment.type)},
            {QStringLiteral("digitMode"), static_cast<int>(segment.digitMode)},
            {QStringLiteral("fixedDigits"), segment.fixedDigits},
            {QStringLiteral("symbol"), segment.symbol},
            // Shown within the offered range; the stored value changes only when one is picked.
            {QStringLiteral("siteLen"), std::clamp(segment.siteLen, 1, 2)},
            {QStringLiteral("siteUpper"), segment.siteUpper},
        });
    }
    return list;
}

void PasswordRuleState::moveSegment(int from, int to)
{
    const int count = static_cast<int>(segments_.size());
    // Bad indices or a move onto itself change nothing. QList::move takes the item out and
    // reinserts it at to, so moving 0 to 2 in [a, b, c] gives [b, c, a].
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    segments_.move(from, to);
    Q_EMIT ruleChanged();
}

void PasswordRuleState::replaceSegment(int index, const RuleSegmentChanges& changes)
{
    if (index < 0 || index >= segments_.size())
        return;
    // The segment is replaced by a copy carrying the changes, and ruleChanged follows even if
    // nothing differed.
    segments_[index] = segments_.at(index).copyWith(changes);
    Q_EMIT ruleChanged();
}

std::optional<QString> PasswordRuleState::fixedDigitsFrom(const QString& typed)
{
    QString digits;
    // Example: "12-34 5" gives "12345", "abc" gives no value, and "1234567890" gives "12345678".
    for (const QChar c : typed) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    if (digits.isEmpty())
        return std::nullopt;
    return digits.left(8);
}

QCoro::Task<> PasswordRuleState::chooseDigitModeFlow(int index, int mode)
{
    // Modes 0..4 are cast straight to DigitMode; out-of-range input is ignored.
    if (index < 0 || index >= segments_.size() || mode < 0 || mode > 4)
        co_return;
    const auto digitMode = static_cast<DigitMode>(mode);
    if (digitMode != DigitMode::fixed) {
        replaceSegment(index, {.digitMode = digitMode});
        co_return;
    }
    if (!dialogs_)
        co_return;
    // self becomes null if the state is destroyed during the dialog; every use after the await
    // goes through it.
    auto self = guard(this);
    DialogHost* dialogs = dialogs_;
    TextRequest request;
    request.title = qtTrId("pwrule.fixedTitle");
    request.placeholder = QStringLiteral("1234");
    request.initialText = segments_.at(index).fixedDigits;
    request.confirmText = qtTrId("pwrule.save");
    request.maxLength = 8;
    // An empty answer reaches fixedDigitsFrom and is refused there, which leaves the segment as it
    // was.
    request.allowEmpty = true;
    const std::optional<QString> typed = co_await dialogs->askText(request);
    // When the dialog gives no text, nothing changes.
    if (!self || !typed)
        co_return;
    const std::optional<QString> digits = fixedDigitsFrom(*typed);
    if (!digits) {
        // The drop-down goes back to the mode it showed.
        Q_EMIT self->ruleChanged();
        co_return;
    }
    self->replaceSegment(index, {.digitMode = DigitMode::fixed, .fixedDigits = *digits});
}

void PasswordRuleState::setSymbol(int index, const QString& symbol)
{
    replaceSegment(index, {.symbol = symbol});
}

void PasswordRuleState::setSiteLen(int index, int length)
{
    // Only 1 or 2 are accepted, the same range that segments() clamps the shown value to.
    if (length < 1 || length > 2)
        return;
    replaceSegment(index, {.siteLen = length});
}

void PasswordRuleState::setSiteUpper(int index, bool upper)
{
    replaceSegment(index, {.siteUpper = upper});
}

PasswordRule PasswordRuleState::buildRule() const
{
    PasswordRule rule;
    rule.segments = segments_;
    // The base is trimmed, and minLength and enforceMix are fixed whatever the form holds.
    rule.base = base_.trimmed();
    rule.storeBase = storeBase_;
    rule.upperPos = upperPos_;
    rule.minLength = 8;
    rule.enforceMix = true;
    return rule;
}

QString PasswordRuleState::preview() const
{
    try {
        // The trimmed base word is also passed in as the base to use. If the suggester throws for
        // this rule, a dash is shown instead of a password.
        return PasswordSuggester::generate(buildRule(), sampleContext(), base_.trimmed()).text;
    } catch (const std::exception&) {
        return QStringLiteral("—");
    }
}

QString PasswordRuleState::previewLine() const
{
    const SuggestContext& context = sampleContext();
    // The month is padded to two digits, so 3 becomes "03".
    return qtTrId("pwrule.previewLine").arg(context.year).arg(context.month, 2, 10, QLatin1Char('0'));
}

void PasswordRuleState::setBusy(bool busy)
{
    if (busy_ == busy)
        return;
    busy_ = busy;
    Q_EMIT busyChanged();
}

QCoro::Task<> PasswordRuleState::saveFlow()
{
    // busy_ stops a second save while one is pending. It stays set after success, because the page
    // closes.
    if (busy_ || !vault_)
        co_return;
    setBusy(true);
    auto self = guard(this);
    // A local copy of the pointer, so the await does not read through this.
    VaultController* vault = vault_;
    try {
        co_await vault->savePasswordRule(buildRule());
    } catch (const std::exception& failure) {
        // If the state is gone, no snack bar is shown. Otherwise busy_ is cleared so that saving
        // can be tried again.
        if (self) {
            SnackBarService::instance()->show(qtTrId("pwrule.saveFailed").arg(FailureMessages::describe(failure)));
            self->setBusy(false);
        }
        co_return;
    }
    if (!self)
        co_return;
    SnackBarService::instance()->show(qtTrId("pwrule.saved"));
    Q_EMIT self->closeRequested();
}

} // namespace quorin

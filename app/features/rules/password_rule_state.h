#pragma once

// The logic of the password rule screen: a working copy of the vault's rule (base word, whether it
// is kept, the upper-case position, the segments in order with their options), a live preview for
// a sample site, and saving it back. Nothing reaches the vault before save().

#include "core/password/suggest_context.h"
#include "data/models/password_rule.h"
#include "widgets/screen_state.h"

#include <QCoroTask>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace quorin {

class DialogHost;
class VaultController;

class PasswordRuleState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString baseWord READ baseWord WRITE setBaseWord NOTIFY ruleChanged)
    /// The base-word field masks its text.
    Q_PROPERTY(bool baseHidden READ baseHidden NOTIFY baseHiddenChanged)
    /// "Don't store on this device": the rule keeps no base word.
    Q_PROPERTY(bool dontStoreBase READ dontStoreBase WRITE setDontStoreBase NOTIFY ruleChanged)
    /// 0 none, 1 front, 2 middle, 3 end.
    Q_PROPERTY(int upperPos READ upperPos WRITE setUpperPos NOTIFY ruleChanged)
    /// The segments in order: maps with "type" (0 base, 1 digits, 2 symbol, 3 site), "label",
    /// "digitMode" (0..4), "fixedDigits", "symbol", "siteLen" (shown as 1 or 2) and "siteUpper".
    Q_PROPERTY(QVariantList segments READ segments NOTIFY ruleChanged)
    /// What the suggester makes of the rule for the sample site; "—" when it cannot.
    Q_PROPERTY(QString preview READ preview NOTIFY ruleChanged)
    /// "Preview · e.g. facebook, 2026-03".
    Q_PROPERTY(QString previewLine READ previewLine CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit PasswordRuleState(QObject* parent = nullptr);
    ~PasswordRuleState() override;

    [[nodiscard]] const QString& baseWord() const { return base_; }
    void setBaseWord(const QString& text);
    [[nodiscard]] bool baseHidden() const { return baseHidden_; }
    [[nodiscard]] bool dontStoreBase() const { return !storeBase_; }
    void setDontStoreBase(bool dontStore);
    [[nodiscard]] int upperPos() const { return static_cast<int>(upperPos_); }
    void setUpperPos(int position);
    [[nodiscard]] QVariantList segments() const;
    [[nodiscard]] QString preview() const;
    [[nodiscard]] QString previewLine() const;
    [[nodiscard]] bool busy() const { return busy_; }

    Q_INVOKABLE void flipBaseHidden();
    /// Moves the segment at from so that it ends at to (an index in the final order).
    Q_INVOKABLE void moveSegment(int from, int to);
    /// Any mode but fixed digits is set at once; fixed digits first asks for the digits.
    Q_INVOKABLE void chooseDigitMode(int index, int mode) { start(chooseDigitModeFlow(index, mode)); }
    Q_INVOKABLE void setSymbol(int index, const QString& symbol);
    Q_INVOKABLE void setSiteLen(int index, int length);
    Q_INVOKABLE void setSiteUpper(int index, bool upper);
    Q_INVOKABLE void save() { start(saveFlow()); }

    QCoro::Task<> chooseDigitModeFlow(int index, int mode);
    QCoro::Task<> saveFlow();

    /// The rule the form describes (minimum length 8 and enforce-mix on).
    [[nodiscard]] PasswordRule buildRule() const;
    /// Keeps only decimal digits; none when nothing is left.
    [[nodiscard]] static std::optional<QString> fixedDigitsFrom(const QString& typed);

Q_SIGNALS:
    void ruleChanged();
    void baseHiddenChanged();
    void busyChanged();
    /// Saved: the page closes.
    void closeRequested();

protected:
    void readServices(const ScreenServices& services) override;

private:
    void replaceSegment(int index, const RuleSegmentChanges& changes);
    void setBusy(bool busy);
    [[nodiscard]] static const SuggestContext& sampleContext();

    VaultController* vault_ = nullptr;
    DialogHost* dialogs_ = nullptr;
    QString base_;
    QList<RuleSegment> segments_ = PasswordRule::defaultSegments();
    bool storeBase_ = true;
    CasePos upperPos_ = CasePos::none;
    bool baseHidden_ = true;
    bool busy_ = false;
};

} // namespace quorin

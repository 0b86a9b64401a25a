#pragma once

// The month grid of the date picker: six weeks of seven days, Sunday first, around the shown month,
// with the keyboard's cursor day and the selectable range. The cursor never leaves the range, and
// the shown month always holds it.

#include <QAbstractListModel>
#include <QDate>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace quorin {

class DatePickerModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT

    /// The first selectable day.
    Q_PROPERTY(QDate first READ first WRITE setFirst NOTIFY rangeChanged)
    /// The last selectable day.
    Q_PROPERTY(QDate last READ last WRITE setLast NOTIFY rangeChanged)
    /// The day the keyboard and the OK button act on; always within the range.
    Q_PROPERTY(QDate cursor READ cursor WRITE setCursor NOTIFY cursorChanged)
    /// The cursor as "yyyy-MM-dd" (QML keeps days as text: a JavaScript Date would bring a time zone).
    Q_PROPERTY(QString cursorIso READ cursorIso NOTIFY cursorChanged)
    /// The shown month: its year and month (1-12).
    Q_PROPERTY(int year READ year NOTIFY monthChanged)
    Q_PROPERTY(int month READ month NOTIFY monthChanged)
    /// Whether the month before / after the shown one holds a selectable day.
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY monthChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY monthChanged)
    /// The language of the day and month names ("en", "ko", ...).
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    /// The shown month and year as the language writes them ("December 2026", "2026년 12월").
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY titlesChanged)
    /// The cursor day written out in full for the header ("Wed, Dec 16").
    Q_PROPERTY(QString cursorTitle READ cursorTitle NOTIFY titlesChanged)
    /// The short day names from Sunday to Saturday.
    Q_PROPERTY(QStringList dayNames READ dayNames NOTIFY titlesChanged)
    /// The month names from January to December, for the month choice.
    Q_PROPERTY(QStringList monthNames READ monthNames NOTIFY titlesChanged)
    /// The years of the range, first to last, for the year choice.
    Q_PROPERTY(QVariantList years READ years NOTIFY rangeChanged)

public:
    enum Roles {
        DateRole = Qt::UserRole + 1, ///< the cell's QDate
        DayRole,                     ///< the day of the month, 1-31
        InMonthRole,                 ///< the day belongs to the shown month (others are left blank)
        SelectableRole,              ///< the day lies within first..last
        TodayRole,                   ///< the day is today
        CursorRole,                  ///< the day is the cursor
        IsoRole,                     ///< the day as "yyyy-MM-dd"
    };
    Q_ENUM(Roles)

    static constexpr int cellCount = 42;

    explicit DatePickerModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] QDate first() const { return first_; }
    void setFirst(const QDate& first);
    [[nodiscard]] QDate last() const { return last_; }
    void setLast(const QDate& last);
    [[nodiscard]] QDate cursor() const { return cursor_; }
    /// Moves the cursor to the day, clamped into the range, and shows its month.
    void setCursor(const QDate& day);
    [[nodiscard]] QString cursorIso() const { return cursor_.toString(Qt::ISODate); }
    /// Sets the range and the cursor from "yyyy-MM-dd" texts; an empty or bad text keeps that value
    /// (the cursor then starts on today), and the cursor is moved into the range.
    Q_INVOKABLE void configure(const QString& first, const QString& initial, const QString& last);
    /// Moves the cursor to the day given as "yyyy-MM-dd" (clamped into the range).
    Q_INVOKABLE void setCursorIso(const QString& day);
    [[nodiscard]] int year() const { return shown_.year(); }
    [[nodiscard]] int month() const { return shown_.month(); }
    [[nodiscard]] bool canGoBack() const;
    [[nodiscard]] bool canGoForward() const;
    [[nodiscard]] QString language() const { return language_; }
    void setLanguage(const QString& language);
    [[nodiscard]] QString monthTitle() const;
    [[nodiscard]] QString cursorTitle() const;
    [[nodiscard]] QStringList dayNames() const;
    [[nodiscard]] QStringList monthNames() const;
    [[nodiscard]] QVariantList years() const;

    /// Arrow keys: the cursor moves by days (±1, ±7), stopping at the range's ends.
    Q_INVOKABLE void moveDays(int days);
    /// PageUp/PageDown and the arrows of the header: the same day in another month (the month's
    /// last day when it is shorter), stopping at the range's ends.
    Q_INVOKABLE void moveMonths(int months);
    /// The year and month choices: the same day in that month of that year (the month's last day
    /// when it is shorter), kept within the range.
    Q_INVOKABLE void showYearMonth(int year, int month);
    /// Whether the day can be picked.
    [[nodiscard]] Q_INVOKABLE bool isSelectable(const QDate& day) const;
    /// The first cell's day: the Sunday on or before the shown month's first day.
    [[nodiscard]] QDate gridStart() const;

Q_SIGNALS:
    void rangeChanged();
    void cursorChanged();
    void monthChanged();
    void languageChanged();
    void titlesChanged();

private:
    [[nodiscard]] QDate clamp(const QDate& day) const;
    void show(const QDate& cursor);

    QDate first_{1900, 1, 1};
    QDate last_{2200, 1, 1};
    QDate cursor_;
    QDate shown_; // the first day of the shown month
    QString language_ = QStringLiteral("en");
};

} // namespace quorin

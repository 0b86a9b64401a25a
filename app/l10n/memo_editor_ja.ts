<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="memo.addTitle">
        <source>Add memo</source>
        <translation>メモを追加</translation>
    </message>
    <message id="memo.editTitle">
        <source>Edit memo</source>
        <translation>メモを編集</translation>
    </message>
    <message id="memo.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="memo.delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="memo.titleLabel">
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message id="memo.titleHint">
        <source>e.g., MyBank online banking</source>
        <translation>例: マイバンクのネットバンキング</translation>
    </message>
    <message id="memo.contentLabel">
        <source>Content / Memo</source>
        <translation>内容 / メモ</translation>
    </message>
    <message id="memo.contentHint">
        <source>Freely note your ID, remarks, etc.</source>
        <translation>ID や備考などを自由にメモしてください</translation>
    </message>
    <message id="memo.categoryLabel">
        <source>Category</source>
        <translation>カテゴリー</translation>
    </message>
    <message id="memo.section.site">
        <source>Site</source>
        <translation>サイト</translation>
    </message>
    <message id="memo.section.photo">
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message id="memo.section.event">
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message id="memo.section.file">
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message id="memo.created">
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
    <message id="memo.modified">
        <source>Last modified</source>
        <translation>最終更新</translation>
    </message>
    <message id="memo.viewHistory">
        <source>View edit history</source>
        <translation>編集履歴を見る</translation>
    </message>
    <message id="memo.historyTitle">
        <source>Update history</source>
        <translation>更新履歴</translation>
    </message>
    <message id="memo.previousPassword">
        <source>Previous password</source>
        <translation>以前のパスワード</translation>
    </message>
    <message id="memo.view">
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message id="memo.copy">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="memo.paste">
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message id="memo.copied">
        <source>Copied · clears from clipboard in %1s</source>
        <translation>コピーしました · %1秒後にクリップボードから消去されます</translation>
    </message>
    <message id="memo.required">
        <source>Title and content are required</source>
        <translation>タイトルと内容は必須です</translation>
    </message>
    <message id="memo.saveFailed">
        <source>Couldn't save the memo: %1</source>
        <translation>メモを保存できませんでした: %1</translation>
    </message>
    <message id="memo.deleteFailed">
        <source>Couldn't delete the memo: %1</source>
        <translation>メモを削除できませんでした: %1</translation>
    </message>
    <message id="memo.deletedMeanwhile">
        <source>This memo was deleted meanwhile, so it was not saved. Your text is still here.</source>
        <translation>このメモはその間に削除されたため保存しませんでした。入力した内容はそのまま残っています。</translation>
    </message>
    <message id="memo.deleteTitle">
        <source>Delete?</source>
        <translation>削除しますか?</translation>
    </message>
    <message id="memo.deleteMessage">
        <source>Delete "%1"?</source>
        <translation>「%1」を削除しますか?</translation>
    </message>
    <message id="memo.authReason">
        <source>Confirm it's you to see or copy this password</source>
        <translation>このパスワードを表示・コピーするには本人確認が必要です</translation>
    </message>
    <message id="memo.passwordLabel">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="memo.passwordHint">
        <source>Enter password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message id="memo.edit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="memo.newPassword">
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message id="memo.saveChange">
        <source>Save change</source>
        <translation>変更を保存</translation>
    </message>
    <message id="memo.suggest">
        <source>Suggest</source>
        <translation>提案</translation>
    </message>
    <message id="memo.suggestTitle">
        <source>Suggested password</source>
        <translation>提案パスワード</translation>
    </message>
    <message id="memo.suggestLine">
        <source>Rule-based · site: %1 · %2-%3</source>
        <translation>ルールに基づく · サイト: %1 · %2-%3</translation>
    </message>
    <message id="memo.adjusted">
        <source>Adjusted slightly to meet the character policy</source>
        <translation>文字ポリシーに合わせて少し調整しました</translation>
    </message>
    <message id="memo.apply">
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message id="memo.baseWordTitle">
        <source>Enter base word</source>
        <translation>ベースワードを入力</translation>
    </message>
    <message id="memo.defineRuleTitle">
        <source>Define a password rule first</source>
        <translation>先にパスワードルールを設定してください</translation>
    </message>
    <message id="memo.createRule">
        <source>Create rule</source>
        <translation>ルールを作成</translation>
    </message>
    <message id="memo.siteLabel">
        <source>Site</source>
        <translation>サイト</translation>
    </message>
    <message id="memo.siteHint">
        <source>e.g., www.example.com</source>
        <translation>例: www.example.com</translation>
    </message>
    <message id="memo.openSite">
        <source>Open site</source>
        <translation>サイトを開く</translation>
    </message>
    <message id="memo.siteFailed">
        <source>Couldn't open the site.</source>
        <translation>サイトを開けませんでした。</translation>
    </message>
    <message id="memo.loginIdLabel">
        <source>Login ID</source>
        <translation>ログイン ID</translation>
    </message>
    <message id="memo.eventType">
        <source>Event type</source>
        <translation>イベントの種類</translation>
    </message>
    <message id="memo.kind.birthday">
        <source>Birthday</source>
        <translation>誕生日</translation>
    </message>
    <message id="memo.kind.anniversary">
        <source>Anniversary (yearly)</source>
        <translation>記念日(毎年)</translation>
    </message>
    <message id="memo.kind.expiry">
        <source>Due date</source>
        <translation>期限</translation>
    </message>
    <message id="memo.selectDate">
        <source>Select date</source>
        <translation>日付を選択</translation>
    </message>
    <message id="memo.oneTime">
        <source>One-time</source>
        <translation>1回のみ</translation>
    </message>
    <message id="memo.repeatsYearly">
        <source>Repeats yearly</source>
        <translation>毎年繰り返す</translation>
    </message>
    <message id="memo.solar">
        <source>Solar</source>
        <translation>新暦</translation>
    </message>
    <message id="memo.lunar">
        <source>Lunar</source>
        <translation>旧暦</translation>
    </message>
    <message id="memo.alarms">
        <source>Alarms (multiple allowed)</source>
        <translation>通知(複数選択可)</translation>
    </message>
    <message id="memo.alarm.month">
        <source>1 month before</source>
        <translation>1か月前</translation>
    </message>
    <message id="memo.alarm.week">
        <source>1 week before</source>
        <translation>1週間前</translation>
    </message>
    <message id="memo.alarm.day">
        <source>1 day before</source>
        <translation>1日前</translation>
    </message>
    <message id="pwrule.title">
        <source>Password rule</source>
        <translation>パスワードルール</translation>
    </message>
    <message id="pwrule.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="pwrule.info">
        <source>Used only for suggestions and stored encrypted on this device. Quorin only suggests — you decide what to save.</source>
        <translation>提案にのみ使われ、この端末に暗号化して保存されます。クオリンは提案するだけで、保存する内容はあなたが決めます。</translation>
    </message>
    <message id="pwrule.baseLabel">
        <source>Base word</source>
        <translation>ベースワード</translation>
    </message>
    <message id="pwrule.baseHint">
        <source>Your habitual root word</source>
        <translation>いつも使う基本の単語</translation>
    </message>
    <message id="pwrule.dontStore">
        <source>Don't store on this device (enter when generating)</source>
        <translation>この端末に保存しない(生成時に入力)</translation>
    </message>
    <message id="pwrule.upperLabel">
        <source>Uppercase position</source>
        <translation>大文字の位置</translation>
    </message>
    <message id="pwrule.upper.none">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="pwrule.upper.front">
        <source>Front</source>
        <translation>先頭</translation>
    </message>
    <message id="pwrule.upper.middle">
        <source>Middle</source>
        <translation>中央</translation>
    </message>
    <message id="pwrule.upper.end">
        <source>End</source>
        <translation>末尾</translation>
    </message>
    <message id="pwrule.orderLabel">
        <source>Composition order (drag to reorder)</source>
        <translation>構成の順序(ドラッグで並べ替え)</translation>
    </message>
    <message id="pwrule.segment.base">
        <source>Base word</source>
        <translation>ベースワード</translation>
    </message>
    <message id="pwrule.segment.digits">
        <source>Digits</source>
        <translation>数字</translation>
    </message>
    <message id="pwrule.segment.symbol">
        <source>Symbol</source>
        <translation>記号</translation>
    </message>
    <message id="pwrule.segment.site">
        <source>Site tag</source>
        <translation>サイトタグ</translation>
    </message>
    <message id="pwrule.digits.yyyy">
        <source>Year (YYYY)</source>
        <translation>年(YYYY)</translation>
    </message>
    <message id="pwrule.digits.yy">
        <source>Year (YY)</source>
        <translation>年(YY)</translation>
    </message>
    <message id="pwrule.digits.mm">
        <source>Month (MM)</source>
        <translation>月(MM)</translation>
    </message>
    <message id="pwrule.digits.mmyy">
        <source>Month+Year (MMYY)</source>
        <translation>月+年(MMYY)</translation>
    </message>
    <message id="pwrule.digits.fixed">
        <source>Fixed digits</source>
        <translation>固定の数字</translation>
    </message>
    <message id="pwrule.fixedTitle">
        <source>Fixed digits</source>
        <translation>固定の数字</translation>
    </message>
    <message id="pwrule.site.one">
        <source>First 1 letter</source>
        <translation>先頭1文字</translation>
    </message>
    <message id="pwrule.site.two">
        <source>First 2 letters</source>
        <translation>先頭2文字</translation>
    </message>
    <message id="pwrule.site.lower">
        <source>lowercase</source>
        <translation>小文字</translation>
    </message>
    <message id="pwrule.site.upper">
        <source>UPPERCASE</source>
        <translation>大文字</translation>
    </message>
    <message id="pwrule.previewLine">
        <source>Preview · e.g. facebook, %1-%2</source>
        <translation>プレビュー · 例: facebook, %1-%2</translation>
    </message>
    <message id="pwrule.saved">
        <source>Rule saved</source>
        <translation>ルールを保存しました</translation>
    </message>
    <message id="pwrule.saveFailed">
        <source>Couldn't save the rule: %1</source>
        <translation>ルールを保存できませんでした: %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en_US">
    <context>
        <name>Application</name>
        <message>
            <source>%@ is trusted.</source>
            <translation>%@は信頼されています。</translation>
        </message>
        <message>
            <source>All Future Events</source>
            <translation>今後のすべてのイベント</translation>
        </message>
        <message>
            <source>Calendars</source>
            <translation>カレンダー</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Connect to %@</source>
            <translation>%@に接続</translation>
        </message>
        <message>
            <source>Connecting to %@…</source>
            <translation>%@に接続しています…</translation>
        </message>
        <message>
            <source>Decline</source>
            <translation>欠席</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Do you want to change only this occurrence of “%@”, or this and all future ones?</source>
            <translation>「%@」のこの回だけを変更しますか？それとも今後のすべての回を変更しますか？</translation>
        </message>
        <message>
            <source>Do you want to decline “%@”?</source>
            <translation>「%@」を欠席しますか？</translation>
        </message>
        <message>
            <source>Do you want to delete only this occurrence of “%@”, or this and all future ones?</source>
            <translation>「%@」のこの回だけを削除しますか？それとも今後のすべての回を削除しますか？</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>後で</translation>
        </message>
        <message>
            <source>New Event</source>
            <translation>新規イベント</translation>
        </message>
        <message>
            <source>Next Week</source>
            <translation>次の週</translation>
        </message>
        <message>
            <source>Only This Event</source>
            <translation>このイベントのみ</translation>
        </message>
        <message>
            <source>Previous Week</source>
            <translation>前の週</translation>
        </message>
        <message>
            <source>Reminder Info</source>
            <translation>リマインダーの情報</translation>
        </message>
        <message>
            <source>Reminders</source>
            <translation>リマインダー</translation>
        </message>
        <message>
            <source>Revert</source>
            <translation>元に戻す</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>送信</translation>
        </message>
        <message>
            <source>Send the changes now, keep them to send later, or take them back.</source>
            <translation>変更を今すぐ送信するか、後で送信するために保持するか、取り消してください。</translation>
        </message>
        <message>
            <source>Sign In to %@…</source>
            <translation>%@にサインイン…</translation>
        </message>
        <message>
            <source>Starts on %@ and ends on %@-XX05</source>
            <extracomment>English: Starts on %@ and ends on %@</extracomment>
            <translation>%@に開始、%@に終了</translation>
        </message>
        <message>
            <source>The change could not be saved.</source>
            <translation>変更を保存できませんでした。</translation>
        </message>
        <message>
            <source>The connection was refused.</source>
            <translation>接続は拒否されました。</translation>
        </message>
        <message>
            <source>The invitees of “%@” have not been told of your changes.</source>
            <translation>「%@」の参加者には、まだ変更が知らされていません。</translation>
        </message>
        <message>
            <source>The organizer will be told.</source>
            <translation>主催者に通知されます。</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>今日</translation>
        </message>
        <message>
            <source>What’s New</source>
            <translation>新機能</translation>
        </message>
    </context>
    <context>
        <name>Contacts</name>
        <message>
            <source>home</source>
            <translation>自宅</translation>
        </message>
        <message>
            <source>main</source>
            <translation>代表</translation>
        </message>
        <message>
            <source>mobile</source>
            <translation>携帯電話</translation>
        </message>
        <message>
            <source>other</source>
            <translation>その他</translation>
        </message>
        <message>
            <source>school</source>
            <translation>学校</translation>
        </message>
        <message>
            <source>work</source>
            <translation>勤務先</translation>
        </message>
    </context>
    <context>
        <name>Dayloom</name>
        <message>
            <source>%1$@ after at %2$@</source>
            <translation>%1$@後の%2$@</translation>
        </message>
        <message>
            <source>%1$@ before at %2$@</source>
            <translation>%1$@前の%2$@</translation>
        </message>
        <message>
            <source>%@  %@</source>
            <translation>%@  %@</translation>
        </message>
        <message>
            <source>%@ %@.</source>
            <translation>%@ %@。</translation>
        </message>
        <message>
            <source>%@ (%@ %@)</source>
            <translation>%@（%@ %@）</translation>
        </message>
        <message>
            <source>%@ (%@)</source>
            <translation>%@（%@）</translation>
        </message>
        <message>
            <source>%@ (View Only)</source>
            <translation>%@（閲覧のみ）</translation>
        </message>
        <message>
            <source>%@ (optional)</source>
            <translation>%@（任意）</translation>
        </message>
        <message>
            <source>%@ (organizer)</source>
            <translation>%@（主催者）</translation>
        </message>
        <message>
            <source>%@ - %@</source>
            <translation>%@ - %@</translation>
        </message>
        <message>
            <source>%@ Invitees</source>
            <translation>参加者%@人</translation>
        </message>
        <message>
            <source>%@ after</source>
            <translation>%@後</translation>
        </message>
        <message>
            <source>%@ after start of travel</source>
            <translation>移動開始の%@後</translation>
        </message>
        <message>
            <source>%@ after travel start</source>
            <translation>移動開始の%@後</translation>
        </message>
        <message>
            <source>%@ at %@-XX01</source>
            <extracomment>English: %@ at %@</extracomment>
            <translation>%@ %@</translation>
        </message>
        <message>
            <source>%@ before</source>
            <translation>%@前</translation>
        </message>
        <message>
            <source>%@ before travel</source>
            <translation>移動の%@前</translation>
        </message>
        <message>
            <source>%@ before travel time</source>
            <translation>移動時間の%@前</translation>
        </message>
        <message>
            <source>%@ driving from %@</source>
            <translation>%2$@から車で%1$@</translation>
        </message>
        <message>
            <source>%@ from %@</source>
            <translation>%2$@から%1$@</translation>
        </message>
        <message>
            <source>%@ items selected</source>
            <translation>%@項目を選択中</translation>
        </message>
        <message>
            <source>%@ member</source>
            <translation>メンバー%@人</translation>
        </message>
        <message>
            <source>%@ members</source>
            <translation>メンバー%@人</translation>
        </message>
        <message>
            <source>%@ proposed a new time: %@</source>
            <translation>%@さんが新しい時間を提案しました：%@</translation>
        </message>
        <message>
            <source>%@ to</source>
            <translation>%@～</translation>
        </message>
        <message>
            <source>%@ to %@</source>
            <translation>%@～%@</translation>
        </message>
        <message>
            <source>%@ transit from %@</source>
            <translation>%2$@から公共交通機関で%1$@</translation>
        </message>
        <message>
            <source>%@ travel time</source>
            <translation>移動時間%@</translation>
        </message>
        <message>
            <source>%@ travel time from %@</source>
            <translation>%2$@から移動時間%1$@</translation>
        </message>
        <message>
            <source>%@ walking from %@</source>
            <translation>%2$@から徒歩で%1$@</translation>
        </message>
        <message>
            <source>%@:</source>
            <translation>%@：</translation>
        </message>
        <message>
            <source>%@: </source>
            <translation>%@：</translation>
        </message>
        <message>
            <source>%@°</source>
            <translation>%@°</translation>
        </message>
        <message>
            <source>%@°C</source>
            <translation>%@°C</translation>
        </message>
        <message>
            <source>%@°F</source>
            <translation>%@°F</translation>
        </message>
        <message>
            <source>%ld minutes</source>
            <translation>%ld分</translation>
        </message>
        <message>
            <source>(%@ %@)</source>
            <translation>（%@ %@）</translation>
        </message>
        <message>
            <source>(No name)</source>
            <translation>（名前なし）</translation>
        </message>
        <message>
            <source>(city, state) format %@, %@</source>
            <extracomment>English: %@, %@</extracomment>
            <translation>%1$@（%2$@）</translation>
        </message>
        <message>
            <source>(default)</source>
            <translation>（デフォルト）</translation>
        </message>
        <message>
            <source>1 day before</source>
            <translation>1日前</translation>
        </message>
        <message>
            <source>1 day before (9 AM)</source>
            <translation>1日前（午前9時）</translation>
        </message>
        <message>
            <source>1 hour</source>
            <translation>1時間</translation>
        </message>
        <message>
            <source>1 hour before</source>
            <translation>1時間前</translation>
        </message>
        <message>
            <source>1 hour before travel time</source>
            <translation>移動時間の1時間前</translation>
        </message>
        <message>
            <source>1 week before</source>
            <translation>1週間前</translation>
        </message>
        <message>
            <source>1.5 hours</source>
            <translation>1.5時間</translation>
        </message>
        <message>
            <source>10 minutes before</source>
            <translation>10分前</translation>
        </message>
        <message>
            <source>10 minutes before travel time</source>
            <translation>移動時間の10分前</translation>
        </message>
        <message>
            <source>15 minutes</source>
            <translation>15分</translation>
        </message>
        <message>
            <source>15 minutes before</source>
            <translation>15分前</translation>
        </message>
        <message>
            <source>15 minutes before travel time</source>
            <translation>移動時間の15分前</translation>
        </message>
        <message>
            <source>2 days before</source>
            <translation>2日前</translation>
        </message>
        <message>
            <source>2 days before (9 AM)</source>
            <translation>2日前（午前9時）</translation>
        </message>
        <message>
            <source>2 hours</source>
            <translation>2時間</translation>
        </message>
        <message>
            <source>2 hours before</source>
            <translation>2時間前</translation>
        </message>
        <message>
            <source>2 hours before travel time</source>
            <translation>移動時間の2時間前</translation>
        </message>
        <message>
            <source>30 minutes</source>
            <translation>30分</translation>
        </message>
        <message>
            <source>30 minutes before</source>
            <translation>30分前</translation>
        </message>
        <message>
            <source>30 minutes before travel time</source>
            <translation>移動時間の30分前</translation>
        </message>
        <message>
            <source>5 minutes</source>
            <translation>5分</translation>
        </message>
        <message>
            <source>5 minutes before</source>
            <translation>5分前</translation>
        </message>
        <message>
            <source>5 minutes before travel time</source>
            <translation>移動時間の5分前</translation>
        </message>
        <message>
            <source>Abbreviated 1 day before</source>
            <translation>1日前</translation>
        </message>
        <message>
            <source>Abbreviated 1 day before (9AM)</source>
            <translation>1日前</translation>
        </message>
        <message>
            <source>Abbreviated 1 hr. before</source>
            <translation>1時間前</translation>
        </message>
        <message>
            <source>Abbreviated 1 hr. before travel</source>
            <translation>移動の1時間前</translation>
        </message>
        <message>
            <source>Abbreviated 1 wk. before</source>
            <translation>1週間前</translation>
        </message>
        <message>
            <source>Abbreviated 10 min. before</source>
            <translation>10分前</translation>
        </message>
        <message>
            <source>Abbreviated 10 min. before travel</source>
            <translation>移動の10分前</translation>
        </message>
        <message>
            <source>Abbreviated 15 min. before</source>
            <translation>15分前</translation>
        </message>
        <message>
            <source>Abbreviated 15 min. before travel</source>
            <translation>移動の15分前</translation>
        </message>
        <message>
            <source>Abbreviated 2 days before</source>
            <translation>2日前</translation>
        </message>
        <message>
            <source>Abbreviated 2 days before (9AM)</source>
            <translation>2日前</translation>
        </message>
        <message>
            <source>Abbreviated 2 hrs. before</source>
            <translation>2時間前</translation>
        </message>
        <message>
            <source>Abbreviated 2 hrs. before travel</source>
            <translation>移動の2時間前</translation>
        </message>
        <message>
            <source>Abbreviated 30 min. before</source>
            <translation>30分前</translation>
        </message>
        <message>
            <source>Abbreviated 30 min. before travel</source>
            <translation>移動の30分前</translation>
        </message>
        <message>
            <source>Abbreviated 5 min. before</source>
            <translation>5分前</translation>
        </message>
        <message>
            <source>Abbreviated 5 min. before travel</source>
            <translation>移動の5分前</translation>
        </message>
        <message>
            <source>Abbreviated At start</source>
            <translation>開始時</translation>
        </message>
        <message>
            <source>Abbreviated At start travel</source>
            <translation>移動開始時</translation>
        </message>
        <message>
            <source>Abbreviated On day of event</source>
            <translation>イベント当日</translation>
        </message>
        <message>
            <source>Abbreviated time to leave</source>
            <translation>出発時刻</translation>
        </message>
        <message>
            <source>Abbreviated travel time</source>
            <translation>出発時刻</translation>
        </message>
        <message>
            <source>About This Map</source>
            <translation>このマップについて</translation>
        </message>
        <message>
            <source>Account Password</source>
            <translation>アカウントのパスワード</translation>
        </message>
        <message>
            <source>Account: %@</source>
            <translation>アカウント：%@</translation>
        </message>
        <message>
            <source>Add Alert or Travel Time</source>
            <translation>通知または移動時間を追加</translation>
        </message>
        <message>
            <source>Add Alert, Repeat, or Travel Time</source>
            <translation>通知、繰り返し、移動時間を追加</translation>
        </message>
        <message>
            <source>Add Invitees</source>
            <translation>参加者を追加</translation>
        </message>
        <message>
            <source>Add Location</source>
            <translation>場所を追加</translation>
        </message>
        <message>
            <source>Add Notes or Attachments</source>
            <translation>メモまたは添付ファイルを追加</translation>
        </message>
        <message>
            <source>Add Notes or URL</source>
            <translation>メモまたはURLを追加</translation>
        </message>
        <message>
            <source>Add Notes, Attachments, or URL</source>
            <extracomment>English: Add Notes, URL, or Attachments</extracomment>
            <translation>メモ、URL、添付ファイルを追加</translation>
        </message>
        <message>
            <source>Add Time</source>
            <translation>時刻を追加</translation>
        </message>
        <message>
            <source>Add URLAttachments</source>
            <extracomment>English: Add URL or Attachments</extracomment>
            <translation>URLまたは添付ファイルを追加</translation>
        </message>
        <message>
            <source>Add family members in the Skyvault pane of Controldeck.</source>
            <translation>Controldeckの「Skyvault」パネルで家族を追加してください。</translation>
        </message>
        <message>
            <source>Add invitee</source>
            <translation>参加者を追加</translation>
        </message>
        <message>
            <source>After</source>
            <translation>後</translation>
        </message>
        <message>
            <source>Alarm %@ at %@</source>
            <extracomment>English: %@ at %@</extracomment>
            <translation>%@ %@</translation>
        </message>
        <message>
            <source>Alert %1$@ after at %2$@</source>
            <translation>%1$@後の%2$@に通知</translation>
        </message>
        <message>
            <source>Alert %1$@ before at %2$@</source>
            <translation>%1$@前の%2$@に通知</translation>
        </message>
        <message>
            <source>Alert %@</source>
            <translation>通知：%@</translation>
        </message>
        <message>
            <source>Alert %@ after</source>
            <translation>%@後に通知</translation>
        </message>
        <message>
            <source>Alert %@ after start of travel</source>
            <translation>移動開始の%@後に通知</translation>
        </message>
        <message>
            <source>Alert %@ before</source>
            <translation>%@前に通知</translation>
        </message>
        <message>
            <source>Alert %@ before travel time</source>
            <translation>移動時間の%@前に通知</translation>
        </message>
        <message>
            <source>Alert at time of event</source>
            <translation>イベントの時刻に通知</translation>
        </message>
        <message>
            <source>Alert on day of event at %@</source>
            <translation>イベント当日の%@に通知</translation>
        </message>
        <message>
            <source>Alert when I need to leave</source>
            <translation>出発時刻に通知</translation>
        </message>
        <message>
            <source>All Day</source>
            <translation>終日</translation>
        </message>
        <message>
            <source>All attendees accepted.</source>
            <translation>参加者全員が出席と回答しました。</translation>
        </message>
        <message>
            <source>All attendees declined.</source>
            <translation>参加者全員が欠席と回答しました。</translation>
        </message>
        <message>
            <source>All attendees replied tentative.</source>
            <translation>参加者全員が未定と回答しました。</translation>
        </message>
        <message>
            <source>All invitees can attend</source>
            <translation>全員が参加可能</translation>
        </message>
        <message>
            <source>All-Day</source>
            <translation>終日</translation>
        </message>
        <message>
            <source>Allow anyone to subscribe to a read-only version of this calendar.</source>
            <translation>このカレンダーの読み出し専用版を誰でも照会できるようにします。</translation>
        </message>
        <message>
            <source>Another server may be posing as it, to read what you send. Trust it only if you know that this certificate is the right one.</source>
            <translation>別のサーバがこのサーバを装い、送信内容を読み取ろうとしている可能性があります。この証明書が正しいものだと分かっている場合にのみ信頼してください。</translation>
        </message>
        <message>
            <source>Arriving</source>
            <translation>到着時</translation>
        </message>
        <message>
            <source>Arriving: %@</source>
            <translation>到着時：%@</translation>
        </message>
        <message>
            <source>At a Location</source>
            <translation>指定場所で</translation>
        </message>
        <message>
            <source>At start of travel time</source>
            <translation>移動時間の開始時</translation>
        </message>
        <message>
            <source>At time of event</source>
            <translation>イベントの時刻</translation>
        </message>
        <message>
            <source>Attachment available</source>
            <translation>添付ファイルあり</translation>
        </message>
        <message>
            <source>Attachment section</source>
            <translation>添付ファイルのセクション</translation>
        </message>
        <message>
            <source>Attendee Comments section</source>
            <translation>参加者のコメントのセクション</translation>
        </message>
        <message>
            <source>Attendee Status Accepted</source>
            <translation>出席</translation>
        </message>
        <message>
            <source>Attendee Status Busy</source>
            <translation>予定あり</translation>
        </message>
        <message>
            <source>Attendee Status Declined</source>
            <translation>欠席</translation>
        </message>
        <message>
            <source>Attendee Status Free</source>
            <translation>空き</translation>
        </message>
        <message>
            <source>Attendee Status Malformed</source>
            <translation>無効</translation>
        </message>
        <message>
            <source>Attendee Status Maybe</source>
            <translation>未定</translation>
        </message>
        <message>
            <source>Attendee Status Unknown</source>
            <translation>不明</translation>
        </message>
        <message>
            <source>Attendees section</source>
            <translation>参加者のセクション</translation>
        </message>
        <message>
            <source>Attendees with mixed response.</source>
            <translation>参加者の回答はさまざまです。</translation>
        </message>
        <message>
            <source>Busy</source>
            <translation>予定あり</translation>
        </message>
        <message>
            <source>Button section</source>
            <translation>ボタンのセクション</translation>
        </message>
        <message>
            <source>Calculating travel time…</source>
            <translation>移動時間を計算中…</translation>
        </message>
        <message>
            <source>Calendar</source>
            <translation>カレンダー</translation>
        </message>
        <message>
            <source>Calendar Title</source>
            <translation>カレンダー名</translation>
        </message>
        <message>
            <source>Calendar URL</source>
            <extracomment>English: URL</extracomment>
            <translation>URL</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Canceled</source>
            <translation>キャンセル済み</translation>
        </message>
        <message>
            <source>Can’t attend: %@</source>
            <translation>参加不可: %@</translation>
        </message>
        <message>
            <source>CarLabel</source>
            <extracomment>English: Automatically detect when you pair your phone with your car via Bluetooth or Dashlink.</extracomment>
            <translation>電話がBluetoothまたはDashlinkで車に接続されたときに自動的に検出します。</translation>
        </message>
        <message>
            <source>City</source>
            <translation>都市</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>快晴</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Cloudy</source>
            <translation>曇り</translation>
        </message>
        <message>
            <source>Comments section</source>
            <translation>コメントのセクション</translation>
        </message>
        <message>
            <source>Complete</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>Conference Rooms</source>
            <translation>会議室</translation>
        </message>
        <message>
            <source>Conference call link section</source>
            <translation>電話会議のリンクのセクション</translation>
        </message>
        <message>
            <source>Contacts</source>
            <translation>連絡先</translation>
        </message>
        <message>
            <source>Copy Location</source>
            <translation>場所をコピー</translation>
        </message>
        <message>
            <source>Current Location</source>
            <translation>現在地</translation>
        </message>
        <message>
            <source>Custom...</source>
            <translation>カスタム…</translation>
        </message>
        <message>
            <source>Custom… repeat menu item</source>
            <extracomment>English: Custom…</extracomment>
            <translation>カスタム…</translation>
        </message>
        <message>
            <source>Custom… travel time picker</source>
            <extracomment>English: Custom…</extracomment>
            <translation>カスタム…</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>毎日</translation>
        </message>
        <message>
            <source>Date and time section</source>
            <translation>日時のセクション</translation>
        </message>
        <message>
            <source>Date format with timezone %@ (%@)</source>
            <extracomment>English: %@ (%@)</extracomment>
            <translation>%@（%@）</translation>
        </message>
        <message>
            <source>Day %@ with time %@</source>
            <translation>%@ %@</translation>
        </message>
        <message>
            <source>Daywise</source>
            <translation>Daywise</translation>
        </message>
        <message>
            <source>Daywise was unable to save changes</source>
            <translation>Daywiseは変更を保存できませんでした</translation>
        </message>
        <message>
            <source>Daywise: File to Open as Alert</source>
            <translation>Daywise：通知として開くファイル</translation>
        </message>
        <message>
            <source>Declined</source>
            <translation>欠席</translation>
        </message>
        <message>
            <source>Delete Event</source>
            <translation>イベントを削除</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>Drizzle</source>
            <translation>霧雨</translation>
        </message>
        <message>
            <source>Each</source>
            <translation>指定日</translation>
        </message>
        <message>
            <source>Edit Attendees</source>
            <translation>参加者を編集</translation>
        </message>
        <message>
            <source>Edit Location</source>
            <translation>場所を編集</translation>
        </message>
        <message>
            <source>Edit Sharees</source>
            <translation>共有相手を編集</translation>
        </message>
        <message>
            <source>Edit Time</source>
            <translation>時刻を編集</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>メール</translation>
        </message>
        <message>
            <source>Email (%@)</source>
            <translation>メール（%@）</translation>
        </message>
        <message>
            <source>Email Link to Calendar</source>
            <translation>カレンダーへのリンクをメールで送信</translation>
        </message>
        <message>
            <source>End Time %@ hours</source>
            <extracomment>English: %@ hours</extracomment>
            <translation>%@時間</translation>
        </message>
        <message>
            <source>End Time 1 hour</source>
            <extracomment>English: 1 hour</extracomment>
            <translation>1時間</translation>
        </message>
        <message>
            <source>End time 30 minutes</source>
            <extracomment>English: 30 minutes</extracomment>
            <translation>30分</translation>
        </message>
        <message>
            <source>Enter a Location</source>
            <translation>場所を入力</translation>
        </message>
        <message>
            <source>Enter a person</source>
            <translation>人物を入力</translation>
        </message>
        <message>
            <source>Enter the password of %1$@ on %2$@.</source>
            <translation>%2$@の%1$@のパスワードを入力してください。</translation>
        </message>
        <message>
            <source>Enter the password of this account.</source>
            <translation>このアカウントのパスワードを入力してください。</translation>
        </message>
        <message>
            <source>Event Title</source>
            <translation>イベントのタイトル</translation>
        </message>
        <message>
            <source>Event group</source>
            <translation>イベントグループ</translation>
        </message>
        <message>
            <source>Event undeliverable.</source>
            <translation>イベントを配信できません。</translation>
        </message>
        <message>
            <source>Every</source>
            <translation>毎</translation>
        </message>
        <message>
            <source>Every Day</source>
            <translation>毎日</translation>
        </message>
        <message>
            <source>Every Month</source>
            <translation>毎月</translation>
        </message>
        <message>
            <source>Every Week</source>
            <translation>毎週</translation>
        </message>
        <message>
            <source>Every Year</source>
            <translation>毎年</translation>
        </message>
        <message>
            <source>FEET</source>
            <translation>フィート</translation>
        </message>
        <message>
            <source>Floating</source>
            <translation>フローティング</translation>
        </message>
        <message>
            <source>Fog</source>
            <translation>霧</translation>
        </message>
        <message>
            <source>Found in %@</source>
            <translation>%@で検出</translation>
        </message>
        <message>
            <source>Found in another application</source>
            <translation>別のアプリケーションで検出</translation>
        </message>
        <message>
            <source>Free</source>
            <translation>空き時間</translation>
        </message>
        <message>
            <source>Frequency:</source>
            <translation>頻度：</translation>
        </message>
        <message>
            <source>Generic OK button and action name</source>
            <extracomment>English: OK</extracomment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Getting in Car</source>
            <translation>車に乗るとき</translation>
        </message>
        <message>
            <source>Getting out of Car</source>
            <translation>車を降りるとき</translation>
        </message>
        <message>
            <source>Ground from the World Data Bank II (public domain); place names from GeoNames (CC BY 4.0)</source>
            <translation>地形：World Data Bank II（パブリックドメイン）、地名：GeoNames（CC BY 4.0）</translation>
        </message>
        <message>
            <source>H:%@ L:%@</source>
            <translation>最高:%@ 最低:%@</translation>
        </message>
        <message>
            <source>High</source>
            <translation>高</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>自宅</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>情報</translation>
        </message>
        <message>
            <source>Invitees</source>
            <translation>参加者</translation>
        </message>
        <message>
            <source>Invitees: </source>
            <translation>参加者：</translation>
        </message>
        <message>
            <source>Invitees: %@</source>
            <translation>参加者：%@</translation>
        </message>
        <message>
            <source>Issued by %@</source>
            <translation>発行者：%@</translation>
        </message>
        <message>
            <source>Join</source>
            <translation>参加</translation>
        </message>
        <message>
            <source>Leaving</source>
            <translation>出発時</translation>
        </message>
        <message>
            <source>Leaving: %@</source>
            <translation>出発時：%@</translation>
        </message>
        <message>
            <source>List</source>
            <translation>リスト</translation>
        </message>
        <message>
            <source>Location</source>
            <translation>場所</translation>
        </message>
        <message>
            <source>Location: %@</source>
            <translation>場所：%@</translation>
        </message>
        <message>
            <source>Looking for free times…</source>
            <translation>空き時間を検索中…</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>低</translation>
        </message>
        <message>
            <source>METERS</source>
            <translation>メートル</translation>
        </message>
        <message>
            <source>Mail</source>
            <translation>メール</translation>
        </message>
        <message>
            <source>Map centered on %@</source>
            <translation>%@を中心とするマップ</translation>
        </message>
        <message>
            <source>Maybe: %@</source>
            <translation>未定：%@</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>中</translation>
        </message>
        <message>
            <source>Meet at:</source>
            <translation>待ち合わせ場所:</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>メッセージ</translation>
        </message>
        <message>
            <source>Message with sound</source>
            <translation>メッセージとサウンド</translation>
        </message>
        <message>
            <source>Monthly</source>
            <translation>毎月</translation>
        </message>
        <message>
            <source>Moving calendars to server account…</source>
            <translation>カレンダーをサーバアカウントに移動中…</translation>
        </message>
        <message>
            <source>Moving reminder lists to server account…</source>
            <translation>リマインダーリストをサーバアカウントに移動中…</translation>
        </message>
        <message>
            <source>Needs action</source>
            <translation>未回答</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>しない</translation>
        </message>
        <message>
            <source>New Calendar</source>
            <translation>新規カレンダー</translation>
        </message>
        <message>
            <source>New Event</source>
            <translation>新規イベント</translation>
        </message>
        <message>
            <source>New Reminder</source>
            <translation>新規リマインダー</translation>
        </message>
        <message>
            <source>New Reminder List</source>
            <translation>新規リマインダーリスト</translation>
        </message>
        <message>
            <source>No Events</source>
            <translation>イベントなし</translation>
        </message>
        <message>
            <source>No Priority</source>
            <extracomment>English: None</extracomment>
            <translation>なし</translation>
        </message>
        <message>
            <source>No authority that this computer trusts has signed the certificate.</source>
            <translation>このコンピュータが信頼する認証局は、この証明書に署名していません。</translation>
        </message>
        <message>
            <source>No keyring is running on this desktop.</source>
            <translation>このデスクトップではキーリングが動作していません。</translation>
        </message>
        <message>
            <source>None</source>
            <translation>なし</translation>
        </message>
        <message>
            <source>None (no selected alarm)</source>
            <extracomment>English: None</extracomment>
            <translation>なし</translation>
        </message>
        <message>
            <source>None repeat menu item</source>
            <extracomment>English: None</extracomment>
            <translation>しない</translation>
        </message>
        <message>
            <source>None travel time picker</source>
            <extracomment>English: None</extracomment>
            <translation>なし</translation>
        </message>
        <message>
            <source>Notes section</source>
            <translation>メモのセクション</translation>
        </message>
        <message>
            <source>Notes, Attachment and URL section</source>
            <translation>メモ、添付ファイル、URLのセクション</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>On Date</source>
            <translation>日付指定</translation>
        </message>
        <message>
            <source>On a Day</source>
            <translation>日時指定</translation>
        </message>
        <message>
            <source>On day of event</source>
            <translation>イベント当日</translation>
        </message>
        <message>
            <source>On day of event (9 AM)</source>
            <translation>イベント当日（午前9時）</translation>
        </message>
        <message>
            <source>On day of event at %@</source>
            <translation>イベント当日の%@</translation>
        </message>
        <message>
            <source>On the:</source>
            <translation>曜日指定：</translation>
        </message>
        <message>
            <source>Open Rolodeck</source>
            <translation>Rolodeckを開く</translation>
        </message>
        <message>
            <source>Open file</source>
            <translation>ファイルを開く</translation>
        </message>
        <message>
            <source>Open file (%@)</source>
            <translation>ファイルを開く（%@）</translation>
        </message>
        <message>
            <source>Other…</source>
            <translation>その他…</translation>
        </message>
        <message>
            <source>Other…-XX02</source>
            <extracomment>English: Other…</extracomment>
            <translation>その他…</translation>
        </message>
        <message>
            <source>Out of Office</source>
            <translation>不在</translation>
        </message>
        <message>
            <source>PROPOSED: %@</source>
            <translation>提案：%@</translation>
        </message>
        <message>
            <source>Partly Cloudy</source>
            <translation>晴れ時々曇り</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>パスワード</translation>
        </message>
        <message>
            <source>Placeholder for Add Notes</source>
            <extracomment>English: Add Notes</extracomment>
            <translation>メモを追加</translation>
        </message>
        <message>
            <source>Placeholder for Add URL</source>
            <extracomment>English: Add URL</extracomment>
            <translation>URLを追加</translation>
        </message>
        <message>
            <source>Press to show an expanded section</source>
            <translation>押すとセクションを展開</translation>
        </message>
        <message>
            <source>Propose a New Time</source>
            <translation>新しい時間を提案</translation>
        </message>
        <message>
            <source>Public Calendar</source>
            <translation>公開カレンダー</translation>
        </message>
        <message>
            <source>Radius</source>
            <translation>半径</translation>
        </message>
        <message>
            <source>Rain</source>
            <translation>雨</translation>
        </message>
        <message>
            <source>Rain Showers</source>
            <translation>にわか雨</translation>
        </message>
        <message>
            <source>Recent Locations</source>
            <translation>最近の場所</translation>
        </message>
        <message>
            <source>Reminder List Title</source>
            <translation>リマインダーリスト名</translation>
        </message>
        <message>
            <source>Reminder Title</source>
            <translation>リマインダーのタイトル</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Repeats %@</source>
            <translation>繰り返し：%@</translation>
        </message>
        <message>
            <source>Report Junk</source>
            <translation>迷惑として報告</translation>
        </message>
        <message>
            <source>ReverseOrdinalityAndDayOfWeekPopupOrder</source>
            <extracomment>English: 0</extracomment>
            <translation>0</translation>
        </message>
        <message>
            <source>SHA-256 %@</source>
            <translation>SHA-256 %@</translation>
        </message>
        <message>
            <source>SPLASH_CONFIGURATION</source>
            <extracomment>English: You can turn these off at any time in Accounts settings.</extracomment>
            <translation>これらはアカウント設定でいつでもオフにできます。</translation>
        </message>
        <message>
            <source>SPLASH_CONTINUE</source>
            <extracomment>English: Continue</extracomment>
            <translation>続ける</translation>
        </message>
        <message>
            <source>SPLASH_SUGGESTED_EVENTS</source>
            <extracomment>English: Dates found in your mail, such as bookings and invitations, appear as suggested events that you can add with one click.</extracomment>
            <translation>予約や招待状など、メールで見つかった日付が候補のイベントとして表示され、クリックひとつで追加できます。</translation>
        </message>
        <message>
            <source>SPLASH_TIME_TO_LEAVE</source>
            <extracomment>English: Type a place and Calendar finds its address. An alert tells you when to leave, with the time it takes to get there.</extracomment>
            <translation>場所を入力するとカレンダーがその住所を見つけます。到着までの所要時間を踏まえ、出発すべき時刻を通知でお知らせします。</translation>
        </message>
        <message>
            <source>SPLASH_TITLE</source>
            <extracomment>English: What’s New in Calendar</extracomment>
            <translation>カレンダーの新機能</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Scheduled: %@</source>
            <translation>予定：%@</translation>
        </message>
        <message>
            <source>Scheduled: %@ to %@</source>
            <translation>予定：%@～%@</translation>
        </message>
        <message>
            <source>Scroll Area</source>
            <translation>スクロール領域</translation>
        </message>
        <message>
            <source>Search for a city</source>
            <translation>都市を検索</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>選択</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>共有</translation>
        </message>
        <message>
            <source>Share With</source>
            <extracomment>English: Share With…</extracomment>
            <translation>共有相手…</translation>
        </message>
        <message>
            <source>Show More</source>
            <translation>さらに表示</translation>
        </message>
        <message>
            <source>Show in Inkpost\U2026</source>
            <extracomment>English: Show in Inkpost…</extracomment>
            <translation>Inkpostで表示…</translation>
        </message>
        <message>
            <source>Show in Parlo\U2026</source>
            <extracomment>English: Show in Parlo…</extracomment>
            <translation>Parloで表示…</translation>
        </message>
        <message>
            <source>Show in Rolodeck\U2026</source>
            <extracomment>English: Show in Rolodeck…</extracomment>
            <translation>Rolodeckで表示…</translation>
        </message>
        <message>
            <source>Snow</source>
            <translation>雪</translation>
        </message>
        <message>
            <source>Snow Showers</source>
            <translation>にわか雪</translation>
        </message>
        <message>
            <source>Some invitees can attend</source>
            <translation>一部の参加者が参加可能</translation>
        </message>
        <message>
            <source>Status menu - Accepted</source>
            <extracomment>English: Accepted</extracomment>
            <translation>出席</translation>
        </message>
        <message>
            <source>Status menu - Declined</source>
            <extracomment>English: Declined</extracomment>
            <translation>欠席</translation>
        </message>
        <message>
            <source>Status menu - Maybe</source>
            <extracomment>English: Maybe</extracomment>
            <translation>未定</translation>
        </message>
        <message>
            <source>Suggested alternative times section</source>
            <translation>候補の代替時間のセクション</translation>
        </message>
        <message>
            <source>Suggestions</source>
            <translation>候補</translation>
        </message>
        <message>
            <source>Tentative</source>
            <translation>仮の予定</translation>
        </message>
        <message>
            <source>The account “%@” needs its password.</source>
            <translation>アカウント“%@”にはパスワードが必要です。</translation>
        </message>
        <message>
            <source>The certificate has been revoked.</source>
            <translation>この証明書は失効しています。</translation>
        </message>
        <message>
            <source>The certificate has expired.</source>
            <translation>この証明書は有効期限が切れています。</translation>
        </message>
        <message>
            <source>The certificate is for another host name.</source>
            <translation>この証明書は別のホスト名のものです。</translation>
        </message>
        <message>
            <source>The certificate is not valid yet.</source>
            <translation>この証明書はまだ有効ではありません。</translation>
        </message>
        <message>
            <source>The certificate is self-signed: no authority vouches for it.</source>
            <translation>この証明書は自己署名されていて、保証する認証局がありません。</translation>
        </message>
        <message>
            <source>The certificate of “%@” cannot be verified.</source>
            <translation>“%@”の証明書を検証できません。</translation>
        </message>
        <message>
            <source>The chain ends in a self-signed certificate that this computer does not trust.</source>
            <translation>証明書のチェーンが、このコンピュータが信頼していない自己署名証明書で終わっています。</translation>
        </message>
        <message>
            <source>The following cannot attend: </source>
            <translation>参加できない人: </translation>
        </message>
        <message>
            <source>The keyring did not answer in time.</source>
            <translation>キーリングが時間内に応答しませんでした。</translation>
        </message>
        <message>
            <source>The keyring holds no password for this account.</source>
            <translation>キーリングにこのアカウントのパスワードがありません。</translation>
        </message>
        <message>
            <source>The keyring is locked.</source>
            <translation>キーリングがロックされています。</translation>
        </message>
        <message>
            <source>The keyring refused the password.</source>
            <translation>キーリングがパスワードを拒否しました。</translation>
        </message>
        <message>
            <source>The password was not saved. %@</source>
            <translation>パスワードは保存されませんでした。%@</translation>
        </message>
        <message>
            <source>The server did not accept this password.</source>
            <translation>サーバはこのパスワードを受け付けませんでした。</translation>
        </message>
        <message>
            <source>There was an internal error attempting to save this calendar. The changes made were not saved.</source>
            <translation>このカレンダーの保存中に内部エラーが起きました。変更は保存されていません。</translation>
        </message>
        <message>
            <source>They stay on this computer. You can try again now, or later from Accounts settings.</source>
            <translation>これらはこのコンピュータに残ります。今すぐ再試行するか、後でアカウント設定から再試行できます。</translation>
        </message>
        <message>
            <source>This Month</source>
            <translation>今月</translation>
        </message>
        <message>
            <source>This Week</source>
            <translation>今週</translation>
        </message>
        <message>
            <source>This Year</source>
            <translation>今年</translation>
        </message>
        <message>
            <source>This event belongs to calendar "%@".</source>
            <translation>このイベントはカレンダー“%@”に属しています。</translation>
        </message>
        <message>
            <source>Thunderstorm</source>
            <translation>雷雨</translation>
        </message>
        <message>
            <source>Tiles from the tile server you set</source>
            <translation>設定したタイルサーバーのタイル</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時刻</translation>
        </message>
        <message>
            <source>Time Picker</source>
            <translation>時刻の選択</translation>
        </message>
        <message>
            <source>Time range %@ to %@</source>
            <extracomment>English: %@ to %@</extracomment>
            <translation>%@～%@</translation>
        </message>
        <message>
            <source>Time to Leave</source>
            <translation>出発時刻</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>タイトル</translation>
        </message>
        <message>
            <source>Title and location section</source>
            <translation>タイトルと場所のセクション</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>今日</translation>
        </message>
        <message>
            <source>Travel Time</source>
            <translation>移動時間</translation>
        </message>
        <message>
            <source>Travel Time:</source>
            <translation>移動時間：</translation>
        </message>
        <message>
            <source>Trust</source>
            <translation>信頼</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>再試行</translation>
        </message>
        <message>
            <source>URL section</source>
            <translation>URLのセクション</translation>
        </message>
        <message>
            <source>Unknown attendee</source>
            <extracomment>English: Unknown</extracomment>
            <translation>不明</translation>
        </message>
        <message>
            <source>Updating calendars…</source>
            <translation>カレンダーをアップデート中…</translation>
        </message>
        <message>
            <source>Updating reminders…</source>
            <translation>リマインダーをアップデート中…</translation>
        </message>
        <message>
            <source>Valid from %1$@ to %2$@</source>
            <translation>有効期間：%1$@～%2$@</translation>
        </message>
        <message>
            <source>Verify Certificate</source>
            <translation>証明書を検証</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>毎週</translation>
        </message>
        <message>
            <source>When Connecting with</source>
            <translation>接続時</translation>
        </message>
        <message>
            <source>When I need to leave</source>
            <translation>出発時刻</translation>
        </message>
        <message>
            <source>When connecting to any paired car</source>
            <translation>ペアリング済みの車に接続したとき</translation>
        </message>
        <message>
            <source>When disconnecting from any paired car</source>
            <translation>ペアリング済みの車から切断したとき</translation>
        </message>
        <message>
            <source>Work</source>
            <translation>勤務先</translation>
        </message>
        <message>
            <source>Working Elsewhere</source>
            <translation>別の場所で勤務</translation>
        </message>
        <message>
            <source>Yearly</source>
            <translation>毎年</translation>
        </message>
        <message>
            <source>You must add your own card and email address in Rolodeck to be able to use mail alerts.</source>
            <translation>メールでの通知を使うには、Rolodeckに自分のカードとメールアドレスを追加してください。</translation>
        </message>
        <message>
            <source>You proposed</source>
            <translation>あなたの提案:</translation>
        </message>
        <message>
            <source>Your calendars could not be moved to the server account.</source>
            <translation>カレンダーをサーバアカウントに移動できませんでした。</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>拡大/縮小</translation>
        </message>
        <message>
            <source>add alert</source>
            <translation>通知を追加</translation>
        </message>
        <message>
            <source>alert</source>
            <translation>通知</translation>
        </message>
        <message>
            <source>all-day</source>
            <translation>終日</translation>
        </message>
        <message>
            <source>all-day checkbox label</source>
            <extracomment>English: all-day</extracomment>
            <translation>終日</translation>
        </message>
        <message>
            <source>all-day label</source>
            <extracomment>English: all-day</extracomment>
            <translation>終日</translation>
        </message>
        <message>
            <source>at</source>
            <translation>時刻</translation>
        </message>
        <message>
            <source>busy indicator</source>
            <translation>処理中インジケータ</translation>
        </message>
        <message>
            <source>button</source>
            <translation>ボタン</translation>
        </message>
        <message>
            <source>cell</source>
            <translation>セル</translation>
        </message>
        <message>
            <source>check box</source>
            <translation>チェックボックス</translation>
        </message>
        <message>
            <source>combo box</source>
            <translation>コンボボックス</translation>
        </message>
        <message>
            <source>date field</source>
            <translation>日付フィールド</translation>
        </message>
        <message>
            <source>day</source>
            <translation>日</translation>
        </message>
        <message>
            <source>day after</source>
            <translation>日後</translation>
        </message>
        <message>
            <source>day before</source>
            <translation>日前</translation>
        </message>
        <message>
            <source>day(s)</source>
            <translation>日ごと</translation>
        </message>
        <message>
            <source>days after</source>
            <translation>日後</translation>
        </message>
        <message>
            <source>days before</source>
            <translation>日前</translation>
        </message>
        <message>
            <source>decrement</source>
            <translation>減らす</translation>
        </message>
        <message>
            <source>default alarm string format %@ %@</source>
            <extracomment>English: %@ %@</extracomment>
            <translation>%@ %@</translation>
        </message>
        <message>
            <source>due</source>
            <translation>期限</translation>
        </message>
        <message>
            <source>end</source>
            <translation>終了</translation>
        </message>
        <message>
            <source>end repeat</source>
            <translation>繰り返し終了</translation>
        </message>
        <message>
            <source>end time zone</source>
            <translation>終了タイムゾーン</translation>
        </message>
        <message>
            <source>ends</source>
            <translation>終了</translation>
        </message>
        <message>
            <source>ends %@</source>
            <translation>%@に終了</translation>
        </message>
        <message>
            <source>fifth</source>
            <translation>第5</translation>
        </message>
        <message>
            <source>first</source>
            <translation>第1</translation>
        </message>
        <message>
            <source>fourth</source>
            <translation>第4</translation>
        </message>
        <message>
            <source>grid</source>
            <translation>グリッド</translation>
        </message>
        <message>
            <source>group</source>
            <translation>グループ</translation>
        </message>
        <message>
            <source>hour after</source>
            <translation>時間後</translation>
        </message>
        <message>
            <source>hour before</source>
            <translation>時間前</translation>
        </message>
        <message>
            <source>hours</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>hours after</source>
            <translation>時間後</translation>
        </message>
        <message>
            <source>hours before</source>
            <translation>時間前</translation>
        </message>
        <message>
            <source>image</source>
            <translation>イメージ</translation>
        </message>
        <message>
            <source>increment</source>
            <translation>増やす</translation>
        </message>
        <message>
            <source>inspector label for the remind when getting in a car setting</source>
            <extracomment>English: Getting in Car</extracomment>
            <translation>車に乗るとき</translation>
        </message>
        <message>
            <source>inspector label for the remind when getting out of a car setting</source>
            <extracomment>English: Getting out of Car</extracomment>
            <translation>車を降りるとき</translation>
        </message>
        <message>
            <source>itself</source>
            <translation>自己署名</translation>
        </message>
        <message>
            <source>last</source>
            <translation>最終</translation>
        </message>
        <message>
            <source>link</source>
            <translation>リンク</translation>
        </message>
        <message>
            <source>list</source>
            <translation>リスト</translation>
        </message>
        <message>
            <source>minute after</source>
            <translation>分後</translation>
        </message>
        <message>
            <source>minute before</source>
            <translation>分前</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>分</translation>
        </message>
        <message>
            <source>minutes after</source>
            <translation>分後</translation>
        </message>
        <message>
            <source>minutes before</source>
            <translation>分前</translation>
        </message>
        <message>
            <source>month(s)</source>
            <translation>か月ごと</translation>
        </message>
        <message>
            <source>my status</source>
            <translation>自分の出欠</translation>
        </message>
        <message>
            <source>next month-XX01</source>
            <extracomment>English: next month</extracomment>
            <translation>翌月</translation>
        </message>
        <message>
            <source>note</source>
            <translation>メモ</translation>
        </message>
        <message>
            <source>on date-XX02</source>
            <extracomment>English: on date</extracomment>
            <translation>日付指定</translation>
        </message>
        <message>
            <source>pop-up button</source>
            <translation>ポップアップボタン</translation>
        </message>
        <message>
            <source>press</source>
            <translation>押す</translation>
        </message>
        <message>
            <source>previous month-XX01</source>
            <extracomment>English: previous month</extracomment>
            <translation>前月</translation>
        </message>
        <message>
            <source>priority</source>
            <translation>優先順位</translation>
        </message>
        <message>
            <source>private</source>
            <translation>非公開</translation>
        </message>
        <message>
            <source>radio button</source>
            <translation>ラジオボタン</translation>
        </message>
        <message>
            <source>radio group</source>
            <translation>ラジオグループ</translation>
        </message>
        <message>
            <source>remind me label</source>
            <extracomment>English: remind me</extracomment>
            <translation>通知</translation>
        </message>
        <message>
            <source>repeat</source>
            <translation>繰り返し</translation>
        </message>
        <message>
            <source>row</source>
            <translation>行</translation>
        </message>
        <message>
            <source>scroll area</source>
            <translation>スクロール領域</translation>
        </message>
        <message>
            <source>second</source>
            <translation>第2</translation>
        </message>
        <message>
            <source>show as</source>
            <translation>表示方法</translation>
        </message>
        <message>
            <source>show menu</source>
            <translation>メニューを表示</translation>
        </message>
        <message>
            <source>slider</source>
            <translation>スライダー</translation>
        </message>
        <message>
            <source>start time zone</source>
            <translation>開始タイムゾーン</translation>
        </message>
        <message>
            <source>starts</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>table</source>
            <translation>表</translation>
        </message>
        <message>
            <source>text</source>
            <translation>テキスト</translation>
        </message>
        <message>
            <source>text area</source>
            <translation>テキスト領域</translation>
        </message>
        <message>
            <source>text field</source>
            <translation>テキストフィールド</translation>
        </message>
        <message>
            <source>third</source>
            <translation>第3</translation>
        </message>
        <message>
            <source>time</source>
            <translation>回</translation>
        </message>
        <message>
            <source>time zone</source>
            <translation>タイムゾーン</translation>
        </message>
        <message>
            <source>time zone clarifier format %@ %@</source>
            <extracomment>English: %@ %@</extracomment>
            <translation>%@ %@</translation>
        </message>
        <message>
            <source>times</source>
            <translation>回</translation>
        </message>
        <message>
            <source>token</source>
            <translation>トークン</translation>
        </message>
        <message>
            <source>travel time</source>
            <translation>移動時間</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>不明</translation>
        </message>
        <message>
            <source>week(s) on:</source>
            <translation>週ごと（曜日）：</translation>
        </message>
        <message>
            <source>weekday</source>
            <translation>平日</translation>
        </message>
        <message>
            <source>weekend day</source>
            <translation>週末</translation>
        </message>
        <message>
            <source>window</source>
            <translation>ウインドウ</translation>
        </message>
        <message>
            <source>year(s) in:</source>
            <translation>年ごと（月）：</translation>
        </message>
        <message>
            <source>“%@” can’t be shown here. A change replaces it.</source>
            <translation>“%@”はここには表示できません。変更するとこれは置き換えられます。</translation>
        </message>
    </context>
    <context>
        <name>InlineInspector</name>
        <message>
            <source>Accept</source>
            <translation>出席</translation>
        </message>
        <message>
            <source>Add Attachment</source>
            <extracomment>English: Add Attachment…</extracomment>
            <translation>添付ファイルを追加…</translation>
        </message>
        <message>
            <source>Add Comments</source>
            <translation>コメントを追加</translation>
        </message>
        <message>
            <source>Add to Rolodeck</source>
            <translation>Rolodeckに追加</translation>
        </message>
        <message>
            <source>Check Availability</source>
            <extracomment>English: Check Availability…</extracomment>
            <translation>空き状況を確認…</translation>
        </message>
        <message>
            <source>Copy Invitee Address</source>
            <translation>参加者のアドレスをコピー</translation>
        </message>
        <message>
            <source>Decline</source>
            <translation>欠席</translation>
        </message>
        <message>
            <source>Error loading %@</source>
            <translation>%@の読み込みエラー</translation>
        </message>
        <message>
            <source>Error loading attendee</source>
            <translation>参加者の読み込みエラー</translation>
        </message>
        <message>
            <source>Invite Again</source>
            <translation>もう一度招待</translation>
        </message>
        <message>
            <source>Loading %@\U2026</source>
            <extracomment>English: Loading %@…</extracomment>
            <translation>%@を読み込み中…</translation>
        </message>
        <message>
            <source>Maybe</source>
            <translation>未定</translation>
        </message>
        <message>
            <source>Optional</source>
            <translation>任意</translation>
        </message>
        <message>
            <source>Remove Group</source>
            <translation>グループを削除</translation>
        </message>
        <message>
            <source>Remove Invitee</source>
            <translation>参加者を削除</translation>
        </message>
        <message>
            <source>Remove Location</source>
            <translation>場所を削除</translation>
        </message>
        <message>
            <source>Remove Resource</source>
            <translation>リソースを削除</translation>
        </message>
        <message>
            <source>Report Junk…</source>
            <translation>迷惑メッセージとして報告…</translation>
        </message>
        <message>
            <source>Send Email</source>
            <translation>メールを送信</translation>
        </message>
        <message>
            <source>Shared By %@</source>
            <translation>%@が共有</translation>
        </message>
        <message>
            <source>Shared With:</source>
            <translation>共有相手：</translation>
        </message>
        <message>
            <source>Show Contact Card</source>
            <translation>連絡先カードを表示</translation>
        </message>
        <message>
            <source>This invitation is from an unknown contact.</source>
            <translation>この招待は不明な連絡先から届きました。</translation>
        </message>
        <message>
            <source>Unable to find file “%@”</source>
            <translation>ファイル“%@”が見つかりません</translation>
        </message>
        <message>
            <source>View &amp; Edit</source>
            <translation>閲覧と編集</translation>
        </message>
        <message>
            <source>View Only</source>
            <translation>閲覧のみ</translation>
        </message>
        <message>
            <source>comments</source>
            <translation>コメント</translation>
        </message>
    </context>
    <context>
        <name>Pendra</name>
        <message>
            <source> in %@</source>
            <translation>、%@</translation>
        </message>
        <message>
            <source> in weeks %@ of the year</source>
            <translation>、第%@週</translation>
        </message>
        <message>
            <source> on %@</source>
            <translation>、%@</translation>
        </message>
        <message>
            <source> on days %@ of the year</source>
            <translation>、年の%@日目</translation>
        </message>
        <message>
            <source> on the %@</source>
            <translation>、%@</translation>
        </message>
        <message>
            <source>%1$@ until %2$@</source>
            <translation>%2$@まで%1$@</translation>
        </message>
        <message>
            <source>%1$@, %2$ld times</source>
            <translation>%1$@、%2$ld回</translation>
        </message>
        <message>
            <source>%@ to last</source>
            <translation>最後から%@</translation>
        </message>
        <message>
            <source>%@ to last day</source>
            <translation>最終日から%@</translation>
        </message>
        <message>
            <source>%@, once</source>
            <translation>%@、1回</translation>
        </message>
        <message>
            <source>, only the %@ of these days</source>
            <translation>（そのうち%@）</translation>
        </message>
        <message>
            <source>A calendar needs a name.</source>
            <translation>カレンダーには名前が必要です。</translation>
        </message>
        <message>
            <source>An attached file could not be copied.</source>
            <translation>添付ファイルをコピーできませんでした。</translation>
        </message>
        <message>
            <source>An event with invitees cannot be moved to that account.</source>
            <translation>参加者のいるイベントはそのアカウントに移動できません。</translation>
        </message>
        <message>
            <source>Calendar</source>
            <translation>カレンダー</translation>
        </message>
        <message>
            <source>Every %ld days</source>
            <translation>%ld日ごと</translation>
        </message>
        <message>
            <source>Every %ld months</source>
            <translation>%ldか月ごと</translation>
        </message>
        <message>
            <source>Every %ld weeks</source>
            <translation>%ld週間ごと</translation>
        </message>
        <message>
            <source>Every %ld years</source>
            <translation>%ld年ごと</translation>
        </message>
        <message>
            <source>Every day</source>
            <translation>毎日</translation>
        </message>
        <message>
            <source>Every month</source>
            <translation>毎月</translation>
        </message>
        <message>
            <source>Every week</source>
            <translation>毎週</translation>
        </message>
        <message>
            <source>Every year</source>
            <translation>毎年</translation>
        </message>
        <message>
            <source>On This Computer</source>
            <translation>このコンピュータ</translation>
        </message>
        <message>
            <source>That calendar cannot be changed.</source>
            <translation>そのカレンダーは変更できません。</translation>
        </message>
        <message>
            <source>That calendar does not hold this kind of item.</source>
            <translation>そのカレンダーにはこの種類の項目を保存できません。</translation>
        </message>
        <message>
            <source>The calendar database could not be opened.</source>
            <translation>カレンダーデータベースを開けませんでした。</translation>
        </message>
        <message>
            <source>The calendar database could not be read or written.</source>
            <translation>カレンダーデータベースを読み書きできませんでした。</translation>
        </message>
        <message>
            <source>The calendar database is damaged.</source>
            <translation>カレンダーデータベースが破損しています。</translation>
        </message>
        <message>
            <source>The calendar database is in use by another program.</source>
            <translation>カレンダーデータベースは別のプログラムが使用中です。</translation>
        </message>
        <message>
            <source>The calendar database is read-only.</source>
            <translation>カレンダーデータベースは読み出し専用です。</translation>
        </message>
        <message>
            <source>The calendar database was made by a newer version.</source>
            <translation>カレンダーデータベースは新しいバージョンで作成されています。</translation>
        </message>
        <message>
            <source>The calendar is not in an account.</source>
            <translation>カレンダーがどのアカウントにも属していません。</translation>
        </message>
        <message>
            <source>The disk is full.</source>
            <translation>ディスクがいっぱいです。</translation>
        </message>
        <message>
            <source>The event must start before it ends.</source>
            <translation>イベントは終了より前に開始する必要があります。</translation>
        </message>
        <message>
            <source>The event needs a start and an end.</source>
            <translation>イベントには開始と終了が必要です。</translation>
        </message>
        <message>
            <source>The file is not a calendar database.</source>
            <translation>このファイルはカレンダーデータベースではありません。</translation>
        </message>
        <message>
            <source>The item has been deleted.</source>
            <translation>項目は削除されています。</translation>
        </message>
        <message>
            <source>The item is not in a calendar.</source>
            <translation>項目がどのカレンダーにも属していません。</translation>
        </message>
        <message>
            <source>The object cannot be saved in this calendar database.</source>
            <translation>この項目はこのカレンダーデータベースに保存できません。</translation>
        </message>
        <message>
            <source>The repeat rule is not valid.</source>
            <translation>繰り返しの規則が無効です。</translation>
        </message>
        <message>
            <source>all days</source>
            <translation>毎日</translation>
        </message>
        <message>
            <source>day</source>
            <translation>日</translation>
        </message>
        <message>
            <source>every %@</source>
            <translation>すべての%@</translation>
        </message>
        <message>
            <source>last</source>
            <translation>最後</translation>
        </message>
        <message>
            <source>last day</source>
            <translation>最終日</translation>
        </message>
        <message>
            <source>the %1$@ %2$@</source>
            <translation>%1$@%2$@</translation>
        </message>
        <message>
            <source>weekday</source>
            <translation>平日</translation>
        </message>
        <message>
            <source>weekdays</source>
            <translation>平日</translation>
        </message>
        <message>
            <source>weekend day</source>
            <translation>週末の日</translation>
        </message>
        <message>
            <source>weekends</source>
            <translation>週末</translation>
        </message>
    </context>
    <context>
        <name>iTIP</name>
        <message>
            <source>Add to Calendar</source>
            <translation>カレンダーに追加</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>適用</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>転送</translation>
        </message>
        <message>
            <source>Ignore</source>
            <translation>無視</translation>
        </message>
        <message>
            <source>Propose</source>
            <translation>提案</translation>
        </message>
        <message>
            <source>Reply</source>
            <translation>返信</translation>
        </message>
        <message>
            <source>Revert</source>
            <translation>元に戻す</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>送信</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>表示</translation>
        </message>
        <message>
            <source>Show Original</source>
            <translation>オリジナルを表示</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>アップデート</translation>
        </message>
    </context>
</TS>

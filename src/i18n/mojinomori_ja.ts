<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Curriculum</name>
    <message>
        <source>%1 is taught in year %2, after this level. Children of year %3 may not have met it yet; leave it if your class has.</source>
        <translation>「%1」は %2 年生で習う漢字で、このレベルより後です。%3 年生はまだ習っていないかもしれません。クラスで習っていれば、このままでかまいません。</translation>
    </message>
    <message>
        <source>%1 is not read %2 in primary school (it is read %3). The quiz accepts it all the same; keep it if your class has learnt it.</source>
        <translation>「%1」を「%2」と読むのは小学校では習いません（習う読みは「%3」）。クイズはこのまま出せます。クラスで習っていれば、このままでかまいません。</translation>
    </message>
    <message>
        <source>%1 is not among the kanji taught in primary school. Children may not have met it; leave it if your class has.</source>
        <translation>「%1」は小学校で習う漢字ではありません。子どもはまだ習っていないかもしれません。クラスで習っていれば、このままでかまいません。</translation>
    </message>
</context>
<context>
    <name>DesktopSetActions</name>
    <message>
        <source>New set</source>
        <translation>新しいセット</translation>
    </message>
    <message>
        <source>The shipped level files cannot be found: is the quiz installed?</source>
        <translation>もとの問題ファイルが見つかりません。もじのもりは入っていますか？</translation>
    </message>
    <message>
        <source>Choose a folder for the new set (an empty one is best)</source>
        <translation>新しいセットを入れるフォルダーを選んでください（空のフォルダーがよいです）</translation>
    </message>
    <message>
        <source>The set could not be made:
%1</source>
        <translation>セットを作れませんでした。
%1</translation>
    </message>
    <message>
        <source>These files were in the folder already and were kept as they are: %1</source>
        <translation>次のファイルはフォルダーにすでにあったので、そのままにしました: %1</translation>
    </message>
    <message>
        <source>Play this set</source>
        <translation>このセットで遊ぶ</translation>
    </message>
    <message>
        <source>The quiz is not installed.</source>
        <translation>もじのもりが入っていません。</translation>
    </message>
    <message>
        <source>The quiz could not be started: %1</source>
        <translation>もじのもりを始められませんでした: %1</translation>
    </message>
    <message>
        <source>Add to the menu</source>
        <translation>メニューに入れる</translation>
    </message>
    <message>
        <source>The menu entry could not be written: %1</source>
        <translation>メニュー項目を書けませんでした: %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s menu now starts the quiz with this set.</source>
        <translation>デスクトップのメニューから、このセットでもじのもりを始められるようになりました。</translation>
    </message>
    <message>
        <source>Remove from the menu</source>
        <translation>メニューから外す</translation>
    </message>
    <message>
        <source>The menu entry could not be removed: %1</source>
        <translation>メニュー項目を消せませんでした: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>The folder %1 holds other things (%2) and is not a set.</source>
        <translation>フォルダー %1 にはほかのもの（%2）が入っていて、セットではありません。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Make the new set in a new folder %1 inside it, or put its six files among the others?</source>
        <translation>この中に新しいフォルダー「%1」を作ってセットを入れますか？ それとも 6 つの問題ファイルをほかのものといっしょに入れますか？</translation>
    </message>
    <message>
        <source>Make a new folder</source>
        <translation>新しいフォルダーを作る</translation>
    </message>
    <message>
        <source>Put them here all the same</source>
        <translation>ここに入れる</translation>
    </message>
</context>
<context>
    <name>DiskChangeBar</name>
    <message>
        <source>Keep my page</source>
        <translation>この画面の内容を残す</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The file changed on disk</source>
        <translation>ディスク上のファイルが変わりました</translation>
    </message>
    <message>
        <source>the file on disk, changed %1, with %2 entries</source>
        <translation>ディスク上のファイル（%1 に変更、%2 問）</translation>
    </message>
    <message>
        <source>your page here, with its changes not saved</source>
        <translation>この画面の内容（保存していない変更があります）</translation>
    </message>
    <message>
        <source>your page here, as it was read</source>
        <translation>この画面の内容（読んだときのまま）</translation>
    </message>
    <message>
        <source>%1 was removed from the disk by another program. Keep %2 (saving writes the file again), or leave the file removed and empty the page?</source>
        <translation>%1 がほかのプログラムによってディスクから消されました。%2を残しますか（保存するとファイルをもう一度作ります）？ それとも、ファイルは消えたままにして、この画面を空にしますか？</translation>
    </message>
    <message>
        <source>Leave it removed</source>
        <translation>消えたままにする</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Which do you keep: %2, or %3?</source>
        <translation>%1 がほかのプログラムによって変えられました。どちらを残しますか: %2、それとも%3？</translation>
    </message>
    <message>
        <source>Use the file on disk</source>
        <translation>ディスク上のファイルを使う</translation>
    </message>
    <message>
        <source>%1 was changed by another program, and the page now shows it as it is on disk. Undo starts afresh from here.</source>
        <translation>%1 がほかのプログラムによって変えられたので、ディスク上の今の内容を表示しています。「元に戻す」はここから始まります。</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Edit prompt %1</source>
        <translation>%1 行目の問題の変更</translation>
    </message>
    <message>
        <source>Edit answer %1</source>
        <translation>%1 行目の答えの変更</translation>
    </message>
    <message>
        <source>Delete rows</source>
        <translation>行の削除</translation>
    </message>
    <message>
        <source>Move rows up</source>
        <translation>行の上への移動</translation>
    </message>
    <message>
        <source>Move rows down</source>
        <translation>行の下への移動</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Mojinomori level editor</source>
        <translation>もじのもり 問題エディター</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>&amp;Open a folder…</source>
        <translation>フォルダーを開く(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;New set from the shipped files…</source>
        <translation>付属の問題から新しいセットを作る(&amp;N)…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save every changed level</source>
        <translation>変更したレベルをすべて保存します</translation>
    </message>
    <message>
        <source>&amp;Import entries from a file…</source>
        <translation>ファイルから問題を取り込む(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Play this set</source>
        <translation>このセットで遊ぶ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Add to the menu</source>
        <translation>メニューに追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove from the menu</source>
        <translation>メニューから削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Undo: %1</source>
        <translation>元に戻す: %1(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Redo: %1</source>
        <translation>やり直す: %1(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Insert a row</source>
        <translation>行を挿入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Delete rows</source>
        <translation>行を削除(&amp;D)</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>下へ移動(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>このプログラムについて(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Level files for もじのもり</source>
        <translation>もじのもりの問題ファイル</translation>
    </message>
    <message>
        <source>A set is a folder of the quiz&apos;s six levels, one for each school year. Open a set to change its questions, or start a new one: empty, or from a copy of the questions that come with the quiz.</source>
        <translation>セットは、学年ごとの 6 つのレベルの問題が入ったフォルダーです。セットを開いて問題を直すか、新しいセットを作ります（空のセットか、もじのもりに付いている問題のコピーから）。</translation>
    </message>
    <message>
        <source>Open a folder…</source>
        <translation>フォルダーを開く…</translation>
    </message>
    <message>
        <source>New set from the shipped files…</source>
        <translation>付属の問題から新しいセットを作る…</translation>
    </message>
    <message>
        <source>Open a folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 はフォルダーではありません。</translation>
    </message>
    <message>
        <source>%1[*] — Mojinomori level editor</source>
        <translation>%1[*] — もじのもり 問題エディター</translation>
    </message>
    <message>
        <source>Open a folder of level files</source>
        <translation>問題ファイルのフォルダーを開く</translation>
    </message>
    <message>
        <source>Import entries into %1</source>
        <translation>%1 に問題を取り込む</translation>
    </message>
    <message>
        <source>Play this set</source>
        <translation>このセットで遊ぶ</translation>
    </message>
    <message>
        <source>The quiz plays the files as they are saved. Save the changes first?</source>
        <translation>もじのもりは、保存してあるファイルで遊びます。先に変更を保存しますか？</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>保存していない変更</translation>
    </message>
    <message>
        <source>These levels have changes that are not saved: %1.
Save them?</source>
        <translation>次のレベルに、保存していない変更があります: %1。
保存しますか？</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 *</source>
        <translation>%1 *</translation>
    </message>
    <message>
        <source>The quiz will not play this level: %1</source>
        <translation>このレベルはクイズで使えません: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>%1 %2

Edits the level files of もじのもり, checks them as the quiz reads them, and saves them in the encoding they came in.</source>
        <translation>%1 %2

もじのもりの問題ファイルを編集し、クイズと同じように読んで調べ、もとの文字コードのまま保存します。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>遊ぶ</translation>
    </message>
    <message>
        <source>%1 holds no level files (%2 … %3), so it is not a set of the quiz.</source>
        <translation>%1 には問題ファイル（%2 〜 %3）がひとつもないので、もじのもりのセットではありません。</translation>
    </message>
    <message>
        <source>Make a new set here from a copy of the files that come with the quiz, or open another folder?</source>
        <translation>ここに付属の問題をコピーして新しいセットを作りますか？ それとも、ほかのフォルダーを開きますか？</translation>
    </message>
    <message>
        <source>Make a new set here</source>
        <translation>ここに新しいセットを作る</translation>
    </message>
    <message>
        <source>Open another folder…</source>
        <translation>ほかのフォルダーを開く…</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1（%2）: %3</translation>
    </message>
    <message>
        <source>The quiz stops with a message when a child picks one of these levels:

%1

Play the set all the same?</source>
        <translation>子どもが次のレベルを選ぶと、メッセージが出てもじのもりが終わります:

%1

それでもこのセットで遊びますか？</translation>
    </message>
    <message>
        <source>Play all the same</source>
        <translation>それでも遊ぶ</translation>
    </message>
    <message>
        <source>Paste rows copied from a spreadsheet at the current row; a sheet of more than two columns, or with a header row, is shown first</source>
        <translation>表計算ソフトでコピーした行を、いまの行に貼り付けます。3 列以上ある表や見出しの行がある表は、先に中身を見せます</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>C&amp;lear this level…</source>
        <translation>このレベルを空にする(&amp;L)…</translation>
    </message>
    <message>
        <source>Level files and sheets (*.csv *.dat *.tsv *.txt);;All files (*)</source>
        <translation>問題ファイルと表 (*.csv *.dat *.tsv *.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>To look at: %1</source>
        <translation>確かめてほしい点: %1 件</translation>
    </message>
    <message>
        <source>&amp;Print a reading test…</source>
        <translation>読みのテストを印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>Save a reading test as P&amp;DF…</source>
        <translation>読みのテストを PDF に保存(&amp;D)…</translation>
    </message>
    <message>
        <source>New &amp;empty set…</source>
        <translation>空のセットを新しく作る(&amp;E)…</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>最近のセットを開く(&amp;R)</translation>
    </message>
    <message>
        <source>New empty set…</source>
        <translation>空のセットを新しく作る…</translation>
    </message>
    <message>
        <source>Sets opened lately:</source>
        <translation>最近開いたセット:</translation>
    </message>
    <message>
        <source>Sets opened lately</source>
        <translation>最近開いたセット</translation>
    </message>
    <message>
        <source>%1 is taught in year %2.</source>
        <translation>「%1」は %2 年生で習う漢字です。</translation>
    </message>
    <message>
        <source>Answer proposed for %1</source>
        <translation>「%1」の答えの案</translation>
    </message>
    <message>
        <source>%1 is taught in year %2. Its answer in the set that comes with the quiz is proposed: %3. Change it as you like, or undo it.</source>
        <translation>「%1」は %2 年生で習う漢字です。付属の問題の答え「%3」を入れました。自由に直すか、元に戻してください。</translation>
    </message>
    <message>
        <source>%1 is taught in year %2. The readings taught for it are proposed: %3. Change them as you like, or undo them.</source>
        <translation>「%1」は %2 年生で習う漢字です。小学校で習う読み「%3」を入れました。自由に直すか、元に戻してください。</translation>
    </message>
    <message>
        <source>%1 (no longer there)</source>
        <translation>%1（いまはありません）</translation>
    </message>
    <message>
        <source>The set %1 is no longer at %2.</source>
        <translation>セット「%1」は %2 にもうありません。</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>its folder is no longer there</source>
        <translation>フォルダーがなくなっています</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the space on the disk allowed to you is used up</source>
        <translation>あなたが使えるディスクの容量を使い切っています</translation>
    </message>
    <message>
        <source>the disk can only be read, not written to</source>
        <translation>ディスクが読み取り専用で、書き込めません</translation>
    </message>
    <message>
        <source>there is no permission to write in its folder</source>
        <translation>フォルダーに書き込む権限がありません</translation>
    </message>
    <message>
        <source>the system says: %1</source>
        <translation>システムからのメッセージ: %1</translation>
    </message>
</context>
<context>
    <name>LevelDocument</name>
    <message>
        <source>too large to edit here</source>
        <translation>大きすぎるので、ここでは編集できません</translation>
    </message>
    <message>
        <source>not editable here: a field is longer than the quiz reads (%1 bytes)</source>
        <translation>ここでは編集できません。クイズが読む長さ（%1 バイト）より長い項目があります</translation>
    </message>
</context>
<context>
    <name>LevelFileCheck</name>
    <message>
        <source>Shift-JIS</source>
        <translation>Shift-JIS</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 with a byte order mark</source>
        <translation>BOM 付きの UTF-8</translation>
    </message>
    <message>
        <source>UTF-16 (little-endian)</source>
        <translation>UTF-16（リトルエンディアン）</translation>
    </message>
    <message>
        <source>UTF-16 (big-endian)</source>
        <translation>UTF-16（ビッグエンディアン）</translation>
    </message>
    <message>
        <source>this line has %1 fields, the last one empty (an empty column of a spreadsheet, or &quot;,,&quot;): it is paired with the next line&apos;s first field, and every entry after it is shifted. Delete the extra commas.</source>
        <translation>この行には項目が %1 個あり、最後の項目が空です（表計算の空の列か「,,」）。それが次の行の最初の項目と組になり、ここから後の問題がすべてずれます。余分なコンマを消してください。</translation>
    </message>
    <message>
        <source>read as %1: %2 entries.</source>
        <translation>%1 として読みました。問題は %2 問です。</translation>
    </message>
    <message>
        <source>first entry: line %1 %2 -&gt; %3</source>
        <translation>最初の問題: %1 行目 %2 → %3</translation>
    </message>
    <message>
        <source>last entry: line %1 %2 -&gt; %3</source>
        <translation>最後の問題: %1 行目 %2 → %3</translation>
    </message>
    <message>
        <source>note</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>verdict: usable.</source>
        <translation>結果: 使えます。</translation>
    </message>
    <message>
        <source>verdict: usable, with warnings.</source>
        <translation>結果: 使えますが、警告があります。</translation>
    </message>
    <message>
        <source>verdict: the program refuses this file.</source>
        <translation>結果: このファイルではレベルを始められません。</translation>
    </message>
    <message>
        <source>some bytes are not %2, which the file starts as, and show as &quot;�&quot; (lines %1). The file is damaged or mixes two encodings: correct those lines in a text editor and save the file as UTF-8.</source>
        <translation>%1 行目に、%2 として読めないバイトがあります（ファイルの始まりは %2 です）。「�」と表示されます。ファイルが壊れているか、二つの文字コードが混じっています。テキストエディターでその行を直し、UTF-8 で保存してください。</translation>
    </message>
    <message>
        <source>some bytes are not Shift-JIS and show as &quot;�&quot; (lines %1). The file was probably saved in another encoding, mixes two, or is no text file at all (a spreadsheet or a word-processor document). Open it in a text editor, or export it from the spreadsheet as CSV, and save it as UTF-8 or Shift-JIS.</source>
        <translation>%1 行目に Shift-JIS として読めないバイトがあり、「�」と表示されます。ほかの文字コードで保存されたか、二つの文字コードが混じっているか、テキストファイルではない（表計算やワープロの文書）と思われます。テキストエディターで開くか、表計算ソフトから CSV で書き出して、UTF-8 か Shift-JIS で保存してください。</translation>
    </message>
    <message>
        <source>some lines are UTF-8, while the rest of the file is Shift-JIS (lines %1): the file mixes two encodings, and those lines show garbled. Correct them in a text editor and save the whole file as UTF-8.</source>
        <translation>%1 行目は UTF-8 で、ほかの行は Shift-JIS です。二つの文字コードが混じっているので、その行は文字化けします。テキストエディターでその行を直し、ファイル全体を UTF-8 で保存してください。</translation>
    </message>
    <message>
        <source>some lines hold tabs (lines %1), but only a comma separates a prompt from its answer. A spreadsheet&apos;s &quot;Unicode text&quot; or &quot;tab-delimited text&quot; separates columns with tabs: save it as CSV instead.</source>
        <translation>%1 行目にタブがあります。問題と答えを分けるのはコンマだけです。表計算ソフトの「Unicode テキスト」や「テキスト（タブ区切り）」は列をタブで区切るので、CSV で保存してください。</translation>
    </message>
    <message>
        <source>field too long; what follows its first %1 bytes is skipped, and the child never sees it. Shorten it.</source>
        <translation>長すぎる項目です。%1 バイトから先は読み飛ばされ、子どもには出ません。短くしてください。</translation>
    </message>
    <message>
        <source>the prompt &quot;%1&quot; has no answer and is dropped: the child never sees it. Give it an answer, or delete it.</source>
        <translation>問題「%1」に答えがないので、この問題は読まれず、子どもには出ません。答えを書くか、問題を消してください。</translation>
    </message>
    <message>
        <source>empty prompt: this entry is never asked nor offered as a choice. Type its prompt, or delete the row.</source>
        <translation>問題が空です。この行は出題されず、選択肢にもなりません。問題を書くか、行を消してください。</translation>
    </message>
    <message>
        <source>the prompt &quot;%1&quot; has an empty answer: the child sees a blank choice. Type its answer.</source>
        <translation>問題「%1」の答えが空なので、子どもには空白の選択肢が出ます。答えを書いてください。</translation>
    </message>
    <message>
        <source>the prompt &quot;%1&quot; is paired with the answer &quot;%2&quot; from line %3: fields pair up two by two in file order, whatever the lines. Put the answer on the prompt&apos;s line, after a comma.</source>
        <translation>問題「%1」の答えが %3 行目の「%2」になります。項目は行に関係なく、ファイルの順に 2 つずつ組になります。答えは問題と同じ行に、コンマのあとに書いてください。</translation>
    </message>
    <message>
        <source>the prompt &quot;%1&quot; is paired with the answer &quot;%2&quot; after it on this line: an earlier line has one field too many or too few. Put that line right, and this one follows.</source>
        <translation>問題「%1」の答えが、同じ行のあとの「%2」になります。前のどこかの行で、項目が 1 つ多いか少ないです。その行を直せば、この行も直ります。</translation>
    </message>
    <message>
        <source>this line has %1 fields: its last, &quot;%2&quot;, is paired with the next line&apos;s first field, and every entry after it is shifted. Join the readings with ・ instead of a comma, or delete the extra field.</source>
        <translation>この行には項目が %1 個あります。最後の「%2」が次の行の最初の項目と組になり、ここから後の問題がすべてずれます。読みはコンマでなく ・ でつなぐか、余分な項目を消してください。</translation>
    </message>
    <message>
        <source>no comma separates a prompt from its answer in &quot;%1&quot;: only a half-width &quot;,&quot; does, not &quot;、&quot; or &quot;，&quot;. Type a half-width comma between them.</source>
        <translation>「%1」には問題と答えを分けるコンマがありません。分けるのは半角の「,」だけで、「、」や「，」では分かれません。問題と答えのあいだに半角の「,」を入れてください。</translation>
    </message>
    <message>
        <source>the prompt &quot;%1&quot; looks like a reading and its answer &quot;%2&quot; like a kanji: are they the wrong way round? The prompt comes first. If so, swap them; if a kana prompt is meant, leave it.</source>
        <translation>問題「%1」が読みで、答え「%2」が漢字のようです。逆になっていませんか。先に書くのが問題です。逆なら入れかえてください。かなの問題のつもりなら、このままでかまいません。</translation>
    </message>
    <message>
        <source>the %1 entries from here on are ignored; a file holds at most %2. Move them to another level, or delete as many rows.</source>
        <translation>ここから先の %1 問は読まれません。1 つのファイルには %2 問までです。ほかのレベルに移すか、その数だけ行を消してください。</translation>
    </message>
    <message>
        <source>the prompt &quot;%1&quot; is also on line %2: the child may be asked it twice, and one answer offered as a wrong choice for the other. Delete one of the two rows, or join their answers with ・ in one.</source>
        <translation>問題「%1」は %2 行目にもあります。同じ問題が 2 回出たり、一方の答えがもう一方のまちがいの選択肢として出たりします。どちらかの行を消すか、答えを ・ でつないで 1 行にまとめてください。</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; repeats line %2; the quiz does not show the two side by side while it has other choices to offer. Nothing to do; to make them differ for the child, add a reading after ・ (a kun reading, say).</source>
        <translation>答え「%1」は %2 行目と同じです。ほかに出せる選択肢があるかぎり、二つを並べて出しません。直すことはありません。子どもが見分けられるようにしたいときは、・ のあとに読み（訓読みなど）を足してください。</translation>
    </message>
    <message>
        <source>the prompt &quot;%1&quot; is wider than the prompt box (%2 full-width character): the child sees it squeezed narrower. Fine to leave while it stays readable; or shorten it.</source>
        <translation>問題「%1」は問題の枠（全角 %2 文字）より長いので、子どもには横に縮めて表示されます。読めるなら、このままでかまいません。読みにくければ短くしてください。</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is wider than the choice box (%2 full-width characters): the child sees it squeezed narrower. Fine to leave while it stays readable; to shorten it, leave out a reading after ・.</source>
        <translation>答え「%1」は選択肢の枠（全角 %2 文字）より長いので、子どもには横に縮めて表示されます。読めるなら、このままでかまいません。短くするには、・ のあとの読みを一つ省いてください。</translation>
    </message>
    <message>
        <source>%1 %2 and %3 %4 (line %5) have the same readings: the quiz will not offer either when asking the other. It keeps them apart by itself: nothing to do.</source>
        <translation>「%1 %2」と「%3 %4」（%5 行目）は読みが同じなので、一方を出題するとき、もう一方は選択肢に出しません。クイズが自分で区別するので、直すことはありません。</translation>
    </message>
    <message>
        <source>%1 %2 is also a reading of %3 %4 (line %5): the quiz will not offer it when asking %3. It keeps them apart by itself: nothing to do.</source>
        <translation>「%1 %2」は「%3 %4」（%5 行目）の読みでもあるので、「%3」を出題するとき、選択肢に出しません。クイズが自分で区別するので、直すことはありません。</translation>
    </message>
    <message>
        <source>%1 %2 is a reading of %3 (line %4) taught in primary school: the quiz will not offer it when asking %3. It keeps them apart by itself: nothing to do.</source>
        <translation>「%1 %2」は小学校で習う「%3」（%4 行目）の読みなので、「%3」を出題するとき、選択肢に出しません。クイズが自分で区別するので、直すことはありません。</translation>
    </message>
</context>
<context>
    <name>LevelFileVerdict</name>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>ファイルではなく、フォルダーです。</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>ふつうのファイルではありません。</translation>
    </message>
    <message>
        <source>There is no permission to read the file.</source>
        <translation>ファイルを読む権限がありません。</translation>
    </message>
    <message>
        <source>The file cannot be opened (%1).</source>
        <translation>ファイルを開けません（%1）。</translation>
    </message>
    <message>
        <source>Reading the file failed (%1).</source>
        <translation>読んでいる途中でエラーが起きました（%1）。</translation>
    </message>
    <message>
        <source>Only %1 entries can be asked; a level needs at least %2.</source>
        <translation>出題できる問題は %1 問です。1 つのレベルには %2 問以上必要です。</translation>
    </message>
</context>
<context>
    <name>LevelPage</name>
    <message>
        <source>Level 1</source>
        <translation>レベル１</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>レベル２</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>レベル３</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>レベル４</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>レベル５</translation>
    </message>
    <message>
        <source>Level 6</source>
        <translation>レベル６</translation>
    </message>
    <message>
        <source>Why the quiz will not play this page</source>
        <translation>このレベルがクイズで使えないわけ</translation>
    </message>
    <message>
        <source>Entries of %1</source>
        <translation>%1 の問題</translation>
    </message>
    <message>
        <source>One row an entry: the prompt the quiz asks and its answer. A mark beside a row&apos;s number shows a problem; its tooltip says what it is.</source>
        <translation>1 行が 1 問で、問題とその答えです。行番号の横の印は気になる点のしるしで、ツールチップにその中身が出ます。</translation>
    </message>
    <message>
        <source>Problems on this page</source>
        <translation>このレベルの気になる点</translation>
    </message>
    <message>
        <source>Choose a problem to go to its row.</source>
        <translation>選ぶと、その行に移ります。</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読めません</translation>
    </message>
    <message>
        <source>a new file, saved as Shift-JIS, or as UTF-8 when a character does not fit</source>
        <translation>新しいファイル（Shift-JIS で保存します。Shift-JIS で書けない文字があれば UTF-8 で保存します）</translation>
    </message>
    <message>
        <source>laid out otherwise than one entry a line: saving a change writes it afresh that way</source>
        <translation>1 行 1 問の形ではありません。変更して保存すると、1 行 1 問の形に書き直します</translation>
    </message>
    <message>
        <source>This file cannot be read: %1</source>
        <translation>このファイルは読めません: %1</translation>
    </message>
    <message>
        <source>Insert a row</source>
        <translation>行の挿入</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the prompt of line %2</source>
        <translation>%2 行目の問題の「%1」</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the answer of line %2</source>
        <translation>%2 行目の答えの「%1」</translation>
    </message>
    <message>
        <source>and %1 more cells</source>
        <translation>ほかに %1 か所</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>%1 の保存</translation>
    </message>
    <message>
        <source>%1 is a Shift-JIS file, and Shift-JIS cannot hold these characters:
%2

Save the file as UTF-8 instead? The quiz reads UTF-8 as well. Or cancel, and the cells are selected for you to change.</source>
        <translation>%1 は Shift-JIS のファイルですが、次の文字は Shift-JIS で書けません:
%2

かわりに UTF-8 で保存しますか？ クイズは UTF-8 も読めます。キャンセルすると、その文字のあるセルを選びますので、直してください。</translation>
    </message>
    <message>
        <source>Save as UTF-8</source>
        <translation>UTF-8 で保存</translation>
    </message>
    <message>
        <source>Use the file on disk</source>
        <translation>ディスク上のファイルを使う</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.

The file on disk is as it was before, and your changes are still here: save them elsewhere or try again once the cause is put right.</source>
        <translation>%1 を保存できませんでした: %2。

ディスク上のファイルは前のままで、変更はこの画面に残っています。原因を取り除いてからもう一度保存するか、ほかの場所に保存してください。</translation>
    </message>
    <message>
        <source>%1 was removed from the disk by another program since it was opened here.

Save your page as %1 again?</source>
        <translation>%1 は、ここで開いたあとに、ほかのプログラムによってディスクから消されました。

この画面の内容を %1 としてもう一度保存しますか？</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened here.

Write your page over it, or use %2 and lose the changes made here?</source>
        <translation>%1 は、ここで開いたあとに、ほかのプログラムによって変えられました。

この画面の内容で上書きしますか？ それとも%2を使って、ここでの変更を捨てますか？</translation>
    </message>
    <message>
        <source>Save my page</source>
        <translation>この画面の内容を保存する</translation>
    </message>
    <message>
        <source>Write my page over it</source>
        <translation>この画面の内容で上書きする</translation>
    </message>
    <message>
        <source>The quiz will not play %1 as it stands: %2

A child who picks %1 in the quiz is told that the level file %3 cannot be used, and the quiz closes.

Save it all the same?</source>
        <translation>このままでは %1 はクイズで使えません: %2

子どもがクイズで %1 を選ぶと、問題のファイル %3 が使えないというメッセージが出て、もじのもりが終わります。

それでも保存しますか？</translation>
    </message>
    <message>
        <source>Add %1 from earlier levels for review</source>
        <translation>前のレベルから %1 を復習用に加える</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Save all the same</source>
        <translation>それでも保存する</translation>
    </message>
    <message>
        <source>Add review entries</source>
        <translation>復習用の問題の追加</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>詳しく(&amp;D)</translation>
    </message>
    <message>
        <source>Change to ・</source>
        <translation>・に変える</translation>
    </message>
    <message>
        <source>this answer lists readings with 、 or a comma: the quiz takes them for one reading. Write ・ between them (%1), or press &quot;Change to ・&quot; above the table.</source>
        <translation>この答えは読みを「、」やコンマで区切っているので、クイズは一つの読みとして扱います。読みのあいだには「・」を書くか（%1）、表の上の「・に変える」ボタンを押してください。</translation>
    </message>
    <message>
        <source>&amp;Also to put right (%1); choose one to go to its row:</source>
        <translation>ほかにも直すところがあります（%1 件）。選ぶと、その行に移ります(&amp;A):</translation>
    </message>
    <message>
        <source>Nothing else to put right than what the red box above says.</source>
        <translation>上の赤い枠のほかに、直すところはありません。</translation>
    </message>
    <message>
        <source>&amp;To look at on this level (%1); choose one to go to its row:</source>
        <translation>確かめてほしい点（%1 件）。選ぶと、その行に移ります(&amp;T):</translation>
    </message>
    <message>
        <source>Nothing to put right on this level.</source>
        <translation>このレベルに直すところはありません。</translation>
    </message>
    <message>
        <source>%1 answers list readings with 、 or a comma (the first on row %2: %3). The quiz wants ・ between readings (%4); left so, it takes them for one reading.</source>
        <translation>%1 問の答えで、読みを「、」やコンマで区切っています（最初は %2 行目の「%3」）。読みのあいだには「・」を書きます（%4）。このままだと、クイズは一つの読みとして扱います。</translation>
    </message>
    <message>
        <source>Write ・ between readings</source>
        <translation>読みの区切りを「・」に変更</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>ファイル: %1</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>大きさ: %1</translation>
    </message>
    <message>
        <source>a new level, not saved yet</source>
        <translation>新しいレベル（まだ保存していません）</translation>
    </message>
    <message>
        <source>Encoding: %1</source>
        <translation>文字コード: %1</translation>
    </message>
    <message>
        <source>%1 questions</source>
        <translation>%1 問</translation>
    </message>
    <message>
        <source>the quiz reads only the first %1 questions; the %2 after them it never reads</source>
        <translation>クイズが読むのは最初の %1 問だけで、そのあとの %2 問は読みません</translation>
    </message>
    <message>
        <source>the quiz can use this level</source>
        <translation>クイズで使えます</translation>
    </message>
    <message>
        <source>The quiz will not play this level: %1</source>
        <translation>このレベルはクイズで使えません: %1</translation>
    </message>
    <message>
        <source>Nothing else to put right than what the yellow bar above says.</source>
        <translation>上の黄色い枠のほかに、直すところはありません。</translation>
    </message>
    <message>
        <source>the quiz can use this level; have a look at the rows marked</source>
        <translation>クイズで使えます（印のついた行を確かめてください）</translation>
    </message>
    <message>
        <source>Show the %1 notes too (nothing to put right; they may stay as they are)</source>
        <translation>お知らせ %1 件も表示する（直すところではありません。このままでかまいません）</translation>
    </message>
</context>
<context>
    <name>LevelTableModel</name>
    <message>
        <source>Prompt</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答え</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The level file &quot;%1&quot; cannot be used.
%2
もじのもり will close.</source>
        <translation>問題のファイル「%1」が使えません。
%2
もじのもりを終わります。</translation>
    </message>
</context>
<context>
    <name>MenuEntry</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 がありません。</translation>
    </message>
    <message>
        <source>A menu entry cannot start the quiz in %1: the path holds a control character.</source>
        <translation>%1 ではメニュー項目からもじのもりを始められません。パスに制御文字があります。</translation>
    </message>
    <message>
        <source>A menu entry cannot start the quiz at %1: move it to a folder whose path has no percent sign and no control character.</source>
        <translation>%1 のもじのもりはメニュー項目から始められません。パーセント記号と制御文字のないパスのフォルダーに移してください。</translation>
    </message>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>フォルダー %1 を作れません。</translation>
    </message>
    <message>
        <source>Cannot write the menu entry %1: %2</source>
        <translation>メニュー項目 %1 を書けません: %2</translation>
    </message>
    <message>
        <source>%1 is not a menu entry of a set; it is left alone.</source>
        <translation>%1 はセットのメニュー項目ではないので、そのままにします。</translation>
    </message>
    <message>
        <source>Cannot remove the menu entry %1: %2</source>
        <translation>メニュー項目 %1 を消せません: %2</translation>
    </message>
    <message>
        <source>A menu entry cannot start the quiz in %1: the folder&apos;s name is not written in UTF-8 (a zip made on Windows often names folders so), and a menu entry can name no other. Give the folder a new name, then add it again.</source>
        <translation>メニュー項目では %1 でもじのもりを始められません: フォルダーの名前が UTF-8 で書かれていないからです（Windows で作った zip では、よくこうなります）。メニュー項目には UTF-8 の名前しか書けません。フォルダーの名前を付けなおしてから、もう一度追加してください。</translation>
    </message>
</context>
<context>
    <name>QuizLauncher</name>
    <message>
        <source>The quiz (%1) is not installed.</source>
        <translation>もじのもり（%1）が入っていません。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 がありません。</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>%1 を始められません: %2</translation>
    </message>
</context>
<context>
    <name>ReadingTestDialog</name>
    <message>
        <source>Print a reading test</source>
        <translation>読みのテストを印刷</translation>
    </message>
    <message>
        <source>Save a reading test as PDF</source>
        <translation>読みのテストを PDF に保存</translation>
    </message>
    <message>
        <source>Each level makes a test of its kanji with a box for each reading, followed by its answer key. The entries are taken as they are now, changes not yet saved included.</source>
        <translation>レベルごとに、漢字の読みを書くますのあるテストと、その答えを作ります。問題は、まだ保存していない変更もふくめて、いまの内容のまま使います。</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>用紙</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>B5 (JIS)</source>
        <translation>B5 (JIS)</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順番</translation>
    </message>
    <message>
        <source>The file&apos;s order</source>
        <translation>ファイルの順</translation>
    </message>
    <message>
        <source>Shuffled</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>The answer key names the shuffle, so that the same order can be made again.</source>
        <translation>答えのページにシャッフルのシード番号がのるので、同じ順番をもう一度作れます。</translation>
    </message>
    <message>
        <source>Tick at least one level.</source>
        <translation>レベルを一つ以上選んでください。</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>印刷プレビュー…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>PDF に保存…</translation>
    </message>
    <message>
        <source>Print preview: %1</source>
        <translation>印刷プレビュー: %1</translation>
    </message>
    <message>
        <source>The reading test could not be printed: the printer could not be reached.</source>
        <translation>読みのテストを印刷できませんでした: プリンターにつながりません。</translation>
    </message>
    <message>
        <source>Save the reading test as PDF</source>
        <translation>読みのテストを PDF に保存</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>そのフォルダーはありません</translation>
    </message>
    <message>
        <source>The reading test could not be saved as %1: %2.</source>
        <translation>読みのテストを %1 に保存できませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>SetFolder</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>フォルダー %1 を作れません。</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>%1 をコピーできません: %2</translation>
    </message>
    <message>
        <source>Cannot make %1 writable: %2</source>
        <translation>%1 を書きこめるようにできません: %2</translation>
    </message>
    <message>
        <source>The level files installed with the quiz were not found.</source>
        <translation>もじのもりといっしょに入れた問題ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Cannot make %1: %2</source>
        <translation>%1 を作れません: %2</translation>
    </message>
</context>
<context>
    <name>SheetImportDialog</name>
    <message>
        <source>Add questions from a sheet</source>
        <translation>表から問題を加える</translation>
    </message>
    <message>
        <source>Choose what each column of the sheet becomes. Columns that are both part of the answer are joined with ・, as the quiz lists readings: アク・わるい.</source>
        <translation>表のそれぞれの列を、問題・答え・使わない のどれにするか選んでください。答えにした列がいくつかあると、クイズが読みを並べるときと同じように ・ でつなぎます: アク・わるい。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Answer (joined with ・)</source>
        <translation>答え (・ でつなぐ)</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>使わない</translation>
    </message>
    <message>
        <source>Column %1 (%2):</source>
        <translation>%1 列目 (%2):</translation>
    </message>
    <message>
        <source>The first row names the columns: leave it out</source>
        <translation>1 行目は列の見出しなので、使わない</translation>
    </message>
    <message>
        <source>The questions as they will be added</source>
        <translation>加える問題</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答え</translation>
    </message>
    <message>
        <source>The quiz takes 「%1」 as one reading: readings are listed with ・.</source>
        <translation>クイズは「%1」を 1 つの読みとして出します。読みは ・ で区切ります。</translation>
    </message>
    <message>
        <source>Answers that list readings with 、 or a comma: %1. Write ・ instead (%2)</source>
        <translation>読みを 、 やコンマで区切った答え: %1 問。・ に直す (%2)</translation>
    </message>
    <message>
        <source>the first row, which names the columns</source>
        <translation>列の見出しの 1 行目</translation>
    </message>
    <message>
        <source>empty lines: %1</source>
        <translation>空の行 %1 行</translation>
    </message>
    <message>
        <source>rows with nothing in the question or the answer: %1</source>
        <translation>問題にも答えにも何もない行 %1 行</translation>
    </message>
    <message>
        <source>columns you chose to leave out: %1</source>
        <translation>使わないことにした列 %1 列</translation>
    </message>
    <message>
        <source>Questions to add: %1.</source>
        <translation>加える問題: %1 問。</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>使わないもの: %1。</translation>
    </message>
    <message>
        <source>; </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Choose the column that holds the questions.</source>
        <translation>問題の入っている列を選んでください。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加える</translation>
    </message>
</context>
<context>
    <name>TableEdits</name>
    <message>
        <source>They go in at row %1; the rows from there move down.</source>
        <translation>%1 行目に入ります。そこから下の行は下にずれます。</translation>
    </message>
    <message>
        <source>They take the place of row %1.</source>
        <translation>%1 行目と入れ替わります。</translation>
    </message>
    <message>
        <source>They take the place of the %1 rows selected, from row %2.</source>
        <translation>選んである %1 行 (%2 行目から) と入れ替わります。</translation>
    </message>
    <message>
        <source>Paste rows</source>
        <translation>行の貼り付け</translation>
    </message>
    <message>
        <source>Add questions from a file</source>
        <translation>ファイルから問題を加える</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 が読めません: %2</translation>
    </message>
    <message>
        <source>%1 holds no questions.</source>
        <translation>%1 には問題がありません。</translation>
    </message>
    <message>
        <source>Add a row</source>
        <translation>行の追加</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>%1 を空にする</translation>
    </message>
    <message>
        <source>Remove all %1 questions of %2? Undo brings them back.</source>
        <translation>%2 の問題 %1 問をすべて消しますか？「元に戻す」で戻せます。</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>すべて消す</translation>
    </message>
</context>
<context>
    <name>mojinomori_check</name>
    <message>
        <source>Reads each level file as the quiz does and shows the encoding it reads, its entries, the first and the last, and every problem with its line.
Exit status: 0 usable, 1 usable with warnings, 2 refused by the quiz.</source>
        <translation>レベルファイルをクイズと同じように読み、文字コード・問題の数・最初と最後の問題・気になる点を行番号つきで表示します。
終了コード: 0 使える、1 警告あり、2 クイズが受け付けない</translation>
    </message>
    <message>
        <source>The level files to check.</source>
        <translation>調べるレベルファイル。</translation>
    </message>
    <message>
        <source>FILE...</source>
        <translation>ファイル…</translation>
    </message>
</context>
<context>
    <name>mojinomori_editor</name>
    <message>
        <source>Edits the six level files of a folder (1gkanji.dat … 6gkanji.dat), checks them as the quiz reads them, and saves them in the encoding they came in. Without a folder, it asks for one.</source>
        <translation>フォルダーの 6 つの問題ファイル（1gkanji.dat 〜 6gkanji.dat）を編集し、クイズと同じように読んで調べ、もとの文字コードのまま保存します。フォルダーを指定しないときは、たずねます。</translation>
    </message>
    <message>
        <source>The folder of level files to edit.</source>
        <translation>編集する問題ファイルのフォルダー。</translation>
    </message>
    <message>
        <source>[FOLDER]</source>
        <translation>[フォルダー]</translation>
    </message>
    <message>
        <source>Give one folder at most.</source>
        <translation>フォルダーは 1 つだけ指定してください。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 はフォルダーではありません。</translation>
    </message>
    <message>
        <source>Mojinomori level editor</source>
        <translation>もじのもり 問題エディター</translation>
    </message>
</context>
</TS>

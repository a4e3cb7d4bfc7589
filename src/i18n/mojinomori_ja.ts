<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <source>field too long; what follows its first %1 bytes is skipped.</source>
        <translation>長すぎる項目です。%1 バイトから先は読み飛ばされます。</translation>
    </message>
    <message>
        <source>the prompt "%1" has no answer and is dropped.</source>
        <translation>問題「%1」に答えがありません。この問題は読まれません。</translation>
    </message>
    <message>
        <source>empty prompt: this entry is never asked nor offered as a choice.</source>
        <translation>問題が空です。この行は出題されず、選択肢にもなりません。</translation>
    </message>
    <message>
        <source>the prompt "%1" has an empty answer: its choice will be blank.</source>
        <translation>問題「%1」の答えが空です。選択肢が空白になります。</translation>
    </message>
    <message>
        <source>the prompt "%1" is paired with the answer "%2" from line %3: fields pair up two by two in file order, whatever the lines.</source>
        <translation>問題「%1」の答えが %3 行目の「%2」になります。項目は行に関係なく、ファイルの順に 2 つずつ組になります。</translation>
    </message>
    <message>
        <source>the prompt "%1" is paired with the answer "%2" after it on this line: an earlier line has one field too many or too few.</source>
        <translation>問題「%1」の答えが、同じ行のあとの「%2」になります。前のどこかの行で、項目が 1 つ多いか少ないです。</translation>
    </message>
    <message>
        <source>this line has %1 fields: its last, "%2", is paired with the next line's first field, and every entry after it is shifted.</source>
        <translation>この行には項目が %1 個あります。最後の「%2」が次の行の最初の項目と組になり、ここから後の問題がすべてずれます。</translation>
    </message>
    <message>
        <source>this line has %1 fields, the last one empty (an empty column of a spreadsheet, or ",,"): it is paired with the next line's first field, and every entry after it is shifted. Delete the extra commas.</source>
        <translation>この行には項目が %1 個あり、最後の項目が空です（表計算の空の列か「,,」）。それが次の行の最初の項目と組になり、ここから後の問題がすべてずれます。余分なコンマを消してください。</translation>
    </message>
    <message>
        <source>no comma separates a prompt from its answer in "%1": only a half-width "," does, not "、" or "，".</source>
        <translation>「%1」には問題と答えを分けるコンマがありません。分けるのは半角の「,」だけで、「、」や「，」では分かれません。</translation>
    </message>
    <message>
        <source>the prompt "%1" looks like a reading and its answer "%2" like a kanji: are they the wrong way round? The prompt comes first.</source>
        <translation>問題「%1」が読みかたで、答え「%2」が漢字のようです。逆になっていませんか。先に書くのが問題です。</translation>
    </message>
    <message>
        <source>the %1 entries from here on are ignored; a file holds at most %2.</source>
        <translation>ここから先の %1 問は読まれません。1 つのファイルには %2 問までです。</translation>
    </message>
    <message>
        <source>the prompt "%1" is also on line %2.</source>
        <translation>問題「%1」は %2 行目にもあります。</translation>
    </message>
    <message>
        <source>the answer "%1" repeats line %2; two choices may look the same.</source>
        <translation>答え「%1」は %2 行目と同じです。同じ選択肢が二つ並ぶことがあります。</translation>
    </message>
    <message>
        <source>the prompt "%1" is wider than the prompt box (%2 full-width character) and is drawn squeezed.</source>
        <translation>問題「%1」は問題の枠（全角 %2 文字）より長いので、横に縮めて表示されます。</translation>
    </message>
    <message>
        <source>the answer "%1" is wider than the choice box (%2 full-width characters) and is drawn squeezed.</source>
        <translation>答え「%1」は選択肢の枠（全角 %2 文字）より長いので、横に縮めて表示されます。</translation>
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
        <source>some bytes are not %2, which the file starts as, and show as "�" (lines %1). The file is damaged or mixes two encodings: correct those lines in a text editor and save the file as UTF-8.</source>
        <translation>%1 行目に、%2 として読めないバイトがあります（ファイルの始まりは %2 です）。「�」と表示されます。ファイルが壊れているか、二つの文字コードが混じっています。テキストエディターでその行を直し、UTF-8 で保存してください。</translation>
    </message>
    <message>
        <source>some bytes are not Shift-JIS and show as "�" (lines %1). The file was probably saved in another encoding, mixes two, or is no text file at all (a spreadsheet or a word-processor document). Open it in a text editor, or export it from the spreadsheet as CSV, and save it as UTF-8 or Shift-JIS.</source>
        <translation>%1 行目に Shift-JIS として読めないバイトがあり、「�」と表示されます。ほかの文字コードで保存されたか、二つの文字コードが混じっているか、テキストファイルではない（表計算やワープロの文書）と思われます。テキストエディターで開くか、表計算ソフトから CSV で書き出して、UTF-8 か Shift-JIS で保存してください。</translation>
    </message>
    <message>
        <source>some lines are UTF-8, while the rest of the file is Shift-JIS (lines %1): the file mixes two encodings, and those lines show garbled. Correct them in a text editor and save the whole file as UTF-8.</source>
        <translation>%1 行目は UTF-8 で、ほかの行は Shift-JIS です。二つの文字コードが混じっているので、その行は文字化けします。テキストエディターでその行を直し、ファイル全体を UTF-8 で保存してください。</translation>
    </message>
    <message>
        <source>some lines hold tabs (lines %1), but only a comma separates a prompt from its answer. A spreadsheet's "Unicode text" or "tab-delimited text" separates columns with tabs: save it as CSV instead.</source>
        <translation>%1 行目にタブがあります。問題と答えを分けるのはコンマだけです。表計算ソフトの「Unicode テキスト」や「テキスト（タブ区切り）」は列をタブで区切るので、CSV で保存してください。</translation>
    </message>
    <message>
        <source>%1 %2 and %3 %4 (line %5) have the same readings: the quiz will not offer either when asking the other.</source>
        <translation>「%1 %2」と「%3 %4」（%5 行目）は読みが同じなので、一方を出題するとき、もう一方は選択肢に出しません。</translation>
    </message>
    <message>
        <source>%1 %2 is also a reading of %3 %4 (line %5): the quiz will not offer it when asking %3.</source>
        <translation>「%1 %2」は「%3 %4」（%5 行目）の読みでもあるので、「%3」を出題するとき、選択肢に出しません。</translation>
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
        <translation>出題できる問題が %1 個しかありません。%2 個以上必要です。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The level file "%1" cannot be used.
%2
もじのもり will close.</source>
        <translation>問題のファイル「%1」が使えません。
%2
もじのもりを終わります。</translation>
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
</TS>

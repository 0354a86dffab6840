<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>QuorvelDesignerPlugin</name>
    <message>
        <source>Option group: mutually exclusive items in a grid</source>
        <translation>קבוצת אפשרויות: פריטים בלעדיים הדדית ברשת</translation>
    </message>
    <message>
        <source>A framed, titled group of mutually exclusive items laid out in Rows x Cols cells. Right-click it for its property page (the captions and the grid) and its about box.</source>
        <translation>קבוצה ממוסגרת עם כותרת של פריטים בלעדיים הדדית, המסודרים ב־Rows x Cols תאים. לחיצה ימנית פותחת את דף המאפיינים (הכיתובים והרשת) ואת חלון האודות.</translation>
    </message>
</context>
<context>
    <name>quorvel::designer::TaskMenu</name>
    <message>
        <source>Edit Captions...</source>
        <translation>עריכת כיתובים...</translation>
    </message>
    <message>
        <source>Quorvel Properties...</source>
        <translation>מאפייני Quorvel...</translation>
    </message>
    <message>
        <source>About Quorvel...</source>
        <translation>אודות Quorvel...</translation>
    </message>
    <message>
        <source>Edit Captions</source>
        <translation>עריכת כיתובים</translation>
    </message>
    <message>
        <source>Quorvel Properties</source>
        <translation>מאפייני Quorvel</translation>
    </message>
</context>
</TS>

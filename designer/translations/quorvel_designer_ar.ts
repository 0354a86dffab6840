<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QuorvelDesignerPlugin</name>
    <message>
        <source>Option group: mutually exclusive items in a grid</source>
        <translation>مجموعة خيارات: عناصر متنافية في شبكة</translation>
    </message>
    <message>
        <source>A framed, titled group of mutually exclusive items laid out in Rows x Cols cells. Right-click it for its property page (the captions and the grid) and its about box.</source>
        <translation>مجموعة ذات إطار وعنوان من عناصر متنافية موزعة على Rows x Cols خلية. انقر بالزر الأيمن لفتح صفحة خصائصها (التسميات والشبكة) ومربع «حول».</translation>
    </message>
</context>
<context>
    <name>quorvel::designer::TaskMenu</name>
    <message>
        <source>Edit Captions...</source>
        <translation>تحرير التسميات...</translation>
    </message>
    <message>
        <source>Quorvel Properties...</source>
        <translation>خصائص Quorvel...</translation>
    </message>
    <message>
        <source>About Quorvel...</source>
        <translation>حول Quorvel...</translation>
    </message>
    <message>
        <source>Edit Captions</source>
        <translation>تحرير التسميات</translation>
    </message>
    <message>
        <source>Quorvel Properties</source>
        <translation>خصائص Quorvel</translation>
    </message>
</context>
</TS>

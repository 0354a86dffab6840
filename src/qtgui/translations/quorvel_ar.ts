<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Quorvel</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this to &quot;RTL&quot; for a language written right to left, else to &quot;LTR&quot;.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QuorvelAbout</name>
    <message>
        <source>About Quorvel</source>
        <extracomment>Title of the about box.</extracomment>
        <translation>حول Quorvel</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The about box&apos;s only button, which closes it.</extracomment>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Quorvel logo</source>
        <extracomment>Spoken name of the picture in the about box.</extracomment>
        <translation>شعار Quorvel</translation>
    </message>
</context>
<context>
    <name>QuorvelAccessibility</name>
    <message numerus="yes">
        <source>%1 of %n</source>
        <extracomment>What a screen reader says of a radio item&apos;s place: item %1 of %n items.</extracomment>
        <translation>
            <numerusform>%1 من %n</numerusform>
            <numerusform>%1 من %n</numerusform>
            <numerusform>%1 من %n</numerusform>
            <numerusform>%1 من %n</numerusform>
            <numerusform>%1 من %n</numerusform>
            <numerusform>%1 من %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A radio item&apos;s tool tip (%1) followed by its place among the items (%2).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>QuorvelError</name>
    <message>
        <source>error %1 (%2)</source>
        <extracomment>An error: %1 is its number, %2 what it means.</extracomment>
        <translation>خطأ %1 (%2)</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>An error known only by its number, %1.</extracomment>
        <translation>خطأ %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The control&apos;s property (%1) whose reading or writing failed, and the error (%2).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>invalid procedure call or argument</source>
        <extracomment>Error 5.</extracomment>
        <translation>استدعاء إجراء أو وسيطة غير صالحة</translation>
    </message>
    <message>
        <source>overflow</source>
        <extracomment>Error 6: a number too large or too small for the property.</extracomment>
        <translation>تجاوز السعة</translation>
    </message>
    <message>
        <source>subscript out of range</source>
        <extracomment>Error 9: an index beyond the items or grid columns there are.</extracomment>
        <translation>الفهرس خارج النطاق</translation>
    </message>
    <message>
        <source>type mismatch</source>
        <extracomment>Error 13: a value of the wrong kind, such as text where a number belongs.</extracomment>
        <translation>عدم تطابق النوع</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <extracomment>Error 380.</extracomment>
        <translation>قيمة خاصية غير صالحة</translation>
    </message>
    <message>
        <source>object required</source>
        <extracomment>Error 424.</extracomment>
        <translation>الكائن مطلوب</translation>
    </message>
    <message>
        <source>no such property or method</source>
        <extracomment>Error 438.</extracomment>
        <translation>الخاصية أو الأسلوب غير موجود</translation>
    </message>
    <message>
        <source>set by the items&apos; model</source>
        <extracomment>Error 383: a property that the model giving the items decides while one is set.</extracomment>
        <translation>يحدده نموذج العناصر</translation>
    </message>
</context>
<context>
    <name>QuorvelPropertyPage</name>
    <message>
        <source>Quorvel Properties</source>
        <extracomment>Title of the control&apos;s design-time property dialog.</extracomment>
        <translation>خصائص Quorvel</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Frame around the layout settings (columns, rows, sizes, value).</extracomment>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Caption Names</source>
        <extracomment>Frame around the editor of the items&apos; captions, one grid column at a time.</extracomment>
        <translation>التسميات</translation>
    </message>
    <message>
        <source>%1 control</source>
        <extracomment>Label of the check box that switches the control&apos;s automatic alignment on; %1 is the property&apos;s name, AutoAlign, which stays as it is.</extracomment>
        <translation>تفعيل %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>Title above the captions of one grid column; %1 is its number, from 1.</extracomment>
        <translation>العمود %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The property dialog&apos;s button that applies the page and closes the dialog.</extracomment>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The property dialog&apos;s button that closes it without applying.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>The property dialog&apos;s button that applies the page and leaves it open.</extracomment>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Spoken name of the arrow button that shows the next grid column&apos;s captions.</extracomment>
        <translation>العمود التالي</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Spoken name of the arrow button that shows the previous grid column&apos;s captions.</extracomment>
        <translation>العمود السابق</translation>
    </message>
</context>
</TS>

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
    <name>QuorvelFormFile</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A problem (%2) with a form file (%1) as a whole, or at a place in it (%1) before saving.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <extracomment>A problem (%3) at a line and column (%2) of a form file (%1); no space before the place.</extracomment>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <extracomment>A problem (%3) at a value (%2, such as controls[2].bag) of a form file (%1).</extracomment>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>top level</source>
        <extracomment>The place of a problem that is the whole JSON document.</extracomment>
        <translation>المستوى الأعلى</translation>
    </message>
    <message>
        <source>%1: cannot save: %2</source>
        <extracomment>A form file (%1) that was not saved, and why (%2).</extracomment>
        <translation>%1: تعذّر الحفظ: %2</translation>
    </message>
    <message>
        <source>an object</source>
        <extracomment>A JSON object: what a form file holds, or should hold, at a place.</extracomment>
        <translation>كائن</translation>
    </message>
    <message>
        <source>an array</source>
        <extracomment>What a form file holds where something else was expected: a JSON array.</extracomment>
        <translation>مصفوفة</translation>
    </message>
    <message>
        <source>binary data</source>
        <extracomment>What a form file holds where something else was expected.</extracomment>
        <translation>بيانات ثنائية</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>What a form file holds where something else was expected: no value at all.</extracomment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>ملف FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>جهاز حرفي</translation>
    </message>
    <message>
        <source>a block device</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>جهاز كتلي</translation>
    </message>
    <message>
        <source>a socket</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>a directory</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>رابط رمزي</translation>
    </message>
    <message>
        <source>a special file</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>ملف خاص</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <extracomment>%1 is what a form file should hold at a place, %2 what it holds.</extracomment>
        <translation>المتوقع: %1، الموجود: %2</translation>
    </message>
    <message>
        <source>a control object</source>
        <extracomment>What a form file should hold at a place: a JSON object describing one control.</extracomment>
        <translation>كائن عنصر تحكم</translation>
    </message>
    <message>
        <source>a font object</source>
        <extracomment>What a form file should hold at a place: a JSON object describing a font.</extracomment>
        <translation>كائن خط</translation>
    </message>
    <message>
        <source>an entry object</source>
        <extracomment>What a form file should hold at a place: a JSON object holding one property&apos;s key, type and value.</extracomment>
        <translation>كائن إدخال</translation>
    </message>
    <message>
        <source>unknown member; expected only %1</source>
        <extracomment>A member of a JSON object that is not known; %1 lists the members there may be, which stay as they are.</extracomment>
        <translation>عضو غير معروف؛ المتوقع فقط: %1</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>A member of a JSON object that the form file lacks.</extracomment>
        <translation>مفقود</translation>
    </message>
    <message>
        <source>expected an integer from %1 to %2, found %3</source>
        <extracomment>%1 and %2 are the least and greatest integers, %3 what the file holds.</extracomment>
        <translation>المتوقع: عدد صحيح من %1 إلى %2، الموجود: %3</translation>
    </message>
    <message>
        <source>expected true or false, found %1</source>
        <extracomment>true and false are JSON&apos;s words and stay as they are; %1 is what the file holds.</extracomment>
        <translation>المتوقع: true أو false، الموجود: %1</translation>
    </message>
    <message>
        <source>expected a non-empty string, found %1</source>
        <extracomment>%1 is what the file holds.</extracomment>
        <translation>المتوقع: سلسلة نصية غير فارغة، الموجود: %1</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <extracomment>%1 is what the file holds.</extracomment>
        <translation>المتوقع: سلسلة نصية، الموجود: %1</translation>
    </message>
    <message>
        <source>expected a number of at least %1 that fits a Single, found %2</source>
        <extracomment>A size or place: %1 is the least number, Single the property type (as it stays), %2 what the file holds.</extracomment>
        <translation>المتوقع: عدد لا يقل عن %1 يتسع له النوع Single، الموجود: %2</translation>
    </message>
    <message>
        <source>expected a number, &quot;NaN&quot;, &quot;Infinity&quot; or &quot;-Infinity&quot;, found %1</source>
        <extracomment>&quot;NaN&quot;, &quot;Infinity&quot; and &quot;-Infinity&quot; are written in the file as they are; %1 is what the file holds.</extracomment>
        <translation>المتوقع: عدد أو &quot;NaN&quot; أو &quot;Infinity&quot; أو &quot;-Infinity&quot;، الموجود: %1</translation>
    </message>
    <message>
        <source>expected a number within the range of a Single, found %1</source>
        <extracomment>Single is the property type, as it stays; %1 is what the file holds.</extracomment>
        <translation>المتوقع: عدد ضمن نطاق النوع Single، الموجود: %1</translation>
    </message>
    <message>
        <source>expected null for an Empty value, found %1</source>
        <extracomment>null and Empty stay as they are; %1 is what the file holds.</extracomment>
        <translation>المتوقع: null لقيمة من النوع Empty، الموجود: %1</translation>
    </message>
    <message>
        <source>expected true, false or an integer from -32768 to 32767, found %1</source>
        <extracomment>true and false stay as they are; %1 is what the file holds.</extracomment>
        <translation>المتوقع: true أو false أو عدد صحيح من -32768 إلى 32767، الموجود: %1</translation>
    </message>
    <message>
        <source>unsupported type</source>
        <extracomment>A property value of a type a form file cannot hold.</extracomment>
        <translation>نوع غير مدعوم</translation>
    </message>
    <message>
        <source>expected an array of entries, found %1</source>
        <extracomment>A property list: %1 is what the file holds.</extracomment>
        <translation>المتوقع: مصفوفة من الإدخالات، الموجود: %1</translation>
    </message>
    <message>
        <source>duplicate key %1 (%2 has %3)</source>
        <extracomment>A property key (%1) given twice; %2 is the entry that has it already, %3 its key there.</extracomment>
        <translation>مفتاح مكرر %1 (لدى %2 المفتاح %3)</translation>
    </message>
    <message>
        <source>unknown type %1; expected one of %2</source>
        <extracomment>%1 is the type the file names, %2 the type names there are, which stay as they are.</extracomment>
        <translation>نوع غير معروف %1؛ المتوقع واحد من: %2</translation>
    </message>
    <message>
        <source>expected a type name, found %1; expected one of %2</source>
        <extracomment>%1 is what the file holds, %2 the type names there are, which stay as they are.</extracomment>
        <translation>المتوقع: اسم نوع، الموجود: %1؛ المتوقع واحد من: %2</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A size in mebibytes.</extracomment>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>binary data is not allowed</source>
        <extracomment>A form file holds no binary data.</extracomment>
        <translation>البيانات الثنائية غير مسموح بها</translation>
    </message>
    <message>
        <source>duplicate member</source>
        <extracomment>A member of a JSON object given twice.</extracomment>
        <translation>عضو مكرر</translation>
    </message>
    <message>
        <source>text of %1 bytes is longer than the %2 limit</source>
        <extracomment>%1 is the length in bytes, %2 the limit such as 1 MiB.</extracomment>
        <translation>نص من %1 بايت يتجاوز الحد البالغ %2</translation>
    </message>
    <message>
        <source>more than %1 values; this is too large for a form</source>
        <extracomment>%1 is the most values a form file may hold.</extracomment>
        <translation>أكثر من %1 قيمة؛ هذا أكبر مما يتسع له نموذج</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <extracomment>%1 is the most levels of nested objects and arrays.</extracomment>
        <translation>متداخل بعمق يتجاوز %1 مستوى</translation>
    </message>
    <message>
        <source>missing; this is no form file</source>
        <extracomment>The file lacks its format member.</extracomment>
        <translation>مفقود؛ هذا ليس ملف نموذج</translation>
    </message>
    <message>
        <source>version %1 is newer than this program reads (up to %2)</source>
        <extracomment>%1 is the file&apos;s format version, %2 the newest this program reads.</extracomment>
        <translation>الإصدار %1 أحدث مما يقرؤه هذا البرنامج (حتى %2)</translation>
    </message>
    <message>
        <source>expected 1 to %1, found %2</source>
        <extracomment>%1 is the newest format version this program reads, %2 what the file holds.</extracomment>
        <translation>المتوقع: من 1 إلى %1، الموجود: %2</translation>
    </message>
    <message>
        <source>expected &quot;classic&quot; or &quot;native&quot;, found %1</source>
        <extracomment>&quot;classic&quot; and &quot;native&quot; are written in the file as they are; %1 is what the file holds.</extracomment>
        <translation>المتوقع: &quot;classic&quot; أو &quot;native&quot;، الموجود: %1</translation>
    </message>
    <message>
        <source>expected an array of controls, found %1</source>
        <extracomment>%1 is what the file holds.</extracomment>
        <translation>المتوقع: مصفوفة من عناصر التحكم، الموجود: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n controls; a form holds at most %1</source>
        <extracomment>%n is the number of controls in the file, %1 the most a form holds.</extracomment>
        <translation>
            <numerusform>%n عنصر تحكم؛ يتسع النموذج لـ %1 على الأكثر</numerusform>
            <numerusform>%n عنصر تحكم؛ يتسع النموذج لـ %1 على الأكثر</numerusform>
            <numerusform>%n عنصرا تحكم؛ يتسع النموذج لـ %1 على الأكثر</numerusform>
            <numerusform>%n عناصر تحكم؛ يتسع النموذج لـ %1 على الأكثر</numerusform>
            <numerusform>%n عنصر تحكم؛ يتسع النموذج لـ %1 على الأكثر</numerusform>
            <numerusform>%n عنصر تحكم؛ يتسع النموذج لـ %1 على الأكثر</numerusform>
        </translation>
    </message>
    <message>
        <source>the grids of controls[0] to %1 have %2 cells; a form holds at most %3 in all</source>
        <extracomment>%1 is the last control counted (such as controls[12]), %2 the cells of their grids, %3 the most a form holds.</extracomment>
        <translation>في شبكات العناصر من controls[0] إلى %1 عدد %2 خلية؛ يتسع النموذج لـ %3 على الأكثر إجمالاً</translation>
    </message>
    <message>
        <source>duplicate control name %1 (%2 has %3)</source>
        <extracomment>%1 is a control&apos;s name, %2 the control that has it already (such as controls[0]), %3 its name there.</extracomment>
        <translation>اسم عنصر تحكم مكرر %1 (اسم %2 هو %3)</translation>
    </message>
    <message>
        <source>text of %1 bytes is larger than the %2 limit</source>
        <extracomment>%1 is the length in bytes, %2 the limit such as 64 MiB.</extracomment>
        <translation>نص من %1 بايت يتجاوز الحد البالغ %2</translation>
    </message>
    <message>
        <source>could not be read</source>
        <extracomment>A form file whose text could not be read.</extracomment>
        <translation>تعذّرت القراءة</translation>
    </message>
    <message>
        <source>not enough memory to read it</source>
        <extracomment>A form file too large for the memory there is.</extracomment>
        <translation>لا توجد ذاكرة كافية لقراءته</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>%1 is why, in the words of the system.</extracomment>
        <translation>تعذّرت القراءة: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <extracomment>%1 is why the file could not be opened, in the words of the system.</extracomment>
        <translation>تعذّر الفتح: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <extracomment>%1 is why the file could not be read, in the words of the system.</extracomment>
        <translation>تعذّرت القراءة: %1</translation>
    </message>
    <message>
        <source>the path holds a NUL character, which no file name can</source>
        <extracomment>A file name with a NUL character in it.</extracomment>
        <translation>يحتوي المسار على محرف NUL، ولا يمكن لأي اسم ملف أن يحتويه</translation>
    </message>
    <message>
        <source>cannot read: %1 is no form file (only regular files are read)</source>
        <extracomment>%1 is the kind of file, such as a FIFO.</extracomment>
        <translation>تعذّرت القراءة: %1 ليس ملف نموذج (تُقرأ الملفات العادية فقط)</translation>
    </message>
    <message>
        <source>file of %1 bytes is larger than the %2 limit</source>
        <extracomment>%1 is the file&apos;s size in bytes, %2 the limit such as 64 MiB.</extracomment>
        <translation>ملف من %1 بايت يتجاوز الحد البالغ %2</translation>
    </message>
    <message>
        <source>file is larger than the %1 limit</source>
        <extracomment>A file that grew while it was read; %1 is the limit such as 64 MiB.</extracomment>
        <translation>الملف يتجاوز الحد البالغ %1</translation>
    </message>
    <message>
        <source>text is not valid UTF-8</source>
        <extracomment>Text in a form that a form file cannot hold unchanged.</extracomment>
        <translation>النص ليس UTF-8 صالحاً</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <extracomment>%1 is why the form was not saved.</extracomment>
        <translation>%1؛ لم يُكتب شيء</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <extracomment>A form that could not be saved for want of memory.</extracomment>
        <translation>لا توجد ذاكرة كافية</translation>
    </message>
    <message>
        <source>cannot look at &apos;%1&apos;: %2; the file is unchanged</source>
        <extracomment>%1 is the file, %2 why, in the words of the system.</extracomment>
        <translation>تعذّر فحص &apos;%1&apos;: %2؛ لم يتغير الملف</translation>
    </message>
    <message>
        <source>cannot follow the link &apos;%1&apos;: %2; the file is unchanged</source>
        <extracomment>%1 is a symbolic link, %2 why, in the words of the system.</extracomment>
        <translation>تعذّر تتبع الرابط &apos;%1&apos;: %2؛ لم يتغير الملف</translation>
    </message>
    <message>
        <source>the file</source>
        <extracomment>The file being saved, as the subject of a sentence.</extracomment>
        <translation>الملف</translation>
    </message>
    <message>
        <source>&apos;%1&apos; (where the link points)</source>
        <extracomment>The file a symbolic link names (%1), as the subject of a sentence.</extracomment>
        <translation>&apos;%1&apos; (وجهة الرابط)</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file; nothing was written</source>
        <extracomment>%1 is the file, %2 its kind, such as a directory.</extracomment>
        <translation>%1 هو %2 وليس ملفاً عادياً؛ لم يُكتب شيء</translation>
    </message>
    <message>
        <source>%1 is read-only (%2); the file is unchanged</source>
        <extracomment>%1 is the file, %2 why, in the words of the system.</extracomment>
        <translation>%1 للقراءة فقط (%2)؛ لم يتغير الملف</translation>
    </message>
    <message>
        <source>open failed (temporary file &apos;%1&apos;): %2; the file is unchanged</source>
        <extracomment>%1 is the temporary file the save writes first, %2 why, in the words of the system.</extracomment>
        <translation>فشل الفتح (الملف المؤقت &apos;%1&apos;): %2؛ لم يتغير الملف</translation>
    </message>
    <message>
        <source>%1 failed (temporary file &apos;%2&apos;): %3; the file is unchanged</source>
        <extracomment>%1 is the step that failed (write, flush, fsync, close: the system&apos;s names, as they stay), %2 the temporary file, %3 why.</extracomment>
        <translation>فشل %1 (الملف المؤقت &apos;%2&apos;): %3؛ لم يتغير الملف</translation>
    </message>
    <message>
        <source>rename failed (&apos;%1&apos; over &apos;%2&apos;): %3; the file is unchanged</source>
        <extracomment>%1 is the temporary file, %2 the file it was to replace, %3 why, in the words of the system.</extracomment>
        <translation>فشلت إعادة التسمية (&apos;%1&apos; فوق &apos;%2&apos;): %3؛ لم يتغير الملف</translation>
    </message>
    <message>
        <source>%1; the temporary file could not be removed: %2</source>
        <extracomment>%1 is the failure before, %2 why the temporary file stays, in the words of the system.</extracomment>
        <translation>%1؛ تعذّر حذف الملف المؤقت: %2</translation>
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

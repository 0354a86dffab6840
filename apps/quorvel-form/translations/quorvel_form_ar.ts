<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QObject</name>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message numerus="yes">
        <source>%n controls</source>
        <translation>
            <numerusform>%n عنصر تحكم</numerusform>
            <numerusform>عنصر تحكم واحد</numerusform>
            <numerusform>عنصرا تحكم</numerusform>
            <numerusform>%n عناصر تحكم</numerusform>
            <numerusform>%n عنصر تحكم</numerusform>
            <numerusform>%n عنصر تحكم</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuorvelSystemColors</name>
    <message>
        <source>Scroll Bars</source>
        <translation>أشرطة التمرير</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Active Title Bar</source>
        <translation>شريط العنوان النشط</translation>
    </message>
    <message>
        <source>Inactive Title Bar</source>
        <translation>شريط العنوان غير النشط</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>شريط القوائم</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>خلفية النافذة</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>إطار النافذة</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>نص القائمة</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>نص النافذة</translation>
    </message>
    <message>
        <source>Active Title Bar Text</source>
        <translation>نص شريط العنوان النشط</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>الحد النشط</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>الحد غير النشط</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>مساحة عمل التطبيق</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>التمييز</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>النص المميز</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>وجه الزر</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>ظل الزر</translation>
    </message>
    <message>
        <source>Disabled Text</source>
        <translation>النص المعطل</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>نص الزر</translation>
    </message>
    <message>
        <source>Inactive Title Bar Text</source>
        <translation>نص شريط العنوان غير النشط</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>إضاءة الزر</translation>
    </message>
    <message>
        <source>Button Dark Shadow</source>
        <translation>ظل الزر الداكن</translation>
    </message>
    <message>
        <source>Button Light</source>
        <translation>حافة الزر الفاتحة</translation>
    </message>
    <message>
        <source>ToolTip Text</source>
        <translation>نص التلميح</translation>
    </message>
    <message>
        <source>ToolTip</source>
        <translation>التلميح</translation>
    </message>
</context>
<context>
    <name>QuorvelValueNames</name>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Fixed Single</source>
        <translation>ثابت مفرد</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>مسطح</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>ثلاثي الأبعاد</translation>
    </message>
</context>
<context>
    <name>quorvel::form::CaptionNamesDialog</name>
    <message>
        <source>CaptionNames</source>
        <translation>CaptionNames</translation>
    </message>
    <message>
        <source>One caption a line, in item order (row by row):</source>
        <translation>تسمية واحدة في كل سطر، بترتيب العناصر (صفًا صفًا):</translation>
    </message>
    <message>
        <source>Each item:</source>
        <translation>كل عنصر:</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>مُفعَّل</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>ظاهر</translation>
    </message>
    <message>
        <source>Tool tip</source>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>نص المساعدة</translation>
    </message>
</context>
<context>
    <name>quorvel::form::ColorButton</name>
    <message>
        <source>&amp;System colours</source>
        <translation>ألوان ال&amp;نظام</translation>
    </message>
    <message>
        <source>&amp;Other colour...</source>
        <translation>لون &amp;آخر...</translation>
    </message>
</context>
<context>
    <name>quorvel::form::DesignOverlay</name>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>تغيير الحجم</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FontButton</name>
    <message>
        <source>%1, %2 pt</source>
        <extracomment>A font button&apos;s text: the font&apos;s name and its size in points.</extracomment>
        <translation>%1، %2 نقطة</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>غامق</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>تسطير</translation>
    </message>
    <message>
        <source>strikethrough</source>
        <translation>يتوسطه خط</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A font&apos;s description and one more of its styles (&quot;Arial, 10 pt&quot; and &quot;bold&quot;).</extracomment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FormCanvas</name>
    <message>
        <source>%1: %2 writing its settings</source>
        <translation>%1: %2 عند كتابة إعداداته</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FormClipboard</name>
    <message>
        <source>the clipboard is empty</source>
        <translation>الحافظة فارغة</translation>
    </message>
    <message>
        <source>the clipboard holds no controls</source>
        <translation>لا تحتوي الحافظة على عناصر تحكم</translation>
    </message>
    <message>
        <source>the clipboard&apos;s controls are too large</source>
        <translation>عناصر التحكم في الحافظة كبيرة جدًا</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FormWindow</name>
    <message>
        <source>Add %1</source>
        <translation>إضافة %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>حذف %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>قص %1</translation>
    </message>
    <message>
        <source>Paste: %1</source>
        <translation>لصق: %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Bring %1 to front</source>
        <translation>إحضار %1 إلى المقدمة</translation>
    </message>
    <message>
        <source>Send %1 to back</source>
        <translation>إرسال %1 إلى الخلف</translation>
    </message>
    <message>
        <source>CaptionNames: %1</source>
        <translation>CaptionNames: %1</translation>
    </message>
    <message>
        <source>Add the missing captions of %1</source>
        <translation>إضافة التسميات الناقصة لـ %1</translation>
    </message>
    <message>
        <source>Add the missing captions</source>
        <translation>إضافة التسميات الناقصة</translation>
    </message>
    <message>
        <source>Change reports and events appear here</source>
        <translation>تظهر هنا تقارير التغيير والأحداث</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;فتح...</translation>
    </message>
    <message>
        <source>Open form</source>
        <translation>فتح نموذج</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>الملفات ال&amp;أخيرة</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Save form</source>
        <translation>حفظ النموذج</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>حفظ &amp;باسم...</translation>
    </message>
    <message>
        <source>Save form as</source>
        <translation>حفظ النموذج باسم</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ل&amp;صق</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>ت&amp;كرار</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>تحديد ال&amp;كل</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Design mode</source>
        <translation>وضع ال&amp;تصميم</translation>
    </message>
    <message>
        <source>&amp;Snap to grid</source>
        <translation>م&amp;حاذاة إلى الشبكة</translation>
    </message>
    <message>
        <source>&amp;Clear event log</source>
        <translation>م&amp;سح سجل الأحداث</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>&amp;عنصر التحكم</translation>
    </message>
    <message>
        <source>&amp;Add control</source>
        <translation>&amp;إضافة عنصر تحكم</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>Ali&amp;gn</source>
        <translation>م&amp;حاذاة</translation>
    </message>
    <message>
        <source>&amp;Left sides</source>
        <translation>الجوانب ال&amp;يسرى</translation>
    </message>
    <message>
        <source>&amp;Top sides</source>
        <translation>الجوانب ال&amp;علوية</translation>
    </message>
    <message>
        <source>&amp;Right sides</source>
        <translation>الجوانب ال&amp;يمنى</translation>
    </message>
    <message>
        <source>&amp;Bottom sides</source>
        <translation>الجوانب ال&amp;سفلية</translation>
    </message>
    <message>
        <source>Same &amp;width</source>
        <translation>نفس ال&amp;عرض</translation>
    </message>
    <message>
        <source>Same &amp;height</source>
        <translation>نفس الار&amp;تفاع</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>إحضار إلى ال&amp;مقدمة</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>إرسال إلى ال&amp;خلف</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>ال&amp;خصائص...</translation>
    </message>
    <message>
        <source>About &amp;Quorvel...</source>
        <translation>حول &amp;Quorvel...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;About quorvel-form</source>
        <translation>&amp;حول quorvel-form</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>حول &amp;Qt</translation>
    </message>
    <message>
        <source>About quorvel-form</source>
        <translation>حول quorvel-form</translation>
    </message>
    <message>
        <source>&lt;h3&gt;quorvel-form %1&lt;/h3&gt;&lt;p&gt;The form container of the Quorvel option-group control: run and design forms, edit their controls&apos; properties, save them as form files.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;quorvel-form %1&lt;/h3&gt;&lt;p&gt;حاوية النماذج لعنصر تحكم مجموعة الخيارات Quorvel: تشغيل النماذج وتصميمها، وتحرير خصائص عناصر التحكم فيها، وحفظها كملفات نماذج.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quorvel library %1, Qt %2. Released under the MIT License.</source>
        <translation>مكتبة Quorvel ‏%1، Qt ‏%2. صادرة بموجب رخصة MIT.</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <translation>&amp;مسح القائمة</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>تغيير %1</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>design</source>
        <translation>تصميم</translation>
    </message>
    <message>
        <source>run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;تراجع: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>إ&amp;عادة: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>تم حفظ %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>الخصائص: %1</translation>
    </message>
    <message>
        <source>About: %1</source>
        <translation>حول: %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>The form has changes that are not saved. Save them?</source>
        <translation>في النموذج تغييرات غير محفوظة. هل تريد حفظها؟</translation>
    </message>
    <message>
        <source>Pseudo-locale (long texts)</source>
        <translation>لغة زائفة (نصوص طويلة)</translation>
    </message>
    <message>
        <source>Quorvel forms (*.json);;All files (*)</source>
        <translation>نماذج Quorvel ‏(*.json);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>ال&amp;لغة</translation>
    </message>
    <message>
        <source>%1%2 - %3 [%4] - quorvel-form</source>
        <extracomment>The window&apos;s title: the form&apos;s caption and &quot; - &quot; (or nothing), the file&apos;s name, &quot;*&quot; when it has unsaved changes, the mode (&quot;design&quot; or &quot;run&quot;).</extracomment>
        <translation>%1%2 - %3 [%4] - quorvel-form</translation>
    </message>
    <message>
        <source>Align left sides</source>
        <translation>محاذاة الجوانب اليسرى</translation>
    </message>
    <message>
        <source>Align top sides</source>
        <translation>محاذاة الجوانب العلوية</translation>
    </message>
    <message>
        <source>Align right sides</source>
        <translation>محاذاة الجوانب اليمنى</translation>
    </message>
    <message>
        <source>Align bottom sides</source>
        <translation>محاذاة الجوانب السفلية</translation>
    </message>
    <message>
        <source>Make the same width</source>
        <translation>توحيد العرض</translation>
    </message>
    <message>
        <source>Make the same height</source>
        <translation>توحيد الارتفاع</translation>
    </message>
    <message>
        <source>%1: the form would hold %2 cells; a form holds at most %3</source>
        <translation>%1: سيحتوي النموذج على %2 خلية؛ يتسع النموذج لـ %3 على الأكثر</translation>
    </message>
    <message>
        <source>%1: no free place near the copied controls; the copy lies over them</source>
        <translation>%1: لا مكان فارغًا قرب عناصر التحكم المنسوخة؛ النسخة فوقها</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>تغيير الحجم</translation>
    </message>
    <message>
        <source>The form would hold %1 cells; a form holds at most %2: the change is undone</source>
        <translation>سيحتوي النموذج على %1 خلية؛ يتسع النموذج لـ %2 على الأكثر: تم التراجع عن التغيير</translation>
    </message>
    <message numerus="yes">
        <source>The form holds %n controls, as many as it can</source>
        <translation>
            <numerusform>يحتوي النموذج على %n عنصر تحكم، وهو أقصى ما يتسع له</numerusform>
            <numerusform>يحتوي النموذج على عنصر تحكم واحد، وهو أقصى ما يتسع له</numerusform>
            <numerusform>يحتوي النموذج على عنصرَي تحكم، وهو أقصى ما يتسع له</numerusform>
            <numerusform>يحتوي النموذج على %n عناصر تحكم، وهو أقصى ما يتسع له</numerusform>
            <numerusform>يحتوي النموذج على %n عنصر تحكم، وهو أقصى ما يتسع له</numerusform>
            <numerusform>يحتوي النموذج على %n عنصر تحكم، وهو أقصى ما يتسع له</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the form holds at most %n controls</source>
        <translation>
            <numerusform>%1: يتسع النموذج لـ %n عنصر تحكم على الأكثر</numerusform>
            <numerusform>%1: يتسع النموذج لعنصر تحكم واحد على الأكثر</numerusform>
            <numerusform>%1: يتسع النموذج لعنصرَي تحكم على الأكثر</numerusform>
            <numerusform>%1: يتسع النموذج لـ %n عناصر تحكم على الأكثر</numerusform>
            <numerusform>%1: يتسع النموذج لـ %n عنصر تحكم على الأكثر</numerusform>
            <numerusform>%1: يتسع النموذج لـ %n عنصر تحكم على الأكثر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n captions for its %2 cells (Rows x Cols). Saved like this, its settings fail to load (error 5, invalid procedure call or argument).</source>
        <translation>
            <numerusform>ليس لدى %1 أي تسمية لخلاياه البالغة %2 (Rows x Cols). إذا حُفظ هكذا، يفشل تحميل إعداداته (الخطأ 5، استدعاء إجراء أو وسيطة غير صالحة).</numerusform>
            <numerusform>لدى %1 تسمية واحدة لخلاياه البالغة %2 (Rows x Cols). إذا حُفظ هكذا، يفشل تحميل إعداداته (الخطأ 5، استدعاء إجراء أو وسيطة غير صالحة).</numerusform>
            <numerusform>لدى %1 تسميتان لخلاياه البالغة %2 (Rows x Cols). إذا حُفظ هكذا، يفشل تحميل إعداداته (الخطأ 5، استدعاء إجراء أو وسيطة غير صالحة).</numerusform>
            <numerusform>لدى %1 ‏%n تسميات لخلاياه البالغة %2 (Rows x Cols). إذا حُفظ هكذا، يفشل تحميل إعداداته (الخطأ 5، استدعاء إجراء أو وسيطة غير صالحة).</numerusform>
            <numerusform>لدى %1 ‏%n تسمية لخلاياه البالغة %2 (Rows x Cols). إذا حُفظ هكذا، يفشل تحميل إعداداته (الخطأ 5، استدعاء إجراء أو وسيطة غير صالحة).</numerusform>
            <numerusform>لدى %1 ‏%n تسمية لخلاياه البالغة %2 (Rows x Cols). إذا حُفظ هكذا، يفشل تحميل إعداداته (الخطأ 5، استدعاء إجراء أو وسيطة غير صالحة).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel::form::PropertySheet</name>
    <message>
        <source>Property</source>
        <translation>الخاصية</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>The form&apos;s own; sizes in twips</source>
        <translation>خصائص النموذج نفسه؛ الأحجام بوحدة twip</translation>
    </message>
    <message>
        <source>twips (15 to a pixel)</source>
        <translation>twip (‏15 لكل بكسل)</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>كلاسيكي</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>أصلي</translation>
    </message>
    <message>
        <source>How the form&apos;s controls are drawn: their own pictures, or the style of the platform&apos;s widgets</source>
        <translation>كيف تُرسم عناصر تحكم النموذج: بصورها الخاصة، أو بنمط عناصر واجهة المنصة</translation>
    </message>
    <message>
        <source>Edit the captions one a line</source>
        <translation>تحرير التسميات، واحدة في كل سطر</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>تحرير %1</translation>
    </message>
    <message>
        <source>Shows the control&apos;s about box</source>
        <translation>يعرض مربع «حول» الخاص بعنصر التحكم</translation>
    </message>
    <message>
        <source>Set the form&apos;s %1</source>
        <translation>تعيين %1 للنموذج</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>تعيين %1</translation>
    </message>
    <message>
        <source>%1: the form would hold %2 cells; a form holds at most %3</source>
        <translation>%1: سيحتوي النموذج على %2 خلية؛ يتسع النموذج لـ %3 على الأكثر</translation>
    </message>
</context>
</TS>

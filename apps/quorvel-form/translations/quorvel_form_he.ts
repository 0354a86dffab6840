<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>QObject</name>
    <message>
        <source>Move</source>
        <translation>הזזה</translation>
    </message>
    <message numerus="yes">
        <source>%n controls</source>
        <translation>
            <numerusform>פקד אחד</numerusform>
            <numerusform>%n פקדים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuorvelSystemColors</name>
    <message>
        <source>Scroll Bars</source>
        <translation>פסי גלילה</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>שולחן העבודה</translation>
    </message>
    <message>
        <source>Active Title Bar</source>
        <translation>שורת כותרת פעילה</translation>
    </message>
    <message>
        <source>Inactive Title Bar</source>
        <translation>שורת כותרת לא פעילה</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>שורת התפריטים</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>רקע החלון</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>מסגרת החלון</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>טקסט תפריט</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>טקסט החלון</translation>
    </message>
    <message>
        <source>Active Title Bar Text</source>
        <translation>טקסט שורת כותרת פעילה</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>גבול פעיל</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>גבול לא פעיל</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>סביבת העבודה של היישום</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>הדגשה</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>טקסט מודגש</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>פני לחצן</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>צל לחצן</translation>
    </message>
    <message>
        <source>Disabled Text</source>
        <translation>טקסט מושבת</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>טקסט לחצן</translation>
    </message>
    <message>
        <source>Inactive Title Bar Text</source>
        <translation>טקסט שורת כותרת לא פעילה</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>הבהרת לחצן</translation>
    </message>
    <message>
        <source>Button Dark Shadow</source>
        <translation>צל לחצן כהה</translation>
    </message>
    <message>
        <source>Button Light</source>
        <translation>קצה לחצן בהיר</translation>
    </message>
    <message>
        <source>ToolTip Text</source>
        <translation>טקסט תיאור צץ</translation>
    </message>
    <message>
        <source>ToolTip</source>
        <translation>תיאור צץ</translation>
    </message>
</context>
<context>
    <name>QuorvelValueNames</name>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Fixed Single</source>
        <translation>קבוע יחיד</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>שטוח</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>תלת־ממד</translation>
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
        <translation>כיתוב אחד בכל שורה, לפי סדר הפריטים (שורה אחר שורה):</translation>
    </message>
    <message>
        <source>Each item:</source>
        <translation>כל פריט:</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>כיתוב</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>זמין</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>מוצג</translation>
    </message>
    <message>
        <source>Tool tip</source>
        <translation>תיאור צץ</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>טקסט עזרה</translation>
    </message>
</context>
<context>
    <name>quorvel::form::ColorButton</name>
    <message>
        <source>&amp;System colours</source>
        <translation>צבעי &amp;מערכת</translation>
    </message>
    <message>
        <source>&amp;Other colour...</source>
        <translation>צבע &amp;אחר...</translation>
    </message>
</context>
<context>
    <name>quorvel::form::DesignOverlay</name>
    <message>
        <source>Move</source>
        <translation>הזזה</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>שינוי גודל</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FontButton</name>
    <message>
        <source>%1, %2 pt</source>
        <extracomment>A font button&apos;s text: the font&apos;s name and its size in points.</extracomment>
        <translation>%1, %2 נק&apos;</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>מודגש</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>נטוי</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>קו תחתון</translation>
    </message>
    <message>
        <source>strikethrough</source>
        <translation>קו חוצה</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A font&apos;s description and one more of its styles (&quot;Arial, 10 pt&quot; and &quot;bold&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FormCanvas</name>
    <message>
        <source>%1: %2 writing its settings</source>
        <translation>%1: %2 בעת כתיבת ההגדרות שלו</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FormClipboard</name>
    <message>
        <source>the clipboard is empty</source>
        <translation>הלוח ריק</translation>
    </message>
    <message>
        <source>the clipboard holds no controls</source>
        <translation>אין פקדים בלוח</translation>
    </message>
    <message>
        <source>the clipboard&apos;s controls are too large</source>
        <translation>הפקדים בלוח גדולים מדי</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FormWindow</name>
    <message>
        <source>Add %1</source>
        <translation>הוספת %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>מחיקת %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>גזירת %1</translation>
    </message>
    <message>
        <source>Paste: %1</source>
        <translation>הדבקה: %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>הדבקה</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>שכפול</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Bring %1 to front</source>
        <translation>הבאת %1 לחזית</translation>
    </message>
    <message>
        <source>Send %1 to back</source>
        <translation>שליחת %1 לרקע</translation>
    </message>
    <message>
        <source>CaptionNames: %1</source>
        <translation>CaptionNames: %1</translation>
    </message>
    <message>
        <source>Add the missing captions of %1</source>
        <translation>הוספת הכיתובים החסרים של %1</translation>
    </message>
    <message>
        <source>Add the missing captions</source>
        <translation>הוספת הכיתובים החסרים</translation>
    </message>
    <message>
        <source>Change reports and events appear here</source>
        <translation>דיווחי שינויים ואירועים מופיעים כאן</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;פתיחה...</translation>
    </message>
    <message>
        <source>Open form</source>
        <translation>פתיחת טופס</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>פתיחת קובץ &amp;אחרון</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;שמירה</translation>
    </message>
    <message>
        <source>Save form</source>
        <translation>שמירת הטופס</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>שמירה &amp;בשם...</translation>
    </message>
    <message>
        <source>Save form as</source>
        <translation>שמירת הטופס בשם</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;עריכה</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;ביטול פעולה</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ביצוע &amp;חוזר</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;גזירה</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ה&amp;עתקה</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ה&amp;דבקה</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;שכפול</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>בחירת ה&amp;כול</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;תצוגה</translation>
    </message>
    <message>
        <source>&amp;Design mode</source>
        <translation>מצב &amp;עיצוב</translation>
    </message>
    <message>
        <source>&amp;Snap to grid</source>
        <translation>הצמדה ל&amp;רשת</translation>
    </message>
    <message>
        <source>&amp;Clear event log</source>
        <translation>&amp;ניקוי יומן האירועים</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>&amp;פקד</translation>
    </message>
    <message>
        <source>&amp;Add control</source>
        <translation>&amp;הוספת פקד</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>Ali&amp;gn</source>
        <translation>&amp;יישור</translation>
    </message>
    <message>
        <source>&amp;Left sides</source>
        <translation>צדדים &amp;שמאליים</translation>
    </message>
    <message>
        <source>&amp;Top sides</source>
        <translation>צדדים &amp;עליונים</translation>
    </message>
    <message>
        <source>&amp;Right sides</source>
        <translation>צדדים &amp;ימניים</translation>
    </message>
    <message>
        <source>&amp;Bottom sides</source>
        <translation>צדדים &amp;תחתונים</translation>
    </message>
    <message>
        <source>Same &amp;width</source>
        <translation>אותו &amp;רוחב</translation>
    </message>
    <message>
        <source>Same &amp;height</source>
        <translation>אותו &amp;גובה</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>הבאה ל&amp;חזית</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>שליחה ל&amp;רקע</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>מ&amp;אפיינים...</translation>
    </message>
    <message>
        <source>About &amp;Quorvel...</source>
        <translation>אודות &amp;Quorvel...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;About quorvel-form</source>
        <translation>&amp;אודות quorvel-form</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>אודות &amp;Qt</translation>
    </message>
    <message>
        <source>About quorvel-form</source>
        <translation>אודות quorvel-form</translation>
    </message>
    <message>
        <source>&lt;h3&gt;quorvel-form %1&lt;/h3&gt;&lt;p&gt;The form container of the Quorvel option-group control: run and design forms, edit their controls&apos; properties, save them as form files.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;quorvel-form %1&lt;/h3&gt;&lt;p&gt;מכל הטפסים של פקד קבוצת האפשרויות Quorvel: הרצת טפסים ועיצובם, עריכת מאפייני הפקדים שבהם ושמירתם כקובצי טפסים.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quorvel library %1, Qt %2. Released under the MIT License.</source>
        <translation>ספריית Quorvel ‏%1, Qt ‏%2. מופצת תחת רישיון MIT.</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <translation>&amp;ניקוי הרשימה</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>שינוי</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>שינוי %1</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>ללא שם</translation>
    </message>
    <message>
        <source>design</source>
        <translation>עיצוב</translation>
    </message>
    <message>
        <source>run</source>
        <translation>הרצה</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;ביטול פעולה: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>ביצוע &amp;חוזר: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 נשמר</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>מאפיינים: %1</translation>
    </message>
    <message>
        <source>About: %1</source>
        <translation>אודות: %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>שינויים שלא נשמרו</translation>
    </message>
    <message>
        <source>The form has changes that are not saved. Save them?</source>
        <translation>בטופס יש שינויים שלא נשמרו. לשמור אותם?</translation>
    </message>
    <message>
        <source>Pseudo-locale (long texts)</source>
        <translation>שפה מדומה (טקסטים ארוכים)</translation>
    </message>
    <message>
        <source>Quorvel forms (*.json);;All files (*)</source>
        <translation>טופסי Quorvel ‏(*.json);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;שפה</translation>
    </message>
    <message>
        <source>%1%2 - %3 [%4] - quorvel-form</source>
        <extracomment>The window&apos;s title: the form&apos;s caption and &quot; - &quot; (or nothing), the file&apos;s name, &quot;*&quot; when it has unsaved changes, the mode (&quot;design&quot; or &quot;run&quot;).</extracomment>
        <translation>%1%2 - %3 [%4] - quorvel-form</translation>
    </message>
    <message>
        <source>Align left sides</source>
        <translation>יישור הצדדים השמאליים</translation>
    </message>
    <message>
        <source>Align top sides</source>
        <translation>יישור הצדדים העליונים</translation>
    </message>
    <message>
        <source>Align right sides</source>
        <translation>יישור הצדדים הימניים</translation>
    </message>
    <message>
        <source>Align bottom sides</source>
        <translation>יישור הצדדים התחתונים</translation>
    </message>
    <message>
        <source>Make the same width</source>
        <translation>השוואת הרוחב</translation>
    </message>
    <message>
        <source>Make the same height</source>
        <translation>השוואת הגובה</translation>
    </message>
    <message>
        <source>%1: the form would hold %2 cells; a form holds at most %3</source>
        <translation>%1: בטופס יהיו %2 תאים; טופס מכיל %3 לכל היותר</translation>
    </message>
    <message>
        <source>%1: no free place near the copied controls; the copy lies over them</source>
        <translation>%1: אין מקום פנוי ליד הפקדים שהועתקו; העותק מונח מעליהם</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>שינוי גודל</translation>
    </message>
    <message>
        <source>The form would hold %1 cells; a form holds at most %2: the change is undone</source>
        <translation>בטופס יהיו %1 תאים; טופס מכיל %2 לכל היותר: השינוי בוטל</translation>
    </message>
    <message numerus="yes">
        <source>The form holds %n controls, as many as it can</source>
        <translation>
            <numerusform>הטופס מכיל פקד אחד, המספר המרבי האפשרי</numerusform>
            <numerusform>הטופס מכיל %n פקדים, המספר המרבי האפשרי</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the form holds at most %n controls</source>
        <translation>
            <numerusform>%1: הטופס מכיל פקד אחד לכל היותר</numerusform>
            <numerusform>%1: הטופס מכיל %n פקדים לכל היותר</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n captions for its %2 cells (Rows x Cols). Saved like this, its settings fail to load (error 5, invalid procedure call or argument).</source>
        <translation>
            <numerusform>ל־%1 יש כיתוב אחד ל־%2 התאים שלו (Rows x Cols). אם יישמר כך, טעינת ההגדרות שלו תיכשל (שגיאה 5, קריאה לא חוקית לפרוצדורה או ארגומנט לא חוקי).</numerusform>
            <numerusform>ל־%1 יש %n כיתובים ל־%2 התאים שלו (Rows x Cols). אם יישמר כך, טעינת ההגדרות שלו תיכשל (שגיאה 5, קריאה לא חוקית לפרוצדורה או ארגומנט לא חוקי).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel::form::PropertySheet</name>
    <message>
        <source>Property</source>
        <translation>מאפיין</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>מאפיינים</translation>
    </message>
    <message>
        <source>The form&apos;s own; sizes in twips</source>
        <translation>של הטופס עצמו; גדלים ב־twips</translation>
    </message>
    <message>
        <source>twips (15 to a pixel)</source>
        <translation>twips (‏15 לפיקסל)</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>קלאסי</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>מקורי</translation>
    </message>
    <message>
        <source>How the form&apos;s controls are drawn: their own pictures, or the style of the platform&apos;s widgets</source>
        <translation>כיצד מצוירים פקדי הטופס: בתמונות שלהם, או בסגנון הווידג׳טים של הפלטפורמה</translation>
    </message>
    <message>
        <source>Edit the captions one a line</source>
        <translation>עריכת הכיתובים, אחד בכל שורה</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>עריכת %1</translation>
    </message>
    <message>
        <source>Shows the control&apos;s about box</source>
        <translation>מציג את חלון האודות של הפקד</translation>
    </message>
    <message>
        <source>Set the form&apos;s %1</source>
        <translation>הגדרת %1 של הטופס</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>הגדרת %1</translation>
    </message>
    <message>
        <source>%1: the form would hold %2 cells; a form holds at most %3</source>
        <translation>%1: בטופס יהיו %2 תאים; טופס מכיל %3 לכל היותר</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Quorvel</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this to &quot;RTL&quot; for a language written right to left, else to &quot;LTR&quot;.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QuorvelAbout</name>
    <message>
        <source>About Quorvel</source>
        <extracomment>Title of the about box.</extracomment>
        <translation>Über Quorvel</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The about box&apos;s only button, which closes it.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quorvel logo</source>
        <extracomment>Spoken name of the picture in the about box.</extracomment>
        <translation>Quorvel-Logo</translation>
    </message>
</context>
<context>
    <name>QuorvelAccessibility</name>
    <message numerus="yes">
        <source>%1 of %n</source>
        <extracomment>What a screen reader says of a radio item&apos;s place: item %1 of %n items.</extracomment>
        <translation>
            <numerusform>%1 von %n</numerusform>
            <numerusform>%1 von %n</numerusform>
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
        <translation>Fehler %1 (%2)</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>An error known only by its number, %1.</extracomment>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The control&apos;s property (%1) whose reading or writing failed, and the error (%2).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>invalid procedure call or argument</source>
        <extracomment>Error 5.</extracomment>
        <translation>ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>overflow</source>
        <extracomment>Error 6: a number too large or too small for the property.</extracomment>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>subscript out of range</source>
        <extracomment>Error 9: an index beyond the items or grid columns there are.</extracomment>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>type mismatch</source>
        <extracomment>Error 13: a value of the wrong kind, such as text where a number belongs.</extracomment>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <extracomment>Error 380.</extracomment>
        <translation>ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>object required</source>
        <extracomment>Error 424.</extracomment>
        <translation>Objekt erforderlich</translation>
    </message>
    <message>
        <source>no such property or method</source>
        <extracomment>Error 438.</extracomment>
        <translation>Eigenschaft oder Methode nicht vorhanden</translation>
    </message>
    <message>
        <source>set by the items&apos; model</source>
        <extracomment>Error 383: a property that the model giving the items decides while one is set.</extracomment>
        <translation>wird vom Modell der Einträge bestimmt</translation>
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
        <translation>oberste Ebene</translation>
    </message>
    <message>
        <source>%1: cannot save: %2</source>
        <extracomment>A form file (%1) that was not saved, and why (%2).</extracomment>
        <translation>%1: kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>an object</source>
        <extracomment>A JSON object: what a form file holds, or should hold, at a place.</extracomment>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>an array</source>
        <extracomment>What a form file holds where something else was expected: a JSON array.</extracomment>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>binary data</source>
        <extracomment>What a form file holds where something else was expected.</extracomment>
        <translation>Binärdaten</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>What a form file holds where something else was expected: no value at all.</extracomment>
        <translation>nichts</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a directory</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>ein Verzeichnis</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>ein symbolischer Link</translation>
    </message>
    <message>
        <source>a special file</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <extracomment>%1 is what a form file should hold at a place, %2 what it holds.</extracomment>
        <translation>erwartet: %1, gefunden: %2</translation>
    </message>
    <message>
        <source>a control object</source>
        <extracomment>What a form file should hold at a place: a JSON object describing one control.</extracomment>
        <translation>ein Steuerelement-Objekt</translation>
    </message>
    <message>
        <source>a font object</source>
        <extracomment>What a form file should hold at a place: a JSON object describing a font.</extracomment>
        <translation>ein Schriftart-Objekt</translation>
    </message>
    <message>
        <source>an entry object</source>
        <extracomment>What a form file should hold at a place: a JSON object holding one property&apos;s key, type and value.</extracomment>
        <translation>ein Eintrags-Objekt</translation>
    </message>
    <message>
        <source>unknown member; expected only %1</source>
        <extracomment>A member of a JSON object that is not known; %1 lists the members there may be, which stay as they are.</extracomment>
        <translation>unbekannter JSON-Schlüssel; erwartet werden nur %1</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>A member of a JSON object that the form file lacks.</extracomment>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>expected an integer from %1 to %2, found %3</source>
        <extracomment>%1 and %2 are the least and greatest integers, %3 what the file holds.</extracomment>
        <translation>erwartet: eine ganze Zahl von %1 bis %2, gefunden: %3</translation>
    </message>
    <message>
        <source>expected true or false, found %1</source>
        <extracomment>true and false are JSON&apos;s words and stay as they are; %1 is what the file holds.</extracomment>
        <translation>erwartet: true oder false, gefunden: %1</translation>
    </message>
    <message>
        <source>expected a non-empty string, found %1</source>
        <extracomment>%1 is what the file holds.</extracomment>
        <translation>erwartet: eine nicht leere Zeichenfolge, gefunden: %1</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <extracomment>%1 is what the file holds.</extracomment>
        <translation>erwartet: eine Zeichenfolge, gefunden: %1</translation>
    </message>
    <message>
        <source>expected a number of at least %1 that fits a Single, found %2</source>
        <extracomment>A size or place: %1 is the least number, Single the property type (as it stays), %2 what the file holds.</extracomment>
        <translation>erwartet: eine Zahl von mindestens %1, die in einen Single passt, gefunden: %2</translation>
    </message>
    <message>
        <source>expected a number, &quot;NaN&quot;, &quot;Infinity&quot; or &quot;-Infinity&quot;, found %1</source>
        <extracomment>&quot;NaN&quot;, &quot;Infinity&quot; and &quot;-Infinity&quot; are written in the file as they are; %1 is what the file holds.</extracomment>
        <translation>erwartet: eine Zahl, &quot;NaN&quot;, &quot;Infinity&quot; oder &quot;-Infinity&quot;, gefunden: %1</translation>
    </message>
    <message>
        <source>expected a number within the range of a Single, found %1</source>
        <extracomment>Single is the property type, as it stays; %1 is what the file holds.</extracomment>
        <translation>erwartet: eine Zahl im Wertebereich eines Single, gefunden: %1</translation>
    </message>
    <message>
        <source>expected null for an Empty value, found %1</source>
        <extracomment>null and Empty stay as they are; %1 is what the file holds.</extracomment>
        <translation>erwartet: null für einen Empty-Wert, gefunden: %1</translation>
    </message>
    <message>
        <source>expected true, false or an integer from -32768 to 32767, found %1</source>
        <extracomment>true and false stay as they are; %1 is what the file holds.</extracomment>
        <translation>erwartet: true, false oder eine ganze Zahl von -32768 bis 32767, gefunden: %1</translation>
    </message>
    <message>
        <source>unsupported type</source>
        <extracomment>A property value of a type a form file cannot hold.</extracomment>
        <translation>nicht unterstützter Typ</translation>
    </message>
    <message>
        <source>expected an array of entries, found %1</source>
        <extracomment>A property list: %1 is what the file holds.</extracomment>
        <translation>erwartet: ein Array von Einträgen, gefunden: %1</translation>
    </message>
    <message>
        <source>duplicate key %1 (%2 has %3)</source>
        <extracomment>A property key (%1) given twice; %2 is the entry that has it already, %3 its key there.</extracomment>
        <translation>doppelter Schlüssel %1 (%2 hat %3)</translation>
    </message>
    <message>
        <source>unknown type %1; expected one of %2</source>
        <extracomment>%1 is the type the file names, %2 the type names there are, which stay as they are.</extracomment>
        <translation>unbekannter Typ %1; erwartet: einer von %2</translation>
    </message>
    <message>
        <source>expected a type name, found %1; expected one of %2</source>
        <extracomment>%1 is what the file holds, %2 the type names there are, which stay as they are.</extracomment>
        <translation>erwartet: ein Typname, gefunden: %1; erwartet: einer von %2</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A size in mebibytes.</extracomment>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>binary data is not allowed</source>
        <extracomment>A form file holds no binary data.</extracomment>
        <translation>Binärdaten sind nicht erlaubt</translation>
    </message>
    <message>
        <source>duplicate member</source>
        <extracomment>A member of a JSON object given twice.</extracomment>
        <translation>doppelter JSON-Schlüssel</translation>
    </message>
    <message>
        <source>text of %1 bytes is longer than the %2 limit</source>
        <extracomment>%1 is the length in bytes, %2 the limit such as 1 MiB.</extracomment>
        <translation>Text von %1 Byte überschreitet die Grenze von %2</translation>
    </message>
    <message>
        <source>more than %1 values; this is too large for a form</source>
        <extracomment>%1 is the most values a form file may hold.</extracomment>
        <translation>mehr als %1 Werte; das ist zu groß für ein Formular</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <extracomment>%1 is the most levels of nested objects and arrays.</extracomment>
        <translation>tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>missing; this is no form file</source>
        <extracomment>The file lacks its format member.</extracomment>
        <translation>fehlt; dies ist keine Formulardatei</translation>
    </message>
    <message>
        <source>version %1 is newer than this program reads (up to %2)</source>
        <extracomment>%1 is the file&apos;s format version, %2 the newest this program reads.</extracomment>
        <translation>Version %1 ist neuer als die, die dieses Programm liest (bis %2)</translation>
    </message>
    <message>
        <source>expected 1 to %1, found %2</source>
        <extracomment>%1 is the newest format version this program reads, %2 what the file holds.</extracomment>
        <translation>erwartet: 1 bis %1, gefunden: %2</translation>
    </message>
    <message>
        <source>expected &quot;classic&quot; or &quot;native&quot;, found %1</source>
        <extracomment>&quot;classic&quot; and &quot;native&quot; are written in the file as they are; %1 is what the file holds.</extracomment>
        <translation>erwartet: &quot;classic&quot; oder &quot;native&quot;, gefunden: %1</translation>
    </message>
    <message>
        <source>expected an array of controls, found %1</source>
        <extracomment>%1 is what the file holds.</extracomment>
        <translation>erwartet: ein Array von Steuerelementen, gefunden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n controls; a form holds at most %1</source>
        <extracomment>%n is the number of controls in the file, %1 the most a form holds.</extracomment>
        <translation>
            <numerusform>%n Steuerelement; ein Formular enthält höchstens %1</numerusform>
            <numerusform>%n Steuerelemente; ein Formular enthält höchstens %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the grids of controls[0] to %1 have %2 cells; a form holds at most %3 in all</source>
        <extracomment>%1 is the last control counted (such as controls[12]), %2 the cells of their grids, %3 the most a form holds.</extracomment>
        <translation>die Raster von controls[0] bis %1 haben %2 Zellen; ein Formular enthält insgesamt höchstens %3</translation>
    </message>
    <message>
        <source>duplicate control name %1 (%2 has %3)</source>
        <extracomment>%1 is a control&apos;s name, %2 the control that has it already (such as controls[0]), %3 its name there.</extracomment>
        <translation>doppelter Steuerelementname %1 (%2 heißt %3)</translation>
    </message>
    <message>
        <source>text of %1 bytes is larger than the %2 limit</source>
        <extracomment>%1 is the length in bytes, %2 the limit such as 64 MiB.</extracomment>
        <translation>Text von %1 Byte überschreitet die Grenze von %2</translation>
    </message>
    <message>
        <source>could not be read</source>
        <extracomment>A form file whose text could not be read.</extracomment>
        <translation>konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>not enough memory to read it</source>
        <extracomment>A form file too large for the memory there is.</extracomment>
        <translation>nicht genug Speicher, um sie zu lesen</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>%1 is why, in the words of the system.</extracomment>
        <translation>konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <extracomment>%1 is why the file could not be opened, in the words of the system.</extracomment>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <extracomment>%1 is why the file could not be read, in the words of the system.</extracomment>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the path holds a NUL character, which no file name can</source>
        <extracomment>A file name with a NUL character in it.</extracomment>
        <translation>der Pfad enthält ein NUL-Zeichen, das kein Dateiname enthalten kann</translation>
    </message>
    <message>
        <source>cannot read: %1 is no form file (only regular files are read)</source>
        <extracomment>%1 is the kind of file, such as a FIFO.</extracomment>
        <translation>kann nicht gelesen werden: %1 ist keine Formulardatei (nur reguläre Dateien werden gelesen)</translation>
    </message>
    <message>
        <source>file of %1 bytes is larger than the %2 limit</source>
        <extracomment>%1 is the file&apos;s size in bytes, %2 the limit such as 64 MiB.</extracomment>
        <translation>Datei von %1 Byte überschreitet die Grenze von %2</translation>
    </message>
    <message>
        <source>file is larger than the %1 limit</source>
        <extracomment>A file that grew while it was read; %1 is the limit such as 64 MiB.</extracomment>
        <translation>Datei überschreitet die Grenze von %1</translation>
    </message>
    <message>
        <source>text is not valid UTF-8</source>
        <extracomment>Text in a form that a form file cannot hold unchanged.</extracomment>
        <translation>Text ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <extracomment>%1 is why the form was not saved.</extracomment>
        <translation>%1; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <extracomment>A form that could not be saved for want of memory.</extracomment>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>cannot look at &apos;%1&apos;: %2; the file is unchanged</source>
        <extracomment>%1 is the file, %2 why, in the words of the system.</extracomment>
        <translation>&apos;%1&apos; kann nicht geprüft werden: %2; die Datei ist unverändert</translation>
    </message>
    <message>
        <source>cannot follow the link &apos;%1&apos;: %2; the file is unchanged</source>
        <extracomment>%1 is a symbolic link, %2 why, in the words of the system.</extracomment>
        <translation>dem Link &apos;%1&apos; kann nicht gefolgt werden: %2; die Datei ist unverändert</translation>
    </message>
    <message>
        <source>the file</source>
        <extracomment>The file being saved, as the subject of a sentence.</extracomment>
        <translation>die Datei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; (where the link points)</source>
        <extracomment>The file a symbolic link names (%1), as the subject of a sentence.</extracomment>
        <translation>&apos;%1&apos; (das Ziel des Links)</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file; nothing was written</source>
        <extracomment>%1 is the file, %2 its kind, such as a directory.</extracomment>
        <translation>%1 ist %2, keine reguläre Datei; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 is read-only (%2); the file is unchanged</source>
        <extracomment>%1 is the file, %2 why, in the words of the system.</extracomment>
        <translation>%1 ist schreibgeschützt (%2); die Datei ist unverändert</translation>
    </message>
    <message>
        <source>open failed (temporary file &apos;%1&apos;): %2; the file is unchanged</source>
        <extracomment>%1 is the temporary file the save writes first, %2 why, in the words of the system.</extracomment>
        <translation>Öffnen fehlgeschlagen (temporäre Datei &apos;%1&apos;): %2; die Datei ist unverändert</translation>
    </message>
    <message>
        <source>%1 failed (temporary file &apos;%2&apos;): %3; the file is unchanged</source>
        <extracomment>%1 is the step that failed (write, flush, fsync, close: the system&apos;s names, as they stay), %2 the temporary file, %3 why.</extracomment>
        <translation>%1 fehlgeschlagen (temporäre Datei &apos;%2&apos;): %3; die Datei ist unverändert</translation>
    </message>
    <message>
        <source>rename failed (&apos;%1&apos; over &apos;%2&apos;): %3; the file is unchanged</source>
        <extracomment>%1 is the temporary file, %2 the file it was to replace, %3 why, in the words of the system.</extracomment>
        <translation>Umbenennen fehlgeschlagen (&apos;%1&apos; über &apos;%2&apos;): %3; die Datei ist unverändert</translation>
    </message>
    <message>
        <source>%1; the temporary file could not be removed: %2</source>
        <extracomment>%1 is the failure before, %2 why the temporary file stays, in the words of the system.</extracomment>
        <translation>%1; die temporäre Datei konnte nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>QuorvelPropertyPage</name>
    <message>
        <source>Quorvel Properties</source>
        <extracomment>Title of the control&apos;s design-time property dialog.</extracomment>
        <translation>Quorvel-Eigenschaften</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Frame around the layout settings (columns, rows, sizes, value).</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Caption Names</source>
        <extracomment>Frame around the editor of the items&apos; captions, one grid column at a time.</extracomment>
        <translation>Beschriftungen</translation>
    </message>
    <message>
        <source>%1 control</source>
        <extracomment>Label of the check box that switches the control&apos;s automatic alignment on; %1 is the property&apos;s name, AutoAlign, which stays as it is.</extracomment>
        <translation>%1 aktivieren</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>Title above the captions of one grid column; %1 is its number, from 1.</extracomment>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The property dialog&apos;s button that applies the page and closes the dialog.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The property dialog&apos;s button that closes it without applying.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>The property dialog&apos;s button that applies the page and leaves it open.</extracomment>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Spoken name of the arrow button that shows the next grid column&apos;s captions.</extracomment>
        <translation>Nächste Spalte</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Spoken name of the arrow button that shows the previous grid column&apos;s captions.</extracomment>
        <translation>Vorherige Spalte</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message numerus="yes">
        <source>%n controls</source>
        <translation>
            <numerusform>%n Steuerelement</numerusform>
            <numerusform>%n Steuerelemente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuorvelSystemColors</name>
    <message>
        <source>Scroll Bars</source>
        <translation>Bildlaufleisten</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Active Title Bar</source>
        <translation>Aktive Titelleiste</translation>
    </message>
    <message>
        <source>Inactive Title Bar</source>
        <translation>Inaktive Titelleiste</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Fensterhintergrund</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Fensterrahmen</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menütext</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Fenstertext</translation>
    </message>
    <message>
        <source>Active Title Bar Text</source>
        <translation>Text der aktiven Titelleiste</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Aktiver Rahmen</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Inaktiver Rahmen</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Arbeitsbereich der Anwendung</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Markierter Text</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Schaltflächenoberfläche</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Schaltflächenschatten</translation>
    </message>
    <message>
        <source>Disabled Text</source>
        <translation>Deaktivierter Text</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Schaltflächentext</translation>
    </message>
    <message>
        <source>Inactive Title Bar Text</source>
        <translation>Text der inaktiven Titelleiste</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Schaltflächenglanzlicht</translation>
    </message>
    <message>
        <source>Button Dark Shadow</source>
        <translation>Dunkler Schaltflächenschatten</translation>
    </message>
    <message>
        <source>Button Light</source>
        <translation>Helle Schaltflächenkante</translation>
    </message>
    <message>
        <source>ToolTip Text</source>
        <translation>Kurzinfotext</translation>
    </message>
    <message>
        <source>ToolTip</source>
        <translation>Kurzinfo</translation>
    </message>
</context>
<context>
    <name>QuorvelValueNames</name>
    <message>
        <source>None</source>
        <translation>Kein</translation>
    </message>
    <message>
        <source>Fixed Single</source>
        <translation>Fest einfach</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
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
        <translation>Eine Beschriftung je Zeile, in der Reihenfolge der Einträge (zeilenweise):</translation>
    </message>
    <message>
        <source>Each item:</source>
        <translation>Jeder Eintrag:</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Tool tip</source>
        <translation>Kurzinfo</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>quorvel::form::ColorButton</name>
    <message>
        <source>&amp;System colours</source>
        <translation>&amp;Systemfarben</translation>
    </message>
    <message>
        <source>&amp;Other colour...</source>
        <translation>&amp;Andere Farbe...</translation>
    </message>
</context>
<context>
    <name>quorvel::form::DesignOverlay</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FontButton</name>
    <message>
        <source>%1, %2 pt</source>
        <extracomment>A font button&apos;s text: the font&apos;s name and its size in points.</extracomment>
        <translation>%1, %2 pt</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>fett</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>kursiv</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>unterstrichen</translation>
    </message>
    <message>
        <source>strikethrough</source>
        <translation>durchgestrichen</translation>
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
        <translation>%1: %2 beim Schreiben der Einstellungen</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FormClipboard</name>
    <message>
        <source>the clipboard is empty</source>
        <translation>die Zwischenablage ist leer</translation>
    </message>
    <message>
        <source>the clipboard holds no controls</source>
        <translation>die Zwischenablage enthält keine Steuerelemente</translation>
    </message>
    <message>
        <source>the clipboard&apos;s controls are too large</source>
        <translation>die Steuerelemente in der Zwischenablage sind zu groß</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FormWindow</name>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>%1 ausschneiden</translation>
    </message>
    <message>
        <source>Paste: %1</source>
        <translation>Einfügen: %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Bring %1 to front</source>
        <translation>%1 in den Vordergrund</translation>
    </message>
    <message>
        <source>Send %1 to back</source>
        <translation>%1 in den Hintergrund</translation>
    </message>
    <message>
        <source>CaptionNames: %1</source>
        <translation>CaptionNames: %1</translation>
    </message>
    <message>
        <source>Add the missing captions of %1</source>
        <translation>Fehlende Beschriftungen von %1 ergänzen</translation>
    </message>
    <message>
        <source>Add the missing captions</source>
        <translation>Fehlende Beschriftungen ergänzen</translation>
    </message>
    <message>
        <source>Change reports and events appear here</source>
        <translation>Änderungsmeldungen und Ereignisse erscheinen hier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open form</source>
        <translation>Formular öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save form</source>
        <translation>Formular speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save form as</source>
        <translation>Formular speichern unter</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Design mode</source>
        <translation>&amp;Entwurfsmodus</translation>
    </message>
    <message>
        <source>&amp;Snap to grid</source>
        <translation>Am &amp;Raster ausrichten</translation>
    </message>
    <message>
        <source>&amp;Clear event log</source>
        <translation>Ereignisprotokoll &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>&amp;Steuerelement</translation>
    </message>
    <message>
        <source>&amp;Add control</source>
        <translation>Steuerelement &amp;hinzufügen</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Ali&amp;gn</source>
        <translation>Aus&amp;richten</translation>
    </message>
    <message>
        <source>&amp;Left sides</source>
        <translation>&amp;Linke Kanten</translation>
    </message>
    <message>
        <source>&amp;Top sides</source>
        <translation>&amp;Obere Kanten</translation>
    </message>
    <message>
        <source>&amp;Right sides</source>
        <translation>&amp;Rechte Kanten</translation>
    </message>
    <message>
        <source>&amp;Bottom sides</source>
        <translation>&amp;Untere Kanten</translation>
    </message>
    <message>
        <source>Same &amp;width</source>
        <translation>Gleiche &amp;Breite</translation>
    </message>
    <message>
        <source>Same &amp;height</source>
        <translation>Gleiche &amp;Höhe</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>In den &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>In den &amp;Hintergrund</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>&amp;Eigenschaften...</translation>
    </message>
    <message>
        <source>About &amp;Quorvel...</source>
        <translation>Über &amp;Quorvel...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About quorvel-form</source>
        <translation>Ü&amp;ber quorvel-form</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>About quorvel-form</source>
        <translation>Über quorvel-form</translation>
    </message>
    <message>
        <source>&lt;h3&gt;quorvel-form %1&lt;/h3&gt;&lt;p&gt;The form container of the Quorvel option-group control: run and design forms, edit their controls&apos; properties, save them as form files.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;quorvel-form %1&lt;/h3&gt;&lt;p&gt;Der Formular-Container der Quorvel-Optionsgruppe: Formulare ausführen und entwerfen, die Eigenschaften ihrer Steuerelemente bearbeiten und sie als Formulardateien speichern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quorvel library %1, Qt %2. Released under the MIT License.</source>
        <translation>Quorvel-Bibliothek %1, Qt %2. Veröffentlicht unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>design</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>run</source>
        <translation>Ausführung</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Eigenschaften: %1</translation>
    </message>
    <message>
        <source>About: %1</source>
        <translation>Info: %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>The form has changes that are not saved. Save them?</source>
        <translation>Das Formular hat Änderungen, die nicht gespeichert sind. Speichern?</translation>
    </message>
    <message>
        <source>Pseudo-locale (long texts)</source>
        <translation>Pseudo-Sprache (lange Texte)</translation>
    </message>
    <message>
        <source>Quorvel forms (*.json);;All files (*)</source>
        <translation>Quorvel-Formulare (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>%1%2 - %3 [%4] - quorvel-form</source>
        <extracomment>The window&apos;s title: the form&apos;s caption and &quot; - &quot; (or nothing), the file&apos;s name, &quot;*&quot; when it has unsaved changes, the mode (&quot;design&quot; or &quot;run&quot;).</extracomment>
        <translation>%1%2 - %3 [%4] - quorvel-form</translation>
    </message>
    <message>
        <source>Align left sides</source>
        <translation>Linke Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align top sides</source>
        <translation>Obere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align right sides</source>
        <translation>Rechte Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align bottom sides</source>
        <translation>Untere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Make the same width</source>
        <translation>Auf gleiche Breite bringen</translation>
    </message>
    <message>
        <source>Make the same height</source>
        <translation>Auf gleiche Höhe bringen</translation>
    </message>
    <message>
        <source>%1: the form would hold %2 cells; a form holds at most %3</source>
        <translation>%1: das Formular hätte %2 Zellen; ein Formular fasst höchstens %3</translation>
    </message>
    <message>
        <source>%1: no free place near the copied controls; the copy lies over them</source>
        <translation>%1: kein freier Platz neben den kopierten Steuerelementen; die Kopie liegt über ihnen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>The form would hold %1 cells; a form holds at most %2: the change is undone</source>
        <translation>Das Formular hätte %1 Zellen; ein Formular fasst höchstens %2: die Änderung wird rückgängig gemacht</translation>
    </message>
    <message numerus="yes">
        <source>The form holds %n controls, as many as it can</source>
        <translation>
            <numerusform>Das Formular enthält %n Steuerelement, mehr fasst es nicht</numerusform>
            <numerusform>Das Formular enthält %n Steuerelemente, mehr fasst es nicht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the form holds at most %n controls</source>
        <translation>
            <numerusform>%1: das Formular fasst höchstens %n Steuerelement</numerusform>
            <numerusform>%1: das Formular fasst höchstens %n Steuerelemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n captions for its %2 cells (Rows x Cols). Saved like this, its settings fail to load (error 5, invalid procedure call or argument).</source>
        <translation>
            <numerusform>%1 hat %n Beschriftung für seine %2 Zellen (Rows x Cols). So gespeichert, lassen sich seine Einstellungen nicht laden (Fehler 5, ungültiger Prozeduraufruf oder ungültiges Argument).</numerusform>
            <numerusform>%1 hat %n Beschriftungen für seine %2 Zellen (Rows x Cols). So gespeichert, lassen sich seine Einstellungen nicht laden (Fehler 5, ungültiger Prozeduraufruf oder ungültiges Argument).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel::form::PropertySheet</name>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>The form&apos;s own; sizes in twips</source>
        <translation>Die des Formulars; Größen in Twips</translation>
    </message>
    <message>
        <source>twips (15 to a pixel)</source>
        <translation>Twips (15 je Pixel)</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativ</translation>
    </message>
    <message>
        <source>How the form&apos;s controls are drawn: their own pictures, or the style of the platform&apos;s widgets</source>
        <translation>Wie die Steuerelemente des Formulars gezeichnet werden: mit ihren eigenen Bildern oder im Stil der Bedienelemente der Plattform</translation>
    </message>
    <message>
        <source>Edit the captions one a line</source>
        <translation>Beschriftungen bearbeiten, eine je Zeile</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Shows the control&apos;s about box</source>
        <translation>Zeigt das Info-Fenster des Steuerelements</translation>
    </message>
    <message>
        <source>Set the form&apos;s %1</source>
        <translation>%1 des Formulars setzen</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>%1 setzen</translation>
    </message>
    <message>
        <source>%1: the form would hold %2 cells; a form holds at most %3</source>
        <translation>%1: das Formular hätte %2 Zellen; ein Formular fasst höchstens %3</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QuorvelDesignerPlugin</name>
    <message>
        <source>Option group: mutually exclusive items in a grid</source>
        <translation>Optionsgruppe: sich gegenseitig ausschließende Einträge in einem Raster</translation>
    </message>
    <message>
        <source>A framed, titled group of mutually exclusive items laid out in Rows x Cols cells. Right-click it for its property page (the captions and the grid) and its about box.</source>
        <translation>Eine umrahmte Gruppe mit Titel aus sich gegenseitig ausschließenden Einträgen in Rows x Cols Zellen. Ein Rechtsklick öffnet die Eigenschaftsseite (Beschriftungen und Raster) und das Info-Fenster.</translation>
    </message>
</context>
<context>
    <name>quorvel::designer::TaskMenu</name>
    <message>
        <source>Edit Captions...</source>
        <translation>Beschriftungen bearbeiten...</translation>
    </message>
    <message>
        <source>Quorvel Properties...</source>
        <translation>Quorvel-Eigenschaften...</translation>
    </message>
    <message>
        <source>About Quorvel...</source>
        <translation>Über Quorvel...</translation>
    </message>
    <message>
        <source>Edit Captions</source>
        <translation>Beschriftungen bearbeiten</translation>
    </message>
    <message>
        <source>Quorvel Properties</source>
        <translation>Quorvel-Eigenschaften</translation>
    </message>
</context>
</TS>

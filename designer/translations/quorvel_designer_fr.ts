<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QuorvelDesignerPlugin</name>
    <message>
        <source>Option group: mutually exclusive items in a grid</source>
        <translation>Groupe d&apos;options&#xa0;: éléments mutuellement exclusifs disposés en grille</translation>
    </message>
    <message>
        <source>A framed, titled group of mutually exclusive items laid out in Rows x Cols cells. Right-click it for its property page (the captions and the grid) and its about box.</source>
        <translation>Un groupe encadré et titré d&apos;éléments mutuellement exclusifs, disposés en Rows x Cols cellules. Un clic droit ouvre sa page de propriétés (libellés et grille) et sa boîte «&#xa0;À propos&#xa0;».</translation>
    </message>
</context>
<context>
    <name>quorvel::designer::TaskMenu</name>
    <message>
        <source>Edit Captions...</source>
        <translation>Modifier les libellés...</translation>
    </message>
    <message>
        <source>Quorvel Properties...</source>
        <translation>Propriétés de Quorvel...</translation>
    </message>
    <message>
        <source>About Quorvel...</source>
        <translation>À propos de Quorvel...</translation>
    </message>
    <message>
        <source>Edit Captions</source>
        <translation>Modifier les libellés</translation>
    </message>
    <message>
        <source>Quorvel Properties</source>
        <translation>Propriétés de Quorvel</translation>
    </message>
</context>
</TS>

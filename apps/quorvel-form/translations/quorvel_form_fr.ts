<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message numerus="yes">
        <source>%n controls</source>
        <translation>
            <numerusform>%n contrôle</numerusform>
            <numerusform>%n contrôles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuorvelSystemColors</name>
    <message>
        <source>Scroll Bars</source>
        <translation>Barres de défilement</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Active Title Bar</source>
        <translation>Barre de titre active</translation>
    </message>
    <message>
        <source>Inactive Title Bar</source>
        <translation>Barre de titre inactive</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Arrière-plan de fenêtre</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Cadre de fenêtre</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Texte de menu</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Texte de fenêtre</translation>
    </message>
    <message>
        <source>Active Title Bar Text</source>
        <translation>Texte de la barre de titre active</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Bordure active</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Bordure inactive</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Espace de travail de l&apos;application</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Texte sélectionné</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Face des boutons</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Ombre des boutons</translation>
    </message>
    <message>
        <source>Disabled Text</source>
        <translation>Texte désactivé</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Texte des boutons</translation>
    </message>
    <message>
        <source>Inactive Title Bar Text</source>
        <translation>Texte de la barre de titre inactive</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Surbrillance des boutons</translation>
    </message>
    <message>
        <source>Button Dark Shadow</source>
        <translation>Ombre foncée des boutons</translation>
    </message>
    <message>
        <source>Button Light</source>
        <translation>Bord clair des boutons</translation>
    </message>
    <message>
        <source>ToolTip Text</source>
        <translation>Texte des info-bulles</translation>
    </message>
    <message>
        <source>ToolTip</source>
        <translation>Info-bulle</translation>
    </message>
</context>
<context>
    <name>QuorvelValueNames</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Fixed Single</source>
        <translation>Simple fixe</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>À plat</translation>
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
        <translation>Un libellé par ligne, dans l&apos;ordre des éléments (ligne par ligne)&#xa0;:</translation>
    </message>
    <message>
        <source>Each item:</source>
        <translation>Chaque élément&#xa0;:</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Tool tip</source>
        <translation>Info-bulle</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
</context>
<context>
    <name>quorvel::form::ColorButton</name>
    <message>
        <source>&amp;System colours</source>
        <translation>Couleurs du &amp;système</translation>
    </message>
    <message>
        <source>&amp;Other colour...</source>
        <translation>&amp;Autre couleur...</translation>
    </message>
</context>
<context>
    <name>quorvel::form::DesignOverlay</name>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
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
        <translation>gras</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>italique</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>souligné</translation>
    </message>
    <message>
        <source>strikethrough</source>
        <translation>barré</translation>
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
        <translation>%1&#xa0;: %2 à l&apos;écriture de ses paramètres</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FormClipboard</name>
    <message>
        <source>the clipboard is empty</source>
        <translation>le presse-papiers est vide</translation>
    </message>
    <message>
        <source>the clipboard holds no controls</source>
        <translation>le presse-papiers ne contient aucun contrôle</translation>
    </message>
    <message>
        <source>the clipboard&apos;s controls are too large</source>
        <translation>les contrôles du presse-papiers sont trop volumineux</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FormWindow</name>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>Couper %1</translation>
    </message>
    <message>
        <source>Paste: %1</source>
        <translation>Coller&#xa0;: %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Bring %1 to front</source>
        <translation>Mettre %1 au premier plan</translation>
    </message>
    <message>
        <source>Send %1 to back</source>
        <translation>Mettre %1 à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>CaptionNames: %1</source>
        <translation>CaptionNames&#xa0;: %1</translation>
    </message>
    <message>
        <source>Add the missing captions of %1</source>
        <translation>Ajouter les libellés manquants de %1</translation>
    </message>
    <message>
        <source>Add the missing captions</source>
        <translation>Ajouter les libellés manquants</translation>
    </message>
    <message>
        <source>Change reports and events appear here</source>
        <translation>Les changements et les événements s&apos;affichent ici</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open form</source>
        <translation>Ouvrir un formulaire</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save form</source>
        <translation>Enregistrer le formulaire</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save form as</source>
        <translation>Enregistrer le formulaire sous</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>D&amp;upliquer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Design mode</source>
        <translation>Mode &amp;conception</translation>
    </message>
    <message>
        <source>&amp;Snap to grid</source>
        <translation>&amp;Magnétisme de la grille</translation>
    </message>
    <message>
        <source>&amp;Clear event log</source>
        <translation>&amp;Effacer le journal des événements</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>&amp;Contrôle</translation>
    </message>
    <message>
        <source>&amp;Add control</source>
        <translation>&amp;Ajouter un contrôle</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Ali&amp;gn</source>
        <translation>Ali&amp;gner</translation>
    </message>
    <message>
        <source>&amp;Left sides</source>
        <translation>Bords &amp;gauches</translation>
    </message>
    <message>
        <source>&amp;Top sides</source>
        <translation>Bords &amp;supérieurs</translation>
    </message>
    <message>
        <source>&amp;Right sides</source>
        <translation>Bords &amp;droits</translation>
    </message>
    <message>
        <source>&amp;Bottom sides</source>
        <translation>Bords &amp;inférieurs</translation>
    </message>
    <message>
        <source>Same &amp;width</source>
        <translation>Même &amp;largeur</translation>
    </message>
    <message>
        <source>Same &amp;height</source>
        <translation>Même &amp;hauteur</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>Mettre au &amp;premier plan</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>Mettre à l&apos;&amp;arrière-plan</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>P&amp;ropriétés...</translation>
    </message>
    <message>
        <source>About &amp;Quorvel...</source>
        <translation>À propos de &amp;Quorvel...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About quorvel-form</source>
        <translation>À &amp;propos de quorvel-form</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>About quorvel-form</source>
        <translation>À propos de quorvel-form</translation>
    </message>
    <message>
        <source>&lt;h3&gt;quorvel-form %1&lt;/h3&gt;&lt;p&gt;The form container of the Quorvel option-group control: run and design forms, edit their controls&apos; properties, save them as form files.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;quorvel-form %1&lt;/h3&gt;&lt;p&gt;Le conteneur de formulaires du contrôle de groupe d&apos;options Quorvel&#xa0;: exécuter et concevoir des formulaires, modifier les propriétés de leurs contrôles, les enregistrer en fichiers de formulaire.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quorvel library %1, Qt %2. Released under the MIT License.</source>
        <translation>Bibliothèque Quorvel %1, Qt %2. Publiée sous licence MIT.</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>design</source>
        <translation>conception</translation>
    </message>
    <message>
        <source>run</source>
        <translation>exécution</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Propriétés&#xa0;: %1</translation>
    </message>
    <message>
        <source>About: %1</source>
        <translation>À propos&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>The form has changes that are not saved. Save them?</source>
        <translation>Le formulaire comporte des modifications non enregistrées. Les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Pseudo-locale (long texts)</source>
        <translation>Pseudo-langue (textes longs)</translation>
    </message>
    <message>
        <source>Quorvel forms (*.json);;All files (*)</source>
        <translation>Formulaires Quorvel (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>%1%2 - %3 [%4] - quorvel-form</source>
        <extracomment>The window&apos;s title: the form&apos;s caption and &quot; - &quot; (or nothing), the file&apos;s name, &quot;*&quot; when it has unsaved changes, the mode (&quot;design&quot; or &quot;run&quot;).</extracomment>
        <translation>%1%2 - %3 [%4] - quorvel-form</translation>
    </message>
    <message>
        <source>Align left sides</source>
        <translation>Aligner les bords gauches</translation>
    </message>
    <message>
        <source>Align top sides</source>
        <translation>Aligner les bords supérieurs</translation>
    </message>
    <message>
        <source>Align right sides</source>
        <translation>Aligner les bords droits</translation>
    </message>
    <message>
        <source>Align bottom sides</source>
        <translation>Aligner les bords inférieurs</translation>
    </message>
    <message>
        <source>Make the same width</source>
        <translation>Donner la même largeur</translation>
    </message>
    <message>
        <source>Make the same height</source>
        <translation>Donner la même hauteur</translation>
    </message>
    <message>
        <source>%1: the form would hold %2 cells; a form holds at most %3</source>
        <translation>%1&#xa0;: le formulaire compterait %2 cellules&#xa0;; un formulaire en contient au plus %3</translation>
    </message>
    <message>
        <source>%1: no free place near the copied controls; the copy lies over them</source>
        <translation>%1&#xa0;: pas de place libre près des contrôles copiés&#xa0;; la copie les recouvre</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>The form would hold %1 cells; a form holds at most %2: the change is undone</source>
        <translation>Le formulaire compterait %1 cellules&#xa0;; un formulaire en contient au plus %2&#xa0;: la modification est annulée</translation>
    </message>
    <message numerus="yes">
        <source>The form holds %n controls, as many as it can</source>
        <translation>
            <numerusform>Le formulaire contient %n contrôle, le maximum possible</numerusform>
            <numerusform>Le formulaire contient %n contrôles, le maximum possible</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the form holds at most %n controls</source>
        <translation>
            <numerusform>%1&#xa0;: le formulaire contient au plus %n contrôle</numerusform>
            <numerusform>%1&#xa0;: le formulaire contient au plus %n contrôles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n captions for its %2 cells (Rows x Cols). Saved like this, its settings fail to load (error 5, invalid procedure call or argument).</source>
        <translation>
            <numerusform>%1 a %n libellé pour ses %2 cellules (Rows x Cols). Enregistrés ainsi, ses paramètres ne se chargent pas (erreur 5, appel de procédure ou argument incorrect).</numerusform>
            <numerusform>%1 a %n libellés pour ses %2 cellules (Rows x Cols). Enregistrés ainsi, ses paramètres ne se chargent pas (erreur 5, appel de procédure ou argument incorrect).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel::form::PropertySheet</name>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>The form&apos;s own; sizes in twips</source>
        <translation>Celles du formulaire&#xa0;; tailles en twips</translation>
    </message>
    <message>
        <source>twips (15 to a pixel)</source>
        <translation>twips (15 par pixel)</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Natif</translation>
    </message>
    <message>
        <source>How the form&apos;s controls are drawn: their own pictures, or the style of the platform&apos;s widgets</source>
        <translation>Comment les contrôles du formulaire sont dessinés&#xa0;: avec leurs propres images, ou dans le style des widgets de la plateforme</translation>
    </message>
    <message>
        <source>Edit the captions one a line</source>
        <translation>Modifier les libellés, un par ligne</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Shows the control&apos;s about box</source>
        <translation>Affiche la boîte «&#xa0;À propos&#xa0;» du contrôle</translation>
    </message>
    <message>
        <source>Set the form&apos;s %1</source>
        <translation>Définir %1 du formulaire</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Définir %1</translation>
    </message>
    <message>
        <source>%1: the form would hold %2 cells; a form holds at most %3</source>
        <translation>%1&#xa0;: le formulaire compterait %2 cellules&#xa0;; un formulaire en contient au plus %3</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shopping and packing lists</source>
        <translation>Listes de courses et de bagages</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>A Master List (.drl) or Your List (.yrl) to open.</source>
        <translation>Une liste principale (.drl) ou votre liste (.yrl) à ouvrir.</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[fichier...]</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Your List by categories</source>
        <translation>Votre liste par catégories</translation>
    </message>
    <message>
        <source>There are no items in Your List.</source>
        <translation>Votre liste ne contient aucun article.</translation>
    </message>
    <message>
        <source>Hide categories</source>
        <translation>Voir la liste</translation>
    </message>
    <message>
        <source>View categories</source>
        <translation>Voir catégories</translation>
    </message>
    <message>
        <source>Hide Your List by categories.</source>
        <translation>Masquer l&apos;affichage de votre liste par catégories.</translation>
    </message>
    <message>
        <source>View Your List by categories.</source>
        <translation>Afficher votre liste par catégories.</translation>
    </message>
    <message>
        <source>Auto-complete &quot;%1&quot;</source>
        <translation>Saisie automatique de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Edit amount of &quot;%1&quot;</source>
        <translation>Modifier la quantité de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Edit unit of &quot;%1&quot;</source>
        <translation>Modifier l&apos;unité de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Edit note of &quot;%1&quot;</source>
        <translation>Modifier la note de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Edit category of &quot;%1&quot;</source>
        <translation>Modifier la catégorie de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Modifier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Please visit   %1   for online support. Installing Microsoft Internet Explorer will make this Help item automatic.</source>
        <extracomment>Said when no web browser could be started; %1 is the home page&apos;s address.</extracomment>
        <translation>Rendez-vous sur   %1   pour l&apos;assistance en ligne. Si vous installez Microsoft Internet Explorer, cette entrée de l&apos;aide ouvrira la page d&apos;elle-même.</translation>
    </message>
    <message>
        <source>There are no items to add. Open or create a list first.</source>
        <translation>Il n&apos;y a aucun article à ajouter. Ouvrez ou créez d&apos;abord une liste.</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation>Ajouter «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>Add %n items</source>
        <translation>
            <numerusform>Ajouter %n article</numerusform>
            <numerusform>Ajouter %n articles</numerusform>
        </translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Tout ajouter</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Ajouter la sélection</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was opened or saved here. Overwrite it?</source>
        <translation>Le fichier %1 a été modifié sur le disque depuis qu&apos;il a été ouvert ou enregistré ici. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 reloaded: %2 changed on disk.</source>
        <extracomment>The status bar after a reload; %1 is &quot;Master List&quot; or &quot;Your List&quot;, %2 the file&apos;s name.</extracomment>
        <translation>%1 rechargée&#xa0;: %2 a été modifié sur le disque.</translation>
    </message>
    <message>
        <source>Master List</source>
        <translation>Liste principale</translation>
    </message>
    <message>
        <source>Your List</source>
        <translation>Votre liste</translation>
    </message>
    <message>
        <source> Master List</source>
        <translation> Principale</translation>
    </message>
    <message>
        <source>Create a new Master List</source>
        <translation>Créer une nouvelle liste principale</translation>
    </message>
    <message>
        <source>Open a saved Master List</source>
        <translation>Ouvrir une liste principale enregistrée</translation>
    </message>
    <message>
        <source>Save Master List As</source>
        <translation>Enregistrer la liste principale sous</translation>
    </message>
    <message>
        <source> Your List</source>
        <translation> Votre liste</translation>
    </message>
    <message>
        <source>Open Your List</source>
        <translation>Ouvrir votre liste</translation>
    </message>
    <message>
        <source>Save Your List As</source>
        <translation>Enregistrer votre liste sous</translation>
    </message>
    <message>
        <source>Print Your List</source>
        <translation>Imprimer votre liste</translation>
    </message>
    <message>
        <source>View &quot;Your List&quot; by categories.</source>
        <translation>Afficher «&#xa0;votre liste&#xa0;» par catégories.</translation>
    </message>
    <message>
        <source>use memorized list auto-complete</source>
        <translation>utiliser les informations mémorisées</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Clear Master List</source>
        <translation>Vider la liste principale</translation>
    </message>
    <message>
        <source>Add all items to Your List</source>
        <translation>Ajouter tous les articles à votre liste</translation>
    </message>
    <message>
        <source>Add all selected items to Your List</source>
        <translation>Ajouter tous les articles sélectionnés à votre liste</translation>
    </message>
    <message>
        <source>Double-click item to add to Your List.</source>
        <translation>Double-cliquez sur un article pour l&apos;ajouter à votre liste.</translation>
    </message>
    <message>
        <source>add new item</source>
        <translation>nouvel article</translation>
    </message>
    <message>
        <source>Add new item to Master list.</source>
        <translation>Ajouter un nouvel article à la liste principale.</translation>
    </message>
    <message>
        <source>delete selected item</source>
        <translation>supprimer l&apos;article</translation>
    </message>
    <message>
        <source>Delete selected item from Master List</source>
        <translation>Supprimer l&apos;article sélectionné de la liste principale</translation>
    </message>
    <message>
        <source>delete selected item from Master List</source>
        <translation>supprimer l&apos;article sélectionné de la liste principale</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>item:</source>
        <translation>article&#xa0;:</translation>
    </message>
    <message>
        <source>amt:</source>
        <translation>quantité&#xa0;:</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>quantité</translation>
    </message>
    <message>
        <source>change amount</source>
        <translation>modifier la quantité</translation>
    </message>
    <message>
        <source>Enter &quot;typed&quot; changes</source>
        <translation>Valider la saisie</translation>
    </message>
    <message>
        <source>unit:</source>
        <translation>unité&#xa0;:</translation>
    </message>
    <message>
        <source>Edit units</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Add or Remove items &quot;units list&quot;</source>
        <translation>Ajouter ou retirer des éléments de la «&#xa0;liste des unités&#xa0;»</translation>
    </message>
    <message>
        <source>Open saved units list</source>
        <translation>Ouvrir une liste d&apos;unités enregistrée</translation>
    </message>
    <message>
        <source>Open units file</source>
        <translation>Ouvrir le fichier des unités</translation>
    </message>
    <message>
        <source>note:</source>
        <translation>note&#xa0;:</translation>
    </message>
    <message>
        <source>Edit notes</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Add or Remove items &quot;notes list&quot;</source>
        <translation>Ajouter ou retirer des éléments de la «&#xa0;liste des notes&#xa0;»</translation>
    </message>
    <message>
        <source>Open saved notes list</source>
        <translation>Ouvrir une liste de notes enregistrée</translation>
    </message>
    <message>
        <source>Open notes file</source>
        <translation>Ouvrir le fichier des notes</translation>
    </message>
    <message>
        <source>category:</source>
        <translation>catég.&#xa0;:</translation>
    </message>
    <message>
        <source>Edit cat.</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Add or Remove items &quot;category list&quot;</source>
        <translation>Ajouter ou retirer des éléments de la «&#xa0;liste des catégories&#xa0;»</translation>
    </message>
    <message>
        <source>Open saved category list</source>
        <translation>Ouvrir une liste de catégories enregistrée</translation>
    </message>
    <message>
        <source>Open category file</source>
        <translation>Ouvrir le fichier des catégories</translation>
    </message>
    <message>
        <source>scroll Your List</source>
        <translation>faire défiler votre liste</translation>
    </message>
    <message>
        <source>up</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>Move list selection up one item</source>
        <translation>Déplacer la sélection d&apos;un article vers le haut</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>Move list selection down one item</source>
        <translation>Déplacer la sélection d&apos;un article vers le bas</translation>
    </message>
    <message>
        <source>first</source>
        <translation>début</translation>
    </message>
    <message>
        <source>Move list selection to first list item</source>
        <translation>Déplacer la sélection au premier article de la liste</translation>
    </message>
    <message>
        <source>last</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>Move list selection to last list item</source>
        <translation>Déplacer la sélection au dernier article de la liste</translation>
    </message>
    <message>
        <source>Delete selected Your List item</source>
        <translation>Supprimer l&apos;article sélectionné de votre liste</translation>
    </message>
    <message>
        <source>delete selected item from Your List</source>
        <translation>supprimer l&apos;article sélectionné de votre liste</translation>
    </message>
    <message>
        <source>clear list</source>
        <translation>vider la liste</translation>
    </message>
    <message>
        <source>Clear Your List</source>
        <translation>Vider votre liste</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>CAPS</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>INS</translation>
    </message>
    <message>
        <source>time</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>Current Master List has changed. Save first?</source>
        <translation>La liste principale actuelle a été modifiée. L&apos;enregistrer d&apos;abord&#xa0;?</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Add new items</source>
        <translation>Ajouter de nouveaux articles</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Master List</source>
        <translation>Liste &amp;principale</translation>
    </message>
    <message>
        <source>&amp;Your List</source>
        <translation>&amp;Votre liste</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Print Your List</source>
        <translation>&amp;Imprimer votre liste</translation>
    </message>
    <message>
        <source>&amp;Units/Notes tools</source>
        <translation>Outils &amp;unités/notes</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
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
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unités</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notes</translation>
    </message>
    <message>
        <source>&amp;Categories</source>
        <translation>&amp;Catégories</translation>
    </message>
    <message>
        <source>&amp;Memorized list</source>
        <translation>&amp;Informations mémorisées</translation>
    </message>
    <message>
        <source>&amp;Shop order</source>
        <translation>&amp;Ordre des rayons</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Using Tallyvan</source>
        <translation>&amp;Utiliser Tallyvan</translation>
    </message>
    <message>
        <source>&amp;Tallyvan on the Web</source>
        <translation>Tallyvan sur le &amp;Web</translation>
    </message>
    <message>
        <source>&amp;About Tallyvan</source>
        <translation>À &amp;propos de Tallyvan</translation>
    </message>
    <message>
        <source>&amp;e-mail Support</source>
        <translation>&amp;Envoyer un e-mail au support</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Using Tallyvan</source>
        <translation>Utiliser Tallyvan</translation>
    </message>
    <message>
        <source>Tallyvan on the Web</source>
        <translation>Tallyvan sur le Web</translation>
    </message>
    <message>
        <source>About Tallyvan</source>
        <translation>À propos de Tallyvan</translation>
    </message>
    <message>
        <source>Open Master List</source>
        <translation>Ouvrir la liste principale</translation>
    </message>
    <message>
        <source>Save Master List</source>
        <translation>Enregistrer la liste principale</translation>
    </message>
    <message>
        <source>Add new list item </source>
        <translation>Ajouter un nouvel article </translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Retirer l&apos;article</translation>
    </message>
    <message>
        <source>Save Your List</source>
        <translation>Enregistrer votre liste</translation>
    </message>
    <message>
        <source>Units/notes tools</source>
        <translation>Outils unités/notes</translation>
    </message>
    <message>
        <source>Send to p&amp;hone</source>
        <translation>Envoyer vers le &amp;téléphone</translation>
    </message>
    <message>
        <source>Expor&amp;t Your List…</source>
        <translation>E&amp;xporter votre liste…</translation>
    </message>
    <message>
        <source>&amp;Copy Your List</source>
        <translation>&amp;Copier votre liste</translation>
    </message>
    <message>
        <source>Send to phone</source>
        <translation>Envoyer vers le téléphone</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers ré&amp;cents</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>Tallyvan reminder</source>
        <translation>Rappel de Tallyvan</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A state file&apos;s name and the reason it could not be written.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>These files in %1 could not be written:
%2</source>
        <translation>Ces fichiers de %1 n&apos;ont pas pu être écrits&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Save current Your List?</source>
        <translation>Enregistrer votre liste actuelle&#xa0;?</translation>
    </message>
    <message>
        <source>Save current Master List?</source>
        <translation>Enregistrer la liste principale actuelle&#xa0;?</translation>
    </message>
    <message>
        <source>item 0  of 0</source>
        <extracomment>The position panel for an empty Your List.</extracomment>
        <translation>article 0 sur 0</translation>
    </message>
    <message>
        <source>item %1 of %2</source>
        <extracomment>The position panel: the selected entry&apos;s number and the number of entries of Your List.</extracomment>
        <translation>article %1 sur %2</translation>
    </message>
    <message>
        <source>%1 list</source>
        <extracomment>The status bar&apos;s list name panel; %1 is the title of Your List.</extracomment>
        <translation>liste %1</translation>
    </message>
    <message>
        <source>The shop order could not be saved in %1: %2</source>
        <translation>L&apos;ordre des rayons n&apos;a pas pu être enregistré dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Save current Your List first?</source>
        <translation>Enregistrer d&apos;abord votre liste actuelle&#xa0;?</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>Markdown checklist</source>
        <translation>Liste à cocher Markdown</translation>
    </message>
    <message>
        <source>CSV for spreadsheets</source>
        <translation>CSV pour tableurs</translation>
    </message>
    <message>
        <source>There are no items in Your List to export.</source>
        <translation>Votre liste ne contient aucun article à exporter.</translation>
    </message>
    <message>
        <source>Your List was not exported to %1. %2</source>
        <translation>Votre liste n&apos;a pas été exportée vers %1. %2</translation>
    </message>
    <message>
        <source>There are no items in Your List to send.</source>
        <translation>Votre liste ne contient aucun article à envoyer.</translation>
    </message>
    <message>
        <source>Your List could not be made into QR codes.</source>
        <translation>Votre liste n&apos;a pas pu être convertie en codes QR.</translation>
    </message>
    <message>
        <source>Edit units</source>
        <comment>spoken name of the button</comment>
        <translation>Modifier les unités</translation>
    </message>
    <message>
        <source>Edit notes</source>
        <comment>spoken name of the button</comment>
        <translation>Modifier les notes</translation>
    </message>
    <message>
        <source>category</source>
        <translation>catégorie</translation>
    </message>
    <message>
        <source>Edit cat.</source>
        <comment>spoken name of the button</comment>
        <translation>Modifier les catégories</translation>
    </message>
    <message>
        <source>Master List &quot;%1&quot; was changed in another program. Reload it and lose your changes here, or keep yours?</source>
        <translation>La liste principale «&#xa0;%1&#xa0;» a été modifiée dans un autre programme. Voulez-vous la recharger et perdre vos modifications ici, ou garder les vôtres&#xa0;?</translation>
    </message>
    <message>
        <source>Your List &quot;%1&quot; was changed in another program. Reload it and lose your changes here, or keep yours?</source>
        <translation>Votre liste «&#xa0;%1&#xa0;» a été modifiée dans un autre programme. Voulez-vous la recharger et perdre vos modifications ici, ou garder les vôtres&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>&amp;Garder la mienne</translation>
    </message>
    <message>
        <source>S&amp;ave Master List…</source>
        <translation>Enre&amp;gistrer la liste principale…</translation>
    </message>
    <message>
        <source>Sa&amp;ve Your List…</source>
        <translation>Enregist&amp;rer votre liste…</translation>
    </message>
    <message>
        <source>S&amp;ave &quot;%1&quot;</source>
        <extracomment>File menu: save the Master List back to its file; %1 is the file&apos;s name, e.g. &quot;Week.drl&quot;.</extracomment>
        <translation>Enre&amp;gistrer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Sa&amp;ve &quot;%1&quot;</source>
        <translation>Enregist&amp;rer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Undo %1 in Master List</source>
        <translation>&amp;Annuler&#xa0;: %1 (liste principale)</translation>
    </message>
    <message>
        <source>&amp;Undo %1 in Your List</source>
        <translation>&amp;Annuler&#xa0;: %1 (votre liste)</translation>
    </message>
    <message>
        <source>&amp;Redo %1 in Master List</source>
        <translation>&amp;Rétablir&#xa0;: %1 (liste principale)</translation>
    </message>
    <message>
        <source>&amp;Redo %1 in Your List</source>
        <translation>&amp;Rétablir&#xa0;: %1 (votre liste)</translation>
    </message>
    <message>
        <source>The checks of %1 could not be kept for the next start: %2</source>
        <translation>Les coches de %1 n&apos;ont pas pu être conservées pour le prochain démarrage&#xa0;: %2</translation>
    </message>
    <message>
        <source>Remove checked</source>
        <translation>Retirer les articles cochés</translation>
    </message>
    <message>
        <source>Check &amp;off…</source>
        <translation>Cocher les &amp;articles…</translation>
    </message>
    <message>
        <source>Check off…</source>
        <translation>Cocher les articles…</translation>
    </message>
    <message>
        <source>%1 could not be opened.
%2</source>
        <translation>Impossible d&apos;ouvrir %1.
%2</translation>
    </message>
    <message>
        <source>The recovery copy of unsaved changes could not be written (%1). Tallyvan will try again.</source>
        <extracomment>The status bar when the copy kept against a crash could not be written; %1 says why.</extracomment>
        <translation>La copie de récupération des modifications non enregistrées n’a pas pu être écrite (%1). Tallyvan réessaiera.</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <extracomment>Keeps the recovery copy for the next start, as Escape does.</extracomment>
        <translation>P&amp;lus tard</translation>
    </message>
    <message>
        <source>Phone check-off on</source>
        <translation>Cocher sur téléphone actif</translation>
    </message>
    <message>
        <source>Your List can be checked off on a phone on this network (Tools &gt; Check off).</source>
        <translation>Votre liste peut être cochée sur un téléphone de ce réseau (Outils &gt; Cocher).</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>An address the phone page may be offered on; %1 the address, %2 the network device.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>This computer has no address on a home network (a private address of the network it reaches the internet through), so the phone page was not started.</source>
        <translation>Cet ordinateur n’a pas d’adresse sur un réseau domestique (une adresse privée du réseau par lequel il atteint Internet) ; la page pour le téléphone n’a pas été lancée.</translation>
    </message>
    <message>
        <source>The phone page could not be started: %1</source>
        <translation>La page pour le téléphone n’a pas pu être lancée : %1</translation>
    </message>
    <message>
        <source>To start from a sample list: %1</source>
        <extracomment>Shown in the empty Master List; %1 is the menu path, e.g. &quot;File &gt; Open &gt; Sample lists&quot;.</extracomment>
        <translation>Pour partir d’une liste d’exemple&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sample list could not be opened.
%1</source>
        <translation>La liste d’exemple n’a pas pu être ouverte.
%1</translation>
    </message>
    <message>
        <source>Open sample &quot;%1&quot;</source>
        <translation>Ouvrir l’exemple «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Sample &amp;lists</source>
        <translation>Listes d’&amp;exemple</translation>
    </message>
    <message>
        <source>No sample lists found</source>
        <translation>Aucune liste d’exemple trouvée</translation>
    </message>
    <message>
        <source>Export Your List</source>
        <translation>Exporter votre liste</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom à %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Tallyvan is already running with the same data folder but does not answer.

Close it (or end it if it has stopped responding), then start Tallyvan again.</source>
        <translation>Tallyvan est déjà ouvert avec le même dossier de données, mais ne répond pas.

Fermez-le (ou arrêtez-le s&apos;il ne répond plus), puis relancez Tallyvan.</translation>
    </message>
</context>
</TS>

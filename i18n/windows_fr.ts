<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>PhonePageText</name>
    <message>
        <source>Check off</source>
        <translation>Cocher les articles</translation>
    </message>
    <message>
        <source>Loading the list…</source>
        <translation>Chargement de la liste…</translation>
    </message>
    <message>
        <source>%1 of %2 left</source>
        <extracomment>%1 entries not yet checked of %2 in all.</extracomment>
        <translation>%1 sur %2 restants</translation>
    </message>
    <message>
        <source>The computer cannot be reached; your checks are kept here.</source>
        <translation>L’ordinateur est injoignable ; vos coches sont gardées ici.</translation>
    </message>
    <message>
        <source>Keep this tab open until they are sent.</source>
        <translation>Gardez cet onglet ouvert jusqu’à leur envoi.</translation>
    </message>
    <message>
        <source>Your List is empty.</source>
        <translation>Votre liste est vide.</translation>
    </message>
    <message>
        <source>1 check not sent yet.</source>
        <translation>1 coche pas encore envoyée.</translation>
    </message>
    <message>
        <source>%1 checks not sent yet.</source>
        <extracomment>%1 is a number above one.</extracomment>
        <translation>%1 coches pas encore envoyées.</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Remplacer le fichier existant&#xa0;?</translation>
    </message>
    <message>
        <source>%1 could not be saved.
%2</source>
        <translation>Impossible d&apos;enregistrer %1.
%2</translation>
    </message>
</context>
<context>
    <name>tallyvan::AboutWindow</name>
    <message>
        <source>About Tallyvan</source>
        <translation>À propos de Tallyvan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>tallyvan::AddInItemWindow</name>
    <message>
        <source>Add-in Item</source>
        <translation>Ajouter un article</translation>
    </message>
    <message>
        <source>Type in item to add to Master List</source>
        <translation>Saisissez l&apos;article à ajouter à la liste principale</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Add this item to drag list.</source>
        <translation>Ajouter cet article à la liste principale.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Close Add-in window.</source>
        <translation>Fermer la fenêtre «&#xa0;Ajouter un article&#xa0;».</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
</context>
<context>
    <name>tallyvan::CheckOffWindow</name>
    <message>
        <source>Check off</source>
        <translation>Cocher les articles</translation>
    </message>
    <message>
        <source>Your List to check off</source>
        <translation>Votre liste à cocher</translation>
    </message>
    <message>
        <source>&amp;Uncheck all</source>
        <translation>&amp;Tout décocher</translation>
    </message>
    <message>
        <source>&amp;Remove checked from Your List</source>
        <translation>&amp;Retirer les articles cochés de votre liste</translation>
    </message>
    <message>
        <source>Check off: %1</source>
        <translation>Cocher les articles&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 of %2 left</source>
        <translation>%1 sur %2 restants</translation>
    </message>
</context>
<context>
    <name>tallyvan::HelpWindow</name>
    <message>
        <source>Tallyvan Help</source>
        <translation>Aide de Tallyvan</translation>
    </message>
    <message>
        <source>Using Tallyvan</source>
        <translation>Utiliser Tallyvan</translation>
    </message>
    <message>
        <source>1. Open a saved Master List.
2. Double-click item to add to your list and then use text boxes
    to set the amount, unit, note and category to go with this item.
3. Continue in this fashion until your list is finished.
4. Save or print Your List.
 
Also, try right-mouse button over either list.
 
You can open or save units and notes lists by clicking Open 
button next to them.
 
You can add or delete items to notes and units lists by clicking 
Add New button next to them.</source>
        <translation>1. Ouvrez une liste principale enregistrée.
2. Double-cliquez sur un article pour l&apos;ajouter à votre liste, puis indiquez
    dans les zones de texte sa quantité, son unité, sa note et sa catégorie.
3. Continuez ainsi jusqu&apos;à ce que votre liste soit terminée.
4. Enregistrez ou imprimez votre liste.
 
Essayez aussi le bouton droit de la souris sur l&apos;une ou l&apos;autre liste.
 
Pour ouvrir ou enregistrer les listes d&apos;unités et de notes, cliquez sur
le bouton «&#xa0;Ouvrir&#xa0;» à côté.
 
Pour ajouter ou retirer des éléments des listes de notes et d&apos;unités,
cliquez sur le bouton «&#xa0;Modifier&#xa0;» à côté.</translation>
    </message>
</context>
<context>
    <name>tallyvan::MemorizedListWindow</name>
    <message>
        <source>Memorized list</source>
        <translation>Informations mémorisées</translation>
    </message>
    <message>
        <source>Select an item in the item list</source>
        <translation>Sélectionnez un article dans la liste</translation>
    </message>
    <message>
        <source>item</source>
        <translation>article</translation>
    </message>
    <message>
        <source>Memorized items</source>
        <translation>Articles mémorisés</translation>
    </message>
    <message>
        <source>Associations with the above highlighted list item:</source>
        <translation>Informations mémorisées pour l&apos;article sélectionné ci-dessus&#xa0;:</translation>
    </message>
    <message>
        <source>amt.</source>
        <translation>quantité</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unité</translation>
    </message>
    <message>
        <source>note</source>
        <translation>note</translation>
    </message>
    <message>
        <source>category</source>
        <translation>catégorie</translation>
    </message>
    <message>
        <source>Removing item only removes it from the memorized list.</source>
        <translation>L&apos;article n&apos;est retiré que des informations mémorisées.</translation>
    </message>
    <message>
        <source>Remove item and it&apos;s associations</source>
        <translation>Retirer l&apos;article et ses informations</translation>
    </message>
    <message>
        <source>Remove highlighted list item</source>
        <translation>Retirer l&apos;article sélectionné</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>tallyvan::PhoneSection</name>
    <message>
        <source>Check off on your &amp;phone</source>
        <translation>Cocher sur le &amp;téléphone</translation>
    </message>
    <message>
        <source>Address for the phone</source>
        <translation>Adresse pour le téléphone</translation>
    </message>
    <message>
        <source>Code to scan with the phone</source>
        <translation>Code à scanner avec le téléphone</translation>
    </message>
    <message>
        <source>If the phone cannot open the page: it must be on the same network as this computer; a firewall (ufw, firewalld) may block the port, and some Wi-Fi networks keep their devices apart (client isolation).</source>
        <translation>Si le téléphone ne peut pas ouvrir la page : il doit être sur le même réseau que cet ordinateur ; un pare-feu (ufw, firewalld) peut bloquer le port, et certains réseaux Wi-Fi isolent leurs appareils les uns des autres (isolation des clients).</translation>
    </message>
    <message>
        <source>&amp;New address</source>
        <translation>&amp;Nouvelle adresse</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Scan the code with the phone&apos;s camera, or open this address in its browser: %1</source>
        <translation>Scannez le code avec l’appareil photo du téléphone, ou ouvrez cette adresse dans son navigateur : %1</translation>
    </message>
</context>
<context>
    <name>tallyvan::PrintOptionsWindow</name>
    <message>
        <source>Print Options</source>
        <translation>Options d&apos;impression</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Imprim.&#xa0;:</translation>
    </message>
    <message>
        <source>change</source>
        <translation>modifier</translation>
    </message>
    <message>
        <source>change printer</source>
        <translation>modifier l&apos;imprimante</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police&#xa0;:</translation>
    </message>
    <message>
        <source>change font</source>
        <translation>modifier la police</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>set as default</source>
        <translation>définir par défaut</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu&#xa0;:</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>The default font could not be saved in %1: %2</source>
        <translation>La police par défaut n&apos;a pas pu être enregistrée dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>set as default</source>
        <comment>spoken</comment>
        <translation>définir par défaut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>tallyvan::PrintYourList</name>
    <message>
        <source>there&apos;s no items in Your List to print.</source>
        <translation>Votre liste ne contient aucun article à imprimer.</translation>
    </message>
    <message>
        <source>Your List was not printed. %1</source>
        <translation>Votre liste n&apos;a pas été imprimée. %1</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>%1 List</source>
        <extracomment>The heading of a printout grouped by category; %1 is the list&apos;s title.</extracomment>
        <translation>Liste «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>tallyvan::SendToPhoneWindow</name>
    <message>
        <source>Send to phone</source>
        <translation>Envoyer vers le téléphone</translation>
    </message>
    <message>
        <source>Point your phone&apos;s camera at the code to take Your List along.</source>
        <translation>Pointez l&apos;appareil photo de votre téléphone vers le code pour emporter votre liste.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Previous code</source>
        <translation>Code précédent</translation>
    </message>
    <message>
        <source>Next code</source>
        <translation>Code suivant</translation>
    </message>
    <message>
        <source>Code %1 of %2</source>
        <translation>Code %1 sur %2</translation>
    </message>
    <message>
        <source>QR code %1 of %2</source>
        <translation>Code QR %1 sur %2</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Code QR</translation>
    </message>
</context>
<context>
    <name>tallyvan::ShopOrderWindow</name>
    <message>
        <source>Shop order</source>
        <translation>Ordre des rayons</translation>
    </message>
    <message>
        <source>&amp;Categories in the order of your shop:</source>
        <translation>&amp;Catégories dans l&apos;ordre de votre magasin&#xa0;:</translation>
    </message>
    <message>
        <source>Categories in shop order</source>
        <translation>Catégories dans l&apos;ordre des rayons</translation>
    </message>
    <message>
        <source>Drag a category, or press Alt+Up or Alt+Down, to move it</source>
        <translation>Faites glisser une catégorie, ou appuyez sur Alt+Flèche haut ou Alt+Flèche bas, pour la déplacer</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move the highlighted category up (Alt+Up)</source>
        <translation>Monter la catégorie sélectionnée (Alt+Flèche haut)</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move the highlighted category down (Alt+Down)</source>
        <translation>Descendre la catégorie sélectionnée (Alt+Flèche bas)</translation>
    </message>
    <message>
        <source>&amp;Alphabetical</source>
        <translation>&amp;Alphabétique</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Alphabétique</translation>
    </message>
    <message>
        <source>Put the categories in alphabetical order</source>
        <translation>Classer les catégories par ordre alphabétique</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tallyvan::SplashWindow</name>
    <message>
        <source>shopping lists, packing lists, every list</source>
        <translation>listes de courses, listes de bagages, toutes les listes</translation>
    </message>
    <message>
        <source>Tallyvan is starting</source>
        <translation>Tallyvan démarre</translation>
    </message>
    <message>
        <source>Tallyvan on the Web:</source>
        <translation>Tallyvan sur le Web&#xa0;:</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>PhonePageText</name>
    <message>
        <source>Check off</source>
        <translation>Abhaken</translation>
    </message>
    <message>
        <source>Loading the list…</source>
        <translation>Die Liste wird geladen…</translation>
    </message>
    <message>
        <source>%1 of %2 left</source>
        <extracomment>%1 entries not yet checked of %2 in all.</extracomment>
        <translation>%1 von %2 übrig</translation>
    </message>
    <message>
        <source>The computer cannot be reached; your checks are kept here.</source>
        <translation>Der Computer ist nicht erreichbar; Ihre Haken bleiben hier gespeichert.</translation>
    </message>
    <message>
        <source>Keep this tab open until they are sent.</source>
        <translation>Lassen Sie diesen Tab offen, bis sie gesendet sind.</translation>
    </message>
    <message>
        <source>Your List is empty.</source>
        <translation>Ihre Liste ist leer.</translation>
    </message>
    <message>
        <source>1 check not sent yet.</source>
        <translation>1 Haken noch nicht gesendet.</translation>
    </message>
    <message>
        <source>%1 checks not sent yet.</source>
        <extracomment>%1 is a number above one.</extracomment>
        <translation>%1 Haken noch nicht gesendet.</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>%1 could not be saved.
%2</source>
        <translation>%1 konnte nicht gespeichert werden.
%2</translation>
    </message>
</context>
<context>
    <name>tallyvan::AboutWindow</name>
    <message>
        <source>About Tallyvan</source>
        <translation>Über Tallyvan</translation>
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
        <translation>Artikel hinzufügen</translation>
    </message>
    <message>
        <source>Type in item to add to Master List</source>
        <translation>Geben Sie den Artikel für die Stammliste ein</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add this item to drag list.</source>
        <translation>Diesen Artikel zur Stammliste hinzufügen.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Close Add-in window.</source>
        <translation>Fenster „Artikel hinzufügen“ schließen.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ist bereits vorhanden.</translation>
    </message>
</context>
<context>
    <name>tallyvan::CheckOffWindow</name>
    <message>
        <source>Check off</source>
        <translation>Abhaken</translation>
    </message>
    <message>
        <source>Your List to check off</source>
        <translation>Ihre Liste zum Abhaken</translation>
    </message>
    <message>
        <source>&amp;Uncheck all</source>
        <translation>&amp;Alle Haken entfernen</translation>
    </message>
    <message>
        <source>&amp;Remove checked from Your List</source>
        <translation>Abgehakte aus Ihrer Liste ent&amp;fernen</translation>
    </message>
    <message>
        <source>Check off: %1</source>
        <translation>Abhaken: %1</translation>
    </message>
    <message>
        <source>%1 of %2 left</source>
        <translation>%1 von %2 übrig</translation>
    </message>
</context>
<context>
    <name>tallyvan::HelpWindow</name>
    <message>
        <source>Tallyvan Help</source>
        <translation>Tallyvan-Hilfe</translation>
    </message>
    <message>
        <source>Using Tallyvan</source>
        <translation>Tallyvan verwenden</translation>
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
        <translation>1. Öffnen Sie eine gespeicherte Stammliste.
2. Doppelklicken Sie auf einen Artikel, um ihn zu Ihrer Liste hinzuzufügen,
    und legen Sie in den Textfeldern Menge, Einheit, Notiz und Kategorie fest.
3. Fahren Sie so fort, bis Ihre Liste fertig ist.
4. Speichern oder drucken Sie Ihre Liste.
 
Probieren Sie auch die rechte Maustaste über einer der beiden Listen aus.
 
Einheiten- und Notizenlisten öffnen oder speichern Sie mit der
Schaltfläche „Öffnen“ daneben.
 
Einträge in Notizen- und Einheitenlisten fügen Sie mit der Schaltfläche
„Ändern“ daneben hinzu oder entfernen sie.</translation>
    </message>
</context>
<context>
    <name>tallyvan::MemorizedListWindow</name>
    <message>
        <source>Memorized list</source>
        <translation>Gemerkte Angaben</translation>
    </message>
    <message>
        <source>Select an item in the item list</source>
        <translation>Wählen Sie einen Artikel in der Liste</translation>
    </message>
    <message>
        <source>item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Memorized items</source>
        <translation>Gemerkte Artikel</translation>
    </message>
    <message>
        <source>Associations with the above highlighted list item:</source>
        <translation>Gemerkte Angaben zum oben markierten Artikel:</translation>
    </message>
    <message>
        <source>amt.</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Removing item only removes it from the memorized list.</source>
        <translation>Der Artikel wird nur aus den gemerkten Angaben entfernt.</translation>
    </message>
    <message>
        <source>Remove item and it&apos;s associations</source>
        <translation>Artikel und Angaben entfernen</translation>
    </message>
    <message>
        <source>Remove highlighted list item</source>
        <translation>Markierten Artikel entfernen</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>tallyvan::PhoneSection</name>
    <message>
        <source>Check off on your &amp;phone</source>
        <translation>Auf dem &amp;Handy abhaken</translation>
    </message>
    <message>
        <source>Address for the phone</source>
        <translation>Adresse für das Handy</translation>
    </message>
    <message>
        <source>Code to scan with the phone</source>
        <translation>Code zum Scannen mit dem Handy</translation>
    </message>
    <message>
        <source>If the phone cannot open the page: it must be on the same network as this computer; a firewall (ufw, firewalld) may block the port, and some Wi-Fi networks keep their devices apart (client isolation).</source>
        <translation>Wenn das Handy die Seite nicht öffnen kann: Es muss im selben Netz sein wie dieser Computer; eine Firewall (ufw, firewalld) kann den Port sperren, und manche WLANs trennen ihre Geräte voneinander (Client-Isolation).</translation>
    </message>
    <message>
        <source>&amp;New address</source>
        <translation>&amp;Neue Adresse</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Scan the code with the phone&apos;s camera, or open this address in its browser: %1</source>
        <translation>Scannen Sie den Code mit der Kamera des Handys oder öffnen Sie diese Adresse in seinem Browser: %1</translation>
    </message>
</context>
<context>
    <name>tallyvan::PrintOptionsWindow</name>
    <message>
        <source>Print Options</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>change</source>
        <translation>ändern</translation>
    </message>
    <message>
        <source>change printer</source>
        <translation>Drucker ändern</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>change font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>set as default</source>
        <translation>Standard setzen</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>The default font could not be saved in %1: %2</source>
        <translation>Die Standardschrift konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>set as default</source>
        <comment>spoken</comment>
        <translation>als Standard festlegen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>tallyvan::PrintYourList</name>
    <message>
        <source>there&apos;s no items in Your List to print.</source>
        <translation>Ihre Liste enthält keine Artikel zum Drucken.</translation>
    </message>
    <message>
        <source>Your List was not printed. %1</source>
        <translation>Ihre Liste wurde nicht gedruckt. %1</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>%1 List</source>
        <extracomment>The heading of a printout grouped by category; %1 is the list&apos;s title.</extracomment>
        <translation>Liste „%1“</translation>
    </message>
</context>
<context>
    <name>tallyvan::SendToPhoneWindow</name>
    <message>
        <source>Send to phone</source>
        <translation>Ans Smartphone senden</translation>
    </message>
    <message>
        <source>Point your phone&apos;s camera at the code to take Your List along.</source>
        <translation>Richten Sie die Kamera Ihres Smartphones auf den Code, um Ihre Liste mitzunehmen.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Previous code</source>
        <translation>Vorheriger Code</translation>
    </message>
    <message>
        <source>Next code</source>
        <translation>Nächster Code</translation>
    </message>
    <message>
        <source>Code %1 of %2</source>
        <translation>Code %1 von %2</translation>
    </message>
    <message>
        <source>QR code %1 of %2</source>
        <translation>QR-Code %1 von %2</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-Code</translation>
    </message>
</context>
<context>
    <name>tallyvan::ShopOrderWindow</name>
    <message>
        <source>Shop order</source>
        <translation>Ladenreihenfolge</translation>
    </message>
    <message>
        <source>&amp;Categories in the order of your shop:</source>
        <translation>&amp;Kategorien in der Reihenfolge Ihres Ladens:</translation>
    </message>
    <message>
        <source>Categories in shop order</source>
        <translation>Kategorien in Ladenreihenfolge</translation>
    </message>
    <message>
        <source>Drag a category, or press Alt+Up or Alt+Down, to move it</source>
        <translation>Ziehen Sie eine Kategorie oder drücken Sie Alt+Pfeil nach oben bzw. Alt+Pfeil nach unten, um sie zu verschieben</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move the highlighted category up (Alt+Up)</source>
        <translation>Markierte Kategorie nach oben verschieben (Alt+Pfeil nach oben)</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move the highlighted category down (Alt+Down)</source>
        <translation>Markierte Kategorie nach unten verschieben (Alt+Pfeil nach unten)</translation>
    </message>
    <message>
        <source>&amp;Alphabetical</source>
        <translation>&amp;Alphabetisch</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <source>Put the categories in alphabetical order</source>
        <translation>Kategorien alphabetisch sortieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tallyvan::SplashWindow</name>
    <message>
        <source>shopping lists, packing lists, every list</source>
        <translation>Einkaufslisten, Packlisten, alle Listen</translation>
    </message>
    <message>
        <source>Tallyvan is starting</source>
        <translation>Tallyvan wird gestartet</translation>
    </message>
    <message>
        <source>Tallyvan on the Web:</source>
        <translation>Tallyvan im Web:</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shopping and packing lists</source>
        <translation>Einkaufs- und Packlisten</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>A Master List (.drl) or Your List (.yrl) to open.</source>
        <translation>Eine Stammliste (.drl) oder Ihre Liste (.yrl), die geöffnet werden soll.</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[Datei...]</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Your List by categories</source>
        <translation>Ihre Liste nach Kategorien</translation>
    </message>
    <message>
        <source>There are no items in Your List.</source>
        <translation>Ihre Liste enthält keine Artikel.</translation>
    </message>
    <message>
        <source>Hide categories</source>
        <translation>Kategorien aus</translation>
    </message>
    <message>
        <source>View categories</source>
        <translation>Kategorien an</translation>
    </message>
    <message>
        <source>Hide Your List by categories.</source>
        <translation>Ansicht Ihrer Liste nach Kategorien ausblenden.</translation>
    </message>
    <message>
        <source>View Your List by categories.</source>
        <translation>Ihre Liste nach Kategorien anzeigen.</translation>
    </message>
    <message>
        <source>Auto-complete &quot;%1&quot;</source>
        <translation>Automatische Ergänzung von „%1“</translation>
    </message>
    <message>
        <source>Edit amount of &quot;%1&quot;</source>
        <translation>Menge von „%1“ ändern</translation>
    </message>
    <message>
        <source>Edit unit of &quot;%1&quot;</source>
        <translation>Einheit von „%1“ ändern</translation>
    </message>
    <message>
        <source>Edit note of &quot;%1&quot;</source>
        <translation>Notiz von „%1“ ändern</translation>
    </message>
    <message>
        <source>Edit category of &quot;%1&quot;</source>
        <translation>Kategorie von „%1“ ändern</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>„%1“ ändern</translation>
    </message>
    <message>
        <source>Please visit   %1   for online support. Installing Microsoft Internet Explorer will make this Help item automatic.</source>
        <extracomment>Said when no web browser could be started; %1 is the home page&apos;s address.</extracomment>
        <translation>Besuchen Sie   %1   für Hilfe im Web. Wenn Sie Microsoft Internet Explorer installieren, öffnet dieser Hilfe-Eintrag die Seite von selbst.</translation>
    </message>
    <message>
        <source>There are no items to add. Open or create a list first.</source>
        <translation>Es gibt keine Artikel zum Hinzufügen. Öffnen oder erstellen Sie zuerst eine Liste.</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation>„%1“ hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>Add %n items</source>
        <translation>
            <numerusform>%n Artikel hinzufügen</numerusform>
            <numerusform>%n Artikel hinzufügen</numerusform>
        </translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Alle hinzu</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was opened or saved here. Overwrite it?</source>
        <translation>Die Datei %1 wurde auf dem Datenträger geändert, seit sie hier geöffnet oder gespeichert wurde. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>%1 reloaded: %2 changed on disk.</source>
        <extracomment>The status bar after a reload; %1 is &quot;Master List&quot; or &quot;Your List&quot;, %2 the file&apos;s name.</extracomment>
        <translation>%1 neu geladen: %2 wurde auf dem Datenträger geändert.</translation>
    </message>
    <message>
        <source>Master List</source>
        <translation>Stammliste</translation>
    </message>
    <message>
        <source>Your List</source>
        <translation>Ihre Liste</translation>
    </message>
    <message>
        <source> Master List</source>
        <translation> Stammliste</translation>
    </message>
    <message>
        <source>Create a new Master List</source>
        <translation>Neue Stammliste anlegen</translation>
    </message>
    <message>
        <source>Open a saved Master List</source>
        <translation>Gespeicherte Stammliste öffnen</translation>
    </message>
    <message>
        <source>Save Master List As</source>
        <translation>Stammliste speichern unter</translation>
    </message>
    <message>
        <source> Your List</source>
        <translation> Ihre Liste</translation>
    </message>
    <message>
        <source>Open Your List</source>
        <translation>Ihre Liste öffnen</translation>
    </message>
    <message>
        <source>Save Your List As</source>
        <translation>Ihre Liste speichern unter</translation>
    </message>
    <message>
        <source>Print Your List</source>
        <translation>Ihre Liste drucken</translation>
    </message>
    <message>
        <source>View &quot;Your List&quot; by categories.</source>
        <translation>„Ihre Liste“ nach Kategorien anzeigen.</translation>
    </message>
    <message>
        <source>use memorized list auto-complete</source>
        <translation>mit gemerkten Angaben ergänzen</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear Master List</source>
        <translation>Stammliste leeren</translation>
    </message>
    <message>
        <source>Add all items to Your List</source>
        <translation>Alle Artikel zu Ihrer Liste hinzufügen</translation>
    </message>
    <message>
        <source>Add all selected items to Your List</source>
        <translation>Alle gewählten Artikel zu Ihrer Liste hinzufügen</translation>
    </message>
    <message>
        <source>Double-click item to add to Your List.</source>
        <translation>Doppelklicken Sie auf einen Artikel, um ihn zu Ihrer Liste hinzuzufügen.</translation>
    </message>
    <message>
        <source>add new item</source>
        <translation>neuer Artikel</translation>
    </message>
    <message>
        <source>Add new item to Master list.</source>
        <translation>Neuen Artikel zur Stammliste hinzufügen.</translation>
    </message>
    <message>
        <source>delete selected item</source>
        <translation>Artikel löschen</translation>
    </message>
    <message>
        <source>Delete selected item from Master List</source>
        <translation>Gewählten Artikel aus der Stammliste löschen</translation>
    </message>
    <message>
        <source>delete selected item from Master List</source>
        <translation>gewählten Artikel aus der Stammliste löschen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>item:</source>
        <translation>Artikel:</translation>
    </message>
    <message>
        <source>amt:</source>
        <translation>Menge:</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>change amount</source>
        <translation>Menge ändern</translation>
    </message>
    <message>
        <source>Enter &quot;typed&quot; changes</source>
        <translation>Eingaben übernehmen</translation>
    </message>
    <message>
        <source>unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Edit units</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Add or Remove items &quot;units list&quot;</source>
        <translation>Einträge der „Einheitenliste“ hinzufügen oder entfernen</translation>
    </message>
    <message>
        <source>Open saved units list</source>
        <translation>Gespeicherte Einheitenliste öffnen</translation>
    </message>
    <message>
        <source>Open units file</source>
        <translation>Einheitendatei öffnen</translation>
    </message>
    <message>
        <source>note:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Edit notes</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Add or Remove items &quot;notes list&quot;</source>
        <translation>Einträge der „Notizenliste“ hinzufügen oder entfernen</translation>
    </message>
    <message>
        <source>Open saved notes list</source>
        <translation>Gespeicherte Notizenliste öffnen</translation>
    </message>
    <message>
        <source>Open notes file</source>
        <translation>Notizendatei öffnen</translation>
    </message>
    <message>
        <source>category:</source>
        <translation>Kateg.:</translation>
    </message>
    <message>
        <source>Edit cat.</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Add or Remove items &quot;category list&quot;</source>
        <translation>Einträge der „Kategorienliste“ hinzufügen oder entfernen</translation>
    </message>
    <message>
        <source>Open saved category list</source>
        <translation>Gespeicherte Kategorienliste öffnen</translation>
    </message>
    <message>
        <source>Open category file</source>
        <translation>Kategoriendatei öffnen</translation>
    </message>
    <message>
        <source>scroll Your List</source>
        <translation>Ihre Liste durchblättern</translation>
    </message>
    <message>
        <source>up</source>
        <translation>auf</translation>
    </message>
    <message>
        <source>Move list selection up one item</source>
        <translation>Auswahl um einen Artikel nach oben verschieben</translation>
    </message>
    <message>
        <source>down</source>
        <translation>ab</translation>
    </message>
    <message>
        <source>Move list selection down one item</source>
        <translation>Auswahl um einen Artikel nach unten verschieben</translation>
    </message>
    <message>
        <source>first</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Move list selection to first list item</source>
        <translation>Auswahl zum ersten Artikel der Liste verschieben</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Move list selection to last list item</source>
        <translation>Auswahl zum letzten Artikel der Liste verschieben</translation>
    </message>
    <message>
        <source>Delete selected Your List item</source>
        <translation>Gewählten Artikel aus Ihrer Liste löschen</translation>
    </message>
    <message>
        <source>delete selected item from Your List</source>
        <translation>gewählten Artikel aus Ihrer Liste löschen</translation>
    </message>
    <message>
        <source>clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Clear Your List</source>
        <translation>Ihre Liste leeren</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>CAPS</source>
        <translation>FEST</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>EINF</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Current Master List has changed. Save first?</source>
        <translation>Die aktuelle Stammliste wurde geändert. Zuerst speichern?</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>„%1“ löschen</translation>
    </message>
    <message>
        <source>Add new items</source>
        <translation>Neue Artikel hinzufügen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Master List</source>
        <translation>&amp;Stammliste</translation>
    </message>
    <message>
        <source>&amp;Your List</source>
        <translation>&amp;Ihre Liste</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print Your List</source>
        <translation>Ihre Liste &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Units/Notes tools</source>
        <translation>&amp;Einheiten und Notizen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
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
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Einheiten</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>&amp;Categories</source>
        <translation>&amp;Kategorien</translation>
    </message>
    <message>
        <source>&amp;Memorized list</source>
        <translation>&amp;Gemerkte Angaben</translation>
    </message>
    <message>
        <source>&amp;Shop order</source>
        <translation>&amp;Ladenreihenfolge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Using Tallyvan</source>
        <translation>Tallyvan &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Tallyvan on the Web</source>
        <translation>Tallyvan im &amp;Web</translation>
    </message>
    <message>
        <source>&amp;About Tallyvan</source>
        <translation>Ü&amp;ber Tallyvan</translation>
    </message>
    <message>
        <source>&amp;e-mail Support</source>
        <translation>&amp;E-Mail an den Support</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Using Tallyvan</source>
        <translation>Tallyvan verwenden</translation>
    </message>
    <message>
        <source>Tallyvan on the Web</source>
        <translation>Tallyvan im Web</translation>
    </message>
    <message>
        <source>About Tallyvan</source>
        <translation>Über Tallyvan</translation>
    </message>
    <message>
        <source>Open Master List</source>
        <translation>Stammliste öffnen</translation>
    </message>
    <message>
        <source>Save Master List</source>
        <translation>Stammliste speichern</translation>
    </message>
    <message>
        <source>Add new list item </source>
        <translation>Neuen Artikel hinzufügen </translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Artikel entfernen</translation>
    </message>
    <message>
        <source>Save Your List</source>
        <translation>Ihre Liste speichern</translation>
    </message>
    <message>
        <source>Units/notes tools</source>
        <translation>Einheiten und Notizen</translation>
    </message>
    <message>
        <source>Send to p&amp;hone</source>
        <translation>Ans Smartp&amp;hone senden</translation>
    </message>
    <message>
        <source>Expor&amp;t Your List…</source>
        <translation>Ihre Liste e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Copy Your List</source>
        <translation>Ihre Liste &amp;kopieren</translation>
    </message>
    <message>
        <source>Send to phone</source>
        <translation>Ans Smartphone senden</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Tallyvan reminder</source>
        <translation>Tallyvan-Erinnerung</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A state file&apos;s name and the reason it could not be written.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These files in %1 could not be written:
%2</source>
        <translation>Diese Dateien in %1 konnten nicht geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Save current Your List?</source>
        <translation>Ihre aktuelle Liste speichern?</translation>
    </message>
    <message>
        <source>Save current Master List?</source>
        <translation>Aktuelle Stammliste speichern?</translation>
    </message>
    <message>
        <source>item 0  of 0</source>
        <extracomment>The position panel for an empty Your List.</extracomment>
        <translation>Artikel 0 von 0</translation>
    </message>
    <message>
        <source>item %1 of %2</source>
        <extracomment>The position panel: the selected entry&apos;s number and the number of entries of Your List.</extracomment>
        <translation>Artikel %1 von %2</translation>
    </message>
    <message>
        <source>%1 list</source>
        <extracomment>The status bar&apos;s list name panel; %1 is the title of Your List.</extracomment>
        <translation>Liste %1</translation>
    </message>
    <message>
        <source>The shop order could not be saved in %1: %2</source>
        <translation>Die Ladenreihenfolge konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Save current Your List first?</source>
        <translation>Ihre aktuelle Liste zuerst speichern?</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Reiner Text</translation>
    </message>
    <message>
        <source>Markdown checklist</source>
        <translation>Markdown-Checkliste</translation>
    </message>
    <message>
        <source>CSV for spreadsheets</source>
        <translation>CSV für Tabellenkalkulationen</translation>
    </message>
    <message>
        <source>There are no items in Your List to export.</source>
        <translation>Ihre Liste enthält keine Artikel zum Exportieren.</translation>
    </message>
    <message>
        <source>Your List was not exported to %1. %2</source>
        <translation>Ihre Liste wurde nicht nach %1 exportiert. %2</translation>
    </message>
    <message>
        <source>There are no items in Your List to send.</source>
        <translation>Ihre Liste enthält keine Artikel zum Senden.</translation>
    </message>
    <message>
        <source>Your List could not be made into QR codes.</source>
        <translation>Aus Ihrer Liste konnten keine QR-Codes erstellt werden.</translation>
    </message>
    <message>
        <source>Edit units</source>
        <comment>spoken name of the button</comment>
        <translation>Einheiten ändern</translation>
    </message>
    <message>
        <source>Edit notes</source>
        <comment>spoken name of the button</comment>
        <translation>Notizen ändern</translation>
    </message>
    <message>
        <source>category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Edit cat.</source>
        <comment>spoken name of the button</comment>
        <translation>Kategorien ändern</translation>
    </message>
    <message>
        <source>Master List &quot;%1&quot; was changed in another program. Reload it and lose your changes here, or keep yours?</source>
        <translation>Die Stammliste „%1“ wurde in einem anderen Programm geändert. Möchten Sie sie neu laden und Ihre Änderungen hier verwerfen oder Ihre Fassung behalten?</translation>
    </message>
    <message>
        <source>Your List &quot;%1&quot; was changed in another program. Reload it and lose your changes here, or keep yours?</source>
        <translation>Ihre Liste „%1“ wurde in einem anderen Programm geändert. Möchten Sie sie neu laden und Ihre Änderungen hier verwerfen oder Ihre Fassung behalten?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>Meine Fassung &amp;behalten</translation>
    </message>
    <message>
        <source>S&amp;ave Master List…</source>
        <translation>Stammliste spei&amp;chern…</translation>
    </message>
    <message>
        <source>Sa&amp;ve Your List…</source>
        <translation>Ihre Liste s&amp;peichern…</translation>
    </message>
    <message>
        <source>S&amp;ave &quot;%1&quot;</source>
        <extracomment>File menu: save the Master List back to its file; %1 is the file&apos;s name, e.g. &quot;Week.drl&quot;.</extracomment>
        <translation>„%1“ spei&amp;chern</translation>
    </message>
    <message>
        <source>Sa&amp;ve &quot;%1&quot;</source>
        <translation>„%1“ s&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Undo %1 in Master List</source>
        <translation>&amp;Rückgängig: %1 (Stammliste)</translation>
    </message>
    <message>
        <source>&amp;Undo %1 in Your List</source>
        <translation>&amp;Rückgängig: %1 (Ihre Liste)</translation>
    </message>
    <message>
        <source>&amp;Redo %1 in Master List</source>
        <translation>Wieder&amp;herstellen: %1 (Stammliste)</translation>
    </message>
    <message>
        <source>&amp;Redo %1 in Your List</source>
        <translation>Wieder&amp;herstellen: %1 (Ihre Liste)</translation>
    </message>
    <message>
        <source>The checks of %1 could not be kept for the next start: %2</source>
        <translation>Die Haken von %1 konnten nicht für den nächsten Start aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>Remove checked</source>
        <translation>Abgehakte entfernen</translation>
    </message>
    <message>
        <source>Check &amp;off…</source>
        <translation>&amp;Abhaken…</translation>
    </message>
    <message>
        <source>Check off…</source>
        <translation>Abhaken…</translation>
    </message>
    <message>
        <source>%1 could not be opened.
%2</source>
        <translation>%1 konnte nicht geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>The recovery copy of unsaved changes could not be written (%1). Tallyvan will try again.</source>
        <extracomment>The status bar when the copy kept against a crash could not be written; %1 says why.</extracomment>
        <translation>Die Wiederherstellungskopie der ungespeicherten Änderungen konnte nicht geschrieben werden (%1). Tallyvan versucht es erneut.</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <extracomment>Keeps the recovery copy for the next start, as Escape does.</extracomment>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>Phone check-off on</source>
        <translation>Abhaken am Handy an</translation>
    </message>
    <message>
        <source>Your List can be checked off on a phone on this network (Tools &gt; Check off).</source>
        <translation>Ihre Liste kann auf einem Handy in diesem Netz abgehakt werden (Extras &gt; Abhaken).</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>An address the phone page may be offered on; %1 the address, %2 the network device.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>This computer has no address on a home network (a private address of the network it reaches the internet through), so the phone page was not started.</source>
        <translation>Dieser Computer hat keine Adresse in einem Heimnetz (eine private Adresse des Netzes, über das er das Internet erreicht); die Seite für das Handy wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>The phone page could not be started: %1</source>
        <translation>Die Seite für das Handy konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>To start from a sample list: %1</source>
        <extracomment>Shown in the empty Master List; %1 is the menu path, e.g. &quot;File &gt; Open &gt; Sample lists&quot;.</extracomment>
        <translation>Mit einer Beispielliste beginnen: %1</translation>
    </message>
    <message>
        <source>The sample list could not be opened.
%1</source>
        <translation>Die Beispielliste konnte nicht geöffnet werden.
%1</translation>
    </message>
    <message>
        <source>Open sample &quot;%1&quot;</source>
        <translation>Beispiel „%1“ öffnen</translation>
    </message>
    <message>
        <source>Sample &amp;lists</source>
        <translation>&amp;Beispiellisten</translation>
    </message>
    <message>
        <source>No sample lists found</source>
        <translation>Keine Beispiellisten gefunden</translation>
    </message>
    <message>
        <source>Export Your List</source>
        <translation>Ihre Liste exportieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>An&amp;sicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Vergrößerung %1 %</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Tallyvan is already running with the same data folder but does not answer.

Close it (or end it if it has stopped responding), then start Tallyvan again.</source>
        <translation>Tallyvan läuft bereits mit demselben Datenordner, antwortet aber nicht.

Schließen Sie es (oder beenden Sie es, wenn es nicht mehr reagiert), und starten Sie Tallyvan dann erneut.</translation>
    </message>
</context>
</TS>

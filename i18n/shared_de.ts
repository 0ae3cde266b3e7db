<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Category</name>
    <message>
        <source>Uncategorized</source>
        <extracomment>The category of an entry given none, as the category view, the printout, the Shop order list, the check-off window and the phone show it.</extracomment>
        <translation>Ohne Kategorie</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Die vorhandene Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the records changed while they were written</source>
        <translation>die Datensätze haben sich während des Schreibens geändert</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it could not be read (%1), so it was left as it is and the changes were not saved to it</source>
        <translation>die Datei konnte nicht gelesen werden (%1); sie bleibt daher unverändert, und die Änderungen wurden nicht darin gespeichert</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 ist größer als %2 MB</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>nur %1 von %2 Bytes konnten geschrieben werden</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>%1 is not a whole recovery copy</source>
        <translation>%1 ist keine vollständige Wiederherstellungskopie</translation>
    </message>
    <message numerus="yes">
        <source>Tallyvan did not close properly. Restore the unsaved Your List &quot;%1&quot; (%n entries, changed %2)?

The units, notes, categories and memorized values of that run are kept either way.</source>
        <translation>
            <numerusform>Tallyvan wurde nicht ordnungsgemäß beendet. Den nicht gespeicherten Stand Ihrer Liste „%1“ (%n Eintrag, geändert %2) wiederherstellen?

Die Einheiten, Notizen, Kategorien und gemerkten Werte dieses Laufs bleiben in jedem Fall erhalten.</numerusform>
            <numerusform>Tallyvan wurde nicht ordnungsgemäß beendet. Den nicht gespeicherten Stand Ihrer Liste „%1“ (%n Einträge, geändert %2) wiederherstellen?

Die Einheiten, Notizen, Kategorien und gemerkten Werte dieses Laufs bleiben in jedem Fall erhalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tallyvan did not close properly. Restore the unsaved Master List &quot;%1&quot; (%n items, changed %2)?

The units, notes, categories and memorized values of that run are kept either way.</source>
        <translation>
            <numerusform>Tallyvan wurde nicht ordnungsgemäß beendet. Den nicht gespeicherten Stand der Stammliste „%1“ (%n Artikel, geändert %2) wiederherstellen?

Die Einheiten, Notizen, Kategorien und gemerkten Werte dieses Laufs bleiben in jedem Fall erhalten.</numerusform>
            <numerusform>Tallyvan wurde nicht ordnungsgemäß beendet. Den nicht gespeicherten Stand der Stammliste „%1“ (%n Artikel, geändert %2) wiederherstellen?

Die Einheiten, Notizen, Kategorien und gemerkten Werte dieses Laufs bleiben in jedem Fall erhalten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StateFiles</name>
    <message>
        <source>%1 was damaged; what could be read was loaded.</source>
        <translation>%1 war beschädigt; was gelesen werden konnte, wurde geladen.</translation>
    </message>
    <message>
        <source>%1 was damaged and was not opened.</source>
        <translation>%1 war beschädigt und wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source> A copy of it as it was could not be kept.</source>
        <translation> Eine Kopie der Datei im ursprünglichen Zustand konnte nicht aufbewahrt werden.</translation>
    </message>
    <message>
        <source> The file as it was is kept as %1.</source>
        <translation> Die Datei im ursprünglichen Zustand ist als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read (%2). It will be left as it is: changes to what it holds will not be saved to it.</source>
        <translation>„%1“ konnte nicht gelesen werden (%2). Die Datei bleibt unverändert: Änderungen an ihrem Inhalt werden nicht darin gespeichert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was damaged; what could be read was loaded.</source>
        <translation>„%1“ war beschädigt; was gelesen werden konnte, wurde geladen.</translation>
    </message>
    <message>
        <source> %1 item(s) longer than %2 characters were left out.</source>
        <translation> Einträge mit mehr als %2 Zeichen wurden ausgelassen: %1.</translation>
    </message>
</context>
<context>
    <name>tallyvan::ProgressPanel</name>
    <message>
        <source>Print progress</source>
        <translation>Druckfortschritt</translation>
    </message>
</context>
<context>
    <name>tallyvan::QtPrinter</name>
    <message>
        <source>no printer: PDF file</source>
        <translation>kein Drucker: PDF</translation>
    </message>
    <message>
        <source>There is no printer, and no file was chosen for the PDF.</source>
        <translation>Es gibt keinen Drucker, und für das PDF wurde keine Datei gewählt.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The printer %1 could not be started.</source>
        <translation>Der Drucker %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The printer %1 could not start a new page.</source>
        <translation>Der Drucker %1 konnte keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>The printer %1 could not be reached.</source>
        <translation>Der Drucker %1 war nicht erreichbar.</translation>
    </message>
    <message>
        <source>The printer %1 reported an error.</source>
        <translation>Der Drucker %1 hat einen Fehler gemeldet.</translation>
    </message>
</context>
</TS>

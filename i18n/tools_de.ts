<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>tallyvan::CategoriesWindow</name>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Category list currently open:</source>
        <translation>Geöffnete Kategorienliste:</translation>
    </message>
    <message>
        <source>Saved category lists:</source>
        <translation>Gespeicherte Kategorienlisten:</translation>
    </message>
    <message>
        <source>Open highlighted category list</source>
        <translation>Markierte Kategorienliste öffnen</translation>
    </message>
    <message>
        <source>Add a category and click OK</source>
        <translation>Kategorie eingeben und OK klicken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK, add the category</source>
        <translation>OK, Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Categories in category list:</source>
        <translation>Kategorien in der Liste:</translation>
    </message>
    <message>
        <source>Delete highlighted category</source>
        <translation>Markierte Kategorie löschen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Shop order...</source>
        <translation>Ladenreihenfolge...</translation>
    </message>
    <message>
        <source>Put the categories in the order of your shop</source>
        <translation>Die Kategorien in die Reihenfolge Ihres Ladens bringen</translation>
    </message>
    <message>
        <source>Shop order</source>
        <translation>Ladenreihenfolge</translation>
    </message>
    <message>
        <source>%1 is already a category.</source>
        <translation>%1 ist bereits eine Kategorie.</translation>
    </message>
    <message>
        <source>%1 could not be opened.
%2</source>
        <translation>%1 konnte nicht geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>Save current Category List?</source>
        <translation>Aktuelle Kategorienliste speichern?</translation>
    </message>
    <message>
        <source>Tallyvan reminder</source>
        <translation>Tallyvan-Erinnerung</translation>
    </message>
    <message>
        <source>Category List</source>
        <translation>Kategorienliste</translation>
    </message>
</context>
<context>
    <name>tallyvan::UnitsNotesToolsWindow</name>
    <message>
        <source>Saved Units lists:</source>
        <translation>Gespeicherte Listen:</translation>
    </message>
    <message>
        <source>Units file currently open:</source>
        <translation>Geöffnete Einheitendatei:</translation>
    </message>
    <message>
        <source>Open Units list</source>
        <translation>Liste öffnen</translation>
    </message>
    <message>
        <source>Save Units list</source>
        <translation>Liste speichern</translation>
    </message>
    <message>
        <source>New Units list</source>
        <translation>Neue Liste</translation>
    </message>
    <message>
        <source>Add or Remove Units</source>
        <translation>Einheiten bearbeiten</translation>
    </message>
    <message>
        <source>Type in unit to ADD to Units List</source>
        <translation>Neue Einheit HINZUFÜGEN</translation>
    </message>
    <message>
        <source>Add unit.</source>
        <translation>Einheit hinzufügen.</translation>
    </message>
    <message>
        <source>Choose unit to REMOVE from Units List</source>
        <translation>Einheit zum ENTFERNEN auswählen</translation>
    </message>
    <message>
        <source>Remove unit.</source>
        <translation>Einheit entfernen.</translation>
    </message>
    <message>
        <source>Saved Notes lists:</source>
        <translation>Gespeicherte Listen:</translation>
    </message>
    <message>
        <source>Notes file currently open:</source>
        <translation>Geöffnete Notizendatei:</translation>
    </message>
    <message>
        <source>Open Notes list</source>
        <translation>Liste öffnen</translation>
    </message>
    <message>
        <source>Save Notes list</source>
        <translation>Liste speichern</translation>
    </message>
    <message>
        <source>New Notes list</source>
        <translation>Neue Liste</translation>
    </message>
    <message>
        <source>Add or Remove Notes</source>
        <translation>Notizen bearbeiten</translation>
    </message>
    <message>
        <source>Type in Note to ADD to Notes List</source>
        <translation>Neue Notiz HINZUFÜGEN</translation>
    </message>
    <message>
        <source>Add note.</source>
        <translation>Notiz hinzufügen.</translation>
    </message>
    <message>
        <source>Choose Note to REMOVE from Notes List</source>
        <translation>Notiz zum ENTFERNEN auswählen</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Notiz entfernen</translation>
    </message>
    <message>
        <source>units/notes tools</source>
        <translation>Werkzeuge für Einheiten/Notizen</translation>
    </message>
    <message>
        <source>Units Open/Save</source>
        <translation>Einheitendateien</translation>
    </message>
    <message>
        <source>Units Add/Remove</source>
        <translation>Einheiten bearbeiten</translation>
    </message>
    <message>
        <source>Notes Open/Save</source>
        <translation>Notizendateien</translation>
    </message>
    <message>
        <source>Notes Add/Remove</source>
        <translation>Notizen bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>%1 has been added to the units list.</source>
        <translation>%1 wurde der Einheitenliste hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 has been removed from the units list.</source>
        <translation>%1 wurde aus der Einheitenliste entfernt.</translation>
    </message>
    <message>
        <source>You may begin adding items to your new units list</source>
        <translation>Sie können jetzt Einträge zu Ihrer neuen Einheitenliste hinzufügen</translation>
    </message>
    <message>
        <source>This unit already is in the list.</source>
        <translation>Diese Einheit ist bereits in der Liste.</translation>
    </message>
    <message>
        <source>Save changes to Units List?</source>
        <translation>Änderungen an der Einheitenliste speichern?</translation>
    </message>
    <message>
        <source>Units List</source>
        <translation>Einheitenliste</translation>
    </message>
    <message>
        <source>%1 has been added to the notes list.</source>
        <translation>%1 wurde der Notizenliste hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 has been removed from the notes list.</source>
        <translation>%1 wurde aus der Notizenliste entfernt.</translation>
    </message>
    <message>
        <source>You may begin adding items to your new notes list</source>
        <translation>Sie können jetzt Einträge zu Ihrer neuen Notizenliste hinzufügen</translation>
    </message>
    <message>
        <source>This note already is in the list.</source>
        <translation>Diese Notiz ist bereits in der Liste.</translation>
    </message>
    <message>
        <source>Save changes to Notes List?</source>
        <translation>Änderungen an der Notizenliste speichern?</translation>
    </message>
    <message>
        <source>Notes List</source>
        <translation>Notizenliste</translation>
    </message>
    <message>
        <source>Cannot remove an item that is not in the list.</source>
        <translation>Ein Eintrag, der nicht in der Liste steht, kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>%1 could not be opened.
%2</source>
        <translation>%1 konnte nicht geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>Tallyvan reminder</source>
        <translation>Tallyvan-Erinnerung</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>tallyvan::CategoriesWindow</name>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Category list currently open:</source>
        <translation>Liste de catégories ouverte&#xa0;:</translation>
    </message>
    <message>
        <source>Saved category lists:</source>
        <translation>Listes de catégories enregistrées&#xa0;:</translation>
    </message>
    <message>
        <source>Open highlighted category list</source>
        <translation>Ouvrir la liste sélectionnée</translation>
    </message>
    <message>
        <source>Add a category and click OK</source>
        <translation>Ajoutez une catégorie, puis OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK, add the category</source>
        <translation>OK, ajouter la catégorie</translation>
    </message>
    <message>
        <source>Categories in category list:</source>
        <translation>Catégories de la liste&#xa0;:</translation>
    </message>
    <message>
        <source>Delete highlighted category</source>
        <translation>Supprimer la catégorie sélectionnée</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Shop order...</source>
        <translation>Ordre des rayons...</translation>
    </message>
    <message>
        <source>Put the categories in the order of your shop</source>
        <translation>Ranger les catégories dans l&apos;ordre de votre magasin</translation>
    </message>
    <message>
        <source>Shop order</source>
        <translation>Ordre des rayons</translation>
    </message>
    <message>
        <source>%1 is already a category.</source>
        <translation>%1 est déjà une catégorie.</translation>
    </message>
    <message>
        <source>%1 could not be opened.
%2</source>
        <translation>Impossible d&apos;ouvrir %1.
%2</translation>
    </message>
    <message>
        <source>Save current Category List?</source>
        <translation>Enregistrer la liste de catégories actuelle&#xa0;?</translation>
    </message>
    <message>
        <source>Tallyvan reminder</source>
        <translation>Rappel de Tallyvan</translation>
    </message>
    <message>
        <source>Category List</source>
        <translation>Liste de catégories</translation>
    </message>
</context>
<context>
    <name>tallyvan::UnitsNotesToolsWindow</name>
    <message>
        <source>Saved Units lists:</source>
        <translation>Listes enregistrées&#xa0;:</translation>
    </message>
    <message>
        <source>Units file currently open:</source>
        <translation>Fichier d&apos;unités ouvert&#xa0;:</translation>
    </message>
    <message>
        <source>Open Units list</source>
        <translation>Ouvrir la liste</translation>
    </message>
    <message>
        <source>Save Units list</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>New Units list</source>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <source>Add or Remove Units</source>
        <translation>Modifier les unités</translation>
    </message>
    <message>
        <source>Type in unit to ADD to Units List</source>
        <translation>Unité à AJOUTER à la liste</translation>
    </message>
    <message>
        <source>Add unit.</source>
        <translation>Ajouter l&apos;unité.</translation>
    </message>
    <message>
        <source>Choose unit to REMOVE from Units List</source>
        <translation>Unité à RETIRER de la liste</translation>
    </message>
    <message>
        <source>Remove unit.</source>
        <translation>Retirer l&apos;unité.</translation>
    </message>
    <message>
        <source>Saved Notes lists:</source>
        <translation>Listes enregistrées&#xa0;:</translation>
    </message>
    <message>
        <source>Notes file currently open:</source>
        <translation>Fichier de notes ouvert&#xa0;:</translation>
    </message>
    <message>
        <source>Open Notes list</source>
        <translation>Ouvrir la liste</translation>
    </message>
    <message>
        <source>Save Notes list</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>New Notes list</source>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <source>Add or Remove Notes</source>
        <translation>Modifier les notes</translation>
    </message>
    <message>
        <source>Type in Note to ADD to Notes List</source>
        <translation>Note à AJOUTER à la liste</translation>
    </message>
    <message>
        <source>Add note.</source>
        <translation>Ajouter la note.</translation>
    </message>
    <message>
        <source>Choose Note to REMOVE from Notes List</source>
        <translation>Note à RETIRER de la liste</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Retirer la note</translation>
    </message>
    <message>
        <source>units/notes tools</source>
        <translation>Outils unités/notes</translation>
    </message>
    <message>
        <source>Units Open/Save</source>
        <translation>Fichiers d&apos;unités</translation>
    </message>
    <message>
        <source>Units Add/Remove</source>
        <translation>Modifier les unités</translation>
    </message>
    <message>
        <source>Notes Open/Save</source>
        <translation>Fichiers de notes</translation>
    </message>
    <message>
        <source>Notes Add/Remove</source>
        <translation>Modifier les notes</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>%1 has been added to the units list.</source>
        <translation>Ajouté à la liste des unités&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 has been removed from the units list.</source>
        <translation>Retiré de la liste des unités&#xa0;: %1.</translation>
    </message>
    <message>
        <source>You may begin adding items to your new units list</source>
        <translation>Vous pouvez commencer à remplir votre nouvelle liste d&apos;unités</translation>
    </message>
    <message>
        <source>This unit already is in the list.</source>
        <translation>Cette unité figure déjà dans la liste.</translation>
    </message>
    <message>
        <source>Save changes to Units List?</source>
        <translation>Enregistrer les modifications de la liste d&apos;unités&#xa0;?</translation>
    </message>
    <message>
        <source>Units List</source>
        <translation>Liste d&apos;unités</translation>
    </message>
    <message>
        <source>%1 has been added to the notes list.</source>
        <translation>Ajouté à la liste des notes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 has been removed from the notes list.</source>
        <translation>Retiré de la liste des notes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>You may begin adding items to your new notes list</source>
        <translation>Vous pouvez commencer à remplir votre nouvelle liste de notes</translation>
    </message>
    <message>
        <source>This note already is in the list.</source>
        <translation>Cette note figure déjà dans la liste.</translation>
    </message>
    <message>
        <source>Save changes to Notes List?</source>
        <translation>Enregistrer les modifications de la liste de notes&#xa0;?</translation>
    </message>
    <message>
        <source>Notes List</source>
        <translation>Liste de notes</translation>
    </message>
    <message>
        <source>Cannot remove an item that is not in the list.</source>
        <translation>Impossible de retirer un élément qui ne figure pas dans la liste.</translation>
    </message>
    <message>
        <source>%1 could not be opened.
%2</source>
        <translation>Impossible d&apos;ouvrir %1.
%2</translation>
    </message>
    <message>
        <source>Tallyvan reminder</source>
        <translation>Rappel de Tallyvan</translation>
    </message>
</context>
</TS>

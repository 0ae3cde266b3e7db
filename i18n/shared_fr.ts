<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Category</name>
    <message>
        <source>Uncategorized</source>
        <extracomment>The category of an entry given none, as the category view, the printout, the Shop order list, the check-off window and the phone show it.</extracomment>
        <translation>Sans catégorie</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Le fichier existant %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the records changed while they were written</source>
        <translation>les enregistrements ont changé pendant l&apos;écriture</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it could not be read (%1), so it was left as it is and the changes were not saved to it</source>
        <translation>le fichier n&apos;a pas pu être lu (%1)&#xa0;; il a donc été laissé tel quel et les modifications n&apos;y ont pas été enregistrées</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 dépasse %2 Mo</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>seuls %1 octets sur %2 ont pu être écrits</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>%1 is not a whole recovery copy</source>
        <translation>%1 n&apos;est pas une copie de récupération complète</translation>
    </message>
    <message numerus="yes">
        <source>Tallyvan did not close properly. Restore the unsaved Your List &quot;%1&quot; (%n entries, changed %2)?

The units, notes, categories and memorized values of that run are kept either way.</source>
        <translation>
            <numerusform>Tallyvan ne s&apos;est pas fermé correctement. Restaurer la version non enregistrée de votre liste «&#xa0;%1&#xa0;» (%n entrée, modifiée %2)&#xa0;?

Les unités, notes, catégories et valeurs mémorisées de cette session sont conservées dans tous les cas.</numerusform>
            <numerusform>Tallyvan ne s&apos;est pas fermé correctement. Restaurer la version non enregistrée de votre liste «&#xa0;%1&#xa0;» (%n entrées, modifiée %2)&#xa0;?

Les unités, notes, catégories et valeurs mémorisées de cette session sont conservées dans tous les cas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tallyvan did not close properly. Restore the unsaved Master List &quot;%1&quot; (%n items, changed %2)?

The units, notes, categories and memorized values of that run are kept either way.</source>
        <translation>
            <numerusform>Tallyvan ne s&apos;est pas fermé correctement. Restaurer la version non enregistrée de la liste principale «&#xa0;%1&#xa0;» (%n article, modifiée %2)&#xa0;?

Les unités, notes, catégories et valeurs mémorisées de cette session sont conservées dans tous les cas.</numerusform>
            <numerusform>Tallyvan ne s&apos;est pas fermé correctement. Restaurer la version non enregistrée de la liste principale «&#xa0;%1&#xa0;» (%n articles, modifiée %2)&#xa0;?

Les unités, notes, catégories et valeurs mémorisées de cette session sont conservées dans tous les cas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StateFiles</name>
    <message>
        <source>%1 was damaged; what could be read was loaded.</source>
        <translation>%1 était endommagé&#xa0;; ce qui a pu être lu a été chargé.</translation>
    </message>
    <message>
        <source>%1 was damaged and was not opened.</source>
        <translation>%1 était endommagé et n&apos;a pas été ouvert.</translation>
    </message>
    <message>
        <source> A copy of it as it was could not be kept.</source>
        <translation> Une copie du fichier dans son état d&apos;origine n&apos;a pas pu être conservée.</translation>
    </message>
    <message>
        <source> The file as it was is kept as %1.</source>
        <translation> Le fichier dans son état d&apos;origine est conservé sous %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read (%2). It will be left as it is: changes to what it holds will not be saved to it.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être lu (%2). Il sera laissé tel quel&#xa0;: les modifications de son contenu n&apos;y seront pas enregistrées.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was damaged; what could be read was loaded.</source>
        <translation>«&#xa0;%1&#xa0;» était endommagé&#xa0;; ce qui a pu être lu a été chargé.</translation>
    </message>
    <message>
        <source> %1 item(s) longer than %2 characters were left out.</source>
        <translation> Éléments de plus de %2 caractères ignorés&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>tallyvan::ProgressPanel</name>
    <message>
        <source>Print progress</source>
        <translation>Progression de l&apos;impression</translation>
    </message>
</context>
<context>
    <name>tallyvan::QtPrinter</name>
    <message>
        <source>no printer: PDF file</source>
        <translation>sans imprimante&#xa0;: PDF</translation>
    </message>
    <message>
        <source>There is no printer, and no file was chosen for the PDF.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante et aucun fichier n&apos;a été choisi pour le PDF.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The printer %1 could not be started.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>The printer %1 could not start a new page.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas pu commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>The printer %1 could not be reached.</source>
        <translation>L&apos;imprimante %1 est injoignable.</translation>
    </message>
    <message>
        <source>The printer %1 reported an error.</source>
        <translation>L&apos;imprimante %1 a signalé une erreur.</translation>
    </message>
</context>
</TS>

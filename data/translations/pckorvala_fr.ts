<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>O programie...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Area</name>
    <message>
        <source>Dane hodowcy</source>
        <translation>Données de l&apos;amateur</translation>
    </message>
    <message>
        <source>Spis gołębi</source>
        <translation>Liste des pigeons</translation>
    </message>
    <message>
        <source>Lista lotów</source>
        <translation>Liste des concours</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>dane hodowcy</source>
        <translation>données de l&apos;amateur</translation>
    </message>
    <message>
        <source>spis gołębi</source>
        <translation>liste des pigeons</translation>
    </message>
    <message>
        <source>lista lotów</source>
        <translation>liste des concours</translation>
    </message>
    <message>
        <source>ustawienia</source>
        <translation>réglages</translation>
    </message>
    <message>
        <source>listę lotów</source>
        <translation>liste des concours</translation>
    </message>
</context>
<context>
    <name>Breeder</name>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Nom et prénom</translation>
    </message>
    <message>
        <source>Numer hodowcy</source>
        <translation>Numéro d&apos;amateur</translation>
    </message>
    <message>
        <source>Oddział</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Okręg</source>
        <translation>Groupement</translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Adres hodowcy</source>
        <translation>Adresse de l&apos;amateur</translation>
    </message>
    <message>
        <source>Numer klucza</source>
        <translation>Numéro de clé</translation>
    </message>
    <message>
        <source>Diler</source>
        <translation>Revendeur</translation>
    </message>
    <message>
        <source>Numer seryjny zegara</source>
        <translation>N° de série du constateur</translation>
    </message>
</context>
<context>
    <name>BreederPage</name>
    <message>
        <source>Imię i nazwisko - </source>
        <translation>Nom et prénom - </translation>
    </message>
    <message>
        <source>Numer hodowcy -</source>
        <translation>N° d&apos;amateur -</translation>
    </message>
    <message>
        <source>Oddział -</source>
        <translation>Société -</translation>
    </message>
    <message>
        <source>Okręg -</source>
        <translation>Groupement -</translation>
    </message>
    <message>
        <source>Sekcja -</source>
        <translation>Section -</translation>
    </message>
    <message>
        <source>Adres hodowcy -</source>
        <translation>Adresse -</translation>
    </message>
    <message>
        <source>Numer klucza -</source>
        <translation>Numéro de clé -</translation>
    </message>
    <message>
        <source>Diler - </source>
        <translation>Revendeur - </translation>
    </message>
    <message>
        <source>Numer seryjny zegara -</source>
        <translation>N° de série -</translation>
    </message>
</context>
<context>
    <name>ClockCommands</name>
    <message>
        <source>Nadpisać w zegarze: %1?

W zegarze zmieni się: %2.</source>
        <translation>Écraser dans le constateur&#xa0;: %1&#xa0;?

Ce qui changera dans le constateur&#xa0;: %2.</translation>
    </message>
    <message>
        <source>W zegarze</source>
        <translation>Dans le constateur</translation>
    </message>
    <message>
        <source>Dziennik łącza (*.txt)</source>
        <translation>Journal de liaison (*.txt)</translation>
    </message>
    <message>
        <source>Trwa przesyłanie danych z zegarem. Przerwać je po bieżącym rekordzie i zamknąć program?

Przerwany zapis zostawia w zegarze częściowo zapisane dane; program powie wtedy, co zegar zawiera i gdzie jest kopia sprzed zapisu.</source>
        <translation>Un transfert avec le constateur est en cours. L&apos;arrêter après le bloc en cours et fermer le programme&#xa0;?

Une écriture interrompue laisse dans le constateur des données en partie écrites&#xa0;; le programme dira alors ce que contient le constateur et où se trouve la copie d&apos;avant l&apos;écriture.</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Nakrapiana</source>
        <translation>Écaillé</translation>
    </message>
    <message>
        <source>Niebieska</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Ciemna</source>
        <translation>Foncé</translation>
    </message>
    <message>
        <source>Nakrapiana Pstra</source>
        <translation>Écaillé panaché</translation>
    </message>
    <message>
        <source>Niebieska Pstra</source>
        <translation>Bleu panaché</translation>
    </message>
    <message>
        <source>Ciemna Pstra</source>
        <translation>Foncé panaché</translation>
    </message>
    <message>
        <source>Czerwona</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Czerwona Nakrapiana</source>
        <translation>Rouge écaillé</translation>
    </message>
    <message>
        <source>Płowa</source>
        <translation>Meunier</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Biała</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Szpak</source>
        <translation>Grizzle</translation>
    </message>
    <message>
        <source>Czerwona Pstra</source>
        <translation>Rouge panaché</translation>
    </message>
    <message>
        <source>Niebieska Nakrapiana</source>
        <translation>Bleu écaillé</translation>
    </message>
    <message>
        <source>Schali</source>
        <translation>Schalie</translation>
    </message>
    <message>
        <source>Jasna Pstra</source>
        <translation>Clair panaché</translation>
    </message>
    <message>
        <source>Czerwona Nakrapiana Pstra</source>
        <translation>Rouge écaillé panaché</translation>
    </message>
    <message>
        <source>Płowa Pstra</source>
        <translation>Meunier panaché</translation>
    </message>
    <message>
        <source>Czarna Pstra</source>
        <translation>Noir panaché</translation>
    </message>
    <message>
        <source>Schali Pstra</source>
        <translation>Schalie panaché</translation>
    </message>
    <message>
        <source>Niebieska Nakrapiana Pstra</source>
        <translation>Bleu écaillé panaché</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wyświetla ten opis i kończy pracę.</source>
        <translation>Affiche cette description et quitte.</translation>
    </message>
    <message>
        <source>Wyświetla numer wersji i kończy pracę.</source>
        <translation>Affiche le numéro de version et quitte.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>ustawienia: %1</source>
        <translation>réglages&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n gołębi</source>
        <comment>%n gołąb|%n gołębie</comment>
        <translation>
            <numerusform>%n pigeon</numerusform>
            <numerusform>%n pigeons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lotów</source>
        <comment>%n lot|%n loty</comment>
        <translation>
            <numerusform>%n concours</numerusform>
            <numerusform>%n concours</numerusform>
        </translation>
    </message>
    <message>
        <source>Bajty niewidoczne na stronach</source>
        <translation>Octets qu&apos;aucune page ne montre</translation>
    </message>
    <message>
        <source>nic</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>Wpisany</source>
        <translation>Dans la liste</translation>
    </message>
    <message>
        <source>Numer rodowy</source>
        <translation>Numéro de bague</translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>nr %1</source>
        <translation>n° %1</translation>
    </message>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>bajt %1 = %2</source>
        <translation>octet %1 = %2</translation>
    </message>
    <message>
        <source> i %1 dalszych</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>Plik bazy</source>
        <translation>Fichier de base de données</translation>
    </message>
    <message>
        <source>Bazy są jednakowe.</source>
        <translation>Les bases de données sont identiques.</translation>
    </message>
    <message>
        <source>plik bazy</source>
        <translation>fichier de base de données</translation>
    </message>
    <message>
        <source>Różnice: %1 (%2).</source>
        <translation>Différences&#xa0;: %1 (%2).</translation>
    </message>
    <message>
        <source>Obszar</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Champ</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>wiersz %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>kolumna %1: bajt %2 nie jest znakiem UTF-8</source>
        <translation>colonne %1&#xa0;: l&apos;octet %2 n&apos;est pas un caractère UTF-8</translation>
    </message>
    <message>
        <source>przecinek</source>
        <translation>virgule</translation>
    </message>
    <message>
        <source>tabulator</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>średnik</source>
        <translation>point-virgule</translation>
    </message>
    <message>
        <source>plik jest zapisany w kodowaniu UTF-16; zapisz go jako CSV w UTF-8 albo Windows-1250</source>
        <translation>le fichier est enregistré en UTF-16&#xa0;; enregistrez-le en CSV en UTF-8 ou en Windows-1250</translation>
    </message>
    <message>
        <source>kolumna %1: bajt %2 nie jest znakiem UTF-8, a reszta pliku jest w UTF-8 (plik jest uszkodzony albo zapisany w dwóch kodowaniach)</source>
        <translation>colonne %1&#xa0;: l&apos;octet %2 n&apos;est pas de l&apos;UTF-8, alors que le reste du fichier est en UTF-8 (le fichier est endommagé ou écrit dans deux encodages)</translation>
    </message>
    <message>
        <source>cudzysłów w środku komórki (komórkę z cudzysłowem należy całą ująć w cudzysłów, a cudzysłów w niej podwoić)</source>
        <translation>guillemet au milieu d&apos;une cellule (une cellule qui contient un guillemet doit être entièrement entre guillemets, et ce guillemet doit y être doublé)</translation>
    </message>
    <message>
        <source>cudzysłów otwarty tu nie jest nigdzie zamknięty</source>
        <translation>le guillemet ouvert ici n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>po zamykającym cudzysłowie musi być %1 albo koniec wiersza</source>
        <translation>un guillemet fermant doit être suivi du séparateur (%1) ou de la fin de la ligne</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>Nie można otworzyć pliku %1: %2.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest bazą danych zegara Korvala: ma %2 bajtów, a baza ma %3. </source>
        <translation>Le fichier %1 n&apos;est pas une base de données du constateur Korvala&#xa0;: il fait %2 octets, et une base de données en fait %3. </translation>
    </message>
    <message>
        <source>Plik %1 ma %2 bajtów, a baza danych zegara ma %3: otwarto jego pierwsze %3 bajtów, reszty program nie zna.</source>
        <translation>Le fichier %1 fait %2 octets, et une base de données du constateur en fait %3&#xa0;: ses %3 premiers octets ont été ouverts, le programme ne connaît pas le reste.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu kopii odczytów %1.</source>
        <translation>Impossible de créer le dossier des copies de lecture %1.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2. Plik na dysku nie został zmieniony.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1&#xa0;: %2. Le fichier sur le disque n&apos;a pas été modifié.</translation>
    </message>
</context>
<context>
    <name>DatabaseSession</name>
    <message>
        <source>Nowa</source>
        <translation>Nouvelle</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Pliki Korvala(*.kvr)</source>
        <translation>Fichiers Korvala (*.kvr)</translation>
    </message>
    <message>
        <source>Pliki Korvala (*.kvr)</source>
        <translation>Fichiers Korvala (*.kvr)</translation>
    </message>
    <message>
        <source>Plik %1 to otwarta baza danych; wybierz inny plik. Nic nie zapisano.</source>
        <translation>Le fichier %1 est la base de données ouverte&#xa0;; choisissez un autre fichier. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Aktualna baza: </source>
        <translation>Base actuelle&#xa0;: </translation>
    </message>
    <message>
        <source>Wszystkie pola zostaną wyzerowane. Czy kontynuować?</source>
        <translation>Tous les champs seront effacés. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Zapisać zmiany w bazie?</source>
        <translation>Enregistrer les modifications de la base de données&#xa0;?</translation>
    </message>
    <message>
        <source> Zapisanie bazy do tego pliku skróci go (program zapyta przedtem).</source>
        <translation> Enregistrer la base de données dans ce fichier le raccourcira (le programme le demandera avant).</translation>
    </message>
    <message>
        <source>Plik %1 zmienił się na dysku, odkąd program go otworzył lub zapisał (zapisał go inny program albo drugie okno). Zapisanie bazy usunie tamte zmiany.</source>
        <translation>Le fichier %1 a changé sur le disque depuis que le programme l&apos;a ouvert ou enregistré (un autre programme ou une deuxième fenêtre l&apos;a enregistré). Enregistrer la base de données effacera ces modifications.</translation>
    </message>
    <message>
        <source>Nadpisz</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source> Zapis skróci plik do %1 bajtów i usunie resztę. Zapisać?</source>
        <translation> L&apos;enregistrement raccourcira le fichier à %1 octets et supprimera le reste. Enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Spis gołębi zapisano w pliku %1.</source>
        <translation>La liste des pigeons a été enregistrée dans le fichier %1.</translation>
    </message>
    <message>
        <source>Listę lotów zapisano w pliku %1.</source>
        <translation>La liste des concours a été enregistrée dans le fichier %1.</translation>
    </message>
    <message>
        <source>Spis gołębi zmienił się, odkąd otwarto podgląd importu; nic nie zaimportowano. Otwórz import jeszcze raz.</source>
        <translation>La liste des pigeons a changé depuis l&apos;ouverture de l&apos;aperçu de l&apos;import&#xa0;; rien n&apos;a été importé. Ouvrez l&apos;import une nouvelle fois.</translation>
    </message>
    <message>
        <source>Nie ma jeszcze kopii odczytów: program zachowuje kopię każdego odczytu z zegara w folderze %1, a ten jeszcze nie istnieje.</source>
        <translation>Il n&apos;y a pas encore de copies de lecture&#xa0;: le programme garde une copie de chaque lecture du constateur dans le dossier %1, qui n&apos;existe pas encore.</translation>
    </message>
    <message>
        <source>W pliku %1</source>
        <translation>Dans le fichier %1</translation>
    </message>
    <message>
        <source>Program zakończono, zanim zapisano zmiany nowej bazy.</source>
        <translation>Le programme a été arrêté avant l&apos;enregistrement des modifications d&apos;une nouvelle base de données.</translation>
    </message>
    <message>
        <source>Program zakończono, zanim zapisano zmiany bazy %1.</source>
        <translation>Le programme a été arrêté avant l&apos;enregistrement des modifications de la base de données %1.</translation>
    </message>
    <message>
        <source> Otworzyć je?

„Nie” usuwa te zmiany, „Anuluj” zostawia je do następnego uruchomienia.</source>
        <translation> Les ouvrir&#xa0;?

«&#xa0;Non&#xa0;» supprime ces modifications, «&#xa0;Annuler&#xa0;» les garde pour le prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>plus d&apos;espace libre sur le disque</translation>
    </message>
    <message>
        <source>przekroczony przydział miejsca na dysku</source>
        <translation>quota de disque dépassé</translation>
    </message>
    <message>
        <source>brak uprawnień</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>system plików jest tylko do odczytu</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>plik lub folder nie istnieje</source>
        <translation>le fichier ou le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>to jest folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>część ścieżki nie jest folderem</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>błąd wejścia/wyjścia urządzenia</source>
        <translation>erreur d&apos;entrée/sortie du périphérique</translation>
    </message>
    <message>
        <source>plik byłby za duży</source>
        <translation>le fichier serait trop gros</translation>
    </message>
    <message>
        <source>za długa nazwa pliku</source>
        <translation>le nom de fichier est trop long</translation>
    </message>
    <message>
        <source>za dużo dowiązań symbolicznych w ścieżce</source>
        <translation>trop de liens symboliques dans le chemin</translation>
    </message>
    <message>
        <source>to urządzenie nie jest portem szeregowym (nie przyjmuje ustawień portu)</source>
        <translation>ce périphérique n&apos;est pas un port série (il n&apos;accepte pas les réglages de port)</translation>
    </message>
    <message>
        <source>urządzenie jest zajęte</source>
        <translation>le périphérique est occupé</translation>
    </message>
    <message>
        <source>nie ma takiego urządzenia albo nie jest gotowe</source>
        <translation>ce périphérique n&apos;existe pas ou n&apos;est pas prêt</translation>
    </message>
    <message>
        <source>urządzenie nie przyjmuje takich ustawień</source>
        <translation>le périphérique n&apos;accepte pas ces réglages</translation>
    </message>
    <message>
        <source>zasób jest chwilowo niedostępny</source>
        <translation>la ressource est temporairement indisponible</translation>
    </message>
    <message>
        <source>przerwane przez sygnał</source>
        <translation>interrompu par un signal</translation>
    </message>
    <message>
        <source>plik już istnieje</source>
        <translation>le fichier existe déjà</translation>
    </message>
    <message>
        <source>za dużo otwartych plików</source>
        <translation>trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>plik jest w użyciu</source>
        <translation>le fichier est en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>plik i folder leżą w różnych systemach plików</source>
        <translation>le fichier et le dossier sont sur des systèmes de fichiers différents</translation>
    </message>
    <message>
        <source>brak pamięci</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>nieprawidłowy uchwyt pliku</source>
        <translation>descripteur de fichier invalide</translation>
    </message>
    <message>
        <source>połączenie zostało zerwane</source>
        <translation>la connexion a été coupée</translation>
    </message>
    <message>
        <source>błąd systemu nr %1</source>
        <translation>erreur système %1</translation>
    </message>
    <message>
        <source>plik jest tylko do odczytu</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>plik jest otwarty w innym programie</source>
        <translation>le fichier est ouvert dans un autre programme</translation>
    </message>
    <message>
        <source>dysk jest chroniony przed zapisem</source>
        <translation>le disque est protégé en écriture</translation>
    </message>
    <message>
        <source>nieprawidłowa nazwa pliku</source>
        <translation>nom de fichier invalide</translation>
    </message>
    <message>
        <source>błąd systemu Windows %1</source>
        <translation>erreur Windows %1</translation>
    </message>
    <message>
        <source>dwukropek w nazwie pliku oznacza w Windows strumień danych, nie plik; wybierz inną nazwę</source>
        <translation>sous Windows, un deux-points dans un nom de fichier désigne un flux de données, pas un fichier&#xa0;; choisissez un autre nom</translation>
    </message>
    <message>
        <source>Windows pomija kropkę albo spację na końcu nazwy pliku; wybierz nazwę bez nich</source>
        <translation>Windows supprime le point ou l&apos;espace à la fin d&apos;un nom de fichier&#xa0;; choisissez un nom qui n&apos;en a pas</translation>
    </message>
    <message>
        <source>to nazwa zastrzeżona w Windows dla urządzenia (CON, NUL, COM1, LPT1…), nie dla pliku</source>
        <translation>Windows réserve ce nom à un périphérique (CON, NUL, COM1, LPT1…), pas à un fichier</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2.</source>
        <translation>Impossible de lire le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Plik %1 jest za duży: największy, jaki program czyta, ma %2 MiB.</source>
        <translation>Le fichier %1 est trop gros&#xa0;: le plus gros que le programme lit fait %2 Mio.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>nie można znaleźć komputera w sieci</source>
        <translation>l&apos;ordinateur du réseau est introuvable</translation>
    </message>
    <message>
        <source>komputer w sieci nie udostępnia takiego folderu</source>
        <translation>l&apos;ordinateur du réseau ne partage aucun dossier de ce nom</translation>
    </message>
    <message>
        <source>ścieżka sieciowa nie prowadzi do udostępnionego folderu</source>
        <translation>le chemin réseau ne mène pas à un dossier partagé</translation>
    </message>
    <message>
        <source>nieprawidłowa ścieżka</source>
        <translation>chemin non valide</translation>
    </message>
    <message>
        <source>komputer w sieci odmówił dostępu</source>
        <translation>l&apos;ordinateur du réseau a refusé l&apos;accès</translation>
    </message>
    <message>
        <source>połączenie z komputerem w sieci nie działa</source>
        <translation>la connexion à l&apos;ordinateur du réseau ne fonctionne pas</translation>
    </message>
    <message>
        <source>nie ma takiego dysku</source>
        <translation>ce lecteur n&apos;existe pas</translation>
    </message>
    <message>
        <source>dysk nie jest gotowy (brak nośnika?)</source>
        <translation>le lecteur n&apos;est pas prêt (aucun support&#xa0;?)</translation>
    </message>
    <message>
        <source>dowiązania w ścieżce tworzą pętlę</source>
        <translation>les liens du chemin forment une boucle</translation>
    </message>
    <message>
        <source>„%1”</source>
        <extracomment>A file&apos;s name in the language&apos;s own quotation marks.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Flight</name>
    <message>
        <source>Miejscowość</source>
        <translation>Lieu de lâcher</translation>
    </message>
    <message>
        <source>Numer lotu</source>
        <translation>Numéro du concours</translation>
    </message>
    <message>
        <source>Data lotu</source>
        <translation>Date du concours</translation>
    </message>
    <message>
        <source>Liczba gołębi startowych</source>
        <translation>Pigeons enlogés</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Nr lotu</source>
        <translation>N° concours</translation>
    </message>
    <message>
        <source>Wkładanych</source>
        <translation>Enlogés</translation>
    </message>
</context>
<context>
    <name>FlightPage</name>
    <message>
        <source>Edytuj lot</source>
        <translation>Modifier le concours</translation>
    </message>
    <message>
        <source>Miejscowość - </source>
        <translation>Lieu - </translation>
    </message>
    <message>
        <source>Data lotu -</source>
        <translation>Date -</translation>
    </message>
    <message>
        <source>Data lotu, część 1</source>
        <translation>Date du concours, partie 1</translation>
    </message>
    <message>
        <source>Data lotu, część 2</source>
        <translation>Date du concours, partie 2</translation>
    </message>
    <message>
        <source>Data lotu, część 3</source>
        <translation>Date du concours, partie 3</translation>
    </message>
    <message>
        <source>Numer lotu - </source>
        <translation>N° concours - </translation>
    </message>
    <message>
        <source>Liczba gołębi startowych -</source>
        <translation>Pigeons enlogés -</translation>
    </message>
    <message>
        <source>Wprowadź dane</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Usuń lot</source>
        <translation>Supprimer le concours</translation>
    </message>
    <message>
        <source>Przesuń w górę</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>Przesuń w dół</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>Zapisz do bufora</source>
        <translation>Copier dans le tampon</translation>
    </message>
    <message>
        <source>Wstaw z bufora</source>
        <translation>Coller depuis le tampon</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Polski</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>Line</name>
    <message>
        <source>odpowiada, ale nie tak jak zegar Korvala</source>
        <translation>répond, mais pas comme un constateur Korvala</translation>
    </message>
    <message>
        <source>nic nie odpowiada</source>
        <translation>rien ne répond</translation>
    </message>
    <message>
        <source>wyszukiwanie przerwane</source>
        <translation>recherche interrompue</translation>
    </message>
    <message>
        <source>Pamięć emulowanego zegara nie została zachowana w pliku %1: %2. To, co zapisano w zegarze, zniknie po zamknięciu programu.</source>
        <translation>La mémoire du constateur émulé n&apos;a pas été conservée dans le fichier %1&#xa0;: %2. Ce qui a été écrit dans le constateur disparaîtra à la fermeture du programme.</translation>
    </message>
    <message>
        <source> — nie działa: </source>
        <translation> — ne fonctionne pas&#xa0;: </translation>
    </message>
    <message>
        <source>brak sterownika (kod %1 w Menedżerze urządzeń); zainstaluj sterownik przewodu od jego producenta</source>
        <translation>pas de pilote (code %1 dans le Gestionnaire de périphériques)&#xa0;; installez le pilote du câble fourni par son fabricant</translation>
    </message>
    <message>
        <source>urządzenie jest wyłączone (kod %1 w Menedżerze urządzeń); włącz je tam</source>
        <translation>le périphérique est désactivé (code %1 dans le Gestionnaire de périphériques)&#xa0;; activez-le à cet endroit</translation>
    </message>
    <message>
        <source>sterownik nie uruchomił urządzenia (kod %1 w Menedżerze urządzeń); przewody z podrobionym układem PL2303 działają tylko ze starszym sterownikiem, przewody z układem FTDI działają zawsze</source>
        <translation>le pilote n&apos;a pas démarré le périphérique (code %1 dans le Gestionnaire de périphériques)&#xa0;; les câbles à puce PL2303 contrefaite ne fonctionnent qu&apos;avec un pilote plus ancien, les câbles à puce FTDI fonctionnent toujours</translation>
    </message>
    <message>
        <source>Nie można otworzyć portu %1: %2</source>
        <translation>Impossible d&apos;ouvrir le port %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>port jest zajęty przez inny program. Zamknij program, który go używa, i spróbuj ponownie.</source>
        <translation>le port est utilisé par un autre programme. Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>brak uprawnień do urządzenia %1. Dodaj swoje konto do grupy „%2” (na przykład: sudo usermod -aG %2 $USER), zaloguj się ponownie i spróbuj jeszcze raz.</source>
        <translation>pas d&apos;autorisation pour le périphérique %1. Ajoutez votre compte au groupe «&#xa0;%2&#xa0;» (par exemple&#xa0;: sudo usermod -aG %2 $USER), reconnectez-vous et réessayez.</translation>
    </message>
    <message>
        <source>brak uprawnień do urządzenia %1. Sprawdź uprawnienia do urządzenia.</source>
        <translation>pas d&apos;autorisation pour le périphérique %1. Vérifiez les droits d&apos;accès au périphérique.</translation>
    </message>
    <message>
        <source>nie ma takiego urządzenia (czy przewód jest podłączony?)</source>
        <translation>ce périphérique n&apos;existe pas (le câble est-il branché&#xa0;?)</translation>
    </message>
    <message>
        <source>brak dostępu do urządzenia</source>
        <translation>pas d&apos;accès au périphérique</translation>
    </message>
    <message>
        <source>port jest już otwarty</source>
        <translation>le port est déjà ouvert</translation>
    </message>
    <message>
        <source>port nie jest otwarty</source>
        <translation>le port n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>błąd wysyłania danych</source>
        <translation>erreur d&apos;envoi des données</translation>
    </message>
    <message>
        <source>błąd odbioru danych</source>
        <translation>erreur de réception des données</translation>
    </message>
    <message>
        <source>urządzenie zostało odłączone</source>
        <translation>le périphérique a été débranché</translation>
    </message>
    <message>
        <source>urządzenie nie obsługuje tej operacji</source>
        <translation>le périphérique ne prend pas en charge cette opération</translation>
    </message>
    <message>
        <source>upłynął czas oczekiwania</source>
        <translation>délai d&apos;attente dépassé</translation>
    </message>
    <message>
        <source>nieznany błąd portu</source>
        <translation>erreur de port inconnue</translation>
    </message>
    <message>
        <source>%1 (szczegóły: %2)</source>
        <translation>%1 (détails&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Błąd zapisu do portu %1: %2.</source>
        <translation>Erreur d&apos;écriture sur le port %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Błąd odczytu z portu %1: %2.</source>
        <translation>Erreur de lecture sur le port %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>urządzenie zostało odłączone albo linia została rozłączona</source>
        <translation>le périphérique a été débranché ou la ligne a été coupée</translation>
    </message>
    <message>
        <source>błąd %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>nie ma takiego portu (czy przewód jest podłączony?)</source>
        <translation>ce port n&apos;existe pas (le câble est-il branché&#xa0;?)</translation>
    </message>
    <message>
        <source>nie można użyć portu</source>
        <translation>le port ne peut pas être utilisé</translation>
    </message>
    <message>
        <source>port nie przyjmuje ustawień transmisji (szczegóły: %1)</source>
        <translation>le port n&apos;accepte pas les réglages de transmission (détails&#xa0;: %1)</translation>
    </message>
    <message>
        <source>Połączenie z portem %1 zostało przerwane: %2. </source>
        <translation>La connexion avec le port %1 a été interrompue&#xa0;: %2. </translation>
    </message>
    <message>
        <source>Przesyłanie danych zostało przerwane. </source>
        <translation>Le transfert des données a été interrompu. </translation>
    </message>
    <message>
        <source>Podłącz zegar; następne przesyłanie otworzy port samo (port wybiera się w menu Ustawienia → Komunikacja).</source>
        <translation>Branchez le constateur&#xa0;; le prochain transfert ouvrira le port de lui-même (le port se choisit dans le menu Réglages → Communication).</translation>
    </message>
    <message>
        <source>Port %1 nie jest otwarty.</source>
        <translation>Le port %1 n&apos;est pas ouvert.</translation>
    </message>
</context>
<context>
    <name>LineLog</name>
    <message>
        <source>otwarto port %1</source>
        <translation>port %1 ouvert</translation>
    </message>
    <message>
        <source>bajty, na które nic nie czeka, odrzucone</source>
        <translation>octets que rien n&apos;attend, rejetés</translation>
    </message>
    <message>
        <source>potwierdzenie zapisu przyjęte</source>
        <translation>accusé d&apos;écriture accepté</translation>
    </message>
    <message>
        <source>odpowiedź z danymi przyjęta</source>
        <translation>réponse avec données acceptée</translation>
    </message>
    <message>
        <source>odrzucona: zły nagłówek</source>
        <translation>refusée&#xa0;: en-tête incorrect</translation>
    </message>
    <message>
        <source>odrzucona: to nie potwierdzenie zapisu</source>
        <translation>refusée&#xa0;: ce n&apos;est pas un accusé d&apos;écriture</translation>
    </message>
    <message>
        <source>odrzucona: to nie odpowiedź z danymi</source>
        <translation>refusée&#xa0;: ce n&apos;est pas une réponse avec données</translation>
    </message>
    <message>
        <source>odrzucona: zła suma kontrolna (CRC)</source>
        <translation>refusée&#xa0;: somme de contrôle incorrecte (CRC)</translation>
    </message>
    <message>
        <source>nieczytelne polecenie</source>
        <translation>commande illisible</translation>
    </message>
    <message>
        <source>zapis, pamięć zewnętrzna, adres %1, %2 bajtów</source>
        <translation>écriture, mémoire externe, adresse %1, %2 octets</translation>
    </message>
    <message>
        <source>zapis, pamięć wewnętrzna, adres %1, %2 bajtów</source>
        <translation>écriture, mémoire interne, adresse %1, %2 octets</translation>
    </message>
    <message>
        <source>odczyt, pamięć zewnętrzna, adres %1, %2 bajtów</source>
        <translation>lecture, mémoire externe, adresse %1, %2 octets</translation>
    </message>
    <message>
        <source>odczyt, pamięć wewnętrzna, adres %1, %2 bajtów</source>
        <translation>lecture, mémoire interne, adresse %1, %2 octets</translation>
    </message>
    <message>
        <source>brak odpowiedzi w wyznaczonym czasie (czeka bajtów: %1)</source>
        <translation>pas de réponse dans le délai (octets en attente&#xa0;: %1)</translation>
    </message>
    <message>
        <source>przesyłanie przerwane przez użytkownika</source>
        <translation>transfert interrompu par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>brak odpowiedzi zegara</source>
        <translation>pas de réponse du constateur</translation>
    </message>
    <message>
        <source>linia zawiodła (%1)</source>
        <translation>défaillance de la ligne (%1)</translation>
    </message>
    <message>
        <source>sprawdzanie zegara przed zapisem</source>
        <translation>vérification du constateur avant l&apos;écriture</translation>
    </message>
    <message>
        <source>zapis</source>
        <translation>écriture</translation>
    </message>
    <message>
        <source>odczyt</source>
        <translation>lecture</translation>
    </message>
    <message>
        <source>przesyłanie przerwane: %1; %2, obszar %3, rekordy %4 z %5</source>
        <translation>transfert interrompu&#xa0;: %1&#xa0;; %2, zone %3, blocs %4 sur %5</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>Poz.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Hodowca: %2, numer hodowcy: %3&lt;br&gt;Data: %4&lt;/p&gt;</source>
        <translation>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Amateur&#xa0;: %2, numéro d&apos;amateur&#xa0;: %3&lt;br&gt;Date&#xa0;: %4&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ListFormats</name>
    <message>
        <source>Arkusz CSV (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Czyść pola - Nowy arkusz danych</source>
        <translation>Effacer les champs - nouvelle fiche</translation>
    </message>
    <message>
        <source>Wczytaj dane z dysku</source>
        <translation>Charger les données depuis le disque</translation>
    </message>
    <message>
        <source>Zapisz dane na dysk</source>
        <translation>Enregistrer les données sur le disque</translation>
    </message>
    <message>
        <source>Czytaj dane z zegara Korvala</source>
        <translation>Lire les données du constateur Korvala</translation>
    </message>
    <message>
        <source>Zapisz dane do zegara Korvala</source>
        <translation>Écrire les données dans le constateur Korvala</translation>
    </message>
    <message>
        <source>Koniec programu</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Strony</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Postęp</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Plik</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Czytaj</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <comment>the program&apos;s menu</comment>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Zapisz bazę</source>
        <translation>Enregistrer la base</translation>
    </message>
    <message>
        <source>Zapisz jako...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Eksportuj spis gołębi…</source>
        <translation>Exporter la liste des pigeons…</translation>
    </message>
    <message>
        <source>Eksportuj listę lotów…</source>
        <translation>Exporter la liste des concours…</translation>
    </message>
    <message>
        <source>Importuj gołębie z CSV…</source>
        <translation>Importer des pigeons (CSV)…</translation>
    </message>
    <message>
        <source>Drukuj spis gołębi…</source>
        <translation>Imprimer la liste des pigeons…</translation>
    </message>
    <message>
        <source>Drukuj listę lotów…</source>
        <translation>Imprimer la liste des concours…</translation>
    </message>
    <message>
        <source>Poprzednie odczyty…</source>
        <translation>Lectures précédentes…</translation>
    </message>
    <message>
        <source>Porównaj z plikiem…</source>
        <translation>Comparer à un fichier…</translation>
    </message>
    <message>
        <source>Porównaj z zegarem</source>
        <translation>Comparer au constateur</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Zegar -&gt; PC</source>
        <translation>Constateur -&gt; PC</translation>
    </message>
    <message>
        <source>PC -&gt; Zegar</source>
        <translation>PC -&gt; Constateur</translation>
    </message>
    <message>
        <source>Komunikacja</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Pytaj przed zapisem do zegara</source>
        <translation>Demander avant d&apos;écrire dans le constateur</translation>
    </message>
    <message>
        <source>Sprawdzaj zapis w zegarze</source>
        <translation>Vérifier l&apos;écriture dans le constateur</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Zapisz dziennik łącza…</source>
        <translation>Enregistrer le journal de liaison…</translation>
    </message>
    <message>
        <source>Edycja</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>Pigeon</name>
    <message>
        <source>Nr szablonu</source>
        <translation>N° modèle</translation>
    </message>
    <message>
        <source>Szablon</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Obrączka</source>
        <translation>Bague</translation>
    </message>
    <message>
        <source>Płeć</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Barwa</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Typowany</source>
        <translation>Désigné</translation>
    </message>
    <message>
        <source>Obrączka elektroniczna</source>
        <translation>Bague électronique</translation>
    </message>
</context>
<context>
    <name>PigeonCsv</name>
    <message>
        <source>Wiersz %1, kolumna „%2”: %3</source>
        <translation>Ligne %1, colonne «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>niedozwolony znak sterujący (kod %1).</source>
        <translation>caractère de contrôle interdit (code %1).</translation>
    </message>
    <message>
        <source>Komórki pliku są rozdzielone przecinkami; program czyta pliki CSV, w których komórki rozdziela średnik (;), jak zapisuje je polski arkusz kalkulacyjny.</source>
        <translation>Les cellules du fichier sont séparées par des virgules&#xa0;; le programme lit les fichiers CSV dont les cellules sont séparées par des points-virgules (;), comme les enregistre un tableur réglé en français.</translation>
    </message>
    <message>
        <source>Pierwszy wiersz pliku musi być nagłówkiem z nazwami kolumn (%1), a jest w nim „%2”.</source>
        <translation>La première ligne du fichier doit être un en-tête avec les noms des colonnes (%1), or elle contient «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Nagłówek, kolumna %1: nieznana kolumna „%2”. Znane kolumny: %3.</source>
        <translation>En-tête, colonne %1&#xa0;: colonne inconnue «&#xa0;%2&#xa0;». Colonnes connues&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Nagłówek, kolumna %1: kolumna „%2” jest w nagłówku drugi raz.</source>
        <translation>En-tête, colonne %1&#xa0;: la colonne «&#xa0;%2&#xa0;» figure une deuxième fois dans l&apos;en-tête.</translation>
    </message>
    <message>
        <source>W nagłówku brakuje kolumny „%1”.</source>
        <translation>Il manque dans l&apos;en-tête la colonne «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>W nagłówku brakuje kolumny „%1” albo „%2”.</source>
        <translation>Il manque dans l&apos;en-tête la colonne «&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Wiersz %1: ma komórek %2, a nagłówek ma kolumn %3.</source>
        <translation>Ligne %1&#xa0;: elle a %2 cellules, et l&apos;en-tête a %3 colonnes.</translation>
    </message>
    <message>
        <source>pozycja musi być liczbą od 000 do 499.</source>
        <translation>la position doit être un nombre de 000 à 499.</translation>
    </message>
    <message>
        <source>nie ma szablonu o numerze „%1”.</source>
        <translation>il n&apos;y a pas de modèle numéro «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>nie ma szablonu „%1”.</source>
        <translation>il n&apos;y a pas de modèle «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>szablon „%1” nie zgadza się z numerem szablonu %2.</source>
        <translation>le modèle «&#xa0;%1&#xa0;» ne correspond pas au numéro de modèle %2.</translation>
    </message>
    <message>
        <source>podaj szablon albo jego numer.</source>
        <translation>indiquez le modèle ou son numéro.</translation>
    </message>
    <message>
        <source>„%1” nie jest numerem obrączki szablonu %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de bague du modèle %2.</translation>
    </message>
    <message>
        <source>płeć to 0 albo 1.</source>
        <translation>le sexe vaut 0 ou 1.</translation>
    </message>
    <message>
        <source>nie ma barwy „%1”.</source>
        <translation>il n&apos;y a pas de couleur «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>wpisz „%1” albo „%2”.</source>
        <translation>saisissez «&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>„%1” nie pasuje do szablonu %2 (każda grupa cyfr i liter musi mieć tyle znaków, ile w szablonie).</source>
        <translation>«&#xa0;%1&#xa0;» ne correspond pas au modèle %2 (chaque groupe de chiffres et de lettres doit avoir autant de caractères que dans le modèle).</translation>
    </message>
    <message>
        <source>Zaimportowano gołębi: %1 (pozycje %2).</source>
        <translation>Pigeons importés&#xa0;: %1 (positions %2).</translation>
    </message>
    <message>
        <source> Te same obrączki są już w bazie w innych pozycjach:</source>
        <translation> Les mêmes bagues sont déjà dans la base de données à d&apos;autres positions&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (pozycje %2 i %3)</source>
        <translation>%1 (positions %2 et %3)</translation>
    </message>
    <message>
        <source> Nic nie zmieniono.</source>
        <translation> Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku: %1.</source>
        <translation>Impossible de lire le fichier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>W pliku nie ma żadnego gołębia.</source>
        <translation>Le fichier ne contient aucun pigeon.</translation>
    </message>
    <message>
        <source>pozycja %1 jest już w wierszu %2.</source>
        <translation>la position %1 figure déjà à la ligne %2.</translation>
    </message>
    <message>
        <source>obrączka %1 jest już w wierszu %2.</source>
        <translation>la bague %1 figure déjà à la ligne %2.</translation>
    </message>
    <message>
        <source>Plik ma %1 gołębi bez pozycji, a wolnych pozycji jest %2; pierwszy, który się nie mieści, jest w wierszu %3.</source>
        <translation>Le fichier a %1 pigeons sans position, et il reste %2 positions libres&#xa0;; le premier qui n&apos;y tient plus est à la ligne %3.</translation>
    </message>
</context>
<context>
    <name>PigeonImport</name>
    <message>
        <source>Obrączka (cały numer)</source>
        <translation>Bague (numéro complet)</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Litery lub grupa przed rokiem</source>
        <translation>Lettres ou groupe avant l&apos;année</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>martwe</source>
        <translation>morts</translation>
    </message>
    <message>
        <source>aktywne</source>
        <translation>actifs</translation>
    </message>
    <message>
        <source>sprzedane</source>
        <translation>vendus</translation>
    </message>
    <message>
        <source>zaginione</source>
        <translation>perdus</translation>
    </message>
    <message>
        <source>rozpłodowe</source>
        <translation>reproducteurs</translation>
    </message>
    <message>
        <source>wypożyczone</source>
        <translation>prêtés</translation>
    </message>
    <message>
        <source>wdowieństwo</source>
        <translation>veuvage</translation>
    </message>
    <message>
        <source>ma komórek %1, a nagłówek ma kolumn %2</source>
        <translation>a %1 cellules, et l&apos;en-tête a %2 colonnes</translation>
    </message>
    <message>
        <source>płeć „%1” nie jest 0, 1, 2 ani 3</source>
        <translation>le sexe «&#xa0;%1&#xa0;» n&apos;est ni 0, ni 1, ni 2, ni 3</translation>
    </message>
    <message>
        <source>typowany „%1” nie jest „%2” ani „%3”</source>
        <translation>désigné «&#xa0;%1&#xa0;» n&apos;est ni «&#xa0;%2&#xa0;» ni «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>„%1” nie ma postaci POLE=KOLUMNA</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas la forme CHAMP=COLONNE</translation>
    </message>
    <message>
        <source>nieznane pole „%1” (znane: %2)</source>
        <translation>champ inconnu «&#xa0;%1&#xa0;» (connus&#xa0;: %2)</translation>
    </message>
    <message>
        <source>pole „%1” podano drugi raz</source>
        <translation>champ «&#xa0;%1&#xa0;» donné une deuxième fois</translation>
    </message>
    <message>
        <source>plik nie ma kolumny „%1” (kolumn: %2)</source>
        <translation>le fichier n&apos;a pas de colonne «&#xa0;%1&#xa0;» (colonnes&#xa0;: %2)</translation>
    </message>
    <message>
        <source>nieznany status „%1” (znane: %2 albo ich numery 0–6)</source>
        <translation>statut inconnu «&#xa0;%1&#xa0;» (connus&#xa0;: %2 ou leurs numéros 0–6)</translation>
    </message>
    <message>
        <source>status „%1” podano drugi raz</source>
        <translation>statut «&#xa0;%1&#xa0;» donné une deuxième fois</translation>
    </message>
    <message>
        <source>plik nie ma kolumny %1 (kolumn: %2)</source>
        <translation>le fichier n&apos;a pas de colonne %1 (colonnes&#xa0;: %2)</translation>
    </message>
    <message>
        <source>status „%1” nie jest liczbą od 0 do 6</source>
        <translation>le statut «&#xa0;%1&#xa0;» n&apos;est pas un nombre de 0 à 6</translation>
    </message>
    <message>
        <source>ta obrączka jest już w spisie (pozycja %1)</source>
        <translation>cette bague est déjà dans la liste (position %1)</translation>
    </message>
    <message>
        <source>ta obrączka jest już w wierszu %1</source>
        <translation>cette bague figure déjà à la ligne %1</translation>
    </message>
    <message>
        <source>Wskaż kolumnę z całym numerem obrączki albo kolumny kraju, numeru i roku.</source>
        <translation>Choisissez la colonne du numéro de bague complet, ou les colonnes du pays, du numéro et de l&apos;année.</translation>
    </message>
    <message>
        <source>„%1” (gołębi: %2)</source>
        <translation>«&#xa0;%1&#xa0;» (pigeons&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Program nie zna barw: %1. Wskaż, którą barwą jest każda z nich.</source>
        <translation>Le programme ne connaît pas ces couleurs&#xa0;: %1. Indiquez à quelle couleur correspond chacune d&apos;elles.</translation>
    </message>
    <message>
        <source>Plik ma %1 gołębi do wpisania, a wolnych pozycji jest %2.</source>
        <translation>Le fichier a %1 pigeons à ajouter, et il reste %2 positions libres.</translation>
    </message>
    <message>
        <source>Wiersze, które nie pasują (%1):</source>
        <translation>Lignes qui ne conviennent pas (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>W pliku nie ma gołębia do wpisania.</source>
        <translation>Le fichier n&apos;a aucun pigeon à ajouter.</translation>
    </message>
    <message>
        <source>wiersz %1 („%2”): %3</source>
        <translation>ligne %1 («&#xa0;%2&#xa0;»)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Gołębie wpisane: %1 (pozycje %2).</source>
        <translation>Pigeons ajoutés à la liste&#xa0;: %1 (positions %2).</translation>
    </message>
    <message>
        <source>ukryte</source>
        <translation>masqués</translation>
    </message>
    <message>
        <source> Pominięte gołębie: %1.</source>
        <translation> Pigeons écartés&#xa0;: %1.</translation>
    </message>
    <message>
        <source> Pominięte wiersze (%1):</source>
        <translation> Lignes écartées (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>kolumna %1 („%2”): %3</source>
        <translation>colonne %1 («&#xa0;%2&#xa0;»)&#xa0;: %3</translation>
    </message>
    <message>
        <source>komórka ma znaków %1, a pole mieści najwyżej %2</source>
        <translation>la cellule a %1 caractères, et le champ en contient au plus %2</translation>
    </message>
    <message>
        <source>płeć „%1” nie jest 0, 1, „1,0” (samiec) ani „0,1” (samica)</source>
        <translation>le sexe «&#xa0;%1&#xa0;» n&apos;est ni 0, ni 1, ni «&#xa0;1,0&#xa0;» (mâle), ni «&#xa0;0,1&#xa0;» (femelle)</translation>
    </message>
    <message>
        <source>„%1” nie jest True, False, 1 ani 0</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni True, ni False, ni 1, ni 0</translation>
    </message>
    <message>
        <source>%1 z obrączką elektroniczną</source>
        <translation>%1 avec une bague électronique</translation>
    </message>
    <message>
        <source>%1 z danymi zegara</source>
        <translation>%1 avec des données du constateur</translation>
    </message>
    <message>
        <source> Pominięto pozycje bez gołębia, które nie są puste: %1.</source>
        <translation> Positions sans pigeon mais non vides laissées de côté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Gołębie do wpisania: %1 (pozycje %2).</source>
        <translation>Pigeons à inscrire&#xa0;: %1 (positions %2).</translation>
    </message>
    <message>
        <source>Nic nie zostanie wpisane.</source>
        <translation>Rien ne sera inscrit.</translation>
    </message>
</context>
<context>
    <name>PigeonPage</name>
    <message>
        <source>Szukaj obrączki (Ctrl+F)</source>
        <translation>Chercher une bague (Ctrl+F)</translation>
    </message>
    <message>
        <source>Szukaj obrączki</source>
        <translation>Chercher une bague</translation>
    </message>
    <message>
        <source>Edytuj gołębia</source>
        <translation>Modifier le pigeon</translation>
    </message>
    <message>
        <source>Szablon -</source>
        <translation>Modèle -</translation>
    </message>
    <message>
        <source>Numer rodowy -</source>
        <translation>N° de bague -</translation>
    </message>
    <message>
        <source>Numer rodowy, część 1</source>
        <translation>Numéro de bague, partie 1</translation>
    </message>
    <message>
        <source>Numer rodowy, część 2</source>
        <translation>Numéro de bague, partie 2</translation>
    </message>
    <message>
        <source>Numer rodowy, część 3</source>
        <translation>Numéro de bague, partie 3</translation>
    </message>
    <message>
        <source>Płeć -</source>
        <translation>Sexe -</translation>
    </message>
    <message>
        <source>Barwa -</source>
        <translation>Couleur -</translation>
    </message>
    <message>
        <source>Typowany -</source>
        <translation>Désigné -</translation>
    </message>
    <message>
        <source>Wprowadź dane</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Usuń gołębia</source>
        <translation>Supprimer le pigeon</translation>
    </message>
    <message>
        <source>Przesuń w górę</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>Przesuń w dół</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>Zapisz do bufora</source>
        <translation>Copier dans le tampon</translation>
    </message>
    <message>
        <source>Wstaw z bufora</source>
        <translation>Coller depuis le tampon</translation>
    </message>
    <message>
        <source>Statystyka</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Liczba spisanych - </source>
        <translation>Pigeons saisis - </translation>
    </message>
    <message>
        <source>Liczba przyp. - </source>
        <translation>Bagues attrib. - </translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja:</source>
        <translation>Dernière modification&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <source>Komunikacja</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Port szeregowy</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>Wykryj zegar</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <source>Sprawdza kolejno porty i wybiera ten, na którym odpowiada zegar Korvala.</source>
        <translation>Essaie les ports un par un et choisit celui sur lequel répond le constateur Korvala.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PortFile</name>
    <message>
        <source>Nie można wziąć ustawień portu z pliku %1: %2. Program używa portu COM1 z ustawieniami zegara.</source>
        <translation>Impossible de prendre les réglages du port dans le fichier %1&#xa0;: %2. Le programme utilise le port COM1 avec les réglages du constateur.</translation>
    </message>
    <message>
        <source> Program używa portu COM1 z ustawieniami zegara i nie zmieni tego pliku.</source>
        <translation> Le programme utilise le port COM1 avec les réglages du constateur et ne modifiera pas ce fichier.</translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień portu do pliku %1: %2. Wybrany port pozostaje w użyciu do końca pracy programu.</source>
        <translation>Impossible d&apos;enregistrer les réglages du port dans le fichier %1&#xa0;: %2. Le port choisi reste utilisé jusqu&apos;à la fermeture du programme.</translation>
    </message>
    <message>
        <source>plik jest za duży (ponad 16 MiB), więc program go nie zmienia</source>
        <translation>le fichier est trop gros (plus de 16 Mio), le programme ne le modifie donc pas</translation>
    </message>
    <message>
        <source>to nie jest plik tekstowy ustawień, więc program go nie zmienia</source>
        <translation>ce n&apos;est pas un fichier texte de réglages, le programme ne le modifie donc pas</translation>
    </message>
    <message>
        <source>nie można utworzyć folderu</source>
        <translation>impossible de créer le dossier</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>to nie jest plik tekstowy ustawień (są w nim bajty zerowe)</source>
        <translation>ce n&apos;est pas un fichier texte de réglages (il contient des octets nuls)</translation>
    </message>
    <message>
        <source>nie ma w nim sekcji [ComPort1]</source>
        <translation>il n&apos;a pas de section [ComPort1]</translation>
    </message>
    <message>
        <source>„%1” nie jest portem szeregowym (port to %2)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un port série (un port est %2)</translation>
    </message>
    <message>
        <source>nazwa urządzenia (ttyUSB0), ścieżka /dev/... albo COM1–COM%1</source>
        <translation>un nom de périphérique (ttyUSB0), un chemin /dev/... ou COM1–COM%1</translation>
    </message>
</context>
<context>
    <name>QtUserDialogs</name>
    <message>
        <source>Ostrzeżenie</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Nie pytaj więcej</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>Pokaż różnice…</source>
        <translation>Voir les différences…</translation>
    </message>
    <message>
        <source>Zapisz jako</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>RingReading</name>
    <message>
        <source>rok „%1” nie ma dwóch ani czterech cyfr</source>
        <translation>l&apos;année «&#xa0;%1&#xa0;» n&apos;a ni deux ni quatre chiffres</translation>
    </message>
    <message>
        <source>rok %1 jest spoza lat 1950–2049</source>
        <translation>l&apos;année %1 est hors de la période 1950–2049</translation>
    </message>
    <message>
        <source>brak kodu kraju</source>
        <translation>pas de code pays</translation>
    </message>
    <message>
        <source>nieznany kod kraju „%1”</source>
        <translation>code pays inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>obrączka nie mieści się w szablonie %1</source>
        <translation>la bague n&apos;entre pas dans le modèle %1</translation>
    </message>
    <message>
        <source>za długi numer obrączki</source>
        <translation>le numéro de bague est trop long</translation>
    </message>
    <message>
        <source>„%1” nie jest numerem obrączki (kod kraju, rok i numer, np. NL-24-1234567)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de bague (code pays, année et numéro, p. ex. NL-24-1234567)</translation>
    </message>
</context>
<context>
    <name>Rings</name>
    <message>
        <source>&apos;%1&apos; nie jest prawidłową grupą liter: należy wpisać %2 litery od A do Z.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un groupe de lettres valide&#xa0;: saisissez %2 lettres de A à Z.</translation>
    </message>
    <message>
        <source>[nieznany szablon %1]</source>
        <translation>[modèle inconnu %1]</translation>
    </message>
    <message>
        <source>Wybierz szablon numeru rodowego.</source>
        <translation>Choisissez le modèle du numéro de bague.</translation>
    </message>
    <message>
        <source>Barwa nr %1</source>
        <translation>Couleur n° %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Liczba wierszy</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Rodzaj drukarki</source>
        <translation>Type d&apos;imprimante</translation>
    </message>
    <message>
        <source>Kod PIN1</source>
        <translation>Code PIN1</translation>
    </message>
    <message>
        <source>Kod PIN2</source>
        <translation>Code PIN2</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Nr telefonu</source>
        <translation>N° de téléphone</translation>
    </message>
    <message>
        <source>Limit sms</source>
        <translation>Limite SMS</translation>
    </message>
    <message>
        <source>Wygaszacz</source>
        <translation>Écran de veille</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Rodzaj drukarki -</source>
        <translation>Imprimante -</translation>
    </message>
    <message>
        <source>Liczba wierszy -</source>
        <translation>Lignes -</translation>
    </message>
    <message>
        <source>Kod PIN1 -</source>
        <translation>Code PIN1 -</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 1</source>
        <translation>Code PIN1, chiffre 1</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 2</source>
        <translation>Code PIN1, chiffre 2</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 3</source>
        <translation>Code PIN1, chiffre 3</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 4</source>
        <translation>Code PIN1, chiffre 4</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 5</source>
        <translation>Code PIN1, chiffre 5</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 6</source>
        <translation>Code PIN1, chiffre 6</translation>
    </message>
    <message>
        <source>Kod PIN2 -</source>
        <translation>Code PIN2 -</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 1</source>
        <translation>Code PIN2, chiffre 1</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 2</source>
        <translation>Code PIN2, chiffre 2</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 3</source>
        <translation>Code PIN2, chiffre 3</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 4</source>
        <translation>Code PIN2, chiffre 4</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 5</source>
        <translation>Code PIN2, chiffre 5</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 6</source>
        <translation>Code PIN2, chiffre 6</translation>
    </message>
    <message>
        <source>SMS -</source>
        <translation>SMS -</translation>
    </message>
    <message>
        <source>Włączony</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Nr telefonu -</source>
        <translation>Téléphone -</translation>
    </message>
    <message>
        <source>Limit sms -</source>
        <translation>Limite SMS -</translation>
    </message>
    <message>
        <source>Wygaszacz -</source>
        <translation>Écran de veille -</translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>Pozycja</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>&lt;Puste&gt;</source>
        <translation>&lt;Vide&gt;</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>usunięcie gołębia %1</source>
        <translation>suppression du pigeon %1</translation>
    </message>
    <message>
        <source>usunięcie lotu %1</source>
        <translation>suppression du concours %1</translation>
    </message>
    <message>
        <source>przesunięcie gołębia %1 w górę</source>
        <translation>déplacement du pigeon %1 vers le haut</translation>
    </message>
    <message>
        <source>przesunięcie lotu %1 w górę</source>
        <translation>déplacement du concours %1 vers le haut</translation>
    </message>
    <message>
        <source>przesunięcie gołębia %1 w dół</source>
        <translation>déplacement du pigeon %1 vers le bas</translation>
    </message>
    <message>
        <source>przesunięcie lotu %1 w dół</source>
        <translation>déplacement du concours %1 vers le bas</translation>
    </message>
    <message>
        <source>wstawienie gołębia z bufora do pozycji %1</source>
        <translation>collage d&apos;un pigeon depuis le tampon à la position %1</translation>
    </message>
    <message>
        <source>wstawienie lotu z bufora do pozycji %1</source>
        <translation>collage d&apos;un concours depuis le tampon à la position %1</translation>
    </message>
    <message>
        <source>wprowadzenie danych gołębia %1</source>
        <translation>saisie des données du pigeon %1</translation>
    </message>
    <message>
        <source>wprowadzenie danych lotu %1</source>
        <translation>saisie des données du concours %1</translation>
    </message>
    <message>
        <source>odczyt z zegara (%1)</source>
        <translation>lecture du constateur (%1)</translation>
    </message>
    <message>
        <source>zmiana pola „%1”</source>
        <translation>modification du champ «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>zmiana wyboru danych do synchronizacji</source>
        <translation>modification du choix de synchronisation</translation>
    </message>
    <message numerus="yes">
        <source>import %n gołębi</source>
        <comment>import %n gołębia|import %n gołębi</comment>
        <translation>
            <numerusform>import de %n pigeon</numerusform>
            <numerusform>import de %n pigeons</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Spis golebi</source>
        <translation>Pigeons</translation>
    </message>
    <message>
        <source>Lista lotow</source>
        <translation>Concours</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>Tekst &quot;%1&quot; zawiera nieprawidłowe znaki.</source>
        <translation>Le texte «&#xa0;%1&#xa0;» contient des caractères invalides.</translation>
    </message>
    <message>
        <source>Znaku &quot;%1&quot; nie można zapisać (kodowanie Windows-1250 go nie zawiera).</source>
        <translation>Le caractère «&#xa0;%1&#xa0;» ne peut pas être enregistré (l&apos;encodage Windows-1250 ne le contient pas).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nie jest prawidłową liczbą całkowitą.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide.</translation>
    </message>
    <message>
        <source>(znaki sterujące zapisano jako \x…, \u…, a ukośnik jako \\)</source>
        <translation>(caractères de contrôle écrits \x…, \u…, barre oblique inverse écrite \\)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Żaden plik nie został zmieniony.</source>
        <translation>Aucun fichier n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Podaj je opcją --areas.</source>
        <translation>Indiquez-les avec l&apos;option --areas.</translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Dane o hodowcy odczytano prawidłowo.</source>
        <translation>Les données de l&apos;amateur ont été lues correctement.</translation>
    </message>
    <message>
        <source>Spis gołębi odczytany prawidłowo.</source>
        <translation>La liste des pigeons a été lue correctement.</translation>
    </message>
    <message>
        <source>Lista lotów odczytana prawidłowo.</source>
        <translation>La liste des concours a été lue correctement.</translation>
    </message>
    <message>
        <source>Ustawienia odczytano prawidłowo.</source>
        <translation>Les réglages ont été lus correctement.</translation>
    </message>
    <message>
        <source>Spis gołębi zapisano prawidłowo.</source>
        <translation>La liste des pigeons a été écrite correctement.</translation>
    </message>
    <message>
        <source>Lista lotów zapisana prawidłowo.</source>
        <translation>La liste des concours a été écrite correctement.</translation>
    </message>
    <message>
        <source>Ustawienia zapisane prawidłowo.</source>
        <translation>Les réglages ont été écrits correctement.</translation>
    </message>
    <message>
        <source>Dane odczytano prawidłowo.</source>
        <translation>Les données ont été lues correctement.</translation>
    </message>
    <message>
        <source>Dane zapisano prawidłowo.</source>
        <translation>Les données ont été écrites correctement.</translation>
    </message>
    <message>
        <source>Zapis danych nie jest możliwy. Obrączki zostały przyporządkowane.</source>
        <translation>Impossible d&apos;écrire les données. Les bagues ont été attribuées.</translation>
    </message>
    <message>
        <source>Zapis danych nie jest możliwy. Trwa lot.</source>
        <translation>Impossible d&apos;écrire les données. Un concours est en cours.</translation>
    </message>
    <message>
        <source>Trwa transmisja z zegarem. Poczekaj na jej koniec.</source>
        <translation>Un transfert avec le constateur est en cours. Attendez qu&apos;il se termine.</translation>
    </message>
    <message>
        <source>odczyt danych hodowcy</source>
        <translation>lecture des données de l&apos;amateur</translation>
    </message>
    <message>
        <source>odczyt spisu gołębi</source>
        <translation>lecture de la liste des pigeons</translation>
    </message>
    <message>
        <source>odczyt listy lotów</source>
        <translation>lecture de la liste des concours</translation>
    </message>
    <message>
        <source>odczyt ustawień</source>
        <translation>lecture des réglages</translation>
    </message>
    <message>
        <source>Zegar nie odpowiedział lub odpowiedział błędnie (%1). </source>
        <translation>Le constateur n&apos;a pas répondu ou a mal répondu (%1). </translation>
    </message>
    <message>
        <source>Zegar może teraz zawierać częściowo zapisane dane (potwierdził zapis %1). Sprawdź kabel i powtórz zapis.</source>
        <translation>Le constateur contient peut-être maintenant des données en partie écrites (écriture confirmée&#xa0;: %1). Vérifiez le câble et recommencez l&apos;écriture.</translation>
    </message>
    <message>
        <source>Sprawdź kabel i spróbuj ponownie.</source>
        <translation>Vérifiez le câble et réessayez.</translation>
    </message>
    <message>
        <source>Odczytano: %1. Nie odczytano: %2.</source>
        <translation>Lu&#xa0;: %1. Non lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>zapis spisu gołębi</source>
        <translation>écriture de la liste des pigeons</translation>
    </message>
    <message>
        <source>zapis listy lotów</source>
        <translation>écriture de la liste des concours</translation>
    </message>
    <message>
        <source>zapis ustawień</source>
        <translation>écriture des réglages</translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem spisu gołębi</source>
        <translation>vérification du constateur avant l&apos;écriture de la liste des pigeons</translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem listy lotów</source>
        <translation>vérification du constateur avant l&apos;écriture de la liste des concours</translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem danych</source>
        <translation>vérification du constateur avant l&apos;écriture des données</translation>
    </message>
    <message>
        <source> Kopia tego, co zegar zawierał przed zapisem: %1.</source>
        <translation> Copie de ce que le constateur contenait avant l&apos;écriture&#xa0;: %1.</translation>
    </message>
    <message>
        <source>W zegarze nic nie zmieniono.</source>
        <translation>Rien n&apos;a été modifié dans le constateur.</translation>
    </message>
    <message>
        <source>Zapis przerwany w czasie odczytu zegara przed zapisem. </source>
        <translation>Écriture interrompue pendant la lecture du constateur avant l&apos;écriture. </translation>
    </message>
    <message>
        <source>Sprawdzanie zapisu przerwane. </source>
        <translation>Vérification de l&apos;écriture interrompue. </translation>
    </message>
    <message>
        <source>odczyt zegara przed zapisem: %1</source>
        <translation>lecture du constateur avant l&apos;écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>sprawdzanie zapisu: %1</source>
        <translation>vérification de l&apos;écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source> Sprawdź kabel i spróbuj ponownie.</source>
        <translation> Vérifiez le câble et réessayez.</translation>
    </message>
    <message>
        <source>Odczyt przed zapisem: %1</source>
        <translation>Lecture avant l&apos;écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Zapis: %1</source>
        <translation>Écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sprawdzanie: %1</source>
        <translation>Vérification&#xa0;: %1</translation>
    </message>
    <message>
        <source>Odczyt do porównania: %1</source>
        <translation>Lecture pour comparaison&#xa0;: %1</translation>
    </message>
    <message>
        <source>Dane zapisano w zegarze, ale ich nie sprawdzono.</source>
        <translation>Les données ont été écrites dans le constateur, mais pas vérifiées.</translation>
    </message>
    <message>
        <source>sprawdzono w zegarze</source>
        <translation>vérifié dans le constateur</translation>
    </message>
    <message>
        <source>Odczytano zegar.</source>
        <translation>Le constateur a été lu.</translation>
    </message>
    <message>
        <source>Zegar zawiera już te dane; niczego nie zapisano.</source>
        <translation>Le constateur contient déjà ces données&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Nie zaznaczono żadnego obszaru do zapisu. </source>
        <translation>Aucune zone n&apos;est cochée pour l&apos;écriture. </translation>
    </message>
    <message>
        <source>Zapis anulowany. W zegarze nic nie zmieniono.</source>
        <translation>Écriture annulée. Rien n&apos;a été modifié dans le constateur.</translation>
    </message>
    <message>
        <source>Zapis przerwany. W zegarze nic nie zmieniono.</source>
        <translation>Écriture interrompue. Rien n&apos;a été modifié dans le constateur.</translation>
    </message>
    <message>
        <source>Zapis przerwany (%1): zapisano %2. Zegar zawiera częściowo zapisane dane.</source>
        <translation>Écriture interrompue (%1)&#xa0;; écrits&#xa0;: %2. Le constateur contient des données en partie écrites.</translation>
    </message>
    <message>
        <source>Odczyt przerwany. </source>
        <translation>Lecture interrompue. </translation>
    </message>
    <message>
        <source> Zegar zawiera częściowo zapisane dane (%1: zapisano %2). Powtórz zapis.</source>
        <translation> Le constateur contient des données en partie écrites (%1&#xa0;; écrits&#xa0;: %2). Recommencez l&apos;écriture.</translation>
    </message>
    <message>
        <source>Niczego nie zapisano w zegarze: nie udało się zachować kopii tego, co zegar zawiera, a bez niej zapis się nie zaczyna. </source>
        <translation>Rien n&apos;a été écrit dans le constateur&#xa0;: impossible de garder une copie de ce que contient le constateur, et sans elle l&apos;écriture ne commence pas. </translation>
    </message>
    <message>
        <source>Zegar nie zawiera tego, co zapisano (%1): zapis potwierdził każdy rekord, ale odczyt sprawdzający zwrócił inne dane. Powtórz zapis; jeśli błąd wróci, pamięć zegara może być uszkodzona.</source>
        <translation>Le constateur ne contient pas ce qui a été écrit (%1)&#xa0;: l&apos;écriture a confirmé chaque bloc, mais la lecture de vérification a renvoyé d&apos;autres données. Recommencez l&apos;écriture&#xa0;; si l&apos;erreur revient, la mémoire du constateur est peut-être endommagée.</translation>
    </message>
    <message>
        <source>Dane w programie nie zostały zmienione.</source>
        <translation>Les données du programme n&apos;ont pas été modifiées.</translation>
    </message>
    <message>
        <source>Wybierz je w menu Ustawienia → Synchronizacja.</source>
        <translation>Choisissez-les dans le menu Réglages → Synchronisation.</translation>
    </message>
</context>
<context>
    <name>TransferView</name>
    <message>
        <source>Kopia odczytu nie została zachowana (odczyt się udał): %1</source>
        <translation>La copie de lecture n&apos;a pas été conservée (la lecture elle-même a réussi)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Zapisano: </source>
        <translation>Écrit&#xa0;: </translation>
    </message>
    <message>
        <source>Odczytano: </source>
        <translation>Lu&#xa0;: </translation>
    </message>
    <message>
        <source> (w Synchronizacji nie zaznaczono innych obszarów)</source>
        <translation> (aucune autre zone n&apos;est cochée dans Réglages → Synchronisation)</translation>
    </message>
    <message>
        <source>nie sprawdzono</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <source>Przerwano: %1</source>
        <translation>Interrompu&#xa0;: %1</translation>
    </message>
    <message>
        <source> (wcześniej ukończono: %1)</source>
        <translation> (terminé auparavant&#xa0;: %1)</translation>
    </message>
    <message>
        <source>Sprawdzenie zapisu wykazało różnice: %1</source>
        <translation>La vérification de l&apos;écriture a trouvé des différences&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>UserChoices</name>
    <message>
        <source>Program będzie mówił językiem „%1” od następnego uruchomienia.</source>
        <translation>Le programme passera à la langue «&#xa0;%1&#xa0;» au prochain démarrage.</translation>
    </message>
    <message>
        <source>kolumny importu gołębi</source>
        <translation>les colonnes de l&apos;import de pigeons</translation>
    </message>
    <message>
        <source>Nie udało się zapisać ustawień programu w pliku %1. Wybór „%2” obowiązuje tylko do końca pracy programu.</source>
        <translation>Impossible d&apos;enregistrer les réglages du programme dans le fichier %1. Le choix «&#xa0;%2&#xa0;» ne vaut que jusqu&apos;à la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Przerwij</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>YesNo</name>
    <message>
        <source>Tak</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>korvala::ComparisonDialog</name>
    <message>
        <source>W tej bazie</source>
        <translation>Dans cette base</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Porównanie</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>Kopiuje pokazane wiersze do schowka, do wklejenia w arkuszu</source>
        <translation>Copie les lignes affichées dans le presse-papiers, pour les coller dans un tableur</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Obszar:</source>
        <translation>Zone&#xa0;:</translation>
    </message>
    <message>
        <source>Wszystkie obszary (%1)</source>
        <translation>Toutes les zones (%1)</translation>
    </message>
</context>
<context>
    <name>korvala::ImportPreviewDialog</name>
    <message>
        <source>lista gołębi tego programu (pozycje z pliku)</source>
        <translation>liste des pigeons de ce programme (positions du fichier)</translation>
    </message>
    <message>
        <source>eksport gołębi z Pigeon Planner</source>
        <translation>export de pigeons de Pigeon Planner</translation>
    </message>
    <message>
        <source>arkusz (kolumny wskazuje się niżej)</source>
        <translation>tableau (les colonnes se choisissent ci-dessous)</translation>
    </message>
    <message>
        <source>Pomiń wiersze, które nie pasują, i importuj pozostałe</source>
        <translation>Écarter les lignes qui ne conviennent pas et importer les autres</translation>
    </message>
    <message>
        <source>Import gołębi z pliku CSV</source>
        <translation>Import de pigeons depuis un fichier CSV</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Séparateur&#xa0;:</translation>
    </message>
    <message>
        <source>Kodowanie:</source>
        <translation>Encodage&#xa0;:</translation>
    </message>
    <message>
        <source>Kolumny pliku</source>
        <translation>Colonnes du fichier</translation>
    </message>
    <message>
        <source>Gołębie o statusie:</source>
        <translation>Pigeons au statut&#xa0;:</translation>
    </message>
    <message>
        <source>Wiersz pliku</source>
        <translation>Ligne du fichier</translation>
    </message>
    <message>
        <source>Barwy, których program nie zna</source>
        <translation>Couleurs inconnues du programme</translation>
    </message>
    <message>
        <source>Pominięte:</source>
        <translation>Écartés&#xa0;:</translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Rozpoznano: %1.</source>
        <translation>Reconnu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>„%1” ?</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>gołębie o statusie „%1”: %2</source>
        <translation>pigeons au statut «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>gołębie ukryte w Pigeon Planner: %1</source>
        <translation>pigeons masqués dans Pigeon Planner&#xa0;: %1</translation>
    </message>
    <message>
        <source>(wybierz barwę)</source>
        <translation>(choisir une couleur)</translation>
    </message>
    <message>
        <source>(bez barwy)</source>
        <translation>(sans couleur)</translation>
    </message>
    <message>
        <source>%1 (gołębi: %2)</source>
        <translation>%1 (pigeons&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Tego pliku nie można odczytać z tymi ustawieniami.</source>
        <translation>Ce fichier ne peut pas être lu avec ces réglages.</translation>
    </message>
    <message>
        <source>Gołębie do wpisania: %1. OK wpisuje je do spisu.</source>
        <translation>Pigeons à ajouter&#xa0;: %1. OK les ajoute à la liste.</translation>
    </message>
</context>
<context>
    <name>korvala::MainWindow</name>
    <message>
        <source>Kończy przesyłanie po bieżącym rekordzie</source>
        <translation>Arrête le transfert après le bloc en cours</translation>
    </message>
    <message>
        <source>Nie udało się wczytać tłumaczenia %1, więc program mówi po polsku. Dane są w porządku.</source>
        <translation>Impossible de charger la traduction %1, le programme parle donc polonais. Les données sont intactes.</translation>
    </message>
    <message>
        <source> — demo (zegar emulowany)</source>
        <translation> — démo (constateur émulé)</translation>
    </message>
    <message>
        <source>Program mówi według tłumaczenia %1 dodanego przez użytkownika, nie tego, które przyszło z programem.</source>
        <translation>Le programme utilise la traduction %1 ajoutée par l&apos;utilisateur, et non celle fournie avec le programme.</translation>
    </message>
    <message>
        <source>Zegar odłączono od portu %1. Następne przesyłanie otworzy port ponownie.</source>
        <translation>Le constateur a été déconnecté du port %1. Le prochain transfert rouvrira le port.</translation>
    </message>
</context>
<context>
    <name>korvala::PigeonPage</name>
    <message>
        <source>Nie znaleziono obrączki „%1”.</source>
        <translation>Bague «&#xa0;%1&#xa0;» introuvable.</translation>
    </message>
    <message>
        <source>Ta sama obrączka jest już w pozycji %1.</source>
        <translation>La même bague est déjà à la position %1.</translation>
    </message>
    <message>
        <source>Liczba gołębi w spisie</source>
        <translation>Nombre de pigeons dans la liste</translation>
    </message>
    <message>
        <source>Liczba gołębi z przypisaną obrączką elektroniczną</source>
        <translation>Pigeons avec une bague électronique attribuée</translation>
    </message>
</context>
<context>
    <name>korvala::PortDialog</name>
    <message>
        <source>Sprawdzam %1…</source>
        <translation>Vérification de %1…</translation>
    </message>
    <message>
        <source>zegar emulowany</source>
        <translation>constateur émulé</translation>
    </message>
    <message>
        <source>Zegar odpowiada na porcie %1.</source>
        <translation>Le constateur répond sur le port %1.</translation>
    </message>
    <message>
        <source>Wyszukiwanie przerwane.</source>
        <translation>Recherche interrompue.</translation>
    </message>
    <message>
        <source>Nie znaleziono zegara.</source>
        <translation>Aucun constateur trouvé.</translation>
    </message>
    <message>
        <source>Żaden port nie odpowiedział jak zegar Korvala. Sprawdź, czy zegar jest włączony i podłączony.</source>
        <translation>Aucun port n&apos;a répondu comme un constateur Korvala. Vérifiez que le constateur est allumé et branché.</translation>
    </message>
    <message>
        <source>Wykryj zegar</source>
        <comment>the button&apos;s full caption</comment>
        <translation>Détecter le constateur</translation>
    </message>
</context>
<context>
    <name>kvrtool</name>
    <message>
        <source>W zegarze zmieniono: %1.</source>
        <translation>Modifié dans le constateur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>dziennik „%1” to ten sam plik co baza danych „%2”; podaj dla dziennika inny plik.</source>
        <translation>le journal «&#xa0;%1&#xa0;» est le même fichier que la base de données «&#xa0;%2&#xa0;»&#xa0;; indiquez un autre fichier pour le journal.</translation>
    </message>
    <message>
        <source>nie można zapisać dziennika „%1”: %2.</source>
        <translation>impossible d&apos;enregistrer le journal «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>nieznany port „%1”; port to %2.</source>
        <translation>port inconnu «&#xa0;%1&#xa0;»&#xa0;; un port est %2.</translation>
    </message>
    <message>
        <source>Podłącz zegar i uruchom polecenie ponownie (port wskazuje opcja --port).</source>
        <translation>Branchez le constateur et relancez la commande (l&apos;option --port indique le port).</translation>
    </message>
    <message>
        <source>ostrzeżenie: dziennik łącza nie został zapisany. %1</source>
        <translation>avertissement&#xa0;: le journal de liaison n&apos;a pas été enregistré. %1</translation>
    </message>
    <message>
        <source>wynik „%1” to ten sam plik co dane wejściowe „%2”; podaj dla wyniku inny plik. Nic nie zapisano.</source>
        <translation>la sortie «&#xa0;%1&#xa0;» est le même fichier que l&apos;entrée «&#xa0;%2&#xa0;»&#xa0;; indiquez un autre fichier pour la sortie. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source> Polecenie nie używa takiego pliku bez opcji --accept-longer.</source>
        <translation> La commande n&apos;utilise pas un tel fichier sans l&apos;option --accept-longer.</translation>
    </message>
    <message>
        <source>ostrzeżenie: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>plik „%1” zmienił się w czasie pracy polecenia (zapisał go inny program); nie został nadpisany.</source>
        <translation>le fichier «&#xa0;%1&#xa0;» a changé pendant l&apos;exécution de la commande (un autre programme l&apos;a enregistré)&#xa0;; il n&apos;a pas été écrasé.</translation>
    </message>
    <message>
        <source>Sprawdzam %1...</source>
        <translation>Vérification de %1...</translation>
    </message>
    <message>
        <source>żaden zegar nie odpowiedział.</source>
        <translation>aucun constateur n&apos;a répondu.</translation>
    </message>
    <message>
        <source>Obszar	Miejsce	Pole	%1	%2</source>
        <translation>Zone	Position	Champ	%1	%2</translation>
    </message>
    <message>
        <source>podaj listę: --list pigeons albo --list flights.</source>
        <translation>indiquez la liste&#xa0;: --list pigeons ou --list flights.</translation>
    </message>
    <message>
        <source>nieznany format „%1” (%2).</source>
        <translation>format inconnu «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>--colour %1: podaj TEKST=BARWA, BARWA jedną z barw programu (w dowolnym jego języku).</source>
        <translation>--colour %1&#xa0;: indiquez TEXTE=COULEUR, COULEUR étant une des couleurs du programme (dans n&apos;importe laquelle de ses langues).</translation>
    </message>
    <message>
        <source>--colour: barwę „%1” podano drugi raz.</source>
        <translation>--colour&#xa0;: la couleur «&#xa0;%1&#xa0;» a été donnée une deuxième fois.</translation>
    </message>
    <message>
        <source>Plik: %1, %2, separator: %3, kolumny: %4</source>
        <translation>Fichier&#xa0;: %1, %2, séparateur&#xa0;: %3, colonnes&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1: %2, %3, płeć %4, typowany: %5 (wiersz %6)</source>
        <translation>%1&#xa0;: %2, %3, sexe %4, désigné&#xa0;: %5 (ligne %6)</translation>
    </message>
    <message>
        <source>z pliku CSV wczytuje się tylko spis gołębi: --list pigeons.</source>
        <translation>d&apos;un fichier CSV, seule la liste des pigeons se lit&#xa0;: --list pigeons.</translation>
    </message>
    <message>
        <source>opcja --json idzie tylko z --dry-run.</source>
        <translation>l&apos;option --json ne va qu&apos;avec --dry-run.</translation>
    </message>
    <message>
        <source>--port URZĄDZENIE [--areas OBSZARY] [--log DZIENNIK] WYJŚCIE.kvr</source>
        <translation>--port PÉRIPHÉRIQUE [--areas ZONES] [--log JOURNAL] SORTIE.kvr</translation>
    </message>
    <message>
        <source>czyta zegar do nowego pliku bazy danych</source>
        <translation>lit le constateur dans un nouveau fichier de base de données</translation>
    </message>
    <message>
        <source>--port URZĄDZENIE [--areas OBSZARY] [--log DZIENNIK] [--accept-longer] [--no-check] WEJŚCIE.kvr</source>
        <translation>--port PÉRIPHÉRIQUE [--areas ZONES] [--log JOURNAL] [--accept-longer] [--no-check] ENTRÉE.kvr</translation>
    </message>
    <message>
        <source>zapisuje plik bazy danych do zegara (najpierw zachowuje kopię zegara, po zapisie go sprawdza)</source>
        <translation>écrit un fichier de base de données dans le constateur (garde d&apos;abord une copie du constateur, le vérifie après l&apos;écriture)</translation>
    </message>
    <message>
        <source>--port URZĄDZENIE [--json] [--log DZIENNIK] BAZA.kvr</source>
        <translation>--port PÉRIPHÉRIQUE [--json] [--log JOURNAL] BASE.kvr</translation>
    </message>
    <message>
        <source>wypisuje różnice między plikiem bazy danych a zegarem (niczego nie zapisuje)</source>
        <translation>liste les différences entre un fichier de base de données et le constateur (n&apos;écrit rien)</translation>
    </message>
    <message>
        <source>[--json] PLIK.kvr</source>
        <translation>[--json] FICHIER.kvr</translation>
    </message>
    <message>
        <source>pokazuje, co zawiera plik bazy danych</source>
        <translation>montre ce que contient un fichier de base de données</translation>
    </message>
    <message>
        <source>[--json] A.kvr B.kvr</source>
        <translation>[--json] A.kvr B.kvr</translation>
    </message>
    <message>
        <source>wypisuje różnice między dwoma plikami bazy danych</source>
        <translation>liste les différences entre deux fichiers de base de données</translation>
    </message>
    <message>
        <source>[--json]</source>
        <translation>[--json]</translation>
    </message>
    <message>
        <source>wypisuje porty szeregowe komputera</source>
        <translation>liste les ports série de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>[--port URZĄDZENIE]...</source>
        <translation>[--port PÉRIPHÉRIQUE]...</translation>
    </message>
    <message>
        <source>szuka portu, na którym odpowiada zegar</source>
        <translation>cherche le port sur lequel le constateur répond</translation>
    </message>
    <message>
        <source>--list pigeons|flights [--format %1] BAZA.kvr WYNIK</source>
        <translation>--list pigeons|flights [--format %1] BASE.kvr RÉSULTAT</translation>
    </message>
    <message>
        <source>zapisuje spis gołębi albo listę lotów jako CSV albo PDF</source>
        <translation>enregistre la liste des pigeons ou la liste des concours en CSV ou en PDF</translation>
    </message>
    <message>
        <source>--list pigeons [--dry-run] [--json] [--skip-unfit] [--status LISTA] [--colour TEKST=BARWA]... [--columns MAPA] [--accept-longer] LISTA.csv BAZA.kvr WYNIK.kvr</source>
        <translation>--list pigeons [--dry-run] [--json] [--skip-unfit] [--status LISTE] [--colour TEXTE=COULEUR]... [--columns CORRESPONDANCE] [--accept-longer] LISTE.csv BASE.kvr RÉSULTAT.kvr</translation>
    </message>
    <message>
        <source>wpisuje gołębie z pliku CSV (własnego, Pigeon Planner albo dowolnego arkusza) do bazy i zapisuje wynik (WYNIK może być tą samą bazą)</source>
        <translation>ajoute à la base de données les pigeons d&apos;un fichier CSV (celui du programme, celui de Pigeon Planner ou celui de n&apos;importe quel tableur) et enregistre le résultat (RÉSULTAT peut être la même base)</translation>
    </message>
    <message>
        <source>Kody wyjścia:
  0  powodzenie
  1  plik: nie można go odczytać ani zapisać albo jego dane są błędne
  2  błędne wywołanie
  3  przesyłanie udane, ale dziennika (--log) nie zapisano
  4  portu nie można otworzyć albo zawiódł w czasie przesyłania
  5  zegar nie odpowiedział (detect: żaden zegar nie odpowiedział)
  6  zegar odmówił zapisu (obrączki przyporządkowane, trwa lot)
  7  zapis sprawdzony: zegar nie zawiera tego, co zapisano (kopia sprzed zapisu jest zachowana)
  diff, compare: 0 bazy jednakowe, 1 różnią się, 2 błąd pliku albo wywołania (jak diff);
     compare: 4 i 5 jak wyżej
  128 + numer sygnału: przesyłanie przerwane sygnałem (130 Ctrl+C, 143 SIGTERM, 129 SIGHUP)</source>
        <translation>Codes de sortie&#xa0;:
  0  succès
  1  fichier&#xa0;: il ne peut être ni lu ni écrit, ou ses données sont incorrectes
  2  ligne de commande incorrecte
  3  transfert réussi, mais le journal (--log) n&apos;a pas été enregistré
  4  le port ne peut pas être ouvert ou a échoué pendant le transfert
  5  le constateur n&apos;a pas répondu (detect&#xa0;: aucun constateur n&apos;a répondu)
  6  le constateur a refusé l&apos;écriture (bagues attribuées, concours en cours)
  7  écriture vérifiée&#xa0;: le constateur ne contient pas ce qui a été écrit (la copie d&apos;avant l&apos;écriture est conservée)
  diff, compare&#xa0;: 0 bases identiques, 1 elles diffèrent, 2 erreur de fichier ou de ligne de commande (comme diff)&#xa0;;
     compare&#xa0;: 4 et 5 comme ci-dessus
  128 + numéro du signal&#xa0;: transfert interrompu par un signal (130 Ctrl+C, 143 SIGTERM, 129 SIGHUP)</translation>
    </message>
    <message>
        <source>Odczyt i zapis zegara Korvala, wyszukiwanie zegara oraz pliki bazy danych.
</source>
        <translation>Lecture et écriture du constateur Korvala, recherche du constateur et fichiers de base de données.
</translation>
    </message>
    <message>
        <source>nie udało się wczytać tłumaczenia %1; komunikaty są po polsku.</source>
        <translation>impossible de charger la traduction %1&#xa0;; les messages sont en polonais.</translation>
    </message>
    <message>
        <source>Port szeregowy zegara (%1); dla detect może się powtarzać.</source>
        <translation>Port série du constateur (%1)&#xa0;; peut être répété pour detect.</translation>
    </message>
    <message>
        <source>URZĄDZENIE</source>
        <translation>PÉRIPHÉRIQUE</translation>
    </message>
    <message>
        <source>Obszary: pigeons, flights, settings, all. Domyślnie read czyta wszystkie, a write zapisuje te, które zapisał w pliku odczyt (read).</source>
        <translation>Zones&#xa0;: pigeons, flights, settings, all. Par défaut, read les lit toutes, et write écrit celles que la lecture (read) a notées dans le fichier.</translation>
    </message>
    <message>
        <source>OBSZARY</source>
        <translation>ZONES</translation>
    </message>
    <message>
        <source>Dziennik łącza: każda ramka przesłana w obie strony, z czasem; zapisywany po zakończeniu przesyłania.</source>
        <translation>Journal de liaison&#xa0;: chaque trame envoyée dans un sens ou dans l&apos;autre, avec son heure&#xa0;; enregistré à la fin du transfert.</translation>
    </message>
    <message>
        <source>DZIENNIK</source>
        <translation>JOURNAL</translation>
    </message>
    <message>
        <source>Wynik w formacie JSON.</source>
        <translation>Sortie au format JSON.</translation>
    </message>
    <message>
        <source>Lista: pigeons (spis gołębi) albo flights (lista lotów).</source>
        <translation>Liste&#xa0;: pigeons (liste des pigeons) ou flights (liste des concours).</translation>
    </message>
    <message>
        <source>LISTA</source>
        <translation>LISTE</translation>
    </message>
    <message>
        <source>Format eksportu: %1 (domyślnie %2).</source>
        <translation>Format d&apos;export&#xa0;: %1 (%2 par défaut).</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Zapis bez odczytu sprawdzającego; kopia zegara sprzed zapisu powstaje zawsze.</source>
        <translation>Écriture sans lecture de vérification&#xa0;; la copie du constateur d&apos;avant l&apos;écriture est toujours faite.</translation>
    </message>
    <message>
        <source>Pokazuje, co import by zrobił, i niczego nie zapisuje.</source>
        <translation>Montre ce que l&apos;import ferait, sans rien écrire.</translation>
    </message>
    <message>
        <source>Importuje gołębie mimo wierszy, które nie pasują; te wiersze pomija i wymienia.</source>
        <translation>Importe les pigeons malgré les lignes qui ne conviennent pas&#xa0;; ces lignes sont écartées et listées.</translation>
    </message>
    <message>
        <source>Pigeon Planner: gołębie o tych statusach (dead, active, sold, lost, breeder, loan, widowhood albo 0–6; domyślnie active,widowhood).</source>
        <translation>Pigeon Planner&#xa0;: les pigeons de ces statuts (dead, active, sold, lost, breeder, loan, widowhood ou 0–6&#xa0;; par défaut active,widowhood).</translation>
    </message>
    <message>
        <source>Barwa zapisana w pliku jako TEKST to BARWA programu (w dowolnym jego języku); może się powtarzać.</source>
        <translation>La couleur écrite dans le fichier comme TEXTE est la COULEUR du programme (dans n&apos;importe laquelle de ses langues)&#xa0;; peut être répété.</translation>
    </message>
    <message>
        <source>TEKST=BARWA</source>
        <translation>TEXTE=COULEUR</translation>
    </message>
    <message>
        <source>Kolumny pliku: ring=, country=, letters=, number=, year=, colour=, sex=, nominated= z nazwą albo numerem kolumny (od 1), po przecinku.</source>
        <translation>Colonnes du fichier&#xa0;: ring=, country=, letters=, number=, year=, colour=, sex=, nominated= avec le nom ou le numéro d&apos;une colonne (à partir de 1), séparés par des virgules.</translation>
    </message>
    <message>
        <source>MAPA</source>
        <translation>CORRESPONDANCE</translation>
    </message>
    <message>
        <source>Przyjmuje plik bazy dłuższy niż baza danych (10276 bajtów): liczy się jego początek, reszta przepada.</source>
        <translation>Accepte un fichier de base de données plus long qu&apos;une base de données (10276 octets)&#xa0;: son début compte, le reste est perdu.</translation>
    </message>
    <message>
        <source>Język komunikatów: %1 (domyślnie język systemu).</source>
        <translation>Langue des messages&#xa0;: %1 (par défaut, la langue du système).</translation>
    </message>
    <message>
        <source>JĘZYK</source>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>polecenie</source>
        <translation>commande</translation>
    </message>
    <message>
        <source>jedno z poleceń powyżej</source>
        <translation>une des commandes ci-dessus</translation>
    </message>
    <message>
        <source>pliki</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>pliki, których polecenie potrzebuje</source>
        <translation>les fichiers dont la commande a besoin</translation>
    </message>
    <message>
        <source>opcja --lang podana %1 razy; podaj ją raz.</source>
        <translation>option --lang donnée %1 fois&#xa0;; donnez-la une seule fois.</translation>
    </message>
    <message>
        <source>nieznany język „%1”; kvrtool mówi: %2.</source>
        <translation>langue inconnue «&#xa0;%1&#xa0;»&#xa0;; kvrtool parle&#xa0;: %2.</translation>
    </message>
    <message>
        <source>podaj polecenie (kvrtool --help).</source>
        <translation>indiquez une commande (kvrtool --help).</translation>
    </message>
    <message>
        <source>nieznane polecenie „%1” (kvrtool --help).</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;» (kvrtool --help).</translation>
    </message>
    <message>
        <source> Użycie: kvrtool %1 %2</source>
        <translation> Utilisation&#xa0;: kvrtool %1 %2</translation>
    </message>
    <message>
        <source>polecenie %1 przyjmuje plików: %2.</source>
        <translation>la commande %1 prend %2 fichier(s).</translation>
    </message>
    <message>
        <source>polecenie %1 nie przyjmuje opcji %2.</source>
        <translation>la commande %1 n&apos;accepte pas l&apos;option %2.</translation>
    </message>
    <message>
        <source>polecenie %1 wymaga opcji %2.</source>
        <translation>la commande %1 exige l&apos;option %2.</translation>
    </message>
    <message>
        <source>opcja %1 podana %2 razy; podaj ją raz.</source>
        <translation>option %1 donnée %2 fois&#xa0;; donnez-la une seule fois.</translation>
    </message>
    <message>
        <source>Nie znaleziono portów szeregowych.</source>
        <translation>Aucun port série trouvé.</translation>
    </message>
    <message>
        <source>, nr seryjny %1</source>
        <translation>, n° de série %1</translation>
    </message>
    <message>
        <source>, USB %1:%2</source>
        <translation>, USB %1:%2</translation>
    </message>
    <message>
        <source>nieznane obszary „%1” (pigeons, flights, settings, all).</source>
        <translation>zones inconnues «&#xa0;%1&#xa0;» (pigeons, flights, settings, all).</translation>
    </message>
    <message>
        <source>nie można zapisać pliku „%1”: %2. Zegar nie został odczytany.</source>
        <translation>impossible d&apos;enregistrer le fichier «&#xa0;%1&#xa0;»&#xa0;: %2. Le constateur n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>odczyt nie skończył się w całości</source>
        <translation>la lecture ne s&apos;est pas terminée entièrement</translation>
    </message>
    <message>
        <source>kopia odczytu nie została zachowana: %1</source>
        <translation>la copie de lecture n&apos;a pas été conservée&#xa0;: %1</translation>
    </message>
    <message>
        <source> Odczytane dane są w kopii odczytu: %1</source>
        <translation> Les données lues sont dans la copie de lecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Zapisano %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Liczba spisanych: %1</source>
        <translation>Pigeons saisis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Liczba przyp.: %1</source>
        <translation>Bagues attribuées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja: %1</source>
        <translation>Dernière modification&#xa0;: %1</translation>
    </message>
    <message>
        <source>  Rodzaj drukarki: %1</source>
        <translation>  Type d&apos;imprimante&#xa0;: %1</translation>
    </message>
    <message>
        <source>  Liczba wierszy: %1</source>
        <translation>  Lignes&#xa0;: %1</translation>
    </message>
    <message>
        <source>  Kod PIN1: %1</source>
        <translation>  Code PIN1&#xa0;: %1</translation>
    </message>
    <message>
        <source>  Kod PIN2: %1</source>
        <translation>  Code PIN2&#xa0;: %1</translation>
    </message>
    <message>
        <source>  SMS: %1</source>
        <translation>  SMS&#xa0;: %1</translation>
    </message>
    <message>
        <source>włączony</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>wyłączony</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>  Nr telefonu: %1</source>
        <translation>  N° de téléphone&#xa0;: %1</translation>
    </message>
    <message>
        <source>  Limit sms: %1</source>
        <translation>  Limite SMS&#xa0;: %1</translation>
    </message>
    <message>
        <source>  Wygaszacz: %1</source>
        <translation>  Écran de veille&#xa0;: %1</translation>
    </message>
    <message>
        <source>plik „%1” nie wskazuje obszarów do zapisu; podaj je: --areas pigeons,flights,settings.</source>
        <translation>le fichier «&#xa0;%1&#xa0;» n&apos;indique aucune zone à écrire&#xa0;; indiquez-les&#xa0;: --areas pigeons,flights,settings.</translation>
    </message>
    <message>
        <source>komunikaty są według tłumaczenia %1 dodanego przez użytkownika, nie tego, które przyszło z programem.</source>
        <translation>les messages suivent la traduction %1 ajoutée par l&apos;utilisateur, et non celle fournie avec le programme.</translation>
    </message>
    <message>
        <source>barwa nieustalona („%1”)</source>
        <translation>couleur non choisie («&#xa0;%1&#xa0;»)</translation>
    </message>
</context>
<context>
    <name>pckorvala</name>
    <message>
        <source>Program do odczytu, edycji i zapisu danych zegara gołębiego Korvala.</source>
        <translation>Programme de lecture, de modification et d&apos;écriture des données du constateur colombophile Korvala.</translation>
    </message>
    <message>
        <source>Ustawienia portu (port.cfg) w folderze użytkownika (%1) zamiast w bieżącym folderze; okna plików zaczynają w folderze dokumentów.</source>
        <translation>Réglages du port (port.cfg) dans le dossier de l&apos;utilisateur (%1) au lieu du dossier courant&#xa0;; les fenêtres de fichiers s&apos;ouvrent dans le dossier des documents.</translation>
    </message>
    <message>
        <source>Demo: program rozmawia z wbudowanym, emulowanym zegarem zamiast z portem szeregowym; pamięć zegara zostaje w folderze danych użytkownika.</source>
        <translation>Démo&#xa0;: le programme dialogue avec un constateur émulé intégré au lieu d&apos;un port série&#xa0;; la mémoire du constateur reste dans le dossier de données de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>baza danych (.kvr) do otwarcia</source>
        <translation>base de données (.kvr) à ouvrir</translation>
    </message>
    <message>
        <source>[plik.kvr]</source>
        <translation>[fichier.kvr]</translation>
    </message>
    <message>
        <source>podaj najwyżej jeden plik bazy danych.</source>
        <translation>indiquez au plus un fichier de base de données.</translation>
    </message>
</context>
</TS>

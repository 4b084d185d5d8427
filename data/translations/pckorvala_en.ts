<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>O programie...</source>
        <translation>About...</translation>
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
        <translation>Breeder data</translation>
    </message>
    <message>
        <source>Spis gołębi</source>
        <translation>Pigeon list</translation>
    </message>
    <message>
        <source>Lista lotów</source>
        <translation>Flight list</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>dane hodowcy</source>
        <translation>breeder data</translation>
    </message>
    <message>
        <source>spis gołębi</source>
        <translation>pigeon list</translation>
    </message>
    <message>
        <source>lista lotów</source>
        <translation>flight list</translation>
    </message>
    <message>
        <source>ustawienia</source>
        <translation>settings</translation>
    </message>
    <message>
        <source>listę lotów</source>
        <translation>flight list</translation>
    </message>
</context>
<context>
    <name>Breeder</name>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Numer hodowcy</source>
        <translation>Breeder number</translation>
    </message>
    <message>
        <source>Oddział</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Okręg</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Adres hodowcy</source>
        <translation>Breeder address</translation>
    </message>
    <message>
        <source>Numer klucza</source>
        <translation>Key number</translation>
    </message>
    <message>
        <source>Diler</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <source>Numer seryjny zegara</source>
        <translation>Clock serial number</translation>
    </message>
</context>
<context>
    <name>BreederPage</name>
    <message>
        <source>Imię i nazwisko - </source>
        <translation>Name - </translation>
    </message>
    <message>
        <source>Numer hodowcy -</source>
        <translation>Breeder number -</translation>
    </message>
    <message>
        <source>Oddział -</source>
        <translation>Branch -</translation>
    </message>
    <message>
        <source>Okręg -</source>
        <translation>District -</translation>
    </message>
    <message>
        <source>Sekcja -</source>
        <translation>Section -</translation>
    </message>
    <message>
        <source>Adres hodowcy -</source>
        <translation>Breeder address -</translation>
    </message>
    <message>
        <source>Numer klucza -</source>
        <translation>Key number -</translation>
    </message>
    <message>
        <source>Diler - </source>
        <translation>Dealer - </translation>
    </message>
    <message>
        <source>Numer seryjny zegara -</source>
        <translation>Clock serial number -</translation>
    </message>
</context>
<context>
    <name>ClockCommands</name>
    <message>
        <source>Nadpisać w zegarze: %1?

W zegarze zmieni się: %2.</source>
        <translation>Overwrite in the clock: %1?

What will change in the clock: %2.</translation>
    </message>
    <message>
        <source>W zegarze</source>
        <translation>In the clock</translation>
    </message>
    <message>
        <source>Dziennik łącza (*.txt)</source>
        <translation>Line log (*.txt)</translation>
    </message>
    <message>
        <source>Trwa przesyłanie danych z zegarem. Przerwać je po bieżącym rekordzie i zamknąć program?

Przerwany zapis zostawia w zegarze częściowo zapisane dane; program powie wtedy, co zegar zawiera i gdzie jest kopia sprzed zapisu.</source>
        <translation>A transfer with the clock is running. Stop it after the current record and close the program?

A stopped write leaves partly written data in the clock; the program then says what the clock holds and where the copy from before the write is.</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Nakrapiana</source>
        <translation>Checker</translation>
    </message>
    <message>
        <source>Niebieska</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Ciemna</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Nakrapiana Pstra</source>
        <translation>Checker Pied</translation>
    </message>
    <message>
        <source>Niebieska Pstra</source>
        <translation>Blue Pied</translation>
    </message>
    <message>
        <source>Ciemna Pstra</source>
        <translation>Dark Pied</translation>
    </message>
    <message>
        <source>Czerwona</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Czerwona Nakrapiana</source>
        <translation>Red Checker</translation>
    </message>
    <message>
        <source>Płowa</source>
        <translation>Mealy</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Biała</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Szpak</source>
        <translation>Grizzle</translation>
    </message>
    <message>
        <source>Czerwona Pstra</source>
        <translation>Red Pied</translation>
    </message>
    <message>
        <source>Niebieska Nakrapiana</source>
        <translation>Blue Checker</translation>
    </message>
    <message>
        <source>Schali</source>
        <translation>Schalie</translation>
    </message>
    <message>
        <source>Jasna Pstra</source>
        <translation>Light Pied</translation>
    </message>
    <message>
        <source>Czerwona Nakrapiana Pstra</source>
        <translation>Red Checker Pied</translation>
    </message>
    <message>
        <source>Płowa Pstra</source>
        <translation>Mealy Pied</translation>
    </message>
    <message>
        <source>Czarna Pstra</source>
        <translation>Black Pied</translation>
    </message>
    <message>
        <source>Schali Pstra</source>
        <translation>Schalie Pied</translation>
    </message>
    <message>
        <source>Niebieska Nakrapiana Pstra</source>
        <translation>Blue Checker Pied</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wyświetla ten opis i kończy pracę.</source>
        <translation>Shows this description and exits.</translation>
    </message>
    <message>
        <source>Wyświetla numer wersji i kończy pracę.</source>
        <translation>Shows the version number and exits.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>ustawienia: %1</source>
        <translation>settings: %1</translation>
    </message>
    <message>
        <source>Bajty niewidoczne na stronach</source>
        <translation>Bytes no page shows</translation>
    </message>
    <message>
        <source>nic</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>Wpisany</source>
        <translation>Entered</translation>
    </message>
    <message>
        <source>Numer rodowy</source>
        <translation>Ring number</translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja</source>
        <translation>Last modified</translation>
    </message>
    <message>
        <source>nr %1</source>
        <translation>no. %1</translation>
    </message>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>bajt %1 = %2</source>
        <translation>byte %1 = %2</translation>
    </message>
    <message>
        <source> i %1 dalszych</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>Plik bazy</source>
        <translation>Database file</translation>
    </message>
    <message>
        <source>Bazy są jednakowe.</source>
        <translation>The databases are the same.</translation>
    </message>
    <message>
        <source>plik bazy</source>
        <translation>database file</translation>
    </message>
    <message>
        <source>Różnice: %1 (%2).</source>
        <translation>Differences: %1 (%2).</translation>
    </message>
    <message>
        <source>Obszar</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Field</translation>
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
            <numerusform>%n flight</numerusform>
            <numerusform>%n flights</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>wiersz %1: %2</source>
        <translation>row %1: %2</translation>
    </message>
    <message>
        <source>plik jest zapisany w kodowaniu UTF-16; zapisz go jako CSV w UTF-8 albo Windows-1250</source>
        <translation>the file is in UTF-16; save it as CSV in UTF-8 or Windows-1250</translation>
    </message>
    <message>
        <source>kolumna %1: bajt %2 nie jest znakiem UTF-8, a reszta pliku jest w UTF-8 (plik jest uszkodzony albo zapisany w dwóch kodowaniach)</source>
        <translation>column %1: byte %2 is not UTF-8, while the rest of the file is UTF-8 (the file is damaged or written in two encodings)</translation>
    </message>
    <message>
        <source>cudzysłów w środku komórki (komórkę z cudzysłowem należy całą ująć w cudzysłów, a cudzysłów w niej podwoić)</source>
        <translation>a quote inside a cell (a cell with a quote must be quoted as a whole, and the quote in it doubled)</translation>
    </message>
    <message>
        <source>cudzysłów otwarty tu nie jest nigdzie zamknięty</source>
        <translation>the quote opened here is never closed</translation>
    </message>
    <message>
        <source>kolumna %1: bajt %2 nie jest znakiem UTF-8</source>
        <translation>column %1: byte %2 is not a UTF-8 character</translation>
    </message>
    <message>
        <source>przecinek</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>tabulator</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>średnik</source>
        <translation>semicolon</translation>
    </message>
    <message>
        <source>po zamykającym cudzysłowie musi być %1 albo koniec wiersza</source>
        <translation>a closing quote must be followed by a %1 or the end of the row</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>Nie można otworzyć pliku %1: %2.</source>
        <translation>Cannot open the file %1: %2.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest bazą danych zegara Korvala: ma %2 bajtów, a baza ma %3. </source>
        <translation>The file %1 is not a Korvala clock database: it has %2 bytes, and a database has %3. </translation>
    </message>
    <message>
        <source>Plik %1 ma %2 bajtów, a baza danych zegara ma %3: otwarto jego pierwsze %3 bajtów, reszty program nie zna.</source>
        <translation>The file %1 has %2 bytes, and a clock database has %3: its first %3 bytes were opened, the program does not know the rest.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu kopii odczytów %1.</source>
        <translation>Cannot create the folder of read copies %1.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2. Plik na dysku nie został zmieniony.</source>
        <translation>Cannot save the file %1: %2. The file on disk was not changed.</translation>
    </message>
</context>
<context>
    <name>DatabaseSession</name>
    <message>
        <source>Nowa</source>
        <translation>New</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Pliki Korvala(*.kvr)</source>
        <translation>Korvala files (*.kvr)</translation>
    </message>
    <message>
        <source>Pliki Korvala (*.kvr)</source>
        <translation>Korvala files (*.kvr)</translation>
    </message>
    <message>
        <source>Plik %1 to otwarta baza danych; wybierz inny plik. Nic nie zapisano.</source>
        <translation>The file %1 is the open database; choose another file. Nothing was saved.</translation>
    </message>
    <message>
        <source>Aktualna baza: </source>
        <translation>Current database: </translation>
    </message>
    <message>
        <source>Wszystkie pola zostaną wyzerowane. Czy kontynuować?</source>
        <translation>All fields will be cleared. Continue?</translation>
    </message>
    <message>
        <source>Zapisać zmiany w bazie?</source>
        <translation>Save the changes to the database?</translation>
    </message>
    <message>
        <source> Zapisanie bazy do tego pliku skróci go (program zapyta przedtem).</source>
        <translation> Saving the database to this file will shorten it (the program will ask first).</translation>
    </message>
    <message>
        <source>Plik %1 zmienił się na dysku, odkąd program go otworzył lub zapisał (zapisał go inny program albo drugie okno). Zapisanie bazy usunie tamte zmiany.</source>
        <translation>The file %1 has changed on disk since the program opened or saved it (another program or a second window saved it). Saving the database will remove those changes.</translation>
    </message>
    <message>
        <source>Nadpisz</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source> Zapis skróci plik do %1 bajtów i usunie resztę. Zapisać?</source>
        <translation> Saving will shorten the file to %1 bytes and delete the rest. Save?</translation>
    </message>
    <message>
        <source>Spis gołębi zapisano w pliku %1.</source>
        <translation>The pigeon list was saved in the file %1.</translation>
    </message>
    <message>
        <source>Listę lotów zapisano w pliku %1.</source>
        <translation>The flight list was saved in the file %1.</translation>
    </message>
    <message>
        <source>Nie ma jeszcze kopii odczytów: program zachowuje kopię każdego odczytu z zegara w folderze %1, a ten jeszcze nie istnieje.</source>
        <translation>There are no copies of reads yet: the program keeps a copy of every read from the clock in the folder %1, which does not exist yet.</translation>
    </message>
    <message>
        <source>W pliku %1</source>
        <translation>In file %1</translation>
    </message>
    <message>
        <source>Spis gołębi zmienił się, odkąd otwarto podgląd importu; nic nie zaimportowano. Otwórz import jeszcze raz.</source>
        <translation>The pigeon list changed since the import’s preview was opened; nothing was imported. Open the import again.</translation>
    </message>
    <message>
        <source>Program zakończono, zanim zapisano zmiany nowej bazy.</source>
        <translation>The program was ended before the changes to a new database were saved.</translation>
    </message>
    <message>
        <source>Program zakończono, zanim zapisano zmiany bazy %1.</source>
        <translation>The program was ended before the changes to the database %1 were saved.</translation>
    </message>
    <message>
        <source> Otworzyć je?

„Nie” usuwa te zmiany, „Anuluj” zostawia je do następnego uruchomienia.</source>
        <translation> Open them?

“No” discards these changes, “Cancel” keeps them for the next start.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>przekroczony przydział miejsca na dysku</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>brak uprawnień</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>system plików jest tylko do odczytu</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>plik lub folder nie istnieje</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>to jest folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>część ścieżki nie jest folderem</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>błąd wejścia/wyjścia urządzenia</source>
        <translation>input/output error of the device</translation>
    </message>
    <message>
        <source>plik byłby za duży</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>za długa nazwa pliku</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>za dużo dowiązań symbolicznych w ścieżce</source>
        <translation>too many symbolic links in the path</translation>
    </message>
    <message>
        <source>to urządzenie nie jest portem szeregowym (nie przyjmuje ustawień portu)</source>
        <translation>this device is not a serial port (it does not take port settings)</translation>
    </message>
    <message>
        <source>urządzenie jest zajęte</source>
        <translation>the device is busy</translation>
    </message>
    <message>
        <source>nie ma takiego urządzenia albo nie jest gotowe</source>
        <translation>no such device, or it is not ready</translation>
    </message>
    <message>
        <source>urządzenie nie przyjmuje takich ustawień</source>
        <translation>the device does not take such settings</translation>
    </message>
    <message>
        <source>zasób jest chwilowo niedostępny</source>
        <translation>the resource is temporarily unavailable</translation>
    </message>
    <message>
        <source>przerwane przez sygnał</source>
        <translation>interrupted by a signal</translation>
    </message>
    <message>
        <source>plik już istnieje</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>za dużo otwartych plików</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>plik jest w użyciu</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>plik i folder leżą w różnych systemach plików</source>
        <translation>the file and the folder are on different file systems</translation>
    </message>
    <message>
        <source>brak pamięci</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>nieprawidłowy uchwyt pliku</source>
        <translation>invalid file handle</translation>
    </message>
    <message>
        <source>połączenie zostało zerwane</source>
        <translation>the connection was broken</translation>
    </message>
    <message>
        <source>plik jest tylko do odczytu</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>plik jest otwarty w innym programie</source>
        <translation>the file is open in another program</translation>
    </message>
    <message>
        <source>dysk jest chroniony przed zapisem</source>
        <translation>the disk is write-protected</translation>
    </message>
    <message>
        <source>nieprawidłowa nazwa pliku</source>
        <translation>invalid file name</translation>
    </message>
    <message>
        <source>dwukropek w nazwie pliku oznacza w Windows strumień danych, nie plik; wybierz inną nazwę</source>
        <translation>in Windows a colon in a file name means a data stream, not a file; choose another name</translation>
    </message>
    <message>
        <source>Windows pomija kropkę albo spację na końcu nazwy pliku; wybierz nazwę bez nich</source>
        <translation>Windows drops a dot or a space at the end of a file name; choose a name without them</translation>
    </message>
    <message>
        <source>to nazwa zastrzeżona w Windows dla urządzenia (CON, NUL, COM1, LPT1…), nie dla pliku</source>
        <translation>Windows reserves this name for a device (CON, NUL, COM1, LPT1…), not a file</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2.</source>
        <translation>Cannot read the file %1: %2.</translation>
    </message>
    <message>
        <source>Plik %1 jest za duży: największy, jaki program czyta, ma %2 MiB.</source>
        <translation>The file %1 is too large: the largest the program reads has %2 MiB.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2.</source>
        <translation>Cannot save the file %1: %2.</translation>
    </message>
    <message>
        <source>błąd systemu nr %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>błąd systemu Windows %1</source>
        <translation>Windows error %1</translation>
    </message>
    <message>
        <source>nie można znaleźć komputera w sieci</source>
        <translation>the network computer cannot be found</translation>
    </message>
    <message>
        <source>komputer w sieci nie udostępnia takiego folderu</source>
        <translation>the network computer shares no such folder</translation>
    </message>
    <message>
        <source>ścieżka sieciowa nie prowadzi do udostępnionego folderu</source>
        <translation>the network path does not lead to a shared folder</translation>
    </message>
    <message>
        <source>nieprawidłowa ścieżka</source>
        <translation>invalid path</translation>
    </message>
    <message>
        <source>komputer w sieci odmówił dostępu</source>
        <translation>the network computer refused access</translation>
    </message>
    <message>
        <source>połączenie z komputerem w sieci nie działa</source>
        <translation>the connection to the network computer is not working</translation>
    </message>
    <message>
        <source>nie ma takiego dysku</source>
        <translation>no such drive</translation>
    </message>
    <message>
        <source>dysk nie jest gotowy (brak nośnika?)</source>
        <translation>the drive is not ready (no medium?)</translation>
    </message>
    <message>
        <source>dowiązania w ścieżce tworzą pętlę</source>
        <translation>the links in the path form a loop</translation>
    </message>
    <message>
        <source>„%1”</source>
        <extracomment>A file&apos;s name in the language&apos;s own quotation marks.</extracomment>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>Flight</name>
    <message>
        <source>Miejscowość</source>
        <translation>Release point</translation>
    </message>
    <message>
        <source>Numer lotu</source>
        <translation>Flight number</translation>
    </message>
    <message>
        <source>Data lotu</source>
        <translation>Flight date</translation>
    </message>
    <message>
        <source>Liczba gołębi startowych</source>
        <translation>Pigeons basketed</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Release point</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Nr lotu</source>
        <translation>Flight no.</translation>
    </message>
    <message>
        <source>Wkładanych</source>
        <translation>Basketed</translation>
    </message>
</context>
<context>
    <name>FlightPage</name>
    <message>
        <source>Edytuj lot</source>
        <translation>Edit flight</translation>
    </message>
    <message>
        <source>Miejscowość - </source>
        <translation>Release point - </translation>
    </message>
    <message>
        <source>Data lotu -</source>
        <translation>Flight date -</translation>
    </message>
    <message>
        <source>Data lotu, część 1</source>
        <translation>Flight date, part 1</translation>
    </message>
    <message>
        <source>Data lotu, część 2</source>
        <translation>Flight date, part 2</translation>
    </message>
    <message>
        <source>Data lotu, część 3</source>
        <translation>Flight date, part 3</translation>
    </message>
    <message>
        <source>Numer lotu - </source>
        <translation>Flight number - </translation>
    </message>
    <message>
        <source>Liczba gołębi startowych -</source>
        <translation>Pigeons basketed -</translation>
    </message>
    <message>
        <source>Wprowadź dane</source>
        <translation>Enter data</translation>
    </message>
    <message>
        <source>Usuń lot</source>
        <translation>Delete flight</translation>
    </message>
    <message>
        <source>Przesuń w górę</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Przesuń w dół</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Zapisz do bufora</source>
        <translation>Copy to buffer</translation>
    </message>
    <message>
        <source>Wstaw z bufora</source>
        <translation>Paste from buffer</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Polski</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Line</name>
    <message>
        <source>odpowiada, ale nie tak jak zegar Korvala</source>
        <translation>answers, but not as a Korvala clock does</translation>
    </message>
    <message>
        <source>nic nie odpowiada</source>
        <translation>nothing answers</translation>
    </message>
    <message>
        <source>wyszukiwanie przerwane</source>
        <translation>search stopped</translation>
    </message>
    <message>
        <source>Pamięć emulowanego zegara nie została zachowana w pliku %1: %2. To, co zapisano w zegarze, zniknie po zamknięciu programu.</source>
        <translation>The emulated clock&apos;s memory was not kept in the file %1: %2. What was written into the clock will be gone when the program closes.</translation>
    </message>
    <message>
        <source> — nie działa: </source>
        <translation> — not working: </translation>
    </message>
    <message>
        <source>brak sterownika (kod %1 w Menedżerze urządzeń); zainstaluj sterownik przewodu od jego producenta</source>
        <translation>no driver (code %1 in Device Manager); install the cable&apos;s driver from its maker</translation>
    </message>
    <message>
        <source>urządzenie jest wyłączone (kod %1 w Menedżerze urządzeń); włącz je tam</source>
        <translation>the device is disabled (code %1 in Device Manager); enable it there</translation>
    </message>
    <message>
        <source>sterownik nie uruchomił urządzenia (kod %1 w Menedżerze urządzeń); przewody z podrobionym układem PL2303 działają tylko ze starszym sterownikiem, przewody z układem FTDI działają zawsze</source>
        <translation>the driver did not start the device (code %1 in Device Manager); cables with a counterfeit PL2303 chip work only with an older driver, cables with an FTDI chip always work</translation>
    </message>
    <message>
        <source>Nie można otworzyć portu %1: %2</source>
        <translation>Cannot open the port %1: %2</translation>
    </message>
    <message>
        <source>port jest zajęty przez inny program. Zamknij program, który go używa, i spróbuj ponownie.</source>
        <translation>the port is taken by another program. Close the program that uses it and try again.</translation>
    </message>
    <message>
        <source>brak uprawnień do urządzenia %1. Dodaj swoje konto do grupy „%2” (na przykład: sudo usermod -aG %2 $USER), zaloguj się ponownie i spróbuj jeszcze raz.</source>
        <translation>no permission for the device %1. Add your account to the group &quot;%2&quot; (for example: sudo usermod -aG %2 $USER), log in again and try once more.</translation>
    </message>
    <message>
        <source>brak uprawnień do urządzenia %1. Sprawdź uprawnienia do urządzenia.</source>
        <translation>no permission for the device %1. Check the permissions of the device.</translation>
    </message>
    <message>
        <source>nie ma takiego urządzenia (czy przewód jest podłączony?)</source>
        <translation>no such device (is the cable connected?)</translation>
    </message>
    <message>
        <source>brak dostępu do urządzenia</source>
        <translation>no access to the device</translation>
    </message>
    <message>
        <source>port jest już otwarty</source>
        <translation>the port is already open</translation>
    </message>
    <message>
        <source>port nie jest otwarty</source>
        <translation>the port is not open</translation>
    </message>
    <message>
        <source>błąd wysyłania danych</source>
        <translation>error sending data</translation>
    </message>
    <message>
        <source>błąd odbioru danych</source>
        <translation>error receiving data</translation>
    </message>
    <message>
        <source>urządzenie zostało odłączone</source>
        <translation>the device was unplugged</translation>
    </message>
    <message>
        <source>urządzenie nie obsługuje tej operacji</source>
        <translation>the device does not support this operation</translation>
    </message>
    <message>
        <source>upłynął czas oczekiwania</source>
        <translation>timed out</translation>
    </message>
    <message>
        <source>nieznany błąd portu</source>
        <translation>unknown port error</translation>
    </message>
    <message>
        <source>%1 (szczegóły: %2)</source>
        <translation>%1 (details: %2)</translation>
    </message>
    <message>
        <source>Błąd zapisu do portu %1: %2.</source>
        <translation>Error writing to the port %1: %2.</translation>
    </message>
    <message>
        <source>Błąd odczytu z portu %1: %2.</source>
        <translation>Error reading from the port %1: %2.</translation>
    </message>
    <message>
        <source>urządzenie zostało odłączone albo linia została rozłączona</source>
        <translation>the device was unplugged or the line was hung up</translation>
    </message>
    <message>
        <source>błąd %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>nie ma takiego portu (czy przewód jest podłączony?)</source>
        <translation>no such port (is the cable connected?)</translation>
    </message>
    <message>
        <source>nie można użyć portu</source>
        <translation>the port cannot be used</translation>
    </message>
    <message>
        <source>port nie przyjmuje ustawień transmisji (szczegóły: %1)</source>
        <translation>the port does not take the transmission settings (details: %1)</translation>
    </message>
    <message>
        <source>Połączenie z portem %1 zostało przerwane: %2. </source>
        <translation>The connection with the port %1 was lost: %2. </translation>
    </message>
    <message>
        <source>Przesyłanie danych zostało przerwane. </source>
        <translation>The data transfer was stopped. </translation>
    </message>
    <message>
        <source>Podłącz zegar; następne przesyłanie otworzy port samo (port wybiera się w menu Ustawienia → Komunikacja).</source>
        <translation>Connect the clock; the next transfer opens the port by itself (the port is chosen under Settings → Communication).</translation>
    </message>
    <message>
        <source>Port %1 nie jest otwarty.</source>
        <translation>The port %1 is not open.</translation>
    </message>
</context>
<context>
    <name>LineLog</name>
    <message>
        <source>otwarto port %1</source>
        <translation>port %1 opened</translation>
    </message>
    <message>
        <source>bajty, na które nic nie czeka, odrzucone</source>
        <translation>bytes nothing waits for, dropped</translation>
    </message>
    <message>
        <source>potwierdzenie zapisu przyjęte</source>
        <translation>write acknowledgement accepted</translation>
    </message>
    <message>
        <source>odpowiedź z danymi przyjęta</source>
        <translation>data reply accepted</translation>
    </message>
    <message>
        <source>odrzucona: zły nagłówek</source>
        <translation>refused: wrong header</translation>
    </message>
    <message>
        <source>odrzucona: to nie potwierdzenie zapisu</source>
        <translation>refused: not a write acknowledgement</translation>
    </message>
    <message>
        <source>odrzucona: to nie odpowiedź z danymi</source>
        <translation>refused: not a data reply</translation>
    </message>
    <message>
        <source>odrzucona: zła suma kontrolna (CRC)</source>
        <translation>refused: wrong checksum (CRC)</translation>
    </message>
    <message>
        <source>nieczytelne polecenie</source>
        <translation>unreadable command</translation>
    </message>
    <message>
        <source>zapis, pamięć zewnętrzna, adres %1, %2 bajtów</source>
        <translation>write, external memory, address %1, %2 bytes</translation>
    </message>
    <message>
        <source>zapis, pamięć wewnętrzna, adres %1, %2 bajtów</source>
        <translation>write, internal memory, address %1, %2 bytes</translation>
    </message>
    <message>
        <source>odczyt, pamięć zewnętrzna, adres %1, %2 bajtów</source>
        <translation>read, external memory, address %1, %2 bytes</translation>
    </message>
    <message>
        <source>odczyt, pamięć wewnętrzna, adres %1, %2 bajtów</source>
        <translation>read, internal memory, address %1, %2 bytes</translation>
    </message>
    <message>
        <source>brak odpowiedzi w wyznaczonym czasie (czeka bajtów: %1)</source>
        <translation>no reply in time (bytes waiting: %1)</translation>
    </message>
    <message>
        <source>przesyłanie przerwane przez użytkownika</source>
        <translation>transfer stopped by the user</translation>
    </message>
    <message>
        <source>brak odpowiedzi zegara</source>
        <translation>no answer from the clock</translation>
    </message>
    <message>
        <source>linia zawiodła (%1)</source>
        <translation>the line failed (%1)</translation>
    </message>
    <message>
        <source>sprawdzanie zegara przed zapisem</source>
        <translation>checking the clock before the write</translation>
    </message>
    <message>
        <source>zapis</source>
        <translation>write</translation>
    </message>
    <message>
        <source>odczyt</source>
        <translation>read</translation>
    </message>
    <message>
        <source>przesyłanie przerwane: %1; %2, obszar %3, rekordy %4 z %5</source>
        <translation>transfer ended early: %1; %2, area %3, records %4 of %5</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>Poz.</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Hodowca: %2, numer hodowcy: %3&lt;br&gt;Data: %4&lt;/p&gt;</source>
        <translation>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Breeder: %2, breeder number: %3&lt;br&gt;Date: %4&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ListFormats</name>
    <message>
        <source>Arkusz CSV (*.csv)</source>
        <translation>CSV spreadsheet (*.csv)</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Czyść pola - Nowy arkusz danych</source>
        <translation>Clear the fields - new data sheet</translation>
    </message>
    <message>
        <source>Wczytaj dane z dysku</source>
        <translation>Load data from disk</translation>
    </message>
    <message>
        <source>Zapisz dane na dysk</source>
        <translation>Save data to disk</translation>
    </message>
    <message>
        <source>Czytaj dane z zegara Korvala</source>
        <translation>Read data from the Korvala clock</translation>
    </message>
    <message>
        <source>Zapisz dane do zegara Korvala</source>
        <translation>Write data to the Korvala clock</translation>
    </message>
    <message>
        <source>Koniec programu</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Strony</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Postęp</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Plik</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Czytaj</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Zapisz bazę</source>
        <translation>Save database</translation>
    </message>
    <message>
        <source>Zapisz jako...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Eksportuj spis gołębi…</source>
        <translation>Export pigeon list…</translation>
    </message>
    <message>
        <source>Eksportuj listę lotów…</source>
        <translation>Export flight list…</translation>
    </message>
    <message>
        <source>Importuj gołębie z CSV…</source>
        <translation>Import pigeons from CSV…</translation>
    </message>
    <message>
        <source>Drukuj spis gołębi…</source>
        <translation>Print pigeon list…</translation>
    </message>
    <message>
        <source>Drukuj listę lotów…</source>
        <translation>Print flight list…</translation>
    </message>
    <message>
        <source>Poprzednie odczyty…</source>
        <translation>Previous reads…</translation>
    </message>
    <message>
        <source>Porównaj z plikiem…</source>
        <translation>Compare with file…</translation>
    </message>
    <message>
        <source>Porównaj z zegarem</source>
        <translation>Compare with clock</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Zegar -&gt; PC</source>
        <translation>Clock -&gt; PC</translation>
    </message>
    <message>
        <source>PC -&gt; Zegar</source>
        <translation>PC -&gt; Clock</translation>
    </message>
    <message>
        <source>Komunikacja</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Pytaj przed zapisem do zegara</source>
        <translation>Ask before writing to the clock</translation>
    </message>
    <message>
        <source>Sprawdzaj zapis w zegarze</source>
        <translation>Check the write in the clock</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Zapisz dziennik łącza…</source>
        <translation>Save line log…</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <comment>the program&apos;s menu</comment>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Edycja</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>Pigeon</name>
    <message>
        <source>Nr szablonu</source>
        <translation>Template no.</translation>
    </message>
    <message>
        <source>Szablon</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Obrączka</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Płeć</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Barwa</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Typowany</source>
        <translation>Nominated</translation>
    </message>
    <message>
        <source>Obrączka elektroniczna</source>
        <translation>Chip ring</translation>
    </message>
</context>
<context>
    <name>PigeonCsv</name>
    <message>
        <source>Wiersz %1, kolumna „%2”: %3</source>
        <translation>Row %1, column &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>niedozwolony znak sterujący (kod %1).</source>
        <translation>a control character is not allowed (code %1).</translation>
    </message>
    <message>
        <source>Komórki pliku są rozdzielone przecinkami; program czyta pliki CSV, w których komórki rozdziela średnik (;), jak zapisuje je polski arkusz kalkulacyjny.</source>
        <translation>The file&apos;s cells are separated by commas; the program reads CSV files whose cells are separated by semicolons (;), as a spreadsheet set to a European locale writes them.</translation>
    </message>
    <message>
        <source>Pierwszy wiersz pliku musi być nagłówkiem z nazwami kolumn (%1), a jest w nim „%2”.</source>
        <translation>The first row of the file must be a header with the column names (%1), but it holds &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Nagłówek, kolumna %1: nieznana kolumna „%2”. Znane kolumny: %3.</source>
        <translation>Header, column %1: unknown column &quot;%2&quot;. Known columns: %3.</translation>
    </message>
    <message>
        <source>Nagłówek, kolumna %1: kolumna „%2” jest w nagłówku drugi raz.</source>
        <translation>Header, column %1: the column &quot;%2&quot; is in the header a second time.</translation>
    </message>
    <message>
        <source>W nagłówku brakuje kolumny „%1”.</source>
        <translation>The header lacks the column &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>W nagłówku brakuje kolumny „%1” albo „%2”.</source>
        <translation>The header lacks the column &quot;%1&quot; or &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Wiersz %1: ma komórek %2, a nagłówek ma kolumn %3.</source>
        <translation>Row %1: it has %2 cells, and the header has %3 columns.</translation>
    </message>
    <message>
        <source>pozycja musi być liczbą od 000 do 499.</source>
        <translation>the slot must be a number from 000 to 499.</translation>
    </message>
    <message>
        <source>nie ma szablonu o numerze „%1”.</source>
        <translation>there is no template numbered &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>nie ma szablonu „%1”.</source>
        <translation>there is no template &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>szablon „%1” nie zgadza się z numerem szablonu %2.</source>
        <translation>the template &quot;%1&quot; does not match the template number %2.</translation>
    </message>
    <message>
        <source>podaj szablon albo jego numer.</source>
        <translation>give the template or its number.</translation>
    </message>
    <message>
        <source>„%1” nie jest numerem obrączki szablonu %2.</source>
        <translation>&quot;%1&quot; is not a ring number of the template %2.</translation>
    </message>
    <message>
        <source>płeć to 0 albo 1.</source>
        <translation>the sex is 0 or 1.</translation>
    </message>
    <message>
        <source>nie ma barwy „%1”.</source>
        <translation>there is no colour &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>wpisz „%1” albo „%2”.</source>
        <translation>enter &quot;%1&quot; or &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>„%1” nie pasuje do szablonu %2 (każda grupa cyfr i liter musi mieć tyle znaków, ile w szablonie).</source>
        <translation>&quot;%1&quot; does not fit the template %2 (each group of digits and letters must have as many characters as in the template).</translation>
    </message>
    <message>
        <source>Zaimportowano gołębi: %1 (pozycje %2).</source>
        <translation>Pigeons imported: %1 (slots %2).</translation>
    </message>
    <message>
        <source> Te same obrączki są już w bazie w innych pozycjach:</source>
        <translation> The same rings are already in the database in other slots:</translation>
    </message>
    <message>
        <source>%1 (pozycje %2 i %3)</source>
        <translation>%1 (slots %2 and %3)</translation>
    </message>
    <message>
        <source> Nic nie zmieniono.</source>
        <translation> Nothing was changed.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku: %1.</source>
        <translation>Cannot read the file: %1.</translation>
    </message>
    <message>
        <source>W pliku nie ma żadnego gołębia.</source>
        <translation>The file holds no pigeon.</translation>
    </message>
    <message>
        <source>pozycja %1 jest już w wierszu %2.</source>
        <translation>the slot %1 is already in row %2.</translation>
    </message>
    <message>
        <source>obrączka %1 jest już w wierszu %2.</source>
        <translation>the ring %1 is already in row %2.</translation>
    </message>
    <message>
        <source>Plik ma %1 gołębi bez pozycji, a wolnych pozycji jest %2; pierwszy, który się nie mieści, jest w wierszu %3.</source>
        <translation>The file has %1 pigeons without a slot, and there are %2 free slots; the first that does not fit is in row %3.</translation>
    </message>
</context>
<context>
    <name>PigeonImport</name>
    <message>
        <source>Obrączka (cały numer)</source>
        <translation>Ring (whole number)</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Litery lub grupa przed rokiem</source>
        <translation>Letters or group before the year</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>martwe</source>
        <translation>dead</translation>
    </message>
    <message>
        <source>aktywne</source>
        <translation>active</translation>
    </message>
    <message>
        <source>sprzedane</source>
        <translation>sold</translation>
    </message>
    <message>
        <source>zaginione</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>rozpłodowe</source>
        <translation>breeders</translation>
    </message>
    <message>
        <source>wypożyczone</source>
        <translation>on loan</translation>
    </message>
    <message>
        <source>wdowieństwo</source>
        <translation>widowhood</translation>
    </message>
    <message>
        <source>ma komórek %1, a nagłówek ma kolumn %2</source>
        <translation>has %1 cells, and the header has %2 columns</translation>
    </message>
    <message>
        <source>płeć „%1” nie jest 0, 1, 2 ani 3</source>
        <translation>sex “%1” is not 0, 1, 2 or 3</translation>
    </message>
    <message>
        <source>typowany „%1” nie jest „%2” ani „%3”</source>
        <translation>nominated “%1” is neither “%2” nor “%3”</translation>
    </message>
    <message>
        <source>„%1” nie ma postaci POLE=KOLUMNA</source>
        <translation>“%1” is not of the form FIELD=COLUMN</translation>
    </message>
    <message>
        <source>nieznane pole „%1” (znane: %2)</source>
        <translation>unknown field “%1” (known: %2)</translation>
    </message>
    <message>
        <source>pole „%1” podano drugi raz</source>
        <translation>field “%1” given a second time</translation>
    </message>
    <message>
        <source>plik nie ma kolumny „%1” (kolumn: %2)</source>
        <translation>the file has no column “%1” (columns: %2)</translation>
    </message>
    <message>
        <source>nieznany status „%1” (znane: %2 albo ich numery 0–6)</source>
        <translation>unknown status “%1” (known: %2 or their numbers 0–6)</translation>
    </message>
    <message>
        <source>status „%1” podano drugi raz</source>
        <translation>status “%1” given a second time</translation>
    </message>
    <message>
        <source>plik nie ma kolumny %1 (kolumn: %2)</source>
        <translation>the file has no column %1 (columns: %2)</translation>
    </message>
    <message>
        <source>ta obrączka jest już w spisie (pozycja %1)</source>
        <translation>this ring is already in the list (slot %1)</translation>
    </message>
    <message>
        <source>ta obrączka jest już w wierszu %1</source>
        <translation>this ring is already in row %1</translation>
    </message>
    <message>
        <source>Wskaż kolumnę z całym numerem obrączki albo kolumny kraju, numeru i roku.</source>
        <translation>Choose the column with the whole ring number, or the columns of country, number and year.</translation>
    </message>
    <message>
        <source>„%1” (gołębi: %2)</source>
        <translation>“%1” (pigeons: %2)</translation>
    </message>
    <message>
        <source>Program nie zna barw: %1. Wskaż, którą barwą jest każda z nich.</source>
        <translation>The program does not know these colours: %1. Choose which colour each of them is.</translation>
    </message>
    <message>
        <source>Plik ma %1 gołębi do wpisania, a wolnych pozycji jest %2.</source>
        <translation>The file has %1 pigeons to enter, and there are %2 free slots.</translation>
    </message>
    <message>
        <source>wiersz %1 („%2”): %3</source>
        <translation>row %1 (“%2”): %3</translation>
    </message>
    <message>
        <source>Wiersze, które nie pasują (%1):</source>
        <translation>Rows that do not fit (%1):</translation>
    </message>
    <message>
        <source>W pliku nie ma gołębia do wpisania.</source>
        <translation>The file has no pigeon to enter.</translation>
    </message>
    <message>
        <source>Gołębie wpisane: %1 (pozycje %2).</source>
        <translation>Pigeons entered: %1 (slots %2).</translation>
    </message>
    <message>
        <source>ukryte</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source> Pominięte gołębie: %1.</source>
        <translation> Pigeons left out: %1.</translation>
    </message>
    <message>
        <source> Pominięte wiersze (%1):</source>
        <translation> Rows left out (%1):</translation>
    </message>
    <message>
        <source>status „%1” nie jest liczbą od 0 do 6</source>
        <translation>status “%1” is not a number from 0 to 6</translation>
    </message>
    <message>
        <source>kolumna %1 („%2”): %3</source>
        <translation>column %1 (“%2”): %3</translation>
    </message>
    <message>
        <source>komórka ma znaków %1, a pole mieści najwyżej %2</source>
        <translation>the cell has %1 characters, and the field holds at most %2</translation>
    </message>
    <message>
        <source>płeć „%1” nie jest 0, 1, „1,0” (samiec) ani „0,1” (samica)</source>
        <translation>sex “%1” is not 0, 1, “1,0” (cock) or “0,1” (hen)</translation>
    </message>
    <message>
        <source>„%1” nie jest True, False, 1 ani 0</source>
        <translation>“%1” is not True, False, 1 or 0</translation>
    </message>
    <message>
        <source>%1 z obrączką elektroniczną</source>
        <translation>%1 with a chip ring</translation>
    </message>
    <message>
        <source>%1 z danymi zegara</source>
        <translation>%1 with clock data</translation>
    </message>
    <message>
        <source> Pominięto pozycje bez gołębia, które nie są puste: %1.</source>
        <translation> Slots without a pigeon that are not empty were passed over: %1.</translation>
    </message>
    <message>
        <source>Gołębie do wpisania: %1 (pozycje %2).</source>
        <translation>Pigeons to enter: %1 (slots %2).</translation>
    </message>
    <message>
        <source>Nic nie zostanie wpisane.</source>
        <translation>Nothing will be entered.</translation>
    </message>
</context>
<context>
    <name>PigeonPage</name>
    <message>
        <source>Szukaj obrączki (Ctrl+F)</source>
        <translation>Find a ring (Ctrl+F)</translation>
    </message>
    <message>
        <source>Szukaj obrączki</source>
        <translation>Find a ring</translation>
    </message>
    <message>
        <source>Edytuj gołębia</source>
        <translation>Edit pigeon</translation>
    </message>
    <message>
        <source>Szablon -</source>
        <translation>Template -</translation>
    </message>
    <message>
        <source>Numer rodowy -</source>
        <translation>Ring number -</translation>
    </message>
    <message>
        <source>Numer rodowy, część 1</source>
        <translation>Ring number, part 1</translation>
    </message>
    <message>
        <source>Numer rodowy, część 2</source>
        <translation>Ring number, part 2</translation>
    </message>
    <message>
        <source>Numer rodowy, część 3</source>
        <translation>Ring number, part 3</translation>
    </message>
    <message>
        <source>Płeć -</source>
        <translation>Sex -</translation>
    </message>
    <message>
        <source>Barwa -</source>
        <translation>Colour -</translation>
    </message>
    <message>
        <source>Typowany -</source>
        <translation>Nominated -</translation>
    </message>
    <message>
        <source>Wprowadź dane</source>
        <translation>Enter data</translation>
    </message>
    <message>
        <source>Usuń gołębia</source>
        <translation>Delete pigeon</translation>
    </message>
    <message>
        <source>Przesuń w górę</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Przesuń w dół</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Zapisz do bufora</source>
        <translation>Copy to buffer</translation>
    </message>
    <message>
        <source>Wstaw z bufora</source>
        <translation>Paste from buffer</translation>
    </message>
    <message>
        <source>Statystyka</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Liczba spisanych - </source>
        <translation>Entered - </translation>
    </message>
    <message>
        <source>Liczba przyp. - </source>
        <translation>Assigned - </translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja:</source>
        <translation>Last modified:</translation>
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
        <translation>Port:</translation>
    </message>
    <message>
        <source>Port szeregowy</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>Wykryj zegar</source>
        <translation>Find the clock</translation>
    </message>
    <message>
        <source>Sprawdza kolejno porty i wybiera ten, na którym odpowiada zegar Korvala.</source>
        <translation>Tries the ports one by one and chooses the one on which the Korvala clock answers.</translation>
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
        <translation>Cannot take the port settings from the file %1: %2. The program uses the port COM1 with the clock&apos;s settings.</translation>
    </message>
    <message>
        <source> Program używa portu COM1 z ustawieniami zegara i nie zmieni tego pliku.</source>
        <translation> The program uses the port COM1 with the clock&apos;s settings and will not change this file.</translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień portu do pliku %1: %2. Wybrany port pozostaje w użyciu do końca pracy programu.</source>
        <translation>Cannot save the port settings in the file %1: %2. The chosen port stays in use until the program ends.</translation>
    </message>
    <message>
        <source>plik jest za duży (ponad 16 MiB), więc program go nie zmienia</source>
        <translation>the file is too large (over 16 MiB), so the program does not change it</translation>
    </message>
    <message>
        <source>to nie jest plik tekstowy ustawień, więc program go nie zmienia</source>
        <translation>it is not a text file of settings, so the program does not change it</translation>
    </message>
    <message>
        <source>nie można utworzyć folderu</source>
        <translation>the folder cannot be created</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>to nie jest plik tekstowy ustawień (są w nim bajty zerowe)</source>
        <translation>it is not a text file of settings (it holds zero bytes)</translation>
    </message>
    <message>
        <source>nie ma w nim sekcji [ComPort1]</source>
        <translation>it has no section [ComPort1]</translation>
    </message>
    <message>
        <source>„%1” nie jest portem szeregowym (port to %2)</source>
        <translation>&quot;%1&quot; is not a serial port (a port is %2)</translation>
    </message>
    <message>
        <source>nazwa urządzenia (ttyUSB0), ścieżka /dev/... albo COM1–COM%1</source>
        <translation>a device name (ttyUSB0), a path /dev/... or COM1–COM%1</translation>
    </message>
</context>
<context>
    <name>QtUserDialogs</name>
    <message>
        <source>Ostrzeżenie</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Nie pytaj więcej</source>
        <translation>Don&apos;t ask again</translation>
    </message>
    <message>
        <source>Pokaż różnice…</source>
        <translation>Show differences…</translation>
    </message>
    <message>
        <source>Zapisz jako</source>
        <translation>Save as</translation>
    </message>
</context>
<context>
    <name>RingReading</name>
    <message>
        <source>rok „%1” nie ma dwóch ani czterech cyfr</source>
        <translation>the year “%1” has neither two nor four digits</translation>
    </message>
    <message>
        <source>rok %1 jest spoza lat 1950–2049</source>
        <translation>the year %1 is outside 1950–2049</translation>
    </message>
    <message>
        <source>brak kodu kraju</source>
        <translation>no country code</translation>
    </message>
    <message>
        <source>nieznany kod kraju „%1”</source>
        <translation>unknown country code “%1”</translation>
    </message>
    <message>
        <source>obrączka nie mieści się w szablonie %1</source>
        <translation>the ring does not fit the template %1</translation>
    </message>
    <message>
        <source>za długi numer obrączki</source>
        <translation>the ring number is too long</translation>
    </message>
    <message>
        <source>„%1” nie jest numerem obrączki (kod kraju, rok i numer, np. NL-24-1234567)</source>
        <translation>“%1” is not a ring number (country code, year and number, e.g. NL-24-1234567)</translation>
    </message>
</context>
<context>
    <name>Rings</name>
    <message>
        <source>&apos;%1&apos; nie jest prawidłową grupą liter: należy wpisać %2 litery od A do Z.</source>
        <translation>&apos;%1&apos; is not a valid group of letters: enter %2 letters from A to Z.</translation>
    </message>
    <message>
        <source>[nieznany szablon %1]</source>
        <translation>[unknown template %1]</translation>
    </message>
    <message>
        <source>Wybierz szablon numeru rodowego.</source>
        <translation>Choose the template of the ring number.</translation>
    </message>
    <message>
        <source>Barwa nr %1</source>
        <translation>Colour no. %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Liczba wierszy</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Rodzaj drukarki</source>
        <translation>Printer type</translation>
    </message>
    <message>
        <source>Kod PIN1</source>
        <translation>PIN1 code</translation>
    </message>
    <message>
        <source>Kod PIN2</source>
        <translation>PIN2 code</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Nr telefonu</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>Limit sms</source>
        <translation>SMS limit</translation>
    </message>
    <message>
        <source>Wygaszacz</source>
        <translation>Screen saver</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Rodzaj drukarki -</source>
        <translation>Printer type -</translation>
    </message>
    <message>
        <source>Liczba wierszy -</source>
        <translation>Lines -</translation>
    </message>
    <message>
        <source>Kod PIN1 -</source>
        <translation>PIN1 code -</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 1</source>
        <translation>PIN1 code digit 1</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 2</source>
        <translation>PIN1 code digit 2</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 3</source>
        <translation>PIN1 code digit 3</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 4</source>
        <translation>PIN1 code digit 4</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 5</source>
        <translation>PIN1 code digit 5</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 6</source>
        <translation>PIN1 code digit 6</translation>
    </message>
    <message>
        <source>Kod PIN2 -</source>
        <translation>PIN2 code -</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 1</source>
        <translation>PIN2 code digit 1</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 2</source>
        <translation>PIN2 code digit 2</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 3</source>
        <translation>PIN2 code digit 3</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 4</source>
        <translation>PIN2 code digit 4</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 5</source>
        <translation>PIN2 code digit 5</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 6</source>
        <translation>PIN2 code digit 6</translation>
    </message>
    <message>
        <source>SMS -</source>
        <translation>SMS -</translation>
    </message>
    <message>
        <source>Włączony</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Nr telefonu -</source>
        <translation>Phone no. -</translation>
    </message>
    <message>
        <source>Limit sms -</source>
        <translation>SMS limit -</translation>
    </message>
    <message>
        <source>Wygaszacz -</source>
        <translation>Screen saver -</translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>Pozycja</source>
        <translation>Slot</translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>&lt;Puste&gt;</source>
        <translation>&lt;Empty&gt;</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>usunięcie gołębia %1</source>
        <translation>deleting pigeon %1</translation>
    </message>
    <message>
        <source>usunięcie lotu %1</source>
        <translation>deleting flight %1</translation>
    </message>
    <message>
        <source>przesunięcie gołębia %1 w górę</source>
        <translation>moving pigeon %1 up</translation>
    </message>
    <message>
        <source>przesunięcie lotu %1 w górę</source>
        <translation>moving flight %1 up</translation>
    </message>
    <message>
        <source>przesunięcie gołębia %1 w dół</source>
        <translation>moving pigeon %1 down</translation>
    </message>
    <message>
        <source>przesunięcie lotu %1 w dół</source>
        <translation>moving flight %1 down</translation>
    </message>
    <message>
        <source>wstawienie gołębia z bufora do pozycji %1</source>
        <translation>pasting a pigeon from the buffer into slot %1</translation>
    </message>
    <message>
        <source>wstawienie lotu z bufora do pozycji %1</source>
        <translation>pasting a flight from the buffer into slot %1</translation>
    </message>
    <message>
        <source>wprowadzenie danych gołębia %1</source>
        <translation>entering data for pigeon %1</translation>
    </message>
    <message>
        <source>wprowadzenie danych lotu %1</source>
        <translation>entering data for flight %1</translation>
    </message>
    <message>
        <source>odczyt z zegara (%1)</source>
        <translation>reading the clock (%1)</translation>
    </message>
    <message>
        <source>zmiana pola „%1”</source>
        <translation>changing the “%1” field</translation>
    </message>
    <message>
        <source>zmiana wyboru danych do synchronizacji</source>
        <translation>changing what is synchronised</translation>
    </message>
    <message numerus="yes">
        <source>import %n gołębi</source>
        <comment>import %n gołębia|import %n gołębi</comment>
        <translation>
            <numerusform>importing %n pigeon</numerusform>
            <numerusform>importing %n pigeons</numerusform>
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
        <translation>Pigeon list</translation>
    </message>
    <message>
        <source>Lista lotow</source>
        <translation>Flight list</translation>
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
        <translation>The text &quot;%1&quot; contains invalid characters.</translation>
    </message>
    <message>
        <source>Znaku &quot;%1&quot; nie można zapisać (kodowanie Windows-1250 go nie zawiera).</source>
        <translation>The character &quot;%1&quot; cannot be stored (the Windows-1250 encoding lacks it).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nie jest prawidłową liczbą całkowitą.</source>
        <translation>&apos;%1&apos; is not a valid whole number.</translation>
    </message>
    <message>
        <source>(znaki sterujące zapisano jako \x…, \u…, a ukośnik jako \\)</source>
        <translation>(control characters written as \x…, \u…, and a backslash as \\)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Żaden plik nie został zmieniony.</source>
        <translation>No file was changed.</translation>
    </message>
    <message>
        <source>Podaj je opcją --areas.</source>
        <translation>Give them with the option --areas.</translation>
    </message>
    <message>
        <source>Dane o hodowcy odczytano prawidłowo.</source>
        <translation>The breeder data were read correctly.</translation>
    </message>
    <message>
        <source>Spis gołębi odczytany prawidłowo.</source>
        <translation>The pigeon list was read correctly.</translation>
    </message>
    <message>
        <source>Lista lotów odczytana prawidłowo.</source>
        <translation>The flight list was read correctly.</translation>
    </message>
    <message>
        <source>Ustawienia odczytano prawidłowo.</source>
        <translation>The settings were read correctly.</translation>
    </message>
    <message>
        <source>Spis gołębi zapisano prawidłowo.</source>
        <translation>The pigeon list was written correctly.</translation>
    </message>
    <message>
        <source>Lista lotów zapisana prawidłowo.</source>
        <translation>The flight list was written correctly.</translation>
    </message>
    <message>
        <source>Ustawienia zapisane prawidłowo.</source>
        <translation>The settings were written correctly.</translation>
    </message>
    <message>
        <source>Dane odczytano prawidłowo.</source>
        <translation>The data were read correctly.</translation>
    </message>
    <message>
        <source>Dane zapisano prawidłowo.</source>
        <translation>The data were written correctly.</translation>
    </message>
    <message>
        <source>Zapis danych nie jest możliwy. Obrączki zostały przyporządkowane.</source>
        <translation>The data cannot be written. The rings have been assigned.</translation>
    </message>
    <message>
        <source>Zapis danych nie jest możliwy. Trwa lot.</source>
        <translation>The data cannot be written. A flight is in progress.</translation>
    </message>
    <message>
        <source>Trwa transmisja z zegarem. Poczekaj na jej koniec.</source>
        <translation>A transfer with the clock is running. Wait for it to end.</translation>
    </message>
    <message>
        <source>odczyt danych hodowcy</source>
        <translation>reading the breeder data</translation>
    </message>
    <message>
        <source>odczyt spisu gołębi</source>
        <translation>reading the pigeon list</translation>
    </message>
    <message>
        <source>odczyt listy lotów</source>
        <translation>reading the flight list</translation>
    </message>
    <message>
        <source>odczyt ustawień</source>
        <translation>reading the settings</translation>
    </message>
    <message>
        <source>Zegar nie odpowiedział lub odpowiedział błędnie (%1). </source>
        <translation>The clock did not answer or answered wrongly (%1). </translation>
    </message>
    <message>
        <source>Sprawdź kabel i spróbuj ponownie.</source>
        <translation>Check the cable and try again.</translation>
    </message>
    <message>
        <source>Odczytano: %1. Nie odczytano: %2.</source>
        <translation>Read: %1. Not read: %2.</translation>
    </message>
    <message>
        <source>zapis spisu gołębi</source>
        <translation>writing the pigeon list</translation>
    </message>
    <message>
        <source>zapis listy lotów</source>
        <translation>writing the flight list</translation>
    </message>
    <message>
        <source>zapis ustawień</source>
        <translation>writing the settings</translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem spisu gołębi</source>
        <translation>checking the clock before writing the pigeon list</translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem listy lotów</source>
        <translation>checking the clock before writing the flight list</translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem danych</source>
        <translation>checking the clock before writing the data</translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source> Kopia tego, co zegar zawierał przed zapisem: %1.</source>
        <translation> A copy of what the clock held before the write: %1.</translation>
    </message>
    <message>
        <source>W zegarze nic nie zmieniono.</source>
        <translation>Nothing was changed in the clock.</translation>
    </message>
    <message>
        <source>Zapis przerwany w czasie odczytu zegara przed zapisem. </source>
        <translation>Write stopped while the clock was read before the write. </translation>
    </message>
    <message>
        <source>Sprawdzanie zapisu przerwane. </source>
        <translation>Checking the write stopped. </translation>
    </message>
    <message>
        <source>odczyt zegara przed zapisem: %1</source>
        <translation>reading the clock before the write: %1</translation>
    </message>
    <message>
        <source>sprawdzanie zapisu: %1</source>
        <translation>checking the write: %1</translation>
    </message>
    <message>
        <source> Sprawdź kabel i spróbuj ponownie.</source>
        <translation> Check the cable and try again.</translation>
    </message>
    <message>
        <source>Odczyt przed zapisem: %1</source>
        <translation>Reading before the write: %1</translation>
    </message>
    <message>
        <source>Zapis: %1</source>
        <translation>Writing: %1</translation>
    </message>
    <message>
        <source>Sprawdzanie: %1</source>
        <translation>Checking: %1</translation>
    </message>
    <message>
        <source>Odczyt do porównania: %1</source>
        <translation>Reading to compare: %1</translation>
    </message>
    <message>
        <source>Dane zapisano w zegarze, ale ich nie sprawdzono.</source>
        <translation>The data were written into the clock but not checked.</translation>
    </message>
    <message>
        <source>sprawdzono w zegarze</source>
        <translation>checked in the clock</translation>
    </message>
    <message>
        <source>Odczytano zegar.</source>
        <translation>The clock was read.</translation>
    </message>
    <message>
        <source>Zegar zawiera już te dane; niczego nie zapisano.</source>
        <translation>The clock already holds these data; nothing was written.</translation>
    </message>
    <message>
        <source>Nie zaznaczono żadnego obszaru do zapisu. </source>
        <translation>No area is ticked for writing. </translation>
    </message>
    <message>
        <source>Zapis anulowany. W zegarze nic nie zmieniono.</source>
        <translation>Write cancelled. Nothing was changed in the clock.</translation>
    </message>
    <message>
        <source>Zapis przerwany. W zegarze nic nie zmieniono.</source>
        <translation>Write stopped. Nothing was changed in the clock.</translation>
    </message>
    <message>
        <source>Zapis przerwany (%1): zapisano %2. Zegar zawiera częściowo zapisane dane.</source>
        <translation>Write stopped (%1): %2 written. The clock holds partly written data.</translation>
    </message>
    <message>
        <source>Odczyt przerwany. </source>
        <translation>Read stopped. </translation>
    </message>
    <message>
        <source> Zegar zawiera częściowo zapisane dane (%1: zapisano %2). Powtórz zapis.</source>
        <translation> The clock holds partly written data (%1: %2 written). Repeat the write.</translation>
    </message>
    <message>
        <source>Niczego nie zapisano w zegarze: nie udało się zachować kopii tego, co zegar zawiera, a bez niej zapis się nie zaczyna. </source>
        <translation>Nothing was written into the clock: a copy of what the clock holds could not be kept, and without it the write does not start. </translation>
    </message>
    <message>
        <source>Zegar nie zawiera tego, co zapisano (%1): zapis potwierdził każdy rekord, ale odczyt sprawdzający zwrócił inne dane. Powtórz zapis; jeśli błąd wróci, pamięć zegara może być uszkodzona.</source>
        <translation>The clock does not hold what was written (%1): the write acknowledged every record, but the checking read returned other data. Repeat the write; if the error comes back, the clock&apos;s memory may be damaged.</translation>
    </message>
    <message>
        <source>Dane w programie nie zostały zmienione.</source>
        <translation>The data in the program were not changed.</translation>
    </message>
    <message>
        <source>Wybierz je w menu Ustawienia → Synchronizacja.</source>
        <translation>Choose them under Settings → Synchronisation.</translation>
    </message>
    <message>
        <source>Zegar może teraz zawierać częściowo zapisane dane (potwierdził zapis %1). Sprawdź kabel i powtórz zapis.</source>
        <translation>The clock may now hold partly written data (it acknowledged %1 written). Check the cable and repeat the write.</translation>
    </message>
</context>
<context>
    <name>TransferView</name>
    <message>
        <source>Kopia odczytu nie została zachowana (odczyt się udał): %1</source>
        <translation>The copy of the read was not kept (the read itself succeeded): %1</translation>
    </message>
    <message>
        <source>Zapisano: </source>
        <translation>Written: </translation>
    </message>
    <message>
        <source>Odczytano: </source>
        <translation>Read: </translation>
    </message>
    <message>
        <source> (w Synchronizacji nie zaznaczono innych obszarów)</source>
        <translation> (no other areas are ticked under Synchronisation)</translation>
    </message>
    <message>
        <source>nie sprawdzono</source>
        <translation>not checked</translation>
    </message>
    <message>
        <source>Przerwano: %1</source>
        <translation>Broken off: %1</translation>
    </message>
    <message>
        <source> (wcześniej ukończono: %1)</source>
        <translation> (completed before: %1)</translation>
    </message>
    <message>
        <source>Sprawdzenie zapisu wykazało różnice: %1</source>
        <translation>The check of the write found differences: %1</translation>
    </message>
</context>
<context>
    <name>UserChoices</name>
    <message>
        <source>Program będzie mówił językiem „%1” od następnego uruchomienia.</source>
        <translation>The program will speak %1 from the next time it starts.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać ustawień programu w pliku %1. Wybór „%2” obowiązuje tylko do końca pracy programu.</source>
        <translation>The program&apos;s settings could not be saved in the file %1. The choice &quot;%2&quot; holds only until the program ends.</translation>
    </message>
    <message>
        <source>kolumny importu gołębi</source>
        <translation>the columns of the pigeon import</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Przerwij</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>YesNo</name>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>korvala::ComparisonDialog</name>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Porównanie</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Kopiuje pokazane wiersze do schowka, do wklejenia w arkuszu</source>
        <translation>Copies the rows shown to the clipboard, to paste into a spreadsheet</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Obszar:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>Wszystkie obszary (%1)</source>
        <translation>All areas (%1)</translation>
    </message>
    <message>
        <source>W tej bazie</source>
        <translation>In this database</translation>
    </message>
</context>
<context>
    <name>korvala::ImportPreviewDialog</name>
    <message>
        <source>lista gołębi tego programu (pozycje z pliku)</source>
        <translation>this program’s pigeon list (slots from the file)</translation>
    </message>
    <message>
        <source>eksport gołębi z Pigeon Planner</source>
        <translation>pigeon export of Pigeon Planner</translation>
    </message>
    <message>
        <source>arkusz (kolumny wskazuje się niżej)</source>
        <translation>a spreadsheet (choose the columns below)</translation>
    </message>
    <message>
        <source>Pomiń wiersze, które nie pasują, i importuj pozostałe</source>
        <translation>Leave out the rows that do not fit and import the rest</translation>
    </message>
    <message>
        <source>Import gołębi z pliku CSV</source>
        <translation>Importing pigeons from a CSV file</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>Kodowanie:</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>Kolumny pliku</source>
        <translation>The file’s columns</translation>
    </message>
    <message>
        <source>Gołębie o statusie:</source>
        <translation>Pigeons of status:</translation>
    </message>
    <message>
        <source>Wiersz pliku</source>
        <translation>Row of the file</translation>
    </message>
    <message>
        <source>Barwy, których program nie zna</source>
        <translation>Colours the program does not know</translation>
    </message>
    <message>
        <source>Pominięte:</source>
        <translation>Left out:</translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Rozpoznano: %1.</source>
        <translation>Recognised: %1.</translation>
    </message>
    <message>
        <source>gołębie o statusie „%1”: %2</source>
        <translation>pigeons of status “%1”: %2</translation>
    </message>
    <message>
        <source>gołębie ukryte w Pigeon Planner: %1</source>
        <translation>pigeons hidden in Pigeon Planner: %1</translation>
    </message>
    <message>
        <source>(wybierz barwę)</source>
        <translation>(choose a colour)</translation>
    </message>
    <message>
        <source>(bez barwy)</source>
        <translation>(no colour)</translation>
    </message>
    <message>
        <source>%1 (gołębi: %2)</source>
        <translation>%1 (pigeons: %2)</translation>
    </message>
    <message>
        <source>Tego pliku nie można odczytać z tymi ustawieniami.</source>
        <translation>This file cannot be read with these settings.</translation>
    </message>
    <message>
        <source>Gołębie do wpisania: %1. OK wpisuje je do spisu.</source>
        <translation>Pigeons to enter: %1. OK enters them into the list.</translation>
    </message>
    <message>
        <source>„%1” ?</source>
        <translation>“%1” ?</translation>
    </message>
</context>
<context>
    <name>korvala::MainWindow</name>
    <message>
        <source>Kończy przesyłanie po bieżącym rekordzie</source>
        <translation>Stops the transfer after the current record</translation>
    </message>
    <message>
        <source>Nie udało się wczytać tłumaczenia %1, więc program mówi po polsku. Dane są w porządku.</source>
        <translation>The translation %1 could not be loaded, so the program speaks Polish. The data are in order.</translation>
    </message>
    <message>
        <source> — demo (zegar emulowany)</source>
        <translation> — demo (emulated clock)</translation>
    </message>
    <message>
        <source>Program mówi według tłumaczenia %1 dodanego przez użytkownika, nie tego, które przyszło z programem.</source>
        <translation>The program uses the translation %1 added by the user, not the one that came with the program.</translation>
    </message>
    <message>
        <source>Zegar odłączono od portu %1. Następne przesyłanie otworzy port ponownie.</source>
        <translation>The clock was disconnected from port %1. The next transfer opens the port again.</translation>
    </message>
</context>
<context>
    <name>korvala::PigeonPage</name>
    <message>
        <source>Nie znaleziono obrączki „%1”.</source>
        <translation>Ring &quot;%1&quot; not found.</translation>
    </message>
    <message>
        <source>Ta sama obrączka jest już w pozycji %1.</source>
        <translation>The same ring is already in slot %1.</translation>
    </message>
    <message>
        <source>Liczba gołębi w spisie</source>
        <translation>Pigeons in the list</translation>
    </message>
    <message>
        <source>Liczba gołębi z przypisaną obrączką elektroniczną</source>
        <translation>Pigeons with a chip ring assigned</translation>
    </message>
</context>
<context>
    <name>korvala::PortDialog</name>
    <message>
        <source>Sprawdzam %1…</source>
        <translation>Checking %1…</translation>
    </message>
    <message>
        <source>Zegar odpowiada na porcie %1.</source>
        <translation>The clock answers on port %1.</translation>
    </message>
    <message>
        <source>Wyszukiwanie przerwane.</source>
        <translation>Search stopped.</translation>
    </message>
    <message>
        <source>Nie znaleziono zegara.</source>
        <translation>No clock found.</translation>
    </message>
    <message>
        <source>Żaden port nie odpowiedział jak zegar Korvala. Sprawdź, czy zegar jest włączony i podłączony.</source>
        <translation>No port answered as a Korvala clock does. Check that the clock is switched on and connected.</translation>
    </message>
    <message>
        <source>zegar emulowany</source>
        <translation>emulated clock</translation>
    </message>
    <message>
        <source>Wykryj zegar</source>
        <comment>the button&apos;s full caption</comment>
        <translation>Find the clock</translation>
    </message>
</context>
<context>
    <name>kvrtool</name>
    <message>
        <source>--port URZĄDZENIE [--areas OBSZARY] [--log DZIENNIK] WYJŚCIE.kvr</source>
        <translation>--port DEVICE [--areas AREAS] [--log LOG] OUTPUT.kvr</translation>
    </message>
    <message>
        <source>czyta zegar do nowego pliku bazy danych</source>
        <translation>reads the clock into a new database file</translation>
    </message>
    <message>
        <source>--port URZĄDZENIE [--areas OBSZARY] [--log DZIENNIK] [--accept-longer] [--no-check] WEJŚCIE.kvr</source>
        <translation>--port DEVICE [--areas AREAS] [--log LOG] [--accept-longer] [--no-check] INPUT.kvr</translation>
    </message>
    <message>
        <source>zapisuje plik bazy danych do zegara (najpierw zachowuje kopię zegara, po zapisie go sprawdza)</source>
        <translation>writes a database file into the clock (keeps a copy of the clock first, checks it after the write)</translation>
    </message>
    <message>
        <source>--port URZĄDZENIE [--json] [--log DZIENNIK] BAZA.kvr</source>
        <translation>--port DEVICE [--json] [--log LOG] DATABASE.kvr</translation>
    </message>
    <message>
        <source>wypisuje różnice między plikiem bazy danych a zegarem (niczego nie zapisuje)</source>
        <translation>lists the differences between a database file and the clock (writes nothing)</translation>
    </message>
    <message>
        <source>[--json] PLIK.kvr</source>
        <translation>[--json] FILE.kvr</translation>
    </message>
    <message>
        <source>pokazuje, co zawiera plik bazy danych</source>
        <translation>shows what a database file holds</translation>
    </message>
    <message>
        <source>[--json] A.kvr B.kvr</source>
        <translation>[--json] A.kvr B.kvr</translation>
    </message>
    <message>
        <source>wypisuje różnice między dwoma plikami bazy danych</source>
        <translation>lists the differences between two database files</translation>
    </message>
    <message>
        <source>[--json]</source>
        <translation>[--json]</translation>
    </message>
    <message>
        <source>wypisuje porty szeregowe komputera</source>
        <translation>lists the computer&apos;s serial ports</translation>
    </message>
    <message>
        <source>[--port URZĄDZENIE]...</source>
        <translation>[--port DEVICE]...</translation>
    </message>
    <message>
        <source>szuka portu, na którym odpowiada zegar</source>
        <translation>looks for the port on which the clock answers</translation>
    </message>
    <message>
        <source>zapisuje spis gołębi albo listę lotów jako CSV albo PDF</source>
        <translation>saves the pigeon list or the flight list as CSV or PDF</translation>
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
        <translation>Exit codes:
  0  success
  1  file: it cannot be read or written, or its data are wrong
  2  wrong command line
  3  transfer succeeded, but the log (--log) was not saved
  4  the port cannot be opened or failed during the transfer
  5  the clock did not answer (detect: no clock answered)
  6  the clock refused the write (rings assigned, a flight in progress)
  7  write checked: the clock does not hold what was written (the copy from before the write is kept)
  diff, compare: 0 databases equal, 1 they differ, 2 file or command-line error (as diff);
     compare: 4 and 5 as above
  128 + signal number: transfer stopped by a signal (130 Ctrl+C, 143 SIGTERM, 129 SIGHUP)</translation>
    </message>
    <message>
        <source>Odczyt i zapis zegara Korvala, wyszukiwanie zegara oraz pliki bazy danych.
</source>
        <translation>Reading and writing the Korvala clock, finding the clock, and database files.
</translation>
    </message>
    <message>
        <source>nie udało się wczytać tłumaczenia %1; komunikaty są po polsku.</source>
        <translation>the translation %1 could not be loaded; messages are in Polish.</translation>
    </message>
    <message>
        <source>Port szeregowy zegara (%1); dla detect może się powtarzać.</source>
        <translation>The clock&apos;s serial port (%1); may be repeated for detect.</translation>
    </message>
    <message>
        <source>URZĄDZENIE</source>
        <translation>DEVICE</translation>
    </message>
    <message>
        <source>Obszary: pigeons, flights, settings, all. Domyślnie read czyta wszystkie, a write zapisuje te, które zapisał w pliku odczyt (read).</source>
        <translation>Areas: pigeons, flights, settings, all. By default read reads them all, and write writes those that the read (read) recorded in the file.</translation>
    </message>
    <message>
        <source>OBSZARY</source>
        <translation>AREAS</translation>
    </message>
    <message>
        <source>Dziennik łącza: każda ramka przesłana w obie strony, z czasem; zapisywany po zakończeniu przesyłania.</source>
        <translation>Line log: every frame sent either way, with its time; saved when the transfer ends.</translation>
    </message>
    <message>
        <source>DZIENNIK</source>
        <translation>LOG</translation>
    </message>
    <message>
        <source>Wynik w formacie JSON.</source>
        <translation>Output as JSON.</translation>
    </message>
    <message>
        <source>Lista: pigeons (spis gołębi) albo flights (lista lotów).</source>
        <translation>List: pigeons (pigeon list) or flights (flight list).</translation>
    </message>
    <message>
        <source>LISTA</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Zapis bez odczytu sprawdzającego; kopia zegara sprzed zapisu powstaje zawsze.</source>
        <translation>Write without the checking read; the copy of the clock from before the write is always made.</translation>
    </message>
    <message>
        <source>Przyjmuje plik bazy dłuższy niż baza danych (10276 bajtów): liczy się jego początek, reszta przepada.</source>
        <translation>Accepts a database file longer than a database (10276 bytes): its beginning counts, the rest is dropped.</translation>
    </message>
    <message>
        <source>Język komunikatów: %1 (domyślnie język systemu).</source>
        <translation>Language of the messages: %1 (by default the system&apos;s language).</translation>
    </message>
    <message>
        <source>JĘZYK</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>polecenie</source>
        <translation>command</translation>
    </message>
    <message>
        <source>jedno z poleceń powyżej</source>
        <translation>one of the commands above</translation>
    </message>
    <message>
        <source>pliki</source>
        <translation>files</translation>
    </message>
    <message>
        <source>pliki, których polecenie potrzebuje</source>
        <translation>the files the command needs</translation>
    </message>
    <message>
        <source>opcja --lang podana %1 razy; podaj ją raz.</source>
        <translation>option --lang given %1 times; give it once.</translation>
    </message>
    <message>
        <source>nieznany język „%1”; kvrtool mówi: %2.</source>
        <translation>unknown language &quot;%1&quot;; kvrtool speaks: %2.</translation>
    </message>
    <message>
        <source>podaj polecenie (kvrtool --help).</source>
        <translation>give a command (kvrtool --help).</translation>
    </message>
    <message>
        <source>nieznane polecenie „%1” (kvrtool --help).</source>
        <translation>unknown command &quot;%1&quot; (kvrtool --help).</translation>
    </message>
    <message>
        <source> Użycie: kvrtool %1 %2</source>
        <translation> Usage: kvrtool %1 %2</translation>
    </message>
    <message>
        <source>polecenie %1 przyjmuje plików: %2.</source>
        <translation>the command %1 takes %2 file(s).</translation>
    </message>
    <message>
        <source>polecenie %1 nie przyjmuje opcji %2.</source>
        <translation>the command %1 does not take the option %2.</translation>
    </message>
    <message>
        <source>polecenie %1 wymaga opcji %2.</source>
        <translation>the command %1 needs the option %2.</translation>
    </message>
    <message>
        <source>opcja %1 podana %2 razy; podaj ją raz.</source>
        <translation>option %1 given %2 times; give it once.</translation>
    </message>
    <message>
        <source>dziennik „%1” to ten sam plik co baza danych „%2”; podaj dla dziennika inny plik.</source>
        <translation>the log &quot;%1&quot; is the same file as the database &quot;%2&quot;; give another file for the log.</translation>
    </message>
    <message>
        <source>nie można zapisać dziennika „%1”: %2.</source>
        <translation>cannot save the log &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>nieznany port „%1”; port to %2.</source>
        <translation>unknown port &quot;%1&quot;; a port is %2.</translation>
    </message>
    <message>
        <source>Podłącz zegar i uruchom polecenie ponownie (port wskazuje opcja --port).</source>
        <translation>Connect the clock and run the command again (the option --port names the port).</translation>
    </message>
    <message>
        <source>ostrzeżenie: dziennik łącza nie został zapisany. %1</source>
        <translation>warning: the line log was not saved. %1</translation>
    </message>
    <message>
        <source>wynik „%1” to ten sam plik co dane wejściowe „%2”; podaj dla wyniku inny plik. Nic nie zapisano.</source>
        <translation>the output &quot;%1&quot; is the same file as the input &quot;%2&quot;; give another file for the output. Nothing was saved.</translation>
    </message>
    <message>
        <source> Polecenie nie używa takiego pliku bez opcji --accept-longer.</source>
        <translation> The command does not use such a file without the option --accept-longer.</translation>
    </message>
    <message>
        <source>ostrzeżenie: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>plik „%1” zmienił się w czasie pracy polecenia (zapisał go inny program); nie został nadpisany.</source>
        <translation>the file &quot;%1&quot; changed while the command ran (another program saved it); it was not overwritten.</translation>
    </message>
    <message>
        <source>Sprawdzam %1...</source>
        <translation>Checking %1...</translation>
    </message>
    <message>
        <source>żaden zegar nie odpowiedział.</source>
        <translation>no clock answered.</translation>
    </message>
    <message>
        <source>Obszar	Miejsce	Pole	%1	%2</source>
        <translation>Area	Slot	Field	%1	%2</translation>
    </message>
    <message>
        <source>podaj listę: --list pigeons albo --list flights.</source>
        <translation>give the list: --list pigeons or --list flights.</translation>
    </message>
    <message>
        <source>z pliku CSV wczytuje się tylko spis gołębi: --list pigeons.</source>
        <translation>only the pigeon list is read from a CSV file: --list pigeons.</translation>
    </message>
    <message>
        <source>Nie znaleziono portów szeregowych.</source>
        <translation>No serial ports found.</translation>
    </message>
    <message>
        <source>, nr seryjny %1</source>
        <translation>, serial number %1</translation>
    </message>
    <message>
        <source>, USB %1:%2</source>
        <translation>, USB %1:%2</translation>
    </message>
    <message>
        <source>nieznane obszary „%1” (pigeons, flights, settings, all).</source>
        <translation>unknown areas &quot;%1&quot; (pigeons, flights, settings, all).</translation>
    </message>
    <message>
        <source>nie można zapisać pliku „%1”: %2. Zegar nie został odczytany.</source>
        <translation>cannot save the file &quot;%1&quot;: %2. The clock was not read.</translation>
    </message>
    <message>
        <source>odczyt nie skończył się w całości</source>
        <translation>the read did not end whole</translation>
    </message>
    <message>
        <source>kopia odczytu nie została zachowana: %1</source>
        <translation>the copy of the read was not kept: %1</translation>
    </message>
    <message>
        <source> Odczytane dane są w kopii odczytu: %1</source>
        <translation> The data read are in the copy of the read: %1</translation>
    </message>
    <message>
        <source>Zapisano %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>Liczba spisanych: %1</source>
        <translation>Entered: %1</translation>
    </message>
    <message>
        <source>Liczba przyp.: %1</source>
        <translation>Assigned: %1</translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja: %1</source>
        <translation>Last modified: %1</translation>
    </message>
    <message>
        <source>  Rodzaj drukarki: %1</source>
        <translation>  Printer type: %1</translation>
    </message>
    <message>
        <source>  Liczba wierszy: %1</source>
        <translation>  Lines: %1</translation>
    </message>
    <message>
        <source>  Kod PIN1: %1</source>
        <translation>  PIN1 code: %1</translation>
    </message>
    <message>
        <source>  Kod PIN2: %1</source>
        <translation>  PIN2 code: %1</translation>
    </message>
    <message>
        <source>  SMS: %1</source>
        <translation>  SMS: %1</translation>
    </message>
    <message>
        <source>włączony</source>
        <translation>on</translation>
    </message>
    <message>
        <source>wyłączony</source>
        <translation>off</translation>
    </message>
    <message>
        <source>  Nr telefonu: %1</source>
        <translation>  Phone number: %1</translation>
    </message>
    <message>
        <source>  Limit sms: %1</source>
        <translation>  SMS limit: %1</translation>
    </message>
    <message>
        <source>  Wygaszacz: %1</source>
        <translation>  Screen saver: %1</translation>
    </message>
    <message>
        <source>plik „%1” nie wskazuje obszarów do zapisu; podaj je: --areas pigeons,flights,settings.</source>
        <translation>the file &quot;%1&quot; names no areas to write; give them: --areas pigeons,flights,settings.</translation>
    </message>
    <message>
        <source>W zegarze zmieniono: %1.</source>
        <translation>Changed in the clock: %1.</translation>
    </message>
    <message>
        <source>nieznany format „%1” (%2).</source>
        <translation>unknown format &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Format eksportu: %1 (domyślnie %2).</source>
        <translation>Export format: %1 (%2 by default).</translation>
    </message>
    <message>
        <source>--list pigeons|flights [--format %1] BAZA.kvr WYNIK</source>
        <translation>--list pigeons|flights [--format %1] DATABASE.kvr RESULT</translation>
    </message>
    <message>
        <source>--colour %1: podaj TEKST=BARWA, BARWA jedną z barw programu (w dowolnym jego języku).</source>
        <translation>--colour %1: give TEXT=COLOUR, COLOUR one of the program’s colours (in any of its languages).</translation>
    </message>
    <message>
        <source>--colour: barwę „%1” podano drugi raz.</source>
        <translation>--colour: the colour “%1” was given a second time.</translation>
    </message>
    <message>
        <source>Plik: %1, %2, separator: %3, kolumny: %4</source>
        <translation>File: %1, %2, separator: %3, columns: %4</translation>
    </message>
    <message>
        <source>%1: %2, %3, płeć %4, typowany: %5 (wiersz %6)</source>
        <translation>%1: %2, %3, sex %4, nominated: %5 (row %6)</translation>
    </message>
    <message>
        <source>opcja --json idzie tylko z --dry-run.</source>
        <translation>option --json goes only with --dry-run.</translation>
    </message>
    <message>
        <source>--list pigeons [--dry-run] [--json] [--skip-unfit] [--status LISTA] [--colour TEKST=BARWA]... [--columns MAPA] [--accept-longer] LISTA.csv BAZA.kvr WYNIK.kvr</source>
        <translation>--list pigeons [--dry-run] [--json] [--skip-unfit] [--status LIST] [--colour TEXT=COLOUR]... [--columns MAP] [--accept-longer] LIST.csv DATABASE.kvr RESULT.kvr</translation>
    </message>
    <message>
        <source>wpisuje gołębie z pliku CSV (własnego, Pigeon Planner albo dowolnego arkusza) do bazy i zapisuje wynik (WYNIK może być tą samą bazą)</source>
        <translation>enters the pigeons of a CSV file (its own, Pigeon Planner’s or any spreadsheet’s) into the database and writes the result (RESULT may be the same database)</translation>
    </message>
    <message>
        <source>Pokazuje, co import by zrobił, i niczego nie zapisuje.</source>
        <translation>Shows what the import would do, and writes nothing.</translation>
    </message>
    <message>
        <source>Importuje gołębie mimo wierszy, które nie pasują; te wiersze pomija i wymienia.</source>
        <translation>Imports the pigeons in spite of rows that do not fit; those rows are left out and listed.</translation>
    </message>
    <message>
        <source>Pigeon Planner: gołębie o tych statusach (dead, active, sold, lost, breeder, loan, widowhood albo 0–6; domyślnie active,widowhood).</source>
        <translation>Pigeon Planner: the pigeons of these statuses (dead, active, sold, lost, breeder, loan, widowhood or 0–6; by default active,widowhood).</translation>
    </message>
    <message>
        <source>Barwa zapisana w pliku jako TEKST to BARWA programu (w dowolnym jego języku); może się powtarzać.</source>
        <translation>The colour written in the file as TEXT is the program’s COLOUR (in any of its languages); may be repeated.</translation>
    </message>
    <message>
        <source>TEKST=BARWA</source>
        <translation>TEXT=COLOUR</translation>
    </message>
    <message>
        <source>Kolumny pliku: ring=, country=, letters=, number=, year=, colour=, sex=, nominated= z nazwą albo numerem kolumny (od 1), po przecinku.</source>
        <translation>The file’s columns: ring=, country=, letters=, number=, year=, colour=, sex=, nominated= with a column’s name or number (from 1), separated by commas.</translation>
    </message>
    <message>
        <source>MAPA</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>komunikaty są według tłumaczenia %1 dodanego przez użytkownika, nie tego, które przyszło z programem.</source>
        <translation>the messages follow the translation %1 added by the user, not the one that came with the program.</translation>
    </message>
    <message>
        <source>barwa nieustalona („%1”)</source>
        <translation>colour not decided (“%1”)</translation>
    </message>
</context>
<context>
    <name>pckorvala</name>
    <message>
        <source>Program do odczytu, edycji i zapisu danych zegara gołębiego Korvala.</source>
        <translation>A program to read, edit and write the data of the Korvala pigeon clock.</translation>
    </message>
    <message>
        <source>Demo: program rozmawia z wbudowanym, emulowanym zegarem zamiast z portem szeregowym; pamięć zegara zostaje w folderze danych użytkownika.</source>
        <translation>Demo: the program talks to a built-in emulated clock instead of a serial port; the clock&apos;s memory stays in the user&apos;s data folder.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>file</translation>
    </message>
    <message>
        <source>baza danych (.kvr) do otwarcia</source>
        <translation>database (.kvr) to open</translation>
    </message>
    <message>
        <source>[plik.kvr]</source>
        <translation>[file.kvr]</translation>
    </message>
    <message>
        <source>podaj najwyżej jeden plik bazy danych.</source>
        <translation>give at most one database file.</translation>
    </message>
    <message>
        <source>Ustawienia portu (port.cfg) w folderze użytkownika (%1) zamiast w bieżącym folderze; okna plików zaczynają w folderze dokumentów.</source>
        <translation>The port settings (port.cfg) in the user&apos;s folder (%1) instead of the current folder; file dialogs start in the documents folder.</translation>
    </message>
</context>
</TS>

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
    <name>BreederPage</name>
    <message>
        <source>Imię i nazwisko - </source>
        <translation>Name - </translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Numer hodowcy -</source>
        <translation>Breeder number -</translation>
    </message>
    <message>
        <source>Numer hodowcy</source>
        <translation>Breeder number</translation>
    </message>
    <message>
        <source>Oddział -</source>
        <translation>Branch -</translation>
    </message>
    <message>
        <source>Oddział</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Okręg -</source>
        <translation>District -</translation>
    </message>
    <message>
        <source>Okręg</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Sekcja -</source>
        <translation>Section -</translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Adres hodowcy -</source>
        <translation>Breeder address -</translation>
    </message>
    <message>
        <source>Adres hodowcy</source>
        <translation>Breeder address</translation>
    </message>
    <message>
        <source>Numer klucza -</source>
        <translation>Key number -</translation>
    </message>
    <message>
        <source>Numer klucza</source>
        <translation>Key number</translation>
    </message>
    <message>
        <source>Diler - </source>
        <translation>Dealer - </translation>
    </message>
    <message>
        <source>Diler</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <source>Numer seryjny zegara -</source>
        <translation>Clock serial number -</translation>
    </message>
    <message>
        <source>Numer seryjny zegara</source>
        <translation>Clock serial number</translation>
    </message>
</context>
<context>
    <name>FlightPage</name>
    <message>
        <source>Lista lotów</source>
        <translation>Flight list</translation>
    </message>
    <message>
        <source>Edytuj lot</source>
        <translation>Edit flight</translation>
    </message>
    <message>
        <source>Miejscowość - </source>
        <translation>Release point - </translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Release point</translation>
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
        <source>Numer lotu</source>
        <translation>Flight number</translation>
    </message>
    <message>
        <source>Liczba gołębi startowych -</source>
        <translation>Pigeons basketed -</translation>
    </message>
    <message>
        <source>Liczba gołębi startowych</source>
        <translation>Pigeons basketed</translation>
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
        <source>Ustawienia</source>
        <translation>Settings</translation>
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
</context>
<context>
    <name>PigeonPage</name>
    <message>
        <source>Spis gołębi</source>
        <translation>Pigeon list</translation>
    </message>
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
        <source>Szablon</source>
        <translation>Template</translation>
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
        <source>Płeć</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Barwa -</source>
        <translation>Colour -</translation>
    </message>
    <message>
        <source>Barwa</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Typowany -</source>
        <translation>Nominated -</translation>
    </message>
    <message>
        <source>Typowany</source>
        <translation>Nominated</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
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
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Zapisz jako</source>
        <translation>Save as</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Rodzaj drukarki -</source>
        <translation>Printer type -</translation>
    </message>
    <message>
        <source>Rodzaj drukarki</source>
        <translation>Printer type</translation>
    </message>
    <message>
        <source>Liczba wierszy -</source>
        <translation>Lines -</translation>
    </message>
    <message>
        <source>Liczba wierszy</source>
        <translation>Lines</translation>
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
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Nr telefonu -</source>
        <translation>Phone no. -</translation>
    </message>
    <message>
        <source>Nr telefonu</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>Limit sms -</source>
        <translation>SMS limit -</translation>
    </message>
    <message>
        <source>Limit sms</source>
        <translation>SMS limit</translation>
    </message>
    <message>
        <source>Wygaszacz -</source>
        <translation>Screen saver -</translation>
    </message>
    <message>
        <source>Wygaszacz</source>
        <translation>Screen saver</translation>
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
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
    <name>korvala::MainWindow</name>
    <message>
        <source>Przerwij</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Kończy przesyłanie po bieżącym rekordzie</source>
        <translation>Stops the transfer after the current record</translation>
    </message>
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
        <source>W zegarze</source>
        <translation>In the clock</translation>
    </message>
    <message>
        <source>Nie udało się wczytać tłumaczenia %1, więc program mówi po polsku. Dane są w porządku.</source>
        <translation>The translation %1 could not be loaded, so the program speaks Polish. The data are in order.</translation>
    </message>
    <message>
        <source>Aktualna baza: </source>
        <translation>Current database: </translation>
    </message>
    <message>
        <source>Nowa</source>
        <translation>New</translation>
    </message>
    <message>
        <source> — demo (zegar emulowany)</source>
        <translation> — demo (emulated clock)</translation>
    </message>
    <message>
        <source>Zapisać zmiany w bazie?</source>
        <translation>Save the changes to the database?</translation>
    </message>
    <message>
        <source>Wszystkie pola zostaną wyzerowane. Czy kontynuować?</source>
        <translation>All fields will be cleared. Continue?</translation>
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
        <source>Zapisz jako...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source> Zapis skróci plik do %1 bajtów i usunie resztę. Zapisać?</source>
        <translation> Saving will shorten the file to %1 bytes and delete the rest. Save?</translation>
    </message>
    <message>
        <source>Plik %1 to otwarta baza danych; wybierz inny plik. Nic nie zapisano.</source>
        <translation>The file %1 is the open database; choose another file. Nothing was saved.</translation>
    </message>
    <message>
        <source>Arkusz CSV (*.csv)</source>
        <translation>CSV spreadsheet (*.csv)</translation>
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
        <source>Nadpisać w zegarze: %1?

W zegarze zmieni się: %2.</source>
        <translation>Overwrite in the clock: %1?

What will change in the clock: %2.</translation>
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
        <source>Program będzie mówił językiem „%1” od następnego uruchomienia.</source>
        <translation>The program will speak %1 from the next time it starts.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać ustawień programu w pliku %1. Wybór „%2” obowiązuje tylko do końca pracy programu.</source>
        <translation>The program&apos;s settings could not be saved in the file %1. The choice &quot;%2&quot; holds only until the program ends.</translation>
    </message>
    <message>
        <source>Dziennik łącza (*.txt)</source>
        <translation>Line log (*.txt)</translation>
    </message>
    <message>
        <source>Pliki Korvala(*.kvr)</source>
        <translation>Korvala files (*.kvr)</translation>
    </message>
    <message>
        <source>Pliki Korvala (*.kvr)</source>
        <translation>Korvala files (*.kvr)</translation>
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
</context>
<context>
    <name>korvala::PortDialog</name>
    <message>
        <source>Sprawdzam %1…</source>
        <translation>Checking %1…</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Wykryj zegar</source>
        <translation>Find the clock</translation>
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
        <source>--list pigeons|flights [--format csv|pdf] BAZA.kvr WYNIK</source>
        <translation>--list pigeons|flights [--format csv|pdf] DATABASE.kvr RESULT</translation>
    </message>
    <message>
        <source>zapisuje spis gołębi albo listę lotów jako CSV albo PDF</source>
        <translation>saves the pigeon list or the flight list as CSV or PDF</translation>
    </message>
    <message>
        <source>--list pigeons [--accept-longer] LISTA.csv BAZA.kvr WYNIK.kvr</source>
        <translation>--list pigeons [--accept-longer] LIST.csv DATABASE.kvr RESULT.kvr</translation>
    </message>
    <message>
        <source>wpisuje gołębie z pliku CSV do bazy i zapisuje wynik (WYNIK może być tą samą bazą)</source>
        <translation>enters the pigeons of a CSV file into the database and saves the result (RESULT may be the same database)</translation>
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
        <source>Wyświetla ten opis i kończy pracę.</source>
        <translation>Shows this description and exits.</translation>
    </message>
    <message>
        <source>Wyświetla numer wersji i kończy pracę.</source>
        <translation>Shows the version number and exits.</translation>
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
        <source>Format eksportu: csv (domyślnie) albo pdf.</source>
        <translation>Export format: csv (the default) or pdf.</translation>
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
</context>
<context>
    <name>pckorvala</name>
    <message>
        <source>Program do odczytu, edycji i zapisu danych zegara gołębiego Korvala.</source>
        <translation>A program to read, edit and write the data of the Korvala pigeon clock.</translation>
    </message>
    <message>
        <source>Wyświetla ten opis i kończy pracę.</source>
        <translation>Shows this description and exits.</translation>
    </message>
    <message>
        <source>Wyświetla numer wersji i kończy pracę.</source>
        <translation>Shows the version number and exits.</translation>
    </message>
    <message>
        <source>Ustawienia portu (port.cfg) w folderze użytkownika (~/.config/pckorvala/) zamiast w bieżącym folderze; okna plików zaczynają w folderze dokumentów.</source>
        <translation>The port settings (port.cfg) in the user&apos;s folder (~/.config/pckorvala/) instead of the current folder; file dialogs start in the documents folder.</translation>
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
</context>
</TS>

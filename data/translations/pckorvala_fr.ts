<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>O programie...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Area</name>
    <message>
        <source>Dane hodowcy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spis gołębi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista lotów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dane hodowcy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spis gołębi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lista lotów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ustawienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>listę lotów</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Breeder</name>
    <message>
        <source>Imię i nazwisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer hodowcy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oddział</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okręg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adres hodowcy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer klucza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer seryjny zegara</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BreederPage</name>
    <message>
        <source>Imię i nazwisko - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer hodowcy -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oddział -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okręg -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekcja -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adres hodowcy -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer klucza -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diler - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer seryjny zegara -</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockCommands</name>
    <message>
        <source>Nadpisać w zegarze: %1?

W zegarze zmieni się: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W zegarze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dziennik łącza (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trwa przesyłanie danych z zegarem. Przerwać je po bieżącym rekordzie i zamknąć program?

Przerwany zapis zostawia w zegarze częściowo zapisane dane; program powie wtedy, co zegar zawiera i gdzie jest kopia sprzed zapisu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Nakrapiana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niebieska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciemna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nakrapiana Pstra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niebieska Pstra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciemna Pstra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czerwona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czerwona Nakrapiana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Płowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biała</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szpak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czerwona Pstra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niebieska Nakrapiana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jasna Pstra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czerwona Nakrapiana Pstra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Płowa Pstra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czarna Pstra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schali Pstra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niebieska Nakrapiana Pstra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wyświetla ten opis i kończy pracę.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyświetla numer wersji i kończy pracę.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>ustawienia: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n gołębi</source>
        <comment>%n gołąb|%n gołębie</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lotów</source>
        <comment>%n lot|%n loty</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Bajty niewidoczne na stronach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer rodowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nr %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bajt %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> i %1 dalszych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik bazy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bazy są jednakowe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik bazy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Różnice: %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obszar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pole</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>wiersz %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kolumna %1: bajt %2 nie jest znakiem UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>przecinek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>średnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik jest zapisany w kodowaniu UTF-16; zapisz go jako CSV w UTF-8 albo Windows-1250</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kolumna %1: bajt %2 nie jest znakiem UTF-8, a reszta pliku jest w UTF-8 (plik jest uszkodzony albo zapisany w dwóch kodowaniach)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cudzysłów w środku komórki (komórkę z cudzysłowem należy całą ująć w cudzysłów, a cudzysłów w niej podwoić)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cudzysłów otwarty tu nie jest nigdzie zamknięty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>po zamykającym cudzysłowie musi być %1 albo koniec wiersza</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>Nie można otworzyć pliku %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1 nie jest bazą danych zegara Korvala: ma %2 bajtów, a baza ma %3. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1 ma %2 bajtów, a baza danych zegara ma %3: otwarto jego pierwsze %3 bajtów, reszty program nie zna.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu kopii odczytów %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2. Plik na dysku nie został zmieniony.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseSession</name>
    <message>
        <source>Nowa</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Pliki Korvala(*.kvr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki Korvala (*.kvr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1 to otwarta baza danych; wybierz inny plik. Nic nie zapisano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualna baza: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystkie pola zostaną wyzerowane. Czy kontynuować?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisać zmiany w bazie?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zapisanie bazy do tego pliku skróci go (program zapyta przedtem).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1 zmienił się na dysku, odkąd program go otworzył lub zapisał (zapisał go inny program albo drugie okno). Zapisanie bazy usunie tamte zmiany.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadpisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zapis skróci plik do %1 bajtów i usunie resztę. Zapisać?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spis gołębi zapisano w pliku %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listę lotów zapisano w pliku %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spis gołębi zmienił się, odkąd otwarto podgląd importu; nic nie zaimportowano. Otwórz import jeszcze raz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie ma jeszcze kopii odczytów: program zachowuje kopię każdego odczytu z zegara w folderze %1, a ten jeszcze nie istnieje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W pliku %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>brak miejsca na dysku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>przekroczony przydział miejsca na dysku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak uprawnień</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>system plików jest tylko do odczytu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik lub folder nie istnieje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to jest folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>część ścieżki nie jest folderem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>błąd wejścia/wyjścia urządzenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik byłby za duży</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za długa nazwa pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za dużo dowiązań symbolicznych w ścieżce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to urządzenie nie jest portem szeregowym (nie przyjmuje ustawień portu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>urządzenie jest zajęte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie ma takiego urządzenia albo nie jest gotowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>urządzenie nie przyjmuje takich ustawień</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zasób jest chwilowo niedostępny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>przerwane przez sygnał</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik już istnieje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za dużo otwartych plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik jest w użyciu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik i folder leżą w różnych systemach plików</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak pamięci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieprawidłowy uchwyt pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>połączenie zostało zerwane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>błąd systemu nr %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik jest tylko do odczytu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznany błąd systemu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik jest otwarty w innym programie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dysk jest chroniony przed zapisem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieprawidłowa nazwa pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>błąd systemu Windows %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dwukropek w nazwie pliku oznacza w Windows strumień danych, nie plik; wybierz inną nazwę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows pomija kropkę albo spację na końcu nazwy pliku; wybierz nazwę bez nich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nazwa zastrzeżona w Windows dla urządzenia (CON, NUL, COM1, LPT1…), nie dla pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik %1 jest za duży: największy, jaki program czyta, ma %2 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Flight</name>
    <message>
        <source>Miejscowość</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer lotu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data lotu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba gołębi startowych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr lotu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wkładanych</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlightPage</name>
    <message>
        <source>Edytuj lot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miejscowość - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data lotu -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data lotu, część 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data lotu, część 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data lotu, część 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer lotu - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba gołębi startowych -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wprowadź dane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń lot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przesuń w górę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przesuń w dół</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz do bufora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw z bufora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Polski</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Line</name>
    <message>
        <source>odpowiada, ale nie tak jak zegar Korvala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nic nie odpowiada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wyszukiwanie przerwane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pamięć emulowanego zegara nie została zachowana w pliku %1: %2. To, co zapisano w zegarze, zniknie po zamknięciu programu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — nie działa: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak sterownika (kod %1 w Menedżerze urządzeń); zainstaluj sterownik przewodu od jego producenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>urządzenie jest wyłączone (kod %1 w Menedżerze urządzeń); włącz je tam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sterownik nie uruchomił urządzenia (kod %1 w Menedżerze urządzeń); przewody z podrobionym układem PL2303 działają tylko ze starszym sterownikiem, przewody z układem FTDI działają zawsze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port %1 nie jest otwarty. Wybierz port w menu Ustawienia → Komunikacja.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można otworzyć portu %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port jest zajęty przez inny program. Zamknij program, który go używa, i spróbuj ponownie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak uprawnień do urządzenia %1. Dodaj swoje konto do grupy „%2” (na przykład: sudo usermod -aG %2 $USER), zaloguj się ponownie i spróbuj jeszcze raz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak uprawnień do urządzenia %1. Sprawdź uprawnienia do urządzenia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie ma takiego urządzenia (czy przewód jest podłączony?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak dostępu do urządzenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port jest już otwarty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port nie jest otwarty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>błąd wysyłania danych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>błąd odbioru danych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>urządzenie zostało odłączone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>urządzenie nie obsługuje tej operacji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upłynął czas oczekiwania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznany błąd portu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (szczegóły: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd zapisu do portu %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd odczytu z portu %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>urządzenie zostało odłączone albo linia została rozłączona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>błąd %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie ma takiego portu (czy przewód jest podłączony?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie można użyć portu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port nie przyjmuje ustawień transmisji (szczegóły: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Połączenie z portem %1 zostało przerwane: %2. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przesyłanie danych zostało przerwane. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podłącz zegar; następne przesyłanie otworzy port samo (port wybiera się w menu Ustawienia → Komunikacja).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineLog</name>
    <message>
        <source>otwarto port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bajty, na które nic nie czeka, odrzucone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>potwierdzenie zapisu przyjęte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odpowiedź z danymi przyjęta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odrzucona: zły nagłówek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odrzucona: to nie potwierdzenie zapisu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odrzucona: to nie odpowiedź z danymi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odrzucona: zła suma kontrolna (CRC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieczytelne polecenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zapis, pamięć zewnętrzna, adres %1, %2 bajtów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zapis, pamięć wewnętrzna, adres %1, %2 bajtów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odczyt, pamięć zewnętrzna, adres %1, %2 bajtów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odczyt, pamięć wewnętrzna, adres %1, %2 bajtów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak odpowiedzi w wyznaczonym czasie (czeka bajtów: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>przesyłanie przerwane przez użytkownika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak odpowiedzi zegara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linia zawiodła (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sprawdzanie zegara przed zapisem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zapis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odczyt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>przesyłanie przerwane: %1; %2, obszar %3, rekordy %4 z %5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>Poz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Hodowca: %2, numer hodowcy: %3&lt;br&gt;Data: %4&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListFormats</name>
    <message>
        <source>Arkusz CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Czyść pola - Nowy arkusz danych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wczytaj dane z dysku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz dane na dysk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czytaj dane z zegara Korvala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz dane do zegara Korvala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postęp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czytaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <comment>the program&apos;s menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Język</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz bazę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz jako...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksportuj spis gołębi…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksportuj listę lotów…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importuj gołębie z CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj spis gołębi…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drukuj listę lotów…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poprzednie odczyty…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porównaj z plikiem…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porównaj z zegarem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zegar -&gt; PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC -&gt; Zegar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komunikacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pytaj przed zapisem do zegara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprawdzaj zapis w zegarze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O programie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz dziennik łącza…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pigeon</name>
    <message>
        <source>Nr szablonu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szablon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrączka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Płeć</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barwa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typowany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrączka elektroniczna</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PigeonCsv</name>
    <message>
        <source>Wiersz %1, kolumna „%2”: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedozwolony znak sterujący (kod %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komórki pliku są rozdzielone przecinkami; program czyta pliki CSV, w których komórki rozdziela średnik (;), jak zapisuje je polski arkusz kalkulacyjny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pierwszy wiersz pliku musi być nagłówkiem z nazwami kolumn (%1), a jest w nim „%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagłówek, kolumna %1: nieznana kolumna „%2”. Znane kolumny: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagłówek, kolumna %1: kolumna „%2” jest w nagłówku drugi raz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W nagłówku brakuje kolumny „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W nagłówku brakuje kolumny „%1” albo „%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiersz %1: ma komórek %2, a nagłówek ma kolumn %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pozycja musi być liczbą od 000 do 499.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie ma szablonu o numerze „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie ma szablonu „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>szablon „%1” nie zgadza się z numerem szablonu %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podaj szablon albo jego numer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” nie jest numerem obrączki szablonu %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>płeć to 0 albo 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie ma barwy „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpisz „%1” albo „%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” nie pasuje do szablonu %2 (każda grupa cyfr i liter musi mieć tyle znaków, ile w szablonie).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaimportowano gołębi: %1 (pozycje %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Te same obrączki są już w bazie w innych pozycjach:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (pozycje %2 i %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nic nie zmieniono.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można odczytać pliku: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W pliku nie ma żadnego gołębia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pozycja %1 jest już w wierszu %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrączka %1 jest już w wierszu %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik ma %1 gołębi bez pozycji, a wolnych pozycji jest %2; pierwszy, który się nie mieści, jest w wierszu %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PigeonImport</name>
    <message>
        <source>Obrączka (cały numer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Litery lub grupa przed rokiem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>martwe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktywne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sprzedane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zaginione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rozpłodowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wypożyczone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wdowieństwo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ma komórek %1, a nagłówek ma kolumn %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>płeć „%1” nie jest 0, 1, 2 ani 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>płeć „%1” nie jest 0 ani 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>typowany „%1” nie jest „%2” ani „%3”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” nie ma postaci POLE=KOLUMNA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznane pole „%1” (znane: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pole „%1” podano drugi raz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik nie ma kolumny „%1” (kolumn: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznany status „%1” (znane: %2 albo ich numery 0–6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status „%1” podano drugi raz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik nie ma kolumny %1 (kolumn: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status „%1” nie jest liczbą od 0 do 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ta obrączka jest już w spisie (pozycja %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ta obrączka jest już w wierszu %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wskaż kolumnę z całym numerem obrączki albo kolumny kraju, numeru i roku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” (gołębi: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program nie zna barw: %1. Wskaż, którą barwą jest każda z nich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik ma %1 gołębi do wpisania, a wolnych pozycji jest %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiersze, które nie pasują (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W pliku nie ma gołębia do wpisania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wiersz %1 („%2”): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gołębie wpisane: %1 (pozycje %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ukryte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pominięte gołębie: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pominięte wiersze (%1):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PigeonPage</name>
    <message>
        <source>Szukaj obrączki (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szukaj obrączki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edytuj gołębia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szablon -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer rodowy -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer rodowy, część 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer rodowy, część 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer rodowy, część 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Płeć -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barwa -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typowany -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wprowadź dane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuń gołębia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przesuń w górę</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przesuń w dół</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz do bufora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstaw z bufora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statystyka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba spisanych - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba przyp. - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <source>Komunikacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port szeregowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykryj zegar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprawdza kolejno porty i wybiera ten, na którym odpowiada zegar Korvala.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortFile</name>
    <message>
        <source>Nie można wziąć ustawień portu z pliku %1: %2. Program używa portu COM1 z ustawieniami zegara.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Program używa portu COM1 z ustawieniami zegara i nie zmieni tego pliku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień portu do pliku %1: %2. Wybrany port pozostaje w użyciu do końca pracy programu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik jest za duży (ponad 16 MiB), więc program go nie zmienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nie jest plik tekstowy ustawień, więc program go nie zmienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie można utworzyć folderu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>to nie jest plik tekstowy ustawień (są w nim bajty zerowe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie ma w nim sekcji [ComPort1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” nie jest portem szeregowym (port to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nazwa urządzenia (ttyUSB0), ścieżka /dev/... albo COM1–COM%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtUserDialogs</name>
    <message>
        <source>Ostrzeżenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie pytaj więcej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokaż różnice…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz jako</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RingReading</name>
    <message>
        <source>rok „%1” nie ma dwóch ani czterech cyfr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rok %1 jest spoza lat 1950–2049</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak kodu kraju</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznany kod kraju „%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrączka nie mieści się w szablonie %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za długi numer obrączki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” nie jest numerem obrączki (kod kraju, rok i numer, np. NL-24-1234567)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rings</name>
    <message>
        <source>&apos;%1&apos; nie jest prawidłową grupą liter: należy wpisać %2 litery od A do Z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[nieznany szablon %1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz szablon numeru rodowego.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barwa nr %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Liczba wierszy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rodzaj drukarki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod PIN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod PIN2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr telefonu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit sms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wygaszacz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Rodzaj drukarki -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba wierszy -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod PIN1 -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod PIN2 -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Włączony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr telefonu -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit sms -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wygaszacz -</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>Pozycja</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>&lt;Puste&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Synchronizacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spis golebi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista lotow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>Tekst &quot;%1&quot; zawiera nieprawidłowe znaki.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znaku &quot;%1&quot; nie można zapisać (kodowanie Windows-1250 go nie zawiera).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; nie jest prawidłową liczbą całkowitą.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Żaden plik nie został zmieniony.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podaj je opcją --areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dane o hodowcy odczytano prawidłowo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spis gołębi odczytany prawidłowo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista lotów odczytana prawidłowo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia odczytano prawidłowo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spis gołębi zapisano prawidłowo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista lotów zapisana prawidłowo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia zapisane prawidłowo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dane odczytano prawidłowo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dane zapisano prawidłowo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis danych nie jest możliwy. Obrączki zostały przyporządkowane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis danych nie jest możliwy. Trwa lot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trwa transmisja z zegarem. Poczekaj na jej koniec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odczyt danych hodowcy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odczyt spisu gołębi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odczyt listy lotów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odczyt ustawień</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zegar nie odpowiedział lub odpowiedział błędnie (%1). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zegar może teraz zawierać częściowo zapisane dane (potwierdził zapis %1). Sprawdź kabel i powtórz zapis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprawdź kabel i spróbuj ponownie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytano: %1. Nie odczytano: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zapis spisu gołębi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zapis listy lotów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zapis ustawień</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem spisu gołębi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem listy lotów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem danych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Kopia tego, co zegar zawierał przed zapisem: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W zegarze nic nie zmieniono.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis przerwany w czasie odczytu zegara przed zapisem. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprawdzanie zapisu przerwane. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odczyt zegara przed zapisem: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sprawdzanie zapisu: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sprawdź kabel i spróbuj ponownie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt przed zapisem: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprawdzanie: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt do porównania: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dane zapisano w zegarze, ale ich nie sprawdzono.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sprawdzono w zegarze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytano zegar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zegar zawiera już te dane; niczego nie zapisano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie zaznaczono żadnego obszaru do zapisu. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis anulowany. W zegarze nic nie zmieniono.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis przerwany. W zegarze nic nie zmieniono.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis przerwany (%1): zapisano %2. Zegar zawiera częściowo zapisane dane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt przerwany. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zegar zawiera częściowo zapisane dane (%1: zapisano %2). Powtórz zapis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niczego nie zapisano w zegarze: nie udało się zachować kopii tego, co zegar zawiera, a bez niej zapis się nie zaczyna. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zegar nie zawiera tego, co zapisano (%1): zapis potwierdził każdy rekord, ale odczyt sprawdzający zwrócił inne dane. Powtórz zapis; jeśli błąd wróci, pamięć zegara może być uszkodzona.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dane w programie nie zostały zmienione.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wybierz je w menu Ustawienia → Synchronizacja.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferView</name>
    <message>
        <source>Kopia odczytu nie została zachowana (odczyt się udał): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytano: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (w Synchronizacji nie zaznaczono innych obszarów)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sprawdzenie wykazało różnice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie sprawdzono</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserChoices</name>
    <message>
        <source>Program będzie mówił językiem „%1” od następnego uruchomienia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kolumny importu gołębi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się zapisać ustawień programu w pliku %1. Wybór „%2” obowiązuje tylko do końca pracy programu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Przerwij</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YesNo</name>
    <message>
        <source>Tak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvala::ComparisonDialog</name>
    <message>
        <source>W tej bazie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porównanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopiuje pokazane wiersze do schowka, do wklejenia w arkuszu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obszar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wszystkie obszary (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvala::ImportPreviewDialog</name>
    <message>
        <source>lista gołębi tego programu (pozycje z pliku)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eksport gołębi z Pigeon Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arkusz (kolumny wskazuje się niżej)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomiń wiersze, które nie pasują, i importuj pozostałe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import gołębi z pliku CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kodowanie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolumny pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gołębie o statusie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiersz pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barwy, których program nie zna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pominięte:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozpoznano: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gołębie o statusie „%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gołębie ukryte w Pigeon Planner: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(wybierz barwę)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(bez barwy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (gołębi: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tego pliku nie można odczytać z tymi ustawieniami.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gołębie do wpisania: %1. OK wpisuje je do spisu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvala::MainWindow</name>
    <message>
        <source>Kończy przesyłanie po bieżącym rekordzie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się wczytać tłumaczenia %1, więc program mówi po polsku. Dane są w porządku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — demo (zegar emulowany)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvala::PigeonPage</name>
    <message>
        <source>Nie znaleziono obrączki „%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ta sama obrączka jest już w pozycji %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvala::PortDialog</name>
    <message>
        <source>Sprawdzam %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zegar emulowany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zegar odpowiada na porcie %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyszukiwanie przerwane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie znaleziono zegara.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Żaden port nie odpowiedział jak zegar Korvala. Sprawdź, czy zegar jest włączony i podłączony.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kvrtool</name>
    <message>
        <source>W zegarze zmieniono: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dziennik „%1” to ten sam plik co baza danych „%2”; podaj dla dziennika inny plik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie można zapisać dziennika „%1”: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznany port „%1”; port to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podłącz zegar i uruchom polecenie ponownie (port wskazuje opcja --port).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ostrzeżenie: dziennik łącza nie został zapisany. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wynik „%1” to ten sam plik co dane wejściowe „%2”; podaj dla wyniku inny plik. Nic nie zapisano.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Polecenie nie używa takiego pliku bez opcji --accept-longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ostrzeżenie: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik „%1” zmienił się w czasie pracy polecenia (zapisał go inny program); nie został nadpisany.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprawdzam %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>żaden zegar nie odpowiedział.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obszar	Miejsce	Pole	%1	%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podaj listę: --list pigeons albo --list flights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznany format „%1” (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--colour %1: podaj TEKST=BARWA, BARWA jedną z barw programu (w dowolnym jego języku).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--colour: barwę „%1” podano drugi raz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik: %1, %2, separator: %3, kolumny: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3, płeć %4, typowany: %5 (wiersz %6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z pliku CSV wczytuje się tylko spis gołębi: --list pigeons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcja --json idzie tylko z --dry-run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--port URZĄDZENIE [--areas OBSZARY] [--log DZIENNIK] WYJŚCIE.kvr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>czyta zegar do nowego pliku bazy danych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--port URZĄDZENIE [--areas OBSZARY] [--log DZIENNIK] [--accept-longer] [--no-check] WEJŚCIE.kvr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zapisuje plik bazy danych do zegara (najpierw zachowuje kopię zegara, po zapisie go sprawdza)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--port URZĄDZENIE [--json] [--log DZIENNIK] BAZA.kvr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wypisuje różnice między plikiem bazy danych a zegarem (niczego nie zapisuje)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[--json] PLIK.kvr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pokazuje, co zawiera plik bazy danych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[--json] A.kvr B.kvr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wypisuje różnice między dwoma plikami bazy danych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[--json]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wypisuje porty szeregowe komputera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[--port URZĄDZENIE]...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>szuka portu, na którym odpowiada zegar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--list pigeons|flights [--format %1] BAZA.kvr WYNIK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zapisuje spis gołębi albo listę lotów jako CSV albo PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--list pigeons [--dry-run] [--json] [--skip-unfit] [--status LISTA] [--colour TEKST=BARWA]... [--columns MAPA] [--accept-longer] LISTA.csv BAZA.kvr WYNIK.kvr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpisuje gołębie z pliku CSV (własnego, Pigeon Planner albo dowolnego arkusza) do bazy i zapisuje wynik (WYNIK może być tą samą bazą)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt i zapis zegara Korvala, wyszukiwanie zegara oraz pliki bazy danych.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie udało się wczytać tłumaczenia %1; komunikaty są po polsku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port szeregowy zegara (%1); dla detect może się powtarzać.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URZĄDZENIE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obszary: pigeons, flights, settings, all. Domyślnie read czyta wszystkie, a write zapisuje te, które zapisał w pliku odczyt (read).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBSZARY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dziennik łącza: każda ramka przesłana w obie strony, z czasem; zapisywany po zakończeniu przesyłania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DZIENNIK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wynik w formacie JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista: pigeons (spis gołębi) albo flights (lista lotów).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LISTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format eksportu: %1 (domyślnie %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis bez odczytu sprawdzającego; kopia zegara sprzed zapisu powstaje zawsze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokazuje, co import by zrobił, i niczego nie zapisuje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importuje gołębie mimo wierszy, które nie pasują; te wiersze pomija i wymienia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pigeon Planner: gołębie o tych statusach (dead, active, sold, lost, breeder, loan, widowhood albo 0–6; domyślnie active,widowhood).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barwa zapisana w pliku jako TEKST to BARWA programu (w dowolnym jego języku); może się powtarzać.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEKST=BARWA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolumny pliku: ring=, country=, letters=, number=, year=, colour=, sex=, nominated= z nazwą albo numerem kolumny (od 1), po przecinku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAPA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przyjmuje plik bazy dłuższy niż baza danych (10276 bajtów): liczy się jego początek, reszta przepada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Język komunikatów: %1 (domyślnie język systemu).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JĘZYK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polecenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jedno z poleceń powyżej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pliki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pliki, których polecenie potrzebuje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcja --lang podana %1 razy; podaj ją raz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznany język „%1”; kvrtool mówi: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podaj polecenie (kvrtool --help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznane polecenie „%1” (kvrtool --help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Użycie: kvrtool %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polecenie %1 przyjmuje plików: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polecenie %1 nie przyjmuje opcji %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polecenie %1 wymaga opcji %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcja %1 podana %2 razy; podaj ją raz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie znaleziono portów szeregowych.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, nr seryjny %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, USB %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznane obszary „%1” (pigeons, flights, settings, all).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie można zapisać pliku „%1”: %2. Zegar nie został odczytany.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odczyt nie skończył się w całości</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kopia odczytu nie została zachowana: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Odczytane dane są w kopii odczytu: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisano %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba spisanych: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba przyp.: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Rodzaj drukarki: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Liczba wierszy: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Kod PIN1: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Kod PIN2: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  SMS: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>włączony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wyłączony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Nr telefonu: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Limit sms: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Wygaszacz: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik „%1” nie wskazuje obszarów do zapisu; podaj je: --areas pigeons,flights,settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pckorvala</name>
    <message>
        <source>Program do odczytu, edycji i zapisu danych zegara gołębiego Korvala.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia portu (port.cfg) w folderze użytkownika (%1) zamiast w bieżącym folderze; okna plików zaczynają w folderze dokumentów.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo: program rozmawia z wbudowanym, emulowanym zegarem zamiast z portem szeregowym; pamięć zegara zostaje w folderze danych użytkownika.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>baza danych (.kvr) do otwarcia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[plik.kvr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podaj najwyżej jeden plik bazy danych.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

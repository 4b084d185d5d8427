<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>O programie...</source>
        <translation>Over het programma...</translation>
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
        <translation>Liefhebbergegevens</translation>
    </message>
    <message>
        <source>Spis gołębi</source>
        <translation>Duivenlijst</translation>
    </message>
    <message>
        <source>Lista lotów</source>
        <translation>Vluchtlijst</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>dane hodowcy</source>
        <translation>liefhebbergegevens</translation>
    </message>
    <message>
        <source>spis gołębi</source>
        <translation>duivenlijst</translation>
    </message>
    <message>
        <source>lista lotów</source>
        <translation>vluchtlijst</translation>
    </message>
    <message>
        <source>ustawienia</source>
        <translation>instellingen</translation>
    </message>
    <message>
        <source>listę lotów</source>
        <translation>vluchtlijst</translation>
    </message>
</context>
<context>
    <name>Breeder</name>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Numer hodowcy</source>
        <translation>Lidnummer</translation>
    </message>
    <message>
        <source>Oddział</source>
        <translation>Vereniging</translation>
    </message>
    <message>
        <source>Okręg</source>
        <translation>Afdeling</translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation>Kring</translation>
    </message>
    <message>
        <source>Adres hodowcy</source>
        <translation>Adres liefhebber</translation>
    </message>
    <message>
        <source>Numer klucza</source>
        <translation>Sleutelnummer</translation>
    </message>
    <message>
        <source>Diler</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <source>Numer seryjny zegara</source>
        <translation>Serienummer klok</translation>
    </message>
</context>
<context>
    <name>BreederPage</name>
    <message>
        <source>Imię i nazwisko - </source>
        <translation>Naam - </translation>
    </message>
    <message>
        <source>Numer hodowcy -</source>
        <translation>Lidnummer -</translation>
    </message>
    <message>
        <source>Oddział -</source>
        <translation>Vereniging -</translation>
    </message>
    <message>
        <source>Okręg -</source>
        <translation>Afdeling -</translation>
    </message>
    <message>
        <source>Sekcja -</source>
        <translation>Kring -</translation>
    </message>
    <message>
        <source>Adres hodowcy -</source>
        <translation>Adres liefhebber -</translation>
    </message>
    <message>
        <source>Numer klucza -</source>
        <translation>Sleutelnummer -</translation>
    </message>
    <message>
        <source>Diler - </source>
        <translation>Dealer - </translation>
    </message>
    <message>
        <source>Numer seryjny zegara -</source>
        <translation>Serienummer klok -</translation>
    </message>
</context>
<context>
    <name>ClockCommands</name>
    <message>
        <source>Nadpisać w zegarze: %1?

W zegarze zmieni się: %2.</source>
        <translation>Overschrijven in de klok: %1?

In de klok verandert: %2.</translation>
    </message>
    <message>
        <source>W zegarze</source>
        <translation>In de klok</translation>
    </message>
    <message>
        <source>Dziennik łącza (*.txt)</source>
        <translation>Verbindingslog (*.txt)</translation>
    </message>
    <message>
        <source>Trwa przesyłanie danych z zegarem. Przerwać je po bieżącym rekordzie i zamknąć program?

Przerwany zapis zostawia w zegarze częściowo zapisane dane; program powie wtedy, co zegar zawiera i gdzie jest kopia sprzed zapisu.</source>
        <translation>Er loopt een overdracht met de klok. Na het huidige record afbreken en het programma sluiten?

Een afgebroken schrijfactie laat gedeeltelijk geschreven gegevens in de klok achter; het programma meldt dan wat de klok bevat en waar de kopie van vóór het schrijven staat.</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Nakrapiana</source>
        <translation>Geschelpt</translation>
    </message>
    <message>
        <source>Niebieska</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Ciemna</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Nakrapiana Pstra</source>
        <translation>Geschelpt gepend</translation>
    </message>
    <message>
        <source>Niebieska Pstra</source>
        <translation>Blauw gepend</translation>
    </message>
    <message>
        <source>Ciemna Pstra</source>
        <translation>Donker gepend</translation>
    </message>
    <message>
        <source>Czerwona</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Czerwona Nakrapiana</source>
        <translation>Roodgeschelpt</translation>
    </message>
    <message>
        <source>Płowa</source>
        <translation>Vaal</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Biała</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Szpak</source>
        <translation>Schimmel</translation>
    </message>
    <message>
        <source>Czerwona Pstra</source>
        <translation>Rood gepend</translation>
    </message>
    <message>
        <source>Niebieska Nakrapiana</source>
        <translation>Blauwgeschelpt</translation>
    </message>
    <message>
        <source>Schali</source>
        <translation>Schalie</translation>
    </message>
    <message>
        <source>Jasna Pstra</source>
        <translation>Licht gepend</translation>
    </message>
    <message>
        <source>Czerwona Nakrapiana Pstra</source>
        <translation>Roodgeschelpt gepend</translation>
    </message>
    <message>
        <source>Płowa Pstra</source>
        <translation>Vaal gepend</translation>
    </message>
    <message>
        <source>Czarna Pstra</source>
        <translation>Zwart gepend</translation>
    </message>
    <message>
        <source>Schali Pstra</source>
        <translation>Schalie gepend</translation>
    </message>
    <message>
        <source>Niebieska Nakrapiana Pstra</source>
        <translation>Blauwgeschelpt gepend</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wyświetla ten opis i kończy pracę.</source>
        <translation>Toont deze beschrijving en sluit af.</translation>
    </message>
    <message>
        <source>Wyświetla numer wersji i kończy pracę.</source>
        <translation>Toont het versienummer en sluit af.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>ustawienia: %1</source>
        <translation>instellingen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n gołębi</source>
        <comment>%n gołąb|%n gołębie</comment>
        <translation>
            <numerusform>%n duif</numerusform>
            <numerusform>%n duiven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lotów</source>
        <comment>%n lot|%n loty</comment>
        <translation>
            <numerusform>%n vlucht</numerusform>
            <numerusform>%n vluchten</numerusform>
        </translation>
    </message>
    <message>
        <source>Bajty niewidoczne na stronach</source>
        <translation>Bytes die geen tabblad toont</translation>
    </message>
    <message>
        <source>nic</source>
        <translation>niets</translation>
    </message>
    <message>
        <source>Wpisany</source>
        <translation>Ingevoerd</translation>
    </message>
    <message>
        <source>Numer rodowy</source>
        <translation>Ringnummer</translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja</source>
        <translation>Laatst gewijzigd</translation>
    </message>
    <message>
        <source>nr %1</source>
        <translation>nr. %1</translation>
    </message>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>bajt %1 = %2</source>
        <translation>byte %1 = %2</translation>
    </message>
    <message>
        <source> i %1 dalszych</source>
        <translation> en nog %1</translation>
    </message>
    <message>
        <source>Plik bazy</source>
        <translation>Databasebestand</translation>
    </message>
    <message>
        <source>Bazy są jednakowe.</source>
        <translation>De databases zijn gelijk.</translation>
    </message>
    <message>
        <source>plik bazy</source>
        <translation>databasebestand</translation>
    </message>
    <message>
        <source>Różnice: %1 (%2).</source>
        <translation>Verschillen: %1 (%2).</translation>
    </message>
    <message>
        <source>Obszar</source>
        <translation>Onderdeel</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Veld</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>wiersz %1: %2</source>
        <translation>rij %1: %2</translation>
    </message>
    <message>
        <source>kolumna %1: bajt %2 nie jest znakiem UTF-8</source>
        <translation>kolom %1: byte %2 is geen UTF-8-teken</translation>
    </message>
    <message>
        <source>przecinek</source>
        <translation>komma</translation>
    </message>
    <message>
        <source>tabulator</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>średnik</source>
        <translation>puntkomma</translation>
    </message>
    <message>
        <source>plik jest zapisany w kodowaniu UTF-16; zapisz go jako CSV w UTF-8 albo Windows-1250</source>
        <translation>het bestand is in UTF-16 opgeslagen; sla het op als CSV in UTF-8 of Windows-1250</translation>
    </message>
    <message>
        <source>kolumna %1: bajt %2 nie jest znakiem UTF-8, a reszta pliku jest w UTF-8 (plik jest uszkodzony albo zapisany w dwóch kodowaniach)</source>
        <translation>kolom %1: byte %2 is geen UTF-8-teken, terwijl de rest van het bestand in UTF-8 is (het bestand is beschadigd of in twee coderingen geschreven)</translation>
    </message>
    <message>
        <source>cudzysłów w środku komórki (komórkę z cudzysłowem należy całą ująć w cudzysłów, a cudzysłów w niej podwoić)</source>
        <translation>een aanhalingsteken midden in een cel (een cel met een aanhalingsteken moet als geheel tussen aanhalingstekens staan, en het aanhalingsteken erin moet verdubbeld zijn)</translation>
    </message>
    <message>
        <source>cudzysłów otwarty tu nie jest nigdzie zamknięty</source>
        <translation>het aanhalingsteken dat hier opent, wordt nergens gesloten</translation>
    </message>
    <message>
        <source>po zamykającym cudzysłowie musi być %1 albo koniec wiersza</source>
        <translation>na een sluitend aanhalingsteken moet een %1 of het einde van de rij volgen</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>Nie można otworzyć pliku %1: %2.</source>
        <translation>Kan het bestand %1 niet openen: %2.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest bazą danych zegara Korvala: ma %2 bajtów, a baza ma %3. </source>
        <translation>Het bestand %1 is geen database van de Korvala-klok: het heeft %2 bytes, en een database heeft er %3. </translation>
    </message>
    <message>
        <source>Plik %1 ma %2 bajtów, a baza danych zegara ma %3: otwarto jego pierwsze %3 bajtów, reszty program nie zna.</source>
        <translation>Het bestand %1 heeft %2 bytes, en een database van de klok heeft er %3: de eerste %3 bytes zijn geopend, de rest kent het programma niet.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu kopii odczytów %1.</source>
        <translation>Kan de map met uitleeskopieën %1 niet aanmaken.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2. Plik na dysku nie został zmieniony.</source>
        <translation>Kan het bestand %1 niet opslaan: %2. Het bestand op de schijf is niet gewijzigd.</translation>
    </message>
</context>
<context>
    <name>DatabaseSession</name>
    <message>
        <source>Nowa</source>
        <translation>Nieuw</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Pliki Korvala(*.kvr)</source>
        <translation>Korvala-bestanden (*.kvr)</translation>
    </message>
    <message>
        <source>Pliki Korvala (*.kvr)</source>
        <translation>Korvala-bestanden (*.kvr)</translation>
    </message>
    <message>
        <source>Plik %1 to otwarta baza danych; wybierz inny plik. Nic nie zapisano.</source>
        <translation>Het bestand %1 is de geopende database; kies een ander bestand. Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Aktualna baza: </source>
        <translation>Huidige database: </translation>
    </message>
    <message>
        <source>Wszystkie pola zostaną wyzerowane. Czy kontynuować?</source>
        <translation>Alle velden worden gewist. Doorgaan?</translation>
    </message>
    <message>
        <source>Zapisać zmiany w bazie?</source>
        <translation>Wijzigingen in de database opslaan?</translation>
    </message>
    <message>
        <source> Zapisanie bazy do tego pliku skróci go (program zapyta przedtem).</source>
        <translation> Als u de database in dit bestand opslaat, wordt het bestand korter (het programma vraagt het eerst).</translation>
    </message>
    <message>
        <source>Plik %1 zmienił się na dysku, odkąd program go otworzył lub zapisał (zapisał go inny program albo drugie okno). Zapisanie bazy usunie tamte zmiany.</source>
        <translation>Het bestand %1 is op de schijf gewijzigd sinds het programma het opende of opsloeg (een ander programma of een tweede venster heeft het opgeslagen). Als u de database opslaat, gaan die wijzigingen verloren.</translation>
    </message>
    <message>
        <source>Nadpisz</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source> Zapis skróci plik do %1 bajtów i usunie resztę. Zapisać?</source>
        <translation> Opslaan maakt het bestand %1 bytes lang en verwijdert de rest. Opslaan?</translation>
    </message>
    <message>
        <source>Spis gołębi zapisano w pliku %1.</source>
        <translation>De duivenlijst is opgeslagen in het bestand %1.</translation>
    </message>
    <message>
        <source>Listę lotów zapisano w pliku %1.</source>
        <translation>De vluchtlijst is opgeslagen in het bestand %1.</translation>
    </message>
    <message>
        <source>Spis gołębi zmienił się, odkąd otwarto podgląd importu; nic nie zaimportowano. Otwórz import jeszcze raz.</source>
        <translation>De duivenlijst is gewijzigd sinds het importvoorbeeld werd geopend; er is niets geïmporteerd. Open de import opnieuw.</translation>
    </message>
    <message>
        <source>Nie ma jeszcze kopii odczytów: program zachowuje kopię każdego odczytu z zegara w folderze %1, a ten jeszcze nie istnieje.</source>
        <translation>Er zijn nog geen uitleeskopieën: het programma bewaart een kopie van elke uitlezing van de klok in de map %1, en die bestaat nog niet.</translation>
    </message>
    <message>
        <source>W pliku %1</source>
        <translation>In bestand %1</translation>
    </message>
    <message>
        <source>Program zakończono, zanim zapisano zmiany nowej bazy.</source>
        <translation>Het programma werd beëindigd voordat de wijzigingen van een nieuwe database waren opgeslagen.</translation>
    </message>
    <message>
        <source>Program zakończono, zanim zapisano zmiany bazy %1.</source>
        <translation>Het programma werd beëindigd voordat de wijzigingen van de database %1 waren opgeslagen.</translation>
    </message>
    <message>
        <source> Otworzyć je?

„Nie” usuwa te zmiany, „Anuluj” zostawia je do następnego uruchomienia.</source>
        <translation> Wilt u ze openen?

“Nee” verwijdert deze wijzigingen, “Annuleren” bewaart ze tot de volgende start.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>geen ruimte meer op de schijf</translation>
    </message>
    <message>
        <source>przekroczony przydział miejsca na dysku</source>
        <translation>schijfquotum overschreden</translation>
    </message>
    <message>
        <source>brak uprawnień</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>system plików jest tylko do odczytu</source>
        <translation>het bestandssysteem is alleen-lezen</translation>
    </message>
    <message>
        <source>plik lub folder nie istnieje</source>
        <translation>het bestand of de map bestaat niet</translation>
    </message>
    <message>
        <source>to jest folder</source>
        <translation>dit is een map</translation>
    </message>
    <message>
        <source>część ścieżki nie jest folderem</source>
        <translation>een deel van het pad is geen map</translation>
    </message>
    <message>
        <source>błąd wejścia/wyjścia urządzenia</source>
        <translation>invoer-/uitvoerfout van het apparaat</translation>
    </message>
    <message>
        <source>plik byłby za duży</source>
        <translation>het bestand zou te groot worden</translation>
    </message>
    <message>
        <source>za długa nazwa pliku</source>
        <translation>de bestandsnaam is te lang</translation>
    </message>
    <message>
        <source>za dużo dowiązań symbolicznych w ścieżce</source>
        <translation>te veel symbolische koppelingen in het pad</translation>
    </message>
    <message>
        <source>to urządzenie nie jest portem szeregowym (nie przyjmuje ustawień portu)</source>
        <translation>dit apparaat is geen seriële poort (het neemt geen poortinstellingen aan)</translation>
    </message>
    <message>
        <source>urządzenie jest zajęte</source>
        <translation>het apparaat is bezet</translation>
    </message>
    <message>
        <source>nie ma takiego urządzenia albo nie jest gotowe</source>
        <translation>een dergelijk apparaat bestaat niet, of het is niet gereed</translation>
    </message>
    <message>
        <source>urządzenie nie przyjmuje takich ustawień</source>
        <translation>het apparaat neemt zulke instellingen niet aan</translation>
    </message>
    <message>
        <source>zasób jest chwilowo niedostępny</source>
        <translation>de bron is tijdelijk niet beschikbaar</translation>
    </message>
    <message>
        <source>przerwane przez sygnał</source>
        <translation>onderbroken door een signaal</translation>
    </message>
    <message>
        <source>plik już istnieje</source>
        <translation>het bestand bestaat al</translation>
    </message>
    <message>
        <source>za dużo otwartych plików</source>
        <translation>te veel geopende bestanden</translation>
    </message>
    <message>
        <source>plik jest w użyciu</source>
        <translation>het bestand is in gebruik</translation>
    </message>
    <message>
        <source>plik i folder leżą w różnych systemach plików</source>
        <translation>het bestand en de map staan op verschillende bestandssystemen</translation>
    </message>
    <message>
        <source>brak pamięci</source>
        <translation>onvoldoende geheugen</translation>
    </message>
    <message>
        <source>nieprawidłowy uchwyt pliku</source>
        <translation>ongeldige bestandsingang</translation>
    </message>
    <message>
        <source>połączenie zostało zerwane</source>
        <translation>de verbinding is verbroken</translation>
    </message>
    <message>
        <source>błąd systemu nr %1</source>
        <translation>systeemfout %1</translation>
    </message>
    <message>
        <source>plik jest tylko do odczytu</source>
        <translation>het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>dit is geen gewoon bestand</translation>
    </message>
    <message>
        <source>plik jest otwarty w innym programie</source>
        <translation>het bestand is geopend in een ander programma</translation>
    </message>
    <message>
        <source>dysk jest chroniony przed zapisem</source>
        <translation>de schijf is tegen schrijven beveiligd</translation>
    </message>
    <message>
        <source>nieprawidłowa nazwa pliku</source>
        <translation>ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>błąd systemu Windows %1</source>
        <translation>Windows-fout %1</translation>
    </message>
    <message>
        <source>dwukropek w nazwie pliku oznacza w Windows strumień danych, nie plik; wybierz inną nazwę</source>
        <translation>een dubbele punt in een bestandsnaam betekent in Windows een gegevensstroom, geen bestand; kies een andere naam</translation>
    </message>
    <message>
        <source>Windows pomija kropkę albo spację na końcu nazwy pliku; wybierz nazwę bez nich</source>
        <translation>Windows laat een punt of een spatie aan het einde van een bestandsnaam weg; kies een naam zonder punt of spatie aan het einde</translation>
    </message>
    <message>
        <source>to nazwa zastrzeżona w Windows dla urządzenia (CON, NUL, COM1, LPT1…), nie dla pliku</source>
        <translation>Windows reserveert deze naam voor een apparaat (CON, NUL, COM1, LPT1…), niet voor een bestand</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2.</source>
        <translation>Kan het bestand %1 niet lezen: %2.</translation>
    </message>
    <message>
        <source>Plik %1 jest za duży: największy, jaki program czyta, ma %2 MiB.</source>
        <translation>Het bestand %1 is te groot: het grootste bestand dat het programma leest, is %2 MiB.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2.</source>
        <translation>Kan het bestand %1 niet opslaan: %2.</translation>
    </message>
    <message>
        <source>nie można znaleźć komputera w sieci</source>
        <translation>de computer in het netwerk is niet gevonden</translation>
    </message>
    <message>
        <source>komputer w sieci nie udostępnia takiego folderu</source>
        <translation>de computer in het netwerk deelt zo&apos;n map niet</translation>
    </message>
    <message>
        <source>ścieżka sieciowa nie prowadzi do udostępnionego folderu</source>
        <translation>het netwerkpad leidt niet naar een gedeelde map</translation>
    </message>
    <message>
        <source>nieprawidłowa ścieżka</source>
        <translation>ongeldig pad</translation>
    </message>
    <message>
        <source>komputer w sieci odmówił dostępu</source>
        <translation>de computer in het netwerk heeft de toegang geweigerd</translation>
    </message>
    <message>
        <source>połączenie z komputerem w sieci nie działa</source>
        <translation>de verbinding met de computer in het netwerk werkt niet</translation>
    </message>
    <message>
        <source>nie ma takiego dysku</source>
        <translation>zo&apos;n station bestaat niet</translation>
    </message>
    <message>
        <source>dysk nie jest gotowy (brak nośnika?)</source>
        <translation>het station is niet gereed (geen medium?)</translation>
    </message>
    <message>
        <source>dowiązania w ścieżce tworzą pętlę</source>
        <translation>de koppelingen in het pad vormen een lus</translation>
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
        <translation>Losplaats</translation>
    </message>
    <message>
        <source>Numer lotu</source>
        <translation>Vluchtnummer</translation>
    </message>
    <message>
        <source>Data lotu</source>
        <translation>Vluchtdatum</translation>
    </message>
    <message>
        <source>Liczba gołębi startowych</source>
        <translation>Ingekorfde duiven</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Losplaats</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Nr lotu</source>
        <translation>Vluchtnr.</translation>
    </message>
    <message>
        <source>Wkładanych</source>
        <translation>Ingekorfd</translation>
    </message>
</context>
<context>
    <name>FlightPage</name>
    <message>
        <source>Edytuj lot</source>
        <translation>Vlucht bewerken</translation>
    </message>
    <message>
        <source>Miejscowość - </source>
        <translation>Losplaats - </translation>
    </message>
    <message>
        <source>Data lotu -</source>
        <translation>Vluchtdatum -</translation>
    </message>
    <message>
        <source>Data lotu, część 1</source>
        <translation>Vluchtdatum, deel 1</translation>
    </message>
    <message>
        <source>Data lotu, część 2</source>
        <translation>Vluchtdatum, deel 2</translation>
    </message>
    <message>
        <source>Data lotu, część 3</source>
        <translation>Vluchtdatum, deel 3</translation>
    </message>
    <message>
        <source>Numer lotu - </source>
        <translation>Vluchtnummer - </translation>
    </message>
    <message>
        <source>Liczba gołębi startowych -</source>
        <translation>Ingekorfde duiven -</translation>
    </message>
    <message>
        <source>Wprowadź dane</source>
        <translation>Gegevens invoeren</translation>
    </message>
    <message>
        <source>Usuń lot</source>
        <translation>Vlucht verwijderen</translation>
    </message>
    <message>
        <source>Przesuń w górę</source>
        <translation>Naar boven</translation>
    </message>
    <message>
        <source>Przesuń w dół</source>
        <translation>Naar beneden</translation>
    </message>
    <message>
        <source>Zapisz do bufora</source>
        <translation>Naar buffer kopiëren</translation>
    </message>
    <message>
        <source>Wstaw z bufora</source>
        <translation>Uit buffer plakken</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Polski</source>
        <translation>Nederlands</translation>
    </message>
</context>
<context>
    <name>Line</name>
    <message>
        <source>odpowiada, ale nie tak jak zegar Korvala</source>
        <translation>antwoordt, maar niet zoals een Korvala-klok</translation>
    </message>
    <message>
        <source>nic nie odpowiada</source>
        <translation>niets antwoordt</translation>
    </message>
    <message>
        <source>wyszukiwanie przerwane</source>
        <translation>zoeken afgebroken</translation>
    </message>
    <message>
        <source>Pamięć emulowanego zegara nie została zachowana w pliku %1: %2. To, co zapisano w zegarze, zniknie po zamknięciu programu.</source>
        <translation>Het geheugen van de geëmuleerde klok is niet bewaard in het bestand %1: %2. Wat in de klok is geschreven, is weg zodra het programma sluit.</translation>
    </message>
    <message>
        <source> — nie działa: </source>
        <translation> — werkt niet: </translation>
    </message>
    <message>
        <source>brak sterownika (kod %1 w Menedżerze urządzeń); zainstaluj sterownik przewodu od jego producenta</source>
        <translation>geen stuurprogramma (code %1 in Apparaatbeheer); installeer het stuurprogramma van de kabel van de fabrikant ervan</translation>
    </message>
    <message>
        <source>urządzenie jest wyłączone (kod %1 w Menedżerze urządzeń); włącz je tam</source>
        <translation>het apparaat is uitgeschakeld (code %1 in Apparaatbeheer); schakel het daar in</translation>
    </message>
    <message>
        <source>sterownik nie uruchomił urządzenia (kod %1 w Menedżerze urządzeń); przewody z podrobionym układem PL2303 działają tylko ze starszym sterownikiem, przewody z układem FTDI działają zawsze</source>
        <translation>het stuurprogramma heeft het apparaat niet gestart (code %1 in Apparaatbeheer); kabels met een nagemaakte PL2303-chip werken alleen met een ouder stuurprogramma, kabels met een FTDI-chip werken altijd</translation>
    </message>
    <message>
        <source>Nie można otworzyć portu %1: %2</source>
        <translation>Kan de poort %1 niet openen: %2</translation>
    </message>
    <message>
        <source>port jest zajęty przez inny program. Zamknij program, który go używa, i spróbuj ponownie.</source>
        <translation>de poort is bezet door een ander programma. Sluit het programma dat de poort gebruikt en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>brak uprawnień do urządzenia %1. Dodaj swoje konto do grupy „%2” (na przykład: sudo usermod -aG %2 $USER), zaloguj się ponownie i spróbuj jeszcze raz.</source>
        <translation>geen toegang tot het apparaat %1. Voeg uw account toe aan de groep “%2” (bijvoorbeeld: sudo usermod -aG %2 $USER), meld u opnieuw aan en probeer het nog eens.</translation>
    </message>
    <message>
        <source>brak uprawnień do urządzenia %1. Sprawdź uprawnienia do urządzenia.</source>
        <translation>geen toegang tot het apparaat %1. Controleer de rechten op het apparaat.</translation>
    </message>
    <message>
        <source>nie ma takiego urządzenia (czy przewód jest podłączony?)</source>
        <translation>een dergelijk apparaat bestaat niet (is de kabel aangesloten?)</translation>
    </message>
    <message>
        <source>brak dostępu do urządzenia</source>
        <translation>geen toegang tot het apparaat</translation>
    </message>
    <message>
        <source>port jest już otwarty</source>
        <translation>de poort is al geopend</translation>
    </message>
    <message>
        <source>port nie jest otwarty</source>
        <translation>de poort is niet geopend</translation>
    </message>
    <message>
        <source>błąd wysyłania danych</source>
        <translation>fout bij het verzenden van gegevens</translation>
    </message>
    <message>
        <source>błąd odbioru danych</source>
        <translation>fout bij het ontvangen van gegevens</translation>
    </message>
    <message>
        <source>urządzenie zostało odłączone</source>
        <translation>het apparaat is losgekoppeld</translation>
    </message>
    <message>
        <source>urządzenie nie obsługuje tej operacji</source>
        <translation>het apparaat ondersteunt deze bewerking niet</translation>
    </message>
    <message>
        <source>upłynął czas oczekiwania</source>
        <translation>de wachttijd is verstreken</translation>
    </message>
    <message>
        <source>nieznany błąd portu</source>
        <translation>onbekende poortfout</translation>
    </message>
    <message>
        <source>%1 (szczegóły: %2)</source>
        <translation>%1 (details: %2)</translation>
    </message>
    <message>
        <source>Błąd zapisu do portu %1: %2.</source>
        <translation>Fout bij het schrijven naar de poort %1: %2.</translation>
    </message>
    <message>
        <source>Błąd odczytu z portu %1: %2.</source>
        <translation>Fout bij het lezen van de poort %1: %2.</translation>
    </message>
    <message>
        <source>urządzenie zostało odłączone albo linia została rozłączona</source>
        <translation>het apparaat is losgekoppeld of de lijn is verbroken</translation>
    </message>
    <message>
        <source>błąd %1</source>
        <translation>fout %1</translation>
    </message>
    <message>
        <source>nie ma takiego portu (czy przewód jest podłączony?)</source>
        <translation>een dergelijke poort bestaat niet (is de kabel aangesloten?)</translation>
    </message>
    <message>
        <source>nie można użyć portu</source>
        <translation>de poort kan niet worden gebruikt</translation>
    </message>
    <message>
        <source>port nie przyjmuje ustawień transmisji (szczegóły: %1)</source>
        <translation>de poort neemt de transmissie-instellingen niet aan (details: %1)</translation>
    </message>
    <message>
        <source>Połączenie z portem %1 zostało przerwane: %2. </source>
        <translation>De verbinding met de poort %1 is verbroken: %2. </translation>
    </message>
    <message>
        <source>Przesyłanie danych zostało przerwane. </source>
        <translation>De gegevensoverdracht is afgebroken. </translation>
    </message>
    <message>
        <source>Podłącz zegar; następne przesyłanie otworzy port samo (port wybiera się w menu Ustawienia → Komunikacja).</source>
        <translation>Sluit de klok aan; de volgende overdracht opent de poort vanzelf (de poort kiest u in het menu Instellingen → Verbinding).</translation>
    </message>
    <message>
        <source>Port %1 nie jest otwarty.</source>
        <translation>De poort %1 is niet geopend.</translation>
    </message>
</context>
<context>
    <name>LineLog</name>
    <message>
        <source>otwarto port %1</source>
        <translation>poort %1 geopend</translation>
    </message>
    <message>
        <source>bajty, na które nic nie czeka, odrzucone</source>
        <translation>bytes waarop niets wacht, weggegooid</translation>
    </message>
    <message>
        <source>potwierdzenie zapisu przyjęte</source>
        <translation>schrijfbevestiging geaccepteerd</translation>
    </message>
    <message>
        <source>odpowiedź z danymi przyjęta</source>
        <translation>antwoord met gegevens geaccepteerd</translation>
    </message>
    <message>
        <source>odrzucona: zły nagłówek</source>
        <translation>geweigerd: verkeerde kop</translation>
    </message>
    <message>
        <source>odrzucona: to nie potwierdzenie zapisu</source>
        <translation>geweigerd: geen schrijfbevestiging</translation>
    </message>
    <message>
        <source>odrzucona: to nie odpowiedź z danymi</source>
        <translation>geweigerd: geen antwoord met gegevens</translation>
    </message>
    <message>
        <source>odrzucona: zła suma kontrolna (CRC)</source>
        <translation>geweigerd: verkeerde controlesom (CRC)</translation>
    </message>
    <message>
        <source>nieczytelne polecenie</source>
        <translation>onleesbare opdracht</translation>
    </message>
    <message>
        <source>zapis, pamięć zewnętrzna, adres %1, %2 bajtów</source>
        <translation>schrijven, extern geheugen, adres %1, %2 bytes</translation>
    </message>
    <message>
        <source>zapis, pamięć wewnętrzna, adres %1, %2 bajtów</source>
        <translation>schrijven, intern geheugen, adres %1, %2 bytes</translation>
    </message>
    <message>
        <source>odczyt, pamięć zewnętrzna, adres %1, %2 bajtów</source>
        <translation>lezen, extern geheugen, adres %1, %2 bytes</translation>
    </message>
    <message>
        <source>odczyt, pamięć wewnętrzna, adres %1, %2 bajtów</source>
        <translation>lezen, intern geheugen, adres %1, %2 bytes</translation>
    </message>
    <message>
        <source>brak odpowiedzi w wyznaczonym czasie (czeka bajtów: %1)</source>
        <translation>geen antwoord binnen de gestelde tijd (wachtende bytes: %1)</translation>
    </message>
    <message>
        <source>przesyłanie przerwane przez użytkownika</source>
        <translation>overdracht afgebroken door de gebruiker</translation>
    </message>
    <message>
        <source>brak odpowiedzi zegara</source>
        <translation>geen antwoord van de klok</translation>
    </message>
    <message>
        <source>linia zawiodła (%1)</source>
        <translation>de lijn is uitgevallen (%1)</translation>
    </message>
    <message>
        <source>sprawdzanie zegara przed zapisem</source>
        <translation>controle van de klok vóór het schrijven</translation>
    </message>
    <message>
        <source>zapis</source>
        <translation>schrijven</translation>
    </message>
    <message>
        <source>odczyt</source>
        <translation>uitlezen</translation>
    </message>
    <message>
        <source>przesyłanie przerwane: %1; %2, obszar %3, rekordy %4 z %5</source>
        <translation>overdracht afgebroken: %1; %2, onderdeel %3, records %4 van %5</translation>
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
        <translation>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Liefhebber: %2, lidnummer: %3&lt;br&gt;Datum: %4&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ListFormats</name>
    <message>
        <source>Arkusz CSV (*.csv)</source>
        <translation>CSV-spreadsheet (*.csv)</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF-document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Czyść pola - Nowy arkusz danych</source>
        <translation>Velden wissen - nieuw gegevensblad</translation>
    </message>
    <message>
        <source>Wczytaj dane z dysku</source>
        <translation>Gegevens van schijf laden</translation>
    </message>
    <message>
        <source>Zapisz dane na dysk</source>
        <translation>Gegevens op schijf opslaan</translation>
    </message>
    <message>
        <source>Czytaj dane z zegara Korvala</source>
        <translation>Gegevens uit de Korvala-klok uitlezen</translation>
    </message>
    <message>
        <source>Zapisz dane do zegara Korvala</source>
        <translation>Gegevens naar de Korvala-klok schrijven</translation>
    </message>
    <message>
        <source>Koniec programu</source>
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <source>Strony</source>
        <translation>Tabbladen</translation>
    </message>
    <message>
        <source>Postęp</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Plik</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Czytaj</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <comment>the program&apos;s menu</comment>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Zapisz bazę</source>
        <translation>Database opslaan</translation>
    </message>
    <message>
        <source>Zapisz jako...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Eksportuj spis gołębi…</source>
        <translation>Duivenlijst exporteren…</translation>
    </message>
    <message>
        <source>Eksportuj listę lotów…</source>
        <translation>Vluchtlijst exporteren…</translation>
    </message>
    <message>
        <source>Importuj gołębie z CSV…</source>
        <translation>Duiven uit CSV importeren…</translation>
    </message>
    <message>
        <source>Drukuj spis gołębi…</source>
        <translation>Duivenlijst afdrukken…</translation>
    </message>
    <message>
        <source>Drukuj listę lotów…</source>
        <translation>Vluchtlijst afdrukken…</translation>
    </message>
    <message>
        <source>Poprzednie odczyty…</source>
        <translation>Eerdere uitlezingen…</translation>
    </message>
    <message>
        <source>Porównaj z plikiem…</source>
        <translation>Vergelijken met bestand…</translation>
    </message>
    <message>
        <source>Porównaj z zegarem</source>
        <translation>Vergelijken met klok</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Zegar -&gt; PC</source>
        <translation>Klok -&gt; PC</translation>
    </message>
    <message>
        <source>PC -&gt; Zegar</source>
        <translation>PC -&gt; Klok</translation>
    </message>
    <message>
        <source>Komunikacja</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Pytaj przed zapisem do zegara</source>
        <translation>Vragen vóór het schrijven naar de klok</translation>
    </message>
    <message>
        <source>Sprawdzaj zapis w zegarze</source>
        <translation>Schrijven in de klok controleren</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>Over het programma</translation>
    </message>
    <message>
        <source>Zapisz dziennik łącza…</source>
        <translation>Verbindingslog opslaan…</translation>
    </message>
    <message>
        <source>Edycja</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Opnieuw</translation>
    </message>
</context>
<context>
    <name>Pigeon</name>
    <message>
        <source>Nr szablonu</source>
        <translation>Modelnr.</translation>
    </message>
    <message>
        <source>Szablon</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Obrączka</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Płeć</source>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Barwa</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Typowany</source>
        <translation>Getekend</translation>
    </message>
    <message>
        <source>Obrączka elektroniczna</source>
        <translation>Chipring</translation>
    </message>
</context>
<context>
    <name>PigeonCsv</name>
    <message>
        <source>Wiersz %1, kolumna „%2”: %3</source>
        <translation>Rij %1, kolom “%2”: %3</translation>
    </message>
    <message>
        <source>niedozwolony znak sterujący (kod %1).</source>
        <translation>een stuurteken is niet toegestaan (code %1).</translation>
    </message>
    <message>
        <source>Komórki pliku są rozdzielone przecinkami; program czyta pliki CSV, w których komórki rozdziela średnik (;), jak zapisuje je polski arkusz kalkulacyjny.</source>
        <translation>De cellen van het bestand worden gescheiden door een komma; het programma leest CSV-bestanden waarin een puntkomma (;) de cellen scheidt, zoals een Nederlandstalige spreadsheet ze opslaat.</translation>
    </message>
    <message>
        <source>Pierwszy wiersz pliku musi być nagłówkiem z nazwami kolumn (%1), a jest w nim „%2”.</source>
        <translation>De eerste rij van het bestand moet een kopregel met de kolomnamen zijn (%1), maar er staat “%2” in.</translation>
    </message>
    <message>
        <source>Nagłówek, kolumna %1: nieznana kolumna „%2”. Znane kolumny: %3.</source>
        <translation>Kopregel, kolom %1: onbekende kolom “%2”. Bekende kolommen: %3.</translation>
    </message>
    <message>
        <source>Nagłówek, kolumna %1: kolumna „%2” jest w nagłówku drugi raz.</source>
        <translation>Kopregel, kolom %1: de kolom “%2” staat voor de tweede keer in de kopregel.</translation>
    </message>
    <message>
        <source>W nagłówku brakuje kolumny „%1”.</source>
        <translation>In de kopregel ontbreekt de kolom “%1”.</translation>
    </message>
    <message>
        <source>W nagłówku brakuje kolumny „%1” albo „%2”.</source>
        <translation>In de kopregel ontbreekt de kolom “%1” of “%2”.</translation>
    </message>
    <message>
        <source>Wiersz %1: ma komórek %2, a nagłówek ma kolumn %3.</source>
        <translation>Rij %1: die heeft %2 cellen, en de kopregel heeft %3 kolommen.</translation>
    </message>
    <message>
        <source>pozycja musi być liczbą od 000 do 499.</source>
        <translation>de positie moet een getal van 000 tot 499 zijn.</translation>
    </message>
    <message>
        <source>nie ma szablonu o numerze „%1”.</source>
        <translation>er is geen model met nummer “%1”.</translation>
    </message>
    <message>
        <source>nie ma szablonu „%1”.</source>
        <translation>er is geen model “%1”.</translation>
    </message>
    <message>
        <source>szablon „%1” nie zgadza się z numerem szablonu %2.</source>
        <translation>het model “%1” past niet bij modelnummer %2.</translation>
    </message>
    <message>
        <source>podaj szablon albo jego numer.</source>
        <translation>geef het model of het nummer ervan op.</translation>
    </message>
    <message>
        <source>„%1” nie jest numerem obrączki szablonu %2.</source>
        <translation>“%1” is geen ringnummer van model %2.</translation>
    </message>
    <message>
        <source>płeć to 0 albo 1.</source>
        <translation>het geslacht is 0 of 1.</translation>
    </message>
    <message>
        <source>nie ma barwy „%1”.</source>
        <translation>er is geen kleur “%1”.</translation>
    </message>
    <message>
        <source>wpisz „%1” albo „%2”.</source>
        <translation>vul “%1” of “%2” in.</translation>
    </message>
    <message>
        <source>„%1” nie pasuje do szablonu %2 (każda grupa cyfr i liter musi mieć tyle znaków, ile w szablonie).</source>
        <translation>“%1” past niet bij model %2 (elke groep cijfers en letters moet evenveel tekens hebben als in het model).</translation>
    </message>
    <message>
        <source>Zaimportowano gołębi: %1 (pozycje %2).</source>
        <translation>Geïmporteerde duiven: %1 (posities %2).</translation>
    </message>
    <message>
        <source> Te same obrączki są już w bazie w innych pozycjach:</source>
        <translation> Dezelfde ringen staan al in de database op andere posities:</translation>
    </message>
    <message>
        <source>%1 (pozycje %2 i %3)</source>
        <translation>%1 (posities %2 en %3)</translation>
    </message>
    <message>
        <source> Nic nie zmieniono.</source>
        <translation> Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku: %1.</source>
        <translation>Kan het bestand niet lezen: %1.</translation>
    </message>
    <message>
        <source>W pliku nie ma żadnego gołębia.</source>
        <translation>Het bestand bevat geen enkele duif.</translation>
    </message>
    <message>
        <source>pozycja %1 jest już w wierszu %2.</source>
        <translation>de positie %1 staat al in rij %2.</translation>
    </message>
    <message>
        <source>obrączka %1 jest już w wierszu %2.</source>
        <translation>de ring %1 staat al in rij %2.</translation>
    </message>
    <message>
        <source>Plik ma %1 gołębi bez pozycji, a wolnych pozycji jest %2; pierwszy, który się nie mieści, jest w wierszu %3.</source>
        <translation>Het bestand heeft %1 duiven zonder positie, en er zijn %2 vrije posities; de eerste duif die niet past, staat in rij %3.</translation>
    </message>
</context>
<context>
    <name>PigeonImport</name>
    <message>
        <source>Obrączka (cały numer)</source>
        <translation>Ring (volledig nummer)</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Litery lub grupa przed rokiem</source>
        <translation>Letters of groep vóór het jaar</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>martwe</source>
        <translation>dood</translation>
    </message>
    <message>
        <source>aktywne</source>
        <translation>actief</translation>
    </message>
    <message>
        <source>sprzedane</source>
        <translation>verkocht</translation>
    </message>
    <message>
        <source>zaginione</source>
        <translation>vermist</translation>
    </message>
    <message>
        <source>rozpłodowe</source>
        <translation>kweek</translation>
    </message>
    <message>
        <source>wypożyczone</source>
        <translation>uitgeleend</translation>
    </message>
    <message>
        <source>wdowieństwo</source>
        <translation>weduwschap</translation>
    </message>
    <message>
        <source>ma komórek %1, a nagłówek ma kolumn %2</source>
        <translation>heeft %1 cellen, en de kopregel heeft %2 kolommen</translation>
    </message>
    <message>
        <source>płeć „%1” nie jest 0, 1, 2 ani 3</source>
        <translation>geslacht “%1” is niet 0, 1, 2 of 3</translation>
    </message>
    <message>
        <source>typowany „%1” nie jest „%2” ani „%3”</source>
        <translation>getekend “%1” is noch “%2” noch “%3”</translation>
    </message>
    <message>
        <source>„%1” nie ma postaci POLE=KOLUMNA</source>
        <translation>“%1” heeft niet de vorm VELD=KOLOM</translation>
    </message>
    <message>
        <source>nieznane pole „%1” (znane: %2)</source>
        <translation>onbekend veld “%1” (bekend: %2)</translation>
    </message>
    <message>
        <source>pole „%1” podano drugi raz</source>
        <translation>veld “%1” is voor de tweede keer opgegeven</translation>
    </message>
    <message>
        <source>plik nie ma kolumny „%1” (kolumn: %2)</source>
        <translation>het bestand heeft geen kolom “%1” (kolommen: %2)</translation>
    </message>
    <message>
        <source>nieznany status „%1” (znane: %2 albo ich numery 0–6)</source>
        <translation>onbekende status “%1” (bekend: %2 of hun nummers 0–6)</translation>
    </message>
    <message>
        <source>status „%1” podano drugi raz</source>
        <translation>status “%1” is voor de tweede keer opgegeven</translation>
    </message>
    <message>
        <source>plik nie ma kolumny %1 (kolumn: %2)</source>
        <translation>het bestand heeft geen kolom %1 (kolommen: %2)</translation>
    </message>
    <message>
        <source>status „%1” nie jest liczbą od 0 do 6</source>
        <translation>status “%1” is geen getal van 0 tot 6</translation>
    </message>
    <message>
        <source>ta obrączka jest już w spisie (pozycja %1)</source>
        <translation>deze ring staat al in de lijst (positie %1)</translation>
    </message>
    <message>
        <source>ta obrączka jest już w wierszu %1</source>
        <translation>deze ring staat al in rij %1</translation>
    </message>
    <message>
        <source>Wskaż kolumnę z całym numerem obrączki albo kolumny kraju, numeru i roku.</source>
        <translation>Kies de kolom met het volledige ringnummer, of de kolommen voor land, nummer en jaar.</translation>
    </message>
    <message>
        <source>„%1” (gołębi: %2)</source>
        <translation>“%1” (duiven: %2)</translation>
    </message>
    <message>
        <source>Program nie zna barw: %1. Wskaż, którą barwą jest każda z nich.</source>
        <translation>Het programma kent deze kleuren niet: %1. Kies voor elk ervan welke kleur het is.</translation>
    </message>
    <message>
        <source>Plik ma %1 gołębi do wpisania, a wolnych pozycji jest %2.</source>
        <translation>Het bestand heeft %1 duiven om in te voeren, en er zijn %2 vrije posities.</translation>
    </message>
    <message>
        <source>Wiersze, które nie pasują (%1):</source>
        <translation>Rijen die niet passen (%1):</translation>
    </message>
    <message>
        <source>W pliku nie ma gołębia do wpisania.</source>
        <translation>Het bestand bevat geen duif om in te voeren.</translation>
    </message>
    <message>
        <source>wiersz %1 („%2”): %3</source>
        <translation>rij %1 (“%2”): %3</translation>
    </message>
    <message>
        <source>Gołębie wpisane: %1 (pozycje %2).</source>
        <translation>Ingevoerde duiven: %1 (posities %2).</translation>
    </message>
    <message>
        <source>ukryte</source>
        <translation>verborgen</translation>
    </message>
    <message>
        <source> Pominięte gołębie: %1.</source>
        <translation> Weggelaten duiven: %1.</translation>
    </message>
    <message>
        <source> Pominięte wiersze (%1):</source>
        <translation> Weggelaten rijen (%1):</translation>
    </message>
    <message>
        <source>kolumna %1 („%2”): %3</source>
        <translation>kolom %1 (“%2”): %3</translation>
    </message>
    <message>
        <source>komórka ma znaków %1, a pole mieści najwyżej %2</source>
        <translation>de cel heeft %1 tekens, en het veld bevat er hoogstens %2</translation>
    </message>
    <message>
        <source>płeć „%1” nie jest 0, 1, „1,0” (samiec) ani „0,1” (samica)</source>
        <translation>geslacht “%1” is niet 0, 1, “1,0” (doffer) of “0,1” (duivin)</translation>
    </message>
    <message>
        <source>„%1” nie jest True, False, 1 ani 0</source>
        <translation>“%1” is niet True, False, 1 of 0</translation>
    </message>
    <message>
        <source>%1 z obrączką elektroniczną</source>
        <translation>%1 met een chipring</translation>
    </message>
    <message>
        <source>%1 z danymi zegara</source>
        <translation>%1 met gegevens van de klok</translation>
    </message>
    <message>
        <source> Pominięto pozycje bez gołębia, które nie są puste: %1.</source>
        <translation> Posities zonder duif die niet leeg zijn, zijn overgeslagen: %1.</translation>
    </message>
    <message>
        <source>Gołębie do wpisania: %1 (pozycje %2).</source>
        <translation>In te voeren duiven: %1 (posities %2).</translation>
    </message>
    <message>
        <source>Nic nie zostanie wpisane.</source>
        <translation>Er wordt niets ingevoerd.</translation>
    </message>
</context>
<context>
    <name>PigeonPage</name>
    <message>
        <source>Szukaj obrączki (Ctrl+F)</source>
        <translation>Ring zoeken (Ctrl+F)</translation>
    </message>
    <message>
        <source>Szukaj obrączki</source>
        <translation>Ring zoeken</translation>
    </message>
    <message>
        <source>Edytuj gołębia</source>
        <translation>Duif bewerken</translation>
    </message>
    <message>
        <source>Szablon -</source>
        <translation>Model -</translation>
    </message>
    <message>
        <source>Numer rodowy -</source>
        <translation>Ringnummer -</translation>
    </message>
    <message>
        <source>Numer rodowy, część 1</source>
        <translation>Ringnummer, deel 1</translation>
    </message>
    <message>
        <source>Numer rodowy, część 2</source>
        <translation>Ringnummer, deel 2</translation>
    </message>
    <message>
        <source>Numer rodowy, część 3</source>
        <translation>Ringnummer, deel 3</translation>
    </message>
    <message>
        <source>Płeć -</source>
        <translation>Geslacht -</translation>
    </message>
    <message>
        <source>Barwa -</source>
        <translation>Kleur -</translation>
    </message>
    <message>
        <source>Typowany -</source>
        <translation>Getekend -</translation>
    </message>
    <message>
        <source>Wprowadź dane</source>
        <translation>Gegevens invoeren</translation>
    </message>
    <message>
        <source>Usuń gołębia</source>
        <translation>Duif verwijderen</translation>
    </message>
    <message>
        <source>Przesuń w górę</source>
        <translation>Naar boven</translation>
    </message>
    <message>
        <source>Przesuń w dół</source>
        <translation>Naar beneden</translation>
    </message>
    <message>
        <source>Zapisz do bufora</source>
        <translation>Naar buffer kopiëren</translation>
    </message>
    <message>
        <source>Wstaw z bufora</source>
        <translation>Uit buffer plakken</translation>
    </message>
    <message>
        <source>Statystyka</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Liczba spisanych - </source>
        <translation>Ingevoerd - </translation>
    </message>
    <message>
        <source>Liczba przyp. - </source>
        <translation>Gekoppeld - </translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja:</source>
        <translation>Laatst gewijzigd:</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <source>Komunikacja</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Port szeregowy</source>
        <translation>Seriële poort</translation>
    </message>
    <message>
        <source>Wykryj zegar</source>
        <translation>Klok zoeken</translation>
    </message>
    <message>
        <source>Sprawdza kolejno porty i wybiera ten, na którym odpowiada zegar Korvala.</source>
        <translation>Probeert de poorten een voor een en kiest de poort waarop de Korvala-klok antwoordt.</translation>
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
        <translation>Kan de poortinstellingen niet uit het bestand %1 halen: %2. Het programma gebruikt poort COM1 met de instellingen van de klok.</translation>
    </message>
    <message>
        <source> Program używa portu COM1 z ustawieniami zegara i nie zmieni tego pliku.</source>
        <translation> Het programma gebruikt poort COM1 met de instellingen van de klok en wijzigt dit bestand niet.</translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień portu do pliku %1: %2. Wybrany port pozostaje w użyciu do końca pracy programu.</source>
        <translation>Kan de poortinstellingen niet opslaan in het bestand %1: %2. De gekozen poort blijft in gebruik tot het programma wordt afgesloten.</translation>
    </message>
    <message>
        <source>plik jest za duży (ponad 16 MiB), więc program go nie zmienia</source>
        <translation>het bestand is te groot (meer dan 16 MiB), dus het programma wijzigt het niet</translation>
    </message>
    <message>
        <source>to nie jest plik tekstowy ustawień, więc program go nie zmienia</source>
        <translation>dit is geen tekstbestand met instellingen, dus het programma wijzigt het niet</translation>
    </message>
    <message>
        <source>nie można utworzyć folderu</source>
        <translation>de map kan niet worden aangemaakt</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>to nie jest plik tekstowy ustawień (są w nim bajty zerowe)</source>
        <translation>dit is geen tekstbestand met instellingen (er staan nulbytes in)</translation>
    </message>
    <message>
        <source>nie ma w nim sekcji [ComPort1]</source>
        <translation>er staat geen sectie [ComPort1] in</translation>
    </message>
    <message>
        <source>„%1” nie jest portem szeregowym (port to %2)</source>
        <translation>“%1” is geen seriële poort (een poort is %2)</translation>
    </message>
    <message>
        <source>nazwa urządzenia (ttyUSB0), ścieżka /dev/... albo COM1–COM%1</source>
        <translation>een apparaatnaam (ttyUSB0), een pad /dev/... of COM1–COM%1</translation>
    </message>
</context>
<context>
    <name>QtUserDialogs</name>
    <message>
        <source>Ostrzeżenie</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Nie pytaj więcej</source>
        <translation>Niet meer vragen</translation>
    </message>
    <message>
        <source>Pokaż różnice…</source>
        <translation>Verschillen tonen…</translation>
    </message>
    <message>
        <source>Zapisz jako</source>
        <translation>Opslaan als</translation>
    </message>
</context>
<context>
    <name>RingReading</name>
    <message>
        <source>rok „%1” nie ma dwóch ani czterech cyfr</source>
        <translation>het jaar “%1” heeft geen twee of vier cijfers</translation>
    </message>
    <message>
        <source>rok %1 jest spoza lat 1950–2049</source>
        <translation>het jaar %1 ligt buiten 1950–2049</translation>
    </message>
    <message>
        <source>brak kodu kraju</source>
        <translation>geen landcode</translation>
    </message>
    <message>
        <source>nieznany kod kraju „%1”</source>
        <translation>onbekende landcode “%1”</translation>
    </message>
    <message>
        <source>obrączka nie mieści się w szablonie %1</source>
        <translation>de ring past niet in model %1</translation>
    </message>
    <message>
        <source>za długi numer obrączki</source>
        <translation>het ringnummer is te lang</translation>
    </message>
    <message>
        <source>„%1” nie jest numerem obrączki (kod kraju, rok i numer, np. NL-24-1234567)</source>
        <translation>“%1” is geen ringnummer (landcode, jaar en nummer, bijv. NL-24-1234567)</translation>
    </message>
</context>
<context>
    <name>Rings</name>
    <message>
        <source>&apos;%1&apos; nie jest prawidłową grupą liter: należy wpisać %2 litery od A do Z.</source>
        <translation>“%1” is geen geldige lettergroep: vul %2 letters van A tot Z in.</translation>
    </message>
    <message>
        <source>[nieznany szablon %1]</source>
        <translation>[onbekend model %1]</translation>
    </message>
    <message>
        <source>Wybierz szablon numeru rodowego.</source>
        <translation>Kies het model van het ringnummer.</translation>
    </message>
    <message>
        <source>Barwa nr %1</source>
        <translation>Kleur nr. %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Liczba wierszy</source>
        <translation>Aantal regels</translation>
    </message>
    <message>
        <source>Rodzaj drukarki</source>
        <translation>Printertype</translation>
    </message>
    <message>
        <source>Kod PIN1</source>
        <translation>PIN1-code</translation>
    </message>
    <message>
        <source>Kod PIN2</source>
        <translation>PIN2-code</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Nr telefonu</source>
        <translation>Telefoonnummer</translation>
    </message>
    <message>
        <source>Limit sms</source>
        <translation>SMS-limiet</translation>
    </message>
    <message>
        <source>Wygaszacz</source>
        <translation>Scherm uit</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Rodzaj drukarki -</source>
        <translation>Printertype -</translation>
    </message>
    <message>
        <source>Liczba wierszy -</source>
        <translation>Aantal regels -</translation>
    </message>
    <message>
        <source>Kod PIN1 -</source>
        <translation>PIN1-code -</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 1</source>
        <translation>PIN1-code cijfer 1</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 2</source>
        <translation>PIN1-code cijfer 2</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 3</source>
        <translation>PIN1-code cijfer 3</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 4</source>
        <translation>PIN1-code cijfer 4</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 5</source>
        <translation>PIN1-code cijfer 5</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 6</source>
        <translation>PIN1-code cijfer 6</translation>
    </message>
    <message>
        <source>Kod PIN2 -</source>
        <translation>PIN2-code -</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 1</source>
        <translation>PIN2-code cijfer 1</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 2</source>
        <translation>PIN2-code cijfer 2</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 3</source>
        <translation>PIN2-code cijfer 3</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 4</source>
        <translation>PIN2-code cijfer 4</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 5</source>
        <translation>PIN2-code cijfer 5</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 6</source>
        <translation>PIN2-code cijfer 6</translation>
    </message>
    <message>
        <source>SMS -</source>
        <translation>SMS -</translation>
    </message>
    <message>
        <source>Włączony</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Nr telefonu -</source>
        <translation>Telefoon -</translation>
    </message>
    <message>
        <source>Limit sms -</source>
        <translation>SMS-limiet -</translation>
    </message>
    <message>
        <source>Wygaszacz -</source>
        <translation>Scherm uit -</translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>Pozycja</source>
        <translation>Positie</translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>&lt;Puste&gt;</source>
        <translation>&lt;Leeg&gt;</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>usunięcie gołębia %1</source>
        <translation>verwijderen van duif %1</translation>
    </message>
    <message>
        <source>usunięcie lotu %1</source>
        <translation>verwijderen van vlucht %1</translation>
    </message>
    <message>
        <source>przesunięcie gołębia %1 w górę</source>
        <translation>verplaatsen van duif %1 naar boven</translation>
    </message>
    <message>
        <source>przesunięcie lotu %1 w górę</source>
        <translation>verplaatsen van vlucht %1 naar boven</translation>
    </message>
    <message>
        <source>przesunięcie gołębia %1 w dół</source>
        <translation>verplaatsen van duif %1 naar beneden</translation>
    </message>
    <message>
        <source>przesunięcie lotu %1 w dół</source>
        <translation>verplaatsen van vlucht %1 naar beneden</translation>
    </message>
    <message>
        <source>wstawienie gołębia z bufora do pozycji %1</source>
        <translation>plakken van een duif uit de buffer op positie %1</translation>
    </message>
    <message>
        <source>wstawienie lotu z bufora do pozycji %1</source>
        <translation>plakken van een vlucht uit de buffer op positie %1</translation>
    </message>
    <message>
        <source>wprowadzenie danych gołębia %1</source>
        <translation>invoeren van de gegevens van duif %1</translation>
    </message>
    <message>
        <source>wprowadzenie danych lotu %1</source>
        <translation>invoeren van de gegevens van vlucht %1</translation>
    </message>
    <message>
        <source>odczyt z zegara (%1)</source>
        <translation>uitlezen van de klok (%1)</translation>
    </message>
    <message>
        <source>zmiana pola „%1”</source>
        <translation>wijzigen van het veld “%1”</translation>
    </message>
    <message>
        <source>zmiana wyboru danych do synchronizacji</source>
        <translation>wijzigen van de te synchroniseren gegevens</translation>
    </message>
    <message numerus="yes">
        <source>import %n gołębi</source>
        <comment>import %n gołębia|import %n gołębi</comment>
        <translation>
            <numerusform>importeren van %n duif</numerusform>
            <numerusform>importeren van %n duiven</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Spis golebi</source>
        <translation>Duivenlijst</translation>
    </message>
    <message>
        <source>Lista lotow</source>
        <translation>Vluchtlijst</translation>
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
        <translation>De tekst “%1” bevat ongeldige tekens.</translation>
    </message>
    <message>
        <source>Znaku &quot;%1&quot; nie można zapisać (kodowanie Windows-1250 go nie zawiera).</source>
        <translation>Het teken “%1” kan niet worden opgeslagen (de codering Windows-1250 bevat het niet).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nie jest prawidłową liczbą całkowitą.</source>
        <translation>“%1” is geen geldig geheel getal.</translation>
    </message>
    <message>
        <source>(znaki sterujące zapisano jako \x…, \u…, a ukośnik jako \\)</source>
        <translation>(stuurtekens geschreven als \x…, \u…, een backslash als \\)</translation>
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
        <translation>Er is geen enkel bestand gewijzigd.</translation>
    </message>
    <message>
        <source>Podaj je opcją --areas.</source>
        <translation>Geef ze op met de optie --areas.</translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Dane o hodowcy odczytano prawidłowo.</source>
        <translation>De liefhebbergegevens zijn correct uitgelezen.</translation>
    </message>
    <message>
        <source>Spis gołębi odczytany prawidłowo.</source>
        <translation>De duivenlijst is correct uitgelezen.</translation>
    </message>
    <message>
        <source>Lista lotów odczytana prawidłowo.</source>
        <translation>De vluchtlijst is correct uitgelezen.</translation>
    </message>
    <message>
        <source>Ustawienia odczytano prawidłowo.</source>
        <translation>De instellingen zijn correct uitgelezen.</translation>
    </message>
    <message>
        <source>Spis gołębi zapisano prawidłowo.</source>
        <translation>De duivenlijst is correct geschreven.</translation>
    </message>
    <message>
        <source>Lista lotów zapisana prawidłowo.</source>
        <translation>De vluchtlijst is correct geschreven.</translation>
    </message>
    <message>
        <source>Ustawienia zapisane prawidłowo.</source>
        <translation>De instellingen zijn correct geschreven.</translation>
    </message>
    <message>
        <source>Dane odczytano prawidłowo.</source>
        <translation>De gegevens zijn correct uitgelezen.</translation>
    </message>
    <message>
        <source>Dane zapisano prawidłowo.</source>
        <translation>De gegevens zijn correct geschreven.</translation>
    </message>
    <message>
        <source>Zapis danych nie jest możliwy. Obrączki zostały przyporządkowane.</source>
        <translation>De gegevens kunnen niet worden geschreven. De ringen zijn gekoppeld.</translation>
    </message>
    <message>
        <source>Zapis danych nie jest możliwy. Trwa lot.</source>
        <translation>De gegevens kunnen niet worden geschreven. Er loopt een vlucht.</translation>
    </message>
    <message>
        <source>Trwa transmisja z zegarem. Poczekaj na jej koniec.</source>
        <translation>Er loopt een overdracht met de klok. Wacht tot die klaar is.</translation>
    </message>
    <message>
        <source>odczyt danych hodowcy</source>
        <translation>uitlezen van de liefhebbergegevens</translation>
    </message>
    <message>
        <source>odczyt spisu gołębi</source>
        <translation>uitlezen van de duivenlijst</translation>
    </message>
    <message>
        <source>odczyt listy lotów</source>
        <translation>uitlezen van de vluchtlijst</translation>
    </message>
    <message>
        <source>odczyt ustawień</source>
        <translation>uitlezen van de instellingen</translation>
    </message>
    <message>
        <source>Zegar nie odpowiedział lub odpowiedział błędnie (%1). </source>
        <translation>De klok heeft niet of verkeerd geantwoord (%1). </translation>
    </message>
    <message>
        <source>Zegar może teraz zawierać częściowo zapisane dane (potwierdził zapis %1). Sprawdź kabel i powtórz zapis.</source>
        <translation>De klok kan nu gedeeltelijk geschreven gegevens bevatten (de klok heeft %1 records bevestigd). Controleer de kabel en schrijf opnieuw.</translation>
    </message>
    <message>
        <source>Sprawdź kabel i spróbuj ponownie.</source>
        <translation>Controleer de kabel en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Odczytano: %1. Nie odczytano: %2.</source>
        <translation>Uitgelezen: %1. Niet uitgelezen: %2.</translation>
    </message>
    <message>
        <source>zapis spisu gołębi</source>
        <translation>schrijven van de duivenlijst</translation>
    </message>
    <message>
        <source>zapis listy lotów</source>
        <translation>schrijven van de vluchtlijst</translation>
    </message>
    <message>
        <source>zapis ustawień</source>
        <translation>schrijven van de instellingen</translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem spisu gołębi</source>
        <translation>controle van de klok vóór het schrijven van de duivenlijst</translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem listy lotów</source>
        <translation>controle van de klok vóór het schrijven van de vluchtlijst</translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem danych</source>
        <translation>controle van de klok vóór het schrijven van de gegevens</translation>
    </message>
    <message>
        <source> Kopia tego, co zegar zawierał przed zapisem: %1.</source>
        <translation> Een kopie van wat de klok vóór het schrijven bevatte: %1.</translation>
    </message>
    <message>
        <source>W zegarze nic nie zmieniono.</source>
        <translation>Er is niets gewijzigd in de klok.</translation>
    </message>
    <message>
        <source>Zapis przerwany w czasie odczytu zegara przed zapisem. </source>
        <translation>Schrijven afgebroken tijdens het uitlezen van de klok vóór het schrijven. </translation>
    </message>
    <message>
        <source>Sprawdzanie zapisu przerwane. </source>
        <translation>Controle van het schrijven afgebroken. </translation>
    </message>
    <message>
        <source>odczyt zegara przed zapisem: %1</source>
        <translation>uitlezen van de klok vóór het schrijven: %1</translation>
    </message>
    <message>
        <source>sprawdzanie zapisu: %1</source>
        <translation>controle van het schrijven: %1</translation>
    </message>
    <message>
        <source> Sprawdź kabel i spróbuj ponownie.</source>
        <translation> Controleer de kabel en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Odczyt przed zapisem: %1</source>
        <translation>Uitlezen vóór het schrijven: %1</translation>
    </message>
    <message>
        <source>Zapis: %1</source>
        <translation>Schrijven: %1</translation>
    </message>
    <message>
        <source>Sprawdzanie: %1</source>
        <translation>Controleren: %1</translation>
    </message>
    <message>
        <source>Odczyt do porównania: %1</source>
        <translation>Uitlezen om te vergelijken: %1</translation>
    </message>
    <message>
        <source>Dane zapisano w zegarze, ale ich nie sprawdzono.</source>
        <translation>De gegevens zijn in de klok geschreven, maar niet gecontroleerd.</translation>
    </message>
    <message>
        <source>sprawdzono w zegarze</source>
        <translation>gecontroleerd in de klok</translation>
    </message>
    <message>
        <source>Odczytano zegar.</source>
        <translation>De klok is uitgelezen.</translation>
    </message>
    <message>
        <source>Zegar zawiera już te dane; niczego nie zapisano.</source>
        <translation>De klok bevat deze gegevens al; er is niets geschreven.</translation>
    </message>
    <message>
        <source>Nie zaznaczono żadnego obszaru do zapisu. </source>
        <translation>Er is geen onderdeel aangevinkt om te schrijven. </translation>
    </message>
    <message>
        <source>Zapis anulowany. W zegarze nic nie zmieniono.</source>
        <translation>Schrijven geannuleerd. Er is niets gewijzigd in de klok.</translation>
    </message>
    <message>
        <source>Zapis przerwany. W zegarze nic nie zmieniono.</source>
        <translation>Schrijven afgebroken. Er is niets gewijzigd in de klok.</translation>
    </message>
    <message>
        <source>Zapis przerwany (%1): zapisano %2. Zegar zawiera częściowo zapisane dane.</source>
        <translation>Schrijven afgebroken (%1): %2 geschreven. De klok bevat gedeeltelijk geschreven gegevens.</translation>
    </message>
    <message>
        <source>Odczyt przerwany. </source>
        <translation>Uitlezen afgebroken. </translation>
    </message>
    <message>
        <source> Zegar zawiera częściowo zapisane dane (%1: zapisano %2). Powtórz zapis.</source>
        <translation> De klok bevat gedeeltelijk geschreven gegevens (%1: %2 geschreven). Schrijf opnieuw.</translation>
    </message>
    <message>
        <source>Niczego nie zapisano w zegarze: nie udało się zachować kopii tego, co zegar zawiera, a bez niej zapis się nie zaczyna. </source>
        <translation>Er is niets in de klok geschreven: een kopie van wat de klok bevat kon niet worden bewaard, en zonder die kopie begint het schrijven niet. </translation>
    </message>
    <message>
        <source>Zegar nie zawiera tego, co zapisano (%1): zapis potwierdził każdy rekord, ale odczyt sprawdzający zwrócił inne dane. Powtórz zapis; jeśli błąd wróci, pamięć zegara może być uszkodzona.</source>
        <translation>De klok bevat niet wat er is geschreven (%1): de klok heeft elk record bevestigd, maar de controle-uitlezing gaf andere gegevens terug. Schrijf opnieuw; als de fout terugkomt, kan het geheugen van de klok beschadigd zijn.</translation>
    </message>
    <message>
        <source>Dane w programie nie zostały zmienione.</source>
        <translation>De gegevens in het programma zijn niet gewijzigd.</translation>
    </message>
    <message>
        <source>Wybierz je w menu Ustawienia → Synchronizacja.</source>
        <translation>Kies ze in het menu Instellingen → Synchronisatie.</translation>
    </message>
</context>
<context>
    <name>TransferView</name>
    <message>
        <source>Kopia odczytu nie została zachowana (odczyt się udał): %1</source>
        <translation>De uitleeskopie is niet bewaard (het uitlezen zelf is gelukt): %1</translation>
    </message>
    <message>
        <source>Zapisano: </source>
        <translation>Geschreven: </translation>
    </message>
    <message>
        <source>Odczytano: </source>
        <translation>Uitgelezen: </translation>
    </message>
    <message>
        <source> (w Synchronizacji nie zaznaczono innych obszarów)</source>
        <translation> (onder Synchronisatie zijn geen andere onderdelen aangevinkt)</translation>
    </message>
    <message>
        <source>nie sprawdzono</source>
        <translation>niet gecontroleerd</translation>
    </message>
    <message>
        <source>Przerwano: %1</source>
        <translation>Afgebroken: %1</translation>
    </message>
    <message>
        <source> (wcześniej ukończono: %1)</source>
        <translation> (eerder voltooid: %1)</translation>
    </message>
    <message>
        <source>Sprawdzenie zapisu wykazało różnice: %1</source>
        <translation>De controle van het schrijven vond verschillen: %1</translation>
    </message>
</context>
<context>
    <name>UserChoices</name>
    <message>
        <source>Program będzie mówił językiem „%1” od następnego uruchomienia.</source>
        <translation>Het programma gebruikt vanaf de volgende start de taal “%1”.</translation>
    </message>
    <message>
        <source>kolumny importu gołębi</source>
        <translation>de kolommen van de duivenimport</translation>
    </message>
    <message>
        <source>Nie udało się zapisać ustawień programu w pliku %1. Wybór „%2” obowiązuje tylko do końca pracy programu.</source>
        <translation>De instellingen van het programma konden niet worden opgeslagen in het bestand %1. De keuze “%2” geldt alleen tot het programma wordt afgesloten.</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Przerwij</source>
        <translation>Afbreken</translation>
    </message>
</context>
<context>
    <name>YesNo</name>
    <message>
        <source>Tak</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>korvala::ComparisonDialog</name>
    <message>
        <source>W tej bazie</source>
        <translation>In deze database</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Porównanie</source>
        <translation>Vergelijking</translation>
    </message>
    <message>
        <source>Kopiuje pokazane wiersze do schowka, do wklejenia w arkuszu</source>
        <translation>Kopieert de getoonde rijen naar het klembord, om in een spreadsheet te plakken</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Obszar:</source>
        <translation>Onderdeel:</translation>
    </message>
    <message>
        <source>Wszystkie obszary (%1)</source>
        <translation>Alle onderdelen (%1)</translation>
    </message>
</context>
<context>
    <name>korvala::ImportPreviewDialog</name>
    <message>
        <source>lista gołębi tego programu (pozycje z pliku)</source>
        <translation>duivenlijst van dit programma (posities uit het bestand)</translation>
    </message>
    <message>
        <source>eksport gołębi z Pigeon Planner</source>
        <translation>duivenexport uit Pigeon Planner</translation>
    </message>
    <message>
        <source>arkusz (kolumny wskazuje się niżej)</source>
        <translation>een spreadsheet (kies de kolommen hieronder)</translation>
    </message>
    <message>
        <source>Pomiń wiersze, które nie pasują, i importuj pozostałe</source>
        <translation>Rijen die niet passen weglaten en de rest importeren</translation>
    </message>
    <message>
        <source>Import gołębi z pliku CSV</source>
        <translation>Duiven importeren uit een CSV-bestand</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Scheidingsteken:</translation>
    </message>
    <message>
        <source>Kodowanie:</source>
        <translation>Codering:</translation>
    </message>
    <message>
        <source>Kolumny pliku</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Gołębie o statusie:</source>
        <translation>Duiven met status:</translation>
    </message>
    <message>
        <source>Wiersz pliku</source>
        <translation>Bestandsrij</translation>
    </message>
    <message>
        <source>Barwy, których program nie zna</source>
        <translation>Onbekende kleuren</translation>
    </message>
    <message>
        <source>Pominięte:</source>
        <translation>Weggelaten:</translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Rozpoznano: %1.</source>
        <translation>Herkend: %1.</translation>
    </message>
    <message>
        <source>„%1” ?</source>
        <translation>“%1” ?</translation>
    </message>
    <message>
        <source>gołębie o statusie „%1”: %2</source>
        <translation>duiven met status “%1”: %2</translation>
    </message>
    <message>
        <source>gołębie ukryte w Pigeon Planner: %1</source>
        <translation>duiven verborgen in Pigeon Planner: %1</translation>
    </message>
    <message>
        <source>(wybierz barwę)</source>
        <translation>(kies een kleur)</translation>
    </message>
    <message>
        <source>(bez barwy)</source>
        <translation>(geen kleur)</translation>
    </message>
    <message>
        <source>%1 (gołębi: %2)</source>
        <translation>%1 (duiven: %2)</translation>
    </message>
    <message>
        <source>Tego pliku nie można odczytać z tymi ustawieniami.</source>
        <translation>Dit bestand kan met deze instellingen niet worden gelezen.</translation>
    </message>
    <message>
        <source>Gołębie do wpisania: %1. OK wpisuje je do spisu.</source>
        <translation>Duiven om in te voeren: %1. OK voert ze in de lijst in.</translation>
    </message>
</context>
<context>
    <name>korvala::MainWindow</name>
    <message>
        <source>Kończy przesyłanie po bieżącym rekordzie</source>
        <translation>Breekt de overdracht af na het huidige record</translation>
    </message>
    <message>
        <source>Nie udało się wczytać tłumaczenia %1, więc program mówi po polsku. Dane są w porządku.</source>
        <translation>De vertaling %1 kon niet worden geladen, dus het programma spreekt Pools. De gegevens zijn in orde.</translation>
    </message>
    <message>
        <source> — demo (zegar emulowany)</source>
        <translation> — demo (geëmuleerde klok)</translation>
    </message>
    <message>
        <source>Program mówi według tłumaczenia %1 dodanego przez użytkownika, nie tego, które przyszło z programem.</source>
        <translation>Het programma gebruikt de door de gebruiker toegevoegde vertaling %1, niet die welke met het programma is meegeleverd.</translation>
    </message>
    <message>
        <source>Zegar odłączono od portu %1. Następne przesyłanie otworzy port ponownie.</source>
        <translation>De klok is losgekoppeld van poort %1. De volgende overdracht opent de poort opnieuw.</translation>
    </message>
</context>
<context>
    <name>korvala::PigeonPage</name>
    <message>
        <source>Nie znaleziono obrączki „%1”.</source>
        <translation>Ring “%1” niet gevonden.</translation>
    </message>
    <message>
        <source>Ta sama obrączka jest już w pozycji %1.</source>
        <translation>Dezelfde ring staat al op positie %1.</translation>
    </message>
    <message>
        <source>Liczba gołębi w spisie</source>
        <translation>Duiven in de lijst</translation>
    </message>
    <message>
        <source>Liczba gołębi z przypisaną obrączką elektroniczną</source>
        <translation>Duiven met een gekoppelde chipring</translation>
    </message>
</context>
<context>
    <name>korvala::PortDialog</name>
    <message>
        <source>Sprawdzam %1…</source>
        <translation>%1 controleren…</translation>
    </message>
    <message>
        <source>zegar emulowany</source>
        <translation>geëmuleerde klok</translation>
    </message>
    <message>
        <source>Zegar odpowiada na porcie %1.</source>
        <translation>De klok antwoordt op poort %1.</translation>
    </message>
    <message>
        <source>Wyszukiwanie przerwane.</source>
        <translation>Zoeken afgebroken.</translation>
    </message>
    <message>
        <source>Nie znaleziono zegara.</source>
        <translation>Geen klok gevonden.</translation>
    </message>
    <message>
        <source>Żaden port nie odpowiedział jak zegar Korvala. Sprawdź, czy zegar jest włączony i podłączony.</source>
        <translation>Geen enkele poort antwoordde zoals een Korvala-klok. Controleer of de klok aanstaat en aangesloten is.</translation>
    </message>
    <message>
        <source>Wykryj zegar</source>
        <comment>the button&apos;s full caption</comment>
        <translation>Klok zoeken</translation>
    </message>
</context>
<context>
    <name>kvrtool</name>
    <message>
        <source>W zegarze zmieniono: %1.</source>
        <translation>Gewijzigd in de klok: %1.</translation>
    </message>
    <message>
        <source>dziennik „%1” to ten sam plik co baza danych „%2”; podaj dla dziennika inny plik.</source>
        <translation>het log “%1” is hetzelfde bestand als de database “%2”; geef voor het log een ander bestand op.</translation>
    </message>
    <message>
        <source>nie można zapisać dziennika „%1”: %2.</source>
        <translation>kan het log “%1” niet opslaan: %2.</translation>
    </message>
    <message>
        <source>nieznany port „%1”; port to %2.</source>
        <translation>onbekende poort “%1”; een poort is %2.</translation>
    </message>
    <message>
        <source>Podłącz zegar i uruchom polecenie ponownie (port wskazuje opcja --port).</source>
        <translation>Sluit de klok aan en voer de opdracht opnieuw uit (de optie --port noemt de poort).</translation>
    </message>
    <message>
        <source>ostrzeżenie: dziennik łącza nie został zapisany. %1</source>
        <translation>waarschuwing: het verbindingslog is niet opgeslagen. %1</translation>
    </message>
    <message>
        <source>wynik „%1” to ten sam plik co dane wejściowe „%2”; podaj dla wyniku inny plik. Nic nie zapisano.</source>
        <translation>de uitvoer “%1” is hetzelfde bestand als de invoer “%2”; geef voor de uitvoer een ander bestand op. Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source> Polecenie nie używa takiego pliku bez opcji --accept-longer.</source>
        <translation> De opdracht gebruikt een dergelijk bestand niet zonder de optie --accept-longer.</translation>
    </message>
    <message>
        <source>ostrzeżenie: %1</source>
        <translation>waarschuwing: %1</translation>
    </message>
    <message>
        <source>plik „%1” zmienił się w czasie pracy polecenia (zapisał go inny program); nie został nadpisany.</source>
        <translation>het bestand “%1” is gewijzigd terwijl de opdracht liep (een ander programma heeft het opgeslagen); het is niet overschreven.</translation>
    </message>
    <message>
        <source>Sprawdzam %1...</source>
        <translation>%1 controleren...</translation>
    </message>
    <message>
        <source>żaden zegar nie odpowiedział.</source>
        <translation>geen enkele klok antwoordde.</translation>
    </message>
    <message>
        <source>Obszar	Miejsce	Pole	%1	%2</source>
        <translation>Onderdeel	Positie	Veld	%1	%2</translation>
    </message>
    <message>
        <source>podaj listę: --list pigeons albo --list flights.</source>
        <translation>geef de lijst op: --list pigeons of --list flights.</translation>
    </message>
    <message>
        <source>nieznany format „%1” (%2).</source>
        <translation>onbekend formaat “%1” (%2).</translation>
    </message>
    <message>
        <source>--colour %1: podaj TEKST=BARWA, BARWA jedną z barw programu (w dowolnym jego języku).</source>
        <translation>--colour %1: geef TEKST=KLEUR op, met als KLEUR een van de kleuren van het programma (in een van zijn talen).</translation>
    </message>
    <message>
        <source>--colour: barwę „%1” podano drugi raz.</source>
        <translation>--colour: de kleur “%1” is voor de tweede keer opgegeven.</translation>
    </message>
    <message>
        <source>Plik: %1, %2, separator: %3, kolumny: %4</source>
        <translation>Bestand: %1, %2, scheidingsteken: %3, kolommen: %4</translation>
    </message>
    <message>
        <source>%1: %2, %3, płeć %4, typowany: %5 (wiersz %6)</source>
        <translation>%1: %2, %3, geslacht %4, getekend: %5 (rij %6)</translation>
    </message>
    <message>
        <source>z pliku CSV wczytuje się tylko spis gołębi: --list pigeons.</source>
        <translation>uit een CSV-bestand wordt alleen de duivenlijst ingelezen: --list pigeons.</translation>
    </message>
    <message>
        <source>opcja --json idzie tylko z --dry-run.</source>
        <translation>de optie --json gaat alleen samen met --dry-run.</translation>
    </message>
    <message>
        <source>--port URZĄDZENIE [--areas OBSZARY] [--log DZIENNIK] WYJŚCIE.kvr</source>
        <translation>--port APPARAAT [--areas ONDERDELEN] [--log LOG] UITVOER.kvr</translation>
    </message>
    <message>
        <source>czyta zegar do nowego pliku bazy danych</source>
        <translation>leest de klok uit naar een nieuw databasebestand</translation>
    </message>
    <message>
        <source>--port URZĄDZENIE [--areas OBSZARY] [--log DZIENNIK] [--accept-longer] [--no-check] WEJŚCIE.kvr</source>
        <translation>--port APPARAAT [--areas ONDERDELEN] [--log LOG] [--accept-longer] [--no-check] INVOER.kvr</translation>
    </message>
    <message>
        <source>zapisuje plik bazy danych do zegara (najpierw zachowuje kopię zegara, po zapisie go sprawdza)</source>
        <translation>schrijft een databasebestand naar de klok (bewaart eerst een kopie van de klok en controleert de klok na het schrijven)</translation>
    </message>
    <message>
        <source>--port URZĄDZENIE [--json] [--log DZIENNIK] BAZA.kvr</source>
        <translation>--port APPARAAT [--json] [--log LOG] DATABASE.kvr</translation>
    </message>
    <message>
        <source>wypisuje różnice między plikiem bazy danych a zegarem (niczego nie zapisuje)</source>
        <translation>toont de verschillen tussen een databasebestand en de klok (schrijft niets)</translation>
    </message>
    <message>
        <source>[--json] PLIK.kvr</source>
        <translation>[--json] BESTAND.kvr</translation>
    </message>
    <message>
        <source>pokazuje, co zawiera plik bazy danych</source>
        <translation>toont wat een databasebestand bevat</translation>
    </message>
    <message>
        <source>[--json] A.kvr B.kvr</source>
        <translation>[--json] A.kvr B.kvr</translation>
    </message>
    <message>
        <source>wypisuje różnice między dwoma plikami bazy danych</source>
        <translation>toont de verschillen tussen twee databasebestanden</translation>
    </message>
    <message>
        <source>[--json]</source>
        <translation>[--json]</translation>
    </message>
    <message>
        <source>wypisuje porty szeregowe komputera</source>
        <translation>toont de seriële poorten van de computer</translation>
    </message>
    <message>
        <source>[--port URZĄDZENIE]...</source>
        <translation>[--port APPARAAT]...</translation>
    </message>
    <message>
        <source>szuka portu, na którym odpowiada zegar</source>
        <translation>zoekt de poort waarop de klok antwoordt</translation>
    </message>
    <message>
        <source>--list pigeons|flights [--format %1] BAZA.kvr WYNIK</source>
        <translation>--list pigeons|flights [--format %1] DATABASE.kvr RESULTAAT</translation>
    </message>
    <message>
        <source>zapisuje spis gołębi albo listę lotów jako CSV albo PDF</source>
        <translation>slaat de duivenlijst of de vluchtlijst op als CSV of PDF</translation>
    </message>
    <message>
        <source>--list pigeons [--dry-run] [--json] [--skip-unfit] [--status LISTA] [--colour TEKST=BARWA]... [--columns MAPA] [--accept-longer] LISTA.csv BAZA.kvr WYNIK.kvr</source>
        <translation>--list pigeons [--dry-run] [--json] [--skip-unfit] [--status LIJST] [--colour TEKST=KLEUR]... [--columns TOEWIJZING] [--accept-longer] LIJST.csv DATABASE.kvr RESULTAAT.kvr</translation>
    </message>
    <message>
        <source>wpisuje gołębie z pliku CSV (własnego, Pigeon Planner albo dowolnego arkusza) do bazy i zapisuje wynik (WYNIK może być tą samą bazą)</source>
        <translation>voert de duiven van een CSV-bestand (het eigen formaat, dat van Pigeon Planner of een willekeurige spreadsheet) in de database in en slaat het resultaat op (RESULTAAT mag dezelfde database zijn)</translation>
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
        <translation>Afsluitcodes:
  0  gelukt
  1  bestand: het kan niet worden gelezen of geschreven, of de gegevens erin zijn fout
  2  verkeerde aanroep
  3  overdracht gelukt, maar het log (--log) is niet opgeslagen
  4  de poort kan niet worden geopend of viel uit tijdens de overdracht
  5  de klok antwoordde niet (detect: geen enkele klok antwoordde)
  6  de klok weigerde het schrijven (ringen gekoppeld, er loopt een vlucht)
  7  schrijven gecontroleerd: de klok bevat niet wat er is geschreven (de kopie van vóór het schrijven is bewaard)
  diff, compare: 0 databases gelijk, 1 ze verschillen, 2 fout in bestand of aanroep (zoals diff);
     compare: 4 en 5 zoals hierboven
  128 + signaalnummer: overdracht afgebroken door een signaal (130 Ctrl+C, 143 SIGTERM, 129 SIGHUP)</translation>
    </message>
    <message>
        <source>Odczyt i zapis zegara Korvala, wyszukiwanie zegara oraz pliki bazy danych.
</source>
        <translation>Uitlezen en schrijven van de Korvala-klok, zoeken naar de klok en databasebestanden.
</translation>
    </message>
    <message>
        <source>nie udało się wczytać tłumaczenia %1; komunikaty są po polsku.</source>
        <translation>de vertaling %1 kon niet worden geladen; de meldingen zijn in het Pools.</translation>
    </message>
    <message>
        <source>Port szeregowy zegara (%1); dla detect może się powtarzać.</source>
        <translation>Seriële poort van de klok (%1); mag voor detect herhaald worden.</translation>
    </message>
    <message>
        <source>URZĄDZENIE</source>
        <translation>APPARAAT</translation>
    </message>
    <message>
        <source>Obszary: pigeons, flights, settings, all. Domyślnie read czyta wszystkie, a write zapisuje te, które zapisał w pliku odczyt (read).</source>
        <translation>Onderdelen: pigeons, flights, settings, all. Standaard leest read ze allemaal uit, en write schrijft de onderdelen die het uitlezen (read) in het bestand heeft vastgelegd.</translation>
    </message>
    <message>
        <source>OBSZARY</source>
        <translation>ONDERDELEN</translation>
    </message>
    <message>
        <source>Dziennik łącza: każda ramka przesłana w obie strony, z czasem; zapisywany po zakończeniu przesyłania.</source>
        <translation>Verbindingslog: elk frame dat in beide richtingen is verzonden, met de tijd; opgeslagen wanneer de overdracht eindigt.</translation>
    </message>
    <message>
        <source>DZIENNIK</source>
        <translation>LOG</translation>
    </message>
    <message>
        <source>Wynik w formacie JSON.</source>
        <translation>Uitvoer in JSON.</translation>
    </message>
    <message>
        <source>Lista: pigeons (spis gołębi) albo flights (lista lotów).</source>
        <translation>Lijst: pigeons (duivenlijst) of flights (vluchtlijst).</translation>
    </message>
    <message>
        <source>LISTA</source>
        <translation>LIJST</translation>
    </message>
    <message>
        <source>Format eksportu: %1 (domyślnie %2).</source>
        <translation>Exportformaat: %1 (standaard %2).</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAAT</translation>
    </message>
    <message>
        <source>Zapis bez odczytu sprawdzającego; kopia zegara sprzed zapisu powstaje zawsze.</source>
        <translation>Schrijven zonder controle-uitlezing; de kopie van de klok van vóór het schrijven wordt altijd gemaakt.</translation>
    </message>
    <message>
        <source>Pokazuje, co import by zrobił, i niczego nie zapisuje.</source>
        <translation>Toont wat de import zou doen, en slaat niets op.</translation>
    </message>
    <message>
        <source>Importuje gołębie mimo wierszy, które nie pasują; te wiersze pomija i wymienia.</source>
        <translation>Importeert de duiven ondanks rijen die niet passen; die rijen worden weggelaten en opgesomd.</translation>
    </message>
    <message>
        <source>Pigeon Planner: gołębie o tych statusach (dead, active, sold, lost, breeder, loan, widowhood albo 0–6; domyślnie active,widowhood).</source>
        <translation>Pigeon Planner: de duiven met deze statussen (dead, active, sold, lost, breeder, loan, widowhood of 0–6; standaard active,widowhood).</translation>
    </message>
    <message>
        <source>Barwa zapisana w pliku jako TEKST to BARWA programu (w dowolnym jego języku); może się powtarzać.</source>
        <translation>De kleur die in het bestand als TEKST staat, is de KLEUR van het programma (in een van zijn talen); mag herhaald worden.</translation>
    </message>
    <message>
        <source>TEKST=BARWA</source>
        <translation>TEKST=KLEUR</translation>
    </message>
    <message>
        <source>Kolumny pliku: ring=, country=, letters=, number=, year=, colour=, sex=, nominated= z nazwą albo numerem kolumny (od 1), po przecinku.</source>
        <translation>Kolommen van het bestand: ring=, country=, letters=, number=, year=, colour=, sex=, nominated= met de naam of het nummer van een kolom (vanaf 1), onderling gescheiden door een komma.</translation>
    </message>
    <message>
        <source>MAPA</source>
        <translation>TOEWIJZING</translation>
    </message>
    <message>
        <source>Przyjmuje plik bazy dłuższy niż baza danych (10276 bajtów): liczy się jego początek, reszta przepada.</source>
        <translation>Aanvaardt een databasebestand dat langer is dan een database (10276 bytes): het begin telt, de rest vervalt.</translation>
    </message>
    <message>
        <source>Język komunikatów: %1 (domyślnie język systemu).</source>
        <translation>Taal van de meldingen: %1 (standaard de taal van het systeem).</translation>
    </message>
    <message>
        <source>JĘZYK</source>
        <translation>TAAL</translation>
    </message>
    <message>
        <source>polecenie</source>
        <translation>opdracht</translation>
    </message>
    <message>
        <source>jedno z poleceń powyżej</source>
        <translation>een van de opdrachten hierboven</translation>
    </message>
    <message>
        <source>pliki</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>pliki, których polecenie potrzebuje</source>
        <translation>de bestanden die de opdracht nodig heeft</translation>
    </message>
    <message>
        <source>opcja --lang podana %1 razy; podaj ją raz.</source>
        <translation>optie --lang is %1 keer opgegeven; geef de optie één keer op.</translation>
    </message>
    <message>
        <source>nieznany język „%1”; kvrtool mówi: %2.</source>
        <translation>onbekende taal “%1”; kvrtool spreekt: %2.</translation>
    </message>
    <message>
        <source>podaj polecenie (kvrtool --help).</source>
        <translation>geef een opdracht op (kvrtool --help).</translation>
    </message>
    <message>
        <source>nieznane polecenie „%1” (kvrtool --help).</source>
        <translation>onbekende opdracht “%1” (kvrtool --help).</translation>
    </message>
    <message>
        <source> Użycie: kvrtool %1 %2</source>
        <translation> Gebruik: kvrtool %1 %2</translation>
    </message>
    <message>
        <source>polecenie %1 przyjmuje plików: %2.</source>
        <translation>de opdracht %1 verwacht %2 bestand(en).</translation>
    </message>
    <message>
        <source>polecenie %1 nie przyjmuje opcji %2.</source>
        <translation>de opdracht %1 kent de optie %2 niet.</translation>
    </message>
    <message>
        <source>polecenie %1 wymaga opcji %2.</source>
        <translation>de opdracht %1 vereist de optie %2.</translation>
    </message>
    <message>
        <source>opcja %1 podana %2 razy; podaj ją raz.</source>
        <translation>optie %1 is %2 keer opgegeven; geef de optie één keer op.</translation>
    </message>
    <message>
        <source>Nie znaleziono portów szeregowych.</source>
        <translation>Geen seriële poorten gevonden.</translation>
    </message>
    <message>
        <source>, nr seryjny %1</source>
        <translation>, serienummer %1</translation>
    </message>
    <message>
        <source>, USB %1:%2</source>
        <translation>, USB %1:%2</translation>
    </message>
    <message>
        <source>nieznane obszary „%1” (pigeons, flights, settings, all).</source>
        <translation>onbekende onderdelen “%1” (pigeons, flights, settings, all).</translation>
    </message>
    <message>
        <source>nie można zapisać pliku „%1”: %2. Zegar nie został odczytany.</source>
        <translation>kan het bestand “%1” niet opslaan: %2. De klok is niet uitgelezen.</translation>
    </message>
    <message>
        <source>odczyt nie skończył się w całości</source>
        <translation>het uitlezen is niet volledig afgerond</translation>
    </message>
    <message>
        <source>kopia odczytu nie została zachowana: %1</source>
        <translation>de uitleeskopie is niet bewaard: %1</translation>
    </message>
    <message>
        <source> Odczytane dane są w kopii odczytu: %1</source>
        <translation> De uitgelezen gegevens staan in de uitleeskopie: %1</translation>
    </message>
    <message>
        <source>Zapisano %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>Liczba spisanych: %1</source>
        <translation>Ingevoerd: %1</translation>
    </message>
    <message>
        <source>Liczba przyp.: %1</source>
        <translation>Gekoppeld: %1</translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja: %1</source>
        <translation>Laatst gewijzigd: %1</translation>
    </message>
    <message>
        <source>  Rodzaj drukarki: %1</source>
        <translation>  Printertype: %1</translation>
    </message>
    <message>
        <source>  Liczba wierszy: %1</source>
        <translation>  Aantal regels: %1</translation>
    </message>
    <message>
        <source>  Kod PIN1: %1</source>
        <translation>  PIN1-code: %1</translation>
    </message>
    <message>
        <source>  Kod PIN2: %1</source>
        <translation>  PIN2-code: %1</translation>
    </message>
    <message>
        <source>  SMS: %1</source>
        <translation>  SMS: %1</translation>
    </message>
    <message>
        <source>włączony</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>wyłączony</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>  Nr telefonu: %1</source>
        <translation>  Telefoonnummer: %1</translation>
    </message>
    <message>
        <source>  Limit sms: %1</source>
        <translation>  SMS-limiet: %1</translation>
    </message>
    <message>
        <source>  Wygaszacz: %1</source>
        <translation>  Scherm uit: %1</translation>
    </message>
    <message>
        <source>plik „%1” nie wskazuje obszarów do zapisu; podaj je: --areas pigeons,flights,settings.</source>
        <translation>het bestand “%1” noemt geen onderdelen om te schrijven; geef ze op: --areas pigeons,flights,settings.</translation>
    </message>
    <message>
        <source>komunikaty są według tłumaczenia %1 dodanego przez użytkownika, nie tego, które przyszło z programem.</source>
        <translation>de meldingen volgen de door de gebruiker toegevoegde vertaling %1, niet die welke met het programma is meegeleverd.</translation>
    </message>
    <message>
        <source>barwa nieustalona („%1”)</source>
        <translation>kleur niet gekozen (“%1”)</translation>
    </message>
</context>
<context>
    <name>pckorvala</name>
    <message>
        <source>Program do odczytu, edycji i zapisu danych zegara gołębiego Korvala.</source>
        <translation>Programma om de gegevens van de Korvala-duivenklok uit te lezen, te bewerken en te schrijven.</translation>
    </message>
    <message>
        <source>Ustawienia portu (port.cfg) w folderze użytkownika (%1) zamiast w bieżącym folderze; okna plików zaczynają w folderze dokumentów.</source>
        <translation>Poortinstellingen (port.cfg) in de map van de gebruiker (%1) in plaats van in de huidige map; bestandsvensters beginnen in de map Documenten.</translation>
    </message>
    <message>
        <source>Demo: program rozmawia z wbudowanym, emulowanym zegarem zamiast z portem szeregowym; pamięć zegara zostaje w folderze danych użytkownika.</source>
        <translation>Demo: het programma praat met een ingebouwde, geëmuleerde klok in plaats van met een seriële poort; het geheugen van de klok blijft in de gegevensmap van de gebruiker.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>baza danych (.kvr) do otwarcia</source>
        <translation>database (.kvr) om te openen</translation>
    </message>
    <message>
        <source>[plik.kvr]</source>
        <translation>[bestand.kvr]</translation>
    </message>
    <message>
        <source>podaj najwyżej jeden plik bazy danych.</source>
        <translation>geef hoogstens één databasebestand op.</translation>
    </message>
</context>
</TS>

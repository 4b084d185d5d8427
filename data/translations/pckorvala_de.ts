<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>O programie...</source>
        <translation>Über das Programm...</translation>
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
        <translation>Züchterdaten</translation>
    </message>
    <message>
        <source>Spis gołębi</source>
        <translation>Taubenliste</translation>
    </message>
    <message>
        <source>Lista lotów</source>
        <translation>Flugliste</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>dane hodowcy</source>
        <translation>Züchterdaten</translation>
    </message>
    <message>
        <source>spis gołębi</source>
        <translation>Taubenliste</translation>
    </message>
    <message>
        <source>lista lotów</source>
        <translation>Flugliste</translation>
    </message>
    <message>
        <source>ustawienia</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>listę lotów</source>
        <translation>Flugliste</translation>
    </message>
</context>
<context>
    <name>Breeder</name>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Vor- und Nachname</translation>
    </message>
    <message>
        <source>Numer hodowcy</source>
        <translation>Züchternummer</translation>
    </message>
    <message>
        <source>Oddział</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Okręg</source>
        <translation>Regionalverband</translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation>Sektion</translation>
    </message>
    <message>
        <source>Adres hodowcy</source>
        <translation>Adresse des Züchters</translation>
    </message>
    <message>
        <source>Numer klucza</source>
        <translation>Schlüsselnummer</translation>
    </message>
    <message>
        <source>Diler</source>
        <translation>Händler</translation>
    </message>
    <message>
        <source>Numer seryjny zegara</source>
        <translation>Seriennummer der Uhr</translation>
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
        <translation>Züchternummer -</translation>
    </message>
    <message>
        <source>Oddział -</source>
        <translation>Verein -</translation>
    </message>
    <message>
        <source>Okręg -</source>
        <translation>Regionalverband -</translation>
    </message>
    <message>
        <source>Sekcja -</source>
        <translation>Sektion -</translation>
    </message>
    <message>
        <source>Adres hodowcy -</source>
        <translation>Adresse -</translation>
    </message>
    <message>
        <source>Numer klucza -</source>
        <translation>Schlüsselnummer -</translation>
    </message>
    <message>
        <source>Diler - </source>
        <translation>Händler - </translation>
    </message>
    <message>
        <source>Numer seryjny zegara -</source>
        <translation>Seriennummer der Uhr -</translation>
    </message>
</context>
<context>
    <name>ClockCommands</name>
    <message>
        <source>Nadpisać w zegarze: %1?

W zegarze zmieni się: %2.</source>
        <translation>In der Uhr überschreiben: %1?

In der Uhr ändert sich: %2.</translation>
    </message>
    <message>
        <source>W zegarze</source>
        <translation>In der Uhr</translation>
    </message>
    <message>
        <source>Dziennik łącza (*.txt)</source>
        <translation>Verbindungsprotokoll (*.txt)</translation>
    </message>
    <message>
        <source>Trwa przesyłanie danych z zegarem. Przerwać je po bieżącym rekordzie i zamknąć program?

Przerwany zapis zostawia w zegarze częściowo zapisane dane; program powie wtedy, co zegar zawiera i gdzie jest kopia sprzed zapisu.</source>
        <translation>Eine Übertragung mit der Uhr läuft. Nach dem aktuellen Datensatz abbrechen und das Programm schließen?

Ein abgebrochenes Schreiben lässt teilweise geschriebene Daten in der Uhr; das Programm sagt dann, was die Uhr enthält und wo die Kopie von vor dem Schreiben liegt.</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Nakrapiana</source>
        <translation>Gehämmert</translation>
    </message>
    <message>
        <source>Niebieska</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Ciemna</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Nakrapiana Pstra</source>
        <translation>Gehämmert Gescheckt</translation>
    </message>
    <message>
        <source>Niebieska Pstra</source>
        <translation>Blau Gescheckt</translation>
    </message>
    <message>
        <source>Ciemna Pstra</source>
        <translation>Dunkel Gescheckt</translation>
    </message>
    <message>
        <source>Czerwona</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Czerwona Nakrapiana</source>
        <translation>Rotgehämmert</translation>
    </message>
    <message>
        <source>Płowa</source>
        <translation>Fahl</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Biała</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Szpak</source>
        <translation>Schimmel</translation>
    </message>
    <message>
        <source>Czerwona Pstra</source>
        <translation>Rot Gescheckt</translation>
    </message>
    <message>
        <source>Niebieska Nakrapiana</source>
        <translation>Blaugehämmert</translation>
    </message>
    <message>
        <source>Schali</source>
        <translation>Schalie</translation>
    </message>
    <message>
        <source>Jasna Pstra</source>
        <translation>Hell Gescheckt</translation>
    </message>
    <message>
        <source>Czerwona Nakrapiana Pstra</source>
        <translation>Rotgehämmert Gescheckt</translation>
    </message>
    <message>
        <source>Płowa Pstra</source>
        <translation>Fahl Gescheckt</translation>
    </message>
    <message>
        <source>Czarna Pstra</source>
        <translation>Schwarz Gescheckt</translation>
    </message>
    <message>
        <source>Schali Pstra</source>
        <translation>Schalie Gescheckt</translation>
    </message>
    <message>
        <source>Niebieska Nakrapiana Pstra</source>
        <translation>Blaugehämmert Gescheckt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wyświetla ten opis i kończy pracę.</source>
        <translation>Zeigt diese Beschreibung und beendet sich.</translation>
    </message>
    <message>
        <source>Wyświetla numer wersji i kończy pracę.</source>
        <translation>Zeigt die Versionsnummer und beendet sich.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>ustawienia: %1</source>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <source>Bajty niewidoczne na stronach</source>
        <translation>Auf keiner Seite sichtbare Bytes</translation>
    </message>
    <message>
        <source>nic</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Wpisany</source>
        <translation>Erfasst</translation>
    </message>
    <message>
        <source>Numer rodowy</source>
        <translation>Ringnummer</translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja</source>
        <translation>Letzte Änderung</translation>
    </message>
    <message>
        <source>nr %1</source>
        <translation>Nr. %1</translation>
    </message>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>bajt %1 = %2</source>
        <translation>Byte %1 = %2</translation>
    </message>
    <message>
        <source> i %1 dalszych</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>Plik bazy</source>
        <translation>Datenbankdatei</translation>
    </message>
    <message>
        <source>Bazy są jednakowe.</source>
        <translation>Die Datenbanken sind gleich.</translation>
    </message>
    <message>
        <source>plik bazy</source>
        <translation>Datenbankdatei</translation>
    </message>
    <message>
        <source>Różnice: %1 (%2).</source>
        <translation>Unterschiede: %1 (%2).</translation>
    </message>
    <message>
        <source>Obszar</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Feld</translation>
    </message>
    <message numerus="yes">
        <source>%n gołębi</source>
        <comment>%n gołąb|%n gołębie</comment>
        <translation>
            <numerusform>%n Taube</numerusform>
            <numerusform>%n Tauben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lotów</source>
        <comment>%n lot|%n loty</comment>
        <translation>
            <numerusform>%n Flug</numerusform>
            <numerusform>%n Flüge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>wiersz %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>plik jest zapisany w kodowaniu UTF-16; zapisz go jako CSV w UTF-8 albo Windows-1250</source>
        <translation>die Datei ist in UTF-16 kodiert; speichern Sie sie als CSV in UTF-8 oder Windows-1250</translation>
    </message>
    <message>
        <source>kolumna %1: bajt %2 nie jest znakiem UTF-8, a reszta pliku jest w UTF-8 (plik jest uszkodzony albo zapisany w dwóch kodowaniach)</source>
        <translation>Spalte %1: Byte %2 ist kein UTF-8-Zeichen, der Rest der Datei aber ist UTF-8 (die Datei ist beschädigt oder in zwei Kodierungen geschrieben)</translation>
    </message>
    <message>
        <source>cudzysłów w środku komórki (komórkę z cudzysłowem należy całą ująć w cudzysłów, a cudzysłów w niej podwoić)</source>
        <translation>ein Anführungszeichen mitten in einer Zelle (eine Zelle mit Anführungszeichen muss ganz in Anführungszeichen stehen und das Zeichen darin verdoppelt werden)</translation>
    </message>
    <message>
        <source>cudzysłów otwarty tu nie jest nigdzie zamknięty</source>
        <translation>das hier geöffnete Anführungszeichen wird nirgends geschlossen</translation>
    </message>
    <message>
        <source>kolumna %1: bajt %2 nie jest znakiem UTF-8</source>
        <translation>Spalte %1: Byte %2 ist kein UTF-8-Zeichen</translation>
    </message>
    <message>
        <source>przecinek</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>tabulator</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>średnik</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>po zamykającym cudzysłowie musi być %1 albo koniec wiersza</source>
        <translation>auf ein schließendes Anführungszeichen muss ein %1 oder das Zeilenende folgen</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>Nie można otworzyć pliku %1: %2.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest bazą danych zegara Korvala: ma %2 bajtów, a baza ma %3. </source>
        <translation>Die Datei %1 ist keine Datenbank der Korvala-Uhr: Sie hat %2 Bytes, eine Datenbank hat %3. </translation>
    </message>
    <message>
        <source>Plik %1 ma %2 bajtów, a baza danych zegara ma %3: otwarto jego pierwsze %3 bajtów, reszty program nie zna.</source>
        <translation>Die Datei %1 hat %2 Bytes, eine Datenbank der Uhr hat %3: Ihre ersten %3 Bytes wurden geöffnet, den Rest kennt das Programm nicht.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu kopii odczytów %1.</source>
        <translation>Der Ordner der Auslesekopien %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2. Plik na dysku nie został zmieniony.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2. Die Datei auf der Festplatte wurde nicht verändert.</translation>
    </message>
</context>
<context>
    <name>DatabaseSession</name>
    <message>
        <source>Nowa</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Pliki Korvala(*.kvr)</source>
        <translation>Korvala-Dateien (*.kvr)</translation>
    </message>
    <message>
        <source>Pliki Korvala (*.kvr)</source>
        <translation>Korvala-Dateien (*.kvr)</translation>
    </message>
    <message>
        <source>Plik %1 to otwarta baza danych; wybierz inny plik. Nic nie zapisano.</source>
        <translation>Die Datei %1 ist die geöffnete Datenbank; wählen Sie eine andere Datei. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>Aktualna baza: </source>
        <translation>Aktuelle Datenbank: </translation>
    </message>
    <message>
        <source>Wszystkie pola zostaną wyzerowane. Czy kontynuować?</source>
        <translation>Alle Felder werden geleert. Fortfahren?</translation>
    </message>
    <message>
        <source>Zapisać zmiany w bazie?</source>
        <translation>Änderungen in der Datenbank speichern?</translation>
    </message>
    <message>
        <source> Zapisanie bazy do tego pliku skróci go (program zapyta przedtem).</source>
        <translation> Das Speichern der Datenbank in diese Datei kürzt sie (das Programm fragt vorher).</translation>
    </message>
    <message>
        <source>Plik %1 zmienił się na dysku, odkąd program go otworzył lub zapisał (zapisał go inny program albo drugie okno). Zapisanie bazy usunie tamte zmiany.</source>
        <translation>Die Datei %1 hat sich auf der Festplatte geändert, seit das Programm sie geöffnet oder gespeichert hat (ein anderes Programm oder ein zweites Fenster hat sie gespeichert). Das Speichern der Datenbank entfernt diese Änderungen.</translation>
    </message>
    <message>
        <source>Nadpisz</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source> Zapis skróci plik do %1 bajtów i usunie resztę. Zapisać?</source>
        <translation> Das Speichern kürzt die Datei auf %1 Bytes und löscht den Rest. Speichern?</translation>
    </message>
    <message>
        <source>Spis gołębi zapisano w pliku %1.</source>
        <translation>Die Taubenliste wurde in der Datei %1 gespeichert.</translation>
    </message>
    <message>
        <source>Listę lotów zapisano w pliku %1.</source>
        <translation>Die Flugliste wurde in der Datei %1 gespeichert.</translation>
    </message>
    <message>
        <source>Nie ma jeszcze kopii odczytów: program zachowuje kopię każdego odczytu z zegara w folderze %1, a ten jeszcze nie istnieje.</source>
        <translation>Es gibt noch keine Kopien von Auslesungen: Das Programm bewahrt jede Auslesung der Uhr im Ordner %1 auf, und dieser existiert noch nicht.</translation>
    </message>
    <message>
        <source>W pliku %1</source>
        <translation>In Datei %1</translation>
    </message>
    <message>
        <source>Spis gołębi zmienił się, odkąd otwarto podgląd importu; nic nie zaimportowano. Otwórz import jeszcze raz.</source>
        <translation>Die Taubenliste hat sich geändert, seit die Importvorschau geöffnet wurde; nichts wurde importiert. Öffnen Sie den Import noch einmal.</translation>
    </message>
    <message>
        <source>Program zakończono, zanim zapisano zmiany nowej bazy.</source>
        <translation>Das Programm wurde beendet, bevor die Änderungen einer neuen Datenbank gespeichert wurden.</translation>
    </message>
    <message>
        <source>Program zakończono, zanim zapisano zmiany bazy %1.</source>
        <translation>Das Programm wurde beendet, bevor die Änderungen der Datenbank %1 gespeichert wurden.</translation>
    </message>
    <message>
        <source> Otworzyć je?

„Nie” usuwa te zmiany, „Anuluj” zostawia je do następnego uruchomienia.</source>
        <translation> Sollen sie geöffnet werden?

„Nein“ verwirft diese Änderungen, „Abbrechen“ behält sie bis zum nächsten Start.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>kein Platz auf der Festplatte</translation>
    </message>
    <message>
        <source>przekroczony przydział miejsca na dysku</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>brak uprawnień</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>system plików jest tylko do odczytu</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>plik lub folder nie istnieje</source>
        <translation>die Datei oder der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>to jest folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>część ścieżki nie jest folderem</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>błąd wejścia/wyjścia urządzenia</source>
        <translation>Ein-/Ausgabefehler des Geräts</translation>
    </message>
    <message>
        <source>plik byłby za duży</source>
        <translation>die Datei wäre zu groß</translation>
    </message>
    <message>
        <source>za długa nazwa pliku</source>
        <translation>der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>za dużo dowiązań symbolicznych w ścieżce</source>
        <translation>zu viele symbolische Verknüpfungen im Pfad</translation>
    </message>
    <message>
        <source>to urządzenie nie jest portem szeregowym (nie przyjmuje ustawień portu)</source>
        <translation>dieses Gerät ist kein serieller Anschluss (es nimmt keine Anschlusseinstellungen an)</translation>
    </message>
    <message>
        <source>urządzenie jest zajęte</source>
        <translation>das Gerät ist belegt</translation>
    </message>
    <message>
        <source>nie ma takiego urządzenia albo nie jest gotowe</source>
        <translation>kein solches Gerät, oder es ist nicht bereit</translation>
    </message>
    <message>
        <source>urządzenie nie przyjmuje takich ustawień</source>
        <translation>das Gerät nimmt solche Einstellungen nicht an</translation>
    </message>
    <message>
        <source>zasób jest chwilowo niedostępny</source>
        <translation>die Ressource ist vorübergehend nicht verfügbar</translation>
    </message>
    <message>
        <source>przerwane przez sygnał</source>
        <translation>durch ein Signal unterbrochen</translation>
    </message>
    <message>
        <source>plik już istnieje</source>
        <translation>die Datei existiert bereits</translation>
    </message>
    <message>
        <source>za dużo otwartych plików</source>
        <translation>zu viele geöffnete Dateien</translation>
    </message>
    <message>
        <source>plik jest w użyciu</source>
        <translation>die Datei wird verwendet</translation>
    </message>
    <message>
        <source>plik i folder leżą w różnych systemach plików</source>
        <translation>Datei und Ordner liegen auf verschiedenen Dateisystemen</translation>
    </message>
    <message>
        <source>brak pamięci</source>
        <translation>kein Speicher frei</translation>
    </message>
    <message>
        <source>nieprawidłowy uchwyt pliku</source>
        <translation>ungültiges Datei-Handle</translation>
    </message>
    <message>
        <source>połączenie zostało zerwane</source>
        <translation>die Verbindung wurde unterbrochen</translation>
    </message>
    <message>
        <source>plik jest tylko do odczytu</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>plik jest otwarty w innym programie</source>
        <translation>die Datei ist in einem anderen Programm geöffnet</translation>
    </message>
    <message>
        <source>dysk jest chroniony przed zapisem</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>nieprawidłowa nazwa pliku</source>
        <translation>ungültiger Dateiname</translation>
    </message>
    <message>
        <source>dwukropek w nazwie pliku oznacza w Windows strumień danych, nie plik; wybierz inną nazwę</source>
        <translation>ein Doppelpunkt im Dateinamen bedeutet unter Windows einen Datenstrom, keine Datei; wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>Windows pomija kropkę albo spację na końcu nazwy pliku; wybierz nazwę bez nich</source>
        <translation>Windows lässt einen Punkt oder ein Leerzeichen am Ende eines Dateinamens weg; wählen Sie einen Namen ohne sie</translation>
    </message>
    <message>
        <source>to nazwa zastrzeżona w Windows dla urządzenia (CON, NUL, COM1, LPT1…), nie dla pliku</source>
        <translation>Windows reserviert diesen Namen für ein Gerät (CON, NUL, COM1, LPT1…), nicht für eine Datei</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Plik %1 jest za duży: największy, jaki program czyta, ma %2 MiB.</source>
        <translation>Die Datei %1 ist zu groß: Die größte, die das Programm liest, hat %2 MiB.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>błąd systemu nr %1</source>
        <translation>Systemfehler %1</translation>
    </message>
    <message>
        <source>błąd systemu Windows %1</source>
        <translation>Windows-Fehler %1</translation>
    </message>
    <message>
        <source>nie można znaleźć komputera w sieci</source>
        <translation>der Computer im Netzwerk wurde nicht gefunden</translation>
    </message>
    <message>
        <source>komputer w sieci nie udostępnia takiego folderu</source>
        <translation>der Computer im Netzwerk gibt keinen solchen Ordner frei</translation>
    </message>
    <message>
        <source>ścieżka sieciowa nie prowadzi do udostępnionego folderu</source>
        <translation>der Netzwerkpfad führt zu keinem freigegebenen Ordner</translation>
    </message>
    <message>
        <source>nieprawidłowa ścieżka</source>
        <translation>ungültiger Pfad</translation>
    </message>
    <message>
        <source>komputer w sieci odmówił dostępu</source>
        <translation>der Computer im Netzwerk hat den Zugriff verweigert</translation>
    </message>
    <message>
        <source>połączenie z komputerem w sieci nie działa</source>
        <translation>die Verbindung zum Computer im Netzwerk funktioniert nicht</translation>
    </message>
    <message>
        <source>nie ma takiego dysku</source>
        <translation>kein solches Laufwerk</translation>
    </message>
    <message>
        <source>dysk nie jest gotowy (brak nośnika?)</source>
        <translation>das Laufwerk ist nicht bereit (kein Datenträger?)</translation>
    </message>
    <message>
        <source>dowiązania w ścieżce tworzą pętlę</source>
        <translation>die Verknüpfungen im Pfad bilden eine Schleife</translation>
    </message>
    <message>
        <source>„%1”</source>
        <extracomment>A file&apos;s name in the language&apos;s own quotation marks.</extracomment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>Flight</name>
    <message>
        <source>Miejscowość</source>
        <translation>Auflassort</translation>
    </message>
    <message>
        <source>Numer lotu</source>
        <translation>Flugnummer</translation>
    </message>
    <message>
        <source>Data lotu</source>
        <translation>Flugdatum</translation>
    </message>
    <message>
        <source>Liczba gołębi startowych</source>
        <translation>Eingesetzte Tauben</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Auflassort</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Nr lotu</source>
        <translation>Flug-Nr.</translation>
    </message>
    <message>
        <source>Wkładanych</source>
        <translation>Eingesetzt</translation>
    </message>
</context>
<context>
    <name>FlightPage</name>
    <message>
        <source>Edytuj lot</source>
        <translation>Flug bearbeiten</translation>
    </message>
    <message>
        <source>Miejscowość - </source>
        <translation>Auflassort - </translation>
    </message>
    <message>
        <source>Data lotu -</source>
        <translation>Flugdatum -</translation>
    </message>
    <message>
        <source>Data lotu, część 1</source>
        <translation>Flugdatum, Teil 1</translation>
    </message>
    <message>
        <source>Data lotu, część 2</source>
        <translation>Flugdatum, Teil 2</translation>
    </message>
    <message>
        <source>Data lotu, część 3</source>
        <translation>Flugdatum, Teil 3</translation>
    </message>
    <message>
        <source>Numer lotu - </source>
        <translation>Flugnummer - </translation>
    </message>
    <message>
        <source>Liczba gołębi startowych -</source>
        <translation>Eingesetzte Tauben -</translation>
    </message>
    <message>
        <source>Wprowadź dane</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Usuń lot</source>
        <translation>Flug löschen</translation>
    </message>
    <message>
        <source>Przesuń w górę</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Przesuń w dół</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Zapisz do bufora</source>
        <translation>In Puffer kopieren</translation>
    </message>
    <message>
        <source>Wstaw z bufora</source>
        <translation>Aus Puffer einfügen</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Polski</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>Line</name>
    <message>
        <source>odpowiada, ale nie tak jak zegar Korvala</source>
        <translation>antwortet, aber nicht wie eine Korvala-Uhr</translation>
    </message>
    <message>
        <source>nic nie odpowiada</source>
        <translation>nichts antwortet</translation>
    </message>
    <message>
        <source>wyszukiwanie przerwane</source>
        <translation>Suche abgebrochen</translation>
    </message>
    <message>
        <source>Pamięć emulowanego zegara nie została zachowana w pliku %1: %2. To, co zapisano w zegarze, zniknie po zamknięciu programu.</source>
        <translation>Der Speicher der emulierten Uhr wurde nicht in der Datei %1 gesichert: %2. Was in die Uhr geschrieben wurde, ist nach dem Schließen des Programms verloren.</translation>
    </message>
    <message>
        <source> — nie działa: </source>
        <translation> — funktioniert nicht: </translation>
    </message>
    <message>
        <source>brak sterownika (kod %1 w Menedżerze urządzeń); zainstaluj sterownik przewodu od jego producenta</source>
        <translation>kein Treiber (Code %1 im Geräte-Manager); installieren Sie den Treiber des Kabels von seinem Hersteller</translation>
    </message>
    <message>
        <source>urządzenie jest wyłączone (kod %1 w Menedżerze urządzeń); włącz je tam</source>
        <translation>das Gerät ist deaktiviert (Code %1 im Geräte-Manager); aktivieren Sie es dort</translation>
    </message>
    <message>
        <source>sterownik nie uruchomił urządzenia (kod %1 w Menedżerze urządzeń); przewody z podrobionym układem PL2303 działają tylko ze starszym sterownikiem, przewody z układem FTDI działają zawsze</source>
        <translation>der Treiber hat das Gerät nicht gestartet (Code %1 im Geräte-Manager); Kabel mit gefälschtem PL2303-Chip laufen nur mit einem älteren Treiber, Kabel mit FTDI-Chip laufen immer</translation>
    </message>
    <message>
        <source>Nie można otworzyć portu %1: %2</source>
        <translation>Der Anschluss %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>port jest zajęty przez inny program. Zamknij program, który go używa, i spróbuj ponownie.</source>
        <translation>der Anschluss wird von einem anderen Programm belegt. Schließen Sie das Programm, das ihn verwendet, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>brak uprawnień do urządzenia %1. Dodaj swoje konto do grupy „%2” (na przykład: sudo usermod -aG %2 $USER), zaloguj się ponownie i spróbuj jeszcze raz.</source>
        <translation>keine Berechtigung für das Gerät %1. Fügen Sie Ihr Konto der Gruppe „%2“ hinzu (zum Beispiel: sudo usermod -aG %2 $USER), melden Sie sich neu an und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>brak uprawnień do urządzenia %1. Sprawdź uprawnienia do urządzenia.</source>
        <translation>keine Berechtigung für das Gerät %1. Prüfen Sie die Berechtigungen des Geräts.</translation>
    </message>
    <message>
        <source>nie ma takiego urządzenia (czy przewód jest podłączony?)</source>
        <translation>kein solches Gerät (ist das Kabel angeschlossen?)</translation>
    </message>
    <message>
        <source>brak dostępu do urządzenia</source>
        <translation>kein Zugriff auf das Gerät</translation>
    </message>
    <message>
        <source>port jest już otwarty</source>
        <translation>der Anschluss ist bereits geöffnet</translation>
    </message>
    <message>
        <source>port nie jest otwarty</source>
        <translation>der Anschluss ist nicht geöffnet</translation>
    </message>
    <message>
        <source>błąd wysyłania danych</source>
        <translation>Fehler beim Senden</translation>
    </message>
    <message>
        <source>błąd odbioru danych</source>
        <translation>Fehler beim Empfangen</translation>
    </message>
    <message>
        <source>urządzenie zostało odłączone</source>
        <translation>das Gerät wurde getrennt</translation>
    </message>
    <message>
        <source>urządzenie nie obsługuje tej operacji</source>
        <translation>das Gerät unterstützt diesen Vorgang nicht</translation>
    </message>
    <message>
        <source>upłynął czas oczekiwania</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>nieznany błąd portu</source>
        <translation>unbekannter Anschlussfehler</translation>
    </message>
    <message>
        <source>%1 (szczegóły: %2)</source>
        <translation>%1 (Einzelheiten: %2)</translation>
    </message>
    <message>
        <source>Błąd zapisu do portu %1: %2.</source>
        <translation>Fehler beim Schreiben an den Anschluss %1: %2.</translation>
    </message>
    <message>
        <source>Błąd odczytu z portu %1: %2.</source>
        <translation>Fehler beim Lesen vom Anschluss %1: %2.</translation>
    </message>
    <message>
        <source>urządzenie zostało odłączone albo linia została rozłączona</source>
        <translation>das Gerät wurde getrennt oder die Leitung aufgelegt</translation>
    </message>
    <message>
        <source>błąd %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>nie ma takiego portu (czy przewód jest podłączony?)</source>
        <translation>kein solcher Anschluss (ist das Kabel angeschlossen?)</translation>
    </message>
    <message>
        <source>nie można użyć portu</source>
        <translation>der Anschluss kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>port nie przyjmuje ustawień transmisji (szczegóły: %1)</source>
        <translation>der Anschluss nimmt die Übertragungseinstellungen nicht an (Einzelheiten: %1)</translation>
    </message>
    <message>
        <source>Połączenie z portem %1 zostało przerwane: %2. </source>
        <translation>Die Verbindung mit dem Anschluss %1 wurde unterbrochen: %2. </translation>
    </message>
    <message>
        <source>Przesyłanie danych zostało przerwane. </source>
        <translation>Die Datenübertragung wurde abgebrochen. </translation>
    </message>
    <message>
        <source>Podłącz zegar; następne przesyłanie otworzy port samo (port wybiera się w menu Ustawienia → Komunikacja).</source>
        <translation>Schließen Sie die Uhr an; die nächste Übertragung öffnet den Anschluss selbst (der Anschluss wird unter Einstellungen → Kommunikation gewählt).</translation>
    </message>
    <message>
        <source>Port %1 nie jest otwarty.</source>
        <translation>Der Anschluss %1 ist nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>LineLog</name>
    <message>
        <source>otwarto port %1</source>
        <translation>Anschluss %1 geöffnet</translation>
    </message>
    <message>
        <source>bajty, na które nic nie czeka, odrzucone</source>
        <translation>Bytes, auf die nichts wartet, verworfen</translation>
    </message>
    <message>
        <source>potwierdzenie zapisu przyjęte</source>
        <translation>Schreibbestätigung angenommen</translation>
    </message>
    <message>
        <source>odpowiedź z danymi przyjęta</source>
        <translation>Datenantwort angenommen</translation>
    </message>
    <message>
        <source>odrzucona: zły nagłówek</source>
        <translation>abgelehnt: falscher Kopf</translation>
    </message>
    <message>
        <source>odrzucona: to nie potwierdzenie zapisu</source>
        <translation>abgelehnt: keine Schreibbestätigung</translation>
    </message>
    <message>
        <source>odrzucona: to nie odpowiedź z danymi</source>
        <translation>abgelehnt: keine Datenantwort</translation>
    </message>
    <message>
        <source>odrzucona: zła suma kontrolna (CRC)</source>
        <translation>abgelehnt: falsche Prüfsumme (CRC)</translation>
    </message>
    <message>
        <source>nieczytelne polecenie</source>
        <translation>unlesbarer Befehl</translation>
    </message>
    <message>
        <source>zapis, pamięć zewnętrzna, adres %1, %2 bajtów</source>
        <translation>Schreiben, externer Speicher, Adresse %1, %2 Bytes</translation>
    </message>
    <message>
        <source>zapis, pamięć wewnętrzna, adres %1, %2 bajtów</source>
        <translation>Schreiben, interner Speicher, Adresse %1, %2 Bytes</translation>
    </message>
    <message>
        <source>odczyt, pamięć zewnętrzna, adres %1, %2 bajtów</source>
        <translation>Lesen, externer Speicher, Adresse %1, %2 Bytes</translation>
    </message>
    <message>
        <source>odczyt, pamięć wewnętrzna, adres %1, %2 bajtów</source>
        <translation>Lesen, interner Speicher, Adresse %1, %2 Bytes</translation>
    </message>
    <message>
        <source>brak odpowiedzi w wyznaczonym czasie (czeka bajtów: %1)</source>
        <translation>keine Antwort in der Frist (wartende Bytes: %1)</translation>
    </message>
    <message>
        <source>przesyłanie przerwane przez użytkownika</source>
        <translation>Übertragung vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>brak odpowiedzi zegara</source>
        <translation>keine Antwort der Uhr</translation>
    </message>
    <message>
        <source>linia zawiodła (%1)</source>
        <translation>die Leitung ist ausgefallen (%1)</translation>
    </message>
    <message>
        <source>sprawdzanie zegara przed zapisem</source>
        <translation>Prüfung der Uhr vor dem Schreiben</translation>
    </message>
    <message>
        <source>zapis</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>odczyt</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>przesyłanie przerwane: %1; %2, obszar %3, rekordy %4 z %5</source>
        <translation>Übertragung abgebrochen: %1; %2, Bereich %3, Datensätze %4 von %5</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>Poz.</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Hodowca: %2, numer hodowcy: %3&lt;br&gt;Data: %4&lt;/p&gt;</source>
        <translation>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Züchter: %2, Züchternummer: %3&lt;br&gt;Datum: %4&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ListFormats</name>
    <message>
        <source>Arkusz CSV (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Czyść pola - Nowy arkusz danych</source>
        <translation>Felder leeren - neues Datenblatt</translation>
    </message>
    <message>
        <source>Wczytaj dane z dysku</source>
        <translation>Daten von der Festplatte laden</translation>
    </message>
    <message>
        <source>Zapisz dane na dysk</source>
        <translation>Daten auf der Festplatte speichern</translation>
    </message>
    <message>
        <source>Czytaj dane z zegara Korvala</source>
        <translation>Daten aus der Korvala-Uhr lesen</translation>
    </message>
    <message>
        <source>Zapisz dane do zegara Korvala</source>
        <translation>Daten in die Korvala-Uhr schreiben</translation>
    </message>
    <message>
        <source>Koniec programu</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Strony</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Postęp</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Plik</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Czytaj</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Zapisz bazę</source>
        <translation>Datenbank speichern</translation>
    </message>
    <message>
        <source>Zapisz jako...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Eksportuj spis gołębi…</source>
        <translation>Taubenliste exportieren…</translation>
    </message>
    <message>
        <source>Eksportuj listę lotów…</source>
        <translation>Flugliste exportieren…</translation>
    </message>
    <message>
        <source>Importuj gołębie z CSV…</source>
        <translation>Tauben aus CSV importieren…</translation>
    </message>
    <message>
        <source>Drukuj spis gołębi…</source>
        <translation>Taubenliste drucken…</translation>
    </message>
    <message>
        <source>Drukuj listę lotów…</source>
        <translation>Flugliste drucken…</translation>
    </message>
    <message>
        <source>Poprzednie odczyty…</source>
        <translation>Frühere Auslesungen…</translation>
    </message>
    <message>
        <source>Porównaj z plikiem…</source>
        <translation>Mit Datei vergleichen…</translation>
    </message>
    <message>
        <source>Porównaj z zegarem</source>
        <translation>Mit Uhr vergleichen</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Zegar -&gt; PC</source>
        <translation>Uhr -&gt; PC</translation>
    </message>
    <message>
        <source>PC -&gt; Zegar</source>
        <translation>PC -&gt; Uhr</translation>
    </message>
    <message>
        <source>Komunikacja</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Pytaj przed zapisem do zegara</source>
        <translation>Vor dem Schreiben in die Uhr fragen</translation>
    </message>
    <message>
        <source>Sprawdzaj zapis w zegarze</source>
        <translation>Schreiben in der Uhr prüfen</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Zapisz dziennik łącza…</source>
        <translation>Verbindungsprotokoll speichern…</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <comment>the program&apos;s menu</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Edycja</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>Pigeon</name>
    <message>
        <source>Nr szablonu</source>
        <translation>Vorlagen-Nr.</translation>
    </message>
    <message>
        <source>Szablon</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Obrączka</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Płeć</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Barwa</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Typowany</source>
        <translation>Getippt</translation>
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
        <translation>Zeile %1, Spalte „%2“: %3</translation>
    </message>
    <message>
        <source>niedozwolony znak sterujący (kod %1).</source>
        <translation>unzulässiges Steuerzeichen (Code %1).</translation>
    </message>
    <message>
        <source>Komórki pliku są rozdzielone przecinkami; program czyta pliki CSV, w których komórki rozdziela średnik (;), jak zapisuje je polski arkusz kalkulacyjny.</source>
        <translation>Die Zellen der Datei sind durch Kommas getrennt; das Programm liest CSV-Dateien, deren Zellen durch Semikolons (;) getrennt sind, wie eine deutsche Tabellenkalkulation sie schreibt.</translation>
    </message>
    <message>
        <source>Pierwszy wiersz pliku musi być nagłówkiem z nazwami kolumn (%1), a jest w nim „%2”.</source>
        <translation>Die erste Zeile der Datei muss eine Kopfzeile mit den Spaltennamen sein (%1), sie enthält aber „%2“.</translation>
    </message>
    <message>
        <source>Nagłówek, kolumna %1: nieznana kolumna „%2”. Znane kolumny: %3.</source>
        <translation>Kopfzeile, Spalte %1: unbekannte Spalte „%2“. Bekannte Spalten: %3.</translation>
    </message>
    <message>
        <source>Nagłówek, kolumna %1: kolumna „%2” jest w nagłówku drugi raz.</source>
        <translation>Kopfzeile, Spalte %1: die Spalte „%2“ steht zum zweiten Mal in der Kopfzeile.</translation>
    </message>
    <message>
        <source>W nagłówku brakuje kolumny „%1”.</source>
        <translation>In der Kopfzeile fehlt die Spalte „%1“.</translation>
    </message>
    <message>
        <source>W nagłówku brakuje kolumny „%1” albo „%2”.</source>
        <translation>In der Kopfzeile fehlt die Spalte „%1“ oder „%2“.</translation>
    </message>
    <message>
        <source>Wiersz %1: ma komórek %2, a nagłówek ma kolumn %3.</source>
        <translation>Zeile %1: sie hat %2 Zellen, die Kopfzeile hat %3 Spalten.</translation>
    </message>
    <message>
        <source>pozycja musi być liczbą od 000 do 499.</source>
        <translation>der Platz muss eine Zahl von 000 bis 499 sein.</translation>
    </message>
    <message>
        <source>nie ma szablonu o numerze „%1”.</source>
        <translation>es gibt keine Vorlage mit der Nummer „%1“.</translation>
    </message>
    <message>
        <source>nie ma szablonu „%1”.</source>
        <translation>es gibt keine Vorlage „%1“.</translation>
    </message>
    <message>
        <source>szablon „%1” nie zgadza się z numerem szablonu %2.</source>
        <translation>die Vorlage „%1“ passt nicht zur Vorlagennummer %2.</translation>
    </message>
    <message>
        <source>podaj szablon albo jego numer.</source>
        <translation>geben Sie die Vorlage oder ihre Nummer an.</translation>
    </message>
    <message>
        <source>„%1” nie jest numerem obrączki szablonu %2.</source>
        <translation>„%1“ ist keine Ringnummer der Vorlage %2.</translation>
    </message>
    <message>
        <source>płeć to 0 albo 1.</source>
        <translation>das Geschlecht ist 0 oder 1.</translation>
    </message>
    <message>
        <source>nie ma barwy „%1”.</source>
        <translation>es gibt keine Farbe „%1“.</translation>
    </message>
    <message>
        <source>wpisz „%1” albo „%2”.</source>
        <translation>geben Sie „%1“ oder „%2“ ein.</translation>
    </message>
    <message>
        <source>„%1” nie pasuje do szablonu %2 (każda grupa cyfr i liter musi mieć tyle znaków, ile w szablonie).</source>
        <translation>„%1“ passt nicht zur Vorlage %2 (jede Gruppe aus Ziffern und Buchstaben muss so viele Zeichen haben wie in der Vorlage).</translation>
    </message>
    <message>
        <source>Zaimportowano gołębi: %1 (pozycje %2).</source>
        <translation>Importierte Tauben: %1 (Plätze %2).</translation>
    </message>
    <message>
        <source> Te same obrączki są już w bazie w innych pozycjach:</source>
        <translation> Dieselben Ringe stehen schon auf anderen Plätzen der Datenbank:</translation>
    </message>
    <message>
        <source>%1 (pozycje %2 i %3)</source>
        <translation>%1 (Plätze %2 und %3)</translation>
    </message>
    <message>
        <source> Nic nie zmieniono.</source>
        <translation> Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>W pliku nie ma żadnego gołębia.</source>
        <translation>Die Datei enthält keine Taube.</translation>
    </message>
    <message>
        <source>pozycja %1 jest już w wierszu %2.</source>
        <translation>der Platz %1 steht schon in Zeile %2.</translation>
    </message>
    <message>
        <source>obrączka %1 jest już w wierszu %2.</source>
        <translation>der Ring %1 steht schon in Zeile %2.</translation>
    </message>
    <message>
        <source>Plik ma %1 gołębi bez pozycji, a wolnych pozycji jest %2; pierwszy, który się nie mieści, jest w wierszu %3.</source>
        <translation>Die Datei hat %1 Tauben ohne Platz, frei sind aber nur %2 Plätze; die erste, die nicht mehr passt, steht in Zeile %3.</translation>
    </message>
</context>
<context>
    <name>PigeonImport</name>
    <message>
        <source>Obrączka (cały numer)</source>
        <translation>Ring (ganze Nummer)</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Litery lub grupa przed rokiem</source>
        <translation>Buchstaben oder Gruppe vor dem Jahr</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>martwe</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>aktywne</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>sprzedane</source>
        <translation>verkauft</translation>
    </message>
    <message>
        <source>zaginione</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>rozpłodowe</source>
        <translation>Zucht</translation>
    </message>
    <message>
        <source>wypożyczone</source>
        <translation>verliehen</translation>
    </message>
    <message>
        <source>wdowieństwo</source>
        <translation>Witwerschaft</translation>
    </message>
    <message>
        <source>ma komórek %1, a nagłówek ma kolumn %2</source>
        <translation>hat %1 Zellen, die Kopfzeile hat %2 Spalten</translation>
    </message>
    <message>
        <source>płeć „%1” nie jest 0, 1, 2 ani 3</source>
        <translation>Geschlecht „%1“ ist nicht 0, 1, 2 oder 3</translation>
    </message>
    <message>
        <source>typowany „%1” nie jest „%2” ani „%3”</source>
        <translation>getippt „%1“ ist weder „%2“ noch „%3“</translation>
    </message>
    <message>
        <source>„%1” nie ma postaci POLE=KOLUMNA</source>
        <translation>„%1“ hat nicht die Form FELD=SPALTE</translation>
    </message>
    <message>
        <source>nieznane pole „%1” (znane: %2)</source>
        <translation>unbekanntes Feld „%1“ (bekannt: %2)</translation>
    </message>
    <message>
        <source>pole „%1” podano drugi raz</source>
        <translation>Feld „%1“ zum zweiten Mal angegeben</translation>
    </message>
    <message>
        <source>plik nie ma kolumny „%1” (kolumn: %2)</source>
        <translation>die Datei hat keine Spalte „%1“ (Spalten: %2)</translation>
    </message>
    <message>
        <source>nieznany status „%1” (znane: %2 albo ich numery 0–6)</source>
        <translation>unbekannter Status „%1“ (bekannt: %2 oder ihre Nummern 0–6)</translation>
    </message>
    <message>
        <source>status „%1” podano drugi raz</source>
        <translation>Status „%1“ zum zweiten Mal angegeben</translation>
    </message>
    <message>
        <source>plik nie ma kolumny %1 (kolumn: %2)</source>
        <translation>die Datei hat keine Spalte %1 (Spalten: %2)</translation>
    </message>
    <message>
        <source>ta obrączka jest już w spisie (pozycja %1)</source>
        <translation>dieser Ring steht schon in der Liste (Platz %1)</translation>
    </message>
    <message>
        <source>ta obrączka jest już w wierszu %1</source>
        <translation>dieser Ring steht schon in Zeile %1</translation>
    </message>
    <message>
        <source>Wskaż kolumnę z całym numerem obrączki albo kolumny kraju, numeru i roku.</source>
        <translation>Wählen Sie die Spalte mit der ganzen Ringnummer oder die Spalten für Land, Nummer und Jahr.</translation>
    </message>
    <message>
        <source>„%1” (gołębi: %2)</source>
        <translation>„%1“ (Tauben: %2)</translation>
    </message>
    <message>
        <source>Program nie zna barw: %1. Wskaż, którą barwą jest każda z nich.</source>
        <translation>Das Programm kennt diese Farben nicht: %1. Wählen Sie für jede, welche Farbe sie ist.</translation>
    </message>
    <message>
        <source>Plik ma %1 gołębi do wpisania, a wolnych pozycji jest %2.</source>
        <translation>Die Datei hat %1 Tauben zum Eintragen, und es gibt %2 freie Plätze.</translation>
    </message>
    <message>
        <source>wiersz %1 („%2”): %3</source>
        <translation>Zeile %1 („%2“): %3</translation>
    </message>
    <message>
        <source>Wiersze, które nie pasują (%1):</source>
        <translation>Zeilen, die nicht passen (%1):</translation>
    </message>
    <message>
        <source>W pliku nie ma gołębia do wpisania.</source>
        <translation>Die Datei hat keine Taube zum Eintragen.</translation>
    </message>
    <message>
        <source>Gołębie wpisane: %1 (pozycje %2).</source>
        <translation>Eingetragene Tauben: %1 (Plätze %2).</translation>
    </message>
    <message>
        <source>ukryte</source>
        <translation>ausgeblendet</translation>
    </message>
    <message>
        <source> Pominięte gołębie: %1.</source>
        <translation> Ausgelassene Tauben: %1.</translation>
    </message>
    <message>
        <source> Pominięte wiersze (%1):</source>
        <translation> Ausgelassene Zeilen (%1):</translation>
    </message>
    <message>
        <source>status „%1” nie jest liczbą od 0 do 6</source>
        <translation>Status „%1“ ist keine Zahl von 0 bis 6</translation>
    </message>
    <message>
        <source>kolumna %1 („%2”): %3</source>
        <translation>Spalte %1 („%2“): %3</translation>
    </message>
    <message>
        <source>komórka ma znaków %1, a pole mieści najwyżej %2</source>
        <translation>die Zelle hat %1 Zeichen, das Feld fasst höchstens %2</translation>
    </message>
    <message>
        <source>płeć „%1” nie jest 0, 1, „1,0” (samiec) ani „0,1” (samica)</source>
        <translation>Geschlecht „%1“ ist nicht 0, 1, „1,0“ (Täuber) oder „0,1“ (Täubin)</translation>
    </message>
    <message>
        <source>„%1” nie jest True, False, 1 ani 0</source>
        <translation>„%1“ ist nicht True, False, 1 oder 0</translation>
    </message>
    <message>
        <source>%1 z obrączką elektroniczną</source>
        <translation>%1 mit Chipring</translation>
    </message>
    <message>
        <source>%1 z danymi zegara</source>
        <translation>%1 mit Daten der Uhr</translation>
    </message>
    <message>
        <source> Pominięto pozycje bez gołębia, które nie są puste: %1.</source>
        <translation> Plätze ohne Taube, die nicht leer sind, wurden übergangen: %1.</translation>
    </message>
    <message>
        <source>Gołębie do wpisania: %1 (pozycje %2).</source>
        <translation>Einzutragende Tauben: %1 (Plätze %2).</translation>
    </message>
    <message>
        <source>Nic nie zostanie wpisane.</source>
        <translation>Es wird nichts eingetragen.</translation>
    </message>
</context>
<context>
    <name>PigeonPage</name>
    <message>
        <source>Szukaj obrączki (Ctrl+F)</source>
        <translation>Ring suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Szukaj obrączki</source>
        <translation>Ring suchen</translation>
    </message>
    <message>
        <source>Edytuj gołębia</source>
        <translation>Taube bearbeiten</translation>
    </message>
    <message>
        <source>Szablon -</source>
        <translation>Vorlage -</translation>
    </message>
    <message>
        <source>Numer rodowy -</source>
        <translation>Ringnummer -</translation>
    </message>
    <message>
        <source>Numer rodowy, część 1</source>
        <translation>Ringnummer, Teil 1</translation>
    </message>
    <message>
        <source>Numer rodowy, część 2</source>
        <translation>Ringnummer, Teil 2</translation>
    </message>
    <message>
        <source>Numer rodowy, część 3</source>
        <translation>Ringnummer, Teil 3</translation>
    </message>
    <message>
        <source>Płeć -</source>
        <translation>Geschlecht -</translation>
    </message>
    <message>
        <source>Barwa -</source>
        <translation>Farbe -</translation>
    </message>
    <message>
        <source>Typowany -</source>
        <translation>Getippt -</translation>
    </message>
    <message>
        <source>Wprowadź dane</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Usuń gołębia</source>
        <translation>Taube löschen</translation>
    </message>
    <message>
        <source>Przesuń w górę</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Przesuń w dół</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Zapisz do bufora</source>
        <translation>In Puffer kopieren</translation>
    </message>
    <message>
        <source>Wstaw z bufora</source>
        <translation>Aus Puffer einfügen</translation>
    </message>
    <message>
        <source>Statystyka</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Liczba spisanych - </source>
        <translation>Erfasst - </translation>
    </message>
    <message>
        <source>Liczba przyp. - </source>
        <translation>Zugeordnet - </translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja:</source>
        <translation>Letzte Änderung:</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <source>Komunikacja</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Port szeregowy</source>
        <translation>Serieller Anschluss</translation>
    </message>
    <message>
        <source>Wykryj zegar</source>
        <translation>Uhr suchen</translation>
    </message>
    <message>
        <source>Sprawdza kolejno porty i wybiera ten, na którym odpowiada zegar Korvala.</source>
        <translation>Prüft die Anschlüsse nacheinander und wählt den, an dem die Korvala-Uhr antwortet.</translation>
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
        <translation>Die Anschlusseinstellungen können nicht aus der Datei %1 übernommen werden: %2. Das Programm verwendet den Anschluss COM1 mit den Einstellungen der Uhr.</translation>
    </message>
    <message>
        <source> Program używa portu COM1 z ustawieniami zegara i nie zmieni tego pliku.</source>
        <translation> Das Programm verwendet den Anschluss COM1 mit den Einstellungen der Uhr und ändert diese Datei nicht.</translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień portu do pliku %1: %2. Wybrany port pozostaje w użyciu do końca pracy programu.</source>
        <translation>Die Anschlusseinstellungen können nicht in der Datei %1 gespeichert werden: %2. Der gewählte Anschluss bleibt bis zum Programmende in Gebrauch.</translation>
    </message>
    <message>
        <source>plik jest za duży (ponad 16 MiB), więc program go nie zmienia</source>
        <translation>die Datei ist zu groß (über 16 MiB), daher ändert das Programm sie nicht</translation>
    </message>
    <message>
        <source>to nie jest plik tekstowy ustawień, więc program go nie zmienia</source>
        <translation>das ist keine Textdatei mit Einstellungen, daher ändert das Programm sie nicht</translation>
    </message>
    <message>
        <source>nie można utworzyć folderu</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>to nie jest plik tekstowy ustawień (są w nim bajty zerowe)</source>
        <translation>das ist keine Textdatei mit Einstellungen (sie enthält Nullbytes)</translation>
    </message>
    <message>
        <source>nie ma w nim sekcji [ComPort1]</source>
        <translation>sie hat keinen Abschnitt [ComPort1]</translation>
    </message>
    <message>
        <source>„%1” nie jest portem szeregowym (port to %2)</source>
        <translation>„%1“ ist kein serieller Anschluss (ein Anschluss ist %2)</translation>
    </message>
    <message>
        <source>nazwa urządzenia (ttyUSB0), ścieżka /dev/... albo COM1–COM%1</source>
        <translation>ein Gerätename (ttyUSB0), ein Pfad /dev/... oder COM1–COM%1</translation>
    </message>
</context>
<context>
    <name>QtUserDialogs</name>
    <message>
        <source>Ostrzeżenie</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Nie pytaj więcej</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Pokaż różnice…</source>
        <translation>Unterschiede zeigen…</translation>
    </message>
    <message>
        <source>Zapisz jako</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>RingReading</name>
    <message>
        <source>rok „%1” nie ma dwóch ani czterech cyfr</source>
        <translation>das Jahr „%1“ hat weder zwei noch vier Ziffern</translation>
    </message>
    <message>
        <source>rok %1 jest spoza lat 1950–2049</source>
        <translation>das Jahr %1 liegt außerhalb von 1950–2049</translation>
    </message>
    <message>
        <source>brak kodu kraju</source>
        <translation>kein Ländercode</translation>
    </message>
    <message>
        <source>nieznany kod kraju „%1”</source>
        <translation>unbekannter Ländercode „%1“</translation>
    </message>
    <message>
        <source>obrączka nie mieści się w szablonie %1</source>
        <translation>der Ring passt nicht in die Vorlage %1</translation>
    </message>
    <message>
        <source>za długi numer obrączki</source>
        <translation>die Ringnummer ist zu lang</translation>
    </message>
    <message>
        <source>„%1” nie jest numerem obrączki (kod kraju, rok i numer, np. NL-24-1234567)</source>
        <translation>„%1“ ist keine Ringnummer (Ländercode, Jahr und Nummer, z. B. NL-24-1234567)</translation>
    </message>
</context>
<context>
    <name>Rings</name>
    <message>
        <source>&apos;%1&apos; nie jest prawidłową grupą liter: należy wpisać %2 litery od A do Z.</source>
        <translation>&apos;%1&apos; ist keine gültige Buchstabengruppe: geben Sie %2 Buchstaben von A bis Z ein.</translation>
    </message>
    <message>
        <source>[nieznany szablon %1]</source>
        <translation>[unbekannte Vorlage %1]</translation>
    </message>
    <message>
        <source>Wybierz szablon numeru rodowego.</source>
        <translation>Wählen Sie die Vorlage der Ringnummer.</translation>
    </message>
    <message>
        <source>Barwa nr %1</source>
        <translation>Farbe Nr. %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Liczba wierszy</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Rodzaj drukarki</source>
        <translation>Druckertyp</translation>
    </message>
    <message>
        <source>Kod PIN1</source>
        <translation>PIN1-Code</translation>
    </message>
    <message>
        <source>Kod PIN2</source>
        <translation>PIN2-Code</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Nr telefonu</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Limit sms</source>
        <translation>SMS-Limit</translation>
    </message>
    <message>
        <source>Wygaszacz</source>
        <translation>Displayschoner</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Rodzaj drukarki -</source>
        <translation>Druckertyp -</translation>
    </message>
    <message>
        <source>Liczba wierszy -</source>
        <translation>Zeilen -</translation>
    </message>
    <message>
        <source>Kod PIN1 -</source>
        <translation>PIN1-Code -</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 1</source>
        <translation>PIN1-Code Ziffer 1</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 2</source>
        <translation>PIN1-Code Ziffer 2</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 3</source>
        <translation>PIN1-Code Ziffer 3</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 4</source>
        <translation>PIN1-Code Ziffer 4</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 5</source>
        <translation>PIN1-Code Ziffer 5</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 6</source>
        <translation>PIN1-Code Ziffer 6</translation>
    </message>
    <message>
        <source>Kod PIN2 -</source>
        <translation>PIN2-Code -</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 1</source>
        <translation>PIN2-Code Ziffer 1</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 2</source>
        <translation>PIN2-Code Ziffer 2</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 3</source>
        <translation>PIN2-Code Ziffer 3</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 4</source>
        <translation>PIN2-Code Ziffer 4</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 5</source>
        <translation>PIN2-Code Ziffer 5</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 6</source>
        <translation>PIN2-Code Ziffer 6</translation>
    </message>
    <message>
        <source>SMS -</source>
        <translation>SMS -</translation>
    </message>
    <message>
        <source>Włączony</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Nr telefonu -</source>
        <translation>Telefonnr. -</translation>
    </message>
    <message>
        <source>Limit sms -</source>
        <translation>SMS-Limit -</translation>
    </message>
    <message>
        <source>Wygaszacz -</source>
        <translation>Displayschoner -</translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>Pozycja</source>
        <translation>Platz</translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>&lt;Puste&gt;</source>
        <translation>&lt;Leer&gt;</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>usunięcie gołębia %1</source>
        <translation>Löschen der Taube %1</translation>
    </message>
    <message>
        <source>usunięcie lotu %1</source>
        <translation>Löschen des Flugs %1</translation>
    </message>
    <message>
        <source>przesunięcie gołębia %1 w górę</source>
        <translation>Verschieben der Taube %1 nach oben</translation>
    </message>
    <message>
        <source>przesunięcie lotu %1 w górę</source>
        <translation>Verschieben des Flugs %1 nach oben</translation>
    </message>
    <message>
        <source>przesunięcie gołębia %1 w dół</source>
        <translation>Verschieben der Taube %1 nach unten</translation>
    </message>
    <message>
        <source>przesunięcie lotu %1 w dół</source>
        <translation>Verschieben des Flugs %1 nach unten</translation>
    </message>
    <message>
        <source>wstawienie gołębia z bufora do pozycji %1</source>
        <translation>Einfügen einer Taube aus dem Puffer auf Platz %1</translation>
    </message>
    <message>
        <source>wstawienie lotu z bufora do pozycji %1</source>
        <translation>Einfügen eines Flugs aus dem Puffer auf Platz %1</translation>
    </message>
    <message>
        <source>wprowadzenie danych gołębia %1</source>
        <translation>Übernahme der Daten der Taube %1</translation>
    </message>
    <message>
        <source>wprowadzenie danych lotu %1</source>
        <translation>Übernahme der Daten des Flugs %1</translation>
    </message>
    <message>
        <source>odczyt z zegara (%1)</source>
        <translation>Auslesen der Uhr (%1)</translation>
    </message>
    <message>
        <source>zmiana pola „%1”</source>
        <translation>Änderung des Felds „%1“</translation>
    </message>
    <message>
        <source>zmiana wyboru danych do synchronizacji</source>
        <translation>Änderung der Auswahl für die Synchronisierung</translation>
    </message>
    <message numerus="yes">
        <source>import %n gołębi</source>
        <comment>import %n gołębia|import %n gołębi</comment>
        <translation>
            <numerusform>Import von %n Taube</numerusform>
            <numerusform>Import von %n Tauben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Spis golebi</source>
        <translation>Taubenliste</translation>
    </message>
    <message>
        <source>Lista lotow</source>
        <translation>Flugliste</translation>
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
        <translation>Der Text „%1“ enthält ungültige Zeichen.</translation>
    </message>
    <message>
        <source>Znaku &quot;%1&quot; nie można zapisać (kodowanie Windows-1250 go nie zawiera).</source>
        <translation>Das Zeichen „%1“ kann nicht gespeichert werden (die Kodierung Windows-1250 enthält es nicht).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nie jest prawidłową liczbą całkowitą.</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl.</translation>
    </message>
    <message>
        <source>(znaki sterujące zapisano jako \x…, \u…, a ukośnik jako \\)</source>
        <translation>(Steuerzeichen als \x…, \u… geschrieben, ein Backslash als \\)</translation>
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
        <translation>Keine Datei wurde verändert.</translation>
    </message>
    <message>
        <source>Podaj je opcją --areas.</source>
        <translation>Geben Sie sie mit der Option --areas an.</translation>
    </message>
    <message>
        <source>Dane o hodowcy odczytano prawidłowo.</source>
        <translation>Die Züchterdaten wurden korrekt gelesen.</translation>
    </message>
    <message>
        <source>Spis gołębi odczytany prawidłowo.</source>
        <translation>Die Taubenliste wurde korrekt gelesen.</translation>
    </message>
    <message>
        <source>Lista lotów odczytana prawidłowo.</source>
        <translation>Die Flugliste wurde korrekt gelesen.</translation>
    </message>
    <message>
        <source>Ustawienia odczytano prawidłowo.</source>
        <translation>Die Einstellungen wurden korrekt gelesen.</translation>
    </message>
    <message>
        <source>Spis gołębi zapisano prawidłowo.</source>
        <translation>Die Taubenliste wurde korrekt geschrieben.</translation>
    </message>
    <message>
        <source>Lista lotów zapisana prawidłowo.</source>
        <translation>Die Flugliste wurde korrekt geschrieben.</translation>
    </message>
    <message>
        <source>Ustawienia zapisane prawidłowo.</source>
        <translation>Die Einstellungen wurden korrekt geschrieben.</translation>
    </message>
    <message>
        <source>Dane odczytano prawidłowo.</source>
        <translation>Die Daten wurden korrekt gelesen.</translation>
    </message>
    <message>
        <source>Dane zapisano prawidłowo.</source>
        <translation>Die Daten wurden korrekt geschrieben.</translation>
    </message>
    <message>
        <source>Zapis danych nie jest możliwy. Obrączki zostały przyporządkowane.</source>
        <translation>Die Daten können nicht geschrieben werden. Die Ringe wurden zugeordnet.</translation>
    </message>
    <message>
        <source>Zapis danych nie jest możliwy. Trwa lot.</source>
        <translation>Die Daten können nicht geschrieben werden. Ein Flug läuft.</translation>
    </message>
    <message>
        <source>Trwa transmisja z zegarem. Poczekaj na jej koniec.</source>
        <translation>Eine Übertragung mit der Uhr läuft. Warten Sie ihr Ende ab.</translation>
    </message>
    <message>
        <source>odczyt danych hodowcy</source>
        <translation>Lesen der Züchterdaten</translation>
    </message>
    <message>
        <source>odczyt spisu gołębi</source>
        <translation>Lesen der Taubenliste</translation>
    </message>
    <message>
        <source>odczyt listy lotów</source>
        <translation>Lesen der Flugliste</translation>
    </message>
    <message>
        <source>odczyt ustawień</source>
        <translation>Lesen der Einstellungen</translation>
    </message>
    <message>
        <source>Zegar nie odpowiedział lub odpowiedział błędnie (%1). </source>
        <translation>Die Uhr antwortete nicht oder falsch (%1). </translation>
    </message>
    <message>
        <source>Sprawdź kabel i spróbuj ponownie.</source>
        <translation>Prüfen Sie das Kabel und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Odczytano: %1. Nie odczytano: %2.</source>
        <translation>Gelesen: %1. Nicht gelesen: %2.</translation>
    </message>
    <message>
        <source>zapis spisu gołębi</source>
        <translation>Schreiben der Taubenliste</translation>
    </message>
    <message>
        <source>zapis listy lotów</source>
        <translation>Schreiben der Flugliste</translation>
    </message>
    <message>
        <source>zapis ustawień</source>
        <translation>Schreiben der Einstellungen</translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem spisu gołębi</source>
        <translation>Prüfen der Uhr vor dem Schreiben der Taubenliste</translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem listy lotów</source>
        <translation>Prüfen der Uhr vor dem Schreiben der Flugliste</translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem danych</source>
        <translation>Prüfen der Uhr vor dem Schreiben der Daten</translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source> Kopia tego, co zegar zawierał przed zapisem: %1.</source>
        <translation> Eine Kopie dessen, was die Uhr vor dem Schreiben enthielt: %1.</translation>
    </message>
    <message>
        <source>W zegarze nic nie zmieniono.</source>
        <translation>In der Uhr wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Zapis przerwany w czasie odczytu zegara przed zapisem. </source>
        <translation>Schreiben abgebrochen, während die Uhr vor dem Schreiben gelesen wurde. </translation>
    </message>
    <message>
        <source>Sprawdzanie zapisu przerwane. </source>
        <translation>Prüfung des Schreibens abgebrochen. </translation>
    </message>
    <message>
        <source>odczyt zegara przed zapisem: %1</source>
        <translation>Lesen der Uhr vor dem Schreiben: %1</translation>
    </message>
    <message>
        <source>sprawdzanie zapisu: %1</source>
        <translation>Prüfen des Schreibens: %1</translation>
    </message>
    <message>
        <source> Sprawdź kabel i spróbuj ponownie.</source>
        <translation> Prüfen Sie das Kabel und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Odczyt przed zapisem: %1</source>
        <translation>Lesen vor dem Schreiben: %1</translation>
    </message>
    <message>
        <source>Zapis: %1</source>
        <translation>Schreiben: %1</translation>
    </message>
    <message>
        <source>Sprawdzanie: %1</source>
        <translation>Prüfen: %1</translation>
    </message>
    <message>
        <source>Odczyt do porównania: %1</source>
        <translation>Lesen zum Vergleich: %1</translation>
    </message>
    <message>
        <source>Dane zapisano w zegarze, ale ich nie sprawdzono.</source>
        <translation>Die Daten wurden in die Uhr geschrieben, aber nicht geprüft.</translation>
    </message>
    <message>
        <source>sprawdzono w zegarze</source>
        <translation>in der Uhr geprüft</translation>
    </message>
    <message>
        <source>Odczytano zegar.</source>
        <translation>Die Uhr wurde gelesen.</translation>
    </message>
    <message>
        <source>Zegar zawiera już te dane; niczego nie zapisano.</source>
        <translation>Die Uhr enthält diese Daten bereits; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Nie zaznaczono żadnego obszaru do zapisu. </source>
        <translation>Kein Bereich zum Schreiben angekreuzt. </translation>
    </message>
    <message>
        <source>Zapis anulowany. W zegarze nic nie zmieniono.</source>
        <translation>Schreiben abgebrochen. In der Uhr wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Zapis przerwany. W zegarze nic nie zmieniono.</source>
        <translation>Schreiben abgebrochen. In der Uhr wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Zapis przerwany (%1): zapisano %2. Zegar zawiera częściowo zapisane dane.</source>
        <translation>Schreiben abgebrochen (%1): %2 geschrieben. Die Uhr enthält teilweise geschriebene Daten.</translation>
    </message>
    <message>
        <source>Odczyt przerwany. </source>
        <translation>Lesen abgebrochen. </translation>
    </message>
    <message>
        <source> Zegar zawiera częściowo zapisane dane (%1: zapisano %2). Powtórz zapis.</source>
        <translation> Die Uhr enthält teilweise geschriebene Daten (%1: %2 geschrieben). Wiederholen Sie das Schreiben.</translation>
    </message>
    <message>
        <source>Niczego nie zapisano w zegarze: nie udało się zachować kopii tego, co zegar zawiera, a bez niej zapis się nie zaczyna. </source>
        <translation>Nichts wurde in die Uhr geschrieben: Eine Kopie dessen, was die Uhr enthält, konnte nicht gesichert werden, und ohne sie beginnt das Schreiben nicht. </translation>
    </message>
    <message>
        <source>Zegar nie zawiera tego, co zapisano (%1): zapis potwierdził każdy rekord, ale odczyt sprawdzający zwrócił inne dane. Powtórz zapis; jeśli błąd wróci, pamięć zegara może być uszkodzona.</source>
        <translation>Die Uhr enthält nicht, was geschrieben wurde (%1): Das Schreiben bestätigte jeden Datensatz, aber das prüfende Lesen lieferte andere Daten. Wiederholen Sie das Schreiben; kehrt der Fehler wieder, kann der Speicher der Uhr beschädigt sein.</translation>
    </message>
    <message>
        <source>Dane w programie nie zostały zmienione.</source>
        <translation>Die Daten im Programm wurden nicht verändert.</translation>
    </message>
    <message>
        <source>Wybierz je w menu Ustawienia → Synchronizacja.</source>
        <translation>Wählen Sie sie unter Einstellungen → Synchronisierung.</translation>
    </message>
    <message>
        <source>Zegar może teraz zawierać częściowo zapisane dane (potwierdził zapis %1). Sprawdź kabel i powtórz zapis.</source>
        <translation>Die Uhr kann jetzt teilweise geschriebene Daten enthalten (sie hat %1 geschrieben bestätigt). Prüfen Sie das Kabel und wiederholen Sie das Schreiben.</translation>
    </message>
</context>
<context>
    <name>TransferView</name>
    <message>
        <source>Kopia odczytu nie została zachowana (odczyt się udał): %1</source>
        <translation>Die Kopie des Auslesens wurde nicht gespeichert (das Auslesen selbst gelang): %1</translation>
    </message>
    <message>
        <source>Zapisano: </source>
        <translation>Geschrieben: </translation>
    </message>
    <message>
        <source>Odczytano: </source>
        <translation>Gelesen: </translation>
    </message>
    <message>
        <source> (w Synchronizacji nie zaznaczono innych obszarów)</source>
        <translation> (unter Synchronisierung sind keine weiteren Bereiche angekreuzt)</translation>
    </message>
    <message>
        <source>nie sprawdzono</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>Przerwano: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <source> (wcześniej ukończono: %1)</source>
        <translation> (zuvor abgeschlossen: %1)</translation>
    </message>
    <message>
        <source>Sprawdzenie zapisu wykazało różnice: %1</source>
        <translation>Die Prüfung des Schreibens fand Unterschiede: %1</translation>
    </message>
</context>
<context>
    <name>UserChoices</name>
    <message>
        <source>Program będzie mówił językiem „%1” od następnego uruchomienia.</source>
        <translation>Das Programm spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać ustawień programu w pliku %1. Wybór „%2” obowiązuje tylko do końca pracy programu.</source>
        <translation>Die Einstellungen des Programms konnten nicht in der Datei %1 gespeichert werden. Die Wahl „%2“ gilt nur bis zum Programmende.</translation>
    </message>
    <message>
        <source>kolumny importu gołębi</source>
        <translation>die Spalten des Taubenimports</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Przerwij</source>
        <translation>Abbrechen</translation>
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
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>korvala::ComparisonDialog</name>
    <message>
        <source>Kopiuj</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Porównanie</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Kopiuje pokazane wiersze do schowka, do wklejenia w arkuszu</source>
        <translation>Kopiert die angezeigten Zeilen in die Zwischenablage, zum Einfügen in eine Tabelle</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Obszar:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Wszystkie obszary (%1)</source>
        <translation>Alle Bereiche (%1)</translation>
    </message>
    <message>
        <source>W tej bazie</source>
        <translation>In dieser Datenbank</translation>
    </message>
</context>
<context>
    <name>korvala::ImportPreviewDialog</name>
    <message>
        <source>lista gołębi tego programu (pozycje z pliku)</source>
        <translation>Taubenliste dieses Programms (Plätze aus der Datei)</translation>
    </message>
    <message>
        <source>eksport gołębi z Pigeon Planner</source>
        <translation>Taubenexport aus Pigeon Planner</translation>
    </message>
    <message>
        <source>arkusz (kolumny wskazuje się niżej)</source>
        <translation>eine Tabelle (Spalten unten wählen)</translation>
    </message>
    <message>
        <source>Pomiń wiersze, które nie pasują, i importuj pozostałe</source>
        <translation>Nicht passende Zeilen auslassen und den Rest importieren</translation>
    </message>
    <message>
        <source>Import gołębi z pliku CSV</source>
        <translation>Tauben aus einer CSV-Datei importieren</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Kodowanie:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Kolumny pliku</source>
        <translation>Spalten der Datei</translation>
    </message>
    <message>
        <source>Gołębie o statusie:</source>
        <translation>Tauben mit Status:</translation>
    </message>
    <message>
        <source>Wiersz pliku</source>
        <translation>Zeile der Datei</translation>
    </message>
    <message>
        <source>Barwy, których program nie zna</source>
        <translation>Farben, die das Programm nicht kennt</translation>
    </message>
    <message>
        <source>Pominięte:</source>
        <translation>Ausgelassen:</translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Rozpoznano: %1.</source>
        <translation>Erkannt: %1.</translation>
    </message>
    <message>
        <source>gołębie o statusie „%1”: %2</source>
        <translation>Tauben mit Status „%1“: %2</translation>
    </message>
    <message>
        <source>gołębie ukryte w Pigeon Planner: %1</source>
        <translation>in Pigeon Planner ausgeblendete Tauben: %1</translation>
    </message>
    <message>
        <source>(wybierz barwę)</source>
        <translation>(Farbe wählen)</translation>
    </message>
    <message>
        <source>(bez barwy)</source>
        <translation>(ohne Farbe)</translation>
    </message>
    <message>
        <source>%1 (gołębi: %2)</source>
        <translation>%1 (Tauben: %2)</translation>
    </message>
    <message>
        <source>Tego pliku nie można odczytać z tymi ustawieniami.</source>
        <translation>Diese Datei lässt sich mit diesen Einstellungen nicht lesen.</translation>
    </message>
    <message>
        <source>Gołębie do wpisania: %1. OK wpisuje je do spisu.</source>
        <translation>Einzutragende Tauben: %1. OK trägt sie in die Liste ein.</translation>
    </message>
    <message>
        <source>„%1” ?</source>
        <translation>„%1“ ?</translation>
    </message>
</context>
<context>
    <name>korvala::MainWindow</name>
    <message>
        <source>Kończy przesyłanie po bieżącym rekordzie</source>
        <translation>Beendet die Übertragung nach dem aktuellen Datensatz</translation>
    </message>
    <message>
        <source>Nie udało się wczytać tłumaczenia %1, więc program mówi po polsku. Dane są w porządku.</source>
        <translation>Die Übersetzung %1 konnte nicht geladen werden, daher spricht das Programm Polnisch. Die Daten sind in Ordnung.</translation>
    </message>
    <message>
        <source> — demo (zegar emulowany)</source>
        <translation> — Demo (emulierte Uhr)</translation>
    </message>
    <message>
        <source>Program mówi według tłumaczenia %1 dodanego przez użytkownika, nie tego, które przyszło z programem.</source>
        <translation>Das Programm verwendet die vom Benutzer hinzugefügte Übersetzung %1, nicht die mit dem Programm gelieferte.</translation>
    </message>
    <message>
        <source>Zegar odłączono od portu %1. Następne przesyłanie otworzy port ponownie.</source>
        <translation>Die Uhr wurde von Port %1 getrennt. Die nächste Übertragung öffnet den Port wieder.</translation>
    </message>
</context>
<context>
    <name>korvala::PigeonPage</name>
    <message>
        <source>Nie znaleziono obrączki „%1”.</source>
        <translation>Ring „%1“ nicht gefunden.</translation>
    </message>
    <message>
        <source>Ta sama obrączka jest już w pozycji %1.</source>
        <translation>Derselbe Ring steht schon auf Platz %1.</translation>
    </message>
    <message>
        <source>Liczba gołębi w spisie</source>
        <translation>Tauben in der Liste</translation>
    </message>
    <message>
        <source>Liczba gołębi z przypisaną obrączką elektroniczną</source>
        <translation>Tauben mit zugeordnetem Chipring</translation>
    </message>
</context>
<context>
    <name>korvala::PortDialog</name>
    <message>
        <source>Sprawdzam %1…</source>
        <translation>Prüfe %1…</translation>
    </message>
    <message>
        <source>Zegar odpowiada na porcie %1.</source>
        <translation>Die Uhr antwortet am Anschluss %1.</translation>
    </message>
    <message>
        <source>Wyszukiwanie przerwane.</source>
        <translation>Suche abgebrochen.</translation>
    </message>
    <message>
        <source>Nie znaleziono zegara.</source>
        <translation>Keine Uhr gefunden.</translation>
    </message>
    <message>
        <source>Żaden port nie odpowiedział jak zegar Korvala. Sprawdź, czy zegar jest włączony i podłączony.</source>
        <translation>Kein Anschluss antwortete wie eine Korvala-Uhr. Prüfen Sie, ob die Uhr eingeschaltet und angeschlossen ist.</translation>
    </message>
    <message>
        <source>zegar emulowany</source>
        <translation>emulierte Uhr</translation>
    </message>
    <message>
        <source>Wykryj zegar</source>
        <comment>the button&apos;s full caption</comment>
        <translation>Uhr suchen</translation>
    </message>
</context>
<context>
    <name>kvrtool</name>
    <message>
        <source>--port URZĄDZENIE [--areas OBSZARY] [--log DZIENNIK] WYJŚCIE.kvr</source>
        <translation>--port GERÄT [--areas BEREICHE] [--log PROTOKOLL] AUSGABE.kvr</translation>
    </message>
    <message>
        <source>czyta zegar do nowego pliku bazy danych</source>
        <translation>liest die Uhr in eine neue Datenbankdatei</translation>
    </message>
    <message>
        <source>--port URZĄDZENIE [--areas OBSZARY] [--log DZIENNIK] [--accept-longer] [--no-check] WEJŚCIE.kvr</source>
        <translation>--port GERÄT [--areas BEREICHE] [--log PROTOKOLL] [--accept-longer] [--no-check] EINGABE.kvr</translation>
    </message>
    <message>
        <source>zapisuje plik bazy danych do zegara (najpierw zachowuje kopię zegara, po zapisie go sprawdza)</source>
        <translation>schreibt eine Datenbankdatei in die Uhr (sichert zuerst eine Kopie der Uhr, prüft sie nach dem Schreiben)</translation>
    </message>
    <message>
        <source>--port URZĄDZENIE [--json] [--log DZIENNIK] BAZA.kvr</source>
        <translation>--port GERÄT [--json] [--log PROTOKOLL] DATENBANK.kvr</translation>
    </message>
    <message>
        <source>wypisuje różnice między plikiem bazy danych a zegarem (niczego nie zapisuje)</source>
        <translation>listet die Unterschiede zwischen einer Datenbankdatei und der Uhr auf (schreibt nichts)</translation>
    </message>
    <message>
        <source>[--json] PLIK.kvr</source>
        <translation>[--json] DATEI.kvr</translation>
    </message>
    <message>
        <source>pokazuje, co zawiera plik bazy danych</source>
        <translation>zeigt, was eine Datenbankdatei enthält</translation>
    </message>
    <message>
        <source>[--json] A.kvr B.kvr</source>
        <translation>[--json] A.kvr B.kvr</translation>
    </message>
    <message>
        <source>wypisuje różnice między dwoma plikami bazy danych</source>
        <translation>listet die Unterschiede zwischen zwei Datenbankdateien auf</translation>
    </message>
    <message>
        <source>[--json]</source>
        <translation>[--json]</translation>
    </message>
    <message>
        <source>wypisuje porty szeregowe komputera</source>
        <translation>listet die seriellen Anschlüsse des Computers auf</translation>
    </message>
    <message>
        <source>[--port URZĄDZENIE]...</source>
        <translation>[--port GERÄT]...</translation>
    </message>
    <message>
        <source>szuka portu, na którym odpowiada zegar</source>
        <translation>sucht den Anschluss, an dem die Uhr antwortet</translation>
    </message>
    <message>
        <source>zapisuje spis gołębi albo listę lotów jako CSV albo PDF</source>
        <translation>speichert die Taubenliste oder die Flugliste als CSV oder PDF</translation>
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
        <translation>Exit-Codes:
  0  Erfolg
  1  Datei: kann nicht gelesen oder geschrieben werden, oder ihre Daten sind fehlerhaft
  2  fehlerhafter Aufruf
  3  Übertragung erfolgreich, aber das Protokoll (--log) wurde nicht gespeichert
  4  der Anschluss lässt sich nicht öffnen oder fiel während der Übertragung aus
  5  die Uhr antwortete nicht (detect: keine Uhr antwortete)
  6  die Uhr verweigerte das Schreiben (Ringe zugeordnet, ein Flug läuft)
  7  Schreiben geprüft: die Uhr enthält nicht, was geschrieben wurde (die Kopie von vor dem Schreiben bleibt erhalten)
  diff, compare: 0 Datenbanken gleich, 1 sie unterscheiden sich, 2 Datei- oder Aufruffehler (wie diff);
     compare: 4 und 5 wie oben
  128 + Signalnummer: Übertragung durch ein Signal abgebrochen (130 Strg+C, 143 SIGTERM, 129 SIGHUP)</translation>
    </message>
    <message>
        <source>Odczyt i zapis zegara Korvala, wyszukiwanie zegara oraz pliki bazy danych.
</source>
        <translation>Lesen und Schreiben der Korvala-Uhr, Suche nach der Uhr und Datenbankdateien.
</translation>
    </message>
    <message>
        <source>nie udało się wczytać tłumaczenia %1; komunikaty są po polsku.</source>
        <translation>die Übersetzung %1 konnte nicht geladen werden; die Meldungen sind polnisch.</translation>
    </message>
    <message>
        <source>Port szeregowy zegara (%1); dla detect może się powtarzać.</source>
        <translation>Serieller Anschluss der Uhr (%1); bei detect wiederholbar.</translation>
    </message>
    <message>
        <source>URZĄDZENIE</source>
        <translation>GERÄT</translation>
    </message>
    <message>
        <source>Obszary: pigeons, flights, settings, all. Domyślnie read czyta wszystkie, a write zapisuje te, które zapisał w pliku odczyt (read).</source>
        <translation>Bereiche: pigeons, flights, settings, all. Standardmäßig liest read alle, und write schreibt die, die das Auslesen (read) in der Datei vermerkt hat.</translation>
    </message>
    <message>
        <source>OBSZARY</source>
        <translation>BEREICHE</translation>
    </message>
    <message>
        <source>Dziennik łącza: każda ramka przesłana w obie strony, z czasem; zapisywany po zakończeniu przesyłania.</source>
        <translation>Verbindungsprotokoll: jeder Rahmen in beide Richtungen, mit Zeit; gespeichert nach dem Ende der Übertragung.</translation>
    </message>
    <message>
        <source>DZIENNIK</source>
        <translation>PROTOKOLL</translation>
    </message>
    <message>
        <source>Wynik w formacie JSON.</source>
        <translation>Ausgabe als JSON.</translation>
    </message>
    <message>
        <source>Lista: pigeons (spis gołębi) albo flights (lista lotów).</source>
        <translation>Liste: pigeons (Taubenliste) oder flights (Flugliste).</translation>
    </message>
    <message>
        <source>LISTA</source>
        <translation>LISTE</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Zapis bez odczytu sprawdzającego; kopia zegara sprzed zapisu powstaje zawsze.</source>
        <translation>Schreiben ohne prüfendes Auslesen; die Kopie der Uhr von vor dem Schreiben entsteht immer.</translation>
    </message>
    <message>
        <source>Przyjmuje plik bazy dłuższy niż baza danych (10276 bajtów): liczy się jego początek, reszta przepada.</source>
        <translation>Akzeptiert eine Datenbankdatei, die länger als eine Datenbank ist (10276 Bytes): ihr Anfang zählt, der Rest entfällt.</translation>
    </message>
    <message>
        <source>Język komunikatów: %1 (domyślnie język systemu).</source>
        <translation>Sprache der Meldungen: %1 (standardmäßig die Sprache des Systems).</translation>
    </message>
    <message>
        <source>JĘZYK</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>polecenie</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>jedno z poleceń powyżej</source>
        <translation>einer der Befehle oben</translation>
    </message>
    <message>
        <source>pliki</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>pliki, których polecenie potrzebuje</source>
        <translation>die Dateien, die der Befehl braucht</translation>
    </message>
    <message>
        <source>opcja --lang podana %1 razy; podaj ją raz.</source>
        <translation>Option --lang %1-mal angegeben; geben Sie sie einmal an.</translation>
    </message>
    <message>
        <source>nieznany język „%1”; kvrtool mówi: %2.</source>
        <translation>unbekannte Sprache „%1“; kvrtool spricht: %2.</translation>
    </message>
    <message>
        <source>podaj polecenie (kvrtool --help).</source>
        <translation>geben Sie einen Befehl an (kvrtool --help).</translation>
    </message>
    <message>
        <source>nieznane polecenie „%1” (kvrtool --help).</source>
        <translation>unbekannter Befehl „%1“ (kvrtool --help).</translation>
    </message>
    <message>
        <source> Użycie: kvrtool %1 %2</source>
        <translation> Aufruf: kvrtool %1 %2</translation>
    </message>
    <message>
        <source>polecenie %1 przyjmuje plików: %2.</source>
        <translation>der Befehl %1 nimmt %2 Datei(en).</translation>
    </message>
    <message>
        <source>polecenie %1 nie przyjmuje opcji %2.</source>
        <translation>der Befehl %1 nimmt die Option %2 nicht.</translation>
    </message>
    <message>
        <source>polecenie %1 wymaga opcji %2.</source>
        <translation>der Befehl %1 braucht die Option %2.</translation>
    </message>
    <message>
        <source>opcja %1 podana %2 razy; podaj ją raz.</source>
        <translation>Option %1 %2-mal angegeben; geben Sie sie einmal an.</translation>
    </message>
    <message>
        <source>dziennik „%1” to ten sam plik co baza danych „%2”; podaj dla dziennika inny plik.</source>
        <translation>das Protokoll „%1“ ist dieselbe Datei wie die Datenbank „%2“; geben Sie für das Protokoll eine andere Datei an.</translation>
    </message>
    <message>
        <source>nie można zapisać dziennika „%1”: %2.</source>
        <translation>das Protokoll „%1“ kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>nieznany port „%1”; port to %2.</source>
        <translation>unbekannter Anschluss „%1“; ein Anschluss ist %2.</translation>
    </message>
    <message>
        <source>Podłącz zegar i uruchom polecenie ponownie (port wskazuje opcja --port).</source>
        <translation>Schließen Sie die Uhr an und starten Sie den Befehl erneut (die Option --port nennt den Anschluss).</translation>
    </message>
    <message>
        <source>ostrzeżenie: dziennik łącza nie został zapisany. %1</source>
        <translation>Warnung: das Verbindungsprotokoll wurde nicht gespeichert. %1</translation>
    </message>
    <message>
        <source>wynik „%1” to ten sam plik co dane wejściowe „%2”; podaj dla wyniku inny plik. Nic nie zapisano.</source>
        <translation>die Ausgabe „%1“ ist dieselbe Datei wie die Eingabe „%2“; geben Sie für die Ausgabe eine andere Datei an. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source> Polecenie nie używa takiego pliku bez opcji --accept-longer.</source>
        <translation> Der Befehl verwendet eine solche Datei nicht ohne die Option --accept-longer.</translation>
    </message>
    <message>
        <source>ostrzeżenie: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>plik „%1” zmienił się w czasie pracy polecenia (zapisał go inny program); nie został nadpisany.</source>
        <translation>die Datei „%1“ hat sich während des Befehls geändert (ein anderes Programm hat sie gespeichert); sie wurde nicht überschrieben.</translation>
    </message>
    <message>
        <source>Sprawdzam %1...</source>
        <translation>Prüfe %1...</translation>
    </message>
    <message>
        <source>żaden zegar nie odpowiedział.</source>
        <translation>keine Uhr antwortete.</translation>
    </message>
    <message>
        <source>Obszar	Miejsce	Pole	%1	%2</source>
        <translation>Bereich	Platz	Feld	%1	%2</translation>
    </message>
    <message>
        <source>podaj listę: --list pigeons albo --list flights.</source>
        <translation>geben Sie die Liste an: --list pigeons oder --list flights.</translation>
    </message>
    <message>
        <source>z pliku CSV wczytuje się tylko spis gołębi: --list pigeons.</source>
        <translation>aus einer CSV-Datei wird nur die Taubenliste gelesen: --list pigeons.</translation>
    </message>
    <message>
        <source>Nie znaleziono portów szeregowych.</source>
        <translation>Keine seriellen Anschlüsse gefunden.</translation>
    </message>
    <message>
        <source>, nr seryjny %1</source>
        <translation>, Seriennummer %1</translation>
    </message>
    <message>
        <source>, USB %1:%2</source>
        <translation>, USB %1:%2</translation>
    </message>
    <message>
        <source>nieznane obszary „%1” (pigeons, flights, settings, all).</source>
        <translation>unbekannte Bereiche „%1“ (pigeons, flights, settings, all).</translation>
    </message>
    <message>
        <source>nie można zapisać pliku „%1”: %2. Zegar nie został odczytany.</source>
        <translation>die Datei „%1“ kann nicht gespeichert werden: %2. Die Uhr wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>odczyt nie skończył się w całości</source>
        <translation>das Lesen endete nicht vollständig</translation>
    </message>
    <message>
        <source>kopia odczytu nie została zachowana: %1</source>
        <translation>die Auslesekopie wurde nicht gesichert: %1</translation>
    </message>
    <message>
        <source> Odczytane dane są w kopii odczytu: %1</source>
        <translation> Die gelesenen Daten liegen in der Auslesekopie: %1</translation>
    </message>
    <message>
        <source>Zapisano %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Liczba spisanych: %1</source>
        <translation>Erfasst: %1</translation>
    </message>
    <message>
        <source>Liczba przyp.: %1</source>
        <translation>Zugeordnet: %1</translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja: %1</source>
        <translation>Letzte Änderung: %1</translation>
    </message>
    <message>
        <source>  Rodzaj drukarki: %1</source>
        <translation>  Druckertyp: %1</translation>
    </message>
    <message>
        <source>  Liczba wierszy: %1</source>
        <translation>  Zeilen: %1</translation>
    </message>
    <message>
        <source>  Kod PIN1: %1</source>
        <translation>  PIN1-Code: %1</translation>
    </message>
    <message>
        <source>  Kod PIN2: %1</source>
        <translation>  PIN2-Code: %1</translation>
    </message>
    <message>
        <source>  SMS: %1</source>
        <translation>  SMS: %1</translation>
    </message>
    <message>
        <source>włączony</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>wyłączony</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>  Nr telefonu: %1</source>
        <translation>  Telefonnummer: %1</translation>
    </message>
    <message>
        <source>  Limit sms: %1</source>
        <translation>  SMS-Limit: %1</translation>
    </message>
    <message>
        <source>  Wygaszacz: %1</source>
        <translation>  Displayschoner: %1</translation>
    </message>
    <message>
        <source>plik „%1” nie wskazuje obszarów do zapisu; podaj je: --areas pigeons,flights,settings.</source>
        <translation>die Datei „%1“ nennt keine zu schreibenden Bereiche; geben Sie sie an: --areas pigeons,flights,settings.</translation>
    </message>
    <message>
        <source>W zegarze zmieniono: %1.</source>
        <translation>In der Uhr geändert: %1.</translation>
    </message>
    <message>
        <source>nieznany format „%1” (%2).</source>
        <translation>unbekanntes Format „%1“ (%2).</translation>
    </message>
    <message>
        <source>Format eksportu: %1 (domyślnie %2).</source>
        <translation>Exportformat: %1 (Standard: %2).</translation>
    </message>
    <message>
        <source>--list pigeons|flights [--format %1] BAZA.kvr WYNIK</source>
        <translation>--list pigeons|flights [--format %1] DATENBANK.kvr ERGEBNIS</translation>
    </message>
    <message>
        <source>--colour %1: podaj TEKST=BARWA, BARWA jedną z barw programu (w dowolnym jego języku).</source>
        <translation>--colour %1: geben Sie TEXT=FARBE an, FARBE eine der Farben des Programms (in einer seiner Sprachen).</translation>
    </message>
    <message>
        <source>--colour: barwę „%1” podano drugi raz.</source>
        <translation>--colour: die Farbe „%1“ wurde zum zweiten Mal angegeben.</translation>
    </message>
    <message>
        <source>Plik: %1, %2, separator: %3, kolumny: %4</source>
        <translation>Datei: %1, %2, Trennzeichen: %3, Spalten: %4</translation>
    </message>
    <message>
        <source>%1: %2, %3, płeć %4, typowany: %5 (wiersz %6)</source>
        <translation>%1: %2, %3, Geschlecht %4, getippt: %5 (Zeile %6)</translation>
    </message>
    <message>
        <source>opcja --json idzie tylko z --dry-run.</source>
        <translation>Option --json geht nur mit --dry-run.</translation>
    </message>
    <message>
        <source>--list pigeons [--dry-run] [--json] [--skip-unfit] [--status LISTA] [--colour TEKST=BARWA]... [--columns MAPA] [--accept-longer] LISTA.csv BAZA.kvr WYNIK.kvr</source>
        <translation>--list pigeons [--dry-run] [--json] [--skip-unfit] [--status LISTE] [--colour TEXT=FARBE]... [--columns ZUORDNUNG] [--accept-longer] LISTE.csv DATENBANK.kvr ERGEBNIS.kvr</translation>
    </message>
    <message>
        <source>wpisuje gołębie z pliku CSV (własnego, Pigeon Planner albo dowolnego arkusza) do bazy i zapisuje wynik (WYNIK może być tą samą bazą)</source>
        <translation>trägt die Tauben einer CSV-Datei (der eigenen, von Pigeon Planner oder einer beliebigen Tabelle) in die Datenbank ein und schreibt das Ergebnis (ERGEBNIS darf dieselbe Datenbank sein)</translation>
    </message>
    <message>
        <source>Pokazuje, co import by zrobił, i niczego nie zapisuje.</source>
        <translation>Zeigt, was der Import tun würde, und schreibt nichts.</translation>
    </message>
    <message>
        <source>Importuje gołębie mimo wierszy, które nie pasują; te wiersze pomija i wymienia.</source>
        <translation>Importiert die Tauben trotz Zeilen, die nicht passen; diese Zeilen werden ausgelassen und aufgeführt.</translation>
    </message>
    <message>
        <source>Pigeon Planner: gołębie o tych statusach (dead, active, sold, lost, breeder, loan, widowhood albo 0–6; domyślnie active,widowhood).</source>
        <translation>Pigeon Planner: die Tauben mit diesen Status (dead, active, sold, lost, breeder, loan, widowhood oder 0–6; vorgegeben active,widowhood).</translation>
    </message>
    <message>
        <source>Barwa zapisana w pliku jako TEKST to BARWA programu (w dowolnym jego języku); może się powtarzać.</source>
        <translation>Die in der Datei als TEXT geschriebene Farbe ist die FARBE des Programms (in einer seiner Sprachen); darf sich wiederholen.</translation>
    </message>
    <message>
        <source>TEKST=BARWA</source>
        <translation>TEXT=FARBE</translation>
    </message>
    <message>
        <source>Kolumny pliku: ring=, country=, letters=, number=, year=, colour=, sex=, nominated= z nazwą albo numerem kolumny (od 1), po przecinku.</source>
        <translation>Die Spalten der Datei: ring=, country=, letters=, number=, year=, colour=, sex=, nominated= mit dem Namen oder der Nummer einer Spalte (ab 1), durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>MAPA</source>
        <translation>ZUORDNUNG</translation>
    </message>
    <message>
        <source>komunikaty są według tłumaczenia %1 dodanego przez użytkownika, nie tego, które przyszło z programem.</source>
        <translation>die Meldungen folgen der vom Benutzer hinzugefügten Übersetzung %1, nicht der mit dem Programm gelieferten.</translation>
    </message>
    <message>
        <source>barwa nieustalona („%1”)</source>
        <translation>Farbe nicht festgelegt („%1“)</translation>
    </message>
</context>
<context>
    <name>pckorvala</name>
    <message>
        <source>Program do odczytu, edycji i zapisu danych zegara gołębiego Korvala.</source>
        <translation>Programm zum Lesen, Bearbeiten und Schreiben der Daten der Korvala-Taubenuhr.</translation>
    </message>
    <message>
        <source>Demo: program rozmawia z wbudowanym, emulowanym zegarem zamiast z portem szeregowym; pamięć zegara zostaje w folderze danych użytkownika.</source>
        <translation>Demo: Das Programm spricht mit einer eingebauten, emulierten Uhr statt mit einem seriellen Anschluss; der Speicher der Uhr bleibt im Datenordner des Benutzers.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>baza danych (.kvr) do otwarcia</source>
        <translation>zu öffnende Datenbank (.kvr)</translation>
    </message>
    <message>
        <source>[plik.kvr]</source>
        <translation>[datei.kvr]</translation>
    </message>
    <message>
        <source>podaj najwyżej jeden plik bazy danych.</source>
        <translation>geben Sie höchstens eine Datenbankdatei an.</translation>
    </message>
    <message>
        <source>Ustawienia portu (port.cfg) w folderze użytkownika (%1) zamiast w bieżącym folderze; okna plików zaczynają w folderze dokumentów.</source>
        <translation>Anschlusseinstellungen (port.cfg) im Benutzerordner (%1) statt im aktuellen Ordner; Dateidialoge beginnen im Dokumentenordner.</translation>
    </message>
</context>
</TS>

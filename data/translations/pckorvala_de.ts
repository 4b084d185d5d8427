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
    <name>BreederPage</name>
    <message>
        <source>Imię i nazwisko - </source>
        <translation>Name - </translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Vor- und Nachname</translation>
    </message>
    <message>
        <source>Numer hodowcy -</source>
        <translation>Züchternummer -</translation>
    </message>
    <message>
        <source>Numer hodowcy</source>
        <translation>Züchternummer</translation>
    </message>
    <message>
        <source>Oddział -</source>
        <translation>Verein -</translation>
    </message>
    <message>
        <source>Oddział</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Okręg -</source>
        <translation>Regionalverband -</translation>
    </message>
    <message>
        <source>Okręg</source>
        <translation>Regionalverband</translation>
    </message>
    <message>
        <source>Sekcja -</source>
        <translation>Sektion -</translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation>Sektion</translation>
    </message>
    <message>
        <source>Adres hodowcy -</source>
        <translation>Adresse -</translation>
    </message>
    <message>
        <source>Adres hodowcy</source>
        <translation>Adresse des Züchters</translation>
    </message>
    <message>
        <source>Numer klucza -</source>
        <translation>Schlüsselnummer -</translation>
    </message>
    <message>
        <source>Numer klucza</source>
        <translation>Schlüsselnummer</translation>
    </message>
    <message>
        <source>Diler - </source>
        <translation>Händler - </translation>
    </message>
    <message>
        <source>Diler</source>
        <translation>Händler</translation>
    </message>
    <message>
        <source>Numer seryjny zegara -</source>
        <translation>Seriennummer der Uhr -</translation>
    </message>
    <message>
        <source>Numer seryjny zegara</source>
        <translation>Seriennummer der Uhr</translation>
    </message>
</context>
<context>
    <name>FlightPage</name>
    <message>
        <source>Lista lotów</source>
        <translation>Flugliste</translation>
    </message>
    <message>
        <source>Edytuj lot</source>
        <translation>Flug bearbeiten</translation>
    </message>
    <message>
        <source>Miejscowość - </source>
        <translation>Auflassort - </translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Auflassort</translation>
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
        <source>Numer lotu</source>
        <translation>Flugnummer</translation>
    </message>
    <message>
        <source>Liczba gołębi startowych -</source>
        <translation>Eingesetzte Tauben -</translation>
    </message>
    <message>
        <source>Liczba gołębi startowych</source>
        <translation>Eingesetzte Tauben</translation>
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
        <source>Ustawienia</source>
        <translation>Einstellungen</translation>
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
</context>
<context>
    <name>PigeonPage</name>
    <message>
        <source>Spis gołębi</source>
        <translation>Taubenliste</translation>
    </message>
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
        <source>Szablon</source>
        <translation>Vorlage</translation>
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
        <source>Płeć</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Barwa -</source>
        <translation>Farbe -</translation>
    </message>
    <message>
        <source>Barwa</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Typowany -</source>
        <translation>Getippt -</translation>
    </message>
    <message>
        <source>Typowany</source>
        <translation>Getippt</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Ja</translation>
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
        <source>Otwórz</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Zapisz jako</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Rodzaj drukarki -</source>
        <translation>Druckertyp -</translation>
    </message>
    <message>
        <source>Rodzaj drukarki</source>
        <translation>Druckertyp</translation>
    </message>
    <message>
        <source>Liczba wierszy -</source>
        <translation>Zeilen -</translation>
    </message>
    <message>
        <source>Liczba wierszy</source>
        <translation>Zeilen</translation>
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
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Nr telefonu -</source>
        <translation>Telefonnr. -</translation>
    </message>
    <message>
        <source>Nr telefonu</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Limit sms -</source>
        <translation>SMS-Limit -</translation>
    </message>
    <message>
        <source>Limit sms</source>
        <translation>SMS-Limit</translation>
    </message>
    <message>
        <source>Wygaszacz -</source>
        <translation>Bildschirmschoner -</translation>
    </message>
    <message>
        <source>Wygaszacz</source>
        <translation>Bildschirmschoner</translation>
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
        <source>Ustawienia</source>
        <translation>Einstellungen</translation>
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
    <name>korvala::MainWindow</name>
    <message>
        <source>Przerwij</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Kończy przesyłanie po bieżącym rekordzie</source>
        <translation>Beendet die Übertragung nach dem aktuellen Datensatz</translation>
    </message>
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
        <source>W zegarze</source>
        <translation>In der Uhr</translation>
    </message>
    <message>
        <source>Nie udało się wczytać tłumaczenia %1, więc program mówi po polsku. Dane są w porządku.</source>
        <translation>Die Übersetzung %1 konnte nicht geladen werden, daher spricht das Programm Polnisch. Die Daten sind in Ordnung.</translation>
    </message>
    <message>
        <source>Aktualna baza: </source>
        <translation>Aktuelle Datenbank: </translation>
    </message>
    <message>
        <source>Nowa</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source> — demo (zegar emulowany)</source>
        <translation> — Demo (emulierte Uhr)</translation>
    </message>
    <message>
        <source>Zapisać zmiany w bazie?</source>
        <translation>Änderungen in der Datenbank speichern?</translation>
    </message>
    <message>
        <source>Wszystkie pola zostaną wyzerowane. Czy kontynuować?</source>
        <translation>Alle Felder werden geleert. Fortfahren?</translation>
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
        <source>Zapisz jako...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source> Zapis skróci plik do %1 bajtów i usunie resztę. Zapisać?</source>
        <translation> Das Speichern kürzt die Datei auf %1 Bytes und löscht den Rest. Speichern?</translation>
    </message>
    <message>
        <source>Plik %1 to otwarta baza danych; wybierz inny plik. Nic nie zapisano.</source>
        <translation>Die Datei %1 ist die geöffnete Datenbank; wählen Sie eine andere Datei. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>Arkusz CSV (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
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
        <source>Nadpisać w zegarze: %1?

W zegarze zmieni się: %2.</source>
        <translation>In der Uhr überschreiben: %1?

In der Uhr ändert sich: %2.</translation>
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
        <source>Program będzie mówił językiem „%1” od następnego uruchomienia.</source>
        <translation>Das Programm spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać ustawień programu w pliku %1. Wybór „%2” obowiązuje tylko do końca pracy programu.</source>
        <translation>Die Einstellungen des Programms konnten nicht in der Datei %1 gespeichert werden. Die Wahl „%2“ gilt nur bis zum Programmende.</translation>
    </message>
    <message>
        <source>Dziennik łącza (*.txt)</source>
        <translation>Verbindungsprotokoll (*.txt)</translation>
    </message>
    <message>
        <source>Pliki Korvala(*.kvr)</source>
        <translation>Korvala-Dateien (*.kvr)</translation>
    </message>
    <message>
        <source>Pliki Korvala (*.kvr)</source>
        <translation>Korvala-Dateien (*.kvr)</translation>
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
</context>
<context>
    <name>korvala::PortDialog</name>
    <message>
        <source>Sprawdzam %1…</source>
        <translation>Prüfe %1…</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Wykryj zegar</source>
        <translation>Uhr suchen</translation>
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
        <source>--list pigeons|flights [--format csv|pdf] BAZA.kvr WYNIK</source>
        <translation>--list pigeons|flights [--format csv|pdf] DATENBANK.kvr ERGEBNIS</translation>
    </message>
    <message>
        <source>zapisuje spis gołębi albo listę lotów jako CSV albo PDF</source>
        <translation>speichert die Taubenliste oder die Flugliste als CSV oder PDF</translation>
    </message>
    <message>
        <source>--list pigeons [--accept-longer] LISTA.csv BAZA.kvr WYNIK.kvr</source>
        <translation>--list pigeons [--accept-longer] LISTE.csv DATENBANK.kvr ERGEBNIS.kvr</translation>
    </message>
    <message>
        <source>wpisuje gołębie z pliku CSV do bazy i zapisuje wynik (WYNIK może być tą samą bazą)</source>
        <translation>trägt die Tauben einer CSV-Datei in die Datenbank ein und speichert das Ergebnis (ERGEBNIS darf dieselbe Datenbank sein)</translation>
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
        <source>Wyświetla ten opis i kończy pracę.</source>
        <translation>Zeigt diese Beschreibung und beendet sich.</translation>
    </message>
    <message>
        <source>Wyświetla numer wersji i kończy pracę.</source>
        <translation>Zeigt die Versionsnummer und beendet sich.</translation>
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
        <source>Format eksportu: csv (domyślnie) albo pdf.</source>
        <translation>Exportformat: csv (Standard) oder pdf.</translation>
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
</context>
<context>
    <name>pckorvala</name>
    <message>
        <source>Program do odczytu, edycji i zapisu danych zegara gołębiego Korvala.</source>
        <translation>Programm zum Lesen, Bearbeiten und Schreiben der Daten der Korvala-Taubenuhr.</translation>
    </message>
    <message>
        <source>Wyświetla ten opis i kończy pracę.</source>
        <translation>Zeigt diese Beschreibung und beendet sich.</translation>
    </message>
    <message>
        <source>Wyświetla numer wersji i kończy pracę.</source>
        <translation>Zeigt die Versionsnummer und beendet sich.</translation>
    </message>
    <message>
        <source>Ustawienia portu (port.cfg) w folderze użytkownika (~/.config/pckorvala/) zamiast w bieżącym folderze; okna plików zaczynają w folderze dokumentów.</source>
        <translation>Anschlusseinstellungen (port.cfg) im Benutzerordner (~/.config/pckorvala/) statt im aktuellen Ordner; Dateidialoge beginnen im Dokumentenordner.</translation>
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
</context>
</TS>

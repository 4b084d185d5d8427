<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>O programie...</source>
        <translation>O programu...</translation>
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
        <translation>Údaje chovatele</translation>
    </message>
    <message>
        <source>Spis gołębi</source>
        <translation>Seznam holubů</translation>
    </message>
    <message>
        <source>Lista lotów</source>
        <translation>Seznam závodů</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>dane hodowcy</source>
        <translation>údaje chovatele</translation>
    </message>
    <message>
        <source>spis gołębi</source>
        <translation>seznam holubů</translation>
    </message>
    <message>
        <source>lista lotów</source>
        <translation>seznam závodů</translation>
    </message>
    <message>
        <source>ustawienia</source>
        <translation>nastavení</translation>
    </message>
    <message>
        <source>listę lotów</source>
        <translation>seznam závodů</translation>
    </message>
</context>
<context>
    <name>Breeder</name>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Jméno a příjmení</translation>
    </message>
    <message>
        <source>Numer hodowcy</source>
        <translation>Číslo chovatele</translation>
    </message>
    <message>
        <source>Oddział</source>
        <translation>Místní spolek</translation>
    </message>
    <message>
        <source>Okręg</source>
        <translation>Oblastní spolek</translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation>Sekce</translation>
    </message>
    <message>
        <source>Adres hodowcy</source>
        <translation>Adresa chovatele</translation>
    </message>
    <message>
        <source>Numer klucza</source>
        <translation>Číslo klíče</translation>
    </message>
    <message>
        <source>Diler</source>
        <translation>Prodejce</translation>
    </message>
    <message>
        <source>Numer seryjny zegara</source>
        <translation>Výrobní číslo hodin</translation>
    </message>
</context>
<context>
    <name>BreederPage</name>
    <message>
        <source>Imię i nazwisko - </source>
        <translation>Jméno a příjmení - </translation>
    </message>
    <message>
        <source>Numer hodowcy -</source>
        <translation>Číslo chovatele -</translation>
    </message>
    <message>
        <source>Oddział -</source>
        <translation>Místní spolek -</translation>
    </message>
    <message>
        <source>Okręg -</source>
        <translation>Oblastní spolek -</translation>
    </message>
    <message>
        <source>Sekcja -</source>
        <translation>Sekce -</translation>
    </message>
    <message>
        <source>Adres hodowcy -</source>
        <translation>Adresa chovatele -</translation>
    </message>
    <message>
        <source>Numer klucza -</source>
        <translation>Číslo klíče -</translation>
    </message>
    <message>
        <source>Diler - </source>
        <translation>Prodejce - </translation>
    </message>
    <message>
        <source>Numer seryjny zegara -</source>
        <translation>Výrobní číslo hodin -</translation>
    </message>
</context>
<context>
    <name>ClockCommands</name>
    <message>
        <source>Nadpisać w zegarze: %1?

W zegarze zmieni się: %2.</source>
        <translation>Přepsat v hodinách: %1?

V hodinách se změní: %2.</translation>
    </message>
    <message>
        <source>W zegarze</source>
        <translation>V hodinách</translation>
    </message>
    <message>
        <source>Dziennik łącza (*.txt)</source>
        <translation>Protokol linky (*.txt)</translation>
    </message>
    <message>
        <source>Trwa przesyłanie danych z zegarem. Przerwać je po bieżącym rekordzie i zamknąć program?

Przerwany zapis zostawia w zegarze częściowo zapisane dane; program powie wtedy, co zegar zawiera i gdzie jest kopia sprzed zapisu.</source>
        <translation>Probíhá přenos dat s hodinami. Přerušit jej po aktuálním záznamu a ukončit program?

Přerušený zápis zanechá v hodinách částečně zapsaná data; program pak oznámí, co hodiny obsahují a kde je kopie z doby před zápisem.</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Nakrapiana</source>
        <translation>Kapratá</translation>
    </message>
    <message>
        <source>Niebieska</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Ciemna</source>
        <translation>Tmavá</translation>
    </message>
    <message>
        <source>Nakrapiana Pstra</source>
        <translation>Kapratá bělopírá</translation>
    </message>
    <message>
        <source>Niebieska Pstra</source>
        <translation>Modrá bělopírá</translation>
    </message>
    <message>
        <source>Ciemna Pstra</source>
        <translation>Tmavá bělopírá</translation>
    </message>
    <message>
        <source>Czerwona</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Czerwona Nakrapiana</source>
        <translation>Červená kapratá</translation>
    </message>
    <message>
        <source>Płowa</source>
        <translation>Plavá</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>Biała</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>Szpak</source>
        <translation>Grošovaná</translation>
    </message>
    <message>
        <source>Czerwona Pstra</source>
        <translation>Červená bělopírá</translation>
    </message>
    <message>
        <source>Niebieska Nakrapiana</source>
        <translation>Modrá kapratá</translation>
    </message>
    <message>
        <source>Schali</source>
        <translation>Schalie</translation>
    </message>
    <message>
        <source>Jasna Pstra</source>
        <translation>Světlá bělopírá</translation>
    </message>
    <message>
        <source>Czerwona Nakrapiana Pstra</source>
        <translation>Červená kapratá bělopírá</translation>
    </message>
    <message>
        <source>Płowa Pstra</source>
        <translation>Plavá bělopírá</translation>
    </message>
    <message>
        <source>Czarna Pstra</source>
        <translation>Černá bělopírá</translation>
    </message>
    <message>
        <source>Schali Pstra</source>
        <translation>Schalie bělopírá</translation>
    </message>
    <message>
        <source>Niebieska Nakrapiana Pstra</source>
        <translation>Modrá kapratá bělopírá</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wyświetla ten opis i kończy pracę.</source>
        <translation>Zobrazí tento popis a skončí.</translation>
    </message>
    <message>
        <source>Wyświetla numer wersji i kończy pracę.</source>
        <translation>Zobrazí číslo verze a skončí.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>ustawienia: %1</source>
        <translation>nastavení: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n gołębi</source>
        <comment>%n gołąb|%n gołębie</comment>
        <translation>
            <numerusform>%n holub</numerusform>
            <numerusform>%n holubi</numerusform>
            <numerusform>%n holubů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lotów</source>
        <comment>%n lot|%n loty</comment>
        <translation>
            <numerusform>%n závod</numerusform>
            <numerusform>%n závody</numerusform>
            <numerusform>%n závodů</numerusform>
        </translation>
    </message>
    <message>
        <source>Bajty niewidoczne na stronach</source>
        <translation>Bajty nezobrazené na stránkách</translation>
    </message>
    <message>
        <source>nic</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>Wpisany</source>
        <translation>Zadaný</translation>
    </message>
    <message>
        <source>Numer rodowy</source>
        <translation>Číslo kroužku</translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja</source>
        <translation>Poslední změna</translation>
    </message>
    <message>
        <source>nr %1</source>
        <translation>č. %1</translation>
    </message>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>bajt %1 = %2</source>
        <translation>bajt %1 = %2</translation>
    </message>
    <message>
        <source> i %1 dalszych</source>
        <translation> a %1 dalších</translation>
    </message>
    <message>
        <source>Plik bazy</source>
        <translation>Soubor databáze</translation>
    </message>
    <message>
        <source>Bazy są jednakowe.</source>
        <translation>Databáze jsou shodné.</translation>
    </message>
    <message>
        <source>plik bazy</source>
        <translation>soubor databáze</translation>
    </message>
    <message>
        <source>Różnice: %1 (%2).</source>
        <translation>Rozdíly: %1 (%2).</translation>
    </message>
    <message>
        <source>Obszar</source>
        <translation>Oblast</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Pole</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>wiersz %1: %2</source>
        <translation>řádek %1: %2</translation>
    </message>
    <message>
        <source>kolumna %1: bajt %2 nie jest znakiem UTF-8</source>
        <translation>sloupec %1: bajt %2 není znak UTF-8</translation>
    </message>
    <message>
        <source>przecinek</source>
        <translation>čárka</translation>
    </message>
    <message>
        <source>tabulator</source>
        <translation>tabulátor</translation>
    </message>
    <message>
        <source>średnik</source>
        <translation>středník</translation>
    </message>
    <message>
        <source>plik jest zapisany w kodowaniu UTF-16; zapisz go jako CSV w UTF-8 albo Windows-1250</source>
        <translation>soubor je v kódování UTF-16; uložte jej jako CSV v UTF-8 nebo Windows-1250</translation>
    </message>
    <message>
        <source>kolumna %1: bajt %2 nie jest znakiem UTF-8, a reszta pliku jest w UTF-8 (plik jest uszkodzony albo zapisany w dwóch kodowaniach)</source>
        <translation>sloupec %1: bajt %2 není znak UTF-8, přitom zbytek souboru je v UTF-8 (soubor je poškozený nebo zapsaný ve dvou kódováních)</translation>
    </message>
    <message>
        <source>cudzysłów w środku komórki (komórkę z cudzysłowem należy całą ująć w cudzysłów, a cudzysłów w niej podwoić)</source>
        <translation>uvozovka uprostřed buňky (buňku s uvozovkou je třeba celou uzavřít do uvozovek a uvozovku v ní zdvojit)</translation>
    </message>
    <message>
        <source>cudzysłów otwarty tu nie jest nigdzie zamknięty</source>
        <translation>zde otevřená uvozovka není nikde uzavřena</translation>
    </message>
    <message>
        <source>po zamykającym cudzysłowie musi być %1 albo koniec wiersza</source>
        <translation>za uzavírací uvozovkou musí být %1 nebo konec řádku</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>Nie można otworzyć pliku %1: %2.</source>
        <translation>Soubor %1 nelze otevřít: %2.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest bazą danych zegara Korvala: ma %2 bajtów, a baza ma %3. </source>
        <translation>Soubor %1 není databáze hodin Korvala: má %2 bajtů, databáze má %3. </translation>
    </message>
    <message>
        <source>Plik %1 ma %2 bajtów, a baza danych zegara ma %3: otwarto jego pierwsze %3 bajtów, reszty program nie zna.</source>
        <translation>Soubor %1 má %2 bajtů, databáze hodin má %3: bylo otevřeno jeho prvních %3 bajtů, zbytek program nezná.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu kopii odczytów %1.</source>
        <translation>Nelze vytvořit složku kopií čtení %1.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2. Plik na dysku nie został zmieniony.</source>
        <translation>Soubor %1 nelze uložit: %2. Soubor na disku nebyl změněn.</translation>
    </message>
</context>
<context>
    <name>DatabaseSession</name>
    <message>
        <source>Nowa</source>
        <translation>Nová</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Pliki Korvala(*.kvr)</source>
        <translation>Soubory Korvala (*.kvr)</translation>
    </message>
    <message>
        <source>Pliki Korvala (*.kvr)</source>
        <translation>Soubory Korvala (*.kvr)</translation>
    </message>
    <message>
        <source>Plik %1 to otwarta baza danych; wybierz inny plik. Nic nie zapisano.</source>
        <translation>Soubor %1 je otevřená databáze; zvolte jiný soubor. Nic nebylo uloženo.</translation>
    </message>
    <message>
        <source>Aktualna baza: </source>
        <translation>Aktuální databáze: </translation>
    </message>
    <message>
        <source>Wszystkie pola zostaną wyzerowane. Czy kontynuować?</source>
        <translation>Všechna pole budou vymazána. Pokračovat?</translation>
    </message>
    <message>
        <source>Zapisać zmiany w bazie?</source>
        <translation>Uložit změny v databázi?</translation>
    </message>
    <message>
        <source> Zapisanie bazy do tego pliku skróci go (program zapyta przedtem).</source>
        <translation> Uložení databáze do tohoto souboru jej zkrátí (program se předtím zeptá).</translation>
    </message>
    <message>
        <source>Plik %1 zmienił się na dysku, odkąd program go otworzył lub zapisał (zapisał go inny program albo drugie okno). Zapisanie bazy usunie tamte zmiany.</source>
        <translation>Soubor %1 se na disku změnil od chvíle, kdy jej program otevřel nebo uložil (uložil jej jiný program nebo druhé okno). Uložení databáze tyto změny odstraní.</translation>
    </message>
    <message>
        <source>Nadpisz</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source> Zapis skróci plik do %1 bajtów i usunie resztę. Zapisać?</source>
        <translation> Uložení zkrátí soubor na %1 bajtů a zbytek odstraní. Uložit?</translation>
    </message>
    <message>
        <source>Spis gołębi zapisano w pliku %1.</source>
        <translation>Seznam holubů byl uložen do souboru %1.</translation>
    </message>
    <message>
        <source>Listę lotów zapisano w pliku %1.</source>
        <translation>Seznam závodů byl uložen do souboru %1.</translation>
    </message>
    <message>
        <source>Spis gołębi zmienił się, odkąd otwarto podgląd importu; nic nie zaimportowano. Otwórz import jeszcze raz.</source>
        <translation>Seznam holubů se změnil od otevření náhledu importu; nic nebylo importováno. Otevřete import znovu.</translation>
    </message>
    <message>
        <source>Nie ma jeszcze kopii odczytów: program zachowuje kopię każdego odczytu z zegara w folderze %1, a ten jeszcze nie istnieje.</source>
        <translation>Zatím nejsou žádné kopie čtení: program ukládá kopii každého čtení z hodin do složky %1 a ta zatím neexistuje.</translation>
    </message>
    <message>
        <source>W pliku %1</source>
        <translation>V souboru %1</translation>
    </message>
    <message>
        <source>Program zakończono, zanim zapisano zmiany nowej bazy.</source>
        <translation>Program byl ukončen dříve, než se uložily změny nové databáze.</translation>
    </message>
    <message>
        <source>Program zakończono, zanim zapisano zmiany bazy %1.</source>
        <translation>Program byl ukončen dříve, než se uložily změny databáze %1.</translation>
    </message>
    <message>
        <source> Otworzyć je?

„Nie” usuwa te zmiany, „Anuluj” zostawia je do następnego uruchomienia.</source>
        <translation> Otevřít je?

„Ne“ tyto změny smaže, „Zrušit“ je ponechá do příštího spuštění.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>na disku není volné místo</translation>
    </message>
    <message>
        <source>przekroczony przydział miejsca na dysku</source>
        <translation>překročena kvóta místa na disku</translation>
    </message>
    <message>
        <source>brak uprawnień</source>
        <translation>přístup odepřen</translation>
    </message>
    <message>
        <source>system plików jest tylko do odczytu</source>
        <translation>systém souborů je jen pro čtení</translation>
    </message>
    <message>
        <source>plik lub folder nie istnieje</source>
        <translation>soubor nebo složka neexistuje</translation>
    </message>
    <message>
        <source>to jest folder</source>
        <translation>je to složka</translation>
    </message>
    <message>
        <source>część ścieżki nie jest folderem</source>
        <translation>část cesty není složka</translation>
    </message>
    <message>
        <source>błąd wejścia/wyjścia urządzenia</source>
        <translation>vstupně-výstupní chyba zařízení</translation>
    </message>
    <message>
        <source>plik byłby za duży</source>
        <translation>soubor by byl příliš velký</translation>
    </message>
    <message>
        <source>za długa nazwa pliku</source>
        <translation>příliš dlouhý název souboru</translation>
    </message>
    <message>
        <source>za dużo dowiązań symbolicznych w ścieżce</source>
        <translation>příliš mnoho symbolických odkazů v cestě</translation>
    </message>
    <message>
        <source>to urządzenie nie jest portem szeregowym (nie przyjmuje ustawień portu)</source>
        <translation>toto zařízení není sériový port (nepřijímá nastavení portu)</translation>
    </message>
    <message>
        <source>urządzenie jest zajęte</source>
        <translation>zařízení je zaneprázdněno</translation>
    </message>
    <message>
        <source>nie ma takiego urządzenia albo nie jest gotowe</source>
        <translation>takové zařízení neexistuje nebo není připraveno</translation>
    </message>
    <message>
        <source>urządzenie nie przyjmuje takich ustawień</source>
        <translation>zařízení nepřijímá taková nastavení</translation>
    </message>
    <message>
        <source>zasób jest chwilowo niedostępny</source>
        <translation>prostředek je dočasně nedostupný</translation>
    </message>
    <message>
        <source>przerwane przez sygnał</source>
        <translation>přerušeno signálem</translation>
    </message>
    <message>
        <source>plik już istnieje</source>
        <translation>soubor již existuje</translation>
    </message>
    <message>
        <source>za dużo otwartych plików</source>
        <translation>příliš mnoho otevřených souborů</translation>
    </message>
    <message>
        <source>plik jest w użyciu</source>
        <translation>soubor se používá</translation>
    </message>
    <message>
        <source>plik i folder leżą w różnych systemach plików</source>
        <translation>soubor a složka leží v různých systémech souborů</translation>
    </message>
    <message>
        <source>brak pamięci</source>
        <translation>nedostatek paměti</translation>
    </message>
    <message>
        <source>nieprawidłowy uchwyt pliku</source>
        <translation>neplatný popisovač souboru</translation>
    </message>
    <message>
        <source>połączenie zostało zerwane</source>
        <translation>spojení bylo přerušeno</translation>
    </message>
    <message>
        <source>błąd systemu nr %1</source>
        <translation>systémová chyba č. %1</translation>
    </message>
    <message>
        <source>plik jest tylko do odczytu</source>
        <translation>soubor je jen pro čtení</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>není to běžný soubor</translation>
    </message>
    <message>
        <source>plik jest otwarty w innym programie</source>
        <translation>soubor je otevřen v jiném programu</translation>
    </message>
    <message>
        <source>dysk jest chroniony przed zapisem</source>
        <translation>disk je chráněn proti zápisu</translation>
    </message>
    <message>
        <source>nieprawidłowa nazwa pliku</source>
        <translation>neplatný název souboru</translation>
    </message>
    <message>
        <source>błąd systemu Windows %1</source>
        <translation>chyba systému Windows %1</translation>
    </message>
    <message>
        <source>dwukropek w nazwie pliku oznacza w Windows strumień danych, nie plik; wybierz inną nazwę</source>
        <translation>dvojtečka v názvu souboru znamená ve Windows datový proud, ne soubor; zvolte jiný název</translation>
    </message>
    <message>
        <source>Windows pomija kropkę albo spację na końcu nazwy pliku; wybierz nazwę bez nich</source>
        <translation>Windows vynechává tečku nebo mezeru na konci názvu souboru; zvolte název bez nich</translation>
    </message>
    <message>
        <source>to nazwa zastrzeżona w Windows dla urządzenia (CON, NUL, COM1, LPT1…), nie dla pliku</source>
        <translation>tento název je ve Windows vyhrazen pro zařízení (CON, NUL, COM1, LPT1…), ne pro soubor</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2.</source>
        <translation>Soubor %1 nelze přečíst: %2.</translation>
    </message>
    <message>
        <source>Plik %1 jest za duży: największy, jaki program czyta, ma %2 MiB.</source>
        <translation>Soubor %1 je příliš velký: největší soubor, který program přečte, má %2 MiB.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2.</source>
        <translation>Soubor %1 nelze uložit: %2.</translation>
    </message>
    <message>
        <source>nie można znaleźć komputera w sieci</source>
        <translation>počítač v síti nebyl nalezen</translation>
    </message>
    <message>
        <source>komputer w sieci nie udostępnia takiego folderu</source>
        <translation>počítač v síti takovou složku nesdílí</translation>
    </message>
    <message>
        <source>ścieżka sieciowa nie prowadzi do udostępnionego folderu</source>
        <translation>síťová cesta nevede do sdílené složky</translation>
    </message>
    <message>
        <source>nieprawidłowa ścieżka</source>
        <translation>neplatná cesta</translation>
    </message>
    <message>
        <source>komputer w sieci odmówił dostępu</source>
        <translation>počítač v síti odepřel přístup</translation>
    </message>
    <message>
        <source>połączenie z komputerem w sieci nie działa</source>
        <translation>spojení s počítačem v síti nefunguje</translation>
    </message>
    <message>
        <source>nie ma takiego dysku</source>
        <translation>taková jednotka neexistuje</translation>
    </message>
    <message>
        <source>dysk nie jest gotowy (brak nośnika?)</source>
        <translation>jednotka není připravena (chybí médium?)</translation>
    </message>
    <message>
        <source>dowiązania w ścieżce tworzą pętlę</source>
        <translation>odkazy v cestě tvoří smyčku</translation>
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
        <translation>Místo startu</translation>
    </message>
    <message>
        <source>Numer lotu</source>
        <translation>Číslo závodu</translation>
    </message>
    <message>
        <source>Data lotu</source>
        <translation>Datum závodu</translation>
    </message>
    <message>
        <source>Liczba gołębi startowych</source>
        <translation>Počet zasazených holubů</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Místo</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Nr lotu</source>
        <translation>Č. závodu</translation>
    </message>
    <message>
        <source>Wkładanych</source>
        <translation>Zasazeno</translation>
    </message>
</context>
<context>
    <name>FlightPage</name>
    <message>
        <source>Edytuj lot</source>
        <translation>Upravit závod</translation>
    </message>
    <message>
        <source>Miejscowość - </source>
        <translation>Místo startu - </translation>
    </message>
    <message>
        <source>Data lotu -</source>
        <translation>Datum závodu -</translation>
    </message>
    <message>
        <source>Data lotu, część 1</source>
        <translation>Datum závodu, část 1</translation>
    </message>
    <message>
        <source>Data lotu, część 2</source>
        <translation>Datum závodu, část 2</translation>
    </message>
    <message>
        <source>Data lotu, część 3</source>
        <translation>Datum závodu, část 3</translation>
    </message>
    <message>
        <source>Numer lotu - </source>
        <translation>Číslo závodu - </translation>
    </message>
    <message>
        <source>Liczba gołębi startowych -</source>
        <translation>Zasazeno holubů -</translation>
    </message>
    <message>
        <source>Wprowadź dane</source>
        <translation>Zadat údaje</translation>
    </message>
    <message>
        <source>Usuń lot</source>
        <translation>Smazat závod</translation>
    </message>
    <message>
        <source>Przesuń w górę</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Przesuń w dół</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Zapisz do bufora</source>
        <translation>Uložit do mezipaměti</translation>
    </message>
    <message>
        <source>Wstaw z bufora</source>
        <translation>Vložit z mezipaměti</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Polski</source>
        <translation>Čeština</translation>
    </message>
</context>
<context>
    <name>Line</name>
    <message>
        <source>odpowiada, ale nie tak jak zegar Korvala</source>
        <translation>odpovídá, ale ne jako hodiny Korvala</translation>
    </message>
    <message>
        <source>nic nie odpowiada</source>
        <translation>nic neodpovídá</translation>
    </message>
    <message>
        <source>wyszukiwanie przerwane</source>
        <translation>hledání přerušeno</translation>
    </message>
    <message>
        <source>Pamięć emulowanego zegara nie została zachowana w pliku %1: %2. To, co zapisano w zegarze, zniknie po zamknięciu programu.</source>
        <translation>Paměť emulovaných hodin nebyla uložena do souboru %1: %2. Co bylo zapsáno do hodin, po ukončení programu zmizí.</translation>
    </message>
    <message>
        <source> — nie działa: </source>
        <translation> — nefunguje: </translation>
    </message>
    <message>
        <source>brak sterownika (kod %1 w Menedżerze urządzeń); zainstaluj sterownik przewodu od jego producenta</source>
        <translation>chybí ovladač (kód %1 ve Správci zařízení); nainstalujte ovladač kabelu od jeho výrobce</translation>
    </message>
    <message>
        <source>urządzenie jest wyłączone (kod %1 w Menedżerze urządzeń); włącz je tam</source>
        <translation>zařízení je zakázáno (kód %1 ve Správci zařízení); povolte je tam</translation>
    </message>
    <message>
        <source>sterownik nie uruchomił urządzenia (kod %1 w Menedżerze urządzeń); przewody z podrobionym układem PL2303 działają tylko ze starszym sterownikiem, przewody z układem FTDI działają zawsze</source>
        <translation>ovladač zařízení nespustil (kód %1 ve Správci zařízení); kabely s padělaným čipem PL2303 fungují jen se starším ovladačem, kabely s čipem FTDI fungují vždy</translation>
    </message>
    <message>
        <source>Nie można otworzyć portu %1: %2</source>
        <translation>Port %1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>port jest zajęty przez inny program. Zamknij program, który go używa, i spróbuj ponownie.</source>
        <translation>port používá jiný program. Zavřete program, který jej používá, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>brak uprawnień do urządzenia %1. Dodaj swoje konto do grupy „%2” (na przykład: sudo usermod -aG %2 $USER), zaloguj się ponownie i spróbuj jeszcze raz.</source>
        <translation>chybí oprávnění k zařízení %1. Přidejte svůj účet do skupiny „%2“ (například: sudo usermod -aG %2 $USER), znovu se přihlaste a zkuste to ještě jednou.</translation>
    </message>
    <message>
        <source>brak uprawnień do urządzenia %1. Sprawdź uprawnienia do urządzenia.</source>
        <translation>chybí oprávnění k zařízení %1. Zkontrolujte oprávnění zařízení.</translation>
    </message>
    <message>
        <source>nie ma takiego urządzenia (czy przewód jest podłączony?)</source>
        <translation>takové zařízení neexistuje (je kabel připojen?)</translation>
    </message>
    <message>
        <source>brak dostępu do urządzenia</source>
        <translation>chybí přístup k zařízení</translation>
    </message>
    <message>
        <source>port jest już otwarty</source>
        <translation>port je již otevřen</translation>
    </message>
    <message>
        <source>port nie jest otwarty</source>
        <translation>port není otevřen</translation>
    </message>
    <message>
        <source>błąd wysyłania danych</source>
        <translation>chyba při odesílání dat</translation>
    </message>
    <message>
        <source>błąd odbioru danych</source>
        <translation>chyba při příjmu dat</translation>
    </message>
    <message>
        <source>urządzenie zostało odłączone</source>
        <translation>zařízení bylo odpojeno</translation>
    </message>
    <message>
        <source>urządzenie nie obsługuje tej operacji</source>
        <translation>zařízení tuto operaci nepodporuje</translation>
    </message>
    <message>
        <source>upłynął czas oczekiwania</source>
        <translation>vypršel časový limit</translation>
    </message>
    <message>
        <source>nieznany błąd portu</source>
        <translation>neznámá chyba portu</translation>
    </message>
    <message>
        <source>%1 (szczegóły: %2)</source>
        <translation>%1 (podrobnosti: %2)</translation>
    </message>
    <message>
        <source>Błąd zapisu do portu %1: %2.</source>
        <translation>Chyba zápisu do portu %1: %2.</translation>
    </message>
    <message>
        <source>Błąd odczytu z portu %1: %2.</source>
        <translation>Chyba čtení z portu %1: %2.</translation>
    </message>
    <message>
        <source>urządzenie zostało odłączone albo linia została rozłączona</source>
        <translation>zařízení bylo odpojeno nebo se linka rozpojila</translation>
    </message>
    <message>
        <source>błąd %1</source>
        <translation>chyba %1</translation>
    </message>
    <message>
        <source>nie ma takiego portu (czy przewód jest podłączony?)</source>
        <translation>takový port neexistuje (je kabel připojen?)</translation>
    </message>
    <message>
        <source>nie można użyć portu</source>
        <translation>port nelze použít</translation>
    </message>
    <message>
        <source>port nie przyjmuje ustawień transmisji (szczegóły: %1)</source>
        <translation>port nepřijímá nastavení přenosu (podrobnosti: %1)</translation>
    </message>
    <message>
        <source>Połączenie z portem %1 zostało przerwane: %2. </source>
        <translation>Spojení s portem %1 bylo přerušeno: %2. </translation>
    </message>
    <message>
        <source>Przesyłanie danych zostało przerwane. </source>
        <translation>Přenos dat byl přerušen. </translation>
    </message>
    <message>
        <source>Podłącz zegar; następne przesyłanie otworzy port samo (port wybiera się w menu Ustawienia → Komunikacja).</source>
        <translation>Připojte hodiny; další přenos otevře port sám (port se volí v nabídce Nastavení → Komunikace).</translation>
    </message>
    <message>
        <source>Port %1 nie jest otwarty.</source>
        <translation>Port %1 není otevřen.</translation>
    </message>
</context>
<context>
    <name>LineLog</name>
    <message>
        <source>otwarto port %1</source>
        <translation>port %1 otevřen</translation>
    </message>
    <message>
        <source>bajty, na które nic nie czeka, odrzucone</source>
        <translation>bajty, na které nic nečeká, zahozeny</translation>
    </message>
    <message>
        <source>potwierdzenie zapisu przyjęte</source>
        <translation>potvrzení zápisu přijato</translation>
    </message>
    <message>
        <source>odpowiedź z danymi przyjęta</source>
        <translation>odpověď s daty přijata</translation>
    </message>
    <message>
        <source>odrzucona: zły nagłówek</source>
        <translation>odmítnuto: chybná hlavička</translation>
    </message>
    <message>
        <source>odrzucona: to nie potwierdzenie zapisu</source>
        <translation>odmítnuto: nejde o potvrzení zápisu</translation>
    </message>
    <message>
        <source>odrzucona: to nie odpowiedź z danymi</source>
        <translation>odmítnuto: nejde o odpověď s daty</translation>
    </message>
    <message>
        <source>odrzucona: zła suma kontrolna (CRC)</source>
        <translation>odmítnuto: chybný kontrolní součet (CRC)</translation>
    </message>
    <message>
        <source>nieczytelne polecenie</source>
        <translation>nečitelný příkaz</translation>
    </message>
    <message>
        <source>zapis, pamięć zewnętrzna, adres %1, %2 bajtów</source>
        <translation>zápis, externí paměť, adresa %1, %2 bajtů</translation>
    </message>
    <message>
        <source>zapis, pamięć wewnętrzna, adres %1, %2 bajtów</source>
        <translation>zápis, interní paměť, adresa %1, %2 bajtů</translation>
    </message>
    <message>
        <source>odczyt, pamięć zewnętrzna, adres %1, %2 bajtów</source>
        <translation>čtení, externí paměť, adresa %1, %2 bajtů</translation>
    </message>
    <message>
        <source>odczyt, pamięć wewnętrzna, adres %1, %2 bajtów</source>
        <translation>čtení, interní paměť, adresa %1, %2 bajtů</translation>
    </message>
    <message>
        <source>brak odpowiedzi w wyznaczonym czasie (czeka bajtów: %1)</source>
        <translation>žádná odpověď ve stanoveném čase (čekajících bajtů: %1)</translation>
    </message>
    <message>
        <source>przesyłanie przerwane przez użytkownika</source>
        <translation>přenos přerušen uživatelem</translation>
    </message>
    <message>
        <source>brak odpowiedzi zegara</source>
        <translation>hodiny neodpovídají</translation>
    </message>
    <message>
        <source>linia zawiodła (%1)</source>
        <translation>linka selhala (%1)</translation>
    </message>
    <message>
        <source>sprawdzanie zegara przed zapisem</source>
        <translation>kontrola hodin před zápisem</translation>
    </message>
    <message>
        <source>zapis</source>
        <translation>zápis</translation>
    </message>
    <message>
        <source>odczyt</source>
        <translation>čtení</translation>
    </message>
    <message>
        <source>przesyłanie przerwane: %1; %2, obszar %3, rekordy %4 z %5</source>
        <translation>přenos přerušen: %1; %2, oblast %3, záznamy %4 z %5</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>Poz.</source>
        <translation>Poz.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Hodowca: %2, numer hodowcy: %3&lt;br&gt;Data: %4&lt;/p&gt;</source>
        <translation>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Chovatel: %2, číslo chovatele: %3&lt;br&gt;Datum: %4&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ListFormats</name>
    <message>
        <source>Arkusz CSV (*.csv)</source>
        <translation>Tabulka CSV (*.csv)</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Czyść pola - Nowy arkusz danych</source>
        <translation>Vymazat pole - nový list údajů</translation>
    </message>
    <message>
        <source>Wczytaj dane z dysku</source>
        <translation>Načíst data z disku</translation>
    </message>
    <message>
        <source>Zapisz dane na dysk</source>
        <translation>Uložit data na disk</translation>
    </message>
    <message>
        <source>Czytaj dane z zegara Korvala</source>
        <translation>Přečíst data z hodin Korvala</translation>
    </message>
    <message>
        <source>Zapisz dane do zegara Korvala</source>
        <translation>Zapsat data do hodin Korvala</translation>
    </message>
    <message>
        <source>Koniec programu</source>
        <translation>Ukončit program</translation>
    </message>
    <message>
        <source>Strony</source>
        <translation>Stránky</translation>
    </message>
    <message>
        <source>Postęp</source>
        <translation>Průběh</translation>
    </message>
    <message>
        <source>Plik</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Czytaj</source>
        <translation>Čtení</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Zápis</translation>
    </message>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <comment>the program&apos;s menu</comment>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Zapisz bazę</source>
        <translation>Uložit databázi</translation>
    </message>
    <message>
        <source>Zapisz jako...</source>
        <translation>Uložit jako...</translation>
    </message>
    <message>
        <source>Eksportuj spis gołębi…</source>
        <translation>Exportovat seznam holubů…</translation>
    </message>
    <message>
        <source>Eksportuj listę lotów…</source>
        <translation>Exportovat seznam závodů…</translation>
    </message>
    <message>
        <source>Importuj gołębie z CSV…</source>
        <translation>Importovat holuby z CSV…</translation>
    </message>
    <message>
        <source>Drukuj spis gołębi…</source>
        <translation>Vytisknout seznam holubů…</translation>
    </message>
    <message>
        <source>Drukuj listę lotów…</source>
        <translation>Vytisknout seznam závodů…</translation>
    </message>
    <message>
        <source>Poprzednie odczyty…</source>
        <translation>Předchozí čtení…</translation>
    </message>
    <message>
        <source>Porównaj z plikiem…</source>
        <translation>Porovnat se souborem…</translation>
    </message>
    <message>
        <source>Porównaj z zegarem</source>
        <translation>Porovnat s hodinami</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Zegar -&gt; PC</source>
        <translation>Hodiny -&gt; PC</translation>
    </message>
    <message>
        <source>PC -&gt; Zegar</source>
        <translation>PC -&gt; Hodiny</translation>
    </message>
    <message>
        <source>Komunikacja</source>
        <translation>Komunikace</translation>
    </message>
    <message>
        <source>Pytaj przed zapisem do zegara</source>
        <translation>Ptát se před zápisem do hodin</translation>
    </message>
    <message>
        <source>Sprawdzaj zapis w zegarze</source>
        <translation>Kontrolovat zápis do hodin</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Zapisz dziennik łącza…</source>
        <translation>Uložit protokol linky…</translation>
    </message>
    <message>
        <source>Edycja</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Znovu</translation>
    </message>
</context>
<context>
    <name>Pigeon</name>
    <message>
        <source>Nr szablonu</source>
        <translation>Č. šablony</translation>
    </message>
    <message>
        <source>Szablon</source>
        <translation>Šablona</translation>
    </message>
    <message>
        <source>Obrączka</source>
        <translation>Kroužek</translation>
    </message>
    <message>
        <source>Płeć</source>
        <translation>Pohlaví</translation>
    </message>
    <message>
        <source>Barwa</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Typowany</source>
        <translation>Tipovaný</translation>
    </message>
    <message>
        <source>Obrączka elektroniczna</source>
        <translation>Čipový kroužek</translation>
    </message>
</context>
<context>
    <name>PigeonCsv</name>
    <message>
        <source>Wiersz %1, kolumna „%2”: %3</source>
        <translation>Řádek %1, sloupec „%2“: %3</translation>
    </message>
    <message>
        <source>niedozwolony znak sterujący (kod %1).</source>
        <translation>nepovolený řídicí znak (kód %1).</translation>
    </message>
    <message>
        <source>Komórki pliku są rozdzielone przecinkami; program czyta pliki CSV, w których komórki rozdziela średnik (;), jak zapisuje je polski arkusz kalkulacyjny.</source>
        <translation>Buňky souboru jsou odděleny čárkami; program čte soubory CSV, v nichž buňky odděluje středník (;), jak je zapisuje tabulkový procesor s českým nastavením.</translation>
    </message>
    <message>
        <source>Pierwszy wiersz pliku musi być nagłówkiem z nazwami kolumn (%1), a jest w nim „%2”.</source>
        <translation>První řádek souboru musí být záhlaví s názvy sloupců (%1), ale je v něm „%2“.</translation>
    </message>
    <message>
        <source>Nagłówek, kolumna %1: nieznana kolumna „%2”. Znane kolumny: %3.</source>
        <translation>Záhlaví, sloupec %1: neznámý sloupec „%2“. Známé sloupce: %3.</translation>
    </message>
    <message>
        <source>Nagłówek, kolumna %1: kolumna „%2” jest w nagłówku drugi raz.</source>
        <translation>Záhlaví, sloupec %1: sloupec „%2“ je v záhlaví podruhé.</translation>
    </message>
    <message>
        <source>W nagłówku brakuje kolumny „%1”.</source>
        <translation>V záhlaví chybí sloupec „%1“.</translation>
    </message>
    <message>
        <source>W nagłówku brakuje kolumny „%1” albo „%2”.</source>
        <translation>V záhlaví chybí sloupec „%1“ nebo „%2“.</translation>
    </message>
    <message>
        <source>Wiersz %1: ma komórek %2, a nagłówek ma kolumn %3.</source>
        <translation>Řádek %1: počet buněk je %2, ale počet sloupců záhlaví je %3.</translation>
    </message>
    <message>
        <source>pozycja musi być liczbą od 000 do 499.</source>
        <translation>pozice musí být číslo od 000 do 499.</translation>
    </message>
    <message>
        <source>nie ma szablonu o numerze „%1”.</source>
        <translation>šablona s číslem „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>nie ma szablonu „%1”.</source>
        <translation>šablona „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>szablon „%1” nie zgadza się z numerem szablonu %2.</source>
        <translation>šablona „%1“ neodpovídá číslu šablony %2.</translation>
    </message>
    <message>
        <source>podaj szablon albo jego numer.</source>
        <translation>zadejte šablonu nebo její číslo.</translation>
    </message>
    <message>
        <source>„%1” nie jest numerem obrączki szablonu %2.</source>
        <translation>„%1“ není číslo kroužku šablony %2.</translation>
    </message>
    <message>
        <source>płeć to 0 albo 1.</source>
        <translation>pohlaví je 0 nebo 1.</translation>
    </message>
    <message>
        <source>nie ma barwy „%1”.</source>
        <translation>barva „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>wpisz „%1” albo „%2”.</source>
        <translation>zadejte „%1“ nebo „%2“.</translation>
    </message>
    <message>
        <source>„%1” nie pasuje do szablonu %2 (każda grupa cyfr i liter musi mieć tyle znaków, ile w szablonie).</source>
        <translation>„%1“ neodpovídá šabloně %2 (každá skupina číslic a písmen musí mít tolik znaků jako v šabloně).</translation>
    </message>
    <message>
        <source>Zaimportowano gołębi: %1 (pozycje %2).</source>
        <translation>Importováno holubů: %1 (pozice %2).</translation>
    </message>
    <message>
        <source> Te same obrączki są już w bazie w innych pozycjach:</source>
        <translation> Tytéž kroužky už jsou v databázi na jiných pozicích:</translation>
    </message>
    <message>
        <source>%1 (pozycje %2 i %3)</source>
        <translation>%1 (pozice %2 a %3)</translation>
    </message>
    <message>
        <source> Nic nie zmieniono.</source>
        <translation> Nic nebylo změněno.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku: %1.</source>
        <translation>Soubor nelze přečíst: %1.</translation>
    </message>
    <message>
        <source>W pliku nie ma żadnego gołębia.</source>
        <translation>V souboru není žádný holub.</translation>
    </message>
    <message>
        <source>pozycja %1 jest już w wierszu %2.</source>
        <translation>pozice %1 už je na řádku %2.</translation>
    </message>
    <message>
        <source>obrączka %1 jest już w wierszu %2.</source>
        <translation>kroužek %1 už je na řádku %2.</translation>
    </message>
    <message>
        <source>Plik ma %1 gołębi bez pozycji, a wolnych pozycji jest %2; pierwszy, który się nie mieści, jest w wierszu %3.</source>
        <translation>Holubů bez pozice je v souboru %1, volných pozic je %2; první, který se nevejde, je na řádku %3.</translation>
    </message>
</context>
<context>
    <name>PigeonImport</name>
    <message>
        <source>Obrączka (cały numer)</source>
        <translation>Kroužek (celé číslo)</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>Litery lub grupa przed rokiem</source>
        <translation>Písmena nebo skupina před rokem</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>martwe</source>
        <translation>uhynulí</translation>
    </message>
    <message>
        <source>aktywne</source>
        <translation>aktivní</translation>
    </message>
    <message>
        <source>sprzedane</source>
        <translation>prodaní</translation>
    </message>
    <message>
        <source>zaginione</source>
        <translation>ztracení</translation>
    </message>
    <message>
        <source>rozpłodowe</source>
        <translation>chovní</translation>
    </message>
    <message>
        <source>wypożyczone</source>
        <translation>zapůjčení</translation>
    </message>
    <message>
        <source>wdowieństwo</source>
        <translation>vdovství</translation>
    </message>
    <message>
        <source>ma komórek %1, a nagłówek ma kolumn %2</source>
        <translation>počet buněk je %1, ale počet sloupců záhlaví je %2</translation>
    </message>
    <message>
        <source>płeć „%1” nie jest 0, 1, 2 ani 3</source>
        <translation>pohlaví „%1“ není 0, 1, 2 ani 3</translation>
    </message>
    <message>
        <source>typowany „%1” nie jest „%2” ani „%3”</source>
        <translation>tipovaný „%1“ není „%2“ ani „%3“</translation>
    </message>
    <message>
        <source>„%1” nie ma postaci POLE=KOLUMNA</source>
        <translation>„%1“ nemá tvar POLE=SLOUPEC</translation>
    </message>
    <message>
        <source>nieznane pole „%1” (znane: %2)</source>
        <translation>neznámé pole „%1“ (známá: %2)</translation>
    </message>
    <message>
        <source>pole „%1” podano drugi raz</source>
        <translation>pole „%1“ zadáno podruhé</translation>
    </message>
    <message>
        <source>plik nie ma kolumny „%1” (kolumn: %2)</source>
        <translation>soubor nemá sloupec „%1“ (sloupce: %2)</translation>
    </message>
    <message>
        <source>nieznany status „%1” (znane: %2 albo ich numery 0–6)</source>
        <translation>neznámý stav „%1“ (známé: %2 nebo jejich čísla 0–6)</translation>
    </message>
    <message>
        <source>status „%1” podano drugi raz</source>
        <translation>stav „%1“ zadán podruhé</translation>
    </message>
    <message>
        <source>plik nie ma kolumny %1 (kolumn: %2)</source>
        <translation>soubor nemá sloupec %1 (sloupce: %2)</translation>
    </message>
    <message>
        <source>status „%1” nie jest liczbą od 0 do 6</source>
        <translation>stav „%1“ není číslo od 0 do 6</translation>
    </message>
    <message>
        <source>ta obrączka jest już w spisie (pozycja %1)</source>
        <translation>tento kroužek už je v seznamu (pozice %1)</translation>
    </message>
    <message>
        <source>ta obrączka jest już w wierszu %1</source>
        <translation>tento kroužek už je na řádku %1</translation>
    </message>
    <message>
        <source>Wskaż kolumnę z całym numerem obrączki albo kolumny kraju, numeru i roku.</source>
        <translation>Vyberte sloupec s celým číslem kroužku, nebo sloupce země, čísla a roku.</translation>
    </message>
    <message>
        <source>„%1” (gołębi: %2)</source>
        <translation>„%1“ (holubů: %2)</translation>
    </message>
    <message>
        <source>Program nie zna barw: %1. Wskaż, którą barwą jest każda z nich.</source>
        <translation>Program nezná tyto barvy: %1. U každé z nich určete, o kterou barvu jde.</translation>
    </message>
    <message>
        <source>Plik ma %1 gołębi do wpisania, a wolnych pozycji jest %2.</source>
        <translation>Holubů k zadání je v souboru %1, volných pozic je %2.</translation>
    </message>
    <message>
        <source>Wiersze, które nie pasują (%1):</source>
        <translation>Řádky, které nevyhovují (%1):</translation>
    </message>
    <message>
        <source>W pliku nie ma gołębia do wpisania.</source>
        <translation>V souboru není žádný holub k zadání.</translation>
    </message>
    <message>
        <source>wiersz %1 („%2”): %3</source>
        <translation>řádek %1 („%2“): %3</translation>
    </message>
    <message>
        <source>Gołębie wpisane: %1 (pozycje %2).</source>
        <translation>Zadáno holubů: %1 (pozice %2).</translation>
    </message>
    <message>
        <source>ukryte</source>
        <translation>skrytí</translation>
    </message>
    <message>
        <source> Pominięte gołębie: %1.</source>
        <translation> Vynechaní holubi: %1.</translation>
    </message>
    <message>
        <source> Pominięte wiersze (%1):</source>
        <translation> Vynechané řádky (%1):</translation>
    </message>
    <message>
        <source>kolumna %1 („%2”): %3</source>
        <translation>sloupec %1 („%2“): %3</translation>
    </message>
    <message>
        <source>komórka ma znaków %1, a pole mieści najwyżej %2</source>
        <translation>počet znaků buňky je %1, ale pole pojme nejvýše %2</translation>
    </message>
    <message>
        <source>płeć „%1” nie jest 0, 1, „1,0” (samiec) ani „0,1” (samica)</source>
        <translation>pohlaví „%1“ není 0, 1, „1,0“ (holub) ani „0,1“ (holubice)</translation>
    </message>
    <message>
        <source>„%1” nie jest True, False, 1 ani 0</source>
        <translation>„%1“ není True, False, 1 ani 0</translation>
    </message>
    <message>
        <source>%1 z obrączką elektroniczną</source>
        <translation>%1 s čipovým kroužkem</translation>
    </message>
    <message>
        <source>%1 z danymi zegara</source>
        <translation>%1 s daty hodin</translation>
    </message>
    <message>
        <source> Pominięto pozycje bez gołębia, które nie są puste: %1.</source>
        <translation> Vynechány pozice bez holuba, které nejsou prázdné: %1.</translation>
    </message>
    <message>
        <source>Gołębie do wpisania: %1 (pozycje %2).</source>
        <translation>Holubů k zadání: %1 (pozice %2).</translation>
    </message>
    <message>
        <source>Nic nie zostanie wpisane.</source>
        <translation>Nic nebude zadáno.</translation>
    </message>
</context>
<context>
    <name>PigeonPage</name>
    <message>
        <source>Szukaj obrączki (Ctrl+F)</source>
        <translation>Hledat kroužek (Ctrl+F)</translation>
    </message>
    <message>
        <source>Szukaj obrączki</source>
        <translation>Hledat kroužek</translation>
    </message>
    <message>
        <source>Edytuj gołębia</source>
        <translation>Upravit holuba</translation>
    </message>
    <message>
        <source>Szablon -</source>
        <translation>Šablona -</translation>
    </message>
    <message>
        <source>Numer rodowy -</source>
        <translation>Číslo kroužku -</translation>
    </message>
    <message>
        <source>Numer rodowy, część 1</source>
        <translation>Číslo kroužku, část 1</translation>
    </message>
    <message>
        <source>Numer rodowy, część 2</source>
        <translation>Číslo kroužku, část 2</translation>
    </message>
    <message>
        <source>Numer rodowy, część 3</source>
        <translation>Číslo kroužku, část 3</translation>
    </message>
    <message>
        <source>Płeć -</source>
        <translation>Pohlaví -</translation>
    </message>
    <message>
        <source>Barwa -</source>
        <translation>Barva -</translation>
    </message>
    <message>
        <source>Typowany -</source>
        <translation>Tipovaný -</translation>
    </message>
    <message>
        <source>Wprowadź dane</source>
        <translation>Zadat údaje</translation>
    </message>
    <message>
        <source>Usuń gołębia</source>
        <translation>Smazat holuba</translation>
    </message>
    <message>
        <source>Przesuń w górę</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Przesuń w dół</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Zapisz do bufora</source>
        <translation>Uložit do mezipaměti</translation>
    </message>
    <message>
        <source>Wstaw z bufora</source>
        <translation>Vložit z mezipaměti</translation>
    </message>
    <message>
        <source>Statystyka</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Liczba spisanych - </source>
        <translation>Zadáno - </translation>
    </message>
    <message>
        <source>Liczba przyp. - </source>
        <translation>Přiřazeno - </translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja:</source>
        <translation>Poslední změna:</translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <source>Komunikacja</source>
        <translation>Komunikace</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Port szeregowy</source>
        <translation>Sériový port</translation>
    </message>
    <message>
        <source>Wykryj zegar</source>
        <translation>Najít hodiny</translation>
    </message>
    <message>
        <source>Sprawdza kolejno porty i wybiera ten, na którym odpowiada zegar Korvala.</source>
        <translation>Postupně zkouší porty a vybere ten, na kterém odpovídají hodiny Korvala.</translation>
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
        <translation>Nastavení portu nelze převzít ze souboru %1: %2. Program používá port COM1 s nastavením hodin.</translation>
    </message>
    <message>
        <source> Program używa portu COM1 z ustawieniami zegara i nie zmieni tego pliku.</source>
        <translation> Program používá port COM1 s nastavením hodin a tento soubor nezmění.</translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień portu do pliku %1: %2. Wybrany port pozostaje w użyciu do końca pracy programu.</source>
        <translation>Nastavení portu nelze uložit do souboru %1: %2. Zvolený port zůstane v použití až do ukončení programu.</translation>
    </message>
    <message>
        <source>plik jest za duży (ponad 16 MiB), więc program go nie zmienia</source>
        <translation>soubor je příliš velký (přes 16 MiB), proto jej program nemění</translation>
    </message>
    <message>
        <source>to nie jest plik tekstowy ustawień, więc program go nie zmienia</source>
        <translation>nejde o textový soubor s nastavením, proto jej program nemění</translation>
    </message>
    <message>
        <source>nie można utworzyć folderu</source>
        <translation>složku nelze vytvořit</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>to nie jest plik tekstowy ustawień (są w nim bajty zerowe)</source>
        <translation>nejde o textový soubor s nastavením (obsahuje nulové bajty)</translation>
    </message>
    <message>
        <source>nie ma w nim sekcji [ComPort1]</source>
        <translation>chybí v něm oddíl [ComPort1]</translation>
    </message>
    <message>
        <source>„%1” nie jest portem szeregowym (port to %2)</source>
        <translation>„%1“ není sériový port (port je %2)</translation>
    </message>
    <message>
        <source>nazwa urządzenia (ttyUSB0), ścieżka /dev/... albo COM1–COM%1</source>
        <translation>název zařízení (ttyUSB0), cesta /dev/... nebo COM1–COM%1</translation>
    </message>
</context>
<context>
    <name>QtUserDialogs</name>
    <message>
        <source>Ostrzeżenie</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Nie pytaj więcej</source>
        <translation>Už se neptat</translation>
    </message>
    <message>
        <source>Pokaż różnice…</source>
        <translation>Ukázat rozdíly…</translation>
    </message>
    <message>
        <source>Zapisz jako</source>
        <translation>Uložit jako</translation>
    </message>
</context>
<context>
    <name>RingReading</name>
    <message>
        <source>rok „%1” nie ma dwóch ani czterech cyfr</source>
        <translation>rok „%1“ nemá dvě ani čtyři číslice</translation>
    </message>
    <message>
        <source>rok %1 jest spoza lat 1950–2049</source>
        <translation>rok %1 je mimo roky 1950–2049</translation>
    </message>
    <message>
        <source>brak kodu kraju</source>
        <translation>chybí kód země</translation>
    </message>
    <message>
        <source>nieznany kod kraju „%1”</source>
        <translation>neznámý kód země „%1“</translation>
    </message>
    <message>
        <source>obrączka nie mieści się w szablonie %1</source>
        <translation>kroužek se nevejde do šablony %1</translation>
    </message>
    <message>
        <source>za długi numer obrączki</source>
        <translation>příliš dlouhé číslo kroužku</translation>
    </message>
    <message>
        <source>„%1” nie jest numerem obrączki (kod kraju, rok i numer, np. NL-24-1234567)</source>
        <translation>„%1“ není číslo kroužku (kód země, rok a číslo, např. NL-24-1234567)</translation>
    </message>
</context>
<context>
    <name>Rings</name>
    <message>
        <source>&apos;%1&apos; nie jest prawidłową grupą liter: należy wpisać %2 litery od A do Z.</source>
        <translation>„%1“ není platná skupina písmen: zadejte %2 písmena od A do Z.</translation>
    </message>
    <message>
        <source>[nieznany szablon %1]</source>
        <translation>[neznámá šablona %1]</translation>
    </message>
    <message>
        <source>Wybierz szablon numeru rodowego.</source>
        <translation>Zvolte šablonu čísla kroužku.</translation>
    </message>
    <message>
        <source>Barwa nr %1</source>
        <translation>Barva č. %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Liczba wierszy</source>
        <translation>Počet řádků</translation>
    </message>
    <message>
        <source>Rodzaj drukarki</source>
        <translation>Typ tiskárny</translation>
    </message>
    <message>
        <source>Kod PIN1</source>
        <translation>Kód PIN1</translation>
    </message>
    <message>
        <source>Kod PIN2</source>
        <translation>Kód PIN2</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Nr telefonu</source>
        <translation>Číslo telefonu</translation>
    </message>
    <message>
        <source>Limit sms</source>
        <translation>Limit SMS</translation>
    </message>
    <message>
        <source>Wygaszacz</source>
        <translation>Spořič displeje</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Rodzaj drukarki -</source>
        <translation>Typ tiskárny -</translation>
    </message>
    <message>
        <source>Liczba wierszy -</source>
        <translation>Počet řádků -</translation>
    </message>
    <message>
        <source>Kod PIN1 -</source>
        <translation>Kód PIN1 -</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 1</source>
        <translation>Kód PIN1, číslice 1</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 2</source>
        <translation>Kód PIN1, číslice 2</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 3</source>
        <translation>Kód PIN1, číslice 3</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 4</source>
        <translation>Kód PIN1, číslice 4</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 5</source>
        <translation>Kód PIN1, číslice 5</translation>
    </message>
    <message>
        <source>Kod PIN1 cyfra 6</source>
        <translation>Kód PIN1, číslice 6</translation>
    </message>
    <message>
        <source>Kod PIN2 -</source>
        <translation>Kód PIN2 -</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 1</source>
        <translation>Kód PIN2, číslice 1</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 2</source>
        <translation>Kód PIN2, číslice 2</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 3</source>
        <translation>Kód PIN2, číslice 3</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 4</source>
        <translation>Kód PIN2, číslice 4</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 5</source>
        <translation>Kód PIN2, číslice 5</translation>
    </message>
    <message>
        <source>Kod PIN2 cyfra 6</source>
        <translation>Kód PIN2, číslice 6</translation>
    </message>
    <message>
        <source>SMS -</source>
        <translation>SMS -</translation>
    </message>
    <message>
        <source>Włączony</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Nr telefonu -</source>
        <translation>Telefon -</translation>
    </message>
    <message>
        <source>Limit sms -</source>
        <translation>Limit SMS -</translation>
    </message>
    <message>
        <source>Wygaszacz -</source>
        <translation>Spořič displeje -</translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>Pozycja</source>
        <translation>Pozice</translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>&lt;Puste&gt;</source>
        <translation>&lt;Prázdné&gt;</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>usunięcie gołębia %1</source>
        <translation>smazání holuba %1</translation>
    </message>
    <message>
        <source>usunięcie lotu %1</source>
        <translation>smazání závodu %1</translation>
    </message>
    <message>
        <source>przesunięcie gołębia %1 w górę</source>
        <translation>posunutí holuba %1 nahoru</translation>
    </message>
    <message>
        <source>przesunięcie lotu %1 w górę</source>
        <translation>posunutí závodu %1 nahoru</translation>
    </message>
    <message>
        <source>przesunięcie gołębia %1 w dół</source>
        <translation>posunutí holuba %1 dolů</translation>
    </message>
    <message>
        <source>przesunięcie lotu %1 w dół</source>
        <translation>posunutí závodu %1 dolů</translation>
    </message>
    <message>
        <source>wstawienie gołębia z bufora do pozycji %1</source>
        <translation>vložení holuba z mezipaměti na pozici %1</translation>
    </message>
    <message>
        <source>wstawienie lotu z bufora do pozycji %1</source>
        <translation>vložení závodu z mezipaměti na pozici %1</translation>
    </message>
    <message>
        <source>wprowadzenie danych gołębia %1</source>
        <translation>zadání údajů holuba %1</translation>
    </message>
    <message>
        <source>wprowadzenie danych lotu %1</source>
        <translation>zadání údajů závodu %1</translation>
    </message>
    <message>
        <source>odczyt z zegara (%1)</source>
        <translation>čtení z hodin (%1)</translation>
    </message>
    <message>
        <source>zmiana pola „%1”</source>
        <translation>změna pole „%1“</translation>
    </message>
    <message>
        <source>zmiana wyboru danych do synchronizacji</source>
        <translation>změna výběru dat k synchronizaci</translation>
    </message>
    <message numerus="yes">
        <source>import %n gołębi</source>
        <comment>import %n gołębia|import %n gołębi</comment>
        <translation>
            <numerusform>import %n holuba</numerusform>
            <numerusform>import %n holubů</numerusform>
            <numerusform>import %n holubů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Synchronizacja</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Spis golebi</source>
        <translation>Holubi</translation>
    </message>
    <message>
        <source>Lista lotow</source>
        <translation>Závody</translation>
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
        <translation>Text „%1“ obsahuje neplatné znaky.</translation>
    </message>
    <message>
        <source>Znaku &quot;%1&quot; nie można zapisać (kodowanie Windows-1250 go nie zawiera).</source>
        <translation>Znak „%1“ nelze uložit (kódování Windows-1250 jej neobsahuje).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nie jest prawidłową liczbą całkowitą.</source>
        <translation>„%1“ není platné celé číslo.</translation>
    </message>
    <message>
        <source>(znaki sterujące zapisano jako \x…, \u…, a ukośnik jako \\)</source>
        <translation>(řídicí znaky zapsány jako \x…, \u… a zpětné lomítko jako \\)</translation>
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
        <translation>Žádný soubor nebyl změněn.</translation>
    </message>
    <message>
        <source>Podaj je opcją --areas.</source>
        <translation>Zadejte je volbou --areas.</translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Dane o hodowcy odczytano prawidłowo.</source>
        <translation>Údaje chovatele byly správně přečteny.</translation>
    </message>
    <message>
        <source>Spis gołębi odczytany prawidłowo.</source>
        <translation>Seznam holubů byl správně přečten.</translation>
    </message>
    <message>
        <source>Lista lotów odczytana prawidłowo.</source>
        <translation>Seznam závodů byl správně přečten.</translation>
    </message>
    <message>
        <source>Ustawienia odczytano prawidłowo.</source>
        <translation>Nastavení bylo správně přečteno.</translation>
    </message>
    <message>
        <source>Spis gołębi zapisano prawidłowo.</source>
        <translation>Seznam holubů byl správně zapsán.</translation>
    </message>
    <message>
        <source>Lista lotów zapisana prawidłowo.</source>
        <translation>Seznam závodů byl správně zapsán.</translation>
    </message>
    <message>
        <source>Ustawienia zapisane prawidłowo.</source>
        <translation>Nastavení bylo správně zapsáno.</translation>
    </message>
    <message>
        <source>Dane odczytano prawidłowo.</source>
        <translation>Data byla správně přečtena.</translation>
    </message>
    <message>
        <source>Dane zapisano prawidłowo.</source>
        <translation>Data byla správně zapsána.</translation>
    </message>
    <message>
        <source>Zapis danych nie jest możliwy. Obrączki zostały przyporządkowane.</source>
        <translation>Zápis dat není možný. Kroužky byly přiřazeny.</translation>
    </message>
    <message>
        <source>Zapis danych nie jest możliwy. Trwa lot.</source>
        <translation>Zápis dat není možný. Probíhá závod.</translation>
    </message>
    <message>
        <source>Trwa transmisja z zegarem. Poczekaj na jej koniec.</source>
        <translation>Probíhá přenos s hodinami. Počkejte, až skončí.</translation>
    </message>
    <message>
        <source>odczyt danych hodowcy</source>
        <translation>čtení údajů chovatele</translation>
    </message>
    <message>
        <source>odczyt spisu gołębi</source>
        <translation>čtení seznamu holubů</translation>
    </message>
    <message>
        <source>odczyt listy lotów</source>
        <translation>čtení seznamu závodů</translation>
    </message>
    <message>
        <source>odczyt ustawień</source>
        <translation>čtení nastavení</translation>
    </message>
    <message>
        <source>Zegar nie odpowiedział lub odpowiedział błędnie (%1). </source>
        <translation>Hodiny neodpověděly nebo odpověděly chybně (%1). </translation>
    </message>
    <message>
        <source>Zegar może teraz zawierać częściowo zapisane dane (potwierdził zapis %1). Sprawdź kabel i powtórz zapis.</source>
        <translation>Hodiny teď mohou obsahovat částečně zapsaná data (potvrdily zápis: %1). Zkontrolujte kabel a zápis opakujte.</translation>
    </message>
    <message>
        <source>Sprawdź kabel i spróbuj ponownie.</source>
        <translation>Zkontrolujte kabel a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Odczytano: %1. Nie odczytano: %2.</source>
        <translation>Přečteno: %1. Nepřečteno: %2.</translation>
    </message>
    <message>
        <source>zapis spisu gołębi</source>
        <translation>zápis seznamu holubů</translation>
    </message>
    <message>
        <source>zapis listy lotów</source>
        <translation>zápis seznamu závodů</translation>
    </message>
    <message>
        <source>zapis ustawień</source>
        <translation>zápis nastavení</translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem spisu gołębi</source>
        <translation>kontrola hodin před zápisem seznamu holubů</translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem listy lotów</source>
        <translation>kontrola hodin před zápisem seznamu závodů</translation>
    </message>
    <message>
        <source>sprawdzenie zegara przed zapisem danych</source>
        <translation>kontrola hodin před zápisem dat</translation>
    </message>
    <message>
        <source> Kopia tego, co zegar zawierał przed zapisem: %1.</source>
        <translation> Kopie toho, co hodiny obsahovaly před zápisem: %1.</translation>
    </message>
    <message>
        <source>W zegarze nic nie zmieniono.</source>
        <translation>V hodinách se nic nezměnilo.</translation>
    </message>
    <message>
        <source>Zapis przerwany w czasie odczytu zegara przed zapisem. </source>
        <translation>Zápis byl přerušen během čtení hodin před zápisem. </translation>
    </message>
    <message>
        <source>Sprawdzanie zapisu przerwane. </source>
        <translation>Kontrola zápisu byla přerušena. </translation>
    </message>
    <message>
        <source>odczyt zegara przed zapisem: %1</source>
        <translation>čtení hodin před zápisem: %1</translation>
    </message>
    <message>
        <source>sprawdzanie zapisu: %1</source>
        <translation>kontrola zápisu: %1</translation>
    </message>
    <message>
        <source> Sprawdź kabel i spróbuj ponownie.</source>
        <translation> Zkontrolujte kabel a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Odczyt przed zapisem: %1</source>
        <translation>Čtení před zápisem: %1</translation>
    </message>
    <message>
        <source>Zapis: %1</source>
        <translation>Zápis: %1</translation>
    </message>
    <message>
        <source>Sprawdzanie: %1</source>
        <translation>Kontrola: %1</translation>
    </message>
    <message>
        <source>Odczyt do porównania: %1</source>
        <translation>Čtení k porovnání: %1</translation>
    </message>
    <message>
        <source>Dane zapisano w zegarze, ale ich nie sprawdzono.</source>
        <translation>Data byla zapsána do hodin, ale nebyla zkontrolována.</translation>
    </message>
    <message>
        <source>sprawdzono w zegarze</source>
        <translation>zkontrolováno v hodinách</translation>
    </message>
    <message>
        <source>Odczytano zegar.</source>
        <translation>Hodiny byly přečteny.</translation>
    </message>
    <message>
        <source>Zegar zawiera już te dane; niczego nie zapisano.</source>
        <translation>Hodiny už tato data obsahují; nic nebylo zapsáno.</translation>
    </message>
    <message>
        <source>Nie zaznaczono żadnego obszaru do zapisu. </source>
        <translation>Není zaškrtnuta žádná oblast k zápisu. </translation>
    </message>
    <message>
        <source>Zapis anulowany. W zegarze nic nie zmieniono.</source>
        <translation>Zápis zrušen. V hodinách se nic nezměnilo.</translation>
    </message>
    <message>
        <source>Zapis przerwany. W zegarze nic nie zmieniono.</source>
        <translation>Zápis přerušen. V hodinách se nic nezměnilo.</translation>
    </message>
    <message>
        <source>Zapis przerwany (%1): zapisano %2. Zegar zawiera częściowo zapisane dane.</source>
        <translation>Zápis přerušen (%1): zapsáno %2. Hodiny obsahují částečně zapsaná data.</translation>
    </message>
    <message>
        <source>Odczyt przerwany. </source>
        <translation>Čtení přerušeno. </translation>
    </message>
    <message>
        <source> Zegar zawiera częściowo zapisane dane (%1: zapisano %2). Powtórz zapis.</source>
        <translation> Hodiny obsahují částečně zapsaná data (%1: zapsáno %2). Zápis opakujte.</translation>
    </message>
    <message>
        <source>Niczego nie zapisano w zegarze: nie udało się zachować kopii tego, co zegar zawiera, a bez niej zapis się nie zaczyna. </source>
        <translation>Do hodin nebylo nic zapsáno: kopii toho, co hodiny obsahují, se nepodařilo uložit, a bez ní zápis nezačne. </translation>
    </message>
    <message>
        <source>Zegar nie zawiera tego, co zapisano (%1): zapis potwierdził każdy rekord, ale odczyt sprawdzający zwrócił inne dane. Powtórz zapis; jeśli błąd wróci, pamięć zegara może być uszkodzona.</source>
        <translation>Hodiny neobsahují to, co bylo zapsáno (%1): zápis potvrdil každý záznam, ale kontrolní čtení vrátilo jiná data. Zápis opakujte; pokud se chyba vrátí, může být paměť hodin poškozená.</translation>
    </message>
    <message>
        <source>Dane w programie nie zostały zmienione.</source>
        <translation>Data v programu nebyla změněna.</translation>
    </message>
    <message>
        <source>Wybierz je w menu Ustawienia → Synchronizacja.</source>
        <translation>Zvolte je v nabídce Nastavení → Synchronizace.</translation>
    </message>
</context>
<context>
    <name>TransferView</name>
    <message>
        <source>Kopia odczytu nie została zachowana (odczyt się udał): %1</source>
        <translation>Kopie čtení nebyla uložena (samotné čtení se podařilo): %1</translation>
    </message>
    <message>
        <source>Zapisano: </source>
        <translation>Zapsáno: </translation>
    </message>
    <message>
        <source>Odczytano: </source>
        <translation>Přečteno: </translation>
    </message>
    <message>
        <source> (w Synchronizacji nie zaznaczono innych obszarów)</source>
        <translation> (v Synchronizaci nejsou zaškrtnuty další oblasti)</translation>
    </message>
    <message>
        <source>nie sprawdzono</source>
        <translation>nezkontrolováno</translation>
    </message>
    <message>
        <source>Przerwano: %1</source>
        <translation>Přerušeno: %1</translation>
    </message>
    <message>
        <source> (wcześniej ukończono: %1)</source>
        <translation> (předtím dokončeno: %1)</translation>
    </message>
    <message>
        <source>Sprawdzenie zapisu wykazało różnice: %1</source>
        <translation>Kontrola zápisu zjistila rozdíly: %1</translation>
    </message>
</context>
<context>
    <name>UserChoices</name>
    <message>
        <source>Program będzie mówił językiem „%1” od następnego uruchomienia.</source>
        <translation>Program bude od příštího spuštění používat jazyk „%1“.</translation>
    </message>
    <message>
        <source>kolumny importu gołębi</source>
        <translation>sloupce importu holubů</translation>
    </message>
    <message>
        <source>Nie udało się zapisać ustawień programu w pliku %1. Wybór „%2” obowiązuje tylko do końca pracy programu.</source>
        <translation>Nastavení programu se nepodařilo uložit do souboru %1. Volba „%2“ platí jen do ukončení programu.</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Przerwij</source>
        <translation>Přerušit</translation>
    </message>
</context>
<context>
    <name>YesNo</name>
    <message>
        <source>Tak</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>korvala::ComparisonDialog</name>
    <message>
        <source>W tej bazie</source>
        <translation>V této databázi</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Porównanie</source>
        <translation>Porovnání</translation>
    </message>
    <message>
        <source>Kopiuje pokazane wiersze do schowka, do wklejenia w arkuszu</source>
        <translation>Zkopíruje zobrazené řádky do schránky pro vložení do tabulky</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Obszar:</source>
        <translation>Oblast:</translation>
    </message>
    <message>
        <source>Wszystkie obszary (%1)</source>
        <translation>Všechny oblasti (%1)</translation>
    </message>
</context>
<context>
    <name>korvala::ImportPreviewDialog</name>
    <message>
        <source>lista gołębi tego programu (pozycje z pliku)</source>
        <translation>seznam holubů tohoto programu (pozice ze souboru)</translation>
    </message>
    <message>
        <source>eksport gołębi z Pigeon Planner</source>
        <translation>export holubů z Pigeon Planner</translation>
    </message>
    <message>
        <source>arkusz (kolumny wskazuje się niżej)</source>
        <translation>tabulka (sloupce se určují níže)</translation>
    </message>
    <message>
        <source>Pomiń wiersze, które nie pasują, i importuj pozostałe</source>
        <translation>Vynechat nevyhovující řádky a importovat ostatní</translation>
    </message>
    <message>
        <source>Import gołębi z pliku CSV</source>
        <translation>Import holubů ze souboru CSV</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Oddělovač:</translation>
    </message>
    <message>
        <source>Kodowanie:</source>
        <translation>Kódování:</translation>
    </message>
    <message>
        <source>Kolumny pliku</source>
        <translation>Sloupce souboru</translation>
    </message>
    <message>
        <source>Gołębie o statusie:</source>
        <translation>Holubi se stavem:</translation>
    </message>
    <message>
        <source>Wiersz pliku</source>
        <translation>Řádek</translation>
    </message>
    <message>
        <source>Barwy, których program nie zna</source>
        <translation>Barvy, které program nezná</translation>
    </message>
    <message>
        <source>Pominięte:</source>
        <translation>Vynechané:</translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation>(žádný)</translation>
    </message>
    <message>
        <source>Rozpoznano: %1.</source>
        <translation>Rozpoznáno: %1.</translation>
    </message>
    <message>
        <source>„%1” ?</source>
        <translation>„%1“ ?</translation>
    </message>
    <message>
        <source>gołębie o statusie „%1”: %2</source>
        <translation>holubi se stavem „%1“: %2</translation>
    </message>
    <message>
        <source>gołębie ukryte w Pigeon Planner: %1</source>
        <translation>holubi skrytí v Pigeon Planner: %1</translation>
    </message>
    <message>
        <source>(wybierz barwę)</source>
        <translation>(zvolte barvu)</translation>
    </message>
    <message>
        <source>(bez barwy)</source>
        <translation>(bez barvy)</translation>
    </message>
    <message>
        <source>%1 (gołębi: %2)</source>
        <translation>%1 (holubů: %2)</translation>
    </message>
    <message>
        <source>Tego pliku nie można odczytać z tymi ustawieniami.</source>
        <translation>Tento soubor nelze s tímto nastavením přečíst.</translation>
    </message>
    <message>
        <source>Gołębie do wpisania: %1. OK wpisuje je do spisu.</source>
        <translation>Holubů k zadání: %1. OK je zadá do seznamu.</translation>
    </message>
</context>
<context>
    <name>korvala::MainWindow</name>
    <message>
        <source>Kończy przesyłanie po bieżącym rekordzie</source>
        <translation>Ukončí přenos po aktuálním záznamu</translation>
    </message>
    <message>
        <source>Nie udało się wczytać tłumaczenia %1, więc program mówi po polsku. Dane są w porządku.</source>
        <translation>Překlad %1 se nepodařilo načíst, proto program mluví polsky. Data jsou v pořádku.</translation>
    </message>
    <message>
        <source> — demo (zegar emulowany)</source>
        <translation> — demo (emulované hodiny)</translation>
    </message>
    <message>
        <source>Program mówi według tłumaczenia %1 dodanego przez użytkownika, nie tego, które przyszło z programem.</source>
        <translation>Program používá překlad %1 přidaný uživatelem, ne ten, který byl dodán s programem.</translation>
    </message>
    <message>
        <source>Zegar odłączono od portu %1. Następne przesyłanie otworzy port ponownie.</source>
        <translation>Hodiny byly odpojeny od portu %1. Příští přenos port znovu otevře.</translation>
    </message>
</context>
<context>
    <name>korvala::PigeonPage</name>
    <message>
        <source>Nie znaleziono obrączki „%1”.</source>
        <translation>Kroužek „%1“ nebyl nalezen.</translation>
    </message>
    <message>
        <source>Ta sama obrączka jest już w pozycji %1.</source>
        <translation>Tentýž kroužek už je na pozici %1.</translation>
    </message>
    <message>
        <source>Liczba gołębi w spisie</source>
        <translation>Počet holubů v seznamu</translation>
    </message>
    <message>
        <source>Liczba gołębi z przypisaną obrączką elektroniczną</source>
        <translation>Holubi s přiřazeným čipovým kroužkem</translation>
    </message>
</context>
<context>
    <name>korvala::PortDialog</name>
    <message>
        <source>Sprawdzam %1…</source>
        <translation>Zkouším %1…</translation>
    </message>
    <message>
        <source>zegar emulowany</source>
        <translation>emulované hodiny</translation>
    </message>
    <message>
        <source>Zegar odpowiada na porcie %1.</source>
        <translation>Hodiny odpovídají na portu %1.</translation>
    </message>
    <message>
        <source>Wyszukiwanie przerwane.</source>
        <translation>Hledání přerušeno.</translation>
    </message>
    <message>
        <source>Nie znaleziono zegara.</source>
        <translation>Hodiny nebyly nalezeny.</translation>
    </message>
    <message>
        <source>Żaden port nie odpowiedział jak zegar Korvala. Sprawdź, czy zegar jest włączony i podłączony.</source>
        <translation>Žádný port neodpověděl jako hodiny Korvala. Zkontrolujte, zda jsou hodiny zapnuté a připojené.</translation>
    </message>
    <message>
        <source>Wykryj zegar</source>
        <comment>the button&apos;s full caption</comment>
        <translation>Najít hodiny</translation>
    </message>
</context>
<context>
    <name>kvrtool</name>
    <message>
        <source>W zegarze zmieniono: %1.</source>
        <translation>V hodinách změněno: %1.</translation>
    </message>
    <message>
        <source>dziennik „%1” to ten sam plik co baza danych „%2”; podaj dla dziennika inny plik.</source>
        <translation>protokol „%1“ je tentýž soubor jako databáze „%2“; zadejte pro protokol jiný soubor.</translation>
    </message>
    <message>
        <source>nie można zapisać dziennika „%1”: %2.</source>
        <translation>protokol „%1“ nelze uložit: %2.</translation>
    </message>
    <message>
        <source>nieznany port „%1”; port to %2.</source>
        <translation>neznámý port „%1“; port je %2.</translation>
    </message>
    <message>
        <source>Podłącz zegar i uruchom polecenie ponownie (port wskazuje opcja --port).</source>
        <translation>Připojte hodiny a spusťte příkaz znovu (port určuje volba --port).</translation>
    </message>
    <message>
        <source>ostrzeżenie: dziennik łącza nie został zapisany. %1</source>
        <translation>varování: protokol linky nebyl uložen. %1</translation>
    </message>
    <message>
        <source>wynik „%1” to ten sam plik co dane wejściowe „%2”; podaj dla wyniku inny plik. Nic nie zapisano.</source>
        <translation>výstup „%1“ je tentýž soubor jako vstup „%2“; zadejte pro výstup jiný soubor. Nic nebylo uloženo.</translation>
    </message>
    <message>
        <source> Polecenie nie używa takiego pliku bez opcji --accept-longer.</source>
        <translation> Příkaz takový soubor bez volby --accept-longer nepoužije.</translation>
    </message>
    <message>
        <source>ostrzeżenie: %1</source>
        <translation>varování: %1</translation>
    </message>
    <message>
        <source>plik „%1” zmienił się w czasie pracy polecenia (zapisał go inny program); nie został nadpisany.</source>
        <translation>soubor „%1“ se během běhu příkazu změnil (uložil jej jiný program); nebyl přepsán.</translation>
    </message>
    <message>
        <source>Sprawdzam %1...</source>
        <translation>Zkouším %1...</translation>
    </message>
    <message>
        <source>żaden zegar nie odpowiedział.</source>
        <translation>žádné hodiny neodpověděly.</translation>
    </message>
    <message>
        <source>Obszar	Miejsce	Pole	%1	%2</source>
        <translation>Oblast	Pozice	Pole	%1	%2</translation>
    </message>
    <message>
        <source>podaj listę: --list pigeons albo --list flights.</source>
        <translation>zadejte seznam: --list pigeons nebo --list flights.</translation>
    </message>
    <message>
        <source>nieznany format „%1” (%2).</source>
        <translation>neznámý formát „%1“ (%2).</translation>
    </message>
    <message>
        <source>--colour %1: podaj TEKST=BARWA, BARWA jedną z barw programu (w dowolnym jego języku).</source>
        <translation>--colour %1: zadejte TEXT=BARVA, kde BARVA je jedna z barev programu (v kterémkoli jeho jazyce).</translation>
    </message>
    <message>
        <source>--colour: barwę „%1” podano drugi raz.</source>
        <translation>--colour: barva „%1“ byla zadána podruhé.</translation>
    </message>
    <message>
        <source>Plik: %1, %2, separator: %3, kolumny: %4</source>
        <translation>Soubor: %1, %2, oddělovač: %3, sloupce: %4</translation>
    </message>
    <message>
        <source>%1: %2, %3, płeć %4, typowany: %5 (wiersz %6)</source>
        <translation>%1: %2, %3, pohlaví %4, tipovaný: %5 (řádek %6)</translation>
    </message>
    <message>
        <source>z pliku CSV wczytuje się tylko spis gołębi: --list pigeons.</source>
        <translation>ze souboru CSV se načítá jen seznam holubů: --list pigeons.</translation>
    </message>
    <message>
        <source>opcja --json idzie tylko z --dry-run.</source>
        <translation>volba --json jde jen s --dry-run.</translation>
    </message>
    <message>
        <source>--port URZĄDZENIE [--areas OBSZARY] [--log DZIENNIK] WYJŚCIE.kvr</source>
        <translation>--port ZAŘÍZENÍ [--areas OBLASTI] [--log PROTOKOL] VÝSTUP.kvr</translation>
    </message>
    <message>
        <source>czyta zegar do nowego pliku bazy danych</source>
        <translation>přečte hodiny do nového souboru databáze</translation>
    </message>
    <message>
        <source>--port URZĄDZENIE [--areas OBSZARY] [--log DZIENNIK] [--accept-longer] [--no-check] WEJŚCIE.kvr</source>
        <translation>--port ZAŘÍZENÍ [--areas OBLASTI] [--log PROTOKOL] [--accept-longer] [--no-check] VSTUP.kvr</translation>
    </message>
    <message>
        <source>zapisuje plik bazy danych do zegara (najpierw zachowuje kopię zegara, po zapisie go sprawdza)</source>
        <translation>zapíše soubor databáze do hodin (nejprve uloží kopii hodin, po zápisu je zkontroluje)</translation>
    </message>
    <message>
        <source>--port URZĄDZENIE [--json] [--log DZIENNIK] BAZA.kvr</source>
        <translation>--port ZAŘÍZENÍ [--json] [--log PROTOKOL] DATABÁZE.kvr</translation>
    </message>
    <message>
        <source>wypisuje różnice między plikiem bazy danych a zegarem (niczego nie zapisuje)</source>
        <translation>vypíše rozdíly mezi souborem databáze a hodinami (nic nezapisuje)</translation>
    </message>
    <message>
        <source>[--json] PLIK.kvr</source>
        <translation>[--json] SOUBOR.kvr</translation>
    </message>
    <message>
        <source>pokazuje, co zawiera plik bazy danych</source>
        <translation>ukáže, co obsahuje soubor databáze</translation>
    </message>
    <message>
        <source>[--json] A.kvr B.kvr</source>
        <translation>[--json] A.kvr B.kvr</translation>
    </message>
    <message>
        <source>wypisuje różnice między dwoma plikami bazy danych</source>
        <translation>vypíše rozdíly mezi dvěma soubory databáze</translation>
    </message>
    <message>
        <source>[--json]</source>
        <translation>[--json]</translation>
    </message>
    <message>
        <source>wypisuje porty szeregowe komputera</source>
        <translation>vypíše sériové porty počítače</translation>
    </message>
    <message>
        <source>[--port URZĄDZENIE]...</source>
        <translation>[--port ZAŘÍZENÍ]...</translation>
    </message>
    <message>
        <source>szuka portu, na którym odpowiada zegar</source>
        <translation>hledá port, na kterém odpovídají hodiny</translation>
    </message>
    <message>
        <source>--list pigeons|flights [--format %1] BAZA.kvr WYNIK</source>
        <translation>--list pigeons|flights [--format %1] DATABÁZE.kvr VÝSLEDEK</translation>
    </message>
    <message>
        <source>zapisuje spis gołębi albo listę lotów jako CSV albo PDF</source>
        <translation>uloží seznam holubů nebo seznam závodů jako CSV nebo PDF</translation>
    </message>
    <message>
        <source>--list pigeons [--dry-run] [--json] [--skip-unfit] [--status LISTA] [--colour TEKST=BARWA]... [--columns MAPA] [--accept-longer] LISTA.csv BAZA.kvr WYNIK.kvr</source>
        <translation>--list pigeons [--dry-run] [--json] [--skip-unfit] [--status SEZNAM] [--colour TEXT=BARVA]... [--columns MAPA] [--accept-longer] SEZNAM.csv DATABÁZE.kvr VÝSLEDEK.kvr</translation>
    </message>
    <message>
        <source>wpisuje gołębie z pliku CSV (własnego, Pigeon Planner albo dowolnego arkusza) do bazy i zapisuje wynik (WYNIK może być tą samą bazą)</source>
        <translation>zadá holuby ze souboru CSV (vlastního, z Pigeon Planner nebo z libovolné tabulky) do databáze a uloží výsledek (VÝSLEDEK může být tatáž databáze)</translation>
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
        <translation>Návratové kódy:
  0  úspěch
  1  soubor: nelze jej přečíst ani zapsat, nebo jsou jeho data chybná
  2  chybné volání
  3  přenos se podařil, ale protokol (--log) nebyl uložen
  4  port nelze otevřít nebo selhal během přenosu
  5  hodiny neodpověděly (detect: žádné hodiny neodpověděly)
  6  hodiny odmítly zápis (kroužky přiřazeny, probíhá závod)
  7  zápis zkontrolován: hodiny neobsahují to, co bylo zapsáno (kopie z doby před zápisem je uložena)
  diff, compare: 0 databáze shodné, 1 liší se, 2 chyba souboru nebo volání (jako diff);
     compare: 4 a 5 jako výše
  128 + číslo signálu: přenos přerušen signálem (130 Ctrl+C, 143 SIGTERM, 129 SIGHUP)</translation>
    </message>
    <message>
        <source>Odczyt i zapis zegara Korvala, wyszukiwanie zegara oraz pliki bazy danych.
</source>
        <translation>Čtení a zápis hodin Korvala, hledání hodin a soubory databáze.
</translation>
    </message>
    <message>
        <source>nie udało się wczytać tłumaczenia %1; komunikaty są po polsku.</source>
        <translation>překlad %1 se nepodařilo načíst; zprávy jsou polsky.</translation>
    </message>
    <message>
        <source>Port szeregowy zegara (%1); dla detect może się powtarzać.</source>
        <translation>Sériový port hodin (%1); u detect se může opakovat.</translation>
    </message>
    <message>
        <source>URZĄDZENIE</source>
        <translation>ZAŘÍZENÍ</translation>
    </message>
    <message>
        <source>Obszary: pigeons, flights, settings, all. Domyślnie read czyta wszystkie, a write zapisuje te, które zapisał w pliku odczyt (read).</source>
        <translation>Oblasti: pigeons, flights, settings, all. Ve výchozím stavu read čte všechny a write zapisuje ty, které do souboru zaznamenalo čtení (read).</translation>
    </message>
    <message>
        <source>OBSZARY</source>
        <translation>OBLASTI</translation>
    </message>
    <message>
        <source>Dziennik łącza: każda ramka przesłana w obie strony, z czasem; zapisywany po zakończeniu przesyłania.</source>
        <translation>Protokol linky: každý rámec přenesený oběma směry, s časem; ukládá se po skončení přenosu.</translation>
    </message>
    <message>
        <source>DZIENNIK</source>
        <translation>PROTOKOL</translation>
    </message>
    <message>
        <source>Wynik w formacie JSON.</source>
        <translation>Výstup ve formátu JSON.</translation>
    </message>
    <message>
        <source>Lista: pigeons (spis gołębi) albo flights (lista lotów).</source>
        <translation>Seznam: pigeons (seznam holubů) nebo flights (seznam závodů).</translation>
    </message>
    <message>
        <source>LISTA</source>
        <translation>SEZNAM</translation>
    </message>
    <message>
        <source>Format eksportu: %1 (domyślnie %2).</source>
        <translation>Formát exportu: %1 (výchozí %2).</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMÁT</translation>
    </message>
    <message>
        <source>Zapis bez odczytu sprawdzającego; kopia zegara sprzed zapisu powstaje zawsze.</source>
        <translation>Zápis bez kontrolního čtení; kopie hodin z doby před zápisem vzniká vždy.</translation>
    </message>
    <message>
        <source>Pokazuje, co import by zrobił, i niczego nie zapisuje.</source>
        <translation>Ukáže, co by import udělal, a nic neuloží.</translation>
    </message>
    <message>
        <source>Importuje gołębie mimo wierszy, które nie pasują; te wiersze pomija i wymienia.</source>
        <translation>Importuje holuby navzdory řádkům, které nevyhovují; tyto řádky vynechá a vypíše.</translation>
    </message>
    <message>
        <source>Pigeon Planner: gołębie o tych statusach (dead, active, sold, lost, breeder, loan, widowhood albo 0–6; domyślnie active,widowhood).</source>
        <translation>Pigeon Planner: holubi s těmito stavy (dead, active, sold, lost, breeder, loan, widowhood nebo 0–6; výchozí active,widowhood).</translation>
    </message>
    <message>
        <source>Barwa zapisana w pliku jako TEKST to BARWA programu (w dowolnym jego języku); może się powtarzać.</source>
        <translation>Barva zapsaná v souboru jako TEXT je BARVA programu (v kterémkoli jeho jazyce); může se opakovat.</translation>
    </message>
    <message>
        <source>TEKST=BARWA</source>
        <translation>TEXT=BARVA</translation>
    </message>
    <message>
        <source>Kolumny pliku: ring=, country=, letters=, number=, year=, colour=, sex=, nominated= z nazwą albo numerem kolumny (od 1), po przecinku.</source>
        <translation>Sloupce souboru: ring=, country=, letters=, number=, year=, colour=, sex=, nominated= s názvem nebo číslem sloupce (od 1), oddělené čárkami.</translation>
    </message>
    <message>
        <source>MAPA</source>
        <translation>MAPA</translation>
    </message>
    <message>
        <source>Przyjmuje plik bazy dłuższy niż baza danych (10276 bajtów): liczy się jego początek, reszta przepada.</source>
        <translation>Přijme soubor databáze delší než databáze (10276 bajtů): platí jeho začátek, zbytek se zahodí.</translation>
    </message>
    <message>
        <source>Język komunikatów: %1 (domyślnie język systemu).</source>
        <translation>Jazyk zpráv: %1 (výchozí je jazyk systému).</translation>
    </message>
    <message>
        <source>JĘZYK</source>
        <translation>JAZYK</translation>
    </message>
    <message>
        <source>polecenie</source>
        <translation>příkaz</translation>
    </message>
    <message>
        <source>jedno z poleceń powyżej</source>
        <translation>jeden z příkazů výše</translation>
    </message>
    <message>
        <source>pliki</source>
        <translation>soubory</translation>
    </message>
    <message>
        <source>pliki, których polecenie potrzebuje</source>
        <translation>soubory, které příkaz potřebuje</translation>
    </message>
    <message>
        <source>opcja --lang podana %1 razy; podaj ją raz.</source>
        <translation>volba --lang zadána %1krát; zadejte ji jednou.</translation>
    </message>
    <message>
        <source>nieznany język „%1”; kvrtool mówi: %2.</source>
        <translation>neznámý jazyk „%1“; kvrtool mluví: %2.</translation>
    </message>
    <message>
        <source>podaj polecenie (kvrtool --help).</source>
        <translation>zadejte příkaz (kvrtool --help).</translation>
    </message>
    <message>
        <source>nieznane polecenie „%1” (kvrtool --help).</source>
        <translation>neznámý příkaz „%1“ (kvrtool --help).</translation>
    </message>
    <message>
        <source> Użycie: kvrtool %1 %2</source>
        <translation> Použití: kvrtool %1 %2</translation>
    </message>
    <message>
        <source>polecenie %1 przyjmuje plików: %2.</source>
        <translation>příkaz %1 přijímá tento počet souborů: %2.</translation>
    </message>
    <message>
        <source>polecenie %1 nie przyjmuje opcji %2.</source>
        <translation>příkaz %1 nepřijímá volbu %2.</translation>
    </message>
    <message>
        <source>polecenie %1 wymaga opcji %2.</source>
        <translation>příkaz %1 vyžaduje volbu %2.</translation>
    </message>
    <message>
        <source>opcja %1 podana %2 razy; podaj ją raz.</source>
        <translation>volba %1 zadána %2krát; zadejte ji jednou.</translation>
    </message>
    <message>
        <source>Nie znaleziono portów szeregowych.</source>
        <translation>Nebyly nalezeny žádné sériové porty.</translation>
    </message>
    <message>
        <source>, nr seryjny %1</source>
        <translation>, výrobní číslo %1</translation>
    </message>
    <message>
        <source>, USB %1:%2</source>
        <translation>, USB %1:%2</translation>
    </message>
    <message>
        <source>nieznane obszary „%1” (pigeons, flights, settings, all).</source>
        <translation>neznámé oblasti „%1“ (pigeons, flights, settings, all).</translation>
    </message>
    <message>
        <source>nie można zapisać pliku „%1”: %2. Zegar nie został odczytany.</source>
        <translation>soubor „%1“ nelze uložit: %2. Hodiny nebyly přečteny.</translation>
    </message>
    <message>
        <source>odczyt nie skończył się w całości</source>
        <translation>čtení neproběhlo celé</translation>
    </message>
    <message>
        <source>kopia odczytu nie została zachowana: %1</source>
        <translation>kopie čtení nebyla uložena: %1</translation>
    </message>
    <message>
        <source> Odczytane dane są w kopii odczytu: %1</source>
        <translation> Přečtená data jsou v kopii čtení: %1</translation>
    </message>
    <message>
        <source>Zapisano %1</source>
        <translation>Uloženo %1</translation>
    </message>
    <message>
        <source>Liczba spisanych: %1</source>
        <translation>Zadáno: %1</translation>
    </message>
    <message>
        <source>Liczba przyp.: %1</source>
        <translation>Přiřazeno: %1</translation>
    </message>
    <message>
        <source>Ostatnia modyfikacja: %1</source>
        <translation>Poslední změna: %1</translation>
    </message>
    <message>
        <source>  Rodzaj drukarki: %1</source>
        <translation>  Typ tiskárny: %1</translation>
    </message>
    <message>
        <source>  Liczba wierszy: %1</source>
        <translation>  Počet řádků: %1</translation>
    </message>
    <message>
        <source>  Kod PIN1: %1</source>
        <translation>  Kód PIN1: %1</translation>
    </message>
    <message>
        <source>  Kod PIN2: %1</source>
        <translation>  Kód PIN2: %1</translation>
    </message>
    <message>
        <source>  SMS: %1</source>
        <translation>  SMS: %1</translation>
    </message>
    <message>
        <source>włączony</source>
        <translation>zapnuto</translation>
    </message>
    <message>
        <source>wyłączony</source>
        <translation>vypnuto</translation>
    </message>
    <message>
        <source>  Nr telefonu: %1</source>
        <translation>  Číslo telefonu: %1</translation>
    </message>
    <message>
        <source>  Limit sms: %1</source>
        <translation>  Limit SMS: %1</translation>
    </message>
    <message>
        <source>  Wygaszacz: %1</source>
        <translation>  Spořič displeje: %1</translation>
    </message>
    <message>
        <source>plik „%1” nie wskazuje obszarów do zapisu; podaj je: --areas pigeons,flights,settings.</source>
        <translation>soubor „%1“ neurčuje oblasti k zápisu; zadejte je: --areas pigeons,flights,settings.</translation>
    </message>
    <message>
        <source>komunikaty są według tłumaczenia %1 dodanego przez użytkownika, nie tego, które przyszło z programem.</source>
        <translation>zprávy se řídí překladem %1 přidaným uživatelem, ne tím, který byl dodán s programem.</translation>
    </message>
    <message>
        <source>barwa nieustalona („%1”)</source>
        <translation>barva neurčena („%1“)</translation>
    </message>
</context>
<context>
    <name>pckorvala</name>
    <message>
        <source>Program do odczytu, edycji i zapisu danych zegara gołębiego Korvala.</source>
        <translation>Program pro čtení, úpravu a zápis dat konstatovacích hodin Korvala.</translation>
    </message>
    <message>
        <source>Ustawienia portu (port.cfg) w folderze użytkownika (%1) zamiast w bieżącym folderze; okna plików zaczynają w folderze dokumentów.</source>
        <translation>Nastavení portu (port.cfg) ve složce uživatele (%1) místo v aktuální složce; dialogy souborů začínají ve složce dokumentů.</translation>
    </message>
    <message>
        <source>Demo: program rozmawia z wbudowanym, emulowanym zegarem zamiast z portem szeregowym; pamięć zegara zostaje w folderze danych użytkownika.</source>
        <translation>Demo: program komunikuje s vestavěnými emulovanými hodinami místo se sériovým portem; paměť hodin zůstává ve složce dat uživatele.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>soubor</translation>
    </message>
    <message>
        <source>baza danych (.kvr) do otwarcia</source>
        <translation>databáze (.kvr) k otevření</translation>
    </message>
    <message>
        <source>[plik.kvr]</source>
        <translation>[soubor.kvr]</translation>
    </message>
    <message>
        <source>podaj najwyżej jeden plik bazy danych.</source>
        <translation>zadejte nejvýše jeden soubor databáze.</translation>
    </message>
</context>
</TS>

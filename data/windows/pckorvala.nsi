; The Windows installer of PCKorvala, made by scripts/windows/build.sh:
;   makensis -DVERSION=1.0.0 -DSTAGE=<program folder> -DOUTFILE=<setup.exe> pckorvala.nsi
; It speaks the system's language where it is Polish, English, German, Dutch, French or Czech
; (Polish otherwise).
; It installs the program folder, a Start-menu entry for the program and one for its demo,
; the .kvr file type, and an uninstaller listed among the installed programs.
; The program is 64-bit, and so is its installer (it runs where the program can).
Target amd64-unicode
!include MUI2.nsh
!include FileFunc.nsh

!define PRODUCT "PCKorvala"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\PCKorvala"
!define FILE_CLASS "PCKorvala.Baza"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1045 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator programu ${PRODUCT}"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "CompanyName" "${PRODUCT}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "${PRODUCT}"

BrandingText "${PRODUCT} ${VERSION}"
!define MUI_ICON "${STAGE}\pckorvala.ico"
!define MUI_UNICON "${STAGE}\pckorvala.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME_BMP}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WELCOME_BMP}"
!define MUI_WELCOMEPAGE_TITLE "${PRODUCT} ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!define MUI_FINISHPAGE_RUN "$INSTDIR\pckorvala.exe"
!define MUI_FINISHPAGE_RUN_PARAMETERS "--user-config"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first language is the one used where the system's is none of these.
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Czech"

LangString WelcomeText ${LANG_POLISH} "Program zegara gołębiego Korvala: odczyt, edycja i zapis danych hodowcy, spisu gołębi, listy lotów i ustawień zegara.$\r$\n$\r$\nInstalator umieści program w wybranym folderze, doda go do menu Start (także w wersji demo, z emulowanym zegarem) i otworzy nim pliki baz danych (*.kvr).$\r$\n$\r$\nKliknij Dalej, aby kontynuować."
LangString WelcomeText ${LANG_ENGLISH} "The program of the Korvala pigeon racing clock: reading, editing and writing the breeder data, the pigeon list, the flight list and the clock's settings.$\r$\n$\r$\nThe installer puts the program in the folder you choose, adds it to the Start menu (also as a demo, with an emulated clock) and opens database files (*.kvr) with it.$\r$\n$\r$\nClick Next to continue."
LangString WelcomeText ${LANG_GERMAN} "Das Programm der Korvala-Brieftaubenuhr: Lesen, Bearbeiten und Schreiben der Züchterdaten, der Taubenliste, der Flugliste und der Einstellungen der Uhr.$\r$\n$\r$\nDas Installationsprogramm legt das Programm im gewählten Ordner ab, trägt es ins Startmenü ein (auch als Demo mit emulierter Uhr) und öffnet damit Datenbankdateien (*.kvr).$\r$\n$\r$\nKlicken Sie auf Weiter, um fortzufahren."
LangString WelcomeText ${LANG_DUTCH} "Het programma van de Korvala-duivenklok: uitlezen, bewerken en schrijven van de liefhebbergegevens, de duivenlijst, de vluchtlijst en de instellingen van de klok.$\r$\n$\r$\nHet installatieprogramma zet het programma in de map die u kiest, voegt het toe aan het menu Start (ook als demo, met een geëmuleerde klok) en opent er databasebestanden (*.kvr) mee.$\r$\n$\r$\nKlik op Volgende om door te gaan."
LangString WelcomeText ${LANG_FRENCH} "Le programme du constateur colombophile Korvala : lecture, modification et écriture des données de l'amateur, de la liste des pigeons, de la liste des concours et des réglages du constateur.$\r$\n$\r$\nLe programme d'installation place le programme dans le dossier que vous choisissez, l'ajoute au menu Démarrer (aussi en version démo, avec un constateur émulé) et l'associe aux fichiers de base de données (*.kvr).$\r$\n$\r$\nCliquez sur Suivant pour continuer."
LangString WelcomeText ${LANG_CZECH} "Program pro konstatovací hodiny Korvala pro poštovní holuby: čtení, úprava a zápis údajů chovatele, seznamu holubů, seznamu závodů a nastavení hodin.$\r$\n$\r$\nInstalátor umístí program do zvolené složky, přidá jej do nabídky Start (také jako demo s emulovanými hodinami) a nastaví jej k otevírání souborů databáze (*.kvr).$\r$\n$\r$\nPokračujte kliknutím na Další."
LangString ProgramRunning ${LANG_POLISH} "PCKorvala (albo kvrtool) jest uruchomiony z folderu $INSTDIR. Zamknij go i kliknij Ponów."
LangString ProgramRunning ${LANG_ENGLISH} "PCKorvala (or kvrtool) is running from the folder $INSTDIR. Close it and click Retry."
LangString ProgramRunning ${LANG_GERMAN} "PCKorvala (oder kvrtool) läuft aus dem Ordner $INSTDIR. Schließen Sie es und klicken Sie auf Wiederholen."
LangString ProgramRunning ${LANG_DUTCH} "PCKorvala (of kvrtool) draait vanuit de map $INSTDIR. Sluit het en klik op Opnieuw."
LangString ProgramRunning ${LANG_FRENCH} "PCKorvala (ou kvrtool) est ouvert depuis le dossier $INSTDIR. Fermez-le et cliquez sur Réessayer."
LangString ProgramRunning ${LANG_CZECH} "PCKorvala (nebo kvrtool) běží ze složky $INSTDIR. Zavřete jej a klikněte na Opakovat."
LangString UninstallLink ${LANG_POLISH} "Odinstaluj PCKorvala"
LangString UninstallLink ${LANG_ENGLISH} "Uninstall PCKorvala"
LangString UninstallLink ${LANG_GERMAN} "PCKorvala deinstallieren"
LangString UninstallLink ${LANG_DUTCH} "PCKorvala verwijderen"
LangString UninstallLink ${LANG_FRENCH} "Désinstaller PCKorvala"
LangString UninstallLink ${LANG_CZECH} "Odinstalovat PCKorvala"
LangString FileTypeName ${LANG_POLISH} "Baza danych zegara gołębiego"
LangString FileTypeName ${LANG_ENGLISH} "Pigeon clock database"
LangString FileTypeName ${LANG_GERMAN} "Datenbank der Brieftaubenuhr"
LangString FileTypeName ${LANG_DUTCH} "Database van een duivenklok"
LangString FileTypeName ${LANG_FRENCH} "Base de données de constateur colombophile"
LangString FileTypeName ${LANG_CZECH} "Databáze konstatovacích hodin"
LangString RemoveUserFiles ${LANG_POLISH} "Usunąć także ustawienia programu (port.cfg, pckorvala.ini), kopie odczytów z zegara i pamięć zegara demo?$\r$\nBazy danych zapisane przez użytkownika zostaną w każdym razie."
LangString RemoveUserFiles ${LANG_ENGLISH} "Also remove the program's settings (port.cfg, pckorvala.ini), the copies of the clock's reads and the demo clock's memory?$\r$\nThe databases you saved stay in any case."
LangString RemoveUserFiles ${LANG_GERMAN} "Auch die Einstellungen des Programms (port.cfg, pckorvala.ini), die Kopien der Auslesungen der Uhr und den Speicher der Demo-Uhr entfernen?$\r$\nDie von Ihnen gespeicherten Datenbanken bleiben in jedem Fall erhalten."
LangString RemoveUserFiles ${LANG_DUTCH} "Ook de instellingen van het programma (port.cfg, pckorvala.ini), de uitleeskopieën van de klok en het geheugen van de demoklok verwijderen?$\r$\nDe databases die u hebt opgeslagen, blijven in elk geval bewaard."
LangString RemoveUserFiles ${LANG_FRENCH} "Supprimer aussi les réglages du programme (port.cfg, pckorvala.ini), les copies des lectures du constateur et la mémoire du constateur de démo ?$\r$\nLes bases de données que vous avez enregistrées restent dans tous les cas."
LangString RemoveUserFiles ${LANG_CZECH} "Odstranit také nastavení programu (port.cfg, pckorvala.ini), kopie čtení z hodin a paměť demo hodin?$\r$\nDatabáze, které jste uložili, zůstanou v každém případě zachovány."
; A running program holds its files: replacing or removing them would fail half-way and
; leave a program that no longer starts. The installer and the uninstaller look first:
; asked, the user closes it and retries; silent, they end with exit code 2 and change nothing.
!macro PROGRAM_CLOSED_CHECK PREFIX
Function ${PREFIX}EnsureProgramClosed
    Push $0
check:
    ClearErrors
    IfFileExists "$INSTDIR\pckorvala.exe" 0 checkTool
    FileOpen $0 "$INSTDIR\pckorvala.exe" a
    IfErrors running
    FileClose $0
checkTool:
    ClearErrors
    IfFileExists "$INSTDIR\kvrtool.exe" 0 closed
    FileOpen $0 "$INSTDIR\kvrtool.exe" a
    IfErrors running
    FileClose $0
    Goto closed
running:
    IfSilent 0 ask
    SetErrorLevel 2
    Quit
ask:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" IDRETRY check
    SetErrorLevel 2
    Quit
closed:
    Pop $0
FunctionEnd
!macroend
!insertmacro PROGRAM_CLOSED_CHECK ""
!insertmacro PROGRAM_CLOSED_CHECK "un."

Function .onInit
    Call EnsureProgramClosed
FunctionEnd

Function un.onInit
    Call un.EnsureProgramClosed
FunctionEnd

Section "PCKorvala"
    SetShellVarContext all
    SetRegView 64
    ; The folder may have been changed on the way here.
    Call EnsureProgramClosed
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\odinstaluj.exe"

    ; Installed, the program keeps port.cfg in the user's folder (Program Files is read-only).
    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\PCKorvala.lnk" "$INSTDIR\pckorvala.exe" "--user-config" \
        "$INSTDIR\pckorvala.exe" 0
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\PCKorvala — demo.lnk" "$INSTDIR\pckorvala.exe" \
        "--user-config --demo" "$INSTDIR\pckorvala.exe" 0
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\$(UninstallLink).lnk" "$INSTDIR\odinstaluj.exe"

    ; The .kvr file type: its name, its icon, and a double click that opens it.
    WriteRegStr HKLM "Software\Classes\.kvr" "" "${FILE_CLASS}"
    WriteRegStr HKLM "Software\Classes\${FILE_CLASS}" "" "$(FileTypeName)"
    WriteRegStr HKLM "Software\Classes\${FILE_CLASS}\DefaultIcon" "" "$INSTDIR\pckorvala.exe,0"
    WriteRegStr HKLM "Software\Classes\${FILE_CLASS}\shell\open\command" "" \
        '"$INSTDIR\pckorvala.exe" --user-config "%1"'
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pckorvala.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\odinstaluj.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\odinstaluj.exe" /S'
    ; "Apps & features" shows the size of the program folder, in KiB.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    SetRegView 64
    ; Only what the installer put there: the user's databases and settings stay.
    RMDir /r "$INSTDIR\plugins"
    RMDir /r "$INSTDIR\translations"
    Delete "$INSTDIR\*.exe"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\qt.conf"
    Delete "$INSTDIR\pckorvala.ico"
    RMDir "$INSTDIR"
    RMDir /r "$SMPROGRAMS\${PRODUCT}"

    ; The user's settings and kept reads go only when asked (a silent uninstall keeps them);
    ; the databases the user saved are never touched.
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(RemoveUserFiles)" /SD IDNO IDNO keepUserFiles
    SetShellVarContext current
    RMDir /r "$APPDATA\pckorvala"
    RMDir /r "$LOCALAPPDATA\pckorvala"
    SetShellVarContext all
keepUserFiles:

    ; The file type goes only while it is still this program's.
    ReadRegStr $0 HKLM "Software\Classes\.kvr" ""
    StrCmp $0 "${FILE_CLASS}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.kvr"
    DeleteRegKey HKLM "Software\Classes\${FILE_CLASS}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

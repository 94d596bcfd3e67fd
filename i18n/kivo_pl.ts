<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AppDelegate</name>
    <message>
        <source>KIVO Settings</source>
        <extracomment>The settings window&apos;s title</extracomment>
        <translation>Ustawienia KIVO</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <source>Failed to set launch at login: %1</source>
        <extracomment>%1 is the reason, such as a file that KIVO leaves as it is</extracomment>
        <translation>Nie udało się ustawić uruchamiania po zalogowaniu: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationInstance</name>
    <message>
        <source>cannot reach a running KIVO without a session bus</source>
        <translation>nie można połączyć się z uruchomionym KIVO bez magistrali sesji</translation>
    </message>
    <message>
        <source>cannot ask the session bus for KIVO: %1</source>
        <translation>nie można odpytać magistrali sesji o KIVO: %1</translation>
    </message>
    <message>
        <source>the running KIVO did not take the command: %1</source>
        <translation>uruchomiony KIVO nie przyjął polecenia: %1</translation>
    </message>
    <message>
        <source>it did not answer within %1 s; the command is withdrawn and will not be carried out later</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>nie odpowiedział w ciągu %1 s; polecenie zostało wycofane i nie zostanie wykonane później</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Conversation</source>
        <translation>Rozmowa</translation>
    </message>
    <message>
        <source>Load earlier messages</source>
        <translation>Wczytaj wcześniejsze wiadomości</translation>
    </message>
</context>
<context>
    <name>ClientError</name>
    <message>
        <source>Could not read the server&apos;s answer: %1</source>
        <extracomment>%1 says what is wrong with the answer, such as &quot;data.messages[2].role must be a string, not a number&quot;</extracomment>
        <translation>Nie można odczytać odpowiedzi serwera: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>KIVO lives in the tray. Without a command it starts, or opens the panel of the KIVO that runs already; the commands act on the KIVO that runs, and toggle and settings start it first if none does.</source>
        <extracomment>kivo --help; &quot;toggle&quot; and &quot;settings&quot; are commands and stay as they are</extracomment>
        <translation>KIVO działa w zasobniku systemowym. Bez polecenia uruchamia się lub otwiera panel już działającego KIVO; polecenia dotyczą działającego KIVO, a toggle i settings najpierw go uruchamiają, jeśli żaden nie działa.</translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>kivo --help: the name of the argument</extracomment>
        <translation>polecenie</translation>
    </message>
    <message>
        <source>toggle: open or close the panel. settings: open the settings. quit: end KIVO.</source>
        <extracomment>kivo --help; &quot;toggle&quot;, &quot;settings&quot; and &quot;quit&quot; are the commands and stay as they are</extracomment>
        <translation>toggle: otwiera lub zamyka panel. settings: otwiera ustawienia. quit: kończy działanie KIVO.</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>tylko jedno polecenie naraz</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>kivo: %1 (see kivo --help)</source>
        <extracomment>%1 says what is wrong with the command line</extracomment>
        <translation>kivo: %1 (zobacz kivo --help)</translation>
    </message>
    <message>
        <source>KIVO is not running.</source>
        <translation>KIVO nie jest uruchomiony.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettingsView</name>
    <message>
        <source>Authentication</source>
        <translation>Uwierzytelnianie</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Klucz API</translation>
    </message>
    <message>
        <source>Hide API Key</source>
        <translation>Ukryj klucz API</translation>
    </message>
    <message>
        <source>Show API Key</source>
        <translation>Pokaż klucz API</translation>
    </message>
    <message>
        <source>No secret service answered, so the key is kept only until KIVO quits.</source>
        <translation>Żadna usługa przechowywania haseł nie odpowiedziała, więc klucz zostanie zapamiętany tylko do zamknięcia KIVO.</translation>
    </message>
    <message>
        <source>To create an API key:</source>
        <translation>Aby utworzyć klucz API:</translation>
    </message>
    <message>
        <source>1. Visit %1/settings#developer</source>
        <translation>1. Odwiedź %1/settings#developer</translation>
    </message>
    <message>
        <source>2. Type a memorable token name</source>
        <translation>2. Wpisz łatwą do zapamiętania nazwę tokenu</translation>
    </message>
    <message>
        <source>3. Press Generate Token</source>
        <translation>3. Kliknij „Generate Token”</translation>
    </message>
    <message>
        <source>4. Copy the token into the field above</source>
        <translation>4. Skopiuj token do pola powyżej</translation>
    </message>
    <message>
        <source>Open Developer Settings</source>
        <translation>Otwórz ustawienia programisty</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Copy</source>
        <extracomment>A message&apos;s context menu: copies the selected text</extracomment>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Kopiuj wiadomość</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>The accessible name of a message&apos;s context menu</extracomment>
        <translation>Wiadomość</translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message>
        <source>Please configure your API key in Settings</source>
        <translation>Skonfiguruj klucz API w Ustawieniach</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>Nie udało się wysłać wiadomości: %1</translation>
    </message>
    <message>
        <source>Failed to load history: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>Nie udało się wczytać historii: %1</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open KIVO</source>
        <translation>Otwórz KIVO</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are names of environment variables</extracomment>
        <translation>nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>kivo: cannot start KIVO: %1</source>
        <translation>kivo: nie można uruchomić KIVO: %1</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>Start a conversation</source>
        <translation>Rozpocznij rozmowę</translation>
    </message>
    <message>
        <source>Type a message below to chat with KIVO</source>
        <translation>Wpisz wiadomość poniżej, aby porozmawiać z KIVO</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <source>Dismiss error</source>
        <translation>Zamknij komunikat o błędzie</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Checking...</source>
        <translation>Sprawdzanie...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Brak połączenia</translation>
    </message>
    <message>
        <source>Not tested</source>
        <translation>Nie sprawdzono</translation>
    </message>
    <message>
        <source>Popover Size</source>
        <translation>Rozmiar panelu</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Enable Notifications</source>
        <translation>Włącz powiadomienia</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Global Hotkey</source>
        <translation>Globalny skrót klawiszowy</translation>
    </message>
    <message>
        <source>Enable Hotkey</source>
        <translation>Włącz skrót</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>Bound: works in every application</source>
        <translation>Przypisano: działa we wszystkich aplikacjach</translation>
    </message>
    <message>
        <source>Waiting for the desktop to bind it...</source>
        <translation>Oczekiwanie na przypisanie przez środowisko pulpitu...</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>Niedostępne w tym środowisku pulpitu: %1</translation>
    </message>
    <message>
        <source>Bind this command in the desktop&apos;s keyboard settings instead:</source>
        <translation>Zamiast tego przypisz to polecenie do klawisza w ustawieniach klawiatury środowiska pulpitu:</translation>
    </message>
    <message>
        <source>Command to bind</source>
        <translation>Polecenie do przypisania</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy command</source>
        <translation>Kopiuj polecenie</translation>
    </message>
    <message>
        <source>Copy the command to the clipboard</source>
        <translation>Skopiuj polecenie do schowka</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Stan połączenia</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>Zakończ KIVO</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>the platform &quot;%1&quot; has neither an X server nor a Wayland session</source>
        <translation>platforma „%1” nie ma ani serwera X, ani sesji Wayland</translation>
    </message>
    <message>
        <source>no way to bind global shortcuts was set up</source>
        <translation>nie skonfigurowano żadnego sposobu przypisywania globalnych skrótów klawiszowych</translation>
    </message>
    <message>
        <source>replaced by a later registration</source>
        <translation>zastąpione późniejszą rejestracją</translation>
    </message>
    <message>
        <source>no D-Bus session bus to reach the desktop portal%1</source>
        <extracomment>%1 is empty, or D-Bus&apos;s own reason in brackets after a space</extracomment>
        <translation>brak magistrali sesji D-Bus, przez którą można dotrzeć do portalu pulpitu%1</translation>
    </message>
    <message>
        <source>the key code %1 names no key the desktop portal knows</source>
        <translation>kod klawisza %1 nie oznacza żadnego klawisza znanego portalowi pulpitu</translation>
    </message>
    <message>
        <source>the desktop portal bound no shortcut (an empty list)</source>
        <translation>portal pulpitu nie przypisał żadnego skrótu (pusta lista)</translation>
    </message>
    <message>
        <source>the desktop portal did not bind KIVO&apos;s shortcut</source>
        <translation>portal pulpitu nie przypisał skrótu KIVO</translation>
    </message>
    <message>
        <source>no desktop portal answers (%1)</source>
        <translation>żaden portal pulpitu nie odpowiada (%1)</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (%1)</source>
        <translation>portal pulpitu nie ma interfejsu GlobalShortcuts (%1)</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (version %1)</source>
        <translation>portal pulpitu nie ma interfejsu GlobalShortcuts (wersja %1)</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s %1 failed: %2</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is D-Bus&apos;s own reason</extracomment>
        <translation>wywołanie %1 portalu pulpitu nie powiodło się: %2</translation>
    </message>
    <message>
        <source>the desktop portal refused %1 (response %2)</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is the portal&apos;s response number</extracomment>
        <translation>portal pulpitu odrzucił %1 (odpowiedź %2)</translation>
    </message>
    <message>
        <source>no application is running to receive key events</source>
        <translation>nie działa żadna aplikacja, która odbierałaby zdarzenia klawiatury</translation>
    </message>
    <message>
        <source>the key code %1 names no key that can be bound</source>
        <translation>kod klawisza %1 nie oznacza żadnego klawisza, który można przypisać</translation>
    </message>
    <message>
        <source>the keyboard layout has no %1 key</source>
        <extracomment>%1 is the key&apos;s name, such as &quot;F12&quot;</extracomment>
        <translation>układ klawiatury nie ma klawisza %1</translation>
    </message>
    <message>
        <source>another application has taken this key combination</source>
        <translation>inna aplikacja zajęła już tę kombinację klawiszy</translation>
    </message>
    <message>
        <source>the X server refused the key grab (X error %1)</source>
        <translation>serwer X odmówił przechwycenia klawisza (błąd X %1)</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderView</name>
    <message>
        <source>Press keys...</source>
        <translation>Naciśnij klawisze...</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
</context>
<context>
    <name>InputField</name>
    <message>
        <source>Message KIVO...</source>
        <extracomment>The message field&apos;s placeholder; &quot;Message&quot; is a verb here</extracomment>
        <translation>Napisz do KIVO...</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Wyślij wiadomość</translation>
    </message>
</context>
<context>
    <name>KIVOError</name>
    <message>
        <source>HTTP error: %1</source>
        <extracomment>%1 is the HTTP status code</extracomment>
        <translation>Błąd HTTP: %1</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>Nieprawidłowa odpowiedź serwera</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Failed to get tier</source>
        <extracomment>The service answers each message under a model tier, which KIVO reads and switches</extracomment>
        <translation>Nie udało się pobrać poziomu modelu</translation>
    </message>
    <message>
        <source>Failed to set tier</source>
        <translation>Nie udało się ustawić poziomu modelu</translation>
    </message>
    <message>
        <source>Failed to get segment status</source>
        <extracomment>A segment is a task the service works on for the account</extracomment>
        <translation>Nie udało się pobrać stanu segmentu</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>%1 is a link; KIVO leaves it as it is</source>
        <translation>%1 jest dowiązaniem; KIVO pozostawia je bez zmian</translation>
    </message>
    <message>
        <source>%1 was not written by KIVO; KIVO leaves it as it is</source>
        <translation>%1 nie został zapisany przez KIVO; KIVO pozostawia go bez zmian</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>You</source>
        <extracomment>Who wrote a message: the user</extracomment>
        <translation>Ty</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Kopiuj kod</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Kopiuj wiadomość</translation>
    </message>
</context>
<context>
    <name>NoTrayNotice</name>
    <message>
        <source>This desktop shows no tray icon. Press %1 to open KIVO again.</source>
        <extracomment>%1 is a key combination such as ⌃⇧K</extracomment>
        <translation>To środowisko pulpitu nie wyświetla ikon w zasobniku systemowym. Naciśnij %1, aby ponownie otworzyć KIVO.</translation>
    </message>
    <message>
        <source>This desktop shows no tray icon. To open KIVO again, bind the command &quot;%1 toggle&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the program&apos;s name; &quot;toggle&quot; is part of the command and stays as it is</extracomment>
        <translation>To środowisko pulpitu nie wyświetla ikon w zasobniku systemowym. Aby ponownie otworzyć KIVO, przypisz polecenie „%1 toggle” do klawisza w ustawieniach klawiatury środowiska pulpitu.</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>[ SEGMENT ACTIVE ]</source>
        <extracomment>Shown while the service works on a task of its own for the account</extracomment>
        <translation>[ SEGMENT AKTYWNY ]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Said and shown for a moment after a copy to the clipboard</extracomment>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>KIVO replied: %1</source>
        <extracomment>Read out when a reply lands; %1 is the reply&apos;s beginning</extracomment>
        <translation>KIVO odpowiedział: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Read out when the error banner shows; %1 is its text</extracomment>
        <translation>Błąd: %1</translation>
    </message>
</context>
<context>
    <name>PortalHotkeyBackend</name>
    <message>
        <source>Open or close the KIVO panel</source>
        <extracomment>The shortcut&apos;s description in the desktop&apos;s keyboard settings</extracomment>
        <translation>Otwórz lub zamknij panel KIVO</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>The proxy refused the connection</source>
        <translation>Pośrednik odrzucił połączenie</translation>
    </message>
    <message>
        <source>The proxy closed the connection</source>
        <translation>Pośrednik zamknął połączenie</translation>
    </message>
    <message>
        <source>The proxy could not be found</source>
        <translation>Nie można odnaleźć pośrednika</translation>
    </message>
    <message>
        <source>The proxy did not answer</source>
        <translation>Pośrednik nie odpowiedział</translation>
    </message>
    <message>
        <source>The proxy asks for a user name and password</source>
        <translation>Pośrednik wymaga nazwy użytkownika i hasła</translation>
    </message>
    <message>
        <source>The proxy did not accept the user name and password</source>
        <translation>Pośrednik nie zaakceptował nazwy użytkownika i hasła</translation>
    </message>
    <message>
        <source>The proxy failed: %1</source>
        <translation>Błąd pośrednika: %1</translation>
    </message>
</context>
<context>
    <name>ProxySection</name>
    <message>
        <source>Proxy</source>
        <translation>Pośrednik</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Pośrednik systemowy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez pośrednika</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>Proxy type %1</source>
        <translation>Typ pośrednika %1</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>proxy.example.com</source>
        <translation>proxy.example.com</translation>
    </message>
    <message>
        <source>Proxy host</source>
        <translation>Serwer pośrednika</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>3128</source>
        <translation>3128</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Port pośrednika</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Nazwa użytkownika pośrednika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Hasło pośrednika</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>The proxy needs a host name</source>
        <translation>Należy podać nazwę serwera pośrednika</translation>
    </message>
    <message>
        <source>The proxy port must be a number from 1 to 65535</source>
        <translation>Port pośrednika musi być liczbą od 1 do 65535</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
</context>
<context>
    <name>TierRestore</name>
    <message>
        <source>Failed to restore the model tier: %1</source>
        <extracomment>The service answers each message under a model tier and KIVO switches back afterwards; %1 is the reason</extracomment>
        <translation>Nie udało się przywrócić poziomu modelu: %1</translation>
    </message>
</context>
<context>
    <name>TransportError</name>
    <message>
        <source>The request timed out</source>
        <translation>Przekroczono limit czasu żądania</translation>
    </message>
    <message>
        <source>The response is too large</source>
        <translation>Odpowiedź jest zbyt duża</translation>
    </message>
    <message>
        <source>The API key contains a line break and cannot be sent</source>
        <translation>Klucz API zawiera znak nowego wiersza i nie może zostać wysłany</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: %1</source>
        <extracomment>%1 is the network library&apos;s reason, such as &quot;Decompression failed&quot;</extracomment>
        <translation>Nie można odczytać odpowiedzi serwera: %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Open KIVO</source>
        <translation>Otwórz KIVO</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>Zakończ KIVO</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot start KIVO without a display: %1</source>
        <extracomment>%1 says what is missing, such as &quot;neither DISPLAY nor WAYLAND_DISPLAY is set&quot;</extracomment>
        <translation>nie można uruchomić KIVO bez serwera wyświetlania: %1</translation>
    </message>
</context>
</TS>

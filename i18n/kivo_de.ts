<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppDelegate</name>
    <message>
        <source>KIVO Settings</source>
        <extracomment>The settings window&apos;s title</extracomment>
        <translation>KIVO-Einstellungen</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <source>Failed to set launch at login: %1</source>
        <extracomment>%1 is the reason, such as a file that KIVO leaves as it is</extracomment>
        <translation>Der Start bei der Anmeldung konnte nicht eingerichtet werden: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationInstance</name>
    <message>
        <source>cannot reach a running KIVO without a session bus</source>
        <translation>ohne Sitzungsbus ist kein laufendes KIVO erreichbar</translation>
    </message>
    <message>
        <source>cannot ask the session bus for KIVO: %1</source>
        <translation>der Sitzungsbus kann nicht nach KIVO gefragt werden: %1</translation>
    </message>
    <message>
        <source>the running KIVO did not take the command: %1</source>
        <translation>das laufende KIVO hat den Befehl nicht angenommen: %1</translation>
    </message>
    <message>
        <source>it did not answer within %1 s; the command is withdrawn and will not be carried out later</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>es hat nicht innerhalb von %1 s geantwortet; der Befehl wurde zurückgezogen und wird auch später nicht ausgeführt</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Conversation</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>Load earlier messages</source>
        <translation>Frühere Nachrichten laden</translation>
    </message>
</context>
<context>
    <name>ClientError</name>
    <message>
        <source>Could not read the server&apos;s answer: %1</source>
        <extracomment>%1 says what is wrong with the answer, such as &quot;data.messages[2].role must be a string, not a number&quot;</extracomment>
        <translation>Die Antwort des Servers konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>KIVO lives in the tray. Without a command it starts, or opens the panel of the KIVO that runs already; the commands act on the KIVO that runs, and toggle and settings start it first if none does.</source>
        <extracomment>kivo --help; &quot;toggle&quot; and &quot;settings&quot; are commands and stay as they are</extracomment>
        <translation>KIVO wohnt im Systembereich der Leiste. Ohne Befehl startet es oder öffnet das Chatfenster des bereits laufenden KIVO; die Befehle wirken auf das laufende KIVO, und toggle und settings starten es zuerst, falls keines läuft.</translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>kivo --help: the name of the argument</extracomment>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>toggle: open or close the panel. settings: open the settings. quit: end KIVO.</source>
        <extracomment>kivo --help; &quot;toggle&quot;, &quot;settings&quot; and &quot;quit&quot; are the commands and stay as they are</extracomment>
        <translation>toggle: Chatfenster öffnen oder schließen. settings: Einstellungen öffnen. quit: KIVO beenden.</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>nur ein Befehl auf einmal</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>kivo: %1 (see kivo --help)</source>
        <extracomment>%1 says what is wrong with the command line</extracomment>
        <translation>kivo: %1 (siehe kivo --help)</translation>
    </message>
    <message>
        <source>KIVO is not running.</source>
        <translation>KIVO läuft nicht.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettingsView</name>
    <message>
        <source>Authentication</source>
        <translation>Authentifizierung</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message>
        <source>Hide API Key</source>
        <translation>API-Schlüssel verbergen</translation>
    </message>
    <message>
        <source>Show API Key</source>
        <translation>API-Schlüssel anzeigen</translation>
    </message>
    <message>
        <source>No secret service answered, so the key is kept only until KIVO quits.</source>
        <translation>Kein Passwortdienst hat geantwortet, daher wird der Schlüssel nur bis zum Beenden von KIVO aufbewahrt.</translation>
    </message>
    <message>
        <source>To create an API key:</source>
        <translation>So erstellen Sie einen API-Schlüssel:</translation>
    </message>
    <message>
        <source>1. Visit %1/settings#developer</source>
        <translation>1. Öffnen Sie %1/settings#developer</translation>
    </message>
    <message>
        <source>2. Type a memorable token name</source>
        <translation>2. Geben Sie dem Token einen einprägsamen Namen</translation>
    </message>
    <message>
        <source>3. Press Generate Token</source>
        <translation>3. Klicken Sie auf „Generate Token“</translation>
    </message>
    <message>
        <source>4. Copy the token into the field above</source>
        <translation>4. Kopieren Sie das Token in das Feld oben</translation>
    </message>
    <message>
        <source>Open Developer Settings</source>
        <translation>Entwicklereinstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Copy</source>
        <extracomment>A message&apos;s context menu: copies the selected text</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Nachricht kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>The accessible name of a message&apos;s context menu</extracomment>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message>
        <source>Please configure your API key in Settings</source>
        <translation>Bitte richten Sie Ihren API-Schlüssel in den Einstellungen ein</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>Die Nachricht konnte nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>Failed to load history: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>Der Verlauf konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open KIVO</source>
        <translation>KIVO öffnen</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are names of environment variables</extracomment>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>kivo: cannot start KIVO: %1</source>
        <translation>kivo: KIVO kann nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>Start a conversation</source>
        <translation>Beginnen Sie eine Unterhaltung</translation>
    </message>
    <message>
        <source>Type a message below to chat with KIVO</source>
        <translation>Schreiben Sie unten eine Nachricht, um mit KIVO zu chatten</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <source>Dismiss error</source>
        <translation>Fehlermeldung schließen</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Not tested</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>Popover Size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Enable Notifications</source>
        <translation>Benachrichtigungen aktivieren</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Global Hotkey</source>
        <translation>Globales Tastenkürzel</translation>
    </message>
    <message>
        <source>Enable Hotkey</source>
        <translation>Tastenkürzel aktivieren</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Bound: works in every application</source>
        <translation>Eingerichtet: wirkt in jeder Anwendung</translation>
    </message>
    <message>
        <source>Waiting for the desktop to bind it...</source>
        <translation>Warten, bis die Arbeitsumgebung es einrichtet …</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>In dieser Arbeitsumgebung nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>Bind this command in the desktop&apos;s keyboard settings instead:</source>
        <translation>Legen Sie stattdessen diesen Befehl in den Tastatureinstellungen der Arbeitsumgebung auf eine Taste:</translation>
    </message>
    <message>
        <source>Command to bind</source>
        <translation>Befehl für die Tastenbelegung</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy command</source>
        <translation>Befehl kopieren</translation>
    </message>
    <message>
        <source>Copy the command to the clipboard</source>
        <translation>Den Befehl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>KIVO beenden</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>the platform &quot;%1&quot; has neither an X server nor a Wayland session</source>
        <translation>die Plattform „%1“ hat weder einen X-Server noch eine Wayland-Sitzung</translation>
    </message>
    <message>
        <source>no way to bind global shortcuts was set up</source>
        <translation>es wurde keine Möglichkeit eingerichtet, globale Tastenkürzel zu belegen</translation>
    </message>
    <message>
        <source>replaced by a later registration</source>
        <translation>durch eine spätere Registrierung ersetzt</translation>
    </message>
    <message>
        <source>no D-Bus session bus to reach the desktop portal%1</source>
        <extracomment>%1 is empty, or D-Bus&apos;s own reason in brackets after a space</extracomment>
        <translation>kein D-Bus-Sitzungsbus, um das Desktop-Portal zu erreichen%1</translation>
    </message>
    <message>
        <source>the key code %1 names no key the desktop portal knows</source>
        <translation>der Tastencode %1 bezeichnet keine Taste, die das Desktop-Portal kennt</translation>
    </message>
    <message>
        <source>the desktop portal bound no shortcut (an empty list)</source>
        <translation>das Desktop-Portal hat kein Tastenkürzel belegt (eine leere Liste)</translation>
    </message>
    <message>
        <source>the desktop portal did not bind KIVO&apos;s shortcut</source>
        <translation>das Desktop-Portal hat das Tastenkürzel von KIVO nicht belegt</translation>
    </message>
    <message>
        <source>no desktop portal answers (%1)</source>
        <translation>kein Desktop-Portal antwortet (%1)</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (%1)</source>
        <translation>das Desktop-Portal hat keine GlobalShortcuts-Schnittstelle (%1)</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (version %1)</source>
        <translation>das Desktop-Portal hat keine GlobalShortcuts-Schnittstelle (Version %1)</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s %1 failed: %2</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is D-Bus&apos;s own reason</extracomment>
        <translation>%1 des Desktop-Portals ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>the desktop portal refused %1 (response %2)</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is the portal&apos;s response number</extracomment>
        <translation>das Desktop-Portal hat %1 abgelehnt (Antwort %2)</translation>
    </message>
    <message>
        <source>no application is running to receive key events</source>
        <translation>es läuft keine Anwendung, die Tastenereignisse empfängt</translation>
    </message>
    <message>
        <source>the key code %1 names no key that can be bound</source>
        <translation>der Tastencode %1 bezeichnet keine Taste, die belegt werden kann</translation>
    </message>
    <message>
        <source>the keyboard layout has no %1 key</source>
        <extracomment>%1 is the key&apos;s name, such as &quot;F12&quot;</extracomment>
        <translation>die Tastaturbelegung hat keine Taste %1</translation>
    </message>
    <message>
        <source>another application has taken this key combination</source>
        <translation>eine andere Anwendung hat diese Tastenkombination belegt</translation>
    </message>
    <message>
        <source>the X server refused the key grab (X error %1)</source>
        <translation>der X-Server hat das Belegen der Taste abgelehnt (X-Fehler %1)</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderView</name>
    <message>
        <source>Press keys...</source>
        <translation>Tasten drücken …</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>InputField</name>
    <message>
        <source>Message KIVO...</source>
        <extracomment>The message field&apos;s placeholder; &quot;Message&quot; is a verb here</extracomment>
        <translation>Nachricht an KIVO …</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Nachricht senden</translation>
    </message>
</context>
<context>
    <name>KIVOError</name>
    <message>
        <source>HTTP error: %1</source>
        <extracomment>%1 is the HTTP status code</extracomment>
        <translation>HTTP-Fehler: %1</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>Ungültige Antwort vom Server</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Failed to get tier</source>
        <extracomment>The service answers each message under a model tier, which KIVO reads and switches</extracomment>
        <translation>Die Modellstufe konnte nicht abgefragt werden</translation>
    </message>
    <message>
        <source>Failed to set tier</source>
        <translation>Die Modellstufe konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to get segment status</source>
        <extracomment>A segment is a task the service works on for the account</extracomment>
        <translation>Der Status der Aufgabe konnte nicht abgefragt werden</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>%1 is a link; KIVO leaves it as it is</source>
        <translation>%1 ist eine Verknüpfung; KIVO lässt sie unverändert</translation>
    </message>
    <message>
        <source>%1 was not written by KIVO; KIVO leaves it as it is</source>
        <translation>%1 wurde nicht von KIVO geschrieben; KIVO lässt die Datei unverändert</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>You</source>
        <extracomment>Who wrote a message: the user</extracomment>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Code kopieren</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Nachricht kopieren</translation>
    </message>
</context>
<context>
    <name>NoTrayNotice</name>
    <message>
        <source>This desktop shows no tray icon. Press %1 to open KIVO again.</source>
        <extracomment>%1 is a key combination such as ⌃⇧K</extracomment>
        <translation>Diese Arbeitsumgebung zeigt keine Symbole im Systembereich. Drücken Sie %1, um KIVO wieder zu öffnen.</translation>
    </message>
    <message>
        <source>This desktop shows no tray icon. To open KIVO again, bind the command &quot;%1 toggle&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the program&apos;s name; &quot;toggle&quot; is part of the command and stays as it is</extracomment>
        <translation>Diese Arbeitsumgebung zeigt keine Symbole im Systembereich. Um KIVO wieder zu öffnen, legen Sie den Befehl „%1 toggle“ in den Tastatureinstellungen der Arbeitsumgebung auf eine Taste.</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>[ SEGMENT ACTIVE ]</source>
        <extracomment>Shown while the service works on a task of its own for the account</extracomment>
        <translation>[ AUFGABE AKTIV ]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Said and shown for a moment after a copy to the clipboard</extracomment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>KIVO replied: %1</source>
        <extracomment>Read out when a reply lands; %1 is the reply&apos;s beginning</extracomment>
        <translation>KIVO hat geantwortet: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Read out when the error banner shows; %1 is its text</extracomment>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>PortalHotkeyBackend</name>
    <message>
        <source>Open or close the KIVO panel</source>
        <extracomment>The shortcut&apos;s description in the desktop&apos;s keyboard settings</extracomment>
        <translation>Das KIVO-Chatfenster öffnen oder schließen</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>The proxy refused the connection</source>
        <translation>Der Proxy hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>The proxy closed the connection</source>
        <translation>Der Proxy hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>The proxy could not be found</source>
        <translation>Der Proxy wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The proxy did not answer</source>
        <translation>Der Proxy hat nicht geantwortet</translation>
    </message>
    <message>
        <source>The proxy asks for a user name and password</source>
        <translation>Der Proxy verlangt einen Benutzernamen und ein Passwort</translation>
    </message>
    <message>
        <source>The proxy did not accept the user name and password</source>
        <translation>Der Proxy hat den Benutzernamen und das Passwort nicht akzeptiert</translation>
    </message>
    <message>
        <source>The proxy failed: %1</source>
        <translation>Proxy-Fehler: %1</translation>
    </message>
</context>
<context>
    <name>ProxySection</name>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>System-Proxy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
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
        <translation>Proxy-Typ %1</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>proxy.example.com</source>
        <translation>proxy.example.com</translation>
    </message>
    <message>
        <source>Proxy host</source>
        <translation>Proxy-Host</translation>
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
        <translation>Proxy-Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Proxy-Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Proxy-Passwort</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>The proxy needs a host name</source>
        <translation>Für den Proxy ist ein Hostname erforderlich</translation>
    </message>
    <message>
        <source>The proxy port must be a number from 1 to 65535</source>
        <translation>Der Proxy-Port muss eine Zahl von 1 bis 65535 sein</translation>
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
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
</context>
<context>
    <name>TierRestore</name>
    <message>
        <source>Failed to restore the model tier: %1</source>
        <extracomment>The service answers each message under a model tier and KIVO switches back afterwards; %1 is the reason</extracomment>
        <translation>Die Modellstufe konnte nicht wiederhergestellt werden: %1</translation>
    </message>
</context>
<context>
    <name>TransportError</name>
    <message>
        <source>The request timed out</source>
        <translation>Zeitüberschreitung bei der Anfrage</translation>
    </message>
    <message>
        <source>The response is too large</source>
        <translation>Die Antwort ist zu groß</translation>
    </message>
    <message>
        <source>The API key contains a line break and cannot be sent</source>
        <translation>Der API-Schlüssel enthält einen Zeilenumbruch und kann nicht gesendet werden</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: %1</source>
        <extracomment>%1 is the network library&apos;s reason, such as &quot;Decompression failed&quot;</extracomment>
        <translation>Die Antwort des Servers konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Open KIVO</source>
        <translation>KIVO öffnen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>KIVO beenden</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot start KIVO without a display: %1</source>
        <extracomment>%1 says what is missing, such as &quot;neither DISPLAY nor WAYLAND_DISPLAY is set&quot;</extracomment>
        <translation>KIVO kann ohne Bildschirmanzeige nicht gestartet werden: %1</translation>
    </message>
</context>
</TS>

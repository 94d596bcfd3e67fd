<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AppDelegate</name>
    <message>
        <source>KIVO Settings</source>
        <extracomment>The settings window&apos;s title</extracomment>
        <translation>Impostazioni di KIVO</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <source>Failed to set launch at login: %1</source>
        <extracomment>%1 is the reason, such as a file that KIVO leaves as it is</extracomment>
        <translation>Impossibile impostare l&apos;avvio all&apos;accesso: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationInstance</name>
    <message>
        <source>cannot reach a running KIVO without a session bus</source>
        <translation>impossibile raggiungere un KIVO in esecuzione senza un bus di sessione</translation>
    </message>
    <message>
        <source>cannot ask the session bus for KIVO: %1</source>
        <translation>impossibile cercare KIVO sul bus di sessione: %1</translation>
    </message>
    <message>
        <source>the running KIVO did not take the command: %1</source>
        <translation>il KIVO in esecuzione non ha accettato il comando: %1</translation>
    </message>
    <message>
        <source>it did not answer within %1 s; the command is withdrawn and will not be carried out later</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>non ha risposto entro %1 s; il comando è stato ritirato e non verrà eseguito in seguito</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Conversation</source>
        <translation>Conversazione</translation>
    </message>
    <message>
        <source>Load earlier messages</source>
        <translation>Carica i messaggi precedenti</translation>
    </message>
</context>
<context>
    <name>ClientError</name>
    <message>
        <source>Could not read the server&apos;s answer: %1</source>
        <extracomment>%1 says what is wrong with the answer, such as &quot;data.messages[2].role must be a string, not a number&quot;</extracomment>
        <translation>Impossibile leggere la risposta del server: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>KIVO lives in the tray. Without a command it starts, or opens the panel of the KIVO that runs already; the commands act on the KIVO that runs, and toggle and settings start it first if none does.</source>
        <extracomment>kivo --help; &quot;toggle&quot; and &quot;settings&quot; are commands and stay as they are</extracomment>
        <translation>KIVO risiede nell&apos;area di notifica. Senza un comando si avvia, oppure apre il pannello del KIVO già in esecuzione; i comandi agiscono sul KIVO in esecuzione, e toggle e settings prima lo avviano se non è in esecuzione.</translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>kivo --help: the name of the argument</extracomment>
        <translation>comando</translation>
    </message>
    <message>
        <source>toggle: open or close the panel. settings: open the settings. quit: end KIVO.</source>
        <extracomment>kivo --help; &quot;toggle&quot;, &quot;settings&quot; and &quot;quit&quot; are the commands and stay as they are</extracomment>
        <translation>toggle: apre o chiude il pannello. settings: apre le impostazioni. quit: chiude KIVO.</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>un solo comando alla volta</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando sconosciuto «%1»</translation>
    </message>
    <message>
        <source>kivo: %1 (see kivo --help)</source>
        <extracomment>%1 says what is wrong with the command line</extracomment>
        <translation>kivo: %1 (vedere kivo --help)</translation>
    </message>
    <message>
        <source>KIVO is not running.</source>
        <translation>KIVO non è in esecuzione.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettingsView</name>
    <message>
        <source>Authentication</source>
        <translation>Autenticazione</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Chiave API</translation>
    </message>
    <message>
        <source>Hide API Key</source>
        <translation>Nascondi la chiave API</translation>
    </message>
    <message>
        <source>Show API Key</source>
        <translation>Mostra la chiave API</translation>
    </message>
    <message>
        <source>No secret service answered, so the key is kept only until KIVO quits.</source>
        <translation>Nessun servizio portachiavi ha risposto, quindi la chiave viene conservata solo fino alla chiusura di KIVO.</translation>
    </message>
    <message>
        <source>To create an API key:</source>
        <translation>Per creare una chiave API:</translation>
    </message>
    <message>
        <source>1. Visit %1/settings#developer</source>
        <translation>1. Visitare %1/settings#developer</translation>
    </message>
    <message>
        <source>2. Type a memorable token name</source>
        <translation>2. Digitare un nome per il token facile da ricordare</translation>
    </message>
    <message>
        <source>3. Press Generate Token</source>
        <translation>3. Premere «Generate Token»</translation>
    </message>
    <message>
        <source>4. Copy the token into the field above</source>
        <translation>4. Copiare il token nel campo qui sopra</translation>
    </message>
    <message>
        <source>Open Developer Settings</source>
        <translation>Apri le impostazioni sviluppatore</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Copy</source>
        <extracomment>A message&apos;s context menu: copies the selected text</extracomment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copia il messaggio</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>The accessible name of a message&apos;s context menu</extracomment>
        <translation>Messaggio</translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message>
        <source>Please configure your API key in Settings</source>
        <translation>Configurare la chiave API nelle Impostazioni</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>Impossibile inviare il messaggio: %1</translation>
    </message>
    <message>
        <source>Failed to load history: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>Impossibile caricare la cronologia: %1</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open KIVO</source>
        <translation>Apri KIVO</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are names of environment variables</extracomment>
        <translation>né DISPLAY né WAYLAND_DISPLAY sono impostate</translation>
    </message>
    <message>
        <source>kivo: cannot start KIVO: %1</source>
        <translation>kivo: impossibile avviare KIVO: %1</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>Start a conversation</source>
        <translation>Inizia una conversazione</translation>
    </message>
    <message>
        <source>Type a message below to chat with KIVO</source>
        <translation>Scrivere un messaggio qui sotto per conversare con KIVO</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <source>Dismiss error</source>
        <translation>Chiudi l&apos;errore</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Checking...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Not tested</source>
        <translation>Non verificato</translation>
    </message>
    <message>
        <source>Popover Size</source>
        <translation>Dimensione del pannello</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Enable Notifications</source>
        <translation>Abilita le notifiche</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Global Hotkey</source>
        <translation>Scorciatoia da tastiera globale</translation>
    </message>
    <message>
        <source>Enable Hotkey</source>
        <translation>Abilita la scorciatoia da tastiera</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Bound: works in every application</source>
        <translation>Assegnata: funziona in tutte le applicazioni</translation>
    </message>
    <message>
        <source>Waiting for the desktop to bind it...</source>
        <translation>In attesa che il desktop la assegni...</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>Non disponibile su questo desktop: %1</translation>
    </message>
    <message>
        <source>Bind this command in the desktop&apos;s keyboard settings instead:</source>
        <translation>Assegnare invece questo comando nelle impostazioni della tastiera del desktop:</translation>
    </message>
    <message>
        <source>Command to bind</source>
        <translation>Comando da assegnare</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy command</source>
        <translation>Copia il comando</translation>
    </message>
    <message>
        <source>Copy the command to the clipboard</source>
        <translation>Copia il comando negli appunti</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Stato della connessione</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>Esci da KIVO</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>the platform &quot;%1&quot; has neither an X server nor a Wayland session</source>
        <translation>la piattaforma «%1» non ha né un server X né una sessione Wayland</translation>
    </message>
    <message>
        <source>no way to bind global shortcuts was set up</source>
        <translation>non è stato predisposto alcun modo per assegnare scorciatoie da tastiera globali</translation>
    </message>
    <message>
        <source>replaced by a later registration</source>
        <translation>sostituita da una registrazione successiva</translation>
    </message>
    <message>
        <source>no D-Bus session bus to reach the desktop portal%1</source>
        <extracomment>%1 is empty, or D-Bus&apos;s own reason in brackets after a space</extracomment>
        <translation>nessun bus di sessione D-Bus per raggiungere il portale del desktop%1</translation>
    </message>
    <message>
        <source>the key code %1 names no key the desktop portal knows</source>
        <translation>il codice tasto %1 non indica alcun tasto noto al portale del desktop</translation>
    </message>
    <message>
        <source>the desktop portal bound no shortcut (an empty list)</source>
        <translation>il portale del desktop non ha assegnato alcuna scorciatoia (un elenco vuoto)</translation>
    </message>
    <message>
        <source>the desktop portal did not bind KIVO&apos;s shortcut</source>
        <translation>il portale del desktop non ha assegnato la scorciatoia di KIVO</translation>
    </message>
    <message>
        <source>no desktop portal answers (%1)</source>
        <translation>nessun portale del desktop risponde (%1)</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (%1)</source>
        <translation>il portale del desktop non ha l&apos;interfaccia GlobalShortcuts (%1)</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (version %1)</source>
        <translation>il portale del desktop non ha l&apos;interfaccia GlobalShortcuts (versione %1)</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s %1 failed: %2</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is D-Bus&apos;s own reason</extracomment>
        <translation>la chiamata %1 del portale del desktop non è riuscita: %2</translation>
    </message>
    <message>
        <source>the desktop portal refused %1 (response %2)</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is the portal&apos;s response number</extracomment>
        <translation>il portale del desktop ha rifiutato %1 (risposta %2)</translation>
    </message>
    <message>
        <source>no application is running to receive key events</source>
        <translation>nessuna applicazione è in esecuzione per ricevere gli eventi della tastiera</translation>
    </message>
    <message>
        <source>the key code %1 names no key that can be bound</source>
        <translation>il codice tasto %1 non indica alcun tasto assegnabile</translation>
    </message>
    <message>
        <source>the keyboard layout has no %1 key</source>
        <extracomment>%1 is the key&apos;s name, such as &quot;F12&quot;</extracomment>
        <translation>il layout di tastiera non ha il tasto %1</translation>
    </message>
    <message>
        <source>another application has taken this key combination</source>
        <translation>un&apos;altra applicazione usa già questa combinazione di tasti</translation>
    </message>
    <message>
        <source>the X server refused the key grab (X error %1)</source>
        <translation>il server X ha rifiutato la cattura del tasto (errore X %1)</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderView</name>
    <message>
        <source>Press keys...</source>
        <translation>Premere i tasti...</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
</context>
<context>
    <name>InputField</name>
    <message>
        <source>Message KIVO...</source>
        <extracomment>The message field&apos;s placeholder; &quot;Message&quot; is a verb here</extracomment>
        <translation>Messaggio per KIVO...</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Invia il messaggio</translation>
    </message>
</context>
<context>
    <name>KIVOError</name>
    <message>
        <source>HTTP error: %1</source>
        <extracomment>%1 is the HTTP status code</extracomment>
        <translation>Errore HTTP: %1</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>Risposta del server non valida</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Failed to get tier</source>
        <extracomment>The service answers each message under a model tier, which KIVO reads and switches</extracomment>
        <translation>Impossibile ottenere il livello del modello</translation>
    </message>
    <message>
        <source>Failed to set tier</source>
        <translation>Impossibile cambiare il livello del modello</translation>
    </message>
    <message>
        <source>Failed to get segment status</source>
        <extracomment>A segment is a task the service works on for the account</extracomment>
        <translation>Impossibile ottenere lo stato del segmento</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>%1 is a link; KIVO leaves it as it is</source>
        <translation>%1 è un collegamento; KIVO lo lascia com&apos;è</translation>
    </message>
    <message>
        <source>%1 was not written by KIVO; KIVO leaves it as it is</source>
        <translation>%1 non è stato scritto da KIVO; KIVO lo lascia com&apos;è</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>You</source>
        <extracomment>Who wrote a message: the user</extracomment>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Copia il codice</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copia il messaggio</translation>
    </message>
</context>
<context>
    <name>NoTrayNotice</name>
    <message>
        <source>This desktop shows no tray icon. Press %1 to open KIVO again.</source>
        <extracomment>%1 is a key combination such as ⌃⇧K</extracomment>
        <translation>Questo desktop non mostra icone nell&apos;area di notifica. Premere %1 per riaprire KIVO.</translation>
    </message>
    <message>
        <source>This desktop shows no tray icon. To open KIVO again, bind the command &quot;%1 toggle&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the program&apos;s name; &quot;toggle&quot; is part of the command and stays as it is</extracomment>
        <translation>Questo desktop non mostra icone nell&apos;area di notifica. Per riaprire KIVO, assegnare il comando «%1 toggle» a un tasto nelle impostazioni della tastiera del desktop.</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>[ SEGMENT ACTIVE ]</source>
        <extracomment>Shown while the service works on a task of its own for the account</extracomment>
        <translation>[ SEGMENTO ATTIVO ]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Said and shown for a moment after a copy to the clipboard</extracomment>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>KIVO replied: %1</source>
        <extracomment>Read out when a reply lands; %1 is the reply&apos;s beginning</extracomment>
        <translation>KIVO ha risposto: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Read out when the error banner shows; %1 is its text</extracomment>
        <translation>Errore: %1</translation>
    </message>
</context>
<context>
    <name>PortalHotkeyBackend</name>
    <message>
        <source>Open or close the KIVO panel</source>
        <extracomment>The shortcut&apos;s description in the desktop&apos;s keyboard settings</extracomment>
        <translation>Apri o chiudi il pannello di KIVO</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>The proxy refused the connection</source>
        <translation>Il proxy ha rifiutato la connessione</translation>
    </message>
    <message>
        <source>The proxy closed the connection</source>
        <translation>Il proxy ha chiuso la connessione</translation>
    </message>
    <message>
        <source>The proxy could not be found</source>
        <translation>Impossibile trovare il proxy</translation>
    </message>
    <message>
        <source>The proxy did not answer</source>
        <translation>Il proxy non ha risposto</translation>
    </message>
    <message>
        <source>The proxy asks for a user name and password</source>
        <translation>Il proxy richiede un nome utente e una password</translation>
    </message>
    <message>
        <source>The proxy did not accept the user name and password</source>
        <translation>Il proxy non ha accettato il nome utente e la password</translation>
    </message>
    <message>
        <source>The proxy failed: %1</source>
        <translation>Errore del proxy: %1</translation>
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
        <translation>Proxy di sistema</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nessun proxy</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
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
        <translation>Tipo di proxy %1</translation>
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
        <translation>Host del proxy</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>3128</source>
        <translation>3128</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Porta del proxy</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Nome utente del proxy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Password del proxy</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>The proxy needs a host name</source>
        <translation>Il proxy necessita di un nome host</translation>
    </message>
    <message>
        <source>The proxy port must be a number from 1 to 65535</source>
        <translation>La porta del proxy deve essere un numero da 1 a 65535</translation>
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
        <translation>Generale</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
</context>
<context>
    <name>TierRestore</name>
    <message>
        <source>Failed to restore the model tier: %1</source>
        <extracomment>The service answers each message under a model tier and KIVO switches back afterwards; %1 is the reason</extracomment>
        <translation>Impossibile ripristinare il livello del modello: %1</translation>
    </message>
</context>
<context>
    <name>TransportError</name>
    <message>
        <source>The request timed out</source>
        <translation>Tempo scaduto per la richiesta</translation>
    </message>
    <message>
        <source>The response is too large</source>
        <translation>La risposta è troppo grande</translation>
    </message>
    <message>
        <source>The API key contains a line break and cannot be sent</source>
        <translation>La chiave API contiene un a capo e non può essere inviata</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: %1</source>
        <extracomment>%1 is the network library&apos;s reason, such as &quot;Decompression failed&quot;</extracomment>
        <translation>Non è stato possibile leggere la risposta del server: %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Open KIVO</source>
        <translation>Apri KIVO</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>Esci da KIVO</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot start KIVO without a display: %1</source>
        <extracomment>%1 says what is missing, such as &quot;neither DISPLAY nor WAYLAND_DISPLAY is set&quot;</extracomment>
        <translation>impossibile avviare KIVO senza un display: %1</translation>
    </message>
</context>
</TS>

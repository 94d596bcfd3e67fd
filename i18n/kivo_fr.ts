<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppDelegate</name>
    <message>
        <source>KIVO Settings</source>
        <extracomment>The settings window&apos;s title</extracomment>
        <translation>Paramètres de KIVO</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <source>Failed to set launch at login: %1</source>
        <extracomment>%1 is the reason, such as a file that KIVO leaves as it is</extracomment>
        <translation>Impossible de configurer le lancement à l&apos;ouverture de session&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationInstance</name>
    <message>
        <source>cannot reach a running KIVO without a session bus</source>
        <translation>impossible de joindre un KIVO en cours d&apos;exécution sans bus de session</translation>
    </message>
    <message>
        <source>cannot ask the session bus for KIVO: %1</source>
        <translation>impossible de rechercher KIVO sur le bus de session&#xa0;: %1</translation>
    </message>
    <message>
        <source>the running KIVO did not take the command: %1</source>
        <translation>le KIVO en cours d&apos;exécution n&apos;a pas accepté la commande&#xa0;: %1</translation>
    </message>
    <message>
        <source>it did not answer within %1 s; the command is withdrawn and will not be carried out later</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>il n&apos;a pas répondu dans les %1&#xa0;s&#xa0;; la commande est annulée et ne sera pas exécutée plus tard</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Conversation</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <source>Load earlier messages</source>
        <translation>Charger les messages précédents</translation>
    </message>
</context>
<context>
    <name>ClientError</name>
    <message>
        <source>Could not read the server&apos;s answer: %1</source>
        <extracomment>%1 says what is wrong with the answer, such as &quot;data.messages[2].role must be a string, not a number&quot;</extracomment>
        <translation>Impossible de lire la réponse du serveur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>KIVO lives in the tray. Without a command it starts, or opens the panel of the KIVO that runs already; the commands act on the KIVO that runs, and toggle and settings start it first if none does.</source>
        <extracomment>kivo --help; &quot;toggle&quot; and &quot;settings&quot; are commands and stay as they are</extracomment>
        <translation>KIVO réside dans la zone de notification. Sans commande, il démarre, ou ouvre le panneau du KIVO déjà en cours d&apos;exécution&#xa0;; les commandes agissent sur le KIVO en cours d&apos;exécution, et toggle et settings le démarrent d&apos;abord s&apos;il ne l&apos;est pas.</translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>kivo --help: the name of the argument</extracomment>
        <translation>commande</translation>
    </message>
    <message>
        <source>toggle: open or close the panel. settings: open the settings. quit: end KIVO.</source>
        <extracomment>kivo --help; &quot;toggle&quot;, &quot;settings&quot; and &quot;quit&quot; are the commands and stay as they are</extracomment>
        <translation>toggle&#xa0;: ouvrir ou fermer le panneau. settings&#xa0;: ouvrir les paramètres. quit&#xa0;: quitter KIVO.</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>une seule commande à la fois</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>kivo: %1 (see kivo --help)</source>
        <extracomment>%1 says what is wrong with the command line</extracomment>
        <translation>kivo: %1 (voir kivo --help)</translation>
    </message>
    <message>
        <source>KIVO is not running.</source>
        <translation>KIVO n&apos;est pas en cours d&apos;exécution.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettingsView</name>
    <message>
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Clé d&apos;API</translation>
    </message>
    <message>
        <source>Hide API Key</source>
        <translation>Masquer la clé d&apos;API</translation>
    </message>
    <message>
        <source>Show API Key</source>
        <translation>Afficher la clé d&apos;API</translation>
    </message>
    <message>
        <source>No secret service answered, so the key is kept only until KIVO quits.</source>
        <translation>Aucun trousseau de clés n&apos;a répondu&#xa0;: la clé n&apos;est conservée que jusqu&apos;à la fermeture de KIVO.</translation>
    </message>
    <message>
        <source>To create an API key:</source>
        <translation>Pour créer une clé d&apos;API&#xa0;:</translation>
    </message>
    <message>
        <source>1. Visit %1/settings#developer</source>
        <translation>1. Rendez-vous sur %1/settings#developer</translation>
    </message>
    <message>
        <source>2. Type a memorable token name</source>
        <translation>2. Saisissez un nom de jeton facile à retenir</translation>
    </message>
    <message>
        <source>3. Press Generate Token</source>
        <translation>3. Cliquez sur «&#xa0;Generate Token&#xa0;»</translation>
    </message>
    <message>
        <source>4. Copy the token into the field above</source>
        <translation>4. Copiez le jeton dans le champ ci-dessus</translation>
    </message>
    <message>
        <source>Open Developer Settings</source>
        <translation>Ouvrir les paramètres développeur</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Copy</source>
        <extracomment>A message&apos;s context menu: copies the selected text</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copier le message</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>The accessible name of a message&apos;s context menu</extracomment>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message>
        <source>Please configure your API key in Settings</source>
        <translation>Veuillez configurer votre clé d&apos;API dans les Paramètres</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>Impossible d&apos;envoyer le message&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to load history: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>Impossible de charger l&apos;historique&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open KIVO</source>
        <translation>Ouvrir KIVO</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are names of environment variables</extracomment>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</translation>
    </message>
    <message>
        <source>kivo: cannot start KIVO: %1</source>
        <translation>kivo: impossible de démarrer KIVO&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>Start a conversation</source>
        <translation>Commencez une conversation</translation>
    </message>
    <message>
        <source>Type a message below to chat with KIVO</source>
        <translation>Saisissez un message ci-dessous pour discuter avec KIVO</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <source>Dismiss error</source>
        <translation>Fermer le message d&apos;erreur</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Not tested</source>
        <translation>Non testé</translation>
    </message>
    <message>
        <source>Popover Size</source>
        <translation>Taille du panneau</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Enable Notifications</source>
        <translation>Activer les notifications</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Global Hotkey</source>
        <translation>Raccourci clavier global</translation>
    </message>
    <message>
        <source>Enable Hotkey</source>
        <translation>Activer le raccourci clavier</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Bound: works in every application</source>
        <translation>Attribué&#xa0;: fonctionne dans toutes les applications</translation>
    </message>
    <message>
        <source>Waiting for the desktop to bind it...</source>
        <translation>En attente de l&apos;attribution par le bureau...</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>Non disponible sur ce bureau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bind this command in the desktop&apos;s keyboard settings instead:</source>
        <translation>Attribuez plutôt cette commande à un raccourci dans les paramètres du clavier du bureau&#xa0;:</translation>
    </message>
    <message>
        <source>Command to bind</source>
        <translation>Commande à attribuer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy command</source>
        <translation>Copier la commande</translation>
    </message>
    <message>
        <source>Copy the command to the clipboard</source>
        <translation>Copier la commande dans le presse-papiers</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>Quitter KIVO</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>the platform &quot;%1&quot; has neither an X server nor a Wayland session</source>
        <translation>la plateforme «&#xa0;%1&#xa0;» n&apos;a ni serveur X ni session Wayland</translation>
    </message>
    <message>
        <source>no way to bind global shortcuts was set up</source>
        <translation>aucun moyen d&apos;attribuer des raccourcis clavier globaux n&apos;a été mis en place</translation>
    </message>
    <message>
        <source>replaced by a later registration</source>
        <translation>remplacé par un enregistrement ultérieur</translation>
    </message>
    <message>
        <source>no D-Bus session bus to reach the desktop portal%1</source>
        <extracomment>%1 is empty, or D-Bus&apos;s own reason in brackets after a space</extracomment>
        <translation>aucun bus de session D-Bus pour joindre le portail du bureau%1</translation>
    </message>
    <message>
        <source>the key code %1 names no key the desktop portal knows</source>
        <translation>le code de touche %1 ne désigne aucune touche connue du portail du bureau</translation>
    </message>
    <message>
        <source>the desktop portal bound no shortcut (an empty list)</source>
        <translation>le portail du bureau n&apos;a attribué aucun raccourci (liste vide)</translation>
    </message>
    <message>
        <source>the desktop portal did not bind KIVO&apos;s shortcut</source>
        <translation>le portail du bureau n&apos;a pas attribué le raccourci de KIVO</translation>
    </message>
    <message>
        <source>no desktop portal answers (%1)</source>
        <translation>aucun portail du bureau ne répond (%1)</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (%1)</source>
        <translation>le portail du bureau n&apos;a pas d&apos;interface GlobalShortcuts (%1)</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (version %1)</source>
        <translation>le portail du bureau n&apos;a pas d&apos;interface GlobalShortcuts (version %1)</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s %1 failed: %2</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is D-Bus&apos;s own reason</extracomment>
        <translation>l&apos;appel %1 du portail du bureau a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>the desktop portal refused %1 (response %2)</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is the portal&apos;s response number</extracomment>
        <translation>le portail du bureau a refusé %1 (réponse %2)</translation>
    </message>
    <message>
        <source>no application is running to receive key events</source>
        <translation>aucune application n&apos;est en cours d&apos;exécution pour recevoir les événements clavier</translation>
    </message>
    <message>
        <source>the key code %1 names no key that can be bound</source>
        <translation>le code de touche %1 ne désigne aucune touche pouvant être attribuée</translation>
    </message>
    <message>
        <source>the keyboard layout has no %1 key</source>
        <extracomment>%1 is the key&apos;s name, such as &quot;F12&quot;</extracomment>
        <translation>la disposition du clavier n&apos;a pas de touche %1</translation>
    </message>
    <message>
        <source>another application has taken this key combination</source>
        <translation>une autre application a déjà pris cette combinaison de touches</translation>
    </message>
    <message>
        <source>the X server refused the key grab (X error %1)</source>
        <translation>le serveur X a refusé la capture de la touche (erreur X %1)</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderView</name>
    <message>
        <source>Press keys...</source>
        <translation>Appuyez sur des touches...</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
</context>
<context>
    <name>InputField</name>
    <message>
        <source>Message KIVO...</source>
        <extracomment>The message field&apos;s placeholder; &quot;Message&quot; is a verb here</extracomment>
        <translation>Écrire à KIVO...</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Envoyer le message</translation>
    </message>
</context>
<context>
    <name>KIVOError</name>
    <message>
        <source>HTTP error: %1</source>
        <extracomment>%1 is the HTTP status code</extracomment>
        <translation>Erreur HTTP&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>Réponse du serveur non valide</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Failed to get tier</source>
        <extracomment>The service answers each message under a model tier, which KIVO reads and switches</extracomment>
        <translation>Impossible d&apos;obtenir le niveau du modèle</translation>
    </message>
    <message>
        <source>Failed to set tier</source>
        <translation>Impossible de changer le niveau du modèle</translation>
    </message>
    <message>
        <source>Failed to get segment status</source>
        <extracomment>A segment is a task the service works on for the account</extracomment>
        <translation>Impossible d&apos;obtenir l&apos;état du segment</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>%1 is a link; KIVO leaves it as it is</source>
        <translation>%1 est un lien&#xa0;; KIVO le laisse tel quel</translation>
    </message>
    <message>
        <source>%1 was not written by KIVO; KIVO leaves it as it is</source>
        <translation>%1 n&apos;a pas été écrit par KIVO&#xa0;; KIVO le laisse tel quel</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>You</source>
        <extracomment>Who wrote a message: the user</extracomment>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Copier le code</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copier le message</translation>
    </message>
</context>
<context>
    <name>NoTrayNotice</name>
    <message>
        <source>This desktop shows no tray icon. Press %1 to open KIVO again.</source>
        <extracomment>%1 is a key combination such as ⌃⇧K</extracomment>
        <translation>Ce bureau n&apos;affiche pas d&apos;icône dans la zone de notification. Appuyez sur %1 pour rouvrir KIVO.</translation>
    </message>
    <message>
        <source>This desktop shows no tray icon. To open KIVO again, bind the command &quot;%1 toggle&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the program&apos;s name; &quot;toggle&quot; is part of the command and stays as it is</extracomment>
        <translation>Ce bureau n&apos;affiche pas d&apos;icône dans la zone de notification. Pour rouvrir KIVO, attribuez la commande «&#xa0;%1 toggle&#xa0;» à une touche dans les paramètres du clavier du bureau.</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>[ SEGMENT ACTIVE ]</source>
        <extracomment>Shown while the service works on a task of its own for the account</extracomment>
        <translation>[ SEGMENT ACTIF ]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Said and shown for a moment after a copy to the clipboard</extracomment>
        <translation>Copié</translation>
    </message>
    <message>
        <source>KIVO replied: %1</source>
        <extracomment>Read out when a reply lands; %1 is the reply&apos;s beginning</extracomment>
        <translation>KIVO a répondu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Read out when the error banner shows; %1 is its text</extracomment>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PortalHotkeyBackend</name>
    <message>
        <source>Open or close the KIVO panel</source>
        <extracomment>The shortcut&apos;s description in the desktop&apos;s keyboard settings</extracomment>
        <translation>Ouvrir ou fermer le panneau de KIVO</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>The proxy refused the connection</source>
        <translation>Le serveur mandataire a refusé la connexion</translation>
    </message>
    <message>
        <source>The proxy closed the connection</source>
        <translation>Le serveur mandataire a fermé la connexion</translation>
    </message>
    <message>
        <source>The proxy could not be found</source>
        <translation>Le serveur mandataire est introuvable</translation>
    </message>
    <message>
        <source>The proxy did not answer</source>
        <translation>Le serveur mandataire n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>The proxy asks for a user name and password</source>
        <translation>Le serveur mandataire demande un nom d&apos;utilisateur et un mot de passe</translation>
    </message>
    <message>
        <source>The proxy did not accept the user name and password</source>
        <translation>Le serveur mandataire n&apos;a pas accepté le nom d&apos;utilisateur et le mot de passe</translation>
    </message>
    <message>
        <source>The proxy failed: %1</source>
        <translation>Erreur du serveur mandataire&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ProxySection</name>
    <message>
        <source>Proxy</source>
        <translation>Serveur mandataire</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Mandataire du système</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Aucun mandataire</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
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
        <translation>Type de mandataire %1</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>proxy.example.com</source>
        <translation>proxy.example.com</translation>
    </message>
    <message>
        <source>Proxy host</source>
        <translation>Hôte du mandataire</translation>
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
        <translation>Port du mandataire</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Nom d&apos;utilisateur du mandataire</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Mot de passe du mandataire</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>The proxy needs a host name</source>
        <translation>Un nom d&apos;hôte est requis pour le serveur mandataire</translation>
    </message>
    <message>
        <source>The proxy port must be a number from 1 to 65535</source>
        <translation>Le port du serveur mandataire doit être un nombre compris entre 1 et 65535</translation>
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
        <translation>Général</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>TierRestore</name>
    <message>
        <source>Failed to restore the model tier: %1</source>
        <extracomment>The service answers each message under a model tier and KIVO switches back afterwards; %1 is the reason</extracomment>
        <translation>Impossible de rétablir le niveau du modèle&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TransportError</name>
    <message>
        <source>The request timed out</source>
        <translation>Le délai d&apos;attente de la requête a expiré</translation>
    </message>
    <message>
        <source>The response is too large</source>
        <translation>La réponse est trop volumineuse</translation>
    </message>
    <message>
        <source>The API key contains a line break and cannot be sent</source>
        <translation>La clé d&apos;API contient un saut de ligne et ne peut pas être envoyée</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: %1</source>
        <extracomment>%1 is the network library&apos;s reason, such as &quot;Decompression failed&quot;</extracomment>
        <translation>La réponse du serveur n&apos;a pas pu être lue&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Open KIVO</source>
        <translation>Ouvrir KIVO</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>Quitter KIVO</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot start KIVO without a display: %1</source>
        <extracomment>%1 says what is missing, such as &quot;neither DISPLAY nor WAYLAND_DISPLAY is set&quot;</extracomment>
        <translation>impossible de démarrer KIVO sans affichage&#xa0;: %1</translation>
    </message>
</context>
</TS>

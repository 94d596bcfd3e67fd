<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppDelegate</name>
    <message>
        <source>KIVO Settings</source>
        <extracomment>The settings window&apos;s title</extracomment>
        <translation>Configurações do KIVO</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <source>Failed to set launch at login: %1</source>
        <extracomment>%1 is the reason, such as a file that KIVO leaves as it is</extracomment>
        <translation>Falha ao configurar a inicialização ao fazer login: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationInstance</name>
    <message>
        <source>cannot reach a running KIVO without a session bus</source>
        <translation>não é possível contatar o KIVO em execução sem um barramento de sessão</translation>
    </message>
    <message>
        <source>cannot ask the session bus for KIVO: %1</source>
        <translation>não é possível consultar o barramento de sessão sobre o KIVO: %1</translation>
    </message>
    <message>
        <source>the running KIVO did not take the command: %1</source>
        <translation>o KIVO em execução não aceitou o comando: %1</translation>
    </message>
    <message>
        <source>it did not answer within %1 s; the command is withdrawn and will not be carried out later</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>ele não respondeu em %1 s; o comando foi cancelado e não será executado mais tarde</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Conversation</source>
        <translation>Conversa</translation>
    </message>
    <message>
        <source>Load earlier messages</source>
        <translation>Carregar mensagens anteriores</translation>
    </message>
</context>
<context>
    <name>ClientError</name>
    <message>
        <source>Could not read the server&apos;s answer: %1</source>
        <extracomment>%1 says what is wrong with the answer, such as &quot;data.messages[2].role must be a string, not a number&quot;</extracomment>
        <translation>Não foi possível ler a resposta do servidor: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>KIVO lives in the tray. Without a command it starts, or opens the panel of the KIVO that runs already; the commands act on the KIVO that runs, and toggle and settings start it first if none does.</source>
        <extracomment>kivo --help; &quot;toggle&quot; and &quot;settings&quot; are commands and stay as they are</extracomment>
        <translation>O KIVO fica na bandeja do sistema. Sem um comando, ele é iniciado ou abre o painel do KIVO que já está em execução; os comandos agem sobre o KIVO em execução, e toggle e settings o iniciam antes, caso nenhum esteja em execução.</translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>kivo --help: the name of the argument</extracomment>
        <translation>comando</translation>
    </message>
    <message>
        <source>toggle: open or close the panel. settings: open the settings. quit: end KIVO.</source>
        <extracomment>kivo --help; &quot;toggle&quot;, &quot;settings&quot; and &quot;quit&quot; are the commands and stay as they are</extracomment>
        <translation>toggle: abre ou fecha o painel. settings: abre as configurações. quit: encerra o KIVO.</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>um comando por vez</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>kivo: %1 (see kivo --help)</source>
        <extracomment>%1 says what is wrong with the command line</extracomment>
        <translation>kivo: %1 (consulte kivo --help)</translation>
    </message>
    <message>
        <source>KIVO is not running.</source>
        <translation>O KIVO não está em execução.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettingsView</name>
    <message>
        <source>Authentication</source>
        <translation>Autenticação</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Chave de API</translation>
    </message>
    <message>
        <source>Hide API Key</source>
        <translation>Ocultar chave de API</translation>
    </message>
    <message>
        <source>Show API Key</source>
        <translation>Mostrar chave de API</translation>
    </message>
    <message>
        <source>No secret service answered, so the key is kept only until KIVO quits.</source>
        <translation>Nenhum serviço de segredos respondeu, então a chave será mantida apenas até o KIVO ser encerrado.</translation>
    </message>
    <message>
        <source>To create an API key:</source>
        <translation>Para criar uma chave de API:</translation>
    </message>
    <message>
        <source>1. Visit %1/settings#developer</source>
        <translation>1. Acesse %1/settings#developer</translation>
    </message>
    <message>
        <source>2. Type a memorable token name</source>
        <translation>2. Digite um nome fácil de lembrar para o token</translation>
    </message>
    <message>
        <source>3. Press Generate Token</source>
        <translation>3. Clique em “Generate Token”</translation>
    </message>
    <message>
        <source>4. Copy the token into the field above</source>
        <translation>4. Copie o token no campo acima</translation>
    </message>
    <message>
        <source>Open Developer Settings</source>
        <translation>Abrir configurações de desenvolvedor</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Copy</source>
        <extracomment>A message&apos;s context menu: copies the selected text</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copiar mensagem</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>The accessible name of a message&apos;s context menu</extracomment>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message>
        <source>Please configure your API key in Settings</source>
        <translation>Configure sua chave de API nas Configurações</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>Falha ao enviar a mensagem: %1</translation>
    </message>
    <message>
        <source>Failed to load history: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>Falha ao carregar o histórico: %1</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open KIVO</source>
        <translation>Abrir o KIVO</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are names of environment variables</extracomment>
        <translation>nenhuma das variáveis DISPLAY e WAYLAND_DISPLAY está definida</translation>
    </message>
    <message>
        <source>kivo: cannot start KIVO: %1</source>
        <translation>kivo: não é possível iniciar o KIVO: %1</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>Start a conversation</source>
        <translation>Inicie uma conversa</translation>
    </message>
    <message>
        <source>Type a message below to chat with KIVO</source>
        <translation>Digite uma mensagem abaixo para conversar com o KIVO</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <source>Dismiss error</source>
        <translation>Dispensar erro</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Checking...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Not tested</source>
        <translation>Não testado</translation>
    </message>
    <message>
        <source>Popover Size</source>
        <translation>Tamanho do painel</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Enable Notifications</source>
        <translation>Ativar notificações</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Iniciar ao fazer login</translation>
    </message>
    <message>
        <source>Global Hotkey</source>
        <translation>Atalho global</translation>
    </message>
    <message>
        <source>Enable Hotkey</source>
        <translation>Ativar atalho</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Bound: works in every application</source>
        <translation>Atribuído: funciona em todos os aplicativos</translation>
    </message>
    <message>
        <source>Waiting for the desktop to bind it...</source>
        <translation>Aguardando o ambiente de trabalho atribuí-lo...</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>Indisponível neste ambiente de trabalho: %1</translation>
    </message>
    <message>
        <source>Bind this command in the desktop&apos;s keyboard settings instead:</source>
        <translation>Em vez disso, atribua este comando a uma tecla nas configurações de teclado do ambiente de trabalho:</translation>
    </message>
    <message>
        <source>Command to bind</source>
        <translation>Comando a atribuir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy command</source>
        <translation>Copiar comando</translation>
    </message>
    <message>
        <source>Copy the command to the clipboard</source>
        <translation>Copiar o comando para a área de transferência</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Status da conexão</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>Sair do KIVO</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>the platform &quot;%1&quot; has neither an X server nor a Wayland session</source>
        <translation>a plataforma &quot;%1&quot; não tem servidor X nem sessão Wayland</translation>
    </message>
    <message>
        <source>no way to bind global shortcuts was set up</source>
        <translation>nenhuma forma de associar atalhos globais foi configurada</translation>
    </message>
    <message>
        <source>replaced by a later registration</source>
        <translation>substituído por um registro posterior</translation>
    </message>
    <message>
        <source>no D-Bus session bus to reach the desktop portal%1</source>
        <extracomment>%1 is empty, or D-Bus&apos;s own reason in brackets after a space</extracomment>
        <translation>não há barramento de sessão D-Bus para alcançar o portal da área de trabalho%1</translation>
    </message>
    <message>
        <source>the key code %1 names no key the desktop portal knows</source>
        <translation>o código de tecla %1 não corresponde a nenhuma tecla que o portal da área de trabalho conheça</translation>
    </message>
    <message>
        <source>the desktop portal bound no shortcut (an empty list)</source>
        <translation>o portal da área de trabalho não associou nenhum atalho (uma lista vazia)</translation>
    </message>
    <message>
        <source>the desktop portal did not bind KIVO&apos;s shortcut</source>
        <translation>o portal da área de trabalho não associou o atalho do KIVO</translation>
    </message>
    <message>
        <source>no desktop portal answers (%1)</source>
        <translation>nenhum portal da área de trabalho responde (%1)</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (%1)</source>
        <translation>o portal da área de trabalho não tem a interface GlobalShortcuts (%1)</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (version %1)</source>
        <translation>o portal da área de trabalho não tem a interface GlobalShortcuts (versão %1)</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s %1 failed: %2</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is D-Bus&apos;s own reason</extracomment>
        <translation>a chamada %1 do portal da área de trabalho falhou: %2</translation>
    </message>
    <message>
        <source>the desktop portal refused %1 (response %2)</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is the portal&apos;s response number</extracomment>
        <translation>o portal da área de trabalho recusou %1 (resposta %2)</translation>
    </message>
    <message>
        <source>no application is running to receive key events</source>
        <translation>nenhum aplicativo está em execução para receber os eventos de teclado</translation>
    </message>
    <message>
        <source>the key code %1 names no key that can be bound</source>
        <translation>o código de tecla %1 não corresponde a nenhuma tecla que possa ser associada</translation>
    </message>
    <message>
        <source>the keyboard layout has no %1 key</source>
        <extracomment>%1 is the key&apos;s name, such as &quot;F12&quot;</extracomment>
        <translation>o layout do teclado não tem a tecla %1</translation>
    </message>
    <message>
        <source>another application has taken this key combination</source>
        <translation>outro aplicativo já está usando esta combinação de teclas</translation>
    </message>
    <message>
        <source>the X server refused the key grab (X error %1)</source>
        <translation>o servidor X recusou a captura da tecla (erro do X %1)</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderView</name>
    <message>
        <source>Press keys...</source>
        <translation>Pressione as teclas...</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
</context>
<context>
    <name>InputField</name>
    <message>
        <source>Message KIVO...</source>
        <extracomment>The message field&apos;s placeholder; &quot;Message&quot; is a verb here</extracomment>
        <translation>Escreva para o KIVO...</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Enviar mensagem</translation>
    </message>
</context>
<context>
    <name>KIVOError</name>
    <message>
        <source>HTTP error: %1</source>
        <extracomment>%1 is the HTTP status code</extracomment>
        <translation>Erro HTTP: %1</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>Resposta inválida do servidor</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Failed to get tier</source>
        <extracomment>The service answers each message under a model tier, which KIVO reads and switches</extracomment>
        <translation>Falha ao obter o nível do modelo</translation>
    </message>
    <message>
        <source>Failed to set tier</source>
        <translation>Falha ao definir o nível do modelo</translation>
    </message>
    <message>
        <source>Failed to get segment status</source>
        <extracomment>A segment is a task the service works on for the account</extracomment>
        <translation>Falha ao obter o status do segmento</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>%1 is a link; KIVO leaves it as it is</source>
        <translation>%1 é um link; o KIVO o deixa como está</translation>
    </message>
    <message>
        <source>%1 was not written by KIVO; KIVO leaves it as it is</source>
        <translation>%1 não foi criado pelo KIVO; o KIVO o deixa como está</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>You</source>
        <extracomment>Who wrote a message: the user</extracomment>
        <translation>Você</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Copiar código</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copiar mensagem</translation>
    </message>
</context>
<context>
    <name>NoTrayNotice</name>
    <message>
        <source>This desktop shows no tray icon. Press %1 to open KIVO again.</source>
        <extracomment>%1 is a key combination such as ⌃⇧K</extracomment>
        <translation>Este ambiente de trabalho não exibe ícones na bandeja do sistema. Pressione %1 para abrir o KIVO novamente.</translation>
    </message>
    <message>
        <source>This desktop shows no tray icon. To open KIVO again, bind the command &quot;%1 toggle&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the program&apos;s name; &quot;toggle&quot; is part of the command and stays as it is</extracomment>
        <translation>Este ambiente de trabalho não exibe ícones na bandeja do sistema. Para abrir o KIVO novamente, atribua o comando &quot;%1 toggle&quot; a uma tecla nas configurações de teclado do ambiente de trabalho.</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>[ SEGMENT ACTIVE ]</source>
        <extracomment>Shown while the service works on a task of its own for the account</extracomment>
        <translation>[ SEGMENTO ATIVO ]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Said and shown for a moment after a copy to the clipboard</extracomment>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>KIVO replied: %1</source>
        <extracomment>Read out when a reply lands; %1 is the reply&apos;s beginning</extracomment>
        <translation>O KIVO respondeu: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Read out when the error banner shows; %1 is its text</extracomment>
        <translation>Erro: %1</translation>
    </message>
</context>
<context>
    <name>PortalHotkeyBackend</name>
    <message>
        <source>Open or close the KIVO panel</source>
        <extracomment>The shortcut&apos;s description in the desktop&apos;s keyboard settings</extracomment>
        <translation>Abrir ou fechar o painel do KIVO</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>The proxy refused the connection</source>
        <translation>O proxy recusou a conexão</translation>
    </message>
    <message>
        <source>The proxy closed the connection</source>
        <translation>O proxy encerrou a conexão</translation>
    </message>
    <message>
        <source>The proxy could not be found</source>
        <translation>O proxy não foi encontrado</translation>
    </message>
    <message>
        <source>The proxy did not answer</source>
        <translation>O proxy não respondeu</translation>
    </message>
    <message>
        <source>The proxy asks for a user name and password</source>
        <translation>O proxy requer um nome de usuário e uma senha</translation>
    </message>
    <message>
        <source>The proxy did not accept the user name and password</source>
        <translation>O proxy não aceitou o nome de usuário e a senha</translation>
    </message>
    <message>
        <source>The proxy failed: %1</source>
        <translation>Falha no proxy: %1</translation>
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
        <translation>Proxy do sistema</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sem proxy</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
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
        <translation>Tipo de proxy %1</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>proxy.example.com</source>
        <translation>proxy.example.com</translation>
    </message>
    <message>
        <source>Proxy host</source>
        <translation>Servidor do proxy</translation>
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
        <translation>Porta do proxy</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Nome de usuário do proxy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Senha do proxy</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>The proxy needs a host name</source>
        <translation>O proxy precisa de um nome de servidor</translation>
    </message>
    <message>
        <source>The proxy port must be a number from 1 to 65535</source>
        <translation>A porta do proxy deve ser um número de 1 a 65535</translation>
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
        <translation>Geral</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
</context>
<context>
    <name>TierRestore</name>
    <message>
        <source>Failed to restore the model tier: %1</source>
        <extracomment>The service answers each message under a model tier and KIVO switches back afterwards; %1 is the reason</extracomment>
        <translation>Falha ao restaurar o nível do modelo: %1</translation>
    </message>
</context>
<context>
    <name>TransportError</name>
    <message>
        <source>The request timed out</source>
        <translation>O tempo limite da solicitação se esgotou</translation>
    </message>
    <message>
        <source>The response is too large</source>
        <translation>A resposta é grande demais</translation>
    </message>
    <message>
        <source>The API key contains a line break and cannot be sent</source>
        <translation>A chave de API contém uma quebra de linha e não pode ser enviada</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: %1</source>
        <extracomment>%1 is the network library&apos;s reason, such as &quot;Decompression failed&quot;</extracomment>
        <translation>Não foi possível ler a resposta do servidor: %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Open KIVO</source>
        <translation>Abrir o KIVO</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>Sair do KIVO</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot start KIVO without a display: %1</source>
        <extracomment>%1 says what is missing, such as &quot;neither DISPLAY nor WAYLAND_DISPLAY is set&quot;</extracomment>
        <translation>não é possível iniciar o KIVO sem um servidor de exibição: %1</translation>
    </message>
</context>
</TS>

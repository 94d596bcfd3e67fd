<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AppDelegate</name>
    <message>
        <source>KIVO Settings</source>
        <extracomment>The settings window&apos;s title</extracomment>
        <translation>Настройки KIVO</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <source>Failed to set launch at login: %1</source>
        <extracomment>%1 is the reason, such as a file that KIVO leaves as it is</extracomment>
        <translation>Не удалось настроить запуск при входе в систему: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationInstance</name>
    <message>
        <source>cannot reach a running KIVO without a session bus</source>
        <translation>невозможно связаться с запущенным KIVO без сеансовой шины</translation>
    </message>
    <message>
        <source>cannot ask the session bus for KIVO: %1</source>
        <translation>не удаётся запросить у сеансовой шины сведения о KIVO: %1</translation>
    </message>
    <message>
        <source>the running KIVO did not take the command: %1</source>
        <translation>запущенный KIVO не принял команду: %1</translation>
    </message>
    <message>
        <source>it did not answer within %1 s; the command is withdrawn and will not be carried out later</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>он не ответил за %1 с; команда отозвана и не будет выполнена позже</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Conversation</source>
        <translation>Беседа</translation>
    </message>
    <message>
        <source>Load earlier messages</source>
        <translation>Загрузить более ранние сообщения</translation>
    </message>
</context>
<context>
    <name>ClientError</name>
    <message>
        <source>Could not read the server&apos;s answer: %1</source>
        <extracomment>%1 says what is wrong with the answer, such as &quot;data.messages[2].role must be a string, not a number&quot;</extracomment>
        <translation>Не удалось прочитать ответ сервера: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>KIVO lives in the tray. Without a command it starts, or opens the panel of the KIVO that runs already; the commands act on the KIVO that runs, and toggle and settings start it first if none does.</source>
        <extracomment>kivo --help; &quot;toggle&quot; and &quot;settings&quot; are commands and stay as they are</extracomment>
        <translation>KIVO работает в системном лотке. Без команды он запускается или открывает панель уже запущенного KIVO; команды действуют на запущенный KIVO, а toggle и settings сначала запускают его, если он ещё не запущен.</translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>kivo --help: the name of the argument</extracomment>
        <translation>команда</translation>
    </message>
    <message>
        <source>toggle: open or close the panel. settings: open the settings. quit: end KIVO.</source>
        <extracomment>kivo --help; &quot;toggle&quot;, &quot;settings&quot; and &quot;quit&quot; are the commands and stay as they are</extracomment>
        <translation>toggle: открыть или закрыть панель. settings: открыть настройки. quit: завершить работу KIVO.</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>только одна команда за раз</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>kivo: %1 (see kivo --help)</source>
        <extracomment>%1 says what is wrong with the command line</extracomment>
        <translation>kivo: %1 (см. kivo --help)</translation>
    </message>
    <message>
        <source>KIVO is not running.</source>
        <translation>KIVO не запущен.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettingsView</name>
    <message>
        <source>Authentication</source>
        <translation>Аутентификация</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Ключ API</translation>
    </message>
    <message>
        <source>Hide API Key</source>
        <translation>Скрыть ключ API</translation>
    </message>
    <message>
        <source>Show API Key</source>
        <translation>Показать ключ API</translation>
    </message>
    <message>
        <source>No secret service answered, so the key is kept only until KIVO quits.</source>
        <translation>Ни одна служба хранения секретов не ответила, поэтому ключ будет храниться только до завершения работы KIVO.</translation>
    </message>
    <message>
        <source>To create an API key:</source>
        <translation>Чтобы создать ключ API:</translation>
    </message>
    <message>
        <source>1. Visit %1/settings#developer</source>
        <translation>1. Откройте %1/settings#developer</translation>
    </message>
    <message>
        <source>2. Type a memorable token name</source>
        <translation>2. Введите запоминающееся имя токена</translation>
    </message>
    <message>
        <source>3. Press Generate Token</source>
        <translation>3. Нажмите «Generate Token»</translation>
    </message>
    <message>
        <source>4. Copy the token into the field above</source>
        <translation>4. Скопируйте токен в поле выше</translation>
    </message>
    <message>
        <source>Open Developer Settings</source>
        <translation>Открыть настройки разработчика</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Copy</source>
        <extracomment>A message&apos;s context menu: copies the selected text</extracomment>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Копировать сообщение</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>The accessible name of a message&apos;s context menu</extracomment>
        <translation>Сообщение</translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message>
        <source>Please configure your API key in Settings</source>
        <translation>Укажите ключ API в настройках</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>Не удалось отправить сообщение: %1</translation>
    </message>
    <message>
        <source>Failed to load history: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>Не удалось загрузить историю: %1</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open KIVO</source>
        <translation>Открыть KIVO</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are names of environment variables</extracomment>
        <translation>не задана ни DISPLAY, ни WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>kivo: cannot start KIVO: %1</source>
        <translation>kivo: невозможно запустить KIVO: %1</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>Start a conversation</source>
        <translation>Начните беседу</translation>
    </message>
    <message>
        <source>Type a message below to chat with KIVO</source>
        <translation>Введите сообщение ниже, чтобы пообщаться с KIVO</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <source>Dismiss error</source>
        <translation>Закрыть сообщение об ошибке</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Нет подключения</translation>
    </message>
    <message>
        <source>Not tested</source>
        <translation>Не проверено</translation>
    </message>
    <message>
        <source>Popover Size</source>
        <translation>Размер панели</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Маленький</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Большой</translation>
    </message>
    <message>
        <source>Enable Notifications</source>
        <translation>Включить уведомления</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Global Hotkey</source>
        <translation>Глобальное сочетание клавиш</translation>
    </message>
    <message>
        <source>Enable Hotkey</source>
        <translation>Включить сочетание клавиш</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Bound: works in every application</source>
        <translation>Назначено: работает во всех приложениях</translation>
    </message>
    <message>
        <source>Waiting for the desktop to bind it...</source>
        <translation>Ожидание назначения средой рабочего стола...</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>Недоступно в этой среде рабочего стола: %1</translation>
    </message>
    <message>
        <source>Bind this command in the desktop&apos;s keyboard settings instead:</source>
        <translation>Вместо этого назначьте эту команду клавише в настройках клавиатуры среды рабочего стола:</translation>
    </message>
    <message>
        <source>Command to bind</source>
        <translation>Команда для назначения</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy command</source>
        <translation>Копировать команду</translation>
    </message>
    <message>
        <source>Copy the command to the clipboard</source>
        <translation>Копировать команду в буфер обмена</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Состояние подключения</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>Выйти из KIVO</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>the platform &quot;%1&quot; has neither an X server nor a Wayland session</source>
        <translation>у платформы «%1» нет ни X-сервера, ни сеанса Wayland</translation>
    </message>
    <message>
        <source>no way to bind global shortcuts was set up</source>
        <translation>способ назначения глобальных сочетаний клавиш не настроен</translation>
    </message>
    <message>
        <source>replaced by a later registration</source>
        <translation>заменено более поздней регистрацией</translation>
    </message>
    <message>
        <source>no D-Bus session bus to reach the desktop portal%1</source>
        <extracomment>%1 is empty, or D-Bus&apos;s own reason in brackets after a space</extracomment>
        <translation>нет сеансовой шины D-Bus для связи с порталом рабочего стола%1</translation>
    </message>
    <message>
        <source>the key code %1 names no key the desktop portal knows</source>
        <translation>код клавиши %1 не соответствует ни одной клавише, известной порталу рабочего стола</translation>
    </message>
    <message>
        <source>the desktop portal bound no shortcut (an empty list)</source>
        <translation>портал рабочего стола не назначил ни одного сочетания клавиш (пустой список)</translation>
    </message>
    <message>
        <source>the desktop portal did not bind KIVO&apos;s shortcut</source>
        <translation>портал рабочего стола не назначил сочетание клавиш KIVO</translation>
    </message>
    <message>
        <source>no desktop portal answers (%1)</source>
        <translation>ни один портал рабочего стола не отвечает (%1)</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (%1)</source>
        <translation>у портала рабочего стола нет интерфейса GlobalShortcuts (%1)</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (version %1)</source>
        <translation>у портала рабочего стола нет интерфейса GlobalShortcuts (версия %1)</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s %1 failed: %2</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is D-Bus&apos;s own reason</extracomment>
        <translation>вызов %1 портала рабочего стола завершился ошибкой: %2</translation>
    </message>
    <message>
        <source>the desktop portal refused %1 (response %2)</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is the portal&apos;s response number</extracomment>
        <translation>портал рабочего стола отклонил %1 (ответ %2)</translation>
    </message>
    <message>
        <source>no application is running to receive key events</source>
        <translation>не запущено ни одного приложения, которое получало бы события клавиатуры</translation>
    </message>
    <message>
        <source>the key code %1 names no key that can be bound</source>
        <translation>код клавиши %1 не соответствует ни одной клавише, которую можно назначить</translation>
    </message>
    <message>
        <source>the keyboard layout has no %1 key</source>
        <extracomment>%1 is the key&apos;s name, such as &quot;F12&quot;</extracomment>
        <translation>в раскладке клавиатуры нет клавиши %1</translation>
    </message>
    <message>
        <source>another application has taken this key combination</source>
        <translation>это сочетание клавиш уже занято другим приложением</translation>
    </message>
    <message>
        <source>the X server refused the key grab (X error %1)</source>
        <translation>X-сервер отказал в перехвате клавиши (ошибка X %1)</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderView</name>
    <message>
        <source>Press keys...</source>
        <translation>Нажмите клавиши...</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Сочетание клавиш</translation>
    </message>
</context>
<context>
    <name>InputField</name>
    <message>
        <source>Message KIVO...</source>
        <extracomment>The message field&apos;s placeholder; &quot;Message&quot; is a verb here</extracomment>
        <translation>Напишите KIVO...</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Отправить сообщение</translation>
    </message>
</context>
<context>
    <name>KIVOError</name>
    <message>
        <source>HTTP error: %1</source>
        <extracomment>%1 is the HTTP status code</extracomment>
        <translation>Ошибка HTTP: %1</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>Недопустимый ответ сервера</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Failed to get tier</source>
        <extracomment>The service answers each message under a model tier, which KIVO reads and switches</extracomment>
        <translation>Не удалось получить уровень модели</translation>
    </message>
    <message>
        <source>Failed to set tier</source>
        <translation>Не удалось установить уровень модели</translation>
    </message>
    <message>
        <source>Failed to get segment status</source>
        <extracomment>A segment is a task the service works on for the account</extracomment>
        <translation>Не удалось получить состояние сегмента</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>%1 is a link; KIVO leaves it as it is</source>
        <translation>%1 — это ссылка; KIVO оставляет её без изменений</translation>
    </message>
    <message>
        <source>%1 was not written by KIVO; KIVO leaves it as it is</source>
        <translation>%1 записан не KIVO; KIVO оставляет его без изменений</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Не удаётся создать папку %1</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>You</source>
        <extracomment>Who wrote a message: the user</extracomment>
        <translation>Вы</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Копировать код</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Копировать сообщение</translation>
    </message>
</context>
<context>
    <name>NoTrayNotice</name>
    <message>
        <source>This desktop shows no tray icon. Press %1 to open KIVO again.</source>
        <extracomment>%1 is a key combination such as ⌃⇧K</extracomment>
        <translation>Эта среда рабочего стола не показывает значки в системном лотке. Нажмите %1, чтобы снова открыть KIVO.</translation>
    </message>
    <message>
        <source>This desktop shows no tray icon. To open KIVO again, bind the command &quot;%1 toggle&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the program&apos;s name; &quot;toggle&quot; is part of the command and stays as it is</extracomment>
        <translation>Эта среда рабочего стола не показывает значки в системном лотке. Чтобы снова открыть KIVO, назначьте команду «%1 toggle» клавише в настройках клавиатуры среды рабочего стола.</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>[ SEGMENT ACTIVE ]</source>
        <extracomment>Shown while the service works on a task of its own for the account</extracomment>
        <translation>[ СЕГМЕНТ АКТИВЕН ]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Said and shown for a moment after a copy to the clipboard</extracomment>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>KIVO replied: %1</source>
        <extracomment>Read out when a reply lands; %1 is the reply&apos;s beginning</extracomment>
        <translation>KIVO ответил: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Read out when the error banner shows; %1 is its text</extracomment>
        <translation>Ошибка: %1</translation>
    </message>
</context>
<context>
    <name>PortalHotkeyBackend</name>
    <message>
        <source>Open or close the KIVO panel</source>
        <extracomment>The shortcut&apos;s description in the desktop&apos;s keyboard settings</extracomment>
        <translation>Открыть или закрыть панель KIVO</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>The proxy refused the connection</source>
        <translation>Прокси-сервер отклонил подключение</translation>
    </message>
    <message>
        <source>The proxy closed the connection</source>
        <translation>Прокси-сервер закрыл подключение</translation>
    </message>
    <message>
        <source>The proxy could not be found</source>
        <translation>Не удалось найти прокси-сервер</translation>
    </message>
    <message>
        <source>The proxy did not answer</source>
        <translation>Прокси-сервер не ответил</translation>
    </message>
    <message>
        <source>The proxy asks for a user name and password</source>
        <translation>Прокси-сервер запрашивает имя пользователя и пароль</translation>
    </message>
    <message>
        <source>The proxy did not accept the user name and password</source>
        <translation>Прокси-сервер не принял имя пользователя и пароль</translation>
    </message>
    <message>
        <source>The proxy failed: %1</source>
        <translation>Ошибка прокси-сервера: %1</translation>
    </message>
</context>
<context>
    <name>ProxySection</name>
    <message>
        <source>Proxy</source>
        <translation>Прокси-сервер</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Системный прокси-сервер</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без прокси-сервера</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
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
        <translation>Тип прокси-сервера %1</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>proxy.example.com</source>
        <translation>proxy.example.com</translation>
    </message>
    <message>
        <source>Proxy host</source>
        <translation>Адрес прокси-сервера</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>3128</source>
        <translation>3128</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Порт прокси-сервера</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Имя пользователя прокси-сервера</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Пароль прокси-сервера</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>The proxy needs a host name</source>
        <translation>Не указан адрес прокси-сервера</translation>
    </message>
    <message>
        <source>The proxy port must be a number from 1 to 65535</source>
        <translation>Порт прокси-сервера должен быть числом от 1 до 65535</translation>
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
        <translation>Общие</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
</context>
<context>
    <name>TierRestore</name>
    <message>
        <source>Failed to restore the model tier: %1</source>
        <extracomment>The service answers each message under a model tier and KIVO switches back afterwards; %1 is the reason</extracomment>
        <translation>Не удалось восстановить уровень модели: %1</translation>
    </message>
</context>
<context>
    <name>TransportError</name>
    <message>
        <source>The request timed out</source>
        <translation>Истекло время ожидания запроса</translation>
    </message>
    <message>
        <source>The response is too large</source>
        <translation>Ответ слишком большой</translation>
    </message>
    <message>
        <source>The API key contains a line break and cannot be sent</source>
        <translation>Ключ API содержит перевод строки и не может быть отправлен</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: %1</source>
        <extracomment>%1 is the network library&apos;s reason, such as &quot;Decompression failed&quot;</extracomment>
        <translation>Не удалось прочитать ответ сервера: %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Open KIVO</source>
        <translation>Открыть KIVO</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>Выйти из KIVO</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot start KIVO without a display: %1</source>
        <extracomment>%1 says what is missing, such as &quot;neither DISPLAY nor WAYLAND_DISPLAY is set&quot;</extracomment>
        <translation>невозможно запустить KIVO без дисплея: %1</translation>
    </message>
</context>
</TS>

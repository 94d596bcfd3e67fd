<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AppDelegate</name>
    <message>
        <source>KIVO Settings</source>
        <extracomment>The settings window&apos;s title</extracomment>
        <translation>Налаштування KIVO</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <source>Failed to set launch at login: %1</source>
        <extracomment>%1 is the reason, such as a file that KIVO leaves as it is</extracomment>
        <translation>Не вдалося налаштувати запуск під час входу: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationInstance</name>
    <message>
        <source>cannot reach a running KIVO without a session bus</source>
        <translation>неможливо зв’язатися із запущеним KIVO без сеансової шини</translation>
    </message>
    <message>
        <source>cannot ask the session bus for KIVO: %1</source>
        <translation>не вдалося запитати в сеансової шини про KIVO: %1</translation>
    </message>
    <message>
        <source>the running KIVO did not take the command: %1</source>
        <translation>запущений KIVO не прийняв команду: %1</translation>
    </message>
    <message>
        <source>it did not answer within %1 s; the command is withdrawn and will not be carried out later</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>він не відповів протягом %1 с; команду скасовано, і пізніше її не буде виконано</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Conversation</source>
        <translation>Розмова</translation>
    </message>
    <message>
        <source>Load earlier messages</source>
        <translation>Завантажити попередні повідомлення</translation>
    </message>
</context>
<context>
    <name>ClientError</name>
    <message>
        <source>Could not read the server&apos;s answer: %1</source>
        <extracomment>%1 says what is wrong with the answer, such as &quot;data.messages[2].role must be a string, not a number&quot;</extracomment>
        <translation>Не вдалося прочитати відповідь сервера: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>KIVO lives in the tray. Without a command it starts, or opens the panel of the KIVO that runs already; the commands act on the KIVO that runs, and toggle and settings start it first if none does.</source>
        <extracomment>kivo --help; &quot;toggle&quot; and &quot;settings&quot; are commands and stay as they are</extracomment>
        <translation>KIVO працює в системному лотку. Без команди програма запускається або відкриває панель уже запущеного KIVO; команди діють на запущений KIVO, а toggle і settings спершу запускають його, якщо він ще не працює.</translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>kivo --help: the name of the argument</extracomment>
        <translation>команда</translation>
    </message>
    <message>
        <source>toggle: open or close the panel. settings: open the settings. quit: end KIVO.</source>
        <extracomment>kivo --help; &quot;toggle&quot;, &quot;settings&quot; and &quot;quit&quot; are the commands and stay as they are</extracomment>
        <translation>toggle: відкрити або закрити панель. settings: відкрити налаштування. quit: завершити роботу KIVO.</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>можна вказати лише одну команду</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>невідома команда «%1»</translation>
    </message>
    <message>
        <source>kivo: %1 (see kivo --help)</source>
        <extracomment>%1 says what is wrong with the command line</extracomment>
        <translation>kivo: %1 (див. kivo --help)</translation>
    </message>
    <message>
        <source>KIVO is not running.</source>
        <translation>KIVO не запущено.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettingsView</name>
    <message>
        <source>Authentication</source>
        <translation>Автентифікація</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Ключ API</translation>
    </message>
    <message>
        <source>Hide API Key</source>
        <translation>Сховати ключ API</translation>
    </message>
    <message>
        <source>Show API Key</source>
        <translation>Показати ключ API</translation>
    </message>
    <message>
        <source>No secret service answered, so the key is kept only until KIVO quits.</source>
        <translation>Служба секретів не відповіла, тому ключ зберігатиметься лише до завершення роботи KIVO.</translation>
    </message>
    <message>
        <source>To create an API key:</source>
        <translation>Щоб створити ключ API:</translation>
    </message>
    <message>
        <source>1. Visit %1/settings#developer</source>
        <translation>1. Відкрийте %1/settings#developer</translation>
    </message>
    <message>
        <source>2. Type a memorable token name</source>
        <translation>2. Введіть назву токена, яку легко запам’ятати</translation>
    </message>
    <message>
        <source>3. Press Generate Token</source>
        <translation>3. Натисніть «Generate Token»</translation>
    </message>
    <message>
        <source>4. Copy the token into the field above</source>
        <translation>4. Скопіюйте токен у поле вище</translation>
    </message>
    <message>
        <source>Open Developer Settings</source>
        <translation>Відкрити налаштування розробника</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Copy</source>
        <extracomment>A message&apos;s context menu: copies the selected text</extracomment>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Копіювати повідомлення</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>The accessible name of a message&apos;s context menu</extracomment>
        <translation>Повідомлення</translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message>
        <source>Please configure your API key in Settings</source>
        <translation>Вкажіть ключ API у налаштуваннях</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>Не вдалося надіслати повідомлення: %1</translation>
    </message>
    <message>
        <source>Failed to load history: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>Не вдалося завантажити історію: %1</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open KIVO</source>
        <translation>Відкрити KIVO</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are names of environment variables</extracomment>
        <translation>не задано ні DISPLAY, ні WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>kivo: cannot start KIVO: %1</source>
        <translation>kivo: неможливо запустити KIVO: %1</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>Start a conversation</source>
        <translation>Почніть розмову</translation>
    </message>
    <message>
        <source>Type a message below to chat with KIVO</source>
        <translation>Введіть повідомлення нижче, щоб поспілкуватися з KIVO</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <source>Dismiss error</source>
        <translation>Закрити повідомлення про помилку</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Checking...</source>
        <translation>Перевірка...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>З’єднано</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Немає з’єднання</translation>
    </message>
    <message>
        <source>Not tested</source>
        <translation>Не перевірено</translation>
    </message>
    <message>
        <source>Popover Size</source>
        <translation>Розмір панелі</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Малий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Великий</translation>
    </message>
    <message>
        <source>Enable Notifications</source>
        <translation>Увімкнути сповіщення</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запускати під час входу</translation>
    </message>
    <message>
        <source>Global Hotkey</source>
        <translation>Глобальна комбінація клавіш</translation>
    </message>
    <message>
        <source>Enable Hotkey</source>
        <translation>Увімкнути комбінацію клавіш</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Комбінація клавіш</translation>
    </message>
    <message>
        <source>Bound: works in every application</source>
        <translation>Призначено: працює в усіх програмах</translation>
    </message>
    <message>
        <source>Waiting for the desktop to bind it...</source>
        <translation>Очікування, поки стільниця призначить комбінацію...</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>Недоступно на цій стільниці: %1</translation>
    </message>
    <message>
        <source>Bind this command in the desktop&apos;s keyboard settings instead:</source>
        <translation>Натомість призначте цю команду в налаштуваннях клавіатури стільниці:</translation>
    </message>
    <message>
        <source>Command to bind</source>
        <translation>Команда для призначення</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Copy command</source>
        <translation>Копіювати команду</translation>
    </message>
    <message>
        <source>Copy the command to the clipboard</source>
        <translation>Скопіювати команду до буфера обміну</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Стан з’єднання</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>Вийти з KIVO</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>the platform &quot;%1&quot; has neither an X server nor a Wayland session</source>
        <translation>платформа «%1» не має ні X-сервера, ні сеансу Wayland</translation>
    </message>
    <message>
        <source>no way to bind global shortcuts was set up</source>
        <translation>спосіб призначення глобальних комбінацій клавіш не налаштовано</translation>
    </message>
    <message>
        <source>replaced by a later registration</source>
        <translation>замінено пізнішою реєстрацією</translation>
    </message>
    <message>
        <source>no D-Bus session bus to reach the desktop portal%1</source>
        <extracomment>%1 is empty, or D-Bus&apos;s own reason in brackets after a space</extracomment>
        <translation>немає сеансової шини D-Bus для зв’язку з порталом стільниці%1</translation>
    </message>
    <message>
        <source>the key code %1 names no key the desktop portal knows</source>
        <translation>код клавіші %1 не відповідає жодній клавіші, відомій порталу стільниці</translation>
    </message>
    <message>
        <source>the desktop portal bound no shortcut (an empty list)</source>
        <translation>портал стільниці не призначив жодної комбінації клавіш (порожній список)</translation>
    </message>
    <message>
        <source>the desktop portal did not bind KIVO&apos;s shortcut</source>
        <translation>портал стільниці не призначив комбінацію клавіш KIVO</translation>
    </message>
    <message>
        <source>no desktop portal answers (%1)</source>
        <translation>жоден портал стільниці не відповідає (%1)</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (%1)</source>
        <translation>портал стільниці не має інтерфейсу GlobalShortcuts (%1)</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (version %1)</source>
        <translation>портал стільниці не має інтерфейсу GlobalShortcuts (версія %1)</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s %1 failed: %2</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is D-Bus&apos;s own reason</extracomment>
        <translation>виклик %1 порталу стільниці завершився помилкою: %2</translation>
    </message>
    <message>
        <source>the desktop portal refused %1 (response %2)</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is the portal&apos;s response number</extracomment>
        <translation>портал стільниці відхилив %1 (відповідь %2)</translation>
    </message>
    <message>
        <source>no application is running to receive key events</source>
        <translation>не запущено жодної програми, яка отримувала б події клавіатури</translation>
    </message>
    <message>
        <source>the key code %1 names no key that can be bound</source>
        <translation>код клавіші %1 не відповідає жодній клавіші, яку можна призначити</translation>
    </message>
    <message>
        <source>the keyboard layout has no %1 key</source>
        <extracomment>%1 is the key&apos;s name, such as &quot;F12&quot;</extracomment>
        <translation>у розкладці клавіатури немає клавіші %1</translation>
    </message>
    <message>
        <source>another application has taken this key combination</source>
        <translation>цю комбінацію клавіш уже зайняла інша програма</translation>
    </message>
    <message>
        <source>the X server refused the key grab (X error %1)</source>
        <translation>X-сервер відмовив у захопленні клавіші (помилка X %1)</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderView</name>
    <message>
        <source>Press keys...</source>
        <translation>Натисніть клавіші...</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Комбінація клавіш</translation>
    </message>
</context>
<context>
    <name>InputField</name>
    <message>
        <source>Message KIVO...</source>
        <extracomment>The message field&apos;s placeholder; &quot;Message&quot; is a verb here</extracomment>
        <translation>Напишіть KIVO...</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Надіслати повідомлення</translation>
    </message>
</context>
<context>
    <name>KIVOError</name>
    <message>
        <source>HTTP error: %1</source>
        <extracomment>%1 is the HTTP status code</extracomment>
        <translation>Помилка HTTP: %1</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>Некоректна відповідь сервера</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>Failed to get tier</source>
        <extracomment>The service answers each message under a model tier, which KIVO reads and switches</extracomment>
        <translation>Не вдалося отримати рівень моделі</translation>
    </message>
    <message>
        <source>Failed to set tier</source>
        <translation>Не вдалося змінити рівень моделі</translation>
    </message>
    <message>
        <source>Failed to get segment status</source>
        <extracomment>A segment is a task the service works on for the account</extracomment>
        <translation>Не вдалося отримати стан сегмента</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>%1 is a link; KIVO leaves it as it is</source>
        <translation>%1 — це посилання; KIVO залишає його без змін</translation>
    </message>
    <message>
        <source>%1 was not written by KIVO; KIVO leaves it as it is</source>
        <translation>%1 записано не KIVO; KIVO залишає його без змін</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Не вдається створити теку %1</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>You</source>
        <extracomment>Who wrote a message: the user</extracomment>
        <translation>Ви</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Копіювати код</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Копіювати повідомлення</translation>
    </message>
</context>
<context>
    <name>NoTrayNotice</name>
    <message>
        <source>This desktop shows no tray icon. Press %1 to open KIVO again.</source>
        <extracomment>%1 is a key combination such as ⌃⇧K</extracomment>
        <translation>Ця стільниця не показує значків у системному лотку. Натисніть %1, щоб знову відкрити KIVO.</translation>
    </message>
    <message>
        <source>This desktop shows no tray icon. To open KIVO again, bind the command &quot;%1 toggle&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the program&apos;s name; &quot;toggle&quot; is part of the command and stays as it is</extracomment>
        <translation>Ця стільниця не показує значків у системному лотку. Щоб знову відкрити KIVO, призначте команді «%1 toggle» клавішу в налаштуваннях клавіатури стільниці.</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>[ SEGMENT ACTIVE ]</source>
        <extracomment>Shown while the service works on a task of its own for the account</extracomment>
        <translation>[ СЕГМЕНТ АКТИВНИЙ ]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Said and shown for a moment after a copy to the clipboard</extracomment>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>KIVO replied: %1</source>
        <extracomment>Read out when a reply lands; %1 is the reply&apos;s beginning</extracomment>
        <translation>Відповідь KIVO: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Read out when the error banner shows; %1 is its text</extracomment>
        <translation>Помилка: %1</translation>
    </message>
</context>
<context>
    <name>PortalHotkeyBackend</name>
    <message>
        <source>Open or close the KIVO panel</source>
        <extracomment>The shortcut&apos;s description in the desktop&apos;s keyboard settings</extracomment>
        <translation>Відкрити або закрити панель KIVO</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>The proxy refused the connection</source>
        <translation>Проксі-сервер відхилив з’єднання</translation>
    </message>
    <message>
        <source>The proxy closed the connection</source>
        <translation>Проксі-сервер закрив з’єднання</translation>
    </message>
    <message>
        <source>The proxy could not be found</source>
        <translation>Не вдалося знайти проксі-сервер</translation>
    </message>
    <message>
        <source>The proxy did not answer</source>
        <translation>Проксі-сервер не відповів</translation>
    </message>
    <message>
        <source>The proxy asks for a user name and password</source>
        <translation>Проксі-сервер вимагає ім’я користувача та пароль</translation>
    </message>
    <message>
        <source>The proxy did not accept the user name and password</source>
        <translation>Проксі-сервер не прийняв ім’я користувача та пароль</translation>
    </message>
    <message>
        <source>The proxy failed: %1</source>
        <translation>Помилка проксі-сервера: %1</translation>
    </message>
</context>
<context>
    <name>ProxySection</name>
    <message>
        <source>Proxy</source>
        <translation>Проксі-сервер</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>Системний проксі-сервер</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без проксі-сервера</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручну</translation>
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
        <translation>Тип проксі-сервера %1</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>proxy.example.com</source>
        <translation>proxy.example.com</translation>
    </message>
    <message>
        <source>Proxy host</source>
        <translation>Адреса проксі-сервера</translation>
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
        <translation>Порт проксі-сервера</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необов’язково</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Ім’я користувача проксі-сервера</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Пароль проксі-сервера</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>The proxy needs a host name</source>
        <translation>Не вказано адресу проксі-сервера</translation>
    </message>
    <message>
        <source>The proxy port must be a number from 1 to 65535</source>
        <translation>Порт проксі-сервера має бути числом від 1 до 65535</translation>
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
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>З’єднання</translation>
    </message>
</context>
<context>
    <name>TierRestore</name>
    <message>
        <source>Failed to restore the model tier: %1</source>
        <extracomment>The service answers each message under a model tier and KIVO switches back afterwards; %1 is the reason</extracomment>
        <translation>Не вдалося відновити рівень моделі: %1</translation>
    </message>
</context>
<context>
    <name>TransportError</name>
    <message>
        <source>The request timed out</source>
        <translation>Час очікування запиту вичерпано</translation>
    </message>
    <message>
        <source>The response is too large</source>
        <translation>Відповідь завелика</translation>
    </message>
    <message>
        <source>The API key contains a line break and cannot be sent</source>
        <translation>Ключ API містить розрив рядка, тому його неможливо надіслати</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: %1</source>
        <extracomment>%1 is the network library&apos;s reason, such as &quot;Decompression failed&quot;</extracomment>
        <translation>Не вдалося прочитати відповідь сервера: %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Open KIVO</source>
        <translation>Відкрити KIVO</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>Вийти з KIVO</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot start KIVO without a display: %1</source>
        <extracomment>%1 says what is missing, such as &quot;neither DISPLAY nor WAYLAND_DISPLAY is set&quot;</extracomment>
        <translation>неможливо запустити KIVO без дисплея: %1</translation>
    </message>
</context>
</TS>

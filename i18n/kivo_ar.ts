<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppDelegate</name>
    <message>
        <source>KIVO Settings</source>
        <extracomment>The settings window&apos;s title</extracomment>
        <translation>إعدادات KIVO</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <source>Failed to set launch at login: %1</source>
        <extracomment>%1 is the reason, such as a file that KIVO leaves as it is</extracomment>
        <translation>تعذّر ضبط التشغيل عند تسجيل الدخول: %1</translation>
    </message>
</context>
<context>
    <name>ApplicationInstance</name>
    <message>
        <source>cannot reach a running KIVO without a session bus</source>
        <translation>لا يمكن الوصول إلى KIVO قيد التشغيل دون ناقل الجلسة</translation>
    </message>
    <message>
        <source>cannot ask the session bus for KIVO: %1</source>
        <translation>تعذّر سؤال ناقل الجلسة عن KIVO: %1</translation>
    </message>
    <message>
        <source>the running KIVO did not take the command: %1</source>
        <translation>لم يقبل KIVO قيد التشغيل الأمر: %1</translation>
    </message>
    <message>
        <source>it did not answer within %1 s; the command is withdrawn and will not be carried out later</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>لم يستجب خلال %1 ث؛ سُحب الأمر ولن يُنفَّذ لاحقًا</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Conversation</source>
        <translation>المحادثة</translation>
    </message>
    <message>
        <source>Load earlier messages</source>
        <translation>تحميل الرسائل السابقة</translation>
    </message>
</context>
<context>
    <name>ClientError</name>
    <message>
        <source>Could not read the server&apos;s answer: %1</source>
        <extracomment>%1 says what is wrong with the answer, such as &quot;data.messages[2].role must be a string, not a number&quot;</extracomment>
        <translation>تعذّرت قراءة ردّ الخادم: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>KIVO lives in the tray. Without a command it starts, or opens the panel of the KIVO that runs already; the commands act on the KIVO that runs, and toggle and settings start it first if none does.</source>
        <extracomment>kivo --help; &quot;toggle&quot; and &quot;settings&quot; are commands and stay as they are</extracomment>
        <translation>يعمل KIVO من علبة النظام. دون أمر يبدأ تشغيله، أو يفتح لوحة KIVO العامل بالفعل؛ تعمل الأوامر على KIVO قيد التشغيل، ويشغّله الأمران toggle وsettings أولًا إن لم يكن يعمل.</translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>kivo --help: the name of the argument</extracomment>
        <translation>الأمر</translation>
    </message>
    <message>
        <source>toggle: open or close the panel. settings: open the settings. quit: end KIVO.</source>
        <extracomment>kivo --help; &quot;toggle&quot;, &quot;settings&quot; and &quot;quit&quot; are the commands and stay as they are</extracomment>
        <translation>toggle: فتح اللوحة أو إغلاقها. settings: فتح الإعدادات. quit: إنهاء KIVO.</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>أمر واحد في كل مرة</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>أمر غير معروف «%1»</translation>
    </message>
    <message>
        <source>kivo: %1 (see kivo --help)</source>
        <extracomment>%1 says what is wrong with the command line</extracomment>
        <translation>kivo: %1 (انظر kivo --help)</translation>
    </message>
    <message>
        <source>KIVO is not running.</source>
        <translation>KIVO لا يعمل.</translation>
    </message>
</context>
<context>
    <name>ConnectionSettingsView</name>
    <message>
        <source>Authentication</source>
        <translation>المصادقة</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>مفتاح API</translation>
    </message>
    <message>
        <source>Hide API Key</source>
        <translation>إخفاء مفتاح API</translation>
    </message>
    <message>
        <source>Show API Key</source>
        <translation>إظهار مفتاح API</translation>
    </message>
    <message>
        <source>No secret service answered, so the key is kept only until KIVO quits.</source>
        <translation>لم تستجب أي خدمة لحفظ الأسرار، لذا يُحفظ المفتاح حتى إنهاء KIVO فقط.</translation>
    </message>
    <message>
        <source>To create an API key:</source>
        <translation>لإنشاء مفتاح API:</translation>
    </message>
    <message>
        <source>1. Visit %1/settings#developer</source>
        <translation>1. زُر ‎%1/settings#developer</translation>
    </message>
    <message>
        <source>2. Type a memorable token name</source>
        <translation>2. اكتب اسمًا سهل التذكّر للرمز</translation>
    </message>
    <message>
        <source>3. Press Generate Token</source>
        <translation>3. اضغط زر Generate Token</translation>
    </message>
    <message>
        <source>4. Copy the token into the field above</source>
        <translation>4. انسخ الرمز إلى الحقل أعلاه</translation>
    </message>
    <message>
        <source>Open Developer Settings</source>
        <translation>فتح إعدادات المطوّر</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Copy</source>
        <extracomment>A message&apos;s context menu: copies the selected text</extracomment>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>نسخ الرسالة</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>The accessible name of a message&apos;s context menu</extracomment>
        <translation>الرسالة</translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message>
        <source>Please configure your API key in Settings</source>
        <translation>يُرجى ضبط مفتاح API في الإعدادات</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>تعذّر إرسال الرسالة: %1</translation>
    </message>
    <message>
        <source>Failed to load history: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>تعذّر تحميل السجل: %1</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open KIVO</source>
        <translation>فتح KIVO</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are names of environment variables</extracomment>
        <translation>لم يُضبط DISPLAY ولا WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>kivo: cannot start KIVO: %1</source>
        <translation>kivo: تعذّر تشغيل KIVO: %1</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>Start a conversation</source>
        <translation>ابدأ محادثة</translation>
    </message>
    <message>
        <source>Type a message below to chat with KIVO</source>
        <translation>اكتب رسالة في الأسفل للدردشة مع KIVO</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <source>Dismiss error</source>
        <translation>إغلاق رسالة الخطأ</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Checking...</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Not tested</source>
        <translation>لم يُختبر</translation>
    </message>
    <message>
        <source>Popover Size</source>
        <translation>حجم اللوحة</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>صغير</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>كبير</translation>
    </message>
    <message>
        <source>Enable Notifications</source>
        <translation>تفعيل الإشعارات</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Global Hotkey</source>
        <translation>اختصار عام</translation>
    </message>
    <message>
        <source>Enable Hotkey</source>
        <translation>تفعيل الاختصار</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>الاختصار</translation>
    </message>
    <message>
        <source>Bound: works in every application</source>
        <translation>مُعيَّن: يعمل في كل التطبيقات</translation>
    </message>
    <message>
        <source>Waiting for the desktop to bind it...</source>
        <translation>بانتظار أن يعيّنه سطح المكتب…</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>غير متاح على سطح المكتب هذا: %1</translation>
    </message>
    <message>
        <source>Bind this command in the desktop&apos;s keyboard settings instead:</source>
        <translation>بدلًا من ذلك، اربط هذا الأمر بمفتاح في إعدادات لوحة المفاتيح لسطح المكتب:</translation>
    </message>
    <message>
        <source>Command to bind</source>
        <translation>الأمر المراد ربطه</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copy command</source>
        <translation>نسخ الأمر</translation>
    </message>
    <message>
        <source>Copy the command to the clipboard</source>
        <translation>نسخ الأمر إلى الحافظة</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>حالة الاتصال</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>إنهاء KIVO</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>the platform &quot;%1&quot; has neither an X server nor a Wayland session</source>
        <translation>المنصة &quot;%1&quot; ليس لها خادم X ولا جلسة Wayland</translation>
    </message>
    <message>
        <source>no way to bind global shortcuts was set up</source>
        <translation>لم تُضبط أي طريقة لتعيين الاختصارات العامة</translation>
    </message>
    <message>
        <source>replaced by a later registration</source>
        <translation>استُبدل بتسجيل لاحق</translation>
    </message>
    <message>
        <source>no D-Bus session bus to reach the desktop portal%1</source>
        <extracomment>%1 is empty, or D-Bus&apos;s own reason in brackets after a space</extracomment>
        <translation>لا يوجد ناقل جلسة D-Bus للوصول إلى بوابة سطح المكتب%1</translation>
    </message>
    <message>
        <source>the key code %1 names no key the desktop portal knows</source>
        <translation>رمز المفتاح %1 لا يدل على أي مفتاح تعرفه بوابة سطح المكتب</translation>
    </message>
    <message>
        <source>the desktop portal bound no shortcut (an empty list)</source>
        <translation>لم تعيّن بوابة سطح المكتب أي اختصار (قائمة فارغة)</translation>
    </message>
    <message>
        <source>the desktop portal did not bind KIVO&apos;s shortcut</source>
        <translation>لم تعيّن بوابة سطح المكتب اختصار KIVO</translation>
    </message>
    <message>
        <source>no desktop portal answers (%1)</source>
        <translation>لا تستجيب أي بوابة لسطح المكتب (%1)</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (%1)</source>
        <translation>بوابة سطح المكتب ليس لها واجهة GlobalShortcuts (%1)</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (version %1)</source>
        <translation>بوابة سطح المكتب ليس لها واجهة GlobalShortcuts (الإصدار %1)</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s %1 failed: %2</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is D-Bus&apos;s own reason</extracomment>
        <translation>فشل استدعاء %1 في بوابة سطح المكتب: %2</translation>
    </message>
    <message>
        <source>the desktop portal refused %1 (response %2)</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is the portal&apos;s response number</extracomment>
        <translation>رفضت بوابة سطح المكتب %1 (الاستجابة %2)</translation>
    </message>
    <message>
        <source>no application is running to receive key events</source>
        <translation>لا يعمل أي تطبيق لاستقبال أحداث لوحة المفاتيح</translation>
    </message>
    <message>
        <source>the key code %1 names no key that can be bound</source>
        <translation>رمز المفتاح %1 لا يدل على أي مفتاح يمكن تعيينه</translation>
    </message>
    <message>
        <source>the keyboard layout has no %1 key</source>
        <extracomment>%1 is the key&apos;s name, such as &quot;F12&quot;</extracomment>
        <translation>تخطيط لوحة المفاتيح ليس فيه المفتاح %1</translation>
    </message>
    <message>
        <source>another application has taken this key combination</source>
        <translation>تطبيق آخر يستخدم مجموعة المفاتيح هذه</translation>
    </message>
    <message>
        <source>the X server refused the key grab (X error %1)</source>
        <translation>رفض خادم X التقاط المفتاح (خطأ X رقم %1)</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderView</name>
    <message>
        <source>Press keys...</source>
        <translation>اضغط المفاتيح…</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>الاختصار</translation>
    </message>
</context>
<context>
    <name>InputField</name>
    <message>
        <source>Message KIVO...</source>
        <extracomment>The message field&apos;s placeholder; &quot;Message&quot; is a verb here</extracomment>
        <translation>راسِل KIVO…</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>إرسال الرسالة</translation>
    </message>
</context>
<context>
    <name>KIVOError</name>
    <message>
        <source>HTTP error: %1</source>
        <extracomment>%1 is the HTTP status code</extracomment>
        <translation>خطأ HTTP: ‏%1</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>ردّ غير صالح من الخادم</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Failed to get tier</source>
        <extracomment>The service answers each message under a model tier, which KIVO reads and switches</extracomment>
        <translation>تعذّر جلب مستوى النموذج</translation>
    </message>
    <message>
        <source>Failed to set tier</source>
        <translation>تعذّر ضبط مستوى النموذج</translation>
    </message>
    <message>
        <source>Failed to get segment status</source>
        <extracomment>A segment is a task the service works on for the account</extracomment>
        <translation>تعذّر جلب حالة المهمة</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>%1 is a link; KIVO leaves it as it is</source>
        <translation>%1 رابط؛ يتركه KIVO كما هو</translation>
    </message>
    <message>
        <source>%1 was not written by KIVO; KIVO leaves it as it is</source>
        <translation>%1 لم يكتبه KIVO؛ يتركه KIVO كما هو</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>تعذّر إنشاء المجلد %1</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>You</source>
        <extracomment>Who wrote a message: the user</extracomment>
        <translation>أنت</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>نسخ الشيفرة</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>نسخ الرسالة</translation>
    </message>
</context>
<context>
    <name>NoTrayNotice</name>
    <message>
        <source>This desktop shows no tray icon. Press %1 to open KIVO again.</source>
        <extracomment>%1 is a key combination such as ⌃⇧K</extracomment>
        <translation>لا يعرض سطح المكتب هذا أيقونات في علبة النظام. اضغط %1 لفتح KIVO مجددًا.</translation>
    </message>
    <message>
        <source>This desktop shows no tray icon. To open KIVO again, bind the command &quot;%1 toggle&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the program&apos;s name; &quot;toggle&quot; is part of the command and stays as it is</extracomment>
        <translation>لا يعرض سطح المكتب هذا أيقونات في علبة النظام. لفتح KIVO مجددًا، اربط الأمر «%1 toggle» بمفتاح في إعدادات لوحة المفاتيح لسطح المكتب.</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>[ SEGMENT ACTIVE ]</source>
        <extracomment>Shown while the service works on a task of its own for the account</extracomment>
        <translation>[ مهمة نشطة ]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Said and shown for a moment after a copy to the clipboard</extracomment>
        <translation>نُسخ</translation>
    </message>
    <message>
        <source>KIVO replied: %1</source>
        <extracomment>Read out when a reply lands; %1 is the reply&apos;s beginning</extracomment>
        <translation>ردّ KIVO: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Read out when the error banner shows; %1 is its text</extracomment>
        <translation>خطأ: %1</translation>
    </message>
</context>
<context>
    <name>PortalHotkeyBackend</name>
    <message>
        <source>Open or close the KIVO panel</source>
        <extracomment>The shortcut&apos;s description in the desktop&apos;s keyboard settings</extracomment>
        <translation>فتح لوحة KIVO أو إغلاقها</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>The proxy refused the connection</source>
        <translation>رفض الوكيل الاتصال</translation>
    </message>
    <message>
        <source>The proxy closed the connection</source>
        <translation>أغلق الوكيل الاتصال</translation>
    </message>
    <message>
        <source>The proxy could not be found</source>
        <translation>تعذّر العثور على الوكيل</translation>
    </message>
    <message>
        <source>The proxy did not answer</source>
        <translation>لم يستجب الوكيل</translation>
    </message>
    <message>
        <source>The proxy asks for a user name and password</source>
        <translation>يطلب الوكيل اسم مستخدم وكلمة مرور</translation>
    </message>
    <message>
        <source>The proxy did not accept the user name and password</source>
        <translation>لم يقبل الوكيل اسم المستخدم وكلمة المرور</translation>
    </message>
    <message>
        <source>The proxy failed: %1</source>
        <translation>خطأ في الوكيل: %1</translation>
    </message>
</context>
<context>
    <name>ProxySection</name>
    <message>
        <source>Proxy</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>وكيل النظام</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>دون وكيل</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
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
        <translation>نوع الوكيل %1</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>proxy.example.com</source>
        <translation>proxy.example.com</translation>
    </message>
    <message>
        <source>Proxy host</source>
        <translation>مضيف الوكيل</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>3128</source>
        <translation>3128</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>منفذ الوكيل</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>اسم مستخدم الوكيل</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>كلمة مرور الوكيل</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>The proxy needs a host name</source>
        <translation>يلزم إدخال اسم مضيف الوكيل</translation>
    </message>
    <message>
        <source>The proxy port must be a number from 1 to 65535</source>
        <translation>يجب أن يكون منفذ الوكيل رقمًا من 1 إلى 65535</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>الاتصال</translation>
    </message>
</context>
<context>
    <name>TierRestore</name>
    <message>
        <source>Failed to restore the model tier: %1</source>
        <extracomment>The service answers each message under a model tier and KIVO switches back afterwards; %1 is the reason</extracomment>
        <translation>تعذّرت استعادة مستوى النموذج: %1</translation>
    </message>
</context>
<context>
    <name>TransportError</name>
    <message>
        <source>The request timed out</source>
        <translation>انتهت مهلة الطلب</translation>
    </message>
    <message>
        <source>The response is too large</source>
        <translation>الردّ كبير جدًا</translation>
    </message>
    <message>
        <source>The API key contains a line break and cannot be sent</source>
        <translation>يحتوي مفتاح API على فاصل أسطر ولا يمكن إرساله</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: %1</source>
        <extracomment>%1 is the network library&apos;s reason, such as &quot;Decompression failed&quot;</extracomment>
        <translation>تعذّرت قراءة ردّ الخادم: %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Open KIVO</source>
        <translation>فتح KIVO</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>إنهاء KIVO</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot start KIVO without a display: %1</source>
        <extracomment>%1 says what is missing, such as &quot;neither DISPLAY nor WAYLAND_DISPLAY is set&quot;</extracomment>
        <translation>لا يمكن تشغيل KIVO دون شاشة عرض: %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppDelegate</name>
    <message>
        <source>KIVO Settings</source>
        <extracomment>The settings window&apos;s title</extracomment>
        <translation>KIVO 设置</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <source>Failed to set launch at login: %1</source>
        <extracomment>%1 is the reason, such as a file that KIVO leaves as it is</extracomment>
        <translation>无法设置登录时启动：%1</translation>
    </message>
</context>
<context>
    <name>ApplicationInstance</name>
    <message>
        <source>cannot reach a running KIVO without a session bus</source>
        <translation>没有会话总线，无法连接正在运行的 KIVO</translation>
    </message>
    <message>
        <source>cannot ask the session bus for KIVO: %1</source>
        <translation>无法向会话总线查询 KIVO：%1</translation>
    </message>
    <message>
        <source>the running KIVO did not take the command: %1</source>
        <translation>正在运行的 KIVO 未接受该命令：%1</translation>
    </message>
    <message>
        <source>it did not answer within %1 s; the command is withdrawn and will not be carried out later</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>它未在 %1 秒内响应；该命令已撤回，之后也不会再执行</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Conversation</source>
        <translation>对话</translation>
    </message>
    <message>
        <source>Load earlier messages</source>
        <translation>加载更早的消息</translation>
    </message>
</context>
<context>
    <name>ClientError</name>
    <message>
        <source>Could not read the server&apos;s answer: %1</source>
        <extracomment>%1 says what is wrong with the answer, such as &quot;data.messages[2].role must be a string, not a number&quot;</extracomment>
        <translation>无法读取服务器的响应：%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>KIVO lives in the tray. Without a command it starts, or opens the panel of the KIVO that runs already; the commands act on the KIVO that runs, and toggle and settings start it first if none does.</source>
        <extracomment>kivo --help; &quot;toggle&quot; and &quot;settings&quot; are commands and stay as they are</extracomment>
        <translation>KIVO 驻留在系统托盘中。不带命令运行时，它会启动，或打开已在运行的 KIVO 的面板；命令作用于正在运行的 KIVO，若 KIVO 尚未运行，toggle 和 settings 会先启动它。</translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>kivo --help: the name of the argument</extracomment>
        <translation>命令</translation>
    </message>
    <message>
        <source>toggle: open or close the panel. settings: open the settings. quit: end KIVO.</source>
        <extracomment>kivo --help; &quot;toggle&quot;, &quot;settings&quot; and &quot;quit&quot; are the commands and stay as they are</extracomment>
        <translation>toggle：打开或关闭面板。settings：打开设置。quit：退出 KIVO。</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>一次只能指定一个命令</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>kivo: %1 (see kivo --help)</source>
        <extracomment>%1 says what is wrong with the command line</extracomment>
        <translation>kivo: %1（参见 kivo --help）</translation>
    </message>
    <message>
        <source>KIVO is not running.</source>
        <translation>KIVO 未在运行。</translation>
    </message>
</context>
<context>
    <name>ConnectionSettingsView</name>
    <message>
        <source>Authentication</source>
        <translation>身份验证</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API 密钥</translation>
    </message>
    <message>
        <source>Hide API Key</source>
        <translation>隐藏 API 密钥</translation>
    </message>
    <message>
        <source>Show API Key</source>
        <translation>显示 API 密钥</translation>
    </message>
    <message>
        <source>No secret service answered, so the key is kept only until KIVO quits.</source>
        <translation>没有机密服务响应，因此该密钥仅保留到 KIVO 退出为止。</translation>
    </message>
    <message>
        <source>To create an API key:</source>
        <translation>创建 API 密钥：</translation>
    </message>
    <message>
        <source>1. Visit %1/settings#developer</source>
        <translation>1. 访问 %1/settings#developer</translation>
    </message>
    <message>
        <source>2. Type a memorable token name</source>
        <translation>2. 输入一个便于记忆的令牌名称</translation>
    </message>
    <message>
        <source>3. Press Generate Token</source>
        <translation>3. 点击“Generate Token”</translation>
    </message>
    <message>
        <source>4. Copy the token into the field above</source>
        <translation>4. 将令牌复制到上方的输入框中</translation>
    </message>
    <message>
        <source>Open Developer Settings</source>
        <translation>打开开发者设置</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Copy</source>
        <extracomment>A message&apos;s context menu: copies the selected text</extracomment>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>复制消息</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>The accessible name of a message&apos;s context menu</extracomment>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message>
        <source>Please configure your API key in Settings</source>
        <translation>请在设置中配置 API 密钥</translation>
    </message>
    <message>
        <source>Failed to send message: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>发送消息失败：%1</translation>
    </message>
    <message>
        <source>Failed to load history: %1</source>
        <extracomment>%1 is the reason, such as &quot;The request timed out&quot;</extracomment>
        <translation>加载历史记录失败：%1</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open KIVO</source>
        <translation>打开 KIVO</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are names of environment variables</extracomment>
        <translation>DISPLAY 和 WAYLAND_DISPLAY 均未设置</translation>
    </message>
    <message>
        <source>kivo: cannot start KIVO: %1</source>
        <translation>kivo: 无法启动 KIVO：%1</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>Start a conversation</source>
        <translation>开始对话</translation>
    </message>
    <message>
        <source>Type a message below to chat with KIVO</source>
        <translation>在下方输入消息，与 KIVO 聊天</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <source>Dismiss error</source>
        <translation>关闭错误提示</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Not tested</source>
        <translation>未测试</translation>
    </message>
    <message>
        <source>Popover Size</source>
        <translation>面板大小</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Enable Notifications</source>
        <translation>启用通知</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Global Hotkey</source>
        <translation>全局快捷键</translation>
    </message>
    <message>
        <source>Enable Hotkey</source>
        <translation>启用快捷键</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Bound: works in every application</source>
        <translation>已绑定：在所有应用程序中均可使用</translation>
    </message>
    <message>
        <source>Waiting for the desktop to bind it...</source>
        <translation>正在等待桌面绑定快捷键...</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>在此桌面上不可用：%1</translation>
    </message>
    <message>
        <source>Bind this command in the desktop&apos;s keyboard settings instead:</source>
        <translation>请改为在桌面的键盘设置中绑定此命令：</translation>
    </message>
    <message>
        <source>Command to bind</source>
        <translation>要绑定的命令</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy command</source>
        <translation>复制命令</translation>
    </message>
    <message>
        <source>Copy the command to the clipboard</source>
        <translation>将命令复制到剪贴板</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>退出 KIVO</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>the platform &quot;%1&quot; has neither an X server nor a Wayland session</source>
        <translation>平台“%1”既没有 X 服务器，也没有 Wayland 会话</translation>
    </message>
    <message>
        <source>no way to bind global shortcuts was set up</source>
        <translation>未设置任何绑定全局快捷键的方式</translation>
    </message>
    <message>
        <source>replaced by a later registration</source>
        <translation>已被后来的注册取代</translation>
    </message>
    <message>
        <source>no D-Bus session bus to reach the desktop portal%1</source>
        <extracomment>%1 is empty, or D-Bus&apos;s own reason in brackets after a space</extracomment>
        <translation>没有可用于访问桌面门户的 D-Bus 会话总线%1</translation>
    </message>
    <message>
        <source>the key code %1 names no key the desktop portal knows</source>
        <translation>键码 %1 不对应桌面门户可识别的任何按键</translation>
    </message>
    <message>
        <source>the desktop portal bound no shortcut (an empty list)</source>
        <translation>桌面门户未绑定任何快捷键（列表为空）</translation>
    </message>
    <message>
        <source>the desktop portal did not bind KIVO&apos;s shortcut</source>
        <translation>桌面门户未绑定 KIVO 的快捷键</translation>
    </message>
    <message>
        <source>no desktop portal answers (%1)</source>
        <translation>没有桌面门户应答（%1）</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (%1)</source>
        <translation>桌面门户没有 GlobalShortcuts 接口（%1）</translation>
    </message>
    <message>
        <source>the desktop portal has no GlobalShortcuts interface (version %1)</source>
        <translation>桌面门户没有 GlobalShortcuts 接口（版本 %1）</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s %1 failed: %2</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is D-Bus&apos;s own reason</extracomment>
        <translation>桌面门户的 %1 调用失败：%2</translation>
    </message>
    <message>
        <source>the desktop portal refused %1 (response %2)</source>
        <extracomment>%1 is the portal&apos;s method, such as BindShortcuts; %2 is the portal&apos;s response number</extracomment>
        <translation>桌面门户拒绝了 %1（响应 %2）</translation>
    </message>
    <message>
        <source>no application is running to receive key events</source>
        <translation>没有正在运行的应用程序来接收按键事件</translation>
    </message>
    <message>
        <source>the key code %1 names no key that can be bound</source>
        <translation>键码 %1 不对应任何可绑定的按键</translation>
    </message>
    <message>
        <source>the keyboard layout has no %1 key</source>
        <extracomment>%1 is the key&apos;s name, such as &quot;F12&quot;</extracomment>
        <translation>键盘布局中没有 %1 键</translation>
    </message>
    <message>
        <source>another application has taken this key combination</source>
        <translation>另一个应用程序已占用此组合键</translation>
    </message>
    <message>
        <source>the X server refused the key grab (X error %1)</source>
        <translation>X 服务器拒绝了按键抓取（X 错误 %1）</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderView</name>
    <message>
        <source>Press keys...</source>
        <translation>请按下按键...</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
</context>
<context>
    <name>InputField</name>
    <message>
        <source>Message KIVO...</source>
        <extracomment>The message field&apos;s placeholder; &quot;Message&quot; is a verb here</extracomment>
        <translation>给 KIVO 发消息...</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>发送消息</translation>
    </message>
</context>
<context>
    <name>KIVOError</name>
    <message>
        <source>HTTP error: %1</source>
        <extracomment>%1 is the HTTP status code</extracomment>
        <translation>HTTP 错误：%1</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>服务器响应无效</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Failed to get tier</source>
        <extracomment>The service answers each message under a model tier, which KIVO reads and switches</extracomment>
        <translation>获取模型层级失败</translation>
    </message>
    <message>
        <source>Failed to set tier</source>
        <translation>切换模型层级失败</translation>
    </message>
    <message>
        <source>Failed to get segment status</source>
        <extracomment>A segment is a task the service works on for the account</extracomment>
        <translation>获取任务段状态失败</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>%1 is a link; KIVO leaves it as it is</source>
        <translation>%1 是一个链接；KIVO 不会改动它</translation>
    </message>
    <message>
        <source>%1 was not written by KIVO; KIVO leaves it as it is</source>
        <translation>%1 不是由 KIVO 写入的；KIVO 不会改动它</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>You</source>
        <extracomment>Who wrote a message: the user</extracomment>
        <translation>你</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>复制代码</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>复制消息</translation>
    </message>
</context>
<context>
    <name>NoTrayNotice</name>
    <message>
        <source>This desktop shows no tray icon. Press %1 to open KIVO again.</source>
        <extracomment>%1 is a key combination such as ⌃⇧K</extracomment>
        <translation>此桌面不显示托盘图标。按 %1 可再次打开 KIVO。</translation>
    </message>
    <message>
        <source>This desktop shows no tray icon. To open KIVO again, bind the command &quot;%1 toggle&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the program&apos;s name; &quot;toggle&quot; is part of the command and stays as it is</extracomment>
        <translation>此桌面不显示托盘图标。要再次打开 KIVO，请在桌面的键盘设置中将命令“%1 toggle”绑定到一个按键。</translation>
    </message>
</context>
<context>
    <name>PopoverView</name>
    <message>
        <source>[ SEGMENT ACTIVE ]</source>
        <extracomment>Shown while the service works on a task of its own for the account</extracomment>
        <translation>[ 任务段进行中 ]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Said and shown for a moment after a copy to the clipboard</extracomment>
        <translation>已复制</translation>
    </message>
    <message>
        <source>KIVO replied: %1</source>
        <extracomment>Read out when a reply lands; %1 is the reply&apos;s beginning</extracomment>
        <translation>KIVO 回复：%1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>Read out when the error banner shows; %1 is its text</extracomment>
        <translation>错误：%1</translation>
    </message>
</context>
<context>
    <name>PortalHotkeyBackend</name>
    <message>
        <source>Open or close the KIVO panel</source>
        <extracomment>The shortcut&apos;s description in the desktop&apos;s keyboard settings</extracomment>
        <translation>打开或关闭 KIVO 面板</translation>
    </message>
</context>
<context>
    <name>ProxyFailure</name>
    <message>
        <source>The proxy refused the connection</source>
        <translation>代理服务器拒绝了连接</translation>
    </message>
    <message>
        <source>The proxy closed the connection</source>
        <translation>代理服务器关闭了连接</translation>
    </message>
    <message>
        <source>The proxy could not be found</source>
        <translation>找不到代理服务器</translation>
    </message>
    <message>
        <source>The proxy did not answer</source>
        <translation>代理服务器没有响应</translation>
    </message>
    <message>
        <source>The proxy asks for a user name and password</source>
        <translation>代理服务器要求提供用户名和密码</translation>
    </message>
    <message>
        <source>The proxy did not accept the user name and password</source>
        <translation>代理服务器不接受该用户名和密码</translation>
    </message>
    <message>
        <source>The proxy failed: %1</source>
        <translation>代理服务器出错：%1</translation>
    </message>
</context>
<context>
    <name>ProxySection</name>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>System proxy</source>
        <translation>系统代理</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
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
        <translation>代理类型 %1</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>proxy.example.com</source>
        <translation>proxy.example.com</translation>
    </message>
    <message>
        <source>Proxy host</source>
        <translation>代理主机</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>3128</source>
        <translation>3128</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>代理端口</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>代理用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>代理密码</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>The proxy needs a host name</source>
        <translation>代理主机名不能为空</translation>
    </message>
    <message>
        <source>The proxy port must be a number from 1 to 65535</source>
        <translation>代理端口必须是 1 到 65535 之间的数字</translation>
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
        <translation>常规</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>TierRestore</name>
    <message>
        <source>Failed to restore the model tier: %1</source>
        <extracomment>The service answers each message under a model tier and KIVO switches back afterwards; %1 is the reason</extracomment>
        <translation>恢复模型层级失败：%1</translation>
    </message>
</context>
<context>
    <name>TransportError</name>
    <message>
        <source>The request timed out</source>
        <translation>请求超时</translation>
    </message>
    <message>
        <source>The response is too large</source>
        <translation>响应过大</translation>
    </message>
    <message>
        <source>The API key contains a line break and cannot be sent</source>
        <translation>API 密钥包含换行符，无法发送</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: %1</source>
        <extracomment>%1 is the network library&apos;s reason, such as &quot;Decompression failed&quot;</extracomment>
        <translation>无法读取服务器的响应：%1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Open KIVO</source>
        <translation>打开 KIVO</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Quit KIVO</source>
        <translation>退出 KIVO</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot start KIVO without a display: %1</source>
        <extracomment>%1 says what is missing, such as &quot;neither DISPLAY nor WAYLAND_DISPLAY is set&quot;</extracomment>
        <translation>没有可用的显示，无法启动 KIVO：%1</translation>
    </message>
</context>
</TS>

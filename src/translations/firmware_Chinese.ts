<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>helpful hints</source>
        <translation>实用提示</translation>
    </message>
    <message>
        <source>write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source> delete</source>
        <translation> 删除</translation>
    </message>
    <message>
        <source>next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>工单</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>license</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation>关闭提醒</translation>
    </message>
    <message>
        <source> build</source>
        <translation> 打印</translation>
    </message>
    <message>
        <source>print queue</source>
        <translation>打印队列</translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation>队列中的下一个</translation>
    </message>
    <message>
        <source>no usb</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>device found</source>
        <translation>USB 设备</translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation>未找到 USB 设备</translation>
    </message>
    <message>
        <source>copy to</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>usb</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation>复制到 USB</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation>复制到打印机</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>filament</source>
        <translation>丝料</translation>
    </message>
    <message>
        <source>level</source>
        <translation>调平</translation>
    </message>
    <message>
        <source>prioritize g-code settings</source>
        <translation>G-code 设置优先</translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation>G-CODE 设置始终优先于 TOLVAN 推荐设置</translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation>选择覆盖即表示您承担因 G-CODE 不当造成的一切损坏的责任</translation>
    </message>
    <message>
        <source>IP ADDRESS: </source>
        <translation>IP 地址： </translation>
    </message>
    <message>
        <source>service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>preheat</source>
        <translation>预热</translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source> about</source>
        <translation> 关于</translation>
    </message>
    <message>
        <source> updates</source>
        <translation> 更新</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source> building time </source>
        <translation> 打印时间 </translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation>手动移动</translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation>剪断丝料</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>正在加热</translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation>排出旧丝料</translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation>送入丝料</translation>
    </message>
    <message>
        <source>press done</source>
        <translation>按“完成”</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>新颜色</translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation>出现新颜色时按“完成”</translation>
    </message>
    <message>
        <source>too high</source>
        <translation>过高</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>过低</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>turn right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>turn left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>need help?</source>
        <translation>需要帮助？</translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation>Tolvan 客户服务：</translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation>咨询专家：+00 800 000 000（+00 800 EXAMPLE），或访问 www.example.com</translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation>周一至周五，9:00 至 17:00</translation>
    </message>
    <message>
        <source>1 Example Street</source>
        <translation>1 Example Street</translation>
    </message>
    <message>
        <source>Exampletown, EX 00000</source>
        <translation>Exampletown, EX 00000</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation>启用代理</translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation>停用代理</translation>
    </message>
    <message>
        <source>searching for</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>networks...</source>
        <translation>网络...</translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation>正在搜索 Wi-Fi</translation>
    </message>
    <message>
        <source>select a network</source>
        <translation>选择网络</translation>
    </message>
    <message>
        <source>enter password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation>已连接到 Wi-Fi</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>立即注册产品？</translation>
    </message>
    <message>
        <source>token:</source>
        <translation>令牌：</translation>
    </message>
    <message>
        <source>visit www.example.com</source>
        <translation>访问 www.example.com</translation>
    </message>
    <message>
        <source>and click</source>
        <translation>并点击</translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation>“立即注册产品”。</translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation>访问 www.example.com 并点击“立即注册产品”。</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>USERNAME</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>purge</source>
        <translation>排料</translation>
    </message>
    <message>
        <source>start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>TOLVAN TESVIND QV61</source>
        <translation>TOLVAN TESVIND QV61</translation>
    </message>
    <message>
        <source>firmware version: </source>
        <translation>固件版本： </translation>
    </message>
    <message>
        <source>usage counter: </source>
        <translation>使用时长： </translation>
    </message>
    <message>
        <source>printer status: </source>
        <translation>打印机状态： </translation>
    </message>
    <message>
        <source>wifi ip: </source>
        <translation>Wi-Fi IP： </translation>
    </message>
    <message>
        <source>MAC: </source>
        <translation>MAC： </translation>
    </message>
    <message>
        <source>TOKEN: </source>
        <translation>令牌： </translation>
    </message>
    <message>
        <source>ethernet ip: </source>
        <translation>以太网 IP： </translation>
    </message>
    <message>
        <source>extruder</source>
        <translation>喷头</translation>
    </message>
    <message>
        <source>build</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>platform</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>向前</translation>
    </message>
    <message>
        <source>left</source>
        <translation>向左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>向右</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>升高</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>降低</translation>
    </message>
    <message>
        <source>language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation>选择国家/地区：</translation>
    </message>
    <message>
        <source>display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>Z 轴</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>demo</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>demo mode</source>
        <translation>演示模式</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>出厂</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>get new</source>
        <translation>获取新</translation>
    </message>
    <message>
        <source>token</source>
        <translation>令牌</translation>
    </message>
    <message>
        <source> token</source>
        <translation> 令牌</translation>
    </message>
    <message>
        <source>check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation>更改快捷键</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>风扇转速</translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation>选择新快捷键：</translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation>Z 轴偏移：</translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation>喷嘴间隙校准</translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation>辅助喷嘴</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation>喷嘴间隙</translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation>正在更新固件</translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation>通过无线连接，用电脑或移动设备随时随地打印。</translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation>设置 Wi-Fi？</translation>
    </message>
    <message>
        <source>local connect</source>
        <translation>局域网连接</translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation>互联网连接</translation>
    </message>
    <message>
        <source>Please contact customer service through www.example.com</source>
        <translation>请通过 www.example.com 联系客户服务</translation>
    </message>
    <message>
        <source>EMPTY QUEUE.</source>
        <translation>队列为空。</translation>
    </message>
    <message>
        <source>Service info on local website</source>
        <translation>服务信息请见当地网站</translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation>请通过 www.example.com 联系客户服务</translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation>预览/编辑</translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation>请通过 www.example.com 联系客户服务</translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation>丝料设置</translation>
    </message>
    <message>
        <source>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</source>
        <translation>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</translation>
    </message>
    <message>
        <source>tel. +00 000 000 001</source>
        <translation>电话 +00 000 000 001</translation>
    </message>
    <message>
        <source>fax +00 000 000 002</source>
        <translation>传真 +00 000 000 002</translation>
    </message>
    <message>
        <source>e-mail: assistenza</source>
        <translation>电子邮件：assistenza</translation>
    </message>
    <message>
        <source>@example.com</source>
        <translation>@example.com</translation>
    </message>
    <message>
        <source>Neem contact op met de klantenservice via www.example.com</source>
        <translation>请通过 www.example.com 联系客户服务</translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation>请通过 www.example.com 联系客户服务</translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation>请通过 www.example.com 联系客户服务</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation>已连接到互联网。您可以在 www.example.com/register 注册产品 </translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation>请通过 www.example.com 联系客户服务</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation>访问 www.example.com 即可远程控制您的打印机 </translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation>增大偏移</translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation>减小偏移</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>cavity</source>
        <translation>打印腔</translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation>开始加热喷头</translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation>停止加热喷头</translation>
    </message>
    <message>
        <source>start floor</source>
        <translation>开始加热平台</translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation>停止加热平台</translation>
    </message>
    <message>
        <source>select filament</source>
        <translation>选择丝料</translation>
    </message>
    <message>
        <source>page up</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>page down</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>ethernet mac:</source>
        <translation>以太网 MAC：</translation>
    </message>
    <message>
        <source>wifi mac:</source>
        <translation>Wi-Fi MAC：</translation>
    </message>
    <message>
        <source>IP ADDRESS IS INVALID.</source>
        <translation>IP 地址无效。</translation>
    </message>
    <message>
        <source>NETMASK: </source>
        <translation>子网掩码： </translation>
    </message>
    <message>
        <source>GATEWAY: </source>
        <translation>网关： </translation>
    </message>
    <message>
        <source>DNS SERVER: </source>
        <translation>DNS 服务器： </translation>
    </message>
    <message>
        <source>plate temp</source>
        <translation>平台温度</translation>
    </message>
    <message>
        <source>nozzle temp</source>
        <translation>喷嘴温度</translation>
    </message>
    <message>
        <source>SERVER ADDRESS</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation>WI-FI 设置：</translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation>代理设置：</translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation>静态 IP 设置：</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>SERVER: </source>
        <translation>服务器： </translation>
    </message>
    <message>
        <source>PORT: </source>
        <translation>端口： </translation>
    </message>
    <message>
        <source>USERNAME: </source>
        <translation>用户名： </translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation>密码： </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL： </translation>
    </message>
    <message>
        <source>PORT NUMBER</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>USER NAME</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>wi-fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>static ip</source>
        <translation>静态 IP</translation>
    </message>
    <message>
        <source>SELECT A NETWORK</source>
        <translation>选择网络</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation>访问 www.example.com 即可远程控制您的打印机</translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation>请连接到互联网，</translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation>并访问 WWW.EXAMPLE.COM</translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation>以启用远程打印</translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation>如需帮助，请联系</translation>
    </message>
    <message>
        <source>TOLVAN CUSTOMER SERVICE</source>
        <translation>TOLVAN 客户服务</translation>
    </message>
    <message>
        <source>+00 800 000 000</source>
        <translation>+00 800 000 000</translation>
    </message>
    <message>
        <source>www.example.com/support</source>
        <translation>www.example.com/support</translation>
    </message>
    <message>
        <source>support@example.com</source>
        <translation>support@example.com</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>nozzle gap offset:</source>
        <translation>喷嘴间隙偏移：</translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation>喷嘴间隙调整</translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation>请选择一项</translation>
    </message>
    <message>
        <source>filament change</source>
        <translation>更换丝料</translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation>预览/编辑丝料设置</translation>
    </message>
    <message>
        <source>print speed</source>
        <translation>打印速度</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>风扇转速</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation>未检测到丝料类型。
 请选择。</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>BUILD IS PAUSED</source>
        <translation>打印已暂停</translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation>已暂停。  正在重新加热。</translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation>如果经常看到此消息，; 请联系客户服务。</translation>
    </message>
    <message>
        <source>change filament</source>
        <translation>更换丝料</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>恢复打印</translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation>调整打印设置</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation>正在预热。请稍候。</translation>
    </message>
    <message>
        <source>load filament</source>
        <translation>装入丝料</translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation>未装入丝料。</translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation>请确保打印平台上的胶水已清理干净，并已涂上一层新胶水。</translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation>此料盘上的丝料可能不足。</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation>只需 3 步即可开始！</translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation>检测到的丝料类型：</translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation>预览/编辑设置</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation>无网络连接。立即连接？</translation>
    </message>
    <message>
        <source>select language</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation>请确保调平开关上</translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation>没有残留胶水</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation>已连接到互联网。您可以在 www.example.com/register 注册产品</translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation>丝料已装入。还差一步！</translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation>调平已完成。打印机现已可以使用！开始打印吧！</translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation>正在连接互联网</translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation>正在下载固件</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation>打开丝料仓门</translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation>将丝料送入导管并固定料盘</translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation>持续送入丝料，直到喷头将其咬住</translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation>值不能为空。</translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation>喷头温度范围</translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation>平台温度范围</translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation>涂上一层薄薄的胶水，并</translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation>将打印平台固定到位</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>无网络</translation>
    </message>
    <message>
        <source>copy file</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <source>tolvan print</source>
        <translation>Tolvan 打印</translation>
    </message>
    <message>
        <source>polar print</source>
        <translation>Polar 打印</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>云</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>云服务</translation>
    </message>
    <message>
        <source>service tools</source>
        <translation>服务工具</translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation>调平开关</translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation>排气风扇</translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation>屏幕校准</translation>
    </message>
    <message>
        <source>EMAIL ADDRESS</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ACCOUNT: </source>
        <translation>账户： </translation>
    </message>
    <message>
        <source>PIN: </source>
        <translation>PIN： </translation>
    </message>
    <message>
        <source>PIN IS INVALID.</source>
        <translation>PIN 无效。</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>正在验证</translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation>提供的电子邮件地址与现有的 ; Polar Cloud 账户不匹配、该账户 ; 没有设置 PIN，或提供的 PIN ; 与该账户的 PIN 不一致。</translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation>已存在使用该 ; MAC 地址的打印机，且它不属于 ; 所提供的账户。</translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation>提供的公钥值无效。; 公钥必须是 ; 非空字符串。</translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation>打印机发送的注册命令中 ; 缺少必需的 mfg 字段。</translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation>注册命令中的 mfg 字段 ; 指定了无法识别的制造商。; 测试时请使用 test。</translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation>服务器出现错误; 请稍后重试。</translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation>无法连接</translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation>FAILED 响应表示：; hello 命令缺少必需的参数，或者 ; 签名与云端为该打印机保存的 ; 公共加密密钥不一致。</translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation> 打印队列为空。</translation>
    </message>
    <message>
        <source>Please visit print.example.com</source>
        <translation>请访问 print.example.com </translation>
    </message>
    <message>
        <source>Please visit eu.cloud.example.com </source>
        <translation>请访问 eu.cloud.example.com </translation>
    </message>
    <message>
        <source>Please visit polar.example.com</source>
        <translation>请访问 polar.example.com </translation>
    </message>
    <message>
        <source>to add a print to the queue.</source>
        <translation>以将打印任务添加到队列。</translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation>选择“自定义”即表示您承担因设置不当造成的一切损坏的责任。</translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation>正在检测 RFID....</translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation>自动调平</translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation>打印中调整</translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation>调平开关角度：</translation>
    </message>
    <message>
        <source>up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>please do not turn off your printer.; The printer will restart with a delay ; before and after the calibration ; is selected.</source>
        <translation>请勿关闭打印机。; 选择校准前后，; 打印机将延时 ; 重新启动。</translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation>正在检查平台</translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation>平台已调平</translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation>正在检查打印平台是否水平</translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation>调平已完成</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>not use now</source>
        <translation>暂不可用</translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation>丝料操作已完成</translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation>丝料更换已完成</translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation>正在准备丝料</translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation>正在准备更换丝料</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>立即注册产品？</translation>
    </message>
    <message>
        <source>network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation>正在连接 Wi-Fi</translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation>连接失败。</translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation>Wi-Fi 连接超时</translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation>正在获取新令牌</translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation>已获取新令牌。</translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation>您的打印机尚未连接到云端。</translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation>请在浏览器中打开此链接或扫描二维码进行连接。</translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation>您的打印机已关联到此云账户：</translation>
    </message>
    <message>
        <source>Tolvan Tesvind Print Cloud will slice files automatically.</source>
        <translation>Tolvan Tesvind Print Cloud 将自动对文件进行切片。</translation>
    </message>
    <message>
        <source>3DPrinterOS Print Cloud will slice files automatically.</source>
        <translation>3DPrinterOS Print Cloud 将自动对文件进行切片。</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>有可用的</translation>
    </message>
    <message>
        <source>available</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation>有可用的固件更新</translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation>下载成功。</translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation>请重新启动打印机以完成更新。</translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation>固件已是最新版本。</translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation>没有可用的更新。</translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation>正在校准...</translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation>校准已完成。</translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation>已连接到以太网</translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation>正在复制文件...</translation>
    </message>
    <message>
        <source>build time: </source>
        <translation>打印时间： </translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation>打印已完成。</translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation>恢复出厂设置？</translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation>获取新令牌？</translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation>;注意。; 舱门已打开。</translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation>正在取消</translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation>丝料已用完。</translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation>丝料已用完，请重新装入后继续</translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation>丝料堵塞</translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation>正在准备打印</translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation>正在准备暂停</translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation>调平传感器错误，请清空打印平台、进行校准后重试</translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation>小提示;为获得最佳效果，请定期;用水清洗打印平台、重新涂胶;并进行调平</translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation>打印完成。请清空打印平台。</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>连接已断开</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>正在等待...</translation>
    </message>
    <message>
        <source>level failed</source>
        <translation>调平失败</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>restart now</source>
        <translation>立即重启</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>build</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation>请选择国家/地区和语言</translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation>磁盘空间不足。 </translation>
    </message>
</context>
</TS>

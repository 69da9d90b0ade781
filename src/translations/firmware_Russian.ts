<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation>домой</translation>
    </message>
    <message>
        <source>back</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>принять</translation>
    </message>
    <message>
        <source>helpful hints</source>
        <translation>полезные советы</translation>
    </message>
    <message>
        <source>write</source>
        <translation>записать</translation>
    </message>
    <message>
        <source> delete</source>
        <translation> удалить</translation>
    </message>
    <message>
        <source>next</source>
        <translation>далее</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл</translation>
    </message>
    <message>
        <source>done</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>проверить</translation>
    </message>
    <message>
        <source>send</source>
        <translation>отправить</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>заявка</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>вручную</translation>
    </message>
    <message>
        <source>license</source>
        <translation>лицензия</translation>
    </message>
    <message>
        <source>help</source>
        <translation>справка</translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation>ОТКЛЮЧИТЬ НАПОМИНАНИЯ</translation>
    </message>
    <message>
        <source> build</source>
        <translation> печать</translation>
    </message>
    <message>
        <source>print queue</source>
        <translation>очередь печати</translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation>следующий в очереди</translation>
    </message>
    <message>
        <source>no usb</source>
        <translation>USB-устройство</translation>
    </message>
    <message>
        <source>device found</source>
        <translation>не найдено</translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation>USB-устройство не найдено</translation>
    </message>
    <message>
        <source>copy to</source>
        <translation>копировать</translation>
    </message>
    <message>
        <source>usb</source>
        <translation>на USB</translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation>копировать на USB</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>на принтер</translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation>копировать на принтер</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>осталось времени</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>инструменты</translation>
    </message>
    <message>
        <source>filament</source>
        <translation>филамент</translation>
    </message>
    <message>
        <source>level</source>
        <translation>выравнивание</translation>
    </message>
    <message>
        <source>prioritize g-code settings</source>
        <translation>приоритет настроек G-code</translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation>НАСТРОЙКИ G-CODE ВСЕГДА ИМЕЮТ ПРИОРИТЕТ НАД НАСТРОЙКАМИ, РЕКОМЕНДОВАННЫМИ TOLVAN</translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation>ПЕРЕОПРЕДЕЛЯЯ НАСТРОЙКИ, ВЫ ПРИНИМАЕТЕ ОТВЕТСТВЕННОСТЬ ЗА ЛЮБОЙ УЩЕРБ ОТ НЕПОДХОДЯЩЕГО G-CODE</translation>
    </message>
    <message>
        <source>IP ADDRESS: </source>
        <translation>IP-АДРЕС: </translation>
    </message>
    <message>
        <source>service</source>
        <translation>сервис</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>настройки</translation>
    </message>
    <message>
        <source>network</source>
        <translation>сеть</translation>
    </message>
    <message>
        <source>preheat</source>
        <translation>предварительный нагрев</translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation>калибровка</translation>
    </message>
    <message>
        <source> about</source>
        <translation> о принтере</translation>
    </message>
    <message>
        <source> updates</source>
        <translation> обновления</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>недопустимо</translation>
    </message>
    <message>
        <source> building time </source>
        <translation> время печати </translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation>ручное перемещение</translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation>обрежьте филамент</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>нагрев</translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation>удаление старого филамента</translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation>подайте филамент</translation>
    </message>
    <message>
        <source>press done</source>
        <translation>нажмите «готово»</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>новый цвет</translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation>нажмите «готово», когда появится новый цвет</translation>
    </message>
    <message>
        <source>too high</source>
        <translation>слишком высоко</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>слишком низко</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>turn right</source>
        <translation>поверните вправо</translation>
    </message>
    <message>
        <source>turn left</source>
        <translation>поверните влево</translation>
    </message>
    <message>
        <source>need help?</source>
        <translation>нужна помощь?</translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation>служба поддержки Tolvan:</translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation>поговорите со специалистом: +00 800 000 000 (+00 800 EXAMPLE) или посетите www.example.com</translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation>с понедельника по пятницу, с 9:00 до 17:00</translation>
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
        <translation>подключить</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>отключить</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>прокси</translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation>включить прокси</translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation>отключить прокси</translation>
    </message>
    <message>
        <source>searching for</source>
        <translation>поиск</translation>
    </message>
    <message>
        <source>networks...</source>
        <translation>сетей...</translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation>поиск сетей Wi-Fi</translation>
    </message>
    <message>
        <source>select a network</source>
        <translation>выберите сеть</translation>
    </message>
    <message>
        <source>enter password</source>
        <translation>введите пароль</translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation>подключено к Wi-Fi</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>зарегистрировать продукт сейчас?</translation>
    </message>
    <message>
        <source>token:</source>
        <translation>токен:</translation>
    </message>
    <message>
        <source>visit www.example.com</source>
        <translation>посетите www.example.com</translation>
    </message>
    <message>
        <source>and click</source>
        <translation>и нажмите</translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation>«зарегистрировать продукт».</translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation>посетите www.example.com и нажмите «зарегистрировать продукт».</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>СЕРВЕР</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>ПОРТ</translation>
    </message>
    <message>
        <source>USERNAME</source>
        <translation>ИМЯ ПОЛЬЗОВАТЕЛЯ</translation>
    </message>
    <message>
        <source>password</source>
        <translation>ПАРОЛЬ</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>purge</source>
        <translation>прочистка</translation>
    </message>
    <message>
        <source>start</source>
        <translation>старт</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>стоп</translation>
    </message>
    <message>
        <source>TOLVAN TESVIND QV61</source>
        <translation>TOLVAN TESVIND QV61</translation>
    </message>
    <message>
        <source>firmware version: </source>
        <translation>версия прошивки: </translation>
    </message>
    <message>
        <source>usage counter: </source>
        <translation>наработка: </translation>
    </message>
    <message>
        <source>printer status: </source>
        <translation>состояние принтера: </translation>
    </message>
    <message>
        <source>wifi ip: </source>
        <translation>IP Wi-Fi: </translation>
    </message>
    <message>
        <source>MAC: </source>
        <translation>MAC: </translation>
    </message>
    <message>
        <source>TOKEN: </source>
        <translation>ТОКЕН: </translation>
    </message>
    <message>
        <source>ethernet ip: </source>
        <translation>IP Ethernet: </translation>
    </message>
    <message>
        <source>extruder</source>
        <translation>экструдер</translation>
    </message>
    <message>
        <source>build</source>
        <translation>печать</translation>
    </message>
    <message>
        <source>platform</source>
        <translation>стол</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>вперёд</translation>
    </message>
    <message>
        <source>left</source>
        <translation>влево</translation>
    </message>
    <message>
        <source>right</source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>поднять</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>опустить</translation>
    </message>
    <message>
        <source>language</source>
        <translation>язык</translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation>выберите страну :</translation>
    </message>
    <message>
        <source>display</source>
        <translation>дисплей</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>ось Z</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>смещение</translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation>расширенный режим</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>звуки</translation>
    </message>
    <message>
        <source>demo</source>
        <translation>демо</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>режим</translation>
    </message>
    <message>
        <source>demo mode</source>
        <translation>демо-режим</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>заводские</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>сброс</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>заводские настройки</translation>
    </message>
    <message>
        <source>get new</source>
        <translation>получить новый</translation>
    </message>
    <message>
        <source>token</source>
        <translation>токен</translation>
    </message>
    <message>
        <source> token</source>
        <translation> токен</translation>
    </message>
    <message>
        <source>check</source>
        <translation>проверить</translation>
    </message>
    <message>
        <source>updates</source>
        <translation>обновления</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>проверить обновления</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>язык:</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>яркость</translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation>изменить горячие клавиши</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>скорость вентилятора</translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation>выберите новую горячую клавишу:</translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation>смещение по оси Z:</translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation>калибровка зазора сопла</translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation>Полуавтоматическая</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation>зазор сопла</translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation>ОБНОВЛЕНИЕ ПРОШИВКИ</translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation>печатайте откуда угодно с компьютера или мобильного устройства через беспроводное подключение.</translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation>настроить Wi-Fi?</translation>
    </message>
    <message>
        <source>local connect</source>
        <translation>подключение к локальной сети</translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation>подключение к интернету</translation>
    </message>
    <message>
        <source>Please contact customer service through www.example.com</source>
        <translation>Обратитесь в службу поддержки через www.example.com</translation>
    </message>
    <message>
        <source>EMPTY QUEUE.</source>
        <translation>ОЧЕРЕДЬ ПУСТА.</translation>
    </message>
    <message>
        <source>Service info on local website</source>
        <translation>сервисная информация на местном сайте</translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation>Обратитесь в службу поддержки через www.example.com</translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation>просмотр/изменение</translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation>Обратитесь в службу поддержки через www.example.com</translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation>настройки филамента</translation>
    </message>
    <message>
        <source>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</source>
        <translation>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</translation>
    </message>
    <message>
        <source>tel. +00 000 000 001</source>
        <translation>тел. +00 000 000 001</translation>
    </message>
    <message>
        <source>fax +00 000 000 002</source>
        <translation>факс +00 000 000 002</translation>
    </message>
    <message>
        <source>e-mail: assistenza</source>
        <translation>эл. почта: assistenza</translation>
    </message>
    <message>
        <source>@example.com</source>
        <translation>@example.com</translation>
    </message>
    <message>
        <source>Neem contact op met de klantenservice via www.example.com</source>
        <translation>Обратитесь в службу поддержки через www.example.com</translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation>Обратитесь в службу поддержки через www.example.com</translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation>Обратитесь в службу поддержки через www.example.com</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation>подключено к интернету. зарегистрировать продукт можно на www.example.com/register </translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation>Обратитесь в службу поддержки через www.example.com</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation>посетите www.example.com, чтобы управлять принтером удалённо </translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation>увеличить смещение</translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation>уменьшить смещение</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>стол</translation>
    </message>
    <message>
        <source>cavity</source>
        <translation>камера</translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation>нагреть экструдер</translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation>остановить экструдер</translation>
    </message>
    <message>
        <source>start floor</source>
        <translation>нагреть стол</translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation>остановить стол</translation>
    </message>
    <message>
        <source>select filament</source>
        <translation>выберите филамент</translation>
    </message>
    <message>
        <source>page up</source>
        <translation>страница вверх</translation>
    </message>
    <message>
        <source>page down</source>
        <translation>страница вниз</translation>
    </message>
    <message>
        <source>ethernet mac:</source>
        <translation>MAC Ethernet:</translation>
    </message>
    <message>
        <source>wifi mac:</source>
        <translation>MAC Wi-Fi:</translation>
    </message>
    <message>
        <source>IP ADDRESS IS INVALID.</source>
        <translation>НЕДОПУСТИМЫЙ IP-АДРЕС.</translation>
    </message>
    <message>
        <source>NETMASK: </source>
        <translation>МАСКА ПОДСЕТИ: </translation>
    </message>
    <message>
        <source>GATEWAY: </source>
        <translation>ШЛЮЗ: </translation>
    </message>
    <message>
        <source>DNS SERVER: </source>
        <translation>DNS-СЕРВЕР: </translation>
    </message>
    <message>
        <source>plate temp</source>
        <translation>темп. СТОЛА</translation>
    </message>
    <message>
        <source>nozzle temp</source>
        <translation>темп. сопла</translation>
    </message>
    <message>
        <source>SERVER ADDRESS</source>
        <translation>АДРЕС СЕРВЕРА</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>изменить</translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation>НАСТРОЙКИ WI-FI :</translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation>НАСТРОЙКИ ПРОКСИ :</translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation>НАСТРОЙКИ СТАТИЧЕСКОГО IP :</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>отключить</translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation>вы уверены ?</translation>
    </message>
    <message>
        <source>SERVER: </source>
        <translation>СЕРВЕР: </translation>
    </message>
    <message>
        <source>PORT: </source>
        <translation>ПОРТ: </translation>
    </message>
    <message>
        <source>USERNAME: </source>
        <translation>ИМЯ ПОЛЬЗОВАТЕЛЯ: </translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation>ПАРОЛЬ: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>PORT NUMBER</source>
        <translation>НОМЕР ПОРТА</translation>
    </message>
    <message>
        <source>USER NAME</source>
        <translation>ИМЯ ПОЛЬЗОВАТЕЛЯ</translation>
    </message>
    <message>
        <source>wi-fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>static ip</source>
        <translation>статический IP</translation>
    </message>
    <message>
        <source>SELECT A NETWORK</source>
        <translation>ВЫБЕРИТЕ СЕТЬ</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation>посетите www.example.com, чтобы управлять принтером удалённо</translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation>ПОДКЛЮЧИТЕСЬ К ИНТЕРНЕТУ И</translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation>ПОСЕТИТЕ WWW.EXAMPLE.COM, ЧТОБЫ</translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation>ВКЛЮЧИТЬ УДАЛЁННУЮ ПЕЧАТЬ</translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation>ЗА ПОМОЩЬЮ ОБРАЩАЙТЕСЬ</translation>
    </message>
    <message>
        <source>TOLVAN CUSTOMER SERVICE</source>
        <translation>В СЛУЖБУ ПОДДЕРЖКИ TOLVAN</translation>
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
        <translation>назад</translation>
    </message>
    <message>
        <source>nozzle gap offset:</source>
        <translation>смещение зазора сопла:</translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation>настр. зазора сопла</translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation>выберите один вариант</translation>
    </message>
    <message>
        <source>filament change</source>
        <translation>замена филамента</translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation>просмотр/изменение настроек филамента</translation>
    </message>
    <message>
        <source>print speed</source>
        <translation>скорость печати</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>скорость вентилятора</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>восстановить</translation>
    </message>
    <message>
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>save</source>
        <translation>сохранить</translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation>тип филамента не определён. 
 выберите тип.</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>свой</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>продолжить</translation>
    </message>
    <message>
        <source>BUILD IS PAUSED</source>
        <translation>ПЕЧАТЬ ПРИОСТАНОВЛЕНА</translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation>Пауза.  Повторный нагрев.</translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation>Обратитесь в службу поддержки, ; если это сообщение появляется часто.</translation>
    </message>
    <message>
        <source>change filament</source>
        <translation>заменить филамент</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>возобновить</translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation>НАСТРОЙКА ПАРАМЕТРОВ ПЕЧАТИ</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>настроить</translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation>ПРЕДВАРИТЕЛЬНЫЙ НАГРЕВ. ПОДОЖДИТЕ.</translation>
    </message>
    <message>
        <source>load filament</source>
        <translation>загрузить филамент</translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation>филамент не загружен.</translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation>убедитесь, что стол очищен от клея и на него нанесён свежий слой клея.</translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation>НА ЭТОЙ КАТУШКЕ МОЖЕТ НЕ ХВАТИТЬ ФИЛАМЕНТА.</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>пропустить</translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation>НАЧНИТЕ РАБОТУ ЗА 3 ШАГА!</translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation>определён тип филамента:</translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation>просмотр/изменение настроек</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation>НЕТ ПОДКЛЮЧЕНИЯ К СЕТИ. ПОДКЛЮЧИТЬСЯ СЕЙЧАС ?</translation>
    </message>
    <message>
        <source>select language</source>
        <translation>выберите язык</translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation>УБЕДИТЕСЬ, ЧТО НА ДАТЧИКЕ УРОВНЯ</translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation>НЕТ ОСТАТКОВ КЛЕЯ</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation>подключено к интернету. зарегистрировать продукт можно на www.example.com/register</translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation>филамент загружен. остался ещё один шаг!</translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation>выравнивание завершено. принтер готов к работе! приятной печати!</translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation>подключение к интернету</translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation>ЗАГРУЗКА ПРОШИВКИ</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>удалить файл</translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation>откройте дверцу филамента</translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation>вставьте филамент в трубку и закрепите катушку</translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation>ПОДАВАЙТЕ ФИЛАМЕНТ, ПОКА ЭКСТРУДЕР ЕГО НЕ ЗАХВАТИТ</translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation>значение не может быть пустым.</translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation>ДИАПАЗОН ЭКСТРУДЕРА</translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation>ДИАПАЗОН СТОЛА</translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation>нанесите тонкий слой клея и</translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation>надёжно закрепите стол</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>нет сети</translation>
    </message>
    <message>
        <source>copy file</source>
        <translation>копировать файл</translation>
    </message>
    <message>
        <source>tolvan print</source>
        <translation>печать Tolvan</translation>
    </message>
    <message>
        <source>polar print</source>
        <translation>печать Polar</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>облако</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>облака</translation>
    </message>
    <message>
        <source>service tools</source>
        <translation>сервисные инструменты</translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation>датчик уровня</translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation>вытяжной вентилятор</translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation>калибровка экрана</translation>
    </message>
    <message>
        <source>EMAIL ADDRESS</source>
        <translation>УЧЁТНАЯ ЗАПИСЬ</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ACCOUNT: </source>
        <translation>УЧЁТНАЯ ЗАПИСЬ: </translation>
    </message>
    <message>
        <source>PIN: </source>
        <translation>PIN: </translation>
    </message>
    <message>
        <source>PIN IS INVALID.</source>
        <translation>НЕВЕРНЫЙ PIN-КОД.</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>проверка</translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation>указанный адрес эл. почты не соответствует ; существующей учётной записи Polar Cloud, у записи ; нет PIN-кода или указанный PIN-код ; не совпадает с PIN-кодом учётной записи.</translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation>принтер с указанным MAC-адресом ; уже существует и не принадлежит ; указанной учётной записи.</translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation>указан недопустимый открытый ключ. ; Открытый ключ должен быть ; непустой строкой.</translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation>в команде регистрации от принтера ; отсутствует обязательное поле mfg.</translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation>Поле mfg в команде регистрации указывает ; на неизвестного производителя. ; Для тестирования используйте test.</translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation>произошла ошибка сервера; повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation>не удаётся подключиться</translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation>Ответ FAILED означает, что либо ; в команде hello не хватало обязательных параметров, либо ; подпись не совпала с открытым ключом, ; сохранённым в облаке для этого принтера.</translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation> Очередь печати пуста.</translation>
    </message>
    <message>
        <source>Please visit print.example.com</source>
        <translation>Посетите print.example.com, </translation>
    </message>
    <message>
        <source>Please visit eu.cloud.example.com </source>
        <translation>Посетите eu.cloud.example.com, </translation>
    </message>
    <message>
        <source>Please visit polar.example.com</source>
        <translation>Посетите polar.example.com, </translation>
    </message>
    <message>
        <source>to add a print to the queue.</source>
        <translation>чтобы добавить задание в очередь.</translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation>Выбирая «свой», вы принимаете ответственность за любой ущерб из-за неверных настроек.</translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation>Определение RFID....</translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation>автовыравнивание</translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation>настройка во время печати</translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation>угол датчика уровня:</translation>
    </message>
    <message>
        <source>up</source>
        <translation>верх</translation>
    </message>
    <message>
        <source>down</source>
        <translation>низ</translation>
    </message>
    <message>
        <source>test</source>
        <translation>тест</translation>
    </message>
    <message>
        <source>please do not turn off your printer.; The printer will restart with a delay ; before and after the calibration ; is selected.</source>
        <translation>не выключайте принтер.; Принтер перезапустится с задержкой ; до и после выбора ; калибровки.</translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation>подождите</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>уведомление</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>подтверждение</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>update</source>
        <translation>обновление</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>предупреждение</translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation>проверка стола</translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation>стол выровнен</translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation>проверка горизонтальности стола</translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation>выравнивание завершено</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>загрузка</translation>
    </message>
    <message>
        <source>not use now</source>
        <translation>сейчас недоступно</translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation>филамент готов</translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation>замена филамента завершена</translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation>подготовка филамента</translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation>подготовка к замене филамента</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>зарегистрировать продукт сейчас?</translation>
    </message>
    <message>
        <source>network</source>
        <translation>сеть</translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation>подключение к Wi-Fi</translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation>не удалось подключиться.</translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation>истекло время подключения к Wi-Fi</translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation>получение нового токена</translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation>новый токен получен.</translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation>Принтер ещё не подключён к облаку.</translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation>Для этого откройте эту ссылку в браузере или отсканируйте QR-код.</translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation>Принтер привязан к этой облачной учётной записи:</translation>
    </message>
    <message>
        <source>Tolvan Tesvind Print Cloud will slice files automatically.</source>
        <translation>Tolvan Tesvind Print Cloud будет нарезать файлы автоматически.</translation>
    </message>
    <message>
        <source>3DPrinterOS Print Cloud will slice files automatically.</source>
        <translation>3DPrinterOS Print Cloud будет нарезать файлы автоматически.</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>доступно обновление</translation>
    </message>
    <message>
        <source>available</source>
        <translation>прошивки</translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation>доступно обновление прошивки</translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation>загрузка завершена.</translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation>перезапустите принтер, чтобы завершить обновление.</translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation>установлена последняя прошивка.</translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation>обновлений нет.</translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation>калибровка...</translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation>калибровка завершена.</translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation>подключено к Ethernet</translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation>копирование файла...</translation>
    </message>
    <message>
        <source>build time: </source>
        <translation>время печати: </translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation>печать завершена.</translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation>сбросить до заводских настроек?</translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation>получить новый токен?</translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation>;ВНИМАНИЕ.; ДВЕРЦА ОТКРЫТА.</translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation>отмена</translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation>филамент закончился.</translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation>филамент закончился, загрузите новый, чтобы продолжить</translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation>застревание филамента</translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation>подготовка к печати</translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation>подготовка к паузе</translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation>ошибка датчика уровня: очистите стол, выполните калибровку и повторите попытку</translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation>СОВЕТ;ДЛЯ НАИЛУЧШЕГО РЕЗУЛЬТАТА РЕГУЛЯРНО;МОЙТЕ СТОЛ ВОДОЙ, НАНОСИТЕ;НОВЫЙ КЛЕЙ И ВЫРАВНИВАЙТЕ ЕГО</translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation>ПЕЧАТЬ ЗАВЕРШЕНА. ОСВОБОДИТЕ СТОЛ.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>соединение потеряно</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>ожидание...</translation>
    </message>
    <message>
        <source>level failed</source>
        <translation>ошибка выравнивания</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>принять</translation>
    </message>
    <message>
        <source>later</source>
        <translation>позже</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>отменить</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>повторить</translation>
    </message>
    <message>
        <source>restart now</source>
        <translation>перезапустить</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>отклонить</translation>
    </message>
    <message>
        <source>build</source>
        <translation>печать</translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation>выберите страну и язык</translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation>недостаточно МЕСТА НА ДИСКЕ. </translation>
    </message>
</context>
</TS>

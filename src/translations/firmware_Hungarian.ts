<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation>kezdőlap</translation>
    </message>
    <message>
        <source>back</source>
        <translation>vissza</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>elfogad</translation>
    </message>
    <message>
        <source>helpful hints</source>
        <translation>hasznos tippek</translation>
    </message>
    <message>
        <source>write</source>
        <translation>írás</translation>
    </message>
    <message>
        <source> delete</source>
        <translation> törlés</translation>
    </message>
    <message>
        <source>next</source>
        <translation>tovább</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>igen</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nem</translation>
    </message>
    <message>
        <source>on</source>
        <translation>be</translation>
    </message>
    <message>
        <source>off</source>
        <translation>ki</translation>
    </message>
    <message>
        <source>done</source>
        <translation>kész</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>ellenőrzés</translation>
    </message>
    <message>
        <source>send</source>
        <translation>küldés</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>hibajegy</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>kézi</translation>
    </message>
    <message>
        <source>license</source>
        <translation>licenc</translation>
    </message>
    <message>
        <source>help</source>
        <translation>súgó</translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation>EMLÉKEZTETŐK KIKAPCSOLÁSA</translation>
    </message>
    <message>
        <source> build</source>
        <translation> nyomtatás</translation>
    </message>
    <message>
        <source>print queue</source>
        <translation>nyomtatási sor</translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation>következő a sorban</translation>
    </message>
    <message>
        <source>no usb</source>
        <translation>nincs USB</translation>
    </message>
    <message>
        <source>device found</source>
        <translation>eszköz</translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation>nem található USB-eszköz</translation>
    </message>
    <message>
        <source>copy to</source>
        <translation>másolás</translation>
    </message>
    <message>
        <source>usb</source>
        <translation>USB-re</translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation>másolás USB-re</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>nyomtatóra</translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation>másolás nyomtatóra</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>hátralévő idő</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>eszközök</translation>
    </message>
    <message>
        <source>filament</source>
        <translation>filament</translation>
    </message>
    <message>
        <source>level</source>
        <translation>szintezés</translation>
    </message>
    <message>
        <source>prioritize g-code settings</source>
        <translation>G-code beállítások előnyben</translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation>A G-CODE BEÁLLÍTÁSAI MINDIG FELÜLÍRJÁK A TOLVAN ÁLTAL AJÁNLOTT BEÁLLÍTÁSOKAT</translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation>A FELÜLÍRÁSSAL ÖN VÁLLALJA A FELELŐSSÉGET A NEM MEGFELELŐ G-CODE ÁLTAL OKOZOTT KÁROKÉRT</translation>
    </message>
    <message>
        <source>IP ADDRESS: </source>
        <translation>IP-CÍM: </translation>
    </message>
    <message>
        <source>service</source>
        <translation>szerviz</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>beállítások</translation>
    </message>
    <message>
        <source>network</source>
        <translation>hálózat</translation>
    </message>
    <message>
        <source>preheat</source>
        <translation>előmelegítés</translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation>kalibrálás</translation>
    </message>
    <message>
        <source> about</source>
        <translation> névjegy</translation>
    </message>
    <message>
        <source> updates</source>
        <translation> frissítések</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>érvénytelen</translation>
    </message>
    <message>
        <source> building time </source>
        <translation> nyomtatási idő </translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation>kézi mozgatás</translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation>filament levágása</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>melegítés</translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation>régi filament kiürítése</translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation>filament betöltése</translation>
    </message>
    <message>
        <source>press done</source>
        <translation>nyomja meg a kész gombot</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>új szín</translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation>nyomja meg a kész gombot, amikor megjelenik az új szín</translation>
    </message>
    <message>
        <source>too high</source>
        <translation>túl magas</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>túl alacsony</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>kész</translation>
    </message>
    <message>
        <source>turn right</source>
        <translation>forgassa jobbra</translation>
    </message>
    <message>
        <source>turn left</source>
        <translation>forgassa balra</translation>
    </message>
    <message>
        <source>need help?</source>
        <translation>segítségre van szüksége?</translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation>Tolvan ügyfélszolgálat:</translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation>beszéljen szakértőnkkel: +00 800 000 000 (+00 800 EXAMPLE), vagy látogasson el a www.example.com oldalra</translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation>hétfőtől péntekig, 9 és 17 óra között</translation>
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
        <translation>csatlakozás</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>leválasztás</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>proxy</translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation>proxy bekapcsolása</translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation>proxy kikapcsolása</translation>
    </message>
    <message>
        <source>searching for</source>
        <translation>hálózatok</translation>
    </message>
    <message>
        <source>networks...</source>
        <translation>keresése...</translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation>Wi-Fi-hálózatok keresése</translation>
    </message>
    <message>
        <source>select a network</source>
        <translation>válasszon hálózatot</translation>
    </message>
    <message>
        <source>enter password</source>
        <translation>adja meg a jelszót</translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation>csatlakozva a Wi-Fi-hez</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>regisztrálja most a terméket?</translation>
    </message>
    <message>
        <source>token:</source>
        <translation>token:</translation>
    </message>
    <message>
        <source>visit www.example.com</source>
        <translation>látogasson el a www.example.com oldalra</translation>
    </message>
    <message>
        <source>and click</source>
        <translation>és kattintson a</translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation>termék regisztrálása most gombra.</translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation>látogasson el a www.example.com oldalra, és kattintson a termék regisztrálása most gombra.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SZERVER</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>USERNAME</source>
        <translation>FELHASZNÁLÓNÉV</translation>
    </message>
    <message>
        <source>password</source>
        <translation>JELSZÓ</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>purge</source>
        <translation>kiürítés</translation>
    </message>
    <message>
        <source>start</source>
        <translation>indítás</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>leállítás</translation>
    </message>
    <message>
        <source>TOLVAN TESVIND QV61</source>
        <translation>TOLVAN TESVIND QV61</translation>
    </message>
    <message>
        <source>firmware version: </source>
        <translation>firmware-verzió: </translation>
    </message>
    <message>
        <source>usage counter: </source>
        <translation>üzemidő: </translation>
    </message>
    <message>
        <source>printer status: </source>
        <translation>nyomtató állapota: </translation>
    </message>
    <message>
        <source>wifi ip: </source>
        <translation>Wi-Fi IP: </translation>
    </message>
    <message>
        <source>MAC: </source>
        <translation>MAC: </translation>
    </message>
    <message>
        <source>TOKEN: </source>
        <translation>TOKEN: </translation>
    </message>
    <message>
        <source>ethernet ip: </source>
        <translation>Ethernet IP: </translation>
    </message>
    <message>
        <source>extruder</source>
        <translation>extruder</translation>
    </message>
    <message>
        <source>build</source>
        <translation>nyomtatás</translation>
    </message>
    <message>
        <source>platform</source>
        <translation>tárgyasztal</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>előre</translation>
    </message>
    <message>
        <source>left</source>
        <translation>balra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>jobbra</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>emelés</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>süllyesztés</translation>
    </message>
    <message>
        <source>language</source>
        <translation>nyelv</translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation>válasszon országot :</translation>
    </message>
    <message>
        <source>display</source>
        <translation>kijelző</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>Z tengely</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>eltolás</translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation>haladó mód</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>hangok</translation>
    </message>
    <message>
        <source>demo</source>
        <translation>demó</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>mód</translation>
    </message>
    <message>
        <source>demo mode</source>
        <translation>demó mód</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>gyári</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>visszaállítás</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>gyári beállítások visszaállítása</translation>
    </message>
    <message>
        <source>get new</source>
        <translation>új</translation>
    </message>
    <message>
        <source>token</source>
        <translation>token</translation>
    </message>
    <message>
        <source> token</source>
        <translation> token kérése</translation>
    </message>
    <message>
        <source>check</source>
        <translation>keresés</translation>
    </message>
    <message>
        <source>updates</source>
        <translation>frissítések</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>frissítések keresése</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>nyelv:</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>fényerő</translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation>gyorsgombok módosítása</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>ventilátor-fordulatszám</translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation>válasszon új gyorsgombot:</translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation>Z tengely eltolása:</translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation>fúvókatávolság kalibrálása</translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation>Segített fúvóka-</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation>fúvókatávolság</translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation>FIRMWARE FRISSÍTÉSE</translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation>nyomtasson bárhonnan számítógépéről vagy mobileszközéről vezeték nélküli kapcsolaton keresztül.</translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation>beállítja a Wi-Fi-t?</translation>
    </message>
    <message>
        <source>local connect</source>
        <translation>helyi hálózati kapcsolat</translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation>internetkapcsolat</translation>
    </message>
    <message>
        <source>Please contact customer service through www.example.com</source>
        <translation>Forduljon ügyfélszolgálatunkhoz a www.example.com oldalon</translation>
    </message>
    <message>
        <source>EMPTY QUEUE.</source>
        <translation>A SOR ÜRES.</translation>
    </message>
    <message>
        <source>Service info on local website</source>
        <translation>szervizinformációk a helyi weboldalon</translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation>Forduljon ügyfélszolgálatunkhoz a www.example.com oldalon</translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation>megtekintése/szerkesztése</translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation>Forduljon ügyfélszolgálatunkhoz a www.example.com oldalon</translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation>filamentbeállítások</translation>
    </message>
    <message>
        <source>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</source>
        <translation>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</translation>
    </message>
    <message>
        <source>tel. +00 000 000 001</source>
        <translation>tel. +00 000 000 001</translation>
    </message>
    <message>
        <source>fax +00 000 000 002</source>
        <translation>fax +00 000 000 002</translation>
    </message>
    <message>
        <source>e-mail: assistenza</source>
        <translation>e-mail: assistenza</translation>
    </message>
    <message>
        <source>@example.com</source>
        <translation>@example.com</translation>
    </message>
    <message>
        <source>Neem contact op met de klantenservice via www.example.com</source>
        <translation>Forduljon ügyfélszolgálatunkhoz a www.example.com oldalon</translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation>Forduljon ügyfélszolgálatunkhoz a www.example.com oldalon</translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation>Forduljon ügyfélszolgálatunkhoz a www.example.com oldalon</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation>csatlakozva az internethez. a terméket a www.example.com/register oldalon regisztrálhatja </translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation>Forduljon ügyfélszolgálatunkhoz a www.example.com oldalon</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation>a nyomtató távoli vezérléséhez látogasson el a www.example.com oldalra </translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation>eltolás növelése</translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation>eltolás csökkentése</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>tárgyasztal</translation>
    </message>
    <message>
        <source>cavity</source>
        <translation>nyomtatótér</translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation>extruder indítása</translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation>extruder leállítása</translation>
    </message>
    <message>
        <source>start floor</source>
        <translation>tárgyasztal indítása</translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation>tárgyasztal leállítása</translation>
    </message>
    <message>
        <source>select filament</source>
        <translation>filament kiválasztása</translation>
    </message>
    <message>
        <source>page up</source>
        <translation>előző oldal</translation>
    </message>
    <message>
        <source>page down</source>
        <translation>következő oldal</translation>
    </message>
    <message>
        <source>ethernet mac:</source>
        <translation>Ethernet MAC:</translation>
    </message>
    <message>
        <source>wifi mac:</source>
        <translation>Wi-Fi MAC:</translation>
    </message>
    <message>
        <source>IP ADDRESS IS INVALID.</source>
        <translation>AZ IP-CÍM ÉRVÉNYTELEN.</translation>
    </message>
    <message>
        <source>NETMASK: </source>
        <translation>ALHÁLÓZATI MASZK: </translation>
    </message>
    <message>
        <source>GATEWAY: </source>
        <translation>ÁTJÁRÓ: </translation>
    </message>
    <message>
        <source>DNS SERVER: </source>
        <translation>DNS-SZERVER: </translation>
    </message>
    <message>
        <source>plate temp</source>
        <translation>TÁRGYASZTAL hőm.</translation>
    </message>
    <message>
        <source>nozzle temp</source>
        <translation>fúvóka hőm.</translation>
    </message>
    <message>
        <source>SERVER ADDRESS</source>
        <translation>SZERVERCÍM</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>szerkesztés</translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation>WI-FI-BEÁLLÍTÁSOK :</translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation>PROXYBEÁLLÍTÁSOK :</translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation>STATIKUS IP BEÁLLÍTÁSAI :</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>kikapcsolás</translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation>biztos benne ?</translation>
    </message>
    <message>
        <source>SERVER: </source>
        <translation>SZERVER: </translation>
    </message>
    <message>
        <source>PORT: </source>
        <translation>PORT: </translation>
    </message>
    <message>
        <source>USERNAME: </source>
        <translation>FELHASZNÁLÓNÉV: </translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation>JELSZÓ: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>PORT NUMBER</source>
        <translation>PORTSZÁM</translation>
    </message>
    <message>
        <source>USER NAME</source>
        <translation>FELHASZNÁLÓNÉV</translation>
    </message>
    <message>
        <source>wi-fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>static ip</source>
        <translation>statikus IP</translation>
    </message>
    <message>
        <source>SELECT A NETWORK</source>
        <translation>VÁLASSZON HÁLÓZATOT</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation>a nyomtató távoli vezérléséhez látogasson el a www.example.com oldalra</translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation>CSATLAKOZZON AZ INTERNETHEZ, ÉS</translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation>A WWW.EXAMPLE.COM OLDALON</translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation>KAPCSOLJA BE A TÁVOLI NYOMTATÁST</translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation>SEGÍTSÉGÉRT FORDULJON A</translation>
    </message>
    <message>
        <source>TOLVAN CUSTOMER SERVICE</source>
        <translation>TOLVAN ÜGYFÉLSZOLGÁLATHOZ</translation>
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
        <translation>előző</translation>
    </message>
    <message>
        <source>nozzle gap offset:</source>
        <translation>fúvókatávolság eltolása:</translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation>fúvókatávolság áll.</translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation>válasszon egyet</translation>
    </message>
    <message>
        <source>filament change</source>
        <translation>filamentcsere</translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation>filamentbeállítások megtekintése/szerkesztése</translation>
    </message>
    <message>
        <source>print speed</source>
        <translation>nyomtatási sebesség</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>ventilátor-fordulatszám</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>visszaállítás</translation>
    </message>
    <message>
        <source>default</source>
        <translation>alapértelmezett</translation>
    </message>
    <message>
        <source>save</source>
        <translation>mentés</translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation>a filament típusa nem ismerhető fel. 
 válasszon típust.</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>egyéni</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>szünet</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>folytatás</translation>
    </message>
    <message>
        <source>BUILD IS PAUSED</source>
        <translation>A NYOMTATÁS SZÜNETEL</translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation>Szüneteltetve.  Újramelegítés.</translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation>Forduljon az ügyfélszolgálathoz, ; ha ez az üzenet gyakran megjelenik.</translation>
    </message>
    <message>
        <source>change filament</source>
        <translation>filamentcsere</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>folytatás</translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation>NYOMTATÁSI BEÁLLÍTÁSOK MÓDOSÍTÁSA</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>állítás</translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation>ELŐMELEGÍTÉS. KÉRJÜK, VÁRJON.</translation>
    </message>
    <message>
        <source>load filament</source>
        <translation>filament betöltése</translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation>nincs betöltve filament.</translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation>győződjön meg róla, hogy a tárgyasztalt megtisztította a ragasztótól, és friss ragasztóréteget vitt fel rá.</translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation>LEHET, HOGY NINCS ELÉG FILAMENT EZEN A TEKERCSEN.</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>kihagyás</translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation>KEZDJE EL 3 LÉPÉSBEN!</translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation>felismert filamenttípus:</translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation>beállítások megtekintése/szerkesztése</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation>NINCS HÁLÓZATI KAPCSOLAT. CSATLAKOZIK MOST ?</translation>
    </message>
    <message>
        <source>select language</source>
        <translation>válasszon nyelvet</translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation>GYŐZŐDJÖN MEG RÓLA, HOGY A SZINTEZŐ</translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation>KAPCSOLÓN NINCS RAGASZTÓMARADVÁNY</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation>csatlakozva az internethez. a terméket a www.example.com/register oldalon regisztrálhatja</translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation>a filament betöltése megtörtént. még egy lépés!</translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation>a szintezés kész. a nyomtató használatra kész! jó nyomtatást!</translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation>csatlakozás az internethez</translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation>FIRMWARE LETÖLTÉSE</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>fájl törlése</translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation>nyissa ki a filamentajtót</translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation>vezesse a filamentet a csőbe, és rögzítse a tekercset</translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation>TOLJA BE A FILAMENTET, AMÍG AZ EXTRUDER BE NEM HÚZZA</translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation>az érték nem lehet üres.</translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation>EXTRUDER TARTOMÁNYA</translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation>TÁRGYASZTAL TARTOMÁNYA</translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation>vigyen fel vékony ragasztóréteget, és</translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation>rögzítse a tárgyasztalt a helyén</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>nincs hálózat</translation>
    </message>
    <message>
        <source>copy file</source>
        <translation>fájl másolása</translation>
    </message>
    <message>
        <source>tolvan print</source>
        <translation>Tolvan nyomtatás</translation>
    </message>
    <message>
        <source>polar print</source>
        <translation>Polar nyomtatás</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>felhő</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>felhők</translation>
    </message>
    <message>
        <source>service tools</source>
        <translation>szervizeszközök</translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation>szintező kapcsoló</translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation>elszívó ventilátor</translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation>képernyő-kalibrálás</translation>
    </message>
    <message>
        <source>EMAIL ADDRESS</source>
        <translation>FIÓK</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ACCOUNT: </source>
        <translation>FIÓK: </translation>
    </message>
    <message>
        <source>PIN: </source>
        <translation>PIN: </translation>
    </message>
    <message>
        <source>PIN IS INVALID.</source>
        <translation>A PIN-KÓD ÉRVÉNYTELEN.</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>ellenőrzés</translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation>a megadott e-mail-cím nem tartozik ; létező Polar Cloud-fiókhoz, a fiókhoz ; nem tartozik PIN-kód, vagy a megadott PIN-kód ; nem egyezik a fiókéval.</translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation>a megadott MAC-címmel már létezik ; egy nyomtató, amely nem ; a megadott fiókhoz tartozik.</translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation>érvénytelen nyilvános kulcsot adott meg. ; A nyilvános kulcs nem lehet ; üres karakterlánc.</translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation>a nyomtató regisztrációs parancsából ; hiányzik a kötelező mfg mező.</translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation>A regisztrációs parancs mfg mezője ; ismeretlen gyártót ad meg. ; Teszteléshez használja a test értéket.</translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation>kiszolgálóhiba történt; próbálja újra egy kicsit később.</translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation>nem sikerült csatlakozni</translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation>A FAILED válasz azt jelenti, hogy vagy ; a hello parancsból hiányoztak kötelező paraméterek, vagy ; az aláírás nem egyezett a nyomtatóhoz a felhőben ; tárolt nyilvános kulccsal.</translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation> A nyomtatási sor üres.</translation>
    </message>
    <message>
        <source>Please visit print.example.com</source>
        <translation>Látogasson el a print.example.com oldalra </translation>
    </message>
    <message>
        <source>Please visit eu.cloud.example.com </source>
        <translation>Látogasson el az eu.cloud.example.com oldalra </translation>
    </message>
    <message>
        <source>Please visit polar.example.com</source>
        <translation>Látogasson el a polar.example.com oldalra </translation>
    </message>
    <message>
        <source>to add a print to the queue.</source>
        <translation>nyomtatás sorba állításához.</translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation>Az egyéni beállítás választásával Ön vállalja a felelősséget a nem megfelelő beállítások okozta károkért.</translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation>RFID felismerése....</translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation>automatikus szintezés</translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation>állítás nyomtatás közben</translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation>szintező kapcsoló szöge:</translation>
    </message>
    <message>
        <source>up</source>
        <translation>fel</translation>
    </message>
    <message>
        <source>down</source>
        <translation>le</translation>
    </message>
    <message>
        <source>test</source>
        <translation>teszt</translation>
    </message>
    <message>
        <source>please do not turn off your printer.; The printer will restart with a delay ; before and after the calibration ; is selected.</source>
        <translation>kérjük, ne kapcsolja ki a nyomtatót.; A nyomtató késleltetéssel újraindul ; a kalibrálás kiválasztása előtt ; és után.</translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation>kérjük, várjon</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>értesítés</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>megerősítés</translation>
    </message>
    <message>
        <source>error</source>
        <translation>hiba</translation>
    </message>
    <message>
        <source>update</source>
        <translation>frissítés</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>figyelmeztetés</translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation>tárgyasztal ellenőrzése</translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation>a tárgyasztal vízszintes</translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation>a tárgyasztal vízszintességének ellenőrzése</translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation>a szintezés kész</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>letöltés</translation>
    </message>
    <message>
        <source>not use now</source>
        <translation>most nem érhető el</translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation>filament kész</translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation>a filamentcsere kész</translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation>filament előkészítése</translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation>filamentcsere előkészítése</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>regisztrálja most a terméket?</translation>
    </message>
    <message>
        <source>network</source>
        <translation>hálózat</translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation>csatlakozás a Wi-Fi-hez</translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation>a csatlakozás sikertelen.</translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation>a Wi-Fi-kapcsolat időtúllépés miatt megszakadt</translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation>új token lekérése</translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation>az új token lekérve.</translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation>A nyomtató még nem csatlakozik a felhőhöz.</translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation>Ehhez nyissa meg ezt a hivatkozást böngészőben, vagy használja a QR-kódot.</translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation>A nyomtató ehhez a felhőfiókhoz van társítva:</translation>
    </message>
    <message>
        <source>Tolvan Tesvind Print Cloud will slice files automatically.</source>
        <translation>A Tolvan Tesvind Print Cloud automatikusan szeleteli a fájlokat.</translation>
    </message>
    <message>
        <source>3DPrinterOS Print Cloud will slice files automatically.</source>
        <translation>A 3DPrinterOS Print Cloud automatikusan szeleteli a fájlokat.</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>firmware-frissítés</translation>
    </message>
    <message>
        <source>available</source>
        <translation>érhető el</translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation>elérhető firmware-frissítés</translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation>a letöltés sikeres.</translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation>a frissítés befejezéséhez indítsa újra a nyomtatót.</translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation>a firmware naprakész.</translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation>nincs elérhető frissítés.</translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation>kalibrálás...</translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation>a kalibrálás kész.</translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation>csatlakozva az Ethernethez</translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation>fájl másolása...</translation>
    </message>
    <message>
        <source>build time: </source>
        <translation>nyomtatási idő: </translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation>a nyomtatás kész.</translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation>visszaállítja a gyári beállításokat?</translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation>kér új tokent?</translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation>;FIGYELEM.; AZ AJTÓ NYITVA VAN.</translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation>megszakítás</translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation>kifogyott a filament.</translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation>kifogyott a filament, a folytatáshoz töltsön be újat</translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation>filamentelakadás</translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation>nyomtatás előkészítése</translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation>szüneteltetés előkészítése</translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation>szintezőérzékelő-hiba, ürítse ki a tárgyasztalt, kalibráljon, majd próbálja újra</translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation>GYORS TIPP;A LEGJOBB EREDMÉNYÉRT RENDSZERESEN;MOSSA LE AZ ASZTALT VÍZZEL, KENJEN FEL;ÚJ RAGASZTÓT, ÉS VÉGEZZEN SZINTEZÉST</translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation>A NYOMTATÁS KÉSZ. ÜRÍTSE KI A TÁRGYASZTALT.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>megszakadt a kapcsolat</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>várakozás...</translation>
    </message>
    <message>
        <source>level failed</source>
        <translation>a szintezés sikertelen</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>elfogad</translation>
    </message>
    <message>
        <source>later</source>
        <translation>később</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>mégse</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nem</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>igen</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>újra</translation>
    </message>
    <message>
        <source>restart now</source>
        <translation>újraindítás most</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>elutasít</translation>
    </message>
    <message>
        <source>build</source>
        <translation>nyomtatás</translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation>válassza ki az országot és a nyelvet</translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation>nincs elég LEMEZTERÜLET. </translation>
    </message>
</context>
</TS>

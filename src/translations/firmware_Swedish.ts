<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation>hem</translation>
    </message>
    <message>
        <source>back</source>
        <translation>tillbaka</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>godkänn</translation>
    </message>
    <message>
        <source>helpful hints</source>
        <translation>praktiska tips</translation>
    </message>
    <message>
        <source>write</source>
        <translation>skriv</translation>
    </message>
    <message>
        <source> delete</source>
        <translation> radera</translation>
    </message>
    <message>
        <source>next</source>
        <translation>nästa</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>on</source>
        <translation>på</translation>
    </message>
    <message>
        <source>off</source>
        <translation>av</translation>
    </message>
    <message>
        <source>done</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>verifiera</translation>
    </message>
    <message>
        <source>send</source>
        <translation>skicka</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>ärende</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manuell</translation>
    </message>
    <message>
        <source>license</source>
        <translation>licens</translation>
    </message>
    <message>
        <source>help</source>
        <translation>hjälp</translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation>STÄNG AV PÅMINNELSER</translation>
    </message>
    <message>
        <source> build</source>
        <translation> utskrift</translation>
    </message>
    <message>
        <source>print queue</source>
        <translation>utskriftskö</translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation>nästa i kön</translation>
    </message>
    <message>
        <source>no usb</source>
        <translation>ingen USB</translation>
    </message>
    <message>
        <source>device found</source>
        <translation>enhet hittad</translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation>ingen USB-enhet hittades</translation>
    </message>
    <message>
        <source>copy to</source>
        <translation>kopiera till</translation>
    </message>
    <message>
        <source>usb</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation>kopiera till USB</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>skrivare</translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation>kopiera till skrivaren</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>återstående tid</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>verktyg</translation>
    </message>
    <message>
        <source>filament</source>
        <translation>filament</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nivellering</translation>
    </message>
    <message>
        <source>prioritize g-code settings</source>
        <translation>prioritera G-code-inställningar</translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation>G-CODE-INSTÄLLNINGAR ÅSIDOSÄTTER ALLTID DE INSTÄLLNINGAR SOM TOLVAN REKOMMENDERAR</translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation>GENOM ATT ÅSIDOSÄTTA TAR DU ANSVAR FÖR ALLA SKADOR SOM ORSAKAS AV OLÄMPLIG G-CODE</translation>
    </message>
    <message>
        <source>IP ADDRESS: </source>
        <translation>IP-ADRESS: </translation>
    </message>
    <message>
        <source>service</source>
        <translation>service</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>inställningar</translation>
    </message>
    <message>
        <source>network</source>
        <translation>nätverk</translation>
    </message>
    <message>
        <source>preheat</source>
        <translation>förvärmning</translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation>kalibrera</translation>
    </message>
    <message>
        <source> about</source>
        <translation> om</translation>
    </message>
    <message>
        <source> updates</source>
        <translation> uppdateringar</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ogiltig</translation>
    </message>
    <message>
        <source> building time </source>
        <translation> utskriftstid </translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation>manuell förflyttning</translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation>klipp av filamentet</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>värmer upp</translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation>töm ut gammalt filament</translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation>mata in filament</translation>
    </message>
    <message>
        <source>press done</source>
        <translation>tryck på klar</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>ny färg</translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation>tryck på klar när den nya färgen syns</translation>
    </message>
    <message>
        <source>too high</source>
        <translation>för högt</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>för lågt</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>turn right</source>
        <translation>vrid åt höger</translation>
    </message>
    <message>
        <source>turn left</source>
        <translation>vrid åt vänster</translation>
    </message>
    <message>
        <source>need help?</source>
        <translation>behöver du hjälp?</translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation>Tolvan kundtjänst:</translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation>prata med en expert: +00 800 000 000 (+00 800 EXAMPLE) eller besök www.example.com</translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation>måndag till fredag, kl. 9–17</translation>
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
        <translation>anslut</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>koppla från</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>proxy</translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation>aktivera proxy</translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation>inaktivera proxy</translation>
    </message>
    <message>
        <source>searching for</source>
        <translation>söker efter</translation>
    </message>
    <message>
        <source>networks...</source>
        <translation>nätverk...</translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation>söker efter Wi-Fi</translation>
    </message>
    <message>
        <source>select a network</source>
        <translation>välj ett nätverk</translation>
    </message>
    <message>
        <source>enter password</source>
        <translation>ange lösenord</translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation>ansluten till Wi-Fi</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>registrera produkten nu?</translation>
    </message>
    <message>
        <source>token:</source>
        <translation>token:</translation>
    </message>
    <message>
        <source>visit www.example.com</source>
        <translation>besök www.example.com</translation>
    </message>
    <message>
        <source>and click</source>
        <translation>och klicka på</translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation>registrera produkten nu.</translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation>besök www.example.com och klicka på registrera produkten nu.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>USERNAME</source>
        <translation>ANVÄNDARNAMN</translation>
    </message>
    <message>
        <source>password</source>
        <translation>LÖSENORD</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>purge</source>
        <translation>töm ut</translation>
    </message>
    <message>
        <source>start</source>
        <translation>starta</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stoppa</translation>
    </message>
    <message>
        <source>TOLVAN TESVIND QV61</source>
        <translation>TOLVAN TESVIND QV61</translation>
    </message>
    <message>
        <source>firmware version: </source>
        <translation>firmwareversion: </translation>
    </message>
    <message>
        <source>usage counter: </source>
        <translation>drifttid: </translation>
    </message>
    <message>
        <source>printer status: </source>
        <translation>skrivarstatus: </translation>
    </message>
    <message>
        <source>wifi ip: </source>
        <translation>Wi-Fi-IP: </translation>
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
        <translation>Ethernet-IP: </translation>
    </message>
    <message>
        <source>extruder</source>
        <translation>extruder</translation>
    </message>
    <message>
        <source>build</source>
        <translation>utskrift</translation>
    </message>
    <message>
        <source>platform</source>
        <translation>byggplatta</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>framåt</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vänster</translation>
    </message>
    <message>
        <source>right</source>
        <translation>höger</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>höj</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>sänk</translation>
    </message>
    <message>
        <source>language</source>
        <translation>språk</translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation>välj ett land :</translation>
    </message>
    <message>
        <source>display</source>
        <translation>skärm</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>Z-axel</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>förskjutning</translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation>avancerat läge</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>ljud</translation>
    </message>
    <message>
        <source>demo</source>
        <translation>demo</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>läge</translation>
    </message>
    <message>
        <source>demo mode</source>
        <translation>demoläge</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>fabriks-</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>återställning</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>fabriksåterställning</translation>
    </message>
    <message>
        <source>get new</source>
        <translation>hämta ny</translation>
    </message>
    <message>
        <source>token</source>
        <translation>token</translation>
    </message>
    <message>
        <source> token</source>
        <translation> token</translation>
    </message>
    <message>
        <source>check</source>
        <translation>sök efter</translation>
    </message>
    <message>
        <source>updates</source>
        <translation>uppdateringar</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>sök efter uppdateringar</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>språk:</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>ljusstyrka</translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation>ändra snabbtangenter</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>fläkthastighet</translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation>välj ny snabbtangent:</translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation>Z-förskjutning:</translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation>kalibrering av munstycksavstånd</translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation>Assisterad munstycks-</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation>munstycksavstånd</translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation>UPPDATERAR FIRMWARE</translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation>använd datorn eller mobilen för att skriva ut var du än är via en trådlös anslutning.</translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation>konfigurera Wi-Fi?</translation>
    </message>
    <message>
        <source>local connect</source>
        <translation>lokal nätverksanslutning</translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation>internetanslutning</translation>
    </message>
    <message>
        <source>Please contact customer service through www.example.com</source>
        <translation>Kontakta kundtjänst via www.example.com</translation>
    </message>
    <message>
        <source>EMPTY QUEUE.</source>
        <translation>KÖN ÄR TOM.</translation>
    </message>
    <message>
        <source>Service info on local website</source>
        <translation>serviceinformation finns på den lokala webbplatsen</translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation>Kontakta kundtjänst via www.example.com</translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation>visa/redigera</translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation>Kontakta kundtjänst via www.example.com</translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation>filamentinställningar</translation>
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
        <translation>e-post: assistenza</translation>
    </message>
    <message>
        <source>@example.com</source>
        <translation>@example.com</translation>
    </message>
    <message>
        <source>Neem contact op met de klantenservice via www.example.com</source>
        <translation>Kontakta kundtjänst via www.example.com</translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation>Kontakta kundtjänst via www.example.com</translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation>Kontakta kundtjänst via www.example.com</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation>ansluten till internet. du kan registrera produkten på www.example.com/register </translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation>Kontakta kundtjänst via www.example.com</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation>besök www.example.com för att fjärrstyra din skrivare </translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation>öka förskjutning</translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation>minska förskjutning</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>byggplatta</translation>
    </message>
    <message>
        <source>cavity</source>
        <translation>byggkammare</translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation>starta extruder</translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation>stoppa extruder</translation>
    </message>
    <message>
        <source>start floor</source>
        <translation>starta byggplatta</translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation>stoppa byggplatta</translation>
    </message>
    <message>
        <source>select filament</source>
        <translation>välj filament</translation>
    </message>
    <message>
        <source>page up</source>
        <translation>sida upp</translation>
    </message>
    <message>
        <source>page down</source>
        <translation>sida ned</translation>
    </message>
    <message>
        <source>ethernet mac:</source>
        <translation>Ethernet-MAC:</translation>
    </message>
    <message>
        <source>wifi mac:</source>
        <translation>Wi-Fi-MAC:</translation>
    </message>
    <message>
        <source>IP ADDRESS IS INVALID.</source>
        <translation>IP-ADRESSEN ÄR OGILTIG.</translation>
    </message>
    <message>
        <source>NETMASK: </source>
        <translation>NÄTMASK: </translation>
    </message>
    <message>
        <source>GATEWAY: </source>
        <translation>GATEWAY: </translation>
    </message>
    <message>
        <source>DNS SERVER: </source>
        <translation>DNS-SERVER: </translation>
    </message>
    <message>
        <source>plate temp</source>
        <translation>BYGGPLATTE-temp.</translation>
    </message>
    <message>
        <source>nozzle temp</source>
        <translation>munstyckstemp.</translation>
    </message>
    <message>
        <source>SERVER ADDRESS</source>
        <translation>SERVERADRESS</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>redigera</translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation>WI-FI-INSTÄLLNINGAR :</translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation>PROXYINSTÄLLNINGAR :</translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation>INSTÄLLNINGAR FÖR STATISK IP :</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>inaktivera</translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation>är du säker ?</translation>
    </message>
    <message>
        <source>SERVER: </source>
        <translation>SERVER: </translation>
    </message>
    <message>
        <source>PORT: </source>
        <translation>PORT: </translation>
    </message>
    <message>
        <source>USERNAME: </source>
        <translation>ANVÄNDARNAMN: </translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation>LÖSENORD: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>PORT NUMBER</source>
        <translation>PORTNUMMER</translation>
    </message>
    <message>
        <source>USER NAME</source>
        <translation>ANVÄNDARNAMN</translation>
    </message>
    <message>
        <source>wi-fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>static ip</source>
        <translation>statisk IP</translation>
    </message>
    <message>
        <source>SELECT A NETWORK</source>
        <translation>VÄLJ ETT NÄTVERK</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation>besök www.example.com för att fjärrstyra din skrivare</translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation>ANSLUT TILL INTERNET OCH</translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation>BESÖK WWW.EXAMPLE.COM FÖR ATT</translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation>AKTIVERA FJÄRRUTSKRIFT</translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation>FÖR HJÄLP, KONTAKTA</translation>
    </message>
    <message>
        <source>TOLVAN CUSTOMER SERVICE</source>
        <translation>TOLVAN KUNDTJÄNST</translation>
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
        <translation>föregående</translation>
    </message>
    <message>
        <source>nozzle gap offset:</source>
        <translation>förskjutning av munstycksavstånd:</translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation>justera munstycksavstånd</translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation>du måste välja ett alternativ</translation>
    </message>
    <message>
        <source>filament change</source>
        <translation>byt filament</translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation>visa/redigera filamentinställningar</translation>
    </message>
    <message>
        <source>print speed</source>
        <translation>utskriftshastighet</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>fläkthastighet</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>återställ</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>save</source>
        <translation>spara</translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation>filamenttypen kunde inte identifieras. 
 välj en typ.</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>anpassad</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>fortsätt</translation>
    </message>
    <message>
        <source>BUILD IS PAUSED</source>
        <translation>UTSKRIFTEN ÄR PAUSAD</translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation>Pausad.  Värmer upp igen.</translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation>Kontakta kundtjänst ; om det här meddelandet visas ofta.</translation>
    </message>
    <message>
        <source>change filament</source>
        <translation>byt filament</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>återuppta</translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation>JUSTERA UTSKRIFTSINSTÄLLNINGAR</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>justera</translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation>FÖRVÄRMER. VÄNTA.</translation>
    </message>
    <message>
        <source>load filament</source>
        <translation>ladda filament</translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation>inget filament laddat.</translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation>se till att byggplattan har rengjorts från lim och att ett nytt lager lim har lagts på.</translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation>DET KAN FINNAS FÖR LITE FILAMENT PÅ DEN HÄR SPOLEN.</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>hoppa över</translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation>KOM IGÅNG I 3 STEG!</translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation>identifierad filamenttyp:</translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation>visa/redigera inställningar</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation>INGEN NÄTVERKSANSLUTNING. ANSLUT NU ?</translation>
    </message>
    <message>
        <source>select language</source>
        <translation>välj språk</translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation>SE TILL ATT NIVELLERINGSBRYTAREN</translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation>ÄR FRI FRÅN LIMRESTER</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation>ansluten till internet. du kan registrera produkten på www.example.com/register</translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation>filamentet är nu laddat. ett steg kvar!</translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation>nivelleringen är klar. skrivaren är nu redo att användas! lycka till med utskrifterna!</translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation>ansluter till internet</translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation>LADDAR NED FIRMWARE</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>radera fil</translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation>öppna filamentluckan</translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation>mata in filamentet i slangen och fäst spolen</translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation>MATA IN FILAMENT TILLS EXTRUDERN GRIPER TAG I DET</translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation>värdet får inte vara tomt.</translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation>EXTRUDERNS INTERVALL</translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation>BYGGPLATTANS INTERVALL</translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation>lägg på ett tunt lager lim och</translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation>fäst byggplattan på plats</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>inget nätverk</translation>
    </message>
    <message>
        <source>copy file</source>
        <translation>kopiera fil</translation>
    </message>
    <message>
        <source>tolvan print</source>
        <translation>Tolvan-utskrift</translation>
    </message>
    <message>
        <source>polar print</source>
        <translation>Polar-utskrift</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>moln</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>molntjänster</translation>
    </message>
    <message>
        <source>service tools</source>
        <translation>serviceverktyg</translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation>nivelleringsbrytare</translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation>frånluftsfläkt</translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation>skärmkalibrering</translation>
    </message>
    <message>
        <source>EMAIL ADDRESS</source>
        <translation>KONTO</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ACCOUNT: </source>
        <translation>KONTO: </translation>
    </message>
    <message>
        <source>PIN: </source>
        <translation>PIN: </translation>
    </message>
    <message>
        <source>PIN IS INVALID.</source>
        <translation>PIN-KODEN ÄR OGILTIG.</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>verifierar</translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation>den angivna e-postadressen matchar inte ; något befintligt Polar Cloud-konto, kontot ; har ingen PIN-kod, eller så matchar den angivna ; PIN-koden inte kontots.</translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation>det finns redan en skrivare med den angivna ; MAC-adressen, och den tillhör inte ; det angivna kontot.</translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation>en ogiltig offentlig nyckel angavs. ; Den offentliga nyckeln får ; inte vara en tom sträng.</translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation>registreringskommandot från skrivaren ; saknar det obligatoriska fältet mfg.</translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation>Fältet mfg i registreringskommandot anger ; en okänd tillverkare. ; Använd test vid testning.</translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation>ett serverfel har inträffat; försök igen om en stund.</translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation>kunde inte ansluta</translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation>Ett FAILED-svar betyder att antingen saknade ; hello-kommandot obligatoriska parametrar, eller så ; stämde signaturen inte med den offentliga nyckeln ; som finns lagrad i molnet för skrivaren.</translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation> Utskriftskön är tom.</translation>
    </message>
    <message>
        <source>Please visit print.example.com</source>
        <translation>Besök print.example.com </translation>
    </message>
    <message>
        <source>Please visit eu.cloud.example.com </source>
        <translation>Besök eu.cloud.example.com </translation>
    </message>
    <message>
        <source>Please visit polar.example.com</source>
        <translation>Besök polar.example.com </translation>
    </message>
    <message>
        <source>to add a print to the queue.</source>
        <translation>för att lägga till en utskrift i kön.</translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation>Genom att välja anpassad tar du ansvar för alla skador som orsakas av felaktiga inställningar.</translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation>Söker RFID....</translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation>automatisk nivellering</translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation>justeringar under utskrift</translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation>nivelleringsbrytarens vinkel:</translation>
    </message>
    <message>
        <source>up</source>
        <translation>upp</translation>
    </message>
    <message>
        <source>down</source>
        <translation>ned</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
    <message>
        <source>please do not turn off your printer.; The printer will restart with a delay ; before and after the calibration ; is selected.</source>
        <translation>stäng inte av skrivaren.; Skrivaren startar om med en fördröjning ; före och efter att kalibreringen ; har valts.</translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation>vänta</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>meddelande</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>bekräfta</translation>
    </message>
    <message>
        <source>error</source>
        <translation>fel</translation>
    </message>
    <message>
        <source>update</source>
        <translation>uppdatering</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>varning</translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation>kontrollerar byggplattan</translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation>byggplattan är i våg</translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation>kontrollerar att byggplattan är i våg</translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation>nivelleringen är klar</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>laddar ned</translation>
    </message>
    <message>
        <source>not use now</source>
        <translation>inte tillgängligt nu</translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation>filament klart</translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation>filamentbytet är klart</translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation>förbereder filament</translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation>förbereder filamentbyte</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>registrera produkten nu?</translation>
    </message>
    <message>
        <source>network</source>
        <translation>nätverk</translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation>ansluter till Wi-Fi</translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation>anslutningen misslyckades.</translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation>tidsgränsen för Wi-Fi-anslutningen överskreds</translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation>hämtar ny token</translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation>ny token hämtad.</translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation>Skrivaren är ännu inte ansluten till molnet.</translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation>Öppna den här länken i en webbläsare eller använd QR-koden för att ansluta den.</translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation>Skrivaren är kopplad till det här molnkontot:</translation>
    </message>
    <message>
        <source>Tolvan Tesvind Print Cloud will slice files automatically.</source>
        <translation>Tolvan Tesvind Print Cloud slicar filer automatiskt.</translation>
    </message>
    <message>
        <source>3DPrinterOS Print Cloud will slice files automatically.</source>
        <translation>3DPrinterOS Print Cloud slicar filer automatiskt.</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>firmwareuppdatering</translation>
    </message>
    <message>
        <source>available</source>
        <translation>tillgänglig</translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation>en firmwareuppdatering är tillgänglig</translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation>nedladdningen lyckades.</translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation>starta om skrivaren för att slutföra uppdateringen.</translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation>firmware är uppdaterad.</translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation>inga uppdateringar tillgängliga.</translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation>kalibrerar...</translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation>kalibreringen är klar.</translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation>ansluten till Ethernet</translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation>kopierar fil...</translation>
    </message>
    <message>
        <source>build time: </source>
        <translation>utskriftstid: </translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation>utskriften är klar.</translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation>återställa till fabriksinställningar?</translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation>hämta ny token?</translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation>;VARNING.; LUCKAN ÄR ÖPPEN.</translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation>avbryter</translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation>filamentet är slut.</translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation>filamentet är slut, ladda nytt för att fortsätta</translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation>filamentet har fastnat</translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation>förbereder utskrift</translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation>förbereder paus</translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation>fel på nivelleringssensorn, töm byggplattan, kalibrera och försök igen</translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation>SNABBTIPS;FÖR BÄSTA RESULTAT: TVÄTTA;BYGGPLATTAN MED VATTEN, LÄGG PÅ;NYTT LIM OCH NIVELLERA REGELBUNDET</translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation>UTSKRIFTEN ÄR KLAR. TÖM BYGGPLATTAN.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>anslutningen bröts</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>väntar...</translation>
    </message>
    <message>
        <source>level failed</source>
        <translation>nivelleringen misslyckades</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>godkänn</translation>
    </message>
    <message>
        <source>later</source>
        <translation>senare</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>avbryt</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>försök igen</translation>
    </message>
    <message>
        <source>restart now</source>
        <translation>starta om nu</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>avböj</translation>
    </message>
    <message>
        <source>build</source>
        <translation>skriv ut</translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation>välj land och språk</translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation>otillräckligt DISKUTRYMME. </translation>
    </message>
</context>
</TS>

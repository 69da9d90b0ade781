<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation>hjem</translation>
    </message>
    <message>
        <source>back</source>
        <translation>tilbake</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>godta</translation>
    </message>
    <message>
        <source>helpful hints</source>
        <translation>nyttige tips</translation>
    </message>
    <message>
        <source>write</source>
        <translation>skriv</translation>
    </message>
    <message>
        <source> delete</source>
        <translation> slett</translation>
    </message>
    <message>
        <source>next</source>
        <translation>neste</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nei</translation>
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
        <translation>ferdig</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>kontroller</translation>
    </message>
    <message>
        <source>send</source>
        <translation>send</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>sak</translation>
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
        <translation>lisens</translation>
    </message>
    <message>
        <source>help</source>
        <translation>hjelp</translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation>SLÅ AV PÅMINNELSER</translation>
    </message>
    <message>
        <source> build</source>
        <translation> utskrift</translation>
    </message>
    <message>
        <source>print queue</source>
        <translation>utskriftskø</translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation>neste i køen</translation>
    </message>
    <message>
        <source>no usb</source>
        <translation>ingen USB</translation>
    </message>
    <message>
        <source>device found</source>
        <translation>enhet funnet</translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation>fant ingen USB-enhet</translation>
    </message>
    <message>
        <source>copy to</source>
        <translation>kopier til</translation>
    </message>
    <message>
        <source>usb</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation>kopier til USB</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>skriver</translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation>kopier til skriver</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>gjenstående tid</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>verktøy</translation>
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
        <translation>prioriter G-code-innstillinger</translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation>G-CODE-INNSTILLINGER OVERSTYRER ALLTID DE ANBEFALTE INNSTILLINGENE FRA TOLVAN</translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation>VED Å OVERSTYRE PÅTAR DU DEG ANSVARET FOR ALLE SKADER SOM SKYLDES UEGNET G-CODE</translation>
    </message>
    <message>
        <source>IP ADDRESS: </source>
        <translation>IP-ADRESSE: </translation>
    </message>
    <message>
        <source>service</source>
        <translation>service</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>innstillinger</translation>
    </message>
    <message>
        <source>network</source>
        <translation>nettverk</translation>
    </message>
    <message>
        <source>preheat</source>
        <translation>forvarming</translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation>kalibrer</translation>
    </message>
    <message>
        <source> about</source>
        <translation> om</translation>
    </message>
    <message>
        <source> updates</source>
        <translation> oppdateringer</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ugyldig</translation>
    </message>
    <message>
        <source> building time </source>
        <translation> utskriftstid </translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation>manuell flytting</translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation>klipp filamentet</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>varmer opp</translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation>tøm ut gammelt filament</translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation>mat inn filament</translation>
    </message>
    <message>
        <source>press done</source>
        <translation>trykk på ferdig</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>ny farge</translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation>trykk på ferdig når den nye fargen kommer ut</translation>
    </message>
    <message>
        <source>too high</source>
        <translation>for høyt</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>for lavt</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>turn right</source>
        <translation>drei mot høyre</translation>
    </message>
    <message>
        <source>turn left</source>
        <translation>drei mot venstre</translation>
    </message>
    <message>
        <source>need help?</source>
        <translation>trenger du hjelp?</translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation>Tolvan kundeservice:</translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation>snakk med en ekspert: +00 800 000 000 (+00 800 EXAMPLE) eller besøk www.example.com</translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation>mandag til fredag, kl. 9 til 17</translation>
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
        <translation>koble til</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>koble fra</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>proxy</translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation>aktiver proxy</translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation>deaktiver proxy</translation>
    </message>
    <message>
        <source>searching for</source>
        <translation>søker etter</translation>
    </message>
    <message>
        <source>networks...</source>
        <translation>nettverk...</translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation>søker etter Wi-Fi</translation>
    </message>
    <message>
        <source>select a network</source>
        <translation>velg et nettverk</translation>
    </message>
    <message>
        <source>enter password</source>
        <translation>skriv inn passord</translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation>koblet til Wi-Fi</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>registrere produktet nå?</translation>
    </message>
    <message>
        <source>token:</source>
        <translation>token:</translation>
    </message>
    <message>
        <source>visit www.example.com</source>
        <translation>gå til www.example.com</translation>
    </message>
    <message>
        <source>and click</source>
        <translation>og klikk på</translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation>registrer produktet nå.</translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation>gå til www.example.com og klikk på registrer produktet nå.</translation>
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
        <translation>BRUKERNAVN</translation>
    </message>
    <message>
        <source>password</source>
        <translation>PASSORD</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>purge</source>
        <translation>tøm ut</translation>
    </message>
    <message>
        <source>start</source>
        <translation>start</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stopp</translation>
    </message>
    <message>
        <source>TOLVAN TESVIND QV61</source>
        <translation>TOLVAN TESVIND QV61</translation>
    </message>
    <message>
        <source>firmware version: </source>
        <translation>fastvareversjon: </translation>
    </message>
    <message>
        <source>usage counter: </source>
        <translation>driftstid: </translation>
    </message>
    <message>
        <source>printer status: </source>
        <translation>skriverstatus: </translation>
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
        <translation>ekstruder</translation>
    </message>
    <message>
        <source>build</source>
        <translation>utskrift</translation>
    </message>
    <message>
        <source>platform</source>
        <translation>byggeplate</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>fremover</translation>
    </message>
    <message>
        <source>left</source>
        <translation>venstre</translation>
    </message>
    <message>
        <source>right</source>
        <translation>høyre</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>hev</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>senk</translation>
    </message>
    <message>
        <source>language</source>
        <translation>språk</translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation>velg et land :</translation>
    </message>
    <message>
        <source>display</source>
        <translation>skjerm</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>Z-akse</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>forskyvning</translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation>avansert modus</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>lyder</translation>
    </message>
    <message>
        <source>demo</source>
        <translation>demo</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modus</translation>
    </message>
    <message>
        <source>demo mode</source>
        <translation>demomodus</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>fabrikk-</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>tilbakestilling</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>tilbakestilling til fabrikkstandard</translation>
    </message>
    <message>
        <source>get new</source>
        <translation>hent ny</translation>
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
        <translation>se etter</translation>
    </message>
    <message>
        <source>updates</source>
        <translation>oppdateringer</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>se etter oppdateringer</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>språk:</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>lysstyrke</translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation>endre hurtigtaster</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>viftehastighet</translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation>velg ny hurtigtast:</translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation>Z-forskyvning:</translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation>kalibrering av dyseavstand</translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation>Assistert dyse-</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation>dyseavstand</translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation>OPPDATERER FASTVARE</translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation>bruk datamaskinen eller mobilenheten din til å skrive ut fra hvor som helst over en trådløs tilkobling.</translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation>sette opp Wi-Fi?</translation>
    </message>
    <message>
        <source>local connect</source>
        <translation>lokal nettverkstilkobling</translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation>internettilkobling</translation>
    </message>
    <message>
        <source>Please contact customer service through www.example.com</source>
        <translation>Kontakt kundeservice via www.example.com</translation>
    </message>
    <message>
        <source>EMPTY QUEUE.</source>
        <translation>KØEN ER TOM.</translation>
    </message>
    <message>
        <source>Service info on local website</source>
        <translation>serviceinformasjon på det lokale nettstedet</translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation>Kontakt kundeservice via www.example.com</translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation>vis/rediger</translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation>Kontakt kundeservice via www.example.com</translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation>filamentinnstillinger</translation>
    </message>
    <message>
        <source>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</source>
        <translation>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</translation>
    </message>
    <message>
        <source>tel. +00 000 000 001</source>
        <translation>tlf. +00 000 000 001</translation>
    </message>
    <message>
        <source>fax +00 000 000 002</source>
        <translation>faks +00 000 000 002</translation>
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
        <translation>Kontakt kundeservice via www.example.com</translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation>Vennligst kontakt kundeservice via www.example.com</translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation>Kontakt kundeservice via www.example.com</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation>koblet til internett. du kan registrere produktet på www.example.com/register </translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation>Kontakt kundeservice via www.example.com</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation>gå til www.example.com for å styre skriveren din eksternt </translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation>øk forskyvning</translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation>reduser forskyvning</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>byggeplate</translation>
    </message>
    <message>
        <source>cavity</source>
        <translation>byggekammer</translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation>start ekstruder</translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation>stopp ekstruder</translation>
    </message>
    <message>
        <source>start floor</source>
        <translation>start byggeplate</translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation>stopp byggeplate</translation>
    </message>
    <message>
        <source>select filament</source>
        <translation>velg filament</translation>
    </message>
    <message>
        <source>page up</source>
        <translation>side opp</translation>
    </message>
    <message>
        <source>page down</source>
        <translation>side ned</translation>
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
        <translation>IP-ADRESSEN ER UGYLDIG.</translation>
    </message>
    <message>
        <source>NETMASK: </source>
        <translation>NETTMASKE: </translation>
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
        <translation>BYGGEPLATE-temp.</translation>
    </message>
    <message>
        <source>nozzle temp</source>
        <translation>dysetemp.</translation>
    </message>
    <message>
        <source>SERVER ADDRESS</source>
        <translation>SERVERADRESSE</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>rediger</translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation>WI-FI-INNSTILLINGER :</translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation>PROXY-INNSTILLINGER :</translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation>STATISKE IP-INNSTILLINGER :</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>deaktiver</translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation>er du sikker ?</translation>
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
        <translation>BRUKERNAVN: </translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation>PASSORD: </translation>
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
        <translation>BRUKERNAVN</translation>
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
        <translation>VELG ET NETTVERK</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation>gå til www.example.com for å styre skriveren din eksternt</translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation>KOBLE TIL INTERNETT OG</translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation>GÅ TIL WWW.EXAMPLE.COM FOR Å</translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation>AKTIVERE FJERNUTSKRIFT</translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation>FOR HJELP, KONTAKT</translation>
    </message>
    <message>
        <source>TOLVAN CUSTOMER SERVICE</source>
        <translation>TOLVAN KUNDESERVICE</translation>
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
        <translation>forrige</translation>
    </message>
    <message>
        <source>nozzle gap offset:</source>
        <translation>forskyvning av dyseavstand:</translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation>juster dyseavstand</translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation>du må velge ett alternativ</translation>
    </message>
    <message>
        <source>filament change</source>
        <translation>bytt filament</translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation>vis/rediger filamentinnstillinger</translation>
    </message>
    <message>
        <source>print speed</source>
        <translation>utskriftshastighet</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>viftehastighet</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>gjenopprett</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>save</source>
        <translation>lagre</translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation>filamenttypen ble ikke gjenkjent. 
 velg type.</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>egendefinert</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>fortsett</translation>
    </message>
    <message>
        <source>BUILD IS PAUSED</source>
        <translation>UTSKRIFTEN ER SATT PÅ PAUSE</translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation>Pause.  Varmer opp igjen.</translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation>Kontakt kundeservice ; hvis denne meldingen vises ofte.</translation>
    </message>
    <message>
        <source>change filament</source>
        <translation>bytt filament</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>gjenoppta</translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation>JUSTER UTSKRIFTSINNSTILLINGER</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>juster</translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation>FORVARMER. VENNLIGST VENT.</translation>
    </message>
    <message>
        <source>load filament</source>
        <translation>last inn filament</translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation>ikke noe filament lastet inn.</translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation>sørg for at byggeplaten er rengjort for lim og at et nytt lag lim er påført.</translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation>DET ER KANSKJE IKKE NOK FILAMENT PÅ DENNE SPOLEN.</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>hopp over</translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation>KOM I GANG PÅ 3 TRINN!</translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation>filamenttype gjenkjent:</translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation>vis/rediger innstillinger</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation>INGEN NETTVERKSTILKOBLING. KOBLE TIL NÅ ?</translation>
    </message>
    <message>
        <source>select language</source>
        <translation>velg språk</translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation>SØRG FOR AT NIVELLERINGSBRYTEREN</translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation>ER FRI FOR LIMRESTER</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation>koblet til internett. du kan registrere produktet på www.example.com/register</translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation>filamentet er nå lastet inn. ett trinn til!</translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation>nivelleringen er fullført. skriveren er nå klar til bruk! god utskrift!</translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation>kobler til internett</translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation>LASTER NED FASTVARE</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>slett fil</translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation>åpne filamentluken</translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation>mat filamentet inn i røret og fest spolen</translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation>MAT INN FILAMENT TIL EKSTRUDEREN GRIPER DET</translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation>verdien kan ikke være tom.</translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation>EKSTRUDEROMRÅDE</translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation>BYGGEPLATEOMRÅDE</translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation>påfør et tynt lag lim og</translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation>fest byggeplaten på plass</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>ingen nettverk</translation>
    </message>
    <message>
        <source>copy file</source>
        <translation>kopier fil</translation>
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
        <translation>sky</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>skytjenester</translation>
    </message>
    <message>
        <source>service tools</source>
        <translation>serviceverktøy</translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation>nivelleringsbryter</translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation>avtrekksvifte</translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation>skjermkalibrering</translation>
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
        <translation>PIN-KODEN ER UGYLDIG.</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>kontrollerer</translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation>den oppgitte e-postadressen samsvarer ikke ; med en eksisterende Polar Cloud-konto, kontoen ; har ingen PIN-kode, eller den oppgitte PIN-koden ; samsvarer ikke med kontoens.</translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation>det finnes allerede en skriver med den oppgitte ; MAC-adressen, og den tilhører ikke ; den oppgitte kontoen.</translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation>en ugyldig offentlig nøkkel ble oppgitt. ; Den offentlige nøkkelen må være ; en streng som ikke er tom.</translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation>registreringskommandoen fra skriveren ; mangler det obligatoriske feltet mfg.</translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation>Feltet mfg i registreringskommandoen angir ; en ukjent produsent. ; Bruk test ved testing.</translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation>det har oppstått en serverfeil; prøv igjen om litt.</translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation>kan ikke koble til</translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation>Et FAILED-svar betyr at enten manglet ; hello-kommandoen obligatoriske parametere, eller så ; stemte ikke signaturen med den offentlige nøkkelen ; som er lagret i skyen for skriveren.</translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation> Utskriftskøen er tom.</translation>
    </message>
    <message>
        <source>Please visit print.example.com</source>
        <translation>Gå til print.example.com </translation>
    </message>
    <message>
        <source>Please visit eu.cloud.example.com </source>
        <translation>Gå til eu.cloud.example.com </translation>
    </message>
    <message>
        <source>Please visit polar.example.com</source>
        <translation>Gå til polar.example.com </translation>
    </message>
    <message>
        <source>to add a print to the queue.</source>
        <translation>for å legge til en utskrift i køen.</translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation>Ved å velge egendefinert påtar du deg ansvaret for skader forårsaket av feil innstillinger.</translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation>RFID-gjenkjenning....</translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation>automatisk nivellering</translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation>justeringer underveis</translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation>vinkel på nivelleringsbryter:</translation>
    </message>
    <message>
        <source>up</source>
        <translation>opp</translation>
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
        <translation>ikke slå av skriveren.; Skriveren starter på nytt med en forsinkelse ; før og etter at kalibreringen ; er valgt.</translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation>vent litt</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>merknad</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>bekreft</translation>
    </message>
    <message>
        <source>error</source>
        <translation>feil</translation>
    </message>
    <message>
        <source>update</source>
        <translation>oppdatering</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advarsel</translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation>kontrollerer byggeplaten</translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation>byggeplaten er i vater</translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation>kontrollerer at byggeplaten er i vater</translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation>nivelleringen er fullført</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>laster ned</translation>
    </message>
    <message>
        <source>not use now</source>
        <translation>ikke tilgjengelig nå</translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation>filament ferdig</translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation>filamentbyttet er fullført</translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation>klargjør filament</translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation>klargjør filamentbytte</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>registrere produktet nå?</translation>
    </message>
    <message>
        <source>network</source>
        <translation>nettverk</translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation>kobler til Wi-Fi</translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation>tilkoblingen mislyktes.</translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation>tidsavbrudd for Wi-Fi-tilkoblingen</translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation>henter ny token</translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation>ny token hentet.</translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation>Skriveren din er ennå ikke koblet til skyen.</translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation>Åpne denne lenken i en nettleser eller bruk QR-koden for å gjøre det.</translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation>Skriveren din er koblet til denne skykontoen:</translation>
    </message>
    <message>
        <source>Tolvan Tesvind Print Cloud will slice files automatically.</source>
        <translation>Tolvan Tesvind Print Cloud slicer filer automatisk.</translation>
    </message>
    <message>
        <source>3DPrinterOS Print Cloud will slice files automatically.</source>
        <translation>3DPrinterOS Print Cloud slicer filer automatisk.</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>fastvareoppdatering</translation>
    </message>
    <message>
        <source>available</source>
        <translation>tilgjengelig</translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation>en fastvareoppdatering er tilgjengelig</translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation>nedlastingen er fullført.</translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation>start skriveren på nytt for å fullføre oppdateringen.</translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation>fastvaren er oppdatert.</translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation>ingen oppdateringer tilgjengelig.</translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation>kalibrerer...</translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation>kalibreringen er fullført.</translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation>koblet til Ethernet</translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation>kopierer fil...</translation>
    </message>
    <message>
        <source>build time: </source>
        <translation>utskriftstid: </translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation>utskriften er fullført.</translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation>tilbakestille til fabrikkstandard?</translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation>hente ny token?</translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation>;ADVARSEL.; DØREN ER ÅPEN.</translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation>avbryter</translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation>filamentet er brukt opp.</translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation>filamentet er brukt opp, last inn nytt for å fortsette</translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation>filamentet sitter fast</translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation>klargjør utskrift</translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation>klargjør pause</translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation>feil på nivelleringssensoren, rydd byggeplaten, kalibrer og prøv igjen</translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation>RASKT TIPS;FOR BEST RESULTAT: VASK BYGGEPLATEN;MED VANN, PÅFØR LIM PÅ NYTT;OG NIVELLER JEVNLIG</translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation>UTSKRIFTEN ER FERDIG. RYDD BYGGEPLATEN.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>forbindelsen ble brutt</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>venter...</translation>
    </message>
    <message>
        <source>level failed</source>
        <translation>nivelleringen mislyktes</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>godta</translation>
    </message>
    <message>
        <source>later</source>
        <translation>senere</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>avbryt</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nei</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>prøv igjen</translation>
    </message>
    <message>
        <source>restart now</source>
        <translation>start på nytt nå</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>avslå</translation>
    </message>
    <message>
        <source>build</source>
        <translation>skriv ut</translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation>velg land og språk</translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation>ikke nok DISKPLASS. </translation>
    </message>
</context>
</TS>

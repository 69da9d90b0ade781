<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation>hjem</translation>
    </message>
    <message>
        <source>back</source>
        <translation>tilbage</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>accepter</translation>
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
        <translation> slet</translation>
    </message>
    <message>
        <source>next</source>
        <translation>næste</translation>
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
        <translation>til</translation>
    </message>
    <message>
        <source>off</source>
        <translation>fra</translation>
    </message>
    <message>
        <source>done</source>
        <translation>færdig</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>kontrollér</translation>
    </message>
    <message>
        <source>send</source>
        <translation>send</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>ticket</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>automatisk</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manuel</translation>
    </message>
    <message>
        <source>license</source>
        <translation>licens</translation>
    </message>
    <message>
        <source>help</source>
        <translation>hjælp</translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation>SLÅ PÅMINDELSER FRA</translation>
    </message>
    <message>
        <source> build</source>
        <translation> print</translation>
    </message>
    <message>
        <source>print queue</source>
        <translation>printkø</translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation>næste i køen</translation>
    </message>
    <message>
        <source>no usb</source>
        <translation>ingen USB</translation>
    </message>
    <message>
        <source>device found</source>
        <translation>enhed fundet</translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation>ingen USB-enhed fundet</translation>
    </message>
    <message>
        <source>copy to</source>
        <translation>kopiér til</translation>
    </message>
    <message>
        <source>usb</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation>kopiér til USB</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>printer</translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation>kopiér til printer</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>resterende tid</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>værktøjer</translation>
    </message>
    <message>
        <source>filament</source>
        <translation>filament</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nivellér</translation>
    </message>
    <message>
        <source>prioritize g-code settings</source>
        <translation>prioritér G-code-indstillinger</translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation>G-CODE-INDSTILLINGER TILSIDESÆTTER ALTID DE INDSTILLINGER, TOLVAN ANBEFALER</translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation>VED AT TILSIDESÆTTE ACCEPTERER DU ANSVARET FOR ENHVER SKADE FORÅRSAGET AF UEGNET G-CODE</translation>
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
        <translation>indstillinger</translation>
    </message>
    <message>
        <source>network</source>
        <translation>netværk</translation>
    </message>
    <message>
        <source>preheat</source>
        <translation>forvarm</translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation>kalibrér</translation>
    </message>
    <message>
        <source> about</source>
        <translation> om</translation>
    </message>
    <message>
        <source> updates</source>
        <translation> opdateringer</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ugyldig</translation>
    </message>
    <message>
        <source> building time </source>
        <translation> printtid </translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation>manuel styring</translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation>klip filament</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>opvarmer</translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation>rens gammelt filament ud</translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation>før filament ind</translation>
    </message>
    <message>
        <source>press done</source>
        <translation>tryk på færdig</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>ny farve</translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation>tryk på færdig, når den nye farve kommer frem</translation>
    </message>
    <message>
        <source>too high</source>
        <translation>for højt</translation>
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
        <translation>drej til højre</translation>
    </message>
    <message>
        <source>turn left</source>
        <translation>drej til venstre</translation>
    </message>
    <message>
        <source>need help?</source>
        <translation>brug for hjælp?</translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation>Tolvan kundeservice:</translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation>tal med en ekspert: +00 800 000 000 (+00 800 EXAMPLE) eller besøg www.example.com</translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation>mandag til fredag, kl. 9-17</translation>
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
        <translation>forbind</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>afbryd</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>proxy</translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation>aktivér proxy</translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation>deaktivér proxy</translation>
    </message>
    <message>
        <source>searching for</source>
        <translation>søger efter</translation>
    </message>
    <message>
        <source>networks...</source>
        <translation>netværk...</translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation>søger efter Wi-Fi</translation>
    </message>
    <message>
        <source>select a network</source>
        <translation>vælg et netværk</translation>
    </message>
    <message>
        <source>enter password</source>
        <translation>indtast adgangskode</translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation>forbundet til Wi-Fi</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>registrer produktet nu?</translation>
    </message>
    <message>
        <source>token:</source>
        <translation>token:</translation>
    </message>
    <message>
        <source>visit www.example.com</source>
        <translation>besøg www.example.com</translation>
    </message>
    <message>
        <source>and click</source>
        <translation>og klik på</translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation>registrer produktet nu.</translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation>besøg www.example.com og klik på registrer produktet nu.</translation>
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
        <translation>BRUGERNAVN</translation>
    </message>
    <message>
        <source>password</source>
        <translation>ADGANGSKODE</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>purge</source>
        <translation>rens</translation>
    </message>
    <message>
        <source>start</source>
        <translation>start</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stop</translation>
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
        <translation>brugstæller: </translation>
    </message>
    <message>
        <source>printer status: </source>
        <translation>printerstatus: </translation>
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
        <translation>ethernet-IP: </translation>
    </message>
    <message>
        <source>extruder</source>
        <translation>ekstruder</translation>
    </message>
    <message>
        <source>build</source>
        <translation>print</translation>
    </message>
    <message>
        <source>platform</source>
        <translation>byggeplade</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>frem</translation>
    </message>
    <message>
        <source>left</source>
        <translation>venstre</translation>
    </message>
    <message>
        <source>right</source>
        <translation>højre</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>hæv</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>sænk</translation>
    </message>
    <message>
        <source>language</source>
        <translation>sprog</translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation>vælg et land :</translation>
    </message>
    <message>
        <source>display</source>
        <translation>skærm</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>Z-akse</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>offset</translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation>avanceret</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>lyde</translation>
    </message>
    <message>
        <source>demo</source>
        <translation>demo</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>tilstand</translation>
    </message>
    <message>
        <source>demo mode</source>
        <translation>demotilstand</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>fabriks-</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>nulstil</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>fabriksnulstilling</translation>
    </message>
    <message>
        <source>get new</source>
        <translation>hent nyt</translation>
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
        <translation>søg efter</translation>
    </message>
    <message>
        <source>updates</source>
        <translation>opdateringer</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>søg efter opdateringer</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>sprog:</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>lysstyrke</translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation>skift genvejstaster</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>blæserhastighed</translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation>vælg ny genvejstast:</translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation>Z-akse-offset:</translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation>kalibrering af dyseafstand</translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation>Assisteret dyse:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>kalibrering</translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation>Dyseafstand:</translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation>OPDATERER FIRMWARE</translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation>brug din computer eller mobilenhed til at printe hvor som helst via en trådløs forbindelse.</translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation>opsæt Wi-Fi?</translation>
    </message>
    <message>
        <source>local connect</source>
        <translation>lokal netværksforbindelse</translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation>internetforbindelse</translation>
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
        <translation>Serviceoplysninger på det lokale websted</translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation>Kontakt kundeservice via www.example.com</translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation>vis/redigér</translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation>Kontakt kundeservice via www.example.com</translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation>filamentindstillinger</translation>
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
        <translation>Kontakt kundeservice via www.example.com</translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation>Kontakt kundeservice via www.example.com</translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation>Kontakt kundeservice via www.example.com</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation>forbundet til internettet. du kan registrere produktet på www.example.com/register </translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation>Kontakt kundeservice via www.example.com</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation>besøg www.example.com for at styre din printer eksternt </translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation>øg offset</translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation>mindsk offset</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>byggeplade</translation>
    </message>
    <message>
        <source>cavity</source>
        <translation>kabinet</translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation>start ekstruder</translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation>stop ekstruder</translation>
    </message>
    <message>
        <source>start floor</source>
        <translation>start byggeplade</translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation>stop byggeplade</translation>
    </message>
    <message>
        <source>select filament</source>
        <translation>vælg filament</translation>
    </message>
    <message>
        <source>page up</source>
        <translation>side op</translation>
    </message>
    <message>
        <source>page down</source>
        <translation>side ned</translation>
    </message>
    <message>
        <source>ethernet mac:</source>
        <translation>ethernet-MAC:</translation>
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
        <translation>NETMASKE: </translation>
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
        <translation>BYGGEPLADE-temp.</translation>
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
        <translation>redigér</translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation>WI-FI-INDSTILLINGER :</translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation>PROXYINDSTILLINGER :</translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation>STATISK IP-INDSTILLINGER :</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>deaktivér</translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation>er du sikker?</translation>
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
        <translation>BRUGERNAVN: </translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation>ADGANGSKODE: </translation>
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
        <translation>BRUGERNAVN</translation>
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
        <translation>VÆLG ET NETVÆRK</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation>besøg www.example.com for at styre din printer eksternt</translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation>FORBIND TIL INTERNETTET OG</translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation>BESØG WWW.EXAMPLE.COM FOR AT</translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation>AKTIVERE FJERNPRINT</translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation>FOR HJÆLP KAN DU KONTAKTE</translation>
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
        <translation>offset for dyseafstand:</translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation>just. dyseafstand</translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation>du skal vælge én</translation>
    </message>
    <message>
        <source>filament change</source>
        <translation>skift filament</translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation>vis/redigér filamentindstillinger</translation>
    </message>
    <message>
        <source>print speed</source>
        <translation>printhastighed</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>blæserhastighed</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>gendan</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standardværdier</translation>
    </message>
    <message>
        <source>save</source>
        <translation>gem</translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation>filamenttype ikke registreret. 
 vælg venligst.</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>brugerdefineret</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>fortsæt</translation>
    </message>
    <message>
        <source>BUILD IS PAUSED</source>
        <translation>PRINT ER SAT PÅ PAUSE</translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation>Pause.  Genopvarmer.</translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation>Kontakt kundeservice, ; hvis du ofte ser denne meddelelse.</translation>
    </message>
    <message>
        <source>change filament</source>
        <translation>skift filament</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>genoptag</translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation>JUSTÉR PRINTINDSTILLINGER</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>justér</translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation>FORVARMER. VENT VENLIGST.</translation>
    </message>
    <message>
        <source>load filament</source>
        <translation>ilæg filament</translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation>intet filament ilagt.</translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation>sørg for, at byggepladen er rengjort for lim, og at der er påført et nyt lag lim.</translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation>DER ER MULIGVIS IKKE NOK FILAMENT PÅ DENNE SPOLE.</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>spring over</translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation>KOM I GANG I 3 TRIN!</translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation>registreret filamenttype:</translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation>vis/redigér indstillinger</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation>INGEN NETVÆRKSFORBINDELSE. FORBIND NU?</translation>
    </message>
    <message>
        <source>select language</source>
        <translation>vælg sprog</translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation>SØRG FOR, AT NIVELLERINGSKONTAKTEN ER FRI</translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation>FOR LIMRESTER</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation>forbundet til internettet. du kan registrere produktet på www.example.com/register</translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation>dit filament er nu ilagt. ét trin mere!</translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation>nivellering fuldført. din printer er nu klar til brug! god fornøjelse!</translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation>forbinder til internettet</translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation>DOWNLOADER FIRMWARE</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>slet fil</translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation>åbn filamentlågen</translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation>før filamentet ind i røret, og fastgør spolen</translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation>FØR FILAMENTET IND, INDTIL EKSTRUDEREN GRIBER DET</translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation>værdien må ikke være tom.</translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation>EKSTRUDERINTERVAL</translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation>BYGGEPLADEINTERVAL</translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation>påfør et tyndt lag lim, og</translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation>fastgør byggepladen korrekt</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>intet netværk</translation>
    </message>
    <message>
        <source>copy file</source>
        <translation>kopiér fil</translation>
    </message>
    <message>
        <source>tolvan print</source>
        <translation>Tolvan print</translation>
    </message>
    <message>
        <source>polar print</source>
        <translation>Polar print</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>sky</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>skyer</translation>
    </message>
    <message>
        <source>service tools</source>
        <translation>serviceværktøjer</translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation>nivelleringskontakt</translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation>udsugningsblæser</translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation>skærmkalibrering</translation>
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
        <translation>PIN ER UGYLDIG.</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>kontrollerer</translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation>den angivne e-mailadresse matcher ikke ; en eksisterende Polar Cloud-konto, kontoen ; har ingen PIN, eller den angivne PIN ; matcher ikke kontoens.</translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation>der findes allerede en printer med den ; angivne MAC-adresse, og den tilhører ; ikke den angivne konto.</translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation>der blev angivet en ugyldig offentlig nøgle. ; Den angivne offentlige nøgle skal være ; en ikke-tom streng.</translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation>registreringskommandoen fra printeren ; mangler det påkrævede felt mfg.</translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation>Feltet mfg i registreringskommandoen angiver ; en ukendt producent. ; Brug test ved test.</translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation>der opstod en serverfejl; prøv igen om lidt.</translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation>kan ikke forbinde</translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation>Et FAILED-svar betyder, at enten manglede ; hello-kommandoen påkrævede parametre, eller ; signaturen stemte ikke med den offentlige nøgle, ; der er gemt i skyen for printeren.</translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation> Printkøen er tom.</translation>
    </message>
    <message>
        <source>Please visit print.example.com</source>
        <translation>Besøg print.example.com </translation>
    </message>
    <message>
        <source>Please visit eu.cloud.example.com </source>
        <translation>Besøg eu.cloud.example.com </translation>
    </message>
    <message>
        <source>Please visit polar.example.com</source>
        <translation>Besøg polar.example.com </translation>
    </message>
    <message>
        <source>to add a print to the queue.</source>
        <translation>for at føje et print til køen.</translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation>Ved at vælge brugerdefineret accepterer du ansvaret for enhver skade forårsaget af uegnede indstillinger.</translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation>Registrerer RFID....</translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation>automatisk nivellering</translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation>justeringer under print</translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation>nivelleringskontaktens vinkel:</translation>
    </message>
    <message>
        <source>up</source>
        <translation>op</translation>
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
        <translation>sluk ikke for din printer.; Printeren genstarter med en forsinkelse ; før og efter den valgte ; kalibrering.</translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation>vent venligst</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>meddelelse</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>bekræft</translation>
    </message>
    <message>
        <source>error</source>
        <translation>fejl</translation>
    </message>
    <message>
        <source>update</source>
        <translation>opdatering</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advarsel</translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation>kontrollerer byggepladen</translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation>byggepladen er i vater</translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation>kontrollerer, at byggepladen er i vater</translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation>nivellering fuldført</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>downloader</translation>
    </message>
    <message>
        <source>not use now</source>
        <translation>ikke tilgængelig nu</translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation>filament klar</translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation>filamentskift fuldført</translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation>forbereder filament</translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation>forbereder filamentskift</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>registrer produktet nu?</translation>
    </message>
    <message>
        <source>network</source>
        <translation>netværk</translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation>forbinder til Wi-Fi</translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation>forbindelsen mislykkedes.</translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation>Wi-Fi-forbindelsen fik timeout</translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation>henter nyt token</translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation>nyt token hentet.</translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation>Din printer er endnu ikke forbundet til skyen.</translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation>Åbn dette link i en browser, eller brug QR-koden for at gøre det.</translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation>Din printer er knyttet til denne skykonto:</translation>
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
        <translation>firmwareopdatering</translation>
    </message>
    <message>
        <source>available</source>
        <translation>tilgængelig</translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation>der er en firmwareopdatering tilgængelig:</translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation>download fuldført.</translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation>genstart printeren for at fuldføre opdateringen.</translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation>firmwaren er opdateret.</translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation>ingen tilgængelige opdateringer.</translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation>kalibrerer...</translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation>kalibrering fuldført.</translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation>forbundet til ethernet</translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation>kopierer fil...</translation>
    </message>
    <message>
        <source>build time: </source>
        <translation>printtid: </translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation>print fuldført.</translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation>nulstil til fabriksindstillinger?</translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation>hent nyt token?</translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation>;FORSIGTIG.; DØREN ER ÅBEN.</translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation>annullerer</translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation>filamentet er opbrugt.</translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation>filamentet er opbrugt, ilæg nyt for at fortsætte</translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation>filamentstop</translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation>forbereder print</translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation>forbereder pause</translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation>fejl i nivelleringssensor, ryd byggepladen, kalibrér, og prøv igen</translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation>HURTIGT TIP;FOR BEDSTE RESULTAT SKAL DU;VASKE PLADEN MED VAND, PÅFØRE NY;LIM OG NIVELLERE REGELMÆSSIGT</translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation>PRINT FULDFØRT. RYD BYGGEPLADEN.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>forbindelsen blev afbrudt</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>venter...</translation>
    </message>
    <message>
        <source>level failed</source>
        <translation>nivellering mislykkedes</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>accepter</translation>
    </message>
    <message>
        <source>later</source>
        <translation>senere</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>annuller</translation>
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
        <translation>prøv igen</translation>
    </message>
    <message>
        <source>restart now</source>
        <translation>genstart nu</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>afvis</translation>
    </message>
    <message>
        <source>build</source>
        <translation>print</translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation>vælg land og sprog</translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation>utilstrækkelig DISKPLADS. </translation>
    </message>
</context>
</TS>

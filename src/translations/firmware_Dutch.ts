<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation>home</translation>
    </message>
    <message>
        <source>back</source>
        <translation>terug</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>accepteren</translation>
    </message>
    <message>
        <source>helpful hints</source>
        <translation>handige tips</translation>
    </message>
    <message>
        <source>write</source>
        <translation>schrijven</translation>
    </message>
    <message>
        <source> delete</source>
        <translation> verwijderen</translation>
    </message>
    <message>
        <source>next</source>
        <translation>volgende</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>on</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>done</source>
        <translation>gereed</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>controleren</translation>
    </message>
    <message>
        <source>send</source>
        <translation>verzenden</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>ticket</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>handmatig</translation>
    </message>
    <message>
        <source>license</source>
        <translation>licentie</translation>
    </message>
    <message>
        <source>help</source>
        <translation>help</translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation>HERINNERINGEN UITSCHAKELEN</translation>
    </message>
    <message>
        <source> build</source>
        <translation> printen</translation>
    </message>
    <message>
        <source>print queue</source>
        <translation>printwachtrij</translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation>volgende in wachtrij</translation>
    </message>
    <message>
        <source>no usb</source>
        <translation>geen USB</translation>
    </message>
    <message>
        <source>device found</source>
        <translation>apparaat gevonden</translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation>geen USB-apparaat gevonden</translation>
    </message>
    <message>
        <source>copy to</source>
        <translation>kopiëren naar</translation>
    </message>
    <message>
        <source>usb</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation>kopiëren naar USB</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>printer</translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation>kopiëren naar printer</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>resterende tijd</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>hulpmiddelen</translation>
    </message>
    <message>
        <source>filament</source>
        <translation>filament</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nivelleren</translation>
    </message>
    <message>
        <source>prioritize g-code settings</source>
        <translation>G-code-instellingen voorrang geven</translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation>G-CODE-INSTELLINGEN HEBBEN ALTIJD VOORRANG OP DE DOOR TOLVAN AANBEVOLEN INSTELLINGEN</translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation>DOOR VOORRANG TE GEVEN AANVAARDT U DE AANSPRAKELIJKHEID VOOR SCHADE DOOR ONGESCHIKTE G-CODE</translation>
    </message>
    <message>
        <source>IP ADDRESS: </source>
        <translation>IP-ADRES: </translation>
    </message>
    <message>
        <source>service</source>
        <translation>service</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>instellingen</translation>
    </message>
    <message>
        <source>network</source>
        <translation>netwerk</translation>
    </message>
    <message>
        <source>preheat</source>
        <translation>voorverwarmen</translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation>kalibreren</translation>
    </message>
    <message>
        <source> about</source>
        <translation> info</translation>
    </message>
    <message>
        <source> updates</source>
        <translation> updates</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ongeldig</translation>
    </message>
    <message>
        <source> building time </source>
        <translation> printtijd </translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation>handmatig verplaatsen</translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation>filament afknippen</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>opwarmen</translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation>oud filament doorspoelen</translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation>filament invoeren</translation>
    </message>
    <message>
        <source>press done</source>
        <translation>druk op gereed</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>nieuwe kleur</translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation>druk op gereed zodra de nieuwe kleur verschijnt</translation>
    </message>
    <message>
        <source>too high</source>
        <translation>te hoog</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>te laag</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>gereed</translation>
    </message>
    <message>
        <source>turn right</source>
        <translation>rechtsom draaien</translation>
    </message>
    <message>
        <source>turn left</source>
        <translation>linksom draaien</translation>
    </message>
    <message>
        <source>need help?</source>
        <translation>hulp nodig?</translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation>Tolvan klantenservice:</translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation>spreek een expert: +00 800 000 000 (+00 800 EXAMPLE) of ga naar www.example.com</translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation>maandag t/m vrijdag, 9.00 tot 17.00 uur</translation>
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
        <translation>verbinden</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>verbreken</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>proxy</translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation>proxy inschakelen</translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation>proxy uitschakelen</translation>
    </message>
    <message>
        <source>searching for</source>
        <translation>zoeken naar</translation>
    </message>
    <message>
        <source>networks...</source>
        <translation>netwerken...</translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation>zoeken naar Wi-Fi</translation>
    </message>
    <message>
        <source>select a network</source>
        <translation>selecteer een netwerk</translation>
    </message>
    <message>
        <source>enter password</source>
        <translation>voer wachtwoord in</translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation>verbonden met Wi-Fi</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>product nu registreren?</translation>
    </message>
    <message>
        <source>token:</source>
        <translation>token:</translation>
    </message>
    <message>
        <source>visit www.example.com</source>
        <translation>ga naar www.example.com</translation>
    </message>
    <message>
        <source>and click</source>
        <translation>en klik op</translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation>product nu registreren.</translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation>ga naar www.example.com en klik op product nu registreren.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>POORT</translation>
    </message>
    <message>
        <source>USERNAME</source>
        <translation>GEBRUIKERSNAAM</translation>
    </message>
    <message>
        <source>password</source>
        <translation>WACHTWOORD</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>purge</source>
        <translation>doorspoelen</translation>
    </message>
    <message>
        <source>start</source>
        <translation>starten</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stoppen</translation>
    </message>
    <message>
        <source>TOLVAN TESVIND QV61</source>
        <translation>TOLVAN TESVIND QV61</translation>
    </message>
    <message>
        <source>firmware version: </source>
        <translation>firmwareversie: </translation>
    </message>
    <message>
        <source>usage counter: </source>
        <translation>gebruiksteller: </translation>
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
        <translation>extruder</translation>
    </message>
    <message>
        <source>build</source>
        <translation>printen</translation>
    </message>
    <message>
        <source>platform</source>
        <translation>printbed</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>vooruit</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>omhoog</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>omlaag</translation>
    </message>
    <message>
        <source>language</source>
        <translation>taal</translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation>selecteer een land :</translation>
    </message>
    <message>
        <source>display</source>
        <translation>scherm</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>Z-as</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>offset</translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation>geavanceerd</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>geluiden</translation>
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
        <translation>fabrieks-</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>fabrieksreset</translation>
    </message>
    <message>
        <source>get new</source>
        <translation>nieuw</translation>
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
        <translation>controleren op</translation>
    </message>
    <message>
        <source>updates</source>
        <translation>updates</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>controleren op updates</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>taal:</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>helderheid</translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation>sneltoetsen wijzigen</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>ventilatorsnelheid</translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation>kies een nieuwe sneltoets:</translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation>Z-as-offset:</translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation>nozzle-afstand kalibreren</translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation>Nozzle geassisteerd</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>kalibreren</translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation>Nozzle-afstand</translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation>FIRMWARE WORDT BIJGEWERKT</translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation>print overal vandaan via een draadloze verbinding met uw computer of mobiele apparaat.</translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation>Wi-Fi instellen?</translation>
    </message>
    <message>
        <source>local connect</source>
        <translation>lokale netwerkverbinding</translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation>internetverbinding</translation>
    </message>
    <message>
        <source>Please contact customer service through www.example.com</source>
        <translation>Neem contact op met de klantenservice via www.example.com</translation>
    </message>
    <message>
        <source>EMPTY QUEUE.</source>
        <translation>WACHTRIJ LEEG.</translation>
    </message>
    <message>
        <source>Service info on local website</source>
        <translation>Service-informatie op de lokale website</translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation>Neem contact op met de klantenservice via www.example.com</translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation>bekijken/bewerken</translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation>Neem contact op met de klantenservice via www.example.com</translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation>filamentinstellingen</translation>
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
        <translation>Neem contact op met de klantenservice via www.example.com</translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation>Neem contact op met de klantenservice via www.example.com</translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation>Neem contact op met de klantenservice via www.example.com</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation>verbonden met internet. u kunt het product registreren op www.example.com/register </translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation>Neem contact op met de klantenservice via www.example.com</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation>ga naar www.example.com om uw printer op afstand te bedienen </translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation>offset verhogen</translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation>offset verlagen</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>printbed</translation>
    </message>
    <message>
        <source>cavity</source>
        <translation>bouwkamer</translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation>extruder starten</translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation>extruder stoppen</translation>
    </message>
    <message>
        <source>start floor</source>
        <translation>printbed starten</translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation>printbed stoppen</translation>
    </message>
    <message>
        <source>select filament</source>
        <translation>filament selecteren</translation>
    </message>
    <message>
        <source>page up</source>
        <translation>pagina omhoog</translation>
    </message>
    <message>
        <source>page down</source>
        <translation>pagina omlaag</translation>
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
        <translation>IP-ADRES IS ONGELDIG.</translation>
    </message>
    <message>
        <source>NETMASK: </source>
        <translation>NETMASKER: </translation>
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
        <translation>PRINTBED-temp.</translation>
    </message>
    <message>
        <source>nozzle temp</source>
        <translation>nozzletemp.</translation>
    </message>
    <message>
        <source>SERVER ADDRESS</source>
        <translation>SERVERADRES</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>bewerken</translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation>WI-FI-INSTELLINGEN :</translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation>PROXY-INSTELLINGEN :</translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation>STATISCHE IP-INSTELLINGEN :</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>uitschakelen</translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation>weet u het zeker?</translation>
    </message>
    <message>
        <source>SERVER: </source>
        <translation>SERVER: </translation>
    </message>
    <message>
        <source>PORT: </source>
        <translation>POORT: </translation>
    </message>
    <message>
        <source>USERNAME: </source>
        <translation>GEBRUIKERSNAAM: </translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation>WACHTWOORD: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>PORT NUMBER</source>
        <translation>POORTNUMMER</translation>
    </message>
    <message>
        <source>USER NAME</source>
        <translation>GEBRUIKERSNAAM</translation>
    </message>
    <message>
        <source>wi-fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>static ip</source>
        <translation>statisch IP</translation>
    </message>
    <message>
        <source>SELECT A NETWORK</source>
        <translation>SELECTEER EEN NETWERK</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation>ga naar www.example.com om uw printer op afstand te bedienen</translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation>MAAK VERBINDING MET INTERNET EN</translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation>GA NAAR WWW.EXAMPLE.COM OM</translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation>PRINTEN OP AFSTAND IN TE SCHAKELEN</translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation>NEEM VOOR HULP CONTACT OP MET</translation>
    </message>
    <message>
        <source>TOLVAN CUSTOMER SERVICE</source>
        <translation>DE TOLVAN KLANTENSERVICE</translation>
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
        <translation>vorige</translation>
    </message>
    <message>
        <source>nozzle gap offset:</source>
        <translation>offset nozzle-afstand:</translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation>nozzle-afstand aanp.</translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation>u moet er een selecteren</translation>
    </message>
    <message>
        <source>filament change</source>
        <translation>filament wisselen</translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation>filamentinstellingen bekijken/bewerken</translation>
    </message>
    <message>
        <source>print speed</source>
        <translation>printsnelheid</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>ventilatorsnelheid</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>herstel</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standaardwaarden</translation>
    </message>
    <message>
        <source>save</source>
        <translation>opslaan</translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation>filamenttype niet herkend. 
 selecteer een type.</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>aangepast</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pauze</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>doorgaan</translation>
    </message>
    <message>
        <source>BUILD IS PAUSED</source>
        <translation>PRINT IS GEPAUZEERD</translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation>Gepauzeerd.  Opnieuw opwarmen.</translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation>Neem contact op met de klantenservice ; als dit bericht vaak verschijnt.</translation>
    </message>
    <message>
        <source>change filament</source>
        <translation>filament wisselen</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>hervatten</translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation>PRINTINSTELLINGEN AANPASSEN</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>aanpassen</translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation>VOORVERWARMEN. EVEN GEDULD.</translation>
    </message>
    <message>
        <source>load filament</source>
        <translation>filament laden</translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation>geen filament geladen.</translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation>zorg ervoor dat het printbed is ontdaan van lijmresten en dat er een nieuwe laag lijm is aangebracht.</translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation>MOGELIJK NIET GENOEG FILAMENT OP DEZE SPOEL.</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>overslaan</translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation>AAN DE SLAG IN 3 STAPPEN!</translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation>gedetecteerd filamenttype:</translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation>instellingen bekijken/bewerken</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation>GEEN NETWERKVERBINDING. NU VERBINDEN?</translation>
    </message>
    <message>
        <source>select language</source>
        <translation>taal selecteren</translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation>ZORG DAT DE NIVELLEERSCHAKELAAR VRIJ IS</translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation>VAN LIJMRESTEN</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation>verbonden met internet. u kunt het product registreren op www.example.com/register</translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation>uw filament is geladen. nog één stap!</translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation>nivelleren voltooid. uw printer is klaar voor gebruik! veel printplezier!</translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation>verbinding maken met internet</translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation>FIRMWARE DOWNLOADEN</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>bestand verwijderen</translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation>filamentklep openen</translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation>filament in de buis voeren en spoel vastzetten</translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation>FILAMENT INVOEREN TOTDAT DE EXTRUDER HET GRIJPT</translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation>waarde mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation>EXTRUDERBEREIK</translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation>PRINTBEDBEREIK</translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation>breng een dunne laag lijm aan en</translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation>zet het printbed goed vast</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>geen netwerk</translation>
    </message>
    <message>
        <source>copy file</source>
        <translation>bestand kopiëren</translation>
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
        <translation>cloud</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>clouds</translation>
    </message>
    <message>
        <source>service tools</source>
        <translation>servicetools</translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation>nivelleerschakelaar</translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation>afzuigventilator</translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation>schermkalibratie</translation>
    </message>
    <message>
        <source>EMAIL ADDRESS</source>
        <translation>ACCOUNT</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ACCOUNT: </source>
        <translation>ACCOUNT: </translation>
    </message>
    <message>
        <source>PIN: </source>
        <translation>PIN: </translation>
    </message>
    <message>
        <source>PIN IS INVALID.</source>
        <translation>PIN IS ONGELDIG.</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>controleren</translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation>het opgegeven e-mailadres komt niet overeen ; met een bestaand Polar Cloud-account, het account ; heeft geen PIN of de opgegeven PIN ; komt niet overeen met die van het account.</translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation>er bestaat al een printer met het opgegeven ; MAC-adres die niet bij het ; opgegeven account hoort.</translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation>er is een ongeldige openbare sleutel opgegeven. ; De opgegeven openbare sleutel moet ; een niet-lege tekenreeks zijn.</translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation>in de registratieopdracht van de printer ; ontbreekt het verplichte veld mfg.</translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation>Het veld mfg in de registratieopdracht noemt ; een onbekende fabrikant. ; Gebruik test om te testen.</translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation>er is een serverfout opgetreden; probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation>kan geen verbinding maken</translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation>Een FAILED-antwoord betekent dat aan de ; hello-opdracht verplichte parameters ontbraken of dat de ; handtekening niet overeenkwam met de openbare sleutel ; die in de cloud voor de printer is opgeslagen.</translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation> De printwachtrij is leeg.</translation>
    </message>
    <message>
        <source>Please visit print.example.com</source>
        <translation>Ga naar print.example.com </translation>
    </message>
    <message>
        <source>Please visit eu.cloud.example.com </source>
        <translation>Ga naar eu.cloud.example.com </translation>
    </message>
    <message>
        <source>Please visit polar.example.com</source>
        <translation>Ga naar polar.example.com </translation>
    </message>
    <message>
        <source>to add a print to the queue.</source>
        <translation>om een print aan de wachtrij toe te voegen.</translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation>Door aangepast te kiezen, aanvaardt u de aansprakelijkheid voor schade door ongeschikte instellingen.</translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation>RFID detecteren....</translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation>automatisch nivelleren</translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation>aanpassingen tijdens het printen</translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation>hoek nivelleerschakelaar:</translation>
    </message>
    <message>
        <source>up</source>
        <translation>omhoog</translation>
    </message>
    <message>
        <source>down</source>
        <translation>omlaag</translation>
    </message>
    <message>
        <source>test</source>
        <translation>testen</translation>
    </message>
    <message>
        <source>please do not turn off your printer.; The printer will restart with a delay ; before and after the calibration ; is selected.</source>
        <translation>schakel uw printer niet uit.; De printer start vertraagd opnieuw ; vóór en na de geselecteerde ; kalibratie.</translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation>even geduld</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>melding</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>bevestigen</translation>
    </message>
    <message>
        <source>error</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>update</source>
        <translation>update</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>waarschuwing</translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation>printbed controleren</translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation>printbed is waterpas</translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation>controleren of het printbed waterpas is</translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation>nivelleren voltooid</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>downloaden</translation>
    </message>
    <message>
        <source>not use now</source>
        <translation>nu niet beschikbaar</translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation>filament gereed</translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation>filament wisselen voltooid</translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation>filament voorbereiden</translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation>filamentwissel voorbereiden</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>product nu registreren?</translation>
    </message>
    <message>
        <source>network</source>
        <translation>netwerk</translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation>verbinden met Wi-Fi</translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation>verbinding mislukt.</translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation>time-out van Wi-Fi-verbinding</translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation>nieuw token ophalen</translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation>nieuw token opgehaald.</translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation>Uw printer is nog niet verbonden met de cloud.</translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation>Open hiervoor deze link in een browser of gebruik de QR-code.</translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation>Uw printer is gekoppeld aan dit cloudaccount:</translation>
    </message>
    <message>
        <source>Tolvan Tesvind Print Cloud will slice files automatically.</source>
        <translation>Tolvan Tesvind Print Cloud slicet bestanden automatisch.</translation>
    </message>
    <message>
        <source>3DPrinterOS Print Cloud will slice files automatically.</source>
        <translation>3DPrinterOS Print Cloud slicet bestanden automatisch.</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>firmware-update</translation>
    </message>
    <message>
        <source>available</source>
        <translation>beschikbaar</translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation>er is een firmware-update beschikbaar:</translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation>download geslaagd.</translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation>start de printer opnieuw op om de update te voltooien.</translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation>firmware is up-to-date.</translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation>geen updates beschikbaar.</translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation>kalibreren...</translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation>kalibratie voltooid.</translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation>verbonden met ethernet</translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation>bestand kopiëren...</translation>
    </message>
    <message>
        <source>build time: </source>
        <translation>printtijd: </translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation>printen voltooid.</translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation>fabrieksreset uitvoeren?</translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation>nieuw token ophalen?</translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation>;LET OP.; DEUR IS OPEN.</translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation>wordt geannuleerd</translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation>filament is op.</translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation>filament is op, laad opnieuw om door te gaan</translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation>filamentblokkade</translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation>printen voorbereiden</translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation>pauze voorbereiden</translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation>fout nivelleersensor, maak het printbed vrij, kalibreer en probeer het opnieuw</translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation>SNELLE TIP;VOOR OPTIMALE PRESTATIES HET PRINTBED;REGELMATIG MET WATER AFWASSEN, OPNIEUW;LIJM AANBRENGEN EN NIVELLEREN</translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation>PRINT VOLTOOID. MAAK HET PRINTBED VRIJ.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>verbinding verbroken</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>wachten...</translation>
    </message>
    <message>
        <source>level failed</source>
        <translation>nivelleren mislukt</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>accepteren</translation>
    </message>
    <message>
        <source>later</source>
        <translation>later</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>annuleren</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>opnieuw</translation>
    </message>
    <message>
        <source>restart now</source>
        <translation>nu herstarten</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>weigeren</translation>
    </message>
    <message>
        <source>build</source>
        <translation>print</translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation>kies het land en de taal</translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation>onvoldoende SCHIJFRUIMTE. </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>back</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>annehmen</translation>
    </message>
    <message>
        <source>helpful hints</source>
        <translation>hilfreiche Tipps</translation>
    </message>
    <message>
        <source>write</source>
        <translation>schreiben</translation>
    </message>
    <message>
        <source> delete</source>
        <translation> löschen</translation>
    </message>
    <message>
        <source>next</source>
        <translation>weiter</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>prüfen</translation>
    </message>
    <message>
        <source>send</source>
        <translation>senden</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manuell</translation>
    </message>
    <message>
        <source>license</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation>ERINNERUNGEN AUSSCHALTEN</translation>
    </message>
    <message>
        <source> build</source>
        <translation> drucken</translation>
    </message>
    <message>
        <source>print queue</source>
        <translation>Druckwarteschlange</translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation>Nächster in der Warteschlange</translation>
    </message>
    <message>
        <source>no usb</source>
        <translation>kein USB</translation>
    </message>
    <message>
        <source>device found</source>
        <translation>Gerät gefunden</translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation>kein USB-Gerät gefunden</translation>
    </message>
    <message>
        <source>copy to</source>
        <translation>kopieren nach</translation>
    </message>
    <message>
        <source>usb</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation>auf USB kopieren</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation>auf den Drucker kopieren</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>filament</source>
        <translation>Filament</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nivellieren</translation>
    </message>
    <message>
        <source>prioritize g-code settings</source>
        <translation>G-Code-Einstellungen bevorzugen</translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation>G-CODE-EINSTELLUNGEN HABEN IMMER VORRANG VOR DEN VON TOLVAN EMPFOHLENEN EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation>MIT DEM ÜBERSCHREIBEN ÜBERNEHMEN SIE DIE HAFTUNG FÜR SCHÄDEN DURCH UNGEEIGNETEN G-CODE</translation>
    </message>
    <message>
        <source>IP ADDRESS: </source>
        <translation>IP-ADRESSE: </translation>
    </message>
    <message>
        <source>service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>preheat</source>
        <translation>vorheizen</translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation>kalibrieren</translation>
    </message>
    <message>
        <source> about</source>
        <translation> Info</translation>
    </message>
    <message>
        <source> updates</source>
        <translation> Updates</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ungültig</translation>
    </message>
    <message>
        <source> building time </source>
        <translation> Druckzeit </translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation>Verfahrmodus</translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation>Filament abschneiden</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>heizt auf</translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation>altes Filament ausspülen</translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation>Filament einführen</translation>
    </message>
    <message>
        <source>press done</source>
        <translation>fertig drücken</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>neue Farbe</translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation>fertig drücken, sobald die neue Farbe erscheint</translation>
    </message>
    <message>
        <source>too high</source>
        <translation>zu hoch</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>zu niedrig</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>turn right</source>
        <translation>nach rechts drehen</translation>
    </message>
    <message>
        <source>turn left</source>
        <translation>nach links drehen</translation>
    </message>
    <message>
        <source>need help?</source>
        <translation>Hilfe benötigt?</translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation>Tolvan Kundenservice:</translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation>sprechen Sie mit einem Experten: +00 800 000 000 (+00 800 EXAMPLE) oder besuchen Sie www.example.com</translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation>Montag bis Freitag, 9 bis 17 Uhr</translation>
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
        <translation>trennen</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation>Proxy aktivieren</translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation>Proxy deaktivieren</translation>
    </message>
    <message>
        <source>searching for</source>
        <translation>Suche nach</translation>
    </message>
    <message>
        <source>networks...</source>
        <translation>Netzwerken...</translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation>WLAN wird gesucht</translation>
    </message>
    <message>
        <source>select a network</source>
        <translation>Netzwerk auswählen</translation>
    </message>
    <message>
        <source>enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation>mit WLAN verbunden</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>Produkt jetzt registrieren?</translation>
    </message>
    <message>
        <source>token:</source>
        <translation>Token:</translation>
    </message>
    <message>
        <source>visit www.example.com</source>
        <translation>besuchen Sie www.example.com</translation>
    </message>
    <message>
        <source>and click</source>
        <translation>und klicken Sie auf</translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation>Produkt jetzt registrieren.</translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation>besuchen Sie www.example.com und klicken Sie auf Produkt jetzt registrieren.</translation>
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
        <translation>BENUTZERNAME</translation>
    </message>
    <message>
        <source>password</source>
        <translation>PASSWORT</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>purge</source>
        <translation>ausspülen</translation>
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
        <translation>Firmware-Version: </translation>
    </message>
    <message>
        <source>usage counter: </source>
        <translation>Betriebsstunden: </translation>
    </message>
    <message>
        <source>printer status: </source>
        <translation>Druckerstatus: </translation>
    </message>
    <message>
        <source>wifi ip: </source>
        <translation>WLAN-IP: </translation>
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
        <translation>Extruder</translation>
    </message>
    <message>
        <source>build</source>
        <translation>drucken</translation>
    </message>
    <message>
        <source>platform</source>
        <translation>Druckplatte</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>vor</translation>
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
        <translation>anheben</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>absenken</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation>Land auswählen :</translation>
    </message>
    <message>
        <source>display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>Z-Achse</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>demo mode</source>
        <translation>Demomodus</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>Werks-</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>get new</source>
        <translation>neues</translation>
    </message>
    <message>
        <source>token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source> token</source>
        <translation> Token</translation>
    </message>
    <message>
        <source>check</source>
        <translation>suchen</translation>
    </message>
    <message>
        <source>updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>nach Updates suchen</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation>Schnelltasten ändern</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>Lüfterdrehzahl</translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation>neue Schnelltaste wählen:</translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation>Z-Achsen-Versatz:</translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation>Düsenabstand kalibrieren</translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation>Unterstützte Düsen-</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation>Düsenabstand</translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation>FIRMWARE WIRD AKTUALISIERT</translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation>drucken Sie von überall mit Ihrem Computer oder Mobilgerät über eine drahtlose Verbindung.</translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation>WLAN einrichten?</translation>
    </message>
    <message>
        <source>local connect</source>
        <translation>lokale Netzwerkverbindung</translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation>Internetverbindung</translation>
    </message>
    <message>
        <source>Please contact customer service through www.example.com</source>
        <translation>Bitte wenden Sie sich über www.example.com an den Kundenservice</translation>
    </message>
    <message>
        <source>EMPTY QUEUE.</source>
        <translation>WARTESCHLANGE LEER.</translation>
    </message>
    <message>
        <source>Service info on local website</source>
        <translation>Serviceinformationen auf der lokalen Website</translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation>Bitte wenden Sie sich über www.example.com an den Kundenservice</translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation>anzeigen/bearbeiten</translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation>Bitte kontaktieren Sie den Kundenservice über www.example.com</translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation>Filament-Einstellungen</translation>
    </message>
    <message>
        <source>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</source>
        <translation>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</translation>
    </message>
    <message>
        <source>tel. +00 000 000 001</source>
        <translation>Tel. +00 000 000 001</translation>
    </message>
    <message>
        <source>fax +00 000 000 002</source>
        <translation>Fax +00 000 000 002</translation>
    </message>
    <message>
        <source>e-mail: assistenza</source>
        <translation>E-Mail: assistenza</translation>
    </message>
    <message>
        <source>@example.com</source>
        <translation>@example.com</translation>
    </message>
    <message>
        <source>Neem contact op met de klantenservice via www.example.com</source>
        <translation>Bitte wenden Sie sich über www.example.com an den Kundenservice</translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation>Bitte wenden Sie sich über www.example.com an den Kundenservice</translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation>Bitte wenden Sie sich über www.example.com an den Kundenservice</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation>mit dem Internet verbunden. Sie können das Produkt unter www.example.com/register registrieren </translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation>Bitte wenden Sie sich über www.example.com an den Kundenservice</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation>besuchen Sie www.example.com, um Ihren Drucker aus der Ferne zu steuern </translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation>Versatz erhöhen</translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation>Versatz verringern</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>Bodenplatte</translation>
    </message>
    <message>
        <source>cavity</source>
        <translation>Bauraum</translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation>Extruder starten</translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation>Extruder stoppen</translation>
    </message>
    <message>
        <source>start floor</source>
        <translation>Bodenplatte starten</translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation>Bodenplatte stoppen</translation>
    </message>
    <message>
        <source>select filament</source>
        <translation>Filament auswählen</translation>
    </message>
    <message>
        <source>page up</source>
        <translation>Seite hoch</translation>
    </message>
    <message>
        <source>page down</source>
        <translation>Seite runter</translation>
    </message>
    <message>
        <source>ethernet mac:</source>
        <translation>Ethernet-MAC:</translation>
    </message>
    <message>
        <source>wifi mac:</source>
        <translation>WLAN-MAC:</translation>
    </message>
    <message>
        <source>IP ADDRESS IS INVALID.</source>
        <translation>IP-ADRESSE IST UNGÜLTIG.</translation>
    </message>
    <message>
        <source>NETMASK: </source>
        <translation>NETZMASKE: </translation>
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
        <translation>DRUCKPLATTEN-Temp.</translation>
    </message>
    <message>
        <source>nozzle temp</source>
        <translation>Düsentemp.</translation>
    </message>
    <message>
        <source>SERVER ADDRESS</source>
        <translation>SERVERADRESSE</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>bearbeiten</translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation>WLAN-EINSTELLUNGEN :</translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation>PROXY-EINSTELLUNGEN :</translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation>STATISCHE IP-EINSTELLUNGEN :</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>deaktivieren</translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation>sind Sie sicher ?</translation>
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
        <translation>BENUTZERNAME: </translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation>PASSWORT: </translation>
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
        <translation>BENUTZERNAME</translation>
    </message>
    <message>
        <source>wi-fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>static ip</source>
        <translation>statische IP</translation>
    </message>
    <message>
        <source>SELECT A NETWORK</source>
        <translation>NETZWERK AUSWÄHLEN</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation>besuchen Sie www.example.com, um Ihren Drucker aus der Ferne zu steuern</translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation>VERBINDEN SIE SICH MIT DEM INTERNET UND</translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation>BESUCHEN SIE WWW.EXAMPLE.COM, UM</translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation>FERNDRUCK ZU AKTIVIEREN</translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation>FÜR HILFE WENDEN SIE SICH AN DEN</translation>
    </message>
    <message>
        <source>TOLVAN CUSTOMER SERVICE</source>
        <translation>TOLVAN KUNDENSERVICE</translation>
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
        <translation>zurück</translation>
    </message>
    <message>
        <source>nozzle gap offset:</source>
        <translation>Düsenabstand-Versatz:</translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation>Düsenabstand anp.</translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation>bitte wählen Sie eine Option</translation>
    </message>
    <message>
        <source>filament change</source>
        <translation>Filament wechseln</translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation>Filament-Einstellungen anzeigen/bearbeiten</translation>
    </message>
    <message>
        <source>print speed</source>
        <translation>Druckgeschwindigkeit</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>Lüfterdrehzahl</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>wiederherstellen</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>save</source>
        <translation>speichern</translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation>Filamenttyp nicht erkannt. 
 bitte auswählen.</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>benutzerdefiniert</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>fortsetzen</translation>
    </message>
    <message>
        <source>BUILD IS PAUSED</source>
        <translation>DRUCK IST PAUSIERT</translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation>Pausiert.  Heizt wieder auf.</translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation>Bitte wenden Sie sich an den Kundenservice, ; wenn diese Meldung häufig erscheint.</translation>
    </message>
    <message>
        <source>change filament</source>
        <translation>Filament wechseln</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>fortsetzen</translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation>DRUCKEINSTELLUNGEN ANPASSEN</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>anpassen</translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation>VORHEIZEN. BITTE WARTEN.</translation>
    </message>
    <message>
        <source>load filament</source>
        <translation>Filament laden</translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation>kein Filament geladen.</translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation>bitte stellen Sie sicher, dass die Druckplatte von Kleberesten gereinigt und eine frische Kleberschicht aufgetragen wurde.</translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation>MÖGLICHERWEISE NICHT GENUG FILAMENT AUF DIESER SPULE.</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>überspringen</translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation>IN 3 SCHRITTEN LOSLEGEN!</translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation>erkannter Filamenttyp:</translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation>Einstellungen anzeigen/bearbeiten</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation>KEINE NETZWERKVERBINDUNG. JETZT VERBINDEN ?</translation>
    </message>
    <message>
        <source>select language</source>
        <translation>Sprache auswählen</translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation>STELLEN SIE SICHER, DASS DER NIVELLIERSCHALTER</translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation>FREI VON KLEBERESTEN IST</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation>mit dem Internet verbunden. Sie können das Produkt unter www.example.com/register registrieren</translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation>Ihr Filament ist jetzt geladen. noch ein Schritt!</translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation>Nivellierung abgeschlossen. Ihr Drucker ist jetzt einsatzbereit! los geht&apos;s!</translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation>Verbindung zum Internet wird hergestellt</translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation>FIRMWARE WIRD HERUNTERGELADEN</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation>Filamentklappe öffnen</translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation>Filament in den Schlauch einführen und Spule sichern</translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation>FILAMENT EINFÜHREN, BIS DER EXTRUDER ES GREIFT</translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation>Wert darf nicht leer sein.</translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation>EXTRUDER-BEREICH</translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation>DRUCKPLATTEN-BEREICH</translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation>eine dünne Schicht Kleber auftragen und</translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation>Druckplatte fest einsetzen</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>kein Netzwerk</translation>
    </message>
    <message>
        <source>copy file</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>tolvan print</source>
        <translation>Tolvan Druck</translation>
    </message>
    <message>
        <source>polar print</source>
        <translation>Polar Druck</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>Clouds</translation>
    </message>
    <message>
        <source>service tools</source>
        <translation>Servicewerkzeuge</translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation>Nivellierschalter</translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation>Abluftlüfter</translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation>Bildschirmkalibrierung</translation>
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
        <translation>PIN IST UNGÜLTIG.</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>wird geprüft</translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation>die angegebene E-Mail-Adresse gehört zu keinem ; bestehenden Polar-Cloud-Konto, das Konto ; hat keine PIN oder die angegebene PIN ; stimmt nicht mit der des Kontos überein.</translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation>es gibt bereits einen Drucker mit der ; angegebenen MAC-Adresse, der nicht ; zum angegebenen Konto gehört.</translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation>es wurde ein ungültiger öffentlicher Schlüssel ; angegeben. Der öffentliche Schlüssel darf ; nicht leer sein.</translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation>dem Registrierungsbefehl des Druckers ; fehlt das erforderliche Feld mfg.</translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation>Das Feld mfg im Registrierungsbefehl nennt ; einen unbekannten Hersteller. ; Zum Testen test verwenden.</translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation>ein Serverfehler ist aufgetreten; bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation>Verbindung nicht möglich</translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation>Eine FAILED-Antwort bedeutet, dass entweder dem ; hello-Befehl erforderliche Parameter fehlten oder die ; Signatur nicht zum öffentlichen Schlüssel passte, ; der in der Cloud für den Drucker gespeichert ist.</translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation> Die Druckwarteschlange ist leer.</translation>
    </message>
    <message>
        <source>Please visit print.example.com</source>
        <translation>Bitte besuchen Sie print.example.com </translation>
    </message>
    <message>
        <source>Please visit eu.cloud.example.com </source>
        <translation>Bitte besuchen Sie eu.cloud.example.com </translation>
    </message>
    <message>
        <source>Please visit polar.example.com</source>
        <translation>Bitte besuchen Sie polar.example.com </translation>
    </message>
    <message>
        <source>to add a print to the queue.</source>
        <translation>um einen Druck zur Warteschlange hinzuzufügen.</translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation>Mit der Wahl von benutzerdefiniert übernehmen Sie die Haftung für Schäden durch ungeeignete Einstellungen.</translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation>RFID wird erkannt....</translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation>automatische Nivellierung</translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation>Anpassungen während des Drucks</translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation>Winkel des Nivellierschalters:</translation>
    </message>
    <message>
        <source>up</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>down</source>
        <translation>runter</translation>
    </message>
    <message>
        <source>test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>please do not turn off your printer.; The printer will restart with a delay ; before and after the calibration ; is selected.</source>
        <translation>bitte schalten Sie den Drucker nicht aus.; Der Drucker startet vor und nach ; der gewählten Kalibrierung ; verzögert neu.</translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation>bitte warten</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>bestätigen</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation>Druckplatte wird geprüft</translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation>Druckplatte ist eben</translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation>es wird geprüft, ob die Druckplatte eben ist</translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation>Nivellierung abgeschlossen</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>wird heruntergeladen</translation>
    </message>
    <message>
        <source>not use now</source>
        <translation>jetzt nicht verfügbar</translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation>Filament fertig</translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation>Filamentwechsel abgeschlossen</translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation>Filament wird vorbereitet</translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation>Filamentwechsel wird vorbereitet</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>Produkt jetzt registrieren?</translation>
    </message>
    <message>
        <source>network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation>Verbindung mit WLAN wird hergestellt</translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation>Verbindung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation>Zeitüberschreitung der WLAN-Verbindung</translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation>neues Token wird abgerufen</translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation>neues Token abgerufen.</translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation>Ihr Drucker ist noch nicht mit der Cloud verbunden.</translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation>Öffnen Sie dazu diesen Link im Browser oder verwenden Sie den QR-Code.</translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation>Ihr Drucker ist mit diesem Cloud-Konto verknüpft:</translation>
    </message>
    <message>
        <source>Tolvan Tesvind Print Cloud will slice files automatically.</source>
        <translation>Die Tolvan Tesvind Print Cloud slict Dateien automatisch.</translation>
    </message>
    <message>
        <source>3DPrinterOS Print Cloud will slice files automatically.</source>
        <translation>Die 3DPrinterOS Print Cloud slict Dateien automatisch.</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>available</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation>ein Firmware-Update ist verfügbar</translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation>Download erfolgreich.</translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation>Drucker neu starten, um das Update abzuschließen.</translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation>Firmware ist aktuell.</translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation>keine Updates verfügbar.</translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation>wird kalibriert...</translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation>Kalibrierung abgeschlossen.</translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation>mit Ethernet verbunden</translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation>Datei wird kopiert...</translation>
    </message>
    <message>
        <source>build time: </source>
        <translation>Druckzeit: </translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation>Druck abgeschlossen.</translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation>auf Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation>neues Token abrufen?</translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation>;ACHTUNG.; TÜR IST OFFEN.</translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation>wird abgebrochen</translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation>Filament ist aufgebraucht.</translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation>Filament ist aufgebraucht, bitte nachladen, um fortzufahren</translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation>Filamentstau</translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation>Druck wird vorbereitet</translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation>Pause wird vorbereitet</translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation>Fehler am Nivelliersensor, bitte Druckplatte räumen, kalibrieren und erneut versuchen</translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation>KURZER TIPP;FÜR BESTE ERGEBNISSE DIE DRUCKPLATTE;REGELMÄSSIG MIT WASSER REINIGEN, NEU;MIT KLEBER BESTREICHEN UND NIVELLIEREN</translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation>DRUCK FERTIG. DRUCKPLATTE RÄUMEN.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>Verbindung unterbrochen</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>warten...</translation>
    </message>
    <message>
        <source>level failed</source>
        <translation>Nivellierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>annehmen</translation>
    </message>
    <message>
        <source>later</source>
        <translation>später</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>abbrechen</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>wiederholen</translation>
    </message>
    <message>
        <source>restart now</source>
        <translation>jetzt neu starten</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>ablehnen</translation>
    </message>
    <message>
        <source>build</source>
        <translation>drucken</translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation>bitte Land und Sprache wählen</translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation>nicht genug SPEICHERPLATZ. </translation>
    </message>
</context>
</TS>

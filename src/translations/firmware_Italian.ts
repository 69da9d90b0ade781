<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation>home</translation>
    </message>
    <message>
        <source>back</source>
        <translation>indietro</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>accetta</translation>
    </message>
    <message>
        <source>helpful hints</source>
        <translation>suggerimenti utili</translation>
    </message>
    <message>
        <source>write</source>
        <translation>scrivi</translation>
    </message>
    <message>
        <source> delete</source>
        <translation> elimina</translation>
    </message>
    <message>
        <source>next</source>
        <translation>avanti</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>on</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>off</source>
        <translation>disattivo</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fatto</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>verifica</translation>
    </message>
    <message>
        <source>send</source>
        <translation>invia</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>ticket</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>automatico</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manuale</translation>
    </message>
    <message>
        <source>license</source>
        <translation>licenza</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aiuto</translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation>DISATTIVA PROMEMORIA</translation>
    </message>
    <message>
        <source> build</source>
        <translation> stampa</translation>
    </message>
    <message>
        <source>print queue</source>
        <translation>coda di stampa</translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation>prossimo in coda</translation>
    </message>
    <message>
        <source>no usb</source>
        <translation>nessuna USB</translation>
    </message>
    <message>
        <source>device found</source>
        <translation>dispositivo trovato</translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation>nessun dispositivo USB trovato</translation>
    </message>
    <message>
        <source>copy to</source>
        <translation>copia su</translation>
    </message>
    <message>
        <source>usb</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation>copia su USB</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>stampante</translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation>copia sulla stampante</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>tempo rimanente</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>strumenti</translation>
    </message>
    <message>
        <source>filament</source>
        <translation>filamento</translation>
    </message>
    <message>
        <source>level</source>
        <translation>livella</translation>
    </message>
    <message>
        <source>prioritize g-code settings</source>
        <translation>priorità alle impostazioni del G-code</translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation>LE IMPOSTAZIONI DEL G-CODE AVRANNO SEMPRE LA PRIORITÀ SULLE IMPOSTAZIONI CONSIGLIATE DA TOLVAN</translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation>DANDO LA PRIORITÀ AL G-CODE ACCETTI LA RESPONSABILITÀ PER QUALSIASI DANNO CAUSATO DA UN G-CODE NON IDONEO</translation>
    </message>
    <message>
        <source>IP ADDRESS: </source>
        <translation>INDIRIZZO IP: </translation>
    </message>
    <message>
        <source>service</source>
        <translation>assistenza</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>impostazioni</translation>
    </message>
    <message>
        <source>network</source>
        <translation>rete</translation>
    </message>
    <message>
        <source>preheat</source>
        <translation>preriscalda</translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation>calibra</translation>
    </message>
    <message>
        <source> about</source>
        <translation> info</translation>
    </message>
    <message>
        <source> updates</source>
        <translation> aggiornamenti</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>non valido</translation>
    </message>
    <message>
        <source> building time </source>
        <translation> tempo di stampa </translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation>movimento manuale</translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation>taglia il filamento</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>riscaldamento</translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation>spurga il vecchio filamento</translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation>inserisci il filamento</translation>
    </message>
    <message>
        <source>press done</source>
        <translation>premi fatto</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>nuovo colore</translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation>premi fatto quando appare il nuovo colore</translation>
    </message>
    <message>
        <source>too high</source>
        <translation>troppo alto</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>troppo basso</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>pronto</translation>
    </message>
    <message>
        <source>turn right</source>
        <translation>ruota a destra</translation>
    </message>
    <message>
        <source>turn left</source>
        <translation>ruota a sinistra</translation>
    </message>
    <message>
        <source>need help?</source>
        <translation>serve aiuto?</translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation>assistenza clienti Tolvan:</translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation>parla con un esperto: +00 800 000 000 (+00 800 EXAMPLE) o visita www.example.com</translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation>dal lunedì al venerdì, dalle 9 alle 17</translation>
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
        <translation>connetti</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>disconnetti</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>proxy</translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation>attiva proxy</translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation>disattiva proxy</translation>
    </message>
    <message>
        <source>searching for</source>
        <translation>ricerca di</translation>
    </message>
    <message>
        <source>networks...</source>
        <translation>reti...</translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation>ricerca reti Wi-Fi</translation>
    </message>
    <message>
        <source>select a network</source>
        <translation>seleziona una rete</translation>
    </message>
    <message>
        <source>enter password</source>
        <translation>inserisci la password</translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation>connesso al Wi-Fi</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>registrare il prodotto ora?</translation>
    </message>
    <message>
        <source>token:</source>
        <translation>token:</translation>
    </message>
    <message>
        <source>visit www.example.com</source>
        <translation>visita www.example.com</translation>
    </message>
    <message>
        <source>and click</source>
        <translation>e fai clic su</translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation>registra il prodotto ora.</translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation>visita www.example.com e fai clic su registra il prodotto ora.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVER</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORTA</translation>
    </message>
    <message>
        <source>USERNAME</source>
        <translation>NOME UTENTE</translation>
    </message>
    <message>
        <source>password</source>
        <translation>PASSWORD</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>purge</source>
        <translation>spurgo</translation>
    </message>
    <message>
        <source>start</source>
        <translation>avvia</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>arresta</translation>
    </message>
    <message>
        <source>TOLVAN TESVIND QV61</source>
        <translation>TOLVAN TESVIND QV61</translation>
    </message>
    <message>
        <source>firmware version: </source>
        <translation>versione firmware: </translation>
    </message>
    <message>
        <source>usage counter: </source>
        <translation>contatore di utilizzo: </translation>
    </message>
    <message>
        <source>printer status: </source>
        <translation>stato stampante: </translation>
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
        <translation>TOKEN: </translation>
    </message>
    <message>
        <source>ethernet ip: </source>
        <translation>IP Ethernet: </translation>
    </message>
    <message>
        <source>extruder</source>
        <translation>estrusore</translation>
    </message>
    <message>
        <source>build</source>
        <translation>stampa</translation>
    </message>
    <message>
        <source>platform</source>
        <translation>piano</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>avanti</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>alza</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>abbassa</translation>
    </message>
    <message>
        <source>language</source>
        <translation>lingua</translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation>seleziona un paese:</translation>
    </message>
    <message>
        <source>display</source>
        <translation>display</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>asse Z</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>offset</translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation>modalità avanzata</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>suoni</translation>
    </message>
    <message>
        <source>demo</source>
        <translation>demo</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modalità</translation>
    </message>
    <message>
        <source>demo mode</source>
        <translation>modalità demo</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>fabbrica</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>ripristina</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>ripristino di fabbrica</translation>
    </message>
    <message>
        <source>get new</source>
        <translation>ottieni nuovo</translation>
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
        <translation>verifica</translation>
    </message>
    <message>
        <source>updates</source>
        <translation>aggiornamenti</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>verifica aggiornamenti</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>lingua:</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>luminosità</translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation>cambia tasti rapidi</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>velocità ventola</translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation>scegli un nuovo tasto rapido:</translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation>offset asse Z:</translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation>calibrazione distanza ugello</translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation>Assistente ugello:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>calibrazione</translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation>Distanza ugello:</translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation>AGGIORNAMENTO FIRMWARE</translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation>usa il computer o un dispositivo mobile per stampare da qualsiasi luogo con una connessione wireless.</translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation>configurare il Wi-Fi?</translation>
    </message>
    <message>
        <source>local connect</source>
        <translation>connessione alla rete locale</translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation>connessione Internet</translation>
    </message>
    <message>
        <source>Please contact customer service through www.example.com</source>
        <translation>Contatta l'assistenza clienti tramite www.example.com</translation>
    </message>
    <message>
        <source>EMPTY QUEUE.</source>
        <translation>CODA VUOTA.</translation>
    </message>
    <message>
        <source>Service info on local website</source>
        <translation>Info assistenza sul sito web locale</translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation>Contatta l'assistenza clienti tramite www.example.com</translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation>visualizza/modifica</translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation>Contatta l'assistenza clienti tramite www.example.com</translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation>impostazioni filamento</translation>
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
        <translation>Contatta l'assistenza clienti tramite www.example.com</translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation>Contatta l'assistenza clienti tramite www.example.com</translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation>Contatta l'assistenza clienti tramite www.example.com</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation>connesso a Internet. puoi registrare il prodotto su www.example.com/register </translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation>Contatta l'assistenza clienti tramite www.example.com</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation>visita www.example.com per controllare la stampante da remoto </translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation>aumenta offset</translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation>diminuisci offset</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>piano</translation>
    </message>
    <message>
        <source>cavity</source>
        <translation>camera</translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation>avvia estrusore</translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation>arresta estrusore</translation>
    </message>
    <message>
        <source>start floor</source>
        <translation>avvia piano</translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation>arresta piano</translation>
    </message>
    <message>
        <source>select filament</source>
        <translation>seleziona filamento</translation>
    </message>
    <message>
        <source>page up</source>
        <translation>pagina su</translation>
    </message>
    <message>
        <source>page down</source>
        <translation>pagina giù</translation>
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
        <translation>INDIRIZZO IP NON VALIDO.</translation>
    </message>
    <message>
        <source>NETMASK: </source>
        <translation>MASCHERA DI RETE: </translation>
    </message>
    <message>
        <source>GATEWAY: </source>
        <translation>GATEWAY: </translation>
    </message>
    <message>
        <source>DNS SERVER: </source>
        <translation>SERVER DNS: </translation>
    </message>
    <message>
        <source>plate temp</source>
        <translation>temp. PIANO</translation>
    </message>
    <message>
        <source>nozzle temp</source>
        <translation>temp. ugello</translation>
    </message>
    <message>
        <source>SERVER ADDRESS</source>
        <translation>INDIRIZZO DEL SERVER</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>modifica</translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation>IMPOSTAZIONI WI-FI:</translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation>IMPOSTAZIONI PROXY:</translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation>IMPOSTAZIONI IP STATICO:</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>disattiva</translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation>sei sicuro?</translation>
    </message>
    <message>
        <source>SERVER: </source>
        <translation>SERVER: </translation>
    </message>
    <message>
        <source>PORT: </source>
        <translation>PORTA: </translation>
    </message>
    <message>
        <source>USERNAME: </source>
        <translation>NOME UTENTE: </translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation>PASSWORD: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>PORT NUMBER</source>
        <translation>NUMERO DI PORTA</translation>
    </message>
    <message>
        <source>USER NAME</source>
        <translation>NOME UTENTE</translation>
    </message>
    <message>
        <source>wi-fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>static ip</source>
        <translation>IP statico</translation>
    </message>
    <message>
        <source>SELECT A NETWORK</source>
        <translation>SELEZIONA UNA RETE</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation>visita www.example.com per controllare la stampante da remoto</translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation>CONNETTITI A INTERNET E</translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation>VISITA WWW.EXAMPLE.COM PER</translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation>ATTIVARE LA STAMPA DA REMOTO</translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation>PER RICEVERE AIUTO CONTATTA</translation>
    </message>
    <message>
        <source>TOLVAN CUSTOMER SERVICE</source>
        <translation>L'ASSISTENZA CLIENTI TOLVAN</translation>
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
        <translation>precedente</translation>
    </message>
    <message>
        <source>nozzle gap offset:</source>
        <translation>offset distanza ugello:</translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation>regol. distanza ugello</translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation>devi selezionarne uno</translation>
    </message>
    <message>
        <source>filament change</source>
        <translation>cambio filamento</translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation>visualizza/modifica impostazioni filamento</translation>
    </message>
    <message>
        <source>print speed</source>
        <translation>velocità di stampa</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>velocità ventola</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>ripristina</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefiniti</translation>
    </message>
    <message>
        <source>save</source>
        <translation>salva</translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation>tipo di filamento non rilevato. 
 selezionane uno.</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personalizzato</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>continua</translation>
    </message>
    <message>
        <source>BUILD IS PAUSED</source>
        <translation>STAMPA IN PAUSA</translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation>In pausa.  Riscaldamento.</translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation>Contatta l'assistenza clienti ; se questo messaggio appare spesso.</translation>
    </message>
    <message>
        <source>change filament</source>
        <translation>cambia filamento</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>riprendi</translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation>REGOLA LE IMPOSTAZIONI DI STAMPA</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>regola</translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation>PRERISCALDAMENTO. ATTENDERE.</translation>
    </message>
    <message>
        <source>load filament</source>
        <translation>carica filamento</translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation>nessun filamento caricato.</translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation>assicurati che il piano di stampa sia stato pulito dalla colla e che sia stato applicato un nuovo strato di colla.</translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation>IL FILAMENTO SU QUESTA BOBINA POTREBBE NON ESSERE SUFFICIENTE.</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>salta</translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation>INIZIA IN 3 PASSAGGI!</translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation>tipo di filamento rilevato:</translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation>visualizza/modifica impostazioni</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation>NESSUNA CONNESSIONE DI RETE. CONNETTERE ORA?</translation>
    </message>
    <message>
        <source>select language</source>
        <translation>seleziona la lingua</translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation>ASSICURATI CHE L'INTERRUTTORE DI LIVELLAMENTO</translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation>SIA PRIVO DI RESIDUI DI COLLA</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation>connesso a Internet. puoi registrare il prodotto su www.example.com/register</translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation>il filamento è caricato. manca solo un passaggio!</translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation>livellamento completato. la stampante è pronta all'uso! buona stampa!</translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation>connessione a Internet</translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation>DOWNLOAD DEL FIRMWARE</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>elimina file</translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation>apri lo sportello del filamento</translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation>inserisci il filamento nel tubo e fissa la bobina</translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation>INSERISCI IL FILAMENTO FINCHÉ L'ESTRUSORE NON LO AFFERRA</translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation>il valore non può essere vuoto.</translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation>INTERVALLO ESTRUSORE</translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation>INTERVALLO PIANO</translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation>applica un sottile strato di colla e</translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation>fissa il piano di stampa in posizione</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>nessuna rete</translation>
    </message>
    <message>
        <source>copy file</source>
        <translation>copia file</translation>
    </message>
    <message>
        <source>tolvan print</source>
        <translation>stampa Tolvan</translation>
    </message>
    <message>
        <source>polar print</source>
        <translation>stampa Polar</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>cloud</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>cloud</translation>
    </message>
    <message>
        <source>service tools</source>
        <translation>strumenti di assistenza</translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation>interruttore di livellamento</translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation>ventola di estrazione</translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation>calibrazione schermo</translation>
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
        <translation>PIN NON VALIDO.</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>verifica in corso</translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation>l'indirizzo e-mail indicato non corrisponde ; a un account Polar Cloud esistente, l'account ; non ha un PIN oppure il PIN indicato ; non corrisponde a quello dell'account.</translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation>esiste già una stampante con l'indirizzo ; MAC indicato e non appartiene ; all'account indicato.</translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation>è stato fornito un valore di chiave pubblica non valido. ; La chiave pubblica fornita deve essere ; una stringa non vuota.</translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation>nel comando di registrazione della stampante ; manca il campo obbligatorio mfg.</translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation>Il campo mfg nel comando di registrazione indica ; un produttore non riconosciuto. ; Usa test per le prove.</translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation>si è verificato un errore del server; riprova tra poco.</translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation>impossibile connettersi</translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation>Una risposta FAILED indica che al comando ; hello mancavano parametri obbligatori oppure che la ; firma non corrispondeva alla chiave crittografica pubblica ; memorizzata nel cloud per la stampante.</translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation> La coda di stampa è vuota.</translation>
    </message>
    <message>
        <source>Please visit print.example.com</source>
        <translation>Visita print.example.com </translation>
    </message>
    <message>
        <source>Please visit eu.cloud.example.com </source>
        <translation>Visita eu.cloud.example.com </translation>
    </message>
    <message>
        <source>Please visit polar.example.com</source>
        <translation>Visita polar.example.com </translation>
    </message>
    <message>
        <source>to add a print to the queue.</source>
        <translation>per aggiungere una stampa alla coda.</translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation>Selezionando personalizzato accetti la responsabilità per qualsiasi danno causato da impostazioni non idonee.</translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation>Rilevamento RFID....</translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation>livellamento automatico</translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation>regolazioni durante la stampa</translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation>angolo interruttore di livellamento:</translation>
    </message>
    <message>
        <source>up</source>
        <translation>su</translation>
    </message>
    <message>
        <source>down</source>
        <translation>giù</translation>
    </message>
    <message>
        <source>test</source>
        <translation>prova</translation>
    </message>
    <message>
        <source>please do not turn off your printer.; The printer will restart with a delay ; before and after the calibration ; is selected.</source>
        <translation>non spegnere la stampante.; La stampante si riavvierà con un ritardo ; prima e dopo la selezione ; della calibrazione.</translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation>attendere</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>avviso</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>conferma</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>update</source>
        <translation>aggiornamento</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>attenzione</translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation>verifica del piano</translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation>il piano è livellato</translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation>verifica del livellamento del piano di stampa</translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation>livellamento completato</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>download in corso</translation>
    </message>
    <message>
        <source>not use now</source>
        <translation>non disponibile ora</translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation>filamento pronto</translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation>cambio filamento completato</translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation>preparazione del filamento</translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation>preparazione al cambio filamento</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>registrare il prodotto ora?</translation>
    </message>
    <message>
        <source>network</source>
        <translation>rete</translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation>connessione al Wi-Fi</translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation>connessione non riuscita.</translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation>timeout della connessione Wi-Fi</translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation>recupero di un nuovo token</translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation>nuovo token ottenuto.</translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation>La stampante non è ancora connessa al cloud.</translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation>Per farlo, apri questo link nel browser o usa il codice QR.</translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation>La stampante è collegata a questo account cloud:</translation>
    </message>
    <message>
        <source>Tolvan Tesvind Print Cloud will slice files automatically.</source>
        <translation>Tolvan Tesvind Print Cloud eseguirà lo slicing dei file automaticamente.</translation>
    </message>
    <message>
        <source>3DPrinterOS Print Cloud will slice files automatically.</source>
        <translation>3DPrinterOS Print Cloud eseguirà lo slicing dei file automaticamente.</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>aggiornamento firmware</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponibile</translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation>è disponibile un aggiornamento del firmware</translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation>download completato.</translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation>riavvia la stampante per completare l'aggiornamento.</translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation>il firmware è aggiornato.</translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation>nessun aggiornamento disponibile.</translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation>calibrazione...</translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation>calibrazione completata.</translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation>connesso a Ethernet</translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation>copia del file...</translation>
    </message>
    <message>
        <source>build time: </source>
        <translation>tempo di stampa: </translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation>stampa completata.</translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation>ripristinare le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation>ottenere un nuovo token?</translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation>;ATTENZIONE.; SPORTELLO APERTO.</translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation>annullamento</translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation>filamento esaurito.</translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation>filamento esaurito, ricaricalo per continuare</translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation>filamento inceppato</translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation>preparazione della stampa</translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation>preparazione della pausa</translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation>errore del sensore di livellamento, libera il piano di stampa, calibra e riprova</translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation>SUGGERIMENTO RAPIDO;PER PRESTAZIONI OTTIMALI LAVA;IL PIANO CON ACQUA, RIAPPLICA LA;COLLA E LIVELLA REGOLARMENTE</translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation>STAMPA COMPLETATA. LIBERA IL PIANO DI STAMPA.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>connessione persa</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>in attesa...</translation>
    </message>
    <message>
        <source>level failed</source>
        <translation>livellamento non riuscito</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>accetta</translation>
    </message>
    <message>
        <source>later</source>
        <translation>più tardi</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>annulla</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>riprova</translation>
    </message>
    <message>
        <source>restart now</source>
        <translation>riavvia ora</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>rifiuta</translation>
    </message>
    <message>
        <source>build</source>
        <translation>stampa</translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation>seleziona il paese e la lingua</translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation>SPAZIO SU DISCO insufficiente. </translation>
    </message>
</context>
</TS>

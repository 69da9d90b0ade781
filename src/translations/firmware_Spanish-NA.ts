<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_MX">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helpful hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ticket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>license</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no usb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prioritize g-code settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP ADDRESS: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preheat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> about</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> building time </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>need help?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Example Street</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exampletown, EX 00000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>searching for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>networks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select a network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>token:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>visit www.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USERNAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOLVAN TESVIND QV61</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>firmware version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage counter: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printer status: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wifi ip: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOKEN: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ethernet ip: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extruder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>demo mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>factory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>local connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact customer service through www.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMPTY QUEUE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service info on local website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tel. +00 000 000 001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fax +00 000 000 002</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-mail: assistenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>@example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neem contact op met de klantenservice via www.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cavity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select filament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ethernet mac:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wifi mac:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP ADDRESS IS INVALID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NETMASK: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GATEWAY: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS SERVER: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plate temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nozzle temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVER ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVER: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PORT: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USERNAME: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PORT NUMBER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wi-fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>static ip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELECT A NETWORK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOLVAN CUSTOMER SERVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+00 800 000 000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>www.example.com/support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>support@example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nozzle gap offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filament change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUILD IS PAUSED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change filament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load filament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tolvan print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polar print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clouds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>service tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMAIL ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACCOUNT: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN IS INVALID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verifying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please visit print.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please visit eu.cloud.example.com </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please visit polar.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to add a print to the queue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please do not turn off your printer.; The printer will restart with a delay ; before and after the calibration ; is selected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not use now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvan Tesvind Print Cloud will slice files automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3DPrinterOS Print Cloud will slice files automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restart now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

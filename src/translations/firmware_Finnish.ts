<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation>aloitus</translation>
    </message>
    <message>
        <source>back</source>
        <translation>takaisin</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>hyväksy</translation>
    </message>
    <message>
        <source>helpful hints</source>
        <translation>hyödyllisiä vinkkejä</translation>
    </message>
    <message>
        <source>write</source>
        <translation>kirjoita</translation>
    </message>
    <message>
        <source> delete</source>
        <translation> poista</translation>
    </message>
    <message>
        <source>next</source>
        <translation>seuraava</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>kyllä</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ei</translation>
    </message>
    <message>
        <source>on</source>
        <translation>päällä</translation>
    </message>
    <message>
        <source>off</source>
        <translation>pois</translation>
    </message>
    <message>
        <source>done</source>
        <translation>valmis</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>tarkista</translation>
    </message>
    <message>
        <source>send</source>
        <translation>lähetä</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>tukipyyntö</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manuaali</translation>
    </message>
    <message>
        <source>license</source>
        <translation>lisenssi</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ohje</translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation>POISTA MUISTUTUKSET KÄYTÖSTÄ</translation>
    </message>
    <message>
        <source> build</source>
        <translation> tulosta</translation>
    </message>
    <message>
        <source>print queue</source>
        <translation>tulostusjono</translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation>seuraavana jonossa</translation>
    </message>
    <message>
        <source>no usb</source>
        <translation>ei USB:tä</translation>
    </message>
    <message>
        <source>device found</source>
        <translation>laitetta löytynyt</translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation>USB-laitetta ei löytynyt</translation>
    </message>
    <message>
        <source>copy to</source>
        <translation>kopioi</translation>
    </message>
    <message>
        <source>usb</source>
        <translation>USB:lle</translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation>kopioi USB:lle</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>tulostimeen</translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation>kopioi tulostimeen</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>aikaa jäljellä</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>työkalut</translation>
    </message>
    <message>
        <source>filament</source>
        <translation>filamentti</translation>
    </message>
    <message>
        <source>level</source>
        <translation>tasaus</translation>
    </message>
    <message>
        <source>prioritize g-code settings</source>
        <translation>suosi G-code-asetuksia</translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation>G-CODE-ASETUKSET OHITTAVAT AINA TOLVANIN SUOSITTELEMAT ASETUKSET</translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation>OHITTAMALLA OTAT VASTUUN KAIKISTA VIRHEELLISEN G-CODEN AIHEUTTAMISTA VAURIOISTA</translation>
    </message>
    <message>
        <source>IP ADDRESS: </source>
        <translation>IP-OSOITE: </translation>
    </message>
    <message>
        <source>service</source>
        <translation>huolto</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>asetukset</translation>
    </message>
    <message>
        <source>network</source>
        <translation>verkko</translation>
    </message>
    <message>
        <source>preheat</source>
        <translation>esilämmitys</translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation>kalibroi</translation>
    </message>
    <message>
        <source> about</source>
        <translation> tietoja</translation>
    </message>
    <message>
        <source> updates</source>
        <translation> päivitykset</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>virheellinen</translation>
    </message>
    <message>
        <source> building time </source>
        <translation> tulostusaika </translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation>käsiajo</translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation>leikkaa filamentti</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>lämmitetään</translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation>huuhtele vanha filamentti</translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation>syötä filamentti</translation>
    </message>
    <message>
        <source>press done</source>
        <translation>paina valmis</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>uusi väri</translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation>paina valmis, kun uusi väri tulee näkyviin</translation>
    </message>
    <message>
        <source>too high</source>
        <translation>liian korkea</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>liian matala</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>valmis</translation>
    </message>
    <message>
        <source>turn right</source>
        <translation>käännä oikealle</translation>
    </message>
    <message>
        <source>turn left</source>
        <translation>käännä vasemmalle</translation>
    </message>
    <message>
        <source>need help?</source>
        <translation>tarvitsetko apua?</translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation>Tolvanin asiakaspalvelu:</translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation>keskustele asiantuntijan kanssa: +00 800 000 000 (+00 800 EXAMPLE) tai käy osoitteessa www.example.com</translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation>maanantaista perjantaihin klo 9–17</translation>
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
        <translation>yhdistä</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>katkaise yhteys</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>välityspalvelin</translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation>ota välityspalvelin käyttöön</translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation>poista välityspalvelin käytöstä</translation>
    </message>
    <message>
        <source>searching for</source>
        <translation>haetaan</translation>
    </message>
    <message>
        <source>networks...</source>
        <translation>verkkoja...</translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation>haetaan Wi-Fi-verkkoja</translation>
    </message>
    <message>
        <source>select a network</source>
        <translation>valitse verkko</translation>
    </message>
    <message>
        <source>enter password</source>
        <translation>anna salasana</translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation>yhdistetty Wi-Fi-verkkoon</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>rekisteröidäänkö tuote nyt?</translation>
    </message>
    <message>
        <source>token:</source>
        <translation>tunnus:</translation>
    </message>
    <message>
        <source>visit www.example.com</source>
        <translation>siirry osoitteeseen www.example.com</translation>
    </message>
    <message>
        <source>and click</source>
        <translation>ja valitse</translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation>rekisteröi tuote nyt.</translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation>siirry osoitteeseen www.example.com ja valitse rekisteröi tuote nyt.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>PALVELIN</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORTTI</translation>
    </message>
    <message>
        <source>USERNAME</source>
        <translation>KÄYTTÄJÄNIMI</translation>
    </message>
    <message>
        <source>password</source>
        <translation>SALASANA</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>purge</source>
        <translation>huuhtele</translation>
    </message>
    <message>
        <source>start</source>
        <translation>käynnistä</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>pysäytä</translation>
    </message>
    <message>
        <source>TOLVAN TESVIND QV61</source>
        <translation>TOLVAN TESVIND QV61</translation>
    </message>
    <message>
        <source>firmware version: </source>
        <translation>laiteohjelmiston versio: </translation>
    </message>
    <message>
        <source>usage counter: </source>
        <translation>käyttöaika: </translation>
    </message>
    <message>
        <source>printer status: </source>
        <translation>tulostimen tila: </translation>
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
        <translation>TUNNUS: </translation>
    </message>
    <message>
        <source>ethernet ip: </source>
        <translation>Ethernet-IP: </translation>
    </message>
    <message>
        <source>extruder</source>
        <translation>ekstruuderi</translation>
    </message>
    <message>
        <source>build</source>
        <translation>tulostus</translation>
    </message>
    <message>
        <source>platform</source>
        <translation>alusta</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>eteen</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vasen</translation>
    </message>
    <message>
        <source>right</source>
        <translation>oikea</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>nosta</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>laske</translation>
    </message>
    <message>
        <source>language</source>
        <translation>kieli</translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation>valitse maa :</translation>
    </message>
    <message>
        <source>display</source>
        <translation>näyttö</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>Z-akseli</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>siirtymä</translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation>lisätila</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>äänet</translation>
    </message>
    <message>
        <source>demo</source>
        <translation>esittely</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>tila</translation>
    </message>
    <message>
        <source>demo mode</source>
        <translation>esittelytila</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>tehdas-</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>palautus</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>tehdasasetusten palautus</translation>
    </message>
    <message>
        <source>get new</source>
        <translation>hae uusi</translation>
    </message>
    <message>
        <source>token</source>
        <translation>tunnus</translation>
    </message>
    <message>
        <source> token</source>
        <translation> tunnus</translation>
    </message>
    <message>
        <source>check</source>
        <translation>tarkista</translation>
    </message>
    <message>
        <source>updates</source>
        <translation>päivitykset</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>tarkista päivitykset</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>kieli:</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>kirkkaus</translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation>vaihda pikanäppäimet</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>tuulettimen nopeus</translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation>valitse uusi pikanäppäin:</translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation>Z-akselin siirtymä:</translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation>suutinvälin kalibrointi</translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation>Avustettu suutin-</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrointi</translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation>suutinväli</translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation>PÄIVITETÄÄN LAITEOHJELMISTOA</translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation>tulosta mistä tahansa tietokoneella tai mobiililaitteella langattoman yhteyden kautta.</translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation>määritetäänkö Wi-Fi?</translation>
    </message>
    <message>
        <source>local connect</source>
        <translation>lähiverkkoyhteys</translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation>internetyhteys</translation>
    </message>
    <message>
        <source>Please contact customer service through www.example.com</source>
        <translation>Ota yhteyttä asiakaspalveluun osoitteessa www.example.com</translation>
    </message>
    <message>
        <source>EMPTY QUEUE.</source>
        <translation>JONO ON TYHJÄ.</translation>
    </message>
    <message>
        <source>Service info on local website</source>
        <translation>huoltotiedot paikallisella verkkosivustolla</translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation>Ota yhteyttä asiakaspalveluun osoitteessa www.example.com</translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation>näytä/muokkaa</translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation>Ota yhteyttä asiakaspalveluun osoitteessa www.example.com</translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation>filamentin asetukset</translation>
    </message>
    <message>
        <source>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</source>
        <translation>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</translation>
    </message>
    <message>
        <source>tel. +00 000 000 001</source>
        <translation>puh. +00 000 000 001</translation>
    </message>
    <message>
        <source>fax +00 000 000 002</source>
        <translation>faksi +00 000 000 002</translation>
    </message>
    <message>
        <source>e-mail: assistenza</source>
        <translation>sähköposti: assistenza</translation>
    </message>
    <message>
        <source>@example.com</source>
        <translation>@example.com</translation>
    </message>
    <message>
        <source>Neem contact op met de klantenservice via www.example.com</source>
        <translation>Ota yhteyttä asiakaspalveluun osoitteessa www.example.com</translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation>Ota yhteyttä asiakaspalveluun osoitteessa www.example.com</translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation>Ota yhteyttä asiakaspalveluun osoitteessa www.example.com</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation>yhdistetty internetiin. voit rekisteröidä tuotteen osoitteessa www.example.com/register </translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation>Ota yhteyttä asiakaspalveluun osoitteessa www.example.com</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation>käy osoitteessa www.example.com ja ohjaa tulostinta etänä </translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation>kasvata siirtymää</translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation>pienennä siirtymää</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>alusta</translation>
    </message>
    <message>
        <source>cavity</source>
        <translation>tulostuskammio</translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation>käynnistä ekstruuderi</translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation>pysäytä ekstruuderi</translation>
    </message>
    <message>
        <source>start floor</source>
        <translation>käynnistä alusta</translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation>pysäytä alusta</translation>
    </message>
    <message>
        <source>select filament</source>
        <translation>valitse filamentti</translation>
    </message>
    <message>
        <source>page up</source>
        <translation>sivu ylös</translation>
    </message>
    <message>
        <source>page down</source>
        <translation>sivu alas</translation>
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
        <translation>IP-OSOITE ON VIRHEELLINEN.</translation>
    </message>
    <message>
        <source>NETMASK: </source>
        <translation>ALIVERKON PEITE: </translation>
    </message>
    <message>
        <source>GATEWAY: </source>
        <translation>YHDYSKÄYTÄVÄ: </translation>
    </message>
    <message>
        <source>DNS SERVER: </source>
        <translation>DNS-PALVELIN: </translation>
    </message>
    <message>
        <source>plate temp</source>
        <translation>ALUSTAN lämpötila</translation>
    </message>
    <message>
        <source>nozzle temp</source>
        <translation>suuttimen lämpötila</translation>
    </message>
    <message>
        <source>SERVER ADDRESS</source>
        <translation>PALVELIMEN OSOITE</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>muokkaa</translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation>WI-FI-ASETUKSET :</translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation>VÄLITYSPALVELIMEN ASETUKSET :</translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation>KIINTEÄN IP:N ASETUKSET :</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>poista käytöstä</translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation>oletko varma ?</translation>
    </message>
    <message>
        <source>SERVER: </source>
        <translation>PALVELIN: </translation>
    </message>
    <message>
        <source>PORT: </source>
        <translation>PORTTI: </translation>
    </message>
    <message>
        <source>USERNAME: </source>
        <translation>KÄYTTÄJÄNIMI: </translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation>SALASANA: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>PORT NUMBER</source>
        <translation>PORTIN NUMERO</translation>
    </message>
    <message>
        <source>USER NAME</source>
        <translation>KÄYTTÄJÄNIMI</translation>
    </message>
    <message>
        <source>wi-fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>static ip</source>
        <translation>kiinteä IP</translation>
    </message>
    <message>
        <source>SELECT A NETWORK</source>
        <translation>VALITSE VERKKO</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation>käy osoitteessa www.example.com ja ohjaa tulostinta etänä</translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation>YHDISTÄ INTERNETIIN JA</translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation>OTA OSOITTEESSA WWW.EXAMPLE.COM</translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation>ETÄTULOSTUS KÄYTTÖÖN</translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation>SAAT APUA OTTAMALLA YHTEYTTÄ</translation>
    </message>
    <message>
        <source>TOLVAN CUSTOMER SERVICE</source>
        <translation>TOLVANIN ASIAKASPALVELUUN</translation>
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
        <translation>edellinen</translation>
    </message>
    <message>
        <source>nozzle gap offset:</source>
        <translation>suutinvälin siirtymä:</translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation>suutinvälin säätö</translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation>valitse yksi vaihtoehto</translation>
    </message>
    <message>
        <source>filament change</source>
        <translation>vaihda filamentti</translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation>näytä/muokkaa filamentin asetuksia</translation>
    </message>
    <message>
        <source>print speed</source>
        <translation>tulostusnopeus</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>tuulettimen nopeus</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>palauta</translation>
    </message>
    <message>
        <source>default</source>
        <translation>oletus</translation>
    </message>
    <message>
        <source>save</source>
        <translation>tallenna</translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation>filamentin tyyppiä ei tunnistettu. 
 valitse tyyppi.</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>mukautettu</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>tauko</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>jatka</translation>
    </message>
    <message>
        <source>BUILD IS PAUSED</source>
        <translation>TULOSTUS ON KESKEYTETTY</translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation>Keskeytetty.  Lämmitetään uudelleen.</translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation>Ota yhteyttä asiakaspalveluun, ; jos tämä viesti näkyy usein.</translation>
    </message>
    <message>
        <source>change filament</source>
        <translation>vaihda filamentti</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>jatka</translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation>SÄÄDÄ TULOSTUSASETUKSIA</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>säädä</translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation>ESILÄMMITETÄÄN. ODOTA.</translation>
    </message>
    <message>
        <source>load filament</source>
        <translation>lataa filamentti</translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation>filamenttia ei ole ladattu.</translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation>varmista, että tulostusalusta on puhdistettu liimasta ja siihen on levitetty uusi liimakerros.</translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation>KELALLA EI EHKÄ OLE TARPEEKSI FILAMENTTIA.</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>ohita</translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation>ALOITA 3 VAIHEESSA!</translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation>tunnistettu filamenttityyppi:</translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation>näytä/muokkaa asetuksia</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation>EI VERKKOYHTEYTTÄ. YHDISTETÄÄNKÖ NYT ?</translation>
    </message>
    <message>
        <source>select language</source>
        <translation>valitse kieli</translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation>VARMISTA, ETTÄ TASAUSKYTKIMESSÄ</translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation>EI OLE LIIMAJÄÄMIÄ</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation>yhdistetty internetiin. voit rekisteröidä tuotteen osoitteessa www.example.com/register</translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation>filamentti on nyt ladattu. enää yksi vaihe!</translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation>tasaus on valmis. tulostin on nyt käyttövalmis! hyviä tulosteita!</translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation>yhdistetään internetiin</translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation>LADATAAN LAITEOHJELMISTOA</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>poista tiedosto</translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation>avaa filamenttiluukku</translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation>syötä filamentti putkeen ja kiinnitä kela</translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation>SYÖTÄ FILAMENTTIA, KUNNES EKSTRUUDERI TARTTUU SIIHEN</translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation>arvo ei voi olla tyhjä.</translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation>EKSTRUUDERIN ALUE</translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation>ALUSTAN ALUE</translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation>levitä ohut kerros liimaa ja</translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation>kiinnitä tulostusalusta paikalleen</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>ei verkkoa</translation>
    </message>
    <message>
        <source>copy file</source>
        <translation>kopioi tiedosto</translation>
    </message>
    <message>
        <source>tolvan print</source>
        <translation>Tolvan-tulostus</translation>
    </message>
    <message>
        <source>polar print</source>
        <translation>Polar-tulostus</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>pilvi</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>pilvipalvelut</translation>
    </message>
    <message>
        <source>service tools</source>
        <translation>huoltotyökalut</translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation>tasauskytkin</translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation>poistotuuletin</translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation>näytön kalibrointi</translation>
    </message>
    <message>
        <source>EMAIL ADDRESS</source>
        <translation>TILI</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ACCOUNT: </source>
        <translation>TILI: </translation>
    </message>
    <message>
        <source>PIN: </source>
        <translation>PIN: </translation>
    </message>
    <message>
        <source>PIN IS INVALID.</source>
        <translation>PIN-KOODI ON VIRHEELLINEN.</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>tarkistetaan</translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation>annettu sähköpostiosoite ei vastaa mitään ; olemassa olevaa Polar Cloud -tiliä, tilillä ; ei ole PIN-koodia tai annettu PIN-koodi ; ei vastaa tilin PIN-koodia.</translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation>annetulla MAC-osoitteella on jo ; tulostin, joka ei kuulu ; annetulle tilille.</translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation>annettu julkinen avain on virheellinen. ; Julkinen avain ei saa olla ; tyhjä merkkijono.</translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation>tulostimen rekisteröintikomennosta ; puuttuu pakollinen mfg-kenttä.</translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation>Rekisteröintikomennon mfg-kenttä ilmoittaa ; tuntemattoman valmistajan. ; Käytä testattaessa arvoa test.</translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation>palvelimella tapahtui virhe; yritä hetken kuluttua uudelleen.</translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation>yhteyttä ei voitu muodostaa</translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation>FAILED-vastaus tarkoittaa, että joko ; hello-komennosta puuttui pakollisia parametreja tai ; allekirjoitus ei vastannut julkista avainta, joka ; on tallennettu pilveen tätä tulostinta varten.</translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation> Tulostusjono on tyhjä.</translation>
    </message>
    <message>
        <source>Please visit print.example.com</source>
        <translation>Käy osoitteessa print.example.com </translation>
    </message>
    <message>
        <source>Please visit eu.cloud.example.com </source>
        <translation>Käy osoitteessa eu.cloud.example.com </translation>
    </message>
    <message>
        <source>Please visit polar.example.com</source>
        <translation>Käy osoitteessa polar.example.com </translation>
    </message>
    <message>
        <source>to add a print to the queue.</source>
        <translation>ja lisää tuloste jonoon.</translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation>Valitsemalla mukautetun otat vastuun kaikista virheellisten asetusten aiheuttamista vaurioista.</translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation>Tunnistetaan RFID....</translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation>automaattinen tasaus</translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation>säädöt tulostuksen aikana</translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation>tasauskytkimen kulma:</translation>
    </message>
    <message>
        <source>up</source>
        <translation>ylös</translation>
    </message>
    <message>
        <source>down</source>
        <translation>alas</translation>
    </message>
    <message>
        <source>test</source>
        <translation>testi</translation>
    </message>
    <message>
        <source>please do not turn off your printer.; The printer will restart with a delay ; before and after the calibration ; is selected.</source>
        <translation>älä sammuta tulostinta.; Tulostin käynnistyy uudelleen viiveellä ; ennen kalibroinnin valintaa ; ja sen jälkeen.</translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation>odota</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>ilmoitus</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>vahvista</translation>
    </message>
    <message>
        <source>error</source>
        <translation>virhe</translation>
    </message>
    <message>
        <source>update</source>
        <translation>päivitys</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>varoitus</translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation>tarkistetaan alustaa</translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation>alusta on vaakasuorassa</translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation>tarkistetaan, että tulostusalusta on vaakasuorassa</translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation>tasaus on valmis</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>ladataan</translation>
    </message>
    <message>
        <source>not use now</source>
        <translation>ei käytettävissä nyt</translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation>filamentti valmis</translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation>filamentin vaihto on valmis</translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation>valmistellaan filamenttia</translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation>valmistellaan filamentin vaihtoa</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>rekisteröidäänkö tuote nyt?</translation>
    </message>
    <message>
        <source>network</source>
        <translation>verkko</translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation>yhdistetään Wi-Fi-verkkoon</translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation>yhteyden muodostus epäonnistui.</translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation>Wi-Fi-yhteyden aikakatkaisu</translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation>haetaan uutta tunnusta</translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation>uusi tunnus haettu.</translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation>Tulostinta ei ole vielä yhdistetty pilveen.</translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation>Yhdistä avaamalla tämä linkki selaimessa tai käyttämällä QR-koodia.</translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation>Tulostin on liitetty tähän pilvitiliin:</translation>
    </message>
    <message>
        <source>Tolvan Tesvind Print Cloud will slice files automatically.</source>
        <translation>Tolvan Tesvind Print Cloud viipaloi tiedostot automaattisesti.</translation>
    </message>
    <message>
        <source>3DPrinterOS Print Cloud will slice files automatically.</source>
        <translation>3DPrinterOS Print Cloud viipaloi tiedostot automaattisesti.</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>laiteohjelmistopäivitys</translation>
    </message>
    <message>
        <source>available</source>
        <translation>saatavilla</translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation>saatavilla on laiteohjelmistopäivitys</translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation>lataus onnistui.</translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation>viimeistele päivitys käynnistämällä tulostin uudelleen.</translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation>laiteohjelmisto on ajan tasalla.</translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation>päivityksiä ei ole saatavilla.</translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation>kalibroidaan...</translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation>kalibrointi on valmis.</translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation>yhdistetty Ethernetiin</translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation>kopioidaan tiedostoa...</translation>
    </message>
    <message>
        <source>build time: </source>
        <translation>tulostusaika: </translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation>tulostus on valmis.</translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation>palautetaanko tehdasasetukset?</translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation>haetaanko uusi tunnus?</translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation>;HUOMIO.; LUUKKU ON AUKI.</translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation>peruutetaan</translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation>filamentti on loppunut.</translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation>filamentti on loppunut, lataa uusi jatkaaksesi</translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation>filamentti on jumissa</translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation>valmistellaan tulostusta</translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation>valmistellaan taukoa</translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation>tasausanturin virhe, tyhjennä tulostusalusta, kalibroi ja yritä uudelleen</translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation>PIKAVINKKI;PARHAAN TULOKSEN SAAT, KUN PESET;ALUSTAN VEDELLÄ, LEVITÄT UUDEN;LIIMAN JA TASAAT SÄÄNNÖLLISESTI</translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation>TULOSTUS VALMIS. TYHJENNÄ TULOSTUSALUSTA.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>yhteys katkesi</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>odotetaan...</translation>
    </message>
    <message>
        <source>level failed</source>
        <translation>tasaus epäonnistui</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>hyväksy</translation>
    </message>
    <message>
        <source>later</source>
        <translation>myöhemmin</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>peruuta</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ei</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>kyllä</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>yritä uudelleen</translation>
    </message>
    <message>
        <source>restart now</source>
        <translation>käynnistä uudelleen</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>hylkää</translation>
    </message>
    <message>
        <source>build</source>
        <translation>tulosta</translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation>valitse maa ja kieli</translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation>LEVYTILAA ei ole riittävästi. </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation>start</translation>
    </message>
    <message>
        <source>back</source>
        <translation>wstecz</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>akceptuj</translation>
    </message>
    <message>
        <source>helpful hints</source>
        <translation>przydatne wskazówki</translation>
    </message>
    <message>
        <source>write</source>
        <translation>zapisz</translation>
    </message>
    <message>
        <source> delete</source>
        <translation> usuń</translation>
    </message>
    <message>
        <source>next</source>
        <translation>dalej</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>on</source>
        <translation>wł.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>gotowe</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>sprawdź</translation>
    </message>
    <message>
        <source>send</source>
        <translation>wyślij</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>zgłoszenie</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>ręcznie</translation>
    </message>
    <message>
        <source>license</source>
        <translation>licencja</translation>
    </message>
    <message>
        <source>help</source>
        <translation>pomoc</translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation>WYŁĄCZ PRZYPOMNIENIA</translation>
    </message>
    <message>
        <source> build</source>
        <translation> drukuj</translation>
    </message>
    <message>
        <source>print queue</source>
        <translation>kolejka drukowania</translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation>następny w kolejce</translation>
    </message>
    <message>
        <source>no usb</source>
        <translation>nie znaleziono</translation>
    </message>
    <message>
        <source>device found</source>
        <translation>urządzenia USB</translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation>nie znaleziono urządzenia USB</translation>
    </message>
    <message>
        <source>copy to</source>
        <translation>kopiuj</translation>
    </message>
    <message>
        <source>usb</source>
        <translation>na USB</translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation>kopiuj na USB</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>na drukarkę</translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation>kopiuj na drukarkę</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>pozostały czas</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>narzędzia</translation>
    </message>
    <message>
        <source>filament</source>
        <translation>filament</translation>
    </message>
    <message>
        <source>level</source>
        <translation>poziomowanie</translation>
    </message>
    <message>
        <source>prioritize g-code settings</source>
        <translation>priorytet ustawień G-code</translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation>USTAWIENIA G-CODE ZAWSZE MAJĄ PIERWSZEŃSTWO PRZED USTAWIENIAMI ZALECANYMI PRZEZ TOLVAN</translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation>ZASTĘPUJĄC USTAWIENIA, PRZYJMUJESZ ODPOWIEDZIALNOŚĆ ZA WSZELKIE SZKODY SPOWODOWANE NIEWŁAŚCIWYM G-CODE</translation>
    </message>
    <message>
        <source>IP ADDRESS: </source>
        <translation>ADRES IP: </translation>
    </message>
    <message>
        <source>service</source>
        <translation>serwis</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ustawienia</translation>
    </message>
    <message>
        <source>network</source>
        <translation>sieć</translation>
    </message>
    <message>
        <source>preheat</source>
        <translation>podgrzewanie wstępne</translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation>kalibracja</translation>
    </message>
    <message>
        <source> about</source>
        <translation> informacje</translation>
    </message>
    <message>
        <source> updates</source>
        <translation> aktualizacje</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>nieprawidłowe</translation>
    </message>
    <message>
        <source> building time </source>
        <translation> czas drukowania </translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation>tryb ręczny</translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation>przytnij filament</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>nagrzewanie</translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation>usuń stary filament</translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation>wprowadź filament</translation>
    </message>
    <message>
        <source>press done</source>
        <translation>naciśnij gotowe</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>nowy kolor</translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation>naciśnij gotowe, gdy pojawi się nowy kolor</translation>
    </message>
    <message>
        <source>too high</source>
        <translation>za wysoko</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>za nisko</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>gotowe</translation>
    </message>
    <message>
        <source>turn right</source>
        <translation>obróć w prawo</translation>
    </message>
    <message>
        <source>turn left</source>
        <translation>obróć w lewo</translation>
    </message>
    <message>
        <source>need help?</source>
        <translation>potrzebujesz pomocy?</translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation>obsługa klienta Tolvan:</translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation>porozmawiaj z ekspertem: +00 800 000 000 (+00 800 EXAMPLE) lub odwiedź www.example.com</translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation>od poniedziałku do piątku, 9:00–17:00</translation>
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
        <translation>połącz</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>rozłącz</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>proxy</translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation>włącz proxy</translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation>wyłącz proxy</translation>
    </message>
    <message>
        <source>searching for</source>
        <translation>wyszukiwanie</translation>
    </message>
    <message>
        <source>networks...</source>
        <translation>sieci...</translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation>wyszukiwanie sieci Wi-Fi</translation>
    </message>
    <message>
        <source>select a network</source>
        <translation>wybierz sieć</translation>
    </message>
    <message>
        <source>enter password</source>
        <translation>wprowadź hasło</translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation>połączono z Wi-Fi</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>zarejestrować produkt teraz?</translation>
    </message>
    <message>
        <source>token:</source>
        <translation>token:</translation>
    </message>
    <message>
        <source>visit www.example.com</source>
        <translation>odwiedź www.example.com</translation>
    </message>
    <message>
        <source>and click</source>
        <translation>i kliknij</translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation>zarejestruj produkt teraz.</translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation>odwiedź www.example.com i kliknij zarejestruj produkt teraz.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERWER</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>USERNAME</source>
        <translation>NAZWA UŻYTKOWNIKA</translation>
    </message>
    <message>
        <source>password</source>
        <translation>HASŁO</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>purge</source>
        <translation>przepłucz</translation>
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
        <translation>wersja firmware: </translation>
    </message>
    <message>
        <source>usage counter: </source>
        <translation>czas pracy: </translation>
    </message>
    <message>
        <source>printer status: </source>
        <translation>stan drukarki: </translation>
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
        <translation>ekstruder</translation>
    </message>
    <message>
        <source>build</source>
        <translation>druk</translation>
    </message>
    <message>
        <source>platform</source>
        <translation>stół</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>do przodu</translation>
    </message>
    <message>
        <source>left</source>
        <translation>w lewo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>podnieś</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>opuść</translation>
    </message>
    <message>
        <source>language</source>
        <translation>język</translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation>wybierz kraj :</translation>
    </message>
    <message>
        <source>display</source>
        <translation>wyświetlacz</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>oś Z</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>przesunięcie</translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation>tryb zaawans.</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>dźwięki</translation>
    </message>
    <message>
        <source>demo</source>
        <translation>demo</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>tryb</translation>
    </message>
    <message>
        <source>demo mode</source>
        <translation>tryb demo</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>ustawienia fabryczne</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>reset fabryczny</translation>
    </message>
    <message>
        <source>get new</source>
        <translation>pobierz nowy</translation>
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
        <translation>sprawdź</translation>
    </message>
    <message>
        <source>updates</source>
        <translation>aktualizacje</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>język:</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>jasność</translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation>zmień skróty</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>prędkość wentylatora</translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation>wybierz nowy skrót:</translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation>przesunięcie osi Z:</translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation>kalibracja odstępu dyszy</translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation>Wspomagana</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation>odstęp dyszy</translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation>AKTUALIZACJA FIRMWARE</translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation>drukuj z dowolnego miejsca za pomocą komputera lub urządzenia mobilnego przez połączenie bezprzewodowe.</translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation>skonfigurować Wi-Fi?</translation>
    </message>
    <message>
        <source>local connect</source>
        <translation>połączenie z siecią lokalną</translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation>połączenie z internetem</translation>
    </message>
    <message>
        <source>Please contact customer service through www.example.com</source>
        <translation>Skontaktuj się z obsługą klienta przez www.example.com</translation>
    </message>
    <message>
        <source>EMPTY QUEUE.</source>
        <translation>KOLEJKA JEST PUSTA.</translation>
    </message>
    <message>
        <source>Service info on local website</source>
        <translation>informacje serwisowe na lokalnej stronie internetowej</translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation>Skontaktuj się z obsługą klienta przez www.example.com</translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation>wyświetl/edytuj</translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation>Skontaktuj się z obsługą klienta przez www.example.com</translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation>ustawienia filamentu</translation>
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
        <translation>faks +00 000 000 002</translation>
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
        <translation>Skontaktuj się z obsługą klienta przez www.example.com</translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation>Skontaktuj się z obsługą klienta przez www.example.com</translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation>Skontaktuj się z obsługą klienta przez www.example.com</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation>połączono z internetem. produkt możesz zarejestrować na www.example.com/register </translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation>Skontaktuj się z obsługą klienta przez www.example.com</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation>odwiedź www.example.com, aby zdalnie sterować drukarką </translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation>zwiększ przesunięcie</translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation>zmniejsz przesunięcie</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>stół</translation>
    </message>
    <message>
        <source>cavity</source>
        <translation>komora</translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation>włącz ekstruder</translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation>wyłącz ekstruder</translation>
    </message>
    <message>
        <source>start floor</source>
        <translation>włącz stół</translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation>wyłącz stół</translation>
    </message>
    <message>
        <source>select filament</source>
        <translation>wybierz filament</translation>
    </message>
    <message>
        <source>page up</source>
        <translation>strona w górę</translation>
    </message>
    <message>
        <source>page down</source>
        <translation>strona w dół</translation>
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
        <translation>ADRES IP JEST NIEPRAWIDŁOWY.</translation>
    </message>
    <message>
        <source>NETMASK: </source>
        <translation>MASKA SIECI: </translation>
    </message>
    <message>
        <source>GATEWAY: </source>
        <translation>BRAMA: </translation>
    </message>
    <message>
        <source>DNS SERVER: </source>
        <translation>SERWER DNS: </translation>
    </message>
    <message>
        <source>plate temp</source>
        <translation>temp. STOŁU</translation>
    </message>
    <message>
        <source>nozzle temp</source>
        <translation>temp. dyszy</translation>
    </message>
    <message>
        <source>SERVER ADDRESS</source>
        <translation>ADRES SERWERA</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>edytuj</translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation>USTAWIENIA WI-FI :</translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation>USTAWIENIA PROXY :</translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation>USTAWIENIA STATYCZNEGO IP :</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>wyłącz</translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation>czy na pewno ?</translation>
    </message>
    <message>
        <source>SERVER: </source>
        <translation>SERWER: </translation>
    </message>
    <message>
        <source>PORT: </source>
        <translation>PORT: </translation>
    </message>
    <message>
        <source>USERNAME: </source>
        <translation>NAZWA UŻYTKOWNIKA: </translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation>HASŁO: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>PORT NUMBER</source>
        <translation>NUMER PORTU</translation>
    </message>
    <message>
        <source>USER NAME</source>
        <translation>NAZWA UŻYTKOWNIKA</translation>
    </message>
    <message>
        <source>wi-fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>static ip</source>
        <translation>statyczne IP</translation>
    </message>
    <message>
        <source>SELECT A NETWORK</source>
        <translation>WYBIERZ SIEĆ</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation>odwiedź www.example.com, aby zdalnie sterować drukarką</translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation>POŁĄCZ SIĘ Z INTERNETEM I</translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation>ODWIEDŹ WWW.EXAMPLE.COM, ABY</translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation>WŁĄCZYĆ DRUKOWANIE ZDALNE</translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation>ABY UZYSKAĆ POMOC, SKONTAKTUJ SIĘ</translation>
    </message>
    <message>
        <source>TOLVAN CUSTOMER SERVICE</source>
        <translation>Z OBSŁUGĄ KLIENTA TOLVAN</translation>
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
        <translation>poprzedni</translation>
    </message>
    <message>
        <source>nozzle gap offset:</source>
        <translation>przesunięcie odstępu dyszy:</translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation>regulacja odstępu dyszy</translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation>musisz wybrać jedną opcję</translation>
    </message>
    <message>
        <source>filament change</source>
        <translation>wymień filament</translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation>wyświetl/edytuj ustawienia filamentu</translation>
    </message>
    <message>
        <source>print speed</source>
        <translation>prędkość druku</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>prędkość wentylatora</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>przywróć</translation>
    </message>
    <message>
        <source>default</source>
        <translation>domyślne</translation>
    </message>
    <message>
        <source>save</source>
        <translation>zapisz</translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation>nie rozpoznano typu filamentu. 
 wybierz typ.</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>własny</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pauza</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>kontynuuj</translation>
    </message>
    <message>
        <source>BUILD IS PAUSED</source>
        <translation>DRUK WSTRZYMANY</translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation>Wstrzymano.  Ponowne nagrzewanie.</translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation>Skontaktuj się z obsługą klienta, ; jeśli ten komunikat pojawia się często.</translation>
    </message>
    <message>
        <source>change filament</source>
        <translation>wymień filament</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>wznów</translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation>DOSTOSUJ USTAWIENIA DRUKU</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>dostosuj</translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation>PODGRZEWANIE WSTĘPNE. PROSZĘ CZEKAĆ.</translation>
    </message>
    <message>
        <source>load filament</source>
        <translation>załaduj filament</translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation>brak załadowanego filamentu.</translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation>upewnij się, że stół został oczyszczony z kleju i nałożono na niego świeżą warstwę kleju.</translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation>NA TEJ SZPULI MOŻE BYĆ ZA MAŁO FILAMENTU.</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>pomiń</translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation>ZACZNIJ W 3 KROKACH!</translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation>wykryty typ filamentu:</translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation>wyświetl/edytuj ustawienia</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation>BRAK POŁĄCZENIA Z SIECIĄ. POŁĄCZYĆ TERAZ ?</translation>
    </message>
    <message>
        <source>select language</source>
        <translation>wybierz język</translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation>UPEWNIJ SIĘ, ŻE PRZEŁĄCZNIK POZIOMOWANIA</translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation>JEST WOLNY OD RESZTEK KLEJU</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation>połączono z internetem. produkt możesz zarejestrować na www.example.com/register</translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation>filament jest załadowany. jeszcze jeden krok!</translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation>poziomowanie zakończone. drukarka jest gotowa do pracy! udanego drukowania!</translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation>łączenie z internetem</translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation>POBIERANIE FIRMWARE</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>usuń plik</translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation>otwórz klapkę filamentu</translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation>wprowadź filament do rurki i zamocuj szpulę</translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation>WPROWADZAJ FILAMENT, AŻ EKSTRUDER GO CHWYCI</translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation>wartość nie może być pusta.</translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation>ZAKRES EKSTRUDERA</translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation>ZAKRES STOŁU</translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation>nałóż cienką warstwę kleju i</translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation>zamocuj stół na miejscu</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>brak sieci</translation>
    </message>
    <message>
        <source>copy file</source>
        <translation>kopiuj plik</translation>
    </message>
    <message>
        <source>tolvan print</source>
        <translation>druk Tolvan</translation>
    </message>
    <message>
        <source>polar print</source>
        <translation>druk Polar</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>chmura</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>chmury</translation>
    </message>
    <message>
        <source>service tools</source>
        <translation>narzędzia serwisowe</translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation>przełącznik poziomowania</translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation>wentylator wyciągowy</translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation>kalibracja ekranu</translation>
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
        <translation>NIEPRAWIDŁOWY PIN.</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>sprawdzanie</translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation>podany adres e-mail nie pasuje do ; żadnego konta Polar Cloud, konto ; nie ma kodu PIN lub podany PIN ; nie zgadza się z PIN-em konta.</translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation>drukarka o podanym adresie MAC ; już istnieje i nie należy ; do podanego konta.</translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation>podano nieprawidłowy klucz publiczny. ; Klucz publiczny musi być ; niepustym ciągiem znaków.</translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation>w poleceniu rejestracji z drukarki ; brakuje wymaganego pola mfg.</translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation>Pole mfg w poleceniu rejestracji wskazuje ; nieznanego producenta. ; Do testów użyj wartości test.</translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation>wystąpił błąd serwera; spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation>nie można połączyć</translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation>Odpowiedź FAILED oznacza, że albo ; w poleceniu hello brakowało wymaganych parametrów, albo ; podpis nie zgadzał się z kluczem publicznym ; zapisanym w chmurze dla tej drukarki.</translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation> Kolejka drukowania jest pusta.</translation>
    </message>
    <message>
        <source>Please visit print.example.com</source>
        <translation>Odwiedź print.example.com, </translation>
    </message>
    <message>
        <source>Please visit eu.cloud.example.com </source>
        <translation>Odwiedź eu.cloud.example.com, </translation>
    </message>
    <message>
        <source>Please visit polar.example.com</source>
        <translation>Odwiedź polar.example.com, </translation>
    </message>
    <message>
        <source>to add a print to the queue.</source>
        <translation>aby dodać wydruk do kolejki.</translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation>Wybierając opcję własną, przyjmujesz odpowiedzialność za wszelkie szkody spowodowane niewłaściwymi ustawieniami.</translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation>Wykrywanie RFID....</translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation>automatyczne poziomowanie</translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation>regulacja w trakcie druku</translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation>kąt przełącznika poziomowania:</translation>
    </message>
    <message>
        <source>up</source>
        <translation>góra</translation>
    </message>
    <message>
        <source>down</source>
        <translation>dół</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
    <message>
        <source>please do not turn off your printer.; The printer will restart with a delay ; before and after the calibration ; is selected.</source>
        <translation>nie wyłączaj drukarki.; Drukarka uruchomi się ponownie z opóźnieniem ; przed wybraniem kalibracji ; i po nim.</translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation>proszę czekać</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>informacja</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>potwierdź</translation>
    </message>
    <message>
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>update</source>
        <translation>aktualizacja</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>ostrzeżenie</translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation>sprawdzanie stołu</translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation>stół jest wypoziomowany</translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation>sprawdzanie wypoziomowania stołu</translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation>poziomowanie zakończone</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>pobieranie</translation>
    </message>
    <message>
        <source>not use now</source>
        <translation>teraz niedostępne</translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation>filament gotowy</translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation>wymiana filamentu zakończona</translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation>przygotowywanie filamentu</translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation>przygotowywanie wymiany filamentu</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>zarejestrować produkt teraz?</translation>
    </message>
    <message>
        <source>network</source>
        <translation>sieć</translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation>łączenie z Wi-Fi</translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation>nie udało się połączyć.</translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation>przekroczono limit czasu połączenia Wi-Fi</translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation>pobieranie nowego tokenu</translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation>pobrano nowy token.</translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation>Drukarka nie jest jeszcze połączona z chmurą.</translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation>Aby to zrobić, otwórz ten link w przeglądarce lub zeskanuj kod QR.</translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation>Drukarka jest powiązana z tym kontem w chmurze:</translation>
    </message>
    <message>
        <source>Tolvan Tesvind Print Cloud will slice files automatically.</source>
        <translation>Tolvan Tesvind Print Cloud automatycznie pokroi pliki.</translation>
    </message>
    <message>
        <source>3DPrinterOS Print Cloud will slice files automatically.</source>
        <translation>3DPrinterOS Print Cloud automatycznie pokroi pliki.</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>aktualizacja firmware</translation>
    </message>
    <message>
        <source>available</source>
        <translation>dostępna</translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation>dostępna aktualizacja firmware</translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation>pobieranie zakończone.</translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation>uruchom ponownie drukarkę, aby dokończyć aktualizację.</translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation>firmware jest aktualny.</translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation>brak dostępnych aktualizacji.</translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation>kalibracja...</translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation>kalibracja zakończona.</translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation>połączono z Ethernetem</translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation>kopiowanie pliku...</translation>
    </message>
    <message>
        <source>build time: </source>
        <translation>czas drukowania: </translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation>drukowanie zakończone.</translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation>przywrócić ustawienia fabryczne?</translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation>pobrać nowy token?</translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation>;UWAGA.; DRZWICZKI SĄ OTWARTE.</translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation>anulowanie</translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation>skończył się filament.</translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation>skończył się filament, załaduj nowy, aby kontynuować</translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation>zablokowany filament</translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation>przygotowywanie wydruku</translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation>przygotowywanie pauzy</translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation>błąd czujnika poziomu, opróżnij stół, wykonaj kalibrację i spróbuj ponownie</translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation>SZYBKA PORADA;DLA NAJLEPSZYCH EFEKTÓW REGULARNIE;MYJ STÓŁ WODĄ, NAKŁADAJ NOWY;KLEJ I WYKONUJ POZIOMOWANIE</translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation>DRUK ZAKOŃCZONY. OPRÓŻNIJ STÓŁ.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>utracono połączenie</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>oczekiwanie...</translation>
    </message>
    <message>
        <source>level failed</source>
        <translation>poziomowanie nie powiodło się</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>akceptuj</translation>
    </message>
    <message>
        <source>later</source>
        <translation>później</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>anuluj</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>ponów</translation>
    </message>
    <message>
        <source>restart now</source>
        <translation>uruchom ponownie</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>odrzuć</translation>
    </message>
    <message>
        <source>build</source>
        <translation>drukuj</translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation>wybierz kraj i język</translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation>za mało MIEJSCA NA DYSKU. </translation>
    </message>
</context>
</TS>

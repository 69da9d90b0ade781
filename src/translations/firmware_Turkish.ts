<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation>ana sayfa</translation>
    </message>
    <message>
        <source>back</source>
        <translation>geri</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>kabul et</translation>
    </message>
    <message>
        <source>helpful hints</source>
        <translation>faydalı ipuçları</translation>
    </message>
    <message>
        <source>write</source>
        <translation>yaz</translation>
    </message>
    <message>
        <source> delete</source>
        <translation> sil</translation>
    </message>
    <message>
        <source>next</source>
        <translation>ileri</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>no</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>on</source>
        <translation>açık</translation>
    </message>
    <message>
        <source>off</source>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>done</source>
        <translation>bitti</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>doğrula</translation>
    </message>
    <message>
        <source>send</source>
        <translation>gönder</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>destek talebi</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>otomatik</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manuel</translation>
    </message>
    <message>
        <source>license</source>
        <translation>lisans</translation>
    </message>
    <message>
        <source>help</source>
        <translation>yardım</translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation>HATIRLATICILARI KAPAT</translation>
    </message>
    <message>
        <source> build</source>
        <translation> yazdır</translation>
    </message>
    <message>
        <source>print queue</source>
        <translation>yazdırma kuyruğu</translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation>kuyrukta sıradaki</translation>
    </message>
    <message>
        <source>no usb</source>
        <translation>USB aygıtı</translation>
    </message>
    <message>
        <source>device found</source>
        <translation>bulunamadı</translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation>USB aygıtı bulunamadı</translation>
    </message>
    <message>
        <source>copy to</source>
        <translation>kopyala:</translation>
    </message>
    <message>
        <source>usb</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation>USB'ye kopyala</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>yazıcı</translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation>yazıcıya kopyala</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>kalan süre</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>araçlar</translation>
    </message>
    <message>
        <source>filament</source>
        <translation>filament</translation>
    </message>
    <message>
        <source>level</source>
        <translation>seviyeleme</translation>
    </message>
    <message>
        <source>prioritize g-code settings</source>
        <translation>G-code ayarlarına öncelik ver</translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation>G-CODE AYARLARI HER ZAMAN TOLVAN'IN ÖNERDİĞİ AYARLARIN ÖNÜNE GEÇER</translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation>GEÇERSİZ KILARAK UYGUNSUZ G-CODE'UN NEDEN OLDUĞU HER TÜRLÜ HASARIN SORUMLULUĞUNU KABUL EDERSİNİZ</translation>
    </message>
    <message>
        <source>IP ADDRESS: </source>
        <translation>IP ADRESİ: </translation>
    </message>
    <message>
        <source>service</source>
        <translation>servis</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ayarlar</translation>
    </message>
    <message>
        <source>network</source>
        <translation>ağ</translation>
    </message>
    <message>
        <source>preheat</source>
        <translation>ön ısıtma</translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation>kalibrasyon</translation>
    </message>
    <message>
        <source> about</source>
        <translation> hakkında</translation>
    </message>
    <message>
        <source> updates</source>
        <translation> güncellemeler</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>geçersiz</translation>
    </message>
    <message>
        <source> building time </source>
        <translation> baskı süresi </translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation>manuel hareket</translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation>filamenti kesin</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>ısınıyor</translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation>eski filamenti boşaltın</translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation>filamenti besleyin</translation>
    </message>
    <message>
        <source>press done</source>
        <translation>bitti'ye basın</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>yeni renk</translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation>yeni renk göründüğünde bitti'ye basın</translation>
    </message>
    <message>
        <source>too high</source>
        <translation>çok yüksek</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>çok alçak</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>hazır</translation>
    </message>
    <message>
        <source>turn right</source>
        <translation>sağa çevirin</translation>
    </message>
    <message>
        <source>turn left</source>
        <translation>sola çevirin</translation>
    </message>
    <message>
        <source>need help?</source>
        <translation>yardım mı gerekiyor?</translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation>Tolvan müşteri hizmetleri:</translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation>bir uzmanla görüşün: +00 800 000 000 (+00 800 EXAMPLE) veya www.example.com adresini ziyaret edin</translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation>pazartesi-cuma, 9:00-17:00</translation>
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
        <translation>bağlan</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>bağlantıyı kes</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>proxy</translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation>proxy'yi etkinleştir</translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation>proxy'yi devre dışı bırak</translation>
    </message>
    <message>
        <source>searching for</source>
        <translation>ağlar</translation>
    </message>
    <message>
        <source>networks...</source>
        <translation>aranıyor...</translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation>Wi-Fi aranıyor</translation>
    </message>
    <message>
        <source>select a network</source>
        <translation>bir ağ seçin</translation>
    </message>
    <message>
        <source>enter password</source>
        <translation>şifreyi girin</translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation>Wi-Fi'ye bağlandı</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>ürün şimdi kaydedilsin mi?</translation>
    </message>
    <message>
        <source>token:</source>
        <translation>belirteç:</translation>
    </message>
    <message>
        <source>visit www.example.com</source>
        <translation>www.example.com adresine gidin</translation>
    </message>
    <message>
        <source>and click</source>
        <translation>ve şuna tıklayın:</translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation>ürünü şimdi kaydet.</translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation>www.example.com adresine gidin ve ürünü şimdi kaydet'e tıklayın.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SUNUCU</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>BAĞLANTI NOKTASI</translation>
    </message>
    <message>
        <source>USERNAME</source>
        <translation>KULLANICI ADI</translation>
    </message>
    <message>
        <source>password</source>
        <translation>ŞİFRE</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>purge</source>
        <translation>boşalt</translation>
    </message>
    <message>
        <source>start</source>
        <translation>başlat</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>durdur</translation>
    </message>
    <message>
        <source>TOLVAN TESVIND QV61</source>
        <translation>TOLVAN TESVIND QV61</translation>
    </message>
    <message>
        <source>firmware version: </source>
        <translation>ürün yazılımı sürümü: </translation>
    </message>
    <message>
        <source>usage counter: </source>
        <translation>çalışma süresi: </translation>
    </message>
    <message>
        <source>printer status: </source>
        <translation>yazıcı durumu: </translation>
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
        <translation>BELİRTEÇ: </translation>
    </message>
    <message>
        <source>ethernet ip: </source>
        <translation>Ethernet IP: </translation>
    </message>
    <message>
        <source>extruder</source>
        <translation>ekstruder</translation>
    </message>
    <message>
        <source>build</source>
        <translation>baskı</translation>
    </message>
    <message>
        <source>platform</source>
        <translation>tabla</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>ileri</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>right</source>
        <translation>sağ</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>yükselt</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>alçalt</translation>
    </message>
    <message>
        <source>language</source>
        <translation>dil</translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation>bir ülke seçin :</translation>
    </message>
    <message>
        <source>display</source>
        <translation>ekran</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>Z ekseni</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>ofset</translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation>gelişmiş mod</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>sesler</translation>
    </message>
    <message>
        <source>demo</source>
        <translation>demo</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>mod</translation>
    </message>
    <message>
        <source>demo mode</source>
        <translation>demo modu</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>fabrika</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>sıfırlama</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>fabrika ayarlarına sıfırla</translation>
    </message>
    <message>
        <source>get new</source>
        <translation>yeni</translation>
    </message>
    <message>
        <source>token</source>
        <translation>belirteç</translation>
    </message>
    <message>
        <source> token</source>
        <translation> belirteç al</translation>
    </message>
    <message>
        <source>check</source>
        <translation>denetle</translation>
    </message>
    <message>
        <source>updates</source>
        <translation>güncellemeler</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>güncellemeleri denetle</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>dil:</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>parlaklık</translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation>kısayol tuşlarını değiştir</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>fan hızı</translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation>yeni kısayol tuşu seçin:</translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation>Z ekseni ofseti:</translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation>nozül mesafesi kalibrasyonu</translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation>Destekli Nozül</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrasyonu</translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation>nozül mesafesi</translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation>ÜRÜN YAZILIMI GÜNCELLENİYOR</translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation>kablosuz bağlantı ile bilgisayarınızdan veya mobil cihazınızdan her yerden yazdırın.</translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation>Wi-Fi kurulsun mu?</translation>
    </message>
    <message>
        <source>local connect</source>
        <translation>yerel ağ bağlantısı</translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation>internet bağlantısı</translation>
    </message>
    <message>
        <source>Please contact customer service through www.example.com</source>
        <translation>Müşteri hizmetlerine www.example.com üzerinden ulaşın</translation>
    </message>
    <message>
        <source>EMPTY QUEUE.</source>
        <translation>KUYRUK BOŞ.</translation>
    </message>
    <message>
        <source>Service info on local website</source>
        <translation>servis bilgileri yerel web sitesinde</translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation>Müşteri hizmetlerine www.example.com üzerinden ulaşın</translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation>görüntüle/düzenle</translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation>Müşteri hizmetlerine www.example.com üzerinden ulaşın</translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation>filament ayarları</translation>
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
        <translation>e-posta: assistenza</translation>
    </message>
    <message>
        <source>@example.com</source>
        <translation>@example.com</translation>
    </message>
    <message>
        <source>Neem contact op met de klantenservice via www.example.com</source>
        <translation>Müşteri hizmetlerine www.example.com üzerinden ulaşın</translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation>Müşteri hizmetlerine www.example.com üzerinden ulaşın</translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation>Müşteri hizmetlerine www.example.com üzerinden ulaşın</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation>internete bağlandı. ürünü www.example.com/register adresinden kaydedebilirsiniz </translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation>Müşteri hizmetlerine www.example.com üzerinden ulaşın</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation>yazıcınızı uzaktan kontrol etmek için www.example.com adresini ziyaret edin </translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation>ofseti artır</translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation>ofseti azalt</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>tabla</translation>
    </message>
    <message>
        <source>cavity</source>
        <translation>baskı haznesi</translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation>ekstruderi başlat</translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation>ekstruderi durdur</translation>
    </message>
    <message>
        <source>start floor</source>
        <translation>tablayı başlat</translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation>tablayı durdur</translation>
    </message>
    <message>
        <source>select filament</source>
        <translation>filament seçin</translation>
    </message>
    <message>
        <source>page up</source>
        <translation>sayfa yukarı</translation>
    </message>
    <message>
        <source>page down</source>
        <translation>sayfa aşağı</translation>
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
        <translation>IP ADRESİ GEÇERSİZ.</translation>
    </message>
    <message>
        <source>NETMASK: </source>
        <translation>AĞ MASKESİ: </translation>
    </message>
    <message>
        <source>GATEWAY: </source>
        <translation>AĞ GEÇİDİ: </translation>
    </message>
    <message>
        <source>DNS SERVER: </source>
        <translation>DNS SUNUCUSU: </translation>
    </message>
    <message>
        <source>plate temp</source>
        <translation>TABLA sıcaklığı</translation>
    </message>
    <message>
        <source>nozzle temp</source>
        <translation>nozül sıcaklığı</translation>
    </message>
    <message>
        <source>SERVER ADDRESS</source>
        <translation>SUNUCU ADRESİ</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>düzenle</translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation>WI-FI AYARLARI :</translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation>PROXY AYARLARI :</translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation>STATİK IP AYARLARI :</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>devre dışı bırak</translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation>emin misiniz ?</translation>
    </message>
    <message>
        <source>SERVER: </source>
        <translation>SUNUCU: </translation>
    </message>
    <message>
        <source>PORT: </source>
        <translation>BAĞLANTI NOKTASI: </translation>
    </message>
    <message>
        <source>USERNAME: </source>
        <translation>KULLANICI ADI: </translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation>ŞİFRE: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>PORT NUMBER</source>
        <translation>BAĞLANTI NOKTASI NUMARASI</translation>
    </message>
    <message>
        <source>USER NAME</source>
        <translation>KULLANICI ADI</translation>
    </message>
    <message>
        <source>wi-fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>static ip</source>
        <translation>statik IP</translation>
    </message>
    <message>
        <source>SELECT A NETWORK</source>
        <translation>BİR AĞ SEÇİN</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation>yazıcınızı uzaktan kontrol etmek için www.example.com adresini ziyaret edin</translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation>İNTERNETE BAĞLANIN VE</translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation>WWW.EXAMPLE.COM ADRESİNDEN</translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation>UZAKTAN YAZDIRMAYI ETKİNLEŞTİRİN</translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation>YARDIM İÇİN LÜTFEN</translation>
    </message>
    <message>
        <source>TOLVAN CUSTOMER SERVICE</source>
        <translation>TOLVAN MÜŞTERİ HİZMETLERİNE BAŞVURUN</translation>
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
        <translation>önceki</translation>
    </message>
    <message>
        <source>nozzle gap offset:</source>
        <translation>nozül mesafesi ofseti:</translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation>nozül mesafesi ayarı</translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation>birini seçmelisiniz</translation>
    </message>
    <message>
        <source>filament change</source>
        <translation>filament değiştir</translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation>filament ayarlarını görüntüle/düzenle</translation>
    </message>
    <message>
        <source>print speed</source>
        <translation>baskı hızı</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>fan hızı</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>geri yükle</translation>
    </message>
    <message>
        <source>default</source>
        <translation>varsayılan</translation>
    </message>
    <message>
        <source>save</source>
        <translation>kaydet</translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation>filament türü algılanamadı. 
 lütfen seçin.</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>özel</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>duraklat</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>devam</translation>
    </message>
    <message>
        <source>BUILD IS PAUSED</source>
        <translation>BASKI DURAKLATILDI</translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation>Duraklatıldı.  Yeniden ısıtılıyor.</translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation>Bu mesajı sık görüyorsanız ; lütfen müşteri hizmetlerine başvurun.</translation>
    </message>
    <message>
        <source>change filament</source>
        <translation>filament değiştir</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>sürdür</translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation>BASKI AYARLARINI DÜZENLE</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>ayarla</translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation>ÖN ISITMA. LÜTFEN BEKLEYİN.</translation>
    </message>
    <message>
        <source>load filament</source>
        <translation>filament yükle</translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation>filament yüklü değil.</translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation>lütfen baskı tablasının yapıştırıcıdan temizlendiğinden ve yeni bir yapıştırıcı katmanı sürüldüğünden emin olun.</translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation>BU MAKARADA YETERLİ FİLAMENT OLMAYABİLİR.</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>atla</translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation>3 ADIMDA BAŞLAYIN!</translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation>algılanan filament türü:</translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation>ayarları görüntüle/düzenle</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation>AĞ BAĞLANTISI YOK. ŞİMDİ BAĞLANILSIN MI ?</translation>
    </message>
    <message>
        <source>select language</source>
        <translation>dil seçin</translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation>SEVİYELEME ANAHTARINDA YAPIŞTIRICI</translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation>KALINTISI OLMADIĞINDAN EMİN OLUN</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation>internete bağlandı. ürünü www.example.com/register adresinden kaydedebilirsiniz</translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation>filament yüklendi. bir adım kaldı!</translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation>seviyeleme tamamlandı. yazıcınız artık kullanıma hazır! iyi baskılar!</translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation>internete bağlanıyor</translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation>ÜRÜN YAZILIMI İNDİRİLİYOR</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>dosyayı sil</translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation>filament kapağını açın</translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation>filamenti boruya besleyin ve makarayı sabitleyin</translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation>FİLAMENTİ EKSTRUDER KAVRAYANA KADAR BESLEYİN</translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation>değer boş olamaz.</translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation>EKSTRUDER ARALIĞI</translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation>TABLA ARALIĞI</translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation>ince bir yapıştırıcı katmanı sürün ve</translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation>baskı tablasını yerine sabitleyin</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>ağ yok</translation>
    </message>
    <message>
        <source>copy file</source>
        <translation>dosyayı kopyala</translation>
    </message>
    <message>
        <source>tolvan print</source>
        <translation>Tolvan baskı</translation>
    </message>
    <message>
        <source>polar print</source>
        <translation>Polar baskı</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>bulut</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>bulutlar</translation>
    </message>
    <message>
        <source>service tools</source>
        <translation>servis araçları</translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation>seviyeleme anahtarı</translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation>egzoz fanı</translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation>ekran kalibrasyonu</translation>
    </message>
    <message>
        <source>EMAIL ADDRESS</source>
        <translation>HESAP</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ACCOUNT: </source>
        <translation>HESAP: </translation>
    </message>
    <message>
        <source>PIN: </source>
        <translation>PIN: </translation>
    </message>
    <message>
        <source>PIN IS INVALID.</source>
        <translation>PIN GEÇERSİZ.</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>doğrulanıyor</translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation>girilen e-posta adresi mevcut bir Polar Cloud ; hesabıyla eşleşmiyor, hesabın PIN'i ; yok ya da girilen PIN ; hesabın PIN'iyle eşleşmiyor.</translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation>girilen MAC adresine sahip bir yazıcı ; zaten var ve bu yazıcı girilen ; hesaba ait değil.</translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation>geçersiz bir ortak anahtar girildi. ; Ortak anahtar boş olmayan ; bir dize olmalıdır.</translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation>yazıcıdan gelen kayıt komutunda ; gerekli mfg alanı eksik.</translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation>Kayıt komutundaki mfg alanı ; tanınmayan bir üretici belirtiyor. ; Test için test değerini kullanın.</translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation>bir sunucu hatası oluştu; biraz sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation>bağlanılamadı</translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation>FAILED yanıtı şu anlama gelir: ya ; hello komutunda gerekli parametreler eksikti ya da ; imza, bulutta bu yazıcı için kayıtlı ; ortak şifreleme anahtarıyla eşleşmedi.</translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation> Yazdırma kuyruğu boş.</translation>
    </message>
    <message>
        <source>Please visit print.example.com</source>
        <translation>Kuyruğa baskı eklemek için print.example.com </translation>
    </message>
    <message>
        <source>Please visit eu.cloud.example.com </source>
        <translation>Kuyruğa baskı eklemek için eu.cloud.example.com </translation>
    </message>
    <message>
        <source>Please visit polar.example.com</source>
        <translation>Kuyruğa baskı eklemek için polar.example.com </translation>
    </message>
    <message>
        <source>to add a print to the queue.</source>
        <translation>adresini ziyaret edin.</translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation>Özel seçeneğini seçerek uygunsuz ayarların neden olduğu her türlü hasarın sorumluluğunu kabul edersiniz.</translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation>RFID algılanıyor....</translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation>otomatik seviyeleme</translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation>baskı sırasında ayarlar</translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation>seviyeleme anahtarı açısı:</translation>
    </message>
    <message>
        <source>up</source>
        <translation>yukarı</translation>
    </message>
    <message>
        <source>down</source>
        <translation>aşağı</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
    <message>
        <source>please do not turn off your printer.; The printer will restart with a delay ; before and after the calibration ; is selected.</source>
        <translation>lütfen yazıcınızı kapatmayın.; Kalibrasyon seçilmeden önce ; ve sonra yazıcı gecikmeli ; olarak yeniden başlatılacak.</translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation>lütfen bekleyin</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>bildirim</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>onayla</translation>
    </message>
    <message>
        <source>error</source>
        <translation>hata</translation>
    </message>
    <message>
        <source>update</source>
        <translation>güncelleme</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>uyarı</translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation>tabla doğrulanıyor</translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation>tabla düz</translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation>baskı tablasının düz olduğu doğrulanıyor</translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation>seviyeleme tamamlandı</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>indiriliyor</translation>
    </message>
    <message>
        <source>not use now</source>
        <translation>şu anda kullanılamıyor</translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation>filament tamamlandı</translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation>filament değişimi tamamlandı</translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation>filament hazırlanıyor</translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation>filament değişimine hazırlanılıyor</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>ürün şimdi kaydedilsin mi?</translation>
    </message>
    <message>
        <source>network</source>
        <translation>ağ</translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation>Wi-Fi'ye bağlanıyor</translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation>bağlantı başarısız.</translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation>Wi-Fi bağlantısı zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation>yeni belirteç alınıyor</translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation>yeni belirteç alındı.</translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation>Yazıcınız henüz buluta bağlı değil.</translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation>Bağlamak için bu bağlantıyı tarayıcıda açın veya QR kodunu kullanın.</translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation>Yazıcınız şu bulut hesabına bağlı:</translation>
    </message>
    <message>
        <source>Tolvan Tesvind Print Cloud will slice files automatically.</source>
        <translation>Tolvan Tesvind Print Cloud dosyaları otomatik olarak dilimleyecek.</translation>
    </message>
    <message>
        <source>3DPrinterOS Print Cloud will slice files automatically.</source>
        <translation>3DPrinterOS Print Cloud dosyaları otomatik olarak dilimleyecek.</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>ürün yazılımı güncellemesi</translation>
    </message>
    <message>
        <source>available</source>
        <translation>mevcut</translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation>ürün yazılımı güncellemesi mevcut</translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation>indirme başarılı.</translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation>güncellemeyi tamamlamak için yazıcıyı yeniden başlatın.</translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation>ürün yazılımı güncel.</translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation>kullanılabilir güncelleme yok.</translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation>kalibre ediliyor...</translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation>kalibrasyon tamamlandı.</translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation>Ethernet'e bağlandı</translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation>dosya kopyalanıyor...</translation>
    </message>
    <message>
        <source>build time: </source>
        <translation>baskı süresi: </translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation>baskı tamamlandı.</translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation>fabrika ayarlarına sıfırlansın mı?</translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation>yeni belirteç alınsın mı?</translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation>;DİKKAT.; KAPI AÇIK.</translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation>iptal ediliyor</translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation>filament bitti.</translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation>filament bitti, devam etmek için yeniden yükleyin</translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation>filament sıkıştı</translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation>baskıya hazırlanılıyor</translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation>duraklatmaya hazırlanılıyor</translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation>seviye sensörü hatası, lütfen baskı tablasını boşaltın, kalibre edin ve tekrar deneyin</translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation>HIZLI İPUCU;EN İYİ SONUÇ İÇİN TABLAYI DÜZENLİ;OLARAK SUYLA YIKAYIN, YENİDEN;YAPIŞTIRICI SÜRÜN VE SEVİYELEYİN</translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation>BASKI TAMAMLANDI. BASKI TABLASINI BOŞALTIN.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>bağlantı kesildi</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>bekleniyor...</translation>
    </message>
    <message>
        <source>level failed</source>
        <translation>seviyeleme başarısız</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>kabul et</translation>
    </message>
    <message>
        <source>later</source>
        <translation>sonra</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>iptal</translation>
    </message>
    <message>
        <source>no</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>yeniden dene</translation>
    </message>
    <message>
        <source>restart now</source>
        <translation>şimdi yeniden başlat</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>reddet</translation>
    </message>
    <message>
        <source>build</source>
        <translation>yazdır</translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation>lütfen ülke ve dil seçin</translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation>yetersiz DİSK ALANI. </translation>
    </message>
</context>
</TS>

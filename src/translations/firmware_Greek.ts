<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation>αρχική</translation>
    </message>
    <message>
        <source>back</source>
        <translation>πίσω</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>αποδοχή</translation>
    </message>
    <message>
        <source>helpful hints</source>
        <translation>χρήσιμες συμβουλές</translation>
    </message>
    <message>
        <source>write</source>
        <translation>εγγραφή</translation>
    </message>
    <message>
        <source> delete</source>
        <translation> διαγραφή</translation>
    </message>
    <message>
        <source>next</source>
        <translation>επόμενο</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ναι</translation>
    </message>
    <message>
        <source>no</source>
        <translation>όχι</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ναι</translation>
    </message>
    <message>
        <source>off</source>
        <translation>όχι</translation>
    </message>
    <message>
        <source>done</source>
        <translation>τέλος</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>επαλήθευση</translation>
    </message>
    <message>
        <source>send</source>
        <translation>αποστολή</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>αίτημα</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>αυτόματο</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>χειροκίνητο</translation>
    </message>
    <message>
        <source>license</source>
        <translation>άδεια χρήσης</translation>
    </message>
    <message>
        <source>help</source>
        <translation>βοήθεια</translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation>ΑΠΕΝΕΡΓΟΠΟΙΗΣΗ ΥΠΕΝΘΥΜΙΣΕΩΝ</translation>
    </message>
    <message>
        <source> build</source>
        <translation> εκτύπωση</translation>
    </message>
    <message>
        <source>print queue</source>
        <translation>ουρά εκτύπωσης</translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation>επόμενο στην ουρά</translation>
    </message>
    <message>
        <source>no usb</source>
        <translation>δεν βρέθηκε</translation>
    </message>
    <message>
        <source>device found</source>
        <translation>συσκευή USB</translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation>δεν βρέθηκε συσκευή USB</translation>
    </message>
    <message>
        <source>copy to</source>
        <translation>αντιγραφή</translation>
    </message>
    <message>
        <source>usb</source>
        <translation>σε USB</translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation>αντιγραφή σε USB</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>στον εκτυπωτή</translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation>αντιγραφή στον εκτυπωτή</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>υπολειπόμενος χρόνος</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>εργαλεία</translation>
    </message>
    <message>
        <source>filament</source>
        <translation>νήμα</translation>
    </message>
    <message>
        <source>level</source>
        <translation>οριζοντίωση</translation>
    </message>
    <message>
        <source>prioritize g-code settings</source>
        <translation>προτεραιότητα ρυθμίσεων G-code</translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation>ΟΙ ΡΥΘΜΙΣΕΙΣ ΤΟΥ G-CODE ΥΠΕΡΙΣΧΥΟΥΝ ΠΑΝΤΑ ΤΩΝ ΡΥΘΜΙΣΕΩΝ ΠΟΥ ΣΥΝΙΣΤΑ Η TOLVAN</translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation>ΜΕ ΤΗΝ ΠΑΡΑΚΑΜΨΗ ΑΝΑΛΑΜΒΑΝΕΤΕ ΤΗΝ ΕΥΘΥΝΗ ΓΙΑ ΚΑΘΕ ΖΗΜΙΑ ΑΠΟ ΑΚΑΤΑΛΛΗΛΟ G-CODE</translation>
    </message>
    <message>
        <source>IP ADDRESS: </source>
        <translation>ΔΙΕΥΘΥΝΣΗ IP: </translation>
    </message>
    <message>
        <source>service</source>
        <translation>σέρβις</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ρυθμίσεις</translation>
    </message>
    <message>
        <source>network</source>
        <translation>δίκτυο</translation>
    </message>
    <message>
        <source>preheat</source>
        <translation>προθέρμανση</translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation>βαθμονόμηση</translation>
    </message>
    <message>
        <source> about</source>
        <translation> πληροφορίες</translation>
    </message>
    <message>
        <source> updates</source>
        <translation> ενημερώσεις</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>μη έγκυρο</translation>
    </message>
    <message>
        <source> building time </source>
        <translation> χρόνος εκτύπωσης </translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation>χειροκίνητη κίνηση</translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation>κόψτε το νήμα</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>θέρμανση</translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation>αποβολή παλιού νήματος</translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation>τροφοδοσία νήματος</translation>
    </message>
    <message>
        <source>press done</source>
        <translation>πατήστε τέλος</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>νέο χρώμα</translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation>πατήστε τέλος όταν εμφανιστεί το νέο χρώμα</translation>
    </message>
    <message>
        <source>too high</source>
        <translation>πολύ ψηλά</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>πολύ χαμηλά</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>έτοιμο</translation>
    </message>
    <message>
        <source>turn right</source>
        <translation>στρίψτε δεξιά</translation>
    </message>
    <message>
        <source>turn left</source>
        <translation>στρίψτε αριστερά</translation>
    </message>
    <message>
        <source>need help?</source>
        <translation>χρειάζεστε βοήθεια?</translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation>εξυπηρέτηση πελατών Tolvan:</translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation>μιλήστε με έναν ειδικό: +00 800 000 000 (+00 800 EXAMPLE) ή επισκεφθείτε το www.example.com</translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation>Δευτέρα έως Παρασκευή, 9:00 έως 17:00</translation>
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
        <translation>σύνδεση</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>αποσύνδεση</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>proxy</translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation>ενεργοποίηση proxy</translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation>απενεργοποίηση proxy</translation>
    </message>
    <message>
        <source>searching for</source>
        <translation>αναζήτηση</translation>
    </message>
    <message>
        <source>networks...</source>
        <translation>δικτύων...</translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation>αναζήτηση Wi-Fi</translation>
    </message>
    <message>
        <source>select a network</source>
        <translation>επιλέξτε δίκτυο</translation>
    </message>
    <message>
        <source>enter password</source>
        <translation>εισαγάγετε κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation>συνδέθηκε σε Wi-Fi</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>καταχώριση προϊόντος τώρα?</translation>
    </message>
    <message>
        <source>token:</source>
        <translation>διακριτικό:</translation>
    </message>
    <message>
        <source>visit www.example.com</source>
        <translation>επισκεφθείτε το www.example.com</translation>
    </message>
    <message>
        <source>and click</source>
        <translation>και πατήστε</translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation>καταχώριση προϊόντος τώρα.</translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation>επισκεφθείτε το www.example.com και πατήστε καταχώριση προϊόντος τώρα.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>ΔΙΑΚΟΜΙΣΤΗΣ</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>ΘΥΡΑ</translation>
    </message>
    <message>
        <source>USERNAME</source>
        <translation>ΟΝΟΜΑ ΧΡΗΣΤΗ</translation>
    </message>
    <message>
        <source>password</source>
        <translation>ΚΩΔΙΚΟΣ ΠΡΟΣΒΑΣΗΣ</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>purge</source>
        <translation>αποβολή</translation>
    </message>
    <message>
        <source>start</source>
        <translation>έναρξη</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>διακοπή</translation>
    </message>
    <message>
        <source>TOLVAN TESVIND QV61</source>
        <translation>TOLVAN TESVIND QV61</translation>
    </message>
    <message>
        <source>firmware version: </source>
        <translation>έκδοση υλικολογισμικού: </translation>
    </message>
    <message>
        <source>usage counter: </source>
        <translation>ώρες λειτουργίας: </translation>
    </message>
    <message>
        <source>printer status: </source>
        <translation>κατάσταση εκτυπωτή: </translation>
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
        <translation>ΔΙΑΚΡΙΤΙΚΟ: </translation>
    </message>
    <message>
        <source>ethernet ip: </source>
        <translation>IP Ethernet: </translation>
    </message>
    <message>
        <source>extruder</source>
        <translation>εξωθητής</translation>
    </message>
    <message>
        <source>build</source>
        <translation>εκτύπωση</translation>
    </message>
    <message>
        <source>platform</source>
        <translation>πλατφόρμα</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>εμπρός</translation>
    </message>
    <message>
        <source>left</source>
        <translation>αριστερά</translation>
    </message>
    <message>
        <source>right</source>
        <translation>δεξιά</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>άνοδος</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>κάθοδος</translation>
    </message>
    <message>
        <source>language</source>
        <translation>γλώσσα</translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation>επιλέξτε χώρα :</translation>
    </message>
    <message>
        <source>display</source>
        <translation>οθόνη</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>άξονας Z</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>μετατόπιση</translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation>προηγμ. λειτουργία</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>ήχοι</translation>
    </message>
    <message>
        <source>demo</source>
        <translation>επίδειξη</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>λειτουργία</translation>
    </message>
    <message>
        <source>demo mode</source>
        <translation>λειτουργία επίδειξης</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>εργοστασιακή</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>επαναφορά</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>επαναφορά εργοστασιακών ρυθμίσεων</translation>
    </message>
    <message>
        <source>get new</source>
        <translation>λήψη νέου</translation>
    </message>
    <message>
        <source>token</source>
        <translation>διακριτικό</translation>
    </message>
    <message>
        <source> token</source>
        <translation> διακριτικού</translation>
    </message>
    <message>
        <source>check</source>
        <translation>έλεγχος</translation>
    </message>
    <message>
        <source>updates</source>
        <translation>ενημερώσεις</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>γλώσσα:</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>φωτεινότητα</translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation>αλλαγή πλήκτρων πρόσβασης</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>ταχύτητα ανεμιστήρα</translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation>επιλέξτε νέο πλήκτρο πρόσβασης:</translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation>μετατόπιση άξονα Z:</translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation>βαθμονόμηση απόστασης ακροφυσίου</translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation>Υποβοηθούμενη</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation>απόσταση ακροφυσίου</translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation>ΕΝΗΜΕΡΩΣΗ ΥΛΙΚΟΛΟΓΙΣΜΙΚΟΥ</translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation>εκτυπώστε από οπουδήποτε με τον υπολογιστή ή την κινητή συσκευή σας μέσω ασύρματης σύνδεσης.</translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation>ρύθμιση Wi-Fi?</translation>
    </message>
    <message>
        <source>local connect</source>
        <translation>σύνδεση τοπικού δικτύου</translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation>σύνδεση στο διαδίκτυο</translation>
    </message>
    <message>
        <source>Please contact customer service through www.example.com</source>
        <translation>Επικοινωνήστε με την εξυπηρέτηση πελατών μέσω του www.example.com</translation>
    </message>
    <message>
        <source>EMPTY QUEUE.</source>
        <translation>Η ΟΥΡΑ ΕΙΝΑΙ ΚΕΝΗ.</translation>
    </message>
    <message>
        <source>Service info on local website</source>
        <translation>πληροφορίες σέρβις στον τοπικό ιστότοπο</translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation>Επικοινωνήστε με την εξυπηρέτηση πελατών μέσω του www.example.com</translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation>προβολή/επεξεργασία</translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation>Επικοινωνήστε με την εξυπηρέτηση πελατών μέσω του www.example.com</translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation>ρυθμίσεις νήματος</translation>
    </message>
    <message>
        <source>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</source>
        <translation>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</translation>
    </message>
    <message>
        <source>tel. +00 000 000 001</source>
        <translation>τηλ. +00 000 000 001</translation>
    </message>
    <message>
        <source>fax +00 000 000 002</source>
        <translation>φαξ +00 000 000 002</translation>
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
        <translation>Επικοινωνήστε με την εξυπηρέτηση πελατών μέσω του www.example.com</translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation>Επικοινωνήστε με την εξυπηρέτηση πελατών μέσω του www.example.com</translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation>Επικοινωνήστε με την εξυπηρέτηση πελατών μέσω του www.example.com</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation>συνδέθηκε στο διαδίκτυο. μπορείτε να καταχωρίσετε το προϊόν στο www.example.com/register </translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation>Επικοινωνήστε με την εξυπηρέτηση πελατών μέσω του www.example.com</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation>επισκεφθείτε το www.example.com για να ελέγχετε τον εκτυπωτή σας από απόσταση </translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation>αύξηση μετατόπισης</translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation>μείωση μετατόπισης</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>πλατφόρμα</translation>
    </message>
    <message>
        <source>cavity</source>
        <translation>θάλαμος</translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation>έναρξη εξωθητή</translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation>διακοπή εξωθητή</translation>
    </message>
    <message>
        <source>start floor</source>
        <translation>έναρξη πλατφόρμας</translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation>διακοπή πλατφόρμας</translation>
    </message>
    <message>
        <source>select filament</source>
        <translation>επιλογή νήματος</translation>
    </message>
    <message>
        <source>page up</source>
        <translation>σελίδα πάνω</translation>
    </message>
    <message>
        <source>page down</source>
        <translation>σελίδα κάτω</translation>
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
        <translation>Η ΔΙΕΥΘΥΝΣΗ IP ΔΕΝ ΕΙΝΑΙ ΕΓΚΥΡΗ.</translation>
    </message>
    <message>
        <source>NETMASK: </source>
        <translation>ΜΑΣΚΑ ΔΙΚΤΥΟΥ: </translation>
    </message>
    <message>
        <source>GATEWAY: </source>
        <translation>ΠΥΛΗ: </translation>
    </message>
    <message>
        <source>DNS SERVER: </source>
        <translation>ΔΙΑΚΟΜΙΣΤΗΣ DNS: </translation>
    </message>
    <message>
        <source>plate temp</source>
        <translation>θερμ. ΠΛΑΤΦΟΡΜΑΣ</translation>
    </message>
    <message>
        <source>nozzle temp</source>
        <translation>θερμ. ακροφυσίου</translation>
    </message>
    <message>
        <source>SERVER ADDRESS</source>
        <translation>ΔΙΕΥΘΥΝΣΗ ΔΙΑΚΟΜΙΣΤΗ</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>επεξεργασία</translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation>ΡΥΘΜΙΣΕΙΣ WI-FI :</translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation>ΡΥΘΜΙΣΕΙΣ PROXY :</translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation>ΡΥΘΜΙΣΕΙΣ ΣΤΑΤΙΚΗΣ IP :</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>απενεργοποίηση</translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation>είστε βέβαιοι ?</translation>
    </message>
    <message>
        <source>SERVER: </source>
        <translation>ΔΙΑΚΟΜΙΣΤΗΣ: </translation>
    </message>
    <message>
        <source>PORT: </source>
        <translation>ΘΥΡΑ: </translation>
    </message>
    <message>
        <source>USERNAME: </source>
        <translation>ΟΝΟΜΑ ΧΡΗΣΤΗ: </translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation>ΚΩΔΙΚΟΣ ΠΡΟΣΒΑΣΗΣ: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>PORT NUMBER</source>
        <translation>ΑΡΙΘΜΟΣ ΘΥΡΑΣ</translation>
    </message>
    <message>
        <source>USER NAME</source>
        <translation>ΟΝΟΜΑ ΧΡΗΣΤΗ</translation>
    </message>
    <message>
        <source>wi-fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>static ip</source>
        <translation>στατική IP</translation>
    </message>
    <message>
        <source>SELECT A NETWORK</source>
        <translation>ΕΠΙΛΕΞΤΕ ΔΙΚΤΥΟ</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation>επισκεφθείτε το www.example.com για να ελέγχετε τον εκτυπωτή σας από απόσταση</translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation>ΣΥΝΔΕΘΕΙΤΕ ΣΤΟ ΔΙΑΔΙΚΤΥΟ ΚΑΙ</translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation>ΕΠΙΣΚΕΦΘΕΙΤΕ ΤΟ WWW.EXAMPLE.COM ΓΙΑ ΝΑ</translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation>ΕΝΕΡΓΟΠΟΙΗΣΕΤΕ ΤΗΝ ΑΠΟΜΑΚΡΥΣΜΕΝΗ ΕΚΤΥΠΩΣΗ</translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation>ΓΙΑ ΒΟΗΘΕΙΑ ΕΠΙΚΟΙΝΩΝΗΣΤΕ ΜΕ ΤΗΝ</translation>
    </message>
    <message>
        <source>TOLVAN CUSTOMER SERVICE</source>
        <translation>ΕΞΥΠΗΡΕΤΗΣΗ ΠΕΛΑΤΩΝ TOLVAN</translation>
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
        <translation>προηγούμενο</translation>
    </message>
    <message>
        <source>nozzle gap offset:</source>
        <translation>μετατόπιση απόστασης ακροφυσίου:</translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation>ρύθμ. απόστασης ακροφυσίου</translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation>πρέπει να επιλέξετε ένα</translation>
    </message>
    <message>
        <source>filament change</source>
        <translation>αλλαγή νήματος</translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation>προβολή/επεξεργασία ρυθμίσεων νήματος</translation>
    </message>
    <message>
        <source>print speed</source>
        <translation>ταχύτητα εκτύπωσης</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>ταχύτητα ανεμιστήρα</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>επαναφορά</translation>
    </message>
    <message>
        <source>default</source>
        <translation>προεπιλογή</translation>
    </message>
    <message>
        <source>save</source>
        <translation>αποθήκευση</translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation>ο τύπος νήματος δεν αναγνωρίστηκε. 
 επιλέξτε τύπο.</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>προσαρμοσμένο</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>παύση</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>συνέχεια</translation>
    </message>
    <message>
        <source>BUILD IS PAUSED</source>
        <translation>Η ΕΚΤΥΠΩΣΗ ΕΧΕΙ ΤΕΘΕΙ ΣΕ ΠΑΥΣΗ</translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation>Παύση.  Επαναθέρμανση.</translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation>Επικοινωνήστε με την εξυπηρέτηση πελατών ; αν βλέπετε συχνά αυτό το μήνυμα.</translation>
    </message>
    <message>
        <source>change filament</source>
        <translation>αλλαγή νήματος</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>συνέχιση</translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation>ΡΥΘΜΙΣΗ ΠΑΡΑΜΕΤΡΩΝ ΕΚΤΥΠΩΣΗΣ</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>ρύθμιση</translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation>ΠΡΟΘΕΡΜΑΝΣΗ. ΠΑΡΑΚΑΛΩ ΠΕΡΙΜΕΝΕΤΕ.</translation>
    </message>
    <message>
        <source>load filament</source>
        <translation>φόρτωση νήματος</translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation>δεν έχει φορτωθεί νήμα.</translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation>βεβαιωθείτε ότι η πλατφόρμα εκτύπωσης έχει καθαριστεί από την κόλλα και ότι έχει απλωθεί ένα νέο στρώμα κόλλας.</translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation>ΙΣΩΣ ΔΕΝ ΥΠΑΡΧΕΙ ΑΡΚΕΤΟ ΝΗΜΑ ΣΕ ΑΥΤΗ ΤΗ ΜΠΟΜΠΙΝΑ.</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>παράλειψη</translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation>ΞΕΚΙΝΗΣΤΕ ΣΕ 3 ΒΗΜΑΤΑ!</translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation>τύπος νήματος που αναγνωρίστηκε:</translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation>προβολή/επεξεργασία ρυθμίσεων</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation>ΔΕΝ ΥΠΑΡΧΕΙ ΣΥΝΔΕΣΗ ΔΙΚΤΥΟΥ. ΣΥΝΔΕΣΗ ΤΩΡΑ ?</translation>
    </message>
    <message>
        <source>select language</source>
        <translation>επιλέξτε γλώσσα</translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation>ΒΕΒΑΙΩΘΕΙΤΕ ΟΤΙ Ο ΔΙΑΚΟΠΤΗΣ ΟΡΙΖΟΝΤΙΩΣΗΣ</translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation>ΔΕΝ ΕΧΕΙ ΥΠΟΛΕΙΜΜΑΤΑ ΚΟΛΛΑΣ</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation>συνδέθηκε στο διαδίκτυο. μπορείτε να καταχωρίσετε το προϊόν στο www.example.com/register</translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation>το νήμα φορτώθηκε. ακόμη ένα βήμα!</translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation>η οριζοντίωση ολοκληρώθηκε. ο εκτυπωτής είναι έτοιμος για χρήση! καλές εκτυπώσεις!</translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation>σύνδεση στο διαδίκτυο</translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation>ΛΗΨΗ ΥΛΙΚΟΛΟΓΙΣΜΙΚΟΥ</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>διαγραφή αρχείου</translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation>ανοίξτε τη θύρα νήματος</translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation>περάστε το νήμα στον σωλήνα και στερεώστε την μπομπίνα</translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation>ΤΡΟΦΟΔΟΤΗΣΤΕ ΝΗΜΑ ΜΕΧΡΙ ΝΑ ΤΟ ΠΙΑΣΕΙ Ο ΕΞΩΘΗΤΗΣ</translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation>η τιμή δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation>ΕΥΡΟΣ ΕΞΩΘΗΤΗ</translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation>ΕΥΡΟΣ ΠΛΑΤΦΟΡΜΑΣ</translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation>απλώστε ένα λεπτό στρώμα κόλλας και</translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation>στερεώστε την πλατφόρμα στη θέση της</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>χωρίς δίκτυο</translation>
    </message>
    <message>
        <source>copy file</source>
        <translation>αντιγραφή αρχείου</translation>
    </message>
    <message>
        <source>tolvan print</source>
        <translation>εκτύπωση Tolvan</translation>
    </message>
    <message>
        <source>polar print</source>
        <translation>εκτύπωση Polar</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>cloud</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>υπηρεσίες cloud</translation>
    </message>
    <message>
        <source>service tools</source>
        <translation>εργαλεία σέρβις</translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation>διακόπτης οριζοντίωσης</translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation>ανεμιστήρας εξαγωγής</translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation>βαθμονόμηση οθόνης</translation>
    </message>
    <message>
        <source>EMAIL ADDRESS</source>
        <translation>ΛΟΓΑΡΙΑΣΜΟΣ</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ACCOUNT: </source>
        <translation>ΛΟΓΑΡΙΑΣΜΟΣ: </translation>
    </message>
    <message>
        <source>PIN: </source>
        <translation>PIN: </translation>
    </message>
    <message>
        <source>PIN IS INVALID.</source>
        <translation>ΤΟ PIN ΔΕΝ ΕΙΝΑΙ ΕΓΚΥΡΟ.</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>επαλήθευση</translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation>η διεύθυνση e-mail δεν αντιστοιχεί σε ; υπάρχοντα λογαριασμό Polar Cloud, ο λογαριασμός ; δεν έχει PIN ή το PIN που δόθηκε ; δεν ταιριάζει με το PIN του λογαριασμού.</translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation>υπάρχει ήδη εκτυπωτής με αυτή τη ; διεύθυνση MAC και δεν ανήκει ; στον λογαριασμό που δόθηκε.</translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation>δόθηκε μη έγκυρο δημόσιο κλειδί. ; Το δημόσιο κλειδί πρέπει να είναι ; μια μη κενή συμβολοσειρά.</translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation>από την εντολή καταχώρισης του εκτυπωτή ; λείπει το υποχρεωτικό πεδίο mfg.</translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation>Το πεδίο mfg στην εντολή καταχώρισης ορίζει ; άγνωστο κατασκευαστή. ; Για δοκιμές χρησιμοποιήστε test.</translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation>παρουσιάστηκε σφάλμα διακομιστή; δοκιμάστε ξανά σε λίγο.</translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation>δεν είναι δυνατή η σύνδεση</translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation>Η απάντηση FAILED σημαίνει ότι είτε ; έλειπαν υποχρεωτικές παράμετροι από την εντολή hello είτε ; η υπογραφή δεν ταίριαζε με το δημόσιο κλειδί ; που είναι αποθηκευμένο στο cloud για τον εκτυπωτή.</translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation> Η ουρά εκτύπωσης είναι κενή.</translation>
    </message>
    <message>
        <source>Please visit print.example.com</source>
        <translation>Επισκεφθείτε το print.example.com </translation>
    </message>
    <message>
        <source>Please visit eu.cloud.example.com </source>
        <translation>Επισκεφθείτε το eu.cloud.example.com </translation>
    </message>
    <message>
        <source>Please visit polar.example.com</source>
        <translation>Επισκεφθείτε το polar.example.com </translation>
    </message>
    <message>
        <source>to add a print to the queue.</source>
        <translation>για να προσθέσετε μια εκτύπωση στην ουρά.</translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation>Επιλέγοντας προσαρμοσμένο, αναλαμβάνετε την ευθύνη για κάθε ζημιά από ακατάλληλες ρυθμίσεις.</translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation>Ανίχνευση RFID....</translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation>αυτόματη οριζοντίωση</translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation>ρυθμίσεις κατά την εκτύπωση</translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation>γωνία διακόπτη οριζοντίωσης:</translation>
    </message>
    <message>
        <source>up</source>
        <translation>πάνω</translation>
    </message>
    <message>
        <source>down</source>
        <translation>κάτω</translation>
    </message>
    <message>
        <source>test</source>
        <translation>δοκιμή</translation>
    </message>
    <message>
        <source>please do not turn off your printer.; The printer will restart with a delay ; before and after the calibration ; is selected.</source>
        <translation>μην απενεργοποιήσετε τον εκτυπωτή.; Ο εκτυπωτής θα επανεκκινηθεί με καθυστέρηση ; πριν και μετά την επιλογή ; της βαθμονόμησης.</translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation>περιμένετε</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>ειδοποίηση</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>επιβεβαίωση</translation>
    </message>
    <message>
        <source>error</source>
        <translation>σφάλμα</translation>
    </message>
    <message>
        <source>update</source>
        <translation>ενημέρωση</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation>έλεγχος πλατφόρμας</translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation>η πλατφόρμα είναι οριζόντια</translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation>έλεγχος οριζοντίωσης της πλατφόρμας</translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation>η οριζοντίωση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>λήψη</translation>
    </message>
    <message>
        <source>not use now</source>
        <translation>μη διαθέσιμο τώρα</translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation>το νήμα είναι έτοιμο</translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation>η αλλαγή νήματος ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation>προετοιμασία νήματος</translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation>προετοιμασία αλλαγής νήματος</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>καταχώριση προϊόντος τώρα?</translation>
    </message>
    <message>
        <source>network</source>
        <translation>δίκτυο</translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation>σύνδεση σε Wi-Fi</translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation>η σύνδεση απέτυχε.</translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation>λήξη χρόνου σύνδεσης Wi-Fi</translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation>λήψη νέου διακριτικού</translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation>λήφθηκε νέο διακριτικό.</translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation>Ο εκτυπωτής σας δεν έχει συνδεθεί ακόμη στο cloud.</translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation>Για να τον συνδέσετε, ανοίξτε αυτόν τον σύνδεσμο σε πρόγραμμα περιήγησης ή σαρώστε τον κωδικό QR.</translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation>Ο εκτυπωτής σας είναι συνδεδεμένος με αυτόν τον λογαριασμό cloud:</translation>
    </message>
    <message>
        <source>Tolvan Tesvind Print Cloud will slice files automatically.</source>
        <translation>Το Tolvan Tesvind Print Cloud θα κάνει αυτόματα slicing των αρχείων.</translation>
    </message>
    <message>
        <source>3DPrinterOS Print Cloud will slice files automatically.</source>
        <translation>Το 3DPrinterOS Print Cloud θα κάνει αυτόματα slicing των αρχείων.</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>ενημέρωση υλικολογισμικού</translation>
    </message>
    <message>
        <source>available</source>
        <translation>διαθέσιμη</translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation>διαθέσιμη ενημέρωση υλικολογισμικού</translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation>η λήψη ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation>επανεκκινήστε τον εκτυπωτή για να ολοκληρωθεί η ενημέρωση.</translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation>το υλικολογισμικό είναι ενημερωμένο.</translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation>δεν υπάρχουν διαθέσιμες ενημερώσεις.</translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation>βαθμονόμηση...</translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation>η βαθμονόμηση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation>συνδέθηκε σε Ethernet</translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation>αντιγραφή αρχείου...</translation>
    </message>
    <message>
        <source>build time: </source>
        <translation>χρόνος εκτύπωσης: </translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation>η εκτύπωση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation>επαναφορά εργοστασιακών ρυθμίσεων?</translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation>λήψη νέου διακριτικού?</translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation>;ΠΡΟΣΟΧΗ.; Η ΠΟΡΤΑ ΕΙΝΑΙ ΑΝΟΙΧΤΗ.</translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation>ακύρωση</translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation>το νήμα τελείωσε.</translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation>το νήμα τελείωσε, φορτώστε νέο για να συνεχίσετε</translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation>εμπλοκή νήματος</translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation>προετοιμασία εκτύπωσης</translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation>προετοιμασία παύσης</translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation>σφάλμα αισθητήρα οριζοντίωσης, αδειάστε την πλατφόρμα, βαθμονομήστε και δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation>ΓΡΗΓΟΡΗ ΣΥΜΒΟΥΛΗ;ΓΙΑ ΒΕΛΤΙΣΤΑ ΑΠΟΤΕΛΕΣΜΑΤΑ ΠΛΕΝΕΤΕ;ΤΗΝ ΠΛΑΤΦΟΡΜΑ ΜΕ ΝΕΡΟ, ΑΠΛΩΝΕΤΕ ΝΕΑ;ΚΟΛΛΑ ΚΑΙ ΟΡΙΖΟΝΤΙΩΝΕΤΕ ΤΑΚΤΙΚΑ</translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation>Η ΕΚΤΥΠΩΣΗ ΟΛΟΚΛΗΡΩΘΗΚΕ. ΑΔΕΙΑΣΤΕ ΤΗΝ ΠΛΑΤΦΟΡΜΑ.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>η σύνδεση χάθηκε</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>αναμονή...</translation>
    </message>
    <message>
        <source>level failed</source>
        <translation>η οριζοντίωση απέτυχε</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>αποδοχή</translation>
    </message>
    <message>
        <source>later</source>
        <translation>αργότερα</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>ακύρωση</translation>
    </message>
    <message>
        <source>no</source>
        <translation>όχι</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ναι</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>επανάληψη</translation>
    </message>
    <message>
        <source>restart now</source>
        <translation>επανεκκίνηση τώρα</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>απόρριψη</translation>
    </message>
    <message>
        <source>build</source>
        <translation>εκτύπωση</translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation>επιλέξτε χώρα και γλώσσα</translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation>ανεπαρκής ΧΩΡΟΣ ΣΤΟ ΔΙΣΚΟ. </translation>
    </message>
</context>
</TS>

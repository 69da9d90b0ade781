<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation>accueil</translation>
    </message>
    <message>
        <source>back</source>
        <translation>retour</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>accepter</translation>
    </message>
    <message>
        <source>helpful hints</source>
        <translation>conseils utiles</translation>
    </message>
    <message>
        <source>write</source>
        <translation>écrire</translation>
    </message>
    <message>
        <source> delete</source>
        <translation> supprimer</translation>
    </message>
    <message>
        <source>next</source>
        <translation>suivant</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>vérifier</translation>
    </message>
    <message>
        <source>send</source>
        <translation>envoyer</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>billet</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manuel</translation>
    </message>
    <message>
        <source>license</source>
        <translation>licence</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aide</translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation>DÉSACTIVER LES RAPPELS</translation>
    </message>
    <message>
        <source> build</source>
        <translation> impression</translation>
    </message>
    <message>
        <source>print queue</source>
        <translation>file d'impression</translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation>suivant dans la file</translation>
    </message>
    <message>
        <source>no usb</source>
        <translation>aucune clé USB</translation>
    </message>
    <message>
        <source>device found</source>
        <translation>appareil détecté</translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation>aucun appareil USB détecté</translation>
    </message>
    <message>
        <source>copy to</source>
        <translation>copier vers</translation>
    </message>
    <message>
        <source>usb</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation>copier sur USB</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>imprimante</translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation>copier sur l'imprimante</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>temps restant</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>outils</translation>
    </message>
    <message>
        <source>filament</source>
        <translation>filament</translation>
    </message>
    <message>
        <source>level</source>
        <translation>niveler</translation>
    </message>
    <message>
        <source>prioritize g-code settings</source>
        <translation>prioriser les paramètres du G-code</translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation>LES PARAMÈTRES DU G-CODE ONT TOUJOURS PRIORITÉ SUR LES PARAMÈTRES RECOMMANDÉS PAR TOLVAN</translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation>EN LES PRIORISANT, VOUS ACCEPTEZ LA RESPONSABILITÉ DE TOUT DOMMAGE CAUSÉ PAR UN G-CODE INADÉQUAT</translation>
    </message>
    <message>
        <source>IP ADDRESS: </source>
        <translation>ADRESSE IP : </translation>
    </message>
    <message>
        <source>service</source>
        <translation>service</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>paramètres</translation>
    </message>
    <message>
        <source>network</source>
        <translation>réseau</translation>
    </message>
    <message>
        <source>preheat</source>
        <translation>préchauffer</translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation>calibrer</translation>
    </message>
    <message>
        <source> about</source>
        <translation> à propos</translation>
    </message>
    <message>
        <source> updates</source>
        <translation> mises à jour</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>non valide</translation>
    </message>
    <message>
        <source> building time </source>
        <translation> durée d'impression </translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation>déplacement manuel</translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation>couper le filament</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>chauffe en cours</translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation>purger l'ancien filament</translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation>insérer le filament</translation>
    </message>
    <message>
        <source>press done</source>
        <translation>appuyez sur terminé</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>nouvelle couleur</translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation>appuyez sur terminé quand la nouvelle couleur apparaît</translation>
    </message>
    <message>
        <source>too high</source>
        <translation>trop haut</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>trop bas</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>prêt</translation>
    </message>
    <message>
        <source>turn right</source>
        <translation>tourner à droite</translation>
    </message>
    <message>
        <source>turn left</source>
        <translation>tourner à gauche</translation>
    </message>
    <message>
        <source>need help?</source>
        <translation>besoin d'aide?</translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation>service à la clientèle Tolvan :</translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation>parlez à un expert : +00 800 000 000 (+00 800 EXAMPLE) ou visitez www.example.com</translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation>du lundi au vendredi, de 9 h à 17 h</translation>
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
        <translation>connecter</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>déconnecter</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>proxy</translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation>activer le proxy</translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation>désactiver le proxy</translation>
    </message>
    <message>
        <source>searching for</source>
        <translation>recherche de</translation>
    </message>
    <message>
        <source>networks...</source>
        <translation>réseaux...</translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation>recherche de réseaux Wi-Fi</translation>
    </message>
    <message>
        <source>select a network</source>
        <translation>sélectionnez un réseau</translation>
    </message>
    <message>
        <source>enter password</source>
        <translation>entrez le mot de passe</translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation>connecté au Wi-Fi</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>enregistrer le produit maintenant?</translation>
    </message>
    <message>
        <source>token:</source>
        <translation>jeton :</translation>
    </message>
    <message>
        <source>visit www.example.com</source>
        <translation>visitez www.example.com</translation>
    </message>
    <message>
        <source>and click</source>
        <translation>et cliquez sur</translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation>enregistrer le produit maintenant.</translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation>visitez www.example.com et cliquez sur enregistrer le produit maintenant.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVEUR</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>USERNAME</source>
        <translation>NOM D'UTILISATEUR</translation>
    </message>
    <message>
        <source>password</source>
        <translation>MOT DE PASSE</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>purge</source>
        <translation>purger</translation>
    </message>
    <message>
        <source>start</source>
        <translation>démarrer</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>arrêter</translation>
    </message>
    <message>
        <source>TOLVAN TESVIND QV61</source>
        <translation>TOLVAN TESVIND QV61</translation>
    </message>
    <message>
        <source>firmware version: </source>
        <translation>version du micrologiciel : </translation>
    </message>
    <message>
        <source>usage counter: </source>
        <translation>compteur d'utilisation : </translation>
    </message>
    <message>
        <source>printer status: </source>
        <translation>état de l'imprimante : </translation>
    </message>
    <message>
        <source>wifi ip: </source>
        <translation>IP Wi-Fi : </translation>
    </message>
    <message>
        <source>MAC: </source>
        <translation>MAC : </translation>
    </message>
    <message>
        <source>TOKEN: </source>
        <translation>JETON : </translation>
    </message>
    <message>
        <source>ethernet ip: </source>
        <translation>IP Ethernet : </translation>
    </message>
    <message>
        <source>extruder</source>
        <translation>extrudeur</translation>
    </message>
    <message>
        <source>build</source>
        <translation>impression</translation>
    </message>
    <message>
        <source>platform</source>
        <translation>plateau</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>monter</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>descendre</translation>
    </message>
    <message>
        <source>language</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation>sélectionnez un pays :</translation>
    </message>
    <message>
        <source>display</source>
        <translation>affichage</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>axe Z</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>décalage</translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation>mode avancé</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>sons</translation>
    </message>
    <message>
        <source>demo</source>
        <translation>démo</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>demo mode</source>
        <translation>mode démo</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>usine</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>réinitialiser</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>réinitialisation d'usine</translation>
    </message>
    <message>
        <source>get new</source>
        <translation>obtenir un nouveau</translation>
    </message>
    <message>
        <source>token</source>
        <translation>jeton</translation>
    </message>
    <message>
        <source> token</source>
        <translation> jeton</translation>
    </message>
    <message>
        <source>check</source>
        <translation>rechercher</translation>
    </message>
    <message>
        <source>updates</source>
        <translation>mises à jour</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>rechercher des mises à jour</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>langue :</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>luminosité</translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation>modifier les raccourcis</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>vitesse du ventilateur</translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation>choisissez un nouveau raccourci :</translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation>décalage de l'axe Z :</translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation>calibrage de l'écart de buse</translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation>Assistant de buse :</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>calibrage</translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation>Écart de buse :</translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation>MISE À JOUR DU MICROLOGICIEL</translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation>utilisez votre ordinateur ou votre appareil mobile pour imprimer de n'importe où grâce à une connexion sans fil.</translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation>configurer le Wi-Fi?</translation>
    </message>
    <message>
        <source>local connect</source>
        <translation>connexion au réseau local</translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation>connexion Internet</translation>
    </message>
    <message>
        <source>Please contact customer service through www.example.com</source>
        <translation>Veuillez communiquer avec le service à la clientèle sur www.example.com</translation>
    </message>
    <message>
        <source>EMPTY QUEUE.</source>
        <translation>FILE VIDE.</translation>
    </message>
    <message>
        <source>Service info on local website</source>
        <translation>Infos sur le service sur le site Web local</translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation>Veuillez contacter le service client sur www.example.com</translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation>afficher/modifier</translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation>Veuillez communiquer avec le service à la clientèle sur www.example.com</translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation>paramètres du filament</translation>
    </message>
    <message>
        <source>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</source>
        <translation>Centro Assistenza Esempio, Via Esempio 1, 00000 Esempio</translation>
    </message>
    <message>
        <source>tel. +00 000 000 001</source>
        <translation>tél. +00 000 000 001</translation>
    </message>
    <message>
        <source>fax +00 000 000 002</source>
        <translation>téléc. +00 000 000 002</translation>
    </message>
    <message>
        <source>e-mail: assistenza</source>
        <translation>courriel : assistenza</translation>
    </message>
    <message>
        <source>@example.com</source>
        <translation>@example.com</translation>
    </message>
    <message>
        <source>Neem contact op met de klantenservice via www.example.com</source>
        <translation>Veuillez communiquer avec le service à la clientèle sur www.example.com</translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation>Veuillez communiquer avec le service à la clientèle sur www.example.com</translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation>Veuillez communiquer avec le service à la clientèle sur www.example.com</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation>connecté à Internet. vous pouvez enregistrer le produit sur www.example.com/register </translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation>Veuillez communiquer avec le service à la clientèle sur www.example.com</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation>visitez www.example.com pour contrôler votre imprimante à distance </translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation>augmenter le décalage</translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation>diminuer le décalage</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>plateau</translation>
    </message>
    <message>
        <source>cavity</source>
        <translation>chambre</translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation>démarrer l'extrudeur</translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation>arrêter l'extrudeur</translation>
    </message>
    <message>
        <source>start floor</source>
        <translation>démarrer le plateau</translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation>arrêter le plateau</translation>
    </message>
    <message>
        <source>select filament</source>
        <translation>sélectionner le filament</translation>
    </message>
    <message>
        <source>page up</source>
        <translation>page précédente</translation>
    </message>
    <message>
        <source>page down</source>
        <translation>page suivante</translation>
    </message>
    <message>
        <source>ethernet mac:</source>
        <translation>MAC Ethernet :</translation>
    </message>
    <message>
        <source>wifi mac:</source>
        <translation>MAC Wi-Fi :</translation>
    </message>
    <message>
        <source>IP ADDRESS IS INVALID.</source>
        <translation>L'ADRESSE IP N'EST PAS VALIDE.</translation>
    </message>
    <message>
        <source>NETMASK: </source>
        <translation>MASQUE DE RÉSEAU : </translation>
    </message>
    <message>
        <source>GATEWAY: </source>
        <translation>PASSERELLE : </translation>
    </message>
    <message>
        <source>DNS SERVER: </source>
        <translation>SERVEUR DNS : </translation>
    </message>
    <message>
        <source>plate temp</source>
        <translation>temp. PLATEAU</translation>
    </message>
    <message>
        <source>nozzle temp</source>
        <translation>temp. buse</translation>
    </message>
    <message>
        <source>SERVER ADDRESS</source>
        <translation>ADRESSE DU SERVEUR</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>modifier</translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation>PARAMÈTRES WI-FI :</translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation>PARAMÈTRES DU PROXY :</translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation>PARAMÈTRES D'IP STATIQUE :</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>désactiver</translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation>êtes-vous certain?</translation>
    </message>
    <message>
        <source>SERVER: </source>
        <translation>SERVEUR : </translation>
    </message>
    <message>
        <source>PORT: </source>
        <translation>PORT : </translation>
    </message>
    <message>
        <source>USERNAME: </source>
        <translation>NOM D'UTILISATEUR : </translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation>MOT DE PASSE : </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL : </translation>
    </message>
    <message>
        <source>PORT NUMBER</source>
        <translation>NUMÉRO DE PORT</translation>
    </message>
    <message>
        <source>USER NAME</source>
        <translation>NOM D'UTILISATEUR</translation>
    </message>
    <message>
        <source>wi-fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>static ip</source>
        <translation>IP statique</translation>
    </message>
    <message>
        <source>SELECT A NETWORK</source>
        <translation>SÉLECTIONNEZ UN RÉSEAU</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation>visitez www.example.com pour contrôler votre imprimante à distance</translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation>CONNECTEZ-VOUS À INTERNET ET</translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation>VISITEZ WWW.EXAMPLE.COM POUR</translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation>ACTIVER L'IMPRESSION À DISTANCE</translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation>POUR OBTENIR DE L'AIDE, COMMUNIQUEZ AVEC LE</translation>
    </message>
    <message>
        <source>TOLVAN CUSTOMER SERVICE</source>
        <translation>SERVICE À LA CLIENTÈLE TOLVAN</translation>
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
        <translation>précédent</translation>
    </message>
    <message>
        <source>nozzle gap offset:</source>
        <translation>décalage de l'écart de buse :</translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation>ajust. écart de buse</translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation>vous devez en sélectionner un</translation>
    </message>
    <message>
        <source>filament change</source>
        <translation>changer le filament</translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation>afficher/modifier les paramètres du filament</translation>
    </message>
    <message>
        <source>print speed</source>
        <translation>vitesse d'impression</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>vitesse du ventilateur</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>restaurer</translation>
    </message>
    <message>
        <source>default</source>
        <translation>valeurs par défaut</translation>
    </message>
    <message>
        <source>save</source>
        <translation>enregistrer</translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation>type de filament non détecté. 
 veuillez en sélectionner un.</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>continuer</translation>
    </message>
    <message>
        <source>BUILD IS PAUSED</source>
        <translation>IMPRESSION EN PAUSE</translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation>En pause.  Réchauffage.</translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation>Veuillez communiquer avec le service à la clientèle ; si ce message apparaît souvent.</translation>
    </message>
    <message>
        <source>change filament</source>
        <translation>changer le filament</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>reprendre</translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation>AJUSTER LES PARAMÈTRES D'IMPRESSION</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>ajuster</translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation>PRÉCHAUFFAGE. VEUILLEZ PATIENTER.</translation>
    </message>
    <message>
        <source>load filament</source>
        <translation>charger le filament</translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation>aucun filament chargé.</translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation>assurez-vous que le plateau d'impression a été nettoyé de toute colle et qu'une nouvelle couche de colle a été appliquée.</translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation>IL N'Y A PEUT-ÊTRE PAS ASSEZ DE FILAMENT SUR CETTE BOBINE.</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>passer</translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation>DÉMARREZ EN 3 ÉTAPES!</translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation>type de filament détecté :</translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation>afficher/modifier les paramètres</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation>AUCUNE CONNEXION RÉSEAU. SE CONNECTER MAINTENANT?</translation>
    </message>
    <message>
        <source>select language</source>
        <translation>sélectionner la langue</translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation>ASSUREZ-VOUS QUE L'INTERRUPTEUR DE NIVELLEMENT</translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation>EST EXEMPT DE RÉSIDUS DE COLLE</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation>connecté à Internet. vous pouvez enregistrer le produit sur www.example.com/register</translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation>votre filament est maintenant chargé. plus qu'une étape!</translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation>le nivellement est terminé. votre imprimante est prête à l'emploi! à vous de jouer!</translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation>connexion à Internet</translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation>TÉLÉCHARGEMENT DU MICROLOGICIEL</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>supprimer le fichier</translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation>ouvrir la porte du filament</translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation>insérez le filament dans le tube et fixez la bobine</translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation>INSÉREZ LE FILAMENT JUSQU'À CE QUE L'EXTRUDEUR L'ENTRAÎNE</translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation>la valeur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation>PLAGE DE L'EXTRUDEUR</translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation>PLAGE DU PLATEAU</translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation>appliquez une fine couche de colle et</translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation>fixez le plateau d'impression en place</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>aucun réseau</translation>
    </message>
    <message>
        <source>copy file</source>
        <translation>copier le fichier</translation>
    </message>
    <message>
        <source>tolvan print</source>
        <translation>impression Tolvan</translation>
    </message>
    <message>
        <source>polar print</source>
        <translation>impression Polar</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>nuage</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>nuages</translation>
    </message>
    <message>
        <source>service tools</source>
        <translation>outils de service</translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation>interrupteur de nivellement</translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation>ventilateur d'extraction</translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation>calibrage de l'écran</translation>
    </message>
    <message>
        <source>EMAIL ADDRESS</source>
        <translation>COMPTE</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ACCOUNT: </source>
        <translation>COMPTE : </translation>
    </message>
    <message>
        <source>PIN: </source>
        <translation>PIN : </translation>
    </message>
    <message>
        <source>PIN IS INVALID.</source>
        <translation>LE CODE PIN N'EST PAS VALIDE.</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>vérification</translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation>l'adresse courriel fournie ne correspond ; à aucun compte Polar Cloud existant, le compte ; n'a pas de PIN ou le PIN fourni ; ne correspond pas à celui du compte.</translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation>une imprimante avec l'adresse MAC ; fournie existe déjà et n'appartient pas ; au compte fourni.</translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation>une clé publique non valide a été fournie. ; La clé publique fournie doit être ; une chaîne non vide.</translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation>il manque le champ obligatoire mfg ; dans la commande d'enregistrement de l'imprimante.</translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation>Le champ mfg de la commande d'enregistrement indique ; un fabricant non reconnu. ; Utilisez test pour les essais.</translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation>une erreur de serveur s'est produite; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation>connexion impossible</translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation>Une réponse FAILED indique que la commande ; hello ne comportait pas les paramètres requis ou que la ; signature ne correspondait pas à la clé cryptographique publique ; enregistrée dans le nuage pour l'imprimante.</translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation> La file d'impression est vide.</translation>
    </message>
    <message>
        <source>Please visit print.example.com</source>
        <translation>Veuillez visiter print.example.com </translation>
    </message>
    <message>
        <source>Please visit eu.cloud.example.com </source>
        <translation>Veuillez visiter eu.cloud.example.com </translation>
    </message>
    <message>
        <source>Please visit polar.example.com</source>
        <translation>Veuillez visiter polar.example.com </translation>
    </message>
    <message>
        <source>to add a print to the queue.</source>
        <translation>pour ajouter une impression à la file.</translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation>En sélectionnant personnalisé, vous acceptez la responsabilité de tout dommage causé par des paramètres inadéquats.</translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation>Détection RFID....</translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation>nivellement automatique</translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation>ajustements en cours d'impression</translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation>angle de l'interrupteur de nivellement :</translation>
    </message>
    <message>
        <source>up</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>test</source>
        <translation>tester</translation>
    </message>
    <message>
        <source>please do not turn off your printer.; The printer will restart with a delay ; before and after the calibration ; is selected.</source>
        <translation>veuillez ne pas éteindre votre imprimante.; L'imprimante redémarrera avec un délai ; avant et après la sélection ; du calibrage.</translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation>veuillez patienter</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>avis</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>confirmer</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>update</source>
        <translation>mise à jour</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation>vérification du plateau</translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation>le plateau est de niveau</translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation>vérification du niveau du plateau d'impression</translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation>nivellement terminé</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>téléchargement</translation>
    </message>
    <message>
        <source>not use now</source>
        <translation>non disponible pour l'instant</translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation>filament prêt</translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation>changement de filament terminé</translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation>préparation du filament</translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation>préparation du changement de filament</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>enregistrer le produit maintenant?</translation>
    </message>
    <message>
        <source>network</source>
        <translation>réseau</translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation>connexion au Wi-Fi</translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation>échec de la connexion.</translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation>délai de connexion Wi-Fi dépassé</translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation>obtention d'un nouveau jeton</translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation>nouveau jeton obtenu.</translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation>Votre imprimante n'est pas encore connectée au nuage.</translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation>Pour ce faire, ouvrez ce lien dans un navigateur ou utilisez le code QR.</translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation>Votre imprimante est associée à ce compte infonuagique :</translation>
    </message>
    <message>
        <source>Tolvan Tesvind Print Cloud will slice files automatically.</source>
        <translation>Tolvan Tesvind Print Cloud tranchera les fichiers automatiquement.</translation>
    </message>
    <message>
        <source>3DPrinterOS Print Cloud will slice files automatically.</source>
        <translation>3DPrinterOS Print Cloud tranchera les fichiers automatiquement.</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponible</translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation>une mise à jour du micrologiciel est disponible :</translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation>téléchargement réussi.</translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation>redémarrez l'imprimante pour terminer la mise à jour.</translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation>le micrologiciel est à jour.</translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation>aucune mise à jour disponible.</translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation>calibrage...</translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation>calibrage terminé.</translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation>connecté à Ethernet</translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation>copie du fichier...</translation>
    </message>
    <message>
        <source>build time: </source>
        <translation>durée d'impression : </translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation>impression terminée.</translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation>rétablir les paramètres d'usine?</translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation>obtenir un nouveau jeton?</translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation>;ATTENTION.; LA PORTE EST OUVERTE.</translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation>annulation</translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation>le filament est épuisé.</translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation>le filament est épuisé, rechargez-le pour continuer</translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation>bourrage de filament</translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation>préparation de l'impression</translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation>préparation de la pause</translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation>erreur du capteur de nivellement, dégagez le plateau d'impression, calibrez et réessayez</translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation>CONSEIL RAPIDE;POUR DE MEILLEURS RÉSULTATS, LAVEZ;LE PLATEAU À L'EAU, REMETTEZ DE LA;COLLE ET NIVELEZ RÉGULIÈREMENT</translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation>IMPRESSION TERMINÉE. DÉGAGEZ LE PLATEAU D'IMPRESSION.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>connexion perdue</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>en attente...</translation>
    </message>
    <message>
        <source>level failed</source>
        <translation>échec du nivellement</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>accepter</translation>
    </message>
    <message>
        <source>later</source>
        <translation>plus tard</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>réessayer</translation>
    </message>
    <message>
        <source>restart now</source>
        <translation>redémarrer maintenant</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>refuser</translation>
    </message>
    <message>
        <source>build</source>
        <translation>impression</translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation>veuillez choisir le pays et la langue</translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation>ESPACE DISQUE insuffisant. </translation>
    </message>
</context>
</TS>

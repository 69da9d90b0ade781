<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>back</source>
        <translation>atrás</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>aceptar</translation>
    </message>
    <message>
        <source>helpful hints</source>
        <translation>consejos útiles</translation>
    </message>
    <message>
        <source>write</source>
        <translation>escribir</translation>
    </message>
    <message>
        <source> delete</source>
        <translation> eliminar</translation>
    </message>
    <message>
        <source>next</source>
        <translation>siguiente</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>on</source>
        <translation>encendido</translation>
    </message>
    <message>
        <source>off</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>done</source>
        <translation>listo</translation>
    </message>
    <message>
        <source>verify</source>
        <translation>verificar</translation>
    </message>
    <message>
        <source>send</source>
        <translation>enviar</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>incidencia</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>automático</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manual</translation>
    </message>
    <message>
        <source>license</source>
        <translation>licencia</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ayuda</translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation>DESACTIVAR RECORDATORIOS</translation>
    </message>
    <message>
        <source> build</source>
        <translation> impresión</translation>
    </message>
    <message>
        <source>print queue</source>
        <translation>cola de impresión</translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation>siguiente en la cola</translation>
    </message>
    <message>
        <source>no usb</source>
        <translation>sin USB</translation>
    </message>
    <message>
        <source>device found</source>
        <translation>dispositivo encontrado</translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation>no se ha encontrado ningún dispositivo USB</translation>
    </message>
    <message>
        <source>copy to</source>
        <translation>copiar a</translation>
    </message>
    <message>
        <source>usb</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation>copiar a USB</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>impresora</translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation>copiar a la impresora</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>tiempo restante</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>herramientas</translation>
    </message>
    <message>
        <source>filament</source>
        <translation>filamento</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nivelar</translation>
    </message>
    <message>
        <source>prioritize g-code settings</source>
        <translation>priorizar ajustes del G-code</translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation>LOS AJUSTES DEL G-CODE SIEMPRE TENDRÁN PRIORIDAD SOBRE LOS AJUSTES RECOMENDADOS POR TOLVAN</translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation>AL DARLE PRIORIDAD, ACEPTA LA RESPONSABILIDAD POR CUALQUIER DAÑO CAUSADO POR UN G-CODE INADECUADO</translation>
    </message>
    <message>
        <source>IP ADDRESS: </source>
        <translation>DIRECCIÓN IP: </translation>
    </message>
    <message>
        <source>service</source>
        <translation>servicio</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ajustes</translation>
    </message>
    <message>
        <source>network</source>
        <translation>red</translation>
    </message>
    <message>
        <source>preheat</source>
        <translation>precalentar</translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation>calibrar</translation>
    </message>
    <message>
        <source> about</source>
        <translation> acerca de</translation>
    </message>
    <message>
        <source> updates</source>
        <translation> actualizaciones</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>no válido</translation>
    </message>
    <message>
        <source> building time </source>
        <translation> tiempo de impresión </translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation>movimiento manual</translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation>cortar filamento</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>calentando</translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation>purgar filamento anterior</translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation>alimentar filamento</translation>
    </message>
    <message>
        <source>press done</source>
        <translation>pulse listo</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>color nuevo</translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation>pulse listo cuando aparezca el color nuevo</translation>
    </message>
    <message>
        <source>too high</source>
        <translation>demasiado alto</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>demasiado bajo</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>listo</translation>
    </message>
    <message>
        <source>turn right</source>
        <translation>girar a la derecha</translation>
    </message>
    <message>
        <source>turn left</source>
        <translation>girar a la izquierda</translation>
    </message>
    <message>
        <source>need help?</source>
        <translation>¿necesita ayuda?</translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation>atención al cliente de Tolvan:</translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation>hable con un experto: +00 800 000 000 (+00 800 EXAMPLE) o visite www.example.com</translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation>de lunes a viernes, de 9:00 a 17:00</translation>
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
        <translation>conectar</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>desconectar</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>proxy</translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation>activar proxy</translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation>desactivar proxy</translation>
    </message>
    <message>
        <source>searching for</source>
        <translation>buscando</translation>
    </message>
    <message>
        <source>networks...</source>
        <translation>redes...</translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation>buscando redes Wi-Fi</translation>
    </message>
    <message>
        <source>select a network</source>
        <translation>seleccione una red</translation>
    </message>
    <message>
        <source>enter password</source>
        <translation>introduzca la contraseña</translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation>conectado a Wi-Fi</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>¿registrar el producto ahora?</translation>
    </message>
    <message>
        <source>token:</source>
        <translation>token:</translation>
    </message>
    <message>
        <source>visit www.example.com</source>
        <translation>visite www.example.com</translation>
    </message>
    <message>
        <source>and click</source>
        <translation>y haga clic en</translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation>registrar producto ahora.</translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation>visite www.example.com y haga clic en registrar producto ahora.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVIDOR</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PUERTO</translation>
    </message>
    <message>
        <source>USERNAME</source>
        <translation>USUARIO</translation>
    </message>
    <message>
        <source>password</source>
        <translation>CONTRASEÑA</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>purge</source>
        <translation>purgar</translation>
    </message>
    <message>
        <source>start</source>
        <translation>iniciar</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>detener</translation>
    </message>
    <message>
        <source>TOLVAN TESVIND QV61</source>
        <translation>TOLVAN TESVIND QV61</translation>
    </message>
    <message>
        <source>firmware version: </source>
        <translation>versión de firmware: </translation>
    </message>
    <message>
        <source>usage counter: </source>
        <translation>contador de uso: </translation>
    </message>
    <message>
        <source>printer status: </source>
        <translation>estado de la impresora: </translation>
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
        <translation>extrusor</translation>
    </message>
    <message>
        <source>build</source>
        <translation>impresión</translation>
    </message>
    <message>
        <source>platform</source>
        <translation>plataforma</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>adelante</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>subir</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>bajar</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation>seleccione un país:</translation>
    </message>
    <message>
        <source>display</source>
        <translation>pantalla</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>eje Z</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>compensación</translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation>modo avanzado</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>sonidos</translation>
    </message>
    <message>
        <source>demo</source>
        <translation>demo</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modo</translation>
    </message>
    <message>
        <source>demo mode</source>
        <translation>modo demo</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>fábrica</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>restablecer</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>restablecer de fábrica</translation>
    </message>
    <message>
        <source>get new</source>
        <translation>obtener nuevo</translation>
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
        <translation>buscar</translation>
    </message>
    <message>
        <source>updates</source>
        <translation>actualizaciones</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>buscar actualizaciones</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>idioma:</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>brillo</translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation>cambiar teclas de acceso rápido</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>velocidad del ventilador</translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation>elija una nueva tecla de acceso rápido:</translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation>compensación del eje Z:</translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation>calibración de distancia de la boquilla</translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation>Asistente de boquilla:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>calibración</translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation>Distancia de boquilla:</translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation>ACTUALIZANDO FIRMWARE</translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation>utilice su ordenador o dispositivo móvil para imprimir desde cualquier lugar con una conexión inalámbrica.</translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation>¿configurar Wi-Fi?</translation>
    </message>
    <message>
        <source>local connect</source>
        <translation>conexión a red local</translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation>conexión a internet</translation>
    </message>
    <message>
        <source>Please contact customer service through www.example.com</source>
        <translation>Póngase en contacto con atención al cliente a través de www.example.com</translation>
    </message>
    <message>
        <source>EMPTY QUEUE.</source>
        <translation>COLA VACÍA.</translation>
    </message>
    <message>
        <source>Service info on local website</source>
        <translation>Información de servicio en el sitio web local</translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation>Póngase en contacto con atención al cliente a través de www.example.com</translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation>ver/editar</translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation>Póngase en contacto con atención al cliente a través de www.example.com</translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation>ajustes del filamento</translation>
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
        <translation>correo: assistenza</translation>
    </message>
    <message>
        <source>@example.com</source>
        <translation>@example.com</translation>
    </message>
    <message>
        <source>Neem contact op met de klantenservice via www.example.com</source>
        <translation>Póngase en contacto con atención al cliente a través de www.example.com</translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation>Póngase en contacto con atención al cliente a través de www.example.com</translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation>Por favor, contacte con el servicio de atención al cliente en www.example.com</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation>conectado a internet. puede registrar el producto en www.example.com/register </translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation>Póngase en contacto con atención al cliente a través de www.example.com</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation>visite www.example.com para controlar su impresora de forma remota </translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation>aumentar compensación</translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation>reducir compensación</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>plataforma</translation>
    </message>
    <message>
        <source>cavity</source>
        <translation>cámara</translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation>iniciar extrusor</translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation>detener extrusor</translation>
    </message>
    <message>
        <source>start floor</source>
        <translation>iniciar plataforma</translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation>detener plataforma</translation>
    </message>
    <message>
        <source>select filament</source>
        <translation>seleccionar filamento</translation>
    </message>
    <message>
        <source>page up</source>
        <translation>subir página</translation>
    </message>
    <message>
        <source>page down</source>
        <translation>bajar página</translation>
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
        <translation>LA DIRECCIÓN IP NO ES VÁLIDA.</translation>
    </message>
    <message>
        <source>NETMASK: </source>
        <translation>MÁSCARA DE RED: </translation>
    </message>
    <message>
        <source>GATEWAY: </source>
        <translation>PUERTA DE ENLACE: </translation>
    </message>
    <message>
        <source>DNS SERVER: </source>
        <translation>SERVIDOR DNS: </translation>
    </message>
    <message>
        <source>plate temp</source>
        <translation>temp. PLATAFORMA</translation>
    </message>
    <message>
        <source>nozzle temp</source>
        <translation>temp. boquilla</translation>
    </message>
    <message>
        <source>SERVER ADDRESS</source>
        <translation>DIRECCIÓN DEL SERVIDOR</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>editar</translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation>AJUSTES WI-FI:</translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation>AJUSTES DE PROXY:</translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation>AJUSTES DE IP ESTÁTICA:</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>desactivar</translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation>¿está seguro?</translation>
    </message>
    <message>
        <source>SERVER: </source>
        <translation>SERVIDOR: </translation>
    </message>
    <message>
        <source>PORT: </source>
        <translation>PUERTO: </translation>
    </message>
    <message>
        <source>USERNAME: </source>
        <translation>USUARIO: </translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation>CONTRASEÑA: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>PORT NUMBER</source>
        <translation>NÚMERO DE PUERTO</translation>
    </message>
    <message>
        <source>USER NAME</source>
        <translation>NOMBRE DE USUARIO</translation>
    </message>
    <message>
        <source>wi-fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>static ip</source>
        <translation>IP estática</translation>
    </message>
    <message>
        <source>SELECT A NETWORK</source>
        <translation>SELECCIONE UNA RED</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation>visite www.example.com para controlar su impresora de forma remota</translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation>CONÉCTESE A INTERNET Y</translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation>VISITE WWW.EXAMPLE.COM PARA</translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation>ACTIVAR LA IMPRESIÓN REMOTA</translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation>PARA OBTENER AYUDA, PÓNGASE EN CONTACTO CON</translation>
    </message>
    <message>
        <source>TOLVAN CUSTOMER SERVICE</source>
        <translation>ATENCIÓN AL CLIENTE DE TOLVAN</translation>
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
        <translation>anterior</translation>
    </message>
    <message>
        <source>nozzle gap offset:</source>
        <translation>compensación de distancia de boquilla:</translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation>ajuste dist. boquilla</translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation>debe seleccionar una opción</translation>
    </message>
    <message>
        <source>filament change</source>
        <translation>cambiar filamento</translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation>ver/editar ajustes del filamento</translation>
    </message>
    <message>
        <source>print speed</source>
        <translation>velocidad de impresión</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>velocidad del ventilador</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>restaurar</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminados</translation>
    </message>
    <message>
        <source>save</source>
        <translation>guardar</translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation>tipo de filamento no detectado. 
 seleccione uno.</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personalizado</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>continue</source>
        <translation>continuar</translation>
    </message>
    <message>
        <source>BUILD IS PAUSED</source>
        <translation>IMPRESIÓN EN PAUSA</translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation>En pausa.  Recalentando.</translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation>Póngase en contacto con atención al cliente ; si este mensaje aparece con frecuencia.</translation>
    </message>
    <message>
        <source>change filament</source>
        <translation>cambiar filamento</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>reanudar</translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation>AJUSTAR PARÁMETROS DE IMPRESIÓN</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>ajustar</translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation>PRECALENTANDO. ESPERE, POR FAVOR.</translation>
    </message>
    <message>
        <source>load filament</source>
        <translation>cargar filamento</translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation>no hay filamento cargado.</translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation>asegúrese de que la plataforma de impresión esté limpia de pegamento y de que se haya aplicado una capa nueva de pegamento.</translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation>ES POSIBLE QUE NO HAYA SUFICIENTE FILAMENTO EN ESTA BOBINA.</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>omitir</translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation>¡COMIENCE EN 3 PASOS!</translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation>tipo de filamento detectado:</translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation>ver/editar ajustes</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation>SIN CONEXIÓN DE RED. ¿CONECTAR AHORA?</translation>
    </message>
    <message>
        <source>select language</source>
        <translation>seleccionar idioma</translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation>ASEGÚRESE DE QUE EL INTERRUPTOR DE NIVELACIÓN</translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation>ESTÉ LIBRE DE RESIDUOS DE PEGAMENTO</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation>conectado a internet. puede registrar el producto en www.example.com/register</translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation>su filamento ya está cargado. ¡solo falta un paso!</translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation>la nivelación se ha completado. ¡su impresora ya está lista! ¡a imprimir!</translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation>conectando a internet</translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation>DESCARGANDO FIRMWARE</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>eliminar archivo</translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation>abrir la puerta del filamento</translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation>introduzca el filamento en el tubo y fije la bobina</translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation>INTRODUZCA EL FILAMENTO HASTA QUE EL EXTRUSOR LO SUJETE</translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation>el valor no puede estar vacío.</translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation>RANGO DEL EXTRUSOR</translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation>RANGO DE LA PLATAFORMA</translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation>aplique una capa fina de pegamento y</translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation>fije la plataforma de impresión en su lugar</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>sin red</translation>
    </message>
    <message>
        <source>copy file</source>
        <translation>copiar archivo</translation>
    </message>
    <message>
        <source>tolvan print</source>
        <translation>impresión Tolvan</translation>
    </message>
    <message>
        <source>polar print</source>
        <translation>impresión Polar</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>nube</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>nubes</translation>
    </message>
    <message>
        <source>service tools</source>
        <translation>herramientas de servicio</translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation>interruptor de nivelación</translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation>ventilador de extracción</translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation>calibración de pantalla</translation>
    </message>
    <message>
        <source>EMAIL ADDRESS</source>
        <translation>CUENTA</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ACCOUNT: </source>
        <translation>CUENTA: </translation>
    </message>
    <message>
        <source>PIN: </source>
        <translation>PIN: </translation>
    </message>
    <message>
        <source>PIN IS INVALID.</source>
        <translation>EL PIN NO ES VÁLIDO.</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>verificando</translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation>la dirección de correo electrónico indicada no ; coincide con ninguna cuenta de Polar Cloud, la cuenta ; no tiene PIN o el PIN indicado no ; coincide con el de la cuenta.</translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation>ya existe una impresora con la dirección ; MAC indicada y no pertenece ; a la cuenta indicada.</translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation>se ha proporcionado un valor de clave pública no válido. ; La clave pública indicada debe ser ; una cadena no vacía.</translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation>al comando de registro de la impresora ; le falta el campo obligatorio mfg.</translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation>El campo mfg del comando de registro indica ; un fabricante no reconocido. ; Use test para hacer pruebas.</translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation>se ha producido un error en el servidor; vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation>no se puede conectar</translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation>Una respuesta FAILED indica que al comando ; hello le faltaban parámetros obligatorios o que la ; firma no coincidía con la clave criptográfica pública ; guardada en la nube para la impresora.</translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation> La cola de impresión está vacía.</translation>
    </message>
    <message>
        <source>Please visit print.example.com</source>
        <translation>Visite print.example.com </translation>
    </message>
    <message>
        <source>Please visit eu.cloud.example.com </source>
        <translation>Visite eu.cloud.example.com </translation>
    </message>
    <message>
        <source>Please visit polar.example.com</source>
        <translation>Visite polar.example.com </translation>
    </message>
    <message>
        <source>to add a print to the queue.</source>
        <translation>para añadir una impresión a la cola.</translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation>Al seleccionar personalizado, acepta la responsabilidad por cualquier daño causado por unos ajustes inadecuados.</translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation>Detectando RFID....</translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation>nivelación automática</translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation>ajustes durante la impresión</translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation>ángulo del interruptor de nivelación:</translation>
    </message>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>test</source>
        <translation>probar</translation>
    </message>
    <message>
        <source>please do not turn off your printer.; The printer will restart with a delay ; before and after the calibration ; is selected.</source>
        <translation>no apague su impresora.; La impresora se reiniciará con un retraso ; antes y después de seleccionar ; la calibración.</translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation>espere, por favor</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>confirmar</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>update</source>
        <translation>actualización</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation>verificando la plataforma</translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation>la plataforma está nivelada</translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation>verificando que la plataforma de impresión esté nivelada</translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation>nivelación completada</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>descargando</translation>
    </message>
    <message>
        <source>not use now</source>
        <translation>no disponible ahora</translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation>filamento listo</translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation>cambio de filamento completado</translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation>preparando el filamento</translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation>preparando el cambio de filamento</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>¿registrar el producto ahora?</translation>
    </message>
    <message>
        <source>network</source>
        <translation>red</translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation>conectando a Wi-Fi</translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation>error de conexión.</translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation>se ha agotado el tiempo de conexión Wi-Fi</translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation>obteniendo un token nuevo</translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation>se ha obtenido un token nuevo.</translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation>Su impresora aún no está conectada a la nube.</translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation>Para hacerlo, abra este enlace en el navegador o use el código QR.</translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation>Su impresora está vinculada a esta cuenta de la nube:</translation>
    </message>
    <message>
        <source>Tolvan Tesvind Print Cloud will slice files automatically.</source>
        <translation>Tolvan Tesvind Print Cloud laminará los archivos automáticamente.</translation>
    </message>
    <message>
        <source>3DPrinterOS Print Cloud will slice files automatically.</source>
        <translation>3DPrinterOS Print Cloud laminará los archivos automáticamente.</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>actualización de firmware</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponible</translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation>hay disponible una actualización de firmware</translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation>descarga completada.</translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation>reinicie la impresora para terminar la actualización.</translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation>el firmware está actualizado.</translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation>no hay actualizaciones disponibles.</translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation>calibrando...</translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation>calibración completada.</translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation>conectado a Ethernet</translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation>copiando archivo...</translation>
    </message>
    <message>
        <source>build time: </source>
        <translation>tiempo de impresión: </translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation>impresión completada.</translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation>¿restablecer valores de fábrica?</translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation>¿obtener un token nuevo?</translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation>;PRECAUCIÓN.; LA PUERTA ESTÁ ABIERTA.</translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation>cancelando</translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation>se ha agotado el filamento.</translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation>se ha agotado el filamento, vuelva a cargarlo para continuar</translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation>atasco de filamento</translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation>preparando la impresión</translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation>preparando la pausa</translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation>error del sensor de nivelación: despeje la plataforma de impresión, calibre y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation>CONSEJO RÁPIDO;PARA UN RENDIMIENTO ÓPTIMO;LAVE LA PLATAFORMA CON AGUA, APLIQUE;PEGAMENTO DE NUEVO Y NIVELE CON REGULARIDAD</translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation>IMPRESIÓN COMPLETADA. DESPEJE LA PLATAFORMA DE IMPRESIÓN.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>conexión perdida</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>esperando...</translation>
    </message>
    <message>
        <source>level failed</source>
        <translation>error de nivelación</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>aceptar</translation>
    </message>
    <message>
        <source>later</source>
        <translation>más tarde</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>cancelar</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>reintentar</translation>
    </message>
    <message>
        <source>restart now</source>
        <translation>reiniciar ahora</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>rechazar</translation>
    </message>
    <message>
        <source>build</source>
        <translation>impresión</translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation>seleccione el país y el idioma</translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation>ESPACIO EN DISCO insuficiente. </translation>
    </message>
</context>
</TS>

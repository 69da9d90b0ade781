<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>tolvan</name>
    <message>
        <source>home</source>
        <translation>início</translation>
    </message>
    <message>
        <source>back</source>
        <translation>voltar</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>aceitar</translation>
    </message>
    <message>
        <source>helpful hints</source>
        <translation>dicas úteis</translation>
    </message>
    <message>
        <source>write</source>
        <translation>gravar</translation>
    </message>
    <message>
        <source> delete</source>
        <translation> eliminar</translation>
    </message>
    <message>
        <source>next</source>
        <translation>seguinte</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ligado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desligado</translation>
    </message>
    <message>
        <source>done</source>
        <translation>concluído</translation>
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
        <translation>pedido</translation>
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
        <translation>licença</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ajuda</translation>
    </message>
    <message>
        <source>TURN OFF REMINDERS</source>
        <translation>DESATIVAR LEMBRETES</translation>
    </message>
    <message>
        <source> build</source>
        <translation> impressão</translation>
    </message>
    <message>
        <source>print queue</source>
        <translation>fila de impressão</translation>
    </message>
    <message>
        <source>next in queue</source>
        <translation>seguinte na fila</translation>
    </message>
    <message>
        <source>no usb</source>
        <translation>sem USB</translation>
    </message>
    <message>
        <source>device found</source>
        <translation>dispositivo encontrado</translation>
    </message>
    <message>
        <source>no usb device found</source>
        <translation>nenhum dispositivo USB encontrado</translation>
    </message>
    <message>
        <source>copy to</source>
        <translation>copiar para</translation>
    </message>
    <message>
        <source>usb</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>copy to usb</source>
        <translation>copiar para USB</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>impressora</translation>
    </message>
    <message>
        <source>copy to printer</source>
        <translation>copiar para a impressora</translation>
    </message>
    <message>
        <source>time remaining</source>
        <translation>tempo restante</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>ferramentas</translation>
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
        <translation>dar prioridade às definições do G-code</translation>
    </message>
    <message>
        <source>G-CODE SETTINGS WILL ALWAYS OVERRIDE TOLVAN RECOMMENDED SETTINGS</source>
        <translation>AS DEFINIÇÕES DO G-CODE TÊM SEMPRE PRIORIDADE SOBRE AS DEFINIÇÕES RECOMENDADAS PELA TOLVAN</translation>
    </message>
    <message>
        <source>BY OVERRIDING YOU ACCEPT LIABILITY FOR ANY DAMAGE CAUSED BY IMPROPER G-CODE</source>
        <translation>AO DAR PRIORIDADE AO G-CODE, ACEITA A RESPONSABILIDADE POR QUAISQUER DANOS CAUSADOS POR G-CODE INADEQUADO</translation>
    </message>
    <message>
        <source>IP ADDRESS: </source>
        <translation>ENDEREÇO IP: </translation>
    </message>
    <message>
        <source>service</source>
        <translation>assistência</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>definições</translation>
    </message>
    <message>
        <source>network</source>
        <translation>rede</translation>
    </message>
    <message>
        <source>preheat</source>
        <translation>pré-aquecer</translation>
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
        <translation> atualizações</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>inválido</translation>
    </message>
    <message>
        <source> building time </source>
        <translation> tempo de impressão </translation>
    </message>
    <message>
        <source>jog mode</source>
        <translation>movimento manual</translation>
    </message>
    <message>
        <source>cut filament</source>
        <translation>cortar o filamento</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>a aquecer</translation>
    </message>
    <message>
        <source>purge old filament</source>
        <translation>purgar o filamento antigo</translation>
    </message>
    <message>
        <source>feed filament</source>
        <translation>introduzir o filamento</translation>
    </message>
    <message>
        <source>press done</source>
        <translation>prima concluído</translation>
    </message>
    <message>
        <source>new color</source>
        <translation>nova cor</translation>
    </message>
    <message>
        <source>press done when new color appears</source>
        <translation>prima concluído quando aparecer a nova cor</translation>
    </message>
    <message>
        <source>too high</source>
        <translation>demasiado alto</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>demasiado baixo</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>pronto</translation>
    </message>
    <message>
        <source>turn right</source>
        <translation>rodar para a direita</translation>
    </message>
    <message>
        <source>turn left</source>
        <translation>rodar para a esquerda</translation>
    </message>
    <message>
        <source>need help?</source>
        <translation>precisa de ajuda?</translation>
    </message>
    <message>
        <source>tolvan customer service:</source>
        <translation>apoio ao cliente Tolvan:</translation>
    </message>
    <message>
        <source>talk to an expert: +00 800 000 000 (+00 800 EXAMPLE) or visit www.example.com</source>
        <translation>fale com um especialista: +00 800 000 000 (+00 800 EXAMPLE) ou visite www.example.com</translation>
    </message>
    <message>
        <source>monday to friday, 9 am to 5 pm</source>
        <translation>de segunda a sexta, das 9h às 17h</translation>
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
        <translation>ligar</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>desligar</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>proxy</translation>
    </message>
    <message>
        <source>enable proxy</source>
        <translation>ativar proxy</translation>
    </message>
    <message>
        <source>disable proxy</source>
        <translation>desativar proxy</translation>
    </message>
    <message>
        <source>searching for</source>
        <translation>a procurar</translation>
    </message>
    <message>
        <source>networks...</source>
        <translation>redes...</translation>
    </message>
    <message>
        <source>searching for wi-fi</source>
        <translation>a procurar redes Wi-Fi</translation>
    </message>
    <message>
        <source>select a network</source>
        <translation>selecione uma rede</translation>
    </message>
    <message>
        <source>enter password</source>
        <translation>introduza a palavra-passe</translation>
    </message>
    <message>
        <source>connected to wi-fi</source>
        <translation>ligado ao Wi-Fi</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>registar o produto agora?</translation>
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
        <translation>e clique em</translation>
    </message>
    <message>
        <source>register product now.</source>
        <translation>registar o produto agora.</translation>
    </message>
    <message>
        <source>visit www.example.com and click register product now.</source>
        <translation>visite www.example.com e clique em registar o produto agora.</translation>
    </message>
    <message>
        <source>SERVER</source>
        <translation>SERVIDOR</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORTA</translation>
    </message>
    <message>
        <source>USERNAME</source>
        <translation>UTILIZADOR</translation>
    </message>
    <message>
        <source>password</source>
        <translation>PALAVRA-PASSE</translation>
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
        <translation>parar</translation>
    </message>
    <message>
        <source>TOLVAN TESVIND QV61</source>
        <translation>TOLVAN TESVIND QV61</translation>
    </message>
    <message>
        <source>firmware version: </source>
        <translation>versão do firmware: </translation>
    </message>
    <message>
        <source>usage counter: </source>
        <translation>contador de utilização: </translation>
    </message>
    <message>
        <source>printer status: </source>
        <translation>estado da impressora: </translation>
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
        <translation>impressão</translation>
    </message>
    <message>
        <source>platform</source>
        <translation>plataforma</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>frente</translation>
    </message>
    <message>
        <source>left</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>direita</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>subir</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>descer</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>select a country :</source>
        <translation>selecione um país:</translation>
    </message>
    <message>
        <source>display</source>
        <translation>ecrã</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>eixo Z</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>desvio</translation>
    </message>
    <message>
        <source>adv. mode</source>
        <translation>modo avançado</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>sons</translation>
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
        <translation>repor</translation>
    </message>
    <message>
        <source>factory reset</source>
        <translation>repor de fábrica</translation>
    </message>
    <message>
        <source>get new</source>
        <translation>obter novo</translation>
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
        <translation>procurar</translation>
    </message>
    <message>
        <source>updates</source>
        <translation>atualizações</translation>
    </message>
    <message>
        <source>check for updates</source>
        <translation>procurar atualizações</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>idioma:</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>brilho</translation>
    </message>
    <message>
        <source>change hot keys</source>
        <translation>alterar teclas de atalho</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>velocidade da ventoinha</translation>
    </message>
    <message>
        <source>choose new hot key:</source>
        <translation>escolha uma nova tecla de atalho:</translation>
    </message>
    <message>
        <source>z-axis offset:</source>
        <translation>desvio do eixo Z:</translation>
    </message>
    <message>
        <source>nozzle gap calibration</source>
        <translation>calibração da distância do bico</translation>
    </message>
    <message>
        <source>Assisted Nozzle</source>
        <translation>Assistente do bico:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>calibração</translation>
    </message>
    <message>
        <source>nozzle gap</source>
        <translation>Distância do bico:</translation>
    </message>
    <message>
        <source>UPDATING FIRMWARE</source>
        <translation>A ATUALIZAR O FIRMWARE</translation>
    </message>
    <message>
        <source>use your computer or mobile device to build from anywhere with a wireless connection.</source>
        <translation>utilize o seu computador ou dispositivo móvel para imprimir a partir de qualquer lugar com uma ligação sem fios.</translation>
    </message>
    <message>
        <source>set up wi-fi?</source>
        <translation>configurar o Wi-Fi?</translation>
    </message>
    <message>
        <source>local connect</source>
        <translation>ligação à rede local</translation>
    </message>
    <message>
        <source>remote connect</source>
        <translation>ligação à Internet</translation>
    </message>
    <message>
        <source>Please contact customer service through www.example.com</source>
        <translation>Contacte o apoio ao cliente através de www.example.com</translation>
    </message>
    <message>
        <source>EMPTY QUEUE.</source>
        <translation>FILA VAZIA.</translation>
    </message>
    <message>
        <source>Service info on local website</source>
        <translation>Informações de assistência no site local</translation>
    </message>
    <message>
        <source>Veuillez contacter le service client sur www.example.com</source>
        <translation>Contacte o apoio ao cliente através de www.example.com</translation>
    </message>
    <message>
        <source>view/edit</source>
        <translation>ver/editar</translation>
    </message>
    <message>
        <source>Bitte kontaktieren Sie den Kundenserviceüber www.example.com</source>
        <translation>Contacte o apoio ao cliente através de www.example.com</translation>
    </message>
    <message>
        <source>filament settings</source>
        <translation>definições do filamento</translation>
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
        <translation>Contacte o apoio ao cliente através de www.example.com</translation>
    </message>
    <message>
        <source>Vennligst kontakt kundeservice via www.example.com</source>
        <translation>Contacte o apoio ao cliente através de www.example.com</translation>
    </message>
    <message>
        <source>Por favor, contacte con el servicio de atención al cliente en www.example.com</source>
        <translation>Contacte o apoio ao cliente através de www.example.com</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register </source>
        <translation>ligado à Internet. pode registar o produto em www.example.com/register </translation>
    </message>
    <message>
        <source>Kontakta kundtjänst via www.example.com</source>
        <translation>Contacte o apoio ao cliente através de www.example.com</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely </source>
        <translation>visite www.example.com para controlar a sua impressora remotamente </translation>
    </message>
    <message>
        <source>increase offset</source>
        <translation>aumentar desvio</translation>
    </message>
    <message>
        <source>decrease offset</source>
        <translation>diminuir desvio</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>plataforma</translation>
    </message>
    <message>
        <source>cavity</source>
        <translation>câmara</translation>
    </message>
    <message>
        <source>start extruder</source>
        <translation>iniciar extrusor</translation>
    </message>
    <message>
        <source>stop extruder</source>
        <translation>parar extrusor</translation>
    </message>
    <message>
        <source>start floor</source>
        <translation>iniciar plataforma</translation>
    </message>
    <message>
        <source>stop floor</source>
        <translation>parar plataforma</translation>
    </message>
    <message>
        <source>select filament</source>
        <translation>selecionar filamento</translation>
    </message>
    <message>
        <source>page up</source>
        <translation>página anterior</translation>
    </message>
    <message>
        <source>page down</source>
        <translation>página seguinte</translation>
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
        <translation>O ENDEREÇO IP É INVÁLIDO.</translation>
    </message>
    <message>
        <source>NETMASK: </source>
        <translation>MÁSCARA DE REDE: </translation>
    </message>
    <message>
        <source>GATEWAY: </source>
        <translation>GATEWAY: </translation>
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
        <translation>temp. bico</translation>
    </message>
    <message>
        <source>SERVER ADDRESS</source>
        <translation>ENDEREÇO DO SERVIDOR</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>editar</translation>
    </message>
    <message>
        <source>WIFI SETTINGS :</source>
        <translation>DEFINIÇÕES WI-FI:</translation>
    </message>
    <message>
        <source>PROXY SETTINGS :</source>
        <translation>DEFINIÇÕES DE PROXY:</translation>
    </message>
    <message>
        <source>STATIC IP SETTINGS :</source>
        <translation>DEFINIÇÕES DE IP ESTÁTICO:</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>desativar</translation>
    </message>
    <message>
        <source>are you sure ?</source>
        <translation>tem a certeza?</translation>
    </message>
    <message>
        <source>SERVER: </source>
        <translation>SERVIDOR: </translation>
    </message>
    <message>
        <source>PORT: </source>
        <translation>PORTA: </translation>
    </message>
    <message>
        <source>USERNAME: </source>
        <translation>UTILIZADOR: </translation>
    </message>
    <message>
        <source>PASSWORD: </source>
        <translation>PALAVRA-PASSE: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>PORT NUMBER</source>
        <translation>NÚMERO DA PORTA</translation>
    </message>
    <message>
        <source>USER NAME</source>
        <translation>NOME DE UTILIZADOR</translation>
    </message>
    <message>
        <source>wi-fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>static ip</source>
        <translation>IP estático</translation>
    </message>
    <message>
        <source>SELECT A NETWORK</source>
        <translation>SELECIONE UMA REDE</translation>
    </message>
    <message>
        <source>visit www.example.com to control your printer remotely</source>
        <translation>visite www.example.com para controlar a sua impressora remotamente</translation>
    </message>
    <message>
        <source>CONNECT TO THE INTERNET AND</source>
        <translation>LIGUE-SE À INTERNET E</translation>
    </message>
    <message>
        <source>VISIT WWW.EXAMPLE.COM TO</source>
        <translation>VISITE WWW.EXAMPLE.COM PARA</translation>
    </message>
    <message>
        <source>ENABLE REMOTE PRINTING</source>
        <translation>ATIVAR A IMPRESSÃO REMOTA</translation>
    </message>
    <message>
        <source>FOR HELP PLEASE CONTACT</source>
        <translation>PARA OBTER AJUDA, CONTACTE O</translation>
    </message>
    <message>
        <source>TOLVAN CUSTOMER SERVICE</source>
        <translation>APOIO AO CLIENTE TOLVAN</translation>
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
        <translation>desvio da distância do bico:</translation>
    </message>
    <message>
        <source>nozzle gap adj</source>
        <translation>ajuste dist. bico</translation>
    </message>
    <message>
        <source>you must select one</source>
        <translation>tem de selecionar uma opção</translation>
    </message>
    <message>
        <source>filament change</source>
        <translation>mudar filamento</translation>
    </message>
    <message>
        <source>view/edit filament settings</source>
        <translation>ver/editar definições do filamento</translation>
    </message>
    <message>
        <source>print speed</source>
        <translation>velocidade de impressão</translation>
    </message>
    <message>
        <source>fan speed</source>
        <translation>velocidade da ventoinha</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>repor</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinições</translation>
    </message>
    <message>
        <source>save</source>
        <translation>guardar</translation>
    </message>
    <message>
        <source>filament type not detected. 
 please select.</source>
        <translation>tipo de filamento não detetado. 
 selecione um.</translation>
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
        <translation>IMPRESSÃO EM PAUSA</translation>
    </message>
    <message>
        <source>Paused.  Reheating.</source>
        <translation>Em pausa.  A reaquecer.</translation>
    </message>
    <message>
        <source>Please contact customer service ; if you see this message frequently.</source>
        <translation>Contacte o apoio ao cliente ; se esta mensagem aparecer com frequência.</translation>
    </message>
    <message>
        <source>change filament</source>
        <translation>mudar filamento</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>retomar</translation>
    </message>
    <message>
        <source>ADJUST PRINT SETTINGS</source>
        <translation>AJUSTAR DEFINIÇÕES DE IMPRESSÃO</translation>
    </message>
    <message>
        <source>adjust</source>
        <translation>ajustar</translation>
    </message>
    <message>
        <source>PRE-HEATING.PLEASE WAIT.</source>
        <translation>A PRÉ-AQUECER. AGUARDE.</translation>
    </message>
    <message>
        <source>load filament</source>
        <translation>carregar filamento</translation>
    </message>
    <message>
        <source>no filament loaded.</source>
        <translation>nenhum filamento carregado.</translation>
    </message>
    <message>
        <source>please make sure the build plate has been cleaned free of glue and a fresh layer of glue has been added.</source>
        <translation>certifique-se de que a plataforma de impressão foi limpa de cola e de que foi aplicada uma nova camada de cola.</translation>
    </message>
    <message>
        <source>MAY NOT BE ENOUGH FILAMENT ON THIS SPOOL.</source>
        <translation>PODE NÃO HAVER FILAMENTO SUFICIENTE NESTA BOBINA.</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>saltar</translation>
    </message>
    <message>
        <source>get started in 3 steps!</source>
        <translation>COMECE EM 3 PASSOS!</translation>
    </message>
    <message>
        <source>filament type detected:</source>
        <translation>tipo de filamento detetado:</translation>
    </message>
    <message>
        <source>view/edit settings</source>
        <translation>ver/editar definições</translation>
    </message>
    <message>
        <source>NO NETWORK CONNECTION. CONNECT NOW ?</source>
        <translation>SEM LIGAÇÃO DE REDE. LIGAR AGORA?</translation>
    </message>
    <message>
        <source>select language</source>
        <translation>selecionar idioma</translation>
    </message>
    <message>
        <source>ENSURE LEVELING SWITCH IS FREE</source>
        <translation>CERTIFIQUE-SE DE QUE O INTERRUPTOR DE NIVELAMENTO</translation>
    </message>
    <message>
        <source>OF GLUE RESIDUE</source>
        <translation>ESTÁ LIVRE DE RESÍDUOS DE COLA</translation>
    </message>
    <message>
        <source>connected to the internet. you can register product at www.example.com/register</source>
        <translation>ligado à Internet. pode registar o produto em www.example.com/register</translation>
    </message>
    <message>
        <source>your filament is now loaded. one more step!</source>
        <translation>o filamento está carregado. só falta um passo!</translation>
    </message>
    <message>
        <source>leveling is complete. your printer is now ready to use! build on!</source>
        <translation>nivelamento concluído. a sua impressora está pronta a usar! boas impressões!</translation>
    </message>
    <message>
        <source>connecting to internet</source>
        <translation>a ligar à Internet</translation>
    </message>
    <message>
        <source>DOWNLOADING FIRMWARE</source>
        <translation>A TRANSFERIR O FIRMWARE</translation>
    </message>
    <message>
        <source>delete file</source>
        <translation>eliminar ficheiro</translation>
    </message>
    <message>
        <source>open filament door</source>
        <translation>abrir a porta do filamento</translation>
    </message>
    <message>
        <source>feed filament into tube and secure spool</source>
        <translation>introduza o filamento no tubo e fixe a bobina</translation>
    </message>
    <message>
        <source>FEED FILAMENT UNTIL EXTRUDER GRABS IT</source>
        <translation>INTRODUZA O FILAMENTO ATÉ O EXTRUSOR O AGARRAR</translation>
    </message>
    <message>
        <source>value cannot be null</source>
        <translation>o valor não pode estar vazio.</translation>
    </message>
    <message>
        <source>EXTRUDER RANGE</source>
        <translation>INTERVALO DO EXTRUSOR</translation>
    </message>
    <message>
        <source>PLATFORM RANGE</source>
        <translation>INTERVALO DA PLATAFORMA</translation>
    </message>
    <message>
        <source>apply a thin layer of glue and</source>
        <translation>aplique uma camada fina de cola e</translation>
    </message>
    <message>
        <source>secure build platform in place</source>
        <translation>fixe a plataforma de impressão no lugar</translation>
    </message>
    <message>
        <source>no network</source>
        <translation>sem rede</translation>
    </message>
    <message>
        <source>copy file</source>
        <translation>copiar ficheiro</translation>
    </message>
    <message>
        <source>tolvan print</source>
        <translation>impressão Tolvan</translation>
    </message>
    <message>
        <source>polar print</source>
        <translation>impressão Polar</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>nuvem</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>nuvens</translation>
    </message>
    <message>
        <source>service tools</source>
        <translation>ferramentas de assistência</translation>
    </message>
    <message>
        <source>leveling switch</source>
        <translation>interruptor de nivelamento</translation>
    </message>
    <message>
        <source>exhaust fan</source>
        <translation>ventoinha de extração</translation>
    </message>
    <message>
        <source>screen calibration</source>
        <translation>calibração do ecrã</translation>
    </message>
    <message>
        <source>EMAIL ADDRESS</source>
        <translation>CONTA</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>ACCOUNT: </source>
        <translation>CONTA: </translation>
    </message>
    <message>
        <source>PIN: </source>
        <translation>PIN: </translation>
    </message>
    <message>
        <source>PIN IS INVALID.</source>
        <translation>O PIN É INVÁLIDO.</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>a verificar</translation>
    </message>
    <message>
        <source>the supplied e-mail address does not match an existing Polar Cloud account, the account does not have a PIN, or the supplied PIN does not match that of the account.</source>
        <translation>o endereço de e-mail indicado não corresponde ; a uma conta Polar Cloud existente, a conta ; não tem PIN ou o PIN indicado ; não corresponde ao da conta.</translation>
    </message>
    <message>
        <source>a printer already exists with the supplied MAC address and it is not owned by the supplied account.</source>
        <translation>já existe uma impressora com o endereço ; MAC indicado que não pertence ; à conta indicada.</translation>
    </message>
    <message>
        <source>an invalid public key value was supplied. The supplied public key must be a non-empty string.</source>
        <translation>foi indicado um valor de chave pública inválido. ; A chave pública indicada tem de ser ; uma cadeia não vazia.</translation>
    </message>
    <message>
        <source>the register command from the printer is missing the required mfg field.</source>
        <translation>falta o campo obrigatório mfg no ; comando de registo da impressora.</translation>
    </message>
    <message>
        <source>The mfg field in the register command specifies an unrecognized manufacture. Use test if testing.</source>
        <translation>O campo mfg do comando de registo indica ; um fabricante desconhecido. ; Utilize test para testes.</translation>
    </message>
    <message>
        <source>a server error of some sort has occurred; try again in a bit.</source>
        <translation>ocorreu um erro no servidor; tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>not able to connect</source>
        <translation>não foi possível ligar</translation>
    </message>
    <message>
        <source>A FAILED response indicates that either the hello command was missing required parameters or the signature did not agree with the public crypto key stored in the cloud for the printer.</source>
        <translation>Uma resposta FAILED indica que faltavam parâmetros ; obrigatórios no comando hello ou que a ; assinatura não correspondia à chave criptográfica pública ; guardada na nuvem para a impressora.</translation>
    </message>
    <message>
        <source>The print queue is empty.</source>
        <translation> A fila de impressão está vazia.</translation>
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
        <translation>para adicionar uma impressão à fila.</translation>
    </message>
    <message>
        <source>By selecting custom you accept liability for any damage caused by improper settings.</source>
        <translation>Ao selecionar personalizado, aceita a responsabilidade por quaisquer danos causados por definições inadequadas.</translation>
    </message>
    <message>
        <source>RFID Detecting....</source>
        <translation>A detetar RFID....</translation>
    </message>
    <message>
        <source>auto leveling</source>
        <translation>nivelamento automático</translation>
    </message>
    <message>
        <source>on the fly adjustments</source>
        <translation>ajustes durante a impressão</translation>
    </message>
    <message>
        <source>leveling switch angle:</source>
        <translation>ângulo do interruptor de nivelamento:</translation>
    </message>
    <message>
        <source>up</source>
        <translation>cima</translation>
    </message>
    <message>
        <source>down</source>
        <translation>baixo</translation>
    </message>
    <message>
        <source>test</source>
        <translation>testar</translation>
    </message>
    <message>
        <source>please do not turn off your printer.; The printer will restart with a delay ; before and after the calibration ; is selected.</source>
        <translation>não desligue a impressora.; A impressora vai reiniciar com um atraso ; antes e depois de a calibração ; ser selecionada.</translation>
    </message>
</context>
<context>
    <name>tolvanTip</name>
    <message>
        <source>please wait</source>
        <translation>aguarde</translation>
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
        <translation>erro</translation>
    </message>
    <message>
        <source>update</source>
        <translation>atualização</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>atenção</translation>
    </message>
    <message>
        <source>verifying build</source>
        <translation>a verificar a plataforma</translation>
    </message>
    <message>
        <source>platform is level</source>
        <translation>a plataforma está nivelada</translation>
    </message>
    <message>
        <source>verifying that the build platform is level</source>
        <translation>a verificar se a plataforma de impressão está nivelada</translation>
    </message>
    <message>
        <source>leveling is complete</source>
        <translation>nivelamento concluído</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>a transferir</translation>
    </message>
    <message>
        <source>not use now</source>
        <translation>indisponível de momento</translation>
    </message>
    <message>
        <source>filament completed</source>
        <translation>filamento pronto</translation>
    </message>
    <message>
        <source>filament change complete</source>
        <translation>mudança de filamento concluída</translation>
    </message>
    <message>
        <source>preparing for filament</source>
        <translation>a preparar o filamento</translation>
    </message>
    <message>
        <source>preparing to change filament</source>
        <translation>a preparar a mudança de filamento</translation>
    </message>
    <message>
        <source>register product now?</source>
        <translation>registar o produto agora?</translation>
    </message>
    <message>
        <source>network</source>
        <translation>rede</translation>
    </message>
    <message>
        <source>connecting to wifi</source>
        <translation>a ligar ao Wi-Fi</translation>
    </message>
    <message>
        <source>connected failed.</source>
        <translation>falha na ligação.</translation>
    </message>
    <message>
        <source>wifi connection timed out</source>
        <translation>a ligação Wi-Fi excedeu o tempo limite</translation>
    </message>
    <message>
        <source>getting new token</source>
        <translation>a obter um novo token</translation>
    </message>
    <message>
        <source>new token retrieved.</source>
        <translation>novo token obtido.</translation>
    </message>
    <message>
        <source>Your printer is not yet connected to the cloud.</source>
        <translation>A sua impressora ainda não está ligada à nuvem.</translation>
    </message>
    <message>
        <source>To do so please follow this link in browser or use QR code.</source>
        <translation>Para isso, abra este link no navegador ou utilize o código QR.</translation>
    </message>
    <message>
        <source>Your printer is linked to this cloud acount:</source>
        <translation>A sua impressora está associada a esta conta na nuvem:</translation>
    </message>
    <message>
        <source>Tolvan Tesvind Print Cloud will slice files automatically.</source>
        <translation>O Tolvan Tesvind Print Cloud vai fatiar os ficheiros automaticamente.</translation>
    </message>
    <message>
        <source>3DPrinterOS Print Cloud will slice files automatically.</source>
        <translation>O 3DPrinterOS Print Cloud vai fatiar os ficheiros automaticamente.</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>atualização do firmware</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponível</translation>
    </message>
    <message>
        <source>there is a firmware update available</source>
        <translation>está disponível uma atualização do firmware</translation>
    </message>
    <message>
        <source>download successful.</source>
        <translation>transferência concluída.</translation>
    </message>
    <message>
        <source>restart printer to finish update.</source>
        <translation>reinicie a impressora para concluir a atualização.</translation>
    </message>
    <message>
        <source>firmware is up to date.</source>
        <translation>o firmware está atualizado.</translation>
    </message>
    <message>
        <source>no updates avaliable.</source>
        <translation>não há atualizações disponíveis.</translation>
    </message>
    <message>
        <source>calibrating...</source>
        <translation>a calibrar...</translation>
    </message>
    <message>
        <source>calibration completed.</source>
        <translation>calibração concluída.</translation>
    </message>
    <message>
        <source>connected to ethernet</source>
        <translation>ligado por Ethernet</translation>
    </message>
    <message>
        <source>copying file...</source>
        <translation>a copiar ficheiro...</translation>
    </message>
    <message>
        <source>build time: </source>
        <translation>tempo de impressão: </translation>
    </message>
    <message>
        <source>building completed.</source>
        <translation>impressão concluída.</translation>
    </message>
    <message>
        <source>factory reset?</source>
        <translation>repor as definições de fábrica?</translation>
    </message>
    <message>
        <source>get new token?</source>
        <translation>obter um novo token?</translation>
    </message>
    <message>
        <source>;CAUTION.; DOOR IS OPEN.</source>
        <translation>;ATENÇÃO.; A PORTA ESTÁ ABERTA.</translation>
    </message>
    <message>
        <source>cancelling</source>
        <translation>a cancelar</translation>
    </message>
    <message>
        <source>filament has run out.</source>
        <translation>o filamento acabou.</translation>
    </message>
    <message>
        <source>filament has run out please reload to continue</source>
        <translation>o filamento acabou, volte a carregá-lo para continuar</translation>
    </message>
    <message>
        <source>filament jam</source>
        <translation>filamento encravado</translation>
    </message>
    <message>
        <source>preparing to build</source>
        <translation>a preparar a impressão</translation>
    </message>
    <message>
        <source>preparing to pause</source>
        <translation>a preparar a pausa</translation>
    </message>
    <message>
        <source>level sensor error please clear build plate, calibrate, and try again</source>
        <translation>erro do sensor de nivelamento, desimpeça a plataforma de impressão, calibre e tente novamente</translation>
    </message>
    <message>
        <source>QUICK TIP;FOR OPTIMIZED PERFORMANCE;WASH PLATFORM WITH WATER, REAPPLY;GLUE,AND LEVEL REGULARLY</source>
        <translation>DICA RÁPIDA;PARA UM DESEMPENHO ÓTIMO, LAVE A;PLATAFORMA COM ÁGUA, VOLTE A APLICAR;COLA E NIVELE REGULARMENTE</translation>
    </message>
    <message>
        <source>BUILD COMPLETE. CLEAR THE BUILD PLATFORM.</source>
        <translation>IMPRESSÃO CONCLUÍDA. DESIMPEÇA A PLATAFORMA DE IMPRESSÃO.</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>ligação perdida</translation>
    </message>
    <message>
        <source>waiting...</source>
        <translation>a aguardar...</translation>
    </message>
    <message>
        <source>level failed</source>
        <translation>falha no nivelamento</translation>
    </message>
    <message>
        <source>accept</source>
        <translation>aceitar</translation>
    </message>
    <message>
        <source>later</source>
        <translation>mais tarde</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>cancelar</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>tentar novamente</translation>
    </message>
    <message>
        <source>restart now</source>
        <translation>reiniciar agora</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>recusar</translation>
    </message>
    <message>
        <source>build</source>
        <translation>impressão</translation>
    </message>
    <message>
        <source>please choose the country and language</source>
        <translation>selecione o país e o idioma</translation>
    </message>
    <message>
        <source>insufficient DISK SPACE. </source>
        <translation>ESPAÇO EM DISCO insuficiente. </translation>
    </message>
</context>
</TS>

<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>BestResults</name>
    <message>
        <source>Legjobb eredmények:</source>
        <translation>Best results:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Használat: zardavi [KAPCSOLÓ...]
Védd meg vadászgépeddel az éjszakai várost az ellenséges repülőktől.

  -h, --help        kiírja ezt a súgót, és kilép
      --version     kiírja a játék változatát, és kilép
      --fullscreen  teljes képernyőn indul
      --mute        hang nélkül indul (az m billentyű be- és kikapcsolja)
      --language NYELV
                    ezúttal ezen a nyelven ír: hu (magyar, a játék saját
                    nyelve) vagy en (angol); a beállításokban megőrizhető
      --watch FÁJL  visszajátssza a megőrzött játékot (.zardavi-replay);
                    a FÁJL magában is elég

A Qt saját kapcsolóit (például -platform, -display, -qwindowgeometry,
-style) a játék továbbadja a Qt-nek.
Wayland asztalon 1-es nagyításnál a játék XWaylanden fut; 2-es vagy
nagyobb nagyításnál, vagy XWayland nélkül közvetlenül a Waylanden, ha a
Qt Wayland-bővítménye (qt6-wayland) telepítve van; X11 asztalon X11-en.
A -platform xcb mindig az X11-et, a -platform wayland a Waylandet
választja.
A játék a legjobb eredményeket és a visszajátszásokat a
~/.local/share/zardavi mappában őrzi.
</source>
        <translation>Usage: zardavi [OPTION...]
Defend the city at night against enemy planes in your fighter.

  -h, --help        print this help and exit
      --version     print the game's version and exit
      --fullscreen  start in full screen
      --mute        start without sound (the m key turns it off and on)
      --language LANGUAGE
                    write in this language this time: hu (Hungarian, the
                    game's own) or en (English); the settings can keep it
      --watch FILE  watch a kept game again (.zardavi-replay);
                    the FILE alone will do

Qt's own options (such as -platform, -display, -qwindowgeometry,
-style) are passed on to Qt.
On a Wayland desktop at scale 1 the game runs through XWayland; at scale 2
or more, or without XWayland, straight on Wayland, if Qt's Wayland
plugin (qt6-wayland) is installed; on an X11 desktop on X11.
-platform xcb always chooses X11, -platform wayland Wayland.
The game keeps its best results and replays in
~/.local/share/zardavi.
</translation>
    </message>
    <message>
        <source>Billentyűk: w, a, s, d (vagy a nyilak) repülés, f (vagy szóköz) rakéta,
i információ, q kilépés, p szünet, m hang ki/be, F2 új játék,
F11 teljes képernyő, F3 beállítások, v a leggyorsabb győzelem
visszajátszása.
Játékvezérlő: D-pad vagy bal kar repülés, A rakéta, Start szünet,
Back információ, ott Start beállítások.
</source>
        <translation>Keys: w, a, s, d (or the arrows) fly, f (or Space) missile,
i information, q quit, p pause, m sound off/on, F2 new game,
F11 full screen, F3 settings, v replay of the fastest victory.
Gamepad: D-pad or left stick fly, A missile, Start pause,
Back information, there Start settings.
</translation>
    </message>
    <message>
        <source>a(z) --language kapcsoló után hiányzik a nyelv (option --language needs hu or en)</source>
        <translation>option --language needs a language: hu or en</translation>
    </message>
    <message>
        <source>ismeretlen nyelv: %1 (unknown language; hu or en)</source>
        <translation>unknown language: %1 (hu or en)</translation>
    </message>
    <message>
        <source>egyszerre egy játék játszható vissza (one replay at a time)</source>
        <translation>one replay at a time</translation>
    </message>
    <message>
        <source>a(z) --watch kapcsoló után hiányzik a fájl (option --watch needs a file)</source>
        <translation>option --watch needs a file</translation>
    </message>
    <message>
        <source>fölösleges argumentum: %1 (unexpected argument; see zardavi --help)</source>
        <translation>unexpected argument: %1 (see zardavi --help)</translation>
    </message>
    <message>
        <source>ismeretlen kapcsoló: %1 (unknown option; see zardavi --help)</source>
        <translation>unknown option: %1 (see zardavi --help)</translation>
    </message>
    <message>
        <source>a(z) %1 kapcsoló után hiányzik az érték (option %1 needs a value)</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>Saját billentyűk (zardavi.conf), a fentiek helyett:
</source>
        <translation>Your own keys (zardavi.conf), instead of the above:
</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>a Wayland nem érhető el, a játék X11-en indul (Wayland unavailable: %1; starting on X11 instead)</source>
        <translation>Wayland unavailable (%1), the game starts on X11 instead</translation>
    </message>
    <message>
        <source>a kijelző nem érhető el, a játék ablaka nem nyitható meg (cannot open display %1)</source>
        <translation>cannot open display %1, the game's window cannot be opened</translation>
    </message>
    <message>
        <source>nincs X kijelző: Wayland alatt a játéknak a Qt Wayland-bővítménye (qt6-wayland) vagy az XWayland kell (no X display: DISPLAY is not set; on Wayland the game needs Qt's Wayland plugin, qt6-wayland, or XWayland)</source>
        <translation>no X display: DISPLAY is not set; on Wayland the game needs Qt's Wayland plugin (qt6-wayland) or XWayland</translation>
    </message>
    <message>
        <source>nincs kijelző, a játék ablaka nem nyitható meg (no display: DISPLAY is not set)</source>
        <translation>no display, the game's window cannot be opened (DISPLAY is not set)</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>A játék saját betűtípusai nem tölthetők be, a feliratok a gép betűtípusaival jelennek meg.</source>
        <translation>The game's own fonts could not be loaded; its texts are shown in the computer's fonts.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Találatok:</source>
        <translation>Hits:</translation>
    </message>
    <message>
        <source>Élet:</source>
        <translation>Lives:</translation>
    </message>
    <message>
        <source>Rakéta Betöltése</source>
        <translation>Missile Loading</translation>
    </message>
    <message>
        <source>Rakéták Száma:</source>
        <translation>Missiles Left:</translation>
    </message>
    <message>
        <source>Kilépés: " q "</source>
        <translation>Quit: " q "</translation>
    </message>
    <message>
        <source>Info:   " i "</source>
        <translation>Info:   " i "</translation>
    </message>
    <message>
        <source>RAKÉTA BETÖLTVE</source>
        <extracomment>Top left, in 30-point letters; the missile loaded.</extracomment>
        <translation>MISSILE LOADED</translation>
    </message>
    <message>
        <source>RAKÉTÁIDDAL PROBLÉMA MERÜLT FEL!</source>
        <extracomment>Top middle, in the labels' small letters: a missile launched while reloading.</extracomment>
        <translation>YOUR MISSILES HAVE A PROBLEM!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>Top left, in 40-point letters.</extracomment>
        <translation>GAME OVER</translation>
    </message>
    <message>
        <source>A GÉPED MEGSEMMISÜLT!</source>
        <extracomment>Under the end text, in 30-point letters from a third of the width: no wider than this.</extracomment>
        <translation>YOUR PLANE IS DESTROYED!</translation>
    </message>
    <message>
        <source>A VÁROST ELFOGLALTÁK!</source>
        <extracomment>Under the end text, in 30-point letters from a third of the width: no wider than this.</extracomment>
        <translation>THE CITY HAS FALLEN!</translation>
    </message>
    <message>
        <source>NYERTÉL</source>
        <extracomment>Top left, in 40-point letters.</extracomment>
        <translation>YOU WON</translation>
    </message>
    <message>
        <source>A VÁROS MEGMENEKÜLT!</source>
        <extracomment>Under the end text, in 30-point letters from a third of the width: no wider than this.</extracomment>
        <translation>THE CITY IS SAVED!</translation>
    </message>
</context>
<context>
    <name>Gamepad</name>
    <message>
        <source>a játékvezérlő nem használható, a billentyűzet igen (gamepad unavailable: %1)</source>
        <translation>the gamepad cannot be used, the keyboard still can (%1)</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>bal nyíl</source>
        <translation>left arrow</translation>
    </message>
    <message>
        <source>jobb nyíl</source>
        <translation>right arrow</translation>
    </message>
    <message>
        <source>fel nyíl</source>
        <translation>up arrow</translation>
    </message>
    <message>
        <source>le nyíl</source>
        <translation>down arrow</translation>
    </message>
    <message>
        <source>szóköz</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Játékvezérlő, %1 : </source>
        <translation>Gamepad, %1 : </translation>
    </message>
</context>
<context>
    <name>MessageBoxFailures</name>
    <message numerus="yes">
        <source>%1

(Ez a hiba %n alkalommal fordult elő.)</source>
        <translation>
            <numerusform>%1

(This happened %n time.)</numerusform><numerusform>%1

(This happened %n times.)</numerusform></translation>
    </message>
</context>
<context>
    <name>MoreKeys</name>
    <message>
        <source>' p ' : Szünet</source>
        <translation>' p ' : Pause</translation>
    </message>
    <message>
        <source>' m ' : Hang ki / be</source>
        <translation>' m ' : Sound off / on</translation>
    </message>
    <message>
        <source>' v ' : A leggyorsabb győzelem visszajátszása</source>
        <translation>' v ' : Replay of the fastest victory</translation>
    </message>
    <message>
        <source>F2 : Új játék</source>
        <translation>F2 : New game</translation>
    </message>
    <message>
        <source>F11 : Teljes képernyő</source>
        <translation>F11 : Full screen</translation>
    </message>
    <message>
        <source>F3 : Beállítások</source>
        <translation>F3 : Settings</translation>
    </message>
    <message>
        <source>Nyilak : Irányítás</source>
        <translation>Arrows : Controls</translation>
    </message>
    <message>
        <source>Szóköz : Rakéta</source>
        <translation>Space : Missile</translation>
    </message>
    <message>
        <source>Játékvezérlő : D-pad, A : Rakéta, Start : Szünet</source>
        <translation>Gamepad : D-pad, A : Missile, Start : Pause</translation>
    </message>
    <message>
        <source>További billentyűk:</source>
        <translation>More keys:</translation>
    </message>
    <message>
        <source>Saját billentyűk:</source>
        <translation>Your own keys:</translation>
    </message>
</context>
<context>
    <name>MuteSetting</name>
    <message>
        <source>nem olvasható, a hang szól</source>
        <translation>unreadable, the sound is on</translation>
    </message>
    <message>
        <source>érthetetlen beállítás, a hang szól</source>
        <translation>a setting not understood, the sound is on</translation>
    </message>
    <message>
        <source>nem menthető</source>
        <translation>cannot be saved</translation>
    </message>
</context>
<context>
    <name>PauseOverlay</name>
    <message>
        <source>SZÜNET</source>
        <extracomment>Over the paused game, in 72-pixel letters.</extracomment>
        <translation>PAUSED</translation>
    </message>
    <message>
        <source>P: folytatás</source>
        <translation>P: go on</translation>
    </message>
</context>
<context>
    <name>PictureSet</name>
    <message>
        <source>A játék egyik képe nem tölthető be: %1</source>
        <translation>One of the game's pictures cannot be loaded: %1</translation>
    </message>
</context>
<context>
    <name>PulseOutput</name>
    <message>
        <source>nem szól a hang, a játék hang nélkül megy tovább (no sound: %1)</source>
        <translation>no sound, the game goes on without it (%1)</translation>
    </message>
    <message>
        <source>nem szól a hang, a játék hang nélkül megy tovább (no sound thread)</source>
        <translation>no sound, the game goes on without it (no sound thread)</translation>
    </message>
    <message>
        <source>a zene nem szól, a kotta hibás (no music: %1)</source>
        <translation>no music, its score is faulty (%1)</translation>
    </message>
</context>
<context>
    <name>QtShell</name>
    <message>
        <source>Még nincs megőrzött győzelem</source>
        <translation>No victory kept yet</translation>
    </message>
    <message>
        <source>Hang: ki</source>
        <translation>Sound: off</translation>
    </message>
    <message>
        <source>Hang: be</source>
        <translation>Sound: on</translation>
    </message>
</context>
<context>
    <name>QtTimerDriver</name>
    <message>
        <source>Az időzítő nem hozható létre: %1</source>
        <translation>The game's timer cannot be made: %1</translation>
    </message>
    <message>
        <source>Az időzítő nem indítható: %1</source>
        <translation>The game's timer cannot be started: %1</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Új játék: F2</source>
        <translation>New game: F2</translation>
    </message>
    <message>
        <source>Idő: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source> – új rekord!</source>
        <translation> – a new record!</translation>
    </message>
    <message>
        <source> – %1. legjobb</source>
        <extracomment>The victory's place among the five fastest.</extracomment>
        <translation> – no. %1 of the fastest</translation>
    </message>
    <message>
        <source>%1. %2 · %3 élet · %4 kilövés · %5</source>
        <extracomment>Place, time, lives left, launches, the day (YYYY-MM-DD).</extracomment>
        <translation>%1. %2 · lives: %3 · launches: %4 · %5</translation>
    </message>
    <message>
        <source>Még nincs győzelem.</source>
        <translation>No victory yet.</translation>
    </message>
    <message>
        <source>Játék: %1 · győzelem: %2</source>
        <translation>Games: %1 · victories: %2</translation>
    </message>
    <message>
        <source>Lelőtték: %1 · a város elesett: %2</source>
        <translation>Shot down: %1 · city fallen: %2</translation>
    </message>
    <message>
        <source>Félbehagyva: %1</source>
        <translation>Left unfinished: %1</translation>
    </message>
</context>
<context>
    <name>ScaleFactors</name>
    <message>
        <source>a QT_SCALE_FACTOR értéke nem használható, a játék nélküle indul (QT_SCALE_FACTOR=%1 ignored: %2)</source>
        <translation>QT_SCALE_FACTOR=%1 cannot be used (%2), the game starts without it</translation>
    </message>
    <message>
        <source>a QT_SCREEN_SCALE_FACTORS nem használható elemei kimaradnak (QT_SCREEN_SCALE_FACTORS: %1 ignored: %2)</source>
        <translation>QT_SCREEN_SCALE_FACTORS: %1 left out, unusable (%2)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Előre</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Balra</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Hátra</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Jobbra</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Rakéta</source>
        <translation>Missile</translation>
    </message>
    <message>
        <source>Szünet</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Információ</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Új játék</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Hang ki / be</source>
        <translation>Sound off / on</translation>
    </message>
    <message>
        <source>Teljes képernyő</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Ki a teljes képernyőből</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1: nem olvasható, minden beállítás az alapértelmezett (%2)</source>
        <translation>%1: unreadable, every setting is its default (%2)</translation>
    </message>
    <message>
        <source>%1: hibás beállítás, helyette az alapértelmezett (%2)</source>
        <translation>%1: a setting that cannot be used, its default instead (%2)</translation>
    </message>
    <message>
        <source>%1: nem menthető (not saved: %2)</source>
        <translation>%1: cannot be saved (%2)</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Szünet, ha másik program kapja a billentyűzetet</source>
        <translation>Pause when another program takes the keyboard</translation>
    </message>
    <message>
        <source>Hang kikapcsolva</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>Alapértelmezett billentyűk</source>
        <translation>Default keys</translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>A billentyűk: nyomd meg egy művelet gombját, majd azt a billentyűt (vagy kettőt egymás után), amellyel ezentúl azt szeretnéd tenni. Esc: egy billentyű elég, vagy mégse.</source>
        <translation>The keys: press an action's button, then the key (or two, one after the other) you want to do it with from now on. Esc: one key will do, or cancel.</translation>
    </message>
    <message>
        <source>A játékvezérlő gombjai: nyomd meg egy művelet gombját, majd a játékvezérlőn azt a gombot (vagy kettőt); ugyanaz a gomb újra: egy elég.</source>
        <translation>The gamepad's buttons: press an action's button, then that button on the gamepad (or two); the same button again: one will do.</translation>
    </message>
    <message>
        <source>%1: nyomd meg a játékvezérlő új gombját (Esc: mégse).</source>
        <translation>%1: press the gamepad's new button (Esc: cancel).</translation>
    </message>
    <message>
        <source>Játékvezérlő: %1</source>
        <translation>Gamepad: %1</translation>
    </message>
    <message>
        <source>Újra a játék eredeti billentyűi.</source>
        <translation>The game's own keys again.</translation>
    </message>
    <message>
        <source>Nyelv</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>A játék szövegeinek nyelve. A játék magyar; a választás azonnal látszik, és a Mentéssel marad meg.</source>
        <translation>The language of the game's texts. The game is Hungarian; the choice shows at once, and Save keeps it.</translation>
    </message>
    <message>
        <source>az asztal ismétlése</source>
        <translation>the desktop's repeat</translation>
    </message>
    <message>
        <source>egyenletes</source>
        <translation>steady</translation>
    </message>
    <message>
        <source>Kormányzás</source>
        <translation>Steering</translation>
    </message>
    <message>
        <source>Az asztal ismétlése: a lenyomva tartott billentyű egyet lép, kis szünet után ismétel. Egyenletes: azonnal és egyenletesen lép, amíg lenyomva tartod, és két billentyű együtt átlósan visz.</source>
        <translation>The desktop's repeat: a held key steps once and repeats after a short wait. Steady: steps at once and evenly for as long as you hold it, and two keys together take you diagonally.</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Lassabban jár a játék minden órája: ugyanaz a játék, lassítva.</source>
        <translation>Every clock of the game runs slower: the same game, slowed down.</translation>
    </message>
    <message>
        <source>Ha másik programra váltasz, a játék megáll, és a p-ig áll.</source>
        <translation>When you switch to another program the game stops, and stays stopped until p.</translation>
    </message>
    <message>
        <source>A játék hangjai némák; az m billentyű is ki- és bekapcsolja.</source>
        <translation>The game's sounds are silent; the m key turns them off and on too.</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A(z) %1 gomb már foglalt: %2. Nyomj meg egy másikat.</source>
        <translation>The %1 button is taken already: %2. Press another one.</translation>
    </message>
    <message>
        <source>%1: a második gomb is, vagy ugyanaz újra, ha egy elég.</source>
        <translation>%1: the second button too, or the same again if one will do.</translation>
    </message>
    <message>
        <source>%1: nyomd meg az új billentyűt (Esc: mégse).</source>
        <translation>%1: press the new key (Esc: cancel).</translation>
    </message>
    <message>
        <source>Maradt a régi gomb.</source>
        <translation>The old button stays.</translation>
    </message>
    <message>
        <source>Maradt a régi billentyű.</source>
        <translation>The old key stays.</translation>
    </message>
    <message>
        <source>Ez a billentyű nem választható; nyomj meg egy másikat.</source>
        <translation>This key cannot be chosen; press another one.</translation>
    </message>
    <message>
        <source>A(z) %1 már foglalt: %2. Nyomj meg egy másikat.</source>
        <translation>%1 is taken already: %2. Press another one.</translation>
    </message>
    <message>
        <source>%1: nyomd meg a második billentyűt is, vagy Esc, ha egy elég.</source>
        <translation>%1: press the second key too, or Esc if one will do.</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>SpeedNote</name>
    <message>
        <source>Sebesség: %1 %</source>
        <translation>Speed: %1 %</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Kilépés</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Irányítás:   ' w ' : Előre</source>
        <extracomment>The keys under it stand 17 blanks in: the blanks after the colon put ' w ' above them.</extracomment>
        <translation>Controls:   ' w ' : Forward</translation>
    </message>
    <message>
        <source>' a ' : Balra</source>
        <translation>' a ' : Left</translation>
    </message>
    <message>
        <source>' s ' : Hátra</source>
        <translation>' s ' : Back</translation>
    </message>
    <message>
        <source>' d ' : Jobra</source>
        <translation>' d ' : Right</translation>
    </message>
    <message>
        <source>' q ' : Kilépés</source>
        <translation>' q ' : Quit</translation>
    </message>
    <message>
        <source>' i ' : Információ</source>
        <translation>' i ' : Information</translation>
    </message>
    <message>
        <source>' f ' : Rakéta</source>
        <translation>' f ' : Missile</translation>
    </message>
    <message>
        <source>Morvik semmilyen felelőséget nem válal a játék álltal okozott bármely kárért!</source>
        <extracomment>The liability notice, on one line of the memo where it fits.</extracomment>
        <translation>Morvik accepts no liability for any damage caused by the game!</translation>
    </message>
    <message>
        <source>© Morvik. Minden jog fenntartva.</source>
        <translation>© Morvik. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>VolumeRows</name>
    <message>
        <source>Zene</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Hangeffektusok</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <source>A játék alatt szóló zene hangereje; 0 %-nál nem szól. A szünetben megáll, a játék végén elhalkul.</source>
        <translation>How loud the music under the game plays; at 0 % it is silent. It stops in the pause and fades out at the game's end.</translation>
    </message>
    <message>
        <source>A kilövés, a találat, a robbanás és a többi hang ereje; amíg szólnak, a zene halkabb.</source>
        <translation>How loud the launch, the hits, the explosions and the other sounds are; while they sound, the music is lower.</translation>
    </message>
    <message>
        <source>A zene hangereje</source>
        <translation>Music volume</translation>
    </message>
    <message>
        <source>A hangeffektusok hangereje</source>
        <translation>Sound effects volume</translation>
    </message>
</context>
<context>
    <name>WatchWindow</name>
    <message>
        <source>VISSZAJÁTSZÁS  ·  P: szünet  ·  Q: vége</source>
        <translation>REPLAY  ·  P: pause  ·  Q: end</translation>
    </message>
    <message>
        <source>A VISSZAJÁTSZÁS VÉGE  ·  Q: vége</source>
        <translation>END OF THE REPLAY  ·  Q: end</translation>
    </message>
    <message>
        <source>A JÁTÉK ELTÉR A FELVÉTELTŐL  ·  Q: vége</source>
        <translation>THE GAME DEPARTS FROM THE RECORDING  ·  Q: end</translation>
    </message>
</context>
</TS>
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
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
A játék a legjobb eredményeket és a visszajátszásokat a(z)
%1 mappában,
a beállításokat a(z) %2 fájlban őrzi.
</source>
        <translation>Usage: zardavi [OPTION...]
Defend the city at night against enemy planes in your fighter.

  -h, --help        print this help and exit
      --version     print the game&apos;s version and exit
      --fullscreen  start in full screen
      --mute        start without sound (the m key turns it off and on)
      --language LANGUAGE
                    write in this language this time: hu (Hungarian, the
                    game&apos;s own) or en (English); the settings can keep it
      --watch FILE  watch a kept game again (.zardavi-replay);
                    the FILE alone will do

Qt&apos;s own options (such as -platform, -display, -qwindowgeometry,
-style) are passed on to Qt.
On a Wayland desktop at scale 1 the game runs through XWayland; at scale 2
or more, or without XWayland, straight on Wayland, if Qt&apos;s Wayland
plugin (qt6-wayland) is installed; on an X11 desktop on X11.
-platform xcb always chooses X11, -platform wayland Wayland.
The game keeps its best results and replays in
%1,
its settings in %2.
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
        <translation>cannot open display %1, the game&apos;s window cannot be opened</translation>
    </message>
    <message>
        <source>nincs X kijelző: Wayland alatt a játéknak a Qt Wayland-bővítménye (qt6-wayland) vagy az XWayland kell (no X display: DISPLAY is not set; on Wayland the game needs Qt&apos;s Wayland plugin, qt6-wayland, or XWayland)</source>
        <translation>no X display: DISPLAY is not set; on Wayland the game needs Qt&apos;s Wayland plugin (qt6-wayland) or XWayland</translation>
    </message>
    <message>
        <source>nincs kijelző, a játék ablaka nem nyitható meg (no display: DISPLAY is not set)</source>
        <translation>no display, the game&apos;s window cannot be opened (DISPLAY is not set)</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>A játék saját betűtípusai nem tölthetők be, a feliratok a gép betűtípusaival jelennek meg.</source>
        <translation>The game&apos;s own fonts could not be loaded; its texts are shown in the computer&apos;s fonts.</translation>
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
        <source>Kilépés: &quot; q &quot;</source>
        <translation>Quit: &quot; q &quot;</translation>
    </message>
    <message>
        <source>Info:   &quot; i &quot;</source>
        <translation>Info:   &quot; i &quot;</translation>
    </message>
    <message>
        <source>RAKÉTA BETÖLTVE</source>
        <extracomment>Top left, in 30-point letters; the missile loaded.</extracomment>
        <translation>MISSILE LOADED</translation>
    </message>
    <message>
        <source>RAKÉTÁIDDAL PROBLÉMA MERÜLT FEL!</source>
        <extracomment>Top middle, in the labels&apos; small letters: a missile launched while reloading.</extracomment>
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
    <name>KeptFile</name>
    <message>
        <source>a link nem követhető: %1</source>
        <translation>cannot follow the link: %1</translation>
    </message>
    <message>
        <source>mappa</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>a FIFO</translation>
    </message>
    <message>
        <source>eszköz</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>foglalat</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>valami más</source>
        <translation>something else</translation>
    </message>
    <message>
        <source>nincs ilyen fájl</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>már %1 ilyen fájl van</source>
        <translation>already %1 such files</translation>
    </message>
    <message>
        <source>nem közönséges fájl, hanem %1</source>
        <translation>not a regular file but %1</translation>
    </message>
    <message>
        <source>nem nézhető meg: %1</source>
        <translation>cannot look at it: %1</translation>
    </message>
    <message>
        <source>semmire sem mutató szimbolikus link</source>
        <translation>a symbolic link to nothing</translation>
    </message>
    <message>
        <source>a szimbolikus link nem közönséges fájlra mutat, hanem: %1</source>
        <translation>a symbolic link to %1, not to a regular file</translation>
    </message>
    <message>
        <source>a(z) %1 mappa nem hozható létre: %2</source>
        <translation>cannot make the folder %1: %2</translation>
    </message>
    <message>
        <source>hosszabb %1 bájtnál</source>
        <translation>longer than %1 bytes</translation>
    </message>
    <message>
        <source>nem hozható létre új fájl itt: %1: %2</source>
        <translation>cannot make a new file in %1: %2</translation>
    </message>
    <message>
        <source>nem írható</source>
        <translation>cannot write</translation>
    </message>
    <message>
        <source>nem írható ki a lemezre</source>
        <translation>cannot write it to the disk</translation>
    </message>
    <message>
        <source>az új fájl nem tehető a helyére</source>
        <translation>cannot put the new file in place</translation>
    </message>
</context>
<context>
    <name>KeptGames</name>
    <message>
        <source>nincs ilyen fájl</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>%1: nem menthető: %2</source>
        <translation>%1: not saved: %2</translation>
    </message>
    <message>
        <source>%1: %2; félretéve %3 néven, a számolás újrakezdődik</source>
        <translation>%1: %2; kept as %3, counting afresh</translation>
    </message>
    <message>
        <source>%1: %2; nem tehető félre (%3), az eredmények nem maradnak meg</source>
        <translation>%1: %2; cannot put it aside (%3), results not kept</translation>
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
    <name>LineProblem</name>
    <message>
        <source>%1. sor: %2</source>
        <translation>line %1: %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxFailures</name>
    <message numerus="yes">
        <source>%1

(Ez a hiba %n alkalommal fordult elő.)</source>
        <translation>
            <numerusform>%1

(This happened %n time.)</numerusform>
            <numerusform>%1

(This happened %n times.)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoreKeys</name>
    <message>
        <source>&apos; p &apos; : Szünet</source>
        <translation>&apos; p &apos; : Pause</translation>
    </message>
    <message>
        <source>&apos; m &apos; : Hang ki / be</source>
        <translation>&apos; m &apos; : Sound off / on</translation>
    </message>
    <message>
        <source>&apos; v &apos; : A leggyorsabb győzelem visszajátszása</source>
        <translation>&apos; v &apos; : Replay of the fastest victory</translation>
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
        <source>Saját billentyűk:</source>
        <translation>Your own keys:</translation>
    </message>
    <message>
        <source>További billentyűk a játékban:</source>
        <translation>More keys in the game:</translation>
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
    <name>Page</name>
    <message>
        <source>A böngésző nem őrzi meg az eredményeket és a játékokat; a játék így is megy.</source>
        <translation>The browser does not keep the results and the games; the game plays on.</translation>
    </message>
    <message>
        <source>Az utolsó játék mentése</source>
        <translation>Save the last game</translation>
    </message>
    <message>
        <source>Még nincs befejezett játék, amit menteni lehetne.</source>
        <translation>No game has ended yet that could be saved.</translation>
    </message>
    <message>
        <source>Teljes képernyő</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Visszajátszás megnyitása</source>
        <translation>Open a replay</translation>
    </message>
    <message>
        <source>túl nagy ahhoz, hogy visszajátszás legyen</source>
        <translation>too large to be a replay</translation>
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
        <translation>One of the game&apos;s pictures cannot be loaded: %1</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>%1-nál a játék több véletlen számot kér, mint amennyi a felvételben van</source>
        <translation>at %1 the game draws more random numbers than were recorded</translation>
    </message>
    <message>
        <source>%1-nál a játék már nem a felvett</source>
        <translation>at %1 the game is no longer the one recorded</translation>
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
        <translation>The game&apos;s timer cannot be made: %1</translation>
    </message>
    <message>
        <source>Az időzítő nem indítható: %1</source>
        <translation>The game&apos;s timer cannot be started: %1</translation>
    </message>
</context>
<context>
    <name>ReplayFile</name>
    <message>
        <source>nem Zardavi-visszajátszás</source>
        <translation>not a Zardavi replay</translation>
    </message>
    <message>
        <source>a sorok CR LF-re végződnek; a játék csak LF-et ír</source>
        <translation>lines ending in CR LF; the game ends them in LF alone</translation>
    </message>
    <message>
        <source>a játék sosem ír ilyen bájtot (%1)</source>
        <translation>a byte the game never writes (%1)</translation>
    </message>
    <message>
        <source>a vége után nincs sorvége: a fájl csonka</source>
        <translation>no newline after the end: the file is cut short</translation>
    </message>
    <message>
        <source>a játék újabb változata írta (%1. formátum)</source>
        <translation>made by a newer version of the game (format %1)</translation>
    </message>
    <message>
        <source>hiányzik a játék változata</source>
        <translation>expected the game&apos;s version</translation>
    </message>
    <message>
        <source>hiányzik a dátum</source>
        <translation>expected the date</translation>
    </message>
    <message>
        <source>hiányzik, hogyan ért véget a játék</source>
        <translation>expected how the game ended</translation>
    </message>
    <message>
        <source>hiányzik a játék hossza</source>
        <translation>expected the game&apos;s duration</translation>
    </message>
    <message>
        <source>hiányzik, meddig tart a felvétel (a játéknál nem rövidebb)</source>
        <translation>expected how long the record goes on, no shorter than the game</translation>
    </message>
    <message>
        <source>hiányzik a megmaradt életek száma</source>
        <translation>expected the lives left</translation>
    </message>
    <message>
        <source>hiányzik a kilövések száma</source>
        <translation>expected the launches</translation>
    </message>
    <message>
        <source>hiányzik az események száma (legfeljebb %1)</source>
        <translation>expected the number of events, at most %1</translation>
    </message>
    <message>
        <source>a visszajátszás előbb ér véget, mint az eseményei</source>
        <translation>the replay ends before its events do</translation>
    </message>
    <message>
        <source>a játékban nincs ilyen esemény</source>
        <translation>an event the game never makes</translation>
    </message>
    <message>
        <source>hiányzik az esemény ideje</source>
        <translation>expected the event&apos;s time</translation>
    </message>
    <message>
        <source>visszafelé halad az idő</source>
        <translation>the time goes backwards</translation>
    </message>
    <message>
        <source>rossz alakú esemény</source>
        <translation>an event of the wrong shape</translation>
    </message>
    <message>
        <source>hibás billentyűnév</source>
        <translation>a key&apos;s name that is malformed</translation>
    </message>
    <message>
        <source>hibás begépelt szöveg</source>
        <translation>a typed text that is malformed</translation>
    </message>
    <message>
        <source>a felvétel rövidebb az eseményeinél</source>
        <translation>the record is shorter than its events</translation>
    </message>
    <message>
        <source>hiányzik a mérések száma (legfeljebb %1)</source>
        <translation>expected the number of readings, at most %1</translation>
    </message>
    <message>
        <source>hiányzik egy mérés</source>
        <translation>expected a reading</translation>
    </message>
    <message>
        <source>hiányzik az ellenőrzések száma (eseményenként legfeljebb egy)</source>
        <translation>expected the number of checks, at most one an event</translation>
    </message>
    <message>
        <source>hiányzik egy ellenőrzés</source>
        <translation>expected a check</translation>
    </message>
    <message>
        <source>rossz sorrendben vannak az ellenőrzések</source>
        <translation>the checks are out of order</translation>
    </message>
    <message>
        <source>hiányzik a visszajátszás vége</source>
        <translation>expected the end of the replay</translation>
    </message>
    <message>
        <source>a visszajátszás vége után még van valami</source>
        <translation>more after the end of the replay</translation>
    </message>
    <message>
        <source>hosszabb bármely visszajátszásnál, amelyet a játék ír</source>
        <translation>longer than any replay the game writes</translation>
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
        <extracomment>The victory&apos;s place among the five fastest.</extracomment>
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
    <message>
        <source>a játék újabb változata írta</source>
        <translation>made by a newer version of the game</translation>
    </message>
    <message>
        <source>nem a játék eredményei</source>
        <translation>not the game&apos;s results</translation>
    </message>
    <message>
        <source>hiányzik a(z) %1 száma</source>
        <translation>expected the count of %1</translation>
    </message>
    <message>
        <source>hiányzik az eredmények vége</source>
        <translation>expected the end of the results</translation>
    </message>
    <message>
        <source>győzelem vagy a vége hiányzik</source>
        <translation>expected a victory or the end</translation>
    </message>
    <message>
        <source>hibás győzelem</source>
        <translation>a victory that is malformed</translation>
    </message>
    <message>
        <source>rossz sorrendben vannak a győzelmek</source>
        <translation>the victories are out of order</translation>
    </message>
    <message>
        <source>az eredmények vége után még van valami</source>
        <translation>more after the end of the results</translation>
    </message>
    <message>
        <source>nem egyeznek a számok</source>
        <translation>counts that do not add up</translation>
    </message>
    <message>
        <source>hosszabb bármely eredményfájlnál, amelyet a játék ír</source>
        <translation>longer than any results file the game writes</translation>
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
    <message>
        <source>a QT_SCREEN_SCALE_FACTORS túl nagy elemei a QT_SCALE_FACTOR mellett kimaradnak (QT_SCREEN_SCALE_FACTORS: %1 ignored: times QT_SCALE_FACTOR=%2, more than %3)</source>
        <translation>QT_SCREEN_SCALE_FACTORS: %1 left out, too large times QT_SCALE_FACTOR=%2 (more than %3)</translation>
    </message>
    <message>
        <source>a QT_SCALE_FACTOR mellett a játék ablaka nagyobb volna a képernyőnél, a játék nélküle indul (QT_SCALE_FACTOR=%1 ignored: the window would be larger than the screen's %2 pixels)</source>
        <translation>QT_SCALE_FACTOR=%1 left out: the game's window would be larger than the screen's %2 pixels</translation>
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
        <source>%1: nem menthető (%2)</source>
        <translation>%1: cannot be saved (%2)</translation>
    </message>
    <message>
        <source>%1: nem menthető, mert a régi nem tehető félre (%2)</source>
        <translation>%1: not saved, as the file as it was cannot be kept aside (%2)</translation>
    </message>
    <message>
        <source>%1: a régi fájl megőrizve itt: %2 (a mentés kihagyja a megjegyzéseket és amit a játék nem tudott használni)</source>
        <translation>%1: the file as it was is kept as %2 (the save leaves out its comments and what the game could not use)</translation>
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
        <source>A játékvezérlő gombjai: nyomd meg egy művelet gombját, majd a játékvezérlőn azt a gombot (vagy kettőt); ugyanaz a gomb újra: egy elég.</source>
        <translation>The gamepad&apos;s buttons: press an action&apos;s button, then that button on the gamepad (or two); the same button again: one will do.</translation>
    </message>
    <message>
        <source>%1: nyomd meg a játékvezérlő új gombját (Esc: mégse).</source>
        <translation>%1: press the gamepad&apos;s new button (Esc: cancel).</translation>
    </message>
    <message>
        <source>Játékvezérlő: %1</source>
        <translation>Gamepad: %1</translation>
    </message>
    <message>
        <source>Újra a játék eredeti billentyűi.</source>
        <translation>The game&apos;s own keys again.</translation>
    </message>
    <message>
        <source>Nyelv</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>A játék szövegeinek nyelve. A játék magyar; a választás azonnal látszik, és a Mentéssel marad meg.</source>
        <translation>The language of the game&apos;s texts. The game is Hungarian; the choice shows at once, and Save keeps it.</translation>
    </message>
    <message>
        <source>az asztal ismétlése</source>
        <translation>the desktop&apos;s repeat</translation>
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
        <translation>The desktop&apos;s repeat: a held key steps once and repeats after a short wait. Steady: steps at once and evenly for as long as you hold it, and two keys together take you diagonally.</translation>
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
        <translation>The game&apos;s sounds are silent; the m key turns them off and on too.</translation>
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
    <message>
        <source>A játék áll, amíg ez az ablak nyitva van; utána ott folytatódik, ahol megállt.</source>
        <translation>The game stands still while this window is open, and goes on from where it stopped.</translation>
    </message>
    <message>
        <source>A játék szünetel; a p folytatja.</source>
        <translation>The game is paused; p resumes it.</translation>
    </message>
    <message>
        <source>A billentyűk: nyomd meg egy művelet gombját, majd azt a billentyűt (vagy kettőt egymás után), amellyel ezentúl azt szeretnéd tenni. Esc: egy billentyű elég, vagy mégse; lenyomva tartva maga az Esc lesz a billentyű. Delete a művelet gombján: a művelet eredeti billentyűi.</source>
        <translation>The keys: press an action&apos;s button, then the key (or two, one after the other) you want to do it with from now on. Esc: one key will do, or cancel; held down, Esc itself is the key. Delete on an action&apos;s button: that action&apos;s own keys again.</translation>
    </message>
    <message>
        <source>%1: nyomd meg az új billentyűt (Esc: mégse; lenyomva tartva: az Esc).</source>
        <translation>%1: press the new key (Esc: cancel; held down: Esc itself).</translation>
    </message>
    <message>
        <source>A(z) %1 már foglalt: %2. Előbb ott adj másikat.</source>
        <translation>%1 is taken already: %2. Give that one another key first.</translation>
    </message>
    <message>
        <source>%1: újra az eredeti billentyűi.</source>
        <translation>%1: its own keys again.</translation>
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
    <name>SystemError</name>
    <message>
        <source>nincs ilyen fájl vagy mappa</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>nincs hozzá jogosultság</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>a művelet nem engedélyezett</source>
        <translation>the operation is not permitted</translation>
    </message>
    <message>
        <source>megtelt a lemez</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>elfogyott a lemezkvóta</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>túl nagy a fájl</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>csak olvasható fájlrendszer</source>
        <translation>a read-only file system</translation>
    </message>
    <message>
        <source>mappa, nem fájl</source>
        <translation>a folder, not a file</translation>
    </message>
    <message>
        <source>az útvonal egy része nem mappa</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>túl sok szimbolikus link egymás után</source>
        <translation>too many symbolic links in a row</translation>
    </message>
    <message>
        <source>túl hosszú név</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>már létezik</source>
        <translation>it exists already</translation>
    </message>
    <message>
        <source>foglalt</source>
        <translation>busy</translation>
    </message>
    <message>
        <source>bemeneti-kimeneti hiba</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>túl sok nyitott fájl</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>túl sok nyitott fájl a rendszerben</source>
        <translation>too many open files in the system</translation>
    </message>
    <message>
        <source>elfogyott a memória</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>átmenetileg nem lehetséges</source>
        <translation>not possible for the moment</translation>
    </message>
    <message>
        <source>megszakítva</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>érvénytelen érték</source>
        <translation>an invalid value</translation>
    </message>
    <message>
        <source>a kapcsolatot visszautasították</source>
        <translation>the connection was refused</translation>
    </message>
    <message>
        <source>lejárt az idő</source>
        <translation>timed out</translation>
    </message>
    <message>
        <source>%1. rendszerhiba (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Kilépés</source>
        <extracomment>The window&apos;s one button, 73 pixels wide: it closes this window and returns to the game, never ends the game.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Irányítás:   &apos; w &apos; : Előre</source>
        <extracomment>The keys under it stand 17 blanks in: the blanks after the colon put &apos; w &apos; above them.</extracomment>
        <translation>Controls:   &apos; w &apos; : Forward</translation>
    </message>
    <message>
        <source>&apos; a &apos; : Balra</source>
        <translation>&apos; a &apos; : Left</translation>
    </message>
    <message>
        <source>&apos; s &apos; : Hátra</source>
        <translation>&apos; s &apos; : Back</translation>
    </message>
    <message>
        <source>&apos; d &apos; : Jobra</source>
        <translation>&apos; d &apos; : Right</translation>
    </message>
    <message>
        <source>&apos; q &apos; : Kilépés</source>
        <translation>&apos; q &apos; : Quit</translation>
    </message>
    <message>
        <source>&apos; i &apos; : Információ</source>
        <translation>&apos; i &apos; : Information</translation>
    </message>
    <message>
        <source>&apos; f &apos; : Rakéta</source>
        <translation>&apos; f &apos; : Missile</translation>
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
<context>
    <name>WaylandProbe</name>
    <message>
        <source>nem beszél Wayland nyelven</source>
        <translation>does not speak Wayland</translation>
    </message>
    <message>
        <source>bontotta a kapcsolatot</source>
        <translation>closed the connection</translation>
    </message>
    <message>
        <source>%1 ms alatt nem válaszolt</source>
        <translation>did not answer within %1 ms</translation>
    </message>
    <message>
        <source>válasz nélkül bontotta a kapcsolatot</source>
        <translation>closed the connection without answering</translation>
    </message>
    <message>
        <source>túl hosszú név egy foglalathoz</source>
        <translation>the name is too long for a socket</translation>
    </message>
    <message>
        <source>nem fogad új kapcsolatot</source>
        <translation>takes no new connection</translation>
    </message>
</context>
</TS>

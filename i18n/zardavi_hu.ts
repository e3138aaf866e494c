<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="hu">
<context>
    <name>BestResults</name>
    <message>
        <source>Legjobb eredmények:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a(z) --language kapcsoló után hiányzik a nyelv (option --language needs hu or en)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ismeretlen nyelv: %1 (unknown language; hu or en)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>egyszerre egy játék játszható vissza (one replay at a time)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a(z) --watch kapcsoló után hiányzik a fájl (option --watch needs a file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fölösleges argumentum: %1 (unexpected argument; see zardavi --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ismeretlen kapcsoló: %1 (unknown option; see zardavi --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a(z) %1 kapcsoló után hiányzik az érték (option %1 needs a value)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saját billentyűk (zardavi.conf), a fentiek helyett:
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>nincs X kijelző: Wayland alatt a játéknak a Qt Wayland-bővítménye (qt6-wayland) vagy az XWayland kell (no X display: DISPLAY is not set; on Wayland the game needs Qt&apos;s Wayland plugin, qt6-wayland, or XWayland)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nincs kijelző, a játék ablaka nem nyitható meg (no display: DISPLAY is not set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Wayland nem érhető el, a játék X11-en indul (Wayland unavailable: %1; starting on X11 instead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a kijelző nem érhető el, a játék ablaka nem nyitható meg (cannot open display %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>A játék saját betűtípusai nem tölthetők be, a feliratok a gép betűtípusaival jelennek meg.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Találatok:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Élet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rakéta Betöltése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rakéták Száma:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilépés: &quot; q &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info:   &quot; i &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAKÉTA BETÖLTVE</source>
        <extracomment>Top left, in 30-point letters; the missile loaded.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAKÉTÁIDDAL PROBLÉMA MERÜLT FEL!</source>
        <extracomment>Top middle, in the labels&apos; small letters: a missile launched while reloading.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>Top left, in 40-point letters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A GÉPED MEGSEMMISÜLT!</source>
        <extracomment>Under the end text, in 30-point letters from a third of the width: no wider than this.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A VÁROST ELFOGLALTÁK!</source>
        <extracomment>Under the end text, in 30-point letters from a third of the width: no wider than this.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NYERTÉL</source>
        <extracomment>Top left, in 40-point letters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A VÁROS MEGMENEKÜLT!</source>
        <extracomment>Under the end text, in 30-point letters from a third of the width: no wider than this.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Gamepad</name>
    <message>
        <source>a játékvezérlő nem használható, a billentyűzet igen (gamepad unavailable: %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptFile</name>
    <message>
        <source>a link nem követhető: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mappa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eszköz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>foglalat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valami más</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nem közönséges fájl, hanem %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nem nézhető meg: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semmire sem mutató szimbolikus link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a szimbolikus link nem közönséges fájlra mutat, hanem: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a(z) %1 mappa nem hozható létre: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hosszabb %1 bájtnál</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nem hozható létre új fájl itt: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nem írható</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nem írható ki a lemezre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>az új fájl nem tehető a helyére</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nincs ilyen fájl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>már %1 ilyen fájl van</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptGames</name>
    <message>
        <source>nincs ilyen fájl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nem menthető: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; félretéve %3 néven, a számolás újrakezdődik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; nem tehető félre (%3), az eredmények nem maradnak meg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>bal nyíl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jobb nyíl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fel nyíl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nyíl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>szóköz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Játékvezérlő, %1 : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineProblem</name>
    <message>
        <source>%1. sor: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxFailures</name>
    <message numerus="yes">
        <source>%1

(Ez a hiba %n alkalommal fordult elő.)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoreKeys</name>
    <message>
        <source>&apos; p &apos; : Szünet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; m &apos; : Hang ki / be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; v &apos; : A leggyorsabb győzelem visszajátszása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2 : Új játék</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11 : Teljes képernyő</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F3 : Beállítások</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nyilak : Irányítás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szóköz : Rakéta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Játékvezérlő : D-pad, A : Rakéta, Start : Szünet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saját billentyűk:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>További billentyűk a játékban:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MuteSetting</name>
    <message>
        <source>nem olvasható, a hang szól</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>érthetetlen beállítás, a hang szól</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nem menthető</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>A böngésző nem őrzi meg az eredményeket és a játékokat; a játék így is megy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az utolsó játék mentése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Még nincs befejezett játék, amit menteni lehetne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teljes képernyő</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visszajátszás megnyitása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>túl nagy ahhoz, hogy visszajátszás legyen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PauseOverlay</name>
    <message>
        <source>SZÜNET</source>
        <extracomment>Over the paused game, in 72-pixel letters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P: folytatás</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureSet</name>
    <message>
        <source>A játék egyik képe nem tölthető be: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>%1-nál a játék több véletlen számot kér, mint amennyi a felvételben van</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-nál a játék már nem a felvett</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PulseOutput</name>
    <message>
        <source>nem szól a hang, a játék hang nélkül megy tovább (no sound thread)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nem szól a hang, a játék hang nélkül megy tovább (no sound: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a zene nem szól, a kotta hibás (no music: %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtShell</name>
    <message>
        <source>Még nincs megőrzött győzelem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hang: ki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hang: be</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtTimerDriver</name>
    <message>
        <source>Az időzítő nem hozható létre: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az időzítő nem indítható: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplayFile</name>
    <message>
        <source>nem Zardavi-visszajátszás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a játék újabb változata írta (%1. formátum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiányzik a játék változata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiányzik a dátum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiányzik, hogyan ért véget a játék</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiányzik a játék hossza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiányzik, meddig tart a felvétel (a játéknál nem rövidebb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiányzik a megmaradt életek száma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiányzik a kilövések száma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiányzik az események száma (legfeljebb %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a visszajátszás előbb ér véget, mint az eseményei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a játékban nincs ilyen esemény</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiányzik az esemény ideje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>visszafelé halad az idő</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rossz alakú esemény</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hibás billentyűnév</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hibás begépelt szöveg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a felvétel rövidebb az eseményeinél</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiányzik a mérések száma (legfeljebb %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiányzik egy mérés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiányzik az ellenőrzések száma (eseményenként legfeljebb egy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiányzik egy ellenőrzés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rossz sorrendben vannak az ellenőrzések</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiányzik a visszajátszás vége</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a visszajátszás vége után még van valami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hosszabb bármely visszajátszásnál, amelyet a játék ír</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a sorok CR LF-re végződnek; a játék csak LF-et ír</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a játék sosem ír ilyen bájtot (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a vége után nincs sorvége: a fájl csonka</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Új játék: F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idő: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – új rekord!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – %1. legjobb</source>
        <extracomment>The victory&apos;s place among the five fastest.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2 · %3 élet · %4 kilövés · %5</source>
        <extracomment>Place, time, lives left, launches, the day (YYYY-MM-DD).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Még nincs győzelem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Játék: %1 · győzelem: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lelőtték: %1 · a város elesett: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Félbehagyva: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a játék újabb változata írta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nem a játék eredményei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiányzik a(z) %1 száma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiányzik az eredmények vége</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>győzelem vagy a vége hiányzik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hibás győzelem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rossz sorrendben vannak a győzelmek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>az eredmények vége után még van valami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nem egyeznek a számok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hosszabb bármely eredményfájlnál, amelyet a játék ír</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScaleFactors</name>
    <message>
        <source>a QT_SCALE_FACTOR értéke nem használható, a játék nélküle indul (QT_SCALE_FACTOR=%1 ignored: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a QT_SCREEN_SCALE_FACTORS nem használható elemei kimaradnak (QT_SCREEN_SCALE_FACTORS: %1 ignored: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a QT_SCALE_FACTOR mellett a játék ablaka nagyobb volna a képernyőnél, a játék nélküle indul (QT_SCALE_FACTOR=%1 ignored: the window would be larger than the screen&apos;s %2 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a QT_SCREEN_SCALE_FACTORS túl nagy elemei a QT_SCALE_FACTOR mellett kimaradnak (QT_SCREEN_SCALE_FACTORS: %1 ignored: times QT_SCALE_FACTOR=%2, more than %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Előre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hátra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jobbra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rakéta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szünet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Információ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Új játék</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hang ki / be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teljes képernyő</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ki a teljes képernyőből</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1: nem olvasható, minden beállítás az alapértelmezett (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: hibás beállítás, helyette az alapértelmezett (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nem menthető (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nem menthető, mert a régi nem tehető félre (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a régi fájl megőrizve itt: %2 (a mentés kihagyja a megjegyzéseket és amit a játék nem tudott használni)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Szünet, ha másik program kapja a billentyűzetet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hang kikapcsolva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alapértelmezett billentyűk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A játékvezérlő gombjai: nyomd meg egy művelet gombját, majd a játékvezérlőn azt a gombot (vagy kettőt); ugyanaz a gomb újra: egy elég.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nyomd meg a játékvezérlő új gombját (Esc: mégse).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Játékvezérlő: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Újra a játék eredeti billentyűi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nyelv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A játék szövegeinek nyelve. A játék magyar; a választás azonnal látszik, és a Mentéssel marad meg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>az asztal ismétlése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>egyenletes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kormányzás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az asztal ismétlése: a lenyomva tartott billentyű egyet lép, kis szünet után ismétel. Egyenletes: azonnal és egyenletesen lép, amíg lenyomva tartod, és két billentyű együtt átlósan visz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lassabban jár a játék minden órája: ugyanaz a játék, lassítva.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ha másik programra váltasz, a játék megáll, és a p-ig áll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A játék hangjai némák; az m billentyű is ki- és bekapcsolja.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) %1 gomb már foglalt: %2. Nyomj meg egy másikat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a második gomb is, vagy ugyanaz újra, ha egy elég.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maradt a régi gomb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maradt a régi billentyű.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ez a billentyű nem választható; nyomj meg egy másikat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) %1 már foglalt: %2. Nyomj meg egy másikat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nyomd meg a második billentyűt is, vagy Esc, ha egy elég.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A játék áll, amíg ez az ablak nyitva van; utána ott folytatódik, ahol megállt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A játék szünetel; a p folytatja.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A billentyűk: nyomd meg egy művelet gombját, majd azt a billentyűt (vagy kettőt egymás után), amellyel ezentúl azt szeretnéd tenni. Esc: egy billentyű elég, vagy mégse; lenyomva tartva maga az Esc lesz a billentyű. Delete a művelet gombján: a művelet eredeti billentyűi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nyomd meg az új billentyűt (Esc: mégse; lenyomva tartva: az Esc).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) %1 már foglalt: %2. Előbb ott adj másikat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: újra az eredeti billentyűi.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeedNote</name>
    <message>
        <source>Sebesség: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>nincs ilyen fájl vagy mappa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nincs hozzá jogosultság</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a művelet nem engedélyezett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>megtelt a lemez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elfogyott a lemezkvóta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>túl nagy a fájl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>csak olvasható fájlrendszer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mappa, nem fájl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>az útvonal egy része nem mappa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>túl sok szimbolikus link egymás után</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>túl hosszú név</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>már létezik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>foglalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bemeneti-kimeneti hiba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>túl sok nyitott fájl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>túl sok nyitott fájl a rendszerben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elfogyott a memória</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>átmenetileg nem lehetséges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>megszakítva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>érvénytelen érték</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a kapcsolatot visszautasították</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lejárt az idő</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. rendszerhiba (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Kilépés</source>
        <extracomment>The window&apos;s one button, 73 pixels wide: it closes this window and returns to the game, never ends the game.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irányítás:   &apos; w &apos; : Előre</source>
        <extracomment>The keys under it stand 17 blanks in: the blanks after the colon put &apos; w &apos; above them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; a &apos; : Balra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; s &apos; : Hátra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; d &apos; : Jobra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; q &apos; : Kilépés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; i &apos; : Információ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; f &apos; : Rakéta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvik semmilyen felelőséget nem válal a játék álltal okozott bármely kárért!</source>
        <extracomment>The liability notice, on one line of the memo where it fits.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© Morvik. Minden jog fenntartva.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VolumeRows</name>
    <message>
        <source>Zene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hangeffektusok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A játék alatt szóló zene hangereje; 0 %-nál nem szól. A szünetben megáll, a játék végén elhalkul.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A kilövés, a találat, a robbanás és a többi hang ereje; amíg szólnak, a zene halkabb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A zene hangereje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hangeffektusok hangereje</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchWindow</name>
    <message>
        <source>VISSZAJÁTSZÁS  ·  P: szünet  ·  Q: vége</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A VISSZAJÁTSZÁS VÉGE  ·  Q: vége</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A JÁTÉK ELTÉR A FELVÉTELTŐL  ·  Q: vége</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaylandProbe</name>
    <message>
        <source>nem beszél Wayland nyelven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bontotta a kapcsolatot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms alatt nem válaszolt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>válasz nélkül bontotta a kapcsolatot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>túl hosszú név egy foglalathoz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nem fogad új kapcsolatot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

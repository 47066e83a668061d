<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Canopia</name>
    <message>
        <source>MARROWBY</source>
        <translation>MARROWBY</translation>
    </message>
    <message>
        <source>CANOPIA</source>
        <translation>CANOPIA</translation>
    </message>
    <message>
        <source>Version 2</source>
        <translation>Version 2</translation>
    </message>
    <message>
        <source>Programmed and Designed by: </source>
        <translation>Programmiert und gestaltet von: </translation>
    </message>
    <message>
        <source>With thanks to:</source>
        <translation>Mit Dank an:</translation>
    </message>
    <message>
        <source>Up-to-date versions of this program are on our web site. Contact us at </source>
        <translation>Aktuelle Versionen dieses Programms gibt es auf unserer Website. Schreib uns an </translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Height (cm)</source>
        <translation>Höhe (cm)</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Health bar</source>
        <translation>Gesundheitsbalken</translation>
    </message>
    <message>
        <source>Plant %1</source>
        <translation>Pflanze %1</translation>
    </message>
    <message>
        <source>Days since potting</source>
        <translation>Tage seit dem Eintopfen</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Markt</translation>
    </message>
    <message>
        <source>Game day</source>
        <translation>Spieltag</translation>
    </message>
    <message>
        <source>Price per ounce (£)</source>
        <translation>Preis pro Unze (£)</translation>
    </message>
    <message>
        <source>Cash (£)</source>
        <translation>Bargeld (£)</translation>
    </message>
    <message>
        <source>Price per ounce</source>
        <translation>Preis pro Unze</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Bargeld</translation>
    </message>
    <message>
        <source>The charts cannot be shown: the chart library was not found.
Looked for: </source>
        <translation>Die Diagramme können nicht angezeigt werden: Die Diagrammbibliothek wurde nicht gefunden.
Gesucht wurde: </translation>
    </message>
    <message>
        <source>Grow Chart</source>
        <translation>Wachstumsdiagramm</translation>
    </message>
    <message>
        <source>Market Chart</source>
        <translation>Marktdiagramm</translation>
    </message>
    <message>
        <source>Nothing to draw yet: the chart grows with every turn of a game.</source>
        <translation>Noch nichts zu zeichnen: Das Diagramm wächst mit jeder Runde eines Spiels.</translation>
    </message>
    <message>
        <source>No plant has been potted yet.</source>
        <translation>Es wurde noch keine Pflanze eingetopft.</translation>
    </message>
    <message>
        <source>Cheat Passwords</source>
        <translation>Cheat-Passwörter</translation>
    </message>
    <message>
        <source>Cheat password</source>
        <translation>Cheat-Passwort</translation>
    </message>
    <message>
        <source>What the cheat does</source>
        <translation>Was der Cheat bewirkt</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Activate Cheat</source>
        <translation>Cheat aktivieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Continue Last Game</source>
        <translation>Letztes Spiel &amp;fortsetzen</translation>
    </message>
    <message>
        <source>There is no per-user data folder to keep the game in.</source>
        <translation>Es gibt keinen persönlichen Datenordner, in dem das Spiel aufbewahrt werden kann.</translation>
    </message>
    <message>
        <source>Looking for the last game...</source>
        <translation>Das letzte Spiel wird gesucht …</translation>
    </message>
    <message>
        <source>No game has been kept to continue yet.</source>
        <translation>Es wurde noch kein Spiel zum Fortsetzen aufbewahrt.</translation>
    </message>
    <message>
        <source>The last game cannot be continued: %1 (%2)</source>
        <translation>Das letzte Spiel kann nicht fortgesetzt werden: %1 (%2)</translation>
    </message>
    <message>
        <source>The last game was lost.</source>
        <translation>Das letzte Spiel ging verloren.</translation>
    </message>
    <message>
        <source>Continue the game you were playing when you last left.</source>
        <translation>Setzt das Spiel fort, das du beim letzten Beenden gespielt hast.</translation>
    </message>
    <message>
        <source>The game cannot be kept to continue later: %1</source>
        <translation>Das Spiel kann nicht zum späteren Fortsetzen aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>There is no game to continue.</source>
        <translation>Es gibt kein Spiel zum Fortsetzen.</translation>
    </message>
    <message>
        <source>The last game cannot be continued: %1

%2</source>
        <translation>Das letzte Spiel kann nicht fortgesetzt werden: %1

%2</translation>
    </message>
    <message>
        <source>The last game was lost; there is no game to continue.</source>
        <translation>Das letzte Spiel ging verloren; es gibt kein Spiel zum Fortsetzen.</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>Letztes Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Harvesting</source>
        <translation>Ernte</translation>
    </message>
    <message>
        <source>Harvest</source>
        <translation>Ernten</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Verkaufen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Pflanzen</translation>
    </message>
    <message>
        <source>Harvest plant %1</source>
        <translation>Pflanze %1 ernten</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Unzen</translation>
    </message>
    <message>
        <source>Stash</source>
        <translation>Vorrat</translation>
    </message>
    <message>
        <source>Harvested Strain</source>
        <translation>Geerntete Sorte</translation>
    </message>
    <message>
        <source>Oz.</source>
        <translation>Unzen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Sell stash row %1</source>
        <translation>Vorratszeile %1 verkaufen</translation>
    </message>
    <message>
        <source>Note: The value of your harvested plants will change regularly, refer to the market form for more information.</source>
        <translation>Hinweis: Der Wert deiner geernteten Pflanzen ändert sich regelmäßig. Mehr dazu im Marktfenster.</translation>
    </message>
    <message>
        <source>Canopia Help Section</source>
        <translation>Canopia-Hilfe</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>For news, more seeds and the online forum about Canopia, visit us at </source>
        <translation>Neuigkeiten, weitere Samen und das Online-Forum zu Canopia findest du bei uns unter </translation>
    </message>
    <message>
        <source>Help Information</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Previous Information</source>
        <translation>Frühere Informationen</translation>
    </message>
    <message>
        <source> The information in the box above lists all previous feedback given</source>
        <translation> Das Feld oben listet alle bisherigen Rückmeldungen auf</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Set Level</source>
        <translation>Stufe wählen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Please select your level in relation to growing and program knowledge, this will determine the help you recieve thoughout your grow. </source>
        <translation>Bitte wähle deine Stufe nach deinen Kenntnissen im Anbau und mit dem Programm. Davon hängt ab, wie viel Hilfe du während deines Anbaus bekommst. </translation>
    </message>
    <message>
        <source>Novice (level 1)</source>
        <translation>Anfänger (Stufe 1)</translation>
    </message>
    <message>
        <source>Intermediate (level 2)</source>
        <translation>Fortgeschritten (Stufe 2)</translation>
    </message>
    <message>
        <source>Expert (level 3)</source>
        <translation>Experte (Stufe 3)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Plant Lighting</source>
        <translation>Pflanzenbeleuchtung</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Lampen</translation>
    </message>
    <message>
        <source>Available Types</source>
        <translation>Verfügbare Arten</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Select lamp %1</source>
        <translation>Lampe %1 auswählen</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Marrowby</source>
        <translation>Marrowby</translation>
    </message>
    <message>
        <source>Canopia Version 2</source>
        <translation>Canopia Version 2</translation>
    </message>
    <message>
        <source>Canopia - Marrowby</source>
        <translation>Canopia - Marrowby</translation>
    </message>
    <message>
        <source>&amp;Seeds</source>
        <translation>&amp;Samen</translation>
    </message>
    <message>
        <source>&amp;Water</source>
        <translation>&amp;Wässern</translation>
    </message>
    <message>
        <source>&amp;Lights</source>
        <translation>&amp;Lampen</translation>
    </message>
    <message>
        <source>&amp;Pots</source>
        <translation>&amp;Töpfe</translation>
    </message>
    <message>
        <source>Ha&amp;rvest</source>
        <translation>E&amp;rnten</translation>
    </message>
    <message>
        <source>Shoppin&amp;g</source>
        <translation>Ein&amp;kaufen</translation>
    </message>
    <message>
        <source>V&amp;alue</source>
        <translation>&amp;Marktwert</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>1 Da&amp;y</source>
        <translation>&amp;1 Tag</translation>
    </message>
    <message>
        <source>&amp;6 Hours</source>
        <translation>&amp;6 Stunden</translation>
    </message>
    <message>
        <source>Canopia</source>
        <translation>Canopia</translation>
    </message>
    <message>
        <source>I&amp;nformation / Tips</source>
        <translation>I&amp;nformationen / Tipps</translation>
    </message>
    <message>
        <source> 0%                  50%               100%</source>
        <translation> 0%                  50%               100%</translation>
    </message>
    <message>
        <source> 68oF              81.5oF             95oF</source>
        <translation> 68oF              81.5oF             95oF</translation>
    </message>
    <message>
        <source>H&amp;umidity</source>
        <translation>L&amp;uftfeuchtigkeit</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>Tem&amp;peratur</translation>
    </message>
    <message>
        <source>l&amp;IGHT DISTANCE FROM PLANT</source>
        <translation>Lampena&amp;bstand zur Pflanze</translation>
    </message>
    <message>
        <source>Light distance from plant %1</source>
        <translation>Lampenabstand zu Pflanze %1</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Personal Use:</source>
        <translation>Eigenbedarf:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Open and Save</source>
        <translation>Spiel &amp;laden und speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Previous Information</source>
        <translation>&amp;Frühere Informationen</translation>
    </message>
    <message>
        <source>&amp;Cheat Passwords</source>
        <translation>&amp;Cheat-Passwörter</translation>
    </message>
    <message>
        <source>O&amp;bjectives</source>
        <translation>&amp;Ziele</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Stufe</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Quick Clock</source>
        <translation>&amp;Schnelle Uhr</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Canopia</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1oF</source>
        <translation>%1 °F</translation>
    </message>
    <message>
        <source>%1 in</source>
        <translation>%1 Zoll</translation>
    </message>
    <message>
        <source>Day %1 · Week %2</source>
        <translation>Tag %1 · Woche %2</translation>
    </message>
    <message>
        <source>Harvest Value </source>
        <translation>Erntewert </translation>
    </message>
    <message>
        <source>Pounds Per Ounce</source>
        <translation>Pfund pro Unze</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Prices are per ounce and will change regularly. You can buy to use for personal use or to sell if the price goes up.</source>
        <translation>Die Preise gelten pro Unze und ändern sich regelmäßig. Du kannst für den Eigenbedarf kaufen oder um bei steigendem Preis wieder zu verkaufen.</translation>
    </message>
    <message>
        <source>Canopia Objectives</source>
        <translation>Canopia-Ziele</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Strains Grown</source>
        <translation>Angebaute Sorten</translation>
    </message>
    <message>
        <source>Strain</source>
        <translation>Sorte</translation>
    </message>
    <message>
        <source>Light &amp;Cycle (24/0, 18/6 or 12/12)</source>
        <translation>Licht&amp;zyklus (24/0, 18/6 oder 12/12)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Last Added Water</source>
        <translation>Zuletzt gewässert</translation>
    </message>
    <message>
        <source> hours ago</source>
        <translation> Stunden her</translation>
    </message>
    <message>
        <source>Last Added Nutrients</source>
        <translation>Zuletzt gedüngt</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Pot Size</source>
        <translation>Topfgröße</translation>
    </message>
    <message>
        <source>Soil pH</source>
        <translation>pH-Wert der Erde</translation>
    </message>
    <message>
        <source>S&amp;elect</source>
        <translation>Aus&amp;gewählt</translation>
    </message>
    <message>
        <source>HEALTH</source>
        <translation>GESUNDHEIT</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>Blüte</translation>
    </message>
    <message>
        <source>Percent Complete:</source>
        <translation>Fortschritt in Prozent:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Plant Yield:</source>
        <translation>Ertrag der Pflanze:</translation>
    </message>
    <message>
        <source> oz.</source>
        <translation> Unzen</translation>
    </message>
    <message>
        <source>Days of growth</source>
        <translation>Wachstumstage</translation>
    </message>
    <message>
        <source>PLANT %1 - DAY</source>
        <translation>PFLANZE %1 - TAG</translation>
    </message>
    <message>
        <source>Buy Compost/Pots</source>
        <translation>Erde/Töpfe kaufen</translation>
    </message>
    <message>
        <source>Medium Compost</source>
        <translation>Pflanzerde</translation>
    </message>
    <message>
        <source>Select compost bag %1</source>
        <translation>Erdsack %1 auswählen</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Wegwerfen</translation>
    </message>
    <message>
        <source>Discard compost bag %1</source>
        <translation>Erdsack %1 wegwerfen</translation>
    </message>
    <message>
        <source>3.5&quot; pot</source>
        <translation>3,5&quot;-Topf</translation>
    </message>
    <message>
        <source>5.0&quot; pot</source>
        <translation>5,0&quot;-Topf</translation>
    </message>
    <message>
        <source>1 gallon container</source>
        <translation>1-Gallonen-Kübel</translation>
    </message>
    <message>
        <source>3 gallon container</source>
        <translation>3-Gallonen-Kübel</translation>
    </message>
    <message>
        <source>Medium Size</source>
        <translation>Topfgröße</translation>
    </message>
    <message>
        <source>Additional Mix</source>
        <translation>Zusätze</translation>
    </message>
    <message>
        <source>Add Vermiculite</source>
        <translation>Vermiculit beimischen</translation>
    </message>
    <message>
        <source>Add Perlite</source>
        <translation>Perlit beimischen</translation>
    </message>
    <message>
        <source>Save/Load Game</source>
        <translation>Spiel speichern/laden</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Samen</translation>
    </message>
    <message>
        <source>Seed Stock</source>
        <translation>Samenvorrat</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Select seed row %1</source>
        <translation>Samenzeile %1 auswählen</translation>
    </message>
    <message>
        <source>Germinate</source>
        <translation>Keimen lassen</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Spieleinstellungen</translation>
    </message>
    <message>
        <source>Grow Budget</source>
        <translation>Anbaubudget</translation>
    </message>
    <message>
        <source>This sets the initial amount of money you will have to buy equipment and seeds. (£50-£300)</source>
        <translation>Damit legst du fest, wie viel Geld du anfangs für Ausrüstung und Samen hast. (£50–£300)</translation>
    </message>
    <message>
        <source>Personal Use</source>
        <translation>Eigenbedarf</translation>
    </message>
    <message>
        <source>(grams per week)</source>
        <translation>(Gramm pro Woche)</translation>
    </message>
    <message>
        <source>Handicap - A designated amount will be removed from your money or harvest simulating personal use.</source>
        <translation>Handicap – Eine festgelegte Menge wird deinem Geld oder deiner Ernte abgezogen und stellt den Eigenbedarf dar.</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>The level will determine how much help will be given throughout the game, and how easy the game will be.</source>
        <translation>Die Stufe bestimmt, wie viel Hilfe du im Spiel bekommst und wie leicht das Spiel ist.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Compost and Pots</source>
        <translation>Erde und Töpfe</translation>
    </message>
    <message>
        <source>Other Equipment</source>
        <translation>Weitere Ausrüstung</translation>
    </message>
    <message>
        <source>Compost</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Einkaufen</translation>
    </message>
    <message>
        <source>£</source>
        <translation>£</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Other Items</source>
        <translation>Weitere Artikel</translation>
    </message>
    <message>
        <source>Plant Stats</source>
        <translation>Pflanzenwerte</translation>
    </message>
    <message>
        <source>Grow Room</source>
        <translation>Anbauraum</translation>
    </message>
    <message>
        <source>No picture: the game&apos;s data folder was not found (%1).</source>
        <translation>Kein Bild: Der Datenordner des Spiels wurde nicht gefunden (%1).</translation>
    </message>
    <message>
        <source>No picture: %1 was not found in %2.</source>
        <translation>Kein Bild: %1 wurde nicht in %2 gefunden.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Wusstest du schon …</translation>
    </message>
    <message>
        <source>Next Tip</source>
        <translation>Nächster Tipp</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>interner Fehler</translation>
    </message>
    <message>
        <source>internal error: </source>
        <translation>interner Fehler: </translation>
    </message>
    <message>
        <source>Always &amp;English</source>
        <translation>Immer &amp;Englisch</translation>
    </message>
    <message>
        <source>The language changes when the game is next started.</source>
        <translation>Die Sprache wechselt beim nächsten Start des Spiels.</translation>
    </message>
    <message>
        <source>The Greenhouse Circle online growers&apos; community, and everyone who helped with the beta testing of Canopia 1.1 and 1.2.</source>
        <translation>Der Online-Grower-Gemeinschaft Greenhouse Circle und allen, die beim Betatest von Canopia 1.1 und 1.2 geholfen haben.</translation>
    </message>
    <message>
        <source>About Canopia</source>
        <translation>Über Canopia</translation>
    </message>
    <message>
        <source>Canopia is free software under the GNU General Public License, version 3 or later; its text is installed as %1.</source>
        <translation>Canopia ist freie Software unter der GNU General Public License, Version 3 oder später; ihr Text liegt in %1.</translation>
    </message>
    <message>
        <source>: this copy cannot save or keep its game while that one runs.</source>
        <translation>: Diese Kopie kann ihr Spiel nicht speichern oder aufbewahren, solange jene läuft.</translation>
    </message>
    <message>
        <source>The game is kept to continue later again.</source>
        <translation>Das Spiel wird wieder zum späteren Fortsetzen aufbewahrt.</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Wet</source>
        <translation>Nass</translation>
    </message>
    <message>
        <source>Ca</source>
        <translation>Ca</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Wärme</translation>
    </message>
    <message>
        <source>Hum</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Abst.</translation>
    </message>
    <message>
        <source>1 plant needs something</source>
        <translation>1 Pflanze braucht etwas</translation>
    </message>
    <message>
        <source>%1 plants need something</source>
        <translation>%1 Pflanzen brauchen etwas</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Laufen lassen</translation>
    </message>
    <message>
        <source>Press Done again and again until something needs you (Ctrl+R)</source>
        <translation>Drückt immer wieder „Fertig“, bis etwas dich braucht (Strg+R)</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>Days to run at most</source>
        <translation>Höchstens so viele Tage laufen lassen</translation>
    </message>
    <message>
        <source>Run stops after this many days at the latest</source>
        <translation>Der Lauf endet spätestens nach so vielen Tagen</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>&amp;Ruhmeshalle</translation>
    </message>
    <message>
        <source>Run: %1 turns, stopped: %2</source>
        <translation>Lauf: %1 Runden, angehalten: %2</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Best cash</source>
        <translation>Höchstes Bargeld</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Harvested oz</source>
        <translation>Geerntete Unzen</translation>
    </message>
    <message>
        <source>Sold oz</source>
        <translation>Verkaufte Unzen</translation>
    </message>
    <message>
        <source>Strains</source>
        <translation>Sorten</translation>
    </message>
    <message>
        <source>Personal use</source>
        <translation>Eigenbedarf</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>  (newest)</source>
        <translation>  (neuestes)</translation>
    </message>
    <message>
        <source>No finished game yet</source>
        <translation>Noch kein beendetes Spiel</translation>
    </message>
    <message>
        <source>No picture: %1 could not be read: %2</source>
        <translation>Kein Bild: %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Settings are not kept: neither HOME nor XDG_CONFIG_HOME names a folder for them.</source>
        <translation>Einstellungen werden nicht gespeichert: Weder HOME noch XDG_CONFIG_HOME nennt einen Ordner dafür.</translation>
    </message>
    <message>
        <source>bankrupt</source>
        <translation>bankrott</translation>
    </message>
    <message>
        <source>top title</source>
        <translation>höchster Titel</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>neues Spiel</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>It is recommended that you transplant your %1 (plant%2) into a bigger pot/container.</source>
        <translation>Es wird empfohlen, deine %1 (Pflanze %2) in einen größeren Topf oder Kübel umzutopfen.</translation>
    </message>
    <message>
        <source>Now would be a suitable time to switch your %1 (plant%2) to a &apos;12/12&apos; light cycle to stimulate flowering.</source>
        <translation>Jetzt wäre ein guter Zeitpunkt, deine %1 (Pflanze %2) auf den Lichtzyklus &apos;12/12&apos; umzustellen, um die Blüte anzuregen.</translation>
    </message>
    <message>
        <source>For the first few days of your plants growth it is recommended that you switch to &apos;1 Day&apos; option in the time box.</source>
        <translation>In den ersten Tagen des Pflanzenwachstums empfiehlt es sich, im Zeitfeld &apos;1 Tag&apos; zu wählen.</translation>
    </message>
    <message>
        <source>You have not yet grown the strain %1. To view all strains you have/haven&apos;t grown go to the objectives window and click &apos;Strains Grown&apos;.</source>
        <translation>Du hast die Sorte %1 noch nicht angebaut. Welche Sorten du schon angebaut hast und welche nicht, siehst du im Zielefenster unter &apos;Angebaute Sorten&apos;.</translation>
    </message>
    <message>
        <source>Your %1&apos;s health is below 50%!</source>
        <translation>Die Gesundheit deiner %1 liegt unter 50 %!</translation>
    </message>
    <message>
        <source>The moisture of the soil for your %1 is low. You can check this from the watering section.</source>
        <translation>Die Erde deiner %1 ist ziemlich trocken. Das kannst du im Bewässerungsfenster prüfen.</translation>
    </message>
    <message>
        <source>You have not yet bought a light, to do so click on &apos;shopping&apos; and then click on &apos;lights&apos; at the bottom of the form. You can then select an appropriate light to buy for your plants.</source>
        <translation>Du hast noch keine Lampe gekauft. Klicke dazu auf &apos;Einkaufen&apos; und dann unten im Fenster auf &apos;Lampen&apos;. Dort kannst du eine passende Lampe für deine Pflanzen auswählen und kaufen.</translation>
    </message>
    <message>
        <source>You have not yet bought a humidifier, this will help to control the humidity of your grow room thus increasing the quality of your plants outcome. To buy a humidifier click on &apos;Shopping&apos; then click on &apos;Equipment&apos; at the bottom of the form and finally select the humidifer and click to buy it.</source>
        <translation>Du hast noch keinen Luftbefeuchter gekauft. Er hilft dir, die Luftfeuchtigkeit im Anbauraum zu regeln, und verbessert so die Qualität deiner Ernte. Klicke dazu auf &apos;Einkaufen&apos;, dann unten im Fenster auf &apos;Ausrüstung&apos;, wähle den Luftbefeuchter aus und kaufe ihn.</translation>
    </message>
    <message>
        <source>You have bought a humidifer but it is switched off, humidity should be controlled thoughtout the plants lifespan. To switch your humidifier back on go to options &gt; humidifier &gt; on in the options menu.</source>
        <translation>Du hast einen Luftbefeuchter gekauft, aber er ist ausgeschaltet. Die Luftfeuchtigkeit sollte während des ganzen Pflanzenlebens geregelt werden. Zum Einschalten wähle im Menü Optionen &gt; Luftbefeuchter &gt; An.</translation>
    </message>
    <message>
        <source>Rumour has it that there will soon be a decrease in the price of marijuana.</source>
        <translation>Gerüchten zufolge wird der Marihuanapreis bald fallen.</translation>
    </message>
    <message>
        <source>Rumour has it that there will soon be an increase in the price of marijuana.</source>
        <translation>Gerüchten zufolge wird der Marihuanapreis bald steigen.</translation>
    </message>
    <message>
        <source>For maximum profit use all your plant tab spaces.</source>
        <translation>Für den größten Gewinn nutze alle deine Pflanzenplätze.</translation>
    </message>
    <message>
        <source>You have not yet bought a fan for your plants. This item is useful to control the temperature of your grow room. To buy a fan look under &apos;Equipment&apos; in the &apos;Shopping&apos; section.</source>
        <translation>Du hast noch keinen Ventilator für deine Pflanzen gekauft. Damit lässt sich die Temperatur im Anbauraum regeln. Einen Ventilator findest du unter &apos;Einkaufen&apos; bei &apos;Ausrüstung&apos;.</translation>
    </message>
    <message>
        <source>You have bought a light but you have not yet switched it on by setting it a light cycle. (18/6 Recommended start)</source>
        <translation>Du hast eine Lampe gekauft, sie aber noch nicht mit einem Lichtzyklus eingeschaltet. (Zum Start empfohlen: 18/6)</translation>
    </message>
    <message>
        <source>To reduce the risk of potassium deficiency it is recommended that you feed your plants some potassium. (Click on &apos;Water&apos; and select the nutrients to add)</source>
        <translation>Um einem Kaliummangel vorzubeugen, solltest du deinen Pflanzen etwas Kalium geben. (Klicke auf &apos;Wässern&apos; und wähle die Nährstoffe aus.)</translation>
    </message>
    <message>
        <source>Throughout a plants life cycle it is important that it has sufficient nitrogen to grow. To reduce the risk of nitrogen deficiency it is recommended that you feed your plants some nitrogen. (Click on &apos;Water&apos; and select the nutrients to add)</source>
        <translation>Eine Pflanze braucht ihr ganzes Leben lang genug Stickstoff zum Wachsen. Um einem Stickstoffmangel vorzubeugen, solltest du deinen Pflanzen etwas Stickstoff geben. (Klicke auf &apos;Wässern&apos; und wähle die Nährstoffe aus.)</translation>
    </message>
    <message>
        <source>Especially during the flowering stage of a plant, it is important that it has sufficient phosphours to grow. To reduce the risk of phosphours deficiency it is recommended that you feed your plants some phosphours. (Click on &apos;Water&apos; and select the nutrients to add)</source>
        <translation>Besonders in der Blüte braucht eine Pflanze genug Phosphor. Um einem Phosphormangel vorzubeugen, solltest du deinen Pflanzen etwas Phosphor geben. (Klicke auf &apos;Wässern&apos; und wähle die Nährstoffe aus.)</translation>
    </message>
    <message>
        <source>It is recommended that you switch to &apos;6 Hours&apos; in the time box. This will ensure that you don&apos;t miss any information and that your plants recieve the necessary attention.</source>
        <translation>Es empfiehlt sich, im Zeitfeld &apos;6 Stunden&apos; zu wählen. So verpasst du keine Information und deine Pflanzen bekommen die nötige Aufmerksamkeit.</translation>
    </message>
    <message>
        <source>Remember that your money must last you until the end of the game and that the &apos;personal use&apos; handicap is taken off your money weekly if you have no stash.</source>
        <translation>Denk daran: Dein Geld muss bis zum Ende des Spiels reichen, und ohne Vorrat wird der &apos;Eigenbedarf&apos; jede Woche von deinem Geld abgezogen.</translation>
    </message>
    <message>
        <source>Big Bud will produce the largest yield from strains available.</source>
        <translation>Big Bud bringt von allen erhältlichen Sorten den größten Ertrag.</translation>
    </message>
    <message>
        <source>TOP 44 is the fasted growing plant from the strains available.</source>
        <translation>TOP 44 ist die am schnellsten wachsende der erhältlichen Sorten.</translation>
    </message>
    <message>
        <source>You should aim for a temperature of around 80F</source>
        <translation>Du solltest eine Temperatur von etwa 80 °F anstreben</translation>
    </message>
    <message>
        <source>It is recommended that you give your %1 some calcium. Marijuana will grow in conditions of pH 5 - 9, you should aim pH 7.0 for optimum growth.</source>
        <translation>Es empfiehlt sich, deiner %1 etwas Kalzium zu geben. Marihuana wächst bei einem pH-Wert von 5 bis 9; für bestes Wachstum solltest du pH 7,0 anstreben.</translation>
    </message>
    <message>
        <source>MBY Top 3 Growing Tips - 1. Don&apos;t over do it! The biggest problem faced by beginners is their lack of patience. 2. Buy the biggest light you can afford, it is one of the biggest factors that will affect a plants growth. 3. Tell no-one! Don&apos;t expect someone else to keep a secret you can&apos;t keep yourself.</source>
        <translation>MBYs drei wichtigste Anbautipps – 1. Übertreib es nicht! Das größte Problem von Anfängern ist fehlende Geduld. 2. Kauf die stärkste Lampe, die du dir leisten kannst; sie gehört zu den wichtigsten Faktoren für das Wachstum einer Pflanze. 3. Erzähl es niemandem! Erwarte nicht, dass jemand anderes ein Geheimnis bewahrt, das du selbst nicht bewahren kannst.</translation>
    </message>
    <message>
        <source>You are running low on cash!</source>
        <translation>Dir geht das Geld aus!</translation>
    </message>
    <message>
        <source>You don&apos;t have any stash, you can buy some from the &apos;Value&apos; section</source>
        <translation>Du hast keinen Vorrat; im Fenster &apos;Marktwert&apos; kannst du welchen kaufen</translation>
    </message>
    <message>
        <source>The temperature of your grow room is a little high, you can use a fan to control this.</source>
        <translation>Die Temperatur in deinem Anbauraum ist etwas hoch; mit einem Ventilator kannst du sie regeln.</translation>
    </message>
    <message>
        <source>Your current status is &apos;Clueless&apos; perhaps you should take a look at the help files?</source>
        <translation>Dein Rang ist derzeit &apos;Ahnungslos&apos; – vielleicht solltest du einen Blick in die Hilfe werfen?</translation>
    </message>
    <message>
        <source>You will need to water your plants more during the Vegetation stage when they are bigger.</source>
        <translation>In der Wachstumsphase, wenn deine Pflanzen größer sind, musst du sie öfter wässern.</translation>
    </message>
    <message>
        <source> %1 ounces have been taken off your stash for personal use.</source>
        <translation> %1 Unzen wurden für den Eigenbedarf von deinem Vorrat genommen.</translation>
    </message>
    <message>
        <source>You have no stash of weed that can be used for personal use, it currently costs £%1 per ounce. £%2 has been taken off your spare cash.</source>
        <translation>Du hast keinen Vorrat für den Eigenbedarf; eine Unze kostet zurzeit £%1. £%2 wurden von deinem Geld abgezogen.</translation>
    </message>
    <message>
        <source>You have two weeks from now to get your cash above zero, otherwise the game will end.</source>
        <translation>Du hast ab jetzt zwei Wochen Zeit, dein Guthaben über null zu bringen, sonst ist das Spiel vorbei.</translation>
    </message>
    <message>
        <source>You have failed to make a profit from your grow. The game will now end.</source>
        <translation>Dein Anbau hat keinen Gewinn gebracht. Das Spiel ist jetzt vorbei.</translation>
    </message>
    <message>
        <source>You must sell your previously harvested plant before harvesting your new one. Do this by selecting the harvested plant and clicking on sell.</source>
        <translation>Du musst deine vorige Ernte verkaufen, bevor du die neue erntest. Wähle dazu die geerntete Pflanze aus und klicke auf &apos;Verkaufen&apos;.</translation>
    </message>
    <message>
        <source>This plant has not yet flowered.</source>
        <translation>Diese Pflanze hat noch nicht geblüht.</translation>
    </message>
    <message>
        <source>You don&apos;t have anything to sell.</source>
        <translation>Du hast nichts zu verkaufen.</translation>
    </message>
    <message>
        <source>Space Not Occupied</source>
        <translation>Platz nicht belegt</translation>
    </message>
    <message>
        <source>Harvested plants are currently valued at £%1 per ounce.</source>
        <translation>Geerntete Pflanzen sind zurzeit £%1 pro Unze wert.</translation>
    </message>
    <message>
        <source>You can&apos;t afford to buy this much.</source>
        <translation>So viel kannst du dir nicht leisten.</translation>
    </message>
    <message>
        <source>You already have enough seeds.</source>
        <translation>Du hast schon genug Samen.</translation>
    </message>
    <message>
        <source>You have run out of storage space.</source>
        <translation>Du hast keinen Lagerplatz mehr.</translation>
    </message>
    <message>
        <source>You already have this item.</source>
        <translation>Diesen Artikel hast du schon.</translation>
    </message>
    <message>
        <source>You have bought 10 new seeds, to germinate them or view your current stock click on &apos;seeds&apos;.</source>
        <translation>Du hast 10 neue Samen gekauft. Um sie keimen zu lassen oder deinen Vorrat anzusehen, klicke auf &apos;Samen&apos;.</translation>
    </message>
    <message>
        <source>You have bought some compost, to use it or view your current stock click on &apos;pot size&apos;.</source>
        <translation>Du hast Erde gekauft. Um sie zu verwenden oder deinen Vorrat anzusehen, klicke auf &apos;Töpfe&apos;.</translation>
    </message>
    <message>
        <source>You have bought a new light, to use it select a plant from one of the tabs and then click on &apos;lights&apos;.</source>
        <translation>Du hast eine neue Lampe gekauft. Um sie zu nutzen, wähle auf einem der Reiter eine Pflanze aus und klicke dann auf &apos;Lampen&apos;.</translation>
    </message>
    <message>
        <source>You have bought a new light, to view your current stock click on &apos;lights&apos;.</source>
        <translation>Du hast eine neue Lampe gekauft. Deinen Bestand siehst du unter &apos;Lampen&apos;.</translation>
    </message>
    <message>
        <source>You have bought a new light.</source>
        <translation>Du hast eine neue Lampe gekauft.</translation>
    </message>
    <message>
        <source>You already have a pH tester.</source>
        <translation>Du hast schon ein pH-Messgerät.</translation>
    </message>
    <message>
        <source>You haven&apos;t selected anything to buy!</source>
        <translation>Du hast nichts zum Kaufen ausgewählt!</translation>
    </message>
    <message>
        <source>You can&apos;t afford this item.</source>
        <translation>Diesen Artikel kannst du dir nicht leisten.</translation>
    </message>
    <message>
        <source>Humidifier</source>
        <translation>Luftbefeuchter</translation>
    </message>
    <message>
        <source>Fan Setting</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Heater Setting</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>The temperature is too high.</source>
        <translation>Die Temperatur ist zu hoch.</translation>
    </message>
    <message>
        <source>The temperature is too high, to reduce it buy a fan.</source>
        <translation>Die Temperatur ist zu hoch. Kauf einen Ventilator, um sie zu senken.</translation>
    </message>
    <message>
        <source>The temperature is far too high for your plants.</source>
        <translation>Die Temperatur ist viel zu hoch für deine Pflanzen.</translation>
    </message>
    <message>
        <source>Your %1 plants leaves are curling and the tips are turning yellow.</source>
        <translation>Die Blätter deiner %1 rollen sich ein und die Spitzen werden gelb.</translation>
    </message>
    <message>
        <source>Your %1 plant is showing signs of mould on the leaves.</source>
        <translation>Deine %1 zeigt Schimmel auf den Blättern.</translation>
    </message>
    <message>
        <source>Your %1 plant is showing signs of mould on the leaves. This could be a result of high humidity.</source>
        <translation>Deine %1 zeigt Schimmel auf den Blättern. Das könnte an zu hoher Luftfeuchtigkeit liegen.</translation>
    </message>
    <message>
        <source>Your %1 is suffering from servere mould problems.</source>
        <translation>Deine %1 leidet unter starkem Schimmelbefall.</translation>
    </message>
    <message>
        <source>Your %1 light is too close to the plant. Move the light further away by using the slider.</source>
        <translation>Deine Lampe %1 hängt zu nah an der Pflanze. Rücke sie mit dem Schieberegler weiter weg.</translation>
    </message>
    <message>
        <source>Your %1 light is too close to the plant, if it is left too close for too long the plant will die.</source>
        <translation>Deine Lampe %1 hängt zu nah an der Pflanze. Bleibt sie zu lange so nah, stirbt die Pflanze.</translation>
    </message>
    <message>
        <source>Your %1 light is too close to the plant.</source>
        <translation>Deine Lampe %1 hängt zu nah an der Pflanze.</translation>
    </message>
    <message>
        <source>Your %1 has it&apos;s light too close.</source>
        <translation>Die Lampe deiner %1 hängt zu nah.</translation>
    </message>
    <message>
        <source>Your %1 plants top set of leaves have shrivelled up and dropped off.</source>
        <translation>Die obersten Blätter deiner %1 sind verschrumpelt und abgefallen.</translation>
    </message>
    <message>
        <source>Your %1 light was too close to the plant. The plant is now dead.</source>
        <translation>Deine Lampe %1 hing zu nah an der Pflanze. Die Pflanze ist jetzt tot.</translation>
    </message>
    <message>
        <source>Your %1 (plant%2) is suffering from root stunting, a result of calcium deficiency.</source>
        <translation>Deine %1 (Pflanze %2) leidet unter verkümmerten Wurzeln, einer Folge von Kalziummangel.</translation>
    </message>
    <message>
        <source>Your %1&apos;s leaves are turning yellow as a result of nitrogen deficiency.</source>
        <translation>Die Blätter deiner %1 werden durch Stickstoffmangel gelb.</translation>
    </message>
    <message>
        <source>Your %1&apos;s leaves are turning purple and curling as a result of phosphours deficiency.</source>
        <translation>Die Blätter deiner %1 verfärben sich durch Phosphormangel lila und rollen sich ein.</translation>
    </message>
    <message>
        <source>Your %1&apos;s leaves are developing dark necrotic lesions as a result of potassium deficiency.</source>
        <translation>Auf den Blättern deiner %1 bilden sich durch Kaliummangel dunkle, abgestorbene Flecken.</translation>
    </message>
    <message>
        <source>Your %1 has been given too much nutrients. If this is repeated too often the plant will die. Prevent nutrient burn by flushing out your plant with water.</source>
        <translation>Deine %1 hat zu viele Nährstoffe bekommen. Passiert das zu oft, stirbt die Pflanze. Spüle die Erde mit Wasser durch, um Nährstoffbrand zu vermeiden.</translation>
    </message>
    <message>
        <source>Your %1 has been given too much nutrients. If this is repeated too often the plant will die.</source>
        <translation>Deine %1 hat zu viele Nährstoffe bekommen. Passiert das zu oft, stirbt die Pflanze.</translation>
    </message>
    <message>
        <source>Nutrients have been added to your %1.</source>
        <translation>Deine %1 hat Nährstoffe bekommen.</translation>
    </message>
    <message>
        <source>Your %1 (plant%2) is suffering from pH fluctuation. Adding Calcium may help to ressolve the problem.</source>
        <translation>Deine %1 (Pflanze %2) leidet unter schwankendem pH-Wert. Kalzium kann helfen, das Problem zu beheben.</translation>
    </message>
    <message>
        <source>Your %1 plant has not been given enough water and the soil is looking dry. All plants should be properly watered at least once every three days.</source>
        <translation>Deine %1 hat nicht genug Wasser bekommen und die Erde sieht trocken aus. Alle Pflanzen sollten mindestens alle drei Tage gründlich gewässert werden.</translation>
    </message>
    <message>
        <source>Your %1 plant has not been given enough water and the soil is looking dry.</source>
        <translation>Deine %1 hat nicht genug Wasser bekommen und die Erde sieht trocken aus.</translation>
    </message>
    <message>
        <source>Your %1s soil is looking very dry and the leaves are curling up, your plant will not survive much longer if it is not watered.</source>
        <translation>Die Erde deiner %1 sieht sehr trocken aus und die Blätter rollen sich ein. Ohne Wasser überlebt deine Pflanze nicht mehr lange.</translation>
    </message>
    <message>
        <source>Your %1s soil is looking dry and the leaves are curling up.</source>
        <translation>Die Erde deiner %1 sieht trocken aus und die Blätter rollen sich ein.</translation>
    </message>
    <message>
        <source>Your %1 plant is starting to shrivel up, the soil is dry and the leaves are also curling downward.</source>
        <translation>Deine %1 beginnt zu verschrumpeln, die Erde ist trocken und die Blätter hängen nach unten.</translation>
    </message>
    <message>
        <source>Your %1 plant has not been given enough water and the soil is looking dry. To water select the appropriate plant from one of the tabs, click on &apos;Water&apos;, choose a watering method and click ok. All plants should be watered at least once every three days.</source>
        <translation>Deine %1 hat nicht genug Wasser bekommen und die Erde sieht trocken aus. Zum Wässern wähle die Pflanze auf ihrem Reiter aus, klicke auf &apos;Wässern&apos;, wähle eine Bewässerungsart und klicke auf OK. Alle Pflanzen sollten mindestens alle drei Tage gewässert werden.</translation>
    </message>
    <message>
        <source>Your %1 plant has not been given enough water and the soil is looking dry. All plants should be watered at least once every three days.</source>
        <translation>Deine %1 hat nicht genug Wasser bekommen und die Erde sieht trocken aus. Alle Pflanzen sollten mindestens alle drei Tage gewässert werden.</translation>
    </message>
    <message>
        <source>Your %1 plant has not been given enough water, the soil is looking very dry and the leaves are curling up, your plant will not survive much longer if it is not watered.</source>
        <translation>Deine %1 hat nicht genug Wasser bekommen, die Erde sieht sehr trocken aus und die Blätter rollen sich ein. Ohne Wasser überlebt deine Pflanze nicht mehr lange.</translation>
    </message>
    <message>
        <source>Your %1 plant has not been given enough water, the soil is looking dry and the leaves are curling up.</source>
        <translation>Deine %1 hat nicht genug Wasser bekommen, die Erde sieht trocken aus und die Blätter rollen sich ein.</translation>
    </message>
    <message>
        <source>Your %1 has gone too long without water and is now dead.</source>
        <translation>Deine %1 war zu lange ohne Wasser und ist jetzt tot.</translation>
    </message>
    <message>
        <source>You haven&apos;t selected any plants to water or add nutrients to.</source>
        <translation>Du hast keine Pflanzen zum Wässern oder Düngen ausgewählt.</translation>
    </message>
    <message>
        <source>You haven&apos;t selected a watering method to water the plants with.</source>
        <translation>Du hast keine Bewässerungsart ausgewählt.</translation>
    </message>
    <message>
        <source>Your %1 has been watered.</source>
        <translation>Deine %1 wurde gewässert.</translation>
    </message>
    <message>
        <source> %1 (Plant%2) has been overwatered.</source>
        <translation> %1 (Pflanze %2) wurde zu stark gewässert.</translation>
    </message>
    <message>
        <source>Your %1 has never been watered. Plants should be watered at least once every three days. To water your plants select those to be watered from the tabs and click on &apos;Water&apos; to bring up the water form. Select a watering method and click &apos;ok&apos;.</source>
        <translation>Deine %1 wurde noch nie gewässert. Pflanzen sollten mindestens alle drei Tage gewässert werden. Wähle dazu die Pflanzen auf ihren Reitern aus und klicke auf &apos;Wässern&apos;, um das Bewässerungsfenster zu öffnen. Wähle eine Bewässerungsart und klicke auf &apos;OK&apos;.</translation>
    </message>
    <message>
        <source>Your %1 has been overwatered! Keep an eye on the moisture levels in the watering section.</source>
        <translation>Deine %1 wurde zu stark gewässert! Behalte die Feuchtigkeit im Bewässerungsfenster im Auge.</translation>
    </message>
    <message>
        <source>Watering and Nutrients</source>
        <translation>Wässern und Düngen</translation>
    </message>
    <message>
        <source>Watering Method</source>
        <translation>Bewässerungsart</translation>
    </message>
    <message>
        <source>Light Spray</source>
        <translation>Leicht besprühen</translation>
    </message>
    <message>
        <source>Light Watering</source>
        <translation>Leicht gießen</translation>
    </message>
    <message>
        <source>Water Until Soaked</source>
        <translation>Durchdringend gießen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Moisture Levels (ml)</source>
        <translation>Feuchtigkeit (ml)</translation>
    </message>
    <message>
        <source>GRAMS</source>
        <translation>GRAMM</translation>
    </message>
    <message>
        <source>A - Calcium</source>
        <translation>A - Kalzium</translation>
    </message>
    <message>
        <source>B - Nitrogen</source>
        <translation>B - Stickstoff</translation>
    </message>
    <message>
        <source>C - Phosphours</source>
        <translation>C - Phosphor</translation>
    </message>
    <message>
        <source>D - Potassium</source>
        <translation>D - Kalium</translation>
    </message>
    <message>
        <source>Nitrogen, Phosphours and Potassium are the three main elements that will effect a plants growth and health. Calcium can be used to control the pH of your compost.</source>
        <translation>Stickstoff, Phosphor und Kalium sind die drei Hauptnährstoffe für Wachstum und Gesundheit einer Pflanze. Mit Kalzium lässt sich der pH-Wert deiner Erde regeln.</translation>
    </message>
    <message>
        <source>As a result of too much stress your %1 has died. This may have been caused by a single or mixture of variables such as overwatering/underwatering, heat stress, wrong humidity levels, not enough light, etc. For help on how to grow more successfully go to the help section of this program.</source>
        <translation>Deine %1 ist an zu viel Stress gestorben. Ursache kann ein einzelner Faktor oder eine Mischung sein, etwa zu viel oder zu wenig Wasser, Hitzestress, falsche Luftfeuchtigkeit oder zu wenig Licht. Wie du erfolgreicher anbaust, erfährst du in der Hilfe dieses Programms.</translation>
    </message>
    <message>
        <source>You don&apos;t have any more available spaces to grow!</source>
        <translation>Du hast keinen freien Platz mehr zum Anbauen!</translation>
    </message>
    <message>
        <source>You don&apos;t have any seeds to germinate!</source>
        <translation>Du hast keine Samen zum Keimen!</translation>
    </message>
    <message>
        <source>New seed(s) germinating, to view their status click on the tabs above. Most seeds will germinate within 48 hours, to move on 6 hours click &apos;done&apos;.</source>
        <translation>Neue Samen keimen. Ihren Zustand siehst du auf den Reitern oben. Die meisten Samen keimen innerhalb von 48 Stunden; um 6 Stunden weiterzugehen, klicke auf &apos;Fertig&apos;.</translation>
    </message>
    <message>
        <source>It has been 6 hours since you started germinating. Any that germinate will need to be placed in soil as soon as possible, to buy soil click on &apos;shopping&apos; and then &apos;soil&apos;.</source>
        <translation>Seit Beginn des Keimens sind 6 Stunden vergangen. Gekeimte Samen müssen so bald wie möglich in Erde; um Erde zu kaufen, klicke auf &apos;Einkaufen&apos; und dann auf &apos;Erde&apos;.</translation>
    </message>
    <message>
        <source>It has been 6 hours since you started germinating. Any that germinate will need to be placed in soil.</source>
        <translation>Seit Beginn des Keimens sind 6 Stunden vergangen. Gekeimte Samen müssen in Erde gesetzt werden.</translation>
    </message>
    <message>
        <source>It has been 6 hours since you started germinating.</source>
        <translation>Seit Beginn des Keimens sind 6 Stunden vergangen.</translation>
    </message>
    <message>
        <source>A %1 seed has failed to germinate.</source>
        <translation>Ein %1-Samen ist nicht gekeimt.</translation>
    </message>
    <message>
        <source>A %1 seed has germinated. It now needs to be placed in soil from the &apos;Pot Size&apos; section.</source>
        <translation>Ein %1-Samen ist gekeimt. Er muss jetzt im Fenster &apos;Topfgröße&apos; in Erde gesetzt werden.</translation>
    </message>
    <message>
        <source>A %1 seed has germinated.</source>
        <translation>Ein %1-Samen ist gekeimt.</translation>
    </message>
    <message>
        <source>Your germinated %1 seed was not placed in soil early enough and is now dead.</source>
        <translation>Dein gekeimter %1-Samen kam nicht früh genug in die Erde und ist jetzt tot.</translation>
    </message>
    <message>
        <source>Your plant has been switched to 12/12, it&apos;s status will now be set to &apos;Flowering&apos; however this is only judged by the light cycle, it may take a short while before the plant actually flowers.</source>
        <translation>Deine Pflanze wurde auf 12/12 umgestellt; ihr Zustand ist jetzt &apos;Blüte&apos;. Das richtet sich aber nur nach dem Lichtzyklus – es kann eine Weile dauern, bis die Pflanze wirklich blüht.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid light cycle, please use 24/0, 18/6, or 12/12.</source>
        <translation>&apos;%1&apos; ist kein gültiger Lichtzyklus, bitte verwende 24/0, 18/6 oder 12/12.</translation>
    </message>
    <message>
        <source>Your %1 has been put into a 12/12 light cycle. This will stimulate flowering.</source>
        <translation>Deine %1 wurde auf den Lichtzyklus 12/12 gestellt. Das regt die Blüte an.</translation>
    </message>
    <message>
        <source>Your %1 is a female.</source>
        <translation>Deine %1 ist weiblich.</translation>
    </message>
    <message>
        <source> %1 (plant%2) has been sexed and is a female, you can continue to grow this plant onto flowering.</source>
        <translation> %1 (Pflanze %2) hat ihr Geschlecht gezeigt und ist weiblich; du kannst sie bis zur Blüte weiterziehen.</translation>
    </message>
    <message>
        <source>Your %1 is a male, it will now be removed.</source>
        <translation>Deine %1 ist männlich und wird jetzt entfernt.</translation>
    </message>
    <message>
        <source>You haven&apos;t selected a light to assign the selected plants to.</source>
        <translation>Du hast keine Lampe für die ausgewählten Pflanzen ausgewählt.</translation>
    </message>
    <message>
        <source>You haven&apos;t selected any plants to assign a light to.</source>
        <translation>Du hast keine Pflanzen ausgewählt, denen du eine Lampe zuweisen kannst.</translation>
    </message>
    <message>
        <source>Your %1 doesn&apos;t need a light until it has grown above the soil.</source>
        <translation>Deine %1 braucht erst eine Lampe, wenn sie aus der Erde gewachsen ist.</translation>
    </message>
    <message>
        <source>A light has been assigned to your %1. Please note you will need to adjust the distance from the plant (Inches from light). It is also recommended that you switch your time change to &apos;6 Hours&apos;.</source>
        <translation>Deiner %1 wurde eine Lampe zugewiesen. Denk daran, den Abstand zur Pflanze einzustellen (Zoll von der Lampe). Außerdem empfiehlt es sich, den Zeitschritt auf &apos;6 Stunden&apos; zu stellen.</translation>
    </message>
    <message>
        <source>A light has been assigned to your %1. Please note you will need to adjust the distance from the plant (Inches from light).</source>
        <translation>Deiner %1 wurde eine Lampe zugewiesen. Denk daran, den Abstand zur Pflanze einzustellen (Zoll von der Lampe).</translation>
    </message>
    <message>
        <source>A planted %1 seed has grown above the soil. You now need to assign this plant a light.</source>
        <translation>Ein gepflanzter %1-Samen ist aus der Erde gewachsen. Du musst dieser Pflanze jetzt eine Lampe zuweisen.</translation>
    </message>
    <message>
        <source>A planted %1 seed has grown above the soil. You can now assign this plant a light.</source>
        <translation>Ein gepflanzter %1-Samen ist aus der Erde gewachsen. Du kannst dieser Pflanze jetzt eine Lampe zuweisen.</translation>
    </message>
    <message>
        <source>A planted %1 seed has grown above the soil.</source>
        <translation>Ein gepflanzter %1-Samen ist aus der Erde gewachsen.</translation>
    </message>
    <message>
        <source>Your %1 has reached maximum growth, it is now time to harvest your plant.</source>
        <translation>Deine %1 ist voll ausgewachsen – Zeit, sie zu ernten.</translation>
    </message>
    <message>
        <source>One of your plants has reached maximum growth, select it then click on &apos;harvest&apos; so you can sell your plant.</source>
        <translation>Eine deiner Pflanzen ist voll ausgewachsen. Wähle sie aus und klicke auf &apos;Ernten&apos;, damit du sie verkaufen kannst.</translation>
    </message>
    <message>
        <source>You don&apos;t have enough 3.5 inch pots to cater for the amount of plants you have selected from the main form.</source>
        <translation>Du hast nicht genug 3,5-Zoll-Töpfe für die Pflanzen, die du im Hauptfenster ausgewählt hast.</translation>
    </message>
    <message>
        <source>You don&apos;t have enough 5 inch pots to cater for the amount of plants you have selected from the main form.</source>
        <translation>Du hast nicht genug 5-Zoll-Töpfe für die Pflanzen, die du im Hauptfenster ausgewählt hast.</translation>
    </message>
    <message>
        <source>There isn&apos;t enough soil left in this bag to fill a 5 inch pot!</source>
        <translation>In diesem Sack ist nicht mehr genug Erde für einen 5-Zoll-Topf!</translation>
    </message>
    <message>
        <source>You don&apos;t have enough 1 gallon containers to cater for the amount of plants you have selected from the main form.</source>
        <translation>Du hast nicht genug 1-Gallonen-Kübel für die Pflanzen, die du im Hauptfenster ausgewählt hast.</translation>
    </message>
    <message>
        <source>There isn&apos;t enough soil left in this bag to fill a 1 gallon container!</source>
        <translation>In diesem Sack ist nicht mehr genug Erde für einen 1-Gallonen-Kübel!</translation>
    </message>
    <message>
        <source>You don&apos;t have enough 3 gallon containers to cater for the amount of plants you have selected from the main form.</source>
        <translation>Du hast nicht genug 3-Gallonen-Kübel für die Pflanzen, die du im Hauptfenster ausgewählt hast.</translation>
    </message>
    <message>
        <source>There isn&apos;t enough soil left in this bag to fill a 3 gallon container!</source>
        <translation>In diesem Sack ist nicht mehr genug Erde für einen 3-Gallonen-Kübel!</translation>
    </message>
    <message>
        <source>You only have 1 3 gallon tub but you have selected more than one plant on the main form.</source>
        <translation>Du hast nur einen 3-Gallonen-Kübel, aber im Hauptfenster mehr als eine Pflanze ausgewählt.</translation>
    </message>
    <message>
        <source>Your %1 has been selected and it is already in a 3 gallon container, you can&apos;t transplant into the area the same size or smaller.</source>
        <translation>Deine %1 ist ausgewählt und steht schon in einem 3-Gallonen-Kübel; in ein gleich großes oder kleineres Gefäß kannst du nicht umtopfen.</translation>
    </message>
    <message>
        <source>You can&apos;t transplant into a smaller area.</source>
        <translation>In ein kleineres Gefäß kannst du nicht umtopfen.</translation>
    </message>
    <message>
        <source>You haven&apos;t selected a soil type to fill your pot(s) with!</source>
        <translation>Du hast keine Erde zum Füllen deiner Töpfe ausgewählt!</translation>
    </message>
    <message>
        <source>You haven&apos;t selected a pot size!</source>
        <translation>Du hast keine Topfgröße ausgewählt!</translation>
    </message>
    <message>
        <source>You haven&apos;t selected a plant from the main form to make changes to.</source>
        <translation>Du hast im Hauptfenster keine Pflanze ausgewählt.</translation>
    </message>
    <message>
        <source>You cannot transplant during flowering.</source>
        <translation>Während der Blüte kannst du nicht umtopfen.</translation>
    </message>
    <message>
        <source>Your %1 plant has been placed in a %2 pot in %3.</source>
        <translation>Deine %1 wurde in einen Topf der Größe %2 mit %3 gesetzt.</translation>
    </message>
    <message>
        <source>Your %1 plant has been transplanted to a %2 pot in %3.</source>
        <translation>Deine %1 wurde in einen Topf der Größe %2 mit %3 umgetopft.</translation>
    </message>
    <message>
        <source>The remainder of your %1 compost has been discarded to make room for a new bag.</source>
        <translation>Der Rest deiner Erde %1 wurde weggeworfen, um Platz für einen neuen Sack zu machen.</translation>
    </message>
    <message>
        <source>Cheat Enabled.</source>
        <translation>Cheat aktiviert.</translation>
    </message>
    <message>
        <source>Admin cheat. Activate this cheat to get plant stats.</source>
        <translation>Admin-Cheat. Aktiviere diesen Cheat, um die Pflanzenwerte zu sehen.</translation>
    </message>
    <message>
        <source>Help me cheat. Activate this cheat to set your cash at £1. This cheat is meant for use when your cash has dropped to a minus and the game is soon to end.</source>
        <translation>Hilfe-Cheat. Aktiviere diesen Cheat, um dein Guthaben auf £1 zu setzen. Er ist gedacht für den Fall, dass dein Guthaben ins Minus gerutscht ist und das Spiel bald endet.</translation>
    </message>
    <message>
        <source>Grow every non-feminized strain. Activate this cheat to near complete the objective of growing all strains available.</source>
        <translation>Alle nicht feminisierten Sorten. Aktiviere diesen Cheat, um das Ziel, alle erhältlichen Sorten anzubauen, fast zu erreichen.</translation>
    </message>
    <message>
        <source>Grow northern lights cheat. Activate this cheat to set Northern Lights on the &apos;Strains Grown&apos; page as enabled.</source>
        <translation>Northern-Lights-Cheat. Aktiviere diesen Cheat, um Northern Lights unter &apos;Angebaute Sorten&apos; als angebaut zu markieren.</translation>
    </message>
    <message>
        <source>Grow misty cheat. Activate this cheat to set Misty on the &apos;Strains Grown&apos; page as enabled.</source>
        <translation>Misty-Cheat. Aktiviere diesen Cheat, um Misty unter &apos;Angebaute Sorten&apos; als angebaut zu markieren.</translation>
    </message>
    <message>
        <source>Grow haze cheat. Activate this cheat to set Haze on the &apos;Strains Grown&apos; page as enabled.</source>
        <translation>Haze-Cheat. Aktiviere diesen Cheat, um Haze unter &apos;Angebaute Sorten&apos; als angebaut zu markieren.</translation>
    </message>
    <message>
        <source>Free humidifier cheat. Activate this cheat to get a free humidifier.</source>
        <translation>Luftbefeuchter-Cheat. Aktiviere diesen Cheat, um einen Luftbefeuchter geschenkt zu bekommen.</translation>
    </message>
    <message>
        <source>Money cheat. Activate this cheat to set yourself a new budget of £1000.</source>
        <translation>Geld-Cheat. Aktiviere diesen Cheat, um dein Guthaben auf £1000 zu setzen.</translation>
    </message>
    <message>
        <source>Mega value cheat. Activate this cheat to set the value of marijuana at £199 per ounce.</source>
        <translation>Mega-Wert-Cheat. Aktiviere diesen Cheat, um den Marihuanapreis auf £199 pro Unze zu setzen.</translation>
    </message>
    <message>
        <source>Enable all cheat. Activate this cheat to enable all buttons on the main form.</source>
        <translation>Alles-frei-Cheat. Aktiviere diesen Cheat, um alle Schaltflächen im Hauptfenster freizugeben.</translation>
    </message>
    <message>
        <source>All fem cheat. Activate this cheat to make all unsexed plants female.</source>
        <translation>Alles-weiblich-Cheat. Aktiviere diesen Cheat, um alle noch nicht bestimmten Pflanzen weiblich zu machen.</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>The Basics </source>
        <translation>Die Grundlagen </translation>
    </message>
    <message>
        <source>Plant Tabs</source>
        <translation>Pflanzenreiter</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Lampen</translation>
    </message>
    <message>
        <source>Nutrients</source>
        <translation>Nährstoffe</translation>
    </message>
    <message>
        <source>Where can I buy read seeds?</source>
        <translation>Wo kann ich echte Samen kaufen?</translation>
    </message>
    <message>
        <source>How can I get more Help?</source>
        <translation>Wo bekomme ich mehr Hilfe?</translation>
    </message>
    <message>
        <source>Most of the seeds available in this program are available to buy on our website priced at £10/$15/15 EUROS. Feel free to visit us at %1 - We distribute to most countries.</source>
        <translation>Die meisten Samen aus diesem Programm gibt es auf unserer Website für £10/$15/15 Euro zu kaufen. Besuch uns gern unter %1 – wir liefern in die meisten Länder.</translation>
    </message>
    <message>
        <source>If you are having problems with your canopia please visit our online forum on our website and a member of our team will assist you.</source>
        <translation>Wenn du Probleme mit Canopia hast, besuch unser Online-Forum auf unserer Website; jemand aus unserem Team hilft dir weiter.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be found, so this topic cannot be shown. Reinstalling the game puts the help files back.</source>
        <translation>Die Hilfedatei &quot;%1&quot; wurde nicht gefunden, daher kann dieses Thema nicht angezeigt werden. Eine Neuinstallation des Spiels stellt die Hilfedateien wieder her.</translation>
    </message>
    <message>
        <source>That&apos;s not enough money to start up a grow room!</source>
        <translation>Das ist nicht genug Geld, um einen Anbauraum einzurichten!</translation>
    </message>
    <message>
        <source>£300 is your limit, to get more money you will have to earn it!</source>
        <translation>£300 ist deine Grenze – mehr Geld musst du dir verdienen!</translation>
    </message>
    <message>
        <source>That&apos;s not enough weed to last you a week!</source>
        <translation>Das ist nicht genug Gras für eine Woche!</translation>
    </message>
    <message>
        <source>Your going to have to cut down on weed!</source>
        <translation>Du wirst beim Gras kürzertreten müssen!</translation>
    </message>
    <message>
        <source>Level is set at intermediate. To start growing you need to buy some seeds. (Click on shopping)</source>
        <translation>Die Stufe ist auf Fortgeschritten gestellt. Um mit dem Anbau zu beginnen, musst du Samen kaufen. (Klicke auf &apos;Einkaufen&apos;)</translation>
    </message>
    <message>
        <source>Level is set at average. To start growing you need to buy some seeds.</source>
        <translation>Die Stufe ist auf Mittel gestellt. Um mit dem Anbau zu beginnen, musst du Samen kaufen.</translation>
    </message>
    <message>
        <source>Level is set at expert.</source>
        <translation>Die Stufe ist auf Experte gestellt.</translation>
    </message>
    <message>
        <source>Level is set at novice.</source>
        <translation>Die Stufe ist auf Anfänger gestellt.</translation>
    </message>
    <message>
        <source>Level is set at intermediate.</source>
        <translation>Die Stufe ist auf Fortgeschritten gestellt.</translation>
    </message>
    <message>
        <source>You have been promoted to %1.</source>
        <translation>Du wurdest befördert: %1.</translation>
    </message>
    <message>
        <source>Complete a grow without the plant dying, harvest and sell it</source>
        <translation>Einen Anbau ohne Verlust der Pflanze abschließen, ernten und verkaufen</translation>
    </message>
    <message>
        <source>Complete a grow without any nutrient deficiencies and harvest it</source>
        <translation>Einen Anbau ohne jeden Nährstoffmangel abschließen und ernten</translation>
    </message>
    <message>
        <source>Do a grow with all 5 plant tabs and simultaneously harvest and sell them</source>
        <translation>Auf allen 5 Pflanzenplätzen anbauen und alle gleichzeitig ernten und verkaufen</translation>
    </message>
    <message>
        <source>Complete a grow that harvests at over 5 ounces</source>
        <translation>Einen Anbau mit mehr als 5 Unzen Ernte abschließen</translation>
    </message>
    <message>
        <source>Successfully grow all plant strains</source>
        <translation>Alle Pflanzensorten erfolgreich anbauen</translation>
    </message>
    <message>
        <source>Get your cash above £50,000</source>
        <translation>Mehr als £50.000 Guthaben erreichen</translation>
    </message>
    <message>
        <source>Complete the tasks shown on the right and continue to grow at a good standard and your status will move up the ladder until you are eventually titled an Ultimate Canopia Grower.</source>
        <translation>Erfülle die Aufgaben rechts und baue weiter gut an, dann steigst du im Rang auf, bis du schließlich den Titel Ultimativer Canopia-Grower trägst.</translation>
    </message>
    <message>
        <source>CONGRATULATIONS!</source>
        <translation>HERZLICHEN GLÜCKWUNSCH!</translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <translation>DU BIST DER</translation>
    </message>
    <message>
        <source>ULTIMATE CANOPIA GROWER</source>
        <translation>ULTIMATIVE CANOPIA-GROWER</translation>
    </message>
    <message>
        <source>You have finished Canopia, and you are one of the first players to get this far. Tell us by e-mail at finishers@canopia.example that you have made it to the top, and quote the code below to win a free pack of seeds.</source>
        <translation>Du hast Canopia durchgespielt und gehörst zu den ersten, die so weit gekommen sind. Schreib uns an finishers@canopia.example, dass du es an die Spitze geschafft hast, und nenne den Code unten, um eine kostenlose Packung Samen zu gewinnen.</translation>
    </message>
    <message>
        <source>That the %1 file was not found? <byte value="xd"/>
<byte value="xd"/>
Create a text file named %1 using NotePad with 1 tip per line. Then place it in the game&apos;s data folder. </source>
        <translation>Die Datei %1 wurde nicht gefunden? <byte value="xd"/>
<byte value="xd"/>
Lege mit einem Texteditor eine Textdatei namens %1 an, mit einem Tipp pro Zeile. Lege sie dann in den Datenordner des Spiels. </translation>
    </message>
    <message>
        <source>That the %1 file was not found? <byte value="xd"/>
<byte value="xd"/>
Create a text file named %1 using NotePad with 1 tip per line. Then place it in the folder %2. </source>
        <translation>Die Datei %1 wurde nicht gefunden? <byte value="xd"/>
<byte value="xd"/>
Lege mit einem Texteditor eine Textdatei namens %1 an, mit einem Tipp pro Zeile. Lege sie dann in den Ordner %2. </translation>
    </message>
    <message>
        <source>Lights, seeds, equipment, cash and stash will all be saved, however grows that are in progress will not - they cannot survive without a grower! </source>
        <translation>Lampen, Samen, Ausrüstung, Geld und Vorrat werden gespeichert, laufende Anbauten aber nicht – ohne Grower können sie nicht überleben! </translation>
    </message>
    <message>
        <source>Game Saved Successfully</source>
        <translation>Spiel erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Game Loaded Successfully</source>
        <translation>Spiel erfolgreich geladen</translation>
    </message>
    <message>
        <source>There is no saved game to load.</source>
        <translation>Es gibt kein gespeichertes Spiel zum Laden.</translation>
    </message>
    <message>
        <source>The saved game could not be read: it holds nothing this game can load (it is damaged, not a saved game, or was saved with another cipher key). Nothing was changed.</source>
        <translation>Das gespeicherte Spiel konnte nicht gelesen werden: Es enthält nichts, was dieses Spiel laden kann (es ist beschädigt, kein Spielstand oder mit einem anderen Schlüssel gespeichert). Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The game could not be saved: %1</source>
        <translation>Das Spiel konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The saved game could not be read: %1</source>
        <translation>Das gespeicherte Spiel konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Ultimate Canopia Grower</source>
        <translation>Ultimativer Canopia-Grower</translation>
    </message>
    <message>
        <source>Supreme Grower</source>
        <translation>Meister-Grower</translation>
    </message>
    <message>
        <source>Insane Grower</source>
        <translation>Wahnsinns-Grower</translation>
    </message>
    <message>
        <source>Advanced Grower</source>
        <translation>Erfahrener Grower</translation>
    </message>
    <message>
        <source>Excellent Grower</source>
        <translation>Ausgezeichneter Grower</translation>
    </message>
    <message>
        <source>Good Grower</source>
        <translation>Guter Grower</translation>
    </message>
    <message>
        <source>Average Grower</source>
        <translation>Durchschnittlicher Grower</translation>
    </message>
    <message>
        <source>Learning Grower</source>
        <translation>Lernender Grower</translation>
    </message>
    <message>
        <source>Newbie Grower</source>
        <translation>Neuling</translation>
    </message>
    <message>
        <source>Clueless</source>
        <translation>Ahnungslos</translation>
    </message>
    <message>
        <source>Germinating</source>
        <translation>Keimt</translation>
    </message>
    <message>
        <source>Germinated</source>
        <translation>Gekeimt</translation>
    </message>
    <message>
        <source>Planted</source>
        <translation>Gepflanzt</translation>
    </message>
    <message>
        <source>Vegetating</source>
        <translation>Wächst</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>Blüht</translation>
    </message>
    <message>
        <source>1 Gallon</source>
        <translation>1 Gallone</translation>
    </message>
    <message>
        <source>3 Gallon</source>
        <translation>3 Gallonen</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Plenty Left</source>
        <translation>Noch reichlich</translation>
    </message>
    <message>
        <source>Nearly Empty</source>
        <translation>Fast leer</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Day forwarding enabled. When you click done the time will now move forwards to the end of that day. This time period is best used during the germinating and planting stages (beginning) when your plant won&apos;t need to be checked very regularly. Please note that although popup messages will continue to show, you will be unable to make further changes until that day is over.</source>
        <translation>Tagesschritt eingeschaltet. Wenn du auf &apos;Fertig&apos; klickst, läuft die Zeit jetzt bis zum Ende des Tages weiter. Dieser Zeitschritt eignet sich am besten für Keimen und Einpflanzen am Anfang, wenn deine Pflanze nicht so oft nachgesehen werden muss. Beachte: Meldungen erscheinen weiterhin, aber bis der Tag vorbei ist, kannst du nichts mehr ändern.</translation>
    </message>
    <message>
        <source>6 Hour forwarding enabled. When you click done the time will now move forwards 6 hours. This is more suitable for the vegetating and flowering stages when your plants need regular attention.</source>
        <translation>6-Stunden-Schritt eingeschaltet. Wenn du auf &apos;Fertig&apos; klickst, läuft die Zeit jetzt 6 Stunden weiter. Das passt besser zur Wachstums- und Blütephase, wenn deine Pflanzen regelmäßig Aufmerksamkeit brauchen.</translation>
    </message>
    <message>
        <source>Please select a time period to move forwards from the time box. (1 Day or 6 Hours)</source>
        <translation>Bitte wähle im Zeitfeld, wie weit die Zeit vorrücken soll. (1 Tag oder 6 Stunden)</translation>
    </message>
    <message>
        <source>Your current status is &apos;Newbie Grower&apos;.</source>
        <translation>Dein Rang ist derzeit &apos;Neuling&apos;.</translation>
    </message>
    <message>
        <source>Your current status is &apos;Learning Grower&apos; - getting better!</source>
        <translation>Dein Rang ist derzeit &apos;Lernender Grower&apos; – es wird besser!</translation>
    </message>
    <message>
        <source>Your current status is &apos;Average Grower&apos;.</source>
        <translation>Dein Rang ist derzeit &apos;Durchschnittlicher Grower&apos;.</translation>
    </message>
    <message>
        <source>Your current status is &apos;Good Grower&apos;.</source>
        <translation>Dein Rang ist derzeit &apos;Guter Grower&apos;.</translation>
    </message>
    <message>
        <source>Your current status is &apos;Excellent Grower&apos; - looks like you know your stuff.</source>
        <translation>Dein Rang ist derzeit &apos;Ausgezeichneter Grower&apos; – du scheinst dich auszukennen.</translation>
    </message>
    <message>
        <source>Your current status is &apos;Advanced Grower&apos;.</source>
        <translation>Dein Rang ist derzeit &apos;Erfahrener Grower&apos;.</translation>
    </message>
    <message>
        <source>Your current status is &apos;Insane Grower&apos; - not far to go!.</source>
        <translation>Dein Rang ist derzeit &apos;Wahnsinns-Grower&apos; – nicht mehr weit!</translation>
    </message>
    <message>
        <source>Your current status is &apos;Supreme Grower&apos;.</source>
        <translation>Dein Rang ist derzeit &apos;Meister-Grower&apos;.</translation>
    </message>
    <message>
        <source>A friend has offered to sell you a 1000 watt HPS light for £100, would you like to buy it off him?</source>
        <translation>Ein Freund bietet dir eine 1000-Watt-HPS-Lampe für £100 an. Möchtest du sie ihm abkaufen?</translation>
    </message>
    <message>
        <source>A friend has offered to sell you a fan for £5, would you like to buy it off him?</source>
        <translation>Ein Freund bietet dir einen Ventilator für £5 an. Möchtest du ihn ihm abkaufen?</translation>
    </message>
    <message>
        <source>A friend has offered to sell you a 10 pack of Master Kush seeds for £10, would you like to buy it off him?</source>
        <translation>Ein Freund bietet dir eine 10er-Packung Master-Kush-Samen für £10 an. Möchtest du sie ihm abkaufen?</translation>
    </message>
    <message>
        <source>A friend has offered to sell you an ounce for £70, would you like to buy it off him?</source>
        <translation>Ein Freund bietet dir eine Unze für £70 an. Möchtest du sie ihm abkaufen?</translation>
    </message>
    <message>
        <source>A friend has offered to sell you half an ounce for £40, would you like to buy it off him?</source>
        <translation>Ein Freund bietet dir eine halbe Unze für £40 an. Möchtest du sie ihm abkaufen?</translation>
    </message>
    <message>
        <source>A friend has offered to sell you a 10 pack of White Widow seeds for £5, would you like to buy it off him?</source>
        <translation>Ein Freund bietet dir eine 10er-Packung White-Widow-Samen für £5 an. Möchtest du sie ihm abkaufen?</translation>
    </message>
    <message>
        <source>A friend has offered to sell you half an ounce for £30, would you like to buy it off him?</source>
        <translation>Ein Freund bietet dir eine halbe Unze für £30 an. Möchtest du sie ihm abkaufen?</translation>
    </message>
    <message>
        <source>A friend has offered to sell you a 10 pack of Afghan seeds for £5, would you like to buy it off him?</source>
        <translation>Ein Freund bietet dir eine 10er-Packung Afghan-Samen für £5 an. Möchtest du sie ihm abkaufen?</translation>
    </message>
    <message>
        <source>A friend has offered to sell you a 20 pack of Haze seeds for £5, would you like to buy it off him?</source>
        <translation>Ein Freund bietet dir eine 20er-Packung Haze-Samen für £5 an. Möchtest du sie ihm abkaufen?</translation>
    </message>
    <message>
        <source>Select a strain</source>
        <translation>Wähle eine Sorte</translation>
    </message>
    <message>
        <source>Welcome to Canopia, to start go to &apos;File&apos; &gt; &apos;New Game&apos; from the menu bar. It is recommended that before starting you view the objectives page from the menu bar &apos;View&apos; &gt; &apos;Objectives&apos;. The day counters for your plants are in the bottom right of the strain picture.</source>
        <translation>Willkommen bei Canopia! Zum Start wähle in der Menüleiste &apos;Datei&apos; &gt; &apos;Neues Spiel&apos;. Vor dem Start empfiehlt sich ein Blick auf die Ziele unter &apos;Ansicht&apos; &gt; &apos;Ziele&apos;. Die Tageszähler deiner Pflanzen stehen unten rechts am Sortenbild.</translation>
    </message>
    <message>
        <source>This plant is a 2 time winner of the cannabis cup. Master kush is a strong plant for almost all climates. Only the real cool countries out will have a second guess. This plant has maintained a high quality with a great taste. Flowering within 8 weeks makes it an excellent choice. This plant is a tetraploide kind, which means that it can show female flowers in the splitting of the internodes making it unique.</source>
        <translation>Diese Pflanze hat zweimal den Cannabis Cup gewonnen. Master Kush ist eine kräftige Pflanze für fast jedes Klima; nur in wirklich kalten Ländern muss man zweimal überlegen. Sie hat ihre hohe Qualität und ihren großartigen Geschmack bewahrt. Mit einer Blüte in 8 Wochen ist sie eine ausgezeichnete Wahl. Sie ist eine tetraploide Sorte, kann also weibliche Blüten in den Verzweigungen der Internodien zeigen – das macht sie einzigartig.</translation>
    </message>
    <message>
        <source>Strong odour with large fat leaves and big round buds. Pure Indica. The seeds are from Afghanistan, but selected and stabilised in Holland. Outside &amp; inside cultivation early flowering - 8 weeks.</source>
        <translation>Kräftiger Geruch, große fleischige Blätter und dicke runde Knospen. Reine Indica. Die Samen stammen aus Afghanistan, wurden aber in Holland ausgelesen und stabilisiert. Für draußen und drinnen, frühe Blüte – 8 Wochen.</translation>
    </message>
    <message>
        <source>Pure Indica 88/89/90. An absolute must for the indoor grower! For the last couple of years the Northern Lights has dominated the various harvest festivals. Compact, powerful with a good yield and exceptional resin production. The most lucrative plant for the indoor grower.</source>
        <translation>Reine Indica 88/89/90. Ein absolutes Muss für den Indoor-Grower! In den letzten Jahren hat Northern Lights die verschiedenen Erntefeste beherrscht. Kompakt, kraftvoll, mit gutem Ertrag und außergewöhnlicher Harzbildung. Die lohnendste Pflanze für den Indoor-Anbau.</translation>
    </message>
    <message>
        <source>One of a kind, the winner of the Cannabis Cup &apos;95. This plant is the strongest among the weed species. A short plant with rather large but few leaves. Compact with many exstremely THC-covered buds. Indica Sativa mix. Flowering time 8 weeks</source>
        <translation>Einzigartig, Gewinnerin des Cannabis Cup &apos;95. Die stärkste unter den Grassorten. Eine kurze Pflanze mit eher großen, aber wenigen Blättern. Kompakt, mit vielen stark THC-überzogenen Knospen. Indica-Sativa-Mischung. Blütezeit 8 Wochen</translation>
    </message>
    <message>
        <source>A nice and mellow herbal taste. Strong hard buds. Produces a very good yield. Mostly Indica.</source>
        <translation>Ein angenehm milder, kräuteriger Geschmack. Kräftige, feste Knospen. Bringt einen sehr guten Ertrag. Überwiegend Indica.</translation>
    </message>
    <message>
        <source>This is one of the oldest commercial flowers. The purpose of the big bud is yield. Big strong flowers with a lot of product. The big bud will flower in 8 weeks with a great skunky taste in quantity.</source>
        <translation>Eine der ältesten kommerziellen Sorten. Bei Big Bud geht es um Ertrag: große, kräftige Blüten mit viel Ausbeute. Big Bud blüht in 8 Wochen und liefert reichlich mit kräftigem Skunk-Geschmack.</translation>
    </message>
    <message>
        <source>Sativa indica mix, indoor, 8 weeks flowering. Medium to tall plant, bushy, and a strong high.</source>
        <translation>Sativa-Indica-Mischung, für drinnen, 8 Wochen Blüte. Mittelgroße bis große, buschige Pflanze mit starker Wirkung.</translation>
    </message>
    <message>
        <source>This is a very strong variety with loads of crystals and a very good yield. One of the new strongest kinds, very much wanted by growers of the white kinds of grass. Indica Sativa mix.</source>
        <translation>Eine sehr starke Sorte mit jeder Menge Kristallen und sehr gutem Ertrag. Eine der neuen, stärksten Sorten, sehr gefragt bei Growern der weißen Grassorten. Indica-Sativa-Mischung.</translation>
    </message>
    <message>
        <source>Afgan mixed with Northern Light. Produces a mango like odour. Short plant with big buds. Gives a heavy Indica buzz. Inside cultivation - Flowering time 8/9 weeks - Indica</source>
        <translation>Afghan gekreuzt mit Northern Light. Duftet nach Mango. Kurze Pflanze mit großen Knospen. Schwere Indica-Wirkung. Für drinnen – Blütezeit 8/9 Wochen – Indica</translation>
    </message>
    <message>
        <source>This is White Widow re-crossed with Northern Lights. Buds are big and sticky. It has a special, almost kerosene aroma with a quick hitting high. Indica Sativa Mix. Flowering time 9 weeks 1st prize winner highlife 2002!</source>
        <translation>White Widow, rückgekreuzt mit Northern Lights. Die Knospen sind groß und klebrig. Ein besonderes, fast kerosinartiges Aroma mit schnell einsetzender Wirkung. Indica-Sativa-Mischung. Blütezeit 9 Wochen, erster Preis Highlife 2002!</translation>
    </message>
    <message>
        <source>Commerical plant, unlike the big bud the flowers have a sweeter taste. This is our fastest flowering plant ready in only 6 weeks. Strong and easy to handle also makes a great plant for first timers.</source>
        <translation>Kommerzielle Sorte; anders als bei Big Bud schmecken die Blüten süßer. Unsere am schnellsten blühende Pflanze, fertig in nur 6 Wochen. Kräftig und pflegeleicht – eine tolle Pflanze für Einsteiger.</translation>
    </message>
    <message>
        <source>Pungent Afghan smell with Indica. Bountiful crop with a good quality. Short bushy plant. Mostly Indica. Flowering time 7 weeks</source>
        <translation>Stechender Afghan-Geruch mit Indica. Reiche Ernte in guter Qualität. Kurze, buschige Pflanze. Überwiegend Indica. Blütezeit 7 Wochen</translation>
    </message>
    <message>
        <source>Misty is a strong flavoured plant that remains short and bushy and produces some great crystals. It is a sister of the now famous White Widow or Snow White. Flowering in 8 weeks with a fruity taste makes her a great choice.</source>
        <translation>Misty ist eine geschmacksintensive Pflanze, die kurz und buschig bleibt und tolle Kristalle bildet. Sie ist eine Schwester der inzwischen berühmten White Widow oder Snow White. Mit 8 Wochen Blüte und fruchtigem Geschmack eine prima Wahl.</translation>
    </message>
    <message>
        <source>Northern light x Haze hybrid, for good yielding and a heavy smoke for long lasting high. The plant has tiny leaves and long strechy buds, indoor plant.</source>
        <translation>Northern-Light-×-Haze-Hybride mit gutem Ertrag und schwerem Rauch für lang anhaltende Wirkung. Die Pflanze hat winzige Blätter und lange, gestreckte Knospen; für drinnen.</translation>
    </message>
    <message>
        <source>A 50/50 indica sativa hybrid with sweet tasting buds. Easy to grow for indoor and outdoor. This plant is not that strong so it will give a refreshing feeling during the daytime.</source>
        <translation>Eine 50/50-Indica-Sativa-Hybride mit süß schmeckenden Knospen. Leicht anzubauen, drinnen wie draußen. Nicht besonders stark, daher erfrischend am Tag.</translation>
    </message>
    <message>
        <source>Multipurpose Compost</source>
        <translation>Universalerde</translation>
    </message>
    <message>
        <source>Standard compost with low/moderate nutrient content. pH range 5.5 - 5.8</source>
        <translation>Normale Erde mit niedrigem bis mittlerem Nährstoffgehalt. pH-Bereich 5,5 - 5,8</translation>
    </message>
    <message>
        <source>Seed and Potting Compost</source>
        <translation>Aussaat- und Pflanzerde</translation>
    </message>
    <message>
        <source>Contains standard base nutrients. pH range 5.5 - 6.0.</source>
        <translation>Enthält die üblichen Grundnährstoffe. pH-Bereich 5,5 - 6,0.</translation>
    </message>
    <message>
        <source>Seed Compost</source>
        <translation>Aussaaterde</translation>
    </message>
    <message>
        <source>Contains standard base nutrients. pH range 5.6 - 5.8.</source>
        <translation>Enthält die üblichen Grundnährstoffe. pH-Bereich 5,6 - 5,8.</translation>
    </message>
    <message>
        <source>Potting Compost</source>
        <translation>Pflanzerde</translation>
    </message>
    <message>
        <source>Contains standard nutrients. pH range 5.6 - 5.8.</source>
        <translation>Enthält die üblichen Nährstoffe. pH-Bereich 5,6 - 5,8.</translation>
    </message>
    <message>
        <source>Container Compost</source>
        <translation>Kübelerde</translation>
    </message>
    <message>
        <source>Low pH with a proportion of soil and bark.</source>
        <translation>Niedriger pH-Wert, mit einem Anteil Mutterboden und Rinde.</translation>
    </message>
    <message>
        <source>Propagation Compost</source>
        <translation>Anzuchterde</translation>
    </message>
    <message>
        <source>For seed sowing and cuttings. pH range 5.5 - 5.8.</source>
        <translation>Für Aussaat und Stecklinge. pH-Bereich 5,5 - 5,8.</translation>
    </message>
    <message>
        <source>3.5 inch pots (Ten pack)</source>
        <translation>3,5-Zoll-Töpfe (Zehnerpack)</translation>
    </message>
    <message>
        <source>3.5 inch pots (10 pack). Suitable for first few weeks of vegetation.</source>
        <translation>3,5-Zoll-Töpfe (10er-Pack). Für die ersten Wochen des Wachstums.</translation>
    </message>
    <message>
        <source>5.0 inch pots (Ten pack)</source>
        <translation>5,0-Zoll-Töpfe (Zehnerpack)</translation>
    </message>
    <message>
        <source>5 inch pots (10 pack) Suitable up until flowering.</source>
        <translation>5-Zoll-Töpfe (10er-Pack). Reichen bis zur Blüte.</translation>
    </message>
    <message>
        <source>1 gallon container</source>
        <translation>1-Gallonen-Kübel</translation>
    </message>
    <message>
        <source>1 gallon container. Suitable for full lifespan of plant.</source>
        <translation>1-Gallonen-Kübel. Reicht für das ganze Leben der Pflanze.</translation>
    </message>
    <message>
        <source>3 gallon container</source>
        <translation>3-Gallonen-Kübel</translation>
    </message>
    <message>
        <source>3 gallon container. This larger container will give your plants roots more space to spread thus increasing the yield of the plant.</source>
        <translation>3-Gallonen-Kübel. Der größere Kübel gibt den Wurzeln mehr Platz und steigert so den Ertrag der Pflanze.</translation>
    </message>
    <message>
        <source>70 watt High Power Sodium. Suitable for a very small grow space.</source>
        <translation>70-Watt-Natriumdampflampe. Für einen sehr kleinen Anbauplatz.</translation>
    </message>
    <message>
        <source>150 watt High Power Sodium. Suitable for small grow space.</source>
        <translation>150-Watt-Natriumdampflampe. Für einen kleinen Anbauplatz.</translation>
    </message>
    <message>
        <source>250 watt High Power Sodium. Suitable for up to 2 feet of grow space.</source>
        <translation>250-Watt-Natriumdampflampe. Für bis zu 2 Fuß Anbaufläche.</translation>
    </message>
    <message>
        <source>400 watt High Power Sodium. Suitable for up to 3 feet of grow space.</source>
        <translation>400-Watt-Natriumdampflampe. Für bis zu 3 Fuß Anbaufläche.</translation>
    </message>
    <message>
        <source>600 watt High Power Sodium. Suitable for up to 3.5 feet of grow space.</source>
        <translation>600-Watt-Natriumdampflampe. Für bis zu 3,5 Fuß Anbaufläche.</translation>
    </message>
    <message>
        <source>1000 watt High Power Sodium. Suitable for up to 5 feet of grow space.</source>
        <translation>1000-Watt-Natriumdampflampe. Für bis zu 5 Fuß Anbaufläche.</translation>
    </message>
    <message>
        <source>70 watt Metal Halide. Suitable for a very small grow space.</source>
        <translation>70-Watt-Halogen-Metalldampflampe. Für einen sehr kleinen Anbauplatz.</translation>
    </message>
    <message>
        <source>150 watt Metal Halide. Suitable for small grow space.</source>
        <translation>150-Watt-Halogen-Metalldampflampe. Für einen kleinen Anbauplatz.</translation>
    </message>
    <message>
        <source>250 watt Metal Halide. Suitable for up to 2 feet of grow space.</source>
        <translation>250-Watt-Halogen-Metalldampflampe. Für bis zu 2 Fuß Anbaufläche.</translation>
    </message>
    <message>
        <source>400 watt Metal Halide. Suitable for up to 3 feet of grow space.</source>
        <translation>400-Watt-Halogen-Metalldampflampe. Für bis zu 3 Fuß Anbaufläche.</translation>
    </message>
    <message>
        <source>600 watt Metal Halide. Suitable for up to 3.5 feet of grow space.</source>
        <translation>600-Watt-Halogen-Metalldampflampe. Für bis zu 3,5 Fuß Anbaufläche.</translation>
    </message>
    <message>
        <source>1000 watt Metal Halide. Suitable for up to 5 feet of grow space.</source>
        <translation>1000-Watt-Halogen-Metalldampflampe. Für bis zu 5 Fuß Anbaufläche.</translation>
    </message>
    <message>
        <source>Control the humidity of your grow room. To switch this function on go to &apos;Options&apos;, &apos;Humidifier&apos;, &apos;On&apos; and then change the humidity via the slider on the main form.</source>
        <translation>Regelt die Luftfeuchtigkeit in deinem Anbauraum. Zum Einschalten wähle &apos;Optionen&apos;, &apos;Luftbefeuchter&apos;, &apos;An&apos; und stelle die Luftfeuchtigkeit dann mit dem Schieberegler im Hauptfenster ein.</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Growing plants need a fan to supply them with fresh co2 and to help them grow strong through resistance against the wind. A fan will also help to control the temperature of your growroom.</source>
        <translation>Wachsende Pflanzen brauchen einen Ventilator, der sie mit frischem CO2 versorgt und sie durch den Widerstand gegen den Wind kräftig wachsen lässt. Ein Ventilator hilft außerdem, die Temperatur im Anbauraum zu regeln.</translation>
    </message>
    <message>
        <source>Mini Heater</source>
        <translation>Mini-Heizung</translation>
    </message>
    <message>
        <source>Helps to control the temperature of your growroom. To switch this function on go to &apos;Options&apos;, &apos;Heater&apos;, and then select a heat setting.</source>
        <translation>Hilft, die Temperatur in deinem Anbauraum zu regeln. Zum Einschalten wähle &apos;Optionen&apos;, &apos;Heizung&apos; und dann eine Heizstufe.</translation>
    </message>
    <message>
        <source>pH Tester</source>
        <translation>pH-Messgerät</translation>
    </message>
    <message>
        <source>This will allow you to view the pH of your soil from each plants tab.</source>
        <translation>Damit siehst du auf dem Reiter jeder Pflanze den pH-Wert ihrer Erde.</translation>
    </message>
    <message>
        <source>Vermiculite</source>
        <translation>Vermiculit</translation>
    </message>
    <message>
        <source>Vermiculite. Used to mix with compost.</source>
        <translation>Vermiculit. Zum Beimischen in die Erde.</translation>
    </message>
    <message>
        <source>Perlite</source>
        <translation>Perlit</translation>
    </message>
    <message>
        <source>Perlite. Used to mix with compost.</source>
        <translation>Perlit. Zum Beimischen in die Erde.</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Marrowby</source>
        <translation>Marrowby</translation>
    </message>
    <message>
        <source>You have bought 10 new seeds.</source>
        <translation>Du hast 10 neue Samen gekauft.</translation>
    </message>
    <message>
        <source>You have bought some compost.</source>
        <translation>Du hast Erde gekauft.</translation>
    </message>
    <message>
        <source>------Normal Indoor Seeds------</source>
        <translation>------Normale Indoor-Samen------</translation>
    </message>
    <message>
        <source>------Female Indoor Seeds------</source>
        <translation>------Feminisierte Indoor-Samen------</translation>
    </message>
    <message>
        <source>------Pots &amp; Containers------</source>
        <translation>------Töpfe &amp; Kübel------</translation>
    </message>
    <message>
        <source>------High Pressure Sodium (HPS)------</source>
        <translation>------Natriumdampf-Hochdrucklampen (HPS)------</translation>
    </message>
    <message>
        <source>------Metal Halide (MH)------</source>
        <translation>------Halogen-Metalldampflampen (MH)------</translation>
    </message>
    <message>
        <source>Enter the cheat password in the box above to activate a cheat. See website for details.</source>
        <translation>Gib oben das Cheat-Passwort ein, um einen Cheat zu aktivieren. Mehr dazu auf unserer Website.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read (%2), so this topic cannot be shown.</source>
        <translation>Die Hilfedatei &quot;%1&quot; konnte nicht gelesen werden (%2), daher kann dieses Thema nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The tip file could not be read: %1</source>
        <translation>Die Tippdatei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Your grow has moved on since you last saved it. Load the saved game and lose what has happened since?</source>
        <translation>Dein Anbau ist seit dem letzten Speichern weitergegangen. Das gespeicherte Spiel laden und alles seitdem verlieren?</translation>
    </message>
    <message>
        <source>Game Loaded Successfully, but the saved game could not be written again: %1</source>
        <translation>Spiel erfolgreich geladen, aber der Spielstand konnte nicht erneut geschrieben werden: %1</translation>
    </message>
    <message>
        <source>No A - Calcium: the roots may suffer from root stunting, a result of calcium deficiency.</source>
        <translation>Kein A - Calcium: Die Wurzeln können verkümmern, eine Folge von Calciummangel.</translation>
    </message>
    <message>
        <source>No B - Nitrogen: the leaves may turn yellow as a result of nitrogen deficiency.</source>
        <translation>Kein B - Stickstoff: Die Blätter können sich durch Stickstoffmangel gelb färben.</translation>
    </message>
    <message>
        <source>No C - Phosphours: the leaves may turn purple and curl as a result of phosphours deficiency.</source>
        <translation>Kein C - Phosphor: Die Blätter können sich durch Phosphormangel violett färben und einrollen.</translation>
    </message>
    <message>
        <source>No D - Potassium: the leaves may develop dark necrotic lesions as a result of potassium deficiency.</source>
        <translation>Kein D - Kalium: Auf den Blättern können durch Kaliummangel dunkle, abgestorbene Flecken entstehen.</translation>
    </message>
    <message>
        <source>Your %1 may suffer from pH fluctuation. Adding Calcium may help to ressolve the problem.</source>
        <translation>Dein %1 kann unter pH-Schwankungen leiden. Calcium kann helfen, das Problem zu beheben.</translation>
    </message>
    <message>
        <source>The humidity is too low.</source>
        <translation>Die Luftfeuchtigkeit ist zu niedrig.</translation>
    </message>
    <message>
        <source>Your %1 may show signs of mould on the leaves. This could be a result of high humidity.</source>
        <translation>Dein %1 kann Schimmel auf den Blättern zeigen. Das kann an hoher Luftfeuchtigkeit liegen.</translation>
    </message>
    <message>
        <source>Your %1 has no light. Give it a lamp from &apos;Lights&apos;.</source>
        <translation>Dein %1 hat kein Licht. Gib ihm eine Lampe unter „Lampen“.</translation>
    </message>
    <message>
        <source>Your %1 has no light cycle. Type one into the Light Cycle box (24/0, 18/6 or 12/12).</source>
        <translation>Dein %1 hat keinen Lichtzyklus. Trag einen in das Feld Lichtzyklus ein (24/0, 18/6 oder 12/12).</translation>
    </message>
    <message>
        <source>Your %1 light is too far from the plant: it stretches and weakens. Move the light closer by using the slider.</source>
        <translation>Deine %1-Lampe ist zu weit von der Pflanze entfernt: Sie streckt sich und wird schwach. Rück die Lampe mit dem Schieberegler näher heran.</translation>
    </message>
    <message>
        <source>water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>less water</source>
        <translation>weniger Wasser</translation>
    </message>
    <message>
        <source>calcium</source>
        <translation>Calcium</translation>
    </message>
    <message>
        <source>nitrogen</source>
        <translation>Stickstoff</translation>
    </message>
    <message>
        <source>phosphorus</source>
        <translation>Phosphor</translation>
    </message>
    <message>
        <source>potassium</source>
        <translation>Kalium</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>a cooler room</source>
        <translation>einen kühleren Raum</translation>
    </message>
    <message>
        <source>humidity</source>
        <translation>Luftfeuchtigkeit</translation>
    </message>
    <message>
        <source>light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>light distance</source>
        <translation>Lampenabstand</translation>
    </message>
    <message>
        <source>plant %1 is gone</source>
        <translation>Pflanze %1 ist nicht mehr da</translation>
    </message>
    <message>
        <source>plant %1 was planted</source>
        <translation>Pflanze %1 wurde gepflanzt</translation>
    </message>
    <message>
        <source>plant %1 germinated</source>
        <translation>Pflanze %1 ist gekeimt</translation>
    </message>
    <message>
        <source>plant %1 was potted</source>
        <translation>Pflanze %1 wurde eingetopft</translation>
    </message>
    <message>
        <source>plant %1 sprouted</source>
        <translation>Pflanze %1 ist aufgegangen</translation>
    </message>
    <message>
        <source>plant %1 is flowering</source>
        <translation>Pflanze %1 blüht</translation>
    </message>
    <message>
        <source>plant %1 is %2</source>
        <translation>Pflanze %1: %2</translation>
    </message>
    <message>
        <source>plant %1 was sexed</source>
        <translation>das Geschlecht von Pflanze %1 ist bestimmt</translation>
    </message>
    <message>
        <source>plant %1 is ripe</source>
        <translation>Pflanze %1 ist reif</translation>
    </message>
    <message>
        <source>the game is over</source>
        <translation>das Spiel ist vorbei</translation>
    </message>
    <message>
        <source>a message box</source>
        <translation>eine Meldung</translation>
    </message>
    <message>
        <source>a question</source>
        <translation>eine Frage</translation>
    </message>
    <message>
        <source>the game opened %1</source>
        <translation>das Spiel hat %1 geöffnet</translation>
    </message>
    <message>
        <source>plant %1&apos;s health fell</source>
        <translation>die Gesundheit von Pflanze %1 sinkt</translation>
    </message>
    <message>
        <source>personal use</source>
        <translation>Eigenbedarf</translation>
    </message>
    <message>
        <source>cash at or below zero</source>
        <translation>kein Geld mehr</translation>
    </message>
    <message>
        <source>plant %1 needs %2</source>
        <translation>Pflanze %1 braucht %2</translation>
    </message>
    <message>
        <source>1 day passed</source>
        <translation>1 Tag ist vergangen</translation>
    </message>
    <message>
        <source>%1 days passed</source>
        <translation>%1 Tage sind vergangen</translation>
    </message>
    <message>
        <source>no turn ran</source>
        <translation>keine Runde ist gelaufen</translation>
    </message>
</context>
</TS>

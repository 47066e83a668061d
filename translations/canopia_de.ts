<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Canopia</name>
    <message>
        <source>MARROWBY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANOPIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmed and Designed by: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With thanks to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up-to-date versions of this program are on our web site. Contact us at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plant %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days since potting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Market</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per ounce (£)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash (£)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per ounce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charts cannot be shown: the chart library was not found.
Looked for: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Market Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to draw yet: the chart grows with every turn of a game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plant has been potted yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grow Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Market Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheat Passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheat password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the cheat does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Cheat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue Last Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no per-user data folder to keep the game in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the last game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game has been kept to continue yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last game cannot be continued: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last game was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue the game you were playing when you last left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game cannot be kept to continue later: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no game to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last game cannot be continued: %1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last game was lost; there is no game to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvesting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest plant %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvested Strain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell stash row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: The value of your harvested plants will change regularly, refer to the market form for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canopia Help Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For news, more seeds and the online forum about Canopia, visit us at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The information in the box above lists all previous feedback given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select your level in relation to growing and program knowledge, this will determine the help you recieve thoughout your grow. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novice (level 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate (level 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert (level 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plant Lighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select lamp %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marrowby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canopia Version 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canopia - Marrowby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ha&amp;rvest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoppin&amp;g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;alue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Da&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;6 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;nformation / Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 0%                  50%               100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 68oF              81.5oF             95oF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;umidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&amp;IGHT DISTANCE FROM PLANT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light distance from plant %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Use:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open and Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cheat Passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;bjectives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quick Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1oF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1 · Week %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest Value </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pounds Per Ounce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prices are per ounce and will change regularly. You can buy to use for personal use or to sell if the price goes up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canopia Objectives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strains Grown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light &amp;Cycle (24/0, 18/6 or 12/12)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Added Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hours ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Added Nutrients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pot Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEALTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent Complete:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plant Yield:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> oz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days of growth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLANT %1 - DAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy Compost/Pots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Compost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select compost bag %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard compost bag %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.5&quot; pot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5.0&quot; pot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 gallon container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 gallon container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Vermiculite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Perlite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save/Load Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed Stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select seed row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sets the initial amount of money you will have to buy equipment and seeds. (£50-£300)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(grams per week)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handicap - A designated amount will be removed from your money or harvest simulating personal use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level will determine how much help will be given throughout the game, and how easy the game will be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compost and Pots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>£</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plant Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture: the game&apos;s data folder was not found (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture: %1 was not found in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>internal error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>internal error: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>It is recommended that you transplant your %1 (plant%2) into a bigger pot/container.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now would be a suitable time to switch your %1 (plant%2) to a &apos;12/12&apos; light cycle to stimulate flowering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the first few days of your plants growth it is recommended that you switch to &apos;1 Day&apos; option in the time box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not yet grown the strain %1. To view all strains you have/haven&apos;t grown go to the objectives window and click &apos;Strains Grown&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1&apos;s health is below 50%!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The moisture of the soil for your %1 is low. You can check this from the watering section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not yet bought a light, to do so click on &apos;shopping&apos; and then click on &apos;lights&apos; at the bottom of the form. You can then select an appropriate light to buy for your plants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not yet bought a humidifier, this will help to control the humidity of your grow room thus increasing the quality of your plants outcome. To buy a humidifier click on &apos;Shopping&apos; then click on &apos;Equipment&apos; at the bottom of the form and finally select the humidifer and click to buy it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have bought a humidifer but it is switched off, humidity should be controlled thoughtout the plants lifespan. To switch your humidifier back on go to options &gt; humidifier &gt; on in the options menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rumour has it that there will soon be a decrease in the price of marijuana.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rumour has it that there will soon be an increase in the price of marijuana.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For maximum profit use all your plant tab spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not yet bought a fan for your plants. This item is useful to control the temperature of your grow room. To buy a fan look under &apos;Equipment&apos; in the &apos;Shopping&apos; section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have bought a light but you have not yet switched it on by setting it a light cycle. (18/6 Recommended start)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To reduce the risk of potassium deficiency it is recommended that you feed your plants some potassium. (Click on &apos;Water&apos; and select the nutrients to add)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throughout a plants life cycle it is important that it has sufficient nitrogen to grow. To reduce the risk of nitrogen deficiency it is recommended that you feed your plants some nitrogen. (Click on &apos;Water&apos; and select the nutrients to add)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Especially during the flowering stage of a plant, it is important that it has sufficient phosphours to grow. To reduce the risk of phosphours deficiency it is recommended that you feed your plants some phosphours. (Click on &apos;Water&apos; and select the nutrients to add)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is recommended that you switch to &apos;6 Hours&apos; in the time box. This will ensure that you don&apos;t miss any information and that your plants recieve the necessary attention.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember that your money must last you until the end of the game and that the &apos;personal use&apos; handicap is taken off your money weekly if you have no stash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big Bud will produce the largest yield from strains available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOP 44 is the fasted growing plant from the strains available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should aim for a temperature of around 80F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is recommended that you give your %1 some calcium. Marijuana will grow in conditions of pH 5 - 9, you should aim pH 7.0 for optimum growth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MBY Top 3 Growing Tips - 1. Don&apos;t over do it! The biggest problem faced by beginners is their lack of patience. 2. Buy the biggest light you can afford, it is one of the biggest factors that will affect a plants growth. 3. Tell no-one! Don&apos;t expect someone else to keep a secret you can&apos;t keep yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are running low on cash!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have any stash, you can buy some from the &apos;Value&apos; section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature of your grow room is a little high, you can use a fan to control this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current status is &apos;Clueless&apos; perhaps you should take a look at the help files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will need to water your plants more during the Vegetation stage when they are bigger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 ounces have been taken off your stash for personal use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no stash of weed that can be used for personal use, it currently costs £%1 per ounce. £%2 has been taken off your spare cash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have two weeks from now to get your cash above zero, otherwise the game will end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have failed to make a profit from your grow. The game will now end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must sell your previously harvested plant before harvesting your new one. Do this by selecting the harvested plant and clicking on sell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This plant has not yet flowered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have anything to sell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space Not Occupied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvested plants are currently valued at £%1 per ounce.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t afford to buy this much.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have enough seeds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have run out of storage space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have this item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have bought 10 new seeds, to germinate them or view your current stock click on &apos;seeds&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have bought some compost, to use it or view your current stock click on &apos;pot size&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have bought a new light, to use it select a plant from one of the tabs and then click on &apos;lights&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have bought a new light, to view your current stock click on &apos;lights&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have bought a new light.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have a pH tester.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t selected anything to buy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t afford this item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heater Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature is too high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature is too high, to reduce it buy a fan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature is far too high for your plants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 plants leaves are curling and the tips are turning yellow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 plant is showing signs of mould on the leaves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 plant is showing signs of mould on the leaves. This could be a result of high humidity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 is suffering from servere mould problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 light is too close to the plant. Move the light further away by using the slider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 light is too close to the plant, if it is left too close for too long the plant will die.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 light is too close to the plant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 has it&apos;s light too close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 plants top set of leaves have shrivelled up and dropped off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 light was too close to the plant. The plant is now dead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 (plant%2) is suffering from root stunting, a result of calcium deficiency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1&apos;s leaves are turning yellow as a result of nitrogen deficiency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1&apos;s leaves are turning purple and curling as a result of phosphours deficiency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1&apos;s leaves are developing dark necrotic lesions as a result of potassium deficiency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 has been given too much nutrients. If this is repeated too often the plant will die. Prevent nutrient burn by flushing out your plant with water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 has been given too much nutrients. If this is repeated too often the plant will die.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutrients have been added to your %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 (plant%2) is suffering from pH fluctuation. Adding Calcium may help to ressolve the problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 plant has not been given enough water and the soil is looking dry. All plants should be properly watered at least once every three days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 plant has not been given enough water and the soil is looking dry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1s soil is looking very dry and the leaves are curling up, your plant will not survive much longer if it is not watered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1s soil is looking dry and the leaves are curling up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 plant is starting to shrivel up, the soil is dry and the leaves are also curling downward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 plant has not been given enough water and the soil is looking dry. To water select the appropriate plant from one of the tabs, click on &apos;Water&apos;, choose a watering method and click ok. All plants should be watered at least once every three days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 plant has not been given enough water and the soil is looking dry. All plants should be watered at least once every three days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 plant has not been given enough water, the soil is looking very dry and the leaves are curling up, your plant will not survive much longer if it is not watered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 plant has not been given enough water, the soil is looking dry and the leaves are curling up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 has gone too long without water and is now dead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t selected any plants to water or add nutrients to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t selected a watering method to water the plants with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 has been watered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 (Plant%2) has been overwatered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 has never been watered. Plants should be watered at least once every three days. To water your plants select those to be watered from the tabs and click on &apos;Water&apos; to bring up the water form. Select a watering method and click &apos;ok&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 has been overwatered! Keep an eye on the moisture levels in the watering section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watering and Nutrients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watering Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Spray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Watering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Until Soaked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moisture Levels (ml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRAMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A - Calcium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B - Nitrogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C - Phosphours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D - Potassium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nitrogen, Phosphours and Potassium are the three main elements that will effect a plants growth and health. Calcium can be used to control the pH of your compost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As a result of too much stress your %1 has died. This may have been caused by a single or mixture of variables such as overwatering/underwatering, heat stress, wrong humidity levels, not enough light, etc. For help on how to grow more successfully go to the help section of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have any more available spaces to grow!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have any seeds to germinate!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New seed(s) germinating, to view their status click on the tabs above. Most seeds will germinate within 48 hours, to move on 6 hours click &apos;done&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been 6 hours since you started germinating. Any that germinate will need to be placed in soil as soon as possible, to buy soil click on &apos;shopping&apos; and then &apos;soil&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been 6 hours since you started germinating. Any that germinate will need to be placed in soil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been 6 hours since you started germinating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 seed has failed to germinate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 seed has germinated. It now needs to be placed in soil from the &apos;Pot Size&apos; section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 seed has germinated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your germinated %1 seed was not placed in soil early enough and is now dead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your plant has been switched to 12/12, it&apos;s status will now be set to &apos;Flowering&apos; however this is only judged by the light cycle, it may take a short while before the plant actually flowers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid light cycle, please use 24/0, 18/6, or 12/12.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 has been put into a 12/12 light cycle. This will stimulate flowering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 is a female.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 (plant%2) has been sexed and is a female, you can continue to grow this plant onto flowering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 is a male, it will now be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t selected a light to assign the selected plants to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t selected any plants to assign a light to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 doesn&apos;t need a light until it has grown above the soil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A light has been assigned to your %1. Please note you will need to adjust the distance from the plant (Inches from light). It is also recommended that you switch your time change to &apos;6 Hours&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A light has been assigned to your %1. Please note you will need to adjust the distance from the plant (Inches from light).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A planted %1 seed has grown above the soil. You now need to assign this plant a light.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A planted %1 seed has grown above the soil. You can now assign this plant a light.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A planted %1 seed has grown above the soil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 has reached maximum growth, it is now time to harvest your plant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of your plants has reached maximum growth, select it then click on &apos;harvest&apos; so you can sell your plant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have enough 3.5 inch pots to cater for the amount of plants you have selected from the main form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have enough 5 inch pots to cater for the amount of plants you have selected from the main form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There isn&apos;t enough soil left in this bag to fill a 5 inch pot!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have enough 1 gallon containers to cater for the amount of plants you have selected from the main form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There isn&apos;t enough soil left in this bag to fill a 1 gallon container!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have enough 3 gallon containers to cater for the amount of plants you have selected from the main form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There isn&apos;t enough soil left in this bag to fill a 3 gallon container!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You only have 1 3 gallon tub but you have selected more than one plant on the main form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 has been selected and it is already in a 3 gallon container, you can&apos;t transplant into the area the same size or smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t transplant into a smaller area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t selected a soil type to fill your pot(s) with!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t selected a pot size!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t selected a plant from the main form to make changes to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot transplant during flowering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 plant has been placed in a %2 pot in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 plant has been transplanted to a %2 pot in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remainder of your %1 compost has been discarded to make room for a new bag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheat Enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin cheat. Activate this cheat to get plant stats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help me cheat. Activate this cheat to set your cash at £1. This cheat is meant for use when your cash has dropped to a minus and the game is soon to end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow every non-feminized strain. Activate this cheat to near complete the objective of growing all strains available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow northern lights cheat. Activate this cheat to set Northern Lights on the &apos;Strains Grown&apos; page as enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow misty cheat. Activate this cheat to set Misty on the &apos;Strains Grown&apos; page as enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow haze cheat. Activate this cheat to set Haze on the &apos;Strains Grown&apos; page as enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free humidifier cheat. Activate this cheat to get a free humidifier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money cheat. Activate this cheat to set yourself a new budget of £1000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mega value cheat. Activate this cheat to set the value of marijuana at £199 per ounce.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable all cheat. Activate this cheat to enable all buttons on the main form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All fem cheat. Activate this cheat to make all unsexed plants female.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Basics </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plant Tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutrients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where can I buy read seeds?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How can I get more Help?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most of the seeds available in this program are available to buy on our website priced at £10/$15/15 EUROS. Feel free to visit us at %1 - We distribute to most countries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are having problems with your canopia please visit our online forum on our website and a member of our team will assist you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be found, so this topic cannot be shown. Reinstalling the game puts the help files back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That&apos;s not enough money to start up a grow room!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>£300 is your limit, to get more money you will have to earn it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That&apos;s not enough weed to last you a week!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your going to have to cut down on weed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level is set at intermediate. To start growing you need to buy some seeds. (Click on shopping)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level is set at average. To start growing you need to buy some seeds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level is set at expert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level is set at novice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level is set at intermediate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have been promoted to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a grow without the plant dying, harvest and sell it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a grow without any nutrient deficiencies and harvest it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do a grow with all 5 plant tabs and simultaneously harvest and sell them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete a grow that harvests at over 5 ounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully grow all plant strains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get your cash above £50,000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete the tasks shown on the right and continue to grow at a good standard and your status will move up the ladder until you are eventually titled an Ultimate Canopia Grower.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONGRATULATIONS!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU ARE THE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ULTIMATE CANOPIA GROWER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have finished Canopia, and you are one of the first players to get this far. Tell us by e-mail at finishers@canopia.example that you have made it to the top, and quote the code below to win a free pack of seeds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That the %1 file was not found? <byte value="xd"/>
<byte value="xd"/>
Create a text file named %1 using NotePad with 1 tip per line. Then place it in the game&apos;s data folder. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That the %1 file was not found? <byte value="xd"/>
<byte value="xd"/>
Create a text file named %1 using NotePad with 1 tip per line. Then place it in the folder %2. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lights, seeds, equipment, cash and stash will all be saved, however grows that are in progress will not - they cannot survive without a grower! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Saved Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Loaded Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no saved game to load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game could not be read: it holds nothing this game can load (it is damaged, not a saved game, or was saved with another cipher key). Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultimate Canopia Grower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supreme Grower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insane Grower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Grower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excellent Grower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good Grower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Grower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning Grower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newbie Grower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clueless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germinating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germinated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plenty Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearly Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day forwarding enabled. When you click done the time will now move forwards to the end of that day. This time period is best used during the germinating and planting stages (beginning) when your plant won&apos;t need to be checked very regularly. Please note that although popup messages will continue to show, you will be unable to make further changes until that day is over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Hour forwarding enabled. When you click done the time will now move forwards 6 hours. This is more suitable for the vegetating and flowering stages when your plants need regular attention.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a time period to move forwards from the time box. (1 Day or 6 Hours)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

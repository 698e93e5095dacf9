<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en">
<context>
    <name>gearcalc</name>
    <message>
        <source> (with the stud in the slot: %1)</source>
        <translation> (with the stud in the slot: %1)</translation>
    </message>
    <message>
        <source>%1 / %2 (two gears)</source>
        <translation>%1 / %2 (two gears)</translation>
    </message>
    <message>
        <source>%1 TPI</source>
        <translation>%1 TPI</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, a number out of range.</source>
        <translation>%1 holds &quot;%2&quot;, a number out of range.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a finite number.</source>
        <translation>%1 holds &quot;%2&quot;, which is not a finite number.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>%1 holds &quot;%2&quot;, which is not a number.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: a number of starts is a whole number from 1 to 99.</source>
        <translation>%1 holds &quot;%2&quot;: a number of starts is a whole number from 1 to 99.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: a pitch cannot be negative.</source>
        <translation>%1 holds &quot;%2&quot;: a pitch cannot be negative.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: a tooth count cannot be negative.</source>
        <translation>%1 holds &quot;%2&quot;: a tooth count cannot be negative.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: it cannot be negative.</source>
        <translation>%1 holds &quot;%2&quot;: it cannot be negative.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: it must be a whole number of teeth.</source>
        <translation>%1 holds &quot;%2&quot;: it must be a whole number of teeth.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: it must be greater than 0.</source>
        <translation>%1 holds &quot;%2&quot;: it must be greater than 0.</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 starts of %2</source>
        <translation>%1 starts of %2</translation>
    </message>
    <message>
        <source>%1 to %2 mm</source>
        <translation>%1 to %2 mm</translation>
    </message>
    <message>
        <source>%1 µm over %2 mm</source>
        <translation>%1 µm over %2 mm</translation>
    </message>
    <message>
        <source>+/- %</source>
        <translation>+/- %</translation>
    </message>
    <message>
        <source>/inch</source>
        <translation>/inch</translation>
    </message>
    <message>
        <source>16 Tpi</source>
        <translation>16 Tpi</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A = %1: on the spindle&apos;s gear shaft</source>
        <translation>A = %1: on the spindle&apos;s gear shaft</translation>
    </message>
    <message>
        <source>A drives D through an idler on the stud</source>
        <translation>A drives D through an idler on the stud</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add the %1-tooth gear to your list, %2?
The change is stored in the gear-set file at once.</source>
        <translation>Add the %1-tooth gear to your list, %2?
The change is stored in the gear-set file at once.</translation>
    </message>
    <message>
        <source>Add to my list</source>
        <translation>Add to my list</translation>
    </message>
    <message>
        <source>Another window changed this gear set. This window now shows what is stored, with your latest change.</source>
        <translation>Another window changed this gear set. This window now shows what is stored, with your latest change.</translation>
    </message>
    <message>
        <source>Another window deleted this gear set, so your latest change could not be saved. This window now shows what is stored.</source>
        <translation>Another window deleted this gear set, so your latest change could not be saved. This window now shows what is stored.</translation>
    </message>
    <message>
        <source>Any gear can serve as the idler, the smallest being %1; enter the distance from the spindle to the lead screw to know which one reaches.</source>
        <translation>Any gear can serve as the idler, the smallest being %1; enter the distance from the spindle to the lead screw to know which one reaches.</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B = %1 and C = %2: together on the stud, B meshing A</source>
        <translation>B = %1 and C = %2: together on the stud, B meshing A</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Copy this set</source>
        <translation>Copy this set</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D = %1: on the lead screw</source>
        <translation>D = %1: on the lead screw</translation>
    </message>
    <message>
        <source>D = %1: on the lead screw, meshing C</source>
        <translation>D = %1: on the lead screw, meshing C</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete gear set %1 from the file? It cannot be brought back.</source>
        <translation>Delete gear set %1 from the file? It cannot be brought back.</translation>
    </message>
    <message>
        <source>Delete this set</source>
        <translation>Delete this set</translation>
    </message>
    <message>
        <source>Deviation: %1</source>
        <translation>Deviation: %1</translation>
    </message>
    <message>
        <source>Deviation: %1; lead error %2 µm over %3 mm</source>
        <translation>Deviation: %1; lead error %2 µm over %3 mm</translation>
    </message>
    <message>
        <source>ENTER PITCH TO CALCULATE</source>
        <translation>ENTER PITCH TO CALCULATE</translation>
    </message>
    <message>
        <source>End modification</source>
        <translation>End modification</translation>
    </message>
    <message>
        <source>Enter the distance from the spindle to the lead screw to know whether the train mounts.</source>
        <translation>Enter the distance from the spindle to the lead screw to know whether the train mounts.</translation>
    </message>
    <message>
        <source>Error µm/25 mm</source>
        <translation>Error µm/25 mm</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Exact trains</source>
        <translation>Exact trains</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>File not saved</translation>
    </message>
    <message>
        <source>Gear %1</source>
        <translation>Gear %1</translation>
    </message>
    <message>
        <source>Gear box %1</source>
        <translation>Gear box %1</translation>
    </message>
    <message>
        <source>Gear-set file</source>
        <translation>Gear-set file</translation>
    </message>
    <message>
        <source>Gears calculation for threading on Mini Metal Lathe     V 1.06</source>
        <translation>Gears calculation for threading on Mini Metal Lathe     V 1.06</translation>
    </message>
    <message>
        <source>Gears set available</source>
        <translation>Gears set available</translation>
    </message>
    <message>
        <source>Gears: %1 — lead screw: %2</source>
        <translation>Gears: %1 — lead screw: %2</translation>
    </message>
    <message>
        <source>Idler: %1, the smallest gear of the list that reaches; the stud %2 mm from the spindle and %3 mm from the lead screw.</source>
        <translation>Idler: %1, the smallest gear of the list that reaches; the stud %2 mm from the spindle and %3 mm from the lead screw.</translation>
    </message>
    <message>
        <source>If B=0 and C=0 then B can be any gear</source>
        <translation>If B=0 and C=0 then B can be any gear</translation>
    </message>
    <message>
        <source>If you find an error or want to suggest an improvement, please send me an E-mail with an example of the error or explanation of your suggestion.</source>
        <translation>If you find an error or want to suggest an improvement, please send me an E-mail with an example of the error or explanation of your suggestion.</translation>
    </message>
    <message>
        <source>If you find some langage mistake, please forgive me. I don&apos;t speak english very well. Thank you                                         Orvan</source>
        <translation>If you find some langage mistake, please forgive me. I don&apos;t speak english very well. Thank you                                         Orvan</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Lead screw</source>
        <translation>Lead screw</translation>
    </message>
    <message>
        <source>Lead screw pitch</source>
        <translation>Lead screw pitch</translation>
    </message>
    <message>
        <source>Length for the error (mm)</source>
        <translation>Length for the error (mm)</translation>
    </message>
    <message>
        <source>List as it stands: %1 threads exact, %2 within 0.01 %.</source>
        <translation>List as it stands: %1 threads exact, %2 within 0.01 %.</translation>
    </message>
    <message>
        <source>Made with C++ and Qt</source>
        <translation>Made with C++ and Qt</translation>
    </message>
    <message>
        <source>Makes exact</source>
        <translation>Makes exact</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metric</translation>
    </message>
    <message>
        <source>Modify list of gears</source>
        <translation>Modify list of gears</translation>
    </message>
    <message>
        <source>Module (mm)</source>
        <translation>Module (mm)</translation>
    </message>
    <message>
        <source>NOTE:                          Some gears sets giving in the result area may be unusable on your lathe. This program can be used to calculate gears for a wide range of lathes and also a wide range of gears set.</source>
        <translation>NOTE:                          Some gears sets giving in the result area may be unusable on your lathe. This program can be used to calculate gears for a wide range of lathes and also a wide range of gears set.</translation>
    </message>
    <message>
        <source>No change will be saved for the rest of this session.</source>
        <translation>No change will be saved for the rest of this session.</translation>
    </message>
    <message>
        <source>No gear of the list besides A and D can serve as the idler between A and D %1 mm apart.</source>
        <translation>No gear of the list besides A and D can serve as the idler between A and D %1 mm apart.</translation>
    </message>
    <message>
        <source>No gear train within ±0.5 %</source>
        <translation>No gear train within ±0.5 %</translation>
    </message>
    <message>
        <source>No other gear of the list can serve as the idler between A and D.</source>
        <translation>No other gear of the list can serve as the idler between A and D.</translation>
    </message>
    <message>
        <source>Number of starts</source>
        <translation>Number of starts</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Pitch to calculate</source>
        <translation>Pitch to calculate</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>README : Reporting a fault</source>
        <translation>README : Reporting a fault</translation>
    </message>
    <message>
        <source>Real lead (%3 starts): %1 mm — %2 TPI</source>
        <translation>Real lead (%3 starts): %1 mm — %2 TPI</translation>
    </message>
    <message>
        <source>Real pitch</source>
        <translation>Real pitch</translation>
    </message>
    <message>
        <source>Real pitch: %1 mm — %2 TPI</source>
        <translation>Real pitch: %1 mm — %2 TPI</translation>
    </message>
    <message>
        <source>Result %1, %2</source>
        <translation>Result %1, %2</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Search cancelled</source>
        <translation>Search cancelled</translation>
    </message>
    <message>
        <source>Shop page</source>
        <translation>Shop page</translation>
    </message>
    <message>
        <source>Shown: %1 on the %2 lead screw; press %3</source>
        <translation>Shown: %1 on the %2 lead screw; press %3</translation>
    </message>
    <message>
        <source>Spindle</source>
        <translation>Spindle</translation>
    </message>
    <message>
        <source>Spindle to lead screw (mm)</source>
        <translation>Spindle to lead screw (mm)</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Starts</translation>
    </message>
    <message>
        <source>Stud</source>
        <translation>Stud</translation>
    </message>
    <message>
        <source>Stud to lead screw, from (mm)</source>
        <translation>Stud to lead screw, from (mm)</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Teeth</translation>
    </message>
    <message>
        <source>Teeth from</source>
        <translation>Teeth from</translation>
    </message>
    <message>
        <source>The box &quot;%1&quot; holds &quot;%2&quot;, more than &quot;%3&quot; in the box &quot;%4&quot;.</source>
        <translation>The box &quot;%1&quot; holds &quot;%2&quot;, more than &quot;%3&quot; in the box &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>The box &quot;%1&quot; holds &quot;%2&quot;, which is not a whole number of teeth.</source>
        <translation>The box &quot;%1&quot; holds &quot;%2&quot;, which is not a whole number of teeth.</translation>
    </message>
    <message>
        <source>The box &quot;%1&quot; holds &quot;%2&quot;: %3 teeth at most.</source>
        <translation>The box &quot;%1&quot; holds &quot;%2&quot;: %3 teeth at most.</translation>
    </message>
    <message>
        <source>The box &quot;%1&quot; holds &quot;%2&quot;: a gear has 1 tooth or more.</source>
        <translation>The box &quot;%1&quot; holds &quot;%2&quot;: a gear has 1 tooth or more.</translation>
    </message>
    <message>
        <source>The box &quot;%1&quot; is empty.</source>
        <translation>The box &quot;%1&quot; is empty.</translation>
    </message>
    <message>
        <source>The calculation was not started.</source>
        <translation>The calculation was not started.</translation>
    </message>
    <message>
        <source>The length</source>
        <translation>The length</translation>
    </message>
    <message>
        <source>The module</source>
        <translation>The module</translation>
    </message>
    <message>
        <source>The number of starts</source>
        <translation>The number of starts</translation>
    </message>
    <message>
        <source>The pitch to calculate</source>
        <translation>The pitch to calculate</translation>
    </message>
    <message>
        <source>The spindle to lead screw distance</source>
        <translation>The spindle to lead screw distance</translation>
    </message>
    <message>
        <source>The train cannot mount: the stud at %1 mm from the lead screw falls outside the slot (%2).</source>
        <translation>The train cannot mount: the stud at %1 mm from the lead screw falls outside the slot (%2).</translation>
    </message>
    <message>
        <source>The train cannot mount: the two pairs differ by %1 mm, more than the %2 mm from the spindle to the lead screw.</source>
        <translation>The train cannot mount: the two pairs differ by %1 mm, more than the %2 mm from the spindle to the lead screw.</translation>
    </message>
    <message>
        <source>The train cannot mount: the two pairs reach only %1 mm together, less than the %2 mm from the spindle to the lead screw.</source>
        <translation>The train cannot mount: the two pairs reach only %1 mm together, less than the %2 mm from the spindle to the lead screw.</translation>
    </message>
    <message>
        <source>The train mounts: the stud %1 mm from the spindle and %2 mm from the lead screw.</source>
        <translation>The train mounts: the stud %1 mm from the spindle and %2 mm from the lead screw.</translation>
    </message>
    <message>
        <source>The window shows the initial gear list instead.</source>
        <translation>The window shows the initial gear list instead.</translation>
    </message>
    <message>
        <source>This train cannot index the %1 starts: A has %2 teeth, not a multiple of %1. A train whose A is a multiple of %1 can.</source>
        <translation>This train cannot index the %1 starts: A has %2 teeth, not a multiple of %1. A train whose A is a multiple of %1 can.</translation>
    </message>
    <message>
        <source>Thread</source>
        <translation>Thread</translation>
    </message>
    <message>
        <source>Threading chart</source>
        <translation>Threading chart</translation>
    </message>
    <message>
        <source>Train %1 is no longer among the results.</source>
        <translation>Train %1 is no longer among the results.</translation>
    </message>
    <message>
        <source>Train %1: %2</source>
        <translation>Train %1: %2</translation>
    </message>
    <message>
        <source>Train card</source>
        <translation>Train card</translation>
    </message>
    <message>
        <source>Trying every candidate gear on the chart…</source>
        <translation>Trying every candidate gear on the chart…</translation>
    </message>
    <message>
        <source>WARNING!!! This software is to be used at your own risk. No accuracy is stated nor is implied. If you are not agree with this statement, click on EXIT now.</source>
        <translation>WARNING!!! This software is to be used at your own risk. No accuracy is stated nor is implied. If you are not agree with this statement, click on EXIT now.</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>Which gear to add?</source>
        <translation>Which gear to add?</translation>
    </message>
    <message>
        <source>Within 0.01 %</source>
        <translation>Within 0.01 %</translation>
    </message>
    <message>
        <source>deviation in %</source>
        <translation>deviation in %</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>from %1 mm</source>
        <translation>from %1 mm</translation>
    </message>
    <message>
        <source>in place of the %1 in box %2</source>
        <translation>in place of the %1 in box %2</translation>
    </message>
    <message>
        <source>in the empty box %1</source>
        <translation>in the empty box %1</translation>
    </message>
    <message>
        <source>no train</source>
        <translation>no train</translation>
    </message>
    <message>
        <source>number</source>
        <translation>number</translation>
    </message>
    <message>
        <source>page %1 / %2</source>
        <translation>page %1 / %2</translation>
    </message>
    <message>
        <source>real pitch</source>
        <translation>real pitch</translation>
    </message>
    <message>
        <source>real pitch</source>
        <comment>a grid column, as assistive tools read it</comment>
        <translation>real pitch</translation>
    </message>
    <message>
        <source>the idler</source>
        <translation>the idler</translation>
    </message>
    <message>
        <source>threading-chart</source>
        <translation>threading-chart</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
    </message>
    <message>
        <source>to (mm)</source>
        <translation>to (mm)</translation>
    </message>
    <message>
        <source>tpi</source>
        <translation>tpi</translation>
    </message>
    <message>
        <source>up to %1 mm</source>
        <translation>up to %1 mm</translation>
    </message>
    <message>
        <source>µm/25 mm</source>
        <translation>µm/25 mm</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>it could not be created</source>
        <translation>it could not be created</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>the link points to nothing</source>
        <translation>the link points to nothing</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a file</source>
        <translation>it is a named pipe, a device or a socket, not a file</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>it is not an SQLite database</translation>
    </message>
    <message>
        <source>it has no table &quot;%1&quot;</source>
        <translation>it has no table &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its &quot;Lathes&quot; is not a table</source>
        <translation>its &quot;Lathes&quot; is not a table</translation>
    </message>
    <message>
        <source>its table &quot;Lathes&quot; lacks the fields %1</source>
        <translation>its table &quot;Lathes&quot; lacks the fields %1</translation>
    </message>
    <message>
        <source>its table &quot;Gears&quot; lacks the fields %1</source>
        <translation>its table &quot;Gears&quot; lacks the fields %1</translation>
    </message>
    <message>
        <source>its table &quot;Gears&quot; holds no gear set</source>
        <translation>its table &quot;Gears&quot; holds no gear set</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>it is read-only</translation>
    </message>
    <message>
        <source>its folder is read-only</source>
        <translation>its folder is read-only</translation>
    </message>
    <message>
        <source>an interrupted save could not be undone, as the file is read-only</source>
        <translation>an interrupted save could not be undone, as the file is read-only</translation>
    </message>
    <message>
        <source>another program (perhaps a second copy of this one) kept it locked too long</source>
        <translation>another program (perhaps a second copy of this one) kept it locked too long</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>it was moved or deleted since it was opened</source>
        <translation>it was moved or deleted since it was opened</translation>
    </message>
    <message>
        <source>it holds lines that this program did not write</source>
        <translation>it holds lines that this program did not write</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>a change could not be written to it</source>
        <translation>a change could not be written to it</translation>
    </message>
    <message>
        <source>File %1: %2.</source>
        <translation>File %1: %2.</translation>
    </message>
    <message>
        <source>What is on screen stays as it is.</source>
        <translation>What is on screen stays as it is.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>The preferences will be kept for this session only.</source>
        <translation>The preferences will be kept for this session only.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: a pitch of 0 cuts no thread.</source>
        <translation>%1 holds &quot;%2&quot;: a pitch of 0 cuts no thread.</translation>
    </message>
    <message>
        <source>The train cannot mount: %1&apos;s tips come %2 mm into the spindle shaft&apos;s clearance.</source>
        <translation>The train cannot mount: %1&apos;s tips come %2 mm into the spindle shaft&apos;s clearance.</translation>
    </message>
    <message>
        <source>The train cannot mount: %1&apos;s tips come %2 mm into the lead screw&apos;s clearance.</source>
        <translation>The train cannot mount: %1&apos;s tips come %2 mm into the lead screw&apos;s clearance.</translation>
    </message>
    <message>
        <source>The train cannot mount: the tips of A and D overlap by %1 mm.</source>
        <translation>The train cannot mount: the tips of A and D overlap by %1 mm.</translation>
    </message>
    <message>
        <source>The train cannot mount: %1 = %2 is larger than the largest gear the cover takes (%3).</source>
        <translation>The train cannot mount: %1 = %2 is larger than the largest gear the cover takes (%3).</translation>
    </message>
    <message>
        <source>Idler: %1, the gear of the list that puts the stud nearest the middle of the slot; the stud %2 mm from the spindle and %3 mm from the lead screw.</source>
        <translation>Idler: %1, the gear of the list that puts the stud nearest the middle of the slot; the stud %2 mm from the spindle and %3 mm from the lead screw.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: it must lie between %3 and %4.</source>
        <translation>%1 holds &quot;%2&quot;: it must lie between %3 and %4.</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>The shop page does not fit on one page, even in 10 pt type. Use the normal printout, on as many pages as the chart needs?</source>
        <translation>The shop page does not fit on one page, even in 10 pt type. Use the normal printout, on as many pages as the chart needs?</translation>
    </message>
    <message>
        <source>Normal printout</source>
        <translation>Normal printout</translation>
    </message>
    <message>
        <source>Lathe: %1</source>
        <translation>Lathe: %1</translation>
    </message>
    <message>
        <source>module %1 mm</source>
        <translation>module %1 mm</translation>
    </message>
    <message>
        <source>spindle to lead screw %1 mm</source>
        <translation>spindle to lead screw %1 mm</translation>
    </message>
    <message>
        <source>any gear</source>
        <translation>any gear</translation>
    </message>
    <message>
        <source>no idler fits</source>
        <translation>no idler fits</translation>
    </message>
    <message>
        <source>%1 µm</source>
        <translation>%1 µm</translation>
    </message>
    <message>
        <source>With %1 in box %2 (not in your list)</source>
        <translation>With %1 in box %2 (not in your list)</translation>
    </message>
    <message>
        <source>With %1 in place of the %2 in box %3 (not in your list)</source>
        <translation>With %1 in place of the %2 in box %3 (not in your list)</translation>
    </message>
    <message>
        <source>converts between metric and inch</source>
        <translation>converts between metric and inch</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2 starts (lead %3)</source>
        <translation>%1, %2 starts (lead %3)</translation>
    </message>
    <message>
        <source>Judged for the gears: %1</source>
        <translation>Judged for the gears: %1</translation>
    </message>
    <message>
        <source>Gear ratio: %1</source>
        <translation>Gear ratio: %1</translation>
    </message>
    <message>
        <source>Between the %1 starts A turns by %2 teeth: its %3 teeth divided by the %1 starts.
1. Swing the banjo (or %4) out of mesh with A.
2. Turn the spindle until A has moved %2 teeth: mark a tooth of A and a fixed point beside it, and count the teeth that pass.
3. Mesh %4 with A again, and cut the next start.</source>
        <translation>Between the %1 starts A turns by %2 teeth: its %3 teeth divided by the %1 starts.
1. Swing the banjo (or %4) out of mesh with A.
2. Turn the spindle until A has moved %2 teeth: mark a tooth of A and a fixed point beside it, and count the teeth that pass.
3. Mesh %4 with A again, and cut the next start.</translation>
    </message>
    <message>
        <source>%1 starts: lead %2</source>
        <translation>%1 starts: lead %2</translation>
    </message>
    <message>
        <source>Lathe</source>
        <translation>Lathe</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Other:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>The name</translation>
    </message>
    <message>
        <source>The lead screw</source>
        <translation>The lead screw</translation>
    </message>
    <message>
        <source>Clearance around the spindle&apos;s shaft (mm)</source>
        <translation>Clearance around the spindle&apos;s shaft (mm)</translation>
    </message>
    <message>
        <source>The clearance around the spindle&apos;s shaft</source>
        <translation>The clearance around the spindle&apos;s shaft</translation>
    </message>
    <message>
        <source>Clearance around the lead screw (mm)</source>
        <translation>Clearance around the lead screw (mm)</translation>
    </message>
    <message>
        <source>The clearance around the lead screw</source>
        <translation>The clearance around the lead screw</translation>
    </message>
    <message>
        <source>Largest gear the cover takes (teeth)</source>
        <translation>Largest gear the cover takes (teeth)</translation>
    </message>
    <message>
        <source>The largest gear</source>
        <translation>The largest gear</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: give it in mm or in threads per inch, as 2mm or 8tpi.</source>
        <translation>%1 holds &quot;%2&quot;: give it in mm or in threads per inch, as 2mm or 8tpi.</translation>
    </message>
    <message>
        <source>%1 Tpi</source>
        <translation>%1 Tpi</translation>
    </message>
    <message>
        <source>this lathe</source>
        <translation>this lathe</translation>
    </message>
    <message>
        <source>Lathe…</source>
        <translation>Lathe…</translation>
    </message>
    <message>
        <source>Idler on the stud: %1</source>
        <translation>Idler on the stud: %1</translation>
    </message>
    <message>
        <source>1 train within 0.5 % does not mount on %1</source>
        <translation>1 train within 0.5 % does not mount on %1</translation>
    </message>
    <message>
        <source>%1 trains within 0.5 % do not mount on %2</source>
        <translation>%1 trains within 0.5 % do not mount on %2</translation>
    </message>
    <message>
        <source>%1 was not moved into the lathe of this gear set, and stays in the preferences. %2</source>
        <translation>%1 was not moved into the lathe of this gear set, and stays in the preferences. %2</translation>
    </message>
    <message>
        <source>Once the lathe&apos;s own box holds a value, the preferences drop theirs at the next start.</source>
        <translation>Once the lathe&apos;s own box holds a value, the preferences drop theirs at the next start.</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>slot %1</translation>
    </message>
    <message>
        <source>A name of your own for this lathe, which the train card and the chart show.</source>
        <translation>A name of your own for this lathe, which the train card and the chart show.</translation>
    </message>
    <message>
        <source>The pitch of the lead screw, as the lathe&apos;s plate gives it or counted along the screw over 25 mm or an inch: 1.5 mm, 16 Tpi, or another typed after &quot;Other:&quot; (2mm, 8tpi).</source>
        <translation>The pitch of the lead screw, as the lathe&apos;s plate gives it or counted along the screw over 25 mm or an inch: 1.5 mm, 16 Tpi, or another typed after &quot;Other:&quot; (2mm, 8tpi).</translation>
    </message>
    <message>
        <source>The module of the change gears, as their maker gives it: a gear&apos;s outside diameter in mm divided by its teeth plus 2. 1 mm when blank.</source>
        <translation>The module of the change gears, as their maker gives it: a gear&apos;s outside diameter in mm divided by its teeth plus 2. 1 mm when blank.</translation>
    </message>
    <message>
        <source>From the centre of the shaft that carries gear A (on a lathe with a tumbler, its output shaft, not the spindle) to the centre of the lead screw, in mm.</source>
        <translation>From the centre of the shaft that carries gear A (on a lathe with a tumbler, its output shaft, not the spindle) to the centre of the lead screw, in mm.</translation>
    </message>
    <message>
        <source>From the centre of the lead screw to the centre of the stud, with the stud as near the lead screw as the banjo lets it go, in mm.</source>
        <translation>From the centre of the lead screw to the centre of the stud, with the stud as near the lead screw as the banjo lets it go, in mm.</translation>
    </message>
    <message>
        <source>From the centre of the lead screw to the centre of the stud, with the stud as far from the lead screw as the banjo lets it go, in mm.</source>
        <translation>From the centre of the lead screw to the centre of the stud, with the stud as far from the lead screw as the banjo lets it go, in mm.</translation>
    </message>
    <message>
        <source>How near the centre of the shaft that carries A the teeth of a gear on the stud or on the lead screw may come: the radius of that shaft&apos;s boss, key and nut, in mm. 8 mm when blank.</source>
        <translation>How near the centre of the shaft that carries A the teeth of a gear on the stud or on the lead screw may come: the radius of that shaft&apos;s boss, key and nut, in mm. 8 mm when blank.</translation>
    </message>
    <message>
        <source>How near the centre of the lead screw the teeth of a gear on the stud or on A&apos;s shaft may come: the radius of the lead screw&apos;s boss, key and nut, in mm. 8 mm when blank.</source>
        <translation>How near the centre of the lead screw the teeth of a gear on the stud or on A&apos;s shaft may come: the radius of the lead screw&apos;s boss, key and nut, in mm. 8 mm when blank.</translation>
    </message>
    <message>
        <source>The most teeth of a gear that still fits under the gear cover, counted on your largest gear that does. No limit when blank.</source>
        <translation>The most teeth of a gear that still fits under the gear cover, counted on your largest gear that does. No limit when blank.</translation>
    </message>
    <message>
        <source>The length of thread over which the lead error is given, in mm: about the length of the nut you will fit. 25 mm when blank.</source>
        <translation>The length of thread over which the lead error is given, in mm: about the length of the nut you will fit. 25 mm when blank.</translation>
    </message>
    <message>
        <source>The stud to lead screw distance &quot;from&quot;</source>
        <translation>The stud to lead screw distance &quot;from&quot;</translation>
    </message>
    <message>
        <source>The stud to lead screw distance &quot;to&quot;</source>
        <translation>The stud to lead screw distance &quot;to&quot;</translation>
    </message>
    <message>
        <source>The stud to lead screw distance &quot;from&quot; (%1 mm) lies beyond &quot;to&quot; (%2 mm).</source>
        <translation>The stud to lead screw distance &quot;from&quot; (%1 mm) lies beyond &quot;to&quot; (%2 mm).</translation>
    </message>
    <message>
        <source>The threading dial has more marks (%1) than teeth (%2): are the two swapped?</source>
        <translation>The threading dial has more marks (%1) than teeth (%2): are the two swapped?</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: give the number alone or with &quot;%3&quot;.</source>
        <translation>%1 holds &quot;%2&quot;: give the number alone or with &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>A&apos;s shaft</source>
        <translation>A&apos;s shaft</translation>
    </message>
    <message>
        <source>clearance %1 mm</source>
        <translation>clearance %1 mm</translation>
    </message>
    <message>
        <source>What to measure, from centre to centre: each box&apos;s tooltip says where.</source>
        <translation>What to measure, from centre to centre: each box&apos;s tooltip says where.</translation>
    </message>
    <message>
        <source>Start from…</source>
        <translation>Start from…</translation>
    </message>
    <message>
        <source>Put its stock gears into a new copy of this set</source>
        <translation>Put its stock gears into a new copy of this set</translation>
    </message>
    <message>
        <source>Typical values for such a lathe, filled into the blank boxes only: check each on your own lathe before you trust what mounts.</source>
        <translation>Typical values for such a lathe, filled into the blank boxes only: check each on your own lathe before you trust what mounts.</translation>
    </message>
    <message>
        <source>No new copy of this gear set could be made, so nothing was filled in.</source>
        <translation>No new copy of this gear set could be made, so nothing was filled in.</translation>
    </message>
    <message>
        <source>7x mini-lathe, 1.5 mm lead screw</source>
        <translation>7x mini-lathe, 1.5 mm lead screw</translation>
    </message>
    <message>
        <source>7x mini-lathe, 16 TPI</source>
        <translation>7x mini-lathe, 16 TPI</translation>
    </message>
    <message>
        <source>With any train, the top slide indexes the starts: set it parallel to the bed, and after each start advance it by one pitch, %1 mm, before cutting the next.</source>
        <translation>With any train, the top slide indexes the starts: set it parallel to the bed, and after each start advance it by one pitch, %1 mm, before cutting the next.</translation>
    </message>
    <message>
        <source>Step-up train: the lead screw turns %1 times as fast as the spindle. Cut at the lowest spindle speed, or turn the spindle by hand.</source>
        <translation>Step-up train: the lead screw turns %1 times as fast as the spindle. Cut at the lowest spindle speed, or turn the spindle by hand.</translation>
    </message>
    <message>
        <source>Idler</source>
        <translation>Idler</translation>
    </message>
    <message>
        <source>shop-page</source>
        <translation>shop-page</translation>
    </message>
    <message>
        <source>A (spindle&apos;s gear shaft) drives B (stud); C turns with B and drives D (lead screw). Two gears: A drives D through the idler on the stud.</source>
        <translation>A (spindle&apos;s gear shaft) drives B (stud); C turns with B and drives D (lead screw). Two gears: A drives D through the idler on the stud.</translation>
    </message>
    <message>
        <source>µm/25 mm: + the thread cut is longer than the one wanted, - shorter, by so many µm over 25 mm.</source>
        <translation>µm/25 mm: + the thread cut is longer than the one wanted, - shorter, by so many µm over 25 mm.</translation>
    </message>
    <message>
        <source>needs %1 mm of room across, more than any gear of your list</source>
        <translation>needs %1 mm of room across, more than any gear of your list</translation>
    </message>
    <message>
        <source>Idler</source>
        <comment>the shop page&apos;s column, as narrow as it can be</comment>
        <translation>Idler</translation>
    </message>
    <message>
        <source>Acme</source>
        <translation>Acme</translation>
    </message>
    <message>
        <source>BA</source>
        <translation>BA</translation>
    </message>
    <message>
        <source>BSF</source>
        <translation>BSF</translation>
    </message>
    <message>
        <source>BSP parallel</source>
        <translation>BSP parallel</translation>
    </message>
    <message>
        <source>BSP taper</source>
        <translation>BSP taper</translation>
    </message>
    <message>
        <source>BSW</source>
        <translation>BSW</translation>
    </message>
    <message>
        <source>DP worm</source>
        <translation>DP worm</translation>
    </message>
    <message>
        <source>ISO metric coarse</source>
        <translation>ISO metric coarse</translation>
    </message>
    <message>
        <source>ISO metric fine</source>
        <translation>ISO metric fine</translation>
    </message>
    <message>
        <source>ISO trapezoidal</source>
        <translation>ISO trapezoidal</translation>
    </message>
    <message>
        <source>Model Engineer</source>
        <translation>Model Engineer</translation>
    </message>
    <message>
        <source>NPT</source>
        <translation>NPT</translation>
    </message>
    <message>
        <source>UNC</source>
        <translation>UNC</translation>
    </message>
    <message>
        <source>UNEF</source>
        <translation>UNEF</translation>
    </message>
    <message>
        <source>UNF</source>
        <translation>UNF</translation>
    </message>
    <message>
        <source>module worm</source>
        <translation>module worm</translation>
    </message>
    <message>
        <source>taper 1 in %1 on the diameter: set the top slide to %2° %3′</source>
        <translation>taper 1 in %1 on the diameter: set the top slide to %2° %3′</translation>
    </message>
    <message>
        <source>Gears at once</source>
        <translation>Gears at once</translation>
    </message>
    <message>
        <source>Trying every combination of gears on the chart…</source>
        <translation>Trying every combination of gears on the chart…</translation>
    </message>
    <message>
        <source>Add these gears to your list: %1?
The change is stored in the gear-set file at once.</source>
        <translation>Add these gears to your list: %1?
The change is stored in the gear-set file at once.</translation>
    </message>
    <message>
        <source>The box %1 has changed since the search: nothing was added to your list.</source>
        <translation>The box %1 has changed since the search: nothing was added to your list.</translation>
    </message>
    <message>
        <source>Without each gear</source>
        <translation>Without each gear</translation>
    </message>
    <message>
        <source>%1 adds nothing</source>
        <translation>%1 adds nothing</translation>
    </message>
    <message>
        <source>without %1: %2 exact, %3 within 0.01 %</source>
        <translation>without %1: %2 exact, %3 within 0.01 %</translation>
    </message>
    <message>
        <source>With %1 (not in your list)</source>
        <translation>With %1 (not in your list)</translation>
    </message>
    <message>
        <source>%1 in box %2</source>
        <translation>%1 in box %2</translation>
    </message>
    <message>
        <source>%1 in place of the %2 in box %3</source>
        <translation>%1 in place of the %2 in box %3</translation>
    </message>
    <message>
        <source>Recent pitches</source>
        <translation>Recent pitches</translation>
    </message>
    <message>
        <source>The last pitches calculated; the Down key in the pitch box opens them too.</source>
        <translation>The last pitches calculated; the Down key in the pitch box opens them too.</translation>
    </message>
    <message>
        <source>Threading dial: teeth of its gear</source>
        <translation>Threading dial: teeth of its gear</translation>
    </message>
    <message>
        <source>The threading dial&apos;s teeth</source>
        <translation>The threading dial&apos;s teeth</translation>
    </message>
    <message>
        <source>The teeth of the dial&apos;s gear that meshes the lead screw, counted on the gear: with its marks, the card tells on which marks the half-nut may close again. No dial when blank.</source>
        <translation>The teeth of the dial&apos;s gear that meshes the lead screw, counted on the gear: with its marks, the card tells on which marks the half-nut may close again. No dial when blank.</translation>
    </message>
    <message>
        <source>marks on its face</source>
        <translation>marks on its face</translation>
    </message>
    <message>
        <source>The threading dial&apos;s marks</source>
        <translation>The threading dial&apos;s marks</translation>
    </message>
    <message>
        <source>The marks on the face of the threading dial, numbered or not, counted once round. No dial when blank.</source>
        <translation>The marks on the face of the threading dial, numbered or not, counted once round. No dial when blank.</translation>
    </message>
    <message>
        <source>Half-nut: it may be opened between passes and closed again on any mark of the threading dial.</source>
        <translation>Half-nut: it may be opened between passes and closed again on any mark of the threading dial.</translation>
    </message>
    <message>
        <source>Half-nut: it may be opened between passes and closed again once every %1 marks of the threading dial, counted from the mark it was first closed on.</source>
        <translation>Half-nut: it may be opened between passes and closed again once every %1 marks of the threading dial, counted from the mark it was first closed on.</translation>
    </message>
    <message>
        <source>Half-nut: it may be opened between passes and closed again only on the mark of the threading dial it was first closed on, once every %1 marks.</source>
        <translation>Half-nut: it may be opened between passes and closed again only on the mark of the threading dial it was first closed on, once every %1 marks.</translation>
    </message>
    <message>
        <source>Half-nut: keep it closed from the first pass to the last, as no mark of the threading dial brings the tool back into its groove; bring the carriage back by running the spindle in reverse.</source>
        <translation>Half-nut: keep it closed from the first pass to the last, as no mark of the threading dial brings the tool back into its groove; bring the carriage back by running the spindle in reverse.</translation>
    </message>
    <message>
        <source>Half-nut: keep it closed from the first pass to the last, as this train&apos;s ratio holds the factor 127 or is not exact; bring the carriage back by running the spindle in reverse.</source>
        <translation>Half-nut: keep it closed from the first pass to the last, as this train&apos;s ratio holds the factor 127 or is not exact; bring the carriage back by running the spindle in reverse.</translation>
    </message>
    <message>
        <source>Half-nut: some marks of a threading dial would let it be opened between passes; enter the dial&apos;s teeth and marks in the lathe dialog to know which.</source>
        <translation>Half-nut: some marks of a threading dial would let it be opened between passes; enter the dial&apos;s teeth and marks in the lathe dialog to know which.</translation>
    </message>
    <message>
        <source>any mark</source>
        <translation>any mark</translation>
    </message>
    <message>
        <source>every %1 marks</source>
        <translation>every %1 marks</translation>
    </message>
    <message>
        <source>keep closed</source>
        <translation>keep closed</translation>
    </message>
    <message>
        <source>a dial would serve</source>
        <translation>a dial would serve</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Standard threads of this pitch: %1</source>
        <translation>Standard threads of this pitch: %1</translation>
    </message>
    <message>
        <source>Standard threads</source>
        <translation>Standard threads</translation>
    </message>
    <message>
        <source>Half-nut</source>
        <translation>Half-nut</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>Feeds</translation>
    </message>
    <message>
        <source>mm/rev</source>
        <translation>mm/rev</translation>
    </message>
    <message>
        <source>in/rev</source>
        <translation>in/rev</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>; also %1</source>
        <translation>; also %1</translation>
    </message>
    <message>
        <source>%1 is not a standard thread; %2?</source>
        <translation>%1 is not a standard thread; %2?</translation>
    </message>
    <message>
        <source>%1 is neither a number nor a standard thread.</source>
        <translation>%1 is neither a number nor a standard thread.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Identify a thread</source>
        <translation>Identify a thread</translation>
    </message>
    <message>
        <source>Length measured</source>
        <translation>Length measured</translation>
    </message>
    <message>
        <source>over so many threads</source>
        <translation>over so many threads</translation>
    </message>
    <message>
        <source>Outside diameter, if measured</source>
        <translation>Outside diameter, if measured</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>Use this thread</source>
        <translation>Use this thread</translation>
    </message>
    <message>
        <source>Measured: %1 mm, %2 TPI</source>
        <translation>Measured: %1 mm, %2 TPI</translation>
    </message>
    <message>
        <source>Measured: %1 mm, %2 TPI. No standard thread lies within 2 %.</source>
        <translation>Measured: %1 mm, %2 TPI. No standard thread lies within 2 %.</translation>
    </message>
    <message>
        <source>Give the length as a number above 0, in mm or inches: 12.7, 12.7mm or 0.5in.</source>
        <translation>Give the length as a number above 0, in mm or inches: 12.7, 12.7mm or 0.5in.</translation>
    </message>
    <message>
        <source>Give the diameter as a number above 0, in mm or inches, or leave it blank.</source>
        <translation>Give the diameter as a number above 0, in mm or inches, or leave it blank.</translation>
    </message>
    <message>
        <source>Identify…</source>
        <translation>Identify…</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>the shop page&apos;s column of standard threads</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Dial</source>
        <comment>the shop page&apos;s column of the threading dial&apos;s marks</comment>
        <translation>Dial</translation>
    </message>
    <message>
        <source>Dial: the marks to wait before closing the half-nut again, 1 for any mark; — keep it closed and bring the carriage back with the spindle reversed.</source>
        <translation>Dial: the marks to wait before closing the half-nut again, 1 for any mark; — keep it closed and bring the carriage back with the spindle reversed.</translation>
    </message>
    <message>
        <source>Half-nut: keep it closed on a train through 127 or one not exact; on the others a threading dial would let it open: give the dial in the lathe dialog.</source>
        <translation>Half-nut: keep it closed on a train through 127 or one not exact; on the others a threading dial would let it open: give the dial in the lathe dialog.</translation>
    </message>
</context>
</TS>

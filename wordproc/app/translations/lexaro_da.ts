<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Lexaro</name>
    <message>
        <source>The settings file was damaged. It has been kept as
%1
and Lexaro starts with its default settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scrivona::TFindDialog</name>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search &amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scrivona::TParagraphDialog</name>
    <message>
        <source>Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alignment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left indent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right indent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing &amp;before:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing a&amp;fter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Li&amp;ne spacing:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scrivona::TTabSelector</name>
    <message>
        <source>Kind of tab stop a click on the ruler sets (click to change)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scrivona::TTabStopsDialog</name>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmBorders</name>
    <message>
        <source>Borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;op</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Botto&amp;m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bo&amp;x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Distance from text:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmLexaro</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert File</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n replacement(s) made</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullets (disc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullets (circle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullets (square)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. 2. 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a. b. c.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A. B. C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i. ii. iii.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I. II. III.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullets and Numbering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;List style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word processor of the Scrivona writing aids.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most Recently Used Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuickFind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist<byte value="xd"/><byte value="xd"/>The file may have been deleted or renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is Read-Only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file exists and is marked Read-Only.  Please save the file with another file name or to another location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, has changed. Save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [Read-Only]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ln </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ovr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prin&amp;t All...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &amp;File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear MRU List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Obsolete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;QuickFind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Thesaurus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definitions ClipBoard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General O&amp;ptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vantrel Wizard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Allow Multiple Editors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;ncrease Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;ecrease Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supe&amp;rscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su&amp;bscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Indent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu&amp;llets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nu&amp;mbering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bullets and Numbering...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paragraph...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Borders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TabStops...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Style &amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Style &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Style &amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Style &amp;4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Style &amp;5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Style &amp;6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;ormal (with page breaks)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Horizontal Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vertical Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

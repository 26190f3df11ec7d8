<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ErrorReport</name>
    <message>
        <source>A necessary file was not found:
%1

This file should be located in:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web browser could not be started by %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor could not be started by %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This function is not available due to the following problem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you need assistance, please contact Customer
Support at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scrivona::TWebLabel</name>
    <message>
        <source>Web site: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

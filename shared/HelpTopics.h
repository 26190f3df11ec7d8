// Every help topic the programs open: a page of the program folder's help/
// folder and the topic's context number, which is the anchor "ctx<number>"
// on that page. Code opens help only through these constants, so one list
// says which anchors the pages must have.
#pragma once

namespace scrivona {

// A topic names both its page and its anchor: {"verbloom", 100} means the anchor "ctx100" on
// help/verbloom.html.
struct THelpTopic {
    const char* Page;  // "verbloom" for help/verbloom.html
    int Context;
};

namespace help {

// Verbloom
inline constexpr THelpTopic TrayMenu{"verbloom", 10};
// inline constexpr gives each constant a single definition shared by every file that includes this
// header.
inline constexpr THelpTopic Options{"verbloom", 100};
inline constexpr THelpTopic AutoRun{"verbloom", 132};
inline constexpr THelpTopic SingleClickAction{"verbloom", 122};
inline constexpr THelpTopic DoubleClickAction{"verbloom", 123};
inline constexpr THelpTopic QuoteCharacters{"verbloom", 124};

// The definitions window
inline constexpr THelpTopic DefinitionsWindow{"definitions", 6011};
// A context number identifies a topic only together with its page: TrayMenu and PenwickTopics both
// use 10, on different pages.
inline constexpr THelpTopic DefinitionsWordLists{"definitions", 109};

// Lexaro
inline constexpr THelpTopic LexaroContents{"lexaro", 0};
// The same number as PenwickInsertCharacter, but on the page "lexaro" rather than "penwick", so it
// is a separate anchor.
inline constexpr THelpTopic LexaroInsertCharacter{"lexaro", 7210};

// Lexaro's Options dialog
inline constexpr THelpTopic LexaroOptions{"lexaro-options", 5000};
// All nineteen Options-dialog topics share the page "lexaro-options", so they differ only in their
// context numbers.
inline constexpr THelpTopic LexaroOptionsCancel{"lexaro-options", 5020};
inline constexpr THelpTopic LexaroOptionsPages{"lexaro-options", 5030};
inline constexpr THelpTopic LexaroOptionsGeneral{"lexaro-options", 5040};
inline constexpr THelpTopic LexaroOptionsMultiLine{"lexaro-options", 5060};
inline constexpr THelpTopic LexaroOptionsStatusBar{"lexaro-options", 5070};
inline constexpr THelpTopic LexaroOptionsAssociations{"lexaro-options", 5190};
inline constexpr THelpTopic LexaroOptionsAssociate{"lexaro-options", 5200};
inline constexpr THelpTopic LexaroOptionsUnassociate{"lexaro-options", 5220};
inline constexpr THelpTopic LexaroOptionsFilters{"lexaro-options", 5230};
inline constexpr THelpTopic LexaroOptionsAddFilter{"lexaro-options", 5240};
inline constexpr THelpTopic LexaroOptionsRemoveFilter{"lexaro-options", 5250};
inline constexpr THelpTopic LexaroOptionsEditFilter{"lexaro-options", 5260};
inline constexpr THelpTopic LexaroOptionsFilterList{"lexaro-options", 5270};
inline constexpr THelpTopic LexaroOptionsFilterUp{"lexaro-options", 5280};
inline constexpr THelpTopic LexaroOptionsFilterDown{"lexaro-options", 5290};
inline constexpr THelpTopic LexaroOptionsSpelling{"lexaro-options", 5300};
inline constexpr THelpTopic LexaroOptionsQuoteCharacters{"lexaro-options", 5310};
inline constexpr THelpTopic LexaroOptionsHelp{"lexaro-options", 5340};

// Penwick
inline constexpr THelpTopic PenwickContents{"penwick", 0};
inline constexpr THelpTopic PenwickTopics{"penwick", 10};
inline constexpr THelpTopic PenwickMainWindow{"penwick", 2010};
inline constexpr THelpTopic PenwickStatusBar{"penwick", 2110};
inline constexpr THelpTopic PenwickInsertCharacter{"penwick", 7210};
// The largest number on the "penwick" page; the constants are listed by group, not in the order of
// their numbers.
inline constexpr THelpTopic PenwickCommandBars{"penwick", 11000};

}  // namespace help

// Each of the 35 constants above appears here exactly once, grouped as declared, so code that
// walks this array sees every page and anchor the programs open; a new topic constant must be
// added here as well.
inline constexpr THelpTopic kHelpTopics[] = {
    help::TrayMenu,
    help::Options,
    help::AutoRun,
    help::SingleClickAction,
    help::DoubleClickAction,
    help::QuoteCharacters,
    help::DefinitionsWindow,
    help::DefinitionsWordLists,
    help::LexaroContents,
    help::LexaroInsertCharacter,
    help::LexaroOptions,
    help::LexaroOptionsCancel,
    help::LexaroOptionsPages,
    help::LexaroOptionsGeneral,
    help::LexaroOptionsMultiLine,
    help::LexaroOptionsStatusBar,
    help::LexaroOptionsAssociations,
    help::LexaroOptionsAssociate,
    help::LexaroOptionsUnassociate,
    help::LexaroOptionsFilters,
    help::LexaroOptionsAddFilter,
    help::LexaroOptionsRemoveFilter,
    help::LexaroOptionsEditFilter,
    help::LexaroOptionsFilterList,
    help::LexaroOptionsFilterUp,
    help::LexaroOptionsFilterDown,
    help::LexaroOptionsSpelling,
    help::LexaroOptionsQuoteCharacters,
    help::LexaroOptionsHelp,

    help::PenwickContents,
    help::PenwickTopics,
    help::PenwickMainWindow,
    help::PenwickStatusBar,
    help::PenwickInsertCharacter,
    help::PenwickCommandBars,
};

}  // namespace scrivona

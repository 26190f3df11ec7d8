// Every help topic the programs open: a page of the program folder's help/
// folder and the topic's context number, which is the anchor "ctx<number>"
// on that page. Code opens help only through these constants, so one list
// says which anchors the pages must have.
#pragma once

namespace scrivona {

struct THelpTopic {
    const char* Page;  // "verbloom" for help/verbloom.html
    int Context;
};

namespace help {

// Verbloom
inline constexpr THelpTopic TrayMenu{"verbloom", 10};
inline constexpr THelpTopic Options{"verbloom", 100};
inline constexpr THelpTopic AutoRun{"verbloom", 132};
inline constexpr THelpTopic SingleClickAction{"verbloom", 122};
inline constexpr THelpTopic DoubleClickAction{"verbloom", 123};
inline constexpr THelpTopic QuoteCharacters{"verbloom", 124};

// The definitions window
inline constexpr THelpTopic DefinitionsWindow{"definitions", 6011};
inline constexpr THelpTopic DefinitionsWordLists{"definitions", 109};

// Lexaro
inline constexpr THelpTopic LexaroContents{"lexaro", 0};

// Penwick
inline constexpr THelpTopic PenwickContents{"penwick", 0};
inline constexpr THelpTopic PenwickTopics{"penwick", 10};
inline constexpr THelpTopic PenwickMainWindow{"penwick", 2010};
inline constexpr THelpTopic PenwickStatusBar{"penwick", 2110};
inline constexpr THelpTopic PenwickInsertCharacter{"penwick", 7210};
inline constexpr THelpTopic PenwickCommandBars{"penwick", 11000};

}  // namespace help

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
    help::PenwickContents,
    help::PenwickTopics,
    help::PenwickMainWindow,
    help::PenwickStatusBar,
    help::PenwickInsertCharacter,
    help::PenwickCommandBars,
};

}  // namespace scrivona

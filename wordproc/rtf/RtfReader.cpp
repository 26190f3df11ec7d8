/*
 * Turns RTF bytes into a TDocument by walking the tokenizer's tokens once in Run, keeping a stack
 * of TState copies with one entry per open group. Each entry carries the group's destination and
 * its character and paragraph formatting. Plain and \'xx bytes gather in pending_ and are decoded
 * with the current font's code page whenever a structural token arrives; AddUtf8 then sends the
 * text, by destination, to body or footnote runs, field instructions or font names. The font,
 * colour, list and picture tables are collected in reader members and consulted when run formats
 * are built. readRtf checks the header, builds a reader over the bytes from the first brace and
 * calls Run, which ends with Finish.
 */
#include "wordproc/rtf/RtfReader.h"
#include "wordproc/rtf/RtfReaderState.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/CodePage.h"
#include "wordproc/rtf/RtfCodePages.h"
#include "wordproc/rtf/RtfTokenizer.h"

namespace scrivona::rtf {

namespace detail {

// Names whose whole group is dropped: StartDestination marks the current group Skip, and
// ControlWord then ignores everything in it except \bin data.
bool isSkippedDestination(std::string_view name) {
    // Asked for nearly every control word of the body: a hashed set, not a scan.
    static const std::unordered_set<std::string_view> names = {"info",         "stylesheet",
                                                               "header",       "headerl",
                                                               "headerr",      "headerf",
                                                               "footer",       "footerl",
                                                               "footerr",      "footerf",
                                                               "pntxta",       "pntxtb",
                                                               "listtext",     "pntext",
                                                               "nonshppict",   "xe",
                                                               "tc",           "txe",
                                                               "rxe",          "revtbl",
                                                               "filetbl",      "template",
                                                               "author",       "operator",
                                                               "title",        "subject",
                                                               "keywords",     "doccomm",
                                                               "comment",      "company",
                                                               "category",     "manager",
                                                               "hlinkbase",    "bkmkstart",
                                                               "bkmkend",      "objdata",
                                                               "datafield",    "fldtype",
                                                               "annotation",   "atnid",
                                                               "atnauthor",    "atrfstart",
                                                               "atrfend",      "private",
                                                               "themedata",    "colorschememapping",
                                                               "latentstyles", "datastore",
                                                               "xmlnstbl",     "rsidtbl",
                                                               "generator",    "mmathPr",
                                                               "listpicture",  "shpinst",
                                                               "sp",           "sn",
                                                               "sv",           "fonttbl_alt",
                                                               "falt",         "panose",
                                                               "leveltext",    "levelnumbers",
                                                               "listname",     "pgdsctbl",
                                                               "upr",          "ud",
                                                               "background",   "docvar",
                                                               "ftnsep",       "ftnsepc",
                                                               "ftncn",        "aftnsep",
                                                               "aftnsepc",     "aftncn",
                                                               "userprops",    "wgrffmtfilter",
                                                               "pnseclvl"};
    return names.contains(name);
}

// Starts with one default state, the document's own group, which GroupEnd never pops; every later
// group pushes a copy of its parent.
void TReader::Run() {
    states_.emplace_back();
    // The first group is the document itself; its opening brace was checked.
    TToken t = tokens_.Next();  // "{"
    (void)t;
    for (;;) {
        t = tokens_.Next();
        // Stops at the end of input or as soon as the document's closing brace is seen, so bytes
        // after that brace are never read.
        if (t.Kind == TToken::TKind::End || ended_) break;
        switch (t.Kind) {
            case TToken::TKind::Text: Text(t.Text); break;
            case TToken::TKind::HexByte:
                if (skip_ > 0) {
                    --skip_;
                    break;
                }
                St().GroupFresh = false;
                // Inside a picture only hex text and \bin carry the image; escaped bytes are
                // dropped.
                if (St().Dest == TDest::Picture) break;
                // Escaped bytes join the plain text bytes in pending_, so consecutive bytes are
                // decoded together by one decodeCodePage call.
                pending_ += static_cast<char>(t.Byte);
                break;
            case TToken::TKind::GroupStart:
                // Pending bytes are decoded before any structural token, while the state (and so
                // the font's code page) they were read under is still current.
                FlushPending();
                GroupStart();
                break;
            case TToken::TKind::GroupEnd:
                FlushPending();
                GroupEnd();
                break;
            case TToken::TKind::ControlWord:
                FlushPending();
                // A control word also counts as one fallback character; a skipped \bin still has
                // its data taken, so those bytes are never tokenized as RTF.
                if (skip_ > 0) {
                    --skip_;
                    if (t.Name == "bin" && t.HasParam && t.Param > 0)
                        tokens_.TakeBinary(static_cast<std::size_t>(t.Param));
                    break;
                }
                ControlWord(t);
                break;
            case TToken::TKind::ControlSymbol:
                FlushPending();
                if (skip_ > 0) {
                    --skip_;
                    break;
                }
                ControlSymbol(t.Symbol);
                break;
            // End has already left the loop above; this case only keeps the switch complete.
            case TToken::TKind::End: break;
        }
    }
    FlushPending();
    Finish();
}

// Any group boundary cancels a pending fallback skip.
void TReader::GroupStart() {
    skip_ = 0;
    // Past kMaxGroupDepth no state is pushed; the count of extra braces lets the matching closes
    // be absorbed, and the deepest state serves all deeper groups.
    if (states_.size() >= static_cast<std::size_t>(kMaxGroupDepth)) {
        ++extraDepth_;
        return;
    }
    // RTF groups inherit their parent's formatting and destination; GroupFresh lets the first
    // control word open a destination, and \* must be seen again in this group.
    TState s = St();
    s.GroupFresh = true;
    s.Starred = false;
    states_.push_back(std::move(s));
}

void TReader::GroupEnd() {
    skip_ = 0;
    if (extraDepth_ > 0) {
        --extraDepth_;
        return;
    }
    if (states_.size() <= 1) {
        ended_ = true;  // the document's group is closed
        return;
    }
    // A footnote's last paragraph has no \par, so it is ended here, while the top state still says
    // Footnote and the text is still routed to the footnote.
    if (St().Footnote && !states_[states_.size() - 2].Footnote && !footnotes_.Current.Runs.empty())
        EndParagraph();  // the footnote's last paragraph, ended by its group
    // Dest values set inside a group end with it: popping restores the parent's destination, and
    // only the reader members filled meanwhile survive.
    TState inner = std::move(states_.back());
    states_.pop_back();
    switch (inner.Dest) {
        case TDest::Picture:
            // Nested groups inside \pict inherit Picture, so the picture is finished only when the
            // outermost picture group closes.
            if (St().Dest != TDest::Picture) FinishPicture(inner);
            break;
        case TDest::OldList:
            if (St().Dest != TDest::OldList) FinishOldList(inner);
            break;
        case TDest::FontTable:
            if (St().Dest != TDest::FontTable && !fontName_.empty()) {
                // A last entry without ";".
                fonts_[fontEntry_].Name = fontName_;
                fontName_.clear();
            }
            break;
        default: break;
    }
    // Closing a {\listlevel} group stops level reading, so the words that follow in the same \list
    // cannot change that level.
    if (inner.Dest == TDest::ListTable && inListLevel_ && St().Dest == TDest::ListTable) inListLevel_ = false;
}

// Returns true when the name was handled here. Most names only set the current state's Dest;
// shppict and fldrslt keep the destination, and fldrslt marks the text as a link result.
bool TReader::StartDestination(std::string_view name) {
    TState& s = St();
    if (name == "fonttbl") {
        s.Dest = TDest::FontTable;
    } else if (name == "colortbl") {
        s.Dest = TDest::ColorTable;
        colors_.clear();
        red_ = green_ = blue_ = -1;
    } else if (name == "pict") {
        s.Dest = TDest::Picture;
        pictHex_.clear();
        pictNibble_ = -1;
        pictKind_ = -1;
        picW_ = picH_ = picWGoal_ = picHGoal_ = 0;
        picScaleX_ = picScaleY_ = 100;
    } else if (name == "shppict") {
        // The picture of a shape: read like the body.
    } else if (name == "field") {
        // Each \field gets its own instruction slot, and the index is inherited by the fldinst and
        // fldrslt groups inside it.
        fieldInstructions_.emplace_back();
        s.Field = static_cast<int>(fieldInstructions_.size()) - 1;
    } else if (name == "fldinst") {
        // An instruction group outside any field is skipped.
        s.Dest = s.Field >= 0 ? TDest::FieldInstruction : TDest::Skip;
    } else if (name == "fldrslt") {
        // The result's runs later look up their link from this field's instruction, which has been
        // read by then because fldinst precedes fldrslt.
        s.LinkField = s.Field;
    } else if (name == "listtable") {
        s.Dest = TDest::ListTable;
    } else if (name == "listoverridetable") {
        s.Dest = TDest::ListOverrideTable;
    } else if (name == "pn") {
        s.Dest = TDest::OldList;
        oldLists_.emplace_back();
        s.OldList = static_cast<int>(oldLists_.size()) - 1;
    } else if (name == "object" || name == "shp") {
        s.Dest = TDest::Embedded;
    } else if (name == "result" || name == "shprslt") {
        // The result of an object or a shape is read as body text; anywhere else these names
        // change nothing.
        if (s.Dest == TDest::Embedded) s.Dest = TDest::Body;
    } else if (name == "footnote") {
        // A footnote inside a footnote or outside the body is dropped; otherwise it starts with a
        // default paragraph format, outside any table, with an empty current paragraph.
        if (s.Dest != TDest::Body || s.Footnote) {
            s.Dest = TDest::Skip;
        } else {
            s.Footnote = true;
            s.Para = TParaFormat{};
            s.InTable = false;
            footnotes_.Current = TParagraph{};
        }
    } else if (isSkippedDestination(name)) {
        s.Dest = TDest::Skip;
    } else {
        return false;
    }
    return true;
}

void TReader::ControlWord(const TToken& t) {
    TState& s = St();
    const std::string_view name = t.Name;
    const bool fresh = s.GroupFresh;
    s.GroupFresh = false;
    const int param = t.Param;
    const bool hasParam = t.HasParam;

    // \bin is handled before the Skip check, so its bytes are always consumed, even inside a
    // skipped group.
    if (name == "bin") {
        // Binary data: a picture's bytes, else skipped.
        const std::string_view data = tokens_.TakeBinary(hasParam && param > 0 ? static_cast<std::size_t>(param) : 0);
        if (s.Dest == TDest::Picture) {
            // Binary picture bytes become lower-case hex, the same form as hex text: byte 0x8F
            // appends "8f".
            static const char digits[] = "0123456789abcdef";
            for (unsigned char c : data) {
                pictHex_ += digits[c >> 4];
                pictHex_ += digits[c & 15];
            }
        }
        return;
    }
    if (s.Dest == TDest::Skip) return;
    // Destination names are tried at the start of a group, or anywhere in body and embedded text;
    // formatting words fall through when StartDestination returns false.
    if (fresh || s.Dest == TDest::Body || s.Dest == TDest::Embedded) {
        if (StartDestination(name)) return;
        if (fresh && s.Starred) {
            s.Dest = TDest::Skip;  // an optional destination this reader does not know
            return;
        }
    }

    if (name == "uc") {
        // The count applies to this group and, through copying, to the groups it contains.
        s.UnicodeSkip = std::clamp(param, 0, 16);
        return;
    }
    if (name == "u") {
        int v = param;
        if (v < 0) v += 65536;
        if (v < 0 || v > 0xFFFF) v = 0xFFFD;
        AddCodePoint(static_cast<char32_t>(v));
        skip_ = s.UnicodeSkip;
        return;
    }

    switch (s.Dest) {
        case TDest::FontTable:
            if (name == "f") {
                // A name not closed by ";" is stored when the next \f entry begins.
                if (!fontName_.empty()) fonts_[fontEntry_].Name = fontName_;
                fontName_.clear();
                fontEntry_ = param;
                // operator[] creates the entry, so a font with no name or charset still exists in
                // the table.
                fonts_[fontEntry_];
            } else if (name == "fcharset") {
                // \fcharset and \cpg both set the code page; whichever comes later wins.
                fonts_[fontEntry_].CodePage = charsetCodePage(param);
            } else if (name == "cpg") {
                fonts_[fontEntry_].CodePage = param;
            }
            return;
        case TDest::ColorTable:
            // Components are kept until ";" in Text closes the entry; a missing component counts
            // as 0.
            if (name == "red")
                red_ = std::clamp(param, 0, 255);
            else if (name == "green")
                green_ = std::clamp(param, 0, 255);
            else if (name == "blue")
                blue_ = std::clamp(param, 0, 255);
            return;
        case TDest::Picture:
            // pictKind_ stays -1 when no format word appears, and is -2 for the formats listed
            // below.
            if (name == "pngblip")
                pictKind_ = 0;
            else if (name == "jpegblip")
                pictKind_ = 1;
            else if (name == "wmetafile" || name == "emfblip" || name == "macpict" || name == "dibitmap" ||
                     name == "wbitmap" || name == "pmmetafile")
                pictKind_ = -2;  // a format this reader does not show
            else if (name == "picw")
                picW_ = std::max(0, param);
            else if (name == "pich")
                picH_ = std::max(0, param);
            else if (name == "picwgoal")
                picWGoal_ = std::max(0, param);
            else if (name == "pichgoal")
                picHGoal_ = std::max(0, param);
            else if (name == "picscalex")
                picScaleX_ = std::clamp(param, 1, 10000);
            else if (name == "picscaley")
                picScaleY_ = std::clamp(param, 1, 10000);
            return;
        case TDest::ListTable:
            if (name == "list") {
                listDefs_.emplace_back();
                inListLevel_ = false;
            } else if (name == "listlevel") {
                // At most 9 levels per list; a tenth level's words are ignored rather than
                // changing the ninth.
                if (!listDefs_.empty() && listDefs_.back().Levels.size() < 9) {
                    listDefs_.back().Levels.emplace_back();
                    inListLevel_ = true;
                } else {
                    inListLevel_ = false;
                }
            } else if (name == "listid") {
                if (!listDefs_.empty()) listDefs_.back().Id = param;
            } else if (inListLevel_ && !listDefs_.empty() && !listDefs_.back().Levels.empty()) {
                TListLevel& level = listDefs_.back().Levels.back();
                if (name == "levelnfc" || name == "levelnfcn") {
                    // Unknown number formats read as Decimal; 23 is a bullet and 255 shows no
                    // number.
                    switch (param) {
                        case 0: level.Style = TNumberStyle::Decimal; break;
                        case 1: level.Style = TNumberStyle::UpperRoman; break;
                        case 2: level.Style = TNumberStyle::LowerRoman; break;
                        case 3: level.Style = TNumberStyle::UpperLetter; break;
                        case 4: level.Style = TNumberStyle::LowerLetter; break;
                        case 23: level.Style = TNumberStyle::Bullet; break;
                        case 255: level.Style = TNumberStyle::None; break;
                        default: level.Style = TNumberStyle::Decimal; break;
                    }
                } else if (name == "levelstartat") {
                    level.Start = std::clamp(param, 0, 32767);
                }
            }
            return;
        case TDest::ListOverrideTable:
            // Each \ls maps to the \listid read before it: "\listid7 ... \ls1" stores
            // overrides_[1] = 7.
            if (name == "listid")
                overrideListId_ = param;
            else if (name == "ls")
                overrides_[param] = overrideListId_;
            return;
        case TDest::OldList: {
            // s.OldList was set when this {\pn} group opened, so the index refers to this group's
            // entry.
            TOldList& l = oldLists_[static_cast<std::size_t>(s.OldList)];
            if (name == "pnlvlblt")
                l.Style = TNumberStyle::Bullet;
            else if (name == "pnlvl")
                l.Level = std::clamp(param - 1, 0, 8);
            else if (name == "pndec" || name == "pnlvlbody")
                l.Style = TNumberStyle::Decimal;
            else if (name == "pnucrm")
                l.Style = TNumberStyle::UpperRoman;
            else if (name == "pnlcrm")
                l.Style = TNumberStyle::LowerRoman;
            else if (name == "pnucltr")
                l.Style = TNumberStyle::UpperLetter;
            else if (name == "pnlcltr")
                l.Style = TNumberStyle::LowerLetter;
            else if (name == "pnstart")
                l.Start = std::clamp(param, 0, 32767);
            return;
        }
        case TDest::FieldInstruction:
        case TDest::Skip:
        case TDest::Embedded: return;
        case TDest::Body: break;
    }
    BodyControlWord(name, hasParam, param);
}

bool TReader::BodyControlWord(std::string_view name, bool hasParam, int param) {
    TState& s = St();
    // A word alone or with a nonzero parameter switches on: \b and \b1 set Bold, \b0 clears it.
    const bool on = !hasParam || param != 0;
    // Clamps lengths to ±126720 twips by default (31680 twips is 22 inches).
    auto twips = [&](int limit = 31680 * 4) { return std::clamp(param, -limit, limit); };
    // Document and section.
    if (name == "ansicpg") {
        if (param > 0) documentCodePage_ = param;
    } else if (name == "ansi") {
        documentCodePage_ = 1252;
    } else if (name == "mac") {
        documentCodePage_ = 10000;
    } else if (name == "pc") {
        documentCodePage_ = 437;
    } else if (name == "pca") {
        documentCodePage_ = 850;
    } else if (name == "deff") {
        defaultFont_ = param;
        // \deff also sets the current font if no \f has been seen yet.
        if (s.Font < 0) s.Font = param;
    } else if (name == "deftab") {
        if (param > 0) doc_.DefaultTabWidth = std::clamp(param, 1, 31680);
    } else if (name == "paperw" || name == "pgwsxn") {
        // The page size is kept between 144 twips (0.1 inch) and 126720; zero or negative values
        // leave the default.
        if (param > 0) doc_.Page.Width = std::clamp(param, 144, 31680 * 4);
    } else if (name == "paperh" || name == "pghsxn") {
        if (param > 0) doc_.Page.Height = std::clamp(param, 144, 31680 * 4);
    } else if (name == "margl" || name == "marglsxn") {
        doc_.Page.LeftMargin = std::clamp(param, 0, 31680);
    } else if (name == "margr" || name == "margrsxn") {
        doc_.Page.RightMargin = std::clamp(param, 0, 31680);
    } else if (name == "margt" || name == "margtsxn") {
        doc_.Page.TopMargin = std::clamp(param, 0, 31680);
    } else if (name == "margb" || name == "margbsxn") {
        doc_.Page.BottomMargin = std::clamp(param, 0, 31680);
    } else if (name == "landscape" || name == "lndscpsxn") {
        doc_.Page.Landscape = true;
    }
    // Character format.
    else if (name == "plain") {
        // Resets character formatting to defaults: the default font, 24 half-points (12 pt), and
        // colour index 0, which ColorAt reads as kAutoColor.
        s.Font = defaultFont_;
        s.HalfPoints = 24;
        s.Bold = s.Italic = s.Underline = s.StrikeOut = s.Hidden = false;
        s.Vertical = TVerticalPosition::Normal;
        s.Color = s.Highlight = s.Background = 0;
    } else if (name == "f") {
        s.Font = param;
    } else if (name == "fs") {
        // \fs with no parameter or one of zero or less is ignored.
        if (hasParam && param > 0) s.HalfPoints = std::clamp(param, 2, 3276);
    } else if (name == "b") {
        s.Bold = on;
    } else if (name == "i") {
        s.Italic = on;
    } else if (name == "ul" || name == "uld" || name == "uldb" || name == "uldash" || name == "uldashd" ||
               name == "uldashdd" || name == "ulth" || name == "ulw" || name == "ulwave" || name == "ulhwave" ||
               name == "ululdbwave" || name == "ulthd" || name == "ulthdash" || name == "ulldash" ||
               name == "ulthldash" || name == "ulthdashd" || name == "ulthdashdd") {
        // Every underline style is kept as the single Underline flag.
        s.Underline = on;
    } else if (name == "ulnone") {
        s.Underline = false;
    } else if (name == "strike" || name == "striked") {
        s.StrikeOut = on;
    } else if (name == "super") {
        s.Vertical = on ? TVerticalPosition::Superscript : TVerticalPosition::Normal;
    } else if (name == "sub") {
        s.Vertical = on ? TVerticalPosition::Subscript : TVerticalPosition::Normal;
    } else if (name == "nosupersub") {
        s.Vertical = TVerticalPosition::Normal;
    } else if (name == "cf") {
        s.Color = param;
    } else if (name == "highlight") {
        s.Highlight = param;
    } else if (name == "cb" || name == "chcbpat") {
        s.Background = param;
    } else if (name == "v") {
        // Hidden text stays in the state; AddBodyText drops it.
        s.Hidden = on;
    }
    // Paragraph format.
    else if (BorderWord(name, hasParam, param)) {
    } else if (name == "pard") {
        // Resets the paragraph format together with its list, table membership and border target,
        // which are kept outside Para.
        borderTarget_ = TBorderTarget::None;
        s.Para = TParaFormat{};
        s.ListOverride = 0;
        s.OldList = -1;
        s.InTable = false;
    } else if (name == "ql") {
        s.Para.Alignment = TAlignment::Left;
    } else if (name == "qc") {
        s.Para.Alignment = TAlignment::Center;
    } else if (name == "qr") {
        s.Para.Alignment = TAlignment::Right;
    } else if (name == "qj" || name == "qd") {
        s.Para.Alignment = TAlignment::Justify;
    } else if (name == "li" || name == "lin") {
        s.Para.LeftIndent = twips();
    } else if (name == "ri" || name == "rin") {
        s.Para.RightIndent = twips();
    } else if (name == "fi") {
        s.Para.FirstIndent = twips();
    } else if (name == "sb") {
        s.Para.SpaceBefore = std::clamp(param, 0, 31680);
    } else if (name == "sa") {
        s.Para.SpaceAfter = std::clamp(param, 0, 31680);
    } else if (name == "sl") {
        s.Para.LineSpacing.Value = std::clamp(param, -31680, 31680);
        // \sl with no parameter or 1000 means single spacing. \sl360\slmult1 keeps 360 with
        // Multiple, 1.5 lines in 240ths.
        if (!hasParam || param == 1000) s.Para.LineSpacing.Value = 0;  // "auto"
    } else if (name == "slmult") {
        s.Para.LineSpacing.Multiple = on;
    } else if (name == "tqr" || name == "tqc" || name == "tqdec") {
        // A kind word applies only to the next \tx: "\tqr\tx4320" adds a right stop at 4320, and
        // the kind then returns to Left.
        pendingTabKind_ = name == "tqr"   ? TTabStop::TKind::Right
                          : name == "tqc" ? TTabStop::TKind::Center
                                          : TTabStop::TKind::Decimal;
    } else if (name == "tx" || name == "tb") {
        // \tb (a bar tab) is stored like any tab stop of the pending kind; stops beyond
        // kMaxTabStops are dropped.
        if (s.Para.Tabs.size() < static_cast<std::size_t>(kMaxTabStops))
            s.Para.Tabs.push_back({std::clamp(param, 0, 31680 * 4), pendingTabKind_});
        pendingTabKind_ = TTabStop::TKind::Left;
    } else if (name == "intbl") {
        s.InTable = true;
    } else if (name == "ls") {
        // The state keeps the override number as written; it is not yet turned into a list index.
        s.ListOverride = param;
    } else if (name == "ilvl") {
        s.Para.ListLevel = std::clamp(param, 0, 8);
    } else if (name == "pagebb") {
        s.Para.PageBreakBefore = true;
    }
    // Tables.
    else if (name == "trowd") {
        // A new row definition clears the cell edges and borders gathered for the previous row.
        rowEdges_.clear();
        rowBorders_.clear();
        cellBorders_ = TBorders{};
        borderTarget_ = TBorderTarget::None;
        rowLeft_ = 0;
    } else if (name == "trleft") {
        rowLeft_ = twips();
    } else if (name == "cellx") {
        // Each \cellx closes one cell definition, pairing its right edge with the borders read
        // since the previous \cellx; beyond kMaxTableCells the edge is dropped but the borders are
        // still reset.
        if (rowEdges_.size() < static_cast<std::size_t>(kMaxTableCells)) {
            rowEdges_.push_back(twips());
            rowBorders_.push_back(cellBorders_);
        }
        cellBorders_ = TBorders{};
        borderTarget_ = TBorderTarget::None;
    } else if (name == "cell" || name == "nestcell") {
        EndCell();
    } else if (name == "row") {
        EndRow();
    }
    // Special characters and breaks.
    else if (name == "par" || name == "sect") {
        EndParagraph();
    } else if (name == "line") {
        // A line break stays inside the run as kLineBreak instead of ending the paragraph.
        AddUtf8(std::string_view(&kLineBreak, 1));
    } else if (name == "tab") {
        AddUtf8("\t");
    } else if (name == "page") {
        EndParagraph();
        // The break belongs between paragraphs, so the current one is ended first and the break is
        // only recorded as pending.
        pageBreakPending_ = true;
    } else if (name == "emdash") {
        AddCodePoint(0x2014);
    } else if (name == "endash") {
        AddCodePoint(0x2013);
    } else if (name == "emspace") {
        AddCodePoint(0x2003);
    } else if (name == "enspace") {
        AddCodePoint(0x2002);
    } else if (name == "qmspace") {
        AddCodePoint(0x2005);
    } else if (name == "bullet") {
        AddCodePoint(0x2022);
    } else if (name == "lquote") {
        AddCodePoint(0x2018);
    } else if (name == "rquote") {
        AddCodePoint(0x2019);
    } else if (name == "ldblquote") {
        AddCodePoint(0x201C);
    } else if (name == "rdblquote") {
        AddCodePoint(0x201D);
    } else if (name == "zwj") {
        AddCodePoint(0x200D);
    } else if (name == "zwnj") {
        AddCodePoint(0x200C);
    } else if (name == "chftn") {
        // In the body each \chftn takes the next number; inside the footnote it repeats the
        // current one, so the second reference and its footnote both show "2".
        if (s.Footnote) {
            AddUtf8(std::to_string(footnoteCount_));
        } else {
            ++footnoteCount_;
            AddUtf8(std::to_string(footnoteCount_));
        }
    } else {
        return false;
    }
    return true;
}

void TReader::ControlSymbol(char c) {
    TState& s = St();
    const bool fresh = s.GroupFresh;
    s.GroupFresh = false;
    // \* counts only as the first thing in a group: it marks the group and keeps it fresh, so the
    // next control word can still open a destination.
    if (c == '*') {
        if (fresh) {
            s.Starred = true;
            s.GroupFresh = true;
        }
        return;
    }
    switch (c) {
        case '\\':
        case '{':
        case '}': {
            const char ch = c;
            // Escaped \\, \{ and \} are literal characters, kept only where text is collected, and
            // flushed at once.
            if (s.Dest == TDest::Body || s.Dest == TDest::FieldInstruction || s.Dest == TDest::FontTable)
                pending_ += ch;
            FlushPending();
            break;
        }
        case '~': AddCodePoint(0x00A0); break;
        case '_': AddCodePoint(0x2011); break;
        // A backslash before a line end acts as \par in the body.
        case '\n':
            if (s.Dest == TDest::Body) EndParagraph();
            break;
        case '\t': AddUtf8("\t"); break;
        default: break;  // "\-" (optional hyphen), "\:" and the rest show nothing
    }
}

void TReader::Text(std::string_view bytes) {
    // Fallback characters are removed from the front of the text, and skip_ goes down by as many
    // as were dropped.
    if (skip_ > 0) {
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(skip_), bytes.size());
        skip_ -= static_cast<int>(n);
        bytes.remove_prefix(n);
        if (bytes.empty()) return;
    }
    TState& s = St();
    s.GroupFresh = false;
    switch (s.Dest) {
        case TDest::Picture:
            // Only hex digits are kept, so line breaks and spaces inside the picture data do not
            // matter.
            for (char c : bytes)
                if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) pictHex_ += c;
            return;
        case TDest::ColorTable:
            for (char c : bytes) {
                if (c != ';') continue;
                // ";" with no component is the auto colour; "\red255\green0\blue0;" pushes
                // 0xFF0000.
                if (red_ < 0 && green_ < 0 && blue_ < 0)
                    colors_.push_back(kAutoColor);
                else
                    colors_.push_back((std::max(red_, 0) << 16) | (std::max(green_, 0) << 8) | std::max(blue_, 0));
                red_ = green_ = blue_ = -1;
            }
            return;
        case TDest::FontTable:
        case TDest::Body:
        // Bytes wait in pending_ for FlushPending, which decodes them with the code page in force
        // at that moment.
        case TDest::FieldInstruction: pending_.append(bytes); return;
        default: return;
    }
}

// A font's own code page, from \fcharset or \cpg, wins; a font with none, or an unknown font
// number, falls back to the document's code page.
int TReader::CodePageNow() {
    const TState& s = St();
    auto it = fonts_.find(s.Font);
    if (it != fonts_.end() && it->second.CodePage != 0) return it->second.CodePage;
    return documentCodePage_;
}

void TReader::FlushPending() {
    if (pending_.empty()) return;
    std::string utf8;
    decodeCodePage(utf8, pending_, CodePageNow());
    pending_.clear();
    AddUtf8(utf8);
}

void TReader::AddCodePoint(char32_t c) {
    FlushPending();
    if (c >= 0xD800 && c <= 0xDBFF) {
        highSurrogate_ = static_cast<char16_t>(c);
        return;
    }
    std::string utf8;
    if (c >= 0xDC00 && c <= 0xDFFF) {
        if (highSurrogate_ == 0) return;  // an unpaired low surrogate
        c = 0x10000 + ((static_cast<char32_t>(highSurrogate_) - 0xD800) << 10) + (c - 0xDC00);
    }
    // Any code point other than a low surrogate also drops a waiting high surrogate.
    highSurrogate_ = 0;
    appendUtf8(utf8, c);
    AddUtf8(utf8);
}

void TReader::AddUtf8(std::string_view text) {
    if (text.empty()) return;
    TState& s = St();
    switch (s.Dest) {
        case TDest::Body: AddBodyText(text); break;
        case TDest::FieldInstruction:
            // Instruction text stops growing once it reaches 4096 bytes; the append that reaches
            // the limit is kept whole.
            if (s.Field >= 0 && fieldInstructions_[static_cast<std::size_t>(s.Field)].size() < 4096)
                fieldInstructions_[static_cast<std::size_t>(s.Field)].append(text);
            break;
        case TDest::FontTable:
            for (char c : text) {
                // ";" ends a font-table entry; names are cut at 256 bytes.
                if (c == ';') {
                    fonts_[fontEntry_].Name = fontName_;
                    fontName_.clear();
                } else if (fontName_.size() < 256) {
                    fontName_ += c;
                }
            }
            break;
        default: break;
    }
}

std::int32_t TReader::ColorAt(int index) const {
    // Index 0, a negative index, or one past the table gives the auto colour: \cf3 with a 3-entry
    // table (indices 0 to 2) is auto.
    if (index <= 0 || static_cast<std::size_t>(index) >= colors_.size()) return kAutoColor;
    return colors_[static_cast<std::size_t>(index)];
}

// Reads a HYPERLINK field instruction: the first plain argument is the address, and the argument
// after \l is appended as "#anchor". Other instructions give an empty link.
std::string TReader::LinkOf(int field) const {
    if (field < 0) return {};
    std::string_view inst = fieldInstructions_[static_cast<std::size_t>(field)];
    auto skipBlanks = [&] {
        while (!inst.empty() && (inst.front() == ' ' || inst.front() == '\t')) inst.remove_prefix(1);
    };
    skipBlanks();
    static constexpr std::string_view kHyperlink = "HYPERLINK";
    if (inst.size() < kHyperlink.size()) return {};
    for (std::size_t i = 0; i < kHyperlink.size(); ++i)
        if ((inst[i] & ~0x20) != kHyperlink[i]) return {};
    inst.remove_prefix(kHyperlink.size());
    std::string target, anchor;
    bool anchorNext = false;
    while (true) {
        skipBlanks();
        if (inst.empty()) break;
        std::string arg;
        if (inst.front() == '"') {
            inst.remove_prefix(1);
            const std::size_t end = inst.find('"');
            // A quoted argument without its closing quote takes the rest of the instruction.
            arg = std::string(inst.substr(0, end));
            inst.remove_prefix(end == std::string_view::npos ? inst.size() : end + 1);
        } else {
            const std::size_t end = inst.find_first_of(" \t");
            arg = std::string(inst.substr(0, end));
            inst.remove_prefix(end == std::string_view::npos ? inst.size() : end);
        }
        if (arg == "\\l") {
            anchorNext = true;
        } else if (!arg.empty() && arg[0] == '\\') {
            // another switch (\o tooltip, \t target frame...): its argument is not the address
            if (arg == "\\o" || arg == "\\t") {
                skipBlanks();
                if (!inst.empty() && inst.front() == '"') {
                    inst.remove_prefix(1);
                    const std::size_t end = inst.find('"');
                    inst.remove_prefix(end == std::string_view::npos ? inst.size() : end + 1);
                }
            }
        } else if (anchorNext) {
            anchor = arg;
            anchorNext = false;
        } else if (target.empty()) {
            target = arg;
        }
    }
    // 'HYPERLINK "page.htm" \l "top"' gives "page.htm#top", and 'HYPERLINK \l "top"' gives "#top".
    if (!anchor.empty()) target += "#" + anchor;
    return target;
}

TCharFormat TReader::CurrentCharFormat() {
    const TState& s = St();
    TCharFormat f;
    // The document's default font is left unnamed, as the model wants it.
    if (s.Font != defaultFont_) {
        auto it = fonts_.find(s.Font);
        auto def = fonts_.find(defaultFont_);
        if (it != fonts_.end() && (def == fonts_.end() || def->second.Name != it->second.Name))
            f.Font = it->second.Name;
    }
    f.HalfPoints = s.HalfPoints;
    f.Bold = s.Bold;
    f.Italic = s.Italic;
    f.Underline = s.Underline;
    f.StrikeOut = s.StrikeOut;
    f.Vertical = s.Vertical;
    f.Color = ColorAt(s.Color);
    f.Highlight = ColorAt(s.Highlight);
    // Without a \highlight colour, the \cb or \chcbpat background is used as the highlight.
    if (f.Highlight == kAutoColor) f.Highlight = ColorAt(s.Background);
    if (s.LinkField >= 0) f.Link = LinkOf(s.LinkField);
    return f;
}

void TReader::AddBodyText(std::string_view utf8) {
    TState& s = St();
    if (s.Hidden) return;
    TTarget& target = Target();
    TCharFormat format = CurrentCharFormat();
    auto& runs = target.Current.Runs;
    // Text joins the last run when its format is equal and that run is not a picture; otherwise a
    // new run starts.
    if (!runs.empty() && runs.back().Image < 0 && runs.back().Format == format) {
        runs.back().Text.append(utf8);
    } else {
        runs.push_back(TRun{std::string(utf8), std::move(format), -1});
    }
}

void TReader::Finish() {
    // Whatever is left open ends as the document ends.
    while (states_.size() > 1) states_.pop_back();
    TState& s = St();
    // Footnote is cleared before the last body paragraph is ended and the table closed.
    s.Footnote = false;
    if (!body_.Current.Runs.empty()) EndParagraph();
    CloseTable(body_);
    if (!footnoteBlocks_.empty()) {
        // Footnote paragraphs are placed after all body blocks, in the order they were read.
        for (TBlock& b : footnoteBlocks_) doc_.Blocks.push_back(std::move(b));
    }
    auto it = fonts_.find(defaultFont_);
    // The model's DefaultFont is replaced only when the \deff font has a non-empty name in the
    // font table.
    if (it != fonts_.end() && !it->second.Name.empty()) doc_.DefaultFont = it->second.Name;
}

}  // namespace detail

bool looksLikeRtf(std::string_view bytes) {
    // An optional UTF-8 byte order mark and leading white space may come before "{\rtf".
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    while (!bytes.empty() &&
           (bytes.front() == ' ' || bytes.front() == '\t' || bytes.front() == '\r' || bytes.front() == '\n'))
        bytes.remove_prefix(1);
    return bytes.size() >= 5 && bytes.substr(0, 5) == "{\\rtf";
}

bool readRtf(std::string_view bytes, TDocument& doc, std::string& error) {
    // The document is reset even when the bytes are rejected.
    doc = TDocument{};
    if (!looksLikeRtf(bytes)) {
        error = "the file is not in Rich Text Format";
        return false;
    }
    // looksLikeRtf guarantees a "{", so the reader starts exactly at the document's opening brace.
    const std::size_t start = bytes.find('{');
    detail::TReader reader(bytes.substr(start), doc);
    reader.Run();
    // Once the header is recognised, reading always reports success; malformed content is read as
    // far as it goes.
    return true;
}

}  // namespace scrivona::rtf

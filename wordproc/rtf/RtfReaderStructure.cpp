// The reader's structure: list numbering, the end of paragraphs, cells, rows
// and tables, and pictures.
#include "wordproc/rtf/RtfReaderState.h"

namespace scrivona::rtf::detail {

// Maps the paragraph's list markers to an index into doc_.Lists and creates that list the first
// time it is met. A \ls override wins over an old-style \pn list. It gives -1 when the paragraph
// belongs to no list.
int TReader::ListIndexFor(const TState& s) {
    if (s.ListOverride > 0) {
        auto ov = overrides_.find(s.ListOverride);
        // An \ls with no entry in the override table looks up list id -1. That id is then cached
        // like any other, so all such paragraphs share one list.
        const int listId = ov != overrides_.end() ? ov->second : -1;
        auto known = listIndexById_.find(listId);
        if (known != listIndexById_.end()) return known->second;
        TList list;
        // No break, so if several definitions share the id, the last one's levels are used.
        for (const TListDef& def : listDefs_)
            if (def.Id == listId) list.Levels = def.Levels;
        // A list with no known definition still gets one bullet level, so any level lookup by the
        // writer has something to fall back on.
        if (list.Levels.empty()) list.Levels.push_back({TNumberStyle::Bullet, 1});
        doc_.Lists.push_back(std::move(list));
        const int index = static_cast<int>(doc_.Lists.size()) - 1;
        // Cached by list id, so every later paragraph with the same override joins this list
        // rather than starting a new one.
        listIndexById_[listId] = index;
        return index;
    }
    // Old-style lists carry no id. Lists with equal (style, start) are merged into one shared
    // list, for example every {\pn} decimal list that starts at 1.
    if (s.OldList >= 0) {
        const TOldList& old = oldLists_[static_cast<std::size_t>(s.OldList)];
        const auto key = std::make_pair(static_cast<int>(old.Style), old.Start);
        auto known = oldListIndex_.find(key);
        if (known != oldListIndex_.end()) return known->second;
        TList list;
        // Nine equal levels, so the \pn level stored in ListLevel always finds an entry.
        list.Levels.assign(9, TListLevel{old.Style, old.Start});
        doc_.Lists.push_back(std::move(list));
        const int index = static_cast<int>(doc_.Lists.size()) - 1;
        oldListIndex_[key] = index;
        return index;
    }
    return -1;
}

void TReader::FinishOldList(const TState& inner) {
    // The definition belongs to the paragraph of the enclosing group.
    TState& outer = St();
    // The {\pn} group's result passes to the state that stays open. Without this, it would be lost
    // together with the group's own state.
    outer.OldList = inner.OldList;
    if (inner.OldList >= 0) outer.Para.ListLevel = oldLists_[static_cast<std::size_t>(inner.OldList)].Level;
}

void TReader::EndParagraph() {
    TState& s = St();
    TTarget& target = Target();
    TParagraph& p = target.Current;
    // The paragraph takes the format in force at \par. Format words given after its text therefore
    // still apply to it.
    p.Format = s.Para;
    // The \pn level counts only when no \ls is set, which matches ListIndexFor's choice of the \ls
    // list.
    if (s.OldList >= 0 && s.ListOverride <= 0)
        p.Format.ListLevel = oldLists_[static_cast<std::size_t>(s.OldList)].Level;
    p.Format.List = ListIndexFor(s);
    // A pending page break goes to the next body paragraph only. Footnote paragraphs leave it
    // pending.
    if (pageBreakPending_ && !s.Footnote) {
        p.Format.PageBreakBefore = true;
        pageBreakPending_ = false;
    }
    // Table paragraphs go into the body's current cell. Footnotes never hold tables.
    if (s.InTable && !s.Footnote) {
        target.Cell.Paragraphs.push_back(std::move(p));
        target.CellUsed = true;
    } else {
        // Any plain paragraph ends the table first, so the next row starts a new table block.
        CloseTable(target);
        TBlock block;
        block.Paragraph = std::move(p);
        target.Blocks->push_back(std::move(block));
    }
    // The moved-from paragraph is reset, so no runs carry over into the next one.
    target.Current = TParagraph{};
}

void TReader::EndCell() {
    // Cells always belong to the body. In a footnote, \cell is treated as a paragraph end.
    TTarget& target = body_;
    if (St().Footnote) {
        EndParagraph();
        return;
    }
    TParagraph& p = target.Current;
    // The text still open becomes the cell's last paragraph. An empty cell gets one empty
    // paragraph, so every stored cell has at least one.
    if (!p.Runs.empty() || target.Cell.Paragraphs.empty()) {
        p.Format = St().Para;
        p.Format.List = -1;
        target.Cell.Paragraphs.push_back(std::move(p));
    }
    target.Current = TParagraph{};
    // Up to 63 cells are kept as separate cells. Once the row is full, RowCells is non-empty, so
    // back() is valid.
    if (target.RowCells.size() < static_cast<std::size_t>(kMaxTableCells)) {
        target.RowCells.push_back(std::move(target.Cell));
    } else {
        // Cells beyond the limit join the last one.
        TTableCell& last = target.RowCells.back();
        for (TParagraph& q : target.Cell.Paragraphs) last.Paragraphs.push_back(std::move(q));
    }
    target.Cell = TTableCell{};
    target.CellUsed = false;
}

void TReader::EndRow() {
    TTarget& target = body_;
    if (St().Footnote) return;
    // An unfinished cell is closed first, but only if it has a paragraph or text. This keeps a
    // bare \row from adding an empty cell.
    if (target.CellUsed || !target.Current.Runs.empty()) EndCell();
    // A row with no cells adds nothing, not even an empty table.
    if (target.RowCells.empty()) return;
    TTableRow row;
    row.LeftEdge = rowLeft_;
    row.Cells = std::move(target.RowCells);
    target.RowCells.clear();
    // Right edges must grow. A missing or non-increasing \cellx puts the cell one inch past the
    // previous edge. Example: left 0, edges {2000, 1500}, three cells gives 2000, 3440, 4880.
    int edge = rowLeft_;
    for (std::size_t i = 0; i < row.Cells.size(); ++i) {
        if (i < rowEdges_.size() && rowEdges_[i] > edge) {
            edge = rowEdges_[i];
        } else {
            edge += 1440;  // a cell without a width: one inch
        }
        row.Cells[i].RightEdge = edge;
        if (i < rowBorders_.size()) row.Cells[i].Borders = rowBorders_[i];
    }
    // The first row opens a new table block. After that, TableOpen guarantees that back() is that
    // table.
    if (!target.TableOpen) {
        TBlock block;
        block.IsTable = true;
        target.Blocks->push_back(std::move(block));
        target.TableOpen = true;
    }
    target.Blocks->back().Table.Rows.push_back(std::move(row));
}

void TReader::CloseTable(TTarget& target) {
    // Only the body builds tables. Cells left without \row are saved as a row rather than dropped.
    if (&target == &body_ && (!target.RowCells.empty() || target.CellUsed)) {
        // Cells whose row never ended: keep them as a row.
        EndRow();
    }
    // Cleared for every target, so the next row after this point opens a fresh table.
    target.TableOpen = false;
}

void TReader::FinishPicture(TState& pict) {
    (void)pict;
    // Only PNG and JPEG are kept. Other picture data is discarded here.
    if (pictKind_ < 0) return;
    TImage image;
    image.Kind = pictKind_ == 0 ? TImage::TKind::Png : TImage::TKind::Jpeg;
    image.Bytes.reserve(pictHex_.size() / 2);
    // Hex digits are paired high then low. A trailing odd digit has no partner and is dropped.
    int hi = -1;
    for (char c : pictHex_) {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else
            v = c - 'A' + 10;
        if (hi < 0) {
            hi = v;
        } else {
            image.Bytes += static_cast<char>(hi * 16 + v);
            hi = -1;
        }
    }
    // The hex buffer can be as large as the input, so it is freed and not just cleared.
    pictHex_.clear();
    pictHex_.shrink_to_fit();
    if (image.Bytes.empty()) return;
    image.PixelWidth = picW_;
    image.PixelHeight = picH_;
    // In 64 bits from the start: a size in pixels times 15 twips already
    // leaves an int for the largest sizes a file can give.
    const std::int64_t w = (picWGoal_ > 0 ? std::int64_t{picWGoal_} : std::int64_t{picW_} * 15) * picScaleX_ / 100;
    const std::int64_t h = (picHGoal_ > 0 ? std::int64_t{picHGoal_} : std::int64_t{picH_} * 15) * picScaleY_ / 100;
    // Each side is capped at 126720 twips (88 inches) so it fits in an int.
    image.WidthTwips = static_cast<int>(std::min<std::int64_t>(w, 31680 * 4));
    image.HeightTwips = static_cast<int>(std::min<std::int64_t>(h, 31680 * 4));
    // A picture inside a skipped, embedded or hidden group is decoded but not placed.
    if (St().Dest != TDest::Body || St().Hidden) return;
    doc_.Images.push_back(std::move(image));
    // The image is placed as a run of its own, with the current character format, in the open
    // paragraph.
    TRun run;
    run.Format = CurrentCharFormat();
    run.Image = static_cast<int>(doc_.Images.size()) - 1;
    Target().Current.Runs.push_back(std::move(run));
}

// Paragraph and cell borders: \brdrt... or \clbrdrt... name the side, the
// words after it give its style, width, spacing and colour.
bool TReader::BorderWord(std::string_view name, bool hasParam, int param) {
    using T = TBorderTarget;
    // The words that choose the side. Row, between-paragraph, bar and diagonal borders set None,
    // so the style words that follow are consumed without being kept.
    static const std::pair<std::string_view, T> kSides[] = {
        {"brdrt", T::ParaTop},     {"brdrl", T::ParaLeft},  {"brdrb", T::ParaBottom}, {"brdrr", T::ParaRight},
        {"box", T::ParaBox},       {"clbrdrt", T::CellTop}, {"clbrdrl", T::CellLeft}, {"clbrdrb", T::CellBottom},
        {"clbrdrr", T::CellRight}, {"brdrbtw", T::None},    {"brdrbar", T::None},     {"trbrdrt", T::None},
        {"trbrdrl", T::None},      {"trbrdrb", T::None},    {"trbrdrr", T::None},     {"trbrdrh", T::None},
        {"trbrdrv", T::None},      {"clbrdrdgl", T::None},  {"clbrdrdgr", T::None}};
    for (const auto& [word, target] : kSides)
        if (name == word) {
            borderTarget_ = target;
            return true;
        }
    // Every other brdr word is a style. Unknown ones fall to Single below.
    const bool styleWord = name.starts_with("brdr") && name != "brdrw" && name != "brdrcf";
    // Words that do not concern borders return false, so the caller can go on to handle them.
    if (!styleWord && name != "brdrw" && name != "brdrcf" && name != "brsp") return false;

    TBorders& para = St().Para.Borders;
    TBorder* sides[4] = {};
    switch (borderTarget_) {
        // Consumed but not stored.
        case T::None: return true;
        case T::ParaTop: sides[0] = &para.Top; break;
        case T::ParaLeft: sides[0] = &para.Left; break;
        case T::ParaBottom: sides[0] = &para.Bottom; break;
        case T::ParaRight: sides[0] = &para.Right; break;
        // \box applies each later word to all four paragraph sides.
        case T::ParaBox:
            sides[0] = &para.Top, sides[1] = &para.Left, sides[2] = &para.Bottom, sides[3] = &para.Right;
            break;
        case T::CellTop: sides[0] = &cellBorders_.Top; break;
        case T::CellLeft: sides[0] = &cellBorders_.Left; break;
        case T::CellBottom: sides[0] = &cellBorders_.Bottom; break;
        case T::CellRight: sides[0] = &cellBorders_.Right; break;
    }
    for (TBorder* side : sides) {
        if (!side) continue;
        if (name == "brdrw") {
            // A width or spacing word without a number resets to 0, and both are clamped to
            // 0..1440 twips.
            side->Width = std::clamp(hasParam ? param : 0, 0, 1440);
        } else if (name == "brsp") {
            side->Space = std::clamp(hasParam ? param : 0, 0, 1440);
        } else if (name == "brdrcf") {
            side->Color = ColorAt(param);
        } else if (name == "brdrnone" || name == "brdrnil" || name == "brdrtbl") {
            side->Style = TBorderStyle::None;
        } else if (name == "brdrth") {
            side->Style = TBorderStyle::Thick;
        } else if (name == "brdrdb") {
            side->Style = TBorderStyle::Double;
        } else if (name == "brdrdot") {
            side->Style = TBorderStyle::Dotted;
        } else if (name.starts_with("brdrdash")) {
            side->Style = TBorderStyle::Dashed;
        } else {
            side->Style = TBorderStyle::Single;  // \brdrs and the fancier lines
        }
    }
    return true;
}

}  // namespace scrivona::rtf::detail

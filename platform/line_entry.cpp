#include "platform/line_entry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/file_name_completion.h"
#include "platform/key_texts.h"
#include "platform/screen_services.h"
#include "platform/sounds.h"
#include "platform/utf8_text.h"

namespace {

using namespace std::string_view_literals;

constexpr std::size_t MaxLength = 255;
constexpr std::size_t TabWidth = 8;
constexpr int ScreenCells = TextRows * TextColumns;
constexpr int CellSize = 8;

enum class Edit {
    Ignore,
    Beep,
    Finish,
    Erase,
    Backspace,
    Tab,
    Home,
    End,
    Left,
    Right,
    WordLeft,
    WordRight,
    DeleteHere,
    DeleteToEnd,
    ToggleInsert,
};

struct EditKey {
    std::string_view Key;
    Edit Action;
};

constexpr EditKey EditKeys[] = {
    {EnterKey, Edit::Finish},
    {EscKey, Edit::Erase},
    {BackspaceKey, Edit::Backspace},
    {TabKey, Edit::Tab},
    {CtrlCKey, Edit::Ignore},
    {HomeKey, Edit::Home},
    {EndKey, Edit::End},
    {LeftKey, Edit::Left},
    {RightKey, Edit::Right},
    {CtrlLeftKey, Edit::WordLeft},
    {CtrlRightKey, Edit::WordRight},
    {DeleteKey, Edit::DeleteHere},
    {CtrlEndKey, Edit::DeleteToEnd},
    {InsertKey, Edit::ToggleInsert},
    {UpKey, Edit::Ignore},
    {DownKey, Edit::Ignore},
    {WheelUpKey, Edit::Ignore},
    {WheelDownKey, Edit::Ignore},
};

// Pixels kept to be put back as they were.
struct PixelPatch {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

PixelPatch SavePatch(int left, int top, int width, int height) {
    PixelPatch patch{left, top, width, height, {}};
    patch.Pixels.reserve(static_cast<std::size_t>(width * height));
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x)
            patch.Pixels.push_back(static_cast<std::uint8_t>(ReadPixel(x, y)));
    }
    return patch;
}

void RestorePatch(const PixelPatch& patch) {
    std::size_t n = 0;
    for (int y = patch.Top; y < patch.Top + patch.Height; ++y) {
        for (int x = patch.Left; x < patch.Left + patch.Width; ++x) FillBox(x, y, x, y, patch.Pixels[n++]);
    }
}

// What shows for a moment over the entry's cells and goes when a key comes:
// the hint while the entry is empty, the list of matching file names.
struct Overlay {
    bool Shown = false;
    PixelPatch Covered;
};

// Characters, not bytes: each takes one cell, and the cursor moves, Backspace
// and Del go by whole characters.
struct Entry {
    std::u32string Text;
    std::size_t Position = 0;  // 0 to the length of Text
    bool Inserting = false;
    int Origin = 0;  // screen cell of the first character, row by row from 0
    // A file name: Tab completes it.
    bool FileName = false;
    int TabsInARow = 0;
    std::u32string Hint;
    int HintColour = 0;
    int ListColumn = 1;
    int ListWidth = TextColumns;
    int ListTop = 0;
    int ListBottom = 0;
    Overlay HintShown;
    Overlay ListShown;
    // Cells are given back when the entry ends: a long entry runs past its
    // prompt's box, over the panel and onto the next row, which nothing
    // else repaints. Each cell is kept as it was before its first painting.
    std::vector<PixelPatch> Painted;
    std::array<bool, ScreenCells> Kept{};
};

int CellRow(int cell) { return cell / TextColumns + 1; }
int CellColumn(int cell) { return cell % TextColumns + 1; }

int CellLeft(int cell) { return (CellColumn(cell) - 1) * CellSize; }
int CellTop(int cell) { return (CellRow(cell) - 1) * CellSize; }

void KeepCells(Entry& entry, int first, int count) {
    for (int cell = first; cell < first + count; ++cell) {
        bool& kept = entry.Kept[static_cast<std::size_t>(cell)];
        if (kept) continue;
        kept = true;
        entry.Painted.push_back(SavePatch(CellLeft(cell), CellTop(cell), CellSize, CellSize));
    }
}

void GiveCellsBack(const Entry& entry) {
    for (const PixelPatch& patch : entry.Painted) RestorePatch(patch);
}

int CellOf(const Entry& entry, std::size_t index) {
    // The entry is at most 255 long, so this stays small.
    return entry.Origin + static_cast<int>(index);
}

// Prints the text from index on, then blanks over cells it no longer holds.
// Each screen row is printed on its own; cells past the screen are not drawn.
void ShowFrom(Entry& entry, std::size_t index, std::size_t blanksAfter) {
    const std::u32string shown = entry.Text.substr(index) + std::u32string(blanksAfter, U' ');
    int cell = CellOf(entry, index);
    std::size_t done = 0;
    while (done < shown.size() && cell < ScreenCells) {
        const auto room = static_cast<std::size_t>(TextColumns - cell % TextColumns);
        const std::u32string piece = shown.substr(done, room);
        KeepCells(entry, cell, static_cast<int>(piece.size()));
        MoveCursor(CellRow(cell), CellColumn(cell));
        PrintText(EncodeUtf8(piece), false);
        done += piece.size();
        cell += static_cast<int>(piece.size());
    }
}

void PlaceCursor(const Entry& entry) {
    const int cell = std::min(CellOf(entry, entry.Position), ScreenCells - 1);
    MoveCursor(CellRow(cell), CellColumn(cell));
}

// The steady cursor: the cell's bottom pixel row while overwriting, its
// bottom four rows while inserting, with what it covered kept for removal.
struct CursorMark {
    bool Shown = false;
    PixelPatch Covered;
};

CursorMark ShowCursorMark(const Entry& entry) {
    const int cell = CellOf(entry, entry.Position);
    if (cell >= ScreenCells) return {};
    const int height = entry.Inserting ? 4 : 1;
    const int top = CellTop(cell) + CellSize - height;
    CursorMark mark{true, SavePatch(CellLeft(cell), top, CellSize, height)};
    FillBox(CellLeft(cell), top, CellLeft(cell) + CellSize - 1, top + height - 1, TextColor());
    return mark;
}

void RemoveCursorMark(const CursorMark& mark) {
    if (mark.Shown) RestorePatch(mark.Covered);
}

void HideOverlay(Overlay& overlay) {
    if (overlay.Shown) RestorePatch(overlay.Covered);
    overlay.Shown = false;
}

// Prints text from a cell on, in a colour, over what the overlay keeps.
void ShowOverlay(Overlay& overlay, int cell, const std::u32string& text, int colour) {
    const int length = std::min(static_cast<int>(text.size()), TextColumns - cell % TextColumns);
    overlay = {true, SavePatch(CellLeft(cell), CellTop(cell), length * CellSize, CellSize)};
    const int typing = TextColor();
    SetTextColor(colour);
    MoveCursor(CellRow(cell), CellColumn(cell));
    PrintText(EncodeUtf8(text.substr(0, static_cast<std::size_t>(length))), false);
    SetTextColor(typing);
}

// A shown list stays until the key; so does the hint, and the cursor mark
// over it.
std::string NextKey(Entry& entry) {
    const bool listing = entry.ListShown.Shown;
    if (!listing && entry.Text.empty() && !entry.Hint.empty()) {
        ShowOverlay(entry.HintShown, entry.Origin, entry.Hint, entry.HintColour);
    }
    PlaceCursor(entry);
    const CursorMark mark = listing ? CursorMark{} : ShowCursorMark(entry);
    std::string key;
    while (key.empty()) key = ReadKey();
    RemoveCursorMark(mark);
    HideOverlay(entry.HintShown);
    HideOverlay(entry.ListShown);
    return key;
}

Edit EditFor(const std::string& key) {
    for (const EditKey& edit : EditKeys) {
        if (edit.Key == key) return edit.Action;
    }
    return Edit::Beep;
}

// A key that types one character (0 for the others: extended keys and the
// control codes).
char32_t TypedCharacter(const std::string& key) {
    if (key.empty() || key[0] == '\0') return 0;
    const std::u32string characters = DecodeText(key);
    if (characters.size() != 1 || characters[0] < U' ' || characters[0] == 0x7F) return 0;
    return characters[0];
}

// False when the entry is full.
bool TypeCharacter(Entry& entry, char32_t c) {
    if (entry.Inserting || entry.Position == entry.Text.size()) {
        if (entry.Text.size() >= MaxLength) {
            BeepSound();
            return false;
        }
        entry.Text.insert(entry.Position, 1, c);
    } else {
        entry.Text[entry.Position] = c;
    }
    ShowFrom(entry, entry.Position, 0);
    ++entry.Position;
    return true;
}

void TypeTab(Entry& entry) {
    const std::size_t blanks = TabWidth - entry.Position % TabWidth;
    for (std::size_t i = 0; i < blanks; ++i) {
        if (!TypeCharacter(entry, U' ')) return;
    }
}

// The names that match, centred on the list's band, until the next key.
void ListMatches(Entry& entry, const std::vector<std::string>& matches) {
    const int column = std::clamp(entry.ListColumn, 1, TextColumns);
    const int width = std::clamp(entry.ListWidth, 1, TextColumns - column + 1);
    const int row = CellRow(entry.Origin);
    const int left = (column - 1) * CellSize;
    const int right = left + width * CellSize - 1;
    // Without a band, the row's own cells.
    const bool band = entry.ListBottom > entry.ListTop;
    const int top = std::clamp(band ? std::min(entry.ListTop, CellTop(entry.Origin)) : CellTop(entry.Origin), 0,
                               ScreenHeight - 1);
    const int bottom = std::clamp(std::max(band ? entry.ListBottom : 0, CellTop(entry.Origin) + CellSize - 1), top,
                                  ScreenHeight - 1);
    entry.ListShown = {true, SavePatch(left, top, right - left + 1, bottom - top + 1)};
    FillBox(left, top, right, bottom, 0);
    const std::u32string names = DecodeText(MatchesRow(matches, static_cast<std::size_t>(width)));
    MoveCursor(row, column + (width - static_cast<int>(names.size())) / 2);
    PrintText(EncodeUtf8(names), false);
}

// As a shell completes: what the matches share is added; a Tab that adds
// nothing beeps, and the Tab after it lists the matches.
void CompleteFileNameHere(Entry& entry) {
    const std::string typed = EncodeUtf8(entry.Text.substr(0, entry.Position));
    const FileNameCompletion completion = CompleteFileName(typed, NamesInFolder(FolderOfTyped(typed)));
    const std::u32string added = DecodeText(completion.Completed.substr(typed.size()));
    if (!added.empty()) {
        entry.Inserting = true;
        for (const char32_t c : added) {
            if (!TypeCharacter(entry, c)) break;
        }
        entry.Inserting = false;
    } else if (completion.Matches.size() > 1 && entry.TabsInARow > 1) {
        ListMatches(entry, completion.Matches);
    } else {
        BeepSound();
    }
}

void EraseFrom(Entry& entry, std::size_t index, std::size_t count) {
    entry.Text.erase(index, count);
    ShowFrom(entry, index, count);
}

bool IsBlank(const Entry& entry, std::size_t index) { return entry.Text[index] == U' '; }

void WordLeft(Entry& entry) {
    while (entry.Position > 0 && IsBlank(entry, entry.Position - 1)) --entry.Position;
    while (entry.Position > 0 && !IsBlank(entry, entry.Position - 1)) --entry.Position;
}

void WordRight(Entry& entry) {
    const std::size_t length = entry.Text.size();
    while (entry.Position < length && !IsBlank(entry, entry.Position)) ++entry.Position;
    while (entry.Position < length && IsBlank(entry, entry.Position)) ++entry.Position;
}

// Cursor movements; each ends inserting.
void Move(Entry& entry, Edit edit) {
    switch (edit) {
        case Edit::Home: entry.Position = 0; break;
        case Edit::End: entry.Position = entry.Text.size(); break;
        case Edit::Left: entry.Position -= entry.Position > 0 ? 1 : 0; break;
        case Edit::Right: entry.Position += entry.Position < entry.Text.size() ? 1 : 0; break;
        case Edit::WordLeft: WordLeft(entry); break;
        case Edit::WordRight: WordRight(entry); break;
        default: return;
    }
    entry.Inserting = false;
}

void ApplyEdit(Entry& entry, Edit edit) {
    switch (edit) {
        case Edit::Erase:
            entry.Position = 0;
            EraseFrom(entry, 0, entry.Text.size());
            break;
        case Edit::Backspace:
            if (entry.Position == 0) break;
            --entry.Position;
            EraseFrom(entry, entry.Position, 1);
            break;
        case Edit::DeleteHere:
            if (entry.Position < entry.Text.size()) EraseFrom(entry, entry.Position, 1);
            break;
        case Edit::DeleteToEnd: EraseFrom(entry, entry.Position, entry.Text.size() - entry.Position); break;
        case Edit::Tab:
            if (entry.FileName) {
                CompleteFileNameHere(entry);
            } else {
                TypeTab(entry);
            }
            break;
        case Edit::ToggleInsert: entry.Inserting = !entry.Inserting; break;
        case Edit::Beep: BeepSound(); break;
        default: Move(entry, edit); break;
    }
}

// The screen as it was before the entry; the cursor at column 1 of the row
// below the entry's last character.
void LeaveEntry(const Entry& entry) {
    GiveCellsBack(entry);
    const std::size_t last = entry.Text.empty() ? 0 : entry.Text.size() - 1;
    const int row = CellRow(std::min(CellOf(entry, last), ScreenCells - 1));
    MoveCursor(std::min(row + 1, TextRows), 1);
}

int StartCell() {
    const int row = std::clamp(CursorRow(), 1, TextRows);
    const int column = std::clamp(CursorColumn(), 1, TextColumns + 1);
    return std::min((row - 1) * TextColumns + column - 1, ScreenCells - 1);
}

bool EscLeaves(EscInEntry esc, const Entry& entry) {
    return esc == EscInEntry::Leaves || (esc == EscInEntry::LeavesWhenEmpty && entry.Text.empty());
}

std::optional<std::string> RunEntry(Entry& entry, EscInEntry esc, const std::string& start) {
    entry.Origin = StartCell();
    entry.Text = DecodeText(start).substr(0, MaxLength);
    ShowFrom(entry, 0, 0);
    entry.Position = entry.Text.size();
    for (;;) {
        const std::string key = NextKey(entry);
        entry.TabsInARow = key == TabKey ? entry.TabsInARow + 1 : 0;
        const Edit edit = EditFor(key);
        if (edit == Edit::Finish) break;
        if (edit == Edit::Erase && EscLeaves(esc, entry)) {
            LeaveEntry(entry);
            return std::nullopt;
        }
        if (const char32_t typed = TypedCharacter(key); typed != 0) {
            TypeCharacter(entry, typed);
        } else {
            ApplyEdit(entry, edit);
        }
    }
    LeaveEntry(entry);
    return EncodeUtf8(entry.Text);
}

}  // namespace

std::optional<std::string> ReadLine(EscInEntry esc, const std::string& start) {
    Entry entry;
    return RunEntry(entry, esc, start);
}

std::optional<std::string> ReadFileName(const FileNameEntry& how) {
    Entry entry;
    entry.FileName = true;
    entry.Hint = DecodeText(how.Hint);
    entry.HintColour = how.HintColour;
    entry.ListColumn = how.ListColumn;
    entry.ListWidth = how.ListWidth;
    entry.ListTop = how.ListTop;
    entry.ListBottom = how.ListBottom;
    return RunEntry(entry, how.Esc, {});
}

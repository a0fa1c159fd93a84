// Opening an empty area: the traced edges sorted in the window's list and painted run by run,
// with marks, mines and counts finished square by square.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/area_fill.h"
#include "engine/border_trace.h"
#include "engine/clsDelver.h"
#include "tests/support/fake_display.h"
#include "tests/support/fake_platform.h"
#include "tests/support/field_script.h"
#include "tests/support/test_names.h"

namespace {

using fakes::Codes;
using fakes::FieldRows;
using Runs = std::vector<std::string>;  // per row, "a-b" for each strip painted, in paint order

// Each row gets a copy of the same run text, so an 8-row field with "0-7" expects the whole row 0
// to 7 in one strip on every row.
Runs sameRunEveryRow(int rows, const std::string& run) { return Runs(static_cast<std::size_t>(rows), run); }

// The runs as the strip paints in the log show them.
Runs paintedRuns(const fakes::FakeDisplay& display, int rows)
{
    // One entry per row, indexed by the strip's y divided by 16. A row with no strip stays empty.
    Runs runs(static_cast<std::size_t>(rows));
    for (const std::string& line : display.log) {
        std::istringstream words(line);
        std::string operation, picture;
        float x, y, sourceX, sourceY, width, height;
        // The fields are read before the operation is checked, but only the PaintPicturePart lines
        // below use them.
        words >> operation >> picture >> x >> y >> sourceX >> sourceY >> width >> height;
        if (operation != "PaintPicturePart") continue;
        EXPECT_EQ(picture, "imgOpenBlocks");
        EXPECT_EQ(sourceX, 0.0f);
        EXPECT_EQ(sourceY, 0.0f);
        EXPECT_EQ(height, 16.0f);
        // A strip covers whole 16-pixel squares. With x 32 and width 48, first is 2 and last is 2
        // + 3 - 1 = 4, giving "2-4".
        const int first = static_cast<int>(x) / 16;
        const int last = first + static_cast<int>(width) / 16 - 1;
        // The at() throws rather than writing outside runs if a strip is painted below the last
        // row.
        std::string& row = runs.at(static_cast<std::size_t>(y) / 16);
        if (!row.empty()) row += ' ';
        row += std::to_string(first) + "-" + std::to_string(last);
    }
    return runs;
}

// What the player should see once the runs are open: counts with their digit, mines covered by
// imgButton, marks as their tiles; everything outside the runs as it was ('#').
FieldRows expectedPicture(const Codes& field, const Codes& marks, const Runs& runs)
{
    // The width comes from field[0], so the field must have at least one row.
    FieldRows picture(field.size(), std::string(field[0].size(), '#'));
    for (std::size_t row = 0; row < runs.size(); ++row) {
        std::istringstream pairs(runs[row]);
        int first, last;
        char dash;
        // Each "a-b" is read as int, dash, int. Overlapping runs such as "0-1 1-3" just set their
        // shared squares twice to the same look.
        while (pairs >> first >> dash >> last) {
            for (int column = first; column <= last; ++column) {
                const std::uint8_t code = field[row][column];
                const std::uint8_t mark = marks[row][column];
                char& square = picture[row][column];
                // The question mark is tested first, so it wins whatever its value is relative to
                // MARK_FLAG. Any mark at or above MARK_FLAG shows as a flag, including MARK_FLAG +
                // 1. An already opened count shows its digit once OPEN_OFFSET is taken off.
                if (mark == MARK_QUESTION) square = '?';
                else if (mark >= MARK_FLAG) square = 'F';
                else if (code == MINE_CODE) square = 'b';
                else if (code == 0) square = '.';
                else square = static_cast<char>('0' + (code >= OPEN_OFFSET ? code - OPEN_OFFSET : code));
            }
        }
    }
    return picture;
}

// A mark to set on one square before the area is opened.
struct Marked {
    int row, column;
    std::uint8_t mark;
};

// One worked example. The mines text gives the field, and the runs are the expected strips per row
// in paint order. The opened-before squares get OPEN_OFFSET added before the release.
struct FillCase {
    const char* name;
    FieldRows mines;
    int row, column;                    // the released square
    Runs runs;
    std::vector<Marked> marks = {};
    std::vector<std::pair<int, int>> openedBefore = {};  // counts already open
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const FillCase& example, std::ostream* out) { *out << example.name; }

// A field of empty squares with a single mine at the given row and column.
FieldRows oneMine(int rows, int columns, int mineRow, int mineColumn)
{
    FieldRows text(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), '.'));
    text[mineRow][mineColumn] = '*';
    return text;
}

// 8 by 8 with the mine at row 3, column 3. Its eight neighbours are the only counts.
const FieldRows ONE_MINE = oneMine(8, 8, 3, 3);

// The fields, release squares and runs match the border trace's worked examples of the same kind.
// FILL_CASES[6], the rim case, is reused by a detail test below.
const FillCase FILL_CASES[] = {
    {"LeftEdgeStartOpensEveryRowWhole", ONE_MINE, 0, 7, sameRunEveryRow(8, "0-7")},
    {"StartBesideAnIslandOpensTheWholeArea", ONE_MINE, 3, 7, sameRunEveryRow(8, "0-7")},
    {"ThreeMinesAtTheEdges",
     {
         "........",
         "........",
         "*.......",
         "........",
         "........",
         ".......*",
         "........",
         "....*...",
     },
     3, 2, {"0-7", "0-7", "1-7", "0-7", "0-7", "0-6", "0-6", "0-3"}},
    {"LeftEdgeStartInTheMiddleOfTheEdgeOpensTheWholeArea",
     {
         "........",
         ".......*",
         "........",
         "........",
         ".....*..",
         "..*.....",
         "........",
         "........",
     },
     4, 0, {"0-6", "0-6", "0-6 6-7", "0-6 6-7", "0-4 6-7", "0-1 3-7", "0-7", "0-7"}},
    {"MarksAndOpenedCountsArePaintedAsTheyStand", ONE_MINE, 0, 7, sameRunEveryRow(8, "0-7"),
     {{2, 3, MARK_FLAG + 1}, {0, 5, MARK_QUESTION}, {3, 3, MARK_FLAG}}, {{4, 4}}},
    {"WidestFieldReadsColumnsZeroToZ", oneMine(24, 36, 10, 10), 0, 35, sameRunEveryRow(24, "0-35")},
    {"RimReachingInFromTheEdgeGivesSeveralRunsInARow",
     {
         "........",
         "........",
         "........",
         "*...*...",
         "........",
         "..*.....",
         "........",
         "........",
     },
     0, 0, {"0-7", "0-7", "0-7", "1-3 5-7", "0-1 1-3 3-7", "0-1 3-7", "0-7", "0-7"}},
    {"StartSquarePassedTwiceOpensTheWholeArea",
     {
         "........",
         "........",
         "........",
         "........",
         ".....*..",
         "........",
         "........",
         "...*....",
     },
     6, 5, {"0-7", "0-7", "0-7", "0-7", "0-4 6-7", "0-4 4-7", "0-4 4-7", "0-2 4-7"}},
};

class AreaFill : public ::testing::TestWithParam<FillCase> {
protected:
    // Marks are laid over a blank grid, and previously opened counts are raised by OPEN_OFFSET.
    // The field then looks as it would after earlier play.
    void SetUp() override
    {
        const FillCase& example = GetParam();
        field = fakes::codesOf(example.mines);
        marks = fakes::noMarks(static_cast<int>(field.size()), static_cast<int>(field[0].size()));
        for (const Marked& marked : example.marks) marks[marked.row][marked.column] = marked.mark;
        for (const auto& [row, column] : example.openedBefore) field[row][column] += OPEN_OFFSET;
    }
    // Clearing the log first means the checks read only this fill's drawing. The trace takes the
    // column before the row, and fillArea changes field in place.
    void open()
    {
        const FillCase& example = GetParam();
        display.log.clear();
        const RowEdges edges = TraceAreaBorder(field, static_cast<std::int16_t>(example.column),
                                               static_cast<std::int16_t>(example.row));
        fillArea(display, edges, field, marks);
    }
    int rows() const { return static_cast<int>(field.size()); }
    int columns() const { return static_cast<int>(field[0].size()); }

    fakes::FakePlatform platform;
    fakes::FakeDisplay display;
    Codes field;
    Codes marks;
};

TEST_P(AreaFill, PaintsEachRunWithOneStripAndFinishesItsSquares)
{
    const FillCase& example = GetParam();
    // A copy taken before opening, to tell which codes the fill changed.
    const Codes before = field;
    open();

    EXPECT_EQ(paintedRuns(display, rows()), example.runs);
    EXPECT_EQ(display.picture(rows(), columns()), expectedPicture(field, marks, example.runs));
    // Covered counts without a mark in a run are open now; nothing else changes code.
    const FieldRows opened = expectedPicture(field, marks, example.runs);
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) {
            const std::uint8_t was = before[row][column];
            // A square should open only if it was a covered count (1 to 8), carried no mark, and
            // lies in some run. Mines, empty squares, marked squares and counts opened earlier
            // must keep their code.
            const bool opens = was >= 1 && was <= 8 && marks[row][column] == MARK_NONE &&
                               opened[row][column] != '#';
            EXPECT_EQ(field[row][column], opens ? was + OPEN_OFFSET : was) << "row " << row << ", column " << column;
        }
    }
    // The fill leaves the sorted list empty, so no items carry over to the next release.
    EXPECT_TRUE(display.sortedItems.empty());
}

TEST_P(AreaFill, SortsEachRowInTheListOneCharacterAColumn)
{
    open();
    int rowsWithEdges = 0;
    for (const std::string& line : display.log) {
        // The count text starts after the 19 characters of "SortedListCount -> ". Edges come in
        // start/end pairs, so an odd count means a row that cannot be read in pairs.
        if (line.rfind("SortedListCount -> ", 0) == 0) {
            ++rowsWithEdges;
            EXPECT_EQ(std::stoi(line.substr(19)) % 2, 0) << "a row with an unpaired edge";
        }
        if (line.rfind("SortedAddItem ", 0) == 0) {
            // Each item is one character after the 14 characters of "SortedAddItem ".
            const std::string item = line.substr(14);
            ASSERT_EQ(item.size(), 1u);
            EXPECT_TRUE((item[0] >= '0' && item[0] <= '9') || (item[0] >= 'A' && item[0] <= 'Z')) << item;
        }
    }
    // Each row that has edges clears the list once, before its items are added.
    EXPECT_EQ(display.count("SortedClear"), rowsWithEdges);
    // The trailing space keeps "SortedListCount" out of the count. Each strip reads exactly two
    // items, its start and its end.
    EXPECT_EQ(display.count("SortedList "), 2 * display.count("PaintPicturePart"));
}

// Opening changes no empty square, so a second release traces the same border. The counts it would
// open are already open, so the field does not change.
TEST_P(AreaFill, ReleasingAgainPaintsTheSameRuns)
{
    open();
    const Runs first = paintedRuns(display, rows());
    const Codes openedOnce = field;
    open();
    EXPECT_EQ(paintedRuns(display, rows()), first);
    EXPECT_EQ(field, openedOnce);
    EXPECT_EQ(display.picture(rows(), columns()), expectedPicture(field, marks, GetParam().runs));
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, AreaFill, ::testing::ValuesIn(FILL_CASES),
                         fakes::CaseName());

class AreaFillDetails : public ::testing::Test {
protected:
    fakes::FakePlatform platform;
    fakes::FakeDisplay display;
};

// Checks what the fill does with marks, an already opened count and the mine inside a run.
TEST_F(AreaFillDetails, MarksStayAndAMineInARunShowsCovered)
{
    Codes field = fakes::codesOf(ONE_MINE);
    Codes marks = fakes::noMarks(8, 8);
    // Any value at or above MARK_FLAG is treated as a flag, so 3 is expected to draw as one.
    marks[2][3] = 3;               // a wrong flag on a count
    marks[0][5] = MARK_QUESTION;   // on an empty square
    marks[3][3] = MARK_FLAG;       // on the mine
    field[4][4] += OPEN_OFFSET;    // opened before
    fillArea(display, TraceAreaBorder(field, 7, 0), field, marks);

    EXPECT_EQ(field[2][3], 1);  // flagged: still covered
    EXPECT_EQ(field[4][4], OPEN_OFFSET + 1);
    EXPECT_EQ(field[3][3], MINE_CODE);
    EXPECT_EQ(field[4][3], OPEN_OFFSET + 1);
    // Pixel positions are column and row times 16: 48 32 is row 2, column 3; 80 0 is row 0, column
    // 5; 48 48 is the mine at row 3, column 3.
    EXPECT_EQ(display.count("PaintPicture imgFlag 48 32"), 1);
    EXPECT_EQ(display.count("PaintPicture imgQuestion 80 0"), 1);
    EXPECT_EQ(display.count("PaintPicture imgFlag 48 48"), 1);
    // The count at row 4, column 4, opened before, is still printed. Only the flagged count at row
    // 2, column 3 is skipped.
    EXPECT_EQ(display.count("PrintNumber"), 7);  // the eight counts round the mine less the flagged one
    // The already opened count at row 4, column 4 (pixels 64 64) is printed again in full, with
    // its position and colour set first.
    const std::vector<std::string> reprinted = {"SetPrintPosition 64 64", "SetForeColor 0 0 128", "PrintNumber 1"};
    const auto at = std::search(display.log.begin(), display.log.end(), reprinted.begin(), reprinted.end());
    EXPECT_NE(at, display.log.end());

    // Released again with the flag gone: that count opens now.
    marks[2][3] = MARK_NONE;
    // With the flag gone, row 2 shows the three counts above the mine in columns 2 to 4.
    fillArea(display, TraceAreaBorder(field, 7, 0), field, marks);
    EXPECT_EQ(field[2][3], OPEN_OFFSET + 1);
    EXPECT_EQ(display.picture(8, 8)[2], "..111...");
}

// The mine at row 3, column 3 lies inside the row's single run 0-7. After the strip the print
// position is set there and the button picture painted back over it, exactly once.
TEST_F(AreaFillDetails, AMineInARunIsCoveredAgainAfterThePrintPositionIsSet)
{
    Codes field = fakes::codesOf(ONE_MINE);
    Codes marks = fakes::noMarks(8, 8);
    fillArea(display, TraceAreaBorder(field, 7, 0), field, marks);
    const std::vector<std::string> covered = {"SetPrintPosition 48 48", "PaintPicture imgButton 48 48"};
    EXPECT_NE(std::search(display.log.begin(), display.log.end(), covered.begin(), covered.end()), display.log.end());
    EXPECT_EQ(display.count("PaintPicture imgButton"), 1);
}

// Row 4's runs "0-1 1-3 3-7" share columns 1 and 3 (pixels 16 and 48 on y 64), so each of those
// counts is printed by both runs that end on it.
TEST_F(AreaFillDetails, CountsBetweenTwoRunsArePrintedByEach)
{
    Codes field = fakes::codesOf(FILL_CASES[6].mines);
    Codes marks = fakes::noMarks(8, 8);
    fillArea(display, TraceAreaBorder(field, 0, 0), field, marks);
    EXPECT_EQ(display.count("SetPrintPosition 16 64"), 2);
    EXPECT_EQ(display.count("SetPrintPosition 48 64"), 2);
    // Row 3's runs "1-3 5-7" leave out column 4, where the mine is, so no strip passes over it and
    // nothing covers it again.
    EXPECT_EQ(display.count("PaintPicture imgButton 64 48"), 0);  // the mine between two runs stays untouched
    EXPECT_EQ(display.drawn(3, 4).look, fakes::Look::Covered);
}

// 36 columns of 16 pixels make one 576-pixel strip. Its end column 35 is read back from the list
// as "Z" on each of the 24 rows.
TEST_F(AreaFillDetails, TheWidestRunIsTheWholeStrip)
{
    Codes field = fakes::codesOf(oneMine(24, 36, 10, 10));
    const Codes marks = fakes::noMarks(24, 36);
    fillArea(display, TraceAreaBorder(field, 35, 0), field, marks);
    EXPECT_EQ(display.count("PaintPicturePart imgOpenBlocks 0 0 0 0 576 16"), 1);
    EXPECT_EQ(display.count("SortedList 1 -> Z"), 24);
    EXPECT_EQ(display.count("SortedList 0 -> 0"), 24);
}

// Columns 0 to 9 are digits and 10 to 35 are the letters A to Z. Anything else reads back as -1,
// including the empty text, ':' and lower case.
TEST_F(AreaFillDetails, ColumnCharactersRoundTrip)
{
    EXPECT_EQ(columnItem(0), "0");
    EXPECT_EQ(columnItem(9), "9");
    EXPECT_EQ(columnItem(10), "A");
    EXPECT_EQ(columnItem(35), "Z");
    for (int column = 0; column < 36; ++column) EXPECT_EQ(columnOfItem(columnItem(column)), column);
    EXPECT_EQ(columnOfItem(""), -1);
    EXPECT_EQ(columnOfItem(":"), -1);
    EXPECT_EQ(columnOfItem("a"), -1);
}

// Row 1 adds three items but only the pair 2 and 5 is painted; its third item is never read (no
// "SortedList 2"). Row 2's six given values yield fewer added items, five in all against six
// given. Only rows 1, 2 and 6, the ones with edges, clear the list.
TEST_F(AreaFillDetails, AnUnpairedEdgeOrOneBeyondTheRowIsNeverRead)
{
    Codes field = fakes::codesOf(ONE_MINE);
    Codes marks = fakes::noMarks(8, 8);
    RowEdges edges(8);
    edges[1] = {5, 2, 7};     // the last item has no partner
    edges[2] = {0, 40, -3};   // beyond the row on both sides
    edges[6] = {7};
    fillArea(display, edges, field, marks);
    EXPECT_EQ(paintedRuns(display, 8), (Runs{"", "2-5", "", "", "", "", "", ""}));
    EXPECT_EQ(display.count("SortedList 2"), 0);
    EXPECT_EQ(display.count("SortedAddItem"), 5);
    EXPECT_EQ(display.count("SortedClear"), 3);
    EXPECT_TRUE(display.sortedItems.empty());
}

}  // namespace

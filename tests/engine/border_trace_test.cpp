#include "engine/border_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/clsDelver.h"
#include "tests/support/opening_reference.h"
#include "tests/support/test_names.h"

namespace {

using Field = std::vector<std::vector<std::uint8_t>>;
using fakes::areaAround;
using fakes::expectedOpening;
using fakes::Squares;

// '*' is a mine and 'o' an opened square; every other square is covered. Counts are worked out.
Field fieldFromText(const std::vector<std::string>& text)
{
    const int rows = static_cast<int>(text.size());
    const int cols = static_cast<int>(text[0].size());
    Field field(rows, std::vector<std::uint8_t>(cols, 0));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (text[r][c] == '*') {
                field[r][c] = MINE_CODE;
                continue;
            }
            std::uint8_t count = 0;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int nr = r + dr;
                    const int nc = c + dc;
                    if (nr >= 0 && nr < rows && nc >= 0 && nc < cols && text[nr][nc] == '*')
                        ++count;
                }
            field[r][c] = (text[r][c] == 'o' && count > 0) ? OPEN_OFFSET + count : count;
        }
    }
    return field;
}

std::vector<std::string> emptyText(int rows, int cols)
{
    return std::vector<std::string>(rows, std::string(cols, '.'));
}

// Each row's recorded columns sorted and read in pairs, as "a-b" runs; an unpaired last column
// shows as "a-?".
std::vector<std::string> runsOf(const RowEdges& edges)
{
    std::vector<std::string> runs;
    for (auto row : edges) {
        std::sort(row.begin(), row.end());
        std::string text;
        for (std::size_t i = 0; i < row.size(); i += 2) {
            if (!text.empty())
                text += ' ';
            text += std::to_string(row[i]) + '-' +
                    (i + 1 < row.size() ? std::to_string(row[i + 1]) : std::string("?"));
        }
        runs.push_back(text);
    }
    return runs;
}

// What a fill of these runs would open: covered counts inside a run become opened counts.
Field openRuns(Field field, const RowEdges& edges)
{
    for (std::size_t r = 0; r < edges.size(); ++r) {
        auto row = edges[r];
        std::sort(row.begin(), row.end());
        for (std::size_t i = 0; i + 1 < row.size(); i += 2)
            for (int c = row[i]; c <= row[i + 1]; ++c)
                if (field[r][c] >= 1 && field[r][c] <= 8)
                    field[r][c] += OPEN_OFFSET;
    }
    return field;
}

// The squares the runs cover; false when a row cannot be read in pairs or a run leaves the field.
bool coveredSquares(const RowEdges& edges, int rows, int cols, Squares& covered)
{
    covered.resize(rows);
    for (auto& row : covered)
        row.assign(cols, false);
    if (static_cast<int>(edges.size()) != rows)
        return false;
    for (int r = 0; r < rows; ++r) {
        auto row = edges[r];
        if (row.size() % 2 != 0)
            return false;
        std::sort(row.begin(), row.end());
        for (std::size_t i = 0; i < row.size(); i += 2) {
            if (row[i] < 0 || row[i + 1] >= cols)
                return false;
            for (int c = row[i]; c <= row[i + 1]; ++c)
                covered[r][c] = true;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Worked examples, with every run written out.

struct TraceCase {
    const char* name;
    std::vector<std::string> field;
    int row;
    int column;
    std::vector<std::string> runs;  // per row
};

std::vector<std::string> sameRunEveryRow(int rows, const std::string& run)
{
    return std::vector<std::string>(rows, run);
}

std::vector<std::string> bigFieldWithOneMine()
{
    auto text = emptyText(24, 36);
    text[10][10] = '*';
    return text;
}

const std::vector<std::string> kOneMine = {
    "........",  //
    "........",  //
    "........",  //
    "...*....",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
};

// A ring of mines with an empty pocket inside, in open ground.
const std::vector<std::string> kRing = {
    "..............",  //
    "..............",  //
    "...*******....",  //
    "...*.....*....",  //
    "...*.....*....",  //
    "...*.....*....",  //
    "...*.....*....",  //
    "...*.....*....",  //
    "...*******....",  //
    "..............",  //
    "..............",  //
};

const TraceCase kTraceCases[] = {
    {"EdgeStartWalksAllFourEdges", kOneMine, 0, 7, sameRunEveryRow(8, "0-7")},
    // The start search stops at the count right of the mine: that lap goes round the island, and
    // the search goes on left of it to the field's edge.
    {"StartOnAnIslandStillOpensTheWholeArea", kOneMine, 3, 7, sameRunEveryRow(8, "0-7")},
    // Opened counts stop the trace like covered ones (marks it does not read at all).
    {"OpenedCountsAreBorderToo",
     {
         "........",  //
         "........",  //
         "........",  //
         "...*....",  //
         "....o...",  //
         "........",  //
         "........",  //
         "........",  //
     },
     0, 7, sameRunEveryRow(8, "0-7")},
    // The start square's only mine is up and to its left, so the trace sets off eastwards.
    {"StartBelowAMineCornerRunsEast",
     {
         "........",  //
         "........",  //
         "*.......",  //
         "........",  //
         "........",  //
         ".......*",  //
         "........",  //
         "....*...",  //
     },
     3, 2, {"0-7", "0-7", "1-7", "0-7", "0-7", "0-6", "0-6", "0-3"}},
    // The climb up column 0 passes its start square in the middle of the area's edge. The counts
    // of the two inner mines reach the right edge through column 6, so the border passes rows 2
    // and 3 there on both sides and the inner mines stay outside it.
    {"EdgeStartInTheMiddleOfTheEdgeGoesAllTheWayRound",
     {
         "........",  //
         ".......*",  //
         "........",  //
         "........",  //
         ".....*..",  //
         "..*.....",  //
         "........",  //
         "........",  //
     },
     4, 0, {"0-6", "0-6", "0-6 6-7", "0-6 6-7", "0-4 6-7", "0-1 3-7", "0-7", "0-7"}},
    {"WholeWidthOfTheWidestField", bigFieldWithOneMine(), 0, 35, sameRunEveryRow(24, "0-35")},
    // Counts reaching in from the left edge split rows into several runs.
    {"RimReachingInFromTheEdgeSplitsRows",
     {
         "........",  //
         "........",  //
         "........",  //
         "*...*...",  //
         "........",  //
         "..*.....",  //
         "........",  //
         "........",  //
     },
     0, 0, {"0-7", "0-7", "0-7", "1-3 5-7", "0-1 1-3 3-7", "0-1 3-7", "0-7", "0-7"}},
    // The border passes the start square (row 6, column 4) twice, up the right side of the counts
    // that join the two mines and down their left side; the lap must not close at the second pass.
    {"StartSquareThatTheBorderPassesTwice",
     {
         "........",  //
         "........",  //
         "........",  //
         "........",  //
         ".....*..",  //
         "........",  //
         "........",  //
         "...*....",  //
     },
     6, 5, {"0-7", "0-7", "0-7", "0-7", "0-4 6-7", "0-4 4-7", "0-4 4-7", "0-2 4-7"}},
    // No square below the start square: the trace sets off northwards.
    {"StartOnTheLastRow",
     {
         "........",  //
         "........",  //
         "........",  //
         "........",  //
         "........",  //
         "........",  //
         "...*....",  //
         "........",  //
     },
     7, 6, {"0-7", "0-7", "0-7", "0-7", "0-7", "0-7", "0-2 4-7", "0-2 4-7"}},
    // Left of the ring the search must not step into the pocket, which is another area.
    {"IslandEnclosingAnotherArea", kRing, 5, 12, sameRunEveryRow(11, "0-13")},
    {"AreaInsideARingStopsAtItsCounts", kRing, 5, 6,
     {"", "", "", "4-8", "4-8", "4-8", "4-8", "4-8", "", "", ""}},
};

void PrintTo(const TraceCase& example, std::ostream* out)
{
    *out << example.name;
}

class BorderTraceExample : public testing::TestWithParam<TraceCase> {};

TEST_P(BorderTraceExample, GivesTheRunsOfTheWholeArea)
{
    const auto& example = GetParam();
    const Field field = fieldFromText(example.field);
    const RowEdges edges = TraceAreaBorder(field, example.column, example.row);
    EXPECT_EQ(runsOf(edges), example.runs);
    // The same squares as the flood-fill reference that the random fields are checked against.
    Squares covered;
    ASSERT_TRUE(coveredSquares(edges, static_cast<int>(field.size()),
                               static_cast<int>(field[0].size()), covered));
    EXPECT_EQ(covered, expectedOpening(field, areaAround(field, example.row, example.column)));

    // Opening changes no empty square, so releasing on the opened area again gives the same runs.
    const Field opened = openRuns(field, edges);
    EXPECT_EQ(runsOf(TraceAreaBorder(opened, example.column, example.row)), example.runs);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, BorderTraceExample, testing::ValuesIn(kTraceCases), fakes::CaseName());

TEST(BorderTrace, ReleaseThatIsNotOnAnEmptySquareOpensNothing)
{
    const Field field = fieldFromText(kOneMine);
    const std::vector<std::string> nothing(8, "");
    EXPECT_EQ(runsOf(TraceAreaBorder(field, 3, 3)), nothing);   // the mine
    EXPECT_EQ(runsOf(TraceAreaBorder(field, 4, 4)), nothing);   // a count
    EXPECT_EQ(runsOf(TraceAreaBorder(field, 8, 0)), nothing);   // beyond the last column
    EXPECT_EQ(runsOf(TraceAreaBorder(field, 0, -1)), nothing);  // above the field
    EXPECT_TRUE(TraceAreaBorder(Field{}, 0, 0).empty());
}

// ---------------------------------------------------------------------------------------------
// Random fields against a flood-fill reference.

struct RandomFields {
    int rows;
    int cols;
    int mines;
    int fields;
    unsigned seed;
};

void PrintTo(const RandomFields& sizes, std::ostream* out)
{
    *out << sizes.rows << " x " << sizes.cols << " with " << sizes.mines << " mines";
}

class BorderTraceOnRandomFields : public testing::TestWithParam<RandomFields> {};

TEST_P(BorderTraceOnRandomFields, OpensExactlyTheAreaItsRimAndWhatItEncloses)
{
    const auto& sizes = GetParam();
    std::mt19937 random(sizes.seed);
    long releases = 0;
    long wrongOpenings = 0;
    long unpairedRows = 0;
    Squares covered;
    for (int n = 0; n < sizes.fields; ++n) {
        const auto text = fakes::randomMines(random, sizes.rows, sizes.cols, sizes.mines);
        const Field field = fieldFromText(text);
        // One reference per area: every release in it must open the same squares.
        std::vector<std::vector<int>> areaOf(sizes.rows, std::vector<int>(sizes.cols, -1));
        std::vector<Squares> references;
        for (int r = 0; r < sizes.rows; ++r)
            for (int c = 0; c < sizes.cols; ++c) {
                if (field[r][c] != 0)
                    continue;
                if (areaOf[r][c] < 0) {
                    const Squares area = areaAround(field, r, c);
                    references.push_back(expectedOpening(field, area));
                    for (int rr = 0; rr < sizes.rows; ++rr)
                        for (int cc = 0; cc < sizes.cols; ++cc)
                            if (area[rr][cc])
                                areaOf[rr][cc] = static_cast<int>(references.size()) - 1;
                }
                const Squares& reference = references[areaOf[r][c]];
                ++releases;
                const RowEdges edges = TraceAreaBorder(field, static_cast<std::int16_t>(c),
                                                       static_cast<std::int16_t>(r));
                for (const auto& row : edges)
                    unpairedRows += row.size() % 2;
                const bool readable = coveredSquares(edges, sizes.rows, sizes.cols, covered);
                if ((!readable || covered != reference) && ++wrongOpenings <= 3)
                    ADD_FAILURE() << fakes::describeRelease(text, r, c);
            }
    }
    std::printf("[ info     ] %d x %d with %d mines: %d fields, %ld releases, %ld wrong openings, "
                "%ld unpaired rows\n",
                sizes.rows, sizes.cols, sizes.mines, sizes.fields, releases, wrongOpenings,
                unpairedRows);
    EXPECT_GT(releases, 0);
    EXPECT_EQ(wrongOpenings, 0);
    EXPECT_EQ(unpairedRows, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, BorderTraceOnRandomFields,
                         testing::Values(RandomFields{8, 8, 10, 1000, 1},
                                         RandomFields{16, 16, 40, 1000, 2},
                                         RandomFields{16, 30, 99, 1000, 3},
                                         RandomFields{24, 36, 99, 600, 4}),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return std::to_string(p.rows) + "x" + std::to_string(p.cols) + "With" +
                                    std::to_string(p.mines) + "Mines";
                         });

// Codes that no laying of mines could give, and fields of one row or column: the trace must still
// end, stay inside the field and leave rows that read in pairs.
TEST(BorderTrace, FieldsWhoseCountsMatchNoMinesStillGivePairedRunsInsideTheField)
{
    std::mt19937 random(5);
    long releases = 0;
    for (int n = 0; n < 3000; ++n) {
        const int rows = 1 + static_cast<int>(random() % 12);
        const int cols = 1 + static_cast<int>(random() % 12);
        const unsigned emptyShare = 3 + random() % 7;  // tenths of the squares
        Field field(rows, std::vector<std::uint8_t>(cols));
        for (auto& row : field)
            for (auto& code : row)
                code = random() % 10 < emptyShare ? 0
                                                  : static_cast<std::uint8_t>(1 + random() % 255);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                if (field[r][c] != 0)
                    continue;
                ++releases;
                const RowEdges edges = TraceAreaBorder(field, static_cast<std::int16_t>(c),
                                                       static_cast<std::int16_t>(r));
                Squares covered;
                ASSERT_TRUE(coveredSquares(edges, rows, cols, covered))
                    << "field " << n << ", release on row " << r << ", column " << c;
            }
    }
    EXPECT_GT(releases, 0);
}

}  // namespace

#include "engine/border_trace.h"

#include <algorithm>
#include <utility>

// The trace walks clockwise around the area over the squares that border it, recording for every
// row where the border crosses it. Where the area reaches the field's edge with no count between,
// it follows the edge in one of four walks. A lap may come back around an island inside the area
// instead of the area's outer border; the turns it made tell which, and an island sends the search
// further left for the outer border.

namespace {

using Field = std::vector<std::vector<std::uint8_t>>;

// Named by the side of the area the trace follows: north runs up the area's left side, east along
// its top, south down its right side, west along its bottom.
enum class Direction { North, East, South, West };

enum class Stage { MainLoop, TopRun, RightDescent, BottomRun, LeftClimb, LapClosed };

enum class Lap { Outer, Island, Lost };

class BorderTrace {
public:
    explicit BorderTrace(const Field& field)
        : field_(field), rows_(static_cast<int>(field.size())),
          cols_(static_cast<int>(field.front().size())), edges_(field.size())
    {
    }

    // Goes left from (row, column) to the first square that is not empty and starts there; running
    // off the left edge starts the trace in column 0 instead.
    void findStart(int row, int column)
    {
        while (column >= 0 && isEmpty(row, column))
            --column;
        startRow_ = row;
        leftEdgeStart_ = column < 0;
        startCol_ = leftEdgeStart_ ? 0 : column;
        // With an empty square below, the start square's border runs along its bottom: heading
        // north would walk around the part of the rim above it first and could close early.
        startDirection_ = !leftEdgeStart_ && isEmpty(row + 1, startCol_) ? Direction::East
                                                                          : Direction::North;
    }

    Lap traceLap()
    {
        for (auto& row : edges_)
            row.clear();
        row_ = startRow_;
        col_ = startCol_;
        direction_ = startDirection_;
        minX_ = startCol_;
        turns_ = 0;
        lost_ = false;
        firstStep_ = true;

        // Every state of the trace is a square with a direction or a walk; more steps than there
        // are states means it is going round in circles, which only a field whose counts do not
        // match its mines could cause.
        long budget = 8L * rows_ * cols_ + 8;
        Stage stage = leftEdgeStart_ ? Stage::LeftClimb : Stage::MainLoop;
        for (;;) {
            if (lost_ || --budget < 0)
                return Lap::Lost;
            Stage next = stage;
            switch (stage) {
            case Stage::MainLoop: next = mainLoopStep(); break;
            case Stage::TopRun: next = topRun(); break;
            case Stage::RightDescent: next = rightDescent(); break;
            case Stage::BottomRun: next = bottomRun(); break;
            case Stage::LeftClimb: next = leftClimb(); break;
            case Stage::LapClosed:
                // A trace along the field's edge is always on the outer border.
                return !leftEdgeStart_ && turns_ < 0 ? Lap::Island : Lap::Outer;
            }
            // Entering a walk, passing to the next one and handing back to the main loop are all
            // right turns around the corner of the field or of the rim.
            if (next != stage && next != Stage::LapClosed)
                ++turns_;
            stage = next;
        }
    }

    int startRow() const { return startRow_; }
    int minX() const { return minX_; }
    RowEdges takeEdges() { return std::move(edges_); }

private:
    bool inside(int row, int column) const
    {
        return row >= 0 && row < rows_ && column >= 0 && column < cols_;
    }
    // Beyond the field's edge counts as not empty: the walks, not the main loop, follow the edges.
    bool isEmpty(int row, int column) const
    {
        return inside(row, column) && field_[row][column] == 0;
    }
    int lastRow() const { return rows_ - 1; }
    int lastColumn() const { return cols_ - 1; }
    bool onStart() const { return row_ == startRow_ && col_ == startCol_; }

    void moveTo(int row, int column)
    {
        if (!inside(row, column)) {
            lost_ = true;
            return;
        }
        row_ = row;
        col_ = column;
        if (row == startRow_)
            minX_ = std::min(minX_, column);
    }
    void record(int row, int column) { edges_[row].push_back(static_cast<std::int16_t>(column)); }
    // Takes back the entry of the square just left, which stepping into the area shows was no
    // border crossing.
    void unrecord(int row)
    {
        if (row >= 0 && row < rows_ && !edges_[row].empty())
            edges_[row].pop_back();
    }
    void turnRight(Direction direction)
    {
        direction_ = direction;
        ++turns_;
    }

    Stage mainLoopStep()
    {
        // A lap ends only where and as it began: the start square can be passed in other
        // directions on the way round.
        if (!firstStep_ && !leftEdgeStart_ && onStart() && direction_ == startDirection_)
            return Stage::LapClosed;
        firstStep_ = false;
        return isEmpty(row_, col_) ? stepBackOutOfArea() : followRim();
    }

    // The trace has stepped into the area: back out diagonally and turn left.
    Stage stepBackOutOfArea()
    {
        const int r = row_;
        const int c = col_;
        --turns_;
        switch (direction_) {
        case Direction::North:
            moveTo(r + 1, c - 1);
            unrecord(r + 1);
            direction_ = Direction::West;
            break;
        case Direction::East:
            moveTo(r - 1, c - 1);
            direction_ = Direction::North;
            break;
        case Direction::South:
            moveTo(r - 1, c + 1);
            unrecord(r - 1);
            direction_ = Direction::East;
            break;
        case Direction::West:
            moveTo(r + 1, c + 1);
            direction_ = Direction::South;
            break;
        }
        return Stage::MainLoop;
    }

    // The trace stands on a square of the rim: go on along the area, or turn right where the rim
    // turns, or hand over to a walk where the area meets the field's edge.
    Stage followRim()
    {
        const int r = row_;
        const int c = col_;
        switch (direction_) {
        case Direction::North:
            record(r, c);
            if (isEmpty(r, c + 1)) {
                if (r == 0)
                    return Stage::TopRun;
                moveTo(r - 1, c);
            } else {
                turnRight(Direction::East);
                moveTo(r, c + 1);
            }
            break;
        case Direction::East:
            if (isEmpty(r + 1, c)) {
                if (c == lastColumn())
                    return Stage::RightDescent;
                moveTo(r, c + 1);
            } else {
                turnRight(Direction::South);
                record(r, c);
                moveTo(r + 1, c);
            }
            break;
        case Direction::South:
            record(r, c);
            if (isEmpty(r, c - 1)) {
                if (r == lastRow())
                    return Stage::BottomRun;
                moveTo(r + 1, c);
            } else {
                turnRight(Direction::West);
                moveTo(r, c - 1);
            }
            break;
        case Direction::West:
            if (isEmpty(r - 1, c)) {
                if (c == 0)
                    return Stage::LeftClimb;
                moveTo(r, c - 1);
            } else {
                turnRight(Direction::North);
                record(r, c);
                moveTo(r - 1, c);
            }
            break;
        }
        return Stage::MainLoop;
    }

    // Row 0, rightwards over empty squares. Records nothing: the top row's entries come from the
    // left climb and the right descent.
    Stage topRun()
    {
        moveTo(row_, col_ + 1);
        for (;;) {
            if (!isEmpty(row_, col_)) {
                direction_ = Direction::South;
                return Stage::MainLoop;
            }
            if (col_ == lastColumn())
                return Stage::RightDescent;
            moveTo(row_, col_ + 1);
        }
    }

    // The last column, downwards; every square it stands on is the right end of its row.
    Stage rightDescent()
    {
        record(row_, col_);
        moveTo(row_ + 1, col_);
        for (;;) {
            record(row_, col_);
            if (!isEmpty(row_, col_)) {
                direction_ = Direction::West;
                return Stage::MainLoop;
            }
            if (row_ == lastRow())
                return Stage::BottomRun;
            moveTo(row_ + 1, col_);
        }
    }

    // The last row, leftwards over empty squares. Records nothing, like the top run. A trace that
    // began in the bottom left corner ends when the run comes back onto it.
    Stage bottomRun()
    {
        moveTo(row_, col_ - 1);
        for (;;) {
            if (leftEdgeStart_ && onStart())
                return Stage::LapClosed;
            if (!isEmpty(row_, col_)) {
                direction_ = Direction::North;
                return Stage::MainLoop;
            }
            if (col_ == 0)
                return Stage::LeftClimb;
            moveTo(row_, col_ - 1);
        }
    }

    // Column 0, upwards; every square it stands on is the left end of its row. A trace that began
    // here ends when the climb (or the bottom run) comes back onto its first square.
    Stage leftClimb()
    {
        record(row_, col_);
        if (row_ == 0)
            return Stage::TopRun;
        moveTo(row_ - 1, col_);
        for (;;) {
            if (leftEdgeStart_ && onStart())
                return Stage::LapClosed;
            record(row_, col_);
            if (!isEmpty(row_, col_)) {
                direction_ = Direction::East;
                return Stage::MainLoop;
            }
            if (row_ == 0)
                return Stage::TopRun;
            moveTo(row_ - 1, col_);
        }
    }

    const Field& field_;
    const int rows_;
    const int cols_;
    RowEdges edges_;

    int startRow_ = 0;
    int startCol_ = 0;
    bool leftEdgeStart_ = false;
    Direction startDirection_ = Direction::North;

    int row_ = 0;
    int col_ = 0;
    Direction direction_ = Direction::North;
    bool firstStep_ = true;
    int turns_ = 0;  // right turns less left turns: +4 round the area, -4 round an island
    int minX_ = 0;   // leftmost column stood on in the start row
    bool lost_ = false;
};

bool isRectangular(const Field& field)
{
    if (field.empty() || field.front().empty())
        return false;
    return std::all_of(field.begin(), field.end(),
                       [&](const auto& row) { return row.size() == field.front().size(); });
}

// Only a field whose counts do not match its mines leaves the trace lost or a row unpaired; the
// fill must still be able to read the rows in pairs.
RowEdges releasedSquareAlone(const Field& field, std::int16_t column, std::int16_t row)
{
    RowEdges alone(field.size());
    alone[row] = {column, column};
    return alone;
}

}  // namespace

RowEdges TraceAreaBorder(const Field& field, std::int16_t column, std::int16_t row)
{
    if (!isRectangular(field) || row < 0 || static_cast<std::size_t>(row) >= field.size() ||
        column < 0 || static_cast<std::size_t>(column) >= field.front().size() ||
        field[row][column] != 0)
        return RowEdges(field.size());

    BorderTrace trace(field);
    trace.findStart(row, column);
    for (;;) {
        switch (trace.traceLap()) {
        case Lap::Outer: {
            RowEdges edges = trace.takeEdges();
            if (std::all_of(edges.begin(), edges.end(),
                            [](const auto& columns) { return columns.size() % 2 == 0; }))
                return edges;
            return releasedSquareAlone(field, column, row);
        }
        case Lap::Island:
            // The area lies around that island, and its outer border further left: search on from
            // just left of the island. Each search starts further left, so this ends.
            trace.findStart(trace.startRow(), trace.minX() - 1);
            break;
        case Lap::Lost:
            return releasedSquareAlone(field, column, row);
        }
    }
}

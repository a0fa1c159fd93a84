/*
 * Checks, after each operation on a clsDelver, that its state holds together, and returns a gtest
 * AssertionResult whose message names the first fault found. The constructor records the random
 * source's seed count and the size in effect as the laid shape. check treats any change in the
 * seed count as a new laying, so it re-reads the laid shape and clears the size-change note that
 * noteSizeChange set. It then tests size ranges, array shape, the mine list, square codes and
 * marks, counters, the wrong-flag list, the pressed square and the pressed images, in that order,
 * stopping at the first failure.
 */
#include "tests/support/engine_invariants.h"

#include <set>
#include <sstream>

namespace fakes {

// The current size is taken as the laid shape, so a size change pending at this point would make
// the first check fail on the array shape.
EngineInvariants::EngineInvariants(const clsDelver& game, const ScriptedRandom& random, const FakeDisplay& display)
    : game_(game), random_(random), display_(display), seedsSeen_(random.seeds), laidRows_(game.rowCount()),
      laidColumns_(game.colCount()), laidMines_(game.mineCount())
{
}

::testing::AssertionResult EngineInvariants::check()
{
    // A new seeding means a laying happened since the last check, e.g. seeds going from 3 to 4.
    // The laid shape is re-read from the game at that moment.
    if (random_.seeds != seedsSeen_) {
        seedsSeen_ = random_.seeds;
        laidRows_ = game_.rowCount();
        laidColumns_ = game_.colCount();
        laidMines_ = game_.mineCount();
        sizeChangedSinceLaying_ = false;
    }
    std::ostringstream fault;
    // Each failure site streams its text into fault and then returns this, so the message is built
    // only for the fault that is reported.
    auto failure = [&]() { return ::testing::AssertionFailure() << fault.str(); };

    // The size in effect, and the arrays of the game last laid.
    const int rows = game_.rowCount();
    const int columns = game_.colCount();
    // Rows must be 8 to 24, columns 8 to 36 and mines 10 to 99, and never more mines than squares.
    // For example, 8 x 8 with 65 mines fails because 65 > 64.
    if (rows < 8 || rows > 24 || columns < 8 || columns > 36 || game_.mineCount() < 10 || game_.mineCount() > 99 ||
        game_.mineCount() > rows * columns) {
        fault << "size out of range: " << rows << " x " << columns << " with " << int{game_.mineCount()} << " mines";
        return failure();
    }
    // Without a noted size change, the size the game reports must still equal the size that was
    // laid.
    if (!sizeChangedSinceLaying_ && (rows != laidRows_ || columns != laidColumns_ || game_.mineCount() != laidMines_)) {
        fault << "the size changed without a size change";
        return failure();
    }
    const auto& field = game_.field();
    const auto& marks = game_.marks();
    // The arrays are checked against the laid shape, not the reported size, because after a size
    // change they keep their shape until the next laying.
    if (static_cast<int>(field.size()) != laidRows_ || static_cast<int>(marks.size()) != laidRows_ ||
        static_cast<int>(game_.mineList().size()) != laidMines_) {
        fault << "arrays not of the laid shape " << laidRows_ << " x " << laidColumns_ << " with " << laidMines_;
        return failure();
    }
    for (int r = 0; r < laidRows_; ++r) {
        if (static_cast<int>(field[r].size()) != laidColumns_ || static_cast<int>(marks[r].size()) != laidColumns_) {
            fault << "row " << r << " not " << laidColumns_ << " columns wide";
            return failure();
        }
    }
    // Bounds come from the laid shape, so both the neighbour scan and the list entries stay inside
    // the arrays.
    auto inside = [&](int r, int c) { return r >= 0 && r < laidRows_ && c >= 0 && c < laidColumns_; };

    // 1: the mine list names each mine square once.
    std::set<std::pair<int, int>> listed;
    for (const auto& mine : game_.mineList()) {
        // insert reports false for a pair already present, which is how a mine listed twice is
        // caught.
        const bool distinct = listed.insert({mine[0], mine[1]}).second;
        // inside is tested first, so the field is only indexed for an entry that lies on it.
        if (!inside(mine[0], mine[1]) || field[mine[0]][mine[1]] != MINE_CODE || !distinct) {
            fault << "mine list entry (" << int{mine[0]} << ", " << int{mine[1]} << ") not a distinct mine";
            return failure();
        }
    }
    // 2 and the code table: counts match the neighbouring mines.
    int mineSquares = 0;
    int marksOnMines = 0;
    int flags = 0;
    for (int r = 0; r < laidRows_; ++r) {
        for (int c = 0; c < laidColumns_; ++c) {
            const std::uint8_t code = field[r][c];
            const std::uint8_t mark = marks[r][c];
            if (code == MINE_CODE) {
                ++mineSquares;
            } else {
                // The 3 x 3 block includes the square itself, which adds nothing because this
                // branch only runs for squares that are not mines.
                int around = 0;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc)
                        around += inside(r + dr, c + dc) && field[r + dr][c + dc] == MINE_CODE;
                // A code of at most 8 is read as a covered count, and a code just above
                // OPEN_OFFSET as an opened one. Either way the count it carries must equal the
                // mines found around it, and any other code fails.
                const bool covered = code <= 8;
                const bool opened = code > OPEN_OFFSET && code <= OPEN_OFFSET + 8;
                const int count = opened ? code - OPEN_OFFSET : code;
                if ((!covered && !opened) || count != around) {
                    fault << "square (" << r << ", " << c << ") holds " << int{code} << " beside " << around
                          << " mines";
                    return failure();
                }
            }
            // Marks: 2 only on mines, 3 and up only off them.
            if ((mark == MARK_FLAG && code != MINE_CODE) || (mark >= MARK_WRONG_FLAG && code == MINE_CODE)) {
                fault << "square (" << r << ", " << c << ") has mark " << int{mark} << " on code " << int{code};
                return failure();
            }
            // flags counts both right and wrong flags, every mark from MARK_FLAG up, while
            // marksOnMines counts only the right ones.
            flags += mark >= MARK_FLAG;
            marksOnMines += mark == MARK_FLAG;
        }
    }
    if (mineSquares != laidMines_) {
        fault << mineSquares << " mine squares for " << laidMines_ << " listed mines";
        return failure();
    }
    // 3: the counters.
    const int flagLimit = sizeChangedSinceLaying_ ? 99 : game_.mineCount();
    if (game_.minesFlagged() > game_.flagsSet() || game_.flagsSet() > flagLimit || flags != game_.flagsSet() ||
        marksOnMines != game_.minesFlagged()) {
        fault << "counters: " << int{game_.minesFlagged()} << " on mines, " << int{game_.flagsSet()}
              << " set; marks show " << marksOnMines << " and " << flags;
        return failure();
    }
    // 4 and 5: the wrong flags, dense from 3 upward.
    if (static_cast<int>(game_.wrongFlags().size()) != game_.flagsSet() - game_.minesFlagged()) {
        fault << game_.wrongFlags().size() << " wrong flags listed";
        return failure();
    }
    // The nth entry must carry mark n + 2, so entries 1, 2 and 3 hold marks 3, 4 and 5 in list
    // order. mintY is the row and mintX the column.
    int position = 1;
    for (const clsCoords& item : game_.wrongFlags()) {
        if (!inside(item.mintY, item.mintX) || marks[item.mintY][item.mintX] != position + 2) {
            fault << "wrong flag " << position << " at (" << item.mintY << ", " << item.mintX << ") has the wrong mark";
            return failure();
        }
        ++position;
    }
    // The pressed square: none, or a square of the laid field.
    const int pressedX = game_.pressedX();
    const int pressedY = game_.pressedY();
    // (-1, -1) means nothing is pressed. Otherwise the pixel position must be a 16-pixel square
    // corner on the laid field, e.g. (32, 48) is row 3, column 2.
    const bool none = pressedX == -1 && pressedY == -1;
    if (!none && (pressedX % 16 != 0 || pressedY % 16 != 0 || !inside(pressedY / 16, pressedX / 16))) {
        fault << "pressed square at pixel (" << pressedX << ", " << pressedY << ")";
        return failure();
    }
    if (display_.pressedImages[0].visible && display_.pressedImages[1].visible) {
        fault << "both pressed-look images showing";
        return failure();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace fakes

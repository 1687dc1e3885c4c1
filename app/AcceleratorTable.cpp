/*
 * Binds keystrokes to command numbers in a single table, which programAccelerators builds once and
 * hands out by reference. Each row gives a key, the flags that say how the key is matched, and the
 * command it stands for. The numbers are those buildCommandTable pairs with handlers, so a number
 * changed here has to change there too.
 */
#include "app/AcceleratorTable.h"

using namespace platform;

namespace {
// The key is given by its virtual key code, not by a character, because keys such as VK_F1 or
// VK_LEFT type none.
constexpr unsigned KEY = ACCEL_VIRTKEY;
// With Ctrl as an extra flag one key can serve twice: VK_F5 gives 5001 with Ctrl and 7102 alone.
// Letters need just one row here, in capitals, since a virtual key code has no case: 'O' with CTRL
// is 1001, while the typed characters 'O' and 'o' are 2010.
constexpr unsigned CTRL = ACCEL_VIRTKEY | ACCEL_CONTROL;
}  // namespace

// Table 100: the keys of the command table.
const std::vector<AcceleratorTable>& programAccelerators() {
    // Filled at the first call. The outer braces list the tables, the next pair holds one table's
    // number and its rows.
    static const std::vector<AcceleratorTable> tables = {{100, {
        // Letters: both cases, as typed.
        {'P', ACCEL_CHAR, 2001}, {'p', ACCEL_CHAR, 2001},
        {'S', ACCEL_CHAR, 2002}, {'s', ACCEL_CHAR, 2002},
        {'R', ACCEL_CHAR, 2003}, {'r', ACCEL_CHAR, 2003},
        {'G', ACCEL_CHAR, 2004}, {'g', ACCEL_CHAR, 2004},
        {'K', ACCEL_CHAR, 2005}, {'k', ACCEL_CHAR, 2005},
        {'L', ACCEL_CHAR, 2007}, {'l', ACCEL_CHAR, 2007},
        {'T', ACCEL_CHAR, 7018}, {'t', ACCEL_CHAR, 7018},
        {'W', ACCEL_CHAR, 2009}, {'w', ACCEL_CHAR, 2009},
        {'O', ACCEL_CHAR, 2010}, {'o', ACCEL_CHAR, 2010},
        {'N', ACCEL_CHAR, 3020}, {'n', ACCEL_CHAR, 3020},
        {'B', ACCEL_CHAR, 3001}, {'b', ACCEL_CHAR, 3001},
        {'J', ACCEL_CHAR, 3002}, {'j', ACCEL_CHAR, 3002},
        {'I', ACCEL_CHAR, 3003}, {'i', ACCEL_CHAR, 3003},
        {'E', ACCEL_CHAR, 3004}, {'e', ACCEL_CHAR, 3004},
        {'V', ACCEL_CHAR, 3005}, {'v', ACCEL_CHAR, 3005},
        // Typed characters.
        {'3', ACCEL_CHAR, 2006},
        {'1', ACCEL_CHAR, 2008},
        {'+', ACCEL_CHAR, 7007},
        {'-', ACCEL_CHAR, 7008},
        // Ctrl and a key.
        {'O', CTRL, 1001},
        {'S', CTRL, 1003},
        {'U', CTRL, 1004},
        {'P', CTRL, 7203},
        {'X', CTRL, 1002},
        {'G', CTRL, 7010},
        {'1', CTRL, 7012},
        {'2', CTRL, 7015},
        {'3', CTRL, 7013},
        {'4', CTRL, 7014},
        {'5', CTRL, 7016},
        {'6', CTRL, 7017},
        {'Z', CTRL, 7301},
        {'Y', CTRL, 7302},
        {VK_DOWN, CTRL, 4008},
        {VK_UP, CTRL, 4007},
        {VK_NEXT, CTRL, 4009},
        {VK_PRIOR, CTRL, 4010},
        {VK_F5, CTRL, 5001},
        {VK_F6, CTRL, 5002},
        {VK_F7, CTRL, 5003},
        {VK_F9, CTRL, 5005},
        {VK_F10, CTRL, 5006},
        {VK_F8, CTRL, 7101},
        // Keys alone.
        {VK_F1, KEY, 103},
        {VK_F2, KEY, 4002},
        {VK_F3, KEY, 7011},
        {VK_F4, KEY, 4006},
        {VK_F5, KEY, 7102},
        {VK_F6, KEY, 3007},
        {VK_F8, KEY, 4001},
        {VK_DELETE, KEY, 3006},
        {VK_BACK, KEY, 4004},
        {VK_ESCAPE, KEY, 4100},
        {VK_LEFT, KEY, 7004},
        {VK_RIGHT, KEY, 7003},
        {VK_UP, KEY, 7001},
        {VK_DOWN, KEY, 7002},
    }}};
    // The reference stays good after the return because the vector is static, and later calls give
    // the same object.
    return tables;
}

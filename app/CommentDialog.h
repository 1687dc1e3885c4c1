#pragma once

// Command 7011: the construction's comment in dialog 105; also shown after a
// construction file was opened.
void editComment();

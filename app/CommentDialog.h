#pragma once

// CMD_COMMENT: the construction's comment in dialog 105; also shown after a
// construction file was opened.
void editComment();

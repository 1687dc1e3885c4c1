#pragma once
// Dialog resources the model opens, and their help contexts.
enum ModelDialog {
    DIALOG_OBJECT_CHOICE = 100,
    DIALOG_POINT = 107,
    DIALOG_LINE = 108,
    DIALOG_CIRCLE = 109,
    DIALOG_ANGLE = 110,
};
enum ModelHelpContext {
    HELP_OBJECT_CHOICE = 8,
    HELP_PROPERTIES = 9,
};
enum ModelMessage {
    MESSAGE_WHICH_OBJECT = 200,  // the choice dialog says why it appeared
};

// The text tool: a click asks for the text and places it there.
#include "app/TextDialog.h"
#include "model/Commands.h"
#include "model/Text.h"
#include "tests/tools/ToolFixture.h"

#include <string>

namespace {
class TextTool : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        toolHost.askText = askTextObject;
    }
    // Types text into the dialog and presses OK (or cancels with null).
    static void answerText(const char* typed) {
        automation::onNextDialog([typed](platform::Handle h) {
            if (!typed) {
                platform::user::click(h, 2);
                return;
            }
            platform::user::typeText(h, 101, typed);
            platform::user::click(h, 1);
        });
    }
};
}  // namespace

TEST_F(TextTool, ClickAsksForTheTextAndPlacesIt) {
    selectTool(CMD_TEXT);
    EXPECT_EQ(lastPrompt(), text(693));
    answerText("Aufgabe 1:\nKonstruiere den Umkreis.");
    clickAt(0.5, -0.25);
    auto* t = dynamic_cast<Text*>(last());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, "Aufgabe 1:\nKonstruiere den Umkreis.");
    EXPECT_NEAR(t->x, 0.5, 0.01);
    EXPECT_NEAR(t->y, -0.25, 0.01);

    // Cancelled, or nothing but blanks typed: nothing is made.
    const int before = doc().objects.count();
    for (const char* answer : {static_cast<const char*>(nullptr), " \n "}) {
        answerText(answer);
        clickAt(0, 0);
        EXPECT_EQ(doc().objects.count(), before);
    }
}
